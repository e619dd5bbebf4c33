#include "wordset/WordFile.h"

#include "base/Platform.h"
#include "wordset/WordText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <new>

namespace {

// The words written by one system call.
constexpr std::size_t PieceBytes = 1024 * 1024;

// Writes the words to the open file and commits it. Returns the reason it
// failed, or an empty string.
QString writePieces(QSaveFile &file, const WordList &words)
{
    std::string piece;
    // A piece ends within a block after PieceBytes: room for both, as a rule.
    piece.reserve(PieceBytes + 2 * (WordBlock::Bytes + WordBlock::Rows));
    for (std::size_t row = 0; row < words.size();) {
        piece.clear();
        row = WordText::appendLines(words, row, PieceBytes, piece);
        const char *data = piece.data();
        auto left = static_cast<qint64>(piece.size());
        while (left > 0) {
            // A short write is followed by one that fails with the reason.
            const qint64 written = file.write(data, left);
            if (written <= 0) {
                const QString reason = file.errorString();
                file.cancelWriting();
                return reason;
            }
            data += written;
            left -= written;
        }
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

}

QString WordFile::savedWordFilePath()
{
    return QDir(Platform::preferencesFolder()).filePath(QStringLiteral("Wraithlex2.txt"));
}

QString WordFile::dialogFolder()
{
    const QString candidates[] = {
        QDir(QDir::rootPath()).filePath(QStringLiteral("Documents")),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
    };
    for (const QString &folder : candidates) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

QString WordFile::notEnoughMemory()
{
    return QStringLiteral("not enough memory");
}

QString WordFile::read(const QString &path, WordListPtr &words)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    try {
        const QByteArray text = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return file.errorString();
        // Qt throws where it cannot grow the buffer; a read cut short any
        // other way must not pass for the whole file either, as a save would
        // then replace it with part of its words.
        if (text.size() < file.size())
            return QStringLiteral("it could not be read whole");
        words = WordText::parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    } catch (const std::bad_alloc &) {
        // Whatever was made so far is freed on the way out; words are untouched.
        return notEnoughMemory();
    }
    return {};
}

QString WordFile::write(const QString &path, const WordList &words)
{
    // A first run may find no preferences folder yet. The file's own error
    // would only say that the file is missing, so the folder is named.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder \u201c%1\u201d could not be created").arg(QDir::toNativeSeparators(folder));

    QSaveFile file(path);
    // Unbuffered, so that every failed write shows here: a failure in the
    // final flush of a buffered file would go unnoticed by commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    try {
        return writePieces(file, words);
    } catch (const std::bad_alloc &) {
        // Not committed: the previous file stays as it was.
        file.cancelWriting();
        return notEnoughMemory();
    }
}
