/*
 * Chooses the code and name texts for emission rows by book page, code and equipment. Codes that
 * stand for no single substance get an empty cell or a substitute code, and a fitting name is
 * supplied mostly where the row has none. The functions keep no state, and an ordinary code comes
 * back as its plain number.
 */
#include "modules/methods/core/EmissionFactorCodes.h"

namespace methodbook {

namespace {

constexpr int MetalDust = 9999;
constexpr int ChromePaste = 9998;
constexpr int AluminiumOxide = 9997;

}   // namespace

QString WeldingCodeText(int technology, int code)
{
    // The same code under another technology is shown as a number.
    return technology == 10 && code == MetalDust ? QString() : QString::number(code);
}

QString WeldingNameText(int technology, int code, const QString& name)
{
    if (technology == 10 && code == MetalDust && name.isEmpty())
        return QStringLiteral("Оксиды Ме (металла)");
    return name;
}

QString MachiningCodeText(int page, int code)
{
    if (page == 1 || page == 2) {
        if (code == MetalDust || code == ChromePaste)
            return {};
        if (code == AluminiumOxide)
            return QStringLiteral("101");
    } else if ((page == 3 || page == 4) && code == MetalDust) {
        // Only this code is blanked on pages 3 and 4; 9998 and 9997 appear there as numbers.
        return {};
    }
    return QString::number(code);
}

QString MachiningNameText(int page, int code, int equipment, const QString& name)
{
    if (page == 1 || page == 2) {
        // These two names depend on code and equipment together and replace even a stored name, so
        // they must come before the check for one.
        if (code == 2917 && equipment == 25)
            return QStringLiteral("Пыль хлопковая (10%)");
        if (code == 2920 && equipment == 24)
            return QStringLiteral("Пыль меховая (10%)");
        if (!name.isEmpty())
            return name;
        switch (code) {
        case MetalDust: return QStringLiteral("Пыль металлическая");
        case ChromePaste:
            return QStringLiteral("Хромосодержащая паста \"ГОИ\"(состав:25% железо оксид,65% соед.хрома)");
        case AluminiumOxide: return QStringLiteral("Алюминий оксид (25%)");
        default: return name;
        }
    }
    if ((page == 3 || page == 4) && name.isEmpty()) {
        // On these pages the equipment alone decides, not the code. Numbers 81 to 90 and those
        // above 98 match neither test and keep the empty name.
        if (equipment >= 91 && equipment <= 98)
            return QStringLiteral("Пыль цветных мемаллов");
        if (equipment <= 80)
            return QStringLiteral("Пыль металлическая");
    }
    return name;
}

}   // namespace methodbook
