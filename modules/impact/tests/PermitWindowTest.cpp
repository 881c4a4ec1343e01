// The permit application and the declaration on the demo database as a user works them: the
// application year, the title page's rows, the year question, Section II alone, memos and Enter,
// group mode; Section I's water, products and years; the contact person and attachments; the new
// emission source dialog; the declaration's annexes and print variables; and both windows docked
// (the application also on its Section III.I).
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/impactreg_tests --gtest_filter='Permit*'

#include "ApplicationWindowFixture.h"

#include "modules/impact/ui/ImpactNavigator.h"
#include "modules/impact/ui/ImpactregD.h"
#include "modules/impact/ui/ImpactregZk.h"
#include "modules/impact/ui/ImpactregZk16.h"

#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/CBTreeView.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RForm.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/testing/PdfText.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

namespace {

// What the substituted multiple-choice picker answers, one entry per chosen line. It lives outside
// the fixture because AnswerShowKlM is a plain function that gets no access to the running test.
inline QStringList ManyAnswers;

// Takes the place of the ShowKlM entry of Catlib. It ignores the request and shows no window: it
// joins ManyAnswers with line breaks, writes them as Windows-1251 bytes into the caller's buffer
// and returns how many there are. An empty list gives an empty string and 0, that is, nothing
// chosen.
std::int32_t AnswerShowKlM(const char*, const char*, const char*, const char*, char* buffer, std::uint8_t, std::uint8_t,
                           const char*, const unsigned char*)
{
    const QByteArray lines = ToWin1251(ManyAnswers.join(QLatin1Char('\n')));
    // qstrncpy writes at most ShowKlMBufferSize bytes with the closing zero included, so the
    // caller's buffer has to be at least that long.
    qstrncpy(buffer, lines.constData(), ShowKlMBufferSize);
    return ManyAnswers.size();
}

class PermitWindow : public DemoApplication
{
protected:
    // The picker is replaced after the base set-up, so this assignment is the one that stands.
    // ManyAnswers outlives a test and has to be emptied, or one test's choice would answer the
    // next test's dialog.
    void SetUp() override
    {
        DemoApplication::SetUp();
        Catlib.ShowKlM = AnswerShowKlM;
        ManyAnswers.clear();
    }
    // Arms an answer for the next modal window. Call it before the action that opens the box,
    // because that action does not return until the box is closed. The string behind text is
    // written when the box appears, so it must still exist then; a modal window that is not a
    // message box is left untouched.
    static void answerBox(QMessageBox::StandardButton button, QString* text = nullptr)
    {
        WhenModal([button, text](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box)
                return;
            if (text)
                *text = box->text();
            // The box must carry exactly this standard button, since button() returns null for one
            // it does not have. The text is read beforehand because the click closes the box.
            box->button(button)->click();
        });
    }
    // Both tabs are set before OpenActivePage runs, so that it meets the final page. subPage
    // selects a page of PageControl2, which the tests use for Section I; -1 leaves that control
    // where it stands.
    static void open(TFImpactregZk& window, QWidget* page, int subPage = -1)
    {
        window.PageControl1->setCurrentWidget(page);
        if (subPage >= 0)
            window.PageControl2->setCurrentIndex(subPage);
        window.OpenActivePage();
    }
    // Types key by key into the focused edit, as a user would. Existing text stays unless the
    // caller selects it first, as the year tests do with selectAll.
    static void typeInto(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
};

TEST_F(PermitWindow, TheApplicationOpensInItsYearAndTheTitlePageMakesTheApplicantsRows)
{
    // Opening this object with the year 2024 has to leave that year in ker, and exactly one
    // address row with id 0 and one sprdolj row with kodd 1.
    const QString code = QStringLiteral("0000007");
    IR.Factory = code;
    IR.Year = 2024;
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    EXPECT_EQ(sql(QStringLiteral("select year_ from ker where kodp=:k"), {code}), QStringLiteral("2024"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from addresses where nucode=:k and id=0"), {code}), QStringLiteral("1"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from sprdolj where kodp=:k and kodd=1"), {code}), QStringLiteral("1"));

