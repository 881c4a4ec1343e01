// The raw-materials window on the test database: a group's summary, the yearly balances of a raw
// material, the refused yearly rows, and substances chosen for the composition.

#include "ProdrefFixture.h"

#include "modules/production/ui/ProdrefS.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/SubstanceLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cstring>

using namespace prodref;

namespace {

// The scripted choosers stand in for library exports and are plain functions that can capture
// nothing, so the test and they share these two globals. A test sets the lines before a choice and
// clears the calls when it ends.
QStringList ChooserCalls;
QByteArray ChosenLines;

// Plays the multiple choice: it notes which list was asked for and with what filter, then answers
// with the prepared lines.
std::int32_t ScriptedShowKlM(const char*, const char*, const char*, const char* name, char* buffer, std::uint8_t,
                             std::uint8_t, const char* filter, const unsigned char*)
{
    ChooserCalls << FromWin1251(name) + QLatin1Char('|') + FromWin1251(filter);
    // The extra byte copies the terminating zero, which ends the text for the caller.
    std::memcpy(buffer, ChosenLines.constData(), size_t(ChosenLines.size()) + 1);
    // The count is 1 however many lines were copied, so the window under test has to take the
    // substances from the buffer.
    return ChosenLines.isEmpty() ? 0 : 1;
}

// Plays the single choice, whose answer goes back as a length-prefixed short string and not
// through a buffer.
void ScriptedShowKl(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t,
                    std::uint8_t, const char* filter, const unsigned char*)
{
    ChooserCalls << FromWin1251(name) + QLatin1Char('|') + FromWin1251(filter);
    ToShortString(FromWin1251(ChosenLines), result);
}

class RawMaterialsWindowTest : public ProdrefFixture
{
public:
    // The base setup comes first, as it creates the database. 501 and 502 share one description in
    // two units, so a group merges them; 503 has no yearly rows, and 531 gives 501 a composition
    // of one substance.
    static void SetUpTestSuite()
    {
        ProdrefFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into SPRPSR (ID, KODP, NAMEGOST, GOST, OST, YEAR_) values (501, '0000001001', 'Сера', 'ГОСТ 2', 100, 2022)",
                 "insert into SPRPSR (ID, KODP, NAMEGOST, GOST, OST, YEAR_) values (502, '0000001002', 'Сера', 'ГОСТ 2', 50, 2021)",
                 "insert into SPRPSR (ID, KODP, NAMEGOST, VES) values (503, '0000001001', 'Мел', 2)",
                 "insert into SPRPSRY (ID, ID1, YEAR_, POST, RASX) values (511, 501, 2020, 10, 4)",
                 "insert into SPRPSRY (ID, ID1, YEAR_, POST, RASX) values (512, 501, 2021, 5, 2)",
                 "insert into SPRPSRY (ID, ID1, YEAR_, POST, RASX) values (513, 501, 2022, 1, 3)",
                 "insert into SPRPSRY (ID, ID1, YEAR_, POST, RASX) values (521, 502, 2021, 20, 10)",
                 "insert into SPRPSRY (ID, ID1, YEAR_, POST, RASX) values (522, 502, 2022, 0, 5)",
                 "insert into SPRPSRS (ID, ID1, KOD_KOM, NAME, PROC, PROC_VV) values (531, 501, '12', 'Аммиак', 5, 1)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    // Year, start and end balance of every yearly row, "2020:91:97".
    static QStringList YearRows(TkvIBDataSet& years)
    {
        // Each text holds five fields in the order read below. "2020:10:4:91:97" reads as 91 at
        // the start, plus 10 received, minus 4 used, 97 at the end. Reading runs the dataset to
        // its end, so a test must locate its row again afterwards.
        QStringList rows;
        for (years.First(); !years.Eof(); years.Next())
            rows << QStringList{years.FieldByName(QStringLiteral("YEAR_"))->AsString(),
                                years.FieldByName(QStringLiteral("POST"))->AsString(),
                                years.FieldByName(QStringLiteral("RASX"))->AsString(),
                                years.FieldByName(QStringLiteral("OSTN"))->AsString(),
                                years.FieldByName(QStringLiteral("OSTK"))->AsString()}
                        .join(QLatin1Char(':'));
        return rows;
    }
};

TEST_F(RawMaterialsWindowTest, AGroupShowsEachDescriptionOnceWithSummedBalances)
{
    // The enterprise above both units, which makes the window show a summary and not one unit's
    // own rows.
    MS.Factory = QStringLiteral("0000001");
    TFProdrefSr window;
    window.OpenForFactory();
    EXPECT_FALSE(window.Leaf);
    window.sr->Last();
    EXPECT_EQ(window.sr->RecordCount(), 2);
    ASSERT_TRUE(window.sr->Locate(QStringLiteral("NAMEGOST"), QStringLiteral("Сера"), {}));
    // For 2021 the two materials start with 97 + 50 = 147, receive 5 + 20 = 25 and use 2 + 10 =
    // 12, which leaves 160, the start of 2022.
    EXPECT_EQ(YearRows(*window.sry), (QStringList{"2020:10:4:141:147", "2021:25:12:147:160", "2022:1:8:160:153"}));
    // A summary row stands for several stored raw materials, so it has no id and nothing in it can
    // be edited.
    EXPECT_FALSE(window.EnterAct->isEnabled());
    EXPECT_FALSE(window.ClassifierAct->isEnabled());
    EXPECT_FALSE(window.SpeedButton1->isEnabled());
    EXPECT_TRUE(window.KVGrid1->ReadOnly);
    // The window is never shown, so plain visibility would be false for every child; asking
    // relative to the window tests whether the panel itself was hidden.
    EXPECT_FALSE(window.CompositionPanel->isVisibleTo(&window));
    EXPECT_FALSE(window.YearBar->isVisibleTo(&window));
    EXPECT_TRUE(window.CurrentId().isEmpty());
}

TEST_F(RawMaterialsWindowTest, YearsBeforeTheStoredBalanceWalkBackwardsAndTheBalanceCanBeReset)
{
    MS.Factory = QStringLiteral("0000001001");
    TFProdrefSr window;
    // The initial code has to be set before opening, which then places the window on that raw
    // material.
    window.InitialCode = QStringLiteral("501");
    window.OpenForFactory();
    ASSERT_EQ(window.CurrentId(), QStringLiteral("501"));
    EXPECT_EQ(YearRows(*window.sry), (QStringList{"2020:10:4:91:97", "2021:5:2:97:100", "2022:1:3:100:98"}));
    EXPECT_EQ(window.DS->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Аммиак"));

    // The balance of 2021 becomes the stored one; 2020 then walks back from it.
    window.sry->Locate(QStringLiteral("YEAR_"), 2021, {});
    EXPECT_EQ(window.StartLabel->text(), QStringLiteral("Остаток на начало 2021 года"));
    // The first button unlocks the start balance for editing, and the second stores it together
    // with the year of the current yearly row.
    QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(window.SettingBalance);
    EXPECT_FALSE(window.StartEdit->isReadOnly());
    window.sr->FieldByName(QStringLiteral("OST"))->SetAsFloat(200);
    QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
    EXPECT_FALSE(window.SettingBalance);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select cast(ost as integer) || ':' || year_ from sprpsr where id=501")), QStringLiteral("200:2021"));
    // From 200 at the start of 2021: back to 200 - 10 + 4 = 194 for 2020, forward to 200 + 5 - 2 =
    // 203 for 2022, which ends at 203 + 1 - 3 = 201.
    EXPECT_EQ(YearRows(*window.sry), (QStringList{"2020:10:4:194:200", "2021:5:2:200:203", "2022:1:3:203:201"}));
    // The suite shares one database, so the stored balance the other tests count on is put back.
    DM->ExecSQL(QStringLiteral("update sprpsr set ost=100, year_=2022 where id=501"));
}

TEST_F(RawMaterialsWindowTest, AYearlyRowNeedsAYearOfItsOwn)
{
    MS.Factory = QStringLiteral("0000001001");
    TFProdrefSr window;
    window.InitialCode = QStringLiteral("501");
    window.OpenForFactory();
    window.show();
    QTest::mouseClick(window.YearBar->widgetForAction(window.YearEnterAct), Qt::LeftButton);
    ASSERT_EQ(window.sry->State(), dsInsert);
    window.sry->FieldByName(QStringLiteral("POST"))->SetAsFloat(7);
    const struct
    {
        QVariant year;
        const char* message;
    } cases[] = {{QVariant(), "Не задан год!"}, {2021, "Этот год уже есть!"}};
    // Both refusals must leave the row in insert state, so that the same row can be corrected and
    // posted below.
    for (const auto& c : cases) {
        window.sry->FieldByName(QStringLiteral("YEAR_"))->SetAsVariant(c.year);
        TMessageBoxSeen seen;
        // Armed before Post, because the message box blocks inside it.
        WhenMessageBox(seen);
        EXPECT_ANY_THROW(window.sry->Post());
        EXPECT_EQ(seen.Text, QString::fromUtf8(c.message));
        EXPECT_EQ(window.sry->State(), dsInsert);
    }
    window.sry->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(2023);
    window.sry->Post();
    DM->MainTR.CommitRetaining();
    // The three yearly rows of the suite and the new 2023.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from sprpsry where id1=501")), QStringLiteral("4"));
    DM->ExecSQL(QStringLiteral("delete from sprpsry where id1=501 and year_=2023"));
}

// Substance 12 is already in the composition and 7 is chosen twice, yet each ends up there once.
// The last figure comes from the kind of substance: the own one, marked with an asterisk, gets 0.
TEST_F(RawMaterialsWindowTest, ChosenSubstancesJoinTheCompositionOnce)
{
    const auto load = LoadSubstanceLibrary;
    // The loader is a replaceable function variable, so the window gets scripted exports without a
    // real library. The old loader is kept and put back at the end, or later tests would go on
    // using the script.
    LoadSubstanceLibrary = [](const QString& fileName) {
        ChooserCalls << fileName;
        TSubstanceLibrary library;
        library.Loaded = true;
        library.ShowKlM = ScriptedShowKlM;
        return library;
    };
    ChosenLines = ToWin1251(QStringLiteral(" 12;Аммиак\r\n*7;Смесь\r\n*7;Смесь"));
    MS.Factory = QStringLiteral("0000001001");
    {
        TFProdrefSr window;
        window.InitialCode = QStringLiteral("501");
        window.OpenForFactory();
        window.ToolButton40Click();
        EXPECT_EQ(ChooserCalls, (QStringList{"wastecat.dll", "KLSV|0000001001"}));
        EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(kod_kom || ':' || name || ':' || proc_vv, '|') from "
                                            "(select kod_kom, name, proc_vv from sprpsrs where id1=501 order by kod_kom)")),
                  QStringLiteral("12:Аммиак:1|7:Смесь:0"));
    }
    LoadSubstanceLibrary = load;
    ChooserCalls.clear();
    // Removes only the added substance; 12 belongs to the suite's rows.
    DM->ExecSQL(QStringLiteral("delete from sprpsrs where id1=501 and kod_kom='7'"));
}

