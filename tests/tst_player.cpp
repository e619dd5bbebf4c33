// The computer player against small word sets and the built-in one, with a
// fixed coin and a yield hook that counts. Each example is checked with the
// computer player and with the literal row-order scans it must agree with;
// the rows a scan reads are counted with the scans.

#include "ReferencePlayer.h"
#include "TestSupport.h"

#include "game/Module1.h"
#include "player/ComputerPlayer.h"
#include "player/GameView.h"
#include "player/ScanYield.h"
#include "player/WholeLetter.h"
#include "wordset/DefaultWordSet.h"
#include "wordset/WordIndex.h"
#include "wordset/WordSetHost.h"
#include "wordset/WordSetModel.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

using Words = std::vector<std::string>;
Q_DECLARE_METATYPE(Words)

namespace {

// Allocations of this size or more are refused while a test asks for it.
std::atomic<std::size_t> refusedFrom {static_cast<std::size_t>(-1)};
std::atomic<int> refusals {0};

}

// Every allocation of this program comes here, so that a test can make
// memory run short for the large ones only: an index is made of large
// arrays, while a move reads the list with small ones.
void *operator new(std::size_t size)
{
    if (size >= refusedFrom.load(std::memory_order_relaxed)) {
        ++refusals;
        throw std::bad_alloc();
    }
    if (void *block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

class FakeWordSet : public WordSetHost
{
public:
    WordListPtr wordSet() override
    {
        ++snapshots;
        return words;
    }
    bool wordSetWindowVisible() override { return false; }

    WordListPtr words = emptyWordList();
    int snapshots = 0;
};

class FakeView : public GameView
{
public:
    explicit FakeView(Module1 &module)
        : m(module)
    {
    }
    void setBanner(const QString &text) override { banner = text; }
    void startTimer2() override { ++timer2Starts; }
    void repaintNow() override { ++repaints; }
    void ScoreLetter1() override
    {
        ++scoredForComputer;
        m.WordString.clear();
    }

    Module1 &m;
    QString banner;
    int timer2Starts = 0;
    int repaints = 0;
    int scoredForComputer = 0;
};

bool literal(const ReferencePlayer &)
{
    return true;
}

bool literal(const ComputerPlayer &)
{
    return false;
}

}

class TestPlayer : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void wholeLetters_data();
    void wholeLetters();

    void checkForWord_data();
    void checkForWord();
    void checkForWordNeverClearsWordExists();
    void lastRowIsFoundAfterAYieldPerEarlierRow();

    void judges_data();
    void judges();

    void movesOnTheWorkedExample_data();
    void movesOnTheWorkedExample();
    void concedesWhenEveryLetterMakesAWord();
    void takesTheFirstOccurrenceOnly();
    void tiesGoToTheSmallerRow();
    void takesAWholeCharacter_data();
    void takesAWholeCharacter();
    void emptySetConcedesAndBluffs();
    void noSetAtAllIsAnEmptySet();
    void shortFragmentsGetARandomLetter_data();
    void shortFragmentsGetARandomLetter();
    void scanReadsTheSnapshotItStartedWith();
    void moveReadsTheSnapshotItStartedWith();
    void questionsDuringABuild();

    void bluffs_data();
    void bluffs();

    void defaultSetMoves_data();
    void defaultSetMoves();
    void defaultSetBluffs();
    void defaultSetJudgesImpossible();
    void editedDefaultSetMoves_data();
    void editedDefaultSetMoves();
    void movesWithoutMemoryForAnIndex_data();
    void movesWithoutMemoryForAnIndex();
    void judgesWithoutMemoryForAnIndex_data();
    void judgesWithoutMemoryForAnIndex();

private:
    void use(const Words &words) { host.words = makeWordList(words); }
    // The built-in words in a list of their own, which has no index yet.
    static WordListPtr unindexedDefaultWords();
    template <typename Player>
    void move(Player &player, int coin, const std::string &fragment);
    // Runs check(player) with the computer player, then from a fresh start
    // with the reference scans.
    template <typename Check>
    void withBoth(Check check);
    // The move made from fragment: the longer fragment made and the word in
    // mind, or, where made is empty, a letter conceded.
    void checkMove(const QString &fragment, const QString &made, const QString &inMind);

    Module1 m;
    FakeWordSet host;
    std::unique_ptr<FakeView> view;
    std::unique_ptr<ScanYield> yield;
    std::unique_ptr<ComputerPlayer> computer;
    std::unique_ptr<ReferencePlayer> reference;
};

void TestPlayer::init()
{
    m = Module1();
    m.R = std::make_unique<FixedRandom>(1);
    m.Alphabet = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                  "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    m.Vowel = {"a", "e", "i", "o", "u", "y"};
    host = FakeWordSet();
    view = std::make_unique<FakeView>(m);
    yield = std::make_unique<ScanYield>([] {});
    computer = std::make_unique<ComputerPlayer>(m, host, *view, *yield);
    reference = std::make_unique<ReferencePlayer>(m, host, *view, *yield);
}

