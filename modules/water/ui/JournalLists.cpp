// The journals window's point and journal lists beyond their rows: the ellipsis of each column,
// the device list of a journal, the status lines and the navigator's criteria filters.

#include "modules/water/ui/WPrJUW.h"

#include "modules/water/core/JournalPoints.h"
#include "modules/water/core/JournalReadings.h"
#include "modules/water/core/SystemKinds.h"
#include "modules/water/ui/EquipInfo.h"
#include "modules/water/ui/WPrS.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/KLUnit.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// The values double as grid column indexes: they index Columns() and are compared with
// SelectedIndex(), so their order has to match the order of the columns in PointGrid and
// JournalGrid.
enum EPointColumn { PointNumberColumn, WorkshopColumn, SiteColumn, PointNameColumn, CoordinatesColumn };
enum EJournalColumn { JournalDateColumn, KindColumn, DeviceColumn, MakeColumn, CheckDateColumn, CheckPeriodColumn };

QString Text(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(QString::fromLatin1(field))->AsString();
}

bool HasRows(TDataSet* dataSet)
{
    // Active() is tested first so that a closed dataset is not asked whether it is empty.
    return dataSet->Active() && !dataSet->IsEmpty();
}

}   // namespace

void TFWPrJUW::buildListActions()
{
    // PointNameColumn is left out because PointEllipsis has no case for it.
    for (int column : {PointNumberColumn, WorkshopColumn, SiteColumn, CoordinatesColumn})
        PointGrid->Columns()[column]->ButtonStyle = cbsEllipsis;
    // the date column's button comes with the first journal (UpdateActions)
    for (int column : {KindColumn, DeviceColumn, MakeColumn, CheckDateColumn, CheckPeriodColumn})
        JournalGrid->Columns()[column]->ButtonStyle = cbsEllipsis;
    // ShowingErrors returns a callable, and the trailing () runs it on the spot. Dropping those
    // parentheses would leave the button without effect.
    PointGrid->OnEditButtonClick = [this](QObject*) {
        ShowingErrors(this, [this] { PointEllipsis(PointGrid->SelectedIndex()); })();
    };
    JournalGrid->OnEditButtonClick = [this](QObject*) {
        ShowingErrors(this, [this] { JournalEllipsis(JournalGrid->SelectedIndex()); })();
    };
    PointGrid->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ShowPointStatus(); };
    JournalGrid->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ShowJournalStatus(); };

    // the devices of the point's system, dropped down over the journal list
    DevicePanel = new QWidget(JournalGrid);
    DevicePanel->setObjectName(QStringLiteral("DevicePanel"));
    // A plain child widget paints no background of its own, so without this the journal rows would
    // show through the margins.
    DevicePanel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(DevicePanel);
    layout->setContentsMargins(2, 2, 2, 2);
    DeviceList = new QTableWidget(0, 4, DevicePanel);
    DeviceList->setObjectName(QStringLiteral("DeviceList"));
    DeviceList->setHorizontalHeaderLabels({QStringLiteral("Наименование"), QStringLiteral("Тип, марка"),
                                           QStringLiteral("Период поверок"), QStringLiteral("Последняя поверка")});
    DeviceList->setSelectionBehavior(QAbstractItemView::SelectRows);
    DeviceList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table is a pick list: text typed into a cell would change the table and not the device.
    DeviceList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DeviceList->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(DeviceList, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), DevicePanel);
    ok->setObjectName(QStringLiteral("DeviceOkButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), DevicePanel);
    cancel->setObjectName(QStringLiteral("DeviceCancelButton"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // OK writes to the journal, so it goes through ShowingErrors; here the callable is handed to
    // connect unrun. Cancel just hides the panel and needs no wrapper.
    connect(ok, &QPushButton::clicked, this, ShowingErrors(this, [this] { CloseDeviceList(true); }));
    connect(cancel, &QPushButton::clicked, this, [this] { CloseDeviceList(false); });
    DevicePanel->hide();

    // Parented to the viewport, unlike the device panel, so that a cell's visualRect can serve as
    // its geometry unchanged. It is hidden until editJournalDate places it.
    JournalDateEditor = new QDateEdit(JournalGrid->viewport());
    JournalDateEditor->setObjectName(QStringLiteral("JournalDateEditor"));
    JournalDateEditor->setCalendarPopup(true);
    JournalDateEditor->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    JournalDateEditor->hide();
}

// Runs the systems window modally for the current tab and returns the system kind it was opened
// for. The order matters: the work context is set before the details are opened, and both picker
// flags are set before CB1Change is called, so that it runs with their final values.
int TFWPrJUW::ShowTabSystems(TFWPrS& systems, bool pickerMode)
{
    systems.SetWorkContext(KODP(), region_, Year());
    systems.OpenSystemDetails();
    const int kinds[] = {SupplySystem, OutletSystem, CirculatingSystem, RepeatedSystem};
    // Tabs count from 1 and the array from 0. Tab 3 gives index 2, CirculatingSystem; a Tab of 0
    // is clamped to 1 and gives SupplySystem, and one above 4 gives RepeatedSystem.
    const int kind = kinds[qBound(1, Tab, 4) - 1];
    // The list is cut down to the tab's own kind, which leaves the user no other entry to switch
    // to.
    systems.CB1->clear();
    systems.CB1->addItem(SystemKindName(kind).Long);
    systems.CB1->setCurrentIndex(0);
    systems.PickerMode = pickerMode;
    systems.PickSourceRow = kind == SupplySystem;
    systems.CB1Change();
    systems.exec();
    return kind;
}

void TFWPrJUW::PointEllipsis(int column)
{
    if (!HasRows(Points))
        return;
    const QString kodp = KODP();
    switch (column) {
    case PointNumberColumn: {
        // the systems window of the tab's category, for reference: its choice is not taken over
        TFWPrS systems;
        // Picker mode is switched on when the point has no IDO yet; a point that has one opens the
        // window without it.
        ShowTabSystems(systems, Text(Points, "IDO").isEmpty());
        break;
    }
    case WorkshopColumn:
    case SiteColumn: {
        const bool workshop = column == WorkshopColumn;
        const QString field = workshop ? QStringLiteral("NZ") : QStringLiteral("KOBJ");
        // The workshop list leaves out the zero codes in their three spellings, while the site
        // list is limited by enterprise alone. The code is put into the SQL text as a quoted
        // literal.
        const QString filter = workshop ? QStringLiteral("KODP=%1 and NZ not in ('0','0.0','0.00')").arg(SqlTextLiteral(kodp))
                                        : QStringLiteral("KODP=") + SqlTextLiteral(kodp);
        const QString code = klunit::SelectClassifierCode(workshop ? QStringLiteral("b0100") : QStringLiteral("klobj"), filter,
                                                          Points->FieldByName(field)->AsString(),
                                                          QStringLiteral("KODP=") + kodp, nullptr, true, true);
        // An empty code and "0" both count as no choice: the point keeps its value and no edit is
        // started.
        if (code.isEmpty() || code == QLatin1String("0"))
            return;
        // The steps depend on their order. The row is put into edit mode and posted,
        // CommitRetaining makes the change permanent while keeping the transaction's context, and
        // the set is then re-read and returned to the same ID, since a re-read alone could leave
        // another row current.
        StartEdit(*Points);
        Points->FieldByName(field)->SetAsString(code);
        Points->Post();
        mdm::DM->MainTR.CommitRetaining();
        Points->ReQueryAndRelocate(QStringLiteral("ID"));
        break;
    }
    case CoordinatesColumn: EditPointCoordinates(); break;
    default: break;
    }
    ShowPointStatus();
}

void TFWPrJUW::JournalEllipsis(int column)
{
    // Unlike the point list, an empty journal list answers with a hint naming the button that adds
    // a record.
    if (!HasRows(JournalSet)) {
        QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Введите запись нажатием на кнопку \"Ввод\""),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // A record is linked once CloseDeviceList has stored an IDEQUIP. Its check date and period
    // were then copied from the device, so those columns show the device instead of editing the
    // copy. Without a link the date can be entered by hand and the period's button does nothing.
    const bool linked = !Text(JournalSet, "IDEQUIP").isEmpty();
    switch (column) {
    case JournalDateColumn: editJournalDate(QStringLiteral("DATEJ")); break;
    case KindColumn: {
        const QString kind = klunit::SelectClassifierCode(Order205 ? QStringLiteral("klikw_JU") : QStringLiteral("klikw"),
                                                          QString(), Text(JournalSet, "VIKV"), QString(), nullptr, true, true);
        if (kind.isEmpty() || kind == QLatin1String("0"))
            return;
        StartEdit(*JournalSet);
        JournalSet->FieldByName(QStringLiteral("VIKV"))->SetAsInteger(kind.toInt());
        // SUDPOK follows the kind. A kind without a caption clears it to null, otherwise the
        // caption of the previous kind would remain in the record.
        const QString caption = RateCaption(kind.toInt());
        if (caption.isEmpty())
            JournalSet->FieldByName(QStringLiteral("SUDPOK"))->Clear();
        else
            JournalSet->FieldByName(QStringLiteral("SUDPOK"))->SetAsString(caption);
        JournalSet->Post();
        mdm::DM->MainTR.CommitRetaining();
        JournalSet->ReQueryAndRelocate(QStringLiteral("ID"));
        ShowJournal();
        break;
    }
    case DeviceColumn:
    case MakeColumn: OpenDeviceList(); break;
    case CheckDateColumn:
        if (linked)
            ShowEquipmentInfo(Text(JournalSet, "IDEQUIP"));
        else
            editJournalDate(QStringLiteral("DATAT"));
        break;
    case CheckPeriodColumn:
        if (linked)
            ShowEquipmentInfo(Text(JournalSet, "IDEQUIP"));
        break;
    default: break;
    }
    // The date editor and the device list have merely been opened by now and store their value
    // later from their own signals, so for them this line shows the record as it still stands.
    ShowJournalStatus();
}

// Opens the date editor over the current cell and returns at once; the value is written later by
// the store handler. The field name tells which of the two date columns is being edited.
void TFWPrJUW::editJournalDate(const QString& field)
{
    // Drops the handlers of the previous opening. They captured their own field name, so leaving
    // them connected would write a date chosen for DATAT into DATEJ as well, or the reverse.
    JournalDateEditor->disconnect(this);
    const QVariant value = JournalSet->FieldByName(field)->AsVariant();
    {
        // Filling in the starting date is not a choice by the user, so the editor's signals are
        // held back. A null field starts from today.
        const QSignalBlocker quiet(JournalDateEditor);
        JournalDateEditor->setDate(value.isNull() ? QDate::currentDate() : value.toDate());
    }
    JournalDateEditor->setGeometry(JournalGrid->visualRect(JournalGrid->currentIndex()));
    // Both signals below lead here, and hiding the focused editor can itself raise
    // editingFinished. The editor is therefore hidden before the write, and the isHidden test
    // turns the second call away, so one edit is stored once. Pressing Enter on an unchanged date
    // stores the shown date too. The field name is captured by value because the handler outlives
    // this call.
    const auto store = [this, field] {
        if (JournalDateEditor->isHidden())
            return;
        JournalDateEditor->hide();
        ShowingErrors(this, [this, field] {
            StartEdit(*JournalSet);
            JournalSet->FieldByName(field)->SetAsVariant(JournalDateEditor->date());
            JournalSet->Post();
            mdm::DM->MainTR.CommitRetaining();
            JournalSet->ReQueryAndRelocate(QStringLiteral("ID"));
        })();
    };
    connect(JournalDateEditor, &QDateEdit::dateChanged, this, store);
    connect(JournalDateEditor, &QDateEdit::editingFinished, this, store);
    JournalDateEditor->show();
    JournalDateEditor->setFocus();
}

void TFWPrJUW::OpenDeviceList()
{
    // A type of 0 means that the record's measurement kind has no device list, so the panel stays
    // closed.
    const int type = JournalDeviceType(JournalSet->FieldByName(QStringLiteral("VIKV"))->AsInteger());
    if (type == 0)
        return;
    const QString owner = PointDeviceOwner(Points->FieldByName(QStringLiteral("TIP"))->AsInteger(), KODP(),
                                           Text(Points, "IDO"));
    const QList<TJournalDevice> devices = OwnerDevices(owner, type);
    DeviceList->setRowCount(int(devices.size()));
    // The first row is the fallback selection, and -1 stands for an empty list.
    int current = devices.isEmpty() ? -1 : 0;
    for (int row = 0; row < devices.size(); ++row) {
        const TJournalDevice& device = devices.at(row);
        const QString cells[] = {device.Vid, device.Marka, device.Period, device.LastCheck};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The device id is attached to the cells because the visible texts need not be unique;
            // CloseDeviceList reads it back from column 0.
            item->setData(Qt::UserRole, device.Id);
            DeviceList->setItem(row, column, item);
        }
        // The match is by name and make rather than by IDEQUIP, so a record without a link can
        // also find its row. Among devices with equal texts the last one is selected.
        if (device.Vid == Text(JournalSet, "VIDOB") && device.Marka == Text(JournalSet, "MAR"))
            current = row;
    }
    // in the POD mode the verification columns stay hidden
    DeviceList->setColumnHidden(2, !Order205);
    DeviceList->setColumnHidden(3, !Order205);
    if (current >= 0)
        DeviceList->selectRow(current);
    const QRect device = JournalGrid->visualRect(JournalGrid->currentIndex());
    // The cell's rectangle is relative to the viewport and the panel to the grid, hence the
    // viewport's y. QRect::bottom() is the last row of pixels, hence the 1. For a cell at top 40
    // with height 20 and a viewport at 25, the panel starts at 59 + 25 + 1 = 85, directly under
    // the cell. The wider size is for four visible columns, the narrower for two.
    DevicePanel->setGeometry(device.left(), device.bottom() + JournalGrid->viewport()->y() + 1, Order205 ? 520 : 300, 180);
    DevicePanel->show();
    DevicePanel->raise();
    DeviceList->setFocus();
}

// Hides the panel in either case and, on OK, copies the chosen device into the current journal
// record. No current row, as with an empty list, or a journal without rows ends it without a
// write.
void TFWPrJUW::CloseDeviceList(bool take)
{
    DevicePanel->hide();
    const int row = DeviceList->currentRow();
    if (!take || row < 0 || !DeviceList->item(row, 0) || !HasRows(JournalSet))
        return;
    const QString id = DeviceList->item(row, 0)->data(Qt::UserRole).toString();
    // The panel is not modal, so the current point or record may have changed since it was opened.
    // The devices are read again for the current one and searched by id; if the id is not among
    // them, nothing is written.
    const QList<TJournalDevice> devices = OwnerDevices(
        PointDeviceOwner(Points->FieldByName(QStringLiteral("TIP"))->AsInteger(), KODP(), Text(Points, "IDO")),
        JournalDeviceType(JournalSet->FieldByName(QStringLiteral("VIKV"))->AsInteger()));
    for (const TJournalDevice& device : devices) {
        if (device.Id != id)
            continue;
        StartEdit(*JournalSet);
        // The id makes the link that JournalEllipsis tests for; the other fields are copies, which
        // the record keeps as its own values.
        JournalSet->FieldByName(QStringLiteral("IDEQUIP"))->SetAsString(device.Id);
        JournalSet->FieldByName(QStringLiteral("VIDOB"))->SetAsString(device.Vid);
        JournalSet->FieldByName(QStringLiteral("MAR"))->SetAsString(device.Marka);
        JournalSet->FieldByName(QStringLiteral("DATAT"))->SetAsVariant(device.LastCheckDate);
        JournalSet->FieldByName(QStringLiteral("PERIOD"))->SetAsInteger(device.PeriodKind);
        JournalSet->FieldByName(QStringLiteral("NPERIOD"))->SetAsInteger(device.PeriodCount);
        JournalSet->Post();
        mdm::DM->MainTR.CommitRetaining();
        JournalSet->ReQueryAndRelocate(QStringLiteral("ID"));
        break;
    }
    ShowJournalStatus();
}

void TFWPrJUW::ShowPointStatus()
{
    if (!HasRows(Points))
        return;
    const QStringList numbers{QStringLiteral("Номер источника"), QStringLiteral("Номер выпуска"), QStringLiteral("Номер системы"),
                              QStringLiteral("Номер системы")};
    switch (PointGrid->SelectedIndex()) {
    case PointNumberColumn:
        // Tabs 3 and 4 share the same caption. Tab 2 gives index 1, "Номер выпуска".
        PointStatusWhat->setText(numbers.value(qBound(1, Tab, 4) - 1));
        PointStatusValue->setText(Text(Points, "NOB"));
        break;
    case WorkshopColumn:
        PointStatusWhat->setText(QStringLiteral("Цех(участок)"));
        // The workshop is looked up with the enterprise code of the point's own row, not with the
        // window's.
        PointStatusValue->setText(WorkshopName(Text(Points, "KODP"), Text(Points, "NZ")));
        break;
    case PointNameColumn:
        PointStatusWhat->setText(QStringLiteral("Наименование пункта учета воды"));
        PointStatusValue->setText(Text(Points, "NAME"));
        break;
    case CoordinatesColumn:
        PointStatusWhat->setText(QStringLiteral("Координаты пункта учета воды"));
        PointStatusValue->setText(Text(Points, "SHSTR") + QStringLiteral("  ") + Text(Points, "DLSTR"));
        break;
    default: break;   // other columns leave the line as it is
    }
}

void TFWPrJUW::ShowJournalStatus()
{
    if (!HasRows(JournalSet))
        return;
    const auto show = [this](const QString& what, const QString& value) {
        JournalStatusWhat->setText(what);
        JournalStatusValue->setText(value);
    };
    switch (JournalGrid->SelectedIndex()) {
    case JournalDateColumn: show(QStringLiteral("Дата начала контроля"), Text(JournalSet, "DATEJ")); break;
    case KindColumn:
        // The record holds just the numeric kind, so its name is fetched from KLIKW, from the
        // column that belongs to the order in force.
        show(QStringLiteral("Вид Измерений Количества Вод"),
             mdm::DM->GetSQL(Order205 ? QStringLiteral("select NAME205 from KLIKW where KIK = :KIK")
                                      : QStringLiteral("select NAME from KLIKW where KIK = :KIK"),
                             {JournalSet->FieldByName(QStringLiteral("VIKV"))->AsInteger()}));
        break;
    case DeviceColumn: show(QStringLiteral("Наименование водомерного устройства"), Text(JournalSet, "VIDOB")); break;
    case MakeColumn: show(QStringLiteral("Тип, марка водомерного устройства"), Text(JournalSet, "MAR")); break;
    case CheckDateColumn: show(QStringLiteral("Дата аттестации водомерного устройства"), Text(JournalSet, "DATAT")); break;
    case CheckPeriodColumn: show(QStringLiteral("Период аттестации водомерного устройства"), Text(JournalSet, "PERIOD")); break;
    default: break;
    }
}

QStringList TFWPrJUW::getFilter()
{
    return JournalCriteriaFilters();
}

}   // namespace hydrouse
