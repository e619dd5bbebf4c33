#pragma once

#include <cstddef>
#include <string_view>

// The computer takes its letter from a word of the set, next to the
// fragment: always a whole character, so the fragment never holds half of
// one. Words are UTF-8 bytes; a byte that begins or ends no well-formed
// UTF-8 sequence (a word from a file in another encoding) is a letter of
// its own, as in plain ASCII.
namespace WholeLetter {

// The letter that begins at byte `at` of word (at < word.size()).
std::string_view startingAt(std::string_view word, std::size_t at);

// The letter that ends right before byte `end` of word (0 < end <= word.size()).
std::string_view endingBefore(std::string_view word, std::size_t end);

}
