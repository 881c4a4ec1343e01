// The windows of the dispersion data under the offscreen platform: the map rows and pictures, the
// background concentrations, the chooser's marks, the salvo rows and the prints of the dispersion
// results and categories.

#include "AirFixture.h"

#include "modules/air/ui/B302ZForm.h"
#include "modules/air/ui/B304mapForm.h"
#include "modules/air/ui/CatIstForm.h"
#include "modules/air/ui/F304FonForm.h"
#include "modules/air/ui/MetodrastForm.h"
#include "modules/air/ui/SpisokForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

// Opens the dispersion windows over the demo enterprise and drives them by their data sets, grids
// and print actions instead of by mouse. Each result is checked where it ends up: in the window's
// own fields, in the tables read back through DM, or in the printed text. The rows are seeded and
// committed once for the suite and shared by its tests, so a changed seed can affect more than one
// window.
class DispersionWindowsTest : public AirWindowFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        // The pollutants get limits of different levels: 0303 has PDMP 0.5, 0349 a zero PDMP with
        // PDCC 0.05, and 0402 gets OBUV. 0410 gets none here, because the background test needs a
        // pollutant without a limit.
        for (const char* statement : {
                 "update KLZAV set PDMP = 0.5 where KDZV = '0303'",
                 "update KLZAV set PDMP = 0, PDCC = 0.05 where KDZV = '0349'",
                 "update KLZAV set OBUV = 0.3 where KDZV = '0402'",
                 "insert into B0304FON (KODP, KDZV) values ('0000001', '0303')",
                 "insert into B0304FON (KODP, KDZV) values ('0000001', '0410')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, NP, VS, NNZ) values ('0000001', 2010, 31, '50', "
                 "'Труба синтеза', 2, 40, 'Цех синтеза')",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, NZV, MOS, MOG) values ('0000001', 2010, 31, -1, '0303', "
                 "'Аммиак', 0.75, 12.5)",
                 "insert into B0304MAP (YEAR_, KODP, REG, NP, KDZV, MKONC, KONCGZ, KONCSZZ) values (2010, '0000001', '50', "
                 "2, '0303', 0.8, 0.62, 0.91)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, NZ, NNZ) values ('0000001', 0, 31, '50', 'Труба синтеза', "
                 "4, 'Цех синтеза')",
                 "insert into B0302MAX (YEAR_, KODP, KDZV, REG, NP, NIZ, KONCSZZ, VKLAD) values (2010, '0000001', '0303', "
                 "'50', 2, 31, 0.44, 48.5)",
                 "insert into B0302Z (YEAR_, KODP, NIZ) values (2010, '0000001', 31)",
                 "insert into B0412 (ID, YEAR_, REG, NIZ, NAME, PRIZN) values (1, 2010, '50', 1, 'Трасса М-4', 0)",
                 "insert into NORMDOK (ID, KOD, NAME) values (3, 9007, 'Методика расчета выбросов от котельных')",
                 "insert into NORMDOK (ID, KOD, NAME) values (3, 9008, 'Методика расчета выбросов от резервуаров')",
                 "insert into B0101 (ID, KODP, YEAR_, NIZ, KOD, KODR, NAMEKOD) values (501, '0000001', 2010, 31, 3, 9007, "
                 "'Расчетный метод')",
             })
            Database->Exec(QString::fromUtf8(statement));
        // The windows read through the module's own connection, which would not see these rows
        // while they are uncommitted.
        Database->Transaction().Commit();
    }
};

