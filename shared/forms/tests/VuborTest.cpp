// The picker over a reference table of the database: the choice goes into the edited record, rows
// added in the picker are committed with the choice or rolled back with "Отмена", title clicks sort.

#include "FormsTestSupport.h"

#include "shared/data/tests/TestSupport.h"
#include "shared/forms/Vubor.h"
#include "shared/grids/LookupGrid.h"

#include "shared/data/kvIBDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QKeyEvent>
#include <QTest>

namespace {

// Gives each test a two-row table REFS, a one-row in-memory target whose REG is null, and a lookup
// edit bound to REG. The edit builds its picker on demand through OnSelectedList, so a test opens
// it by pressing Enter in the edit.
class VuborTest : public ModuleDatabase
{
public:
    void SetUp() override
    {
        ModuleDatabase::SetUp();
        db.Exec(QStringLiteral("create table REFS (KOD varchar(10) not null, NAME varchar(40), "
                               "constraint PK_REFS primary key (KOD))"));
        // The new table is committed before the inserts below use it.
        db.Transaction().Commit();
        db.Exec(QStringLiteral("insert into REFS values ('45', 'Москва')"));
        db.Exec(QStringLiteral("insert into REFS values ('40', 'Санкт-Петербург')"));
        // Committed here so that a rollback from the picker cannot take these two rows away; the
        // cancel test counts on finding exactly 2.
        db.Transaction().Commit();
        target = MakeTable({{"ID", ftInteger}, {"REG", ftString, 10}}, {{1, QVariant()}});
        targetSource = std::make_unique<TDataSource>(target.get());
        window = std::make_unique<QWidget>();
        edit = new TLookupEdit(window.get());
        edit->SetDataSource(targetSource.get());
        edit->SetDataField(QStringLiteral("REG"));
        edit->OnSelectedList = [this](QObject*, TLookupList*& list) {
            // "REG,KOD" pairs the field to fill in the target with the field of the list it is
            // filled from.
            list = MakeLookupList(targetSource.get(), QStringLiteral("REG,KOD"), QStringLiteral("KOD;NAME"), nullptr,
                                  QStringLiteral("REFS"), true, Select, QStringLiteral("Код,Наименование"));
        };
        window->show();
        edit->setFocus();
    }
    void TearDown() override
    {
        // The list form goes first, while the edit's window and the database still exist.
        delete ListForm();
        window.reset();
        ModuleDatabase::TearDown();
    }
    // Opens the picker with Enter and runs inside while it shows.
    void pick(const std::function<void(TListForm*)>& inside)
    {
        // The callback has to be registered before the key press, because Enter opens a modal
        // window and the call returns only once that window closes. So inside must end by
        // triggering OKAct or CancelAct.
        WhenModal([&](QWidget* shown) { inside(qobject_cast<TListForm*>(shown)); });
        QTest::keyClick(edit, Qt::Key_Return);
    }

    const QString Select = QStringLiteral("select KOD, NAME from REFS order by KOD");
    // Members are destroyed in reverse order, so the window and the data source that points at the
    // target go before the target itself.
    std::unique_ptr<TkvMemoryData> target;
    std::unique_ptr<TDataSource> targetSource;
    std::unique_ptr<QWidget> window;
    TLookupEdit* edit = nullptr;
};

TEST_F(VuborTest, ReturnsTheChoiceAndCommitsARowAddedInThePicker)
{
    pick([](TListForm* form) {
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->LookupList->Columns()[1]->Title(), QStringLiteral("Наименование"));
        form->ListDS->Append();
        form->ListDS->FieldByName("KOD")->SetAsString(QStringLiteral("50"));
        form->ListDS->FieldByName("NAME")->SetAsString(QStringLiteral("Московская обл."));
        // trigger() does nothing on a disabled action, so the enabled state is brought up to date
        // first.
        form->UpdateActions();
        ASSERT_TRUE(form->OKAct->isEnabled());
        form->OKAct->trigger();
    });
    EXPECT_EQ(target->FieldByName("REG")->AsString(), QStringLiteral("50"));
    // The test never posted the new row, so finding it here shows that accepting the choice also
    // saved it.
    EXPECT_EQ(db.FirstValue("select NAME from REFS where KOD = '50'"), QStringLiteral("Московская обл."));
}

TEST_F(VuborTest, CancelRollsBackAndTitleClicksSortByTheColumn)
{
    pick([](TListForm* form) {
        form->ListDS->Append();
        form->ListDS->FieldByName("KOD")->SetAsString(QStringLiteral("77"));
        // Posted here, unlike in the test above, so that Cancel has a finished insert to undo and
        // not just a pending edit.
        form->ListDS->Post();
        form->CancelAct->trigger();
    });
    EXPECT_TRUE(target->FieldByName("REG")->IsNull());
    EXPECT_EQ(db.FirstValue("select count(*) from REFS"), "2");

    pick([](TListForm* form) {
        // Columns count from 0 and SQL ordinals from 1, so column 1 gives "order by 2". By name
        // "Москва" (45) comes first; still standing on 40 shows the sort kept the current row and
        // did not jump to the top.
        form->LookupListTitleClick(form->LookupList->Columns()[1]);
        EXPECT_TRUE(form->ListDS->SelectSQL().Text().endsWith(QLatin1String("order by 2")));
        EXPECT_EQ(form->ListDS->FieldByName("KOD")->AsString(), QStringLiteral("40"));   // the row it stood on
        form->CancelAct->trigger();
    });
    EXPECT_EQ(MakeLookupList(targetSource.get(), "REG,KOD", "KOD", nullptr, "REFS", false, QString(), QString()),
              nullptr);
}

}   // namespace
