// SPDX-License-Identifier: MIT
#pragma once

// own
#include "DateText.h"

// Qt
#include <QObject>
#include <QTimer>

namespace platform {

// Tells a window that the day has changed while it is open: at midnight by the clock Now()
// reads, and in any case before the next key, click or activation reaches any window, so that
// what the person does always meets the new day.
class DayWatch : public QObject {
    Q_OBJECT

public:
    explicit DayWatch(QObject* parent = nullptr);

    // The day last seen.
    Date day() const { return m_day; }
    // Looks at the clock: emits dayChanged when the day is no longer the one last seen.
    void check();

signals:
    void dayChanged(platform::Date before, platform::Date today);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void armTimer();

    Date m_day;
    QTimer m_midnight;
};

} // namespace platform
