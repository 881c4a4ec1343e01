#pragma once
// "Карты-схемы": the export of an enterprise's maps into a package for another installation, and the
// import of such a package into the map folder, with a progress bar and a counter.

#include "modules/hazard/core/MapStorage.h"

#include "shared/forms/VestraForm.h"

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace heldra {

class TImageMapsExpImpWnd final : public TVestraForm
{
    Q_OBJECT

public:
    // Mode 0 export, 1 import of FileName.
    TImageMapsExpImpWnd(int mode, const QString& fileName, QWidget* parent = nullptr);

    const int Mode;
    const QString FileName;
    QLabel *CaptionLabel = nullptr, *CounterStatic = nullptr, *CounterVar = nullptr, *CounterTotall = nullptr;
    QLineEdit* PathEdit = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QAction *ChangePathAct = nullptr, *HelpAct = nullptr, *StartProcessAct = nullptr, *CloseAct = nullptr;

    // The export or import, then its completion message; the window closes.
    void StartProcess();

private:
    void exportMaps();
    void importMaps();
    void showCount(QLabel* label, int value, const QString& prefix = QString());
    // The counter and the progress bar follow the exchange; NotCounted entries are left out of the
    // total shown.
    TMapExchangeProgress counterProgress(int notCounted);
};

// Shows the exchange window modally; 0.
int ShowMapSchemeExchange(int mode, const QString& fileName, QWidget* parent = nullptr);

}   // namespace heldra
