/*
 * Shows and edits one list of what a unit takes in or gives off: materials, parts, energy,
 * emissions, discharges or waste. The list number given to the constructor decides the columns,
 * calculated fields, buttons and classifiers; Load then opens the rows for a unit and year, and
 * PostAndClose ends the work. Changes made through the buttons are posted at once through DM,
 * after which updateControls brings the actions in line with the current row. What may be changed
 * depends on AtUnit, on RowEditable and on the module-wide MS.ReadOnly, and picker windows are
 * steered by changing the MS flags for a while.
 */
#include "modules/production/ui/FlowBlock.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/ProdrefP.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/ProdrefWt.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace prodref {

namespace {

// One grid column of a list. The texts are UTF-8 literals, so Title has to go through fromUtf8
// before it is shown.
struct TFlowColumn
{
    const char* Field;
    const char* Title;
    bool Code;   // read-only, with an ellipsis button
};

// The order of the columns matters: the constructor and Load stretch column 0 of an energy list
// and column 1 of the others, and Load puts the pick list of energy kinds on column 0. The
// receiver column has no title here, because the constructor puts in the one it was given.
QList<TFlowColumn> FlowColumns(int list)
{
    const TFlowColumn code{"KOD", "Код", true}, name{"NAME", "Наименование", true}, tonnes{"KOLT", "Кол-во,т", false},
        product{"OBOZN", "Продукт,п/ф", true}, receiver{"IN_TO", "", true}, energy{"NAME", "Вид энергии", false},
        fuel{"NAMET", "Вид топлива", true}, amount{"KOLT", "Кол-во", false}, pollutant{"KDZV", "Код ЗВ", true},
        substance{"KZW", "Код ЗВ", true}, waste{"KTV", "Код отхода", true};
    switch (list) {
    case flRawMaterials:
    case flPartsIn: return {code, name, tonnes, product};
    case flEnergyIn: return {energy, fuel, amount, product};
    case flEmissionsIn: return {pollutant, name, {"KOLT", "Факт.выброс,т", false}};
    case flDischargesIn: return {substance, name, {"KOLT", "Факт.сброс,т", false}};
    case flWasteIn: return {waste, name, {"KOLT", "Факт.,т", false}};
    case flProducts: return {code, name, tonnes};
    case flPartsOut: return {code, name, tonnes, receiver, product};
    case flEnergyOut: return {energy, fuel, amount, receiver, product};
    case flEmissionsOut: return {pollutant, name, {"KOLT", "Факт.выброс,т", false}, receiver};
    case flDischargesOut: return {substance, name, {"KOLT", "Факт.сброс,т", false}, receiver};
    // This is the case of flWasteOut; a new list without a case of its own would silently get
    // these waste columns.
    default: return {waste, name, {"NAZN", "Операция", true}, {"KOLT", "Факт.,т", false}, receiver};
    }
}

// Has to agree with the lists to which FlowColumns gives the OBOZN column, since the calculated
// fields behind that column are added only where this is true.
bool HasProductLink(int list)
{
    return list == flRawMaterials || list == flPartsIn || list == flEnergyIn || list == flPartsOut || list == flEnergyOut;
}
// In these lists NAME holds the number of an energy kind and not a text, so it is translated for
// display and entry, and it stands in the first column.
bool IsEnergy(int list)
{
    return list == flEnergyIn || list == flEnergyOut;
}
// The lists that get the calculation button; whether it can be pressed depends on the VES of the
// current row.
bool HasUnitWeight(int list)
{
    return list == flRawMaterials || list == flPartsIn || list == flProducts || list == flPartsOut;
}

// The module's read-only, choice and multiple-choice flags as they were, given back at the end.
class TModuleFlagsKept
{
public:
    TModuleFlagsKept() : readOnly_(MS.ReadOnly), canSelect_(MS.CanSelect), multiSelect_(MS.MultiSelect) {}
    ~TModuleFlagsKept()
    {
        MS.ReadOnly = readOnly_;
        MS.CanSelect = canSelect_;
        MS.MultiSelect = multiSelect_;
    }
    // A copy would write the old values back a second time, possibly over flags set in the
    // meantime.
    TModuleFlagsKept(const TModuleFlagsKept&) = delete;
    TModuleFlagsKept& operator=(const TModuleFlagsKept&) = delete;

private:
    bool readOnly_, canSelect_, multiSelect_;
};

}   // namespace

