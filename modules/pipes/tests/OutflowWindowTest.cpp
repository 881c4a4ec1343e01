// The oil outflow window on its record: header by the method code, the read-only variant, the
// moments' entry rules, the segment marks, the damage point's check, the holes' results, the ΔV3
// choices, the print's sheets and scratch rows; the spill panel over an accident row.
// With VESTRA_SCREENSHOTS set to a folder, the window is saved there:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/pipes_tests --gtest_filter='Outflow*Picture*'

#include "MessageBoxAnswers.h"
#include "PipesFixture.h"
#include "PrintFolder.h"

#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/ui/HelpWnd.h"
#include "modules/pipes/ui/NewFloodPanel.h"
#include "modules/pipes/ui/OutflowPrint.h"
#include "modules/pipes/ui/SpillPrint.h"
#include "modules/pipes/ui/Window42.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/report/ReportBinding.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/testing/PdfText.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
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

namespace {

// The window on a calculation whose every stage holds its results: two holes (a circle without Qн
// and Мн, a rectangle with them), two segments of the section and the ΔV3 choices of profile 6.
void FillOutflow(TWindow42& window)
{
    const QString row = window.FieldText(window.HELDRA_INFO, QStringLiteral("ID"));
    DM->ExecSql(QStringLiteral("insert into B3002HOLE (ID, ID3002, KIND, A, S, DEKV, RE, MU, QJ) values ('O6H1', ?, 0, 0.1, 0.00785, 0.1, "
                               "2500, 0.6, 30)"),
                {row});
    DM->ExecSql(QStringLiteral("insert into B3002HOLE (ID, ID3002, KIND, A, B, S, DEKV, RE, MU, QJ, QO, V, M) values ('O6H2', ?, 3, 0.2, "
                               "0.05, 0.01, 0.112838, 2800, 0.61, 40, 32, 72, 61.2)"),
                {row});
    window.kvIBDataSet3002HOLE->ReQuery();
    DM->ExecSql(QStringLiteral("delete from B3002HOLE where ID3002='P1SEC1'"));
    DM->ExecSql(QStringLiteral("insert into B3002HOLE (ID, ID3002, A, B, C, QO, V, S) values ('O6G1', 'P1SEC1', 0.5, 130, 29, 36, 18, 400)"));
    DM->ExecSql(QStringLiteral("insert into B3002HOLE (ID, ID3002, A, B, C, QO, V, S) values ('O6G2', 'P1SEC1', 1, 125, 24, 30, 15, 600)"));
    TkvIBDataSet* accident = window.kvIBDataSet3002.get();
    accident->Edit();
    for (const auto& [column, text] : {std::pair{"FDETDATE", "10.01.2005"}, {"FDETH", "8"}, {"FDETM", "5"}, {"FSTOP", "10.01.2005"},
                                       {"FSTOPH", "10"}, {"FSTOPM", "20"}, {"FCLOSE", "10.01.2005"}, {"FCLOSEH", "11"}, {"FCLOSEM", "50"}})
        accident->FieldByName(QString::fromLatin1(column))->SetAsString(QString::fromUtf8(text));
    accident->Post();
    const std::pair<const char*, double> values[] = {
        {"Q0", 300},   {"M", 0.62},   {"SF", 0.00785}, {"HISP", 599.7}, {"QE1", 36},    {"T", 2.25},     {"S1", 81},
        {"K6", 1.5},   {"K7", 0.5},   {"ZM", 100},     {"K4", 0.8},     {"S2", 33},     {"K5", 0.0001},  {"C0", 10},
        {"CL02", 6},   {"CL03", 3},   {"DT", 0.513},   {"H", 0.2},      {"TOX", 0.1},   {"XI", 10},      {"XI1", 20},
        {"ZI", 100},   {"ZI1", 102},  {"XJ", 30},      {"XJ1", 50},     {"ZJ", 104},    {"ZJ1", 100},    {"XT", 60},
        {"XT1", 80},   {"K8", 4.5},   {"G1", 1000},    {"QE2", 196.35}, {"CP", 200.85}, {"TVE", 314.85}, {"GMIN", 0.9},
        {"TME", 283.365}, {"CL01", 20}, {"TVO", 251.88}, {"P", 0.85}, {"TMO", 214.098}};
    for (const auto& [column, value] : values)
        window.SetParam(QString::fromLatin1(column), value);
    window.PostParams();
}

// What an item of the "Печать" menu prints, every sheet's file joined.
// The printed text in the order it is drawn, cell by cell, without any white space: the sheets wrap
// their long lines within a cell wherever its width ends.
QString PdfRawText(const QString& pdf)
{
    QProcess pdfToText;
    pdfToText.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    return pdfToText.waitForFinished(30000) ? QString::fromUtf8(pdfToText.readAllStandardOutput()) : QString();
}

QString Squeezed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

QString PrintedByItem(QAction* item)
{
    TPrintFolder folder;
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.File(QStringLiteral("repcore.so")));
    const QString pdf = folder.File(QStringLiteral("outflow.pdf"));
    PrintShownReportInto(pdf);
    {
        TBoxAnswers boxes;
        item->trigger();
        EXPECT_TRUE(boxes.Texts.isEmpty()) << qPrintable(boxes.Texts.join(QLatin1Char('\n')));
    }
    StopPrintingShownReports();
    UnloadReportLibrary();
    // the module's own variables go in front of the window's
    const QString call = FromWin1251(QByteArray(LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall")()));
    EXPECT_TRUE(call.contains(QStringLiteral("~_Предприятие=") + PredprName + QStringLiteral("~_Год=%1~KODP=%2~YEAR_=%1~REG=%3~PIDTI=")
                                                                                 .arg(CurYear)
                                                                                 .arg(CurKODP, CurRegion)))
        << qPrintable(call);
    QString text = Squeezed(PdfRawText(pdf));
    for (int sheet = 2; QFile::exists(folder.File(QStringLiteral("outflow-%1.pdf").arg(sheet))); ++sheet)
        text += Squeezed(PdfRawText(folder.File(QStringLiteral("outflow-%1.pdf").arg(sheet))));
    return text;
}

}   // namespace

// Each item of "Печать" on its page prints its sheets with the fixture's values: τ1 8:05 to 10:20
// = 2,25 h, τ2 to 11:50 = 1,5 h; Q' 300 below Qo 450, so Q1 through the damage, 36 m³/h =
// 0,01 m³/s; k(xi) = |102 − 100|/(20 − 10) = 0,2 and k(xj) = |100 − 104|/(50 − 30) = 0,2; the
// rectangle's Qн = 40·(100 − 10)/100 = 32, Vн = 32·2,25 = 72, Мн = 72·0,85 = 61,2.
TEST_F(OutflowWindow, EveryPrintItemPrintsItsSheets)
{
    Record(QStringLiteral("O6"));
    TWindow42 window(62, QStringLiteral("O6"), QString());
    window.OpenData();
    FillOutflow(window);
    const QString holes = QStringLiteral("1. круг"), v1 = QStringLiteral("V1=36,000 * 2,25=81,000000 м3"),
                  v2 = QStringLiteral("Интервал τi=0,5 ч."), dv3 = QStringLiteral("α = 0,785 рад."),
                  v3 = QStringLiteral("L' = 400,000 + 600,000 = 1000,000 м"),
                  totals = QStringLiteral("Vобщ = 81,000000 + 33,000000 + 200,850000 = 314,850000 м3");
    const QStringList sheets = {holes, v1, v2, dv3, v3, totals};
    const struct
    {
        int Page, SubPage, Item;
        QStringList Printed, Absent;
    } items[] = {
        {0, 1, 0, sheets},
        {0, 1, 1,
         {holes, "D=0,1", "Qн=40,000000*(100-10)/100=32,000000", "Vн=32,000000*2,25=72,000000 м3", "Mн=72,000000*0,85=61,200000 т"},
         // the circle holds no Qн and Мн: its row prints neither
         {"Qн=30,000000", "Mн=0,000000"}},
        {1, -1, 0,
         {"Продолжительностью истечения жидкости из поврежденного трубопровода до остановки насосов считается время",
          "Дата и время повреждения трубопровода: 10.01.2005, 8ч. 05 мин.", "Продолжительность истечения τ1 =2,25 ч.",
          "Q1 = 0,62 * 0,00785 √(2*9,81*599,7 ) = 0,010000 м3/с = 36,000000 м3/ч", v1,
          // the hole area is ω, and the texts are spelled right
          "ωo=0,007850 м2 - суммарная площадь места повреждения", "вытекшей до остановки насосов, рассчитывается по формуле:"},
         {"τo=", "повредения", "расчитывается"}},
        {2, -1, 0,
         {"Продолжительность истечения τ2=1,5 ч.", v2, "L1 = 4 * 18,000000 / 3,141593 * 0,5002 = 400,000000 м",
          "L2 = 4 * 15,000000 / 3,141593 * 0,5002 = 600,000000 м", "V2 = 18,000000 + 15,000000 = 33,000000 м3"}},
        {3, 0, 0,
         {dv3, "Значения: A=0,513, B=0,200, C=0,100",
          "ΔV3 = 0,513 * 500,00003 * (1/0,200000 + 0,200 * 500,00002 * 1/0,200000 + 0,100 * 500,00002 * (80,000000-60,000000) = "
          "4,500000 м"}},
        {3, 1, 0, {v3, "V'3 = 3,142*0,5002*1000,000/4 = 196,350000 м3", "V3 = 196,350000 + 4,500000 = 200,850000 м3"}},
        {4, -1, 0,
         {totals, "Мобщ = 314,850000 * 0,900 = 283,365000 т", "Vн = 314,850000((100 - 20,00)/100) = 251,880000 м3",
          "Мн = 251,880000 * 0,850 = 214,098000 т"}},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.Page * 10 + item.Item);
        window.ShowPage(item.Page, item.SubPage);
        const QList<QAction*> actions = window.PrintMenu->actions();
        EXPECT_EQ(actions.size(), item.Page == 0 ? 2 : 1);
        const QString printed = PrintedByItem(actions.value(item.Item));
        for (const QString& text : item.Printed)
            EXPECT_TRUE(printed.contains(Squeezed(text))) << qPrintable(text) << "\n" << qPrintable(printed);
        for (const QString& text : item.Absent)
            EXPECT_FALSE(printed.contains(Squeezed(text))) << qPrintable(text);
        // the other sheets are switched off
        for (const QString& sheet : sheets)
            EXPECT_EQ(printed.contains(Squeezed(sheet)), item.Printed.contains(sheet)) << qPrintable(sheet);
    }
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from HELDRA_DESCR where IDM=?"), {window.FieldText(window.HELDRA_INFO, QStringLiteral("ID"))}),
              QStringLiteral("0"));
}

