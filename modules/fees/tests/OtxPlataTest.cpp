// The fee over a production structure: the list of a region, the marks of the structure per host
// user, the walk over marked leaves, the summation into the docked title sheet, the export's flag
// and the setting of CONST row 9001.

#include "FeeDemoDatabase.h"
#include "FeeFixture.h"

#include "modules/fees/ui/declaration/GlobalTitleWnd.h"
#include "modules/fees/ui/declaration/PaymentTitleWnd.h"
#include "modules/fees/ui/flaring/MainPNG.h"
#include "modules/fees/ui/waste/OtxPlata.h"
#include "modules/fees/ui/waste/PaymentForm.h"
#include "modules/fees/ui/waste/SetUpPaymentWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/CBTreeView.h"
#include "shared/forms/DTree.h"
#include "shared/forms/TreeNodes.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/host/Library.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <memory>

using namespace feecalc;

namespace {

class OtxPlataTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        for (const char* table : {"WASTE_FACTORYLIST", "WASTE_PAY", "PAYMENT_TITLE"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        FS.Kodp = QStringLiteral("0000001");
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2019");
        FS.AppType = 1;
        FS.WinUser = QStringLiteral("engineer");
    }
    void TearDown() override
    {
        while (DM)
            CloseFeeData();
    }
    static QTreeWidgetItem* Node(const TOtxPlata& window, const QString& code)
    {
        for (QTreeWidgetItemIterator it(window.FactoryTreeView); *it; ++it)
            if (window.NodeCode(*it) == code)
                return *it;
        return nullptr;
    }
    static int Image(const QTreeWidgetItem* node) { return node->data(0, NodeImageIndexRole).toInt(); }
    // A node of the structure with its code's position.
    static QTreeWidgetItem* AddNode(TOtxPlata& window, QTreeWidgetItem* parent, const QString& code, bool marked)
    {
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(window.FactoryTreeView);
        node->setText(0, code);
        node->setData(0, NodeStateIndexRole, window.StructureCodes.size());
        node->setData(0, NodeImageIndexRole, marked ? 147 : 146);
        window.StructureCodes << code;
        return node;
    }
};

TEST_F(OtxPlataTest, WithoutARegionTheListIsEmpty)
{
    FS.Kodp = QStringLiteral("0000002");
    FS.Region = QStringLiteral("0");
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_) values (1901, '0000002', '46', 2019)"));
    TOtxPlata window(1);
    EXPECT_TRUE(window.NatureUserView);
    EXPECT_TRUE(window.spisok->Active());
    EXPECT_EQ(window.spisok->RecordCount(), 0);
    DM->ExecSqlText(QStringLiteral("delete from WASTE_PAYMENT where ID = 1901"));
}

TEST_F(OtxPlataTest, WithoutANatureUserTheListActionsWaitForAList)
{
    FS.Kodp.clear();
    TOtxPlata window(1);
    ASSERT_FALSE(window.NatureUserView);   // the region view opens no list
    EXPECT_FALSE(window.spisok->Active());
    EXPECT_FALSE(window.ExpandAct->isEnabled());
    EXPECT_FALSE(window.CollapceAct->isEnabled());
}

TEST_F(OtxPlataTest, LeafMarksStayWithTheirUserBranchMarksDoNot)
{
    {
        TOtxPlata window(3);
        QTreeWidgetItem* head = Node(window, QStringLiteral("0000001"));
        QTreeWidgetItem* leaf = Node(window, QStringLiteral("0000001001"));
        ASSERT_NE(head, nullptr);
        ASSERT_NE(leaf, nullptr);
        window.ToggleMark(leaf);
        EXPECT_EQ(Image(leaf), 147);
        window.ToggleMark(head);
        EXPECT_GE(head->data(0, NodeStateIndexRole).toInt(), 100000);
    }
    {
        TOtxPlata again(3);
        EXPECT_EQ(Image(Node(again, QStringLiteral("0000001001"))), 147);
        EXPECT_LT(Node(again, QStringLiteral("0000001"))->data(0, NodeStateIndexRole).toInt(), 100000);
        EXPECT_EQ(again.MarkedCodes, QStringList{QStringLiteral("0000001001")});
    }
    FS.WinUser = QStringLiteral("somebody else");
    TOtxPlata other(3);
    EXPECT_EQ(Image(Node(other, QStringLiteral("0000001001"))), 146);
    EXPECT_TRUE(other.MarkedCodes.isEmpty());
}