    // The stored year now differs from the one in IR. Opening again must let the stored year win:
    // 2026 goes in through IR.Year and 2019 comes out, so later code that reads IR.Year works with
    // the application's own year.
    DM->ExecQuerySQL(QStringLiteral("update ker set year_=2019 where kodp=:k"), {code});
    IR.Year = 2026;
    window.RFOpenBase();
    EXPECT_EQ(IR.Year, 2019);

    // Declining the question keeps the year.
    window.KVDBEdit57->selectAll();
    typeInto(window.KVDBEdit57, QStringLiteral("2030"));
    QString asked;
    // Armed before Return is pressed, because the question opens inside the handling of that key.
    answerBox(QMessageBox::No, &asked);
    QTest::keyClick(window.KVDBEdit57, Qt::Key_Return);
    EXPECT_EQ(asked, QStringLiteral("Вы уверены в изменении года разработки?"));
    // A refusal must also end the edit. Were the data set still in edit state, the typed 2030
    // could be posted later by some other step.
    EXPECT_EQ(window.ker->State(), dsBrowse);
    EXPECT_EQ(sql(QStringLiteral("select year_ from ker where kodp=:k"), {code}), QStringLiteral("2019"));
    answerBox(QMessageBox::Yes);
    window.KVDBEdit57->selectAll();
    typeInto(window.KVDBEdit57, QStringLiteral("2021"));
    QTest::keyClick(window.KVDBEdit57, Qt::Key_Return);
    EXPECT_EQ(IR.Year, 2021);

    // A locality of seven characters with "00" in places 3 and 4: region and city, no rayon.
    Answers = QStringList{QStringLiteral("5000012")};
    click(window.SpeedButton5);
    // PickerCalls keeps the requests as fields joined by a vertical bar; the first field names the
    // table that was asked for.
    EXPECT_EQ(PickerCalls.value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("klcity"));
    EXPECT_EQ(window.DS2->FieldByName(QStringLiteral("CODE"))->AsString(), QStringLiteral("5000012"));
    EXPECT_TRUE(window.DS2->FieldByName(QStringLiteral("RAYON"))->AsString().isEmpty());
}

// The object's code typed where the object has no register row yet is stored for the object as
// the window closes.
template <typename TWindow>
void TypeRegisterNumberAndClose(const QString& number, TkvIBDataSet* TWindow::* data)
{
    // A local on purpose: the return after the typing destroys the window, and that is the closing
    // under test. Nothing here posts the row, so callers may look into the table once this
    // function has returned.
    TWindow window;
    window.show();
    window.RFOpenBase();
    // The edit is found by its binding, data set and field PN, rather than by its name, so one
    // template serves both window classes. The first match is used.
    for (TDBEdit* edit : window.template findChildren<TDBEdit*>())
        if (edit->DataSource() && edit->DataSource()->DataSet() == window.*data && edit->DataField() == QLatin1String("PN")) {
            edit->setFocus();
            QTest::keyClicks(edit, number);
            return;
        }
    ADD_FAILURE() << "no edit of PN";
}

TEST_F(PermitWindow, ACodeTypedForAnObjectWithoutRegisterRowIsStoredForIt)
{
    IR.Factory = QStringLiteral("0000001");   // its shops have rows, the enterprise has none
    TypeRegisterNumberAndClose(QStringLiteral("000007"), &TFImpactregD::DS);
    EXPECT_EQ(sql(QStringLiteral("select pn from eren16 where kodp='0000001'")), QStringLiteral("000007"));
    // The second window must again meet an object without a row. The two numbers differ as well,
    // so a row left over from the first round could not satisfy the last check.
    DM->ExecQuerySQL(QStringLiteral("delete from eren16 where kodp='0000001'"));
    TypeRegisterNumberAndClose(QStringLiteral("000008"), &TFImpactregZk::DS7);
    EXPECT_EQ(sql(QStringLiteral("select pn from eren16 where kodp='0000001'")), QStringLiteral("000008"));
}

