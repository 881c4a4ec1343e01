#pragma once
// A fresh database for each Form 4-OS test, seeded by the test's statements, with the module's data
// module open on it; the use is closed and the database dropped after the test.

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"

#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class FormfourFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = std::make_unique<TempDatabase>();
        DBName = db->Path();
        DBUser = QStringLiteral("SYSDBA");
        CurKODP.clear();
        CurRegion.clear();
    }
    void TearDown() override
    {
        while (mdm::ModuleDataUseCount > 0)
            mdm::CloseModuleData();
        db.reset();
    }
    // Runs the statements and opens the data module.
    void seed(const QStringList& statements)
    {
        for (const QString& statement : statements)
            db->Exec(statement);
        if (db->Transaction().InTransaction())
            db->Transaction().Commit();
        if (mdm::ModuleDataUseCount == 0)
            mdm::OpenModuleData();
    }

    // The rows of the orders' layouts (the reference script).
    void loadOrderRows()
    {
        TSqlScript(db->Database()).ExecuteFile(SourcePath(QStringLiteral("db/reference/220-formfour.sql")));
        if (db->Transaction().InTransaction())
            db->Transaction().Commit();
    }

    // FORMFOUR rows of the enterprise and year whose VALk is IND x 100 + k, so that every value
    // names the row and the column it stands in.
    void seedNamedValues(const QString& kodp, int year, const QList<int>& inds)
    {
        for (const int ind : inds) {
            QString columns = QStringLiteral("KODP, YEAR_, IND");
            QString values = QStringLiteral("'%1', %2, %3").arg(kodp).arg(year).arg(ind);
            for (int k = 1; k <= 16; ++k) {
                columns += QStringLiteral(", VAL%1").arg(k);
                values += QStringLiteral(", %1").arg(ind * 100 + k);
            }
            db->Exec(QStringLiteral("INSERT INTO FORMFOUR (%1) VALUES (%2)").arg(columns, values));
        }
        db->Transaction().Commit();
    }

    std::unique_ptr<TempDatabase> db;
};
