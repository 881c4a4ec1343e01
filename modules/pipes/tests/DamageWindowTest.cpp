// The damage assessment window of task 1024 and its viewer: the parameter row of the accident, the
// closing question, the pages the pipeline type allows, the evaporation note, the read-only
// variant, the method pages of the steps and the docked window.

#include "MessageBoxAnswers.h"
#include "PipesFixture.h"

#include "modules/pipes/ui/Window10.h"

#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/ui/DBDateEdit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>

using namespace pipes;

class DamageWindow : public PipesFixture
{
public:
    static void Accident(const QString& id)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, FDATE, COUNT_NMB, ADD_ID, KIND) "
                                   "values (?, '0000001', CURRENT_DATE, 4, 'P1SEC1', 5)"),
                    {id});
    }
    static std::unique_ptr<TWindow10> Task(const QString& id)
    {
        auto window = std::make_unique<TWindow10>(false);
        window->ConfigureTask(id, QString());
        window->OpenTable(1);
        window->ChangePage(0);
        return window;
    }
};

TEST_F(DamageWindow, TheTaskKeepsOneParameterRowAndStampsTheAccidentEvenWithoutItsCard)
{
    Accident(QStringLiteral("D1"));
    {
        auto window = Task(QStringLiteral("D1"));
        EXPECT_EQ(SqlValue(QStringLiteral("select IDT || '/' || PKIND from HELDRA_INFO where IDM='D1'")), QStringLiteral("P1SEC1/1115"));
        EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from B3002 where ID='D1'")), QStringLiteral("1"));
        // Cancel keeps the window
        {
            TBoxAnswers cancel(QMessageBox::Cancel);
            EXPECT_FALSE(window->CloseActExecute());
        }
    }
    auto window = Task(QStringLiteral("D1"));
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from HELDRA_INFO where IDM='D1'")), QStringLiteral("1"));
    TBoxAnswers no(QMessageBox::No);
    EXPECT_TRUE(window->CloseActExecute());
    EXPECT_EQ(no.Texts, QStringList{QStringLiteral("Сохранить результаты расчета?")});
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from B3002 where ID='D1'")), QStringLiteral("0"));
    EXPECT_EQ(SqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID='D1'")), QStringLiteral("1115"));
    EXPECT_EQ(SqlValue(QStringLiteral("select NAME || '|' || VAL from HELDRA_DESCR where IDM='D1'")),
              QStringLiteral("Наименование аварии:|-"));
}

TEST_F(DamageWindow, PagesAndPickersFollowTheCard)
{
    Accident(QStringLiteral("D2"));
    auto window = Task(QStringLiteral("D2"));
    TkvIBDataSet* card = window->kvIBDataB3002.get();
    TkvIBDataSet* damage = window->kvIBDataSet3001.get();
    // only an oil pipeline has the air damage and the total payment
    EXPECT_FALSE(window->PageActions[10]->isEnabled());
    EXPECT_FALSE(window->PageActions[11]->isEnabled());
    card->Edit();
    card->FieldByName(QStringLiteral("FPIPETYPE"))->SetAsInteger(1);
    card->Post();
    window->UpdateRules();
    EXPECT_TRUE(window->PageActions[10]->isEnabled());
    EXPECT_TRUE(window->PageActions[11]->isEnabled());
    // the permissible norms stay with the data, not on the pages; the inflation typed on the water
    // page is the air page's too
    for (const char* name : {"PDCEdit", "PDVEdit"})
        EXPECT_TRUE(window->findChild<QWidget*>(QString::fromLatin1(name))->isHidden()) << name;
    damage->Edit();
    damage->FieldByName(QStringLiteral("FINFL"))->SetAsFloat(1.25);
    damage->Post();
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("FINFLEdit10"))->text(),
              window->findChild<QLineEdit*>(QStringLiteral("FINFLEdit"))->text());
    EXPECT_FALSE(window->findChild<QLineEdit*>(QStringLiteral("FINFLEdit"))->text().isEmpty());

    // no evaporation below 4 °C
    auto* picker = window->findChild<QWidget*>(QStringLiteral("BitBtn14"));
    for (const auto& [temperature, note] : {std::pair{QVariant(), true}, std::pair{QVariant(3.9), true}, std::pair{QVariant(4.0), false}}) {
        damage->Edit();
        damage->FieldByName(QStringLiteral("FAVTEMPS"))->SetAsVariant(temperature);
        damage->Post();
        window->UpdateRules();
        EXPECT_EQ(window->EvaporationNote->text().isEmpty(), !note) << qPrintable(temperature.toString());
        EXPECT_EQ(picker->isEnabled(), !note) << qPrintable(temperature.toString());
    }

    // the method pages of the steps
    QStringList traced;
    SetTraceSink([&traced](const QString& line) { traced << line; });
    for (int step : {1, 2, 3, 25}) {
        window->CurrentStep = step;
        window->ShowStepMethod();
    }
    SetTraceSink({});
    const QStringList help = traced.filter(QStringLiteral("ShowHelp("));
    ASSERT_EQ(help.size(), 3) << qPrintable(traced.join(QLatin1Char('\n')));
    EXPECT_TRUE(help[0].contains(QStringLiteral("ShowHelp(\"met1996.chm\",\"p2_3.htm#2.17\")")));
    EXPECT_TRUE(help[1].contains(QStringLiteral("ShowHelp(\"met1996.chm\",\"p2_3.htm#2.16\")")));
    EXPECT_TRUE(help[2].contains(QStringLiteral("ShowHelp(\"met1996.chm\",\"\")")));
}

