#include "wordset/WordIndex.h"

#include "wordset/WordOrder.h"

#include <algorithm>
#include <array>

namespace {

// Rows inserted and removed since the base was built, beyond which an index
// is built afresh: every question looks at the inserted rows one by one.
constexpr std::size_t MaxOverlay = 1024;

// Keys of the posting lists: the exact two bytes a row contains, the first
// two bytes of a row folded to lower case, and the three bytes a row
// contains by a 5-bit code of each byte: a letter's code ignores its case,
// and other bytes share codes, which only adds rows for the caller to turn
// down. The few thousand keys in use keep the build's counters in cache.
constexpr std::uint32_t BigramStart = 0;
constexpr std::uint32_t PrefixStart = BigramStart + (1u << 16);
constexpr std::uint32_t TrigramStart = PrefixStart + (1u << 16);
constexpr std::uint32_t KeyCount = TrigramStart + (1u << 15);

unsigned char fold(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

constexpr std::array<std::uint8_t, 256> Codes = [] {
    std::array<std::uint8_t, 256> codes {};
    for (int byte = 0; byte < 256; ++byte) {
        if (byte >= 'a' && byte <= 'z')
            codes[byte] = static_cast<std::uint8_t>(1 + byte - 'a');
        else if (byte >= 'A' && byte <= 'Z')
            codes[byte] = static_cast<std::uint8_t>(1 + byte - 'A');
        else if (byte == '\'')
            codes[byte] = 27;
        else if (byte == '-')
            codes[byte] = 28;
        else
            codes[byte] = static_cast<std::uint8_t>(29 + byte % 3);
    }
    return codes;
}();

std::uint32_t bigramKey(unsigned char a, unsigned char b)
{
    return BigramStart + (std::uint32_t(a) << 8 | b);
}

std::uint32_t prefixKey(unsigned char a, unsigned char b)
{
    return PrefixStart + (std::uint32_t(fold(a)) << 8 | fold(b));
}

std::uint32_t trigramKey(unsigned char a, unsigned char b, unsigned char c)
{
    return TrigramStart + (std::uint32_t(Codes[a]) << 10 | std::uint32_t(Codes[b]) << 5 | Codes[c]);
}

const unsigned char *bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char *>(text.data());
}

// Calls visit(key) for every key of word; a key may come more than once.
template <typename Visit>
void forEachKey(std::string_view word, Visit &&visit)
{
    const unsigned char *b = bytesOf(word);
    const std::size_t n = word.size();
    if (n < 2)
        return;
    visit(prefixKey(b[0], b[1]));
    for (std::size_t i = 0; i + 1 < n; ++i)
        visit(bigramKey(b[i], b[i + 1]));
    for (std::size_t i = 0; i + 2 < n; ++i)
        visit(trigramKey(b[i], b[i + 1], b[i + 2]));
}

std::uint64_t foldedHash(std::string_view word)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char byte : word) {
        hash ^= fold(byte);
        hash *= 0x100000001b3ull;
    }
    // FNV-1a leaves the high bits of short words weak; the table uses both halves.
    hash ^= hash >> 32;
    hash *= 0xd6e8feb86659fd93ull;
    hash ^= hash >> 32;
    return hash;
}

// Posting lists hold the gaps between ascending rows, seven bits a byte.
std::size_t varintSize(std::uint32_t value)
{
    std::size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

void putVarint(std::uint8_t *&at, std::uint32_t value)
{
    while (value >= 0x80) {
        *at++ = static_cast<std::uint8_t>(value | 0x80);
        value >>= 7;
    }
    *at++ = static_cast<std::uint8_t>(value);
}

std::uint32_t getVarint(const std::uint8_t *&at)
{
    std::uint32_t value = *at & 0x7F;
    for (int shift = 7; *at++ & 0x80; shift += 7)
        value |= std::uint32_t(*at & 0x7F) << shift;
    return value;
}

// A hash table slot: the high bits of a word's hash, whether later rows
// hold the same word, and its first row + 1; zero when empty.
constexpr std::uint64_t RowBits = 0xFFFFFFFFu;
constexpr std::uint64_t LaterRows = std::uint64_t(1) << 32;

std::uint64_t tagOf(std::uint64_t hash)
{
    return hash >> 33 << 33;
}

}

