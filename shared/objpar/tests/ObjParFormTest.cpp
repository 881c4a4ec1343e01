#include "shared/objpar/ObjParForm.h"

#include "platform/data/Field.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/ui/InplaceEdit.h"
#include "platform/ui/testing/ModalWindows.h"
#include "platform/ui/testing/TypeText.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/maps/MapTypes.h"
#include "shared/maps/ObjParam.h"
#include "shared/objpar/ObjParLinkPage.h"
#include "shared/objpar/ObjParMemoDialog.h"
#include "shared/objpar/ObjParParamPicker.h"
#include "shared/objpar/ObjParPrintPage.h"
#include "shared/objpar/ObjParRefPage.h"
#include "shared/objpar/ObjParSummaryPage.h"
#include "shared/data/kvMemoryData.h"
#include "shared/objpar/ObjParTab.h"
#include "shared/objpar/ObjParUnitPicker.h"
#include "shared/objpar/ObjTypeLinkDialog.h"
#include "shared/objpar/ObjTypeMapPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include "shared/objpar/tests/ObjParFixture.h"

#include <gtest/gtest.h>

namespace {

class ObjParFormTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = OpenObjParDatabase({
            "insert into SPROBJTASK (TASK, NAME, MAINTASK, ORD) values (20, 'Паспорт', null, 1)",
            "insert into SPROBJTASK (TASK, NAME, MAINTASK, ORD) values (21, 'Оборудование', 20, 1)",
            "insert into SPROBJTYP (TASK, ID, NAME) values (20, 80, 'Котёл')",
            "insert into SPROBJTYP (TASK, ID, NAME) values (20, 81, 'Резервуар')",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (900, null, 80, 'Котёл 1')",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (901, null, 81, 'Резервуар 1')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (80, 1, 'Мощность', 2)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (80, 2, 'Топливо', 6)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (80, 5, 'Высота', 2)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (80, 6, 'Диаметр', 2)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (81, 1, 'Объём', 2)",
        });
    }
    static void TearDownTestSuite() { CloseObjParDatabase(db); }
    void open(TObjParForm& form, const char* task, int type)
    {
        form.SetTask(QString::fromLatin1(task));
        form.SetObjType(type);
        form.OpenLists();
        form.resize(888, 742);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Types the text into the cell of the grid's column through its cell editor and confirms it.
    static void typeIntoCell(TKVGrid* grid, int column, const QString& text)
    {
        grid->setFocus();
        grid->SetSelectedIndex(column);
        QTest::keyClick(grid, Qt::Key_F2);
        ASSERT_TRUE(grid->EditorMode());
        QWidget* editor = grid->InplaceEditor();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        TypeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    static TempDatabase* db;
};

TempDatabase* ObjParFormTest::db = nullptr;

TEST_F(ObjParFormTest, OpensOnTheGroupOfASubtaskAndTheType)
{
    TObjParForm form;
    open(form, "21", 81);
    EXPECT_EQ(form.GetMainTask(), "20");
    EXPECT_EQ(form.GetCurrentTask(), "21");
    EXPECT_EQ(form.GetObjTypeID(), 81);
    EXPECT_EQ(form.windowTitle(), "Настройка параметров");
}

TEST_F(ObjParFormTest, NewEntryFillsTheGapNearestTheCurrentEntry)
{
    struct Case { QList<int> ids; int current; int expected; };
    const Case cases[] = {{{1, 2, 5, 6}, 5, 3}, {{1, 2, 3, 4, 5, 6}, 6, 7}, {{1, 2, 5, 6, 9, 10}, 10, 7}, {{3, 4}, 2, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(TObjParRefPage::NewEntryId(c.ids, &c.current), c.expected) << c.current;
    EXPECT_EQ(TObjParRefPage::NewEntryId({1}, nullptr), 0);

    TObjParForm form;
    open(form, "20", 80);
    TkvIBDataSet& entries = *form.RefPage->SprObjPar();
    ASSERT_TRUE(entries.Locate(QStringLiteral("ID"), 5, {}));
    form.RefPage->AddEntry();
    EXPECT_EQ(GetSQL(QStringLiteral("select BLK || ':' || BLKIND from SPROBJPAR where TYP = 80 and ID = 3")), "-1:0");

    // The new entry gets its name and kind through the grid's cell editors.
    typeIntoCell(form.RefPage->KVGrid4, 1, QStringLiteral("Давление"));
    typeIntoCell(form.RefPage->KVGrid4, 2, QStringLiteral("6=Локальный список"));
    EXPECT_EQ(GetSQL(QStringLiteral("select NAME || ':' || PARTYPE from SPROBJPAR where TYP = 80 and ID = 3")),
              "Давление:6");
    EXPECT_EQ(entries.FieldByName(QStringLiteral("PARTYPEN"))->AsString(), "6=Локальный список");

    // The name filter shows entries containing the text in any letter case, once its timer fired.
    form.RefPage->FilterEdit->setText(QStringLiteral("ДИАМ"));
    QTest::qWait(1200);
    int shown = 0;
    for (entries.First(); !entries.Eof(); entries.Next())
        ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(entries.FieldByName(QStringLiteral("NAME"))->AsString(), "Диаметр");
}

TEST_F(ObjParFormTest, FirstRowOfATaskBringsTheValueColumnRow)
{
    {
        TObjParForm form;
        open(form, "20", 81);
        TObjParLinkPage& page = *form.LinkPage;
        EXPECT_FALSE(page.ComboBox2->isVisibleTo(&page));   // no sections
        page.AddRow();
        // The parameter of the new row is typed into its cell.
        typeIntoCell(page.KVGrid1, 5, QStringLiteral("1"));
        page.Rows()->Post();
        EXPECT_EQ(GetSQL(QStringLiteral("select NAME from SPROBJPAR_LINK where TASK = 20 and TYP = 81 and ID = 0")),
                  "Значение=VAL");
        EXPECT_EQ(GetSQL(QStringLiteral("select LID || ':' || IND from SPROBJPAR_LINK where TASK = 20 and TYP = 81 and ID = 1")),
                  "1:1");
    }
    TObjParTab table;
    table.SetMainTask(QStringLiteral("20"));
    table.SetObjectID(QStringLiteral("901"));
    table.SetVariant(QStringLiteral("0"));
    table.SetObjType(81);
    EXPECT_TRUE(table.ParGrid->Column(3)->Visible());
    EXPECT_EQ(table.ParGrid->Column(3)->Title(), "Значение");
    EXPECT_FALSE(table.ParGrid->Column(4)->Visible());
    EXPECT_EQ(table.Obj_par()->FieldByName(QStringLiteral("NAME"))->AsString(), "Объём");
}

TEST_F(ObjParFormTest, SectionsFilterTheRows)
{
    const char* rows[] = {
        "insert into SPROBJPAR_LINK (TASK, TYP, ID, NAME, GR, IND) values (21, 80, -1, 'Общие\nТопливо', -1, -1)",
        "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (21, 80, 10, 1, 0, 1)",
        "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (21, 80, 11, 2, 1, 2)",
    };
    for (const char* sql : rows)
        ASSERT_TRUE(ExecSQL(QString::fromUtf8(sql)));
    TObjParForm form;
    open(form, "21", 80);
    TObjParLinkPage& page = *form.LinkPage;
    ASSERT_TRUE(page.ComboBox2->isVisibleTo(&page));
    EXPECT_EQ(page.ComboBox2->itemText(0), "Настройки");
    page.ComboBox2->setCurrentIndex(2);
    TkvIBDataSet& shown = *page.Rows();
    QStringList names;
    for (shown.First(); !shown.Eof(); shown.Next())
        names << shown.FieldByName(QStringLiteral("NAME"))->AsString();
    EXPECT_EQ(names, QStringList{"Топливо"});
}

TEST_F(ObjParFormTest, PrintedDocumentRowsAreGroupedAndMerged)
{
    TObjParForm form;
    open(form, "20", 80);
    TObjParPrintPage& page = *form.PrintPage;
    page.Add(1);
    EXPECT_EQ(GetSQL(QStringLiteral("select TASK || ':' || TYP from OBJ_PRINTDOC")), "20:80");
    page.Add(2);
    page.Add(2);
    TkvIBDataSet& rows = *page.PrintPar();
    EXPECT_EQ(GetSQL(QStringLiteral("select list(PRGR || ':' || PRIND, ' ') from (select PRGR, PRIND from OBJ_PRINTPAR "
                                    "order by PRIND)")),
              "0:1 0:2");

    // The merge and the separator are chosen through the grid's cell editors.
    typeIntoCell(page.KVGrid10, 4, QStringLiteral("Суммация данных"));
    EXPECT_EQ(GetSQL(QStringLiteral("select PSUM from OBJ_PRINTPAR where ID = :ID"), {rows.FieldByName(QStringLiteral("ID"))->AsString()}),
              "2");
    typeIntoCell(page.KVGrid10, 5, QStringLiteral(";"));
    rows.Post();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("SDELIMITER"))->AsString(), ";");
    rows.Edit();
    rows.FieldByName(QStringLiteral("SDELIMITER"))->SetText(QStringLiteral("Перевод строки (#10#13)"));
    rows.Post();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("DELIMITER"))->AsString(), "\n\r");

    // Row parameters; the popup deletes those of every row with the document, type and index.
    page.Add(3);
    page.PrintPar_set()->Edit();
    page.PrintPar_set()->FieldByName(QStringLiteral("LID"))->SetAsInteger(5);
    page.PrintPar_set()->Post();
    EXPECT_EQ(page.PrintPar_set()->FieldByName(QStringLiteral("SNAME"))->AsString(), "Высота");
    page.DeleteRowParameters();
    EXPECT_EQ(GetSQL(QStringLiteral("select count(*) from OBJ_PRINTPAR_SET")), "0");
}

