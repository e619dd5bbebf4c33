// The Word Maintenance window: its controls, the whole-set operations, the
// saved word file, text files and the editing of single words.

#include "ModalDriver.h"
#include "TestSupport.h"

#include "game/Module1.h"
#include "widgets/Desktop.h"
#include "wordset/DefaultWordSet.h"
#include "wordset/Maintenance.h"
#include "wordset/WordFile.h"
#include "wordset/WordSetModel.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <unistd.h>

using Words = std::vector<std::string>;
// Lets QTest data columns hold a vector of words, as addColumn<Words> needs.
Q_DECLARE_METATYPE(Words)

namespace {

// The default set's words in the form wordFileBytes gives them, to compare with the saved file
// after a close.
QByteArray defaultFileBytes()
{
    return wordFileBytes(defaultWordList()->words());
}

}

// Each test gets its own preferences folder, a fresh Module1 and a new Maintenance window built on
// it, not yet shown.
class TestMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controlsFollowTheDesign_data();
    void controlsFollowTheDesign();
    void opensWithTheDefaultSet();
    void clearThenDefaultRestoresTheSet();
    void sortWithShiftHeldKeepsColumnOne();
    void readsTheSavedFile_data();
    void readsTheSavedFile();
    void closingSavesAndOpeningReadsBack();
    void closingAnEmptySetSavesTheDefault();
    void aFirstWordLikeAByteOrderMarkSurvives();
    void failedSaveKeepsWindowAndFile_data();
    void failedSaveKeepsWindowAndFile();
    void unreadableSavedFileIsNeverOverwrittenUnasked_data();
    void unreadableSavedFileIsNeverOverwrittenUnasked();
    void loadFileReplacesAndSorts();
    void loadFailureKeepsTheWords();
    void saveFileWritesEveryWord_data();
    void saveFileWritesEveryWord();
    void addWord_data();
    void addWord();
    void pastedLinesAreWordsOfTheirOwn_data();
    void pastedLinesAreWordsOfTheirOwn();
    void returnFollowsTheDefaultButton();
    void deleteWithNothingSelected();

private:
    // The tests set and append words on the model directly; the cast depends on Wordwell showing a
    // WordSetModel.
    WordSetModel *wordSetModel() { return static_cast<WordSetModel *>(window->Wordwell->model()); }
    // The saved word file lies inside the scoped preferences folder, not in the player's own.
    QString savedFile() const { return preferences->filePath(QStringLiteral("Wraithlex2.txt")); }
    // A fresh window, as the next use after a close creates it.
    void reopen()
    {
        // The old window goes before the new one is made, so the two never exist at once.
        window.reset();
        window = std::make_unique<Maintenance>(m);
    }
    void clickRow(int row)
    {
        // visualRect gives viewport coordinates, so the click goes to the viewport, and the row
        // must be in sight.
        const QRect rect = window->Wordwell->visualRect(wordSetModel()->index(row));
        QTest::mouseClick(window->Wordwell->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Declared first, so it is destroyed last, after the window that reads and writes in it.
    std::unique_ptr<ScopedPreferences> preferences;
    Module1 m;
    std::unique_ptr<Maintenance> window;
};

void TestMaintenance::initTestCase()
{
    // Qt's own file dialogs, which the tests can find and answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestMaintenance::init()
{
    preferences = std::make_unique<ScopedPreferences>();
    m = Module1();
    // Made after the preferences, so the window looks for its saved file in the scoped folder;
    // without one it opens with the default set.
    window = std::make_unique<Maintenance>(m);
}

void TestMaintenance::cleanup()
{
    window.reset();
    // Clears the Shift hook some tests set, so it does not carry into the next test.
    Desktop::setShiftHeldForTesting({});
    preferences.reset();
}

void TestMaintenance::controlsFollowTheDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");

    // Each row is named after the control, and gives its object name, geometry within the content,
    // text and whether its font is bold.
    const auto row = [](const char *name, QRect geometry, const char *text, bool bold) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromLatin1(text) << bold;
    };
    row("Wordwell", {18, 16, 262, 178}, "", false);
    row("StaticText1", {55, 205, 122, 20}, "Number of words:", true);
    row("NumWords", {189, 205, 65, 20}, "81,458", true);
    row("DeleteWord", {69, 287, 157, 20}, "Delete Selected Word", true);
    row("AddWord", {196, 247, 85, 20}, "Add Word", true);
    row("NewWord", {18, 247, 166, 22}, "", false);
    row("Count", {330, 319, 70, 20}, "", false);
    row("Default", {59, 319, 176, 20}, "Use Default Word Set", true);
    row("Wordwell2", {321, 16, 262, 178}, "", false);
    row("DevTest", {330, 367, 124, 20}, "Developer Test", false);
    row("Separator1", {22, 351, 251, 10}, "", false);
    row("LoadFile", {18, 409, 104, 20}, "Load File", true);
    row("SaveFile", {169, 409, 104, 20}, "Save File", true);
    row("SortTable", {340, 319, 104, 20}, "Sort Table", true);
    row("ClearTable", {97, 373, 104, 20}, "Clear Table", true);
}

