// The OKTMO classifier window offscreen over a sample region, and the entry form's commands for the
// regulator (the service request written, a packet loaded, the territory picked).
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_tests --gtest_filter='OktmoWndTest.*'

#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/form2tp/F2tpXmlLoad.h"
#include "modules/waste/ui/form2tp/F2tpForm.h"
#include "modules/waste/ui/form2tp/OktmoWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/forms/TreeNodes.h"

#include "platform/data/Field.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

namespace {

// The sample rows are inserted once for the suite and read by its tests together, so an added row
// can change the expected code lists of several tests at once. Each test builds its own window.
class OktmoWndTest : public WasteFixture
{
public:
    // This static function hides the base's function of the same name, so the base's has to be
    // called by hand, and first, because the inserts already use Database.
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // Two regions: TER '1' with levels 1 to 4 and TER '45' with levels 1 and 2. Settlements
        // are the rows with RAZDEL 2. Row 01601402199 has TER '0' and is there to be left out of
        // the lists.
        for (const char* statement : {
                 "insert into KLOKTMO (KOD, NAME, CENTRUM, OKATO, LEVEL_NMB, RAZDEL, TER) values ('01000000000', "
                 "'Алтайский край', 'г Барнаул', '01000000000', 1, 1, '1')",
                 "insert into KLOKTMO (KOD, NAME, CENTRUM, OKATO, LEVEL_NMB, RAZDEL, TER) values ('01601000000', "
                 "'Алейский муниципальный район', 'г Алейск', '01201000000', 2, 1, '1')",
                 "insert into KLOKTMO (KOD, NAME, CENTRUM, OKATO, LEVEL_NMB, RAZDEL, TER) values ('01601402000', "
                 "'Безголосовский сельсовет', 'с Безголосово', '01201802000', 3, 1, '1')",
                 "insert into KLOKTMO (KOD, NAME, OKATO, LEVEL_NMB, RAZDEL, TER) values ('01601402101', "
                 "'с Безголосово', '01201802001', 4, 2, '1')",
                 "insert into KLOKTMO (KOD, NAME, OKATO, LEVEL_NMB, RAZDEL, TER) values ('01601402106', "
                 "'п Мамонтовский', '01201802003', 4, 2, '1')",
                 "insert into KLOKTMO (KOD, NAME, LEVEL_NMB, RAZDEL, TER) values ('01601402199', 'скрытый', 4, 2, '0')",
                 "insert into KLOKTMO (KOD, NAME, CENTRUM, LEVEL_NMB, RAZDEL, TER) values ('01701000000', "
                 "'город Барнаул', 'г Барнаул', 2, 1, '1')",
                 "insert into KLOKTMO (KOD, NAME, CENTRUM, LEVEL_NMB, RAZDEL, TER) values ('45000000000', "
                 "'Москва', 'г Москва', 1, 1, '45')",
                 "insert into KLOKTMO (KOD, NAME, LEVEL_NMB, RAZDEL, TER) values ('45301000000', "
                 "'муниципальный округ Арбат', 2, 1, '45')",
             })
            Database->Exec(QString::fromUtf8(statement));
        // Until the commit the rows belong to this transaction alone, and reads through another
        // one would not see them.
        Database->Transaction().Commit();
    }

    void SetUp() override { UseHeadEnterprise(); }
    // A window that is local to a test body is destroyed before TearDown runs, so the data module
    // outlives it.
    void TearDown() override { FreeDataModule(); }

    // Collects the codes by walking the window's own dataset. The walk leaves the cursor at the
    // end and does not put it back on the row where the window had it.
    static QStringList Codes(TOKTMOWnd& window)
    {
        QStringList codes;
        // A closed list gives the same empty result as an open one without rows, which is why the
        // tests check Active() separately where the difference matters.
        if (!window.KLOKTMO->Active())
            return codes;
        for (window.KLOKTMO->First(); !window.KLOKTMO->Eof(); window.KLOKTMO->Next())
            codes << window.KLOKTMO->FieldByName(QStringLiteral("KOD"))->AsString();
        return codes;
    }

    // The number of the selected tree node, or -1 when nothing is selected.
    static int CurrentNode(TOKTMOWnd& window)
    {
        return window.Tree->currentItem() ? window.Tree->currentItem()->data(0, NodeStateIndexRole).toInt() : -1;
    }

    // A node's number is the first eight digits of its code read as an integer: 01601402000 gives
    // 1601402 and 45000000000 gives 45000000. The iterator visits nested items too; an unknown
    // number gives nullptr.
    static QTreeWidgetItem* Node(TOKTMOWnd& window, int number)
    {
        for (QTreeWidgetItemIterator it(window.Tree); *it; ++it)
            if ((*it)->data(0, NodeStateIndexRole).toInt() == number)
                return *it;
        return nullptr;
    }
};

