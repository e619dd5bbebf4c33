#include "game/FilledRectangle.h"

#include <QPainter>

#include <cmath>

FilledRectangle::FilledRectangle(QWidget *parent)
    : QWidget(parent)
{
}

void FilledRectangle::paintEvent(QPaintEvent *)
{
    // The border is a band filled inside the box, not a line drawn on its
    // edge: at fractional scales (1.25, 1.5) the box's edges fall between
    // device pixels, and a one-pixel line there is lost. A band as wide as
    // the scale rounded up always covers a whole device pixel.
    QPainter painter(this);
    const qreal ratio = painter.deviceTransform().m22();
    const qreal border = std::ceil(ratio) / ratio;
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(QRectF(rect()).adjusted(border, border, -border, -border), Qt::white);
}
