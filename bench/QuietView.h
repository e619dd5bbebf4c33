#pragma once

#include "player/GameView.h"

// A game window that shows nothing: the benchmarks time the computer player
// alone.
class QuietView : public GameView
{
public:
    void setBanner(const QString &) override { }
    void startTimer2() override { }
    void repaintNow() override { }
    void ScoreLetter1() override { }
};
