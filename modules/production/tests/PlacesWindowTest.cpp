// The places table through its window: the columns every kind of node fills, the year's columns,
// the raw materials of a unit and the sums of a place above the equipment, the picker's choice and
// its enterprise line, the column filter, the layout buttons writing their settings, and what the
// window opens: the references behind "Доп.инф.", the raw-material pickers and the structure.

#include "StructureFixture.h"
#include "WindowActions.h"

#include "modules/production/ui/ProdrefI.h"
#include "modules/production/ui/ProdrefO.h"
#include "modules/production/ui/ProdrefP.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/ProdrefSt.h"

#include "shared/data/CatlibBinding.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"
#include "platform/files/IniFile.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

using namespace prodref;

namespace {

// catlib's calls as "name|filter|initial code|editable|can select", "SetParam name=value", "CloseKl".
QStringList CatlibCalls;

// Stands in for catlib's dialog: it notes what was asked for and returns at once, so no window
// waits for an answer.
void RecordShowKl(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t editable,
                  std::uint8_t canSelect, const char* filter, const unsigned char* initial)
{
    CatlibCalls << QStringList{FromWin1251(name), FromWin1251(filter), FromShortString(initial),
                               QString::number(editable), QString::number(canSelect)}
                       .join(QLatin1Char('|'));
    // The caller's buffer is filled with an empty short string, so the window gets no code back.
    ToShortString(QString(), result);
}

void RecordSetParam(const char* name, const char* value)
{
    // REG calls are left out so that the expected lists hold just the parameters that belong to a
    // lookup.
    if (QByteArray(name) != "REG")
        CatlibCalls << QStringLiteral("SetParam ") + FromWin1251(name) + QLatin1Char('=') + FromWin1251(value);
}

std::uint8_t RecordCloseKl()
{
    // Recorded in the same list as the lookups, so a test also sees that each lookup was closed
    // and in what order.
    CatlibCalls << QStringLiteral("CloseKl");
    return 1;
}

class PlacesWindowTest : public StructureFixture
{
protected:
    // Each test gets a new fixture object and with it an empty folder, which is deleted
    // afterwards; settings written by one test cannot reach the next.
    QTemporaryDir folder;

    void SetUp() override
    {
        StructureFixture::SetUp();
        // This has to precede the creation of a window, because the constructor already chooses
        // the columns by the year. A test that needs another year sets it before declaring its
        // window.
        MS.Year = 2019;
        MS.IniFileName = folder.filePath(QStringLiteral("prodref.ini"));
    }
    void TearDown() override
    {
        // The entries are global, so the recording functions are taken out here; otherwise the
        // windows of later tests would still call them.
        Catlib = TCatlibEntries();
        CatlibCalls.clear();
        StructureFixture::TearDown();
    }
    static QStringList Column(TkvIBDataSet& data, const char* field) { return ColumnValues(data, field); }
    // Reads the current row alone, so a test must first Locate the row it means, whereas Column
    // gathers the field from the whole list.
    static QString Text(TkvIBDataSet& data, const char* field) { return data.FieldByName(QLatin1String(field))->AsString(); }
};

}   // namespace

TEST_F(PlacesWindowTest, AUnitListsItsRawMaterialsAndAPlaceAboveTheSums)
{
    MS.Year = 2014;
    TFProdrefI window;
    window.OpenList();
    EXPECT_EQ(window.KVGrid1->Column(5)->Title(), QStringLiteral("ОКП прод-ции"));
    EXPECT_EQ(window.KVGrid2->Columns().Count(), 2);
    EXPECT_EQ(Column(*window.pr, "ID"), (QStringList{"9201", "9202", "9203", "9204", "9205", "9206"}));
    ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QStringLiteral("9204"), {}));
    EXPECT_TRUE(window.EquipmentRow());
    // On a unit the lower list shows the stored raw-material rows, each with its own ID, and these
    // can be edited.
    EXPECT_EQ(Column(*window.sr, "ID"), QStringList{"9311"});
    EXPECT_TRUE(window.sr->CanEdit);
    // the site has no codes: every unit's materials summed, read only
    ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QStringLiteral("9201"), {}));
    EXPECT_FALSE(window.EquipmentRow());
    // The sum over both units, 3, is the KOLT that PlaceRawMaterialSums gives without codes. A sum
    // has no single stored row behind it, so both the data set and its grid refuse edits.
    EXPECT_EQ(Column(*window.sr, "KOLT"), QStringList{"3"});
    EXPECT_FALSE(window.sr->CanEdit);
    EXPECT_TRUE(window.KVGrid2->ReadOnly);

    MS.Year = 2015;
    // This window is never opened: its titles and the number of columns in the lower grid are
    // settled by the constructor, 2 columns for 2014 and 4 for 2015.
    TFProdrefI later;
    EXPECT_EQ(later.KVGrid1->Column(5)->Title(), QStringLiteral("ОКПД2 прод-ции"));
    EXPECT_EQ(later.KVGrid2->Columns().Count(), 4);
}

