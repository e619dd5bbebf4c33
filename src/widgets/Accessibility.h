#pragma once

class QAbstractItemView;
class QString;
class QWidget;

// What assistive technology (a screen reader, through the platform's
// accessibility bus) is given of the program's windows, beyond Qt's own.
namespace Accessibility {

// A top-level window reads as a frame named by its title.
void describeWindow(QWidget *window);

// Has screen readers speak the text now, wherever the keyboard focus is:
// news that appears on a control the player is not on. The text is shown
// for a while as a notification inside `parent`, an object of its own for
// each announcement, so that each keeps its words until it has been read.
void announce(QWidget *parent, const QString &text);

// Keeps a control out of what assistive technology sees and can operate:
// the program's own controls outside the visible area, and decoration that
// a neighbouring control already speaks for. The program uses the control
// as before; only the accessibility interface leaves it out.
void keepOut(QWidget *control);

// A one-column list of many rows reads as a table of one column, whose size
// a screen reader asks at once, where it would count a list's items one by
// one over the accessibility bus. Each row reads as before.
void describeLongList(QAbstractItemView *list);

// Qt reports a list's current row as focused even after the focus has moved
// on; the list keeps a current row only while it has the focus, and finds
// it again when the focus comes back. The selection is left alone.
void markCurrentRowOnlyWithFocus(QAbstractItemView *list);

}
