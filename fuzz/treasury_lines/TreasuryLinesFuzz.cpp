// Reads arbitrary bytes as one line of every treasury layout the payment ledger loads: the
// fixed-width orders of 2003 and 2005, the payment documents of the statements of 2009 to 2019
// (both layouts of 2019), the CSV register, the payment orders of the requests to clarify
// unidentified payments, and the export line written back from what was read.
// A short line or a bad value may leave a field empty or give an error text; an amount that does not
// read raises EConvertError; nothing else may happen. corpus/ holds a line of each layout.

#include "fuzz/FuzzInput.h"

#include "modules/fees/core/payments/ArrivalExport.h"
#include "modules/fees/core/payments/FixedWidthPayments.h"
#include "modules/fees/core/payments/NonIdentRequests.h"
#include "modules/fees/core/payments/PaymentOrderFiles.h"
#include "modules/fees/core/payments/StatementPayments.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

using namespace feecalc;

namespace {

void Export(const TArrivalRecord& record)
{
    (void)ArrivalExportLine([&record](const QString& column) { return record.Value(column); });
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString line = FromWin1251(InputBytes(data, size));
    for (TFixedLayout layout : {TFixedLayout::Register2003, TFixedLayout::Settlement2005}) {
        (void)ReadFixedWidthKey(line, layout);
        Export(ReadFixedWidthRecord(line, layout));
    }
    const TRecordItems items(line, QLatin1Char('|'));
    for (TStatementVersion version : {TStatementVersion::V2009, TStatementVersion::V2010, TStatementVersion::V2017,
                                      TStatementVersion::V2019})
        try {
            Export(ReadStatementDocument(items, version, 2020));
        } catch (const EConvertError&) {
        }
    Export(ReadCsvPaymentOrder(line, QDate(2020, 6, 1)));
    try {
        Export(ReadRequestOrder(items, QStringLiteral("1"), QDate(2020, 6, 1), QDate(2020, 6, 2)).Record);
    } catch (const EConvertError&) {
    }
    return 0;
}
