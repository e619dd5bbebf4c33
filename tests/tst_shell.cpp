// The menu bar and its commands, and the Self Test, Help and About windows.

#include "ModalDriver.h"
#include "TestSupport.h"

#include "app/AboutBox.h"
#include "app/App.h"
#include "app/Help.h"
#include "app/Version.h"
#include "app/selfTest.h"
#include "base/Maker.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "widgets/Desktop.h"
#include "widgets/FittedLabel.h"
#include "wordset/Maintenance.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "app/WrappingMenuBar.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

#include <memory>

// Tests the program's menus, edit commands, window placement and the small windows. Each test gets
// a fresh App from init() and has it torn down by cleanup(), so no window or preference carries
// over between rows.
class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menusFollowTheDesign_data();
    void menusFollowTheDesign();
    void windowsWithAMenuBarCarryTheProgramsMenus();
    void editCommandsActOnTheFocusedText_data();
    void editCommandsActOnTheFocusedText();
    void editMenuActsInTheWindowInFront_data();
    void editMenuActsInTheWindowInFront();
    void showWordMaintenance_data();
    void showWordMaintenance();
    void showWordMaintenanceMovesTheOpenWindowBack();
    void windowsStayOnASmallScreen_data();
    void windowsStayOnASmallScreen();
    void commandShowsOneWindow_data();
    void commandShowsOneWindow();
    void versionLabelsShowTheRunningVersion();
    void aboutButtonsOpenLinksAndStay();
    void helpTextIsRestoredInAFreshWindow();
    void captionsFitLargerDesktopFonts_data();
    void captionsFitLargerDesktopFonts();

private:
    // Looks up a command by its object name through the App, so a test triggers the same action
    // the menu bar shows rather than one of its own.
    QAction *item(const char *name) { return app->menuItem(QLatin1String(name)); }

    // Created first and reset last, so preferences the App reads or writes during a test stay
    // scoped to that test.
    std::unique_ptr<ScopedPreferences> preferences;
    std::unique_ptr<Module1> m;
    // Built on *m and reset before m in cleanup(), so the App never outlives the module it was
    // constructed from.
    std::unique_ptr<App> app;
    // Receives every http, https and mailto URL the program asks the desktop to open, so the About
    // buttons can be checked without launching anything.
    std::unique_ptr<UrlCatcher> urls;
};

void TestShell::init()
{
    // Order matters: preferences exist before the module and App are built, and the App needs the
    // module it is given.
    preferences = std::make_unique<ScopedPreferences>();
    m = std::make_unique<Module1>();
    app = std::make_unique<App>(*m);
    urls = std::make_unique<UrlCatcher>();
    // Each scheme is routed to the catcher's open slot, which records the URL instead of handing
    // it to the system.
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), urls.get(), "open");
}

void TestShell::cleanup()
{
    // An empty QRect is set back so a screen area set by one test does not shape the windows of
    // the next.
    Desktop::setAvailableGeometryForTesting(QRect());
    // The handlers are removed before urls is reset, so no scheme is left pointing at a deleted
    // catcher.
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    urls.reset();
    app.reset();
    m.reset();
    preferences.reset();
}

