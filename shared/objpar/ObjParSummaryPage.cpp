#include "shared/objpar/ObjParSummaryPage.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/RefDataSets.h"

#include <QHBoxLayout>
#include <QMultiHash>
#include <QPlainTextEdit>
#include <QSplitter>

namespace {

// The first column of every row of the select.
QStringList columnValues(const QString& sql, const QVariantList& params = {})
{
    std::unique_ptr<TkvIBDataSet> rows;
    OpenTab(sql, QString(), rows, params);
    QStringList values;
    for (; rows && !rows->Eof(); rows->Next())
        values << rows->Fields()[0]->AsString();
    return values;
}

}   // namespace

TObjParSummaryPage::TObjParSummaryPage(QWidget* parent)
    : QWidget(parent), types_(NewRefDataSet({}, false)), rows_(std::make_unique<TkvMemoryData>()),
      typesSource_(std::make_unique<TDataSource>(types_.get())), rowsSource_(std::make_unique<TDataSource>(rows_.get()))
{
    types_->CanInsert = false;
    rows_->CanInsert = false;
    rows_->CanEdit = false;
    rows_->CanDelete = false;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    KVGrid14 = NewRefGrid(typesSource_.get());
    AddGridColumns(KVGrid14, {{"ID", "Код", 40}, {"NAME", "Наименование", 106}});
    KVGrid14->setFixedWidth(185);
    layout->addWidget(KVGrid14);
    auto* right = new QSplitter(Qt::Vertical);
    SvodGrid = NewRefGrid(rowsSource_.get());
    NameMemo = new QPlainTextEdit;
    NameMemo->setReadOnly(true);
    right->addWidget(SvodGrid);
    right->addWidget(NameMemo);
    right->setStretchFactor(0, 1);
    layout->addWidget(right, 1);
    types_->AfterScroll = [this](TDataSet*) { fillRows(); };
    rows_->AfterScroll = [this](TDataSet*) { showName(); };
}

TObjParSummaryPage::~TObjParSummaryPage()
{
    types_->AfterScroll = nullptr;
    rows_->AfterScroll = nullptr;
    KVGrid14->SetDataSource(nullptr);
    SvodGrid->SetDataSource(nullptr);
}

void TObjParSummaryPage::Open()
{
    ReopenRefDataSet(*types_, QStringLiteral("Select Distinct ID,Name from SprObjTyp where ID<1000"));
    fillRows();
}

void TObjParSummaryPage::Close()
{
    rows_->Close();
    types_->Close();
}

// One row per parameter of the type, a field F<task> per task marked 1 where the task's table
// rows list the parameter.
void TObjParSummaryPage::fillRows()
{
    rows_->Close();
    rows_->FieldDefs().Clear();
    rows_->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    rows_->FieldDefs().Add(QStringLiteral("Name"), ftString, 250);
    rows_->FieldDefs().Add(QStringLiteral("ParType"), ftInteger);
    SvodGrid->Columns().Clear();
    AddGridColumns(SvodGrid, {{"ID", "ID", 39}, {"Name", "Name", 250}, {"ParType", "ParType", 40}});
    const QStringList tasks = columnValues(QStringLiteral("Select TASK from SPROBJTASK where TASK>0"));
    for (const QString& task : tasks) {
        const QString field = QStringLiteral("F") + task;
        rows_->FieldDefs().Add(field, ftInteger);
        TColumn* column = SvodGrid->Columns().Add(field);
        column->SetTitle(task);
        column->SetWidth(50);
    }
    rows_->Open();
    if (!types_->Active() || types_->IsEmpty())
        return;
    const int type = types_->FieldByName(QStringLiteral("ID"))->AsInteger();
    std::unique_ptr<TkvIBDataSet> parameters;
    OpenTab(QStringLiteral("select ID, NAME, PARTYPE from SPROBJPAR where TYP = :TYP order by ID"), QString(), parameters, {type});
    const auto restore = rows_->AfterScroll;
    rows_->AfterScroll = nullptr;
    rows_->CanInsert = rows_->CanEdit = true;   // only the page writes the rows
    // The tasks listing each parameter, read once for the type.
    std::unique_ptr<TkvIBDataSet> links;
    OpenTab(QStringLiteral("select distinct LID, TASK from SPROBJPAR_LINK where TYP = :TYP and LID is not null"), QString(), links, {type});
    QMultiHash<int, QString> tasksOf;
    for (; links && !links->Eof(); links->Next())
        tasksOf.insert(links->Fields()[0]->AsInteger(), links->Fields()[1]->AsString());
    for (; parameters && !parameters->Eof(); parameters->Next()) {
        const int id = parameters->FieldByName(QStringLiteral("ID"))->AsInteger();
        rows_->Append();
        rows_->FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
        rows_->FieldByName(QStringLiteral("Name"))->SetAsString(parameters->FieldByName(QStringLiteral("NAME"))->AsString());
        rows_->FieldByName(QStringLiteral("ParType"))->SetAsVariant(parameters->FieldByName(QStringLiteral("PARTYPE"))->AsVariant());
        for (const QString& task : tasksOf.values(id)) {
            if (TField* mark = rows_->FindField(QStringLiteral("F") + task))
                mark->SetAsInteger(1);
        }
        rows_->Post();
    }
    rows_->CanInsert = rows_->CanEdit = false;
    rows_->AfterScroll = restore;
    rows_->First();
    showName();
}

void TObjParSummaryPage::showName()
{
    NameMemo->setPlainText(rows_->Active() && !rows_->IsEmpty() ? rows_->FieldByName(QStringLiteral("Name"))->AsString() : QString());
}
