#pragma once

#include "wordset/WordList.h"

#include <string_view>

// Makes a new snapshot from an old one by inserting and removing rows. Each
// change copies the one block it touches, and the table of blocks; the new
// list shares every other block with the old one, and its index follows the
// old one's by the edits made.
class WordListEdit
{
public:
    explicit WordListEdit(const WordList &from);

    std::size_t size() const { return m_firstRows.back(); }
    // Rows as they stand after the changes so far.
    WordRow operator[](std::size_t row) const;

    // Inserts word before row (row == size() appends it).
    void insert(std::size_t row, std::string_view word);
    void remove(std::size_t row);

    // The new list. The edit is spent.
    WordListPtr finish();

private:
    std::size_t blockOf(std::size_t row) const;
    void shiftFirstRows(std::size_t afterBlock, std::ptrdiff_t by);

    const WordList &m_from;
    std::vector<WordBlockPtr> m_blocks;
    std::vector<std::size_t> m_firstRows;
    std::vector<WordEdit> m_edits;
};