TEST_F(DispersionWindowsTest, MapRowsTakeTheFirstSiteAndPicturesAreStoredAsJpeg)
{
    TB304mapForm maps(nullptr);
    maps.kvDataSet->Append();
    // Only the pollutant code is entered. The site, the region and the name Хлор found in the
    // table afterwards were filled in by the window.
    maps.kvDataSet->FieldByName(QStringLiteral("KDZV"))->SetAsString(QStringLiteral("0349"));
    maps.kvDataSet->Post();
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select NP || '/' || REG || '/' || NZV from B0304MAP where KDZV='0349'")),
              QStringLiteral("1/50/Хлор"));

    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString bmp = folder.filePath(QStringLiteral("map.bmp"));
    ASSERT_TRUE(image.save(bmp, "BMP"));
    // LoadMap stores into the current row, so the cursor is put on the new record first.
    ASSERT_TRUE(maps.kvDataSet->Locate(QStringLiteral("KDZV"), QStringLiteral("0349"), {}));
    maps.LoadMap(bmp);
    const QByteArray stored = maps.kvDataSet->FieldByName(QStringLiteral("MAP"))->AsBytes();
    // A JPEG stream begins with the bytes FF D8, so this proves that the bitmap was converted and
    // not stored as it was.
    EXPECT_TRUE(stored.startsWith("\xFF\xD8")) << "not a JPEG";
    EXPECT_EQ(maps.MapLabel->size(), QSize(40, 30));
}

TEST_F(DispersionWindowsTest, BackgroundKeepsBothFormsInStep)
{
    TF304FonForm fon(nullptr);
    ASSERT_TRUE(fon.kvDataSet->Locate(QStringLiteral("KDZV"), QStringLiteral("0303"), {}));
    EXPECT_DOUBLE_EQ(fon.kvDataSet->FieldByName(QStringLiteral("PDK"))->AsFloat(), 0.5);
    fon.kvDataSet->Edit();
    // Set as text, the way a typed value arrives. The share follows from the limit: 0.25 / 0.5 =
    // 0.5.
    fon.kvDataSet->FieldByName(QStringLiteral("KONC"))->SetText(QStringLiteral("0.25"));
    EXPECT_DOUBLE_EQ(fon.kvDataSet->FieldByName(QStringLiteral("DOLIPDK"))->AsFloat(), 0.5);
    // The other direction: a share of 2 with the limit 0.5 gives a concentration of 2 * 0.5 = 1.
    fon.kvDataSet->FieldByName(QStringLiteral("DOLIPDK"))->SetText(QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(fon.kvDataSet->FieldByName(QStringLiteral("KONC"))->AsFloat(), 1);
    fon.kvDataSet->Post();

    ASSERT_TRUE(fon.kvDataSet->Locate(QStringLiteral("KDZV"), QStringLiteral("0410"), {}));   // no permissible level
    fon.kvDataSet->Edit();
    // The share is given first so that there is something to lose: without a limit no share can be
    // worked out from the concentration 3, and 0.7 must stay instead of being cleared or zeroed.
    fon.kvDataSet->FieldByName(QStringLiteral("DOLIPDK"))->SetAsFloat(0.7);
    fon.kvDataSet->FieldByName(QStringLiteral("KONC"))->SetText(QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(fon.kvDataSet->FieldByName(QStringLiteral("DOLIPDK"))->AsFloat(), 0.7);
    fon.kvDataSet->Cancel();
}

TEST_F(DispersionWindowsTest, ChooserInsertsThenUpdatesTheMarkAndCancelKeepsTheTables)
{
    // Read without committing, as the window leaves it.
    const auto mark = [] {
        // The maximum gives one row even for an empty selection, so -1 stands for no mark row at
        // all, while 0 and 1 are values of an existing one.
        QString text;
        DM->GetQuerySQL(QStringLiteral("select coalesce(max(PRIZN), -1) from SPISOKCHECK where KODP='0000001'"), text);
        return text;
    };
    {
        TSpisokForm chooser(nullptr);
        chooser.show();
        ASSERT_TRUE(chooser.kvDataSet->Locate(QStringLiteral("KODP"), DemoEnterprise, {}));
        // The first toggle has no row to change and inserts one with 1; the second updates that
        // row to 0.
        chooser.ToggleMark(chooser.PrGrid);
        EXPECT_EQ(mark(), QStringLiteral("1"));
        chooser.ToggleMark(chooser.PrGrid);
        EXPECT_EQ(mark(), QStringLiteral("0"));
        chooser.ToggleMark(chooser.AvtoGrid);
        // Closing without confirming drops the changes. The block ends here so that the window is
        // destroyed before the tables are read again.
        chooser.close();   // "Отмена"
    }
    // Back to -1, not 0: the inserted row itself is gone, not just its mark.
    EXPECT_EQ(mark(), QStringLiteral("-1"));
    QString road;
    DM->GetQuerySQL(QStringLiteral("select PRIZN from B0412 where ID=1"), road);
    EXPECT_EQ(road, QStringLiteral("0"));
}

TEST_F(DispersionWindowsTest, SalvoValueMakesThePollutantsRowOnce)
{
    TB302ZForm salvo(nullptr, false);
    ASSERT_TRUE(salvo.kvDataSet->Locate(QStringLiteral("NIZ"), 31, {}));
    // The pollutant is listed because the source emits it, but it has no salvo row yet, so the
    // code is still null.
    EXPECT_TRUE(salvo.ZVDataSet->FieldByName(QStringLiteral("KDZV"))->IsNull());
    salvo.ZVDataSet->Edit();
    salvo.ZVDataSet->FieldByName(QStringLiteral("MOSZ"))->SetAsFloat(2.5);
    salvo.ZVDataSet->Post();
    // The first post created the row, so this second edit has to update it; the check below finds
    // both values side by side in one row.
    salvo.ZVDataSet->Edit();
    salvo.ZVDataSet->FieldByName(QStringLiteral("COUNTZ"))->SetAsFloat(4);
    salvo.ZVDataSet->Post();
    // The cast to integer keeps the text free of decimal places: 2.5 * 10 is compared as 25.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select KDZV || '/' || cast(MOSZ * 10 as integer) || '/' || cast(COUNTZ as integer) "
                                        "from B0304Z where NIZ=31")),
              QStringLiteral("0303/25/4"));
}