// The working pumps' flow page names the parameter row's marks (150 and 90), not the section's (120
// and 100): Q' 500 ≥ Qo 450, P'' 0,5 and Zм 100,3 − Z2 100 = 0,3 not above it.
TEST_F(OutflowWindow, TheFlowPageShowsTheParameterRowsMarks)
{
    Record(QStringLiteral("O8"));
    TWindow42 window(62, QStringLiteral("O8"), QString());
    window.OpenData();
    const std::pair<const char*, double> values[] = {{"Q0", 500}, {"K1", 5},  {"K2", 0.5},  {"ZM", 100.3}, {"K3", 400},
                                                     {"P", 0.85}, {"Z1", 150}, {"Z2", 90}, {"QE1", 50}};
    for (const auto& [column, value] : values)
        window.SetParam(QString::fromLatin1(column), value);
    window.PostParams();
    QStringList lines;
    WhenModal([&lines](QWidget* shown) {
        lines = static_cast<THelpWnd*>(shown)->Lines;
        shown->close();
    });
    window.ShowAddInfo(11);
    EXPECT_EQ(lines, (QStringList{"5,000000;0,500000;0,850000;0,000000;", "400,000000;500,000000;450,000000;150,000000;",
                                  "90,000000;1000,000;50,000000;", "3"}));
}
