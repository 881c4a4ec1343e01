// The calculation window frame over an accident record and its parameter rows, the spill by the
// 1996 method and the accident type windows on their openings, and the printed calculation.
// With VESTRA_SCREENSHOTS set to a folder, the 1996 method's window is saved there:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/pipes_tests --gtest_filter='*Picture*'

#include "MessageBoxAnswers.h"
#include "PipesFixture.h"
#include "PrintFolder.h"

#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/ui/SpillPrint.h"
#include "modules/pipes/ui/Window31.h"
#include "modules/pipes/ui/Window35.h"
#include "modules/pipes/ui/Window42.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/host/Library.h"
#include "platform/text/Format.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pipes;

namespace {

QString Value(const QString& sql, const QVariantList& params = {})
{
    return DM->GetSqlValue(sql, params);
}

double Number(const QString& sql)
{
    return ParseNumberText(DM->GetSqlValue(sql));
}

}   // namespace

class CalcWindows : public PipesFixture
{
public:
    static void SetUpTestSuite()
    {
        PipesFixture::SetUpTestSuite();
        DM->ExecSql(QStringLiteral("update B3009 set GL_FDIAMETER=500, GL_FOPRESSURE='4,0', VPR=450 where ID='P1SEC1'"));
    }

    // A record of the enterprise on the section, its holes given as (kind, A, B, C) rows of the
    // parameter row ParamId when one is named.
    static void Record(const QString& id, const QString& section = QString())
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, FDATE, FTIME, COUNT_NMB, ADD_ID, KIND) "
                                   "values (?, '0000001', CURRENT_DATE, '10:30:00', 7, ?, 5)"),
                    {id, section.isEmpty() ? QVariant() : QVariant(section)});
    }
    static void Hole(const QString& paramId, const QString& id, int kind, double a, double b = 0, double c = 0)
    {
        DM->ExecSql(QStringLiteral("insert into B3002HOLE (ID, ID3002, KIND, A, B, C) values (?, ?, ?, ?, ?, ?)"),
                    {id, paramId, kind, a, b, c});
    }
};

TEST_F(CalcWindows, FrameKeepsOneParameterRowPerMethod)
{
    Record(QStringLiteral("F1"));
    {
        TWindow31 spill(61, QStringLiteral("F1"), QString());
        spill.OpenData();
        EXPECT_EQ(spill.TimeLabel->text(), QStringLiteral("Время"));
        EXPECT_EQ(spill.TimeEdit->DataField(), QStringLiteral("FTIME"));
        EXPECT_TRUE(spill.Sel01Act->isEnabled());
        // the place sets the row's section, the record's section and its name
        spill.SetPlace(QStringLiteral("P1SEC1"));
        EXPECT_EQ(Value(QStringLiteral("select ADD_ID || '/' || PLACE from HELDRA_FAILURE where ID='F1'")),
                  QStringLiteral("P1SEC1/участок 1"));
        EXPECT_EQ(Value(QStringLiteral("select IDT from HELDRA_INFO where IDM='F1' and PKIND=61")), QStringLiteral("P1SEC1"));
        EXPECT_EQ(spill.FieldText(spill.kvIBDataSet3009.get(), QStringLiteral("VPR")), QStringLiteral("450"));
        spill.SaveAll();
    }
    EXPECT_EQ(Value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='F1'")), QStringLiteral("61"));
    {
        TWindow35 type(1060, QStringLiteral("F1"), QString());
        type.OpenData();
        EXPECT_EQ(type.TimeLabel->text(), QStringLiteral("№ расч."));
        EXPECT_EQ(type.TimeEdit->text(), QStringLiteral("7"));
        EXPECT_FALSE(type.Sel01Act->isEnabled());
        EXPECT_EQ(type.FieldText(type.HELDRA_INFO, QStringLiteral("IDT")), QStringLiteral("P1SEC1"));
    }
    TWindow31 again(61, QStringLiteral("F1"), QString());
    again.OpenData();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='F1'")), QStringLiteral("2"));

    // a row given by the caller is taken whatever its method, and the record's KIND stays
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values ('F1ROW', 'F1', 63)"));
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KIND=5 where ID='F1'"));
    TWindow31 given(61, QStringLiteral("F1"), QStringLiteral("F1ROW"));
    given.OpenData();
    EXPECT_EQ(given.FieldText(given.HELDRA_INFO, QStringLiteral("ID")), QStringLiteral("F1ROW"));
    given.SetParam(QStringLiteral("P"), 0.9);
    given.SaveAll();
    EXPECT_EQ(Value(QStringLiteral("select PKIND from HELDRA_INFO where ID='F1ROW'")), QStringLiteral("63"));
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("select P from HELDRA_INFO where ID='F1ROW'")), 0.9);
    EXPECT_EQ(Value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='F1'")), QStringLiteral("5"));
}

