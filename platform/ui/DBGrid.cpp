#include "platform/ui/DBGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/FieldValue.h"
#include "platform/ui/DBGridHeader.h"
#include "platform/ui/InplaceEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int DefaultIndicatorWidth = 11;
constexpr int WheelStep = 120;   // one notch of a mouse wheel

constexpr int CellMargin = 2;

}   // namespace

// Hands the painting of every data cell to its grid.
class TDBGridCellDelegate : public QStyledItemDelegate
{
public:
    explicit TDBGridCellDelegate(TDBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        grid_->paintDataCell(*painter, option.rect, index);
    }

private:
    TDBGrid* grid_;
};

TDBGrid::TDBGrid(QWidget* parent)
    : QTableView(parent), model_(new TDBGridModel(this)),
      titles_(new TDBGridHeader(Qt::Horizontal, this)), indicators_(new TDBGridHeader(Qt::Vertical, this)),
      selectedRows_([this] { return DataLink().Active() ? model_->DataSet() : nullptr; },
                    [this] { viewport()->update(); })
{
    setHorizontalHeader(titles_);
    setVerticalHeader(indicators_);
    setModel(model_);
    setItemDelegate(new TDBGridCellDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    titles_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    indicators_->setSectionResizeMode(QHeaderView::Fixed);
    indicators_->setMinimumSectionSize(1);
    indicators_->setDefaultSectionSize(fontMetrics().height() + 4);
    indicators_->setFixedWidth(DefaultIndicatorWidth);

    connect(model_, &TDBGridModel::cursorMoved, this, &TDBGrid::cursorMoved);
    connect(model_, &TDBGridModel::recordChanged, this, &TDBGrid::recordChanged);
    connect(model_, &TDBGridModel::editingChanged, indicators_->viewport(), qOverload<>(&QWidget::update));
    connect(model_, &TDBGridModel::columnsChanged, this, &TDBGrid::columnsChanged);
    connect(titles_, &QHeaderView::sectionResized, this,
            [this](int section, int, int newSize) { sectionResized(section, newSize); });
    connect(qApp, &QApplication::focusChanged, this, &TDBGrid::focusChanged);
    model_->OnUpdateData = [this] { UpdateData(); };
}

TDBGrid::~TDBGrid()
{
    disconnect(qApp, nullptr, this, nullptr);
    model_->disconnect(this);
    model_->OnUpdateData = nullptr;
    model_->SetDataSource(nullptr);
}

void TDBGrid::SetDataSource(TDataSource* source)
{
    HideEditor();
    model_->SetDataSource(source);
    updateRowCapacity();
}

void TDBGrid::SetOptions(TGridOptions options)
{
    options_ = options;
    titles_->setVisible(options & dgTitles);
    indicators_->setVisible(options & dgIndicator);
    setTabKeyNavigation(options & dgTabs);
    if (!(options & dgEditing))
        HideEditor();
    if (!(options & dgMultiSelect))
        selectedRows_.Clear();
    SetColumnAttributes();
    viewport()->update();
}

TColumn* TDBGrid::SelectedColumn() const
{
    return selectedIndex_ >= 0 && selectedIndex_ < Columns().Count() ? Columns()[selectedIndex_] : nullptr;
}

TField* TDBGrid::SelectedField() const
{
    const TColumn* column = SelectedColumn();
    return column ? column->Field() : nullptr;
}

void TDBGrid::SetSelectedIndex(int index)
{
    if (index < 0 || index >= Columns().Count() || index == selectedIndex_)
        return;
    const bool editing = EditorMode();
    if (editing) {
        UpdateData();
        HideEditor();
    }
    ColExit();
    selectedIndex_ = index;
    syncCurrentCell();
    ColEnter();
    if (editing)
        ShowEditor();
}

void TDBGrid::ColExit()
{
    if (OnColExit)
        OnColExit(this);
}

void TDBGrid::ColEnter()
{
    if (OnColEnter)
        OnColEnter(this);
}

bool TDBGrid::EditorMode() const
{
    return editor_ && !editor_->isHidden();
}

TInplaceEdit* TDBGrid::InplaceEditor() const
{
    return editor_;
}

void TDBGrid::SetEditorMode(bool value)
{
    value ? ShowEditor() : HideEditor();
}

int TDBGrid::VisibleRowCount() const
{
    return std::max(1, viewport()->height() / std::max(1, indicators_->defaultSectionSize()));
}

int TDBGrid::DataColumnAt(int x) const
{
    const int section = columnAt(x);
    return section < 0 ? -1 : model_->ColumnIndex(section);
}

int TDBGrid::ColumnWidth(int index) const
{
    if (index < 0 || index >= Columns().Count())
        return 0;
    const TColumn* column = Columns()[index];
    if (column->Width() > 0)
        return column->Width();
    const QFontMetrics metrics = fontMetrics();
    int width = column->Field() ? column->Field()->DisplayWidth() * metrics.horizontalAdvance(QLatin1Char('0')) + 4
                                : 64;
    if (options_ & dgTitles)
        width = std::max(width, metrics.horizontalAdvance(column->Title()) + 4);
    return width;
}

QChar TDBGrid::TypedCharacter(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty() || event->key() == Qt::Key_Delete)
        return QChar();
    const QChar ch = text[0];
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (modifiers == Qt::ControlModifier && ch.unicode() < 128 && ch.isLetter())
        return QChar(ch.toUpper().unicode() & 0x1f);
    return ch;
}

