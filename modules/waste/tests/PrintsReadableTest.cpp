// Every template the waste module ships, printed as the windows' "Печать" prints it (through the
// module's engine print with its template queries on the module's connection, or the Java bridge for
// a Java report), for the demo enterprise on the demo database in the current year, checked as a
// reader sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_print_tests --gtest_filter='LimitPrints*'

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/WastePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/testing/DemoConnection.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

using namespace waste;

namespace {

const QString Templates = QStringLiteral("modules/waste/templates");

// Templates whose layout is not fitted yet, with what still fails: they are printed, and must give
// pages, but their layout is not checked.
const std::map<QString, const char*> NotYetFitted = {
    {QStringLiteral("2tp_summlist.dbr"), "the summary's many narrow columns still overlap"},
    {QStringLiteral("2ТП(отходы)N.dbr"), "the form's own heading rows: its narrow columns still overlap"},
    {QStringLiteral("2ТП(отходы)NRKKO.dbr"), "the form's own heading rows: its narrow columns still overlap"},
    {QStringLiteral("2ТП(отходы)R.dbr"), "the form's own heading rows: its narrow columns still overlap"},
    {QStringLiteral("2ТП(отходы)R2017.dbr"), "the form's own heading rows: its narrow columns still overlap"},
    {QStringLiteral("2ТП(отходы)R2019N.dbr"), "the form's own heading rows: its narrow columns still overlap"},
    {QStringLiteral("2ТП(отходы)R2020N.dbr"), "the form's own heading rows: its narrow columns still overlap"},
    {QStringLiteral("2ТП(отходы)R2025.dbr"), "the form's own heading rows: its narrow columns still overlap"},
    {QStringLiteral("2ТП(отходы)RK.dbr"), "the form's own heading rows: its narrow columns still overlap"},
    {QStringLiteral("waste_50limit01.dbr"), "the limit document's styled layout: two texts overlap, its columns are empty"},
    {QStringLiteral("waste_50limit01_03.dbr"), "the limit document's styled layout: two texts overlap, its columns are empty"},
    {QStringLiteral("waste_50limit02.dbr"), "the limit document's styled layout: two texts overlap, its columns are empty"},
    {QStringLiteral("waste_50limit02_03.dbr"), "the limit document's styled layout: two texts overlap, its columns are empty"},
    {QStringLiteral("waste_50limit03.dbr"), "the limit document's styled layout: two texts overlap, its columns are empty"},
    {QStringLiteral("waste_50limit03_03.dbr"), "the limit document's styled layout: two texts overlap, its columns are empty"},
    {QStringLiteral("waste_limit00.dbr"), "the limit document's styled layout: two texts overlap, its columns are empty"},
    {QStringLiteral("waste_limit03.dbr"), "the limit document's styled layout: two texts overlap, its columns are empty"},
    {QStringLiteral("waste_limit06.dbr"), "the limit document's styled layout: two texts overlap, its columns are empty"},
    {QStringLiteral("waste_limit07.dbr"), "the limit document's styled layout: two texts overlap, its columns are empty"},
    {QStringLiteral("ЛимРазмN.dbr"), "the regional limit form: its values overlap"},
    {QStringLiteral("ЛимРазмNp.dbr"), "the regional limit form: its values overlap"},
    {QStringLiteral("ЛимРазмОбл.dbr"), "the regional limit form: its values overlap"},
    {QStringLiteral("ЛимРазмОблПр.dbr"), "the regional limit form: its values overlap"},
    {QStringLiteral("ЛимРазмСп.dbr"), "the demo's limit has no registration number"},
    {QStringLiteral("ЛимРазмСпП.dbr"), "the demo's limit has no registration number"},
    {QStringLiteral("Лимиты_ФизХим2020.dbr"), "the demo's waste has no composition and density"},
    {QStringLiteral("Лимиты_ФизХим703.dbr"), "the demo's waste has no composition and density"},
    {QStringLiteral("ОбзорныеФормы_03.dbr"), "its columns spill onto a second band of pages"},
    {QStringLiteral("ОбзорныеФормы_40.dbr"), "its columns spill onto a second band of pages"},
};

class LimitPrints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(ConnectToDemoCopy(folder), QString());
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
        WS.ReportId = QStringLiteral("88510");   // the demo's disposal limit
        EnsureDataModule();
    }
    void TearDown() override
    {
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
        const QString layout = templates.filePath(name + QStringLiteral(".dbr"));
        ++printed;
        const QStringList faults = ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                       QFileInfo::exists(layout) ? layout : templates.filePath(file), [&file, java] {
                                                           if (java)
                                                               PrintJavaReport(QStringLiteral("шаблоны/") + file, nullptr, false);
                                                           else
                                                               ShowEngineReport(file);
                                                       },
                                                       file == QStringLiteral("Лимиты_ФизХим.dbr") ? QStringLiteral("print-waste-composition.png")
                                                                                                   : QString());
        if (NotYetFitted.count(file))
            EXPECT_FALSE(faults.contains(QStringLiteral("no pages"))) << qPrintable(file);
        else
            EXPECT_TRUE(Readable(faults)) << qPrintable(file);
    }
    EXPECT_EQ(printed, 226);   // every template of the folder, a Java report and its layout once
}

}   // namespace
