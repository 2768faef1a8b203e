// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Javatest.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

// Qt
#include <QString>

namespace robustness {

// Today is 21 February 2000 while it lives.
struct FixedDay {
    FixedDay();
    ~FixedDay();
};

// The program's windows as its entry makes them, on a fixed day.
class Program {
public:
    Program();

    // Shows the main window, which reads the settings and draws the reading.
    void start();
    // Closes the main window, which writes the settings.
    void close();

    template <typename T>
    T* child(const char* name) const
    {
        return form1.findChild<T*>(QString::fromLatin1(name));
    }
    // Whether the main window's card box shows a picture.
    bool shows(const char* imageName) const;
    void pressGo() const;

    FixedDay day; // first: the main window reads today while it is made
    TForm1 form1;
    TForm2 form2{&form1};
    TForm3 form3{&form1};
    TForm4 form4{&form3};
};

} // namespace robustness
