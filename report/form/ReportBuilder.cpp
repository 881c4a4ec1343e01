#include "report/form/ReportBuilder.h"

#include "report/expr/BuiltinFunctions.h"
#include "report/expr/ExprList.h"
#include "report/expr/RepDataIntf.h"
#include "report/form/CellObject.h"
#include "report/form/CrossColumns.h"
#include "report/form/DesGridReport.h"
#include "report/form/ModuleDataSet.h"
#include "report/form/RepcoreGrid.h"
#include "report/form/ReportFormIntf.h"
#include "report/form/ValuePicture.h"

#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/StringList.h"

#include <QFontMetrics>
#include <QScopeGuard>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

constexpr int ResultVariableCode = 10004;   // "РЕЗУЛЬТАТ"
enum : int { TopSide = 1, BottomSide = 3 };   // sides of a cell's lines
constexpr int MinimalRowPart = 8;   // pixels: a thinner part of a divided row is not worth a row

// The text as the lines a cell of that width shows: its own lines, wrapped at words.
QStringList WrappedLines(const QString& text, const QFont& font, int width)
{
    QStringList lines;
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (plain.endsWith(QLatin1Char('\n')))
        plain.chop(1);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : plain.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(qMax(1, width));
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines << QString();
    }
    return lines;
}

bool IsFieldKind(int kind)
{
    return kind == ikDocField || kind == ikQueryField || kind == ikField || kind == ikCrossField;
}

bool IsBodyKind(int kind)
{
    return kind == rkDetail || kind == rkGroupHeader || kind == rkGroupFooter;
}

bool ReadNumber(QString text, double& value)
{
    text.remove(QLatin1Char(' '));
    return !text.isEmpty() && TryStrToFloat(text, value);
}

// The spaces before and after a field's template text, kept around its value.
QString LeadingSpaces(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] == QLatin1Char(' '))
        ++n;
    return QString(n, QLatin1Char(' '));
}

QString TrailingSpaces(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == QLatin1Char(' '))
        ++n;
    return QString(n, QLatin1Char(' '));
}

}   // namespace

TReportBuilder::TReportBuilder(TDesGridReport& source, TRepcoreGrid& result) : source_(source), result_(result)
{
}

double TReportBuilder::RowNative(int height) const
{
    const int ppi = result_.Page.PixelsPerInch > 0 ? result_.Page.PixelsPerInch : 96;
    return (height + result_.GridLineWidth) * 254.0 / ppi;
}

IRepDataSet* TReportBuilder::Driver(int level) const
{
    if (level < 0 || level >= static_cast<int>(levelDataSets_.size()))
        return nullptr;
    const auto& list = levelDataSets_[level];
    for (IRepDataSet* dataSet : list)
        if (std::find(list.begin(), list.end(), dataSet->GetMaster()) == list.end())
            return dataSet;
    return list.empty() ? nullptr : list.front();
}

