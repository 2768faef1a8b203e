// SPDX-License-Identifier: MIT
// own
#include "DayWatch.h"

// Qt
#include <QCoreApplication>
#include <QEvent>

// Std
#include <algorithm>

namespace platform {

DayWatch::DayWatch(QObject* parent) : QObject(parent), m_day(Today())
{
    m_midnight.setSingleShot(true);
    connect(&m_midnight, &QTimer::timeout, this, [this] {
        check();
        armTimer();
    });
    armTimer();
    QCoreApplication::instance()->installEventFilter(this);
}

// Just after the next midnight; no later than an hour from now, so that a clock set back or a
// machine that slept is still caught.
void DayWatch::armTimer()
{
    using namespace std::chrono;
    const LocalTime now = Now();
    const auto midnight = local_days(DateOf(now).time_since_epoch()) + days{1};
    const auto wait = duration_cast<milliseconds>(midnight - now) + milliseconds{200};
    m_midnight.start(std::clamp(wait, milliseconds{200}, milliseconds{hours{1}}));
}

void DayWatch::check()
{
    const Date today = Today();
    if (today == m_day)
        return;
    const Date before = m_day;
    m_day = today;
    emit dayChanged(before, today);
}

bool DayWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::WindowActivate: check(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
