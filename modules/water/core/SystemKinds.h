#pragma once
// The kinds of water systems (column TIP of WP_SYS) with their long and short names, and the kind
// lists ("0,1,2") the pickers are given.

#include <QList>
#include <QString>
#include <QStringList>

namespace hydrouse {

enum TSystemKind {
    SupplySystem = 0,
    CirculatingSystem = 1,
    RepeatedSystem = 2,
    TreatmentPlant = 3,
    OutletSystem = 4,
    LossesSystem = 5,
    UtilizationSystem = 6,
    ProductSystem = 7,
    RunoffSystem = 8,
};
inline constexpr int SystemKindCount = 9;

struct TSystemKindName
{
    QString Long;
    QString Short;
};
// By kind 0 to 8; the short name of kind 0 begins with a Latin capital C, as the lists of the
// pickers compare it.
const TSystemKindName& SystemKindName(int kind);

// The codes 0 to 8 of a comma-separated kind list, in order; other items are dropped, so only
// integers ever reach a statement.
QList<int> KindListCodes(const QString& kindList);
QString KindListText(const QList<int>& kinds);

// What the kind selector's text chooses, by its first three letters: "Все" all kinds (-1), "Сис" 0,
// "Вод" 1, "Пов" 2, "ЛОУ" 3, "Вып" 4; anything else (the losses, the products) the enterprise's
// losses system (LossesSystem).
int KindOfSelectorText(const QString& text);

// The index of the first short name the name begins with; -1 when none does.
int KindOfSystemName(const QString& name, const QStringList& shortNames);

}   // namespace hydrouse
