// The "Печать" menu of the financial-economic analysis: the module's templates with the print
// context, the window's list as a template's data set, the largest payers and the Java templates.
// The module's region code comes back after every item, a failed one included.

#include "modules/fees/ui/analysis/FinMon.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/PeriodCalendar.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>

namespace feecalc {

namespace {

constexpr int ReportMaximized = 2;
constexpr int OverpayersJavaTag = -1;   // the Java list of overpayers has no tag of its own

enum class TPrintKind { Template, List, Largest, JavaBy, JavaLimits, JavaOverpayers };

enum TPrintFlag : unsigned {
    RegionRestored = 1,   // the module's own region instead of the view's argument
    TerritoryText = 2,    // _СтрОКАТО: the field's text
    OkatoFilter = 4,      // OKATO: the field's codes
    ReportingSetup = 8,   // OKATO "#" and the codes, GOD and ADD_ID of the reporting period
    ReportingQuarter = 16 // the period index and the module's year from the reporting period
};

// "all" views; "period views" are those where "Период" is shown.
enum class TPrintViews { All, Period, Listed };

struct TPrintItem
{
    int Tag;
    const char* Item;
    TPrintKind Kind;
    const char* Template;
    unsigned Flags;
    TPrintViews Views;
    unsigned Listed;   // a bit per view
};

constexpr unsigned InViews(std::initializer_list<int> views)
{
    unsigned mask = 0;
    for (int view : views)
        mask |= 1u << view;
    return mask;
}

const TPrintItem FinEcoPrintItems[] = {
    {1, "Отчет о выполнении плановых показателей...", TPrintKind::Template, "PaymentsReport.dbr", RegionRestored,
     TPrintViews::All, 0},
    {2, "Динамика платежей за негативное воздействие", TPrintKind::Template, "PaymentTrac.dbr", 0, TPrintViews::All, 0},
    {3, "Список задолжников по платежам за негативное воздействие на окружающую среду", TPrintKind::List,
     "ListOfDebtorN.dbr", 0, TPrintViews::Listed, InViews({1})},
    {16, "Список задолжников по платежам за негативное воздействие на окружающую среду по отчетному периоду "
         "(квартал, год)",
     TPrintKind::List, "ListOfDebtorN.dbr", 0, TPrintViews::Listed, InViews({9})},
    {10, "Список плательщиков имеющих переплату по платежам за негативное воздействие на окружающую среду",
     TPrintKind::Template, "ListOfObligees.dbr", 0, TPrintViews::Listed, InViews({8})},
    {55, "Список плательщиков имеющих переплату по платежам за негативное воздействие на окружающую среду без учета "
         "входящего сальдо",
     TPrintKind::Template, "ListOfObligees.dbr", 0, TPrintViews::Listed, InViews({17})},
    {4, "Анализ плательщиков по сумме платежей за негативное воздействие на окружающую среду", TPrintKind::List,
     "ListOfPayments.dbr", 0, TPrintViews::Listed, InViews({2, 6})},
    {8, "Анализ задолжников по сумме задолженности", TPrintKind::List, "ListOfDebtorN.dbr", 0, TPrintViews::Listed,
     InViews({7, 12})},
    {5, "Реестр плательщиков за негативное воздействие на окружающую среду", TPrintKind::List, "ListOfPayer.dbr", 0,
     TPrintViews::Listed, InViews({3, 11, 13, 16})},
    {21, "Реестр плательщиков по видам негативного воздействия на окружающую среду (по датам платежа/начисления)",
     TPrintKind::List, "payment_paybymode.dbr", TerritoryText | OkatoFilter, TPrintViews::Listed, InViews({10})},
    {30, "Информация по начислениям, в разрезе предприятий (по датам)", TPrintKind::JavaLimits, "PaymentApp03.jdbr",
     RegionRestored, TPrintViews::Listed, InViews({10})},
    {31, "Информация по начислениям, в разрезе предприятий ", TPrintKind::JavaLimits, "PaymentApp04.jdbr",
     RegionRestored, TPrintViews::Period, 0},
    {32, "Информация по начислениям, в разрезе предприятий по видам негативного воздействия", TPrintKind::JavaLimits,
     "PaymentApp05.jdbr", RegionRestored, TPrintViews::All, 0},
    {6, "Поступление платежей за выбранные квартал, год", TPrintKind::Template, "ListOfP1.dbr", ReportingSetup,
     TPrintViews::Listed, InViews({4})},
    {7, "Начисленная плата за выбранные квартал, год", TPrintKind::Template, "ListOfP2.dbr",
     RegionRestored | ReportingSetup, TPrintViews::Listed, InViews({5})},
    {OverpayersJavaTag, "Список плательщиков имеющих переплату по платежам за негативное воздействие",
     TPrintKind::JavaOverpayers, "PaymentApp06.jdbr", 0, TPrintViews::All, 0},
    {12, "Поступление платежей за период (по дате поступления)", TPrintKind::Template, "payment_c01.dbr",
     TerritoryText | OkatoFilter | RegionRestored, TPrintViews::Period, 0},
    {13, "Начисления в разрезе предприятий за период (по дате начисления)", TPrintKind::Template, "payment_d01.dbr",
     TerritoryText | OkatoFilter, TPrintViews::Period, 0},
    {14, "Отчет по начисленным суммам платы за период (по дате начисления)", TPrintKind::Template, "payment_d02.dbr",
     TerritoryText | OkatoFilter | RegionRestored, TPrintViews::Period, 0},
    {15, "Отчет по начисленным суммам платы за выбранный квартал, год", TPrintKind::Template, "payment_d03.dbr",
     TerritoryText | OkatoFilter | ReportingQuarter, TPrintViews::Listed, InViews({4, 5, 9})},
    {9, "Информация о плательщиках", TPrintKind::Template, "ИнформацияОПлательщиках.dbr", TerritoryText | OkatoFilter,
     TPrintViews::Listed, InViews({2, 6})},
    {11, "Информация о крупнейших плательщиках...", TPrintKind::Largest, "payment_feecalc.dbr", 0, TPrintViews::Listed,
     InViews({2, 6})},
    {29, "Информация по плате за негативное воздействие на окружающую среду", TPrintKind::List,
     "ListOfPayByPeriod.dbr", 0, TPrintViews::Listed, InViews({2, 3, 6, 10, 11, 13})},
    {22, "Анализ (динамика) количества зарегистрированных предприятий плательщиков.", TPrintKind::Template,
     "NmbOfPayers.dbr", TerritoryText | OkatoFilter, TPrintViews::All, 0},
    {17, "Форма предложений по выгрузке. Отходы", TPrintKind::Template, "waste_excel.dbr", OkatoFilter | RegionRestored,
     TPrintViews::All, 0},
    {18, "Форма предложений по выгрузке. Воздух", TPrintKind::Template, "air_excel.dbr", OkatoFilter | RegionRestored,
     TPrintViews::All, 0},
    {19, "Форма предложений по выгрузке. Вода", TPrintKind::Template, "water_excel.dbr", OkatoFilter | RegionRestored,
     TPrintViews::All, 0},
    {20, "Форма предложений по выгрузке. Сводная", TPrintKind::Template, "totall_excel.dbr",
     OkatoFilter | RegionRestored, TPrintViews::All, 0},
    {51, "Приложение 1. Информация по начислениям за  выбросы стационарными объектами, в разрезе предприятий",
     TPrintKind::Template, "payment_appl01.dbr", OkatoFilter | RegionRestored, TPrintViews::All, 0},
    {52, "Приложение 2. Информация по начислениям за выбросы передвижными объектами, в разрезе предприятий",
     TPrintKind::Template, "payment_appl02.dbr", OkatoFilter | RegionRestored, TPrintViews::All, 0},
    {53, "Приложение 3. Информация по начислениям за сбросы, в разрезе предприятий", TPrintKind::Template,
     "payment_appl03.dbr", OkatoFilter | RegionRestored, TPrintViews::All, 0},
    {54, "Приложение 4. Информация по начислениям за размещение отходов, в разрезе предприятий", TPrintKind::Template,
     "payment_appl04.dbr", OkatoFilter | RegionRestored, TPrintViews::All, 0},
    {23, "Список природопользователей не предоставляющих расчет платы за негативное воздействие на окружающую среду",
     TPrintKind::List, "ListOfNoPayers.dbr", TerritoryText | OkatoFilter, TPrintViews::Listed, InViews({14})},
    {24, "Список природопользователей не предоставляющих расчет платы за негативное воздействие на окружающую среду "
         "(по данным предыдущего периода)",
     TPrintKind::List, "ListOfNoPayers.dbr", TerritoryText | OkatoFilter, TPrintViews::Listed, InViews({15})},
    {25, "Воздух, стационарные объекты. Информация по начислениям, в разрезе предприятий.", TPrintKind::JavaBy,
     "PaymentDetailAir1.jdbr", RegionRestored | TerritoryText | OkatoFilter, TPrintViews::Listed, InViews({10})},
    {26, "Воздух, передвижные объекты. Информация по начислениям, в разрезе предприятий.", TPrintKind::JavaBy,
     "PaymentDetailAir2.jdbr", RegionRestored | TerritoryText | OkatoFilter, TPrintViews::Listed, InViews({10})},
    {27, "Вода. Информация по начислениям, в разрезе предприятий.", TPrintKind::JavaBy, "PaymentDetailWater.jdbr",
     RegionRestored | TerritoryText | OkatoFilter, TPrintViews::Listed, InViews({10})},
    {28, "Отходы. Информация по начислениям, в разрезе предприятий.", TPrintKind::JavaBy, "PaymentDetailWaste.jdbr",
     RegionRestored | TerritoryText | OkatoFilter, TPrintViews::Listed, InViews({10})},
};

const TPrintItem* PrintItemOf(const QAction* item)
{
    const int index = item->data().toInt();
    return index >= 0 && index < int(std::size(FinEcoPrintItems)) ? &FinEcoPrintItems[index] : nullptr;
}

QString TemplatePath(const QString& name)
{
    return FS.ModuleFolder + QStringLiteral("шаблоны/") + name;
}

}   // namespace

void TFinEcoWnd::BuildPrintMenu()
{
    QMenu* appendices = nullptr;
    for (int i = 0; i < int(std::size(FinEcoPrintItems)); ++i) {
        const TPrintItem& print = FinEcoPrintItems[i];
        QMenu* target = PrintMenu;
        if (print.Tag >= 51 && print.Tag <= 54) {
            if (!appendices)
                appendices = PrintMenu->addMenu(QStringLiteral("Формы предложений по выгрузке (Приложения 1-4)"));
            target = appendices;
        }
        QAction* act = target->addAction(QString::fromUtf8(print.Item));
        act->setData(i);
        act->setObjectName(QStringLiteral("PrintItem%1").arg(print.Tag));
        PrintActs << act;
        connect(act, &QAction::triggered, this, [this, act] { PrintClick(act); });
    }
}

void TFinEcoWnd::EnablePrintItems()
{
    for (QAction* act : PrintActs) {
        const TPrintItem* print = PrintItemOf(act);
        bool enabled = true;
        if (print->Views == TPrintViews::Period)
            enabled = PeriodViewShown(View);
        else if (print->Views == TPrintViews::Listed)
            enabled = (print->Listed >> View) & 1u;
        act->setEnabled(enabled);
    }
}

bool TFinEcoWnd::listOpen() const
{
    return View != FinEcoAnalysisView && PaymentInfo->Active();
}

void TFinEcoWnd::PrintClick(QAction* item)
{
    const TPrintItem* print = PrintItemOf(item);
    if (!print || !item->isEnabled())
        return;
    const QString ownRegion = FS.Region;
    const auto restore = qScopeGuard([ownRegion] { FS.Region = ownRegion; });
    if (print->Kind == TPrintKind::JavaOverpayers) {
        N53Click();
        return;
    }
    // the common setup
    TPrintContext& context = FS.Print;
    context.PeriodText = DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    context.UnitName = UnitText();
    context.Quarter = PeriodBox->currentIndex();
    context.God = Divisor();
    context.StartDate = PeriodStart;
    context.EndDate = PeriodEnd;
    const TFinEcoPrintSetup setup =
        FinEcoPrintSetup(View, OkatoEdit->text(), ownRegion, ToEdit->text(), FromEdit->text(), Reporting);
    context.MaxValue = setup.MaxValue;
    context.MinValue = setup.MinValue;
    FS.Region = setup.Region;
    context.Okato = setup.Okato;
    // the item's own setup
    const QString filter = TerritoryFilter(OkatoEdit->text());
    if (print->Flags & RegionRestored)
        FS.Region = ownRegion;
    if (print->Flags & TerritoryText)
        context.OkatoListText = OkatoEdit->text();
    if (print->Flags & OkatoFilter)
        context.Okato = filter;
    if (print->Flags & ReportingSetup) {
        context.Okato = QStringLiteral("#") + filter;
        context.OkatoListText = OkatoEdit->text();
        context.God = Reporting.BoundsYear();
        context.AddId = Reporting.Period + Reporting.Year;
        FS.Year = QString::number(Reporting.BoundsYear());
    }
    if (print->Flags & ReportingQuarter) {
        context.Quarter = Reporting.BoundsIndex();
        FS.Year = QString::number(Reporting.BoundsYear());
    }
    switch (print->Kind) {
    case TPrintKind::Template: PrintReportTemplate(QString::fromUtf8(print->Template)); break;
    case TPrintKind::List:
        switch (print->Tag) {
        case 4: PrintNewListOfPayments(); break;
        case 5: PrintSelListOfPayer(); break;
        case 21: PrintPayByMode(); break;
        case 23:
        case 24: PrintListOfNoPayers(print->Tag); break;
        case 29: PrintPayersList(); break;
        default: PrintNewListOfDebtor(print->Tag); break;
        }
        break;
    case TPrintKind::Largest: PrintLocal(); break;
    case TPrintKind::JavaBy: PrintPaymentBy(print->Tag); break;
    case TPrintKind::JavaLimits: PrintInfoByLimits(print->Tag - 29); break;
    case TPrintKind::JavaOverpayers: break;
    }
}

void TFinEcoWnd::PrintNewListOfDebtor(int tag)
{
    printList(tag, QStringLiteral("ListOfDebtorN.dbr"));
}

void TFinEcoWnd::PrintNewListOfPayments()
{
    printList(4, QStringLiteral("ListOfPayments.dbr"));
}

void TFinEcoWnd::PrintSelListOfPayer()
{
    printList(5, View == 11 ? QStringLiteral("ListOfPayerQY.dbr") : QStringLiteral("ListOfPayer.dbr"));
}

void TFinEcoWnd::PrintPayByMode()
{
    printList(21, QStringLiteral("payment_paybymode.dbr"));
}

void TFinEcoWnd::PrintListOfNoPayers(int tag)
{
    printList(tag, QStringLiteral("ListOfNoPayers.dbr"));
}

void TFinEcoWnd::PrintPayersList()
{
    printList(29, QStringLiteral("ListOfPayByPeriod.dbr"));
}

void TFinEcoWnd::printList(int tag, const QString& name)
{
    const bool debtors = tag == 3 || tag == 16 || tag == 8;
    const bool payments = tag == 4;
    const bool byMode = tag == 21;
    if (!debtors && !payments && !listOpen())
        return;
    ShowWaitWindow();
    const auto hide = qScopeGuard([] { HideWaitWindow(); });
    const QString path = TemplatePath(name);
    if (!QFile::exists(path)) {
        HideWaitWindow();
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
        return;
    }
    if (NewReportForm() == 0)
        return;
    try {
        ::ReportQueryCallback = AnswerReportQuery;
        const auto forget = qScopeGuard([] { ::ReportQueryCallback = nullptr; });
        TPrintContext& context = FS.Print;
        QStringList variables;
        if (debtors || payments) {
            const QString territory = OkatoEdit->text().trimmed();
            variables << QStringLiteral("_РегионРайон=") +
                             (territory.isEmpty() ? RegionFullName : QStringLiteral("ОКАТО: ") + territory);
            if (payments)
                variables << QStringLiteral("_СтрОКАТО=ОКАТО: ") + OkatoEdit->text();
            const bool reporting = View == 9;
            variables << QStringLiteral("_Период=") + context.PeriodText
                      << QStringLiteral("_Макс=") + (reporting ? QStringLiteral("0") : ToEdit->text())
                      << QStringLiteral("_Мин=") + (reporting ? QStringLiteral("0") : FromEdit->text());
        } else {
            if (!byMode) {
                context.OrderType = ListOrder;
                context.Divisor = ListDivisor;
                context.AddId = Reporting.Period + Reporting.Year;
            }
            variables << QStringLiteral("_Период=") + context.PeriodText
                      << QStringLiteral("_СтрОКАТО=") + OkatoEdit->text();
        }
        SetReportVariables();
        AddReportVariables(variables);
        PaymentInfo->First();
        AddReportDataSet(PaymentInfo, 0, false);
        LoadReportTemplateFile(path, -1);
        HideWaitWindow();
        OpenReportWindow(true, ReportMaximized);
        ReleaseReportForm(true);
    } catch (const Exception& error) {
        ReleaseReportForm(true);
        HideWaitWindow();
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), error.Message);
    }
}

