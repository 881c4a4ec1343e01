// The readers and writers of the reference-data loaders on small files and the test database: the
// KLADR DBF against KLREG, OKATO, OKTMO and TN VED.

#include "TattlerFixture.h"

#include "modules/journal/core/KladrImport.h"
#include "modules/journal/core/KlregCompare.h"
#include "modules/journal/core/NatureUserList.h"
#include "modules/journal/core/TerritoryLoaders.h"

#include "shared/data/DSToXML.h"
#include "shared/data/kvMemoryData.h"

#include "platform/dbf/DbfTable.h"

#include <QTemporaryDir>

namespace tattler {

namespace {

struct TKladrRecord
{
    const char* Code;
    const char* Name;
    const char* Status;
};

QString MakeKladr(const QTemporaryDir& folder, std::initializer_list<TKladrRecord> records,
                  TDbfCodePage codePage = TDbfCodePage::Windows1251)
{
    const QString path = folder.filePath(QStringLiteral("kladr.dbf"));
    TDbfTable::Create(path, {{"NAME", 'C', 40}, {"CODE", 'C', 13}, {"OCATD", 'C', 11}, {"STATUS", 'C', 1}},
                      TDbfFormat::DBase3, codePage);
    TDbfTable table;
    table.Open(path);
    table.SetCodePage(codePage);
    for (const TKladrRecord& r : records) {
        table.Append();
        table.SetString(QStringLiteral("NAME"), QString::fromUtf8(r.Name));
        table.SetString(QStringLiteral("CODE"), QString::fromLatin1(r.Code));
        table.SetString(QStringLiteral("OCATD"), QStringLiteral("45000000000"));
        table.SetString(QStringLiteral("STATUS"), QString::fromLatin1(r.Status));
        table.Post();
    }
    return path;
}

QVariantList KlregRow(const char* kod)
{
    const auto rows = DM->GetRows(QStringLiteral("select TIP, LEV, NAME from KLREG where KOD = ?"), {QString::fromLatin1(kod)});
    return rows.empty() ? QVariantList() : rows.front();
}

}   // namespace

class LoadersTest : public TattlerFixture
{
};

TEST_F(LoadersTest, KladrCodesAndLevels)
{
    EXPECT_EQ(KladrToRegionCode(QStringLiteral("5000000000000")), QStringLiteral("50"));
    EXPECT_EQ(KladrToRegionCode(QStringLiteral("7700000100000")), QStringLiteral("7700001"));
    EXPECT_EQ(KladrToRegionCode(QStringLiteral("0000000000000")), QString());
    const auto holdsOnly = [](QStringList held) { return [held](const QString& code) { return held.contains(code); }; };
    EXPECT_EQ(RegionCodeLevel(QStringLiteral("7700001"), holdsOnly({"7700"})), 2);
    EXPECT_EQ(RegionCodeLevel(QStringLiteral("7700001"), holdsOnly({})), 1);
    EXPECT_EQ(RegionCodeLevel(QStringLiteral("500100000001"), holdsOnly({"5001"})), 2);
    EXPECT_EQ(RegionCodeLevel(QStringLiteral("500100000001"), holdsOnly({"5001", "5001000"})), 3);
    EXPECT_EQ(RegionCodeLevel(QStringLiteral("123"), holdsOnly({})), std::nullopt);
}

TEST_F(LoadersTest, KladrTickedMissingRecordsLoadAtTheirLevel)
{
    QTemporaryDir folder;
    const QString path = MakeKladr(folder, {{"5000000000000", "Московская обл", "9"},
                                            {"7700000100000", "Зеленоград", "9"},
                                            {"0000000000000", "Пусто", "9"},
                                            {"7700000200000", "Не отмечен", "0"},
                                            {"6100000000000", "Ростовская обл", "0"}});
    Exec({"delete from KLREG where KOD in ('61', '7700', '7700001', '7700002')"});
    TKladrSource source(*DM);
    source.Open(path, TDbfCodePage::Windows1251);
    EXPECT_EQ(source.Visible().size(), 5);
    EXPECT_EQ(source.CountDifferences(), 4);   // 50 is held; the all-zero code is never held

    source.CodePrefix = QStringLiteral("77");
    source.Refilter();
    EXPECT_EQ(source.Visible().size(), 2);
    source.CodePrefix.clear();
    source.Limit = TRegionLimit::Region;
    source.Refilter();
    EXPECT_EQ(source.Visible().size(), 3);   // 50, 00 and 61
    source.Limit = TRegionLimit::None;
    source.Refilter();

    EXPECT_EQ(source.LoadTicked(), 1);   // 50 is held already, the all-zero code never loads
    EXPECT_EQ(KlregRow("7700001"), (QVariantList{7, 1, QStringLiteral("Зеленоград")}));
    Exec({"delete from KLREG where KOD = '7700001'", "insert into KLREG (KOD, NAME, TIP, LEV) values ('7700', 'ЦАО', 4, 1)"});
    source.SetAllTicks(true);
    source.SetTick(source.Visible().last(), false);
    EXPECT_EQ(source.LoadTicked(), 2);
    EXPECT_EQ(KlregRow("7700001").value(1), 2);
    EXPECT_EQ(KlregRow("7700002").value(1), 2);
    EXPECT_TRUE(KlregRow("61").isEmpty());
    EXPECT_TRUE(KlregRow("").isEmpty());

    Exec({"delete from KLREG where KOD = '50'"});
    source.SetTick(source.Visible().first(), true);
    EXPECT_EQ(source.LoadTicked(), 1);
    EXPECT_EQ(KlregRow("50").mid(0, 2), (QVariantList{2, 0}));
}

TEST_F(LoadersTest, KladrDosTableReadsCp866Names)
{
    QTemporaryDir folder;
    const QString path = MakeKladr(folder, {{"7700000000000", "Москва", "0"}}, TDbfCodePage::Cp866);
    TKladrSource source(*DM);
    source.Open(path, TDbfCodePage::Cp866);
    source.Table().Go(1);
    EXPECT_EQ(source.Table().AsString(QStringLiteral("NAME")), QStringLiteral("Москва"));
    source.Open(path, TDbfCodePage::Windows1251);
    source.Table().Go(1);
    EXPECT_NE(source.Table().AsString(QStringLiteral("NAME")), QStringLiteral("Москва"));
}

TEST_F(LoadersTest, OkatoLinesAndLoading)
{
    EXPECT_EQ(ReadOkatoLine(QStringLiteral("\"01201000000\";\"Алейский район\";")).value().Kod, QStringLiteral("01201000000"));
    EXPECT_EQ(ReadOkatoLine(QStringLiteral("45000000000; ;Москва")).value().Name, QStringLiteral("Москва"));
    EXPECT_FALSE(ReadOkatoLine(QStringLiteral("45000000000;;")).has_value());
    EXPECT_FALSE(ReadOkatoLine(QStringLiteral("450000;Москва")).has_value());

    const TOkatoEntry altai{QStringLiteral("01201802000"), QStringLiteral("Алейский сельсовет")};
    EXPECT_TRUE(WriteOkatoEntry(*DM, altai));
    const auto row = DM->GetRows(QStringLiteral("select TER, KOD1, KOD2, KOD3, STATUS, R1, R2, R3, R4, R5, RAZDEL from "
                                                "KLOKATO where KOD = '01201802000'"));
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row.front(), (QVariantList{QStringLiteral("1"), 201, 802, 0, 2, 1, 2, 1, 80, 2, 1}));
    EXPECT_FALSE(WriteOkatoEntry(*DM, altai));
    EXPECT_EQ(Count("select count(*) from KLOKATO where KOD = '01201802000'"), 1);
}

