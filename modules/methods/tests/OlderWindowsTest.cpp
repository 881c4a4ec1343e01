// The welding window offscreen (technology switches, the surfacing check, transfer and report) and
// the older reference books: numbering and repeated keys of the base, the welding and machining books.

#include "BooksFixture.h"
#include "WeldingFixture.h"

#include "modules/methods/core/CallParams.h"
#include "modules/methods/ui/OlderBookForm.h"
#include "modules/methods/ui/SVARK1F.h"
#include "modules/methods/ui/WeldingBooks.h"

#include "modules/methods/core/BookData.h"

#include "shared/forms/Vubor.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace methods_older {

// Drives the welding window and the reference books as a user would, through their actions, combo
// handlers and datasets, and reads the outcome from the tables, the panels or a printed PDF. The
// welding window is opened for source 5, calculation 1 of the current enterprise, so the rows
// inserted by a test carry KODP 77, NIZ 5 and NUM 1. Its tables form a chain from technology
// (TABSV2) through process (TABSV3) and material (TABSV4) to results (TABSV6). Rows a test inserts
// must be there before the window or book is created, and hooks for modal windows and printing
// before the action that needs them.
class OlderWindowsTest : public BooksDatabase
{
public:
    void SetUp() override
    {
        BooksDatabase::SetUp();
        welding_fixture::InsertReferenceRows();
        Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME) values (7001, '77', 12, 5, 1, 'Сварочный пост')",
              "insert into NIZLIST (KODP, KOD, NIZ, NAME) values ('77', 12, 5, 'Вытяжная труба')"});
        // Set after the base SetUp, which clears it, and before any window is built, since the
        // windows find their rows by this enterprise.
        CurKODP = QStringLiteral("77");
    }
    void TearDown() override
    {
        welding_fixture::DeleteWeldingRows(*db);
        // These tables are filled by single tests and are not in MethodsDatabase's list; rows left
        // over would change the counts and first records of later tests.
        for (const char* table : {"METMEX_TP", "METMEX_DIAM", "METMEX_ZV", "METMEX_VIDOX", "METMEX_TO"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }
    // The program folder of the report engine and the templates, until the guard goes.
    static auto UseReportEngine()
    {
        const QString programPath = ProgramPath;
        ProgramPath = BuildPath(QStringLiteral(TEST_REPCORE_FOLDER)) + QLatin1Char('/');
        return qScopeGuard([programPath] { ProgramPath = programPath; });
    }
    // Text that is not a number gives 0, as toInt does, so a check for 0 relies on the select
    // returning a count.
    static int Count(const char* select) { return Value(QString::fromUtf8(select)).toInt(); }
};

TEST_F(OlderWindowsTest, SwitchingTechnologyDropsTheProcessRows)
{
    {
        TSVARK1F window(nullptr, 5, 1);
        // The source's number and its name from NIZLIST, three spaces apart; the line below takes
        // the calculation's name from LISTMETODICS.
        EXPECT_EQ(window.NizText->text(), "5   Вытяжная труба");
        EXPECT_EQ(window.IstText->text(), "Сварочный пост");
        window.DBComboBox1Click(10);
        window.kvDataSet->Append();
        window.kvDataSet->FieldByName(QStringLiteral("IDTP"))->SetAsInteger(26);
        window.kvDataSet->Post();
        EXPECT_EQ(window.Mode(), 1);
        // The window is never shown here, so isVisible would be false for every panel. isHidden
        // tells whether the panel itself was hidden.
        EXPECT_FALSE(window.NaplPanel->isHidden());

        // Process 26 belongs to technology 10, so its row may not survive the change to 11. The
        // grid is left in a new, still empty row, ready for a process of the new technology.
        window.DBComboBox1Click(11);
        EXPECT_EQ(Count("select count(*) from TABSV3"), 0);
        EXPECT_EQ(window.kvDataSet->State(), dsInsert);
        EXPECT_TRUE(window.kvDataSet->FieldByName(QStringLiteral("IDTP"))->IsNull());
        EXPECT_EQ(window.Mode(), 2);
        EXPECT_TRUE(window.NaplPanel->isHidden());
    }
    // Read after the block has destroyed the window. The single TABSV2 row was changed to
    // technology 11, not kept beside a second one.
    EXPECT_EQ(Value(QStringLiteral("select IDT || ' ' || NAMTEX from TABSV2")), "11 Сварка в среде газов");
}

// Technology 15 leaves the user nothing to choose: selecting it writes process 55 and material 1
// at once, hides the material group and the process picker, and refuses further process rows.
TEST_F(OlderWindowsTest, GasWeldingCreatesItsProcessAndMaterial)
{
    TSVARK1F window(nullptr, 5, 1);
    window.DBComboBox1Click(15);
    EXPECT_EQ(Value(QStringLiteral("select IDTP || ' ' || NAMTP from TABSV3")), "55 Газовая сварка пропан-бутаном");
    EXPECT_EQ(Value(QStringLiteral("select IDTP || ' ' || IDMA from TABSV4")), "55 1");
    EXPECT_TRUE(window.MatGroup->isHidden());
    EXPECT_FALSE(window.HoursPanel->isHidden());
    EXPECT_FALSE(window.RowsAllowed(window.ProcGrid));
    EXPECT_FALSE(window.SelTechProcAct->isVisible());

    // The steel rest of a process row never goes below 0.
    window.kvDataSet->Edit();
    // 50 + 30 + 30 is 110, which is past 100, so a plain subtraction would leave PROC4 at -10.
    for (const auto& [field, value] : {std::pair{"PROC1", 50}, {"PROC2", 30}, {"PROC3", 30}})
        window.kvDataSet->FieldByName(QLatin1String(field))->SetAsInteger(value);
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("PROC4"))->AsFloat(), 0);
    // Drops the edit, so the trial shares are not posted when the window goes.
    window.kvDataSet->Cancel();
}