// Tables of rows keep their columns as written: the formatter would put
// each string of a row on a line of its own.
// clang-format off
void TestShell::menusFollowTheDesign_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<QKeySequence>>("shortcuts");

    // Separators appear as rows with an empty caption and no shortcut; the test takes an empty
    // caption to mean isSeparator() must be true. The two separators keep the object names
    // UntitledMenu1 and UntitledMenu0 in that order.
    QTest::newRow("Edit") << "EditMenu" << "&Edit"
                          << strings({"EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste",
                                          "EditClear", "UntitledMenu0", "EditSelectAll"})
                          << strings({"&Undo", "", "Cu&t", "&Copy", "&Paste", "&Delete", "", "Select &All"})
                          << QList<QKeySequence> {QKeySequence::Undo, {}, QKeySequence::Cut, QKeySequence::Copy,
                                                  QKeySequence::Paste, {}, {}, QKeySequence::SelectAll};
    QTest::newRow("Word Maintenance") << "WordMaintenanceMenu" << "&Word Maintenance"
                                      << strings({"WordMaintenanceShowWordMaintenance"})
                                      << strings({"Show Word Maintenance"}) << QList<QKeySequence> {{}};
    QTest::newRow("Check for Update") << "CheckforUpdateMenu" << "&Check for Update"
                                      << strings({"CheckforUpdateCheckNow"}) << strings({"Check Now"})
                                      << QList<QKeySequence> {{}};
    // About... is the only item expected to carry QAction::AboutRole; every other non-separator
    // item must have NoRole.
    QTest::newRow("Help") << "HelpMenu" << "Wraithlex &Help" << strings({"HelpShow", "WraithlexHelpAbout"})
                          << strings({"Show Help", "About..."}) << QList<QKeySequence> {{}, {}};
}
// clang-format on

void TestShell::menusFollowTheDesign()
{
    QFETCH(QString, menu);
    QFETCH(QString, menuCaption);
    QFETCH(QStringList, items);
    QFETCH(QStringList, captions);
    QFETCH(QList<QKeySequence>, shortcuts);

    // start() must run before menu() is asked for, since the menus and the Word Maintenance window
    // are looked up only after it.
    app->start();
    QMenu *found = app->menu(menu);
    QVERIFY(found);
    // The Word Maintenance window's bar has the same menus of its own.
    QMenu *other = app->maintenance()->menuBar()->findChild<QMenu *>(menu);
    // The two bars must hold distinct QMenu objects with the same title and item count, not one
    // menu shared between windows.
    QVERIFY(other && other != found);
    QCOMPARE(other->title(), menuCaption);
    QCOMPARE(other->actions().size(), items.size());
    QCOMPARE(found->title(), menuCaption);
    const QList<QAction *> actions = found->actions();
    QCOMPARE(actions.size(), items.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), items[i]);
        QCOMPARE(actions[i]->isSeparator(), captions[i].isEmpty());
        QCOMPARE(actions[i]->text(), captions[i]);
        QCOMPARE(actions[i]->shortcut(), shortcuts[i]);
        // Every item, separators included, must be enabled as soon as the program starts.
        QVERIFY(actions[i]->isEnabled());
        if (!actions[i]->isSeparator())
            QCOMPARE(actions[i]->menuRole(),
                     items[i] == QLatin1String("WraithlexHelpAbout") ? QAction::AboutRole : QAction::NoRole);
    }
    // The shortcuts are the platform's: Ctrl on Linux.