TEST_F(PermitWindow, TaskOneHundredElevenReachesSectionTwoOnly)
{
    TFImpactregZk window;
    // The restriction is set before the window is shown and before the data is opened; the checks
    // below therefore also prove that RFOpenBase does not bring the hidden parts back.
    window.ShowSectionTwoOnly();
    window.show();
    window.RFOpenBase();
    // isVisible is false for a child of a window that is not shown, so without show() above the
    // negative checks would pass for the wrong reason.
    EXPECT_FALSE(window.ToolBar2->isVisible());
    EXPECT_EQ(window.PageControl1->currentWidget(), window.SectionII);
    EXPECT_TRUE(window.PageControl3->tabBar()->isVisible());
    EXPECT_FALSE(window.PageControl3->isTabVisible(2));
    EXPECT_FALSE(window.PageControl3->isTabVisible(6));
    EXPECT_TRUE(window.PageControl3->isTabVisible(5));
    EXPECT_FALSE(window.PageControl1->tabBar()->isVisible());
}

TEST_F(PermitWindow, WaterYearsStoreAPointAndAProductYearIsRefusedTwice)
{
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    // Read after RFOpenBase, which replaces IR.Year with the year stored for the application.
    // Taken earlier, it could make the expected years below wrong.
    const int year = IR.Year;   // the shop's application year
    open(window, window.SectionI, 2);
    EXPECT_EQ(window.DS9->RecordCount(), 2);
    EXPECT_EQ(window.DS8->RecordCount(), 1);
    QString said;
    // The new source has no name yet, so adding a year to it is refused with this message. The row
    // stays in place, and once P4 is filled the same button works.
    answerBox(QMessageBox::Ok, &said);
    click(window.WaterAdd);
    click(window.WaterYearAdd);
    EXPECT_EQ(said, QStringLiteral("Введите наименование источника!"));
    window.DS3->Edit();
    window.DS3->FieldByName(QStringLiteral("P4"))->SetAsString(QStringLiteral("Скважина 5"));
    click(window.WaterYearAdd);
    ASSERT_EQ(window.DS3a->RecordCount(), 1);
    // The first year added is the one after the application year, and the next follows it: for
    // 2024 that gives 2025, then 2026. The product years further down count the same way.
    EXPECT_EQ(window.DS3a->FieldByName(QStringLiteral("YEAR_"))->AsInteger(), year + 1);
    window.DS3a->Edit();
    // Entered with a decimal comma, stored with a point: the query below reads 1.5 from the table
    // itself, not from the data set.
    window.DS3a->FieldByName(QStringLiteral("P2"))->SetAsString(QStringLiteral("1,5"));
    window.DS3a->Post();
    EXPECT_EQ(sql(QStringLiteral("select p2 from pek where id=:id"), {window.DS3a->FieldByName(QStringLiteral("ID"))->AsString()}),
              QStringLiteral("1.5"));
    // Nine clicks end at eight rows, so eight years is the ceiling and a surplus click adds
    // nothing.
    for (int i = 0; i < 9; ++i)
        click(window.PowerYearAdd);
    EXPECT_EQ(window.DS8a->RecordCount(), 8);

    open(window, window.SectionI, 0);
    click(window.ProductAdd);
    click(window.ProductYearAdd);
    click(window.ProductYearAdd);
    ASSERT_EQ(window.prody->RecordCount(), 2);
    EXPECT_EQ(window.prody->FieldByName(QStringLiteral("YEAR_"))->AsInteger(), year + 2);
    said.clear();
    answerBox(QMessageBox::Ok, &said);
    window.prody->Edit();
    // The cursor is on the second year, year + 2. Setting it to year + 1 repeats the first one, so
    // Post shows the message and throws EAbort.
    window.prody->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(year + 1);
    EXPECT_THROW(window.prody->Post(), EAbort);
    EXPECT_EQ(said, QStringLiteral("Этот год уже есть!"));
    // After the refused Post the data set is still in edit state with the duplicate year in it.
    // Cancel drops that before the product is deleted.
    window.prody->Cancel();
    // The product goes again with its years.
    answerBox(QMessageBox::Ok);
    click(window.ProductDelete);
}

