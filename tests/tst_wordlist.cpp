// The word set's building blocks without widgets: the line format, the
// sort order, the list model and the built-in default set.

#include "TestSupport.h"

#include "wordset/DefaultWordSet.h"
#include "wordset/WordCount.h"
#include "wordset/WordIndex.h"
#include "wordset/WordOrder.h"
#include "wordset/WordSetModel.h"
#include "wordset/WordText.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <map>

using Words = std::vector<std::string>;
Q_DECLARE_METATYPE(Words)

namespace {

std::string linesOf(const Words &words)
{
    return wordFileBytes(words).toStdString();
}

}

class TestWordList : public QObject
{
    Q_OBJECT

private slots:
    void parsesLines_data();
    void parsesLines();
    void formatsOneLinePerWord();
    void formatsAPieceAtATime();
    void orders_data();
    void orders();
    void sortsStablyOnColumnZero();
    void sortOnColumnOneKeepsOrder();
    void sortAfterAppendMatchesFullSort();
    void fullSortMatchesStableSort();
    void editsLeaveEarlierSnapshotsAlone();
    void indexFollowsEditsWithoutABuild();
    void neighbourRowsHoldEveryFittingRow();
    void formatsCounts_data();
    void formatsCounts();
    void defaultSetIsTheBuiltInList();
};

void TestWordList::parsesLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Words>("words");

    QTest::newRow("LF") << QByteArray("cat\ndog\n") << Words {"cat", "dog"};
    QTest::newRow("CRLF") << QByteArray("cat\r\ndog\r\n") << Words {"cat", "dog"};
    QTest::newRow("CR") << QByteArray("cat\rdog\r") << Words {"cat", "dog"};
    QTest::newRow("no final line end") << QByteArray("cat\ndog") << Words {"cat", "dog"};
    // Kept as written: a literal ends where a hex escape must end, and the
    // formatter would put the next one on a line of its own.
    // clang-format off
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF" "cat\ndog\n") << Words {"cat", "dog"};
    QTest::newRow("BOM only at start") << QByteArray("cat\n\xEF\xBB\xBF" "dog\n")
                                       << Words {"cat", "\xEF\xBB\xBF" "dog"};
    // clang-format on
    QTest::newRow("empty line ends the list") << QByteArray("cat\n\ndog\n") << Words {"cat"};
    QTest::newRow("empty CRLF line ends the list") << QByteArray("cat\r\n\r\ndog") << Words {"cat"};
    QTest::newRow("empty first line") << QByteArray("\ncat\n") << Words {};
    QTest::newRow("empty text") << QByteArray() << Words {};
    QTest::newRow("kept as written") << QByteArray(" Zebra \nice cream\nca-t\ncat\ncat\n")
                                     << Words {" Zebra ", "ice cream", "ca-t", "cat", "cat"};
    QTest::newRow("invalid UTF-8 kept") << QByteArray("caf\xE9\n\xFF\xFE\n") << Words {"caf\xE9", "\xFF\xFE"};
    QTest::newRow("UTF-8 kept") << QByteArray("caf\xC3\xA9\n") << Words {"caf\xC3\xA9"};
}

void TestWordList::parsesLines()
{
    QFETCH(QByteArray, text);
    QFETCH(Words, words);
    QCOMPARE(WordText::parse(std::string_view(text.constData(), text.size()))->words(), words);
}

void TestWordList::formatsOneLinePerWord()
{
    QCOMPARE(linesOf({"cat", " a b ", "caf\xC3\xA9"}), std::string("cat\n a b \ncaf\xC3\xA9\n"));
    QCOMPARE(linesOf({}), std::string());
    const Words words {"Zebra", "zebra", "", "x"};
    // An empty word cannot survive a round trip: it ends the list.
    QCOMPARE(WordText::parse(linesOf(words))->words(), (Words {"Zebra", "zebra"}));
}

void TestWordList::formatsAPieceAtATime()
{
    // A file is written a piece at a time: each piece holds whole lines,
    // at least as many bytes as asked for unless the rows run out, and the
    // pieces together are the whole text.
    const Words words {"cat", "", "Zebra", "caf\xC3\xA9", "x", "a somewhat longer line"};
    const std::string whole = linesOf(words);
    const WordListPtr list = makeWordList(words);
    for (const std::size_t bytes : {std::size_t(1), std::size_t(5), std::size_t(12), whole.size()}) {
        std::string joined;
        for (std::size_t row = 0; row < list->size();) {
            std::string piece;
            const std::size_t next = WordText::appendLines(*list, row, bytes, piece);
            QVERIFY(next > row);
            QVERIFY(piece.ends_with('\n'));
            QCOMPARE(static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '\n')), next - row);
            QVERIFY(piece.size() >= bytes || next == list->size());
            joined += piece;
            row = next;
        }
        QCOMPARE(joined, whole);
    }
}

