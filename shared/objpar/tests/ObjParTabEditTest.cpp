/*
 * Drives the parameter table with simulated key presses and mouse clicks, then reads OBJ_PAR back
 * through SQL to check what was stored. One database serves the whole suite, while each test gets
 * a new table widget already bound to task 30, object 950, variant 0 and type 90. A step usually
 * runs select, then type or clickIcon, then compares stored (the database) with shown (the current
 * row). Values and settings written by one test stay in the database for the next unless the test
 * deletes them.
 */
#include "shared/objpar/ObjParTab.h"

#include "platform/data/Field.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/ui/InplaceEdit.h"
#include "platform/ui/testing/ModalWindows.h"
#include "platform/ui/testing/TypeText.h"
#include "platform/testing/TestPaths.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/objpar/ObjParGrid.h"
#include "shared/objpar/ObjParMemoDialog.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "shared/objpar/tests/ObjParFixture.h"

#include <gtest/gtest.h>

namespace {

// A table of every kind of value, typed into through the grid's cell editor as a user does.
class ObjParTabEditTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Each parameter's LID in SPROBJPAR_LINK equals its ID, so one number works both for
        // Locate on LLID and for PARID in OBJ_PAR. The link row with ID 0 carries no parameter:
        // its NAME defines the value columns, here a single one over VAL. Parameters 5 and 7 are
        // linked as read-only.
        db = OpenObjParDatabase({
            "insert into SPROBJTASK (TASK, NAME, MAINTASK, ORD) values (30, 'Паспорт', null, 1)",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (950, null, 90, 'Резервуар')",
            "insert into KLEI (KOD, NAME) values (168, 'т')",
            "insert into KLEI (KOD, NAME) values (113, 'м3')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, PREC) values (90, 1, 'Объём', 2, 2)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (90, 2, 'Марка', 3)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (90, 3, 'Дата ввода', 4)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, LISTSTR) values (90, 4, 'Исполнение', 6, 'Наземный\nПодземный')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, LISTSTR) values (90, 5, 'Единица', 5, 'KLEI;KOD;NAME')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (90, 6, 'Описание', 8)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (90, 7, 'Номер', 1)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, NAME, GR, IND) values (30, 90, 0, 'Значение=VAL', 0, 0)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (30, 90, 1, 1, 0, 1)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (30, 90, 2, 2, 0, 2)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (30, 90, 3, 3, 0, 3)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (30, 90, 4, 4, 0, 4)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND, READONLY) values (30, 90, 5, 5, 0, 5, 1)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (30, 90, 6, 6, 0, 6)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND, READONLY) values (30, 90, 7, 7, 0, 7, 1)",
        });
    }
    static void TearDownTestSuite() { CloseObjParDatabase(db); }
    void SetUp() override
    {
        table.SetMainTask(QStringLiteral("30"));
        table.SetObjectID(QStringLiteral("950"));
        table.SetVariant(QStringLiteral("0"));
        table.SetObjType(90);
        table.resize(700, 300);
        table.show();
        table.activateWindow();
        // Without an active window no widget holds the keyboard focus, and type sends its Enter to
        // QApplication::focusWidget().
        ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
        table.ResizeColumns();
    }
    // Makes the parameter's first value cell current.
    void select(int parameter)
    {
        ASSERT_TRUE(table.Obj_par()->Locate(QStringLiteral("LLID"), parameter, {}));
        // Lets work queued by the row change finish before the cell is chosen.
        QCoreApplication::processEvents();
        // Column 3 is the first value column, the same one whose PickList is checked below.
        table.ParGrid->SetSelectedIndex(3);
        table.ParGrid->setFocus();
    }
    // Types into the grid: the first key opens the cell editor, the rest go into it, Enter stores.
    void type(const QString& text)
    {
        TypeText(table.ParGrid, text.left(1));
        // A cell that refuses editing opens no editor, and the remaining characters are then
        // dropped. For "12.5" the grid gets "1" and the editor gets "2.5".
        if (QWidget* editor = table.ParGrid->InplaceEditor(); editor && table.ParGrid->EditorMode())
            TypeText(editor, text.mid(1));
        // While the editor is open it holds the focus, so Enter has to go to the focus widget and
        // not to the grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    static QString stored(int parameter, const char* column = "VAL")
    {
        // A column name cannot be bound as an SQL parameter, so it is put into the text, while
        // PARID is bound. The result is empty when the parameter has no row yet, which the
        // read-only test relies on.
        return GetSQL(QStringLiteral("select %1 from OBJ_PAR where ID = 950 and PARID = :PARID").arg(QString::fromLatin1(column)),
                      {parameter});
    }
    // Reads whatever row is current, so callers locate the parameter again after storing.
    QString shown() const { return table.Obj_par()->FieldByName(QStringLiteral("SVAL1"))->AsString(); }
    // Clicks the icon in the slot of the current row's first value cell (0 the rightmost).
    void clickIcon(int slot)
    {
        const QRect cell = table.ParGrid->visualRect(table.ParGrid->currentIndex());
        // Slots are 17 pixels wide and counted leftwards, and the click lands 6 pixels inside the
        // slot's right edge. With cell.right() at 300, slot 0 is clicked at x = 294 and slot 1 at
        // x = 277. The position is in viewport coordinates, as visualRect returns them.
        QTest::mouseClick(table.ParGrid->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 17 * slot - 6, cell.center().y()));
        QCoreApplication::processEvents();
    }

    // Static because SetUpTestSuite runs before any fixture object exists. The table is a plain
    // member, so it is destroyed after each test, before the suite closes the database.
    static TempDatabase* db;
    TObjParTab table;
};

