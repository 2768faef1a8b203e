// SPDX-License-Identifier: MIT
// own
#include "GetRPDlg.h"

// Qt
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

TGetRuler::TGetRuler(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel(
          QStringLiteral("The sign you choose decides your ruling planet and your ruling card."),
          this)),
      RadioGroup1(new QGroupBox(QStringLiteral("Select a Sun Sign"), this)),
      m_items(new QButtonGroup(this)), BitBtn1(new QPushButton(QStringLiteral("&Done"), this))
{
    setObjectName(QStringLiteral("GetRuler"));
    setWindowTitle(QStringLiteral("Cusp Date"));
    setModal(true);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    QFont plain = font;
    plain.setBold(false);
    Label1->setFont(plain);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    for (int i = 0; i < 2; ++i) {
        m_item[i] = new QRadioButton(RadioGroup1);
        m_item[i]->setGeometry(8, 17 + 21 * i, 132, 20);
        m_items->addButton(m_item[i], i);
        m_item[i]->setAccessibleDescription(QStringLiteral("A sun sign to answer with"));
    }
    setSigns(QStringLiteral("Capricorn"), QStringLiteral("Aquarius"));

    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    placeControls();
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    BitBtn1->setDefault(true);
    RadioGroup1->setAccessibleDescription(
        QStringLiteral("The birthday lies on the cusp of these two signs; the arrow keys choose"));
    BitBtn1->setAccessibleDescription(QStringLiteral("Answers with the sign chosen"));
    connect(BitBtn1, &QPushButton::clicked, this, &TGetRuler::BitBtn1Click);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The group and Done keep their sizes; the line above them takes the height its words need.
void TGetRuler::placeControls()
{
    constexpr int Width = 154;
    const int line = Label1->heightForWidth(Width - 10);
    Label1->setGeometry(5, 4, Width - 10, line);
    const int top = 4 + line + 2;
    RadioGroup1->setGeometry(4, top, 146, 61);
    BitBtn1->setGeometry(3, top + 64, 148, 27);
    setFixedSize(Width, top + 93);
}

void TGetRuler::setSigns(const QString& sign1, const QString& sign2)
{
    m_item[0]->setText(sign1);
    m_item[1]->setText(sign2);
    m_item[0]->setChecked(true);
}

int TGetRuler::itemIndex() const
{
    return m_items->checkedId() == 1 ? 1 : 0;
}

void TGetRuler::BitBtn1Click()
{
    accept();
}

int TGetRuler::ask(const std::string& sign1, const std::string& sign2)
{
    // Owned by the application rather than a window, and gone once answered.
    TGetRuler dialog;
    dialog.setSigns(QString::fromStdString(sign1), QString::fromStdString(sign2));
    dialog.exec();
    return dialog.itemIndex();
}
