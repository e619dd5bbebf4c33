// The update check: reading the update document and comparing versions, and
// the Update window against a local HTTP server.

#include "ModalDriver.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/UpdateCheck.h"
#include "app/Version.h"
#include "app/selfTest.h"
#include "app/updateWindow.h"
#include "base/Maker.h"
#include "game/Module1.h"
#include "widgets/WrappingLabel.h"

#include <QAccessible>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Stands in for the maker's server on 127.0.0.1: answers each request for the
// update document in the way it is told to.
class UpdateServer
{
public:
    // Each request is answered by whichever mode was set last: Answer sends a full reply and
    // closes, HangUp closes without a word, Hold sends nothing and keeps the connection open, and
    // Flood sends an oversized body.
    enum class Mode { Answer, HangUp, Hold, Flood };

    // The slot is connected before listen() so that no connection goes unhandled. Listening
    // without a port lets the system pick a free one, and init() checks listening() before the
    // test uses the server.
    UpdateServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
        m_server.listen(QHostAddress::LocalHost);
    }

    bool listening() const { return m_server.isListening(); }

    QUrl url() const
    {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(Maker::UpdatePath)));
    }

    // Sets the status and body that every later request receives, until another mode is chosen.
    void answer(int status, const QByteArray &body)
    {
        m_mode = Mode::Answer;
        m_status = status;
        m_body = body;
    }
    void hangUp() { m_mode = Mode::HangUp; }
    void hold() { m_mode = Mode::Hold; }
    // Sends `size` bytes of body, two MiB at most, with or without a length.
    void flood(qint64 size, bool announce)
    {
        m_mode = Mode::Flood;
        m_floodSize = size;
        m_announce = announce;
    }

    // The first line of each complete request, in arrival order. Tests use it to see whether and
    // how often the update check asked.
    QList<QByteArray> requestLines;
    // Set once any client connection closes, whichever side closed it, and never reset for the
    // life of this server.
    bool clientGone = false;
    // Runs as each request arrives, before the answer.
    std::function<void()> onRequest;

private:
    // One newConnection signal may stand for several waiting sockets, so the loop drains them all.
    // Each socket gets its own request buffer, shared by its lambdas through a shared_ptr.
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto request = std::make_shared<QByteArray>();
            // The socket is the context object, so both connections vanish with it. deleteLater
            // keeps the socket alive until its disconnected signal has finished.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                clientGone = true;
                socket->deleteLater();
            });
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                // Headers may arrive over several reads, so nothing is answered until the blank
                // line that ends them has come in.
                request->append(socket->readAll());
                if (!request->contains("\r\n\r\n") || request->isNull())
                    return;
                // Only the text before the first CRLF is kept, for example "GET
                // /Updates/wraithlex.xml HTTP/1.1". After the answer, the buffer is emptied so
                // that a further request on the same socket is parsed from the start.
                requestLines.append(request->left(request->indexOf("\r\n")));
                // Runs before respond(), so the hook sees the windows as they stand while the
                // client waits, before any reply can change them.
                if (onRequest)
                    onRequest();
                respond(socket);
                *request = QByteArray();
            });
        }
    }

    void respond(QTcpSocket *socket)
    {
        switch (m_mode) {
        case Mode::Answer:
            // The Content-Length gives the exact body size and "Connection: close" is sent before
            // disconnecting, so the client has the whole body and does not reuse the connection.
            socket->write("HTTP/1.1 " + QByteArray::number(m_status)
                          + " Status\r\n"
                            "Content-Type: text/xml\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
            socket->disconnectFromHost();
            break;
        case Mode::HangUp:
            socket->disconnectFromHost();
            break;
        // Writing nothing leaves the client waiting with its request open. Tests use this to catch
        // the window in its "Checking" state.
        case Mode::Hold:
            break;
        case Mode::Flood: {
            // At most 2 MiB (2,097,152 bytes) is actually sent. Any larger size is still announced
            // in full, and the connection then closes before that length arrives.
            const qint64 size = std::min<qint64>(m_floodSize, 2 * 1024 * 1024);
            // With announce, an HTTP/1.1 head states the full size up front. Without it, the
            // HTTP/1.0 head has no length, so the body ends only when the connection closes and
            // the client must count bytes as they come.
            QByteArray head = m_announce ? "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_floodSize)
                    + "\r\nConnection: close\r\n\r\n"
                                         : QByteArray("HTTP/1.0 200 OK\r\n\r\n");
            socket->write(head);
            socket->write(QByteArray(size, 'x'));
            socket->disconnectFromHost();
            break;
        }
        }
    }

    QTcpServer m_server;
    Mode m_mode = Mode::Answer;
    int m_status = 200;
    QByteArray m_body;
    qint64 m_floodSize = 0;
    bool m_announce = false;
};

// An endless deflate stream, built by hand: fixed-Huffman blocks that each
// repeat the last byte 1006 times 258 bytes over, about 160 times their own
// size, and end on a byte boundary so that they can follow one another.
class EndlessDeflate
{
public:
    // The gzip header and a first block that begins with the letter x.
    QByteArray start()
    {
        // The gzip header starts the buffer, and m_used is zero here, so the first block begins on
        // a fresh byte.
        m_bytes = QByteArray::fromHex("1f8b08000000000000ff");
        block(true);
        // Hands over the bytes built so far and empties the buffer, so each call returns only what
        // it added.
        return std::exchange(m_bytes, QByteArray());
    }
    // Another block, to be sent any number of times.
    QByteArray next()
    {
        block(false);
        return std::exchange(m_bytes, QByteArray());
    }

private:
    // Counting bits: 3 for the block header, 1006 × (8 + 5) for the repeats and 7 for the end code
    // come to 13,088 bits, or 1,636 bytes. The first block's 8-bit literal makes it 13,096 bits,
    // or 1,637 bytes. Both are whole bytes, which the assertion checks. Each block expands to 1006
    // × 258 = 259,548 bytes, about 159 times its size.
    void block(bool withLiteral)
    {
        bits(0, 1); // not the last block
        bits(1, 2); // fixed Huffman codes
        if (withLiteral)
            code(0x30 + 'x', 8);
        for (int i = 0; i < 1006; ++i) {
            code(0xc5, 8); // length 258
            // Distance 1 copies the byte just written, so every repeat yields more 'x' and the
            // output never varies.
            code(0, 5); // distance 1
        }
        code(0, 7); // end of block
        // Holds only because the bit counts worked out above are multiples of 8. A change to the
        // repeat count or the codes must keep that true, or the next block would start mid-byte.
        Q_ASSERT(m_used == 0);
    }
    // Deflate packs values from the lowest bit up, Huffman codes from their
    // highest bit.
    void bits(unsigned value, int count)
    {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1);
    }
    void code(unsigned value, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            bit((value >> i) & 1);
    }
    // m_used is the number of bits already filled in the last byte. At zero a new empty byte is
    // appended, so the first bit of any value opens the byte it needs.
    void bit(unsigned b)
    {
        if (m_used == 0)
            m_bytes.append('\0');
        // Fills from the lowest bit. For example, with m_used at 3 and b = 1, the byte gains 0x08.
        m_bytes.back() = char(m_bytes.back() | (b << m_used));
        m_used = (m_used + 1) % 8;
    }

    QByteArray m_bytes;
    int m_used = 0;
};

