#include "deploy/patchkit/ui/UpdateForm.h"

#include "deploy/patchkit/ui/ImportDataForm.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace patchkit {

TUpdateForm::TUpdateForm(const TDatabaseLogin& settings, const QString& baseFolder, QWidget* owner)
    : QDialog(owner), folder_(std::make_unique<TUpdateFolder>(settings, QStringLiteral("updates"), baseFolder))
{
    setObjectName(QStringLiteral("UpdateForm"));
    setWindowTitle(QStringLiteral("Обновления"));
    setFixedSize(263, 163);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Найдены обновления"), this));
    UpdateList = new QListWidget(this);
    UpdateList->setObjectName(QStringLiteral("UpdateList"));
    UpdateList->addItems(folder_->PendingNames());
    layout->addWidget(UpdateList);
    auto* buttons = new QHBoxLayout;
    ApplyAct = new QAction(QStringLiteral("Принять"), this);
    ApplyAct->setObjectName(QStringLiteral("ApplyAct"));
    ApplyAct->setEnabled(UpdateList->count() > 0);
    ApplyButton = new QPushButton(ApplyAct->text(), this);
    ApplyButton->setObjectName(QStringLiteral("ApplyButton"));
    ApplyButton->setEnabled(ApplyAct->isEnabled());
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch();
    buttons->addWidget(ApplyButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(ApplyButton, &QPushButton::clicked, ApplyAct, &QAction::trigger);
    connect(ApplyAct, &QAction::triggered, this, ShowingErrors(this, [this] { apply(); }));
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TUpdateForm::apply()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ApplyButton->setEnabled(false);
    CancelButton->setEnabled(false);
    const auto restore = qScopeGuard([this] {
        ApplyButton->setEnabled(true);
        CancelButton->setEnabled(true);
        QApplication::restoreOverrideCursor();
    });
    TImportDataForm importWindow(this);
    const bool done = folder_->RunUpdates(QString(), true, importWindow.Prompts());
    importWindow.hide();
    if (done) {
        QMessageBox::information(this, QStringLiteral("Обновления"),
                                 QStringLiteral("Обновления успешно завершены. Перезапустите программу."));
        accept();
    }
}

}
