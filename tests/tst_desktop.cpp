// Desktop integration: what `cmake --install` lays down for the desktop to
// list, launch and describe the game, and the icon the windows carry.

#include "app/AppIcon.h"
#include "app/Version.h"
#include "base/Maker.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The desktop id names the installed desktop entry, scalable icon and metainfo files, and the
// desktop entry's Icon key is checked against it.
const QString DesktopId = QString::fromLatin1(Maker::DesktopId);

// Returns an empty array when the file cannot be opened, so a missing desktop entry parses to no
// keys and fails with the "no [Desktop Entry] group first" message.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The keys of a desktop entry's [Desktop Entry] group; the group must come
// first, as the desktop entry format asks.
QMap<QString, QString> desktopEntryKeys(const QByteArray &text)
{
    QMap<QString, QString> keys;
    bool inGroup = false;
    // Only '\n' splits lines; a trailing '\r' from CRLF files is removed by trimmed().
    for (const QByteArray &rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A second group header ends the scan, so keys from later groups never overwrite those
            // of [Desktop Entry].
            if (inGroup)
                break;
            // Any other group coming first yields an empty map, the same result as an empty or
            // unreadable file.
            if (line != QLatin1String("[Desktop Entry]"))
                return {};
            inGroup = true;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // indexOf gives -1 for lines without '=' and 0 for lines starting with it; both are
        // skipped, so no key is empty. "Name = Wraithlex" gives equals 5, key "Name" and value
        // "Wraithlex". A repeated key keeps its last value.
        if (inGroup && equals > 0)
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

// The metainfo's facts that the desktop relies on.
struct Metainfo
{
    QString type;
    QString id;
    QString launchableType;
    QString launchable;
    QString binary;
    QString newestRelease;
    QString error;
};

// `path` mirrors the open elements joined by '/', so only a direct child of the root <component>
// matches "component/id". readElementText consumes the element's end tag, so the branches that
// call it pop `path` themselves; otherwise a stale name would break every later match.
Metainfo readMetainfo(const QByteArray &text)
{
    Metainfo info;
    QXmlStreamReader xml(text);
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            path.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        path.append(xml.name().toString());
        const QString where = path.join(QLatin1Char('/'));
        if (where == QLatin1String("component")) {
            info.type = xml.attributes().value(QLatin1String("type")).toString();
        } else if (where == QLatin1String("component/id")) {
            info.id = xml.readElementText();
            path.removeLast();
        } else if (where == QLatin1String("component/launchable")) {
            info.launchableType = xml.attributes().value(QLatin1String("type")).toString();
            info.launchable = xml.readElementText();
            path.removeLast();
        } else if (where == QLatin1String("component/provides/binary")) {
            info.binary = xml.readElementText();
            path.removeLast();
        } else if (where == QLatin1String("component/releases/release")) {
            // Only the first <release> in document order is kept, so the test relies on the newest
            // release being listed first.
            if (info.newestRelease.isEmpty())
                info.newestRelease = xml.attributes().value(QLatin1String("version")).toString();
        }
    }
    // `error` stays empty for well-formed XML; metainfo() fails on anything else.
    if (xml.hasError())
        info.error = xml.errorString();
    return info;
}

}

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void desktopEntry();
    void icon();
    void metainfo();
    void validators_data();
    void validators();
    void windowIcon_data();
    void windowIcon();

private:
    // Every path is resolved inside the temporary install prefix, which QTemporaryDir deletes when
    // the test object is destroyed.
    QString installed(const QString &relativePath) const { return m_prefix.filePath(relativePath); }
    QString desktopFile() const { return installed(desktopPath()); }
    QString iconFile() const { return installed(iconPath()); }
    QString metainfoFile() const { return installed(metainfoPath()); }

    static QString desktopPath() { return QStringLiteral("share/applications/%1.desktop").arg(DesktopId); }
    static QString iconPath() { return QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(DesktopId); }
    static QString metainfoPath() { return QStringLiteral("share/metainfo/%1.metainfo.xml").arg(DesktopId); }

    QTemporaryDir m_prefix;
};

// Runs once before every other test. It installs the build tree into the temporary prefix, and the
// other tests read only that prefix.
void TestDesktop::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited DESTDIR would be prepended to the prefix and put the files outside m_prefix.
    environment.remove(QStringLiteral("DESTDIR"));
    install.setProcessEnvironment(environment);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(WRAITHLEX_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(WRAITHLEX_BUILD_DIR), QStringLiteral("--prefix"),
                   m_prefix.path()});
    // In QtTest, a failure in initTestCase skips all the test functions, so no test runs against a
    // partial install.
    QVERIFY2(install.waitForFinished(60000), "cmake --install did not finish");
    // With the channels merged, the failure message carries cmake's combined output.
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());
}

