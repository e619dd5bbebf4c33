#pragma once

#include <QLabel>

#include <memory>

class QTextLayout;

// A label of plain text that wraps between words, and inside a word only
// where the word is longer than a line: nothing is added to the text to let
// it wrap, so what is read or copied is what was written. Lines that do not
// fit the label's height are left out; when what is left out holds more than
// white space, the last line drawn ends in "…". White space at the end of the
// text takes no room. A screen reader reads what is drawn.
class WrappingLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString shownText READ shownText)

public:
    explicit WrappingLabel(const QString &text, QWidget *parent = nullptr);
    ~WrappingLabel() override;

    // The text as drawn at the label's present size: the text itself when
    // nothing but white space is left out, else the lines drawn, the last
    // with its "…".
    QString shownText() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Lines;

    // The text laid out in the room, for the room and text of the last call.
    const Lines &layOut(QSize room) const;
    QSize room(int width, int height) const;

    mutable std::unique_ptr<Lines> m_lines;
};
