#pragma once
// The title row of a project's justification materials: a LIM_TIT row whose ID_LIMIT is the
// project, made from the project's row the first time it is needed.

#include <QString>

namespace waste {

// The materials row's ID; created (with the project's head, place, years, region and note) when
// the project has none. Empty when the project itself does not exist.
QString EnsureMaterialsTitleRow(const QString& projectId);

}   // namespace waste
