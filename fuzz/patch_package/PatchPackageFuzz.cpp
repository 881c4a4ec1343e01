// Arbitrary bytes as a data package of an update folder, merged into an embedded database as the
// update library merges it: its index read with the update rules of its tables, a versioned
// classifier checked against the versions recorded, the packets merged. The first byte chooses the
// container and the answer to a refused row (skip, skip all, stop): the rest cut at zero bytes into
// the index and the packets IMP_K.xml and IMP_B.xml of a package archive, or the rest as a whole
// package. Each input's changes are rolled back. Any input must end in a result, the import's
// errors or a database error, never in a crash or a hang. corpus/ holds the packages of the tests.

#include "deploy/patchkit/ImportData.h"

#include "shared/archive/TableList.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/text/Exception.h"

#include "fuzz/FuzzPackages.h"

#include <QCoreApplication>

using namespace patchkit;

namespace {

TempDatabase* Database = nullptr;

}   // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    Database = new TempDatabase;
    for (const char* statement :
         {"create table IMP_K (ID integer not null, NAME varchar(40), constraint PK_IMP_K primary key (ID))",
          "create table IMP_B (ID integer not null, NOTE blob sub_type text, constraint PK_IMP_B primary key (ID))"})
        Database->Exec(QString::fromLatin1(statement));
    Database->Transaction().Commit();
    for (const char* statement : {"insert into CONST (ID, VAL) values (20, '12;14')",
                                  "insert into CONST (ID, VAL) values (21, '12=KLASS_3_07.VESTRA')",
                                  "insert into IMP_K values (1, 'есть')"})
        Database->Exec(QString::fromUtf8(statement));
    Database->Transaction().Commit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = InputBytes(data + 1, size - 1);
    QString path;
    if (data[0] % 2 == 0) {
        const QList<QByteArray> parts = InputParts(rest, 3);
        path = WritePackage(QStringLiteral("KLASS_3_08.vestra"), {{TableListFileName, parts[0]},
                                                                  {QStringLiteral("IMP_K.xml"), parts[1]},
                                                                  {QStringLiteral("IMP_B.xml"), parts[2]}});
    } else {
        path = WriteInputFile(QStringLiteral("KLASS_3_08.vestra"), rest);
    }
    const TMergeAnswer answers[] = {TMergeAnswer::Skip, TMergeAnswer::SkipAll, TMergeAnswer::Abort};
    TImportData import(&Database->Database(), &Database->Transaction(), InputFolder().path() + QLatin1Char('/'));
    import.Prompts.AskContinue = [answer = answers[(data[0] / 2) % 3]](const QString&) { return answer; };
    try {
        (void)import.ImportPackage(path);
    } catch (const Exception&) {
    }
    Database->Transaction().EndTransaction(TTransactionAction::TARollback);
    QFile::remove(InputFolder().filePath(QStringLiteral("update.log")));
    return 0;
}
