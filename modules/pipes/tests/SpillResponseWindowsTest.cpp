// The oil-spill response windows on records of the test pipeline: the situations of the polluted
// area, the table and chart of the spreading radius, drift, booms and travel, the response forces'
// machines, steps and prints, each print through the Java bridge into a PDF.
// With VESTRA_SCREENSHOTS set to a folder, the spreading window is saved there:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/pipes_response_tests --gtest_filter='*Picture*'

#include "MessageBoxAnswers.h"
#include "PipesFixture.h"
#include "PrintFolder.h"

#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/core/PrintTextParts.h"
#include "modules/pipes/ui/VuraCalc.h"
#include "modules/pipes/ui/VuraCalck01.h"
#include "modules/pipes/ui/VuraCalck02.h"
#include "modules/pipes/ui/VuraCalck03.h"
#include "modules/pipes/ui/VuraCalck04.h"
#include "modules/pipes/ui/VuraCalck05.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace pipes;

class SpillResponseWindows : public PipesFixture
{
public:
    static void SetUpTestSuite()
    {
        PipesFixture::SetUpTestSuite();
        Exec({"insert into KLTIMELOADING (ID, NAME, TIMEN, KTAK) values (1, 'Экскаватор', 6, 3)",
              "insert into KLTIMELOADING (ID, NAME, TIMEN, KTAK) values (2, 'Бульдозер', 8, 2)"});
    }
    static void Record(const QString& id)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, FDATE, ADD_ID) values (?, '0000001', CURRENT_DATE, 'P1SEC1')"),
                    {id});
    }
    static QString Descriptors(const QString& record)
    {
        return SqlValue(QStringLiteral("select list(ID || '=' || VAL, '|') from (select ID, VAL from HELDRA_DESCR where IDM=? order by ID)"),
                        {record});
    }
    // What the window's print makes of the template, as the text of the PDF the bridge writes.
    static QString Printed(TSpillResponseWnd& window, const QString& file, const QStringList& variables)
    {
        const TPrintFolder folder;
        const QString pdf = folder.File(QStringLiteral("print.pdf"));
        TBoxAnswers errors;
        EXPECT_EQ(SaveJavaReportAs(window.TemplatePath(file), window.ReportParams(variables), pdf), 1)
            << qPrintable(errors.Texts.join(QLatin1Char('\n')));
        return PdfTextLines(pdf).join(QLatin1Char('\n'));
    }
    static QString Printed(TSpillResponseWnd& window)
    {
        return Printed(window, window.TemplateFile(), NumberedLines(window.PrintLines()));
    }
};

