/*
 * Lets the user plan changes to emission sources: a list of sources in kvDataSet, and beside it
 * the planned row, its pollutants and the project state for the selected source. Control starts at
 * the list: sourceScrolled closes the pollutants, has Planned open the rows of that source, then
 * opens B3101 and sets the page layout. Data flows back through the post handlers, where a stored
 * planned row is committed, its year is copied to the pollutants and the layout is set again. The
 * planned row must be open before B3101, because the calculated concentration reads the gas volume
 * from it. A timer keeps the actions in step with the focus, the change type and the read-only
 * mode.
 */
#include "modules/air/ui/B310Form.h"

#include "modules/air/core/ClassifierPickers.h"
#include "modules/air/core/DM.h"
#include "modules/air/core/SourceCardRules.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/PlannedState.h"
#include "modules/air/ui/TemplatePrint.h"
#include "modules/air/ui/VubRegForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The left join keeps a list row that has no b0302p row, with REG null. The constructor edits this
// text by searching for parts of its where clause, including the line break, so the spelling here
// and there must stay the same: a replace that finds nothing leaves the text as it was.
const QString PerspectiveSelect = QStringLiteral(
    "select a.id,a.kodp,a.niz,a.nz,a.god,a.nnz,a.kod ,b.REG\nfrom b0310 a left join b0302p b on a.kodp=b.kodp and "
    "a.niz=b.niz\nwhere a.kodp=:KODP and b.REG=:REG\norder by a.niz");

// setDefaultAction copies the text of the action to the button, so the dots are set after it; in
// the other order they would be overwritten.
QToolButton* HeaderButton(QWidget* parent, QAction* action)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setText(QStringLiteral("..."));
    return button;
}

}   // namespace

