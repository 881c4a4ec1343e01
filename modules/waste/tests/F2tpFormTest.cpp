// The 2-TP (waste) entry form offscreen against the test database: decoding, editing rules, the
// layout by year and section, the region summary, the checks with their protocol and print guard,
// the prints, and the check-only run of the package export through the loaded library.

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/form2tp/F2tpForm.h"
#include "modules/waste/ui/host/DockWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace waste;

namespace {

// Exercises the entry form over reports of several years, each seeded to show one case: a sound
// balance, a failing one, a code without a class, two cards of one taxpayer, a report held back. A
// test puts the year, and where needed the region, into WS, opens the form in a mode, and later
// moves it to another year or region by changing WS and calling HostRowChanged. Checks fill the
// memo and decide whether printing may go on. The last test asks the same question through the
// loaded library, without a visible form.
const char* const Kodp = "0000002";

// The rows are shared by the whole suite, while WS, the data module and the template folder are
// made anew for each test. Edits to seeded rows therefore have to be undone inside the test that
// makes them.
class F2tpFormTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // Row 201 balances: 1 at the start + 10.5 formed - 2 utilized - 3 passed on = 6.5 at the
        // end. Row 181 does not: 1 + 2 = 3, but ENDOTX says 4. Changing one of these amounts
        // changes which checks pass below.
        for (const char* statement : {
                 "update B0002 set PNAZ = 'Общество \"Полигон\"', ADR = 'г. Балашиха', OKPO = '12345678', OK29 = '38.21', "
                 "OKCM = '46204000000', KOPF = '12300', KFS = '16' where KOD = '0000002'",
                 "insert into ADDRESSES (NUCODE, ID, OKATO) values ('0000002', 0, '46204000000')",
                 "insert into KLASO4 (KAS, NAME) values (72, 'Смесь твердых материалов (включая волокна)')",
                 "insert into KLASO3 (KAS, NAME) values (1, 'Твердый')",
                 "insert into KLOSO2 (KSO, NAME) values (1, 'Токсичность')",
                 // 2020: a sound report, section I, and its section III
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ, PARTNMBR, ISTKO, KTV, NKTV, KL_OP, NALOTX, FACTOB, "
                 "TOTAL_UTIL, DRPRED, ENDOTX) values (201, '0000002', '46', 2020, 0, 1, 0, '73310001724', "
                 "'мусор от офисных помещений', 4, 1, 10.5, 2, 3, 6.5)",
                 "insert into O2TPR2 (ID, KODP, REG, YEAR_, PQ, KOLOB, KOLOBNO, PLOB, R3_12, OKTMO) values "
                 "(202, '0000002', '46', 2020, 0, 2, 1, 3.5, 1, '46704000')",
                 "insert into KLOKTMO (KOD, NAME) values ('46704000', 'городской округ Балашиха')",
                 // 2021: a 13-digit code without a class and without properties
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ, KTV, NKTV, KL_OP, NALOTX) values "
                 "(211, '0000002', '46', 2021, 0, '7331000101000', 'отходы без класса', 0, 1)",
                 // 2018: a line whose balance misses
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ, KTV, NKTV, KL_OP, NALOTX, FACTOB, ENDOTX) values "
                 "(181, '0000002', '46', 2018, 0, '91920401603', 'обтирочный материал', 3, 1, 2, 4)",
                 // two cards of one taxpayer number with reports of 2020
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ, KTV, KL_OP, FACTOB) values "
                 "(461, '0000001', '46', 2020, 0, '40611001313', 3, 2)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ, KTV, KL_OP, FACTOB) values "
                 "(462, '0000001001', '46203', 2020, 0, '40611001313', 3, 1)",
                 // region 45: every report kept out of the summary
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ, KTV, KL_OP, NALOTX, FLAGEXPORT) values "
                 "(451, '0000001', '45', 2020, 0, '73310001724', 4, 5, 1)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        // ResetState comes first, since the values set after it are the ones the test needs.
        ResetState();
        WS.Kodp = QString::fromLatin1(Kodp);
        WS.Region = QStringLiteral("46");
        WS.Year = 2020;
        EnsureDataModule();
        templates.reset(new QTemporaryDir);
        // The report library and the templates are linked side by side into a temporary folder,
        // which stands in for the module's own folder.
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), templates->filePath(QStringLiteral("repcore.so")));
        QFile::link(SourcePath(QStringLiteral("modules/waste/templates")), templates->filePath(QStringLiteral("шаблоны")));
        // The trailing slash matters wherever a file name is simply appended to the folder.
        WS.ModuleFolder = templates->path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        // The library is unloaded while its folder still exists; the folder goes with the fixture
        // object, after TearDown.
        UnloadReportLibrary();
        FreeDataModule();
    }

    // Sets the year before the form is built, because the form reads it from WS. The caller owns
    // the form. The exposure check is an EXPECT, since a gtest ASSERT can't be used in a function
    // that returns a value.
    std::unique_ptr<TF2tpForm> open(int year, int mode = 0)
    {
        WS.Year = year;
        auto form = std::make_unique<TF2tpForm>(nullptr, mode);
        form->resize(1280, 800);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }

    // Owns the folder behind WS.ModuleFolder, so it has to live as long as a test may print.
    std::unique_ptr<QTemporaryDir> templates;
};

