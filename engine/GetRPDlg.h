// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QDialog>

// Std
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The cusp question: which of two sun signs applies to a birthday on their cusp.
// It cannot be cancelled; closing it in any way answers with the selected sign.
class TGetRuler : public QDialog {
    Q_OBJECT

public:
    explicit TGetRuler(QWidget* parent = nullptr);

    // Replaces the two signs offered and selects the first.
    void setSigns(const QString& sign1, const QString& sign2);
    // 0 for the first sign, 1 for the second.
    int itemIndex() const;

    // The engine's cusp question: shows a new dialog modally and returns the answer.
    static int ask(const std::string& sign1, const std::string& sign2);

    void BitBtn1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();

    QLabel* Label1;          // what the answer decides
    QGroupBox* RadioGroup1;  // "Select a Sun Sign", the two signs
    QRadioButton* m_item[2]; // the radio group's items
    QButtonGroup* m_items;
    QPushButton* BitBtn1; // "&Done"
};
