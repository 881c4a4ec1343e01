// The windows around the register offscreen: the filter, the legend and method list, the class
// choosers, the accidents at operated objects, the map folder setting, the undocked map and the
// map-scheme exchange. The pictures of the filter and the method list are written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraRegisterToolWindows.*'
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/register/MethodList.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/explosion/MatSelectorWnd.h"
#include "modules/hazard/ui/explosion/SelectorPlaseWnd.h"
#include "modules/hazard/ui/maps/GlobalMapsWnd.h"
#include "modules/hazard/ui/maps/ImageMapsExpImpWnd.h"
#include "modules/hazard/ui/maps/InternetLoader.h"
#include "modules/hazard/ui/maps/SetUpStorageWnd.h"
#include "modules/hazard/ui/register/MainFailureWnd.h"
#include "modules/hazard/ui/register/MainFilterWnd.h"
#include "modules/hazard/ui/register/MainWnd.h"
#include "modules/hazard/ui/register/MetLegendWnd.h"
#include "modules/hazard/ui/register/MetManageWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace heldra;

namespace {

// Does nothing unless VESTRA_SCREENSHOTS is set, so ordinary runs write no pictures. The folder
// must exist already, since saving does not create it.
void SaveScreenshot(QWidget& window, const char* name)
{
    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty()) {
        window.show();
        window.grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name));
    }
}

// Puts down a file with a map's name but no image data, enough where files are just copied or
// refused. ASSERT needs a function returning void, and on failure it leaves this helper while the
// calling test goes on.
void WriteMap(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("map");
}

}   // namespace

// The seeded methods and records belong together: methods 6 and 8 of section 1 are kinds 5 and 7,
// the kinds of records 120 and 121. Chlorine is in the combustible list with the sign * and ethyl
// chloride with a space, so both forms of a chosen substance can be tested.
class HeldraRegisterToolWindows : public HazardFixture
{
public:
    static void SetUpTestSuite()
    {
        // GoogleTest calls the derived SetUpTestSuite alone, so the base setup must be run from
        // here before rows are added to its tables.
        HazardFixture::SetUpTestSuite();
        ExecAndCommit({
            "insert into HELDRA_SECTION (ID, NAME) values (1, 'Пожары')",
            "insert into HELDRA_SECTION (ID, NAME) values (3, 'Химически опасные объекты')",
            "insert into HELDRA_METODICS (ID, NAME, NMD, MTYPE, SECTION, LIB, TASK) values "
            "(6, 'Пожар пролива', 'Приказ 404', 0, 1, 'HELDRA.DLL', 2078)",
            "insert into HELDRA_METODICS (ID, NAME, NMD, MTYPE, SECTION, LIB, TASK) values "
            "(8, 'Огненный шар', 'Приказ 404', 0, 1, 'HELDRA.DLL', 2080)",
            "update HELDRA_METODICS set MTYPE=0, NMD='РД 52.04.253-90' where ID in (1, 4)",
            "insert into KLSVP (KODP, KOD, NAME) values ('0000001', '0303', 'Хлор')",
            "insert into KLSV (KOD, NAME) values ('0349', 'Аммиак')",
            "insert into HELDRA_FAILURE (ID, KODP, REG, FDATE, KIND) values ('120', '0000001', '50', '2010-08-01', 5)",
            "insert into HELDRA_FAILURE (ID, KODP, REG, FDATE, KIND) values ('121', '0000001', '50', '2010-09-01', 7)",
            "insert into HELDRA_COMBMAT (KOD, ZV_SIGN, CLASS, NAME) values ('0303', '*', 1, 'Хлор')",
            "insert into HELDRA_COMBMAT (KOD, ZV_SIGN, CLASS, NAME) values ('0001', ' ', 1, 'Этилхлорид')",
        });
    }

protected:
    // The windows read and change these globals, for instance SetPeriod moves CurYear, so each
    // test starts by putting them back. Heldra.MapFolder is not among them: tests that set it
    // clear it themselves.
    void SetUp() override
    {
        CreateDM();
        CurKODP = QStringLiteral("0000001");
        CurRegion.clear();
        CurYear = 2010;
        Heldra.KindFilter.Clear();
    }
};

