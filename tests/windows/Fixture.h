// SPDX-License-Identifier: MIT
#pragma once

// own
#include "DateText.h"

// Qt
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

// Std
#include <functional>
#include <vector>

class QWidget;

namespace fixture {

// A content folder made for one test and made the current directory: card
// pictures whose top left pixel's red value is the card number, descriptions
// whose text names their own file, and the vertical data file.
class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();

    QString path() const { return m_dir.path() + u'/'; }
    void write(const QString& relativeName, const QByteArray& bytes) const;
    QByteArray read(const QString& relativeName) const;
    void remove(const QString& relativeName) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Fixes "now" at noon of the given day, month and year.
void setToday(int month, int day, int year);
platform::LocalTime noon(int month, int day, int year);

// The card number a picture drawn from the fixture folder shows, 0 for none.
int cardShown(const QWidget* imageBox);

// One modal window the watcher closed.
struct Modal {
    QString kind;    // "message", "interpretation" or "cusp"
    QString caption; // window title
    QString text;    // message text, description text, or the two signs
    QString title;   // the interpretation window's title
};

// Closes every modal window as soon as it is open and records what it showed.
// The cusp dialog is answered by `cuspAnswer`: -1 closes it untouched.
class ModalWatcher : public QObject {
public:
    ModalWatcher();

    std::vector<Modal> seen;
    int cuspAnswer = -1;

    QStringList texts() const;

private:
    void look();
    QTimer m_timer;
};

} // namespace fixture
