// The navigator over the demo database: the module's form docks into it, and choosing a region
// and an enterprise with the mouse reports the choice to the form.

#include "shared/nav/PRNodes.h"
#include "shared/nav/RFormObj.h"
#include "shared/nav/TickTable.h"

#include "NavTestSupport.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/CBTreeView.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/FindForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

using NavigatorTest = DemoDatabase;

// A form that offers the navigator one filter box: enterprises listed in the town.
class TFilteringForm : public THostForm
{
public:
    bool getHasFilter() override { return true; }
    QStringList getFilter() override
    {
        return {QStringLiteral("В городе=select count(*) from SPISOKKR where KODP = :KODP and NGDU = '5020101'")};
    }
};

struct TOpened
{
    QString factory, region, year;
};

QTreeWidgetItem* NodeNamed(QTreeWidget* tree, const QString& text)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == text)
            return *it;
    return nullptr;
}

void Click(QTreeWidget* tree, QTreeWidgetItem* node)
{
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    QApplication::processEvents();   // the wait window of a long list has come and gone
}

void ClickRow(TKVGrid* grid, int row)
{
    const QModelIndex cell = grid->model()->index(row, grid->model()->columnCount() - 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

// The demo enterprise's tree in the demo region.
void ShowDemoEnterpriseTree(TRFormObj& navigator, TempDatabase& db)
{
    navigator.Transaction = &db.Transaction();
    navigator.Factory = QStringLiteral("0000001");
    navigator.Region = QStringLiteral("50");
    navigator.SetViewMode(vmTree);
}

}   // namespace

TEST_F(NavigatorTest, ChoosingARegionAndAnEnterpriseOpensItInTheDockedForm)
{
    THostForm form;
    TRFormObj navigator(&form);
    navigator.Transaction = &db.Transaction();
    navigator.Region = QStringLiteral("50");
    navigator.Year = QStringLiteral("2024");
    std::vector<TOpened> opened;
    navigator.OnOpenBase = [&] {
        opened.push_back({navigator.Factory, navigator.Region, navigator.Year});
        form.Shown->setText(navigator.Factory);
    };
    bool ran = false;
    WhileShown(navigator, [&](TRF* window) {
        form.ManualDock(window->Panel70);   // the region layout leaves docking to the module
        EXPECT_EQ(form.Shown->window(), window);
        EXPECT_EQ(window->spisok->FieldByName(QStringLiteral("KODP"))->AsString(), QStringLiteral("0000001"));

        opened.clear();
        Click(window->SubjView, NodeNamed(window->SubjView, QStringLiteral("Одинцовский район")));
        ClickRow(window->DBGrid, 0);
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back().factory, QStringLiteral("0000002"));
        EXPECT_EQ(opened.back().region, QStringLiteral("50202"));
        EXPECT_EQ(opened.back().year, QStringLiteral("2024"));
        EXPECT_EQ(form.Shown->text(), QStringLiteral("0000002"));
        EXPECT_TRUE(window->PanelName->text().contains(QStringLiteral("Данные за 2024 год")));

        // Back to the whole region, down into the demo enterprise's workshops and up again.
        Click(window->SubjView, NodeNamed(window->SubjView, QStringLiteral("Московская область")));
        EXPECT_EQ(window->RowCount, 3);
        ClickRow(window->DBGrid, 0);
        EXPECT_EQ(opened.back().factory, QStringLiteral("0000001"));
        QTest::mouseClick(window->SpeedButton5, Qt::LeftButton);
        EXPECT_EQ(window->RowCount, 2);
        ClickRow(window->DBGrid, 1);
        EXPECT_EQ(opened.back().factory, QStringLiteral("0000001002"));
        QTest::mouseClick(window->SpeedButton6, Qt::LeftButton);
        EXPECT_EQ(window->RowCount, 3);
        EXPECT_EQ(window->spisok->FieldByName(QStringLiteral("KODP"))->AsString(), QStringLiteral("0000001"));

        // All levels of the enterprise, and back to the level shown before.
        QTest::mouseClick(window->SpeedButton11, Qt::LeftButton);
        EXPECT_EQ(window->RowCount, 3);
        EXPECT_FALSE(window->DrilledDown);
        ClickRow(window->DBGrid, 2);
        EXPECT_EQ(opened.back().factory, QStringLiteral("0000001002"));
        QTest::mouseClick(window->SpeedButton12, Qt::LeftButton);
        EXPECT_EQ(window->spisok->FieldByName(QStringLiteral("KODP"))->AsString(), QStringLiteral("0000001"));
        EXPECT_FALSE(window->SpeedButton12->isVisible());

        // The region tree and the list hide behind the strip and come back.
        QTest::mouseClick(window->SpeedButton1, Qt::LeftButton);
        EXPECT_FALSE(window->SubjView->isVisible());
        EXPECT_TRUE(window->Panel4->isVisible());
        QTest::mouseClick(window->SpeedButton4, Qt::LeftButton);
        EXPECT_TRUE(window->SubjView->isVisible());
        EXPECT_TRUE(window->DBGrid->isVisible());
        ran = true;
    });
    navigator.Execute();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(navigator.isActive());
    EXPECT_EQ(navigator.Window(), nullptr);
    EXPECT_FALSE(form.Docked());   // the form survives the window
}