// The index of one list's rows as they were when it was built.
struct WordIndexBase
{
    std::size_t rows = 0;
    // Keys that have rows, ascending, and where their lists begin; one
    // more start marks the end of the last list.
    std::vector<std::uint32_t> keys;
    std::vector<std::size_t> starts;
    std::unique_ptr<std::uint8_t[]> postings;
    std::size_t postingBytes = 0;
    // Open addressing, one slot per word folded to lower case.
    std::unique_ptr<std::uint64_t[]> slots;
    std::size_t slotMask = 0;
    // Rows of fewer than two bytes, which no posting list holds.
    std::vector<std::uint32_t> shortRows;

    // The bytes of the posting list of key, empty when no row has it.
    std::pair<const std::uint8_t *, const std::uint8_t *> list(std::uint32_t key) const
    {
        const auto at = std::lower_bound(keys.begin(), keys.end(), key);
        if (at == keys.end() || *at != key)
            return {nullptr, nullptr};
        const auto i = static_cast<std::size_t>(at - keys.begin());
        return {postings.get() + starts[i], postings.get() + starts[i + 1]};
    }
};

// A fresh build, step by step, each step short: the hash table cleared a
// piece at a time; every row read to size the posting lists and fill the
// hash table; the lists laid out and their memory touched a piece at a time;
// every row read again to write the lists.
class WordIndexBuild
{
public:
    explicit WordIndexBuild(std::size_t rows)
        : m_base(std::make_unique<WordIndexBase>())
        , m_keys(KeyCount)
    {
        m_base->rows = rows;
        std::size_t capacity = 16;
        while (capacity < rows + rows / 2 + 1)
            capacity *= 2;
        m_base->slots.reset(new std::uint64_t[capacity]);
        m_base->slotMask = capacity - 1;
        // Room for every key now: an allocation in a later step could
        // keep it waiting on the allocator.
        m_base->keys.reserve(KeyCount);
        m_base->starts.reserve(KeyCount + 1);
    }