void TReportBuilder::Plan()
{
    const int rowCount = source_.RowCount();
    const int colCount = source_.ColCount();
    rows_.assign(static_cast<std::size_t>(qMax(0, rowCount - 1)), {});
    const auto levelOf = [this](IRepDataSet* dataSet) {
        for (std::size_t level = 0; level < levelDataSets_.size(); ++level)
            if (std::find(levelDataSets_[level].begin(), levelDataSets_[level].end(), dataSet) != levelDataSets_[level].end())
                return static_cast<int>(level);
        return -1;
    };
    for (int r = 1; r < rowCount; ++r) {
        TRowPlan& row = rows_[r - 1];
        row.Row = r;
        const TRowType* type = source_.Rows().FindRowType(r);
        row.Kind = type ? static_cast<int>(type->Kind) : static_cast<int>(rkTitle);
        row.Level = type ? qMax<int>(0, type->Group) : 0;
        row.DataLevel = row.Level;
        row.EndPage = type && type->EndPage;
        row.Height = source_.GetRowHeight(r);
        for (int c = 1; c < colCount; ++c) {
            TCellProp* prop = source_.FindCellProp(c, r);
            if (!prop || prop->IsCovered())
                continue;
            TCellPlan cell;
            cell.Col = c;
            cell.Prop = prop;
            auto* object = dynamic_cast<TCellObject*>(prop->CellObject());
            if (object && !object->IsEmpty()) {
                cell.Object = object;
                // The item reads the cell's text: a variable's name, a field's name, a constant.
                object->Text = prop->Text;
                object->Total = 0;
                object->LastValue.clear();
                if (IsFieldKind(object->Kind)) {
                    // A field is looked up anew: the data sets of the previous build may be gone.
                    cell.Field = object->ResolveField();
                    cell.DataSet = cell.Field ? source_.DataSetByID(object->TableID) : nullptr;
                }
            }
            row.Cells.push_back(cell);
        }
        if (row.Kind == rkDetail) {
            if (static_cast<int>(levelDataSets_.size()) <= row.Level)
                levelDataSets_.resize(row.Level + 1);
            auto& list = levelDataSets_[row.Level];
            for (const TCellPlan& cell : row.Cells)
                if (cell.DataSet && std::find(list.begin(), list.end(), cell.DataSet) == list.end())
                    list.push_back(cell.DataSet);
        }
    }
    keys_.clear();
    TCustomItemCollection* keys = source_.GroupKeys();
    for (int i = 0; i < keys->Count(); ++i) {
        auto* item = keys->ItemAs<TGroupItem>(i);
        if (!item || !item->ResolveField())
            continue;
        IRepDataSet* dataSet = source_.DataSetByID(item->TableID);
        if (dataSet && levelOf(dataSet) >= 0)
            keys_.push_back({item, dataSet, item->GroupIndex, {}});
    }
    totals_.assign(levelDataSets_.size(), {});
    footerHeight_ = 0;
    groupFooterHeight_ = 0;
    maxLevel_ = 0;
    for (TRowPlan& row : rows_) {
        if (row.Kind == rkGroupHeader || row.Kind == rkGroupFooter)
            for (const TKey& key : keys_)
                if (key.GroupIndex == row.Level) {
                    row.DataLevel = levelOf(key.DataSet);
                    row.Keyed = true;
                }
        if (row.Kind == rkPageFooter)
            footerHeight_ += RowNative(row.Height);
        if (row.Kind == rkGroupFooter)
            groupFooterHeight_ += RowNative(row.Height);
        maxLevel_ = qMax(maxLevel_, row.Level);
        if (row.Kind != rkPageFooter && row.Kind != rkGroupFooter && row.Kind != rkFooter)
            continue;
        for (const TCellPlan& cell : row.Cells)
            if (cell.Object && cell.Object->Aggregate != TCellObject::agNone && cell.DataSet)
                if (const int level = levelOf(cell.DataSet); level >= 0)
                    totals_[level].push_back({cell.Object, cell.Field, cell.DataSet, row.Kind, row.Level, cell.Col});
    }
    body_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (IsBodyKind(rows_[i].Kind))
            body_.push_back(static_cast<int>(i));
}

void TReportBuilder::Build(int startRow)
{
    OpenAll();
    if (auto* form = dynamic_cast<IReportForm*>(source_.Owner()))
        ExpandCrossColumns(source_, *form);
    source_.PageNumber = 1;
    source_.RecordNumber = 0;
    const bool appending = startRow < 0;
    if (appending) {
        outRow_ = qMax(1, result_.RowCount());
        result_.ChangeGridSize(qMax(result_.ColCount(), source_.ColCount()), result_.RowCount());
    } else {
        result_.Assign(source_);
        result_.ChangeGridSize(source_.ColCount(), 2);
        outRow_ = 1;
    }
    result_.ReportTitle = source_.ReportTitle;
    if (source_.StretchPage)
        StretchColumns();
    const TRepPage& page = source_.Page;
    position_ = page.NativeValue(TRepPage::pvTopMargin);
    levelDataSets_.clear();
    done_ = false;
    previousDetail_ = false;
    Plan();
    pageBottom_ = page.NativeValue(TRepPage::pvLength) - page.NativeValue(TRepPage::pvBottomMargin) - footerHeight_;

    SetOemDataTexts(source_.OEM);
    const auto plainTexts = qScopeGuard([] { SetOemDataTexts(false); });
    try {
        WriteBand(rkTitle);
        if (!appending)
            WriteBand(rkPageHeader);
        for (std::size_t i = 0; i < body_.size() && !done_;) {
            const int level = rows_[body_[i]].DataLevel;
            const int end = BlockEnd(static_cast<int>(i), level);
            RunLevel(level, static_cast<int>(i), end);
            i = static_cast<std::size_t>(end);
        }
        if (!done_) {
            WriteBand(rkPageFooter);
            KeepGroupsOnPages();
            WriteBand(rkFooter);
        }
    } catch (const EAbort&) {
        // The module stopped the build; what was written stays.
    } catch (const std::exception&) {
        // A failing cell or data set ends the build with the rows written so far.
    }
    result_.ChangeGridSize(result_.ColCount(), qMax(2, outRow_));
    if (outRow_ == 1)
        result_.SetCellProp(1, 1, nullptr);
    result_.RebuildSpans();
    result_.Repaint();
}

