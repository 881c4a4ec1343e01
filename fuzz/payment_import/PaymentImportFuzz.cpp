// Arbitrary bytes as an air-fee package imported as the calculation window and the host import it,
// into an embedded database with the schema and one enterprise. The first byte chooses the container
// and whether the package must be the enterprise's own: the rest cut at zero bytes into the manifest
// and the document of an exchange package (".kvpkg"), or into the index, the enterprise list and
// the three calculation packets of an older package archive; or the rest as a whole ".kvpkg". The
// imported rows are deleted before each input. Any input must end in an import, the import's errors
// or a database error, never in a crash or a hang. corpus/ holds the tests' packages.

#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/ImportPayment.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/text/Exception.h"

#include "fuzz/FuzzPackages.h"

#include <QCoreApplication>

using namespace emissionfee;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    static TempDatabase* database = new TempDatabase;
    for (const char* statement : {
             "insert into B0002 (KOD, SNAZ, PNAZ, INN) values ('0101', 'ООО \"Ёлка\"', 'Общество Ёлка', '5000000001')",
             "insert into SPISOKKR (KODP, NGDU) values ('0101', '50')",
         })
        database->Exec(QString::fromUtf8(statement));
    database->Transaction().Commit();
    OpenModuleConnection(database->Database().UserName, database->Database().Password, database->Path());
    CurKODP = QStringLiteral("0101");
    CurRegion = QStringLiteral("50");
    CurYear = 2015;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    try {
        for (const char* statement : {"delete from PAYMENT_AIR_POLL", "delete from PAYMENT_AIR", "delete from VSV",
                                      "delete from RAZRVBR", "delete from BKF", "delete from B0308", "delete from SPRDOLJ",
                                      "delete from SPISOKKR where KODP <> '0101'", "delete from B0002 where KOD <> '0101'"})
            DM->ExecSQL(QString::fromLatin1(statement));
        DM->MainTR.CommitRetaining();
    } catch (const Exception&) {
        std::abort();
    }
    const QByteArray rest = InputBytes(data + 1, size - 1);
    QString path;
    switch (data[0] % 3) {
    case 0: {
        const QList<QByteArray> parts = InputParts(rest, 2);
        path = WriteZipPackage(QStringLiteral("package.kvpkg"), {{QStringLiteral("META-INF/MANIFEST.MF"), parts[0]},
                                                                 {QStringLiteral("PaymentAir_0101_2015_1_50.xml"), parts[1]}});
        break;
    }
    case 1: {
        const QList<QByteArray> parts = InputParts(rest, 5);
        path = WritePackage(QStringLiteral("older.zlb"), {{QStringLiteral("TableList.inf"), parts[0]},
                                                          {QStringLiteral("spisok.xml"), parts[1]},
                                                          {QStringLiteral("B0308R.XML"), parts[2]},
                                                          {QStringLiteral("B0308RZV.XML"), parts[3]},
                                                          {QStringLiteral("B0308.XML"), parts[4]}});
        break;
    }
    default:
        path = WriteInputFile(QStringLiteral("raw.kvpkg"), rest);
        break;
    }
    try {
        TPaymentImport importer(*DM);
        importer.CheckNatureUser = (data[0] / 3) & 1;
        importer.OnNewPermit = [](const QString&) { return true; };
        importer.Import(path);
    } catch (const Exception&) {
    }
    return 0;
}