template <typename Player>
void TestPlayer::move(Player &player, int coin, const std::string &fragment)
{
    static_cast<FixedRandom &>(*m.R).value = coin;
    m.WordString = fragment;
    host.snapshots = 0;
    player.CheckValidity1();
}

void TestPlayer::checkMove(const QString &fragment, const QString &made, const QString &inMind)
{
    if (made.isEmpty()) {
        QVERIFY(!m.LetterFound);
        QCOMPARE(m.CP, 1);
        QCOMPARE(view->banner, QStringLiteral("Excellent, I get a letter!"));
        return;
    }
    QVERIFY(m.LetterFound);
    const std::string result =
        m.LeftLetter ? m.TryLetter + fragment.toStdString() : fragment.toStdString() + m.TryLetter;
    QCOMPARE(QString::fromStdString(result), made);
    QCOMPARE(QString::fromStdString(m.Challenge), inMind);
}

template <typename Check>
void TestPlayer::withBoth(Check check)
{
    for (const bool scans : {false, true}) {
        init();
        if (scans)
            check(*reference);
        else
            check(*computer);
        if (QTest::currentTestFailed()) {
            qWarning("with %s", scans ? "the reference scans" : "the computer player");
            return;
        }
    }
}

void TestPlayer::wholeLetters_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("startingAt");
    QTest::addColumn<QByteArray>("endingBefore");

    QTest::newRow("ASCII") << QByteArray("cat") << 1 << QByteArray("a") << QByteArray("c");
    QTest::newRow("two bytes") << QByteArray("arr\xC3\xAAts") << 3 << QByteArray("\xC3\xAA") << QByteArray("r");
    QTest::newRow("after two bytes") << QByteArray("arr\xC3\xAAts") << 5 << QByteArray("t") << QByteArray("\xC3\xAA");
    // Kept as written: a literal ends where a hex escape must end, and the
    // formatter would put the next one on a line of its own.
    // clang-format off
    QTest::newRow("three bytes") << QByteArray("a\xE2\x82\xAC" "b") << 1 << QByteArray("\xE2\x82\xAC")
                                 << QByteArray("a");
    // clang-format on
    QTest::newRow("four bytes") << QByteArray("x\xF0\x9D\x84\x9Ey") << 1 << QByteArray("\xF0\x9D\x84\x9E")
                                << QByteArray("x");
    QTest::newRow("after four bytes") << QByteArray("x\xF0\x9D\x84\x9Ey") << 5 << QByteArray("y")
                                      << QByteArray("\xF0\x9D\x84\x9E");
    // Bytes that begin or end no well-formed sequence stand alone.
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9s") << 3 << QByteArray("\xE9") << QByteArray("f");
    QTest::newRow("after a Latin-1 byte") << QByteArray("caf\xE9s") << 4 << QByteArray("s") << QByteArray("\xE9");
    QTest::newRow("cut short") << QByteArray("ab\xE2\x82") << 2 << QByteArray("\xE2") << QByteArray("b");
    QTest::newRow("cut short, before the end") << QByteArray("ab\xE2\x82") << 4 << QByteArray() << QByteArray("\x82");
    QTest::newRow("stray continuation") << QByteArray("\xA9tre") << 0 << QByteArray("\xA9") << QByteArray();
    // clang-format off
    QTest::newRow("overlong") << QByteArray("a\xC0\xAF" "b") << 1 << QByteArray("\xC0") << QByteArray("a");
    QTest::newRow("after overlong") << QByteArray("a\xC0\xAF" "b") << 3 << QByteArray("b")
                                    << QByteArray("\xAF");
    QTest::newRow("surrogate") << QByteArray("a\xED\xA0\x80" "b") << 1 << QByteArray("\xED")
                               << QByteArray("a");
    QTest::newRow("beyond U+10FFFF") << QByteArray("a\xF4\x90\x80\x80" "b") << 1 << QByteArray("\xF4")
                                     << QByteArray("a");
    QTest::newRow("five continuation bytes") << QByteArray("a\xC3\xA9\xA9" "b") << 4 << QByteArray("b")
                                             << QByteArray("\xA9");
    // clang-format on
}

void TestPlayer::wholeLetters()
{
    QFETCH(QByteArray, word);
    QFETCH(int, at);
    QFETCH(QByteArray, startingAt);
    QFETCH(QByteArray, endingBefore);

    const std::string_view text(word.constData(), static_cast<std::size_t>(word.size()));
    const auto position = static_cast<std::size_t>(at);
    const auto bytes = [](std::string_view letter) {
        return QByteArray(letter.data(), static_cast<qsizetype>(letter.size()));
    };
    if (position < text.size())
        QCOMPARE(bytes(WholeLetter::startingAt(text, position)), startingAt);
    if (position > 0)
        QCOMPARE(bytes(WholeLetter::endingBefore(text, position)), endingBefore);
}

