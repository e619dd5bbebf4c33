// The game window as the player first sees it, and a new game.

#include "TestSupport.h"

#include "game/FilledRectangle.h"
#include "game/Module1.h"
#include "game/NewsLine.h"
#include "game/Window1.h"
#include "widgets/TextFit.h"
#include "wordset/WordSetHost.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Serves a fixed two-word list, "cat" and "catch", in place of a real word set, and reports the
// word-set window as hidden.
class FixedWordSet : public WordSetHost
{
public:
    WordListPtr wordSet() override { return makeWordList({"cat", "catch"}); }
    bool wordSetWindowVisible() override { return false; }
};

// Relative luminance, as contrast ratios are measured on screens.
double luminance(QRgb rgb)
{
    // Linearises one 8-bit sRGB channel: values up to 0.03928 lie on the straight segment, and
    // brighter ones on the 2.4 power curve. For example, 255 gives c = 1 and a result of 1, and 10
    // gives about 0.0392 / 12.92 ≈ 0.003.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Weights the three linear channels by how bright each looks to the eye. Pure white comes to 1
    // and pure black to 0.
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The contrast of the text drawn in the area against the area's background
// (its most frequent colour): the ratio to the pixel that differs most.
double textContrast(const QImage &image, QRect area)
{
    // Counts how often each colour occurs in the area, with both edges included, since QRect's
    // bottom() and right() are the last pixel inside it. The area must hold at least one pixel,
    // because the first key is read before any count is compared.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // The background is the colour with the highest count. With the strict greater-than, a tie
    // keeps whichever colour the hash yields first.
    QRgb background = counts.cbegin().key();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(background))
            background = it.key();
    }
    const double back = luminance(background);
    // The ink starts equal to the background, so an area in one colour gives a ratio of exactly 1.
    double ink = back;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (std::abs(luminance(it.key()) - back) > std::abs(ink - back))
            ink = luminance(it.key());
    }
    // Gives the contrast ratio with 0.05 added to both luminances. Black on white is 1.05 / 0.05 =
    // 21, and equal colours give 1. The tests below ask for at least 4.5.
    return (std::max(ink, back) + 0.05) / (std::min(ink, back) + 0.05);
}

// The colours a desktop with a dark style gives Qt's Fusion style.
QPalette darkPalette()
{
    // Starts from a default QPalette, so every role not set here keeps Qt's own value.
    QPalette palette;
    const QColor window(53, 53, 53), base(35, 35, 35), dimmed(127, 127, 127);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    // Disabled text, window text and button text are all greyed to 127, which is how the greyed
    // computer letter field is drawn on the dark desktop.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

}

class TestWindow1 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlsFollowTheDesign_data();
    void controlsFollowTheDesign();
    void opensAsTheDesignSays();
    void initializeStartsANewGame();
    void initializeShufflesTheLetters();
    void supportButtonOpensTheOrderPage();
    void fragmentCopiesWithoutAFocusRing();
    void textsStayReadableOnLightAndDarkDesktops_data();
    void textsStayReadableOnLightAndDarkDesktops();
    void boxBordersAreWholeAtEveryScale_data();
    void boxBordersAreWholeAtEveryScale();
    void newsLineShowsEveryTextWhole_data();
    void newsLineShowsEveryTextWhole();

private:
    // Holds the game state that the window reads and changes. init replaces it before each test,
    // so no test sees moves left by another.
    Module1 m;
    FixedWordSet words;
    // Held by pointer so that init, cleanup and the style test can build the window afresh or
    // destroy it.
    std::unique_ptr<Window1> window;
};

void TestWindow1::init()
{
    // The random source is set before the window is built from m, so the window never sees m
    // without one.
    m = Module1();
    m.R = std::make_unique<StdRandomSource>();
    window = std::make_unique<Window1>(m, words);
}

void TestWindow1::cleanup()
{
    // Destroys the window after every test function, so each function starts from the one that
    // init builds.
    window.reset();
}

