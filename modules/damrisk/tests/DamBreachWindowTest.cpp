// The dam-breach window offscreen: the checks of "Расчет", the storage's area rows and the valley
// sections, the modes, the result pages, charts and prints on the demo storage, the method and
// chart dialogs. The picture of the window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/damrisk_tests --gtest_filter='DamBreachDemo.*'
#include "modules/damrisk/core/BreachCharts.h"
#include "modules/damrisk/ui/DamShow.h"
#include "modules/damrisk/ui/DopParamForm.h"
#include "modules/damrisk/ui/InputForm.h"
#include "modules/damrisk/ui/PrintGraphForm.h"
#include "modules/damrisk/ui/RD0360703Unit.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/tests/ShellFixture.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/Field.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/NumberText.h"
#include "shared/formula/ui/MLabel.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTabWidget>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

using namespace damrisk;

namespace {

// Unlike 801 to 803, this accident is not inserted by the fixture; it has to come from the demo
// script that SetUpTestSuite runs.
const QString DemoAccident = QStringLiteral("904601");

// One database serves the whole suite, while the module data is opened and closed around each
// test. Rows written by one test therefore stay for the next ones, which is why the tests that
// change data work mostly on accidents of their own.
class DamBreachWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        TSqlScript(db->Database()).ExecuteFile(SourcePath(QStringLiteral("db/demo/046-damrisk-breach.sql")));
        // Only the accident rows are inserted; what else the window needs for an accident appears
        // when it is opened. The commit matters because the module data connects by the database
        // path and would not see uncommitted rows.
        for (const char* id : {"801", "802", "803"})
            db->Exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG) values ('%1', '0000001', '50')").arg(QLatin1String(id)));
        db->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void SetUp() override
    {
        // The connection globals have to be set before OpenModuleData, which takes no arguments
        // and depends on them.
        DBName = db->Path();
        DBUser = QStringLiteral("SYSDBA");
        ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
        InstallModuleHooks();
        mdm::OpenModuleData();
    }
    void TearDown() override
    {
        // A test that stops early on an assertion can leave more than one use open, so the data is
        // closed until the count reaches 0 and the next test starts from a fresh connection.
        while (mdm::ModuleDataUseCount > 0)
            mdm::CloseModuleData();
    }

    static std::unique_ptr<TRD0360703> Open(const QString& id, int mode)
    {
        // The order counts: the mode is set before SetInit, and the accident before SchemaSync,
        // which looks it up and throws when it does not exist. The caller owns the window.
        auto window = std::make_unique<TRD0360703>();
        window->Mode = mode;
        window->SetInit();
        window->AccidentId = id;
        window->SchemaSync();
        window->show();
        return window;
    }
    static void Set(TRD0360703& w, const QStringList& columns, const QVariant& value)
    {
        // All the columns get the same value within one Edit and Post, so the window sees a single
        // change of the record. An invalid QVariant clears the columns.
        w.DAMRISK_VAR->Edit();
        for (const QString& column : columns)
            w.DAMRISK_VAR->FieldByName(column)->SetAsVariant(value);
        w.DAMRISK_VAR->Post();
    }
    static QString Value(const QString& sql, const QVariantList& params = {}) { return mdm::DM->GetSQL(sql, params); }
    static bool Red(QWidget* edit) { return edit->palette().color(QPalette::Base) == QColor(Qt::red); }
    // The demo storage, calculated.
    static std::unique_ptr<TRD0360703> Calculated()
    {
        auto w = Open(DemoAccident, 0);
        w->actCalc->trigger();
        // This has to be an EXPECT: the ASSERT macros return without a value and do not compile in
        // a function that returns the window. A failed calculation is reported here, and the test
        // still goes on.
        EXPECT_TRUE(w->Run.Stage3.Done);
        return w;
    }

    static inline TempDatabase* db = nullptr;
};

}   // namespace

