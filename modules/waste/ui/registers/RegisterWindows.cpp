#include "modules/waste/ui/registers/RegisterWindows.h"

#include "modules/waste/ui/registers/GroroWnd.h"
#include "modules/waste/ui/registers/KerWnd.h"
#include "modules/waste/ui/registers/OnvWnd.h"

namespace waste {

void RegisterStateRegisterWindows()
{
    RegisterGroroWindows();
    RegisterOnvWindows();
    RegisterKerWindows();
}

}   // namespace waste
