#pragma once
// The pop-up menus through which the library's windows offer reference books ("Справочники", by
// method number) and classifiers ("Классификаторы"). The reference-book module supplies them: it
// installs its maker, and one set of menus lives while the data module is open.

#include <functional>
#include <memory>

class QMenu;

namespace methodbook {

class TReferenceMenus
{
public:
    virtual ~TReferenceMenus() = default;
    // The reference books of a method; none for a method without them.
    virtual QMenu* GetReferenceMenu(int method) = 0;
    virtual QMenu* GetClassifierMenu() = 0;
};

using TReferenceMenusMaker = std::function<std::unique_ptr<TReferenceMenus>()>;
void SetReferenceMenusMaker(TReferenceMenusMaker maker);

// The menus of the open data module; none without a maker or an open data module.
TReferenceMenus* KlSprDM();
// Made at the data module's first use and freed before its last ends (ModuleHooks).
void CreateReferenceMenus();
void FreeReferenceMenus();

}   // namespace methodbook
