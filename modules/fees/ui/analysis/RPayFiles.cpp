// The files of the distribution between budgets: the treasury's distribution files of a folder
// loaded through the window's data set (so that new rows follow its rules), the register of one day
// written out, and the semicolon-separated file typed by hand.

#include "modules/fees/ui/analysis/RPayForm.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/analysis/SharingFiles.h"
#include "modules/fees/ui/FeeMessages.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/IntervalDlg.h"

#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>

namespace feecalc {

void TRPayForm::showLoading(bool visible)
{
    if (visible)
        Pages->setCurrentIndex(0);
    LoadLabel->setVisible(visible);
    LoadProgress->setVisible(visible);
    LoadInfo->setVisible(visible);
    if (!visible)
        LoadInfo->clear();
}

void TRPayForm::LoadActExecute()
{
    if (FS.ReadOnly)
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Выберите папку"), FS.ModuleFolder);
    if (!folder.isEmpty())
        LoadFolder(folder);
}

void TRPayForm::LoadFolder(const QString& folder)
{
    showLoading(true);
    const auto hide = qScopeGuard([this] { showLoading(false); });
    LoadedCount = -1;
    const QStringList files = SharingFilesOf(folder);
    int loaded = 0;
    for (int i = 0; i < files.size(); ++i) {
        loaded += LoadSharingFile(PaymentSharing, files[i], [this](int line, int last) {
            LoadProgress->setRange(0, qMax(last, 0));
            LoadProgress->setValue(line);
        });
        LoadInfo->setText(QStringLiteral("Загружен файл %1 из %2").arg(i + 1).arg(files.size()));
        QApplication::processEvents();
    }
    LoadedCount = loaded;
    UpdateCnt();
    ResizeColumns();
    if (!files.isEmpty() && loaded == 0)
        Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."),
             QStringLiteral("В указанной папке нет платежей с КБК 04811201000011000120, 04811201000012000120 или "
                            "04811201000013000120"));
}

void TRPayForm::LoadCSVActExecute()
{
    QMessageBox question(QMessageBox::Question, QStringLiteral("Вопрос..."),
                         QStringLiteral("Загрузить информацию о распределении платежей из файла CSV?\nСтруктура и правила "
                                        "формирования файла описаны в \"Помощи\""),
                         QMessageBox::Yes | QMessageBox::No, this);
    if (FS.ReadOnly || question.exec() != QMessageBox::Yes)
        return;
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("CSV (разделители - точка с запятой) (*.csv)"));
    if (path.isEmpty())
        return;
    Show(this, QMessageBox::Information, QStringLiteral("Дата..."),
         QStringLiteral("Выберите дату поступления платежей (поле \"день\" окна выбора периода)"));
    TDateTime start = DateFromQt(PeriodStart), end = DateFromQt(PeriodEnd);
    QString refusal;
    if (SelectPeriodWithPresets(start, end) != 0)
        refusal = QStringLiteral("Данные не загружены");
    else if (DateToQt(start) != DateToQt(end))
        refusal = QStringLiteral("Необходимо выбрать день, а не интервал");
    if (!refusal.isEmpty()) {
        Show(this, QMessageBox::Warning, QStringLiteral("Отказ..."), refusal);
        return;
    }
    LoadCsvFile(path, DateToQt(start));
}

void TRPayForm::LoadCsvFile(const QString& path, const QDate& day)
{
    showLoading(true);
    const auto hide = qScopeGuard([this] { showLoading(false); });
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("unreadable");
        const QStringList lines = FromWin1251(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
        LoadProgress->setRange(0, qMax(int(lines.size()) - 1, 0));
        for (int i = 0; i < lines.size(); ++i) {
            LoadProgress->setValue(i);
            if (lines[i].trimmed().isEmpty())
                continue;
            const TSharingCsvRow row = ParseSharingCsvLine(lines[i]);
            if (PaymentSharing->State() != dsInsert && PaymentSharing->State() != dsEdit)
                PaymentSharing->Insert();
            const auto set = [this](const char* name, const QString& value) {
                PaymentSharing->FieldByName(QString::fromLatin1(name))->SetAsString(value);
            };
            PaymentSharing->FieldByName(QStringLiteral("PDATE"))->SetAsDateTime(DateFromQt(day));
            set("NMB_PAYORDER", row.NmbPayorder.left(5));
            set("INN", row.Inn.left(12));
            set("KPP", row.Kpp.left(9));
            set("NAME", row.Name.left(160));
            set("INNP", row.Innp.left(12));
            set("KPPP", row.Kppp.left(9));
            set("OKATO", row.Okato.left(11));
            set("KBK", row.Kbk.left(20));
            PaymentSharing->FieldByName(QStringLiteral("AMOUNT"))->SetAsFloat(row.Amount);
            if (row.BType)
                PaymentSharing->FieldByName(QStringLiteral("BTYPE"))->SetAsInteger(*row.BType);
            if (row.AppType)
                PaymentSharing->FieldByName(QStringLiteral("APPTYPE"))->SetAsInteger(*row.AppType);
            PaymentSharing->Post();
        }
    } catch (const std::exception&) {
        if (PaymentSharing->State() == dsInsert || PaymentSharing->State() == dsEdit)
            PaymentSharing->Cancel();
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Ошибка загрузки файла"));
    }
    UpdateCnt();
    ResizeColumns();
}

void TRPayForm::UnLoadActExecute()
{
    if (!UnLoadAct->isEnabled())
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Выберите папку"), FS.ModuleFolder);
    if (!folder.isEmpty())
        UnloadInto(folder);
}

QString TRPayForm::UnloadInto(const QString& folder)
{
    showLoading(true);
    const auto hide = qScopeGuard([this] { showLoading(false); });
    QList<TSharingRecord> records;
    PaymentSharing->DisableControls();
    const TBookmark mark = PaymentSharing->GetBookmark();
    LoadProgress->setRange(0, qMax(PaymentSharing->RecordCount(), 0));
    for (PaymentSharing->First(); !PaymentSharing->Eof(); PaymentSharing->Next()) {
        records << SharingRecordOf(PaymentSharing);
        LoadProgress->setValue(int(records.size()));
    }
    PaymentSharing->GotoBookmark(mark);
    PaymentSharing->EnableControls();
    const QString path = QDir(folder).filePath(SharingFileName(QDate::currentDate()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Не удалось записать файл ") + path);
        return {};
    }
    file.write(SharingFileBytes(records));
    return path;
}

}   // namespace feecalc
