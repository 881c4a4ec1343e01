// The land-use reports built from the database without the engine: rows, subtotals, year columns,
// period totals and measure levels as the report tables hold them.

#include "LandReportsFixture.h"

using namespace landuse;

namespace {

class LandReportsTest : public LandReportsFixture
{
};

// The rows whose P<Field> is the text.
QList<QStringList> RowsWith(const TLandReport& report, int field, const QString& text)
{
    QList<QStringList> rows;
    for (const QStringList& row : report.Rows)
        if (row.value(field - 1) == text)
            rows << row;
    return rows;
}

TEST_F(LandReportsTest, YearReportOfOneEnterpriseBreaksDownRightsAndUsesWithTheViolation)
{
    for (const char* region : {"50", "0"}) {
        TLandReportScope scope = Scope("0000009", 2010);
        scope.Reg = QString::fromLatin1(region);
        const TLandReport report = LandUseReport(*DM, scope);
        EXPECT_EQ(report.Variables, QStringList{QStringLiteral("Год=2010")});
        EXPECT_EQ(report.Column(1), (QStringList{QStringLiteral("50:01"), QStringLiteral("50:02"), QStringLiteral("50:03"),
                                                 QStringLiteral("Итого"), QStringLiteral("в том числе по видам права"), QString(),
                                                 QStringLiteral("в том числе по видам использования"), QString(), QString()}))
            << region;
        EXPECT_EQ(report.Column(8), QStringList(9, QString()));   // no enterprise names, no "Всего"
        EXPECT_EQ(report.Rows[0][5], QStringLiteral("1000"));
        EXPECT_EQ(report.Rows[0][6], QStringLiteral("1) площ. 50 м2. Срок действия: с 01.01.2010 по 31.12.2015 охранная зона;\r\n"
                                                    "2) Срок действия: по 01.06.2012 сервитут"));
        EXPECT_EQ(report.Rows[3][4], QStringLiteral("Количество 3"));
        EXPECT_EQ(report.Rows[3][5], QStringLiteral("1234"));
        EXPECT_EQ(report.Rows[4][1], QStringLiteral("собственник земельного участка"));
        EXPECT_EQ(report.Rows[4][4], QStringLiteral("2"));
        EXPECT_EQ(report.Rows[5][1], QStringLiteral("арендатор земельного участка"));
        EXPECT_EQ(report.Rows[6][3], QStringLiteral("Производство"));
        EXPECT_EQ(report.Rows[7][3], QStringLiteral("Склады"));
        EXPECT_EQ(report.Rows[8][3], QStringLiteral("с нарушением вида использования"));
        EXPECT_EQ(report.Rows[8][4], QStringLiteral("1"));
        EXPECT_EQ(report.Rows[8][5], QStringLiteral("200"));
        EXPECT_TRUE(RowsWith(report, 1, QStringLiteral("в том числе по категории земли")).isEmpty());
    }
}

TEST_F(LandReportsTest, YearReportOfSeveralEnterprisesNamesThemAndAddsTheGrandTotal)
{
    const TLandReport report = LandUseReport(*DM, Scope("0000008", 2010));
    EXPECT_EQ(report.Column(1), (QStringList{QStringLiteral("А-1"), QStringLiteral("Итого"), QStringLiteral("Б-1"),
                                             QStringLiteral("Итого"), QStringLiteral("Всего"), QStringLiteral("в том числе по видам права"),
                                             QString()}));
    EXPECT_EQ(report.Rows[0][7], QStringLiteral("Московская область Цех А"));
    EXPECT_EQ(report.Rows[4][4], QStringLiteral("Количество 2"));
    EXPECT_EQ(report.Rows[4][5], QStringLiteral("35"));
    EXPECT_EQ(report.Rows[4][7], QStringLiteral("Московская область Цех Б"));
}

TEST_F(LandReportsTest, ContaminationAndPurposeReportsOfTheYear)
{
    const TLandReport plots = ContaminationReport(*DM, Scope("0000009", 2010));
    ASSERT_EQ(plots.Rows.size(), 1);
    EXPECT_EQ(plots.Rows[0], (QStringList{QStringLiteral("Шламовое поле"), QStringLiteral("2,500"), QString(), QString(), QString(),
                                          QStringLiteral("слабая"), QStringLiteral("нет захламления"),
                                          QStringLiteral("очень сильная"), QString()}));
    const TLandReport uses = PurposeReport(*DM, Scope("0000009", 2010), TPlanSheets::Genplan, QStringLiteral("Заголовок"));
    EXPECT_EQ(uses.Variables, (QStringList{QStringLiteral("Год=2010"), QStringLiteral("Zag=Заголовок")}));
    ASSERT_EQ(uses.Rows.size(), 1);
    EXPECT_EQ(uses.Rows[0], (QStringList{QStringLiteral("Производство"), QStringLiteral("750,5"), QString()}));
}

TEST_F(LandReportsTest, FiveYearReportsTakeTheNewestFiveYearsWithData)
{
    const TLandReport years = LandUseYearsReport(*DM, Scope("0000007", 2010));
    EXPECT_EQ(years.Variables, (QStringList{QStringLiteral("Год=2005 - 2010"), QStringLiteral("Г1=2005"), QStringLiteral("Г2=2007"),
                                            QStringLiteral("Г3=2008"), QStringLiteral("Г4=2009"), QStringLiteral("Г5=2010")}));
    const QList<QStringList> heads = RowsWith(years, 1, QStringLiteral("Кадастровый номер участка"));
    ASSERT_EQ(heads.size(), 2);   // the number that looks like no plot is a plot
    EXPECT_EQ(heads[0][1], QStringLiteral("!@$#%&*()(*^&$%$"));
    EXPECT_EQ(heads[1][1], QStringLiteral("Р-1"));
    EXPECT_EQ(RowsWith(years, 1, QStringLiteral("Количество участков")).value(0).mid(1, 5),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));

