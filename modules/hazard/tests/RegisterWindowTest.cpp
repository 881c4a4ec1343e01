// The accident register window offscreen. The picture of the register is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraRegisterWindow.*'
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/register/ArchivePicker.h"
#include "modules/hazard/ui/register/MainWnd.h"
#include "modules/hazard/ui/register/UniversalAddInfoForm.h"

#include "platform/ui/DBEdit.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/testing/ModalWindows.h"
#include "platform/ui/testing/TypeText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace heldra;

namespace {

// Answers the next question Yes; with Seen, notes and closes the message that follows.
void AnswerYes(TMessageBoxSeen* seen = nullptr)
{
    // The pointer is captured by value, so the TMessageBoxSeen it points to must outlive the modal
    // call. The handler runs inside the question's own event loop.
    WhenModal([seen](QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window))
            box->button(QMessageBox::Yes)->click();
        // Armed only after the Yes click, while the question's call has not yet returned, so the
        // watcher is in place before the next message opens and cannot catch the question itself.
        if (seen)
            WhenMessageBox(*seen);
    });
}

// Flattens a menu so that one comparison covers both its texts and its nesting. A submenu becomes
// its title, " {", its own texts joined by "|", and "}". The call recurses, so deeper levels nest
// the same way, and a submenu without a title starts with " {".
QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->menu() ? action->text() + QStringLiteral(" {") + MenuTexts(action->menu()).join(QLatin1Char('|'))
                                       + QStringLiteral("}")
                                 : action->text());
    return texts;
}

}   // namespace

// Fixture for the register window. The rows are inserted once for the suite, while the data
// module, the global filters and the stub window entries are set anew before each test. KIND in
// these rows is the method's ID less 1, so KIND 20 belongs to method 21. A typical calculation
// adds 1000, so KIND 1000 belongs to method 1.
class HeldraRegisterWindow : public HazardFixture
{
public:
    static void SetUpTestSuite()
    {
        // The base must seed first: the updates below change methods 1 and 4, which are not
        // inserted here.
        HazardFixture::SetUpTestSuite();
        // Section 7 has a null name on purpose, for the fallback caption and the untitled submenu.
        // Methods 21 and 22 share section, NMD and LIB and differ in TASK, which makes them the
        // pair used by the launch test. Accident 114 gets two detail rows, one under code 20 and
        // one under 21, so that moving the first onto 21 meets a row already there.
        ExecAndCommit({
                 "insert into HELDRA_SECTION (ID, NAME) values (3, 'Химически опасные объекты')",
                 "insert into HELDRA_SECTION (ID, NAME) values (7, null)",
                 "insert into METODICS_GROUP (ID, NAME) values (1, 'Пожары')",
                 "update HELDRA_METODICS set MTYPE=0, NMD='РД 52.04.253-90', MGROUP=1, LIB='HELDRA.DLL', TASK=2002 where ID=1",
                 "update HELDRA_METODICS set MTYPE=0, LIB='HELDRA.DLL', TASK=2004 where ID=4",
                 "insert into HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK) values "
                 "(21, 'Пожар пролива', 'Приказ 404', 7, 0, 'HELDRA.DLL', 2078)",
                 "insert into HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK) values "
                 "(22, 'Пожар пролива 2', 'Приказ 404', 7, 0, 'HELDRA.DLL', 2080)",
                 "insert into HELDRA_FAILURE (ID, KODP, FDATE, KIND, PLACE, NOTE) values "
                 "('110', '0000001', '2010-04-01', 1000, 'Склад аммиака', 'Типовой расчет склада')",
                 "insert into HELDRA_FAILURE (ID, KODP, FDATE, KIND, PLACE) values ('114', '0000001', '2010-06-01', 20, 'Насосная')",
                 "insert into HELDRA_FAILURE (ID, KODP, FDATE, KIND, PLACE) values ('115', '0000001', '2010-07-01', 3, 'Эстакада')",
                 "insert into HELDRA_INFO (ID, IDM, PKIND) values ('301', '114', 20)",
                 "insert into HELDRA_INFO (ID, IDM, PKIND) values ('302', '114', 21)",
        });
    }

protected:
    void SetUp() override
    {
        CreateDM();
        // The seeded accidents are dated 2010, so the current year has to be 2010 whatever the
        // clock says.
        CurYear = 2010;
        CurRegion.clear();
        // The filter is global state that other tests fill; a leftover condition would hide rows
        // from the windows opened here.
        Heldra.KindFilter.Clear();
        // Stubs stand in for the calculation windows, so a launch is recorded instead of opening a
        // modal form. They capture this and are therefore valid only while the current fixture
        // lives; SetUp registers them again for the next test.
        for (const char* entry : {"ShowFireSpill", "ShowSCFragmentsWindow", "ShowBurningRateOneComponentCalc",
                                  "ShowBreathingValveVapourMassCalc", "ShowUnheatedLiquidEvaporationCalc",
                                  "ShowWaveOfPressureMapWindow", "ShowContaminationMapWindow"})
            RegisterWindowEntry(QString::fromLatin1(entry), [this, entry](TWindowCall& call) {
                // Mode is a character code and is written as its letter, which gives texts like
                // "ShowFireSpill:E:180:114". The four values go in with one arg call, so a percent
                // sign in one of them would not be taken for a placeholder.
                calls << QStringLiteral("%1:%2:%3:%4")
                             .arg(QString::fromLatin1(entry), QChar(call.Mode), QString::number(call.MethodCode),
                                  call.AccidentId);
                return QString();
            });
    }

