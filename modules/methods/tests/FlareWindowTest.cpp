// The flare, diesel plant and bakery windows offscreen: the flare's composition writes the gas
// density, "Перенос" sends its results without carbon dioxide, its print and detailed report; the
// diesel plant's technology fits the degrees of cleaning; the bakery's calculation and print.
//
// The picture docs/flare-window.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/methodbook_tests --gtest_filter='FlareWindow*'

#include "BooksFixture.h"

#include "modules/methods/core/MethodCall.h"
#include "modules/methods/ui/BreadForm.h"
#include "modules/methods/ui/DispCandleForm.h"
#include "modules/methods/ui/FakelNomoForm.h"
#include "modules/methods/ui/NasosForm.h"
#include "modules/methods/ui/ParFakelForm.h"
#include "modules/methods/ui/PipesBakeForm.h"
#include "modules/methods/ui/RastDizForm.h"
#include "modules/methods/ui/ZraForm.h"

#include "shared/data/DSToXML.h"
#include "shared/data/debugUnit.h"
#include "shared/forms/Vubor.h"
#include "shared/grids/KVGrid.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"
#include "platform/text/Encoding.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace flare_window {

// Larger than a 32-bit integer can hold (2147483647), so an id cut short anywhere between window
// and database would make the checks miss their rows.
constexpr std::int64_t Calculation = 7100000001;

// Keeps what the window tests share: one calculation id, the flare's inputs and the emptying of
// the tables afterwards. A test builds a window on the id, fills its row, triggers the window's
// actions and then reads the database, the printed text or the collected errors.
class FlareWindowTest : public BooksDatabase
{
public:
    void TearDown() override
    {
        // All tests use the same calculation id, so rows left here would be opened as the next
        // test's inputs. The list also holds reference tables, such as SPRFUELLINK and METSPR6,
        // because tests insert their own rows there.
        for (const char* table : {"PARFAKEL", "FAKELZV", "PARDIZ", "BREAD", "VUBRDIZ", "SVEDPRTEHN", "NAMEPRTEHN", "DISPCANDLE", "DISPCANDLEZV", "SPRFUELLINK", "METODICS", "NASOS", "NASOSZV", "ZRA", "ZRATIP", "ZRAZV", "ZRAZVIST", "METSPR6", "PIPESBAKEPAR", "PIPESBAKEZV"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }
    static void Fill(TParFakelForm& window)
    {
        // The gas is a single component at 100 percent. The other inputs follow, and PostRow
        // stores them together.
        window.Composition->Enter(0, QStringLiteral("100"));
        // Only the first pair is spelt out. It fixes the element type as a C string with a double,
        // and the braces after it are converted to that; this is why its number must be written
        // 20.0 and not 20.
        for (const auto& [column, value] : {std::pair{"TE", 20.0}, {"ATD", 760.0}, {"VL", 0.01}, {"PARD", 12.0},
                                            {"VR", 8760.0}, {"DI", 0.3}, {"VS", 30.0}, {"OBS", 0.5}, {"SK", 100.0}})
            window.SetValue(QLatin1String(column), value);
        window.PostRow();
    }
    static QString Codes()
    {
        // LIST promises no order of its values, so callers look for single codes in the text
        // instead of comparing the whole.
        return Value(QStringLiteral("select list(CODE, ',') from CALC_POLLUTANT where ID = %1")
                         .arg(Calculation));
    }
};

TEST_F(FlareWindowTest, CompositionWritesTheDensityAndTheCalculationItsRows)
{
    TParFakelForm window(nullptr, Calculation);
    EXPECT_EQ(window.Composition->rowCount(), 11);
    Fill(window);
    // Fill sets no PL: the density of 0.72 was written by entering the composition.
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("PL")), 0.72);
    // Entering a share also stores it at once in FAKELZV, under the component's code.
    EXPECT_EQ(Value(QStringLiteral("select OB from FAKELZV where ID = %1 and KOD = 1").arg(Calculation)).toDouble(), 100);
    EXPECT_TRUE(window.OpAct->isEnabled());

    window.CalcAct->trigger();
    EXPECT_TRUE(Codes().contains(QStringLiteral("380"))) << qPrintable(Codes());
    EXPECT_TRUE(Codes().contains(QStringLiteral("415")));