// Answers one request with a chunked reply that never ends, plain or
// gzip-compressed, written as fast as the client takes it from a thread of
// its own, so that a busy client cannot slow it down. It gives up once the
// client has gone or stopped reading, or after a quarter of a gigabyte.
class EndlessServer : public QThread
{
public:
    // The thread must publish its port before url() can be used. The constructor therefore blocks
    // on the semaphore until run() has listened and set m_port.
    explicit EndlessServer(bool compressed)
        : m_compressed(compressed)
    {
        start();
        m_ready.acquire();
    }
    // The request stops the write loop at its next check, and wait() joins the thread. This may
    // take up to the loop's own timeouts, 10 s without a client or 5 s on a stalled write.
    ~EndlessServer() override
    {
        requestInterruption();
        wait();
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(QLatin1String(Maker::UpdatePath)));
    }

    // Written by the server thread and read by its own loop condition. Being atomic, it can also
    // be read from the test thread while the server runs.
    std::atomic<qint64> sent {0};

protected:
    void run() override
    {
        // run() starts no event loop, so the server and socket live on this thread and use
        // blocking waits instead of signals.
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        m_port = server.serverPort();
        m_ready.release();
        // If no client connects within 10 s, the thread ends without serving. The destructor then
        // returns at once.
        if (!server.waitForNewConnection(10000))
            return;
        // Declared after the server, so the socket is deleted first when run() returns, which
        // closes the connection.
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        QByteArray request;
        // Reads until the blank line that ends the request headers, or until 10 s pass with
        // nothing new. Nothing of the request is checked.
        while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(10000))
            request += socket->readAll();
        // The chunked encoding gives no total length, so the client cannot know the size in
        // advance and must decide for itself when to stop reading.
        socket->write(QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n")
                      + (m_compressed ? "Content-Encoding: gzip\r\n" : "") + "\r\n");
        EndlessDeflate deflate;
        // A plain reply repeats one 64 KiB chunk of 'x'. A compressed reply starts with the gzip
        // header and first block, then sends a fresh block each time.
        QByteArray chunk = m_compressed ? deflate.start() : QByteArray(64 * 1024, 'x');
        // Stops after 256 MiB (268,435,456 bytes), which is 4,096 plain chunks, so a client that
        // never gives up cannot keep the thread busy forever.
        while (!isInterruptionRequested() && sent < 256 * 1024 * 1024) {
            // Each chunk is its size in hex, CRLF, the data and CRLF. A 65,536-byte chunk is
            // announced as "10000". The zero-size last chunk is never sent, so the body never
            // ends.
            socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
            sent += chunk.size();
            // Waiting until each chunk is written keeps the pace to the client's reading. Five
            // seconds without progress means the client has stopped reading or has gone, so the
            // loop ends.
            if (!socket->waitForBytesWritten(5000))
                break;
            if (m_compressed)
                chunk = deflate.next();
        }
    }

private:
    bool m_compressed = false;
    quint16 m_port = 0;
    QSemaphore m_ready;
};

// With the default arguments, the result is a well-formed update document with a free offer and a
// web download address, so each test passes only the parts it varies.
QByteArray document(const QByteArray &version, const QByteArray &free = "Yes",
                    const QByteArray &download = "https://www.wraithlex.example/get/wraithlex.zip",
                    const QByteArray &description = "Faster and wiser.")
{
    return "<?xml version=\"1.0\"?>\n<Update>\n<CurrentVersion>" + version + "</CurrentVersion>\n<Description>"
        + description + "</Description>\n<Free>" + free + "</Free>\n<DownloadURLOSX>" + download
        + "</DownloadURLOSX>\n</Update>\n";
}

// The box text expected whenever the fetched version equals the running one.
const QString CurrentMessage = QStringLiteral("You are using the current version. No update is available.");

// Goes by class name through inherits(), across all top-level widgets. A window of that type
// counts only while it is visible.
bool windowOfTypeVisible(const char *className)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->inherits(className) && window->isVisible())
            return true;
    return false;
}

}

// What one run of the Update window showed and did.
struct CheckRun
{
    // The boxes in the order they appeared. The lists below are parallel to it: entry i was
    // recorded while box i was up.
    QList<ModalDriver::Box> boxes;
    QStringList labelAtBox;
    QList<bool> barVisibleAtBox;
    // Where each box stood, and the screen's area for windows.
    QList<QRect> boxFrames;
    QList<QRect> screenAreas;
    // True when, after ShowModal returned, the window was deleted or hidden.
    bool closed = false;
};

class TestUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void returnValue_data();
    void returnValue();
    void isCurrent_data();
    void isCurrent();
    void isFree_data();
    void isFree();
    void upgradeMessage();
    void webAddress_data();
    void webAddress();
    void updateUrlIsTheMakersAddress();

    void opensWaitingForOneRequest();
    void pageOutcome_data();
    void pageOutcome();
    void offersTheNewVersion();
    void upgradeDialogFitsTheScreen_data();
    void upgradeDialogFitsTheScreen();
    void explanationWrapsAndIsCutOnlyWhereItMust_data();
    void explanationWrapsAndIsCutOnlyWhereItMust();
    void copyingTheOfferKeepsTheDescription();
    void okOpensOnlyAWebAddress_data();
    void okOpensOnlyAWebAddress();
    void goToWebsiteLeavesTheWindowOpen();
    void communicationError_data();
    void communicationError();
    void endlessReplyIsCutShort_data();
    void endlessReplyIsCutShort();
    void closingAbandonsTheRequest_data();
    void closingAbandonsTheRequest();
    void checkFromSelfTestLeavesNoWindow_data();
    void checkFromSelfTestLeavesNoWindow();

