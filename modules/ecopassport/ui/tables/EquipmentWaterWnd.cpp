/*
 * Chains three data sets from master to detail: the equipment list, which is only read here, the
 * water row of the selected equipment, and the pollutants of that row. The two system lists are
 * not bound to the data: a choice is written into the water row and posted at once, the post hooks
 * add the keys, commit and requery, and showWaterRow then sets the lists and buttons from the
 * stored row. The hooks are installed before the sets are opened, masters are opened before
 * details, and the destructor takes the links apart from the innermost set outwards.
 */
#include "modules/ecopassport/ui/tables/EquipmentWaterWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/tables/WaterTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/SelectWnd.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace naturecard {

namespace {

// Lays out label and editor pairs, two pairs to a grid row. readOnlySecond locks the second field
// alone, whatever the number of fields.
QGroupBox* PairGroup(const QString& title, std::initializer_list<std::pair<const char*, const char*>> fields, TDataSource* source,
                     QWidget* parent, bool readOnlySecond = false)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QGridLayout(group);
    int column = 0;
    for (const auto& [label, field] : fields) {
        // column counts grid cells and grows by 2 for each pair: the second field has column 2 and
        // goes to row 0, cell 2, the third has column 4 and goes to row 1, cell 0.
        AddFieldRow(layout, column / 4, column % 4, QString::fromUtf8(label), source, QString::fromLatin1(field),
                    readOnlySecond && column == 2);
        column += 2;
    }
    return group;
}

}   // namespace

