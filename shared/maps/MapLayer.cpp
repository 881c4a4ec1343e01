// tMapLayer: points and their zoom, the database, the kinds' rules and the mouse's geometry.

#include "shared/maps/MapLayer.h"

#include "shared/maps/MapScheme.h"

#include "platform/data/Field.h"
#include "platform/gfx/PlaneGeometry.h"
#include "platform/text/Rounding.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A missing field counts the same as a NULL one: both give def.
int intOr(const TField* field, int def)
{
    return field && !field->IsNull() ? field->AsInteger() : def;
}

}   // namespace

QString ObjKindCaption(int kind)
{
    // The position in the array is the kind's number, so a new caption also needs the bound in the
    // return below raised.
    static const char* const captions[] = {
        "0 - Карта (изображение)", "1 - Точка", "2 - Линия", "3 - Линия с направлением",
        "4 - Прямоугольник (задан средней линией)", "5 - Приямоугольник (задан 2 точками)", "6 - Полигон",
        "7 - Картинка", "8 - Дверь", "9 - Окно"};
    return kind >= 0 && kind <= 9 ? QString::fromUtf8(captions[kind]) : QString();
}

// ---- TDot ----

int TDot::GetX() const
{
    // X is held unzoomed. While the mask is drawn, the result is counted from the mask's own
    // corner: X = 100 at zoom 1.5 is 150, and with the mask starting at 140 it becomes 10.
    const int x = TruncInt(Layer->ZoomFactor() * X);
    return Layer->MaskDrawing ? x - Layer->MaskRect.left() : x;
}

int TDot::GetY() const
{
    const int y = TruncInt(Layer->ZoomFactor() * Y);
    return Layer->MaskDrawing ? y - Layer->MaskRect.top() : y;
}

void TDot::SetX(int value)
{
    // Undoes the zoom but adds no mask offset, so it matches GetX only while MaskDrawing is off. X
    // is whole, so a round trip may not return the same pixel: 100 at zoom 1.5 would need 66.67.
    X = TruncInt(value / Layer->ZoomFactor());
}

void TDot::SetY(int value)
{
    Y = TruncInt(value / Layer->ZoomFactor());
}

double TDot::GetXM() const
{
    // Real coordinates scale with the zoom too, but stay fractional and are not shifted for the
    // mask.
    return Layer->ZoomFactor() * XM;
}

double TDot::GetYM() const
{
    return Layer->ZoomFactor() * YM;
}

void TDot::SetXM(double value)
{
    XM = value / Layer->ZoomFactor();
}

void TDot::SetYM(double value)
{
    YM = value / Layer->ZoomFactor();
}

// ---- tMapLayer ----

tMapLayer::tMapLayer(TMapScheme* form) : Form(form)
{
    // LoadFromBase replaces these values only when it loads a row with a map type.
    FirstRef.X = FirstRef.Y = SecondRef.X = SecondRef.Y = -99;
}

double tMapLayer::ZoomFactor() const
{
    // With ZoomApplies off, the getters and setters of the dots work in stored units; loading and
    // saving rely on this.
    if (!ZoomApplies || !Form)
        return 1;
    const double zoom = Form->GetZoom();
    // The setters divide by this factor, so a zoom of 0 must not get out.
    return zoom == 0 ? 1 : zoom;
}

void tMapLayer::LoadDrawParams(const QString& id)
{
    // An ID already set is kept, though the parameters and the parent are still read for the id
    // passed in.
    if (ID.isEmpty())
        ID = id;
    Params = ReadObjParam(Task, id);
    ParentId = GetSQL(QStringLiteral("select ID1 from OBJSTR where ID = ?"), {id}).trimmed();
    // The parent's ID is kept even when there is no form to look its layer up in.
    ParentLayer = ParentId.isEmpty() || !Form ? nullptr : Form->FindLayer(ParentId, false);
}

void tMapLayer::ReloadDrawParams()
{
    Params = ReadObjParam(Task, ID);
}

