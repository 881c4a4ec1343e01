#include "modules/waste/ui/WastePrint.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"

#include "shared/data/JavaReport.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/data/Params.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

using namespace waste;

namespace {

constexpr int MaximizedWindow = 2;

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

void FillParameter(TParam& param)
{
    const TReportQueryValues values{WS.Year,       WS.Kodp,     WS.MainKodp,    WS.Region,    WS.ReportYear,
                                    WS.ReportType, WS.ReportId, WS.ReportMainId, WS.PeriodStart, WS.PeriodEnd,
                                    WS.WinUser};
    if (!FillReportQueryParameter(param, values) && param.Name.toUpper() == QLatin1String("MUSER"))
        param.SetAsString(WS.HostUser);
}

}   // namespace

void QueryTemplateDataSet(const char* sqlText, std::int32_t linkId, std::int32_t crossTab)
{
    AddTemplateQuery(sqlText, linkId, crossTab, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr,
                     FillParameter);
}

QStringList ReportVariables()
{
    QStringList lines;
    if (!WS.Region.isEmpty()) {
        try {
            const QString fullName = DM ? DM->GetRegionFullName(WS.Region) : QString();
            lines << QStringLiteral("_Регион=") + WS.Region << QStringLiteral("_РегионРайон=") + fullName
                  << QStringLiteral("Day=") + WS.PeriodStart.toString(QStringLiteral("dd"))
                  << QStringLiteral("Month=") + MonthNameOf(WS.PeriodStart.month())
                  << QStringLiteral("YEAR=") + WS.PeriodStart.toString(QStringLiteral("yyyy")) + QStringLiteral(" г");
        } catch (...) {
            lines.clear();   // the region's variables are left out
        }
    }
    lines << QStringLiteral("_Период=") + DescribePeriodInWords(DateFromQt(WS.PeriodStart), DateFromQt(WS.PeriodEnd))
          << QStringLiteral("_Дата1=") + DateText(WS.PeriodStart) << QStringLiteral("_Дата2=") + DateText(WS.PeriodEnd)
          << QStringLiteral("_Предприятие=") + WS.FactoryName << QStringLiteral("_Год=%1").arg(WS.Year)
          << QStringLiteral("_ТипОтчета=%1").arg(WS.ReportType)
          << QStringLiteral("_РежимРаботы=") + (WS.Guideline2014 ? QStringLiteral("1") : QStringLiteral("0"))
          << QStringLiteral("_ОК29=%1").arg(WS.Ok29) << QStringLiteral("_ОКПО=") + WS.Okpo
          << QStringLiteral("_ОКВЭД=") + WS.Okved << QStringLiteral("_ОКАТО=") + WS.Okato;
    return lines;
}

void SetReportVariables()
{
    AddReportVariables(ReportVariables());
}

void ShowEngineReport(const QString& templateName, const std::function<void()>& addDataSets)
{
    if (templateName.isEmpty())
        return;
    if (!ReportLibraryHandle)
        LoadReportLibrary(WS.ModuleFolder);
    if (NewReportForm() == 0)
        return;
    try {
        ReportQueryCallback = QueryTemplateDataSet;
        SetReportVariables();
        if (addDataSets)
            addDataSets();
        LoadReportTemplateFile(WS.ModuleFolder + QStringLiteral("шаблоны/") + templateName, -1);
        OpenReportWindow(true, MaximizedWindow);
        ReportQueryCallback = nullptr;
        ReleaseReportForm(true);
    } catch (...) {
        ReportQueryCallback = nullptr;
        ReleaseReportForm(true);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ошибка печати"), ExceptionMessage(std::current_exception()),
                        QMessageBox::Ok);
        box.exec();
    }
}

void ShowCheckProtocol(QWidget* parent, const QString& templateName, const QString& shownPath,
                       const std::function<bool()>& check)
{
    const QString path = WS.ModuleFolder + QStringLiteral("шаблоны/") + templateName;
    if (!QFileInfo::exists(path)) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Сообщение"), QStringLiteral("Отсутствует файл шаблона: ") + shownPath,
                        QMessageBox::Ok, parent);
        box.exec();
        return;
    }
    if (!ReportLibraryHandle)
        LoadReportLibrary(WS.ModuleFolder);
    if (NewReportForm() == 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        LoadReportTemplateFile(path, -1);
        WS.ReportCheckFailed = !check();
        QApplication::restoreOverrideCursor();
        OpenReportWindow(true, MaximizedWindow);
        ReleaseReportForm(true);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        ReleaseReportForm(true);
    }
}

QString JavaReportParams(const QStringList* variables)
{
    QStringList entries;
    if (!WS.Region.isEmpty()) {
        const QString fullName = DM ? DM->GetRegionFullName(WS.Region) : QString();
        entries << QStringLiteral("_Регион=") + fullName << QStringLiteral("_Район=") + fullName
                << QStringLiteral("_РегионРайон=") + fullName;
    }
    entries << QStringLiteral("_Предприятие=") + WS.FactoryName << QStringLiteral("_Год=%1").arg(WS.Year)
            << QStringLiteral("KODP=") + WS.Kodp << QStringLiteral("YEAR_=%1").arg(WS.Year)
            << QStringLiteral("REG=") + WS.Region;
    if (variables)
        entries += *variables;
    QString text;
    for (const QString& entry : entries)
        if (!entry.section(QLatin1Char('='), 1).isEmpty())
            text += QLatin1Char('~') + entry;
    return text;
}

bool PrintJavaReport(const QString& templateName, const QStringList* variables, bool restoreForeground)
{
    if (Siblings.CatCloseKl)
        Siblings.CatCloseKl();
    return PrintJavaTemplate(templateName, JavaReportParams(variables), restoreForeground) == 1;
}
