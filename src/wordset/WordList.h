#pragma once

#include "wordset/WordBlock.h"
#include "wordset/WordRow.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WordIndexSlot;

// One edit that made a word list from the list before it: a row inserted or
// removed, numbered as the list stood when the edit was made.
struct WordEdit
{
    enum class Kind { Insert, Remove };

    Kind kind = Kind::Insert;
    std::uint32_t row = 0;
    // The word a removal took away.
    std::string removed;
};

// One immutable snapshot of a word list, words as UTF-8 bytes in row order.
// An edit builds a new snapshot (WordListEdit), so a scan that holds one is
// never disturbed by an edit, a clear or a closed window while it yields.
//
// The words lie in blocks (WordBlock) that snapshots share: an edit copies
// the block it changes and this list's small table of blocks, never the
// words of the others. Made whole, a list comes from a WordListBuilder.
class WordList
{
public:
    // A list of its own.
    explicit WordList(std::vector<WordBlockPtr> blocks);
    // The list that `parent` became by `edits`, applied in order: the
    // computer player's index of it then follows from the parent's instead
    // of being built again.
    WordList(std::vector<WordBlockPtr> blocks, const WordList &parent, std::vector<WordEdit> edits);

    std::size_t size() const { return m_places.back().firstRow; }
    bool empty() const { return size() == 0; }
    WordRow operator[](std::size_t row) const
    {
        const Place &place = m_places[blockOf(row)];
        const std::uint32_t *offsets = place.offsets + (row - place.firstRow);
        return WordRow(std::string_view(place.bytes + offsets[0], offsets[1] - offsets[0]));
    }

    // Starts bringing where row lies into the cache: a pass that reads rows
    // out of order calls it some rows ahead, then asks for their bytes (the
    // data() of the row) some rows ahead, and finds both there when it reads.
    void prefetch(std::size_t row) const
    {
        const Place &place = m_places[blockOf(row)];
        __builtin_prefetch(place.offsets + (row - place.firstRow));
    }

    // A copy of every word, for comparisons in tests and for small lists.
    std::vector<std::string> words() const;
    // Whether the two lists hold the same words in the same order.
    bool sameWords(const WordList &other) const;

    const std::vector<WordBlockPtr> &blocks() const { return m_blocks; }
    // The block that holds row, and the first row of each block.
    std::size_t blockOf(std::size_t row) const
    {
        // Exact for a list as made, whose blocks are full; an edit moves the
        // boundaries of the blocks after it, and a bisection then finds the
        // block.
        const std::size_t guess = std::min(row / WordBlock::Rows, m_blocks.size() - 1);
        if (m_places[guess].firstRow <= row && row < m_places[guess + 1].firstRow)
            return guess;
        return blockBySearch(row);
    }
    std::size_t firstRowOf(std::size_t block) const { return m_places[block].firstRow; }

    // Bytes held by the list, including the blocks it shares with others.
    std::size_t memoryBytes() const;

    // Where WordIndex keeps this snapshot's index, and how the list came to be.
    const std::shared_ptr<WordIndexSlot> &indexSlot() const { return m_indexSlot; }

private:
    // Where each block's rows lie, read without going through the block:
    // reading a row is one step shorter so. One more place holds the row
    // count.
    struct Place
    {
        std::size_t firstRow = 0;
        const char *bytes = nullptr;
        const std::uint32_t *offsets = nullptr;
    };

    static std::vector<Place> placesOf(const std::vector<WordBlockPtr> &blocks);
    std::size_t blockBySearch(std::size_t row) const;

    std::vector<WordBlockPtr> m_blocks;
    std::vector<Place> m_places;
    std::shared_ptr<WordIndexSlot> m_indexSlot;
};

using WordListPtr = std::shared_ptr<const WordList>;

// A list of these words, in this order.
WordListPtr makeWordList(const std::vector<std::string> &words);

// The shared empty list, so that a model never holds a null snapshot.
WordListPtr emptyWordList();
