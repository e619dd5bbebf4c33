#include "wordset/WordSetModel.h"

#include "wordset/WordListBuilder.h"
#include "wordset/WordListEdit.h"
#include "wordset/WordListReader.h"
#include "wordset/WordOrder.h"

#include <algorithm>
#include <cstdint>

namespace {

bool inOrder(std::string_view a, std::string_view b, Qt::SortOrder order)
{
    return order == Qt::AscendingOrder ? WordOrder::less(a, b) : WordOrder::less(b, a);
}

// A stable sort that compares integer keys first: two million words sort in
// a fraction of the time that comparing strings alone takes. The keys hold
// the first twelve bytes; only words that share them are compared as strings.
WordListPtr stableSorted(const WordList &words, Qt::SortOrder order)
{
    struct Entry
    {
        std::uint64_t key = 0;
        std::uint32_t nextKey = 0;
        std::uint32_t row = 0;
    };
    std::vector<Entry> entries;
    entries.reserve(words.size());
    for (const WordBlockPtr &block : words.blocks()) {
        for (std::size_t i = 0; i < block->rows(); ++i) {
            const std::string_view word = block->row(i);
            const std::uint64_t nextKey = word.size() > 8 ? WordOrder::prefixKey(word.substr(8)) : 0;
            entries.push_back({WordOrder::prefixKey(word), static_cast<std::uint32_t>(nextKey >> 32),
                               static_cast<std::uint32_t>(entries.size())});
        }
    }

    const bool ascending = order == Qt::AscendingOrder;
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        if (a.key != b.key)
            return ascending == (a.key < b.key);
        if (a.nextKey != b.nextKey)
            return ascending == (a.nextKey < b.nextKey);
        const std::string_view x = words[a.row];
        const std::string_view y = words[b.row];
        if (inOrder(x, y, order))
            return true;
        if (inOrder(y, x, order))
            return false;
        return a.row < b.row; // equal words keep their order
    });

    // The rows are read out of order: where each lies is asked for ahead,
    // then its bytes, so that they are in the cache when it is copied.
    constexpr std::size_t Ahead = 16;
    WordListBuilder sorted;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + 2 * Ahead < entries.size())
            words.prefetch(entries[i + 2 * Ahead].row);
        if (i + Ahead < entries.size())
            __builtin_prefetch(words[entries[i + Ahead].row].data());
        sorted.append(words[entries[i].row]);
    }
    return sorted.finish();
}

// A stable sort of few words appended to many in order costs less as a
// bisection for each of them than as a sort of the whole set.
std::size_t mostPlaced(std::size_t rows)
{
    return std::max<std::size_t>(16, rows / 256);
}

}

WordSetModel::WordSetModel(QObject *parent)
    : WordSetModel(emptyWordList(), parent)
{
}

WordSetModel::WordSetModel(WordListPtr words, QObject *parent)
    : QAbstractListModel(parent)
    , m_words(words ? std::move(words) : emptyWordList())
{
}

int WordSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant WordSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)
        return {};
    // Bytes that are not valid UTF-8 show as replacement marks; the stored
    // word keeps them.
    const WordRow word = (*m_words)[static_cast<std::size_t>(index.row())];
    return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

void WordSetModel::setWords(WordListPtr words)
{
    beginResetModel();
    m_words = words ? std::move(words) : emptyWordList();
    m_sortedRows = 0;
    m_sortedOrder = Qt::AscendingOrder;
    endResetModel();
}

void WordSetModel::clear()
{
    setWords(emptyWordList());
}

void WordSetModel::append(std::string_view word)
{
    const int row = count();
    WordListEdit edit(*m_words);
    edit.insert(static_cast<std::size_t>(row), word);
    beginInsertRows({}, row, row);
    m_words = edit.finish();
    endInsertRows();
}

void WordSetModel::removeWordAt(int row)
{
    if (row < 0 || row >= count())
        return;
    WordListEdit edit(*m_words);
    edit.remove(static_cast<std::size_t>(row));
    beginRemoveRows({}, row, row);
    m_words = edit.finish();
    if (static_cast<std::size_t>(row) < m_sortedRows)
        --m_sortedRows;
    endRemoveRows();
}

std::size_t WordSetModel::sortedRowsFromTop(Qt::SortOrder order) const
{
    const WordList &words = *m_words;
    std::size_t rows = std::max<std::size_t>(m_sortedRows, 1);
    if (rows >= words.size())
        return words.size();
    // Keys first, and strings only where keys are equal: the first Add Word
    // on a set of millions read from a file checks it within a frame.
    WordListReader read;
    WordRow previous = read(words, rows - 1);
    std::uint64_t previousKey = WordOrder::prefixKey(previous);
    for (; rows < words.size(); ++rows) {
        const WordRow word = read(words, rows);
        const std::uint64_t key = WordOrder::prefixKey(word);
        const bool before =
            key != previousKey ? (order == Qt::AscendingOrder) == (key < previousKey) : inOrder(word, previous, order);
        if (before)
            break;
        previous = word;
        previousKey = key;
    }
    return rows;
}

void WordSetModel::sort(int column, Qt::SortOrder order)
{
    if (column != 0)
        return; // no row has text in another column: a stable sort keeps the order

    if (order != m_sortedOrder) {
        m_sortedOrder = order;
        m_sortedRows = 0;
    }
    m_sortedRows = sortedRowsFromTop(order);
    const std::size_t size = m_words->size();
    if (m_sortedRows == size)
        return;

    WordListPtr sorted;
    const std::size_t appended = size - m_sortedRows;
    if (appended <= mostPlaced(size)) {
        // Each word goes after the words that sort equal to it, as in a
        // stable sort, and the rows that moved are the index's edits.
        WordListEdit edit(*m_words);
        std::vector<std::string> words;
        for (std::size_t row = m_sortedRows; row < size; ++row)
            words.emplace_back((*m_words)[row]);
        for (std::size_t row = size; row-- > m_sortedRows;)
            edit.remove(row);
        for (const std::string &word : words)
            edit.insert(WordOrder::rowAfterEqual(edit, edit.size(), word, order == Qt::AscendingOrder), word);
        sorted = edit.finish();
    } else {
        sorted = stableSorted(*m_words, order);
    }
    beginResetModel();
    m_words = std::move(sorted);
    m_sortedRows = size;
    endResetModel();
}