TEST_F(F2tpFormTest, DecodesTheCodeAndKeepsItsEditingRules)
{
    auto form = open(2020);
    ASSERT_EQ(form->Lines->RecordCount(), 1);
    // The code 73310001724 ends in 4, which is the class; its ninth and tenth digits, 72, are the
    // state looked up in KLASO4. The edits keep a blank after the number.
    EXPECT_EQ(form->HazardClassEdit->text(), QStringLiteral("4 "));
    EXPECT_EQ(form->StateCodeEdit->text() + form->StateNameEdit->text(),
              QStringLiteral("72 Смесь твердых материалов (включая волокна)"));
    EXPECT_TRUE(form->PropertyCodeEdit->text().isEmpty());   // an 11-digit code has no properties
    // The class is fixed by the last digit of the code, so it can't be typed over here.
    EXPECT_TRUE(form->KlOpEdit->isReadOnly());
    // The name is found through the OKTMO code of the 2020 row in O2TPR2.
    EXPECT_EQ(form->OktmoName->text(), QStringLiteral("городской округ Балашиха"));
    // The box does not show PNAZ, which the seed sets to a different wording.
    EXPECT_EQ(form->NameEdit->text(), QStringLiteral("ООО \"Полигон\""));

    // the grid cannot append a line, neither by the keyboard nor by the data set
    form->KVGrid->setFocus();
    // There is a single line, so Down is pressed on the last row, the place where a data grid
    // would usually open a new one.
    QTest::keyClick(form->KVGrid, Qt::Key_Down);
    QTest::keyClick(form->KVGrid, Qt::Key_Insert);
    EXPECT_EQ(form->Lines->RecordCount(), 1);
    // EAbort is the silent exception: the append is broken off without an error message.
    EXPECT_THROW(form->Lines->Append(), EAbort);

    // a double click on the ТКО column toggles ISTKO and posts it; on another column nothing
    const auto doubleClick = [&form](int dataCol) {
        // GetCellRect counts the indicator column and the title row as cells, so both offsets are
        // added to reach the first data row.
        const QRect cell = form->KVGrid->GetCellRect(form->KVGrid->IndicatorOffset() + dataCol, form->KVGrid->TitleOffset());
        // The mouse events go to the viewport, so the point has to be converted from the grid's
        // coordinates.
        const QPoint at = form->KVGrid->viewport()->mapFrom(form->KVGrid, cell.center());
        // A plain click comes first, as it does with a real mouse.
        QTest::mouseClick(form->KVGrid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(form->KVGrid->viewport(), Qt::LeftButton, {}, at);
    };
    // ISTKO starts at 0, goes to 1 here, stays 1 after the click on column 1, and returns to 0
    // with the last double click, which also restores the seed.
    doubleClick(3);
    EXPECT_EQ(value(QStringLiteral("select ISTKO from O2TPR1 where ID = 201")), QStringLiteral("1"));
    doubleClick(1);
    EXPECT_EQ(value(QStringLiteral("select ISTKO from O2TPR1 where ID = 201")), QStringLiteral("1"));
    doubleClick(3);
    EXPECT_EQ(value(QStringLiteral("select ISTKO from O2TPR1 where ID = 201")), QStringLiteral("0"));

    // the digit limit: one decimal above class 3
    form->DigitLimitAct->trigger();
    // The line is of class 4, above the limit of 3, so its amounts get one decimal. The second
    // trigger clears the format again.
    EXPECT_EQ(form->Lines->FieldByName(QStringLiteral("NALOTX"))->DisplayFormat, QStringLiteral("0.0"));
    form->DigitLimitAct->trigger();
    EXPECT_TRUE(form->Lines->FieldByName(QStringLiteral("NALOTX"))->DisplayFormat.isEmpty());

    // a 13-digit code ending in 0: no class, properties 00, the class editable
    WS.Year = 2021;
    // Changing WS.Year alone does not move the form; this call makes it load the report of the new
    // year.
    form->HostRowChanged();
    EXPECT_TRUE(form->HazardClassEdit->text().isEmpty());
    // In 7331000101000 the digits 9 and 10 are 01, the state; 11 and 12 are 00, the properties;
    // the thirteenth is 0, so no class can be read from the code.
    EXPECT_EQ(form->PropertyCodeEdit->text(), QStringLiteral("00"));
    EXPECT_EQ(form->PropertyNameEdit->text(), QStringLiteral("Опасные свойства не установлены"));
    EXPECT_EQ(form->StateCodeEdit->text(), QStringLiteral("1 "));
    // With no class in the code the user has to enter it, so the edit is open.
    EXPECT_FALSE(form->KlOpEdit->isReadOnly());
}

TEST_F(F2tpFormTest, LaysOutTheTabsByYearAndSection)
{
    auto form = open(2020);
    EXPECT_TRUE(form->SectionBar->isVisible());
    EXPECT_TRUE(form->SectionOneButton->isChecked());
    EXPECT_EQ(form->Pages->tabText(0), QStringLiteral("Графы 1 - 14"));
    EXPECT_TRUE(form->Pages->isTabVisible(4));   // "Раздел III"
    // The map is keyed by the place of the edit, not by its column: the same edit is bound to
    // another field when the section changes.
    EXPECT_EQ(form->AmountEdits.value(QStringLiteral("GROUP2_1"))->DataField(), QStringLiteral("PER_SELF"));

    QTest::mouseClick(form->SectionTwoButton, Qt::LeftButton);
    EXPECT_EQ(form->Section(), 2);
    EXPECT_EQ(form->AmountEdits.value(QStringLiteral("GROUP2_1"))->DataField(), QStringLiteral("OBRAZMHR"));
    EXPECT_EQ(form->AmountEdits.value(QStringLiteral("GROUP2_2"))->DataField(), QStringLiteral("OBRAZMZAH"));
    // isVisibleTo tests whether the group itself is hidden within the form, whatever tab or window
    // state surrounds it.
    EXPECT_FALSE(form->GroupThree->isVisibleTo(form.get()));
    EXPECT_EQ(form->Lines->RecordCount(), 0);   // the section I line is not in section II
    QTest::mouseClick(form->SectionOneButton, Qt::LeftButton);
    // Going back has to restore the bindings of section I, otherwise amounts would be typed into
    // the columns of section II.
    EXPECT_EQ(form->AmountEdits.value(QStringLiteral("GROUP2_1"))->DataField(), QStringLiteral("PER_SELF"));

    // a 2018 report after one of 2020 in section II shows section I captions
    QTest::mouseClick(form->SectionTwoButton, Qt::LeftButton);
    WS.Year = 2018;
    form->HostRowChanged();
    EXPECT_FALSE(form->SectionBar->isVisibleTo(form.get()));
    EXPECT_EQ(form->AmountCaptions.value(QStringLiteral("NALOTX"))->text(),
              QStringLiteral("(1) Наличие отходов на начало отчетного года, т"));
    EXPECT_EQ(form->AmountEdits.value(QStringLiteral("SOTX1TKO"))->DataField(), QStringLiteral("SOTX_1"));
    EXPECT_EQ(form->Pages->tabText(1), QStringLiteral("Графы 11 - 18"));
    // Finding row 181 shows that the section II filter was dropped along with the captions.
    EXPECT_EQ(form->Lines->RecordCount(), 1);

    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty()) {
        WS.Year = 2020;
        QTest::mouseClick(form->SectionOneButton, Qt::LeftButton);
        form->HostRowChanged();
        form->Pages->setCurrentIndex(0);
        // Lets pending layout and paint events run before the picture is taken.
        QTest::qWait(50);
        form->grab().save(folder + QStringLiteral("/waste-2tp-entry-form.png"));
    }
}

