#pragma once
// A result packet as the method library hands it to the air module's callback: one ROW per
// pollutant with its rates, the method number and the calculation kind.

#include <QByteArray>
#include <QFile>
#include <QString>

inline bool WriteMethodPacket(const QString& file, const QByteArray& rows)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(R"(<?xml version="1.0" encoding="windows-1251"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
              R"(<FIELD attrname="KDZV" fieldtype="string" WIDTH="10"/><FIELD attrname="MOS" fieldtype="r8"/>)"
              R"(<FIELD attrname="MOG" fieldtype="r8"/><FIELD attrname="NUMMET" fieldtype="i4"/>)"
              R"(<FIELD attrname="KODR" fieldtype="i4"/></FIELDS><PARAMS/></METADATA><ROWDATA>)" +
              rows + "</ROWDATA></DATAPACKET>");
    return true;
}
