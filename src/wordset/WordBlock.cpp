/*
 * Makes edited copies of an immutable block: inserted, removed and slice each copy the bytes they
 * keep into a new block and shift the row offsets by the bytes gained or lost, leaving this block
 * unchanged for every holder that shares it. memoryBytes reports what the block holds, counting
 * its buffers' capacity.
 */
#include "wordset/WordBlock.h"

#include <algorithm>

WordBlock::WordBlock(std::vector<char> bytes, std::vector<std::uint32_t> offsets)
    : m_bytes(std::move(bytes))
    , m_offsets(std::move(offsets))
{
}

std::shared_ptr<const WordBlock> WordBlock::inserted(std::size_t i, std::string_view word) const
{
    // i may equal rows(), in which case at is the end of the bytes and the word is appended. With
    // offsets {0, 3, 5}, inserting a one-byte word at row 1 gives {0, 3, 4, 6}.
    const auto at = m_offsets[i];
    std::vector<char> bytes;
    bytes.reserve(m_bytes.size() + word.size());
    bytes.insert(bytes.end(), m_bytes.begin(), m_bytes.begin() + at);
    bytes.insert(bytes.end(), word.begin(), word.end());
    bytes.insert(bytes.end(), m_bytes.begin() + at, m_bytes.end());

    const auto length = static_cast<std::uint32_t>(word.size());
    std::vector<std::uint32_t> offsets;
    offsets.reserve(m_offsets.size() + 1);
    offsets.insert(offsets.end(), m_offsets.begin(), m_offsets.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    for (std::size_t j = i; j < m_offsets.size(); ++j)
        offsets.push_back(m_offsets[j] + length);
    return std::make_shared<const WordBlock>(std::move(bytes), std::move(offsets));
}

std::shared_ptr<const WordBlock> WordBlock::removed(std::size_t i) const
{
    // With offsets {0, 3, 5}, removing row 0 drops bytes 0 to 3 and leaves offsets {0, 2}.
    const auto from = m_offsets[i];
    const auto to = m_offsets[i + 1];
    std::vector<char> bytes;
    bytes.reserve(m_bytes.size() - (to - from));
    bytes.insert(bytes.end(), m_bytes.begin(), m_bytes.begin() + from);
    bytes.insert(bytes.end(), m_bytes.begin() + to, m_bytes.end());

    std::vector<std::uint32_t> offsets;
    offsets.reserve(m_offsets.size() - 1);
    offsets.insert(offsets.end(), m_offsets.begin(), m_offsets.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    for (std::size_t j = i + 2; j < m_offsets.size(); ++j)
        offsets.push_back(m_offsets[j] - (to - from));
    return std::make_shared<const WordBlock>(std::move(bytes), std::move(offsets));
}

std::shared_ptr<const WordBlock> WordBlock::slice(std::size_t first, std::size_t last) const
{
    const auto from = m_offsets[first];
    // The slice is rebased to start at 0: offsets {0, 3, 5, 9} sliced from 1 to 3 give {0, 2, 6}.
    std::vector<char> bytes(m_bytes.begin() + from, m_bytes.begin() + m_offsets[last]);
    std::vector<std::uint32_t> offsets;
    offsets.reserve(last - first + 1);
    for (std::size_t j = first; j <= last; ++j)
        offsets.push_back(m_offsets[j] - from);
    return std::make_shared<const WordBlock>(std::move(bytes), std::move(offsets));
}

std::size_t WordBlock::memoryBytes() const
{
    // The block shares its allocation with the count of its owners.
    constexpr std::size_t Owners = 2 * sizeof(long);
    // Capacity rather than size, since reserved but unused room is memory held too.
    return sizeof(WordBlock) + Owners + m_bytes.capacity() + m_offsets.capacity() * sizeof(std::uint32_t);
}
