// The hazard category windows offscreen: the fire-load dialog, the premises window with the
// classifier library and a register calculation, the building window with its rule, storing and
// print, and task 2012 of Show choosing between them.
// The picture of the premises window:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_categories_tests --gtest_filter='*PremisesWindow*'
#include "CalculatorWindowTesting.h"
#include "HazardFixture.h"
#include "PickerAnswers.h"

#include "modules/hazard/core/categories/CategoryStore.h"
#include "modules/hazard/ui/HeldraShow.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/categories/CategoryEntries.h"
#include "modules/hazard/ui/categories/FireHazardBildingWnd.h"
#include "modules/hazard/ui/categories/FireHazardDetWnd.h"
#include "modules/hazard/ui/categories/FireLoadWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace heldra;

// The database is filled once for the suite, while the data module and the libraries are set up
// anew for each test. What a test commits is therefore seen by the next one, and tests delete rows
// that would disturb others.
class HeldraHazardCategoryWindows : public HazardFixture
{
protected:
    // Under building 8001 stand the premises 8002, 8005 and 8006 and the floor 8003, which holds
    // premises 8004. 8005 has no name on purpose, and 8010 is an installation beside the building.
    // The accident rows give the pickers something to return: A2 has its pressures in two rows, MX
    // in its own VAL01, and MD a heat.
    static void SetUpTestSuite()
    {
        HazardFixture::SetUpTestSuite();
        ExecAndCommit({
            "insert into KLSV (KOD, NAME) values ('2', 'Пропан')",
            "insert into KLSVPAR (KOD, PARID, EI, VAL) values ('2', 543, 17, 46.33)",
            "insert into SPRGORMAT (KOD, NAME, QN) values ('7', 'Бумага', 13.4)",
            "insert into OBJSTR (ID, TYP, NAME) values (8000, 0, 'Площадка')",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (8001, 8000, 1, 'Цех')",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (8002, 8001, 3, 'Склад')",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (8003, 8001, 2, 'Этаж 2')",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (8004, 8003, 3, 'Лаборатория')",
            "insert into OBJSTR (ID, ID1, TYP) values (8005, 8001, 3)",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (8006, 8001, 3, 'Коридор')",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (8010, 8000, 10, 'Эстакада')",
            // a gas calculation of the register with its rows, and a mixture keeping its pressure
            "insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values ('A2', '0000001', '50', 1015)",
            "insert into HELDRA_INFO (ID, IDM, PKIND, G) values ('A2a', 'A2', 1015, 4.5)",
            "insert into HELDRA_INFO (ID, IDM, PKIND, G) values ('A2b', 'A2', 1015, 2)",
            "insert into HELDRA_FAILURE (ID, KODP, REG, KIND, VAL01) values ('MX', '0000001', '50', 1017, 7.2)",
            "insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values ('MD', '0000001', '50', 1153)",
            "insert into HELDRA_INFO (ID, IDM, PKIND, V) values ('MDa', 'MD', 1154, 43000)",
        });
    }
    void SetUp() override
    {
        CreateDM();
        RegisterHazardCategoryEntries();
        // The trailing slash is required: paths such as that of the print template are formed by
        // appending to ProgramPath directly.
        ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
        BindSiblingLibraries();
    }
    // The picker entry is removed so that an answer prepared in one test cannot serve a window of
    // the next.
    void TearDown() override
    {
        UnregisterWindowEntry(AccidentRegisterPickerEntry);
        FreeSiblingLibraries();
    }
    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params); }
    // The commit keeps the transaction open for further use but makes the change permanent, so it
    // is not undone when the test ends.
    static void exec(const QString& sql, const QVariantList& params = {})
    {
        DM->ExecSql(sql, params);
        DM->MainTR.CommitRetaining();
    }
};

