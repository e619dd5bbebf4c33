// What a screen reader and a keyboard-only player get from the two windows
// they use: names for every control, the G-H-O-S-T rows' letters, and play
// without a mouse.

#include "ModalDriver.h"
#include "TestSupport.h"

#include "app/AboutBox.h"
#include "app/App.h"
#include "app/Help.h"
#include "app/WrappingMenuBar.h"
#include "app/selfTest.h"
#include "game/FilledRectangle.h"
#include "game/Module1.h"
#include "game/NewsLine.h"
#include "game/Window1.h"
#include "widgets/Accessibility.h"
#include "wordset/Maintenance.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QString accessible(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(text) : QString();
}

// The controls a player can reach: buttons, text fields and lists that lie
// within the content area.
QList<QWidget *> reachableControls(ContentWindow *window)
{
    QList<QWidget *> controls;
    for (QWidget *child : window->content()->findChildren<QWidget *>()) {
        const bool interactive = qobject_cast<QAbstractButton *>(child) || qobject_cast<QLineEdit *>(child)
            || qobject_cast<QAbstractItemView *>(child);
        if (interactive && child->focusPolicy() != Qt::NoFocus && window->content()->rect().contains(child->geometry()))
            controls.append(child);
    }
    return controls;
}

// Every title and item of a window's menu bar as a screen reader finds it:
// a valid object under its own row, inside that row, showing with it.
void verifyMenuBar(ContentWindow *window)
{
    auto *bar = qobject_cast<WrappingMenuBar *>(window->menuBar());
    QVERIFY(bar);
    for (QMenuBar *row : bar->rows()) {
        QAccessibleInterface *rowFace = QAccessible::queryAccessibleInterface(row);
        QVERIFY(rowFace && rowFace->isValid());
        QCOMPARE(rowFace->childCount(), row->actions().size());
        for (int i = 0; i < rowFace->childCount(); ++i) {
            QAccessibleInterface *title = rowFace->child(i);
            QVERIFY(title && title->isValid());
            QCOMPARE(title->parent(), rowFace);
            QCOMPARE(title->object(), row->actions().at(i));
            QCOMPARE(title->state().invisible, !window->isVisible());
            if (window->isVisible())
                QVERIFY2(rowFace->rect().contains(title->rect()), qPrintable(title->text(QAccessible::Name)));
            QAccessibleInterface *popup = title->childCount() == 1 ? title->child(0) : nullptr;
            QVERIFY(popup && popup->isValid());
            QCOMPARE(popup->object(), row->actions().at(i)->menu());
            for (int j = 0; j < popup->childCount(); ++j) {
                QAccessibleInterface *item = popup->child(j);
                QVERIFY(item && item->isValid());
                QCOMPARE(item->parent(), popup);
            }
        }
    }
}

// Every object a screen reader reaches from the interface, depth first.
void collectTree(QAccessibleInterface *face, QList<QObject *> &objects, QStringList &invalid)
{
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (!child || !child->isValid()) {
            invalid.append(face->text(QAccessible::Name) + QLatin1Char('/') + QString::number(i));
            continue;
        }
        objects.append(child->object());
        collectTree(child, objects, invalid);
    }
}

// The menu title the keyboard has highlighted, or empty.
QString highlighted(ContentWindow *window)
{
    for (QMenuBar *row : qobject_cast<WrappingMenuBar *>(window->menuBar())->rows()) {
        if (row->hasFocus() && row->activeAction())
            return row->activeAction()->text();
    }
    return QString();
}

// Whether the title is drawn otherwise than in the picture of the row taken
// before: each style marks a chosen title in its own way (a fill, a frame,
// a coloured bar), but every one of them shows it.
bool drawnHighlighted(QMenuBar *row, QAction *title, const QImage &before)
{
    const QImage now = row->grab().toImage();
    const QRect area = row->actionGeometry(title);
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            changed += now.pixel(x, y) != before.pixel(x, y);
    }
    return changed * 10 > area.width() * area.height();
}

// The styles Debian ships for Qt 6 (Fusion and Windows with Qt itself, the
// Adwaita family with adwaita-qt6), one row each; a style that is not
// installed is skipped in the test.
void addStyleRows()
{
    QTest::addColumn<QString>("style");
    for (const char *style :
         {"Fusion", "Windows", "Adwaita", "Adwaita-Dark", "Adwaita-HighContrast", "Adwaita-HighContrastInverse"})
        QTest::newRow(style) << QString::fromLatin1(style);
}

