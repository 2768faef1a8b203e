// SPDX-License-Identifier: MIT
#pragma once

// own
#include "ContentFolder.h"
#include "DateText.h"
#include "Javatest.h"
#include "ModalCloser.h"

// Std
#include <gtest/gtest.h>
#include <memory>

namespace fixture {

// Fixes "now" at noon of the given day, month and year.
void setToday(int month, int day, int year);
platform::LocalTime noon(int month, int day, int year);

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

    support::ContentFolder content{support::ContentFolder::Numbered};
    support::ModalCloser closer;
    std::unique_ptr<TForm1> form;
};

} // namespace fixture