void TestPlayer::checkForWord_data()
{
    QTest::addColumn<Words>("words");
    QTest::addColumn<QString>("testWord");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("yields");

    QTest::newRow("first row") << Words {"cat", "dog"} << "cat" << true << 0;
    QTest::newRow("second row") << Words {"cat", "dog"} << "dog" << true << 1;
    QTest::newRow("absent") << Words {"cat", "dog"} << "cow" << false << 2;
    QTest::newRow("case ignored") << Words {"Zebra"} << "zebra" << true << 0;
    QTest::newRow("prefix is not the word") << Words {"catch"} << "cat" << false << 1;
    QTest::newRow("empty set") << Words {} << "cat" << false << 0;
}

void TestPlayer::checkForWord()
{
    QFETCH(Words, words);
    QFETCH(QString, testWord);
    QFETCH(bool, exists);
    QFETCH(int, yields);

    withBoth([&](auto &player) {
        use(words);
        m.TestWord = testWord.toStdString();
        player.CheckForWord();
        QCOMPARE(m.WordExists, exists);
        if (literal(player))
            QCOMPARE(yield->calls(), std::uint64_t(yields));
    });
}

void TestPlayer::checkForWordNeverClearsWordExists()
{
    withBoth([&](auto &player) {
        use({"cat"});
        m.TestWord = "dog";
        m.WordExists = true;
        player.CheckForWord();
        QVERIFY(m.WordExists);
    });
}

void TestPlayer::lastRowIsFoundAfterAYieldPerEarlierRow()
{
    const WordListPtr defaults = defaultWordList();
    host.words = defaults;
    m.TestWord = "zymurgy";
    reference->CheckForWord();
    QVERIFY(m.WordExists);
    QCOMPARE(yield->calls(), std::uint64_t(defaults->size() - 1));
}

void TestPlayer::judges_data()
{
    QTest::addColumn<Words>("words");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<bool>("gong");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<int>("timer2Starts");
    QTest::addColumn<int>("yields");

    const QString word = QStringLiteral("Sorry, that's a word!");
    const QString impossible = QStringLiteral("Not possible - you get a letter!");
    const QString thinking = QStringLiteral("I'm thinking...");
    // Yields: the whole word pass (a row per word), then rows up to the
    // first longer word containing the fragment.
    QTest::newRow("a word, though longer words contain it")
        << Words {"catch", "cat"} << "cat" << true << word << 0 << 1;
    QTest::newRow("contained in a longer word") << Words {"bat", "catch"} << "atc" << false << thinking << 0 << 3;
    QTest::newRow("contained nowhere") << Words {"bat", "catch"} << "qx" << true << impossible << 1 << 4;
    QTest::newRow("equal to the only word containing it") << Words {"zebra"} << "zebra" << true << word << 0 << 0;
    QTest::newRow("a two-letter word from a file") << Words {"ax", "axe"} << "ax" << true << word << 0 << 0;
    QTest::newRow("position test is exact as to case") << Words {"CATCH"} << "atc" << true << impossible << 1 << 2;
    QTest::newRow("one letter in a longer word") << Words {"a", "bat"} << "a" << true << word << 0 << 0;
    QTest::newRow("one letter inside") << Words {"b", "bat"} << "a" << false << thinking << 0 << 3;
    QTest::newRow("one letter, no longer word") << Words {"A", "b"} << "b" << true << word << 0 << 1;
    QTest::newRow("empty set") << Words {} << "a" << true << impossible << 1 << 0;
}

void TestPlayer::judges()
{
    QFETCH(Words, words);
    QFETCH(QString, fragment);
    QFETCH(bool, gong);
    QFETCH(QString, banner);
    QFETCH(int, timer2Starts);
    QFETCH(int, yields);

    // Both sides judge alike.
    for (const bool before : {true, false}) {
        withBoth([&](auto &player) {
            use(words);
            m.WordString = fragment.toStdString();
            m.GongFlag = !gong;
            before ? player.CheckValidity2L() : player.CheckValidity2R();
            QCOMPARE(m.GongFlag, gong);
            QCOMPARE(view->banner, banner);
            QCOMPARE(view->timer2Starts, timer2Starts);
            QCOMPARE(view->repaints, banner == QStringLiteral("I'm thinking...") ? 1 : 0);
            if (literal(player))
                QCOMPARE(yield->calls(), std::uint64_t(yields));
            QCOMPARE(m.WordString, fragment.toStdString());
        });
    }
}

void TestPlayer::movesOnTheWorkedExample_data()
{
    QTest::addColumn<int>("coin");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("inMind");
    QTest::addColumn<int>("lookups");

    QTest::newRow("coin 3: before") << 3 << "o" << true << "boat" << 2;
    QTest::newRow("coin 5: before") << 5 << "o" << true << "boat" << 2;
    QTest::newRow("coin 6: after") << 6 << "c" << false << "catch" << 1;
    QTest::newRow("coin 8: after") << 8 << "c" << false << "catch" << 1;
}

