#include "wordset/WordIndex.h"

#include "wordset/WordOrder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace {

// Rows inserted and removed since the base was built, beyond which an index
// is built afresh: every question looks at the inserted rows one by one.
constexpr std::size_t MaxOverlay = 1024;

// Keys of the posting lists: the exact two bytes a row contains, the first
// two bytes of a row folded to lower case, and the three bytes a row
// contains by a 6-bit code of each byte (exact for ASCII letters; other
// bytes share codes, which only adds rows for the caller to turn down).
constexpr std::uint32_t BigramStart = 0;
constexpr std::uint32_t PrefixStart = BigramStart + (1u << 16);
constexpr std::uint32_t TrigramStart = PrefixStart + (1u << 16);
constexpr std::uint32_t KeyCount = TrigramStart + (1u << 18);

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
            codes[byte] = static_cast<std::uint8_t>(27 + byte - 'A');
        else if (byte == '\'')
            codes[byte] = 53;
        else if (byte == '-')
            codes[byte] = 54;
        else if (byte == ' ')
            codes[byte] = 55;
        else if (byte >= 0x80)
            codes[byte] = static_cast<std::uint8_t>(56 + (byte & 3));
        else
            codes[byte] = static_cast<std::uint8_t>(60 + (byte & 3));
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
    return TrigramStart + (std::uint32_t(Codes[a]) << 12 | std::uint32_t(Codes[b]) << 6 | Codes[c]);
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

struct FreeMemory
{
    void operator()(void *memory) const { std::free(memory); }
};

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
    // Open addressing: the high half of a word's hash, and its row + 1;
    // zero for an empty slot. One slot per word folded to lower case, for
    // its first row; later rows of the same word are duplicates.
    std::unique_ptr<std::uint64_t[], FreeMemory> slots;
    std::size_t slotMask = 0;
    // (first row, later row) for words that come more than once, ascending.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> duplicates;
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

// A fresh build, step by step: every row is read twice, once to size the
// posting lists and fill the hash table, once to write the lists.
class WordIndexBuild
{
public:
    explicit WordIndexBuild(std::size_t rows)
        : m_base(std::make_unique<WordIndexBase>())
        , m_last(KeyCount, 0)
        , m_bytes(KeyCount, 0)
    {
        m_base->rows = rows;
        std::size_t capacity = 16;
        while (capacity < rows + rows / 2 + 1)
            capacity *= 2;
        m_base->slots.reset(static_cast<std::uint64_t *>(std::calloc(capacity, sizeof(std::uint64_t))));
        if (!m_base->slots)
            throw std::bad_alloc();
        m_base->slotMask = capacity - 1;
    }

    // One step of the work; true once the index is complete.
    bool step(const WordList &words)
    {
        switch (m_phase) {
        case Phase::Counting:
            if (m_row < m_base->rows) {
                count(words, m_row++);
                return false;
            }
            layOut();
            m_phase = Phase::Writing;
            m_row = 0;
            return false;
        case Phase::Writing:
            if (m_row < m_base->rows) {
                write(words, m_row++);
                return false;
            }
            std::sort(m_base->duplicates.begin(), m_base->duplicates.end());
            m_last = {};
            m_bytes = {};
            m_phase = Phase::Done;
            return true;
        case Phase::Done:
            return true;
        }
        return true;
    }

    std::shared_ptr<const WordIndexBase> take() { return std::move(m_base); }

private:
    enum class Phase { Counting, Writing, Done };

    void count(const WordList &words, std::size_t row)
    {
        const std::string &word = words[row];
        if (word.size() < 2)
            m_base->shortRows.push_back(static_cast<std::uint32_t>(row));
        const auto mark = static_cast<std::uint32_t>(row + 1);
        forEachKey(word, [&](std::uint32_t key) {
            std::uint32_t &last = m_last[key];
            if (last == mark)
                return;
            m_bytes[key] += varintSize(mark - last);
            last = mark;
        });
        addToHashTable(words, row);
    }

    void layOut()
    {
        std::size_t total = 0;
        for (std::uint32_t key = 0; key < KeyCount; ++key) {
            if (m_bytes[key] == 0)
                continue;
            m_base->keys.push_back(key);
            m_base->starts.push_back(total);
            const std::size_t size = m_bytes[key];
            m_bytes[key] = total;
            total += size;
        }
        m_base->starts.push_back(total);
        m_base->postings.reset(new std::uint8_t[total]);
        m_base->postingBytes = total;
        std::fill(m_last.begin(), m_last.end(), 0);
    }

    void write(const WordList &words, std::size_t row)
    {
        const auto mark = static_cast<std::uint32_t>(row + 1);
        std::uint8_t *postings = m_base->postings.get();
        forEachKey(words[row], [&](std::uint32_t key) {
            std::uint32_t &last = m_last[key];
            if (last == mark)
                return;
            std::uint8_t *at = postings + m_bytes[key];
            putVarint(at, mark - last);
            m_bytes[key] = static_cast<std::size_t>(at - postings);
            last = mark;
        });
    }

