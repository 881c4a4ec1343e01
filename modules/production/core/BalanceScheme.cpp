/*
 * Turns the flow lists of a production unit into a balance picture made of lines, frames, fills
 * and texts. Rows are first read from the data sets into plain entries; the totals and the layout
 * then work on those entries alone. The layout measures everything before it draws, because the
 * column width decides how texts wrap, the wrapped heights decide where the unit's box stands, and
 * the side columns and the bottom row are placed from the middle of that box.
 */
#include "modules/production/core/BalanceScheme.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/gfx/TextMetrics.h"
#include "platform/text/Format.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace prodref {

namespace {

// Sample quantity that sets the least box width, so that the amount printed by a box has room.
const QString Widest = QStringLiteral("00000000,000000т");
const QString UnitMark = QStringLiteral("Инв.№ ");

struct TCategory
{
    const char* Legend;
    int Lists[2];
    unsigned Color;
};
// Ties each legend caption and colour to one or two flow lists; -1 means there is no second list
// and must never be used as an index.
const TCategory Categories[] = {
    {"Сырье", {flRawMaterials, -1}, 0x80FFFF},       {"Продукция", {flProducts, -1}, 0xFAE7B4},
    {"Детали, п/ф", {flPartsIn, flPartsOut}, 0xF9B0FD}, {"Энергия", {flEnergyIn, flEnergyOut}, 0xFFFF80},
    {"Выбросы", {flEmissionsIn, flEmissionsOut}, 0xC0C0C0}, {"Стоки", {flDischargesIn, flDischargesOut}, 0x9FE1C4},
    {"Отходы", {flWasteIn, flWasteOut}, 0xFFB76F},
};

unsigned ListColor(int list)
{
    for (const TCategory& category : Categories)
        if (category.Lists[0] == list || category.Lists[1] == list)
            return category.Color;
    return 0xFFFFFF;
}

// The order here is the order of the boxes from top to bottom in the left column.
const std::initializer_list<int> InputLists = {flRawMaterials, flPartsIn,      flEnergyIn,
                                               flEmissionsIn,  flDischargesIn, flWasteIn};
// Outgoing emissions, discharges and waste are left out on purpose: the layout draws them above or
// below the unit, not in the right column.
const std::initializer_list<int> OutputLists = {flProducts, flPartsOut, flEnergyOut};

// A missing field and a null one both give an empty text, so a data set may lack a column that
// others have.
QString FieldText(TDataSet& dataSet, const char* name)
{
    const TField* field = dataSet.FindField(QLatin1String(name));
    return field && !field->IsNull() ? field->AsString().trimmed() : QString();
}

}   // namespace

// Each list is cleared before its data set is checked, so a null or closed set leaves an empty
// list instead of old rows. The array must hold flCount pointers. The cursor's former position is
// not kept: every set that was read ends on its first record.
void ReadSchemeEntries(TSchemeData& data, TDataSet* const lists[flCount], const QString& unit)
{
    for (int list = 0; list < flCount; ++list) {
        data.Lists[list].clear();
        TDataSet* dataSet = lists[list];
        if (!dataSet || !dataSet->Active())
            continue;
        dataSet->DisableControls();
        // Runs at the end of each pass, also when reading throws. The cursor goes back before the
        // controls are enabled, so bound controls don't follow the scan.
        const auto back = qScopeGuard([dataSet] {
            dataSet->First();
            dataSet->EnableControls();
        });
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
            TSchemeEntry entry;
            // For energy the NAME column goes through a lookup by its raw value, so it is passed
            // on as a variant and not as text.
            if (list == flEnergyIn || list == flEnergyOut) {
                if (const TField* vid = dataSet->FindField(QStringLiteral("NAME")))
                    entry.Text = EnergyKindText(vid->AsVariant());
            } else if (list == flWasteIn || list == flWasteOut) {
                entry.Text = FieldText(*dataSet, "KTV786") + QLatin1Char(' ') + FieldText(*dataSet, "NAME");
                if (list == flWasteOut)
                    entry.Text += QStringLiteral(" (") + FieldText(*dataSet, "NAZN") + QLatin1Char(')');
            } else {
                entry.Text = FieldText(*dataSet, "NAME");
            }
            // A null amount leaves the quantity unset, which the totals count as 0 and the box
            // shows without a number, unlike a real zero.
            if (const TField* kolt = dataSet->FindField(QStringLiteral("KOLT")); kolt && !kolt->IsNull())
                entry.Quantity = kolt->AsFloat();
            const QString inTo = FieldText(*dataSet, "IN_TO");
            // An input names its source only when the row was sent to this very unit. The check
            // for an empty unit keeps rows with a blank IN_TO from matching it.
            if (FlowList(list).Input) {
                if (!unit.isEmpty() && inTo == unit)
                    entry.From = FieldText(*dataSet, "IN_");
            } else
                entry.To = inTo;
            data.Lists[list] << entry;
        }
    }
}

