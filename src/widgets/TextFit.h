#pragma once

#include <QFont>

class QLineEdit;
class QPushButton;
class QSize;
class QString;

// Fitting a text into the fixed box a window design gives it, whatever the
// desktop's font. A text that does not fit at its font's size is drawn
// smaller, down to a size that is still easy to read; only past that size is
// it cut, at the end of the line, with an ellipsis.
namespace TextFit {

// The smallest pixel size a text is shrunk to.
inline constexpr int MinimumPixelSize = 10;

// Whether every line of the text (lines end at line breaks) fits the room,
// drawn in the font.
bool fits(const QFont &font, const QString &text, QSize room);

// The font itself when the text fits in it; otherwise the same font at the
// largest smaller pixel size that fits, or at MinimumPixelSize.
QFont fitted(const QFont &font, const QString &text, QSize room);

// The text as it is drawn in the font within the width: each line whole,
// or cut at its end with an ellipsis.
QString elided(const QFont &font, const QString &text, int width);

// Gives a push button the font its caption fits in. Past the minimum size
// the caption is cut; its accessible name and tool tip keep it whole.
void fitCaption(QPushButton *button);

// Gives a text field a font whose line fits the field's height; what is
// typed scrolls sideways as usual.
void fitField(QLineEdit *field);

}
