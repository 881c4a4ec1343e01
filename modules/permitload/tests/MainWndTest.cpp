// The loader window on a test database: a workbook read after the question, the region chosen
// through the classifier library or its stand-by, the import colouring the rows, and its picture.

#include "modules/permitload/core/DM.h"
#include "modules/permitload/ui/MainWnd.h"
#include "modules/permitload/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/sheet/testing/XlsTestWriter.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace permitload;

namespace {

class MainWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database.Exec(QStringLiteral("insert into KLREG (KOD, NAME) values ('50', 'Московская область')"));
        database.Transaction().Commit();
        DBName = database.Path();
        DBUser = database.Database().UserName;
        DBPassword = database.Database().Password;
        CreateDM();
    }
    void TearDown() override { FreeDM(); }

    // A permit workbook of one row, as .xlsx or .xls.
    QString permitBook(const QString& region, const QString& number, const QString& extension = QStringLiteral(".xlsx"))
    {
        const QString file = folder.filePath(QStringLiteral("permits%1").arg(++files) + extension);
        const TXlsSheetRows rows = {
            {QStringLiteral("ИНН"), QStringLiteral("Код"), QStringLiteral("Наименование"), QStringLiteral("Субъект")},
            {QStringLiteral("5000000009"), QStringLiteral("0000009"), QStringLiteral("ООО Ромашка"), region,
             QStringLiteral("12"), QStringLiteral("01.02.2013"), number, QStringLiteral("10.02.2013"),
             QStringLiteral("15.02.2013"), QStringLiteral("31.12.2015")}};
        if (extension == QLatin1String(".xls")) {
            EXPECT_TRUE(WriteXlsWorkbook(file, {{QStringLiteral("Лист1"), rows}}));
            return file;
        }
        TXlsxWriter writer(file);
        writer.AddSheet(QStringLiteral("Лист1"));
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                writer.WriteText(int(r) + 1, c + 1, rows[r][c]);
        writer.Close();
        return file;
    }

    TempDatabase database;
    QTemporaryDir folder;
    int files = 0;
};

TEST_F(MainWndTest, ReadRegionAndImport)
{
    TMainWnd window;
    window.LoadFromFile(0, permitBook(QStringLiteral("77"), QStringLiteral("1/Р")));
    ASSERT_EQ(window.HeaderMD->RecordCount(), 1);
    EXPECT_EQ(window.RowColor(window.HeaderMD), QColor(Qt::red));

    // A second workbook (here an .xls one) replaces the first after "Да"; "Нет" keeps it.
    const auto answer = [](QMessageBox::StandardButton button) {
        WhenModal([button](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window))
                box->button(button)->click();
        });
    };
    answer(QMessageBox::No);
    window.LoadFromFile(0, permitBook(QStringLiteral("50"), QStringLiteral("2/Р")));
    EXPECT_EQ(window.HeaderMD->FieldByName(QStringLiteral("NUMREG"))->AsString(), QStringLiteral("1/Р"));
    QApplication::processEvents();
    answer(QMessageBox::Yes);
    window.LoadFromFile(0, permitBook(QStringLiteral("77"), QStringLiteral("2/Р"), QStringLiteral(".xls")));
    EXPECT_EQ(window.HeaderMD->FieldByName(QStringLiteral("NUMREG"))->AsString(), QStringLiteral("2/Р"));

    // Passed over while red; without catlib the stand-by says so and nothing changes.
    window.ImportHeaders();
    EXPECT_TRUE(window.StoredRows().Permits.isEmpty());
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.SelectRegion();
    EXPECT_EQ(seen.Text, QStringLiteral("Библиотека работы с классификаторами catlib.dll отсутствует или повреждена"));
    SetPermitRegion(*window.HeaderMD, *DM, QStringLiteral("50"));
    EXPECT_FALSE(window.RowColor(window.HeaderMD).isValid());
    window.ImportHeaders();
    EXPECT_EQ(window.RowColor(window.HeaderMD), QColor(0, 128, 0));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from RAZRVBR")), QStringLiteral("1"));
}

// The region picked in the classifier library's window clears the row's mark.
TEST_F(MainWndTest, RegionChosenThroughTheClassifierLibrary)
{
    database.Exec(QStringLiteral("insert into KLCITY (KOD, NAME) values ('50', 'Московская область')"));
    database.Transaction().Commit();
    QTemporaryDir programFolder;
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB)), programFolder.filePath(QStringLiteral("catlib.so"))));
    const QString savedProgramPath = ProgramPath;
    ProgramPath = programFolder.path() + QLatin1Char('/');
    BindSiblingLibraries();
    TMainWnd window;
    window.LoadFromFile(0, permitBook(QStringLiteral("77"), QStringLiteral("1/Р"), QStringLiteral(".xls")));
    ASSERT_EQ(window.RowColor(window.HeaderMD), QColor(Qt::red));
    QString caption;
    WhenModal([&caption](QWidget* dialog) {
        caption = dialog->windowTitle();
        if (auto* grid = dialog->findChild<QTableView*>(QStringLiteral("Grid")))
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                if (grid->model()->index(row, 0).data().toString() == QLatin1String("50"))
                    grid->selectRow(row);
        if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OkButton")))
            ok->click();
    });
    window.SelectRegion();
    FreeSiblingLibraries();
    ProgramPath = savedProgramPath;
    EXPECT_EQ(caption, QStringLiteral("Классификатор: Субъекты РФ и города"));
    EXPECT_EQ(window.HeaderMD->FieldByName(QStringLiteral("REG"))->AsString(), QStringLiteral("50"));
    EXPECT_FALSE(window.RowColor(window.HeaderMD).isValid());
}

// After the import the permit's row stands in the grid green, with the workbook's values.
TEST_F(MainWndTest, ImportedPermitAsShown)
{
    TMainWnd window;
    window.LoadFromFile(0, permitBook(QStringLiteral("50"), QStringLiteral("1/Р")));
    window.ImportHeaders();
    window.show();
    window.resize(1100, 600);
    QApplication::processEvents();
    const QAbstractItemModel* grid = window.HeaderGrid->model();
    ASSERT_EQ(grid->rowCount(), 1);
    QStringList shown;
    for (int column = 0; column < grid->columnCount(); ++column)
        shown << grid->index(0, column).data().toString();
    EXPECT_EQ(shown, QStringList({"5000000009", "ООО Ромашка", "Московская область", "12", "01.02.2013", "1/Р",
                                  "10.02.2013", "15.02.2013", "31.12.2015", ""}));
    QFont font;
    QColor text, background;
    window.HeaderGrid->OnGetCellParams(window.HeaderGrid, window.HeaderMD->FieldByName(QStringLiteral("NUMREG")), font, text,
                                       background, false);
    EXPECT_EQ(text, QColor(0, 128, 0));   // the text of a stored row is painted green
    EXPECT_EQ(window.StatusPanels[2]->text(), QStringLiteral("  Всего записей:"));
    EXPECT_EQ(window.StatusPanels[3]->text(), QStringLiteral("1"));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
        window.grab().save(shots + QStringLiteral("/permitload-loader.png"));
}

}   // namespace