void TFinEcoWnd::PrintLocal()
{
    if (!listOpen())
        return;
    const QString path = TemplatePath(QStringLiteral("payment_feecalc.dbr"));
    if (!QFile::exists(path)) {
        HideWaitWindow();
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
        return;
    }
    if (NewReportForm() == 0)
        return;
    try {
        TkvMemoryData payers;
        auto& defs = payers.FieldDefs();
        defs.Add(QStringLiteral("NMB"), ftInteger);
        defs.Add(QStringLiteral("NAME"), ftString, 250);
        defs.Add(QStringLiteral("INN"), ftString, 15);
        defs.Add(QStringLiteral("OKVED"), ftString, 15);
        const char* sums[] = {"SUMM",   "SUMM01", "SUMM02", "SUMM03", "SUMM04",
                              "SUMM05", "SUMM06", "SUMM07", "SUMM08", "SUMM09"};
        for (const char* sum : sums)
            defs.Add(QLatin1String(sum), ftFloat);
        payers.Open();
        // the territory of the field, else the module's region
        const QString territories = TerritoryFilter(OkatoEdit->text());
        const QString sql = QStringLiteral(
            "select sum(AMOUNT), sum(AN4), sum(AL1), sum(AS4), sum(AN5) + sum(AS5), sum(AN2), sum(AL2), sum(AS2), "
            "sum(AL3), sum(AS3) from PAYMENT_ARRIVAL where DTURNS = 1 and (GetNumValue(RETREC) = 0 or "
            "GetNumValue(RETREC) > 3) and GetNumValue(RETREC) not in (10, 11, 13) and GetNumValue(APPTYPE) = 1 "
            "and PDATE between :pBDATE and :pEDATE and INN = :pINN and (PAYMENT_TERRITORY_MATCH(OKATO, :pOKATO) = 1 "
            "and (:pBYOKATO = 1 or REG starting with :pREG))");
        Grid->setUpdatesEnabled(false);
        const auto resume = qScopeGuard([this] { Grid->setUpdatesEnabled(true); });
        int number = 0;
        for (PaymentInfo->First(); !PaymentInfo->Eof(); PaymentInfo->Next()) {
            const QString inn = PaymentInfo->FieldByName(QStringLiteral("INN"))->AsString().trimmed();
            if (inn.isEmpty())
                break;
            if (payers.Locate(QStringLiteral("INN"), inn, {}))
                continue;
            const std::vector<QVariantList> rows =
                DM->QueryRows(sql, {PeriodStart, PeriodEnd, inn, territories, territories.isEmpty() ? 0 : 1,
                                    IsChosen(FS.Region) ? FS.Region : QString()});
            payers.Append();
            payers.FieldByName(QStringLiteral("NMB"))->SetAsInteger(++number);
            payers.FieldByName(QStringLiteral("NAME"))->SetAsString(PaymentInfo->FieldByName(QStringLiteral("NAME"))->AsString());
            payers.FieldByName(QStringLiteral("INN"))->SetAsString(inn);
            if (TField* okved = PaymentInfo->FindField(QStringLiteral("OKVED")))
                payers.FieldByName(QStringLiteral("OKVED"))->SetAsString(okved->AsString());
            for (int i = 0; i < 10; ++i)
                payers.FieldByName(QLatin1String(sums[i]))->SetAsFloat(rows.empty() ? 0 : rows[0].value(i).toDouble());
            payers.Post();
        }
        payers.SortOnFields(QStringLiteral("NMB"));
        payers.First();
        ::ReportQueryCallback = AnswerReportQuery;
        const auto forget = qScopeGuard([] { ::ReportQueryCallback = nullptr; });
        SetReportVariables();
        AddReportVariables({QStringLiteral("_РегионРайон=") + RegionFullName,
                            QStringLiteral("_Период=") + FS.Print.PeriodText});
        AddReportDataSet(&payers, 0, false);
        LoadReportTemplateFile(path, -1);
        OpenReportWindow(true, ReportMaximized);
        ReleaseReportForm(true);
    } catch (const Exception& error) {
        ReleaseReportForm(true);
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), error.Message);
    }
}

