#pragma once
// The water accounting journals of order No. 903: the enterprise's accounting points of water
// consumption (at sources of supply systems) or discharge (at outlets), the metering devices of the
// current point with their readings, the journal records the database forms from the readings, and
// the indirect methods (specific energy, pump work, product norms), each kept as one pseudo-device
// of the point, with their data and journal. The kind, page and tabs are remembered for the user.

#include "modules/water/core/JournalReadings.h"

#include "shared/forms/VestraForm.h"

#include "platform/text/DateTime.h"

#include <QColor>
#include <functional>

class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QDateEdit;
class QToolButton;
class TDataSet;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace hydrouse {

// The accounting type of a device: 0 without one, 41 to 43 the indirect methods as they are, the
// meters 11, 21, 31 as 31, charts 12, 22, 32 as 32, single readings 13, 23, 33 as 33, else 0.
int AccountingType(bool hasDevice, int vikv);

// The water objects of outlet systems, one a line: the system's number followed by 1; an empty
// line for a system without a number.
QString OutletObjects(const QString& systemIds);

// One entry of a device pick list.
struct TDevice
{
    int AccountingType = 0;
    QString Number, Id;
};

class TFWPrJUW_N : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFWPrJUW_N(QObject* caller = nullptr);
    ~TFWPrJUW_N() override;

    void SetInit() override;
    void SchemaSync() override;
    void CloseDataSets();
    // Stores the kind and the pages for the next opening.
    void CloseForm() override;
    void ResizeForm() override { FitGrids(); }
    // Fits the grid's columns to its width by their weights; every grid without one.
    void FitGrids(TKVGrid* grid = nullptr);
    // 1 water consumption, 2 discharge.
    void SetKind(int kind);
    void OpenEnterprise(const QString& kodp, const QString& region);
    // "Ввод" of the points: the picker's identifiers, one a line; a point per non-empty line.
    void InsertPoints();
    void InsertDevice();
    // The ellipsis of a device column (TYPEP, NAMEP, MARKAP, DATEP, CONTROL_PERIOD).
    void DeviceEllipsis(const QString& field);
    // The equipment of the point's object in the drop-down list; false when the type takes none.
    bool OpenEquipmentList();
    void CloseEquipmentList(bool take);
    void InsertReading();
    void ReopenPok();
    void ReopenJournal();
    void FormJournal();
    void ShowTotals();
    void ShowPeriod();
    void SelectPeriod();
    void SetRecordView(ERecordView view);
    // 0 instruments, 1 indirect; the indirect method tab 0..2, 3 its journal.
    void PageChange(int page);
    void IndirectTabChange(int tab);
    void EnsureIndirectDevice();
    void InsertIndirectData();
    // A record of the indirect journal for the method of the tag (1 energy, 2 pumps, 3 products).
    void InsertIndirectRecord(int tag);
    void InsertJournalRecord();
    void PrintJournal();
    // The entries of the journal's device column ("NUMP - NAMEP" of every device of the point), and
    // the choice of one: the record names that device ("0" for a text of none), posted.
    QStringList JournalDeviceEntries();
    void ChooseJournalDevice(const QString& entry);
    // "Поиск": the search window over whichever of the points, devices and readings has the focus.
    void FindInGrid();
    QString FormCode() const;
    // The background of the current journal record: red for a second record of the point, device
    // and date, grey before the period, light for one set apart, else white.
    QColor JournalRecordColour() const;
    int CurrentAccountingType() const;

    int Kind = 2;
    TDateTime PeriodStart = 0, PeriodEnd = 0;
    QString PointText;   // the point to position on, by NOB
    bool ReadOnly = false;
    ERecordView RecordView = ERecordView::Period;
    int Page = 0, IndirectTab = 0, InstrumentPage = 0;

    // The picker of points' objects for the kind (source rows or outlets' objects, one a line): the
    // water-systems window by default.
    std::function<QString(int kind)> PickObjects;
    std::function<void(const QString& equipmentId)> OpenEquipmentCard;
    // Sends the change notice of a table the window changed, once on leaving (the module's datagram).
    std::function<void(const QString& table)> SendNotice;

    TkvIBDataSet* Points;
    TkvIBDataSet* Devices;
    TkvIBDataSet* Readings;
    TkvIBDataSet* Journal;
    QToolButton* ConsumptionButton;
    QToolButton* DischargeButton;
    QTabWidget* Pages;
    QTabWidget* InstrumentPages;
    QTabBar* IndirectTabs;
    QStackedWidget* IndirectPages;
    TKVGrid* PointGrid;
    QWidget* PointHeader;   // its header of panels, "Пункт учета воды" over the name and coordinates
    TKVGrid* DeviceGrid;
    TKVGrid* ReadingGrid;
    TKVGrid* JournalGrid;
    TKVGrid* IndirectDataGrid;
    TKVGrid* IndirectJournalGrid;
    QToolButton* PointInsertButton;
    QToolButton* PointDeleteButton;
    QToolButton* DeviceInsertButton;
    QToolButton* DeviceDeleteButton;
    QToolButton* ReadingInsertButton;
    QToolButton* JournalInsertButton;
    QToolButton* IndirectInsertButton;
    QWidget* EquipmentPanel;
    QTableWidget* EquipmentList;
    QDateEdit* DateEditor;
    QMenu* RecordViewMenu;
    QLabel* FormLabel;
    QLabel* PeriodText;
    QLabel* Totals;
    QLabel* IndirectTotals;
    QLabel* StatusWhat;
    QLabel* StatusValue;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPoints(QWidget* parent);
    void buildInstruments(QWidget* parent);
    void buildIndirect(QWidget* parent);
    void openPoints();
    void openDevices();
    void layOutReadings();
    // The indirect tab's page: the method's data with its captions, or the journal.
    void showIndirectPage();
    void updateActions();
    void editDate(TKVGrid* grid, TDataSet* dataSet, const QString& field);
    bool hasDevices();
    QString pointId() const;
    QString deviceId() const;
    QString region_;
    QStringList changedTables_;
    TDataSource* pointSource_;
    TDataSource* deviceSource_;
    TDataSource* readingSource_;
    TDataSource* journalSource_;
};

// Task 511: the window docked in the enterprise navigator; Rest the point to position on.
void ShowWaterJournals903(int task, const QString& rest, bool readOnly);

}   // namespace hydrouse