void TestMaintenance::controlsFollowTheDesign()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, bold);

    // Controls without a text property, such as the list views, give an empty string here, which
    // the rows with "" expect.
    auto *control = window->content()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->property("text").toString(), text);
    QCOMPARE(control->font().bold(), bold);
    // Only the program's own controls lie outside the 300-pixel-wide content.
    const bool programOnly = strings({"Count", "Wordwell2", "DevTest", "SortTable"}).contains(name);
    // Count at x = 330 is one of the program's own, while LoadFile at x = 18 is not.
    QCOMPARE(geometry.left() >= 300, programOnly);
    if (auto *button = qobject_cast<QPushButton *>(control))
        QVERIFY(!button->isDefault());
}

void TestMaintenance::opensWithTheDefaultSet()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Word Maintenance"));
    QCOMPARE(window->content()->size(), QSize(300, 449));
    // Equal minimum and maximum sizes keep the window at a fixed size.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->isVisible());
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));

    QCOMPARE(window->Wordwell->model()->rowCount(), 81458);
    QCOMPARE(window->Wordwell2->model()->rowCount(), 81458);
    QCOMPARE(window->Wordwell->model()->index(0, 0).data().toString(), QStringLiteral("aardvark"));
    QCOMPARE(window->Wordwell->model()->index(81457, 0).data().toString(), QStringLiteral("zymurgy"));
    QCOMPARE(window->wordSet()->size(), std::size_t(81458));
    // The count is shown with a group separator, as "81,458".
    QCOMPARE(window->NumWords->text(), QStringLiteral("81,458"));
    QCOMPARE(m.NoWords, 81458);
    QCOMPARE(window->sortColumn(), 0);
    QVERIFY(window->Wordwell->uniformItemSizes());
}

void TestMaintenance::clearThenDefaultRestoresTheSet()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // With "Zebra" appended the set holds 81,459 words, the size the snapshot must still give
    // after the clear.
    wordSetModel()->append("Zebra");
    const WordListPtr held = window->wordSet();

    // After the clear the window itself, not a control, holds the focus.
    QTest::mouseClick(window->ClearTable, Qt::LeftButton);
    QCOMPARE(window->Wordwell->model()->rowCount(), 0);
    QCOMPARE(window->NumWords->text(), QStringLiteral("0"));
    QCOMPARE(m.NoWords, 0);
    QCOMPARE(QApplication::focusWidget(), window.get());
    // A snapshot taken before the clear still reads every word.
    QCOMPARE(held->size(), std::size_t(81459));

    // The focus is put on NewWord first, so the check below can see that the default button leaves
    // it there.
    window->NewWord->setFocus();
    window->Default->click();
    QCOMPARE(window->Wordwell->model()->rowCount(), 81458);
    QCOMPARE(window->NumWords->text(), QStringLiteral("81,458"));
    QCOMPARE(m.NoWords, 81458);
    QCOMPARE(window->Wordwell->model()->index(81457, 0).data().toString(), QStringLiteral("zymurgy"));
    // "Use Default Word Set" leaves the focus where it was.
    QCOMPARE(QApplication::focusWidget(), window->NewWord);
}

void TestMaintenance::sortWithShiftHeldKeepsColumnOne()
{
    // The words start in reverse order, so only an actual sort puts them right.
    const Words unsorted {"dog", "cat", "ant"};
    bool shift = true;
    // The hook reads the local flag each time, so setting it to false below changes what the next
    // sort sees.
    Desktop::setShiftHeldForTesting([&shift] { return shift; });

    wordSetModel()->setWords(makeWordList(unsorted));
    window->SortTable->click();
    // With Shift held the sort column becomes 1 and the words keep their order.
    QCOMPARE(window->sortColumn(), 1);
    QCOMPARE(window->wordSet()->words(), unsorted);

    // The key is asked at the moment of sorting, not remembered.
    shift = false;
    window->SortTable->click();
    QCOMPARE(window->sortColumn(), 0);
    QCOMPARE(window->wordSet()->words(), (Words {"ant", "cat", "dog"}));
}

