/*
 * Opens one waste's card through the sibling library and returns the identifier the card leaves;
 * the shorter call first turns an enterprise code into the directory key.
 */
#include "modules/waste/ui/limits/WasteDirectoryCard.h"

#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/inventory/InventoryScope.h"
#include "modules/waste/ui/SiblingLibraries.h"

#include "platform/text/Encoding.h"

namespace waste {

QString ShowKeyedDirectoryWaste(const QString& wasteId, int flag1, int flag2, const QString& key)
{
    // Zeroed beforehand, so a call that writes nothing reads back as an empty answer.
    unsigned char result[ShortStringSize] = {};
    unsigned char position[ShortStringSize];
    ToShortString(wasteId, position);
    Siblings.WasteCatShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                            ToWin1251(WS.DbPath).constData(), "klotx", std::uint8_t(flag1), std::uint8_t(flag2),
                            ToWin1251(key).constData(), position);
    return FromShortString(result).trimmed();
}

QString ShowDirectoryWaste(const QString& wasteId, int flag1, int flag2, const QString& kodp)
{
    // An empty kodp falls back to the enterprise held in WS.
    return ShowKeyedDirectoryWaste(wasteId, flag1, flag2, DirectoryKey(kodp.isEmpty() ? WS.Kodp : kodp));
}

}   // namespace waste
