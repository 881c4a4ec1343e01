#include "deploy/remover/ui/UnInstallForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace remover {

TUnInstallForm::TUnInstallForm(const QString& programFolder, TShortcutFolders shortcuts, QWidget* owner)
    : QDialog(owner), uninstall_(programFolder), shortcuts_(std::move(shortcuts))
{
    setObjectName(QStringLiteral("UnInstallForm"));
    setWindowTitle(QStringLiteral("Удаление") + QLatin1Char(' ') + uninstall_.ProductName());
    auto* layout = new QVBoxLayout(this);
    DelDbBox = new QCheckBox(QStringLiteral("Удалять базы данных"), this);
    DelDbBox->setObjectName(QStringLiteral("DelDbBox"));
    DelDbBox->setChecked(true);
    FileLabel = new QLabel(this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    PercentLabel = new QLabel(this);
    PercentLabel->setObjectName(QStringLiteral("PercentLabel"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    DeleteButton = new QPushButton(QStringLiteral("Удалить"), this);
    DeleteButton->setObjectName(QStringLiteral("DeleteButton"));
    for (QWidget* widget : std::initializer_list<QWidget*>{DelDbBox, FileLabel, PercentLabel, ProgressBar, DeleteButton})
        layout->addWidget(widget);
    connect(DeleteButton, &QPushButton::clicked, this, [this] { remove(); });
    uninstall_.OnProgress = [this](const QString& file, int percent) {
        FileLabel->setText(file);
        ProgressBar->setValue(percent);
        PercentLabel->setText(QString::number(percent) + QLatin1Char('%'));
        QApplication::processEvents();
    };
}

void TUnInstallForm::remove()
{
    if (QMessageBox::question(this, QString(), QStringLiteral("Удалить ") + uninstall_.ProductName() + QLatin1Char('?'))
        != QMessageBox::Yes)
        return;
    uninstall_.DeleteDatabases = DelDbBox->isChecked();
    DeleteButton->setEnabled(false);
    FileLabel->setText(QStringLiteral("Подготовка к удалению..."));
    ProgressBar->setValue(0);
    if (!uninstall_.Run(shortcuts_)) {
        QMessageBox::warning(this, QStringLiteral("Ошибка удаления"), QStringLiteral("Не найден файл с установочной информацией"));
        reject();
        return;
    }
    FileLabel->clear();
    PercentLabel->clear();
    ProgressBar->setValue(0);
    Removed = true;
    QMessageBox::information(this, QString(), QStringLiteral("Удаление завершено"));
    accept();
}

}
