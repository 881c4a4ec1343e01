// The placement objects window through its opener: the OKTMO it returns, "-1" for an empty list, the
// row a key finds, the row count in its status bar, and the permit's reporting requisites it keeps.

#include "FeeFixture.h"

#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/waste/ObjectInfoWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>

using namespace feecalc;

namespace {

class ObjectInfoWndTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Kodp = QStringLiteral("0000001");
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2020");
        for (const char* table : {"WASTE_ORO_LIST", "WASTE_SUPPLIERS", "WASTE_ACCOMODATION", "WASTE_TEMPSTORE",
                                  "WASTE_PMAIN", "KLGRORO"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMN, LIMD1, LIMD2, IDPOL) values "
                                       "(100, '0000001', '46', 2020, '1', '2020-01-01', '2020-12-31', -1)"));
    }
    static QString Open(int selectMode, const QString& key, const std::function<void(TObjectInfoWnd*)>& handle = {})
    {
        if (handle)
            WhenModal([handle](QWidget* shown) { handle(static_cast<TObjectInfoWnd*>(shown)); });
        return RunFeeChoice(QStringLiteral("ShowObjectInfoWindow"), {selectMode, QStringLiteral("100"), key});
    }
};

TEST_F(ObjectInfoWndTest, SelectModeReturnsTheChosenObjectsOktmo)
{
    EXPECT_EQ(Open(1, QString()), QStringLiteral("-1"));   // empty even after filling from the permits

    for (const char* statement : {
             "insert into WASTE_ORO_LIST (ID, KODP, REG, YEAR_, GRORO, OKATO, OKTMO) values (1, '0000001', '46', 2020, "
             "'46-00001-З-00001-010120', '46204000000', '46704000')",
             "insert into WASTE_ORO_LIST (ID, KODP, REG, YEAR_, GRORO, OKATO, OKTMO) values (2, '0000001001', '46203', "
             "2020, '46-00002-З-00002-010120', '46204501000', '46704501')",
         })
        DM->ExecSqlText(QString::fromUtf8(statement));
    // a key with a hyphen is a registration number, one without an OKATO code
    EXPECT_EQ(Open(1, QStringLiteral("46-00002-З-00002-010120"), [](TObjectInfoWnd* w) { w->ChooseAct->trigger(); }),
              QStringLiteral("46704501"));
    EXPECT_EQ(Open(1, QStringLiteral("46204000000"), [](TObjectInfoWnd* w) { w->ChooseAct->trigger(); }),
              QStringLiteral("46704000"));
    EXPECT_EQ(Open(1, QString(), [](TObjectInfoWnd* w) {
                  // The status bar counts the rows; "Поиск" is Ctrl+F.
                  EXPECT_EQ(w->CountLabel->text(), QStringLiteral("2"));
                  EXPECT_EQ(w->FindAct->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
                  // the name takes what the number, OKTMO and INN leave, less 18
                  w->resize(900, 600);
                  QApplication::processEvents();
                  EXPECT_EQ(w->Grid->Column(1)->Width(), w->Grid->viewport()->width() - 150 - 90 - 90 - 18);
                  w->BackAct->trigger();
              }),
              QString());
    // viewing hides "Выбор" and returns nothing; the requisites typed stay with the permit
    EXPECT_EQ(Open(0, QString(), [](TObjectInfoWnd* w) {
                  EXPECT_FALSE(w->ChooseAct->isVisible());
                  w->Permit->Edit();
                  w->Permit->FieldByName(QStringLiteral("RECN"))->SetAsString(QStringLiteral("15"));
                  w->Flags[0]->click();
                  w->BackAct->trigger();
              }),
              QString());
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select RECN from WASTE_PMAIN where ID = 100")), QStringLiteral("15"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select FL1 from WASTE_ORO_LIST where ID = 1")), QStringLiteral("1"));
}

}   // namespace
