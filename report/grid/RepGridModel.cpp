#include "report/grid/RepGridModel.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"

#include <QFontMetrics>

namespace {

// The largest extent array the grid keeps.
constexpr int kMaxGridCount = 134217725;

void CheckGridCount(int count)
{
    if (count > kMaxGridCount)
        throw EInvalidGridOperation(QStringLiteral("Grid too large for operation"));
}

} // namespace

TRepGridModel::TRepGridModel(IReportOwner* owner) : owner_(owner), headerRowHeight_(-1)
{
    SetColCount(5);
    SetRowCount(5);
}

TRepGridModel::~TRepGridModel() = default;

void TRepGridModel::SetColCount(int count)
{
    count = qMax(1, count);
    CheckGridCount(count);
    colCount_ = count;
    rows_.SetColumnCount(count);
    if (!colWidths_.empty())
        colWidths_.resize(count, defaultColWidth_);
}

void TRepGridModel::SetRowCount(int count)
{
    count = qMax(1, count);
    CheckGridCount(count);
    rowCount_ = count;
    while (rows_.Count() < count)
        rows_.AddRow(-1);
    while (rows_.Count() > count)
        rows_.DeleteRow(rows_.Count() - 1);
}

bool TRepGridModel::IsDataCell(int col, int row) const
{
    return col >= 1 && col < colCount_ && row >= 1 && row < rowCount_;
}

void TRepGridModel::SetDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    colWidths_.clear();
    NotifyColWidthsChanged();
    Repaint();
}

void TRepGridModel::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    NotifyRowHeightsChanged();
    Repaint();
}

int TRepGridModel::GetColWidth(int col) const
{
    if (colWidths_.empty() || col < 0 || col >= colCount_)
        return defaultColWidth_;
    return colWidths_[col];
}

void TRepGridModel::SetColWidth(int col, int width)
{
    if (col < 0 || col >= colCount_)
        throw EInvalidGridOperation(QStringLiteral("Grid index out of range"));
    if (colWidths_.empty())
        colWidths_.assign(colCount_, defaultColWidth_);
    if (colWidths_[col] != width) {
        colWidths_[col] = width;
        Repaint();
        NotifyColWidthsChanged();
    }
}

int TRepGridModel::GetRowHeight(int row) const
{
    if (row < 0)
        row = rowCount_ - 1;
    if (row == 0)
        return headerRowHeight_ < 0 ? defaultRowHeight_ : headerRowHeight_;
    if (row >= rowCount_)
        return defaultRowHeight_;
    const TRowType* rowType = rows_.FindRowType(row);
    return rowType ? rowType->Height : TRowType().Height;
}

void TRepGridModel::SetRowHeight(int row, int height)
{
    if (row == 0)
        return;
    if (row < 0 || row >= rowCount_)
        row = rowCount_ - 1;
    height = qMax(0, height);
    TRowType* rowType = rows_.RowType(row);
    if (rowType && rowType->Height != height) {
        rowType->Height = static_cast<qint16>(height);
        Repaint();
        NotifyRowHeightsChanged();
    }
}

TCellProp* TRepGridModel::GetCellProp(int col, int row)
{
    if (!IsDataCell(col, row) || row >= rows_.Count())
        return nullptr;
    TCellProp* cell = rows_.GetCell(row, col);
    if (!cell) {
        auto created = std::make_unique<TCellProp>(this);
        created->Col = col;
        created->Row = row;
        cell = created.get();
        rows_.SetCell(row, col, std::move(created));
    }
    return cell;
}

TCellProp* TRepGridModel::FindCellProp(int col, int row) const
{
    return IsDataCell(col, row) ? rows_.GetCell(row, col) : nullptr;
}

void TRepGridModel::SetCellProp(int col, int row, std::unique_ptr<TCellProp> prop)
{
    rows_.SetCell(row, col, std::move(prop));
    InvalidateCell(col, row);
}

void TRepGridModel::SetCellPropChecked(int col, int row, std::unique_ptr<TCellProp> prop)
{
    if (IsDataCell(col, row))
        SetCellProp(col, row, std::move(prop));
}

TCellProp* TRepGridModel::GetMergedCellProp(int col, int row)
{
    TCellProp* cell = GetCellProp(col, row);
    if (cell && cell->Master && cell->Master->HasSpan())
        return cell->Master;
    return cell;
}

TRowType* TRepGridModel::GetRowType(int row)
{
    return row <= 0 ? nullptr : rows_.RowType(row);
}