// Rows "row 0", "row 1", ... that count every read of their data.
class CountingRows : public QAbstractListModel
{
public:
    explicit CountingRows(int rows)
        : m_rows(rows)
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        ++reads;
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("row %1").arg(index.row())) : QVariant();
    }

    mutable int reads = 0;

private:
    int m_rows = 0;
};

QString openMenu()
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu ? menu->title() : QString();
}

}

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyControlHasAName();
    void ghostRowsDescribeTheLettersHeld();
    void newsAndMovesAreAnnounced();
    void wordMaintenanceAnnouncesItsCount();
    void keyboardAlonePlaysAndChallenges();
    void eachMenuBarIsWholeOnItsOwn();
    void lettersAreNotTypedWithCommandKeys_data();
    void lettersAreNotTypedWithCommandKeys();
    void keyboardReachesEveryMenu_data();
    void keyboardReachesEveryMenu();
    void computersMoveLeavesThePlayerInTheMenus();
    void oneEscapeLeavesAMenuOpenedWithTheMouse();
    void menusNeverKeepTheFocusAfterACommand();
    void windowsReadAsFramesNamedByTheirTitles();
    void unseenControlsAreOutOfReach();
    void listRowIsFocusedOnlyWithTheList();
    void longListIsSizedWithoutReadingItsRows();
    void wordListReadsAsATableOfItsWords();

private:
    // Starts the game afresh under the named style; false when it is not installed.
    bool restartInStyle(const QString &style);

    std::unique_ptr<ScopedPreferences> preferences;
    std::unique_ptr<Module1> m;
    std::unique_ptr<App> app;
    QString m_startStyle;
};

void TestAccessibility::init()
{
    if (m_startStyle.isEmpty())
        m_startStyle = QApplication::style()->name();
    preferences = std::make_unique<ScopedPreferences>();
    m = std::make_unique<Module1>();
    app = std::make_unique<App>(*m);
    app->start();
    m->R = std::make_unique<FixedRandom>(10);
}

void TestAccessibility::cleanup()
{
    app.reset();
    m.reset();
    preferences.reset();
    if (QApplication::style()->name() != m_startStyle)
        QApplication::setStyle(m_startStyle);
}

bool TestAccessibility::restartInStyle(const QString &style)
{
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        return false;
    app.reset();
    QApplication::setStyle(style);
    app = std::make_unique<App>(*m);
    app->start();
    m->R = std::make_unique<FixedRandom>(10);
    return true;
}

