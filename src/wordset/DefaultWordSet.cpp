/*
 * Parses the built-in word list from the program's resources on the first call, keeps it in a
 * function-local static, and hands that same list to every caller.
 */
#include "wordset/DefaultWordSet.h"

#include "wordset/WordText.h"

#include <QFile>

WordListPtr defaultWordList()
{
    static const WordListPtr list = [] {
        QFile file(QStringLiteral(":/default-words.txt"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The built-in word list is missing from the program's resources");
        // The resource is stored uncompressed, so it maps without a copy.
        if (const uchar *data = file.map(0, file.size())) {
            return WordText::parse(
                std::string_view(reinterpret_cast<const char *>(data), static_cast<std::size_t>(file.size())));
        }
        // When mapping fails, the whole resource is read into memory and parsed from that copy
        // instead.
        const QByteArray text = file.readAll();
        return WordText::parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }();
    return list;
}