#ifdef Q_OS_LINUX
    if (menu == QLatin1String("EditMenu")) {
        // Index 0 is Undo and index 7 is Select All in the Edit row, so these pin the platform's
        // standard keys to their Linux forms.
        QCOMPARE(actions[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(actions[7]->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    }
#endif
}

void TestShell::windowsWithAMenuBarCarryTheProgramsMenus()
{
    app->start();
    // Each window is paired with the size its content area must keep; the menu bar is added above
    // that size, not taken out of it.
    const QList<std::pair<ContentWindow *, QSize>> windows {{app->window1(), QSize(300, 302)},
                                                            {app->maintenance(), QSize(300, 449)},
                                                            {app->selfTestWindow(), QSize(180, 92)},
                                                            {app->help(), QSize(400, 306)},
                                                            {app->aboutBox(), QSize(264, 258)}};
    for (const auto &[window, contentSize] : windows) {
        // The bar must be a WrappingMenuBar, whose rows() hold the menus as they wrap onto more
        // than one line.
        auto *bar = qobject_cast<WrappingMenuBar *>(window->menuBar());
        QVERIFY(bar);
        QCOMPARE(bar->objectName(), QStringLiteral("MenuBar1"));
        QList<QAction *> menus;
        for (const char *name : {"EditMenu", "WordMaintenanceMenu", "CheckforUpdateMenu", "HelpMenu"})
            menus.append(bar->findChild<QMenu *>(QLatin1String(name))->menuAction());
        QList<QAction *> shown;
        for (QMenuBar *row : bar->rows()) {
            // Every menu is in plain sight: none is pushed into an overflow.
            for (QAction *menu : row->actions()) {
                // A non-empty geometry means the menu is actually laid out on a row; its right
                // edge must stay left of the content width so nothing is clipped.
                QVERIFY(!row->actionGeometry(menu).isEmpty());
                QVERIFY(row->actionGeometry(menu).right() < contentSize.width());
                shown.append(menu);
            }
        }
        QCOMPARE(shown, menus);
        // The content keeps its design size below the menu bar.
        QCOMPARE(window->content()->size(), contentSize);
        QCOMPARE(window->content()->y(), bar->height());
        QVERIFY(bar->height() > 0);
        // For the game window that is 300 by 302 plus the bar's height, whatever number of rows
        // the bar wraps to.
        QCOMPARE(window->size(), QSize(contentSize.width(), contentSize.height() + bar->height()));
    }
}

// clang-format off
void TestShell::editCommandsActOnTheFocusedText_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("expectedClipboard");

    // Each case starts from "hell!o", of which "!o" was typed, with "ell"
    // selected and "XY" on the clipboard. A read-only field holds "hello".
    for (const char *target : {"field", "area"}) {
        const auto row = [target](const char *command, const char *text, const char *clipboard) {
            QTest::addRow("%s %s", target, command) << QString::fromLatin1(target) << QString::fromLatin1(command)
                                                    << QString::fromLatin1(text) << QString::fromLatin1(clipboard);
        };
        // Undo takes back only the typed "!o", leaving the "hell" that was set before typing.
        row("EditUndo", "hell", "XY");
        // Cut removes the selected "ell" from "hell!o", leaving "h!o", and puts "ell" on the
        // clipboard in place of "XY".
        row("EditCut", "h!o", "ell");
        row("EditCopy", "hell!o", "ell");
        // Paste replaces "ell" with "XY": "h" + "XY" + "!o" gives "hXY!o", and the clipboard keeps
        // "XY".
        row("EditPaste", "hXY!o", "XY");
        row("EditClear", "h!o", "XY");
        // Select All changes neither text nor clipboard; the test body then checks that the
        // selection covers all of "hell!o".
        row("EditSelectAll", "hell!o", "XY");
    }
    // Delete takes the selection only, never the letter after the cursor.
    QTest::newRow("field delete without selection") << "field, no selection" << "EditClear" << "hell!o" << "XY";
    QTest::newRow("area delete without selection") << "area, no selection" << "EditClear" << "hell!o" << "XY";
    // A read-only field refuses Paste and Cut, so "hello" and "XY" are left as they were, but Copy
    // still takes the selected "ell".
    QTest::newRow("read-only paste") << "read-only" << "EditPaste" << "hello" << "XY";
    QTest::newRow("read-only cut") << "read-only" << "EditCut" << "hello" << "XY";
    QTest::newRow("read-only copy") << "read-only" << "EditCopy" << "hello" << "ell";
}
// clang-format on

void TestShell::editCommandsActOnTheFocusedText()
{
    QFETCH(QString, target);
    QFETCH(QString, command);
    QFETCH(QString, expectedText);
    QFETCH(QString, expectedClipboard);
    // A target ending in ", no selection" leaves the cursor at position 1 instead of selecting;
    // section() then strips the suffix, so "field, no selection" becomes "field". "read-only" has
    // no comma and passes through unchanged.
    const bool noSelection = target.endsWith(QLatin1String(", no selection"));
    target = target.section(QLatin1Char(','), 0, 0);

    app->start();
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *field = new QLineEdit(&host);
    layout->addWidget(field);
    Help *help = app->help();
    QPlainTextEdit *area = help->EditField1;
    // The text area belongs to the Help window, so that window is shown; the line edit lives in a
    // plain host widget made for this test.
    QWidget *window = target == QLatin1String("area") ? static_cast<QWidget *>(help) : &host;
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    const auto text = [&] { return target == QLatin1String("area") ? area->toPlainText() : field->text(); };
    if (target == QLatin1String("area")) {
        // setPlainText leaves only the typed "!o" as an edit Undo can take back; the cursor is
        // moved to the end first so the keys land after "hell".
        area->setPlainText(QStringLiteral("hell"));
        area->moveCursor(QTextCursor::End);
        area->setFocus();
        QTest::keyClicks(area, QStringLiteral("!o"));
        QTextCursor cursor = area->textCursor();
        cursor.setPosition(1);
        // The anchor at 1 and position at 4 select "ell" in "hell!o"; with no selection both stay
        // at 1, just after the "h".
        cursor.setPosition(noSelection ? 1 : 4, QTextCursor::KeepAnchor);
        area->setTextCursor(cursor);
    } else {
        field->setText(QStringLiteral("hell"));
        // Read-only is set before the field gets "hello", so no keys are typed into it and Undo
        // has nothing of its own to act on.
        field->setReadOnly(target == QLatin1String("read-only"));
        field->setFocus();
        if (target == QLatin1String("read-only"))
            field->setText(QStringLiteral("hello"));
        else
            QTest::keyClicks(field, QStringLiteral("!o"));
        if (noSelection)
            field->setCursorPosition(1);
        else
            field->setSelection(1, 3);
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    // The commands act on whatever text has focus, so the case is void unless focus really reached
    // the text under test.
    QVERIFY(QApplication::focusWidget() == area || QApplication::focusWidget() == field);

    // The command is triggered through the App's action, not through the widget's own shortcuts,
    // so the App must route it to the focused text.
    item(command.toLatin1().constData())->trigger();

    QCOMPARE(text(), expectedText);
    QCOMPARE(QGuiApplication::clipboard()->text(), expectedClipboard);
    if (command == QLatin1String("EditSelectAll")) {
        const QString selected =
            target == QLatin1String("area") ? area->textCursor().selectedText() : field->selectedText();
        QCOMPARE(selected, expectedText);
    }
}

void TestShell::editMenuActsInTheWindowInFront_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Help") << "Help";
    QTest::newRow("About") << "About";
    QTest::newRow("Self Test") << "Self Test";
}

void TestShell::editMenuActsInTheWindowInFront()
{
    QFETCH(QString, window);
    app->start();
    // The game window keeps a focused text of its own behind the window in front.
    Window1 *game = app->window1();
    // The game's spelling field gets "cat" and focus with nothing selected, so a Select All sent
    // to the wrong window would show up as a selection there.
    game->CurrentSpelling->setText(QStringLiteral("cat"));
    game->CurrentSpelling->setFocus();
    QVERIFY(!game->CurrentSpelling->hasSelectedText());

    ContentWindow *front = window == QLatin1String("Help") ? static_cast<ContentWindow *>(app->help())
        : window == QLatin1String("About")                 ? static_cast<ContentWindow *>(app->aboutBox())
                                                           : static_cast<ContentWindow *>(app->selfTestWindow());
    front->show();
    front->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(front));

    // Edit > Select All, by the keyboard, in the window in front.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : front;
    // Alt+E opens the Edit menu by its "&Edit" mnemonic, which must exist on the front window's
    // own menu bar.
    QTest::keyClick(focus, Qt::Key_E, Qt::AltModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Edit"));
    // The window's own menu, not the game window's.
    QCOMPARE(menu->parentWidget()->window(), front);
    // "A" is the mnemonic of "Select &All"; once it is chosen no popup may stay open.
    QTest::keyClick(menu, Qt::Key_A);
    QVERIFY(!QApplication::activePopupWidget());

    QVERIFY(!game->CurrentSpelling->hasSelectedText());
    // Only the Help window has a text to check; its whole text must end up selected. About and
    // Self Test are checked only through the game field staying unselected.
    if (auto *help = qobject_cast<Help *>(front)) {
        const QString all = help->EditField1->toPlainText();
        QCOMPARE(help->EditField1->textCursor().selectedText().size(), all.size());
    }
}

void TestShell::showWordMaintenance_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::newRow("before the first letter") << "";
    QTest::newRow("one letter in play") << "a";
    QTest::newRow("letters in play") << "ghos";
}