private:
    // Opens an Update window and shows it modally until it closes, answering
    // its message boxes in order.
    CheckRun runCheck(const QStringList &answers);

    // Made fresh for each test by init(), so that modes, request lines and clientGone never carry
    // over from one test to the next.
    std::unique_ptr<UpdateServer> server;
    // Receives every URL the code under test tries to open, so that no browser starts and tests
    // can compare what was opened.
    std::unique_ptr<UrlCatcher> urls;
};

void TestUpdate::initTestCase()
{
    // Nothing between the test and its own server on 127.0.0.1.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestUpdate::init()
{
    // Every test starts with a new server in Answer mode with status 200 and an empty body, unless
    // the test sets another mode.
    server = std::make_unique<UpdateServer>();
    QVERIFY(server->listening());
    // Points the update check at this server's port. cleanup() clears it again.
    UpdateCheck::setUpdateUrlForTesting(server->url());
    urls = std::make_unique<UrlCatcher>();
    // QDesktopServices calls the catcher's "open" method for these schemes instead of the system
    // handler. This covers the unsafe schemes too, so opening them would show up in urls->opened.
    for (const char *scheme : {"http", "https", "mailto", "file", "ftp", "javascript"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), urls.get(), "open");
}

void TestUpdate::cleanup()
{
    // The handlers are removed before the catcher is destroyed, so none is left pointing at a
    // deleted object.
    for (const char *scheme : {"http", "https", "mailto", "file", "ftp", "javascript"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    // An empty URL clears the override, so the next test begins from the default address unless
    // init() sets it again.
    UpdateCheck::setUpdateUrlForTesting(QUrl());
    urls.reset();
    server.reset();
}

// Tables of rows keep their columns as written: the formatter would put
// each string of a row on a line of its own.
// clang-format off
void TestUpdate::returnValue_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("element");

    // The rows set out the parsing rules. The value lies between the first opening tag and the
    // first closing tag after it, taken verbatim with entities left as written. Without either tag
    // there is no element, and the value is empty.
    QTest::newRow("plain") << "<a><Free>Yes</Free></a>" << "Free" << "Yes" << true;
    QTest::newRow("spaces and line breaks kept") << "<Description>\n  New words. \r\n</Description>"
                                                 << "Description" << "\n  New words. \r\n" << true;
    QTest::newRow("first of two") << "<Free>No</Free><Free>Yes</Free>" << "Free" << "No" << true;
    QTest::newRow("closing tag after the value") << "</Free><Free>Yes</Free>" << "Free" << "Yes" << true;
    QTest::newRow("entities untouched") << "<Description>A &amp; B</Description>" << "Description" << "A &amp; B"
                                        << true;
    QTest::newRow("empty element") << "<Free></Free>" << "Free" << "" << true;
    QTest::newRow("no opening tag") << "<html>Not Found</html>" << "CurrentVersion" << "" << false;
    QTest::newRow("no closing tag") << "<CurrentVersion>2.1.0" << "CurrentVersion" << "" << false;
    // A closing tag that appears only before the opening tag does not count, so the search for it
    // starts after the opening tag.
    QTest::newRow("closing tag only before") << "</Free>x<Free>Yes" << "Free" << "" << false;
    QTest::newRow("empty document") << "" << "Free" << "" << false;
}
// clang-format on

void TestUpdate::returnValue()
{
    QFETCH(QString, document);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, element);
    QCOMPARE(UpdateCheck::startTag(name), QLatin1Char('<') + name + QLatin1Char('>'));
    QCOMPARE(UpdateCheck::endTag(name), QStringLiteral("</") + name + QLatin1Char('>'));
    QCOMPARE(UpdateCheck::returnValue(document, name), value);
    QCOMPARE(UpdateCheck::hasElement(document, name), element);
}

void TestUpdate::isCurrent_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("current");

    // Each row is compared with version 2.1.0. Missing fields count as zero, fields past the third
    // are ignored, and each field is read as its leading number. Any other version, older ones
    // included, is not current.
    QTest::newRow("same") << "2.1.0" << true;
    QTest::newRow("third field missing") << "2.1" << true;
    QTest::newRow("fourth field ignored") << "2.1.0.7" << true;
    QTest::newRow("leading zeros") << "02.01.00" << true;
    QTest::newRow("leading number of 1a") << "2.1a.0" << true;
    QTest::newRow("empty third field") << "2.1." << true;
    QTest::newRow("white space around") << "\n 2.1.0 \n" << true;
    QTest::newRow("older") << "2.0.9" << false;
    QTest::newRow("newer major only") << "3" << false;
    QTest::newRow("newer bug") << "2.1.1" << false;
    QTest::newRow("05 is 5") << "2.05" << false;
    // An empty string or one without digits is never taken as the running version.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("words") << "latest" << false;
    // 4294967298 is 2^32 + 2. A parse that wrapped at 32 bits would read this as 2 and call it
    // current, but the row expects false.
    QTest::newRow("huge number") << "4294967298.1.0" << false;
    // The minus sign is not skipped, so "-2" is not read as major version 2.
    QTest::newRow("negative") << "-2.1.0" << false;
}

void TestUpdate::isCurrent()
{
    QFETCH(QString, version);
    QFETCH(bool, current);
    QCOMPARE(UpdateCheck::isCurrent(version, 2, 1, 0), current);
    // The minor field is compared as a number too: 05 is 5, 1a is 1.
    QVERIFY(UpdateCheck::isCurrent(QStringLiteral("2.05"), 2, 5, 0));
    QCOMPARE(UpdateCheck::leadingNumber(u"1a"), 1);
}

void TestUpdate::isFree_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("free");

    // Only "yes" in any letter case counts as free. Surrounding space is not trimmed, so " Yes" is
    // paid.
    QTest::newRow("Yes") << "Yes" << true;
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("YES") << "YES" << true;
    QTest::newRow("No") << "No" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaced") << " Yes" << false;
}

