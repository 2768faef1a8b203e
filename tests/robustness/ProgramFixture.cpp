// SPDX-License-Identifier: MIT
// own
#include "ProgramFixture.h"
#include "DateText.h"
#include "ImageBox.h"

// Qt
#include <QApplication>
#include <QPushButton>

// Std
#include <chrono>

namespace robustness {

// Replaces the clock behind the platform code with a fixed noon, local time. Program declares this
// first, so the day is set before its windows are made and outlasts them, as members are destroyed
// in reverse order.
FixedDay::FixedDay()
{
    using namespace std::chrono;
    const platform::LocalTime noon(local_days(2000y / February / 21).time_since_epoch() +
                                   hours(12));
    platform::SetNowSource([noon] { return noon; });
}

FixedDay::~FixedDay()
{
    platform::SetNowSource({});
}

Program::Program()
{
    form1.setInterpretationWindow(&form2);
    form3.setViewer(&form4);
    form1.setInformationDialogs([this] { form3.showCatalogue(); },
                                [this] { form3.showSpecialInformation(); });
}

void Program::start()
{
    form1.show();
    // Showing a window leaves events queued; running them here lets the caller check a settled
    // window.
    QApplication::processEvents();
}

void Program::close()
{
    form1.close();
    QApplication::processEvents();
}

bool Program::shows(const char* imageName) const
{
    // A missing box and an empty one both give false.
    const auto* image = child<platform::ImageBox>(imageName);
    return image && !image->picture().isNull();
}

void Program::pressGo() const
{
    child<QPushButton>("Button1")->click();
}

} // namespace robustness