TEST_F(DispersionWindowsTest, MethodTextGoesToItsOwnMethodOnly)
{
    TMetodrastForm methods(nullptr);
    ASSERT_EQ(methods.kvDataSet->RecordCount(), 1);   // only the method a release source refers to
    const QString file = folder.filePath(QStringLiteral("method.txt"));
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Выброс = расход x удельный выброс");
    // Closed before loading, since buffered text might not have reached the file yet.
    text.close();
    methods.LoadText(file);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select TEXT from NORMDOK where ID=3 and KOD=9007")),
              QStringLiteral("Выброс = расход x удельный выброс"));
    // Methods 9007 and 9008 share ID 3, so an update by ID alone would have written the text here
    // too.
    EXPECT_TRUE(DM->GetSQL(QStringLiteral("select TEXT from NORMDOK where ID=3 and KOD=9008")).isEmpty());
}

TEST_F(DispersionWindowsTest, PrintsOfTheResultsAndCategories)
{
    TB304maxForm largest(nullptr);
    QString text = printedText([&largest] { largest.PrintActExecute(); });
    // The values are stored as 0.62, 0.91 and 48.5; the print shows them with a decimal comma.
    for (const char* value : {"Аммиак", "0,62", "0,91", "48,5", "Цех синтеза"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value << ": " << text.toStdString();

    TOprCatPrForm hazard(nullptr);
    ASSERT_EQ(hazard.SiteBox->itemText(0), QStringLiteral("Все"));
    // The first entry stands for all sites, and its value is invalid instead of a site number, so
    // no single site is chosen.
    EXPECT_FALSE(hazard.Site().isValid());
    text = printedText([&hazard] { hazard.PrintExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Аммиак"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("12,5"))) << text.toStdString();

    TCatIstForm categories(nullptr);
    text = printedText([&categories] { categories.PrintAct->trigger(); });
    // The noted Ф agrees with the seeded source: 0.75 / (40 * 0.5) = 0.0375, from MOS, VS and the
    // limit of 0303.
    EXPECT_TRUE(text.contains(QStringLiteral("1 раз в квартал"))) << text.toStdString();   // Ф 0.0375, Q 0.8
}

}   // namespace
