// The exploding-mass window offscreen: a new accident and the archive question, the defaults and
// the check, the calculation with its zones, degrees of destruction and overpressure areas, the
// swatches, the summary, the archive pick, the prints and the hidden risk run; and the fuel-air
// window's wave page and reports. The picture of the window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraMassAndRadiusV2.*'
#include "MapWindowFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/explosion/ExplodingMass.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/explosion/BlastMapWnd.h"
#include "modules/hazard/ui/explosion/ExplosionWindowEntries.h"
#include "modules/hazard/ui/explosion/MassAndRadiusCalcV2Wnd.h"
#include "modules/hazard/ui/explosion/ZoneRows.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace heldra;

namespace {

template <typename Window>
void WhenShown(std::function<void(Window&)> handle, bool close = true)
{
    WhenModal([handle, close](QWidget* shown) {
        auto* window = qobject_cast<Window*>(shown);
        ASSERT_NE(window, nullptr) << shown->metaObject()->className();
        window->PixelsPerInch = 96;
        handle(*window);
        if (close)
            window->CloseAct->trigger();
    });
}

// Answers the next message box with the button and keeps its text.
void AnswerNextBox(QString* text, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    WhenModal([text, button](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr) << window->metaObject()->className();
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

void setInputs(TMassAndRadiusCalcV2Wnd& w, std::initializer_list<std::pair<const char*, double>> values)
{
    for (const auto& [column, number] : values)
        w.SetValue(QLatin1String(column), number);
    w.SyncCombos();
}

QPoint pointOf(const TMapCalcWnd& w)
{
    return {static_cast<int>(w.Value(QStringLiteral("LEFT_"))), static_cast<int>(w.Value(QStringLiteral("TOP_")))};
}

// The colour of the picture Radius pixels right of the point.
QColor rightOf(const TMapCalcWnd& w, int radius)
{
    return w.MapCanvas().pixelColor(pointOf(w).x() + radius, pointOf(w).y());
}

const QColor Background(235, 240, 225);

// The pixels of the picture's own colour on the ray right of the point from 10 to Last pixels.
int backgroundPixels(const TMapCalcWnd& w, int last)
{
    int count = 0;
    for (int r = 10; r <= last; ++r)
        count += rightOf(w, r) == Background ? 1 : 0;
    return count;
}

}   // namespace

class HeldraMassAndRadiusV2 : public MapWindowFixture
{
protected:
    void SetUp() override
    {
        MapWindowFixture::SetUp();
        RegisterExplosionWindowEntries();
    }
    void accident(const QString& id, const QString& plan = QString(), const QString& kod = QString())
    {
        // The site plan of the fixture is written on its own connection.
        if (Database->Transaction().InTransaction())
            Database->Transaction().Commit();
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS, KOD, ZV_SIGN) values (?, '0000001', '50', ?, ?, ' ')"),
                    {id, plan.isEmpty() ? QVariant() : QVariant(plan), kod.isEmpty() ? QVariant() : QVariant(kod)});
    }
};

TEST_F(HeldraMassAndRadiusV2, NewAccidentDefaultsAndTheArchiveQuestion)
{
    QString created;
    WhenShown<TMassAndRadiusCalcV2Wnd>(
        [&](TMassAndRadiusCalcV2Wnd& w) {
            created = w.AccidentId;
            EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Расчет участвующей во взрыве массы вещества")));
            for (const auto& [column, expected] : {std::pair{"CL01", 1.0}, {"CL02", 1.0}, {"METEO_PPA", 0.101}, {"C0", 330.0}})
                EXPECT_EQ(w.Value(QLatin1String(column)), expected) << column;
            EXPECT_EQ(w.CloseAct->text(), QStringLiteral("Выход"));
            EXPECT_EQ(w.RegimeComboBox->currentText(), QStringLiteral("Детонация"));
            EXPECT_EQ(w.TerritoryMemo->text(), QStringLiteral("не указано"));
            EXPECT_EQ(w.HELDRA_FAILURE->FieldByName(QStringLiteral("FTIME"))->EditMask, QStringLiteral("!90:00:00;1;_"));
            // The check names what is missing and computes nothing.
            QString text;
            AnswerNextBox(&text);
            w.CalcActExecute();
            EXPECT_EQ(text, QStringLiteral("Расчет не выполнен т.к.:\r\n- не указана масса горючего вещества\r\n- не указано "
                                           "максимальное удаление для расчета\r\n- не указан шаг расчета"));
            // Closing a new accident asks; No discards it.
            AnswerNextBox(nullptr, QMessageBox::No);
            w.close();
        },
        false);
    TWindowCall call;
    call.MethodCode = 107;
    const QString result = OpenWindowEntry(QStringLiteral("ShowMassAndRadiusCalcV2Window"), call);
    ASSERT_FALSE(created.isEmpty());
    // The result is the bare accident id.
    EXPECT_EQ(result, created);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_FAILURE where ID=?"), {created}), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM=?"), {created}), QStringLiteral("0"));
}

