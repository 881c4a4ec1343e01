#pragma once
// The totals per pollutant of an older method window (PEC_IT) and their transfer to the caller of
// the method call: the rows as an XML data packet with the method code (KODR) and the
// calculation's identifier (NUMMET), sent through the stored callback.

#include "shared/data/kvIBDataSet.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>

namespace methodbook {

class TOlderTotals
{
public:
    // Over the library's connection; the select is the method's own.
    TOlderTotals(TIBDatabase* database, TIBTransaction* transaction, int methodCode);

    // KDZV, NAMEZV, MOS, MOG (and what the method groups by), with the calculated KODR and NUMMET.
    TkvIBDataSet PEC_IT;
    int MethodCode;
    std::int64_t CalculationId = 0;
    // Fields left out of the packet besides NAMEZV (woodworking: UDKL, galvanics: UDKL1, UDKL2).
    QStringList LeftOut;

    // Closes, binds the parameters the select has and opens.
    void Open(const QVariantMap& params);
    // The totals as a Windows-1251 packet: one ROW per pollutant; an empty total still gives a
    // packet with its field definitions.
    QByteArray Packet();
    // Sends the packet through the stored callback of the method call; nothing without one.
    void Send();
};

}   // namespace methodbook