    // One text per stubbed launch, in call order: entry, mode letter, method code and accident,
    // separated by colons.
    QStringList calls;
};

TEST_F(HeldraRegisterWindow, OpensByModeWithCaptionAndColumns)
{
    // 1003 is section 3 among the typical calculations, 1000 being the offset. In this mode the
    // number column stands before the date, while the plain archive below starts with the date, so
    // column indexes depend on the mode.
    TMainWnd project(1003, QString(), QString());
    EXPECT_EQ(project.windowTitle(), QStringLiteral("Типовой расчет. Химически опасные объекты"));
    EXPECT_EQ(project.Grid->Columns()[1]->Title(), QStringLiteral("№ расчета"));
    EXPECT_EQ(project.Grid->Columns()[2]->Title(), QStringLiteral("Дата"));
    EXPECT_EQ(project.RecordCount(), 1);
    EXPECT_EQ(project.CurrentId(), QStringLiteral("110"));
    EXPECT_EQ(project.PeriodStart, QDate(2010, 4, 1));   // the earliest typical calculation
    EXPECT_TRUE(project.CaptionLabel->text().startsWith(
        QStringLiteral("АО \"Демохимзавод\". Перечень аварий на химически опасных объектах и транспорте, данные за ")));
    // Accident 110 has KIND 1000: without the offset that is 0, so method 1. The edit joins the
    // method's name with its NMD in brackets.
    EXPECT_EQ(project.MethodEdit->text(), QStringLiteral("Химическое заражение (РД 52.04.253-90)"));

    // The section exists but its name is null, so the caption falls back to the general archive
    // title.
    TMainWnd unnamed(7, QString(), QString());
    EXPECT_EQ(unnamed.windowTitle(), QStringLiteral("Архив аварий"));
    EXPECT_EQ(unnamed.Grid->Columns()[1]->Title(), QStringLiteral("Дата"));
    EXPECT_EQ(unnamed.RecordCount(), 2);   // 101 and 114, methods 139 and 21 of section 7

    // With an accident given in the third argument the row is found even though its date lies
    // outside the period shown.
    TMainWnd objectFilter(0, QString(), QStringLiteral("103"));
    EXPECT_EQ(objectFilter.CurrentId(), QStringLiteral("103"));   // outside the period

    TMainWnd accidents(0, QString(), QString());
    // The typical calculation 110 falls within these dates but is not counted, since this window
    // was opened without the 1000 offset.
    accidents.AllObjectsAct->trigger();
    EXPECT_EQ(accidents.RecordCount(), 4);   // from the earliest typical calculation on: 101, 103, 114, 115
}

