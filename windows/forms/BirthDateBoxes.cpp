// SPDX-License-Identifier: MIT
// own
#include "BirthDateBoxes.h"
#include "DateText.h"
#include "SpinEdit.h"

// Std
#include <optional>

namespace {

// The largest day of the month box's month, or nothing for a month that is none.
std::optional<int> dayMaximum(int month, int year)
{
    if (month < 1 || month > 12)
        return std::nullopt;
    return platform::DaysInMonth(year, month);
}

} // namespace

BirthDateBoxes::BirthDateBoxes(platform::SpinEdit* month, platform::SpinEdit* day,
                               platform::SpinEdit* year)
    : m_month(month), m_day(day), m_year(year)
{
}

QString BirthDateBoxes::text() const
{
    return QStringLiteral("%1/%2/%3")
        .arg(m_month->value())
        .arg(m_day->value())
        .arg(m_year->value());
}

void BirthDateBoxes::put(const QString& birthday)
{
    platform::YMD birth = platform::DecodeDate(platform::StrToDate(birthday.toStdString()));
    // The day goes in last and under the widest maximum, so that no month or year
    // rule cuts it; the month rule then sets the maximum it gives.
    m_year->setValue(birth.year);
    m_month->setValue(birth.month);
    m_day->setMaximum(31);
    m_day->setValue(birth.day);
    m_day->setMaximum(*dayMaximum(birth.month, birth.year));
}

void BirthDateBoxes::setDayMaximum()
{
    if (std::optional<int> maximum = dayMaximum(m_month->value(), m_year->value()))
        m_day->setMaximum(*maximum);
}

// A year typed digit by digit passes through years that are not the one meant, and a day the
// person typed is theirs to keep.
void BirthDateBoxes::correctLeapDay()
{
    const int year = m_year->value();
    const bool complete = year >= m_year->minimum() && year <= m_year->maximum();
    const int day = platform::AnniversaryDay(year, m_month->value(), m_day->value());
    if (complete && day != m_day->value() && !m_day->isTyped())
        m_day->setValue(day);
}

platform::SpinEdit* BirthDateBoxes::boxAtFault() const
{
    if (platform::TryStrToDate(text().toStdString()))
        return nullptr;
    if (m_month->value() < 1 || m_month->value() > 12)
        return m_month;
    if (!platform::TryStrToDate(QStringLiteral("1/1/%1").arg(m_year->value()).toStdString()))
        return m_year;
    return m_day;
}
