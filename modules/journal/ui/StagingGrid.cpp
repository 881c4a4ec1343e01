/*
 * Holds rows in memory under a read-only grid and lets one grid filter another. Fill replaces the
 * rows; FollowMaster sets a filter on the detail and registers it with the master. When the master
 * scrolls, AfterScroll refilters each detail, and that moves the detail too, so the change runs on
 * down a chain of grids.
 */
#include "modules/journal/ui/StagingGrid.h"

#include "shared/data/kvMemoryData.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"

namespace tattler {

TFieldType StagingType(char kind)
{
    switch (kind) {
    case 'I': return ftInteger;
    case 'D': return ftDate;
    case 'F': return ftFloat;
    default: return ftString;
    }
}

TStagingGrid::TStagingGrid(QWidget* owner, const char* name, const char* dataName,
                           std::initializer_list<TStagingField> fields, std::initializer_list<TGridColumnSpec> columns,
                           const char* nameField, int nameMargin)
    : Data(std::make_unique<TkvMemoryData>()), nameField_(QString::fromLatin1(nameField)), nameMargin_(nameMargin)
{
    Data->Name = QString::fromLatin1(dataName);
    for (const TStagingField& field : fields)
        Data->FieldDefs().Add(QString::fromLatin1(field.Name), StagingType(field.Kind), field.Size);
    Data->Open();
    Source = std::make_unique<TDataSource>(Data.get());
    Grid = new TKVGrid(owner);
    Grid->setObjectName(QString::fromLatin1(name));
    Grid->ReadOnly = true;
    Grid->SetDataSource(Source.get());
    SetGridColumns(Grid, columns);
    RefitOnResize(Grid, [this] { FitColumns(); });
    // the details follow once the rows are in place, not at every row appended
    Data->AfterScroll = [this](TDataSet*) {
        if (!Data->ControlsDisabled())
            for (TStagingGrid* detail : details_)
                detail->refilter();
    };
}

TStagingGrid::~TStagingGrid()
{
    // The callbacks hold this object and possibly a master, and the grid belongs to its owner
    // widget and can outlive Source, so all three ties are cut before the members go.
    Data->AfterScroll = nullptr;
    Data->SetOnFilterRecord({});
    Grid->SetDataSource(nullptr);
}

void TStagingGrid::Fill(int count, const std::function<QVariantList(int)>& row)
{
    const bool filtered = Data->Filtered();
    Data->DisableControls();
    Data->SetFiltered(false);
    Data->EmptyTable();
    for (int r = 0; r < count; ++r) {
        const QVariantList values = row(r);
        Data->Append();
        // Values go in by position. A null one is skipped and its field stays unset; values beyond
        // the last field are ignored.
        for (int f = 0; f < values.size() && f < Data->FieldCount(); ++f)
            if (!values[f].isNull())
                Data->Fields()[f]->SetAsVariant(values[f]);
        Data->Post();
    }
    // Controls come back before First, because AfterScroll does nothing while they are disabled.
    Data->EnableControls();
    Data->SetFiltered(filtered);
    Data->First();   // the details follow the first row
    FitColumns();
}

void TStagingGrid::FollowMaster(TStagingGrid& master, const char* masterField, const char* field)
{
    master.details_.push_back(this);
    Data->SetOnFilterRecord([&master, masterField = QString::fromLatin1(masterField),
                             field = QString::fromLatin1(field)](TDataSet* row, bool& accept) {
        // Compared as text, so an integer 12 matches a string "12". The master is held by
        // reference and must outlive this filter.
        accept = !master.Data->IsEmpty() &&
                 row->FieldByName(field)->AsString() == master.Data->FieldByName(masterField)->AsString();
    });
    Data->SetFiltered(true);
}

void TStagingGrid::refilter()
{
    if (Data->ControlsDisabled())
        return;
    Data->SetFiltered(false);
    Data->SetFiltered(true);   // from the first row shown, which its own details follow
}

void TStagingGrid::FitColumns()
{
    FitFieldColumn(Grid, nameField_, nameMargin_);
}

}   // namespace tattler