void tMapLayer::LoadFromBase(const QString& id, bool withPoints)
{
    ID = id;
    // Stays -1 when the row is missing or has no map type; SavePoints and HitTest then do nothing,
    // and planSize ignores the picture.
    ContentKind = -1;
    ZoomApplies = false;
    std::unique_ptr<TkvIBDataSet> row;
    OpenTab(QStringLiteral("select * from OBJSTR where ID = ?"), QString(), row, {id});
    if (!row || row->IsEmpty()) {
        Picture = QImage();
        CloseTab(row);
        // This early exit must switch the zoom back on as well, or the layer would go on answering
        // in stored units.
        ZoomApplies = true;
        return;
    }
    Name = row->FieldByName(QStringLiteral("NAME"))->AsString();
    Num = row->FieldByName(QStringLiteral("NUM"))->AsString();
    Obozn = row->FieldByName(QStringLiteral("OBOZN"))->AsString();
    TypeId = intOr(row->FieldByName(QStringLiteral("TYP")), 0);
    // The kind belongs to the object's type within a task, so Task must be set before loading. A
    // row with a map type overrides it with okScheme below.
    Kind = GetIntSQL(QStringLiteral("select TYPEOBJ from SPROBJTYP where TASK = ? and ID = ?"), 0, {Task, TypeId});
    if (withPoints) {
        ContentKind = 3;
        Dots.clear();
        std::unique_ptr<TkvIBDataSet> points;
        OpenTab(QStringLiteral("select X, Y, XM, YM from OBJKOOR where ID = ? order by NUM"), QString(), points, {id});
        double sumXM = 0, sumYM = 0;
        for (; points && !points->Eof(); points->Next()) {
            // The dot keeps a pointer to this layer and asks it for the zoom and the mask, so it
            // must not outlive the layer.
            TDot dot(this);
            dot.X = intOr(points->FieldByName(QStringLiteral("X")), 0);
            dot.Y = intOr(points->FieldByName(QStringLiteral("Y")), 0);
            dot.XM = points->FieldByName(QStringLiteral("XM"))->AsFloat();
            dot.YM = points->FieldByName(QStringLiteral("YM"))->AsFloat();
            // Absolute values keep opposite signs from cancelling: 5 and -5 add up to 10, not 0.
            sumXM += std::fabs(dot.XM);
            sumYM += std::fabs(dot.YM);
            Dots.push_back(dot);
        }
        CloseTab(points);
        // The closing copy of a polygon's first point.
        if (Kind == okPolygon && Dots.size() > 1 && Dots.back().X == Dots.front().X && Dots.back().Y == Dots.front().Y)
            Dots.pop_back();
        // Set when every XM or every YM is 0, which also holds for an object with no points.
        RealCoordsMissing = sumXM == 0 || sumYM == 0;
    } else {
        const TField* mapType = row->FieldByName(QStringLiteral("MAPTYPE"));
        if (!mapType->IsNull()) {
            ContentKind = mapType->AsInteger();
            loadPicture(row->FieldByName(QStringLiteral("MAP"))->AsBytes(), ContentKind);
            FirstRef.X = intOr(row->FieldByName(QStringLiteral("NX")), -1);
            FirstRef.Y = intOr(row->FieldByName(QStringLiteral("NY")), -1);
            SecondRef.X = intOr(row->FieldByName(QStringLiteral("KX")), -1);
            SecondRef.Y = intOr(row->FieldByName(QStringLiteral("KY")), -1);
            MX = intOr(row->FieldByName(QStringLiteral("MX")), 0);
            MY = intOr(row->FieldByName(QStringLiteral("MY")), 0);
            const TField* scale = row->FieldByName(QStringLiteral("IMSCALE"));
            // A missing or zero scale counts as 1.
            IMScale = scale->IsNull() || scale->AsFloat() == 0 ? 1 : scale->AsFloat();
            storedScale_ = IMScale;
            Kind = okScheme;
            // The reference points are what reference editing moves; far-off coordinates fall to 0.
            Dots.clear();
            // Only the copies in Dots are cut: a reference at 25000 becomes 0 there, while
            // FirstRef and SecondRef keep the value read.
            for (const TDot* ref : {&FirstRef, &SecondRef}) {
                TDot dot(this);
                dot.X = ref->X > 20000 ? 0 : ref->X;
                dot.Y = ref->Y > 20000 ? 0 : ref->Y;
                Dots.push_back(dot);
            }
        }
    }
    CloseTab(row);
    ZoomApplies = true;
}

