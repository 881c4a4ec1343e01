// The passport tables, their contents and the developer's data on a fresh database.

#include "WindowFixture.h"

#include "modules/tables/ui/FEconsheetM.h"
#include "modules/tables/ui/FEconsheetR.h"
#include "modules/tables/ui/FEconsheetT.h"
#include "modules/tables/ui/Fsludget.h"
#include "modules/tables/ui/TablesUi.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace tables;

namespace {

class PassportWindow : public WindowFixture
{
};

TEST_F(PassportWindow, PickedEntriesFollowTheOwnRowsOfTheSection)
{
    for (int nr : {1, 2})
        sql(QStringLiteral("insert into econsheet (nt, np, nr, kodp, reg, name, typ, pr, pr1) "
                           "values ('6.3.1', 2, :NR, :KODP, '0', 'своя', 0, 1, 0)"),
            {nr, Kodp});
    qputenv("VESTRA_TEST_PICKS", "0000077001|0000077002|0000077003");
    TFEconsheetT window(7, nullptr);
    openFor(window);
    ASSERT_TRUE(window.DS->Locate(QStringLiteral("NP;NR"), QVariantList{2, 0}, {}));
    window.AddRows();
    qunsetenv("VESTRA_TEST_PICKS");
    EXPECT_EQ(value("select list(nr || ':' || kod || ':' || name, ',') from econsheet "
                    "where nt = '6.3.1' and np = 2 and kod is not null"),
              QStringLiteral("3:0000077001:SNAZ 0000077001,4:0000077002:SNAZ 0000077002,5:0000077003:SNAZ 0000077003"));
    EXPECT_EQ(field(*window.DS, "NR"), QStringLiteral("5")) << qPrintable(recorded());
    EXPECT_TRUE(recorded().contains(QStringLiteral("ShowKlM|B0002|OWNERID = '0000077'\nCloseKl"))) << qPrintable(recorded());
}

// Every choice in the navigator re-reads the table for that enterprise: its values, and its own rows
// only; the plan report (task 100) and a passport table (task 23) alike.
TEST_F(PassportWindow, IndicatorTablesFollowTheNavigatorsEnterprise)
{
    const QString other = QStringLiteral("0000077X");
    for (const QString& kodp : {Kodp, other})
        sql(QStringLiteral("insert into econsheet (nt, np, nr, kodp, reg, name, typ, pr, pr1) "
                           "values ('2.2', 1, 90, :KODP, '0', :NAME, 2, 0, 0)"),
            {kodp, QStringLiteral("своя ") + kodp});
    const std::pair<QString, QString> values[] = {{Kodp, QStringLiteral("11")}, {other, QStringLiteral("22")}};
    for (const auto& [kodp, zn] : values) {
        sql(QStringLiteral("insert into econsheetzn (nt, np, nr, kodp, reg, year_, per, zn) values ('2.2', 1, 1, :KODP, '50', 2024, 0, :ZN)"),
            {kodp, zn});
        sql(QStringLiteral("insert into econsheetzn (nt, np, nr, kodp, reg, year_, per, zn) values ('Б2', 1, 1, :KODP, '50', 2024, 14, :ZN)"),
            {kodp, zn});
    }
    TFEconsheetT passport(23, nullptr);
    TFsludget plan(100, nullptr);
    struct Window
    {
        TIndicatorWindow& window;
        QString table;
        bool ownRows;
    };
    for (const Window& w : {Window{passport, QStringLiteral("2.2"), true}, Window{plan, QStringLiteral("Б2"), false}}) {
        openFor(w.window);
        if (&w.window == &plan)
            plan.ChoosePeriod(2, false);   // the first half-year, stored under 14
        for (const auto& [kodp, zn] : {values[0], values[1], values[0]}) {
            w.window.RF->Factory = kodp;
            w.window.RFOpenBase();
            ASSERT_TRUE(w.window.DS->Locate(QStringLiteral("NP;NR"), QVariantList{1, 1}, {})) << qPrintable(w.table);
            EXPECT_EQ(field(*w.window.DS, "ZN"), zn) << qPrintable(w.table + QLatin1Char(' ') + kodp);
            if (w.ownRows) {
                ASSERT_TRUE(w.window.DS->Locate(QStringLiteral("NP;NR"), QVariantList{1, 90}, {}));
                EXPECT_EQ(field(*w.window.DS, "NAME"), QStringLiteral("своя ") + kodp);
            }
        }
        w.window.RF->Factory.clear();
        w.window.RFOpenBase();
        EXPECT_TRUE(w.window.KVGrid1->isHidden());
    }
}

TEST_F(PassportWindow, ATableOfTheYearPrintsTheFourYearsBefore)
{
    TS.Year = 2010;
    for (int year = 2005; year <= 2010; ++year)
        sql(QStringLiteral("insert into econsheetzn (nt, np, nr, kodp, reg, year_, per, zn) "
                           "values ('2.2', 1, 1, :KODP, '50', :YEAR_, 0, :ZN)"),
            {Kodp, year, QString::number(year * 10)});
    TFEconsheetT window(23, nullptr);
    openFor(window);
    const QString report = printed([&] { window.Print(); }).join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("2006 2007 2008 2009 2010"))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("20060"))) << qPrintable(report);
    EXPECT_FALSE(report.contains(QStringLiteral("20050"))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("Текущие затраты по годам, тыс.руб."))) << qPrintable(report);
}

