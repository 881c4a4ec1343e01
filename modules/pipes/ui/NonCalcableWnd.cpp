/*
 * Calculates how much oil leaves a damaged pipeline segment and shows the segment, its holes and
 * the result. The window gets its identifiers in one text, and OpenTable must follow construction:
 * it opens the segment and hole tables and then runs the calculation. The calculation adds a hole
 * row to the database so that the bound grid can show it, and closeEvent removes the added rows
 * again. The result edits are not bound to data; they are filled from the Outflow member and can
 * be read back by field name.
 */
#include "modules/pipes/ui/NonCalcableWnd.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/ui/FocusHint.h"
#include "modules/pipes/ui/RefTableWnd.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

namespace {

// AutoCreate stores this as KIND in the row it adds, and the calculated NAME field turns it into
// the text shown in the grid.
constexpr int DiamondShape = 6;

// The result row's fields with their captions, in the order they show.
const struct
{
    // The key that ties the parts together: the constructor names and registers an edit by it, and
    // showResults looks up the value by it. A new entry needs a value in showResults too,
    // otherwise it shows 0.
    const char* Field;
    const char* Caption;
    // True gives a fixed format with three decimals, so 1.5 shows as 1.500; false prints the
    // number with as many digits as FloatToStr gives.
    bool ThreeDecimals;
} ResultFields[] = {
    {"K1", "P', давление в начале участка, МПа:", false},
    {"K2", "P'', давление в конце участка, МПа:", false},
    {"Q0", "Q', расход через место повреждения при работающих насосах, м3/ч:", false},
    {"ZM", "Zм, отметка места повреждения, м:", false},
    {"K3", "- расстояние от начала участка до места повреждения, м:", false},
    {"M", "µ, коэффициент расхода:", false},
    {"K4", "h, напор в месте повреждения, м:", false},
    {"K5", "ν, кинематическая вязкость, м2/с:", false},
    {"P", "ρ, плотность жидкости, т/м3:", false},
    {"SF", "ω, площадь отверстия, м2:", false},
    {"T", "τ1, продолжительность истечения при работающих насосах, ч:", true},
    {"QE1", "Q1, расход жидкости при работающих насосах, м3/ч:", true},
    {"S1", "V1, объем жидкости, вылившейся при работающих насосах, м3:", true},
    {"K6", "- продолжительность истечения жидкости с момента остановки перекачки до закрытияз задвижек, ч:", true},
    {"Q2", "- расход жидкости через место повреждения, м3/ч:", true},
    {"S2", "V2, объем жидкости, вылившейся до закрытия задвижек, м3:", true},
    {"G1", "L, длина участков, дренирующих в место повреждения, м:", false},
    {"CP", "V3, объем жидкости, вылившейся после закрытия задвижек, м3:", true},
};

}   // namespace

