// The commands of the unidentified payments window over requests: loading request files, writing
// and resetting notices, their numbers, the KBK lines, the bulk clarification and the transfer.

#include "modules/fees/ui/payments/NonIdentPaymentsWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/NoticeClarification.h"
#include "modules/fees/core/payments/NoticeNumbering.h"
#include "modules/fees/core/payments/NoticeTransfer.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/ExelImportWnd.h"
#include "modules/fees/ui/payments/NoticeSettingsWnd.h"
#include "modules/fees/ui/payments/PaymentPickers.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <optional>

namespace feecalc {

namespace {

// Separates "no number" from 0: " 12 " gives 12, while an empty or unreadable field gives no
// value. Split passes that on as an absent limit.
std::optional<int> NumberIn(const QLineEdit* edit)
{
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}   // namespace

void TNonIdentPaymentsWnd::LoadActExecute(int format)
{
    // Read-only mode ends the command before the question is asked.
    if (FS.ReadOnly || !AskYes(this, RequestLoadQuestion(format)))
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Укажите папку с исходными файлами"));
    // A cancelled folder dialog returns an empty path.
    if (!folder.isEmpty())
        LoadFolder(format, folder);
}

// Loads the folder's request files one after another and joins their reports. The list is detached
// and Loading is set for the whole run. An error in one file ends the run, and the texts gathered
// so far are not shown, but the list is still restored before the error goes on. Returns the
// joined report.
QString TNonIdentPaymentsWnd::LoadFolder(int format, const QString& folder)
{
    ProgressLabel->show();
    Progress->show();
    const QStringList files = FolderFiles(folder, RequestFileMask);
    ProgressLabel->clear();
    PaymentNonIdent->DisableControls();
    Loading = true;
    // also after a file that stops (an order before its request): the rows posted before it listed
    const auto finish = [this] {
        Loading = false;
        PaymentNonIdent->EnableControls();
        reopenKeeping(CurrentId());
        ProgressLabel->hide();
        Progress->hide();
    };
    QString report;
    int added = 0;
    try {
        // One load object serves all files of the folder; it carries the region and the progress
        // callback, which reports lines within the current file, while the label counts the files.
        TRequestLoad load;
        load.Region = FS.Region;
        load.Progress = [this](int line, int lines) { runProgress(line, lines); };
        for (int i = 0; i < files.size(); ++i) {
            ProgressLabel->setText(QStringLiteral("Загружается файл ") + QString::number(i + 1) + QStringLiteral(" из ") +
                                   QString::number(files.size()));
            const TRequestFileResult result = LoadZF2010(QDir(folder).filePath(files[i]), format, load);
            report += result.Report;
            added += result.Count;
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    // Independent of the report below: files can add no request and still have something to
    // report, and then both windows appear in turn.
    if (added == 0)
        Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."), NoRequestsLoaded);
    ResizeColumns();
    if (!report.isEmpty())
        ShowImportResult(report);
    raise();
    return report;
}

// Writes the notice of the current request. UnloadRequest receives only the ID, so edits still
// held in the window are saved first. The reopening at the end runs after a refusal too and
// returns to the same request.
void TNonIdentPaymentsWnd::UnloadCurrent()
{
    const QString id = CurrentId();
    if (id.isEmpty())
        return;
    SaveAll();
    QStringList missing;
    const TDownload result = UnloadRequest(id, requisites(), Today(), transferRules(), missing);
    // The list of missing requisites takes precedence over the folder message, so at most one
    // warning is shown.
    if (!missing.isEmpty())
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
             DownloadRefused + QLatin1Char('\n') + missing.join(QLatin1Char('\n')));
    else if (result == TDownload::NoFolder)
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), MissingFolder);
    reopenKeeping(id);
}

void TNonIdentPaymentsWnd::UnloadAllListed()
{
    if (!hasRows() || !AddReq->Active() ||
        !AskYes(this, QStringLiteral("Выгрузить все запросы на принадлежность платежа?")))
        return;
    ProgressLabel->setText(QStringLiteral("Формирование и выгрузка запросов..."));
    ProgressLabel->show();
    Progress->show();
    SaveAll();
    // The IDs are taken after saving, so the list and the progress total describe the same set of
    // requests.
    const std::vector<QString> ids = listedIds();
    QStringList list;
    for (const QString& id : ids)
        list << id;
    int done = 0;
    // The callback refers to the local counter and ID list, so it may be called only while
    // UnloadAll runs. With three requests the bar goes 1 of 3, 2 of 3, 3 of 3.
    const TDownload result = UnloadAll(list, requisites(), Today(), transferRules(),
                                       [this, &done, &ids] { runProgress(++done, int(ids.size())); });
    if (result == TDownload::NoFolder)
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), MissingFolder);
    ProgressLabel->hide();
    Progress->hide();
    reopenKeeping(CurrentId());
    Pages->setCurrentIndex(0);
}