void TestUpdate::isFree()
{
    QFETCH(QString, value);
    QFETCH(bool, free);
    QCOMPARE(UpdateCheck::isFree(value), free);
}

void TestUpdate::upgradeMessage()
{
    // The version text is put in as given, without trimming. The second call shows " 3.0\n" kept
    // with its space and line break. The free flag chooses both the upgrade kind and what is
    // offered for download.
    QCOMPARE(UpdateCheck::upgradeMessage(QStringLiteral("3.0"), QStringLiteral("2.1.0"), true),
             QStringLiteral("Version 3.0 is now available. (You are using version 2.1.0.) This is a free upgrade. "
                            "Would you like to automatically download this update (using your web browser)?"));
    QCOMPARE(UpdateCheck::upgradeMessage(QStringLiteral(" 3.0\n"), QStringLiteral("2.1.0"), false),
             QStringLiteral("Version  3.0\n is now available. (You are using version 2.1.0.) This is a paid upgrade. "
                            "Would you like to automatically download the trial version (using your web browser)?"));
}

void TestUpdate::webAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QUrl>("url");

    // Only http and https count, with the scheme in any case and white space around the address
    // trimmed. Any other scheme, a relative path, a URL with no host or an empty string gives an
    // empty QUrl.
    const QUrl download(QStringLiteral("https://www.wraithlex.example/get/wraithlex.zip"));
    QTest::newRow("https") << download.toString() << download;
    QTest::newRow("http") << "http://www.wraithlex.example/get"
                          << QUrl(QStringLiteral("http://www.wraithlex.example/get"));
    QTest::newRow("upper-case scheme") << "HTTPS://www.wraithlex.example/get/wraithlex.zip" << download;
    QTest::newRow("line breaks around") << "\n  https://www.wraithlex.example/get/wraithlex.zip \n" << download;
    QTest::newRow("file") << "file:///usr/bin/xterm" << QUrl();
    QTest::newRow("javascript") << "javascript:alert(1)" << QUrl();
    QTest::newRow("ftp") << "ftp://www.wraithlex.example/get" << QUrl();
    QTest::newRow("relative") << "/get/wraithlex.zip" << QUrl();
    QTest::newRow("no host") << "http:///get" << QUrl();
    QTest::newRow("empty") << "" << QUrl();
}

void TestUpdate::webAddress()
{
    QFETCH(QString, text);
    QFETCH(QUrl, url);
    QCOMPARE(UpdateCheck::webAddress(text), url);
}

void TestUpdate::updateUrlIsTheMakersAddress()
{
    // Clears the override set by init(), so updateUrl() falls back to the built-in address.
    UpdateCheck::setUpdateUrlForTesting(QUrl());
    QCOMPARE(UpdateCheck::updateUrl(), QUrl(QStringLiteral("http://www.wraithlex.example/Updates/wraithlex.xml")));
}

CheckRun TestUpdate::runCheck(const QStringList &answers)
{
    CheckRun run;
    // QPointer becomes null once WA_DeleteOnClose has deleted the window, which is how the
    // callback and the result tell that the window is gone.
    QPointer<updateWindow> window = new updateWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The callback samples the window's label and bar, and the active modal box's frame and screen
    // area, while a box is up. The window may already be deleted by then, hence the null checks.
    ModalDriver answerer(answers, [&] {
        run.labelAtBox.append(window ? window->StaticText1->text() : QString());
        run.barVisibleAtBox.append(window && window->ProgressBar1->isVisible());
        QWidget *box = QApplication::activeModalWidget();
        run.boxFrames.append(box->frameGeometry());
        run.screenAreas.append(box->screen()->availableGeometry());
    });
    // A check that never ends fails the test instead of hanging it.
    QTimer::singleShot(10000, window, [window] {
        QWARN("the Update window did not close");
        window->close();
    });
    // Blocks in the window's modal loop until it closes. The server's replies and the driver's
    // answers all run inside this call.
    window->ShowModal();
    run.boxes = answerer.boxes;
    run.closed = !window || !window->isVisible();
    return run;
}

void TestUpdate::opensWaitingForOneRequest()
{
    // Hold keeps the request open, so the window stays in the state it has while it waits.
    server->hold();
    auto window = std::make_unique<updateWindow>();
    QCOMPARE(window->windowTitle(), QStringLiteral("Update"));
    // These checks need the window only to be constructed, never shown. The request is already
    // under way by then, as the last line confirms.
    QCOMPARE(window->size(), QSize(300, 120));
    QCOMPARE(window->StaticText1->text(), QStringLiteral("Checking for updates..."));
    // A progress bar with both ends at zero shows a busy indicator, not a percentage.
    QCOMPARE(window->ProgressBar1->maximum(), 0);
    QVERIFY(window->findChild<QNetworkAccessManager *>(QStringLiteral("hp")));
    QCOMPARE(window->PushButton1->text(), QStringLiteral("Cancel"));
    QVERIFY(window->PushButton1->isDefault());
    // Waits up to QTest's default timeout. Comparing against a list of one proves a single GET for
    // the update path was sent.
    QTRY_COMPARE(server->requestLines, QList<QByteArray> {"GET /Updates/wraithlex.xml HTTP/1.1"});
}

void TestUpdate::pageOutcome_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");

    const QString paid = QStringLiteral("the trial version (using your web browser)?");
    const QString free = QStringLiteral("this update (using your web browser)?");
    // The message column holds the tail of the expected box text. It is either the current-version
    // text, the ending of a free or paid offer, or empty when no box should appear.
    QTest::newRow("current") << 200 << document("2.1.0") << CurrentMessage;
    QTest::newRow("third field missing") << 200 << document("2.1") << CurrentMessage;
    QTest::newRow("fourth field ignored") << 200 << document("2.1.0.7") << CurrentMessage;
    QTest::newRow("older offered") << 200 << document("2.0.9") << free;
    QTest::newRow("newer offered") << 200 << document("3") << free;
    QTest::newRow("free in lower case") << 200 << document("3", "yes") << free;
    QTest::newRow("paid") << 200 << document("3", "No") << paid;
    QTest::newRow("free flag empty") << 200 << document("3", "") << paid;
    // Elements are found by tag wherever they stand, and the missing Description is no obstacle.
    QTest::newRow("elements in another order")
        << 200 << QByteArray("<Free>No</Free><DownloadURLOSX>x</DownloadURLOSX><CurrentVersion>2.1.0</CurrentVersion>")
        << CurrentMessage;
    // A document still counts under an error status, so the status is not checked once the version
    // element is there.
    QTest::newRow("error status with a document") << 404 << document("2.1.0") << CurrentMessage;
    // An empty version is not current, and with no Free element the offer is for the paid upgrade.
    QTest::newRow("empty version element") << 200 << QByteArray("<CurrentVersion></CurrentVersion>") << paid;
    // An empty body, whatever the status, closes the window without any box.
    QTest::newRow("empty body") << 200 << QByteArray() << QString();
    QTest::newRow("empty body with error status") << 500 << QByteArray() << QString();
}