TEST_F(PlacesWindowTest, ThePickerOfRawMaterialRowsAnswersThePlaceWithoutOne)
{
    TFProdrefI window(QStringLiteral("SPRINVPS"));
    // The code is the ID of a raw-material row, not of a place. The window finds the place that
    // owns it, 9205, and keeps the row current below, so confirming gives back the same 9312.
    window.InitialCode = QStringLiteral("9312");   // a raw-material row: its place comes first
    window.OpenList();
    EXPECT_EQ(window.CurrentId(), QStringLiteral("9205"));
    window.ToolButton2Click();
    EXPECT_EQ(window.Choices, QStringList{"9312"});
    TFProdrefI other(QStringLiteral("SPRINVPS"));
    other.InitialCode = QStringLiteral("9206");   // a process: its strip sums the materials of the units
    other.OpenList();
    ASSERT_FALSE(other.EquipmentRow());
    other.ToolButton2Click();
    // A summed strip has no raw-material row to return, so the answer is the place's ID with a
    // minus sign: 9206 becomes -9206. The sign lets the caller tell a place from a row.
    EXPECT_EQ(other.Choices, QStringList{"-9206"});
}

TEST_F(PlacesWindowTest, TheColumnFilterNarrowsUnlessAllRowsWereAskedFor)
{
    TFProdrefI window;
    window.OpenList();
    ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QStringLiteral("9204"), {}));
    window.KVGrid1->SetSelectedIndex(6);   // the inventory number
    // The filter takes the selected column and the current row's value in it: inventory number 12,
    // which only unit 9204 has. The next button lifts it and all six places return.
    window.ToolButton14Click();
    EXPECT_EQ(Column(*window.pr, "ID"), QStringList{"9204"});
    window.ToolButton16Click();
    EXPECT_EQ(Column(*window.pr, "ID").size(), 6);

    TFProdrefI all;
    // With "*" the same filter on the same cell hides nothing, so all six rows stay.
    all.DispatchFilter = QStringLiteral("*");
    all.OpenList();
    ASSERT_TRUE(all.pr->Locate(QStringLiteral("ID"), QStringLiteral("9204"), {}));
    all.KVGrid1->SetSelectedIndex(6);
    all.ToolButton14Click();
    EXPECT_EQ(Column(*all.pr, "ID").size(), 6);
}