    void addToHashTable(const WordList &words, std::size_t row)
    {
        const std::string &word = words[row];
        const std::uint64_t hash = foldedHash(word);
        const std::uint64_t tag = hash >> 32;
        std::uint64_t *slots = m_base->slots.get();
        for (std::size_t i = hash & m_base->slotMask;; i = (i + 1) & m_base->slotMask) {
            const std::uint64_t slot = slots[i];
            if (slot == 0) {
                slots[i] = tag << 32 | (row + 1);
                return;
            }
            if (slot >> 32 == tag) {
                const std::size_t first = (slot & 0xFFFFFFFFu) - 1;
                if (WordOrder::equalsIgnoringCase(words[first], word)) {
                    m_base->duplicates.emplace_back(static_cast<std::uint32_t>(first),
                                                    static_cast<std::uint32_t>(row));
                    return;
                }
            }
        }
    }

    Phase m_phase = Phase::Counting;
    std::size_t m_row = 0;
    std::unique_ptr<WordIndexBase> m_base;
    // Per key: the last row counted or written, + 1; then the bytes of its
    // list, and while writing, where its next entry goes.
    std::vector<std::uint32_t> m_last;
    std::vector<std::size_t> m_bytes;
};

// Kept by every snapshot: its index once made, a build under way, and until
// then the list it was made from, by which edits.
class WordIndexSlot
{
public:
    std::shared_ptr<const WordIndex> index;
    std::shared_ptr<WordIndexBuild> build;
    std::shared_ptr<WordIndexSlot> parent;
    std::vector<WordEdit> edits;
    // Edits between this list and the nearest one that had an index or no
    // parent when this one was made.
    std::size_t pendingEdits = 0;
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
    const std::shared_ptr<WordIndexSlot> &from = parent.indexSlot();
    const std::size_t pending = edits.size() + (from->index ? from->index->overlaySize() : from->pendingEdits);
    // Too far from any index to follow one: this list will be built afresh,
    // and the chain of earlier lists need not be kept for it.
    if (pending <= MaxOverlay) {
        slot->parent = from;
        slot->edits = std::move(edits);
        slot->pendingEdits = pending;
    }
    return slot;
}

std::shared_ptr<const WordIndex> WordIndex::of(const WordList &words, const std::function<void()> &pause)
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

std::size_t WordIndex::currentRow(std::size_t baseRow) const
{
    const auto deletedBefore = static_cast<std::size_t>(
        std::lower_bound(m_deleted.begin(), m_deleted.end(), baseRow) - m_deleted.begin());
    const std::size_t survivor = baseRow - deletedBefore;
    // inserted[i] - i never falls: count the inserted rows before the survivor.
    std::size_t low = 0;
    std::size_t high = m_inserted.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (m_inserted[middle] - middle <= survivor)
            low = middle + 1;
        else
            high = middle;
    }
    return survivor + low;
}

std::size_t WordIndex::baseRow(std::size_t currentRow) const
{
    const auto insertedBefore = static_cast<std::size_t>(
        std::lower_bound(m_inserted.begin(), m_inserted.end(), currentRow) - m_inserted.begin());
    const std::size_t survivor = currentRow - insertedBefore;
    std::size_t low = 0;
    std::size_t high = m_deleted.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (m_deleted[middle] - middle <= survivor)
            low = middle + 1;
        else
            high = middle;
    }
    return survivor + low;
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
    const std::uint64_t tag = hash >> 32;
    std::size_t first = NoRow;
    for (std::size_t i = hash & base.slotMask;; i = (i + 1) & base.slotMask) {
        const std::uint64_t slot = base.slots[i];
        if (slot == 0)
            break;
        if (slot >> 32 != tag)
            continue;
        const std::size_t row = (slot & 0xFFFFFFFFu) - 1;
        const auto gone = std::lower_bound(m_deleted.begin(), m_deleted.end(), row);
        const std::string_view text = gone != m_deleted.end() && *gone == row
            ? std::string_view(m_deletedWords[static_cast<std::size_t>(gone - m_deleted.begin())])
            : std::string_view(words[currentRow(row)]);
        if (WordOrder::equalsIgnoringCase(text, word)) {
            first = row;
            break;
        }
    }

    std::size_t found = NoRow;
    if (first != NoRow) {
        if (!deleted(first)) {
            found = currentRow(first);
        } else {
            const auto later = std::equal_range(
                base.duplicates.begin(), base.duplicates.end(), std::pair<std::uint32_t, std::uint32_t>(first, 0),
                [](const auto &a, const auto &b) { return a.first < b.first; });
            for (auto it = later.first; it != later.second; ++it) {
                if (!deleted(it->second)) {
                    found = currentRow(it->second);
                    break;
                }
            }
        }
    }
    return std::min(found, firstInserted(words, [&](std::string_view row) {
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
    bytes += base.duplicates.capacity() * sizeof(base.duplicates[0]);
    bytes += base.shortRows.capacity() * sizeof(std::uint32_t);
    bytes += (m_deleted.capacity() + m_inserted.capacity()) * sizeof(std::uint32_t);
    for (const std::string &word : m_deletedWords)
        bytes += sizeof(std::string) + word.capacity();
    return bytes;
}
