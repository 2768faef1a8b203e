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
        return spin("SpinEdit1")->text() + "/" + spin("SpinEdit2")->text() + "/" +
               spin("SpinEdit3")->text();
    }

    support::ContentFolder content{support::ContentFolder::Numbered};
    support::ModalCloser closer;
    std::unique_ptr<TForm1> form;
};

} // namespace fixture
