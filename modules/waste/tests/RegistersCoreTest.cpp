// The state registers without widgets: the order list's stages, the list's filter conditions, the
// web addresses, the pickers' conditions and locate fields, and what the register writes (the used
// objects and a new disposal-object card) against the test database with the registers' demo rows.

#include "RegisterRows.h"
#include "WasteFixture.h"

#include "modules/waste/core/registers/OrderList.h"
#include "modules/waste/core/registers/RegisterData.h"
#include "modules/waste/core/registers/RegisterList.h"
#include "modules/waste/core/registers/RegisterWeb.h"
#include "modules/waste/core/sites/SiteRegister.h"

namespace {

TEST(RegisterOrdersTest, RegisterNumbersGiveTheirOrderOrAreUnrecognised)
{
    struct Case
    {
        const char* Groro;
        bool Recognised;
        const char* Number;
        const char* Date;
    };
    for (const Case& c : {Case{"46-00001-З-00479-010814", true, "479", "01.08.14"},
                          Case{"46-00001-З-479-01082014", true, "479", "01.08.2014"},
                          Case{"46-00001-З-А12-010814", true, "0", "01.08.14"},
                          Case{"45-00003-Х-00120-15031", false, "", ""},
                          Case{"45-00003-Х-00120", false, "", ""}}) {
        SCOPED_TRACE(c.Groro);
        const auto order = RegisterNumberOrder(QString::fromUtf8(c.Groro));
        ASSERT_EQ(order.has_value(), c.Recognised);
        if (order) {
            EXPECT_EQ(order->Number, QString::fromUtf8(c.Number));
            EXPECT_EQ(order->Date, QString::fromUtf8(c.Date));
        }
    }
}

TEST(RegisterOrdersTest, StagesListEachOrderOnceAndTheUnreadNumbersLast)
{
    const QDate august(2014, 8, 1);
    const QList<TOrderSourceRow> rows{
        {QStringLiteral("Приказ Росприроднадзора № 58 от 01.02.2020"), QString(), {}, QString(), QStringLiteral("45-00004-Х-00058-010220")},
        {QString(), QString(), {}, QStringLiteral("Исключен приказом № 77 от 05.05.21"), QStringLiteral("45-00005-Х-00077-050521")},
        {QString(), QStringLiteral("479"), august, QString(), QStringLiteral("46-00001-З-00479-010814")},
        {QString(), QStringLiteral("479"), august, QString(), QStringLiteral("46-00002-ХЗ-00479-010814")},
        {QString(), QStringLiteral("58"), QDate(2020, 2, 1), QString(), QStringLiteral("45-00006-Х-00058-010220")},
        {QString(), QString(), {}, QString(), QStringLiteral("45-00003-Х-00120-15031")},
        {QString(), QString(), {}, QString(), QStringLiteral("45-00007-Х")},
    };
    QList<int> stages;
    const TOrderList list = BuildOrderList(rows, [&](int stage, int, int) {
        if (stages.isEmpty() || stages.last() != stage)
            stages.append(stage);
    });
    EXPECT_EQ(stages, (QList<int>{1, 2, 3, 4}));
    QStringList names;
    for (const TOrderListRow& row : list.Orders)
        names << row.Mark + row.Name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("Приказ Росприроднадзора № 58 от 01.02.2020"),
                                  QStringLiteral("VИсключен приказом № 77 от 05.05.21"),
                                  QStringLiteral("Приказ № 479 от 01.08.2014"),
                                  QStringLiteral("Приказ № 479 от 01.08.14")}));
    EXPECT_EQ(list.Orders[2].Nmb, QStringLiteral("479"));
    EXPECT_EQ(list.Orders[3].PDate, QStringLiteral("01.08.14"));
    ASSERT_EQ(list.Unrecognised.size(), 2);
    EXPECT_EQ(list.Unrecognised[0].Name, QStringLiteral("Не распознан 45-00003-Х-00120-15031"));
    EXPECT_EQ(list.Unrecognised[1].Groro, QStringLiteral("45-00007-Х"));
}

TEST(RegisterAddressesTest, PathsKeepTheirFormAndEncodeTheValues)
{
    EXPECT_EQ(OnvObjectPath(QStringLiteral(" 46-0150-001234-П ")),
              QStringLiteral("/rpn/pto-uonvos/onv_registry?pcurrent_page=1&pper_page=20&plast_page=1&ffilter%5Bnumber%5D="
                             "46-0150-001234-%D0%9F&oinclusion_date=desc"));
    EXPECT_EQ(SanitaryConclusionsPath(QStringLiteral("7701&x=1")),
              QStringLiteral("/service/?oper=s&type=max&firmget_inn=7701%26x%3D1"));
    EXPECT_EQ(GroroRegistryPath(QString()), QStringLiteral("/activity/regulation/kadastr/groro/"));
    EXPECT_EQ(GroroRegistryPath(QStringLiteral("46-1 #")),
              QStringLiteral("/activity/regulation/kadastr/groro/?UF_ORO_NUMBER=46-1%20%23"));
}

