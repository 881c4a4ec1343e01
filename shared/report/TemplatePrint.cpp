#include "shared/report/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Params.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QDate>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

constexpr int MaximizedWindow = 2;

}   // namespace

void FillTemplateParameter(TParam& param)
{
    const QString name = param.Name.toUpper();
    if (name == QLatin1String("YEAR_")) {
        param.SetAsInteger(CurYear);
    } else if (name == QLatin1String("KODP")) {
        param.SetAsString(CurKODP);
    } else if (name == QLatin1String("REG")) {
        param.SetAsString(CurRegion);
    } else if (Repcore.GetVar) {
        const char* value = Repcore.GetVar(ToWin1251(param.Name).constData());
        if (value && *value)
            param.SetAsString(FromWin1251(value));
    }
}

bool FillReportQueryParameter(TParam& param, const TReportQueryValues& values)
{
    const QString name = param.Name.toUpper();
    if (name == QLatin1String("YEAR_"))
        param.SetAsInteger(values.Year);
    else if (name == QLatin1String("KODP"))
        param.SetAsString(values.Kodp);
    else if (name == QLatin1String("MAINKODP"))
        param.SetAsString(values.MainKodp);
    else if (name == QLatin1String("REG"))
        param.SetAsString(values.Region);
    else if (name == QLatin1String("GOD"))
        param.SetAsInteger(values.ReportYear);
    else if (name == QLatin1String("TTYPE") || name == QLatin1String("ADTYPE"))
        param.SetAsInteger(values.ReportType);
    else if (name == QLatin1String("PID"))
        param.SetAsString(values.Pid);
    else if (name == QLatin1String("PIDM"))
        param.SetAsString(values.Pidm);
    else if (name == QLatin1String("BDATE"))
        param.SetValue(values.PeriodStart);
    else if (name == QLatin1String("EDATE"))
        param.SetValue(values.PeriodEnd);
    else if (name == QLatin1String("PUSER") && values.WindowsUser)
        param.SetAsString(*values.WindowsUser);
    else
        return false;
    return true;
}

void AddContextReportVariables(const QString& enterprise, const QStringList* variables, bool regionZeroEmpty)
{
    const QString region = regionZeroEmpty && CurRegion == QLatin1String("0") ? QString() : CurRegion;
    AddReportVariables({QStringLiteral("_Предприятие=") + enterprise, QStringLiteral("_Год=%1").arg(CurYear),
                        QStringLiteral("KODP=") + CurKODP, QStringLiteral("YEAR_=%1").arg(CurYear),
                        QStringLiteral("REG=") + region});
    if (variables)
        AddReportVariables(*variables);
}

QStringList ReportTextLines(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
}

void PrintReportTemplate(const QString& templateName, TQueryCallback queries, const std::function<void()>& addVariables,
                         const QString& errorCaption, int sheetIndex, const QString& failureText)
{
    if (!ReportLibraryHandle)
        LoadReportLibrary(ProgramPath);
    if (templateName.isEmpty())
        return;
    const QString fileName = GetTemplatesFolder() + templateName;
    // the engine would open an empty report over a missing file
    if (!failureText.isEmpty() && !QFileInfo::exists(fileName)) {
        QMessageBox::information(nullptr, errorCaption, failureText + fileName);
        return;
    }
    if (NewReportForm() == 0)
        return;
    try {
        ReportQueryCallback = queries;
        auto unregister = qScopeGuard([] {
            ReportQueryCallback = nullptr;
            if (Repcore.AddSaveEvent)
                Repcore.AddSaveEvent(nullptr);
        });
        addVariables();
        LoadReportTemplateFile(fileName, sheetIndex);
        OpenReportWindow(true, MaximizedWindow);
        ReleaseReportForm(true);
    } catch (...) {
        ReleaseReportForm(true);
        const QString message = failureText.isEmpty() ? ExceptionMessage(std::current_exception()) : failureText + fileName;
        QMessageBox::information(nullptr, errorCaption, message);
    }
}

QStringList StandardReportVariables(const QString& region, const std::function<QString()>& regionFullName,
                                    const QDate& start, const QDate& end, const QString& enterprise, int year,
                                    int reportType)
{
    const auto dateText = [](const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); };
    QStringList lines;
    if (!region.isEmpty()) {
        try {
            lines << QStringLiteral("_Регион=") + region << QStringLiteral("_РегионРайон=") + regionFullName()
                  << QStringLiteral("Day=") + start.toString(QStringLiteral("dd"))
                  << QStringLiteral("Month=") + GetMonthName(start.month())
                  << QStringLiteral("YEAR=") + start.toString(QStringLiteral("yyyy")) + QStringLiteral(" г");
        } catch (...) {
            lines.clear();   // the region's group is left out
        }
    }
    lines << QStringLiteral("_Период=") + DescribePeriodInWords(DateFromQt(start), DateFromQt(end))
          << QStringLiteral("_Дата1=") + dateText(start) << QStringLiteral("_Дата2=") + dateText(end)
          << QStringLiteral("_Предприятие=") + enterprise << QStringLiteral("_Год=%1").arg(year)
          << QStringLiteral("_ТипОтчета=%1").arg(reportType);
    return lines;
}