TEST_F(PermitWindow, ARawMaterialsKnownBalanceAnchorsTheBalancesOfItsYears)
{
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    const int year = IR.Year;
    open(window, window.SectionI, 1);
    click(window.RawAdd);
    click(window.RawYearAdd);
    window.sry->Edit();
    // With no known balance the first year starts from 0, and its end is the start plus POST minus
    // RASX: 0 + 30 - 10 = 20.
    window.sry->FieldByName(QStringLiteral("POST"))->SetAsFloat(30);
    window.sry->FieldByName(QStringLiteral("RASX"))->SetAsFloat(10);
    window.sry->Post();
    EXPECT_EQ(window.StartLabel->text(), QStringLiteral("Остаток на начало %1 года").arg(year + 1));
    EXPECT_EQ(window.StartBalance->text(), QStringLiteral("0"));
    EXPECT_EQ(window.EndBalance->text(), QStringLiteral("20"));
    click(window.BalanceEdit);
    // The known balance is stored with the year it belongs to, year + 1, in the raw material's own
    // row. The end is recomputed from it: 100.5 + 30 - 10 = 120.5. The entry may use a decimal
    // comma; the labels show a point.
    window.StartBalance->setText(QStringLiteral("100,5"));
    click(window.BalanceStore);
    EXPECT_EQ(window.sr->FieldByName(QStringLiteral("YEAR_"))->AsInteger(), year + 1);
    EXPECT_EQ(window.EndBalance->text(), QStringLiteral("120.5"));
    click(window.RawYearAdd);
    // The added year has no balance of its own, so it begins with the end of the year before,
    // 120.5.
    EXPECT_EQ(window.StartBalance->text(), QStringLiteral("120.5"));
    answerBox(QMessageBox::Ok);
    click(window.RawDelete);
}

TEST_F(PermitWindow, AGroupAllowsNoEntryAndEnterInAMemoAddsNoLine)
{
    // This enterprise has shops below it, so it counts as a group: IsLeaf is false and the grids
    // are read-only.
    IR.Factory = QStringLiteral("0000001");
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    open(window, window.SectionI, 0);
    EXPECT_FALSE(window.IsLeaf);
    EXPECT_TRUE(window.KVGrid1->ReadOnly);
    EXPECT_FALSE(window.ProsnBox->isVisible());
    open(window, window.SectionI, 3);
    EXPECT_TRUE(window.KVGrid10->ReadOnly);
    // Counted over the whole table, not for this object alone, so that a row written under another
    // code would be noticed too.
    const long before = sql(QStringLiteral("select count(*) from pek where nt=64")).toLong();
    click(window.AccidentAdd);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from pek where nt=64")).toLong(), before);

    // The same window is opened again for a shop. RFOpenBase takes the object from IR.Factory, so
    // the code has to be set first, and entry is possible again.
    IR.Factory = Shop;
    window.RFOpenBase();
    open(window, window.TabSheet9);
    auto* memo = window.findChild<TDBMemo*>(QStringLiteral("KVDBMemo24"));
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("Order 5"));
    // Return does two things here: it puts no line break into the memo and it stores the text. The
    // test calls no Post, yet the query finds "Order 5" in the table.
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_FALSE(window.DS23->FieldByName(QStringLiteral("P1"))->AsString().contains(QLatin1Char('\n')));
    EXPECT_EQ(sql(QStringLiteral("select p1 from pek where id=:id"), {window.DS23->FieldByName(QStringLiteral("ID"))->AsString()}),
              QStringLiteral("Order 5"));
}

