// A module printing through the report engine library: the binding loads the library, the engine
// asks the module for the template's queries and reads their rows through the row callback.

#include "EmissionsFixture.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/report/RepProcVestra.h"
#include "shared/report/ReportBinding.h"

#include "report/expr/EngineIntf.h"

#include "platform/text/Encoding.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void IntfQueryCallback(IReportWindow* report, const char* queryText, std::int32_t id, std::int32_t)
{
    auto* dataSet = new TkvIBDataSet(&EmissionsDatabaseTest::db->Database());
    dataSet->SelectSQL().SetText(FromWin1251(queryText));
    AddCoverDataSetToReport(*report, dataSet, id, true);
}

// A cross data set is pivoted by the module; the others run their query.
void CrossQueryCallback(const char* queryText, std::int32_t id, std::int32_t kind)
{
    if (kind == 1) {
        AddTemplateDataSet(new TPivotDataSet(EmissionsDatabaseTest::db->Database()), id, true);
        return;
    }
    auto* dataSet = new TkvIBDataSet(&EmissionsDatabaseTest::db->Database());
    dataSet->SelectSQL().SetText(FromWin1251(queryText));
    AddTemplateDataSet(dataSet, id, false);
}

void QueryCallback(const char* queryText, std::int32_t id, std::int32_t kind)
{
    auto* dataSet = new TkvIBDataSet(&EmissionsDatabaseTest::db->Database());
    dataSet->SelectSQL().SetText(FromWin1251(queryText));
    AddTemplateDataSet(dataSet, id, kind == 1);
}

std::vector<std::tuple<int, int, QString>> Calls;

void CellAction(std::int32_t col, std::int32_t row, const char* params)
{
    Calls.emplace_back(col, row, FromWin1251(params));
}

void Command(std::int32_t command, std::int32_t col, std::int32_t row)
{
    Calls.emplace_back(col, row, QStringLiteral("команда %1").arg(command));
}

// The centre of a cell of the engine's current sheet, in its grid's viewport.
QPoint CellCentre(int col, int row)
{
    int x = Repcore.GetWidth(0) + 1;
    for (int c = 1; c < col; ++c)
        x += Repcore.GetWidth(c) + 1;
    int y = Repcore.GetHeight(0) + 1;
    for (int r = 1; r < row; ++r)
        y += Repcore.GetHeight(r) + 1;
    return {x + Repcore.GetWidth(col) / 2, y + Repcore.GetHeight(row) / 2};
}

QAbstractScrollArea* EngineSheet()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* grid = window->findChild<QAbstractScrollArea*>(QStringLiteral("DocRepGrid")))
            return grid;
    return nullptr;
}

// A double click on a cell of the engine's sheet, as the user opens its drill-down.
bool DoubleClickCell(int col, int row)
{
    QAbstractScrollArea* sheet = EngineSheet();
    if (!sheet)
        return false;
    sheet->show();
    const QPoint centre = CellCentre(col, row);
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(sheet->viewport(), Qt::LeftButton, {}, centre);
    return true;
}

class ReportBindingTest : public EmissionsDatabaseTest
{
protected:
    void SetUp() override { ASSERT_TRUE(LoadReportLibrary(BuildPath(QStringLiteral(TEST_REPCORE_FOLDER)) + '/')); }
    void TearDown() override { UnloadReportLibrary(); }

    // A new report form built from the template with the module's queries (the variable ПЕРИОД
    // 2025); it is released when the returned guard goes.
    [[nodiscard]] static auto BuildReport(TQueryCallback queries, const QString& fileName)
    {
        EXPECT_NE(NewReportForm(), 0);
        ReportQueryCallback = queries;
        AddReportVariables({QStringLiteral("ПЕРИОД=2025")});
        LoadReportTemplateFile(fileName, -1);
        return qScopeGuard([] {
            ReleaseReportForm(true);
            ReportQueryCallback = nullptr;
        });
    }