// Data sets and their handlers come first, then the controls bound to them, then the regions and
// FormCreate. Handlers of one data set reach into another (the pollutants read Planned, the list
// reads RnBox), so a member used by a handler has to exist before the data set can fire it.
TB310Form::TB310Form(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("B310Form"));
    setWindowTitle(QStringLiteral("Характеристика источников выбросов на перспективу"));
    kvDataSet->SetTablename(QStringLiteral("B0310"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    // A new row has no planned row yet: the list shows it through the region of the box.
    kvDataSet->SelectSQL().SetText(QString(PerspectiveSelect).replace(
        QStringLiteral("and b.REG=:REG"), QStringLiteral("and (b.REG=:REG or b.REG is null)")));
    // The refresh query is the list query with its filter swapped for the row id, so a refreshed
    // row has the same columns as the list, REG of the join included.
    QString refresh = PerspectiveSelect;
    refresh.replace(QStringLiteral("where a.kodp=:KODP and b.REG=:REG\norder by a.niz"), QStringLiteral("where a.id=:ID"));
    kvDataSet->RefreshSQL().SetText(refresh);
    kvDataSet->AfterScroll = [this](TDataSet*) { sourceScrolled(); };
    // A planned row stored without a region takes the one chosen in the box. Until then the list
    // query lets it through on "b.REG is null" whichever region is shown; once REG is written, the
    // source appears under its own region alone. The Post here also runs the AfterPost handler of
    // the planned row, which commits.
    kvDataSet->AfterPost = [this](TDataSet* d) {
        AfterPost(d);
        TDataSet* planned = Planned->B302p;
        if (planned->Active() && !planned->IsEmpty() && planned->FieldByName(QStringLiteral("REG"))->IsNull()) {
            planned->Edit();
            planned->FieldByName(QStringLiteral("REG"))->SetAsString(RnBox->currentData().toString());
            planned->Post();
        }
        ApplyChangeLayout();
    };
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."))->SetWidth(60);
    DBGrid->setMaximumWidth(110);

    RnDS = CreateDataSet();
    RnDS->SelectSQL().SetText(QStringLiteral("select *  from getregions(:KODP)"));

    Pages = new QTabWidget(DocPanel);
    Pages->setObjectName(QStringLiteral("Pages"));
    Planned = new TPlannedState(this, Pages, QStringLiteral("Источники выделения"));
    // Fills what the user does not type into the planned row before it is stored. The region of
    // the project row wins: with "A" in the project and "B" in the plan, "A" is stored. Without a
    // project region, an empty REG takes the current region, and one already set is kept.
    Planned->BeforePlannedPost = [this](TDataSet* d) {
        const QString projectReg = Planned->Old302->Active() && !Planned->Old302->IsEmpty()
                                       ? Planned->Old302->FieldByName(QStringLiteral("REG"))->AsString()
                                       : QString();
        TField* reg = d->FieldByName(QStringLiteral("REG"));
        if (!projectReg.isEmpty() && reg->AsString() != projectReg)
            reg->SetAsString(projectReg);
        if (reg->IsNull())
            reg->SetAsString(GetReg());
        // The name of the change type is stored beside its code, so it is looked up again at each
        // post. With no code chosen, NIZM stays as it is.
        if (TField* izm = d->FieldByName(QStringLiteral("IZM")); !izm->IsNull())
            d->FieldByName(QStringLiteral("NIZM"))
                ->SetAsString(DM->GetSQL(QStringLiteral("select NAME from SPR01 where ID=13 and VAL=:VAL"), {izm->AsInteger()}));
    };
    // The planned row is committed before the year is spread, so a failure while the pollutants
    // are updated does not take the stored row back. CommitRetaining keeps the transaction
    // context, which leaves the open data sets usable.
    Planned->B302p->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        plannedYearChanged();
        ApplyChangeLayout();
    };

    B3101 = CreateDataSet();
    B3101->SetTablename(QStringLiteral("B0304P"));
    B3101->AutoGen = true;
    B3101->PostAfterEdit = true;
    B3101->SelectSQL().SetText(QStringLiteral("select * from   b0304p \nwhere kodp=:KODP and niz=:NIZ\norder by kdzv"));
    // KONC is not a column of the table: it is worked out for display by OnCalcFields.
    auto* konc = B3101->AddField<TFloatField>(QStringLiteral("KONC"), fkCalculated);
    konc->DisplayFormat = QStringLiteral("0.00000");
    // The concentration comes from the emission MOS of this row and the gas volume OB of the
    // planned row. Without a planned row the volume counts as 0. When PlannedConcentration gives
    // no value, the field is left unset instead of showing a number.
    B3101->OnCalcFields = [this](TDataSet* d) {
        const double volume = Planned->B302p->Active() && !Planned->B302p->IsEmpty()
                                  ? Planned->B302p->FieldByName(QStringLiteral("OB"))->AsFloat()
                                  : 0;
        if (const auto value = PlannedConcentration(d->FieldByName(QStringLiteral("MOS"))->AsFloat(), volume))
            d->FieldByName(QStringLiteral("KONC"))->SetAsFloat(*value);
    };
    // The parameters are taken from the current list row at the moment of opening, so moving to
    // another source needs a Close and an Open, as sourceScrolled does.
    B3101->BeforeOpen = [this](TDataSet*) {
        B3101->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
        B3101->Params().ParamByName(QStringLiteral("NIZ")).SetValue(kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant());
    };
    // A pollutant added by hand or by pickPollutant arrives without its keys. A null NIZ marks
    // such a row: it then gets the source number, the enterprise and the year of the planned row,
    // so that it agrees with the rows plannedYearChanged has updated. Rows that already have a
    // number pass unchanged.
    B3101->BeforePost = [this](TDataSet* d) {
        TField* niz = d->FieldByName(QStringLiteral("NIZ"));
        const QVariant listNiz = kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant();
        if (niz->IsNull() && listNiz.isValid()) {
            niz->SetAsVariant(listNiz);
            d->FieldByName(QStringLiteral("KODP"))->SetAsString(GetKODP());
            if (Planned->B302p->Active() && !Planned->B302p->IsEmpty())
                d->FieldByName(QStringLiteral("GOD"))->SetAsVariant(Planned->B302p->FieldByName(QStringLiteral("GOD"))->AsVariant());
        }
    };
    B3101->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    // Created without a parent; the destructor deletes it.
    pollutantSource_ = new TDataSource(B3101);

    // ---- header ----
    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"), QStringLiteral("Выбор из классификатора"),
                             QKeySequence(Qt::Key_F8));
    VuborIstAct = AddFormAction(this, "VuborIstAct", QString(), QStringLiteral("Выбор источника выброса"));
    VuborNzAct = AddFormAction(this, "VuborNzAct", QString(), QStringLiteral("Выбор цеха"));
    VuborIzmAct = AddFormAction(this, "VuborIzmAct", QString(), QStringLiteral("Выбор типа изменений"));
    OblAct = AddFormAction(this, "OblAct", QString(), QStringLiteral("Выбор района"));
    Print1Act = AddFormAction(this, "Print1Act", QStringLiteral("Характеристика источников выбросов на перспективу"));
    Print2Act = AddFormAction(this, "Print2Act", QStringLiteral("Выбросы ЗВ на перспективу"));
    auto* header = new QWidget(DocPanel);
    header->setObjectName(QStringLiteral("HeaderPanel"));
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(4, 2, 4, 2);
    RnBox = new QComboBox(header);
    RnBox->setObjectName(QStringLiteral("RnBox"));
    grid->addWidget(new QLabel(QStringLiteral("Субъект РФ "), header), 0, 0);
    grid->addWidget(RnBox, 0, 1, 1, 2);
    grid->addWidget(HeaderButton(header, OblAct), 0, 3);
    // The header shows two data sets at once: NIZ, NZ and NNZ belong to the list row, while NKIZ,
    // NP, IZM, NIZM and GOD belong to the planned row. Typing in one field or another therefore
    // edits and posts different tables, with different handlers.
    TDataSource* planned = Planned->PlannedSource;
    grid->addWidget(new QLabel(QStringLiteral("Источник выброса"), header), 1, 0);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NIZ"), false, 60), 1, 1);
    grid->addWidget(BoundEdit(header, planned, QStringLiteral("NKIZ"), false), 1, 2);
    grid->addWidget(HeaderButton(header, VuborIstAct), 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Номер площадки"), header), 1, 4);
    grid->addWidget(BoundEdit(header, planned, QStringLiteral("NP"), false, 60), 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("Цех"), header), 2, 0);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NZ"), false, 60), 2, 1);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NNZ")), 2, 2);
    grid->addWidget(HeaderButton(header, VuborNzAct), 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("Тип изменения"), header), 3, 0);
    grid->addWidget(BoundEdit(header, planned, QStringLiteral("IZM"), true, 60), 3, 1);
    // Kept as a member because the three drop-down lists of the header buttons are anchored to
    // this edit.
    NizmEdit = BoundEdit(header, planned, QStringLiteral("NIZM"));
    grid->addWidget(NizmEdit, 3, 2);
    grid->addWidget(HeaderButton(header, VuborIzmAct), 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("Год ввода изменения"), header), 3, 4);
    grid->addWidget(BoundEdit(header, planned, QStringLiteral("GOD"), false, 60), 3, 5);
    grid->setColumnStretch(2, 1);

    auto* substances = new QWidget(Pages);
    substances->setObjectName(QStringLiteral("SubstancePage"));
    auto* substanceLayout = new QVBoxLayout(substances);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(BoundEdit(substances, pollutantSource_, QStringLiteral("NZV")), 1);
    auto* pollutantButton = new QToolButton(substances);
    pollutantButton->setObjectName(QStringLiteral("PollutantButton"));
    pollutantButton->setText(QStringLiteral("..."));
    pollutantButton->setToolTip(QStringLiteral("Выбор загрязняющего вещества"));
    nameRow->addWidget(pollutantButton);
    substanceLayout->addLayout(nameRow);
    PollutantGrid = new TKVGrid(substances);
    PollutantGrid->setObjectName(QStringLiteral("PollutantGrid"));
    PollutantGrid->SetDataSource(pollutantSource_);
    AddGridColumn(PollutantGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QString(), true)->SetWidth(70);
    AddGridColumn(PollutantGrid, QStringLiteral("KONC"), QStringLiteral("Конц. мг/м3"), QString(), true)->SetWidth(100);
    AddGridColumn(PollutantGrid, QStringLiteral("MOS"), QStringLiteral("Выброс, г/с"))->SetWidth(100);
    AddGridColumn(PollutantGrid, QStringLiteral("MOG"), QStringLiteral("Выброс, т/год"))->SetWidth(100);
    substanceLayout->addWidget(PollutantGrid, 1);
    Pages->addTab(substances, QStringLiteral("Вещества"));
    Pages->addTab(Planned->SourcePage, QStringLiteral("Характеристики источника"));
    Pages->addTab(Planned->GouPage, QStringLiteral("ГОУ"));

    PlaceListBesidePages(this, header, Pages);

    SourceList = MakeUnmarkedSourceList(this, QStringLiteral("b0310"));
    // This select is just the starting one: PickChangeType puts in the one that fits the current
    // source before it drops the list.
    ChangeList = MakeLookupList(this, planned, QStringLiteral("select VAL,NAME from spr01 where id=13 and val=2"),
                                QStringLiteral("IZM,VAL"), QStringLiteral("\"Код изменения\",\"Наименование изменения\""),
                                QStringLiteral("VAL;NAME"));
    NameList = MakeLookupList(this, planned, QStringLiteral("select * from kliv order by name"), QStringLiteral("NKIZ,NAME"),
                              QStringLiteral("Наименование"), QStringLiteral("NAME"));
    // The query needs :KODP, so whoever drops this list has to set the parameter and open the data
    // set first.
    ShopList = MakeLookupList(this, DataSource, QStringLiteral("select nz, name from b0100 where kodp=:KODP order by nz"),
                              QStringLiteral("NZ,NZ"), QStringLiteral("Номер цеха,Наименование"), QStringLiteral("NZ;NAME"));

    ToolBar2->addAction(VubAct);
    FileItem->addAction(Print1Act);
    FileItem->addAction(Print2Act);
    const std::pair<QAction*, std::function<void()>> handlers[] = {
        {VubAct, [this] { VubActExecute(); }},
        {VuborIzmAct, [this] { PickChangeType(); }},
        {VuborIstAct, [this] {
             // The names do not depend on the enterprise, so this list is opened once and stays
             // open.
             auto* names = static_cast<TkvIBDataSet*>(NameList->DataSource()->DataSet());
             if (!names->Active())
                 names->Open();
             if (Planned->B302p->Active())
                 NameList->DropDown(NizmEdit, Planned->B302p->FieldByName(QStringLiteral("NKIZ")), QString());
         }},
        {VuborNzAct, [this] {
             // The workshops belong to an enterprise, which OpenEnterprise can change while the
             // window lives, so the list is read again for each drop.
             auto* shops = static_cast<TkvIBDataSet*>(ShopList->DataSource()->DataSet());
             shops->Close();
             shops->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
             shops->Open();
             ShopList->DropDown(NizmEdit, kvDataSet->FieldByName(QStringLiteral("NZ")), QString());
         }},
        {OblAct, [this] {
             // The dialog is given b0302p, the table the list joins for its region, so the list is
             // reopened afterwards to read the regions again.
             TVubRegForm(this, QStringLiteral("b0302p")).exec();
             kvDataSet->Close();
             kvDataSet->Open();
         }},
        {Print1Act, [this] {
             // PrintTemplate gets no region here, so the one in the box is made current before the
             // call.
             SetRegion(RnBox->currentData().toString());
             PrintTemplate(QStringLiteral("B310.dbr"), nullptr, QString());
         }},
        {Print2Act, [this] {
             SetRegion(RnBox->currentData().toString());
             PrintTemplate(QStringLiteral("B310_4.dbr"), nullptr, QString());
         }},
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, ShowingErrors(this, handler));
    connect(pollutantButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { pickPollutant(); }));
    // Earlier connections of the action to this window are dropped first; otherwise their handlers
    // would run along with the topic of this form.
    disconnect(HelpAct, &QAction::triggered, this, nullptr);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\b310"), QString()); });
    // The state of the actions depends on the keyboard focus as well as on the data, so it is
    // polled five times a second instead of being updated from each event. The timer is a child of
    // the window and ends with it.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TB310Form::UpdatePerspectiveActions);
    idle->start(200);

    BindFormRegions(this, RnBox, RnDS);
    FormCreate();
    if (ReadOnlyMode)
        ApplyReadOnlyMode(B3101);
    Planned->ApplyReadOnly(ReadOnlyMode);
    Pages->setCurrentIndex(0);
    // Called directly so that the pages match the current row, or are disabled for an empty list,
    // even when no scroll has come after the controls were set up.
    sourceScrolled();
}

