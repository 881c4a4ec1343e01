// The demo database's figures of the demo enterprise, as the modules' main windows show them.

#include "TablesTestSupport.h"

#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/Fsludgehlam.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/CBTreeView.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/db/testing/TestDatabases.h"

#include <QDate>
#include <QMessageBox>
#include <QScopeGuard>

namespace {

class DemoRows : public TablesFixture
{
protected:
    static void SetUpTestSuite()
    {
        TablesFixture::SetUpTestSuite();
        demo = new QTemporaryDir;
        demoPath = demo->filePath(QStringLiteral("demo.fdb"));
        made = CopyDemoDatabase(demoPath);
    }
    static void TearDownTestSuite()
    {
        delete demo;
        TablesFixture::TearDownTestSuite();
    }
    // The values the grid of the task's window shows, "name=value" a row.
    // The picture of the navigator goes under VESTRA_SCREENSHOTS (docs) when a name is given.
    QStringList shown(const char* library, const QString& task, const char* valueField, const QString& picture = {},
                      const char* gridName = "KVGrid1", const char* nameField = "NAME")
    {
        load(library);
        QStringList rows;
        inNavigator(
            [&](TRF* navigator) {
                auto* grid = child<TKVGrid>(navigator, gridName);
                ASSERT_NE(grid, nullptr);
                TDataSet* dataSet = grid->DataSource()->DataSet();
                for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
                    rows << dataSet->FieldByName(QLatin1String(nameField))->AsString() + QLatin1Char('=') +
                                dataSet->FieldByName(QLatin1String(valueField))->AsString();
                const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
                if (!picture.isEmpty() && !shots.isEmpty()) {
                    navigator->showNormal();
                    navigator->resize(1100, 600);
                    QApplication::processEvents();
                    navigator->grab().save(shots + QLatin1Char('/') + picture);
                }
            },
            [&] {
                const QByteArray path = ToWin1251(demoPath);
                const QByteArray year = QByteArray::number(QDate::currentDate().year());
                return bound<ShowFunc>("Show")("SYSDBA", "", path.constData(), "0000001", year.constData(), "50",
                                               ToWin1251(task).constData());
            });
        return rows;
    }

    static inline QTemporaryDir* demo = nullptr;
    static inline QString demoPath;
    static inline QString made;
};

TEST_F(DemoRows, TheDemoEnterprisesPlanReportAndPassportTableShowTheirFigures)
{
    ASSERT_EQ(made, QString());
    const QStringList plan = shown("sludge", QStringLiteral("100;1"), "PZN");
    EXPECT_TRUE(plan.contains(QStringLiteral("1.1 Образовано нефтешламов за период=120"))) << qPrintable(plan.join('\n'));
    // Б9 in the navigator: VESTRA_SCREENSHOTS=docs build/bin/tables_tests --gtest_filter='DemoRows*'
    const QStringList measures = shown("sludge", QStringLiteral("200;1"), "PSUM", QStringLiteral("sludge-b9-navigator.png"));
    EXPECT_TRUE(measures.contains(QStringLiteral("2 Ликвидация последствий разливов нефти=77500"))) << qPrintable(measures.join('\n'));
    const QStringList passport = shown("econsheet", QStringLiteral("2;1"), "ZN");
    EXPECT_TRUE(passport.contains(QStringLiteral("Реконструкция очистных сооружений=8400"))) << qPrintable(passport.join('\n'));
}

TEST_F(DemoRows, TheDemoGroupsOilSludgePitsShowTheirContent)
{
    ASSERT_EQ(made, QString());
    // The pits in the navigator: VESTRA_SCREENSHOTS=docs build/bin/tables_tests --gtest_filter='DemoRows*'
    const QStringList pits = shown("sludge", QStringLiteral("1;1"), "SNAM", QStringLiteral("sludge-pits-navigator.png"),
                                   "PitsGrid", "NOB");
    EXPECT_EQ(pits, (QStringList{QStringLiteral("101=Цех аммиака"), QStringLiteral("102=Цех кислоты")})) << qPrintable(pits.join('\n'));
}

// In-process on the demo database: the pits window in the navigator's enterprise tree.
TEST_F(DemoRows, DeletingAWorkshopsLastPitClearsItsMarkInTheNavigator)
{
    ASSERT_EQ(made, QString());
    tables::TS = {};
    tables::TS.Year = QDate::currentDate().year();
    tables::OpenTablesData(QStringLiteral("SYSDBA"), QString(), demoPath, false);
    const auto close = qScopeGuard([] {
        tables::DM->ExecQuerySQL(QStringLiteral("insert into shlama (id) values (67102)"));
        tables::DM->MainTR.CommitRetaining();
        tables::CloseTablesData();
    });
    tables::TFsludgehlam window(nullptr);
    window.RF = new TRFormObj(&window);
    window.RF->Transaction = &tables::DM->MainTR;
    window.RF->Factory = QStringLiteral("0000001");
    window.RF->Region = QStringLiteral("50");
    window.RF->SetViewMode(vmTree);
    bool looked = false;
    inNavigator(
        [&](TRF* navigator) {
            QTreeWidgetItem* top = navigator->PRTreeView->topLevelItem(0);
            ASSERT_TRUE(top && top->childCount() == 2);
            auto* workshop = TCBTreeNode::From(top->child(1));
            ASSERT_EQ(workshop->Code, QStringLiteral("0000001002"));
            window.RF->SetHasData(workshop->Code, true);
            ASSERT_TRUE(workshop->DataExists);
            window.RF->Factory = workshop->Code;
            window.RFOpenBase();
            ASSERT_FALSE(window.ambi->IsEmpty());
            WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->done(QMessageBox::Ok); });
            window.DeletePit();
            EXPECT_TRUE(window.ambi->IsEmpty());
            EXPECT_FALSE(workshop->DataExists);
            looked = true;
        },
        [&] {
            window.Execute();
            return 0;
        });
    EXPECT_TRUE(looked);
}

}   // namespace