TEST_F(SpillResponseWindows, PollutedAreaBySituation)
{
    Record(QStringLiteral("A1"));
    const auto results = [](TVuraCalck01Wnd& w) {
        return QStringList{w.Text(QStringLiteral("QE1")), w.Text(QStringLiteral("QE2")), w.Text(QStringLiteral("K1")),
                           w.Text(QStringLiteral("G1_1"))}
            .join(QLatin1Char('/'));
    };
    {
        TVuraCalck01Wnd window(64, QStringLiteral("A1"), QString());
        window.OpenData();
        EXPECT_EQ(window.Param(QStringLiteral("KATM")), 0);
        EXPECT_TRUE(window.RB[0]->isChecked());
        window.SetParam(QStringLiteral("Q0"), 10);
        window.PostParams();
        window.CalckActExecute();
        EXPECT_EQ(results(window), QStringLiteral("1500,000/21,851//137,294"));
        EXPECT_EQ(Descriptors(QStringLiteral("A1")), QStringLiteral("1=1500,000000|2=21,850969"));
        EXPECT_TRUE(Printed(window).contains(QStringLiteral("Fэр=1500,000 м2")));

        window.RB[1]->click();
        // another situation clears the results at once and is stored
        EXPECT_EQ(results(window), QStringLiteral("///"));
        EXPECT_EQ(SqlValue(QStringLiteral("select KATM from HELDRA_INFO where IDM='A1'")), QStringLiteral("1"));
        window.CalckActExecute();
        EXPECT_EQ(results(window), QStringLiteral("200,277/7,984//50,167"));

        // a tank on low ground, then on an elevation with a slope of 1-3 %: each choice recalculates
        window.RB[2]->click();
        window.ComboBox1->setCurrentIndex(0);
        window.ComboBoxChange(0);
        EXPECT_EQ(results(window), QStringLiteral("50,000/3,989//25,066"));
        window.ComboBox1->setCurrentIndex(1);
        window.ComboBoxChange(0);
        window.ComboBox2->setCurrentIndex(0);
        window.ComboBoxChange(1);
        EXPECT_TRUE(results(window).startsWith(QStringLiteral("120,000/17,481/8,740"))) << qPrintable(results(window));
        EXPECT_TRUE(results(window).endsWith(QStringLiteral("/82,376"))) << qPrintable(results(window));
        EXPECT_EQ(window.ShapeLabel->text(), QStringLiteral("Форма зоны разлива - эллипс:"));
        const QString printed = Printed(window);
        EXPECT_TRUE(printed.contains(QStringLiteral("Кук=8"))) << qPrintable(printed);

        window.RB[3]->click();
        window.CalckActExecute();
        EXPECT_EQ(window.Text(QStringLiteral("QE1")), QStringLiteral("413,740"));
        EXPECT_EQ(Descriptors(QStringLiteral("A1")), QStringLiteral("1=413,739713|2=-"));
        // a negative volume has no power 0.89: refused, the results stay
        window.SetParam(QStringLiteral("Q0"), -10);
        window.PostParams();
        {
            TBoxAnswers boxes;
            window.CalckActExecute();
            EXPECT_EQ(boxes.Texts.size(), 1);
        }
        EXPECT_EQ(window.Text(QStringLiteral("QE1")), QStringLiteral("413,740"));
        window.SetParam(QStringLiteral("Q0"), 10);
        window.RB[4]->click();
        window.CalckActExecute();
        EXPECT_EQ(window.Text(QStringLiteral("QE1")), QStringLiteral("3333,333"));
        window.SaveAll();
    }
    // a stored calculation opens with its results; a situation out of range opens on the first
    TVuraCalck01Wnd stored(64, QStringLiteral("A1"), QString());
    stored.OpenData();
    EXPECT_EQ(stored.PageControl->currentIndex(), 4);
    EXPECT_EQ(stored.Text(QStringLiteral("QE1")), QStringLiteral("3333,333"));
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set KATM=7 where IDM='A1'"));
    TVuraCalck01Wnd odd(64, QStringLiteral("A1"), QString());
    odd.OpenData();
    EXPECT_TRUE(odd.RB[0]->isChecked());
    EXPECT_EQ(odd.PageControl->currentIndex(), 0);
    EXPECT_EQ(odd.Text(QStringLiteral("QE1")), QStringLiteral("3333,333"));
    EXPECT_EQ(odd.Param(QStringLiteral("KATM")), 7);
}

TEST_F(SpillResponseWindows, SpreadingRadiusTableChartAndPicture)
{
    Record(QStringLiteral("B1"));
    TVuraCalck02Wnd window(65, QStringLiteral("B1"), QString());
    window.OpenData();
    const auto input = [&](double overgrowth, double oil, double water, double interval, double step) {
        window.SetParam(QStringLiteral("N"), overgrowth);
        window.SetParam(QStringLiteral("WIND_DEGREE"), oil);
        window.SetParam(QStringLiteral("WIND_SPEED"), water);
        window.SetParam(QStringLiteral("Q0"), 10);
        window.SetParam(QStringLiteral("P"), 0.000001);
        window.SetParam(QStringLiteral("TR_TOP"), interval);
        window.SetParam(QStringLiteral("TR_LEFT"), step);
        window.PostParams();
    };
    const QString rowId = window.FieldText(window.HELDRA_INFO, QStringLiteral("ID"));
    const auto rows = [&] {
        return SqlValue(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"), {rowId}).toInt();
    };
    input(1, 0.85, 1, 3600, 60);
    window.CalckActExecute();
    ASSERT_EQ(rows(), 60);
    EXPECT_NEAR(ParseNumberText(SqlValue(QStringLiteral("select VAR8 from HELDRA_ADDONS where IDM=? and VAR2=60"), {rowId})), 5.061, 5e-4);
    EXPECT_NEAR(ParseNumberText(SqlValue(QStringLiteral("select VAR8 from HELDRA_ADDONS where IDM=? and VAR2=600"), {rowId})), 12.002, 5e-4);
    EXPECT_NEAR(ParseNumberText(SqlValue(QStringLiteral("select VAR8 from HELDRA_ADDONS where IDM=? and VAR2=3600"), {rowId})), 23.500, 5e-4);
    EXPECT_EQ(window.HELDRA_ADDONS->RecordCount(), 60);
    EXPECT_EQ(window.DBChart1->Series(0)->Count(), 60);
    // row 1 always reads "-"; row 1000 keeps the chart's picture
    EXPECT_EQ(Descriptors(QStringLiteral("B1")), QStringLiteral("1=-"));
    const QByteArray png = DM->GetRows(QStringLiteral("select IMG from HELDRA_DESCR where IDM='B1' and ID=1000")).at(0).value(0).toByteArray();
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(png, "PNG"));
    EXPECT_GT(picture.width(), 100);
    EXPECT_EQ(SqlValue(QStringLiteral("select NAME from HELDRA_DESCR where IDM='B1' and ID=1000")),
              QStringLiteral("Радиус растекания во времени Rt"));

    input(1, 0.85, 1, 3600, 600);
    window.CalckActExecute();
    EXPECT_EQ(rows(), 6);
    input(1, 0.85, 1, 500, 600);
    window.CalckActExecute();
    EXPECT_EQ(rows(), 0);

    // refused inputs delete and write nothing
    input(1, 0.85, 1, 3600, 600);
    window.CalckActExecute();
    for (const auto& [oil, step, message] :
         {std::tuple{850.0, 600.0, QStringLiteral("Проверьте правильность задания плотности нефти")},
          std::tuple{0.85, -600.0, QStringLiteral("Интервал времени и шаг расчета должны быть больше нуля")}}) {
        input(1, oil, 1, 3600, step);
        TBoxAnswers boxes;
        window.CalckActExecute();
        EXPECT_EQ(boxes.Texts, QStringList{message});
        EXPECT_EQ(rows(), 6);
    }
    input(1, 1, 1, 3600, 600);
    window.CalckActExecute();
    EXPECT_EQ(SqlValue(QStringLiteral("select max(VAR8) from HELDRA_ADDONS where IDM=?"), {rowId}), QStringLiteral("0"));
    EXPECT_TRUE(Printed(window).contains(QStringLiteral("рн=1 т/м3")));
}