// ---- the platform grid's operations ----

void TDBGrid::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    TDataSet* dataSet = DataLink().Active() ? model_->DataSet() : nullptr;
    if (!dataSet)
        return;
    const bool ctrl = shift & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Up: selectRowsWhileMoving(-1, shift); break;
    case Qt::Key_Down: selectRowsWhileMoving(1, shift); break;
    case Qt::Key_PageUp: selectRowsWhileMoving(-VisibleRowCount(), shift); break;
    case Qt::Key_PageDown: selectRowsWhileMoving(VisibleRowCount(), shift); break;
    case Qt::Key_Home:
        if (ctrl)
            dataSet->First();
        else
            SetSelectedIndex(nextVisibleColumn(0, 1));
        break;
    case Qt::Key_End:
        if (ctrl)
            dataSet->Last();
        else
            SetSelectedIndex(nextVisibleColumn(Columns().Count() - 1, -1));
        break;
    case Qt::Key_Left:
        if (!EditorMode())
            SetSelectedIndex(nextVisibleColumn(selectedIndex_ - 1, -1));
        break;
    case Qt::Key_Right:
        if (!EditorMode())
            SetSelectedIndex(nextVisibleColumn(selectedIndex_ + 1, 1));
        break;
    case Qt::Key_Tab:
        if (options_ & dgTabs)
            tabTo(!(shift & Qt::ShiftModifier));
        break;
    case Qt::Key_F2: ShowEditor(); break;
    case Qt::Key_Escape: resetEditor(); break;
    default: break;
    }
}

// Enter opens the editor, or writes its text into the field and closes it.
void TDBGrid::KeyPress(QChar& key)
{
    if (key != QLatin1Char('\r'))
        return;
    if (EditorMode()) {
        UpdateData();
        HideEditor();
        key = QChar();
    } else if (EditableSelectedField()) {
        ShowEditor();
        key = QChar();
    }
    if (OnEnterKey)
        OnEnterKey(this);
}

void TDBGrid::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

bool TDBGrid::CanEditModify()
{
    TField* field = EditableSelectedField();
    if (!field || !field->CanModify() || (IsNonTextField(field) && !field->OnSetText))
        return false;
    return EditCurrentRecord();
}

void TDBGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState)
{
    if (row < TitleOffset() && col >= IndicatorOffset()) {
        const int section = model_->SectionOf(col - IndicatorOffset());
        if (section >= 0)
            titles_->PaintDefault(&painter, rect, section);
    } else if (col < IndicatorOffset() && row >= TitleOffset()) {
        const int section = row - TitleOffset();
        indicators_->PaintDefault(&painter, rect, section);
        if (section == model_->ActiveRow())
            drawIndicator(painter, rect);
    }
}

void TDBGrid::DrawColumnCell(QPainter& painter, const QRect& rect, int dataCol, TColumn* column,
                             TGridDrawState state)
{
    if (DefaultDrawing)
        DefaultDrawColumnCell(painter, rect, column);
    if (!Columns().Customized())
        DrawDataCell(painter, rect, column ? column->Field() : nullptr, state);
    if (OnDrawColumnCell)
        OnDrawColumnCell(this, painter, rect, dataCol, column, state);
}

void TDBGrid::DrawDataCell(QPainter& painter, const QRect& rect, TField* field, TGridDrawState state)
{
    if (OnDrawDataCell)
        OnDrawDataCell(this, painter, rect, field, state);
}

void TDBGrid::DefaultDrawColumnCell(QPainter& painter, const QRect& rect, TColumn* column) const
{
    painter.fillRect(rect, painter.brush());
    TField* field = column ? column->Field() : nullptr;
    if (!field)
        return;
    QString text;
    try {
        text = field->DisplayText();
    } catch (...) {
        return;   // a text handler that fails leaves the cell empty; painting goes on
    }
    const TAlignment alignment = column->Alignment();
    const Qt::Alignment flags = (alignment == taRightJustify ? Qt::AlignRight
                                 : alignment == taCenter      ? Qt::AlignHCenter
                                                              : Qt::AlignLeft) |
                                Qt::AlignVCenter;
    const QRect inner = rect.adjusted(CellMargin, 0, -CellMargin, 0);
    painter.drawText(inner, flags | Qt::TextSingleLine, text);
}

bool TDBGrid::HighlightCell(int, int, TGridDrawState state) const
{
    if ((state & gdSelected) && ((options_ & dgAlwaysShowSelection) || gridHasFocus()))
        return true;
    return (options_ & dgMultiSelect) && selectedRows_.Count() > 0 && selectedRows_.CurrentRowSelected();
}

void TDBGrid::TitleClick(TColumn* column)
{
    if (OnTitleClick)
        OnTitleClick(column);
}

void TDBGrid::EditButtonClick()
{
    const TColumn* column = SelectedColumn();
    if (column && column->HasPickList() && editor_) {
        editor_->DropDown(column->PickList);
        return;
    }
    if (OnEditButtonClick)
        OnEditButtonClick(this);
}

void TDBGrid::SetColumnAttributes()
{
    applyingAttributes_ = true;
    for (int section = 0; section < model_->columnCount(); ++section)
        setColumnWidth(section, ColumnWidth(model_->ColumnIndex(section)));
    if (options_ & dgIndicator)
        SetColWidths(0, DefaultIndicatorWidth);
    applyingAttributes_ = false;
}

// ---- helpers for descendants ----

bool TDBGrid::IsNonTextField(const TField* field)
{
    const TFieldType type = field->DataType();
    return type == ftBlob || type == ftMemo || type == ftBytes;
}

bool TDBGrid::DataSetEditing() const
{
    const TDataSet* dataSet = DataLink().Active() ? model_->DataSet() : nullptr;
    return dataSet && (dataSet->State() == dsEdit || dataSet->State() == dsInsert);
}