TwT656::TwT656(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT656"));
    setWindowTitle(QStringLiteral("Водопотребление и водоотведение по единицам оборудования, таблица 6.5.6"));
    setMinimumSize(640, 470);
    TModuleDM* dm = ModuleDM();
    // The unique_ptr members own the three data sets; the public TABLE pointers only refer to
    // them. The data sources are plain pointers that the destructor deletes.
    equipment_ = std::make_unique<TkvIBDataSet>(dm->MainDB, dm->MainTR);
    TABLE42 = equipment_.get();
    TABLE42->CanInsert = TABLE42->CanEdit = TABLE42->CanDelete = false;
    TABLE42->SelectSQL().SetText(WaterEquipmentSelect());
    // Parameters are bound at each opening, so a reopened list takes the value CurYear has at that
    // moment. The year is set only if the select has a pYEAR parameter.
    TABLE42->BeforeOpen = [](TDataSet* d) {
        BindWaterSourceContext(d);
        if (TParam* year = static_cast<TkvIBDataSet*>(d)->Params().FindParam(QStringLiteral("pYEAR")))
            year->SetAsInteger(CurYear);
    };
    EquipmentSource = new TDataSource(TABLE42);
    // :ID is taken from the current row of the master source: with equipment 17 selected the water
    // list holds the rows with ID42 = 17. The pollutant list hangs on the water row's ID in the
    // same way.
    water_ = MakeDetailList(QStringLiteral("TABLE656"), EquipmentSource, QStringLiteral("select * from TABLE656 where ID42=:ID"),
                            QStringLiteral("ID42"));
    TABLE656 = water_.get();
    WaterSource = new TDataSource(TABLE656);
    pollutants_ = MakeDetailList(QStringLiteral("TABLE656ZV"), WaterSource, QStringLiteral("select * from TABLE656ZV where ID656=:ID"),
                                 QStringLiteral("ID656"));
    TABLE656ZV = pollutants_.get();
    TABLE656ZV->CanInsert = false;   // only "Ввод" adds a pollutant
    PollutantSource = new TDataSource(TABLE656ZV);
    // Without a current equipment row there is no ID42 to store, so the insert is aborted before a
    // row appears.
    TABLE656->BeforeInsert = [this](TDataSet*) {
        if (!TABLE42->Active() || TABLE42->IsEmpty())
            throw EAbort();
    };
    // The handler already installed is kept and called from the new one; assigning over it would
    // lose its work.
    const auto keys = TABLE656->BeforePost;
    TABLE656->BeforePost = [this, keys](TDataSet* d) {
        // A row that has an ID is an ordinary update: its keys stay, and so do working hours the
        // user has changed. What follows runs for new rows only.
        if (!d->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        // The equipment keeps one water row: a row another window made meanwhile is the one
        // updated (the insert statement is an update-or-insert matching ID42).
        const QString existing = DM->GetSqlValue(QStringLiteral("select ID from TABLE656 where ID42=:pID42"),
                                                 {TABLE42->FieldByName(QStringLiteral("ID"))->AsInteger()});
        // If equipment 17 already has water row 40, the new row takes the ID 40 and the post
        // updates that row. The ID is set before keys runs, so that handler sees it filled.
        if (!existing.isEmpty())
            d->FieldByName(QStringLiteral("ID"))->SetAsString(existing);
        keys(d);
        d->FieldByName(QStringLiteral("ID42"))->SetAsVariant(TABLE42->FieldByName(QStringLiteral("ID"))->AsVariant());
        // A new water row starts with the equipment's own working hours as its planned ones,
        // replacing anything entered in these two fields before the first post.
        d->FieldByName(QStringLiteral("VRPS"))->SetAsVariant(TABLE42->FieldByName(QStringLiteral("VRS"))->AsVariant());
        d->FieldByName(QStringLiteral("VRPG"))->SetAsVariant(TABLE42->FieldByName(QStringLiteral("VRG"))->AsVariant());
    };
    // The list is read again after the commit so that it shows what the database now holds, and is
    // put back on the same row by ID.
    TABLE656->AfterPost = TABLE656->AfterDelete = [this](TDataSet*) {
        CommitRetaining(TABLE656);
        TABLE656->ReQueryAndRelocate(QStringLiteral("ID"));
    };
    // The system lists and the buttons are not data-bound, so each move to another water row has
    // to refresh them by hand.
    TABLE656->AfterScroll = TABLE656->AfterOpen = [this](TDataSet*) { showWaterRow(); };
    // The handler kept from AfterPost now serves deletions too; showWaterRow follows it because
    // DelAct depends on whether pollutants are left.
    const auto committed = TABLE656ZV->AfterPost;
    TABLE656ZV->AfterPost = TABLE656ZV->AfterDelete = [this, committed](TDataSet* d) {
        committed(d);
        showWaterRow();
    };

    // Adding and deleting concern pollutants only. A water row is created by choosing a system,
    // not by these actions.
    BindRowActions(this, [this] { AddActExecute(); }, [this] { DelActExecuteAsking(); });
    AddAct->setToolTip(QStringLiteral("Добавить ЗВ"));
    DelAct->setToolTip(QStringLiteral("Удалить ЗВ"));
    PrintAct = AddPrintAction(this, [this] { PrintActExecute(); });
    CloseAct->setToolTip(QStringLiteral("Закрыть окно"));
    SetFileMenu(this, {PrintAct, nullptr, CloseAct});
    AddNavigator(ToolBar1, EquipmentSource);
    for (QAction* action : {AddAct, DelAct, PrintAct, CloseAct})
        ToolBar1->addAction(action);

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListCaption(QStringLiteral("Оборудование"), left));
    LeftGrid = ListGrid("LeftGrid", EquipmentSource, left,
                        {{"NZ", "Цех №", "Номер цеха", 60},
                         {"IN_", "Инв. номер", "Инвентарный номер или номер позиции по планировке оборудования", 150}},
                        true);
    leftLayout->addWidget(LeftGrid);
    PageControl = new QTabWidget(halves);
    PageControl->setObjectName(QStringLiteral("PageControl"));

    auto* use = new QWidget(PageControl);
    auto* useLayout = new QGridLayout(use);
    useLayout->addWidget(new QLabel(QStringLiteral("Тип источника\r\n(системы) :"), use), 0, 0);
    // The order of the items is part of the stored data: SupplyChosen stores the index plus 1, so
    // item 0 is code 1. DisposalList works the same way.
    SupplyList = CodeList("SupplyList", SupplySystemItems(), use);
    useLayout->addWidget(SupplyList, 0, 1, 1, 2);
    AddFieldRow(useLayout, 1, 0, QStringLiteral("Источник:"), WaterSource, QStringLiteral("NS"), true);
    useLayout->addWidget(BoundEdit(use, WaterSource, QStringLiteral("NA_IS")), 1, 2);
    BitBtn1 = PickerButton("BitBtn1", use);
    useLayout->addWidget(BitBtn1, 1, 3);
    AddFieldRow(useLayout, 2, 0, QStringLiteral("Вид использо-\r\nвания воды:"), WaterSource, QStringLiteral("KWI"), true);
    BitBtn2 = PickerButton("BitBtn2", use);
    useLayout->addWidget(BitBtn2, 2, 3);
    auto* kind = new TDBMemo(use);
    kind->setObjectName(QStringLiteral("NKWI"));
    kind->SetDataSource(WaterSource);
    kind->SetDataField(QStringLiteral("NKWI"));
    kind->setReadOnly(true);
    kind->setMaximumHeight(44);
    useLayout->addWidget(kind, 3, 1, 1, 3);
    AddFieldRow(useLayout, 4, 0, QStringLiteral("Норма водо-\r\nпотребления, л/ч:"), WaterSource, QStringLiteral("NVP"));
    useLayout->addWidget(PairGroup(QStringLiteral("Фактическое водопотребление"), {{"м3/сут.:", "PFS"}, {"тыс.м3/год:", "PFG"}},
                                   WaterSource, use), 5, 0, 1, 4);
    useLayout->addWidget(PairGroup(QStringLiteral("Разрешенное водопотребление"), {{"м3/сут.:", "PPS"}, {"тыс.м3/год:", "PPG"}},
                                   WaterSource, use), 6, 0, 1, 4);
    useLayout->setRowStretch(7, 1);
    PageControl->addTab(use, QStringLiteral("Водопотребление"));

    auto* disposal = new QWidget(PageControl);
    auto* disposalLayout = new QGridLayout(disposal);
    disposalLayout->addWidget(new QLabel(QStringLiteral("Тип  системы:"), disposal), 0, 0);
    DisposalList = CodeList("DisposalList", DisposalSystemItems(), disposal);
    disposalLayout->addWidget(DisposalList, 0, 1, 1, 2);
    AddFieldRow(disposalLayout, 1, 0, QStringLiteral("№ системы:"), WaterSource, QStringLiteral("NOMS"), true);
    disposalLayout->addWidget(BoundEdit(disposal, WaterSource, QStringLiteral("NSIS")), 1, 2);
    BitBtn3 = PickerButton("BitBtn3", disposal);
    disposalLayout->addWidget(BitBtn3, 1, 3);
    AddFieldRow(disposalLayout, 2, 0, QStringLiteral("№ выпуска:"), WaterSource, QStringLiteral("NV"), true);
    disposalLayout->addWidget(BoundEdit(disposal, WaterSource, QStringLiteral("NAI")), 2, 2);
    BitBtn4 = PickerButton("BitBtn4", disposal);
    disposalLayout->addWidget(BitBtn4, 2, 3);
    // The yearly amounts of waste water, OBFG and OBPG, are locked here by the last argument,
    // while the yearly consumption on the other page can be typed.
    disposalLayout->addWidget(PairGroup(QStringLiteral("Фактическое водоотведение"), {{"м3/сут.:", "OBFS"}, {"тыс.м3/год:", "OBFG"}},
                                        WaterSource, disposal, true), 3, 0, 1, 4);
    disposalLayout->addWidget(PairGroup(QStringLiteral("Разрешенное водоотведение"), {{"м3/сут.:", "OBPS"}, {"тыс.м3/год:", "OBPG"}},
                                        WaterSource, disposal, true), 4, 0, 1, 4);
    disposalLayout->addWidget(PairGroup(QStringLiteral("Потери, %:"), {{"фактические:", "PROCF"}, {"разрешенные:", "PROCP"}},
                                        WaterSource, disposal), 5, 0, 1, 4);
    // Four fields fill two rows: the actual hours and days in the first, the planned ones in the
    // second. The planned pair is prefilled when the water row is first posted.
    disposalLayout->addWidget(PairGroup(QStringLiteral("Время работы:"),
                                        {{"факт, ч/сут.:", "VRFS"}, {"дни/год:", "VRFG"}, {"план, ч/сут.:", "VRPS"}, {"дни/год:", "VRPG"}},
                                        WaterSource, disposal), 6, 0, 1, 4);
    disposalLayout->setRowStretch(7, 1);
    PageControl->addTab(disposal, QStringLiteral("Водоотведение"));

    KVGrid = ListGrid("KVGrid", PollutantSource, PageControl,
                      {{"KZW", "Код", "Код загрязняющего вещества", 70},
                       {"NAME", "Наименование", "Наименование загрязняющего вещества", 200}});
    for (int column : {0, 1})
        KVGrid->Column(column)->SetColor(Qt::cyan);
    KVGrid->Column(1)->SetReadOnly(true);
    KVGrid->viewport()->setCursor(Qt::PointingHandCursor);
    // This is tab 2, and showWaterRow and AddActExecute test for that index, so a page inserted
    // before it means changing both.
    PageControl->addTab(KVGrid, QStringLiteral("Перечень ЗВ"));
    halves->setStretchFactor(1, 1);
    // The inventory number and the pollutant's name take the client width less the first column and 14.
    StretchColumnsOnResize(LeftGrid, {{1, {0}, 14}});
    // With a client width of 400 and the code at 70, the name gets 400 - 70 - 14 = 316.
    StretchColumnsOnResize(KVGrid, {{1, {0}, 14}});
    AddContent(halves, 1);

    // activated is emitted only when the user picks an item, so showWaterRow can set the index
    // from the data without causing a write.
    connect(SupplyList, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { ShowingErrors(this, [this, index] { SupplyChosen(index); })(); });
    connect(DisposalList, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { ShowingErrors(this, [this, index] { DisposalChosen(index); })(); });
    connect(BitBtn1, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickSource(); }));
    connect(BitBtn2, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickKind(); }));
    // AddAct and DelAct are enabled on the pollutant tab only, so changing the tab must set them
    // again.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { showWaterRow(); });
    KVGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { KVGridDblClick(); })(); };

    TABLE42->Open();
    TABLE42->FetchAll();
    TABLE656->Open();
    // Turns "insert into ..." into "update or insert into ... matching (ID42)", so posting a
    // second row for the same equipment updates the first. The prefix test leaves any other text
    // alone, including a statement already rewritten.
    if (QString insert = TABLE656->InsertSQL().Text(); insert.startsWith(QLatin1String("insert into"), Qt::CaseInsensitive))
        TkvIBDataSet::SetSqlTextSilently(TABLE656->InsertSQL(),
                                         QStringLiteral("update or ") + insert + QStringLiteral(" matching (ID42)"));
    TABLE656ZV->Open();
    ApplyReadOnlyMode(TABLE42);
    PageControl->setCurrentIndex(0);
    showWaterRow();
    setWindowState(windowState() | Qt::WindowMaximized);
    // With no equipment the system lists accept no choice, so the user is told where the rows come
    // from, once the window is fully built.
    if (TABLE42->IsEmpty())
        ShowInformation(QStringLiteral("Заполните список оборудования по цехам, таблица 4.2"), this);
}