TEST_F(F2tpFormTest, TheRegionSummaryIsReadOnlyAndLeavesOutReportsKeptBack)
{
    WS.Region = QStringLiteral("45");
    auto form = open(2020, 3);
    // The one report seeded for region 45, row 451, has FLAGEXPORT = 1 and is left out, so the
    // summary is empty.
    EXPECT_TRUE(form->Lines->IsEmpty());
    EXPECT_FALSE(form->DelAct->isEnabled());
    EXPECT_FALSE(form->FkkoButton->isEnabled());
    EXPECT_FALSE(form->NamePanel->isVisibleTo(form.get()));
    EXPECT_TRUE(form->IgnoreNameAct->isVisible());

    WS.Region = QStringLiteral("46");
    form->HostRowChanged();
    // An ASSERT, because the amount read next belongs to whatever row the cursor is on.
    ASSERT_TRUE(form->Lines->Locate(QStringLiteral("KTV"), QStringLiteral("73310001724"), {}));
    EXPECT_EQ(form->Lines->FieldByName(QStringLiteral("FACTOB"))->AsFloat(), 10.5);
    // The summary is read from many reports, so the data set itself refuses edits, beyond the
    // disabled buttons above.
    EXPECT_FALSE(form->Lines->CanModify());
    // no card message in the region summary; the line without a class is found
    form->ContrAct->trigger();
    const QString memo = form->Memo->toPlainText();
    // The card checks belong to a single enterprise; their message must not turn up for a whole
    // region.
    EXPECT_FALSE(memo.contains(QStringLiteral("Не заполнен"))) << qPrintable(memo);
    EXPECT_TRUE(memo.contains(QStringLiteral("Не введен класс опасности"))) << qPrintable(memo);
}