TEST_F(HeldraRegisterWindow, SortsByTitles)
{
    TMainWnd window(0, QString(), QString());
    // Setting the field does not re-read anything by itself; UpdateData below applies it. The
    // early start gives the sort more than one row to reorder.
    window.PeriodStart = QDate(2000, 1, 1);
    window.UpdateData(QStringLiteral("FDATE"));
    const QString first = window.CurrentId();
    window.SortByColumn(1);
    // SortMark is the column index plus 1, and its sign is the direction: column 1 gives 2, and a
    // second click on it gives -2. Counting from 1 lets column 0 carry a sign too.
    EXPECT_EQ(window.SortMark, 2);
    window.SortByColumn(1);
    EXPECT_EQ(window.SortMark, -2);
    EXPECT_NE(window.CurrentId(), first);   // re-read, latest first
    const QString current = window.CurrentId();
    // The text in this column is computed, so there is no re-read to move the cursor: the mark
    // becomes 8 + 1 = 9, while the title and the current row stay as they were.
    window.SortByColumn(8);                 // "Расчет по:" marks without re-reading
    EXPECT_EQ(window.SortMark, 9);
    EXPECT_EQ(window.Grid->Columns()[8]->Title(), QStringLiteral("Расчет по:"));
    EXPECT_EQ(window.CurrentId(), current);
}

TEST_F(HeldraRegisterWindow, MethodMenuBySectionAndByGroup)
{
    TMainWnd window(0, QString(), QString());
    // Without a KIND condition the methods are grouped by section. An item reads name, ". ", NMD,
    // so a method without NMD ends in ". ", and the unnamed section 7 yields a submenu with an
    // empty title.
    window.BuildMethodMenu(0);
    EXPECT_EQ(MenuTexts(window.MethodMenu),
              (QStringList{QStringLiteral("Химически опасные объекты {Химическое заражение. РД 52.04.253-90|Взрыв ТВС. }"),
                           QStringLiteral(" {Пожар пролива. Приказ 404|Пожар пролива 2. Приказ 404|Выбросы при аварии. }")}));

    // KIND 0 and 3 select methods 1 and 4, and the grouping switches to METODICS_GROUP. Method 1
    // was put into group 1 by the seed; method 4 has no group and lands on the top level.
    window.Filter.Add({QStringLiteral("KIND"), {0, 3}});
    window.BuildMethodMenu(0);
    EXPECT_EQ(MenuTexts(window.MethodMenu),
              (QStringList{QStringLiteral("Пожары {Химическое заражение. РД 52.04.253-90}"), QStringLiteral("Взрыв ТВС. ")}));
}

TEST_F(HeldraRegisterWindow, LaunchesByMethod)
{
    TMainWnd window(7, QString(), QString());
    // Accident 114 is dated exactly on this day, so the start of the period is inclusive. The
    // later 115 belongs to no method of section 7 and stays out.
    window.PeriodStart = QDate(2010, 6, 1);
    window.UpdateData(QStringLiteral("FDATE"));
    ASSERT_EQ(window.CurrentId(), QStringLiteral("114"));
    // No answer is armed for a modal window here, so neither click may ask anything; a question
    // would leave the test waiting.
    window.MethodItemClick(21);   // the same method: no question
    window.MethodItemClick(22);   // its pair: detail rows move to code 21
    EXPECT_EQ(calls, (QStringList{QStringLiteral("ShowWaveOfPressureMapWindow:E:20:114"),
                                  QStringLiteral("ShowWaveOfPressureMapWindow:E:21:114")}));
    // Row 301 moved from code 20 to 21, and row 302, which already held 21, is gone. The accident
    // ends with one detail row for the code instead of two.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(ID || ':' || PKIND) from HELDRA_INFO where IDM='114'")),
              QStringLiteral("301:21"));
    EXPECT_EQ(window.CurrentId(), QStringLiteral("114"));

    calls.clear();
    // Six task codes give five calls: 7777 matches no window and is passed over silently. The
    // library name is in lower case, unlike the seeded LIB values, and the launches still happen.
    // The method codes recorded come from the task, not from the KIND of accident 114.
    for (int task : {1004, 1018, 1037, 4001, 1081, 7777})
        window.CalckByMethod(QStringLiteral("heldra.dll"), task);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("ShowFireSpill:E:180:114"), QStringLiteral("ShowSCFragmentsWindow:O:206:114"),
                                  QStringLiteral("ShowBurningRateOneComponentCalc:R:1195:114"),
                                  QStringLiteral("ShowBreathingValveVapourMassCalc:S:36:114"),
                                  QStringLiteral("ShowUnheatedLiquidEvaporationCalc:T:221:114")}));
}