TEST_F(HeldraRegisterToolWindows, FilterWindowLeavesConditions)
{
    TMainFilterWnd window(false, 1);
    // A window opened for a given section is bound to it, so the box shows the section but cannot
    // be changed.
    EXPECT_FALSE(window.SectionBox->isEnabled());
    EXPECT_EQ(window.SectionBox->currentText(), QStringLiteral("Пожары"));
    TMainFilterWnd third(false, 3);   // the sections are 1 and 3: the second item
    EXPECT_EQ(third.SectionBox->currentText(), QStringLiteral("Химически опасные объекты"));
    EXPECT_EQ(third.AllGrid->count(), 2);
    ASSERT_EQ(window.AllGrid->count(), 2);
    // Both methods go into one condition rather than two, as alternatives: method 6 gives KIND=5
    // and method 8 gives KIND=7. The table thus has one row, with the full text in its tooltip.
    window.AddAllButton->click();
    EXPECT_EQ(window.ChosenGrid->count(), 2);
    ASSERT_EQ(window.ConditionGrid->rowCount(), 1);
    EXPECT_EQ(window.ConditionGrid->item(0, 1)->toolTip(), QStringLiteral("(KIND=5) or (KIND=7)"));
    SaveScreenshot(window, "hazard-register-filter.png");
    emit window.ConditionGrid->cellDoubleClicked(0, 0);   // unchecked, still passed on
    EXPECT_EQ(window.ConditionGrid->item(0, 0)->checkState(), Qt::Unchecked);
    window.SetCriterion(int(TFilterCriterion::Region));
    // isVisibleTo asks whether the box would show along with its window. isVisible would also be
    // false merely because the window is not on screen.
    EXPECT_FALSE(window.SectionBox->isVisibleTo(&window));
    // OK hands the conditions over to Heldra.KindFilter, the shared filter that the register reads
    // afterwards.
    window.OkClick();
    EXPECT_EQ(window.Result, 1);
    ASSERT_EQ(Heldra.KindFilter.Conditions().size(), 1u);
    EXPECT_EQ(Heldra.KindFilter.DisplayTexts(), QStringList{QStringLiteral("(KIND=5) or  (KIND=7)")});

    // The title bar's close answers 0 and leaves the kind filter; "Отмена" empties it.
    WhenModal([](QWidget* shown) { shown->close(); });
    // The handler is set before the call because ShowRegisterFilter does not return until its
    // window is closed.
    EXPECT_EQ(ShowRegisterFilter(true, 0), 0);
    EXPECT_EQ(Heldra.KindFilter.Conditions().size(), 1u);
    WhenModal([](QWidget* shown) { static_cast<TMainFilterWnd*>(shown)->CancelButton->click(); });
    // Both ways out answer 0, so a caller that needs to know which one was taken has to look at
    // the kind filter.
    EXPECT_EQ(ShowRegisterFilter(true, 0), 0);
    EXPECT_TRUE(Heldra.KindFilter.IsEmpty());
}

TEST_F(HeldraRegisterToolWindows, RegisterFiltersAndPicksSubstance)
{
    TMainWnd window(0, QString(), QString());
    // Counted before filtering, so that the last comparison proves the filter really took records
    // away.
    const int all = window.RecordCount();
    WhenModal([](QWidget* shown) {
        auto* filter = static_cast<TMainFilterWnd*>(shown);
        filter->AllGrid->setCurrentRow(0);   // method 1: KIND 0, none
        filter->SectionBox->setCurrentIndex(1);
        // Changing the index from code does not emit activated, which Qt keeps for the user's
        // choice, so the test emits it to make the list follow the section.
        emit filter->SectionBox->activated(1);
        filter->AllGrid->setCurrentRow(1);   // method 8
        filter->AddButton->click();
        filter->OkButton->click();
    });
    window.OpenFilter();
    // Method 8 is kind 7, and 121 is the one record left with it.
    EXPECT_EQ(window.RecordCount(), 1);
    EXPECT_EQ(window.CurrentId(), QStringLiteral("121"));
    EXPECT_LT(window.RecordCount(), all);

    // "Доп. инф." of the place needs a pipeline section; the substance from the combustible list.
    window.Grid->SetSelectedIndex(ColumnPlace);
    window.UpdatePickActions();
    EXPECT_FALSE(window.AddInfo4Act->isEnabled());
    WhenModal([](QWidget* shown) {
        auto* chooser = static_cast<TMatSelectorWnd*>(shown);
        chooser->SelectActExecute();
    });
    // The substance goes into the current record, 121, which is the one the filter left. Sign,
    // code and name must be stored together.
    window.GetSubst(0);
    EXPECT_EQ(DM->GetRows(QStringLiteral("select ZV_SIGN, KOD, ZV_NAME from HELDRA_FAILURE where ID='121'")).front(),
              (QVariantList{QStringLiteral("*"), QStringLiteral("0303"), QStringLiteral("Хлор")}));
    window.Grid->SetSelectedIndex(ColumnSubstance);
    window.UpdatePickActions();
    EXPECT_TRUE(window.AddInfo4Act->isEnabled());
}

