// TMapScheme: loading the layers of a scheme, painting the plan, hits, zoom, edit mode and the
// scheme's picture.

#include "shared/maps/MapScheme.h"

#include "platform/data/Field.h"
#include "platform/text/Rounding.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A null kind, as the left join gives for an object without a type row, becomes -1 so that it is
// not taken for okScheme, which is 0.
int kindOf(const TField* field)
{
    return field->IsNull() ? -1 : field->AsInteger();
}

// Rows of (ID, kind) that a select gives in its columns ID and TYPEOBJ.
QList<QPair<QString, int>> idKindRows(const QString& sql, const QVariantList& params)
{
    QList<QPair<QString, int>> rows;
    std::unique_ptr<TkvIBDataSet> data;
    // The rows are copied out and the query closed before the caller loads layers, which run
    // queries of their own.
    OpenTab(sql, QString(), data, params);
    for (; data && !data->Eof(); data->Next())
        rows.append({data->FieldByName(QStringLiteral("ID"))->AsString().trimmed(),
                     kindOf(data->FieldByName(QStringLiteral("TYPEOBJ")))});
    CloseTab(data);
    return rows;
}

QString formatReal(double value)
{
    return QString::number(value, 'f', 2);
}

}   // namespace

TMapScheme::TMapScheme() = default;

TMapScheme::~TMapScheme() = default;

// Zoom moves in whole steps: exponent 0 gives 1, 2 gives 2.25 and -1 gives about 0.67.
double TMapScheme::GetZoom() const
{
    return std::pow(1.5, ZoomExponent);
}

tMapLayer* TMapScheme::GetLayer(int index) const
{
    return index >= 0 && index < LayerCount() ? layers_[index].second.get() : nullptr;
}

// The flag decides who wins when the base and a listed layer share an ID. Without baseFirst the
// base is still the last resort, so callers can get it back from either form.
tMapLayer* TMapScheme::FindLayer(const QString& id, bool baseFirst) const
{
    if (baseFirst && base_ && base_->ID == id)
        return base_.get();
    for (const auto& [key, layer] : layers_)
        if (key == id)
            return layer.get();
    return base_ && base_->ID == id ? base_.get() : nullptr;
}

// Millimetres per picture pixel between the two reference points: MX = 5000 with X at 100 and 350
// gives 20. Zero means that there is no scale.
double TMapScheme::GetScaleX() const
{
    if (!base_ || base_->SecondRef.X == base_->FirstRef.X)
        return 0;
    return double(base_->MX) / std::abs(base_->SecondRef.X - base_->FirstRef.X);
}

// Independent of the X scale: two reference points at the same height give a zero here while X may
// still be usable.
double TMapScheme::GetScaleY() const
{
    if (!base_ || base_->SecondRef.Y == base_->FirstRef.Y)
        return 0;
    return double(base_->MY) / std::abs(base_->SecondRef.Y - base_->FirstRef.Y);
}

// Converts offsets from the origin, not absolute positions; an axis without a scale yields zero.
void TMapScheme::PixelToReal(double dx, double dy, double& x, double& y) const
{
    x = dx * GetScaleX();
    y = dy * GetScaleY();
}

// ---- loading ----

void TMapScheme::SetTask(const QString& task)
{
    Task = task;
    LoadTypeIcons();
}

// Each load appends: an index recorded earlier keeps pointing at its icon.
void TMapScheme::LoadTypeIcons()
{
    std::unique_ptr<TkvIBDataSet> types;
    OpenTab(QStringLiteral("select ID, ICON from SPROBJTYP where TASK = ? and ACTIV = 1"), QString(), types, {Task});
    for (; types && !types->Eof(); types->Next()) {
        QImage icon = QImage::fromData(types->FieldByName(QStringLiteral("ICON"))->AsBytes());
        // Built even when the stored icon cannot be read, so that each row fills a slot in
        // IconList, a transparent one if need be.
        QImage fitted(IconSize, QImage::Format_ARGB32);
        fitted.fill(Qt::transparent);
        if (!icon.isNull()) {
            icon = icon.convertToFormat(QImage::Format_ARGB32);
            // The colour of the top left pixel counts as background and is left transparent
            // wherever it occurs.
            const QRgb see = icon.pixel(0, 0);
            // The icon is cropped, not scaled: a larger one loses its right and bottom parts, a
            // smaller one leaves a transparent margin.
            for (int y = 0; y < std::min(icon.height(), IconSize.height()); ++y)
                for (int x = 0; x < std::min(icon.width(), IconSize.width()); ++x)
                    if (icon.pixel(x, y) != see)
                        fitted.setPixel(x, y, icon.pixel(x, y));
        }
        // The index is taken before the push, so it names the slot that the next line fills.
        iconMap_.emplace(types->FieldByName(QStringLiteral("ID"))->AsInteger(), static_cast<int>(IconList.size()));
        IconList.push_back(fitted);
    }
    CloseTab(types);
}

