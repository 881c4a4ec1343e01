#pragma once
// The water accounting journals window: the accounting points of the enterprise for the tab
// (water use, discharge, circulating, repeated use), the journals of the current point for the
// chosen period, and the dated readings of the current journal with the volumes computed from the
// previous reading, the running totals of month, quarter and year and the point's summary. It
// serves the POD journals and the forms of the order on water accounting (order-205 mode).

#include "modules/water/core/JournalReadings.h"

#include "shared/forms/VestraForm.h"

#include "platform/text/DateTime.h"

#include <QHash>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QLineEdit;
class QTabBar;
class QTableWidget;
class QToolButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace hydrouse {

class TFWPrS;

class TFWPrJUW : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFWPrJUW(QObject* caller = nullptr);
    ~TFWPrJUW() override;

    // Mode, caption, tabs and first tab of the task (11, 12, 14, 111, 112, 121, 500, 510, 512, 513).
    void ApplyTask(int task, const QString& pointNumber);
    // The navigator chose an enterprise.
    void OpenEnterprise(const QString& kodp, const QString& region);
    void SchemaSync() override;
    void TabChange(int tab);
    // 0 current year, 1 previous year, 2 arbitrary (asks the range).
    void PeriodChange(int choice);
    void CloseJournalData();
    void ShowJournal();
    // "Ввод" of the lists: points from the systems window, a journal of the kind, a reading.
    void InsertPoints(const QStringList& objectIds);
    void InsertJournal(int kind);
    void InsertReading();
    void EditPointCoordinates();
    void ToggleSummary();
    void SelectReadingPeriod();
    void UpdateActions();
    // "Записи журнала": the readings of the view, the current one kept when still listed.
    void SetRecordView(ERecordView view);
    // "Пересчитать показатели": the current reading, or every reading of the view in turn.
    void RecalculateReadings(bool all);
    // The ellipsis of a list's column: the point's number, workshop, site and coordinates; the
    // journal's dates, kind, device and verification (JournalLists.cpp).
    void PointEllipsis(int column);
    void JournalEllipsis(int column);
    // The devices a journal may name, dropped down over the journal list; OK links the chosen one.
    void OpenDeviceList();
    void CloseDeviceList(bool take);
    QWidget* DevicePanel = nullptr;
    QTableWidget* DeviceList = nullptr;
    QDateEdit* JournalDateEditor = nullptr;
    // The two-panel status lines of the lists: what the selected column holds, and its value.
    QLabel* PointStatusWhat;
    QLabel* PointStatusValue;
    QLabel* JournalStatusWhat;
    QLabel* JournalStatusValue;
    void ShowPointStatus();
    void ShowJournalStatus();

    bool Order205 = false;
    int Tab = 0;            // 1 water use ... 4 repeated use, 0 none
    int PeriodChoice = 0;
    TDateTime RangeStart = 0, RangeEnd = 0;         // the arbitrary range of journals
    TDateTime ReadingStart = 0, ReadingEnd = 0;     // the reading period
    ERecordView RecordView = ERecordView::Period;
    QString PointNumber;
    // The instruction help of the task's order (a help link), the navigator's "Нормативные документы".
    QString InstructionHelp;
    // Sends the change notice of a table the window changed (the module's datagram by default).
    std::function<void(const QString& table)> SendNotice;

    QTabBar* Tabs;
    TkvIBDataSet* Points;
    TkvIBDataSet* JournalSet;
    TkvIBDataSet* Readings;
    TKVGrid* PointGrid;
    TKVGrid* JournalGrid;
    TKVGrid* ReadingGrid;
    QTableWidget* SummaryGrid;
    QToolButton* PointInsertButton;
    QToolButton* PointDeleteButton;
    QToolButton* PointKlassButton;   // the selected column's ellipsis action
    QToolButton* PointFindButton;
    QToolButton* SummaryButton;    // "Суммарный отчет" / "Данные журналов"
    QToolButton* JournalInsertButton;
    QToolButton* JournalDeleteButton;
    QToolButton* JournalKlassButton;
    QToolButton* JournalFindButton;
    QWidget* PointHeader;     // the lists' title panels
    QWidget* JournalHeader;
    QToolButton* JournalPrintButton;
    // "Печать": the journal's forms of the mode and the quarterly forms, shown and enabled by the
    // mode, the tab and the current journal's kind when the menu opens.
    QMenu* PrintMenu;
    void UpdatePrintMenu();
    // The search window of the list that has the focus, else of the button's list, over its rows.
    void FindInFocusedList(QToolButton* button);
    static bool SelectedColumnHasEllipsis(TKVGrid* grid);
    QToolButton* ReadingInsertButton;
    QToolButton* ReadingDeleteButton;
    QToolButton* ReadingPeriodButton;
    QMenu* RecordViewMenu;   // the three views as radio items, of the tool bar and the context menu
    QMenu* ReadingMenu;      // the readings grid's context menu
    QComboBox* PeriodBox;
    QLabel* PeriodLabel;
    QLabel* ReadingTitle;
    // The start line: the journal's start value, or the reading before the period (read only).
    QWidget* StartLine;
    QLabel* StartLabel;
    QLineEdit* StartValue;
    QLabel* PeriodStartVolume;   // "Расход воды на начало периода,тыс.м3"
    QLabel* Totals;
    // The legend under the readings: the colours of journals by measuring instruments, by other
    // methods, and of readings that stand in another journal too, each with its text of the mode.
    QWidget* Legend;
    QList<QLabel*> LegendItems;
    void SetLegendTexts();

protected:
    // The navigator's criteria filters: the enterprise's systems by kind.
    QStringList getFilter() override;
    bool getHasFilter() override { return true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showStartLine(bool journal, int kind);
    // The systems window on the tab's category (supply systems with their source rows, outlets,
    // circulating or reuse systems), shown modally; the category's system kind.
    int ShowTabSystems(TFWPrS& systems, bool pickerMode);
    void buildListActions();
    void journalChanged();
    // The readings grid's columns, captions and editing by the journal's kind (0: none).
    void layOutReadings(int kind);
    void fitReadingColumns();
    QStringList greyReadingColumns_;
    void editJournalDate(const QString& field);
    void openPoints();
    void openJournals();
    void showTotals();
    void showSummary();
    void summaryRowChanged();   // the totals and the journal list follow the summary row
    QString journalKindExpression() const;
    QString readingComment(const QString& readingId);
    QHash<QString, QString> comments_;   // the comment column's texts by reading, until the next reading
    bool summaryOn_ = false;
    QList<TSummaryRow> summaryRows_;   // the rows the summary grid shows
    bool changedPoints_ = false, changedJournals_ = false, changedReadings_ = false;
    QString region_;
    TDataSource* pointSource_;
    TDataSource* journalSource_;
    TDataSource* readingSource_;
};

// Opens the window for the task docked in the enterprise navigator.
void ShowWaterJournals(int task, const QString& pointNumber);

}   // namespace hydrouse
