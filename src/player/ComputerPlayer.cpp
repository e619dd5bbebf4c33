#include "player/ComputerPlayer.h"

#include "game/Module1.h"
#include "player/GameView.h"
#include "player/RefusedLetters.h"
#include "player/ScanYield.h"
#include "player/WholeLetter.h"
#include "wordset/WordIndex.h"
#include "wordset/WordListReader.h"
#include "wordset/WordOrder.h"
#include "wordset/WordSetHost.h"

#include <QString>

#include <algorithm>
#include <bitset>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr std::size_t NoRow = WordIndex::NoRow;

// The first of the rows that fits, with a yield after each one that does not.
template <typename Fits>
std::size_t firstFitting(WordIndex::Rows rows, ScanYield &yield, Fits fits)
{
    for (std::size_t row = rows.next(); row != NoRow; row = rows.next()) {
        if (fits(row))
            return row;
        yield();
    }
    return NoRow;
}

// The whole letter next to the first occurrence of fragment in word, before
// or after it; empty when the word lacks the fragment or that occurrence has
// no room on that side.
std::string_view offeredLetter(std::string_view word, std::string_view fragment, bool before)
{
    const std::size_t at = word.find(fragment);
    if (at == std::string_view::npos)
        return {};
    if (before)
        return at >= 1 ? WholeLetter::endingBefore(word, at) : std::string_view();
    const std::size_t end = at + fragment.size();
    return end < word.size() ? WholeLetter::startingAt(word, end) : std::string_view();
}

}

ComputerPlayer::ComputerPlayer(Module1 &module, WordSetHost &wordSet, GameView &view, ScanYield &yield)
    : m(module)
    , m_wordSet(wordSet)
    , m_view(view)
    , m_yield(yield)
{
}

WordListPtr ComputerPlayer::snapshot()
{
    WordListPtr list = m_wordSet.wordSet();
    return list ? list : emptyWordList();
}

ComputerPlayer::Words ComputerPlayer::takeWords()
{
    Words words {snapshot(), nullptr};
    indexWords(words);
    return words;
}

void ComputerPlayer::indexWords(Words &words)
{
    try {
        words.index = WordIndex::of(
            *words.list, [this] { m_yield(); }, [this] { return m_yield.stopped(); });
    } catch (const std::bad_alloc &) {
        // No memory for an index: this question reads the whole list, row by
        // row, and the next one tries to build it again.
        words.index = WordIndex::unindexed(words.list->size());
        return;
    }
    if (!words.index) {
        // The game has closed during the build: the question ends at once,
        // answered as on an empty set, and nobody sees the answer.
        words.list = emptyWordList();
        words.index = WordIndex::of(*words.list, {});
    }
}

bool ComputerPlayer::isWord(const Words &words, std::string_view word) const
{
    return words.index->firstEqualIgnoringCase(*words.list, word) != NoRow;
}

void ComputerPlayer::CheckForWord()
{
    const Words words = takeWords();
    if (isWord(words, m.TestWord))
        m.WordExists = true;
}

void ComputerPlayer::CheckValidity2L()
{
    judge();
}

void ComputerPlayer::CheckValidity2R()
{
    judge();
}

// Both sides are judged alike: the tests look for the fragment anywhere.
void ComputerPlayer::judge()
{
    m.GongFlag = false;
    const std::string fragment = m.WordString;
    const Words words = takeWords();

    // A fragment that is a word is reported as a word even when longer
    // words contain it.
    const std::size_t word = words.index->firstEqualIgnoringCase(*words.list, fragment);
    if (word != NoRow) {
        m.N = static_cast<std::int32_t>(word);
        m.GongFlag = true;
        m_view.setBanner(QStringLiteral("Sorry, that's a word!"));
        return;
    }

    m.GongFlag = true;
    const std::size_t longer = firstLongerRowContaining(words, fragment);
    if (longer != NoRow) {
        m.N = static_cast<std::int32_t>(longer);
        m.GongFlag = false;
        m_view.setBanner(QStringLiteral("I'm thinking..."));
        m_view.repaintNow();
        return;
    }
    m.N = static_cast<std::int32_t>(words.list->size());
    m_view.setBanner(QStringLiteral("Not possible - you get a letter!"));
    m_view.startTimer2();
}

std::size_t ComputerPlayer::firstNonEmptyRow(const WordList &list)
{
    for (std::size_t row = 0; row < list.size(); ++row) {
        if (!list[row].empty())
            return row;
        m_yield();
    }
    return NoRow;
}

// The first row longer than fragment that contains it.
std::size_t ComputerPlayer::firstLongerRowContaining(const Words &words, std::string_view fragment)
{
    const WordList &list = *words.list;
    if (fragment.empty())
        return firstNonEmptyRow(list);
    if (fragment.size() == 1)
        return words.index->firstLongRowContaining(list, fragment[0]);
    return firstFitting(words.index->rowsContaining(fragment), m_yield, [&](std::size_t row) {
        const WordRow word = list[row];
        return word.size() > fragment.size() && word.find(fragment) != std::string_view::npos;
    });
}