// DetachDataControls runs while the data sources still exist, and pollutantSource_ goes last.
// Child widgets such as PollutantGrid are destroyed by the base classes after this body, so they
// must no longer need the source by then.
TB310Form::~TB310Form()
{
    DetachDataControls(this);
    // The planned pages go while the window's data sets and widgets are still there.
    delete Planned;
    delete pollutantSource_;
}

void TB310Form::OpenEnterprise(const QString& code)
{
    OpenFormEnterprise(this, RnBox, RnDS, code);
}

// Brings the pages to the selected source. B3101 is closed before anything else, so the pollutants
// of the previous source are not shown against the new planned row.
void TB310Form::sourceScrolled()
{
    // A row being added has no ID until it is stored. It counts as no row, and the pages stay
    // disabled for it.
    const bool row = kvDataSet->Active() && !kvDataSet->IsEmpty() && !kvDataSet->FieldByName(QStringLiteral("ID"))->IsNull();
    Pages->setEnabled(row);
    B3101->Close();
    if (!row) {
        Planned->Close();
        ApplyChangeLayout();
        return;
    }
    Planned->Open(GetKODP(), kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant());
    // A picked type of change is stored at once, and the layout follows it.
    Planned->B302p->FieldByName(QStringLiteral("IZM"))->OnChange = [this](TField*) {
        // The zero timer puts the Post off until control is back in the event loop, so the row is
        // not posted from inside the change notice of its own field. Something else may have
        // posted it by then, hence the check of the state.
        QTimer::singleShot(0, this, ShowingErrors(this, [this] {
                               TDataSet* planned = Planned->B302p;
                               if (planned->State() == dsEdit || planned->State() == dsInsert)
                                   planned->Post();
                           }));
    };
    B3101->Open();
    ApplyChangeLayout();
}