    // The calculation's rows include carbon dioxide, 380. The transfer takes it out and leaves the
    // others, such as 337.
    window.Transfer();
    EXPECT_FALSE(Codes().contains(QStringLiteral("380"))) << qPrintable(Codes());
    EXPECT_TRUE(Codes().contains(QStringLiteral("337")));
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
    SavePicture(&window, "flare-window.png");
}

// The air panel's button shows the moist-air nomogram beside the window, without waiting.
TEST_F(FlareWindowTest, TheNomogramOpensBesideTheWindow)
{
    TParFakelForm window(nullptr, Calculation);
    // The click must return with the nomogram still open. A window run modally would hold the test
    // at this line.
    window.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
    // Found by object name among the window's children, so the nomogram belongs to the window that
    // opened it.
    auto* nomogram = window.findChild<QWidget*>(QStringLiteral("FakelNomoForm"));
    ASSERT_NE(nomogram, nullptr);
    EXPECT_TRUE(nomogram->isVisible());
    EXPECT_FALSE(nomogram->isModal());
    // Saturated air at 20 °C holds about 0.0147 kg/kg.
    EXPECT_NEAR(MoistureContent(20, 1), 0.0147, 2e-4);
    SavePicture(nomogram, "flare-nomogram.png");
    nomogram->close();
}

TEST_F(FlareWindowTest, TheReportHoldsTheFlameAndThePollutants)
{
    TParFakelForm window(nullptr, Calculation);
    Fill(window);
    // The calculation action is not triggered in this test; printing alone has to bring the
    // pollutants into the report.
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Расчет выбросов от факельной установки"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Бессажевое горение"))) << qPrintable(text);
    // The decimal sign may be a comma or a point, and either form is accepted.
    EXPECT_TRUE(text.contains(QStringLiteral("16,043")) || text.contains(QStringLiteral("16.043"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("337"))) << qPrintable(text);
}

TEST_F(FlareWindowTest, TheDetailedReportGoesToTheBridgeWithTheCalculation)
{
    // Leads the program to the folder of the test bridge. The closing slash is added because
    // absolutePath returns the folder without one.
    ProgramPath = QFileInfo(BuildPath(QStringLiteral(TEST_JBRIDGE))).absolutePath() + QLatin1Char('/');
    // Loading one library file twice in a process gives the same instance. The handle taken here
    // therefore sees the report that the window's own call leaves in the bridge.
    const LibraryHandle bridge = LoadLibraryFile(BuildPath(QStringLiteral(TEST_JBRIDGE)));
    const auto lastReport = LibraryFunction<const char* (*)()>(bridge, "LastReport");
    ASSERT_NE(lastReport, nullptr);
    TParFakelForm window(nullptr, Calculation);
    Fill(window);
    TMessageBoxSeen seen;
    // Armed before the action, because a message box waits for an answer and would stop the test.
    WhenMessageBox(seen);
    window.DetailAct->trigger();
    // The text is copied into a QString while the bridge is loaded; the pointer is not to be used
    // after the handle is freed.
    const QString report = FromWin1251(lastReport());
    EXPECT_TRUE(report.contains(QStringLiteral("png_detail.jdbr"))) << qPrintable(report);
    // The tildes on both sides make sure the whole id is matched and not the beginning of a longer
    // number.
    EXPECT_TRUE(report.contains(QStringLiteral("~ID=%1~").arg(Calculation))) << qPrintable(report);
    FreeLibraryHandle(bridge);
}