TEST_F(HeldraRegisterWindow, CopiesTestExamplesAndShowsCopyErrors)
{
    TMainWnd window(0, QString(), QString());
    // Starting on the day of 115 leaves it as the one row listed, so the count of 2 after copying
    // is the original plus its copy.
    window.PeriodStart = QDate(2010, 7, 1);
    window.UpdateData(QStringLiteral("FDATE"));
    ASSERT_EQ(window.CurrentId(), QStringLiteral("115"));
    // The answer must be armed before the call, because CopyCalculation blocks in its question
    // until somebody closes it.
    AnswerYes();
    window.CopyCalculation();
    EXPECT_EQ(window.RecordCount(), 2);
    // The cursor stays on the source row rather than jumping to the copy.
    EXPECT_EQ(window.CurrentId(), QStringLiteral("115"));

    TMessageBoxSeen message;
    AnswerYes(&message);
    window.SaveAsTestExample();
    EXPECT_TRUE(message.Text.startsWith(QStringLiteral("Тестовый пример успешно сформирован.")));
    EXPECT_EQ(window.CurrentId(), QStringLiteral("115"));

    // Deleted past the window, whose grid still shows the row. The copy is confirmed as usual and
    // then finds no source, which must end in a message.
    DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where ID='115'"));
    TMessageBoxSeen error;
    AnswerYes(&error);
    window.CopyCalculation();
    EXPECT_TRUE(error.Text.contains(QStringLiteral("Копируемый расчет не найден")));
}