TEST_F(DamBreachWindow, TheChecksOfCalculationStopAtTheFirstGap)
{
    MessageBoxWatch boxes;
    auto w = Open(QStringLiteral("801"), 0);
    // Opening the window already writes the kind of the accident, 1059 for mode 0, into both
    // tables. Mode 1 writes 1101, as the test of reopening checks.
    EXPECT_EQ(Value(QStringLiteral("select KIND from HELDRA_FAILURE where ID = '801'")), "1059");
    EXPECT_EQ(Value(QStringLiteral("select PKIND from HELDRA_INFO where IDM = '801'")), "1059");
    // Every dam parameter that the first check asks for is filled except L0, so exactly one edit
    // should turn red. The D of 1 also stays in the database for accident 801.
    Set(*w, {"HMAX", "MOTK", "NOTK", "RO_S", "RO_D", "RO_J", "NU", "D", "GT", "CH"}, 1);
    w->DAMRISK_VAR->Refresh();
    w->actCalc->trigger();
    EXPECT_EQ(boxes.Boxes, QStringList{"|Не указаны некоторые параметры дамбы"});
    EXPECT_EQ(w->InputPages->currentIndex(), 0);
    EXPECT_TRUE(Red(w->Edit(QStringLiteral("L0"))));
    EXPECT_FALSE(Red(w->Edit(QStringLiteral("HMAX"))));
    // Typing alone takes the red off the edit, before anything is posted. The value itself is then
    // written through the dataset, so that the next calculation finds it.
    w->Edit(QStringLiteral("L0"))->setText(QStringLiteral("5"));
    EXPECT_FALSE(Red(w->Edit(QStringLiteral("L0"))));
    Set(*w, {"L0"}, 5);

    boxes.Boxes.clear();
    w->actCalc->trigger();
    EXPECT_EQ(boxes.Boxes, QStringList{"|Задайте зависимость площади от уровня"});
    EXPECT_EQ(w->InputPages->currentIndex(), 1);

    // A single row is enough to pass the area check. It is inserted by SQL, past the window's own
    // dataset, and the calculation must still find it.
    mdm::DM->ExecSQL(QStringLiteral("insert into DAMRISK_FUN (ID, T, H, VAL) values ('801', 0, 0, 10)"));
    boxes.Boxes.clear();
    w->actCalc->trigger();
    EXPECT_EQ(boxes.Boxes, QStringList{"|Не все начальные условия расчета указаны"});
    // Each failed check also turns to the input page where the gap is: 0 for the dam, 1 for the
    // area rows, 3 for the initial conditions.
    EXPECT_EQ(w->InputPages->currentIndex(), 3);
    EXPECT_TRUE(Red(w->Edit(QStringLiteral("DY0"))));

    // With area rows, an empty MAXF passes the window's checks and stops in the input checks.
    Set(*w, {"Y0", "B0", "H0", "DY0"}, 0.5);
    boxes.Boxes.clear();
    w->actCalc->trigger();
    // This message comes from the input checks behind the window's own. Only a part of its text is
    // compared, and the run must not be marked as done.
    ASSERT_EQ(boxes.Boxes.size(), 1);
    EXPECT_TRUE(boxes.Boxes[0].contains("Не задана площадь хранилища при максимальном заполнении")) << qPrintable(boxes.Boxes[0]);
    EXPECT_FALSE(w->Run.Stage3.Done);
    w->close();
}