void TReportBuilder::OpenAll()
{
    IReportForm* form = dynamic_cast<IReportForm*>(source_.Owner());
    if (!form || !form->GetDataSetList())
        return;
    for (const auto& dataSet : *form->GetDataSetList()) {
        if (!dataSet)
            continue;
        try {
            dataSet->Open();
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& error) {
            throw Exception(QStringLiteral("Ошибка в запросе - %1: \n%2").arg(dataSet->GetID()).arg(QString::fromUtf8(error.what())));
        }
    }
}

void TReportBuilder::StretchColumns()
{
    const TRepPage& page = source_.Page;
    const double width = page.NativeValue(TRepPage::pvWidth) - page.NativeValue(TRepPage::pvLeftMargin) -
                         page.NativeValue(TRepPage::pvRightMargin);
    const int ppi = result_.Page.PixelsPerInch > 0 ? result_.Page.PixelsPerInch : 96;
    const int printable = qRound(width * ppi / 254.0);
    const int last = source_.ColCount() - 1;
    double templateWidth = 0;
    for (int col = 1; col <= last; ++col)
        templateWidth += source_.GetColWidth(col) + 1;
    templateWidth = templateWidth * 254.0 / ppi;
    if (last < 1 || templateWidth <= 0)
        return;
    int used = 0;
    for (int col = 1; col < last; ++col) {
        const int stretched = static_cast<int>(std::nearbyint(source_.GetColWidth(col) * width / templateWidth));
        result_.SetColWidth(col, stretched);
        used += stretched + 1;
    }
    result_.SetColWidth(last, qMax(0, printable - used - 1));
}

int TReportBuilder::BlockEnd(int first, int level) const
{
    int end = first;
    while (end < static_cast<int>(body_.size()) && rows_[body_[end]].DataLevel >= level)
        ++end;
    return end;
}

void TReportBuilder::RunLevel(int level, int first, int last)
{
    // The module's end-of-level callback, when set, stands for the data sets: it answers whether the
    // level has no (more) records and steps them itself.
    const auto& levelEnd = source_.OnEof;
    IRepDataSet* dataSet = levelEnd ? nullptr : Driver(level);
    if (levelEnd ? levelEnd(level) : !dataSet)
        return;
    // Data sets of one level that follow no other step together, row by row.
    std::vector<IRepDataSet*> steps;
    if (dataSet) {
        const auto& list = levelDataSets_[level];
        for (IRepDataSet* each : list)
            if (std::find(list.begin(), list.end(), each->GetMaster()) == list.end()) {
                each->First();
                steps.push_back(each);
            }
        if (std::all_of(steps.begin(), steps.end(), [](IRepDataSet* each) { return each->Eof(); }))
            return;
    }
    const auto stepLevel = [&steps]() {
        bool finished = true;
        for (IRepDataSet* each : steps)
            if (!each->Eof() && !each->Next())
                finished = false;
        return finished;
    };
    const auto writeLevelRows = [&](int kind) {
        for (int i = first; i < last && !done_; ++i) {
            const TRowPlan& row = rows_[body_[i]];
            if (row.DataLevel == level && row.Kind == kind && !row.Keyed) {
                WriteRow(row, false);
                if (kind == rkGroupFooter)
                    ResetTotals(rkGroupFooter, row.Level);
            }
        }
    };
    writeLevelRows(rkGroupHeader);
    WriteGroupRows(level, rkGroupHeader, -1, first, last, true);
    RememberKeys();
    while (!done_) {
        bool accumulated = false;
        WriteRecord(level, first, last, accumulated);
        if (!accumulated)
            Accumulate(level);
        if (done_)
            return;
        const int groupBreak = dataSet ? NextBreak(level) : -1;
        if (dataSet ? stepLevel() : levelEnd(level)) {
            WriteGroupRows(level, rkGroupFooter, -1, first, last, true);
            break;
        }
        if (groupBreak >= 0) {
            WriteGroupRows(level, rkGroupFooter, groupBreak, first, last, true);
            RememberKeys();
            WriteGroupRows(level, rkGroupHeader, groupBreak, first, last, true);
        }
    }
    writeLevelRows(rkGroupFooter);
}

