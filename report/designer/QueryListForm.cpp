/*
 * Edits a list of data sets on a working copy: the table shows one row per data set, and the memo
 * shows the query of the current row. Typed texts stay in the table's cells, with the query in a
 * hidden column, while types and builder results go into the working copy. CurrentChanged moves
 * the query between memo and cell when the row changes, and NewRow, BuildQuery and WriteBack call
 * StoreMemo before they go on. WriteBack copies the result into the caller's collection;
 * cancelling leaves that collection as it was.
 */
#include "report/designer/QueryListForm.h"

#include "report/designer/BuildForm.h"
#include "report/expr/DataSetItem.h"
#include "report/expr/ExprList.h"

#include "platform/text/Convert.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// These captions are also compared: CurrentChanged recognises a cross table by the text of its
// type cell.
const QString QueryTypeText = QStringLiteral("Запрос");
const QString CrossTypeText = QStringLiteral("Шахматка");

// Numbers and links are typed as up to nine digits.
class TNumberDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Nine digits hold the value to 999999999 at most, which fits a 32-bit int.
        static const QRegularExpression digits(QStringLiteral("[0-9]{0,9}"));
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setValidator(new QRegularExpressionValidator(digits, line));
        return editor;
    }
};

}   // namespace

TQueryListForm::TQueryListForm(TDocFormCollection& dataSets, IDocFormOwner* owner, QWidget* parent)
    : QDialog(parent), dataSets_(dataSets), owner_(owner),
      working_(std::make_unique<TDocFormCollection>(owner, TCollection::FactoryOf<TDataSetItem>()))
{
    setObjectName(QStringLiteral("QueryListForm"));
    setWindowTitle(QStringLiteral("Источники данных"));
    working_->Assign(dataSets);

    ToolBar = new QToolBar(this);
    const auto add = [this](const char* name, const QString& caption) {
        QAction* action = ToolBar->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    NewAct = add("NewAct", QStringLiteral("Новый"));
    DelAct = add("DelAct", QStringLiteral("Удалить"));
    BuildAct = add("BuildAct", QStringLiteral("Мастер"));
    TypeBox = new QComboBox(this);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    TypeBox->addItems({QueryTypeText, CrossTypeText});
    ToolBar->addWidget(TypeBox);
    OKAct = add("OKAct", QStringLiteral("Записать"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    DataSetList = new QTableWidget(this);
    DataSetList->setObjectName(QStringLiteral("DataSetList"));
    DataSetList->setColumnCount(5);
    DataSetList->setHorizontalHeaderLabels({QString(), QStringLiteral("Номер"), QStringLiteral("Тип"), QString(),
                                            QStringLiteral("№ связи")});
    DataSetList->verticalHeader()->hide();
    DataSetList->setSelectionMode(QAbstractItemView::SingleSelection);
    const int widths[] = {32, 75, 126, 2, 54};
    for (int col = 0; col < 5; ++col)
        DataSetList->setColumnWidth(col, widths[col]);
    DataSetList->setColumnHidden(colQuery, true);
    DataSetList->setItemDelegate(new TNumberDelegate(DataSetList));
    QueryMemo = new QPlainTextEdit(this);
    QueryMemo->setObjectName(QStringLiteral("QueryMemo"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    QueryMemo->setFont(courier);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar);
    layout->addWidget(DataSetList, 1);
    layout->addWidget(QueryMemo, 1);
    layout->addLayout(buttons);
    resize(520, 460);

    filling_ = true;
    const int count = working_->Count();
    // An empty collection still gets one row, filled without a data set, so that a query can be
    // typed at once.
    DataSetList->setRowCount(qMax(count, 1));
    for (int row = 0; row < DataSetList->rowCount(); ++row)
        FillRow(row, row < count ? working_->ItemAs<TDataSetItem>(row) : nullptr);
    filling_ = false;

    connect(NewAct, &QAction::triggered, this, &TQueryListForm::NewRow);
    connect(DelAct, &QAction::triggered, this, &TQueryListForm::DeleteRow);
    connect(BuildAct, &QAction::triggered, this, ShowingErrors(this, [this] { BuildQuery(); }));
    connect(OKAct, &QAction::triggered, this, [this] {
        if (WriteBack())
            accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The signal activated comes only from the user's choice, so loading a row's type into the box
    // does not set its status again.
    connect(TypeBox, &QComboBox::activated, this, &TQueryListForm::TypeChosen);
    connect(DataSetList, &QTableWidget::currentCellChanged, this, &TQueryListForm::CurrentChanged);
    connect(QueryMemo, &QPlainTextEdit::textChanged, this, &TQueryListForm::UpdateActions);
    connect(DataSetList, &QTableWidget::itemChanged, this, &TQueryListForm::UpdateActions);
    DataSetList->setCurrentCell(0, colNumber);
    CurrentChanged(0, colNumber, -1, -1);
}

TQueryListForm::~TQueryListForm() = default;

QString TQueryListForm::CellText(int row, int col) const
{
    const QTableWidgetItem* cell = DataSetList->item(row, col);
    return cell ? cell->text() : QString();
}

void TQueryListForm::SetCellText(int row, int col, const QString& text)
{
    QTableWidgetItem* cell = DataSetList->item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        // Only the number and the link are typed in the grid.
        if (col != colNumber && col != colLink)
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        DataSetList->setItem(row, col, cell);
    }
    cell->setText(text);
}

void TQueryListForm::FillRow(int row, const TDataSetItem* dataSet)
{
    // The old value is put back because callers such as DeleteRow have the flag set already and
    // need it to stay set.
    const bool wasFilling = filling_;
    filling_ = true;
    SetCellText(row, colRowNumber, QString::number(row + 1));
    // An ID below 1 counts as not given: the third row (row 2) then shows 3. A link below 1 leaves
    // its cell empty.
    SetCellText(row, colNumber, dataSet && dataSet->ID >= 1 ? QString::number(dataSet->ID) : QString::number(row + 1));
    SetCellText(row, colType, dataSet && dataSet->Status() == bsCross ? CrossTypeText : QueryTypeText);
    SetCellText(row, colQuery, dataSet ? dataSet->Query : QString());
    SetCellText(row, colLink, dataSet && dataSet->LinkID >= 1 ? QString::number(dataSet->LinkID) : QString());
    filling_ = wasFilling;
}

// Rows and data sets of the copy stay in step: a row's data set is the copy's item at its place,
// and rows without one are only at the end.
TDataSetItem* TQueryListForm::EnsureDataSet(int row)
{
    // With one data set and row 3, three more are added, so that item 3 exists and the places
    // before it are filled.
    while (working_->Count() <= row)
        working_->Add();
    return working_->ItemAs<TDataSetItem>(row);
}

void TQueryListForm::StoreMemo(int row)
{
    if (row < 0 || row >= DataSetList->rowCount())
        return;
    const QString text = QueryMemo->toPlainText();
    // An untouched row at the end gets no data set as long as its memo is empty.
    if (row >= working_->Count() && text.isEmpty())
        return;
    EnsureDataSet(row);
    SetCellText(row, colQuery, text);
    SetCellText(row, colRowNumber, QString::number(row + 1));
}

void TQueryListForm::CurrentChanged(int row, int, int previousRow, int)
{
    // Moving within a row must not reload the memo, since the cell is older than the text being
    // typed.
    if (filling_ || row == previousRow)
        return;
    StoreMemo(previousRow);
    filling_ = true;
    QueryMemo->setPlainText(CellText(row, colQuery));
    TypeBox->setCurrentIndex(CellText(row, colType) == CrossTypeText ? 1 : 0);
    filling_ = false;
    UpdateActions();
}

void TQueryListForm::UpdateActions()
{
    const int last = DataSetList->rowCount() - 1;
    const int row = DataSetList->currentRow();
    // The cell of the current row lags behind the memo, so the memo is asked when the last row is
    // current.
    const QString lastQuery = row == last ? QueryMemo->toPlainText() : CellText(last, colQuery);
    NewAct->setEnabled(!lastQuery.trimmed().isEmpty());
    const bool hasContent = !QueryMemo->toPlainText().isEmpty() || !CellText(row, colLink).isEmpty() ||
                            row < working_->Count();
    DelAct->setEnabled(row > 0 || hasContent);
}

void TQueryListForm::NewRow()
{
    StoreMemo(DataSetList->currentRow());
    const int row = DataSetList->rowCount();
    EnsureDataSet(row - 1);
    DataSetList->insertRow(row);
    TDataSetItem* dataSet = EnsureDataSet(row);
    dataSet->ID = row + 1;
    FillRow(row, dataSet);
    DataSetList->setCurrentCell(row, colNumber);
}

void TQueryListForm::DeleteRow()
{
    const int row = DataSetList->currentRow();
    if (row < 0)
        return;
    if (row < working_->Count())
        working_->Delete(row);
    // Removing a row can move the current cell, and without the flag CurrentChanged would store
    // the deleted row's memo into another row.
    filling_ = true;
    if (DataSetList->rowCount() > 1) {
        DataSetList->removeRow(row);
        for (int r = 0; r < DataSetList->rowCount(); ++r)
            SetCellText(r, colRowNumber, QString::number(r + 1));
    } else {
        // The last remaining row is emptied instead of removed. FillRow writes 1 as its number, so
        // the number is cleared afterwards, and WriteBack skips the row while query and number are
        // both empty.
        FillRow(0, nullptr);
        SetCellText(0, colNumber, QString());
    }
    const int current = qMin(row, DataSetList->rowCount() - 1);
    DataSetList->setCurrentCell(current, colNumber);
    // CurrentChanged returns early under the flag, so the memo is loaded here.
    QueryMemo->setPlainText(CellText(current, colQuery));
    filling_ = false;
    UpdateActions();
}

void TQueryListForm::TypeChosen(int index)
{
    const int row = DataSetList->currentRow();
    if (row < 0)
        return;
    SetCellText(row, colType, index == 1 ? CrossTypeText : QueryTypeText);
    // The status goes into the working copy at once; WriteBack takes it from there and not from
    // the cell's text.
    EnsureDataSet(row)->SetStatus(index == 1 ? bsCross : bsForSelect);
}

void TQueryListForm::BuildQuery()
{
    const int row = DataSetList->currentRow();
    if (row < 0)
        return;
    StoreMemo(row);
    TDataSetItem* dataSet = EnsureDataSet(row);
    // The builder edits a block in a temporary list, so cancelling it leaves the data set's lists
    // unchanged.
    TExprList blocks(owner_);
    auto* block = static_cast<TDestExpr*>(blocks.Add());
    block->Assign(*dataSet);
    block->SetStatus(dataSet->Status());
    quint32 modes = BuilderMode(dataSet->Status());
    // The range takes in the value grid's ParamsMode 16, WhereMode 18, OrderMode 19 and GroupMode
    // 20, added to the mode for the data set's own status.
    for (int bit = 15; bit <= 20; ++bit)
        modes |= BuilderMode(bit);
    TBuildForm builder(blocks, modes, QStringLiteral("Запрос - %1").arg(CellText(row, colNumber)), owner_, this);
    if (builder.exec() != QDialog::Accepted || blocks.Count() == 0)
        return;
    // The block's lists and table; the number, link and text are the data set's own.
    dataSet->Assign(*blocks.GetItem(0));
    // The SQL is built from the lists just assigned and replaces what was typed by hand.
    dataSet->Query = dataSet->BuildSqlText();
    SetCellText(row, colQuery, dataSet->Query);
    QueryMemo->setPlainText(dataSet->Query);
}

bool TQueryListForm::WriteBack()
{
    const int current = DataSetList->currentRow();
    // The current row's query may be only in the memo yet, and the loop below reads the cells.
    StoreMemo(current);
    // The copy brings over added, deleted and rebuilt data sets; the loop then lays the typed
    // numbers, links and queries over it.
    dataSets_.Assign(*working_);
    try {
        for (int row = 0; row < DataSetList->rowCount(); ++row) {
            const QString query = CellText(row, colQuery);
            const QString number = CellText(row, colNumber).trimmed();
            if (query.isEmpty() && number.isEmpty())
                continue;
            auto* dataSet = row < dataSets_.Count() ? dataSets_.ItemAs<TDataSetItem>(row) : nullptr;
            if (!dataSet)
                continue;
            const int id = StrToInt(number);
            // A typed 0 becomes the row's place, so 0 in the third row gives 3. A link left empty
            // becomes 0, which FillRow shows as an empty cell again.
            dataSet->ID = id == 0 ? row + 1 : id;
            dataSet->LinkID = StrToIntDef(CellText(row, colLink).trimmed(), 0);
            dataSet->Query = query;
            const TDataSetItem* rowSet = row < working_->Count() ? working_->ItemAs<TDataSetItem>(row) : nullptr;
            dataSet->SetStatus(rowSet ? rowSet->Status() : static_cast<int>(bsForSelect));
        }
    } catch (...) {
        // False keeps the window open, since OKAct accepts only on true.
        ShowCurrentException(this);
        return false;
    }
    return true;
}