    EXPECT_TRUE(LandUseYearsReport(*DM, Scope("0000007", 2002)).TemplateOnly);
    EXPECT_TRUE(ContaminationYearsReport(*DM, Scope("0000007", 2010)).TemplateOnly);

    EXPECT_EQ(LandUseYearsReport(*DM, Scope("0000009", 2010)).Variables.value(0), QStringLiteral("Год=2010 - 2010"));
    EXPECT_EQ(ContaminationYearsReport(*DM, Scope("0000009", 2010)).Variables.value(0), QStringLiteral("Год=2010 - 2010"));
    const TLandReport purpose = PurposeYearsReport(*DM, Scope("0000009", 2010), TPlanSheets::Genplan, QStringLiteral("З"));
    EXPECT_EQ(purpose.Variables, (QStringList{QStringLiteral("Год=2010"), QStringLiteral("Zag=З"), QStringLiteral("Г1=2010")}));
    ASSERT_EQ(purpose.Rows.size(), 1);
    EXPECT_EQ(purpose.Rows[0].mid(0, 2), (QStringList{QStringLiteral("Производство"), QStringLiteral("750,5")}));

    const TLandReport contamination = ContaminationYearsReport(*DM, Scope("0000009", 2010));
    EXPECT_EQ(contamination.Column(2).mid(0, 2), (QStringList{QStringLiteral("Шламовое поле"), QStringLiteral("2,5")}));
    EXPECT_EQ(contamination.Rows.size(), 8);
}