TEST_F(PlacesWindowTest, TheLayoutButtonsMoveColumnsAndWriteTheSettings)
{
    TFProdrefI window;
    ShowWindowAt(window, QSize(1200, 760));
    window.OpenList();
    ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QStringLiteral("9205"), {}));
    window.KVGrid1->SetSelectedIndex(0);
    // Opens the settings file afresh at every call to see what the window has written by then. The
    // default "-" distinguishes a key that was never written from an empty one.
    const auto fields = [&] {
        return TIniFile(MS.IniFileName).ReadString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF"), QStringLiteral("-"));
    };
    QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);   // the first column goes no further left
    EXPECT_EQ(fields(), QStringLiteral("-"));
    window.KVGrid1->SetSelectedIndex(10);
    // Column 10 is the last one, so it cannot go right, and a refused move writes nothing to the
    // settings.
    window.SpeedButton4Click();
    EXPECT_EQ(fields(), QStringLiteral("-"));
    window.KVGrid1->SetSelectedIndex(9);
    QTest::mouseClick(window.SpeedButton4, Qt::LeftButton);
    TIniFile ini(MS.IniFileName);
    // Moving column 9 right swaps vrs and vrg, and their widths 73 and 77 swap with them in
    // PRODREF_6. For 2019 position 5 holds kod34, where the 2014 layout has okpp.
    EXPECT_EQ(ini.ReadString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF"), {}),
              QStringLiteral("nz,kobj,kpp,ktp,kto,kod34,in_,nob,mar,vrg,vrs"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF_6"), {}),
              QStringLiteral("46,61,59,67,66,79,68,100,100,77,73"));
    EXPECT_EQ(window.KVGrid1->Column(10)->FieldName(), QStringLiteral("VRS"));
    // The selection goes with the moved column from 9 to 10, so pressing the button again would
    // act on the same column.
    EXPECT_EQ(window.KVGrid1->SelectedIndex(), 10);
    EXPECT_EQ(window.CurrentId(), QStringLiteral("9205"));   // the list reopened on the same place
    // Afterwards the fields stand in their default order again, PRODREF_3 holds 1 and
    // DecodingBelow is off.
    window.SpeedButton2Click();
    EXPECT_EQ(TIniFile(MS.IniFileName).ReadString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF"), {}),
              QStringLiteral("nz,kobj,kpp,ktp,kto,kod34,in_,nob,mar,vrs,vrg"));
    EXPECT_EQ(TIniFile(MS.IniFileName).ReadString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF_3"), {}),
              QStringLiteral("1"));
    EXPECT_FALSE(window.DecodingBelow);
}

TEST_F(PlacesWindowTest, EveryKindOfNodeFillsItsColumnsAndAPlaceNamesItsProduct)
{
    // Adds the kinds the fixture's six places lack: a section under the workshop 9203, an
    // operation under the process 9206 and an object directly under the site 9201. IDP is the
    // parent and TYP the kind.
    for (const char* statement : {
             "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (9207, '0000009', 9203, 4, '2', 2)",
             "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (9208, '0000009', 9206, 7, '9101', 0)",
             "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (9209, '0000009', 9201, 2, '1', 1)",
         })
        Database->Exec(QString::fromUtf8(statement));
    // The rows are committed before OpenList reads the list, so they are visible outside this
    // transaction too.
    Database->Transaction().Commit();
    TFProdrefI window;
    window.OpenList();
    // the non-empty columns of each kind's row
    const struct
    {
        const char* id;
        // Expected fields are written as NAME=value in the order of the field list in the loop
        // below; an empty string means that the row fills none of them. A place also shows the
        // codes of the places above it: unit 9204 has workshop 3 from 9203 and production 101 from
        // 9202. The operation stores 9101 but shows KTO=55, so its code is looked up, not copied.
        const char* columns;
    } cases[] = {
        {"9201", ""},   // the site
        {"9202", "KPP=101 NAME=Производство аммиака"},
        {"9203", "NZ=3 NNZ=Цех синтеза KPP=101 NAME=Производство аммиака"},
        {"9204", "NZ=3 NNZ=Цех синтеза KPP=101 NAME=Производство аммиака IN_=12 NOB=Колонна MAR=К-1 IDP=9401 OKPP=214110"},
        {"9206", "KPP=101 NAME=Производство аммиака KTP=55 NKTP=Синтез"},
        {"9207", "NZ=3 NNZ=Цех синтеза KOBJ=2 NKOBJ=Участок 2 KPP=101 NAME=Производство аммиака"},   // a section
        {"9208", "KPP=101 NAME=Производство аммиака KTP=55 NKTP=Синтез KTO=55 NKTO=Синтез"},   // an operation
        {"9209", "KOBJ=1 NKOBJ=Участок 1"},   // an object
    };
    for (const auto& c : cases) {
        // Text reads the current row, so a failed search must stop the test here; otherwise
        // another place's columns would be compared.
        ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QLatin1String(c.id), {})) << c.id;
        QStringList columns;
        for (const char* field : {"NZ", "NNZ", "KOBJ", "NKOBJ", "KPP", "NAME", "KTP", "NKTP", "KTO", "NKTO", "IN_",
                                  "NOB", "MAR", "IDP", "OKPP"})
            if (const QString value = Text(*window.pr, field); !value.isEmpty())
                columns << QLatin1String(field) + QLatin1Char('=') + value;
        EXPECT_EQ(columns.join(QLatin1Char(' ')), QString::fromUtf8(c.columns)) << c.id;
    }
    // the collapsed list merges the operation into its process
    window.ToolButton21Click();
    // Six fixture places and three added ones make nine; the operation loses its own row, which
    // leaves eight.
    EXPECT_EQ(Column(*window.pr, "ID").size(), 8);
    // Joining the KTO values of all rows gives an empty string only if not one row has an
    // operation code left.
    EXPECT_TRUE(Column(*window.pr, "KTO").join(QString()).isEmpty());
}

