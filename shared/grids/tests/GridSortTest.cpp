#include "shared/grids/GridSort.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(GridSort, ClicksOnOneColumnTurnTheOrderAndAnotherStartsAscending)
{
    int marker = 0;
    QString select = QStringLiteral("select * from drist order by tip,kod");
    QStringList orders;
    for (const auto& [field, column] : {std::pair{"name", 2}, {"name", 2}, {"name", 2}, {"kod", 1}}) {
        select = OrderSelectByColumn(select, QLatin1String(field), column, marker);
        orders << select.section(QStringLiteral(" order by "), 1) + QLatin1Char('/') + QString::number(marker);
    }
    EXPECT_EQ(orders, (QStringList{QStringLiteral("name/2"), QStringLiteral("name desc/-2"), QStringLiteral("name/2"),
                                   QStringLiteral("kod/1")}));
    marker = 0;
    EXPECT_EQ(OrderSelectByColumn(QStringLiteral("select * from drist"), QStringLiteral("kod"), 1, marker),
              QStringLiteral("select * from drist order by kod"));
}
