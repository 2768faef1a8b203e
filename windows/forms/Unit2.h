// SPDX-License-Identifier: MIT
#pragma once

// own
#include "ContentFiles.h"
#include "Magi.h"

// Qt
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The interpretation window: a card's title and its description, shown modally over the window
// that opens it and reused for every card.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // Shows a card's description under a title, modal over `owner`, which holds it while it is
    // open, so that the focus goes back there when it closes. Throws EFOpenError when the file
    // cannot be opened, and then shows nothing.
    void describe(QWidget* owner, const QString& title, int card, DescriptionBy by);
    // The same with the card's words for the place it was opened from (wordsInPlace); when the
    // reading's texts cannot be read, the card's description file as above.
    void describeInPlace(QWidget* owner, const QString& title, int card, const QStringList& places,
                         TSpreadType spread, DescriptionBy by);

    void setTitle(const QString& title);
    // Replaces the description with the whole text file; throws EFOpenError when it
    // cannot be opened, leaving the old text.
    void loadDescription(const QString& fullName);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeControls();
    void showOver(QWidget* owner);

    QLabel* Label1;        // the title: which card is described
    QPlainTextEdit* Memo1; // the description; edits are never saved
    QPushButton* BitBtn1;  // "&Close"
};
