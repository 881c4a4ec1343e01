#include "modules/fees/ui/payments/AccountPrints.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/AccountPrintData.h"
#include "modules/fees/core/payments/PaymentLedger.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/files/FileNames.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/text/PeriodCalendar.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>

namespace feecalc {

namespace {

// How a print reaches its template.
enum class TPrintPath { Context, WindowRows, KbkTable, Bridge };

struct TAccountPrint
{
    int Number;
    const char* Caption;
    const char* Template;
    TPrintPath Path;
    bool Act;   // a reconciliation act recorded in the act journal
};

const TAccountPrint Prints[] = {
    {3, "Оборотно-сальдовая ведомость", "feecalcbalance.dbr", TPrintPath::Context, false},
    {4, "Карточка счета", "feecalccard.dbr", TPrintPath::Context, false},
    {15, "Карточка лицевого счета с промежуточными итогами", "PaymentCard.jdbr", TPrintPath::Bridge, false},
    {18, "Карточка счета с разбивкой по КБК", "feecalccardByKBK.dbr", TPrintPath::KbkTable, false},
    {9, "Печать лицевого счета с учетом отбора", "feecalccardf.dbr", TPrintPath::WindowRows, false},
    {19, "Акт сверки по Приказу Росприроднадзора от 20.06.2019 N 334", "feecalcactRTN.jdbr", TPrintPath::Bridge, false},
    {5, "Акт сверки взаимных расчетов", "feecalcact.dbr", TPrintPath::Context, true},
    {10, "Акт сверки расчетов, учитывая все отборы (бухгалтерская форма)", "feecalcactNew.dbr", TPrintPath::WindowRows,
     true},
    {11, "Акт сверки расчетов (бухгалтерская форма)", "feecalcactN.dbr", TPrintPath::Context, true},
    {8, "Акт сверки расчетов плательщика по плате за негативное воздействие на окружающую среду", "feecalcactRT.dbr",
     TPrintPath::Context, true},
    {12, "Акт сверки взаимных расчетов с разбивкой по КБК", "feecalcactbyKBK.dbr", TPrintPath::KbkTable, false},
    {6, "Уведомление администратора поступлений в бюджет об уточнении вида и принадлежности поступлений",
     "RevisionOfPayments.dbr", TPrintPath::Context, false},
    {7, "Уведомление администратора поступлений в бюджет о возврате поступлений", "ReturnOfPayments.dbr",
     TPrintPath::Context, false},
    {13, "Претензия о задолженности по плате за негативное воздействие на окружающую среду", "PrintClaim.jdbr",
     TPrintPath::Bridge, false},
    {14, "Письмо о не правильном применении коэффициентов", "PrintCoeff.jdbr", TPrintPath::Bridge, false},
    {16, "Суммарная информация в разрезе начислений по всем видам негативного воздействия в пределах допустимых "
         "нормативов, в пределах установленных лимитов (временно согласованных лимитов) и за сверхлимитное воздействие",
     "PaymentApp01.jdbr", TPrintPath::Bridge, false},
    {17, "Детальная информация в разрезе начислений по всем видам негативного воздействия в пределах допустимых "
         "нормативов, в пределах установленных лимитов (временно согласованных лимитов) и за сверхлимитное воздействие",
     "PaymentApp02.jdbr", TPrintPath::Bridge, false},
    {20, "Реестр начислений и поступлений", "registryCD.jdbr", TPrintPath::Bridge, false},
};

constexpr int WindowRowsLink = 0;
constexpr int NewActRowsLink = 3;
constexpr int KbkTableLink = 8;
const QString PrintAmountFormat = QStringLiteral("#.00");

QString PeriodText(const TPersonalAccountWnd& window)
{
    return DescribePeriodInWords(DateFromQt(window.PeriodStart), DateFromQt(window.PeriodEnd));
}

QString TerritoryPrefixes(const TPersonalAccountWnd& window)
{
    return CleanTerritoryText(window.OKATOEdit->text());
}

QString CurrentRowId(const TPersonalAccountWnd& window)
{
    TkvIBDataSet* rows = window.PaymentArrival;
    return rows->Active() && !rows->IsEmpty() ? rows->FieldByName(QStringLiteral("ID"))->AsString() : QString();
}

// The module's print parameters from the window, set before every print.
void SetPrintContext(const TPersonalAccountWnd& window)
{
    TPrintContext& print = FS.Print;
    const QString territory = TerritoryPrefixes(window);
    print.PeriodText = PeriodText(window);
    print.StartDate = window.PeriodStart;
    print.EndDate = window.PeriodEnd;
    print.FactoryName = DM->GetFactoryShortName(FS.Kodp);
    print.Inn = print.QueryInn = window.Card.Inn;
    print.QueryKpp = PrintKpp(false, QString(), window.KppAnalysis, window.Card.Kpp);
    print.Kpp = window.KPPEdit->text();
    print.Okato = territory;
    print.OkatoListText = territory.isEmpty() ? QString() : window.OKATOEdit->text();
    print.Quarter = territory.isEmpty() ? 2 : 1;
    print.AddId = CurrentRowId(window);
    print.Kbk = window.KbkFilter.isEmpty() ? QStringLiteral("0") : window.KbkFilter;
    print.Okpo = window.Card.Okpo;
}

TAccountPrintInput PrintInput(const TPersonalAccountWnd& window)
{
    TAccountPrintInput input;
    input.Name = window.Card.Name;
    input.Inn = window.Card.Inn;
    input.CardKpp = window.Card.Kpp;
    input.Kod = FS.Kodp;
    input.Kpp = PrintKpp(window.KppMode, window.KPPEdit->text(), window.KppAnalysis, window.Card.Kpp);
    input.TerritoryField = window.OKATOEdit->text();
    input.TerritoryPrefixes = TerritoryPrefixes(window);
    input.Region = FS.Region;
    input.Start = window.PeriodStart;
    input.End = window.PeriodEnd;
    input.PeriodText = PeriodText(window);
    return input;
}

QString TemplatePath(const char* name)
{
    return FS.ModuleFolder + QStringLiteral("шаблоны/") + QString::fromUtf8(name);
}

// "Отсутствует шаблон <path>" when the template is missing.
bool TemplateFound(TPersonalAccountWnd& window, const QString& path)
{
    if (FileExists(path))
        return true;
    Show(&window, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
    return false;
}

// The rows of the window the card and the act print: plain rows only (status 0 or none), their totals
// recomputed and the amounts without group separators, all given back afterwards.
class TPlainRowsForPrint
{
public:
    explicit TPlainRowsForPrint(TPersonalAccountWnd& window) : window_(window), current_(CurrentRowId(window))
    {
        TkvIBDataSet* rows = window_.PaymentArrival;
        rows->SetOnFilterRecord([](TDataSet* row, bool& accept) {
            accept = StatusCode(row->FieldByName(QStringLiteral("RETREC"))->AsVariant()) == 0;
        });
        rows->SetFiltered(true);
        setAmountFormat(PrintAmountFormat);
        window_.CalcTotals();
    }
    ~TPlainRowsForPrint()
    {
        TkvIBDataSet* rows = window_.PaymentArrival;
        rows->SetFiltered(false);
        rows->SetOnFilterRecord({});
        setAmountFormat(AccountAmountFormat);
        if (!current_.isEmpty())
            rows->Locate(QStringLiteral("ID"), current_, TLocateOptions());
        window_.CalcTotals();
    }
    TPlainRowsForPrint(const TPlainRowsForPrint&) = delete;
    TPlainRowsForPrint& operator=(const TPlainRowsForPrint&) = delete;

private:
    void setAmountFormat(const QString& format)
    {
        for (const char* name : {"AMOUNT", "DEBET", "CREDIT"})
            if (TField* field = window_.PaymentArrival->FindField(QString::fromLatin1(name)))
                field->DisplayFormat = format;
    }
    TPersonalAccountWnd& window_;
    const QString current_;
};

// The template over the window's plain rows, registered with the link, and the variables.
void PrintWithWindowRows(TPersonalAccountWnd& window, const TAccountPrint& print, const QStringList& lines, int link)
{
    PrintReportTemplate(QString::fromUtf8(print.Template), [&] {
        AddReportVariables(lines);
        window.PaymentArrival->First();
        AddReportDataSet(window.PaymentArrival, link, false);
    });
}

// The account card over the window's rows (9).
void PrintCardF(TPersonalAccountWnd& window, const TAccountPrint& print)
{
    const TPlainRowsForPrint plain(window);
    const QString territory = window.OKATOEdit->text().trimmed();
    QStringList lines;
    lines << QStringLiteral("_ОКАТО=") + (territory.isEmpty() ? QStringLiteral("без отбора") : territory)
              << QStringLiteral("_Период=") + PeriodText(window) << QStringLiteral("_Предприятие=") + window.Card.Name
              << QStringLiteral("_ИНН=") + window.Card.Inn << QStringLiteral("_КПП=") + window.KPPEdit->text()
              << QStringLiteral("_КБК=") + window.KbkFilter << QStringLiteral("_ОКПО=") + window.Card.Okpo
              << QStringLiteral("_СальдоН=") + SignedBalanceText(window.Balance.Opening, window.BeginAmount->text())
              << QStringLiteral("_СальдоК=") + SignedBalanceText(window.Balance.Closing, window.EndAmount->text())
              << QStringLiteral("_НДата=") + window.PeriodStart.toString(QStringLiteral("dd.MM.yyyy"))
              << QStringLiteral("_КДата=") + window.PeriodEnd.toString(QStringLiteral("dd.MM.yyyy"));
    PrintWithWindowRows(window, print, lines, WindowRowsLink);
}

// The accounting act over the window's rows (10).
void PrintNewAct(TPersonalAccountWnd& window, const TAccountPrint& print)
{
    const TPlainRowsForPrint plain(window);
    const QStringList lines{
        QStringLiteral("_СальдоН=") + ActBalanceText(BalanceCaption(window.PeriodStart, window.Balance.Opening)),
        QStringLiteral("_СальдоК=") + ActBalanceText(BalanceCaption(window.PeriodEnd, window.Balance.Closing)),
        QStringLiteral("_ДО=") + MoneyText(window.Totals.Debit), QStringLiteral("_КО=") + MoneyText(window.Totals.Credit),
        QStringLiteral("_КБК=") + window.KbkFilter};
    PrintWithWindowRows(window, print, lines, NewActRowsLink);
}

void DefineKbkTable(TkvMemoryData& table)
{
    auto& defs = table.FieldDefs();
    defs.Add(QStringLiteral("KBK"), ftString, 20);
    defs.Add(QStringLiteral("NAME"), ftString, 500);
    defs.Add(QStringLiteral("SALDOB"), ftFloat);
    defs.Add(QStringLiteral("SALDOE"), ftFloat);
    defs.Add(QStringLiteral("INN"), ftString, 12);
    defs.Add(QStringLiteral("KPP"), ftString, 9);
    defs.Add(QStringLiteral("OKATO"), ftString, 8000);
    defs.Add(QStringLiteral("PQ"), ftInteger);
    defs.Add(QStringLiteral("BDATE"), ftDate);
    defs.Add(QStringLiteral("EDATE"), ftDate);
}

// Fills the open table with a row a KBK of the payer's rows in the period and its balances; false when
// the period has none.
bool MakeDataForAct(TPersonalAccountWnd& window, TkvMemoryData& table)
{
    const TAccountPrintInput input = PrintInput(window);
    const TBalanceTerritory territory = BalanceTerritory(input.TerritoryPrefixes, FS.Region);
    const std::vector<TKbkActRow> rows = ReadKbkActRows(input.Inn, input.Kpp, territory, input.Start, input.End);
    if (rows.empty())
        return false;
    for (const TKbkActRow& row : rows) {
        table.Append();
        const auto field = [&table](const char* name) { return table.FieldByName(QString::fromLatin1(name)); };
        field("KBK")->SetAsString(row.Kbk);
        field("NAME")->SetAsString(row.Name);
        field("SALDOB")->SetAsFloat(row.SaldoB.ToDouble());
        field("SALDOE")->SetAsFloat(row.SaldoE.ToDouble());
        field("INN")->SetAsString(input.Inn);
        field("KPP")->SetAsString(input.Kpp);
        field("OKATO")->SetAsString(territory.Text);
        field("PQ")->SetAsInteger(1);
        field("BDATE")->SetAsVariant(input.Start);
        field("EDATE")->SetAsVariant(input.End);
        table.Post();
    }
    return true;
}

// The act (12) or the card (18) by KBK over the table of MakeDataForAct.
void PrintActByOKATO(TPersonalAccountWnd& window, const TAccountPrint& print)
{
    TkvMemoryData table;
    DefineKbkTable(table);
    table.Open();
    const auto closeTable = qScopeGuard([&table] { table.Close(); });
    if (!MakeDataForAct(window, table)) {
        Show(&window, QMessageBox::Information, QStringLiteral("Предупреждение..."),
             QStringLiteral("За выбранный период начисления и поступления отсутствуют"));
        return;
    }
    const QStringList lines{
        QStringLiteral("_ОКАТОФ=") + window.OKATOEdit->text(),
        QStringLiteral("_СальдоН=") + ActBalanceText(BalanceCaption(window.PeriodStart, window.Balance.Opening)),
        QStringLiteral("_СальдоКонечное=") + ActBalanceText(BalanceCaption(window.PeriodEnd, window.Balance.Closing))};
    PrintReportTemplate(QString::fromUtf8(print.Template), [&] {
        AddReportVariables(lines);
        table.First();
        AddReportDataSet(&table, KbkTableLink, false);
    });
}

// The ticked rows among those read, in the order of ticking; the current row is found again.
std::vector<TTickedPeriodRow> ReadTickedRows(TPersonalAccountWnd& window)
{
    std::vector<TTickedPeriodRow> rows;
    TkvIBDataSet* data = window.PaymentArrival;
    const QString current = CurrentRowId(window);
    data->DisableControls();
    for (data->First(); !data->Eof(); data->Next()) {
        const QString id = data->FieldByName(QStringLiteral("ID"))->AsString();
        if (window.TickedIds.contains(id))
            rows.push_back({id, data->FieldByName(QStringLiteral("PQ"))->AsInteger(),
                            data->FieldByName(QStringLiteral("PYEAR"))->AsInteger(),
                            data->FieldByName(QStringLiteral("APPOINTMENT"))->AsString().trimmed()});
    }
    if (!current.isEmpty())
        data->Locate(QStringLiteral("ID"), current, TLocateOptions());
    data->EnableControls();
    return rows;
}

// The bridge's lines of the print; false when the user declined it.
bool BridgeLines(TPersonalAccountWnd& window, int number, QStringList& lines)
{
    const TAccountPrintInput input = PrintInput(window);
    switch (number) {
    case 15: lines = PaymentCardVariables(input); return true;
    case 16:
    case 17: lines = InfoByLimitsVariables(input); return true;
    case 19: lines = Act2019Variables(input); return true;
    case 20: lines = RegistryVariables(input); return true;
    case 13: {
        HideWaitWindow();
        if (!AskYes(&window, ClaimQuestion(input.End)))
            return false;
        ShowWaitWindow();
        lines = ClaimVariables(input, CurrentRowId(window), TickedPeriods(window.TickedIds, ReadTickedRows(window), false),
                               window.EndAmount->text());
        return true;
    }
    case 14: {
        const std::vector<TTickedPeriodRow> ticked = ReadTickedRows(window);
        lines = CoeffLetterVariables(input, CurrentRowId(window), TickedPeriods(window.TickedIds, ticked, true),
                                     TickedPeriods(window.TickedIds, ticked, false));
        return true;
    }
    default: return false;
    }
}

void PrintThroughBridge(TPersonalAccountWnd& window, const TAccountPrint& print)
{
    ShowWaitWindow();
    const auto hideWait = qScopeGuard([] { HideWaitWindow(); });
    const QString path = TemplatePath(print.Template);
    QStringList lines;
    try {
        if (!BridgeLines(window, print.Number, lines))
            return;
    } catch (const Exception& error) {
        HideWaitWindow();
        Show(&window, QMessageBox::Critical, QStringLiteral("Ошибка..."), error.Message);
        return;
    }
    HideWaitWindow();
    if (TemplateFound(window, path))
        JavaPrintTemplate(path, &lines, true);
}

void RecordIssuedAct(const TPersonalAccountWnd& window)
{
    if (window.ActJournal)
        WriteActJournal({window.PeriodStart, window.PeriodEnd, PeriodText(window), FS.Kodp, FS.Region, FS.WinUser,
                         FS.ComputerName});
}

}   // namespace

void AddAccountPrintItems(TPersonalAccountWnd& window, QMenu* menu)
{
    for (const TAccountPrint& print : Prints) {
        QAction* item = menu->addAction(QString::fromUtf8(print.Caption));
        item->setData(print.Number);
        const int number = print.Number;
        QObject::connect(item, &QAction::triggered, &window,
                         ShowingErrors(&window, [&window, number] { PrintAccountForm(window, number); }));
    }
}

void PrintAccountForm(TPersonalAccountWnd& window, int number)
{
    const TAccountPrint* found = nullptr;
    for (const TAccountPrint& print : Prints)
        if (print.Number == number)
            found = &print;
    if (!found)
        return;
    SetPrintContext(window);
    if (found->Path == TPrintPath::Bridge) {
        PrintThroughBridge(window, *found);
        return;
    }
    if (!TemplateFound(window, TemplatePath(found->Template)))
        return;
    switch (found->Path) {
    case TPrintPath::Context: PrintReportTemplate(QString::fromUtf8(found->Template)); break;
    case TPrintPath::WindowRows:
        if (found->Number == 9)
            PrintCardF(window, *found);
        else
            PrintNewAct(window, *found);
        break;
    case TPrintPath::KbkTable: PrintActByOKATO(window, *found); break;
    case TPrintPath::Bridge: break;
    }
    if (found->Act)
        RecordIssuedAct(window);
}

}   // namespace feecalc
