#pragma once
// The group "Условия размещения отходов " of the limit windows' placement pages: whether the object
// fails the ecological requirements (USL1) and whether it has no disposal limit (USL2).

class QCheckBox;
class QGroupBox;
class QWidget;

namespace waste {

// The group with its two boxes, named Usl1Box and Usl2Box.
QGroupBox* NewPlacementConditionsBox(QWidget* parent, QCheckBox*& usl1, QCheckBox*& usl2);

}   // namespace waste
