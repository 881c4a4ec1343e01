// The history window: the case's title, the rows of its period, none for another year; the width
// its «Действие» column takes.

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/DocumentHistory.h"
#include "modules/docflow/core/PaperflowState.h"
#include "modules/docflow/ui/HistoryWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/db/testing/TempDatabase.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace paperflow {
namespace {

TEST(HistoryWndTest, TitleAndRowsOfThePeriod)
{
    TempDatabase database;
    DBName = database.Path();
    DBUser = QStringLiteral("SYSDBA");
    DBPassword.clear();
    CurYear = 0;
    Paperflow = TPaperflowState{};
    CreateDataModules();
    DM->ExecSql(QStringLiteral("insert into DOCS_MAIN (ID, INNMB, BDATE) values (21, '7', '2024-01-09')"));
    WriteHistory(*DM, QStringLiteral("21"), NotAssigned, QStringLiteral("Проверка"));
    {
        THistorywnd window(QStringLiteral("21"));
        window.UpdateData(false);
        EXPECT_EQ(window.TitlePanel->text(), QStringLiteral("История действий с документом № 7 от 09.01.2024"));
        EXPECT_EQ(window.Data->RecordCount(), 1);   // the module's year 0 is the current one
        window.PeriodStart = QDate(2000, 1, 1);
        window.PeriodEnd = QDate(2000, 12, 31);
        window.UpdateData(false);
        EXPECT_EQ(window.Data->RecordCount(), 0);

        // «Действие» takes what «Дата» (80), «Пользователь» and «Компьютер» (150 each) and 16 leave.
        window.resize(700, 470);
        window.show();
        window.ResizeColumns();
        EXPECT_EQ(window.KVGrid->Column(THistorywnd::ActionColumn)->Width(),
                  window.KVGrid->viewport()->width() - 80 - 150 - 150 - 16);
    }
    FreeDataModules();
}

}   // namespace
}   // namespace paperflow