TEST_F(PermitWindow, AContactPersonOverwritesTheTypedOneAndAttachmentsKeepTheirNumbers)
{
    DM->ExecQuerySQL(QStringLiteral("insert into sprdolj (id,kodp,kodd,fio,ndolj,phone,fax,email) values "
                                    "(906999,:k,5,'Лебедев И.А.','главный инженер','55-10','55-11','l@demo.ru')"),
                     {Shop});
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    open(window, window.TabSheet10);
    window.DS23->Edit();
    window.DS23->FieldByName(QStringLiteral("P6"))->SetAsString(QStringLiteral("набрано руками"));
    // Posted first, so that the picked person has to overwrite a stored value and not merely fill
    // an empty field.
    window.DS23->Post();
    // The picker answers with the id of the row inserted above. Its name goes to P6, its fax to P9
    // and the id itself to P15, which keeps the link to the person.
    Answers = QStringList{QStringLiteral("906999")};
    click(window.SpeedButton9);
    EXPECT_EQ(window.DS23->FieldByName(QStringLiteral("P6"))->AsString(), QStringLiteral("Лебедев И.А."));
    EXPECT_EQ(window.DS23->FieldByName(QStringLiteral("P9"))->AsString(), QStringLiteral("55-11"));
    EXPECT_EQ(window.DS23->FieldByName(QStringLiteral("P15"))->AsString(), QStringLiteral("906999"));
    EXPECT_TRUE(PickerCalls.last().startsWith(QStringLiteral("sprdolj|kodp='0000001001'")));

    for (int i = 0; i < 3; ++i)
        click(window.ToolButton84);
    ASSERT_EQ(window.DS24->RecordCount(), 3);
    EXPECT_TRUE(PickerCalls.last().startsWith(QStringLiteral("OBJDOC_LINK|")));
    // Of the numbers 1, 2 and 3 the middle one is deleted. The next attachment must get 4:
    // numbering by row count would give 2 + 1 = 3, a duplicate, and filling the gap would reuse 2.
    window.DS24->Locate(QStringLiteral("P1"), QStringLiteral("2"), {});
    answerBox(QMessageBox::Ok);
    click(window.ToolButton86);
    click(window.ToolButton84);
    window.DS24->Last();
    EXPECT_EQ(window.DS24->FieldByName(QStringLiteral("P1"))->AsString(), QStringLiteral("4"));
}

TEST_F(PermitWindow, TheNewSourceDialogProposesTheNextNumberAndAsksForAPollutant)
{
    IR.Region = QStringLiteral("5020101");
    // The test owns the dialog, so its fields can still be read after ShowNewEmissionSourceDialog
    // has returned. The second call gets the same pointer.
    std::unique_ptr<TFImpactregZk16> dialog;
    QString said;
    // Cancelled at once: nothing chosen; the number follows the shop's two sources.
    WhenModal([](QWidget* window) { static_cast<TFImpactregZk16*>(window)->CancelButton->click(); });
    EXPECT_TRUE(ShowNewEmissionSourceDialog(dialog).isEmpty());
    EXPECT_EQ(dialog->Edit1->text(), QStringLiteral("3"));
    IR.Region = QStringLiteral("99");
    // Region 99 starts the numbering at 1 although the dialog showed 3 before, so the proposal is
    // worked out anew for each of the two calls.
    WhenModal([&](QWidget* window) {
        auto* source = static_cast<TFImpactregZk16*>(window);
        EXPECT_EQ(source->Edit1->text(), QStringLiteral("1"));
        source->ComboBox1->setCurrentIndex(9);
        source->JvFloatEdit22->setText(QStringLiteral("0.00001"));
        // ManyAnswers is still empty, so the first OK brings up the message and the dialog is not
        // accepted. The box is armed before the click because the click returns after the box has
        // been closed.
        answerBox(QMessageBox::Ok, &said);
        source->OkButton->click();
        // Armed after the refused OK, for the dialog itself, which is still waiting. This time the
        // picker has a pollutant to return, and OK ends the dialog with it.
        WhenModal([](QWidget* again) {
            ManyAnswers = QStringList{QStringLiteral("0349")};
            static_cast<TFImpactregZk16*>(again)->OkButton->click();
        });
    });
    EXPECT_EQ(ShowNewEmissionSourceDialog(dialog), QStringList{QStringLiteral("0349")});
    EXPECT_EQ(said, QStringLiteral("Необходимо выбрать хотя бы одно загрязняющее вещество I-II класса опасности!"));
    const QVariantMap values = dialog->SourceValues();
    // The combo box counts from 0 and the stored value from 1, so index 9 becomes 10. VS gets no
    // entry at all, and the 0.00001 typed into the edit arrives as DL without being rounded away.
    EXPECT_EQ(values.value(QStringLiteral("TIZ")).toInt(), 10);
    EXPECT_FALSE(values.contains(QStringLiteral("VS")));
    EXPECT_DOUBLE_EQ(values.value(QStringLiteral("DL")).toDouble(), 0.00001);
}

