// Every template the waste module ships, printed as the windows' "Печать" prints it (through the
// module's engine print with its template queries on the module's connection, or the Java bridge for
// a Java report), for the demo enterprise on the demo database in the current year, checked as a
// reader sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_print_tests --gtest_filter='LimitPrints*'

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/LimitPrintTable.h"
#include "modules/waste/ui/limits/SummaryLimitPrints.h"
#include "modules/waste/ui/limits/SummaryLimitWnd.h"
#include "modules/waste/ui/WastePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/testing/DemoConnection.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

using namespace waste;

namespace {

const QString Templates = QStringLiteral("modules/waste/templates");

// Templates not readable yet on the demo, with what still fails: most lack data in the demo for some of
// their columns. They are printed and must give pages, but their layout is not checked.
const std::map<QString, const char*> NotYetFitted = {
    {QStringLiteral("2tp_summlist.dbr"), "the demo's 2-TP has no receipt or disposal of wastes"},
    {QStringLiteral("2ТП(отходы)N.dbr"), "the demo's 2-TP fills only a few of the form's amount columns"},
    {QStringLiteral("2ТП(отходы)NRKKO.dbr"), "the demo's 2-TP fills only a few of the form's amount columns"},
    {QStringLiteral("2ТП(отходы)R.dbr"), "the demo's 2-TP fills only a few of the form's amount columns"},
    {QStringLiteral("2ТП(отходы)RK.dbr"), "the demo's 2-TP fills only a few of the form's amount columns"},
    {QStringLiteral("2ТП(отходы)R2017.dbr"), "the demo's 2-TP fills only a few of the form's amount columns"},
    {QStringLiteral("2ТП(отходы)R2019N.dbr"), "the demo's 2-TP fills only a few of the form's amount columns, and its wide heading cells still overlap"},
    {QStringLiteral("2ТП(отходы)R2020N.dbr"), "the demo's 2-TP fills only a few of the form's amount columns; its heading rows of its own layout still overlap and spill past the page"},
    {QStringLiteral("2ТП(отходы)R2025.dbr"), "the demo's 2-TP fills only a few of the form's amount columns; its heading rows of its own layout still overlap and spill past the page"},
    {QStringLiteral("waste_limit00.dbr"), "the storage's columns by years stay empty: the print procedure gives storage only its total"},
    {QStringLiteral("waste_limit03.dbr"), "the storage's columns by years stay empty: the print procedure gives storage only its total"},
    {QStringLiteral("waste_limit06.dbr"), "the storage's columns by years stay empty: the print procedure gives storage only its total"},
    {QStringLiteral("waste_limit07.dbr"), "the storage's columns by years stay empty: the print procedure gives storage only its total"},
    {QStringLiteral("ЛимРазмNp.dbr"), "the demo's limit has no receipt of wastes from others"},
    {QStringLiteral("ЛимРазмОбл.dbr"), "the demo's limits carry no note"},
    {QStringLiteral("ЛимРазмОблПр.dbr"), "the demo's limits carry no note"},
    {QStringLiteral("Лимиты_ФизХим2020.dbr"), "the demo's waste has no composition and density"},
    {QStringLiteral("Лимиты_ФизХим703.dbr"), "the demo's waste has no composition and density"},
    {QStringLiteral("Лимиты_Процессы.dbr"), "the demo's technology has no process, operation, raw materials or products"},
    {QStringLiteral("Обоснование_ОбщиеСведения.dbr"), "the demo enterprise has no head in its card"},
    {QStringLiteral("Характеристика01.dbr"), "the demo's technology has no process details"},
    {QStringLiteral("Характеристика02.dbr"), "the demo's technology has no process details"},
};

// The documents of a limit (kind, three decimals) as its window assembles them over its print table.
const std::pair<int, bool> LimitDocuments[] = {{0, false}, {1, false}, {2, false}, {3, false}, {5, false},
                                                {6, false}, {7, false}, {5, true},  {6, true},  {7, true}};

bool IsLimitDocument(const QString& templateName)
{
    return std::any_of(std::begin(LimitDocuments), std::end(LimitDocuments), [&templateName](const std::pair<int, bool>& document) {
        return LimitPrintTemplate(document.first, document.second) == templateName;
    });
}

// The record a window prints for, as it sets it before the print: the demo's project of standards and
// limits for the project's sections, its issued disposal limit for the others.
QString ReportIdOf(const QString& templateName)
{
    for (const char* project : {"Лимиты_", "Нормативы", "Обоснование_", "Характеристика", "Материалы_"})
        if (templateName.startsWith(QString::fromUtf8(project)))
            return QStringLiteral("87001");
    return QStringLiteral("88510");
}

class LimitPrints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(ConnectToDemoCopy(folder), QString());
        // the Java bridge runs a template's own select on the host's database: a demo copy of its own
        ASSERT_EQ(CopyDemoAsHostDatabase(folder.path()), QString());
        // the module's folder: the engine, the bridge and the templates
        for (const char* library : {"repcore.so", "jbridge.so"})
            QFile::link(BuildPath(QStringLiteral("bin/") + QLatin1String(library)), folder.filePath(QLatin1String(library)));
        QFile::link(SourcePath(Templates), folder.filePath(QStringLiteral("шаблоны")));
        ProgramPath = folder.path() + QLatin1Char('/');
        WS = TWasteState{};
        WS.DbPath = DBName;
        WS.DbUser = DBUser;
        WS.DbPassword = QStringLiteral("masterkey");
        WS.ModuleFolder = ProgramPath;
        WS.Kodp = QStringLiteral("0000001");
        WS.Region = QStringLiteral("50");
        WS.Year = QDate::currentDate().year();
        WS.FactoryName = QStringLiteral("АО \"Демохимзавод\"");
        WS.ReportYear = WS.Year;
        WS.PeriodStart = QDate(WS.Year, 1, 1);
        WS.PeriodEnd = QDate(WS.Year, 12, 31);
        EnsureDataModule();
    }
    void TearDown() override
    {
        qunsetenv("XDG_DATA_HOME");   // the host demo copy goes with the folder
        FreeDataModule();
        if (JbridgeHandle) {
            FreeLibraryHandle(JbridgeHandle);
            JbridgeHandle = nullptr;
        }
        ProgramPath.clear();
    }

    QTemporaryDir folder;
};

