#include "modules/fees/ui/FeePrint.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"

#include "shared/data/JavaReport.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Params.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"

#include <QFile>
#include <QScopeGuard>
#include <QMessageBox>
#include <QRegularExpression>

namespace feecalc {

namespace {

constexpr int MaximizedWindow = 2;
constexpr int WaterNormSheet = 9;   // the sheet of the water fee by norms

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// The water fee's sheet by norms shows only when the quarter has such rows.
void ShowWaterNormSheet()
{
    if (!DM || !Repcore.SetSheetVisible)
        return;
    const int count = DM->QueryFirstValue(QStringLiteral("select count(*) from PLATA_WATER_DATA where ICALCNORM = 1 "
                                                         "and KODP = :pKODP and YEAR_ = :pYEAR and QUART = :pQUART"),
                                          {FS.Kodp, FS.Year.toInt(), FS.Print.Quarter})
                          .toInt();
    Repcore.SetSheetVisible(WaterNormSheet, count > 0 ? 1 : 0);
}

}   // namespace

QStringList ReportVariables()
{
    const TPrintContext& print = FS.Print;
    QStringList lines;
    if (!FS.Region.isEmpty()) {
        try {
            const QString fullName = DM ? DM->GetRegionFullName(FS.Region) : QString();
            lines << QStringLiteral("_Регион=") + FS.Region << QStringLiteral("_РегионРайон=") + fullName;
        } catch (...) {
            lines.clear();   // the region's variables are left out
        }
    }
    const auto range = [](double value) { return FloatToStrF(value, TFloatFormat::ffFixed, 2, 15); };
    lines << QStringLiteral("_Предприятие=") + print.FactoryName << QStringLiteral("_Год=") + FS.Year
          << QStringLiteral("_СуммаПлаты=") + FloatToStrF(print.PaymentSum, TFloatFormat::ffFixed, 12, 2)
          << QStringLiteral("_Период=") + print.PeriodText << QStringLiteral("_КВ=%1").arg(print.Quarter)
          << QStringLiteral("_Разрешение=") + print.Permit << QStringLiteral("_ТипРеестра=%1").arg(print.OrderType)
          << QStringLiteral("_НДата=") + DateText(print.StartDate) << QStringLiteral("_КДата=") + DateText(print.EndDate)
          << QStringLiteral("_НЕд=") + print.UnitName << QStringLiteral("PREG=") + FS.Region
          << QStringLiteral("_Макс=") + range(print.MaxValue) << QStringLiteral("_Мин=") + range(print.MinValue)
          << QStringLiteral("_ОКАТО=") + print.Okato << QStringLiteral("_СтрОКАТО=") + print.OkatoListText
          << QStringLiteral("_OKPO=") + print.Okpo << QStringLiteral("_INN=") + print.Inn
          << QStringLiteral("_KPP=") + print.Kpp << QStringLiteral("_KBK=") + print.Kbk;
    return lines;
}

void SetReportVariables()
{
    AddReportVariables(ReportVariables());
}

void FillReportParameter(TParam& param)
{
    const TPrintContext& print = FS.Print;
    const QString name = param.Name.toUpper();
    if (name == QLatin1String("YEAR_"))
        param.SetAsString(FS.Year);
    else if (name == QLatin1String("INN"))
        param.SetAsString(print.QueryInn);
    else if (name == QLatin1String("KPP"))
        param.SetAsString(print.QueryKpp);
    else if (name == QLatin1String("KODP") || name == QLatin1String("PKODP"))
        param.SetAsString(FS.Kodp);
    else if (name == QLatin1String("REG") || name == QLatin1String("PREG"))
        param.SetAsString(FS.Region);
    else if (name == QLatin1String("OKATO") || name == QLatin1String("OKATON"))
        param.SetAsString(print.Okato);
    else if (name == QLatin1String("GOD"))
        param.SetAsInteger(print.God);
    else if (name == QLatin1String("PQ") || name == QLatin1String("KV"))
        param.SetAsInteger(print.Quarter);
    else if (name == QLatin1String("ADD_ID"))
        param.SetAsString(print.AddId);
    else if (name == QLatin1String("ID_W"))
        param.SetAsString(print.WasteId);
    else if (name == QLatin1String("KBK"))
        param.SetAsString(print.Kbk);
    else if (name == QLatin1String("BDATE"))
        param.SetValue(print.StartDate);
    else if (name == QLatin1String("YDATE"))
        param.SetValue(QDate(print.StartDate.year(), 1, 1));
    else if (name == QLatin1String("EDATE"))
        param.SetValue(print.EndDate);
    else if (name == QLatin1String("ORDERTYPE"))
        param.SetAsInteger(print.OrderType);
    else if (name == QLatin1String("GLOBALDIVISOR"))
        param.SetAsInteger(print.Divisor);
    else if (name == QLatin1String("GLMAX"))
        param.SetAsFloat(print.MaxValue);
    else if (name == QLatin1String("GLMIN"))
        param.SetAsFloat(print.MinValue);
}

void AnswerReportQuery(const char* queryText, std::int32_t linkId, std::int32_t crossTab)
{
    AddTemplateQuery(queryText, linkId, crossTab, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr,
                     FillReportParameter);
}

void ReportDrillDownCallback(std::int32_t, std::int32_t, const char* text)
{
    if (!text || !*text)
        return;
    QString report;
    for (const QString& line : FromWin1251(text).split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        const QString name = line.section(QLatin1Char('='), 0, 0);
        const QString value = line.section(QLatin1Char('='), 1);
        if (name == QLatin1String("_WASTEID"))
            FS.Print.AddId = value;
        else if (name == QLatin1String("_WASTEREP"))
            report = value;
    }
    if (report == QLatin1String("1"))
        PrintReportTemplate(QStringLiteral("waste_detailp.dbr"));
    else if (report == QLatin1String("2"))
        PrintReportTemplate(QStringLiteral("waste_details.dbr"));
}

void PrintReportTemplate(const QString& templateName, const std::function<void()>& addReportData,
                         const std::function<void()>& afterLoad)
{
    if (templateName.isEmpty() || NewReportForm() == 0)
        return;
    try {
        ::ReportQueryCallback = AnswerReportQuery;
        SetReportVariables();
        if (addReportData)
            addReportData();
        if (Repcore.SetExtFunc)
            Repcore.SetExtFunc(ReportDrillDownCallback);
        LoadReportTemplateFile(FS.ModuleFolder + QStringLiteral("шаблоны/") + templateName, -1);
        if (templateName.contains(QLatin1String("plprvs")))
            ShowWaterNormSheet();
        if (afterLoad)
            afterLoad();
        OpenReportWindow(true, MaximizedWindow);
        ::ReportQueryCallback = nullptr;
        ReleaseReportForm(true);
    } catch (const Exception& error) {
        ::ReportQueryCallback = nullptr;
        ReleaseReportForm(true);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ошибка печати"), error.Message, QMessageBox::Ok);
        box.exec();
    }
}

QString JavaReportParams(const QStringList* variables)
{
    QStringList entries;
    if (!FS.Region.isEmpty()) {
        const QString fullName = DM ? DM->GetRegionFullName(FS.Region) : QString();
        entries << QStringLiteral("_Регион=") + fullName << QStringLiteral("_Район=") + fullName
                << QStringLiteral("_РегионРайон=") + fullName;
    }
    entries << QStringLiteral("_Предприятие=") + FS.Kodp << QStringLiteral("_Год=") + FS.Year
            << QStringLiteral("KODP=") + FS.Kodp << QStringLiteral("YEAR_=") + FS.Year
            << QStringLiteral("REG=") + FS.Region;
    QString text;
    for (const QString& entry : entries)
        if (!entry.section(QLatin1Char('='), 1).isEmpty())
            text += QLatin1Char('~') + entry;
    if (variables)
        for (const QString& line : *variables)
            text += QLatin1Char('~') + line;
    return text;
}

bool JavaPrintTemplate(const QString& templateName, const QStringList* variables, bool restoreFocus)
{
    if (Siblings.CatCloseKl)
        Siblings.CatCloseKl();
    return PrintJavaTemplate(templateName, JavaReportParams(variables), restoreFocus) == 1;
}

}   // namespace feecalc

