// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QString>

namespace platform {
class SpinEdit;
} // namespace platform

// The month, day and year boxes of a birth date: the day box's maximum follows the month, and
// 29 February of a common year becomes 28.
class BirthDateBoxes {
public:
    BirthDateBoxes(platform::SpinEdit* month, platform::SpinEdit* day, platform::SpinEdit* year);

    // The boxes' date as "m/d/yyyy", whether it is a date or not.
    QString text() const;
    // Shows a birth date that is one.
    void put(const QString& birthday);
    // After the month or the year changed.
    void setDayMaximum();
    // After the year changed.
    void correctLeapDay();
    // The box that keeps the boxes from holding a date: the month, else the year, else the
    // day; none when they hold one.
    platform::SpinEdit* boxAtFault() const;

private:
    platform::SpinEdit* m_month;
    platform::SpinEdit* m_day;
    platform::SpinEdit* m_year;
};
