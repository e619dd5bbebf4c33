#pragma once

#include "wordset/WordListReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct WordIndexBase;

// A fresh build, step by step, each step short: the hash table cleared a
// piece at a time; every row read to size the posting lists and fill the
// hash table; the lists laid out and their memory touched a piece at a time;
// every row read again to write the lists.
class WordIndexBuild
{
public:
    explicit WordIndexBuild(std::size_t rows);
    ~WordIndexBuild();

    // One step of the work; true once the index is complete.
    bool step(const WordList &words);

    std::shared_ptr<const WordIndexBase> take();

private:
    enum class Phase { Clearing, Counting, LayingOut, Touching, Writing, Done };

    // Memory cleared or touched by one step: a page, whose first touch
    // costs the system more than filling it.
    static constexpr std::size_t PieceBytes = 4096;
    // Rows whose hash is ahead of the row being counted, so that the slot
    // it goes to is on its way into the cache.
    static constexpr std::size_t Ahead = 8;

    // Per key: the last row counted or written, + 1 (0 for none); its
    // entries, then while writing those written after the first of its
    // skips times SkipEvery (so that a skip falls due at every multiple of
    // SkipEvery, and its place is the multiple's); the bytes of its list,
    // then while writing where its next entry goes.
    struct Key
    {
        std::uint32_t last = 0;
        std::uint32_t entries = 0;
        std::size_t bytes = 0;
    };

    void next(Phase phase);
    void count(const WordList &words, std::size_t row);
    void addToHashTable(const WordList &words, std::size_t row, std::string_view word, std::uint64_t hash);
    void layOut(std::uint32_t from, std::uint32_t to);
    void write(const WordList &words, std::size_t row);

    Phase m_phase = Phase::Clearing;
    // The row, key or byte the phase has come to.
    std::size_t m_at = 0;
    std::size_t m_total = 0;
    std::size_t m_totalSkips = 0;
    std::unique_ptr<WordIndexBase> m_base;
    std::vector<Key> m_keys;
    // Where each key's list begins, for the offsets of its skips.
    std::vector<std::size_t> m_listStarts;
    std::array<std::uint64_t, Ahead> m_hashes {};
    // The row being counted or written, and the row hashed ahead of it.
    WordListReader m_reader;
    WordListReader m_aheadReader;
};
