// The goods declaration's title: made at the first opening, closed by its box, its territories.

#include "FeeFixture.h"

#include "modules/fees/ui/declaration/ProductDeclWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace feecalc;

namespace {

// Checks the goods declaration's title through its window and through the stored PRODUCTDECL_TITLE
// row. SetUp empties the table and sets the enterprise and year in FS, so the first UpdateDate
// finds no row and makes one. Later clicks and territory choices are expected in the table at
// once, with no separate save.
class ProductDeclWndTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        DM->ExecSqlText(QStringLiteral("delete from PRODUCTDECL_TITLE"));
        FS.Kodp = QStringLiteral("0000002");
        FS.Year = QStringLiteral("2024");
    }
    // The column name is put into the text because SQL cannot bind a name as a parameter; the key
    // matches what SetUp puts in FS.
    static QString Stored(const char* column)
    {
        return DM->QueryFirstValue(QStringLiteral("select %1 from PRODUCTDECL_TITLE where KODP = '0000002' and YEAR_ = "
                                                  "2024").arg(QLatin1String(column)));
    }
};

TEST_F(ProductDeclWndTest, TheFirstOpeningMakesAnOpenRowAndTheBoxClosesIt)
{
    TProductDeclWnd window(nullptr);
    window.UpdateDate();
    EXPECT_EQ(Stored("CLOSED"), QStringLiteral("0"));
    EXPECT_EQ(Stored("OKATO"), QString());
    EXPECT_FALSE(window.ClosedBox->isChecked());
    window.ClosedBox->click();
    EXPECT_EQ(Stored("CLOSED"), QStringLiteral("1"));
    // A second window for the same key has to find the stored row: the box comes up checked and
    // the count stays 1.
    TProductDeclWnd again(nullptr);
    again.UpdateDate();
    EXPECT_TRUE(again.ClosedBox->isChecked());
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PRODUCTDECL_TITLE")), QStringLiteral("1"));
}

TEST_F(ProductDeclWndTest, AnOkatoFillsTheOktmoOnlyWhileItIsEmpty)
{
    TProductDeclWnd window(nullptr);
    window.UpdateDate();
    window.SetTerritory(0, QStringLiteral("46204000000"));
    EXPECT_EQ(Stored("OKATO"), QStringLiteral("46204000000"));
    // Index 0 sets the OKATO, and as the OKTMO is still empty it is filled as well: 46204000000
    // gives 46704000.
    EXPECT_EQ(Stored("OKTMO"), QStringLiteral("46704000"));
    EXPECT_EQ(window.OkatoName->text(), QStringLiteral("Балашихинский район"));
    window.SetTerritory(1, QStringLiteral("46204501000"));   // an OKTMO never touches the OKATO
    // The value given was an OKATO code, 46204501000, and it is stored converted to its OKTMO.
    EXPECT_EQ(Stored("OKTMO"), QStringLiteral("46704501"));
    EXPECT_EQ(Stored("OKATO"), QStringLiteral("46204000000"));
    window.SetTerritory(0, QStringLiteral("46000000000"));
    // The OKTMO is no longer empty, so the new OKATO leaves it alone.
    EXPECT_EQ(Stored("OKTMO"), QStringLiteral("46704501"));
    window.SetTerritory(0, QString());   // nothing chosen: posted unchanged
    EXPECT_EQ(Stored("OKATO"), QStringLiteral("46000000000"));
}

}   // namespace