void TestWindow1::controlsFollowTheDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");

    // Each row's tag is also the objectName that the test looks up, so a renamed control fails its
    // row.
    const auto row = [](const char *name, QRect geometry, const char *text, int size, bool bold) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromLatin1(text) << size << bold;
    };
    row("StaticText1", {25, 129, 100, 20}, "Computer", 12, true);
    row("StaticText2", {174, 128, 100, 20}, "You", 12, true);
    row("CurrentSpelling", {20, 37, 260, 25}, "", 18, false);
    row("Banner", {20, 72, 260, 25}, "You go first!", 16, true);
    row("StaticText4", {20, 11, 260, 20}, "Spelling so far", 12, true);
    row("Ghost1_0", {23, 151, 20, 20}, "G", 12, true);
    row("Ghost1_4", {103, 151, 20, 20}, "T", 12, true);
    row("Ghost2_0", {173, 151, 20, 20}, "G", 12, true);
    row("Ghost2_3", {233, 151, 20, 20}, "S", 12, true);
    row("MyTurn", {25, 231, 100, 20}, "My Turn", 12, true);
    row("YourTurn", {173, 228, 100, 20}, "Your Turn", 12, true);
    row("ComputerLetter2", {93, 189, 30, 30}, "", 20, true);
    row("YourLetter1", {174, 189, 30, 30}, "", 20, true);
    row("IChallenge", {170, 257, 110, 21}, "I Challenge!", 12, true);
    row("Kagi1", {20, 257, 110, 21}, "Support Tarnwick", 12, true);
    row("YourLetter2", {243, 189, 30, 30}, "", 20, true);
    row("ComputerLetter1", {25, 189, 30, 30}, "", 20, true);
    row("StaticText5", {69, 194, 15, 20}, "...", 12, true);
    row("StaticText6", {218, 194, 15, 20}, "...", 12, true);
    // The Test and TestString rows lie at 313 and 362, below the 302-pixel content, so they exist
    // but cannot be seen.
    row("Test", {141, 362, 23, 20}, "", 12, false);
    row("TestString", {24, 313, 256, 22}, "", 18, false);
}

void TestWindow1::controlsFollowTheDesign()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(bool, bold);

    // Searches all descendants of the content by objectName, not only its direct children.
    auto *control = window->content()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->property("text").toString(), text);
    QCOMPARE(control->font().family(), QStringLiteral("Arial"));
    QCOMPARE(control->font().pixelSize(), size);
    QCOMPARE(control->font().bold(), bold);
    // Every text fits its box in the font that resolves for "Arial".
    QVERIFY(control->fontMetrics().horizontalAdvance(text) <= geometry.width());
}

void TestWindow1::opensAsTheDesignSays()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Wraithlex"));
    QCOMPARE(window->content()->size(), QSize(300, 302));
    // A minimum size equal to the maximum fixes the window's size, which goes with having no
    // maximise button.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window->left(), 10);
    QCOMPARE(window->top(), 50);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The test controls lie below the visible content area.
    QVERIFY(window->Test->geometry().top() >= 302);
    QVERIFY(window->TestString->geometry().top() >= 302);
    QVERIFY(!window->ComputerLetter1->isEnabled());
    QVERIFY(!window->ComputerLetter2->isEnabled());
    QVERIFY(window->YourLetter1->isEnabled());
    QVERIFY(window->IChallenge->isEnabled());
    QVERIFY(window->Kagi1->isEnabled());
    // Focus can only be checked once the window is exposed, which is why this comes after the
    // wait.
    QCOMPARE(QApplication::focusWidget(), window->YourLetter2);
    for (QTimer *timer : {window->Timer1, window->Timer2, window->Timer3, window->Timer4, window->Timer5}) {
        QVERIFY(timer->isSingleShot());
        QVERIFY(!timer->isActive());
    }
}

