/*
 * Computes how much liquid left a damaged pipeline through each accident opening and sums the
 * volumes and masses for the record. Pipe() and Liquid() gather the inputs from the section row
 * and the parameter row that the edits are bound to. CalcActExecute posts the edits, works out the
 * pipeline flow once, runs it against each opening and stores the results in the opening rows and
 * the parameter row. ExplainValue then reads those stored numbers instead of calculating again. A
 * tag number ties a result edit, its "?" button and its explanation together.
 */
#include "modules/pipes/ui/Window31.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/core/SpillExplanations.h"
#include "modules/pipes/ui/HelpWnd.h"
#include "modules/pipes/ui/RefTableWnd.h"
#include "modules/pipes/ui/SpillPrint.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/WindowHandle.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

namespace {

// Columns of an opening row that CalcActExecute asks StoreHole to write. The input dimensions are
// not among them, so a calculation does not name them for rewriting.
const QStringList HoleResults = {QStringLiteral("S"),  QStringLiteral("DEKV"), QStringLiteral("RE"),
                                 QStringLiteral("MU"), QStringLiteral("QJ"),   QStringLiteral("QO"),
                                 QStringLiteral("V"),  QStringLiteral("M")};

}   // namespace

TWindow31::TWindow31(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent)
    : THoleCalcWnd(QStringLiteral("Window31"), QStringLiteral("Расчет массы и объема разлива по методике 1996 г."),
                   methodCode, recordId, paramRowId, EHoleFormula::SpillWindow, parent)
{
    setMinimumSize(640, 510);
    AddAct->setToolTip(QStringLiteral("Добавить вид аварийного отверстия"));
    DelAct->setToolTip(QStringLiteral("Удалить запись"));
    CalcAct->setToolTip(QStringLiteral("Рачитать массу и объем разлитой жидкости"));
    PrintAct->setToolTip(QStringLiteral("Печать расчета"));
    buildBody();
}

