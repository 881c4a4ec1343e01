/*
 * Calls sibling module libraries, one load per call, and starts the module's two report paths.
 * Each sibling call looks for the library under ProgramPath, takes its exports by name, converts
 * texts with ToWin1251 and frees the handle on the way out. Both report paths turn the shared
 * state (CurKODP, CurYear, CurRegion, PredprName, Heldra) into Name=Value lines. The Java path
 * joins them into one string; the engine path hands them over as a list and answers the template's
 * queries through a callback that is set just while one report is built.
 */
#include "modules/hazard/ui/ModuleCalls.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/TaskString.h"
#include "modules/hazard/ui/SiblingLibraries.h"

#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/ShowHelp.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Params.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/PeriodCalendar.h"

#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>

namespace heldra {

namespace {

constexpr int MaximizedWindow = 2;

LibraryHandle LoadFromModuleFolder(const QString& libraryFile)
{
    // An absent file answers null without a load attempt, and the callers test the handle before
    // they look up an export.
    const QString path = ProgramPath + PlatformLibraryName(libraryFile);
    return QFile::exists(path) ? LoadLibraryFile(path) : nullptr;
}

void FillTemplateParameter(TParam& param)
{
    // The name is compared in upper case, so a template may write "Year_" or "year_". A parameter
    // that matches no name here keeps the value it came with. GOD gets 0; the current year goes to
    // YEAR_.
    const QString name = param.Name.toUpper();
    if (name == QLatin1String("YEAR_"))
        param.SetAsInteger(CurYear);
    else if (name == QLatin1String("KODP"))
        param.SetAsString(CurKODP);
    else if (name == QLatin1String("MAINKODP"))
        param.SetAsString(Heldra.GroupCode);
    else if (name == QLatin1String("REG"))
        param.SetAsString(CurRegion);
    else if (name == QLatin1String("GOD"))
        param.SetAsInteger(0);
    else if (name == QLatin1String("TTYPE") || name == QLatin1String("ADTYPE"))
        param.SetAsString(Heldra.ReportType);
    else if (name == QLatin1String("PID"))
        param.SetAsString(Heldra.ReportObject);
    else if (name == QLatin1String("PIDM"))
        param.SetAsString(Heldra.ReportParentObject);
    else if (name == QLatin1String("BDATE"))
        param.SetAsDateTime(DateFromQt(Heldra.ReportPeriodStart));
    else if (name == QLatin1String("EDATE"))
        param.SetAsDateTime(DateFromQt(Heldra.ReportPeriodEnd));
    else if (name == QLatin1String("PUSER"))
        param.SetAsString(Heldra.WindowsUser);
}

}   // namespace

void ShowModuleWithParams(const QString& libraryFile, const QString& objectText, int taskNumber,
                          const QString& projectFlag, const QString& kodp)
{
    LibraryHandle library = LoadFromModuleFolder(libraryFile);
    if (!library)
        return;
    // Frees the library on each later way out. The guard is declared before the function objects,
    // so they are destroyed first and the library is unloaded after them.
    auto release = qScopeGuard([library] { FreeLibraryHandle(library); });
    const auto show = LibraryFunction<ShowFunc>(library, "Show");
    const auto setParam = LibraryFunction<SetParamFunc>(library, "SetParam");
    const QString task = SiblingTaskString(taskNumber, Heldra.ApplicationType, Heldra.TaskFlag, objectText, projectFlag,
                                           Heldra.TaskNumber);
    // The parameters go in before Show, so the library has them when Show runs. The two exports
    // are independent: without SetParam the window is still shown, and without Show the parameters
    // are still handed over.
    if (setParam)
        HandParams(setParam);
    if (!kodp.isEmpty() && show)
        RunSiblingShow(show, kodp, task);
}

void HandParams(const std::function<void(const char*, const char*)>& setParam)
{
    // The split is at the first "=", so "A=b=c" gives the name "A" and the value "b=c"; a line
    // without "=" becomes a name with an empty value. The converted bytes are temporaries, so both
    // pointers are valid only until setParam returns.
    if (Heldra.Params)
        for (const QString& line : *Heldra.Params)
            setParam(ToWin1251(line.section(QLatin1Char('='), 0, 0)).constData(),
                     ToWin1251(line.section(QLatin1Char('='), 1)).constData());
}

void RunSiblingShow(const std::function<std::intptr_t(const char*, const char*, const char*, const char*, const char*,
                                                      const char*, const char*)>& show,
                    const QString& kodp, const QString& task)
{
    // The converted texts live until Show returns, so the callee has to copy what it wants to
    // keep. This is the one place here that writes LastSiblingResult: when ShowModuleWithParams
    // leaves early, the answer of the previous call stays in it.
    Heldra.LastSiblingResult = show(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                                    ToWin1251(DBName).constData(), ToWin1251(kodp).constData(),
                                    ToWin1251(QString::number(CurYear)).constData(), ToWin1251(CurRegion).constData(),
                                    ToWin1251(task).constData());
}

QString ShowSiblingPicker(const QString& libraryFile, const QString& mode, std::uint8_t flagA, const QString& initial,
                          const QString& source, std::uint8_t flagB)
{
    LibraryHandle library = LoadFromModuleFolder(libraryFile);
    if (!library)
        return QString();
    auto release = qScopeGuard([library] { FreeLibraryHandle(library); });
    const auto showKl = LibraryFunction<ShowKlFunc>(library, "ShowKl");
    if (!showKl)
        return QString();
    // The answer is a short string: a length byte and up to 255 characters, hence 256 bytes.
    // Zeroing sets the length to 0, so a library that writes nothing reads as an empty choice.
    unsigned char output[256] = {};
    unsigned char start[256];
    ToShortString(initial, start);
    // The export takes flagA and flagB next to each other, unlike this function's own parameters,
    // where initial and source stand between them.
    showKl(output, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
           ToWin1251(mode).constData(), flagA, flagB, ToWin1251(source).constData(), start);
    return FromShortString(output);
}

int ShowImageSlicer(const QString& imageFile)
{
    LibraryHandle library = LoadFromModuleFolder(QStringLiteral("Slicer.dll"));
    if (!library)
        return 0;
    auto release = qScopeGuard([library] { FreeLibraryHandle(library); });
    const auto showKlM = LibraryFunction<ShowKlMFunc>(library, "ShowKlM");
    if (!showKlM)
        return 0;
    // Room for 30000 characters and a closing zero. The text the plug-in writes here is dropped;
    // just its return number goes back to the caller.
    std::vector<char> output(30001, '\0');
    unsigned char start[256];
    ToShortString(QString(), start);
    return showKlM(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
                   ToWin1251(imageFile).constData(), output.data(), 1, 1, "", start);
}

QStringList JavaReportParams(const QStringList& variables)
{
    QStringList lines;
    // Every line of the list passes through this check, so the fixed values and the caller's
    // variables follow the same rule for empty values.
    const auto set = [&lines](const QString& name, const QString& value) {
        if (!value.isEmpty())
            lines << name + QLatin1Char('=') + value;
    };
    if (!CurRegion.isEmpty()) {
        // Without DM, or for a region without a full name, the name is empty and all three name
        // lines drop out, while REG below still carries the region code.
        const QString regionName = DM ? DM->GetRegionFullName(CurRegion) : QString();
        set(QStringLiteral("_Регион"), regionName);
        set(QStringLiteral("_Район"), regionName);
        set(QStringLiteral("_РегионРайон"), regionName);
    }
    set(QStringLiteral("_Предприятие"), PredprName);
    set(QStringLiteral("_Год"), QString::number(CurYear));
    set(QStringLiteral("KODP"), CurKODP);
    set(QStringLiteral("YEAR_"), QString::number(CurYear));
    set(QStringLiteral("REG"), CurRegion);
    // The caller's lines come last and replace nothing: a name already set above then stands in
    // the list twice. "x=" is dropped, and "x=a=b" is rebuilt unchanged because the split is at
    // the first "=".
    for (const QString& line : variables)
        set(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    return lines;
}

bool PrintJavaReport(const QString& templateName, const QStringList& variables, bool restoreForeground)
{
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
    try {
        // Each line is preceded by "~", the first one too, so the year 2024 and the code 15 give
        // "~_Год=2024~KODP=15".
        QString params;
        for (const QString& line : JavaReportParams(variables))
            params += QLatin1Char('~') + line;
        // An answer other than 1 and an exception look the same to the caller: both give false,
        // with no message shown from here.
        return PrintJavaTemplate(templateName, params, restoreForeground) == 1;
    } catch (...) {
        return false;
    }
}

QStringList ReportEngineVariables()
{
    QStringList lines;
    const TDateTime start = DateFromQt(Heldra.ReportPeriodStart);
    const TDateTime end = DateFromQt(Heldra.ReportPeriodEnd);
    // The day, month and year lines need a region as well as a valid start date. For 5 March 2024
    // they hold "05", the name of month 3 and "2024 г". Here _Регион carries the region code,
    // whereas JavaReportParams puts the full name under it.
    if (!CurRegion.isEmpty() && Heldra.ReportPeriodStart.isValid()) {
        lines << QStringLiteral("_Регион=") + CurRegion
              << QStringLiteral("_РегионРайон=") + (DM ? DM->GetRegionFullName(CurRegion) : QString())
              << QStringLiteral("Day=") + Heldra.ReportPeriodStart.toString(QStringLiteral("dd"))
              << QStringLiteral("Month=") + MonthNameOf(Heldra.ReportPeriodStart.month())
              << QStringLiteral("YEAR=") + Heldra.ReportPeriodStart.toString(QStringLiteral("yyyy")) + QStringLiteral(" г");
    }
    // These lines are added whether or not the block above ran, and an empty value still gives its
    // line, unlike in the Java list.
    lines << QStringLiteral("_Период=") + DescribePeriodInWords(start, end) << QStringLiteral("_Дата1=") + DateToStr(start)
          << QStringLiteral("_Дата2=") + DateToStr(end) << QStringLiteral("_Предприятие=") + PredprName
          << QStringLiteral("_Год=%1").arg(CurYear) << QStringLiteral("_ТипОтчета=") + Heldra.ReportType;
    return lines;
}

void QueryTemplateDataSet(const char* queryText, std::int32_t dataSetId, std::int32_t kind)
{
    // FillTemplateParameter goes along as the function that gives the query's parameters their
    // values by name. Without DM the database and the transaction are passed as null.
    AddTemplateQuery(queryText, dataSetId, kind, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr,
                     FillTemplateParameter);
}

void PrintWithReportEngine(const QString& templateName)
{
    if (templateName.isEmpty())
        return;
    // Loaded at the first report and not freed here, so later reports find the handle set and skip
    // this step.
    if (!ReportLibraryHandle)
        LoadReportLibrary(ProgramPath);
    if (NewReportForm() == 0)
        return;
    try {
        // Set before the template is loaded and the window opened, so that a data set question
        // finds it. The guard clears it when the try block ends; after an exception that happens
        // before the handler below runs.
        ReportQueryCallback = QueryTemplateDataSet;
        auto unregister = qScopeGuard([] { ReportQueryCallback = nullptr; });
        AddReportVariables(ReportEngineVariables());
        LoadReportTemplateFile(ProgramPath + TemplatesFolderName + templateName, -1);
        OpenReportWindow(true, MaximizedWindow);
        ReleaseReportForm(true);
    } catch (...) {
        // The form is released on the failure path too, and before the message box, so it is not
        // held while the user reads the message.
        ReleaseReportForm(true);
        const QString message = ExceptionMessage(std::current_exception());
        QMessageBox::critical(nullptr, QStringLiteral("Ошибка печати"), message);
    }
}

void OpenHelpTopic(const QString& fileAndAnchor)
{
    // Splits at the first "#": "book.chm#topic" gives "book.chm" and "topic"; without "#" the
    // topic is empty.
    ShowHelp(fileAndAnchor.section(QLatin1Char('#'), 0, 0), fileAndAnchor.section(QLatin1Char('#'), 1));
}

}   // namespace heldra