// An unknown type falls back to the first icon loaded; drawing checks the range, so an empty list
// does no harm.
int TMapScheme::GetTypeIconIndex(int typeId) const
{
    const auto found = iconMap_.find(typeId);
    return found == iconMap_.end() ? 0 : found->second;
}

// Builds a layer with its style and points and hands it to layers_. It does not look for an
// existing layer with the same ID, and Visible stays for the caller to set.
tMapLayer* TMapScheme::makeLayer(const QString& id)
{
    auto layer = std::make_unique<tMapLayer>(this);
    layer->Task = Task;
    layer->ID = id;
    layer->SchemeNumber = SchemeNumber;
    layer->LoadDrawParams(id);
    layer->LoadFromBase(id, true);
    // Comes after loading, because a fresh layer's TypeId is still 0.
    layer->IconIndex = GetTypeIconIndex(layer->TypeId);
    layer->Listed = true;
    // The layer lives on the heap, so this pointer stays valid after the move and when layers_
    // grows.
    tMapLayer* made = layer.get();
    layers_.emplace_back(id, std::move(layer));
    return made;
}

// An object becomes an entry in layers_, a scheme the single base layer. A base that is already
// listed is kept, so a second scheme row does not replace it, but its stored scale is applied to
// the zoom either way.
void TMapScheme::AddLayer(const QString& id, int kind)
{
    if (kind != okScheme) {
        makeLayer(id);
        return;
    }
    if (!base_ || !base_->Listed) {
        // Must run while the old base still exists, before the next line destroys it.
        forgetLayer(base_.get());
        base_ = std::make_unique<tMapLayer>(this);
        base_->Task = Task;
        base_->SchemeNumber = SchemeNumber;
        base_->LoadDrawParams(id);
        base_->LoadFromBase(id, false);
        base_->Listed = true;
        base_->Visible = true;
    }
    SetZoomFactor(base_->IMScale);
}

// No pointer may outlive the layer it names.
void TMapScheme::forgetLayer(const tMapLayer* layer)
{
    if (current_ == layer)
        current_ = nullptr;
    if (edit_ == layer)
        edit_ = nullptr;
    // Doors and windows take their width from the parent's layer.
    for (auto& entry : layers_)
        if (entry.second->ParentLayer == layer)
            entry.second->ParentLayer = nullptr;
}

// A listed layer is taken before a base with the same ID. References to it are dropped before it
// is destroyed.
void TMapScheme::RemoveLayer(const QString& id)
{
    tMapLayer* layer = FindLayer(id, false);
    if (!layer)
        return;
    forgetLayer(layer);
    if (layer == base_.get()) {
        base_.reset();
        return;
    }
    // Compares pointers rather than IDs, so another entry with the same ID would survive.
    std::erase_if(layers_, [&](const auto& entry) { return entry.second.get() == layer; });
}

// Keeps what is still listed, adds what is new and drops the rest; a new base clears everything.
void TMapScheme::reconcile(const QList<QPair<QString, int>>& rows, const QString& openedId)
{
    // Checked before anything is marked, because objects placed on one picture have no meaning on
    // another.
    for (const auto& [id, kind] : rows)
        if (kind == okScheme && (!base_ || base_->ID != id)) {
            ClearMap();
            break;
        }
    // Listed serves as a mark: cleared everywhere, set again for each row found, and layers
    // without it are removed below. The base is not part of that removal, so it stays when the
    // rows name no scheme.
    if (base_)
        base_->Listed = false;
    for (auto& entry : layers_)
        entry.second->Listed = false;
    for (const auto& [id, kind] : rows) {
        if (id.isEmpty())
            continue;
        // A layer already present keeps its points in memory and is not read again.
        if (tMapLayer* layer = FindLayer(id, false)) {
            layer->Listed = true;
            layer->Selected = id == openedId;
        } else {
            AddLayer(id, kind);
        }
    }
    // The IDs are gathered first because RemoveLayer erases from the vector being walked.
    QStringList gone;
    for (const auto& entry : layers_)
        if (!entry.second->Listed)
            gone << entry.first;
    for (const QString& id : gone)
        RemoveLayer(id);
    for (auto& entry : layers_)
        entry.second->Visible = true;
}