// The dialog is modal, so each block prepares its steps with WhenCalculator first and the
// ShowFireLoadCalc call after it opens the window and runs them. The expectation on that call
// checks the answer after closing.
TEST_F(HeldraHazardCategoryWindows, FireLoadDialogComputesTakesHeatAndAnswers)
{
    exec(QStringLiteral("insert into FAILURE_CLCPARAMS (ID, KODP, IDM, KOD, ZV_SIGN) values ('fl1', '0000001', '8002', '2', ' ')"));
    // Without a row id the answer is 0 and no dialog opens; no handler has been prepared for one
    // here.
    EXPECT_EQ(ShowFireLoadCalc(QString()), 0);

    WhenCalculator<TFireLoadWnd>([](TFireLoadWnd& w) {
        EXPECT_EQ(w.OwnerKind, 2);
        EXPECT_EQ(w.ZV_Edit->text(), QStringLiteral("Пропан"));
        // K1 is the mass and K2 the heat: 2 * 10000 = 20000, with the heat exactly at the accepted
        // limit.
        w.SetValue(QStringLiteral("K1"), 2);
        w.SetValue(QStringLiteral("K2"), 10000);
        w.CalcActExecute();
        EXPECT_EQ(w.Value(QStringLiteral("Q0")), 20000);
        TMessageBoxSeen seen;
        // The handler must be in place before the calculation, since the message box blocks until
        // it is closed. The refused heat leaves the earlier result of 20000 in Q0.
        WhenMessageBox(seen);
        w.SetValue(QStringLiteral("K2"), 10000.01);
        w.CalcActExecute();
        EXPECT_EQ(seen.Caption, QStringLiteral("Внимание!"));
        EXPECT_EQ(w.Value(QStringLiteral("Q0")), 20000);
        // The heat of MD is stored as 43000 and arrives in K2 as 43, so it is divided by 1000 on
        // the way.
        RegisterPickerAnswers(QStringLiteral("MD"));
        w.TakeArchivedHeat(31);
        EXPECT_EQ(w.Value(QStringLiteral("K2")), 43);
        // For a substance of the classifier the heat comes from its KLSVPAR row, 46.33.
        w.TakeCatalogueHeat();
        EXPECT_EQ(w.Value(QStringLiteral("K2")), 46.33);
        // "Ok" answers the stored Q, not G · QPн of the inputs.
        w.OkButton->click();
    });
    // The inputs at closing would give 2 * 46.33 = 92.66; the answer of 20000 shows that taking a
    // heat does not recalculate, and that Ok returns the last calculated result.
    EXPECT_EQ(ShowFireLoadCalc(QStringLiteral("fl1")), 20000);

    WhenCalculator<TFireLoadWnd>([](TFireLoadWnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("K1")), 2);   // the inputs of the last time
        w.CancelButton->click();
    });
    EXPECT_EQ(ShowFireLoadCalc(QStringLiteral("fl1")), FireLoadCancelled);
    // Closing by reject, as the Escape key does, must answer the same as the cancel button. The
    // cast calls the public method of QDialog; being virtual, it still runs the window's own
    // version if there is one.
    WhenCalculator<TFireLoadWnd>([](TFireLoadWnd& w) { static_cast<QDialog&>(w).reject(); });
    EXPECT_EQ(ShowFireLoadCalc(QStringLiteral("fl1")), FireLoadCancelled);

    // A material of the combustible-material reference takes its heat from there.
    exec(QStringLiteral("insert into FAILURE_CLCPARAMS (ID, KODP, IDM, KOD, ZV_SIGN) values ('fl2', '0000001', '8002', '7', '-')"));
    WhenCalculator<TFireLoadWnd>([](TFireLoadWnd& w) {
        EXPECT_EQ(w.ZV_Edit->text(), QStringLiteral("Бумага"));
        w.TakeCatalogueHeat();
        EXPECT_EQ(w.Value(QStringLiteral("K2")), 13.4);
        w.CancelButton->click();
    });
    ShowFireLoadCalc(QStringLiteral("fl2"));
    // Both rows belong to premises 8002, whose window in the next test expects to start with an
    // empty list.
    exec(QStringLiteral("delete from FAILURE_CLCPARAMS where ID in ('fl1', 'fl2')"));
}

