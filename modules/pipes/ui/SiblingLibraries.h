#pragma once
// The outside and sibling libraries the pipelines module calls, bound by file name from the module
// folder at the start of Show and ShowKl and freed at their end. A picker with a stand-by is always
// callable: when its library or export is missing the stand-by clears the result and says so. An
// export without one tests false while missing, and its callers skip it.

#include "shared/data/JbridgeFunc.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <vector>

namespace pipes {

struct TSiblingLibraries
{
    TSiblingLibraries();

    // catlib
    TBridgeFunction<ShowKlFunc> CatShowKl;
    TBridgeFunction<CloseKlFunc> CatCloseKl;
    TBridgeFunction<SetFactoryFunc> CatSetFactory;
    TBridgeFunction<SetHandleFunc> CatSetHandle;
    // basicinfo: the enterprise picker
    TBridgeFunction<ShowKlFunc> BasicShowKl;
    // risk
    TBridgeFunction<ShowKlFunc> RiskShowKl;

    std::vector<LibraryHandle> Handles;
};

extern TSiblingLibraries Libraries;

// Loads each library that exists in the module folder (those this module calls and those it only
// keeps loaded) and binds the exports; hands the host's window to catlib.
void BindSiblingLibraries();
// Frees the libraries and puts every export back to its stand-by.
void FreeSiblingLibraries();

}   // namespace pipes