TEST(RegisterConditionsTest, PickersLocateByLengthAndAcceptOnlyComparisons)
{
    EXPECT_EQ(GroroLocateField(QString(19, QLatin1Char('1'))), QStringLiteral("GRORO"));
    EXPECT_EQ(GroroLocateField(QString(18, QLatin1Char('1'))), QStringLiteral("ID"));
    EXPECT_EQ(OnvLocateField(QString(18, QLatin1Char('1'))), QStringLiteral("ID"));
    EXPECT_EQ(OnvLocateField(QString(17, QLatin1Char('1'))), QStringLiteral("REGN"));
    EXPECT_EQ(OnvLocateField(QString(19, QLatin1Char('1'))), QStringLiteral("REGN"));

    const auto waste = ParseGroroCondition(QStringLiteral("*47110101521"));
    ASSERT_TRUE(waste);
    EXPECT_TRUE(waste->Sql.contains(QStringLiteral("W.KTV786=:pX0")));
    EXPECT_EQ(waste->Params.value(0).second.toString(), QStringLiteral("47110101521"));
    const auto comparison = ParseGroroCondition(QStringLiteral("kodp='0000001' and KOR=2"));
    ASSERT_TRUE(comparison);
    EXPECT_EQ(comparison->Params.size(), 2);
    for (const char* refused : {"1=1 or ID>0", "ID='1'; delete from KLGRORO", "PASSWORD='x'", "ID in (select ID from B0002)"})
        EXPECT_FALSE(ParseGroroCondition(QString::fromLatin1(refused))) << refused;
    EXPECT_TRUE(ParseOnvCondition(QStringLiteral("REGN starting '46'")));
    EXPECT_FALSE(ParseOnvCondition(QStringLiteral("GRORO='1'")));
}

class RegistersCoreTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        LoadRegisterRows(*Database);
    }

protected:
    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override
    {
        DM->MainTR.Rollback();
        FreeDataModule();
    }

    static QStringList ids(const TGroroFilter& filter)
    {
        const TNamedSql sql = GroroListSelect(filter, QString(), false);
        QString text = sql.Sql;
        QVariantList values;
        // The named parameters in their order of appearance, as the work query takes "?".
        static const QRegularExpression name(QStringLiteral(":(p[A-Z0-9]+)"));
        for (auto match = name.globalMatch(sql.Sql); match.hasNext();) {
            const QString param = match.next().captured(1);
            for (const auto& [key, value] : sql.Params)
                if (key == param)
                    values << value;
        }
        text.replace(name, QStringLiteral("?"));
        QStringList result;
        for (const QStringList& row : SelectRowTexts(text, values))
            result << row.value(0);
        return result;
    }
};

TEST_F(RegistersCoreTest, ListFiltersKeepTheChosenObjects)
{
    TGroroFilter filter;
    EXPECT_EQ(ids(filter), (QStringList{QStringLiteral("68003"), QStringLiteral("68001"), QStringLiteral("68002")}));
    // Every class or every operation at once is no condition at all.
    TGroroFilter all = filter;
    all.Classes.fill(true);
    all.Operations.fill(true);
    EXPECT_EQ(GroroListSelect(all, QString(), false).Sql, GroroListSelect(filter, QString(), false).Sql);
    // Storage alone keeps the storage-and-burial numbers too.
    TGroroFilter storage = filter;
    storage.Operations[0] = true;
    EXPECT_EQ(ids(storage), (QStringList{QStringLiteral("68003"), QStringLiteral("68002")}));
    TGroroFilter both = filter;
    both.Operations[2] = true;
    EXPECT_EQ(ids(both), QStringList{QStringLiteral("68002")});
    // Class 1 and class 4 must both be present among an object's wastes.
    TGroroFilter classes = filter;
    classes.Classes[0] = true;
    EXPECT_EQ(ids(classes), QStringList{QStringLiteral("68001")});
    classes.Classes[3] = true;
    EXPECT_EQ(ids(classes), QStringList{QStringLiteral("68001")});
    classes.Classes[2] = true;
    EXPECT_TRUE(ids(classes).isEmpty());
    TGroroFilter forbidden = filter;
    forbidden.Forbidden = true;
    forbidden.RegionKey = QStringLiteral("46");
    EXPECT_EQ(ids(forbidden), QStringList{QStringLiteral("68001")});
    TGroroFilter region = filter;
    region.RegionKey = QStringLiteral("45");
    region.Extra = ValidityCondition(true);
    EXPECT_TRUE(ids(region).isEmpty());
    region.Extra = ValidityCondition(false);
    EXPECT_EQ(ids(region), QStringList{QStringLiteral("68003")});
    TGroroFilter order = filter;
    order.Extra = OrderCondition(QStringLiteral("479"), QDate(2014, 8, 1));
    order.Purpose = TGroroPurpose::Burial;
    EXPECT_EQ(ids(order), QStringList{QStringLiteral("68001")});
    // A value with an apostrophe is bound, not pasted.
    TGroroFilter quoted = filter;
    quoted.Extra = GroroStartsCondition(QStringLiteral("46' or '1'='1"));
    EXPECT_TRUE(ids(quoted).isEmpty());
}

