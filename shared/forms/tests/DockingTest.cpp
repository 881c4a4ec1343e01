// A data-entry form docked into a panel of another window: its content moves there without its
// header, floats into a window of its own and docks again, working all the while.
//
// The pictures docs/docked-form.png and docs/data-entry-form.png come from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/shared_forms_tests --gtest_filter='Docking*'

#include "FormsTestSupport.h"

#include "shared/grids/KVGrid.h"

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

}   // namespace