void TestShell::showWordMaintenance()
{
    QFETCH(QString, fragment);
    app->start();
    Window1 *game = app->window1();
    // The game window is moved to 100, 120 so the expected Word Maintenance place can be traced
    // from it.
    game->setLeft(100);
    game->setTop(120);
    game->CurrentSpelling->setText(fragment);

    // The driver answers any message box with OK and records its text and buttons, so a refusal
    // box does not block the test.
    ModalDriver answerer({QStringLiteral("OK")});
    // The command reports success in both branches below, even when it refuses to show the window.
    QVERIFY(app->WordMaintenanceShowWordMaintenance());
    Maintenance *words = app->maintenance();
    if (fragment.isEmpty()) {
        QCOMPARE(answerer.boxes.size(), 0);
        QVERIFY(words->isVisible());
        // Beside the game window: its left of 100 plus 310 gives 410, and the top matches its 120.
        QCOMPARE(words->left(), 410);
        QCOMPARE(words->top(), 120);
    } else {
        // With letters already in play the command shows exactly one box refusing to show the word
        // list, and the window stays hidden where it was.
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].text, QStringLiteral("No peeking at words during a game!"));
        QCOMPARE(answerer.boxes[0].buttons, QStringList {QStringLiteral("OK")});
        QVERIFY(!words->isVisible());
        QCOMPARE(words->left(), 350);
        QCOMPARE(words->top(), 70);
    }
}

