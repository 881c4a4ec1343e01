#pragma once
// "Сведения об использовании лесных ресурсов": an enterprise's forest plots with their figures of
// the year, the forest plan and table 6.3.2 of the ecological passport.

#include "modules/landuse/ui/LandPlotsForm.h"

class TOpenerTable;

namespace landuse {

class TFLanduseLs : public TLandPlotsForm
{
    Q_OBJECT

public:
    TFLanduseLs(QWidget* owner, bool readOnly, ILanduseProject* project = nullptr);

    QWidget* YearPage = nullptr;   // "Сведения об участках"

    // "Печать": table 6.3.2 from its template's own queries.
    void ToolButton9Click();
};

// The main window's "Лесные ресурсы": the window modal on the enterprise and region.
void ShowForestWindow(const QString& kodp, const QString& reg, const QString& captionText, ILanduseProject* project);

void RegisterForestOpeners(TOpenerTable& openers);

}   // namespace landuse