// Builds the whole window but reads no data yet. calcEnabled governs both the calculation action
// and whether the damage place can be typed in.
TNonCalcableWnd::TNonCalcableWnd(const QString& currentText, bool calcEnabled, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NonCalcableWnd"));
    setWindowTitle(QStringLiteral("Определение количества нефти вылившейся из НП при аварии"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The text has the form scenario;segment;hole code, so "7;15;x" gives scenario 7, segment 15
    // and passes x to the parser. Using value() instead of an index makes a missing part an empty
    // string rather than an access out of range.
    const QStringList items = currentText.split(QLatin1Char(';'));
    ScenarioId = items.value(0);
    SegmentId = items.value(1);
    Code = ParseHoleCode(items.value(2));

    const auto action = [this](const char* name, const QString& text, std::function<void()> slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, ShowingErrors(this, std::move(slot)));
        addAction(a);
        return a;
    };
    CountAct = action("CountAct", QStringLiteral("Расчет"), [this] { CountActExecute(); });
    CountAct->setEnabled(calcEnabled);
    AddInfoAct = action("AddInfoAct", QStringLiteral("Доп. инф."), [this] { AddInfoActExecute(); });
    AddInfoAct->setToolTip(QStringLiteral("Дополнительная информация"));
    // the outflow by the 1996 method, as in the oil outflow window
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), [] { ShowHelp(QStringLiteral("met1996.chm"), QString()); });
    CloseAct = action("CloseAct", QStringLiteral("Назад"), [this] { CloseActExecute(); });
    CloseAct->setToolTip(QStringLiteral("Закрыть"));

    auto* column = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    AddMenuButton(this, bar, QStringLiteral("Файл"))->addAction(CloseAct);
    bar->addActions({CountAct, AddInfoAct, HelpAct, CloseAct});
    column->addWidget(bar);

    // The datasets share the module's connection and transaction. They are only prepared here; the
    // SQL and the opening come in OpenTable.
    b3009 = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    b3009->SetTablename(QStringLiteral("b3009"));
    DataSource3009 = std::make_unique<TDataSource>(b3009.get());
    kvIBDataSet3002HOLE = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    kvIBDataSet3002HOLE->SetTablename(QStringLiteral("b3002hole"));
    kvIBDataSet3002HOLE->Tag = 1;
    // NAME is not a column of the table. It is worked out from KIND for each row, and has to be
    // declared before the dataset opens so that the grid can use it like a stored field.
    kvIBDataSet3002HOLE->AddField<TStringField>(QStringLiteral("NAME"), fkCalculated)->Size = 50;
    kvIBDataSet3002HOLE->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("NAME"))->SetAsString(GetHoleShapeName(d->FieldByName(QStringLiteral("KIND"))->AsInteger()));
    };
    HoleSource = std::make_unique<TDataSource>(kvIBDataSet3002HOLE.get());

    auto* top = new QHBoxLayout;
    auto* segment = new QGroupBox(QStringLiteral("Участок трубопровода"), this);
    auto* segmentGrid = new QGridLayout(segment);
    // Makes a read-only edit for one column, named after it, so FLENGTH becomes FLENGTHEdit. The
    // button background marks it as not editable.
    const auto dataEdit = [](QWidget* parent, TDataSource* source, const char* field) {
        auto* edit = new TKVDBEdit(parent);
        edit->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        edit->SetDataField(QString::fromLatin1(field));
        edit->SetDataSource(source);
        edit->setReadOnly(true);
        edit->setBackgroundRole(QPalette::Button);
        return edit;
    };
    const std::pair<const char*, const char*> segmentFields[] = {
        {"FLENGTH", "Длина, м:"}, {"HT", "Глубина заложения, м:"}, {"Z1", "Отметка начала, м:"}, {"Z2", "Отметка конца, м:"},
        {"GL_FDIAMETER", "Внутренний диаметр, мм:"}, {"GL_FOPRESSURE", "Рабочее давление, МПа:"},
        {"VPR", "Максимальный объем перекачки, м3/ч:"}};
    for (const auto& [field, caption] : segmentFields) {
        // The row number is taken once, before anything is added. Placing the caption already
        // raises rowCount, so asking again would put the field one row lower than its caption.
        const int at = segmentGrid->rowCount();
        segmentGrid->addWidget(new QLabel(QString::fromUtf8(caption), segment), at, 0);
        segmentGrid->addWidget(dataEdit(segment, DataSource3009.get(), field), at, 1);
    }
    top->addWidget(segment);

    auto* holes = new QGroupBox(QStringLiteral("Отверстия"), this);
    auto* holeColumn = new QVBoxLayout(holes);
    HoleGrid = new TKVGrid(holes);
    HoleGrid->setObjectName(QStringLiteral("HoleGrid"));
    HoleGrid->ReadOnly = true;
    HoleGrid->SetDataSource(HoleSource.get());
    SetGridColumns(HoleGrid, {{"NAME", "Форма разрыва", "Форма разрыва", 160}, {"S", "S, м2", "Площадь отверстия, м2", 90}});
    // Resize events arrive at the grid's viewport, not at the grid, so the filter is installed
    // there.
    HoleGrid->viewport()->installEventFilter(this);
    holeColumn->addWidget(HoleGrid, 1);
    auto* sizes = new QGridLayout;
    SizeLabel1 = new QLabel(QStringLiteral("Изм. 1"), holes);
    SizeLabel2 = new QLabel(QStringLiteral("Изм. 2"), holes);
    SizeLabel3 = new QLabel(QStringLiteral("Изм. 3"), holes);
    // The labels created in this list have the group box as their parent, which frees them; the
    // list itself only pairs each one with its column.
    const std::pair<QLabel*, const char*> holeFields[] = {
        {SizeLabel1, "A"}, {SizeLabel2, "B"}, {SizeLabel3, "C"}, {new QLabel(QStringLiteral("S, м2"), holes), "S"},
        {new QLabel(QStringLiteral("dэкв, м"), holes), "DEKV"}, {new QLabel(QStringLiteral("Re"), holes), "RE"},
        {new QLabel(QStringLiteral("µ"), holes), "MU"}};
    for (const auto& [label, field] : holeFields) {
        const int at = sizes->rowCount();
        sizes->addWidget(label, at, 0);
        sizes->addWidget(dataEdit(holes, HoleSource.get(), field), at, 1);
    }
    holeColumn->addLayout(sizes);
    top->addWidget(holes, 1);
    column->addLayout(top);

    auto* resultBox = new QGroupBox(QStringLiteral("Результаты расчета"), this);
    auto* resultGrid = new QGridLayout(resultBox);
    for (const auto& r : ResultFields) {
        const int at = resultGrid->rowCount();
        auto* caption = new QLabel(QString::fromUtf8(r.Caption), resultBox);
        caption->setWordWrap(true);
        resultGrid->addWidget(caption, at, 0);
        auto* edit = new QLineEdit(resultBox);
        const QString field = QString::fromLatin1(r.Field);
        edit->setObjectName(field + QStringLiteral("Edit"));
        // the damage place may be set by hand only where the calculation is allowed
        const bool editable = calcEnabled && (field == QLatin1String("ZM") || field == QLatin1String("K3"));
        edit->setReadOnly(!editable);
        edit->setBackgroundRole(editable ? QPalette::Base : QPalette::Button);
        edit->setMaximumWidth(160);
        resultGrid->addWidget(edit, at, 1);
        // The map keeps plain pointers for showResults and Result; the edits themselves belong to
        // the group box.
        results_.insert(field, edit);
    }
    resultGrid->setColumnStretch(0, 1);
    column->addWidget(resultBox, 1);

    StatusHint = AddFocusHintStatus(this, column);
    HoleGrid->OnColEnter = [this](QObject*) { ShowFocusHint(StatusHint, this); };
    SizeLabel1->clear();
    SizeLabel2->clear();
    SizeLabel3->clear();
}