// The steps build on each other: the substance is picked, its condition and pressure are set, the
// category is calculated and stored, and finally the row is deleted.
TEST_F(HeldraHazardCategoryWindows, PremisesWindowListsTakesPressureAndCalculates)
{
    TFireHazardDetWnd w(PremisesObject, QStringLiteral("8002"), -1);
    w.UpdateData();
    EXPECT_EQ(w.CaptionStaticText->text(), QStringLiteral("Площадка. Цех. Склад. "));
    // The two object types share one window class: a premises shows TabSheet1 and hides TabSheet3
    // and column 6, an installation does the reverse.
    EXPECT_TRUE(w.PageControl->isTabVisible(w.PageControl->indexOf(w.TabSheet1)));
    EXPECT_FALSE(w.PageControl->isTabVisible(w.PageControl->indexOf(w.TabSheet3)));
    EXPECT_FALSE(w.KVGrid->Column(6)->Visible());

    // The answer of the classifier library is prepared before InsertMaterial asks for it.
    ClassifierChooses(QStringLiteral("2"));
    w.InsertMaterial(true);
    TkvIBDataSet& rows = *w.Substances();
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("ZV_NAME"))->AsString(), QStringLiteral("Пропан"));
    // MAINID is the top ancestor, 8000, not the direct parent 8001; the calculation selects rows
    // by it as well as by the object.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("MAINID"))->AsString(), QStringLiteral("8000"));
    // Kept now because the row is gone by the time the last check looks for it.
    const QString rowId = rows.FieldByName(QStringLiteral("ID"))->AsString();
    EXPECT_THROW(rows.Append(), EAbort);   // rows come only from the pickers

    // The condition has to be set for the pressure to count: the first menu entry makes the
    // substance a gas.
    w.ConditionMenu->actions().at(0)->trigger();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("COND_STR"))->AsString(), QStringLiteral("Газообразное"));
    RegisterPickerAnswers(QStringLiteral("A2"));
    w.ClcItemClick(0);
    // The two rows of A2 are summed and converted from kPa to Pa: (4.5 + 2) * 1000 = 6500. ID_CLC
    // keeps the calculation the pressure came from.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("VAL02"))->AsFloat(), 6500);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("ID_CLC"))->AsString(), QStringLiteral("A2"));
    // A mixture's pressure is its own accident's, kPa.
    RegisterPickerAnswers(QStringLiteral("MX"));
    w.ClcItemClick(2);
    // 7.2 kPa becomes 7200 Pa and replaces the 6500 taken before.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("VAL02"))->AsFloat(), 7200);
    // The fire load: cancelled, the row keeps its value.
    WhenCalculator<TFireLoadWnd>([](TFireLoadWnd& f) { static_cast<QDialog&>(f).reject(); });
    w.ClcItemClick(10);
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("VAL03"))->IsNull());

    // The area of 4 m2 is posted before the calculation, and the check after it makes sure that
    // storing the results does not lose it.
    w.Addons()->Edit();
    w.Addons()->FieldByName(QStringLiteral("VAR8"))->SetAsFloat(4);
    w.Addons()->Post();
    w.CalcActExecute();
    // ResultText is the object's id once a category has been calculated; the installation test
    // shows that it stays empty when there was nothing to calculate.
    EXPECT_EQ(w.ResultText, QStringLiteral("8002"));
    // 7200 Pa of a gas is above the 5000 Pa limit, which gives А, stored as code 1.
    EXPECT_EQ(w.ComboBox->currentText(), QStringLiteral("А"));
    EXPECT_TRUE(w.NoteMemo->toPlainText().startsWith(QStringLiteral("Наличие горючих газов: Пропан, при воспламенении")));
    EXPECT_EQ(w.Memo->toPlainText().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Повышенная взрывопожароопасность."));
    EXPECT_EQ(ReadObjectInt(QStringLiteral("8002"), 15, 36), 1);
    EXPECT_EQ(ReadObjectPar(TObjectParTable::Text, QStringLiteral("8002"), 16, 36), w.NoteMemo->toPlainText());
    EXPECT_EQ(value(QStringLiteral("select VAR8 from HELDRA_ADDONS where IDM='8002'")).toDouble(), 4);

    // The choice in the list changes only the description.
    w.ComboBoxChange(7);
    EXPECT_EQ(w.Memo->toPlainText().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Пониженная пожароопасность."));
    EXPECT_EQ(ReadObjectInt(QStringLiteral("8002"), 15, 36), 1);

    // Runs only when the environment variable names a folder. The handler is called directly
    // because setCurrentIndex sends no signal if the index is already 0, and the description has
    // to return to А for the picture.
    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty()) {
        w.ComboBox->setCurrentIndex(0);
        w.ComboBoxChange(0);
        w.PageControl->setCurrentWidget(w.TabSheet1);
        w.resize(1100, 620);
        w.show();
        // Lets the pending layout and paint events run before the window is grabbed.
        QApplication::processEvents();
        w.grab().save(folder + QStringLiteral("/hazard-premises-categories.png"));
    }

    // The print goes to the Java bridge, whose stand-in shows the report.
    QString viewer;
    // The report window is modal, so the handler notes its class and closes it; otherwise the
    // print call would not return.
    WhenModal([&viewer](QWidget* shown) {
        viewer = QString::fromLatin1(shown->metaObject()->className());
        shown->close();
    });
    w.PrintActExecuteNew();
    EXPECT_EQ(viewer, QStringLiteral("TDocRepForm"));

    // Deleting the last substance also deletes the object's area and load row.
    WhenAsked(QMessageBox::Yes);
    w.DeleteRow();
    EXPECT_EQ(rows.RecordCount(), 0);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM='8002'")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from FAILURE_CLCPARAMS where ID=?"), {rowId}), QStringLiteral("0"));
}

