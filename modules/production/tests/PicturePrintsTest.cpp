// The pictures of the structure and the balance through their windows: the chart window from the
// structure's print menu, the balance scheme under the units with its totals, and their prints
// through the Java bridge with the slicer's sheets; table 4.2 from the same menu.

#include "StructureFixture.h"
#include "WindowActions.h"

#include "modules/production/ui/ProdrefB.h"
#include "modules/production/ui/ProdrefSt.h"
#include "modules/production/ui/ProdrefStR.h"
#include "modules/production/ui/SubstanceLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include <cstring>

using namespace prodref;

namespace {

// The sheets the slicer double cuts a picture into: none, one or two files it writes.
int SheetCount = 2;
QString LastSliced;

std::int32_t SlicerDouble(const char*, const char*, const char*, const char* fileName, char* dest, std::uint8_t,
                          std::uint8_t, const char*, const unsigned char*)
{
    LastSliced = FromWin1251(fileName);
    QStringList sheets;
    for (int i = 1; i <= SheetCount; ++i) {
        const QString sheet = QDir::temp().filePath(QStringLiteral("vestra-sheet%1.png").arg(i));
        QImage page(40, 60, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.save(sheet, "PNG");
        sheets << sheet;
    }
    const QByteArray text = ToWin1251(sheets.join(QStringLiteral("\r\n")));
    std::memcpy(dest, text.constData(), static_cast<size_t>(text.size()) + 1);
    return SheetCount;
}

class PicturePrintsTest : public StructureFixture
{
protected:
    std::function<TSubstanceLibrary(const QString&)> savedLoader;

    void SetUp() override
    {
        StructureFixture::SetUp();
        MS.Year = 2019;
        MS.ProgramFolder = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath();
        ProgramPath = MS.ProgramFolder + QLatin1Char('/');
        savedLoader = LoadSubstanceLibrary;
        LoadSubstanceLibrary = [](const QString& fileName) {
            TSubstanceLibrary library;
            library.Loaded = fileName == QLatin1String("Slicer.dll");
            library.ShowKlM = SlicerDouble;
            return library;
        };
        SheetCount = 2;
    }
    void TearDown() override
    {
        LoadSubstanceLibrary = savedLoader;
        ForgetModalWatches();
        if (JbridgeHandle) {
            FreeLibraryHandle(JbridgeHandle);
            JbridgeHandle = nullptr;
        }
        ProgramPath.clear();
        StructureFixture::TearDown();
    }
    // What the bridge was handed by the call (template, parameters, data sets); its report goes
    // into a PDF, whose number of pictures goes to images, and closes.
    static QString Bridged(const std::function<void()>& print, int* images = nullptr)
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        PrintShownReportInto(pdf);
        print();
        StopPrintingShownReports();
        if (QFile file(pdf); images && file.open(QIODevice::ReadOnly))
            *images = static_cast<int>(file.readAll().count("/Subtype /Image"));
        const auto lastReport = JbridgeHandle ? LibraryFunction<const char* (*)()>(JbridgeHandle, "LastReport") : nullptr;
        return lastReport ? FromWin1251(lastReport()) : QString();
    }
    // The balance window down to the workshop's units, unit 12 chosen.
    static void OpenUnit12(TFProdrefB& window)
    {
        ShowWindowAt(window, QSize(1300, 800));
        window.OpenForFactory();
        for (const char* id : {"9201", "9202", "9203"}) {
            ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QLatin1String(id), {}));
            window.ToolButton1Click();
        }
        ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QStringLiteral("9204"), {}));
        QTest::mouseClick(window.KVGrid1->viewport(), Qt::LeftButton, {},
                          window.KVGrid1->visualRect(window.KVGrid1->currentIndex()).center());
    }
};

}   // namespace

