#pragma once
// The rules of the passport's water supply tables of section 6.5 that need no window: the
// statements of the sources of table 6.5.2 that write only that table's columns, the selects of the
// wells, surface sources, analyses and the equipment using water, the search of the source picker
// and the pick lists.

#include "modules/ecopassport/core/tables/StretchRule.h"

#include <QString>
#include <QStringList>

namespace naturecard {

// The sources of the passport (parameters pKODP, pREG as a prefix, YEAR_) by number, and of them
// the surface sources (kind 1 to 59).
QString WaterSourcesSelect();
QString SurfaceSourcesSelect();
// The statements of table 6.5.2: its 25 columns only, so the other tables' columns of the same
// rows stay as they are.
QString WaterSourceRefresh();
QString WaterSourceInsert();
QString WaterSourceUpdate();
QString WaterSourceDelete();
QString WellsSelect();
// The wells' and sources' lists of tables 6.5.3 to 6.5.5: the second column takes the client width
// less the first and third columns and 14 pixels.
inline const QList<TStretchRule> SecondColumnRule{{1, {0, 2}, 14}};

// The equipment of table 4.2 that discharges to water ("Вода"), by shop and inventory number.
QString WaterEquipmentSelect();

// The row of the picker's search from Start on: the first source whose number is the text (any
// letter case), else the first whose name begins with it; -1 when none.
int FindWaterSource(const QStringList& numbers, const QStringList& names, const QString& text, int start = 0);

QStringList TreatmentItems();          // OCH 1 "нет", 2 "есть"
QStringList BankItems();               // BER 1 "Левый", 2 "Правый"
QStringList PresenceItems();           // 1 "Есть", 2 "Нет"
QStringList IndirectMeteringItems();   // TIP of a well 1 to 3
QStringList SupplySystemItems();       // KSV 1 to 3
QStringList DisposalSystemItems();     // KODS 1 to 5
// The third item of both system lists.
constexpr int CirculatingSystem = 3;

}   // namespace naturecard