void ComputerPlayer::CheckValidity1()
{
    m.LeftLetter = m.R->draw(1, 10) <= 5;
    m.LetterFound = false;
    m.WordExists = false;
    const std::string fragment = m.WordString;
    const std::size_t length = fragment.size();
    // One snapshot for the whole move, and its index with it.
    Words words {snapshot(), nullptr};
    m.GongFlag = false;
    indexWords(words);

    if (length == 0) {
        m.R->shuffle(m.Alphabet);
        m.TryLetter = m.Alphabet[0];
        m.LetterFound = true;
        m.TryThis = m.TryLetter;
        if (m.LeftLetter)
            bluff2(words);
        else
            bluff1(words);
        return;
    }

    if (length == 1) {
        if (m.LeftLetter) {
            m.R->shuffle(m.Vowel);
            m.TryLetter = m.Vowel[0];
            m.LetterFound = true;
            m.TryThis = m.TryLetter;
            m.TryThis += fragment;
            bluff2(words);
        } else if (WordOrder::equalsIgnoringCase(fragment, "q")) {
            m.TryLetter = std::string(1, 'u');
            m.LetterFound = true;
            m.TryThis = std::string("qu", 2);
            bluff1(words);
        } else {
            m.R->shuffle(m.Vowel);
            m.TryLetter = m.Vowel[0];
            m.LetterFound = true;
            m.TryThis = fragment + m.TryLetter;
            bluff1(words);
        }
        return;
    }

    if (m.LeftLetter) {
        if (searchBefore(words, fragment))
            return;
        m.LeftLetter = false;
        if (searchAfter(words, fragment))
            return;
    } else {
        if (searchAfter(words, fragment))
            return;
        m.LeftLetter = true;
        if (searchBefore(words, fragment))
            return;
    }
    concede();
}

// The letter before the first occurrence of the fragment in the first word
// that has one, unless the longer fragment is itself a word. Every word that
// offers a letter becomes the word in mind as it is tried, so a search that
// fails leaves the last of them there.
bool ComputerPlayer::searchBefore(const Words &words, std::string_view fragment)
{
    const WordList &list = *words.list;
    const Found found = findOffers(words, fragment, true);
    if (found.accepted.row != NoRow) {
        m.N = static_cast<std::int32_t>(found.accepted.row);
        m.Challenge = list[found.accepted.row];
        m.TestWord = std::string(found.accepted.letter);
        m.TestWord += fragment;
        m.LetterFound = true;
        m.TryLetter = std::string(found.accepted.letter);
        return true;
    }
    if (found.last.row != NoRow) {
        m.Challenge = list[found.last.row];
        m.TestWord = std::string(found.last.letter);
        m.TestWord += fragment;
    }
    m.N = static_cast<std::int32_t>(list.size());
    m.WordExists = false;
    return false;
}

// The letter after the first occurrence of the fragment in the first word
// that has one, unless the longer fragment is itself a word.
bool ComputerPlayer::searchAfter(const Words &words, std::string_view fragment)
{
    const WordList &list = *words.list;
    const Found found = findOffers(words, fragment, false);
    if (found.accepted.row != NoRow) {
        m.N = static_cast<std::int32_t>(found.accepted.row);
        m.TestWord = std::string(fragment);
        m.TestWord += found.accepted.letter;
        m.LetterFound = true;
        m.Challenge = list[found.accepted.row];
        m.TryLetter = std::string(found.accepted.letter);
        return true;
    }
    if (found.last.row != NoRow) {
        m.TestWord = std::string(fragment);
        m.TestWord += found.last.letter;
    }
    m.N = static_cast<std::int32_t>(list.size());
    m.WordExists = false;
    return false;
}

bool ComputerPlayer::refused(const Words &words, RefusedLetters &refusals, std::string_view fragment,
                             std::string_view letter, bool before) const
{
    if (refusals.contains(letter))
        return true;
    std::string longer(before ? letter : fragment);
    longer += before ? fragment : letter;
    if (!isWord(words, longer))
        return false;
    refusals.add(letter);
    return true;
}

ComputerPlayer::Found ComputerPlayer::findOffers(const Words &words, std::string_view fragment, bool before)
{
    // A few thousand rows are read one by one sooner than thirty-one groups
    // are looked up; without an index every row is read once, not per group.
    constexpr std::size_t FewRows = 2048;
    WordIndex::Rows rows = words.index->rowsContaining(fragment);
    if (!words.index->indexed() || rows.size() <= FewRows)
        return findOffersRowByRow(words, rows, fragment, before);
    Found found;
    GroupSet silent;
    found.accepted = firstAcceptedOffer(words, fragment, before, silent);
    if (found.accepted.row == NoRow)
        found.last = lastOffer(words, fragment, before, silent);
    return found;
}