TEST_F(FlareWindowTest, DieselPlantFitsItsCleaningAndWritesItsEmissions)
{
    // The numbers give round results: 7.2 × 100 / 3600 = 0.2 g/s from the power, and 30 × 50 /
    // 1000 = 1.5 t from the fuel. The technology allows cleaning from 20 to 40 percent.
    Exec({"insert into VUBRDIZ (GRUP, ISKAPREM, ZV, EMI, QAI) values (2, 0, 'CO', 7.2, 30)",
          "insert into SVEDPRTEHN (ID, ZV, PRMIN, PRMAX) values (1, 'CO', 20, 40)",
          "insert into NAMEPRTEHN (ID, NAMEK, NAME) values (1, 'Нейтрализатор', 'Каталитический нейтрализатор')"});
    TRastDizForm window(nullptr, Calculation);
    for (const auto& [column, value] : {std::pair{"GRUP", 2.0}, {"P", 100.0}, {"RASH", 50.0}, {"STOTCO", 10.0}})
        window.SetValue(QLatin1String(column), value);
    window.PostRow();
    window.CalcAct->trigger();
    // The full 1.5 t is expected although STOTCO is 10: with no technology chosen, the cleaning
    // takes nothing off. A reduction by 10 percent would give 1.35.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT where ID = %1 and CODE = 337 and SY = 1.5")
                        .arg(Calculation)),
              QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(window.LastResult().Pollutants.at(0).GramsPerSecond, 0.2);

    window.TechnologyBox->setCurrentIndex(window.TechnologyBox->findData(1));
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand to run the window's handler.
    emit window.TechnologyBox->activated(window.TechnologyBox->currentIndex());
    EXPECT_TRUE(window.CleaningPanel->isVisibleTo(&window));
    // The 10 entered earlier lies below the technology's range and is raised to its lower bound of
    // 20.
    EXPECT_EQ(window.Int(QStringLiteral("STOTCO")), 20);
    // while the technology holds, a degree outside its range is refused as it is typed
    window.EditRow();
    EXPECT_THROW(window.Row->FieldByName(QStringLiteral("STOTCO"))->SetAsInteger(60), EDatabaseError);
    // The refused 60 leaves the row in editing, and 40, the upper bound itself, is still accepted.
    // The report below shows that value.
    window.Row->FieldByName(QStringLiteral("STOTCO"))->SetAsInteger(40);
    window.PostRow();
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Расчет выбросов от дизельных установок"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("CO - 40"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Группа Б"))) << qPrintable(text);
}

TEST_F(FlareWindowTest, BakeryWritesTheSumOfItsKindsAndPrintsThem)
{
    TBreadForm window(nullptr, Calculation);
    for (const auto& [column, value] : {std::pair{"PMG", 1000.0}, {"PMT", 1.0}, {"CMG", 1000.0}, {"CMT", 1.0}, {"PMPR", 50.0}})
        window.SetValue(QLatin1String(column), value);
    window.PostRow();
    window.CalcAct->trigger();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT where ID = %1").arg(Calculation)), QStringLiteral("4"));
    // The first pollutant adds up two kinds, 1.11 + 1.045 = 2.155 t. The report is then searched
    // for 1.045 alone, since it keeps the kinds apart.
    EXPECT_DOUBLE_EQ(window.LastResult().Pollutants.at(0).TonnesPerYear, 1.11 + 1.045);
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("1,045")) || text.contains(QStringLiteral("1.045"))) << qPrintable(text);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(FlareWindowTest, CandleWritesItsComponentsAndRefusesWithoutHours)
{
    // Just two components are given, so the row numbers used below are known: row 0 is methane and
    // row 1 isobutane.
    Exec({"insert into SPRFUELLINK (TASK, KOD, NAME, FORM, PLOT, NUM) values (61, 1, 'Метан', 'CH4', 0.717, 1)",
          "insert into SPRFUELLINK (TASK, KOD, NAME, FORM, PLOT, NUM) values (61, 4, 'Изобутан', 'C4H10', 2.668, 2)"});
    TDispCandleForm window(nullptr, Calculation);
    ASSERT_EQ(window.Components->rowCount(), 2);
    EXPECT_EQ(window.Components->item(0, 0)->text(), QStringLiteral("Метан (CH4)"));
    window.Components->Enter(0, QStringLiteral("90"));
    window.SetValue(QStringLiteral("V"), 31.536);
    window.PostRow();
    window.CalcAct->trigger();
    // The first run has a volume but no hours in T. It ends with one message, and the same window
    // then calculates once T is filled.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_EQ(Errors[0], QStringLiteral("Не указано время работы источника, расчет невозможен"));
    window.SetValue(QStringLiteral("T"), 8760);
    window.PostRow();
    window.CalcAct->trigger();
    EXPECT_EQ(Value(QStringLiteral("select M from DISPCANDLEZV where ID = %1 and KOD = 1").arg(Calculation)).replace(',', '.').toDouble(),
              0.6453);
    // Isobutane was given no share but still gets its row, hence two.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT where ID = %1").arg(Calculation)), QStringLiteral("2"));
}