TEST_F(ObjParFormTest, SavedMapAppearanceIsWhatTheSchemeDraws)
{
    QTemporaryDir folder;
    const QString large = folder.filePath(QStringLiteral("large.bmp"));
    const QString small = folder.filePath(QStringLiteral("small.bmp"));
    QImage(40, 20, QImage::Format_RGB32).save(large, "BMP");
    QImage pattern(8, 8, QImage::Format_RGB32);
    pattern.fill(Qt::red);
    pattern.save(small, "BMP");
    ExecSQL(QStringLiteral("update SPROBJTYP set PARENTOBJ = '81;80' where TASK = 20 and ID = 80"));

    TObjParForm form;
    open(form, "20", 80);
    TObjTypeMapPage& page = *form.MapPage;
    EXPECT_EQ(page.HeadObjects->count(), 2);

    struct Shown { int kind; bool fill; bool middle; };
    for (const Shown& s : {Shown{6, true, false}, Shown{4, true, true}, Shown{2, false, false}}) {
        page.ComboBox1->setCurrentIndex(s.kind);
        EXPECT_EQ(page.FillGroup->isVisibleTo(&page), s.fill) << s.kind;
        EXPECT_EQ(page.MiddleLineGroup->isVisibleTo(&page), s.middle) << s.kind;
    }

    TMessageBoxSeen refused;
    WhenMessageBox(refused);
    EXPECT_FALSE(page.LoadPattern(large));
    EXPECT_EQ(refused.Text, "Рисунок слишком большой. Выберите другуй картинку");
    ASSERT_TRUE(page.LoadPattern(small));

    page.ComboBox1->setCurrentIndex(6);
    page.SetColor(false, QColor(10, 20, 30));
    page.SetColor(true, QColor(200, 0, 0));
    page.MainLine->setValue(3);
    QFont label(QStringLiteral("Arial"), 9);
    label.setItalic(true);
    page.SetLabelFont(false, label);
    page.NPosX->setValue(4);
    page.NPosY->setValue(-2);
    delete page.HeadObjects->item(1);
    page.AddHeadObject(QStringLiteral("Котёл"));
    page.Save();

    const TObjParam look = ReadObjParam(QStringLiteral("20"), QStringLiteral("900"));
    EXPECT_EQ(look.MainColor, QColor(10, 20, 30));
    EXPECT_EQ(look.SelColor, QColor(200, 0, 0));
    EXPECT_EQ(look.MainLine, 3);
    EXPECT_TRUE(look.MainFont().italic());
    EXPECT_EQ(look.MainFontSize, 9);
    EXPECT_EQ(look.NPOSX, 4);
    EXPECT_EQ(look.NPOSY, -2);
    EXPECT_EQ(look.FillMode, 8);   // the loaded pattern
    EXPECT_EQ(look.Brush.pixelColor(0, 0), QColor(Qt::red));
    TMapTypes types;
    types.LoadTask(QStringLiteral("20"));
    EXPECT_EQ(types.GetKindByID(80), 6);
    EXPECT_EQ(GetSQL(QStringLiteral("select PARENTOBJ from SPROBJTYP where TASK = 20 and ID = 80")), "81\n80");

    // Saving again without a new icon or pattern keeps the stored pictures.
    page.Load();
    page.Save();
    EXPECT_EQ(ReadObjParam(QStringLiteral("20"), QStringLiteral("900")).Brush.pixelColor(0, 0), QColor(Qt::red));
}

}   // namespace

