#include "modules/landuse/core/BoundaryPoints.h"

#include "modules/landuse/core/LandNumbering.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QScopeGuard>

namespace landuse {

namespace {

struct TEndColumns
{
    const char *Number, *X, *Y;
};

TEndColumns Columns(TSegmentEnd end)
{
    return end == TSegmentEnd::Start ? TEndColumns{"P1", "XLIST", "YLIST"} : TEndColumns{"P2", "XLIST1", "YLIST1"};
}

TField* Field(TDataSet& data, const char* name)
{
    return data.FieldByName(QLatin1String(name));
}

void SetPosition(TDataSet& data, TSegmentEnd end, std::optional<QPoint> position)
{
    const TEndColumns columns = Columns(end);
    if (position) {
        Field(data, columns.X)->SetAsInteger(position->x());
        Field(data, columns.Y)->SetAsInteger(position->y());
    } else {
        Field(data, columns.X)->Clear();
        Field(data, columns.Y)->Clear();
    }
}

// Runs Visit on every record, controls disabled, the current record restored afterwards.
template <typename Visit>
void ForEachSegment(TDataSet& data, Visit visit)
{
    const TBookmark current = data.GetBookmark();
    data.DisableControls();
    const auto restore = qScopeGuard([&] {
        if (!current.isEmpty())
            data.GotoBookmark(current);
        data.EnableControls();
    });
    for (data.First(); !data.Eof(); data.Next())
        if (visit())
            return;
}

}   // namespace

void PlaceBoundaryPoint(TDataSet& segments, int number, QPoint position)
{
    if (!segments.Active() || segments.IsEmpty())
        return;
    ForEachSegment(segments, [&] {
        for (TSegmentEnd end : {TSegmentEnd::Start, TSegmentEnd::End})
            if (!Field(segments, Columns(end).Number)->IsNull() &&
                Field(segments, Columns(end).Number)->AsInteger() == number) {
                segments.Edit();
                SetPosition(segments, end, position);
                segments.Post();
            }
        return false;
    });
}

std::optional<QPoint> StoredPointPosition(TDataSet& segments, int number, int skipNpoz)
{
    std::optional<QPoint> found;
    if (!segments.Active() || segments.IsEmpty())
        return found;
    ForEachSegment(segments, [&] {
        if (Field(segments, "NPOZ")->AsInteger() == skipNpoz)
            return false;
        for (TSegmentEnd end : {TSegmentEnd::Start, TSegmentEnd::End}) {
            const TEndColumns columns = Columns(end);
            if (Field(segments, columns.Number)->IsNull() || Field(segments, columns.Number)->AsInteger() != number)
                continue;
            if (!Field(segments, columns.X)->IsNull() && !Field(segments, columns.Y)->IsNull())
                found = QPoint(Field(segments, columns.X)->AsInteger(), Field(segments, columns.Y)->AsInteger());
            return true;
        }
        return false;
    });
    return found;
}

void EnterPointNumber(TDataSet& segments, TSegmentEnd end, const QString& text)
{
    if (!segments.Active() || segments.IsEmpty())
        return;
    TField* numberField = Field(segments, Columns(end).Number);
    const std::optional<int> before = numberField->IsNull() ? std::nullopt : std::optional<int>(numberField->AsInteger());
    const int number = WholeNumberOrZero(text);
    if (segments.State() != dsEdit && segments.State() != dsInsert)
        segments.Edit();
    numberField->SetAsInteger(number);
    segments.Post();
    if (before == number)
        return;
    const std::optional<QPoint> position =
        StoredPointPosition(segments, number, Field(segments, "NPOZ")->AsInteger());
    segments.Edit();
    SetPosition(segments, end, position);
    segments.Post();
}

}   // namespace landuse