TEST_F(DamageWindow, TheProtocolsOfThePageAreTypedInTheirDialog)
{
    Accident(QStringLiteral("D4"));
    auto window = Task(QStringLiteral("D4"));
    window->kvIBDataB3002->Edit();
    window->kvIBDataB3002->Post();   // the card exists before its protocols
    // the evaporation from land reads the soil protocol, the water column the water protocol
    for (const auto& [page, tab, edit, value] : {std::tuple{2, 1, "ПочваFAVTEMPG", "12"}, std::tuple{4, 0, "ВодаFOILKON2", "3"}}) {
        window->ChangePage(page);
        ASSERT_TRUE(window->ProtAct->isEnabled()) << page;
        int shownTab = -1;
        QTimer::singleShot(0, [&, edit = edit, value = value] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog && dialog->objectName() == QLatin1String("ProtocolsDialog"));
            shownTab = dialog->findChild<QTabWidget*>(QStringLiteral("ProtocolTabs"))->currentIndex();
            auto* field = dialog->findChild<QLineEdit*>(QString::fromUtf8(edit));
            ASSERT_TRUE(field);
            field->setFocus();
            QTest::keyClicks(field, QString::fromLatin1(value));
            dialog->reject();
        });
        window->ProtAct->trigger();
        EXPECT_EQ(shownTab, tab) << page;
    }
    EXPECT_EQ(SqlValue(QStringLiteral("select FAVTEMPG from B3004 where ID3001='D4' and PT=98")).toDouble(), 12);
    EXPECT_EQ(SqlValue(QStringLiteral("select FOILKON2 from B3004 where ID3001='D4' and PT=99")).toDouble(), 3);
    // the help of the window is its method's file
    EXPECT_EQ(HelpOpened(window->HelpAct), QStringList{QStringLiteral("ShowHelp(\"met1996.chm\",\"\")")});
}

// The moments the evaporation durations are counted between are typed on the evaporation pages:
// the land's on its page, the water's on the water tab of the air page.
TEST_F(DamageWindow, TheEvaporationMomentsAreTypedOnTheirPages)
{
    Accident(QStringLiteral("D5"));
    auto window = Task(QStringLiteral("D5"));
    window->kvIBDataB3002->Edit();
    window->kvIBDataB3002->Post();   // the accident's card
    window->show();
    const auto type = [&](const char* edit, const char* value) {
        auto* field = window->findChild<QLineEdit*>(QString::fromLatin1(edit));
        ASSERT_TRUE(field) << edit;
        ASSERT_FALSE(field->isReadOnly()) << edit;
        field->setFocus();
        QTest::keyClicks(field, QString::fromLatin1(value));
        QTest::keyClick(field, Qt::Key_Return);
    };
    const auto date = [&](const char* edit, QDate value) {
        auto* field = window->findChild<TDBDateEdit*>(QString::fromLatin1(edit));
        ASSERT_TRUE(field) << edit;
        ASSERT_FALSE(field->isReadOnly()) << edit;
        field->setFocus();
        field->setDate(value);
    };
    window->ChangePage(2);
    date("FDETDATEEdit", QDate(2026, 5, 10));
    type("FDETHEdit", "9");
    type("FENDFLHEdit", "15");
    window->ChangePage(7);
    window->AtmTabs->setCurrentWidget(window->WaterTab);
    date("FBEGINFLWEdit", QDate(2026, 5, 11));
    type("FBEGFLHWEdit", "10");
    type("FENDFLHWEdit", "16");
    // the accident's date in the header is typed too
    auto* accidentDate = window->findChild<QLineEdit*>(QStringLiteral("DateEdit"));
    ASSERT_FALSE(accidentDate->isReadOnly());
    accidentDate->setFocus();
    accidentDate->selectAll();
    QTest::keyClicks(accidentDate, QStringLiteral("12.05.2026"));
    QTest::keyClick(accidentDate, Qt::Key_Tab);
    TBoxAnswers yes(QMessageBox::Yes);   // "Сохранить результаты расчета?"
    EXPECT_TRUE(window->CloseActExecute());
    EXPECT_EQ(SqlValue(QStringLiteral("select FDATE || '' from HELDRA_FAILURE where ID='D5'")), QStringLiteral("2026-05-12"));
    EXPECT_EQ(SqlValue(QStringLiteral("select FDETH || '/' || FENDFLH || '/' || FBEGFLHW || '/' || FENDFLHW from B3002 "
                                      "where ID='D5'")),
              QStringLiteral("9/15/10/16"));
    EXPECT_EQ(SqlValue(QStringLiteral("select FDETDATE || '/' || FBEGINFLW from B3002 where ID='D5'")),
              QStringLiteral("2026-05-10/2026-05-11"));
}