TEST_F(OktmoWndTest, PositionsOnTheCallersCodeWithinItsCondition)
{
    TOKTMOWnd window(nullptr);
    // no condition: the tree only
    window.UpdateData(QStringLiteral("01601402101"), QString());
    EXPECT_FALSE(window.KLOKTMO->Active());
    EXPECT_NE(Node(window, 1000000), nullptr);
    EXPECT_TRUE(window.Tree->findItems(QStringLiteral("с Безголосово"), Qt::MatchRecursive).isEmpty())
        << "settlements stay out of the tree";

    // a current code the condition excludes: exactly that code, and the tree on its region
    window.UpdateData(QStringLiteral("01601402101"), QStringLiteral("RAZDEL = 1 and LEVEL_NMB = 1"));
    // 01601402101 has RAZDEL 2 and level 4, so it fails both parts of the condition. The list
    // holds this row alone, without 01000000000, which does meet the condition.
    EXPECT_EQ(Codes(window), QStringList(QStringLiteral("01601402101")));
    EXPECT_EQ(CurrentNode(window), 1000000);
    EXPECT_EQ(window.NameEdit->text(), QStringLiteral("Алтайский край"));

    // Here the condition admits the code, so the list holds both TER '45' rows, and the tree
    // stands on the region 45000000.
    window.UpdateData(QStringLiteral("45301000000"), QStringLiteral("TER = '45'"));
    EXPECT_EQ(Codes(window), QStringList({QStringLiteral("45000000000"), QStringLiteral("45301000000")}));
    EXPECT_EQ(window.KLOKTMO->FieldByName(QStringLiteral("KOD"))->AsString(), QStringLiteral("45301000000"));
    EXPECT_EQ(CurrentNode(window), 45000000);

    // a condition that does not read leaves the list closed
    window.UpdateData(QString(), QStringLiteral("1=1; delete from KLOKTMO"));
    EXPECT_FALSE(window.KLOKTMO->Active());
}

TEST_F(OktmoWndTest, TreeNodesListTheLevelBelowOrTheSettlements)
{
    TOKTMOWnd window(nullptr);
    window.UpdateData(QString(), QString());
    // Called after the tree is filled and before the test's own selections, which are expected to
    // refill the list.
    window.SwitchChangeHandlingOn();
    window.Tree->setCurrentItem(Node(window, 1000000));
    // A region node lists the rows one level down: both level 2 rows of region 01, but not
    // 01601402000, which is level 3.
    EXPECT_EQ(Codes(window), QStringList({QStringLiteral("01601000000"), QStringLiteral("01701000000")}));
    // The top item stands above the regions, so its list is the two level 1 rows.
    window.Tree->setCurrentItem(window.Tree->topLevelItem(0));
    EXPECT_EQ(Codes(window), QStringList({QStringLiteral("01000000000"), QStringLiteral("45000000000")}));
    window.Tree->setCurrentItem(Node(window, 1601402));
    // Below a level 3 node come the settlements. 01601402199 shares the prefix 01601402 but stays
    // out because of its TER '0'.
    EXPECT_EQ(Codes(window), QStringList({QStringLiteral("01601402101"), QStringLiteral("01601402106")}));
    EXPECT_EQ(window.CentrumEdit->text(), QStringLiteral("с Безголосово"));
}

TEST_F(OktmoWndTest, SearchesByNameAndCode)
{
    TOKTMOWnd window(nullptr);
    window.UpdateData(QString(), QString());
    window.SwitchChangeHandlingOn();
    window.Tree->setCurrentItem(Node(window, 1000000));
    // a name search finds a part of the name even when asked for the whole
    window.FindFrom(QStringLiteral("#Безголосов"), 0);
    // "Безголосов" is part of both "Безголосовский сельсовет" and "с Безголосово", so a level 3
    // row and a settlement come back together.
    EXPECT_EQ(Codes(window), QStringList({QStringLiteral("01601402000"), QStringLiteral("01601402101")}));
    window.FindFrom(QStringLiteral("#0160140210"), 1);
    // With "#" a code has to match whole. The text has ten digits and the codes have eleven, so
    // nothing is found; without "#" the same digits find two rows.
    EXPECT_TRUE(Codes(window).isEmpty());
    window.FindFrom(QStringLiteral("0160140210"), 1);
    EXPECT_EQ(Codes(window), QStringList({QStringLiteral("01601402101"), QStringLiteral("01601402106")}));
    // a hit in another region shows that region's list
    window.FindFrom(QStringLiteral("Арбат"), 0);
    EXPECT_EQ(CurrentNode(window), 45000000);
    EXPECT_EQ(Codes(window), QStringList(QStringLiteral("45301000000")));
}