    // One step of the work; true once the index is complete.
    bool step(const WordList &words)
    {
        switch (m_phase) {
        case Phase::Clearing: {
            const std::size_t size = m_base->slotMask + 1;
            const std::size_t end = std::min(m_at + PieceBytes / sizeof(std::uint64_t), size);
            std::fill(m_base->slots.get() + m_at, m_base->slots.get() + end, 0);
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
            return false;
        case Phase::LayingOut:
            if (m_at < KeyCount) {
                const std::size_t end = std::min<std::size_t>(m_at + 256, KeyCount);
                layOut(static_cast<std::uint32_t>(m_at), static_cast<std::uint32_t>(end));
                m_at = end;
            } else {
                m_base->starts.push_back(m_total);
                m_base->postings.reset(new std::uint8_t[m_total]);
                m_base->postingBytes = m_total;
                next(Phase::Touching);
            }
            return false;
        case Phase::Touching: {
            // Pages first written all at once would stall one step.
            const std::size_t end = std::min(m_at + PieceBytes, m_total);
            std::fill(m_base->postings.get() + m_at, m_base->postings.get() + end, 0);
            m_at = end;
            if (m_at == m_total) {
                m_base->keys.shrink_to_fit();
                m_base->starts.shrink_to_fit();
                next(Phase::Writing);
            }
            return false;
        }
        case Phase::Writing:
            if (m_at < m_base->rows) {
                write(words, m_at++);
                return false;
            }
            m_keys = {};
            m_phase = Phase::Done;
            return true;
        case Phase::Done:
            return true;
        }
        return true;
    }

    std::shared_ptr<const WordIndexBase> take() { return std::move(m_base); }

private:
    enum class Phase { Clearing, Counting, LayingOut, Touching, Writing, Done };

    // Memory cleared or touched by one step: a page, whose first touch
    // costs the system more than filling it.
    static constexpr std::size_t PieceBytes = 4096;
    // Rows whose hash is ahead of the row being counted, so that the slot
    // it goes to is on its way into the cache.
    static constexpr std::size_t Ahead = 8;

    // Per key: the last row counted or written, + 1 (0 for none); the bytes
    // of its list, then while writing where its next entry goes.
    struct Key
    {
        std::uint32_t last = 0;
        std::size_t bytes = 0;
    };

    void next(Phase phase)
    {
        m_phase = phase;
        m_at = 0;
    }

    void count(const WordList &words, std::size_t row)
    {
        const std::string &word = words[row];
        if (word.size() < 2)
            m_base->shortRows.push_back(static_cast<std::uint32_t>(row));
        const auto mark = static_cast<std::uint32_t>(row + 1);
        forEachKey(word, [&](std::uint32_t key) {
            Key &state = m_keys[key];
            if (state.last == mark)
                return;
            state.bytes += varintSize(mark - state.last);
            state.last = mark;
        });

        if (row == 0) {
            for (std::size_t ahead = 0; ahead < Ahead && ahead < m_base->rows; ++ahead)
                m_hashes[ahead] = foldedHash(words[ahead]);
        }
        const std::uint64_t hash = m_hashes[row % Ahead];
        if (row + Ahead < m_base->rows) {
            const std::uint64_t later = foldedHash(words[row + Ahead]);
            m_hashes[row % Ahead] = later;
            __builtin_prefetch(m_base->slots.get() + (later & m_base->slotMask), 1);
        }
        addToHashTable(words, row, hash);
    }

    void addToHashTable(const WordList &words, std::size_t row, std::uint64_t hash)
    {
        const std::string &word = words[row];
        const std::uint64_t tag = tagOf(hash);
        std::uint64_t *slots = m_base->slots.get();
        for (std::size_t i = hash & m_base->slotMask;; i = (i + 1) & m_base->slotMask) {
            const std::uint64_t slot = slots[i];
            if (slot == 0) {
                slots[i] = tag | (row + 1);
                return;
            }
            if (tagOf(slot) == tag && WordOrder::equalsIgnoringCase(words[(slot & RowBits) - 1], word)) {
                slots[i] = slot | LaterRows;
                return;
            }
        }
    }

    void layOut(std::uint32_t from, std::uint32_t to)
    {
        for (std::uint32_t key = from; key < to; ++key) {
            Key &state = m_keys[key];
            if (state.bytes == 0)
                continue;
            m_base->keys.push_back(key);
            m_base->starts.push_back(m_total);
            const std::size_t size = state.bytes;
            state.bytes = m_total;
            state.last = 0;
            m_total += size;
        }
    }

    void write(const WordList &words, std::size_t row)
    {
        const auto mark = static_cast<std::uint32_t>(row + 1);
        std::uint8_t *postings = m_base->postings.get();
        forEachKey(words[row], [&](std::uint32_t key) {
            Key &state = m_keys[key];
            if (state.last == mark)
                return;
            std::uint8_t *at = postings + state.bytes;
            putVarint(at, mark - state.last);
            state.bytes = static_cast<std::size_t>(at - postings);
            state.last = mark;
        });
    }

    Phase m_phase = Phase::Clearing;
    // The row, key or byte the phase has come to.
    std::size_t m_at = 0;
    std::size_t m_total = 0;
    std::unique_ptr<WordIndexBase> m_base;
    std::vector<Key> m_keys;
    std::array<std::uint64_t, Ahead> m_hashes {};
};

// Kept by every snapshot: its index once made, a build under way, and until
// then the list it follows (one with an index, or one that may get one) and
// the edits since.
class WordIndexSlot
{
public:
    std::shared_ptr<const WordIndex> index;
    std::shared_ptr<WordIndexBuild> build;
    std::shared_ptr<WordIndexSlot> parent;
    std::vector<WordEdit> edits;
};

// --- Rows ------------------------------------------------------------------------

std::size_t WordIndex::Rows::nextBaseRow()
{
    const std::vector<std::uint32_t> &deleted = m_index->m_deleted;
    const std::vector<std::uint32_t> &inserted = m_index->m_inserted;
    while (m_at < m_end) {
        m_previous += getVarint(m_at);
        const std::size_t row = m_previous;
        while (m_deletedAt < deleted.size() && deleted[m_deletedAt] < row)
            ++m_deletedAt;
        if (m_deletedAt < deleted.size() && deleted[m_deletedAt] == row)
            continue;
        // The base rows that survive keep their order; the inserted rows
        // take their places among them.
        const std::size_t survivor = row - m_deletedAt;
        while (m_insertedBefore < inserted.size() && inserted[m_insertedBefore] - m_insertedBefore <= survivor)
            ++m_insertedBefore;
        return survivor + m_insertedBefore;
    }
    return NoRow;
}

std::size_t WordIndex::Rows::next()
{
    if (!m_fetched) {
        m_pending = nextBaseRow();
        m_fetched = true;
    }
    // An inserted row may hold anything: every one is offered.
    const std::vector<std::uint32_t> &inserted = m_index->m_inserted;
    if (m_insertedAt < inserted.size() && inserted[m_insertedAt] < m_pending)
        return inserted[m_insertedAt++];
    m_fetched = false;
    return m_pending;
}

// --- Making an index ---------------------------------------------------------------

WordIndex::WordIndex(std::shared_ptr<const WordIndexBase> base)
    : m_base(std::move(base))
{
}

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
    if (slot.index)
        return slot.index;