void TestPlayer::movesOnTheWorkedExample()
{
    QFETCH(int, coin);
    QFETCH(QString, letter);
    QFETCH(bool, before);
    QFETCH(QString, inMind);
    QFETCH(int, lookups);

    withBoth([&](auto &player) {
        use({"bat", "boat", "cat", "catch"});
        m.CP = 2;
        m.GongFlag = true;
        move(player, coin, "at");
        QVERIFY(m.LetterFound);
        QCOMPARE(m.TryLetter, letter.toStdString());
        QCOMPARE(m.LeftLetter, before);
        QCOMPARE(m.Challenge, inMind.toStdString());
        QVERIFY(!m.GongFlag);
        QCOMPARE(m.CP, 2);
        if (literal(player))
            QCOMPARE(host.snapshots - 1, lookups);
        QCOMPARE(m.WordString, std::string("at")); // the caller places the letter
    });
}

void TestPlayer::concedesWhenEveryLetterMakesAWord()
{
    withBoth([&](auto &player) {
        use({"bat", "boat", "cat", "catch"});
        m.CP = 1;
        m.Challenge = "earlier";
        move(player, 8, "oat");
        QVERIFY(!m.LetterFound);
        QCOMPARE(m.CP, 2);
        QCOMPARE(view->banner, QStringLiteral("Excellent, I get a letter!"));
        QCOMPARE(view->scoredForComputer, 1);
        // The left search came last and tried boat.
        QVERIFY(m.LeftLetter);
        QCOMPARE(m.Challenge, std::string("boat"));
    });
    // A concession whose left search tried nothing leaves the word in mind.
    withBoth([&](auto &player) {
        use({"boat", "oats"});
        m.Challenge = "earlier";
        move(player, 1, "oats");
        QVERIFY(!m.LetterFound);
        QCOMPARE(m.Challenge, std::string("earlier"));
    });
}

void TestPlayer::takesTheFirstOccurrenceOnly()
{
    withBoth([&](auto &player) {
        // "an" starts "ant": no letter before it there, though "banana" has one.
        use({"ant", "banana"});
        move(player, 1, "an");
        QCOMPARE(m.TryLetter, std::string("b"));
        QCOMPARE(m.Challenge, std::string("banana"));

        // After: "ant" offers t, but "ant" is a word; banana's first "an" gives a.
        move(player, 10, "an");
        QCOMPARE(m.TryLetter, std::string("a"));
        QVERIFY(!m.LeftLetter);
        QCOMPARE(m.Challenge, std::string("banana"));
    });
}

void TestPlayer::tiesGoToTheSmallerRow()
{
    withBoth([&](auto &player) {
        use({"stop", "atop", "spot", "opts"});
        move(player, 1, "op");
        QCOMPARE(m.TryLetter, std::string("t"));
        QCOMPARE(m.Challenge, std::string("stop"));
        move(player, 10, "op");
        QCOMPARE(m.TryLetter, std::string("t"));
        QCOMPARE(m.Challenge, std::string("opts"));
    });
}

void TestPlayer::takesAWholeCharacter_data()
{
    QTest::addColumn<Words>("words");
    QTest::addColumn<QByteArray>("fragment");
    QTest::addColumn<int>("coin");
    QTest::addColumn<QByteArray>("letter");
    QTest::addColumn<QByteArray>("inMind");

    QTest::newRow("after, two bytes") << Words {"achar\xC3\xA9", "acharn\xC3\xA9"} << QByteArray("harn") << 10
                                      << QByteArray("\xC3\xA9") << QByteArray("acharn\xC3\xA9");
    QTest::newRow("before, two bytes") << Words {"arr\xC3\xAAts"} << QByteArray("ts") << 1 << QByteArray("\xC3\xAA")
                                       << QByteArray("arr\xC3\xAAts");
    QTest::newRow("after a fragment, two bytes")
        << Words {"arr\xC3\xAAts"} << QByteArray("rr") << 10 << QByteArray("\xC3\xAA") << QByteArray("arr\xC3\xAAts");
    QTest::newRow("before, four bytes") << Words {"x\xF0\x9D\x84\x9Eyz"} << QByteArray("yz") << 1
                                        << QByteArray("\xF0\x9D\x84\x9E") << QByteArray("x\xF0\x9D\x84\x9Eyz");
    QTest::newRow("after, four bytes") << Words {"ab\xF0\x9D\x84\x9Es"} << QByteArray("ab") << 10
                                       << QByteArray("\xF0\x9D\x84\x9E") << QByteArray("ab\xF0\x9D\x84\x9Es");
    // clang-format off
    QTest::newRow("fragment ends in two bytes") << Words {"acharn\xC3\xA9" "e"} << QByteArray("rn\xC3\xA9")
                                                << 10 << QByteArray("e") << QByteArray("acharn\xC3\xA9" "e");
    // clang-format on
    // "harn\xC3\xA9" is a word: the letter is refused in every row that offers it.
    // clang-format off
    QTest::newRow("a whole letter refused") << Words {"acharn\xC3\xA9" "e", "harn\xC3\xA9", "harnais"}
                                            << QByteArray("harn") << 10 << QByteArray("a") << QByteArray("harnais");
    // clang-format on
    QTest::newRow("Latin-1 byte after") << Words {"caf\xE9s"} << QByteArray("af") << 10 << QByteArray("\xE9")
                                        << QByteArray("caf\xE9s");
    QTest::newRow("Latin-1 byte before") << Words {"caf\xE9s"} << QByteArray("s") + "x" << 1 << QByteArray()
                                         << QByteArray();
    QTest::newRow("stray continuation byte before")
        << Words {"\xA9tre"} << QByteArray("tr") << 1 << QByteArray("\xA9") << QByteArray("\xA9tre");
    QTest::newRow("sequence cut short") << Words {"ab\xE2\x82"} << QByteArray("ab") << 10 << QByteArray("\xE2")
                                        << QByteArray("ab\xE2\x82");
}

