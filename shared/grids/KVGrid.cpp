#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"

#include <QLineEdit>
#include <QPainter>

namespace {

// Page Up and Page Down step the field's data set one record.
void pageThroughRecords(TField* field, int& key)
{
    if (!field || (key != Qt::Key_PageUp && key != Qt::Key_PageDown))
        return;
    TDataSet* dataSet = field->DataSet();
    if (key == Qt::Key_PageUp)
        dataSet->Prior();
    else
        dataSet->Next();
    key = 0;
}

}   // namespace

// ---- TkvColumn ----

TkvColumn::TkvColumn(TDBGridColumns* owner) : TColumn(owner)
{
    titleAlignment_ = taCenter;
}

// ---- TKVGrid ----

TKVGrid::TKVGrid(QWidget* owner) : TLookupGrid(owner)
{
    Columns().SetColumnFactory([](TDBGridColumns* columns) { return std::make_unique<TkvColumn>(columns); });
}

void TKVGrid::SetColumnLabel(QLineEdit* label)
{
    columnLabel_ = label;
    updateColumnHint();
}

void TKVGrid::SetMultiSelect(bool value)
{
    SetOptions(value ? Options() | dgMultiSelect : Options() & ~TGridOptions(dgMultiSelect));
}

void TKVGrid::SetShowGlyphs(bool value)
{
    showGlyphs_ = value;
    viewport()->update();
}

TkvColumn* TKVGrid::FindColumnByField(const QString& fieldName) const
{
    const QString name = fieldName.trimmed();
    for (int i = 0; i < Columns().Count(); ++i)
        if (Columns()[i]->FieldName() == name)
            return Column(i);
    return nullptr;
}

void TKVGrid::updateColumnHint()
{
    const int index = SelectedIndex();
    if (index < 0 || index >= Columns().Count())
        return;
    const TkvColumn* column = Column(index);
    setToolTip(column->FullName.isEmpty() ? column->Title() : column->FullName);
    if (columnLabel_)
        columnLabel_->setText(toolTip());
}

void TKVGrid::ColEnter()
{
    TLookupGrid::ColEnter();
    updateColumnHint();
}

void TKVGrid::focusInEvent(QFocusEvent* event)
{
    TLookupGrid::focusInEvent(event);
    updateColumnHint();
}

// The background the painter brings (the column's colour, or the highlight) is what the window's
// handler gets and what the cell is filled with.
void TKVGrid::DrawColumnCell(QPainter& painter, const QRect& rect, int dataCol, TColumn* column,
                             TGridDrawState state)
{
    if (OnGetCellParams) {
        QFont font = painter.font();
        QColor fontColor = painter.pen().color();
        QColor background = painter.brush().color();
        OnGetCellParams(this, column->Field(), font, fontColor, background, HighlightCell(dataCol, DataLink().ActiveRecord(), state));
        painter.setFont(font);
        painter.setPen(fontColor);
        painter.setBrush(background);
    }
    TLookupGrid::DrawColumnCell(painter, rect, dataCol, column, state);
}

// ---- TKVDBEdit ----

TKVDBEdit::TKVDBEdit(QWidget* parent) : TLookupEdit(parent) {}

void TKVDBEdit::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    TLookupEdit::KeyDown(key, shift);
    pageThroughRecords(Field(), key);
}

void TKVDBEdit::KeyPress(QChar& key)
{
    TypeDecimalSeparator(Field(), key);
    TLookupEdit::KeyPress(key);
}

// ---- TKVDBMemo ----

TKVDBMemo::TKVDBMemo(QWidget* parent) : TLookupDBMemo(parent) {}

void TKVDBMemo::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    TLookupDBMemo::KeyDown(key, shift);
    pageThroughRecords(Field(), key);
}