TEST_F(NavigatorTest, TheTreeLayoutDocksTheFormAndOpensTheChosenSubdivision)
{
    TFilteringForm form;
    TRFormObj navigator(&form);
    navigator.Transaction = &db.Transaction();
    navigator.Factory = QStringLiteral("0000001");
    navigator.Region = QStringLiteral("50");
    navigator.Year = QStringLiteral("2024");
    navigator.SetViewMode(vmTree);
    QStringList opened;
    navigator.OnOpenBase = [&] { opened << navigator.Factory; };
    WhileShown(navigator, [&](TRF* window) {
        EXPECT_EQ(form.Shown->window(), window);
        EXPECT_TRUE(window->Panel9->isAncestorOf(form.Shown));
        TCBTreeView* tree = window->PRTreeView;
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* top = tree->topLevelItem(0);
        EXPECT_EQ(TCBTreeNode::From(top)->Code, QStringLiteral("0000001"));
        ASSERT_EQ(top->childCount(), 2);
        EXPECT_EQ(TCBTreeNode::From(top->child(0))->Code, QStringLiteral("0000001001"));
        Click(tree, top->child(1));
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_EQ(opened.back(), QStringLiteral("0000001002"));

        // The form's filter box marks the workshops in the town, which the painter draws bold.
        ASSERT_FALSE(window->FilterPanel->isHidden());
        EXPECT_FALSE(TCBTreeNode::From(top)->Selected);
        EXPECT_TRUE(TCBTreeNode::From(top->child(0))->Selected);
        QColor color, background;
        QFont font;
        navigator.SetSelectedCheck(true);
        tree->NodeShowParams(top->child(0), color, background, font);
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(color, QColor(0x808080));   // no data known
        auto* box = window->FilterPanel->findChild<QCheckBox*>();
        ASSERT_NE(box, nullptr);
        box->click();   // unticked: no node is marked
        EXPECT_FALSE(TCBTreeNode::From(top->child(0))->Selected);
    });
    navigator.Execute();
}

TEST_F(NavigatorTest, ADockedFormKeepsItsContentWhenTheWindowIsLeftByEscape)
{
    THostForm form;
    TRFormObj navigator(&form);
    ShowDemoEnterpriseTree(navigator, db);
    navigator.OnBeforeShow = [](TRFormObj* sender) {
        QTimer::singleShot(0, sender, [sender] { QTest::keyClick(sender->Window(), Qt::Key_Escape); });
    };
    navigator.Execute();
    EXPECT_EQ(navigator.Window(), nullptr);
    EXPECT_FALSE(form.Docked());
    ASSERT_TRUE(form.DocPanel);   // not freed with the window
    EXPECT_EQ(form.Shown->window(), &form);
}