void TestUpdate::pageOutcome()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    server->answer(status, body);

    const CheckRun run = runCheck({QStringLiteral("Cancel"), QStringLiteral("OK")});
    QVERIFY(run.closed);
    if (message.isEmpty()) {
        QCOMPARE(run.boxes.size(), 0);
        return;
    }
    QCOMPARE(run.boxes.size(), 1);
    // endsWith is used because an offer's text starts with the version and the running version,
    // which vary.
    QVERIFY2(run.boxes[0].text.endsWith(message), qPrintable(run.boxes[0].text));
    QVERIFY(!run.barVisibleAtBox[0]);
    if (message == CurrentMessage) {
        QCOMPARE(run.boxes[0].text, CurrentMessage);
        QCOMPARE(run.boxes[0].buttons, QStringList {QStringLiteral("OK")});
        // Only a current version changes the label. For an offer the label still reads "Checking"
        // while the box is up, and in both cases the bar is already hidden.
        QCOMPARE(run.labelAtBox[0], QStringLiteral("This version is current."));
    } else {
        QCOMPARE(run.labelAtBox[0], QStringLiteral("Checking for updates..."));
    }
    // Neither answer opens anything here. No row's first answer is OK on an offer.
    QVERIFY(urls->opened.isEmpty());
}

void TestUpdate::offersTheNewVersion()
{
    // The version keeps its line break and spaces, and the description's inner line break and
    // indent pass through to the informative text.
    server->answer(200,
                   document("\n 2.0.9 ", "Yes", "https://www.wraithlex.example/get", "New words.\n  More of them."));
    const CheckRun run = runCheck({QStringLiteral("Cancel")});
    QVERIFY(run.closed);
    QCOMPARE(run.boxes.size(), 1);
    const ModalDriver::Box &box = run.boxes[0];
    QCOMPARE(box.title, QStringLiteral("New version available!"));
    QCOMPARE(box.text,
             QStringLiteral("Version \n 2.0.9  is now available. (You are using version ")
                 + QLatin1String(Version::ShortVersion)
                 + QStringLiteral(".) This is a free upgrade. Would you like to automatically download "
                                  "this update (using your web browser)?"));
    QCOMPARE(box.informativeText, QStringLiteral("New words.\n  More of them."));
    QCOMPARE(box.icon, QMessageBox::Question);
    // Compared as sets, so the order in which the box lays out its buttons does not matter.
    QCOMPARE(QSet<QString>(box.buttons.begin(), box.buttons.end()),
             (QSet<QString> {QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Go to Website")}));
    QCOMPARE(box.defaultButton, QStringLiteral("OK"));
    QCOMPARE(box.escapeButton, QStringLiteral("Cancel"));
    QVERIFY(urls->opened.isEmpty());
}

void TestUpdate::upgradeDialogFitsTheScreen_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<bool>("whole");

    QByteArray lines;
    // 60 short lines, too many for the room, so this row is expected to be cut.
    for (int i = 1; i <= 60; ++i)
        lines += "Line " + QByteArray::number(i) + " of what the new version brings.\n";
    QByteArray sentences;
    // Repeats the sentence until it reaches at least 714 characters, then trims to exactly 714.
    // The row expects that length to be shown whole.
    while (sentences.size() < 714)
        sentences += "The computer knows more words and answers faster than before. ";
    QTest::newRow("a few lines") << QByteArray("New words.\nA faster computer.\nFewer crashes.") << true;
    QTest::newRow("714 characters") << sentences.left(714) << true;
    QTest::newRow("a long web address") << "Get it at https://www.wraithlex.example/" + QByteArray(300, 'x') << true;
    // Trailing line breaks or spaces, however many, take no room, so text that ends in them is
    // still shown whole.
    QTest::newRow("then 1,000 line breaks") << "New words." + QByteArray(1000, '\n') << true;
    // As much as the size limit of a reply lets through.
    QTest::newRow("then 1 MB of spaces") << "New words." + QByteArray(1000 * 1000, ' ') << true;
    QTest::newRow("60 lines") << lines << false;
    QTest::newRow("100 KB of words") << QByteArray("news ").repeated(20 * 1024) << false;
    QTest::newRow("100 KB without a space") << QByteArray(100 * 1024, 'x') << false;
    QTest::newRow("100 KB of short lines") << QByteArray("a\n").repeated(50 * 1024) << false;
    // "Much more news. " is 16 characters, so 57,600 repeats make 921,600 bytes.
    QTest::newRow("900 KB") << QByteArray("Much more news. ").repeated(900 * 1024 / 16) << false;
}

void TestUpdate::upgradeDialogFitsTheScreen()
{
    QFETCH(QByteArray, description);
    QFETCH(bool, whole);
    server->answer(200, document("3.0", "Yes", "https://www.wraithlex.example/get", description));

    const CheckRun run = runCheck({QStringLiteral("Cancel")});
    QCOMPARE(run.boxes.size(), 1);
    // The whole dialog, its buttons too, lies within the screen's area for
    // windows.
    QVERIFY2(run.screenAreas[0].contains(run.boxFrames[0]),
             qPrintable(QStringLiteral("%1x%2 at %3,%4")
                            .arg(run.boxFrames[0].width())
                            .arg(run.boxFrames[0].height())
                            .arg(run.boxFrames[0].x())
                            .arg(run.boxFrames[0].y())));
    // What fits is shown whole; of a longer one, its start as it was
    // written, and "…".
    QString shown = run.boxes[0].informativeText;
    if (whole) {
        // Whole means unchanged, white space included.
        QCOMPARE(shown, QString::fromUtf8(description));
    } else {
        // U+2026 is the ellipsis. What comes before it must be a non-empty prefix of the
        // description, with nothing rewrapped or removed.
        QVERIFY(shown.endsWith(QChar(0x2026)));
        shown.chop(1);
        QVERIFY(!shown.isEmpty());
        QVERIFY(QString::fromUtf8(description).startsWith(shown));
    }
}

void TestUpdate::explanationWrapsAndIsCutOnlyWhereItMust_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("roomLines");
    // Lines the text takes up, and the text as it is shown.
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("shown");

    const QString ellipsis(QChar(0x2026));
    // columns is the width in characters, roomLines is the height allowed, and lines is the
    // expected height in lines. For "a run wraps inside", 100 characters at 30 per line need
    // ceil(100/30) = 4 lines, within the room of 10.
    QTest::newRow("fits, kept verbatim") << " New words.\n\n  More of them. \n"
                                         << 40 << 10 << 3 << " New words.\n\n  More of them. \n";
    QTest::newRow("a run wraps inside") << QString(100, QLatin1Char('x')) << 30 << 10 << 4
                                        << QString(100, QLatin1Char('x'));
    // Five lines with room for three: the first three are kept and the ellipsis is added.
    QTest::newRow("lines past the room") << "one\ntwo\nthree\nfour\nfive" << 40 << 3 << 3
                                         << QStringLiteral("one\ntwo\nthree") + ellipsis;
    // Exactly filling the room is not cutting, so no ellipsis is added.
    QTest::newRow("a line exactly at the end") << "one\ntwo\nthree" << 40 << 3 << 3 << "one\ntwo\nthree";
    // The trailing line breaks count as no lines, so the height is one line and the text is kept
    // as written.
    QTest::newRow("only line breaks past the room")
        << QStringLiteral("New words.") + QString(1000, QLatin1Char('\n')) << 40 << 3 << 1
        << QStringLiteral("New words.") + QString(1000, QLatin1Char('\n'));
    QTest::newRow("only spaces past the room")
        << QStringLiteral("New words.") + QString(100000, QLatin1Char(' ')) << 40 << 3 << 1
        << QStringLiteral("New words.") + QString(100000, QLatin1Char(' '));
}

void TestUpdate::explanationWrapsAndIsCutOnlyWhereItMust()
{
    QFETCH(QString, text);
    QFETCH(int, columns);
    QFETCH(int, roomLines);
    QFETCH(int, lines);
    QFETCH(QString, shown);

    // A fixed-pitch font, so that a column is a character.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    // Without a fixed-pitch font the column arithmetic below would be wrong, so the test is
    // skipped rather than failed.
    if (!QFontInfo(font).fixedPitch())
        QSKIP("No monospace font is installed");
    WrappingLabel label(text);
    label.setFont(font);
    const QFontMetricsF metrics(font);
    // The width of `columns` letters, rounded up to whole pixels. For example, 7.2 px × 40 gives
    // 288.
    const int width = int(std::ceil(metrics.horizontalAdvance(QLatin1Char('x')) * columns));
    // A line takes the font's height in whole pixels.
    const int lineHeight = int(std::ceil(metrics.height()));
    // Caps the label at roomLines lines. Text that needs more than this is what gets cut.
    label.setMaximumHeight(lineHeight * roomLines);

    // It asks for the height of the lines it shows, and no more.
    QCOMPARE(label.heightForWidth(width), lines * lineHeight);
    // The label cuts its text only once it has its real size, so shownText() is read after this.
    label.resize(width, label.maximumHeight());
    QCOMPARE(label.shownText(), shown);

    // A screen reader reads what is drawn, without the white space after it.
    label.show();
    QString read = shown;
    // Trims white space only from the end, so leading and inner spaces and line breaks stay in the
    // expected name.
    while (!read.isEmpty() && read.back().isSpace())
        read.chop(1);
    QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), read);
}

