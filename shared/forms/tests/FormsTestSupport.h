#pragma once
// A fresh database with a small table of enterprise rows, the module's data module over it, and a
// sample data-entry form on that table.

#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/Templ.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

// ID (101 to 103, above the identifiers GENID gives a new database), KODP, YEAR_, NAME; two rows of enterprise 1001 and one of 1002.
class ModuleDatabase : public ::testing::Test
{
public:
    void SetUp() override
    {
        db.Exec(QStringLiteral("create table SAMPLE_ROWS (ID D_ID not null, KODP D_KODP, YEAR_ integer, "
                               "NAME varchar(40), constraint PK_SAMPLE_ROWS primary key (ID))"));
        db.Transaction().Commit();
        db.Exec(QStringLiteral("insert into SAMPLE_ROWS values (101, '1001', 2024, 'Котельная')"));
        db.Exec(QStringLiteral("insert into SAMPLE_ROWS values (102, '1001', 2024, 'Склад')"));
        db.Exec(QStringLiteral("insert into SAMPLE_ROWS values (103, '1002', 2024, 'Цех')"));
        db.Transaction().Commit();
        dm.MainDB = &db.Database();
        dm.MainTR = &db.Transaction();
        SetModuleDM(&dm);
        SetSqlDatabase(&db.Database());
        CurKODP = QStringLiteral("1001");
        CurRegion = QStringLiteral("77");
        CurYear = 2024;
        ReadOnlyMode = false;
    }
    void TearDown() override
    {
        SetModuleDM(nullptr);
        SetSqlDatabase(nullptr);
        CurKODP.clear();
        CurRegion.clear();
        CurYear = 0;
        ReadOnlyMode = false;
    }

    TempDatabase db;
    TModuleDM dm;
};

// The rows of one enterprise, as a module's table form shows them.
class TSampleForm : public TKvForm
{
public:
    explicit TSampleForm(QObject* caller = nullptr) : TKvForm(caller)
    {
        setObjectName(QStringLiteral("SampleForm"));
        setWindowTitle(QStringLiteral("Объекты предприятия"));
        kvDataSet->SetTablename(QStringLiteral("SAMPLE_ROWS"));
        kvDataSet->AutoGen = true;
        kvDataSet->SelectSQL().SetText(QStringLiteral("select * from SAMPLE_ROWS where KODP = :KODP order by ID"));
        FormCreate();
    }
};