TEST_F(RegistersCoreTest, MarksAddOnlyObjectsTheListDoesNotHold)
{
    DM->ExecSql(QStringLiteral("update KLGRORO set OKTMO=' 46704000 ' where ID=68001"));
    EXPECT_TRUE(ReadUsedObjects(QString()).isEmpty());
    EXPECT_EQ(WriteUsedObjects({QStringLiteral("68001"), QStringLiteral("68002")}, QStringLiteral("0000001"), QStringLiteral("46"), 2024), 2);
    EXPECT_EQ(WriteUsedObjects({QStringLiteral("68001")}, QStringLiteral("0000002"), QStringLiteral("46"), 2025), 0);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KODP||'|'||REG||'|'||YEAR_||'|'||OKTMO||'|'||GRORO from WASTE_ORO_LIST where KL_ID=68001")),
              QStringLiteral("0000001|46|2024|46704000|46-00001-З-00479-010814"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select coalesce(OKTMO, '<null>') from WASTE_ORO_LIST where KL_ID=68002")),
              QStringLiteral("<null>"));
    EXPECT_EQ(ReadUsedObjects(QStringLiteral("0000001")), (QSet<QString>{QStringLiteral("68001"), QStringLiteral("68002")}));
}

TEST_F(RegistersCoreTest, NewCardAddsAHiddenEnterpriseForAnUnknownOperator)
{
    TRegisterObject object{QStringLiteral("68001"), QStringLiteral(" 46-00001-З-00479-010814"), QStringLiteral("Полигон ТКО \"Восточный\""),
                           QStringLiteral("46204000000"), QStringLiteral("Балашиха"), QStringLiteral(" ООО \"Экоресурс\" "),
                           QStringLiteral(" 5001000001 "), QString()};
    const QString card = DisposalCardOf(object, TCardSource::Register);
    ASSERT_FALSE(card.isEmpty());
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select SNAZ||'|'||PNAZ||'|'||INN||'|'||HIDE from B0002 where KOD='5001000001'")),
              QStringLiteral("ООО \"Экоресурс\"|ООО \"Экоресурс\"|5001000001|1"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NGDU from SPISOKKR where KODP='5001000001'")), QStringLiteral("46"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KODP||'|'||NAME||'|'||BNP||'|'||OKATON||'|'||REG from POLIGONS where ID=?"),
                              QVariantList{card}),
              QStringLiteral("5001000001|Полигон ТКО \"Восточный\"|Балашиха|46204000000|50"));
    // A second call finds the card by its number.
    EXPECT_EQ(DisposalCardOf(object, TCardSource::Register), card);

    // The registration-number view marks the enterprise not shown and places it nowhere.
    object.Groro = QStringLiteral("46-00002-ХЗ-00479-010814");
    object.Inn = QStringLiteral("5001000002");
    object.Owner = QStringLiteral("ПАО \"Энергия\"");
    ASSERT_FALSE(CreateDisposalCard(object, TCardSource::RegistrationNumbers).isEmpty());
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select coalesce(HIDE, 0)||'|'||NOTSHOW from B0002 where KOD='5001000002'")),
              QStringLiteral("0|1"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from SPISOKKR where KODP='5001000002'")), QStringLiteral("0"));

    // Without a tax number: a known enterprise code builds the card, nothing else does.
    object.Inn.clear();
    object.Kodp = QStringLiteral("0000002");
    EXPECT_FALSE(CreateDisposalCard(object, TCardSource::Register).isEmpty());
    EXPECT_TRUE(CreateDisposalCard(object, TCardSource::RegistrationNumbers).isEmpty());
    object.Kodp = QStringLiteral("9999");
    EXPECT_TRUE(CreateDisposalCard(object, TCardSource::Register).isEmpty());
}

}   // namespace
