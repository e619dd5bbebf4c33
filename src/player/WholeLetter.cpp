#include "player/WholeLetter.h"

namespace {

bool continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence that begins at `at`, or 0
// when none does (the table of well-formed byte sequences of Unicode: no
// overlong forms, no surrogates, nothing beyond U+10FFFF).
std::size_t sequenceLength(std::string_view word, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(word[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (word.size() - at < length)
        return 0;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!continuation(byte(i)))
            return 0;
    }
    return length;
}

}

std::string_view WholeLetter::startingAt(std::string_view word, std::size_t at)
{
    const std::size_t length = sequenceLength(word, at);
    return word.substr(at, length == 0 ? 1 : length);
}

std::string_view WholeLetter::endingBefore(std::string_view word, std::size_t end)
{
    // A sequence is at most four bytes: look back for the byte that begins
    // it, past continuation bytes only.
    const std::size_t last = end - 1;
    if (continuation(static_cast<unsigned char>(word[last]))) {
        for (std::size_t back = 1; back <= 3 && back <= last; ++back) {
            const std::size_t start = last - back;
            if (continuation(static_cast<unsigned char>(word[start])))
                continue;
            if (sequenceLength(word, start) == back + 1)
                return word.substr(start, back + 1);
            break;
        }
    }
    return word.substr(last, 1);
}