// Pictures come from the database: sizes are checked before decoding and a picture that does not
// decode leaves the layer empty with a message; the scheme still opens.
void tMapLayer::loadPicture(const QByteArray& bytes, int mapType)
{
    Picture = QImage();
    // Other map types carry no picture to decode, so they end here without a message.
    if (mapType != 0 && mapType != 1)
        return;
    const qint64 limit = mapType == 0 ? MaxBitmapPictureBytes : MaxOtherPictureBytes;
    auto tell = [this](const QString& text) {
        if (Form && Form->ShowMessage)
            Form->ShowMessage(text, QString());
    };
    if (bytes.size() > limit) {
        tell(QStringLiteral("Рисунок схемы слишком велик (%1 байт, допускается не более %2) и не показан.")
                 .arg(bytes.size()).arg(limit));
        return;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, mapType == 0 ? "BMP" : "JPEG");
    // Qt takes this limit in megabytes. The size check below counts 3 bytes a pixel and the
    // decoded image takes 4, so the factor 4 leaves room for every picture that passes that check.
    reader.setAllocationLimit(static_cast<int>(MaxPlanBytes / 1048576) * 4);   // the decoded 32-bit image
    const QSize size = reader.size();
    // The size comes from the reader before any decoding, and the product is taken in double so
    // that it cannot overflow. If the format gives no size, the check is skipped and the
    // allocation limit above still applies.
    if (size.isValid() && double(size.width()) * size.height() * 3 > MaxPlanBytes) {
        tell(QStringLiteral("Рисунок схемы слишком велик (%1 на %2 точек) и не показан.")
                 .arg(size.width()).arg(size.height()));
        return;
    }
    if (!reader.read(&Picture)) {
        // A failed read may already have touched the image, so it is emptied again.
        Picture = QImage();
        tell(QStringLiteral("Неправильный формат графического файла"));
        return;
    }
    Picture = Picture.convertToFormat(QImage::Format_RGB32);
}

void tMapLayer::SavePoints()
{
    // In a picture layer Dots holds the two reference points, which must not be written to OBJKOOR
    // as the object's points.
    if (ContentKind != 3)
        return;
    // The getters now return stored values. With the zoom left on at 2, a dot held at 50 would be
    // saved as 100 and grow with each save.
    ZoomApplies = false;
    // The whole set is replaced, because the points are numbered afresh from 0 in their present
    // order.
    ExecSQL(QStringLiteral("delete from OBJKOOR where ID = ?"), {ID});
    const QString insert = QStringLiteral("insert into OBJKOOR (ID, NUM, X, Y, XM, YM) values (?, ?, ?, ?, ?, ?)");
    int number = 0;
    for (const TDot& dot : Dots)
        ExecSQL(insert, {ID, number++, dot.GetX(), dot.GetY(), dot.GetXM(), dot.GetYM()});
    // Writes the closing copy that LoadFromBase takes off again: four dots become rows 0 to 4, the
    // last equal to the first.
    if (Kind == okPolygon && !Dots.empty()) {
        const TDot& first = Dots.front();
        ExecSQL(insert, {ID, number, first.GetX(), first.GetY(), first.GetXM(), first.GetYM()});
    }
    ZoomApplies = true;
}

void tMapLayer::FillRealCoords(double scaleX, double scaleY)
{
    // The zoom goes in through GetX and out through SetXM, so the held value does not grow with
    // it: X = 50 at zoom 2 and scale 0.1 gives 100 * 0.1 = 10, held as 5.
    for (TDot& dot : Dots) {
        dot.SetXM(dot.GetX() * scaleX);
        dot.SetYM(dot.GetY() * scaleY);
    }
}

