#pragma once
// The document flow on a fresh main database and document store: two enterprises of region 50 (one
// with a subdivision), two sections, an action and a person.

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/PaperflowState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/data/DataSet.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace paperflow {

class DocflowFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        for (const char* sql :
             {"insert into B0002 (KOD, SNAZ) values ('0000001', 'АО \"Демохимзавод\"')",
              "insert into DOCS_KLWORK (CODE, NAME, PERIOD) values (7, 'Проверка', 30)",
              "insert into DOCS_PERSON (CODE, NAME) values ('12', 'Соколова И. П.')",
              "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000011', 'Цех 1', '0000001')",
              "insert into B0002 (KOD, SNAZ) values ('0000002', 'ООО Вектор')",
              "insert into SPISOKKR (KODP, NGDU) values ('0000001', '50')",
              "insert into SPISOKKR (KODP, NGDU) values ('0000011', '50')",
              "insert into SPISOKKR (KODP, NGDU) values ('0000002', '50')",
              "update or insert into DOCS_KINDS (ID, NAME) values (2, 'Разрешение на выброс') matching (ID)",
              "update or insert into DOCS_KINDS (ID, NAME) values (4, 'Лимит на размещение отходов') matching (ID)"})
            Database->Exec(QString::fromUtf8(sql));
        Database->Transaction().Commit();
        StoreFolder = new QTemporaryDir;
        TIBDatabase store;
        store.DatabaseName = StoreFolder->filePath(QStringLiteral("docstore.fdb"));
        store.UserName = QStringLiteral("SYSDBA");
        store.ForcedWrites = false;
        store.CreateDatabase();
        RunScriptFolder(store, SourcePath(QStringLiteral("db/docstore")));
        store.Close();
    }
    static void TearDownTestSuite()
    {
        FreeDataModules();
        delete Database;
        delete StoreFolder;
    }
    void SetUp() override
    {
        DBName = Database->Path();
        DBUser = QStringLiteral("SYSDBA");
        DBPassword.clear();
        CurKODP = QStringLiteral("0000001");
        CurRegion = QStringLiteral("50");
        CurYear = QDate::currentDate().year();
        Paperflow = TPaperflowState{};
        Paperflow.DocsDatabasePath = StoreFolder->filePath(QStringLiteral("docstore.fdb"));
        Paperflow.WinUser = QStringLiteral("ivanov");
        Paperflow.AppType = 1;
        CreateDataModules();
        DM->ExecSql(QStringLiteral("delete from DOCS_MAIN"));
        DataModuleDocs->ExecSql(QStringLiteral("delete from DOCS_STORAGE"));
    }
    void TearDown() override { FreeDataModules(); }

    // A case of the enterprise in the section, accepted today.
    static void AddCase(const QString& id, const QString& kodp, int section, const QString& znum = QString())
    {
        DM->ExecSql(QStringLiteral("insert into DOCS_MAIN (ID, NMB, NAME, KODP, REG, DOCK_KIND, ZNUM, BDATE) "
                                   "values (?, ?, ?, ?, '50', ?, ?, current_date)"),
                    {id, id, QStringLiteral("Дело ") + id, kodp, section, znum.isEmpty() ? id : znum});
    }
    static void AddMaterial(const QString& id, const QString& caseId, int kind, int npp)
    {
        DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_STORAGE (ID, IDM, DOCS_TYPE, NPP, DOCDESCRIPTOR) "
                                               "values (?, ?, ?, ?, ?)"),
                                {id, caseId, kind, npp, QStringLiteral("Документ ") + id});
    }

    static int Rows(TDataSet& data)
    {
        int count = 0;
        for (data.First(); !data.Eof(); data.Next())
            ++count;
        return count;
    }

    static inline TempDatabase* Database = nullptr;
    static inline QTemporaryDir* StoreFolder = nullptr;
};

}   // namespace paperflow
