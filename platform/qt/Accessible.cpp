// SPDX-License-Identifier: MIT
// own
#include "Accessible.h"
#include "ImageBox.h"

// Qt
#include <QLabel>

namespace platform {

PressableInterface::PressableInterface(QWidget* widget, std::function<void()> press)
    : QAccessibleWidget(widget, QAccessible::Button), m_press(std::move(press))
{
}

QStringList PressableInterface::actionNames() const
{
    return {pressAction()};
}

void PressableInterface::doAction(const QString& actionName)
{
    if (actionName == pressAction() && widget()->isEnabled() && m_press)
        m_press();
}

QStringList PressableInterface::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Return"), QStringLiteral("Space")};
    return {};
}

namespace {

QAccessibleInterface* pictureBoxInterface(const QString& key, QObject* object)
{
    if (key != QLatin1String(ImageBox::staticMetaObject.className()))
        return nullptr;
    auto* box = qobject_cast<ImageBox*>(object);
    return box ? new PressableInterface(box, [box] { emit box->clicked(); }) : nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&pictureBoxInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

LiveRegion::LiveRegion(QLabel* label) : QObject(label), m_label(label) {}

void LiveRegion::setText(const QString& text)
{
    if (m_label->text() == text)
        return;
    m_label->setText(text);
    // A label tells the change of its name itself only while it has no name of its own.
    if (!m_label->accessibleName().isEmpty())
        m_label->setAccessibleName(text);
    QAccessibleEvent alert(m_label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    emit announced(text);
}

} // namespace platform
