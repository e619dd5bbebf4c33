/*
 * Paints a QLabel's plain text with a font and text that TextFit recomputes from the label's own
 * on every paint, so what is set on the label is never changed.
 */
#include "widgets/FittedLabel.h"

#include "widgets/TextFit.h"

#include <QPainter>
#include <QStyle>

FittedLabel::FittedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

QRect FittedLabel::room() const
{
    const int m = margin();
    // The contents rectangle shrunk by the margin on each side: a margin of 4 turns 100 by 20 into
    // 92 by 12.
    return contentsRect().adjusted(m, m, -m, -m);
}

QFont FittedLabel::shownFont() const
{
    return TextFit::fitted(font(), text(), room().size());
}

QString FittedLabel::shownText() const
{
    // Elided with the fitted font rather than the label's own font, so the cut matches the text as
    // drawn.
    return TextFit::elided(shownFont(), text(), room().width());
}

void FittedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(shownFont());
    style()->drawItemText(&painter, room(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}
