// SPDX-License-Identifier: MIT
// own
#include "ModalCloser.h"
#include "ImageBox.h"

// Qt
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace support {

namespace {

// Polls for the open modal window from a 5 ms timer, records what it shows and closes it. textOf
// turns a dialog into one string by the first part it finds: plain text, then rich text, then
// picture size, then choices. look records at once but leaves the action and the closing to a
// zero-delay shot, and m_busy marks the dialog in between so that later ticks pass it by.
QString textOf(const QDialog& dialog)
{
    if (auto* memo = dialog.findChild<QPlainTextEdit*>())
        return memo->toPlainText();
    if (auto* page = dialog.findChild<QTextEdit*>())
        return page->toPlainText();
    if (auto* image = dialog.findChild<platform::ImageBox*>())
        return QStringLiteral("%1x%2").arg(image->picture().width()).arg(image->picture().height());
    // With no radio buttons either, the result is an empty string.
    QStringList choices;
    for (const QRadioButton* choice : dialog.findChildren<QRadioButton*>())
        choices << choice->text();
    return choices.join(u',');
}

} // namespace

ModalCloser::ModalCloser()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalCloser::look);
    // The ticks need a running event loop, which a modal dialog's own loop supplies while the test
    // waits in it.
    m_timer.start(5);
}

void ModalCloser::inside(const QString& dialogName, Action action)
{
    // A second action for the same name replaces one still waiting.
    m_actions[dialogName] = std::move(action);
}

QStringList ModalCloser::texts() const
{
    QStringList texts;
    for (const Shown& s : m_shown)
        texts << s.text;
    return texts;
}

QStringList ModalCloser::texts(const QString& window) const
{
    QStringList texts;
    for (const Shown& s : m_shown)
        if (s.window == window)
            texts << s.text;
    return texts;
}

void ModalCloser::look()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    // A message box is answered with OK unless an action waits for it.
    if (box && !m_actions.count(box->objectName())) {
        m_shown.push_back({QStringLiteral("message"), box->windowTitle(), box->text(), {}});
        box->done(QMessageBox::Ok);
        return;
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (!dialog) {
        modal->close();
        return;
    }
    // Later ticks can find the same dialog before its action has run or while that runs a loop,
    // and would record it twice.
    if (m_busy.contains(dialog))
        return;
    const auto* heading = dialog->findChild<QLabel*>(QStringLiteral("Label1"));
    if (box)
        m_shown.push_back({QStringLiteral("message"), box->windowTitle(), box->text(), {}});
    else
        m_shown.push_back({dialog->objectName(), dialog->windowTitle(), textOf(*dialog),
                           heading ? heading->text() : QString()});

    m_busy.insert(dialog);
    Action run;
    if (auto action = m_actions.find(dialog->objectName()); action != m_actions.end()) {
        // Taken out of the map before it runs, so it serves one opening and may itself register
        // another under the same name.
        run = std::move(action->second);
        m_actions.erase(action);
    }
    // A timer does not fire again while its own slot runs, so whatever the action opens is
    // left to this timer by running the action from a single shot of its own.
    QTimer::singleShot(0, dialog, [this, dialog, run] {
        if (run)
            run(*dialog);
        m_busy.remove(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace support