// The shipped components let a new candle calculation run at once; the two butanes add up under one code.
TEST_F(FlareWindowTest, TheShippedCandleComponentsCalculateOnTheFirstStart)
{
    QFile script(SourcePath(QStringLiteral("db/reference/163-methods-candle.sql")));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    // Only the INSERT lines are run, each taken as one whole statement. The last character is cut
    // off because it ends the statement in the script and is not part of it.
    for (const QString& line : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("INSERT")))
            db->Exec(line.chopped(1));
    db->Transaction().Commit();
    TDispCandleForm window(nullptr, Calculation);
    ASSERT_EQ(window.Components->rowCount(), 9);
    EXPECT_EQ(window.Components->item(8, 0)->text(), QStringLiteral("Сероводород (H2S)"));
    window.Components->Enter(0, QStringLiteral("90"));
    // Rows 3 and 4 are the two butanes. Their 4 and 6 percent add up to (106.72 + 162.18) × 0.001
    // = 0.2689 g/s under code 402.
    window.Components->Enter(3, QStringLiteral("4"));
    window.Components->Enter(4, QStringLiteral("6"));
    window.SetValue(QStringLiteral("V"), 31.536);
    window.SetValue(QStringLiteral("T"), 8760);
    window.PostRow();
    window.CalcAct->trigger();
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
    // Components without a share have rows with zero emissions, which the condition on SS leaves
    // out. The inner select sorts the codes so that the list can be compared as text.
    EXPECT_EQ(Value(QStringLiteral("select list(CODE, ',') from (select CODE from CALC_POLLUTANT where ID = %1 and SS > 0 "
                                   "order by CODE)").arg(Calculation)),
              QStringLiteral("402,410"));
    // 0.4 % of 2.668 and 0.6 % of 2.703 kg/m3 at 0.001 m3/s
    EXPECT_NEAR(Value(QStringLiteral("select SS from CALC_POLLUTANT where ID = %1 and CODE = 402").arg(Calculation))
                    .replace(',', '.').toDouble(),
                (4 * 10 * 2.668 + 6 * 10 * 2.703) * 0.001, 1e-7);
}

// Sets the content of the pollutant in the rows, as typed in the grid.
void SetContent(TkvIBDataSet* rows, int kdzv, double content)
{
    // A failed ASSERT leaves only this helper and not the test that called it. It also needs a
    // function returning void.
    ASSERT_TRUE(rows->Locate(QStringLiteral("KDZV"), kdzv, {}));
    rows->Edit();
    rows->FieldByName(QStringLiteral("PR"))->SetAsFloat(content);
    rows->Post();
}

QString Column(TkvIBDataSet* rows, const char* field)
{
    QStringList values;
    // Walks the data set itself and leaves it at its end, so a caller that needs a certain row has
    // to locate it again.
    for (rows->First(); !rows->Eof(); rows->Next())
        values << rows->FieldByName(QLatin1String(field))->AsString();
    return values.join(',');
}

// Answers the next question box with the button, noting its caption and text.
void AnswerNextQuestion(TMessageBoxSeen& seen, QMessageBox::StandardButton answer)
{
    // The handler runs after this function has returned. The answer is therefore copied, while
    // seen is held by reference and must live in the test until the box has closed.
    WhenModal([&seen, answer](QWidget* window) {
        auto* box = static_cast<QMessageBox*>(window);
        seen = {box->windowTitle(), box->text()};
        // The button must be one that the box offers, as button returns null for any other.
        box->button(answer)->click();
    });
}

// The next list that opens takes its row whose field has the value.
void PickNext(const char* field, const QVariant& value)
{
    // Must be called before the action that opens the list, since that action does not return
    // until the list closes. The field name is kept as a bare pointer, so pass a literal.
    WhenModal([field, value](QWidget*) {
        EXPECT_TRUE(ListForm()->ListDS->Locate(QLatin1String(field), value, {}));
        ListForm()->LookupList->CloseUp(true);
    });
}

