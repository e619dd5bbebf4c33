// The word list's storage (words in blocks that snapshots share) against a
// plain vector of words: random sequences of edits, sorts, clears and loads
// must leave both with the same words, and every snapshot taken on the way
// must keep the words it had.

#include "TestSupport.h"

#include "wordset/WordBlock.h"
#include "wordset/WordListEdit.h"
#include "wordset/WordListReader.h"
#include "wordset/WordOrder.h"
#include "wordset/WordSetModel.h"
#include "wordset/WordText.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <deque>

using Words = std::vector<std::string>;

namespace {

// Words of every kind a block must hold: empty ones, long ones that fill a
// block alone, capitals and bytes beyond ASCII, and many alike so that sorts
// meet equal keys.
class WordMaker
{
public:
    explicit WordMaker(quint32 seed)
        : m_random(seed)
    {
    }

    std::string next()
    {
        const int kind = m_random.bounded(1000);
        if (kind < 5)
            return {};
        if (kind == 5)
            return std::string(WordBlock::Bytes / 2 + m_random.bounded(int(WordBlock::Bytes)), 'x');
        static const char letters[] = {'a', 'b', 'B', 'c', '\xC3', '\xA9', '-'};
        // Long shared beginnings, as in a sorted dictionary.
        std::string word = kind < 400 ? "abbreviat" : "";
        const int length = 1 + m_random.bounded(12);
        for (int i = 0; i < length; ++i)
            word += letters[m_random.bounded(int(sizeof letters))];
        return word;
    }

    int bounded(int limit) { return limit <= 0 ? 0 : m_random.bounded(limit); }

private:
    QRandomGenerator m_random;
};

void stableSort(Words &words, Qt::SortOrder order)
{
    std::stable_sort(words.begin(), words.end(), [order](const std::string &a, const std::string &b) {
        return order == Qt::AscendingOrder ? WordOrder::less(a, b) : WordOrder::less(b, a);
    });
}

// Empty when the list holds exactly the words, row by row and as a whole,
// read at random and in a pass; else what differs.
QString differences(const WordList &list, const Words &words)
{
    if (list.size() != words.size())
        return QStringLiteral("%1 rows instead of %2").arg(list.size()).arg(words.size());
    if (list.words() != words)
        return QStringLiteral("the words differ");
    WordListReader read;
    for (std::size_t row = 0; row < words.size(); ++row) {
        if (list[row] != words[row] || read(list, row) != words[row])
            return QStringLiteral("row %1 differs").arg(row);
    }
    std::string text;
    WordText::appendLines(list, 0, std::string::npos, text);
    if (text != wordFileBytes(words).toStdString())
        return QStringLiteral("the text differs");
    return {};
}

}

class TestWordStorage : public QObject
{
    Q_OBJECT

private slots:
    void followsAPlainList_data();
    void followsAPlainList();
};

void TestWordStorage::followsAPlainList_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 2u, 3u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestWordStorage::followsAPlainList()
{
    QFETCH(quint32, seed);
    WordMaker make(seed);
    WordSetModel model;
    Words expected;
    // Snapshots held while the edits go on, with the words each had.
    std::deque<std::pair<WordListPtr, Words>> held;

    for (int step = 0; step < 300; ++step) {
        const int operation = make.bounded(100);
        const auto size = static_cast<int>(expected.size());
        QString what;
        if (operation < 20) {
            what = QStringLiteral("inserting");
            WordListEdit edit(*model.words());
            for (int i = 1 + make.bounded(3); i > 0; --i) {
                const int row = make.bounded(static_cast<int>(expected.size()) + 1);
                const std::string word = make.next();
                edit.insert(static_cast<std::size_t>(row), word);
                expected.insert(expected.begin() + row, word);
            }
            model.setWords(edit.finish());
        } else if (operation < 35 && size > 0) {
            what = QStringLiteral("removing");
            for (int i = 1 + make.bounded(3); i > 0 && !expected.empty(); --i) {
                const int row = make.bounded(static_cast<int>(expected.size()));
                model.removeWordAt(row);
                expected.erase(expected.begin() + row);
            }
        } else if (operation < 55) {
            what = QStringLiteral("adding words and sorting");
            const Qt::SortOrder order = make.bounded(4) == 0 ? Qt::DescendingOrder : Qt::AscendingOrder;
            for (int i = 1 + make.bounded(3); i > 0; --i) {
                const std::string word = make.next();
                model.append(word);
                expected.push_back(word);
            }
            model.sort(0, order);
            stableSort(expected, order);
        } else if (operation < 63) {
            what = QStringLiteral("sorting");
            const Qt::SortOrder order = make.bounded(2) ? Qt::DescendingOrder : Qt::AscendingOrder;
            const int column = make.bounded(4) == 0 ? 1 : 0;
            model.sort(column, order);
            if (column == 0)
                stableSort(expected, order); // column 1 holds no text: the order stays
        } else if (operation < 72) {
            what = QStringLiteral("inserting many in one place");
            WordListEdit edit(*model.words());
            const int row = make.bounded(size + 1);
            for (int i = 0; i < 1500; ++i) {
                const std::string word = make.next();
                edit.insert(static_cast<std::size_t>(row + i / 2), word);
                expected.insert(expected.begin() + row + i / 2, word);
            }
            model.setWords(edit.finish());
        } else if (operation < 80 && size > 0) {
            what = QStringLiteral("removing many in a row");
            WordListEdit edit(*model.words());
            const int row = make.bounded(size);
            const int count = std::min(size - row, 1 + make.bounded(2500));
            for (int i = 0; i < count; ++i)
                edit.remove(static_cast<std::size_t>(row));
            expected.erase(expected.begin() + row, expected.begin() + row + count);
            model.setWords(edit.finish());
        } else if (operation < 85) {
            what = QStringLiteral("clearing");
            model.clear();
            expected.clear();
        } else {
            what = QStringLiteral("loading");
            Words words;
            for (int i = make.bounded(3000); i > 0; --i) {
                std::string word = make.next();
                if (!word.empty()) // an empty line ends a file
                    words.push_back(word);
            }
            model.setWords(WordText::parse(wordFileBytes(words).toStdString()));
            expected = words;
        }

        const QString found = differences(*model.words(), expected);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("step %1, %2: %3").arg(step).arg(what, found)));
        if (make.bounded(4) == 0) {
            held.emplace_back(model.words(), expected);
            if (held.size() > 8)
                held.pop_front();
        }
        if (step % 8 != 7)
            continue; // the snapshots are read every few steps: each read is a pass over them
        for (const auto &[snapshot, words] : held) {
            const QString changed = differences(*snapshot, words);
            QVERIFY2(changed.isEmpty(),
                     qPrintable(QStringLiteral("a snapshot held, step %1, %2: %3").arg(step).arg(what, changed)));
        }
    }
}

QTEST_GUILESS_MAIN(TestWordStorage)
#include "tst_wordstorage.moc"