void TestMaintenance::readsTheSavedFile_data()
{
    // Each row gives the raw bytes of the saved file, the words read from it and the count the
    // window shows.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Words>("words");
    QTest::addColumn<QString>("count");

    // Case, surrounding spaces, duplicates and the file's order all stay.
    QTest::newRow("kept as written, unsorted")
        << QByteArray("dog\nZebra\n ice cream \ncat\ncat\ncaf\xC3\xA9\n")
        << Words {"dog", "Zebra", " ice cream ", "cat", "cat", "caf\xC3\xA9"} << "6";
    // An empty first line gives an empty set even though words follow it.
    QTest::newRow("empty first line") << QByteArray("\ncat\ndog\n") << Words {} << "0";
    QTest::newRow("empty file") << QByteArray() << Words {} << "0";
    QTest::newRow("empty line ends the set") << QByteArray("cat\ndog\n\nant\n") << Words {"cat", "dog"} << "2";
    QTest::newRow("CRLF") << QByteArray("cat\r\ndog\r\n") << Words {"cat", "dog"} << "2";
    QTest::newRow("CR") << QByteArray("cat\rdog\r") << Words {"cat", "dog"} << "2";
    // Kept as written: a literal ends where a hex escape must end, and the
    // formatter would put the next one on a line of its own.
    // clang-format off
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "cat\ndog\n") << Words {"cat", "dog"} << "2";
    // Bytes that are not UTF-8 are kept as they are in the words.
    QTest::newRow("invalid UTF-8") << QByteArray("caf\xE9\n\xFF" "dog\n") << Words {"caf\xE9", "\xFF" "dog"} << "2";
    // clang-format on
}

void TestMaintenance::readsTheSavedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(Words, words);
    QFETCH(QString, count);

    // The window reads the file when it is made, so it is written first and the window made again.
    writeBytes(savedFile(), file);
    reopen();
    QCOMPARE(window->wordSet()->words(), words);
    QCOMPARE(window->NumWords->text(), count);
    QCOMPARE(m.NoWords, count.toInt());
    // Shown as UTF-8: bytes that are not show as replacement marks.
    for (int row = 0; row < int(words.size()); ++row)
        QCOMPARE(wordSetModel()->index(row).data().toString(), QString::fromUtf8(words[row]));
}

void TestMaintenance::closingSavesAndOpeningReadsBack()
{
    // The fifth word is UTF-8 for "café", the sixth the same word in a single byte 0xE9 that is
    // not UTF-8.
    const Words words {"Zebra", " ice cream ", "cat", "cat", "caf\xC3\xA9", "caf\xE9"};
    const QByteArray bytes("Zebra\n ice cream \ncat\ncat\ncaf\xC3\xA9\ncaf\xE9\n");
    wordSetModel()->setWords(makeWordList(words));

    // Made before the close, so any message box would be answered and counted below.
    ModalDriver driver;
    QVERIFY(window->close());
    QCOMPARE(readBytes(savedFile()), bytes);
    reopen();
    QCOMPARE(window->wordSet()->words(), words);
    // Row 5 holds the lone 0xE9 byte, which shows as a replacement mark.
    QVERIFY(window->Wordwell->model()->index(5, 0).data().toString().contains(QChar::ReplacementCharacter));

    // Unchanged, the file is written again as it was.
    QVERIFY(window->close());
    QCOMPARE(readBytes(savedFile()), bytes);
    QCOMPARE(driver.boxes.size(), 0);

    // Without the file, the default set comes back.
    QVERIFY(QFile::remove(savedFile()));
    reopen();
    QCOMPARE(window->NumWords->text(), QStringLiteral("81,458"));
    QCOMPARE(window->wordSet(), defaultWordList());
}

