#pragma once
// The storage-site windows' openers and factories: the storage sites of a project, the site
// register and picker, the site card and the monitoring windows.

namespace waste {

void RegisterSiteWindows();

}   // namespace waste
