#include "modules/hazard/ui/HelpTopics.h"

#include "modules/hazard/core/HeldraState.h"

#include "shared/forms/ShowHelp.h"

namespace heldra {

void OpenModuleHelp(const QString& book, const QString& topic)
{
    ShowHelp(Heldra.HelpFolder + QStringLiteral("help/") + book + QStringLiteral(".chm"), topic);
}

}   // namespace heldra
