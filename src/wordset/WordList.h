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
    // A list of its own; knownAscending when its rows were seen to be in
    // ascending WordOrder as it was made.
    WordList(std::vector<WordBlockPtr> blocks, bool knownAscending);
    // The list that `parent` became by `edits`, applied in order: the
    // computer player's index of it then follows from the parent's instead
    // of being built again.
    WordList(std::vector<WordBlockPtr> blocks, const WordList &parent, std::vector<WordEdit> edits);

    std::size_t size() const { return m_firstRows.back(); }
    bool empty() const { return size() == 0; }
    WordRow operator[](std::size_t row) const
    {
        const std::size_t block = blockOf(row);
        return WordRow(m_blocks[block]->row(row - m_firstRows[block]));
    }

    // A copy of every word, for comparisons in tests and for small lists.
    std::vector<std::string> words() const;
    // Whether the two lists hold the same words in the same order.
    bool sameWords(const WordList &other) const;

    // Whether the rows were in ascending WordOrder when the list was made;
    // false when that is not known.
    bool knownAscending() const { return m_knownAscending; }

    const std::vector<WordBlockPtr> &blocks() const { return m_blocks; }
    // The block that holds row, and the first row of each block.
    std::size_t blockOf(std::size_t row) const
    {
        // Exact for a list as made, whose blocks are full; an edit moves the
        // boundaries of the blocks after it, and a bisection then finds the
        // block.
        const std::size_t guess = std::min(row / WordBlock::Rows, m_blocks.size() - 1);
        if (m_firstRows[guess] <= row && row < m_firstRows[guess + 1])
            return guess;
        return blockBySearch(row);
    }
    std::size_t firstRowOf(std::size_t block) const { return m_firstRows[block]; }

    // Bytes held by the list, including the blocks it shares with others.
    std::size_t memoryBytes() const;

    // Where WordIndex keeps this snapshot's index, and how the list came to be.
    const std::shared_ptr<WordIndexSlot> &indexSlot() const { return m_indexSlot; }

private:
    std::size_t blockBySearch(std::size_t row) const;

    std::vector<WordBlockPtr> m_blocks;
    // The first row of every block, and the row count after the last.
    std::vector<std::size_t> m_firstRows;
    bool m_knownAscending = false;
    std::shared_ptr<WordIndexSlot> m_indexSlot;
};

using WordListPtr = std::shared_ptr<const WordList>;

// A list of these words, in this order.
WordListPtr makeWordList(const std::vector<std::string> &words);

// The shared empty list, so that a model never holds a null snapshot.
WordListPtr emptyWordList();
