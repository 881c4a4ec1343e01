// The air module as the host meets it: the library loaded by file name and driven through its
// exports with Windows-1251 texts.

#include "AirFixture.h"
#include "MethodPacket.h"

#include "outside/host/ModuleCatalog.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <QAction>
#include <QEventLoop>

namespace {

class LibraryExportsTest : public AirFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        Folder = new QTemporaryDir;
        LinkModuleFolder(Folder->path(), {QStringLiteral("methodbook.so")});
        qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(Folder->path()));
        Library = LoadLibraryFile(BuildPath(QStringLiteral("bin/airguard.so")));
    }
    // The library stays loaded until the program ends, as in the host.
    static void TearDownTestSuite()
    {
        qunsetenv("VESTRA_MODULE_FOLDER");
        delete Folder;
        AirFixture::TearDownTestSuite();
    }

    template <typename Function>
    static Function Export(const char* name)
    {
        return LibraryFunction<Function>(Library, name);
    }

    static QByteArray Text(const QString& text) { return ToWin1251(text); }

    static std::intptr_t Show(const QString& kodp, const QString& year, const QString& region, const QString& task)
    {
        return Export<ShowFunc>("Show")(Text(user()).constData(), Text(password()).constData(),
                                        Text(Database->Path()).constData(), Text(kodp).constData(),
                                        Text(year).constData(), Text(region).constData(), Text(task).constData());
    }

    // The task list for the arguments, or "<null>".
    static QString TaskNumbers(const QString& kodp, const QString& region, const QString& task,
                               const QString& database = Database->Path())
    {
        const char* list = Export<GetTaskNumbersFunc>("GetTaskNumbers")(
            Text(user()).constData(), Text(password()).constData(), Text(database).constData(), Text(kodp).constData(),
            "2010", Text(region).constData(), Text(task).constData());
        return list ? FromWin1251(list) : QStringLiteral("<null>");
    }

    static QString user() { return Database->Database().UserName; }
    static QString password() { return Database->Database().Password; }

    static LibraryHandle Library;
    static QTemporaryDir* Folder;
};

LibraryHandle LibraryExportsTest::Library = nullptr;
QTemporaryDir* LibraryExportsTest::Folder = nullptr;

TEST_F(LibraryExportsTest, ExportsOfAPluginModule)
{
    ASSERT_NE(Library, nullptr) << qPrintable(LibraryError());
    for (const char* name : {"Show", "SetHandle", "SetUser", "FindCallPr", "GetTaskNumbers", "GetTaskYear",
                             "ExportData", "ImportData"})
        EXPECT_NE(LibraryExport(Library, name), nullptr) << name;
    EXPECT_EQ(LibraryExport(Library, "RunShow"), nullptr);   // only the exports are visible
    EXPECT_EQ(Export<SetHandleFunc>("SetHandle")(nullptr), 0);
    const auto allowAll = [](const char*) -> std::uint8_t { return 1; };
    EXPECT_EQ(Export<FindCallPrFunc>("FindCallPr")(allowAll), allowAll);
    Export<SetUserFunc>("SetUser")("Иванов");
}

// In the order the host calls them: no database is known before the first list.
TEST_F(LibraryExportsTest, TaskListsYearsAndTheChecksOfExportAndImport)
{
    char years[512] = "untouched";
    const auto taskYear = Export<GetTaskYearFunc>("GetTaskYear");
    EXPECT_EQ(taskYear("", "", 3000, 0, years), 0);
    EXPECT_STREQ(years, "untouched");
    EXPECT_EQ(Show(QString(), QString(), QString(), QStringLiteral("0")), 0);

    EXPECT_EQ(TaskNumbers(QString(), QStringLiteral("43"), QStringLiteral("1;3")), QStringLiteral("<null>"));
    const QString regionList = TaskNumbers(QString(), QStringLiteral("43"), QStringLiteral("1;2"));
    EXPECT_TRUE(regionList.startsWith(QStringLiteral("34401\r\n34901\r\n33401\r\n3430\r\n3221\r\n3312\r\n")));
    EXPECT_TRUE(regionList.endsWith(QStringLiteral("\r\n5850")));
    // A longer list later takes a larger buffer.
    EXPECT_TRUE(TaskNumbers(QString(), QStringLiteral("4300001"), QStringLiteral("1;2")).startsWith(QStringLiteral("30201\r\n")));

    EXPECT_EQ(taskYear("", "", 3051, 0, years), 1);
    EXPECT_STREQ(years, "");
    EXPECT_EQ(taskYear(Text(DemoEnterprise).constData(), "50", 3000, 0, years), 1);
    EXPECT_STREQ(years, "2005\r\n2006\r\n2007\r\n2008\r\n2009\r\n2010\r\n");

    const auto exportData = Export<ExportDataFunc>("ExportData");
    EXPECT_EQ(exportData("", "", "", "", "", "", "35"), 0);
    EXPECT_EQ(exportData("", "", "", "", "", "", "x;y"), 0);

    const auto importData = Export<ImportDataFunc>("ImportData");
    const char* other = importData("", "", "", "", "", "", "30;/tmp");
    ASSERT_NE(other, nullptr);
    EXPECT_STREQ(other, "");
    QString box;
    OnMessageBox(box);
    EXPECT_EQ(importData("", "", "", "", "", "", "31;/tmp"), nullptr);   // no enterprise since the lists
    EXPECT_EQ(box, QStringLiteral("Выберите природопользователя"));
}