TEST_F(NavigatorTest, AUserWithRowsOnlyForOtherEnterprisesSeesTheFormHidden)
{
    db.Exec(QStringLiteral("insert into USER_FACTORY_ACCESS (NAME, KODP) values ('ИВАНОВ', '0000003')"));
    db.Transaction().Commit();
    const struct
    {
        const char* user;
        bool opens;
    } cases[] = {{"", true}, {"ПЕТРОВ", true}, {"ИВАНОВ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        THostForm form;
        TRFormObj navigator(&form);
        navigator.Transaction = &db.Transaction();
        navigator.Region = QStringLiteral("50");
        navigator.User = QString::fromUtf8(c.user);
        int calls = 0;
        navigator.OnOpenBase = [&] { ++calls; };
        WhileShown(navigator, [&](TRF* window) {
            form.ManualDock(window->Panel70);
            calls = 0;
            ClickRow(window->DBGrid, 1);   // 0000002
            EXPECT_EQ(calls > 0, c.opens);
            EXPECT_EQ(form.DocPanel->isVisibleTo(window), c.opens);
            ClickRow(window->DBGrid, 2);   // 0000003, open to all three
            EXPECT_TRUE(form.DocPanel->isVisibleTo(window));
        });
        navigator.Execute();
    }
}

TEST_F(NavigatorTest, ExtraFieldListsOfUnequalLengthStopBeforeTheWindowShows)
{
    THostForm form;
    TRFormObj navigator(&form);
    navigator.Transaction = &db.Transaction();
    navigator.DopFieldNames = {QStringLiteral("b.INN INN2"), QStringLiteral("-KODP")};
    navigator.DopFieldCaptions = {QStringLiteral("ИНН")};
    bool shown = false;
    navigator.OnBeforeShow = [&](TRFormObj*) { shown = true; };
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    navigator.Execute();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(navigator.isActive());
}

TEST_F(NavigatorTest, TheEnterpriseTreeKeepsItsMarksPerWorkstation)
{
    TCBTreeView tree;
    {
        TPRNodes nodes(QStringLiteral("0000001"), QStringLiteral("WATER_FACTORYLIST"), 0, &db.Database(), &tree, 0, 2024,
                       QStringLiteral("50"));
        ASSERT_EQ(tree.topLevelItemCount(), 1);
        nodes.FindNode(QStringLiteral("0000001002"))->SetChecked(true);
        EXPECT_EQ(nodes.MarkedCodes(tree.topLevelItem(0)), QStringList{QStringLiteral("0000001002")});
        nodes.SaveMarks();
    }
    TPRNodes again(QString(), QStringLiteral("WATER_FACTORYLIST"), 0, &db.Database(), &tree, 0, 2024, QStringLiteral("50"));
    // Without an enterprise the region's name heads the whole group.
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("Московская область"));
    ASSERT_NE(again.FindNode(QStringLiteral("0000001002")), nullptr);
    EXPECT_TRUE(again.FindNode(QStringLiteral("0000001002"))->IsChecked());
    EXPECT_FALSE(again.FindNode(QStringLiteral("0000001001"))->IsChecked());

    const TPrRegInfo where = TPRNodes::RegionInfo(QStringLiteral("0000001"));
    EXPECT_EQ(QStringList({where.Region, where.RegionName, where.Okato, where.Oktmo, where.OkatoName}),
              QStringList({QStringLiteral("50"), QStringLiteral("Московская область"), QStringLiteral("46409000000"),
                           QStringLiteral("46709000"), QStringLiteral("г. Дзержинский")}));

    TPRNodes unknown(QStringLiteral("нет"), QStringLiteral("WATER_FACTORYLIST"), 0, &db.Database(), &tree, 0, 2024,
                     QStringLiteral("50"));
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral(" "));
}

TEST_F(NavigatorTest, TheListOrdersNamesAlphabeticallyWithYoAfterYe)
{
    int n = 0;
    for (const char* name : {"Жасмин", "Ёлочка", "ежевика", "Абрикос"}) {
        const QString code = QStringLiteral("990%1").arg(++n);
        db.Exec(QStringLiteral("insert into B0002 (KOD, SNAZ) values ('%1', '%2')").arg(code, QString::fromUtf8(name)));
        db.Exec(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values ('%1', '50203')").arg(code));
    }
    db.Transaction().Commit();
    TRF window;
    window.SetTransaction(&db.Transaction());
    window.Region = QStringLiteral("50203");
    window.ListLevel(QString());
    QStringList names;
    for (; !window.spisok->Eof(); window.spisok->Next())
        names << window.spisok->FieldByName(QStringLiteral("NAIP"))->AsString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Абрикос"), QStringLiteral("ежевика"), QStringLiteral("Ёлочка"),
                                  QStringLiteral("Жасмин")}));
}

