#pragma once
// The pipeline register's statements: the select of one level of the tree with the caller's
// condition and the filter, a new section or segment under a row, and the lengths a parent sums from
// its children.

#include "modules/pipes/core/PipesState.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TDataSet;

namespace pipes {

// B3009 keeps a section's diameter and working pressure as text (other modules read them as a
// number, 0 when they are not one): the editors of an open B3009 data set take a number there.
void TakeNumbersAsTyped(TDataSet& b3009);

struct TLevelSelect
{
    QString Sql;
    QList<QPair<QString, QVariant>> Values;   // parameter name -> value
};

// The rows of one level: the pipelines when Id is empty, else Id's children with Id itself (or, for a
// row without children whose parent's ID is longer than 5 characters, its parent's level). Condition
// narrows the rows unless it holds ";"; it is read as a filter over B3009's columns and its values are
// bound (EFilterConditionError for one that does not read). When it names "idm=" it chooses the level
// itself. The filter's owner wins over Enterprise.
TLevelSelect BuildLevelSelect(const QString& id, const QString& condition, const TFilterStr& filter,
                              const QString& enterprise);

// Adds the next section (under a pipeline) or segment (under a section) of the row: number one above
// the highest of its siblings, starting where the last one ends and at its end height, the row's
// enterprise and pipe type, place "0". Then the row's length becomes the sum of its children's.
// Answers the new row's ID.
QString AddPipelineChild(const QString& parentId);

// The sum of FLENGTH over the children of Id (0 when none).
double ChildLengthSum(const QString& id);
// The parent's FLENGTH := the sum of its children's.
void UpdateParentLength(const QString& parentId);

// The level "Свернуть" goes to from a row whose parent is Idm: that parent, or the top level for an
// IDM shorter than 5 characters.
QString ParentLevelId(const QString& idm);

}   // namespace pipes