// Clears the mark that a notice was written, either on the current request or on every row of the
// list as it is filtered now. Both ways ask first, with different questions.
void TNonIdentPaymentsWnd::ClearWritten(bool all)
{
    if (!all) {
        if (!hasRows() || !AskYes(this, QStringLiteral("Очистить статус \"сформировано уведомление\" выбранного запроса?")))
            return;
        postRequest([this] { RowField(PaymentNonIdent, "DOWNLOADED_TO")->Clear(); });
        return;
    }
    if (!AskYes(this, QStringLiteral("Очистить статус \"сформировано уведомление\" у запросов за ") + PeriodText() +
                          QStringLiteral(" удовлетворяющие установленному условию отбора?")))
        return;
    ShowWaitWindow();
    const auto hideWait = qScopeGuard([] { HideWaitWindow(); });
    PaymentNonIdent->DisableControls();
    {
        const auto enable = qScopeGuard([this] { PaymentNonIdent->EnableControls(); });
        for (PaymentNonIdent->First(); !PaymentNonIdent->Eof(); PaymentNonIdent->Next()) {
            PaymentNonIdent->Edit();
            RowField(PaymentNonIdent, "DOWNLOADED_TO")->Clear();
            PaymentNonIdent->Post();
        }
    }
    UpdateData(QStringLiteral("INN"), PeriodKind);
    // the posts wait for "Сохранить"
    Modified = true;
    UpdateActions();
}

// Gives the current request a notice number for today. A false answer means that the day has no
// number left, and then the list is not reopened since nothing changed.
void TNonIdentPaymentsWnd::AssignNumber()
{
    const QString id = CurrentId();
    if (id.isEmpty())
        return;
    SaveAll();
    if (!AssignNoticeNumber(id, Today())) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), DayIsFull);
        return;
    }
    reopenKeeping(id);
}

void TNonIdentPaymentsWnd::AddRule()
{
    std::vector<TRenumberRule> rules;
    if (!Rules->IsEmpty()) {
        Rules->Last();
        // Only the date of the last rule is passed on, with zeros for its numbers.
        // NextRenumberRule therefore cannot rely on earlier rules or on their number ranges; with
        // no rules it has just the chosen day and today.
        rules.push_back({RowField(Rules.get(), "PDATE")->AsVariant().toDate(), 0, 0});
    }
    const TRenumberRule rule = NextRenumberRule(rules, SplitDate->date(), Today());
    // The flag is up only while the rule is being added, and falls back to its former value even
    // if the post fails.
    const QScopedValueRollback<bool> adding(addingRule_, true);
    Rules->Append();
    RowField(Rules.get(), "PDATE")->SetAsVariant(rule.PDATE);
    RowField(Rules.get(), "NMB")->SetAsInteger(rule.NMB);
    RowField(Rules.get(), "MAXNMB")->SetAsInteger(rule.MAXNMB);
    Rules->Post();
}

void TNonIdentPaymentsWnd::DeleteRule()
{
    if (Rules->IsEmpty())
        return;
    if (AskYes(this, QStringLiteral("Удалить правило формирования за ") +
                         RowField(Rules.get(), "PDATE")->AsVariant().toDate().toString(QStringLiteral("dd.MM.yyyy")) +
                         QLatin1Char('?')))
        Rules->Delete();
}

