// The computer player against the literal row-order scans, answer by answer:
// every global it leaves, the news line, the timer and the scoring step must
// be the same after judging, moving (both sides), looking up and bluffing,
// for many fragments and word sets, and after every kind of edit.

#include "ReferencePlayer.h"
#include "TestSupport.h"

#include "game/Module1.h"
#include "player/ComputerPlayer.h"
#include "player/GameView.h"
#include "player/ScanYield.h"
#include "wordset/DefaultWordSet.h"
#include "wordset/WordSetHost.h"
#include "wordset/WordSetModel.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <thread>

using Words = std::vector<std::string>;

namespace {

class SharedWordSet : public WordSetHost
{
public:
    WordListPtr wordSet() override { return words; }
    bool wordSetWindowVisible() override { return false; }

    WordListPtr words = emptyWordList();
};

class RecordingView : public GameView
{
public:
    explicit RecordingView(Module1 &module)
        : m(module)
    {
    }
    void setBanner(const QString &text) override { record += "banner " + text.toStdString() + "; "; }
    void startTimer2() override { record += "Timer2; "; }
    void repaintNow() override { record += "repaint; "; }
    void ScoreLetter1() override
    {
        record += "ScoreLetter1; ";
        m.WordString.clear();
    }

    Module1 &m;
    std::string record;
};

// One side of the comparison: a game state, a view and a player over the
// shared word set.
template <typename Player>
struct Side
{
    explicit Side(WordSetHost &host)
        : view(m)
        , player(m, host, view, yield)
    {
        m.R = std::make_unique<FixedRandom>(1);
        m.Alphabet = {"k", "b", "c", "d", "e", "f", "g", "h", "i", "j", "a", "l", "m",
                      "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
        m.Vowel = {"o", "e", "i", "a", "u", "y"};
    }

    // The state every operation starts from, with stale values where an
    // operation might wrongly keep one.
    void reset(const std::string &fragment, int coin)
    {
        static_cast<FixedRandom &>(*m.R).value = coin;
        m.WordString = fragment;
        m.TryThis = fragment;
        m.TestWord = fragment;
        m.Challenge = "stale";
        m.TryLetter = "?";
        m.LetterFound = coin % 2 == 0;
        m.GongFlag = coin % 3 == 0;
        m.WordExists = coin % 4 == 0;
        m.LeftLetter = coin % 5 == 0;
        m.N = -7;
        m.CP = 1;
        m.PP = 2;
        view.record.clear();
    }

    std::string state() const
    {
        std::string s;
        const auto field = [&](const char *name, const std::string &value) {
            s += name;
            s += '=';
            s += value;
            s += "; ";
        };
        field("WordString", m.WordString);
        field("LetterFound", std::to_string(m.LetterFound));
        field("GongFlag", std::to_string(m.GongFlag));
        field("PP", std::to_string(m.PP));
        field("CP", std::to_string(m.CP));
        field("LeftLetter", std::to_string(m.LeftLetter));
        field("TryLetter", m.TryLetter);
        field("Challenge", m.Challenge);
        field("N", std::to_string(m.N));
        field("WordExists", std::to_string(m.WordExists));
        field("TryThis", m.TryThis);
        field("TestWord", m.TestWord);
        return s + view.record;
    }

    Module1 m;
    RecordingView view;
    // Counts rows; the scans need nothing served.
    ScanYield yield {[] {}, 1u << 30};
    Player player;
};

// Every distinct fragment of `lengths` bytes in the words.
std::set<std::string> fragmentsOf(const WordList &words, std::initializer_list<std::size_t> lengths)
{
    std::set<std::string> fragments;
    for (const std::string &word : words.words()) {
        for (const std::size_t length : lengths) {
            for (std::size_t at = 0; at + length <= word.size(); ++at)
                fragments.insert(word.substr(at, length));
        }
    }
    return fragments;
}

std::string shown(const std::string &bytes)
{
    std::string text;
    for (const unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            text += hex;
        }
    }
    return text;
}

// Both players over one word set, each with a game of its own.
class Comparer
{
public:
    explicit Comparer(WordListPtr words) { host.words = std::move(words); }

