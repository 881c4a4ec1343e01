/*
 * Builds a captioned group of two stacked check boxes for placement conditions, leaving their
 * state and signals to the caller.
 */
#include "modules/waste/ui/limits/PlacementConditionsBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace waste {

// Overwrites both pointer arguments with boxes owned by the returned group, so they dangle once it
// is deleted; a null parent leaves the group for the caller to own.
QGroupBox* NewPlacementConditionsBox(QWidget* parent, QCheckBox*& usl1, QCheckBox*& usl2)
{
    auto* group = new QGroupBox(QStringLiteral("Условия размещения отходов "), parent);
    group->setObjectName(QStringLiteral("ConditionsBox"));
    auto* boxes = new QVBoxLayout(group);
    usl1 = new QCheckBox(QStringLiteral("объект не соответствует требованиям экологической безопасности"), group);
    usl1->setObjectName(QStringLiteral("Usl1Box"));
    usl2 = new QCheckBox(QStringLiteral("не оформлен лимит на размещение отходов"), group);
    usl2->setObjectName(QStringLiteral("Usl2Box"));
    boxes->addWidget(usl1);
    boxes->addWidget(usl2);
    return group;
}

}   // namespace waste