void TestWordList::orders_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");

    QTest::newRow("letters") << QByteArray("ant") << QByteArray("cat");
    QTest::newRow("prefix first") << QByteArray("cat") << QByteArray("catch");
    QTest::newRow("case ignored") << QByteArray("apple") << QByteArray("Zebra");
    QTest::newRow("case ignored 2") << QByteArray("Apple") << QByteArray("zebra");
    QTest::newRow("ties by bytes") << QByteArray("Zebra") << QByteArray("zebra");
    QTest::newRow("non-ASCII after ASCII") << QByteArray("cat") << QByteArray("\xC3\xA9t\xC3\xA9");
}

void TestWordList::orders()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QVERIFY(WordOrder::less(a.toStdString(), b.toStdString()));
    QVERIFY(!WordOrder::less(b.toStdString(), a.toStdString()));
}

void TestWordList::sortsStablyOnColumnZero()
{
    WordSetModel model(makeWordList({"dog", "Cat", "ant", "cat", "Ant", "dog"}));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.sort(0);
    QCOMPARE(model.words()->words(), (Words {"Ant", "ant", "Cat", "cat", "dog", "dog"}));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.data(model.index(2)).toString(), QStringLiteral("Cat"));
}

void TestWordList::sortOnColumnOneKeepsOrder()
{
    const Words unsorted {"dog", "cat", "ant"};
    WordSetModel model(makeWordList(unsorted));
    model.sort(1);
    QCOMPARE(model.words()->words(), unsorted);
}

void TestWordList::sortAfterAppendMatchesFullSort()
{
    // Adding one word to a sorted set takes a short path; it must give
    // exactly what a full stable sort gives, duplicates and capitals included.
    const Words base {"ant", "Bee", "bee", "cat", "cat", "dog", "Zebra"};
    for (const std::string extra : {"aardvark", "bee", "Bee", "BEE", "cat", "zzz", "Dog", "ant"}) {
        WordSetModel model(makeWordList(base));
        model.append(extra);
        model.sort(0);
        Words expected = base;
        expected.push_back(extra);
        std::stable_sort(expected.begin(), expected.end(), WordOrder::less);
        QCOMPARE(model.words()->words(), expected);
    }
}

void TestWordList::fullSortMatchesStableSort()
{
    // The full sort orders by a prefix key first: words that share long
    // prefixes, differ only in case, run short, or hold zero and high bytes
    // must still come out exactly as a stable sort by WordOrder puts them.
    QRandomGenerator random(7);
    const char alphabet[] = {'a', 'A', 'b', 'B', '\0', '\xE9', ' '};
    Words words;
    for (int i = 0; i < 3000; ++i) {
        std::string word(random.bounded(14), 'a');
        for (char &c : word)
            c = alphabet[random.bounded(int(sizeof alphabet))];
        words.push_back(word);
    }
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        WordSetModel model(makeWordList(words));
        model.sort(0, order);
        Words expected = words;
        std::stable_sort(expected.begin(), expected.end(), [order](const std::string &a, const std::string &b) {
            return order == Qt::AscendingOrder ? WordOrder::less(a, b) : WordOrder::less(b, a);
        });
        QCOMPARE(model.words()->words(), expected);
    }
}

void TestWordList::editsLeaveEarlierSnapshotsAlone()
{
    WordSetModel model(makeWordList({"cat", "ant"}));
    const WordListPtr before = model.words();
    model.append("dog");
    model.sort(0);
    model.removeWordAt(0);
    model.clear();
    QCOMPARE(before->words(), (Words {"cat", "ant"}));
    QCOMPARE((*before)[0].size(), std::size_t(3));
    QCOMPARE(model.count(), 0);
    QVERIFY(model.words());
}

void TestWordList::indexFollowsEditsWithoutABuild()
{
    // A build pauses after each of its steps; an index followed from the
    // one before an edit is made without a build, so without a pause.
    int pauses = 0;
    const auto pause = [&pauses] { ++pauses; };
    const auto made = [&](const WordListPtr &words) {
        pauses = 0;
        WordIndex::of(*words, pause);
        return pauses;
    };
    Words words;
    for (const char *word : {"bat", "boat", "cat", "catch", "dog", "zebra"})
        words.push_back(word);
    WordSetModel model(makeWordList(words));
    const WordListPtr first = model.words();
    QVERIFY(made(first) > 0);
    QCOMPARE(made(first), 0); // made once per snapshot

    model.append("ant");
    model.sort(0);
    QCOMPARE(made(model.words()), 0);
    model.removeWordAt(2);
    QCOMPARE(made(model.words()), 0);
    // Both snapshots answer for their own rows.
    QCOMPARE(WordIndex::of(*model.words(), {})->firstEqualIgnoringCase(*model.words(), "CAT"), std::size_t(2));
    QCOMPARE(WordIndex::of(*first, {})->firstEqualIgnoringCase(*first, "CAT"), std::size_t(2));
    QCOMPARE(WordIndex::of(*first, {})->firstEqualIgnoringCase(*first, "ant"), WordIndex::NoRow);

    // Edits with no question between them are followed all at once.
    for (int i = 0; i < 50; ++i) {
        model.append("word" + std::to_string(i));
        model.sort(0);
    }
    QCOMPARE(made(model.words()), 0);

    // A new set is built; so is one far from any index.
    model.setWords(makeWordList(words));
    QVERIFY(made(model.words()) > 0);
    for (int i = 0; i < 1100; ++i)
        model.append("more" + std::to_string(i));
    QVERIFY(made(model.words()) > 0);
}

