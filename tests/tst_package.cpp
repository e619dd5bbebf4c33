// The Debian package: made with cpack from this build folder into a
// temporary folder (nothing is compiled again), then read with dpkg-deb as a
// packager would: its file list, its Debian documents and its control fields.

#include "app/Version.h"
#include "base/Maker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The outcome of one child process: ok is true only after a normal exit with code 0, and output
// keeps what a failed check should print.
struct Run
{
    bool ok = false;
    // Standard output. After a failure, standard error is appended, and after a timeout this holds
    // only a note, so QVERIFY2 can show why the run failed.
    QByteArray output;
};

// Runs a program with the caller's environment minus DESTDIR. It waits up to timeoutMs, 60 seconds
// by default, so a hung tool fails one check instead of stalling the whole suite.
Run run(const QString &program, const QStringList &arguments, int timeoutMs = 60000)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // DESTDIR is dropped so that a value inherited from the shell or the build cannot change where
    // the packaging tools place their files.
    environment.remove(QStringLiteral("DESTDIR"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // On timeout the process is killed and waited for again, so it is reaped before QProcess goes
    // away. ok stays false.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.output = program.toUtf8() + " did not finish";
        return result;
    }
    result.output = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError();
    // A crash fails the run even when the exit code reads 0, because exitCode only means something
    // after a normal exit.
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!result.ok)
        result.output += errors;
    return result;
}

// Returns an empty array when the file cannot be opened, so a missing file shows up later as empty
// content that fails its size or text checks.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The fields of a control file; continuation lines are joined with "\n".
QMap<QString, QString> controlFields(const QByteArray &text)
{
    QMap<QString, QString> fields;
    QString last;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine);
        // A line that starts with a space continues the last field and keeps its leading space.
        // For example, "Description: game" followed by " a word game" gives "game\n a word game".
        // Such a line is dropped if no field has been read yet.
        if (line.startsWith(QLatin1Char(' ')) && !last.isEmpty()) {
            fields[last] += QLatin1Char('\n') + line;
            continue;
        }
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // Lines without a colon, or with the colon first (an empty name), are skipped; this
        // includes the empty last piece left by split.
        if (colon <= 0)
            continue;
        // The name ends at the first colon, so a value like a web address keeps its own colons.
        // QMap::insert replaces an earlier value under the same name.
        last = line.left(colon);
        fields.insert(last, line.mid(colon + 1).trimmed());
    }
    return fields;
}

// The paragraphs of a machine-readable copyright file, each as its fields.
QList<QMap<QString, QString>> paragraphs(const QByteArray &text)
{
    QList<QMap<QString, QString>> result;
    QByteArray current;
    for (const QByteArray &line : text.split('\n')) {
        // A blank or whitespace-only line ends a paragraph. Several blank lines in a row add no
        // empty paragraphs, because an empty buffer is never parsed.
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty())
                result.append(controlFields(current));
            current.clear();
        } else {
            current += line + '\n';
        }
    }
    // The last paragraph counts even when the text has no blank line after it.
    if (!current.isEmpty())
        result.append(controlFields(current));
    return result;
}

// The package names of a relationship field, without versions.
QStringList packageNames(const QString &field)
{
    // For example, "libc6 (>= 2.34), fonts-dejavu-core" gives "libc6" and "fonts-dejavu-core". An
    // alternative such as "a | b" gives only "a".
    QStringList names;
    for (const QString &entry : field.split(QLatin1Char(','), Qt::SkipEmptyParts))
        names.append(entry.trimmed().section(QLatin1Char(' '), 0, 0));
    return names;
}

// readNextStartElement steps into the root component, but every other element is skipped whole.
// Only a project_license directly under component is found; otherwise the result is an empty
// string.
QString metainfoLicense(const QByteArray &text)
{
    QXmlStreamReader xml(text);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("component"))
            continue;
        if (xml.name() == QLatin1String("project_license"))
            return xml.readElementText();
        xml.skipCurrentElement();
    }
    return {};
}

}

// initTestCase builds and reads the package once, and every slot checks the shared listing,
// extracted tree and control fields. A QSKIP there skips the whole test case on systems without
// dpkg-deb.
class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void files_data();
    void files();
    void programOnlyInGames();
    void compressedDocuments_data();
    void compressedDocuments();
    void manualPage();
    void changelog();
    void copyright();
    void lintianOverride();
    void controlFields_data();
    void controlFields();
    void depends();
    void desktopEntryFindsProgram();
    void readmePictures();

