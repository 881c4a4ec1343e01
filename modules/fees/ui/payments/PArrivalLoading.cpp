// The commands of the payment arrivals window that load treasury files: the arrival files of a
// folder by kind, the refund, revision and account statement files, the XML payment orders and
// notices, the CSV register, and the loading rules.

#include "modules/fees/ui/payments/PArrivalWnd.h"

#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/ArrivalFileKinds.h"
#include "modules/fees/core/payments/PaymentOrderFiles.h"
#include "modules/fees/core/payments/PaymentSelection.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/payments/ExelImportWnd.h"
#include "modules/fees/ui/payments/SetUpPAWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/IntervalDlg.h"

#include "platform/text/DateTime.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>

namespace feecalc {

namespace {

const QString SourceFolderCaption = QStringLiteral("Укажите папку с исходными файлами");

}   // namespace

void TPArrivalWnd::addLoadingMenus(QMenu* file)
{
    auto item = [this](QMenu* menu, const QString& caption, const QString& hint, const std::function<void()>& body) {
        QAction* act = menu->addAction(caption);
        act->setToolTip(hint);
        act->setStatusTip(hint);
        act->setEnabled(!FS.ReadOnly);
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    const QString settlements = QStringLiteral("Информация из расчетных документов");
    const QString notices = QStringLiteral("Уведомление об уточнении вида и принадлежности платежа");
    auto arrivals = [&](QMenu* menu, int tag, const QString& caption, const QString& hint = {}) {
        item(menu, caption, hint, [this, tag] { LoadActExecute(tag); });
    };
    auto refunds = [&](QMenu* menu, int tag) {
        item(menu, QStringLiteral("Выписки из сводного реестра поступлений и выбытий"),
             QStringLiteral("Загрузка информации о возвращенных платежах"), [this, tag] { LoadRActExecute(tag); });
    };
    auto revisions = [&](QMenu* menu, int tag) {
        item(menu, QStringLiteral("Ведомости учета внебанковских операций"),
             QStringLiteral("Загрузка информации об уточнении платежей"), [this, tag] { LoadRActExecute(tag); });
    };
    auto account = [&](QMenu* menu, int tag) {
        item(menu, QStringLiteral("Выписка из лицевого счета администратора доходов бюджета"), {},
             [this, tag] { LoadRActExecute(tag); });
    };
    ArchiveMenu = file->addMenu(QStringLiteral("Архив форматов"));
    ArchiveMenu->setObjectName(QStringLiteral("ArchiveMenu"));
    arrivals(ArchiveMenu, 0, QStringLiteral("Загрузить данные, формат от 2003 г."),
             QStringLiteral("Форматы определенные приложением №2 к Приказу Минфина России и МНС России от  16.10.2003г. "
                            "№ 94-Н/БГ-3-13/543"));
    QMenu* menu = ArchiveMenu->addMenu(QStringLiteral("Загрузить данные, формат от 2005-2006 г.г."));
    arrivals(menu, 1, settlements, QStringLiteral("Версия формата от 08.11.2005 с учетом изменений от 10.03.2006"));
    refunds(menu, 0);
    revisions(menu, 1);
    menu = ArchiveMenu->addMenu(QStringLiteral("Загрузить данные, формат от 18.04.2007 г."));
    arrivals(menu, 2, settlements, QStringLiteral("Версия формата от 08.11.2005 с учетом изменений от 18.04.2007"));
    refunds(menu, 2);
    revisions(menu, 3);
    menu = ArchiveMenu->addMenu(QStringLiteral("Загрузить данные, формат от 26.11.2007 г."));
    arrivals(menu, 3, settlements, QStringLiteral("Версия формата от 26.11.2007 г."));
    refunds(menu, 4);
    revisions(menu, 5);
    menu = ArchiveMenu->addMenu(QStringLiteral("Загрузить данные, формат от 01.01.2009 г."));
    arrivals(menu, 4, settlements);
    arrivals(menu, 7, notices);
    account(menu, 6);
    for (const QString& caption : {QStringLiteral("Загрузить данные, формат от 16.04.2010 г."),
                                   QStringLiteral("Загрузить данные, формат от 15.11.2010 г.")}) {
        menu = ArchiveMenu->addMenu(caption);
        arrivals(menu, 44, settlements);
        arrivals(menu, 77, notices);
        account(menu, 66);
    }
    menu = ArchiveMenu->addMenu(QStringLiteral("Загрузить данные, формат от 19.12.2013 г."));
    arrivals(menu, 45, settlements);
    arrivals(menu, 78, notices);
    account(menu, 67);
    menu = ArchiveMenu->addMenu(QStringLiteral("Загрузить данные, формат от 02.10.2017 г."));
    arrivals(menu, 46, settlements);
    account(menu, 68);
    menu = ArchiveMenu->addMenu(QStringLiteral("Загрузить данные, формат СУФД"));
    item(menu, QStringLiteral("Платежное поручение в xml-формате"), {}, [this] { LoadXMLActExecute(0); });
    item(menu, notices + QStringLiteral(" в xml-формате"), {}, [this] { LoadXMLActExecute(1); });
    menu = file->addMenu(QStringLiteral("Загрузить данные, формат версия 34.0"));
    arrivals(menu, 50, settlements);
    arrivals(menu, 51, QStringLiteral("Заявка на возврат"));
}

TTreasuryLoad TPArrivalWnd::treasuryLoad()
{
    if (!PaymentArrival->Active())
        UpdateData();
    TTreasuryLoad load;
    load.Rows = PaymentArrival;
    load.LoadEmptyKbk = LoadEmptyKbk;
    load.LoadKbk180 = LoadKbk180;
    load.SaveLog = SaveLogAct->isChecked();
    load.NoSetStatus02 = FS.NoSetStatus02;
    load.Region = FS.Region;
    load.SelectorOkato = SelectorRec.OKATO.trimmed();
    load.LogPath = FS.ModuleFolder + QStringLiteral("payments_load_error.log");
    load.Progress = [this](int line, int lines) {
        LoadProgress->setRange(0, qMax(lines - 1, 0));
        LoadProgress->setValue(line);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return load;
}

void TPArrivalWnd::showLoading(bool visible)
{
    for (QWidget* progress : std::initializer_list<QWidget*>{LoadLabel, LoadInfo, LoadProgress})
        progress->setVisible(visible);
    LoadInfo->clear();
}

void TPArrivalWnd::showFileNumber(int file, int files)
{
    LoadInfo->setText(QStringLiteral("Загружается файл ") + QString::number(file) + QStringLiteral(" из ") +
                      QString::number(files));
}

void TPArrivalWnd::LoadActExecute(int tag)
{
    const std::optional<TArrivalFileKind> kind = ArrivalFileKind(tag);
    if (!kind || FS.ReadOnly || !AskYes(this, kind->Question))
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, SourceFolderCaption);
    if (!folder.isEmpty())
        LoadFolder(tag, folder);
}

QString TPArrivalWnd::loadFileBatch(const QString& folder, const QString& mask,
                                    const std::function<QString(const QString& path)>& loadFile)
{
    raise();
    showLoading(true);
    const QStringList files = FolderFiles(folder, mask);
    PaymentArrival->DisableControls();
    Writer->LoadInProgress = true;
    QString results;
    {
        const auto restore = qScopeGuard([this] {
            Writer->LoadInProgress = false;
            PaymentArrival->EnableControls();
            showLoading(false);
        });
        for (int i = 0; i < files.size(); ++i) {
            showFileNumber(i + 1, files.size());
            results += loadFile(QDir(folder).filePath(files[i]));
        }
        PaymentArrival->ReQueryAndRelocate(QStringLiteral("ID"));
        UpdateCnt();
    }
    ResizeColumns();
    if (!results.isEmpty())
        ShowImportResult(results);
    return results;
}

void TPArrivalWnd::LoadFolder(int tag, const QString& folder)
{
    const std::optional<TArrivalFileKind> kind = ArrivalFileKind(tag);
    if (!kind)
        return;
    TTreasuryLoad load = treasuryLoad();
    loadFileBatch(folder, kind->Mask, [tag, &load](const QString& path) { return LoadArrivalFile(tag, path, load); });
    FillCustomerList();
    raise();
}

void TPArrivalWnd::LoadRActExecute(int tag)
{
    const std::optional<TArrivalFileKind> kind = RevisionFileKind(tag);
    if (!kind || FS.ReadOnly || !AskYes(this, kind->Question))
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, SourceFolderCaption);
    if (!folder.isEmpty())
        LoadRFolder(tag, folder);
}

void TPArrivalWnd::LoadRFolder(int tag, const QString& folder)
{
    const std::optional<TArrivalFileKind> kind = RevisionFileKind(tag);
    if (!kind)
        return;
    raise();
    Pages->setCurrentIndex(0);
    TTreasuryLoad load = treasuryLoad();
    showLoading(true);
    LoadedCount = -1;
    const QStringList files = FolderFiles(folder, kind->Mask);
    bool changed = false;
    {
        PaymentArrival->DisableControls();
        const auto restore = qScopeGuard([this] {
            PaymentArrival->EnableControls();
            showLoading(false);
        });
        if (files.isEmpty())
            Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."),
                 QStringLiteral("В указанной папке нет файлов указанного вида"));
        for (int i = 0; i < files.size(); ++i) {
            showFileNumber(i + 1, files.size());
            LoadRevisionFile(tag, QDir(folder).filePath(files[i]), load);
            LoadedCount = qMax(LoadedCount, 0) + load.LoadedCount;
            changed = changed || load.LoadedCount > 0;
        }
        UpdateCnt();
    }
    if (changed || files.isEmpty()) {
        UpdateData(QStringLiteral("INN"));
        ResizeColumns();
    } else {
        Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."),
             QStringLiteral("Выбранные файлы не содержат информации которую можно загрузить или были загружены ранее"));
    }
}

