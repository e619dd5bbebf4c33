#include "widgets/WrappingLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

struct WrappingLabel::Lines
{
    QSize room;
    QString text;
    QFont font;

    std::unique_ptr<QTextLayout> layout;
    // Lines of the layout that are drawn whole.
    int whole = 0;
    // More than white space is left out: the last line drawn, cut, with its
    // "…", and where it begins in the text.
    bool cut = false;
    QString cutLine;
    qsizetype cutLineStart = 0;
    qreal height = 0;
};

namespace {

const QChar Ellipsis(0x2026);

}

WrappingLabel::WrappingLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

WrappingLabel::~WrappingLabel() = default;

QSize WrappingLabel::room(int width, int height) const
{
    const QMargins margins = contentsMargins();
    return {std::max(1, width - margins.left() - margins.right()),
            std::max(0, height - margins.top() - margins.bottom())};
}

const WrappingLabel::Lines &WrappingLabel::layOut(QSize room) const
{
    if (m_lines && m_lines->room == room && m_lines->text == text() && m_lines->font == font())
        return *m_lines;
    auto lines = std::make_unique<Lines>();
    lines->room = room;
    lines->text = text();
    lines->font = font();

    // White space at the end shows nothing; and no line can show more
    // characters than it has pixels, so more than the room's lines hold is
    // never laid out, however long the text.
    const QString &text = lines->text;
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    const qreal lineSpacing = QFontMetricsF(font()).lineSpacing();
    const qsizetype roomLines = qsizetype(room.height() / std::max<qreal>(lineSpacing, 1)) + 1;
    const qsizetype laidOut = std::min(end, qsizetype(room.width()) * roomLines + 1);

    // Line breaks as the layout knows them (a CR before an LF draws as
    // nothing); the text keeps its own.
    QString shown = text.left(laidOut);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i) == QLatin1Char('\r'))
            shown[i] =
                i + 1 < shown.size() && shown.at(i + 1) == QLatin1Char('\n') ? QChar(0x200B) : QChar::LineSeparator;
        else if (shown.at(i) == QLatin1Char('\n'))
            shown[i] = QChar::LineSeparator;
    }
    lines->layout = std::make_unique<QTextLayout>(shown, font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    lines->layout->setTextOption(option);
    lines->layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = lines->layout->createLine(); line.isValid(); line = lines->layout->createLine()) {
        line.setLineWidth(room.width());
        if (y + line.height() > room.height())
            break;
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++lines->whole;
    }
    lines->layout->endLayout();
    lines->height = y;

    qsizetype drawnEnd = 0;
    if (lines->whole > 0) {
        const QTextLine last = lines->layout->lineAt(lines->whole - 1);
        drawnEnd = last.textStart() + last.textLength();
    }
    lines->cut = drawnEnd < end;
    if (lines->cut && lines->whole > 0) {
        // The last line that fits gives up its end to the "…".
        const QTextLine last = lines->layout->lineAt(--lines->whole);
        lines->cutLineStart = last.textStart();
        QString kept = text.mid(last.textStart(), last.textLength());
        while (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
        const QFontMetricsF metrics(font());
        lines->cutLine = kept + Ellipsis;
        if (metrics.horizontalAdvance(lines->cutLine) > room.width())
            lines->cutLine = metrics.elidedText(lines->cutLine, Qt::ElideRight, room.width());
    }
    m_lines = std::move(lines);
    return *m_lines;
}

int WrappingLabel::heightForWidth(int width) const
{
    // Nothing taller than the screen is ever seen, however long the text.
    const QSize limit = room(width, std::min(maximumHeight(), screen()->availableGeometry().height()));
    const QMargins margins = contentsMargins();
    return int(std::ceil(layOut(limit).height)) + margins.top() + margins.bottom();
}

QSize WrappingLabel::sizeHint() const
{
    // As wide as a comfortable line, or the text if it is narrower.
    const QFontMetricsF metrics(font());
    const QMargins margins = contentsMargins();
    qreal widest = 0;
    for (const QString &line : text().left(4096).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int width =
        int(std::ceil(std::min(widest, metrics.averageCharWidth() * 60.0))) + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize WrappingLabel::minimumSizeHint() const
{
    // Any width will do: a word longer than the line wraps.
    const QFontMetricsF metrics(font());
    const QMargins margins = contentsMargins();
    return {int(std::ceil(metrics.averageCharWidth() * 10)) + margins.left() + margins.right(),
            int(std::ceil(metrics.height())) + margins.top() + margins.bottom()};
}

QString WrappingLabel::shownText() const
{
    const Lines &lines = layOut(room(width(), height()));
    if (!lines.cut)
        return text();
    return text().left(lines.cutLineStart) + lines.cutLine;
}

void WrappingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Read as drawn: neither the lines left out nor a tail of white space,
    // which may be long.
    QString shown = shownText();
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    setAccessibleName(shown == text() ? QString() : shown);
}

void WrappingLabel::paintEvent(QPaintEvent *)
{
    const QRect area = contentsRect();
    const Lines &lines = layOut(area.size());
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.setFont(font());
    for (int i = 0; i < lines.whole; ++i)
        lines.layout->lineAt(i).draw(&painter, area.topLeft());
    if (!lines.cutLine.isEmpty()) {
        const QTextLine line = lines.layout->lineAt(lines.whole);
        painter.drawText(QPointF(area.left(), area.top() + line.y() + line.ascent()), lines.cutLine);
    }
}
