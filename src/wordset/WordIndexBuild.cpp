/*
 * Builds a WordIndexBase from a word list over many short calls to step, each doing a bounded
 * piece of one phase so that no single call stalls. Counting reads every row once to size each
 * key's posting list and to fill the case-folded hash table. Laying out turns those sizes into
 * list starts and skip positions, and writing reads every row again to encode the gaps into the
 * reserved bytes. The per-key counters in m_keys carry over between the two passes and change
 * meaning at layout. m_at is the one cursor that every phase restarts from zero.
 */
#include "wordset/WordIndexBuild.h"

#include "wordset/WordIndexBase.h"
#include "wordset/WordIndexFormat.h"
#include "wordset/WordList.h"
#include "wordset/WordOrder.h"

#include <algorithm>

using namespace WordIndexFormat;

WordIndexBuild::WordIndexBuild(std::size_t rows)
    : m_base(std::make_unique<WordIndexBase>())
    , m_keys(KeyCount)
    , m_listStarts(KeyCount)
{
    m_base->rows = rows;
    // Three slots for every two rows: a search that finds nothing
    // then reads five slots on average, most of them in one cache line.
    m_base->slotCount = rows + rows / 2 + 1;
    // The table is left uninitialized here, and the Clearing phase zeros it. There are more slots
    // than rows, and each row fills at most one slot, so a probe in addToHashTable always meets an
    // empty slot.
    m_base->hashSlots.reset(new std::uint64_t[m_base->slotCount]);
    // Room for every key now: an allocation in a later step could
    // keep it waiting on the allocator.
    m_base->keys.reserve(KeyCount);
    m_base->starts.reserve(KeyCount + 1);
    m_base->lasts.reserve(KeyCount);
    m_base->skipStarts.reserve(KeyCount + 1);
}

bool WordIndexBuild::step(const WordList &words)
{
    switch (m_phase) {
    case Phase::Clearing: {
        const std::size_t size = m_base->slotCount;
        // Each step clears 512 slots, which is one page of 64-bit values.
        const std::size_t end = std::min(m_at + PieceBytes / sizeof(std::uint64_t), size);
        std::fill(m_base->hashSlots.get() + m_at, m_base->hashSlots.get() + end, 0);
        m_at = end;
        if (m_at == size)
            next(Phase::Counting);
        return false;
    }
    case Phase::Counting:
        if (m_at < m_base->rows)
            count(words, m_at++);
        else
            next(Phase::LayingOut);
        // The step that finds every row counted only moves on to the next phase.
        return false;
    case Phase::LayingOut:
        if (m_at < KeyCount) {
            // Each step handles 256 keys, so the 163840 keys take 640 steps plus a closing one,
            // whatever the list's size.
            const std::size_t end = std::min<std::size_t>(m_at + 256, KeyCount);
            layOut(static_cast<std::uint32_t>(m_at), static_cast<std::uint32_t>(end));
            m_at = end;
        } else {
            // The end markers let list read starts[i + 1] and skipStarts[i + 1] for the last key
            // too. The buffers can only be sized now that every key's total is known.
            m_base->starts.push_back(m_total);
            m_base->skipStarts.push_back(static_cast<std::uint32_t>(m_totalSkips));
            m_base->postings.reset(new std::uint8_t[m_total]);
            m_base->postingBytes = m_total;
            m_base->skips.reset(new WordIndexBase::Skip[m_totalSkips]);
            m_base->skipCount = m_totalSkips;
            next(Phase::Touching);
        }
        return false;
    case Phase::Touching: {
        // Pages first written all at once would stall one step.
        const std::size_t end = std::min(m_at + PieceBytes, m_total);
        std::fill(m_base->postings.get() + m_at, m_base->postings.get() + end, 0);
        m_at = end;
        if (m_at == m_total) {
            // The key vectors stop growing here, so the slack reserved in the constructor is given
            // back.
            m_base->keys.shrink_to_fit();
            m_base->starts.shrink_to_fit();
            m_base->lasts.shrink_to_fit();
            m_base->skipStarts.shrink_to_fit();
            next(Phase::Writing);
        }
        return false;
    }
    case Phase::Writing:
        if (m_at < m_base->rows) {
            write(words, m_at++);
            return false;
        }
        // Once every row is written, the per-key counters are spent; the index itself stays in
        // m_base until take.
        m_keys = {};
        m_listStarts = {};
        m_phase = Phase::Done;
        return true;
    case Phase::Done:
        return true;
    }
    return true;
}

std::shared_ptr<const WordIndexBase> WordIndexBuild::take()
{
    // This leaves the build without an index, and after it only the Done phase of step runs
    // without touching m_base.
    return std::move(m_base);
}

WordIndexBuild::~WordIndexBuild() = default;

void WordIndexBuild::next(Phase phase)
{
    m_phase = phase;
    // Every phase starts its cursor at zero.
    m_at = 0;
}