private:
    // A path of the package, as the file list names it ("./usr/...").
    QString unpacked(const QString &packagePath) const { return m_root.filePath(packagePath); }
    // Runs gzip -dc on an extracted file and returns its decompressed bytes, or an empty array if
    // gzip fails.
    QByteArray gunzip(const QString &packagePath) const;

    // Holds out/ for the cpack output and root/ for the extracted tree. By default QTemporaryDir
    // removes it when the test object is destroyed.
    QTemporaryDir m_work;
    QDir m_root;
    QString m_deb;
    // Path -> the listing's mode and owner, e.g. "-rw-r--r-- root/root".
    QMap<QString, QString> m_listing;
    // The package's control fields as printed by dpkg-deb --field, parsed by the free
    // controlFields function.
    QMap<QString, QString> m_fields;
};

void TestPackage::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty())
        QSKIP("dpkg-deb is not installed: not a Debian system");
    QVERIFY(m_work.isValid());
    const QString out = m_work.filePath(QStringLiteral("out"));

    // With -B, cpack writes into the temporary folder and leaves the build folder untouched.
    // Packaging gets twice the default time limit.
    const Run cpack = run(QStringLiteral(WRAITHLEX_CPACK_COMMAND),
                          {QStringLiteral("--config"), QStringLiteral(WRAITHLEX_BUILD_DIR "/CPackConfig.cmake"),
                           QStringLiteral("-B"), out},
                          120000);
    QVERIFY2(cpack.ok, cpack.output.constData());
    // Only .deb files are counted, so other files cpack writes there do not matter; exactly one
    // must be present.
    const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(out).filePath(debs.first());

    const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb});
    QVERIFY2(contents.ok, contents.output.constData());
    // "-rw-r--r-- root/root 1234 2026-12-11 12:00 ./usr/share/..."
    for (const QByteArray &line : contents.output.split('\n')) {
        // Runs of spaces are collapsed. Mode, owner, size, day and time come first, so column 5 is
        // the path. Lines with fewer than six columns, such as the empty last one, are left out.
        const QStringList columns = QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() >= 6)
            m_listing.insert(columns.at(5), columns.at(0) + QLatin1Char(' ') + columns.at(1));
    }

    // unpacked() joins the listing's "./usr/..." paths onto this folder.
    m_root.setPath(m_work.filePath(QStringLiteral("root")));
    const Run extract = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), m_deb, m_root.path()});
    QVERIFY2(extract.ok, extract.output.constData());

    const Run fields = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb});
    QVERIFY2(fields.ok, fields.output.constData());
    // The :: prefix is needed because the slot named controlFields hides the free function inside
    // the class.
    m_fields = ::controlFields(fields.output);
}

QByteArray TestPackage::gunzip(const QString &packagePath) const
{
    // With -dc, gzip writes the decompressed data to standard output and leaves the extracted file
    // as it is.
    const Run gzip = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), unpacked(packagePath)});
    return gzip.ok ? gzip.output : QByteArray();
}

void TestPackage::files_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mode");

    // The program must be executable by everyone and data files readable by everyone but writable
    // only by the owner. Both are owned by root/root.
    const QString program = QStringLiteral("-rwxr-xr-x root/root");
    const QString data = QStringLiteral("-rw-r--r-- root/root");
    // Taking the desktop id from Maker keeps the expected file names in step with the id the
    // program uses.
    const QString desktopId = QString::fromLatin1(Maker::DesktopId);
    QTest::newRow("program") << QStringLiteral("./usr/games/wraithlex") << program;
    QTest::newRow("manual page") << QStringLiteral("./usr/share/man/man6/wraithlex.6.gz") << data;
    QTest::newRow("copyright") << QStringLiteral("./usr/share/doc/wraithlex/copyright") << data;
    QTest::newRow("changelog") << QStringLiteral("./usr/share/doc/wraithlex/changelog.gz") << data;
    QTest::newRow("lintian override") << QStringLiteral("./usr/share/lintian/overrides/wraithlex") << data;
    QTest::newRow("desktop entry") << QStringLiteral("./usr/share/applications/%1.desktop").arg(desktopId) << data;
    QTest::newRow("metainfo") << QStringLiteral("./usr/share/metainfo/%1.metainfo.xml").arg(desktopId) << data;
    QTest::newRow("word list notice") << QStringLiteral("./usr/share/doc/wraithlex/default-words.COPYRIGHT") << data;
}

void TestPackage::files()
{
    QFETCH(QString, path);
    QFETCH(QString, mode);

    QVERIFY2(m_listing.contains(path), qPrintable(path));
    QCOMPARE(m_listing.value(path), mode);
    // The extracted file must also be non-empty, not just listed.
    QVERIFY(QFileInfo(unpacked(path)).size() > 0);
}