void TestAccessibility::everyControlHasAName()
{
    for (ContentWindow *window :
         {static_cast<ContentWindow *>(app->window1()), static_cast<ContentWindow *>(app->maintenance())}) {
        const QList<QWidget *> controls = reachableControls(window);
        QVERIFY(controls.size() >= 5);
        for (QWidget *control : controls)
            QVERIFY2(!accessible(control, QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    Window1 *game = app->window1();
    QCOMPARE(accessible(game->YourLetter1, QAccessible::Name), QStringLiteral("Letter before the fragment"));
    QCOMPARE(accessible(game->YourLetter2, QAccessible::Name), QStringLiteral("Letter after the fragment"));
    QCOMPARE(accessible(game->ComputerLetter1, QAccessible::Name), QStringLiteral("Computer's letter before"));
    QCOMPARE(accessible(game->CurrentSpelling, QAccessible::Name), QStringLiteral("Spelling so far"));
    QCOMPARE(accessible(game->IChallenge, QAccessible::Name), QStringLiteral("I Challenge!"));
    QCOMPARE(accessible(app->maintenance()->NumWords, QAccessible::Name), QStringLiteral("81,458"));
    QCOMPARE(accessible(app->maintenance()->NumWords, QAccessible::Description), QStringLiteral("Number of words:"));
}

void TestAccessibility::ghostRowsDescribeTheLettersHeld()
{
    Window1 *game = app->window1();
    QCOMPARE(accessible(game->ComputerLetters, QAccessible::Name), QStringLiteral("Computer's letters"));
    QCOMPARE(accessible(game->YourLetters, QAccessible::Name), QStringLiteral("Your letters"));
    QCOMPARE(accessible(game->YourLetters, QAccessible::Description), QStringLiteral("No letters"));

    for (m->PP = 1; m->PP <= 2; ++m->PP)
        game->ScoreLetter2();
    m->CP = 1;
    game->ScoreLetter1();
    QCOMPARE(accessible(game->YourLetters, QAccessible::Description), QStringLiteral("G-H"));
    QCOMPARE(accessible(game->ComputerLetters, QAccessible::Description), QStringLiteral("G"));

    game->Initialize();
    QCOMPARE(accessible(game->YourLetters, QAccessible::Description), QStringLiteral("No letters"));
    QCOMPARE(accessible(game->ComputerLetters, QAccessible::Description), QStringLiteral("No letters"));
}

void TestAccessibility::newsAndMovesAreAnnounced()
{
    Window1 *game = app->window1();
    QVERIFY(QTest::qWaitForWindowActive(game));
    // What screen readers are told to speak wherever the focus is: each
    // announcement is a notification of its own that appears in the window
    // (screen readers speak notifications as they appear). Each step
    // returns what was announced since the one before.
    QStringList heardBefore;
    const auto heard = [game, &heardBefore] {
        QStringList all;
        for (QWidget *child : game->content()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(child);
            if (face->role() == QAccessible::Notification && child->isVisible())
                all.append(face->text(QAccessible::Name));
        }
        const QStringList news = all.mid(heardBefore.size());
        heardBefore = all;
        return news;
    };
    const auto fire = [](QTimer *timer) {
        QVERIFY(timer->isActive());
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
    };

    // The new game's news, once the window is there.
    QCOMPARE(heard(), QStringList {QStringLiteral("You go first!")});

    // The player's letter: the fragment with the verdict on it.
    QTest::keyClick(game->YourLetter2, 'q');
    QCOMPARE(heard(), QStringList {QStringLiteral("q. I'm thinking...")});
    // The news line still reads as its text when the player goes to it.
    QCOMPARE(accessible(game->Banner, QAccessible::Name), QStringLiteral("I'm thinking..."));

    // The computer's turn, and its letter with the side it went to.
    fire(game->Timer2);
    const bool before = !game->ComputerLetter1->text().isEmpty();
    const QString letter = (before ? game->ComputerLetter1 : game->ComputerLetter2)->text();
    QVERIFY(!letter.isEmpty());
    QCOMPARE(heard(),
             (QStringList {QStringLiteral("My turn"),
                           QStringLiteral("Computer adds %1 %2: %3")
                               .arg(letter.toUpper(), before ? QStringLiteral("before") : QStringLiteral("after"),
                                    game->CurrentSpelling->text())}));

    // The turn comes back with no field focused, and a letter typed then
    // is no move.
    QCOMPARE(QApplication::focusWidget(), nullptr);
    fire(game->Timer1);
    QCOMPARE(heard(), QStringList {QStringLiteral("Your turn. Tab goes to the letter fields.")});
    const QString fragment = game->CurrentSpelling->text();
    QTest::keyClick(game, 'e');
    QCOMPARE(heard(), QStringList {QStringLiteral("No letter field has the focus. Tab goes to them.")});
    QCOMPARE(game->CurrentSpelling->text(), fragment);
    QTest::keyClick(game, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), game->YourLetter1);

    // The challenge's answer, then the letter it costs.
    QTest::mouseClick(game->IChallenge, Qt::LeftButton);
    QCOMPARE(heard(), QStringList {game->Banner->text()});
    const bool caught = game->Timer4->isActive();
    fire(caught ? game->Timer4 : game->Timer3);
    QCOMPARE(heard().value(0),
             caught ? QStringLiteral("Computer takes a letter: G") : QStringLiteral("You take a letter: G"));
}

void TestAccessibility::wordMaintenanceAnnouncesItsCount()
{
    QVERIFY(app->WordMaintenanceShowWordMaintenance());
    Maintenance *words = app->maintenance();
    QVERIFY(QTest::qWaitForWindowActive(words));
    const auto lastHeard = [words] {
        QString last;
        for (QWidget *child : words->content()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(child);
            if (face->role() == QAccessible::Notification && child->isVisible())
                last = face->text(QAccessible::Name);
        }
        return last;
    };

    words->NewWord->setText(QStringLiteral("zebroid"));
    words->AddWord->click();
    QCOMPARE(lastHeard(), QStringLiteral("81,459 words"));

    const QRect first = words->Wordwell->visualRect(words->Wordwell->model()->index(0, 0));
    QTest::mouseClick(words->Wordwell->viewport(), Qt::LeftButton, {}, first.center());
    words->DeleteWord->click();
    QCOMPARE(lastHeard(), QStringLiteral("aardvark deleted. 81,458 words"));

    words->ClearTable->click();
    QCOMPARE(lastHeard(), QStringLiteral("0 words"));
}

void TestAccessibility::keyboardAlonePlaysAndChallenges()
{
    Window1 *game = app->window1();
    QVERIFY(QTest::qWaitForWindowActive(game));
    QCOMPARE(QApplication::focusWidget(), game->YourLetter2);

    // Tab reaches both letter fields and the challenge button.
    QList<QWidget *> reached;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    QVERIFY(reached.contains(game->YourLetter1));
    QVERIFY(reached.contains(game->IChallenge));
    QVERIFY(reached.contains(game->YourLetter2));

    // A letter typed after tabbing to the field, then a challenge with Space.
    while (QApplication::focusWidget() != game->YourLetter1)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(game->YourLetter1, 'a');
    QCOMPARE(game->CurrentSpelling->text(), QStringLiteral("a"));
    QCOMPARE(QApplication::focusWidget(), game->YourLetter1);
    m->Challenge = "aardvark";
    while (QApplication::focusWidget() != game->IChallenge)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(game->IChallenge, Qt::Key_Space);
    QCOMPARE(game->Banner->text(), QStringLiteral("The word was aardvark"));
    QCOMPARE(game->IChallenge->text(), QStringLiteral("I Challenge!"));
}

void TestAccessibility::eachMenuBarIsWholeOnItsOwn()
{
    Window1 *game = app->window1();
    QVERIFY(QTest::qWaitForWindowExposed(game));
    QPointer<Maintenance> words = app->maintenance();
    verifyMenuBar(game);
    verifyMenuBar(words);

    QVERIFY(app->WordMaintenanceShowWordMaintenance());
    QVERIFY(QTest::qWaitForWindowExposed(words));
    verifyMenuBar(words);
    verifyMenuBar(game);

    // Once the Word Maintenance window is gone, the game's bar is whole.
    QVERIFY(words->close());
    QTRY_VERIFY(!words);
    verifyMenuBar(game);
    verifyMenuBar(app->maintenance());
}

void TestAccessibility::lettersAreNotTypedWithCommandKeys_data()
{
    QTest::addColumn<QChar>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("menu");

    // Alt and a menu's letter opens that menu; no other letter with a
    // command key held is played.
    QTest::newRow("Alt+C") << QChar(u'c') << Qt::KeyboardModifiers(Qt::AltModifier) << "&Check for Update";
    QTest::newRow("Alt+W") << QChar(u'w') << Qt::KeyboardModifiers(Qt::AltModifier) << "&Word Maintenance";
    QTest::newRow("Alt+H") << QChar(u'h') << Qt::KeyboardModifiers(Qt::AltModifier) << "Wraithlex &Help";
    QTest::newRow("Alt+E") << QChar(u'e') << Qt::KeyboardModifiers(Qt::AltModifier) << "&Edit";
    QTest::newRow("Alt+Q") << QChar(u'q') << Qt::KeyboardModifiers(Qt::AltModifier) << "";
    QTest::newRow("Meta+Q") << QChar(u'q') << Qt::KeyboardModifiers(Qt::MetaModifier) << "";
    QTest::newRow("Ctrl+Alt+Q") << QChar(u'q') << (Qt::ControlModifier | Qt::AltModifier) << "";
}

void TestAccessibility::lettersAreNotTypedWithCommandKeys()
{
    QFETCH(QChar, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, menu);

    Window1 *game = app->window1();
    QVERIFY(QTest::qWaitForWindowActive(game));
    for (QLineEdit *field : {game->YourLetter2, game->YourLetter1}) {
        field->setFocus();
        QTest::keyClick(field, key.toLatin1(), modifiers);
        QCOMPARE(openMenu(), menu);
        if (QWidget *popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(field->text().isEmpty());
        QVERIFY(game->CurrentSpelling->text().isEmpty());
    }
    // Typed plainly, the letter is played.
    game->YourLetter2->setFocus();
    QTest::keyClick(game->YourLetter2, key.toLatin1());
    QCOMPARE(game->CurrentSpelling->text(), QString(key));
}

void TestAccessibility::keyboardReachesEveryMenu_data()
{
    addStyleRows();
}

void TestAccessibility::keyboardReachesEveryMenu()
{
    QFETCH(QString, style);
    if (!restartInStyle(style))
        QSKIP("This style is not installed");
    Window1 *game = app->window1();
    QVERIFY(QTest::qWaitForWindowActive(game));
    QCOMPARE(QApplication::focusWidget(), game->YourLetter2);
    QMenuBar *firstRow = qobject_cast<WrappingMenuBar *>(game->menuBar())->rows().first();
    const QImage before = firstRow->grab().toImage();
    const auto key = [](Qt::Key pressed) {
        QWidget *target =
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        QTest::keyClick(target, pressed);
    };

    QTest::keyClick(game->YourLetter2, Qt::Key_F10);
    QCOMPARE(highlighted(game), QStringLiteral("&Edit"));
    QVERIFY(drawnHighlighted(firstRow, firstRow->actions().first(), before));
    QVERIFY(!drawnHighlighted(firstRow, firstRow->actions().last(), before));
    // Right goes through all four menus, across both rows, and round again.
    for (const char *title : {"&Word Maintenance", "&Check for Update", "Wraithlex &Help", "&Edit"}) {
        key(Qt::Key_Right);
        QCOMPARE(highlighted(game), QLatin1String(title));
    }
    key(Qt::Key_Left);
    QCOMPARE(highlighted(game), QStringLiteral("Wraithlex &Help"));
    key(Qt::Key_Left);
    QCOMPARE(highlighted(game), QStringLiteral("&Check for Update"));
    QVERIFY(openMenu().isEmpty());

    // Down opens the highlighted menu; with a menu open, Left and Right
    // open the next one, across the rows too.
    key(Qt::Key_Down);
    QCOMPARE(openMenu(), QStringLiteral("&Check for Update"));
    key(Qt::Key_Right);
    QCOMPARE(openMenu(), QStringLiteral("Wraithlex &Help"));
    auto *help = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(help->activeAction(), help->actions().first());
    key(Qt::Key_Right);
    QCOMPARE(openMenu(), QStringLiteral("&Edit"));
    key(Qt::Key_Left);
    QCOMPARE(openMenu(), QStringLiteral("Wraithlex &Help"));

    // Escape closes the menu, then gives the focus back.
    key(Qt::Key_Escape);
    QVERIFY(openMenu().isEmpty());
    QCOMPARE(highlighted(game), QStringLiteral("Wraithlex &Help"));
    key(Qt::Key_Escape);
    QVERIFY(highlighted(game).isEmpty());
    QCOMPARE(QApplication::focusWidget(), game->YourLetter2);

    // Alt pressed and released alone does what F10 does, both ways.
    QTest::keyPress(game->YourLetter2, Qt::Key_Alt);
    QTest::keyRelease(game->YourLetter2, Qt::Key_Alt);
    QCOMPARE(highlighted(game), QStringLiteral("&Edit"));
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    QVERIFY(highlighted(game).isEmpty());
    QCOMPARE(QApplication::focusWidget(), game->YourLetter2);

    // A command chosen from a menu of the second row leaves the focus where
    // it was, not on the first row.
    QTest::keyClick(game->YourLetter2, Qt::Key_F10);
    key(Qt::Key_Left);
    key(Qt::Key_Down);
    QCOMPARE(openMenu(), QStringLiteral("Wraithlex &Help"));
    QPointer<QWidget> helpWindow;
    key(Qt::Key_Return);
    QVERIFY(openMenu().isEmpty());
    helpWindow = app->help();
    QVERIFY(helpWindow->isVisible());
    helpWindow->close();
    game->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game));
    QCOMPARE(QApplication::focusWidget(), game->YourLetter2);
}

void TestAccessibility::oneEscapeLeavesAMenuOpenedWithTheMouse()
{
    Window1 *game = app->window1();
    QVERIFY(QTest::qWaitForWindowActive(game));
    QCOMPARE(QApplication::focusWidget(), game->YourLetter2);
    QMenuBar *firstRow = qobject_cast<WrappingMenuBar *>(game->menuBar())->rows().first();
    QAction *edit = firstRow->actions().first();
    QTest::mouseClick(firstRow, Qt::LeftButton, {}, firstRow->actionGeometry(edit).center());
    QTRY_COMPARE(openMenu(), QStringLiteral("&Edit"));

    // One Escape: the menu closes and the focus is back where it was, so
    // the next letter is played.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QVERIFY(openMenu().isEmpty());
    // (The window's own focus: offscreen, the closed menu stays the active window.)
    QTRY_COMPARE(game->focusWidget(), game->YourLetter2);
    QVERIFY(highlighted(game).isEmpty());
    QTest::keyClick(game->YourLetter2, 'q');
    QCOMPARE(game->CurrentSpelling->text(), QStringLiteral("q"));
}

void TestAccessibility::menusNeverKeepTheFocusAfterACommand()
{
    // After the computer's move no control has the focus; a command chosen
    // by keyboard then must not leave it on the menu bar, where the window
    // would find it again when it comes back to the front.
    Window1 *game = app->window1();
    QVERIFY(QTest::qWaitForWindowActive(game));
    QTest::keyClick(game->YourLetter2, 'q');
    game->Timer2->stop();
    QMetaObject::invokeMethod(game->Timer2, "timeout");
    QCOMPARE(QApplication::focusWidget(), nullptr);

    QTest::keyClick(game, Qt::Key_H, Qt::AltModifier);
    QCOMPARE(openMenu(), QStringLiteral("Wraithlex &Help"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QTRY_VERIFY(app->help()->isVisible());
    QTRY_VERIFY(!qobject_cast<QMenuBar *>(game->focusWidget()));
    game->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game));
    QVERIFY(!qobject_cast<QMenuBar *>(QApplication::focusWidget()));
}

void TestAccessibility::computersMoveLeavesThePlayerInTheMenus()
{
    // The computer's move takes the focus from the controls, not from a
    // player browsing the menus meanwhile.
    Window1 *game = app->window1();
    QVERIFY(QTest::qWaitForWindowActive(game));
    QTest::keyClick(game->YourLetter2, 'q');
    QCOMPARE(QApplication::focusWidget(), game->YourLetter2);
    QTest::keyClick(game->YourLetter2, Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(game->Timer2->isActive());
    game->Timer2->stop();
    QMetaObject::invokeMethod(game->Timer2, "timeout");
    QVERIFY(!game->CurrentSpelling->text().isEmpty());
    QCOMPARE(highlighted(game), QStringLiteral("&Word Maintenance"));
}

void TestAccessibility::windowsReadAsFramesNamedByTheirTitles()
{
    QVERIFY(app->HelpShow());
    QVERIFY(app->WraithlexHelpAbout());
    QVERIFY(app->CheckforUpdateCheckNow());
    for (QWidget *window : {static_cast<QWidget *>(app->window1()), static_cast<QWidget *>(app->maintenance()),
                            static_cast<QWidget *>(app->help()), static_cast<QWidget *>(app->aboutBox()),
                            static_cast<QWidget *>(app->selfTestWindow())}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Window);
        QCOMPARE(face->text(QAccessible::Name), window->windowTitle());
    }
    QCOMPARE(accessible(app->help()->EditField1, QAccessible::Name), QStringLiteral("Help text"));
}

void TestAccessibility::unseenControlsAreOutOfReach()
{
    Window1 *game = app->window1();
    Maintenance *words = app->maintenance();
    QList<QWidget *> unseen {game->Test,     game->TestString, game->StaticText5, game->StaticText6,
                             words->DevTest, words->SortTable, words->Wordwell2,  words->Count};
    for (int i = 0; i < 5; ++i)
        unseen << game->Rectangle1[i] << game->Ghost1[i] << game->Rectangle2[i] << game->Ghost2[i];

    QList<QObject *> reached;
    QStringList invalid;
    for (QWidget *window : {static_cast<QWidget *>(game), static_cast<QWidget *>(words)})
        collectTree(QAccessible::queryAccessibleInterface(window), reached, invalid);
    QVERIFY2(invalid.isEmpty(), qPrintable(invalid.join(QLatin1String(", "))));
    QVERIFY(reached.contains(game->YourLetter1));
    QVERIFY(reached.contains(game->YourLetters));
    QVERIFY(reached.contains(words->Wordwell));
    for (QWidget *control : unseen) {
        QVERIFY2(!reached.contains(control), qPrintable(control->objectName()));
        // Found any other way, it is no object to read or operate.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        QVERIFY(!face || !face->isValid());
    }

    // The program itself still uses them: the test field scores a word.
    game->TestString->setText(QStringLiteral("zebra"));
    game->Test->click();
    QCOMPARE(m->PP, 1);
    QVERIFY(!game->Ghost2[0]->isHidden());
}

void TestAccessibility::listRowIsFocusedOnlyWithTheList()
{
    QVERIFY(app->WordMaintenanceShowWordMaintenance());
    Maintenance *words = app->maintenance();
    QVERIFY(QTest::qWaitForWindowActive(words));
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(words->Wordwell)->tableInterface();
    QVERIFY(table);
    const auto rowState = [table](int row) { return table->cellAt(row, 0)->state(); };

    words->Wordwell->setFocus(Qt::TabFocusReason);
    QTest::keyClick(words->Wordwell, Qt::Key_Down);
    QTest::keyClick(words->Wordwell, Qt::Key_Down);
    const int row = words->Wordwell->currentIndex().row();
    QVERIFY(row > 0);
    QVERIFY(rowState(row).focused);

    QTest::keyClick(words->Wordwell, Qt::Key_Tab);
    QVERIFY(!words->Wordwell->hasFocus());
    QVERIFY(!rowState(row).focused);
    QVERIFY(rowState(row).selected);

    // Back in the list, the same row is current again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(words->Wordwell->hasFocus());
    QCOMPARE(words->Wordwell->currentIndex().row(), row);
    QVERIFY(rowState(row).focused);
}

void TestAccessibility::longListIsSizedWithoutReadingItsRows()
{
    // Entering a list, a screen reader says its name and size and the row
    // that has the focus. Asked of a list, the size meant asking every row
    // for its role: for the word set, half a minute of silence.
    CountingRows rows(100000);
    QListView list;
    list.setModel(&rows);
    list.setAccessibleName(QStringLiteral("Rows"));
    Accessibility::describeLongList(&list);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setFocus();
    list.setCurrentIndex(rows.index(40));
    rows.reads = 0;

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&list);
    QCOMPARE(face->role(), QAccessible::Table);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Rows"));
    QVERIFY(face->state().focused);
    QAccessibleTableInterface *table = face->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 100000);
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(face->childCount(), 100000);
    QCOMPARE(rows.reads, 0);

    // The focused row, and only it, is read.
    QAccessibleInterface *focused = face->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("row 40"));
    QVERIFY(focused->state().focused);
    QCOMPARE(focused->tableCellInterface()->rowIndex(), 40);
    QCOMPARE(face->indexOfChild(focused), 40);
    QCOMPARE(focused->parent(), face);
    QVERIFY(rows.reads > 0);
    QVERIFY2(rows.reads <= 10, qPrintable(QString::number(rows.reads)));
    // Asked again, a row is the same object; past the end there is none.
    QCOMPARE(face->child(40), focused);
    QCOMPARE(table->cellAt(40, 0), focused);
    QVERIFY(!face->child(100000));
    QVERIFY(!table->cellAt(0, 1));
}