TEST_F(DamBreachWindow, AreaRowsBySteppingAndTheFirstSection)
{
    MessageBoxWatch boxes;
    auto w = Open(QStringLiteral("802"), 0);
    Set(*w, {"HMAX"}, 1);
    Set(*w, {"MINF"}, 100);
    Set(*w, {"MAXF"}, 1100);
    // The handler is set up before the action is triggered, because trigger() does not return
    // until the dialog is closed. An ASSERT inside leaves only the lambda, not the test.
    WhenModal([](QWidget* window) {
        auto* input = qobject_cast<TInputForm*>(window);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->Label1->text(), "Введите шаг разбиения по высоте");
        EXPECT_EQ(input->UnitLabel->text(), "м");
        EXPECT_DOUBLE_EQ(input->JvSpinEdit1->value(), 0.1);
        input->JvSpinEdit1->setValue(0.3);
        input->OkButton->click();
    });
    w->actSplitByStep->trigger();
    ASSERT_EQ(w->Chart1->SeriesCount(), 1);
    // The series must hold the same rows as the partition in the core test: 1100 falling to 100
    // over 1 m, so 1100 - 1000 * 0.3 = 800 at depth 0.3. The query below checks that the rows
    // reached the table as well.
    const std::vector<TChartPoint>& points = w->Chart1->Series(0)->Points();
    ASSERT_EQ(points.size(), 5u);
    const double depths[] = {0, 0.3, 0.6, 0.9, 1};
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(points[i].X, depths[i], 1e-9) << i;
    EXPECT_NEAR(points[1].Y, 800, 1e-9);
    EXPECT_DOUBLE_EQ(points[4].Y, 100);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from DAMRISK_FUN where ID = '802' and T = 0")), "5");

    // Equal parts: a whole count; cancelling changes nothing.
    WhenModal([](QWidget* window) {
        auto* input = qobject_cast<TInputForm*>(window);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->UnitLabel->text(), "");
        // The dialog is the same, but a count of parts has no unit and takes whole numbers only,
        // so 4.4 turns into 4 at once.
        input->JvSpinEdit1->setValue(4.4);
        EXPECT_DOUBLE_EQ(input->JvSpinEdit1->value(), 4);
        input->CancelButton->click();
    });
    w->actSplitEqual->trigger();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from DAMRISK_FUN where ID = '802' and T = 0")), "5");

    // A click on the area chart gives the nearest depth the clicked area.
    w->Chart1->resize(400, 300);
    // The scan walks along pixel row 150 until the chart reports a depth between 0.28 and 0.32,
    // close to the row at 0.3. It stops at the first hit, so x and y still hold the chart values
    // of the clicked pixel, and y is the area expected afterwards.
    QPointF inside;
    double x = 0, y = 0;
    for (int px = 0; px < 400 && inside.isNull(); px += 2)
        if (w->Chart1->ValuesAt(w->Chart1->size(), QPointF(px, 150), x, y) && x > 0.28 && x < 0.32)
            inside = QPointF(px, 150);
    ASSERT_FALSE(inside.isNull());
    QTest::mouseClick(w->Chart1, Qt::LeftButton, {}, inside.toPoint());
    EXPECT_NEAR(w->Chart1->Series(0)->Points()[1].Y, y, 1e-6 * y);
    // The area is a binary floating-point number, so the query allows a relative error of 1e-9
    // instead of asking for equality. One hit shows that the click changed the stored row and not
    // just the picture.
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select count(*) from DAMRISK_FUN where ID = '802' and H > 0.29 and H < 0.31 "
                                             "and VAL between ? and ?"),
                              {y * (1 - 1e-9), y * (1 + 1e-9)}),
              "1");
    EXPECT_TRUE(w->ChartPointLabel->text().endsWith("i=1")) << qPrintable(w->ChartPointLabel->text());

    // "Ввод": a comma or a point; a text that is no number asks again.
    int asked = 0;
    // The handler is declared before it is assigned because it refers to itself: each WhenModal
    // covers one window, so it has to set itself up again for the next. The sequence is the
    // question answered with a word, the message box, then the question answered with "0,45".
    std::function<void(QWidget*)> answer;
    answer = [&](QWidget* window) {
        // The box between the two questions is the watch's to answer.
        if (qobject_cast<QMessageBox*>(window)) {
            WhenModal(answer);
            return;
        }
        auto* input = qobject_cast<QInputDialog*>(window);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->labelText(), "Введите отметку глубины");
        input->setTextValue(++asked == 1 ? QStringLiteral("глубина") : QStringLiteral("0,45"));
        input->accept();
        if (asked == 1)
            WhenModal(answer);
    };
    WhenModal(answer);
    w->InsertDepthButton->click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from DAMRISK_FUN where ID = '802' and H = 0.45")), "1");
    EXPECT_TRUE(boxes.Boxes.contains("|Неверное числовое значение. Попробуйте еще раз.")) << qPrintable(boxes.Boxes.join('\n'));

    // Without HMAX the rows stay.
    Set(*w, {"HMAX"}, QVariant());
    WhenModal([](QWidget* window) { qobject_cast<TInputForm*>(window)->OkButton->click(); });
    w->actSplitByStep->trigger();
    // The six rows are the five from the stepping and the one entered at 0.45. The refused split
    // must neither delete nor add any.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from DAMRISK_FUN where ID = '802' and T = 0")), "6");
    EXPECT_TRUE(boxes.Boxes.contains("|Не задан максимальный уровень вытеакния отходов"));

    w->AddSectionButton->click();
    // Sections are numbered from 0. The first one has its two leading columns locked, and adding
    // the second, which becomes the current record, unlocks column 1 again.
    EXPECT_EQ(w->DAMRISK_Part->FieldByName("NUM")->AsInteger(), 0);
    EXPECT_TRUE(w->KVGrid1->Columns()[0]->ReadOnly());
    EXPECT_TRUE(w->KVGrid1->Columns()[1]->ReadOnly());
    w->AddSectionButton->click();
    EXPECT_EQ(w->DAMRISK_Part->FieldByName("NUM")->AsInteger(), 1);
    EXPECT_FALSE(w->KVGrid1->Columns()[1]->ReadOnly());
    // The elevations' caption spans their three columns, the slopes' their two.
    w->InputPages->setCurrentIndex(2);
    // The widths are valid only once the page is shown and its layout has run, so the pending
    // events are handled before measuring.
    QApplication::processEvents();
    const auto captionOver = [&](const QString& text) {
        for (QLabel* label : w->SectionHeader->findChildren<QLabel*>())
            if (label->text() == text)
                return label->width();
        // A missing caption gives -1, which no sum of column widths can equal, so a changed text
        // fails the comparison instead of passing unnoticed.
        return -1;
    };
    // One pixel is added for each column: three columns of 60 make 183. The elevations take
    // columns 2 to 4, the slopes 5 and 6.
    const auto columns = [&](int first, int count) {
        int width = 0;
        for (int i = first; i < first + count; ++i)
            width += w->KVGrid1->ColumnWidth(i) + 1;
        return width;
    };
    EXPECT_EQ(captionOver(QStringLiteral("Абсолютные отметки,м")), columns(2, 3));
    EXPECT_EQ(captionOver(QStringLiteral("Заложение откосов\nлога")), columns(5, 2));
    w->close();
}

