// The workbook loaders of reference data: nature users from registration applications, the
// register of waste disposal objects, the federal and regional waste catalogues and the commodity
// classifiers with their recoding.

#include "TattlerFixture.h"

#include "modules/journal/core/ApplicationsLoading.h"
#include "modules/journal/core/CommodityClassifiers.h"
#include "modules/journal/core/CommodityRecoding.h"
#include "modules/journal/core/GroroLoading.h"
#include "modules/journal/core/WasteCatalogueLoading.h"

#include "platform/sheet/Workbook.h"
#include "platform/sheet/testing/TestWorkbook.h"
#include "platform/text/Exception.h"

#include <QFile>
#include <QTemporaryDir>

namespace tattler {

namespace {

// An application form: the cells the loader reads, the others empty.
TXlsSheetRows Application(const QString& inn, const QString& name, const QString& dateInn)
{
    TXlsSheetRows rows(28, QStringList(23));
    const auto put = [&](int row, int column, const QString& text) { rows[row - 1][column - 1] = text; };
    put(19, 21, inn);
    put(20, 21, QStringLiteral("770101001"));
    put(10, 6, name);
    put(13, 2, QStringLiteral("г. Москва, ул. Заводская, 1"));
    put(15, 23, QStringLiteral("+7 495 000-00-00"));
    put(19, 10, dateInn);
    put(17, 8, QStringLiteral("01.02.2020"));
    put(25, 5, QStringLiteral("Иванов И. И."));
    return rows;
}

}   // namespace

class ReferenceLoadersTest : public TattlerFixture
{
protected:
    QString Book(const std::vector<std::pair<QString, TXlsSheetRows>>& sheets, const QString& name = {})
    {
        const QString path = folder_.filePath(name.isEmpty() ? QStringLiteral("book%1.xlsx").arg(++books_) : name);
        EXPECT_TRUE(WriteTestWorkbook(path, sheets));
        return path;
    }
    static TWorkbook Open(const QString& path)
    {
        TWorkbook book;
        book.Open(path);
        return book;
    }
    QString Value(const char* sql) { return DM->GetSqlValue(QString::fromUtf8(sql)); }

