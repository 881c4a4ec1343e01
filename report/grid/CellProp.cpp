/*
 * Keeps the state of grid cells and the rows that own them. Border, alignment, color, rounding and
 * angle are read from a style the grid holds under StyleIndex; a setter has a changed copy
 * registered and takes over its number, so cells can share styles. Pictures, extended properties
 * and row types are made on first request. TRowList owns the cells by slot, and its move methods
 * keep their Col and Row in step with the new places.
 */
#include "report/grid/CellProp.h"

#include "report/grid/CellPicture.h"
#include "report/grid/CellStyle.h"
#include "report/grid/RepGridModel.h"
#include "report/template/CustomItem.h"

#include "platform/text/StringList.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Stands in when a cell has no grid or its StyleIndex names no style, so Style() never returns
// null.
const TCellStyle& DefaultCellStyle()
{
    static const TCellStyle style;
    return style;
}

} // namespace

void TRowType::CopyRowType(const TRowType& source)
{
    Kind = source.Kind;
    Group = source.Group;
    EndPage = source.EndPage;
}

void TRepPicture::Load(const QByteArray& bytes, int kind)
{
    // An unknown kind leaves the present picture as it was.
    if (kind < ptBitmap || kind > ptJpeg)
        return;
    Kind = kind;
    Data = bytes;
    Image = DecodeCellImage(bytes, kind);
}

void TRepPicture::Clear()
{
    Kind = -1;
    Data.clear();
    Image = QImage();
}

TCellProp::TCellProp(TRepGridModel* grid) : grid_(grid) {}

TCellProp::~TCellProp() = default;

const TCellStyle* TCellProp::Style() const
{
    const TCellStyle* style = grid_ ? grid_->GetStyle(StyleIndex) : nullptr;
    return style ? style : &DefaultCellStyle();
}

void TCellProp::UseStyle(std::unique_ptr<TCellStyle> style)
{
    // The style passed in is freed on return; the cell keeps just its number. Without a grid the
    // number is -1, and the getters answer from the default style.
    StyleIndex = grid_ ? grid_->RegisterStyle(style.get()) : -1;
}

const TLineStyle* TCellProp::GetBorder(int side) const
{
    return Style()->GetStyleBorder(side);
}

void TCellProp::SetBorder(int side, const TLineStyle* line)
{
    if (side < 0 || side > 3 || !grid_)
        return;
    // A border is kept twice, as a line number here and within the style, and both change
    // together. SetBorderNumber changes the line number alone.
    BorderLines[side] = static_cast<quint8>(line ? grid_->LineNumber(*line) : 0);
    StyleIndex = grid_->StyleWithBorder(StyleIndex, line, side);
}

int TCellProp::GetAlignment() const { return Style()->Flags; }

void TCellProp::SetAlignment(int flags)
{
    // An unchanged value skips copying and registering a style.
    if (flags != GetAlignment())
        UseStyle(Style()->CopyWithFlags(flags));
}

TColor TCellProp::GetColor() const { return Style()->Background; }

void TCellProp::SetColor(TColor color)
{
    UseStyle(Style()->CopyWithBackground(color));
}

qint8 TCellProp::GetRound() const { return Style()->Round; }

void TCellProp::SetRound(qint8 decimals)
{
    if (decimals != GetRound())
        UseStyle(Style()->CopyWithRound(decimals));
}

qint16 TCellProp::GetAngle() const { return Style()->Rotate; }

void TCellProp::SetAngle(qint16 angle)
{
    if (angle != GetAngle())
        UseStyle(Style()->CopyWithRotate(angle));
}

bool TCellProp::GetTransparent() const
{
    return picture_ && picture_->HasGraphic() && picture_->Transparent;
}

void TCellProp::SetTransparent(bool transparent)
{
    // Transparency belongs to the picture, so a graphic must be loaded first; before that the call
    // does nothing and GetTransparent gives false.
    if (picture_ && picture_->HasGraphic())
        picture_->Transparent = transparent;
}