void TReportBuilder::WriteRecord(int level, int first, int last, bool& accumulated)
{
    for (int i = first; i < last && !done_;) {
        const TRowPlan& row = rows_[body_[i]];
        if (row.DataLevel > level) {
            const int end = BlockEnd(i, row.DataLevel);
            RunLevel(row.DataLevel, i, end);
            i = end;
            continue;
        }
        if (row.Kind == rkDetail && row.DataLevel == level) {
            // A divided row counts on the page where it begins.
            if (!accumulated && (Fits(row.Height) || (source_.DivRow && PixelsLeft() > 0))) {
                Accumulate(level);
                accumulated = true;
            }
            WriteRow(row, true);
            if (!accumulated) {
                // The row opened a new page: its values start the new page's totals.
                Accumulate(level);
                accumulated = true;
            }
        }
        ++i;
    }
}

void TReportBuilder::WriteGroupRows(int level, int kind, int fromGroup, int first, int last, bool keyed)
{
    for (int i = first; i < last && !done_; ++i) {
        const TRowPlan& row = rows_[body_[i]];
        if (row.DataLevel != level || row.Kind != kind || row.Keyed != keyed || row.Level < fromGroup)
            continue;
        WriteRow(row, false);
        if (kind == rkGroupFooter)
            ResetTotals(rkGroupFooter, row.Level);
    }
}

void TReportBuilder::WriteBand(int kind)
{
    for (const TRowPlan& row : rows_)
        if (row.Kind == kind && !done_)
            WriteRow(row, false);
}

void TReportBuilder::KeepGroupsOnPages()
{
    if (!source_.GroupInOnePage || maxLevel_ <= 0)
        return;
    const TRepPage& page = source_.Page;
    const double top = page.NativeValue(TRepPage::pvTopMargin);
    const double limit = page.NativeValue(TRepPage::pvLength) - page.NativeValue(TRepPage::pvBottomMargin) -
                         footerHeight_ - groupFooterHeight_;
    const auto kind = [this](int row) {
        const TRowType* type = row < outRow_ ? result_.Rows().FindRowType(row) : nullptr;
        return type ? static_cast<int>(type->Kind) : -1;
    };
    int row = 1;
    while (row < outRow_ && kind(row) == rkTitle)
        ++row;
    // A page ends where a group ends or begins; a group that does not fit moves on whole.
    int pageEnd = row - 1;
    if (pageEnd >= 1 && !source_.NotEndPage)
        result_.GetRowType(pageEnd)->EndPage = true;
    double start = top + (pageEnd >= 1 ? RowNative(result_.GetRowHeight(pageEnd)) : 0);
    double position = start;
    for (; row < outRow_; ++row) {
        const double height = RowNative(result_.GetRowHeight(row));
        if (position >= limit - height) {
            if (pageEnd >= 1 && !source_.NotEndPage)
                result_.GetRowType(pageEnd)->EndPage = true;
            position = start;
        } else if ((kind(row) != rkGroupHeader && kind(row + 1) == rkGroupHeader) ||
                   (kind(row) == rkGroupFooter && kind(row + 1) != rkGroupFooter)) {
            pageEnd = row;
            start = top;
        } else {
            start += height;
        }
        position += height;
    }
}

bool TReportBuilder::Fits(int height) const
{
    return position_ + RowNative(height) <= pageBottom_;
}