void TestUpdate::copyingTheOfferKeepsTheDescription()
{
    // The address is over 200 characters long, to check that the copy neither breaks nor shortens
    // it.
    const QByteArray address = "https://www.wraithlex.example/" + QByteArray(200, 'x');
    server->answer(200, document("3.0", "Yes", "https://www.wraithlex.example/get", "Get it at " + address));
    QString copied;
    ModalDriver answers({QStringLiteral("Cancel")}, [&] {
        // Ctrl+C sent to the box itself, the active modal widget, so the box's own copy puts its
        // texts on the clipboard.
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(QApplication::activeModalWidget(), &copy);
        copied = QGuiApplication::clipboard()->text();
    });
    QPointer<updateWindow> window = new updateWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->ShowModal();
    QCOMPARE(answers.boxes.size(), 1);
    // The address must appear on its own line, whole and unbroken, and the box's main text must be
    // copied too.
    QVERIFY2(copied.contains(QStringLiteral("\nGet it at ") + QString::fromLatin1(address) + QStringLiteral("\n")),
             qPrintable(copied));
    QVERIFY(copied.contains(answers.boxes[0].text));
}

void TestUpdate::okOpensOnlyAWebAddress_data()
{
    QTest::addColumn<QByteArray>("download");
    QTest::addColumn<QList<QUrl>>("opened");

    const QByteArray web = "https://www.wraithlex.example/get/wraithlex.zip";
    // Only the web address is opened. The other rows expect nothing opened and a second box to
    // explain why.
    QTest::newRow("web address") << web << QList<QUrl> {QUrl(QString::fromLatin1(web))};
    QTest::newRow("file") << QByteArray("file:///usr/bin/xterm") << QList<QUrl>();
    QTest::newRow("javascript") << QByteArray("javascript:alert(1)") << QList<QUrl>();
    QTest::newRow("missing") << QByteArray() << QList<QUrl>();
}

void TestUpdate::okOpensOnlyAWebAddress()
{
    QFETCH(QByteArray, download);
    QFETCH(QList<QUrl>, opened);
    QByteArray body = document("3.0", "No", download);
    if (download.isEmpty())
        body.replace("<DownloadURLOSX></DownloadURLOSX>", "");
    server->answer(200, body);

    // The first OK accepts the offer. The second OK answers the explanation box that appears when
    // the address is refused.
    const CheckRun run = runCheck({QStringLiteral("OK"), QStringLiteral("OK")});
    QVERIFY(run.closed);
    QCOMPARE(urls->opened, opened);
    if (opened.isEmpty()) {
        QCOMPARE(run.boxes.size(), 2);
        QCOMPARE(run.boxes[1].text,
                 QStringLiteral("The download address of the new version is not a web address, "
                                "so it was not opened."));
    } else {
        QCOMPARE(run.boxes.size(), 1);
    }
}

