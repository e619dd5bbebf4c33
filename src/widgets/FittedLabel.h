#pragma once

#include <QLabel>

// A label of plain text that draws its text whole in its box: smaller than
// its font when that is needed, and cut at the end only past the smallest
// readable size (TextFit). Its text and font stay as they are set; only the
// drawing adapts, to every new text.
class FittedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FittedLabel(const QString &text, QWidget *parent = nullptr);

    // The font and the text as they are drawn now.
    QFont shownFont() const;
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect room() const;
};
