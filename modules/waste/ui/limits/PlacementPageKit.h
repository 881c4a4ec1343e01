#pragma once
// What the limit windows' placement pages share: the group "Условия размещения отходов " (whether
// the object fails the ecological requirements, USL1, and whether it has no disposal limit, USL2)
// and the owner of a placement row at an object of others.

#include <QString>

class QCheckBox;
class QGroupBox;
class QWidget;
class TDataSet;

namespace waste {

// The group with its two boxes, named Usl1Box and Usl2Box.
QGroupBox* NewPlacementConditionsBox(QWidget* parent, QCheckBox*& usl1, QCheckBox*& usl2);

// The current row of others takes the owner and is posted; a row on an object loses the object
// (ID_POLIG, NAME, KOBR), which belonged to the former owner.
void PostPlacementOwner(TDataSet* others, const QString& owner);

}   // namespace waste
