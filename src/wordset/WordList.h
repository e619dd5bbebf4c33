#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WordIndexSlot;

// One edit that made a word list from the list before it: a row inserted or
// removed, numbered as the list stood when the edit was made.
struct WordEdit
{
    enum class Kind { Insert, Remove };

    Kind kind = Kind::Insert;
    std::uint32_t row = 0;
    // The word a removal took away.
    std::string removed;
};

// One immutable snapshot of a word list, words as UTF-8 bytes in row order.
// An edit builds a new snapshot (copy on write), so a scan that holds one is
// never disturbed by an edit, a clear or a closed window while it yields.
class WordList
{
public:
    explicit WordList(std::vector<std::string> words);
    // The list that `parent` became by `edits`, applied in order: the
    // computer player's index of it then follows from the parent's instead
    // of being built again.
    WordList(std::vector<std::string> words, const WordList &parent, std::vector<WordEdit> edits);

    std::size_t size() const { return m_words.size(); }
    bool empty() const { return m_words.empty(); }
    const std::string &operator[](std::size_t row) const { return m_words[row]; }
    const std::vector<std::string> &words() const { return m_words; }

    // The byte length of every row in one flat array: scans compare lengths
    // before bytes, and this array stays in cache where the strings would not.
    const std::uint32_t *lengths() const { return m_lengths.data(); }

    // Where WordIndex keeps this snapshot's index, and how the list came to be.
    const std::shared_ptr<WordIndexSlot> &indexSlot() const { return m_indexSlot; }

private:
    std::vector<std::string> m_words;
    std::vector<std::uint32_t> m_lengths;
    std::shared_ptr<WordIndexSlot> m_indexSlot;
};

using WordListPtr = std::shared_ptr<const WordList>;

WordListPtr makeWordList(std::vector<std::string> words);
WordListPtr makeWordList(std::vector<std::string> words, const WordList &parent, std::vector<WordEdit> edits);

// The shared empty list, so that a model never holds a null snapshot.
WordListPtr emptyWordList();
