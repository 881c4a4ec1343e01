// wastecat's substance list: the common list and only the enterprise's own substances, each chosen
// one answered with its sign, code and name.

#include "outside/wastecat/SubstanceList.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

TEST(SubstanceList, OffersTheCommonListAndTheEnterprisesOwnSubstances)
{
    TempDatabase database;
    // One common substance, one of the enterprise asked for and one of another enterprise: code 8
    // must not turn up in the list.
    for (const char* statement : {"insert into KLSV (KOD, NAME) values ('12', 'Аммиак')",
                                  "insert into KLSVP (KODP, KOD, NAME) values ('0000001', '7', 'Смесь')",
                                  "insert into KLSVP (KODP, KOD, NAME) values ('0000002', '8', 'Чужая смесь')"})
        database.Exec(QString::fromUtf8(statement));
    // The function opens its own connection, which sees these rows only once they are committed.
    database.Transaction().Commit();
    QStringList offered;
    // Plays the user: notes every code offered and picks every row, so the answer covers the whole
    // list in its order.
    const auto chooseAll = [&offered](const TClassifierRows& list, const QString&, const QList<int>&, bool many) {
        EXPECT_TRUE(many);
        QList<int> rows;
        for (int row = 0; row < int(list.Rows.size()); ++row) {
            offered << list.Code(row);
            rows << row;
        }
        return rows;
    };
    EXPECT_EQ(PickSubstanceList({QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), database.Path()},
                                QStringLiteral("0000001"), true, chooseAll),
              (QStringList{QStringLiteral(" 12;Аммиак"), QStringLiteral("*7;Смесь")}));
    EXPECT_EQ(offered, (QStringList{QStringLiteral(" 12"), QStringLiteral("*7")}));
    // An empty chooser makes the function return before it calls one, even though the query has
    // found rows.
    EXPECT_TRUE(PickSubstanceList({QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), database.Path()},
                                  QStringLiteral("0000001"), true, {})
                    .isEmpty());
}