// Energy is in neither sum, since its amounts are not shown in tonnes like the others. A side
// turns red when it exceeds the other by more than a tenth: 112 against 100 is red because 112 >
// 110, while 109 is not. With one side at zero, any positive amount on the other is red; two zeros
// are not.
TBalanceTotals BalanceTotals(const TSchemeData& data)
{
    TBalanceTotals totals;
    const auto sum = [&](std::initializer_list<int> lists) {
        double total = 0;
        for (int list : lists)
            for (const TSchemeEntry& entry : data.Lists[list])
                total += entry.Quantity.value_or(0);
        return total;
    };
    totals.Input = sum({flRawMaterials, flPartsIn, flEmissionsIn, flDischargesIn, flWasteIn});
    totals.Output = sum({flProducts, flPartsOut, flEmissionsOut, flDischargesOut, flWasteOut});
    totals.InputRed = totals.Input > 1.1 * totals.Output;
    totals.OutputRed = totals.Output > 1.1 * totals.Input;
    // Rounding touches only the texts; the red flags above compare the full values.
    totals.InputText = FloatToStrF(totals.Input, TFloatFormat::ffGeneral, 5, 0) + QStringLiteral(" т");
    totals.OutputText = FloatToStrF(totals.Output, TFloatFormat::ffGeneral, 5, 0) + QStringLiteral(" т");
    return totals;
}

// Energy gets the bare number; the other lists get the tonne mark, so 3 becomes "3т".
QString SchemeQuantityText(int list, const std::optional<double>& quantity)
{
    const QString number = quantity ? FloatToStr(*quantity) : QString();
    return list == flEnergyIn || list == flEnergyOut ? number : number + QStringLiteral("т");
}