QRect TDBGrid::CellRect(int col, int row) const
{
    int x = 0;
    int width = 0;
    if (col < IndicatorOffset()) {
        x = indicators_->geometry().x();
        width = indicators_->width();
    } else {
        const int section = model_->SectionOf(col - IndicatorOffset());
        if (section < 0)
            return QRect();
        x = viewport()->geometry().x() + columnViewportPosition(section);
        width = columnWidth(section);
    }
    int y = 0;
    int height = 0;
    if (row < TitleOffset()) {
        y = titles_->geometry().y();
        height = titles_->height();
    } else {
        const int dataRow = row - TitleOffset();
        if (dataRow >= model_->rowCount())
            return QRect();
        y = viewport()->geometry().y() + rowViewportPosition(dataRow);
        height = rowHeight(dataRow);
    }
    return QRect(x, y, width, height);
}

void TDBGrid::SetColWidths(int col, int width)
{
    if (col < IndicatorOffset()) {
        indicators_->setFixedWidth(width);
        updateGeometries();
        return;
    }
    const int section = model_->SectionOf(col - IndicatorOffset());
    if (section >= 0)
        setColumnWidth(section, width);
}

TField* TDBGrid::EditableSelectedField() const
{
    if (ReadOnly || !(options_ & dgEditing) || !DataLink().Active() || DataLink().ReadOnly)
        return nullptr;
    const TColumn* column = SelectedColumn();
    return column && !column->ReadOnly() ? column->Field() : nullptr;
}

bool TDBGrid::EditCurrentRecord()
{
    return DataLink().Edit();
}

void TDBGrid::ShowEditor()
{
    if (EditorMode() || ReadOnly || !(options_ & dgEditing) || !DataLink().Active())
        return;
    TField* field = SelectedField();
    const QModelIndex index = currentIndex();
    if (!field || !index.isValid())
        return;
    if (DataLink().Modified)
        UpdateData();   // text left over from the cell edited before
    if (!editor_) {
        editor_ = new TInplaceEdit(this, viewport());
        connect(editor_, &QLineEdit::textEdited, this, [this] { DataLink().Modified = true; });
    }
    editorField_ = field;
    editorRecord_ = model_->DataSet()->GetBookmark();
    editor_->SetMaxTextLength(IsStringFieldType(field->DataType()) ? field->Size : 0);
    editor_->SetEditMask(field->EditMask);
    editor_->SetValue(field->Text());
    editor_->setAlignment(field->Alignment == taRightJustify ? Qt::AlignRight
                          : field->Alignment == taCenter      ? Qt::AlignHCenter
                                                              : Qt::AlignLeft);
    const TColumn* column = SelectedColumn();
    editor_->SetButton(column->HasPickList()                ? TInplaceEdit::PickListButton
                       : column->ButtonStyle == cbsEllipsis ? TInplaceEdit::EllipsisButton
                                                            : TInplaceEdit::NoButton);
    editor_->setGeometry(visualRect(index));
    editor_->show();
    editor_->setFocus();
    editor_->selectAll();
}

void TDBGrid::HideEditor()
{
    if (!EditorMode())
        return;
    if (editor_->hasFocus())
        setFocus();   // before hiding, so that the focus does not wander off the grid
    editor_->hide();
}

void TDBGrid::UpdateData()
{
    if (!editor_ || !editorField_ || !DataLink().Modified)
        return;
    editor_->ValidateEdit();
    try {
        editorField_->SetText(editor_->Value());
    } catch (EConvertError& error) {
        // The user knows the field by its column's title.
        if (const TColumn* column = SelectedColumn(); column && column->Field() == editorField_)
            error.Message = RelabelFieldValueMessage(error.Message, editorField_->DisplayName(), column->Title());
        throw;
    }
    DataLink().Modified = false;
}

// ---- following the data set ----

void TDBGrid::cursorMoved()
{
    if (!DataLink().Active()) {
        HideEditor();
        editorField_ = nullptr;
        selectedRows_.Clear();
    } else if (EditorMode() && model_->DataSet()->GetBookmark() != editorRecord_) {
        HideEditor();   // another record: the editor belonged to the one left
    }
    syncCurrentCell();
    syncScrollBar();
    indicators_->viewport()->update();
    if (EditorMode())
        editor_->setGeometry(visualRect(currentIndex()));
}

