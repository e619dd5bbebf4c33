#pragma once

#include "wordset/WordList.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

struct WordIndexBase;

// What the computer player looks words up in: for one snapshot of a word
// list, the rows by the 2- and 3-byte sequences they contain and by their
// first two letters, and the words folded to lower case in a hash table.
// Every question answers with rows in ascending order, so the first row that
// fits is the one a scan from the top would stop at.
//
// An index is made for a snapshot when first asked for, and then belongs to
// that snapshot. A snapshot that an edit made from another (a word added or
// deleted) takes the other's index and notes the rows inserted and removed
// since; that takes microseconds. Only a list without such a parent, or one
// far from the index it could follow, is indexed afresh, a pass of a few
// hundred milliseconds for two million words that lets the event loop run.
//
// An index is made on one thread; once made it is only read, from any.
class WordIndex
{
public:
    static constexpr std::size_t NoRow = static_cast<std::size_t>(-1);

    // Ascending rows: every row that holds what was asked is among them,
    // and others may be, so the caller checks each row it is given.
    class Rows
    {
    public:
        // The next row, or NoRow after the last.
        std::size_t next();

    private:
        friend class WordIndex;
        std::size_t nextBaseRow();

        const std::uint8_t *m_at = nullptr;
        const std::uint8_t *m_end = nullptr;
        std::uint32_t m_previous = static_cast<std::uint32_t>(-1);
        const WordIndex *m_index = nullptr;
        std::size_t m_deletedAt = 0;
        std::size_t m_insertedBefore = 0;
        std::size_t m_insertedAt = 0;
        std::size_t m_pending = NoRow;
        bool m_fetched = false;
    };

    // The index of words, made, followed from a parent's or built now. A
    // build calls pause after each of its steps; a question asked during a
    // pause (for this snapshot or another) is answered, the build going on
    // from where it stands. When abandon answers true after a pause, the
    // build stops there and null is returned; a later call goes on with it.
    static std::shared_ptr<const WordIndex> of(const WordList &words, const std::function<void()> &pause,
                                               const std::function<bool()> &abandon = {});

    // The first row equal to word, ignoring the case of ASCII letters.
    std::size_t firstEqualIgnoringCase(const WordList &words, std::string_view word) const;
    // Rows that may contain fragment (2 bytes or more), exact as to case.
    Rows rowsContaining(std::string_view fragment) const;
    // Rows that may begin with prefix (2 bytes or more), ignoring case.
    Rows rowsBeginningWith(std::string_view prefix) const;
    // The first row of two bytes or more that contains byte.
    std::size_t firstLongRowContaining(const WordList &words, char byte) const;
    // The first row of two bytes or more whose first byte is byte, ignoring case.
    std::size_t firstLongRowBeginningWith(const WordList &words, char byte) const;
    // The first row that is this one byte and no more.
    std::size_t firstRowEqualTo(const WordList &words, char byte) const;

    // Bytes held by the index, including what it shares with other snapshots.
    std::size_t memoryBytes() const;

    // For the slot of a list: a list of its own, or one made from parent by edits.
    static std::shared_ptr<WordIndexSlot> newSlot();
    static std::shared_ptr<WordIndexSlot> newSlot(const WordList &parent, std::vector<WordEdit> edits);

    explicit WordIndex(std::shared_ptr<const WordIndexBase> base);

private:
    std::size_t overlaySize() const { return m_deleted.size() + m_inserted.size(); }
    void apply(const WordEdit &edit);
    Rows rowsOfKey(std::uint32_t key) const;
    std::size_t firstBaseRowOfKey(std::uint32_t key) const;
    std::size_t currentRow(std::size_t baseRow) const;
    std::size_t baseRow(std::size_t currentRow) const;
    bool deleted(std::size_t baseRow) const;
    template <typename Fits>
    std::size_t firstInserted(const WordList &words, Fits fits) const;

    // Built for the rows of an earlier snapshot, or of this one.
    std::shared_ptr<const WordIndexBase> m_base;
    // Rows of the base gone since, ascending, with their words.
    std::vector<std::uint32_t> m_deleted;
    std::vector<std::string> m_deletedWords;
    // Rows of this snapshot that the base does not know, ascending.
    std::vector<std::uint32_t> m_inserted;
};
