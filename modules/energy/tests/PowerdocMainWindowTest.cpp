// The energy passport main window offscreen over a fresh database: the enterprise's root and the
// operational passport made on opening, the building asked for on the object tab, forming passports
// (quarter preset, variants, a shared structure copy, the forming date), the insert menu of a formed
// passport, a refused drop, the print menu without forms and the node texts; then on the demo
// database.

#include "PowerdocDatabaseTest.h"

#include "modules/energy/ui/PowerdocMForm.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/maps/ui/NMapUnit.h"
#include "shared/objpar/ObjParTab.h"

#include "platform/data/Field.h"
#include "platform/ui/DBGrid.h"
#include "platform/db/testing/TestDatabases.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace powerdoc;

namespace {

QString Lines(const QString& first, const QString& second)
{
    return first + QStringLiteral("' || ASCII_CHAR(13) || ASCII_CHAR(10) || '") + second;
}

class PowerdocMainWindow : public PowerdocDatabaseTest
{
protected:
    QStringList seed() const override
    {
        return {
            QStringLiteral("insert into B0002 (KOD, SNAZ) values ('7000001', 'Демохимзавод')"),
            QStringLiteral("insert into SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) values (1820, 0, 'Предприятие', 0, null)"),
            QStringLiteral("insert into SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) values (1820, 1, 'Здание', 0, '0')"),
            QStringLiteral("insert into SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) values (1820, 230, 'Помещение', 6, '%1')")
                .arg(Lines(QStringLiteral("1"), QStringLiteral("201"))),
            QStringLiteral("insert into SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) values (1820, 220, 'Прибор учета', 1, '210;212')"),
        };
    }

    // Opens the window as its entry does, without showing it modally.
    std::unique_ptr<TPowerdocMWnd> open()
    {
        auto window = std::make_unique<TPowerdocMWnd>();
        window->SetWorkContext(QStringLiteral("7000001"), QStringLiteral("50"), 2026);
        window->SetTask(QStringLiteral("1820"));
        window->SchemaSync();
        return window;
    }
    QString building(TPowerdocMWnd& w, const QString& name)
    {
        w.ObjTree->setCurrentItem(w.FindNode(w.RootId()));
        w.InsObjClick(1);
        const QString id = w.SelectedId();
        mdm::DM->ExecSQL(QStringLiteral("update OBJSTR set NAME = ? where ID = ?"), {name, id});
        return id;
    }
    static QStringList menuTexts(QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
};

}   // namespace

TEST(PowerdocNodeTexts, SuffixOfUndrawnObjectsAndParentLists)
{
    EXPECT_EQ(ObjectNodeText({QStringLiteral("1"), {}, QStringLiteral("Щит"), 220, 0, 1}), QStringLiteral("Щит (x)"));
    EXPECT_EQ(ObjectNodeText({QStringLiteral("1"), {}, QStringLiteral("Щит"), 220, 3, 1}), QStringLiteral("Щит"));
    EXPECT_EQ(ObjectNodeText({QStringLiteral("1"), {}, QStringLiteral("Корпус"), 1, 0, 0}), QStringLiteral("Корпус"));
    EXPECT_EQ(ObjectNodeText({QStringLiteral("1"), {}, QStringLiteral("Забор"), 15, 0, 2}), QStringLiteral("Забор"));
    EXPECT_EQ(NameFromNodeText(QStringLiteral("Щит (x)")), QStringLiteral("Щит"));
    EXPECT_EQ(NameFromNodeText(QStringLiteral("Щит (x) (x)  ")), QStringLiteral("Щит"));
    EXPECT_TRUE(ParentObjAllows(QStringLiteral("210;212"), 212));
    EXPECT_TRUE(ParentObjAllows(QStringLiteral("1\r\n201"), 201));
    EXPECT_FALSE(ParentObjAllows(QStringLiteral("1\r\n201"), 20));
}

TEST_F(PowerdocMainWindow, OpeningMakesTheRootAndTheOperationalPassport)
{
    auto w = open();
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select NAME from OBJSTR where KODP = '7000001' and TYP = 0")), QStringLiteral("Демохимзавод"));
    ASSERT_NE(w->FindNode(w->RootId()), nullptr);
    EXPECT_EQ(w->SelectedTyp(), 0);

    // The enterprise on the object tab: a building is asked for and the tab stays.
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    w->TabControl->setCurrentIndex(1);
    EXPECT_EQ(seen.Text, QStringLiteral("Выберите здание"));
    EXPECT_EQ(seen.Caption, QStringLiteral("Сообщение"));
    EXPECT_EQ(w->TabControl->currentIndex(), 0);

    // So does an object with no building above it.
    mdm::DM->ExecSQL(QStringLiteral("insert into SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) values (1820, 15, 'Ограждение', 2, '0')"));
    mdm::DM->ExecSQL(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NUM, NAME, KODP) values (5, ?, 15, 1, 'Ограждение', '7000001')"),
                     {w->RootId()});
    w->SchemaSync();
    ASSERT_NE(w->FindNode(QStringLiteral("5")), nullptr);
    w->ObjTree->setCurrentItem(w->FindNode(QStringLiteral("5")));
    seen = {};
    WhenMessageBox(seen);
    w->TabControl->setCurrentIndex(1);
    EXPECT_EQ(seen.Text, QStringLiteral("Выберите здание"));
    EXPECT_EQ(w->TabControl->currentIndex(), 0);