TEST_F(PlacesWindowTest, MoreInformationLooksUpTheReferenceBehindTheColumn)
{
    Catlib.ShowKl = RecordShowKl;
    Catlib.SetParam = RecordSetParam;
    Catlib.CloseKl = RecordCloseKl;
    TFProdrefI window;
    window.OpenList();
    ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QStringLiteral("9204"), {}));
    // Position 0 looks up the workshop, 2 the production and 3 the process. Position 9 has no
    // reference behind it and adds nothing to the recorded calls.
    for (int position : {0, 2, 3, 9}) {
        window.KVGrid1->SetSelectedIndex(position);
        window.ToolButton8Click();
    }
    // With a waste set, the same column 3 opens isxpr instead of klto. The waste goes in as
    // parameter ID1, which is emptied again before the closing call so that it does not affect a
    // later lookup.
    MS.IdWaste = QStringLiteral("77");
    window.KVGrid1->SetSelectedIndex(3);
    window.ToolButton8Click();
    // The third part of each entry is the row's own code: 3 for the workshop, 101 for the
    // production, and nothing for klto because a unit has no process. The two zeros say that the
    // reference opens neither for editing nor for choosing.
    EXPECT_EQ(CatlibCalls, (QStringList{"b0100|kodp='0000009'|3|0|0", "CloseKl", "prodref|kodp='0000009'|101|0|0",
                                        "CloseKl", "klto|||0|0", "CloseKl", "SetParam ID1=77",
                                        "isxpr|id1='77'||0|0", "SetParam ID1=", "CloseKl"}));

    // the product and the unit open read only on the row's product and inventory number
    MS.CanSelect = MS.MultiSelect = true;
    QStringList seen;
    // The handler is set before the click because the click does not return while the modal window
    // is open; the handler itself has to close that window.
    WhenModal([&seen](QWidget*) {
        auto* products = ShownWindow<TFProdrefP>();
        ASSERT_NE(products, nullptr);
        seen << products->prod->FieldByName(QStringLiteral("ID"))->AsString() + (MS.ReadOnly ? "|ro" : "|rw");
        products->close();
    });
    window.KVGrid1->SetSelectedIndex(5);
    window.ToolButton8Click();
    WhenModal([&seen](QWidget*) {
        auto* units = ShownWindow<TFProdrefO>();
        ASSERT_NE(units, nullptr);
        // Notes the current unit and then the whole list: 12 is current but 13 is listed too, so
        // the window is positioned on the unit and not filtered to it.
        seen << Text(*units->ob, "IN_") + QLatin1Char('|') + ColumnValues(*units->ob, "IN_").join(QLatin1Char(','));
        units->close();
    });
    window.KVGrid1->SetSelectedIndex(6);
    window.ToolButton8Click();
    EXPECT_EQ(seen, (QStringList{"9401|ro", "12|12,13"}));
    // The flags are global and were changed for the time of the windows, so they must be back at
    // their earlier values once the windows close.
    EXPECT_TRUE(MS.CanSelect && MS.MultiSelect && !MS.ReadOnly);
}

