/*
 * Reads a result packet row by row and turns it into edits of open data sets, with controls
 * disabled until the scope ends. Each pass over the packet opens its own TDataPacket, so reading
 * the method from the first row doesn't use up rows the loading needs. For a release source the
 * pollutants are written first, the source is marked next and concentrations come last, because
 * they are computed from the MOS just stored. For a group the emptied list is saved before the
 * group is marked, and the new rows follow.
 */
#include "modules/air/core/ResultTransfer.h"

#include "shared/data/Base64Coder.h"
#include "shared/data/DSToXML.h"
#include "shared/data/ModuleData.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Encoding.h"

#include <QScopeGuard>

namespace {

// The loop ends only when the set is empty, so it relies on each Delete removing a row and leaving
// the cursor on a remaining one.
void DeleteAll(TDataSet* dataSet)
{
    dataSet->First();
    while (!dataSet->IsEmpty())
        dataSet->Delete();
}

TField* Field(TDataSet* dataSet, const char* name)
{
    return dataSet->FieldByName(QLatin1String(name));
}

// Numbers of the packet read with either decimal mark.
double PacketNumber(const TDataPacket& packet, const char* name)
{
    return packet.GetFieldValue(QLatin1String(name)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The method fields of a packet's first row.
struct TPacketMethod
{
    QVariant Calculation;
    int Method = 0;
    QString Name;
};

// A packet without rows gives a null calculation, method 0 and no name, and MarkCalculated writes
// them as they are. An empty NUMMET likewise stays null instead of becoming 0.
TPacketMethod FirstRowMethod(const QByteArray& text, bool withName)
{
    TDataPacket packet;
    packet.OpenText(text);
    TPacketMethod method;
    if (!packet.NextRow())
        return method;
    const QString calculation = packet.GetFieldValue(QStringLiteral("NUMMET"));
    if (!calculation.isEmpty())
        method.Calculation = calculation.toLongLong();
    method.Method = packet.GetFieldValue(QStringLiteral("KODR")).toInt();
    // The name travels as Base64 over Windows-1251 bytes, so the Base64 layer has to come off
    // before the conversion to QString.
    if (withName && !packet.IsFieldNull(QStringLiteral("NAMEMET")))
        method.Name = FromWin1251(Base64Decode(packet.GetFieldValue(QStringLiteral("NAMEMET")).toLatin1()));
    return method;
}

void MarkCalculated(TDataSet* dataSet, const TPacketMethod& method)
{
    dataSet->Edit();
    Field(dataSet, "NUMMET")->SetAsVariant(method.Calculation);
    Field(dataSet, "KODR")->SetAsInteger(method.Method);
    Field(dataSet, "KOD")->SetAsInteger(3);
    dataSet->Post();
}

bool IsPollutant(TDataSet* pollutants, int code)
{
    return Field(pollutants, "KDZV")->AsString().trimmed().toInt() == code;
}

// A row already there is zeroed and posted before the packet is searched. If the packet lacks the
// pollutant, that row stays with zeros, while a pollutant that had no row gets none.
void WriteFilteredPollutant(TDataSet* pollutants, int code, const QByteArray& text)
{
    bool found = false;
    for (pollutants->First(); !pollutants->Eof(); pollutants->Next())
        if (IsPollutant(pollutants, code)) {
            found = true;
            break;
        }
    if (found) {
        pollutants->Edit();
        for (const char* name : {"KONC", "MOS", "MOG"})
            Field(pollutants, name)->SetAsFloat(0);
        pollutants->Post();
    }
    TDataPacket packet;
    packet.OpenText(text);
    while (packet.NextRow()) {
        if (packet.GetFieldValue(QStringLiteral("KDZV")).trimmed().toInt() != code)
            continue;
        // Edit counts on the cursor still standing on the row found by the search above.
        if (found)
            pollutants->Edit();
        else {
            pollutants->Append();
            Field(pollutants, "KDZV")->SetAsString(packet.GetFieldValue(QStringLiteral("KDZV")).trimmed());
        }
        Field(pollutants, "MOS")->SetAsFloat(PacketNumber(packet, "MOS"));
        Field(pollutants, "MOG")->SetAsFloat(PacketNumber(packet, "MOG"));
        pollutants->Post();
        // The first matching packet row wins; later rows with the same code are ignored.
        return;
    }
}

// The volume must be above 0, which the caller checks before dividing by it. MOS 0.5 g/s in 2 m3/s
// gives KONC 0.5 * 1000 / 2 = 250.
void ComputeConcentrations(TDataSet* pollutants, int filter, double volume)
{
    for (pollutants->First(); !pollutants->Eof(); pollutants->Next()) {
        if (filter != 0 && !IsPollutant(pollutants, filter))
            continue;
        pollutants->Edit();
        Field(pollutants, "KONC")->SetAsFloat(Field(pollutants, "MOS")->AsFloat() * 1000 / volume);
        pollutants->Post();
    }
}

}   // namespace

void TransferResultToReleaseSource(const TReleaseTransferTarget& target, const QByteArray& packet)
{
    TDataSet* pollutants = target.Pollutants;
    pollutants->DisableControls();
    target.ReleaseSources->DisableControls();
    const auto enable = qScopeGuard([&target] {
        target.Pollutants->EnableControls();
        target.ReleaseSources->EnableControls();
    });
    if (target.PollutantFilter == 0) {
        DeleteAll(pollutants);
        TDataPacket rows;
        rows.OpenText(packet);
        rows.LoadIntoDataSet(pollutants);
    } else {
        WriteFilteredPollutant(pollutants, target.PollutantFilter, packet);
    }
    const TPacketMethod method = FirstRowMethod(packet, true);
    MarkCalculated(target.ReleaseSources, method);
    if (!method.Name.isEmpty() && target.RegisterMethod)
        target.RegisterMethod(method.Method, method.Name);
    // An empty volume counts as 0 and skips the step, so an existing filtered row keeps the KONC
    // of 0 set earlier.
    const double volume = target.SourceVolume.isNull() ? 0 : target.SourceVolume.toDouble();
    if (volume > 0)
        ComputeConcentrations(pollutants, target.PollutantFilter, volume);
    pollutants->First();
}

void TransferResultToGroup(const TGroupTransferTarget& target, const QByteArray& packet)
{
    TDataSet* pollutants = target.Pollutants;
    pollutants->DisableControls();
    const auto enable = qScopeGuard([pollutants] { pollutants->EnableControls(); });
    DeleteAll(pollutants);
    // SaveGroup is called without a test, unlike RegisterMethod, so it must be set. Running it
    // here stores the empty list before the group's post applies the new method.
    target.SaveGroup();
    MarkCalculated(target.Group, FirstRowMethod(packet, false));
    TDataPacket rows;
    rows.OpenText(packet);
    rows.LoadIntoDataSet(pollutants);
    pollutants->First();
}

void RegisterMethodName(TModuleData& dm, int method, const QString& name)
{
    try {
        QString known;
        dm.GetQuerySQL(QStringLiteral("select NAME from NORMDOK where ID = 3 and KOD = :KOD"), known, {method});
        // An empty result means either no row or a row without a name; both go on to the statement
        // below.
        if (!known.isEmpty())
            return;
        // A row kept without a name gets the name rather than a second row of the same key.
        dm.ExecQuerySQL(QStringLiteral("update or insert into NORMDOK (ID, KOD, NAME, NUM) values (3, :KOD, :NAME, :NUM) "
                                       "matching (ID, KOD)"),
                        {method, name, method});
        dm.MainTR.CommitRetaining();
    } catch (...) {
    }
}
