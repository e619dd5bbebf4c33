// The computer player on large word sets: SCOWL up to size 95 (500,368
// words) and two million words, with the game's own yield hook.

#include "LargeWordSets.h"
#include "QuietView.h"

#include "game/Module1.h"
#include "player/ComputerPlayer.h"
#include "player/ScanYield.h"
#include "wordset/WordIndex.h"
#include "wordset/WordSetHost.h"
#include "wordset/WordSetModel.h"

#include <QCoreApplication>

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr double MB = 1024.0 * 1024.0;

class FixedWords : public WordSetHost
{
public:
    WordListPtr wordSet() override { return words; }
    bool wordSetWindowVisible() override { return false; }

    WordListPtr words = emptyWordList();
};

class Coin : public RandomSource
{
public:
    int draw(int low, int high) override { return std::clamp(value, low, high); }
    int value = 1;
};

// A yield hook that serves the event loop as the game's does, and notes the
// longest wait between two services.
struct GapMeter
{
    ScanYield hook()
    {
        last = Clock::now();
        return ScanYield::servingEventLoop([this] {
            QCoreApplication::processEvents();
            longest = std::max(longest, millisecondsSince(last));
            last = Clock::now();
        });
    }

    double end() { return std::max(longest, millisecondsSince(last)); }

    Clock::time_point last = Clock::now();
    double longest = 0;
};

struct Game
{
    explicit Game(WordListPtr list)
    {
        auto random = std::make_unique<Coin>();
        coin = random.get();
        m.R = std::move(random);
        words.words = std::move(list);
    }

    // One move or judgement on fragment, in milliseconds.
    double time(const std::string &fragment, int side, bool judge, ScanYield &yield)
    {
        ComputerPlayer player(m, words, view, yield);
        coin->value = side;
        m.WordString = fragment;
        m.CP = 0;
        const Clock::time_point start = Clock::now();
        if (judge)
            player.CheckValidity2R();
        else
            player.CheckValidity1();
        return millisecondsSince(start);
    }

    Module1 m;
    Coin *coin = nullptr;
    FixedWords words;
    QuietView view;
};

// The 2- and 3-letter fragments that occur in some word.
std::vector<std::string> shortFragments(const WordList &words)
{
    std::set<std::string> fragments;
    for (std::size_t row = 0; row < words.size(); ++row) {
        const std::string_view word = words[row];
        for (std::size_t length = 2; length <= 3; ++length) {
            for (std::size_t at = 0; at + length <= word.size(); ++at)
                fragments.emplace(word.substr(at, length));
        }
    }
    return {fragments.begin(), fragments.end()};
}

struct Slowest
{
    double milliseconds = 0;
    std::string fragment;
    int side = 0;
};

// The slowest move over every fragment and both sides, or the slowest
// judgement, each timed once as a game meets it; the index is made first,
// as the first question would. The slowest few are timed again, warm, for
// the note beside the figure.
Slowest slowest(const WordListPtr &words, bool judge)
{
    Game game(words);
    ScanYield yield = ScanYield::servingEventLoop();
    WordIndex::of(*words, [&] { yield(); });
    std::vector<Slowest> all;
    // A judgement does not depend on the side.
    const std::vector<int> sides = judge ? std::vector<int> {1} : std::vector<int> {1, 10};
    for (const std::string &fragment : shortFragments(*words)) {
        for (const int side : sides)
            all.push_back({game.time(fragment, side, judge, yield), fragment, side});
    }
    const auto slower = [](const Slowest &a, const Slowest &b) { return a.milliseconds > b.milliseconds; };
    const std::size_t few = std::min<std::size_t>(all.size(), 20);
    std::partial_sort(all.begin(), all.begin() + few, all.end(), slower);
    const Slowest worst = few == 0 ? Slowest() : all[0];
    double warm = 0;
    for (std::size_t i = 0; i < few; ++i) {
        double best = all[i].milliseconds;
        for (int again = 0; again < 3; ++again)
            best = std::min(best, game.time(all[i].fragment, all[i].side, judge, yield));
        warm = std::max(warm, best);
    }
    std::fprintf(stderr, "  (slowest %s in a set of %zu words: \"%s\"%s; timed again, the slowest takes %.3g ms)\n",
                 judge ? "judgement" : "move", words->size(), worst.fragment.c_str(),
                 judge                 ? ""
                     : worst.side <= 5 ? " before"
                                       : " after",
                 warm);
    return worst;
}

