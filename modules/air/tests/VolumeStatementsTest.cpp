// The volume's sections, the register of projects, the regional rationing workspace with its
// statements and charts, and the enterprise's statements, under the offscreen platform. The
// picture of the workspace is written with
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/airguard_tests --gtest_filter='*RationingWorkspace*Picture*'

#include "AirFixture.h"
#include "GridKeys.h"

#include "modules/air/core/AirShell.h"
#include "modules/air/ui/DinNormForm.h"
#include "modules/air/ui/MerUmVForm.h"
#include "modules/air/ui/NTomPDVForm.h"
#include "modules/air/ui/NormirForm.h"
#include "modules/air/ui/RegionStatements.h"
#include "modules/air/ui/SpisokForm.h"
#include "modules/air/ui/SpravkaZVForm.h"
#include "modules/air/ui/SvedStatements.h"
#include "modules/air/ui/SvedTomPDVForm.h"
#include "modules/air/ui/SvedYearNForm.h"
#include "modules/air/ui/TaskDispatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"
#include "shared/maps/ui/NMapUnit.h"

#include "platform/chart/ChartSeries.h"
#include "platform/data/Field.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

class VolumeStatementsTest : public AirWindowFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ, PNAZ, OKOH1, OBD) values ('0000021', 'Завод А', 'АО \"Завод А\"', '20.1', 'Химия')",
                 "insert into B0002 (KOD, SNAZ, PNAZ, OKOH1, OBD) values ('0000022', 'Завод Б', 'АО \"Завод Б\"', '20.1', 'Химия')",
                 "insert into B0002 (KOD, SNAZ, PNAZ, OKOH1, OBD) values ('0000023', 'Завод В', 'АО \"Завод В\"', '35.1', 'Энергетика')",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000021001', 'Цех 1', '0000021')",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000021002', 'Цех 2', '0000021')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000021', '50')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000021', 0, 1, '50', 'Труба А')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000022', 0, 1, '50', 'Труба Б')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000023', 0, 1, '50', 'Труба В')",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, NZV, MOS, MOG) values ('0000021', 0, 1, '0303', 'Аммиак', 2, 20)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, NZV, MOS, MOG) values ('0000022', 0, 1, '0303', 'Аммиак', 1, 8)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, NZV, MOS, MOG) values ('0000023', 0, 1, '0303', 'Аммиак', 0.5, 4)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, NZV, MOS, MOG) values ('0000023', 0, 1, '0349', 'Хлор', 0.5, 5)",
                 "insert into SPISOKCHECK (KODP, PRIZN) values ('0000021', 1)",
                 "insert into SPISOKCHECK (KODP, PRIZN) values ('0000022', 1)",
                 "insert into SPISOKCHECK (KODP, PRIZN) values ('0000023', 0)",
                 "insert into DNPOINT (ID, REG, KDZV, X, Y, CI, KIND) values (1, '50', '0303', 100, 200, 2.6, 2)",
                 "insert into DNVKLAD (ID, IDPOINT, KODP, NIZ, NKIZ, QI) values (11, 1, '0000021', 1, 'Труба А', 1.5)",
                 "insert into DNVKLAD (ID, IDPOINT, KODP, NIZ, NKIZ, QI) values (12, 1, '0000022', 1, 'Труба Б', 0.8)",
                 "insert into DNVKLAD (ID, IDPOINT, KODP, NIZ, NKIZ, QI) values (13, 1, '0000023', 1, 'Труба В', 0.3)",
                 // the statements' year 2012 and the year before
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000021', 2011, 1, '50', 'Труба А')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000021', 2012, 1, '50', 'Труба А')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000021', 2012, 2, '77', 'Труба в Москве')",
                 "insert into B0316 (KODP, YEAR_, NIZ, KV) values ('0000021', 2012, 1, 0)",
                 "insert into B0316 (KODP, YEAR_, NIZ, KV) values ('0000021', 2012, 2, 0)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, MOG) values ('0000021', 2011, 1, '0303', 12.5)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, MOG) values ('0000021', 2012, 1, '0303', 10.25)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, MOG) values ('0000021', 2011, 1, '0349', 3)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, MOG) values ('0000021', 2012, 1, '0349', 2)",
                 "insert into B0304K (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG) values ('0000021', 2011, 1, 0, '0303', 0.4, 11)",
                 "insert into SPRAVKAVBR_ZV (YEAR_, KODP, REG, M, VBRPLAN, VBRFACT) values (2012, '0000021001', '50', 1, 3, 1)",
                 "insert into SPRAVKAVBR_ZV (YEAR_, KODP, REG, M, VBRPLAN, VBRFACT) values (2012, '0000021001', '50', 2, 4, 2)",
                 "insert into SPRAVKAVBR_ZV (YEAR_, KODP, REG, M, VBRPLAN, VBRFACT) values (2012, '0000021002', '50', 1, 0, 0)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    void SetUp() override
    {
        AirWindowFixture::SetUp();
        CurKODP = QStringLiteral("0000021");
        CurRegion = QStringLiteral("50");
        CurRegionName = QStringLiteral("Московская область");
        CurYear = 0;
        PredprName = QStringLiteral("АО \"Завод А\"");
    }

    static QString sql(const QString& statement) { return DM->GetSQL(statement); }
};

