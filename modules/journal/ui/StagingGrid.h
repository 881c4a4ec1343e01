#pragma once
// The staging rows a loader window shows: an in-memory data set of named fields under a read-only
// suite grid, filled from the core readers' tables, optionally showing only the rows that match the
// current row of a master grid, with its name column taking the width the others leave.

#include "shared/grids/GridColumnSpecs.h"

#include "platform/data/DataSetTypes.h"

#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QWidget;
class TDataSet;
class TDataSource;
class TKVGrid;
class TkvMemoryData;

namespace tattler {

// A staging field: name, size (0 for a number or a date) and kind.
struct TStagingField
{
    const char* Name;
    int Size;
    char Kind = 'C';   // C text, I integer, F floating point, D date
};

TFieldType StagingType(char kind);

class TStagingGrid
{
public:
    // NameField's column takes the grid's width less the other columns and NameMargin pixels, at
    // once and whenever the grid changes size.
    TStagingGrid(QWidget* owner, const char* name, const char* dataName, std::initializer_list<TStagingField> fields,
                 std::initializer_list<TGridColumnSpec> columns, const char* nameField, int nameMargin);
    ~TStagingGrid();
    TStagingGrid(const TStagingGrid&) = delete;
    TStagingGrid& operator=(const TStagingGrid&) = delete;

    std::unique_ptr<TkvMemoryData> Data;
    std::unique_ptr<TDataSource> Source;
    TKVGrid* Grid;

    // Empties the rows, then appends one per call of Row with the values in the fields' order, and
    // stands on the first row shown.
    void Fill(int count, const std::function<QVariantList(int)>& row);
    // Shows only the rows whose Field equals MasterField of Master's current row (none while Master
    // is empty), following Master as it moves.
    void FollowMaster(TStagingGrid& master, const char* masterField, const char* field);
    void FitColumns();

private:
    void refilter();
    QString nameField_;
    int nameMargin_;
    std::vector<TStagingGrid*> details_;
};

}   // namespace tattler