    if (!slot.build) {
        // The nearest earlier list with an index, and the edits since.
        std::vector<const WordIndexSlot *> path;
        const WordIndexSlot *at = &slot;
        std::size_t edits = 0;
        while (!at->index && at->parent && edits <= MaxOverlay) {
            edits += at->edits.size();
            path.push_back(at);
            at = at->parent.get();
        }
        if (at->index && edits <= MaxOverlay) {
            auto derived = std::make_shared<WordIndex>(*at->index);
            for (auto it = path.rbegin(); it != path.rend(); ++it) {
                for (const WordEdit &edit : (*it)->edits)
                    derived->apply(edit);
            }
            if (derived->overlaySize() <= MaxOverlay) {
                slot.index = std::move(derived);
                slot.parent.reset();
                slot.edits.clear();
                return slot.index;
            }
        }
        slot.parent.reset();
        slot.edits.clear();
        slot.build = std::make_shared<WordIndexBuild>(words.size());
    }

    // Kept here: a question asked during a pause may finish the build and
    // let the slot drop it.
    const std::shared_ptr<WordIndexBuild> build = slot.build;
    while (!build->step(words)) {
        if (pause)
            pause();
        if (slot.index)
            return slot.index;
        if (abandon && abandon())
            return nullptr;
    }
    slot.index = std::make_shared<WordIndex>(build->take());
    slot.build.reset();
    return slot.index;
}

void WordIndex::apply(const WordEdit &edit)
{
    const std::uint32_t row = edit.row;
    if (edit.kind == WordEdit::Kind::Insert) {
        for (std::uint32_t &inserted : m_inserted) {
            if (inserted >= row)
                ++inserted;
        }
        m_inserted.insert(std::lower_bound(m_inserted.begin(), m_inserted.end(), row), row);
        return;
    }
    const auto at = std::lower_bound(m_inserted.begin(), m_inserted.end(), row);
    if (at != m_inserted.end() && *at == row) {
        m_inserted.erase(at);
    } else {
        const auto gone = static_cast<std::uint32_t>(baseRow(row));
        const auto place = std::lower_bound(m_deleted.begin(), m_deleted.end(), gone);
        m_deletedWords.insert(m_deletedWords.begin() + (place - m_deleted.begin()), edit.removed);
        m_deleted.insert(place, gone);
    }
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
    const auto deletedBefore = static_cast<std::size_t>(
        std::lower_bound(m_deleted.begin(), m_deleted.end(), baseRow) - m_deleted.begin());
    const std::size_t survivor = baseRow - deletedBefore;
    return survivor + rowsBeforeSurvivor(m_inserted, survivor);
}

std::size_t WordIndex::baseRow(std::size_t currentRow) const
{
    const auto insertedBefore = static_cast<std::size_t>(
        std::lower_bound(m_inserted.begin(), m_inserted.end(), currentRow) - m_inserted.begin());
    const std::size_t survivor = currentRow - insertedBefore;
    return survivor + rowsBeforeSurvivor(m_deleted, survivor);
}

bool WordIndex::deleted(std::size_t baseRow) const
{
    return std::binary_search(m_deleted.begin(), m_deleted.end(), baseRow);
}

WordIndex::Rows WordIndex::rowsOfKey(std::uint32_t key) const
{
    Rows rows;
    std::tie(rows.m_at, rows.m_end) = m_base->list(key);
    rows.m_index = this;
    return rows;
}

std::size_t WordIndex::firstBaseRowOfKey(std::uint32_t key) const
{
    auto [at, end] = m_base->list(key);
    std::uint32_t row = static_cast<std::uint32_t>(-1);
    while (at < end) {
        row += getVarint(at);
        if (!deleted(row))
            return row;
    }
    return NoRow;
}

