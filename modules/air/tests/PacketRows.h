#pragma once
// Data packets for the tests: text fields and rows of texts, an empty text standing for null.

#include "shared/data/DSToXML.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

inline QByteArray PacketOfRows(const QStringList& fields, const QList<QStringList>& rows)
{
    TkvMemoryData data;
    for (const QString& field : fields)
        data.FieldDefs().Add(field, ftString, 100);
    data.Open();
    for (const QStringList& row : rows) {
        data.Append();
        for (qsizetype i = 0; i < row.size(); ++i)
            if (!row[i].isEmpty())
                data.FieldByName(fields[i])->SetAsString(row[i]);
        data.Post();
    }
    return SaveDataSetAsXmlPacket(&data, QString(), true, xpeWin1251, false, false);
}