    // Judges fragment and moves on it with both coins; with `all`, looks it
    // up and bluffs with it too. Empty when the two players agree, else the
    // fragment and both answers.
    std::string disagreement(const std::string &fragment, bool all = false)
    {
        std::string found;
        const auto run = [&](const char *operation, int coin, auto act) {
            if (!found.empty())
                return;
            indexed.reset(fragment, coin);
            scans.reset(fragment, coin);
            act(indexed.player);
            act(scans.player);
            const std::string mine = indexed.state();
            const std::string theirs = scans.state();
            if (mine != theirs) {
                found = std::string(operation) + " \"" + shown(fragment) + "\" in a set of "
                    + std::to_string(host.words->size()) + " words:\n  computer player: " + shown(mine)
                    + "\n  row-order scans: " + shown(theirs);
            }
        };
        run("judging", 3, [](auto &player) { player.CheckValidity2R(); });
        run("moving before", 5, [](auto &player) { player.CheckValidity1(); });
        run("moving after", 6, [](auto &player) { player.CheckValidity1(); });
        if (all) {
            run("looking up", 1, [](auto &player) { player.CheckForWord(); });
            run("looking up", 4, [](auto &player) { player.CheckForWord(); });
            run("Bluff1", 1, [](auto &player) { player.Bluff1(); });
            run("Bluff2", 1, [](auto &player) { player.Bluff2(); });
        }
        return found;
    }

    SharedWordSet host;
    Side<ComputerPlayer> indexed {host};
    Side<ReferencePlayer> scans {host};
};

// The scans read most rows for most questions, and several times as slowly
// under the sanitizers: there, where the fragments are many, every sixth is
// compared, which runs the same code as all of them.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t Stride = 6;
#else
constexpr std::size_t Stride = 1;
#endif

std::vector<std::string> everyStride(const std::vector<std::string> &fragments)
{
    std::vector<std::string> some;
    for (std::size_t i = 0; i < fragments.size(); i += Stride)
        some.push_back(fragments[i]);
    return some;
}

// The many fragments of the default set are shared out among threads, each
// with a comparer of its own over the one snapshot, whose index is made
// before they start.
std::string firstDisagreement(const WordListPtr &words, const std::vector<std::string> &fragments, bool all)
{
    Comparer first(words);
    if (std::string found = first.disagreement(fragments.empty() ? std::string() : fragments[0], all); !found.empty())
        return found;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::string> found(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            Comparer comparer(words);
            for (std::size_t i = 1 + t; i < fragments.size() && found[t].empty(); i += threads)
                found[t] = comparer.disagreement(fragments[i], all);
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    for (const std::string &one : found) {
        if (!one.empty())
            return one;
    }
    return {};
}

}

class TestEquivalence : public QObject
{
    Q_OBJECT

private slots:
    void defaultSetShortFragments();
    void defaultSetLongerFragments();
    void awkwardWords_data();
    void awkwardWords();
    void afterEveryKindOfEdit();
    void removingTheFirstOfTwins();
    void manyAddedWords();
};

void TestEquivalence::defaultSetShortFragments()
{
    const WordListPtr words = defaultWordList();
    std::set<std::string> fragments = fragmentsOf(*words, {2, 3});
    const std::size_t occurring = fragments.size();
    // And every pair of letters, some of which no word holds.
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b)
            fragments.insert({a, b});
    }
    QVERIFY(fragments.size() > occurring);
    for (const std::string fragment : {"qxz", "zzz", "aaa", "ijk", "vvv"})
        fragments.insert(fragment);
    std::vector<std::string> pairs;
    std::vector<std::string> triples;
    for (const std::string &fragment : fragments)
        (fragment.size() == 2 ? pairs : triples).push_back(fragment);
    // The computer bluffs with two letters: pairs are bluffed with too.
    const std::string pairFound = firstDisagreement(words, pairs, true);
    QVERIFY2(pairFound.empty(), pairFound.c_str());
    const std::string tripleFound = firstDisagreement(words, everyStride(triples), false);
    QVERIFY2(tripleFound.empty(), tripleFound.c_str());
}

void TestEquivalence::defaultSetLongerFragments()
{
    const WordListPtr words = defaultWordList();
    QRandomGenerator random(13);
    std::vector<std::string> fragments;
    for (int i = 0; i < 1200; ++i) {
        std::string fragment;
        if (i % 12 == 0) {
            // Letters at random: mostly in no word, which the scans read to the end.
            fragment.resize(4 + random.bounded(3));
            for (char &c : fragment)
                c = static_cast<char>('a' + random.bounded(26));
        } else {
            const std::string &word = (*words)[random.bounded(static_cast<quint32>(words->size()))];
            const auto length = std::min<std::size_t>(word.size(), 4 + random.bounded(5));
            fragment = word.substr(random.bounded(static_cast<quint32>(word.size() - length + 1)), length);
        }
        fragments.push_back(fragment);
    }
    const std::string found = firstDisagreement(words, everyStride(fragments), false);
    QVERIFY2(found.empty(), found.c_str());
}

