// Word files on disk: reading, the atomic replacement, failures with their
// reasons, and where the file dialogs start.

#include "TestSupport.h"

#include "wordset/WordFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

using Words = std::vector<std::string>;

// Each private slot is run by QTest as one test; a slot with a _data partner runs once per row
// that the partner adds.
class TestWordFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryByte();
    void roundTripKeepsAFirstWordThatBeginsWithAMark_data();
    void roundTripKeepsAFirstWordThatBeginsWithAMark();
    void savedFileIsInThePreferencesFolder();
    void failuresGiveTheirReason_data();
    void failuresGiveTheirReason();
    void failedWriteKeepsThePreviousFile();
    void dialogsStartInDocuments();
};

void TestWordFile::roundTripKeepsEveryByte()
{
    QTemporaryDir dir;
    // A missing folder is created, as on a first run without one.
    const QString path = dir.filePath(QStringLiteral("new/folder/words.txt"));
    // The words hold leading and trailing spaces, a duplicate, a capital, and non-ASCII bytes both
    // valid and invalid as UTF-8, so a faithful round trip must keep the bytes exactly as they
    // are.
    const Words words {"Zebra", " ice cream ", "cat", "cat", "caf\xC3\xA9", "caf\xE9", "\xF0\x9F\x98\x80"};

    QCOMPARE(WordFile::write(path, *makeWordList(words)), QString());
    // Each word becomes one line ending in LF, including the last, with nothing added in front of
    // the first.
    QCOMPARE(readBytes(path), QByteArray("Zebra\n ice cream \ncat\ncat\ncaf\xC3\xA9\ncaf\xE9\n\xF0\x9F\x98\x80\n"));
    // The target starts non-empty, so the comparison below shows that read replaces the list
    // rather than adding to it.
    WordListPtr read = makeWordList({"left over"});
    QCOMPARE(WordFile::read(path, read), QString());
    QCOMPARE(read->words(), words);

    // An empty set gives an empty file, which reads as an empty set.
    QCOMPARE(WordFile::write(path, *emptyWordList()), QString());
    // Checking that the file exists tells an empty file apart from no file at all.
    QVERIFY(QFile::exists(path));
    QCOMPARE(readBytes(path), QByteArray());
    QCOMPARE(WordFile::read(path, read), QString());
    QCOMPARE(read->words(), Words {});
}

void TestWordFile::roundTripKeepsAFirstWordThatBeginsWithAMark_data()
{
    QTest::addColumn<Words>("words");
    // U+FEFF in UTF-8, which a reader takes for a byte-order mark at the
    // start of a file.
    const std::string mark = "\xEF\xBB\xBF";
    QTest::newRow("first word is the mark") << Words {mark, "cat", "dog"};
    QTest::newRow("first word begins with it") << Words {mark + "cat", "dog"};
    QTest::newRow("first word begins with two") << Words {mark + mark + "cat"};
    QTest::newRow("only a later word has it") << Words {"cat", mark + "dog"};
}

void TestWordFile::roundTripKeepsAFirstWordThatBeginsWithAMark()
{
    QFETCH(Words, words);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.txt"));
    QCOMPARE(WordFile::write(path, *makeWordList(words)), QString());
    // The pointer starts null, so a successful read must supply a list of its own.
    WordListPtr read;
    QCOMPARE(WordFile::read(path, read), QString());
    QCOMPARE(read->words(), words);
    // Written again, the file is the same: nothing accumulates.
    const QByteArray first = readBytes(path);
    // Writing the list that was read, then comparing bytes, catches a writer that adds a mark or a
    // reader that strips one on each pass.
    QCOMPARE(WordFile::write(path, *read), QString());
    QCOMPARE(readBytes(path), first);
}

void TestWordFile::savedFileIsInThePreferencesFolder()
{
    ScopedPreferences preferences;
    QCOMPARE(WordFile::savedWordFilePath(), preferences.filePath(QStringLiteral("Wraithlex2.txt")));
}

