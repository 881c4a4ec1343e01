#include "shared/report/RepProcVestra.h"

#include "shared/data/CoverDataSet.h"
#include "shared/data/ErrorMessage.h"
#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"
#include "shared/report/ReportBinding.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

IReportWindow::TQueryCallbackIntf ReportIntfQueryCallback = nullptr;

namespace {

bool LoadedHere = false;   // the library was loaded for the report and is unloaded with it

QString TemplatePath(const QString& templateName)
{
    const QString first = GetTemplatesFolder() + templateName;
    if (QFileInfo::exists(first))
        return first;
    const QString second = FindTemplatesFolder() + templateName;
    if (!QFileInfo::exists(second))
        throw Exception(QStringLiteral("Файл - %1 не найден").arg(second));
    return second;
}

void SetVariable(IReportWindow& report, const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? line : line.left(equals);
    const QString value = equals < 0 ? QString() : line.mid(equals + 1);
    report.AddVar(ToWin1251(name).constData(), ToWin1251(value).constData());
}

}   // namespace

QStringList StandardReportVariables()
{
    QStringList lines;
    if (!CurRegion.isEmpty())
        for (const char* name : {"_Регион", "_Район", "_РегионРайон"})
            lines << QString::fromUtf8(name) + QLatin1Char('=') + CurRegionName;
    lines << QStringLiteral("_Предприятие=") + PredprName << QStringLiteral("_Год=%1").arg(CurYear)
          << QStringLiteral("KODP=") + CurKODP << QStringLiteral("YEAR_=%1").arg(CurYear)
          << QStringLiteral("REG=") + CurRegion;
    return lines;
}

void AddReportVarList(IReportWindow& report, const QStringList* variables)
{
    if (!variables)
        return;
    for (const QString& line : *variables)
        SetVariable(report, line);
}

void AddStandardReportVars(IReportWindow& report, const QStringList* variables)
{
    const QStringList standard = StandardReportVariables();
    AddReportVarList(report, &standard);
    AddReportVarList(report, variables);
}

void AddCoverDataSetToReport(IReportWindow& report, TDataSet* dataSet, int id, bool ownsDataSet)
{
    report.AddDataSet(new TCoverDataSet(dataSet, id, ownsDataSet));
}

IReportWindow* OpenReportIntf()
{
    if (!ReportLibraryHandle) {
        LoadedHere = LoadReportLibrary(ProgramPath) != nullptr;
    }
    if (!ReportLibraryHandle || !Repcore.CreateReportIntf)
        throw Exception(QStringLiteral("Библиотека Repcore.DLL не найдена"));
    IReportWindow* report = nullptr;
    Repcore.CreateReportIntf(&report, ReportIntfQueryCallback);
    if (!report)
        throw Exception(QStringLiteral("Форма отчета не создана"));
    AddStandardReportVars(*report, nullptr);
    ShowMessageWindow(QStringLiteral("Формирование отчета..."));
    return report;
}

void DropReportIntf(IReportWindow*& report)
{
    FreeMessageWindow();
    if (report)
        report->Free();
    report = nullptr;
    if (LoadedHere)
        UnloadReportLibrary();
    LoadedHere = false;
}

QString FindJavaTemplate(const QString& templateName)
{
    const QString path = ProgramPath + QStringLiteral("templates/") + QFileInfo(templateName).completeBaseName() +
                         QStringLiteral(".jdbr");
    return QFileInfo::exists(path) ? path : QString();
}

bool PrintThroughJavaBridge(const QString& templateName, const QStringList* variables)
{
    const QString javaTemplate = FindJavaTemplate(templateName);
    if (javaTemplate.isEmpty())
        return false;
    QStringList lines = StandardReportVariables();
    if (variables)
        lines += *variables;
    QString text;
    for (const QString& line : lines)
        text += QLatin1Char('~') + line;
    try {
        return PrintJavaTemplate(javaTemplate, text, false) == 1;
    } catch (const std::exception&) {
        return false;
    }
}

void PrintReportByName(const QString& templateName, const QStringList* variables)
{
    ShowMessageWindow(QStringLiteral("Формирование отчета..."));
    auto closeMessage = qScopeGuard(FreeMessageWindow);
    if (PrintThroughJavaBridge(templateName, variables))
        return;
    IReportWindow* report = OpenReportIntf();
    auto drop = qScopeGuard([&report] { DropReportIntf(report); });
    try {
        AddReportVarList(*report, variables);
        const QString path = TemplatePath(templateName);
        report->LoadFile(ToWin1251(path).constData(), -1);
        FreeMessageWindow();
        report->ShowModal();
    } catch (const EAbort&) {
    } catch (const Exception& error) {
        ShowErrorMessage(error.Message, QStringLiteral("Ошибка"));
    } catch (const std::exception& error) {
        ShowErrorMessage(QString::fromUtf8(error.what()), QStringLiteral("Ошибка"));
    }
}

void PrintReportByNameText(const QString& templateName, const QString& variables)
{
    const QStringList lines = variables.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    PrintReportByName(templateName, &lines);
}