void TestWindow1::initializeStartsANewGame()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // A game in progress, as play leaves it.
    m.CP = 3;
    // Sets each piece of the state to a value that differs from the new-game state, so every
    // comparison after Initialize shows a real reset.
    m.PP = 4;
    m.WordString = "zin";
    m.Challenge = "zing";
    m.TryLetter = "g";
    window->CurrentSpelling->setText(QStringLiteral("zin"));
    window->Banner->setText(QStringLiteral("I'm thinking..."));
    {
        // Shown as play leaves them, without playing a move.
        const QSignalBlocker quietPlayer(window->YourLetter1);
        // Blocks the fields' signals while they are filled, so setting their text does not count
        // as a move.
        const QSignalBlocker quietComputer(window->ComputerLetter2);
        window->YourLetter1->setText(QStringLiteral("z"));
        window->ComputerLetter2->setText(QStringLiteral("n"));
    }
    window->YourLetter1->setEnabled(false);
    for (int i = 0; i < 5; ++i) {
        window->Ghost1[i]->show();
        window->Ghost2[i]->show();
    }
    window->YourTurn->hide();
    window->MyTurn->show();
    window->Kagi1->setFocus();
    // Started here so that the check after Initialize shows that Initialize stops it.
    window->Timer2->start();

    window->Initialize();

    QCOMPARE(m.CP, 0);
    QCOMPARE(m.PP, 0);
    QVERIFY(m.WordString.empty());
    QVERIFY(window->CurrentSpelling->text().isEmpty());
    for (QLineEdit *field :
         {window->YourLetter1, window->YourLetter2, window->ComputerLetter1, window->ComputerLetter2})
        QVERIFY(field->text().isEmpty());
    QVERIFY(window->YourLetter1->isEnabled());
    QVERIFY(window->YourLetter2->isEnabled());
    for (int i = 0; i < 5; ++i) {
        QVERIFY(window->Ghost1[i]->isHidden());
        QVERIFY(window->Ghost2[i]->isHidden());
    }
    QCOMPARE(window->Banner->text(), QStringLiteral("You go first!"));
    QVERIFY(window->YourTurn->isVisible());
    // Shows that Initialize hides "Your Turn" nowhere and does not touch "My Turn", which stays as
    // it was shown above.
    QVERIFY(window->MyTurn->isVisible()); // a new game leaves "My Turn" alone
    QCOMPARE(QApplication::focusWidget(), window->YourLetter2);
    QVERIFY(!window->Timer2->isActive());
    // The computer's memory of its last move survives a new game.
    QCOMPARE(m.Challenge, std::string("zing"));
    QCOMPARE(m.TryLetter, std::string("g"));
    QCOMPARE(m.MyVowel, std::string("aeiouy"));
    QCOMPARE(m.Alpha, std::string("abcdefghijklmnopqrstuvwxyz"));
}

void TestWindow1::initializeShufflesTheLetters()
{
    // Takes the letters by value, so sorting a copy leaves m.Alphabet in its shuffled order. It
    // then joins the single-letter strings for comparison with the plain alphabet string.
    const auto sorted = [](auto letters) {
        std::sort(letters.begin(), letters.end());
        std::string joined;
        for (const std::string &letter : letters)
            joined += letter;
        return joined;
    };
    // The shuffled alphabet and vowels are still permutations of the full sets even before any
    // explicit Initialize call.
    QCOMPARE(sorted(m.Alphabet), m.Alpha);
    QCOMPARE(sorted(m.Vowel), m.MyVowel);

    // 26! orders: two new games practically never share one.
    const auto first = m.Alphabet;
    window->Initialize();
    QCOMPARE(sorted(m.Alphabet), m.Alpha);
    QVERIFY(m.Alphabet != first);
}

void TestWindow1::supportButtonOpensTheOrderPage()
{
    UrlCatcher catcher;
    // Sends every https URL to the catcher instead of a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    m.WordString = "ca";
    QTest::mouseClick(window->Kagi1, Qt::LeftButton);
    // Removed straight after the click, so no later test opens a URL through this local catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(catcher.opened[0].host(), QStringLiteral("www.wraithlex.example"));
    // The word in play is unchanged, so the button only opens the page and leaves the game alone.
    QCOMPARE(m.WordString, std::string("ca"));
}

void TestWindow1::fragmentCopiesWithoutAFocusRing()
{
    window->show();
    // Waits until the window is active, not just exposed, because clicks that give focus and the
    // Ctrl+C key event need an active window.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QLineEdit *fragment = window->CurrentSpelling;
    fragment->setText(QStringLiteral("spel"));
    const QImage unfocused = fragment->grab().toImage();

    // A click gives it the focus, for copying, and it looks just the same.
    QTest::mouseClick(fragment, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), fragment);
    // The image must match the unfocused one pixel for pixel, so no focus frame or other change
    // may be drawn.
    QCOMPARE(fragment->grab().toImage(), unfocused);

    // Double-clicks the middle of the field, which selects the word under the cursor. Here that is
    // the whole text.
    QTest::mouseDClick(fragment, Qt::LeftButton, {}, fragment->rect().center());
    QCOMPARE(fragment->selectedText(), QStringLiteral("spel"));
    QTest::keyClick(fragment, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("spel"));
    // Copying must leave the field's text as it was.
    QCOMPARE(fragment->text(), QStringLiteral("spel"));
}