void TCellProp::LoadPicture(const QString& fileName)
{
    // The suffix chooses the kind, with PNG filed under bitmap and SVG under metafile;
    // DecodeCellImage then goes by the bytes. An unknown suffix or a file that can't be opened
    // leaves the picture unchanged.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    int kind = -1;
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("png"))
        kind = ptBitmap;
    else if (suffix == QLatin1String("emf") || suffix == QLatin1String("wmf") || suffix == QLatin1String("svg"))
        kind = ptMetafile;
    else if (suffix == QLatin1String("ico"))
        kind = ptIcon;
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        kind = ptJpeg;
    QFile file(fileName);
    if (kind >= 0 && file.open(QIODevice::ReadOnly))
        LoadPictureData(file.readAll(), kind);
}

void TCellProp::LoadPictureFromBuffer(QByteArrayView bytes, int pictureType)
{
    LoadPictureData(bytes, pictureType);
}

void TCellProp::LoadPictureData(QByteArrayView bytes, int kind)
{
    GetPicture()->Load(bytes.toByteArray(), kind);
}

void TCellProp::LoadPictureText(QByteArrayView bytes)
{
    if (bytes.isEmpty()) {
        if (picture_)
            picture_->Clear();
        return;
    }
    LoadPictureData(bytes, bytes.startsWith("BM") ? ptBitmap : ptMetafile);
}

void TCellProp::Assign(const TCellProp& source)
{
    if (&source == this)
        return;
    Col = source.Col;
    Row = source.Row;
    BorderLines = source.BorderLines;
    rowSpan_ = source.rowSpan_;
    colSpan_ = source.colSpan_;
    StyleIndex = source.StyleIndex;
    ExtFlags = source.ExtFlags;
    // The cell gets its own picture object, so later changes to one cell don't show in the other.
    // The bytes and the image are shared by Qt until one side changes them.
    picture_ = source.picture_ ? std::make_unique<TRepPicture>(*source.picture_) : nullptr;
    if (source.props_)
        GetProps()->SetText(source.props_->Text());
}

TStringList* TCellProp::GetProps()
{
    if (!props_)
        props_ = std::make_unique<TStringList>();
    return props_.get();
}

TRepPicture* TCellProp::GetPicture()
{
    // The new picture has Kind -1, so a non-null picture_ doesn't mean there is a graphic; callers
    // test HasGraphic as well.
    if (!picture_)
        picture_ = std::make_unique<TRepPicture>();
    return picture_.get();
}

TCustomItem* TCellProp::GetCellObject()
{
    if (!cellObject_ && grid_)
        cellObject_ = grid_->CreateCellObject();
    return cellObject_;
}

void TCellProp::SetCellObject(TCustomItem* object)
{
    if (cellObject_ && cellObject_ != object) {
        // An object in a collection is removed through it, so the collection keeps no pointer to a
        // freed item; one without a collection is deleted directly. Setting the same object again
        // frees nothing.
        if (TCollection* collection = cellObject_->Collection())
            collection->Delete(cellObject_->Index());
        else
            delete cellObject_;
    }
    cellObject_ = object;
}

void TCellProp::SetBorderNumber(int side, int number)
{
    if (side == -1)
        BorderLines.fill(static_cast<quint8>(number));
    else if (side >= 0 && side < 4)
        BorderLines[side] = static_cast<quint8>(number);
}