void TReportBuilder::WriteRow(const TRowPlan& row, bool detail)
{
    if (done_)
        return;
    const bool paged = IsBodyKind(row.Kind);
    const bool pageTop = position_ <= source_.Page.NativeValue(TRepPage::pvTopMargin) + 2;
    const std::vector<TValuePicture> pictures = ReadPictures(row, detail);
    // A picture is made smaller to fit the room left on the page, but to no less than half a page.
    if (paged && !pictures.empty() && !pageTop && RoomLeft() < PageRoom() / 2) {
        NewPage(&row);
        if (done_)
            return;
    }
    const int height = pictures.empty() ? row.Height : PictureRowHeight(row, pictures);
    const bool overflows = paged && !Fits(height) && position_ > source_.Page.NativeValue(TRepPage::pvTopMargin) + 2;
    // With DivRow the part of the row that still fits stays on this page.
    const int kept = overflows && source_.DivRow && pictures.empty() ? PixelsLeft() : 0;
    if (overflows && kept <= 0) {
        NewPage(&row);
        if (done_)
            return;
    }
    const int r = outRow_;
    if (r >= result_.RowCount())
        result_.ChangeGridSize(result_.ColCount(), qMax(r + 1, result_.RowCount() * 2));
    result_.SetRowHeight(r, height);
    TRowType* type = result_.GetRowType(r);
    const TRowType* sourceType = source_.Rows().FindRowType(row.Row);
    type->CopyRowType(sourceType ? *sourceType : TRowType());
    type->EndPage = false;
    if (detail)
        ++source_.RecordNumber;
    const bool moduleFills = detail && source_.OnRowFill;
    // Repeats of the row above: 1 when a repeat-suppressed value changed, 2 when they all repeat.
    int repeats = 0;
    std::vector<const TCellPlan*> suppressed;
    for (const TCellPlan& cell : row.Cells) {
        TCellProp* target = result_.GetCellProp(cell.Col, r);
        target->Assign(*cell.Prop);
        target->Col = cell.Col;
        target->Row = r;
        if (!cell.Object || moduleFills) {
            target->Text = moduleFills ? QString() : cell.Prop->Text;
            continue;
        }
        if (detail && cell.DataSet && cell.DataSet->Eof()) {
            cell.Object->LastValue.clear();
            target->Text.clear();
            continue;
        }
        if (const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                              [&cell](const TValuePicture& p) { return p.Col == cell.Col; });
            picture != pictures.end()) {
            PutValuePicture(*target, *picture, FitValuePicture(*picture, height));
            continue;
        }
        const QString text = Evaluate(cell);
        if (detail && cell.Object->NoRepeat) {
            suppressed.push_back(&cell);
            if (!previousDetail_ || text != cell.Object->LastValue) {
                cell.Object->LastValue = text;
                repeats = 1;
            } else if (repeats == 0) {
                repeats = 2;
            }
        }
        target->Text = text;
        if (cell.Object->HasRepList()) {
            TExprList* drill = cell.Object->GetRepList();
            drill->Run();
            target->GetProps()->SetText(drill->DrillText);
        }
    }
    if (repeats == 2) {
        // Every suppressed value repeats the row above: none is shown, nor counted in the page's sums.
        // Nor the line between it and the row above: the cells read as one.
        for (const TCellPlan* cell : suppressed) {
            TCellProp* shown = result_.GetCellProp(cell->Col, r);
            shown->Text.clear();
            shown->SetBorder(TopSide, nullptr);
            if (r > 1)
                result_.GetCellProp(cell->Col, r - 1)->SetBorder(BottomSide, nullptr);
            Unaccumulate(row.DataLevel, cell->Col);
        }
    }
    if (moduleFills)
        source_.OnRowFill(r, row.Row);
    previousDetail_ = detail;
    if (kept > 0) {
        SplitRow(r, row.Height, kept);
    } else {
        result_.FitRowToTexts(r);
        ++outRow_;
        position_ += RowNative(result_.GetRowHeight(r));
    }
    if (row.EndPage && paged && !done_)
        NewPage();
}

int TReportBuilder::PixelsLeft() const
{
    const int pixels = RoomLeft();
    return pixels >= MinimalRowPart ? pixels : 0;
}

int TReportBuilder::NativeToPixels(double native) const
{
    const int ppi = result_.Page.PixelsPerInch > 0 ? result_.Page.PixelsPerInch : 96;
    return static_cast<int>(native * ppi / 254.0) - result_.GridLineWidth;
}