TEST_F(ObjParFormTest, SummaryMarksTheTasksListingEachParameterAndRereadsTheTypes)
{
    for (const char* sql : {"insert into SPROBJTYP (TASK, ID, NAME) values (20, 82, 'Насос')",
                            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (82, 1, 'Напор', 2)",
                            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID) values (21, 82, 950, 1)",
                            "insert into SPROBJTYP (TASK, ID, NAME) values (20, 83, 'Задвижка')",
                            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (83, 1, 'Ход', 2)"})
        ASSERT_TRUE(ExecSQL(QString::fromUtf8(sql)));
    TObjParForm form;
    open(form, "20", 80);
    form.PageControl5->setCurrentWidget(form.SummaryPage);
    TkvIBDataSet* types = form.SummaryPage->SvodType();
    TDataSet* rows = form.SummaryPage->SprSvod();
    ASSERT_TRUE(types->Locate(QStringLiteral("ID"), 82, {}));
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Напор"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("F21"))->AsInteger(), 1);
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("F20"))->IsNull());
    EXPECT_EQ(form.SummaryPage->NameMemo->toPlainText(), QStringLiteral("Напор"));
    ASSERT_EQ(form.SummaryPage->SvodGrid->Columns().Count(), 5);
    EXPECT_EQ(form.SummaryPage->SvodGrid->Columns()[4]->Title(), QStringLiteral("21"));

    ASSERT_TRUE(types->Locate(QStringLiteral("ID"), 83, {}));   // no task lists its parameter
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("F20"))->IsNull());
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("F21"))->IsNull());

    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into SPROBJTYP (TASK, ID, NAME) values (21, 84, 'Кран')")));
    form.PageControl5->setCurrentIndex(0);
    form.PageControl5->setCurrentWidget(form.SummaryPage);
    EXPECT_TRUE(types->Locate(QStringLiteral("ID"), 84, {}));

    form.close();
    ExecSQL(QStringLiteral("delete from SPROBJTYP where ID in (82, 83, 84)"));
    ExecSQL(QStringLiteral("delete from SPROBJPAR where TYP in (82, 83)"));
    ExecSQL(QStringLiteral("delete from SPROBJPAR_LINK where ID = 950"));
}