TEST_F(PermitWindow, TheDeclarationsAnnexesAndPrintVariablesFollowItsControlPage)
{
    IR.Year = QDate::currentDate().year();
    TFImpactregD window;
    window.show();
    window.RFOpenBase();
    // P14 packs the check boxes into one number: CheckBox1 weighs 1 and CheckBox3 weighs 4, so 5
    // means both are ticked. Clearing CheckBox3 below leaves 1 and ticking it again restores 5,
    // with each click written to the table at once.
    EXPECT_EQ(window.DS3->FieldByName(QStringLiteral("P14"))->AsString(), QStringLiteral("5"));
    EXPECT_TRUE(window.CheckBox1->isChecked());
    EXPECT_TRUE(window.CheckBox3->isChecked());
    EXPECT_EQ(window.DateEdit1->date(), QDate(2018, 3, 5));
    window.PageControl1->setCurrentWidget(window.ControlPage);
    tick(window.CheckBox3);
    EXPECT_EQ(sql(QStringLiteral("select p14 from pek where id='906915'")), QStringLiteral("1"));
    tick(window.CheckBox3);
    EXPECT_EQ(sql(QStringLiteral("select p14 from pek where id='906915'")), QStringLiteral("5"));
    // The variables form one string of name=value pairs separated by tildes. The period reaches
    // from seven years back to the current year, so 2026 would give 2019 - 2026. An empty value
    // such as d2 keeps its place.
    const QString variables = window.PrintVariables();
    // The executor is the one the row of the shop keeps (the permit window's contact person too).
    EXPECT_TRUE(variables.startsWith(QStringLiteral("godi=за %1 - %2~isp=").arg(IR.Year - 7).arg(IR.Year)))
        << variables.toStdString();
    EXPECT_TRUE(variables.contains(QStringLiteral("~d1=\"5\" марта 2018 года~d2=~p1=расчет нормативов допустимых выбросов"
                                                  "~p2=проект нормативов образования отходов")))
        << variables.toStdString();
    // The shop's permit: the stack's ammonia and the flare's chlorine with its agreed excess.
    ASSERT_EQ(window.Ds6->RecordCount(), 2);
    window.Ds6->Last();
    // Compared as text, so the eleven decimals count as well.
    EXPECT_EQ(window.Ds6->FieldByName(QStringLiteral("PDVS"))->AsString(), QStringLiteral("0.05000000000"));
    EXPECT_EQ(window.Ds6->FieldByName(QStringLiteral("KLOP"))->AsInteger(), 2);
    EXPECT_EQ(window.DS10->RecordCount(), 1);
}

