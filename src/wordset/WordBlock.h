#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Consecutive rows of a word list: their bytes back to back, and where each
// row begins. A block never changes once made: an edit makes a new one, and
// every snapshot that did not change it shares it.
class WordBlock
{
public:
    // How full a list as made fills its blocks. An edit copies a block, so
    // blocks stay small; and with this many rows in every block, the block
    // of a row is found by a division.
    static constexpr std::size_t Rows = 1024;
    static constexpr std::size_t Bytes = 64 * 1024;

    // The rows whose bytes lie back to back in bytes, row i from offsets[i]
    // to offsets[i + 1]; offsets begins with 0. (A row of 4 GiB or more does
    // not fit a block.)
    WordBlock(std::vector<char> bytes, std::vector<std::uint32_t> offsets);

    std::size_t rows() const { return m_offsets.size() - 1; }
    std::size_t bytes() const { return m_bytes.size(); }
    // The bytes of rows i to the last.
    std::size_t bytesFrom(std::size_t i) const { return m_bytes.size() - m_offsets[i]; }
    std::string_view row(std::size_t i) const
    {
        return {m_bytes.data() + m_offsets[i], m_offsets[i + 1] - m_offsets[i]};
    }
    // Where the bytes lie, and where each row begins in them.
    const char *data() const { return m_bytes.data(); }
    const std::uint32_t *offsets() const { return m_offsets.data(); }

    // New blocks: this one with word inserted before row i, or without row
    // i, or rows [first, last) alone.
    std::shared_ptr<const WordBlock> inserted(std::size_t i, std::string_view word) const;
    std::shared_ptr<const WordBlock> removed(std::size_t i) const;
    std::shared_ptr<const WordBlock> slice(std::size_t first, std::size_t last) const;

    // Bytes held, the block's own and its allocations'.
    std::size_t memoryBytes() const;

private:
    std::vector<char> m_bytes;
    std::vector<std::uint32_t> m_offsets;
};

using WordBlockPtr = std::shared_ptr<const WordBlock>;