// The frame's status names the focused grid's selected column and follows the selection along the row.
TEST_F(CalcWindows, TheStatusNamesTheOpeningsColumn)
{
    Record(QStringLiteral("F5"), QStringLiteral("P1SEC1"));
    TWindow31 window(61, QStringLiteral("F5"), QString());
    window.OpenData();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TKVGrid* holes = window.findChildren<TKVGrid*>().value(0);
    ASSERT_NE(holes, nullptr);
    holes->setFocus();
    for (int column : {1, 0}) {
        holes->SetSelectedIndex(column);
        ASSERT_FALSE(holes->Column(column)->FullName.isEmpty()) << column;
        EXPECT_EQ(window.StatusHint->text(), holes->Column(column)->FullName) << column;
    }
}

// The openings' shape column takes what the other shown columns leave, in a narrow and a wide window.
TEST_F(CalcWindows, TheShapeColumnTakesTheRestOfTheOpenings)
{
    Record(QStringLiteral("F6"), QStringLiteral("P1SEC1"));
    TWindow31 spill(61, QStringLiteral("F6"), QString());
    spill.OpenData();
    TWindow35 type(60, QStringLiteral("F6"), QString());
    type.OpenData();
    const std::pair<THoleCalcWnd*, int> cases[] = {{&spill, 700}, {&spill, 1100}, {&type, 900}};
    for (const auto& [window, width] : cases) {
        window->resize(width, 700);
        window->show();
        QApplication::processEvents();
        const TDBGridColumns& c = window->HoleGrid->Columns();
        int others = 0, shown = 1;
        for (int i = 1; i < c.Count(); ++i)
            if (c[i]->Visible()) {
                others += c[i]->Width();
                ++shown;
            }
        EXPECT_EQ(c[0]->Width(), std::max(20, ClientWidthOf(window->HoleGrid) - others - shown - 1)) << width;
        window->hide();
    }
    // the outflow's time marks fill their grid the same way
    TWindow42 outflow(62, QStringLiteral("F6"), QString());
    outflow.OpenData();
    outflow.resize(1200, 800);
    outflow.show();
    outflow.ShowPage(2, 0);
    QApplication::processEvents();
    const TDBGridColumns& t = outflow.TauGrid->Columns();
    int rest = 0;
    for (int i = 1; i < t.Count(); ++i)
        rest += t[i]->Visible() ? t[i]->Width() + 1 : 0;
    EXPECT_EQ(t[0]->Width(), std::max(20, ClientWidthOf(outflow.TauGrid) - rest - 2));
}

