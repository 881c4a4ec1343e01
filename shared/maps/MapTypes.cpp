/*
 * Keeps one task's active object types in memory, so a host window can fill its lists without
 * further queries. LoadTask reads the whole list from the database; the getters then answer from
 * it, by position for a list row or by type ID through a linear search. Positions and returned
 * pointers hold only until the next LoadTask, which rebuilds the list.
 */
#include "shared/maps/MapTypes.h"

#include "platform/data/Field.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"

#include <QRegularExpression>
#include <memory>

void TMapTypes::LoadTask(const QString& task)
{
    task_ = task;
    mainTask_ = GetSQL(QStringLiteral("select MAINTASK from SPROBJTASK where TASK = ?"), {task});
    types_.clear();
    std::unique_ptr<TkvIBDataSet> rows;
    OpenTab(QStringLiteral("select ID, TYPEOBJ, PARENTOBJ, NAME from SPROBJTYP where TASK = ? and ACTIV = 1"), QString(),
            rows, {task});
    // PARENTOBJ holds one type ID per line with either line ending; blank lines are dropped, so
    // "3\r\n\r\n7" gives "3" and "7".
    for (; rows && !rows->Eof(); rows->Next())
        types_.push_back({rows->FieldByName(QStringLiteral("ID"))->AsInteger(),
                          rows->FieldByName(QStringLiteral("TYPEOBJ"))->AsInteger(),
                          rows->FieldByName(QStringLiteral("NAME"))->AsString(),
                          rows->FieldByName(QStringLiteral("PARENTOBJ"))->AsString().split(QRegularExpression(QStringLiteral("\r?\n")),
                                                                                        Qt::SkipEmptyParts)});
    CloseTab(rows);
}

const TMapType* TMapTypes::byId(int typeId) const
{
    for (const TMapType& type : types_)
        if (type.ID == typeId)
            return &type;
    return nullptr;
}

QString TMapTypes::GetName(int index) const
{
    return index < GetCount() ? types_[index].Name : QString();
}

QString TMapTypes::GetNameByID(int typeId) const
{
    const TMapType* type = byId(typeId);
    return type ? type->Name : QString();
}

const QStringList* TMapTypes::GetParentObj(int index) const
{
    return index < GetCount() ? &types_[index].ParentObj : nullptr;
}

int TMapTypes::GetKindAt(int index) const
{
    return index < GetCount() ? types_[index].TypeObj : 0;
}

// Unlike GetKindAt, which gives 0 past the end, a miss gives -1, so it stays distinct from a
// stored kind 0.
int TMapTypes::GetKindByID(int typeId) const
{
    const TMapType* type = byId(typeId);
    return type ? type->TypeObj : -1;
}

int TMapTypes::GetIDAt(int index) const
{
    return index < GetCount() ? types_[index].ID : 0;
}