TEST_F(DamageWindow, TheViewerIsReadOnlyAndAnswersThePayment)
{
    DM->ExecSql(QStringLiteral("insert into B3002 (ID, FPIPETYPE) values ('D3', 1)"));
    DM->ExecSql(QStringLiteral("insert into B3001 (ID, FPAY_4) values ('D3', 1234.5)"));
    Pipes.TaskVariant = 2;
    {
        TWindow10 window(false);
        window.RecordId = QStringLiteral("D3");
        window.OpenTable(0);
        EXPECT_FALSE(window.PerformItem->isEnabled());
        EXPECT_TRUE(window.ViewItem->isEnabled());
        for (QWidget* picker : window.Pickers)
            EXPECT_FALSE(picker->isEnabled()) << qPrintable(picker->objectName());
        EXPECT_FALSE(window.AddAct->isEnabled() || window.DelAct->isEnabled());
        for (TkvIBDataSet* data : {window.kvIBDataB3002.get(), window.kvIBDataSet3001.get(), window.kvIBDataSet3020.get()})
            EXPECT_FALSE(data->CanEdit || data->CanInsert || data->CanDelete);
    }
    QTimer::singleShot(200, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* damage = qobject_cast<TWindow10*>(window); damage && damage->isVisible())
                damage->CloseActExecute();
    });
    EXPECT_DOUBLE_EQ(ViewDamageAssessment(QStringLiteral("D3"), QString()), 1234.5);
    Pipes.TaskVariant = 0;

    // a docked window has no tool bar of its own and no close
    TWindow10 docked(true);
    docked.RecordId = QStringLiteral("D3");
    docked.OpenTable(0);
    docked.show();
    QApplication::processEvents();
    EXPECT_FALSE(docked.ToolBar2->isVisible());
    EXPECT_FALSE(docked.CloseAct->isEnabled());
}

// With VESTRA_SCREENSHOTS set to a folder, the window is saved there:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/pipes_tests --gtest_filter='Damage*Picture*'
TEST_F(DamageWindow, Picture)
{
    const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "VESTRA_SCREENSHOTS names no folder";
    Accident(QStringLiteral("D9"));
    auto window = Task(QStringLiteral("D9"));
    TkvIBDataSet* damage = window->kvIBDataSet3001.get();
    damage->Edit();
    damage->FieldByName(QStringLiteral("FTHICKNESS"))->SetAsFloat(0.2);
    damage->FieldByName(QStringLiteral("FAVDEPTH"))->SetAsFloat(0.35);
    damage->FieldByName(QStringLiteral("FMOISTURE"))->SetAsFloat(12.5);
    damage->Post();
    window->kvIBDataB3002->Edit();
    window->kvIBDataB3002->FieldByName(QStringLiteral("FAREA"))->SetAsFloat(1250);
    window->kvIBDataB3002->FieldByName(QStringLiteral("FP"))->SetAsFloat(0.85);
    window->kvIBDataB3002->Post();
    for (int step : {1, 3, 4}) {   // the land steps' results
        window->CurrentStep = step;
        window->PerformStep();
    }
    window->ChangePage(1);
    window->resize(1100, 640);
    window->show();
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(shots + QStringLiteral("/pipes-damage.png")));
    window->hide();
}
