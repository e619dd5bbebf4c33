// The order of the game window's handlers: events that arrive while a
// handler runs wait their turn; a timer's firing lapses when the timer is
// started or stopped again before it runs; nothing runs once closed.

#include "TestSupport.h"

#include "game/HandlerQueue.h"

#include <QTest>

class TestHandlerQueue : public QObject
{
    Q_OBJECT

private slots:
    void eventsWaitForTheHandlerInProgress_data();
    void eventsWaitForTheHandlerInProgress();
    void aHandlerNeverRunsInsideAnother();
};

// Tables of rows keep their columns as written: the formatter would put
// each string of a row on a line of its own.
// clang-format off
void TestHandlerQueue::eventsWaitForTheHandlerInProgress_data()
{
    // A handler "A" runs (a scan, or the play-again question) and, while it
    // runs, the steps of `during` happen; then, with no handler running,
    // those of `after`. Steps: "type:N", an event that runs handler N (a
    // letter typed, a button pressed); "fire:T", timer T falls due and runs
    // its action T; "reset:T", timer T is started or stopped again;
    // "close", the window closes. `ran` is every handler that ran, in order,
    // with "/A" where A ended.
    QTest::addColumn<QString>("during");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("ran");

    QTest::newRow("a letter typed during a scan") << "type:B" << "" << "A /A B";
    QTest::newRow("letters keep their order") << "type:B type:C" << "" << "A /A B C";
    QTest::newRow("a timer due during the question") << "fire:T1" << "" << "A /A T1";
    QTest::newRow("a letter and a timer, as they came") << "fire:T1 type:B" << "" << "A /A T1 B";
    QTest::newRow("a timer restarted while its firing waits") << "fire:T2 reset:T2" << "" << "A /A";
    QTest::newRow("restarted, then due again") << "fire:T2 reset:T2" << "fire:T2" << "A /A T2";
    QTest::newRow("another timer restarted") << "fire:T2 reset:T3" << "" << "A /A T2";
    QTest::newRow("restarted before it fell due") << "reset:T2 fire:T2" << "" << "A /A T2";
    QTest::newRow("a close during the handler") << "type:B fire:T1 close" << "type:C fire:T1" << "A /A";
    QTest::newRow("nothing arrives") << "" << "type:B" << "A /A B";
}
// clang-format on

void TestHandlerQueue::eventsWaitForTheHandlerInProgress()
{
    QFETCH(QString, during);
    QFETCH(QString, after);
    QFETCH(QString, ran);

    HandlerQueue queue;
    QStringList log;
    QHash<QString, int> timers; // a timer is known by its address
    const auto step = [&](const QString &text) {
        const QString name = text.section(QLatin1Char(':'), 1);
        const void *timer = &timers[name];
        if (text.startsWith(QLatin1String("type:")))
            queue.dispatch([&log, name] { log.append(name); });
        else if (text.startsWith(QLatin1String("fire:")))
            queue.dispatch([&log, name] { log.append(name); }, timer);
        else if (text.startsWith(QLatin1String("reset:")))
            queue.timerReset(timer);
        else if (text == QLatin1String("close"))
            queue.close();
        else
            QFAIL(qPrintable(text));
    };
    for (const QString &name : {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")})
        timers.insert(name, 0);

    queue.dispatch([&] {
        log.append(QStringLiteral("A"));
        for (const QString &text : during.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            step(text);
        QVERIFY(queue.handling());
        log.append(QStringLiteral("/A"));
    });
    QVERIFY(!queue.handling());
    for (const QString &text : after.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        step(text);
    QCOMPARE(log.join(QLatin1Char(' ')), ran);
}

void TestHandlerQueue::aHandlerNeverRunsInsideAnother()
{
    // A handler that waited may itself be interrupted by new events: they
    // wait again, after everything that was already waiting.
    HandlerQueue queue;
    QStringList log;
    int depth = 0;
    int deepest = 0;
    const auto handler = [&](const QString &name, std::function<void()> body = {}) {
        return [&, name, body] {
            deepest = std::max(deepest, ++depth);
            log.append(name);
            if (body)
                body();
            --depth;
        };
    };
    queue.dispatch(handler(QStringLiteral("A"), [&] {
        queue.dispatch(handler(QStringLiteral("B"), [&] { queue.dispatch(handler(QStringLiteral("D"))); }));
        queue.dispatch(handler(QStringLiteral("C")));
    }));
    QCOMPARE(log, (strings({"A", "B", "C", "D"})));
    QCOMPARE(deepest, 1);
}

QTEST_GUILESS_MAIN(TestHandlerQueue)
#include "tst_handlerqueue.moc"
