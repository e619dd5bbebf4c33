/*
 * Answers one snapshot's word questions from a base index plus an overlay of base rows deleted and
 * rows inserted since that base. Each snapshot's slot holds a made index, a paused build, or a
 * link to a parent slot with the edits since. of() resolves such a link by copying the nearest
 * ancestor's index and replaying the edits; failing that, it steps a fresh build with pauses. Rows
 * and RowsBackward walk gap-coded posting lists, may walk a second list in step, drop deleted
 * rows, map survivors to current rows and merge in every inserted row.
 */
#include "wordset/WordIndex.h"

#include "wordset/WordIndexBase.h"
#include "wordset/WordIndexBuild.h"
#include "wordset/WordIndexFormat.h"
#include "wordset/WordListReader.h"
#include "wordset/WordOrder.h"

#include <algorithm>
#include <array>
#include <new>

namespace {

// Rows inserted and removed since the base was built, beyond which an index
// is built afresh: every question looks at the inserted rows one by one.
constexpr std::size_t MaxOverlay = 1024;

}

using namespace WordIndexFormat;

// Kept by every snapshot: its index once made, a build under way, and until
// then the list it follows (one with an index, or one that may get one) and
// the edits since.
class WordIndexSlot
{
public:
    // Once set, it is what every later of() for this snapshot returns, and parent and edits are
    // cleared.
    std::shared_ptr<const WordIndex> index;
    // Shared with each of() caller, so a build paused in one call can be finished by another call
    // for the same snapshot.
    std::shared_ptr<WordIndexBuild> build;
    // The slot followed until an index is made; null for a list of its own or one too far from any
    // index.
    std::shared_ptr<WordIndexSlot> parent;
    // Edits from the parent's list to this one, oldest first, each in the row numbering of the
    // list just before it.
    std::vector<WordEdit> edits;
};

// --- Rows ------------------------------------------------------------------------

bool WordIndex::Rows::Cursor::seek(std::int64_t target)
{
    // Rows only ascend, so a cursor at or past target stays put; this lets the leapfrog in
    // nextListedRow call seek on either cursor freely.
    if (row >= target)
        return true;
    // The last skip below the row: near ones first, by steps that double
    // (a seek is mostly a short one), then a bisection.
    if (skip != skipsEnd && skip->row < target) {
        // Example: skips at rows 100, 200, 300, 400 and target 350. The doubling moves below to
        // 200 and stops when step 2 reaches 400. The bisection then runs over 200 and 300 only,
        // and after ends at 400.
        const WordIndexBase::Skip *below = skip;
        std::size_t step = 1;
        while (step < static_cast<std::size_t>(skipsEnd - below) && below[step].row < target) {
            below += step;
            step *= 2;
        }
        const WordIndexBase::Skip *bound = step < static_cast<std::size_t>(skipsEnd - below) ? below + step : skipsEnd;
        const WordIndexBase::Skip *after =
            std::partition_point(below, bound, [&](const WordIndexBase::Skip &s) { return s.row < target; });
        // after[-1] is the last skip below target; its offset points just past that row's entry,
        // so reading goes on with the following gap. It is taken only when ahead of the row
        // already read, so the cursor never moves back.
        if (after[-1].row > row) {
            at = begin + after[-1].offset;
            row = after[-1].row;
        }
        // Skips before after are not needed again, since later targets are no lower.
        skip = after;
    }
    // Only the rows between one skip and the next are read one by one here.
    while (row < target) {
        if (!next())
            return false;
    }
    return true;
}

// The next row of the list, or of both lists: each jumps to the other's row
// until they meet.
std::int64_t WordIndex::Rows::nextListedRow()
{
    // Returns -1 at the end of either list; the row is a row of the base, not yet of this
    // snapshot.
    if (!m_list.next())
        return -1;
    // Each seek moves one cursor to the other's row or past it, so rows only grow, and the loop
    // ends at a shared row or at the end of a list.
    while (m_both) {
        if (!m_other.seek(m_list.row))
            return -1;
        if (m_other.row == m_list.row)
            break;
        if (!m_list.seek(m_other.row))
            return -1;
        if (m_list.row == m_other.row)
            break;
    }
    return m_list.row;
}

