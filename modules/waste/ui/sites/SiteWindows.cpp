#include "modules/waste/ui/sites/SiteWindows.h"

#include "modules/waste/ui/sites/MonitorWnd.h"
#include "modules/waste/ui/sites/SiteCardWnd.h"
#include "modules/waste/ui/sites/SiteListWnd.h"
#include "modules/waste/ui/sites/StorageWnd.h"

namespace waste {

void RegisterSiteWindows()
{
    RegisterStorageWindows();
    RegisterSiteListWindows();
    RegisterSiteCardWindows();
    RegisterMonitorWindows();
}

}   // namespace waste
