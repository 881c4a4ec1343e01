#pragma once
// The navigator of the older modules: the shared navigator with the region's map scheme under the
// enterprise list ("Карта-схема"), its pins and legends chosen by the module's context and task.

#include "shared/nav/RFormObj.h"

#include <QPointer>

class QToolButton;
class TRegionMapScheme;

namespace landuse {

class TRFormObj : public ::TRFormObj
{
    Q_OBJECT

public:
    // The older modules start with the tree of enterprise levels.
    explicit TRFormObj(QWidget* owner) : ::TRFormObj(owner) { Style = fsNew; }

    int Context = 0;        // selects the pin legend and the pins
    int TaskNumber = 0;     // selects the colour legend
    bool ShowMap = false;   // the map scheme starts switched on
    bool CanEditMap = false;   // pictures, pins and legends may be changed
    std::function<void(const QString& region, const QString& factory, bool kak, QColor& color)> OnGetColor;

    // The map of the open window; none while it is closed or switched off.
    TRegionMapScheme* Map() const { return map_; }

protected:
    void PrepareWindow(TRF* window) override;

private:
    void switchMap(TRF* window, bool on);
    void showRegion(TRF* window);
    void floatMap(QToolButton* mapButton);

    QPointer<TRegionMapScheme> map_;
    QPointer<QWidget> floating_;   // "Карта-схема" in a window of its own
};

}   // namespace landuse