double tMapLayer::GetArea() const
{
    if (Dots.size() < 2)
        return 0;
    const QPoint p0 = Dots[0].Screen();
    const QPoint p1 = Dots[1].Screen();
    switch (Kind) {
    case okStrip:
        return DistanceBetweenPoints(p0, p1) * Params.RectWidth;
    case okRectangle:
        return double(std::abs(p1.x() - p0.x())) * std::abs(p1.y() - p0.y());
    case okPolygon: {
        // Sums a trapezoid for each side, the modulo joining the last dot to the first. Going
        // round the other way only changes the sign, hence the absolute value. The square (0,0),
        // (2,0), (2,2), (0,2) sums to -8, which gives an area of 4.
        double sum = 0;
        for (size_t i = 0; i < Dots.size(); ++i) {
            const TDot& a = Dots[i];
            const TDot& b = Dots[(i + 1) % Dots.size()];
            sum += (a.GetXM() + b.GetXM()) * (a.GetYM() - b.GetYM());
        }
        return std::fabs(sum) / 2;
    }
    default:
        return 0;
    }
}

int tMapLayer::GetPlanWidth() const
{
    return planSize().width();
}

int tMapLayer::GetPlanHeight() const
{
    return planSize().height();
}

QSize tMapLayer::planSize() const
{
    // A loaded picture decides the size alone; the dots count only without one.
    if (!Picture.isNull() && ContentKind != -1)
        return Picture.size();
    QSize size(0, 0);
    // Uses the held X and Y, so the size does not depend on the zoom. Dots at (100, 20) and (30,
    // 80) give 105 by 85; no dots give 0 by 0.
    for (const TDot& dot : Dots)
        size = size.expandedTo(QSize(dot.X + 5, dot.Y + 5));
    return size;
}

// ---- kinds ----

bool tMapLayer::IsComplete() const
{
    const size_t n = Dots.size();
    switch (Kind) {
    case okScheme: return true;
    case okPoint: case okIcon: return n == 1;
    case okLine: case okArrowLine: return n > 1;
    case okStrip: case okRectangle: case okDoor: case okWindow: return n >= 2;
    case okPolygon: return n > 3;
    default: return false;
    }
}

// For kinds without an entry the result is -1, which callers read differently: CanAddPoint
// refuses, InsertPoint sees no limit.
int tMapLayer::MaxPoints() const
{
    switch (Kind) {
    case okPoint: case okIcon: return 1;
    case okLine: return 100;
    case okArrowLine: case okStrip: case okRectangle: case okDoor: case okWindow: case 100: return 2;
    case okPolygon: return 1000;
    default: return -1;
    }
}

bool tMapLayer::CanAddPoint() const
{
    const int maximum = MaxPoints();
    return maximum > 0 && static_cast<int>(Dots.size()) < maximum;
}

// ---- the mouse ----

bool tMapLayer::HitTest(int x, int y) const
{
    if (!Visible || ContentKind != 3 || Dots.empty() || !Form || Form->PlanImage.isNull())
        return false;
    const QPoint p0 = Dots[0].Screen();
    switch (Kind) {
    case okPoint:
        // A square of 5 by 5 pixels around the dot; an icon gets 17 by 17.
        return std::abs(x - p0.x()) <= 2 && std::abs(y - p0.y()) <= 2;
    case okIcon:
        return std::abs(x - p0.x()) <= 8 && std::abs(y - p0.y()) <= 8;
    case okLine: case okArrowLine: case okStrip: case okRectangle: case okPolygon: case okDoor: case okWindow:
        // Black mask pixels are the object's figure. The rectangle test lets through one pixel
        // beyond the right and bottom edges, so the null and valid checks must stay ahead of the
        // pixel reads. The answer is only as current as Mask and MaskRect.
        return x >= MaskRect.left() && x <= MaskRect.right() + 1 && y >= MaskRect.top() &&
               y <= MaskRect.bottom() + 1 && !Mask.isNull() &&
               Mask.valid(x - MaskRect.left(), y - MaskRect.top()) &&
               qGray(Mask.pixel(x - MaskRect.left(), y - MaskRect.top())) == 0;
    default:
        return false;
    }
}

