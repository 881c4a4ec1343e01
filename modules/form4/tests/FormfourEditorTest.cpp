// The Form 4-OS editor docked in its frame offscreen: the page of the year, the old layout entered
// or summed with its totals and limits, the row layouts' fixed cells, the sector, prints and the
// years of the module when the database cannot be reached.

#include "FrameFixture.h"

#include "modules/form4/core/FormfourXml.h"
#include "modules/form4/ui/FormfourPL.h"
#include "modules/form4/ui/FormfourReports.h"
#include "modules/form4/ui/FormfourXmlFile.h"

#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Exception.h"
#include "platform/ui/testing/ModalWindows.h"
#include "platform/ui/DBEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

using namespace formfour;

namespace {

class FormfourEditor : public FormfourFrameFixture
{
protected:
    // The editor of the frame opened for the enterprise and year.
    void edit(const QString& kodp, int year, int task, const std::function<void(TF_04OC1F*)>& look)
    {
        CurYear = year;
        open(kodp, QStringLiteral("50"), [&](TDocForm* frame) {
            auto* form = qobject_cast<TF_04OC1F*>(frame->Form());
            ASSERT_NE(form, nullptr);
            look(form);
        }, task);
    }
};

TEST_F(FormfourEditor, TheYearChoosesThePageAndTheTaskTheData)
{
    const std::tuple<int, int, int, TLayoutMode> cases[] = {
        {2016, RowLayoutTask, 0, Order412}, {2017, RowLayoutTask, 1, Order412},
        {2020, RowLayoutTask, 2, Order399}, {2009, FormTask, 0, OldLayout}};
    for (const auto& [year, task, page, mode] : cases)
        edit(QStringLiteral("200"), year, task, [&, year = year, page = page, mode = mode](TF_04OC1F* form) {
            EXPECT_EQ(form->Year(), year);
            EXPECT_EQ(form->ShownPage(), page) << year;
            EXPECT_EQ(form->Mode, mode) << year;
            EXPECT_EQ(form->SaveButton->isVisibleTo(form->DocPanel), mode == OldLayout) << year;
        });
}

TEST_F(FormfourEditor, TheOldLayoutOfASingleEnterpriseIsEnteredWithItsTotalsAndLimits)
{
    edit(QStringLiteral("200"), 2009, FormTask, [](TF_04OC1F* form) {
        ASSERT_TRUE(form->OldRowEntered());
        EXPECT_TRUE(form->FormButton->isEnabled());
        EXPECT_TRUE(form->FormButton->toolTip().startsWith(QStringLiteral("Перенос данных из раздела \"Расчет платы \n\r")));
        EXPECT_FALSE(form->ZEdits[3]->isReadOnly());
        EXPECT_TRUE(form->ZEdits[1]->isReadOnly());
        TkvIBDataSet& row = *form->OldRow;
        ASSERT_EQ(row.State(), dsEdit);   // the row was made for the year and is edited
        for (const auto& [z, value] : {std::pair{3, 1.5}, {5, 2.0}, {6, 3.0}, {8, 4.0}, {2, 10.5}})
            row.FieldByName(QStringLiteral("Z%1").arg(z))->SetAsFloat(value);
        row.Post();
        EXPECT_DOUBLE_EQ(row.FieldByName(QStringLiteral("Z1"))->AsFloat(), 10.5);   // kept by the database
        EXPECT_FALSE(form->ZEdits[2]->property("overLimit").toBool());                // equal is no excess
        row.Edit();
        row.FieldByName(QStringLiteral("Z2"))->SetAsFloat(10.6);
        row.Post();
        EXPECT_TRUE(form->ZEdits[2]->property("overLimit").toBool());
        EXPECT_TRUE(form->SaveButton->isEnabled());
        form->SaveOldRow();
        EXPECT_FALSE(form->SaveButton->isEnabled());
    });
    EXPECT_DOUBLE_EQ(mdm::DM->GetFSQL(QStringLiteral("select Z1 from F04OC where KODP = '200' and YEAR_ = 2009 and REG = '50'")),
                     10.5);
}

TEST_F(FormfourEditor, AnEnterpriseWithSubordinatesShowsTheReadOnlySumsOfItsGroup)
{
    db->Exec("INSERT INTO F04OC (KODP, REG, YEAR_, Z3) VALUES ('101', '5020101', 2009, 2)");
    db->Exec("INSERT INTO F04OC (KODP, REG, YEAR_, Z3, Z5) VALUES ('102', '5020101', 2009, 3, 1)");
    db->Exec("INSERT INTO F04OC (KODP, REG, YEAR_, Z3) VALUES ('200', '50', 2009, 100)");
    db->Transaction().Commit();
    edit(QStringLiteral("100"), 2009, FormTask, [](TF_04OC1F* form) {
        EXPECT_FALSE(form->OldRowEntered());
        EXPECT_FALSE(form->FormButton->isEnabled());
        EXPECT_TRUE(form->ZEdits[3]->isReadOnly());
        EXPECT_DOUBLE_EQ(form->OldRow->FieldByName(QStringLiteral("Z3"))->AsFloat(), 5.0);
        EXPECT_DOUBLE_EQ(form->OldRow->FieldByName(QStringLiteral("Z1"))->AsFloat(), 6.0);
        EXPECT_THROW(form->OldRow->Edit(), Exception);
    });
}

TEST_F(FormfourEditor, RowLayoutsEditOnlyTheValuesOfEnteredRows)
{
    edit(QStringLiteral("200"), 2020, RowLayoutTask, [](TF_04OC1F* form) {
        TkvIBDataSet& rows = *form->Rows;
        ASSERT_TRUE(rows.Active());
        ASSERT_TRUE(rows.Locate(QStringLiteral("IND"), 101, {}));   // a caption row
        for (TKVGrid* grid : form->Grids) {
            EXPECT_TRUE(grid->ReadOnly);
            EXPECT_TRUE(grid->FindColumnByField(QStringLiteral("ID"))->ReadOnly());
            EXPECT_TRUE(grid->FindColumnByField(QStringLiteral("NAME"))->ReadOnly());
        }
        ASSERT_TRUE(rows.Locate(QStringLiteral("IND"), 103, {}));
        for (TKVGrid* grid : form->Grids)
            EXPECT_FALSE(grid->ReadOnly);
        rows.Edit();
        rows.FieldByName(QStringLiteral("VAL12"))->SetAsFloat(42);
        rows.Post();
        QApplication::processEvents();
        EXPECT_EQ(rows.FieldByName(QStringLiteral("IND"))->AsInteger(), 103);
        form->SectorBox->setCurrentIndex(2);
    });
    EXPECT_DOUBLE_EQ(mdm::DM->GetFSQL(QStringLiteral("select VAL12 from FORMFOUR where KODP = '200' and YEAR_ = 2020 and IND = 103")),
                     42);
    EXPECT_DOUBLE_EQ(mdm::DM->GetFSQL(QStringLiteral("select VAL1 from FORMFOUR where KODP = '200' and YEAR_ = 2020 and IND = 1")),
                     26);
}

// What a grid shows after "№ стр." and the name on its current row.
QStringList ShownValues(TKVGrid* grid)
{
    const QAbstractItemModel* model = grid->model();
    QStringList cells;
    for (int column = 2; column < model->columnCount(); ++column)
        cells << model->index(0, column).data().toString();
    return cells;
}

// Row 03 (IND 103) and the first payment row (IND 200) hold VALk = IND x 100 + k: each part's grid
// shows its own columns of the order, section 1 the rows 100 to 199 and section 2 those from 200.
TEST_F(FormfourEditor, EachSectionShowsTheColumnsOfItsOrder)
{
    for (const int year : {2017, 2020})
        seedNamedValues(QStringLiteral("200"), year, {103, 200});
    const auto at = [](TF_04OC1F* form, int ind) {
        return form->Rows->Locate(QStringLiteral("IND"), ind, {});
    };
    edit(QStringLiteral("200"), 2017, RowLayoutTask, [&](TF_04OC1F* form) {
        form->Section412->setCurrentIndex(0);
        EXPECT_FALSE(at(form, 200));
        ASSERT_TRUE(at(form, 103));
        EXPECT_EQ(ShownValues(form->Grids[0]), QStringList({"10301", "10302", "10303", "10304"}));
        EXPECT_EQ(ShownValues(form->Grids[1]), QStringList({"10305", "10306", "10307"}));
        form->Section412->setCurrentIndex(1);
        EXPECT_FALSE(at(form, 103));
        ASSERT_TRUE(at(form, 200));
        EXPECT_EQ(ShownValues(form->Grids[2]), QStringList({"20001"}));
    });
    edit(QStringLiteral("200"), 2020, RowLayoutTask, [&](TF_04OC1F* form) {
        EXPECT_FALSE(at(form, 200));
        ASSERT_TRUE(at(form, 103));
        EXPECT_EQ(ShownValues(form->Grids[3]),
                  QStringList({"10301", "10302", "10303", "10304", "10305", "10306", "10307", "10308"}));
        EXPECT_EQ(ShownValues(form->Grids[4]),
                  QStringList({"10309", "10310", "10311", "10312", "10313", "10314", "10315", "10316"}));
    });
}

TEST_F(FormfourEditor, SummingWithOnlyTheOwnEnterpriseWritesNothing)
{
    edit(QStringLiteral("200"), 2020, RowLayoutTask, [](TF_04OC1F* form) {
        form->SetKODPs(std::make_shared<QStringList>(QStringList{QStringLiteral("200")}));
        form->SumSubdivisions();
    });
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from FORMFOUR"), -1), 0);
}

TEST_F(FormfourEditor, ThePrintOfOrder339SendsTheOrder545TemplateWithItsOrderLine)
{
    QStringList trace;
    SetTraceSink([&](const QString& line) { trace << line; });
    edit(QStringLiteral("200"), 2024, RowLayoutTask, [](TF_04OC1F* form) {
        const auto items = form->PrintMenu->actions();
        EXPECT_EQ(items.first()->text(), QStringLiteral("Печатная форма по приказу № 339 от 31.07.2024 г."));
        items.first()->trigger();
    });
    SetTraceSink(nullptr);
    const QStringList prints = trace.filter(QStringLiteral("Call print("));
    ASSERT_EQ(prints.size(), 1) << qPrintable(trace.join('\n'));
    EXPECT_TRUE(prints.first().contains(QStringLiteral("/Formfour_545.jdbr ~KODP=200~YEAR_=2024~REG=50~PRIKAZ=от 31.07.2024 № 339")))
        << qPrintable(prints.first());
}

TEST_F(FormfourEditor, TaskYearsFallBackToTheCurrentYearWithoutADatabase)
{
    while (mdm::ModuleDataUseCount > 0)
        mdm::CloseModuleData();
    DBName = QStringLiteral("/нет/такой.fdb");
    EXPECT_EQ(RunGetTaskYear(QStringLiteral("200")), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(mdm::DM, nullptr);
}


TEST_F(FormfourEditor, TheOldLayoutsPrintListsTheFormsRowsThroughTheEngine)
{
    db->Exec("INSERT INTO F04OC (KODP, REG, YEAR_, Z3, Z5) VALUES ('200', '50', 2009, 5, 2.5)");
    db->Transaction().Commit();
    CurKODP = QStringLiteral("200");
    CurYear = 2009;
    PredprName = QStringLiteral("Одиночка");
    QTemporaryDir folder;
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/form4/templates")), folder.filePath(QStringLiteral("шаблоны")));
    ProgramPath = folder.path() + QLatin1Char('/');
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    PrintShownReportInto(pdf);
    RunFormPrint(FormPrintOf(0, CurKODP, CurYear, QStringLiteral("50")));
    StopPrintingShownReports();
    UnloadReportLibrary();
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Форма № 4-ОС"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("Одиночка"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("на охрану атмосферного воздуха"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("7,5"))) << qPrintable(printed);   // Z1, kept by the database
    EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join('\n'));
}

// The demo enterprise's form of last year in the frame, as a first start shows it. Its picture for the
// documentation is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/formfour_tests --gtest_filter='FormfourDemo.*'

class FormfourDemo : public FormfourFixture
{
};

TEST_F(FormfourDemo, TheDemoEnterprisesFormOpensInTheOrder399Layout)
{
    RunScriptFolder(db->Database(), SourcePath(QStringLiteral("db/reference")));
    RunScriptFolder(db->Database(), SourcePath(QStringLiteral("db/demo")));
    InstallModuleHooks();
    seed({});
    // The year before and this year both show their own totals.
    for (const auto& [year, total] : {std::pair{QDate::currentDate().year(), 17910.0},
                                      std::pair{QDate::currentDate().year() - 1, 18450.5}}) {
        CurYear = year;
        MessageBoxWatch boxes;
        bool seen = false;
        DocFormShownHook = [&, total = total](TDocForm* frame) {
            seen = true;
            auto* form = qobject_cast<TF_04OC1F*>(frame->Form());
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->Mode, Order399);
            EXPECT_EQ(form->ShownPage(), 2);
            EXPECT_EQ(frame->CardName->text(), QStringLiteral("АО \"Демохимзавод\""));
            EXPECT_EQ(form->SectorBox->currentIndex(), 1);
            ASSERT_TRUE(form->Rows->Locate(QStringLiteral("IND"), 100, {}));
            EXPECT_DOUBLE_EQ(form->Rows->FieldByName(QStringLiteral("VAL1"))->AsFloat(), total);
            if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
                frame->setWindowState(Qt::WindowNoState);
                frame->resize(1280, 760);
                frame->show();
                form->ResizeForm();
                QApplication::processEvents();
                frame->grab().save(pictures + QStringLiteral("/formfour-frame.png"));
            }
        };
        ShowDocForm(0, QStringLiteral("0000001"), QStringLiteral("50"), RowLayoutTask, 1, QString(), nullptr);
        DocFormShownHook = nullptr;
        EXPECT_TRUE(seen) << year;
        EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join('\n'));
    }
}