TEST_F(PicturePrintsTest, TheStructureChartShowsFromThePrintMenuAndPrintsItsSheets)
{
    TFProdrefSt structure;
    structure.OpenForFactory();
    ShowWindowAt(structure, QSize(1200, 800));
    ClickTreeItem(*structure.TR, 0);
    QString level, shownObject;
    QList<int> drawn;
    QString bridged, uncut;
    int sheetImages = -1, pictureImages = -1;
    WhenModal([&](QWidget* window) {
        auto* chart = qobject_cast<TFProdrefStR*>(window);
        ASSERT_NE(chart, nullptr);
        level = chart->ComboBox1->currentText();
        shownObject = chart->ObjectLabel->text();
        drawn = chart->Chart.Boxes.keys();
        EXPECT_FALSE(chart->Image->pixmap().isNull());
        bridged = Bridged([&] { chart->PrintAct->trigger(); }, &sheetImages);
        SheetCount = 0;   // nothing cut: the picture itself prints
        uncut = Bridged([&] { chart->PrintAct->trigger(); }, &pictureImages);
        chart->reject();
    });
    structure.PrintMenu->actions().value(0)->trigger();   // "Структура объекта"
    EXPECT_EQ(level, QStringLiteral("участок"));
    EXPECT_EQ(shownObject, QStringLiteral("Предприятие: Комбинат"));
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (QList<int>{0, 1, 2, 3}));   // the units and the process stay below the level
    const QStringList lines = bridged.split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.value(0).endsWith(QStringLiteral("/шаблоны/Risk_DS1.jdbr"))) << bridged.toStdString();
    EXPECT_EQ(lines.value(1),
              QStringLiteral("P1=ОНВ: Комбинат~reportCaption=Организационно-технологическая структура объекта"));
    EXPECT_TRUE(bridged.contains(QStringLiteral("[DS4]"))) << bridged.toStdString();
    EXPECT_TRUE(bridged.contains(QStringLiteral("vestra-sheet2.png")));
    EXPECT_TRUE(LastSliced.endsWith(QStringLiteral("temp1.jpg")));
    EXPECT_TRUE(uncut.contains(LastSliced)) << uncut.toStdString();
    EXPECT_EQ(sheetImages, 2);   // the sheets print as pictures, not as their file names
    EXPECT_EQ(pictureImages, 1);
    EXPECT_FALSE(QFile::exists(LastSliced));   // the picture and its sheets are gone
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath(QStringLiteral("vestra-sheet1.png"))));

    // an equipment node prints no chart
    ClickTreeItem(*structure.TR, 4);
    structure.N23Click();
    EXPECT_EQ(ShownWindow<TFProdrefStR>(), nullptr);
    ForgetModalWatches();
}

TEST_F(PicturePrintsTest, TheBalanceSchemeFollowsTheUnitAndPrintsWithTheStructure)
{
    TFProdrefB window;
    OpenUnit12(window);
    EXPECT_EQ(window.pr->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("9204"));
    EXPECT_FALSE(window.Image->pixmap().isNull());
    EXPECT_EQ(window.Label1->text(), QStringLiteral("30 т"));    // the raw material of 2019
    EXPECT_EQ(window.Label2->text(), QStringLiteral("100 т"));   // the product
    EXPECT_TRUE(window.Label2->styleSheet().contains(QStringLiteral("red")));
    EXPECT_FALSE(window.Label1->styleSheet().contains(QStringLiteral("red")));
    const QImage plain = window.Picture;

    // with the structure elements: the header has the enterprise alone, the sheets print, and
    // the plain scheme is back on screen
    const QString structured = Bridged([&] { window.N7Click(); });
    QStringList lines = structured.split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.value(0).endsWith(QStringLiteral("/шаблоны/Схема материального баланса.jdbr")))
        << structured.toStdString();
    EXPECT_EQ(lines.value(1), QStringLiteral("zag=Предприятие: Комбинат"));
    EXPECT_TRUE(structured.contains(QStringLiteral("vestra-sheet1.png")));
    EXPECT_EQ(window.Picture, plain);
    EXPECT_FALSE(QFile::exists(LastSliced));

    // the plain scheme cut into one sheet prints its own picture with a line per path element
    SheetCount = 1;
    int images = -1;
    const QString single = Bridged([&] { window.ToolButton41Click(); }, &images);
    EXPECT_EQ(images, 1);
    EXPECT_TRUE(single.contains(QStringLiteral("zag=Предприятие: Комбинат\r\nПромплощадка: Площадка 1\r\n"
                                               "Производство: Производство аммиака\r\nЦех: Цех синтеза")))
        << single.toStdString();
    EXPECT_TRUE(single.contains(QStringLiteral("risbal.jpg"))) << single.toStdString();
    EXPECT_FALSE(single.contains(QStringLiteral("vestra-sheet1.png")));
    EXPECT_FALSE(QFile::exists(LastSliced));

    // a double click on "Баланс" draws the structure elements above the unit, one on the header
    // the plain scheme again
    QTest::mouseDClick(window.Label3, Qt::LeftButton);
    EXPECT_NE(window.Picture, plain);
    QTest::mouseDClick(window.Panel29, Qt::LeftButton);
    EXPECT_EQ(window.Picture, plain);
}

TEST_F(PicturePrintsTest, TableFourTwoPrintsFromTheStructureMenuExceptInVariantTwo)
{
    TFProdrefSt structure;
    structure.OpenForFactory();
    const QString gost = Bridged([&] { structure.N4217000620001Click(); });
    EXPECT_TRUE(gost.startsWith(MS.ProgramFolder + QStringLiteral("/шаблоны/EP_T42.jdbr\n"))) << gost.toStdString();
    EXPECT_TRUE(gost.contains(QStringLiteral("[DS1]")));
    EXPECT_TRUE(gost.contains(QStringLiteral("Цех синтеза")));
    const QString modified = Bridged([&] { structure.N421Click(); });
    EXPECT_TRUE(modified.contains(QStringLiteral("EP_T42M.jdbr"))) << modified.toStdString();
    MS.AppType = 2;
    const QString none = Bridged([&] { structure.N421Click(); });
    EXPECT_EQ(none, modified);   // the bridge heard nothing new
}