// A closed or empty planned data set gives 0, so the timer and the layout code may ask at any
// moment, also between sources.
int TB310Form::ChangeType() const
{
    TDataSet* planned = Planned->B302p;
    return planned->Active() && !planned->IsEmpty() ? planned->FieldByName(QStringLiteral("IZM"))->AsInteger() : 0;
}

void TB310Form::ApplyChangeLayout()
{
    Planned->ShowChangeType(ChangeType());
}

// Copies the year of the planned row to its pollutants after the planned row is stored. With 2027
// planned and pollutants at 2025, 2027 and 2025, two rows are edited and posted and the middle one
// is skipped. The rows are ordered by kdzv, so writing GOD does not disturb the walk.
void TB310Form::plannedYearChanged()
{
    TDataSet* planned = Planned->B302p;
    if (!planned->Active() || planned->IsEmpty())
        return;
    const QVariant year = planned->FieldByName(QStringLiteral("GOD"))->AsVariant();
    if (!B3101->Active())
        B3101->Open();
    for (B3101->First(); !B3101->Eof(); B3101->Next()) {
        if (B3101->FieldByName(QStringLiteral("GOD"))->AsVariant() == year)
            continue;
        B3101->Edit();
        B3101->FieldByName(QStringLiteral("GOD"))->SetAsVariant(year);
        B3101->Post();
    }
}

