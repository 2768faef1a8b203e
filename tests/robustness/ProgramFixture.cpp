// SPDX-License-Identifier: MIT
// own
#include "ProgramFixture.h"
#include "BadFiles.h"
#include "DateText.h"
#include "ImageBox.h"

// Qt
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

// Std
#include <chrono>
#include <stdexcept>

namespace robustness {

ContentCopy::ContentCopy() : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    const QDir from(contentDir());
    QDirIterator files(contentDir(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = from.relativeFilePath(files.next());
        QDir(m_dir.path()).mkpath(QFileInfo(relative).path());
        QFile::copy(files.filePath(), path(relative));
    }
    QDir::setCurrent(m_dir.path());
}

ContentCopy::~ContentCopy() { QDir::setCurrent(m_previous); }

void ContentCopy::write(const QString& relativeName, const QByteArray& bytes) const
{
    writeFile(path(relativeName), bytes);
}

void ContentCopy::restore(const QString& relativeName) const
{
    write(relativeName, readFile(contentDir() + relativeName));
}

ModalCloser::ModalCloser()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalCloser::look);
    m_timer.start(5);
}

void ModalCloser::inside(const QString& dialogName, std::function<void(QDialog&)> action)
{
    m_actions[dialogName] = std::move(action);
}

QStringList ModalCloser::texts(const QString& window) const
{
    QStringList texts;
    for (const Shown& s : m_shown)
        if (s.window == window)
            texts << s.text;
    return texts;
}

QStringList ModalCloser::messages() const { return texts(QStringLiteral("message")); }

void ModalCloser::look()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        m_shown.push_back({QStringLiteral("message"), box->text()});
        box->done(QMessageBox::Ok);
        return;
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (!dialog || m_busy.contains(dialog))
        return;
    QString text;
    if (auto* memo = dialog->findChild<QPlainTextEdit*>())
        text = memo->toPlainText();
    else if (auto* page = dialog->findChild<QTextEdit*>())
        text = page->toPlainText();
    else if (auto* picture = dialog->findChild<platform::ImageBox*>())
        text = QStringLiteral("%1x%2").arg(picture->picture().width()).arg(picture->picture().height());
    m_shown.push_back({dialog->objectName(), text});

    m_busy.insert(dialog);
    auto action = m_actions.find(dialog->objectName());
    std::function<void(QDialog&)> run = action == m_actions.end() ? nullptr : action->second;
    // A timer does not fire again while its own slot runs, so whatever the action opens is
    // left to this timer by running the action from a single shot of its own.
    QTimer::singleShot(0, dialog, [this, dialog, run] {
        if (run)
            run(*dialog);
        m_busy.remove(dialog);
        dialog->reject();
    });
}

FixedDay::FixedDay()
{
    using namespace std::chrono;
    const platform::LocalTime noon(local_days(2000y / February / 21).time_since_epoch() + hours(12));
    platform::SetNowSource([noon] { return noon; });
}

FixedDay::~FixedDay() { platform::SetNowSource({}); }

Program::Program()
{
    form1.setInterpretationWindow(&form2);
    form3.setViewer(&form4);
    form1.setInformationDialogs([this] { form3.showCatalogue(); }, [this] { form3.showSpecialInformation(); });
}

void Program::start()
{
    form1.show();
    QApplication::processEvents();
}

void Program::close()
{
    form1.close();
    QApplication::processEvents();
}

bool Program::shows(const char* imageName) const
{
    const auto* image = child<platform::ImageBox>(imageName);
    return image && !image->picture().isNull();
}

void Program::pressGo() const { child<QPushButton>("Button1")->click(); }

} // namespace robustness
