// Arbitrary bytes as the document flow's package of document templates, imported as its exchange
// window imports it into an embedded main database and a document store made from db/docstore. The
// first byte chooses the container: the rest cut at zero bytes into the index and the packets
// EXPERT_BOOKNARKS.xml and DOCS_TEMPLATES.xml of a package archive, or the rest as a whole package.
// Before each input the two tables hold one row each. Any input must end in an import, the import's
// errors or a database error, never in a crash or a hang. corpus/ holds packages after the tests'
// rows.

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/PaperflowState.h"
#include "modules/docflow/core/TemplatePackage.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Exception.h"

#include "fuzz/FuzzPackages.h"

#include <QCoreApplication>

using namespace paperflow;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    static TempDatabase* database = new TempDatabase;
    database->Exec(QStringLiteral("update or insert into DOCS_KINDS (ID, NAME) values (2, 'Разрешение на выброс') matching (ID)"));
    database->Transaction().Commit();
    TIBDatabase store;
    store.DatabaseName = InputFolder().filePath(QStringLiteral("docstore.fdb"));
    store.UserName = QStringLiteral("SYSDBA");
    store.ForcedWrites = false;
    store.CreateDatabase();
    RunScriptFolder(store, SourcePath(QStringLiteral("db/docstore")));
    store.Close();
    DBName = database->Path();
    DBUser = QStringLiteral("SYSDBA");
    CurKODP = QStringLiteral("0000001");
    CurRegion = QStringLiteral("50");
    Paperflow = TPaperflowState{};
    Paperflow.DocsDatabasePath = store.DatabaseName;
    Paperflow.WinUser = QStringLiteral("ivanov");
    CreateDataModules();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    try {
        DataModuleDocs->ExecSql(QStringLiteral("delete from DOCS_TEMPLATES"));
        DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_TEMPLATES (ID, KIND, MARK, DESCRIPTION) values (1, 2, 1, 'Письмо')"));
        DM->ExecSql(QStringLiteral("delete from EXPERT_BOOKNARKS"));
        DM->ExecSql(QStringLiteral("insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('PAPERFLOW_X', 'select 1 from RDB$DATABASE')"));
    } catch (const Exception&) {
        std::abort();
    }
    const QByteArray rest = InputBytes(data + 1, size - 1);
    QString path;
    if (data[0] % 2 == 0) {
        const QList<QByteArray> parts = InputParts(rest, 3);
        path = WritePackage(TemplatePackageName, {{TableListFileName, parts[0]},
                                                  {QStringLiteral("EXPERT_BOOKNARKS.xml"), parts[1]},
                                                  {QStringLiteral("DOCS_TEMPLATES.xml"), parts[2]}});
    } else {
        path = WriteInputFile(TemplatePackageName, rest);
    }
    const QString work = InputFolder().filePath(QStringLiteral("work"));
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    try {
        ImportTemplatePackage(*DM, *DataModuleDocs, path, work, [](const QString&, int) {});
    } catch (const Exception&) {
    }
    return 0;
}
