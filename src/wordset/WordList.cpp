/*
 * Builds the per-block table that a WordList reads its rows through. It also answers the questions
 * that need more than that table: finding a row's block when the quick guess in blockOf misses,
 * copying or comparing all the words, and totalling memory. makeWordList and emptyWordList make
 * whole lists through WordListBuilder.
 */
#include "wordset/WordList.h"

#include "wordset/WordIndex.h"
#include "wordset/WordListBuilder.h"

#include <algorithm>

std::vector<WordList::Place> WordList::placesOf(const std::vector<WordBlockPtr> &blocks)
{
    std::vector<Place> places;
    places.reserve(blocks.size() + 1);
    std::size_t row = 0;
    for (const WordBlockPtr &block : blocks) {
        places.push_back({row, block->data(), block->offsets()});
        row += block->rows();
    }
    // The closing place has no bytes; its firstRow is the row count that size() reads.
    places.push_back({row, nullptr, nullptr});
    return places;
}

WordList::WordList(std::vector<WordBlockPtr> blocks)
    : m_blocks(std::move(blocks))
    , m_places(placesOf(m_blocks))
    , m_indexSlot(WordIndex::newSlot())
{
}

WordList::WordList(std::vector<WordBlockPtr> blocks, const WordList &parent, std::vector<WordEdit> edits)
    : m_blocks(std::move(blocks))
    , m_places(placesOf(m_blocks))
    , m_indexSlot(WordIndex::newSlot(parent, std::move(edits)))
{
}

std::size_t WordList::blockBySearch(std::size_t row) const
{
    // Finds the first block that starts after row, among the real places, and steps back one: with
    // first rows 0, 3 and 7, row 5 lands in block 1.
    const auto after = std::upper_bound(m_places.begin(), m_places.end() - 1, row,
                                        [](std::size_t wanted, const Place &place) { return wanted < place.firstRow; });
    return static_cast<std::size_t>(after - m_places.begin()) - 1;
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
        // Rows are compared one by one rather than block by block, since equal lists can split
        // their words into blocks differently.
        if ((*this)[row] != other[row])
            return false;
    }
    return true;
}

std::size_t WordList::memoryBytes() const
{
    std::size_t bytes =
        sizeof(WordList) + m_blocks.capacity() * sizeof(WordBlockPtr) + m_places.capacity() * sizeof(Place);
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
    // The list is built on the first call, and every call shares it.
    static const WordListPtr empty = makeWordList({});
    return empty;
}
