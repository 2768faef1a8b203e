// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QString>

// Std
#include <array>
#include <functional>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {
class ImageBox;
class SpeedButton;
class SpinEdit;
} // namespace platform

// The main window without a mouse and to a screen reader: the Tab order, the focus frames, the
// access keys and Enter on the buttons; what a screen reader calls each control; and the day
// card taking the focus when what it shows changes. A control is described by its tooltip.
class MainWindowAccess {
public:
    // A card box with its heading and what it means.
    struct CardBox {
        platform::ImageBox* image;
        QLabel* heading;
        const QString* meaning;        // read each time the box is named
        std::function<void()> explain; // shows the meaning in the text panel, as hovering does
    };

    // The window's controls, by their role.
    struct Controls {
        QWidget* window;
        QLineEdit* name;
        platform::SpinEdit* month;
        platform::SpinEdit* day;
        platform::SpinEdit* year;
        QPushButton* go;
        QWidget* dayPanel;                 // today, the days alive and the period
        std::vector<QLabel*> daySentences; // the panel's texts in reading order
        QLabel* dayText;
        std::array<CardBox, 4> cards; // in the order they are read, the day card last
        platform::ImageBox* information;
        QPushButton* catalogue;
        platform::SpeedButton* dayBack;
        platform::SpeedButton* dayOn;
        QPushButton* close;
        // The card each card box shows, once one is drawn.
        const std::map<const platform::ImageBox*, int>* cardsDrawn;
    };

    explicit MainWindowAccess(Controls controls);

    // A card box reads as its heading and the full name of the card drawn in it, "Birth Card:
    // Six of Diamonds", and describes itself with its meaning.
    void nameCard(const platform::ImageBox* image);
    // After a new reading or a step of the day, while the window is active.
    void focusDayCard();
    // After the day panel's texts changed.
    void nameDayPanel();
    // How long the day card's heading keeps the focus when the card already had it.
    static constexpr int HeadingHold = 200; // ms

private:
    void buildKeyboardAccess();
    void nameControls();

    Controls m_controls;
};