int TReportBuilder::RoomLeft() const
{
    return NativeToPixels(pageBottom_ - position_);
}

int TReportBuilder::PageRoom() const
{
    return NativeToPixels(pageBottom_ - source_.Page.NativeValue(TRepPage::pvTopMargin));
}

std::vector<TValuePicture> TReportBuilder::ReadPictures(const TRowPlan& row, bool detail)
{
    std::vector<TValuePicture> pictures;
    for (const TCellPlan& cell : row.Cells) {
        if (!cell.Object || cell.Object->HasExpression() || (detail && cell.DataSet && cell.DataSet->Eof()))
            continue;
        if (std::optional<TValuePicture> picture = ReadValuePicture(*cell.Object)) {
            picture->Col = cell.Col;
            for (int col = cell.Col; col <= cell.Col + cell.Prop->GetColSpan(); ++col)
                picture->Width += result_.GetColWidth(col);
            pictures.push_back(std::move(*picture));
        }
    }
    return pictures;
}

int TReportBuilder::PictureRowHeight(const TRowPlan& row, const std::vector<TValuePicture>& pictures) const
{
    const int room = IsBodyKind(row.Kind) ? std::max(row.Height, RoomLeft()) : PageRoom();
    int height = row.Height;
    for (const TValuePicture& picture : pictures)
        height = std::max(height, FitValuePicture(picture, room).height());
    return height;
}

void TReportBuilder::SplitRow(int upper, int height, int kept)
{
    const int cols = result_.ColCount();
    std::vector<QString> continued(static_cast<std::size_t>(cols));
    for (int col = 1; col < cols; ++col) {
        TCellProp* cell = result_.FindCellProp(col, upper);
        // rich text is not cut between its tags: it stays whole in the upper part
        if (!cell || cell->IsCovered() || cell->Text.isEmpty() || IsHtmlCell(cell, cell->Text))
            continue;
        const QFont font = result_.GetCellFont(col, upper).ToQFont();
        const int lineHeight = qMax(1, QFontMetrics(font).boundingRect(QStringLiteral("WWW")).height());
        const QStringList lines = WrappedLines(cell->Text, font, cell->SpanWidth() - 2 * result_.HCellSp);
        const auto fit = static_cast<qsizetype>(qRound(double(kept - 2 * result_.VCellSp) / lineHeight));
        const auto joined = [](const QStringList& part) {
            QString text;
            for (const QString& line : part)
                text += line + QLatin1Char('\n');
            return text;
        };
        cell->Text = joined(lines.mid(0, fit));
        continued[col] = joined(lines.mid(fit));
    }
    result_.SetRowHeight(upper, kept);
    ++outRow_;
    position_ += RowNative(kept);
    NewPage();
    if (done_)
        return;
    const int lower = outRow_;
    if (lower >= result_.RowCount())
        result_.ChangeGridSize(result_.ColCount(), qMax(lower + 1, result_.RowCount() * 2));
    result_.SetRowHeight(lower, qMax(MinimalRowPart, height - kept));
    result_.GetRowType(lower)->CopyRowType(*result_.GetRowType(upper));
    result_.GetRowType(lower)->EndPage = false;
    for (int col = 1; col < cols; ++col) {
        TCellProp* above = result_.FindCellProp(col, upper);
        if (!above)
            continue;
        TCellProp* below = result_.GetCellProp(col, lower);
        below->Assign(*above);
        below->Col = col;
        below->Row = lower;
        below->Text = continued[col];
        // The parts read as one cell that the page divides: each closes its page with a line.
        if (!below->GetBorder(TopSide) && above->GetBorder(BottomSide))
            below->SetBorder(TopSide, above->GetBorder(BottomSide));
        if (!above->GetBorder(BottomSide) && above->GetBorder(TopSide))
            above->SetBorder(BottomSide, above->GetBorder(TopSide));
    }
    ++outRow_;
    position_ += RowNative(result_.GetRowHeight(lower));
}

