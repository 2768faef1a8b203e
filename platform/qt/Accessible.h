// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QAccessibleWidget>
#include <QLabel>

// Std
#include <functional>

class QComboBox;

namespace platform {

// A widget that opens something when clicked, as a screen reader sees it: a button with the
// widget's own name and description, whose press action does what a click does.
class PressableInterface : public QAccessibleWidget {
public:
    PressableInterface(QWidget* widget, std::function<void()> press);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    std::function<void()> m_press;
};

// Keeps a drop-down's current item selected in its list, where a screen reader reads the value
// of a closed drop-down. installAccessibleInterfaces() does this for every drop-down.
void tellChoices(QComboBox* box);

// Lets screen readers see the platform's picture boxes as buttons, plain frames as panels, and
// every drop-down's value. Safe to call more than once; needs the application object.
void installAccessibleInterfaces();

// A label whose changes a screen reader should read out wherever the focus is. The label's
// name is its text; each change is told as a name change and as an alert, the nearest the
// accessibility events come to a live region.
class LiveRegion : public QObject {
    Q_OBJECT

public:
    explicit LiveRegion(QLabel* label);

    // Shows the text; a text that differs from the one shown is announced.
    void setText(const QString& text);

signals:
    void announced(const QString& text);

private:
    QLabel* m_label;
};

// Lets a screen reader meet a panel of sentences as one text in reading order, its name: one
// Tab stop that speaks them all, and that a review of the window reads whole, not mixed line by
// line with its neighbours. The owner keeps the panel's accessible name up to date.
void readAsOneText(QWidget* panel);

// Tells a screen reader something that changed away from the focus, such as a new reading: the
// focused control describes itself with the text until the focus leaves it, when its own
// description comes back. Screen readers speak a change of the focused control's description;
// Qt has no announcement of its own to send. Nothing happens while no control has the focus.
void announce(const QString& text);

// Announces as announce() does, once a control has the focus: at once when one has it, else as
// the focus next arrives within a few seconds, as it does when a dialog has just closed. For a
// change the person made that shows nowhere on screen, such as a file written.
void announceOnFocus(const QString& text);

// A label for what a command has just done ("Saved Ansel Dorrow, born 5/26/1990"), which a
// screen reader speaks as the text appears, wherever the focus is: it is told as a
// notification that shows. Qt 6.4 tells a changed name or description without the new text,
// which Orca cannot speak; a notification shown it reads by its name.
class Notice : public QLabel {
    Q_OBJECT

public:
    explicit Notice(QWidget* parent = nullptr);

    // Shows the text and has it spoken; an empty text clears the label and says nothing. With
    // a fixed width the label shows the text cut short to fit, and says it whole.
    void tell(const QString& text);

signals:
    void told(const QString& text);
};

} // namespace platform