// Turns the next listed base row into this snapshot's row. m_deletedAt and m_insertedBefore only
// grow, because listed rows ascend, so no search is made per row.
std::size_t WordIndex::Rows::nextBaseRow()
{
    const std::vector<std::uint32_t> &deleted = m_index->m_deleted;
    const std::vector<std::uint32_t> &inserted = m_index->m_inserted;
    for (std::int64_t listed = nextListedRow(); listed >= 0; listed = nextListedRow()) {
        const auto row = static_cast<std::size_t>(listed);
        // m_deletedAt ends as the count of deleted rows below row, pointing at row itself when it
        // is deleted, which is then passed over.
        while (m_deletedAt < deleted.size() && deleted[m_deletedAt] < row)
            ++m_deletedAt;
        if (m_deletedAt < deleted.size() && deleted[m_deletedAt] == row)
            continue;
        // The base rows that survive keep their order; the inserted rows
        // take their places among them.
        const std::size_t survivor = row - m_deletedAt;
        // Inserted row k stands before the survivor-th surviving row when inserted[k] - k is at
        // most survivor. Example: deleted {2}, inserted {1, 4}, base row 3. The survivor is 2; 1 -
        // 0 counts and 4 - 1 does not, so the row is 3.
        while (m_insertedBefore < inserted.size() && inserted[m_insertedBefore] - m_insertedBefore <= survivor)
            ++m_insertedBefore;
        return survivor + m_insertedBefore;
    }
    return NoRow;
}

std::size_t WordIndex::Rows::next()
{
    // Unindexed: every row from 0 up to m_plainEnd, in turn.
    if (m_plain)
        return m_plainNext < m_plainEnd ? m_plainNext++ : NoRow;
    // The base row is fetched once and held in m_pending while smaller inserted rows go out ahead
    // of it. NoRow is above every row, so once the base lists end only inserted rows remain.
    if (!m_fetched) {
        m_pending = nextBaseRow();
        m_fetched = true;
    }
    // An inserted row may hold anything: every one is offered.
    const std::vector<std::uint32_t> &inserted = m_index->m_inserted;
    if (m_insertedAt < inserted.size() && inserted[m_insertedAt] < m_pending)
        return inserted[m_insertedAt++];
    // After NoRow, a later call fetches again, and the spent cursor gives NoRow again.
    m_fetched = false;
    return m_pending;
}

bool WordIndex::RowsBackward::Cursor::previous()
{
    // The first call starts at the list's last entry, whose row is stored as last, so the list is
    // never read from the front to find its end.
    if (!started) {
        if (begin == end)
            return false;
        started = true;
        at = varintBefore(begin, end);
        row = last;
        return true;
    }
    // The entry at begin holds the list's first row: nothing comes before it.
    if (at == begin)
        return false;
    // The varint at at is the gap from the row before to row; it is read through a copy because
    // getVarint moves its pointer forward.
    const std::uint8_t *gap = at;
    row -= getVarint(gap);
    at = varintBefore(begin, at);
    return true;
}

bool WordIndex::RowsBackward::Cursor::seek(std::int64_t target)
{
    // A cursor already at or below target stays put, as rows only fall.
    if (started && row <= target)
        return true;
    // Read on from the last skip not above the row, or from the front: the
    // last row not above it lies within the next SkipEvery rows.
    const WordIndexBase::Skip *after =
        std::partition_point(skipsBegin, skipsEnd, [&](const WordIndexBase::Skip &s) { return s.row <= target; });
    const std::uint8_t *read = begin;
    std::int64_t readRow = -1;
    const std::uint8_t *found = nullptr;
    // Starting at a skip, found is the entry of the skip's own row, which stands if no later row
    // fits. With no skip at or below target, reading starts from the front with nothing found.
    if (after != skipsBegin) {
        read = begin + after[-1].offset;
        readRow = after[-1].row;
        found = varintBefore(begin, read);
    }
    // Each entry read adds its gap, and found keeps the start of the last entry not above target.
    // Example: rows 5, 9, 14 with no skips and target 12: found ends at the entry of 9.
    while (read < end) {
        const std::uint8_t *entry = read;
        const std::int64_t next = readRow + getVarint(read);
        if (next > target)
            break;
        readRow = next;
        found = entry;
    }
    // Even the list's first row is above target.
    if (!found)
        return false;
    started = true;
    at = found;
    row = readRow;
    return true;
}