TEST_F(HeldraRegisterToolWindows, DeclarationFromTheOilSpillLibrary)
{
    // PRIZ_OV 0 marks the substance as one from the enterprise's list, which ends up as the sign *
    // in the record.
    DM->ExecSql(QStringLiteral("insert into LARNDAT (ID, KODP, SHIFRA, SHIFRS, PRIZ_OV, KOD_OV) values "
                               "('D5', '0000001', 'А-5', 'С-5', '0', '0303')"));
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set ID_DECL='D5' where ID='120'"));
    SetModuleFolder();
    BindSiblingLibraries();
    // Nothing below can work without the bound function, so the test stops here if the library was
    // not found.
    ASSERT_TRUE(Libraries.VuraShowKl);
    {
        // The block destroys the register window before FreeSiblingLibraries runs, so no window is
        // left that could still call into a released library.
        TMainWnd window(0, QString(), QString());
        ASSERT_TRUE(window.LocateId(QStringLiteral("120")));
        window.show();
        // Nobody clicks in an offscreen run, so the test itself makes the window active and gives
        // the grid the focus before the action's state is worked out.
        QApplication::setActiveWindow(&window);
        window.Grid->setFocus();
        window.Grid->SetSelectedIndex(ColumnSignA);
        window.UpdatePickActions();
        ASSERT_TRUE(window.SelectAct->isEnabled());
        WhenModal([](QWidget* shown) { static_cast<QDialog*>(shown)->accept(); });   // the scenario it stands on
        window.SelectValue();
        EXPECT_EQ(window.CurrentId(), QStringLiteral("120"));
    }
    FreeSiblingLibraries();
    // Choosing the declaration fills three fields at once: both signs from SHIFRA and SHIFRS, and
    // the substance sign from PRIZ_OV.
    EXPECT_EQ(DM->GetRows(QStringLiteral("select SIGNA, SIGNS, ZV_SIGN from HELDRA_FAILURE where ID='120'")).front(),
              (QVariantList{QStringLiteral("А-5"), QStringLiteral("С-5"), QStringLiteral("*")}));
    // The choice is also recorded as a link between calculation and declaration, and choosing it
    // must leave exactly one such row.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from LARNDATR where IDRASC='120' and ID1='D5'")),
              QStringLiteral("1"));
}

TEST_F(HeldraRegisterToolWindows, LegendModesAndColours)
{
    {
        // A numeric value opens the legend on the methods, mode 1, with that method current. The
        // block destroys this window, left in mode 2, before the next one is built.
        TMetLegendWnd legend(QVariant(8));
        EXPECT_EQ(legend.Mode, 1);
        EXPECT_EQ(legend.CurrentValue(), QStringLiteral("8"));
        legend.SetColor(QColor(255, 0, 0));
        // The colour is stored as a number with red in the lowest byte, so pure red is 255 and not
        // 16711680.
        EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select LABEL from HELDRA_METODICS where ID=8")), QStringLiteral("255"));
        legend.SetMode(2);
    }
    TMetLegendWnd legend(QStringLiteral("Хлор"));
    EXPECT_EQ(legend.Mode, 2);
    EXPECT_TRUE(legend.ModeItems[1]->isChecked());
    // Record 120 gets its substance before SetMode(2) is called again, so that call meets the
    // changed row.
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KOD='0303', ZV_SIGN='*' where ID='120'"));
    legend.SetMode(2);
    legend.SetColor(QColor(0, 255, 0));
    // A second colour for the same value replaces the first, which is why one row is counted and
    // not two.
    legend.SetColor(QColor(0, 0, 255));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_COLORS where MODE=2")), QStringLiteral("1"));
    legend.SetMode(3);
    legend.SetColor(QColor(0, 0, 255));
    // Clearing works on the current mode alone: the mode 3 colour goes, while the substance colour
    // in HELDRA_COLORS and the colour of method 8 both stay.
    legend.ClearColors();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_COLORS")), QStringLiteral("1"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select LABEL from HELDRA_METODICS where ID=8")), QStringLiteral("255"));
    // Method colours are kept in HELDRA_METODICS, so they have to be cleared from mode 1 to give
    // the other tests the method list without them.
    legend.SetMode(1);
    legend.ClearColors();
}

