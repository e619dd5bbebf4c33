#include "wordset/WordList.h"

#include "wordset/WordIndex.h"

namespace {

std::vector<std::uint32_t> lengthsOf(const std::vector<std::string> &words)
{
    std::vector<std::uint32_t> lengths;
    lengths.reserve(words.size());
    for (const std::string &word : words)
        lengths.push_back(static_cast<std::uint32_t>(word.size()));
    return lengths;
}

}

WordList::WordList(std::vector<std::string> words)
    : m_words(std::move(words))
    , m_lengths(lengthsOf(m_words))
    , m_indexSlot(WordIndex::newSlot())
{
}

WordList::WordList(std::vector<std::string> words, const WordList &parent, std::vector<WordEdit> edits)
    : m_words(std::move(words))
    , m_lengths(lengthsOf(m_words))
    , m_indexSlot(WordIndex::newSlot(parent, std::move(edits)))
{
}

WordListPtr makeWordList(std::vector<std::string> words)
{
    return std::make_shared<const WordList>(std::move(words));
}

WordListPtr makeWordList(std::vector<std::string> words, const WordList &parent, std::vector<WordEdit> edits)
{
    return std::make_shared<const WordList>(std::move(words), parent, std::move(edits));
}

WordListPtr emptyWordList()
{
    static const WordListPtr empty = makeWordList({});
    return empty;
}