// Builds three columns: the inputs with the record's sums, the openings with the results of the
// selected one, and the image panel. The grid, the pictures and the dimension panel belong to the
// base window and are only placed here.
void TWindow31::buildBody()
{
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(4, 0, 4, 0);

    auto* left = new QGroupBox(QStringLiteral("Параметры трубопровода и перекачиваемой среды"), body);
    auto* leftGrid = new QGridLayout(left);
    int line = 0;
    // Adds one caption and edit pair at row `line` and moves `line` on. The counter is shared by
    // reference between the grids, so it has to be reset before another grid is filled.
    const auto field = [&](QWidget* box, QGridLayout* grid, TDataSource* source, const char* column, const QString& caption,
                           bool readOnly) {
        auto* label = new QLabel(caption, box);
        label->setWordWrap(true);
        TKVDBEdit* edit = DataEdit(box, source, QString::fromLatin1(column), readOnly);
        label->setBuddy(edit);
        grid->addWidget(label, line, 0);
        grid->addWidget(edit, line, 1);
        ++line;
        return edit;
    };
    field(left, leftGrid, DataSource.get(), "GL_FDIAMETER", QStringLiteral("D - диаметр, мм:"), true);
    field(left, leftGrid, DataSource.get(), "GL_FOPRESSURE", QStringLiteral("P - рабочее давление, МПа:"), true);
    field(left, leftGrid, DataSource.get(), "VPR", QStringLiteral("Qт - расход жидкости, м3/ч:"), true);
    field(left, leftGrid, DataSourceTI.get(), "P", QStringLiteral("p - плотность жидкости, т/м3:"), false);
    field(left, leftGrid, DataSourceTI.get(), "C0", QStringLiteral("y - обводненность,%:"), false);
    field(left, leftGrid, DataSourceTI.get(), "S1", QStringLiteral("v - кинематический коэффициент вязкости, м2/с:"), false);
    field(left, leftGrid, DataSourceTI.get(), "T",
          QStringLiteral("\u03c4 - продолжительность истечения жидкости из\nповрежденного трубопровода, ч:"), false);
    auto* sums = new QGroupBox(QStringLiteral("Масса и объем разлитой нефти"), left);
    auto* sumGrid = new QGridLayout(sums);
    // The outer row is kept because `line` restarts at 0 for the nested grid; the group itself is
    // then placed at this saved row across both columns.
    const int sumsLine = line;
    line = 0;
    field(sums, sumGrid, DataSourceTI.get(), "QE1", QStringLiteral("Vн - объем разлитой нефти, м3"), true);
    field(sums, sumGrid, DataSourceTI.get(), "QE2", QStringLiteral("Мн - масса разлитой нефти, т"), true);
    field(sums, sumGrid, DataSourceTI.get(), "M", QStringLiteral("Мэ - масса разлитой\nэмульсии, т"), true);
    field(sums, sumGrid, DataSourceTI.get(), "D", QStringLiteral("Vэ - объем разлитой\nэмульсии, м3"), true);
    leftGrid->addWidget(sums, sumsLine, 0, 1, 2);
    leftGrid->setRowStretch(sumsLine + 1, 1);
    row->addWidget(left);

    auto* right = new QGroupBox(QStringLiteral("Параметры аварийного отверстия"), body);
    auto* rightGrid = new QGridLayout(right);
    // resizeEvent addresses these columns by index and acts only when there are exactly four, so a
    // change here needs a matching change there.
    SetGridColumns(HoleGrid, {{"NAME", "Форма разрыва", "Форма разрыва", 120},
                              {"S", "S, м2", "Площадь отверстия, м2", 80},
                              {"V", "Vн, м3", "Объем разлитой нефти, м3", 80},
                              {"M", "Mн, т", "Масса разлитой нефти, т", 80}});
    HoleGrid->ReadOnly = true;
    HoleGrid->setMinimumWidth(203);
    rightGrid->addWidget(HoleGrid, 0, 0, 2, 1);
    rightGrid->addWidget(HoleImage, 0, 1);
    rightGrid->addWidget(BuildDimensionPanel(right), 1, 1);

    ResultPanel = new QGroupBox(QStringLiteral("Расчетные параметры для выбранного разрыва"), right);
    ResultPanel->setObjectName(QStringLiteral("ResultPanel"));
    auto* resultGrid = new QGridLayout(ResultPanel);
    line = 0;
    // The tag is the key passed to SpillExplanation, not the display position: tag 9 comes first
    // on the screen. Tags 1 and 2 belong to the pipeline and come from the parameter row, the rest
    // come from the current opening.
    const struct
    {
        int tag;
        TDataSource* source;
        const char* column;
        const char* caption;
    } results[] = {
        {9, HoleSource.get(), "DEKV", "dэкв - эквивалентный диаметр, м:"},
        {1, DataSourceTI.get(), "HISP", "Re_т - число Рейнольдса для трубопровода:"},
        {2, DataSourceTI.get(), "SF", "µт - коэффициент расхода через трубопровод:"},
        {3, HoleSource.get(), "RE", "Re_o - число Рейнольдса для аварийного отв.:"},
        {4, HoleSource.get(), "MU", "µж - коэффициент расхода через место повреждения"},
        {5, HoleSource.get(), "QJ", "Qж - расход жидкости через аварийное отверстие, м3/ч:"},
        {6, HoleSource.get(), "QO", "Qн - расход нефти через аварийное отверстие, м3/ч:"},
        {7, HoleSource.get(), "V", "Vн - объем разлитой нефти, м3"},
        {8, HoleSource.get(), "M", "Мн - масса разлитой нефти, т"},
    };
    for (const auto& r : results) {
        TKVDBEdit* edit = field(ResultPanel, resultGrid, r.source, r.column, QString::fromUtf8(r.caption), true);
        edit->setObjectName(QStringLiteral("Explain%1").arg(r.tag));
        edit->setToolTip(QStringLiteral("Щелкните левой кнопкой мыши"));
        // A read-only edit has no click action of its own, so eventFilter watches its mouse
        // presses.
        edit->installEventFilter(this);
        ExplainedEdits[r.tag] = edit;
        auto* button = new QToolButton(ResultPanel);
        button->setObjectName(QStringLiteral("ExplainButton%1").arg(r.tag));
        button->setText(QStringLiteral("?"));
        button->setToolTip(edit->toolTip());
        // A copy of the tag is captured because the slot runs long after the loop variable is
        // gone.
        const int tag = r.tag;
        connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, tag] { ExplainValue(tag); }));
        // The helper has already advanced `line`, so the row of the edit just added is line - 1.
        resultGrid->addWidget(button, line - 1, 2);
    }
    auto* scroll = new QScrollArea(right);
    scroll->setWidget(ResultPanel);
    scroll->setWidgetResizable(true);
    rightGrid->addWidget(scroll, 2, 0, 1, 2);
    rightGrid->setRowStretch(2, 1);
    row->addWidget(right, 1);
    row->addWidget(ImagePanel, 1);
    SetBody(body);
}

