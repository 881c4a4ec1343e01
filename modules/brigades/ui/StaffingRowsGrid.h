#pragma once
// One list of a staffing calculation's rows in the calculation window (buildings, storeys, rooms,
// works, shifts, agents and the type rows): its caption, grid, "Ввод" and "Удаление". Rows belong to
// a parent (the calculation, building or storey) set by Open; edits post at once (Enter outside the
// cell editor posts the row too); a coded column
// shows the names of its codes and takes a name typed or chosen.

#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <vector>

struct THeaderGroup;

class QPushButton;
class TDataSource;
class TKVGrid;
class TVestraForm;
class TkvIBDataSet;

namespace brigadeplan {

struct TRowsColumn
{
    const char* Field;
    QString Title;
    bool ReadOnly = false;
    // The codes the column takes and their names; none for a plain column.
    QList<QPair<QVariant, QString>> Codes = {};
};

class TStaffingRowsGrid : public QWidget
{
public:
    // Table is one of the window's FDEPO_* tables; Filter the rest of its select after "ID1 = :PID".
    TStaffingRowsGrid(TVestraForm* form, QWidget* parent, const QString& caption, const QString& table,
                      const QList<TRowsColumn>& columns, const QString& filter = QString(), bool insertAndDelete = true);
    ~TStaffingRowsGrid() override;

    // The rows of the parent; none when it is empty.
    void Open(const QString& parent);
    QString Parent() const { return parent_; }
    // The rows again, on the same row when it is still there; the lists below it stay as they are.
    void Refresh();
    QString CurrentID() const;
    int RowCount() const;
    // Replaces a coded column's codes (the window's references change while it is open).
    void SetCodes(const char* field, const QList<QPair<QVariant, QString>>& codes);
    // The columns share the grid's width by these weights (0 keeps a width).
    void SetColumnWeights(std::vector<int> weights);
    // A header of panels in place of the titles, each group's caption over its columns.
    void SetHeaderGroups(const std::vector<THeaderGroup>& groups);
    // A header of panels in place of the titles: the first column's title, then each formula
    // centred over its column.
    void SetFormulaHeader(const QStringList& formulas);
    void FitColumns();
    // "Ввод": a row of the parent with a new ID and the defaults NewRow gives (field, value).
    void InsertRow();
    // "Удаление" of the current row, on Yes to "Удалить запись?".
    void DeleteRow();

    TkvIBDataSet* Rows;
    TKVGrid* Grid;
    QPushButton* InsButton = nullptr;
    QPushButton* DelButton = nullptr;
    std::function<QList<QPair<QString, QVariant>>()> NewRow;   // defaults of a new row
    std::function<void()> Changed;    // after a row was posted, inserted or deleted
    std::function<void()> Scrolled;   // after the current row changed

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void bindCodes();
    void updateButtons();

    QString table_;
    QString parent_;
    QList<TRowsColumn> columns_;
    TDataSource* source_ = nullptr;
    std::vector<int> weights_;
    QWidget* header_ = nullptr;
    QList<QWidget*> formulas_;   // the formula labels of a formula header
};

}   // namespace brigadeplan