void TestDesktop::installedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("sameAs");

    QTest::newRow("executable") << QStringLiteral("bin/wraithlex") << QString();
    QTest::newRow("desktop entry") << desktopPath() << QString();
    QTest::newRow("icon") << iconPath() << QString();
    QTest::newRow("metainfo") << metainfoPath() << QString();
    // These are the same sizes as windowIcon_data, and each installed PNG must match its resource
    // byte for byte.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("icon %d", size)
            << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(DesktopId)
            << QStringLiteral(":/icons/wraithlex-%1.png").arg(size);
    }
    // The notice that must travel with the word list the executable carries.
    QTest::newRow("word list notice") << QStringLiteral("share/doc/wraithlex/default-words.COPYRIGHT")
                                      << QStringLiteral(":/default-words.COPYRIGHT");
    QTest::newRow("readme") << QStringLiteral("share/doc/wraithlex/README.md")
                            << QStringLiteral(WRAITHLEX_SOURCE_DIR "/README.md");
}

void TestDesktop::installedFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, sameAs);

    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    QVERIFY(file.size() > 0);
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(file.isExecutable());
    // An empty sameAs means only existence and a non-zero size are checked, plus the executable
    // bit under bin/.
    if (!sameAs.isEmpty())
        QCOMPARE(readAll(file.filePath()), readAll(sameAs));
}

void TestDesktop::desktopEntry()
{
    const QMap<QString, QString> keys = desktopEntryKeys(readAll(desktopFile()));
    QVERIFY2(!keys.isEmpty(), "no [Desktop Entry] group first");

    QCOMPARE(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(keys.value(QStringLiteral("Name")), QStringLiteral("Wraithlex"));
    // The program takes no arguments: Exec names the installed executable.
    QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("wraithlex"));
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/wraithlex"))).isExecutable());
    // Themed icons are looked up by file name without its suffix.
    QCOMPARE(keys.value(QStringLiteral("Icon")), QFileInfo(iconFile()).completeBaseName());
    QVERIFY(QFileInfo::exists(iconFile()));
    const QString categories = keys.value(QStringLiteral("Categories"));
    // "Game;PuzzleGame;" splits into "Game", "PuzzleGame" and "", so the trailing separator does
    // no harm.
    QVERIFY2(categories.split(QLatin1Char(';')).contains(QStringLiteral("Game")), qPrintable(categories));
}

void TestDesktop::icon()
{
    QXmlStreamReader xml(readAll(iconFile()));
    // The first start element must be the root <svg> in the SVG namespace.
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QLatin1String("svg"));
    QCOMPARE(xml.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
    // The viewBox is split on single spaces: "0 0 64 64" gives four parts, but commas or doubled
    // spaces would fail the size check.
    const QStringList viewBox = xml.attributes().value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
    QCOMPARE(viewBox.size(), 4);
    // Application icons are square.
    QCOMPARE(viewBox.at(2), viewBox.at(3));
    // The rest of the document is read only so that malformed XML anywhere is reported.
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

void TestDesktop::metainfo()
{
    const Metainfo info = readMetainfo(readAll(metainfoFile()));
    QVERIFY2(info.error.isEmpty(), qPrintable(info.error));

    QCOMPARE(info.type, QStringLiteral("desktop-application"));
    QCOMPARE(info.id, DesktopId);
    QCOMPARE(info.launchableType, QStringLiteral("desktop-id"));
    // The launchable names the desktop file including its .desktop suffix, unlike the Icon key.
    QCOMPARE(info.launchable, QFileInfo(desktopFile()).fileName());
    QVERIFY(QFileInfo::exists(desktopFile()));
    QCOMPARE(info.binary, QStringLiteral("wraithlex"));
    // Software centres show the newest release as the installed version.
    QCOMPARE(info.newestRelease, QString::fromLatin1(Version::LongVersion));
}

void TestDesktop::validators_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                              << QStringList {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfoFile()};
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringList {desktopFile()};
}

void TestDesktop::validators()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    // Each validator is optional: when it is not on PATH the row is skipped, not failed.
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty())
        QSKIP(qPrintable(program + QStringLiteral(" is not installed")));
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(executable, arguments);
    QVERIFY2(validator.waitForFinished(60000), qPrintable(program));
    const QByteArray output = validator.readAll();
    QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0, output.constData());
    // Warnings do not change desktop-file-validate's exit code.
    QVERIFY2(!output.contains("error:") && !output.contains("warning:"), output.constData());
}

void TestDesktop::windowIcon_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void TestDesktop::windowIcon()
{
    QFETCH(int, size);

    // The resource PNGs are the ones installed under hicolor; for size 16 the centre sampled is
    // pixel (8, 8).
    const QImage image(QStringLiteral(":/icons/wraithlex-%1.png").arg(size));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(size, size));
    // A rendering of the icon, not a blank: transparent at the corner, drawn
    // in the middle.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);

    const QIcon icon = AppIcon::icon();
    // AppIcon must offer this exact size, so the pixmap comes from that image and is not scaled
    // from another.
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
    // Both images are converted to one format first, so a difference in the stored pixel format
    // alone cannot fail the comparison.
    QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(premultiplied),
             image.convertToFormat(premultiplied));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