TEST_F(OktmoWndTest, ThePickerAnswersTheChosenRowAndNothingOnExit)
{
    // Queues a command for the picker that is about to open. The lambda keeps just the pointer to
    // the action's name, so the name must outlive the timer, as a string literal does.
    const auto pick = [](const char* action) {
        QTimer::singleShot(50, [action] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* picker = qobject_cast<TOKTMOWnd*>(window); picker && picker->isVisible()) {
                    // The screenshot is taken only when the variable names a folder; otherwise the
                    // picker keeps its size and tree state.
                    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty()) {
                        picker->resize(1100, 560);
                        picker->Tree->expandAll();
                        // Lets the resize and the expanded tree be processed before the window is
                        // grabbed.
                        QTest::qWait(50);
                        picker->grab().save(folder + QStringLiteral("/waste-oktmo-picker.png"));
                    }
                    picker->findChild<QAction*>(QString::fromLatin1(action))->trigger();
                }
        });
    };
    // Has to be queued before SelectOktmo, which returns only after the picker is finished; the
    // timer fires while that call is still running.
    pick("SelectAct");
    EXPECT_EQ(SelectOktmo(QStringLiteral("01601402106"), QStringLiteral("RAZDEL = 2"), 0, false),
              QStringLiteral("01601402106"));
    pick("ExitAct");
    EXPECT_EQ(SelectOktmo(QStringLiteral("01601402106"), QStringLiteral("RAZDEL = 2"), 0, false), QString());
}

TEST_F(OktmoWndTest, TheEntryFormWritesTheServiceRequestAndLoadsAPacket)
{
    Database->Exec(QStringLiteral("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB) values "
                                  "(9001, '0000002', '46', 2024, '73310001724', 'мусор', 4, 2.5)"));
    Database->Transaction().Commit();
    // Enterprise and year match the inserted row and are set before the form is built; the record
    // count at the end of the test relies on that row.
    WS.Kodp = QStringLiteral("0000002");
    WS.Year = 2024;
    TF2tpForm form(nullptr, 0);
    form.resize(1280, 800);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // the packet commands stay hidden in the form's layout
    EXPECT_FALSE(form.DownloadToXMLAct->isVisible());
    EXPECT_FALSE(form.XMLItem->isVisible());

    QTemporaryDir folder;
    // Replaces the folder dialog, which would otherwise wait for a user.
    form.ChooseFolder = [&](const QString&) { return folder.path(); };
    form.RpnEdit->clear();
    {
        MessageBoxWatch watch;
        // With the RPN code cleared the export stops at its warning, and that warning is the one
        // box shown.
        form.SaveToXMLAct->trigger();
        EXPECT_EQ(watch.Boxes, QStringList(QStringLiteral("Предупреждение...|Укажите код РосПриродНадзора (РПН)")));
    }
    form.RpnEdit->setText(QStringLiteral("050"));
    // The form may open with or without a report row, so the test appends one or edits the present
    // one. Post then stores the value before the export is started.
    if (form.Report->IsEmpty())
        form.Report->Append();
    else
        form.Report->Edit();
    form.Report->FieldByName(QStringLiteral("OKTMO"))->SetAsString(QStringLiteral("46704000"));
    form.Report->Post();
    {
        MessageBoxWatch watch;
        form.SaveToXMLAct->trigger();
        // Guards last() below, which must not be called on an empty list. Other boxes may come
        // before the result.
        ASSERT_FALSE(watch.Boxes.isEmpty());
        EXPECT_TRUE(watch.Boxes.last().startsWith(QStringLiteral("Результат...|Выгрузка произведена")));
    }
    const QStringList written = QDir(folder.path()).entryList({QStringLiteral("*.xml")});
    // Exactly one file is expected, and first() below needs at least one.
    ASSERT_EQ(written.size(), 1);
    QFile file(folder.filePath(written.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 73310001724 is the waste code of the row inserted above, so the fragment shows that the line
    // reached the request.
    EXPECT_TRUE(file.readAll().contains("<nsi_fkko type=\"object\" ref=\"Rpn.Services.Nsi.Models.Fkko\" readonly=\"true\">"
                                        "<code>73310001724</code>"));

    // a packet without report: its message, the report stays
    const QString packet = folder.filePath(QStringLiteral("packet.xml"));
    QFile out(packet);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<DATA_PACKET_NI><ORG_INFO><INN>7701000002</INN><SNAME>ООО \"Полигон\"</SNAME></ORG_INFO></DATA_PACKET_NI>");
    // Closing flushes the packet to disk before the form reads it.
    out.close();
    form.ChooseXmlFile = [&] { return packet; };
    // Answers No to any question, so the load does not wait for a user. The handler is taken off
    // again below.
    DM->Ask = [](const QString&) { return TAnswer::No; };
    {
        MessageBoxWatch watch;
        form.Load2tpFromXML();
        EXPECT_EQ(watch.Boxes, QStringList(QStringLiteral("Сообщение...|") + F2tpNoReportText));
    }
    DM->Ask = nullptr;
    // The line inserted at the start is still the one line of the form after the refused packet.
    EXPECT_EQ(form.Lines->RecordCount(), 1);
}

}   // namespace
