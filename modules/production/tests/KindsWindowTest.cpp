// The kinds of equipment window on the test database: position numbers of new and repeated kinds,
// kinds copied from another enterprise in marking order, the picker's keys with the enterprise,
// and the words of the kind of electrical equipment.

#include "ProdrefFixture.h"

#include "modules/production/ui/ProdrefOb.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/nav/RForm.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>

using namespace prodref;

namespace {

// Drives the equipment-kinds window by calling its button handlers directly, then reads back its
// data set or the table. The enterprise and the selection flags reach the window through the
// shared MS state, so a test fills MS before it opens anything. Where a second window opens
// modally, a WhenModal callback registered beforehand plays the user's part. The seeded rows last
// for the whole suite, so a test that adds kinds deletes them again and commits; the numbers
// expected in the other tests depend on it.
class KindsWindowTest : public ProdrefFixture
{
public:
    static void SetUpTestSuite()
    {
        ProdrefFixture::SetUpTestSuite();
        // Enterprise 0000001001 gets the numbers 1, 2 and 7 with a gap, so that "next" can only
        // mean highest plus one. In 0000002 only one kind has an OBL, which makes that row
        // recognisable after a copy.
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ) values ('0000002', 'ООО \"Склад\"')",
                 "insert into KLOBOB (KODP, KOB, NAME, MAR) values ('0000001001', 1, 'Котел', 'КВ-1')",
                 "insert into KLOBOB (KODP, KOB, NAME) values ('0000001001', 2, 'Насос')",
                 "insert into KLOBOB (KODP, KOB, NAME) values ('0000001001', 7, 'Печь')",
                 "insert into KLOBOB (KODP, KOB, NAME, OBL) values ('0000002', 1, 'Кран', 5)",
                 "insert into KLOBOB (KODP, KOB, NAME) values ('0000002', 2, 'Сушилка')",
                 "insert into KLOBOB (KODP, KOB, NAME) values ('0000002', 3, 'Вентилятор')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    // Walks the data set to its end, so a caller that needs a certain row must Locate it
    // afterwards.
    static QStringList Column(TkvIBDataSet& data, const char* field)
    {
        QStringList values;
        for (data.First(); !data.Eof(); data.Next())
            values << data.FieldByName(QString::fromLatin1(field))->AsString();
        return values;
    }
    // Qt gives the widgets in no particular order, so when two windows of one type are alive the
    // known one is passed as besides. Returns null when no other exists.
    template <typename Window>
    static Window* Find(const Window* besides = nullptr)
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* window = qobject_cast<Window*>(widget); window && window != besides)
                return window;
        return nullptr;
    }
};

TEST_F(KindsWindowTest, NewAndRepeatedKindsTakeTheNextPositionNumber)
{
    MS.Factory = QStringLiteral("0000001002");
    {
        // The block destroys this window before MS.Factory changes for the next one.
        TFProdrefOb window;
        window.OpenForFactory();
        ASSERT_TRUE(window.obo->IsEmpty());
        window.ToolButton6Click();
        EXPECT_EQ(Column(*window.obo, "KOB"), QStringList{"1"});
        EXPECT_TRUE(window.HasData(MS.Factory));
        window.obo->Delete();
        DM->MainTR.CommitRetaining();
    }
    MS.Factory = QStringLiteral("0000001001");
    TFProdrefOb window;
    window.InitialCode = QStringLiteral("1");
    window.OpenForFactory();
    window.ToolButton6Click();
    // Highest number 7 plus one; the gap from 3 to 6 is not filled.
    EXPECT_EQ(window.CurrentKob(), QStringLiteral("8"));
    // The repeat works on the current row, hence the Locate: kind 1 becomes kind 9 with its name
    // and marking carried over.
    window.obo->Locate(QStringLiteral("KOB"), QStringLiteral("1"), {});
    window.ToolButton11Click();
    EXPECT_EQ(window.CurrentKob(), QStringLiteral("9"));
    EXPECT_EQ(window.obo->FieldByName(QStringLiteral("MAR"))->AsString(), QStringLiteral("КВ-1"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select name from klobob where kodp='0000001001' and kob=9")),
              QStringLiteral("Котел"));
    EXPECT_FALSE(window.obo->CanInsert);
    // Brings the enterprise back to kinds 1, 2 and 7, from which the copying test counts.
    for (const char* kob : {"8", "9"}) {
        window.obo->Locate(QStringLiteral("KOB"), QString::fromLatin1(kob), {});
        window.obo->Delete();
    }
    DM->MainTR.CommitRetaining();
}

TEST_F(KindsWindowTest, CopiedKindsTakeTheNextNumbersInMarkingOrder)
{
    MS.Factory = QStringLiteral("0000001001");
    TFProdrefOb window;
    window.OpenForFactory();
    // Without this flag the test would pass even if the navigator never opened and none of the
    // callback's checks ran.
    bool visited = false;
    WhenModal([&](QWidget* navigator) {
        visited = true;
        auto* source = Find<TFProdrefOb>(&window);
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->MarkAllAct->isVisible());
        EXPECT_EQ(source->RF->Factory, QStringLiteral("0000001"));   // the group's main enterprise
        EXPECT_FALSE(source->DataPanel->isVisibleTo(source));
        auto* shown = qobject_cast<TRF*>(navigator);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->ToolButton3Action->isVisible());   // the source's navigator has no menu
        source->RF->Factory = QStringLiteral("0000002");
        source->RFOpenBase();
        // A second click on a marked kind unmarks it and a third marks it again at the end. The
        // clicks 3, 1, 2, 1, 1 therefore leave the order 3, 2, 1, which become 8, 9 and 10.
        for (const char* kob : {"3", "1", "2", "1", "1"}) {
            source->obo->Locate(QStringLiteral("KOB"), QString::fromLatin1(kob), {});
            source->ToolButton3Click();
        }
        source->ToolButton2Click();
        if (navigator->isVisible())
            navigator->close();
    });
    window.N1Click();
    ASSERT_TRUE(visited);
    // MS is shared, so the enterprise and the selection flags must be back as they were once the
    // copy is over.
    EXPECT_EQ(MS.Factory, QStringLiteral("0000001001"));
    EXPECT_FALSE(MS.CanSelect);
    EXPECT_FALSE(MS.MultiSelect);
    window.OpenForFactory();
    // 10 standing after 9 shows numeric order; as text it would come before 2.
    EXPECT_EQ(Column(*window.obo, "KOB"), (QStringList{"1", "2", "7", "8", "9", "10"}));
    EXPECT_EQ(Column(*window.obo, "NAME"), (QStringList{"Котел", "Насос", "Печь", "Вентилятор", "Сушилка", "Кран"}));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select obl from klobob where kodp='0000001001' and kob=10")), QStringLiteral("5"));
    DM->ExecSQL(QStringLiteral("delete from klobob where kodp='0000001001' and kob>7"));
    DM->MainTR.CommitRetaining();
}