QStringList TFinEcoWnd::javaLines(bool limits) const
{
    const QString period = FS.Print.PeriodText.isEmpty()
                               ? DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd))
                               : FS.Print.PeriodText;
    const QString filter = TerritoryFilter(OkatoEdit->text());
    const QString start = PeriodStart.toString(QStringLiteral("dd.MM.yyyy"));
    const QString end = PeriodEnd.toString(QStringLiteral("dd.MM.yyyy"));
    if (!limits)
        return {QStringLiteral("_СтрокаЗаголовка=за период ") + period + QStringLiteral(" по ОКАТО: ") + OkatoEdit->text(),
                QStringLiteral("OKATO=#444") + filter, QStringLiteral("BDATE=") + start, QStringLiteral("EDATE=") + end};
    return {QStringLiteral("_Наименование=за ") + period + QStringLiteral(" по ОКАТО ") + OkatoEdit->text(),
            QStringLiteral("OKATO=") + filter, QStringLiteral("BDATE=") + start, QStringLiteral("EDATE=") + end,
            QStringLiteral("INN=1"), QStringLiteral("KPP=1")};
}

void TFinEcoWnd::PrintPaymentBy(int tag)
{
    const char* names[] = {"PaymentDetailAir1.jdbr", "PaymentDetailAir2.jdbr", "PaymentDetailWater.jdbr",
                           "PaymentDetailWaste.jdbr"};
    PrintJavaTemplateOrSay(this, QString::fromLatin1(names[qBound(25, tag, 28) - 25]), javaLines(false));
}

void TFinEcoWnd::PrintInfoByLimits(int kind)
{
    const char* names[] = {"PaymentApp03.jdbr", "PaymentApp04.jdbr", "PaymentApp05.jdbr"};
    PrintJavaTemplateOrSay(this, QString::fromLatin1(names[qBound(1, kind, 3) - 1]), javaLines(true));
}

void TFinEcoWnd::N53Click()
{
    PrintJavaTemplateOrSay(this, QStringLiteral("PaymentApp06.jdbr"), javaLines(true).mid(0, 4));
}

}   // namespace feecalc
