// The waste lists window: marks, the values it hands back, the federal code's parts and the wastes
// added from the regional classifier.

#include "FeeFixture.h"

#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/waste/SelKlWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <cstring>

using namespace feecalc;

namespace {

// Tests the waste lists window over KLOTX: marking rows, the values handed back on choosing or
// closing, the parts read from a federal code, and the rows added from the regional classifier.
// SetUp gives the enterprise three wastes and another enterprise one, so a list that ignores the
// owner shows in the counts. The classifier window is reached through a function pointer in
// Siblings; AnswerShowKlM takes its place and returns the codes that a test has put in this
// variable beforehand.
QStringList ChosenCodes;

// Answers as the classifier's window would: the chosen codes go into the caller's buffer, one per
// line, and the result is 1 for a choice and 0 for none.
std::int32_t AnswerShowKlM(const char*, const char*, const char*, const char*, char* buffer, std::uint8_t, std::uint8_t,
                           const char*, const unsigned char*)
{
    const QByteArray lines = ToWin1251(ChosenCodes.join(QStringLiteral("\r\n")));
    // The extra byte copies the terminating zero that QByteArray keeps after its data, so with no
    // codes the buffer becomes an empty string. The length of the buffer is not checked here, so
    // test lists must stay short.
    std::memcpy(buffer, lines.constData(), size_t(lines.size()) + 1);
    return ChosenCodes.isEmpty() ? 0 : 1;
}

class SelKlWndTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Kodp = QStringLiteral("0000001");
        for (const char* table : {"KLOTX", "KLOR", "KLASO3", "KLOSO2"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        // Waste 13 has the code of waste 11 without its last digit, waste 14 belongs to another
        // enterprise, and the two KLOR rows are what the classifier test brings in.
        for (const char* statement : {
                 "insert into KLOTX (ID, KODP, KTV, KTV786, KL_OP, NAME) values (11, '0000001', '001', '7331000172"
                 "044', 4, 'Мусор от офисных помещений')",
                 "insert into KLOTX (ID, KODP, KTV, KTV786, KL_OP, NAME) values (12, '0000001', '002', '406120013"
                 "13', 3, 'Отходы минеральных масел')",
                 "insert into KLOTX (ID, KODP, KTV, KTV786, KL_OP, NAME) values (13, '0000001', '003', '7331000172"
                 "04', 3, 'Код без последней цифры')",
                 "insert into KLOTX (ID, KODP, KTV, KL_OP, NAME) values (14, '0000002', '004', 5, 'Чужой отход')",
                 "insert into KLASO3 (KAS, NAME) values (72, 'Смесь твердых материалов')",
                 "insert into KLOSO2 (KSO, NAME) values (4, 'отходы IV класса')",
                 "insert into KLOR (ID, KTV, NAME, KTV786, KL_OP) values (1, 'Р01', 'Шлак', '31211001205', 5)",
                 "insert into KLOR (ID, KTV, NAME, KTV786, KL_OP) values (2, 'Р02', 'Зола', '61110001215', 5)",
             })
            DM->ExecSqlText(QString::fromUtf8(statement));
    }
    // Siblings outlives a single test, so the function pointer is cleared to keep it from
    // answering in later ones.
    void TearDown() override { Siblings = TFeeSiblings{}; }
};

TEST_F(SelKlWndTest, MarksAndChoiceDecideWhatIsHandedBack)
{
    TSelKlWnd window(nullptr, QStringLiteral("klotx"), true, true, true, QStringLiteral("0000001"));
    // Asserted because the steps below rely on waste 11 being the first, current row.
    ASSERT_EQ(window.List->RecordCount(), 3);   // the nature user's own wastes, by regional code
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Справочник отходов"));

    // one marked row hands back the current row's values, not the mark
    window.ToggleMark();
    window.List->Locate(QStringLiteral("ID"), QStringLiteral("12"), TLocateOptions());
    window.ChooseAct->trigger();
    EXPECT_EQ(window.Result, QStringLiteral("40612001313"));
    EXPECT_EQ(window.SelectedValues,
              QStringList({"ktv=002", "ktv786=40612001313", "kl_op=3", "name=Отходы минеральных масел", "name786=",
                           "id=12", "wtype="}));

    // two marked rows hand back their identifiers in the order they were marked; a re-read list
    // loses the marks shown but keeps the identifiers
    window.ToggleMark();
    window.SetUpTable(QStringLiteral("KTV"), true);
    EXPECT_FALSE(window.IsMarked(QStringLiteral("12")));
    // Closing gathers the values anew: with two marks they are numbered identifiers and no longer
    // the fields of one row.
    window.close();
    EXPECT_EQ(window.SelectedValues, QStringList({"ID_0=11", "ID_1=12"}));
}

TEST_F(SelKlWndTest, TheOpenerAnswersOnlyAChoice)
{
    // The handler is set before the opener runs, because the opener does not return until its
    // modal window closes. The cast relies on that window being the waste list.
    WhenModal([](QWidget* shown) {
        auto* window = static_cast<TSelKlWnd*>(shown);
        window->MarkAllAct->trigger();
        window->CloseAct->trigger();   // "Назад"
    });
    // The marks made in the handler are dropped: leaving through the close action gives an empty
    // answer.
    EXPECT_EQ(RunFeeChoice(QStringLiteral("ShowWasteClassifierWindow"),
                           {QStringLiteral("klotx"), true, true, QString(), QStringLiteral("0000001"), true}),
              QString());
    WhenModal([](QWidget* shown) {
        auto* window = static_cast<TSelKlWnd*>(shown);
        EXPECT_EQ(window->CloseAct->text(), QStringLiteral("Назад"));
        window->MarkAllAct->trigger();
        window->ChooseAct->trigger();
    });
    // The identifiers come back as one string with a line for each, numbered from zero.
    EXPECT_EQ(RunFeeChoice(QStringLiteral("ShowWasteClassifierWindow"),
                           {QStringLiteral("klotx"), true, true, QString(), QStringLiteral("0000001"), true}),
              QStringLiteral("ID_0=11\nID_1=12\nID_2=13"));
}

TEST_F(SelKlWndTest, OnlyACompleteFederalCodeShowsItsParts)
{
    // Opened without choosing, the window hides its choose action, and the close action reads
    // "Выход" instead of "Назад".
    TSelKlWnd window(nullptr, QStringLiteral("klotx"), false, false, false, QString());
    EXPECT_FALSE(window.ChooseAct->isVisible());
    EXPECT_EQ(window.CloseAct->text(), QStringLiteral("Выход"));
    window.List->Locate(QStringLiteral("ID"), QStringLiteral("11"), TLocateOptions());
    EXPECT_EQ(window.ClassEdit->text(), QStringLiteral("4"));
    // In 7331000172044, characters 9 and 10 are 72, the KLASO3 key, and characters 11 and 12 are
    // 04, the KLOSO2 key 4.
    EXPECT_EQ(window.StateEdit->text(), QStringLiteral("72 Смесь твердых материалов"));
    EXPECT_EQ(window.PropertiesEdit->text(), QStringLiteral("4 отходы IV класса"));
    window.List->Locate(QStringLiteral("ID"), QStringLiteral("13"), TLocateOptions());   // 12 characters
    EXPECT_EQ(window.CodeEdit->text(), QStringLiteral("733100017204"));
    // The class stays empty too, although the row's KL_OP is 3: a code of the wrong length shows
    // none of its parts.
    EXPECT_TRUE(window.ClassEdit->text().isEmpty());
    EXPECT_TRUE(window.StateEdit->text().isEmpty());
    EXPECT_TRUE(window.PropertiesEdit->text().isEmpty());
}

TEST_F(SelKlWndTest, WastesComeFromTheRegionalClassifier)
{
    Siblings.CatShowKlM = AnswerShowKlM;
    // The spaces around the second code must not keep it from being found in KLOR.
    ChosenCodes = {QStringLiteral("Р01"), QStringLiteral(" Р02 ")};
    TSelKlWnd window(nullptr, QStringLiteral("klotx"), true, true, false, QStringLiteral("0000001"));
    window.AddAct->trigger();
    // Three wastes of its own plus the two chosen ones.
    EXPECT_EQ(window.List->RecordCount(), 5);
    // The federal codes are copied from the classifier's rows and the new wastes are stored for
    // the current enterprise.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select list(KTV786, ',') from KLOTX where KODP = '0000001' and KTV "
                                                 "starting with 'Р'")),
              QStringLiteral("31211001205,61110001215"));
    // a cancelled choice adds nothing, not even the row "Ввод" began
    ChosenCodes.clear();
    window.AddAct->trigger();
    EXPECT_EQ(window.List->RecordCount(), 5);
    // The whole table is counted: four rows from SetUp and two added, so a row begun and left
    // behind by the cancelled choice would make it seven.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from KLOTX")), QStringLiteral("6"));
}

}   // namespace