TEST_F(OlderWindowsTest, ProcessPickerOffersTheMissingProcessesAndReturnDropsAnEmptyRow)
{
    // The technology row is inserted beforehand, so the window opens on technology 12 without a
    // combo click. Of its processes 41 and 43, the first is used up below and only 43 is left to
    // offer.
    Exec({"insert into METSVAR_TEX (ID, NAME) values (12, 'Контактная сварка')",
          "insert into METSVAR_TP (IDT, ID, NAME) values (12, 41, 'Точечная сварка')",
          "insert into METSVAR_TP (IDT, ID, NAME) values (12, 43, 'Сварка высоколегированной стали')",
          "insert into TABSV2 (KODP, NIZ, NUM, IDT, KOL) values ('77', 5, 1, 12, 1)"});
    TSVARK1F window(nullptr, 5, 1);
    window.show();
    window.kvDataSet->Append();
    window.kvDataSet->FieldByName(QStringLiteral("IDTP"))->SetAsInteger(41);
    window.kvDataSet->Post();
    QStringList offered;
    // Registered before AddRow, because the picker is modal and AddRow does not return until it
    // closes.
    WhenModal([&offered](QWidget*) {
        TkvIBDataSet* choices = ListForm()->ListDS;
        for (choices->First(); !choices->Eof(); choices->Next())
            offered << choices->FieldByName(QStringLiteral("NAME"))->AsString();
        // The loop has run to the end of the list; going back to the first row makes CloseUp
        // accept a real record.
        choices->First();
        ListForm()->LookupList->CloseUp(true);
    });
    window.AddRow(window.ProcGrid);
    // Lets events posted during the pick be handled before the results are read.
    QApplication::processEvents();
    EXPECT_EQ(offered, QStringList{"Сварка высоколегированной стали"});
    EXPECT_EQ(window.Process(), 43);
    EXPECT_FALSE(window.SteelPanel->isHidden());
    // Picking the process also created its material 1, and the process row was saved without a
    // separate Post.
    EXPECT_EQ(Value(QStringLiteral("select IDTP || ' ' || IDMA from TABSV4")), "43 1");
    EXPECT_EQ(Value(QStringLiteral("select list(IDTP) from TABSV3")), "41,43");

    // A started row without a process must vanish on return: the count stays at the two saved
    // rows, 41 and 43.
    window.kvDataSet->Append();
    window.ReturnAct->trigger();
    EXPECT_EQ(Count("select count(*) from TABSV3"), 2);
}

