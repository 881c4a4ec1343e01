#pragma once
// A field or variable being dragged onto a sheet cell, a group key list or the builder's grid. It
// travels as Qt drag data of our own type, so that only report objects are accepted.

#include <QString>
#include <optional>

class QMimeData;
class TCustomItem;

struct TDragRepObject
{
    QString FieldName;
    QString Label;
    QString Text;
    int ID = -1;
    int TableID = 0;
    int Kind = 0;
    int Func = 0;
    int Obj = 10;
    // A drag made with the right mouse button asks for a cell function when dropped.
    bool RightButton = false;
};

extern const QString DragRepObjectMimeType;

QMimeData* EncodeDragRepObject(const TDragRepObject& object);
std::optional<TDragRepObject> DecodeDragRepObject(const QMimeData* data);

// The check before a drop: a right-button drag asks for a cell function (cancelling refuses the drop).
bool AcceptDrop(TDragRepObject& object);
// The item takes the dragged object's field name, label, text, ID, table number, kind, function and
// object kind.
void ApplyDragObject(const TDragRepObject& object, TCustomItem& item);
