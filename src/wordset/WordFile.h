#pragma once

#include "wordset/WordList.h"

#include <QString>

// Word files on disk: the saved word file and the player's own text files.
// Both hold one word per line (WordText) and are read and written in one
// step each, so nothing can run in the middle of a read or a write.
namespace WordFile {

// The saved word file, directly in the per-user preferences folder.
QString savedWordFilePath();

// Where the open and save dialogs start: the top-level "Documents" folder
// when there is one, else the user's Documents folder, else the home folder.
QString dialogFolder();

// The reason given when the words do not fit in the memory left.
QString notEnoughMemory();

// Reads the words of the file at path into words. Returns an empty string,
// or the reason the file could not be read (notEnoughMemory() among them);
// words are then left untouched.
QString read(const QString &path, WordListPtr &words);

// Replaces the file at path with the words, creating its folder if needed.
// The new file takes the old one's place only once it is completely written,
// so a failed write leaves the previous file as it was. Returns an empty
// string, or the reason the file could not be written. The words go out a
// piece at a time: writing takes no second copy of the set.
QString write(const QString &path, const WordList &words);

}
