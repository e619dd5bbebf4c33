/*
 * Converts between newline-separated text and word lists. parse walks the text line by line into a
 * WordListBuilder, and appendLines writes rows back one block at a time. A caller can stream a
 * large list out in chunks by passing the returned row back in as the next `first`.
 */
#include "wordset/WordText.h"

#include "wordset/WordListBuilder.h"

#include <cstring>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}

WordListPtr WordText::parse(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    WordListBuilder words;
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p < end) {
        const char *lineEnd = p;
        while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        // Two line ends in a row, or one at the very start, stop parsing: for "a\n\nb" only "a" is
        // kept, and text that begins with "\n" gives an empty list.
        if (lineEnd == p)
            break; // an empty line ends the list
        words.append(std::string_view(p, static_cast<std::size_t>(lineEnd - p)));
        p = lineEnd;
        if (p < end && *p == '\r') {
            ++p;
            if (p < end && *p == '\n')
                ++p; // CRLF is one line end
        } else if (p < end) {
            ++p; // LF
        }
    }
    return words.finish();
}

std::size_t WordText::appendLines(const WordList &words, std::size_t first, std::size_t bytes, std::string &text)
{
    std::size_t row = first;
    // The mark is written only when starting at row 0, so a call that resumes at a later row never
    // puts one in the middle of the text.
    if (row == 0 && !words.empty() && words[0].starts_with(ByteOrderMark))
        text += ByteOrderMark;
    while (row < words.size() && text.size() < bytes) {
        // A block at a time, into room made for the rest of the block.
        const std::size_t blockIndex = words.blockOf(row);
        const WordBlock &block = *words.blocks()[blockIndex];
        std::size_t i = row - words.firstRowOf(blockIndex);
        const std::size_t start = text.size();
        // This is the room for each remaining word's bytes plus one LF per row. With 3 rows left
        // holding 10 bytes it is 13; if the loop stops early, the resize below trims the excess.
        const std::size_t room = block.bytesFrom(i) + block.rows() - i;
        text.resize(start + room);
        char *const begin = text.data();
        char *out = begin + start;
        // The limit is checked before each row, so text can pass `bytes` by up to one whole line.
        for (; i < block.rows() && static_cast<std::size_t>(out - begin) < bytes; ++i, ++row) {
            const std::string_view word = block.row(i);
            if (!word.empty())
                std::memcpy(out, word.data(), word.size());
            out += word.size();
            *out++ = '\n';
        }
        text.resize(static_cast<std::size_t>(out - begin));
    }
    return row;
}