// Another text of the record replaces what the editor shows; pending typing is given up, as the
// record was changed under it.
void TDBGrid::recordChanged(TField* field)
{
    DataLink().Modified = false;
    if (EditorMode() && (!field || field == editorField_)) {
        const QString text = editorField_->Text();
        if (editor_->text() != editor_->TextOf(text))
            editor_->SetValue(text);
    }
}

void TDBGrid::columnsChanged(bool rebuilt)
{
    if (applyingAttributes_)
        return;
    if (rebuilt) {
        if (!DataLink().Active()) {
            HideEditor();
            editorField_ = nullptr;
        } else if (editorField_ && editorField_ != SelectedField()) {
            HideEditor();
        }
        const TColumn* selected = SelectedColumn();
        if (!selected || !selected->Visible())
            selectedIndex_ = std::max(0, nextVisibleColumn(0, 1));
    }
    SetColumnAttributes();
    if (rebuilt)
        LinkLayoutChanged();
    syncCurrentCell();
}

void TDBGrid::updateRowCapacity()
{
    model_->SetRowCapacity(VisibleRowCount());
}

void TDBGrid::syncCurrentCell()
{
    const int row = model_->ActiveRow();
    const int section = model_->SectionOf(selectedIndex_);
    if (row >= 0 && section >= 0)
        selectionModel()->setCurrentIndex(model_->index(row, section), QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clear();
}

// The scroll bar stands for the record number among the records read so far (or, for a data set
// without record numbers, for first, middle and last).
void TDBGrid::syncScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    const QSignalBlocker block(bar);
    const TDataSet* dataSet = DataLink().Active() ? model_->DataSet() : nullptr;
    if (!dataSet) {
        bar->setRange(0, 0);
        return;
    }
    if (dataSet->IsSequenced()) {
        bar->setPageStep(VisibleRowCount());
        bar->setRange(0, std::max(0, dataSet->RecordCount() - 1));
        if (dataSet->RecNo() > 0)
            bar->setValue(dataSet->RecNo() - 1);
    } else {
        bar->setPageStep(1);
        bar->setRange(0, 4);
        bar->setValue(dataSet->Bof() ? 0 : dataSet->Eof() ? 4 : 2);
    }
}

void TDBGrid::moveBy(int distance)
{
    if (distance != 0)
        model_->DataSet()->MoveBy(distance);
}

void TDBGrid::moveToRow(int row)
{
    if (row >= 0 && DataLink().Active())
        moveBy(row - DataLink().ActiveRecord());
}

void TDBGrid::selectCell(int row, int column)
{
    if (column >= 0)
        SetSelectedIndex(column);
    moveToRow(row);
}

int TDBGrid::nextVisibleColumn(int from, int step) const
{
    for (int index = from; index >= 0 && index < Columns().Count(); index += step)
        if (Columns()[index]->Visible())
            return index;
    return -1;
}

// Tab moves to the next cell, from the last column to the first of the next record.
void TDBGrid::tabTo(bool forward)
{
    const int step = forward ? 1 : -1;
    const int next = nextVisibleColumn(selectedIndex_ + step, step);
    if (next >= 0) {
        SetSelectedIndex(next);
        return;
    }
    if (model_->DataSet()->MoveBy(step) != 0)
        SetSelectedIndex(nextVisibleColumn(forward ? 0 : Columns().Count() - 1, step));
}

// Escape: the editor's typing is undone first, then the record's changes.
void TDBGrid::resetEditor()
{
    if (DataLink().Modified) {
        DataLink().Modified = false;
        if (editor_ && editorField_)
            editor_->SetValue(editorField_->Text());
    } else if (DataSetEditing()) {
        model_->DataSet()->Cancel();
    }
    HideEditor();
}

