#pragma once
// The outside and sibling libraries the hazard module calls, bound by file name from the module
// folder at the start of Show and ShowKl and freed at their end. An entry with a stand-by is always
// callable: when its library or export is missing the stand-by answers in its place, most with a
// message box. An entry without one tests false while missing, and its callers skip it.

#include "shared/data/JbridgeFunc.h"

#include "platform/host/JavaBridgeExports.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <vector>

namespace heldra {

struct TSiblingLibraries
{
    TSiblingLibraries();

    // catlib
    TBridgeFunction<ShowKlFunc> CatShowKl;
    TBridgeFunction<SetHandleFunc> CatSetHandle;
    TBridgeFunction<GetKlFunc> CatGetKl;
    TBridgeFunction<SetFactoryFunc> CatSetFactory;
    TBridgeFunction<SetParamFunc> CatSetParam;
    TBridgeFunction<ShowISTFunc> CatShowIST;
    TBridgeFunction<CloseKlFunc> CatCloseKl;
    TBridgeFunction<GetKlSVParFunc> CatGetKlSVPar;
    // Prodref
    TBridgeFunction<ShowKlFunc> ProdShowKl;
    TBridgeFunction<SetHandleFunc> ProdSetHandle;
    TBridgeFunction<ShowKlMFunc> ProdShowKlM;
    TBridgeFunction<SetParamFunc> ProdSetParam;
    TBridgeFunction<SetFactoryFunc> ProdSetFactory;
    // Basicinfo
    TBridgeFunction<ShowKlFunc> BasicShowKl;
    // risk
    TBridgeFunction<ShowKlFunc> RiskShowKl;
    TBridgeFunction<SetFactoryFunc> RiskSetFactory;
    // wastecat
    TBridgeFunction<ShowKlFunc> WasteShowKl;
    TBridgeFunction<ShowFunc> WasteShow;
    TBridgeFunction<SetHandleFunc> WasteSetHandle;
    // vura
    TBridgeFunction<ShowFunc> VuraShow;
    TBridgeFunction<ShowKlFunc> VuraShowKl;
    TBridgeFunction<ShowKlMFunc> VuraShowKlM;
    TBridgeFunction<SetParamFunc> VuraSetParam;
    // paperflow
    TBridgeFunction<ShowFunc> PaperShow;
    TBridgeFunction<SetHandleFunc> PaperSetHandle;
    // climate
    TBridgeFunction<ShowFunc> ClimateShow;
    TBridgeFunction<ShowKlFunc> ClimateShowKl;
    TBridgeFunction<SetHandleFunc> ClimateSetHandle;
    // substinfo
    TBridgeFunction<ShowKlMFunc> SubstShowKlM;
    TBridgeFunction<ShowKlFunc> SubstShowKl;
    TBridgeFunction<ShowFunc> SubstShow;
    // jbridge
    TBridgeFunction<JavaGetTileUrlFunc> GetTileUrl;
    TBridgeFunction<JavaGetInetDataFunc> GetInetData;

    std::vector<LibraryHandle> Handles;
};

// The module's bindings; every entry is its stand-by (or missing) outside Show and ShowKl.
extern TSiblingLibraries Libraries;

// Loads each library that exists in the module folder and binds its entries; hands the host's
// window to those the module calls SetHandle of.
void BindSiblingLibraries();
// Frees the libraries and puts every entry back to its stand-by.
void FreeSiblingLibraries();

}   // namespace heldra
