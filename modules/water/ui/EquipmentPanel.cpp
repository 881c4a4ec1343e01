/*
 * Shows the equipment rows of one owner in an editable grid and keeps the database in step with
 * each edit. Open stores the owner, and reOpenAt rebuilds the query from it, so later refreshes
 * list the same rows. An edit is posted through Equip: BeforePost turns the type name into its
 * key, AfterPost commits and reads the list again at the same row. The calibration period and last
 * date are edited through ellipsis buttons instead of in the cell. Open has to come before the row
 * actions, which do nothing while the data set is closed or empty.
 */
#include "modules/water/ui/EquipmentPanel.h"

#include "modules/water/core/SystemEquipment.h"
#include "modules/water/ui/EquipInfo.h"
#include "modules/water/ui/PickerColumns.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/PeriodPoverokUnit.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// The type name is a subquery and no column of WP_SYS_EQUIP, so a changed name has to be turned
// into TYP before posting. A row whose TYP is null or unknown is still listed, with an empty name,
// where an inner join would drop it. The text ends in "where ", so reOpenAt must append a
// condition.
const QString EquipSelect = QStringLiteral(
    "select e.*, (select t.NAME from KLOBTYPE t where t.ID = e.TYP) TYPNAME from WP_SYS_EQUIP e where ");

// These are positions in the grid and must follow the order of the AddGridColumn calls in the
// constructor. SelectedIndex 3, for example, is PeriodColumn and leads to EditPeriod, 4 is
// LastDateColumn and leads to EditLastDate. A column inserted between them needs its entry here.
enum EColumn { TypeColumn, VidColumn, MarkaColumn, PeriodColumn, LastDateColumn, NextDateColumn };

}   // namespace

TEquipmentPanel::TEquipmentPanel(TVestraForm* form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName(QStringLiteral("EquipmentPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Оборудование"), this);
    title->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(title);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("EquipBar"));
    InsertButton = AddBarButton(bar, "EquipInsertButton", QStringLiteral("Ввод"));
    DeleteButton = AddBarButton(bar, "EquipDeleteButton", QStringLiteral("Удалить"));
    InfoButton = AddBarButton(bar, "EquipInfoButton", QStringLiteral("Информация"));
    layout->addWidget(bar);

    Equip = form_->CreateDataSet();
    Equip->Name = QStringLiteral("equip");
    Equip->SetTablename(QStringLiteral("WP_SYS_EQUIP"));
    Equip->AutoGen = true;
    source_ = new TDataSource(Equip);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("EquipGrid"));
    Grid->SetDataSource(source_);
    AddGridColumn(Grid, QStringLiteral("TYPNAME"), QStringLiteral("Тип оборудования"))->SetWidth(120);
    AddGridColumn(Grid, QStringLiteral("VID"), QStringLiteral("Вид оборудования"))->SetWidth(140);
    AddGridColumn(Grid, QStringLiteral("MARKA"), QStringLiteral("Марка"))->SetWidth(120);
    TColumn* period = AddGridColumn(Grid, QStringLiteral("STRPOV"), QStringLiteral("Период поверки"));
    period->SetWidth(120);
    period->ButtonStyle = cbsEllipsis;
    TColumn* lastDate = AddGridColumn(Grid, QStringLiteral("DATEP"), QStringLiteral("Дата последней поверки"));
    lastDate->SetWidth(110);
    lastDate->ButtonStyle = cbsEllipsis;
    AddGridColumn(Grid, QStringLiteral("NEXTPOV"), QStringLiteral("Дата следующей поверки"), QString(), true)
        ->SetWidth(110);
    QStringList types;
    // The type names are read once, when the panel is built, so a type added to KLOBTYPE later is
    // not offered by this panel.
    for (const QVariantList& row : mdm::DM->QueryRows(QStringLiteral("select NAME from KLOBTYPE order by ID")))
        types << row.value(0).toString();
    Grid->Columns()[TypeColumn]->PickList = types;
    layout->addWidget(Grid, 1);

    // Runs before each post, whichever way the edit was made. TYPNAME is looked up by exact name
    // in KLOBTYPE and the ID found is written to TYP, the column that is really stored.
    Equip->BeforePost = [this](TDataSet* dataSet) {
        TField* name = dataSet->FindField(QStringLiteral("TYPNAME"));
        if (!name)
            return;
        const QString typ = mdm::DM->GetSQL(QStringLiteral("select ID from KLOBTYPE where NAME = :NAME"),
                                            {name->AsString()});
        if (!typ.isEmpty())   // a name KLOBTYPE does not hold changes nothing
            dataSet->FieldByName(QStringLiteral("TYP"))->SetAsInteger(typ.toInt());
    };
    // The commit comes first so that the re-read starts from stored data. The ID is taken while
    // the row is still current, because reOpenAt closes the data set and would otherwise end on
    // the first row.
    Equip->AfterPost = [this](TDataSet*) {
        mdm::DM->MainTR.CommitRetaining();
        reOpenAt(Equip->FieldByName(QStringLiteral("ID"))->AsString());   // the supplied dates
    };
    Grid->OnEditButtonClick = [this](QObject*) {
        if (Grid->SelectedIndex() == PeriodColumn)
            EditPeriod();
        else if (Grid->SelectedIndex() == LastDateColumn)
            EditLastDate();
    };
    // The lists of kinds and brands are fetched at each mouse press, for the enterprise current at
    // that moment, so values entered meanwhile are offered too.
    Grid->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        const int column = Grid->SelectedIndex();
        if (column == VidColumn || column == MarkaColumn)
            Grid->Columns()[column]->PickList = EquipmentValues(
                form_->KODP(), column == VidColumn ? QStringLiteral("VID") : QStringLiteral("MARKA"));
    };
    connect(InsertButton, &QToolButton::clicked, this, [this] { InsertClick(); });
    connect(DeleteButton, &QToolButton::clicked, this, [this] { DeleteClick(); });
    connect(InfoButton, &QToolButton::clicked, this, [this] { InfoClick(); });
    UpdateActions();
}

