// The pipeline register over the fixture's pipelines, with the classifier library in the module folder.
// With VESTRA_SCREENSHOTS set to a folder, the register's picture is saved there:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/pipes_tests --gtest_filter='*Picture*'

#include "PipesFixture.h"

#include "modules/pipes/ui/MainWnd.h"
#include "modules/pipes/ui/PipesFilterWnd.h"
#include "modules/pipes/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace pipes;

namespace {

class RegisterWindow : public PipesFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB)), folder.filePath(QStringLiteral("catlib.so"))));
        savedPath = ProgramPath;
        ProgramPath = folder.path() + QLatin1Char('/');
        BindSiblingLibraries();
        CurKODP = QStringLiteral("0000001");
        Pipes.CurrentFilter = TFilterStr();
    }
    void TearDown() override
    {
        FreeSiblingLibraries();
        ProgramPath = savedPath;
        Pipes.CurrentFilter = TFilterStr();
    }
    static QStringList ListedIds(TMainWnd& window)
    {
        QStringList ids;
        for (window.B3009->First(); !window.B3009->Eof(); window.B3009->Next())
            ids << window.B3009->FieldByName(QStringLiteral("ID"))->AsString();
        ids.sort();
        return ids;
    }

    QTemporaryDir folder;
    QString savedPath;
};

}   // namespace