void TPArrivalWnd::LoadXMLActExecute(int tag)
{
    const QString question =
        tag == 0 ? QStringLiteral("Платежные поручения в xml-формате (СУФД), с расширением .XML\r\nЗагрузить данные?")
                 : QStringLiteral("Уведомление об уточнении вида и принадлежности платежа в xml-формате (СУФД), с "
                                  "расширением .XML\r\nЗагрузить данные?");
    if (FS.ReadOnly || !AskYes(this, question))
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, SourceFolderCaption);
    if (!folder.isEmpty())
        LoadXmlFolder(tag, folder);
}

void TPArrivalWnd::LoadXmlFolder(int tag, const QString& folder)
{
    TTreasuryLoad load = treasuryLoad();
    // every file's result is shown, not the last one's only
    loadFileBatch(folder, QStringLiteral("*.XML"), [this, tag, &load](const QString& path) {
        return tag == 0 ? XML_LoadPP(path, load) : XML_LoadUF(path, load, [this](const QString& text) {
            raise();
            return AskYes(this, text);
        });
    });
    raise();
}

QString CsvLoadDayRefusal(int periodAnswer, const QDate& start, const QDate& end)
{
    if (periodAnswer != 0)
        return QStringLiteral("Данные не загружены");
    if (start != end)
        return QStringLiteral("Необходимо выбрать день, а не интервал");
    return {};
}

