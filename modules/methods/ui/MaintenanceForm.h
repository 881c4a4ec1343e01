#pragma once
// The frame of the vehicle-maintenance method windows: the input row of the calculation with the
// checks of days a year and hours a day, kinds of work switched by check boxes with their panels,
// lists of detail rows edited in grids (keyed by the calculation, committed row by row, posted on
// closing), the vehicle lists with their kind and engine-type pickers, the specific-emission
// lookup, the start of a calculation and the print.

#include "modules/methods/core/ReportRows.h"
#include "modules/methods/core/VehicleEmissions.h"
#include "modules/methods/ui/MethodRowForm.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/DataSource.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QGridLayout;
class QGroupBox;
class TKVGrid;
class TLookupList;

namespace methodbook {

class TMethodReport;

// A list of detail rows of the calculation: its data set, source and grid.
struct TDetailList
{
    std::unique_ptr<TkvIBDataSet> Data;
    std::unique_ptr<TDataSource> Source;
    TKVGrid* Grid = nullptr;
    QString Table;
};

class TMaintenanceForm : public TMethodRowForm
{
public:
    TMaintenanceForm(int method, TListRastForm* list, std::int64_t calculationId, const QString& caption,
                     const QString& table, const QString& helpFile);
    ~TMaintenanceForm() override;

    // ---- the input row ----
    // Refuses days a year outside 0..365 and hours a day outside 0..24 in these columns.
    void CheckDaysAndHours(std::initializer_list<const char*> days, std::initializer_list<const char*> hours);

    // ---- kinds of work ----
    std::array<QCheckBox*, 3> KindBoxes{};
    std::array<QGroupBox*, 3> KindPanels{};
    // Three check boxes over their panels on the body, each bound to its flag column.
    void AddKinds(const std::array<const char*, 3>& flags, const std::array<QString, 3>& captions);
    // An edit of a column, or a fixed value shown as text, on a kind's panel.
    TDBEdit* KindEdit(int kind, const QString& label, const QString& column);
    void KindText(int kind, const QString& label, const QString& value);
    QGridLayout* KindLayout(int kind) const;
    bool KindChecked(int kind) const;
    bool AnyKindChecked() const;
    // Sets the boxes from the flags and the panels from the boxes.
    void ShowKinds();

    // ---- detail lists ----
    // A list of a table's rows of the calculation (select over :ID and further parameters set by
    // params), with its grid of titled columns.
    std::unique_ptr<TDetailList> NewDetailList(QWidget* parent, const QString& table, const QString& select,
                                               const std::vector<std::pair<QString, QString>>& columns);
    // Vehicle lists (kind CAT and engine type TIPDV with counts): pickers of columns 0 and 1, an empty
    // engine type filled before post, and the messages of a repeated kind; counts lists the count
    // columns raised to 1 when below it (or when 0 only, with zeroOnly).
    void MakeVehicleList(TDetailList& list, std::initializer_list<const char*> counts, bool zeroOnly,
                         bool replaceDuplicateError);
    // The picker of a vehicle list's current column; none on other columns.
    TLookupList* VehiclePicker(TDetailList& list);
    // Posts a pending row of the list and appends one; with a picker column, moves there and opens
    // its list (while the window shows).
    void AppendDetail(TDetailList& list, int pickerColumn = -1);
    // Deletes the current row after "Удалить запись ?" (Yes, No; withCancel: "Удалить запись?" with
    // Cancel too).
    void DeleteDetail(TDetailList& list, bool withCancel = false);
    // Posts a pending row of the list (errors shown, false then).
    static bool PostDetail(TDetailList& list);
    // Lists whose pending rows closing posts, each on its own, errors ignored.
    std::vector<TDetailList*> PendingLists;

    // ---- the calculation ----
    TSpecificLookup SpecificLookup() const;
    // Removes the former results of the calculation.
    void StartCalculation();
    void Book(const TCalcOutput& out);
    // The results of TReportRows as data sets that live until the next calculation.
    TkvMemoryData* Table(const TReportRows& rows);
    void ClearTables();
    // MOS301, MOG301, MOS304 and MOG304 from the stored 301 row, when there is one.
    void NitrogenVars(TMethodReport& report);
    // The report: the input row and the pollutant results (link 0; with another link for the results
    // the row is left out), the source variables, then build; an error is shown.
    void Print(const std::function<void(TMethodReport& report)>& build, int resultsLink = 0);

protected:
    // Check-box windows offer "Перенос" whenever their record exists, whatever the boxes.
    void UpdateActions() override;
    void done(int result) override;

private:
    std::vector<std::unique_ptr<TkvMemoryData>> tables_;
    std::array<const char*, 3> flags_{};
};

}   // namespace methodbook
