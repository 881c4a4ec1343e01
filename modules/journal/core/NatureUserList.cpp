/*
 * Merges a packet of enterprises into B0002 and links the new ones to a region in SPISOKKR. Each
 * row is first looked up by its taxpayer number; a known one is only counted, a new one is
 * inserted and then linked. Since rows are written as they are read, a number repeated later in
 * the packet is found as a match. If a statement fails, the rows already written stay.
 */
#include "modules/journal/core/NatureUserList.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/KladrImport.h"

#include "shared/data/DSToXML.h"

#include <QStringList>

namespace tattler {

TNatureUserCounts LoadNatureUsers(TDM& dm, TDataPacket& packet,
                                  const std::function<void(const TNatureUserCounts&)>& progress)
{
    static const QStringList columns = {QStringLiteral("KOD"),  QStringLiteral("INN"),  QStringLiteral("KPP"),
                                        QStringLiteral("SNAZ"), QStringLiteral("PNAZ"), QStringLiteral("ADR"),
                                        QStringLiteral("ADRI"), QStringLiteral("REGR"), QStringLiteral("OKCM"),
                                        QStringLiteral("TELR")};
    // The column names and the placeholders both come from the one list, so values must be bound
    // in its order; a column added there needs no other change to the statement.
    const QString insert = QStringLiteral("insert into B0002 (%1) values (%2)")
                               .arg(columns.join(QStringLiteral(", ")),
                                    QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    TNatureUserCounts counts;
    packet.Open();
    while (packet.NextRow()) {
        const QString inn = packet.GetFieldValue(QStringLiteral("INN")).trimmed();
        // A row without a number has nothing to be looked up by, so it counts as a match and no
        // query runs.
        const bool known = inn.isEmpty() ||
            dm.GetSqlValue(QStringLiteral("select count(*) from B0002 where INN = ? or KOD = ?"), {inn, inn}).toInt() > 0;
        if (known) {
            ++counts.Matches;
        } else {
            QVariantList values;
            for (const QString& column : columns) {
                const QString value = packet.GetFieldValue(column);
                values.append(value.isEmpty() ? QVariant() : QVariant(value));
            }
            dm.ExecSql(insert, values);
            ++counts.Added;
            const QString kod = packet.GetFieldValue(QStringLiteral("KOD"));
            // The region is the first four characters of the number when KlregHolds accepts them,
            // else the first two: "7701234567" gives "7701" or "77".
            const QString region = KlregHolds(dm, inn.left(4)) ? inn.left(4) : inn.left(2);
            // The link may already be there although the enterprise was not in B0002, so it is
            // checked to avoid a second one.
            if (dm.GetSqlValue(QStringLiteral("select count(KODP) from SPISOKKR where KODP = ? and NGDU = ?"),
                               {kod, region})
                    .toInt() == 0)
                dm.ExecSql(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values (?, ?)"), {kod, region});
        }
        ++counts.Read;
        if (progress)
            progress(counts);
    }
    packet.Close();
    return counts;
}

}   // namespace tattler
