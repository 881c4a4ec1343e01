// The oil outflow window on its record: header by the method code, the read-only variant, the
// moments' entry rules, the segment marks, the damage point's check, the holes' results, the ΔV3
// choices, the print's sheets and scratch rows; the spill panel over an accident row.
// With VESTRA_SCREENSHOTS set to a folder, the window is saved there:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/pipes_tests --gtest_filter='Outflow*Picture*'

#include "MessageBoxAnswers.h"
#include "PipesFixture.h"
#include "PrintFolder.h"

#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/ui/NewFloodPanel.h"
#include "modules/pipes/ui/OutflowPrint.h"
#include "modules/pipes/ui/SpillPrint.h"
#include "modules/pipes/ui/Window42.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/testing/PdfText.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

using namespace pipes;

class OutflowWindow : public PipesFixture
{
public:
    static void SetUpTestSuite()
    {
        PipesFixture::SetUpTestSuite();
        DM->ExecSql(QStringLiteral("update B3009 set GL_FDIAMETER=500, GL_FOPRESSURE='4,0', VPR=450, HT=1 where ID='P1SEC1'"));
    }
    static void Record(const QString& id)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, FDATE, FTIME, COUNT_NMB, ADD_ID, KIND) "
                                   "values (?, '0000001', CURRENT_DATE, '10:30:00', 7, 'P1SEC1', 5)"),
                    {id});
    }
};

TEST_F(OutflowWindow, HeaderRightsAndTheDamagePoint)
{
    Record(QStringLiteral("O1"));
    {
        TWindow42 window(1005, QStringLiteral("O1"), QString());
        window.OpenData();
        EXPECT_EQ(window.TimeLabel->text(), QStringLiteral("№ расч."));
        // a new accident row hangs on the record
        EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from B3002 where ID_FOISPIPE='O1'")), QStringLiteral("1"));
        // the damage may not lie beyond the section's 1000 m
        window.SetParam(QStringLiteral("K3"), 1200);
        TBoxAnswers boxes;
        EXPECT_ANY_THROW(window.PostParams());
        EXPECT_EQ(boxes.Texts.size(), 1);
        EXPECT_TRUE(SqlValue(QStringLiteral("select K3 from HELDRA_INFO where IDM='O1'")).isEmpty());
        window.SetParam(QStringLiteral("K3"), 400);
        window.PostParams();
        EXPECT_EQ(SqlValue(QStringLiteral("select K3 from HELDRA_INFO where IDM='O1'")), QStringLiteral("400"));
    }
    TWindow42 time(62, QStringLiteral("O1"), QString());
    time.OpenData();
    EXPECT_EQ(time.TimeLabel->text(), QStringLiteral("Время"));

    Pipes.TaskVariant = 2;
    TWindow42 readOnly(62, QStringLiteral("O1"), QString());
    readOnly.OpenData();
    Pipes.TaskVariant = 0;
    for (QAction* act : {readOnly.CalcAct, readOnly.AddAct, readOnly.DelAct})
        EXPECT_FALSE(act->isVisible() || act->isEnabled()) << qPrintable(act->objectName());
    EXPECT_FALSE(readOnly.GenTIAct->isEnabled());
    for (TkvIBDataSet* data : {readOnly.HELDRA_INFO, readOnly.kvIBDataSet3002.get(), readOnly.kvIBDataSet3009.get(),
                               readOnly.kvIBDataSet3002HOLE.get(), readOnly.HELDRA_FAILURE})
        EXPECT_FALSE(data->CanEdit || data->CanInsert || data->CanDelete) << qPrintable(data->Tablename());
}