TEST_F(F2tpFormTest, SumsByTaxpayerNumberAndDocksInTheNavigator)
{
    auto form = open(2020, 1);
    EXPECT_TRUE(form->SumPanel->isVisible());
    // Enterprises 0000001 and 0000001001 share one taxpayer number, which gives one row here and
    // two rows in Card.
    ASSERT_EQ(form->Inns->RecordCount(), 1);
    EXPECT_EQ(form->Inns->FieldByName(QStringLiteral("INN"))->AsString(), QStringLiteral("7701000001"));
    EXPECT_EQ(form->Card->RecordCount(), 2);
    EXPECT_EQ(form->CurrentCardCode, QStringLiteral("0000001"));
    ASSERT_EQ(form->Lines->RecordCount(), 1);
    EXPECT_EQ(form->Lines->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("461"));
    // Moving the card cursor reloads the lines: the first card shows row 461, the second row 462.
    form->Card->Next();
    EXPECT_EQ(form->Lines->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("462"));
    // The form is closed before the next one opens, as both would work over the same WS and data
    // module.
    form.reset();

    // the task's period modes open the report with the period chosen
    auto quarter = open(2020, 103);
    // Mode 103 opens the report with the third quarter already chosen.
    EXPECT_TRUE(quarter->PeriodBox->isEnabled());
    EXPECT_EQ(quarter->PeriodBox->currentText(), QStringLiteral("III кв."));
    EXPECT_EQ(quarter->Lines->RecordCount(), 1);
    quarter.reset();

    // the navigator's modes 14, 16 and 17 dock the form in modes 0, 1 and 3
    for (const auto& [dockMode, formMode] : {std::pair{14, 0}, std::pair{16, 1}, std::pair{17, 3}}) {
        auto window = std::make_unique<TDockWnd>(dockMode, 1);
        window->resize(1200, 800);
        window->show();
        // The test makes these two calls itself, in this order, before it looks for the docked
        // form.
        window->HookTrees();
        window->PrepareShow();
        // The cast gives null both when nothing is docked and when another form is, so the one
        // ASSERT covers both.
        auto* docked = qobject_cast<TF2tpForm*>(window->DockedWindow.data());
        ASSERT_NE(docked, nullptr) << dockMode;
        EXPECT_EQ(docked->Mode, formMode);
        EXPECT_TRUE(docked->DockedTag);
        // A docked form hides its own status bar.
        EXPECT_FALSE(docked->StatusBar->isVisibleTo(docked));
    }
}