TEST_F(DamBreachWindow, ReopeningInTheOtherModeResetsTheInitialConditions)
{
    {
        auto w = Open(QStringLiteral("803"), 0);
        Set(*w, {"HMAX"}, 4);
        Set(*w, {"Y0", "B0", "H0", "DY0"}, 2);
        w->close();
    }
    {
        auto w = Open(QStringLiteral("803"), 1);
        EXPECT_EQ(Value(QStringLiteral("select KIND from HELDRA_FAILURE where ID = '803'")), "1101");
        // The stored 2 must be gone from all four columns. With HMAX at 4, the expected 0.4 is a
        // tenth of it.
        for (const char* column : {"Y0", "B0", "H0", "DY0"})
            EXPECT_NEAR(w->DAMRISK_VAR->FieldByName(column)->AsFloat(), 0.4, 1e-12) << column;
        w->close();
    }
    auto w = Open(QStringLiteral("803"), 1);   // the same mode keeps them
    Set(*w, {"Y0"}, 3);
    w->close();
    // Open builds the new window before the assignment destroys the old one, so the old window is
    // closed first and two open windows never work on the same accident.
    w = Open(QStringLiteral("803"), 1);
    EXPECT_DOUBLE_EQ(w->DAMRISK_VAR->FieldByName("Y0")->AsFloat(), 3);
    w->close();
    w = Open(QStringLiteral("803"), 0);
    // Going back to mode 0 discards the 3 kept so far and sets 0.5, so a change of mode resets the
    // values in both directions.
    EXPECT_DOUBLE_EQ(w->DAMRISK_VAR->FieldByName("Y0")->AsFloat(), 0.5);
    w->close();

    TRD0360703 outside;
    outside.AccidentId = QStringLiteral("нет");
    // An accident that does not exist must throw before anything is written, so no row of
    // parameters may be left behind under its identifier.
    EXPECT_THROW(outside.SchemaSync(), Exception);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from DAMRISK_VAR where ID = 'нет'")), "0");
}