void TestShell::showWordMaintenanceMovesTheOpenWindowBack()
{
    app->start();
    Window1 *game = app->window1();
    // With the game window at its designed left 10, top 50, Word Maintenance opens at 10 + 310 =
    // 320 and top 50.
    item("WordMaintenanceShowWordMaintenance")->trigger();
    QPointer<Maintenance> words = app->maintenance();
    QVERIFY(words->isVisible());
    QCOMPARE(words->left(), 320);
    QCOMPARE(words->top(), 50);

    words->setLeft(600);
    words->setTop(400);
    // The game window is activated so the second trigger has to bring Word Maintenance back to the
    // front as well as move it.
    game->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game));
    item("WordMaintenanceShowWordMaintenance")->trigger();
    // The same window object is reused while it is open; only its place is reset to 320, 50.
    QCOMPARE(app->maintenance(), words.data());
    QCOMPARE(words->left(), 320);
    QCOMPARE(words->top(), 50);
    QVERIFY(QTest::qWaitForWindowActive(words));

    // Closed, it comes back anew, loaded and beside the game window.
    words->NewWord->setText(QStringLiteral("typed"));
    // close() must destroy the window, which QTRY_VERIFY waits for through the QPointer going
    // null.
    QVERIFY(words->close());
    QTRY_VERIFY(!words);
    item("WordMaintenanceShowWordMaintenance")->trigger();
    Maintenance *fresh = app->maintenance();
    QVERIFY(fresh->isVisible());
    // A fresh window starts with an empty field and its word count loaded, not the "typed" text of
    // the closed one.
    QVERIFY(fresh->NewWord->text().isEmpty());
    QCOMPARE(fresh->NumWords->text(), QStringLiteral("81,458"));
    QCOMPARE(fresh->left(), 320);
}

void TestShell::windowsStayOnASmallScreen_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("gameAtItsPlace");
    QTest::addColumn<bool>("wordsAtTheirLeft");
    QTest::addColumn<bool>("wordsAtTheirTop");

    // What windows may take of the screen, in the program's pixels.
    QTest::newRow("1280x900") << QRect(0, 0, 1280, 900) << true << true << true;
    // 1024x600 at scale 1.25, with a panel of 24 at the top.
    QTest::newRow("1024x600 at 1.25") << QRect(0, 24, 819, 456) << true << true << false;
    // Both windows are taller than the area: both go to its top.
    QTest::newRow("1280x900 at 3") << QRect(0, 0, 426, 300) << false << false << true;
    // A second screen to the right, with a panel on the left.
    QTest::newRow("right screen") << QRect(1330, 0, 600, 500) << false << false << false;
}