// The previous row of the list, or of both lists: each jumps back to the
// other's row until they meet.
std::int64_t WordIndex::RowsBackward::previousListedRow()
{
    // Returns -1 at the front of either list; rows are rows of the base.
    if (!m_list.previous())
        return -1;
    // Each seek moves one cursor down to the other's row or below it, so the loop ends at a shared
    // row or at the front of a list.
    while (m_both) {
        if (!m_other.seek(m_list.row))
            return -1;
        if (m_other.row == m_list.row)
            break;
        if (!m_list.seek(m_other.row))
            return -1;
        if (m_list.row == m_other.row)
            break;
    }
    return m_list.row;
}

// Each list entry takes at least one byte, so the list's bytes bound its rows; the inserted rows
// are all offered besides. m_other adds nothing, since the rows offered are among those of m_list.
std::size_t WordIndex::Rows::size() const
{
    if (m_plain)
        return m_plainEnd;
    return static_cast<std::size_t>(m_list.end - m_list.begin) + m_index->m_inserted.size();
}

// Going backwards, the counters of the forward walk would have to fall, so each row is checked and
// mapped by bisection instead.
std::size_t WordIndex::RowsBackward::nextBaseRow()
{
    for (std::int64_t listed = previousListedRow(); listed >= 0; listed = previousListedRow()) {
        const auto row = static_cast<std::size_t>(listed);
        if (!m_index->deleted(row))
            return m_index->currentRow(row);
    }
    return NoRow;
}

std::size_t WordIndex::RowsBackward::next()
{
    // Unindexed: every row below m_plainLeft, from the last down.
    if (m_plain)
        return m_plainLeft > 0 ? --m_plainLeft : NoRow;
    if (!m_fetched) {
        m_pending = nextBaseRow();
        m_fetched = true;
    }
    const std::vector<std::uint32_t> &inserted = m_index->m_inserted;
    // The descending merge: the highest inserted row not yet offered goes first when it is above
    // the pending base row, or once the base lists have ended.
    if (m_insertedLeft > 0 && (m_pending == NoRow || inserted[m_insertedLeft - 1] > m_pending))
        return inserted[--m_insertedLeft];
    m_fetched = false;
    return m_pending;
}

// --- Making an index ---------------------------------------------------------------

WordIndex::WordIndex(std::shared_ptr<const WordIndexBase> base)
    : m_base(std::move(base))
{
}

// With no parent and no index, the first of() for its list builds afresh.
std::shared_ptr<WordIndexSlot> WordIndex::newSlot()
{
    return std::make_shared<WordIndexSlot>();
}

std::shared_ptr<WordIndexSlot> WordIndex::newSlot(const WordList &parent, std::vector<WordEdit> edits)
{
    auto slot = std::make_shared<WordIndexSlot>();
    std::shared_ptr<WordIndexSlot> from = parent.indexSlot();
    // A parent still waiting for an index waits on the list it was made
    // from: this one waits on that list too, with the parent's edits and
    // its own, so that no chain of lists builds up while no question is
    // asked.
    if (!from->index && from->parent) {
        // The parent's edits came first, so they go in front of this list's own.
        edits.insert(edits.begin(), from->edits.begin(), from->edits.end());
        from = from->parent;
    }
    // Too far from any index to follow one: this list will be built afresh.
    if (edits.size() + (from->index ? from->index->overlaySize() : 0) <= MaxOverlay) {
        slot->parent = std::move(from);
        slot->edits = std::move(edits);
    }
    return slot;
}

