#pragma once
// The land-management project the main window edits in project mode: the projects window gives
// its current project row.

#include <QString>

namespace landuse {

class ILanduseProject
{
public:
    virtual ~ILanduseProject() = default;
    virtual qlonglong ProjectId() const = 0;       // LANDUSERO.ID
    virtual QString ProjectNumber() const = 0;     // NUMPRO, the prefix of the project's sheets
};

}   // namespace landuse
