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
    // more start marks the end of the last list. The last row of each list
    // lets a list be read from its end.
    std::vector<std::uint32_t> keys;
    std::vector<std::size_t> starts;
    std::vector<std::uint32_t> lasts;
    // Every SkipEvery-th entry of a list, and where the entry after it
    // begins, from the start of the list: a list is read from there to reach
    // a row far on, as when two lists are read side by side for the rows they
    // share. Where a list's skips begin, per key and one more for the end.
    static constexpr std::uint32_t SkipEvery = 64;
    struct Skip
    {
        std::uint32_t row = 0;
        std::uint32_t offset = 0;
    };
    std::unique_ptr<Skip[]> skips;
    std::size_t skipCount = 0;
    std::vector<std::uint32_t> skipStarts;
    std::unique_ptr<std::uint8_t[]> postings;
    std::size_t postingBytes = 0;
    // Open addressing, one slot per word folded to lower case.
    std::unique_ptr<std::uint64_t[]> hashSlots;
    std::size_t slotCount = 0;
    // Rows of fewer than two bytes, which no posting list holds.
    std::vector<std::uint32_t> shortRows;

    // The posting list of a key: its bytes, and its last row.
    struct List
    {
        const std::uint8_t *begin = nullptr;
        const std::uint8_t *end = nullptr;
        std::uint32_t last = 0;
        const Skip *skipsBegin = nullptr;
        const Skip *skipsEnd = nullptr;

        std::size_t bytes() const { return static_cast<std::size_t>(end - begin); }
    };

    // The posting list of key, empty when no row has it.
    List list(std::uint32_t key) const
    {
        const auto at = std::lower_bound(keys.begin(), keys.end(), key);
        if (at == keys.end() || *at != key)
            return {};
        const auto i = static_cast<std::size_t>(at - keys.begin());
        return {postings.get() + starts[i], postings.get() + starts[i + 1], lasts[i], skips.get() + skipStarts[i],
                skips.get() + skipStarts[i + 1]};
    }
};