TEST_F(RawMaterialsWindowTest, TheCompositionWindowAddsAndReplacesSubstances)
{
    const auto load = LoadSubstanceLibrary;
    LoadSubstanceLibrary = [](const QString& fileName) {
        ChooserCalls << fileName;
        TSubstanceLibrary library;
        library.Loaded = true;
        library.ShowKl = ScriptedShowKl;
        library.ShowKlM = ScriptedShowKlM;
        return library;
    };
    MS.Factory = QStringLiteral("0000001001");
    TFProdrefSr window;
    window.InitialCode = QStringLiteral("501");
    window.OpenForFactory();
    bool visited = false;
    // The composition window is modal, so the handler must be waiting before the button opens it,
    // and must close it for the click to return.
    WhenModal([&visited](QWidget* dialog) {
        visited = true;
        auto* composition = qobject_cast<TFProdrefS*>(dialog);
        ASSERT_NE(composition, nullptr);
        EXPECT_EQ(composition->NamePanel->text(), QStringLiteral("Сера"));
        ChosenLines = ToWin1251(QStringLiteral(" 12;Аммиак\r\n 5;Хлор"));
        composition->ToolButton1Click();
        // The replacement acts on the current row, so 12 is located first; it then turns into 7
        // and no longer appears in the final list.
        composition->DS->Locate(QStringLiteral("KOD_KOM"), QStringLiteral("12"), {});
        ChosenLines = ToWin1251(QStringLiteral("*7;Смесь"));
        composition->ToolButton3Click();
        dialog->close();
    });
    window.ToolButton19Click();
    EXPECT_TRUE(visited);
    // Each choice loads the library again, hence two pairs of calls for the two buttons.
    EXPECT_EQ(ChooserCalls, (QStringList{"wastecat.dll", "KLSV|0000001001", "wastecat.dll", "KLSV|0000001001"}));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(kod_kom || ':' || name || ':' || proc_vv, '|') from "
                                        "(select kod_kom, name, proc_vv from sprpsrs where id1=501 order by kod_kom)")),
              QStringLiteral("5:Хлор:1|7:Смесь:0"));
    LoadSubstanceLibrary = load;
    ChooserCalls.clear();
    // The original row of substance 12 was replaced, so the composition is emptied and that row
    // inserted anew with its old id and values.
    DM->ExecSQL(QStringLiteral("delete from sprpsrs where id1=501"));
    DM->ExecSQL(QStringLiteral("insert into sprpsrs (id, id1, kod_kom, name, proc, proc_vv) values (531, 501, '12', "
                               "'Аммиак', 5, 1)"));
}

}   // namespace
