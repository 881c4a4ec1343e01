#pragma once
// A fresh database with the demo region and the demo enterprises.

#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <gtest/gtest.h>

class DemoDatabase : public ::testing::Test
{
public:
    void SetUp() override
    {
        TSqlScript script(db.Database());
        for (const char* file : {"db/reference/001-regions.sql", "db/demo/001-enterprise.sql", "db/demo/002-navigator.sql"})
            script.ExecuteFile(SourcePath(QString::fromLatin1(file)));
    }

    TempDatabase db;
};