// A layer loaded before its parent's finds it once all are loaded.
void TMapScheme::linkParents()
{
    // Links already made are left alone. A parent that is not loaded leaves the pointer null, and
    // the object's width is then zero.
    for (auto& entry : layers_)
        if (!entry.second->ParentLayer && !entry.second->ParentId.isEmpty())
            entry.second->ParentLayer = FindLayer(entry.second->ParentId, false);
}

void TMapScheme::fillMissingRealCoords()
{
    // The scale comes from the base's reference points, so this has to follow the loading of the
    // base.
    if (!base_)
        return;
    for (auto& entry : layers_)
        if (entry.second->RealCoordsMissing)
            entry.second->FillRealCoords(GetScaleX(), GetScaleY());
}

void TMapScheme::planSizeFromBase()
{
    PlanWidth = base_ ? base_->GetPlanWidth() : 0;
    PlanHeight = base_ ? base_->GetPlanHeight() : 0;
    // Never smaller than 1 by 1, so there is an image to paint on even without a base.
    PlanImage = QImage(std::max(1, TruncInt(PlanWidth * GetZoom())), std::max(1, TruncInt(PlanHeight * GetZoom())),
                       QImage::Format_RGB32);
    PlanImage.fill(Qt::white);
}

// Brings the loaded layers into line with the object's set, then links parents and fills
// coordinates, which need all layers present. It leaves a blank plan; RedrawPlan has to follow to
// paint it.
void TMapScheme::OpenObject(const QString& id, int)
{
    reconcile(idKindRows(QStringLiteral("select ID, TYPEOBJ from GET_OBJ_LAYERS(?, ?, 0, 0)"), {Task, id}), id);
    linkParents();
    fillMissingRealCoords();
    SetCurrentObject(id);
    planSizeFromBase();
    if (OnLayersChanged)
        OnLayersChanged();
}

// Opens a scheme in one of two ways. By procedure, the loaded set is adjusted and layers still
// listed are kept; otherwise everything is cleared and rebuilt, from the object's children or from
// its ancestors. Both end in the same linking, sizing and drawing.
void TMapScheme::OpenScheme(const QString& id, bool byProcedure)
{
    if (byProcedure) {
        // The condition is the database's own text made of a numeric identifier.
        const QString condition = GetSQL(QStringLiteral("select STR from GET_OBJ_MAPLAYER(?, ?, 0, '')"), {Task, id});
        // An empty condition leaves the loaded layers as they are.
        if (!condition.isEmpty())
            reconcile(idKindRows(QStringLiteral("select a.ID, t.TYPEOBJ from OBJSTR a left join SPROBJTYP t "
                                                "on t.TASK = ? and t.ID = a.TYP where ") + condition,
                                 {Task}),
                      id);
    } else {
        // Editing ends even if the ID turns out to be empty; the loaded layers then stay.
        if (IsEditing())
            FinishEdit();
        if (id.isEmpty())
            return;
        ClearMap();
        const bool hasPicture =
            GetIntSQL(QStringLiteral("select count(*) from OBJSTR where ID = ? and MAPTYPE is not null"), 0, {id}) > 0;
        const int type = GetIntSQL(QStringLiteral("select TYP from OBJSTR where ID = ?"), 0, {id});
        // An object with its own picture, or of type 20, becomes the base itself and shows its
        // children; others are looked up through their ancestors.
        if (!hasPicture && type != 20) {
            // Up the tree: objects without a picture are drawn on the first ancestor that has one.
            QString object = id;
            // The limit ends the climb if the ID1 links form a circle. For object 30 in 20 in 10,
            // with a picture on 10 alone, 30 and 20 become layers and 10 the base.
            for (int depth = 0; depth < 100; ++depth) {
                const bool picture = GetIntSQL(QStringLiteral("select count(*) from OBJSTR where ID = ? and MAPTYPE is not null"),
                                               0, {object}) > 0;
                const QString parent = GetSQL(QStringLiteral("select ID1 from OBJSTR where ID = ?"), {object}).trimmed();
                if (picture) {
                    AddLayer(object, okScheme);
                    break;
                }
                // The top was reached without a picture, so the topmost object serves as a base
                // loaded without points.
                if (parent.isEmpty() || parent == QLatin1String("0")) {
                    base_ = std::make_unique<tMapLayer>(this);
                    base_->Task = Task;
                    base_->LoadDrawParams(object);
                    base_->LoadFromBase(object, false);
                    base_->Visible = true;
                    base_->Listed = true;
                    break;
                }
                makeLayer(object)->Visible = true;
                object = parent;
            }
        } else {
            AddLayer(id, okScheme);
            // A number already set is kept; otherwise it comes from the object. If it is still
            // empty, children of all scheme numbers are shown.
            if (SchemeNumber.isEmpty())
                SchemeNumber = GetSQL(QStringLiteral("select NUMSC from OBJSTR where ID = ?"), {id});
            const QString sql = SchemeNumber.isEmpty()
                                    ? QStringLiteral("select ID from OBJSTR where ID1 = ? and NUM is not null order by ID")
                                    : QStringLiteral("select ID from OBJSTR where ID1 = ? and NUM is not null and NUMSC = ? order by ID");
            const QVariantList params = SchemeNumber.isEmpty() ? QVariantList{id} : QVariantList{id, SchemeNumber};
            std::unique_ptr<TkvIBDataSet> children;
            OpenTab(sql, QString(), children, params);
            // Collected first, so that the query is closed before makeLayer runs its own for each
            // child.
            QStringList ids;
            for (; children && !children->Eof(); children->Next())
                ids << children->FieldByName(QStringLiteral("ID"))->AsString();
            CloseTab(children);
            for (const QString& child : ids)
                makeLayer(child)->Visible = true;
        }
    }
    linkParents();
    fillMissingRealCoords();
    SetCurrentObject(id);
    // Sets the size at zoom 1, from which RedrawPlan works out the zoom limit and the final image,
    // so it must come before that call.
    planSizeFromBase();
    if (base_)
        SetZoomFactor(base_->IMScale);
    RedrawPlan();
    if (OnLayersChanged)
        OnLayersChanged();
}