TEST_F(CalcWindows, SpillByThe1996MethodSkipsAnOvalWithoutItsGap)
{
    Record(QStringLiteral("F2"), QStringLiteral("P1SEC1"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, P, C0, S1, T) values ('F2ROW', 'F2', 61, 0.85, 20, 0.0002, 2)"));
    Hole(QStringLiteral("F2ROW"), QStringLiteral("F2H1"), 0, 0.1);
    Hole(QStringLiteral("F2ROW"), QStringLiteral("F2H2"), OvalShape, 0.2, 0, 0.5);
    TWindow31 window(61, QStringLiteral("F2"), QString());
    window.OpenData();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from B3002HOLE where ID3002=?"), {window.FieldText(window.HELDRA_INFO, QStringLiteral("ID"))}),
              QStringLiteral("2"));
    // rows come only through "Ввод"
    window.kvIBDataSet3002HOLE->Insert();
    EXPECT_EQ(window.kvIBDataSet3002HOLE->State(), dsBrowse);
    {
        TBoxAnswers boxes;
        window.CalcActExecute();
        EXPECT_EQ(boxes.Texts, QStringList{OvalGapMissingText});
    }
    const double first = Number(QStringLiteral("select V from B3002HOLE where ID='F2H1'"));
    EXPECT_GT(first, 0);
    EXPECT_TRUE(Value(QStringLiteral("select V from B3002HOLE where ID='F2H2'")).isEmpty());
    EXPECT_NEAR(window.Param(QStringLiteral("QE1")), first, 1e-9);
    EXPECT_NEAR(window.Param(QStringLiteral("D")), first / 0.8, 1e-9);
    EXPECT_NEAR(window.Param(QStringLiteral("SF")), DischargeCoefficient(window.Param(QStringLiteral("HISP"))), 1e-12);

    // without a viscosity every opening is reported and skipped: the sums are 0
    window.SetParam(QStringLiteral("S1"), 0);
    TBoxAnswers boxes;
    window.CalcActExecute();
    EXPECT_EQ(boxes.Texts.size(), 2);
    EXPECT_EQ(window.Param(QStringLiteral("QE1")), 0);
    EXPECT_EQ(window.Param(QStringLiteral("HISP")), 0);
}

TEST_F(CalcWindows, AccidentTypeFlagsOneLargestOpening)
{
    Record(QStringLiteral("F3"), QStringLiteral("P1SEC1"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, IDT, P) values ('F3ROW', 'F3', 60, 'P1SEC1', 0.85)"));
    Hole(QStringLiteral("F3ROW"), QStringLiteral("F3H1"), 0, 0.5);
    Hole(QStringLiteral("F3ROW"), QStringLiteral("F3H2"), 0, 0.5);
    Hole(QStringLiteral("F3ROW"), QStringLiteral("F3H3"), 0, 0.1);
    TWindow35 window(60, QStringLiteral("F3"), QString());
    window.OpenData();
    EXPECT_TRUE(window.DelAct->isEnabled());
    EXPECT_TRUE(window.TPAct->isEnabled());
    window.CalcActExecute();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from B3002HOLE where ID3002='F3ROW' and ISMAX='X'")), QStringLiteral("1"));
    // D 500 mm: So 0.19625 m2, the opening's area equal to it
    EXPECT_EQ(window.FieldText(window.HELDRA_INFO, QStringLiteral("FLAGS")), RuptureName);
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("HISP")), 675);
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("D")), 675 * 0.85);
    const auto lines = DM->GetRows(QStringLiteral("select ID, NAME, EINAME, COLOR, VAL from HELDRA_DESCR where IDM='F3' order by ID"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].value(4).toString(), QStringLiteral("Порыв"));
    EXPECT_TRUE(lines[0].value(2).isNull());
    EXPECT_EQ(lines[1].value(4).toString(), QStringLiteral("675,000000"));
    EXPECT_EQ(lines[2].value(2).toString(), QStringLiteral("т."));
    EXPECT_EQ(lines[2].value(3).toInt(), 255);

    // a section without its diameter keeps the results; zero results are written as "-" once
    window.SetPlace(QStringLiteral("P1SEC2"));
    {
        TBoxAnswers boxes;
        window.CalcActExecute();
        EXPECT_EQ(boxes.Texts, QStringList{QStringLiteral("Расчет невозможен.\r\nНеобходимо указать диаметр участка трубопровода")});
    }
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("HISP")), 675);
    window.SetParam(QStringLiteral("HISP"), 0);
    window.SetParam(QStringLiteral("D"), QVariant());
    window.PostParams();
    window.AddDescriptor();
    window.AddDescriptor();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='F3'")), QStringLiteral("3"));
    EXPECT_EQ(Value(QStringLiteral("select list(VAL, '|') from HELDRA_DESCR where IDM='F3' and ID>1")), QStringLiteral("-|-"));
}

