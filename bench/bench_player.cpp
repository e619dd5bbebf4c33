#include "LargeWordSets.h"
#include "QuietView.h"

#include "game/Module1.h"
#include "player/ComputerPlayer.h"
#include "player/ScanYield.h"
#include "wordset/DefaultWordSet.h"
#include "wordset/WordIndex.h"
#include "wordset/WordSetHost.h"

#include <benchmark/benchmark.h>

namespace {

class DefaultWords : public WordSetHost
{
public:
    WordListPtr wordSet() override { return defaultWordList(); }
    bool wordSetWindowVisible() override { return false; }
};

// A coin that always says "after".
class AfterCoin : public RandomSource
{
public:
    int draw(int, int high) override { return high; }
};

struct Game
{
    Game()
    {
        m.R = std::make_unique<AfterCoin>();
        // The index is made by the first question of a game; the figures
        // are for the questions after it.
        WordIndex::of(*defaultWordList(), {});
    }

    Module1 m;
    DefaultWords words;
    QuietView view;
};

// Once the costliest move on the default set, when every refused candidate
// was looked up by a scan of its own: after "zin", 249 words offer the
// refused "zing" before "muezzins" offers "zins".
void worstMove(benchmark::State &state)
{
    Game game;
    ScanYield yield = ScanYield::servingEventLoop();
    ComputerPlayer player(game.m, game.words, game.view, yield);
    for (auto _ : state) {
        game.m.WordString = "zin";
        player.CheckValidity1();
    }
    if (!game.m.LetterFound || game.m.TryLetter.empty())
        state.SkipWithError("the move found no letter");
}
BENCHMARK(worstMove)->Name("worst-move-zin-after-ms")->Unit(benchmark::kMillisecond)->UseRealTime();

void judgeImpossible(benchmark::State &state)
{
    Game game;
    ScanYield yield = ScanYield::servingEventLoop();
    ComputerPlayer player(game.m, game.words, game.view, yield);
    for (auto _ : state) {
        game.m.WordString = "qx";
        player.CheckValidity2R();
    }
    if (!game.m.GongFlag)
        state.SkipWithError("qx was judged possible");
}
BENCHMARK(judgeImpossible)->Name("judge-impossible-ms")->Unit(benchmark::kMillisecond)->UseRealTime();

// What the first question on the default set makes before it is answered.
void prepareDefault(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const WordListPtr words = LargeWordSets::copyOf(*defaultWordList());
        state.ResumeTiming();
        ScanYield yield = ScanYield::servingEventLoop();
        benchmark::DoNotOptimize(WordIndex::of(*words, [&] { yield(); }));
    }
}
BENCHMARK(prepareDefault)->Name("wordset-prepare-default-ms")->Unit(benchmark::kMillisecond)->UseRealTime();

}