TEST_F(PermitWindow, TheDeclarationPrintsItsYearsAndLeavesOutOldAccidents)
{
    QTemporaryDir folder;
    // The window looks for its templates below IR.ModuleFolder, so the temporary folder gets a
    // link to them under the expected name. The PDF goes into the same folder and disappears with
    // it.
    QFile::link(SourcePath(QStringLiteral("modules/impact/templates")), folder.filePath(QStringLiteral("шаблоны")));
    IR.ModuleFolder = folder.path();
    // absolutePath() ends without a slash, and ProgramPath needs one.
    ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    IR.Year = QDate::currentDate().year();
    // Dated nine years back, two years before the declaration's period begins, so the row belongs
    // in the grid but not in the print.
    DM->ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,year_,nt,num,p1,p2,p3) values "
                                    "('906998',:k,'50',:y,64,'2','Old spill','2',:d)"),
                     {Shop, IR.Year, QStringLiteral("01.02.%1").arg(IR.Year - 9)});
    // The commit makes the row visible to other transactions while this one stays open. It also
    // means that no rollback can remove the row, which is why it is deleted and committed again at
    // the end.
    DM->MainTR.CommitRetaining();
    TFImpactregD window;
    window.RFOpenBase();
    EXPECT_EQ(window.DS10->RecordCount(), 2);
    const QString pdf = folder.filePath(QStringLiteral("declaration.pdf"));
    // The target has to be set before the button is clicked, since the click starts the print.
    PrintShownReportInto(pdf);
    window.ToolButton7Click();
    // The PDF may appear after the click has returned. The loop waits up to 100 times 20 ms, about
    // two seconds, with the event loop running; if the file is still missing, the text check below
    // fails.
    for (int wait = 0; wait < 100 && !QFile::exists(pdf); ++wait)
        QTest::qWait(20);
    StopPrintingShownReports();
    ASSERT_NE(JbridgeHandle, nullptr);
    const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
    const auto lastReport = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastReport");
    ASSERT_TRUE(lastCall && lastReport);
    // The bridge library reports its last call as fields joined by a vertical bar, in
    // Windows-1251: field 1 is the report file and field 2 the print variables.
    const QStringList call = FromWin1251(lastCall()).split(QLatin1Char('|'));
    EXPECT_TRUE(call.value(1).endsWith(QStringLiteral("DeclVozOS.jdbr"))) << call.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(call.value(2).startsWith(QStringLiteral("godi=за %1 - %2").arg(IR.Year - 7).arg(IR.Year)));
    const QString report = FromWin1251(lastReport());
    EXPECT_TRUE(report.contains(QStringLiteral("Разгерметизация фланца")));
    EXPECT_FALSE(report.contains(QStringLiteral("Old spill")));
    EXPECT_EQ(window.DS10->RecordCount(), 2);   // the grid keeps it
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("ДЕКЛАРАЦИЯ"))) << qPrintable(text);
    DM->ExecQuerySQL(QStringLiteral("delete from pek where id='906998'"));
    DM->MainTR.CommitRetaining();
}