void TestMaintenance::closingAnEmptySetSavesTheDefault()
{
    // An empty first line reads as zero words, so the window opens with an empty set.
    writeBytes(savedFile(), "\ncat\n");
    reopen();
    QCOMPARE(window->NumWords->text(), QStringLiteral("0"));

    ModalDriver driver;
    QVERIFY(window->close());
    // The close shows one message with only OK, then puts the default set back and saves that.
    QCOMPARE(driver.texts(),
             QStringList {
                 QStringLiteral("There are no words in the Word Maintenance table.  The default words will be used.")});
    QCOMPARE(driver.boxes.first().buttons, QStringList {QStringLiteral("OK")});
    QCOMPARE(window->NumWords->text(), QStringLiteral("81,458"));
    QCOMPARE(readBytes(savedFile()), defaultFileBytes());
}

void TestMaintenance::aFirstWordLikeAByteOrderMarkSurvives()
{
    // The first row is, or begins with, U+FEFF: in a file its bytes look
    // like the byte-order mark that other programs write.
    const std::string mark = "\xEF\xBB\xBF";
    const Words words {mark, mark + "cat", "apple", "cat", "dog"};
    wordSetModel()->setWords(makeWordList(words));

    // Closed and opened again, as at the next start.
    ModalDriver driver;
    QVERIFY(window->close());
    reopen();
    // The file's first line is just the mark's three bytes; read as a byte-order mark they would
    // leave an empty first line, which reads as an empty set, so getting all five words back shows
    // they were not.
    QCOMPARE(window->wordSet()->words(), words);
    QCOMPARE(window->NumWords->text(), QStringLiteral("5"));

    // Save File, then Load File, which sorts the words it reads.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.txt"));
    // The save dialog takes the first path and the load dialog the second, in the order they open.
    driver.files = QStringList {path, path};
    window->SaveFile->click();
    window->ClearTable->click();
    window->LoadFile->click();
    // Load File sorts: the mark's bytes come after the letters, so both marked words go last.
    QCOMPARE(window->wordSet()->words(), (Words {"apple", "cat", "dog", mark, mark + "cat"}));
    QVERIFY(driver.boxes.isEmpty());
}

void TestMaintenance::failedSaveKeepsWindowAndFile_data()
{
    QTest::addColumn<QString>("fixture");
    // Each row names the setup the test builds: a file where the preferences folder should be, or
    // a saved file that cannot grow.
    QTest::newRow("preferences folder is a file") << "folder is a file";
    QTest::newRow("disk full") << "disk full";
}

void TestMaintenance::failedSaveKeepsWindowAndFile()
{
    QFETCH(QString, fixture);

    QString fileToKeep;
    std::unique_ptr<FileSizeLimit> limit;
    if (fixture == QLatin1String("folder is a file")) {
        // A plain file lies where the preferences folder should be, so the folder cannot be made
        // and nothing can be saved in it.
        fileToKeep = preferences->filePath(QStringLiteral("not-a-folder"));
        writeBytes(fileToKeep, "cat\ndog\n");
        Platform::setPreferencesFolderForTesting(fileToKeep);
    } else {
        fileToKeep = savedFile();
        writeBytes(fileToKeep, "cat\ndog\n");
    }
    reopen();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString expectedCount =
        fixture == QLatin1String("disk full") ? QStringLiteral("3") : QStringLiteral("81,459");
    window->NewWord->setText(QStringLiteral("Zebra"));
    window->AddWord->click();
    QCOMPARE(window->NumWords->text(), expectedCount);
    const WordListPtr words = window->wordSet();

    ModalDriver driver;
    if (fixture == QLatin1String("disk full"))
        limit = std::make_unique<FileSizeLimit>(4);
    // The player is told why, and the window stays open with its words.
    QVERIFY(!window->close());
    // The limit is lifted at once, so the checks that read files below are not held by it.
    limit.reset();
    QCOMPARE(driver.boxes.size(), 1);
    QVERIFY2(driver.boxes[0].text.startsWith(QStringLiteral("The words could not be saved to")),
             qPrintable(driver.boxes[0].text));
    QCOMPARE(driver.boxes[0].buttons, (QStringList {QStringLiteral("OK"), QStringLiteral("Close Without Saving")}));
    // The reason names what failed: the folder, or the disk's own error.
    const QString reason = fixture == QLatin1String("disk full")
        ? QStringLiteral("(%1)").arg(qt_error_string(EFBIG))
        : QStringLiteral("(the folder \u201c%1\u201d could not be created)").arg(QDir::toNativeSeparators(fileToKeep));
    QVERIFY2(driver.boxes[0].text.contains(reason), qPrintable(driver.boxes[0].text));
    QVERIFY(window->isVisible());
    QCOMPARE(window->wordSet()->words(), words->words());
    QCOMPARE(window->NumWords->text(), expectedCount);
    // The old file stays as it was, not cut short by the failed write.
    QCOMPARE(readBytes(fileToKeep), QByteArray("cat\ndog\n"));

    // The player may still let the window go.
    driver.presses = QStringList {QStringLiteral("Close Without Saving")};
    if (fixture == QLatin1String("disk full"))
        limit = std::make_unique<FileSizeLimit>(4);
    QVERIFY(window->close());
    limit.reset();
    // The second close adds one box, the one answered with "Close Without Saving".
    QCOMPARE(driver.boxes.size(), 2);
    QVERIFY(!window->isVisible());
    QCOMPARE(readBytes(fileToKeep), QByteArray("cat\ndog\n"));
}