    QTemporaryDir folder_;
    int books_ = 0;
};

TEST_F(ReferenceLoadersTest, ApplicationsAddEachNewNatureUserOnce)
{
    QTemporaryDir applications;
    ASSERT_TRUE(WriteTestWorkbook(applications.filePath("a.xlsx"), Application("7709000001", "ООО \"Первый\"", "не дата")));
    ASSERT_TRUE(WriteTestWorkbook(applications.filePath("b.XLS"), Application("7709000001", "Повтор", "01.01.2021")));
    ASSERT_TRUE(WriteTestWorkbook(applications.filePath("c.xlsx"), Application("", "Без ИНН", "")));
    QFile(applications.filePath("note.txt")).open(QIODevice::WriteOnly);

    QList<TApplicant> applicants;
    EXPECT_EQ(ReadApplicationFolder(applications.path(), applicants), 3);
    ASSERT_EQ(applicants.size(), 1);
    EXPECT_EQ(applicants[0].Pnaz, QStringLiteral("ООО \"Первый\""));
    EXPECT_EQ(applicants[0].DateInn, QDate::currentDate());
    EXPECT_EQ(applicants[0].DateRegInn, QDate(2020, 2, 1));

    QString message;
    EXPECT_EQ(WriteApplicants(*DM, applicants, QStringLiteral("0"), message), 0);
    EXPECT_EQ(message, QStringLiteral("Необходимо выбрать субъект РФ"));
    EXPECT_EQ(WriteApplicants(*DM, applicants, QStringLiteral("77"), message), 1);
    EXPECT_EQ(WriteApplicants(*DM, applicants, QStringLiteral("77"), message), 0);
    EXPECT_EQ(Value("select INN || '/' || KPP from B0002 where KOD = '7709000001'"), QStringLiteral("7709000001/770101001"));
    EXPECT_EQ(Count("select count(*) from SPISOKKR where KODP = '7709000001' and NGDU = '77'"), 1);
    EXPECT_EQ(Value("select FIO || '/' || KODD from SPRDOLJ where KODP = '7709000001'"), QStringLiteral("Иванов И. И./1"));
}

TEST_F(ReferenceLoadersTest, DisposalObjectsReadTheirNumbersCodesAndKinds)
{
    EXPECT_EQ(GroroPurposeKind(QStringLiteral("хранение и Захоронение")), 3);
    EXPECT_EQ(GroroPurposeKind(QStringLiteral("ХРАНЕНИЕ")), 8);
    EXPECT_EQ(GroroPurposeKind(QStringLiteral("обезвреживание")), 3);
    EXPECT_EQ(GroroObjectCode(QStringLiteral("Полигон ТБО")), QStringLiteral("01"));
    EXPECT_EQ(GroroObjectCode(QStringLiteral("Шламохранилище")), QStringLiteral("04"));
    EXPECT_EQ(GroroObjectCode(QStringLiteral("Склад")), QString());
    EXPECT_EQ(GroroWasteCodes(QStringLiteral("7 31 100 01 72 4 Отходы из жилищ 40%"), true), QStringList{"73110001724"});
    EXPECT_EQ(GroroWasteCodes(QStringLiteral("7 31 100 01 72 4"), false), QStringList());

    Exec({"insert into KLO786 (KTV, NAME) values ('73110001724', 'Отходы из жилищ несортированные')",
          "insert into KLGRORO (ID, GRORO, NAME) values (8001, '50-00002-З-00012-010115', 'Старое имя')"});
    const QString path = Book({{"ГРОРО",
                                {{"Номер", "Наименование", "Назначение", "Отходы"},
                                 {"77-00001-Х-", "Полигон ТБО 'Восток'", "ХРАНЕНИЕ", "7 31 100 01 72 4 Отходы из жилищ 40%",
                                  "", "45000000000", "Москва", "ООО 'Эко'", "7701000002", "1000 (-)", "500"},
                                 {"00479-311214", "", "", "4 06 110 01 31 3 Масла"},
                                 {"50-00002-З-00012-010115", "Шламохранилище", "ХРАНЕНИЕ И ЗАХОРОНЕНИЕ",
                                  "9 11 200 02 39 4", "", "", "", "", "", "200 (150)"}}}});
    TGroroRegister staging;
    ReadGroroSheet(*DM, Open(path).Worksheets(1), staging);
    ASSERT_EQ(staging.Objects.size(), 2);
    const TGroroObject& dump = staging.Objects[0];
    EXPECT_EQ(dump.Groro, QStringLiteral("77-00001-Х-00479-311214"));
    EXPECT_EQ(dump.Name, QStringLiteral("Полигон ТБО \"Восток\""));
    EXPECT_EQ(dump.Kor, 8);
    EXPECT_EQ(dump.Wp, 1000);
    EXPECT_EQ(dump.Wt, 0);
    EXPECT_EQ(dump.Sp, 500);
    EXPECT_EQ(dump.Wastes, QStringLiteral("7 31 100 01 72 4 Отходы из жилищ 40%, 4 06 110 01 31 3 Масла"));
    EXPECT_EQ(staging.Objects[1].Kor, 3);
    EXPECT_EQ(staging.Objects[1].Wt, 150);
    ASSERT_EQ(staging.Links.size(), 3);
    EXPECT_EQ(staging.Links[0].Ktv786, QStringLiteral("73110001724"));
    EXPECT_EQ(staging.Links[0].Name786, QStringLiteral("Отходы из жилищ несортированные"));
    EXPECT_EQ(staging.Links[1].Idm, dump.Id);

    for (int pass = 0; pass < 2; ++pass)
        WriteGroroRegister(*DM, staging, TRegisterChange::Inclusion);
    EXPECT_EQ(Value("select ORO_CODE || '/' || KOR from KLGRORO where GRORO = '77-00001-Х-00479-311214'"), QStringLiteral("01/8"));
    EXPECT_EQ(Value("select NAME || '/' || ORO_CODE from KLGRORO where ID = 8001"), QStringLiteral("Шламохранилище/04"));
    EXPECT_EQ(Count("select count(*) from KLGRORO where GRORO like '50-00002%'"), 1);
    // The link of the object stored already goes to the stored row; none is written twice.
    EXPECT_EQ(Count("select count(*) from KLGRORO_WASTES where IDM = 8001 and KTV786 = '91120002394'"), 1);
    EXPECT_EQ(Count("select count(*) from KLGRORO_WASTES where GRORO starting with '77-00001'"), 2);

    Exec({"update KLGRORO set WASTES = '91120002394, 91120002395' where ID = 8001"});
    RebuildGroroLinks(*DM, staging);
    EXPECT_EQ(Count("select count(*) from KLGRORO_WASTES where IDM = 8001"), 2);
}

TEST_F(ReferenceLoadersTest, WasteCatalogueAddsMissingCodesAndBuildsTheRegionalOne)
{
    Exec({"insert into KLO786 (KTV, NAME) values ('40610001314', 'Масла')"});
    const TWorkbook book = Open(Book({{"1", {{"7 31 200 01 72 4", "Мусор"}, {"40610001314", "Масла"}}},
                                      {"2", {{"40611001310", "Без класса"}}},
                                      {"3", {}}}));
    QList<TCatalogueEntry> missing;
    ReadWasteCatalogue(*DM, book, true, missing);
    ASSERT_EQ(missing.size(), 2);
    EXPECT_EQ(missing[0].Ktv, QStringLiteral("73120001724"));
    EXPECT_EQ(LoadWasteCatalogue(*DM, missing), 2);
    EXPECT_EQ(LoadWasteCatalogue(*DM, missing), 0);
    EXPECT_EQ(Count("select count(*) from KLO786 where ISNEW = 1"), 2);

    QList<TCatalogueEntry> all;
    ReadWasteCatalogue(*DM, book, false, all);
    ASSERT_EQ(all.size(), 3);
    EXPECT_THROW(BuildNumberedRegionalCatalogue(*DM, all, QStringLiteral("10a"), QStringLiteral("РККО")), EConvertError);
    BuildNumberedRegionalCatalogue(*DM, all, QStringLiteral(" 1000 "), QStringLiteral("РККО"));
    EXPECT_EQ(Value("select NAME from KLOR where KTV = '1000'"), QStringLiteral("РККО"));
    EXPECT_EQ(Value("select KTV786 || '/' || KL_OP from KLOR where KTV = '1001'"), QStringLiteral("73120001724/4"));
    EXPECT_EQ(Value("select KTV786 from KLOR where KTV = '1003' and KL_OP is null"), QStringLiteral("40611001310"));

    for (int pass = 0; pass < 2; ++pass)
        BuildRegionalCatalogueFromCodes(*DM, all);
    EXPECT_EQ(Count("select count(*) from KLOR where KTV = KTV786"), 3);
}

TEST_F(ReferenceLoadersTest, CommodityClassifiersCarryGroupsAndLoadEachCodeOnce)
{
    QList<TCommodityEntry> goods;
    ReadCommodities(Open(Book({{"Перечень",
                                {{"Группа 1. Изделия", "G1", "8471", "1", "2"},
                                 {"Ноутбуки", "G1-1"},
                                 {"Планшеты", "G1-2", "8471 30"}}}})),
                    TCommodityClassifier::GoodsList, goods);
    ASSERT_EQ(goods.size(), 3);
    EXPECT_EQ(goods[1].KodTnved, QStringLiteral("8471"));
    EXPECT_EQ(goods[2].KodTnved, QStringLiteral("847130"));
    EXPECT_EQ(goods[2].Category, 1);
    EXPECT_EQ(goods[2].GroupId, 2);
    EXPECT_EQ(LoadCommodities(*DM, TCommodityClassifier::GoodsList, goods), 3);
    EXPECT_EQ(Value("select CATEGORY || '/' || GROUP_ID from KLPERTOVUP where KOD = 'G1-1'"), QStringLiteral("1/2"));

    QList<TCommodityEntry> rates;
    ReadCommodities(Open(Book({{"Ставки", {{"Группа 1", "1500", "R1"}, {"Группа 2", "1500,5", "R2"}}}})),
                    TCommodityClassifier::CollectionRates, rates);
    LoadCommodities(*DM, TCommodityClassifier::CollectionRates, rates);
    EXPECT_EQ(Count("select PAYMENT from KLPRODGROUP where KOD = 'R1'"), 1500);
    EXPECT_EQ(Count("select PAYMENT from KLPRODGROUP where KOD = 'R2'"), 0);

    QList<TCommodityEntry> ok;
    ReadCommodities(Open(Book({{"ОК", {{"Изделия", "100.10.10", "Прим."}, {"Повтор", "100.10.10"}}}})),
                    TCommodityClassifier::Ok0132014, ok);
    EXPECT_EQ(LoadCommodities(*DM, TCommodityClassifier::Ok0132014, ok), 1);
    EXPECT_EQ(Value("select BKOD || '/' || NAME from OK0132014 where KOD = '100.10.10'"), QStringLiteral("100/Изделия"));
}

TEST_F(ReferenceLoadersTest, RecodingFillsOnlyEmptyLinks)
{
    Exec({"insert into KLTNVED (KOD, NAME) values ('8471300000', 'Машины портативные')",
          "insert into KLTNVED (KOD, NAME) values ('8471410000', 'Прочие машины')",
          "insert into KLTNVED (KOD, NAME, KOD_OKDP2) values ('8471309000', 'Связанная', '26.99')",
          "insert into KLOK034 (KOD, NAME) values ('26.20.11', 'Компьютеры портативные')",
          "insert into KLOK034 (KOD, NAME) values ('26.20.13', 'Компьютеры')",
          "insert into KLOK034 (KOD, NAME) values ('26.20.14', 'Системы')",
          "insert into KLOK034 (KOD, NAME) values ('26.20.16', 'Устройства')"});
    QList<TRecodingEntry> staging;
    ReadRecoding(Open(Book({{"Перекодировка",
                             {{"ТН ВЭД", "Наименование", "ОКПД 2"},
                              {"8471 30", "Машины портативные", "26.20.11"},
                              {"8471 41", "Прочие", "26.20.13"},
                              {"", "", "26.20.14"},
                              {"", "", "26.20.16"}}}})),
                 TRecodingDirection::TnvedToOkpd2, staging);
    ASSERT_EQ(staging.size(), 4);
    EXPECT_EQ(staging[3].Kod1, QStringLiteral("847141"));

    const auto links = [&] {
        return DM->GetRows(QStringLiteral("select KOD, KOD_OKDP2 from KLTNVED union all select KOD, KOD_TNVED from KLOK034 "
                                          "order by 1"));
    };
    LoadRecoding(*DM, TRecodingDirection::TnvedToOkpd2, staging);
    EXPECT_EQ(Value("select KOD_OKDP2 from KLTNVED where KOD = '8471300000'"), QStringLiteral("26.20.11"));
    EXPECT_EQ(Value("select KOD_OKDP2 from KLTNVED where KOD = '8471309000'"), QStringLiteral("26.99"));
    EXPECT_EQ(Value("select KOD_OKDP2 from KLTNVED where KOD = '8471410000'"), QString());
    EXPECT_EQ(Count("select count(*) from KLOK034 where KOD_TNVED = '847141'"), 3);
    const auto before = links();
    LoadRecoding(*DM, TRecodingDirection::TnvedToOkpd2, staging);
    EXPECT_EQ(links(), before);
}

}   // namespace tattler