TEST_F(HeldraHazardCategoryWindows, InstallationWindowShowsTheRiskPage)
{
    TFireHazardDetWnd w(InstallationObject, QStringLiteral("8010"), -1);
    w.UpdateData();
    EXPECT_EQ(w.KVGrid->Column(4)->Title(), QStringLiteral("q, кВт/м2"));
    EXPECT_TRUE(w.KVGrid->Column(6)->Visible());
    EXPECT_TRUE(w.PageControl->isTabVisible(w.PageControl->indexOf(w.TabSheet3)));
    EXPECT_FALSE(w.PageControl->isTabVisible(w.PageControl->indexOf(w.TabSheet1)));
    // The list is shorter than that of a premises, where position 7 is used above.
    EXPECT_EQ(w.ComboBox->count(), 5);
    w.CalcActExecute();   // an empty list: nothing happens
    EXPECT_TRUE(w.ResultText.isEmpty());
}

// The areas add up to 150 (А) + 100 (Б) + 3750 (Д) = 4000 m2. А alone has 3.75 % and less than 200
// m2, but А and Б together have 250 m2, so the building is Б.
TEST_F(HeldraHazardCategoryWindows, BuildingWindowDecidesStoresAndPrints)
{
    // The premises test stores a category for 8002, so old rows are cleared before the inserts. In
    // these tables NUM 15 with TYP 36 is the category and NUM 19 with TYP 3 the area.
    exec(QStringLiteral("delete from OBJPARI where ID in (8002, 8004, 8006)"));
    exec(QStringLiteral("insert into OBJPARI (ID, NUM, TYP, X) values (8002, 15, 36, 1)"));
    exec(QStringLiteral("insert into OBJPARF (ID, NUM, TYP, X) values (8002, 19, 3, 150)"));
    exec(QStringLiteral("insert into OBJPARI (ID, NUM, TYP, X) values (8004, 15, 36, 2)"));
    exec(QStringLiteral("insert into OBJPARF (ID, NUM, TYP, X) values (8004, 19, 3, 100)"));
    exec(QStringLiteral("insert into OBJPARF (ID, NUM, TYP, X) values (8006, 19, 3, 3750)"));
    exec(QStringLiteral("insert into OBJPARI (ID, NUM, TYP, X) values (8006, 15, 36, 8)"));
    // Without a stored row there is no total area left from before, and the window has to sum it.
    exec(QStringLiteral("delete from HELDRA_ADDONS where IDM='8001'"));

    TFireHazardBildingWnd w(QStringLiteral("8001"), -1);
    w.UpdateData();
    // The level lists its premises under it; the premises without a name is left out.
    QStringList names;
    for (w.MainMD->First(); !w.MainMD->Eof(); w.MainMD->Next())
        names << w.MainMD->FieldByName(QStringLiteral("NAME"))->AsString();
    // The floor 8003 is listed too, directly before the premises it holds, so the order follows
    // the object tree and not the ids.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Склад"), QStringLiteral("Этаж 2"), QStringLiteral("Лаборатория"),
                                  QStringLiteral("Коридор")}));
    EXPECT_EQ(w.SquareMD->RecordCount(), 3);

    w.CalcActExecute();   // the total is summed: 4000 m2
    EXPECT_EQ(w.Addons()->FieldByName(QStringLiteral("VAR8"))->AsFloat(), 4000);
    EXPECT_EQ(w.CatLabel->text(), QStringLiteral("Категория здания: Б"));
    EXPECT_EQ(w.NoteMemo->toPlainText(), QStringLiteral("Суммарная площадь помещений категории А и Б превышает 200м2"));
    // A building's category and note are stored under TYP 16, those of its premises under TYP 36.
    EXPECT_EQ(ReadObjectInt(QStringLiteral("8001"), 15, 16), 2);
    EXPECT_EQ(ReadObjectPar(TObjectParTable::Text, QStringLiteral("8001"), 16, 16), w.NoteMemo->toPlainText());

    const QTemporaryDir folder;
    const QString templates = ProgramPath;
    // An empty folder as program path makes the template missing, so the first print must end in
    // the message box. The real path is put back before the second print.
    ProgramPath = folder.path() + QLatin1Char('/');
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    w.PrintActExecute();
    EXPECT_EQ(seen.Text, QStringLiteral("Отсутствует шаблон ") + ProgramPath + QStringLiteral("шаблоны/FireHazardBild.dbr"));
    EXPECT_EQ(seen.Caption, QStringLiteral("Ошибка..."));
    ProgramPath = templates;
    const QString pdf = folder.filePath(QStringLiteral("building.pdf"));
    // Prepared before printing: the shown report is written to the PDF, whose text is then
    // searched for the category, the note and a premises name.
    PrintShownReportInto(pdf);
    w.PrintActExecute();
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Категория здания: Б"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("превышает 200м2")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Лаборатория")));

    // A legend panel's colour is chosen in the colour dialog.
    WhenModal([](QWidget* dialog) {
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        // In a lambda this assertion leaves only the lambda, not the test, and it needs the lambda
        // to return void.
        ASSERT_NE(colours, nullptr);
        colours->setCurrentColor(Qt::blue);
        colours->accept();
    });
    auto* legend = w.findChild<QLabel*>(QStringLiteral("ZP01"));
    // The panel is a plain QLabel without a click method, so a mouse press is sent to it directly;
    // the colour dialog opens and closes within sendEvent.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(legend, &press);
    EXPECT_EQ(legend->palette().color(QPalette::Window), QColor(Qt::blue));

    // The manual choice is stored at once; the premises' changes only by "Выход".
    w.ComboBoxChange(0);
    EXPECT_EQ(ReadObjectInt(QStringLiteral("8001"), 15, 16), 1);
    // The setters act on the current row, so the cursor is moved to the first one, 8002.
    w.MainMD->First();
    w.SetExtinguishing(1);
    w.SetPremisesCategory(3);
    // The database still has the old category 1 here; the new one is only in the window's rows
    // until SaveAll.
    EXPECT_EQ(ReadObjectInt(QStringLiteral("8002"), 15, 36), 1);
    w.SaveAll();
    EXPECT_EQ(ReadObjectInt(QStringLiteral("8002"), 15, 36), 3);
    // NUM 17 holds the extinguishing flag, stored beside the category.
    EXPECT_EQ(ReadObjectInt(QStringLiteral("8002"), 17, 36), 1);
    EXPECT_EQ(ReadObjectPar(TObjectParTable::Float, QStringLiteral("8002"), 19, 3).toDouble(), 150);
    EXPECT_EQ(ReadObjectInt(QStringLiteral("8006"), 17, 36), 0);
    // The floor is in the list but is not a premises, so saving must not give it a category or
    // flag.
    EXPECT_EQ(value(QStringLiteral("select count(*) from OBJPARI where ID=8003")), QStringLiteral("0"));
}