    static QStringList SheetRows(int count, int columns = 4)
    {
        QStringList rows;
        for (int row = 1; row <= count; ++row) {
            QStringList cells;
            for (int col = 1; col <= columns; ++col)
                cells << FromWin1251(Repcore.GetText(col, row));
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

TEST_F(ReportBindingTest, BuildsATemplateFromTheModulesQueries)
{
    auto release = BuildReport(QueryCallback, EmissionsTemplate());
    const QStringList expected = EmissionsReport();
    EXPECT_EQ(SheetRows(static_cast<int>(expected.size())), expected);
    EXPECT_EQ(FromWin1251(Repcore.GetText(1, static_cast<int>(expected.size()) + 1)), QString());

    // A double click on a source's cell and a command of the "Сервис" menu reach the module.
    Calls.clear();
    Repcore.SetExtFuncA(CellAction, 0);
    EXPECT_EQ(Repcore.AddCommand("Command"), 0);
    Repcore.AddMenuProc(Command);
    ASSERT_TRUE(DoubleClickCell(2, 11));   // "Печь"
    QAction* command = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == QLatin1String("Command"))
                command = action;
    ASSERT_NE(command, nullptr);
    command->trigger();
    using TCall = std::tuple<int, int, QString>;
    EXPECT_EQ(Calls, (std::vector<TCall>{{2, 11, QStringLiteral("ВИД=источник\r\n")}, {2, 11, QStringLiteral("команда 0")}}));
}

TEST_F(ReportBindingTest, BuildsACrossTableBesideGroupsTotalsAndMasterDetail)
{
    auto release = BuildReport(CrossQueryCallback, EmissionsCrossTemplate());
    const QStringList expected = EmissionsCrossReport();
    EXPECT_EQ(SheetRows(static_cast<int>(expected.size()), 7), expected);
    EXPECT_EQ(FromWin1251(Repcore.GetText(8, 2)), QString());

    // The source's drill-down blocks ran as its cell was filled: a double click hands the module
    // the values they left.
    Calls.clear();
    Repcore.SetExtFuncA(CellAction, 0);
    ASSERT_TRUE(DoubleClickCell(2, 11));   // "Печь"
    using TCall = std::tuple<int, int, QString>;
    EXPECT_EQ(Calls, (std::vector<TCall>{{2, 11, QStringLiteral("КОД=3\r\n")}}));
}

TEST_F(ReportBindingTest, RowCallbackAnswersForMissingDataSetsAndFields)
{
    ASSERT_NE(NewReportForm(), 0);
    auto release = qScopeGuard([] { ReleaseReportForm(true); });
    auto* sources = new TkvIBDataSet(&EmissionsDatabaseTest::db->Database());
    sources->SelectSQL().SetText(QStringLiteral("select ID, NAME from REP_SRC order by ID"));
    AddTemplateDataSet(sources, 1, false);
    AddReportDataSet(nullptr, 2, false);   // a query that failed to prepare

    EXPECT_EQ(ReportRowCallback(10, 0, nullptr), 0);
    EXPECT_EQ(ReportRowCallback(1, 0, nullptr), 0);
    EXPECT_EQ(ReportRowCallback(7, 0, "NAME"), 0);
    EXPECT_EQ(ReportRowCallback(7, 0, "NONE"), -1);
    EXPECT_EQ(FromWin1251(reinterpret_cast<const char*>(ReportRowCallback(8, 0, "NAME"))),
              QStringLiteral("Котельная"));
    EXPECT_EQ(ReportRowCallback(21, 0, "NAME"), ToWin1251(QStringLiteral("Котельная")).size());
    EXPECT_EQ(ReportRowCallback(8, 0, "NONE"), 0);
    char buffer[RepcoreParamsBufferSize] = "unchanged";
    EXPECT_EQ(ReportRowCallback(18, 0, buffer), 0);   // a select without parameters
    EXPECT_STREQ(buffer, "unchanged");
    for (int request = 1; request <= 4; ++request) {
        EXPECT_EQ(ReportRowCallback(request, 1, nullptr), 1) << request;   // registered as none
        EXPECT_EQ(ReportRowCallback(request, 7, nullptr), 1) << request;   // never registered
    }
    EXPECT_EQ(ReportRowCallback(8, 1, "NAME"), 0);

    // The next report starts without the first one's data sets.
    ASSERT_NE(NewReportForm(), 0);
    EXPECT_EQ(ReportRowCallback(1, 0, nullptr), 1);
}

TEST_F(ReportBindingTest, WithoutTheLibraryNoReportFormIsMade)
{
    UnloadReportLibrary();
    QStringList messages;
    SetErrorMessageHandler([&messages](const QString& text, const QString&) { messages << text; });
    auto restore = qScopeGuard([] { SetErrorMessageHandler({}); });
    EXPECT_EQ(NewReportForm(), 0);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Библиотека Repcore.DLL не найдена")});
}

TEST_F(ReportBindingTest, AWindowBuildsItsReportThroughTheReportInterface)
{
    ReportIntfQueryCallback = IntfQueryCallback;
    IReportWindow* report = OpenReportIntf();
    auto drop = qScopeGuard([&report] {
        DropReportIntf(report);
        ReportIntfQueryCallback = nullptr;
    });
    report->AddVar("PERIOD", "x");
    report->AddVar(ToWin1251(QStringLiteral("ПЕРИОД")).constData(), "2025");
    report->LoadFile(ToWin1251(EmissionsTemplate()).constData(), -1);
    IReportGrid* sheet = report->GetSheetGrid(0);
    ASSERT_NE(sheet, nullptr);
    QStringList rows;
    for (int row = 1; row <= static_cast<int>(EmissionsReport().size()); ++row) {
        QStringList cells;
        for (int col = 1; col <= 4; ++col)
            cells << sheet->GetCellText(col, row);
        rows << cells.join(QLatin1Char('|'));
    }
    EXPECT_EQ(rows, EmissionsReport());
    EXPECT_EQ(FromWin1251(report->GetVar("KODP")), CurKODP);
}

TEST_F(ReportBindingTest, StandardVariablesLeaveTheRegionOutWithoutARegionCode)
{
    const QString region = CurRegion;
    auto restore = qScopeGuard([region] { CurRegion = region; });
    CurKODP = QStringLiteral("123");
    CurYear = 2024;
    CurRegionName = QStringLiteral("Северный");
    CurRegion.clear();
    EXPECT_EQ(StandardReportVariables(),
              QStringList({"_Предприятие=" + PredprName, "_Год=2024", "KODP=123", "YEAR_=2024", "REG="}));
    CurRegion = QStringLiteral("07");
    const QStringList withRegion = StandardReportVariables();
    EXPECT_EQ(withRegion.mid(0, 3), QStringList({"_Регион=Северный", "_Район=Северный", "_РегионРайон=Северный"}));
    EXPECT_EQ(withRegion.last(), QStringLiteral("REG=07"));
}

TEST_F(ReportBindingTest, AMissingTemplateIsReportedAndNothingIsShown)
{
    QStringList messages;
    SetErrorMessageHandler([&messages](const QString& text, const QString&) { messages << text; });
    auto restore = qScopeGuard([] { SetErrorMessageHandler({}); });
    PrintReportByName(QStringLiteral("нет-такого.dbr"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Файл - "))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("нет-такого.dbr не найден")));
}

}   // namespace