// Drops the less important parts as the window narrows. At a width of 700 the opening's picture
// and the header are shown, but the volume and mass columns and the image panel are hidden; at 801
// everything is shown. Both limits are strict, so exactly 640 and exactly 800 still count as
// narrow.
void TWindow31::resizeEvent(QResizeEvent* event)
{
    THoleCalcWnd::resizeEvent(event);
    const int width = event->size().width();
    HoleImage->setVisible(width > 640);
    HeaderPanel->setVisible(width > 640);
    const bool wide = width > 800;
    HoleGrid->setMinimumWidth(wide ? 365 : 203);
    // The indexes below are valid only for the four-column layout set in buildBody.
    if (HoleGrid->Columns().Count() == 4) {
        HoleGrid->Columns()[0]->SetTitle(wide ? QStringLiteral("Форма разрыва") : QStringLiteral("Форма"));
        HoleGrid->Columns()[2]->SetVisible(wide);
        HoleGrid->Columns()[3]->SetVisible(wide);
        FitFirstColumn(HoleGrid);
    }
    // Read before setVisible changes it, so the image is redrawn when the panel comes into view
    // and not on each step of a drag.
    const bool shown = ImagePanel->isVisible();
    ImagePanel->setVisible(wide);
    if (wide && !shown)
        DrowImage();
}

// Turns a left click on a result edit into its explanation. The press is consumed, so the edit
// does not see it; other buttons and other widgets go on to the base filter.
bool TWindow31::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (const auto& [tag, edit] : ExplainedEdits)
            if (edit == watched) {
                // ShowingErrors returns a callable, which is run at once here. The tag is captured
                // by an initializer because a structured binding cannot be captured portably by
                // name.
                ShowingErrors(this, [this, tag = tag] { ExplainValue(tag); })();
                return true;
            }
    return THoleCalcWnd::eventFilter(watched, event);
}

void TWindow31::OpenDetails()
{
    THoleCalcWnd::OpenDetails();
    // The parameter row's six results get six decimals, for example 1.5 is shown as 1.500000.
    Accident.SetFormat({QStringLiteral("HISP"), QStringLiteral("SF"), QStringLiteral("QE1"), QStringLiteral("QE2"),
                        QStringLiteral("M"), QStringLiteral("D")},
                       QStringLiteral("#0.000000"));
}

// Posts the section first, then the parameter row, the openings and the failure row.
void TWindow31::PostPending()
{
    for (TDataSet* data : {static_cast<TDataSet*>(kvIBDataSet3009.get()), static_cast<TDataSet*>(HELDRA_INFO),
                           static_cast<TDataSet*>(kvIBDataSet3002HOLE.get()), static_cast<TDataSet*>(HELDRA_FAILURE)})
        PostIfPending(data);
}