TempDatabase* ObjParTabEditTest::db = nullptr;

TEST_F(ObjParTabEditTest, TypedValuesOfEachKindAreStoredThroughTheCellEditor)
{
    // The stored text is VAL in OBJ_PAR and the shown text is the row's SVAL1. They differ where
    // the kind formats its value: 12.5 with PREC 2 shows as 12.50, and the list entry typed in
    // lower case is stored as its zero-based line number 1 and shown in the list's own spelling.
    struct Case { int parameter; const char* typed; const char* stored; const char* shown; };
    const Case cases[] = {
        {1, "12.5", "12.5", "12.50"},   // the point typed becomes the system's comma, stored as a point
        {2, "РВС-5000", "РВС-5000", "РВС-5000"},
        {3, "01.06.2026", "01.06.2026", "01.06.2026"},   // a date keeps its points
        {4, "подземный", "1", "Подземный"},
    };
    for (const Case& c : cases) {
        select(c.parameter);
        type(QString::fromUtf8(c.typed));
        // Enter must have closed the editor, otherwise the value checked next might not have been
        // posted.
        EXPECT_FALSE(table.ParGrid->EditorMode()) << c.typed;
        EXPECT_EQ(stored(c.parameter), QString::fromUtf8(c.stored)) << c.typed;
        ASSERT_TRUE(table.Obj_par()->Locate(QStringLiteral("LLID"), c.parameter, {}));
        EXPECT_EQ(shown(), QString::fromUtf8(c.shown)) << c.typed;
    }
    // The list's lines are the editor's pick list.
    select(4);
    // The pick list hangs on the column, which all rows share, so it holds this parameter's lines
    // only while its row is current.
    EXPECT_EQ(table.ParGrid->Column(3)->PickList, (QStringList{"Наземный", "Подземный"}));
}