TEST_F(FlareWindowTest, PumpsListTheDefaultsAndTakeThePackedGlandWithoutASealType)
{
    TNasosForm window(nullptr, Calculation);
    TkvIBDataSet* contents = window.Pollutants->Rows->Data.get();
    // A new calculation starts with these seven pollutants, before anything is typed.
    EXPECT_EQ(Column(contents, "KDZV"), QStringLiteral("333,415,416,602,616,621,2754"));
    SetContent(contents, 415, 100);
    for (const auto& [column, value] : {std::pair{"CIST", 2.0}, {"CUPL", 2.0}, {"VR", 8000.0}})
        window.SetValue(QLatin1String(column), value);
    window.PostRow();
    window.CalcAct->trigger();
    // No seal type was chosen. The calculation settles on the packed gland and shows it in the
    // box, together with its rate of 38.89.
    EXPECT_EQ(window.SealBox->currentText(), QStringLiteral("Cальниковое"));
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("TUPL")), 38.89);
    // All seven pollutants stay in the window's own table, but only 415 has a content and so an
    // emission. The calculation's list receives that one alone.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from NASOSZV where ID = %1 and MOG > 0").arg(Calculation)), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("select list(CODE) from CALC_POLLUTANT where ID = %1").arg(Calculation)), QStringLiteral("415"));
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Расчет выбросов от насосов"))) << qPrintable(text);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

