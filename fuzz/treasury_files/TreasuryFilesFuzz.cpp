// Arbitrary bytes as a treasury file loaded into the payment ledger of an embedded database, through
// the data set the payment arrivals window loads through. The first byte chooses the loader (modulo
// the number of loaders: the arrival files of every kind, the refund, revision and account statement
// files, the XML payment orders and notices, the CSV register, the revenue administrator
// certificates, the requests to clarify unidentified payments of both formats) and, above that, the
// loading switches; the rest is the file. Before each input the ledger holds only the few rows that
// the statements of corpus/ refer to. Any input must end in a result, the loaders' errors or a
// database error, never in a crash or a hang. corpus/ holds a file of each kind, after the tests'
// fixtures.

#include "modules/fees/core/payments/AdminCertificates.h"
#include "modules/fees/core/payments/ArrivalFileKinds.h"
#include "modules/fees/core/payments/ArrivalWriter.h"
#include "modules/fees/core/payments/NonIdentRequests.h"
#include "modules/fees/core/payments/PaymentOrderFiles.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/text/Exception.h"

#include "fuzz/FeeDatabase.h"
#include "fuzz/FuzzInput.h"

#include <QFile>

using namespace feecalc;

namespace {

const int ArrivalTags[] = {0, 1, 4, 7, 44, 46, 50, 51, 77};
const int RevisionTags[] = {0, 1, 6, 66, 68};
constexpr int Loaders = int(std::size(ArrivalTags) + std::size(RevisionTags)) + 6;

// The rows the refund, revision and account statement files of corpus/ refer to.
const char* const LedgerRows[] = {
    "insert into PAYMENT_ARRIVAL (ID, INQ_ID, KBK, PDATE) values ('P1', 'R000000000000001', '04811201010016000120', "
    "'2020-05-05')",
    "insert into PAYMENT_ARRIVAL (ID, INQ_ID, KBK, PDATE) values ('P2', 'R000000000000002', '04811201010016000120', "
    "'2020-05-05')",
    "insert into PAYMENT_ARRIVAL (ID, INQ_ID, PDATE, APPOINTMENT) values ('P3', 'K1', '2020-05-05', 'Плата')",
    "insert into PAYMENT_NONIDENT (ID, INQ_VT, PDATE, AMOUNT, INN, APPOINTMENT, RETDATE, DATE_UF, DTURNS) values "
    "('NI1', 'K2', '2020-05-06', 900, '7701000005', 'Невыясненный', '2020-05-20', '2020-06-01', 2)",
};

QString Load(int loader, const QString& path, TTreasuryLoad& load)
{
    if (loader < int(std::size(ArrivalTags)))
        return LoadArrivalFile(ArrivalTags[loader], path, load);
    loader -= int(std::size(ArrivalTags));
    if (loader < int(std::size(RevisionTags))) {
        LoadRevisionFile(RevisionTags[loader], path, load);
        return {};
    }
    loader -= int(std::size(RevisionTags));
    switch (loader) {
    case 0:
        return XML_LoadPP(path, load);
    case 1:
        return XML_LoadUF(path, load, [](const QString&) { return true; });
    case 2:
        LoadCsvRegister(path, QDate(2020, 6, 3), load);
        return {};
    case 3:
        return QString::number(LoadWrFile(path, [](const QString&) { return true; }));
    default: {
        TRequestLoad requests;
        requests.Region = load.Region;
        requests.Today = load.Today;
        return LoadZF2010(path, loader - 4, requests).Report;
    }
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    try {
        for (const char* table : {"PAYMENT_ARRIVAL", "PAYMENT_NONIDENT", "PAYMENT_WR", "RIZOZUR_UVURE"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        for (const char* statement : LedgerRows)
            DM->ExecSqlText(QString::fromUtf8(statement));
        DM->MainTR.CommitRetaining();
    } catch (const Exception&) {
        std::abort();
    }
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    rows.SetTablename(QStringLiteral("PAYMENT_ARRIVAL"));
    rows.AutoGen = true;
    rows.SelectSQL().SetText(QStringLiteral("select * from PAYMENT_ARRIVAL where 1 = 0"));
    rows.Open();
    TArrivalWriter writer(&rows);
    writer.PeriodStart = QDate(2020, 6, 1);
    writer.PeriodEnd = QDate(2020, 6, 30);
    writer.LoadInProgress = true;
    TTreasuryLoad load;
    load.Rows = &rows;
    load.Region = FS.Region;
    load.LoadEmptyKbk = (data[0] / Loaders) & 1;
    load.LoadKbk180 = (data[0] / Loaders) & 2;
    load.NoSetStatus02 = (data[0] / Loaders) & 4;
    load.LogPath = InputFolder().filePath(QStringLiteral("payments_load_error.log"));
    QFile::remove(load.LogPath);
    load.Today = [] { return QDate(2020, 6, 15); };
    try {
        (void)Load(data[0] % Loaders, WriteInputFile(QStringLiteral("00000001.BD1"), InputBytes(data + 1, size - 1)), load);
    } catch (const Exception&) {
    }
    return 0;
}