TEST_F(ObjParTabEditTest, ReadOnlyRowsTakeOnlyTheirChoices)
{
    // A read-only row shows in 3-D light; a number's value cell in the window colour.
    TField* value = table.Obj_par()->FieldByName(QStringLiteral("SVAL1"));
    // Calls the grid's colour handler directly instead of inspecting painted pixels. The handler
    // is given no row, so select has to make the parameter current first.
    auto background = [&](int parameter) {
        select(parameter);
        QFont font;
        QColor text, colour;
        table.ParGrid->OnGetCellParams(table.ParGrid, value, font, text, colour, false);
        return colour;
    };
    EXPECT_EQ(background(7), table.palette().color(QPalette::Midlight));
    EXPECT_EQ(background(1), table.palette().color(QPalette::Base));

    // A read-only integer: typing opens nothing and stores nothing.
    select(7);
    // TypeText is used without the type helper, because Enter would end the editing state that is
    // checked next.
    TypeText(table.ParGrid, QStringLiteral("5"));
    EXPECT_FALSE(table.ParGrid->EditorMode());
    EXPECT_TRUE(stored(7).isEmpty());
    // A read-only classifier without formula or methods still opens the editor.
    select(5);
    TypeText(table.ParGrid, QStringLiteral("1"));
    EXPECT_TRUE(table.ParGrid->EditorMode());
    // Escape leaves the editor without storing, so the key combination below meets a grid that is
    // not editing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // The administrator's key combination opens the reference editor of the table's task and type.
    QString opened;
    // The handler has to be armed before the key press, as a modal dialog keeps keyClick from
    // returning until it is closed. The title is copied while the window still exists.
    WhenModal([&](QWidget* window) {
        opened = window->windowTitle();
        window->close();
    });
    QTest::keyClick(table.ParGrid, Qt::Key_ScrollLock, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(opened, "Настройка параметров");
}

TEST_F(ObjParTabEditTest, IconsChooseAClassifierCodeAndEditALongText)
{
    QTemporaryDir folder;
    // These are globals shared with other tests. They are put back at the end, because the
    // temporary folder disappears with this test.
    const QString savedPath = ProgramPath, savedName = DBName, savedUser = DBUser, savedPassword = DBPassword;
    ProgramPath = folder.path() + QLatin1Char('/');
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral(TEST_CATLIB)), ProgramPath + QStringLiteral("catlib.so")));
    DBName = db->Path();
    DBUser = QStringLiteral("SYSDBA");
    DBPassword.clear();
    // Parameter 5 is seeded as read-only. The rows are opened again afterwards so that the table
    // picks up the change.
    ExecSQL(QStringLiteral("update SPROBJPAR_LINK set READONLY = 0 where TYP = 90 and ID = 5"));
    table.OpenParamTab();

    select(5);
    EXPECT_EQ(table.ValueCellIcons(), QList<TObjParTab::CellIcon>{TObjParTab::CellIcon::Classifier});
    WhenModal([](QWidget* window) {
        // KLEI holds two units, so the search text is entered before row 0 is taken. The code
        // expected from the choice is 113.
        window->findChild<QLineEdit*>()->setText(QStringLiteral("м3"));
        window->findChild<QTableView*>()->selectRow(0);
        window->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    clickIcon(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(5), "113");
    // A value chosen from the classifier leaves 5 in ISCALC, while one calculated through the
    // column title leaves 7.
    EXPECT_EQ(stored(5, "ISCALC"), "5");
    ASSERT_TRUE(table.Obj_par()->Locate(QStringLiteral("LLID"), 5, {}));
    EXPECT_EQ(shown(), "м3");   // the code's name in the classifier

    // The text icon opens the text dialog; its short copy goes into the value.
    select(6);
    // 120 + 1 + 179 makes 300 characters, longer than the copy kept in VAL, with a line break to
    // show how that copy treats it.
    QString text = QString(120, QLatin1Char('a')) + QStringLiteral("\n") + QString(179, QLatin1Char('b'));
    WhenModal([&](QWidget* window) {
        auto* dialog = qobject_cast<TObjParMemoDialog*>(window);
        // The assertion leaves only this handler, not the test, and needs the lambda to return
        // void.
        ASSERT_NE(dialog, nullptr);
        dialog->Memo->setPlainText(text);
        dialog->Save();
        dialog->Leave();
    });
    clickIcon(0);
    QCoreApplication::processEvents();
    // The long text is kept under the UID of the value row, not under the object or parameter
    // number.
    const QString uid = GetSQL(QStringLiteral("select UID from OBJ_PAR where ID = 950 and PARID = 6"));
    EXPECT_EQ(GetSQL(QStringLiteral("select MEMO from OBJ_PAR_MEMO where ID = :ID and IND = 1"), {uid}), text);
    // The copy ends at 250 characters: 120 + 1 + 129, with the line break turned into a space.
    EXPECT_EQ(stored(6), QString(120, QLatin1Char('a')) + QLatin1Char(' ') + QString(129, QLatin1Char('b')));
    ASSERT_TRUE(table.Obj_par()->Locate(QStringLiteral("LLID"), 6, {}));
    // The row shows all 300 characters, so its text comes from the memo and not from the shortened
    // VAL.
    EXPECT_EQ(shown(), text);

    ProgramPath = savedPath;
    DBName = savedName;
    DBUser = savedUser;
    DBPassword = savedPassword;
}

}   // namespace