TEST_F(OtxPlataTest, DepthOneTakesTheFollowingBranches)
{
    TOtxPlata window(3);
    window.FactoryTreeView->clear();
    window.StructureCodes.clear();
    QTreeWidgetItem* head = AddNode(window, nullptr, QStringLiteral("H"), false);
    QTreeWidgetItem* first = AddNode(window, head, QStringLiteral("A"), false);
    AddNode(window, first, QStringLiteral("a1"), true);
    AddNode(window, first, QStringLiteral("a2"), false);
    QTreeWidgetItem* second = AddNode(window, head, QStringLiteral("B"), false);
    AddNode(window, second, QStringLiteral("b1"), true);
    QStringList list;
    window.GetChecked(list, first, 0);
    EXPECT_EQ(list, QStringList{QStringLiteral("a1")});
    list.clear();
    window.GetChecked(list, first, 1);
    EXPECT_EQ(list, (QStringList{QStringLiteral("a1"), QStringLiteral("b1")}));
    list.clear();
    window.GetChecked(list, head, 1);
    EXPECT_EQ(list, (QStringList{QStringLiteral("a1"), QStringLiteral("b1")}));
}

TEST_F(OtxPlataTest, SummingTwoSubdivisionsAddsTheirFees)
{
    // the year's totals of the wastes other than solid municipal waste (type 2000)
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAY (KODP, REG, YEAR_, PQ, LTPLATA) values ('0000001001', '46', 2019, "
                                   "2017, 100)"));
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAY (KODP, REG, YEAR_, PQ, LTPLATA) values ('0000002', '46', 2019, "
                                   "2017, 60)"));
    TOtxPlata window(3);
    ASSERT_NE(window.TitleWindow, nullptr);
    window.SummPayment({QStringLiteral("0000001001"), QStringLiteral("0000002")}, 1);
    EXPECT_EQ(window.TitleWindow->LineEdits.value(QStringLiteral("020"))->text(), QStringLiteral("160,00"));
    EXPECT_EQ(window.TitleWindow->LineEdits.value(QStringLiteral("100"))->text(), QStringLiteral("160,00"));
    // the block's lines numbered as before 2019 reach their boxes of 2019: the payable total 130 the
    // box 150, the amounts to pay 150 and 154 (160 less no advances) the boxes 180 and 184
    for (const char* line : {"150", "180", "184"})
        EXPECT_EQ(window.TitleWindow->LineEdits.value(QLatin1String(line))->text(), QStringLiteral("160,00")) << line;
    EXPECT_EQ(window.TitleWindow->LineEdits.value(QStringLiteral("194"))->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(window.ProgressStrip->isHidden());
}

TEST_F(OtxPlataTest, ExportFrom2018SetsTheInversionFlag)
{
    FS.Year = QStringLiteral("2018");
    TOtxPlata window(3);
    EXPECT_FALSE(window.ExportInvertedItem->isVisible());
    EXPECT_EQ(window.ExportDescribedItem->text(), QStringLiteral("Фактический формат версия 1.8"));
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.ExportDescribedItem->trigger();   // nothing marked: the message, but the flag is set
    EXPECT_EQ(seen.Text, QStringLiteral("Необходимо отметить одно или несолько подразделений уровня"));
    EXPECT_TRUE(window.TitleWindow->InvertLines130And150);

    FS.Year = QStringLiteral("2017");
    TOtxPlata older(3);
    TMessageBoxSeen again;
    WhenMessageBox(again);
    older.ExportDescribedItem->trigger();
    EXPECT_FALSE(older.TitleWindow->InvertLines130And150);
}

TEST_F(OtxPlataTest, TheSettingOfMultiLevelEnterprises)
{
    const auto stored = [] {
        return DM->QueryFirstValue(QStringLiteral("select TEXT || '/' || VAL from CONST where ID = 9001"));
    };
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 9001"));
    DM->ExecSqlText(QStringLiteral("insert into CONST (ID, TEXT, VAL) values (9001, '1', '2')"));
    WhenModal([](QWidget* dialog) {
        auto* window = static_cast<TSetUpPaymentWnd*>(dialog);
        EXPECT_TRUE(window->SubdivisionsOnly->isChecked());   // a VAL other than 1
        window->EveryLevel->setChecked(true);
        window->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    });
    EXPECT_FALSE(ShowPaymentSetupWindow());
    EXPECT_EQ(stored(), QStringLiteral("1/2"));

    TSetUpPaymentWnd second(nullptr);
    second.EveryLevel->setChecked(true);
    second.Apply();
    EXPECT_TRUE(second.Confirmed);
    EXPECT_EQ(stored(), QStringLiteral("1/1"));
    TSetUpPaymentWnd first(nullptr);
    EXPECT_TRUE(first.EveryLevel->isChecked());
    first.SubdivisionsOnly->setChecked(true);
    first.Apply();
    EXPECT_EQ(stored(), QString());
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 9001"));
}

