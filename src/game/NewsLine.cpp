/*
 * Sets the label's text and speaks each new non-empty text once, led by a pending lead-in that is
 * used up on that announcement.
 */
#include "game/NewsLine.h"

#include "widgets/Accessibility.h"

#include <utility>

NewsLine::NewsLine(QWidget *parent)
    : FittedLabel(QString(), parent)
{
}

void NewsLine::setText(const QString &text)
{
    // An unchanged text is neither redrawn nor spoken again.
    if (text == this->text())
        return;
    FittedLabel::setText(text);
    if (text.isEmpty())
        return;
    const QString before = std::exchange(m_spokenBefore, QString());
    Accessibility::announce(parentWidget(), before.isEmpty() ? text : before + QStringLiteral(". ") + text);
}

void NewsLine::clear()
{
    setText(QString());
}