TEST_F(SpillResponseWindows, DriftBoomsAndTravel)
{
    Record(QStringLiteral("C1"));
    {
        TVuraCalck03Wnd drift(66, QStringLiteral("C1"), QString());
        drift.OpenData();
        drift.SetParam(QStringLiteral("WIND_DEGREE"), 0.5);
        drift.SetParam(QStringLiteral("WIND_SPEED"), 5);
        drift.CalckActExecute();
        EXPECT_EQ(Descriptors(QStringLiteral("C1")), QStringLiteral("1=0,675000|2=9720,000000"));
        EXPECT_TRUE(Printed(drift).contains(QStringLiteral("L=9720 м")));
    }
    {
        TVuraCalck04Wnd booms(67, QStringLiteral("C1"), QString());
        booms.OpenData();
        EXPECT_EQ(booms.Param(QStringLiteral("WIND_DEGREE")), 0.25);
        for (const auto& [column, value] : {std::pair{"WIND_SPEED", 0.5}, std::pair{"N", 100.0}, std::pair{"K2", 50.0},
                                            std::pair{"T", 200.0}, std::pair{"V", 30.0}, std::pair{"MAP_STEP", 50.0}})
            booms.SetParam(QString::fromLatin1(column), value);
        booms.CalckActExecute();
        EXPECT_NEAR(booms.Param(QStringLiteral("QE1")), 0.5, 1e-12);
        EXPECT_NEAR(booms.Param(QStringLiteral("QE2")), 30, 1e-9);
        EXPECT_NEAR(booms.Param(QStringLiteral("Q0")), 200, 1e-9);
        EXPECT_NEAR(booms.Param(QStringLiteral("K1")), 86.603, 5e-4);
        EXPECT_NEAR(booms.Param(QStringLiteral("K3")), 345.575, 5e-4);
        EXPECT_NEAR(booms.Param(QStringLiteral("K4")), 401.5, 1e-9);
        EXPECT_NEAR(booms.Param(QStringLiteral("K5")), 312, 1e-9);
        EXPECT_TRUE(Printed(booms).contains(QStringLiteral("Lбз=401,5 м")));
        booms.SetParam(QStringLiteral("WIND_DEGREE"), 0);
        booms.CalckActExecute();
        EXPECT_TRUE(booms.Text(QStringLiteral("Q0")).isEmpty());
        EXPECT_EQ(Descriptors(QStringLiteral("C1")), QStringLiteral("1=-|2=-"));
        // a slick faster than the current has no angle: refused, nothing changes
        booms.SetParam(QStringLiteral("WIND_DEGREE"), 0.75);
        TBoxAnswers boxes;
        booms.CalckActExecute();
        EXPECT_EQ(boxes.Texts.size(), 1);
        EXPECT_EQ(booms.Param(QStringLiteral("QE2")), 0);
        // the risk library's place choice gets a region; without the library nothing is chosen
        const QString savedRegion = CurRegion;
        CurRegion.clear();
        booms.Sel01ActExecute();
        EXPECT_EQ(CurRegion, QStringLiteral("0"));
        CurRegion = savedRegion;
    }
    TVuraCalck05Wnd travel(68, QStringLiteral("C1"), QString());
    travel.OpenData();
    travel.SetParam(QStringLiteral("Z1"), 1);
    travel.SetParam(QStringLiteral("Z2"), 4);
    travel.SetParam(QStringLiteral("WIND_DEGREE"), 0.5);
    travel.CalckActExecute();
    EXPECT_EQ(Descriptors(QStringLiteral("C1")), QStringLiteral("1=0,575000|2=0,640000|3=0,350000|4=11,520000"));
    EXPECT_DOUBLE_EQ(travel.Param(QStringLiteral("XT")), 5);
    EXPECT_TRUE(Printed(travel).contains(QStringLiteral("l=11,52 км")));
}

