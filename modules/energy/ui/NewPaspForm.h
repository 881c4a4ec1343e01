#pragma once
// "Создание нового паспорта": a passport of a task for an enterprise's building, the enterprise
// picked from the registry's region, a new building (and the enterprise's root) made on the way.

#include "shared/forms/VestraForm.h"

#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace powerdoc {

class TNewPaspForm final : public TVestraForm
{
    Q_OBJECT

public:
    TNewPaspForm(QWidget* registry, const QString& task, const QString& kodp, const QString& region);

    void ChooseEnterprise();
    void NewBuilding();
    // "Создать": the passport row; the window closes with OK.
    void CreatePassport();
    void UpdateStates();

    QLineEdit* EnterpriseEdit = nullptr;
    QToolButton* EnterpriseButton = nullptr;
    QComboBox* BuildingBox = nullptr;
    QToolButton* NewBuildingButton = nullptr;
    QPushButton* CreateButton = nullptr;
    QPushButton* CancelButton = nullptr;

    QString Task;
    QString RegistryKodp;
    QString Region;
    QString Enterprise;
    QString Building;
    QString PassportId;
    QStringList BuildingIds;

private:
    void fillBuildings();
};

// The new passport's ID; empty when none was created.
QString ShowNewPassportWindow(QWidget* registry, const QString& task, const QString& kodp, const QString& region);

}   // namespace powerdoc