TEST_F(PlacesWindowTest, TheRawMaterialPickersAddAndReplaceTheUnitsMaterials)
{
    TFProdrefI window;
    window.OpenList();
    ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QStringLiteral("9204"), {}));
    WhenModal([](QWidget*) {
        auto* materials = ShownWindow<TFProdrefSr>();
        ASSERT_NE(materials, nullptr);
        // Adding allows several materials at once, while replacing, further down, allows just one.
        EXPECT_TRUE(MS.MultiSelect);
        // The choice is put in directly and then confirmed with the window's own button, which
        // also ends the modal window.
        materials->Choices = QStringList{"9302"};
        materials->ToolButton10Click();
    });
    window.ToolButton20Click();
    EXPECT_EQ(Column(*window.sr, "IDS"), (QStringList{"9301", "9302"}));
    // The new row takes its enterprise, inventory number and place from the current unit: 0000009,
    // 12 and 9204.
    EXPECT_EQ(Value(QStringLiteral("select kodp || '|' || in_ || '|' || id1 from sprinvps where ids=9302")),
              QStringLiteral("0000009|12|9204"));

    // Replacement works on the current raw-material row, so the one just added is made current
    // first.
    ASSERT_TRUE(window.sr->Locate(QStringLiteral("IDS"), QStringLiteral("9302"), {}));
    QString offered;
    WhenModal([&offered](QWidget*) {
        auto* materials = ShownWindow<TFProdrefSr>();
        ASSERT_NE(materials, nullptr);
        // The picker opens on the material being replaced, 9302, and MultiSelect is off for this
        // call.
        offered = Text(*materials->sr, "ID") + (MS.MultiSelect ? "|many" : "|one");
        materials->Choices = QStringList{"9301"};
        materials->ToolButton10Click();
    });
    window.ToolButton23Click();
    EXPECT_EQ(offered, QStringLiteral("9302|one"));
    // The row is changed in place, so the count stays at two and no row with 9302 remains. The
    // unit may hold the same material twice.
    EXPECT_EQ(Column(*window.sr, "IDS"), (QStringList{"9301", "9301"}));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from sprinvps where ids=9302")), QStringLiteral("0"));
}

TEST_F(PlacesWindowTest, ShowStructureOpensTheStructureOnThePlaceWithoutItsTable)
{
    MS.CanSelect = true;
    TFProdrefI window;
    window.OpenList();
    ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QStringLiteral("9205"), {}));
    bool visited = false;
    WhenModal([&visited](QWidget* navigator) {
        // Lets the navigator handle its pending events first, so that the structure window inside
        // it exists and has its selection. The search goes through all widgets because the modal
        // window is the navigator, not the structure.
        QApplication::processEvents();
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* structure = qobject_cast<TFProdrefSt*>(widget)) {
                visited = true;
                EXPECT_EQ(structure->Tree.Items.value(structure->SelectedIndex()).Id, QStringLiteral("9205"));
                EXPECT_FALSE(structure->TableAct->isVisible());
            }
        // Choosing is switched off while the structure is open from here, and the earlier value
        // returns after closing, as checked below.
        EXPECT_FALSE(MS.CanSelect);
        navigator->close();
    });
    window.N9Click();
    // The checks on the structure run only if the loop finds it; without this line the test would
    // pass even if no structure had opened.
    EXPECT_TRUE(visited);
    EXPECT_TRUE(MS.CanSelect);
    EXPECT_FALSE(MS.HideStructureTable);
}

// A picker of a waste's places names the waste after the enterprise; "Показать структуру" is the
// navigator's "Сервис" item.
TEST_F(PlacesWindowTest, APickerForAWasteNamesTheWasteAfterTheEnterprise)
{
    // The waste's code and name are what the panel puts in brackets after the enterprise.
    DM->ExecSQL(QStringLiteral("insert into KLOTX (ID, KODP, KTV, NAME) values (9701, '0000009', '4 06 110 01 31 3', "
                               "'Отходы масел')"));
    const struct
    {
        QString IdWaste;
        QString Line;
    } cases[] = {{QStringLiteral("9701"), QStringLiteral("АО \"Комбинат\"(4 06 110 01 31 3 Отходы масел)")},
                 {QString(), QStringLiteral("АО \"Комбинат\"")}};
    for (const auto& c : cases) {
        MS.CanSelect = true;
        // Must be set before the window is declared: the line is already complete after the
        // constructor, without OpenList. An empty waste leaves the enterprise alone, without
        // brackets.
        MS.IdWaste = c.IdWaste;
        TFProdrefI window(QStringLiteral("SPRINVP"));
        EXPECT_EQ(window.NamePanel->text(), c.Line);
        ASSERT_NE(window.RF->DropDownMenu, nullptr);
        EXPECT_EQ(window.RF->MenuCaption, QStringLiteral("Сервис"));
        EXPECT_TRUE(window.RF->DropDownMenu->actions().contains(window.StructureAct));
    }
    // Removes the row and commits the deletion, so that waste 9701 is not left in KLOTX for other
    // tests.
    DM->ExecSQL(QStringLiteral("delete from KLOTX where ID=9701"));
    DM->MainTR.CommitRetaining();
}