void TestShell::windowsStayOnASmallScreen()
{
    QFETCH(QRect, area);
    QFETCH(bool, gameAtItsPlace);
    QFETCH(bool, wordsAtTheirLeft);
    QFETCH(bool, wordsAtTheirTop);
    // Set before start() so the first placement of every window already uses this area.
    Desktop::setAvailableGeometryForTesting(area);

    app->start();
    Window1 *game = app->window1();
    QVERIFY(QTest::qWaitForWindowExposed(game));
    QVERIFY(app->WordMaintenanceShowWordMaintenance());
    Maintenance *words = app->maintenance();
    QVERIFY(QTest::qWaitForWindowExposed(words));

    // Inside the area, frame and all; one larger than the area keeps its
    // top left corner, and so its title bar, inside.
    const auto verifyInside = [&area](QWidget *window) {
        const QRect frame = window->frameGeometry();
        if (frame.width() <= area.width())
            QVERIFY2(frame.left() >= area.left() && frame.right() <= area.right(), qPrintable(window->windowTitle()));
        else
            QCOMPARE(frame.left(), area.left());
        if (frame.height() <= area.height())
            QVERIFY2(frame.top() >= area.top() && frame.bottom() <= area.bottom(), qPrintable(window->windowTitle()));
        else
            QCOMPARE(frame.top(), area.top());
    };
    verifyInside(game);
    verifyInside(words);
    // The designed place wherever it fits: the game window at left 10, top
    // 50, Word Maintenance beside it.
    QCOMPARE(game->left() == 10 && game->top() == 50, gameAtItsPlace);
    QCOMPARE(words->left() == game->left() + 310, wordsAtTheirLeft);
    QCOMPARE(words->top() == game->top(), wordsAtTheirTop);
}

// clang-format off
void TestShell::commandShowsOneWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");

    QTest::newRow("Check Now") << "CheckforUpdateCheckNow" << "Self Test" << QSize(180, 92);
    QTest::newRow("Show Help") << "HelpShow" << "Wraithlex Help" << QSize(400, 306);
    QTest::newRow("About...") << "WraithlexHelpAbout" << "About..." << QSize(264, 258);
}
// clang-format on

void TestShell::commandShowsOneWindow()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    app->start();
    // The window the command shows, found by its title.
    const auto open = [&]() -> QWidget * {
        item(command.toLatin1().constData())->trigger();
        QWidget *found = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == title) {
                if (found)
                    return nullptr;
                found = window;
            }
        }
        return found;
    };

    QWidget *first = open();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowActive(first));
    // The design's size below the window's menu bar.
    auto *window = qobject_cast<ContentWindow *>(first);
    QVERIFY(window);
    QCOMPARE(window->content()->size(), size);
    // The outer size is the design size plus the menu bar's height, or the design size alone if
    // the window has no bar.
    QCOMPARE(first->size(), size + QSize(0, window->menuBar() ? window->menuBar()->height() : 0));
    // Only a close button is allowed: these windows offer neither minimize nor maximize.
    QVERIFY(first->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!first->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!first->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // Open, it is brought to the front from behind another window; no
    // second one is made.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Triggering the command again while the window is open must return the very same widget and
    // make it active again.
    QCOMPARE(open(), first);
    QVERIFY(QTest::qWaitForWindowActive(first));

    // Closed, it is forgotten; the command makes a new one.
    QPointer<QWidget> closed(first);
    QVERIFY(first->close());
    QTRY_VERIFY(!closed);
    QWidget *second = open();
    QVERIFY(second);
    QVERIFY(QTest::qWaitForWindowActive(second));
}

