// The loader of 2-TP (waste) report packages offscreen: reading a folder, recoding subdivisions,
// the head organisation, and loading the ticked reports with a failing one left red.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_tests --gtest_filter='Loader2tpWndTest.*'

#include "MessageBoxWatch.h"
#include "Packages2tp.h"
#include "WasteFixture.h"

#include "modules/waste/ui/form2tp/Loader2tpWnd.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes five small report packages into a temporary folder and runs the loader window over them,
// up to the rows that end in the database. The folder is made anew for each test, before its
// window exists. A test reads the folder into the list, picks rows through the INN field, changes
// or ticks them and then calls GetAll, which loads the ticked ones. The outcome is checked both in
// the list, where loaded reports disappear, and in the tables O2TPR1 and B0002.
class Loader2tpWndTest : public WasteFixture
{
public:
    void SetUp() override
    {
        UseHeadEnterprise();
        QVERIFY_FOLDER();
    }
    void TearDown() override { FreeDataModule(); }

    // Returns void because the ASSERT macros of GoogleTest need it; a failed one leaves only this
    // function. The packages are numbered from well-separated IDs, 7000, 7100 and so on, so that
    // they do not clash with each other.
    void QVERIFY_FOLDER()
    {
        ASSERT_TRUE(folder.isValid());
        Make2tpPackage(folder.path(), QStringLiteral("a.vestra"), {"7709000009001|7709000009|Цех 1|46204000000"},
                       {{"46", 2024, "73310001724", 1.5}, {"46", 2024, "40211001624", 2}}, 7000);
        // The upper-case extension is deliberate: the report must be found all the same, and it is
        // one of the four the first test counts.
        Make2tpPackage(folder.path(), QStringLiteral("b.VESTRA"), {"7709000009002|7709000009|Цех 2|46204000000"},
                       {{"46", 2024, "73310001724", 4}}, 7100);
        Make2tpPackage(folder.path(), QStringLiteral("c.vestra"), {"7709000009003|7709000009|Цех 3|46204000000"},
                       {{"46", 2024, "73310001724", 1}}, 1);   // ID 1 is taken: its lines cannot be written
        // Two cards in one package, which the loader has to pass over.
        Make2tpPackage(folder.path(), QStringLiteral("d.vestra"), {"1|1|a|1", "2|2|b|2"}, {{"46", 2024, "1", 1}}, 7300);
        Make2tpPackage(folder.path(), QStringLiteral("e.vestra"), {"0000030|7730000030|Другое|46000000000"},
                       {{"46", 2024, "73310001724", 8}}, 7400);
    }

    // Counts the rows whose field equals the value as text. It walks the whole list and leaves it
    // on the first row, so the caller's current row is lost.
    static int rowsOf(TkvMemoryData* list, const char* field, const QString& value)
    {
        int count = 0;
        for (list->First(); !list->Eof(); list->Next())
            count += list->FieldByName(QString::fromLatin1(field))->AsString() == value ? 1 : 0;
        list->First();
        return count;
    }

    QTemporaryDir folder;
};

TEST_F(Loader2tpWndTest, ReadsRecodesAndLoadsTheTickedReports)
{
    TLoader2tpWnd window(1);
    window.resize(1200, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.LoadAllFromFolder(folder.path());
    ASSERT_EQ(window.List->RecordCount(), 4);   // the package with two cards is left out
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Файлы загружены"));
    // sorted by INN
    EXPECT_EQ(window.List->FieldByName(QStringLiteral("INN"))->AsString(), QStringLiteral("7709000009"));

    // recoding the three subdivisions of one INN from "001"
    window.InnEdit->setText(QStringLiteral("7709000009"));
    // The new code is the INN followed by a number that counts up from this field, so the three
    // reports get 005, 006 and 007 in turn.
    window.RecodeStartEdit->setText(QStringLiteral("005"));
    window.Recode();
    for (const char* code : {"7709000009005", "7709000009006", "7709000009007"})
        EXPECT_EQ(rowsOf(window.List, "KODP", QString::fromLatin1(code)), 1) << code;
    {
        MessageBoxWatch watch;
        window.InnEdit->clear();
        window.SetHead();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Сообщение...|Укажите ИНН и выберите головную организацию")});
    }
    window.InnEdit->setText(QStringLiteral("7709000009"));
    // The head is set directly in place of choosing it in the window. SetHead writes it to
    // OLD_KODP of the rows with the typed INN, three of the four.
    window.HeadKodp = QStringLiteral("0000001");
    window.SetHead();
    EXPECT_EQ(rowsOf(window.List, "OLD_KODP", QStringLiteral("0000001")), 3);
    // untick the other INN
    window.InnEdit->setText(QStringLiteral("7730000030"));
    // Ticks all four rows whatever INN is typed; MarkRows then unticks just the one of 7730000030,
    // leaving three.
    window.CheckAll();
    EXPECT_EQ(rowsOf(window.List, "CHECKED", QStringLiteral("1")), 4);
    window.MarkRows(0, 0);
    EXPECT_EQ(rowsOf(window.List, "CHECKED", QStringLiteral("1")), 3);

    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window.GetAll();
        // One question covers the whole run; the reports are not asked about one by one.
        EXPECT_EQ(watch.Boxes.size(), 1);
    }
    // two loaded and gone, the failed one red, the unticked one untouched
    ASSERT_EQ(window.List->RecordCount(), 2);
    EXPECT_EQ(rowsOf(window.List, "MODIFIED", QStringLiteral("2")), 1);
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Загрузка отчетов в базу данных окончена. Загружено 2 отчетов"));
    // Two lines come from the first package and one from the second. The third package adds none.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from O2TPR1 where KODP starting with '7709000009'")),
              QStringLiteral("3"));
    // The head from OLD_KODP has become the owner of the new card, and the name comes from the
    // package.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select OWNERID || SNAZ from B0002 where KOD = '7709000009005'")),
              QStringLiteral("0000001Цех 1"));
    // The failed report must leave no card behind either, although only its lines were in
    // conflict.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from B0002 where KOD = '7709000009007'")), QStringLiteral("0"));

    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        {
            MessageBoxWatch watch(QMessageBox::No);   // keeps the rows left and adds the folder's anew
            window.LoadAllFromFolder(folder.path());
        }
        window.ShowProcessingPage(3);
        QTest::qWait(50);
        window.grab().save(shots + QStringLiteral("/waste-2tp-loader.png"));
    }
}

// The card 0000030 is in the database before the package with the same code is loaded, so the rule
// on keeping cards has something to protect.
TEST_F(Loader2tpWndTest, KeptCardsAreOnlyAdded)
{
    DM->ExecSql(QStringLiteral("insert into B0002 (KOD, SNAZ, PNAZ) values ('0000030', 'Было', 'Было полностью')"));
    TLoader2tpWnd window(1);
    window.LoadAllFromFolder(folder.path());
    window.InnEdit->setText(QStringLiteral("7730000030"));
    // The second argument is the tick to set: 1 here, where the other test clears it with 0.
    window.MarkRows(0, 1);
    window.KeepCardsRule->setChecked(true);
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window.GetAll();
    }
    // Both names stay as inserted, although the package calls the enterprise Другое. The sum of 8
    // below shows that the report lines are loaded all the same.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select PNAZ || SNAZ from B0002 where KOD = '0000030'")),
              QStringLiteral("Было полностьюБыло"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select sum(FACTOB) from O2TPR1 where KODP = '0000030'")), QStringLiteral("8"));
}

}   // namespace
