/*
 * Edits a snapshot's table of blocks copy-on-write: each insert or remove swaps in a new version
 * of one block. It keeps m_firstRows, the first row of each block followed by the row count, in
 * step with the blocks. Each edit is also recorded for the new list's index. The source list is
 * held by reference and must outlive the edit until finish.
 */
#include "wordset/WordListEdit.h"

#include <algorithm>

WordListEdit::WordListEdit(const WordList &from)
    : m_from(from)
    , m_blocks(from.blocks())
{
    // One entry per block plus the row count, with room for one more in case an insert splits a
    // block.
    m_firstRows.reserve(m_blocks.size() + 2);
    for (std::size_t block = 0; block <= m_blocks.size(); ++block)
        m_firstRows.push_back(from.firstRowOf(block));
}

WordRow WordListEdit::operator[](std::size_t row) const
{
    const std::size_t block = blockOf(row);
    return WordRow(m_blocks[block]->row(row - m_firstRows[block]));
}

void WordListEdit::insert(std::size_t row, std::string_view word)
{
    m_edits.push_back({WordEdit::Kind::Insert, static_cast<std::uint32_t>(row), {}});
    if (m_blocks.empty()) {
        m_blocks.push_back(std::make_shared<const WordBlock>(
            std::vector<char>(word.begin(), word.end()), std::vector<std::uint32_t> {0, std::uint32_t(word.size())}));
        // For an empty list, whose only first row was 0, the table becomes 0 then 1.
        m_firstRows.push_back(1);
        return;
    }
    // A row after the last goes into the last block.
    const std::size_t block = row == size() ? m_blocks.size() - 1 : blockOf(row);
    WordBlockPtr grown = m_blocks[block]->inserted(row - m_firstRows[block], word);
    // Later blocks and the row count move down by one. The split below takes its new entry from
    // this block's own first row, which does not move.
    shiftFirstRows(block, 1);
    if (grown->rows() <= 2 * WordBlock::Rows && grown->bytes() <= 2 * WordBlock::Bytes) {
        m_blocks[block] = std::move(grown);
        return;
    }
    // Grown to twice the size of a full block: two halves.
    const std::size_t half = grown->rows() / 2;
    m_blocks[block] = grown->slice(0, half);
    m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(block) + 1, grown->slice(half, grown->rows()));
    m_firstRows.insert(m_firstRows.begin() + static_cast<std::ptrdiff_t>(block) + 1, m_firstRows[block] + half);
}

void WordListEdit::remove(std::size_t row)
{
    const std::size_t block = blockOf(row);
    const std::size_t at = row - m_firstRows[block];
    // The removed word is copied out before its block is replaced.
    m_edits.push_back({WordEdit::Kind::Remove, static_cast<std::uint32_t>(row), std::string(m_blocks[block]->row(at))});
    shiftFirstRows(block, -1);
    if (m_blocks[block]->rows() > 1) {
        m_blocks[block] = m_blocks[block]->removed(at);
        return;
    }
    // The block's last row is gone, so the block and its first row are dropped, and the next
    // block, already shifted, starts where this one did. First rows 0, 1, 4 with row 0 alone in
    // block 0 become 0, 0, 3 and then 0, 3.
    m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(block));
    m_firstRows.erase(m_firstRows.begin() + static_cast<std::ptrdiff_t>(block));
}

WordListPtr WordListEdit::finish()
{
    return std::make_shared<const WordList>(std::move(m_blocks), m_from, std::move(m_edits));
}

std::size_t WordListEdit::blockOf(std::size_t row) const
{
    // Finds the last block whose first row is not past row; the closing row count is left out of
    // the search.
    const auto after = std::upper_bound(m_firstRows.begin(), m_firstRows.end() - 1, row);
    return static_cast<std::size_t>(after - m_firstRows.begin()) - 1;
}

void WordListEdit::shiftFirstRows(std::size_t afterBlock, std::ptrdiff_t by)
{
    // The loop runs through the closing row count too.
    for (std::size_t block = afterBlock + 1; block < m_firstRows.size(); ++block)
        m_firstRows[block] = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m_firstRows[block]) + by);
}
