#pragma once

#include "wordset/WordList.h"

#include <string_view>

// Makes a word list from its words, one after the other, filling each block
// before it begins the next.
class WordListBuilder
{
public:
    void append(std::string_view word);
    // The list of the words appended; the builder is empty again.
    WordListPtr finish();

private:
    void closeBlock();

    std::vector<WordBlockPtr> m_blocks;
    // The block being filled.
    std::vector<char> m_bytes;
    std::vector<std::uint32_t> m_offsets {0};
};
