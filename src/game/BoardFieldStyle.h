#pragma once

#include <QProxyStyle>

// The text fields of the game board, drawn alike whatever the desktop's
// style: a white field (light grey while disabled, where the computer's
// letter shows) inside a thin dark border, and where the field takes the
// player's letters a focus ring in the highlight colour. Some styles draw
// a disabled field dark under the board's black letters, or a read-only one
// without a border; the board keeps its own look, as its G-H-O-S-T boxes do.
// The fields' colours are their palettes' Base and Text.
class BoardFieldStyle : public QProxyStyle
{
    Q_OBJECT

public:
    enum class FocusRing { Shown, Hidden };

    // On the application's present style.
    explicit BoardFieldStyle(FocusRing ring);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    FocusRing m_ring = FocusRing::Shown;
};