void TPArrivalWnd::LoadCSVActExecute()
{
    QMessageBox question(QMessageBox::Question, QStringLiteral("Вопрос..."),
                         QStringLiteral("Загрузить реестр платежных поручений из файла CSV?\nСтруктура и правила "
                                        "формирования файла описаны в \"Помощи\""),
                         QMessageBox::Yes | QMessageBox::No, this);
    if (FS.ReadOnly || question.exec() != QMessageBox::Yes)
        return;
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("CSV (разделители - точка с запятой) (*.csv)"));
    if (path.isEmpty())
        return;
    Show(this, QMessageBox::Information, QStringLiteral("Дата..."),
         QStringLiteral("Выберите дату поступления платежей (поле \"день\" окна выбора периода).\nЕсли в строке данных "
                        "не указана дата поступления платежей,\nто будет использована выбранная дата"));
    TDateTime start = DateFromQt(PeriodStart), end = DateFromQt(PeriodEnd);
    const int answer = SelectPeriodWithPresets(start, end);
    if (const QString refusal = CsvLoadDayRefusal(answer, DateToQt(start), DateToQt(end)); !refusal.isEmpty()) {
        Show(this, QMessageBox::Warning, QStringLiteral("Отказ..."), refusal);
        return;
    }
    LoadCsvFile(path, DateToQt(start));
}

void TPArrivalWnd::LoadCsvFile(const QString& path, const QDate& day)
{
    TTreasuryLoad load = treasuryLoad();
    showLoading(true);
    PaymentArrival->DisableControls();
    const auto restore = qScopeGuard([this] { showLoading(false); });
    try {
        LoadCsvRegister(path, day, load);
    } catch (const std::exception&) {
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Ошибка загрузки файла"));
    }
    PaymentArrival->EnableControls();
    UpdateCnt();
    ResizeColumns();
}

void TPArrivalWnd::EditLoadingRules()
{
    const int flags = (LoadEmptyKbk ? 1 : 0) | (LoadKbk180 ? 2 : 0) | (SaveLogAct->isChecked() ? 4 : 0) |
                      (FS.NoSetStatus02 ? 8 : 0);
    const int rules = ShowLoadingRules(flags);
    LoadEmptyKbk = (rules & 1) != 0;
    LoadKbk180 = (rules & 2) != 0;
    SaveLogAct->setChecked((rules & 4) != 0);
    FS.NoSetStatus02 = (rules & 8) != 0;
}

}   // namespace feecalc