// Works in two passes: sizes first (B the box text width, D the unit's text width, Hs the height
// above the legend), then drawing from the unit's box outwards. In plain mode emissions stand
// above the unit; otherwise the path of parent elements stands there and emissions join the bottom
// row. All sizes come from the given metrics, so the picture must be painted with the matching
// font.
TBalanceScheme LayOutBalanceScheme(const TSchemeData& data, bool plain, const ITextMetrics& metrics)
{
    TBalanceScheme s;
    const auto rows = [&](int list) { return static_cast<int>(data.Lists[list].size()); };
    const auto anyRows = [&](std::initializer_list<int> lists) {
        return std::any_of(lists.begin(), lists.end(), [&](int list) { return rows(list) > 0; });
    };
    const auto anyTo = [&](std::initializer_list<int> lists) {
        for (int list : lists)
            for (const TSchemeEntry& entry : data.Lists[list])
                if (!entry.To.isEmpty())
                    return true;
        return false;
    };
    const bool inputs = anyRows(InputLists);
    const bool outputs = anyRows(OutputLists);
    const bool equipment = data.EquipmentLevel;

    // One text line with its padding; the step for amounts, unit labels and legend rows alike.
    s.h = metrics.LineHeight() + 4;
    s.S = (inputs ? 1 : 0) + (outputs ? 1 : 0);
    // Counts the box columns across the page: the side columns plus the longest row at the unit,
    // and at least one for the unit itself. With both sides, 3 emissions, 2 discharges and 1
    // waste, plain mode gives max(3, 5, 5) = 5, while the other mode puts all six in one row and
    // gives 8.
    s.N = plain ? std::max({s.S + 1, rows(flEmissionsOut) + s.S, rows(flDischargesOut) + rows(flWasteOut) + s.S})
                : std::max(s.S + 1, rows(flEmissionsOut) + rows(flDischargesOut) + rows(flWasteOut) + s.S);
    // The outer margins must fit the longest label of a sending or receiving unit, plus 5 pixels
    // for the gaps around it.
    if (equipment) {
        for (int list : {flPartsIn, flEnergyIn, flEmissionsIn, flDischargesIn, flWasteIn})
            for (const TSchemeEntry& entry : data.Lists[list])
                if (!entry.From.isEmpty())
                    s.Lw = std::max(s.Lw, metrics.TextWidth(UnitMark + entry.From) + 5);
        for (int list : {flPartsOut, flEnergyOut})
            for (const TSchemeEntry& entry : data.Lists[list])
                if (!entry.To.isEmpty())
                    s.Rw = std::max(s.Rw, metrics.TextWidth(UnitMark + entry.To) + 5);
    }
    const int page = static_cast<int>(std::lround(7.2 * data.PixelsPerInch));
    // Shares a 7.2 inch page among the columns. At 96 pixels per inch the page is 691; with N = 5,
    // S = 2 and no margins, B is (691 - 10) / 5 - 9 = 127, unless the sample amount is wider.
    s.B = std::max(metrics.TextWidth(Widest), (page - 5 * s.S - s.Lw - s.Rw) / s.N - 9);
    // No word may be wider than its box, so a long one widens all the boxes, and the picture may
    // then outgrow the page.
    for (const auto& list : data.Lists)
        for (const TSchemeEntry& entry : list)
            s.B = std::max(s.B, WidestWordWidth(metrics, entry.Text));
    // Room for the labels of receiving units, reserved on the side where emissions are drawn in
    // this mode and only when a label exists.
    const int bandAbove = equipment && plain && anyTo({flEmissionsOut}) ? s.h + 5 : 0;
    const int bandBelow =
        equipment && ((!plain && anyTo({flEmissionsOut})) || anyTo({flDischargesOut, flWasteOut})) ? s.h + 5 : 0;
    // The unit spans the columns that the sides leave free: with N = 5, S = 2 and B = 127 it gets
    // 3 * 136 - 5 = 403.
    s.D = (s.N - s.S) * (s.B + 9) - 5;
    if (s.D < 0)
        s.D = s.B;
    const auto th = [&](const QString& text, int width) { return WrappedTextHeight(metrics, text, width); };

    // The columns' heights and half their first boxes.
    const auto column = [&](std::initializer_list<int> lists, int& height, int& firstHalf) {
        height = 0;
        firstHalf = 0;
        bool first = true;
        for (int list : lists)
            for (const TSchemeEntry& entry : data.Lists[list]) {
                const int boxText = th(entry.Text, s.B);
                if (first)
                    firstHalf = boxText / 2;
                first = false;
                height += boxText + s.h + 9;
            }
    };
    int HL, tL, HR, tR;
    column(InputLists, HL, tL);
    column(OutputLists, HR, tR);
    const int hn = th(data.UnitText, s.D);
    int T = 0;
    if (plain) {
        for (const TSchemeEntry& entry : data.Lists[flEmissionsOut])
            T = std::max(T, th(entry.Text, s.B));
    } else {
        for (const QString& element : data.Path)
            T += th(element, s.B) + s.h + 9;
    }
    // A tall first side box needs depth above the unit. In plain mode T also sets Yt, so raising
    // it moves the unit down towards the middle of that box.
    if (tL > 0 && T < tL)
        T = tL + 10;
    if (tR > 0 && T < tR)
        T = tR + 10;
    const QList<int> bottomLists = plain ? QList<int>{flDischargesOut, flWasteOut}
                                         : QList<int>{flEmissionsOut, flDischargesOut, flWasteOut};
    int Bo = 0;
    for (int list : bottomLists)
        for (const TSchemeEntry& entry : data.Lists[list])
            Bo = std::max(Bo, th(entry.Text, s.B) + s.h + bandBelow);
    s.Hs = hn + 4;
    if (T > 0)
        s.Hs = hn + T + s.h + bandAbove + 22;
    if (Bo > 0)
        s.Hs += Bo + s.h + bandBelow + 18;
    // The picture is as tall as the highest of three stacks: the unit with its neighbours, the
    // input column and the output column.
    s.Hs = std::max({s.Hs + 10, HL + 5, HR + 5});

    // The unit's column moves by the input column's B + 14: the picture is that much wider with inputs.
    TPicture& p = s.Picture;
    p.Size = QSize((inputs ? s.B + s.D + 23 : s.D + 9) + (outputs ? s.B + 19 : 0) + s.Lw + s.Rw + 5, s.Hs + 4 * s.h);
    p.Fill(0, 0, p.Size.width(), p.Size.height(), 0xFFFFFF);

    // Legend.
    p.Text(8, s.Hs + s.h, 8, {QStringLiteral("Легенда:")}, false);
    int x = 8;
    for (const TCategory& category : Categories) {
        // A category without rows gets no legend entry; the test for -1 comes first so that rows
        // is not called with it.
        if (rows(category.Lists[0]) == 0 && (category.Lists[1] < 0 || rows(category.Lists[1]) == 0))
            continue;
        const QString text = QString::fromUtf8(category.Legend);
        const int w = metrics.TextWidth(text);
        p.Fill(x, s.Hs + 2 * s.h, x + w + 4, s.Hs + 3 * s.h, category.Color);
        p.Text(x + 2, s.Hs + 2 * s.h + 2, x + w + 2, {text}, false);
        p.Frame(x, s.Hs + 2 * s.h, x + w + 4, s.Hs + 3 * s.h);
        x += w + 24;
    }

    // A box of the entry at x, y: frame, fill and text.
    const auto box = [&](int left, int top, int list, const TSchemeEntry& entry) {
        const int boxText = th(entry.Text, s.B);
        p.Frame(left, top, left + s.B + 4, top + boxText + 4);
        p.Fill(left + 1, top + 1, left + s.B + 3, top + boxText + 3, ListColor(list));
        p.Text(left + 2, top + 2, left + s.B + 2, WrapWords(metrics, entry.Text, s.B), true);
        return boxText;
    };

    s.Xu = inputs ? s.B + s.Lw + 19 : s.Lw + 5;
    if (plain) {
        const QList<TSchemeEntry>& emissions = data.Lists[flEmissionsOut];
        if (!emissions.isEmpty()) {
            // Leaves a line for the amount over the box and, with bandAbove, one more for the
            // receiving unit, whose line then starts 5 pixels from the top.
            const int ye = s.h + bandAbove + 5;
            const int k = static_cast<int>(emissions.size());
            // Centres the row over the unit: k boxes of B + 4 with gaps of 5 take k * (B + 9) - 5.
            // For D = 403, B = 127 and k = 3 that is 403 inside a frame of 407, so the row starts
            // 2 pixels in.
            x = s.Xu + (s.D - k * (s.B + 9) + 9) / 2;
            // A single box's stem misses the unit's middle by a few pixels, so the joining line
            // starts at that middle to close the gap.
            const int firstLine = k == 1 ? s.Xu + s.D / 2 + 2 : x + s.B / 2;
            int lastLine = firstLine;
            for (const TSchemeEntry& entry : emissions) {
                const int boxText = box(x, ye, flEmissionsOut, entry);
                p.Text(x + s.B / 2 + 4, ye - s.h + 2, x + s.B + 4, {SchemeQuantityText(flEmissionsOut, entry.Quantity)},
                       false);
                if (equipment && !entry.To.isEmpty()) {
                    p.Line(x + s.B / 2 + 2, ye - 2 * s.h - 5, x + s.B / 2 + 2, ye);
                    p.Text(x + s.B / 2 + 4, ye - 2 * s.h - 3, x + s.B + 4, {UnitMark + entry.To}, false);
                }
                // T is at least the tallest text, so stems of shorter boxes run further down and
                // all end on one level.
                p.Line(x + s.B / 2, ye + boxText + 4, x + s.B / 2, ye + T + 4);
                lastLine = x + s.B / 2;
                x += s.B + 9;
            }
            p.Line(firstLine, ye + T + 4, lastLine, ye + T + 4);
            s.Yt = ye + T + 10;
            p.Line(s.Xu + s.D / 2 + 2, s.Yt - 5, s.Xu + s.D / 2 + 2, s.Yt);
        } else {
            s.Yt = T + 5;
        }
    } else {
        int y = 5;
        for (const QString& element : data.Path) {
            const int elementText = th(element, s.B);
            p.Frame(s.Xu, y, s.Xu + s.D + 4, y + elementText + 4);
            p.Text(s.Xu + 2, y + 2, s.Xu + s.D + 2, WrapWords(metrics, element, s.D), true);
            // Each connector ends where the next frame begins; the last one ends on the unit's own
            // frame, as Yt takes the final y.
            p.Line(s.Xu + s.D / 2 + 2, y + elementText + 4, s.Xu + s.D / 2 + 2, y + elementText + s.h + 9);
            y += elementText + s.h + 9;
        }
        s.Yt = y;
    }

    p.Frame(s.Xu, s.Yt, s.Xu + s.D + 4, s.Yt + hn + 4, 2);
    p.Text(s.Xu + 2, s.Yt + 2, s.Xu + s.D + 2, WrapWords(metrics, data.UnitText, s.D), true);
    s.Ym = s.Yt + hn / 2;

    // A side column from x; Inward the side of the joining lines (1 right of the boxes, -1 left).
    const auto sideColumn = [&](std::initializer_list<int> lists, int left, int height, bool inputSide) {
        // Centres the column on the unit's middle, or starts at the top when it is too tall: with
        // Ym = 150, a height of 200 starts from 50 and a height of 400 from 0, plus the line for
        // the first amount.
        int y = height / 2 < s.Ym ? s.Ym - height / 2 + s.h + 5 : s.h + 5;
        int firstMiddle = 0, lastMiddle = 0;
        bool first = true;
        const int join = inputSide ? left + s.B + 9 : left - 5;
        for (int list : lists)
            for (const TSchemeEntry& entry : data.Lists[list]) {
                const int boxText = box(left, y, list, entry);
                p.Text(left + 2, y - s.h + 2, left + s.B + 2, {SchemeQuantityText(list, entry.Quantity)}, true);
                const int c = y + boxText / 2 + 2;
                if (inputSide) {
                    p.Line(left + s.B + 4, c, left + s.B + 9, c);
                    if (equipment && !entry.From.isEmpty()) {
                        p.Line(5, c, left, c);
                        p.Text(7, c - s.h + 2, left - 2, {UnitMark + entry.From}, true);
                    }
                } else {
                    p.Line(left, c, left - 5, c);
                    if (equipment && !entry.To.isEmpty() && (list == flPartsOut || list == flEnergyOut)) {
                        p.Line(left + s.B + 4, c, left + s.B + s.Rw + 4, c);
                        p.Text(left + s.B + 6, c - s.h + 2, left + s.B + s.Rw + 2, {UnitMark + entry.To}, true);
                    }
                }
                if (first)
                    firstMiddle = c;
                first = false;
                lastMiddle = c;
                y += boxText + s.h + 9;
            }
        if (first)
            return;
        // In a column started from the top even the first box may lie below the unit's middle, so
        // the joining line is stretched up to Ym; a single box gets a line only when it is off
        // that level.
        if (firstMiddle != lastMiddle)
            p.Line(join, std::min(firstMiddle, s.Ym), join, lastMiddle);
        else if (firstMiddle != s.Ym)
            p.Line(join, firstMiddle, join, s.Ym);
        p.Line(join, s.Ym, inputSide ? join + 5 : join - 4, s.Ym);
    };
    sideColumn(InputLists, s.Lw + 5, HL, true);
    sideColumn(OutputLists, inputs ? s.B + s.D + s.Lw + 33 : s.D + s.Lw + 19, HR, false);

    // The bottom row.
    int Q = 0;
    for (int list : bottomLists)
        Q += rows(list);
    const int yb = s.Ym + hn + 15;
    // Q counts the boxes of all bottom lists, so the row is centred as a whole although each list
    // is drawn separately.
    x = s.Xu + (s.D - Q * (s.B + 9) + 5) / 2;
    for (int list : bottomLists) {
        if (rows(list) == 0)
            continue;
        // Every list gets its own bracket over its boxes with one stem from the bracket's middle;
        // x runs on between lists, so the groups stand side by side.
        const int firstLine = x + s.B / 2;
        int lastLine = firstLine;
        for (const TSchemeEntry& entry : data.Lists[list]) {
            const int boxText = box(x, yb, list, entry);
            p.Text(x + s.B / 2 + 4, yb + boxText + 6, x + s.B + 4, {SchemeQuantityText(list, entry.Quantity)}, false);
            if (equipment && !entry.To.isEmpty()) {
                // the line ends where the receiving unit's label begins
                p.Line(x + s.B / 2 + 2, yb + boxText + 4, x + s.B / 2 + 2, yb + boxText + s.h + 4);
                p.Text(x + s.B / 2 + 4, yb + boxText + s.h + 4, x + s.B + 4, {UnitMark + entry.To}, false);
            }
            p.Line(x + s.B / 2, yb, x + s.B / 2, yb - 7);
            lastLine = x + s.B / 2;
            x += s.B + 9;
        }
        p.Line(firstLine, yb - 7, lastLine, yb - 7);
        p.Line((firstLine + lastLine) / 2, yb - 7, (firstLine + lastLine) / 2, yb - 17);
    }
    return s;
}

}   // namespace prodref