TEST_F(LimitPrints, EveryTemplateIsReadable)
{
    const QDir templates(SourcePath(Templates));
    int printed = 0;
    // a template of a Java report is printed through the bridge, which lays it out by its engine template
    QStringList names;
    for (const QString& file : templates.entryList({QStringLiteral("*.dbr"), QStringLiteral("*.jdbr")}, QDir::Files, QDir::Name))
        if (const QString name = QFileInfo(file).completeBaseName(); !names.contains(name))
            names << name;
    for (const QString& name : names) {
        const bool java = QFileInfo::exists(templates.filePath(name + QStringLiteral(".jdbr")));
        const QString file = name + (java ? QStringLiteral(".jdbr") : QStringLiteral(".dbr"));
        if (IsLimitDocument(file))
            continue;   // printed by the limit's window below
        const QString layout = templates.filePath(name + QStringLiteral(".dbr"));
        WS.ReportId = ReportIdOf(file);
        ++printed;
        const QStringList faults = ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                       QFileInfo::exists(layout) ? layout : templates.filePath(file), [&file, java] {
                                                           if (java)
                                                               PrintJavaReport(QStringLiteral("шаблоны/") + file, nullptr, false);
                                                           else
                                                               ShowEngineReport(file);
                                                       });
        EXPECT_TRUE(ReadableUnlessListed(file, NotYetFitted, faults)) << qPrintable(file);
    }
    // the limit documents through the summary limits window's print, on the demo's limit of this year
    TsNewLimitWnd window(QStringLiteral("87201"), QString());
    for (const auto& [kind, threeDecimals] : LimitDocuments) {
        ++printed;
        const QString file = LimitPrintTemplate(kind, threeDecimals);
        const QStringList faults = ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")), templates.filePath(file),
                                                       [&window, kind = kind, threeDecimals = threeDecimals] {
                                                           window.Prints->PrintNewLimit(kind, threeDecimals);
                                                       },
                                                       file == QStringLiteral("waste_50limit01.dbr") ? QStringLiteral("print-waste-limit.png")
                                                                                                     : QString());
        EXPECT_TRUE(ReadableUnlessListed(file, NotYetFitted, faults)) << qPrintable(file);
    }
    window.close();
    EXPECT_EQ(printed, 226);   // every template of the folder, a Java report and its layout once
}

}   // namespace
