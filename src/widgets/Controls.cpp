/*
 * Builds the design's push buttons and labels in one way: each gets its parent, name, design
 * rectangle and font before any sizing that depends on them.
 */
#include "widgets/Controls.h"

#include "widgets/FittedLabel.h"
#include "widgets/TextFit.h"

#include <QPushButton>

QPushButton *Controls::button(QWidget *parent, const char *name, QRect geometry, const QString &caption,
                              const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(font);
    // With auto-default on, a button in a dialog becomes the default while it has the focus and
    // takes Return; off, only a button that its window makes the default does.
    button->setAutoDefault(false);
    // Fitted last, once the caption, geometry and font are all set, because the fit is measured
    // against them.
    TextFit::fitCaption(button);
    return button;
}

FittedLabel *Controls::label(QWidget *parent, const QString &name, QRect geometry, const QString &text,
                             const QFont &font, Qt::Alignment alignment)
{
    auto *label = new FittedLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}