void TDBGrid::showEditorWithCharacter(QChar ch)
{
    ShowEditor();
    if (!EditorMode())
        return;
    QKeyEvent typed(QEvent::KeyPress, ch == QLatin1Char('\b') ? Qt::Key_Backspace : 0, Qt::NoModifier,
                    QString(ch));
    QCoreApplication::sendEvent(editor_, &typed);
}

// A key in the grid: KeyDown, then the character it types through KeyPress; a character left
// over opens the editor with it. Enter and Escape that find nothing to do go on to the window.
void TDBGrid::dispatchKey(QKeyEvent* event)
{
    int key = event->key();
    Qt::KeyboardModifiers shift = event->modifiers();
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        shift |= Qt::ShiftModifier;
    }
    const bool escapeUsed = EditorMode() || DataLink().Modified || DataSetEditing();
    KeyDown(key, shift);
    if (key == 0)
        return;
    if (key == Qt::Key_Escape && !escapeUsed)
        event->ignore();
    QChar ch = TypedCharacter(event);
    if (ch.isNull())
        return;
    KeyPress(ch);
    if (ch.isNull())
        return;
    if (ch == QLatin1Char('\r'))
        event->ignore();
    else if ((ch >= QLatin1Char(' ') && ch != QChar(0x7f)) || ch == QLatin1Char('\b'))
        showEditorWithCharacter(ch);
}

// ---- data cells ----

bool TDBGrid::gridHasFocus() const
{
    return ownsFocusOf(QApplication::focusWidget());
}

