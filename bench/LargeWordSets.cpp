/*
 * Builds the benchmark word sets, each once per process and kept in a function-local static.
 * scowl() reads the installed word lists into sorted, distinct lowercase words. twoMillion()
 * trains a letter chain on them and appends made-up words until two million are held, drawn from a
 * fixed-seed generator so the same lists give the same set. The Loaded variants pass a set through
 * a word-set model and its sort, and copyOf rebuilds a list row by row.
 */
#include "LargeWordSets.h"

#include "wordset/WordListBuilder.h"
#include "wordset/WordSetModel.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>

namespace {

const char *const ScowlFolder = "/usr/share/dict/scowl";

// SplitMix64: a generator whose output is fixed by its definition, unlike
// the standard distributions.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state;
};

std::vector<std::string> readScowl()
{
    const QDir folder(QString::fromLatin1(ScowlFolder));
    const QRegularExpression size(QStringLiteral("\\.(\\d\\d)$"));
    std::vector<std::string> words;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = size.match(name);
        // Only names ending in a dot and two digits of 95 or less are read: "x.95" is read, "x.99"
        // and "x.txt" are not.
        if (!match.hasMatch() || match.captured(1).toInt() > 95)
            continue;
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // ISO-8859-1: only the ASCII letters are kept, so no byte needs converting.
        for (const QByteArray &line : file.readAll().split('\n')) {
            std::string word = line.trimmed().toStdString();
            bool letters = word.size() >= 3;
            for (char &c : word) {
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
                // Upper case is lowered first, so "Cat" is kept as "cat"; any other byte, such as
                // an apostrophe, drops the whole word, as does a length under three.
                letters = letters && c >= 'a' && c <= 'z';
            }
            if (letters)
                words.push_back(std::move(word));
        }
    }
    std::sort(words.begin(), words.end());
    // Sorting first lets unique remove the duplicates that several files, or both cases of one
    // word, produce.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

// Letters 0 to 25, 26 for the edge of a word: the chain's state is the last
// three, and what follows them is counted from the training words.
constexpr int Edge = 26;
constexpr int Symbols = 27;

// Three symbols read as one base-27 number, from 0 to 19682; three edges give (26*27+26)*27+26 =
// 19682.
int contextOf(int a, int b, int c)
{
    return (a * Symbols + b) * Symbols + c;
}

std::vector<std::string> generate(const std::vector<std::string> &training, std::size_t total)
{
    std::vector<std::array<std::uint32_t, Symbols>> next(Symbols * Symbols * Symbols);
    for (const std::string &word : training) {
        int a = Edge, b = Edge, c = Edge;
        // Running to size() inclusive counts the step to the closing edge, so the chain learns
        // where words end.
        for (std::size_t i = 0; i <= word.size(); ++i) {
            const int symbol = i < word.size() ? word[i] - 'a' : Edge;
            ++next[contextOf(a, b, c)][symbol];
            a = b;
            b = c;
            c = symbol;
        }
    }

    std::unordered_set<std::string> seen(training.begin(), training.end());
    seen.reserve(total);
    std::vector<std::string> words = training;
    words.reserve(total);
    Random random(20240613);
    std::string word;
    while (words.size() < total) {
        word.clear();
        int a = Edge, b = Edge, c = Edge;
        for (;;) {
            const auto &counts = next[contextOf(a, b, c)];
            std::uint64_t sum = 0;
            for (const std::uint32_t count : counts)
                sum += count;
            // Picks a symbol in proportion to its count: with a at 2 and b at 3, a pick of 4
            // passes a, leaving 2, and lands on b. Every context reached here occurred in
            // training, so sum is not zero.
            std::uint64_t pick = random.next() % sum;
            int symbol = 0;
            while (pick >= counts[symbol]) {
                pick -= counts[symbol];
                ++symbol;
            }
            // Once 25 letters are made the walk stops, and the length check below drops that word.
            if (symbol == Edge || word.size() > 24)
                break;
            word += static_cast<char>('a' + symbol);
            a = b;
            b = c;
            c = symbol;
        }
        if (word.size() >= 3 && word.size() <= 24 && seen.insert(word).second)
            words.push_back(word);
    }
    return words;
}

}

const std::vector<std::string> &LargeWordSets::scowl()
{
    static const std::vector<std::string> words = readScowl();
    return words;
}

const std::vector<std::string> &LargeWordSets::twoMillion()
{
    static const std::vector<std::string> words =
        scowl().empty() ? std::vector<std::string>() : generate(scowl(), 2'000'000);
    return words;
}

namespace {

WordListPtr loaded(const std::vector<std::string> &words)
{
    WordSetModel model;
    model.setWords(makeWordList(words));
    model.sort(0);
    return model.words();
}

}

const WordListPtr &LargeWordSets::scowlLoaded()
{
    static const WordListPtr words = loaded(scowl());
    return words;
}

const WordListPtr &LargeWordSets::twoMillionLoaded()
{
    static const WordListPtr words = loaded(twoMillion());
    return words;
}

WordListPtr LargeWordSets::copyOf(const WordList &words)
{
    WordListBuilder copy;
    for (std::size_t row = 0; row < words.size(); ++row)
        copy.append(words[row]);
    return copy.finish();
}