void TestAccessibility::wordListReadsAsATableOfItsWords()
{
    QVERIFY(app->WordMaintenanceShowWordMaintenance());
    Maintenance *words = app->maintenance();
    QVERIFY(QTest::qWaitForWindowActive(words));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(words->Wordwell);
    QAccessibleTableInterface *table = face->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 81458);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("aardvark"));
    QCOMPARE(table->cellAt(81457, 0)->text(QAccessible::Name), QStringLiteral("zymurgy"));

    // Each row the arrow keys reach is told by its word: the list tells
    // screen readers of the focus on the row with the row's place in it.
    words->Wordwell->setFocus(Qt::TabFocusReason);
    QStringList heard;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(words->Wordwell, Qt::Key_Down);
        QAccessibleEvent focus(words->Wordwell, QAccessible::Focus);
        focus.setChild(words->Wordwell->currentIndex().row());
        QAccessibleInterface *row = focus.accessibleInterface();
        QCOMPARE(row->role(), QAccessible::Cell);
        QCOMPARE(face->focusChild(), row);
        heard.append(row->text(QAccessible::Name));
    }
    QCOMPARE(heard, (QStringList {QStringLiteral("aardvarks"), QStringLiteral("aback"), QStringLiteral("abacus")}));
    QVERIFY(table->cellAt(3, 0)->state().focused);
    QVERIFY(table->isRowSelected(3));
    QCOMPARE(table->selectedRows(), QList<int> {3});

    // A word added at the top moves every row: the rows read anew.
    words->NewWord->setText(QStringLiteral("aaa"));
    words->AddWord->click();
    QCOMPARE(table->rowCount(), 81459);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("aaa"));
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("aardvark"));
    words->ClearTable->click();
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(!table->cellAt(0, 0));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
