/*
 * Copies the records behind a list of bookmarks, as displayed text, into an in-memory data set and
 * lets the user pick one of the copies. The constructor does all the reading from the caller's
 * grid; from then on the dialog shows only its own rows. Each copied row carries its index in the
 * bookmark list, and through that number the current row is turned back into a bookmark of the
 * original data set.
 */
#include "shared/grids/ManyFindForm.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString RowNumberField = QStringLiteral("ROW_NO");

QString columnFieldName(int index)
{
    // Counts from one: index 0 gives "F1", index 2 gives "F3".
    return QStringLiteral("F%1").arg(index + 1);
}

}   // namespace

TManyFindForm::TManyFindForm(QWidget* owner, const std::vector<TBookmark>& bookmarks, TDBGrid* grid)
    : QDialog(owner),
      bookmarks_(bookmarks.begin(), bookmarks.begin() + std::min<size_t>(bookmarks.size(), MaxRows)),
      rows_(std::make_unique<TkvMemoryData>()), source_(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("ManyFindForm"));
    setWindowTitle(bookmarks.size() >= MaxRows ? QStringLiteral("Результаты поиска (отображены первые 1000 записей)")
                                               : QStringLiteral("Результаты поиска"));
    resize(600, 400);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->ReadOnly = true;
    SelectButton = new QPushButton(QStringLiteral("Выбор"), this);
    SelectButton->setObjectName(QStringLiteral("SelectButton"));
    SelectButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SelectButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);

    connect(SelectButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    DBGrid1->OnDblClick = [this](QObject*) { accept(); };

    // The rows and columns are complete before the data source is attached, so the grid never
    // shows a half-filled set.
    fillRows(grid);
    source_->SetDataSet(rows_.get());
    DBGrid1->SetDataSource(source_.get());
}

TManyFindForm::~TManyFindForm()
{
    // The grid is a child widget, deleted by the base class only after source_ and rows_ are
    // destroyed, so it has to let go of them here.
    DBGrid1->SetDataSource(nullptr);
}

// One text column for each visible column of the grid that shows a field, as the grid shows it,
// and the record's number in the bookmark list.
void TManyFindForm::fillRows(TDBGrid* grid)
{
    TDataSet* dataSet = grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
    // With no bookmarks left the loop below does not run, so the null data set is never
    // dereferenced; the list stays empty.
    if (!dataSet)
        bookmarks_.clear();
    // Holds positions in the caller's grid: with column 1 of 0..2 hidden it is {0, 2}, and F2 is
    // then filled from column 2.
    std::vector<int> columns;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        if (grid->Columns()[i]->Visible() && grid->Columns()[i]->Field())
            columns.push_back(i);

    // The texts are gathered before the data set is opened, because the string fields are defined
    // with the longest text found. The minimum of 1 keeps a column of empty texts from getting a
    // zero-sized field.
    std::vector<QStringList> texts;
    std::vector<int> widths(columns.size(), 1);
    for (const TBookmark& bookmark : bookmarks_) {
        dataSet->GotoBookmark(bookmark);
        QStringList row;
        for (size_t k = 0; k < columns.size(); ++k) {
            row << grid->Columns()[columns[k]]->Field()->DisplayText();
            widths[k] = std::max(widths[k], static_cast<int>(row.back().size()));
        }
        texts.push_back(row);
    }

    for (size_t k = 0; k < columns.size(); ++k)
        rows_->FieldDefs().Add(columnFieldName(static_cast<int>(k)), ftString, widths[k]);
    rows_->FieldDefs().Add(RowNumberField, ftInteger);
    rows_->Open();
    for (size_t n = 0; n < texts.size(); ++n) {
        rows_->Append();
        for (size_t k = 0; k < columns.size(); ++k)
            rows_->FieldByName(columnFieldName(static_cast<int>(k)))->SetAsString(texts[n][static_cast<int>(k)]);
        rows_->FieldByName(RowNumberField)->SetAsInteger(static_cast<int>(n));
        rows_->Post();
    }
    rows_->First();

    for (size_t k = 0; k < columns.size(); ++k) {
        TColumn* column = DBGrid1->Columns().Add(columnFieldName(static_cast<int>(k)));
        column->SetTitle(grid->Columns()[columns[k]]->Title());
        column->SetWidth(grid->ColumnWidth(columns[k]));
    }
}

TBookmark TManyFindForm::ChosenBookmark() const
{
    if (rows_->IsEmpty())
        return TBookmark();
    const int n = rows_->FieldByName(RowNumberField)->AsInteger();
    // The result follows the current row however the dialog was closed, so a caller has to look at
    // the dialog's result first. An empty list or a number out of range gives a default bookmark.
    return n >= 0 && n < static_cast<int>(bookmarks_.size()) ? bookmarks_[n] : TBookmark();
}
