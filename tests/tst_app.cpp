// Start-up, the shared window instances and quitting.

#include "ModalDriver.h"
#include "TestSupport.h"

#include "app/AboutBox.h"
#include "app/App.h"
#include "app/FixedSizeWindows.h"
#include "app/Help.h"
#include "app/UpdateCheck.h"
#include "app/Version.h"
#include "app/selfTest.h"
#include "app/updateWindow.h"
#include "game/Module1.h"
#include "game/NewsLine.h"
#include "game/Window1.h"
#include "wordset/Maintenance.h"
#include "wordset/WordFile.h"
#include "wordset/WordIndex.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>

#include <sys/resource.h>

namespace {

// Records where the Word Maintenance window stands whenever it is shown.
class ShowWatcher : public QObject
{
public:
    QList<int> shownAtTop;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *window = qobject_cast<Maintenance *>(watched))
                shownAtTop.append(window->top());
        }
        return false;
    }
};

// This test program runs itself again, with these set, as a game under a
// file-size limit: the folder of the saved word file, and a folder for Save
// File.
const char PreferencesVariable[] = "WRAITHLEX_TEST_PREFERENCES";
const char ElsewhereVariable[] = "WRAITHLEX_TEST_ELSEWHERE";
// The limit of `ulimit -f 100`, in bytes: far less than the default words.
constexpr rlim_t FileSizeLimitBytes = 100 * 1024;

// The game as main starts it, under a real file-size limit, with SIGXFSZ at
// the disposition a shell leaves it (which ends a process that writes past
// the limit). The player edits the words, closes Word Maintenance, saves to
// a file of their own and quits; every message box is answered and written
// to standard output as JSON.
// This test program runs itself again, with this set to a scenario, as a
// game whose address space is limited once it stands.
const char MemoryVariable[] = "WRAITHLEX_TEST_MEMORY";
// Room left above what the game has mapped when the limit is set: enough
// for windows, boxes and single edits, far from enough for a copy, an index
// or a sort of the large word set below.
constexpr rlim_t MemoryHeadroomBytes = 16 * 1024 * 1024;
// Words of nine letters, in order: about 20 MB as a file.
constexpr int LargeSetWords = 2000000;

QByteArray largeWordFile()
{
    QByteArray text;
    text.reserve(LargeSetWords * 10);
    char word[] = "aaaaaaaaa\n";
    for (int i = 0; i < LargeSetWords; ++i) {
        text.append(word, sizeof word - 1);
        for (int at = 8; at >= 0 && ++word[at] > 'z'; --at)
            word[at] = 'a';
    }
    return text;
}

// What the process has mapped, from the kernel's account of it.
rlim_t addressSpaceInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return rlim_t(line.mid(7).trimmed().split(' ').value(0).toULongLong()) * 1024;
    }
    return 0;
}

void limitAddressSpace()
{
    rlimit limit {};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = addressSpaceInUse() + MemoryHeadroomBytes;
    setrlimit(RLIMIT_AS, &limit);
}

// Lets the event loop run until done answers true, for at most ten seconds.
bool waitUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000)
        QTest::qWait(20);
    return done();
}

