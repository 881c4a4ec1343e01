/*
 * Packs a report object into drag data, unpacks it at the drop and copies it into the collection
 * item that receives it. A drop target calls DecodeDragRepObject, then AcceptDrop, which may
 * change the function code, and then ApplyDragObject.
 */
#include "report/designer/DragRepObject.h"

#include "report/template/CustomItem.h"
#include "report/template/ui/SelFuncForm.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

const QString DragRepObjectMimeType = QStringLiteral("application/x-vestra-report-object");

QMimeData* EncodeDragRepObject(const TDragRepObject& object)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // DecodeDragRepObject reads the fields back in exactly this order, and the numbers go out as
    // qint32 so that both sides agree on their width.
    out << object.FieldName << object.Label << object.Text << qint32(object.ID) << qint32(object.TableID)
        << qint32(object.Kind) << qint32(object.Func) << qint32(object.Obj) << object.RightButton;
    auto* data = new QMimeData;
    data->setData(DragRepObjectMimeType, bytes);
    data->setText(object.Text);
    return data;
}

std::optional<TDragRepObject> DecodeDragRepObject(const QMimeData* data)
{
    if (!data || !data->hasFormat(DragRepObjectMimeType))
        return std::nullopt;
    QDataStream in(data->data(DragRepObjectMimeType));
    TDragRepObject object;
    qint32 id = 0, table = 0, kind = 0, func = 0, obj = 0;
    in >> object.FieldName >> object.Label >> object.Text >> id >> table >> kind >> func >> obj >> object.RightButton;
    // Data that ends too early sets the stream's status, and the half-filled object is dropped
    // rather than returned.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    object.ID = id;
    object.TableID = table;
    object.Kind = kind;
    object.Func = func;
    object.Obj = obj;
    return object;
}

bool AcceptDrop(TDragRepObject& object)
{
    if (!object.RightButton)
        return true;
    int code = 0;
    // Cancelling leaves Func as it was dragged.
    if (!SelectCellFunction(code))
        return false;
    object.Func = code;
    return true;
}

void ApplyDragObject(const TDragRepObject& object, TCustomItem& item)
{
    item.FieldName = object.FieldName;
    item.Label = object.Label;
    item.Text = object.Text;
    item.Id = object.ID;
    item.TableID = object.TableID;
    item.Kind = static_cast<quint8>(object.Kind);
    item.Func = static_cast<quint8>(object.Func);
    item.Obj = static_cast<qint16>(object.Obj);
}