TEST_F(DamBreachWindow, ResultPagesShowTheChosenStep)
{
    MessageBoxWatch boxes;
    {
        // The window without a calculation lives in its own block, so it is destroyed before the
        // calculated one opens on the same accident.
        auto fresh = Open(DemoAccident, 0);
        fresh->actPrintBrief->trigger();
        EXPECT_EQ(boxes.Boxes, QStringList{"|Расчет не выполнен, печать невозможна"});
        fresh->close();
    }
    boxes.Boxes.clear();
    auto w = Calculated();
    EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join('\n'));
    const int last = int(w->Run.Steps.size()) - 1;
    // The expected texts go through the same formatting with three decimals that the result edits
    // use, so the comparison does not depend on the values of the demo dam.
    const auto shown = [](double value) { return FormatFixedOrError(8, 3, TFloatFormat::ffFixed, value); };
    EXPECT_EQ(w->Result("T")->text(), shown(w->Run.Steps.back().T));
    EXPECT_EQ(w->ReachedLabel->text(), "Достигнута");
    EXPECT_TRUE(w->PanelShown("BreachPanelMax"));
    EXPECT_FALSE(w->PanelShown("BreachPanel"));

    w->StepChoice1->setChecked(true);
    // The step number is held between 0 and the last index: 1e6 becomes the last step and -3
    // becomes 0. The results must follow the corrected number, not the one entered.
    w->JvSpinEdit1->setValue(1e6);
    EXPECT_EQ(w->JvSpinEdit1->value(), last);
    EXPECT_EQ(w->Result("T")->text(), shown(w->Run.Steps.back().T));
    w->JvSpinEdit1->setValue(-3);
    EXPECT_EQ(w->JvSpinEdit1->value(), 0);
    EXPECT_EQ(w->Result("y")->text(), shown(w->Run.Steps[0].y));
    EXPECT_EQ(w->ReachedLabel->text(), "Не достигнута");
    // The demo dam's d of 1 mm takes (13) for u0 and (19) for W0.
    EXPECT_TRUE(w->PanelShown("U0Panel3"));
    EXPECT_FALSE(w->PanelShown("U0Panel1"));
    // C_гр and n, which only the formula (16) computes, go with it rather than show 0.
    const QFrame* scour = w->findChild<QFrame*>(QStringLiteral("ScourPanel"));
    ASSERT_NE(scour, nullptr);
    // isVisibleTo asks whether the edit would show if the panel did, so the answer does not depend
    // on which result page is in front.
    EXPECT_TRUE(w->Result("dE")->isVisibleTo(scour));
    for (const char* name : {"Cgr", "n"})
        EXPECT_FALSE(w->Result(name)->isVisibleTo(scour)) << name;
    EXPECT_TRUE(w->PanelShown("W0Panel3"));
    EXPECT_TRUE(w->PanelShown("KPanel"));

    // The value is spoilt in the window's own run and only the display is refreshed, without a new
    // calculation. One bad number marks its own edit and leaves the others alone.
    w->Run.Steps[0].Q = std::nan("");
    w->RefreshStage1();
    EXPECT_EQ(w->Result("Q")->text(), "Ошибка");
    EXPECT_TRUE(Red(w->Result("Q")));
    EXPECT_FALSE(Red(w->Result("y")));

    // Stage 2: the search row above the last is set back to the last; stage 1 stays where it was.
    w->ResultPages->setCurrentIndex(1);
    w->StepChoice2->setChecked(true);
    w->JvSpinEdit2->setValue(1e6);
    // Here the limit is the LastRow of the first calculation, not the last step of stage 1. The
    // two spin edits are independent, so the first one keeps its 0.
    EXPECT_EQ(w->JvSpinEdit2->value(), w->Run.Stage2.Calc[0].LastRow);
    EXPECT_EQ(w->JvSpinEdit1->value(), 0);
    EXPECT_TRUE(w->SearchLabel2->text().contains("является искомым значение нормальной глубины")) << qPrintable(w->SearchLabel2->text());

    // Stage 3: the results of the current section, none for the first.
    w->ResultPages->setCurrentIndex(2);
    // Moving the dataset is what switches the stage-3 results; nothing is refreshed by hand. The
    // first section has no results, so its box is hidden.
    w->DAMRISK_Part->First();
    EXPECT_FALSE(w->Stage3Box->isVisibleTo(w.get()));
    w->DAMRISK_Part->Next();
    EXPECT_TRUE(w->Stage3Box->isVisibleTo(w.get()));
    EXPECT_EQ(w->Result("s3_u")->text(), shown(w->Run.Stage3.Sections[1].u));
    // The grid shows the same velocity with four decimals, while the box above shows three.
    EXPECT_EQ(w->DAMRISK_Part->FieldByName("ui")->AsString(),
              FormatFixedOrError(7, 4, TFloatFormat::ffFixed, w->Run.Stage3.Sections[1].u));
    w->close();
}