QString TRepGridModel::GetCellText(int col, int row)
{
    const TCellProp* cell = FindCellProp(col, row);
    if (!cell)
        return {};
    const TCellStyle* style = GetStyle(cell->StyleIndex);
    double number;
    if (style && style->Round >= 0 && TryStrToFloat(cell->Text, number))
        return FloatToStrF(number, TFloatFormat::ffFixed, 15, style->Round);
    return cell->Text;
}

void TRepGridModel::SetCellText(int col, int row, const QString& text)
{
    if (TCellProp* cell = GetCellProp(col, row)) {
        cell->Text = text;
        InvalidateCell(col, row);
    }
}

TRepFont TRepGridModel::GetCellFont(int col, int row)
{
    const TCellProp* cell = GetMergedCellProp(col, row);
    const TStyleTable* table = GetStyleList();
    if (cell && table && table->IsValid(cell->StyleIndex) && table->Style(cell->StyleIndex)->Font)
        return *table->Style(cell->StyleIndex)->Font;
    return Font;
}

void TRepGridModel::SetCellFont(int col, int row, const TRepFont& font)
{
    if (TCellProp* cell = GetMergedCellProp(col, row)) {
        const TStyleTable* table = GetStyleList();
        const TCellStyle* style = table && table->IsValid(cell->StyleIndex) ? table->Style(cell->StyleIndex) : nullptr;
        cell->StyleIndex = StyleWithFont(style, font);
    }
}

const TCellStyle* TRepGridModel::CellStyle(int col, int row)
{
    const TCellProp* cell = GetMergedCellProp(col, row);
    return GetStyle(cell ? cell->StyleIndex : -1);
}

TStyleTable* TRepGridModel::GetStyleList() const
{
    return owner_ ? owner_->GetStyleList() : nullptr;
}

const TCellStyle* TRepGridModel::GetStyle(int number) const
{
    return owner_ ? owner_->GetStyle(number) : nullptr;
}

int TRepGridModel::RegisterStyle(const TCellStyle* style) const
{
    return owner_ ? owner_->RegisterStyle(style) : -1;
}

int TRepGridModel::StyleWithFont(const TCellStyle* style, const TRepFont& font) const
{
    const auto copy = style ? style->CopyWithFont(font) : std::make_unique<TCellStyle>(font);
    return RegisterStyle(copy.get());
}

int TRepGridModel::StyleWithBorders(int number, const TLineStyle* const* lines, int last) const
{
    const TCellStyle* style = GetStyle(number);
    auto copy = style ? std::make_unique<TCellStyle>(*style) : std::make_unique<TCellStyle>();
    for (int side = 0; side <= last && side < 4; ++side)
        copy->SetStyleBorder(side, lines[side]);
    return RegisterStyle(copy.get());
}

int TRepGridModel::StyleWithBorder(int number, const TLineStyle* line, int side) const
{
    const TStyleTable* table = GetStyleList();
    const auto copy = table && table->IsValid(number) ? table->Style(number)->CopyWithBorder(line, side)
                                                      : TCellStyle().CopyWithBorder(line, side);
    return RegisterStyle(copy.get());
}

int TRepGridModel::LineNumber(const TLineStyle& line)
{
    const QString key = line.Key();
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].first == key)
            return static_cast<int>(i) + 1;
    if (lines_.size() >= 255)   // the numbers are stored in one byte
        return 0;
    lines_.emplace_back(key, std::make_unique<TLineStyle>(line));
    return static_cast<int>(lines_.size());
}

const TLineStyle* TRepGridModel::LineByNumber(int number) const
{
    return number >= 1 && number <= LineCount() ? lines_[number - 1].second.get() : nullptr;
}

int TRepGridModel::FontNumber(const TRepFont& font)
{
    const QString key = font.Key();
    const qsizetype found = fontKeys_.indexOf(key);
    if (found >= 0)
        return static_cast<int>(found);
    fontKeys_ << key;
    fonts_.push_back(font);
    return static_cast<int>(fontKeys_.size()) - 1;
}

void TRepGridModel::ClearFonts()
{
    fontKeys_.clear();
    fonts_.clear();
}

const TLineStyle* TRepGridModel::StyleBorder(TCellProp* cell, int side) const
{
    if (!cell)
        return nullptr;
    const TCellStyle* style = GetStyle(cell->StyleIndex);
    return style ? style->GetStyleBorder(side) : nullptr;
}

const TLineStyle* TRepGridModel::LeftBorderOf(int col, int row)
{
    const TLineStyle* line = StyleBorder(GetMergedCellProp(col, row), 0);
    if (NoLine(line) && col >= 2 && FindCellProp(col - 1, row))
        return StyleBorder(GetMergedCellProp(col - 1, row), 2);
    return line;
}

