// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Magi.h"
#include "ReadingPerson.h"

// Qt
#include <QString>

// Std
#include <optional>

class QWidget;
class SavedPeople;
class TForm2;

// What the main window hands its menus: the person in its boxes, its own reading and a way to
// read again. The menus ask through it and never reach into the window's controls or engine.
class MainReading {
public:
    // The window the menus' dialogs and windows belong to.
    virtual QWidget& owner() = 0;
    virtual TForm2& interpretationWindow() = 0;
    virtual SavedPeople& savedPeople() = 0;

    virtual QString nameInBoxes() const = 0;
    virtual QString boxesDateText() const = 0;
    // The birth date the settings would keep: nothing while the boxes hold no date.
    virtual std::optional<QString> birthdayToSave() const = 0;
    // The main window's own reading, as it last read.
    virtual const TMagi& reading() const = 0;
    // Whose reading that is: the name and birth date it was read for.
    virtual ReadingPerson readingPerson() const = 0;

    // Reads the boxes as "GO!" does.
    virtual void readNow() = 0;
    // Puts a person in the boxes and reads as "GO!" does.
    virtual void readPerson(const QString& name, const QString& birthday) = 0;
    // Another name in the name box for the person it holds, told to the windows that read for
    // them; nothing is read again.
    virtual void renameInBoxes(const QString& name) = 0;

protected:
    ~MainReading() = default;
};