TEST_F(OtxPlataTest, TheLayoutFollowsTheViewTheWidthAndTheHiddenPanel)
{
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_) values (1902, '0000001', '46', 2019)"));
    {
        TOtxPlata window(1);
        EXPECT_FALSE(window.InfoButton->isVisibleTo(&window));   // a nature user is chosen
        ASSERT_FALSE(window.spisok->IsEmpty());
        EXPECT_GT(window.spisok->FieldByName(QStringLiteral("PRFLAG"))->AsInteger(), 0);   // drawn as a folder
        EXPECT_TRUE(window.ExpandAct->isEnabled());

        window.show();
        window.resize(2000, 1000);
        EXPECT_EQ(window.DBGrid->parentWidget(), window.ListStrip);
        EXPECT_TRUE(window.ListStrip->isVisibleTo(&window));
        EXPECT_TRUE(window.SubjView->isVisibleTo(&window));
        EXPECT_FALSE(window.TreeHeader->isVisibleTo(&window));   // no structure tree
        EXPECT_EQ(window.DBGrid->Column(1)->Title(), QStringLiteral("Природопользователь"));
        EXPECT_EQ(window.Splitter->sizes().value(0), 260);

        window.resize(700, 500);
        EXPECT_EQ(window.DBGrid->parentWidget()->objectName(), QStringLiteral("LeftPanel"));
        EXPECT_FALSE(window.ListStrip->isVisibleTo(&window));
        EXPECT_FALSE(window.SubjView->isVisibleTo(&window));
        EXPECT_EQ(window.DBGrid->Column(1)->Title(), QStringLiteral("Природопольз."));
    }
    {
        TOtxPlata structure(2);
        structure.show();
        structure.resize(2000, 1000);
        EXPECT_TRUE(structure.TreeHeader->isVisibleTo(&structure));
        structure.HideLeftButton->click();
        EXPECT_EQ(structure.Splitter->sizes().value(0), 0);
        EXPECT_TRUE(structure.ShowLeftButton->isVisibleTo(&structure));
        EXPECT_FALSE(structure.HideLeftButton->isVisibleTo(&structure));
        structure.resize(1900, 1000);   // stays hidden
        EXPECT_EQ(structure.Splitter->sizes().value(0), 0);
        structure.ShowLeftButton->click();
        EXPECT_EQ(structure.Splitter->sizes().value(0), 250);
        EXPECT_TRUE(structure.HideLeftButton->isVisibleTo(&structure));
    }
    FS.Kodp = QStringLiteral("0");
    TOtxPlata regions(1);
    EXPECT_TRUE(regions.InfoButton->isVisibleTo(&regions));
    EXPECT_FALSE(regions.NatureUserView);
    regions.show();
    regions.resize(1000, 700);
    EXPECT_FALSE(regions.ListStrip->isVisibleTo(&regions));
    EXPECT_TRUE(regions.SubjView->isVisibleTo(&regions));
    DM->ExecSqlText(QStringLiteral("delete from WASTE_PAYMENT where ID = 1902"));
}

TEST_F(OtxPlataTest, TheFeeWindowsSettingOfAGroupAsksForTheNextEntry)
{
    TOtxPlata window(2);
    ASSERT_NE(window.FeeWindow, nullptr);
    ASSERT_TRUE(window.FeeWindow->SetupAct->isEnabled());   // 0000001 has subdivisions
    WhenModal([](QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("OkButton"))->click(); });
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.FeeWindow->SetupAct->trigger();
    EXPECT_EQ(seen.Caption, QStringLiteral("Внимание!"));
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Изменен способ начисления платы")));
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 9001"));
}