    // A new building's list starts with its operational passport.
    const QString id = building(*w, QStringLiteral("Корпус А"));
    EXPECT_EQ(w->SelectedTyp(), 1);
    EXPECT_EQ(w->Passports->RecordCount(), 1);
    EXPECT_EQ(w->Passports->FieldByName(QStringLiteral("KOD"))->AsString(), QStringLiteral("Эксплуатационный"));
    EXPECT_EQ(w->Passports->FieldByName(QStringLiteral("VARIANT"))->AsString(), QStringLiteral("0"));
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select count(*) from EN_PASP_BUILD where BUILDID = ?"), {id}), QStringLiteral("1"));
    // No print form for a building of the task.
    EXPECT_EQ(menuTexts(w->PrintMenu), QStringList{QStringLiteral("Печатных форм для выбранного типа объектов нет")});
    EXPECT_EQ(w->PrintIds, QStringList{QString()});
}

TEST_F(PowerdocMainWindow, FormedPassportsShareAnUnchangedStructure)
{
    auto w = open();
    const QString id = building(*w, QStringLiteral("Корпус А"));
    w->InsObjClick(230);   // a room under the building
    const QString room = w->SelectedId();
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select NAME from OBJSTR where ID = ?"), {room}), QStringLiteral("Помещение 1"));
    mdm::DM->ExecSQL(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (?, 5, 230, 0, 0, '21')"), {room});
    w->ObjTree->setCurrentItem(w->FindNode(id));

    // 15 May: the dialog, cancelled, leaves the second quarter.
    const TDateTime may15 = EncodeDate(2026, 5, 15);
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    w->FormPassport(may15);
    EXPECT_EQ(w->CurrentVariant(), QStringLiteral("1"));
    EXPECT_EQ(DateToStr(w->Passports->FieldByName(QStringLiteral("DATEB"))->AsDateTime()), QStringLiteral("01.04.2026"));
    EXPECT_EQ(DateToStr(w->Passports->FieldByName(QStringLiteral("DATEE"))->AsDateTime()), QStringLiteral("30.06.2026"));
    const QString firstStructure = w->Passports->FieldByName(QStringLiteral("STRUCTID"))->AsString();
    ASSERT_FALSE(firstStructure.isEmpty());
    // The copy holds the building and its room, the room's operational value under variant 1.
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select count(*) from OBJSTR_STORE where STRUCTID = ?"), {firstStructure}), QStringLiteral("2"));
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select p.VAL from OBJ_PAR p join OBJSTR_STORE s on s.ID = p.ID "
                                             "where s.SRCID = ? and p.VARIANT = 1 and p.PARID = 5"),
                              {room}),
              QStringLiteral("21"));
    // The forming date, block -1 of the building's parameter 80.
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select VAL from OBJ_PAR where ID = ? and PARID = 80 and VARIANT = 1 and BLKNUM = -1"), {id}),
              DateToStr(Date()));

    w->Passports->First();
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    w->FormPassport(may15);
    EXPECT_EQ(w->CurrentVariant(), QStringLiteral("2"));
    EXPECT_EQ(w->Passports->FieldByName(QStringLiteral("STRUCTID"))->AsString(), firstStructure);

    // The registry's entry finds the building anywhere in the tree and the passport in its list,
    // here a building standing under another.
    const QString inner = building(*w, QStringLiteral("Корпус В"));
    mdm::DM->ExecSQL(QStringLiteral("update OBJSTR set ID1 = ? where ID = ?"), {id, inner});
    mdm::DM->ExecSQL(QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT, KOD, TASK) values (77, '7000001', ?, 1, 'В-1', 1820)"),
                     {inner});
    w->SchemaSync();
    w->SelectPassport(QStringLiteral("77"));
    EXPECT_EQ(w->SelectedId(), inner);
    EXPECT_EQ(w->Passports->FieldByName(QStringLiteral("KOD"))->AsString(), QStringLiteral("В-1"));
    w->ObjTree->setCurrentItem(w->FindNode(id));
    w->Passports->Locate(QStringLiteral("VARIANT"), 1, {});

    // On a formed passport the object tab offers no types, only the two lines.
    w->TabControl->setCurrentIndex(1);
    w->Passports->Locate(QStringLiteral("VARIANT"), 2, {});
    w->BuildInsertMenu();
    EXPECT_EQ(menuTexts(w->InsertMenu),
              (QStringList{QStringLiteral("Редактирование структуры допустимо"), QStringLiteral("только в эксплуатационном периоде")}));
    // The stored structure shows there: the building's copy and the room's.
    EXPECT_EQ(w->ObjTree->topLevelItemCount(), 1);
    EXPECT_EQ(w->ObjTree->topLevelItem(0)->childCount(), 1);
}