TEST_F(F2tpFormTest, ThePreviousYearMatchesTheWasteNameOnlyWhenTheLineHasOne)
{
    // 2019 carries the waste line of 2018 (row 181: ENDOTX 4), first without a waste name of the source data
    DM->ExecSql(QStringLiteral("insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ, KTV, KL_OP) values "
                               "(191, '0000002', '46', 2019, 0, '91920401603', 3)"));
    // Runs on every way out of the test, before TearDown frees the data module it needs. Forms
    // opened below are declared later and so are destroyed before it.
    const auto restore = qScopeGuard([] {
        DM->ExecSql(QStringLiteral("delete from O2TPR1 where ID = 191"));
        DM->ExecSql(QStringLiteral("update O2TPR1 set ID_WASTE = null where ID = 181"));
    });
    // Triggers one of the two lookups and returns the closing amount it found, or "none" when the
    // data set is closed or empty. A message box fails the test, so finding nothing has to stay
    // silent.
    const auto previous = [](TF2tpForm& form, QAction* command) {
        MessageBoxWatch watch;
        command->trigger();
        EXPECT_TRUE(watch.Boxes.isEmpty()) << qPrintable(watch.Boxes.join('\n'));
        return form.PreviousYear->Active() && !form.PreviousYear->IsEmpty()
                   ? form.PreviousYear->FieldByName(QStringLiteral("ENDOTX"))->AsString()
                   : QStringLiteral("none");
    };
    {
        auto form = open(2019);
        // The code alone is enough to find row 181 of 2018, whose ENDOTX is 4.
        EXPECT_EQ(previous(*form, form->PrevYearCodeAct), QStringLiteral("4"));
        // Neither row has an ID_WASTE yet, so the lookup by name finds nothing although the codes
        // agree.
        EXPECT_EQ(previous(*form, form->PrevYearNameAct), QStringLiteral("none"));
    }
    // Both years get the same ID_WASTE, the value the lookup by name compares.
    DM->ExecSql(QStringLiteral("update O2TPR1 set ID_WASTE = 7 where ID in (181, 191)"));
    // A new form is opened so that the line is read again with its ID_WASTE.
    auto form = open(2019);
    EXPECT_EQ(previous(*form, form->PrevYearNameAct), QStringLiteral("4"));
}