void TestWindow1::textsStayReadableOnLightAndDarkDesktops_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("colours");
    // Every style Debian ships for Qt 6: Fusion and Windows with the light
    // and dark colours a desktop gives them, the Adwaita family (adwaita-qt6)
    // with its own.
    for (const char *style : {"Fusion", "Windows"}) {
        // Each style gets one row with a light palette and one with the dark palette. The row tag
        // is built from the format string.
        QTest::addRow("%s light", style) << QString::fromLatin1(style) << QStringLiteral("light");
        QTest::addRow("%s dark", style) << QString::fromLatin1(style) << QStringLiteral("dark");
    }
    for (const char *style : {"Adwaita", "Adwaita-Dark", "Adwaita-HighContrast", "Adwaita-HighContrastInverse"})
        QTest::addRow("%s", style) << QString::fromLatin1(style) << QStringLiteral("its own");
}

void TestWindow1::textsStayReadableOnLightAndDarkDesktops()
{
    QFETCH(QString, style);
    QFETCH(QString, colours);
    // Rows for styles this machine lacks are skipped, not failed.
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QSKIP("This style is not installed");
    const QString desktopStyle = QApplication::style()->name();
    const QPalette desktop = QApplication::palette();
    // Restores the style and palette the test found, even when a QVERIFY returns early, so later
    // tests run under them.
    const auto restore = qScopeGuard([desktop, desktopStyle] {
        QApplication::setStyle(desktopStyle);
        QApplication::setPalette(desktop);
    });
    // The old window is destroyed before the style changes, and a new one is built after, so every
    // widget is created under the style and palette being tested.
    window.reset();
    QApplication::setStyle(style);
    if (colours == QLatin1String("dark"))
        QApplication::setPalette(darkPalette());
    else
        QApplication::setPalette(QApplication::style()->standardPalette());
    window = std::make_unique<Window1>(m, words);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Each side holds a G; the computer's letter stands in its greyed field.
    m.CP = 1;
    // Raises each side's letter count to 1 before the scoring call, so one ghost letter is shown
    // on each side.
    window->ScoreLetter1();
    m.PP = 1;
    window->ScoreLetter2();
    {
        const QSignalBlocker quiet(window->ComputerLetter2);
        window->ComputerLetter2->setText(QStringLiteral("n"));
    }
    window->CurrentSpelling->setText(QStringLiteral("cat"));
    window->Banner->setText(QStringLiteral("Your Turn"));
    const QImage image = window->content()->grab().toImage();

    // The second number in each pair is how many pixels are cut from each edge, so the box or
    // field frame is not taken for ink. The banner and label have no frame and keep their full
    // area.
    const QList<std::pair<QWidget *, int>> texts {{window->Ghost1[0], 2},       {window->Ghost2[0], 2},
                                                  {window->ComputerLetter2, 3}, {window->CurrentSpelling, 3},
                                                  {window->Banner, 0},          {window->StaticText2, 0}};
    for (const auto &[text, border] : texts) {
        const QRect inside = text->geometry().adjusted(border, border, -border, -border);
        const double contrast = textContrast(image, inside);
        QVERIFY2(contrast >= 4.5, qPrintable(text->objectName() + QLatin1String(": ") + QString::number(contrast)));
    }
    // The letters on their white boxes are black, as designed.
    QCOMPARE(window->Ghost2[0]->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestWindow1::boxBordersAreWholeAtEveryScale_data()
{
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::addRow("%g", ratio) << ratio;
}

void TestWindow1::boxBordersAreWholeAtEveryScale()
{
    QFETCH(qreal, ratio);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The content drawn as a screen with that many device pixels to a
    // pixel draws it.
    QWidget *content = window->content();
    // The image holds the content size times the ratio in device pixels. At 1.25 the 300 by 302
    // content becomes 375 by 377.5, which toSize rounds to 375 by 378.
    QImage image((QSizeF(content->size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // Grey, with a gray value near 160, is neither dark under the 64 threshold nor white. Any
    // pixel the content fails to paint therefore fails both the border checks and the white centre
    // check.
    image.fill(Qt::gray);
    content->render(&image);

    const auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 64; };
    // Maps a logical coordinate to the device pixel it starts in, rounding down. At 1.25, logical
    // 151 starts at device 188.75, which floors to 188.
    const auto device = [ratio](int logical) { return int(std::floor(logical * ratio)); };
    // Takes the two rows by address so the loop can walk both containers of box pointers without
    // copying them.
    for (const auto *row : {&window->Rectangle1, &window->Rectangle2}) {
        for (FilledRectangle *box : *row) {
            const QRect r = box->geometry();
            const int midX = device(r.center().x());
            const int midY = device(r.center().y());
            // A dark pixel on each side, within the box's first and last
            // pixel; white inside.
            const auto darkAcross = [&](int from, int to, auto at) {
                for (int i = from; i <= to; ++i) {
                    if (at(i))
                        return true;
                }
                return false;
            };
            const QString name = box->objectName();
            // The top border may fall anywhere from the first device pixel of the box's top row to
            // the pixel where the next logical row begins. At 1.25 with a top of 151, that is
            // device 188 to 190.
            QVERIFY2(darkAcross(device(r.top()), device(r.top() + 1), [&](int y) { return dark(midX, y); }),
                     qPrintable(name + QLatin1String(" top")));
            // The bottom border is searched from where the last logical row starts up to the pixel
            // before the next one begins. At 1.5 with a bottom of 170, device(170) = 255 and
            // device(171) - 1 = 255, so a single pixel is checked.
            QVERIFY2(darkAcross(device(r.bottom()), device(r.bottom() + 1) - 1, [&](int y) { return dark(midX, y); }),
                     qPrintable(name + QLatin1String(" bottom")));
            QVERIFY2(darkAcross(device(r.left()), device(r.left() + 1), [&](int x) { return dark(x, midY); }),
                     qPrintable(name + QLatin1String(" left")));
            QVERIFY2(darkAcross(device(r.right()), device(r.right() + 1) - 1, [&](int x) { return dark(x, midY); }),
                     qPrintable(name + QLatin1String(" right")));
            // The centre must be pure white, which shows the box fill covers the grey background.
            QCOMPARE(image.pixel(midX, midY), qRgb(255, 255, 255));
        }
    }
}

void TestWindow1::newsLineShowsEveryTextWhole_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("whole");

    QTest::newRow("short") << "cat" << true;
    QTest::newRow("electroencephalograph") << "electroencephalograph" << true;
    // The longest word of the default set, and longer ones.
    QTest::newRow("24 letters") << "hydrochlorofluorocarbons" << true;
    QTest::newRow("32 letters") << "hydrochlorofluorocarbonsabcdefgh" << true;
    QTest::newRow("45 letters") << "pneumonoultramicroscopicsilicovolcanoconiosis" << false;
}

void TestWindow1::newsLineShowsEveryTextWhole()
{
    QFETCH(QString, word);
    QFETCH(bool, whole);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString text = QStringLiteral("The word was ") + word;
    window->Banner->setText(text);
    // text() keeps the full string even when the shown text is shortened. In the same way, font()
    // keeps its 16 pixels while shownFont() may be smaller.
    QCOMPARE(window->Banner->text(), text);
    QCOMPARE(window->Banner->font().pixelSize(), 16);
    QVERIFY(window->Banner->shownFont().pixelSize() >= TextFit::MinimumPixelSize);

    // The ink lies inside the news line: nothing is cut at either side.
    const QRect line = window->Banner->geometry();
    // Grabs only the banner's rectangle, so column 0 and the last column are the line's own edges.
    const QImage image = window->content()->grab(line).toImage();
    // The first and last columns start out of range and are narrowed by every pixel darker than 96
    // gray.
    int first = image.width();
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 96) {
                first = std::min(first, x);
                last = x;
            }
        }
    }
    // No ink may touch the first or last column, as ink there would mean the text runs past that
    // side.
    QVERIFY(first > 0);
    QVERIFY(last < image.width() - 1);

    if (whole) {
        QCOMPARE(window->Banner->shownText(), text);
    } else {
        // Past the smallest readable size the end is cut, never the start.
        QCOMPARE(window->Banner->shownFont().pixelSize(), TextFit::MinimumPixelSize);
        QVERIFY(window->Banner->shownText().startsWith(QStringLiteral("The word was pneumono")));
        // U+2026 is the single ellipsis character that marks where the end was cut.
        QVERIFY(window->Banner->shownText().endsWith(QChar(0x2026)));
    }
}

// Creates the application, then runs every private slot in turn, calling init before each one and
// cleanup after it. The data slots feed one run per row.
QTEST_MAIN(TestWindow1)
#include "tst_window1.moc"
