/*
 * Draws line-edit panels as filled bands over the application's current style. It passes every
 * other primitive through, except the line-edit frame and, when the ring is hidden, the focus
 * rectangle.
 */
#include "game/BoardFieldStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace {

const QColor Border(0x76, 0x76, 0x76);

}

BoardFieldStyle::BoardFieldStyle(FocusRing ring)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    , m_ring(ring)
{
}

void BoardFieldStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element == PE_FrameFocusRect && m_ring == FocusRing::Hidden)
        return;
    if (element == PE_FrameLineEdit)
        return; // the panel has drawn it
    if (element != PE_PanelLineEdit) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Bands filled inside the field, whole device pixels at any scale, as
    // for the G-H-O-S-T boxes.
    const qreal ratio = painter->deviceTransform().m22();
    // Example: at scale 1.5, ceil gives 2, so a band is 2/1.5 ≈ 1.33 logical pixels, which is
    // exactly two device pixels.
    const qreal pixel = std::ceil(ratio) / ratio;
    const QRectF field(option->rect);
    const QPalette::ColorGroup group = option->state & State_Enabled ? QPalette::Active : QPalette::Disabled;
    painter->save();
    painter->fillRect(field, Border);
    const bool ring = m_ring == FocusRing::Shown && (option->state & State_HasFocus);
    if (ring)
        painter->fillRect(field.adjusted(pixel, pixel, -pixel, -pixel), option->palette.color(QPalette::Highlight));
    // With the ring, the fill starts inside one border band and two highlight bands; without it,
    // just inside the border.
    const qreal inset = ring ? 3 * pixel : pixel;
    painter->fillRect(field.adjusted(inset, inset, -inset, -inset), option->palette.color(group, QPalette::Base));
    painter->restore();
}