TEST_F(KindsWindowTest, PickerKeysCarryTheEnterpriseForASevenCharacterName)
{
    const struct
    {
        const char* table;
        QString key;
    } cases[] = {{"KLOBOBK", QStringLiteral("7;0000001001")}, {"klobob", QStringLiteral("7")}};
    for (const auto& c : cases) {
        // Starts each case from a fresh state, so nothing picked in the previous one carries over.
        MS = TModuleState();
        MS.Factory = QStringLiteral("0000001001");
        MS.CanSelect = true;
        bool visited = false;
        WhenModal([&](QWidget* navigator) {
            visited = true;
            // Lets queued events run before visibility and parentage are checked.
            QApplication::processEvents();
            auto* window = Find<TFProdrefOb>();
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(navigator->isAncestorOf(window->KVGrid1));
            EXPECT_TRUE(window->SelectAct->isVisible());
            window->obo->Locate(QStringLiteral("KOB"), QStringLiteral("7"), {});
            window->ToolButton2Click();
        });
        TReferenceForm* form = OpenReferenceForm(QString::fromLatin1(c.table), QString(), QString(), false, false);
        ASSERT_NE(form, nullptr) << c.table;
        EXPECT_TRUE(visited) << c.table;
        EXPECT_EQ(form->Choices, QStringList{c.key}) << c.table;
        // The form belongs to the test and is freed before the next case opens another.
        delete form;
    }
}

TEST_F(KindsWindowTest, ElectricalEquipmentWordsStoreTheirCodes)
{
    MS.Factory = QStringLiteral("0000001001");
    TFProdrefOb window;
    window.OpenForFactory();
    window.obo->Locate(QStringLiteral("KOB"), QStringLiteral("2"), {});
    TField* obl = window.obo->FieldByName(QStringLiteral("OBL"));
    const struct
    {
        const char* word;
        const char* stored;
    } cases[] = {{"насосы", "3"}, {"компрессорное оборудование", "11"}, {"прочее оборудование", "7"}, {"отсутсвует", ""}};
    for (const auto& c : cases) {
        window.obo->Edit();
        // SetText takes the displayed word, AsString gives the stored code and Text turns it back:
        // "компрессорное оборудование" is stored as 11 and shown as the same words. The last word
        // stores null, so it reads back as empty text.
        obl->SetText(QString::fromUtf8(c.word));
        window.obo->Post();
        EXPECT_EQ(obl->AsString(), QString::fromLatin1(c.stored)) << c.word;
        EXPECT_EQ(obl->Text(), obl->IsNull() ? QString() : QString::fromUtf8(c.word)) << c.word;
    }
    DM->MainTR.CommitRetaining();
}

}   // namespace
