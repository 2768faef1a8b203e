// SPDX-License-Identifier: MIT
#pragma once

// own
#include "ContentFolder.h"
#include "DateText.h"
#include "Javatest.h"
#include "ModalCloser.h"
#include "SpinEdit.h"

// Qt
#include <QColor>

// Std
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace fixture {

// The controls as the forms name them (objectName is the given name), each constant named for
// its role, so that a test says what it touches.
namespace control {
// The main window.
inline constexpr const char* NameBox = "Edit1";
inline constexpr const char* BirthMonth = "SpinEdit1";
inline constexpr const char* BirthDay = "SpinEdit2";
inline constexpr const char* BirthYear = "SpinEdit3";
inline constexpr const char* Go = "Button1";
inline constexpr const char* Catalogue = "Button2";
inline constexpr const char* Close = "BitBtn1";
inline constexpr const char* Yesterday = "SpeedButton1";
inline constexpr const char* Tomorrow = "SpeedButton2";
inline constexpr const char* TodayLine = "Label13";
inline constexpr const char* PeriodName = "Label5";
inline constexpr const char* DaysAlive = "Label7";
inline constexpr const char* PeriodDates = "Label8";
inline constexpr const char* DayText = "Label6";
inline constexpr const char* DayPanel = "Panel6";
inline constexpr const char* BirthCardHeading = "Label1";
inline constexpr const char* DayHeading = "Label2";
inline constexpr const char* BirthCardBox = "Panel1";
inline constexpr const char* DayCardBox = "Panel2";
inline constexpr const char* BirthCard = "Image2";
inline constexpr const char* LongRangeCard = "Image6";
inline constexpr const char* PeriodCard = "Image4";
inline constexpr const char* DayCard = "Image3";
inline constexpr const char* SpecialInformation = "Image1";
// The description window, the cusp question and the screenshot viewer.
inline constexpr const char* DescriptionTitle = "Label1";
inline constexpr const char* DescriptionText = "Memo1";
inline constexpr const char* DescriptionClose = "BitBtn1";
inline constexpr const char* CuspDone = "BitBtn1";
inline constexpr const char* Screenshot = "Image1";
} // namespace control

// Fixes "now" at noon of the given day, month and year.
void setToday(int month, int day, int year);
platform::LocalTime noon(int month, int day, int year);

// The WCAG contrast ratio of two colours, worked out here rather than taken from the windows
// so that a fault in theirs shows.
inline double contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double l1 = luminance(a), l2 = luminance(b);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

// The windows as their tests meet them: "now" at noon of 6/1/2000, a numbered content folder
// as the current directory, every modal window closed as it opens, and the main window a test
// made closed before "now" runs free again. Public, so that the rows of a table can act on it.
class Windows : public testing::Test {
public:
    void SetUp() override { setToday(6, 1, 2000); }
    void TearDown() override
    {
        form.reset();
        platform::SetNowSource({});
    }

    QWidget* widget(const char* name) const { return form->findChild<QWidget*>(name); }
    int card(const char* image) const { return support::ContentFolder::cardShown(widget(image)); }
    platform::SpinEdit* spin(const char* name) const
    {
        return form->findChild<platform::SpinEdit*>(name);
    }
    // The birth date boxes as month/day/year.
    QString boxes() const
    {
        return spin(control::BirthMonth)->text() + "/" + spin(control::BirthDay)->text() + "/" +
               spin(control::BirthYear)->text();
    }

    support::ContentFolder content{support::ContentFolder::Numbered};
    support::ModalCloser closer;
    std::unique_ptr<TForm1> form;
};

} // namespace fixture
