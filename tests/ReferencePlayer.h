/*
 * Each public method takes a fresh snapshot from the WordSetHost, scans it, and leaves its results
 * in the fields of the Module1 it was given (WordExists, Challenge, TryLetter, GongFlag and
 * others) for the caller to read. CheckValidity1 tries one side of the fragment and then the other
 * through searchBefore and searchAfter. Both of those call CheckForWord for each candidate, so one
 * turn can nest a full scan inside another. judge serves both CheckValidity2 calls, and banners
 * and timer starts on the GameView are its side effects.
 */
#pragma once

// The computer player as literal scans of the word set in row order, from the
// top, one row at a time, with no index and nothing remembered: the answers
// that ComputerPlayer must give, and the rows each scan reads (a yield after
// every row that does not end a scan). Test code only.

#include "game/Module1.h"
#include "player/GameView.h"
#include "player/ScanYield.h"
#include "player/WholeLetter.h"
#include "wordset/WordOrder.h"
#include "wordset/WordSetHost.h"

#include <QString>

#include <string>
#include <string_view>

class ReferencePlayer
{
public:
    ReferencePlayer(Module1 &module, WordSetHost &wordSet, GameView &view, ScanYield &yield)
        : m(module)
        , m_wordSet(wordSet)
        , m_view(view)
        , m_yield(yield)
    {
    }

    void CheckForWord()
    {
        const WordListPtr words = m_wordSet.wordSet();
        const std::size_t count = words->size();
        const std::string_view wanted = m.TestWord;
        // The size is compared first so that most rows skip the case-folded comparison.
        const auto length = static_cast<std::uint32_t>(wanted.size());
        for (std::size_t row = 0; row < count; ++row) {
            if ((*words)[row].size() == length && WordOrder::equalsIgnoringCase((*words)[row], wanted)) {
                m.WordExists = true;
                return;
            }
            // A match at row k costs k yields, because no yield follows the row that ends the
            // scan.
            m_yield();
        }
    }

    void CheckValidity2L() { judge(); }
    void CheckValidity2R() { judge(); }

    void CheckValidity1()
    {
        m.LeftLetter = m.R->draw(1, 10) <= 5;
        m.LetterFound = false;
        m.WordExists = false;
        const std::size_t length = m.WordString.size();
        const WordListPtr words = m_wordSet.wordSet();
        // This is -1 for an empty set, so neither search reads a row and the turn ends in the
        // letter branch below.
        const int lastRow = static_cast<int>(words->size()) - 1;
        m.GongFlag = false;

        if (length == 0) {
            m.R->shuffle(m.Alphabet);
            m.TryLetter = m.Alphabet[0];
            m.LetterFound = true;
            m.TryThis = m.TryLetter;
            if (m.LeftLetter)
                Bluff2();
            else
                Bluff1();
            return;
        }

        if (length == 1) {
            if (m.LeftLetter) {
                m.R->shuffle(m.Vowel);
                m.TryLetter = m.Vowel[0];
                m.LetterFound = true;
                m.TryThis = m.TryLetter;
                m.TryThis += m.WordString;
                Bluff2();
            } else if (WordOrder::equalsIgnoringCase(m.WordString, "q")) {
                m.TryLetter = std::string(1, 'u');
                m.LetterFound = true;
                m.TryThis = std::string("qu", 2);
                Bluff1();
            } else {
                m.R->shuffle(m.Vowel);
                m.TryLetter = m.Vowel[0];
                m.LetterFound = true;
                m.TryThis = m.WordString + m.TryLetter;
                Bluff1();
            }
            return;
        }

        // The side chosen by the draw is searched first. LeftLetter is flipped before the other
        // side is tried, so on success it names the side actually found.
        if (m.LeftLetter) {
            if (searchBefore(*words, lastRow))
                return;
            m.LeftLetter = false;
            if (searchAfter(*words, lastRow))
                return;
        } else {
            if (searchAfter(*words, lastRow))
                return;
            m.LeftLetter = true;
            if (searchBefore(*words, lastRow))
                return;
        }
        m.CP = m.CP + 1;
        m_view.setBanner(QStringLiteral("Excellent, I get a letter!"));
        m_view.ScoreLetter1();
        m.LetterFound = false;
    }

    void Bluff1()
    {
        const WordListPtr words = m_wordSet.wordSet();
        const std::string_view fragment = m.TryThis;
        const auto length = static_cast<std::uint32_t>(fragment.size());
        for (std::size_t row = 0; row < words->size(); ++row) {
            // Only rows longer than the fragment whose start matches it, ignoring case, count: for
            // TryThis "qu", "quit" matches but "qu" does not.
            if ((*words)[row].size() > length
                && WordOrder::equalsIgnoringCase(std::string_view((*words)[row]).substr(0, length), fragment)) {
                m.Challenge = (*words)[row];
                return;
            }
            m_yield();
        }
        // Challenge is left empty when no row matches.
        m.Challenge.clear();
    }

