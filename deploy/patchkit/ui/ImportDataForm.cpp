#include "deploy/patchkit/ui/ImportDataForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace patchkit {

TImportDataForm::TImportDataForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ImportDataForm"));
    setWindowTitle(QStringLiteral("Загрузка данных"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(334, 78);
    setCursor(Qt::WaitCursor);
    auto* layout = new QVBoxLayout(this);
    NameLabel = new QLabel(this);
    NameLabel->setObjectName(QStringLiteral("NameLabel"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    layout->addWidget(NameLabel);
    layout->addWidget(ProgressBar1);
}

TImportPrompts TImportDataForm::Prompts()
{
    TImportPrompts prompts;
    prompts.OnCaption = [this](const QString& caption) {
        setWindowTitle(caption);
        show();
        raise();
        QApplication::processEvents();
    };
    prompts.OnTable = [this](const QString& table) {
        NameLabel->setText(table);
        QApplication::processEvents();
    };
    prompts.OnProgress = [this](int done, int count) {
        ProgressBar1->setMaximum(count);
        ProgressBar1->setValue(done);
    };
    prompts.AskContinue = [this](const QString& message) { return AskContinue(message, this); };
    prompts.ShowError = [this](const QString& caption, const QString& message) {
        QMessageBox::critical(this, caption, message);
    };
    return prompts;
}

void TImportDataForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

TMergeAnswer AskContinue(const QString& message, QWidget* owner)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Сообщение"),
                    QStringLiteral("Сообщение :\r\n") + message + QStringLiteral("\r\nПродолжить загрузку остальных данных?"),
                    QMessageBox::NoButton, owner);
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* all = box.addButton(QStringLiteral("Да для всех"), QMessageBox::AcceptRole);
    all->setObjectName(QStringLiteral("YesToAll"));
    all->setMinimumWidth(all->sizeHint().width() + 20);
    box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.exec();
    if (box.clickedButton() == yes)
        return TMergeAnswer::Skip;
    return box.clickedButton() == all ? TMergeAnswer::SkipAll : TMergeAnswer::Abort;
}

}
