#pragma once
// The windows of the table-driven modules in the test process: the module folder (engine, templates,
// catlib as the recording library), the module's data module on the test database, and a window
// opened for an enterprise without showing its navigator.

#include "TablesTestSupport.h"

#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"

#include "shared/data/ModuleSettings.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"

class WindowFixture : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        QFile::remove(folder.filePath(QStringLiteral("catlib.so")));
        installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("catlib.so"));
        SetModuleFolder();
        tables::TS = {};
        tables::TS.Year = 2024;
        tables::TS.Kodp = Kodp;
        tables::TS.Region = QStringLiteral("50");
        tables::OpenTablesData(QStringLiteral("SYSDBA"), QString(), db->Path(), false);
    }
    void TearDown() override
    {
        for (const char* sql : {"delete from econsheetzn", "delete from econsheet where kodp <> '0'",
                                "delete from b0002 where kod starting with '0000077'", "delete from b0000"})
            tables::DM->ExecQuerySQL(QString::fromUtf8(sql));
        tables::DM->MainTR.CommitRetaining();
        tables::CloseTablesData();
        TablesFixture::TearDown();
    }
    // Opens the window's table for the test enterprise, as the navigator would.
    template <class Window>
    void openFor(Window& window)
    {
        window.RF = new TRFormObj(&window);
        window.RF->Factory = Kodp;
        window.RF->Region = QStringLiteral("50");
        window.RFOpenBase();
    }
    static void sql(const QString& statement, const QVariantList& params = {})
    {
        tables::DM->ExecQuerySQL(statement, params);
        tables::DM->MainTR.CommitRetaining();
    }
    static QString value(const char* sqlText, const QVariantList& params = {})
    {
        return tables::DM->GetSQL(QString::fromUtf8(sqlText), params);
    }
    static QString field(TDataSet& dataSet, const char* name) { return dataSet.FieldByName(QLatin1String(name))->AsString(); }

    const QString Kodp = QStringLiteral("0000077");
};