void TestMaintenance::unreadableSavedFileIsNeverOverwrittenUnasked_data()
{
    QTest::addColumn<QString>("fixture");
    // The saved file cannot be read, either because a folder holds its name or because it lacks
    // read permission.
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("no read permission") << "permission";
}

void TestMaintenance::unreadableSavedFileIsNeverOverwrittenUnasked()
{
    QFETCH(QString, fixture);

    QString kept;
    if (fixture == QLatin1String("folder")) {
        // A folder takes the saved file's name; the file written inside it lets the test see that
        // nothing in it is changed.
        QVERIFY(QDir(preferences->path()).mkdir(QStringLiteral("Wraithlex2.txt")));
        kept = savedFile() + QStringLiteral("/inside");
        writeBytes(kept, "cat\ndog\n");
    } else {
        kept = savedFile();
        writeBytes(kept, "cat\ndog\n");
        // Write-only, so opening it to read fails.
        QFile::setPermissions(kept, QFileDevice::WriteOwner);
        // A user who can read the file anyway makes the fixture fail, so the row is skipped.
        if (::access(QFile::encodeName(kept).constData(), R_OK) == 0)
            QSKIP("permissions do not keep this user from reading (root)");
    }
    const auto keptIntact = [&] {
        // Read permission is given back only for this check and taken away again, so the window
        // still cannot read the file afterwards.
        QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QByteArray bytes = readBytes(kept);
        if (fixture == QLatin1String("permission"))
            QFile::setPermissions(kept, QFileDevice::WriteOwner);
        return bytes == "cat\ndog\n";
    };

    ModalDriver driver;
    reopen();
    // The player is told once the window exists, and plays with the default set.
    QTRY_COMPARE(driver.boxes.size(), 1);
    QVERIFY2(driver.boxes[0].text.startsWith(QStringLiteral("Your saved words could not be read from")),
             qPrintable(driver.boxes[0].text));
    QVERIFY(driver.boxes[0].text.contains(QDir::toNativeSeparators(savedFile())));
    QCOMPARE(window->NumWords->text(), QStringLiteral("81,458"));

    // Unedited: closed without a question, and the file left alone.
    QVERIFY(window->close());
    QCOMPARE(driver.boxes.size(), 1);
    QVERIFY(keptIntact());

    // Edited: the player decides, and No leaves the file alone. The edits
    // are not lost for it: the window stays open with them, as after a
    // failed save.
    reopen();
    QTRY_COMPARE(driver.boxes.size(), 2);
    window->NewWord->setText(QStringLiteral("Zebra"));
    window->AddWord->click();
    const Words edited = window->wordSet()->words();
    // The queued "No" answers the question whether to replace the unreadable file.
    driver.presses = QStringList {QStringLiteral("No")};
    QVERIFY(!window->close());
    // This close adds two boxes: the question at index 2 and the notice at index 3 that the words
    // were not saved, and the window stays open.
    QCOMPARE(driver.boxes.size(), 4);
    QVERIFY(driver.boxes[2].text.endsWith(QStringLiteral("Replace it with the words of this window?")));
    QCOMPARE(driver.boxes[2].buttons, (QStringList {QStringLiteral("Yes"), QStringLiteral("No")}));
    // With No as the default button, pressing Return on the question leaves the file alone.
    QCOMPARE(driver.boxes[2].defaultButton, QStringLiteral("No"));
    QVERIFY2(driver.boxes[3].text.startsWith(QStringLiteral("The words of this window were not saved")),
             qPrintable(driver.boxes[3].text));
    QCOMPARE(driver.boxes[3].buttons, (QStringList {QStringLiteral("OK"), QStringLiteral("Close Without Saving")}));
    QCOMPARE(window->wordSet()->words(), edited);
    QVERIFY(keptIntact());

    // At quit, No leads to the offer to save the words elsewhere.
    QTemporaryDir elsewhere;
    const QString rescue = elsewhere.filePath(QStringLiteral("rescued.txt"));
    // Pressed in order: "No" to the replace question, then "Save File…" on the offer; the save
    // dialog takes the rescue path.
    driver.presses = QStringList {QStringLiteral("No"), QStringLiteral("Save File\u2026")};
    driver.files = QStringList {rescue};
    window->closeAtQuit();
    // The two boxes of this close are at indexes 4 and 5, the offer being the last.
    QCOMPARE(driver.boxes.size(), 6);
    QCOMPARE(driver.boxes[5].buttons,
             (QStringList {QStringLiteral("Save File\u2026"), QStringLiteral("Quit Without Saving")}));
    WordListPtr rescued;
    // An empty string from WordFile::read means it succeeded and filled rescued.
    QCOMPARE(WordFile::read(rescue, rescued), QString());
    QCOMPARE(rescued->words(), edited);
    QVERIFY(keptIntact());
}

