#pragma once

#include "wordset/WordIndex.h"
#include "wordset/WordList.h"

#include <bitset>
#include <memory>
#include <string_view>

class GameView;
class RefusedLetters;
class ScanYield;
class WordSetHost;
struct Module1;

// The computer's side of the game. Every answer is the one a scan of the
// word set in row order, from the top, would give: the first row that fits
// wins. The rows are found through the word set's index (WordIndex) instead
// of being read one by one. A letter refused on one side (its longer
// fragment is a word) is looked up once per move, and the words that offer
// nothing but it are never read. The operations take no arguments; they
// read and leave their results in Module1.
//
// Each operation reads one snapshot of the word set, taken when it starts.
// The yield hook is called after each row an operation looks at, and after
// each step of building an index, so that a long one lets the event loop
// run; whatever runs then cannot change what the operation reads.
class ComputerPlayer
{
public:
    ComputerPlayer(Module1 &module, WordSetHost &wordSet, GameView &view, ScanYield &yield);

    // WordExists = true when a row equals TestWord (ignoring case); never
    // sets it to false.
    void CheckForWord();

    // Judges the fragment after the player's letter, before or after it: a
    // word or an impossible fragment sets GongFlag and tells the player;
    // otherwise play goes on to the computer.
    void CheckValidity2L();
    void CheckValidity2R();

    // The computer's move: a letter and its side, or a concession. The
    // letter is a whole character of the word it comes from.
    void CheckValidity1();

    // The word the computer has in mind for TryThis, or empty for a bluff:
    // Bluff1 wants a longer word that begins with it, Bluff2 any word that
    // contains it.
    void Bluff1();
    void Bluff2();

private:
    // What one operation reads: a snapshot and its index.
    struct Words
    {
        WordListPtr list;
        std::shared_ptr<const WordIndex> index;
    };

    WordListPtr snapshot();
    Words takeWords();
    // Makes the index when this is the first question on the snapshot; a
    // build that the yield hook stops leaves the operation an empty set.
    void indexWords(Words &words);
    void judge();
    bool searchBefore(const Words &words, std::string_view fragment);
    bool searchAfter(const Words &words, std::string_view fragment);
    // A row whose first occurrence of the fragment has room for a letter on
    // the side searched, and that letter; NoRow for none.
    struct Offer
    {
        std::size_t row = static_cast<std::size_t>(-1);
        std::string_view letter;
    };
    // What a search finds: the first row that offers a letter the fragment
    // makes no word with, or, when there is none, the last row that offers
    // a letter.
    struct Found
    {
        Offer accepted;
        Offer last;
    };
    Found findOffers(const Words &words, std::string_view fragment, bool before);
    // Reading rows, those of the fragment.
    Found findOffersRowByRow(const Words &words, WordIndex::Rows &rows, std::string_view fragment, bool before);
    // Whether the longer fragment that letter makes is a word, each letter
    // looked up once.
    bool refused(const Words &words, RefusedLetters &refusals, std::string_view fragment, std::string_view letter,
                 bool before) const;
    // Groups of the bytes next to a fragment (WordIndex::byteGroup).
    using GroupSet = std::bitset<WordIndex::ByteGroups>;
    // The first row that offers a letter the fragment makes no word with;
    // silent gets the groups of bytes that no row offers.
    Offer firstAcceptedOffer(const Words &words, std::string_view fragment, bool before, GroupSet &silent);
    // The last row that offers any letter, none being in the silent groups.
    Offer lastOffer(const Words &words, std::string_view fragment, bool before, const GroupSet &silent);
    void concede();
    void bluff1(const Words &words);
    void bluff2(const Words &words);
    bool isWord(const Words &words, std::string_view word) const;
    std::size_t firstNonEmptyRow(const WordList &list);
    std::size_t firstLongerRowContaining(const Words &words, std::string_view fragment);

    Module1 &m;
    WordSetHost &m_wordSet;
    GameView &m_view;
    ScanYield &m_yield;
};