void TestUpdate::goToWebsiteLeavesTheWindowOpen()
{
    server->answer(200, document("3.0"));
    QPointer<updateWindow> window = new updateWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    ModalDriver answerer({QStringLiteral("Go to Website")});
    bool openAfterAnswer = false;
    QString label;
    bool barVisible = true;
    QTimer poll;
    // Every 5 ms, the poll waits until the offer has been answered and the Update window is the
    // modal widget again, meaning the box has closed.
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, window, [&] {
        if (answerer.boxes.isEmpty() || QApplication::activeModalWidget() != window)
            return;
        poll.stop();
        // The window state is sampled first, then Cancel is clicked so that ShowModal returns.
        openAfterAnswer = window->isVisible();
        label = window->StaticText1->text();
        barVisible = window->ProgressBar1->isVisible();
        window->PushButton1->click();
    });
    poll.start();
    // With the window as context, this is dropped once the window is deleted, so it fires only if
    // the poll never closed it.
    QTimer::singleShot(10000, window, &QWidget::close);
    window->ShowModal();

    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(openAfterAnswer);
    QCOMPARE(label, QStringLiteral("Checking for updates..."));
    QVERIFY(!barVisible);
    // "Go to Website" opens the maker's site, not the download address in the document.
    QCOMPARE(urls->opened, QList<QUrl> {QUrl(QString::fromLatin1(Maker::WebSite))});
    QVERIFY(!window || !window->isVisible());
}

// clang-format off
void TestUpdate::communicationError_data()
{
    QTest::addColumn<QString>("failure");
    // code is the number the message shows: a QNetworkReply error for transport failures, or the
    // HTTP status for a page that is not an update document.
    QTest::addColumn<int>("code");
    // For a page that is no update document: its status and body.
    QTest::addColumn<QByteArray>("page");

    QTest::newRow("connection refused") << "refused" << int(QNetworkReply::ConnectionRefusedError) << QByteArray();
    QTest::newRow("closed without an answer") << "hang up" << int(QNetworkReply::RemoteHostClosedError)
                                              << QByteArray();
    QTest::newRow("endless reply") << "flood" << int(QNetworkReply::UnknownContentError) << QByteArray();
    QTest::newRow("announced huge reply") << "announced flood" << int(QNetworkReply::UnknownContentError)
                                          << QByteArray();
    QTest::newRow("not found page") << "page" << 404 << QByteArray("<html>Not Found</html>");
    QTest::newRow("server error page") << "page" << 500 << QByteArray("<h1>Internal Server Error</h1>");
    // A 200 status without the version element is still an error, and the message shows 200.
    QTest::newRow("portal's login page") << "page" << 200
                                         << QByteArray("<html><form action=\"/login\">Log in</form></html>");
    QTest::newRow("plain text") << "page" << 200 << QByteArray("Hello");
    // An opening tag without its closing tag is no element, so it is treated as an error.
    QTest::newRow("opening tag only") << "page" << 200 << QByteArray("<CurrentVersion>3.0");
}
// clang-format on

void TestUpdate::communicationError()
{
    QFETCH(QString, failure);
    QFETCH(int, code);
    QFETCH(QByteArray, page);
    if (failure == QLatin1String("page")) {
        server->answer(code, page);
    } else if (failure == QLatin1String("refused")) {
        // Listening and then closing gives a port the system just handed out with nothing on it
        // now, so connecting there is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QUrl url = server->url();
        url.setPort(port);
        UpdateCheck::setUpdateUrlForTesting(url);
    } else if (failure == QLatin1String("hang up")) {
        server->hangUp();
    } else {
        // One byte over the limit, with or without an announced length. Both must end in
        // UnknownContentError.
        server->flood(UpdateCheck::MaximumReplySize + 1, failure == QLatin1String("announced flood"));
    }

    const CheckRun run = runCheck({QStringLiteral("OK")});
    QVERIFY(run.closed);
    QCOMPARE(run.boxes.size(), 1);
    QCOMPARE(run.boxes[0].text,
             QStringLiteral("There was a communication error with the website. "
                            "Please try again later. (Code: %1)")
                 .arg(code));
    QCOMPARE(run.boxes[0].buttons, QStringList {QStringLiteral("OK")});
}

void TestUpdate::endlessReplyIsCutShort_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::newRow("plain") << false;
    QTest::newRow("gzip-compressed") << true;
}

void TestUpdate::endlessReplyIsCutShort()
{
    QFETCH(bool, compressed);
    // Any warning that matches fails the test, even if every check below passes.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Internal problem")));
    // The constructor returns only once the thread listens, so url() has its port.
    EndlessServer endless(compressed);
    UpdateCheck::setUpdateUrlForTesting(endless.url());

    QPointer<updateWindow> window = new updateWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The request already exists once the window is constructed. Its reply is a child of the
    // window's network manager "hp".
    QPointer<QNetworkReply> reply = window->hp->findChild<QNetworkReply *>();
    QVERIFY(reply);
    // The most the reply held at any moment, after the window had read.
    qint64 held = 0;
    // The reply is sampled after the window's own handling of each signal has run, so held is what
    // the window left unread.
    const auto measure = [&] { held = std::max(held, reply->bytesAvailable()); };
    connect(reply, &QNetworkReply::readyRead, this, measure);
    connect(reply, &QNetworkReply::downloadProgress, this, measure);
    bool replyGoneAtBox = false;
    // Records whether the reply object had been deleted by the time the error box appeared.
    ModalDriver answerer({QStringLiteral("OK")}, [&] { replyGoneAtBox = !reply; });
    // Longer than the 10 s elsewhere, because the server may try to push up to 256 MiB before it
    // gives up.
    QTimer::singleShot(20000, window, [window] {
        QWARN("the Update window did not close");
        window->close();
    });
    window->ShowModal();

    // The window never let more than the limit pile up unread, even from a reply with no length
    // and a gzip stream that expands about 159-fold.
    QVERIFY2(held <= UpdateCheck::MaximumReplySize, qPrintable(QString::number(held)));
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text,
             QStringLiteral("There was a communication error with the website. "
                            "Please try again later. (Code: %1)")
                 .arg(int(QNetworkReply::UnknownContentError)));
    // The request was dropped before the message, which ran outside the
    // reply's own signals: a reply deleted after it was dropped.
    QVERIFY(replyGoneAtBox);
    QVERIFY(!window || !window->isVisible());
}

