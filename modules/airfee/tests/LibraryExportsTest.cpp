// The air-fee module as the host and the other modules meet it: the library loaded by file name
// and driven through its exports with Windows-1251 texts.

#include "platform/db/testing/TempDatabase.h"
#include "platform/host/JavaBridgeExports.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using LastCallFunc = const char* (*)();
using AfterImportDataFunc = std::int32_t (*)(const char*, const char*, const char*, const char*, const char*,
                                             const char*, const char*);

class LibraryExportsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        database = new TempDatabase;
        for (const char* statement : {
                 "insert into B0002 (KOD, PNAZ, SNAZ) values ('0000001', 'АО \"Демохимзавод\"', 'Демохимзавод')",
                 "insert into B0002 (KOD, PNAZ, SNAZ) values ('0000002', 'МУП \"Теплосеть\"', 'Теплосеть')",
                 "insert into B0002 (KOD, PNAZ, SNAZ, OWNERID) values ('0000002001', 'Котельная', 'Котельная', '0000002')",
                 "insert into KLREG (KOD, NAME) values ('50', 'Московская область')",
                 "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV) values (900001, '0000001', '5020101', 2010, 1)",
                 "insert into PAYMENT_AIR_POLL (ID, CODE, NUM, EMISS_FACT, EMISS_SLIM, SUM_SLIM) values "
                 "(900001, 303, 1, 4, 4, 5432.1)",
             })
            database->Exec(QString::fromUtf8(statement));
        database->Transaction().Commit();
        folder = new QTemporaryDir;
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder->filePath(QStringLiteral("repcore.so")));
        QFile::link(SourcePath(QStringLiteral("modules/airfee/templates")), folder->filePath(QStringLiteral("шаблоны")));
        qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(folder->path()));
        library = LoadLibraryFile(BuildPath(QStringLiteral("bin/emissionfee.so")));
    }
    // The library stays loaded until the program ends, as in the host.
    static void TearDownTestSuite()
    {
        qunsetenv("VESTRA_MODULE_FOLDER");
        delete folder;
        delete database;
    }

    template <typename Function>
    static Function Export(const char* name)
    {
        return LibraryFunction<Function>(library, name);
    }

    static std::intptr_t Show(const QString& kodp, const QString& year, const QString& region, const QString& task)
    {
        return Export<ShowFunc>("Show")(ToWin1251(database->Database().UserName).constData(),
                                        ToWin1251(database->Database().Password).constData(),
                                        ToWin1251(database->Path()).constData(), ToWin1251(kodp).constData(),
                                        ToWin1251(year).constData(), ToWin1251(region).constData(),
                                        ToWin1251(task).constData());
    }

    // The text of the box the task shows.
    static QString ShownBox(const QString& kodp, const QString& year, const QString& region, const QString& task,
                            std::intptr_t expected = 1)
    {
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        EXPECT_EQ(Show(kodp, year, region, task), expected) << task.toStdString();
        return seen.Text;
    }

    static QString Text(const char* text) { return text ? FromWin1251(text) : QStringLiteral("<null>"); }

    static TempDatabase* database;
    static QTemporaryDir* folder;
    static LibraryHandle library;
};

TempDatabase* LibraryExportsTest::database = nullptr;
QTemporaryDir* LibraryExportsTest::folder = nullptr;
LibraryHandle LibraryExportsTest::library = nullptr;