TEST_F(OutflowWindow, MomentsSegmentsAndHoles)
{
    Record(QStringLiteral("O2"));
    TWindow42 window(62, QStringLiteral("O2"), QString());
    window.OpenData();
    TkvIBDataSet* accident = window.kvIBDataSet3002.get();
    accident->Edit();
    accident->FieldByName(QStringLiteral("FDETDATE"))->SetAsString(QStringLiteral("10.01.2005"));
    accident->FieldByName(QStringLiteral("FDETH"))->SetAsInteger(8);
    accident->FieldByName(QStringLiteral("FDETM"))->SetAsInteger(30);
    accident->FieldByName(QStringLiteral("FSTOP"))->SetAsString(QStringLiteral("10.01.2005"));
    accident->FieldByName(QStringLiteral("FSTOPH"))->SetAsInteger(10);
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("T")), 1.5);
    {
        TBoxAnswers boxes;
        accident->FieldByName(QStringLiteral("FSTOPH"))->SetAsInteger(24);
        EXPECT_EQ(boxes.Texts, QStringList{QStringLiteral("В сутках, как правило, не более 24 часов")});
    }
    EXPECT_EQ(accident->FieldByName(QStringLiteral("FSTOPH"))->AsInteger(), 0);
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("T")), 8.5);
    accident->Post();

    // the intervals of τ2, and a mark below the damage refused on the V2 page
    window.SetParam(QStringLiteral("K6"), 1);
    window.SetParam(QStringLiteral("K7"), 0.25);
    window.SetParam(QStringLiteral("ZM"), 100);
    window.PostParams();
    window.GenTIActExecute();
    TkvIBDataSet* tau = window.kvIBDataSetTau.get();
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from B3002HOLE where ID3002='P1SEC1'")), QStringLiteral("4"));
    tau->Last();
    EXPECT_DOUBLE_EQ(tau->FieldByName(QStringLiteral("A"))->AsFloat(), 1);
    tau->First();
    {
        TBoxAnswers boxes;
        tau->Edit();
        tau->FieldByName(QStringLiteral("B"))->SetText(QStringLiteral("99"));
        EXPECT_EQ(boxes.Texts.size(), 1);
        EXPECT_TRUE(tau->FieldByName(QStringLiteral("B"))->IsNull());
        tau->FieldByName(QStringLiteral("B"))->SetText(QStringLiteral("110"));
        tau->Post();
    }

    // a hole gives V2 over the one segment above the damage; deleting it clears the results
    DM->ExecSql(QStringLiteral("insert into B3002HOLE (ID, ID3002, KIND, A) values ('O2H1', ?, 0, 0.1)"),
                {window.FieldText(window.HELDRA_INFO, QStringLiteral("ID"))});
    window.kvIBDataSet3002HOLE->ReQuery();
    window.SetParam(QStringLiteral("P"), 0.85);
    window.SetParam(QStringLiteral("K5"), 0.0001);
    window.PostParams();
    window.CalcSquare();
    EXPECT_NEAR(window.Param(QStringLiteral("SF")), 0.00785, 1e-12);
    window.CalcV2();
    EXPECT_GT(window.Param(QStringLiteral("S2")), 0);
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from B3002HOLE where ID3002='P1SEC1' and V>0")), QStringLiteral("1"));
    EXPECT_EQ(SqlValue(QStringLiteral("select ISMAX from B3002HOLE where ID='O2H1'")), QStringLiteral("X"));
    window.ShowPage(0, 1);
    {
        TBoxAnswers yes(QMessageBox::Yes);
        window.DelActExecute();
    }
    EXPECT_TRUE(SqlValue(QStringLiteral("select coalesce(HISP, S2) from HELDRA_INFO where IDM='O2'")).isEmpty());

    // ΔV3: a position sets its factors, profile 2 shows the second point only
    window.SelectPosition(1);
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("DT")), 0.513);
    EXPECT_EQ(window.Param(QStringLiteral("H")) + window.Param(QStringLiteral("TOX")), 0);
    window.SelectProfile(2);
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("XJEdit"))->isHidden());
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("XTEdit"))->isHidden());
    EXPECT_FALSE(window.ALFRad->text().isEmpty());
}

TEST_F(OutflowWindow, ThePrintSwitchesItsSheetsAndLeavesNoScratchRows)
{
    Record(QStringLiteral("O3"));
    TWindow42 window(62, QStringLiteral("O3"), QString());
    window.OpenData();
    const QString row = window.FieldText(window.HELDRA_INFO, QStringLiteral("ID"));
    DM->ExecSql(QStringLiteral("insert into B3002HOLE (ID, ID3002, KIND, A, S) values ('O3H1', ?, 0, 0.1, 0.00785)"), {row});
    DM->ExecSql(QStringLiteral("insert into B3002HOLE (ID, ID3002, KIND, A) values ('O3H2', ?, 3, 0.1)"), {row});
    window.kvIBDataSet3002HOLE->ReQuery();
    {
        const std::unique_ptr<THolePrint> print = PrepareOutflowPrint(window, 1);
        const QStringList& v = print->Variables;
        EXPECT_TRUE(v.contains(QStringLiteral("_Лист02=1")));
        for (int sheet = 3; sheet <= 7; ++sheet)
            EXPECT_TRUE(v.contains(QStringLiteral("_Лист%1=0").arg(sheet, 2, 10, QLatin1Char('0'))));
        // the hole without an area has no row but is counted
        EXPECT_EQ(SqlValue(QStringLiteral("select list(ID) from HELDRA_DESCR where IDM=?"), {row}), QStringLiteral("1"));
    }
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from HELDRA_DESCR where IDM=?"), {row}), QStringLiteral("0"));

    // through the report: the holes alone, then every sheet
    const TPrintFolder folder;
    window.SetParam(QStringLiteral("TVE"), 12.5);
    window.PostParams();
    const auto printed = [&](int tag) {
        const std::unique_ptr<THolePrint> print = PrepareOutflowPrint(window, tag);
        const QString pdf = folder.File(QStringLiteral("outflow%1.pdf").arg(tag));
        EXPECT_EQ(SaveJavaReportAs(print->TemplatePath, print->Params(), pdf), 1);
        // each printed sheet goes to a file of its own: outflowN.pdf, outflowN-2.pdf, ...
        QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
        for (int sheet = 2; QFile::exists(folder.File(QStringLiteral("outflow%1-%2.pdf").arg(tag).arg(sheet))); ++sheet)
            text += QLatin1Char(' ') + PdfTextLines(folder.File(QStringLiteral("outflow%1-%2.pdf").arg(tag).arg(sheet))).join(QLatin1Char(' '));
        return text;
    };
    const QString holes = printed(1);
    EXPECT_TRUE(holes.contains(QStringLiteral("1. круг"))) << qPrintable(holes);
    EXPECT_FALSE(holes.contains(QStringLiteral("Общий объем жидкости вылившейся из трубопровода"))) << qPrintable(holes);
    const QString all = printed(0);
    EXPECT_TRUE(all.contains(QStringLiteral("Общий объем жидкости вылившейся из трубопровода"))) << qPrintable(all);
    EXPECT_TRUE(all.contains(QStringLiteral("12,500000"))) << qPrintable(all);
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from HELDRA_DESCR where IDM=?"), {row}), QStringLiteral("0"));
}