ComputerPlayer::Found ComputerPlayer::findOffersRowByRow(const Words &words, WordIndex::Rows &rows,
                                                         std::string_view fragment, bool before)
{
    const WordList &list = *words.list;
    RefusedLetters refusals;
    Found found;
    WordListReader read;
    for (std::size_t row = rows.next(); row != NoRow; row = rows.next()) {
        if (const std::string_view letter = offeredLetter(read(list, row), fragment, before); !letter.empty()) {
            found.last = {row, letter};
            // Most rows offer a letter refused already: known at once.
            if (!refusals.contains(letter) && !refused(words, refusals, fragment, letter, before)) {
                found.accepted = found.last;
                found.last = {};
                return found;
            }
        }
        m_yield();
    }
    return found;
}

// The rows are sought group by group of the byte that meets the fragment
// (WordIndex::byteGroup): a group of one letter whose longer fragment is a
// word is passed over whole, however many words offer it, and each other
// group is read up to its first row that offers a letter that is no refused
// one, or up to the best row found so far. The groups read to their end
// without a row that offers anything are noted in silent.
ComputerPlayer::Offer ComputerPlayer::firstAcceptedOffer(const Words &words, std::string_view fragment, bool before,
                                                         GroupSet &silent)
{
    const WordList &list = *words.list;
    RefusedLetters refusals;
    Offer first;
    for (int group = 0; group < WordIndex::ByteGroups; ++group) {
        const char only = WordIndex::groupLetter(group);
        if (only != 0 && refused(words, refusals, fragment, std::string_view(&only, 1), before))
            continue;
        WordIndex::Rows rows = words.index->rowsWithNeighbour(fragment, group, before);
        bool offers = false;
        std::size_t row = rows.next();
        // NoRow is larger than every row: the reading ends with the rows.
        for (; row < first.row; row = rows.next()) {
            const std::string_view letter = offeredLetter(list[row], fragment, before);
            if (!letter.empty() && WordIndex::byteGroup(before ? letter.back() : letter.front()) == group) {
                offers = true;
                if (!refused(words, refusals, fragment, letter, before)) {
                    first = {row, letter};
                    break;
                }
            }
            m_yield();
        }
        silent[group] = row == NoRow && !offers;
    }
    return first;
}

// Group by group too, from the last row up: the rows without room on the
// side searched (the fragment first at the start, or only at the end) are
// in no group and never read, and neither are the silent groups.
ComputerPlayer::Offer ComputerPlayer::lastOffer(const Words &words, std::string_view fragment, bool before,
                                                const GroupSet &silent)
{
    const WordList &list = *words.list;
    Offer last;
    for (int group = 0; group < WordIndex::ByteGroups; ++group) {
        if (silent[group])
            continue;
        WordIndex::RowsBackward rows = words.index->rowsWithNeighbourFromLast(fragment, group, before);
        for (std::size_t row = rows.next(); row != NoRow && (last.row == NoRow || row > last.row); row = rows.next()) {
            const std::string_view letter = offeredLetter(list[row], fragment, before);
            if (!letter.empty() && WordIndex::byteGroup(before ? letter.back() : letter.front()) == group) {
                last = {row, letter};
                break;
            }
            m_yield();
        }
    }
    return last;
}

void ComputerPlayer::concede()
{
    m.CP = m.CP + 1;
    m_view.setBanner(QStringLiteral("Excellent, I get a letter!"));
    m_view.ScoreLetter1();
    m.LetterFound = false;
}

void ComputerPlayer::Bluff1()
{
    bluff1(takeWords());
}

void ComputerPlayer::Bluff2()
{
    bluff2(takeWords());
}

void ComputerPlayer::bluff1(const Words &words)
{
    const WordList &list = *words.list;
    const std::string fragment = m.TryThis;
    std::size_t found = NoRow;
    if (fragment.empty()) {
        found = firstNonEmptyRow(list);
    } else if (fragment.size() == 1) {
        found = words.index->firstLongRowBeginningWith(list, fragment[0]);
    } else {
        found = firstFitting(words.index->rowsBeginningWith(fragment), m_yield, [&](std::size_t row) {
            const WordRow word = list[row];
            return word.size() > fragment.size()
                && WordOrder::equalsIgnoringCase(word.substr(0, fragment.size()), fragment);
        });
    }
    m.Challenge = found == NoRow ? std::string() : std::string(list[found]);
}

void ComputerPlayer::bluff2(const Words &words)
{
    const WordList &list = *words.list;
    const std::string fragment = m.TryThis;
    std::size_t found = NoRow;
    if (fragment.empty()) {
        found = list.empty() ? NoRow : 0;
    } else if (fragment.size() == 1) {
        found = std::min(words.index->firstLongRowContaining(list, fragment[0]),
                         words.index->firstRowEqualTo(list, fragment[0]));
    } else {
        found = firstFitting(words.index->rowsContaining(fragment), m_yield,
                             [&](std::size_t row) { return list[row].find(fragment) != std::string_view::npos; });
    }
    m.Challenge = found == NoRow ? std::string() : std::string(list[found]);
}
