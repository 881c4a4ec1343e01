#include "deploy/upgrader/ui/MainUpdateForm.h"

#include "platform/files/FileNames.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace upgrader {

TMainUpdateForm::TMainUpdateForm(TInstallSettings settings, QString installerFile, QWidget* owner)
    : QDialog(owner), settings_(std::move(settings)), installerFile_(std::move(installerFile))
{
    setObjectName(QStringLiteral("MainUpdateForm"));
    setWindowTitle(QStringLiteral("Обновление ") + settings_.ProductName);
    auto* layout = new QVBoxLayout(this);
    const auto label = [this, layout](const char* name, const QString& text) {
        auto* result = new QLabel(text, this);
        result->setObjectName(QLatin1String(name));
        layout->addWidget(result);
        return result;
    };
    HeadLabel = label("HeadLabel", QStringLiteral("Обновление ") + settings_.ProductName);
    QFont bold = HeadLabel->font();
    bold.setBold(true);
    HeadLabel->setFont(bold);
    WarningLabel = label("WarningLabel", QStringLiteral("Сделайте архивную копию программы перед обновлением"));
    label("PathLabel", QStringLiteral("Путь к установленной программе"));
    auto* path = new QHBoxLayout;
    PathEdit = new QLineEdit(settings_.ProgramFolder, this);
    PathEdit->setObjectName(QStringLiteral("PathEdit"));
    PathEdit->setToolTip(QStringLiteral("Укажите каталог в который установлена программа"));
    PathButton = new QToolButton(this);
    PathButton->setObjectName(QStringLiteral("PathButton"));
    PathButton->setText(QStringLiteral("..."));
    PathButton->setAutoRaise(true);
    path->addWidget(PathEdit);
    path->addWidget(PathButton);
    layout->addLayout(path);
    FirebirdBox = new QCheckBox(QStringLiteral("Проверить установку FireBird 3"), this);
    FirebirdBox->setObjectName(QStringLiteral("FirebirdBox"));
    FirebirdBox->setChecked(settings_.OfferServer && TUpdateRun::FindServerEngine().isEmpty());
    FirebirdBox->setVisible(settings_.OfferServer);
    DBBox = new QCheckBox(QStringLiteral("Обновление структуры базы данных"), this);
    DBBox->setObjectName(QStringLiteral("DBBox"));
    DBBox->setChecked(true);
    layout->addWidget(FirebirdBox);
    layout->addWidget(DBBox);
    StatusLabel = label("StatusLabel", QString());
    QFont large = StatusLabel->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    StatusLabel->setFont(large);
    FileLabel = label("FileLabel", QString());
    PercentLabel = label("PercentLabel", QString());
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    layout->addWidget(ProgressBar);
    UpdateInfoLabel = label("UpdateInfoLabel", QString());
    auto* buttons = new QHBoxLayout;
    UpdateButton = new QPushButton(QStringLiteral("Обновить"), this);
    UpdateButton->setObjectName(QStringLiteral("UpdateButton"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch();
    buttons->addWidget(UpdateButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    connect(PathEdit, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(PathEdit, &QLineEdit::editingFinished, this, [this] {
        if (edited_)
            CheckVersions();
    });
    connect(PathButton, &QToolButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QString(), PathEdit->text());
        if (!folder.isEmpty()) {
            PathEdit->setText(folder);
            CheckVersions();
        }
    });
    connect(UpdateButton, &QPushButton::clicked, this, [this] { Update(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    CheckVersions();
}

void TMainUpdateForm::CheckVersions()
{
    edited_ = false;
    settings_.ProgramFolder = IncludeTrailingPathDelimiter(PathEdit->text().trimmed());
    check_ = TUpdateRun(settings_, {}).CheckVersions(installerFile_);
    if (check_.Found || !check_.Info.isEmpty())
        UpdateInfoLabel->setText(check_.Info);
    UpdateButton->setEnabled(check_.Found && !check_.Refused);
}

TUpdatePrompts TMainUpdateForm::prompts()
{
    TUpdatePrompts prompts;
    prompts.Status = [this](const QString& status) {
        StatusLabel->setText(status);
        QApplication::processEvents();
    };
    prompts.Ask = [this](const QString& question) {
        return QMessageBox::question(this, QStringLiteral("Установка"), question) == QMessageBox::Yes;
    };
    prompts.ShowError = [this](const QString& caption, const QString& message) { QMessageBox::critical(this, caption, message); };
    prompts.OnProgress = [this](const QString& file, int percent) {
        FileLabel->setText(file);
        ProgressBar->setValue(percent);
        PercentLabel->setText(QString::number(percent) + QLatin1Char('%'));
        QApplication::processEvents();
    };
    return prompts;
}

void TMainUpdateForm::Update()
{
    if (edited_)
        CheckVersions();
    if (!check_.Found || check_.Refused)
        return;
    for (QWidget* widget : std::initializer_list<QWidget*>{UpdateButton, CancelButton, PathEdit, PathButton})
        widget->setEnabled(false);
    WarningLabel->hide();
    TUpdateRun run(settings_, prompts());
    run.ServerBox = FirebirdBox->isChecked();
    run.StructureBox = DBBox->isChecked();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool done = run.Perform(check_);
    QApplication::restoreOverrideCursor();
    CancelButton->setEnabled(true);
    CancelButton->setText(QStringLiteral("Готово"));
    UpdateButton->hide();
    if (done) {
        QMessageBox::information(this, QString(), QStringLiteral("Обновление успешно завершено"));
        accept();
    }
}

}