const WordListPtr &largeSet()
{
    return LargeWordSets::scowlLoaded();
}

const WordListPtr &twoMillionSet()
{
    return LargeWordSets::twoMillionLoaded();
}

bool haveScowl(benchmark::State &state)
{
    if (!LargeWordSets::scowl().empty())
        return true;
    state.SkipWithError("the scowl word lists are not installed");
    return false;
}

void largeSetSize(benchmark::State &state)
{
    if (!haveScowl(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(largeSet());
    state.counters["large-set-words"] = static_cast<double>(largeSet()->size());
    state.counters["2m-set-words"] = static_cast<double>(twoMillionSet()->size());
}
BENCHMARK(largeSetSize)->Iterations(1);

void moveMaxLarge(benchmark::State &state)
{
    if (!haveScowl(state))
        return;
    Slowest worst;
    for (auto _ : state)
        worst = slowest(largeSet(), false);
    state.counters["move-max-large-ms"] = worst.milliseconds;
}
BENCHMARK(moveMaxLarge)->Iterations(1);

// Load File of two million words, then Add Word: what the player's index
// builds for the loaded set (at the first question), and what it makes of
// the set one word bigger; with the memory it takes. The build runs three
// times, on three copies of the set, and counts with its best time and its
// shortest longest wait of the event loop.
void prepareTwoMillion(benchmark::State &state)
{
    if (!haveScowl(state))
        return;
    double load = 1e9;
    double loadGap = 1e9;
    double add = 0;
    double extra = 0;
    for (auto _ : state) {
        WordListPtr words;
        std::shared_ptr<const WordIndex> index;
        for (int run = 0; run < 3; ++run) {
            index.reset();
            words = LargeWordSets::copyOf(*twoMillionSet());
            // The allocator settles what making and copying the set left
            // over, which would otherwise fall to the index's first step.
            malloc_trim(0);
            GapMeter meter;
            ScanYield yield = meter.hook();
            const Clock::time_point start = Clock::now();
            index = WordIndex::of(*words, [&] { yield(); });
            load = std::min(load, millisecondsSince(start));
            loadGap = std::min(loadGap, meter.end());
        }
        extra = static_cast<double>(index->memoryBytes()) / MB;
        state.counters["wordset-memory-2m-mb"] = static_cast<double>(words->memoryBytes()) / MB;

        WordSetModel model(words);
        const Clock::time_point edit = Clock::now();
        model.append("wraithlexing");
        model.sort(0);
        const double firstEdit = millisecondsSince(edit);
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(WordIndex::of(*model.words(), {}));
        add = millisecondsSince(start);
        // A set of unknown order, as one read from a file: the first sort
        // after an edit reads it once to learn its order.
        std::fprintf(stderr, "  (the word list's own part of that first Add Word took %.0f ms)\n", firstEdit);
    }
    state.counters["wordset-prepare-2m-load-ms"] = load;
    state.counters["wordset-prepare-2m-add-ms"] = add;
    state.counters["max-event-gap-prepare-2m-ms"] = loadGap;
    state.counters["extra-memory-2m-mb"] = extra;
}
BENCHMARK(prepareTwoMillion)->Iterations(1);

void moveMaxTwoMillion(benchmark::State &state)
{
    if (!haveScowl(state))
        return;
    Slowest worst;
    for (auto _ : state)
        worst = slowest(twoMillionSet(), false);
    state.counters["move-max-2m-ms"] = worst.milliseconds;

    // The longest the event loop waits during that move, in the best of
    // three.
    Game game(twoMillionSet());
    double gap = 1e9;
    for (int run = 0; run < 3; ++run) {
        GapMeter meter;
        ScanYield yield = meter.hook();
        game.time(worst.fragment, worst.side, false, yield);
        gap = std::min(gap, meter.end());
    }
    state.counters["max-event-gap-ms"] = gap;
}
BENCHMARK(moveMaxTwoMillion)->Iterations(1);

void judgeMaxTwoMillion(benchmark::State &state)
{
    if (!haveScowl(state))
        return;
    Slowest worst;
    for (auto _ : state)
        worst = slowest(twoMillionSet(), true);
    state.counters["judge-max-2m-ms"] = worst.milliseconds;
}
BENCHMARK(judgeMaxTwoMillion)->Iterations(1);

}