TEST_F(ObjParFormTest, EntryDetailsFollowTheKindAndKeepTheCalculationFlagAndMethods)
{
    TObjParForm form;
    open(form, "20", 80);
    TObjParRefPage& page = *form.RefPage;
    TkvIBDataSet& entries = *page.SprObjPar();
    ASSERT_TRUE(entries.Locate(QStringLiteral("ID"), 2, {}));   // a local list
    EXPECT_TRUE(page.ListStrMemo->isEnabled());
    EXPECT_EQ(form.toolTip(), QStringLiteral("Локальный список выбираемых данных. Элементы отделяются переводом строки"));
    ASSERT_TRUE(entries.Locate(QStringLiteral("ID"), 1, {}));   // a real number: no settings, the hint stays
    EXPECT_FALSE(page.ListStrMemo->isEnabled());
    EXPECT_EQ(form.toolTip(), QStringLiteral("Локальный список выбираемых данных. Элементы отделяются переводом строки"));

    page.DefProcBox->click();
    EXPECT_EQ(GetIntSQL(QStringLiteral("select DEFPROC from SPROBJPAR where TYP = 80 and ID = 1"), -1), 1);

    page.AddMethod();
    TkvIBDataSet& methods = *page.SprObjMet();
    ASSERT_EQ(methods.RecordCount(), 1);
    const QString method = methods.FieldByName(QStringLiteral("ID"))->AsString();
    EXPECT_EQ(GetSQL(QStringLiteral("select TYP || ':' || IND from SPROBJMET where ID = :ID"), {method}), "80:1");
    methods.FieldByName(QStringLiteral("AUTOCALCP"))->SetText(QStringLiteral("Да"));
    EXPECT_EQ(GetIntSQL(QStringLiteral("select AUTOCALC from SPROBJMET where ID = :ID"), -1, {method}), 1);
    methods.FieldByName(QStringLiteral("AUTOCALCP"))->SetText(QStringLiteral("Может быть"));   // not in the list: kept
    EXPECT_EQ(GetIntSQL(QStringLiteral("select AUTOCALC from SPROBJMET where ID = :ID"), -1, {method}), 1);
    ASSERT_TRUE(entries.Locate(QStringLiteral("ID"), 2, {}));
    EXPECT_EQ(methods.RecordCount(), 0);   // the methods follow the entry
    ExecSQL(QStringLiteral("delete from SPROBJMET"));
    ExecSQL(QStringLiteral("update SPROBJPAR set DEFPROC = 0"));
}

