// The proposals on a disposal limit without windows: the enterprise's worksheet project and the
// rows of the regulation forms read through the limit documents' procedures.
//   build/bin/limit_core_tests --gtest_filter='OffersOnQuota*'

#include "WasteFixture.h"

#include "modules/waste/core/limits/LimitPrintTable.h"
#include "modules/waste/core/limits/OffersOnQuota.h"

namespace {

// Puts each test in the place of the head enterprise and frees the data module afterwards. The
// tests share no rows: each one inserts what it needs under ids of its own, so a new test has to
// pick ids that are not used here yet.
class OffersOnQuotaTest : public WasteFixture
{
protected:
    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override { FreeDataModule(); }

    // Reads a single value as text. The blanks around it are trimmed, so expected texts need no
    // padding.
    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params).trimmed(); }
};

TEST_F(OffersOnQuotaTest, WorksheetIsMadeOnceAndARowWithIdZeroCountsAsMissing)
{
    // The first call has to make the row. The three arguments land in KODP, REG and YEAR_, while
    // ID_LIMIT 5050 marks the row as a worksheet.
    const QString id = ProposalWorksheetId(QStringLiteral("0000002"), QStringLiteral("46"), 2025);
    EXPECT_EQ(value(QStringLiteral("select KODP || '|' || REG || '|' || YEAR_ || '|' || ID_LIMIT || '|' || NOTE from LIM_TIT where ID = ?"),
                    {id}),
              QStringLiteral("0000002|46|2025|5050|Планшет \"Предложения по лимиту размещения отходов\""));
    // The year plays no part in finding a worksheet: asking for 2026 gives back the one made for
    // 2025.
    EXPECT_EQ(ProposalWorksheetId(QStringLiteral("0000002"), QStringLiteral("46"), 2026), id);

    // This row matches in enterprise, region and ID_LIMIT, yet its id 0 cannot be told from
    // "nothing found". The next call must therefore make a second row with a real id instead of
    // returning 0.
    DM->ExecSql(QStringLiteral("insert into LIM_TIT (ID, KODP, REG, ID_LIMIT) values (0, '0000001001', '46203', '5050')"));
    const QString made = ProposalWorksheetId(QStringLiteral("0000001001"), QStringLiteral("46203"), 2025);
    EXPECT_NE(made, QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIM_TIT where ID = ? and ID_LIMIT = '5050'"), {made}), QStringLiteral("1"));
}

TEST_F(OffersOnQuotaTest, ClassZeroHeadingSortsAfterItsLinesAndRepeatedLinesAreKeptForProposals)
{
    // Class 0 is the special case of the numbering. The other headings get class * 1000, as 3000
    // for class 3 in the next test, but class 0 gets 600. Its lines count from 0 * 1000 + 1, so
    // they are 1 and 2 and sort before their own heading.
    const QVariantMap heading{{QStringLiteral("KL_OP"), 0}, {QStringLiteral("NKTV786"), QStringLiteral("Отходы 0 класса опасности")}};
    const QVariantMap line{{QStringLiteral("NKTV786"), QStringLiteral("Шлак")}, {QStringLiteral("NAME1"), QStringLiteral("Полигон")},
                           {QStringLiteral("FACT"), 2.0}};
    // The class asked for is ignored and the same line comes back twice, which gives the assembly
    // a certain repetition to keep or drop.
    const auto linesOf = [&](int) { return QList<QVariantMap>{line, line}; };
    const auto numbers = [](const QList<QVariantMap>& rows) {
        QList<int> result;
        for (const QVariantMap& row : rows)
            result.append(row.value(QStringLiteral("NMB")).toInt());
        return result;
    };
    // With the last argument false both equal lines stay, numbered 1 and 2. With true the second
    // is dropped and only 1 remains before 600.
    EXPECT_EQ(numbers(AssembleLimitPrintRows({heading}, linesOf, false, false)), (QList<int>{1, 2, 600}));
    EXPECT_EQ(numbers(AssembleLimitPrintRows({heading}, linesOf, false, true)), (QList<int>{1, 600}));
}

TEST_F(OffersOnQuotaTest, RegulationFormRowsComeFromTheProjectsPlacements)
{
    for (const char* statement : {
             "insert into KLO786 (KTV, NAME) values ('40211001624', 'Обтирочный материал')",
             "insert into KLOTX (ID, KODP, KOD, KTV786, NAME, KL_OP) values (9301, '0000001', '40211001624', '40211001624', "
             "'Ветошь', 3)",
             "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (9302, '0000001', '91920401603', 'Опилки', 0)",
             "insert into LIM_TIT (ID, KODP, REG, ID_LIMIT) values (9300, '0000001', '46', '5050')",
             "insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, WKIND) values (9303, 9300, 9301, 2)",
             "insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, WKIND) values (9304, 9300, 9302, 2)",
             "insert into WASTE_TEMPSTORE (ID, IDM, ID_LIMIT, KSX, LVALLK_HRAN) values (9305, 9301, 9300, 19, 12)",
             "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, FACT, ID_POLIG, KODP_P) values (9306, 9301, "
             "9300, 2, 2024, 5, 81, '0000002')",
             "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, NAME, GRORO) values (9307, 9301, 9300, 'Полигон Северный', "
             "'50-00002-З')",
             "insert into WASTE_PURPOSES (IDM, KCP, FACT) values (9307, 3, 1)",
             "insert into WASTE_PURPOSES (IDM, KCP, FACT) values (9307, 4, 2)",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    // Waste 9301 prints under its KLO786 name, not its own, and its stored 12 becomes NORM. The
    // supplier's purpose 3 gives FACT 1 and purpose 4 gives LFACT 2. The burial of 5 at object 81
    // makes the other line. Waste 9302 has no placements, so class 0 shows a heading alone. Number
    // 3002 is absent from the result: gaps in NMB are accepted, only the order counts.
    const QList<QVariantMap> rows = ReadProposalPrintRows(QStringLiteral("9300"), 1);
    QStringList printed;
    for (const QVariantMap& row : rows)
        printed.append(QStringList{row.value(QStringLiteral("NMB")).toString(), row.value(QStringLiteral("FLAG")).toString(),
                                   row.value(QStringLiteral("NKTV786")).toString(), row.value(QStringLiteral("NORM")).toString(),
                                   row.value(QStringLiteral("NAME1")).toString(), row.value(QStringLiteral("FACT")).toString(),
                                   row.value(QStringLiteral("GRORO1")).toString(), row.value(QStringLiteral("NAME3")).toString(),
                                   row.value(QStringLiteral("LFACT")).toString()}
                           .join(QLatin1Char('|')));
    // lines come by object name, a storage line (no burial object) first; the burial at the object
    // of others fills its free left block, the own object's burial is a line of its own
    EXPECT_EQ(printed, (QStringList{QStringLiteral("600|1|Отходы 0 класса опасности||||||"),
                                    QStringLiteral("3000|1|Отходы 3 класса опасности||||||"),
                                    QStringLiteral("3001|0|Обтирочный материал|12|Полигон Северный|1|50- 00002- З|Полигон Северный|2"),
                                    QStringLiteral("3003|0|Обтирочный материал|12|Полигон ТКО|5|||")}))
        << qPrintable(printed.join('\n'));
    // a proposal is one yearly amount: every yearly part of a form repeats the line's total
    for (const int form : {0, 1}) {
        const QList<QVariantMap> lines = ReadProposalPrintRows(QStringLiteral("9300"), form);
        // Form 0 has seven yearly parts and form 1 has nine.
        const int years = form == 0 ? 7 : 9;
        for (const QVariantMap& line : lines) {
            for (int year = 1; year <= years; ++year) {
                // The field suffix has two digits, so year 1 is read from FACT01 and LFACT01.
                const QString part = QStringLiteral("%1").arg(year, 2, 10, QLatin1Char('0'));
                const QString where = QStringLiteral("form %1, row %2, year %3").arg(form).arg(line.value(QStringLiteral("NMB")).toInt()).arg(part);
                EXPECT_EQ(line.value(QStringLiteral("FACT") + part), line.value(QStringLiteral("FACT"))) << qPrintable(where);
                EXPECT_EQ(line.value(QStringLiteral("LFACT") + part), line.value(QStringLiteral("LFACT"))) << qPrintable(where);
            }
        }
        // The rows are reached by index below, so a wrong count has to stop the test here. Indexes
        // 0 and 1 are the two headings.
        ASSERT_EQ(lines.size(), 4);
        // The loop above would also accept two empty values as equal, so real amounts are pinned
        // here. The last year is FACT07 for form 0 and FACT09 for form 1.
        EXPECT_EQ(lines[2].value(QStringLiteral("FACT%1").arg(years, 2, 10, QLatin1Char('0'))).toDouble(), 1.0);
        EXPECT_EQ(lines[2].value(QStringLiteral("LFACT01")).toDouble(), 2.0);
        EXPECT_EQ(lines[3].value(QStringLiteral("FACT07")).toDouble(), 5.0);
        // A line without an amount on the right keeps it null in the yearly parts too, not zero.
        EXPECT_TRUE(lines[3].value(QStringLiteral("LFACT07")).isNull());
    }
    // the issued limits' side of the procedures does not see the project
    EXPECT_TRUE(ReadLimitPrintRows(QStringLiteral("9300"), 2).isEmpty());
    // The second argument changes the template of form 0.
    EXPECT_EQ(ProposalFormTemplate(0, false), QStringLiteral("waste_limit04.dbr"));
    EXPECT_EQ(ProposalFormTemplate(0, true), QStringLiteral("waste_limit2014.dbr"));
    EXPECT_EQ(ProposalFormTemplate(1, true), QStringLiteral("waste_limit05.dbr"));
}

}   // namespace
