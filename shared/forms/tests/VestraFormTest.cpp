// The base module window: the context a child takes from its caller, the region rules, notices of
// context changes, the nested redraw lock, stacking by tags and the host's requests.

#include "FormsTestSupport.h"

#include "shared/forms/VestraForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Records the two virtual hooks of the base window: the kind passed to each ChangeData call, in
// order, and the number of SchemaSync calls. Tests can thus tell a silent change of context from
// an announced one.
class TWatchedForm : public TVestraForm
{
public:
    using TVestraForm::TVestraForm;
    std::vector<int> Changes;
    int Syncs = 0;
    void ChangeData(int kind) override { Changes.push_back(kind); }
    void SchemaSync() override { ++Syncs; }
};

using VestraFormTest = ModuleDatabase;

TEST_F(VestraFormTest, AChildTakesTheContextOfItsCallerWithoutNotice)
{
    db.Exec(QStringLiteral("insert into SPISOKKR values ('1001', '45')"));
    db.Exec(QStringLiteral("insert into SPISOKKR values ('1001', '77')"));
    // Committed so that the rows are visible to lookups made in other transactions.
    db.Transaction().Commit();

    TWatchedForm parent;
    parent.SetKODP(QStringLiteral("1001"));
    // Region 77 is not the first one listed, so finding it in the child shows that it was copied
    // and not chosen by default.
    parent.SetReg(QStringLiteral("77"));
    parent.SetYear(2024);
    // SetKODP, SetReg and SetYear each give one notice, with kinds 1, 2 and 4, and one sync.
    EXPECT_EQ(parent.Changes, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(parent.Syncs, 3);

    TWatchedForm child(&parent);
    EXPECT_EQ(child.ParentForm(), &parent);
    EXPECT_EQ(child.KODP(), QStringLiteral("1001"));
    EXPECT_EQ(child.Reg(), QStringLiteral("77"));
    EXPECT_EQ(child.Year(), 2024);
    EXPECT_TRUE(child.Changes.empty());
    EXPECT_EQ(child.Syncs, 0);

    // A caller of another widget type is still remembered as Caller, but it is no parent form and
    // passes on no context.
    QLabel notAForm;
    TWatchedForm stranger(&notAForm);
    EXPECT_EQ(stranger.ParentForm(), nullptr);
    EXPECT_EQ(stranger.Caller(), &notAForm);
    EXPECT_TRUE(stranger.KODP().isEmpty());
    EXPECT_EQ(stranger.Year(), 0);

    // A region the enterprise is not listed in becomes its first listed region; a document
    // window keeps any region.
    child.SetReg(QStringLiteral("99"));
    EXPECT_EQ(child.Reg(), QStringLiteral("45"));
    child.pDocForm = true;
    child.SetReg(QStringLiteral("99"));
    EXPECT_EQ(child.Reg(), QStringLiteral("99"));
    // Switched back first, because a document window would keep 77 even for an enterprise without
    // regions.
    child.pDocForm = false;
    child.SetKODP(QStringLiteral("2002"));
    child.SetReg(QStringLiteral("77"));
    EXPECT_TRUE(child.Reg().isEmpty());   // an enterprise listed nowhere
}

TEST_F(VestraFormTest, RedrawLocksNestAndTagsStackTheChildren)
{
    TVestraForm form;
    // Two starts need two stops: after the first stop one lock is left, so painting is still off.
    form.StartUpdate();
    form.StartUpdate();
    form.StopUpdate();
    EXPECT_FALSE(form.updatesEnabled());
    form.StopUpdate();
    EXPECT_TRUE(form.updatesEnabled());
    form.StopUpdate();   // at level 0: painting stays on
    EXPECT_TRUE(form.updatesEnabled());

    QWidget container;
    auto* second = new QWidget(&container);
    auto* first = new QWidget(&container);
    auto* untagged = new QWidget(&container);
    // The tagged widgets are created and placed in the reverse of their tag order, so only the
    // tags can explain the result.
    second->setGeometry(0, 100, 10, 30);
    first->setGeometry(0, 200, 10, 20);
    untagged->setGeometry(0, 300, 10, 20);
    SetControlTag(second, 2);
    SetControlTag(first, 1);
    container.show();
    form.SetOrderView(&container);
    // Stacking starts at -1, and each widget begins where the one before ends: -1 plus the height
    // of 20 gives 19 for the second. The untagged widget keeps its place.
    EXPECT_EQ(first->y(), -1);
    EXPECT_EQ(second->y(), 19);
    EXPECT_EQ(untagged->y(), 300);

    // The width is in the upper 16 bits and the height in the lower 16, so this value asks for 600
    // by 400. Request 2 below leaves that size alone.
    form.HostRequest(1, (600u << 16) | 400u);
    EXPECT_EQ(form.size(), QSize(600, 400));
    form.HostRequest(2, 0);
    EXPECT_EQ(form.size(), QSize(600, 400));
}

TEST_F(VestraFormTest, EnterAndArrowsMoveBetweenControlsButNotFromAButton)
{
    TVestraForm form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    auto* button = new QPushButton(QStringLiteral("ОК"), &form);
    // The casts give the list a single element type. Qt takes the tab order from the order of
    // creation, which is the same as the layout order here.
    for (QWidget* control : {static_cast<QWidget*>(first), static_cast<QWidget*>(second), static_cast<QWidget*>(button)})
        layout->addWidget(control);
    form.show();
    form.activateWindow();
    // QApplication::focusWidget reports a control only while its window is active, so the key
    // checks have to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), second);
    QTest::keyClick(second, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), first);
    // Two steps down, from the first edit to the second and from there to the button.
    QTest::keyClick(first, Qt::Key_Down);
    QTest::keyClick(second, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), button);
    EXPECT_FALSE(form.FormKeyDown(Qt::Key_Return));   // the button handles its own Enter
    EXPECT_TRUE(form.isVisible());
}