void TestShell::versionLabelsShowTheRunningVersion()
{
    // The version is read from Version::LongVersion, so the labels cannot drift from the version
    // the program was built with.
    const QString version = QString::fromLatin1(Version::LongVersion);
    QCOMPARE(app->selfTestWindow()->StaticText2->text(), version);
    QCOMPARE(app->selfTestWindow()->StaticText1->text(), QStringLiteral("Version:"));
    QCOMPARE(app->selfTestWindow()->PushButton1->text(), QStringLiteral("Check for Updates"));
    QVERIFY(app->selfTestWindow()->PushButton1->isDefault());
    QCOMPARE(app->aboutBox()->StaticText4->text(), version);
    QCOMPARE(app->aboutBox()->StaticText1->text(), QStringLiteral("Wraithlex"));
    QVERIFY(app->aboutBox()->StaticText2->text().startsWith(QStringLiteral("Developed by\n")));
    // Four line breaks give five lines, the first being "Developed by".
    QCOMPARE(app->aboutBox()->StaticText2->text().count(QLatin1Char('\n')), 4);
}

void TestShell::aboutButtonsOpenLinksAndStay()
{
    QVERIFY(app->WraithlexHelpAbout());
    QPointer<AboutBox> about = app->aboutBox();
    // Neither button may be the default, so Return in the About box does not open a link.
    QVERIFY(!about->PushButton1->isDefault() && !about->PushButton2->isDefault());
    QTest::mouseClick(about->PushButton1, Qt::LeftButton);
    QTest::mouseClick(about->PushButton2, Qt::LeftButton);
    // The mail link is "mailto:" followed by Maker::AuthorEmail, then the web site, in the order
    // the buttons were clicked.
    QCOMPARE(urls->opened,
             (QList<QUrl> {QUrl(QStringLiteral("mailto:") + QLatin1String(Maker::AuthorEmail)),
                           QUrl(QString::fromLatin1(Maker::WebSite))}));
    // Any pending deleteLater is run now, so a box that scheduled its own deletion would show up
    // as a null QPointer below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(app->aboutBox(), about.data());
}

void TestShell::helpTextIsRestoredInAFreshWindow()
{
    QVERIFY(app->HelpShow());
    QPointer<Help> help = app->help();
    QPlainTextEdit *area = help->EditField1;
    // The text area keeps its designed place, 20 by 14 with size 360 by 272, inside the content.
    QCOMPARE(area->geometry(), QRect(20, 14, 360, 272));
    QVERIFY(!area->isReadOnly());

    const QString original = area->toPlainText();
    // Five blocks with blocks 1 and 3 empty means three paragraphs separated by blank lines.
    QCOMPARE(area->document()->blockCount(), 5);
    QVERIFY(area->document()->findBlockByNumber(1).text().isEmpty());
    QVERIFY(area->document()->findBlockByNumber(3).text().isEmpty());
    QVERIFY(original.startsWith(QStringLiteral("Wraithlex is a computer version of the age-old game")));
    QVERIFY(original.contains(QStringLiteral("do not count.  In Wraithlex, you may add")));
    QVERIFY(original.contains(QStringLiteral("(the first letter is \"G\").  When")));
    QVERIFY(original.endsWith(QStringLiteral("if you clear the table and close the Word Maintenance window.")));

    area->setFocus();
    // The text is editable, so the user's notes change it; closing must throw the notes away.
    QTest::keyClicks(area, QStringLiteral("My notes. "));
    QVERIFY(area->toPlainText() != original);
    QVERIFY(area->toPlainText().contains(QStringLiteral("My notes.")));

    QVERIFY(help->close());
    QTRY_VERIFY(!help);
    // The fresh Help window must show the text exactly as first loaded.
    QVERIFY(app->HelpShow());
    QCOMPARE(app->help()->EditField1->toPlainText(), original);
}

