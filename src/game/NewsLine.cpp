#include "game/NewsLine.h"

#include "app/Accessibility.h"

NewsLine::NewsLine(QWidget *parent)
    : FittedLabel(QString(), parent)
{
}

void NewsLine::setText(const QString &text)
{
    if (text == this->text())
        return;
    FittedLabel::setText(text);
    Accessibility::announce(parentWidget(), text);
}

void NewsLine::clear()
{
    setText(QString());
}