TEST_F(PowerdocMainWindow, InsertMenuAndDropFollowTheParentTypes)
{
    auto w = open();
    w->BuildInsertMenu();
    EXPECT_EQ(menuTexts(w->InsertMenu), QStringList{QStringLiteral("Здание")});
    const QString first = building(*w, QStringLiteral("Корпус А"));
    w->BuildInsertMenu();
    EXPECT_EQ(menuTexts(w->InsertMenu), (QStringList{QStringLiteral("Помещение"), QStringLiteral("-"), QStringLiteral("Копировать объект")}));
    w->InsObjClick(230);
    const QString room = w->SelectedId();
    const QString second = building(*w, QStringLiteral("Корпус Б"));

    // A room may not stand under the enterprise; under another building it may.
    EXPECT_FALSE(w->DropNode(w->FindNode(room), w->FindNode(w->RootId())));
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select ID1 from OBJSTR where ID = ?"), {room}), first);
    EXPECT_TRUE(w->DropNode(w->FindNode(room), w->FindNode(second)));
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select ID1 from OBJSTR where ID = ?"), {room}), second);
    EXPECT_EQ(w->SelectedId(), room);
    EXPECT_EQ(w->FindNode(room)->parent(), w->FindNode(second));

    // A copied building brings its room along.
    w->ObjTree->setCurrentItem(w->FindNode(second));
    w->CopyStruct();
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select count(*) from OBJSTR where NAME = 'Корпус Б'")), QStringLiteral("2"));
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select count(*) from OBJSTR where TYP = 230")), QStringLiteral("2"));

    // Renaming keeps the name without the mark.
    TMapObjNode* node = w->FindNode(room);
    w->RenameNode(node, QStringLiteral("Котельная (x)"));
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select NAME from OBJSTR where ID = ?"), {room}), QStringLiteral("Котельная"));
    EXPECT_EQ(node->text(0), QStringLiteral("Котельная (x)"));
}

