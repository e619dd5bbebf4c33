#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The index of one list's rows as they were when it was built.
struct WordIndexBase
{
    std::size_t rows = 0;
    // Keys that have rows, ascending, and where their lists begin; one
    // more start marks the end of the last list.
    std::vector<std::uint32_t> keys;
    std::vector<std::size_t> starts;
    std::unique_ptr<std::uint8_t[]> postings;
    std::size_t postingBytes = 0;
    // Open addressing, one slot per word folded to lower case.
    std::unique_ptr<std::uint64_t[]> slots;
    std::size_t slotMask = 0;
    // Rows of fewer than two bytes, which no posting list holds.
    std::vector<std::uint32_t> shortRows;

    // The bytes of the posting list of key, empty when no row has it.
    std::pair<const std::uint8_t *, const std::uint8_t *> list(std::uint32_t key) const
    {
        const auto at = std::lower_bound(keys.begin(), keys.end(), key);
        if (at == keys.end() || *at != key)
            return {nullptr, nullptr};
        const auto i = static_cast<std::size_t>(at - keys.begin());
        return {postings.get() + starts[i], postings.get() + starts[i + 1]};
    }
};