TEST_F(OlderWindowsTest, CuttingShowsTheDetailsOfItsProcess)
{
    Exec({"insert into METSVAR_TP (IDT, ID, NAME) values (20, 76, 'Воздушно-дуговая резка')"});
    TSVARK1F window(nullptr, 5, 1);
    window.DBComboBox1Click(20);
    EXPECT_TRUE(window.ProcPanel->isHidden());
    EXPECT_FALSE(window.Tech20Panel->isHidden());
    EXPECT_EQ(window.DBComboBox3->count(), 3);

    // Cutting has no process grid; the combo writes the TABSV3 row instead. The process decides
    // which detail grid shows: electrodes for 76, cut lengths for 72.
    window.DBComboBox3Click(76);
    EXPECT_EQ(Value(QStringLiteral("select IDT || ' ' || IDTP from TABSV3")), "20 76");
    EXPECT_FALSE(window.ElectrodeGrid->isHidden());
    EXPECT_TRUE(window.CutLengthGrid->isHidden());
    window.DBComboBox3Click(72);
    EXPECT_EQ(Value(QStringLiteral("select IDTP from TABSV3")), "72");
    EXPECT_TRUE(window.ElectrodeGrid->isHidden());
    EXPECT_FALSE(window.CutLengthGrid->isHidden());

    // A metal with its thickness and cut lengths gives the cut emissions.
    window.TAB_MAT->Append();
    window.TAB_MAT->FieldByName(QStringLiteral("IDMA"))->SetAsInteger(1);
    window.TAB_MAT->Post();
    QApplication::processEvents();
    // Posting the metal must have created its TABSV5 row. The check is fatal because the edit
    // below needs that row to work on.
    ASSERT_EQ(Value(QStringLiteral("select SOST from TABSV5")), "1");
    window.TAB_SOST->Edit();
    window.TAB_SOST->FieldByName(QStringLiteral("DL"))->SetAsInteger(3600);
    window.TAB_SOST->FieldByName(QStringLiteral("DLG"))->SetAsInteger(1000);
    window.TAB_SOST->Post();
    EXPECT_TRUE(window.Rastet());
    // The value travels as text, so it is turned back into a double and compared with gtest's
    // small rounding tolerance.
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("select cast(MOS as varchar(40)) from TABSV6")).toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("select cast(MOG as varchar(40)) from TABSV6")).toDouble(), 0.0012);
}

TEST_F(OlderWindowsTest, SurfacingWithoutPollutantStopsTheCalculationAndTheCloseRecalculation)
{
    // The material row names no metal for the surfacing, which the calculation requires. The
    // stored result of 7 serves as a marker: any recalculation that got past the check would
    // replace or remove it.
    Exec({"insert into TABSV2 (KODP, NIZ, NUM, IDT, KOL) values ('77', 5, 1, 10, 1)",
          "insert into TABSV3 (KODP, NIZ, NUM, IDT, IDTP) values ('77', 5, 1, 10, 26)",
          "insert into TABSV4 (ID, KODP, NIZ, NUM, IDT, IDTP, IDMA, RA1, RA2) values (9001, '77', 5, 1, 10, 26, 1, 1, 100)",
          "insert into TABSV6 (ID, KODP, NIZ, NUM, IDT, IDTP, IDMA, KDZV, MOS) values (9002, '77', 5, 1, 10, 26, 1, 146, 7)"});
    // Held by pointer so that the window can be closed and destroyed before the last query, which
    // then sees whatever closing did.
    auto window = std::make_unique<TSVARK1F>(nullptr, 5, 1);
    EXPECT_EQ(window->Mode(), 1);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window->RastetAct->trigger();
    EXPECT_EQ(seen.Caption, "     Внимание !");
    EXPECT_EQ(seen.Text, "Заполните графу \"Наплавка на металл\" по всем материалам,потом проводите расчет");
    window->show();
    window->close();
    window.reset();
    // One row still holding 7 shows that neither the action nor the close touched the results.
    EXPECT_EQ(Value(QStringLiteral("select cast(MOS as integer) || ' ' || count(*) from TABSV6 group by MOS")), "7 1");
}

TEST_F(OlderWindowsTest, TransferNeedsACallbackAndSendsTheTotals)
{
    // Static, so that the lambda can reach it without a capture. The assignment copies the packet,
    // which therefore need not outlive the callback.
    static QByteArray sent;
    Exec({"insert into TABSV2 (KODP, NIZ, NUM, IDT, KOL) values ('77', 5, 1, 1, 1)",
          "insert into TABSV3 (KODP, NIZ, NUM, IDT, IDTP) values ('77', 5, 1, 1, 1)",
          "insert into TABSV4 (ID, KODP, NIZ, NUM, IDT, IDTP, IDMA, RA1, RA2) values (9001, '77', 5, 1, 1, 1, 1, 1, 100)"});
    {
        TSVARK1F window(nullptr, 5, 1);
        window.show();
        EXPECT_FALSE(window.TransferAct->isEnabled());
    }
    // The window above was built without a callback and kept the transfer disabled; this one is
    // set before the next window is created. MethodsDatabase::SetUp clears it again for the
    // following test.
    ResultCallback = [](std::int32_t, const char* packet) { sent = packet; };
    TSVARK1F window(nullptr, 5, 1);
    window.show();
    EXPECT_TRUE(window.TransferAct->isEnabled());
    // The transfer sends calculated totals, so the calculation has to come first.
    window.RastetAct->trigger();
    window.TransferAct->trigger();
    EXPECT_TRUE(sent.contains("<ROW KDZV=\"123\"")) << sent.constData();
    // KODR is the KOD and NUMMET the ID of the LISTMETODICS row inserted in SetUp.
    EXPECT_TRUE(sent.contains("KODR=\"12\" NUMMET=\"7001\"")) << sent.constData();
}