void TestWordList::neighbourRowsHoldEveryFittingRow()
{
    // For every group of bytes next to a fragment, the index offers every
    // row whose first occurrence of the fragment has such a neighbour, in
    // order from the front and in reverse from the back: on the default set,
    // whose long lists are read by their skips, and on a set edited since
    // its index was made.
    WordSetModel model(defaultWordList());
    WordIndex::of(*model.words(), {});
    for (const char *word : {"zzating", "Ating", "ratings", "caf\xC3\xA9ing"}) {
        model.append(word);
        model.sort(0);
    }
    model.removeWordAt(5);
    for (const WordListPtr &words : {defaultWordList(), model.words()}) {
        const std::shared_ptr<const WordIndex> index = WordIndex::of(*words, {});
        for (const std::string_view fragment : {"at", "ing", "tion", "zz", "qu", "\xC3\xA9i"}) {
            for (const bool before : {true, false}) {
                for (int group = 0; group < WordIndex::ByteGroups; ++group) {
                    std::vector<std::size_t> forward;
                    WordIndex::Rows rows = index->rowsWithNeighbour(fragment, group, before);
                    for (std::size_t row = rows.next(); row != WordIndex::NoRow; row = rows.next())
                        forward.push_back(row);
                    std::vector<std::size_t> backward;
                    WordIndex::RowsBackward back = index->rowsWithNeighbourFromLast(fragment, group, before);
                    for (std::size_t row = back.next(); row != WordIndex::NoRow; row = back.next())
                        backward.push_back(row);
                    const QByteArray where = QByteArray(fragment.data(), fragment.size())
                        + (before ? " before" : " after") + ", group " + QByteArray::number(group);
                    QVERIFY2(std::adjacent_find(forward.begin(), forward.end(), std::greater_equal<>())
                                 == forward.end(),
                             where.constData());
                    std::reverse(backward.begin(), backward.end());
                    QVERIFY2(backward == forward, where.constData());
                    for (std::size_t row = 0; row < words->size(); ++row) {
                        const std::string_view word = (*words)[row];
                        const std::size_t at = word.find(fragment);
                        if (at == std::string_view::npos)
                            continue;
                        const std::size_t next = before ? at - 1 : at + fragment.size();
                        if ((before && at == 0) || next >= word.size() || WordIndex::byteGroup(word[next]) != group)
                            continue;
                        QVERIFY2(std::binary_search(forward.begin(), forward.end(), row),
                                 (where + ": " + QByteArray(word.data(), word.size())).constData());
                    }
                }
            }
        }
    }
}

void TestWordList::formatsCounts_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0");
    QTest::newRow("three digits") << qint64(999) << QStringLiteral("999");
    QTest::newRow("four digits") << qint64(1000) << QStringLiteral("1,000");
    QTest::newRow("default set") << qint64(81458) << QStringLiteral("81,458");
    QTest::newRow("millions") << qint64(1234567) << QStringLiteral("1,234,567");
    QTest::newRow("even groups") << qint64(100000000) << QStringLiteral("100,000,000");
}

void TestWordList::formatsCounts()
{
    QFETCH(qint64, count);
    QFETCH(QString, shown);
    QCOMPARE(formatWordCount(count), shown);
}

void TestWordList::defaultSetIsTheBuiltInList()
{
    const WordListPtr list = defaultWordList();
    QCOMPARE(list->size(), std::size_t(81458));
    QCOMPARE(std::string((*list)[0]), std::string("aardvark"));
    QCOMPARE(std::string((*list)[list->size() - 1]), std::string("zymurgy"));
    const Words words = list->words();
    QVERIFY(std::adjacent_find(words.begin(), words.end(), [](const auto &a, const auto &b) { return !(a < b); })
            == words.end());
    std::map<std::size_t, int> byLength;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string &word = words[i];
        QVERIFY(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
        // Each row read on its own is the word in its place.
        QCOMPARE(std::string((*list)[i]), word);
        ++byLength[word.size()];
    }
    QCOMPARE(byLength.begin()->first, std::size_t(3));
    QCOMPARE(byLength.rbegin()->first, std::size_t(24));
    QCOMPARE(byLength[3], 643);
    QCOMPARE(byLength[8], 12685);
    // One snapshot per process.
    QCOMPARE(defaultWordList().get(), list.get());
}

QTEST_GUILESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
