// Show in the module's own process: the context a task's window sees, the navigator settings it
// takes, the data module's use count, a failing task, and the report engine's data sets.

#include "LanduseFixture.h"

#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/nav/RegionMapScheme.h"
#include "modules/landuse/ui/Landuse2tp.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/LanduseShow.h"

#include "shared/data/OlderModuleSettings.h"
#include "shared/report/ReportBinding.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using namespace landuse;

namespace {

class ShowDispatchTest : public LanduseFixture
{
protected:
    void SetUp() override
    {
        LanduseFixture::SetUp();
        savedHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        LS.ModuleFolder = home.path();
    }
    void TearDown() override
    {
        for (const char* name : {"ShowLanduse2tp", "ShowLanduseMain"})
            Openers().Unregister(QString::fromLatin1(name));
        RegisterMainWindowOpener(Openers());
        Register2tpOpener(Openers());
        qputenv("HOME", savedHome);
        LanduseFixture::TearDown();
    }

    void Show(const QString& task, const QString& year = QStringLiteral("2024"))
    {
        RunShow({QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path(), QStringLiteral("0000001001"),
                 year, QStringLiteral("50"), task});
    }

    QTemporaryDir home;
    QByteArray savedHome;
};

// What a task's window saw of the module and its navigator.
struct TSeen
{
    int Task = 0, Variant = 0, Page = 0, RefCount = 0;
    bool ReadOnly = false;
    QString Extra, RegionFilter, Year, TableBird, Caption;
    landuse::TDM* Module = nullptr;
};

TWindowOpener Recording(TSeen& seen)
{
    return [&seen](const QVariantList& args) {
        QWidget window;
        landuse::TRFormObj navigator(&window);
        ApplyTaskNavigator(navigator);
        seen = {args.value(0).toInt(), LS.Variant, args.value(2).toInt(), DM->RefCount, LS.ReadOnly,
                args.value(3).toString(), navigator.RegionFilterStr, navigator.Year, navigator.TableBird,
                args.value(1).toString(), DM};
        return QVariant();
    };
}

TEST_F(ShowDispatchTest, ReclamationTaskReadOnlyInVariantTwoReadsThePerUserFileOfThatVariant)
{
    QDir().mkpath(home.filePath(QStringLiteral(".korveco")));
    QFile conf(home.filePath(QStringLiteral(".korveco/mossgate.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("<app-settings><properties><property key=\"regions\">77,50</property></properties></app-settings>");
    conf.close();
    TSeen seen;
    Openers().Register(QStringLiteral("ShowLanduse2tp"), Recording(seen));
    Show(QStringLiteral("7;2;1"));
    EXPECT_EQ(seen.Task, 7);
    EXPECT_EQ(seen.Variant, 2);
    EXPECT_TRUE(seen.ReadOnly);
    EXPECT_EQ(seen.RegionFilter, QStringLiteral("77;50;"));
    EXPECT_EQ(seen.Year, QStringLiteral("2024"));
    EXPECT_EQ(seen.TableBird, QStringLiteral("Zem_FactoryList"));   // the defaults of an empty list
}

TEST_F(ShowDispatchTest, AllotmentTaskGivesItsCadastralNumberAndANonNumericYearNoNavigatorYear)
{
    TSeen seen;
    Openers().Register(QStringLiteral("ShowLanduseMain"), Recording(seen));
    SetLanduseParam(QStringLiteral("TableBird"), QStringLiteral("Zem_Mine"));   // set before the first Show
    Show(QStringLiteral("3;1;0;50:21:0100101:7"), QStringLiteral("x"));
    EXPECT_EQ(seen.Task, 3);
    EXPECT_EQ(seen.Page, 1);
    EXPECT_EQ(seen.Caption, QStringLiteral("Сведения о землеотводе"));
    EXPECT_EQ(seen.Extra, QStringLiteral("50:21:0100101:7"));
    EXPECT_FALSE(seen.ReadOnly);
    EXPECT_EQ(CurYear, 0);
    EXPECT_TRUE(seen.Year.isEmpty());
    EXPECT_EQ(seen.TableBird, QStringLiteral("Zem_Mine"));
    EXPECT_EQ(LS.Settings, QStringList{QStringLiteral("TableBird=Zem_Mine")});
}

TEST_F(ShowDispatchTest, NestedShowsShareOneDataModuleAndAFailingTaskGivesItsUseBack)
{
    ReleaseDataModule();   // Show makes its own
    ASSERT_EQ(DM, nullptr);
    TSeen inner;
    Openers().Register(QStringLiteral("ShowLanduse2tp"), Recording(inner));
    TSeen outer;
    Openers().Register(QStringLiteral("ShowLanduseMain"), [&](const QVariantList&) {
        outer.Module = DM;
        Show(QStringLiteral("7;1"));
        return QVariant();
    });
    Show(QStringLiteral("1;1"));
    EXPECT_NE(outer.Module, nullptr);
    EXPECT_EQ(inner.Module, outer.Module);
    EXPECT_EQ(inner.RefCount, 2);
    EXPECT_EQ(DM, nullptr);

    Openers().Register(QStringLiteral("ShowLanduseMain"), [](const QVariantList&) -> QVariant {
        throw EConvertError(QStringLiteral("сбой"));
    });
    EXPECT_THROW(Show(QStringLiteral("1;1")), EConvertError);
    EXPECT_EQ(DM, nullptr);
}

TEST_F(ShowDispatchTest, TemplateQueriesTakeTheContextAndTheEngineVariables)
{
    static std::vector<std::int32_t> handles;
    handles.clear();
    const TRepcoreExports saved = Repcore;
    Repcore.GetVar = [](const char* name) -> const char* {
        return FromWin1251(name) == QLatin1String("KIND") ? "2" : "";
    };
    Repcore.AddDataSetExt = [](std::int32_t handle, std::int32_t, TDataSetCallback, std::uint8_t) { handles.push_back(handle); };
    SupplyReportDataSet("select id from zemkart where kodp = :KODP and typ = :KIND", 1, 0);
    SupplyReportDataSet("", 2, 0);
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ(ReportRowCallback(10, handles[0], nullptr), 0);   // opens
    EXPECT_EQ(ReportRowCallback(13, handles[0], nullptr), 1);   // the map of the shop, of kind 2
    EXPECT_EQ(ReportRowCallback(13, handles[1], nullptr), 0);   // an empty statement: no data set
    ClearReportDataSets();
    Repcore = saved;
}

}   // namespace
