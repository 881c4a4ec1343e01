#pragma once
// The environmental control at a storage row or a disposal object without widgets: the media with
// their codes and substance classifiers, the object header, the storage places of the enterprise's
// wastes, the report templates and the task string of the disposal-object library.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QString>
#include <array>

namespace waste {

struct TMonitorMedium
{
    const char* Caption;      // the button
    int Ambience;
    int MonType;
    const char* Classifier;   // the substances' classifier
};
// "Атмосфера", "Поверхностные воды", "Подземные воды", "Почва".
const std::array<TMonitorMedium, 4>& MonitorMedia();

// The caption of the window for the kind (0 a storage row, 1 and 2 a disposal object).
QString MonitorCaption(int kind);
// The object header's statement: one text of NOB, KOVX (empty for a disposal object), the area and
// NAME joined by "|".
QString MonitorHeaderSql(int objectKind);
// The templates: entry 0 "Мониторинг за состоянием окружающей среды", 1 the form 11.1.
QString MonitorTemplate(int entry, int objectKind);

// The storage places of the enterprise's wastes of the year (the enterprise and its subdivisions for
// data-collection kind 1).
TNamedSql MonitorPlacesSelect(const QString& kodp, const QString& region, int year, bool group);
// The disposal-object library's task: "5313;" the application type ";" the site, and ";" to print.
QString MonitorTaskString(int appType, const QString& klId, bool print);

}   // namespace waste