// Two workshops of the group with a permit and a waste each, and the report library beside the
// module, so that the docked fee window's rows and prints can be told apart by workshop.
class DockedFeeWindowTest : public OtxPlataTest
{
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        OtxPlataTest::SetUp();
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ, INN, OWNERID) values ('0000001002', 'Цех кислоты', '7701000001', '0000001')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001002', '46')",
                 "insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMN, LIMD1, LIMD2, IDPOL, KECW) values (601, "
                 "'0000001001', '46', 2019, '46-601', '2019-01-01', '2019-12-31', -1, 1)",
                 "insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMN, LIMD1, LIMD2, IDPOL, KECW) values (602, "
                 "'0000001002', '46', 2019, '46-602', '2019-01-01', '2019-12-31', -1, 1)",
                 "insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, NKTV, KTV786) values (611, 601, "
                 "'0000001001', '46', 2019, 4, 'Шлам аммиачной воды', '73310001724')",
                 "insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, NKTV, KTV786) values (612, 602, "
                 "'0000001002', '46', 2019, 4, 'Кислый гудрон', '44211101494')",
             })
            DM->ExecSqlText(QString::fromUtf8(statement));
        FS.ModuleFolder = folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), folder.filePath(QStringLiteral("шаблоны")));
        LoadReportLibrary(FS.ModuleFolder);
    }
    void TearDown() override
    {
        UnloadReportLibrary();
        for (const char* statement : {"delete from WASTE_PAYMENT where ID in (611, 612)",
                                      "delete from WASTE_PMAIN where ID in (601, 602)",
                                      "delete from SPISOKKR where KODP = '0000001002'",
                                      "delete from B0002 where KOD = '0000001002'"})
            DM->ExecSqlText(QString::fromUtf8(statement));
        OtxPlataTest::TearDown();
    }
    // The waste names the docked window lists.
    static QStringList Shown(const TPaymentForm& fee)
    {
        QStringList names;
        for (fee.Payments->First(); !fee.Payments->Eof(); fee.Payments->Next())
            names << fee.Payments->FieldByName(QStringLiteral("NKTV"))->AsString();
        return names;
    }
    // The text of the report of order № 182 the docked window prints.
    QString Printed(TPaymentForm& fee, const QString& name)
    {
        const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
        PrintShownReportInto(pdf);
        fee.PrintItemClick(7, QString());
        StopPrintingShownReports();
        return PdfTextLines(pdf).join(QLatin1Char(' '));
    }
};

TEST_F(DockedFeeWindowTest, TheStructuresFeeWindowFollowsTheSubdivisionPicked)
{
    TOtxPlata window(2);
    ASSERT_NE(window.FeeWindow, nullptr);
    EXPECT_EQ(OtxPlataWindow(), &window);
    const struct
    {
        const char* Code;
        const char* Waste;
        const char* Name;
        const char* Other;
    } picks[] = {{"0000001001", "Шлам аммиачной воды", "Цех аммиака", "Кислый гудрон"},
                 {"0000001002", "Кислый гудрон", "Цех кислоты", "Шлам аммиачной воды"}};
    for (const auto& pick : picks) {
        const QString code = QLatin1String(pick.Code);
        window.FactoryTreeView->setCurrentItem(Node(window, code));
        EXPECT_EQ(FS.Kodp, code);
        EXPECT_EQ(window.FeeWindow->Calc.Kodp, code);
        EXPECT_EQ(window.FeeWindow->Permits->FieldByName(QStringLiteral("KODP"))->AsString(), code);
        EXPECT_EQ(Shown(*window.FeeWindow), QStringList{QString::fromUtf8(pick.Waste)});
        const QString text = Printed(*window.FeeWindow, code);
        EXPECT_TRUE(text.contains(QString::fromUtf8(pick.Name))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QString::fromUtf8(pick.Waste))) << qPrintable(text);
        EXPECT_FALSE(text.contains(QString::fromUtf8(pick.Other))) << qPrintable(text);
    }
}

TEST_F(DockedFeeWindowTest, TheListsRowIsPrintedAndTheChosenGroupKept)
{
    TOtxPlata window(1);
    ASSERT_NE(window.FeeWindow, nullptr);
    window.ExpandAct->trigger();   // the group's workshops
    EXPECT_EQ(window.ListCode(), QStringLiteral("0000001001"));
    EXPECT_EQ(Shown(*window.FeeWindow), QStringList{QStringLiteral("Шлам аммиачной воды")});
    window.spisok->Next();
    ASSERT_EQ(window.ListCode(), QStringLiteral("0000001002"));
    EXPECT_EQ(Shown(*window.FeeWindow), QStringList{QStringLiteral("Кислый гудрон")});
    const QString text = Printed(*window.FeeWindow, QStringLiteral("row"));
    EXPECT_TRUE(text.contains(QStringLiteral("Цех кислоты"))) << qPrintable(text);
    EXPECT_EQ(FS.Kodp, QStringLiteral("0000001"));   // the group stays chosen
}

