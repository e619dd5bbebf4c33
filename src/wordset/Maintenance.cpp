#include "wordset/Maintenance.h"

#include "game/Module1.h"
#include "widgets/Accessibility.h"
#include "widgets/Controls.h"
#include "widgets/DesignFont.h"
#include "widgets/Desktop.h"
#include "widgets/FittedLabel.h"
#include "widgets/TextFit.h"
#include "wordset/DefaultWordSet.h"
#include "wordset/GridLineDelegate.h"
#include "wordset/UniformListView.h"
#include "wordset/WordCount.h"
#include "wordset/WordFile.h"
#include "wordset/WordOrder.h"
#include "wordset/WordSetModel.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <new>

namespace {

QListView *makeList(QWidget *parent, const char *name, QRect geometry, WordSetModel *model)
{
    // Millions of rows: a view that lays out and paints only the rows in sight.
    auto *list = new UniformListView(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(geometry);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setItemDelegate(new GridLineDelegate(list));
    list->setModel(model);
    return list;
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

}

Maintenance::Maintenance(Module1 &module, QWidget *parent)
    : ContentWindow(QSize(300, 449), parent)
    , m(module)
{
    setWindowTitle(QStringLiteral("Word Maintenance"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    createControls();
    Event_Open();
}

void Maintenance::createControls()
{
    QWidget *c = content();
    const QFont bold = DesignFont::system(true);
    const QFont regular = DesignFont::system(false);

    m_wordSet = new WordSetModel(this);
    Wordwell = makeList(c, "Wordwell", {18, 16, 262, 178}, m_wordSet);
    Wordwell_Open();
    StaticText1 = Controls::label(c, QStringLiteral("StaticText1"), {55, 205, 122, 20},
                                  QStringLiteral("Number of words:"), bold, Qt::AlignLeft | Qt::AlignVCenter);
    NumWords = Controls::label(c, QStringLiteral("NumWords"), {189, 205, 65, 20}, QString(), bold,
                               Qt::AlignLeft | Qt::AlignVCenter);
    DeleteWord = Controls::button(c, "DeleteWord", {69, 287, 157, 20}, QStringLiteral("Delete Selected Word"), bold);
    AddWord = Controls::button(c, "AddWord", {196, 247, 85, 20}, QStringLiteral("Add Word"), bold);
    NewWord = new QLineEdit(c);
    NewWord->setObjectName(QStringLiteral("NewWord"));
    NewWord->setGeometry(18, 247, 166, 22);
    NewWord->setFont(regular);
    TextFit::fitField(NewWord);
    Count = Controls::label(c, QStringLiteral("Count"), {330, 319, 70, 20}, QString(), regular,
                            Qt::AlignLeft | Qt::AlignVCenter);
    Default = Controls::button(c, "Default", {59, 319, 176, 20}, QStringLiteral("Use Default Word Set"), bold);
    m_defaultSet = new WordSetModel(defaultWordList(), this);
    Wordwell2 = makeList(c, "Wordwell2", {321, 16, 262, 178}, m_defaultSet);
    DevTest = Controls::button(c, "DevTest", {330, 367, 124, 20}, QStringLiteral("Developer Test"), regular);
    Separator1 = new QFrame(c);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setGeometry(22, 351, 251, 10);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    LoadFile = Controls::button(c, "LoadFile", {18, 409, 104, 20}, QStringLiteral("Load File"), bold);
    SaveFile = Controls::button(c, "SaveFile", {169, 409, 104, 20}, QStringLiteral("Save File"), bold);
    SortTable = Controls::button(c, "SortTable", {340, 319, 104, 20}, QStringLiteral("Sort Table"),
                                 DesignFont::arial(12, true));
    ClearTable = Controls::button(c, "ClearTable", {97, 373, 104, 20}, QStringLiteral("Clear Table"), bold);

    // The program's own controls lie right of the content area: never seen,
    // and kept out of the keyboard's and assistive technology's reach as well.
    for (QWidget *hidden :
         {static_cast<QWidget *>(Wordwell2), static_cast<QWidget *>(DevTest), static_cast<QWidget *>(SortTable)})
        hidden->setFocusPolicy(Qt::NoFocus);
    for (QWidget *hidden : {static_cast<QWidget *>(Count), static_cast<QWidget *>(Wordwell2),
                            static_cast<QWidget *>(DevTest), static_cast<QWidget *>(SortTable)})
        Accessibility::keepOut(hidden);

    // What a screen reader says. The count keeps its number as its name, so
    // that a change is announced; its caption becomes its description.
    Wordwell->setAccessibleName(QStringLiteral("Words"));
    Accessibility::describeLongList(Wordwell);
    Accessibility::markCurrentRowOnlyWithFocus(Wordwell);
    NewWord->setAccessibleName(QStringLiteral("New word"));
    NumWords->setAccessibleDescription(StaticText1->text());

    connect(Default, &QPushButton::clicked, this, &Maintenance::Default_Action);
    connect(ClearTable, &QPushButton::clicked, this, &Maintenance::ClearTable_Action);
    connect(SortTable, &QPushButton::clicked, this, &Maintenance::SortTable_Action);
    connect(DevTest, &QPushButton::clicked, this, &Maintenance::DevTest_Action);
    connect(NewWord, &QLineEdit::textChanged, this, &Maintenance::NewWord_TextChange);
    connect(AddWord, &QPushButton::clicked, this, &Maintenance::AddWord_Action);
    connect(Wordwell, &QListView::pressed, this, &Maintenance::Wordwell_CellClick);
    connect(DeleteWord, &QPushButton::clicked, this, &Maintenance::DeleteWord_Action);
    connect(LoadFile, &QPushButton::clicked, this, &Maintenance::LoadFile_Action);
    connect(SaveFile, &QPushButton::clicked, this, &Maintenance::SaveFile_Action);
}

void Maintenance::Wordwell_Open()
{
    m_sortColumn = 0;
    m_sortOrder = Qt::AscendingOrder;
}

void Maintenance::Event_Open()
{
    m_wordSet->clear();
    getPlistSimple();
    showCount();
    setFocus(Qt::OtherFocusReason);
}

WordListPtr Maintenance::wordSet() const
{
    return m_wordSet->words();
}

void Maintenance::Default_Action()
{
    // One step: the shared default snapshot becomes the word set, so nothing
    // can run in the middle of it.
    m_wordSet->setWords(m_defaultSet->words());
    showCount();
    announceCount();
}

void Maintenance::ClearTable_Action()
{
    m_wordSet->clear();
    CountWords();
    announceCount();
}

void Maintenance::CountWords()
{
    showCount();
    setFocus(Qt::OtherFocusReason);
}

void Maintenance::SortTable_Action()
{
    sortTable();
}

bool Maintenance::sortTable()
{
    // Asked at this instant, not taken from the event that led here.
    m_sortColumn = Desktop::shiftHeld() ? 1 : 0;
    return editWithinMemory([this] { m_wordSet->sort(m_sortColumn, m_sortOrder); },
                            tr("There is not enough memory to sort the words.\n\nThe words are unchanged."));
}

bool Maintenance::editWithinMemory(const std::function<void()> &edit, const QString &refusal)
{
    // Each edit makes a new list and the model takes it whole, so the list
    // before is the one to go back to.
    const WordListPtr before = m_wordSet->words();
    try {
        edit();
        return true;
    } catch (const std::bad_alloc &) {
    }
    if (m_wordSet->words() != before)
        m_wordSet->setWords(before);
    showCount();
    tell(refusal, true);
    return false;
}

void Maintenance::DevTest_Action()
{
    showCount();
}

void Maintenance::showCount()
{
    m.NoWords = m_wordSet->count();
    NumWords->setText(formatWordCount(m.NoWords));
}

void Maintenance::announceCount(const QString &news)
{
    // The count changes where the player is not: say it, after what changed it.
    const QString count =
        m.NoWords == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(formatWordCount(m.NoWords));
    Accessibility::announce(content(), news.isEmpty() ? count : news + QStringLiteral(". ") + count);
}

void Maintenance::getPlistSimple()
{
    const QString path = WordFile::savedWordFilePath();
    if (!QFileInfo::exists(path)) {
        Default->click();
        return;
    }
    WordListPtr words;
    const QString reason = WordFile::read(path, words);
    if (reason.isEmpty()) {
        m_wordSet->setWords(std::move(words));
        return;
    }
    // The game still needs words, so the default set stands in; the player's
    // file is kept from being replaced by a set that never came from it.
    m_savedFileUnreadable = true;
    Default->click();
    // Told once the window exists: the game may create this window in the
    // middle of a move, and a box run from here would let the game's timers
    // ask for the window again before this one is known.
    QTimer::singleShot(0, this, [this, path, reason] {
        tell(tr("Your saved words could not be read from \u201c%1\u201d (%2).\n\n"
                "The default words are used for now, and the file is left as it is.")
                 .arg(shownPath(path), reason),
             true);
    });
}

QString Maintenance::savePlistSimple()
{
    return WordFile::write(WordFile::savedWordFilePath(), *m_wordSet->words());
}

void Maintenance::closeAtQuit()
{
    m_quitting = true;
    close();
}

void Maintenance::closeEvent(QCloseEvent *event)
{
    event->setAccepted(Event_Close());
}

bool Maintenance::Event_Close()
{
    if (m_wordSet->count() == 0) {
        tell(QStringLiteral("There are no words in the Word Maintenance table.  The default words will be used."));
        Default->click();
    }
    const QString path = shownPath(WordFile::savedWordFilePath());
    QString failure;
    if (m_savedFileUnreadable) {
        // Unedited, the window holds only the built-in words: replacing the
        // player's file would keep nothing of theirs.
        if (!wordSetEdited())
            return true;
        if (!replaceUnreadableFile())
            failure = tr("The words of this window were not saved, and \u201c%1\u201d was left as it is.").arg(path);
    }
    if (failure.isEmpty()) {
        const QString reason = savePlistSimple();
        if (reason.isEmpty())
            return true;
        failure = tr("The words could not be saved to \u201c%1\u201d (%2).").arg(path, reason);
    }
    return keepUnsavedWords(failure);
}

bool Maintenance::keepUnsavedWords(const QString &failure)
{
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Warning, QString(), QString(), QMessageBox::NoButton, boxParent());
    if (m_quitting) {
        // The program ends whatever the answer: offer the one way to keep
        // the words.
        box->setText(failure + tr("\n\nSave them to another file before quitting?"));
        QPushButton *save = box->addButton(tr("Save File\u2026"), QMessageBox::AcceptRole);
        QPushButton *quit = box->addButton(tr("Quit Without Saving"), QMessageBox::RejectRole);
        box->setDefaultButton(save);
        box->setEscapeButton(quit);
        box->exec();
        const bool saveElsewhere = box && box->clickedButton() == save;
        delete box;
        if (saveElsewhere)
            saveFileData();
        return true;
    }
    box->setText(failure
                 + tr("\n\nThe window stays open with its words: use Save File to keep them "
                      "in another file."));
    QPushButton *keep = box->addButton(QMessageBox::Ok);
    QPushButton *discard = box->addButton(tr("Close Without Saving"), QMessageBox::DestructiveRole);
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    box->exec();
    const bool closeAnyway = box && box->clickedButton() == discard;
    delete box;
    return closeAnyway;
}

bool Maintenance::wordSetEdited() const
{
    const WordListPtr words = m_wordSet->words();
    const WordListPtr defaults = m_defaultSet->words();
    return words != defaults && !words->sameWords(*defaults);
}

bool Maintenance::replaceUnreadableFile()
{
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Question, QString(),
                        tr("Your saved words could not be read from \u201c%1\u201d when this window opened, so that "
                           "file was left as it is.\n\nReplace it with the words of this window?")
                            .arg(shownPath(WordFile::savedWordFilePath())),
                        QMessageBox::Yes | QMessageBox::No, boxParent());
    box->setDefaultButton(QMessageBox::No);
    box->exec();
    const bool replace = box && box->clickedButton() == box->button(QMessageBox::Yes);
    delete box;
    return replace;
}

void Maintenance::NewWord_TextChange()
{
    setDefaultButton(AddWord);
}

void Maintenance::AddWord_Action()
{
    // Each line of a pasted list is a word of its own: a line break kept in
    // a word would split it in the saved file. Empty lines, as between or
    // after the lines of a copied list, are no words and are passed over.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = NewWord->text().split(lineBreak, Qt::SkipEmptyParts);
    std::vector<std::string> added;
    bool tooShort = lines.isEmpty();
    for (const QString &line : lines) {
        // Every character counts, spaces included; one outside the basic
        // plane is one character, not two.
        if (line.toUcs4().size() < 3)
            tooShort = true;
        else
            added.push_back(line.toStdString());
    }
    // Told once, however many lines were short; the others are still added.
    if (tooShort)
        tell(QStringLiteral("Words must have at least three letters!"));
    const QString typed = NewWord->text();
    NewWord->clear();
    if (added.empty())
        return;

    const bool made = editWithinMemory(
        [&] {
            for (const std::string &word : added)
                m_wordSet->append(word);
            m_wordSet->sort(m_sortColumn, m_sortOrder);
        },
        added.size() == 1 ? tr("There is not enough memory to add the word.\n\nThe words are unchanged.")
                          : tr("There is not enough memory to add the words.\n\nThe words are unchanged."));
    if (!made) {
        // What the player typed is kept, to try again once memory is freed.
        NewWord->setText(typed);
        return;
    }
    if (m_defaultButton == AddWord)
        setDefaultButton(nullptr);
    CountWords();
    announceCount();

    // Show the player where the (last) word went: after equal words on
    // column 0, at the end on any other column.
    const WordList &words = *m_wordSet->words();
    auto row = static_cast<int>(words.size()) - 1;
    if (m_sortColumn == 0) {
        row = static_cast<int>(
                  WordOrder::rowAfterEqual(words, words.size(), added.back(), m_sortOrder == Qt::AscendingOrder))
            - 1;
    }
    Wordwell->scrollTo(m_wordSet->index(row), QAbstractItemView::PositionAtCenter);
}

void Maintenance::Wordwell_CellClick()
{
    setDefaultButton(DeleteWord);
}

void Maintenance::DeleteWord_Action()
{
    const QModelIndexList selected = Wordwell->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        tell(QStringLiteral("Please select a word to delete!"));
        return;
    }
    const QString deleted = selected.first().data().toString();
    const int row = selected.first().row();
    if (!editWithinMemory([&] { m_wordSet->removeWordAt(row); },
                          tr("There is not enough memory to delete the word.\n\nThe words are unchanged.")))
        return;
    // Nothing stays selected, so a second Delete cannot take a neighbour.
    Wordwell->clearSelection();
    if (m_defaultButton == DeleteWord)
        setDefaultButton(nullptr);
    CountWords();
    announceCount(QStringLiteral("%1 deleted").arg(deleted));
}

void Maintenance::setDefaultButton(QPushButton *button)
{
    m_defaultButton = button;
    AddWord->setDefault(button == AddWord);
    DeleteWord->setDefault(button == DeleteWord);
}

void Maintenance::keyPressEvent(QKeyEvent *event)
{
    // A plain window has no default button of its own. Return reaches here
    // from every control that has no use for it (the word field, the list,
    // the other buttons), as it would reach a dialog.
    const bool returnKey = (event->key() == Qt::Key_Return && !event->modifiers())
        || (event->key() == Qt::Key_Enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
    if (returnKey && m_defaultButton && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return;
    }
    ContentWindow::keyPressEvent(event);
}

void Maintenance::LoadFile_Action()
{
    const WordListPtr previous = m_wordSet->words();
    const bool loaded = getNewFileData();
    // Sorted as Sort Table sorts; a set read that cannot be sorted is not kept.
    if (!sortTable() && loaded)
        m_wordSet->setWords(previous);
    showCount();
    announceCount();
    Wordwell->viewport()->update();
}

bool Maintenance::getNewFileData()
{
    const QString path = chooseFile(false);
    return !path.isEmpty() && readTextFile(path);
}

bool Maintenance::readTextFile(const QString &path)
{
    WordListPtr words;
    const QString reason = WordFile::read(path, words);
    if (!reason.isEmpty()) {
        tell(tr("The file \u201c%1\u201d could not be read (%2).\n\nThe words are unchanged.")
                 .arg(shownPath(path), reason),
             true);
        return false;
    }
    m_wordSet->setWords(std::move(words));
    return true;
}

void Maintenance::SaveFile_Action()
{
    saveFileData();
}

void Maintenance::saveFileData()
{
    const QString path = chooseFile(true);
    if (path.isEmpty())
        return;
    const QString reason = WordFile::write(path, *m_wordSet->words());
    if (!reason.isEmpty())
        tell(tr("The words could not be saved to \u201c%1\u201d (%2).").arg(shownPath(path), reason), true);
}

QString Maintenance::chooseFile(bool save)
{
    QPointer<QFileDialog> dialog =
        new QFileDialog(boxParent(), save ? QString() : QStringLiteral("Select a Text file"), WordFile::dialogFolder());
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->exec();
    QString path;
    if (dialog && dialog->result() == QDialog::Accepted)
        path = dialog->selectedFiles().value(0);
    delete dialog;
    return path;
}

QWidget *Maintenance::boxParent()
{
    return isVisible() ? this : nullptr;
}

void Maintenance::tell(const QString &text, bool warning)
{
    QPointer<QMessageBox> box = new QMessageBox(warning ? QMessageBox::Warning : QMessageBox::NoIcon, QString(), text,
                                                QMessageBox::Ok, boxParent());
    box->exec();
    delete box;
}
