// The permits window: a new permit's period, refused overlaps, a shortened permit's fee rows and the
// gaps filled when it closes.

#include "FeeFixture.h"

#include "modules/fees/ui/waste/PermissionsWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMessageBox>

using namespace feecalc;

namespace {

class PermissionsWndTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        for (const char* table : {"WASTE_PAYMENT", "WASTE_PMAIN"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        FS.Kodp = QStringLiteral("0000002");
    }
    static QString AddPermit(const char* from, const char* to)
    {
        const QString id = DM->NewId();
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMN, LIMD1, LIMD2, IDPOL) values "
                                       "(:pID, '0000002', '46', 2019, '46-1', :pD1, :pD2, -1)"),
                        {id, QDate::fromString(QLatin1String(from), Qt::ISODate),
                         QDate::fromString(QLatin1String(to), Qt::ISODate)});
        return id;
    }
    static void SetPeriod(TPermissionsWnd& window, const QDate& start, const QDate& end)
    {
        window.Permits->Edit();
        window.Permits->FieldByName(QStringLiteral("LIMD1"))->SetAsVariant(start);
        window.Permits->FieldByName(QStringLiteral("LIMD2"))->SetAsVariant(end);
        window.Permits->Post();
    }
};

TEST_F(PermissionsWndTest, NewPermitAndTheGapClosedOnClosing)
{
    {
        TPermissionsWnd window(nullptr, QStringLiteral("46"), 2019, 0, QString());
        EXPECT_FALSE(window.OkatoPanel->isVisibleTo(&window));
        window.AddPermit();
        const QDate tomorrow = QDate::currentDate().addDays(1);
        EXPECT_EQ(window.Permits->FieldByName(QStringLiteral("LIMD1"))->AsVariant().toDate(), tomorrow);
        EXPECT_EQ(window.Permits->FieldByName(QStringLiteral("LIMD2"))->AsVariant().toDate(), tomorrow.addDays(1825));
        EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE where NOTE like '%добавлен лимит%'")),
                  QStringLiteral("1"));
    }
    DM->ExecSqlText(QStringLiteral("delete from WASTE_PMAIN"));
    AddPermit("2019-01-01", "2019-03-31");
    AddPermit("2019-06-01", "2019-12-31");
    TPermissionsWnd window(nullptr, QStringLiteral("46"), 2019, 1, QString());
    EXPECT_TRUE(window.OkatoPanel->isVisibleTo(&window));
    window.close();
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select LIMD1 || ' ' || LIMD2 || ' ' || LIMN from WASTE_PMAIN where "
                                                 "NOLIMIT = 1")),
              QStringLiteral("2019-04-01 2019-05-31 ---"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from WASTE_PMAIN")), QStringLiteral("3"));
}

TEST_F(PermissionsWndTest, OverlapsAreRefusedAndShorteningAsksToClear)
{
    AddPermit("2017-01-01", "2018-12-31");
    const QString id = AddPermit("2019-01-01", "2021-12-31");
    for (const int year : {2019, 2020, 2021})
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (IDM, KODP, REG, YEAR_) values (:pIDM, '0000002', '46', "
                                       ":pYEAR)"),
                        {id, year});
    TPermissionsWnd window(nullptr, QStringLiteral("46"), 2019, 0, id);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_ANY_THROW(SetPeriod(window, QDate(2018, 3, 1), QDate(2018, 6, 30)));   // inside the first permit
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Периоды действия лимитов не должны пересекаться")));
    window.Permits->Cancel();

    const auto answer = [](QMessageBox::StandardButton button) {
        WhenModal([button](QWidget* box) { static_cast<QMessageBox*>(box)->button(button)->click(); });
    };
    answer(QMessageBox::No);
    SetPeriod(window, QDate(2020, 1, 1), QDate(2020, 12, 31));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from WASTE_PAYMENT")), QStringLiteral("3"));
    answer(QMessageBox::Yes);
    SetPeriod(window, QDate(2019, 1, 1), QDate(2021, 12, 31));   // widening leaves nothing out
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from WASTE_PAYMENT")), QStringLiteral("3"));
    answer(QMessageBox::Yes);
    SetPeriod(window, QDate(2020, 1, 1), QDate(2020, 12, 31));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select list(YEAR_) from WASTE_PAYMENT")), QStringLiteral("2020"));
}

}   // namespace
