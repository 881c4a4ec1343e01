#include "shared/data/FactoryAccess.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

TEST(FactoryAccess, RowCheckFlagOrNoRowAtAllAllows)
{
    TempDatabase db;
    db.Exec(QStringLiteral("insert into USERS (NAME, CHECKNUACCESS) values ('all', 1)"));
    db.Exec(QStringLiteral("insert into USERS (NAME, CHECKNUACCESS) values ('one', 0)"));
    db.Exec(QStringLiteral("insert into USER_FACTORY_ACCESS (NAME, KODP) values ('one', '0000001')"));
    db.Exec(QStringLiteral("insert into USER_FACTORY_ACCESS (NAME, KODP) values ('all', '0000001')"));
    const struct { const char* User; const char* Kodp; bool Access; } cases[] = {
        {"one", "0000001", true},    // a row allows it
        {"all", "0000002", true},    // CHECKNUACCESS 1
        {"free", "0000002", true},   // no row at all
        {"one", "0000002", false},   // rows for other enterprises only, CHECKNUACCESS 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasFactoryAccess(db.Database(), db.Transaction(), QString::fromLatin1(c.User), QString::fromLatin1(c.Kodp)),
                  c.Access)
            << c.User << " " << c.Kodp;
}
