#include "modules/air/ui/AkologForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/EcologExchange.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ErrorMessageBox.h"
#include "shared/forms/ShowHelp.h"

#include "platform/text/Exception.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

TAkologForm::TAkologForm(QWidget* owner, bool consolidated) : QDialog(owner), consolidated_(consolidated)
{
    setObjectName(QStringLiteral("AkologForm"));
    setWindowTitle(QStringLiteral("Обработка данных в программе"));
    auto* layout = new QVBoxLayout(this);
    ConsolidatedLabel = new QLabel(QStringLiteral("Сводный расчет по"), this);
    ConsolidatedLabel->setObjectName(QStringLiteral("ConsolidatedLabel"));
    ConsolidatedLabel->setVisible(consolidated);
    layout->addWidget(ConsolidatedLabel);
    auto* versions = new QGroupBox(QStringLiteral("Версия Эколога"), this);
    auto* versionRow = new QHBoxLayout(versions);
    Version255Button = new QRadioButton(QStringLiteral("2.55"), versions);
    Version255Button->setObjectName(QStringLiteral("Version255Button"));
    Version3Button = new QRadioButton(QStringLiteral("3"), versions);
    Version3Button->setObjectName(QStringLiteral("Version3Button"));
    versionRow->addWidget(Version255Button);
    versionRow->addWidget(Version3Button);
    layout->addWidget(versions);
    auto* folderRow = new QHBoxLayout;
    FolderEdit = new QLineEdit(this);
    FolderEdit->setObjectName(QStringLiteral("FolderEdit"));
    FolderButton = new QToolButton(this);
    FolderButton->setObjectName(QStringLiteral("FolderButton"));
    FolderButton->setText(QStringLiteral("..."));
    folderRow->addWidget(FolderEdit, 1);
    folderRow->addWidget(FolderButton);
    layout->addLayout(folderRow);
    auto* buttons = new QHBoxLayout;
    ExportButton = new QPushButton(QStringLiteral("Экспорт данных"), this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    ImportButton = new QPushButton(QStringLiteral("Импорт данных"), this);
    ImportButton->setObjectName(QStringLiteral("ImportButton"));
    HelpButton = new QPushButton(QStringLiteral("Помощь"), this);
    for (QPushButton* button : {ExportButton, ImportButton, HelpButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    ImportButton->setVisible(!ReadOnlyMode && !consolidated);

    const TEcologSettings settings = ReadEcologSettings(GetIniFileName());
    (settings.Version == EcologVersion255 ? Version255Button : Version3Button)->setChecked(true);
    FolderEdit->setText(settings.Path);
    connect(FolderEdit, &QLineEdit::textChanged, this, [this] { CheckFolder(); });
    connect(Version255Button, &QRadioButton::toggled, this, [this] { CheckFolder(); });
    connect(FolderButton, &QToolButton::clicked, this, [this] { browse(); });
    connect(ExportButton, &QPushButton::clicked, this, [this] { ExportExecute(); });
    connect(ImportButton, &QPushButton::clicked, this, [this] { ImportExecute(); });
    const auto help = [] { ShowHelp(QStringLiteral("air\\expecolog"), QString()); };
    connect(HelpButton, &QPushButton::clicked, this, help);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, help);
    CheckFolder();
    resize(420, 180);
}

int TAkologForm::Version() const
{
    return Version255Button->isChecked() ? EcologVersion255 : EcologVersion3;
}

void TAkologForm::CheckFolder()
{
    const bool present = EcologFolderHasData(FolderEdit->text(), Version());
    ExportButton->setEnabled(present);
    ImportButton->setEnabled(present && !CurKODP.isEmpty() && !ReadOnlyMode);
}

void TAkologForm::browse()
{
    const bool three = Version() == EcologVersion3;
    const QString start = QDir(FolderEdit->text().trimmed()).filePath(three ? QStringLiteral("IST.ADT") : QStringLiteral("IST.DBF"));
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Каталог для экспорта (импорта)"), start,
                                                      three ? QStringLiteral("Эколог (IST.ADT)") : QStringLiteral("Эколог (IST.DBF)"));
    if (!file.isEmpty())
        FolderEdit->setText(QDir::toNativeSeparators(QFileInfo(file).absolutePath()) + QDir::separator());
}

void TAkologForm::saveSettings()
{
    WriteEcologSettings(GetIniFileName(), TEcologSettings{Version(), FolderEdit->text()});
}

void TAkologForm::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    for (QWidget* control : {static_cast<QWidget*>(ExportButton), static_cast<QWidget*>(FolderEdit),
                             static_cast<QWidget*>(FolderButton)})
        control->setEnabled(!busy);
    if (!busy)
        CheckFolder();
}

