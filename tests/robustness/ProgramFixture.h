// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Javatest.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

// Qt
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

// Std
#include <functional>
#include <map>
#include <vector>

class QDialog;

namespace robustness {

// A copy of the program's content folder, the current directory while it lives.
class ContentCopy {
public:
    ContentCopy();
    ~ContentCopy();

    QString path(const QString& relativeName = {}) const { return m_dir.filePath(relativeName); }
    void write(const QString& relativeName, const QByteArray& bytes) const;
    // Puts the program's own file back.
    void restore(const QString& relativeName) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// What one modal window showed: "message" and the message text, or a dialog's object name
// and its text (a description, a page, or the size of a picture).
struct Shown {
    QString window;
    QString text;
};

// Closes every modal window as soon as it is open and keeps what it showed. A dialog with
// an action runs it first, from its own event loop, so what the action opens is closed too.
class ModalCloser : public QObject {
public:
    ModalCloser();

    void inside(const QString& dialogName, std::function<void(QDialog&)> action);
    QStringList messages() const;
    QStringList texts(const QString& dialogName) const;
    void clear() { m_shown.clear(); }

private:
    void look();

    QTimer m_timer;
    std::vector<Shown> m_shown;
    std::map<QString, std::function<void(QDialog&)>> m_actions;
    QSet<QDialog*> m_busy;
};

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
