#pragma once
// A test database of a suite, set as the connection of the shared routines, with the suite's rows.

#include "platform/db/testing/TempDatabase.h"
#include "shared/data/TabUtil.h"

#include <gtest/gtest.h>
#include <initializer_list>

inline TempDatabase* OpenObjParDatabase(std::initializer_list<const char*> rows)
{
    auto* db = new TempDatabase;
    SetSqlDatabase(&db->Database());
    for (const char* sql : rows)
        EXPECT_TRUE(ExecSQL(QString::fromUtf8(sql))) << sql;
    return db;
}

inline void CloseObjParDatabase(TempDatabase*& db)
{
    SetSqlDatabase(nullptr);
    delete db;
    db = nullptr;
}