// Builds the toolbar, data set and grid for the list but opens nothing; the rows come with Load.
TFlowBlock::TFlowBlock(int list, const QString& caption, const QString& receiverTitle, QWidget* parent)
    : QWidget(parent), List(list)
{
    setObjectName(QLatin1String(FlowList(list).Name) + QStringLiteral("Block"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Caption = new QLabel(caption, this);
    Caption->setObjectName(QStringLiteral("Caption"));
    Caption->setVisible(!caption.isEmpty());
    layout->addWidget(Caption);
    Bar = new QToolBar(this);
    Bar->setObjectName(QStringLiteral("Bar"));
    Bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(Bar);
    const auto add = [this](const char* name, const QString& text) {
        QAction* action = Bar->addAction(text);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    EnterAct = add("EnterAct", QStringLiteral("Ввод"));
    DeleteAct = add("DeleteAct", QStringLiteral("Удалить"));
    ClassifierAct = add("ClassifierAct", QStringLiteral("Доп.инф."));
    // In the other lists there is no such action, so CalcAct has to be tested before use, as below
    // and in updateControls.
    if (HasUnitWeight(list))
        CalcAct = add("CalcAct", QStringLiteral("Расчет"));
    connect(EnterAct, &QAction::triggered, this, ShowingErrors(this, [this] { EnterClick(); }));
    connect(DeleteAct, &QAction::triggered, this, ShowingErrors(this, [this] { DeleteClick(); }));
    connect(ClassifierAct, &QAction::triggered, this, ShowingErrors(this, [this] { ClassifierClick(); }));
    if (CalcAct)
        connect(CalcAct, &QAction::triggered, this, ShowingErrors(this, [this] { CalcClick(); }));

    // The block can be built without a data module: the data set then gets no database, and Load
    // returns before opening it.
    Data = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    Data->Name = QLatin1String(FlowList(list).Name);
    Source = new TDataSource(Data);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setMinimumHeight(40);
    Grid->SetDataSource(Source);
    layout->addWidget(Grid, 1);
    for (const TFlowColumn& column : FlowColumns(list)) {
        const QString title = QByteArray(column.Field) == "IN_TO" ? receiverTitle : QString::fromUtf8(column.Title);
        TkvColumn* added = AddGridColumn(Grid, QLatin1String(column.Field), title, QString(), column.Code);
        // An energy list's NAME shows a short kind, so it gets the narrow width that the code and
        // quantity columns have.
        added->SetWidth(QByteArray(column.Field) == "NAME" && !IsEnergy(list) ? 200 : 90);
        if (column.Code)
            added->ButtonStyle = cbsEllipsis;
    }
    Grid->OnEditButtonClick = [this](QObject*) { ShowingErrors(this, [this] { ClassifierClick(); })(); };
    KeepGridColumnFitted(*Grid, [list] { return IsEnergy(list) ? 0 : 1; }, 100);
    // These fields are calculated and not read from the query, so they have to be added before the
    // data set is first opened.
    if (HasProductLink(list)) {
        Data->AddField<TStringField>(QStringLiteral("OBOZN"), fkCalculated)->Size = 500;
        Data->AddField<TStringField>(QStringLiteral("NAMEPROD"), fkCalculated)->Size = 256;
    }
    if (IsEnergy(list))
        Data->AddField<TStringField>(QStringLiteral("NAMET"), fkCalculated)->Size = 45;
    // Fills the calculated texts of a row. IDP with TYPP tells what the flow belongs to: the menu
    // below stores 0 for a product and 1 for a part. A row without IDP or IDT keeps its texts
    // blank, and FindField allows for a query that lacks these columns.
    Data->OnCalcFields = [list](TDataSet* row) {
        if (HasProductLink(list)) {
            const TField* idp = row->FindField(QStringLiteral("IDP"));
            const TField* typp = row->FindField(QStringLiteral("TYPP"));
            if (idp && !idp->IsNull()) {
                const auto [code, name] = ProductOrPartText(*DM, idp->AsString(), typp ? typp->AsInteger() : 0);
                row->FieldByName(QStringLiteral("OBOZN"))->SetAsString(code);
                row->FieldByName(QStringLiteral("NAMEPROD"))->SetAsString(name);
            }
        }
        if (IsEnergy(list))
            if (const TField* idt = row->FindField(QStringLiteral("IDT")); idt && !idt->IsNull())
                row->FieldByName(QStringLiteral("NAMET"))
                    ->SetAsString(DM->GetSQL(QStringLiteral("select name from sprtopl where id=?"), {idt->AsVariant()}));
    };
    // The handlers are put on NAME at each opening, when the query's fields are there to be found.
    if (IsEnergy(list))
        Data->AfterOpen = [this](TDataSet* data) {
            TField* kind = data->FieldByName(QStringLiteral("NAME"));
            kind->OnGetText = [](TField* sender, QString& text, bool) { text = EnergyKindText(sender->AsVariant()); };
            kind->OnSetText = [this](TField*, const QString& text) {
                if (MS.ReadOnly || !RowEditable() || applyingKind_)
                    return;
                // Setting the kind writes to the row again, so the flag makes a nested call return
                // at once; the scope guard lowers it even if the post throws.
                applyingKind_ = true;
                const auto done = qScopeGuard([this] { applyingKind_ = false; });
                // The empty entry is stored as kind 9, because an empty value given to setField
                // would clear NAME instead.
                if (text.isEmpty() && List == flEnergyOut) {   // the outputs' empty entry
                    setField("NAME", 9);
                    return;
                }
                ApplyEnergyKind(*Data, text);
                updateControls();
            };
        };
    Data->AfterScroll = [this](TDataSet*) { updateControls(); };
    // Grey marks what can't be changed here: the whole grid when it is read-only, or, in the three
    // lists named, single rows that RowEditable refuses.
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor& background, bool) {
        if (Grid->ReadOnly || ((List == flRawMaterials || List == flPartsIn || List == flEnergyIn) && !RowEditable())) {
            background = palette().color(QPalette::Midlight);
            fontColor = Qt::black;
        }
    };
    // The product column shows only a code, so a click on it sends the full name to the status
    // line; other columns send their own text, which may be cut off in the cell. ShowStatus is
    // optional.
    Grid->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        if (!ShowStatus || !Data->Active() || Data->IsEmpty())
            return;
        const QString field = fieldOfSelectedColumn();
        if (field == QLatin1String("OBOZN"))
            ShowStatus(Data->FieldByName(QStringLiteral("NAMEPROD"))->AsString());
        else if (const TField* shown = Data->FindField(field))
            ShowStatus(shown->DisplayText());
    };

    // The entries pass 0 for a product, 1 for a part and -1 for clearing to SetProductOrPart. A
    // pick that is given up yields an empty identifier, which that method ignores.
    ProductMenu = new QMenu(this);
    connect(ProductMenu->addAction(QStringLiteral("на выпуск продукции")), &QAction::triggered, this,
            ShowingErrors(this, [this] {
                const TModuleFlagsKept kept;
                const QString current = Data->FieldByName(QStringLiteral("IDP"))->AsString();
                // Away from a unit the products window opens for looking only; the kept flags are
                // given back when the handler ends.
                MS.ReadOnly = MS.ReadOnly || !AtUnit();
                SetProductOrPart(0, PickInReferenceWindow([] { return new TFProdrefP; }, false, current).value(0));
            }));
    connect(ProductMenu->addAction(QStringLiteral("на выпуск деталей, полуфабрикатов, промежуточных продуктов")),
            &QAction::triggered, this, ShowingErrors(this, [this] {
                SetProductOrPart(1, SelectFromClassifier(QStringLiteral("sprdet"), EnterpriseFilter(),
                                                         Data->FieldByName(QStringLiteral("IDP"))->AsString(),
                                                         !MS.ReadOnly, AtUnit(), true));
            }));
    connect(ProductMenu->addAction(QStringLiteral("очистить поле")), &QAction::triggered, this,
            ShowingErrors(this, [this] {
                if (AtUnit())
                    SetProductOrPart(-1, QString());
            }));
    updateControls();
}

// Grid is a child widget and is destroyed only after this body, so it has to let go of Source
// first. Source in turn goes before the data set it is attached to.
TFlowBlock::~TFlowBlock()
{
    Grid->SetDataSource(nullptr);
    delete Source;
    delete Data;
}

// Shows the flows of a unit for a year. Editing is opened only at a unit and outside read-only
// mode. The context is stored even without a data module, but then no rows are opened.
void TFlowBlock::Load(const QString& unit, const QString& unitNode, int year, const QList<TFilterTerm>& filter)
{
    Unit = unit;
    UnitNode = unitNode;
    Year = year;
    if (!DM)
        return;
    DM->MainTR.EnsureStarted();
    PrepareFlowDataSet(*Data, List, MS.Factory, unit, year, filter);
    // CanInsert is not granted here: new rows come from EnterClick, which has to fill in their
    // keys. CanEdit is only a first value that updateControls narrows for the current row.
    Data->CanEdit = Data->CanDelete = AtUnit() && !MS.ReadOnly;
    Grid->ReadOnly = !AtUnit() || MS.ReadOnly;
    // Away from a unit the pick list is emptied, so no kind is offered. Outputs get one more,
    // empty entry, which the NAME handler stores as 9.
    if (IsEnergy(List)) {
        QStringList kinds = EnergyKinds();
        if (List == flEnergyOut)
            kinds << QString();
        Grid->Column(0)->PickList = AtUnit() ? kinds : QStringList();
    }
    Data->Open();
    Data->FetchAll();
    // Fitting comes after the rows are fetched, when the grid has its final contents.
    FitGridColumnToWidth(*Grid, IsEnergy(List) ? 0 : 1, 100);
    updateControls();
}

// Hands pending changes to DM with the caller's choice on committing. Data is closed in either
// case, even when it was not active or there is no data module.
void TFlowBlock::PostAndClose(bool commit)
{
    if (Data->Active() && DM)
        DM->PostAndCommit(*Data, commit);
    Data->Close();
}

// Tells whether the current row may be changed from this place, leaving MS.ReadOnly to the
// callers, who have to check it as well. An empty list counts as editable at a unit, so that a
// first row can be entered. A list without IN_TO is judged as having no receiver.
bool TFlowBlock::RowEditable() const
{
    if (!Data->Active() || Data->IsEmpty())
        return AtUnit();
    const TField* inTo = Data->FindField(QStringLiteral("IN_TO"));
    return FlowRowEditable(List, AtUnit(), inTo ? inTo->AsString() : QString());
}

// Runs after each scroll, load and change, because the permissions belong to the row and not to
// the list.
void TFlowBlock::updateControls()
{
    const bool atUnit = AtUnit();
    // A row another unit sends here is changed on the sending unit.
    if (Data->State() != dsEdit && Data->State() != dsInsert)
        Data->CanEdit = atUnit && !MS.ReadOnly && RowEditable();
    EnterAct->setVisible(atUnit && !MS.ReadOnly);
    DeleteAct->setVisible(atUnit && !MS.ReadOnly);
    ClassifierAct->setText(atUnit ? QStringLiteral("Классификатор") : QStringLiteral("Доп.инф."));
    if (CalcAct) {
        CalcAct->setVisible(atUnit);
        // VES is looked up only on an open, non-empty data set; a missing or zero value disables
        // the calculation.
        const TField* ves = Data->Active() && !Data->IsEmpty() ? Data->FindField(QStringLiteral("VES")) : nullptr;
        CalcAct->setEnabled(ves && ves->AsFloat() != 0);
    }
    DeleteAct->setEnabled(RowEditable() && Data->Active() && !Data->IsEmpty());
    // At a unit the button is off on the fuel column unless the row's kind is BoilerFuelKind, the
    // same condition on which ClassifierClick would return without doing anything.
    if (IsEnergy(List) && Data->Active() && !Data->IsEmpty())
        ClassifierAct->setEnabled(!atUnit || Data->FieldByName(QStringLiteral("NAME"))->AsInteger() == BoilerFuelKind ||
                                  fieldOfSelectedColumn() != QLatin1String("NAMET"));
    Grid->viewport()->update();
}

// Writes one field of the current row and posts it at once. Null and empty values clear the field,
// while a zero is kept: its text is "0", which is not empty.
void TFlowBlock::setField(const char* field, const QVariant& value)
{
    TModuleData::StartEdit(*Data);
    TField* target = Data->FieldByName(QLatin1String(field));
    if (value.isNull() || value.toString().isEmpty())
        target->Clear();
    else
        target->SetAsVariant(value);
    DM->PostAndCommit(*Data, true);
    updateControls();
}

// Upper case lets the callers compare with plain literals. With no column selected the result is
// empty and matches none of them.
QString TFlowBlock::fieldOfSelectedColumn() const
{
    const int column = Grid->SelectedIndex();
    return column >= 0 && column < Grid->Columns().Count() ? Grid->Column(column)->FieldName().toUpper() : QString();
}

QString TFlowBlock::receiverCaption() const
{
    switch (List) {
    case flPartsOut: return QStringLiteral("Выберите оборудование, куда поступают детали, полуфабрикаты, промежуточные продукты");
    case flEnergyOut: return QStringLiteral("Выберите оборудование, куда поступает энергия");
    case flEmissionsOut: return QStringLiteral("Выберите ГОУ, куда поступают выбросы для очистки");
    default: return QStringLiteral("Выберите очистное оборудование, куда поступают стоки для очистки");
    }
}

// Raw materials, products and energy get an empty name, because they are chosen in windows of
// their own or in the grid.
QString TFlowBlock::classifierOfList() const
{
    switch (List) {
    case flPartsIn:
    case flPartsOut: return QStringLiteral("sprdet");
    case flEmissionsIn:
    case flEmissionsOut: return QStringLiteral("klzav");
    case flDischargesIn:
    case flDischargesOut: return QStringLiteral("klzw");
    case flWasteIn:
    case flWasteOut: return QStringLiteral("klotx");
    default: return QString();
    }
}

// Lets the user choose a unit in the object structure. An empty optional means that nothing usable
// was chosen, and the caller has to leave the row as it is.
std::optional<QString> TFlowBlock::PickReceivingUnit(const QString& caption, bool canSelect)
{
    QString nodeId;
    {
        // The structure is opened read-only so that choosing a receiver can't change it. The inner
        // block ends before the result is examined, so the message below appears with the flags
        // already given back.
        const TModuleFlagsKept kept;
        MS.ReadOnly = true;
        MS.CanSelect = canSelect;
        MS.MultiSelect = false;
        const TField* inTo = Data->Active() && !Data->IsEmpty() ? Data->FindField(QStringLiteral("IN_TO")) : nullptr;
        // The picker starts at the present receiver, if the row has one.
        const QString initial = inTo && !inTo->IsNull() ? EquipmentNodeId(*DM, MS.Factory, inTo->AsString()) : QString();
        std::unique_ptr<TReferenceForm> picker(
            OpenReferenceForm(QStringLiteral("SPRSTRUC0`") + caption, QString(), initial, false, false));
        if (picker)
            nodeId = NodeIdOfChoice(picker->Choices.value(0));
    }
    const std::optional<TReceivingUnit> unit = ReceivingUnit(*DM, nodeId);
    if (!unit)
        return std::nullopt;
    // A node that was chosen but can't receive the flow is explained to the user and then treated
    // like no choice.
    if (!unit->Error.isEmpty()) {
        ShowInformation(unit->Error, this);
        return std::nullopt;
    }
    return unit->Unit;
}

// Adds rows to the list. The user chooses first and the row is appended afterwards, so giving up a
// choice leaves no half-filled row behind.
void TFlowBlock::EnterClick()
{
    if (!AtUnit() || !Data->Active() || MS.ReadOnly)
        return;
    const auto append = [this](const QList<std::pair<const char*, QVariant>>& values) {
        // Insertion is allowed just for this append; the guard withdraws it even when the post
        // throws, which keeps the grid from adding rows without ID and IN_.
        Data->CanInsert = true;
        const auto closed = qScopeGuard([this] { Data->CanInsert = false; });
        Data->Append();
        Data->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        Data->FieldByName(QStringLiteral("IN_"))->SetAsString(Unit);
        for (const auto& [field, value] : values)
            Data->FieldByName(QLatin1String(field))->SetAsVariant(value);
        DM->PostAndCommit(*Data, true);
    };
    const auto classifier = [](const QString& name, const QString& filter, bool editable) {
        return SelectFromClassifier(name, filter, QString(), editable, !MS.ReadOnly, true);
    };
    const QVariant enterprise = MS.Factory;
    switch (List) {
    case flRawMaterials:
        // Several entries can be picked at once, and each is posted by itself: if the third of
        // three fails, the first two remain.
        for (const QString& material : PickInReferenceWindow([] { return new TFProdrefSr; }, true, QString()))
            append({{"IDS", material}, {"KODP", enterprise}});
        break;
    case flProducts:
        // A product row is tied to the unit's node in the structure through ID1, where the other
        // outputs store a KODP, a receiver or a waste operation.
        for (const QString& product : PickInReferenceWindow([] { return new TFProdrefP; }, true, QString()))
            append({{"IDS", product}, {"ID1", UnitNode}});
        break;
    case flPartsIn:
        if (const QString part = classifier(QStringLiteral("sprdet"), EnterpriseFilter(), !MS.ReadOnly); !part.isEmpty())
            append({{"IDS", part}, {"ISIN", 1}});
        break;
    // An energy row needs no classifier: it starts with kind 0, and the user then changes the kind
    // in the grid.
    case flEnergyIn: append({{"NAME", 0}, {"ISIN", 1}, {"KODP", enterprise}}); break;
    case flEnergyOut: append({{"NAME", 0}, {"KODP", enterprise}}); break;
    case flEmissionsIn:
    case flEmissionsOut:
    case flDischargesIn:
    case flDischargesOut: {
        const QString code = classifier(classifierOfList(), QString(), false);
        if (code.isEmpty())
            break;
        const char* field = List == flEmissionsIn || List == flEmissionsOut ? "KDZV" : "KZW";
        QList<std::pair<const char*, QVariant>> values{{field, code}, {"KODP", enterprise}};
        // ISIN is set to 1 on inputs and left out on outputs, which is how emissions and
        // discharges of both directions can share this case.
        if (FlowList(List).Input)
            values.append({"ISIN", 1});
        append(values);
        break;
    }
    case flWasteIn:
        if (const QString waste = classifier(QStringLiteral("klotx"), EnterpriseFilter(), false); !waste.isEmpty())
            append({{"ID1", waste}, {"ISIN", 1}});
        break;
    case flPartsOut: {
        // The receiver is asked for before the part, and giving up either one adds nothing.
        const std::optional<QString> receiver = PickReceivingUnit(receiverCaption(), true);
        if (!receiver)
            break;
        if (const QString part = classifier(QStringLiteral("sprdet"), EnterpriseFilter(), !MS.ReadOnly); !part.isEmpty())
            append({{"IDS", part}, {"IN_TO", *receiver}});
        break;
    }
    case flWasteOut: {
        // Waste needs both a kind and an operation. The receiver is not asked for here, since the
        // operation decides whether there can be one; ClassifierClick sets it later.
        const QString waste = classifier(QStringLiteral("klotx"), EnterpriseFilter(), false);
        if (waste.isEmpty())
            break;
        if (const QString operation = classifier(QStringLiteral("spr01"), QStringLiteral("id=133"), false);
            !operation.isEmpty())
            append({{"ID1", waste}, {"KCP", operation}});
        break;
    }
    }
    updateControls();
}

// The check is repeated here and not left to the button's state, because the method can also be
// called directly.
void TFlowBlock::DeleteClick()
{
    if (RowEditable() && !MS.ReadOnly)
        ConfirmAndDeleteRecordLogged(*Data);
    updateControls();
}

// Opens whatever belongs to the selected column: first the columns that mean the same in several
// lists, then the list's own classifier. Off the unit or in read-only mode the classifiers still
// open for looking things up, and the choice is stored only when editable is true.
void TFlowBlock::ClassifierClick()
{
    if (!Data->Active() || Data->IsEmpty())
        return;
    const QString field = fieldOfSelectedColumn();
    const bool atUnit = AtUnit();
    const bool editable = RowEditable() && !MS.ReadOnly;
    const auto current = [this](const char* name) {
        const TField* value = Data->FindField(QLatin1String(name));
        return value ? value->AsString() : QString();
    };
    if (field == QLatin1String("OBOZN")) {
        // For incoming energy the menu appears only on an editable row; in the other lists it also
        // serves for viewing, and its handlers check AtUnit before they store anything.
        if (List != flEnergyIn || editable)
            ProductMenu->popup(QCursor::pos());
        return;
    }
    if (field == QLatin1String("IN_TO")) {
        // Some waste operations have no receiver; the column then does nothing.
        if (List == flWasteOut && !WasteOperationHasReceiver(Data->FieldByName(QStringLiteral("KCP"))->AsVariant()))
            return;
        if (const std::optional<QString> receiver = PickReceivingUnit(receiverCaption(), atUnit && !MS.ReadOnly);
            receiver && atUnit)
            setField("IN_TO", *receiver);
        return;
    }
    if (field == QLatin1String("NAMET")) {
        // A fuel goes only with BoilerFuelKind; on a row of another kind the column does nothing.
        if (Data->FieldByName(QStringLiteral("NAME"))->AsInteger() != BoilerFuelKind)
            return;
        // Posts what is still being typed in the row before the classifier opens.
        if (List == flEnergyIn && editable)
            DM->PostAndCommit(*Data, true);
        const QString fuel =
            SelectFromClassifier(QStringLiteral("sprtopl"), QString(), current("IDT"), !MS.ReadOnly, editable, true);
        if (!fuel.isEmpty() && editable)
            setField("IDT", fuel);
        return;
    }
    if (List == flWasteOut && field == QLatin1String("NAZN")) {
        const QString operation =
            SelectFromClassifier(QStringLiteral("spr01"), QStringLiteral("id=133"), current("KCP"), false, editable, true);
        if (!operation.isEmpty() && editable)
            setField("KCP", operation);
        return;
    }
    // These lists look their entry up from its code and name only; the others from any column.
    const bool byCodeOnly = List == flRawMaterials || List == flPartsIn || List == flPartsOut ||
                            List == flEmissionsOut || List == flDischargesOut || List == flWasteOut;
    const bool codeColumn = field == QLatin1String("KOD") || field == QLatin1String("NAME") ||
                            field == QLatin1String("KDZV") || field == QLatin1String("KZW") || field == QLatin1String("KTV");
    // For example, a click on the quantity of a raw material opens nothing, while in the incoming
    // emissions it opens the pollutant classifier.
    if (byCodeOnly && !codeColumn)
        return;
    switch (List) {
    case flRawMaterials: {
        const TModuleFlagsKept kept;
        // Away from the unit the materials window is made read-only; the flags return to their old
        // values when the case is left.
        MS.ReadOnly = MS.ReadOnly || !atUnit;
        const QString material = PickInReferenceWindow([] { return new TFProdrefSr; }, false, current("IDS")).value(0);
        if (!material.isEmpty() && editable)
            setField("IDS", material);
        return;
    }
    case flProducts: {
        const TModuleFlagsKept kept;
        MS.ReadOnly = MS.ReadOnly || !atUnit;
        const QString own = current("IDS");
        const QString product = PickProductOfStructureRow(own);
        if (!product.isEmpty() && editable)
            setField("IDS", product);
        return;
    }
    case flEnergyIn:
    // The kind of energy is chosen from the grid's own pick list, and fuel and receiver were dealt
    // with above.
    case flEnergyOut: return;
    default: break;
    }
    const QString classifier = classifierOfList();
    // The field that keeps the chosen code, matching classifierOfList: an incoming discharge, for
    // instance, is looked up in klzw and stored in KZW. The last branch is left to waste, as the
    // other lists have returned by now.
    const char* codeField = List == flPartsIn || List == flPartsOut       ? "IDS"
                            : List == flEmissionsIn || List == flEmissionsOut ? "KDZV"
                            : List == flDischargesIn || List == flDischargesOut ? "KZW"
                                                                               : "ID1";
    const bool filtered = classifier == QLatin1String("sprdet");
    const QString code = SelectFromClassifier(classifier, filtered ? EnterpriseFilter() : QString(), current(codeField),
                                              !MS.ReadOnly, editable, true);
    if (!code.isEmpty() && editable)
        setField(codeField, code);
}

// The dialog works on the grid's own Source and so on the current row; the grid is repainted
// afterwards to show what changed.
void TFlowBlock::CalcClick()
{
    if (!AtUnit() || !Data->Active() || Data->IsEmpty())
        return;
    TFProdrefWt dialog(this);
    dialog.Label2->setText(QStringLiteral("Количество, ") + Data->FieldByName(QStringLiteral("NKEI"))->AsString());
    dialog.SetDataSource(Source);
    dialog.exec();
    Grid->viewport()->update();
}

// Ties the row to a product or part, or removes the tie when typp is negative. An empty idp with
// typp 0 or 1 comes from a pick that was given up and must not wipe the present tie.
void TFlowBlock::SetProductOrPart(int typp, const QString& idp)
{
    if (!AtUnit() || !Data->Active() || Data->IsEmpty() || (typp >= 0 && idp.isEmpty()))
        return;
    TModuleData::StartEdit(*Data);
    // IDP and TYPP have to change together, because the calculated texts use TYPP to tell what IDP
    // refers to.
    if (typp < 0) {
        Data->FieldByName(QStringLiteral("IDP"))->Clear();
        Data->FieldByName(QStringLiteral("TYPP"))->Clear();
    } else {
        Data->FieldByName(QStringLiteral("IDP"))->SetAsString(idp);
        Data->FieldByName(QStringLiteral("TYPP"))->SetAsInteger(typp);
    }
    DM->PostAndCommit(*Data, true);
    updateControls();
}

}   // namespace prodref
