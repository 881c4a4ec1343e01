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

// Templates that print nothing of their own on the demo data, with the reason.
const std::map<QString, const char*> PrintsNothing = {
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
        if (PrintsNothing.count(file))
            continue;
        const QString layout = templates.filePath(name + QStringLiteral(".dbr"));
        ++printed;
        EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                 QFileInfo::exists(layout) ? layout : templates.filePath(file), [&file, java] {
                                                     if (java)
                                                         PrintJavaReport(QStringLiteral("шаблоны/") + file, nullptr, false);
                                                     else
                                                         ShowEngineReport(file);
                                                 })))
            << qPrintable(file);
    }
    EXPECT_GT(printed, 0);
}

}   // namespace
