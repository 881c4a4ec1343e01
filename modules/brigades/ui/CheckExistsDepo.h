#pragma once
// "Использование существующих депо": the objects paired with existing depots, each with its depots'
// ways along the streets; an object binds to a depot whose way is within its distance, or goes back
// under the plan.

#include "modules/brigades/core/ExistingDepots.h"

#include <QDialog>

class QAction;
class QTableWidget;

namespace brigadeplan {

class TCheckExistsDepoForm : public QDialog
{
    Q_OBJECT

public:
    TCheckExistsDepoForm(const TDepotCalcContext& context, std::vector<TExistingDepotObject> objects, QWidget* parent);

    QTableWidget* ObjectGrid;
    QTableWidget* DepotGrid;
    QAction* actBind;     // "Привязать"
    QAction* actUnbind;   // "Отменить привязку"

private:
    void objectChanged();
    void depotChanged();
    void paintRows();
    QString parentOf(const QString& object) const;
    const TExistingDepotObject* currentObject() const;

    const TDepotCalcContext& context_;
    std::vector<TExistingDepotObject> objects_;
    QString depotsParent_;   // the plan: an object under anything else is bound
};

// Fills the window from the task's pairs (the too-far ones lose their zone) and shows it modally
// when there is anything to show.
void ShowExistingDepots(const TDepotCalcContext& context, QWidget* parent);

}   // namespace brigadeplan