void TCellProp::ApplyAlignmentKind(int kind)
{
    // Kinds 0 to 2 place the text horizontally, 3 to 5 vertically, 6 to 9 switch wrapping and
    // clipping, and 10 justifies with wrapping. Each clears the flags it would contradict and
    // keeps the rest: tfRight | tfVCenter with kind 1 becomes tfCenter | tfVCenter.
    int flags = GetAlignment();
    switch (kind) {
    case 0: flags &= ~(tfCenter | tfRight | tfJustify); break;
    case 1: flags = (flags | tfCenter) & ~(tfRight | tfJustify); break;
    case 2: flags = (flags | tfRight) & ~(tfCenter | tfJustify); break;
    case 3: flags &= ~(tfVCenter | tfBottom | tfSingleLine); break;
    // Middle and bottom placement go together with a single line, so kinds 4 and 5 set
    // tfSingleLine, and kind 6 removes it along with the placement when it turns wrapping on.
    case 4: flags = (flags | tfVCenter | tfSingleLine) & ~tfBottom; break;
    case 5: flags = (flags | tfBottom | tfSingleLine) & ~tfVCenter; break;
    case 6: flags = (flags | tfWordBreak) & ~(tfSingleLine | tfVCenter | tfBottom | tfNoClip); break;
    case 7: flags |= tfNoClip; break;
    case 8: flags &= ~tfWordBreak; break;
    case 9: flags &= ~tfNoClip; break;
    case 10:
        flags &= ~(tfCenter | tfRight | tfVCenter | tfBottom | tfWordBreak | tfNoClip | tfJustify);
        flags |= tfWordBreak | tfJustify;
        break;
    default: return;
    }
    SetAlignment(flags);
}

void TCellProp::AttachToMaster(TCellProp* master)
{
    if (!master || master == this) {
        Master = nullptr;
        return;
    }
    // A covered cell gives up its own span, text and style. Detaching it later, with null or the
    // cell itself, doesn't bring them back.
    Master = master;
    colSpan_ = 0;
    rowSpan_ = 0;
    Text.clear();
    StyleIndex = -1;
}

bool TCellProp::IsEmptyCell() const
{
    if (IsCovered())
        return true;
    // Any style number of 0 or more counts as content here, even a plain style. HasNoDecoration
    // looks into the style instead and ignores the text.
    if (StyleIndex >= 0 || HasSpan() || (picture_ && picture_->HasGraphic()) || !Text.isEmpty())
        return false;
    return !cellObject_ || cellObject_->IsEmptyValue();
}

bool TCellProp::HasNoDecoration() const
{
    if (picture_ && picture_->HasGraphic())
        return false;
    const TStyleTable* table = grid_ ? grid_->GetStyleList() : nullptr;
    if (table && table->IsValid(StyleIndex)) {
        const TCellStyle* style = table->Style(StyleIndex);
        if (style->HasBorder() || style->Background != clWindow)
            return false;
    }
    return true;
}

bool TCellProp::LocateCell()
{
    if (!grid_)
        return false;
    TRowList& rows = grid_->Rows();
    // Searches by address from row 1, within both the grid's and the list's row count. Col and Row
    // stay as they were when the cell isn't found.
    for (int row = 1; row < grid_->RowCount() && row < rows.Count(); ++row) {
        const int col = rows.FindInRow(row, this);
        if (col >= 0) {
            Col = col;
            Row = row;
            return true;
        }
    }
    return false;
}

int TCellProp::NextColAfter()
{
    if (Col < 0 && !LocateCell())
        return grid_ ? grid_->ColCount() : 0;
    // A cell at column 3 with a span of 2 covers 3 to 5, so the next is 6. A cell that can't be
    // located yields the column count instead.
    return Col + colSpan_ + 1;
}

int TCellProp::NextRowAfter()
{
    if (Row < 0 && !LocateCell())
        return grid_ ? grid_->RowCount() : 0;
    return Row + rowSpan_ + 1;
}

int TCellProp::SpanWidth() const
{
    int width = 0;
    // With widths 50 and 60 and a grid line of 1, a cell spanning one more column gives 51 + 61 =
    // 112. There is no search as in NextColAfter, so Col must be set beforehand; SpanHeight needs
    // Row in the same way.
    for (int col = Col; grid_ && col <= Col + colSpan_; ++col)
        width += grid_->GetColWidth(col) + grid_->GridLineWidth;
    return width;
}

int TCellProp::SpanHeight() const
{
    int height = 0;
    for (int row = Row; grid_ && row <= Row + rowSpan_; ++row)
        height += grid_->GetRowHeight(row) + grid_->GridLineWidth;
    return height;
}