TEST_F(HeldraMassAndRadiusV2, CalculationZonesDestructionAreasAndSwatches)
{
    plan(QStringLiteral("MR-2"), QSize(900, 700));
    accident(QStringLiteral("MR2"), QStringLiteral("MR-2"));
    const QString savedPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("mass-radius.pdf"));
    const QString factors = folder.filePath(QStringLiteral("mass-radius-factors.pdf"));
    QString rowId;
    WhenShown<TMassAndRadiusCalcV2Wnd>([&](TMassAndRadiusCalcV2Wnd& w) {
        rowId = w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
        EXPECT_EQ(w.CloseAct->text(), QStringLiteral("Назад"));
        // The regime and the classes give the class of the cloud's combustion and its flame speed.
        setInputs(w, {{"M", 1000}, {"Q0", 46}, {"T", 500}, {"WIND_DEGREE", 10}, {"CL03", 3}});
        w.ClassComboBox->setCurrentIndex(1);
        w.ComboBoxChange(3, 1);
        EXPECT_EQ(w.Value(QStringLiteral("K8")), 3);
        EXPECT_EQ(w.Value(QStringLiteral("K4")), 200);
        EXPECT_EQ(w.PageControlCL->currentIndex(), 0);
        w.CalcActExecute();
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 50);
        EXPECT_EQ(w.Value(QStringLiteral("K3")), 46000);
        const int walls = w.MetresToMapPixels(w.Value(QStringLiteral("K1")));
        ASSERT_GT(walls, 0);
        // The damage radii: the walls' circle in red, and people thrown only near the cloud.
        EXPECT_EQ(rightOf(w, walls), QColor(235, 0, 0));
        EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='MR2' and ID=1")),
                  QString::number(w.Value(QStringLiteral("K1")), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        EXPECT_EQ(value(QStringLiteral("select COLOR from HELDRA_DESCR where IDM='MR2' and ID=2")), QStringLiteral("128"));
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='MR2' and ID=1000 and IMG is not null")),
                  QStringLiteral("1"));

        // The degrees of destruction follow the building type at once.
        w.BottomPageControl->setCurrentWidget(w.DestructionPage);
        const double weakBrick = w.Value(QStringLiteral("G1_1"));
        EXPECT_GT(weakBrick, 0);
        EXPECT_EQ(rightOf(w, w.MetresToMapPixels(weakBrick)), QColor(0, 240, 0));
        w.ComboBox4->setCurrentIndex(3);
        w.ComboBox4->activated(3);
        EXPECT_EQ(w.Value(QStringLiteral("CL04")), 4);
        EXPECT_NE(w.Value(QStringLiteral("G1_1")), weakBrick);
        EXPECT_EQ(rightOf(w, w.MetresToMapPixels(w.Value(QStringLiteral("G1_1")))), QColor(0, 240, 0));

        // Overpressure areas are filled, isolines are rings only.
        w.BottomPageControl->setCurrentWidget(w.OverpressurePage);
        EXPECT_EQ(w.KVGrid->parentWidget(), w.OverpressurePage);
        const int last = w.MetresToMapPixels(480);
        EXPECT_EQ(backgroundPixels(w, last), 0);
        w.ComboBox5->setCurrentIndex(1);
        w.ComboBox5->activated(1);
        EXPECT_GT(backgroundPixels(w, last), 0);
        EXPECT_LT(backgroundPixels(w, last), last - 10);

        // A swatch's colour draws its circle and is stored with red and blue exchanged.
        w.BottomPageControl->setCurrentWidget(w.ZonesPage);
        WhenModal([](QWidget* window) {
            auto* dialog = qobject_cast<QColorDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(QColor(0, 0, 255));
            dialog->accept();
        });
        w.Swatches[0]->click();
        EXPECT_EQ(rightOf(w, walls), QColor(0, 0, 225));
        EXPECT_EQ(value(QStringLiteral("select SCOLOR from HELDRA_ANIMATION where IDM=? and G=1"), {rowId}), QStringLiteral("255"));

        // The charts: the knock-down probability names the person's mass.
        w.PageControl->setCurrentWidget(w.ProbabilityPage);
        w.ProbabilityComboBox->setCurrentIndex(2);
        w.ProbabilityComboBox->activated(2);
        EXPECT_EQ(w.Chart->Title.value(0), QStringLiteral("Расчет для человека массой 80 кг."));
        EXPECT_EQ(w.KVGrid->parentWidget(), w.ChartPanel);
        w.PageControl->setCurrentWidget(w.MapPage);

        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
            w.setWindowState(Qt::WindowNoState);
            w.resize(1400, 900);
            w.BottomPageControl->setCurrentWidget(w.ZonesPage);
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            w.grab().save(pictures + QStringLiteral("/hazard-mass-radius.png"));
        }
        PrintShownReportInto(pdf);
        w.PrintCalcAct->trigger();
        PrintShownReportInto(factors);
        w.PrintFactorsAct->trigger();
    });
    EXPECT_EQ(ShowMassAndRadiusCalcV2Window(nullptr, 107, QStringLiteral("MR2"), QString()), QStringLiteral("MR2"));
    ProgramPath = savedPath;
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Складские кирпичные здания")) || printed.contains(QStringLiteral("Бетонные")))
        << qPrintable(printed);
    // The factors print the table as the window keeps it, in megapascals.
    const QStringList table = PdfTextLines(factors);
    EXPECT_TRUE(table.join(QLatin1Char('\n')).contains(QStringLiteral("R, м ΔP, МПа I, МПа*с Qd1, % Qd2, %"))) << qPrintable(table.join(QLatin1Char('\n')));
    EXPECT_EQ(table.filter(QRegularExpression(QStringLiteral("^100 0,02162\\d* 0,000607\\d* "))).size(), 1)
        << qPrintable(table.join(QLatin1Char('\n')));

    // Reopened, the swatches have their initial colours whatever was stored.
    WhenShown<TMassAndRadiusCalcV2Wnd>([](TMassAndRadiusCalcV2Wnd& w) {
        EXPECT_EQ(PanelColour(w.Swatches[0]), QColor(Qt::red));
        EXPECT_EQ(w.ComboBox4->currentIndex(), 3);
    });
    ShowMassAndRadiusCalcV2Window(nullptr, 107, QStringLiteral("MR2"), QString());
}