template <typename Fits>
std::size_t WordIndex::firstInserted(const WordList &words, Fits fits) const
{
    for (const std::uint32_t row : m_inserted) {
        if (fits(std::string_view(words[row])))
            return row;
    }
    return NoRow;
}

// --- Questions ---------------------------------------------------------------------

std::size_t WordIndex::firstEqualIgnoringCase(const WordList &words, std::string_view word) const
{
    const WordIndexBase &base = *m_base;
    const std::uint64_t hash = foldedHash(word);
    const std::uint64_t tag = tagOf(hash);
    std::uint64_t found = 0;
    for (std::size_t i = hash & base.slotMask;; i = (i + 1) & base.slotMask) {
        const std::uint64_t slot = base.slots[i];
        if (slot == 0)
            break;
        if (tagOf(slot) != tag)
            continue;
        const std::size_t row = (slot & RowBits) - 1;
        const auto gone = std::lower_bound(m_deleted.begin(), m_deleted.end(), row);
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
        if (!deleted(row)) {
            first = currentRow(row);
        } else if (found & LaterRows) {
            // Its first row is gone: a later one may hold the word, among
            // the rows that begin as it does.
            const auto fits = [&](std::size_t later) {
                if (deleted(later))
                    return false;
                const std::string &text = words[currentRow(later)];
                return WordOrder::equalsIgnoringCase(text, word);
            };
            if (word.size() < 2) {
                for (const std::uint32_t later : base.shortRows) {
                    if (later > row && fits(later)) {
                        first = currentRow(later);
                        break;
                    }
                }
            } else {
                const unsigned char *b = bytesOf(word);
                auto [at, end] = base.list(prefixKey(b[0], b[1]));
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
    return std::min(first, firstInserted(words, [&](std::string_view row) {
        return WordOrder::equalsIgnoringCase(row, word);
    }));
}

WordIndex::Rows WordIndex::rowsContaining(std::string_view fragment) const
{
    const unsigned char *b = bytesOf(fragment);
    if (fragment.size() == 2)
        return rowsOfKey(bigramKey(b[0], b[1]));
    // The shortest list of the fragment's three-byte pieces.
    std::uint32_t best = trigramKey(b[0], b[1], b[2]);
    std::size_t bestSize = static_cast<std::size_t>(-1);
    for (std::size_t i = 0; i + 2 < fragment.size(); ++i) {
        const std::uint32_t key = trigramKey(b[i], b[i + 1], b[i + 2]);
        const auto [at, end] = m_base->list(key);
        const auto size = static_cast<std::size_t>(end - at);
        if (size < bestSize) {
            best = key;
            bestSize = size;
        }
    }
    return rowsOfKey(best);
}

WordIndex::Rows WordIndex::rowsBeginningWith(std::string_view prefix) const
{
    const unsigned char *b = bytesOf(prefix);
    return rowsOfKey(prefixKey(b[0], b[1]));
}

std::size_t WordIndex::firstLongRowContaining(const WordList &words, char byte) const
{
    const auto b = static_cast<unsigned char>(byte);
    std::size_t first = NoRow;
    for (unsigned other = 0; other < 256; ++other) {
        const auto o = static_cast<unsigned char>(other);
        first = std::min({first, firstBaseRowOfKey(bigramKey(b, o)), firstBaseRowOfKey(bigramKey(o, b))});
    }
    const std::size_t found = first == NoRow ? NoRow : currentRow(first);
    return std::min(found, firstInserted(words, [&](std::string_view row) {
        return row.size() >= 2 && row.find(byte) != std::string_view::npos;
    }));
}

std::size_t WordIndex::firstLongRowBeginningWith(const WordList &words, char byte) const
{
    const auto b = static_cast<unsigned char>(byte);
    std::size_t first = NoRow;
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
    std::size_t found = NoRow;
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
    const WordIndexBase &base = *m_base;
    std::size_t bytes = sizeof(WordIndex) + sizeof(WordIndexBase);
    bytes += base.keys.capacity() * sizeof(std::uint32_t) + base.starts.capacity() * sizeof(std::size_t);
    bytes += base.postingBytes + (base.slotMask + 1) * sizeof(std::uint64_t);
    bytes += base.shortRows.capacity() * sizeof(std::uint32_t);
    bytes += (m_deleted.capacity() + m_inserted.capacity()) * sizeof(std::uint32_t);
    for (const std::string &word : m_deletedWords)
        bytes += sizeof(std::string) + word.capacity();
    return bytes;
}