namespace {

// Methods, library functions and the title icons, with the libraries' Show recorded in a file.
TEST_F(ObjParTabEditTest, MethodsLibraryFunctionsAndColumnRecalculation)
{
    QTemporaryDir folder;
    const QString savedPath = ProgramPath;
    ProgramPath = folder.path() + QLatin1Char('/');
    // The rows below name this library as 'objshow.dll' and as plain 'objshow'; both have to lead
    // to this one objshow.so.
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral(TEST_SHOW)), ProgramPath + QStringLiteral("objshow.so")));
    const QString log = folder.filePath(QStringLiteral("show.log"));
    qputenv("VESTRA_TEST_SHOW_LOG", log.toLocal8Bit());
    for (const char* sql : {
             "insert into SPROBJMET (ID, TYP, IND, NAME, DLLNAME, TASKID, TASKTYPE, RO) values (1, 90, 6, 'Методика', 'objshow.dll', 12, 1, 0)",
             "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, LISTSTR) values (90, 8, 'Расчёт', 7, 'objshow;77')",
             "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, FORMULA) values (90, 9, 'Площадь', 2, '=!2*!3')",
             "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (30, 90, 8, 8, 0, 8)",
             "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (30, 90, 9, 9, 0, 9)"})
        ASSERT_TRUE(ExecSQL(QString::fromUtf8(sql)));
    // These three values open each logged line, as in 0000001|2026|50.
    table.SetKODP(QStringLiteral("0000001"));
    table.SetYearText(QStringLiteral("2026"));
    table.SetRegion(QStringLiteral("50"));
    table.OpenParamTab();
    // Reads the log afresh on each call. A missing file gives an empty list, and value(n) then
    // yields an empty string, so a call that never happened fails the comparison instead of
    // crashing.
    auto logged = [&] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                              : QStringList();
    };

    // A single method runs at once with the row's task text.
    select(6);
    ASSERT_EQ(table.ValueCellIcons(), (QList<TObjParTab::CellIcon>{TObjParTab::CellIcon::Methods, TObjParTab::CellIcon::Text}));
    clickIcon(0);
    const QString uid = GetSQL(QStringLiteral("select UID from OBJ_PAR where ID = 950 and PARID = 6"));
    // After the common start come TASKID 12, TASKTYPE 1 and RO 0 of the method row, then the
    // value's UID, the object and the task.
    EXPECT_EQ(logged().value(0), QStringLiteral("0000001|2026|50|12;1;0;%1;950;30").arg(uid));

    // A library function: the library of its settings (".dll" added) with the task, object, variant and column.
    select(8);
    clickIcon(0);
    // 77 is the second part of the parameter's LISTSTR 'objshow;77'.
    EXPECT_EQ(logged().value(1), QStringLiteral("0000001|2026|50|77;950|0|1"));

    // The titles offer documents and, as a row calculates, the recalculation of the column.
    EXPECT_EQ(table.TitleIcons(), (QList<TObjParTab::TitleIcon>{TObjParTab::TitleIcon::Documents, TObjParTab::TitleIcon::Calculation}));
    // Makes a row other than the calculated one current, so the last check can tell whether the
    // recalculation moved the user's place.
    select(1);
    table.ClickTitle(0, 1);
    // Runs the event loop for 50 ms, so that work started by the click can finish before the
    // database is read.
    QTest::qWait(50);
    // The formula '=!2*!3' gives 2 * 3 = 6.
    EXPECT_EQ(stored(9), "6");
    EXPECT_EQ(stored(9, "ISCALC"), "7");
    EXPECT_EQ(table.Obj_par()->FieldByName(QStringLiteral("LLID"))->AsInteger(), 1);

    qunsetenv("VESTRA_TEST_SHOW_LOG");
    ProgramPath = savedPath;
    // The suite's database is shared, so the rows added here are removed; left in place,
    // parameters 8 and 9 would show up in the tables of other tests.
    for (const char* sql : {"delete from SPROBJMET", "delete from SPROBJPAR_LINK where TYP = 90 and ID in (8, 9)",
                            "delete from SPROBJPAR where TYP = 90 and ID in (8, 9)", "delete from OBJ_PAR where PARID in (8, 9)"})
        ExecSQL(QString::fromUtf8(sql));
}

}   // namespace