// A pollutant added through the classifier's list gets its name; deleting asks first.
TEST_F(FlareWindowTest, PumpPollutantsArePickedFromTheClassifierAndDeletedOnYes)
{
    // "Update or insert" also works when the classifier already holds the code, where a plain
    // insert would fail on the key.
    Exec({"update or insert into KLZAV (KDZV, NAMEK) values ('1052', 'Метанол')"});
    TNasosForm window(nullptr, Calculation);
    TDetailRows& rows = *window.Pollutants->Rows;
    window.show();
    PickNext("KDZV", QStringLiteral("1052"));
    rows.AddAct->trigger();   // the pick posts the row
    EXPECT_EQ(rows.Data->FieldByName(QStringLiteral("NZV"))->AsString(), QStringLiteral("Метанол"));

    TMessageBoxSeen seen;
    // No comes first: the row must survive it, otherwise the second deletion would have nothing to
    // ask about.
    AnswerNextQuestion(seen, QMessageBox::No);
    rows.DelAct->trigger();
    EXPECT_EQ(seen.Caption, QStringLiteral("Удаление"));
    EXPECT_EQ(seen.Text, QStringLiteral("Удалить запись?"));
    AnswerNextQuestion(seen, QMessageBox::Yes);
    rows.DelAct->trigger();
    // LIST over no rows is null, which reads as an empty string.
    EXPECT_EQ(Value(QStringLiteral("select list(KDZV) from NASOSZV where ID = %1 and KDZV = 1052").arg(Calculation)), QString());
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(FlareWindowTest, ValveTypesGiveARowEachAndOneSumAPollutant)
{
    // The coefficients are chosen so that both types weigh the same with the counts below: 0.001 ×
    // 20 × 0.05 and 0.002 × 10 × 0.05 are both 0.001.
    Exec({"insert into METSPR6 (ID, TIP, KG, KX) values (1, 0, 0.001, 0.05)",
          "insert into METSPR6 (ID, TIP, KG, KX) values (2, 0, 0.002, 0.05)",
          "update or insert into SPR01 (ID, VAL, NAME) values (22, 1, 'Запорная арматура')",
          "update or insert into SPR01 (ID, VAL, NAME) values (22, 2, 'Фланцевые соединения')"});
    TZraForm window(nullptr, Calculation);
    EXPECT_FALSE(window.OpAct->isEnabled());   // no connection type yet
    TDetailRows& types = *window.Types;
    window.show();
    for (const auto& [tip, count] : {std::pair{1, 20}, {2, 10}}) {
        // The pick is prepared before AddAct opens the list. The count is entered afterwards, in
        // an edit of its own on the row just added.
        PickNext("VAL", tip);
        types.AddAct->trigger();
        types.Data->Edit();
        types.Data->FieldByName(QStringLiteral("CIST"))->SetAsInteger(count);
        types.Data->Post();
    }
    EXPECT_EQ(Column(types.Data.get(), "NTIP"), QStringLiteral("Запорная арматура,Фланцевые соединения"));
    SetContent(window.Pollutants->Rows->Data.get(), 415, 100);
    window.SetValue(QStringLiteral("CIST"), 10);
    window.SetValue(QStringLiteral("VR"), 8760);
    window.PostRow();
    window.CalcAct->trigger();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from ZRAZVIST where ID = %1").arg(Calculation)), QStringLiteral("2"));
    // Each type gives 0.001 × 10 for the window's CIST over 31,536,000 seconds, 315,360 in all,
    // which as milligrams is 0.00031536 t. ZRAZVIST keeps the two types apart; the calculation's
    // list holds their sum.
    EXPECT_NEAR(Value(QStringLiteral("select SY from CALC_POLLUTANT where ID = %1 and CODE = 415").arg(Calculation))
                    .replace(',', '.').toDouble(),
                2 * 0.00031536, 1e-9);
    EXPECT_DOUBLE_EQ(types.Data->FieldByName(QStringLiteral("KG"))->AsFloat(), 0.002);   // shown after the calculation
    // Printing was disabled when the window opened without a type. The state is refreshed by hand
    // here, because a disabled action ignores trigger.
    window.UpdateActions();
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Фланцевые соединения"))) << qPrintable(text);

    TMessageBoxSeen seen;
    AnswerNextQuestion(seen, QMessageBox::Yes);
    types.DelAct->trigger();
    // Caption and wording differ from the pump window's question, down to the space before the
    // question mark, and both are compared exactly.
    EXPECT_EQ(seen.Caption, QStringLiteral("Внимание"));
    EXPECT_EQ(seen.Text, QStringLiteral("Удалить запись ?"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from ZRATIP where ID = %1").arg(Calculation)), QStringLiteral("1"));
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

// The connection types and pollutants an older version kept in METODICS become the calculation's
// lists on the first opening, and the stored lists are gone.
TEST_F(FlareWindowTest, ValvesTakeOverTheListsAnOlderVersionStored)
{
    Exec({"update or insert into SPR01 (ID, VAL, NAME) values (22, 2, 'Фланцевые соединения')"});
    // Builds a stored list the way the window expects to find it: an XML packet in METODICS, where
    // NUM 1 holds the pollutants and NUM 2 the connection types.
    const auto store = [](int number, const QString& select) {
        TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
        rows.SelectSQL().SetText(select);
        rows.Open();
        const QByteArray packet = SaveDataSetAsXmlPacket(&rows, QString(), true, xpeWin1251, false, false);
        // The packet is made of Windows-1251 bytes. Reading them as Latin-1 gives each byte the
        // character of the same number, so none is changed on the way into the text parameter.
        DM->ExecSQL(QStringLiteral("insert into METODICS (ID, NUM, DATA) values (:ID, :NUM, :DATA)"),
                    {QVariant::fromValue<qlonglong>(Calculation), number, QString::fromLatin1(packet)});
    };
    // RDB$DATABASE has exactly one row, which makes it a handy source for a list of one line
    // without a table of its own.
    store(1, QStringLiteral("select 2754 as KDZV, 40.5 as PR from RDB$DATABASE"));
    store(2, QStringLiteral("select 2 as TIP, 15 as CIST from RDB$DATABASE"));
    // The lists are taken over while the window is built, so both must be stored before this line.
    TZraForm window(nullptr, Calculation);
    EXPECT_EQ(Column(window.Pollutants->Rows->Data.get(), "KDZV"), QStringLiteral("2754"));
    // The packet carries only the type's number; the name comes from SPR01.
    EXPECT_EQ(Column(window.Types->Data.get(), "NTIP"), QStringLiteral("Фланцевые соединения"));
    EXPECT_EQ(Column(window.Types->Data.get(), "CIST"), QStringLiteral("15"));
    // With the stored lists gone, a later opening cannot bring them in a second time over the
    // user's changes.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from METODICS where ID = %1").arg(Calculation)), QStringLiteral("0"));
}

TEST_F(FlareWindowTest, SmokeOvenRefusesSharesThatDoNotAddUpAndCalculatesFromTheMix)
{
    Exec({"insert into SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, C, H, NUM) values (60, 0, 1, 'Метан', 75, 25, 1)",
          "insert into SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, NUM) values (60, 3, 11, 'Азот', 1)",
          "insert into SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, NUM) values (60, 3, 13, 'Оксид углерода', 2)",
          "insert into SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, NUM) values (60, 3, 18, 'Кислород', 3)"});
    TPipesBakeForm window(nullptr, Calculation);
    // A sum of 99.9 is already refused, so the check does not round to whole percents.
    window.Gas->Enter(0, QStringLiteral("99.9"));
    window.CalcAct->trigger();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].startsWith(QStringLiteral("Сумма массовых долей в газообразном топливе должна быть равна 100")));
    EXPECT_EQ(ErrorCaptions[0], QStringLiteral("Некорректные данные"));
    // Emptied so that the later check sees only what the second calculation reports.
    Errors.clear();
    window.Gas->Enter(0, QStringLiteral("100"));
    // Flue gases are entered in the VOL column by row number: nitrogen, carbon monoxide, then
    // oxygen.
    window.FlueGas->Enter(0, QStringLiteral("78"), QStringLiteral("VOL"));
    window.FlueGas->Enter(1, QStringLiteral("0.1"), QStringLiteral("VOL"));
    window.FlueGas->Enter(2, QStringLiteral("3"), QStringLiteral("VOL"));
    for (const auto& [column, value] : {std::pair{"RASHG", 100.0}, {"P", 760.0}, {"D", 1.0}, {"T", 200.0}, {"PR", 8000.0}})
        window.SetValue(QLatin1String(column), value);
    window.PostRow();
    QStringList traced;
    // The sink writes into a local list by reference, so it has to be removed before the test
    // ends.
    SetTraceSink([&traced](const QString& line) { traced << line; });
    window.CalcAct->trigger();
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PIPESBAKEZV where ID = %1 and TYPEFUEL = 5").arg(Calculation)),
              QStringLiteral("6"));
    const double vt = window.Value(QStringLiteral("VT"));
    EXPECT_GT(vt, 0);
    // The expected mass is built from VT as the window stored it, and the 8000 is the PR entered
    // above. The value is tiny, so the tolerance has to be as small as 1e-15 to mean anything.
    EXPECT_NEAR(Value(QStringLiteral("select MASS from PIPESBAKEZV where ID = %1 and TYPEFUEL = 5 and KOD = 17").arg(Calculation))
                    .replace(',', '.').toDouble(),
                vt * 0.000007 * 1e-6 * 8000 / 1000, 1e-15);
    ASSERT_TRUE(traced.size() >= 4) << qPrintable(traced.join('\n'));
    EXPECT_TRUE(traced[0].contains(QStringLiteral("alpfa="))) << qPrintable(traced[0]);
    // Exactly one trace line may hold VT, so the volume is worked out once in a calculation.
    EXPECT_TRUE(traced.filter(QStringLiteral("VT=")).size() == 1) << qPrintable(traced.join('\n'));
    SetTraceSink({});
}

// The kind of a gas share stays as chosen when the share is typed again, and only a share by mass
// counts in the sum; only methane, carbon monoxide and nitrogen oxide take a flue-gas mass share.
TEST_F(FlareWindowTest, SmokeOvenKeepsTheKindOfAShareAndLocksMassSharesOfOtherFlueGases)
{
    Exec({"insert into SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, NUM) values (60, 0, 1, 'Метан', 1)",
          "insert into SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, NUM) values (60, 0, 2, 'Этан', 2)",
          "insert into SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, NUM) values (60, 3, 11, 'Азот', 1)",
          "insert into SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, NUM) values (60, 3, 13, 'Оксид углерода', 2)"});
    TPipesBakeForm window(nullptr, Calculation);
    window.Gas->Enter(0, QStringLiteral("60"));
    // The first argument is the component's code, whereas Enter takes the row: code 2 is row 1.
    // The kind is set before the share is typed, to see that typing leaves it alone.
    window.SetShareKind(2, 1);
    window.Gas->Enter(1, QStringLiteral("40"));
    EXPECT_EQ(Value(QStringLiteral("select TYPEDOL from PIPESBAKEZV where ID = %1 and TYPEFUEL = 0 and KOD = 2").arg(Calculation)),
              QStringLiteral("1"));
    // The label ends in 60.000 and not 100.000, because the 40 of the second gas is not a share by
    // mass.
    EXPECT_TRUE(window.MassSumLabel->text().endsWith(QStringLiteral("60.000"))) << qPrintable(window.MassSumLabel->text());
    EXPECT_TRUE(window.FlueGas->IsLocked(0, QStringLiteral("MASS")));    // nitrogen
    EXPECT_FALSE(window.FlueGas->IsLocked(1, QStringLiteral("MASS")));   // carbon monoxide
    // Carbon monoxide's mass cell is open, and the value typed there reaches the MASS column, not
    // just the grid.
    window.FlueGas->Enter(1, QStringLiteral("2.5"), QStringLiteral("MASS"));
    EXPECT_EQ(Value(QStringLiteral("select MASS from PIPESBAKEZV where ID = %1 and TYPEFUEL = 3 and KOD = 13").arg(Calculation))
                  .replace(',', '.'),
              QStringLiteral("2.5"));
}

}   // namespace flare_window
