#include "modules/pipes/ui/HoleCalcWnd.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/ui/HolePictures.h"
#include "modules/pipes/ui/HoleShapeFields.h"
#include "modules/pipes/ui/ImageSelectorWnd.h"
#include "modules/pipes/ui/RefTableWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/WindowHandle.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolBar>

#include <map>

namespace pipes {

namespace {

const QStringList FormattedColumns = {
    QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("DEKV"),
    QStringLiteral("RE"), QStringLiteral("MU"), QStringLiteral("QJ"), QStringLiteral("QO"), QStringLiteral("V"),
    QStringLiteral("M")};

}   // namespace

THoleCalcWnd::THoleCalcWnd(const QString& name, const QString& caption, int methodCode, const QString& recordId,
                           const QString& paramRowId, EHoleFormula formula, QWidget* parent)
    : TPipeCalcWnd(name, caption, methodCode, recordId, paramRowId, parent), formula_(formula)
{
    kvIBDataSet3002HOLE = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    holes->SetTablename(QStringLiteral("b3002hole"));
    holes->AutoGen = true;
    holes->ForcedRefresh = true;
    holes->AddField<TStringField>(QStringLiteral("NAME"), fkCalculated)->Size = 50;
    holes->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("NAME"))->SetAsString(GetHoleShapeName(d->FieldByName(QStringLiteral("KIND"))->AsInteger()));
    };
    holes->OnNewRecord = [this](TDataSet* d) {
        if (InsertGuard)
            d->Cancel();
    };
    holes->BeforePost = [this](TDataSet* d) {
        TField* id = d->FieldByName(QStringLiteral("ID"));
        if (id->AsString().isEmpty())
            id->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("ID3002"))->SetAsString(FieldText(HELDRA_INFO, QStringLiteral("ID")));
    };
    holes->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    holes->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    holes->AfterScroll = [this](TDataSet*) { AfterScrollHoles(); };
    HoleSource = std::make_unique<TDataSource>(holes);
    HoleGrid = new TKVGrid(this);
    HoleGrid->setObjectName(QStringLiteral("HoleGrid"));
    HoleGrid->SetDataSource(HoleSource.get());
    HoleGrid->viewport()->installEventFilter(this);
    HoleImage = new QLabel(this);
    HoleImage->setObjectName(QStringLiteral("HoleImage"));
    HoleImage->setFixedSize(150, 150);

    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecute(); }));
    connect(CalcAct, &QAction::triggered, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    AddAct->setShortcut(Qt::Key_Insert);
}

THoleCalcWnd::~THoleCalcWnd()
{
    if (HoleGrid) {
        HoleGrid->viewport()->removeEventFilter(this);
        HoleGrid->SetDataSource(nullptr);
    }
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    kvIBDataSet3002HOLE->AfterScroll = nullptr;
}

bool THoleCalcWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (HoleGrid && watched == HoleGrid->viewport() && event->type() == QEvent::Resize)
        FitFirstColumn(HoleGrid);
    return TPipeCalcWnd::eventFilter(watched, event);
}