void TestMaintenance::loadFileReplacesAndSorts()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.txt"));
    writeBytes(path, "cat\ndog\nant\n");
    // The single word "old" must be gone after the load.
    wordSetModel()->setWords(makeWordList({"old"}));

    ModalDriver driver;
    driver.files = QStringList {path};
    window->LoadFile->click();
    QCOMPARE(window->wordSet()->words(), (Words {"ant", "cat", "dog"}));
    QCOMPARE(window->NumWords->text(), QStringLiteral("3"));
    QCOMPARE(driver.dialogs.size(), 1);
    QCOMPARE(driver.dialogs[0].title, QStringLiteral("Select a Text file"));
    // save false means the load opened a dialog for opening a file, not saving one.
    QVERIFY(!driver.dialogs[0].save);
    // Compared as QDir, so two spellings of the same folder still match.
    QCOMPARE(QDir(driver.dialogs[0].folder), QDir(WordFile::dialogFolder()));

    // Cancelled, the set keeps its words and is still sorted and counted.
    wordSetModel()->setWords(makeWordList({"dog", "Cat", "bee", "cat"}));
    // An empty path answers the dialog as if it were cancelled.
    driver.files = QStringList {QString()};
    window->LoadFile->click();
    // Even after a cancel the set is sorted, with "Cat" just before "cat".
    QCOMPARE(window->wordSet()->words(), (Words {"bee", "Cat", "cat", "dog"}));
    QCOMPARE(window->NumWords->text(), QStringLiteral("4"));

    // With Shift held as the load ends, the file's order stays.
    Desktop::setShiftHeldForTesting([] { return true; });
    driver.files = QStringList {path};
    window->LoadFile->click();
    QCOMPARE(window->wordSet()->words(), (Words {"cat", "dog", "ant"}));
    QCOMPARE(window->sortColumn(), 1);
    // One dialog for each of the three loads, and no message boxes.
    QCOMPARE(driver.dialogs.size(), 3);
    QCOMPARE(driver.boxes.size(), 0);
}

void TestMaintenance::loadFailureKeepsTheWords()
{
    QTemporaryDir dir;
    const Words words {"cat", "dog"};
    wordSetModel()->setWords(makeWordList(words));

    ModalDriver driver;
    // A folder cannot be read as a text file, so the read fails and says so once.
    QVERIFY(!window->readTextFile(dir.path()));
    QCOMPARE(driver.boxes.size(), 1);
    QVERIFY(driver.boxes[0].text.startsWith(QStringLiteral("The file \u201c") + QDir::toNativeSeparators(dir.path())));
    QCOMPARE(window->wordSet()->words(), words);
}

void TestMaintenance::saveFileWritesEveryWord_data()
{
    QTest::addColumn<Words>("words");
    QTest::addColumn<QByteArray>("file");

    // An empty set writes an empty file.
    QTest::newRow("empty set") << Words {} << QByteArray();
    QTest::newRow("words as held") << Words {"dog", "Zebra", " ice cream ", "cat", "cat", "caf\xC3\xA9", "caf\xE9"}
                                   << QByteArray("dog\nZebra\n ice cream \ncat\ncat\ncaf\xC3\xA9\ncaf\xE9\n");
}

