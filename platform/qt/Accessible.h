// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QAccessibleWidget>

// Std
#include <functional>

class QLabel;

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

// Lets screen readers see the platform's picture boxes as buttons. Safe to call more than once.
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

} // namespace platform