TNonCalcableWnd::~TNonCalcableWnd()
{
    // the focus moves while the children go: the window no longer follows it
    disconnect(qApp, nullptr, this, nullptr);
    HoleGrid->viewport()->removeEventFilter(this);
    // The datasets and sources are members, so they are destroyed before the base class deletes
    // the child widgets. Detaching the grid and the edits first keeps them from reaching a source
    // that is already gone.
    HoleGrid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
}

// The shape column takes what the area column leaves of the grid, 13 pixels less.
bool TNonCalcableWnd::eventFilter(QObject* watched, QEvent* event)
{
    // With an area column 90 pixels wide, 103 is kept back and the shape column gets the rest. The
    // event is then passed on as usual, so the grid still handles its own resize.
    if (watched == HoleGrid->viewport() && event->type() == QEvent::Resize)
        FitNameColumn(HoleGrid, 0, ColumnWidth(HoleGrid, 1) + 13);
    return QDialog::eventFilter(watched, event);
}

// Must be called before the window is shown, as the constructor leaves everything empty. Each call
// ends in AutoCreate and so adds one more hole row; all of them are remembered for removal on
// closing.
void TNonCalcableWnd::OpenTable()
{
    b3009->CloseAndClearSql();
    b3009->SelectSQL().SetText(QStringLiteral("select * from b3009 where ID=:ID"));
    b3009->RefreshSQL().SetText(QStringLiteral("select * from b3009 where ID=:ID"));
    // Parameters can be set only after the SQL text that declares them is in place, and before
    // Open.
    b3009->Params().ParamByName(QStringLiteral("ID")).SetAsString(SegmentId);
    b3009->Open();
    kvIBDataSet3002HOLE->CloseAndClearSql();
    kvIBDataSet3002HOLE->SelectSQL().SetText(QStringLiteral("select * from b3002hole where ID3002=:ID3002 order by ID"));
    // The hole list is selected by its segment, but a single row is refreshed by its own ID,
    // because one segment can have several holes.
    kvIBDataSet3002HOLE->RefreshSQL().SetText(QStringLiteral("select * from b3002hole where ID=:ID"));
    kvIBDataSet3002HOLE->Params().ParamByName(QStringLiteral("ID3002")).SetAsString(SegmentId);
    kvIBDataSet3002HOLE->Open();
    AutoCreate();
}

