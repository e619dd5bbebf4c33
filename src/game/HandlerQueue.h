#pragma once

#include <QHash>
#include <QtGlobal>

#include <deque>
#include <functional>

// The order in which the game window's handlers run. The word-set scans let
// the event loop run, and modal boxes run loops of their own: an event that
// arrives while a handler runs (a letter typed, a timer, a button pressed)
// waits, in order, until that handler has finished, so that nothing runs in
// the middle of a scan or a question. A timer's firing that waits lapses
// when the timer is started or stopped again before it runs: it belongs to a
// period that is over. Once closed, the queue runs nothing more.
class HandlerQueue
{
public:
    using Handler = std::function<void()>;
    // A timer as the queue knows it: whatever identifies it to the caller.
    using Timer = const void *;

    // Runs the handler now, then every handler queued meanwhile, in order;
    // while another handler runs, queues it. A firing of a timer names it.
    void dispatch(Handler handler, Timer timer = nullptr);

    // The timer was started or stopped: a firing of it that waits lapses.
    void timerReset(Timer timer);

    // Drops what waits; nothing dispatched from now on runs.
    void close();

    bool handling() const { return m_handling; }
    bool closed() const { return m_closed; }

private:
    struct Pending
    {
        Handler handler;
        Timer timer = nullptr;
        // The timer's count of starts and stops when the firing came.
        quint64 ticket = 0;
    };

    std::deque<Pending> m_pending;
    QHash<Timer, quint64> m_tickets;
    bool m_handling = false;
    bool m_closed = false;
};
