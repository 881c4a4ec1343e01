#pragma once
// The results of one calculation per pollutant (CALC_POLLUTANT): the data set a method window
// shows and adds emissions to, and the transfer of the rows to the caller of the method call as an
// XML data packet (NUMMET, KODR, KDZV, MOS, MOG).

#include "shared/data/kvIBDataSet.h"

#include <QByteArray>
#include <cstdint>
#include <functional>

namespace methodbook {

class TCalcResults
{
public:
    TCalcResults(TIBDatabase* database, TIBTransaction* transaction);

    // ID, KDZV, MOS, MOG, NZV (the pollutant's name) and the calculated NUMMET and KODR.
    TkvIBDataSet ZVDS;
    std::int64_t CalculationId = 0;
    int MethodCode = 0;
    // The method of the owning list when it was opened for one emission source; else 0.
    int RequestedMethod = 0;
    // Pollutants whose two values are both 0 or less are written too.
    bool WriteZero = true;
    // After each addition (the emissions view fits its columns).
    std::function<void()> OnAdded;

    // (Re)opens the rows of CalculationId.
    void Open();
    // Adds the emissions to the pollutant's row (appended when missing); the sums are rounded to 8
    // decimals except for benz(a)pyrene (703). Returns whether anything was written.
    bool AddPollutant(int code, double gramsPerSecond, double tonnesPerYear);
    // Whether the window may send: its method is the one asked for, a callback is stored and
    // sending is enabled.
    bool CanSendData() const;
    // The rows as a Windows-1251 data packet; empty when there are none.
    QByteArray Packet();
    // Sends the packet through the stored callback (closing the data set first); nothing without
    // rows or callback.
    void SendData();
};

}   // namespace methodbook