TwT656::~TwT656()
{
    // Controls let go of the sources first, then the details let go of their masters, and only
    // then are the sources deleted. The data sets themselves go after this body, with the
    // unique_ptr members, pollutants first.
    DetachDataControls(this);
    TABLE656ZV->SetDataSource(nullptr);
    TABLE656->SetDataSource(nullptr);
    delete PollutantSource;
    delete WaterSource;
    delete EquipmentSource;
}

bool TwT656::waterRowSaved() const
{
    return RowSaved(TABLE656);
}

void TwT656::showWaterRow()
{
    ShowListCode(SupplyList, TABLE656, QStringLiteral("KSV"));
    ShowListCode(DisposalList, TABLE656, QStringLiteral("KODS"));
    const bool editable = !ReadOnlyMode;
    // A list with nothing selected has index -1, which keeps its pick buttons off: the system has
    // to be chosen first.
    const bool supply = SupplyList->currentIndex() >= 0, disposal = DisposalList->currentIndex() >= 0;
    BitBtn1->setEnabled(editable && supply);
    BitBtn2->setEnabled(editable && supply);
    BitBtn3->setEnabled(editable && disposal);
    BitBtn4->setEnabled(editable && disposal);
    const bool pollutants = PageControl->currentIndex() == 2;
    // A pollutant refers to its water row by ID656, so the water row must be stored before one can
    // be added.
    AddAct->setEnabled(editable && pollutants && waterRowSaved());
    DelAct->setEnabled(editable && pollutants && TABLE656ZV->Active() && !TABLE656ZV->IsEmpty());
}