// The game as main starts it, its address space limited: from the start
// ("start"), or once the saved words are in ("play"), when the player plays
// a letter against the computer, adds a word, pastes a list too long to sort
// in the memory left, loads the saved file again, and quits. Every message box is answered; what the
// player would see is written to standard output as JSON.
int playShortOfMemory(const QString &scenario)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Platform::setPreferencesFolderForTesting(qEnvironmentVariable(PreferencesVariable));
    const bool fromTheStart = scenario == QLatin1String("start");
    if (fromTheStart)
        limitAddressSpace();

    Module1 m;
    App app(m);
    ModalDriver driver({QStringLiteral("OK"), QStringLiteral("OK")});
    app.start();
    QJsonObject report;
    report.insert(QStringLiteral("wordsAtStart"), qint64(app.wordSet()->size()));
    QTimer::singleShot(0, &app, [&] {
        Window1 *game = app.window1();
        if (fromTheStart) {
            waitUntil([&] { return !driver.boxes.isEmpty() && !QApplication::activeModalWidget(); });
            game->close();
            return;
        }
        limitAddressSpace();
        // What the game is about to meet: there is no room for an index.
        bool indexRefused = false;
        try {
            WordIndex::of(*app.wordSet(), {});
        } catch (const std::bad_alloc &) {
            indexRefused = true;
        }
        report.insert(QStringLiteral("indexRefused"), indexRefused);

        QTest::keyClick(game->YourLetter2, 't');
        report.insert(QStringLiteral("computerMoved"), waitUntil([&] {
                          return !game->ComputerLetter1->text().isEmpty() || !game->ComputerLetter2->text().isEmpty();
                      }));

        app.WordMaintenanceShowWordMaintenance();
        Maintenance *words = app.maintenance();
        words->NewWord->setText(QStringLiteral("zzzzzzzzzz"));
        words->AddWord->click();
        report.insert(QStringLiteral("wordsAfterAdd"), qint64(app.wordSet()->size()));
        // More words than are placed one by one (as many as the field takes):
        // the whole set is sorted.
        const QString pasted = QStringLiteral("bee\n").repeated(8000);
        words->NewWord->setText(pasted);
        words->AddWord->click();
        report.insert(QStringLiteral("wordsAfterPaste"), qint64(app.wordSet()->size()));
        report.insert(QStringLiteral("pasteKept"), words->NewWord->text() == pasted);
        driver.files = QStringList {WordFile::savedWordFilePath()};
        words->LoadFile->click();
        report.insert(QStringLiteral("wordsAfterLoad"), qint64(app.wordSet()->size()));
        game->close();
    });
    const int status = QApplication::exec();

    QJsonArray boxes;
    for (const ModalDriver::Box &box : driver.boxes)
        boxes.append(box.text);
    report.insert(QStringLiteral("boxes"), boxes);
    const QByteArray json = QJsonDocument(report).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    std::fflush(stdout);
    return status;
}

int playUnderFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = FileSizeLimitBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Platform::setPreferencesFolderForTesting(qEnvironmentVariable(PreferencesVariable));

    Module1 m;
    App app(m);
    app.start();
    ModalDriver driver({QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("Quit Without Saving")});
    driver.files = QStringList {QDir(qEnvironmentVariable(ElsewhereVariable)).filePath(QStringLiteral("mine.txt"))};
    bool stayedOpen = false;
    QTimer::singleShot(0, &app, [&] {
        app.WordMaintenanceShowWordMaintenance();
        Maintenance *words = app.maintenance();
        words->NewWord->setText(QStringLiteral("Zebra"));
        words->AddWord->click();
        words->close();
        stayedOpen = words->isVisible();
        words->SaveFile->click();
        app.window1()->close();
    });
    const int status = QApplication::exec();

    QJsonArray boxes;
    for (const ModalDriver::Box &box : driver.boxes)
        boxes.append(QJsonObject {{QStringLiteral("text"), box.text},
                                  {QStringLiteral("buttons"), QJsonArray::fromStringList(box.buttons)}});
    const QByteArray report =
        QJsonDocument(QJsonObject {{QStringLiteral("boxes"), boxes}, {QStringLiteral("stayedOpen"), stayedOpen}})
            .toJson(QJsonDocument::Compact);
    std::fwrite(report.constData(), 1, std::size_t(report.size()), stdout);
    std::fflush(stdout);
    return status;
}

}

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsWithTheGameWindowAlone();
    void closedWindowComesBackFresh();
    void closingTheGameWindowQuits();
    void gameReadsTheEditedSetBackAfterAClose();
    void quitTellsWhenTheWordsCannotBeSaved();
    void fileSizeLimitFailsLikeAFullDisk();
    void shortOfMemoryAtStartKeepsTheSavedFile();
    void shortOfMemoryInPlayRefusesAndSaves();
    void closingDuringTheComputersMoveEndsTheWork();
    void versionComesFromTheBuild();
    void windowsOfferNoMaximising_data();
    void windowsOfferNoMaximising();
    void maximisedWindowReturnsToItsSize_data();
    void maximisedWindowReturnsToItsSize();
    void maximisedMessageBoxReturnsToItsSize();
    void strictWindowSystemSeesNoMaximisedFrame();