TEST_F(DockedFeeWindowTest, TheFeeWindowTakesTheRegionPicked)
{
    TOtxPlata window(1);
    ASSERT_NE(window.FeeWindow, nullptr);
    EXPECT_EQ(window.FeeWindow->Calc.Region, QStringLiteral("46"));
    QTreeWidgetItem* district = nullptr;
    for (QTreeWidgetItemIterator it(window.SubjView); *it; ++it)
        if (window.NodeCode(*it) == QLatin1String("46203"))
            district = *it;
    ASSERT_NE(district, nullptr);
    window.SubjViewChange(district);
    EXPECT_EQ(FS.Region, QStringLiteral("46203"));
    EXPECT_EQ(window.FeeWindow->Calc.Region, QStringLiteral("46203"));
    EXPECT_EQ(window.FeeWindow->RegionCodes, QStringList{QStringLiteral("46203")});
    EXPECT_EQ(window.FeeWindow->RegionKoef->Params().ParamByName(QStringLiteral("pREG")).AsString(),
              QStringLiteral("46203"));
}

// After the general information a title sheet opened beside the structure window joins its panel.
TEST_F(OtxPlataTest, TheGeneralInformationDocksATitleSheetIntoTheStructure)
{
    TOtxPlata window(3);
    auto title = std::make_unique<TPaymentTitleWnd>(nullptr, 1);
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);   // basicinfo is not beside the tests
        title->GeneralInfoActExecute();
    }
    EXPECT_TRUE(title->Docked);
    EXPECT_EQ(title->parentWidget(), window.PDVPanel);
    title.reset();
}

TEST_F(OtxPlataTest, CollectingWantsABranch)
{
    TOtxPlata window(3);
    window.FactoryTreeView->setCurrentItem(Node(window, QStringLiteral("0000001")));
    EXPECT_TRUE(window.GetVasteAct->isEnabled());
    window.FactoryTreeView->setCurrentItem(Node(window, QStringLiteral("0000001001")));
    EXPECT_FALSE(window.GetVasteAct->isEnabled());
}
}   // namespace

