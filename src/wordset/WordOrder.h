#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace WordOrder {

// The order of a sorted word set: alphabetical ignoring the case of ASCII
// letters, ties broken by byte order (so "Zebra" sorts among the z words and
// always beside "zebra" in the same place).
bool less(std::string_view a, std::string_view b);

// The first eight bytes of a word, ASCII letters folded to lowercase, as one
// big-endian integer (a shorter word is padded with zero bytes). Two words
// whose keys differ are ordered by their keys exactly as less orders them;
// equal keys leave the decision to less. Comparing keys first makes sorting
// and order checks several times faster than comparing strings.
std::uint64_t prefixKey(std::string_view word);

// Text equality of the game: equal bytes, ignoring the case of ASCII letters.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// Where a stable sort puts word among the first `count` rows of a list in
// order (ascending, or descending when not): after every row that sorts
// before it or equal to it. Rows are read as rows[i].
template <typename Rows>
std::size_t rowAfterEqual(const Rows &rows, std::size_t count, std::string_view word, bool ascending)
{
    std::size_t low = 0;
    std::size_t high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::string_view row = rows[middle];
        if (ascending ? less(word, row) : less(row, word))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

}