private:
    // Opens one of the program's windows, by the name of its class, as its
    // menu command does.
    QWidget *openWindow(const QString &name);

    // Stands in for the update server: takes the request and never answers.
    QTcpServer silentServer;
    std::unique_ptr<ScopedPreferences> preferences;
    std::unique_ptr<Module1> m;
    std::unique_ptr<App> app;
};

void TestApp::initTestCase()
{
    // Qt's own file dialogs, which the tests can find and answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestApp::init()
{
    preferences = std::make_unique<ScopedPreferences>();
    m = std::make_unique<Module1>();
    app = std::make_unique<App>(*m);
}

void TestApp::cleanup()
{
    UpdateCheck::setUpdateUrlForTesting(QUrl());
    app.reset();
    m.reset();
    preferences.reset();
}

void TestApp::startsWithTheGameWindowAlone()
{
    ShowWatcher watcher;
    qApp->installEventFilter(&watcher);
    app->start();
    qApp->removeEventFilter(&watcher);

    QVERIFY(m->R);
    Window1 *game = app->window1();
    QVERIFY(QTest::qWaitForWindowExposed(game));
    QCOMPARE(game->left(), 10);
    QCOMPARE(game->top(), 50);
    QCOMPARE(game->Banner->text(), QStringLiteral("You go first!"));

    Maintenance *words = app->maintenance();
    QVERIFY(!words->isVisible());
    QCOMPARE(words->left(), 350);
    QCOMPARE(words->top(), 70);
    QCOMPARE(watcher.shownAtTop, QList<int> {-1000});
    QCOMPARE(app->wordSet()->size(), std::size_t(81458));
    QVERIFY(!app->wordSetWindowVisible());
    QCOMPARE(m->NoWords, 81458);

    const QWidgetList visible = [] {
        QWidgetList windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                windows.append(w);
        return windows;
    }();
    QCOMPARE(visible, QWidgetList {game});
    // The shared instance gives the same windows again.
    QCOMPARE(app->window1(), game);
    QCOMPARE(app->maintenance(), words);
}

void TestApp::closedWindowComesBackFresh()
{
    app->start();
    Maintenance *first = app->maintenance();
    first->NewWord->setText(QStringLiteral("typed"));
    QPointer<Maintenance> closed(first);
    first->show();
    QVERIFY(first->close());

    // Forgotten at once, before the deferred deletion has run.
    Maintenance *second = app->maintenance();
    QVERIFY(second != first);
    QVERIFY(second->NewWord->text().isEmpty());
    QCOMPARE(second->NumWords->text(), QStringLiteral("81,458"));
    QVERIFY(!second->isVisible());
    QTRY_VERIFY(!closed);
}

void TestApp::closingTheGameWindowQuits()
{
    app->start();
    app->maintenance()->show();
    QTimer::singleShot(0, app->window1(), [this] { app->window1()->close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestApp::gameReadsTheEditedSetBackAfterAClose()
{
    app->start();
    Maintenance *words = app->maintenance();
    words->show();
    words->NewWord->setText(QStringLiteral("Zebra"));
    words->AddWord->click();
    QVERIFY(words->close());

    // The game's next read creates a fresh hidden window from the saved file.
    const WordListPtr set = app->wordSet();
    QVERIFY(app->maintenance() != words);
    QVERIFY(!app->wordSetWindowVisible());
    QCOMPARE(set->size(), std::size_t(81459));
    const std::vector<std::string> setWords = set->words();
    QCOMPARE(std::count(setWords.begin(), setWords.end(), std::string("Zebra")), 1);
    QCOMPARE(app->maintenance()->NumWords->text(), QStringLiteral("81,459"));
}

void TestApp::quitTellsWhenTheWordsCannotBeSaved()
{
    // A preferences "folder" that is a file: no one can write below it.
    const QString notAFolder = preferences->filePath(QStringLiteral("not-a-folder"));
    QFile blocker(notAFolder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Platform::setPreferencesFolderForTesting(notAFolder);
    QTemporaryDir elsewhere;
    const QString rescue = elsewhere.filePath(QStringLiteral("rescued.txt"));

    app->start();
    ModalDriver driver;
    driver.presses = QStringList {QStringLiteral("Save File\u2026")};
    driver.files = QStringList {rescue};
    QTimer::singleShot(0, app->window1(), [this] { app->window1()->close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QCOMPARE(driver.boxes.size(), 1);
    QVERIFY2(driver.boxes[0].text.startsWith(QStringLiteral("The words could not be saved to")),
             qPrintable(driver.boxes[0].text));
    QCOMPARE(driver.boxes[0].buttons,
             (QStringList {QStringLiteral("Save File\u2026"), QStringLiteral("Quit Without Saving")}));
    // The words the player chose to keep are in the file they picked.
    WordListPtr rescued;
    QCOMPARE(WordFile::read(rescue, rescued), QString());
    QCOMPARE(rescued->size(), std::size_t(81458));
}

void TestApp::fileSizeLimitFailsLikeAFullDisk()
{
    QTemporaryDir elsewhere;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(PreferencesVariable), preferences->path());
    environment.insert(QLatin1String(ElsewhereVariable), elsewhere.path());
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(game.waitForFinished(60000));

    // Not ended by the signal: every failed write was told, with its reason.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    const QJsonObject report = QJsonDocument::fromJson(game.readAllStandardOutput()).object();
    const QJsonArray boxes = report.value(QLatin1String("boxes")).toArray();
    QCOMPARE(boxes.size(), 3);
    const QString tooLarge = QStringLiteral(" (%1).").arg(qt_error_string(EFBIG));
    const auto text = [&](int i) { return boxes[i].toObject().value(QLatin1String("text")).toString(); };
    const auto buttons = [&](int i) {
        return boxes[i].toObject().value(QLatin1String("buttons")).toVariant().toStringList();
    };
    // Closing Word Maintenance: the window stays open with its words.
    QVERIFY2(
        text(0).contains(QDir::toNativeSeparators(WordFile::savedWordFilePath()) + QStringLiteral("\u201d") + tooLarge),
        qPrintable(text(0)));
    QCOMPARE(buttons(0), (QStringList {QStringLiteral("OK"), QStringLiteral("Close Without Saving")}));
    QVERIFY(report.value(QLatin1String("stayedOpen")).toBool());
    // Save File.
    QVERIFY2(text(1).endsWith(tooLarge), qPrintable(text(1)));
    QCOMPARE(buttons(1), QStringList {QStringLiteral("OK")});
    // Quitting offers Save File.
    QVERIFY2(text(2).contains(tooLarge), qPrintable(text(2)));
    QCOMPARE(buttons(2), (QStringList {QStringLiteral("Save File\u2026"), QStringLiteral("Quit Without Saving")}));
    QVERIFY(!QFile::exists(WordFile::savedWordFilePath()));
}

namespace {

// Runs the game short of memory in the given scenario; returns its report.
QJsonObject runShortOfMemory(const QString &preferences, const QString &scenario)
{
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(PreferencesVariable), preferences);
    environment.insert(QLatin1String(MemoryVariable), scenario);
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(QCoreApplication::applicationFilePath(), {});
    if (!game.waitForFinished(120000) || game.exitStatus() != QProcess::NormalExit || game.exitCode() != 0) {
        qWarning("the game ended with status %d, code %d", int(game.exitStatus()), game.exitCode());
        return {};
    }
    return QJsonDocument::fromJson(game.readAllStandardOutput()).object();
}

bool addressSpaceIsChecked()
{
#if defined(__SANITIZE_ADDRESS__)
    return false; // its shadow memory is mapped far beyond any limit
#else
    return true;
#endif
}

}

void TestApp::shortOfMemoryAtStartKeepsTheSavedFile()
{
    if (!addressSpaceIsChecked())
        QSKIP("AddressSanitizer maps more than any address-space limit allows");
    const QByteArray saved = largeWordFile();
    writeBytes(WordFile::savedWordFilePath(), saved);

    const QJsonObject report = runShortOfMemory(preferences->path(), QStringLiteral("start"));
    QVERIFY(!report.isEmpty());
    // The saved words were not read: the built-in words stand in, the player
    // is told why, and the file is left as it was at quitting.
    QCOMPARE(report.value(QLatin1String("wordsAtStart")).toInteger(), 81458);
    const QJsonArray boxes = report.value(QLatin1String("boxes")).toArray();
    QCOMPARE(boxes.size(), 1);
    const QString told = boxes[0].toString();
    QVERIFY2(told.startsWith(QStringLiteral("Your saved words could not be read from")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("” (not enough memory).")), qPrintable(told));
    QVERIFY(readBytes(WordFile::savedWordFilePath()) == saved);
}

void TestApp::shortOfMemoryInPlayRefusesAndSaves()
{
    if (!addressSpaceIsChecked())
        QSKIP("AddressSanitizer maps more than any address-space limit allows");
    writeBytes(WordFile::savedWordFilePath(), largeWordFile());

    const QJsonObject report = runShortOfMemory(preferences->path(), QStringLiteral("play"));
    QVERIFY(!report.isEmpty());
    QCOMPARE(report.value(QLatin1String("wordsAtStart")).toInteger(), LargeSetWords);
    QVERIFY(report.value(QLatin1String("indexRefused")).toBool());
    // The computer answered from the list itself.
    QVERIFY(report.value(QLatin1String("computerMoved")).toBool());
    // One word fits; the pasted list cannot be sorted in, so none of it is
    // added, the player is told, and the list is still in the field. A file
    // too large to read leaves the words as they were.
    QCOMPARE(report.value(QLatin1String("wordsAfterAdd")).toInteger(), LargeSetWords + 1);
    QCOMPARE(report.value(QLatin1String("wordsAfterPaste")).toInteger(), LargeSetWords + 1);
    QVERIFY(report.value(QLatin1String("pasteKept")).toBool());
    QCOMPARE(report.value(QLatin1String("wordsAfterLoad")).toInteger(), LargeSetWords + 1);
    const QJsonArray boxes = report.value(QLatin1String("boxes")).toArray();
    QVERIFY2(boxes.size() == 3, QJsonDocument(boxes).toJson().constData());
    QCOMPARE(boxes[0].toString(), QStringLiteral("No peeking at words during a game!"));
    QCOMPARE(boxes[1].toString(),
             QStringLiteral("There is not enough memory to add the words.\n\nThe words are unchanged."));
    const QString unread = boxes[2].toString();
    QVERIFY2(unread.endsWith(QStringLiteral("” could not be read (not enough memory).\n\nThe words are unchanged.")),
             qPrintable(unread));
    // The close-time save needed no second copy of the set.
    WordListPtr saved;
    QCOMPARE(WordFile::read(WordFile::savedWordFilePath(), saved), QString());
    QCOMPARE(saved->size(), std::size_t(LargeSetWords + 1));
    QCOMPARE(std::string((*saved)[saved->size() - 1]), std::string("zzzzzzzzzz"));
}

void TestApp::closingDuringTheComputersMoveEndsTheWork()
{
    // Enough words that indexing them takes many steps, each of which lets
    // the event loop run.
    std::vector<std::string> words(100000, "qazz");
    words.push_back("azz");
    writeBytes(WordFile::savedWordFilePath(), wordFileBytes(words));
    app->start();
    Window1 *game = app->window1();
    QPointer<Maintenance> loaded = app->maintenance();
    QTest::keyClick(game->YourLetter2, 'z');
    QTest::keyClick(game->YourLetter1, 'z');
    QCOMPARE(m->WordString, std::string("zz"));
    // The same words loaded afresh, as by Load File: the computer's move is
    // the first question on them, and indexes them as it starts.
    QVERIFY(loaded->readTextFile(WordFile::savedWordFilePath()));

    // The player closes the game window while the computer thinks.
    bool scanning = false;
    bool closedWhileScanning = false;
    int servedAfterClose = -1;
    int served = 0;
    QTimer::singleShot(0, game, [&] {
        QTimer::singleShot(0, game, [&] {
            closedWhileScanning = scanning;
            game->close();
            QTimer::singleShot(0, qApp, [&] { ++served; });
        });
        scanning = true;
        QMetaObject::invokeMethod(game->Timer2, "timeout");
        scanning = false;
        servedAfterClose = served;
    });
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(closedWhileScanning);

    // The rest of the move served no more events, made no Word Maintenance
    // window (which would read the file again), and the file holds what the
    // quit saved.
    QCOMPARE(servedAfterClose, 0);
    QVERIFY(!app->maintenance());
    QTRY_VERIFY(!loaded);
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<Maintenance *>(window), "a Word Maintenance window was made after the quit");
    WordListPtr saved;
    QCOMPARE(WordFile::read(WordFile::savedWordFilePath(), saved), QString());
    QCOMPARE(saved->words(), words);
}

void TestApp::versionComesFromTheBuild()
{
    QCOMPARE(Version::MajorVersion, 2);
    QCOMPARE(Version::MinorVersion, 1);
    QCOMPARE(Version::BugVersion, 0);
    QCOMPARE(QString::fromLatin1(Version::ShortVersion), QStringLiteral("2.1.0"));
    QCOMPARE(QString::fromLatin1(Version::LongVersion), QStringLiteral("2.1.0"));
}

QWidget *TestApp::openWindow(const QString &name)
{
    app->start();
    if (name == QLatin1String("Window1"))
        return app->window1();
    if (name == QLatin1String("Maintenance")) {
        app->WordMaintenanceShowWordMaintenance();
        return app->maintenance();
    }
    if (name == QLatin1String("selfTest")) {
        app->CheckforUpdateCheckNow();
        return app->selfTestWindow();
    }
    if (name == QLatin1String("Help")) {
        app->HelpShow();
        return app->help();
    }
    if (name == QLatin1String("AboutBox")) {
        app->WraithlexHelpAbout();
        return app->aboutBox();
    }
    if (!silentServer.isListening() && !silentServer.listen(QHostAddress::LocalHost))
        return nullptr;
    UpdateCheck::setUpdateUrlForTesting(
        QUrl(QStringLiteral("http://127.0.0.1:%1/Updates/wraithlex.xml").arg(silentServer.serverPort())));
    updateWindow *update = app->updateDialog();
    update->show();
    return update;
}

void TestApp::windowsOfferNoMaximising_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("minimise");
    QTest::newRow("Window1") << "Window1" << true;
    QTest::newRow("Maintenance") << "Maintenance" << false;
    QTest::newRow("selfTest") << "selfTest" << false;
    QTest::newRow("Help") << "Help" << false;
    QTest::newRow("AboutBox") << "AboutBox" << false;
    QTest::newRow("updateWindow") << "updateWindow" << true;
}

void TestApp::windowsOfferNoMaximising()
{
    QFETCH(QString, window);
    QFETCH(bool, minimise);
    QWidget *opened = openWindow(window);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));

    // The buttons are the program's own choice: without CustomizeWindowHint
    // the platform adds its default ones, maximise among them.
    const Qt::WindowFlags flags = opened->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowFullscreenButtonHint));
    // The size hints the window system gets say that it cannot be resized.
    QWindow *handle = opened->windowHandle();
    QVERIFY(handle);
    QCOMPARE(handle->minimumSize(), opened->size());
    QCOMPARE(handle->maximumSize(), opened->size());
}

void TestApp::maximisedWindowReturnsToItsSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::WindowState>("state");
    for (const char *window : {"Window1", "Maintenance", "selfTest", "Help", "AboutBox", "updateWindow"}) {
        QTest::addRow("%s maximised", window) << QString::fromLatin1(window) << Qt::WindowMaximized;
        QTest::addRow("%s full screen", window) << QString::fromLatin1(window) << Qt::WindowFullScreen;
    }
}

void TestApp::maximisedWindowReturnsToItsSize()
{
    QFETCH(QString, window);
    QFETCH(Qt::WindowState, state);
    QWidget *opened = openWindow(window);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    const QRect designed = opened->geometry();

    // What a title bar's maximise button or a window manager's key does: the
    // request goes to the window system, which reports the window grown.
    opened->windowHandle()->setWindowStates(state);
    QTRY_COMPARE(opened->windowHandle()->windowStates(), Qt::WindowNoState);
    QTRY_COMPARE(opened->geometry(), designed);
    QVERIFY(!(opened->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
    QVERIFY(opened->updatesEnabled());
    // And again: nothing is left over from the first time.
    opened->windowHandle()->setWindowStates(state);
    QTRY_COMPARE(opened->windowHandle()->windowStates(), Qt::WindowNoState);
    QTRY_COMPARE(opened->geometry(), designed);
}

void TestApp::maximisedMessageBoxReturnsToItsSize()
{
    // The program's message boxes have a fixed size too.
    app->start();
    app->window1()->CurrentSpelling->setText(QStringLiteral("gh"));
    bool checked = false;
    ModalDriver answerer({QStringLiteral("OK")}, [&checked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QVERIFY(!box->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(box->minimumSize(), box->maximumSize());
        const QRect designed = box->geometry();
        box->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_COMPARE(box->windowHandle()->windowStates(), Qt::WindowNoState);
        QTRY_COMPARE(box->geometry(), designed);
        checked = true;
    });
    app->WordMaintenanceShowWordMaintenance();
    QCOMPARE(answerer.texts(), QStringList {QStringLiteral("No peeking at words during a game!")});
    QVERIFY(checked);
}

void TestApp::strictWindowSystemSeesNoMaximisedFrame()
{
    // As a Wayland compositor such as Weston has it: a maximised window
    // that draws a frame of another size than the one it was given ends the
    // program, and a window that has drawn nothing maximised is not
    // restored from there.
    FixedSizeWindows strict(true);
    QWidget window;
    window.setFixedSize(200, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect designed = window.geometry();
    // The states the window system reports, and every frame drawn with the
    // state it had last reported.
    class Watcher : public QObject
    {
    public:
        explicit Watcher(QWidget *window)
            : m_window(window)
        {
            window->installEventFilter(this);
            window->windowHandle()->installEventFilter(this);
        }

        QList<Qt::WindowStates> reported;
        QList<Qt::WindowStates> frames;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::WindowStateChange && watched == m_window->windowHandle())
                reported.append(m_window->windowHandle()->windowStates());
            else if (event->type() == QEvent::Paint && watched == m_window)
                frames.append(reported.isEmpty() ? Qt::WindowNoState : reported.last());
            return false;
        }

    private:
        QWidget *m_window = nullptr;
    } watcher(&window);

    window.windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_COMPARE(window.windowHandle()->windowStates(), Qt::WindowNoState);
    QTRY_COMPARE(window.geometry(), designed);
    QVERIFY(window.updatesEnabled());
    // Back through full screen, where a smaller frame is allowed, and drawn.
    QCOMPARE(watcher.reported,
             (QList<Qt::WindowStates> {Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowNoState}));
    QVERIFY(!watcher.frames.contains(Qt::WindowMaximized));
    QVERIFY(watcher.frames.contains(Qt::WindowFullScreen));
    // Drawn again once restored.
    watcher.frames.clear();
    window.update();
    QTRY_VERIFY(!watcher.frames.isEmpty());
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(MemoryVariable))
        return playShortOfMemory(qEnvironmentVariable(MemoryVariable));
    if (qEnvironmentVariableIsSet(PreferencesVariable))
        return playUnderFileSizeLimit();
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestApp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_app.moc"