namespace {

// The demo enterprise's declaration of last year: its title sheet with the advance payments made,
// its production structure with the title sheet docked, summing the two workshops, the analysis of
// the workshops by OKTMO and KBK (printed with its rows as DS1) and the ammonia workshop's flaring
// fee. Its pictures:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/feecalc_tests --gtest_filter='*DemoDeclaration*'
TEST_F(OtxPlataTest, DemoDeclarationShows)
{
    FeeDemoDatabase demo;
    ASSERT_EQ(demo.Error, QString());
    const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    FS.Kodp = QStringLiteral("0000001");
    FS.Region = QStringLiteral("46");
    FS.Year = QString::number(QDate::currentDate().year() - 1);
    {
        TPaymentTitleWnd title(nullptr, 1);
        title.PeriodBox->setCurrentIndex(5);
        title.PrepareData(FS.Kodp, {});
        title.UpdateData(FS.Kodp);
        title.resize(1280, 800);
        title.show();
        title.PageControl->setCurrentIndex(title.PageControl->indexOf(title.Page3b->parentWidget()->parentWidget()));
        QApplication::processEvents();
        EXPECT_EQ(title.LineEdits.value(QStringLiteral("171"))->text(), QStringLiteral("3000,00"));
        EXPECT_EQ(title.AuthorityEdit->text(), QStringLiteral("Департамент Росприроднадзора по Центральному федеральному округу"));
        if (!shots.isEmpty())
            title.grab().save(shots + QStringLiteral("/fees-title-sheet.png"));
        title.close();
    }
    FS.Region = QStringLiteral("50");
    {
        TOtxPlata window(3);
        window.resize(1280, 800);
        window.show();
        window.SummPayment({QStringLiteral("0000001001"), QStringLiteral("0000001002")}, 1);
        QApplication::processEvents();
        ASSERT_NE(window.TitleWindow, nullptr);
        EXPECT_EQ(window.TitleWindow->LineEdits.value(QStringLiteral("024"))->text(), QStringLiteral("6000,75"));
        if (!shots.isEmpty())
            window.grab().save(shots + QStringLiteral("/fees-structure-title-sheet.png"));
        window.close();
    }
    // the analysis of the workshops' declaration by OKTMO and KBK
    {
        FS.WinUser = QStringLiteral("engineer");
        for (const char* code : {"0000001001", "0000001002"})
            DM->ExecSqlText(QStringLiteral("update or insert into WASTE_FACTORYLIST (KODP, FLAG, COMPUTER) values (:pKODP, 1, "
                                           "'engineer') matching (KODP, COMPUTER)"),
                            {QLatin1String(code)});
        TGlobalTitleWnd analysis(nullptr, 0);
        EXPECT_EQ(analysis.MarkedCodes.size(), 2);
        analysis.PeriodBox->setCurrentIndex(4);
        analysis.UpdateSpisok(FS.Kodp);
        analysis.PrepareBases();
        EXPECT_EQ(analysis.SelectionLabel->text(), QStringLiteral("Без отбора"));
        EXPECT_EQ(analysis.Result->RecordCount(), 2);
        EXPECT_DOUBLE_EQ(analysis.Totals.Bsaldo, 6000.75);
        EXPECT_DOUBLE_EQ(analysis.Totals.Avans, 4500);
        EXPECT_DOUBLE_EQ(analysis.Totals.EsaldoD, 1500.75);
        analysis.Result->Last();
        EXPECT_EQ(analysis.Result->FieldByName(QStringLiteral("kbk"))->AsString(), QStringLiteral("ИТОГО:"));

        analysis.SummActExecute();   // by workshop: the acid workshop paid more than it owes
        EXPECT_EQ(analysis.Result->RecordCount(), 3);
        bool refunded = false;
        for (analysis.Result->First(); !analysis.Result->Eof(); analysis.Result->Next())
            if (analysis.Result->FieldByName(QStringLiteral("kodp"))->AsString() == QLatin1String("0000001002"))
                refunded = analysis.Result->FieldByName(QStringLiteral("esaldo_k"))->AsFloat() > 699.74;
        EXPECT_TRUE(refunded);
        // the print hands the rows to the Java bridge as DS1
        QTemporaryDir folder;
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), folder.filePath(QStringLiteral("шаблоны"))));
        FS.ModuleFolder = folder.path() + QLatin1Char('/');
        ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
        {
            MessageBoxWatch watch(QMessageBox::Ok, true);
            analysis.Print();
        }
        const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
        const auto lastReport = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastReport");
        ASSERT_NE(lastCall, nullptr);
        ASSERT_NE(lastReport, nullptr);
        const QString call = FromWin1251(lastCall());
        EXPECT_TRUE(call.contains(QStringLiteral("шаблоны/PaymentAnalyzeF.jdbr|"))) << qPrintable(call);
        EXPECT_TRUE(call.contains(QStringLiteral("~_ИтогоКУплате=1500.75~"))) << qPrintable(call);
        const QString report = FromWin1251(lastReport());
        EXPECT_TRUE(report.contains(QStringLiteral("ИТОГО:"))) << qPrintable(report);

        analysis.resize(1280, 800);
        analysis.show();
        QApplication::processEvents();
        if (!shots.isEmpty())
            analysis.grab().save(shots + QStringLiteral("/fees-declaration-analysis.png"));
        analysis.close();
        DM->ExecSqlText(QStringLiteral("delete from WASTE_FACTORYLIST"));
    }
    // the ammonia workshop's flaring fee of the first quarter
    FS.Year = QString::number(QDate::currentDate().year() - 1);
    {
        TMainPNGwnd flaring(nullptr);
        flaring.YearEdit->setText(FS.Year);
        flaring.ShowTree();
        ASSERT_GE(flaring.Tree->topLevelItemCount(), 1);
        QTreeWidgetItem* workshop = nullptr;
        for (QTreeWidgetItemIterator it(flaring.Tree); *it; ++it)
            if (TCBTreeNode::From(*it)->Code == QLatin1String("0000001001"))
                workshop = *it;
        ASSERT_NE(workshop, nullptr);
        flaring.Tree->setCurrentItem(workshop);
        EXPECT_TRUE(flaring.SourcePage->isVisibleTo(&flaring));
        EXPECT_EQ(flaring.ZLabel->text(), QStringLiteral("Z = S / V * 100% = 120.00 / 4800.00 * 100% = 2.50"));
        flaring.resize(1280, 800);
        flaring.show();
        QApplication::processEvents();
        if (!shots.isEmpty())
            flaring.grab().save(shots + QStringLiteral("/fees-flaring.png"));
        flaring.close();
    }
}

}   // namespace