// The choice depends on whether the source has a project row: with one, types 1 and 3 are offered;
// without one, type 2 alone.
void TB310Form::PickChangeType()
{
    if (ReadOnlyMode || !kvDataSet->Active() || kvDataSet->IsEmpty())
        return;
    const bool project = Planned->Old302->Active() && !Planned->Old302->IsEmpty();
    auto* types = static_cast<TkvIBDataSet*>(ChangeList->DataSource()->DataSet());
    // The data set is closed before its query is replaced, and opened again so that the list shows
    // the new choice.
    types->Close();
    types->SelectSQL().SetText(project ? QStringLiteral("select VAL,NAME from spr01 where id=13 and val in (1,3) order by val")
                                       : QStringLiteral("select VAL,NAME from spr01 where id=13 and val=2"));
    types->Open();
    TDataSet* planned = Planned->B302p;
    // A source that has no planned row yet gets one here, since the list needs a row to write the
    // code into. The pick then changes IZM, and the handler set in sourceScrolled posts the row.
    if (planned->IsEmpty())
        planned->Append();
    ChangeList->DropDown(NizmEdit, planned->FieldByName(QStringLiteral("IZM")), QString());
}

// The classifier is opened at the code of the current pollutant, and an empty result means nothing
// was chosen. The new row is appended with its code and name only; the BeforePost handler of B3101
// adds the enterprise, source and year.
void TB310Form::pickPollutant()
{
    if (ReadOnlyMode || !B3101->Active())
        return;
    QString code;
    SelectFromClassifier(QStringLiteral("KlZAV"), B3101->IsEmpty() ? QString() : B3101->FieldByName(QStringLiteral("KDZV"))->AsString(),
                         0, code, 0, QString());
    if (code.isEmpty())
        return;
    B3101->Append();
    B3101->FieldByName(QStringLiteral("KDZV"))->SetAsString(code);
    B3101->FieldByName(QStringLiteral("NZV"))->SetAsString(
        DM->GetSQL(QStringLiteral("select NAMEK from KLZAV where KDZV=:KDZV"), {code}));
    B3101->Post();
}