void TestPlayer::takesAWholeCharacter()
{
    QFETCH(Words, words);
    QFETCH(QByteArray, fragment);
    QFETCH(int, coin);
    QFETCH(QByteArray, letter);
    QFETCH(QByteArray, inMind);

    withBoth([&](auto &player) {
        use(words);
        move(player, coin, fragment.toStdString());
        QCOMPARE(m.LetterFound, !letter.isEmpty());
        if (!letter.isEmpty()) {
            QCOMPARE(QByteArray::fromStdString(m.TryLetter), letter);
            QCOMPARE(m.LeftLetter, coin <= 5);
            QCOMPARE(QByteArray::fromStdString(m.Challenge), inMind);
        }
    });
}

void TestPlayer::emptySetConcedesAndBluffs()
{
    withBoth([&](auto &player) {
        move(player, 1, "ab");
        QVERIFY(!m.LetterFound);
        QCOMPARE(m.CP, 1);
        if (literal(player))
            QCOMPARE(yield->calls(), std::uint64_t(0));

        m.Challenge = "old";
        move(player, 1, "");
        QVERIFY(m.LetterFound);
        QVERIFY(m.Challenge.empty());
    });
}

void TestPlayer::noSetAtAllIsAnEmptySet()
{
    // A host that has no word set to give (the game is quitting) is taken
    // at its word: every question answers as for an empty set.
    host.words = nullptr;
    m.WordString = "at";
    computer->CheckValidity2R();
    QCOMPARE(view->banner, QStringLiteral("Not possible - you get a letter!"));
    move(*computer, 1, "at");
    QVERIFY(!m.LetterFound);
    QCOMPARE(m.CP, 1);
    m.Challenge = "old";
    move(*computer, 10, "q");
    QVERIFY(m.Challenge.empty());
    m.TestWord = "at";
    computer->CheckForWord();
    QVERIFY(!m.WordExists);
}

// Tables of rows keep their columns as written: the formatter would put
// each string of a row on a line of its own.
// clang-format off
void TestPlayer::shortFragmentsGetARandomLetter_data()
{
    QTest::addColumn<int>("coin");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("prefixed");

    QTest::newRow("open, before") << 2 << "" << "abcdefghijklmnopqrstuvwxyz" << true;
    QTest::newRow("open, after") << 9 << "" << "abcdefghijklmnopqrstuvwxyz" << false;
    QTest::newRow("one letter, before") << 4 << "t" << "aeiouy" << true;
    QTest::newRow("one letter, after") << 7 << "t" << "aeiouy" << false;
    QTest::newRow("q, before") << 5 << "q" << "aeiouy" << true;
    QTest::newRow("q, after") << 6 << "q" << "u" << false;
}
// clang-format on

void TestPlayer::shortFragmentsGetARandomLetter()
{
    QFETCH(int, coin);
    QFETCH(QString, fragment);
    QFETCH(QString, letters);
    QFETCH(bool, prefixed);

    withBoth([&](auto &player) {
        use({"abate", "quit", "tycoon", "stay"});
        const auto alphabet = m.Alphabet;
        move(player, coin, fragment.toStdString());
        QVERIFY(m.LetterFound);
        QCOMPARE(m.LeftLetter, prefixed);
        QCOMPARE(m.TryLetter.size(), std::size_t(1));
        QVERIFY(letters.contains(QString::fromStdString(m.TryLetter)));
        const std::string made = prefixed ? m.TryLetter + m.WordString : m.WordString + m.TryLetter;
        QCOMPARE(m.TryThis, made);
        // Shuffles reorder, never add or drop a letter.
        auto sorted = m.Alphabet;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, alphabet);
        // No word-set lookup beyond the bluff check's single pass.
        if (literal(player))
            QCOMPARE(host.snapshots, 2);
    });
}