TEST_F(LoadersTest, OktmoGenerationsAndTheEndOfReading)
{
    Exec({"insert into KLOKATO (KOD, NAME, OKTMO) values ('45000000000', 'Москва', '45000000')"});
    const QStringList lines = {
        QStringLiteral("\"45\";\"000\";\"000\";\"\";\"\";\"1\";\"Москва\";\"\";\"\";\"\";\"\";\"01.01.2014\";\"\""),
        QStringLiteral("46;000;000;;;1;Московская область;;;;;нет даты;05.02.2020"),
    };
    QStringList file = lines;
    for (int i = 0; i < 10; ++i)
        file.append(QStringLiteral("заголовок;;;"));
    file.append(lines.at(0));
    const QList<TOktmoEntry> entries = ReadOktmoLines(file, [](const QString& code) { return OkatoOfOktmo(*DM, code); });
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).Oktmo, QStringLiteral("45000000"));
    EXPECT_EQ(entries.at(0).Okato, QStringLiteral("45000000000"));
    EXPECT_EQ(entries.at(1).Okato, QStringLiteral("0"));
    EXPECT_EQ(entries.at(0).DateIn, QDate(2014, 1, 1));
    EXPECT_FALSE(entries.at(1).DateIn.isValid());

    for (int load = 0; load < 2; ++load)
        for (const TOktmoEntry& entry : entries)
            WriteOktmoEntry(*DM, entry);
    EXPECT_EQ(DM->GetRows(QStringLiteral("select ORDER_NMB from KLOKTMO where KOD = '45000000' order by 1")).size(), 2u);
    EXPECT_EQ(Count("select max(ORDER_NMB) from KLOKTMO where KOD = '46000000'"), 2);
    EXPECT_EQ(Count("select count(*) from KLOKTMO where KOD = '45000000' and DATE_UPD is null"), 2);
}

