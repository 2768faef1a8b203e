// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

// Std
#include <functional>
#include <map>
#include <vector>

class QDialog;

namespace support {

// What one modal window showed before it was closed.
struct Shown {
    QString window;  // "message" for a message box, else the window's object name
    QString caption; // the window title
    // The message; else the window's description or page, the size of its picture, or its
    // choices joined by ",".
    QString text;
    QString heading; // the window's Label1, where it has one
};

// Closes every modal window as soon as it is open and keeps what it showed. A dialog with
// an action runs it first, from its own event loop, so that what the action opens is closed
// too; the dialog is closed after it unless the action closed it.
class ModalCloser : public QObject {
public:
    using Action = std::function<void(QDialog&)>;

    ModalCloser();

    // Runs action the next time the dialog, or the message box, of this object name opens.
    void inside(const QString& dialogName, Action action);
    // Whether that action still waits for its dialog.
    bool waiting(const QString& dialogName) const { return m_actions.count(dialogName) != 0; }

    const std::vector<Shown>& shown() const { return m_shown; }
    // Every window's text, in the order they opened.
    QStringList texts() const;
    QStringList texts(const QString& window) const;
    QStringList messages() const { return texts(QStringLiteral("message")); }
    void clear() { m_shown.clear(); }

private:
    void look();

    QTimer m_timer;
    std::vector<Shown> m_shown;
    std::map<QString, Action> m_actions;
    QSet<QDialog*> m_busy;
};

} // namespace support