void TestPlayer::scanReadsTheSnapshotItStartedWith()
{
    // The word set is emptied while the containment scan yields on its
    // first row: the scan goes on over the words it started with.
    use({"bat", "catch"});
    int served = 0;
    yield = std::make_unique<ScanYield>([&] {
        if (++served == 3)
            host.words = emptyWordList();
    });
    reference = std::make_unique<ReferencePlayer>(m, host, *view, *yield);
    m.WordString = "atc";
    reference->CheckValidity2R();
    QVERIFY(!m.GongFlag);
    QCOMPARE(view->banner, QStringLiteral("I'm thinking..."));
    QCOMPARE(served, 3);

    // The next scan starts from the set as it is now.
    reference->CheckValidity2R();
    QCOMPARE(view->banner, QStringLiteral("Not possible - you get a letter!"));
}

void TestPlayer::moveReadsTheSnapshotItStartedWith()
{
    // The set changes at every yield of the move, while its index is built
    // and while it goes through the rows: the move answers from the words
    // it started with, and the next one from the set as it is then.
    const Words words {"bat", "boat", "cat", "catch", "oat", "oats", "coat"};
    use(words);
    bool swap = true;
    int served = 0;
    yield = std::make_unique<ScanYield>([&] {
        ++served;
        if (swap)
            host.words = (served % 2) ? makeWordList({"zzz"}) : emptyWordList();
    });
    computer = std::make_unique<ComputerPlayer>(m, host, *view, *yield);
    move(*computer, 10, "at");
    QVERIFY(served > 0);
    QVERIFY(m.LetterFound);
    QCOMPARE(m.TryLetter, std::string("c"));
    QCOMPARE(m.Challenge, std::string("catch"));

    swap = false;
    host.words = makeWordList(words);
    move(*computer, 10, "at");
    QCOMPARE(m.Challenge, std::string("catch"));
    // Its index made, the set answers at once.
    const int before = served;
    m.TestWord = "oat";
    m.WordExists = false;
    computer->CheckForWord();
    QCOMPARE(served, before);
    QVERIFY(m.WordExists);

    host.words = makeWordList({"bat"});
    move(*computer, 10, "at");
    QVERIFY(!m.LetterFound);
}

void TestPlayer::questionsDuringABuild()
{
    // While the first question on a set builds its index, the event loop
    // runs: a question asked then, on this set or another, is answered,
    // and the first question is answered when the build has gone on.
    Words words;
    for (const WordListPtr &defaults = defaultWordList(); words.size() < 300;)
        words.push_back((*defaults)[words.size() * 97]);
    words.push_back("zebra");
    use(words);
    FakeWordSet other;
    other.words = makeWordList({"cat", "catch"});
    Module1 nested;
    FakeView nestedView(nested);
    ScanYield quiet([] {});
    ComputerPlayer onThisSet(nested, host, nestedView, quiet);
    ComputerPlayer onAnother(nested, other, nestedView, quiet);
    int served = 0;
    bool zebra = false;
    bool catch_ = false;
    yield = std::make_unique<ScanYield>([&] {
        if (++served != 200)
            return;
        nested.TestWord = "zebra";
        onThisSet.CheckForWord();
        zebra = nested.WordExists;
        nested.TestWord = "catch";
        nested.WordExists = false;
        onAnother.CheckForWord();
        catch_ = nested.WordExists;
    });
    computer = std::make_unique<ComputerPlayer>(m, host, *view, *yield);
    m.WordString = "ebr";
    computer->CheckValidity2R();
    QVERIFY(served >= 200);
    QVERIFY(zebra);
    QVERIFY(catch_);
    QCOMPARE(view->banner, QStringLiteral("I'm thinking..."));
    QCOMPARE(m.N, 300);
}

// clang-format off
void TestPlayer::bluffs_data()
{
    QTest::addColumn<Words>("words");
    QTest::addColumn<QString>("tryThis");
    QTest::addColumn<QString>("bluff1");
    QTest::addColumn<QString>("bluff2");

    QTest::newRow("begins with") << Words {"asexual", "xu", "xulon"} << "xu" << "xulon" << "asexual";
    QTest::newRow("contained only") << Words {"asexual"} << "xu" << "" << "asexual";
    QTest::newRow("equal row") << Words {"xu"} << "xu" << "" << "xu";
    QTest::newRow("prefix ignores case") << Words {"Xylophone"} << "xy" << "Xylophone" << "";
    QTest::newRow("first fitting row") << Words {"tycoon", "typo"} << "ty" << "tycoon" << "tycoon";
    QTest::newRow("one letter") << Words {"ax", "x", "Xa", "xa"} << "x" << "Xa" << "ax";
    QTest::newRow("one-letter row") << Words {"x", "ax"} << "x" << "" << "x";
    QTest::newRow("one letter, case") << Words {"X", "AX"} << "x" << "" << "";
    QTest::newRow("empty set") << Words {} << "a" << "" << "";
}
// clang-format on