int tMapLayer::DotAt(int x, int y) const
{
    // Searched from the end, so where dots lie within 5 pixels of each other the later one is
    // taken.
    for (int i = static_cast<int>(Dots.size()) - 1; i >= 0; --i)
        if (std::abs(Dots[i].GetX() - x) <= 5 && std::abs(Dots[i].GetY() - y) <= 5)
            return i;
    return -1;
}

bool tMapLayer::SnapToObject(int x, int y, bool strict, QPoint& point) const
{
    // This pair means nothing found. The final test checks each coordinate, so a found point with
    // -1 in either one also counts as not found.
    point = QPoint(-1, -1);
    const QPoint at(x, y);
    switch (Kind) {
    case okPoint: case okIcon:
        if (!Dots.empty() && (!strict || DistanceBetweenPoints(Dots[0].Screen(), at) < 5))
            point = Dots[0].Screen();
        break;
    case okLine: case okArrowLine: case okStrip: case okRectangle: {
        int best = -1;
        double bestDistance = 0;
        for (size_t i = 0; i + 1 < Dots.size(); ++i) {
            const double d = PointToSegmentDistance(at, Dots[i].Screen(), Dots[i + 1].Screen());
            // A distance of exactly -1 is taken as no answer for this segment. Other values are
            // compared without their sign.
            if (d == -1)
                continue;
            if (best < 0 || std::fabs(d) < bestDistance) {
                best = static_cast<int>(i);
                bestDistance = std::fabs(d);
            }
        }
        // Strict asks for less than 5 pixels; otherwise the nearest segment wins from any
        // distance. The result lies on that segment's line, not at the mouse.
        if (best >= 0 && (!strict || bestDistance < 5))
            point = ProjectPointOnLine(Dots[best].Screen(), Dots[best + 1].Screen(), at);
        break;
    }
    case okPolygon:
        // Inside a polygon the mouse position itself is the result, and strict makes no
        // difference.
        if (HitTest(x, y))
            point = at;
        break;
    default:
        break;
    }
    return point.x() != -1 && point.y() != -1;
}

int tMapLayer::InsertPoint(int x, int y, int index)
{
    int at;
    const int maximum = MaxPoints();
    // A full object gets no new dot; its last one moves instead, and index and CurrentIndex play
    // no part. For a strip with two dots, a third point moves dot 1.
    if (maximum >= 0 && static_cast<int>(Dots.size()) >= maximum && !Dots.empty()) {
        at = static_cast<int>(Dots.size()) - 1;
    } else {
        // An index outside the present dots means append; a valid one puts the new dot before the
        // dot now there.
        at = index < 0 || index >= static_cast<int>(Dots.size()) ? static_cast<int>(Dots.size()) : index;
        Dots.insert(Dots.begin() + at, TDot(this));
        CurrentIndex = at;
    }
    Dots[at].SetX(x);
    Dots[at].SetY(y);
    // Drawn only after both coordinates are set, since a new dot has no position of its own yet.
    Draw();
    return at;
}

// Draws nothing itself, unlike InsertPoint and MovePoint.
void tMapLayer::DeletePoint(int index)
{
    if (index < 0 || index >= static_cast<int>(Dots.size()))
        return;
    Dots.erase(Dots.begin() + index);
    const int count = static_cast<int>(Dots.size());
    if (count == 0)
        CurrentIndex = -1;
    else if (CurrentIndex >= count)
        CurrentIndex = count - 1;
    else
        CurrentIndex = CurrentIndex - 1;
}

void tMapLayer::MovePoint(int index, int x, int y)
{
    if (index < 0 || index >= static_cast<int>(Dots.size()))
        return;
    Dots[index].SetX(x);
    Dots[index].SetY(y);
    // Wiped before Draw, so that nothing drawn for the old position stays in the image.
    if (Form)
        Form->EditImage.fill(Qt::white);
    Draw();
}

void tMapLayer::MoveDragPoint(int x, int y)
{
    // With no valid DragIndex this does nothing, thanks to the range check in MovePoint.
    MovePoint(DragIndex, x, y);
}