TEST_F(OlderWindowsTest, WeldingReportHoldsTheTotals)
{
    const auto restore = UseReportEngine();
    Exec({"insert into KLZAV (KDZV, NAMEK) values ('123', 'Железа оксид')",
          "insert into TABSV2 (KODP, NIZ, NUM, IDT, KOL) values ('77', 5, 1, 1, 1)",
          "insert into TABSV3 (KODP, NIZ, NUM, IDT, IDTP) values ('77', 5, 1, 1, 1)",
          "insert into TABSV4 (ID, KODP, NIZ, NUM, IDT, IDTP, IDMA, RA1, RA2) values (9001, '77', 5, 1, 1, 1, 1, 1, 100)"});
    // Removes the row on any exit, a failed fatal check included. Locals go in reverse order, so
    // the window is gone before this row is deleted and before the program path is restored.
    auto klzav = qScopeGuard([] { Exec({"delete from KLZAV where KDZV = '123'"}); });
    TSVARK1F window(nullptr, 5, 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("welding.pdf"));
    PrintShownReportInto(pdf);
    window.PrintAct->trigger();
    // Joined with spaces, so a phrase that wraps over two printed lines is still found.
    const QString printed = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("Итого по загрязняющим веществам"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Железа оксид"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Сварочный пост"))) << printed.toStdString();
}

TEST_F(OlderWindowsTest, Picture)
{
    // One process and one material give each grid exactly one row. The amount 1200 is looked for
    // in the grid's text to show that the picture holds real data.
    Exec({"insert into TABSV2 (KODP, NIZ, NUM, IDT, KOL, STEP) values ('77', 5, 1, 1, 2, 0)",
          "insert into TABSV3 (KODP, NIZ, NUM, IDT, IDTP) values ('77', 5, 1, 1, 1)",
          "insert into TABSV4 (ID, KODP, NIZ, NUM, IDT, IDTP, IDMA, RA1, RA2) values (9001, '77', 5, 1, 1, 1, 1, 1.5, 1200)"});
    TSVARK1F window(nullptr, 5, 1);
    ASSERT_TRUE(ShowWindow(&window));
    EXPECT_EQ(GridRows(window.ProcGrid).size(), 1);
    const QStringList materials = GridRows(window.MatGrid);
    EXPECT_EQ(materials.size(), 1);
    EXPECT_TRUE(materials.join(QLatin1Char('\n')).contains(QStringLiteral("1200"))) << materials.join(QLatin1Char('\n')).toStdString();
    SavePicture(&window, "welding-window.png");
}

// ---- the older books ----

// A book of materials of process 5: "Ввод" appends to the focused grid, new rows are numbered in
// their process, a repeated key is reported in Russian.
class MaterialsBook : public TOlderBookForm
{
public:
    MaterialsBook() : TOlderBookForm(nullptr, QStringLiteral("Материалы"), 0)
    {
        Rows = NewDataSet(QStringLiteral("select * from METSVAR_MA where IDTP=5 order by ID"), QStringLiteral("METSVAR_MA"));
        DataSource = NewSource(Rows);
        Grid = NewGrid(this, "Grid", DataSource, {{QStringLiteral("NAME"), QStringLiteral("Материал")}});
        Content->addWidget(Grid);
        // Numbers are counted within one IDTP, so the group has to be known first. The lambda
        // supplies 5 for a new row, and SetIfNull leaves a value that is already there.
        NumberRows(Rows, QStringLiteral("METSVAR_MA"), QStringLiteral("ID"), {QStringLiteral("IDTP")},
                   [](TDataSet* row) { SetIfNull(row, "IDTP", 5); });
        MapDuplicateKey(Rows);
        OnAdd = [this] { AppendToFocusedGrid(); };
        // Opened last, when numbering, key messages and the add handler are all attached.
        OpenWith(Rows, {});
    }
    TkvIBDataSet* Rows;
    TKVGrid* Grid;
};

