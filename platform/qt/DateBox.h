// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QDate>
#include <QDateEdit>

namespace platform {

// A month/day/year date box that takes a date typed key by key in the order it shows: the
// digits fill the section they are typed in and a full section moves on to the next, so
// "6/15/1999" and "06151999" both give June 15, 1999; a "/" ends a section early and is passed
// over after a section that ended by itself. The date typed is taken when the year is full, on
// Enter or when the focus leaves, as a whole: one outside the box's range is refused (the box
// shows its date again and beeps), never cut to another day. Only then does dateChanged come,
// once for each new date and never for the same date again.
// Tab leaves the box as one stop; Left and Right move between its sections.
class DateBox : public QDateEdit {
    Q_OBJECT

public:
    explicit DateBox(QWidget* parent = nullptr);

    // Whether digits typed are waiting to be taken.
    bool isTyping() const { return m_typing; }

    // Wide enough for the widest date the box can show, at any font and scale.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    enum Part { MonthPart, DayPart, YearPart };

    int fittingWidth() const;
    void pressEnter(QKeyEvent* event);
    void typeDigit(int digit);
    void endSection();
    void showTyped();
    void takeTyped();
    void stopTyping();

    bool m_typing = false;       // digits typed since the date was last taken
    bool m_sectionEnded = false; // the last digit filled its section, so a "/" has nothing to end
    int m_part = MonthPart;
    QString m_digits;    // typed into the current section
    int m_parts[3] = {}; // month, day and year as typed so far
};

} // namespace platform
