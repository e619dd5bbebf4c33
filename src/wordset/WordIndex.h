#pragma once

#include "wordset/WordIndexBase.h"
#include "wordset/WordIndexFormat.h"
#include "wordset/WordList.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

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
        // As many as the rows offered, or more (the bytes of the list, and
        // the rows inserted since the base): what reading them all costs.
        std::size_t size() const;

    private:
        friend class WordIndex;

        // One posting list read from the front; it can jump ahead by its
        // skips.
        struct Cursor
        {
            // To the next row; false at the end. Every row read goes
            // through here: it is inline.
            bool next()
            {
                if (at == end)
                    return false;
                row += WordIndexFormat::getVarint(at);
                return true;
            }
            // To the first row not below target; false when there is none.
            bool seek(std::int64_t target);

            const std::uint8_t *begin = nullptr;
            const std::uint8_t *at = nullptr;
            const std::uint8_t *end = nullptr;
            const WordIndexBase::Skip *skip = nullptr;
            const WordIndexBase::Skip *skipsEnd = nullptr;
            std::int64_t row = -1;
        };

        std::size_t nextBaseRow();
        std::int64_t nextListedRow();

        Cursor m_list;
        // A second list whose rows those of the first must be among, if any.
        Cursor m_other;
        bool m_both = false;
        const WordIndex *m_index = nullptr;
        std::size_t m_deletedAt = 0;
        std::size_t m_insertedBefore = 0;
        std::size_t m_insertedAt = 0;
        std::size_t m_pending = NoRow;
        bool m_fetched = false;
        // Of an unindexed list: every row up to m_plainEnd.
        bool m_plain = false;
        std::size_t m_plainNext = 0;
        std::size_t m_plainEnd = 0;
    };

    // The same, in descending order from the last row.
    class RowsBackward
    {
    public:
        // The next row, or NoRow after the first.
        std::size_t next();

    private:
        friend class WordIndex;

        // One posting list read from the back: its varints are read
        // backwards, and its skips let it jump back to a row far before.
        struct Cursor
        {
            // To the row before; false at the first.
            bool previous();
            // To the last row not above target; false when there is none.
            bool seek(std::int64_t target);

            const std::uint8_t *begin = nullptr;
            const std::uint8_t *end = nullptr;
            const WordIndexBase::Skip *skipsBegin = nullptr;
            const WordIndexBase::Skip *skipsEnd = nullptr;
            std::uint32_t last = 0;
            // The entry at hand, once there is one: where it begins, its row.
            bool started = false;
            const std::uint8_t *at = nullptr;
            std::int64_t row = -1;
        };

        std::size_t nextBaseRow();
        std::int64_t previousListedRow();

        Cursor m_list;
        Cursor m_other;
        bool m_both = false;
        const WordIndex *m_index = nullptr;
        // Inserted rows not offered yet, the first ones of the list.
        std::size_t m_insertedLeft = 0;
        std::size_t m_pending = NoRow;
        bool m_fetched = false;
        // Of an unindexed list: every row below m_plainLeft.
        bool m_plain = false;
        std::size_t m_plainLeft = 0;
    };

    // The index of words, made, followed from a parent's or built now. A
    // build calls pause after each of its steps; a question asked during a
    // pause (for this snapshot or another) is answered, the build going on
    // from where it stands. When abandon answers true after a pause, the
    // build stops there and null is returned; a later call goes on with it.
    // A build that runs out of memory throws std::bad_alloc and leaves
    // nothing behind: a later call starts it afresh.
    static std::shared_ptr<const WordIndex> of(const WordList &words, const std::function<void()> &pause,
                                               const std::function<bool()> &abandon = {});
    // No index at all, for a list of rows rows: every question offers every
    // row, and the questions for a first row read the list from the top.
    // What is left when there is no memory for an index; it needs none.
    static std::shared_ptr<const WordIndex> unindexed(std::size_t rows);
    bool indexed() const { return m_base != nullptr; }

    // The first row equal to word, ignoring the case of ASCII letters.
    std::size_t firstEqualIgnoringCase(const WordList &words, std::string_view word) const;
    // Rows that may contain fragment (2 bytes or more), exact as to case.
    Rows rowsContaining(std::string_view fragment) const;
    // Rows that may begin with prefix (2 bytes or more), ignoring case.
    Rows rowsBeginningWith(std::string_view prefix) const;

    // The bytes next to a fragment are asked about in groups: a letter with
    // its capital, the apostrophe, the hyphen, and three groups that share
    // every other byte among them.
    static constexpr int ByteGroups = 31;
    static int byteGroup(char byte);
    // The group's letter (lower case), apostrophe or hyphen; 0 for a group
    // of many bytes.
    static char groupLetter(int group);
    // Rows that may contain fragment (2 bytes or more) right after a byte
    // of group (before) or right before one (not before).
    Rows rowsWithNeighbour(std::string_view fragment, int group, bool before) const;
    // The same from the last row up.
    RowsBackward rowsWithNeighbourFromLast(std::string_view fragment, int group, bool before) const;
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
    Rows allRows() const;
    template <typename Fits>
    static std::size_t firstOfAll(const WordList &words, Fits fits);

    std::size_t overlaySize() const { return m_deleted.size() + m_inserted.size(); }
    void apply(const WordEdit &edit);
    Rows rowsOfKey(std::uint32_t key) const;
    Rows::Cursor cursorOf(std::uint32_t key) const;
    RowsBackward::Cursor backwardCursorOf(std::uint32_t key) const;
    // The list of the three bytes where a neighbour of group meets fragment,
    // and the list of the fragment's rarest piece when it has more than two
    // bytes (else 0): the lists of the rows with that neighbour.
    std::pair<std::uint32_t, std::uint32_t> neighbourKeys(std::string_view fragment, int group, bool before) const;
    // The key of the fragment's three-byte pieces with the shortest list.
    std::uint32_t rarestTrigram(std::string_view fragment) const;
    std::size_t firstBaseRowOfKey(std::uint32_t key) const;
    std::size_t currentRow(std::size_t baseRow) const;
    std::size_t baseRow(std::size_t currentRow) const;
    bool deleted(std::size_t baseRow) const;
    template <typename Fits>
    std::size_t firstInserted(const WordList &words, Fits fits) const;

    // Built for the rows of an earlier snapshot, or of this one; null when
    // unindexed.
    std::shared_ptr<const WordIndexBase> m_base;
    // The rows of an unindexed list.
    std::size_t m_plainRows = 0;
    // Rows of the base gone since, ascending, with their words.
    std::vector<std::uint32_t> m_deleted;
    std::vector<std::string> m_deletedWords;
    // Rows of this snapshot that the base does not know, ascending.
    std::vector<std::uint32_t> m_inserted;
};