TEST_F(OlderWindowsTest, NewRowsFollowTheGroupsMaximumAndRepeatedKeysAreNamed)
{
    MaterialsBook book;
    book.show();
    // The add action appends to whichever grid has the focus, so without this it would have no
    // target.
    book.Grid->setFocus();
    book.Grid->SetSelectedIndex(0);
    // 0 leaves the number to the book, anything else is set by hand. The first two rows get 1 and
    // 2, the third is forced to 7, and the fourth gets 8: the maximum plus one, with the gap from
    // 3 to 6 left open.
    for (int id : {0, 0, 7, 0}) {
        book.AddAct2->trigger();
        ASSERT_EQ(book.Rows->State(), dsInsert);
        book.Rows->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Электрод"));
        if (id)
            book.Rows->FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
        book.Rows->Post();
    }
    EXPECT_EQ(Value(QStringLiteral("select list(ID, ',') from (select ID from METSVAR_MA where IDTP=5 order by ID)")),
              "1,2,7,8");
    book.CountRecActUpdate();
    EXPECT_EQ(book.CountPanel->text(), "4");

    book.AddAct2->trigger();
    book.Rows->FieldByName(QStringLiteral("ID"))->SetAsInteger(7);
    try {
        book.Rows->Post();
        ADD_FAILURE() << "a repeated key was posted";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message, "Значение не уникально");
    }
    // A refused post keeps the row in insert state, so the entry can be corrected. It has to be
    // cancelled before the delete action is tried.
    EXPECT_EQ(book.Rows->State(), dsInsert);
    book.Rows->Cancel();

    // "Удалить" answered with No deletes nothing.
    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); });
    book.DelAct->trigger();
    EXPECT_EQ(Count("select count(*) from METSVAR_MA where IDTP=5"), 4);
}

TEST_F(OlderWindowsTest, WeldingBookFollowsTheTechnology)
{
    // The lead row carries IDTP 60, not the process's own 61, and shares ID 2 with the solder.
    // Zv60 must find it all the same.
    Exec({"insert into METSVAR_TEX (ID, NAME) values (16, 'Пайка')",
          "insert into METSVAR_TP (IDT, ID, NAME) values (16, 61, 'Пайка оловом')",
          "insert into METSVAR_MA (IDTP, ID, NAME) values (61, 2, 'ПОС-40')",
          "insert into METSVAR_ZV53 (IDT, IDTP, ID, KDZV, NAMEZV, KOL, NAME) values (16, 60, 2, 184, 'Свинец', 0.02, '0,02 г/кг')"});
    TSVARK2F book(nullptr);
    EXPECT_EQ(book.CountPanel->text(), QString());
    book.SelectTechnology(20);
    // The title of the third column follows the current process: grams per kilogram at 72, grams
    // per metre after the move to the first one.
    ASSERT_TRUE(book.Processes->Locate(QStringLiteral("ID"), 72, {}));
    EXPECT_EQ(book.Zv52Grid->Columns()[2]->Title(), "Уд.кол,г/кг");
    EXPECT_EQ(book.Zv52->FieldByName(QStringLiteral("KOLG"))->AsFloat(), 40);
    book.Processes->First();
    EXPECT_EQ(book.Zv52Grid->Columns()[2]->Title(), "Уд.кол,г/м");

    book.SelectTechnology(16);
    EXPECT_EQ(book.Zv60->FieldByName(QStringLiteral("NAMEZV"))->AsString(), "Свинец");

    book.SelectTechnology(10);
    ASSERT_TRUE(book.Processes->Locate(QStringLiteral("ID"), 26, {}));
    // DisplayText is what the grid shows, and it may differ from the stored value. Here the code
    // is shown blank and the name as a general one for metal oxides.
    EXPECT_EQ(book.Zv->FieldByName(QStringLiteral("KDZV"))->DisplayText(), QString());
    EXPECT_EQ(book.Zv->FieldByName(QStringLiteral("NAME"))->DisplayText(), "Оксиды Ме (металла)");
}