TEST_F(NavigatorTest, AnElevenCharacterCodeListsTheEnterprisesOfThatTerritory)
{
    TRF window;
    window.SetTransaction(&db.Transaction());
    const auto codes = [&] {
        QStringList list;
        for (window.spisok->First(); !window.spisok->Eof(); window.spisok->Next())
            list << window.spisok->FieldByName(QStringLiteral("KODP"))->AsString();
        return list;
    };
    const struct
    {
        const char* region;
        QStringList top;
    } cases[] = {
        {"46409000000", {"0000001"}},                         // territory: the enterprise's own code
        {"46000000000", {"0000001", "0000002", "0000003"}},
        {"50202", {"0000002"}},                               // region: where the enterprise is listed
        {"0", {"0000001", "0000002", "0000003"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        window.Region = QString::fromLatin1(c.region);
        window.DrilledDown = false;
        window.ListLevel(QString());
        EXPECT_EQ(codes(), c.top);
    }
    window.Region = QStringLiteral("46409000000");
    EXPECT_TRUE(window.CaptionLine().contains(QStringLiteral("г. Дзержинский")));
    window.DrilledDown = true;
    window.ListLevel(QStringLiteral("0000001"));
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("0000001001"), QStringLiteral("0000001002")}));
}

TEST_F(NavigatorTest, TheListsSearchCountPrintButtonAndRegionPictures)
{
    THostForm form;
    TRFormObj navigator(&form);
    navigator.Transaction = &db.Transaction();
    navigator.Region = QStringLiteral("50");
    QMenu printMenu;
    QAction print(QStringLiteral("Печать выбросов"));
    int printed = 0;
    QObject::connect(&print, &QAction::triggered, [&] { ++printed; });
    navigator.PrintMenu = &printMenu;
    navigator.SetPrintAction(&print);
    WhileShown(navigator, [&](TRF* window) {
        EXPECT_EQ(window->PrintButton->menu(), &printMenu);   // the menu comes first
        navigator.SetPrintAction(&print);
        EXPECT_EQ(window->PrintButton->menu(), nullptr);
        QTest::mouseClick(window->PrintButton, Qt::LeftButton);
        EXPECT_EQ(printed, 1);

        EXPECT_EQ(window->RowCount, 3);
        EXPECT_EQ(window->StatusBar2Count->text(), QStringLiteral("3"));

        WhenModal([](QWidget* dialog) {
            auto* find = qobject_cast<TFindForm*>(dialog);
            ASSERT_TRUE(find);
            find->FindText->setText(QStringLiteral("стекло"));
            find->FromStartButton->setChecked(true);
            find->OkButton->click();
        });
        QTest::mouseClick(window->SpeedButton7, Qt::LeftButton);
        EXPECT_EQ(window->spisok->FieldByName(QStringLiteral("KODP"))->AsString(), QStringLiteral("0000003"));

        // A region with regions under it shows an open folder while expanded, a closed one else.
        QTreeWidgetItem* region = NodeNamed(window->SubjView, QStringLiteral("Московская область"));
        ASSERT_TRUE(region && region->childCount() > 0);
        const auto shows = [&](QStyle::StandardPixmap image) {
            return region->icon(0).pixmap(16).toImage() == window->style()->standardIcon(image).pixmap(16).toImage();
        };
        region->setExpanded(true);
        EXPECT_TRUE(shows(QStyle::SP_DirOpenIcon));
        region->setExpanded(false);
        EXPECT_TRUE(shows(QStyle::SP_DirClosedIcon));
    });
    navigator.Execute();
    EXPECT_EQ(printed, 1);
}

