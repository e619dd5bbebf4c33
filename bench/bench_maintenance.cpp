#include "LargeWordSets.h"

#include "game/Module1.h"
#include "wordset/DefaultWordSet.h"
#include "wordset/Maintenance.h"
#include "wordset/WordFile.h"
#include "wordset/WordSetModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Random lowercase words of 3 to 12 letters, in no order.
std::vector<std::string> randomWords(std::size_t count)
{
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> length(3, 12);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::vector<std::string> words(count);
    for (std::string &word : words) {
        word.resize(static_cast<std::size_t>(length(random)));
        for (char &c : word)
            c = static_cast<char>(letter(random));
    }
    return words;
}

// A text file of a million words, replacing the set and sorted as "Load
// File" does once its dialog has closed.
void loadMillionWords(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("million.txt"));
    if (!WordFile::write(path, *makeWordList(randomWords(1'000'000))).isEmpty()) {
        state.SkipWithError("cannot write the word file");
        return;
    }
    Module1 m;
    Maintenance window(m);
    for (auto _ : state) {
        window.readTextFile(path);
        window.SortTable->click();
        window.DevTest_Action();
    }
}
BENCHMARK(loadMillionWords)->Name("load-1m-words-ms")->Unit(benchmark::kMillisecond)->UseRealTime();

// One word typed and added to the full default set, sort included.
void addWord(benchmark::State &state)
{
    const std::vector<std::string> words = randomWords(1024);
    Module1 m;
    Maintenance window(m);
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.NewWord->setText(QString::fromStdString(words[next++ % words.size()]));
        state.ResumeTiming();
        window.AddWord->click();
    }
}
BENCHMARK(addWord)->Name("add-word-ms")->Unit(benchmark::kMillisecond)->UseRealTime();

// The saved word file written for the default set, as every close does.
void saveDefault(benchmark::State &state)
{
    Module1 m;
    Maintenance window(m);
    for (auto _ : state) {
        if (!window.savePlistSimple().isEmpty()) {
            state.SkipWithError("cannot write the saved word file");
            break;
        }
    }
}
BENCHMARK(saveDefault)->Name("save-default-ms")->Unit(benchmark::kMillisecond)->UseRealTime();

bool haveTwoMillion(benchmark::State &state)
{
    if (!LargeWordSets::twoMillion().empty())
        return true;
    state.SkipWithError("the scowl word lists are not installed");
    return false;
}

// The text file of the two million words, in the order they were made.
const QString &twoMillionFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("two-million.txt"));
        return WordFile::write(file, *makeWordList(LargeWordSets::twoMillion())).isEmpty() ? file : QString();
    }();
    return path;
}

// The window on screen with the two million words, as Load File leaves it.
struct ShownWindow
{
    ShownWindow()
    {
        window.show();
        model().setWords(LargeWordSets::twoMillionLoaded());
        window.SortTable->click();
        showNow();
    }

    WordSetModel &model() { return *static_cast<WordSetModel *>(window.Wordwell->model()); }

    // The window as the player sees it once every change has been drawn.
    void showNow()
    {
        QApplication::processEvents();
        window.repaint();
    }

    Module1 m;
    Maintenance window {m};
};

// The two million words' text file read, sorted and counted, as "Load File"
// does once its dialog has closed.
void loadTwoMillionWords(benchmark::State &state)
{
    if (!haveTwoMillion(state))
        return;
    if (twoMillionFile().isEmpty()) {
        state.SkipWithError("cannot write the word file");
        return;
    }
    Module1 m;
    Maintenance window(m);
    for (auto _ : state) {
        window.readTextFile(twoMillionFile());
        window.SortTable->click();
        window.DevTest_Action();
    }
}
BENCHMARK(loadTwoMillionWords)->Name("load-2m-words-ms")->Unit(benchmark::kMillisecond)->UseRealTime();

// The two million words written to a text file, as "Save File" does once its
// dialog has closed.
void saveTwoMillionWords(benchmark::State &state)
{
    if (!haveTwoMillion(state))
        return;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.txt"));
    Module1 m;
    Maintenance window(m);
    static_cast<WordSetModel *>(window.Wordwell->model())->setWords(LargeWordSets::twoMillionLoaded());
    for (auto _ : state) {
        if (!WordFile::write(path, *window.wordSet()).isEmpty()) {
            state.SkipWithError("cannot write the word file");
            break;
        }
    }
}
BENCHMARK(saveTwoMillionWords)->Name("save-2m-words-ms")->Unit(benchmark::kMillisecond)->UseRealTime();

// "Add Word" on the two million words: from the click until the list and the
// count show the new word.
void addWordTwoMillion(benchmark::State &state)
{
    if (!haveTwoMillion(state))
        return;
    const std::vector<std::string> words = randomWords(1024);
    ShownWindow shown;
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shown.window.NewWord->setText(QString::fromStdString(words[next++ % words.size()]));
        shown.showNow();
        state.ResumeTiming();
        shown.window.AddWord->click();
        shown.showNow();
    }
}
BENCHMARK(addWordTwoMillion)->Name("add-word-2m-ms")->Unit(benchmark::kMillisecond)->UseRealTime();

// "Delete Selected Word" on the two million words, a row in the middle
// selected: from the click until the list and the count show it gone.
void deleteWordTwoMillion(benchmark::State &state)
{
    if (!haveTwoMillion(state))
        return;
    ShownWindow shown;
    for (auto _ : state) {
        state.PauseTiming();
        const QModelIndex row = shown.model().index(shown.model().count() / 2);
        shown.window.Wordwell->scrollTo(row);
        shown.window.Wordwell->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
        shown.showNow();
        state.ResumeTiming();
        shown.window.DeleteWord->click();
        shown.showNow();
    }
}
BENCHMARK(deleteWordTwoMillion)->Name("delete-word-2m-ms")->Unit(benchmark::kMillisecond)->UseRealTime();

}