TEquipmentPanel::~TEquipmentPanel()
{
    // The grid is a child widget and would otherwise be destroyed by the QWidget base destructor,
    // after source_ is gone. Deleting it first means it never outlives the source it is attached
    // to. Equip was obtained from the form and is not deleted here.
    delete Grid;
    delete source_;
}

void TEquipmentPanel::Open(const QString& owner, bool canInsert)
{
    owner_ = owner;
    canInsert_ = canInsert;
    reOpenAt(QString());
}

// Reads the list again for the stored owner and returns to the row with this ID; with an empty ID
// no row is sought.
void TEquipmentPanel::reOpenAt(const QString& id)
{
    const auto afterPost = Equip->AfterPost;
    Equip->Close();
    // A comparison with null never holds in SQL, so rows without an owner need "is null". That
    // form has no ID1 parameter, which is why the parameter is set only when there is an owner.
    Equip->SelectSQL().SetText(EquipSelect + (owner_.isEmpty() ? QStringLiteral("e.ID1 is null order by e.ID")
                                                              : QStringLiteral("e.ID1 = :ID1 order by e.ID")));
    if (!owner_.isEmpty())
        Equip->Params().ParamByName(QStringLiteral("ID1")).SetAsString(owner_);
    Equip->Open();
    if (!id.isEmpty())
        Equip->Locate(QStringLiteral("ID"), id, {});
    UpdateActions();
}

void TEquipmentPanel::Close()
{
    PostAndCommit(*Equip);
    Equip->Close();
}

void TEquipmentPanel::UpdateActions()
{
    const bool rows = Equip->Active() && !Equip->IsEmpty();
    InsertButton->setEnabled(canInsert_);
    DeleteButton->setEnabled(rows);
    InfoButton->setEnabled(rows);
    // Without rows the grid is read-only and takes the button colour as its background. "Ввод"
    // depends on canInsert_ alone, so the first piece can be added to an empty list.
    Grid->ReadOnly = !rows;
    QPalette palette = Grid->palette();
    palette.setColor(QPalette::Base, rows ? QColor(Qt::white) : palette.color(QPalette::Button));
    Grid->setPalette(palette);
}

