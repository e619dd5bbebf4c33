#pragma once

#include "wordset/WordList.h"

// Reads rows of one list for a pass over it, more cheaply than the list's
// own operator[]: it keeps the block of the last row it read, and finds
// another only when a row lies outside it.
class WordListReader
{
public:
    WordRow operator()(const WordList &words, std::size_t row)
    {
        // Unsigned: a row before the block wraps round to a large number.
        if (row - m_firstRow >= m_rows)
            enter(words, row);
        const std::uint32_t *offsets = m_offsets + (row - m_firstRow);
        return WordRow(std::string_view(m_bytes + offsets[0], offsets[1] - offsets[0]));
    }

private:
    void enter(const WordList &words, std::size_t row)
    {
        const std::size_t block = words.blockOf(row);
        const WordBlock &found = *words.blocks()[block];
        m_firstRow = words.firstRowOf(block);
        m_rows = found.rows();
        m_bytes = found.data();
        m_offsets = found.offsets();
    }

    std::size_t m_firstRow = 0;
    std::size_t m_rows = 0;
    const char *m_bytes = nullptr;
    const std::uint32_t *m_offsets = nullptr;
};