const TLineStyle* TRepGridModel::RightBorderOf(int col, int row)
{
    const TLineStyle* line = StyleBorder(GetMergedCellProp(col, row), 2);
    if (NoLine(line) && col < colCount_ - 1 && FindCellProp(col + 1, row))
        return StyleBorder(GetMergedCellProp(col + 1, row), 0);
    return line;
}

const TLineStyle* TRepGridModel::TopBorderOf(int col, int row)
{
    return StyleBorder(GetMergedCellProp(col, row), 1);
}

const TLineStyle* TRepGridModel::BottomBorderOf(int col, int row)
{
    return StyleBorder(GetMergedCellProp(col, row), 3);
}

void TRepGridModel::SetLeftBorder(int col, int row, const TLineStyle* line)
{
    if (!IsDataCell(col, row))
        return;
    GetMergedCellProp(col, row)->SetBorder(0, line);
    if (line && line->Width == 0 && col >= 2)
        GetMergedCellProp(col - 1, row)->SetBorder(2, line);
    Modify = true;
}

void TRepGridModel::SetRightBorder(int col, int row, const TLineStyle* line)
{
    if (!IsDataCell(col, row))
        return;
    GetMergedCellProp(col, row)->SetBorder(2, line);
    if (line && line->Width == 0 && col < colCount_ - 1)
        GetMergedCellProp(col + 1, row)->SetBorder(0, line);
    Modify = true;
}

void TRepGridModel::SetTopBorder(int col, int row, const TLineStyle* line)
{
    if (!IsDataCell(col, row))
        return;
    GetMergedCellProp(col, row)->SetBorder(1, line);
    Modify = true;
}

void TRepGridModel::SetBottomBorder(int col, int row, const TLineStyle* line)
{
    if (!IsDataCell(col, row))
        return;
    GetMergedCellProp(col, row)->SetBorder(3, line);
    Modify = true;
}

void TRepGridModel::SetSpanMaster(int col, int row, bool mark)
{
    TCellProp* master = GetCellProp(col, row);
    if (!master)
        return;
    if (!mark) {
        for (int r = row; r <= row + master->GetRowSpan() && r < rowCount_; ++r)
            for (int c = col; c <= col + master->GetColSpan() && c < colCount_; ++c)
                if (TCellProp* cell = FindCellProp(c, r))
                    cell->Master = nullptr;
        return;
    }
    if (!master->HasSpan())
        return;
    if (col + master->GetColSpan() >= colCount_)
        master->SetColSpan(colCount_ - col - 1);
    if (row + master->GetRowSpan() >= rowCount_)
        master->SetRowSpan(rowCount_ - row - 1);
    if (!master->HasSpan())
        return;
    const int right = col + master->GetColSpan();
    const int bottom = row + master->GetRowSpan();
    for (int r = row; r <= bottom; ++r)
        for (int c = col; c <= right; ++c)
            GetCellProp(c, r)->Master = master;
    // the bottom-right cell records the line numbers of the region's right and bottom borders
    TCellProp* corner = GetCellProp(right, bottom);
    for (int side : {2, 3})
        if (const TLineStyle* line = corner->GetBorder(side)) {
            const TLineStyle copy = *line;
            corner->SetBorder(side, &copy);
        }
}

void TRepGridModel::ClearSpanMasters()
{
    repaintSuspended_ = true;
    spansValid_ = false;
    for (int row = 1; row < rowCount_; ++row)
        for (int col = 1; col < colCount_; ++col)
            GetCellProp(col, row)->Master = nullptr;
}

void TRepGridModel::RebuildSpans()
{
    spansValid_ = true;
    for (int row = 1; row < rowCount_; ++row)
        for (int col = 1; col < colCount_; ++col) {
            TCellProp* cell = GetCellProp(col, row);
            cell->Col = col;
            cell->Row = row;
            if (cell->HasSpan())
                SetSpanMaster(col, row, true);
        }
    repaintSuspended_ = false;
    if (repaintDue_) {
        repaintDue_ = false;
        Repaint();
    }
}

void TRepGridModel::RefreshSpans()
{
    ClearSpanMasters();
    RebuildSpans();
}

QRect TRepGridModel::CellArea(int col, int row) const
{
    if (const TCellProp* cell = FindCellProp(col, row); cell && cell->Master && cell->Master->HasSpan()) {
        const TCellProp* master = cell->Master;
        return QRect(master->Col, master->Row, master->GetColSpan() + 1, master->GetRowSpan() + 1);
    }
    return QRect(col, row, 1, 1);
}

void TRepGridModel::InvalidateCell(int col, int row)
{
    if (repaintSuspended_)
        repaintDue_ = true;
    else
        RepaintCells(CellArea(col, row));
    if (col == CurrentCol && row == CurrentRow && editUpdateLock_ == 0)
        ReloadEditor();
}