int TRowList::AddRow(int index)
{
    auto row = std::make_unique<TColList>();
    // Each row has columnCount_ slots, all empty at first. Cells in the rows below keep their Row
    // value here, unlike in MoveRow.
    row->Cells.resize(columnCount_);
    if (index < 0 || index >= Count())
        index = Count();
    rows_.insert(rows_.begin() + index, std::move(row));
    return index;
}

void TRowList::DeleteRow(int index)
{
    if (index >= 0 && index < Count())
        rows_.erase(rows_.begin() + index);
}

TRowType* TRowList::RowType(int row)
{
    if (row < 0 || row >= Count())
        return nullptr;
    auto& rowType = rows_[row]->RowType;
    if (!rowType)
        rowType = std::make_unique<TRowType>();
    return rowType.get();
}

const TRowType* TRowList::FindRowType(int row) const
{
    // Unlike RowType, a lookup here creates nothing and gives null for a row whose type was never
    // requested.
    return row >= 0 && row < Count() ? rows_[row]->RowType.get() : nullptr;
}

TCellProp* TRowList::GetCell(int row, int slot) const
{
    if (row < 0 || row >= Count() || slot < 1 || slot >= columnCount_)
        return nullptr;
    return rows_[row]->Cells[slot].get();
}

void TRowList::SetCell(int row, int slot, std::unique_ptr<TCellProp> cell)
{
    // Outside these bounds the cell is freed on return. Its Col and Row aren't set here.
    if (row >= 0 && row < Count() && slot >= 1 && slot < columnCount_)
        rows_[row]->Cells[slot] = std::move(cell);
}

void TRowList::MoveRow(int from, int to)
{
    if (from < 0 || to < 0 || from >= Count() || to >= Count() || from == to)
        return;
    auto moved = std::move(rows_[from]);
    // The target index applies after the removal: A B C D with 0 moved to 2 gives B C A D, so just
    // rows 0 to 2 need new numbers. Only pointers move, so cell addresses such as Master stay
    // valid.
    rows_.erase(rows_.begin() + from);
    rows_.insert(rows_.begin() + to, std::move(moved));
    for (int row = qMin(from, to); row <= qMax(from, to); ++row)
        for (auto& cell : rows_[row]->Cells)
            if (cell)
                cell->Row = row;
}

void TRowList::SetColumnCount(int count)
{
    columnCount_ = count;
    // Shrinking frees the cells in the dropped slots, so no Master may still point to them.
    for (auto& row : rows_)
        row->Cells.resize(count);
}

void TRowList::FreeLastColumn()
{
    // Empties the last slot of each row but keeps the column count. The test spares slot 0 and
    // avoids back() on an empty vector.
    if (columnCount_ > 1)
        for (auto& row : rows_)
            row->Cells.back().reset();
}

void TRowList::FreeLastRow()
{
    if (rows_.empty())
        return;
    // The row stays in the list, without type or cells.
    rows_.back()->RowType.reset();
    for (auto& cell : rows_.back()->Cells)
        cell.reset();
}

void TRowList::MoveColumnSlots(int from, int to)
{
    if (from < 1 || to < 1 || from >= columnCount_ || to >= columnCount_ || from == to)
        return;
    for (auto& row : rows_) {
        auto& cells = row->Cells;
        auto moved = std::move(cells[from]);
        cells.erase(cells.begin() + from);
        cells.insert(cells.begin() + to, std::move(moved));
        // Moving slot 4 to 2 shifts 2 and 3 to 3 and 4, so the range between the two indexes is
        // renumbered. Slot 0 never takes part.
        for (int col = qMin(from, to); col <= qMax(from, to); ++col)
            if (cells[col])
                cells[col]->Col = col;
    }
}

int TRowList::FindInRow(int row, const TCellProp* cell) const
{
    if (row < 0 || row >= Count())
        return -1;
    const auto& cells = rows_[row]->Cells;
    for (int col = 1; col < static_cast<int>(cells.size()); ++col)
        if (cells[col].get() == cell)
            return col;
    return -1;
}
