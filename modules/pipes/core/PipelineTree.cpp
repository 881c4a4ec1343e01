#include "modules/pipes/core/PipelineTree.h"

#include "modules/pipes/core/DM.h"

#include "platform/text/TextRoutines.h"

#include <QSet>

namespace pipes {

namespace {

QString ParentOf(const QString& id)
{
    return DM->GetSqlValue(QStringLiteral("select IDM from B3009 where ID=?"), {id});
}

void Collect(QStringList& lines, QStringList& ids, QSet<QString>& visited, const QString& id, int baseKr)
{
    visited.insert(id);
    const auto rows =
        DM->GetRows(QStringLiteral("select ID, KR, FDIRECT from B3009 where (ID=? or IDM=?) order by KR"), {id, id});
    for (const QVariantList& row : rows) {
        const QString rowId = row.value(0).toString();
        const int kr = row.value(1).toInt();
        const QString name = row.value(2).toString();
        if (!ids.contains(rowId) && !name.isEmpty()) {
            lines << TabIndent(kr >= baseKr ? kr - baseKr : kr) + name;
            ids << rowId;
        }
        // a damaged tree that loops is walked once
        if (rowId != id && !rowId.isEmpty() && !visited.contains(rowId) && HasChildRows(rowId))
            Collect(lines, ids, visited, rowId, baseKr);
    }
}

}   // namespace

QString GetOwnerPipelineId(const QString& id)
{
    if (id.isEmpty())
        return QString();
    QString parent = ParentOf(id);
    QString reached;
    for (int steps = 1; parent != QLatin1String("1") && steps < TreeWalkLimit && !parent.isEmpty(); ++steps) {
        reached = DM->GetSqlValue(QStringLiteral("select ID from B3009 where ID=?"), {parent});
        parent = reached.isEmpty() ? QString() : ParentOf(reached);
    }
    return parent == QLatin1String("1") ? reached : QString();
}

void CollectPipelineStructure(QStringList& lines, QStringList& ids, const QString& id, int baseKr)
{
    QSet<QString> visited;
    Collect(lines, ids, visited, id, baseKr);
}

QStringList PipelineStructureLines(const QString& id)
{
    QStringList lines, ids;
    if (!DM || id.isEmpty())
        return lines;
    const int baseKr = DM->GetSqlValue(QStringLiteral("select KR from B3009 where ID=?"), {id}).toInt();
    CollectPipelineStructure(lines, ids, id, baseKr);
    return lines;
}

bool HasChildRows(const QString& id)
{
    return DM->GetSqlValue(QStringLiteral("select count(*) from B3009 where IDM=?"), {id}).toInt() > 0;
}

}   // namespace pipes
