#pragma once

#include "wordset/WordList.h"

#include <string>
#include <string_view>

// The word text format: one word per line, words kept byte for byte.
namespace WordText {

// Splits text into words, one per line. Lines may end in LF, CRLF or CR; a
// UTF-8 byte-order mark at the very start is not part of the first word. The
// first empty line ends the list, as the end of the text does.
WordListPtr parse(std::string_view text);

// Appends the rows of words from row `first` on to text, each as a line
// ended by LF, until text holds at least `bytes` bytes or the rows run out.
// Returns the row after the last one appended. A list goes out in pieces so,
// never as a second copy of itself. When the first word itself begins with
// the bytes of a byte-order mark, the text begins with one more mark, which
// parse() takes away: every word set reads back as it was written.
std::size_t appendLines(const WordList &words, std::size_t first, std::size_t bytes, std::string &text);

}
