#pragma once
// The table model of a data grid over a data source. Its rows are the window of records the data
// link holds: as many as the view shows, around the data set's current record, so a large data
// set is read only as far as the view has been moved through it. Its columns are the visible grid
// columns. Cells read the fields' display texts; the record cursor stays where the data set has it.

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QAbstractTableModel>
#include <functional>
#include <memory>

class TDBGridModel;

// The model's link to its data source. Modified: the grid's editor holds text not yet in its field.
class TGridDataLink : public TDataLink
{
public:
    explicit TGridDataLink(TDBGridModel* model) : model_(model) {}

    bool Modified = false;

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int distance) override;
    void EditingChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;
    void FieldsDestroyed() override;

private:
    TDBGridModel* model_;
};

class TDBGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TDBGridModel(QObject* parent = nullptr);
    ~TDBGridModel() override;

    TDataSource* DataSource() const { return link_->DataSource(); }
    void SetDataSource(TDataSource* source);
    TGridDataLink& DataLink() const { return *link_; }
    TDataSet* DataSet() const { return link_->DataSet(); }
    TDBGridColumns& Columns() { return columns_; }
    const TDBGridColumns& Columns() const { return columns_; }

    // Model columns are the visible grid columns.
    int ColumnIndex(int section) const;   // the grid column of a model column; -1 when none
    int SectionOf(int columnIndex) const;   // the model column of a grid column; -1 when hidden
    TField* FieldAt(int section) const;

    // The rows the view has room for: the size of the record window.
    void SetRowCapacity(int rows);
    // The model row of the current record; -1 without one.
    int ActiveRow() const;

    // Writes what the grid's editor holds into its field; runs when the data set asks its controls
    // for their pending edits (before posting). May raise to stop the post.
    std::function<void()> OnUpdateData;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void cursorMoved();                  // the rows or the current record may have changed
    void recordChanged(TField* field);   // a field of the current record (none: the record)
    void editingChanged();
    // Columns rebuilt (the fields may be new), or only their titles or widths changed.
    void columnsChanged(bool rebuilt);

private:
    friend class TGridDataLink;

    void rebuild();
    void syncRows();
    void columnsChange(TDBGridColumns::Change change);

    std::unique_ptr<TGridDataLink> link_;
    TDBGridColumns columns_;
    std::vector<int> visible_;   // grid columns shown, in order
    int rows_ = 0;
    bool rebuilding_ = false;
};