// The demo enterprise's office building with its parts and passports; VESTRA_SCREENSHOTS=<folder>
// saves the window as energy-main-window.png.
TEST(PowerdocDemo, MainWindowShowsTheDemoBuildingAndItsPassports)
{
    QTemporaryDir folder;
    const QString demo = folder.filePath(QStringLiteral("demo.fdb"));
    ASSERT_EQ(CopyDemoDatabase(demo), QString());
    DBName = demo;
    DBUser = QStringLiteral("SYSDBA");
    InstallModuleHooks();
    mdm::OpenModuleData();
    {
        TPowerdocMWnd w;
        w.SetWorkContext(QStringLiteral("0000001"), QStringLiteral("50"), QDate::currentDate().year());
        w.SetTask(QStringLiteral("1820"));
        w.SchemaSync();
        w.resize(1280, 800);
        w.show();
        ASSERT_EQ(w.RootId(), QStringLiteral("1820001"));
        TMapObjNode* building = w.FindNode(QStringLiteral("1820002"));
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->text(0), QStringLiteral("Административно-бытовой корпус"));
        w.ObjTree->setCurrentItem(building);
        QStringList passports;
        for (w.Passports->First(); !w.Passports->Eof(); w.Passports->Next())
            passports << w.Passports->FieldByName(QStringLiteral("KOD"))->AsString();
        EXPECT_EQ(passports, (QStringList{QStringLiteral("Эксплуатационный"),
                                          QStringLiteral("ЭП-%1").arg(QDate::currentDate().year() - 1)}));
        // The object tab shows the building with its rooms, heating system and meter.
        w.TabControl->setCurrentIndex(1);
        ASSERT_EQ(w.ObjTree->topLevelItemCount(), 1);
        EXPECT_EQ(w.ObjTree->topLevelItem(0)->childCount(), 3);
        EXPECT_NE(w.FindNode(QStringLiteral("1820006")), nullptr);
        w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("1820002")));
        // Narrowed to its strip the object panel gives its width to the scheme, and comes back.
        const int scheme = w.LeftDockPanel->width();
        w.ShowObjectPanel(false);
        QApplication::processEvents();
        EXPECT_TRUE(w.LeftPanel->isHidden());
        EXPECT_GT(w.LeftDockPanel->width(), scheme);
        w.ShowObjectPanel(true);
        QApplication::processEvents();
        EXPECT_FALSE(w.LeftPanel->isHidden());
        EXPECT_TRUE(w.ObjectStrip->isHidden());
        const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS");
        if (!pictures.isEmpty())
            EXPECT_TRUE(w.grab().save(pictures + QStringLiteral("/energy-main-window.png")));
        // A formed passport's text typed in one column is stored on moving to the next.
        ASSERT_TRUE(w.Passports->Locate(QStringLiteral("VARIANT"), 1, {}));
        w.Passports->Edit();
        w.Passports->FieldByName(QStringLiteral("KOD"))->SetAsString(QStringLiteral("ЭП-изм"));
        w.KVGrid1->SetSelectedIndex(0);
        w.KVGrid1->SetSelectedIndex(1);
        EXPECT_EQ(w.Passports->State(), dsBrowse);
        EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select KOD from EN_PASP_BUILD where BUILDID = 1820002 and VARIANT = 1")),
                  QStringLiteral("ЭП-изм"));
        // Closing takes the scheme and parameter windows down with the window.
        const QPointer<TMapForm> schemeWindow = w.Scheme;
        const QPointer<TObjParTab> parameters = w.Parameters;
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(schemeWindow.isNull());
        EXPECT_TRUE(parameters.isNull());
    }
    mdm::CloseModuleData();
}