void TestPackage::programOnlyInGames()
{
    QStringList programs;
    for (auto entry = m_listing.cbegin(); entry != m_listing.cend(); ++entry) {
        QVERIFY2(entry.key().startsWith(QLatin1String("./usr/")), qPrintable(entry.key()));
        // The value starts with the mode, so at(3) is the owner's execute bit, as in "-rwxr-xr-x".
        // Directories, which start with 'd', are excluded; a symlink's mode also has an x there,
        // so a link would count.
        if (entry.value().at(3) == QLatin1Char('x') && !entry.value().startsWith(QLatin1Char('d')))
            programs.append(entry.key());
    }
    // A games package keeps its program in /usr/games, and nothing else runs.
    QCOMPARE(programs, QStringList {QStringLiteral("./usr/games/wraithlex")});
}

void TestPackage::compressedDocuments_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("manual page") << QStringLiteral("./usr/share/man/man6/wraithlex.6.gz");
    QTest::newRow("changelog") << QStringLiteral("./usr/share/doc/wraithlex/changelog.gz");
}

void TestPackage::compressedDocuments()
{
    QFETCH(QString, path);

    // The gzip header (RFC 1952): magic, method, flags, time, extra flags.
    const QByteArray bytes = readAll(unpacked(path));
    // More than ten bytes guarantees that the header bytes read below exist.
    QVERIFY(bytes.size() > 10);
    QCOMPARE(bytes.left(3), QByteArray("\x1f\x8b\x08", 3));
    // No file name and no time stamp (gzip -n): the same bytes from every build.
    QCOMPARE(int(bytes.at(3)) & 0x08, 0);
    QCOMPARE(bytes.mid(4, 4), QByteArray(4, '\0'));
    // Compressed at the highest level (gzip -9), as Debian asks.
    QCOMPARE(int(bytes.at(8)), 2);
    QVERIFY(!gunzip(path).isEmpty());
}

void TestPackage::manualPage()
{
    const QString page = QString::fromUtf8(gunzip(QStringLiteral("./usr/share/man/man6/wraithlex.6.gz")));
    // The page's .TH line gives the title in capitals and manual section 6.
    QVERIFY(page.startsWith(QLatin1String(".TH WRAITHLEX 6 ")));
    QVERIFY(page.contains(QLatin1String(Version::LongVersion)));
    // Each heading must be found after the one before it. A missing heading gives -1, which is
    // never greater than previous, starting from -1.
    qsizetype previous = -1;
    for (const char *section : {"NAME", "SYNOPSIS", "DESCRIPTION", "FILES", "SEE ALSO"}) {
        const qsizetype at = page.indexOf(QLatin1String("\n.SH ") + QLatin1String(section) + QLatin1Char('\n'));
        QVERIFY2(at > previous, section);
        previous = at;
    }
    // whatis reads the NAME line: the command, "\-", what it is.
    QVERIFY(page.contains(QLatin1String(".SH NAME\nwraithlex \\- ")));
    // FILES names the saved word file where the game keeps it.
    const QString files = page.mid(page.indexOf(QLatin1String(".SH FILES")));
    QVERIFY(files.contains(QLatin1String("$XDG_CONFIG_HOME/Wraithlex2.txt")));
    QVERIFY(files.contains(QLatin1String("~/.config/Wraithlex2.txt")));
}

void TestPackage::changelog()
{
    const QStringList lines =
        QString::fromUtf8(gunzip(QStringLiteral("./usr/share/doc/wraithlex/changelog.gz"))).split(QLatin1Char('\n'));
    QVERIFY(!lines.isEmpty());
    // The newest entry names this version, and is signed by the maintainer.
    QVERIFY2(lines.first().startsWith(QStringLiteral("wraithlex (%1) ").arg(QLatin1String(Version::LongVersion))),
             qPrintable(lines.first()));
    // The first " -- " line is the signature line that ends the newest entry.
    const auto trailer = std::find_if(lines.cbegin(), lines.cend(),
                                      [](const QString &line) { return line.startsWith(QLatin1String(" -- ")); });
    QVERIFY(trailer != lines.cend());
    // A changelog signature line is " -- ", then the maintainer, then two spaces before the date.
    // The maintainer must therefore match the control field exactly.
    QVERIFY2(
        trailer->startsWith(QLatin1String(" -- ") + m_fields.value(QStringLiteral("Maintainer")) + QLatin1String("  ")),
        qPrintable(*trailer));
}

