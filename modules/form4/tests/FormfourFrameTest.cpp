// The document frame offscreen: its trees, regions, nested frames, rights and marks.

#include "FrameFixture.h"

#include "modules/form4/ui/FormfourPL.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/CBTreeView.h"
#include "shared/forms/RegTree.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/PRNodes.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

using namespace formfour;

namespace {

class FormfourFrame : public FormfourFrameFixture
{
};

TEST_F(FormfourFrame, WithoutAnEnterpriseBothTreesShowAndTheRegionTreeHasTheFocus)
{
    open(QString(), QStringLiteral("50"), [](TDocForm* frame) {
        EXPECT_TRUE(frame->RegTreePanel->isVisibleTo(frame));
        EXPECT_TRUE(frame->NuTreePanel->isVisibleTo(frame));
        EXPECT_EQ(frame->focusWidget(), frame->RegTree);
        EXPECT_TRUE(frame->RegionFocus);
        ASSERT_NE(frame->Form(), nullptr);
        EXPECT_EQ(frame->Form()->KODP(), QString());
        EXPECT_EQ(frame->Edit2->text(), QStringLiteral("Российская Федерация"));
    });
    EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join('\n'));
}

TEST_F(FormfourFrame, RegionsOfTheFrameAreNormalised)
{
    const std::pair<const char*, const char*> regions[] = {{"2", "02"}, {"0", ""}, {"-1", ""}, {"50", "50"}};
    for (const auto& [region, normal] : regions)
        open(QStringLiteral("200"), QString::fromLatin1(region), [normal = normal, region = region](TDocForm* frame) {
            EXPECT_EQ(frame->Reg(), QString::fromLatin1(normal)) << region;
            EXPECT_EQ(frame->Form()->Reg(), QString::fromLatin1(normal)) << region;
            EXPECT_FALSE(frame->TreePanel->isVisibleTo(frame));   // no subordinates
        });
}

TEST_F(FormfourFrame, ANestedFrameReturnsToTheOuterOne)
{
    TDocForm* outer = nullptr;
    TDocForm* inner = nullptr;
    TDocForm* afterInner = nullptr;
    DocFormShownHook = [&](TDocForm* frame) {
        if (!outer) {
            outer = frame;
            ShowDocForm(0, QStringLiteral("200"), QStringLiteral("50"), RowLayoutTask, 1, QString(), nullptr);
            afterInner = CurrentDocForm();
        } else {
            inner = frame;
            EXPECT_EQ(CurrentDocForm(), frame);
        }
    };
    ShowDocForm(0, QStringLiteral("100"), QStringLiteral("50"), RowLayoutTask, 1, QString(), nullptr);
    EXPECT_NE(inner, nullptr);
    EXPECT_NE(inner, outer);
    EXPECT_EQ(afterInner, outer);
    EXPECT_EQ(CurrentDocForm(), nullptr);
}

TEST_F(FormfourFrame, AUserWithRightsForOtherEnterprisesOnlySeesTheMissingRightsText)
{
    db->Exec("INSERT INTO USERS (NAME, CHECKNUACCESS) VALUES ('SYSDBA', 0)");
    db->Exec("INSERT INTO USER_FACTORY_ACCESS (NAME, KODP) VALUES ('SYSDBA', '100')");
    db->Transaction().Commit();
    open(QStringLiteral("200"), QStringLiteral("50"), [](TDocForm* frame) {
        EXPECT_TRUE(frame->Panel14->isVisibleTo(frame));
        EXPECT_EQ(frame->Panel14->text(), QStringLiteral("Ваших прав не хватает для работы с данным природопользователем"));
        EXPECT_FALSE(frame->DocSite->isVisibleTo(frame));
    });
    open(QStringLiteral("100"), QStringLiteral("50"), [](TDocForm* frame) {
        EXPECT_FALSE(frame->Panel14->isVisibleTo(frame));
        EXPECT_TRUE(frame->DocSite->isVisibleTo(frame));
    });
}

TEST_F(FormfourFrame, AMarkedNodeHandsItsMarkedSubtreeToTheFormNodeFirst)
{
    open(QStringLiteral("100"), QStringLiteral("50"), [](TDocForm* frame) {
        EXPECT_TRUE(frame->NuTreePanel->isVisibleTo(frame));
        EXPECT_FALSE(frame->RegTreePanel->isVisibleTo(frame));
        ASSERT_NE(frame->Nodes, nullptr);
        TCBTreeNode* head = frame->Nodes->FindNode(QStringLiteral("100"));
        ASSERT_NE(head, nullptr);
        frame->PrTreeView->SetCheckedCascade(head, true, frame->PrTreeView->CascadeLevels);
        QApplication::processEvents();
        QStringList handed = frame->Form()->KODPs();
        ASSERT_EQ(handed.size(), 4) << qPrintable(handed.join(','));
        EXPECT_EQ(handed.takeFirst(), QStringLiteral("100"));
        handed.sort();
        EXPECT_EQ(handed, (QStringList{"101", "102", "103"}));
        EXPECT_EQ(frame->Form()->KODP(), QStringLiteral("100"));
        EXPECT_FALSE(frame->TaskId.isEmpty());
        EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from PRTAB where TASKID = ?"), 0,
                                     {frame->TaskId.toInt()}),
                  4);
    });
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from PRTAB"), -1), 0);   // the frame's rows go with it
}