// Spreads the requests of one day over other dates and numbers by the rules in the table. The day
// is checked before the rules, so with both missing the user is asked for the day first.
void TNonIdentPaymentsWnd::Split()
{
    const QDate day = SplitDate->date();
    if (!day.isValid() || Rules->IsEmpty()) {
        Show(this, QMessageBox::Question, QStringLiteral("Вопрос..."),
             !day.isValid() ? QStringLiteral("Укажите дату для обработки")
                            : QStringLiteral("Укажите даты для разбивки и ренумерации"));
        return;
    }
    // A rule still being edited in the grid is posted, so that the loop below reads its new
    // values.
    if (Rules->State() == dsEdit)
        Rules->Post();
    const std::optional<int> lower = NumberIn(FromEdit), upper = NumberIn(ToEdit);
    if (!AskYes(this, RenumberQuestion(day, lower, upper)))
        return;
    std::vector<TRenumberRule> rules;
    for (Rules->First(); !Rules->Eof(); Rules->Next())
        rules.push_back({RowField(Rules.get(), "PDATE")->AsVariant().toDate(), RowField(Rules.get(), "NMB")->AsInteger(),
                         RowField(Rules.get(), "MAXNMB")->AsInteger()});
    // Saved only after the user agreed, and before Renumber works on the stored requests.
    SaveAll();
    int moved = 0;
    Renumber(day, lower, upper, rules, [this, &moved] {
        ++moved;
        // The total is not known in advance, so it is given as one more than the count: 1 of 2, 2
        // of 3, 3 of 4. The bar keeps moving without reaching its end and is reset afterwards.
        runProgress(moved, moved + 1);
    });
    Progress->reset();
    UpdateData(QStringLiteral("INN"), PeriodKind);
}

// Opens an empty line and goes straight to the picker, which finds the line in insert state and
// fills it instead of adding another. If nothing is picked, the line stays open and unposted.
void TNonIdentPaymentsWnd::InsertLine()
{
    if (CurrentId().isEmpty())
        return;
    Lines->Append();
    ChooseLineValue();
}

// Fills the selected cell from a reference book: columns 0 and 1 take an OKATO code, 2 and 3 a KBK
// code, and any other column is ignored. The value goes to the field behind the grid column, so
// the choice of book depends on the column order.
void TNonIdentPaymentsWnd::ChooseLineValue()
{
    if (CurrentId().isEmpty() || !Lines->Active())
        return;
    const int column = LinesGrid->SelectedIndex();
    if (column < 0 || column > 3)
        return;
    const QString value = column < 2 ? PickFromClassifier(QStringLiteral("klokato")) : PickKbkCode();
    if (value.isEmpty())
        return;
    // A line already being edited is used as it is; otherwise the current line is opened, or a
    // first one is added. This comes after the pick, so cancelling changes nothing here.
    if (Lines->State() != dsEdit && Lines->State() != dsInsert) {
        if (Lines->IsEmpty())
            Lines->Append();
        else
            Lines->Edit();
    }
    LinesGrid->Columns()[column]->Field()->SetAsString(value);
    Lines->Post();
}

// Fills the KBK lines of the current request from the accrual or from its split by media. With ask
// false it works silently: no question, no message and no reopening, so the caller has to refresh
// the list.
void TNonIdentPaymentsWnd::FillCurrent(TFillBy by, bool ask)
{
    const QString id = CurrentId();
    if (id.isEmpty())
        return;
    if (ask && !AskYes(this, by == TFillBy::Accrual
                                 ? QStringLiteral("Заполнить уточнение по КБК из начисления платы?")
                                 : QStringLiteral("Заполнить уточнение по КБК из разбивки по средам начисления платы?")))
        return;
    SaveAll();
    const TFillResult result = FillNoticeLines(id, by, FS.PaymentFillRules);
    // A missing period is reported ahead of a general failure, and a failure that still produced
    // the default line is not reported.
    if (ask && result.NoPeriod)
        Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."), FillNeedsPeriod);
    else if (ask && result.Failed && !result.DefaultLine)
        Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."), FillFailedMessage(FS.PaymentFillRules));
    if (ask)
        reopenKeeping(id);
}

