#include "wordset/WordList.h"

#include "wordset/WordIndex.h"
#include "wordset/WordListBuilder.h"

#include <algorithm>

namespace {

std::vector<std::size_t> firstRowsOf(const std::vector<WordBlockPtr> &blocks)
{
    std::vector<std::size_t> firstRows;
    firstRows.reserve(blocks.size() + 1);
    std::size_t row = 0;
    for (const WordBlockPtr &block : blocks) {
        firstRows.push_back(row);
        row += block->rows();
    }
    firstRows.push_back(row);
    return firstRows;
}

}

WordList::WordList(std::vector<WordBlockPtr> blocks, bool knownAscending)
    : m_blocks(std::move(blocks))
    , m_firstRows(firstRowsOf(m_blocks))
    , m_knownAscending(knownAscending)
    , m_indexSlot(WordIndex::newSlot())
{
}

WordList::WordList(std::vector<WordBlockPtr> blocks, const WordList &parent, std::vector<WordEdit> edits)
    : m_blocks(std::move(blocks))
    , m_firstRows(firstRowsOf(m_blocks))
    , m_indexSlot(WordIndex::newSlot(parent, std::move(edits)))
{
}

std::size_t WordList::blockBySearch(std::size_t row) const
{
    const auto after = std::upper_bound(m_firstRows.begin(), m_firstRows.end() - 1, row);
    return static_cast<std::size_t>(after - m_firstRows.begin()) - 1;
}

std::vector<std::string> WordList::words() const
{
    std::vector<std::string> words;
    words.reserve(size());
    for (const WordBlockPtr &block : m_blocks) {
        for (std::size_t i = 0; i < block->rows(); ++i)
            words.emplace_back(block->row(i));
    }
    return words;
}

bool WordList::sameWords(const WordList &other) const
{
    if (size() != other.size())
        return false;
    for (std::size_t row = 0; row < size(); ++row) {
        if ((*this)[row] != other[row])
            return false;
    }
    return true;
}

std::size_t WordList::memoryBytes() const
{
    std::size_t bytes = sizeof(WordList) + m_blocks.capacity() * sizeof(WordBlockPtr)
        + m_firstRows.capacity() * sizeof(std::size_t);
    for (const WordBlockPtr &block : m_blocks)
        bytes += block->memoryBytes();
    return bytes;
}

WordListPtr makeWordList(const std::vector<std::string> &words)
{
    WordListBuilder builder;
    for (const std::string &word : words)
        builder.append(word);
    return builder.finish();
}

WordListPtr emptyWordList()
{
    static const WordListPtr empty = makeWordList({});
    return empty;
}
