#include "shared/data/CatlibBinding.h"

#include "platform/host/WindowHandle.h"

void BindCatlibEntries(TCatlibEntries& catlib, const QString& folder)
{
    if (catlib.Handle)
        return;
    LibraryHandle library = LoadLibraryFrom(folder, QStringLiteral("catlib.dll"));
    if (!library)
        return;
    catlib.Handle = library;
    catlib.SetHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle");
    if (catlib.SetHandle)
        catlib.SetHandle(ApplicationWindow());
    catlib.ShowKl = LibraryFunction<ShowKlFunc>(library, "ShowKl");
    catlib.GetKl = LibraryFunction<GetKlFunc>(library, "GetKl");
    catlib.ShowKlM = LibraryFunction<ShowKlMFunc>(library, "ShowKlM");
    catlib.ShowKlMs = LibraryFunction<ShowKlMsFunc>(library, "ShowKlMs");
    catlib.GetKlM = LibraryFunction<GetKlMFunc>(library, "GetKlM");
    catlib.SetFactory = LibraryFunction<SetFactoryFunc>(library, "SetFactory");
    catlib.SetParam = LibraryFunction<SetParamFunc>(library, "SetParam");
    catlib.ShowIST = LibraryFunction<ShowISTFunc>(library, "ShowIST");
    catlib.OsnObShow = LibraryFunction<ShowISTFunc>(library, "OsnObShow");
    catlib.CloseKl = LibraryFunction<CloseKlFunc>(library, "CloseKl");
}

void FreeCatlibEntries(TCatlibEntries& catlib)
{
    if (!catlib.Handle)
        return;
    if (catlib.SetHandle)
        catlib.SetHandle(nullptr);
    FreeLibraryHandle(catlib.Handle);
    catlib = TCatlibEntries();
}
