#include "platform/ui/DBGridModel.h"

#include "platform/data/DataSet.h"

// ---- TGridDataLink ----

void TGridDataLink::ActiveChanged()
{
    Modified = false;
    model_->rebuild();
}

void TGridDataLink::DataSetChanged()
{
    model_->syncRows();
}

void TGridDataLink::DataSetScrolled(int)
{
    model_->syncRows();
}

void TGridDataLink::EditingChanged()
{
    emit model_->editingChanged();
}

void TGridDataLink::LayoutChanged()
{
    model_->rebuild();
}

void TGridDataLink::RecordChanged(TField* field)
{
    const int row = model_->ActiveRow();
    if (row >= 0 && model_->columnCount() > 0)
        emit model_->dataChanged(model_->index(row, 0), model_->index(row, model_->columnCount() - 1));
    emit model_->recordChanged(field);
}

// The columns keep their places and show nothing until the grid hears of the new fields.
void TGridDataLink::FieldsDestroyed()
{
    model_->Columns().ForgetFields();
}

void TGridDataLink::UpdateData()
{
    if (Modified && model_->OnUpdateData)
        model_->OnUpdateData();
}

// ---- TDBGridModel ----

TDBGridModel::TDBGridModel(QObject* parent)
    : QAbstractTableModel(parent), link_(std::make_unique<TGridDataLink>(this)),
      columns_([this](TDBGridColumns::Change change) { columnsChange(change); })
{
}

TDBGridModel::~TDBGridModel()
{
    // Detach without telling the views, which may already be gone.
    const QSignalBlocker block(this);
    link_->SetDataSource(nullptr);
}

void TDBGridModel::SetDataSource(TDataSource* source)
{
    link_->SetDataSource(source);
}

int TDBGridModel::ColumnIndex(int section) const
{
    return section >= 0 && section < static_cast<int>(visible_.size()) ? visible_[section] : -1;
}

int TDBGridModel::SectionOf(int columnIndex) const
{
    for (size_t i = 0; i < visible_.size(); ++i)
        if (visible_[i] == columnIndex)
            return static_cast<int>(i);
    return -1;
}

TField* TDBGridModel::FieldAt(int section) const
{
    const int column = ColumnIndex(section);
    return column >= 0 ? columns_[column]->Field() : nullptr;
}

void TDBGridModel::SetRowCapacity(int rows)
{
    if (rows == link_->BufferCount())
        return;
    link_->SetBufferCount(rows);   // the data set reads the records that now fit, telling no one
    syncRows();
}

int TDBGridModel::ActiveRow() const
{
    if (!link_->Active() || link_->RecordCount() == 0)
        return -1;
    const int row = link_->ActiveRecord();
    return row < rows_ ? row : -1;
}

// Columns and rows anew: after opening or closing, and when fields or columns came or went.
void TDBGridModel::rebuild()
{
    if (rebuilding_)
        return;
    rebuilding_ = true;
    beginResetModel();
    columns_.Update(link_->Active() ? link_->DataSet() : nullptr);
    visible_.clear();
    for (int i = 0; i < columns_.Count(); ++i)
        if (columns_[i]->Visible())
            visible_.push_back(i);
    rows_ = link_->Active() ? link_->RecordCount() : 0;
    endResetModel();
    rebuilding_ = false;
    emit columnsChanged(true);
    emit cursorMoved();
}

// The record window moved or was read again: rows come and go at its end, every cell may differ.
void TDBGridModel::syncRows()
{
    const int rows = link_->Active() ? link_->RecordCount() : 0;
    if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    if (rows_ > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    emit cursorMoved();
}

void TDBGridModel::columnsChange(TDBGridColumns::Change change)
{
    if (change == TDBGridColumns::Change::Layout) {
        rebuild();
        return;
    }
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit columnsChanged(false);
}

int TDBGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int TDBGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(visible_.size());
}

namespace {

Qt::Alignment qtAlignment(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}   // namespace

QVariant TDBGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    TField* field = FieldAt(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(qtAlignment(columns_[ColumnIndex(index.column())]->Alignment()));
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !field)
        return {};
    // The rows shown can run ahead of a data set whose controls are switched off.
    if (!link_->Active() || index.row() >= link_->RecordCount())
        return {};
    const int active = link_->ActiveRecord();
    link_->SetActiveRecord(index.row());
    QString text;
    try {
        text = role == Qt::DisplayRole ? field->DisplayText() : field->Text();
    } catch (...) {
        // A text handler that fails leaves the cell empty; painting goes on.
    }
    link_->SetActiveRecord(active);
    return text;
}

QVariant TDBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const int column = ColumnIndex(section);
        return column >= 0 ? columns_[column]->Title() : QVariant();
    }
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole) {
        const int column = ColumnIndex(section);
        return column >= 0 ? QVariant::fromValue(qtAlignment(columns_[column]->TitleAlignment())) : QVariant();
    }
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString();   // the indicator column has no text
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TDBGridModel::flags(const QModelIndex& index) const
{
    // Cells are edited through the grid's own editor on the current record, never by the view.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
