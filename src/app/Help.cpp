/*
 * Builds the help window: a 400 by 306 content area holding one word-wrapped text area filled from
 * the help resource, with only a title and a close button on its frame.
 */
#include "app/Help.h"

#include "widgets/DesignFont.h"

#include <QFile>
#include <QPlainTextEdit>

Help::Help(QWidget *parent)
    : ContentWindow(QSize(400, 306), parent)
{
    setWindowTitle(QStringLiteral("Wraithlex Help"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    createControls();
}

QString Help::text()
{
    QFile file(QStringLiteral(":/help.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    // Trailing newlines are chopped so that the text ends on its last line; a resource that cannot
    // be opened gives an empty text.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

void Help::createControls()
{
    EditField1 = new QPlainTextEdit(content());
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setAccessibleName(QStringLiteral("Help text"));
    // Leaves 20 pixels left, right and below, and 14 above, inside the 400 by 306 content.
    EditField1->setGeometry(20, 14, 360, 272);
    EditField1->setFont(DesignFont::arial(12, false));
    QPalette palette = EditField1->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    // The selection shows only while the window is active.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    EditField1->setPalette(palette);
    EditField1->setFrameShape(QFrame::StyledPanel);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves the focus on instead of inserting a tab, so a keyboard user can leave the field.
    EditField1->setTabChangesFocus(true);
    EditField1->setPlainText(text());
    // Starts the view at the top of the text.
    EditField1->moveCursor(QTextCursor::Start);
}