TEST_F(FormfourEditor, ATallWindowShowsSectionOneOfTheOldLayoutOnOnePage)
{
    edit(QStringLiteral("200"), 2009, FormTask, [](TF_04OC1F* form) {
        QWidget* window = form->DocPanel->window();
        window->resize(1200, 700);
        form->ResizeForm();
        EXPECT_EQ(form->OldSections->tabText(0), QStringLiteral("Строки 010 - 050"));
        EXPECT_TRUE(form->OldSections->isTabVisible(1));
        window->resize(1200, 900);
        form->ResizeForm();
        EXPECT_EQ(form->OldSections->tabText(0), QStringLiteral("Строки 010 - 074"));
        EXPECT_FALSE(form->OldSections->isTabVisible(1));
        EXPECT_TRUE(form->OldSections->widget(0)->isAncestorOf(form->ZEdits[9]));
    });
}


TEST_F(FormfourEditor, TheXmlFileGoesIntoTheChosenFolderAndIsReported)
{
    QTemporaryDir target;
    QString start;
    ChooseXmlFolder = [&](QWidget*, const QString& from) {
        start = from;
        return target.path();
    };
    edit(QStringLiteral("200"), 2020, RowLayoutTask, [](TF_04OC1F* form) {
        const auto items = form->ServiceMenu->actions();
        ASSERT_EQ(items.size(), 4);
        items.at(3)->trigger();   // order 545
    });
    ChooseXmlFolder = [](QWidget*, const QString&) { return QString(); };   // cancelled
    edit(QStringLiteral("200"), 2020, RowLayoutTask, [](TF_04OC1F* form) { form->WriteXml(GeneralXml); });
    ChooseXmlFolder = nullptr;
    EXPECT_EQ(start, QStringLiteral("c:\\"));
    EXPECT_TRUE(QFile::exists(target.filePath(QStringLiteral("0609030_001_001_200_2020_12.xml"))));
    EXPECT_FALSE(QFile::exists(target.filePath(QStringLiteral("0609030_1_1_0_2020_12.xml"))));
    EXPECT_EQ(boxes.Boxes, QStringList{"Результат|Данные по форме 4-ОС выгружены в файл 0609030_001_001_200_2020_12.xml"});
}

}   // namespace
