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
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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

    QString permitBook(const QString& region, const QString& number)
    {
        const QString file = folder.filePath(QStringLiteral("permits%1.xlsx").arg(++files));
        TXlsxWriter writer(file);
        writer.AddSheet(QStringLiteral("Лист1"));
        const QStringList titles = {QStringLiteral("ИНН"), QStringLiteral("Код"), QStringLiteral("Наименование"),
                                    QStringLiteral("Субъект")};
        for (int c = 0; c < titles.size(); ++c)
            writer.WriteText(1, c + 1, titles[c]);
        const QStringList row = {QStringLiteral("5000000009"), QStringLiteral("0000009"), QStringLiteral("ООО Ромашка"),
                                 region, QStringLiteral("12"), QStringLiteral("01.02.2013"), number,
                                 QStringLiteral("10.02.2013"), QStringLiteral("15.02.2013"), QStringLiteral("31.12.2015")};
        for (int c = 0; c < row.size(); ++c)
            writer.WriteText(2, c + 1, row[c]);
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

    // A second workbook replaces the first after "Да"; "Нет" keeps it.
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
    window.LoadFromFile(0, permitBook(QStringLiteral("77"), QStringLiteral("2/Р")));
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

TEST_F(MainWndTest, Picture)
{
    TMainWnd window;
    window.LoadFromFile(0, permitBook(QStringLiteral("50"), QStringLiteral("1/Р")));
    window.ImportHeaders();
    window.show();
    window.resize(1100, 600);
    QApplication::processEvents();
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
        window.grab().save(shots + QStringLiteral("/permitload-loader.png"));
}

}   // namespace
