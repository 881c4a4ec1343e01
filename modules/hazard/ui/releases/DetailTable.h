#pragma once
// A result table of a calculation row: its rows (IDM = the row's ID) in a data set that keeps every
// post at once, the grid over them, and an optional chart of one column over another. A calculation
// replaces the rows, never appends to them.

#include <QMap>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

#include "shared/grids/GridColumnSpecs.h"

class QWidget;
class TDBChart;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace heldra {

class TDetailTable final
{
public:
    // Table: HELDRA_ADDONS or HELDRA_ADDITION; OrderBy: the column the rows are read in (none: as
    // they come).
    TDetailTable(QWidget* parent, const QString& table, const QString& orderBy, std::initializer_list<TGridColumnSpec> columns);
    ~TDetailTable();

    TkvIBDataSet* Data() const { return data_.get(); }
    TDataSource* Source() const { return source_.get(); }
    TKVGrid* Grid = nullptr;
    TDBChart* Chart = nullptr;

    // The rows of the calculation row.
    void Open(const QString& infoId);
    // The display format of the columns, kept over every opening.
    void SetFormat(std::initializer_list<const char*> columns, const QString& format);
    // Deletes the rows, then Fill inserts the new ones through Add.
    void Replace(const std::function<void()>& fill);
    // One row of column=value pairs, posted.
    void Add(std::initializer_list<std::pair<const char*, double>> values);
    // A chart of Y over X with the titles.
    void AddChart(QWidget* parent, const QString& x, const QString& bottomTitle);
    void ShowChart(const QString& y, const QString& title, const QString& leftTitle);

private:
    QString table_;
    QString orderBy_;
    QString infoId_;
    QMap<QString, QString> formats_;
    std::unique_ptr<TkvIBDataSet> data_;
    std::unique_ptr<TDataSource> source_;
};

}   // namespace heldra
