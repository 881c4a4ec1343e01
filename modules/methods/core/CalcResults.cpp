/*
 * Keeps the pollutant rows of one calculation in an editable data set and hands them to the caller
 * as an XML packet. Open loads the rows of CalculationId, AddPollutant adds emissions onto them,
 * and SendData collects them through Packet and passes the text to ResultCallback. The callback
 * and SendEnabled are shared state filled outside this class, while CalculationId and MethodCode
 * belong to the object and must be set before the rows are opened.
 */
#include "modules/methods/core/CalcResults.h"

#include "modules/methods/core/CallParams.h"

#include "shared/data/DSToXML.h"
#include "shared/data/ObFunc.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvMemoryData.h"

#include "platform/text/Encoding.h"

#include <vector>

namespace methodbook {

namespace {

constexpr int PacketFieldTag = 128;
constexpr int BenzPyrene = 703;

// The left join keeps a pollutant that has no entry in klzav. The aliases match the parameter
// names of the insert and update statements, and the text ends in its where clause so that Open
// can append a further condition.
const QString SelectText = QStringLiteral(
    "select a.id, a.code kdzv, a.ss mos, a.sy mog, b.namek nzv from calc_pollutant a "
    "left join klzav b on a.code=b.kdzv where a.id=:ID");

}   // namespace

// The handlers capture this, so the object has to stay at its address. They read CalculationId and
// MethodCode when they run, so both may be set after construction.
TCalcResults::TCalcResults(TIBDatabase* database, TIBTransaction* transaction) : ZVDS(database, transaction)
{
    ZVDS.AddField<TLargeintField>(QStringLiteral("NUMMET"), fkCalculated)->Tag = PacketFieldTag;
    ZVDS.AddField<TIntegerField>(QStringLiteral("KODR"), fkCalculated)->Tag = PacketFieldTag;
    ZVDS.OnCalcFields = [this](TDataSet* dataSet) {
        dataSet->FieldByName(QStringLiteral("NUMMET"))->SetAsLargeInt(CalculationId);
        dataSet->FieldByName(QStringLiteral("KODR"))->SetAsInteger(MethodCode);
    };
    // AddPollutant fills in only the code of an appended row, so the calculation's ID is supplied
    // here.
    ZVDS.BeforePost = [this](TDataSet* dataSet) {
        TField* id = dataSet->FieldByName(QStringLiteral("ID"));
        if (id->IsNull())
            id->SetAsLargeInt(CalculationId);
    };
    // Each posted row is committed at once, yet the transaction stays open for the next one.
    ZVDS.AfterPost = [](TDataSet* dataSet) { static_cast<TkvIBDataSet*>(dataSet)->Transaction()->CommitRetaining(); };
    ZVDS.SetOnFilterRecord([](TDataSet* dataSet, bool& accept) {
        accept = dataSet->FieldByName(QStringLiteral("MOS"))->AsFloat() > 0 ||
                 dataSet->FieldByName(QStringLiteral("MOG"))->AsFloat() > 0;
    });
}

void TCalcResults::Open()
{
    ZVDS.Close();
    ZVDS.SelectSQL().SetText(SelectText);
    // The refresh statement adds the code so that it reads back a single row.
    ZVDS.RefreshSQL().SetText(SelectText + QStringLiteral(" and a.code=:KDZV"));
    ZVDS.InsertSQL().SetText(QStringLiteral("insert into calc_pollutant(id, code, ss, sy) values(:ID,:KDZV,:MOS,:MOG)"));
    ZVDS.ModifySQL().SetText(QStringLiteral("update calc_pollutant set ss=:MOS, sy=:MOG where id=:ID and code=:KDZV"));
    ZVDS.DeleteSQL().SetText(QStringLiteral("delete from calc_pollutant where id=:ID and code=:KDZV"));
    ZVDS.Transaction()->EnsureStarted();
    ZVDS.Params().ParamByName(QStringLiteral("ID")).SetAsLargeInt(CalculationId);
    ZVDS.Open();
}

bool TCalcResults::AddPollutant(int code, double gramsPerSecond, double tonnesPerYear)
{
    const bool write = WriteZero || gramsPerSecond > 0 || tonnesPerYear > 0;
    if (write) {
        if (ZVDS.Locate(QStringLiteral("KDZV"), code, {}))
            ZVDS.Edit();
        else {
            ZVDS.Append();
            ZVDS.FieldByName(QStringLiteral("KDZV"))->SetAsInteger(code);
        }
        TField* mos = ZVDS.FieldByName(QStringLiteral("MOS"));
        TField* mog = ZVDS.FieldByName(QStringLiteral("MOG"));
        const double seconds = mos->AsFloat() + gramsPerSecond;
        const double years = mog->AsFloat() + tonnesPerYear;
        // Eight decimals would turn 0.000000004 into 0, so code 703 keeps its full value.
        mos->SetAsFloat(code == BenzPyrene ? seconds : RoundDigits(seconds, 8));
        mog->SetAsFloat(code == BenzPyrene ? years : RoundDigits(years, 8));
    }
    // Runs even when nothing was added, so an edit already under way in the data set is posted as
    // well.
    if (ZVDS.State() == dsEdit || ZVDS.State() == dsInsert)
        ZVDS.Post();
    if (OnAdded)
        OnAdded();
    return write;
}

bool TCalcResults::CanSendData() const
{
    return MethodCode == RequestedMethod && ResultCallback && SendEnabled;
}

QByteArray TCalcResults::Packet()
{
    Open();
    if (ZVDS.IsEmpty())
        return {};
    TkvMemoryData rows;
    rows.FieldDefs().Add(QStringLiteral("NUMMET"), ftLargeint);
    rows.FieldDefs().Add(QStringLiteral("KODR"), ftInteger);
    rows.FieldDefs().Add(QStringLiteral("KDZV"), ftInteger);
    rows.FieldDefs().Add(QStringLiteral("MOS"), ftFloat);
    rows.FieldDefs().Add(QStringLiteral("MOG"), ftFloat);
    rows.Open();
    for (ZVDS.First(); !ZVDS.Eof(); ZVDS.Next()) {
        rows.Append();
        // Fields are matched by name, so each column defined above must also exist in ZVDS.
        for (int i = 0; i < rows.FieldCount(); ++i) {
            TField* to = rows.Fields()[i];
            to->SetAsVariant(ZVDS.FieldByName(to->FieldName)->AsVariant());
        }
        rows.Post();
    }
    return SaveDataSetAsXmlPacket(&rows, QString(), false, xpeWin1251, false, false);
}

void TCalcResults::SendData()
{
    TraceLog(QStringLiteral("SendData"));
    const QByteArray packet = Packet();
    TraceLog(QStringLiteral("SendData s=\"") + FromWin1251(packet) + QLatin1Char('"'));
    if (packet.isEmpty() || !ResultCallback)
        return;
    ZVDS.Close();
    // The extra byte copies the zero that QByteArray keeps behind its data, which ends the text
    // for the receiver. The buffer lasts only for the call.
    std::vector<char> buffer(packet.constData(), packet.constData() + packet.size() + 1);
    ResultCallback(MethodCode, buffer.data());
}

}   // namespace methodbook