QWidget* THoleCalcWnd::BuildDimensionPanel(QWidget* parent)
{
    DimensionPanel = new QWidget(parent);
    DimensionPanel->setObjectName(QStringLiteral("DimensionPanel"));
    auto* grid = new QGridLayout(DimensionPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto line = [&](int row, QLabel*& label, TKVDBEdit*& edit, const QString& column, bool readOnly) {
        label = new QLabel(DimensionPanel);
        edit = DataEdit(DimensionPanel, HoleSource.get(), column, readOnly);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
    };
    line(0, LabelA, EditA, QStringLiteral("A"), false);
    line(1, LabelB, EditB, QStringLiteral("B"), false);
    line(2, LabelC, EditC, QStringLiteral("C"), false);
    HoleFormula = new TMathLabel(DimensionPanel);
    HoleFormula->setObjectName(QStringLiteral("HoleFormula"));
    HoleFormula->setMinimumHeight(40);
    grid->addWidget(HoleFormula, 3, 0, 1, 2);
    QLabel* areaLabel = nullptr;
    line(4, areaLabel, EditS, QStringLiteral("S"), true);
    areaLabel->setText(formula_ == EHoleFormula::SpillWindow ? QStringLiteral("\u03c9, м2:") : QStringLiteral("So, м2:"));
    grid->setRowStretch(5, 1);
    return DimensionPanel;
}

void THoleCalcWnd::OpenDetails()
{
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    holes->CloseAndClearSql();
    holes->SelectSQL().SetText(QStringLiteral("select * from b3002HOLE where ID3002=:ID"));
    holes->RefreshSQL().SetText(QStringLiteral("select * from b3002HOLE where ID=:ID"));
    holes->Params().ParamByName(QStringLiteral("ID")).SetAsString(FieldText(HELDRA_INFO, QStringLiteral("ID")));
    holes->Open();
    for (const QString& column : FormattedColumns)
        if (TField* field = holes->FindField(column))
            field->DisplayFormat = QStringLiteral("#0.000000");
    AfterScrollHoles();
}

void THoleCalcWnd::SetDetailRights(bool allowed)
{
    kvIBDataSet3002HOLE->CanEdit = allowed;
    kvIBDataSet3002HOLE->CanInsert = allowed;
    kvIBDataSet3002HOLE->CanDelete = allowed;
}

void THoleCalcWnd::AfterScrollHoles()
{
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    const bool any = holes->Active() && !holes->IsEmpty();
    HoleImage->clear();
    if (DimensionPanel)
        DimensionPanel->setVisible(any);
    if (!any)
        return;
    const int kind = holes->FieldByName(QStringLiteral("KIND"))->AsInteger();
    HoleImage->setPixmap(HolePicture(kind));
    ShowHoleShape({LabelA, LabelB, LabelC, EditB, EditC, HoleFormula}, kind, formula_);
}

QPoint THoleCalcWnd::SelectorPoint() const
{
    return ToolBar1->mapToGlobal(QPoint(0, ToolBar1->height()));
}

void THoleCalcWnd::AddActExecute()
{
    const int kind = SelectHoleShape(SelectorPoint(), 0);
    if (kind == -1)
        return;
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    PostIfPending(holes);
    InsertGuard = false;
    try {
        holes->Insert();
        holes->FieldByName(QStringLiteral("KIND"))->SetAsInteger(kind);
        holes->Post();
    } catch (...) {
        InsertGuard = true;
        throw;
    }
    InsertGuard = true;
    AfterScrollHoles();
}

void THoleCalcWnd::DelActExecute()
{
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    if (holes->IsEmpty())
        return;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Внимание"), QStringLiteral("Удалить запись?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (ask.exec() != QMessageBox::Yes)
        return;
    holes->Delete();
    CalcActExecute();
}

TSpillHole THoleCalcWnd::CurrentHole() const
{
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    TSpillHole hole;
    hole.Kind = holes->FieldByName(QStringLiteral("KIND"))->AsInteger();
    hole.A = FieldValue(holes, QStringLiteral("A"));
    hole.B = FieldValue(holes, QStringLiteral("B"));
    hole.C = FieldValue(holes, QStringLiteral("C"));
    hole.S = FieldValue(holes, QStringLiteral("S"));
    hole.Dekv = FieldValue(holes, QStringLiteral("DEKV"));
    hole.Re = FieldValue(holes, QStringLiteral("RE"));
    hole.Mu = FieldValue(holes, QStringLiteral("MU"));
    hole.Qj = FieldValue(holes, QStringLiteral("QJ"));
    hole.Qo = FieldValue(holes, QStringLiteral("QO"));
    hole.V = FieldValue(holes, QStringLiteral("V"));
    hole.M = FieldValue(holes, QStringLiteral("M"));
    return hole;
}

THoleShown THoleCalcWnd::HoleShown(bool plainInputs) const
{
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    return {!holes->FieldByName(QStringLiteral("QO"))->IsNull(), !holes->FieldByName(QStringLiteral("M"))->IsNull(), plainInputs};
}

void THoleCalcWnd::StoreHole(const TSpillHole& hole, const QStringList& columns)
{
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    const std::map<QString, double> values = {
        {QStringLiteral("S"), hole.S},   {QStringLiteral("DEKV"), hole.Dekv}, {QStringLiteral("RE"), hole.Re},
        {QStringLiteral("MU"), hole.Mu}, {QStringLiteral("QJ"), hole.Qj},     {QStringLiteral("QO"), hole.Qo},
        {QStringLiteral("V"), hole.V},   {QStringLiteral("M"), hole.M}};
    holes->Edit();
    for (const QString& column : columns)
        holes->FieldByName(column)->SetAsFloat(values.at(column));
    holes->Post();
}

}   // namespace pipes