void TNonIdentPaymentsWnd::FillAllListed(TFillBy by)
{
    if (!hasRows() ||
        !AskYes(this, by == TFillBy::Accrual
                          ? QStringLiteral("Заполнить уточнение по КБК из начисления платы для всех вошедших в отбор "
                                           "заявок?")
                          : QStringLiteral("Заполнить уточнение по КБК из начисления платы из разбивки по средам для всех "
                                           "вошедших в отбор заявок?")))
        return;
    SaveAll();
    // Calls FillNoticeLines directly, without the messages of FillCurrent, and reopens the list
    // once at the end, not after each request.
    for (const QString& id : listedIds())
        FillNoticeLines(id, by, FS.PaymentFillRules);
    reopenKeeping(CurrentId());
}

void TNonIdentPaymentsWnd::EditFillRules()
{
    const TSetRes result = EditNoticeFillSettings(FS.PaymentFillRules);
    // The rules are kept in the shared state, so they apply to the next fill; cancelling leaves
    // the old ones.
    if (!result.Cancelled)
        FS.PaymentFillRules = result;
}

// Lists the distinct values that the chosen requisite has in the listed requests, each with room
// for a new value. It only prepares the table; Clarify applies what the user enters there.
void TNonIdentPaymentsWnd::Analyse()
{
    const int item = RequisiteBox->currentIndex();
    if (!hasRows() || item < 0)
        return;
    // The box index is used directly as the index in ClarifiedRequisites, so both must keep the
    // same order.
    const TClarifiedRequisite& requisite = ClarifiedRequisites()[item];
    Values->EmptyTable();
    std::vector<TListedRequest> listed;
    for (const QString& id : listedIds())
        listed.push_back({id, QString(), QString()});
    int row = 0;
    for (PaymentNonIdent->First(); !PaymentNonIdent->Eof(); PaymentNonIdent->Next(), ++row) {
        // Relies on listedIds giving exactly one entry per row of the dataset, in the dataset's
        // order.
        listed[row].Value = PaymentNonIdent->FieldByName(requisite.Source)->AsString();
        runProgress(row + 1, int(listed.size()));
    }
    PaymentNonIdent->First();
    // For the recipient's name the new value is proposed from the sender's name, the same one for
    // each value; for other requisites it is left empty.
    const bool recipientName = requisite.Clarified == QLatin1String("NAMEP_NEW");
    const QString senderName = AddReq->Active() && !AddReq->IsEmpty() ? RowField(AddReq, "NAME_UBP")->AsString() : QString();
    for (const QString& value : DistinctValues(listed)) {
        Values->Append();
        RowField(Values.get(), "CURRENT")->SetAsString(value);
        if (recipientName)
            RowField(Values.get(), "NEW")->SetAsString(senderName);
        Values->Post();
    }
    Values->First();
    Progress->reset();
    ResizeColumns();
    UpdateActions();
}

// Applies the new values from the table that Analyse filled. The requests are read again after
// saving and not taken from the analysis, so edits made in between are included.
void TNonIdentPaymentsWnd::Clarify()
{
    const int item = RequisiteBox->currentIndex();
    if (item < 0 || Values->IsEmpty() || !AskYes(this, QStringLiteral("Установить уточненные значения реквизитов?")))
        return;
    const TClarifiedRequisite& requisite = ClarifiedRequisites()[item];
    MarkedIds.clear();
    // Without this post, a value just typed and not yet left in the grid would be missed.
    if (Values->State() == dsEdit || Values->State() == dsInsert)
        Values->Post();
    std::vector<std::pair<QString, QString>> values;
    // The new value is trimmed, while the current one is passed unchanged, as it was taken from
    // the requests.
    for (Values->First(); !Values->Eof(); Values->Next())
        values.emplace_back(RowField(Values.get(), "CURRENT")->AsString(), RowField(Values.get(), "NEW")->AsString().trimmed());
    SaveAll();
    std::vector<TListedRequest> listed;
    PaymentNonIdent->DisableControls();
    {
        const auto enable = qScopeGuard([this] { PaymentNonIdent->EnableControls(); });
        for (PaymentNonIdent->First(); !PaymentNonIdent->Eof(); PaymentNonIdent->Next())
            listed.push_back({RowField(PaymentNonIdent, "ID")->AsString(),
                              PaymentNonIdent->FieldByName(requisite.Source)->AsString(),
                              RowField(PaymentNonIdent, "DOWNLOADED_TO")->AsString().trimmed()});
    }
    // The IDs that come back are remembered before the list is reopened, so they are in place when
    // the rows are shown again. WrittenBox is passed on to settle the treatment of requests whose
    // notice was already written, which is why DOWNLOADED_TO is gathered too.
    for (const QString& id : ClarifyRequisite(requisite, listed, values, WrittenBox->isChecked()))
        MarkedIds.insert(id);
    Progress->reset();
    reopenKeeping(CurrentId());
    ResizeColumns();
}