void TestUpdate::closingAbandonsTheRequest_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Return") << "Return";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close";
}

void TestUpdate::closingAbandonsTheRequest()
{
    QFETCH(QString, how);
    // Holding keeps the window waiting, so every way of closing happens mid-request.
    server->hold();
    QPointer<updateWindow> window = new updateWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    ModalDriver answerer;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, window, [&] {
        // Acts only once the request has reached the server and the window is up, so the close
        // really interrupts a request in flight.
        if (server->requestLines.isEmpty() || !window->isVisible())
            return;
        poll.stop();
        if (how == QLatin1String("Cancel"))
            window->PushButton1->click();
        else if (how == QLatin1String("Return"))
            QTest::keyClick(window, Qt::Key_Return);
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->close();
    });
    poll.start();
    QTimer::singleShot(10000, window, &QWidget::close);
    window->ShowModal();

    QVERIFY(!window || !window->isVisible());
    // The request is dropped, and nothing of it reaches the player.
    QTRY_VERIFY(server->clientGone);
    // WA_DeleteOnClose deletes the window later, so this waits for the QPointer to become null.
    QTRY_VERIFY(!window);
    QCOMPARE(answerer.boxes.size(), 0);
}

void TestUpdate::checkFromSelfTestLeavesNoWindow_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("boxes");

    // outcome chooses the server's behaviour, answers are what the driver gives the boxes, and
    // boxes is how many boxes appear.
    QTest::newRow("current") << "current" << QStringList {QStringLiteral("OK")} << 1;
    QTest::newRow("current, button clicked") << "current-click" << QStringList {QStringLiteral("OK")} << 1;
    QTest::newRow("upgrade cancelled") << "offer" << QStringList {QStringLiteral("Cancel")} << 1;
    QTest::newRow("upgrade accepted") << "offer" << QStringList {QStringLiteral("OK")} << 1;
    QTest::newRow("communication error") << "hang up" << QStringList {QStringLiteral("OK")} << 1;
    QTest::newRow("empty body") << "empty" << QStringList() << 0;
    QTest::newRow("cancelled while waiting") << "cancel" << QStringList() << 0;
}

void TestUpdate::checkFromSelfTestLeavesNoWindow()
{
    QFETCH(QString, outcome);
    QFETCH(QStringList, answers);
    QFETCH(int, boxes);
    // "-click" selects a mouse click instead of Return. It is removed so that the same server
    // branch serves both rows.
    const bool click = outcome.endsWith(QLatin1String("-click"));
    outcome.remove(QLatin1String("-click"));
    if (outcome == QLatin1String("current"))
        server->answer(200, document("2.1.0"));
    else if (outcome == QLatin1String("offer"))
        server->answer(200, document("9.0"));
    else if (outcome == QLatin1String("hang up"))
        server->hangUp();
    else if (outcome == QLatin1String("empty"))
        server->answer(200, QByteArray());
    else
        server->hold();

    ScopedPreferences preferences;
    Module1 m;
    App app(m);
    // Asking to check shows the Self Test window but sends nothing until its button is used.
    QVERIFY(app.CheckforUpdateCheckNow());
    QPointer<selfTest> test = app.selfTestWindow();
    QVERIFY(test->isVisible());
    QVERIFY(server->requestLines.isEmpty());

    // While the check runs, the Update window is up and the Self Test window
    // is gone.
    QList<bool> selfTestVisible;
    bool updateWindowVisible = false;
    // Runs in the server's read handler, while the Update window is waiting for its reply.
    server->onRequest = [&] {
        selfTestVisible.append(windowOfTypeVisible("selfTest"));
        updateWindowVisible = windowOfTypeVisible("updateWindow");
    };
    // Also records at each box, so the Self Test window must stay hidden both at the request and
    // while any box is up.
    ModalDriver answerer(answers, [&] { selfTestVisible.append(windowOfTypeVisible("selfTest")); });
    QTimer cancel;
    cancel.setInterval(5);
    connect(&cancel, &QTimer::timeout, &app, [&] {
        auto *window = qobject_cast<updateWindow *>(QApplication::activeModalWidget());
        // Only the "cancel" row acts, and only once the request has arrived and the Update window
        // is modal.
        if (outcome != QLatin1String("cancel") || !window || server->requestLines.isEmpty())
            return;
        cancel.stop();
        window->PushButton1->click();
    });
    cancel.start();
    // Guards against a hang. It closes whatever Update window the app holds after 10 s.
    QTimer::singleShot(10000, &app, [&] { app.updateDialog()->close(); });

    // Return in the Self Test window presses "Check for Updates"; either
    // returns once the check is over.
    if (click)
        QTest::mouseClick(test->PushButton1, Qt::LeftButton);
    else
        QTest::keyClick(test, Qt::Key_Return);

    QCOMPARE(answerer.boxes.size(), boxes);
    QVERIFY(updateWindowVisible);
    QVERIFY(!selfTestVisible.isEmpty());
    // Hidden at every sampled moment, not just at the end.
    QVERIFY(!selfTestVisible.contains(true));
    // (Qt's client itself may send a GET once more when the server drops
    // the connection without an answer.)
    const qsizetype requests = server->requestLines.size();
    QVERIFY(requests >= 1);
    QVERIFY(!windowOfTypeVisible("selfTest"));
    QVERIFY(!windowOfTypeVisible("updateWindow"));
    // The old Self Test window is deleted, not merely hidden.
    QTRY_VERIFY(!test);
    // A later "Check Now" gives a fresh Self Test window and sends nothing yet.
    QVERIFY(app.CheckforUpdateCheckNow());
    QVERIFY(app.selfTestWindow()->isVisible());
    // The new window sent no request, so the count is unchanged from the first check.
    QCOMPARE(server->requestLines.size(), requests);
}

QTEST_MAIN(TestUpdate)
#include "tst_update.moc"
