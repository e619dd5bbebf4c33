#pragma once

#include "widgets/FittedLabel.h"

// The news line of the game window. Every text is drawn whole (FittedLabel)
// and announced to screen readers as it appears, since the player's focus is
// always elsewhere. setText and clear here replace QLabel's, so that every
// change made through the news line is heard.
class NewsLine : public FittedLabel
{
    Q_OBJECT

public:
    explicit NewsLine(QWidget *parent = nullptr);

    void setText(const QString &text);
    void clear();

    // The next text announced is spoken after this one, once: what the news
    // is about (the fragment just judged), heard in the same breath.
    void speakBeforeNext(const QString &text) { m_spokenBefore = text; }

private:
    QString m_spokenBefore;
};