void TestWordFile::failuresGiveTheirReason_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("writing");

    // Each fixture fails for root too: permissions alone would not.
    QTest::newRow("read a directory") << "directory" << false;
    QTest::newRow("read a missing file") << "missing" << false;
    QTest::newRow("read below a regular file") << "below file" << false;
    QTest::newRow("write over a directory") << "directory" << true;
    QTest::newRow("write below a regular file") << "below file" << true;
}

void TestWordFile::failuresGiveTheirReason()
{
    QFETCH(QString, fixture);
    QFETCH(bool, writing);

    QTemporaryDir dir;
    // For the missing fixture the path is left as a name that was never created in the fresh
    // folder.
    QString path = dir.filePath(QStringLiteral("words.txt"));
    if (fixture == QLatin1String("directory")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("words.txt")));
        // The file inside gives the later check something to confirm that the directory was
        // neither emptied nor replaced.
        writeBytes(dir.filePath(QStringLiteral("words.txt/inside")), "kept");
    } else if (fixture == QLatin1String("below file")) {
        writeBytes(dir.filePath(QStringLiteral("plain")), "kept");
        path = dir.filePath(QStringLiteral("plain/words.txt"));
    }

    if (writing) {
        // An empty string means success, so any failure must come back with some text.
        QVERIFY(!WordFile::write(path, *makeWordList({"cat"})).isEmpty());
    } else {
        const WordListPtr untouched = makeWordList({"untouched"});
        // Both pointers share one list, so comparing the pointers afterwards shows that a failed
        // read left the caller's pointer as it was.
        WordListPtr words = untouched;
        QVERIFY(!WordFile::read(path, words).isEmpty());
        QCOMPARE(words, untouched);
    }
    // Whatever stood in the way is as it was.
    if (fixture == QLatin1String("directory"))
        QCOMPARE(readBytes(dir.filePath(QStringLiteral("words.txt/inside"))), QByteArray("kept"));
    if (fixture == QLatin1String("below file"))
        QCOMPARE(readBytes(dir.filePath(QStringLiteral("plain"))), QByteArray("kept"));
}

void TestWordFile::failedWriteKeepsThePreviousFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Wraithlex2.txt"));
    writeBytes(path, "cat\ndog\n");
    // A thousand words of nine bytes each come to 9000 bytes, far above the 64-byte limit below.
    const Words many(1000, "aardvark");

    QString reason;
    {
        // The block bounds the limit's lifetime, so the limit applies only to the write and not to
        // the checks that read files afterwards.
        FileSizeLimit limit(64);
        reason = WordFile::write(path, *makeWordList(many));
    }
    // The reason is the system's own, as for a full disk.
    QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(readBytes(path), QByteArray("cat\ndog\n"));
    // No half-written file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("Wraithlex2.txt")});
}

void TestWordFile::dialogsStartInDocuments()
{
    if (QFileInfo(QStringLiteral("/Documents")).isDir())
        QSKIP("this machine has a top-level Documents folder, which always comes first");

    QTemporaryDir home;
    // The old values are kept so the environment can be put back for the tests that run
    // afterwards.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // The config folder is moved inside the temporary home along with HOME, so no settings from
    // the real home affect where the dialogs start.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));

    const QString withoutDocuments = WordFile::dialogFolder();
    QDir(home.path()).mkdir(QStringLiteral("Documents"));
    const QString withDocuments = WordFile::dialogFolder();

    // The environment is put back before any comparison, because a failing QCOMPARE returns at
    // once and would otherwise leave it changed.
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
    // Putting back an empty value would leave the variable set but empty, so a variable that was
    // empty or absent is removed instead.
    if (savedConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");

    // Comparing QDir objects rather than strings lets paths that name the same folder but are
    // spelled differently still match.
    QCOMPARE(QDir(withoutDocuments), QDir(home.path()));
    QCOMPARE(QDir(withDocuments), QDir(home.filePath(QStringLiteral("Documents"))));
}

// A core application without widgets is enough for these tests.
QTEST_GUILESS_MAIN(TestWordFile)
#include "tst_wordfile.moc"
