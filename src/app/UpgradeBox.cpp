#include "app/UpgradeBox.h"

#include "widgets/WrappingLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>

UpgradeBox::UpgradeBox(QWidget *parent)
    : QMessageBox(parent)
    , m_explanation(new WrappingLabel(QString(), this))
{
    m_explanation->setObjectName(QStringLiteral("explanation"));
    // The space around it that the box gives its own informative text.
    m_explanation->setContentsMargins(0, 7, 0, 7);
}

void UpgradeBox::setExplanation(const QString &explanation)
{
    m_explanation->setText(explanation);
    // Where the box puts its own informative text: below the text, beside
    // the icon. The box's own label could not wrap a long run, nor be cut.
    auto *grid = qobject_cast<QGridLayout *>(layout());
    if (grid && grid->indexOf(m_explanation) < 0)
        grid->addWidget(m_explanation, 1, iconPixmap().isNull() ? 1 : 2);
}

QString UpgradeBox::explanation() const
{
    return m_explanation->text();
}

void UpgradeBox::showEvent(QShowEvent *event)
{
    fitScreen();
    QMessageBox::showEvent(event);
}

void UpgradeBox::fitScreen()
{
    const QRect available = screen()->availableGeometry();
    // What the window manager adds around the box, as around the other
    // windows (one that has only just been shown may not know its frame
    // yet); a title bar's height where none tells.
    int frame = 0;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != this)
            frame = std::max(frame, window->frameGeometry().height() - window->geometry().height());
    }
    if (frame == 0)
        frame = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // The rest of the box first, then the explanation in what is left.
    m_explanation->setMaximumHeight(0);
    relayout();
    m_explanation->setMaximumHeight(std::max(0, available.height() - frame - height()));
    relayout();
}

void UpgradeBox::relayout()
{
    layout()->invalidate();
    QEvent request(QEvent::LayoutRequest);
    QMessageBox::event(&request);
}

void UpgradeBox::keyPressEvent(QKeyEvent *event)
{
    // The box's copy of all it says, with the explanation, whole, in its
    // place after the text.
    if (event == QKeySequence::Copy) {
        const QString separator = QStringLiteral("---------------------------\n");
        QString copied = separator + windowTitle() + QLatin1Char('\n') + separator + text() + QLatin1Char('\n')
            + separator + explanation() + QLatin1Char('\n') + separator;
        for (const QAbstractButton *button : buttons())
            copied += button->text() + QStringLiteral("   ");
        copied += QLatin1Char('\n') + separator;
        QGuiApplication::clipboard()->setText(copied);
        return;
    }
    QMessageBox::keyPressEvent(event);
}