TEST_F(VestraFormTest, MinimisingOneWindowMinimisesTheOthersAndActivatingItRestoresAllButTaggedOnes)
{
    TVestraForm journal, register_, kept;
    // The tag exempts a window from being restored, not from being minimised, as the checks on
    // kept show.
    SetControlTag(&kept, KeepHiddenTag);
    for (TVestraForm* form : {&journal, &register_, &kept}) {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    journal.showMinimized();
    EXPECT_TRUE(journal.MinimizedApplication());
    EXPECT_TRUE(register_.isMinimized());
    EXPECT_TRUE(kept.isMinimized());
    EXPECT_FALSE(register_.MinimizedApplication());   // only the one the user minimised restores

    journal.showNormal();
    // Showing the window is followed by activating it, and the others are expected back only once
    // it is active.
    journal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&journal));
    EXPECT_FALSE(journal.MinimizedApplication());
    EXPECT_FALSE(register_.isMinimized());
    EXPECT_TRUE(kept.isMinimized());

    // Minimised again while a window is already minimised: the others follow once more.
    register_.showMinimized();
    EXPECT_TRUE(register_.MinimizedApplication());
    EXPECT_TRUE(journal.isMinimized());
}

TEST_F(VestraFormTest, WindowsCountFromTheActiveOneThenTheNewest)
{
    QWidget older, newer, active, unshown;
    // The order of showing differs from the order expected, in which the active window comes first
    // although it was shown second.
    for (QWidget* window : {&older, &active, &newer}) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    active.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&active));
    QWidgetList order = TopLevelWindowsFromTop();
    // The application may hold other top-level widgets, so only these four are compared. The
    // window never shown comes last.
    order.removeIf([&](QWidget* w) { return w != &older && w != &newer && w != &active && w != &unshown; });
    EXPECT_EQ(order, (QWidgetList{&active, &newer, &older, &unshown}));
}

TEST_F(VestraFormTest, OpenWindowsAreListedByName)
{
    {
        TVestraForm form;
        form.setObjectName(QStringLiteral("Journal"));
        // Shown twice on purpose: the name must still be listed only once.
        form.show();
        form.hide();
        form.show();
        EXPECT_EQ(dm.OpenWindows(), QStringList{QStringLiteral("Journal")});
        EXPECT_EQ(FirstVestraForm(), &form);
    }
    // Leaving the block destroyed the form, which must also take it off the list.
    EXPECT_TRUE(dm.OpenWindows().isEmpty());
    EXPECT_EQ(FirstVestraForm(), nullptr);
}

}   // namespace
