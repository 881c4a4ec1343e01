#include "modules/hazard/core/mapwindow/MapMethod.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"

#include "shared/data/AccidentCalc.h"

namespace heldra {

QString CheckFailureText(const QStringList& lines)
{
    return QStringLiteral("Расчет не выполнен т.к.:\r\n") + lines.join(QStringLiteral("\r\n"));
}

void WriteDescriptorLines(const QString& accidentId, const QList<TDescriptorLine>& lines)
{
    QList<TResultLine> texts;
    for (const TDescriptorLine& line : lines)
        texts.append({line.Number, line.Name, line.Unit.isNull() ? QStringLiteral("") : line.Unit, line.Colour,
                      FixedResultText(line.Value, line.Decimals)});
    WriteResultLines(*DM, accidentId, texts);
}

void StoreDescriptorPicture(const QString& accidentId, const QByteArray& bitmap)
{
    if (!DM->ExecSql(QStringLiteral("update HELDRA_DESCR set IMG=? where IDM=? and ID=1000"), {bitmap, accidentId}))
        DM->ExecSql(QStringLiteral("insert into HELDRA_DESCR (ID, IDM, IMG) values (1000, ?, ?)"), {accidentId, bitmap});
}

void WriteZoneColours(const QString& infoId, const QList<int>& labels)
{
    DM->ExecSql(QStringLiteral("delete from HELDRA_ANIMATION where IDM=?"), {infoId});
    for (int i = 0; i < labels.size(); ++i) {
        const int label = labels[i];
        const int rgb = (label & 0xFF) * 65536 + ((label >> 8) & 0xFF) * 256 + ((label >> 16) & 0xFF);
        DM->ExecSql(QStringLiteral("insert into HELDRA_ANIMATION (ID, IDM, G, SCOLOR) values (?, ?, ?, ?)"),
                    {DM->NewId(), infoId, i + 1, rgb});
    }
}

}   // namespace heldra