TEST_F(HeldraMassAndRadiusV2, ZeroRadiiDrawNothing)
{
    plan(QStringLiteral("MR-3"), QSize(600, 500));
    accident(QStringLiteral("MR3"), QStringLiteral("MR-3"));
    WhenShown<TMassAndRadiusCalcV2Wnd>([](TMassAndRadiusCalcV2Wnd& w) {
        const QImage before = w.MapCanvas();
        w.BottomPageControl->setCurrentWidget(w.ZonesPage);
        w.DrowZones(true, TMassAndRadiusCalcV2Wnd::DrawRadii);
        EXPECT_EQ(w.MapCanvas(), before);
        // The summary picture is the 200 m square around the point.
        w.AddDescriptor();
        QImage stored;
        const auto rows = DM->GetRows(QStringLiteral("select IMG from HELDRA_DESCR where IDM='MR3' and ID=1000"));
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_TRUE(stored.loadFromData(rows.front().value(0).toByteArray()));
        EXPECT_EQ(stored.width(), 2 * w.MetresToMapPixels(200) + 80);
    });
    ShowMassAndRadiusCalcV2Window(nullptr, 1190, QStringLiteral("MR3"), QString());
}

TEST_F(HeldraMassAndRadiusV2, ArchiveMassOfEverySubstanceAndTheRiskRun)
{
    accident(QStringLiteral("MR4"), QString(), QStringLiteral("0"));
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values ('MRA', '0000001', '50', 1110)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND, M) values ('MRAI', 'MRA', 1110, 2.5)"});
    QStringList filter;
    RegisterWindowEntry(AccidentRegisterPickerEntry, [&](TWindowCall&) {
        filter = Heldra.KindFilter.DisplayTexts();
        return QStringLiteral("MRA");
    });
    WhenShown<TMassAndRadiusCalcV2Wnd>([](TMassAndRadiusCalcV2Wnd& w) {
        w.MassItemClick(-1);
        // A natural-gas calculation keeps tonnes.
        EXPECT_EQ(w.Value(QStringLiteral("M")), 2500);
    });
    ShowMassAndRadiusCalcV2Window(nullptr, 1107, QStringLiteral("MR4"), QString());
    UnregisterWindowEntry(AccidentRegisterPickerEntry);
    ASSERT_EQ(filter.size(), 1);
    EXPECT_TRUE(filter.front().contains(QStringLiteral("(KIND=1152)"))) << qPrintable(filter.front());

    // The hidden run: no accident answers 0, a failed check 0, a kindless accident takes 1107.
    Heldra.Risk.HideMessageBoxes = true;
    EXPECT_EQ(CalcMassAndRadiusV2RiskField(nullptr, QString(), QStringLiteral("O"), 1), 0);
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set Q0=46, T=100, WIND_DEGREE=10 where IDM='MR4'"));
    EXPECT_EQ(CalcMassAndRadiusV2RiskField(nullptr, QStringLiteral("MR4"), QStringLiteral("O"), 1), 1);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_QPOINT where TI_ID='MR4'")), QStringLiteral("1001"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='MR4' and PKIND=1107")), QStringLiteral("1"));
    Heldra.Risk.HideMessageBoxes = false;
}

