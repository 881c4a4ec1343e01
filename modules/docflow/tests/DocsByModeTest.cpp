// The documents by direction without windows: a new document's registration date and the list's
// statement.

#include "modules/docflow/core/DocsByMode.h"

#include <gtest/gtest.h>

namespace paperflow {
namespace {

TEST(DocsByModeTest, ANewDocumentIsRegisteredOnTodaysDayOfTheModuleYear)
{
    EXPECT_EQ(NewDocumentDate(2023, QDate(2024, 3, 1)), QDate(2023, 3, 1));
    // 29 February of a common year does not exist: today then
    EXPECT_EQ(NewDocumentDate(2023, QDate(2024, 2, 29)), QDate(2024, 2, 29));
    EXPECT_EQ(NewDocumentDate(2020, QDate(2024, 2, 29)), QDate(2020, 2, 29));
}

TEST(DocsByModeTest, TheListTakesOnlyAStoredSortColumnAndBindsItsValues)
{
    TFilterList filters;
    filters.Set(TCardFilter::Status, QStringLiteral("3"));
    TDocumentListRequest request;
    request.Direction = 0;
    request.Filters = &filters;
    request.ByDocumentDate = true;
    request.PeriodFirst = QDate(2024, 1, 1);
    request.PeriodLast = QDate(2024, 12, 31);
    request.Kodp = QStringLiteral("0000001");
    request.SortColumn = QStringLiteral("NPP; drop table B0002");
    const TCardStatement statement = DocumentListStatement(request);
    EXPECT_EQ(statement.Sql, QStringLiteral("select * from DOCS_STORAGE where DOCS_TYPE = :DOCS_TYPE\n and WORK_MARK = :F_WORK_MARK"
                                            "\n and INDATE between :PFIRST and :PLAST\n and KODP = :KODP\n order by NPP"));
    EXPECT_EQ(statement.Params, (QVariantList{0, QStringLiteral("3"), QDate(2024, 1, 1), QDate(2024, 12, 31), QStringLiteral("0000001")}));
}

}   // namespace
}   // namespace paperflow
