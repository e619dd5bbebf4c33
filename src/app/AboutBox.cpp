/*
 * Builds the fixed-size About window: a title label, the version, the credits and two buttons. The
 * constructor makes the controls first and only then fills the version label, which would still be
 * null before createControls. The buttons hand a mail address and a web address to the desktop's
 * default handlers.
 */
#include "app/AboutBox.h"

#include "app/Version.h"
#include "base/Maker.h"
#include "widgets/Controls.h"
#include "widgets/DesignFont.h"
#include "widgets/FittedLabel.h"
#include "widgets/TextFit.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

AboutBox::AboutBox(QWidget *parent)
    : ContentWindow(QSize(264, 258), parent)
{
    setWindowTitle(QStringLiteral("About..."));
    // Only a title and a close button: no minimise or maximise control.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    createControls();
    StaticText4_Open();
}

void AboutBox::createControls()
{
    QWidget *c = content();
    // Names and titles alternate, with a blank line between the developer and tester parts; the
    // label aligns to the top, so the lines stack down from there.
    const QString credits = QStringLiteral("Developed by\n") + QString::fromUtf8(Maker::Developer)
        + QStringLiteral("\n\nSr. Beta Tester\n") + QString::fromUtf8(Maker::SeniorBetaTester);

    StaticText1 = Controls::label(c, QStringLiteral("StaticText1"), {20, 20, 224, 45}, QStringLiteral("Wraithlex"),
                                  DesignFont::arial(30, true), Qt::AlignHCenter | Qt::AlignVCenter);
    StaticText3 = Controls::label(c, QStringLiteral("StaticText3"), {77, 60, 56, 20}, QStringLiteral("Version:"),
                                  DesignFont::arial(12, true), Qt::AlignLeft | Qt::AlignVCenter);
    // This text is replaced by the long version string as soon as the window opens.
    StaticText4 = Controls::label(c, QStringLiteral("StaticText4"), {127, 60, 60, 20}, QStringLiteral("2.1.0 Intel"),
                                  DesignFont::arial(12, true), Qt::AlignRight | Qt::AlignVCenter);
    StaticText2 = Controls::label(c, QStringLiteral("StaticText2"), {80, 86, 104, 87}, credits,
                                  DesignFont::system(false), Qt::AlignHCenter | Qt::AlignTop);
    PushButton1 = Controls::button(c, "PushButton1", {72, 180, 120, 21}, QStringLiteral("Email Author"),
                                   DesignFont::system(true));
    PushButton2 = Controls::button(c, "PushButton2", {72, 217, 120, 21}, QStringLiteral("Visit Web Site"),
                                   DesignFont::system(true));

    connect(PushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);
}

void AboutBox::StaticText4_Open()
{
    StaticText4->setText(QString::fromLatin1(Version::LongVersion));
}

void AboutBox::PushButton1_Action()
{
    // A mailto address built from scheme and path; whether a mail program opens is not checked.
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(QString::fromLatin1(Maker::AuthorEmail));
    QDesktopServices::openUrl(mail);
}

void AboutBox::PushButton2_Action()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(Maker::WebSite)));
}
