#pragma once
// The code a filter of the document-flow windows narrows its list by, picked where such codes are
// kept: the statuses' list, catlib's persons, actions or departments.

#include "modules/docflow/core/CardFilters.h"

#include <QString>

namespace paperflow {

// Empty when the user chose nothing.
QString PickFilterCode(TCardFilter filter, const QString& current);

}   // namespace paperflow
