#include "widgets/TextFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>

namespace TextFit {

bool fits(const QFont &font, const QString &text, QSize room)
{
    // Measured as QPainter lays the text out in a box, in fractional
    // pixels: rounded metrics can pass a line whose box is a fraction of a
    // pixel taller or wider than the room, and the drawing is clipped there.
    const QRectF drawn =
        QFontMetricsF(font).boundingRect(QRectF(QPointF(0, 0), QSizeF(room)), Qt::AlignLeft | Qt::AlignTop, text);
    return drawn.width() <= room.width() && drawn.height() <= room.height();
}

QFont fitted(const QFont &font, const QString &text, QSize room)
{
    if (fits(font, text, room))
        return font;
    QFont smaller = font;
    for (int size = QFontInfo(font).pixelSize() - 1; size > MinimumPixelSize; --size) {
        smaller.setPixelSize(size);
        if (fits(smaller, text, room))
            return smaller;
    }
    smaller.setPixelSize(std::min(MinimumPixelSize, QFontInfo(font).pixelSize()));
    return smaller;
}

QString elided(const QFont &font, const QString &text, int width)
{
    const QFontMetrics metrics(font);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

void fitCaption(QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    // Where the style draws the caption, less a little air at either end.
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize room(contents.width() - 4, contents.height());

    const QString caption = button->text();
    const QFont font = fitted(button->font(), caption, room);
    button->setFont(font);
    const QString shown = elided(font, caption, room.width());
    if (shown != caption) {
        button->setAccessibleName(caption);
        button->setToolTip(caption);
        button->setText(shown);
    }
}

void fitField(QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth =
        field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    // An empty text measures one line of the font, whatever is typed.
    field->setFont(fitted(field->font(), QString(), QSize(QWIDGETSIZE_MAX, contents.height())));
}

}