std::shared_ptr<const WordIndex> WordIndex::of(const WordList &words, const std::function<void()> &pause,
                                               const std::function<bool()> &abandon)
{
    WordIndexSlot &slot = *words.indexSlot();
    // A made index is returned as it is.
    if (slot.index)
        return slot.index;

    if (!slot.build) {
        // The nearest earlier list with an index, and the edits since.
        std::vector<const WordIndexSlot *> path;
        const WordIndexSlot *at = &slot;
        std::size_t edits = 0;
        // Climbing stops at an index, at a list of its own, or once the edits passed exceed
        // MaxOverlay.
        while (!at->index && at->parent && edits <= MaxOverlay) {
            edits += at->edits.size();
            path.push_back(at);
            at = at->parent.get();
        }
        if (at->index && edits <= MaxOverlay) {
            // A copy: it shares the base and copies the overlay, so the ancestor's index is left
            // as it was.
            auto derived = std::make_shared<WordIndex>(*at->index);
            // path runs from this slot upward, so it is replayed from the back, oldest edits
            // first.
            for (auto it = path.rbegin(); it != path.rend(); ++it) {
                for (const WordEdit &edit : (*it)->edits)
                    derived->apply(edit);
            }
            // Checked again, since the ancestor's own overlay adds to the edits; an insert and a
            // later delete of the same row cancel, so the size can also fall.
            if (derived->overlaySize() <= MaxOverlay) {
                slot.index = std::move(derived);
                // Dropping the link lets the chain of parent slots and their edits be freed.
                slot.parent.reset();
                slot.edits.clear();
                return slot.index;
            }
        }
        // With no index near enough, the chain is dropped and a build is started for the list's
        // rows.
        slot.parent.reset();
        slot.edits.clear();
        slot.build = std::make_shared<WordIndexBuild>(words.size());
    }

    // Kept here: a question asked during a pause may finish the build and
    // let the slot drop it.
    const std::shared_ptr<WordIndexBuild> build = slot.build;
    try {
        // step does part of the work per call and answers true once the build is done.
        while (!build->step(words)) {
            if (pause)
                pause();
            // Another call for this snapshot, made during the pause, has finished the same build.
            if (slot.index)
                return slot.index;
            // The build stays in the slot, so a later call goes on from this step.
            if (abandon && abandon())
                return nullptr;
        }
        slot.index = std::make_shared<WordIndex>(build->take());
    } catch (const std::bad_alloc &) {
        // A build short of memory is not gone on with: its parts are freed.
        if (slot.build == build)
            slot.build.reset();
        throw;
    }
    slot.build.reset();
    return slot.index;
}

std::shared_ptr<const WordIndex> WordIndex::unindexed(std::size_t rows)
{
    // A null base marks the index as unindexed; every question checks m_base first.
    auto index = std::make_shared<WordIndex>(nullptr);
    index->m_plainRows = rows;
    return index;
}

void WordIndex::apply(const WordEdit &edit)
{
    // edit.row is a row of the snapshot before the edit.
    const std::uint32_t row = edit.row;
    if (edit.kind == WordEdit::Kind::Insert) {
        // Inserted rows at or after the new one are moved up by one, and the row then takes its
        // sorted place. Example: inserted {3, 7}, insert at 3: {4, 8}, then {3, 4, 8}.
        for (std::uint32_t &inserted : m_inserted) {
            if (inserted >= row)
                ++inserted;
        }
        m_inserted.insert(std::lower_bound(m_inserted.begin(), m_inserted.end(), row), row);
        return;
    }
    const auto at = std::lower_bound(m_inserted.begin(), m_inserted.end(), row);
    // Deleting a row that was itself inserted just forgets it: the base never held it.
    if (at != m_inserted.end() && *at == row) {
        m_inserted.erase(at);
    } else {
        // baseRow is taken before m_deleted changes. The word is kept at the same place as its
        // row, so firstEqualIgnoringCase can compare hash entries of gone rows.
        const auto gone = static_cast<std::uint32_t>(baseRow(row));
        const auto place = std::lower_bound(m_deleted.begin(), m_deleted.end(), gone);
        m_deletedWords.insert(m_deletedWords.begin() + (place - m_deleted.begin()), edit.removed);
        m_deleted.insert(place, gone);
    }
    // Inserted rows after the deleted one close the gap.
    for (std::uint32_t &inserted : m_inserted) {
        if (inserted > row)
            --inserted;
    }
}

