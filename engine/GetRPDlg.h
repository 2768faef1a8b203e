// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The cusp question: which of two sun signs applies to a birthday on their cusp.
// Closing it in any way answers with the selected sign; only Done (or Enter) is the person's
// own answer, to be remembered. Asked again on request, it can also be cancelled.
class TGetRuler : public QDialog {
    Q_OBJECT

public:
    // What the question offers, for whom, and the sign selected as it opens.
    struct Question {
        QString birthday; // as the person wrote it, "3/20/1980"
        QString name;     // may be empty
        QString sign1, sign2;
        int selected = 0;
        bool cancellable = false;
    };
    // The sign the dialog closed with, and whether the person gave it with Done or Enter rather
    // than closing the question. A cancelled question gives no sign.
    struct Answer {
        int sign = 0;
        bool given = false;
        bool cancelled = false;
    };

    explicit TGetRuler(QWidget* parent = nullptr);

    // Replaces the two signs offered and selects the first.
    void setSigns(const QString& sign1, const QString& sign2);
    // The signs, whose birth date it is and the sign selected; with a Cancel button if asked.
    void setQuestion(const Question& question);
    // 0 for the first sign, 1 for the second.
    int itemIndex() const;

    // Shows a new dialog modally and returns the answer.
    static Answer ask(const Question& question);

    void BitBtn1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();
    void centre();

    QLabel* m_who;           // whose birth date, and the two signs
    QLabel* Label1;          // what the answer decides
    QGroupBox* RadioGroup1;  // "Select a Sun Sign", the two signs
    QRadioButton* m_item[2]; // the radio group's items
    QButtonGroup* m_items;
    QPushButton* BitBtn1;  // "&Done"
    QPushButton* m_cancel; // shown only when the question may be cancelled
};
