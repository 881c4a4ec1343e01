#include "modules/fees/ui/waste/FeeReports.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/waste/FeeReportRules.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/GetCalcIntervalWnd.h"
#include "modules/fees/ui/waste/GetOKATOWnd.h"

#include "shared/forms/IntervalDlg.h"
#include "shared/forms/OpenerTable.h"

#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"

#include <QMessageBox>

namespace feecalc {

namespace {

enum TPrivileges { WithPrivileges, WithoutPrivileges, Cancelled };

TPrivileges AskPrivileges()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Печатать с учетом льгот (кнопка \"Да\") или без учета льгот (кнопка \"Нет\")?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return WithPrivileges;
    case QMessageBox::No: return WithoutPrivileges;
    default: return Cancelled;
    }
}

// Asks and prints the variant with privileges on Yes, the one without on No.
void PrintAsked(const char* withPrivileges, const char* withoutPrivileges)
{
    const TPrivileges answer = AskPrivileges();
    if (answer != Cancelled)
        PrintReportTemplate(QString::fromUtf8(answer == WithPrivileges ? withPrivileges : withoutPrivileges));
}

// The context of a period report: the period, its dates, the year and the period in words.
void SetPeriodContext(int period)
{
    const int year = StrToInt(FS.Year);
    FS.Print.Quarter = period;
    FS.Print.StartDate = QuarterBoundaryDate(period, year, 1);
    FS.Print.EndDate = QuarterBoundaryDate(period, year, 2);
    FS.Print.God = year;
    FS.Print.PeriodText = FeeReportPeriodText(period, FS.Year, FS.Print.PeriodText);
}

void SetFactoryName()
{
    FS.Print.FactoryName = DM->GetFactoryShortName(FS.Kodp);
}

int ModuleYearOrToday()
{
    return StrToIntDef(FS.Year, QDate::currentDate().year());
}

}   // namespace

int PrintFeeCalcReport(int period)
{
    SetPeriodContext(period);
    FS.Print.MaxValue = period;
    if (EnterpriseChosen()) {
        SetFactoryName();
        PrintAsked("plprvsL.dbr", "plprvs.dbr");
    } else {
        PrintReportTemplate(QStringLiteral("plprvslReg.dbr"));
    }
    return 0;
}

int PrintWastePaymentReport(int period)
{
    SetPeriodContext(period);
    SetFactoryName();
    PrintAsked("waste_payment_lg.dbr", "waste_payment.dbr");
    return 0;
}

int PrintDeductionsPlanReport()
{
    SetPeriodContext(0);
    SetFactoryName();
    PrintAsked("plprocprl.dbr", "plprocpr.dbr");
    return 0;
}

int PrintDeductionsReport(int period)
{
    SetPeriodContext(period);
    if (EnterpriseChosen()) {
        SetFactoryName();
        PrintAsked("plprocfL.dbr", "plprocf.dbr");
    }
    return 0;
}

int PrintPlanCalcReport()
{
    FS.Print.God = StrToInt(FS.Year);
    if (EnterpriseChosen()) {
        SetFactoryName();
        PrintReportTemplate(QStringLiteral("PlaneCalc.dbr"));
    } else {
        PrintReportTemplate(QStringLiteral("PlaneCalcReg.dbr"));
    }
    return 0;
}

int PrintOrder459Report(int kind)
{
    const int year = ModuleYearOrToday();
    FS.Print.StartDate = QDate(year, 1, 1);
    FS.Print.EndDate = QDate(year, 12, 31);
    const QString answer = Order459AsksPeriod(kind)
        ? AskCalcInterval(QStringLiteral("Выберите отчетный период..."), FS.Print.StartDate, FS.Print.EndDate)
        : QStringLiteral("5;") + FS.Year + QLatin1Char(';');
    FS.Year = QString::number(FS.Print.EndDate.year());
    if (answer.isEmpty())
        return 0;
    FS.Print.Quarter = StrToIntDef(answer.section(QLatin1Char(';'), 0, 0), 1);
    FS.Year = answer.section(QLatin1Char(';'), 1, 1);
    FS.Print.God = StrToIntDef(FS.Year, year);
    PrintReportTemplate(Order459Template(kind));
    return 0;
}

void PrintPaymentPlanReport(int flag)
{
    FS.Print.Okato = AskOkatoCode();
    if (FS.Print.Okato.isEmpty())
        return;
    FS.Print.Quarter = 0;
    FS.Print.God = StrToInt(FS.Year);
    if (flag == 0)
        PrintReportTemplate(QStringLiteral("paymentplane.dbr"));
}

int PrintPeriodReport(int kind)
{
    const int moduleYear = StrToIntDef(FS.Year, 0);
    const int year = moduleYear >= 1900 ? moduleYear : QDate::currentDate().year();
    TDateTime start = DateFromQt(QDate(year, 1, 1));
    TDateTime end = DateFromQt(QDate(year, 12, 31));
    if (SelectPeriodWithPresets(start, end) != 0)
        return 0;
    FS.Print.StartDate = DateToQt(start);
    FS.Print.EndDate = DateToQt(end);
    FS.Year = QString::number(FS.Print.EndDate.year());
    FS.Print.God = FS.Print.EndDate.year();
    FS.Print.PeriodText = DescribePeriodInWords(start, end);
    FS.Print.Quarter = RangeQuarter(FS.Print.StartDate, FS.Print.EndDate);
    static const char* const templates[] = {"PaymentDetail.dbr", "PaymentRedemption.dbr", "Форма_УТЭ_АПЛ.dbr",
                                            "Форма_УТЭ_ОС.dbr"};
    if (kind >= 0 && kind <= 3)
        PrintReportTemplate(QString::fromUtf8(templates[kind]));
    return 0;
}

void RegisterFeeReports(TOpenerTable& openers)
{
    const auto withArgument = [&openers](const char* name, int (*print)(int)) {
        openers.Register(QString::fromLatin1(name),
                         [print](const QVariantList& args) { return QVariant(print(args.value(0).toInt())); });
    };
    withArgument("PrintFeeCalcReport", PrintFeeCalcReport);
    withArgument("PrintWastePaymentReport", PrintWastePaymentReport);
    withArgument("PrintDeductionsReport", PrintDeductionsReport);
    withArgument("PrintOrder459Report", PrintOrder459Report);
    withArgument("PrintPeriodReport", PrintPeriodReport);
    openers.Register(QStringLiteral("PrintDeductionsPlanReport"),
                     [](const QVariantList&) { return QVariant(PrintDeductionsPlanReport()); });
    openers.Register(QStringLiteral("PrintPlanCalcReport"),
                     [](const QVariantList&) { return QVariant(PrintPlanCalcReport()); });
    openers.Register(QStringLiteral("PrintPaymentPlanReport"), [](const QVariantList& args) {
        PrintPaymentPlanReport(args.value(0).toInt());
        return QVariant(1);
    });
    openers.Register(QStringLiteral("AskOkatoCode"), [](const QVariantList&) { return QVariant(AskOkatoCode()); });
}

}   // namespace feecalc