void WordIndexBuild::count(const WordList &words, std::size_t row)
{
    const std::string_view word = m_reader(words, row);
    // A row of fewer than two bytes has no key, so it is listed apart; it still enters the hash
    // table below.
    if (word.size() < 2)
        m_base->shortRows.push_back(static_cast<std::uint32_t>(row));
    // Rows are stored plus one so that 0 in Key::last means no row yet. The first gap of a list is
    // then row + 1: rows 0 and 5 give gaps 1 and 5.
    const auto mark = static_cast<std::uint32_t>(row + 1);
    forEachKey(word, [&](std::uint32_t key) {
        Key &state = m_keys[key];
        // A key seen twice in one row counts only once.
        if (state.last == mark)
            return;
        state.bytes += varintSize(mark - state.last);
        state.last = mark;
        ++state.entries;
    });

    if (row == 0) {
        // This seeds the ring with the hashes of rows 0 to 7, or of fewer rows if the list is
        // shorter.
        for (std::size_t ahead = 0; ahead < Ahead && ahead < m_base->rows; ++ahead)
            m_hashes[ahead] = foldedHash(words[ahead]);
    }
    // Row r's hash sits at r % Ahead. It is then replaced by the hash of row r + Ahead, which maps
    // to the same index, and that row's first slot is prefetched for writing.
    const std::uint64_t hash = m_hashes[row % Ahead];
    if (row + Ahead < m_base->rows) {
        const std::uint64_t later = foldedHash(m_aheadReader(words, row + Ahead));
        m_hashes[row % Ahead] = later;
        __builtin_prefetch(m_base->hashSlots.get() + firstSlot(later, m_base->slotCount), 1);
    }
    addToHashTable(words, row, word, hash);
}

void WordIndexBuild::addToHashTable(const WordList &words, std::size_t row, std::string_view word, std::uint64_t hash)
{
    const std::uint64_t tag = tagOf(hash);
    std::uint64_t *slots = m_base->hashSlots.get();
    const std::size_t count = m_base->slotCount;
    for (std::size_t i = firstSlot(hash, count);; i = nextSlot(i, count)) {
        const std::uint64_t slot = slots[i];
        if (slot == 0) {
            // Storing row + 1 keeps an occupied slot nonzero, and that value must fit in RowBits;
            // the tag sits above the LaterRows bit.
            slots[i] = tag | (row + 1);
            return;
        }
        // A tag match is checked against the words themselves, ignoring case, since different
        // words can share a tag. A repeat only sets the LaterRows bit, so the slot keeps the first
        // row.
        if (tagOf(slot) == tag && WordOrder::equalsIgnoringCase(words[(slot & RowBits) - 1], word)) {
            slots[i] = slot | LaterRows;
            return;
        }
    }
}

void WordIndexBuild::layOut(std::uint32_t from, std::uint32_t to)
{
    for (std::uint32_t key = from; key < to; ++key) {
        Key &state = m_keys[key];
        // A key that no row has gets no list and no entry in keys.
        if (state.bytes == 0)
            continue;
        m_base->keys.push_back(key);
        m_base->starts.push_back(m_total);
        // Here last holds the last row plus one.
        m_base->lasts.push_back(state.last - 1);
        m_base->skipStarts.push_back(static_cast<std::uint32_t>(m_totalSkips));
        m_listStarts[key] = m_total;
        const std::size_t size = state.bytes;
        // bytes becomes the write cursor and last goes back to zero, so that write reproduces
        // exactly the gaps that count measured.
        state.bytes = m_total;
        state.last = 0;
        m_total += size;
        const std::size_t skips = state.entries / WordIndexBase::SkipEvery;
        // A list of n entries gets n / 64 skips. entries restarts at the list's first skip index
        // times SkipEvery, so each multiple of 64 reached while writing names the skip's place.
        // For example, a first list of 130 entries takes skips 0 and 1, and the next list starts
        // counting at 128.
        state.entries = static_cast<std::uint32_t>(m_totalSkips * WordIndexBase::SkipEvery);
        m_totalSkips += skips;
    }
}

void WordIndexBuild::write(const WordList &words, std::size_t row)
{
    const auto mark = static_cast<std::uint32_t>(row + 1);
    std::uint8_t *postings = m_base->postings.get();
    forEachKey(m_reader(words, row), [&](std::uint32_t key) {
        Key &state = m_keys[key];
        if (state.last == mark)
            return;
        // The cursor stays inside the list, whose size count measured from the same gaps.
        std::uint8_t *at = postings + state.bytes;
        putVarint(at, mark - state.last);
        state.bytes = static_cast<std::size_t>(at - postings);
        state.last = mark;
        // The skip records this row, and the offset from the list's start where the next entry
        // begins.
        if (++state.entries % WordIndexBase::SkipEvery == 0) {
            m_base->skips[state.entries / WordIndexBase::SkipEvery - 1] = {
                mark - 1, static_cast<std::uint32_t>(state.bytes - m_listStarts[key])};
        }
    });
}