void TestPlayer::bluffs()
{
    QFETCH(Words, words);
    QFETCH(QString, tryThis);
    QFETCH(QString, bluff1);
    QFETCH(QString, bluff2);

    withBoth([&](auto &player) {
        use(words);
        m.TryThis = tryThis.toStdString();
        m.Challenge = "stale";
        player.Bluff1();
        QCOMPARE(QString::fromStdString(m.Challenge), bluff1);
        m.Challenge = "stale";
        player.Bluff2();
        QCOMPARE(QString::fromStdString(m.Challenge), bluff2);
    });
}

// clang-format off
void TestPlayer::defaultSetMoves_data()
{
    QTest::addColumn<int>("coin");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("inMind");
    QTest::addColumn<int>("lookups");

    QTest::newRow("at, before") << 3 << "at" << "iat" << "abbreviate" << 9;
    QTest::newRow("at, after") << 8 << "at" << "ati" << "abating" << 6;
    QTest::newRow("alph, before") << 1 << "alph" << "" << "" << 18;
    QTest::newRow("alph, after") << 10 << "alph" << "" << "" << 18;
    QTest::newRow("zin, after") << 10 << "zin" << "zins" << "muezzins" << 250;
    QTest::newRow("q, after") << 10 << "q" << "qu" << "qua" << 0;
    QTest::newRow("empty, x after") << 10 << "" << "x" << "xenon" << 0;
    QTest::newRow("empty, x before") << 1 << "" << "x" << "adieux" << 0;
}
// clang-format on

void TestPlayer::defaultSetMoves()
{
    QFETCH(int, coin);
    QFETCH(QString, fragment);
    QFETCH(QString, made);
    QFETCH(QString, inMind);
    QFETCH(int, lookups);

    withBoth([&](auto &player) {
        host.words = defaultWordList();
        // The opening letter is the alphabet's first entry after a shuffle, and a
        // fixed coin's shuffle leaves that entry where it is.
        std::swap(m.Alphabet[0], m.Alphabet['x' - 'a']);
        move(player, coin, fragment.toStdString());
        checkMove(fragment, made, inMind);
        if (QTest::currentTestFailed() || !literal(player))
            return;
        if (fragment.size() >= 2)
            QCOMPARE(host.snapshots - 1, lookups);
        if (fragment == QStringLiteral("zin")) {
            // Every row read but the 250 that ended a scan was followed by a yield.
            QCOMPARE(yield->calls() + 250, std::uint64_t(20389772));
        }
    });
}

void TestPlayer::defaultSetBluffs()
{
    withBoth([&](auto &player) {
        host.words = defaultWordList();
        const std::string vowels = "aeiouy";
        QStringList afterBluffs;
        QStringList beforeBluffs;
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            for (const char vowel : vowels) {
                if (letter != 'q') { // after q the computer always adds u
                    m.TryThis = {letter, vowel};
                    player.Bluff1();
                    if (m.Challenge.empty())
                        afterBluffs << QString::fromStdString(m.TryThis);
                }
                m.TryThis = {vowel, letter};
                player.Bluff2();
                if (m.Challenge.empty())
                    beforeBluffs << QString::fromStdString(m.TryThis);
            }
        }
        QCOMPARE(afterBluffs,
                 strings({"fy", "ie", "ii", "iu", "iy", "jy", "ky", "ua", "ue", "ui", "uo", "uu", "uy", "wy", "xa",
                          "xo", "xu", "yy"}));
        QCOMPARE(beforeBluffs, strings({"yq", "yy"}));

        m.TryThis = "ty";
        player.Bluff1();
        QCOMPARE(m.Challenge, std::string("tycoon"));
        m.TryThis = "qu";
        player.Bluff1();
        QCOMPARE(m.Challenge, std::string("qua"));
    });
}

void TestPlayer::defaultSetJudgesImpossible()
{
    withBoth([&](auto &player) {
        host.words = defaultWordList();
        m.WordString = "qx";
        player.CheckValidity2R();
        QVERIFY(m.GongFlag);
        QCOMPARE(view->banner, QStringLiteral("Not possible - you get a letter!"));
        QCOMPARE(view->timer2Starts, 1);
        if (literal(player))
            QCOMPARE(yield->calls(), std::uint64_t(2 * 81458));
    });
}

void TestPlayer::editedDefaultSetMoves_data()
{
    QTest::addColumn<QString>("fragment");
    for (const char *fragment : {"at", "ing", "er", "ti", "zz", "alph", "qz"})
        QTest::newRow(fragment) << QString::fromLatin1(fragment);
}

