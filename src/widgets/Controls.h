#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class FittedLabel;
class QPushButton;
class QWidget;

// The controls of the window designs, made one way for every window: named
// as the design names them, placed at its pixels, in its fonts.
namespace Controls {

// A push button. Return presses it only where its window makes it the
// default button, and its caption is fitted to it (TextFit), whatever the
// desktop's font and style.
QPushButton *button(QWidget *parent, const char *name, QRect geometry, const QString &caption, const QFont &font);

// A label of plain text, drawn whole in its box (FittedLabel).
FittedLabel *label(QWidget *parent, const QString &name, QRect geometry, const QString &text, const QFont &font,
                   Qt::Alignment alignment);

}