// The openers are replaced by recorders, so the test sees which window the task would open, and
// for which object, without showing one.
TEST_F(HeldraHazardCategoryWindows, TaskOfCategoriesOpensTheWindowOfTheObjectType)
{
    // The variable is process-wide and the folder is deleted with this object, so the variable is
    // unset at the end of the test.
    const QTemporaryDir moduleFolder;
    qputenv("VESTRA_MODULE_FOLDER", moduleFolder.path().toUtf8());
    std::vector<std::pair<QString, TWindowCall>> opened;
    for (const QString& name : {BuildingCategoriesEntry, PremisesCategoriesEntry})
        RegisterWindowEntry(name, [&opened, name](TWindowCall& call) {
            // The call is copied into the list, since the checks read it after the opener has
            // returned.
            opened.emplace_back(name, call);
            return QString();
        });
    // Only the task text varies. Its fourth field is the object, the fifth an id that takes its
    // place when the object opens no window itself, and the sixth the number passed to the window.
    const auto show = [](const char* task) {
        RunShow(QStringLiteral("SYSDBA"), QString(), Database->Path(), QStringLiteral("0000001"), QStringLiteral("2010"),
                QStringLiteral("50"), QString::fromLatin1(task));
    };
    show("2012;1;0;8001;;5");
    show("2012;1;0;8002;");
    show("2012;1;0;8010;");
    // 8003 is a floor and has no category window, so the installation in the fifth field is
    // opened; in the next call the building is reached in the same way from the site 8000.
    show("2012;1;0;8003;8010");
    show("2012;1;0;8000;8001");
    show("2012;1;0;8000;8002");   // a premises by the fifth id: nothing
    // Six calls give five windows. The exact count also keeps the loop below within the five
    // expected entries.
    ASSERT_EQ(opened.size(), 5u);
    // Type is the TYP of the object that is opened, not of the one named first: the fourth call
    // names a floor but expects 10.
    const struct { const QString& Entry; const char* Object; int Type; } expected[] = {
        {BuildingCategoriesEntry, "8001", 1}, {PremisesCategoriesEntry, "8002", 3}, {PremisesCategoriesEntry, "8010", 10},
        {PremisesCategoriesEntry, "8010", 10}, {BuildingCategoriesEntry, "8001", 1}};
    for (std::size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(opened[i].first, expected[i].Entry) << i;
        EXPECT_EQ(opened[i].second.ObjectText, QLatin1String(expected[i].Object)) << i;
        EXPECT_EQ(opened[i].second.ObjectType, expected[i].Type) << i;
    }
    EXPECT_EQ(opened[0].second.Number, 5);
    qunsetenv("VESTRA_MODULE_FOLDER");
}
