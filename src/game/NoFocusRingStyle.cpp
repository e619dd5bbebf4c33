/*
 * Drops the focus rectangle, and draws line-edit panels and frames from a copy of their option
 * with the focus flag cleared; other primitives pass through.
 */
#include "game/NoFocusRingStyle.h"

#include <QStyleOption>

void NoFocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    if (element == PE_PanelLineEdit || element == PE_FrameLineEdit) {
        // An option that is not a frame option falls through to the unchanged drawing below.
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            QStyleOptionFrame unfocused(*frame);
            unfocused.state &= ~State_HasFocus;
            QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
