#pragma once
// The texts of the hazard categories: the items of the category lists, the description of each
// category, the states of substances and the long names of premises categories.

#include <QString>
#include <QStringList>

namespace heldra {

// Object types the category windows take.
inline constexpr int BuildingObject = 1;
inline constexpr int LevelObject = 2;
inline constexpr int PremisesObject = 3;
inline constexpr int InstallationObject = 10;

// А, Б, В1, В2, В3, В4, Г, Д for premises; АН, БН, ВН, ГН, ДН for installations.
QStringList CategoryItems(int objectType);
QStringList BuildingCategoryItems();

// The description lines of a category (item from 0; any other value: none assigned).
QStringList CategoryDescription(int objectType, int item);
QStringList BuildingCategoryDescription(int item);

// "Газообразное" .. "Волокна, опилки" for 1..6, else empty.
QString ConditionText(int condition);
QStringList ConditionTexts();

// Premises category 1..8 as the building's grid shows it ("---" for any other value) and as its
// summary and menu name it ("Категория не указана" for any other value).
QString PremisesCategoryShort(int category);
QString PremisesCategoryLong(int category);

}   // namespace heldra
