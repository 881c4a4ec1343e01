#pragma once
// The tree of table B3009 as the pipeline register keeps it: a pipeline (IDM "1"), its sections and
// their segments.

#include <QString>
#include <QStringList>

namespace pipes {

// The pipeline a section or segment belongs to; empty for a pipeline itself, an empty Id, or a chain
// that does not reach "1" within the tree walk's limit.
QString GetOwnerPipelineId(const QString& id);

// The row Id and all its descendants, depth first, each line as many tabs as its depth below Id's
// level followed by FDIRECT; Ids holds the rows listed. A row with an empty FDIRECT gets no line of
// its own, its descendants still do.
void CollectPipelineStructure(QStringList& lines, QStringList& ids, const QString& id, int baseKr);
// The listing of LoadPipelineStructureTree: the level of Id is its KR.
QStringList PipelineStructureLines(const QString& id);

// Whether any row names Id as its parent.
bool HasChildRows(const QString& id);

}   // namespace pipes