void TwT656::storeSupply(int code)
{
    // On an equipment without a water row Edit starts an insert, which is how its first row comes
    // about. A row already being edited or inserted is used as it is.
    if (TABLE656->State() == dsBrowse)
        TABLE656->Edit();
    TABLE656->FieldByName(QStringLiteral("KSV"))->SetAsInteger(code);
    // The source belonged to the system chosen before. It is cleared even when the same system is
    // picked again, because activated is also emitted then.
    TABLE656->FieldByName(QStringLiteral("IDNS"))->Clear();
}

void TwT656::storeDisposal(int code)
{
    if (TABLE656->State() == dsBrowse)
        TABLE656->Edit();
    TABLE656->FieldByName(QStringLiteral("KODS"))->SetAsInteger(code);
    // Both the outlet and the numbered system hang on the disposal system, so both are cleared
    // with it.
    TABLE656->FieldByName(QStringLiteral("IDNV"))->Clear();
    TABLE656->FieldByName(QStringLiteral("IDNSIS"))->Clear();
}

void TwT656::SupplyChosen(int index)
{
    if (ReadOnlyMode || index < 0 || !TABLE42->Active() || TABLE42->IsEmpty()) {
        // The list already shows the refused choice; this puts the stored code back.
        showWaterRow();
        return;
    }
    storeSupply(index + 1);
    // The circulating system covers both sides, so the two codes are written into the same edit
    // and stored by the single Post below. The store methods are used rather than DisposalChosen,
    // which would come back here and post twice.
    if (index + 1 == CirculatingSystem)
        storeDisposal(CirculatingSystem);
    TABLE656->Post();
}