TEST_F(HeldraMassAndRadiusV2, HeatOfCombustionFromTheSubstanceReference)
{
    ExecAndCommit({"insert into KLSV (KOD, NAME) values ('0416', 'Бутан')",
                   "insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0416', 543, 17, '1=216;-5|2=402;760', 45720)"});
    accident(QStringLiteral("MR5"), QString(), QStringLiteral("0416"));
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB)), folder.filePath(QStringLiteral("catlib.so"))));
    const QString savedPath = ProgramPath;
    ProgramPath = folder.path() + QLatin1Char('/');
    BindSiblingLibraries();
    WhenShown<TMassAndRadiusCalcV2Wnd>([](TMassAndRadiusCalcV2Wnd& w) {
        // The library's kJ/kg become MJ/kg.
        w.QClick(3);
        EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("Q0")), 45.72);
    });
    ShowMassAndRadiusCalcV2Window(nullptr, 107, QStringLiteral("MR5"), QString());
    FreeSiblingLibraries();
    ProgramPath = savedPath;
}

// ---------------------------------------------------------------------------------------------
// The fuel-air window's wave parameters and reports

class HeldraBlastWave : public MapWindowFixture
{
};

TEST_F(HeldraBlastWave, WavePageTypesModesAndReports)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('BW1', '0000001', '50')"});
    const QString savedPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("wave.pdf"));
    WhenShown<TBlastMapWnd>([&](TBlastMapWnd& w) {
        for (const auto& [column, number] : {std::pair{"CL01", 1.0}, {"K1", 0.08}, {"K2", 0.08}, {"K3", 1000.0}, {"Q0", 46e6},
                                             {"CL03", 1.0}, {"KATM", 1.0}, {"CL02", 0.0}, {"WIND_TEMP", 0.0}, {"V", 20.0}})
            w.SetValue(QLatin1String(column), number);
        // The fifth input page shows the wave page; "Расчет" there fills the table, by 1 m steps.
        w.ClcPageControl->setCurrentIndex(4);
        EXPECT_EQ(w.PageControl->currentWidget(), w.WavePage);
        QString text;
        AnswerNextBox(&text);   // the zero step of the distance table
        w.CalcActExecute();
        w.SetValue(QStringLiteral("WIND_TEMP"), 5);
        w.CalcActExecute();
        EXPECT_EQ(w.HELDRA_ADDITION->RecordCount(), 4);
        w.SetValue(QStringLiteral("WIND_TEMP"), 0);
        w.CalcWaveParams();
        EXPECT_EQ(w.HELDRA_ADDITION->RecordCount(), 20);
        w.SetValue(QStringLiteral("WIND_TEMP"), 5);
        // The reflected wave offers the total time; back to incident it goes.
        w.DPTypeComboBox->setCurrentIndex(1);
        w.DPTypeComboBoxChange();
        EXPECT_EQ(w.ParamComboBox->count(), 9);
        w.ParamComboBox->setCurrentIndex(8);
        w.ParamComboBoxChange();
        EXPECT_EQ(w.WaveDBChart->Title.value(0), QStringLiteral("Общее время действия отраженных волн на мишень"));
        w.DPTypeComboBox->setCurrentIndex(0);
        w.DPTypeComboBoxChange();
        EXPECT_EQ(w.ParamComboBox->count(), 8);
        EXPECT_EQ(w.ParamComboBox->currentIndex(), 0);
        // The wave form at a point: eleven moments from 0 to 0.1 s.
        for (const auto& [column, number] : {std::pair{"ZI", 100.0}, {"TVE", 0.0}, {"TME", 0.1}, {"TVO", 0.01}})
            w.SetValue(QLatin1String(column), number);
        w.ParamComboBox->setCurrentIndex(7);
        w.RadioButton2->click();
        w.CalcWaveParams();
        EXPECT_EQ(w.Value(QStringLiteral("CHECKED_ITEM")), 1);
        EXPECT_EQ(w.HELDRA_ADDITION->RecordCount(), 11);
        EXPECT_EQ(w.WaveDBChart->BottomAxis.Title, QStringLiteral("t, c"));
        PrintShownReportInto(pdf);
        w.PrintWaveAct->trigger();
        // The probability page shows the formula of its probit.
        w.PageControl->setCurrentWidget(w.ProbabilityPage);
        EXPECT_TRUE(w.FormulaPanel->isVisibleTo(&w));
        EXPECT_EQ(w.ChartPanel->parentWidget(), w.ProbabilityPage);
    });
    ShowBlastMapWindow(nullptr, QStringLiteral("BW1"), 1);
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Форма падающей волны на отметке 100 м"))) << qPrintable(printed);

    // The print mode prints the incident compression amplitude without showing the window.
    const QString printMode = folder.filePath(QStringLiteral("print-mode.pdf"));
    Heldra.PrintMode = true;
    PrintShownReportInto(printMode);
    ShowBlastMapWindow(nullptr, QStringLiteral("BW1"), 1);
    Heldra.PrintMode = false;
    ProgramPath = savedPath;
    const QString amplitude = PdfTextLines(printMode).join(QLatin1Char('\n'));
    EXPECT_TRUE(amplitude.contains(QStringLiteral("Амплитуда фазы сжатия падающей волны"))) << qPrintable(amplitude);
}