// The docked editor follows the frame: a node chosen in the enterprise tree reads that enterprise's
// rows, and another year those of the year.
TEST_F(FormfourFrame, TheDockedFormReadsTheRowsOfTheChosenEnterpriseAndYear)
{
    seed({"INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL1) VALUES ('100', 2024, 103, 11)",
          "INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL1) VALUES ('102', 2024, 103, 22)",
          "INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL1) VALUES ('102', 2023, 103, 33)"});
    open(QStringLiteral("100"), QStringLiteral("50"), [](TDocForm* frame) {
        auto* form = qobject_cast<TF_04OC1F*>(frame->Form());
        ASSERT_NE(form, nullptr);
        const auto shown = [form] {
            return form->Rows->Locate(QStringLiteral("IND"), 103, {}) ? form->Rows->FieldByName(QStringLiteral("VAL1"))->AsString()
                                                                      : QStringLiteral("<no row>");
        };
        EXPECT_EQ(shown(), QStringLiteral("11"));
        const std::pair<const char*, const char*> choices[] = {{"102", "22"}, {"101", ""}, {"100", "11"}, {"102", "22"}};
        for (const auto& [kodp, value] : choices) {
            frame->PrTreeView->setCurrentItem(frame->Nodes->FindNode(QString::fromLatin1(kodp)));
            QApplication::processEvents();
            EXPECT_EQ(form->KODP(), QString::fromLatin1(kodp));
            EXPECT_EQ(shown(), QString::fromLatin1(value)) << kodp;
        }
        frame->WorkDate->setDate(QDate(2023, 12, 31));
        QApplication::processEvents();
        EXPECT_EQ(form->Year(), 2023);
        EXPECT_EQ(shown(), QStringLiteral("33"));
    });
}

// Ctrl+F searches the focused grid's column, titled by it; with the focus elsewhere nothing opens.
TEST_F(FormfourFrame, TheSearchWindowSearchesTheFocusedGridsColumn)
{
    open(QStringLiteral("200"), QStringLiteral("50"), [](TDocForm* frame) {
        auto* form = qobject_cast<TF_04OC1F*>(frame->Form());
        ASSERT_NE(form, nullptr);
        QStringList titles;
        WhenModal([&titles](QWidget* window) {
            titles << window->windowTitle();
            window->close();
        });
        frame->RegTree->setFocus();
        frame->FindInGrid();
        EXPECT_TRUE(titles.isEmpty());
        frame->show();
        QApplication::setActiveWindow(frame);
        QApplication::processEvents();
        const auto shown = std::find_if(form->Grids.begin(), form->Grids.end(), [](TKVGrid* g) { return g->isVisible(); });
        ASSERT_NE(shown, form->Grids.end());
        TKVGrid* grid = *shown;
        grid->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), grid);
        grid->SetSelectedIndex(1);
        frame->FindInGrid();
        ASSERT_EQ(titles.size(), 1);
        EXPECT_EQ(titles.front(), QStringLiteral("Поиск по ") + grid->Column(1)->Title());
        ForgetModalWatches();
    });
}

TEST_F(FormfourFrame, FiltersMarksAndTheFoldedTreePanel)
{
    open(QStringLiteral("100"), QStringLiteral("50"), [](TDocForm* frame) {
        // the editor has no filters: the panel stays empty and no node is bold
        EXPECT_EQ(frame->FilterPanel->height(), 0);
        EXPECT_EQ(frame->FilterAnswer(QStringLiteral("select count(*) from B0002 where OWNERID = :KODP and :YEAR > 2000 "
                                                     "and :CURRDATE > '01.01.2000' and coalesce(:REG, '') = ''"),
                                      QStringLiteral("100")),
                  QStringLiteral("3"));
        EXPECT_EQ(frame->FilterAnswer(QStringLiteral("select no such thing"), QStringLiteral("100")), QString());

        frame->ToolButton16->click();   // all marked, the form not told
        EXPECT_TRUE(frame->Form()->KODPs().isEmpty());
        TCBTreeNode* workshop = frame->Nodes->FindNode(QStringLiteral("102"));
        ASSERT_NE(workshop, nullptr);
        frame->PrTreeView->setCurrentItem(workshop);
        EXPECT_EQ(frame->Form()->KODPs(), QStringList{"102"});
        EXPECT_EQ(frame->Form()->KODP(), QStringLiteral("102"));
        frame->ToolButton18->click();
        EXPECT_FALSE(frame->Nodes->FindNode(QStringLiteral("100"))->IsChecked());

        frame->FoldTreePanel(true);
        EXPECT_EQ(frame->TreePanel->maximumWidth(), TDocForm::FoldedWidth);
        EXPECT_FALSE(frame->PrTreeView->isVisibleTo(frame));
        frame->FoldTreePanel(false);
        EXPECT_TRUE(frame->PrTreeView->isVisibleTo(frame));
    });
}

}   // namespace
