// The statuses' list: a new status proposes the next code, the picker answers the chosen code or
// nothing when closed with «Назад».

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/PaperflowState.h"
#include "modules/docflow/ui/DocumentStatuses.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace paperflow {
namespace {

class SetUpActionsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Database = new TempDatabase; }
    static void TearDownTestSuite()
    {
        FreeDataModules();
        delete Database;
    }
    void SetUp() override
    {
        DBName = Database->Path();
        DBUser = QStringLiteral("SYSDBA");
        DBPassword.clear();
        Paperflow = TPaperflowState{};
        CreateDataModules();
    }
    void TearDown() override { FreeDataModules(); }

    static inline TempDatabase* Database = nullptr;
};

TEST_F(SetUpActionsTest, NewStatusesAndThePicker)
{
    WhenModal([](QWidget* window) {
        auto* list = static_cast<TSetUpActionsWnd*>(window);
        EXPECT_FALSE(list->SelectAct->isVisible());
        for (const char* name : {"Принят", "Исполнен"}) {
            list->AddAct->trigger();
            list->Data->FieldByName(QStringLiteral("NAME"))->SetAsString(QString::fromUtf8(name));
            list->Data->Post();
        }
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("paperflow-status.bmp"));
        ASSERT_TRUE(picture.save(file, "BMP"));
        list->SetPicture(file);
        QFile::remove(file);
        // the name takes what the picture (20) and the code (80) columns and 14 leave
        list->resize(700, 400);
        list->ResizeColumns();
        EXPECT_EQ(list->KVGrid->Column(TSetUpActionsWnd::NameColumn)->Width(), list->KVGrid->viewport()->width() - 20 - 80 - 14);
        list->CloseAct->trigger();
    });
    EXPECT_EQ(ShowSetUpActions(DocumentStatusSetUp()), 0);
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select list(ID || ':' || NAME, ',') from "
                                                  "(select ID, NAME from DOCS_ACTIONS order by ID)")),
              QStringLiteral("0:Принят,1:Исполнен"));
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select ID from DOCS_ACTIONS where IMAGE is not null")), QStringLiteral("1"));

    WhenModal([](QWidget* window) { static_cast<TSetUpActionsWnd*>(window)->SelectAct->trigger(); });
    EXPECT_EQ(PickSetUpAction(DocumentStatusSetUp(), QStringLiteral("1")), QStringLiteral("1"));
    WhenModal([](QWidget* window) { static_cast<TSetUpActionsWnd*>(window)->CloseAct->trigger(); });
    EXPECT_EQ(PickSetUpAction(DocumentStatusSetUp(), QStringLiteral("1")), QString());
}

}   // namespace
}   // namespace paperflow