    void Bluff2()
    {
        const WordListPtr words = m_wordSet.wordSet();
        const std::string_view fragment = m.TryThis;
        for (std::size_t row = 0; row < words->size(); ++row) {
            // Unlike Bluff1, this match is case-sensitive, may lie anywhere in the row, and
            // accepts a row equal to the fragment.
            if ((*words)[row].find(fragment) != std::string_view::npos) {
                m.Challenge = (*words)[row];
                return;
            }
            m_yield();
        }
        m.Challenge.clear();
    }

private:
    void judge()
    {
        m.GongFlag = false;
        const std::string_view fragment = m.WordString;
        const auto length = static_cast<std::uint32_t>(fragment.size());
        {
            const WordListPtr words = m_wordSet.wordSet();
            // The scan index lives in m.N, so after a return it holds the row that ended the scan,
            // or the row count after a full pass.
            for (m.N = 0; static_cast<std::size_t>(m.N) < words->size(); ++m.N) {
                if ((*words)[m.N].size() == length && WordOrder::equalsIgnoringCase((*words)[m.N], fragment)) {
                    m.GongFlag = true;
                    m_view.setBanner(QStringLiteral("Sorry, that's a word!"));
                    return;
                }
                m_yield();
            }
        }
        // GongFlag is set before the second scan and cleared only if some longer row contains the
        // fragment (case-sensitively), so it stays set when none does.
        m.GongFlag = true;
        {
            const WordListPtr words = m_wordSet.wordSet();
            for (m.N = 0; static_cast<std::size_t>(m.N) < words->size(); ++m.N) {
                if ((*words)[m.N].size() > length && (*words)[m.N].find(fragment) != std::string_view::npos) {
                    m.GongFlag = false;
                    m_view.setBanner(QStringLiteral("I'm thinking..."));
                    m_view.repaintNow();
                    return;
                }
                m_yield();
            }
        }
        m_view.setBanner(QStringLiteral("Not possible - you get a letter!"));
        m_view.startTimer2();
    }

    // The whole letter before the first occurrence of the fragment in the
    // first word that has one, unless the longer fragment is itself a word.
    bool searchBefore(const WordList &words, int lastRow)
    {
        const auto length = static_cast<std::uint32_t>(m.WordString.size());
        for (m.N = 0; m.N <= lastRow; ++m.N) {
            const std::string_view row = words[m.N];
            if (row.size() > length) {
                const std::size_t at = row.find(m.WordString);
                // Only the first occurrence in a row is tried. In "abcab" with fragment "ab", at
                // is 0, so the row is skipped even though a letter comes before the second "ab".
                if (at != std::string_view::npos && at >= 1) {
                    const std::string letter(WholeLetter::endingBefore(row, at));
                    m.Challenge = row;
                    m.TestWord = letter + m.WordString;
                    // CheckForWord overwrites WordExists and yields on every row it reads, so each
                    // candidate adds a whole scan of its own.
                    CheckForWord();
                    if (!m.WordExists) {
                        m.LetterFound = true;
                        m.TryLetter = letter;
                        return true;
                    }
                }
            }
            // This reset keeps a word found for a rejected candidate from carrying into the next
            // row, or out to the caller when the search fails.
            m.WordExists = false;
            m_yield();
        }
        return false;
    }

    // The whole letter after it, likewise.
    bool searchAfter(const WordList &words, int lastRow)
    {
        const std::size_t length = m.WordString.size();
        for (m.N = 0; m.N <= lastRow; ++m.N) {
            const std::string_view row = words[m.N];
            if (row.size() > length) {
                const std::size_t at = row.find(m.WordString);
                // A byte must follow the fragment: for "ab" in "cab", at is 1 and 1 + 2 is not
                // below 3, so no letter is taken.
                if (at != std::string_view::npos && at + length < row.size()) {
                    const std::string letter(WholeLetter::startingAt(row, at + length));
                    m.TestWord = m.WordString + letter;
                    CheckForWord();
                    if (!m.WordExists) {
                        m.LetterFound = true;
                        m.Challenge = row;
                        m.TryLetter = letter;
                        return true;
                    }
                }
            }
            m.WordExists = false;
            m_yield();
        }
        return false;
    }

    Module1 &m;
    WordSetHost &m_wordSet;
    GameView &m_view;
    ScanYield &m_yield;
};