TSpillPipe TWindow31::Pipe() const
{
    // The pressure field is taken as text and parsed, unlike the diameter and the flow, which are
    // read as numbers. The values are positional: diameter, pressure, flow.
    return {FieldValue(kvIBDataSet3009.get(), QStringLiteral("GL_FDIAMETER")),
            ParseNumberText(FieldText(kvIBDataSet3009.get(), QStringLiteral("GL_FOPRESSURE"))),
            FieldValue(kvIBDataSet3009.get(), QStringLiteral("VPR"))};
}

TSpillLiquid TWindow31::Liquid() const
{
    // The order follows the members of TSpillLiquid: density, water cut, kinematic viscosity,
    // duration of the outflow. The column names do not show this, the captions in buildBody do.
    return {Param(QStringLiteral("P")), Param(QStringLiteral("C0")), Param(QStringLiteral("S1")), Param(QStringLiteral("T"))};
}

// Recalculates the record from its inputs. The edits are saved first because Pipe(), Liquid() and
// CurrentHole() read the datasets, not the widgets.
void TWindow31::CalcActExecute()
{
    SaveAll();
    const TSpillPipe pipe = Pipe();
    const TSpillLiquid liquid = Liquid();
    // The flow depends on the pipe and the liquid alone, so one result serves all the openings.
    const TPipeFlow flow = PipelineFlow(pipe, liquid);
    SetParam(QStringLiteral("HISP"), flow.Re);
    SetParam(QStringLiteral("SF"), flow.Mu);
    PostParams();

    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    double volume = 0, mass = 0;
    for (holes->First(); !holes->Eof(); holes->Next()) {
        TSpillHole hole = CurrentHole();
        // An opening that fails the check is reported and skipped: its results are not stored and
        // it adds nothing to the sums, while the loop goes on to the next one.
        if (const QString problem = SpillHoleCheck(hole, liquid); !problem.isEmpty()) {
            QMessageBox(QMessageBox::Information, QStringLiteral("Предупреждение..."), problem, QMessageBox::Ok, this).exec();
            continue;
        }
        // Fills the results into `hole` itself, so the storing and the summing must come after it.
        CalcSpillHole(hole, pipe, liquid, flow);
        StoreHole(hole, HoleResults);
        volume += hole.V;
        mass += hole.M;
    }
    // The openings give oil volume and mass; the water cut is needed to get the emulsion's mass
    // and volume from them.
    const TSpillTotals totals = SpillTotals(volume, mass, liquid.WaterCut);
    SetParam(QStringLiteral("QE1"), totals.Volume);
    SetParam(QStringLiteral("QE2"), totals.Mass);
    SetParam(QStringLiteral("M"), totals.EmulsionMass);
    SetParam(QStringLiteral("D"), totals.EmulsionVolume);
    PostParams();
    HELDRA_INFO->Refresh();
    // The loop has left the cursor past the last opening, so the parts that follow the current
    // opening are brought up to date.
    AfterScrollHoles();
}

void TWindow31::ExplainValue(int tag)
{
    // With no openings a default one is passed, so the pipeline values, tags 1 and 2, can still be
    // asked for.
    const TSpillHole hole = kvIBDataSet3002HOLE->IsEmpty() ? TSpillHole() : CurrentHole();
    const TPipeFlow flow{Param(QStringLiteral("HISP")), Param(QStringLiteral("SF"))};
    const TSpillExplanation explanation = SpillExplanation(tag, Pipe(), Liquid(), flow, hole);
    // Mode -2 means that there is no page to show for this tag.
    if (explanation.Mode != -2)
        ShowFormulaHelp(explanation.Mode, explanation.Lines);
}

void TWindow31::PrintActExecute()
{
    PrintSpillCalculation(*this);
}

void RegisterWindow31Entry()
{
    RegisterPipeCalcEntry<TWindow31>(QStringLiteral("ShowWindow31"));
}

}   // namespace pipes