TEST_F(F2tpFormTest, ChecksGuardPrintingAndPrint)
{
    // no lines and a full card
    {
        // No line is seeded for this enterprise in 2022, so the result rests on the card alone.
        auto form = open(2022);
        form->ContrAct->trigger();
        EXPECT_TRUE(form->ProtocolPanel->isVisible());
        EXPECT_EQ(form->Memo->toPlainText(), QStringLiteral("Ошибок не найдено."));
    }
    auto form = open(2018);
    form->ContrAct->trigger();
    // Columns 1 and 2 hold 1 and 2 and the others are empty, so column 18 should be 3, while the
    // row has 4.
    EXPECT_EQ(form->Memo->toPlainText(),
              QStringLiteral("Отход 91920401603  \"обтирочный материал\" :\n"
                             "Гр. 18 должна быть равна гр. 1 + гр. 2 + гр. 3 - гр. 5 - гр. 6 - гр. 9 - гр. 11 - гр. 12 - "
                             "гр. 13 - гр. 14 - гр. 15 - гр. 16 - гр. 17  "));
    {
        MessageBoxWatch watch;
        // The print runs the checks first; an error stops it with this warning and leaves
        // ErrorFlag set.
        form->PrintAct->trigger();
        EXPECT_EQ(watch.Boxes, QStringList(QStringLiteral("Предупреждение|Форма 2-тп(отходы) заполнена с ошибками, "
                                                          "воспользуйтесь кнопкой \"Контроль\"")));
        EXPECT_TRUE(form->ErrorFlag);
    }
    // the protocol lists the failing line
    const QString protocol = CapturedReportLines([&form] { form->TestAct->trigger(); }).join(QLatin1Char('\n'));
    EXPECT_TRUE(protocol.contains(QStringLiteral("Отход 91920401603"))) << qPrintable(protocol);
    EXPECT_TRUE(protocol.contains(QStringLiteral("Условие")) && protocol.contains(QStringLiteral("выполняется")))
        << qPrintable(protocol);
    EXPECT_TRUE(protocol.contains(QStringLiteral("Гр. 18 должна быть равна"))) << qPrintable(protocol);
    // The failed check is also noted in WS, outside the form.
    EXPECT_TRUE(WS.ReportCheckFailed);

    // switched off, the control lets the print through
    form->NoControlAct->trigger();
    // The row still fails its balance; it prints because the checks are switched off, not because
    // it was corrected.
    const QStringList printed = CapturedReportLines([&form] { form->PrintAct->trigger(); });
    EXPECT_TRUE(printed.join(QLatin1Char(' ')).contains(QStringLiteral("91920401603"))) << qPrintable(printed.join('\n'));
}

TEST_F(F2tpFormTest, ASoundReportPrintsItsFormWithTheAmounts)
{
    auto form = open(2020);
    // The template is chosen for the year of the report, here 2020.
    EXPECT_EQ(form->PrintTemplate(), QStringLiteral("2ТП(отходы)R2020N.dbr"));
    const QString printed = CapturedReportLines([&form] { form->PrintAct->trigger(); }).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("73310001724"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("10,5")) || printed.contains(QStringLiteral("10.5"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("12345678"))) << qPrintable(printed);   // ОКПО
    // Section III comes from O2TPR2, so the print has to join a second table to the waste lines.
    EXPECT_TRUE(printed.contains(QStringLiteral("Раздел III"))) << qPrintable(printed);
}

TEST_F(F2tpFormTest, ThePackageExportAnswersTheReportsCheck)
{
    // The library opens the database by the path it is given, so the test's own data module is
    // closed beforehand. TearDown calls this once more.
    FreeDataModule();
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/limit.so")), folder.filePath(QStringLiteral("limit.so"))));
    LibraryHandle library = LoadLibraryFile(folder.filePath(QStringLiteral("limit.so")));
    ASSERT_NE(library, nullptr) << qPrintable(LibraryError());
    const auto exportData = LibraryFunction<ExportDataFunc>(library, "ExportData");
    ASSERT_NE(exportData, nullptr);
    // The exported function takes plain char pointers, so the path is converted to Windows-1251.
    // The byte array is kept in a variable because constData points into it.
    const QByteArray path = ToWin1251(Database->Path());
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        // The 2018 report fails its balance and gives 0; the sound report of 2020 gives 1.
        EXPECT_EQ(exportData("SYSDBA", "masterkey", path.constData(), Kodp, "2018", "46", "59;1"), 0);
        EXPECT_EQ(exportData("SYSDBA", "masterkey", path.constData(), Kodp, "2020", "46", "59;1"), 1);
        EXPECT_TRUE(watch.Boxes.isEmpty()) << qPrintable(watch.Boxes.join('\n'));   // the form is never shown
    }
    // Unloading makes exportData invalid, so it comes after the last call.
    FreeLibraryHandle(library);
}

}   // namespace
