#pragma once

#include <QProxyStyle>

// The application's style for the menu bar's rows and menus, with the
// keyboard's way into the menus kept whatever the style: F10, or Alt pressed
// alone, highlights a menu's title, and the arrow keys go on from there.
// (Some styles, such as Adwaita, turn that off, which leaves a player without
// a mouse only Alt and a menu's letter, which Adwaita underlines only while
// Alt is held.)
class MenuKeyboardStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // On the application's present style.
    MenuKeyboardStyle();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