TEST_F(OlderWindowsTest, WeldingBookPrintsTheProcessEmissions)
{
    const auto restore = UseReportEngine();
    Exec({"insert into METSVAR_TEX (ID, NAME) values (12, 'Контактная сварка')",
          "insert into METSVAR_TEX (ID, NAME) values (14, 'Сварка на машинах')",
          "insert into METSVAR_ZV53 (IDT, IDTP, ID, KDZV, NAMEZV, KOL) values (12, 41, 0, 123, 'Железа оксид', 2.5)",
          "insert into METSVAR_ZV53 (IDT, IDTP, ID, KDZV, NAMEZV, KOL) values (14, 55, 0, 143, 'Марганец', 0.5)"});
    TSVARK2F book(nullptr);
    QTemporaryDir folder;
    // Each technology prints to a file of its own, book12.pdf and book14.pdf, so the second check
    // cannot pass on the first report. The print target is set anew for each pass.
    for (const auto& [technology, pollutant] : {std::pair{12, "Железа оксид"}, {14, "Марганец"}}) {
        book.SelectTechnology(technology);
        const QString pdf = folder.filePath(QStringLiteral("book%1.pdf").arg(technology));
        PrintShownReportInto(pdf);
        book.CopyAct->trigger();
        const QString printed = PdfTextLines(pdf).join(QLatin1Char(' '));
        EXPECT_TRUE(printed.contains(QStringLiteral("по процессам"))) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QString::fromUtf8(pollutant))) << printed.toStdString();
    }
}

// The stored code 9997 and its empty name are replaced only for display, by 101 and a full name.
// The second half checks that the cooling list follows the current machine.
TEST_F(OlderWindowsTest, MachiningBookCoolingAndPseudoCodes)
{
    Exec({"insert into METMEX_TP (IDT, ID, NAME) values (1, 10, 'Круглошлифовальный станок')",
          "insert into METMEX_DIAM (IDTP, ID, NAME) values (10, 1, '150')",
          "insert into METMEX_ZV (IDTP, IDMA, KDZV, NAME, KOL) values (10, 1, 9997, '', 0.01)",
          "insert into METMEX_TP (IDT, ID, NAME) values (5, 130, 'Токарный станок')",
          "insert into METMEX_TP (IDT, ID, NAME) values (5, 131, 'Шлифовальный станок')",
          "insert into METMEX_VIDOX (ID, NAME, KDZV, KOL) values (1, 'Масло', 2735, 0.1)",
          "insert into METMEX_VIDOX (ID, NAME, KDZV, KOL) values (101, 'Эмульсия', 2868, 0.2)"});
    TMEXANSPRF book(nullptr);
    EXPECT_EQ(book.Emissions->FieldByName(QStringLiteral("KDZV"))->DisplayText(), "101");
    EXPECT_EQ(book.Emissions->FieldByName(QStringLiteral("NAME"))->DisplayText(), "Алюминий оксид (25%)");

    book.SetPage(5);
    // Moving to another machine is enough to refilter the list: 131 shows only emulsion 101, and
    // 130 only oil 1.
    ASSERT_TRUE(book.Equipment->Locate(QStringLiteral("ID"), 131, {}));
    EXPECT_EQ(book.Cooling->FieldByName(QStringLiteral("ID"))->AsInteger(), 101);
    EXPECT_EQ(book.Cooling->RecordCount(), 1);
    ASSERT_TRUE(book.Equipment->Locate(QStringLiteral("ID"), 130, {}));
    EXPECT_EQ(book.Cooling->FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
    EXPECT_EQ(book.Cooling->RecordCount(), 1);
}

TEST_F(OlderWindowsTest, MachiningBookSharpeningShowsTheEmissionsOfItsOperation)
{
    // The emission row is tied to the operation by IDTO 7 as well as to machine 30, so it appears
    // only when the book passes the current operation on.
    Exec({"insert into METMEX_TP (IDT, ID, NAME) values (3, 30, 'Заточной станок')",
          "insert into METMEX_TO (IDT, IDT2, ID, IDTP, NAME) values (3, 1, 7, 30, 'Заточка резцов')",
          "insert into METMEX_ZV (IDTP, IDMA, IDTO, KDZV, NAME, KOL) values (30, 1, 7, 2930, '', 0.02)"});
    TMEXANSPRF book(nullptr);
    book.SetPage(3);
    // Fatal, because on another page Emissions would be showing different rows and the checks
    // below would mean nothing.
    ASSERT_EQ(book.Page(), 3);
    EXPECT_EQ(book.Emissions->RecordCount(), 1);
    EXPECT_EQ(book.Emissions->FieldByName(QStringLiteral("KOL"))->AsFloat(), 0.02);
}

}   // namespace methods_older
