#pragma once

#include "wordset/WordList.h"

#include <string>
#include <vector>

// The large word sets of the figures, the same on every machine.
namespace LargeWordSets {

// Every word of the SCOWL lists of size 95 or less (Debian's scowl package),
// lower-cased, kept when it has only the letters a to z and at least three
// of them, without duplicates, sorted: 500,368 words on Debian 12. Empty
// when the lists are not installed.
const std::vector<std::string> &scowl();

// Those words and words made up by an order-3 letter Markov chain trained on
// them (fixed seed, 3 to 24 letters, all distinct), 2,000,000 in all, in the
// order they were made; empty without the lists.
const std::vector<std::string> &twoMillion();

// Those sets as Load File leaves them: read, then sorted.
const WordListPtr &scowlLoaded();
const WordListPtr &twoMillionLoaded();

// The same words in a list of their own, which has no index yet and follows
// none.
WordListPtr copyOf(const WordList &words);

}