void TDBGrid::paintDataCell(QPainter& painter, const QRect& rect, const QModelIndex& index)
{
    const int columnIndex = model_->ColumnIndex(index.column());
    if (columnIndex < 0 || !DataLink().Active() || index.row() >= DataLink().RecordCount())
        return;
    TColumn* column = Columns()[columnIndex];
    TGridDrawState state;
    if (index.row() == model_->ActiveRow() && ((options_ & dgRowSelect) || columnIndex == selectedIndex_)) {
        state |= gdSelected;
        if (columnIndex == selectedIndex_ && gridHasFocus())
            state |= gdFocused;
    }
    const int active = DataLink().ActiveRecord();
    DataLink().SetActiveRecord(index.row());
    painter.save();
    painter.setFont(font());
    painter.setBrush(column->Color().isValid() ? column->Color() : palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    try {
        if (HighlightCell(columnIndex, index.row(), state)) {
            painter.setBrush(palette().color(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
        }
        DrawColumnCell(painter, rect, columnIndex, column, state);
    } catch (...) {
        // A window's drawing that fails leaves the cell as it is; painting goes on.
    }
    painter.restore();
    DataLink().SetActiveRecord(active);
    if (DefaultDrawing && (state & gdFocused) && !(options_ & dgRowSelect) && window()->isActiveWindow()) {
        painter.save();
        painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.restore();
    }
}

void TDBGrid::selectRowsWhileMoving(int distance, Qt::KeyboardModifiers shift)
{
    if (!(options_ & dgMultiSelect)) {
        moveBy(distance);
        return;
    }
    if (!(shift & Qt::ShiftModifier)) {
        selectedRows_.Clear();
        moveBy(distance);
        return;
    }
    TDataSet* dataSet = model_->DataSet();
    const int step = distance < 0 ? -1 : 1;
    selectedRows_.SetCurrentRowSelected(true);
    for (int moved = 0; moved != distance; moved += step) {
        if (dataSet->MoveBy(step) == 0)
            break;
        selectedRows_.SetCurrentRowSelected(true);
    }
}

// ---- fixed cells ----

void TDBGrid::paintFixedSection(const TDBGridHeader* header, QPainter& painter, const QRect& rect, int section)
{
    const QPoint origin = header->viewport()->mapTo(this, QPoint(0, 0));
    painter.save();
    painter.translate(-origin);
    if (header == titles_) {
        const int column = model_->ColumnIndex(section);
        if (column >= 0)
            DrawCell(painter, IndicatorOffset() + column, 0, rect.translated(origin), gdFixed);
    } else {
        TGridDrawState state = gdFixed;
        if (section == model_->ActiveRow())
            state |= gdSelected;
        DrawCell(painter, 0, TitleOffset() + section, rect.translated(origin), state);
    }
    painter.restore();
}

// The current record's mark: an arrow while browsing, an I-beam while editing, an asterisk for a
// new record.
void TDBGrid::drawIndicator(QPainter& painter, const QRect& rect) const
{
    const QPoint c = rect.center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(palette().color(QPalette::WindowText));
    switch (model_->DataSet()->State()) {
    case dsEdit:
        painter.drawLine(c.x(), c.y() - 4, c.x(), c.y() + 4);
        painter.drawLine(c.x() - 2, c.y() - 4, c.x() + 2, c.y() - 4);
        painter.drawLine(c.x() - 2, c.y() + 4, c.x() + 2, c.y() + 4);
        break;
    case dsInsert: painter.drawText(rect, Qt::AlignCenter, QStringLiteral("*")); break;
    default:
        painter.drawPolygon(QPolygon({QPoint(c.x() - 2, c.y() - 4), QPoint(c.x() + 2, c.y()),
                                      QPoint(c.x() - 2, c.y() + 4)}));
        break;
    }
    painter.restore();
}

void TDBGrid::headerPressed(const TDBGridHeader* header, QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (header == titles_) {
        headerPressed_ = true;
        titlePressed_ = titles_->logicalIndexAt(event->position().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    try {
        moveToRow(indicators_->logicalIndexAt(event->position().toPoint()));
    } catch (...) {
        ShowCurrentException(this);
        cursorMoved();
    }
}

void TDBGrid::headerReleased(const TDBGridHeader* header, QMouseEvent* event)
{
    const QPoint at = header->viewport()->mapTo(this, event->position().toPoint());
    try {
        MouseUp(event->button(), event->modifiers(), at.x(), at.y());
        const int section = header == titles_ ? titles_->logicalIndexAt(event->position().toPoint()) : -1;
        const int column = model_->ColumnIndex(section);
        if (event->button() == Qt::LeftButton && gridState_ == gsNormal && section >= 0 && section == titlePressed_ &&
            column >= 0)
            TitleClick(Columns()[column]);
    } catch (...) {
        ShowCurrentException(this);
    }
    headerPressed_ = false;
    titlePressed_ = -1;
    gridState_ = gsNormal;
}

void TDBGrid::sectionResized(int section, int newSize)
{
    if (applyingAttributes_)
        return;
    if (headerPressed_)
        gridState_ = gsColSizing;
    const int column = model_->ColumnIndex(section);
    if (column >= 0) {
        applyingAttributes_ = true;
        Columns()[column]->SetWidth(newSize);
        applyingAttributes_ = false;
    }
    if (EditorMode())
        editor_->setGeometry(visualRect(currentIndex()));
}

// ---- focus ----

bool TDBGrid::ownsFocusOf(const QWidget* widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

// The focus went to another control of the same window (not to another window, a modal dialog
// included, which leaves the grid the window's focused control).
void TDBGrid::focusChanged(QWidget* old, QWidget* now)
{
    if (OnExit && ownsFocusOf(old) && now && !ownsFocusOf(now) && now->window() == window())
        OnExit(this);
}

// ---- Qt ----

void TDBGrid::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    try {
        dispatchKey(event);
    } catch (...) {
        ShowCurrentException(this);
        cursorMoved();
    }
}

void TDBGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    try {
        if (event->button() == Qt::LeftButton && DataLink().Active()) {
            const QModelIndex index = indexAt(event->position().toPoint());
            if (index.isValid()) {
                const Qt::KeyboardModifiers shift = event->modifiers();
                if ((options_ & dgMultiSelect) && (shift & Qt::ShiftModifier)) {
                    SetSelectedIndex(model_->ColumnIndex(index.column()));
                    selectRowsWhileMoving(index.row() - DataLink().ActiveRecord(), shift);
                } else {
                    if ((options_ & dgMultiSelect) && !(shift & Qt::ControlModifier))
                        selectedRows_.Clear();
                    selectCell(index.row(), model_->ColumnIndex(index.column()));
                    if ((options_ & dgMultiSelect) && (shift & Qt::ControlModifier))
                        selectedRows_.SetCurrentRowSelected(!selectedRows_.CurrentRowSelected());
                }
            }
        }
        if (OnMouseDown)
            OnMouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
    } catch (...) {
        ShowCurrentException(this);
        cursorMoved();
    }
}

void TDBGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    try {
        MouseUp(event->button(), event->modifiers(), at.x(), at.y());
    } catch (...) {
        ShowCurrentException(this);
    }
}

void TDBGrid::mouseDoubleClickEvent(QMouseEvent*)
{
    try {
        if (OnDblClick)
            OnDblClick(this);
    } catch (...) {
        ShowCurrentException(this);
    }
}

void TDBGrid::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (OnMouseMove) {
        const QPoint at = event->position().toPoint();
        OnMouseMove(this, event->modifiers(), at.x(), at.y());
    }
}

// One record per notch, as the scroll bar's arrows.
void TDBGrid::wheelEvent(QWheelEvent* event)
{
    event->accept();
    wheelDelta_ += event->angleDelta().y();
    const int notches = wheelDelta_ / WheelStep;
    wheelDelta_ -= notches * WheelStep;
    if (notches == 0 || !DataLink().Active())
        return;
    try {
        moveBy(-notches);
    } catch (...) {
        ShowCurrentException(this);
        cursorMoved();
    }
}

bool TDBGrid::viewportEvent(QEvent* event)
{
    const bool result = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        updateRowCapacity();
    return result;
}

void TDBGrid::updateGeometries()
{
    QTableView::updateGeometries();
    syncScrollBar();
    if (EditorMode())
        editor_->setGeometry(visualRect(currentIndex()));
}

// All rows shown fit the viewport: only the columns scroll.
void TDBGrid::scrollContentsBy(int dx, int)
{
    QTableView::scrollContentsBy(dx, 0);
}

void TDBGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QScrollBar* bar = verticalScrollBar();
    const QSignalBlocker block(bar);
    const int value = bar->value();
    QTableView::scrollTo(index, hint);
    bar->setValue(value);
}

// The scroll bar moves the data set, as the platform's grid did.
void TDBGrid::verticalScrollbarAction(int action)
{
    TDataSet* dataSet = DataLink().Active() ? model_->DataSet() : nullptr;
    if (!dataSet)
        return;
    try {
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: moveBy(DataLink().RecordCount() - DataLink().ActiveRecord()); break;
        case QAbstractSlider::SliderSingleStepSub: moveBy(-DataLink().ActiveRecord() - 1); break;
        case QAbstractSlider::SliderPageStepAdd: moveBy(VisibleRowCount()); break;
        case QAbstractSlider::SliderPageStepSub: moveBy(-VisibleRowCount()); break;
        case QAbstractSlider::SliderToMinimum: dataSet->First(); break;
        case QAbstractSlider::SliderToMaximum: dataSet->Last(); break;
        case QAbstractSlider::SliderMove: {
            const int position = verticalScrollBar()->sliderPosition();
            if (dataSet->IsSequenced())
                dataSet->SetRecNo(position + 1);
            else if (position == 0)
                dataSet->First();
            else if (position == 4)
                dataSet->Last();
            else if (position != 2)
                moveBy(position < 2 ? -VisibleRowCount() : VisibleRowCount());
            break;
        }
        default: break;
        }
    } catch (...) {
        ShowCurrentException(this);
    }
    cursorMoved();
}