// Calculates the outflow, keeps it in Outflow and records the hole it was based on. The dataset is
// read again after the insert, since the row was added by separate SQL and would not appear in the
// grid otherwise.
void TNonCalcableWnd::AutoCreate()
{
    Outflow = SegmentOutflow(*DM, ScenarioId, SegmentId, Code);
    const QString id = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into b3002hole (ID, ID3002, KIND, A, B, C, S, DEKV, RE, MU) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, SegmentId, DiamondShape, Outflow.HoleA, Outflow.HoleB, 0.0, Outflow.Area, Outflow.Dekv, Outflow.Re, Outflow.Mu});
    // Remembered only after the insert has gone through, so closeEvent deletes just the rows this
    // window added and leaves the segment's other holes alone.
    InsertedHoles.append(id);
    kvIBDataSet3002HOLE->ReQueryAndRelocate(QStringLiteral("ID"));
    showResults();
}

// Overwrites every result edit from Outflow, including a damage mark or distance typed by hand.
void TNonCalcableWnd::showResults()
{
    const TSegmentOutflow& o = Outflow;
    // The calculation works in seconds and the captions in hours, so flows are multiplied by 3600
    // and durations divided by it: 0.05 m3/s shows as 180 m3/h, and 5400 s as 1.500 h. Q0 and QE1
    // show the same flow, differing only in number format.
    const QMap<QString, double> values = {
        {QStringLiteral("K1"), o.StartPressure}, {QStringLiteral("K2"), o.EndPressure}, {QStringLiteral("Q0"), o.Q0 * 3600},
        {QStringLiteral("ZM"), o.DamageMark},    {QStringLiteral("K3"), o.DamagePoint}, {QStringLiteral("M"), o.Mu},
        {QStringLiteral("K4"), o.Head},          {QStringLiteral("K5"), o.Viscosity},   {QStringLiteral("P"), o.Density},
        {QStringLiteral("SF"), o.Area},          {QStringLiteral("T"), o.FirstDuration / 3600},
        {QStringLiteral("QE1"), o.Q0 * 3600},    {QStringLiteral("S1"), o.V1},          {QStringLiteral("K6"), o.SecondDuration / 3600},
        {QStringLiteral("Q2"), o.Q2 * 3600},     {QStringLiteral("S2"), o.V2},          {QStringLiteral("G1"), o.DrainedLength},
        {QStringLiteral("CP"), o.V3}};
    for (const auto& r : ResultFields) {
        const QString field = QString::fromLatin1(r.Field);
        results_.value(field)->setText(r.ThreeDecimals ? FormatFloat(QStringLiteral("#0.000"), values.value(field))
                                                       : FloatToStr(values.value(field)));
    }
}

// Returns the text as it stands in the edit, so hand-typed values are included. An unknown field
// name finds no edit and gives an empty string.
QString TNonCalcableWnd::Result(const QString& field) const
{
    const QLineEdit* edit = results_.value(field);
    return edit ? edit->text() : QString();
}

void TNonCalcableWnd::AddInfoActExecute()
{
    if (SegmentId.isEmpty())
        return;
    ShowInPipelineRegister(SegmentId);
    // The register may have changed the segment, so its row is read again. The hole rows and the
    // results stay as they were last calculated.
    b3009->ReQueryAndRelocate(QStringLiteral("ID"));
    raise();
    activateWindow();
}

void TNonCalcableWnd::closeEvent(QCloseEvent* event)
{
    // The added holes exist only for the time the window is open. Clearing the list afterwards
    // keeps a second close event from running the deletes again.
    for (const QString& id : std::as_const(InsertedHoles))
        DM->ExecSql(QStringLiteral("delete from b3002hole where ID = ?"), {id});
    InsertedHoles.clear();
    QDialog::closeEvent(event);
}

// Makes the window callable by name. RecordId carries the semicolon-separated text the constructor
// splits, and a nonzero Flag1 permits the calculation.
void RegisterNonCalcableEntry()
{
    RegisterWindowEntry(QStringLiteral("ShowNonCalcableWnd"), [](TWindowCall& call) {
        TNonCalcableWnd window(call.RecordId, call.Flag1 != 0, ApplicationWindow());
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        window.OpenTable();
        // The wait form stays up while OpenTable reads and calculates, and has to go before exec,
        // which blocks until the window is closed. The caller gets an empty string, so no result
        // travels back this way.
        FreeWaitForm(call.WaitForm);
        window.raise();
        window.exec();
        return QString();
    });
}

}   // namespace pipes
