// SPDX-License-Identifier: MIT
// own
#include "GetRPDlg.h"

// Qt
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

// Asks which of two sun signs applies, in a small modal dialog of fixed size. ask builds a dialog,
// passes it the question, runs it and turns the way it closed and the checked button into an
// Answer. setQuestion fills in the texts, then has the controls placed and the dialog centred
// again, since its height depends on the wrapped lines. The button ids 0 and 1 are the sign
// numbers used throughout.
TGetRuler::TGetRuler(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_who(new QLabel(this)),
      Label1(new QLabel(
          QStringLiteral("The sign you choose decides your ruling planet and your ruling card."),
          this)),
      RadioGroup1(new QGroupBox(QStringLiteral("Select a Sun Sign"), this)),
      m_items(new QButtonGroup(this)), BitBtn1(new QPushButton(QStringLiteral("&Done"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("GetRuler"));
    setWindowTitle(QStringLiteral("Cusp Date"));
    setModal(true);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

    m_who->setObjectName(QStringLiteral("Who"));
    m_who->setWordWrap(true);
    m_who->hide();
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    QFont plain = font;
    plain.setBold(false);
    Label1->setFont(plain);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    for (int i = 0; i < 2; ++i) {
        m_item[i] = new QRadioButton(RadioGroup1);
        m_item[i]->setGeometry(8, 17 + 21 * i, 190, 20);
        m_items->addButton(m_item[i], i);
        // The filter sees arrow keys before the radio button handles them itself.
        m_item[i]->installEventFilter(this);
        m_item[i]->setAccessibleDescription(QStringLiteral("A sun sign to answer with"));
    }
    // These signs stand until setQuestion replaces them; the call also checks the first button, so
    // a choice exists from the start.
    setSigns(QStringLiteral("Capricorn"), QStringLiteral("Aquarius"));

    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    m_cancel->setObjectName(QStringLiteral("Cancel"));
    m_cancel->setAccessibleDescription(QStringLiteral("Keeps the sign as it was"));
    m_cancel->hide();
    // Placing reads which controls are hidden, so both hide calls come first.
    placeControls();
    BitBtn1->setDefault(true);
    RadioGroup1->setAccessibleDescription(
        QStringLiteral("The birthday lies on the cusp of these two signs; the arrow keys choose"));
    BitBtn1->setAccessibleDescription(QStringLiteral("Answers with the sign chosen"));
    connect(BitBtn1, &QPushButton::clicked, this, &TGetRuler::BitBtn1Click);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    centre();
}

void TGetRuler::centre()
{
    // Uses the dialog's present size, so it has to run after placeControls. Without a primary
    // screen the dialog stays where it is.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The group and the buttons keep their sizes; the lines above them take the height their words
// need.
void TGetRuler::placeControls()
{
    // Wide enough for the title bar to show "Cusp Date" whole beside its buttons.
    constexpr int Width = 220;
    int top = 4;
    // isHidden rather than isVisible: before the dialog is shown, isVisible is false for every
    // child, even one meant to appear.
    if (!m_who->isHidden()) {
        const int who = m_who->heightForWidth(Width - 10);
        m_who->setGeometry(5, top, Width - 10, who);
        top += who + 4;
    }
    const int line = Label1->heightForWidth(Width - 10);
    Label1->setGeometry(5, top, Width - 10, line);
    top += line + 2;
    RadioGroup1->setGeometry(4, top, Width - 8, 61);
    if (m_cancel->isHidden()) {
        BitBtn1->setGeometry(3, top + 64, Width - 6, 27);
    } else {
        // Width 220 gives two buttons of 105: Done starts at 3, Cancel at 112, with 4 pixels
        // between them.
        const int half = (Width - 9) / 2;
        BitBtn1->setGeometry(3, top + 64, half, 27);
        m_cancel->setGeometry(Width - 3 - half, top + 64, half, 27);
    }
    // 93 is the 64 down to the buttons, their height of 27 and a margin of 2.
    setFixedSize(Width, top + 93);
}

void TGetRuler::setQuestion(const Question& question)
{
    setSigns(question.sign1, question.sign2);
    // Follows setSigns, which checks the first button. Any value other than 1 selects the first
    // sign.
    m_item[question.selected == 1 ? 1 : 0]->setChecked(true);
    // A name too long for the dialog is cut short; the birth date and the signs never are.
    QString name = question.name.simplified();
    // 40 characters stay whole; a longer name keeps 39 and gets an ellipsis, 40 in all.
    if (name.size() > 40)
        name = name.left(39) + QChar(0x2026);
    const QString who =
        name.isEmpty() ? question.birthday : QStringLiteral("%1, %2").arg(question.birthday, name);
    // One arg call fills all three places in a single pass, so a "%2" within a name is not taken
    // for a placeholder.
    m_who->setText(
        QStringLiteral("%1: on the cusp of %2 and %3").arg(who, question.sign1, question.sign2));
    m_who->setAccessibleName(m_who->text());
    m_who->show();
    setAccessibleDescription(m_who->text());
    // Set before placeControls, which gives Done the full width or half of it accordingly.
    m_cancel->setVisible(question.cancellable);
    placeControls();
    centre();
}

void TGetRuler::setSigns(const QString& sign1, const QString& sign2)
{
    m_item[0]->setText(sign1);
    m_item[1]->setText(sign2);
    m_item[0]->setChecked(true);
}

// The arrow keys choose the sign they move to, as in any desktop's radio group.
bool TGetRuler::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_item[0] || watched == m_item[1])) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int to = -1;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
            to = 0;
        else if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
            to = 1;
        // There is no wrapping: Down on the second sign stays there. An arrow with a modifier goes
        // on to the default handling.
        if (to >= 0 && key->modifiers() == Qt::NoModifier) {
            m_item[to]->setFocus(Qt::TabFocusReason);
            m_item[to]->setChecked(true);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int TGetRuler::itemIndex() const
{
    // With nothing checked the id is -1, which counts as the first sign.
    return m_items->checkedId() == 1 ? 1 : 0;
}

void TGetRuler::BitBtn1Click()
{
    accept();
}

TGetRuler::Answer TGetRuler::ask(const Question& question)
{
    // Owned by the application rather than a window, and gone once answered.
    TGetRuler dialog;
    dialog.setQuestion(question);
    const bool done = dialog.exec() == QDialog::Accepted;
    // A cancelled question hands back the sign it opened with, whatever was checked meanwhile.
    if (question.cancellable && !done)
        return {question.selected, false, true};
    // If it could not be cancelled, closing it still returns the checked sign, with `given` false.
    return {dialog.itemIndex(), done, false};
}