namespace {

// The list's count, its one editable column and the names that share the width the others leave.
TEST_F(SelKlWndTest, TheListCountsItsRowsEditsTheClassOnlyAndFitsTheNames)
{
    TSelKlWnd window(nullptr, QStringLiteral("klotx"), true, false, false, QStringLiteral("0000001"));
    window.resize(1000, 700);
    window.show();
    // Lets the layout finish, so that the viewport and the columns have their final widths when
    // they are read.
    QApplication::processEvents();
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("3"));
    // The check runs over every column, so a newly added column that can be edited fails here as
    // well.
    for (int i = 0; i < window.Grid->Columns().Count(); ++i)
        EXPECT_EQ(window.Grid->Column(i)->ReadOnly(), window.Grid->Column(i)->FieldName() != QLatin1String("KL_OP")) << i;

    // without marks: the federal name half of what the codes, the class and the dates leave, less 11;
    // the source-data name what the first five and the dates leave, less 22
    const int client = window.Grid->viewport()->width();
    // With a viewport of 980 this is (980 - 421) / 2 = 279.5, rounded to 280.
    EXPECT_EQ(window.Grid->Column(2)->Width(), qRound((client - 110 - 30 - 110 - 80 - 80 - 11) / 2.0));
    // Continues from the width above: 980 - (110 + 280 + 30 + 110) - 80 - 80 - 22 = 268.
    EXPECT_EQ(window.Grid->Column(5)->Width(), client - (110 + window.Grid->Column(2)->Width() + 30 + 110) - 80 - 80 - 22);
    EXPECT_EQ(window.Grid->Column(5)->Title(), QStringLiteral("Наименование отхода по исходным данным об отходе"));
    window.resize(650, 700);
    QApplication::processEvents();
    // In the narrow window the column's title changes to its shortened form.
    EXPECT_EQ(window.Grid->Column(5)->Title(), QStringLiteral("Наименование отхода по исх. данн."));

    window.List->Last();
    // The count label has to follow the deletion by itself, without the list being read again.
    window.List->Delete();
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("2"));
    window.close();
}

}   // namespace
