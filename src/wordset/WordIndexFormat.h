#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// How a word index is laid out: the keys of its posting lists, the gaps
// that the lists hold, and the slots of its hash table. Shared by the build
// (WordIndexBuild) and the questions (WordIndex).
namespace WordIndexFormat {

// Keys of the posting lists: the exact two bytes a row contains, the first
// two bytes of a row folded to lower case, and the three bytes a row
// contains by a 5-bit code of each byte: a letter's code ignores its case,
// and other bytes share codes, which only adds rows for the caller to turn
// down. The few thousand keys in use keep the build's counters in cache.
inline constexpr std::uint32_t BigramStart = 0;
inline constexpr std::uint32_t PrefixStart = BigramStart + (1u << 16);
inline constexpr std::uint32_t TrigramStart = PrefixStart + (1u << 16);
inline constexpr std::uint32_t KeyCount = TrigramStart + (1u << 15);

inline unsigned char fold(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

inline constexpr std::array<std::uint8_t, 256> Codes = [] {
    std::array<std::uint8_t, 256> codes {};
    for (int byte = 0; byte < 256; ++byte) {
        if (byte >= 'a' && byte <= 'z')
            codes[byte] = static_cast<std::uint8_t>(1 + byte - 'a');
        else if (byte >= 'A' && byte <= 'Z')
            codes[byte] = static_cast<std::uint8_t>(1 + byte - 'A');
        else if (byte == '\'')
            codes[byte] = 27;
        else if (byte == '-')
            codes[byte] = 28;
        else
            codes[byte] = static_cast<std::uint8_t>(29 + byte % 3);
    }
    return codes;
}();

inline std::uint32_t bigramKey(unsigned char a, unsigned char b)
{
    return BigramStart + (std::uint32_t(a) << 8 | b);
}

inline std::uint32_t prefixKey(unsigned char a, unsigned char b)
{
    return PrefixStart + (std::uint32_t(fold(a)) << 8 | fold(b));
}

inline std::uint32_t codesKey(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    return TrigramStart + (a << 10 | b << 5 | c);
}

inline std::uint32_t trigramKey(unsigned char a, unsigned char b, unsigned char c)
{
    return codesKey(Codes[a], Codes[b], Codes[c]);
}

inline const unsigned char *bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char *>(text.data());
}

// Calls visit(key) for every key of word; a key may come more than once.
template <typename Visit>
inline void forEachKey(std::string_view word, Visit &&visit)
{
    const unsigned char *b = bytesOf(word);
    const std::size_t n = word.size();
    if (n < 2)
        return;
    visit(prefixKey(b[0], b[1]));
    for (std::size_t i = 0; i + 1 < n; ++i)
        visit(bigramKey(b[i], b[i + 1]));
    for (std::size_t i = 0; i + 2 < n; ++i)
        visit(trigramKey(b[i], b[i + 1], b[i + 2]));
}

inline std::uint64_t foldedHash(std::string_view word)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char byte : word) {
        hash ^= fold(byte);
        hash *= 0x100000001b3ull;
    }
    // FNV-1a leaves the high bits of short words weak; the table uses both halves.
    hash ^= hash >> 32;
    hash *= 0xd6e8feb86659fd93ull;
    hash ^= hash >> 32;
    return hash;
}

// Posting lists hold the gaps between ascending rows, seven bits a byte.
inline std::size_t varintSize(std::uint32_t value)
{
    std::size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

inline void putVarint(std::uint8_t *&at, std::uint32_t value)
{
    while (value >= 0x80) {
        *at++ = static_cast<std::uint8_t>(value | 0x80);
        value >>= 7;
    }
    *at++ = static_cast<std::uint8_t>(value);
}

inline std::uint32_t getVarint(const std::uint8_t *&at)
{
    std::uint32_t value = *at & 0x7F;
    for (int shift = 7; *at++ & 0x80; shift += 7)
        value |= std::uint32_t(*at & 0x7F) << shift;
    return value;
}

// Where the varint that ends right before end begins: every byte of a
// varint but its last has the high bit set.
inline const std::uint8_t *varintBefore(const std::uint8_t *begin, const std::uint8_t *end)
{
    const std::uint8_t *at = end - 1;
    while (at > begin && (at[-1] & 0x80))
        --at;
    return at;
}

// A hash table slot: the high bits of a word's hash, whether later rows
// hold the same word, and its first row + 1; zero when empty.
inline constexpr std::uint64_t RowBits = 0xFFFFFFFFu;
inline constexpr std::uint64_t LaterRows = std::uint64_t(1) << 32;

inline std::uint64_t tagOf(std::uint64_t hash)
{
    return hash >> 33 << 33;
}

// The slot where a hash's search begins, among count slots (fewer than
// 2^32): from the low half of the hash, the tag being the high half. Any
// count will do, so the table is no larger than its load calls for.
inline std::size_t firstSlot(std::uint64_t hash, std::size_t count)
{
    return static_cast<std::size_t>((hash & 0xFFFFFFFFu) * count >> 32);
}

inline std::size_t nextSlot(std::size_t slot, std::size_t count)
{
    return slot + 1 == count ? 0 : slot + 1;
}

}