using RationingWorkspaceTest = VolumeStatementsTest;

TEST_F(VolumeStatementsTest, RationingCutsThePointAndPrintsThePermittedEmissions)
{
    TDinNormForm rationing(nullptr, 1);
    ASSERT_EQ(rationing.ZVDS->RecordCount(), 1);   // chlorine is emitted by an unticked enterprise only
    for (const char* text : {"0", "abc"}) {
        rationing.CiEdit->setText(QString::fromLatin1(text));
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        rationing.NormActExecute();
        EXPECT_EQ(StdText(seen.Text), "Не задано условие нормирования");
    }
    rationing.CiEdit->setText(QStringLiteral("2"));
    rationing.NormActExecute();
    EXPECT_EQ(StdText(sql(QStringLiteral("select cast(qp * 10 as integer) from dnvklad where id=11"))), "9");
    EXPECT_TRUE(sql(QStringLiteral("select qp from dnvklad where id=12")).isEmpty());
    EXPECT_DOUBLE_EQ(rationing.PointDS->FieldByName(QStringLiteral("PCI"))->AsFloat(), 2.0);
    ASSERT_TRUE(rationing.VkladDS->Locate(QStringLiteral("ID"), 11, {}));
    EXPECT_DOUBLE_EQ(rationing.VkladDS->FieldByName(QStringLiteral("MOSP"))->AsFloat(), 1.2);
    EXPECT_DOUBLE_EQ(rationing.VkladDS->FieldByName(QStringLiteral("SN"))->AsFloat(), 40);

    const QString text = printedText([&rationing] { rationing.N4Click(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Результаты динамического нормирования"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Труба А"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Труба Б"))) << text.toStdString();
    ASSERT_EQ(rationing.ResultData->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(rationing.ResultData->FieldByName(QStringLiteral("MOGP"))->AsFloat(), 12);
    DM->ExecSQL(QStringLiteral("update dnvklad set qp=null"));
}

TEST_F(RationingWorkspaceTest, PagesAreMadeOnceAndAnewAfterTheSelectionChanges)
{
    TNormirForm workspace(nullptr);
    workspace.show();
    ASSERT_TRUE(workspace.Selection());
    EXPECT_EQ(StdText(workspace.RegionEdit->text()), "Московская область");
    for (int page = 1; page < TNormirForm::PageCount; ++page)
        workspace.PageControl1->setCurrentIndex(page);
    std::array<QPointer<TVestraForm>, TNormirForm::PageCount> made = workspace.PageWindows;
    for (int page = 1; page < TNormirForm::PageCount; ++page) {
        workspace.PageControl1->setCurrentIndex(page);
        EXPECT_EQ(workspace.PageWindows[page], made[page]) << page;
    }
    workspace.PageControl1->setCurrentIndex(0);
    workspace.PageControl1->setCurrentIndex(3);
    EXPECT_EQ(workspace.PageWindows[2], made[2]);   // an unchanged selection keeps the pages

    auto* statement = qobject_cast<TSvT52Form*>(made[4].data());
    ASSERT_TRUE(statement);
    EXPECT_EQ(statement->kvDataSet->RecordCount(), 2);   // the unticked enterprise adds nothing
    TSvT52Form all(nullptr, 0);
    EXPECT_EQ(all.kvDataSet->RecordCount(), 3);

    workspace.PageControl1->setCurrentIndex(0);
    TSpisokForm* selection = workspace.Selection();
    ASSERT_TRUE(selection->kvDataSet->Locate(QStringLiteral("KODP"), QStringLiteral("0000023"), {}));
    selection->ToggleMark(selection->PrGrid);
    workspace.PageControl1->setCurrentIndex(4);
    for (int page = 1; page < TNormirForm::PageCount; ++page)
        EXPECT_FALSE(made[page]) << page;
    EXPECT_FALSE(workspace.PageWindows[2]);
    EXPECT_FALSE(selection->Changed());
    auto* renewed = qobject_cast<TSvT52Form*>(workspace.PageWindows[4].data());
    ASSERT_TRUE(renewed);
    EXPECT_EQ(renewed->kvDataSet->RecordCount(), 3);
    workspace.close();
    for (const auto& window : workspace.PageWindows)
        EXPECT_FALSE(window);
    DM->MainTR.RollbackRetaining();
}

TEST_F(VolumeStatementsTest, StatementsOfTheRegionAndTheirCharts)
{
    TGraphZVCityForm pollutants(nullptr, 0);
    ASSERT_EQ(pollutants.kvDataSet->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(pollutants.MogThreshold, 5);   // fewer than ten rows: the last one's
    {
        TGraphZVForm chart(&pollutants, pollutants.MogThreshold, false);
        EXPECT_EQ(chart.BarSeries->Count(), 2);
    }
    pollutants.TabChange(1);
    EXPECT_TRUE(pollutants.DBGrid->FindColumnByField(QStringLiteral("MOSALL"))->Visible());
    EXPECT_FALSE(pollutants.DBGrid->FindColumnByField(QStringLiteral("MOGALL"))->Visible());

    QString text = printedText([&pollutants] { pollutants.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Аммиак"))) << text.toStdString();
    TGraphZVForm chart(&pollutants, 0, true);
    text = printedText([&chart] { chart.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Выбросы загрязняющих веществ в атмосферу"))) << text.toStdString();
    QFile pdf(folder.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().contains("/Subtype /Image"));   // the chart's picture in its cell

    TSvT54Form industries(nullptr, 0);
    EXPECT_EQ(industries.kvDataSet->RecordCount(), 2);
    TGraphZV54Form industryChart(&industries);
    EXPECT_EQ(industryChart.BarSeries->PointLimit, StatementChartBars);
    EXPECT_EQ(industryChart.BarSeries->Count(), 2);
}

TEST_F(VolumeStatementsTest, MonthlyStatementKeepsRunningTotalsAndPrintsTheMonth)
{
    CurYear = 2012;
    TSpravkaZVForm statement(nullptr);
    const auto enter = [&statement](int month, double plan) {
        ASSERT_TRUE(statement.MonthData->Locate(QStringLiteral("MONTH"), month, {}));
        statement.MonthData->Edit();
        statement.MonthData->FieldByName(QStringLiteral("VBRPLAN"))->SetAsFloat(plan);
        statement.MonthData->Post();
    };
    enter(1, 10);
    EXPECT_EQ(StdText(sql(QStringLiteral("select count(*) from spravkavbr where kodp='0000021' and year_=2012"))), "1");
    enter(3, 5);
    const double plans[] = {10, 10, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
    int month = 0;
    for (statement.MonthData->First(); !statement.MonthData->Eof(); statement.MonthData->Next())
        EXPECT_DOUBLE_EQ(statement.MonthData->FieldByName(QStringLiteral("SUMVBRPLAN"))->AsFloat(), plans[month++]) << month;
    EXPECT_EQ(StdText(sql(QStringLiteral("select vbrplan from spravkavbr_zv where kodp='0000021' and m=3"))), "5");

    statement.MonthData->Locate(QStringLiteral("MONTH"), 3, {});
    const QString text = printedText([&statement] { statement.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Март"))) << text.toStdString();

    TSumSpravkaZVForm summed(&statement);
    EXPECT_EQ(StdText(summed.FillPrintData(4)), "spravkavbr_pr.dbr");
    ASSERT_EQ(summed.PrintData->RecordCount(), 1);   // the subdivision with zero totals is left out
    EXPECT_EQ(StdText(summed.PrintData->FieldByName(QStringLiteral("NAME"))->AsString()), "Цех 1");
    EXPECT_DOUBLE_EQ(summed.PrintData->FieldByName(QStringLiteral("SUMVBRPLAN"))->AsFloat(), 7);
    EXPECT_TRUE(summed.PrintData->FieldByName(QStringLiteral("VBRPLAN"))->IsNull());
    DM->ExecSQL(QStringLiteral("delete from spravkavbr_zv where kodp='0000021'"));
    DM->ExecSQL(QStringLiteral("delete from spravkavbr"));
}

TEST_F(VolumeStatementsTest, ReportingYearRetitlesTheColumnsAndSourcesPrintForAllSubdivisions)
{
    CurYear = 2012;
    TSvedZVForm pollutants(nullptr);
    EXPECT_EQ(pollutants.YearBox->count(), 9);
    EXPECT_EQ(StdText(pollutants.YearBox->itemText(0)), "2008");
    EXPECT_EQ(StdText(pollutants.YearBox->currentText()), "2012");
    pollutants.ChooseYear(QStringLiteral("2010"));
    EXPECT_EQ(CurYear, 2010);
    EXPECT_EQ(StdText(pollutants.DBGrid->FindColumnByField(QStringLiteral("MOS"))->Title()), "за 2009 г/с");
    EXPECT_EQ(StdText(pollutants.DBGrid->FindColumnByField(QStringLiteral("MOG2"))->Title()), "за 2010 т/год");
    pollutants.ChooseYear(QStringLiteral("2012"));
    ASSERT_TRUE(pollutants.kvDataSet->Locate(QStringLiteral("KDZV"), QStringLiteral("0303"), {}));
    EXPECT_DOUBLE_EQ(pollutants.kvDataSet->FieldByName(QStringLiteral("MOG"))->AsFloat(), 11);
    EXPECT_DOUBLE_EQ(pollutants.kvDataSet->FieldByName(QStringLiteral("MOG2"))->AsFloat(), 10.25);

    TSvedStacIstForm sources(nullptr, QStringLiteral("0000021"));
    EXPECT_EQ(sources.kvDataSet->RecordCount(), 1);   // the source in another region is not listed
    EXPECT_FALSE(sources.AllSubdivisionsAct->isVisible());
    sources.OpenEnterprise(QStringLiteral("0000021001"));
    EXPECT_TRUE(sources.AllSubdivisionsAct->isVisible());
    const QString text = printedText([&sources] { sources.AllSubdivisionsActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("все подразделения"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Количество стационарных источников"))) << text.toStdString();
    EXPECT_EQ(StdText(CurKODP), "0000021001");
}

TEST_F(VolumeStatementsTest, MeasuresShowTheReductionAndPrint)
{
    CurYear = 2012;
    TMerUmVForm measures(nullptr);
    ASSERT_EQ(measures.RegionList->count(), 1);
    EXPECT_TRUE(measures.kvDataSet->IsEmpty());
    measures.AddMeasure(QStringLiteral("0303"), 1);
    EXPECT_EQ(measures.kvDataSet->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(measures.kvDataSet->FieldByName(QStringLiteral("SNVP"))->AsFloat(), 2.25);
    EXPECT_EQ(StdText(measures.kvDataSet->FieldByName(QStringLiteral("NZV"))->AsString()), "Аммиак");
    {
        TVuborZVIstForm picker(&measures);
        EXPECT_FALSE(picker.kvDataSet->Locate(QStringLiteral("KDZV"), QStringLiteral("0303"), {}));
        EXPECT_TRUE(picker.kvDataSet->Locate(QStringLiteral("KDZV"), QStringLiteral("0349"), {}));
    }
    DM->ExecSQL(QStringLiteral("delete from b0304 where kodp='0000021' and year_=2012 and kdzv='0349'"));
    measures.AddMeasure(QStringLiteral("0349"), 1);
    EXPECT_EQ(measures.kvDataSet->RecordCount(), 2);
    EXPECT_TRUE(measures.kvDataSet->FieldByName(QStringLiteral("MOGP"))->IsNull());
    EXPECT_DOUBLE_EQ(measures.kvDataSet->FieldByName(QStringLiteral("SNVP"))->AsFloat(), 3);
    const QString text = printedText([&measures] { measures.Print(QStringLiteral("merumv.dbr")); });
    EXPECT_TRUE(text.contains(QStringLiteral("Мероприятия для достижения"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Хлор"))) << text.toStdString();
    DM->ExecSQL(QStringLiteral("delete from b02tp4"));
    DM->ExecSQL(QStringLiteral("insert into B0304 (KODP, YEAR_, NIZ, KDZV, MOG) values ('0000021', 2012, 1, '0349', 2)"));
}

TEST_F(VolumeStatementsTest, PolluterSummaryReadsTheYearsBeforeAnEnterpriseIsOpened)
{
    CurYear = 2015;
    TSvedYearNForm summary(nullptr);
    EXPECT_EQ(summary.Year1Box->currentIndex(), -1);
    EXPECT_EQ(summary.Year2Box->currentIndex(), -1);
    EXPECT_EQ(summary.DataYear(1), 2014);
    EXPECT_EQ(summary.DataYear(2), 2015);
    CurYear = 2012;
    summary.OpenEnterprise(QStringLiteral("0000021"));
    EXPECT_EQ(StdText(summary.Year1Box->itemText(0)), "0");
    summary.Year1Box->setCurrentText(QStringLiteral("2012"));
    summary.ChooseYear(1);
    EXPECT_EQ(StdText(summary.Year1DS->FieldByName(QStringLiteral("COUNTIST"))->AsString()), "1");   // the region's only
    const QString text = printedText([&summary] { summary.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Общие сведения о природопользователе"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2012"))) << text.toStdString();
}

TEST_F(VolumeStatementsTest, RegisterNeedsANumberAndNamesAProjectWithoutRegion)
{
    CurRegion.clear();
    TSvedTomPDVFormN projects(nullptr);
    projects.kvDataSet->Append();
    EXPECT_THROW(projects.kvDataSet->Post(), Exception);
    projects.kvDataSet->FieldByName(QStringLiteral("NUM"))->SetAsString(QStringLiteral("12"));
    projects.kvDataSet->Post();
    EXPECT_EQ(StdText(projects.kvDataSet->FieldByName(QStringLiteral("NREG"))->Text()), "По региону");
    EXPECT_EQ(StdText(sql(QStringLiteral("select kodp || ':' || year_ from svedtompdv"))), "0000021:0");
    EXPECT_TRUE(projects.DeleteAct->isEnabled());
    ReadOnlyMode = true;
    TSvedTomPDVFormN readOnly(nullptr);
    EXPECT_FALSE(readOnly.InputAct->isEnabled());
    EXPECT_FALSE(readOnly.DeleteAct->isEnabled());
    ReadOnlyMode = false;
    DM->ExecSQL(QStringLiteral("delete from svedtompdv"));
}

// Enter opens the column's list: the project's region in the register, the kind of a point and the
// enterprise of a contribution in the rationing window.
TEST_F(VolumeStatementsTest, EnterInTheRegisterAndRationingGridsOpensTheColumnsList)
{
    CurRegion.clear();
    TSvedTomPDVFormN projects(nullptr);
    projects.show();
    projects.kvDataSet->Append();
    EXPECT_EQ(ListShownByKey(projects.DBGrid, QStringLiteral("NREG")), projects.RegionList);
    projects.kvDataSet->Cancel();

    TDinNormForm rationing(nullptr, 1);
    rationing.show();
    rationing.CiEdit->setText(QStringLiteral("0.5"));
    rationing.PointDS->Close();
    rationing.PointDS->Open();
    ASSERT_FALSE(rationing.PointDS->IsEmpty());
    EXPECT_EQ(ListShownByKey(rationing.PointGrid, QStringLiteral("KIND")), rationing.KindList);
    EXPECT_EQ(ListShownByKey(rationing.VkladGrid, QStringLiteral("KODP")), rationing.EnterpriseList);
}

TEST_F(VolumeStatementsTest, SectionsShowTheirPagesAndStoreOnYes)
{
    TNTomPDV_Form sections(nullptr);
    sections.show();
    sections.PartTree->setCurrentItem(sections.NodeOfPage(1));
    EXPECT_EQ(StdText(sections.PrDS->FieldByName(QStringLiteral("PNAZ"))->AsString()), "АО \"Завод А\"");
    for (const char* text : {"Карта-схема объекта ОНВ", "Ситуационный план расположение объекта ОНВ"}) {
        const auto found = sections.PartTree->findItems(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(TNTomPDV_Form::PageOf(found.first()), TNTomPDV_Form::MapPage);
    }
    sections.PartTree->setCurrentItem(sections.NodeOfPage(TNTomPDV_Form::MapPage));
    EXPECT_TRUE(sections.MapWindow);
    const auto groups = sections.PartTree->findItems(QStringLiteral("Исходные данные для разработки ПДВ"), Qt::MatchExactly);
    ASSERT_EQ(groups.size(), 1);
    sections.PartTree->setCurrentItem(groups.first());
    EXPECT_EQ(sections.PageControl->currentIndex(), TNTomPDV_Form::MapPage);   // a group shows no page

    sections.PartTree->setCurrentItem(sections.NodeOfPage(5));
    sections.MetrDS->Append();
    sections.MetrDS->FieldByName(QStringLiteral("KFSTR"))->SetAsFloat(200);
    EXPECT_TRUE(sections.actSave->isEnabled());
    WhenModal([](QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window))
            box->button(QMessageBox::Yes)->click();
    });
    sections.PartTree->setCurrentItem(sections.NodeOfPage(6));
    EXPECT_EQ(sections.MetrDS->State(), dsBrowse);
    EXPECT_EQ(StdText(sql(QStringLiteral("select kfstr from metrhar where kodp='0000021'"))), "200");
    EXPECT_FALSE(sections.actSave->isEnabled());
    const int posts = sections.FonPost->RecordCount();
    sections.PartTree->setCurrentItem(sections.NodeOfPage(1));
    sections.PartTree->setCurrentItem(sections.NodeOfPage(6));
    EXPECT_EQ(sections.FonPost->RecordCount(), posts);
    sections.close();
    EXPECT_FALSE(sections.MapWindow);
    DM->ExecSQL(QStringLiteral("delete from metrhar"));
}

TEST_F(VolumeStatementsTest, TasksOpenTheirWindows)
{
    const std::pair<int, const char*> tasks[] = {
        {322, "SpravkaZVForm"},    {3231, "NTomPDV_Form"},  {324, "MerUmVForm"},      {3240, "NormirForm"},
        {3250, "NormirForm"},      {343, "SvedTomPDVFormN"}, {3440, "SvedYearNForm"}, {348, "SvedStacIstForm"},
        {3490, "SvedZVForm"}};
    const QStringList names{"SpravkaZVForm", "NTomPDV_Form", "MerUmVForm", "NormirForm", "SvedTomPDVFormN",
                            "SvedYearNForm", "SvedStacIstForm", "SvedZVForm"};
    for (const auto& [task, expected] : tasks) {
        QString opened;
        WhenModal([&opened, &names](QWidget* window) {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (names.contains(widget->objectName()))
                    opened = widget->objectName();
            window->close();
        });
        TaskNumber = task;
        EXPECT_EQ(DispatchTask(task > 999 ? task / 10 : task), 1);
        EXPECT_EQ(StdText(opened), expected) << task;
        CurKODP = QStringLiteral("0000021");
        CurYear = 0;
    }
}

TEST_F(RationingWorkspaceTest, Picture)
{
    TNormirForm workspace(nullptr);
    workspace.setWindowState(Qt::WindowNoState);
    workspace.resize(1250, 720);
    workspace.show();
    workspace.PageControl1->setCurrentIndex(2);
    auto* rationing = qobject_cast<TDinNormForm*>(workspace.PageWindows[2].data());
    ASSERT_TRUE(rationing);
    rationing->CiEdit->setText(QStringLiteral("2"));
    rationing->NormActExecute();
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        QApplication::processEvents();
        workspace.grab().save(shots + QStringLiteral("/air-rationing-workspace.png"));
    }
    workspace.close();
    DM->ExecSQL(QStringLiteral("update dnvklad set qp=null"));
}

}   // namespace