// Passes over requests without a written notice, recognised by a blank DOWNLOADED_TO. The cursor
// returns to the first row while the grid is still detached.
void TNonIdentPaymentsWnd::TransferAll()
{
    if (!PaymentNonIdent->Active() ||
        !AskYes(this, QStringLiteral("Перенести сформированные уведомления в блок \"Администрирование платежей\"?")))
        return;
    SaveAll();
    PaymentNonIdent->DisableControls();
    {
        const auto enable = qScopeGuard([this] { PaymentNonIdent->EnableControls(); });
        for (PaymentNonIdent->First(); !PaymentNonIdent->Eof(); PaymentNonIdent->Next())
            if (!RowField(PaymentNonIdent, "DOWNLOADED_TO")->AsString().trimmed().isEmpty())
                CreateVT(RowField(PaymentNonIdent, "ID")->AsString(), transferRules());
        PaymentNonIdent->First();
    }
    Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."),
         QStringLiteral("Уведомления перенесены в блок \"Администрирование платежей\""));
}

void TNonIdentPaymentsWnd::TransferCurrent()
{
    if (!PaymentNonIdent->Active() ||
        !AskYes(this, QStringLiteral("Перенести выбранное уведомление в блок \"Администрирование платежей\"?")))
        return;
    // The same condition as in TransferAll, but here the user is told why nothing is transferred.
    if (!hasRows() || RowField(PaymentNonIdent, "DOWNLOADED_TO")->AsString().trimmed().isEmpty()) {
        Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."),
             QStringLiteral("Переносить можно только те уведомления которые выгружались"));
        return;
    }
    SaveAll();
    Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."),
         CreateVTMessage(CreateVT(CurrentId(), transferRules())));
}

void TNonIdentPaymentsWnd::EditTransferRules()
{
    const int flags = EditAutoCreateSettings(FS.AutoCreateVTSettings);
    // A negative answer means the dialog was cancelled; 0 is a valid setting with all flags off
    // and is stored.
    if (flags >= 0)
        FS.AutoCreateVTSettings = flags;
}

void TNonIdentPaymentsWnd::SetLostPeriods()
{
    if (!AskYes(this, QStringLiteral("Установить \"потерянные\" квартал и год у уточненных платежей\nв блоке "
                                     "\"Администрирование платы...\" на основании заявок на уточнение за выбранные "
                                     "период и ОКАТО?")))
        return;
    ShowWaitWindow();
    const auto hideWait = qScopeGuard([] { HideWaitWindow(); });
    // An active selection supplies the OKATO, otherwise the region's own is used. The text "-1"
    // stands for all territories and is turned into an empty code plus a true flag.
    const QString okato = SelectionActive ? SelectorRec.OKATO.trimmed() : RegionOkato;
    Progress->show();
    // The namespace is needed: inside this method the plain name finds the member itself, which
    // hides the free function and takes no arguments.
    feecalc::SetLostPeriods(okato == QLatin1String("-1") ? QString() : okato, okato == QLatin1String("-1"), PeriodStart,
                            PeriodEnd, [this](int row, int rows) { runProgress(row, rows); });
    Progress->hide();
    Pages->setCurrentIndex(0);
}

}   // namespace feecalc