void TestEquivalence::awkwardWords_data()
{
    QTest::addColumn<Words>("words");

    QTest::newRow("capitals and case twins")
        << Words {"Zebra", "zebra", "ZEBRAS", "abc", "ABCD", "aBcDe", "Cat", "cat", "catCH", "Q", "qu"};
    QTest::newRow("apostrophes and duplicates")
        << Words {"can't", "cant", "can't", "o'clock", "'tis", "rock'n'roll", "cant", "ants", "ants"};
    // Kept as written: a literal ends where a hex escape must end, and the
    // formatter would put the next one on a line of its own.
    // clang-format off
    QTest::newRow("UTF-8") << Words {"achar\xC3\xA9", "acharn\xC3\xA9", "acharn\xC3\xA9" "e", "arr\xC3\xAAts",
                                     "arr\xC3\xAAt", "\xC3\xA9t\xC3\xA9", "\xC3\xA9l\xC3\xA8ve", "\xC3\x89l\xC3\xA8ve",
                                     "x\xF0\x9D\x84\x9Eyz", "ab\xF0\x9D\x84\x9E", "ab\xF0\x9D\x84\x9Es",
                                     "na\xC3\xAFve", "\xE2\x82\xAC" "uro", "x\xC3\xA9" "ab", "\xC3\xA9" "ab",
                                     "x\xC3\xAA" "ab", "ab\xC3\xA9", "ab\xC3\xA9x", "ab\xC3\xAAx"};
    QTest::newRow("bytes that are no UTF-8")
        << Words {"caf\xE9", "caf\xE9s", "\xA9tre", "ab\xE2\x82", "a\xC0\xAF" "b", "\xFF\xFE", "x\xC3", "\xC3x"};
    // clang-format on
    QTest::newRow("short words") << Words {"a", "A", "ab", "b", "ax", "axe", "x", "xu", "", "uxa"};
    QTest::newRow("empty set") << Words {};
}

