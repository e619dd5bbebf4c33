#pragma once

#include <QMessageBox>

class WrappingLabel;

// The message box that offers a new version. Its explanation, the update
// document's description, may be of any length and hold runs of any length
// without a space: it wraps where it must, and the box fits the screen's
// area for windows, the explanation giving up the lines that do not fit.
class UpgradeBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit UpgradeBox(QWidget *parent = nullptr);

    // Call after setIcon(), which lays the box out anew.
    void setExplanation(const QString &explanation);
    QString explanation() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitScreen();
    // The box's own sizing, run now.
    void relayout();

    WrappingLabel *m_explanation = nullptr;
};