TEST_F(HeldraRegisterToolWindows, MethodListAddsMethodsAndTypes)
{
    TMetManageWnd window;
    window.ReadLists();
    const int count = window.MethodCount();
    // The new method is stored at once and becomes the current row, so its id can be read from the
    // window and found in the table.
    window.AddMethod();
    EXPECT_EQ(window.MethodCount(), count + 1);
    const QString id = window.CurrentMethodId();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_METODICS where ID=?"), {id}), QStringLiteral("1"));
    TDataSet* methods = window.MethodGrid->DataSource()->DataSet();
    // The name is changed through the grid's own data set, as typing would do, and posted before
    // the type is set. The checks below then show that setting the type kept the name.
    methods->Edit();
    methods->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Новая методика"));
    methods->Post();
    window.SetMethodType(2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NAME from HELDRA_METODICS where ID=?"), {id.toInt()}),
              QStringLiteral("Новая методика"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select STYPE from HELDRA_METODICS where ID=?"), {id.toInt()}),
              QStringLiteral("Расчет ущерба"));
    // The flag tells the window that the substance grid is the one meant. It has to be set before
    // UpdateActions, which decides from the state at that moment.
    window.SubstanceGridMeant = true;
    window.UpdateActions();
    EXPECT_TRUE(window.SelectAct->isEnabled());

    DM->ExecSql(QStringLiteral("insert into HELDRA_MATERIALS (ID, IDM, KOD) values ('M1', 6, '0349')"));
    window.SetMethodColour(QColor(255, 160, 0));
    // The substance list follows the current method, so moving to method 6 must bring up the one
    // row inserted for it.
    window.MethodGrid->DataSource()->DataSet()->Locate(QStringLiteral("ID"), 6, {});
    EXPECT_EQ(window.SubstanceCount(), 1);
    window.resize(1100, 500);
    SaveScreenshot(window, "hazard-method-list.png");
    // The added method and substance row are taken out again, because other tests count the
    // methods.
    DM->ExecSql(QStringLiteral("delete from HELDRA_METODICS where ID=?"), {id.toInt()});
    DM->ExecSql(QStringLiteral("delete from HELDRA_MATERIALS"));
}

TEST_F(HeldraRegisterToolWindows, TerritoryAndSubstanceChoosers)
{
    // Button 0 accepts and button 1 cancels. Accepting keeps the current class, 3, or gives 0
    // where -1 said that none was chosen; cancelling gives -1 even though 2 was passed in.
    const auto chosen = [](int current, int mode, int button) {
        WhenModal([button](QWidget* shown) { static_cast<TSelectorPlaseWnd*>(shown)->ActExecute(button); });
        return SelectTerritoryType(current, mode);
    };
    EXPECT_EQ(chosen(-1, 0, 0), 0);
    EXPECT_EQ(chosen(3, 1, 0), 3);
    EXPECT_EQ(chosen(2, 0, 1), -1);
    TSelectorPlaseWnd empty;
    empty.PrepareForMode(2);
    EXPECT_TRUE(empty.Memos[0]->toPlainText().isEmpty());
    // The same window is prepared again for another mode, so texts must be replaced and not left
    // over from mode 2.
    empty.PrepareForMode(1);
    EXPECT_EQ(empty.Memos[2]->toPlainText(), QStringLiteral("III класс загроможденности окружающего пространства"));
    // Results count from 0: the third text, class III, answers 2.
    empty.MemoClick(2);
    EXPECT_EQ(empty.Result, 2);

    // Opens the chooser and either picks the given code or, for a null pointer, closes the window
    // without a choice.
    const auto substance = [](const char* kod) {
        WhenModal([kod](QWidget* shown) {
            auto* chooser = static_cast<TMatSelectorWnd*>(shown);
            if (kod) {
                chooser->KVGrid->DataSource()->DataSet()->Locate(QStringLiteral("KOD"), QString::fromLatin1(kod), {});
                chooser->SelectActExecute();
            } else {
                chooser->close();
            }
        });
        return SelectCombustibleSubstance();
    };
    // The answer is the sign followed by the code, with a space sign left out.
    // SubstanceOfPickerText reads both forms back, taking *0303 as the sign * with 0303, and 0001
    // as a space with 0001.
    EXPECT_EQ(substance("0303"), QStringLiteral("*0303"));
    EXPECT_EQ(substance("0001"), QStringLiteral("0001"));
    EXPECT_EQ(substance(nullptr), QString());

    TMatSelectorWnd chooser;
    // The class shown is also the class a new substance is stored with. Both seeded substances are
    // of class 1, so the list for class 3 holds just the one added.
    chooser.UpdateData(3);
    chooser.AddSubstance(QStringLiteral("*12;Пропан"));
    EXPECT_EQ(DM->GetRows(QStringLiteral("select ZV_SIGN, CLASS from HELDRA_COMBMAT where KOD='12'")).front(),
              (QVariantList{QStringLiteral("*"), 3}));
    EXPECT_EQ(chooser.RecordCount(), 1);
}

TEST_F(HeldraRegisterToolWindows, OperatedObjectAccidentsAndPhotographs)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("site.png"));
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    ASSERT_TRUE(image.save(picture));
    WriteMap(folder.filePath(QStringLiteral("plan.wmf")));

    TMainFailureWnd window;
    window.UpdateData();
    EXPECT_EQ(window.AccidentCount(), 0);
    // Photographs belong to an accident, so storing one is refused while the list is empty.
    EXPECT_FALSE(window.StorePhotoFile(picture, false));   // no accident to add it to
    window.AddAccident();
    ASSERT_EQ(window.AccidentCount(), 1);
    const QString id = window.CurrentAccidentId();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KODP from HELDRA_FAILPARAMS where ID=?"), {id}), CurKODP);
    // The same picture may be stored twice. Each copy gets the next number within the accident, so
    // the highest ID is 2.
    EXPECT_TRUE(window.StorePhotoFile(picture, false));
    EXPECT_TRUE(window.StorePhotoFile(picture, false));
    EXPECT_EQ(window.PhotoCount(), 2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select max(ID) from HELDRA_DESCR where IDM=?"), {id}), QStringLiteral("2"));
    EXPECT_EQ(window.NaturalSize, QSize(40, 30));
    // One step enlarges by a tenth: 40 x 30 becomes 44 x 33.
    window.ScalePhoto(1);
    EXPECT_EQ(window.Image->size(), QSize(44, 33));

    TMessageBoxSeen seen;
    // The watcher must be ready before the call, since the message box holds StorePhotoFile until
    // it is answered.
    WhenMessageBox(seen);
    EXPECT_FALSE(window.StorePhotoFile(folder.filePath(QStringLiteral("plan.wmf")), false));
    EXPECT_EQ(seen.Text, QStringLiteral("Изображение данного формата не поддерживается"));

    // Changing the period also moves the shared CurYear, and the accident just added falls outside
    // 2009, so the list is empty again.
    window.SetPeriod(QDate(2009, 1, 1), QDate(2009, 12, 31));
    EXPECT_EQ(CurYear, 2009);
    EXPECT_EQ(window.AccidentCount(), 0);
    EXPECT_TRUE(window.CaptionLabel->text().startsWith(QStringLiteral("Перечень аварий на объектах эксплуатации за ")));
}

