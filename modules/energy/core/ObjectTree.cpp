#include "modules/energy/core/ObjectTree.h"

#include "shared/data/MDM.h"

namespace powerdoc {

QString EnterpriseRoot(const QString& enterprise, const QString& rootName)
{
    QString root = mdm::DM->GetSQL(QStringLiteral("select ID from OBJSTR where TYP = 0 and KODP = ?"), {enterprise});
    if (root.isEmpty()) {
        root = mdm::DM->NewId();
        mdm::DM->ExecSQL(QStringLiteral("insert into OBJSTR (ID, TYP, NUM, NAME, KODP) values (?, 0, 0, ?, ?)"), {root, rootName, enterprise});
    }
    return root;
}

QString InsertBuilding(const QString& enterprise, const QString& name)
{
    const QString root =
        EnterpriseRoot(enterprise, mdm::DM->GetSQL(QStringLiteral("select SNAZ from B0002 where KOD = ?"), {enterprise}));
    const QString number = mdm::DM->GetSQL(QStringLiteral("select max(GNV(NUM)) + 1 from OBJSTR where ID1 = ? and TYP = 1"), {root});
    const QString building = mdm::DM->NewId();
    mdm::DM->ExecSQL(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NUM, NAME, KODP) values (?, ?, 1, ?, ?, ?)"),
                     {building, root, number.isEmpty() ? QStringLiteral("1") : number, name, enterprise});
    return building;
}

}   // namespace powerdoc
