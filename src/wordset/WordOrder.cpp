#include "wordset/WordOrder.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The bytes at data as a big-endian number: the first byte is the highest.
template <typename Number>
Number bigEndian(const char *data)
{
    Number value;
    std::memcpy(&value, data, sizeof value);
    if constexpr (std::endian::native == std::endian::little) {
        if constexpr (sizeof value == 8)
            value = __builtin_bswap64(value);
        else
            value = __builtin_bswap32(value);
    }
    return value;
}

unsigned char fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

}

bool WordOrder::less(std::string_view a, std::string_view b)
{
    // Eight folded bytes at a time. Where the shorter word has ended, its
    // key holds zero bytes, which sort before any byte of the longer one
    // but a zero: the sizes then decide, as they do for a word that the
    // other begins with.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t at = 0; at < common; at += 8) {
        const std::uint64_t x = prefixKey(a.substr(at));
        const std::uint64_t y = prefixKey(b.substr(at));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    // Same letters apart from case: byte order decides, capitals first.
    return a < b;
}

std::uint64_t WordOrder::prefixKey(std::string_view word)
{
    // Sorts and order checks call this for every word, so it works on all
    // eight bytes at once.
    const std::size_t n = word.size();
    std::uint64_t key = 0;
    if (n >= 8) {
        key = bigEndian<std::uint64_t>(word.data());
    } else if (n >= 4) {
        // Two loads of four bytes that overlap in the middle.
        key = std::uint64_t(bigEndian<std::uint32_t>(word.data())) << 32
            | std::uint64_t(bigEndian<std::uint32_t>(word.data() + n - 4)) << (8 * (8 - n));
    } else {
        for (std::size_t i = 0; i < n; ++i)
            key |= std::uint64_t(static_cast<unsigned char>(word[i])) << (56 - 8 * i);
    }
    // A byte is a capital when its low seven bits lie from 'A' to 'Z' and
    // its high bit is clear; setting the high bit first keeps each
    // subtraction within its byte.
    constexpr std::uint64_t High = 0x8080808080808080u;
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    const std::uint64_t fromA = (key | High) - Ones * 'A';
    const std::uint64_t pastZ = (key | High) - Ones * ('Z' + 1);
    const std::uint64_t capitals = fromA & ~pastZ & ~key & High;
    return key | capitals >> 2; // 0x80 >> 2 is the bit that lowers a capital
}

bool WordOrder::equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}
