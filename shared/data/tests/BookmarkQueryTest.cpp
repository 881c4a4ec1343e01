#include "shared/data/BookmarkQuery.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

TEST(BookmarkQuery, RunsOnlySelectsWithTheNamedValues)
{
    TempDatabase db;
    db.Exec(QStringLiteral("insert into KLREG (KOD, NAME) values ('46', 'Область')"));
    db.Exec(QStringLiteral("insert into KLREG (KOD, NAME) values ('46203', 'Район')"));
    db.Exec(QStringLiteral("insert into KLREG (KOD, NAME) values ('45', 'Город')"));
    db.Exec(QStringLiteral("insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('1', "
                           "'select NAME from KLREG where KOD starting with :REG or KOD = :WASTE_MAINID order by KOD')"));
    db.Exec(QStringLiteral("insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('2', 'delete from KLREG')"));
    const TBookmarkValues values{QStringLiteral("WASTE_MAINID"), QStringLiteral("45"), QString(), QStringLiteral("46")};
    EXPECT_EQ(RunBookmarkQuery(db.Database(), db.Transaction(), QStringLiteral("1"), values),
              QStringLiteral("Город\r\nОбласть\r\nРайон"));
    EXPECT_EQ(RunBookmarkQuery(db.Database(), db.Transaction(), QStringLiteral("2"), values), QString());
    EXPECT_EQ(RunBookmarkQuery(db.Database(), db.Transaction(), QStringLiteral("3"), values), QString());
}