namespace feecalc {

bool TemplatePresentOrSay(QWidget* parent, const QString& templateName)
{
    const QString path = FS.ModuleFolder + QStringLiteral("шаблоны/") + templateName;
    if (QFile::exists(path))
        return true;
    HideWaitWindow();
    Show(parent, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
    return false;
}

void PrintTemplateOrSay(QWidget* parent, const QString& templateName, const std::function<void()>& addReportData)
{
    ShowWaitWindow();
    const auto hide = qScopeGuard([] { HideWaitWindow(); });
    if (!TemplatePresentOrSay(parent, templateName))
        return;
    try {
        PrintReportTemplate(templateName, addReportData);
    } catch (const std::exception& error) {
        HideWaitWindow();
        Show(parent, QMessageBox::Critical, QStringLiteral("Ошибка..."), QString::fromUtf8(error.what()));
    }
}

void PrintJavaTemplateOrSay(QWidget* parent, const QString& templateName, const QStringList& variables)
{
    ShowWaitWindow();
    const QString path = FS.ModuleFolder + QStringLiteral("шаблоны/") + templateName;
    if (!TemplatePresentOrSay(parent, templateName))
        return;
    HideWaitWindow();
    try {
        JavaPrintTemplate(path, &variables, false);
    } catch (const std::exception& error) {
        Show(parent, QMessageBox::Critical, QStringLiteral("Ошибка..."), QString::fromUtf8(error.what()));
    }
}

}   // namespace feecalc