TEST_F(LibraryExportsTest, TaskNameTreeNumbersAndYears)
{
    ASSERT_NE(library, nullptr) << qPrintable(LibraryError());
    for (const char* name : {"SetHandle", "SetUser", "GetTaskName", "GetTaskTree", "GetTaskYear", "GetTaskNumbers",
                             "Show", "NewExport", "NewImport", "AfterImportData"})
        EXPECT_NE(LibraryExport(library, name), nullptr) << name;
    EXPECT_EQ(LibraryExport(library, "RunShow"), nullptr);

    char years[64] = "untouched";
    EXPECT_EQ(Export<GetTaskYearFunc>("GetTaskYear")("", "", 3080, 0, years), 0);   // no data module yet
    char name[GetTaskNameBufferSize] = {};
    Export<GetTaskNameFunc>("GetTaskName")(1, name);
    EXPECT_EQ(Text(name), QStringLiteral("3080Блок \"Атмосферный воздух\""));

    const auto tree = Export<GetTaskTreeFunc>("GetTaskTree");
    EXPECT_EQ(Text(tree("", "", "", "0000001", "2010", "50", "", 3080)),
              QStringLiteral("Расчет размера платы за загрязнение атмосферного воздуха0000\r\n"
                             "\tРасчет размера платы за загрязнение атмосферного воздуха3105\r\n"
                             "\tБазовые нормативы платы за загрязнение окружающей среды0000\r\n"
                             "\t\tБазовые нормативы платы за выбросы загрязняющих веществ в атмосферу3860\r\n"
                             "\t\tУдельная плата за различные виды топлива3820\r\n"
                             "\tОтчетные формы5502"));
    EXPECT_EQ(tree("", "", "", "", "2010", "50", "", 3080), nullptr);

    const auto numbers = [](const char* kodp, const char* region, const char* task) {
        return Text(Export<GetTaskNumbersFunc>("GetTaskNumbers")("", "", "", kodp, "2010", region, task));
    };
    EXPECT_EQ(numbers("", "50", "1;2"), QStringLiteral("31152"));
    EXPECT_EQ(numbers("", "5020101", "1;2"), QStringLiteral("31151"));
    EXPECT_EQ(numbers("", "5", "1;2"), QStringLiteral("<null>"));
    EXPECT_EQ(numbers("0000001", "50", "1;2"), QStringLiteral("31150\r\n3120\r\n3125"));
    EXPECT_EQ(numbers("0000001", "50", "1;1"), QStringLiteral("3115\r\n3120\r\n3125"));
    EXPECT_EQ(numbers("", "50", "1;1"), QStringLiteral("<null>"));
}

TEST_F(LibraryExportsTest, TasksAtTheEdge)
{
    // A task number that is no integer is an error at the edge; a region that is none inside the task.
    EXPECT_FALSE(ShownBox(QStringLiteral("0000001"), QStringLiteral("2010"), QStringLiteral("50"), QStringLiteral("31x"))
                     .isEmpty());
    EXPECT_FALSE(ShownBox(QStringLiteral("0000001"), QStringLiteral("2010"), QStringLiteral("5a"), QStringLiteral("3101"))
                     .isEmpty());
    EXPECT_EQ(Show(QStringLiteral("0000001"), QStringLiteral("2010"), QStringLiteral("50"), QStringLiteral("5502")), 1);
    EXPECT_EQ(Show(QString(), QString(), QString(), QStringLiteral("0")), 0);
    EXPECT_EQ(Show(QString(), QString(), QString(), QStringLiteral("99999")), 0);
    char years[64] = {};
    EXPECT_EQ(Export<GetTaskYearFunc>("GetTaskYear")("", "", 3080, 0, years), 1);
    EXPECT_STREQ(years, "2004\r\n2005\r\n2006\r\n2007\r\n2008\r\n");
}

TEST_F(LibraryExportsTest, ExchangeEntriesWithoutTheirWindows)
{
    const auto after = Export<AfterImportDataFunc>("AfterImportData");
    EXPECT_EQ(after("", "", "", "", "", "", "5;/tmp"), 0);
    EXPECT_EQ(after("", "", "", "", "", "", ";/tmp"), 0);
    EXPECT_EQ(after("", "", "", "", "", "", "1;"), 0);
}

TEST_F(LibraryExportsTest, JavaTaskReachesTheBridge)
{
    const LibraryHandle bridge = LoadLibraryFile(BuildPath(QStringLiteral("bin/jbridge.so")));
    ASSERT_NE(bridge, nullptr);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);   // the stand-in says the form is the Java host's
    EXPECT_EQ(Show(QStringLiteral("0000001"), QStringLiteral("2010"), QStringLiteral("50"), QStringLiteral("3191;1;0")), 0);
    EXPECT_EQ(QString::fromUtf8(LibraryFunction<LastCallFunc>(bridge, "LastCall")()),
              QStringLiteral("ShowJavaForm|0000001|50|2010|3191;1;0|0"));
    FreeLibraryHandle(bridge);
}

TEST_F(LibraryExportsTest, StationaryPrintOfTheQuarter)
{
    const QString pdf = folder->filePath(QStringLiteral("b308.pdf"));
    PrintShownReportInto(pdf);
    EXPECT_EQ(Show(QStringLiteral("0000001"), QStringLiteral("2010"), QStringLiteral("5020101"), QStringLiteral("3141")), 1);
    StopPrintingShownReports();
    const QString printed = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("5432"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("стационарными источниками"))) << printed.toStdString();
}

}   // namespace
