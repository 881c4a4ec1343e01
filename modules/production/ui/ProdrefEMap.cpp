/*
 * Hosts the navigator object RF in a window of its own: the constructor creates and styles it, and
 * SetUpNavigator hands it the session's state from MS and DM.
 */
#include "modules/production/ui/ProdrefEMap.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/ProdrefRoutines.h"

#include "shared/nav/RFormObj.h"

namespace prodref {

TFProdrefEMap::TFProdrefEMap(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("FProdrefEMap"));
    setWindowTitle(QStringLiteral("Привязка карт"));
    resize(870, 640);
    RF = new TRFormObj(this);
    RF->setObjectName(QStringLiteral("RF"));
    RF->ShowTree = true;
    RF->ShowFactory = true;
    RF->Style = fsNew;
    // Ties hiding the wait window to the navigator's own showing, not to the end of this
    // constructor.
    RF->OnBeforeShow = [](TRFormObj*) { HideWaitWindow(); };
}

void TFProdrefEMap::SetUpNavigator()
{
    // Without a data module the navigator gets no transaction, yet everything below is still
    // filled from MS.
    RF->Transaction = DM ? &DM->MainTR : nullptr;
    RF->RegionFilterStr = GetRegionFilter();
    RF->Factory = MS.Factory;
    RF->Region = MS.Region;
    RF->Year = QString::number(MS.Year);
    RF->User = MS.UserName;
    RF->glUser = MS.WindowsUser;
    RF->VILLAGE = MS.Village;
    RF->MaxFetch = MS.MaxFetch;
    RF->Help_Instruction = MS.ProgramFolder + QStringLiteral("/help/ene_norm.chm");
    RF->Help_Form = MS.ProgramFolder + QStringLiteral("/help/energy.chm`toplivo-9.htm");
}

}   // namespace prodref