TEST_F(LibraryExportsTest, DispatchedTaskWithoutEntryGivesOne)
{
    EXPECT_EQ(Show(QString(), QStringLiteral("2010"), QStringLiteral("43"), QStringLiteral("33401;2")), 1);
    EXPECT_EQ(Show(DemoEnterprise, QStringLiteral("2010"), QString(), QStringLiteral("99999")), 0);
}

// The host finds the module beside the others, lists its tasks and runs one.
TEST_F(LibraryExportsTest, HostListsTheTasksAndRunsOne)
{
    std::vector<THostModule> modules = FindModules(BuildPath(QStringLiteral("bin")));
    const auto air = std::find_if(modules.begin(), modules.end(),
                                  [](const THostModule& module) { return module.Name == QLatin1String("airguard"); });
    ASSERT_NE(air, modules.end());
    TShowArguments arguments{user(), password(), Database->Path(), DemoEnterprise, QStringLiteral("2010"),
                             QStringLiteral("50"), QString()};
    const QStringList tasks = ModuleTasks(*air, arguments);
    ASSERT_EQ(tasks.size(), 27);
    EXPECT_EQ(tasks.first(), QStringLiteral("2800"));
    EXPECT_EQ(ModuleTaskYears(*air, DemoEnterprise, QStringLiteral("50")),
              QStringList({"2005", "2006", "2007", "2008", "2009", "2010"}));
    arguments.Task = QStringLiteral("3201;1;0");   // a group of a window not built here: shows nothing
    EXPECT_EQ(RunModule(*air, nullptr, arguments), 1);
}

// The host opens the emission source card of the demo enterprise's workshop (the enterprise itself,
// heading it, gets the region-level card, where sources are not edited); a release source of its
// first emission source is computed by the method library, whose sums the release card transfers
// to the emission source on closing; then the card prints its sources.
TEST_F(LibraryExportsTest, HostOpensTheSourceCardComputesAReleaseSourceAndPrintsTheInventory)
{
    // Task 30200 opens the project data (year 0).
    const QString workshop = QStringLiteral("0000001001");
    Database->Exec(QStringLiteral("insert into B0302 (KODP, YEAR_, NIZ, REG, NAME, OB) values ('0000001001', 0, 1, '50', "
                                  "'Котельная', 4)"));
    Database->Exec(QStringLiteral("insert into B0101 (ID, KODP, YEAR_, NIZ, IN_, NKOB, KOD, KODR, NUMMET, REG) values "
                                  "(-11, '0000001001', 0, 1, '101', 'Котел паровой', 3, 8, 4, '50')"));
    Database->Transaction().Commit();
    const QString packet = Folder->filePath(QStringLiteral("results.xml"));
    ASSERT_TRUE(WriteMethodPacket(packet, R"(<ROW KDZV="0410" MOS="2" MOG="3" NUMMET="6" KODR="8"/>)"));
    qputenv("VESTRA_TEST_METHOD_PACKETS", QFile::encodeName(packet));

    std::vector<THostModule> modules = FindModules(BuildPath(QStringLiteral("bin")));
    const auto air = std::find_if(modules.begin(), modules.end(),
                                  [](const THostModule& module) { return module.Name == QLatin1String("airguard"); });
    ASSERT_NE(air, modules.end());
    const QString pdf = Folder->filePath(QStringLiteral("inventory.pdf"));
    // The cards enable their actions on an idle timer.
    const auto settle = [] {
        QEventLoop loop;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
    };
    QString card, releaseCard, question;
    WhenModal([&](QWidget* window) {
        card = window->objectName();
        WhenModal([&](QWidget* release) {
            releaseCard = release->objectName();
            settle();
            if (auto* calculate = release->findChild<QAction*>(QStringLiteral("RastetAct")))
                calculate->trigger();
            WhenModal([&](QWidget* box) {
                if (auto* yes = qobject_cast<QMessageBox*>(box)) {
                    question = yes->text();
                    yes->button(QMessageBox::Yes)->click();
                }
            });
            release->close();
        });
        settle();
        if (auto* sources = window->findChild<QAction*>(QStringLiteral("IstAct")))
            sources->trigger();
        if (auto* print = window->findChild<QAction*>(QStringLiteral("InvItem2"))) {
            PrintShownReportInto(pdf);
            print->trigger();
        }
        window->close();
    });
    TShowArguments arguments{user(), password(), Database->Path(), workshop, QStringLiteral("2010"),
                             QStringLiteral("50"), QStringLiteral("30200;1;0")};
    EXPECT_EQ(RunModule(*air, nullptr, arguments), 1);
    qunsetenv("VESTRA_TEST_METHOD_PACKETS");
    EXPECT_EQ(card, QStringLiteral("B302Form"));
    EXPECT_EQ(releaseCard, QStringLiteral("B301Form"));
    EXPECT_TRUE(question.startsWith(QStringLiteral("Заменить выбросы по источнику выбросов"))) << question.toStdString();
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select list(KDZV || '=' || cast(MOS as numeric(9, 2)) || '/' || "
                                              "cast(MOG as numeric(9, 2))) from B0304 where KODP = '0000001001' and "
                                              "YEAR_ = 0 and NIZ = 1 and KV = -1")),
              QStringLiteral("0410=2.00/3.00"));
    const QString printed = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("Раздел 2"))) << printed.toStdString();
}

}   // namespace