void TestShell::captionsFitLargerDesktopFonts_data()
{
    QTest::addColumn<int>("points");
    // Empty: the desktop's own family. A system with no proportional font
    // installed gives a monospace one, which is wider for the same size.
    QTest::addColumn<QString>("family");
    // The desktop's own family is tried at several sizes, the monospace family only at the
    // smallest and largest.
    for (int points : {9, 11, 13, 14})
        QTest::addRow("%d pt", points) << points << QString();
    for (int points : {9, 14})
        QTest::addRow("monospace %d pt", points) << points << QStringLiteral("Liberation Mono");
}

// Whether text drawn in the box with the alignment keeps inside the box:
// measured as QPainter lays it out, whole pixels as it touches them.
static bool drawnWhole(const QFont &font, const QRect &box, int alignment, const QString &text)
{
    // boundingRect lays the text out within the box using the alignment flags, as QPainter would;
    // contains is true only when every pixel it touches lies inside the box.
    return box.contains(QFontMetrics(font).boundingRect(box, alignment, text));
}

void TestShell::captionsFitLargerDesktopFonts()
{
    QFETCH(int, points);
    QFETCH(QString, family);
    const QFont desktop = QApplication::font();
    // The guard puts the desktop font back on every way out, including a failed check or the skip
    // below.
    const auto restore = qScopeGuard([desktop] { QApplication::setFont(desktop); });
    QFont font = desktop;
    if (!family.isEmpty()) {
        font.setFamilies({family});
        font.setStyleHint(QFont::Monospace);
        // When the family is missing, font matching falls back to another family; a result that is
        // not fixed pitch means no monospace font could be had.
        if (!QFontInfo(font).fixedPitch())
            QSKIP("No monospace font is installed");
    }
    font.setPointSize(points);
    QApplication::setFont(font);

    app->start();
    const QList<std::pair<ContentWindow *, QSize>> windows {{app->window1(), {300, 302}},
                                                            {app->maintenance(), {300, 449}},
                                                            {app->aboutBox(), {264, 258}},
                                                            {app->selfTestWindow(), {180, 92}}};
    for (const auto &[window, size] : windows) {
        QCOMPARE(window->content()->size(), size);
        for (QWidget *control : window->content()->findChildren<QWidget *>()) {
            // Hidden controls, and those not wholly inside the content area, are not checked,
            // since none of their caption can be seen there.
            if (control->isHidden() || !window->content()->rect().contains(control->geometry()))
                continue;
            const QString where = window->windowTitle() + QLatin1Char('/') + control->objectName();
            if (auto *button = qobject_cast<QPushButton *>(control)) {
                QStyleOptionButton option;
                option.initFrom(button);
                // The room is the style's content rectangle inside the button's frame, not the
                // button's full geometry.
                const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                // A button must have no accessible name or tooltip, so its caption is the only
                // text it carries and must be drawn whole.
                QVERIFY2(button->accessibleName().isEmpty() && button->toolTip().isEmpty(), qPrintable(where));
                QVERIFY2(drawnWhole(button->font(), room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text()),
                         qPrintable(where + QLatin1String(": ") + button->text()));
            } else if (auto *field = qobject_cast<QLineEdit *>(control)) {
                // What is typed scrolls sideways, but its line is whole.
                QStyleOptionFrame option;
                option.initFrom(field);
                // lineWidth is filled in from the style so subElementRect leaves room for the
                // frame the field really draws.
                option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
                const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
                // Only the height is checked, since typed text may scroll sideways but one line
                // must fit without being cut.
                QVERIFY2(QFontMetricsF(field->font()).height() <= room.height(), qPrintable(where));
            } else if (auto *label = qobject_cast<QLabel *>(control)) {
                auto *fitted = qobject_cast<FittedLabel *>(label);
                // A FittedLabel may draw with a font other than its own, so its shown font is
                // measured; its shown text must equal its text, so nothing has been cut short to
                // fit.
                const QFont shown = fitted ? fitted->shownFont() : label->font();
                if (fitted)
                    QCOMPARE(fitted->shownText(), label->text());
                QVERIFY2(drawnWhole(shown, label->contentsRect(), int(label->alignment()), label->text()),
                         qPrintable(where + QLatin1String(": ") + label->text()));
            }
        }
    }
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
