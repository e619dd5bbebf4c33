/*
 * Collects appended words into a block buffer and seals it into a WordBlock when it fills. On
 * finish, the sealed blocks are wrapped in a WordList.
 */
#include "wordset/WordListBuilder.h"

void WordListBuilder::append(std::string_view word)
{
    // m_offsets always starts with 0, so the row count is its size less one.
    const std::size_t rows = m_offsets.size() - 1;
    // A block closes at the row limit or when the word would pass the byte limit, but never while
    // it is empty, so a word longer than a block's bytes gets a block to itself.
    if (rows == WordBlock::Rows || (rows > 0 && m_bytes.size() + word.size() > WordBlock::Bytes))
        closeBlock();
    m_bytes.insert(m_bytes.end(), word.begin(), word.end());
    m_offsets.push_back(static_cast<std::uint32_t>(m_bytes.size()));
}

WordListPtr WordListBuilder::finish()
{
    closeBlock();
    auto list = std::make_shared<const WordList>(std::move(m_blocks));
    // Leaves the moved-from vector empty, so the builder can start again.
    m_blocks.clear();
    return list;
}

void WordListBuilder::closeBlock()
{
    if (m_offsets.size() == 1)
        return;
    // Copies of their exact size: the buffers grew by doubling.
    m_blocks.push_back(
        std::make_shared<const WordBlock>(std::vector<char>(m_bytes.begin(), m_bytes.end()),
                                          std::vector<std::uint32_t>(m_offsets.begin(), m_offsets.end())));
    m_bytes.clear();
    // Keeps the leading 0 offset for the next block.
    m_offsets.resize(1);
}
