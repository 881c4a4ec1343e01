// A data-entry form docked into a panel of another window: its content moves there without its
// header, floats into a window of its own and docks again, working all the while.
//
// The pictures docs/docked-form.png and docs/data-entry-form.png come from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/shared_forms_tests --gtest_filter='Docking*'

#include "FormsTestSupport.h"

#include "shared/forms/DockDrag.h"
#include "shared/forms/DockWinUnit.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/testing/DragWidget.h"

#include <QApplication>
#include <QLabel>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using DockingTest = ModuleDatabase;

// With VESTRA_SCREENSHOTS naming a folder, the window's picture goes there.
void savePicture(QWidget* window, const char* name)
{
    const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QApplication::processEvents();
    window->grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name));
}

// The host: a tree-like list on the left, the panel that takes docked windows on the right.
struct THostWindow
{
    QWidget window;
    QWidget* panel;

    THostWindow()
    {
        window.setWindowTitle(QStringLiteral("Навигатор"));
        window.resize(900, 520);
        auto* layout = new QHBoxLayout(&window);
        auto* tree = new QLabel(QStringLiteral("1001  Предприятие\n1002  Филиал"), &window);
        tree->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        tree->setFixedWidth(200);
        tree->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        layout->addWidget(tree);
        panel = new QWidget(&window);
        panel->setObjectName(QStringLiteral("DockPanel"));
        new QVBoxLayout(panel);
        panel->layout()->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(panel, 1);
    }
};

TEST_F(DockingTest, AFormDocksIntoAnotherWindowsPanelFloatsAndDocksAgain)
{
    THostWindow host;
    host.window.show();
    auto* form = new TSampleForm();
    form->show();
    form->ManualDock(host.panel);
    EXPECT_TRUE(form->Docked());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->DBGrid->window(), &host.window);
    EXPECT_TRUE(form->YearLabel->isHidden());
    EXPECT_TRUE(form->ToolBar2->isHidden());
    form->kvDataSet->Next();
    EXPECT_EQ(form->kvDataSet->FieldByName("ID")->AsInteger(), 102);   // still working

    savePicture(&host.window, "docked-form.png");

    form->Float();
    EXPECT_FALSE(form->Docked());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->size(), QSize(640, 480));
    EXPECT_EQ(form->DBGrid->window(), form);
    EXPECT_FALSE(form->YearLabel->isHidden());
    EXPECT_TRUE(host.panel->findChildren<TKVGrid*>().isEmpty());
    savePicture(form, "data-entry-form.png");

    form->ManualDock(host.panel);
    EXPECT_EQ(form->DBGrid->window(), &host.window);
    EXPECT_EQ(form->kvDataSet->FieldByName("ID")->AsInteger(), 102);
    delete form;
}

TEST_F(DockingTest, AWindowDraggedByItsGripOverAPanelDocksAndDraggedOutFloats)
{
    THostWindow host;
    SetDockSite(host.panel);
    host.window.move(0, 0);
    host.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    TDockWinForm form(nullptr, QStringLiteral("TDefectListWnd"), QStringLiteral("3;1;0;"), QStringLiteral("absent"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // A click without a drag changes nothing.
    QTest::mouseClick(form.DockGrip, Qt::LeftButton);
    EXPECT_FALSE(form.Docked());

    const QRect panel = DockSiteRect(host.panel);
    EXPECT_EQ(DragWidgetTo(form.DockGrip, panel.center()), panel);   // the panel's offer is outlined
    EXPECT_TRUE(form.Docked());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.MainPanel->window(), &host.window);
    EXPECT_EQ(form.DockGrip->window(), &host.window);   // the grip goes along: it drags the content out

    const QPoint outside = host.window.mapToGlobal(QPoint(host.window.width() + 150, 40));
    DragWidgetTo(form.DockGrip, outside);
    EXPECT_FALSE(form.Docked());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.MainPanel->window(), &form);
    EXPECT_TRUE(host.panel->findChildren<QWidget*>(QStringLiteral("MainPanel")).isEmpty());
    EXPECT_TRUE(form.geometry().contains(outside));

    // The window as a site offers from a third of its height above its client area.
    const QRect offer = form.GetSiteInfo();
    EXPECT_EQ(offer.top(), form.mapToGlobal(QPoint(0, 0)).y() - form.height() / 3);
    EXPECT_EQ(offer.bottomRight(), form.mapToGlobal(form.rect().bottomRight()));
    EXPECT_EQ(DockSiteAt(offer.topLeft() + QPoint(5, 5), nullptr), &form);
    EXPECT_EQ(DockSiteAt(offer.topLeft() + QPoint(5, 5), &form), nullptr);   // not for its own content
}

}   // namespace
