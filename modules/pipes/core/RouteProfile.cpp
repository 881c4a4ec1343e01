/*
 * Turns the heights and parts of a route, read from B3009, into lines and texts in picture pixels;
 * nothing is painted here. PipelineProfile and RegisterProfile both load the heights and the
 * parts, choose one X advance per part and hand everything to LayoutProfile. The heights set the
 * vertical scale for the parts, so both queries must select the same rows, which is why they share
 * LevelFilter and LevelParams. Advances belong to parts by index, so the order in which the parts
 * were loaded is the order along the X axis.
 */
#include "modules/pipes/core/RouteProfile.h"

#include "modules/pipes/core/DM.h"

#include "platform/text/Format.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <array>

namespace pipes {

namespace {

constexpr int Margin = 25;   // from the picture's sides to the vertical axes
constexpr int Top = 10;      // from the picture's top and bottom to the axes' ends

int Rounded(double value)
{
    return int(Round(value));
}

// The KR and IDM values by which the rows to draw are selected.
struct TLevel
{
    int Kr = 0;
    QString Parent;
};

// What the register draws for a row of level KR.
TLevel LevelOf(const TProfileRow& row)
{
    if (row.Kr == 0)
        return {1, row.Id};
    if (row.Kr == 1)
        return {2, row.Id};
    // A row that is neither KR 0 nor KR 1 is drawn among its siblings under the same IDM, so its
    // own Id occurs in the parts and LayoutProfile can highlight it.
    return {2, row.Idm};
}

// The placeholders come in the order KR, IDM; LevelParams must list its values in the same order
// and for the same case.
QString LevelFilter(std::optional<int> level)
{
    return level ? QStringLiteral("KR=? and IDM=?") : QStringLiteral("IDM=?");
}

QVariantList LevelParams(const QString& parent, std::optional<int> level)
{
    return level ? QVariantList{*level, parent} : QVariantList{parent};
}

}   // namespace

QString ProfileHeightText(double z)
{
    return FloatToStrF(z, TFloatFormat::ffFixed, 12, 3);
}

TProfileDrawing LayoutProfile(QSize size, const TProfileHeights& heights, const std::vector<TProfilePart>& parts,
                              const std::vector<int>& advances, const QString& highlightId)
{
    TProfileDrawing drawing;
    drawing.Size = size;
    const int l = Margin, r = size.width() - Margin, t = Top, b = size.height() - Top;
    // The 20 pixels keep both reference levels 10 pixels inside the axes' ends. With a height of
    // 220, t is 10, b is 210 and h is 180, so the lowest height lands on 200 and the highest on
    // 20.
    const int h = b - t - 20;
    // Pixels per unit of height. Equal heights, including the zeros of an empty selection, would
    // divide by zero; k stays 0 then and the parts are drawn along the X axis.
    const double k = heights.High != heights.Low ? h / (heights.High - heights.Low) : 0;
    auto line = [&](int x1, int y1, int x2, int y2, EProfilePen pen) { drawing.Lines.push_back({QLine(x1, y1, x2, y2), pen}); };

    for (const auto& [x1, y1, x2, y2] : std::initializer_list<std::array<int, 4>>{
             {l, t, l, b}, {l, b, r, b}, {r, b, r, t}, {r, b, r + 20, b}, {r + 20, b, r + 15, b + 5},
             {r + 20, b, r + 15, b - 5}, {l, t, l + 5, t + 5}, {l, t, l - 5, t + 5}, {r, t, r + 5, t + 5},
             {r, t, r - 5, t + 5}})
        line(x1, y1, x2, y2, EProfilePen::Axis);
    drawing.Texts.push_back({QPoint(r + 15, b - 20), QStringLiteral("X")});
    drawing.Texts.push_back({QPoint(l + 15, t - 5), QStringLiteral("Z")});
    // A level of exactly 0 gets neither a dashed line nor a label.
    if (heights.Low != 0) {
        line(l, b - 10, r, b - 10, EProfilePen::Reference);
        drawing.Texts.push_back({QPoint(l + 5, b - 25), ProfileHeightText(heights.Low)});
    }
    if (heights.High != 0) {
        line(l, t + 10, r, t + 10, EProfilePen::Reference);
        drawing.Texts.push_back({QPoint(l + 5, t + 15), ProfileHeightText(heights.High)});
    }

    int x = l, previous = l;
    for (size_t i = 0; i < parts.size(); ++i) {
        const TProfilePart& part = parts[i];
        // A part without an advance adds 0 and is drawn as a vertical line at the previous
        // divider.
        x += i < advances.size() ? advances[i] : 0;
        line(x, t, x, b, EProfilePen::Reference);
        // Y grows downwards, so the distance is measured from the highest height. With High 100,
        // Low 10 and k 2, a height of 55 gives 90 + 20 = 110.
        const int y1 = k != 0 ? Rounded((heights.High - part.Z1) * k) + 20 : b;
        const int y2 = k != 0 ? Rounded((heights.High - part.Z2) * k) + 20 : b;
        // The line starts at the previous divider but at this part's own Z1, so a height that
        // differs from the previous part's Z2 shows as a step.
        line(previous, y1, x, y2, part.Id == highlightId ? EProfilePen::Highlight : EProfilePen::Part);
        previous = x;
    }
    return drawing;
}

std::vector<int> EvenAdvances(int width, size_t count)
{
    if (count == 0)
        return {};
    // The step is rounded once and then repeated, so the last divider may miss the right axis:
    // width 450 with 3 parts gives 400 / 3 = 133, and the last one stands at 25 + 399 = 424
    // instead of 425.
    return std::vector<int>(count, Rounded(double(width - 2 * Margin) / double(count)));
}

std::vector<int> ScaledAdvances(const std::vector<TProfilePart>& parts, double pixelsPerCm, double scale)
{
    std::vector<int> advances;
    // A scale of 0 still yields one entry per part, each 0. Otherwise 38 pixels per centimetre at
    // 100 metres per centimetre make a part of 250 metres 95 pixels wide.
    for (const TProfilePart& part : parts)
        advances.push_back(scale != 0 ? Rounded(pixelsPerCm / scale * part.Length) : 0);
    return advances;
}

TProfileHeights LoadProfileHeights(const QString& parent, std::optional<int> level)
{
    // An aggregate without grouping returns a row even when nothing matches; its nulls then read
    // as 0 and the heights come out as for an empty result. The values are read by position, so
    // the column order matters.
    const auto rows = DM->GetRows(QStringLiteral("select sum(GNV(FLENGTH)) FLENGTH, min(Z1) Z1MIN, min(Z2) Z2MIN, "
                                                 "max(Z1) Z1MAX, max(Z2) Z2MAX from B3009 where ")
                                      + LevelFilter(level),
                                  LevelParams(parent, level));
    TProfileHeights heights;
    if (rows.empty())
        return heights;
    const QVariantList& row = rows.front();
    heights.Length = row.value(0).toDouble();
    heights.Low = std::min(row.value(1).toDouble(), row.value(2).toDouble());
    heights.High = std::max(row.value(3).toDouble(), row.value(4).toDouble());
    return heights;
}

std::vector<TProfilePart> LoadProfileParts(const QString& parent, std::optional<int> level, bool byBegin)
{
    std::vector<TProfilePart> parts;
    for (const QVariantList& row :
         DM->GetRows(QStringLiteral("select ID, FLENGTH, Z1, Z2 from B3009 where ") + LevelFilter(level)
                         + (byBegin ? QStringLiteral(" order by FBEGIN") : QString()),
                     LevelParams(parent, level)))
        parts.push_back({row.value(0).toString(), row.value(1).toDouble(), row.value(2).toDouble(), row.value(3).toDouble()});
    return parts;
}

std::optional<TProfileDrawing> PipelineProfile(const QString& parent, const QString& highlightId, QSize holder)
{
    if (parent.isEmpty())
        return std::nullopt;
    const TProfileHeights heights = LoadProfileHeights(parent);
    const std::vector<TProfilePart> parts = LoadProfileParts(parent);
    const QSize size(holder.width() - 5, holder.height() - 20);
    return LayoutProfile(size, heights, parts, EvenAdvances(size.width(), parts.size()), highlightId);
}

std::optional<TProfileDrawing> RegisterProfile(const TProfileRow& row, int pixelsPerInch, QSize holder)
{
    // A missing scale only prevents a drawing to scale; with NoScale set the row is still drawn.
    if (row.Id.isEmpty() || (!row.NoScale && row.Scale == 0))
        return std::nullopt;
    // Whole pixels per centimetre: 96 per inch gives 37.8, rounded to 38.
    const double pixelsPerCm = Rounded(pixelsPerInch / 2.54);
    const TLevel level = LevelOf(row);
    const TProfileHeights heights = LoadProfileHeights(level.Parent, level.Kr);
    const std::vector<TProfilePart> parts = LoadProfileParts(level.Parent, level.Kr, true);
    const double length = row.Scale != 0 ? heights.Length : 0;
    // The divisor 1 only avoids a division by zero, since length is already 0 without a scale.
    const int scaledWidth = Rounded(pixelsPerCm / (row.Scale != 0 ? row.Scale : 1) * length);
    // A route of 1000 metres at 100 metres per centimetre and 38 pixels per centimetre takes 380
    // pixels plus both margins, 430 in all, whatever the holder's width.
    const QSize size(row.NoScale || length == 0 ? holder.width() - 5 : scaledWidth + 2 * Margin, holder.height() - 20);
    // Stays empty unless even spacing is asked for and there are parts; being empty is what
    // selects the advances to scale below.
    std::vector<int> advances;
    if (row.NoScale && !parts.empty())
        advances = EvenAdvances(size.width(), parts.size());
    // an even step that rounds to nothing falls back to the lengths to scale
    if (advances.empty() || advances.front() == 0)
        advances = ScaledAdvances(parts, pixelsPerCm, row.Scale);
    return LayoutProfile(size, heights, parts, advances, row.Id);
}

}   // namespace pipes