TEST_F(NavigatorTest, TheEnterpriseTreeIsSearchedAndTakesTheModulesAnswers)
{
    THostForm form;
    TRFormObj navigator(&form);
    ShowDemoEnterpriseTree(navigator, db);
    WhileShown(navigator, [&](TRF* window) {
        EXPECT_TRUE(navigator.GetCaptionText().contains(QStringLiteral("Демохимзавод")));
        navigator.SetHelp(QStringLiteral("land`intro"), true);
        EXPECT_EQ(window->HelpInstruction, QStringLiteral("land`intro"));

        TCBTreeView* tree = window->PRTreeView;
        QTreeWidgetItem* top = tree->topLevelItem(0);
        ASSERT_TRUE(top && top->childCount() == 2);
        navigator.SetHasData(QStringLiteral("0000001002"), true);
        EXPECT_TRUE(TCBTreeNode::From(top->child(1))->DataExists);
        EXPECT_FALSE(TCBTreeNode::From(top->child(0))->DataExists);

        window->activateWindow();
        tree->setFocus();
        const auto search = [&](const char* text) {
            WhenModal([text](QWidget* dialog) {
                auto* ask = qobject_cast<QInputDialog*>(dialog);
                ASSERT_TRUE(ask);
                EXPECT_EQ(ask->windowTitle(), QStringLiteral("Поиск"));
                ask->setTextValue(QString::fromUtf8(text));
                ask->accept();
            });
            QTest::keyClick(tree, Qt::Key_F, Qt::ControlModifier);
        };
        search("цех");
        EXPECT_EQ(tree->currentItem(), top->child(0));
        QTest::keyClick(tree, Qt::Key_F3);
        EXPECT_EQ(tree->currentItem(), top->child(1));
        TMessageBoxSeen notFound;
        WhenMessageBox(notFound);
        QTest::keyClick(tree, Qt::Key_F3);
        EXPECT_EQ(notFound.Text, QStringLiteral("ЦЕХ не найдено!"));
        EXPECT_EQ(tree->currentItem(), top->child(1));

        search("кислот");
        EXPECT_EQ(tree->currentItem(), top->child(1));
    });
    navigator.Execute();
    EXPECT_TRUE(navigator.GetCaptionText().isEmpty());
}

TEST_F(NavigatorTest, ADoubleClickTicksOrUnticksANodeWithEverythingBelowIt)
{
    const auto rows = [&](const char* user) {
        return db.FirstValue(QStringLiteral("select count(*) from WATER_FACTORYLIST where COMPUTER = '%1' and FLAG = 1")
                                 .arg(QString::fromUtf8(user)))
            .toInt();
    };
    db.Exec(QStringLiteral("insert into WATER_FACTORYLIST (KODP, FLAG, COMPUTER) values ('0000001002', 1, 'ПК1')"));
    db.Exec(QStringLiteral("insert into WATER_FACTORYLIST (KODP, FLAG, COMPUTER) values ('0000001001', 1, 'ПК2')"));
    db.Transaction().Commit();

    THostForm form;
    TRFormObj navigator(&form);
    ShowDemoEnterpriseTree(navigator, db);
    navigator.TableBird = QStringLiteral("water_factorylist");
    navigator.BirdField = QStringLiteral("FLAG");
    navigator.BirdFac = QStringLiteral("KODP");
    navigator.BirdUField = QStringLiteral("COMPUTER");
    navigator.glUser = QStringLiteral("ПК1");
    WhileShown(navigator, [&](TRF* window) {
        ASSERT_TRUE(window->Ticks && window->Ticks->Usable());
        TCBTreeView* tree = window->PRTreeView;
        QTreeWidgetItem* top = tree->topLevelItem(0);
        const auto doubleClick = [&] {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(top).center());
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(top).center());
        };
        doubleClick();   // unticked: the node and the unticked ones below it
        EXPECT_EQ(rows("ПК1"), 3);
        EXPECT_TRUE(window->Ticks->IsTicked(QStringLiteral("0000001001")));
        doubleClick();   // ticked: everything below goes
        EXPECT_EQ(rows("ПК1"), 0);
        EXPECT_EQ(rows("ПК2"), 1);   // another user's ticks stay
    });
    navigator.Execute();
}

TEST_F(NavigatorTest, ATicksTableIsUsedOnlyWhenTheCatalogueHasItAndItsColumns)
{
    const struct
    {
        const char *table, *tick, *code, *user;
        bool usable;
    } cases[] = {
        {"WATER_FACTORYLIST", "FLAG", "KODP", "COMPUTER", true},
        {"water_factorylist", "flag", "kodp", "", true},
        {"NO_SUCH_TABLE", "FLAG", "KODP", "COMPUTER", false},
        {"WATER_FACTORYLIST", "NO_SUCH", "KODP", "COMPUTER", false},
        {"WATER_FACTORYLIST", "FLAG", "KODP", "NO_SUCH", false},
        {"WATER_FACTORYLIST\" where 1=1 --", "FLAG", "KODP", "COMPUTER", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table + std::string("|") + c.tick + "|" + c.user);
        TTickTable ticks(&db.Transaction(), QString::fromUtf8(c.table), QString::fromUtf8(c.tick),
                         QString::fromUtf8(c.code), QString::fromUtf8(c.user), QStringLiteral("ПК1"));
        EXPECT_EQ(ticks.Usable(), c.usable);
        EXPECT_FALSE(ticks.IsTicked(QStringLiteral("0000001")));
    }
}