void TestPackage::copyright()
{
    const QByteArray text = readAll(unpacked(QStringLiteral("./usr/share/doc/wraithlex/copyright")));
    // At least the header paragraph plus two Files paragraphs (for "*" and the word list) are
    // expected.
    const QList<QMap<QString, QString>> all = paragraphs(text);
    QVERIFY(all.size() >= 3);
    QCOMPARE(all.first().value(QStringLiteral("Format")),
             QStringLiteral("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));

    // Which licence covers what, and the text of each licence.
    QMap<QString, QString> filesLicense;
    QMap<QString, QString> licenseText;
    // mid(1) leaves out the header paragraph, which was checked above.
    for (const auto &paragraph : all.mid(1)) {
        const QString license = paragraph.value(QStringLiteral("License"));
        // The first line of License is the licence name and the rest is its text. For example,
        // "X\n line one\n ." gives name "X" and text " line one\n .".
        const QString name = license.section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(!name.isEmpty(), "a paragraph without a License field");
        // Files paragraphs map a file pattern to a licence name. Standalone License paragraphs
        // supply the licence texts.
        if (paragraph.contains(QStringLiteral("Files"))) {
            QVERIFY(!paragraph.value(QStringLiteral("Copyright")).isEmpty());
            filesLicense.insert(paragraph.value(QStringLiteral("Files")), name);
        } else {
            licenseText.insert(name, license.section(QLatin1Char('\n'), 1));
        }
    }
    QVERIFY(filesLicense.contains(QStringLiteral("*")));
    QVERIFY(filesLicense.contains(QStringLiteral("resources/default-words.txt")));
    // The same licences that the metainfo names, each with its text.
    const QStringList metainfo =
        metainfoLicense(
            readAll(
                unpacked(QStringLiteral("./usr/share/metainfo/%1.metainfo.xml").arg(QLatin1String(Maker::DesktopId)))))
            .split(QLatin1String(" AND "));
    // Comparing sets makes order and repeats irrelevant, so two Files paragraphs may share one
    // licence.
    const QList<QString> licensesUsed = filesLicense.values();
    QCOMPARE(QSet<QString>(licensesUsed.cbegin(), licensesUsed.cend()),
             QSet<QString>(metainfo.cbegin(), metainfo.cend()));
    // Every licence the metainfo names needs a standalone paragraph with non-empty text.
    for (const QString &license : metainfo)
        QVERIFY2(!licenseText.value(license).trimmed().isEmpty(), qPrintable(license));

    // The word list's notice, every line of it, in order; the lines of the
    // licence text are indented, and its empty lines are " .".
    const auto textLines = [](const QString &whole) {
        // Trimming each line and dropping blank and "." lines lets the indented copy be compared
        // line by line with the plain notice.
        QStringList lines;
        for (const QString &line : whole.split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty() && trimmed != QLatin1String("."))
                lines.append(trimmed);
        }
        return lines;
    };
    const QStringList scowl =
        textLines(licenseText.value(filesLicense.value(QStringLiteral("resources/default-words.txt"))));
    const QStringList notice = textLines(
        QString::fromUtf8(readAll(QStringLiteral(WRAITHLEX_SOURCE_DIR "/resources/default-words.COPYRIGHT"))));
    QVERIFY(!notice.isEmpty());
    // The notice must appear as an unbroken run, starting where its first line first appears in
    // the licence text.
    const qsizetype start = scowl.indexOf(notice.first());
    QVERIFY2(start >= 0, qPrintable(notice.first()));
    QCOMPARE(scowl.mid(start, notice.size()), notice);
}

void TestPackage::lintianOverride()
{
    const QStringList lines =
        QString::fromUtf8(readAll(unpacked(QStringLiteral("./usr/share/lintian/overrides/wraithlex"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first non-empty line must be a comment.
    QVERIFY2(!lines.isEmpty() && lines.first().startsWith(QLatin1Char('#')), "the override says why first");

    QSet<QString> words;
    for (const QByteArray &word :
         readAll(QStringLiteral(WRAITHLEX_SOURCE_DIR "/resources/default-words.txt")).split('\n'))
        words.insert(QString::fromUtf8(word.trimmed()));
    // More than 80000 words shows the real list was read; an unreadable file would leave a set
    // holding only the empty string.
    QVERIFY(words.size() > 80000);

    // Only lintian's spelling check on the program is overridden, and only
    // for words of the built-in list that the program carries.
    static const QRegularExpression entry(
        QStringLiteral("^wraithlex: spelling-error-in-binary (\\S+) \\S+ \\[usr/games/wraithlex\\]$"));
    int overrides = 0;
    for (const QString &line : lines) {
        // Comment lines are allowed anywhere in the file, not only first.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = entry.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QVERIFY2(words.contains(match.captured(1)), qPrintable(line));
        ++overrides;
    }
    QVERIFY(overrides > 0);
    // The overrides name usr/games/wraithlex, so that program must be in the package.
    QVERIFY(m_listing.contains(QStringLiteral("./usr/games/wraithlex")));
}

void TestPackage::controlFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    // The host's architecture is expected because the package is built on the same machine. If
    // dpkg fails, this row expects an empty value and fails.
    QProcess dpkg;
    dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    dpkg.waitForFinished();
    const QString architecture = QString::fromUtf8(dpkg.readAllStandardOutput()).trimmed();

    QTest::newRow("Package") << QStringLiteral("Package") << QStringLiteral("wraithlex");
    QTest::newRow("Version") << QStringLiteral("Version") << QString::fromLatin1(Version::LongVersion);
    QTest::newRow("Architecture") << QStringLiteral("Architecture") << architecture;
    QTest::newRow("Section") << QStringLiteral("Section") << QStringLiteral("games");
    QTest::newRow("Priority") << QStringLiteral("Priority") << QStringLiteral("optional");
    // The maintainer is a name followed by the maker's address in angle brackets.
    QTest::newRow("Maintainer") << QStringLiteral("Maintainer")
                                << QStringLiteral("Tarnwick <%1>").arg(QLatin1String(Maker::AuthorEmail));
    QTest::newRow("Homepage") << QStringLiteral("Homepage") << QString::fromLatin1(Maker::WebSite);
    // Opening the maker's pages and mail links; nothing else is recommended.
    QTest::newRow("Recommends") << QStringLiteral("Recommends") << QStringLiteral("xdg-utils");
    // Native Wayland windows; without it the game runs through XWayland.
    QTest::newRow("Suggests") << QStringLiteral("Suggests") << QStringLiteral("qt6-wayland");
}

void TestPackage::controlFields()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    // A missing field reads as an empty string, so it fails every row here.
    QCOMPARE(m_fields.value(field), value);
}

void TestPackage::depends()
{
    // Versions are stripped, so only package names are compared.
    const QStringList names = packageNames(m_fields.value(QStringLiteral("Depends")));
    // The Qt libraries the program links, and the fonts the windows are drawn in.
    for (const char *needed :
         {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6network6", "fonts-liberation", "fonts-dejavu-core"})
        QVERIFY2(names.contains(QLatin1String(needed)), needed);
    // No dependency may mention qml or quick, which keeps Qt Quick libraries out of Depends.
    for (const QString &name : names)
        QVERIFY2(!name.contains(QLatin1String("qml")) && !name.contains(QLatin1String("quick")), qPrintable(name));
}

void TestPackage::desktopEntryFindsProgram()
{
    const QByteArray entry =
        readAll(unpacked(QStringLiteral("./usr/share/applications/%1.desktop").arg(QLatin1String(Maker::DesktopId))));
    // MultilineOption lets ^ match at each line start. The first Exec line is used, and only its
    // first token, so arguments such as field codes are dropped.
    static const QRegularExpression exec(QStringLiteral("^Exec=(\\S+)"), QRegularExpression::MultilineOption);
    const QString command = exec.match(QString::fromUtf8(entry)).captured(1);
    QVERIFY(!command.isEmpty());
    // A bare name is looked up in PATH, which has /usr/games on Debian.
    const QString path = command.startsWith(QLatin1Char('/')) ? command : QStringLiteral("/usr/games/") + command;
    QVERIFY2(m_listing.contains(QLatin1Char('.') + path), qPrintable(path));
}

void TestPackage::readmePictures()
{
    const QString docs = QStringLiteral("./usr/share/doc/wraithlex/");
    const QString readme = QString::fromUtf8(readAll(unpacked(docs + QStringLiteral("README.md"))));
    QVERIFY(!readme.isEmpty());
    // Captures a Markdown image's target up to a closing parenthesis or whitespace, so a title
    // after the path is left out.
    static const QRegularExpression image(QStringLiteral("!\\[[^\\]]*\\]\\(([^)\\s]+)\\)"));
    int pictures = 0;
    for (const QRegularExpressionMatch &match : image.globalMatch(readme)) {
        // Image paths are taken relative to the package's documentation folder.
        const QString picture = docs + match.captured(1);
        QVERIFY2(m_listing.contains(picture), qPrintable(picture));
        ++pictures;
    }
    // If the README contains "![", at least one image must have matched and been found in the
    // package; if it has none, no match is expected.
    QCOMPARE(pictures > 0, readme.contains(QLatin1String("![")));
}

QTEST_MAIN(TestPackage)
#include "tst_package.moc"