void TestEquivalence::awkwardWords()
{
    QFETCH(Words, words);

    Comparer comparer(makeWordList(words));
    std::set<std::string> fragments = fragmentsOf(*comparer.host.words, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    for (const std::string &fragment : std::set<std::string>(fragments)) {
        std::string upper = fragment;
        for (char &c : upper)
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        fragments.insert(upper);
    }
    for (const std::string fragment : {"", "a", "q", "zq", "abx", "\xC3", "\xA9", "\xE9", "t\xC3"})
        fragments.insert(fragment);
    for (const std::string &fragment : fragments) {
        const std::string found = comparer.disagreement(fragment, true);
        QVERIFY2(found.empty(), found.c_str());
    }
}

void TestEquivalence::afterEveryKindOfEdit()
{
    // Every 40th default word, with awkward words among them.
    Words start;
    const WordList &defaults = *defaultWordList();
    for (std::size_t row = 0; row < defaults.size(); row += 40)
        start.push_back(defaults[row]);
    for (const std::string word : {"Zebra", "zebra", "can't", "acharn\xC3\xA9", "caf\xE9", "cat", "cat"})
        start.push_back(word);
    WordSetModel model(makeWordList(start));
    Comparer comparer(model.words());
    QRandomGenerator random(29);

    // Fragments of the words around each edit, of words at random and of
    // the words added; whole words as well.
    std::vector<std::string> added;
    const auto check = [&](const char *edit, int near) {
        comparer.host.words = model.words();
        const WordList &words = *comparer.host.words;
        std::vector<std::string> fragments {"at", "ing", "zeb", "Ze", "n\xC3\xA9", "\xE9", "a", "c", "qx"};
        for (const std::string &word : added) {
            fragments.push_back(word);
            fragments.push_back(word.substr(word.size() - 3));
        }
        for (int i = 0; i < 12 && !words.empty(); ++i) {
            const auto row =
                static_cast<std::size_t>(std::clamp<qint64>(near - 3 + i, 0, static_cast<qint64>(words.size()) - 1));
            const std::string &word = i < 6 ? words[row] : words[random.bounded(static_cast<quint32>(words.size()))];
            const auto length = std::min<std::size_t>(word.size(), 2 + random.bounded(3));
            fragments.push_back(word.substr(random.bounded(static_cast<quint32>(word.size() - length + 1)), length));
            fragments.push_back(word);
        }
        for (const std::string &fragment : fragments) {
            const std::string found = comparer.disagreement(fragment, true);
            if (!found.empty()) {
                qWarning("after %s: %s", edit, found.c_str());
                return false;
            }
        }
        return true;
    };
    const auto addWord = [&](const std::string &word) {
        // As Add Word does: appended, then sorted into place.
        model.append(word);
        model.sort(0);
        added.push_back(word);
    };

    QVERIFY(check("nothing", 0));
    model.sort(0);
    QVERIFY(check("a full sort", 1000));
    addWord("batch");
    QVERIFY(check("adding a word", 900));
    addWord("Batch");
    addWord("cat");
    addWord("zzzz");
    addWord("Aardvark");
    QVERIFY(check("adding words", model.count() - 1));
    model.removeWordAt(0);
    QVERIFY(check("removing the first word", 0));
    for (const std::string word : {"batch", "cat", "zebra"}) {
        const auto &rows = model.words()->words();
        const auto row = static_cast<int>(std::find(rows.begin(), rows.end(), word) - rows.begin());
        model.removeWordAt(row);
        QVERIFY(check("removing a word", row));
    }
    model.removeWordAt(model.count() - 1); // an added word
    QVERIFY(check("removing an added word", model.count() - 1));
    model.append("aaa");
    QVERIFY(check("appending without a sort", model.count() - 1));
    model.sort(1);
    QVERIFY(check("a sort on column 1", 0));
    model.sort(0);
    QVERIFY(check("sorting the appended word into place", 0));
    for (int i = 0; i < 30; ++i) {
        const int row = static_cast<int>(random.bounded(static_cast<quint32>(model.count())));
        const std::string word = model.words()->words()[static_cast<std::size_t>(row)];
        if (i % 2)
            model.removeWordAt(row);
        else
            addWord(word + "s");
        if (i % 5 == 4)
            QVERIFY(check("mixed edits", row));
    }
    model.sort(0, Qt::DescendingOrder);
    QVERIFY(check("a sort in descending order", 0));
    addWord("middle");
    QVERIFY(check("adding to a descending set", 0));
    model.setWords(makeWordList({"set", "words", "wholesale"}));
    QVERIFY(check("replacing the words", 0));
    model.clear();
    QVERIFY(check("clearing", 0));
    addWord("lonely");
    QVERIFY(check("adding to an empty set", 0));
}

void TestEquivalence::removingTheFirstOfTwins()
{
    // Words that come more than once, ignoring case: once the first is
    // gone, the next one is the word.
    WordSetModel model(makeWordList({"a", "A", "b", "bat", "Cat", "cat", "cat", "dog", "b", "CAT"}));
    Comparer comparer(model.words());
    for (const int row : {0, 3, 3, 1, 0, 0}) {
        const std::set<std::string> fragments = fragmentsOf(*model.words(), {1, 2, 3});
        for (const std::string &fragment : fragments) {
            const std::string found = comparer.disagreement(fragment, true);
            QVERIFY2(found.empty(), found.c_str());
        }
        model.removeWordAt(row);
        comparer.host.words = model.words();
    }
}

void TestEquivalence::manyAddedWords()
{
    // More words added than an index follows: the index is built again,
    // and answers stay the same on both sides of that point.
    Words start;
    for (char a = 'a'; a <= 'z'; ++a)
        start.push_back(std::string("ba") + a + "e");
    WordSetModel model(makeWordList(start));
    Comparer comparer(model.words());
    QRandomGenerator random(31);
    for (int i = 1; i <= 1500; ++i) {
        std::string word(3 + random.bounded(4), 'a');
        for (char &c : word)
            c = static_cast<char>('a' + random.bounded(6));
        model.append(word);
        model.sort(0);
        if (i % 100 == 0 || (i > 1000 && i < 1030)) {
            comparer.host.words = model.words();
            for (const std::string &fragment : Words {"ba", "ab", "abc", "fed", word.substr(1, 2)}) {
                const std::string found = comparer.disagreement(fragment, true);
                QVERIFY2(found.empty(), found.c_str());
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestEquivalence)
#include "tst_equivalence.moc"