TEST_F(CalcWindows, TheSpillPrintReachesTheReport)
{
    Record(QStringLiteral("F4"), QStringLiteral("P1SEC1"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, P, C0, S1, T) values ('F4ROW', 'F4', 61, 0.85, 0, 0.0002, 2)"));
    Hole(QStringLiteral("F4ROW"), QStringLiteral("F4H1"), 0, 0.1);
    Hole(QStringLiteral("F4ROW"), QStringLiteral("F4H2"), 3, 0.1, 0.05);
    TWindow31 window(61, QStringLiteral("F4"), QString());
    window.OpenData();
    window.CalcActExecute();

    // the module folder without templates: the print says which one is missing
    {
        QTemporaryDir host;
        const QString savedPath = ProgramPath;
        ProgramPath = host.path() + QLatin1Char('/');
        TBoxAnswers boxes;
        window.PrintActExecute();
        EXPECT_EQ(boxes.Texts, QStringList{QStringLiteral("Отсутствует файл шаблона ") + ProgramPath +
                                           QStringLiteral("шаблоны/CalcBlank1.jdbr")});
        ProgramPath = savedPath;
    }
    const TPrintFolder folder;
    const QString pdf = folder.File(QStringLiteral("spill.pdf"));
    TBoxAnswers bridgeErrors;
    {
        const std::unique_ptr<THolePrint> print = PrepareSpillPrint(window);
        EXPECT_EQ(Value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='F4ROW'")), QStringLiteral("2"));
        const QString sum = print->Variables.filter(QStringLiteral("_Стр23=")).value(0);
        EXPECT_TRUE(sum.startsWith(QStringLiteral("_Стр23=V="))) << qPrintable(sum);
        ASSERT_EQ(SaveJavaReportAs(print->TemplatePath, print->Params(), pdf), 1) << qPrintable(bridgeErrors.Texts.join(QLatin1Char('\n')));
    }
    EXPECT_EQ(Value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='F4ROW'")), QStringLiteral("0"));
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("V=") + FloatToStrF(window.Param(QStringLiteral("QE1")) -
                                                                        Number(QStringLiteral("select V from B3002HOLE where ID='F4H2'")),
                                                                    TFloatFormat::ffFixed, 12, 6)))
        << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("2. прямоугольник"))) << qPrintable(printed);

    {
        TWindow35 type(60, QStringLiteral("F4"), QString());
        type.OpenData();
        const std::unique_ptr<THolePrint> print = PrepareAccidentTypePrint(type);
        ASSERT_EQ(SaveJavaReportAs(print->TemplatePath, print->Params(), folder.File(QStringLiteral("type.pdf"))), 1);
    }
    EXPECT_TRUE(PdfTextLines(folder.File(QStringLiteral("type.pdf"))).join(QLatin1Char(' ')).contains(
        QStringLiteral("Максимальный объем разлива:")));
    EXPECT_TRUE(bridgeErrors.Texts.isEmpty()) << qPrintable(bridgeErrors.Texts.join(QLatin1Char('\n')));
}

TEST_F(CalcWindows, Picture)
{
    const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "VESTRA_SCREENSHOTS names no folder";
    Record(QStringLiteral("F5"), QStringLiteral("P1SEC1"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, P, C0, S1, T) values ('F5ROW', 'F5', 61, 0.85, 10, 0.0002, 3)"));
    Hole(QStringLiteral("F5ROW"), QStringLiteral("F5H1"), 0, 0.05);
    Hole(QStringLiteral("F5ROW"), QStringLiteral("F5H2"), 3, 0.1, 0.02);
    TWindow31 window(61, QStringLiteral("F5"), QString());
    window.OpenData();
    window.CalcActExecute();
    window.resize(1200, 700);
    window.show();
    QApplication::processEvents();
    window.DrowImage();
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/pipes-method-61.png")));
}