void TestPlayer::editedDefaultSetMoves()
{
    // The long lists of a set edited since its index was made are read
    // through the index's record of the edits, group by group of letters:
    // the moves must still be those of the row-order scans, with the first
    // and the last rows that offered a letter gone, and new ones added. To
    // the default words come two thousand that hold "qz", every letter
    // beside which makes a word: the computer gives up on it.
    QFETCH(QString, fragment);
    const std::string wanted = fragment.toStdString();
    Words words = defaultWordList()->words();
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        words.push_back(std::string(1, letter) + "qz");
        words.push_back("qz" + std::string(1, letter));
        for (int i = 0; i < 80; ++i)
            words.push_back("xyz" + std::to_string(i) + letter + "qz" + static_cast<char>('a' + (i + letter) % 26));
    }
    WordSetModel model(makeWordList(words));
    model.sort(0);
    WordIndex::of(*model.words(), {});
    for (const char *word : {"aatingz", "Ating", "abatings", "aerzz", "abtiz", "aalphas", "zqza", "bqzzz"}) {
        model.append(word);
        model.sort(0);
    }
    for (const bool fromTheEnd : {false, true, false, true}) {
        const WordListPtr list = model.words();
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::size_t row = fromTheEnd ? list->size() - 1 - i : i;
            // A word that offers a letter, not one that refuses it.
            const WordRow word = (*list)[row];
            const std::size_t at = word.find(wanted);
            if (at != std::string_view::npos && at > 0 && word.size() > wanted.size() + 2) {
                model.removeWordAt(static_cast<int>(row));
                break;
            }
        }
    }

    for (const int coin : {1, 10}) {
        QStringList answers;
        for (const bool scans : {false, true}) {
            init();
            host.words = model.words();
            if (scans)
                move(*reference, coin, wanted);
            else
                move(*computer, coin, wanted);
            answers << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                           .arg(m.LetterFound)
                           .arg(QString::fromStdString(m.TryLetter))
                           .arg(m.LeftLetter)
                           .arg(QString::fromStdString(m.Challenge), QString::fromStdString(m.TestWord))
                           .arg(m.N)
                           .arg(m.CP);
        }
        QCOMPARE(answers[0], answers[1]);
    }
}

// Memory short for every large array while the moves are made.
class LargeAllocationsRefused
{
public:
    LargeAllocationsRefused()
    {
        refusals = 0;
        refusedFrom = 64 * 1024;
    }
    ~LargeAllocationsRefused() { refusedFrom = static_cast<std::size_t>(-1); }
    LargeAllocationsRefused(const LargeAllocationsRefused &) = delete;
    LargeAllocationsRefused &operator=(const LargeAllocationsRefused &) = delete;

    int refused() const { return refusals; }
};

WordListPtr TestPlayer::unindexedDefaultWords()
{
    const WordListPtr defaults = defaultWordList();
    Words words;
    for (std::size_t row = 0; row < defaults->size(); ++row)
        words.emplace_back((*defaults)[row]);
    return makeWordList(words);
}

void TestPlayer::movesWithoutMemoryForAnIndex_data()
{
    defaultSetMoves_data();
}

void TestPlayer::movesWithoutMemoryForAnIndex()
{
    QFETCH(int, coin);
    QFETCH(QString, fragment);
    QFETCH(QString, made);
    QFETCH(QString, inMind);

    // The moves the row-order scans make, from the plain list.
    host.words = unindexedDefaultWords();
    std::swap(m.Alphabet[0], m.Alphabet['x' - 'a']);
    {
        const LargeAllocationsRefused shortOfMemory;
        move(*computer, coin, fragment.toStdString());
        QVERIFY(shortOfMemory.refused() > 0);
    }
    checkMove(fragment, made, inMind);
    if (QTest::currentTestFailed())
        return;
    // Once memory is back, the index is made after all.
    QVERIFY(WordIndex::of(*host.words, {})->indexed());
}

// clang-format off
void TestPlayer::judgesWithoutMemoryForAnIndex_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<bool>("gong");

    QTest::newRow("a word") << "Zebra" << "Sorry, that's a word!" << true;
    QTest::newRow("in a longer word") << "ebr" << "I'm thinking..." << false;
    QTest::newRow("in no word") << "qx" << "Not possible - you get a letter!" << true;
}
// clang-format on

void TestPlayer::judgesWithoutMemoryForAnIndex()
{
    QFETCH(QString, fragment);
    QFETCH(QString, banner);
    QFETCH(bool, gong);

    host.words = unindexedDefaultWords();
    m.WordString = fragment.toStdString();
    const LargeAllocationsRefused shortOfMemory;
    computer->CheckValidity2R();
    QVERIFY(shortOfMemory.refused() > 0);
    QCOMPARE(view->banner, banner);
    QCOMPARE(m.GongFlag, gong);
}

QTEST_GUILESS_MAIN(TestPlayer)
#include "tst_player.moc"