TEST_F(SpillResponseWindows, TravelWindowPlacesTheAccidentThroughThePipelineRegister)
{
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, FDATE) values ('D1', '0000001', CURRENT_DATE)"));
    TWindowCall seen;
    RegisterWindowEntry(PipelineRegisterEntry, [&seen](TWindowCall& call) {
        seen = call;
        return call.Mode == 1 ? QStringLiteral("P1SEC2") : QString();
    });
    TVuraCalck05Wnd window(68, QStringLiteral("D1"), QString());
    window.OpenData();
    window.TPActExecute();   // no section yet: the register stays shut
    EXPECT_EQ(seen.Mode, 0);
    EXPECT_TRUE(seen.Condition.isEmpty());
    window.Sel01ActExecute();
    EXPECT_EQ(seen.Mode, 1);
    EXPECT_EQ(seen.Condition, QStringLiteral("0000001;;0;"));
    EXPECT_EQ(SqlValue(QStringLiteral("select ADD_ID || '/' || PLACE from HELDRA_FAILURE where ID='D1'")), QStringLiteral("P1SEC2/участок 2"));
    EXPECT_EQ(window.FieldText(window.HELDRA_INFO, QStringLiteral("IDT")), QStringLiteral("P1SEC2"));
    window.TPActExecute();
    EXPECT_EQ(seen.Mode, 0);
    EXPECT_EQ(seen.RecordId, QStringLiteral("P1SEC2"));
}