TEST_F(DamBreachWindow, ChartsCarryTheirAxisTitles)
{
    auto w = Calculated();
    w->ResultPages->setCurrentIndex(3);
    EXPECT_EQ(w->ComboBox2->currentIndex(), 0);
    const QStringList names = BreachChartNames();
    // Items 0 to 6 run over time and items 7 to 11 over the section number. The unit box is
    // enabled wherever time is plotted: on the bottom axis of the first seven and on the left axis
    // of item 11.
    for (int item = 0; item < names.size(); ++item) {
        w->ComboBox2->setCurrentIndex(item);
        EXPECT_EQ(w->Chart2->Title, QStringList{names[item]});
        EXPECT_EQ(w->Chart2->SeriesCount(), 1) << item;
        EXPECT_EQ(w->Chart2->BottomAxis.Title, item < 7 ? "Время размыва, сек" : "Номер створа") << item;
        EXPECT_EQ(w->ComboBox3->isEnabled(), item < 7 || item == 11) << item;
    }
    // The loop ends on item 11, so this chart is still selected here. Index 0 of the unit box
    // means hours, and the choice is kept when another chart is selected, which the titles of item
    // 3 show.
    EXPECT_EQ(w->Chart2->LeftAxis.Title, "Время добегания, с");
    w->ComboBox3->setCurrentIndex(0);
    EXPECT_EQ(w->Chart2->LeftAxis.Title, "Время добегания, ч");
    EXPECT_DOUBLE_EQ(w->Chart2->Series(0)->Points().back().Y * 3600, w->Run.Stage3.Sections.back().T);
    w->ComboBox2->setCurrentIndex(3);
    EXPECT_EQ(w->Chart2->BottomAxis.Title, "Время размыва, час");
    EXPECT_EQ(w->Chart2->LeftAxis.Title, "Расход воды, м3/с");

    w->actLogarithmic->trigger();
    // The scales exclude each other, so choosing the logarithmic one must uncheck the linear one.
    EXPECT_TRUE(w->Chart2->LeftAxis.Logarithmic);
    EXPECT_FALSE(w->actLinear->isChecked());
    w->act3D->trigger();
    EXPECT_TRUE(w->act3D->isChecked());

    // A stage-1 value that is not a number leaves its chart empty.
    w->Run.Steps[2].Q = std::nan("");
    w->RefreshChart();
    EXPECT_EQ(w->Chart2->SeriesCount(), 0);
    w->close();
}

TEST_F(DamBreachWindow, EachPrintHoldsTheMaximumDischarge)
{
    MessageBoxWatch boxes;
    QTemporaryDir folder;
    auto w = Calculated();
    const double qmax = w->Run.Stage2.Calc[0].Q;
    struct TForm
    {
        QAction* action;
        const char* title;
        QString number;
    };
    // The separator is a setting of the whole program, so the scope is opened before the comma is
    // set. With a comma in force, a form that prints a point can be told from one that keeps the
    // system's setting.
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    // An empty number stands for the text with a decimal point, which is derived below from the
    // same maximum discharge.
    const TForm forms[] = {{w->actPrintBrief, "краткая форма", FloatToStr(qmax)},
                           {w->actPrintFull, "расширенная форма", QString()},
                           {w->actPrintTable, "табличная форма", QString()}};
    const QString withPoint = FloatToStr(qmax).replace(QLatin1Char(','), QLatin1Char('.'));
    for (const TForm& form : forms) {
        const QString pdf = folder.filePath(QString::fromUtf8(form.title) + QStringLiteral(".pdf"));
        // The target file is set before the action runs, and once per form, so that each print
        // lands in a PDF of its own.
        PrintShownReportInto(pdf);
        form.action->trigger();
        const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
        EXPECT_TRUE(printed.contains(QString::fromUtf8(form.title))) << qPrintable(printed);
        // The brief form keeps the system's comma, the others print a point.
        EXPECT_TRUE(printed.contains(form.number.isEmpty() ? withPoint : form.number)) << form.title << qPrintable(printed);
    }
    // Forms that print a point must leave the comma in force afterwards.
    EXPECT_EQ(FormatSettings().DecimalSeparator, QLatin1Char(','));
    EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join('\n'));
    w->close();
}