void TwT656::DisposalChosen(int index)
{
    if (ReadOnlyMode || index < 0 || !TABLE42->Active() || TABLE42->IsEmpty()) {
        showWaterRow();
        return;
    }
    storeDisposal(index + 1);
    if (index + 1 == CirculatingSystem)
        storeSupply(CirculatingSystem);
    TABLE656->Post();
}

void TwT656::PickSource()
{
    if (ReadOnlyMode || !TABLE656->Active() || TABLE656->IsEmpty())
        return;
    ShowSourceSearchWindow();
    // The picker starts from the source already stored; an empty answer leaves the row unchanged.
    const QString chosen = SelectWaterSource(TABLE656->FieldByName(QStringLiteral("IDNS"))->AsString());
    if (!chosen.isEmpty())
        StoreRowValue(TABLE656, QStringLiteral("IDNS"), chosen.left(255).toInt());
}

void TwT656::PickKind()
{
    if (!ReadOnlyMode && TABLE656->Active() && !TABLE656->IsEmpty())
        StoreClassifierCode(TABLE656, QStringLiteral("KWI"), QStringLiteral("KLWW"));
}

void TwT656::AddActExecute()
{
    if (ReadOnlyMode || PageControl->currentIndex() != 2 || !waterRowSaved())
        return;
    // Inserting is allowed just for this Append and is closed again on both ways out, so the grid
    // cannot start a row by itself. The exception goes on to the caller once the flag is restored.
    TABLE656ZV->CanInsert = true;
    try {
        TABLE656ZV->Append();
    } catch (...) {
        TABLE656ZV->CanInsert = false;
        throw;
    }
    TABLE656ZV->CanInsert = false;
    // Opens the picker for the row just appended, which passes the empty-list test there because
    // its state is dsInsert. If no code is chosen, the row is left unposted.
    KVGridDblClick();
}

void TwT656::KVGridDblClick()
{
    // On an empty list the edit would start an insert, which only "Ввод" may: nothing is stored.
    if (ReadOnlyMode || !TABLE656ZV->Active() || (TABLE656ZV->IsEmpty() && TABLE656ZV->State() != dsInsert))
        return;
    const QString code = SelectFromClassifier(QStringLiteral("klzw"), QString(), 0, 1, QString());
    if (!code.isEmpty())
        StoreRowValue(TABLE656ZV, QStringLiteral("KZW"), code);
}

void TwT656::DelActExecuteAsking()
{
    if (!ReadOnlyMode)
        DeleteCurrentAsking(this, TABLE656ZV, QStringLiteral("NAME"));
}

void TwT656::PostPendingRows()
{
    // The water row goes first, as the pollutants need its ID.
    PostPending(TABLE656, true);
    PostPending(TABLE656ZV, true);
}

void TwT656::PrintActExecute()
{
    PostPending(TABLE656);
    PrintReportTemplate(QStringLiteral("PASP_T656.dbr"));
}

}   // namespace naturecard