TEST_F(OutflowWindow, TheSpillPanelConvertsAndFillsFromTheMarkedCalculation)
{
    Record(QStringLiteral("O4"));
    DM->ExecSql(QStringLiteral("insert into B3002 (ID, ID_FOISPIPE, FP, FAFC) values ('O4A', 'O4', 0.85, 100)"));
    TkvIBDataSet row(&DM->MainDB, &DM->MainTR);
    row.SetTablename(QStringLiteral("B3002"));
    row.AutoGen = true;
    row.SelectSQL().SetText(QStringLiteral("select * from B3002 where ID='O4A'"));
    row.Open();
    TDataSource source(&row);
    QWidget host;
    TNewFloodPanel* panel = CreateFloodPanel(&host, &source, 1);
    EXPECT_EQ(CreateFloodPanel(&host, &source, 1), panel);
    EXPECT_EQ(panel->Edit5->DataField(), QStringLiteral("FP"));
    {
        TBoxAnswers boxes;
        panel->MassItemClick(true);
        EXPECT_EQ(boxes.Texts, QStringList{QStringLiteral("Для расчета необходимо указать:\r\n- плотность эмульсии, т/м3")});
    }
    row.Edit();
    row.FieldByName(QStringLiteral("FEP"))->SetAsFloat(0.9);
    row.Post();
    panel->MassItemClick(true);
    EXPECT_DOUBLE_EQ(row.FieldByName(QStringLiteral("FAFW"))->AsFloat(), 85);

    // a PKIND 63 row is never taken; a marked 1062 row gives its oil volume, mass and density
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, CHECKED_ITEM, TVO, TMO, P) values ('O4R1', 'O4', 63, 1, 1, 1, 1)"));
    {
        TBoxAnswers boxes;
        panel->FillActExecute();
        EXPECT_EQ(boxes.Texts.size(), 1);
    }
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, CHECKED_ITEM, TVO, TMO, P) values ('O4R2', 'O4', 1062, 1, 48, 40.8, 0.86)"));
    panel->FillActExecute();
    EXPECT_DOUBLE_EQ(row.FieldByName(QStringLiteral("EAFC"))->AsFloat(), 48);
    EXPECT_DOUBLE_EQ(row.FieldByName(QStringLiteral("EAFW"))->AsFloat(), 40.8);
    EXPECT_DOUBLE_EQ(row.FieldByName(QStringLiteral("FP"))->AsFloat(), 0.86);

    Pipes.TaskVariant = 2;
    CreateFloodPanel(&host, &source, 1);
    Pipes.TaskVariant = 0;
    EXPECT_FALSE(panel->CalcAct->isEnabled());
    EXPECT_FALSE(panel->FillAct->isEnabled());
    delete panel;
    ReleaseFloodPanel();
}

TEST_F(OutflowWindow, Picture)
{
    const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "VESTRA_SCREENSHOTS names no folder";
    Record(QStringLiteral("O5"));
    TWindow42 window(62, QStringLiteral("O5"), QString());
    window.OpenData();
    DM->ExecSql(QStringLiteral("insert into B3002HOLE (ID, ID3002, KIND, A) values ('O5H1', ?, 0, 0.1)"),
                {window.FieldText(window.HELDRA_INFO, QStringLiteral("ID"))});
    window.kvIBDataSet3002HOLE->ReQuery();
    window.SetParam(QStringLiteral("P"), 0.85);
    window.SetParam(QStringLiteral("K5"), 0.0001);
    window.PostParams();
    window.CalcSquare();
    window.resize(1280, 760);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/pipes-outflow.png")));
}
