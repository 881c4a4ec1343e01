// The print menu of the analysis of accruals and arrivals: the report templates of the period and
// territory, the KBK prints over the ticked codes, the lists of the shown rows, the appendices of
// order 64 and the Java appendices. Territories reach the templates as the OKATO field's prefixes,
// a bound value the templates' queries match with PAYMENT_TERRITORY_MATCH.

#include "modules/fees/ui/analysis/APayWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/FeeOpeners.h"

#include "modules/fees/ui/analysis/AnalysisWindowParts.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/report/ReportBinding.h"

#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>

namespace feecalc {

namespace {

QString APayDateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

const char* const ActTemplates[10] = {nullptr,
                                      "AccountOfPayments.dbr",
                                      "PaymentsReport.dbr",
                                      "Payment1PNV.dbr",
                                      "Payment1BF.dbr",
                                      "PaymentActUFK.dbr",
                                      nullptr,
                                      nullptr,
                                      "AddingOfPayments.dbr",
                                      "ArrivalOfPayments.dbr"};

}   // namespace

void TAPayWnd::buildPrintMenu()
{
    PrintMenu = new QMenu(QStringLiteral("Печать"), this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    const auto item = [this](const QString& caption, const std::function<void()>& body) {
        QAction* act = PrintMenu->addAction(caption);
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
        return act;
    };
    const auto act = [this, &item](int tag, const QString& caption) {
        PrnAct[tag] = item(caption, [this, tag] { PrnActExecute(tag); });
        PrnAct[tag]->setObjectName(QStringLiteral("PrnAct%1").arg(tag));
    };
    act(1, QStringLiteral("Поступление платежей"));
    act(2, QStringLiteral("Отчет о выполнении плановых показателей..."));
    act(3, QStringLiteral("Отчет о поступлении платежей за негативное воздействие на окружающую среду 1-ПНВ"));
    act(4, QStringLiteral("Информация о поступлении доходов федеральный бюджет 1-БФ(Доход)"));
    PrnAct[4]->setVisible(false);
    PrnAct[4]->setEnabled(false);
    act(6, QStringLiteral("Отчет о плате за негативное воздействие на окружающую среду"));
    act(5, QStringLiteral("Акт сверки расчетов с УФК"));
    act(7, QStringLiteral("Анализ \"задвоенных\" начислений за выбранный период"));
    act(8, QStringLiteral("Начисление платежей по КБК"));
    act(9, QStringLiteral("Поступление платежей по КБК"));
    PrintMenu->addSeparator();
    const char* const appendices[3] = {
        "Приложение № 7 к приказу Федеральной службы по надзору в сфере природопользования № 64 от 22.02.2012",
        "Приложение № 8 к приказу Федеральной службы по надзору в сфере природопользования № 64 от 22.02.2012",
        ("Приложение № 9 к приказу Федеральной службы по надзору в сфере природопользования № 64 от 22.02.2012 (с "
         "изменениями от 27 августа 2012 г.)")};
    for (int i = 0; i < 3; ++i) {
        Print64Act[i] = item(QString::fromUtf8(appendices[i]), [this, i] { Print64Click(7 + i); });
        Print64Act[i]->setObjectName(QStringLiteral("Print64Act%1").arg(7 + i));
    }
    PrintRAct = item(QStringLiteral("Реестр начислений"), [this] { PrintRClick(); });
    PrintRAct->setObjectName(QStringLiteral("PrintRAct"));
    PrintMenu->addSeparator();
    JavaAct[0] = item(QStringLiteral("Приложение 1. Информация по начислениям за выбросы ЗВ стационарными объектами в "
                                     "разрезе предприятий"),
                      [this] { ArrivalByFactoryClick(0); });
    JavaAct[1] = item(QStringLiteral("Приложение 2. Информация по начислениям за сбросы, в разрезе предприятий"),
                      [this] { ArrivalByFactoryClick(1); });
    JavaAct[2] = item(QStringLiteral("Приложение 4. Плата за негативное воздействие на окружающую среду"),
                      [this] { NewNotesClick(0); });
    JavaAct[3] = item(QStringLiteral("Приложение 6. Плата за негативное воздействие на окружающую среду по видам "
                                     "экономической деятельности"),
                      [this] { NewNotesClick(1); });
}

void TAPayWnd::setPrintPeriodAndTerritory()
{
    const QString okato = OKATOEdit->text().trimmed();
    FS.Print.PeriodText = DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    FS.Print.StartDate = PeriodStart;
    FS.Print.EndDate = PeriodEnd;
    // the territory's prefixes, which the templates match as a bound value; the region's OKATO of the
    // last load stays without them
    if (!okato.isEmpty())
        FS.Print.Okato = okato;
    FS.Print.OkatoListText = okato;
}

void TAPayWnd::PrnActExecute(int tag)
{
    const QString okato = OKATOEdit->text().trimmed();
    setPrintPeriodAndTerritory();
    const QString region = FS.Region;
    const auto restore = qScopeGuard([region] { FS.Region = region; });
    if ((tag == 1 || tag == 2) && !okato.isEmpty())
        FS.Region = QLatin1Char('#') + okato;
    if (tag == 2) {
        const int year = StrToIntDef(FS.Year, QDate::currentDate().year());
        FS.Print.StartDate = QDate(year, 1, 1);
        FS.Print.EndDate = QDate(year, 12, 31);
        FS.Print.PeriodText = DescribePeriodInWords(DateFromQt(FS.Print.StartDate), DateFromQt(FS.Print.EndDate));
    }
    if (tag == 6) {
        PrintPaymentRepN();
        return;
    }
    if (tag == 7) {
        PrintDoubleDebet();
        return;
    }
    if (tag == 5 || tag == 8 || tag == 9) {
        if (!StoreTickedKbk(Ticked)) {
            Show(this, QMessageBox::Warning, QStringLiteral("Пердупреждение..."), QStringLiteral("КБК не выбраны"));
            return;
        }
    }
    if (tag >= 1 && tag <= 9 && ActTemplates[tag])
        PrintReportTemplate(QString::fromLatin1(ActTemplates[tag]));
}

void TAPayWnd::printWithDataSet(const QString& templateName, TkvIBDataSet* rows, int variables)
{
    FS.Print.PeriodText = DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    FS.Print.StartDate = PeriodStart;
    FS.Print.EndDate = PeriodEnd;
    PrintTemplateOrSay(this, templateName, [&] {
        QStringList lines;
        if (variables > 0)
            lines << QStringLiteral("_КДата=") + APayDateText(PeriodEnd) << QStringLiteral("_Период=") + FS.Print.PeriodText;
        if (variables > 1)
            lines << QStringLiteral("_ТерОрган=") +
                         DM->QueryFirstValue(QStringLiteral("select first 1 NKOM from KOMDATA where :pREG starting with "
                                                            "REG and coalesce(REG, '') <> '' order by ID"),
                                             {FS.Region});
        AddReportVariables(lines);
        if (rows->Active())
            rows->First();
        AddReportDataSet(rows, 0, false);
    });
}

void TAPayWnd::PrintDoubleDebet()
{
    printWithDataSet(QStringLiteral("DoubleDebet.dbr"), PaymentArrival, 1);
}

void TAPayWnd::PrintPaymentRepN()
{
    printWithDataSet(QStringLiteral("payment_rep2010.dbr"), PaymentArrivalBD, 2);
}

void TAPayWnd::PrintRClick()
{
    printWithDataSet(QStringLiteral("payment_rp.dbr"), PaymentArrival, 0);
}

void TAPayWnd::Print64Click(int tag)
{
    setPrintPeriodAndTerritory();
    if (tag == 9) {
        const QString answer =
            RunFeeChoice(QStringLiteral("AskCalcInterval"), {QStringLiteral("Выберите период"), PeriodEnd, PeriodStart});
        if (answer.isEmpty())
            return;
        const QString items = answer + QLatin1Char(';');
        FS.Print.Quarter = StrToIntDef(ExtractDelimitedItem(items, QStringLiteral(";"), 1), 1);
        FS.Year = ExtractDelimitedItem(items, QStringLiteral(";"), 2);
    }
    PrintReportTemplate(tag == 7 ? QStringLiteral("payment_p6401.dbr")
                        : tag == 8 ? QStringLiteral("payment_p6408.dbr")
                                   : QStringLiteral("payment_p6409.dbr"));
}

void TAPayWnd::printJava(int appendix, const QString& templateName, const QStringList& lines)
{
    // the appendix's rows go to the bridge as its data set DS1, their values bound here
    TkvIBDataSet rows;
    rows.SetDatabase(&DM->MainDB);
    rows.SetTransaction(&DM->MainTR);
    rows.CanEdit = rows.CanInsert = rows.CanDelete = false;
    OpenAnalysisRows(&rows, JavaAppendixStatements(appendix, filter({}), StrToIntDef(FS.Year, PeriodEnd.year())));
    AddJavaReportDataSet(QStringLiteral("DS1"), &rows);
    PrintJavaTemplateOrSay(this, templateName, lines);
}

void TAPayWnd::ArrivalByFactoryClick(int tag)
{
    const QString okato = OKATOEdit->text().trimmed();
    printJava(tag == 0 ? 1 : 2, tag == 0 ? QStringLiteral("PaymentOrder01.jdbr") : QStringLiteral("PaymentOrder02.jdbr"),
              {QStringLiteral("_Наименование=за период с ") + APayDateText(PeriodStart) + QStringLiteral(" по ") +
                   APayDateText(PeriodEnd) + QStringLiteral(" по ") + okato,
               QStringLiteral("OKATO=") + okato, QStringLiteral("BDATE=") + APayDateText(PeriodStart),
               QStringLiteral("EDATE=") + APayDateText(PeriodEnd)});
}

void TAPayWnd::NewNotesClick(int tag)
{
    const QString head = tag == 0 ? QStringLiteral("_Наименование=Таблица 4. Плата за негативное воздействие на окружающую "
                                                   "среду по ")
                                  : QStringLiteral("_Наименование=Таблица 6. Плата за негативное воздействие на окружающую "
                                                   "среду по видам экономической деятельности по ");
    printJava(tag == 0 ? 4 : 6, tag == 0 ? QStringLiteral("PaymentOrder04.jdbr") : QStringLiteral("PaymentOrder06.jdbr"),
              {head + GetLocalName(true) + QStringLiteral(" за ") + FS.Year + QStringLiteral(" год, тыс.руб"),
               QStringLiteral("OKATO=") + OKATOEdit->text().trimmed(), QStringLiteral("PYEAR=") + FS.Year});
}

}   // namespace feecalc