TEST_F(HeldraBlastWave, CalculationReportsHoldTheFormulas)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('BW2', '0000001', '50')"});
    const QString savedPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString scale = folder.filePath(QStringLiteral("scale.pdf"));
    const QString factors = folder.filePath(QStringLiteral("factors.pdf"));
    WhenShown<TBlastMapWnd>([&](TBlastMapWnd& w) {
        for (const auto& [column, number] : {std::pair{"CL01", 1.0}, {"K1", 0.08}, {"K2", 0.08}, {"K3", 1000.0}, {"Q0", 46e6},
                                             {"CL03", 1.0}, {"KATM", 1.0}, {"CL02", 0.0}, {"WIND_TEMP", 100.0}})
            w.SetValue(QLatin1String(column), number);
        w.CalcActExecute();
        EXPECT_TRUE(w.PrintScaleAct->isEnabled());
        PrintShownReportInto(scale);
        w.PrintScaleAct->trigger();
        PrintShownReportInto(factors);
        w.PrintFactorsAct->trigger();
    });
    ShowBlastMapWindow(nullptr, QStringLiteral("BW2"), 1);
    ProgramPath = savedPath;
    EXPECT_TRUE(PdfTextLines(scale).join(QLatin1Char('\n')).contains(QStringLiteral("-1,124"))) << qPrintable(PdfTextLines(scale).join(QLatin1Char('\n')));
    // The fuel-air table keeps kilopascals and pascal-seconds, and the factors print says so.
    const QStringList table = PdfTextLines(factors);
    EXPECT_TRUE(table.join(QLatin1Char('\n')).contains(QStringLiteral("R, м ΔP, кПа I, Па*с Qd1, % Qd2, %"))) << qPrintable(table.join(QLatin1Char('\n')));
    EXPECT_EQ(table.filter(QRegularExpression(QStringLiteral("^100 21,658\\d* 608,0\\d* "))).size(), 1)
        << qPrintable(table.join(QLatin1Char('\n')));
}
