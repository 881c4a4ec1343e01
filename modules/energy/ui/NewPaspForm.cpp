#include "modules/energy/ui/NewPaspForm.h"

#include "modules/energy/core/ObjectTree.h"

#include "shared/data/MDM.h"
#include "shared/objpar/ClassifierPick.h"

#include "platform/text/TextRoutines.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace powerdoc {

TNewPaspForm::TNewPaspForm(QWidget* registry, const QString& task, const QString& kodp, const QString& region)
    : TVestraForm(registry), Task(task), RegistryKodp(kodp), Region(region)
{
    setObjectName(QStringLiteral("NewPaspForm"));
    setWindowTitle(QStringLiteral("Создание нового паспорта"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Предприятие"), this), 0, 0);
    EnterpriseEdit = new QLineEdit(this);
    EnterpriseEdit->setObjectName(QStringLiteral("EnterpriseEdit"));
    EnterpriseEdit->setReadOnly(true);
    grid->addWidget(EnterpriseEdit, 0, 1);
    EnterpriseButton = new QToolButton(this);
    EnterpriseButton->setObjectName(QStringLiteral("EnterpriseButton"));
    EnterpriseButton->setText(QStringLiteral("..."));
    grid->addWidget(EnterpriseButton, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Объект"), this), 1, 0);
    BuildingBox = new QComboBox(this);
    BuildingBox->setObjectName(QStringLiteral("BuildingBox"));
    grid->addWidget(BuildingBox, 1, 1);
    NewBuildingButton = new QToolButton(this);
    NewBuildingButton->setObjectName(QStringLiteral("NewBuildingButton"));
    NewBuildingButton->setText(QStringLiteral("+"));
    NewBuildingButton->setToolTip(QStringLiteral("Новый объект"));
    grid->addWidget(NewBuildingButton, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CreateButton = new QPushButton(QStringLiteral("Создать"), this);
    CreateButton->setObjectName(QStringLiteral("CreateButton"));
    CancelButton = new QPushButton(QStringLiteral("Отменить"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(CreateButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    connect(EnterpriseButton, &QToolButton::clicked, this, [this] { ChooseEnterprise(); });
    connect(NewBuildingButton, &QToolButton::clicked, this, [this] { NewBuilding(); });
    connect(BuildingBox, &QComboBox::activated, this, [this](int index) {
        Building = BuildingIds.value(index);
        UpdateStates();
    });
    connect(CreateButton, &QPushButton::clicked, this, [this] { CreatePassport(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        PassportId.clear();
        reject();
    });
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { UpdateStates(); });
    idle->start(300);
    resize(480, 140);
    UpdateStates();
}

void TNewPaspForm::UpdateStates()
{
    const bool enterprise = !Enterprise.isEmpty();
    BuildingBox->setEnabled(enterprise);
    NewBuildingButton->setEnabled(enterprise);
    CreateButton->setEnabled(enterprise && !Building.isEmpty());
}

void TNewPaspForm::ChooseEnterprise()
{
    // The registry's enterprise limits the pick to its own subdivisions, else the region's.
    const QString filter = !RegistryKodp.isEmpty()
                               ? QStringLiteral("exists(select * from SPISOKLEVREG(%1,%2,0) where KODP=B0002.KOD)")
                                     .arg(SqlTextLiteral(RegistryKodp), SqlTextLiteral(Region))
                               : QStringLiteral("exists(select * from SPISOKKR where KODP=B0002.KOD and NGDU starting %1)")
                                     .arg(SqlTextLiteral(Region));
    const QString code = SelectClassifierCode(QStringLiteral("B0002"), filter, QString(), QString(), nullptr, false, false);
    Enterprise = code == QLatin1String("0") ? QString() : code;
    EnterpriseEdit->setText(Enterprise.isEmpty() ? QString()
                                                 : mdm::DM->GetSQL(QStringLiteral("select SNAZ from B0002 where KOD = ?"), {Enterprise}));
    fillBuildings();
}

void TNewPaspForm::fillBuildings()
{
    BuildingBox->clear();
    BuildingIds.clear();
    Building.clear();
    if (!Enterprise.isEmpty())
        for (const QVariantList& row :
             mdm::DM->QueryRows(QStringLiteral("select ID, NAME from OBJSTR where KODP = ? and TYP = 1"), {Enterprise})) {
            BuildingIds << row.value(0).toString();
            BuildingBox->addItem(row.value(1).toString());
        }
    if (!BuildingIds.isEmpty()) {
        BuildingBox->setCurrentIndex(0);
        Building = BuildingIds.first();
    }
    UpdateStates();
}

void TNewPaspForm::NewBuilding()
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, QStringLiteral("Ввод"), QStringLiteral("Наименование объекта, сооружения, здания"),
                              QLineEdit::Normal, QString(), &ok);
    if (!ok || name.isEmpty()) {
        fillBuildings();
        Building.clear();
        BuildingBox->setCurrentIndex(-1);
        UpdateStates();
        return;
    }
    const QString building = InsertBuilding(Enterprise, name);
    fillBuildings();
    Building = building;
    BuildingBox->setCurrentIndex(int(BuildingIds.indexOf(building)));
    UpdateStates();
}

void TNewPaspForm::CreatePassport()
{
    PassportId = mdm::DM->NewId();
    const QString structure = mdm::DM->NewId();
    const QString next =
        mdm::DM->GetSQL(QStringLiteral("select max(GNV(VARIANT)) + 1 from EN_PASP_BUILD where KODP = ? and BUILDID = ?"),
                        {Enterprise, Building});
    mdm::DM->ExecSQL(QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT, STRUCTID, TASK) values (?, ?, ?, ?, ?, ?)"),
                     {PassportId, Enterprise, Building, next.isEmpty() ? QStringLiteral("1") : next, structure, Task});
    accept();
}

QString ShowNewPassportWindow(QWidget* registry, const QString& task, const QString& kodp, const QString& region)
{
    TNewPaspForm window(registry, task, kodp, region);
    window.ShowModal();
    return window.PassportId;
}

}   // namespace powerdoc
