#include "modules/impact/ui/ImpactNavigator.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/ui/ImpactOpeners.h"

#include "shared/nav/RFormObj.h"

namespace impactreg {

TRFormObj* CreateTaskNavigator(QWidget* owner, const TImpactTask& task)
{
    auto* navigator = new TRFormObj(owner);
    navigator->Transaction = &DM->MainTR;
    navigator->Factory = task.Navigator.Factory;
    navigator->Region = task.Navigator.Region;
    navigator->User = task.Navigator.User;
    navigator->glUser = task.Navigator.glUser;
    navigator->RegionFilterStr = task.Navigator.RegionFilterStr;
    navigator->Year = QString::number(IR.Year);
    navigator->MaxFetch = task.Navigator.MaxFetch;
    navigator->Help_Form = task.Navigator.Help_Form;
    navigator->Help_Instruction = task.Navigator.Help_Instruction;
    return navigator;
}

}   // namespace impactreg