TEST_F(HeldraRegisterWindow, DocksTheResultsPanel)
{
    // The four accidents cover the panel's cases: 130 has a result but no heading, 131 has a
    // heading in the row with ID 1000, 132 shares the KIND of 131, and 133 has no results at all.
    // Their January dates fix the order in which Next walks them.
    for (const char* statement : {
             "insert into HELDRA_FAILURE (ID, KODP, FDATE, KIND) values ('130', '0000001', '2010-01-01', 1000)",
             "insert into HELDRA_FAILURE (ID, KODP, FDATE, KIND) values ('131', '0000001', '2010-01-02', 1001)",
             "insert into HELDRA_FAILURE (ID, KODP, FDATE, KIND) values ('132', '0000001', '2010-01-03', 1001)",
             "insert into HELDRA_FAILURE (ID, KODP, FDATE, KIND) values ('133', '0000001', '2010-01-04', 1001)",
             "insert into HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME) values ('130', 1, 'Радиус', 12.5, 'м')",
             "insert into HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME) values ('131', 1, 'Площадь', 3, 'м2')",
             "insert into HELDRA_DESCR (IDM, ID, NAME) values ('131', 1000, 'Зона поражения')",
             "insert into HELDRA_DESCR (IDM, ID, NAME, VAL) values ('132', 1, 'Масса', 7)",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    TMainWnd window(1000, QString(), QString());
    window.PeriodStart = QDate(2010, 1, 1);
    // The January end keeps out the typical calculation 110 of April, so the grid holds just the
    // four rows above.
    window.PeriodEnd = QDate(2010, 1, 31);
    window.UpdateData(QStringLiteral("FDATE"));
    ASSERT_EQ(window.CurrentId(), QStringLiteral("130"));
    ASSERT_TRUE(window.AddInfo);
    // A QPointer turns null when its form is destroyed, which is what lets the test tell a rebuilt
    // panel from a reused one. A raw pointer would dangle after the next scroll.
    QPointer<TUniversalAddInfoForm> first = window.AddInfo;
    // Without a descriptor row of ID 1000 the panel shows its default heading; accident 131 has
    // such a row, and its name becomes the heading below.
    EXPECT_EQ(first->CaptionLabel->text(), QStringLiteral("Количественные характеристики аварии"));
    EXPECT_FALSE(first->PicturePanel->isVisible());

    window.SortByColumn(2);   // by FDATE: the same order, re-read
    // Moving the data set's cursor is enough to make the panel follow; no click on the grid is
    // needed.
    window.Grid->DataSource()->DataSet()->Next();   // 131, KIND 1001
    EXPECT_FALSE(first);   // 1000 docks anew
    QPointer<TUniversalAddInfoForm> second = window.AddInfo;
    ASSERT_TRUE(second);
    EXPECT_EQ(second->CaptionLabel->text(), QStringLiteral("Зона поражения"));
    window.Grid->DataSource()->DataSet()->Next();   // 132, KIND 1001: the same panel
    EXPECT_EQ(window.AddInfo, second);
    EXPECT_EQ(second->AccidentId, QStringLiteral("132"));
    window.Grid->DataSource()->DataSet()->Next();   // 133 has no results
    EXPECT_EQ(window.AddInfo, second);   // reused, empty
    EXPECT_EQ(second->Grid->DataSource()->DataSet()->RecordCount(), 0);

    // Runs only when the variable names a folder. The longer period brings the April calculation
    // into the picture, and the window is shown here for the first time in this test.
    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty()) {
        window.PeriodEnd = QDate(2010, 12, 31);
        window.UpdateData(QStringLiteral("FDATE"));
        window.resize(1200, 700);
        window.show();
        window.grab().save(folder + QStringLiteral("/hazard-register.png"));
    }
}

TEST_F(HeldraRegisterWindow, PicksEarlierCalculations)
{
    // Gives the accident a substance code, which the second pick below must turn into a filter
    // condition.
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KOD='0303', ZV_SIGN='*' where ID='114'"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, ANGLE_DELTA) values ('501', '150', 1075, 0.25)"));
    QStringList filters;
    // Stands in for the modal register: it notes the filter, mode and substance code it was called
    // with and answers accident 150, whose detail row holds 0.25.
    RegisterWindowEntry(AccidentRegisterPickerEntry, [&](TWindowCall& call) {
        filters << QStringLiteral("%1|%2|%3").arg(Heldra.KindFilter.DisplayTexts().join(QLatin1Char('&'))).arg(call.Mode).arg(call.Kod);
        return QStringLiteral("150");
    });
    // The third argument decides which calculations are offered and which column is read: 43
    // allows five kinds, 53 one. With "0" as the fourth argument the KOD of accident 114 is added
    // as a condition and is also passed on in the call.
    EXPECT_EQ(PickValueFromArchive(QStringLiteral("401"), QStringLiteral("114"), 43, QString(), QString()), 0.25);
    EXPECT_EQ(PickValueFromArchive(QStringLiteral("401"), QStringLiteral("114"), 53, QStringLiteral("0"), QString()), 0.25);
    EXPECT_EQ(filters, (QStringList{
                           QStringLiteral("(KIND=1075) or  (KIND=1169) or  (KIND=1170) or  (KIND=1174) or  (KIND=1195)|1004|"),
                           QStringLiteral("(KIND=1075)&(KOD=0303)|1004|0303")}));
    // Both picks answered 150, yet the link from 401 is stored once.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(DETAIL_ID) from FAILURE_MASTER_DETAIL where MASTER_ID='401'")),
              QStringLiteral("150"));

    // From here on the picker entry opens the real register in place of the stub above.
    RegisterAccidentRegisterEntry();
    RegisterWindowEntry(QStringLiteral("ShowWaveOfPressureMapWindow"), [&](TWindowCall& call) {
        calls << call.AccidentId;
        // Set by the calculation window and read after it returns; it is the signal on which the
        // hidden register answers with the accident.
        Heldra.LastSiblingResult = 1;   // the calculation was confirmed
        return QString();
    });
    // The picks above worked through this global filter, so it is emptied before the real register
    // reads it.
    Heldra.KindFilter.Clear();
    TWindowCall call;
    call.Mode = 7;
    // The "p" before the ID asks for the calculation of that accident without showing the
    // register; the ID comes back without the prefix.
    call.AccidentId = QStringLiteral("p114");
    EXPECT_EQ(OpenWindowEntry(AccidentRegisterPickerEntry, call), QStringLiteral("114"));   // the register stays hidden
    EXPECT_EQ(calls, QStringList{QStringLiteral("114")});
    // The depth has to return to zero even when the register was never shown, or a later opening
    // would count as nested.
    EXPECT_EQ(Heldra.RegisterDepth, 0);

    // the picker shown for the group's enterprise hides its objects
    bool objectsShown = true;
    // The flag starts true and is also true for a window of another type, so the check fails if
    // the handler never ran or met the wrong window. Closing the window lets the blocked call
    // below return.
    WhenModal([&objectsShown](QWidget* shown) {
        auto* picker = qobject_cast<TMainWnd*>(shown);
        objectsShown = !picker || picker->ShowTreeAct->isVisible() || !picker->ObjectTree->isHidden();
        shown->close();
    });
    // An empty ID makes the register appear, and FlagA asks for the variant without the object
    // tree.
    call.AccidentId.clear();
    call.FlagA = true;
    OpenWindowEntry(AccidentRegisterPickerEntry, call);
    EXPECT_FALSE(objectsShown);
    // Entries are global, so the real register is taken out again before another test can reach
    // it.
    UnregisterWindowEntry(AccidentRegisterEntry);
    UnregisterWindowEntry(AccidentRegisterPickerEntry);
}