TEST_F(ObjParFormTest, UnitPickerListsBaseUnitsThenTheirsAndSortingKeepsTheEntry)
{
    for (const char* sql : {"insert into KLEI (KOD, NAME, BASEKOD) values (6, 'м', 6)",
                            "insert into KLEI (KOD, NAME, BASEKOD) values (8, 'км', 6)",
                            "insert into KLEI (KOD, NAME, BASEKOD) values (166, 'кг', 166)",
                            "insert into KLEI (KOD, NAME, BASEKOD) values (168, 'т', 166)"})
        ASSERT_TRUE(ExecSQL(QString::fromUtf8(sql)));
    TObjParForm form;
    open(form, "20", 80);
    TObjParRefPage& page = *form.RefPage;
    TkvIBDataSet& entries = *page.SprObjPar();
    ASSERT_TRUE(entries.Locate(QStringLiteral("ID"), 5, {}));
    page.PickUnit();
    TkvIBDataSet& units = *page.UnitPicker->KLEI();
    EXPECT_TRUE(page.UnitPicker->isVisible());
    EXPECT_EQ(units.RecordCount(), 2);   // the base units
    ASSERT_TRUE(units.Locate(QStringLiteral("KOD"), 166, {}));
    page.UnitPicker->Toggle();
    EXPECT_EQ(units.RecordCount(), 2);   // kilogram and tonne
    ASSERT_TRUE(units.Locate(QStringLiteral("KOD"), 168, {}));
    page.UnitPicker->Select();
    EXPECT_FALSE(page.UnitPicker->isVisible());
    EXPECT_EQ(GetIntSQL(QStringLiteral("select KEI from SPROBJPAR where TYP = 80 and ID = 5"), -1), 168);
    page.PickUnit();   // with a unit: the units of its base
    EXPECT_FALSE(page.UnitPicker->ListsBaseUnits());
    EXPECT_TRUE(units.Locate(QStringLiteral("KOD"), 166, {}));
    page.UnitPicker->hide();

    page.SortBy(QStringLiteral("NAME"));
    EXPECT_EQ(entries.FieldByName(QStringLiteral("ID"))->AsInteger(), 5);
    entries.First();
    const QString firstAscending = entries.FieldByName(QStringLiteral("NAME"))->AsString();
    page.SortBy(QStringLiteral("NAME"));
    entries.Last();
    EXPECT_EQ(entries.FieldByName(QStringLiteral("NAME"))->AsString(), firstAscending);
    page.SortBy(QStringLiteral("ID"));
    entries.First();
    EXPECT_EQ(entries.FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
    ExecSQL(QStringLiteral("update SPROBJPAR set KEI = null"));
}

TEST_F(ObjParFormTest, RowsOfASubtaskCheckTheirNumbersTakePickedParametersAndXmlIdentifiers)
{
    for (const char* sql : {"insert into SPROBJTYP (TASK, ID, NAME) values (20, 85, 'Ёмкость')",
                            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (85, 1, 'Плотность', 2)",
                            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (85, 2, 'Вязкость', 2)",
                            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (85, 3, 'плотность жидкости', 2)",
                            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (21, 85, 1, 1, -1, 1)",
                            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (21, 85, 2, 2, -1, 2)",
                            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (20, 85, 5, 3, -1, 3)"})
        ASSERT_TRUE(ExecSQL(QString::fromUtf8(sql)));
    TObjParForm form;
    open(form, "21", 85);
    form.PageControl1->setCurrentWidget(form.LinkPage);
    TObjParLinkPage& page = *form.LinkPage;
    TkvIBDataSet& rows = *page.Rows();
    ASSERT_EQ(rows.RecordCount(), 3);

    // With the subtask current, the group's own rows are shaded and nothing else.
    auto background = [&](int id) {
        EXPECT_TRUE(rows.Locate(QStringLiteral("LID"), id, {}));
        QFont font;
        QColor text, back(Qt::white);
        page.KVGrid1->OnGetCellParams(nullptr, rows.FieldByName(QStringLiteral("NAME")), font, text, back, false);
        return back;
    };
    EXPECT_EQ(background(5), page.palette().color(QPalette::Light));
    EXPECT_EQ(background(1), QColor(Qt::white));

    // A number taken in the task and type is refused and nothing is stored.
    ASSERT_TRUE(rows.Locate(QStringLiteral("LID"), 2, {}));
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    rows.FieldByName(QStringLiteral("LID"))->SetText(QStringLiteral("1"));
    EXPECT_EQ(seen.Text, QStringLiteral("Такйо код уже есть, измените данные"));
    EXPECT_EQ(rows.State(), dsEdit);
    rows.Cancel();
    EXPECT_EQ(GetIntSQL(QStringLiteral("select count(*) from SPROBJPAR_LINK where TASK = 21 and TYP = 85 and ID = 2"), 0), 1);
    ASSERT_TRUE(rows.Locate(QStringLiteral("LID"), 2, {}));
    rows.FieldByName(QStringLiteral("LID"))->SetText(QStringLiteral("7"));
    EXPECT_EQ(GetIntSQL(QStringLiteral("select LID from SPROBJPAR_LINK where TASK = 21 and TYP = 85 and ID = 7"), 0), 2);
    rows.Cancel();

    // The picker filters names with their letter case; the choice becomes the row's parameter.
    page.PickParameter();
    TObjParParamPicker& picker = *form.ParamPicker;
    ASSERT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.KLSPROBJPAR()->RecordCount(), 3);
    picker.Edit1->setText(QStringLiteral("плотн"));
    QTest::qWait(1200);
    QStringList shown;
    for (picker.KLSPROBJPAR()->First(); !picker.KLSPROBJPAR()->Eof(); picker.KLSPROBJPAR()->Next())
        shown << picker.KLSPROBJPAR()->FieldByName(QStringLiteral("NAME"))->AsString();
    EXPECT_EQ(shown, QStringList({QStringLiteral("плотность жидкости")}));
    picker.KLSPROBJPAR()->First();
    picker.Select();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(GetIntSQL(QStringLiteral("select LID from SPROBJPAR_LINK where TASK = 21 and TYP = 85 and ID = 7"), 0), 3);
    page.ClearParameter();
    EXPECT_EQ(GetSQL(QStringLiteral("select LID from SPROBJPAR_LINK where TASK = 21 and TYP = 85 and ID = 7")), QString());
    rows.Cancel();

    // An XML identifier of the row, its value index chosen by name or typed as a number.
    page.AddXmlIdent();
    TkvIBDataSet& xml = *page.XMLIdent();
    xml.FieldByName(QStringLiteral("XMLPARAM"))->SetText(QStringLiteral("Density"));
    xml.FieldByName(QStringLiteral("VALTYPE"))->SetText(QStringLiteral("Нормативный"));
    EXPECT_EQ(GetSQL(QStringLiteral("select TASK || ':' || TYP || ':' || PARID || ':' || XMLPARAM || ':' || VALIND "
                                    "from SPROBJPAR_XML")),
              "21:85:7:Density:2");
    xml.FieldByName(QStringLiteral("VALTYPE"))->SetText(QStringLiteral("4"));
    EXPECT_EQ(GetIntSQL(QStringLiteral("select VALIND from SPROBJPAR_XML"), -1), 4);

    form.close();
    ExecSQL(QStringLiteral("delete from SPROBJPAR_XML"));
    ExecSQL(QStringLiteral("delete from SPROBJPAR_LINK where TYP = 85"));
    ExecSQL(QStringLiteral("delete from SPROBJPAR where TYP = 85"));
    ExecSQL(QStringLiteral("delete from SPROBJTYP where ID = 85"));
}

TEST_F(ObjParFormTest, TypeLinkRefusesTakenAndBadCodesFromEitherPage)
{
    TObjTypeLinkDialog dialog;
    dialog.SetTask(QStringLiteral("21"));
    dialog.SchemaSync();
    EXPECT_TRUE(dialog.TaskOBJ()->IsEmpty());   // the group's own row has no main task
    ASSERT_TRUE(dialog.TaskList()->Locate(QStringLiteral("TASK"), 21, {}));
    ASSERT_TRUE(dialog.TaskOBJ()->Locate(QStringLiteral("ID"), 80, {}));   // the group's boiler, not yet in task 21
    EXPECT_TRUE(dialog.LinkType());
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_FALSE(dialog.LinkType());   // linked now: the same type again
    EXPECT_EQ(seen.Text, QStringLiteral("Объект с таким кодом уже существует"));

    dialog.PageControl->setCurrentIndex(1);
    for (const char* code : {"0", "код"}) {
        dialog.CodeEdit->setText(QString::fromUtf8(code));
        WhenMessageBox(seen);
        EXPECT_FALSE(dialog.LinkType());
        EXPECT_EQ(seen.Text, QStringLiteral("Некорректный код объекта")) << code;
    }
    dialog.CodeEdit->setText(QStringLiteral("80"));
    WhenMessageBox(seen);
    EXPECT_FALSE(dialog.LinkType());
    EXPECT_EQ(seen.Text, QStringLiteral("Объект с таким кодом уже существует"));
    dialog.CodeEdit->setText(QStringLiteral("86"));
    dialog.NameEdit->setText(QStringLiteral("Насос"));
    EXPECT_TRUE(dialog.LinkType());
    EXPECT_EQ(GetSQL(QStringLiteral("select NAME from SPROBJTYP where TASK = 21 and ID = 86")), QStringLiteral("Насос"));
    dialog.CloseForm();
    ExecSQL(QStringLiteral("delete from SPROBJTYP where TASK = 21"));
}

TEST_F(ObjParFormTest, TextDialogLoadsAFileAndLeavesUnchangedWithoutAsking)
{
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM) values (900, 1, 80, 0, 0)")));
    const QString uid = GetSQL(QStringLiteral("select UID from OBJ_PAR where ID = 900 and PARID = 1"));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("паспорт.txt"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QStringLiteral("Строка 1\nСтрока 2").toUtf8());
    out.close();
    {
        TObjParMemoDialog dialog;
        dialog.SetUID(uid);
        dialog.SetIndex(2);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Мощность"));
        EXPECT_FALSE(dialog.SaveAction->isEnabled());
        WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
        ASSERT_TRUE(dialog.LoadFile(file));
        EXPECT_TRUE(dialog.SaveAction->isEnabled());
        WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
        dialog.Leave();   // asked to save: yes
    }
    EXPECT_EQ(GetSQL(QStringLiteral("select VAL1 from OBJ_PAR where UID = :UID"), {uid}), QStringLiteral("Строка 1 Строка 2"));
    {
        TObjParMemoDialog dialog;
        dialog.SetUID(uid);
        dialog.SetIndex(2);
        ExecSQL(QStringLiteral("update OBJ_PAR set VAL1 = 'сторонняя' where UID = :UID"), {uid});
        dialog.Leave();   // nothing changed: no question, nothing written
    }
    EXPECT_EQ(GetSQL(QStringLiteral("select VAL1 from OBJ_PAR where UID = :UID"), {uid}), QStringLiteral("сторонняя"));
    ExecSQL(QStringLiteral("delete from OBJ_PAR_MEMO"));
    ExecSQL(QStringLiteral("delete from OBJ_PAR where ID = 900"));
}
