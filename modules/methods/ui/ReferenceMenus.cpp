/*
 * Holds the installed maker and the current set of menus in function-local statics, built on first
 * use and so independent of the initialisation order between modules.
 */
#include "modules/methods/ui/ReferenceMenus.h"

namespace methodbook {

namespace {

TReferenceMenusMaker& maker()
{
    static TReferenceMenusMaker value;
    return value;
}

std::unique_ptr<TReferenceMenus>& menus()
{
    static std::unique_ptr<TReferenceMenus> value;
    return value;
}

}   // namespace

void SetReferenceMenusMaker(TReferenceMenusMaker value)
{
    maker() = std::move(value);
}

TReferenceMenus* KlSprDM()
{
    return menus().get();
}

void CreateReferenceMenus()
{
    // Without a maker, any earlier set is dropped and KlSprDM returns null.
    menus() = maker() ? maker()() : nullptr;
}

void FreeReferenceMenus()
{
    menus().reset();
}

}   // namespace methodbook
