// The permits window: a new permit's period, refused overlaps, a shortened permit's fee rows and the
// gaps filled when it closes.

#include "FeeFixture.h"

#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/waste/PermissionsWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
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

namespace {

QString PickedOkato;

void AnswerOkato(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t, std::uint8_t,
                 const char*, const unsigned char*)
{
    ToShortString(PickedOkato, result);
}

// A permit of mode 1 with two wastes, one placed by the permit on a site of the territory 46401, the
// other placed nowhere.
class PermitPlacesTest : public PermissionsWndTest
{
protected:
    QString permit;

    void SetUp() override
    {
        PermissionsWndTest::SetUp();
        for (const char* table : {"LIMIT_PHSV", "WASTE_OKATO_LIST", "WASTE_SUPPLIERS", "POLIGONS"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        permit = AddPermit("2019-01-01", "2019-12-31");
        for (const QString& statement : {
                 QStringLiteral("insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, KTV, NKTV) values (81, :p, 91, '01', 'Шлак')"),
                 QStringLiteral("insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, KTV, NKTV) values (82, :p, 92, '02', 'Зола')"),
                 QStringLiteral("insert into POLIGONS (ID, NAME, OKATON) values (71, 'Полигон', '46401')"),
                 QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, FACT) values (61, 91, :p, 71, 5)"),
             })
            DM->ExecSqlText(statement, statement.contains(QLatin1String(":p")) ? QVariantList{permit} : QVariantList{});
        Siblings.CatShowKl = AnswerOkato;
    }
    void TearDown() override { Siblings.CatShowKl = nullptr; }
    static QStringList Wastes(const TPermissionsWnd& window)
    {
        QStringList names;
        for (window.Wastes->First(); !window.Wastes->Eof(); window.Wastes->Next())
            names << window.Wastes->FieldByName(QStringLiteral("NKTV"))->AsString();
        return names;
    }
};

TEST_F(PermitPlacesTest, ThePlacesTerritoriesAreEnteredOnceAndFilterTheWastes)
{
    TPermissionsWnd window(nullptr, QStringLiteral("46"), 2019, 1, permit);
    window.show();
    EXPECT_FALSE(window.FilterButton->isEnabled());   // no territory yet
    window.OkatoGrid->setFocus();
    for (const char* code : {"46401", "46401", "46000"}) {
        PickedOkato = QLatin1String(code);
        window.UpdateStatus();
        ASSERT_TRUE(window.AddAct->isEnabled());
        window.AddAct->trigger();
    }
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from WASTE_OKATO_LIST where IDM = :p"), {permit}).toInt(), 2);
    window.UpdateStatus();
    EXPECT_TRUE(window.FilterButton->isEnabled());
    EXPECT_EQ(window.StatusCount->text(), QStringLiteral("2"));

    window.Okatos->Locate(QStringLiteral("OKATO"), QStringLiteral("46401"), TLocateOptions());
    const struct
    {
        int Item;
        QStringList Shown;
        bool Legend;
    } filters[] = {{1, {QStringLiteral("Шлак")}, false},
                   {2, {QStringLiteral("Шлак"), QStringLiteral("Зола")}, true},
                   {0, {QStringLiteral("Шлак"), QStringLiteral("Зола")}, false}};
    for (const auto& filter : filters) {
        window.FilterItems[filter.Item]->trigger();
        EXPECT_EQ(Wastes(window), filter.Shown) << filter.Item;
        EXPECT_EQ(window.Legend->isVisibleTo(&window), filter.Legend) << filter.Item;
    }
    // the wastes follow the territory chosen: none is placed under 46000
    window.FilterItems[1]->trigger();
    window.Okatos->Locate(QStringLiteral("OKATO"), QStringLiteral("46000"), TLocateOptions());
    EXPECT_EQ(Wastes(window), QStringList());

    // with the territories' grid focused "Удалить" asks about the territory
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window.OkatoGrid->setFocus();
        window.DelAct->trigger();
    }
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from WASTE_OKATO_LIST where IDM = :p"), {permit}).toInt(), 1);
    EXPECT_EQ(window.Permits->RecordCount(), 1);
    window.close();
}

}   // namespace
