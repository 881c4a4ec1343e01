// The percentage shares, the indexation list and the extra values editor.

#include "FeeFixture.h"

#include "modules/fees/ui/waste/AddFieldsWnd.h"
#include "modules/fees/ui/waste/KindForm.h"
#include "modules/fees/ui/waste/PlataKoef.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

using namespace feecalc;

namespace {

class CoefficientWindowsTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Year = QStringLiteral("2019");
        for (const char* table : {"PLKOEF", "KIND", "KINDDOC"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
    }
    static QString Shares(const char* region)
    {
        return DM->QueryFirstValue(QStringLiteral("select count(*) || ':' || coalesce(max(cast(KOEF as integer)), -1) "
                                                  "|| ':' || coalesce(max(cast(KOEFM as integer)), -1) from PLKOEF where "
                                                  "REG = :pREG and YEAR_ = 2019"),
                                   {QLatin1String(region)});
    }
    static void SaveShares(const char* region, const char* federal, const char* local)
    {
        FS.Region = QLatin1String(region);
        TFPlataKoef window(nullptr);
        window.OpenPercentages();
        window.Koef->FieldByName(QStringLiteral("KOEF"))->SetAsString(QLatin1String(federal));
        window.Koef->FieldByName(QStringLiteral("KOEFM"))->SetAsString(QLatin1String(local));
        window.SaveButton->click();
    }
};

TEST_F(CoefficientWindowsTest, ADistrictsSharesAreTheSubjectsToo)
{
    SaveShares("77", "40", "20");
    EXPECT_EQ(Shares("77"), QStringLiteral("1:40:20"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PLKOEF")), QStringLiteral("1"));

    SaveShares("7701", "5", "");   // an empty share is none, for the subject too
    EXPECT_EQ(Shares("7701"), QStringLiteral("1:5:-1"));
    EXPECT_EQ(Shares("77"), QStringLiteral("1:5:-1"));
    DM->ExecSqlText(QStringLiteral("delete from PLKOEF where REG = '77'"));
    SaveShares("7701", "7", "3");   // the district's row is edited, the subject's made anew
    EXPECT_EQ(Shares("7701"), QStringLiteral("1:7:3"));
    EXPECT_EQ(Shares("77"), QStringLiteral("1:7:3"));
}

TEST_F(CoefficientWindowsTest, TheIndexationListStandsOnTheYearsDocument)
{
    for (const char* statement : {
             "insert into KINDDOC (IDNMD, DOC, DI) values (1020400112, 'Постановление 2018', '2018-01-01')",
             "insert into KINDDOC (IDNMD, DOC, DI) values (1020400000, 'Закон о бюджете', '2019-01-01')",
             "insert into KINDDOC (IDNMD, DOC, DI, UPD) values (1020400111, 'Постановление 2017', '2017-01-01', 1)",
             "insert into KIND (DOCID, YEAR_, KIND) values (1020400000, 2019, 2.33)",
             "insert into KIND (DOCID, YEAR_, KIND) values (1020400000, 2020, 2.45)",
         })
        DM->ExecSqlText(QString::fromUtf8(statement));
    TKINDFORM window(nullptr);
    EXPECT_EQ(window.Docs->FieldByName(QStringLiteral("IDNMD"))->AsInteger(), 1020400000);
    EXPECT_DOUBLE_EQ(window.Kinds->FieldByName(QStringLiteral("KIND"))->AsFloat(), 2.33);
    EXPECT_EQ(TKINDFORM::DocumentOfYear(2017), 1020400111);
    // the document's name and the coefficient take what the other column of their grid leaves
    window.resize(700, 400);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.DocGrid->Column(0)->Width(), window.DocGrid->viewport()->width() - 80 - 2);
    EXPECT_EQ(window.KindGrid->Column(1)->Width(), window.KindGrid->viewport()->width() - 50 - 2);
}

TEST_F(CoefficientWindowsTest, ExtraValuesShowTheKindsEdits)
{
    const auto shown = [](const TAddFieldsWnd& window) {
        QString states;
        for (const TDBEdit* edit : window.Edits)
            states += !edit->isVisibleTo(&window) ? QLatin1Char('-') : edit->isReadOnly() ? QLatin1Char('r') : QLatin1Char('w');
        return states;
    };
    TAddFieldsWnd starts(nullptr, 4, nullptr);
    EXPECT_EQ(shown(starts), QStringLiteral("rrr-"));
    EXPECT_EQ(starts.windowTitle(), QStringLiteral("Наличие на начало периода:"));
    TAddFieldsWnd ends(nullptr, 8, nullptr);
    EXPECT_EQ(shown(ends), QStringLiteral("rw--"));
    EXPECT_EQ(ends.Labels[0]->text(), QStringLiteral("находится на хранении:"));
    TAddFieldsWnd sent(nullptr, 1, nullptr);
    EXPECT_EQ(shown(sent), QStringLiteral("wwww"));
    EXPECT_TRUE(sent.OperatorNote->isVisibleTo(&sent));
}

}   // namespace
