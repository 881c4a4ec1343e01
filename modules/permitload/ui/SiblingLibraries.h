#pragma once
// The libraries the permit loader binds for every task from its folder: catlib, prodref, repcore,
// basicinfo, risk, wastecat, vura, paperflow, climate and substinfo, and the host's task check. A
// picker with a stand-by is always callable: when its library or export is missing the stand-by
// says so. Only catlib's ShowKl is called by the loader; the rest are held for the task.

#include "shared/data/JbridgeFunc.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <vector>

namespace permitload {

// Whether the host offers a task number: 0 when it does not know it.
using TaskNumberExistsFunc = std::int32_t (*)(std::int32_t task);

struct TSiblingLibraries
{
    TSiblingLibraries();

    TBridgeFunction<ShowKlFunc> CatShowKl;
    TBridgeFunction<ShowKlFunc> ProdShowKl;
    TBridgeFunction<ShowKlMFunc> ProdShowKlM;
    TBridgeFunction<ShowKlFunc> BasicShowKl;
    TBridgeFunction<ShowFunc> WasteCatShow;
    TBridgeFunction<ShowKlFunc> VuraShowKl;
    TBridgeFunction<ShowFunc> PaperShow;
    TBridgeFunction<ShowKlMFunc> SubstShowKlM;
    TBridgeFunction<ShowKlFunc> SubstShowKl;
    TBridgeFunction<TaskNumberExistsFunc> TaskNumberExists;

    std::vector<LibraryHandle> Handles;
};

extern TSiblingLibraries Libraries;

// Loads each library that exists in the module folder and binds its exports; hands the host's
// window to those that take it.
void BindSiblingLibraries();
// Frees the libraries and puts every export back to its stand-by.
void FreeSiblingLibraries();

}   // namespace permitload