TEST_F(DamBreachWindow, RefinementDialogGroupsAndCancel)
{
    TMethodRefinement choice;
    choice.ParticleSize = 0.6;
    // At d = 0.6 the dialog must open on page 4 with group 1 shown and its first formula checked.
    // Saving returns 2 for that first button, the same number the core test expects for this size.
    WhenModal([](QWidget* window) {
        auto* dialog = qobject_cast<TDopParamForm*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Pages->currentIndex(), 4);
        EXPECT_FALSE(dialog->FinenessGroups[1]->isHidden());
        EXPECT_TRUE(dialog->FinenessGroups[0]->isHidden());
        EXPECT_EQ(dialog->FinenessGroups[1]->title(), "Используемая формула (при d ~ 0.6 мм)");
        auto* first = dialog->FinenessGroups[1]->findChildren<QRadioButton*>().first();
        EXPECT_EQ(first->text(), "формула (18)  0.1 мм < d < 0.6 мм");
        EXPECT_TRUE(first->isChecked());
        dialog->SaveButton->click();
    });
    EXPECT_TRUE(ShowRefinementDialog(choice));
    EXPECT_EQ(choice.FinenessFormula, 2);

    TMethodRefinement kept;
    kept.ParticleSize = 0.3;
    kept.ScourFormula = 3;
    WhenModal([](QWidget* window) {
        auto* dialog = qobject_cast<TDopParamForm*>(window);
        ASSERT_NE(dialog, nullptr);
        // At d = 0.3 no scour group applies, so all of them are hidden.
        for (auto* group : dialog->ScourGroups)
            EXPECT_TRUE(group->isHidden());
        dialog->TreeView1->setCurrentItem(dialog->TreeView1->topLevelItem(0)->child(1));
        EXPECT_EQ(dialog->Pages->currentIndex(), 2);
        // A different button is clicked before cancelling, so the checks below have a change to
        // catch. The stored scour formula 3 must also survive, although the grouping alone would
        // replace it by 6 at this particle size.
        dialog->Pages->widget(2)->findChildren<QRadioButton*>().at(1)->click();
        dialog->CancelButton->click();
    });
    EXPECT_FALSE(ShowRefinementDialog(kept));
    EXPECT_EQ(kept.ScourFormula, 3);
    EXPECT_EQ(kept.DepthMethod, 0);

    // "Параметры расчета" of the window writes the dialog's choice back into the variant.
    auto w = Open(QStringLiteral("801"), 1);
    // The dialog is saved without touching anything, so the variant receives the values the dialog
    // itself settled on. Accident 801 has had its D set to 1 by the first test of this suite, and
    // the expected F4 rests on it.
    WhenModal([](QWidget* window) { qobject_cast<TDopParamForm*>(window)->SaveButton->click(); });
    w->actParams->trigger();
    EXPECT_EQ(w->DAMRISK_VAR->FieldByName("F1")->AsInteger(), 1);
    EXPECT_EQ(w->DAMRISK_VAR->FieldByName("F5")->AsInteger(), 0);
    EXPECT_EQ(w->DAMRISK_VAR->FieldByName("F4")->AsInteger(), 6);   // d of 1 mm: no group of its own
    w->close();
}

