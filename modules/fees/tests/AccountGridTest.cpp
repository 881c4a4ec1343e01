// The personal account's grid offscreen: the pictures of its first column, the computed columns of a
// row and the re-read on leaving the KPP and "Код:" fields.

#include "AccountTestSupport.h"
#include "FeeFixture.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/payments/PaymentLedger.h"
#include "modules/fees/ui/payments/AccountIcons.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <memory>

using namespace feecalc;

namespace {

class AccountGridTest : public FeeFixture
{
protected:
    static void SetUpTestSuite()
    {
        FeeFixture::SetUpTestSuite();
        Database->Exec(QStringLiteral("insert into KLKBK (ID, KBK, NAME, PKIND) values (1, '04811201041016000120', "
                                      "'Плата за размещение отходов', 0)"));
        Database->Exec(QStringLiteral(
            "insert into PAYMENT_ARRIVAL (ID, DTURNS, AMOUNT, APPTYPE, PDATE, PQ, PYEAR, OKATO, INN, KBK, RETREC, "
            "AN1, AN2, AL2, AS3, NOTINCLUDE) values ('A', 1, 100, 1, '2020-03-01', 1, 2020, '46204000000', "
            "'7701000003', '04811201041016000120', 2, 10, 20, 30, 40, 1)"));
        Database->Exec(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, DTURNS, AMOUNT, APPTYPE, PDATE, PQ, PYEAR, "
                                      "OKATO, INN) values ('B', 2, 50, 1, '2020-04-01', 2, 2020, '46204000000', "
                                      "'7701000003')"));
        Database->Transaction().Commit();
    }
    void SetUp() override
    {
        OpenData();
        UseAccountPayer();
    }

    static std::unique_ptr<TPersonalAccountWnd> Account()
    {
        auto window = OpenedAccount(2020);
        window->resize(900, 600);
        window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("A"), TLocateOptions());
        return window;
    }
    static QImage GridPicture(TPersonalAccountWnd& window) { return window.Grid->viewport()->grab().toImage(); }
    static void LeaveField(QLineEdit* field)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(field, &out);
    }
};

}   // namespace

TEST_F(AccountGridTest, TheFirstColumnDrawsTheStatusTheTickAndTheActMarks)
{
    const auto window = Account();
    TColumn* icons = window->Grid->Columns()[0];
    EXPECT_TRUE(icons->FieldName().isEmpty());
    EXPECT_EQ(icons->Title(), QStringLiteral("  "));
    // the legend shows each picture before its text
    const QString legend = window->LegendLabel->text();
    EXPECT_EQ(legend.count(QStringLiteral("<img src=\"data:image/png;base64,")), StatusIcons().size() + 3);
    EXPECT_TRUE(legend.contains(QStringLiteral("\">- отмечен")));
    window->show();
    QApplication::processEvents();

    const QImage plain = GridPicture(*window);
    window->TickAct->trigger();
    const QImage ticked = GridPicture(*window);
    EXPECT_NE(ticked, plain);
    window->TickAct->trigger();
    EXPECT_EQ(GridPicture(*window), plain);

    window->ActSetUpAct->setChecked(true);   // row A is left out of the act (NOTINCLUDE 1)
    const QImage excluded = GridPicture(*window);
    EXPECT_NE(excluded, plain);
    window->TickAct->trigger();              // now it is in the act
    EXPECT_NE(GridPicture(*window), excluded);
    window->TickAct->trigger();              // left out again, as the other tests expect
    window->hide();
}

TEST_F(AccountGridTest, EveryPictureIsDrawnAndTellsApartFromTheOthers)
{
    QList<QImage> pictures;
    for (const TStatusIcon& icon : StatusIcons())
        pictures << StatusPixmap(icon.Icon).toImage();
    for (TAccountMark mark : {TickedMark, InActMark, OutOfActMark})
        pictures << MarkPixmap(mark).toImage();
    const QImage blank = StatusPixmap(14).toImage();   // no writer sets 14: nothing drawn
    for (int i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].size(), QSize(AccountIconSize, AccountIconSize));
        EXPECT_NE(pictures[i], blank) << i;
        for (int j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
    }
}

TEST_F(AccountGridTest, ARowComputesItsKbkNameSplitTotalsAndInclusion)
{
    const auto window = Account();
    const auto value = [&window](const char* name) { return window->PaymentArrival->FieldByName(QString::fromLatin1(name))->AsFloat(); };
    EXPECT_EQ(window->PaymentArrival->FieldByName(QStringLiteral("KBKDet"))->AsString(),
              QStringLiteral("Плата за размещение отходов"));
    EXPECT_EQ(value("SUM_1"), 10);    // AN1
    EXPECT_EQ(value("SUM_2"), 50);    // AN2 + AL2
    EXPECT_EQ(value("SUM_3"), 40);    // AS3
    EXPECT_EQ(value("SUM_AN"), 30);
    EXPECT_EQ(value("SUM_AL"), 30);
    EXPECT_EQ(value("SUM_AS"), 40);
    EXPECT_EQ(value("SUM_ALL"), 100);
    EXPECT_EQ(window->PaymentArrival->FieldByName(QStringLiteral("INCLUDE"))->AsInteger(), 0);

    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("B"), TLocateOptions());
    EXPECT_TRUE(window->PaymentArrival->FieldByName(QStringLiteral("KBKDet"))->AsString().isEmpty());
    EXPECT_EQ(value("SUM_ALL"), 0);
    EXPECT_EQ(window->PaymentArrival->FieldByName(QStringLiteral("INCLUDE"))->AsInteger(), 1);
}

TEST_F(AccountGridTest, LeavingTheKppOrCodeFieldRereadsTheRowsOnlyWithATerritory)
{
    const auto window = Account();
    window->OKATOEdit->setText(QStringLiteral("46"));
    window->UpdateData();
    EXPECT_EQ(window->PaymentArrival->RecordCount(), 2);
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, DTURNS, AMOUNT, APPTYPE, PDATE, PQ, PYEAR, OKATO, "
                                   "INN) values ('C', 2, 5, 1, '2020-05-01', 2, 2020, '46204000000', '7701000003')"));
    LeaveField(window->CodeEdit);
    EXPECT_EQ(window->PaymentArrival->RecordCount(), 3);

    window->KppModeButton->click();
    window->KPPEdit->setText(QStringLiteral("7701"));   // the rows have no KPP
    LeaveField(window->KPPEdit);
    EXPECT_TRUE(window->PaymentArrival->IsEmpty());

    window->OKATOEdit->clear();
    window->KPPEdit->setText(QString());
    LeaveField(window->KPPEdit);   // no territory: the rows stay as read
    EXPECT_TRUE(window->PaymentArrival->IsEmpty());
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where ID = 'C'"));
}