TEST_F(RegisterWindow, NewPipelineAndItsFirstSection)
{
    TMainWnd window(0);
    window.OpenLevel(QString(), QString());
    WhenModal([](QWidget* picker) {
        picker->findChild<QTableView*>(QStringLiteral("Grid"))->selectRow(0);
        picker->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    window.ChoosePipeType(0);
    const QString id = window.CurrentId();
    ASSERT_FALSE(id.isEmpty());

    EXPECT_EQ(DM->GetRows(QStringLiteral("select IDM, KR, REG, FDIRECT, KODP, FPIPETYPE from B3009 where ID=?"), {id})[0],
              (QVariantList{QStringLiteral("1"), 0, QStringLiteral("0"), QStringLiteral("Трубопровод"),
                            QStringLiteral("0000001"), QStringLiteral("1")}));
    window.AddClick(2);
    EXPECT_EQ(window.OpenedId, id);
    EXPECT_EQ(ListedIds(window).size(), 2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select FDIRECT from B3009 where IDM=?"), {id}), QStringLiteral("участок 1"));
    // an insert typed into the grid is refused
    EXPECT_THROW(window.B3009->Insert(), EAbort);
    DM->ExecSql(QStringLiteral("delete from B3009 where ID=? or IDM=?"), {id, id});
}

TEST_F(RegisterWindow, PickerAnswersTheRowChosenWithSelect)
{
    QPointer<QWidget> wait;
    WhenModal([](QWidget* shown) {
        auto* window = static_cast<TMainWnd*>(shown);
        window->KVGrid->setFocus();
        window->GetValueAct->trigger();
    });
    EXPECT_EQ(ShowPipelineRegister(wait, 1, QString(), QStringLiteral("P1SEC2")), QStringLiteral("P1SEC2"));
    WhenModal([](QWidget* shown) { static_cast<TMainWnd*>(shown)->CloseAct->trigger(); });
    EXPECT_EQ(ShowPipelineRegister(wait, 1, QString(), QStringLiteral("P1SEC2")), QString());
}

TEST_F(RegisterWindow, TreeLevelsAndFilter)
{
    TMainWnd window(0);
    window.OpenLevel(QStringLiteral("P1"), QString());
    EXPECT_EQ(ListedIds(window), (QStringList{"P1", "P1SEC1", "P1SEC2"}));
    window.B3009->Locate(QStringLiteral("ID"), QStringLiteral("P1"), {});
    ASSERT_EQ(window.SubjView->topLevelItemCount(), 1);
    QTreeWidgetItem* top = window.SubjView->topLevelItem(0);
    EXPECT_EQ(top->text(0), QStringLiteral("Нефтепровод"));
    EXPECT_TRUE(top->isExpanded());
    EXPECT_EQ(window.SubjView->currentItem(), top);
    ASSERT_EQ(top->childCount(), 2);
    EXPECT_EQ(top->child(0)->childCount(), 2);
    EXPECT_EQ(top->child(1)->text(0), QStringLiteral("участок 2"));
    // "Свернуть" on the opened row goes back to the pipelines
    window.KVGrid->setFocus();
    EXPECT_EQ(window.B3009->FieldByName(QStringLiteral("PFLAG"))->AsInteger(), 2);
    window.Collapse();
    EXPECT_EQ(window.OpenedId, QString());
    EXPECT_EQ(ListedIds(window), QStringList{"P1"});
    // a segment without children shows its section's level with itself current
    window.OpenLevel(QStringLiteral("P1SEC1G2"), QString());
    EXPECT_EQ(ListedIds(window), (QStringList{"P1SEC1", "P1SEC1G1", "P1SEC1G2"}));
    window.B3009->Locate(QStringLiteral("ID"), QStringLiteral("P1SEC1G2"), {});
    EXPECT_EQ(window.CurrentId(), QStringLiteral("P1SEC1G2"));
    // the filter's owner wins over the call's enterprise until the filter is switched off
    Pipes.CurrentFilter.Owner = QStringLiteral("0000002");
    window.OpenLevel(QString(), QString());
    EXPECT_EQ(ListedIds(window), QStringList{"Q1"});
    window.ClearFilter();
    EXPECT_EQ(ListedIds(window), QStringList{"P1"});
}

TEST_F(RegisterWindow, Picture)
{
    const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "VESTRA_SCREENSHOTS names no folder";
    TMainWnd window(0);
    window.resize(1000, 640);
    window.OpenLevel(QStringLiteral("P1"), QString());
    window.show();
    QApplication::processEvents();
    window.B3009->Locate(QStringLiteral("ID"), QStringLiteral("P1"), {});
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/pipes-register.png")));
}

TEST_F(PipesFixture, WithoutTheClassifierLibraryATypeChoiceChangesNothing)
{
    FreeSiblingLibraries();
    TMainWnd window(0);
    window.OpenLevel(QString(), QString());
    const int rows = window.B3009->RecordCount();
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.ChoosePipeType(0);
    EXPECT_EQ(seen.Caption, QStringLiteral("Ошибка..."));
    EXPECT_EQ(seen.Text, QStringLiteral("Библиотека работы с классификаторами catlib.dll отсутствует или повреждена"));
    EXPECT_EQ(window.B3009->RecordCount(), rows);
}

TEST_F(RegisterWindow, FilterChoicesStayWhateverButtonCloses)
{
    const struct
    {
        const char* button;
        int result;
    } cases[] = {{"OkButton", 0}, {"CancelButton", 1}, {nullptr, 0}};
    for (const auto& c : cases) {
        Pipes.CurrentFilter = TFilterStr();
        WhenModal([&](QWidget* dialog) {
            auto* filter = static_cast<TPipesFilterWnd*>(dialog);
            // the gas pipeline type from the classifier; the owner's library is missing
            WhenModal([](QWidget* picker) {
                picker->findChild<QTableView*>(QStringLiteral("Grid"))->selectRow(1);
                picker->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
            });
            filter->SelActExecute(0);
            TMessageBoxSeen seen;
            WhenMessageBox(seen);
            filter->SelActExecute(1);
            EXPECT_TRUE(seen.Text.contains(QStringLiteral("orginfo.dll")));
            EXPECT_EQ(filter->TypeText->text(), QStringLiteral("Газопровод"));
            if (c.button)
                filter->findChild<QPushButton*>(QLatin1String(c.button))->click();
            else
                filter->close();
        });
        EXPECT_EQ(ShowPipesFilter(), c.result) << (c.button ? c.button : "frame");
        EXPECT_EQ(Pipes.CurrentFilter.PipeType, 3);
        EXPECT_EQ(Pipes.CurrentFilter.Owner, QString());
    }
}

// A section's diameter refuses letters as they are typed; the number typed is what is stored.
TEST_F(RegisterWindow, TheDiameterTakesOnlyANumber)
{
    TMainWnd window(0);
    window.OpenLevel(QStringLiteral("P1"), QString());
    ASSERT_TRUE(window.B3009->Locate(QStringLiteral("ID"), QStringLiteral("P1SEC1"), {}));
    window.show();
    auto* diameter = window.findChild<TKVDBEdit*>(QStringLiteral("FDIAMETER"));
    ASSERT_NE(diameter, nullptr);
    diameter->setFocus();
    diameter->selectAll();
    QTest::keyClicks(diameter, QStringLiteral("5x0"));
    EXPECT_EQ(diameter->text(), QStringLiteral("50"));
    window.B3009->Post();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select FDIAMETER from B3009 where ID = 'P1SEC1'")), QStringLiteral("50"));
}

// Without an enterprise the level still enables "Ввод", but its items add nothing; the close
// button of the menu bar posts the pending edit and closes; the status bar's captions keep their
// widths and the column's long name goes between them.
TEST_F(RegisterWindow, AddingWithoutAnEnterpriseAndTheBars)
{
    TMainWnd window(0);
    window.show();
    window.OpenLevel(QStringLiteral("P1"), QString());
    window.B3009->Locate(QStringLiteral("ID"), QStringLiteral("P1"), {});
    window.KVGrid->setFocus();
    QApplication::processEvents();
    CurKODP.clear();
    window.B3009->Last();
    window.B3009->First();
    EXPECT_TRUE(window.AddAct->isEnabled());
    const QString children = DM->GetSqlValue(QStringLiteral("select count(*) from B3009 where IDM='P1'"));
    window.AddClick(2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from B3009 where IDM='P1'")), children);
    CurKODP = QStringLiteral("0000001");

    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("StatusColumnCaption"))->width(), 120);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("StatusCountCaption"))->width(), 100);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("StatusCount"))->text(), QStringLiteral("3"));

    const QString number = DM->GetSqlValue(QStringLiteral("select FREGN from B3009 where ID='P1'"));
    window.B3009->Edit();
    window.B3009->FieldByName(QStringLiteral("FREGN"))->SetAsString(QStringLiteral("R-17"));
    window.findChild<QToolButton*>(QStringLiteral("CloseButton"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select FREGN from B3009 where ID='P1'")), QStringLiteral("R-17"));
    DM->ExecSql(QStringLiteral("update B3009 set FREGN=? where ID='P1'"), {number});
}