// Run by the timer, so it only reads state and switches actions, and must stay cheap.
void TB310Form::UpdatePerspectiveActions()
{
    const bool editable = !ReadOnlyMode;
    const bool rows = kvDataSet->Active() && !kvDataSet->IsEmpty();
    // The source name and the workshop can be picked for change type 2 alone; for 0, 1 and 3 both
    // buttons are off.
    const bool newSource = ChangeType() == 2;
    QWidget* focus = focusWidget();
    // Adding needs the focus in a grid other than the pollutants, which get their rows through the
    // classifier. With no focus widget the cast gives null and the action is off.
    AddAct->setEnabled(editable && qobject_cast<TKVGrid*>(focus) && focus != PollutantGrid);
    VuborIstAct->setEnabled(editable && newSource);
    VuborNzAct->setEnabled(editable && newSource);
    VuborIzmAct->setEnabled(editable && rows);
    OblAct->setEnabled(editable);
    Planned->KobButton->setEnabled(editable && rows);
    // These three cases mirror the branches of VubActExecute; a new picker has to be added in both
    // places.
    VubAct->setEnabled(editable && (focus == DBGrid || focus == PollutantGrid || Planned->HasPickerFor(focus)));
}

// The focus decides which picker opens. PickFor reports whether it had one for the widget, and
// when it had none the list grid shows its own lookup.
void TB310Form::VubActExecute()
{
    QWidget* focus = focusWidget();
    if (focus == PollutantGrid)
        pickPollutant();
    else if (!Planned->PickFor(focus))
        DBGrid->ShowLookupList();
}

// The callback passes an enterprise code from the navigator to OpenEnterprise, so the docked
// window is reloaded and not created again.
void ShowSourcesOnPerspective()
{
    auto* perspective = new TB310Form(nullptr);
    RunDockedInNavigator(perspective, [perspective](const QString& enterprise) { perspective->OpenEnterprise(enterprise); });
}

// The form lives on the stack, which works because exec returns only after the dialog is closed.
// The maximized flag is cleared before resize, as a maximized window would not show at the given
// size.
void ShowSourcesOnPerspectiveModally(QWidget* owner)
{
    TB310Form perspective(owner);
    perspective.setWindowState(perspective.windowState() & ~Qt::WindowMaximized);
    perspective.resize(1000, 640);
    perspective.exec();
}
