/*
 * Holds the template exchange callback, empty until something is assigned.
 */
#include "modules/docflow/core/TemplateExchange.h"

namespace paperflow {

std::function<int(int, const QString&)> TemplateExchange;

}   // namespace paperflow