TEST_F(PermitWindow, BothWindowsDockInTheNavigator)
{
    // Shows a window docked in the navigator and runs show() while it is there. ExecuteDocked
    // blocks until the navigator closes, so the checks have to run from the modal callback, which
    // must close the navigator to let the test go on.
    const auto docked = [](auto& window, const char* picture, auto&& show) {
        TImpactTask task;
        task.Caption = window.windowTitle();
        task.Navigator.Factory = IR.Factory;
        task.Navigator.Region = IR.Region;
        // Proves that the callback ran at all; without it a navigator that did not appear would
        // skip the checks unnoticed.
        bool visited = false;
        WhenModal([&](QWidget* navigator) {
            visited = true;
            QApplication::processEvents();
            EXPECT_TRUE(navigator->isAncestorOf(window.PageControl1));
            show();
            if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
                // A maximised window may ignore resize, so the normal state comes first. The
                // events are then processed before the grab, so that the picture shows the new
                // layout.
                navigator->setWindowState(Qt::WindowNoState);
                navigator->resize(1440, 900);
                QApplication::processEvents();
                QApplication::processEvents();
                navigator->grab().save(shots + QLatin1Char('/') + QString::fromLatin1(picture));
            }
            navigator->close();
        });
        window.ExecuteDocked(task);
        EXPECT_TRUE(visited);
    };
    TFImpactregZk permit;
    docked(permit, "impact-permit-window.png", [&] {
        // Docked, the page is chosen as in the free window: both tabs first, then OpenActivePage,
        // after which DS3 has to be open.
        permit.PageControl1->setCurrentWidget(permit.SectionI);
        permit.PageControl2->setCurrentIndex(2);
        permit.OpenActivePage();
        EXPECT_TRUE(permit.DS3->Active());
    });
    // Section III.I on the acid shop, whose sources emit class I-II substances.
    IR.Factory = QStringLiteral("0000001002");
    TFImpactregZk sections;
    docked(sections, "impact-permit-sections.png", [&] {
        sections.SectionIIIMenu->actions().at(0)->trigger();
        EXPECT_GT(sections.DS16->RecordCount(), 0);
    });
    // Back to the usual shop, whose permit has the emission rows the declaration is checked for.
    IR.Factory = Shop;
    TFImpactregD declaration;
    docked(declaration, "impact-declaration-window.png", [&] {
        declaration.PageControl1->setCurrentWidget(declaration.EmissionsPage);
        EXPECT_GT(declaration.Ds6->RecordCount(), 0);
    });
}

// Last in the suite: it deletes the demo workshop's products.
TEST_F(PermitWindow, DeletingTheLastProductClearsTheNavigatorsMark)
{
    TFImpactregZk window;
    TImpactTask task;
    task.Caption = window.windowTitle();
    task.Navigator.Factory = QStringLiteral("0000001");
    task.Navigator.Region = IR.Region;
    bool visited = false;
    WhenModal([&](QWidget* navigator) {
        visited = true;
        QApplication::processEvents();
        auto* frame = window.RF->Window();
        ASSERT_NE(frame, nullptr);
        TCBTreeNode* workshop = nullptr;
        // Searches the tree for the workshop by its code and stops at the first match. From() may
        // yield null for an item, hence the test before Code is read.
        for (QTreeWidgetItemIterator it(frame->PRTreeView); *it && !workshop; ++it)
            if (TCBTreeNode* node = TCBTreeNode::From(*it); node && node->Code == QStringLiteral("0000001002"))
                workshop = node;
        if (!workshop) {
            ADD_FAILURE() << "no workshop node";
            // The navigator has to be closed before leaving, or Execute below would not return.
            navigator->close();
            return;
        }
        window.RF->Factory = workshop->Code;
        window.RFOpenBase();
        open(window, window.SectionI, 0);
        // The mark is set by hand, so that finding it cleared afterwards can be put down to the
        // deletions and not to how the tree was loaded.
        window.RF->SetHasData(workshop->Code, true);
        while (!window.prod->IsEmpty()) {
            // One answer serves one box, and a deletion asks each time, so the answer is armed
            // anew in each round.
            answerBox(QMessageBox::Ok);
            click(window.ProductDelete);
        }
        EXPECT_FALSE(workshop->DataExists);
        // The opposite way: the first product added to an empty list has to set the mark again.
        click(window.ProductAdd);
        EXPECT_TRUE(workshop->DataExists);
        navigator->close();
    });
    IR.Factory = QStringLiteral("0000001");
    // As ExecuteDocked, with the enterprises in the tree.
    window.RF = CreateApplicationNavigator(&window, task, window.PopupMenu1, QStringLiteral("username"),
                                           [&window] { window.RFOpenBase(); });
    // Set before Execute, because the callback runs inside Execute and walks the tree to find the
    // workshop.
    window.RF->SetViewMode(vmTree);
    window.RF->Execute();
    EXPECT_TRUE(visited);
}

}   // namespace