void TestMaintenance::saveFileWritesEveryWord()
{
    QFETCH(Words, words);
    QFETCH(QByteArray, file);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.txt"));
    wordSetModel()->setWords(makeWordList(words));

    ModalDriver driver;
    // The cancelled save writes nothing at the chosen path.
    driver.files = QStringList {QString()};
    window->SaveFile->click();
    QVERIFY(!QFile::exists(path));

    driver.files = QStringList {path};
    window->SaveFile->click();
    QCOMPARE(readBytes(path), file);
    QCOMPARE(driver.dialogs.size(), 2);
    QVERIFY(driver.dialogs[1].save);
    // The save dialog does not reuse the load dialog's title.
    QVERIFY(driver.dialogs[1].title != QStringLiteral("Select a Text file"));
    QCOMPARE(QDir(driver.dialogs[1].folder), QDir(WordFile::dialogFolder()));
    QCOMPARE(driver.boxes.size(), 0);
    // The saved word file is not touched.
    QVERIFY(!QFile::exists(savedFile()));
}

void TestMaintenance::addWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Words>("words");

    // The rejected rows expect the three starting words unchanged.
    const Words unchanged {"ant", "cat", "dog"};
    QTest::newRow("two letters") << "ab" << unchanged;
    QTest::newRow("two accented letters") << "\u00e9\u00e9" << unchanged;
    // Two characters beyond the basic plane are four QString units but only two letters, and they
    // are turned down like "ab".
    QTest::newRow("two characters beyond the basic plane") << "\U0001F600\U0001F600" << unchanged;
    // Three characters with spaces are accepted, and the leading space sorts the word first.
    QTest::newRow("spaces count") << " a " << Words {" a ", "ant", "cat", "dog"};
    QTest::newRow("capital kept, sorted in") << "Zebra" << Words {"ant", "cat", "dog", "Zebra"};
    QTest::newRow("capital beside its lowercase") << "Cat" << Words {"ant", "Cat", "cat", "dog"};
    QTest::newRow("duplicate") << "cat" << Words {"ant", "cat", "cat", "dog"};
}

void TestMaintenance::addWord()
{
    QFETCH(QString, typed);
    QFETCH(Words, words);

    const Words start {"ant", "cat", "dog"};
    wordSetModel()->setWords(makeWordList(start));
    // The words were set on the model directly, so they are counted before the click to start
    // NumWords at 3.
    window->CountWords();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->NewWord->setText(typed);
    // Text in the field makes Add Word the default button.
    QVERIFY(window->AddWord->isDefault());

    // Made before the click, so the short-word message is answered and recorded.
    ModalDriver driver;
    QTest::mouseClick(window->AddWord, Qt::LeftButton);
    QCOMPARE(window->wordSet()->words(), words);
    QVERIFY(window->NewWord->text().isEmpty());
    QCOMPARE(window->NumWords->text(), QString::number(words.size()));
    // An unchanged set means the typed text was turned down.
    if (words == start) {
        QCOMPARE(driver.texts(), QStringList {QStringLiteral("Words must have at least three letters!")});
        // The field was emptied, which leaves Add Word the default button.
        QVERIFY(window->AddWord->isDefault());
    } else {
        QCOMPARE(driver.boxes.size(), 0);
        QVERIFY(!window->AddWord->isDefault());
        // After an add the window takes the focus and Add Word is no longer the default.
        QCOMPARE(QApplication::focusWidget(), window.get());
        QCOMPARE(m.NoWords, int(words.size()));
    }
}

void TestMaintenance::pastedLinesAreWordsOfTheirOwn_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<Words>("words");
    QTest::addColumn<bool>("tooShort");

    QTest::newRow("three lines") << "cat\ndog\nant" << Words {"ant", "bee", "cat", "dog"} << false;
    QTest::newRow("Windows line ends, one at the end") << "elk\r\nfox\r\n" << Words {"bee", "elk", "fox"} << false;
    // A lone "\r" also ends a line, and the empty lines between are passed over.
    QTest::newRow("blank lines passed over") << "\nelk\n\n\rfox\n\n" << Words {"bee", "elk", "fox"} << false;
    QTest::newRow("spaces kept") << " elk\nfox " << Words {" elk", "bee", "fox "} << false;
    QTest::newRow("a short line among them") << "elk\nox\nfox" << Words {"bee", "elk", "fox"} << true;
    // Two short lines give one message, not two.
    QTest::newRow("two short lines, told once") << "ox\nelk\n a" << Words {"bee", "elk"} << true;
    QTest::newRow("only short lines") << "ox\nab" << Words {"bee"} << true;
    // Line breaks alone give no word, and the message is shown.
    QTest::newRow("only line breaks") << "\n\r\n" << Words {"bee"} << true;
}