TEST_F(SpillResponseWindows, ResponseForcesLocaliseTheSpill)
{
    Record(QStringLiteral("E1"));
    TVuraCalcWnd window(69, QStringLiteral("E1"), QString());
    window.OpenData();
    EXPECT_EQ(window.PageControl->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("ANGLE_DELTA")), 0.3);
    // rows come only through "Ввод"
    window.Machines->Insert();
    EXPECT_EQ(window.Machines->State(), dsBrowse);
    window.ComboBox1->setCurrentIndex(0);
    window.ComboBoxChange(0);
    window.AddMachine(QStringLiteral("1"));
    window.AddMachine(QStringLiteral("2"));
    EXPECT_EQ(SqlValue(QStringLiteral("select list(NAME || ':' || cast(VAR1 as integer) || ':' || cast(VAR2 as integer), '|') "
                                      "from HELDRA_ADDONS where IDM='E1'")),
              QStringLiteral("Экскаватор:6:3|Бульдозер:8:2"));
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("HISP")), 2);
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("Z1")), 4);
    window.ComboBox1->setCurrentIndex(1);
    window.ComboBoxChange(0);
    window.CalcActExecute(2);
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("HISP")), 3);
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("Z1")), 6);
    window.CheckBox->setChecked(true);
    window.CheckBoxClick();
    EXPECT_EQ(window.ComboBox1->currentIndex(), 0);   // on the screen only
    EXPECT_EQ(window.Param(QStringLiteral("CL02")), 2);
    window.ComboBoxChange(0);

    for (const auto& [column, value] : {std::pair{"K1", 50.0}, std::pair{"K2", 50.0}, std::pair{"K3", 0.5}, std::pair{"K4", 0.5},
                                        std::pair{"WIND_DEGREE", 1.0}, std::pair{"H", 1.5}, std::pair{"D", 1.0}, std::pair{"T", 3.0},
                                        std::pair{"N", 200.0}, std::pair{"K8", 200.0}})
        window.SetParam(QString::fromLatin1(column), value);
    window.ComboBox2->setCurrentIndex(0);
    window.ComboBoxChange(1);
    EXPECT_EQ(window.FsLabel->text(), QStringLiteral("Fs= ((a + b) : 2) х Hд - площадь поперечного сечения дамбы, м2"));
    window.CalckActExecute();
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("DT")), 1);
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("METEO_PMM")), 3);
    EXPECT_NEAR(window.Param(QStringLiteral("WIND_SPEED")), 5.3, 1e-12);
    EXPECT_NE(window.TotalEdit->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("SF")), 3);
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("X")), 600);
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("V")), 3);
    EXPECT_NEAR(window.Param(QStringLiteral("MAP_STEP")), 2.7, 1e-12);
    EXPECT_EQ(window.Param(QStringLiteral("KATM")), 1);
    EXPECT_EQ(Descriptors(QStringLiteral("E1")), QStringLiteral("1=5,30"));
    EXPECT_TRUE(Printed(window).contains(QStringLiteral("Тлн = Топ + Тсб + Тг + Тпб + Тбз = 0,3 + 0,50 + 0,50 + 3 + 1 = 5,3 ч.")));
    const QString local = Printed(window, QStringLiteral("lchsn.jdbr"), window.LocalPrintVariables());
    EXPECT_TRUE(local.contains(QStringLiteral("Fs=((1,00+3,00):2) x 1,50=3,00 м2"))) << qPrintable(local);

    window.CheckBox->setChecked(false);
    window.CheckBoxClick();
    window.CalckActExecute();
    EXPECT_NEAR(window.Param(QStringLiteral("WIND_SPEED")), 9.3, 1e-12);
    EXPECT_EQ(window.TotalEdit->palette().color(QPalette::Text), QColor(Qt::red));

    // the second page's print: the profile stored in row 1000 while it prints, and gone after
    {
        const TPrintFolder folder;
        QTemporaryDir output;
        const QString pdf = output.filePath(QStringLiteral("local.pdf"));
        PrintShownReportInto(pdf);
        TBoxAnswers boxes;
        window.LocalPrintClick();
        StopPrintingShownReports();
        EXPECT_TRUE(boxes.Texts.isEmpty()) << qPrintable(boxes.Texts.join(QLatin1Char('\n')));
        EXPECT_TRUE(PdfTextLines(pdf).join(QLatin1Char('\n')).contains(QStringLiteral("Профиль дамбы трапециидальный")));
    }
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='E1' and ID=1000")), QStringLiteral("0"));

    // deleting the last machine recalculates the loading to 0
    TBoxAnswers yes(QMessageBox::Yes);
    window.Machines->First();
    window.DelActExecute();
    window.DelActExecute();
    EXPECT_EQ(window.Machines->RecordCount(), 0);
    EXPECT_EQ(window.Param(QStringLiteral("HISP")), 0);
    EXPECT_EQ(window.Param(QStringLiteral("Z1")), 0);
}

TEST_F(SpillResponseWindows, MissingTemplateIsNamed)
{
    Record(QStringLiteral("F1"));
    TVuraCalck03Wnd window(66, QStringLiteral("F1"), QString());
    window.OpenData();
    QTemporaryDir host;
    const QString savedPath = ProgramPath;
    ProgramPath = host.path() + QLatin1Char('/');
    TBoxAnswers boxes;
    window.PrintActExecute();
    ProgramPath = savedPath;
    EXPECT_EQ(boxes.Texts, QStringList{QStringLiteral("Отсутствует файл шаблона ") + host.path() + QStringLiteral("/шаблоны/SpeedClc.jdbr")});
}

TEST_F(SpillResponseWindows, Picture)
{
    const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "VESTRA_SCREENSHOTS names no folder";
    Record(QStringLiteral("G1"));
    TVuraCalck02Wnd window(65, QStringLiteral("G1"), QString());
    window.OpenData();
    for (const auto& [column, value] : {std::pair{"N", 1.0}, std::pair{"WIND_DEGREE", 0.85}, std::pair{"WIND_SPEED", 1.0},
                                        std::pair{"Q0", 10.0}, std::pair{"P", 0.000001}, std::pair{"TR_TOP", 3600.0},
                                        std::pair{"TR_LEFT", 300.0}})
        window.SetParam(QString::fromLatin1(column), value);
    window.PostParams();
    window.resize(1200, 760);
    window.show();
    QApplication::processEvents();
    window.CalckActExecute();
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/pipes-spreading.png")));
}
