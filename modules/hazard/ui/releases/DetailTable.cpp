/*
 * Keeps the result rows of one calculation row in step with a grid and an optional line chart, all
 * fed by one data set. Open selects the owner row and remembers its ID; Replace and the posting
 * hook depend on that ID, so Open has to come first. A chart needs AddChart once, then ShowChart
 * to choose its column.
 */
#include "modules/hazard/ui/releases/DetailTable.h"

#include "modules/hazard/core/DM.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/ChartSeries.h"
#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"

namespace heldra {

TDetailTable::TDetailTable(QWidget* parent, const QString& table, const QString& orderBy,
                           std::initializer_list<TGridColumnSpec> columns)
    : table_(table), orderBy_(orderBy)
{
    data_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    data_->SetTablename(table);
    data_->AutoGen = true;
    data_->ForcedRefresh = true;
    source_ = std::make_unique<TDataSource>(data_.get());
    // Only a row without an ID gets one, together with its owner's IDM; an edited row keeps both.
    data_->BeforePost = [this](TDataSet* data) {
        TField* id = data->FieldByName(QStringLiteral("ID"));
        if (!infoId_.isEmpty() && id->AsString().isEmpty()) {
            id->SetAsString(DM->NewId());
            data->FieldByName(QStringLiteral("IDM"))->SetAsString(infoId_);
        }
    };
    // A retaining commit saves the change yet leaves the transaction context open, so the rows on
    // screen stay usable.
    data_->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    data_->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    Grid = new TKVGrid(parent);
    Grid->SetDataSource(source_.get());
    SetGridColumns(Grid, columns);
}

TDetailTable::~TDetailTable()
{
    // The series points at data_, so it goes before the data set; Grid and Chart must still be
    // alive here.
    if (Chart)
        Chart->RemoveAllSeries();
    Grid->SetDataSource(nullptr);
    data_->Close();
}

void TDetailTable::Open(const QString& infoId)
{
    infoId_ = infoId;
    data_->CloseAndClearSql();
    data_->SelectSQL().SetText(QStringLiteral("select * from %1 where IDM=:ID%2")
                                   .arg(table_, orderBy_.isEmpty() ? QString() : QStringLiteral(" order by ") + orderBy_));
    data_->Params().ParamByName(QStringLiteral("ID")).SetAsString(infoId);
    data_->Open();
    // Formats sit on the fields, so SetFormat only takes effect at the next opening; columns the
    // table lacks are skipped.
    for (auto format = formats_.cbegin(); format != formats_.cend(); ++format)
        if (TField* field = data_->FindField(format.key()))
            field->DisplayFormat = format.value();
}

void TDetailTable::SetFormat(std::initializer_list<const char*> columns, const QString& format)
{
    for (const char* column : columns)
        formats_.insert(QLatin1String(column), format);
}

void TDetailTable::Replace(const std::function<void()>& fill)
{
    // This delete bypasses the data set, hence the reopening before fill; the last Open reads the
    // new rows in orderBy_ order.
    DM->ExecSql(QStringLiteral("delete from %1 where IDM=?").arg(table_), {infoId_});
    DM->MainTR.CommitRetaining();
    Open(infoId_);
    data_->DisableControls();
    fill();
    data_->EnableControls();
    Open(infoId_);
}

void TDetailTable::Add(std::initializer_list<std::pair<const char*, double>> values)
{
    data_->Append();
    for (const auto& [column, value] : values)
        data_->FieldByName(QLatin1String(column))->SetAsFloat(value);
    data_->Post();
}

void TDetailTable::AddChart(QWidget* parent, const QString& x, const QString& bottomTitle)
{
    Chart = new TDBChart(parent);
    Chart->BottomAxis.Title = bottomTitle;
    Chart->Legend.Visible = false;
    auto* series = Chart->AddSeries<TLineSeries>();
    series->DataSource = data_.get();
    series->XValuesSource = x;
}

void TDetailTable::ShowChart(const QString& y, const QString& title, const QString& leftTitle)
{
    if (!Chart)
        return;
    Chart->Title = QStringList{title};
    Chart->LeftAxis.Title = leftTitle;
    Chart->Series(0)->Title = title;
    // One series serves every column: a new Y replaces the curve instead of adding another.
    Chart->Series(0)->YValuesSource = y;
    Chart->RefreshData();
}

}   // namespace heldra
