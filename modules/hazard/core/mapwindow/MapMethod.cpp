#include "modules/hazard/core/mapwindow/MapMethod.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"

namespace heldra {

QString CheckFailureText(const QStringList& lines)
{
    return QStringLiteral("Расчет не выполнен т.к.:\r\n") + lines.join(QStringLiteral("\r\n"));
}

void WriteDescriptorLines(const QString& accidentId, const QList<TDescriptorLine>& lines)
{
    DM->ExecSql(QStringLiteral("delete from HELDRA_DESCR where IDM=?"), {accidentId});
    for (const TDescriptorLine& line : lines)
        DM->ExecSql(QStringLiteral("insert into HELDRA_DESCR (ID, IDM, NAME, EINAME, COLOR, VAL) values (?, ?, ?, ?, ?, ?)"),
                    {line.Number, accidentId, line.Name, line.Unit, line.Colour, DescriptorValueText(line.Value)});
}

void StoreDescriptorPicture(const QString& accidentId, const QByteArray& bitmap)
{
    if (!DM->ExecSql(QStringLiteral("update HELDRA_DESCR set IMG=? where IDM=? and ID=1000"), {bitmap, accidentId}))
        DM->ExecSql(QStringLiteral("insert into HELDRA_DESCR (ID, IDM, IMG) values (1000, ?, ?)"), {accidentId, bitmap});
}

void SetAccidentKind(const QString& accidentId, int methodCode)
{
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KIND=? where ID=?"), {methodCode, accidentId});
}

}   // namespace heldra