void TRepGridModel::FitRowHeight(int col, int row, const QString& text)
{
    const int width = SpanPixelWidth(col, row) - 2 * HCellSp;
    const int height = SpanPixelHeight(col, row) - 2 * VCellSp;
    const TCellStyle* style = CellStyle(col, row);
    const int flags = (style ? style->Flags : tfNoClip) | dtExpandTabs;
    const int measured = FormattedTextHeight(MetricsOf(GetCellFont(col, row)), text, width, flags);
    if (measured > height)
        SetRowHeight(row, measured + (GetRowHeight(row) - height) + 2);
}

void TRepGridModel::FitRowHeightIfWrapped(int col, int row)
{
    const TCellProp* cell = FindCellProp(col, row);
    const TCellStyle* style = CellStyle(col, row);
    if (cell && !cell->IsCovered() && style && (style->Flags & tfWordBreak))
        FitRowHeight(col, row, GetCellText(col, row));
}

void TRepGridModel::FitRowToTexts(int row)
{
    for (int col = 1; col < colCount_; ++col) {
        const TCellProp* cell = FindCellProp(col, row);
        if (!cell || cell->IsCovered() || cell->GetRowSpan() > 0)
            continue;
        if (const QString text = GetCellText(col, row); !text.isEmpty())
            FitRowHeight(col, row, text);
    }
}

const QFontMetrics& TRepGridModel::MetricsOf(const TRepFont& font)
{
    for (const auto& [known, metrics] : fontMetrics_)
        if (known == font)
            return metrics;
    return fontMetrics_.emplace_back(font, QFontMetrics(font.ToQFont())).second;
}

int TRepGridModel::SpanPixelWidth(int col, int row)
{
    int width = GetColWidth(col);
    if (const TCellProp* cell = FindCellProp(col, row))
        for (int c = col + 1; c <= col + cell->GetColSpan(); ++c)
            width += GetColWidth(c);
    return width;
}

int TRepGridModel::SpanPixelHeight(int col, int row)
{
    int height = GetRowHeight(row);
    if (const TCellProp* cell = FindCellProp(col, row))
        for (int r = row + 1; r <= row + cell->GetRowSpan(); ++r)
            height += GetRowHeight(r);
    return height;
}

QSize TRepGridModel::CellExtent(int col, int row)
{
    if (!FindCellProp(col, row))
        return {0, 0};
    return {SpanPixelWidth(col, row), SpanPixelHeight(col, row)};
}

void TRepGridModel::CompactStyles(const TStyleTable& oldStyles)
{
    for (int row = 1; row < rowCount_; ++row)
        for (int col = 1; col < colCount_; ++col) {
            TCellProp* cell = FindCellProp(col, row);
            if (!cell)
                continue;
            cell->Col = col;
            cell->Row = row;
            if (cell->IsCovered()) {
                cell->StyleIndex = -1;
                cell->FontIndex = -1;
                cell->SetColSpan(0);
                cell->SetRowSpan(0);
            } else if (oldStyles.IsValid(cell->StyleIndex)) {
                const TCellStyle* style = oldStyles.Style(cell->StyleIndex);
                cell->StyleIndex = RegisterStyle(style);
                cell->FontIndex = style->Font ? FontNumber(*style->Font) : -1;
            } else {
                cell->StyleIndex = -1;
                cell->FontIndex = -1;
            }
            if (!cell->HasSpan())
                continue;
            for (int r = row; r <= row + cell->GetRowSpan() && r < rowCount_; ++r)
                for (int c = col; c <= col + cell->GetColSpan() && c < colCount_; ++c)
                    if (TCellProp* covered = FindCellProp(c, r); covered && covered != cell)
                        covered->AttachToMaster(cell);
        }
}

// The breaks grow on demand; an index outside the columns has none.
std::vector<bool>::reference TRepGridModel::ColPageBreakSlot(int index)
{
    if (index >= static_cast<int>(colPageBreaks_.size()))
        colPageBreaks_.resize(index + 1, false);
    return colPageBreaks_[index];
}

bool TRepGridModel::GetColPageBreak(int index)
{
    return index >= 0 && index < colCount_ && ColPageBreakSlot(index);
}

void TRepGridModel::SetColPageBreak(int index, bool pageBreak)
{
    if (index >= 0 && index < colCount_)
        ColPageBreakSlot(index) = pageBreak;
}

void TRepGridModel::HideHeaderRow(bool hide)
{
    headerRowHeight_ = hide ? 0 : -1;
    Repaint();
}

void TRepGridModel::HideHeaderColumn(bool hide)
{
    SetColWidth(0, hide ? 0 : defaultColWidth_);
}