TEST_F(HeldraRegisterWindow, EditsRowsInPlaceAndFollowsTheObjectTree)
{
    TMainWnd window(0, QString(), QString());
    window.resize(1600, 900);
    // Focus and key events need an active window, so the test stops here if the platform does not
    // grant activation.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(window.LocateId(QStringLiteral("114")));

    // The substance column goes through its picker, the method text is computed; the rest is typed.
    for (int column : {0, 5, 8})
        EXPECT_TRUE(window.Grid->Columns()[column]->ReadOnly()) << column;
    for (int column : {1, 2, 3, 4, 6, 7})
        EXPECT_FALSE(window.Grid->Columns()[column]->ReadOnly()) << column;
    window.PlaceEdit->setFocus();
    window.PlaceEdit->selectAll();
    TypeText(window.PlaceEdit, QStringLiteral("Эстакада налива"));
    QTest::keyClick(window.PlaceEdit, Qt::Key_Return);
    // Nothing posts explicitly: Return and the focus leaving the edit must have written the value
    // by the time the query below reads the table.
    window.Grid->setFocus();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select PLACE from HELDRA_FAILURE where ID='114'")),
              QStringLiteral("Эстакада налива"));

    // The group's tree: a workshop's node lists that workshop's rows.
    ASSERT_FALSE(window.ObjectTree->isHidden());
    ASSERT_GT(window.ObjectTree->topLevelItemCount(), 0);
    QTreeWidgetItem* workshop = nullptr;
    // Walks the tree at every depth, since the workshop sits below its enterprise; if several
    // nodes match, the last one is taken.
    for (QTreeWidgetItemIterator it(window.ObjectTree); *it; ++it)
        if ((*it)->text(0).contains(QStringLiteral("Цех аммиака")))
            workshop = *it;
    ASSERT_NE(workshop, nullptr);
    window.ObjectTreeClick(workshop);
    // The node's code extends the enterprise code 0000001 by 001. The accidents seeded for this
    // suite belong to 0000001 itself, so the narrower node lists none.
    EXPECT_EQ(CurKODP, QStringLiteral("0000001001"));
    EXPECT_EQ(window.RecordCount(), 0);
    EXPECT_TRUE(window.CaptionLabel->text().startsWith(QStringLiteral("Цех аммиака. ")));

    // The bottom panel takes two thirds of a tall window; the last two columns fill the grid.
    EXPECT_GT(window.BottomPanel->height(), 300);
    const int widths = [&] {
        int sum = 0;
        for (int i = 0; i < window.Grid->Columns().Count(); ++i)
            sum += window.Grid->Columns()[i]->Width();
        return sum;
    }();
    // One pixel of tolerance covers integer rounding when the spare width is shared between the
    // last two columns.
    EXPECT_NEAR(widths, window.Grid->viewport()->width() - 20, 1);
}
