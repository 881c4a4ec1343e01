/*
 * Copies an open data set of totals into an in-memory table, turns that into an XML packet and
 * hands it to a stored callback. The constructor prepares two calculated fields, Open loads the
 * rows, and Send builds the packet through Packet, so Open has to run before Send.
 */
#include "modules/methods/core/OlderTotals.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/CallParams.h"

#include "shared/data/DSToXML.h"
#include "shared/data/kvMemoryData.h"

#include <vector>

namespace methodbook {

namespace {

constexpr int TotalsPacketTag = 128;

}   // namespace

TOlderTotals::TOlderTotals(TIBDatabase* database, TIBTransaction* transaction, int methodCode)
    : PEC_IT(database, transaction), MethodCode(methodCode)
{
    // The Tag is what lets a calculated field into the packet: Packet drops calculated fields
    // without it.
    PEC_IT.AddField<TSmallintField>(QStringLiteral("KODR"), fkCalculated)->Tag = TotalsPacketTag;
    PEC_IT.AddField<TLargeintField>(QStringLiteral("NUMMET"), fkCalculated)->Tag = TotalsPacketTag;
    // The handler captures this, so the object must stay at its address while PEC_IT can calculate
    // fields. MethodCode and CalculationId are read when it runs, not when it is assigned.
    PEC_IT.OnCalcFields = [this](TDataSet* dataSet) {
        dataSet->FieldByName(QStringLiteral("KODR"))->SetAsInteger(MethodCode);
        dataSet->FieldByName(QStringLiteral("NUMMET"))->SetAsString(QString::number(CalculationId));
    };
}

void TOlderTotals::Open(const QVariantMap& params)
{
    OpenWithParams(&PEC_IT, params);
}

QByteArray TOlderTotals::Packet()
{
    TkvMemoryData rows;
    std::vector<TField*> from;
    // The data fields in their order, then the calculated ones that travel.
    for (const bool calculated : {false, true}) {
        for (int f = 0; f < PEC_IT.Fields().Count(); ++f) {
            TField* field = PEC_IT.Fields()[f];
            if (field->Calculated() != calculated || field->FieldName == QLatin1String("NAMEZV") ||
                LeftOut.contains(field->FieldName) || (calculated && field->Tag != TotalsPacketTag))
                continue;
            // Column i of rows and from[i] are added together; the copy loop below relies on that
            // pairing.
            rows.FieldDefs().Add(field->FieldName, field->DataType());
            from.push_back(field);
        }
    }
    rows.Open();
    for (PEC_IT.First(); !PEC_IT.Eof(); PEC_IT.Next()) {
        rows.Append();
        for (std::size_t i = 0; i < from.size(); ++i)
            rows.Fields()[int(i)]->SetAsVariant(from[i]->AsVariant());
        rows.Post();
    }
    PEC_IT.First();
    return SaveDataSetAsXmlPacket(&rows, QString(), false, xpeWin1251, false, false);
}

void TOlderTotals::Send()
{
    if (!ResultCallback)
        return;
    const QByteArray packet = Packet();
    // The extra byte copies the terminating zero that QByteArray keeps behind its data. The buffer
    // dies when Send returns, so the callback must not keep the pointer.
    std::vector<char> buffer(packet.constData(), packet.constData() + packet.size() + 1);
    ResultCallback(MethodCode, buffer.data());
}

}   // namespace methodbook