TEST_F(HeldraRegisterToolWindows, MapFolderSettingCopiesStoredMaps)
{
    QTemporaryDir old, fresh;
    for (const char* name : {"1.bmp", "2.bmp", "3.jpg"})
        WriteMap(old.filePath(QString::fromLatin1(name)));
    Heldra.MapFolder = old.path();
    {
        TSetUpStorageWnd window;
        window.StoreFolderEdit->setText(QString());
        // No handler is waiting here, so a question from the window would leave the test hanging.
        window.OkExecute();   // an empty folder asks nothing
        EXPECT_TRUE(Heldra.MapFolder.isEmpty());
    }
    // The first window emptied the setting, so the old folder is put back before the second is
    // built; without it there would be nothing to copy from.
    Heldra.MapFolder = old.path();
    TSetUpStorageWnd window;
    window.StoreFolderEdit->setText(fresh.path());
    // Moving from one folder to another asks whether to copy the stored maps, and Yes is what
    // makes the three files arrive.
    WhenModal([](QWidget* shown) { static_cast<QMessageBox*>(shown)->button(QMessageBox::Yes)->click(); });
    window.OkExecute();
    EXPECT_EQ(Heldra.MapFolder, fresh.path());
    EXPECT_EQ(QDir(fresh.path()).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(window.ProgressLabel->text(), QStringLiteral("Копирование завершено"));
    // The temporary folders vanish with this test and SetUp does not reset the setting, so it is
    // cleared here.
    Heldra.MapFolder.clear();
}

TEST_F(HeldraRegisterToolWindows, InternetMapWithoutTheBridgeWritesNothing)
{
    QTemporaryDir maps;
    Heldra.MapFolder = maps.path();
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    rows.SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where ID='201'"));
    rows.Open();
    WhenModal([](QWidget* shown) { static_cast<QDialog*>(shown)->reject(); });
    // Starts with a value so that the empty name afterwards is known to be the work of the call,
    // not the initial state.
    QString fileName = QStringLiteral("old");
    LoadMapFromInternet(&rows, fileName);
    EXPECT_TRUE(fileName.isEmpty());
    EXPECT_TRUE(QDir(maps.path()).entryList(QDir::Files).isEmpty());
    Heldra.MapFolder.clear();
}

TEST_F(HeldraRegisterToolWindows, UndockedMapReturnsPanel)
{
    QWidget calculation;
    auto* layout = new QVBoxLayout(&calculation);
    auto* top = new QLabel(&calculation);
    auto* panel = new QLabel(&calculation);
    layout->addWidget(top);
    layout->addWidget(panel);
    // The pointer turns null when the window is deleted, which is how the test sees that closing
    // also destroys it.
    QPointer<TGlobalMapsWnd> undocked = new TGlobalMapsWnd(panel);
    EXPECT_EQ(panel->parentWidget(), undocked.data());
    undocked->close();
    // The deletion is only posted on closing, and with no event loop running it has to be
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(undocked);
    EXPECT_EQ(panel->parentWidget(), &calculation);
    // The panel must come back to its old place below the top label, not just to its old parent.
    EXPECT_EQ(layout->indexOf(panel), 1);
}

TEST_F(HeldraRegisterToolWindows, MapExportIntoMissingFolderWritesNothing)
{
    QTemporaryDir base;
    const QString missing = base.filePath(QStringLiteral("нет"));
    TImageMapsExpImpWnd window(0, QString());
    EXPECT_EQ(window.StartProcessAct->text(), QStringLiteral("Экспорт"));
    window.PathEdit->setText(missing);
    TMessageBoxSeen folderMessage, done;
    // Two message boxes appear in turn, so the handler of the first sets up the watcher for the
    // second. It is registered after the first is accepted, so each text lands in its own
    // variable.
    WhenModal([&](QWidget* shown) {
        folderMessage.Text = static_cast<QMessageBox*>(shown)->text();
        static_cast<QMessageBox*>(shown)->accept();
        WhenMessageBox(done);
    });
    window.StartProcess();
    EXPECT_EQ(folderMessage.Text, QStringLiteral("Папка для экспорта указана не верно"));
    // The wrong folder does not end the run early: the closing message still comes, so it is no
    // proof that anything was written.
    EXPECT_EQ(done.Text, QStringLiteral("Выгрузка завершена"));
    // The folder is not created on the way either, and the check of the parent shows that no file
    // was put beside it.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    // Mode 1 imports from the file given at construction, so the path is shown but cannot be
    // edited or picked anew.
    TImageMapsExpImpWnd import(1, base.filePath(QStringLiteral("x.vestra")));
    EXPECT_EQ(import.PathEdit->text(), base.filePath(QStringLiteral("x.vestra")));
    EXPECT_FALSE(import.PathEdit->isEnabled());
    EXPECT_FALSE(import.ChangePathAct->isEnabled());
}