TEST_F(LoadersTest, TnvedCodesLevelsAndSections)
{
    const QList<TTnvedEntry> sections =
        ReadTnvedLines(TTnvedKind::Sections, {QStringLiteral("head"), QStringLiteral("01|ЖИВЫЕ ЖИВОТНЫЕ|прим'ечание|")}, {});
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections.at(0).Kod, QStringLiteral("0100009999"));
    EXPECT_EQ(sections.at(0).Name, QStringLiteral("Живые животные"));

    const QList<TTnvedEntry> positionsFirst = ReadTnvedLines(
        TTnvedKind::Positions, {QStringLiteral("head"), QStringLiteral("01|01|Лошади|")},
        [](const QString& group) { return TnvedRazdelOf(*DM, group); });
    EXPECT_EQ(positionsFirst.at(0).Kod, QStringLiteral("0101000000"));
    EXPECT_EQ(positionsFirst.at(0).Razdel, QString());

    const QList<TTnvedEntry> groups = ReadTnvedLines(
        TTnvedKind::Groups,
        {QStringLiteral("head"), QStringLiteral("01|01|Живые|"), QStringLiteral("01|01|Живые животные|прим|")}, {});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.at(0).Kod, QStringLiteral("0100000000"));
    EXPECT_EQ(groups.at(0).Prim, QStringLiteral("прим"));   // the first letter as it is
    EXPECT_TRUE(WriteTnvedEntry(*DM, sections.at(0)));
    EXPECT_TRUE(WriteTnvedEntry(*DM, groups.at(0)));
    EXPECT_FALSE(WriteTnvedEntry(*DM, groups.at(0)));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select PRIM from KLTNVED where KOD = '0100009999'")), QStringLiteral("примечание"));
    EXPECT_EQ(TnvedRazdelOf(*DM, QStringLiteral("01")), QStringLiteral("01"));
}

TEST_F(LoadersTest, NatureUsersTheRegisterLacksAreAddedWithTheirRegion)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.xml"));
    {
        TkvMemoryData list;
        for (const char* field : {"KOD", "INN", "SNAZ", "ADR"})
            list.FieldDefs().Add(QString::fromLatin1(field), ftString, 60);
        list.Open();
        const char* rows[][3] = {{"0000001", "7701000001", "Известное по ИНН"},
                                 {"0000077", "", "Без ИНН"},
                                 {"5001123456", "5001123456", "Новое в районе"},
                                 {"6100000001", "6100000001", "Новое в области"}};
        for (const auto& row : rows) {
            list.Append();
            list.FieldByName(QStringLiteral("KOD"))->SetAsString(QString::fromUtf8(row[0]));
            list.FieldByName(QStringLiteral("INN"))->SetAsString(QString::fromUtf8(row[1]));
            list.FieldByName(QStringLiteral("SNAZ"))->SetAsString(QString::fromUtf8(row[2]));
            list.Post();
        }
        SaveDataSetAsXmlPacket(&list, path, false, 1, false, false);
    }
    TDataPacket packet(path);
    const TNatureUserCounts counts = LoadNatureUsers(*DM, packet);
    EXPECT_EQ(counts.Read, 4);
    EXPECT_EQ(counts.Matches, 2);
    EXPECT_EQ(counts.Added, 2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NGDU from SPISOKKR where KODP = '5001123456'")), QStringLiteral("5001"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NGDU from SPISOKKR where KODP = '6100000001'")), QStringLiteral("61"));
    EXPECT_EQ(Count("select count(*) from B0002 where KOD = '0000077'"), 0);
    TDataPacket again(path);
    EXPECT_EQ(LoadNatureUsers(*DM, again).Added, 0);
}

TEST_F(LoadersTest, ComparisonLines)
{
    EXPECT_EQ(KlregDifferenceLine(*DM, QStringLiteral("77"), QStringLiteral("г. Москва")), QString());
    EXPECT_EQ(KlregDifferenceLine(*DM, QStringLiteral("77"), QStringLiteral("Москва")),
              QStringLiteral("один код и разные наименования 77 Москва"));
    EXPECT_EQ(KlregDifferenceLine(*DM, QStringLiteral("99"), QStringLiteral("Нигде")),
              QStringLiteral("нет такого кода 99 Нигде"));
}

}   // namespace tattler