void TAkologForm::ExportExecute()
{
    setBusy(true);
    try {
        int site = 0;
        if (!consolidated_) {
            TSelExpEcolForm choice(this);
            if (choice.exec() != QDialog::Accepted)
                throw EAbort();
            site = choice.Site();
        }
        const TEcologPackets packets = MakeEcologPackets(consolidated_, site);
        SendToEcolog(Version(), FolderEdit->text(), packets);
        saveSettings();
        setBusy(false);
        QMessageBox::information(this, QStringLiteral("Сообщение"), QStringLiteral("Экспорт данных завершен!"));
    } catch (...) {
        setBusy(false);
        if (DM->MainTR.InTransaction())
            DM->MainTR.RollbackRetaining();
        ShowDatabaseError(std::current_exception(), this);
    }
}

void TAkologForm::ImportExecute()
{
    if (consolidated_ || CurKODP.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        const TEcologPackets packets = ReceiveFromEcolog(Version(), FolderEdit->text());
        ApplyEcologImport(packets, [this](const QString& question) {
            QApplication::restoreOverrideCursor();
            const auto wait = qScopeGuard([] { QApplication::setOverrideCursor(Qt::WaitCursor); });
            return QMessageBox::question(this, QStringLiteral("Ошибка"), question, QMessageBox::Yes | QMessageBox::No)
                   == QMessageBox::Yes;
        });
        saveSettings();
        cursor.dismiss();
        QApplication::restoreOverrideCursor();
        QMessageBox::information(this, QString(), QStringLiteral("Импорт данных завершен!"));
    } catch (...) {
        ShowDatabaseError(std::current_exception(), this);
    }
}

// ---- the site of the export ----

TSelExpEcolForm::TSelExpEcolForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("SelExpEcolForm"));
    setWindowTitle(QStringLiteral("Данные по предприятию"));
    auto* form = new QFormLayout(this);
    KodEdit = new QLineEdit(CurKODP, this);
    KodEdit->setReadOnly(true);
    NameEdit = new QLineEdit(DM->GetSQL(QStringLiteral("select SNAZ from B0002 where KOD=:KOD"), {CurKODP}), this);
    NameEdit->setReadOnly(true);
    SiteBox = new QComboBox(this);
    SiteBox->setObjectName(QStringLiteral("SiteBox"));
    SiteBox->addItem(QStringLiteral("Все предприятие"));
    const QString sites =
        DM->GetMSQL(QStringLiteral("select distinct NP from B0302 where KODP=:KODP and NP is not null order by 1"),
                    {QStringLiteral("\n")}, {CurKODP});
    for (const QString& site : sites.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        SiteBox->addItem(site.trimmed());
    form->addRow(QStringLiteral("Код"), KodEdit);
    form->addRow(QStringLiteral("Наименование"), NameEdit);
    form->addRow(QStringLiteral("Площадка"), SiteBox);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TSelExpEcolForm::Site() const
{
    return SiteBox->currentIndex() <= 0 ? 0 : SiteBox->currentText().trimmed().toInt();
}