TEST_F(LandReportsTest, FiveYearLandUseLeavesAYearWithoutThePlotEmpty)
{
    const TLandReport report = LandUseYearsReport(*DM, Scope("0000008", 2010));
    EXPECT_EQ(report.Variables.mid(1), (QStringList{QStringLiteral("Г1=2008"), QStringLiteral("Г2=2009"), QStringLiteral("Г3=2010")}));
    const QList<QStringList> areas = RowsWith(report, 1, QStringLiteral("Площадь, м2"));
    ASSERT_EQ(areas.size(), 2);
    EXPECT_EQ(areas[1].mid(1, 3), (QStringList{QStringLiteral("20"), QString(), QStringLiteral("25")}));
    EXPECT_EQ(areas[1][6], QStringLiteral("Московская область Цех Б"));
    const QList<QStringList> counts = RowsWith(report, 1, QStringLiteral("Количество участков"));
    ASSERT_EQ(counts.size(), 3);   // each shop's "Итого" and "Всего"
    EXPECT_EQ(counts[1].mid(1, 3), (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(counts[2].mid(1, 3), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
    const QList<QStringList> rights = RowsWith(report, 1, QStringLiteral("собственник земельного участка"));
    ASSERT_EQ(rights.size(), 1);   // the grand total's breakdown
    EXPECT_EQ(rights[0].mid(1, 3), (QStringList{QStringLiteral("(0) 0"), QStringLiteral("(1) 10"), QStringLiteral("(1) 10")}));
}

TEST_F(LandReportsTest, AllotmentListsEachPlotsRecordsOfItsEarliestYear)
{
    const TLandReport year = AllotmentReport(*DM, Scope("0000005", 2007), std::nullopt);
    EXPECT_EQ(year.Variables, QStringList{QStringLiteral("Год=2007 году")});
    EXPECT_EQ(year.Column(1), (QStringList{QStringLiteral("Л-1"), QStringLiteral("С-1"), QString(), QString()}));
    EXPECT_EQ(year.Rows[0][4], QStringLiteral("Администрация"));
    EXPECT_EQ(year.Rows[0][9], QStringLiteral("01.03.2007"));
    EXPECT_EQ(year.Rows[0][10], QStringLiteral("01.03.2017"));
    EXPECT_EQ(year.Rows[1][8], QStringLiteral("Распоряжение № 12 от 01.04.2007"));   // the 2006 record
    EXPECT_EQ(year.Rows[1][9], QStringLiteral("05.05.2007"));
    EXPECT_EQ(year.Column(3).mid(1), (QStringList{QStringLiteral("П-1"), QStringLiteral("П-2"), QStringLiteral("П-3")}));

    const TLandReport period = AllotmentReport(*DM, Scope("0000005", 2010), TAllotmentPeriod{2003, 2007});
    EXPECT_EQ(period.Variables, QStringList{QStringLiteral("Год=2003 - 2007 гг")});
    EXPECT_EQ(period.Column(1).mid(4), (QStringList{QStringLiteral("Итого за 2006"), QStringLiteral("         2007")}));
    EXPECT_EQ(period.Column(2).mid(4), (QStringList{QStringLiteral("300,0"), QStringLiteral("100,0")}));

    // an enterprise whose land of the period came in one year
    EXPECT_EQ(AllotmentReport(*DM, Scope("0000004", 2010), TAllotmentPeriod{2005, 2010}).Column(1),
              QStringList{QStringLiteral("Р-5")});
    EXPECT_EQ(AllotmentReport(*DM, Scope("0000005", 2010), TAllotmentPeriod{2006, 2006}).Rows.size(), 0);
    EXPECT_EQ(AllotmentReport(*DM, Scope("0000005", 2010), TAllotmentPeriod{2007, 2003}).Rows.size(), 0);
}

TEST_F(LandReportsTest, ReclamationCarriesTheReclaimedAndWorkedOutAreasFromYearToYear)
{
    const TLandReport report = ReclamationReport(*DM, Scope("0000004", 2009));
    EXPECT_EQ(report.Column(1), (QStringList{QStringLiteral("Карьер 1"), QStringLiteral("Карьер 2"), QString()}));
    EXPECT_EQ(report.Rows[0][8], QString());   // a purpose outside the list
    EXPECT_EQ(report.Column(11).mid(1), (QStringList{QStringLiteral("0,000"), QStringLiteral("1,000")}));
    EXPECT_EQ(report.Column(12).mid(1), (QStringList{QStringLiteral("1,000"), QStringLiteral("3,000")}));
    EXPECT_EQ(report.Column(13).mid(1), (QStringList{QStringLiteral("6,000"), QStringLiteral("3,000")}));
    EXPECT_EQ(ReclamationReport(*DM, Scope("0000004", 2010)).Column(1),
              (QStringList{QStringLiteral("Карьер 2"), QString()}));

    const TLandReport measures = MeasuresReport(*DM, Scope("0000004", 2009));
    ASSERT_EQ(measures.Rows.size(), 1);   // a single measure has no subtotal
    EXPECT_EQ(measures.Rows[0].mid(0, 3), (QStringList{QStringLiteral("Карьер 2"), QStringLiteral("1) Посев трав"), QStringLiteral("2,000")}));
    EXPECT_EQ(measures.Rows[0][6], QStringLiteral("5,000"));
}

TEST_F(LandReportsTest, TopsoilRowPerEnterpriseWithTheSumOfSeveral)
{
    const TLandReport report = TopsoilReport(*DM, Scope("0000008", 2009));
    ASSERT_EQ(report.Rows.size(), 4);
    EXPECT_EQ(report.Rows[0].mid(0, 4), (QStringList{QStringLiteral("10,000"), QStringLiteral("0,000"), QStringLiteral("2,000"),
                                                     QStringLiteral("1,000")}));
    EXPECT_EQ(report.Rows[0][8], QStringLiteral("11,000"));
    EXPECT_EQ(report.Rows[0][9], QStringLiteral("Московская область Цех А"));
    EXPECT_EQ(report.Rows[1][0], QStringLiteral("20,000"));
    EXPECT_EQ(report.Rows[2][0], QStringLiteral("Всего"));
    EXPECT_EQ(report.Rows[3][0], QStringLiteral("30,000"));
    EXPECT_EQ(report.Rows[3][8], QStringLiteral("31,000"));
    EXPECT_TRUE(TopsoilReport(*DM, Scope("0000009", 2009)).Rows.isEmpty());   // all zero
}

TEST_F(LandReportsTest, ProjectReportsSelectTheProjectsRecords)
{
    const TLandReport plots = ProjectLandUseReport(*DM, Project);
    EXPECT_EQ(plots.Column(1), (QStringList{QStringLiteral("ПР-1"), QStringLiteral("ПР-2")}));
    EXPECT_EQ(plots.Column(5), (QStringList{QStringLiteral("сущ."), QString()}));

    const TLandReport items = ProjectPurposeReport(*DM, Project, TPlanSheets::Construction);
    ASSERT_EQ(items.Rows.size(), 1);
    EXPECT_EQ(items.Rows[0][3], QStringLiteral("существующий"));
    EXPECT_EQ(items.Rows[0][5], QStringLiteral("Лист 4; поз. 2"));
    EXPECT_TRUE(ProjectPurposeReport(*DM, Project, TPlanSheets::Genplan).Rows.isEmpty());

    const TLandReport acquired = ProjectAcquiredLandReport(*DM, Project);
    EXPECT_EQ(acquired.Column(1), (QStringList{QStringLiteral("ПР-2"), QString(), QString()}));
    EXPECT_EQ(acquired.Column(3), (QStringList{QStringLiteral("Д-1"), QStringLiteral("Д-2"), QStringLiteral("Д-3")}));

    const TLandReport contamination = ProjectContaminationReport(*DM, Project);
    ASSERT_EQ(contamination.Rows.size(), 1);
    EXPECT_EQ(contamination.Rows[0].mid(0, 4), (QStringList{QStringLiteral("2011"), QStringLiteral("2,000"), QStringLiteral("Пятно"), QString()}));

    const TLandReport reclamation = ProjectReclamationReport(*DM, Project, 2012);
    ASSERT_EQ(reclamation.Rows.size(), 3);
    EXPECT_EQ(reclamation.Column(1), (QStringList{QStringLiteral("Траншея"), QString(), QString()}));
    EXPECT_EQ(reclamation.Rows[1][10], reclamation.Rows[0][12]);
    EXPECT_EQ(reclamation.Rows[2][10], reclamation.Rows[1][12]);
    EXPECT_EQ(reclamation.Rows[0][3], QStringLiteral("4,000"));   // the plot's area in its year of disturbance

    const TLandReport measures = ProjectMeasuresReport(*DM, Project);
    EXPECT_EQ(measures.Column(1), (QStringList{QStringLiteral("Траншея"), QStringLiteral("Траншея"), QStringLiteral("Траншея"),
                                               QString(), QStringLiteral("в т.ч. по годам"), QStringLiteral("2010"),
                                               QStringLiteral("2011")}));
    EXPECT_EQ(measures.Column(3).mid(2, 2), (QStringList{QStringLiteral("Итого по участку"), QStringLiteral("Всего")}));
    EXPECT_EQ(measures.Rows[2][3], QStringLiteral("4,000"));
}

}   // namespace