QString TReportBuilder::Evaluate(const TCellPlan& cell)
{
    TCellObject& object = *cell.Object;
    const QString& templateText = cell.Prop->Text;
    const bool spaced = object.Kind > ikConstant;
    const QString prefix = spaced ? LeadingSpaces(templateText) : QString();
    const QString suffix = spaced ? TrailingSpaces(templateText) : QString();
    if (object.Aggregate != TCellObject::agNone && cell.Field) {
        if (source_.HideZeros && object.Total == 0)
            return {};
        if (object.Dash && object.Total == 0)
            return prefix + QLatin1Char('-') + suffix;
        return prefix + FloatToStr(object.Total) + suffix;
    }
    QString value;
    if (object.HasExpression()) {
        // The expression leaves its result in the variable "РЕЗУЛЬТАТ"; its errors end the build.
        source_.SetVarText(ResultVariableCode, QString());
        object.GetExprList()->Run();
        value = source_.GetVarText(ResultVariableCode);
    } else {
        try {
            value = ItemValueText(object);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            return {};
        }
    }
    value.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
    double number = 0;
    const bool zero = ReadNumber(value, number) && number == 0;
    if (source_.HideZeros && cell.Field && zero)
        value.clear();
    if (object.Dash && (value.trimmed().isEmpty() || zero))
        return prefix + QLatin1Char('-') + suffix;
    return prefix + value + suffix;
}

void TReportBuilder::Accumulate(int level)
{
    if (level < 0 || level >= static_cast<int>(totals_.size()))
        return;
    for (const TTotal& total : totals_[level]) {
        double value = 0;
        if (!total.DataSet->Eof() && ReadNumber(total.Field->GetFieldText(), value))
            total.Object->Accumulate(value);
    }
}

void TReportBuilder::Unaccumulate(int level, int col)
{
    if (level < 0 || level >= static_cast<int>(totals_.size()))
        return;
    for (const TTotal& total : totals_[level]) {
        double value = 0;
        if (total.Col == col && total.Object->Aggregate == TCellObject::agSum && !total.DataSet->Eof() &&
            ReadNumber(total.Field->GetFieldText(), value))
            total.Object->Total -= value;
    }
}

void TReportBuilder::ResetTotals(int kind, int level)
{
    for (const TRowPlan& row : rows_)
        if (row.Kind == kind && (kind != rkGroupFooter || row.Level == level))
            for (const TCellPlan& cell : row.Cells)
                if (cell.Object)
                    cell.Object->Total = 0;
}

void TReportBuilder::RememberKeys()
{
    for (TKey& key : keys_)
        if (!key.DataSet->Eof())
            key.Remembered = key.Item->GetField() ? key.Item->GetField()->GetFieldText() : QString();
}

int TReportBuilder::NextBreak(int level)
{
    int found = -1;
    for (TKey& key : keys_) {
        if (Driver(level) != key.DataSet || (found >= 0 && key.GroupIndex >= found))
            continue;
        if (key.DataSet->NextDiffers(key.Item->FieldName, key.Remembered))
            found = key.GroupIndex;
    }
    return found;
}

void TReportBuilder::NewPage(const TRowPlan* overflowing)
{
    // The last row of the page closes the table with the lines of the row that moves on.
    const bool groupsKept = source_.GroupInOnePage && maxLevel_ > 0;
    if (overflowing && outRow_ > 1 && result_.PrintTarget == TCustomReportGrid::ptWindows && !groupsKept)
        for (const TCellPlan& cell : overflowing->Cells)
            if (const TLineStyle* line = cell.Prop->GetBorder(BottomSide); line && line->Width >= 1)
                result_.GetCellProp(cell.Col, outRow_ - 1)->SetBorder(BottomSide, line);
    // The page footer closes the page with the totals of its rows; the header opens the next one.
    for (const TRowPlan& row : rows_)
        if (row.Kind == rkPageFooter && !done_) {
            const bool wasDetail = previousDetail_;
            WriteRow(row, false);
            previousDetail_ = wasDetail;
        }
    ResetTotals(rkPageFooter, 0);
    if (outRow_ > 1 && !source_.NotEndPage && !groupsKept)
        result_.GetRowType(outRow_ - 1)->EndPage = true;
    ++source_.PageNumber;
    if (source_.CountPage > 0 && source_.PageNumber > source_.CountPage) {
        done_ = true;
        return;
    }
    position_ = source_.Page.NativeValue(TRepPage::pvTopMargin);
    previousDetail_ = false;
    WriteBand(rkPageHeader);
}