// Shows just the layers named in a list such as "12;15", loading the object first if it is not
// there. The base is hidden too, unless its own ID is in the list.
void TMapScheme::ShowLayers(const QString& id, const QString& layers)
{
    if (!FindLayer(id, true))
        OpenObject(id, 0);
    if (base_)
        base_->Visible = false;
    for (auto& entry : layers_) {
        entry.second->Visible = false;
        entry.second->Selected = false;
    }
    for (const QString& entry : layers.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (tMapLayer* layer = FindLayer(entry.trimmed(), false))
            layer->Visible = true;
    linkParents();
    fillMissingRealCoords();
    // Has to follow the visibility changes, because a hidden layer would not be marked as
    // selected.
    SetCurrentObject(id);
    planSizeFromBase();
    RedrawPlan();
}

void TMapScheme::ClearMap()
{
    // Comes first, while the edited layer still exists: finishing may save its points and resets
    // edit_, which would otherwise dangle.
    if (IsEditing())
        FinishEdit();
    layers_.clear();
    base_.reset();
    current_ = nullptr;
    currentId_.clear();
    PlanImage = QImage();
}

// Makes a layer in memory under the lowest number not taken by a loaded layer or the base. It
// starts invisible with no points and kind 0, which the caller has to fill in.
tMapLayer* TMapScheme::AddScratchLayer()
{
    int key = 1;
    while (FindLayer(QString::number(key), false))
        ++key;
    auto layer = std::make_unique<tMapLayer>(this);
    layer->Task = Task;
    layer->ID = QString::number(key);
    layer->Params = ReadObjParam(Task, layer->ID);
    layer->SchemeNumber = SchemeNumber;
    // DrawStyled skips any other content kind, and without it the layer would be handled as a
    // picture.
    layer->ContentKind = 3;
    tMapLayer* made = layer.get();
    layers_.emplace_back(made->ID, std::move(layer));
    return made;
}

void TMapScheme::SetCurrentObject(const QString& id)
{
    // Kept even when no layer matches, since storing a picture writes to this ID.
    currentId_ = id;
    current_ = nullptr;
    for (auto& entry : layers_)
        if (entry.first == id)
            current_ = entry.second.get();
    if (!current_ && base_ && base_->ID == id)
        current_ = base_.get();
    // The base is never selected here. Other layers keep their selection; ClearSelection is what
    // removes it.
    if (current_ && current_->Visible && current_ != base_.get()) {
        current_->Selected = true;
        current_->CurrentIndex = 0;
    }
    if (OnLayersChanged)
        OnLayersChanged();
}

void TMapScheme::ClearSelection()
{
    for (auto& entry : layers_)
        entry.second->Selected = false;
}

// Rereads the styles of the objects, not of the base, and does not repaint.
void TMapScheme::UpdateParam()
{
    for (auto& entry : layers_)
        entry.second->ReloadDrawParams();
}

// ---- drawing and hits ----

void TMapScheme::RedrawPlan()
{
    // Capped before the size is computed, so the image about to be allocated already respects the
    // limit.
    ZoomExponent = std::min(ZoomExponent, ZoomLimit());
    const QSize size(std::max(1, TruncInt(GetZoom() * PlanWidth)), std::max(1, TruncInt(GetZoom() * PlanHeight)));
    PlanImage = QImage(size, QImage::Format_RGB32);
    PlanImage.fill(Qt::white);
    // The base goes first because its picture covers the whole plan and would hide objects drawn
    // earlier.
    if (base_)
        base_->Draw();
    for (auto& entry : layers_) {
        entry.second->ShowLabel = !IsEditing();
        // The layer being edited is left out here and painted on the edit image below.
        if (!entry.second->PointNumbering && !entry.second->EditView)
            entry.second->Draw();
    }
    if (IsEditing()) {
        // Must exist before edit_->Draw, which paints into it. The size matches the plan, so both
        // share the same screen coordinates.
        EditImage = QImage(PlanImage.size(), QImage::Format_RGB32);
        EditImage.fill(Qt::white);
        edit_->Draw();
    } else {
        EditImage = QImage();
    }
}

// One ID per line in layer order; overlapping objects are all named, the base is not.
QString TMapScheme::ObjectsAt(int x, int y) const
{
    QStringList ids;
    for (const auto& entry : layers_)
        if (entry.second->HitTest(x, y))
            ids << entry.first;
    return ids.join(QLatin1Char('\n'));
}

QStringList TMapScheme::HitCaptions(int x, int y) const
{
    QStringList captions;
    for (const auto& entry : layers_)
        if (entry.second->HitTest(x, y))
            captions << GetObjectCaption(Task, entry.first);
    return captions;
}

QString TMapScheme::ReadoutText(int x, int y, const QString& objects) const
{
    const double z = GetZoom();
    if (ShowPixelCoords)
        return QStringLiteral("X=%1   Y=%2   %3").arg(TruncInt(x / z)).arg(TruncInt(y / z)).arg(objects);
    if (!base_)
        return objects;
    // At zoom 1.5 with the origin at 50 and 20 mm per pixel, screen x = 300 is picture pixel 200,
    // offset 150, thus 3000 mm, shown as 3.00 м.
    const int dx = TruncInt(x / z - base_->FirstRef.X);
    const int dy = TruncInt(y / z - base_->FirstRef.Y);
    double rx = 0, ry = 0;
    PixelToReal(dx, dy, rx, ry);
    // Without a scale the coordinates mean nothing: only the objects are named.
    if (GetScaleX() == 0)
        return objects;
    // The X scale picks the unit for both axes: metres from 10 mm per pixel, millimetres below.
    const bool metres = GetScaleX() >= 10;
    const QString unit = metres ? QStringLiteral("м") : QStringLiteral("мм");
    const double divisor = metres ? 1000 : 1;
    // The arguments are filled in together, so a percent sign inside an object's name is not taken
    // for a place marker.
    return QStringLiteral("X=%1 %2  Y=%3 %2   %4").arg(formatReal(rx / divisor), unit, formatReal(ry / divisor), objects);
}

// ---- zoom ----

bool TMapScheme::CanZoomIn() const
{
    // Estimates the next step at three bytes per pixel and allows it below 60 MB. A plan of 2000
    // by 1500 at zoom 1 would need 19, one of 4000 by 3000 would need 77 and is refused.
    const double next = 1.5 * GetZoom();
    return Trunc(next * next * PlanWidth * PlanHeight * 3 / 1048576) < 60;
}

int TMapScheme::ZoomLimit() const
{
    const double pixels = double(PlanWidth) * PlanHeight * 3;
    // An empty plan has no finite logarithm here, so it gets a fixed limit.
    if (pixels <= 0)
        return 10;
    return TruncInt(std::log(MaxPlanBytes / pixels) / std::log(1.5)) - 1;
}

// The reverse of GetZoom, rounded to the nearest step: a factor of 2 becomes exponent 2, that is
// 2.25. A factor of zero or less, as for a scale never stored, keeps the present zoom.
void TMapScheme::SetZoomFactor(double factor)
{
    if (factor <= 0)
        return;
    ZoomExponent = static_cast<int>(std::lround(std::log(factor) / std::log(1.5)));
}

// ---- editing ----

void TMapScheme::SetEditObject(const QString& id)
{
    // All marks are cleared first, so that at most one layer is in editing afterwards; an empty ID
    // stops here with none.
    for (auto& entry : layers_) {
        entry.second->PointNumbering = false;
        entry.second->EditView = false;
    }
    if (base_)
        base_->PointNumbering = false;
    if (id.isEmpty()) {
        edit_ = nullptr;
    } else if (base_ && base_->ID == id) {
        // For the base the numbered points are its two reference points, which SaveReference reads
        // back.
        edit_ = base_.get();
        edit_->PointNumbering = true;
    } else if (tMapLayer* layer = FindLayer(id, false)) {
        edit_ = layer;
        // A complete figure shows its numbered points, with the last one current if none was; an
        // incomplete one goes into EditView.
        if (layer->IsComplete()) {
            layer->PointNumbering = true;
            if (layer->CurrentIndex < 0)
                layer->CurrentIndex = static_cast<int>(layer->Dots.size()) - 1;
        } else {
            layer->EditView = true;
        }
    } else {
        // An object not loaded yet is read and added, so that editing can start without reopening
        // the scheme.
        tMapLayer* made = makeLayer(id);
        made->Visible = true;
        made->Selected = true;
        made->EditView = true;
        edit_ = made;
    }
    editId_ = id;
}

// Ends the current edit and does nothing when there is none, so callers may call it freely. An
// object is saved after a yes to the question; the base's reference points are saved without
// asking.
void TMapScheme::FinishEdit(bool reread)
{
    if (!edit_)
        return;
    if (edit_ == base_.get()) {
        SaveReference(base_->MX, base_->MY);
    } else {
        const QString name = GetSQL(QStringLiteral("select NAME from OBJSTR where ID = ?"), {edit_->ID});
        // Without the AskYesNo callback nothing is saved.
        if (AskYesNo &&
            AskYesNo(QStringLiteral("Сохранить графическое изображение объекта \"%1\" ?").arg(name), QString()))
            edit_->SavePoints();
        // Reading again brings back the stored points, which undoes a change the user declined to
        // save.
        if (reread)
            edit_->LoadFromBase(edit_->ID, true);
    }
    SetEditObject(QString());
}

// Takes the first two points as the references and writes them with their distances in
// millimetres. With fewer than two points nothing changes, in memory or in the database.
void TMapScheme::SaveReference(int mx, int my)
{
    if (!base_ || base_->Dots.size() < 2)
        return;
    base_->FirstRef.X = base_->Dots[0].X;
    base_->FirstRef.Y = base_->Dots[0].Y;
    base_->SecondRef.X = base_->Dots[1].X;
    base_->SecondRef.Y = base_->Dots[1].Y;
    base_->MX = mx;
    base_->MY = my;
    QString sql = QStringLiteral("update OBJSTR set MX = ?, MY = ?");
    QVariantList params{mx, my};
    // An X of -1 marks a point that was not placed; its columns then keep their stored values.
    // Parameters are appended in step with the placeholders, and the ID must stay last.
    if (base_->FirstRef.X != -1) {
        sql += QStringLiteral(", NX = ?, NY = ?");
        params << base_->FirstRef.X << base_->FirstRef.Y;
    }
    if (base_->SecondRef.X != -1) {
        sql += QStringLiteral(", KX = ?, KY = ?");
        params << base_->SecondRef.X << base_->SecondRef.Y;
    }
    ExecSQL(sql + QStringLiteral(" where ID = ?"), params << base_->ID);
}

// ---- pictures ----

bool TMapScheme::storePicture(const QByteArray& bytes, int mapType)
{
    // The scale goes back to 1 with a new picture, since the old one belonged to another size.
    return ExecSQL(QStringLiteral("update OBJSTR set MAP = ?, MAPTYPE = ?, IMSCALE = 1 where ID = ?"),
                   {bytes, mapType, currentId_});
}

bool PictureFileTooLarge(const QString& fileName)
{
    // A file that does not exist has size 0 and passes; opening it is what fails later.
    const QFileInfo info(fileName);
    const qint64 limit = info.suffix().toUpper() == QLatin1String("BMP") ? MaxBitmapPictureBytes : MaxOtherPictureBytes;
    return info.size() > limit;
}

bool TMapScheme::StorePictureFile(const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (PictureFileTooLarge(fileName)) {
        if (ShowMessage)
            ShowMessage(QStringLiteral("Выбранный файл имеет размер слишком большей объем. Измените параметры "
                                       "картинки или выберите другой файл."),
                        QStringLiteral("Сообщенеи"));
        return false;
    }
    // A suffix not recognised below leaves -1: nothing is stored, but the scheme is still
    // reopened.
    int mapType = -1;
    if (extension.contains(QLatin1String("JPG")) || extension == QLatin1String("JPEG"))
        mapType = 1;
    else if (extension.contains(QLatin1String("WMF")))
        mapType = 2;
    else if (extension.contains(QLatin1String("BMP")))
        mapType = 0;
    bool stored = false;
    if (mapType >= 0) {
        QFile file(fileName);
        if (file.open(QIODevice::ReadOnly))
            stored = storePicture(file.readAll(), mapType);
        else if (ShowMessage)
            ShowMessage(QStringLiteral("Не удается прочитать файл %1").arg(fileName), QString());
    }
    // Copied because ClearMap empties currentId_, and OpenScheme needs the ID afterwards.
    const QString id = currentId_;
    ClearMap();
    OpenScheme(id, false);
    return stored;
}

bool TMapScheme::StorePictureImage(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding or update returns before the reload, so the open scheme stays as it was.
    if (!image.save(&buffer, "JPEG") || !storePicture(bytes, 1))
        return false;
    const QString id = currentId_;
    ClearMap();
    OpenScheme(id, false);
    return true;
}

// Removes the picture of the current object together with the coordinates of what was placed on
// it, after a confirmation; without the AskYesNo callback nothing is deleted.
void TMapScheme::ClearPicture()
{
    tMapLayer* layer = current_;
    if (!layer)
        return;
    const QString id = layer->ID;
    const bool hasChildren = GetIntSQL(QStringLiteral("select count(*) from OBJSTR where ID1 = ?"), 0, {id}) > 0;
    QString text = QStringLiteral("При удалении загруженной карты-схемы будут удалены \n");
    if (hasChildren)
        text += QStringLiteral("все привязки объектов расположенных на очищаемой карте\n"
                               "все рассчитанные зоны размещения пожарного депо\n");
    text += QStringLiteral("Удалить карту-схему?");
    if (!AskYesNo || !AskYesNo(text, QStringLiteral("Предупреждение")))
        return;
    layer->Picture = QImage();
    // The reference points are counted in pixels of the removed picture, so they go with it.
    ExecSQL(QStringLiteral("update OBJSTR set MAP = null, MX = null, MY = null, NX = null, NY = null, KX = null, "
                           "KY = null, MAPTYPE = null where ID = ?"),
            {id});
    ExecSQL(QStringLiteral("delete from OBJKOOR where ID in (select ID from OBJSTR where ID1 = ?)"), {id});
    // Reaches one level deeper, to children of the children, and there only to types 36 and 37.
    ExecSQL(QStringLiteral("delete from OBJKOOR where ID in (select g.ID from OBJSTR g join OBJSTR c on g.ID1 = c.ID "
                           "where c.ID1 = ? and g.TYP in (36, 37))"),
            {id});
    RedrawPlan();
}

// Writes the plan as last painted, at the current zoom. The suffix picks the format, and one other
// than jpg or bmp gives false.
bool TMapScheme::SaveSchemeImage(QString fileName) const
{
    if (fileName.isEmpty())
        return false;
    QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty()) {
        // Both "plan" and "plan." become "plan.bmp".
        if (!fileName.endsWith(QLatin1Char('.')))
            fileName += QLatin1Char('.');
        fileName += QStringLiteral("bmp");
        suffix = QStringLiteral("bmp");
    }
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("jpg"))
        return PlanImage.save(fileName, "JPEG");
    if (lower == QLatin1String("bmp"))
        return PlanImage.save(fileName, "BMP");
    return false;
}