// --- Rows of the base and of this snapshot -------------------------------------------

namespace {

// How many of the ascending rows (inserted or deleted ones) come before the
// survivor-th row that both lists share: rows[i] - i never falls, so the
// count is found by bisection.
std::size_t rowsBeforeSurvivor(const std::vector<std::uint32_t> &rows, std::size_t survivor)
{
    // Example: deleted rows {2, 3} and survivor 2. Both 2 - 0 and 3 - 1 are at most 2, so 2 rows
    // come before it and baseRow gives 4; base rows 0, 1 and 4 survive.
    std::size_t low = 0;
    std::size_t high = rows.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (rows[middle] - middle <= survivor)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

}

std::size_t WordIndex::currentRow(std::size_t baseRow) const
{
    // Counts the deleted rows below baseRow. baseRow itself must not be deleted, or the result
    // names another row.
    const auto deletedBefore =
        static_cast<std::size_t>(std::lower_bound(m_deleted.begin(), m_deleted.end(), baseRow) - m_deleted.begin());
    const std::size_t survivor = baseRow - deletedBefore;
    return survivor + rowsBeforeSurvivor(m_inserted, survivor);
}

std::size_t WordIndex::baseRow(std::size_t currentRow) const
{
    // currentRow must not be an inserted row, which has no base row.
    const auto insertedBefore = static_cast<std::size_t>(
        std::lower_bound(m_inserted.begin(), m_inserted.end(), currentRow) - m_inserted.begin());
    const std::size_t survivor = currentRow - insertedBefore;
    return survivor + rowsBeforeSurvivor(m_deleted, survivor);
}

bool WordIndex::deleted(std::size_t baseRow) const
{
    return std::binary_search(m_deleted.begin(), m_deleted.end(), baseRow);
}

// The cursor starts before the first entry with row -1, so the first gap is counted from -1. Its
// skip pointer starts at the list's first skip.
WordIndex::Rows::Cursor WordIndex::cursorOf(std::uint32_t key) const
{
    const WordIndexBase::List list = m_base->list(key);
    Rows::Cursor cursor;
    cursor.begin = list.begin;
    cursor.at = list.begin;
    cursor.end = list.end;
    cursor.skip = list.skipsBegin;
    cursor.skipsEnd = list.skipsEnd;
    return cursor;
}

WordIndex::RowsBackward::Cursor WordIndex::backwardCursorOf(std::uint32_t key) const
{
    const WordIndexBase::List list = m_base->list(key);
    RowsBackward::Cursor cursor;
    cursor.begin = list.begin;
    cursor.end = list.end;
    cursor.skipsBegin = list.skipsBegin;
    cursor.skipsEnd = list.skipsEnd;
    // last lets the backward cursor begin at the end without reading the list.
    cursor.last = list.last;
    return cursor;
}

WordIndex::Rows WordIndex::allRows() const
{
    Rows rows;
    rows.m_index = this;
    // Unindexed: rows 0 to m_plainRows - 1, with no list.
    rows.m_plain = true;
    rows.m_plainEnd = m_plainRows;
    return rows;
}

template <typename Fits>
std::size_t WordIndex::firstOfAll(const WordList &words, Fits fits)
{
    WordListReader read;
    for (std::size_t row = 0; row < words.size(); ++row) {
        // Rows are tried from 0 up, so the first that fits is the lowest.
        if (fits(std::string_view(read(words, row))))
            return row;
    }
    return NoRow;
}

WordIndex::Rows WordIndex::rowsOfKey(std::uint32_t key) const
{
    Rows rows;
    rows.m_list = cursorOf(key);
    rows.m_index = this;
    return rows;
}

std::uint32_t WordIndex::rarestTrigram(std::string_view fragment) const
{
    // fragment must have at least three bytes, since the first piece is read before the loop. A
    // list's bytes stand for its length, and on a tie the earlier piece is kept.
    const unsigned char *b = bytesOf(fragment);
    std::uint32_t rarest = trigramKey(b[0], b[1], b[2]);
    std::size_t rarestBytes = static_cast<std::size_t>(-1);
    for (std::size_t i = 0; i + 2 < fragment.size(); ++i) {
        const std::uint32_t key = trigramKey(b[i], b[i + 1], b[i + 2]);
        const std::size_t bytes = m_base->list(key).bytes();
        if (bytes < rarestBytes) {
            rarest = key;
            rarestBytes = bytes;
        }
    }
    return rarest;
}

std::size_t WordIndex::firstBaseRowOfKey(std::uint32_t key) const
{
    const WordIndexBase::List list = m_base->list(key);
    const std::uint8_t *at = list.begin;
    const std::uint8_t *const end = list.end;
    // Starts at -1, wrapping, so adding the first gap gives the first row.
    std::uint32_t row = static_cast<std::uint32_t>(-1);
    while (at < end) {
        row += getVarint(at);
        // Surviving base rows keep their order in the snapshot, so the first one not deleted is
        // also the lowest current row among them.
        if (!deleted(row))
            return row;
    }
    return NoRow;
}

template <typename Fits>
std::size_t WordIndex::firstInserted(const WordList &words, Fits fits) const
{
    // m_inserted ascends, so the first fitting row is the lowest.
    for (const std::uint32_t row : m_inserted) {
        if (fits(std::string_view(words[row])))
            return row;
    }
    return NoRow;
}

// --- Questions ---------------------------------------------------------------------

std::size_t WordIndex::firstEqualIgnoringCase(const WordList &words, std::string_view word) const
{
    // Unindexed: the words are scanned from the top.
    if (!m_base)
        return firstOfAll(words, [&](std::string_view row) { return WordOrder::equalsIgnoringCase(row, word); });
    const WordIndexBase &base = *m_base;
    const std::uint64_t hash = foldedHash(word);
    const std::uint64_t tag = tagOf(hash);
    std::uint64_t found = 0;
    // Open addressing: probing ends at an empty slot, which is 0, and slots whose tag differs are
    // passed over without reading a word.
    for (std::size_t i = firstSlot(hash, base.slotCount);; i = nextSlot(i, base.slotCount)) {
        const std::uint64_t slot = base.hashSlots[i];
        if (slot == 0)
            break;
        if (tagOf(slot) != tag)
            continue;
        // The row is kept plus one, so that 0 stays free to mark an empty slot; it is a row of the
        // base.
        const std::size_t row = (slot & RowBits) - 1;
        const auto gone = std::lower_bound(m_deleted.begin(), m_deleted.end(), row);
        // A slot may name a deleted base row. Its saved word is what the slot stands for, while
        // the word at its mapped position would be another one.
        const std::string_view text = gone != m_deleted.end() && *gone == row
            ? std::string_view(m_deletedWords[static_cast<std::size_t>(gone - m_deleted.begin())])
            : std::string_view(words[currentRow(row)]);
        if (WordOrder::equalsIgnoringCase(text, word)) {
            found = slot;
            break;
        }
    }

    std::size_t first = NoRow;
    if (found != 0) {
        const std::size_t row = (found & RowBits) - 1;
        // A base row that survives maps straight to this snapshot's row.
        if (!deleted(row)) {
            first = currentRow(row);
        } else if (found & LaterRows) {
            // Its first row is gone: a later one may hold the word, among
            // the rows that begin as it does.
            const auto fits = [&](std::size_t later) {
                if (deleted(later))
                    return false;
                const std::string_view text = words[currentRow(later)];
                return WordOrder::equalsIgnoringCase(text, word);
            };
            // Words under two bytes, the empty word included, have no prefix key, so the base's
            // shortRows are searched. Longer words read the list of their first two bytes from the
            // front.
            if (word.size() < 2) {
                for (const std::uint32_t later : base.shortRows) {
                    if (later > row && fits(later)) {
                        first = currentRow(later);
                        break;
                    }
                }
            } else {
                const unsigned char *b = bytesOf(word);
                const WordIndexBase::List list = base.list(prefixKey(b[0], b[1]));
                const std::uint8_t *at = list.begin;
                const std::uint8_t *const end = list.end;
                std::uint32_t later = static_cast<std::uint32_t>(-1);
                while (at < end) {
                    later += getVarint(at);
                    if (later > row && fits(later)) {
                        first = currentRow(later);
                        break;
                    }
                }
            }
        }
    }
    // Inserted rows are not in the base, so the lower of the two answers is the first row.
    return std::min(
        first, firstInserted(words, [&](std::string_view row) { return WordOrder::equalsIgnoringCase(row, word); }));
}

WordIndex::Rows WordIndex::rowsContaining(std::string_view fragment) const
{
    // Unindexed: every row is a candidate.
    if (!m_base)
        return allRows();
    const unsigned char *b = bytesOf(fragment);
    // Two bytes have only the bigram list. A longer fragment uses its one three-byte piece with
    // the shortest list, leaving the caller to check the rest.
    if (fragment.size() == 2)
        return rowsOfKey(bigramKey(b[0], b[1]));
    return rowsOfKey(rarestTrigram(fragment));
}

int WordIndex::byteGroup(char byte)
{
    // Codes maps each byte to its code, and a group is its code less one.
    return Codes[static_cast<unsigned char>(byte)] - 1;
}

char WordIndex::groupLetter(int group)
{
    const int code = group + 1;
    // Relies on the codes of a to z running in order from Codes['a']; groups of many bytes answer
    // 0.
    if (code >= Codes['a'] && code <= Codes['z'])
        return static_cast<char>('a' + (code - Codes['a']));
    if (code == Codes['\''])
        return '\'';
    if (code == Codes['-'])
        return '-';
    return 0;
}

std::pair<std::uint32_t, std::uint32_t> WordIndex::neighbourKeys(std::string_view fragment, int group,
                                                                 bool before) const
{
    const auto code = static_cast<std::uint32_t>(group + 1);
    const unsigned char *b = bytesOf(fragment);
    const std::size_t n = fragment.size();
    // The edge key is the three codes where the neighbour meets the fragment. Before, it is the
    // group's code and then the first two bytes; after, it is the last two bytes and then the
    // group's code.
    const std::uint32_t edge =
        before ? codesKey(code, Codes[b[0]], Codes[b[1]]) : codesKey(Codes[b[n - 2]], Codes[b[n - 1]], code);
    // A two-byte fragment lies wholly inside the edge key; a longer one also needs its rarest
    // piece, with 0 standing for none.
    return {edge, n > 2 ? rarestTrigram(fragment) : 0};
}

WordIndex::Rows WordIndex::rowsWithNeighbour(std::string_view fragment, int group, bool before) const
{
    if (!m_base)
        return allRows();
    const auto [edge, rarest] = neighbourKeys(fragment, group, before);
    Rows rows = rowsOfKey(edge);
    // With a second list, only rows in both lists are offered, the two walked in step by
    // nextListedRow.
    if (rarest != 0) {
        rows.m_other = cursorOf(rarest);
        rows.m_both = true;
    }
    return rows;
}

WordIndex::RowsBackward WordIndex::rowsWithNeighbourFromLast(std::string_view fragment, int group, bool before) const
{
    // Unindexed: every row, from the last down.
    if (!m_base) {
        RowsBackward rows;
        rows.m_index = this;
        rows.m_plain = true;
        rows.m_plainLeft = m_plainRows;
        return rows;
    }
    const auto [edge, rarest] = neighbourKeys(fragment, group, before);
    RowsBackward rows;
    rows.m_list = backwardCursorOf(edge);
    if (rarest != 0) {
        rows.m_other = backwardCursorOf(rarest);
        rows.m_both = true;
    }
    rows.m_index = this;
    // Every inserted row is still to be offered, from the highest down.
    rows.m_insertedLeft = m_inserted.size();
    return rows;
}

WordIndex::Rows WordIndex::rowsBeginningWith(std::string_view prefix) const
{
    if (!m_base)
        return allRows();
    const unsigned char *b = bytesOf(prefix);
    // Only the first two bytes are looked up; the caller checks the rest of a longer prefix.
    return rowsOfKey(prefixKey(b[0], b[1]));
}

std::size_t WordIndex::firstLongRowContaining(const WordList &words, char byte) const
{
    if (!m_base) {
        return firstOfAll(
            words, [&](std::string_view row) { return row.size() >= 2 && row.find(byte) != std::string_view::npos; });
    }
    // A row of two bytes or more holds byte exactly when one of its two-byte pieces has byte first
    // or second. So the lists of all 512 such pieces are searched, and the lowest base row is
    // kept.
    const auto b = static_cast<unsigned char>(byte);
    std::size_t first = NoRow;
    for (unsigned other = 0; other < 256; ++other) {
        const auto o = static_cast<unsigned char>(other);
        first = std::min({first, firstBaseRowOfKey(bigramKey(b, o)), firstBaseRowOfKey(bigramKey(o, b))});
    }
    // The lowest surviving base row maps to the lowest current row among the base's rows.
    const std::size_t found = first == NoRow ? NoRow : currentRow(first);
    return std::min(found, firstInserted(words, [&](std::string_view row) {
                        return row.size() >= 2 && row.find(byte) != std::string_view::npos;
                    }));
}

std::size_t WordIndex::firstLongRowBeginningWith(const WordList &words, char byte) const
{
    const auto b = static_cast<unsigned char>(byte);
    if (!m_base) {
        return firstOfAll(words, [&](std::string_view row) {
            return row.size() >= 2 && fold(static_cast<unsigned char>(row[0])) == fold(b);
        });
    }
    std::size_t first = NoRow;
    // Each second byte is tried after byte, so every row of two bytes or more that begins with
    // byte is in one of these lists.
    for (unsigned other = 0; other < 256; ++other) {
        if (other >= 'A' && other <= 'Z')
            continue; // folded into the lower-case key
        first = std::min(first, firstBaseRowOfKey(prefixKey(b, static_cast<unsigned char>(other))));
    }
    const std::size_t found = first == NoRow ? NoRow : currentRow(first);
    return std::min(found, firstInserted(words, [&](std::string_view row) {
                        return row.size() >= 2 && fold(static_cast<unsigned char>(row[0])) == fold(b);
                    }));
}

std::size_t WordIndex::firstRowEqualTo(const WordList &words, char byte) const
{
    const std::string_view wanted(&byte, 1);
    if (!m_base)
        return firstOfAll(words, [&](std::string_view row) { return row == wanted; });
    std::size_t found = NoRow;
    // shortRows is read in its own order, and the first row not deleted whose word is byte alone
    // is taken.
    for (const std::uint32_t row : m_base->shortRows) {
        if (deleted(row))
            continue;
        const std::size_t current = currentRow(row);
        if (words[current] == wanted) {
            found = current;
            break;
        }
    }
    return std::min(found, firstInserted(words, [&](std::string_view row) { return row == wanted; }));
}

std::size_t WordIndex::memoryBytes() const
{
    // Unindexed: nothing is held beyond the object itself.
    if (!m_base)
        return sizeof(WordIndex);
    const WordIndexBase &base = *m_base;
    std::size_t bytes = sizeof(WordIndex) + sizeof(WordIndexBase);
    // Vectors count by capacity, the memory they hold rather than what they use; skips, postings
    // and hash slots count by their totals.
    bytes += base.keys.capacity() * sizeof(std::uint32_t) + base.starts.capacity() * sizeof(std::size_t);
    bytes += base.lasts.capacity() * sizeof(std::uint32_t);
    bytes += base.skipCount * sizeof(WordIndexBase::Skip) + base.skipStarts.capacity() * sizeof(std::uint32_t);
    bytes += base.postingBytes + base.slotCount * sizeof(std::uint64_t);
    bytes += base.shortRows.capacity() * sizeof(std::uint32_t);
    bytes += (m_deleted.capacity() + m_inserted.capacity()) * sizeof(std::uint32_t);
    // Each deleted word counts its string object and its own buffer.
    for (const std::string &word : m_deletedWords)
        bytes += sizeof(std::string) + word.capacity();
    return bytes;
}
