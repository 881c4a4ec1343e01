#pragma once
// The Form 4-OS module's own settings (read at each Show).

#include <QString>

namespace formfour {

struct TFormfourSettings
{
    QString Regions;        // [properties] regions: the codes that limit the region tree
    QString OkatoRegions;   // [properties] okato-regions: the same in OKATO mode
    int DocView = 0;        // [WATER] DocView: 1 puts the region tree above the work area
};
inline TFormfourSettings Settings;

}   // namespace formfour
