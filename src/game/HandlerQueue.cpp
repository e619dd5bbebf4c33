/*
 * Runs one handler at a time. The outermost dispatch drains, in order, whatever was queued
 * meanwhile, skipping any timer firing whose ticket no longer matches that timer's reset count.
 */
#include "game/HandlerQueue.h"

#include <QScopedValueRollback>

void HandlerQueue::dispatch(Handler handler, Timer timer)
{
    if (m_closed)
        return;
    if (m_handling) {
        m_pending.push_back({std::move(handler), timer, timer ? m_tickets.value(timer) : 0});
        return;
    }
    const QScopedValueRollback<bool> handling(m_handling, true);
    handler();
    while (!m_pending.empty() && !m_closed) {
        Pending next = std::move(m_pending.front());
        m_pending.pop_front();
        // A count higher than the ticket means the timer was started or stopped after this firing
        // was queued.
        if (next.timer && m_tickets.value(next.timer) != next.ticket)
            continue;
        next.handler();
    }
}

void HandlerQueue::timerReset(Timer timer)
{
    ++m_tickets[timer];
}

void HandlerQueue::close()
{
    m_closed = true;
    m_pending.clear();
}
