/*
 * Builds the two-box conditions group for a placement page and moves a placement row to another
 * owner; Qt parentage owns the boxes, so the pointers handed back must not be deleted or outlive
 * the group.
 */
#include "modules/waste/ui/limits/PlacementPageKit.h"

#include "modules/waste/ui/inventory/InventoryWnd.h"

#include "platform/data/DataSet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace waste {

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

void PostPlacementOwner(TDataSet* others, const QString& owner)
{
    EditUnlessEditing(others);
    // ID_POLIG alone decides: while it is null, NAME and KOBR keep their values.
    if (!others->FieldByName(QStringLiteral("ID_POLIG"))->IsNull())
        for (const char* field : {"ID_POLIG", "NAME", "KOBR"})
            others->FieldByName(QString::fromLatin1(field))->Clear();
    // Clearing and owner go out in one Post, so the new owner is not stored with the former
    // owner's object.
    others->FieldByName(QStringLiteral("KODP_P"))->SetAsString(owner);
    others->Post();
}

}   // namespace waste