TEST_F(DamBreachWindow, ChartPrintsKeepOnlyTheLastPicturesAndSavingWritesBitmaps)
{
    MessageBoxWatch boxes;
    QTemporaryDir folder;
    auto w = Calculated();
    const auto count = [] { return Value(QStringLiteral("select count(*) from PRINTIMAGE")).toInt(); };
    // The handler runs inside trigger() below, so capturing the test's locals by reference is
    // valid for as long as it is needed.
    WhenModal([&](QWidget* window) {
        auto* dialog = qobject_cast<TPrintGraphForm*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->CheckListBox1->count(), 12);
        dialog->CheckListBox1->item(0)->setCheckState(Qt::Checked);
        dialog->CheckListBox1->item(3)->setCheckState(Qt::Checked);
        // Two prints of two charts would leave four pictures if they piled up. Two remain, both
        // under the current PrintNumber, so each print removes the pictures of the one before.
        for (int print = 0; print < 2; ++print) {
            PrintShownReportInto(folder.filePath(QStringLiteral("graphs%1.pdf").arg(print)));
            dialog->BitBtn1->click();
        }
        EXPECT_EQ(count(), 2);
        EXPECT_EQ(Value(QStringLiteral("select list(distinct TASK) from PRINTIMAGE")), QString::number(dialog->PrintNumber));
        // NUM is the position in the list counted from 0, so the checked items 0 and 3 appear
        // under these numbers.
        EXPECT_EQ(Value(QStringLiteral("select list(NUM) from (select NUM from PRINTIMAGE order by NUM)")), "0,3");
        EXPECT_GT(Value(QStringLiteral("select octet_length(IMAGE) from PRINTIMAGE where NUM = 3")).toInt(), 600 * 600);
        dialog->CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
        // The folder chooser opens from within the print dialog, so its handler is set up just
        // before the button that shows it.
        WhenModal([&folder](QWidget* window) {
            auto* chooser = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->windowTitle(), "Выберите путь для сохранения");
            chooser->setDirectory(folder.path());
            chooser->selectFile(folder.path());
            // QFileDialog declares accept() protected, while it is public in QDialog. The cast
            // only makes the call possible; being virtual, it still runs the file dialog's
            // version.
            static_cast<QDialog*>(chooser)->accept();
        });
        dialog->BitBtn3->click();
        dialog->BitBtn2->click();
    });
    w->actPrintGraphs->trigger();
    // The pictures are temporary: once the dialog is closed, none may be left in the table.
    EXPECT_EQ(count(), 0);
    // A saved file is named after its chart's title. Item 0 was unchecked before saving, so its
    // file must not exist although the chart was printed earlier.
    const QFileInfo saved(folder.filePath(QStringLiteral("1.4 Величина расхода через проран.bmp")));
    EXPECT_TRUE(saved.exists());
    EXPECT_GT(saved.size(), 1000);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("1.1 Изменение скорости воды в проране за время размыва.bmp"))));
    EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join('\n'));
    w->close();
}

namespace {

// The demo database of a first start.
class DamBreachDemo : public ShellFixture
{
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the one of the base class, so the base has to be called
        // explicitly, and first: it provides the database that the demo scripts are run on.
        ShellFixture::SetUpTestSuite();
        RunScriptFolder(db->Database(), SourcePath(QStringLiteral("db/demo")));
    }
};

}   // namespace

// The task as the host lists it, without an accident, opens the demo enterprise's dam accident.
TEST_F(DamBreachDemo, TheDemoStorageCalculatesThroughTheTask)
{
    RegisterDamBreachWindow(Openers());
    // The checks happen inside the handler, which may leave early or not run at all. The flag
    // lives outside it and stays false in both cases, so the test cannot pass without a finished
    // calculation.
    bool done = false;
    WhenModal([&done](QWidget* window) {
        auto* w = qobject_cast<TRD0360703*>(window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->AccidentId, "904601");
        EXPECT_FALSE(w->DAMRISK_FUN->IsEmpty());
        EXPECT_EQ(w->GtBox->currentText(), "суглинок");
        w->resize(1500, 900);
        w->actCalc->trigger();
        // The result is read before the window is closed below, while it certainly still exists.
        done = w->Run.Stage3.Done;
        w->InputPages->setCurrentIndex(1);
        w->ResultPages->setCurrentIndex(3);
        w->ComboBox2->setCurrentIndex(3);
        // The pages and the size chosen above determine what the picture shows. It is written only
        // when the variable names a folder, so an ordinary run leaves no file.
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty())
            w->grab().save(pictures + QStringLiteral("/damrisk-breach-window.png"));
        w->close();
    });
    EXPECT_EQ(RunShow({QStringLiteral("SYSDBA"), QString(), db->Path(), QStringLiteral("0000001"),
                       QString::number(QDate::currentDate().year()), QStringLiteral("50"), QStringLiteral("4300")}),
              0);
    EXPECT_TRUE(done);
}