TEST_F(PassportWindow, FillingTakesTheStatementsNumber)
{
    sql(QStringLiteral("update econsheet set textsql = 'select 2.5 * 2 from rdb$database where :YEAR_ > 0' "
                       "where nt = '6.1.1' and np = 1 and nr = 1"));
    TFEconsheetT window(5, nullptr);
    openFor(window);
    ASSERT_TRUE(window.DS->Locate(QStringLiteral("NP;NR"), QVariantList{1, 1}, {}));
    ASSERT_TRUE(window.FillAct->isEnabled());
    window.FillValue();
    EXPECT_EQ(value("select zn from econsheetzn where nt = '6.1.1' and np = 1 and nr = 1"), QStringLiteral("5"));
}

TEST_F(PassportWindow, ContentsNodesStartTheirModules)
{
    QFile::remove(folder.filePath(QStringLiteral("other.so")));
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_RECORDING)), folder.filePath(QStringLiteral("other.so"))));
    sql(QStringLiteral("insert into econsheetas (tabl, kod, lev_, name, dll, nf, py) values (9, 1, 0, 'Раздел', 'other.dll', 5, '1')"));
    sql(QStringLiteral("insert into econsheetas (tabl, kod, lev_, name, inf, nfi) values (9, 2, 1, 'Подраздел', 'other.dll;А;Б', '31')"));
    TFEconsheetM window(9, nullptr);
    window.RF = new TRFormObj(&window);
    window.RF->Factory = Kodp;
    window.RF->Region = QStringLiteral("50");
    window.RFOpenBase();
    ASSERT_EQ(window.Tr->topLevelItemCount(), 1);
    QTreeWidgetItem* child = window.Tr->topLevelItem(0)->child(0);
    ASSERT_NE(child, nullptr);
    window.Tr->setCurrentItem(child);
    EXPECT_EQ(window.FillButton->menu()->actions().size(), 1);   // one task number: one item

    // The library stays loaded here, so that what it records outlives the module's own loads.
    const LibraryHandle other = LoadLibraryFile(folder.filePath(QStringLiteral("other.so")));
    window.Tr->setCurrentItem(window.Tr->topLevelItem(0));
    TS.ReadOnly = true;
    TS.PrintMode = 2;
    window.Print();   // the print mode of the second variant under the first: nothing
    TS.PrintMode = 0;
    window.Print();
    // the navigator's next enterprise is the one the node's module gets; none hides the bar
    window.RF->Factory = QStringLiteral("0000078");
    window.RFOpenBase();
    window.Tr->setCurrentItem(window.Tr->topLevelItem(0));
    window.Print();
    window.RF->Factory.clear();
    window.RFOpenBase();
    EXPECT_TRUE(window.ToolBar->isHidden());
    sql(QStringLiteral("delete from econsheetas where tabl = 9"));
    const QString calls = QString::fromUtf8(LibraryFunction<const char* (*)()>(other, "RecordedCalls")());
    FreeLibraryHandle(other);
    EXPECT_TRUE(calls.contains(QStringLiteral("|0000077|0|50|5;1;1\nSetHandle(null)\n"))) << qPrintable(calls);
    EXPECT_TRUE(calls.endsWith(QStringLiteral("|0000078|0|50|5;1;1\nSetHandle(null)\n"))) << qPrintable(calls);
    EXPECT_EQ(calls.count(QStringLiteral("Show|")), 2) << qPrintable(calls);
    EXPECT_EQ(TS.Year, 2024);   // the year of a node not by year comes back
}

TEST_F(PassportWindow, TheDeveloperDialogMakesItsRowAtOnce)
{
    sql(QStringLiteral("insert into b0002 (kod, pnaz, inn, email) values (:KODP, 'Общество', '7700000001', 'a@b.ru')"), {Kodp});
    sql(QStringLiteral("insert into sprdolj (id, kodp, kodd, fio, phone) values (1, :KODP, 7, 'Иванов И.И.', '123')"), {Kodp});
    {
        TFEconsheetR developer(Kodp, QStringLiteral("50"), nullptr);
        EXPECT_EQ(value("select count(*) from b0000 where kodp = :KODP and reg = '50'", {Kodp}), QStringLiteral("1"));
        developer.Fill();
        developer.Save();
    }
    EXPECT_EQ(value("select nisp || '|' || inn || '|' || email || '|' || fioi || '|' || teli from b0000"),
              QStringLiteral("Общество|7700000001|a@b.ru|Иванов И.И.|123"));
    sql(QStringLiteral("delete from sprdolj where id = 1"));
}

}   // namespace

namespace {

// A value the post refuses is answered once; leaving the window then gives it up without an error.
TEST_F(PassportWindow, LeavingWithARefusedValueGivesItUp)
{
    TFEconsheetT window(23, nullptr);
    window.RF = new TRFormObj(&window);
    window.RF->Transaction = &DM->MainTR;
    window.RF->Factory = Kodp;
    window.RF->Region = QStringLiteral("50");
    inNavigator(
        [&](TRF*) {
            window.RFOpenBase();
            ASSERT_TRUE(window.DS->Locate(QStringLiteral("NP;NR"), QVariantList{1, 1}, {}));
            window.DS->Edit();
            window.DS->FieldByName(QStringLiteral("ZN"))->SetAsString(QStringLiteral("3.0.7"));
        },
        [&] {
            answering([&] {
                window.Execute();
                return 0;
            });
            return 0;
        });
    EXPECT_EQ(Boxes, QStringList{"Ошибка|Не числовой формат!"});
    EXPECT_EQ(window.DS->State(), dsBrowse);
    EXPECT_EQ(value("select count(*) from econsheetzn"), QStringLiteral("0"));
}

}   // namespace