void TestMaintenance::pastedLinesAreWordsOfTheirOwn()
{
    QFETCH(QString, pasted);
    QFETCH(Words, words);
    QFETCH(bool, tooShort);

    wordSetModel()->setWords(makeWordList({"bee"}));
    window->CountWords();
    window->show();
    // Pasting with Ctrl+V needs the window active, not just exposed.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QGuiApplication::clipboard()->setText(pasted);
    window->NewWord->setFocus();
    QTest::keyClick(window->NewWord, Qt::Key_V, Qt::ControlModifier);
    // The field holds the pasted text, line breaks included, until Return splits it.
    QCOMPARE(window->NewWord->text(), pasted);

    ModalDriver driver;
    // Return presses the default button, Add Word, which the pasted text made the default.
    QTest::keyClick(window->NewWord, Qt::Key_Return);
    QCOMPARE(window->wordSet()->words(), words);
    QCOMPARE(window->NumWords->text(), QString::number(words.size()));
    QVERIFY(window->NewWord->text().isEmpty());
    QCOMPARE(driver.texts(),
             tooShort ? QStringList {QStringLiteral("Words must have at least three letters!")} : QStringList());
}

void TestMaintenance::returnFollowsTheDefaultButton()
{
    wordSetModel()->setWords(makeWordList({"ant", "cat", "dog"}));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ModalDriver driver;

    // Typing makes Add Word the default button, and Return adds.
    QTest::keyClicks(window->NewWord, QStringLiteral("bee"));
    QVERIFY(window->AddWord->isDefault());
    QVERIFY(!window->DeleteWord->isDefault());
    QTest::keyClick(window->NewWord, Qt::Key_Return);
    QCOMPARE(window->wordSet()->words(), (Words {"ant", "bee", "cat", "dog"}));
    // After an add no button is the default.
    QVERIFY(!window->AddWord->isDefault());
    // With no default button, Return does nothing.
    QTest::keyClick(window.get(), Qt::Key_Return);
    QCOMPARE(window->NumWords->text(), QStringLiteral("4"));

    // A click on a row makes Delete the default button, and Return deletes it.
    clickRow(2);
    // A click on a row makes Delete the default button instead of Add Word.
    QVERIFY(window->DeleteWord->isDefault());
    QVERIFY(!window->AddWord->isDefault());
    QTest::keyClick(window->Wordwell, Qt::Key_Return);
    QCOMPARE(window->wordSet()->words(), (Words {"ant", "bee", "dog"}));
    QCOMPARE(window->NumWords->text(), QStringLiteral("3"));
    QVERIFY(!window->DeleteWord->isDefault());
    // The deleted row's selection is not moved to a neighbour.
    QVERIFY(!window->Wordwell->selectionModel()->hasSelection());

    // Enter on the keypad acts as Return.
    QTest::keyClicks(window->NewWord, QStringLiteral("elk"));
    // Enter on the keypad adds like Return.
    QTest::keyClick(window->NewWord, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(window->wordSet()->words(), (Words {"ant", "bee", "dog", "elk"}));
    QCOMPARE(driver.boxes.size(), 0);
}

void TestMaintenance::deleteWithNothingSelected()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ModalDriver driver;
    // With no row selected, Delete shows only a message and removes nothing.
    QTest::mouseClick(window->DeleteWord, Qt::LeftButton);
    QCOMPARE(driver.texts(), QStringList {QStringLiteral("Please select a word to delete!")});
    QCOMPARE(driver.boxes.first().buttons, QStringList {QStringLiteral("OK")});
    // The window still holds the default list itself, unchanged.
    QCOMPARE(window->wordSet(), defaultWordList());
    QCOMPARE(window->NumWords->text(), QStringLiteral("81,458"));
}

QTEST_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