void TEquipmentPanel::InsertClick()
{
    if (!canInsert_)
        return;
    // The new row is committed and listed before the modal dialog opens on it. The dialog writes
    // to the database by itself, so the list is read once more afterwards, again at the new row.
    const QString id = InsertEquipment(owner_, form_->KODP());
    mdm::DM->MainTR.CommitRetaining();
    reOpenAt(id);
    ShowEquipmentInfo(id);
    reOpenAt(id);
}

void TEquipmentPanel::DeleteClick()
{
    ConfirmAndDelete(*Equip);
    UpdateActions();
}

void TEquipmentPanel::InfoClick()
{
    if (!Equip->Active() || Equip->IsEmpty())
        return;
    // The ID is kept before posting, since a post makes AfterPost reopen the data set. Pending
    // edits must be stored before the dialog loads the same row from the database.
    const QString id = Equip->FieldByName(QStringLiteral("ID"))->AsString();
    PostAndCommit(*Equip);
    ShowEquipmentInfo(id);
    reOpenAt(id);
}

void TEquipmentPanel::StoreTypeName(const QString& name)
{
    if (!Equip->Active() || Equip->IsEmpty())
        return;
    // Only the name is set here; BeforePost finds the matching TYP during Post, and the re-read in
    // AfterPost then shows the stored type.
    StartEdit(*Equip);
    Equip->FieldByName(QStringLiteral("TYPNAME"))->SetAsString(name);
    Equip->Post();
}

void TEquipmentPanel::EditLastDate()
{
    if (!Equip->Active() || Equip->IsEmpty())
        return;
    if (!LastDateEditor) {
        LastDateEditor = NewCellDateEditor(Grid, QStringLiteral("LastDateEditor"));
        connect(LastDateEditor, &QDateEdit::dateChanged, this, [this] { storeLastDate(); });
        connect(LastDateEditor, &QDateEdit::editingFinished, this, [this] { storeLastDate(); });
    }
    const QVariant date = Equip->FieldByName(QStringLiteral("DATEP"))->AsVariant();
    {
        // Filling in the date must not count as a choice: if the editor is still visible, an
        // unblocked dateChanged would make storeLastDate post at once. A row without a date starts
        // from today.
        const QSignalBlocker quiet(LastDateEditor);
        LastDateEditor->setDate(date.isNull() ? QDate::currentDate() : date.toDate());
    }
    LastDateEditor->setGeometry(Grid->visualRect(Grid->currentIndex()));
    StartEdit(*Equip);
    LastDateEditor->show();
    LastDateEditor->setFocus();
    // the calendar drops down as F4 opens it
    QCoreApplication::postEvent(LastDateEditor, new QKeyEvent(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier));
}

void TEquipmentPanel::storeLastDate()
{
    // One choice can raise both dateChanged and editingFinished, and hiding a focused editor can
    // raise the latter too. The editor is therefore hidden before anything is stored, so that a
    // second call finds it hidden and returns without another post.
    if (LastDateEditor->isHidden())   // stored already
        return;
    LastDateEditor->hide();
    ShowingErrors(this, [this] {
        StartEdit(*Equip);
        Equip->FieldByName(QStringLiteral("DATEP"))->SetAsVariant(LastDateEditor->date());
        Equip->Post();   // the list is read again with the supplied next date
    })();
}

void TEquipmentPanel::EditPeriod()
{
    if (!Equip->Active() || Equip->IsEmpty())
        return;
    int count = Equip->FieldByName(QStringLiteral("NPOV"))->AsInteger();
    int kind = Equip->FieldByName(QStringLiteral("DPOV"))->AsInteger();
    // Count and kind are passed by reference and come back changed. When the call returns false
    // the row is not even put into edit state.
    if (!EditCalibrationPeriod(count, kind, 1))
        return;
    StartEdit(*Equip);
    Equip->FieldByName(QStringLiteral("NPOV"))->SetAsInteger(count);
    Equip->FieldByName(QStringLiteral("DPOV"))->SetAsInteger(kind);
    Equip->Post();
}

}   // namespace hydrouse
