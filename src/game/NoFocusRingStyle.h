#pragma once

#include <QProxyStyle>

// The application's style, except that text fields are drawn as though they
// never had the keyboard focus: no focus ring, whatever the platform's style.
// A field so drawn still takes the focus, so its text can be selected and
// copied with the keyboard and the Edit menu.
class NoFocusRingStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
