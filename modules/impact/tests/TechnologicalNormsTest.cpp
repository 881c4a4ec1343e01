// The technological norms of emissions and discharges: the object's indicator, the coefficient and
// the comparison with the technique, the result tables "Сформировать" writes (twice the same), and
// the outlet helpers of the discharge page.

#include "ImpactFixture.h"

#include "modules/impact/core/TechnologicalNorms.h"

#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"

using namespace impactreg;

namespace {

const QString AcidPlant = QStringLiteral("0000001002");

TNormSource Source(double annual, const QString& code = QStringLiteral("0301"))
{
    return TNormSource{AcidPlant, QStringLiteral("1"), QStringLiteral("Труба"), {}, 2, 8000, {{code, QStringLiteral("Азот"), {}, 10, 0.5, annual}}};
}

TBatIndicator PerProduct(const QString& codes = QStringLiteral("0301"))
{
    TBatIndicator indicator;
    indicator.Codes = codes;
    indicator.Specific = 2;
    indicator.Divisor = 1000;
    indicator.SpecificUnit = QStringLiteral("кг/т");
    return indicator;
}

class TechnologicalNorms : public ImpactFixture
{
protected:
    static void SetUpTestSuite()
    {
        ImpactFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into KLZAV (KDZV, NAMEK, KOP) values ('0301', 'Азота диоксид', 3)",
                 "insert into KLZW (KZW, NAME, RKLOH, RKLOR) values ('901', 'Нитраты', '3', '2')",
                 "insert into KLZW (KZW, NAME, RKLOH) values ('902', 'Нитриты', '3')",
                 "insert into SPRNDTVP (ID, IDM, KODZW, NAMEZV, KLOP, EIVIBPROD, VIBPROD, KVIBPROD) values "
                 "('e1', 'a1', '0301,0304', 'Оксиды азота', '3', 'кг/т', 2, 1000)",
                 "insert into SPRNDTVP (ID, IDM, KODZW, NAMEZV, EIKONC, KONC) values ('e2', 'a1', '0301', 'Азота диоксид', "
                 "'мг/м3', 50)",
                 "insert into SPRNDTVP (ID, IDM, KODZW, NAMEZV, EIVIBPROD, VIBPROD, KVIBPROD) values "
                 "('d1', 'w1', '901,902', 'Азот', 'г/м3', 4, 1)",
                 // two sources of the acid plant: 7 works 8000 hours, 9 has no hours
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, OB, VR) values ('0000001002', 0, 7, '46203', 'Труба', 2, 8000)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, OB, VR) values ('0000001002', 0, 9, '46203', 'Фонарь', 1, 0)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, NZV, KONC2, MOS, MOG) values ('0000001002', 0, 7, '0301', "
                 "'Азота диоксид', 100, 0.04, 1)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, NZV, KONC2, MOS, MOG) values ('0000001002', 0, 9, '0301', "
                 "'Азота диоксид', 20, 0.02, 0.5)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, NZV, KONC2, MOS, MOG) values ('0000001002', 0, 9, '0337', "
                 "'Углерода оксид', 5, 0.1, 2)",
                 "insert into PEK (ID, KODP, REG, NT, YEAR_, NUM, P1, P5, P10, P15, P16, P17) values ('t1', '0000001002', "
                 "'46203', 77, 2024, '1', 'Азотная кислота', 'т', 'a1', '500', 'НДТ 5', 'ИТС 2-2019')",
                 "insert into PEK (ID, KODP, REG, NT, YEAR_, NUM, P1, P5, P11, P15) values ('t2', '0000001002', "
                 "'46203', 77, 2024, '2', 'Очистка стоков', 'м3', 'w1', '1000')",
                 "insert into KERNDT (ID, ID1, NIZ, KOD) values ('k1', 't1', '7', 0)",
                 "insert into KERNDT (ID, ID1, NIZ, KOD) values ('k2', 't1', '9', 0)",
                 // outlet 3 (id 31): 1000 m3 a year on 100 days of 10 hours; nitrates before and after
                 // treatment, nitrites before only
                 "insert into WATER_OBJ (KODP, ID, REG, NUM, KLASS, NAIM) values ('0000001002', 31, '46203', 3, 0, 'Выпуск')",
                 "insert into WATER_OBJ_CHAR (KODP, ID, YEAR_, HOURONDAYFACT, DAYONYEARFACT) values ('0000001002', 31, "
                 "2024, 10, 100)",
                 "insert into WATER_OBJ_VOLUME (KODP, ID, YEAR_, MONTHID, N_STAT, LIM, SLIM, BLIM) values ('0000001002', "
                 "31, 2024, 0, -1, 500, 200, 300)",
                 "insert into WATER_QUAL (ID, KODP, IDWO, MONID, YEAR_, KZW, BP, CY) values (1, '0000001002', 31, '3', "
                 "2024, '901', 0, 900)",
                 "insert into WATER_QUAL (ID, KODP, IDWO, MONID, YEAR_, KZW, BP, CY) values (2, '0000001002', 31, '3', "
                 "2024, '901', 1, 300)",
                 "insert into WATER_QUAL (ID, KODP, IDWO, MONID, YEAR_, KZW, BP, CY) values (3, '0000001002', 31, '3', "
                 "2024, '902', 0, 100)",
                 "insert into KERNDT (ID, ID1, NIZ, KOD) values ('k3', 't2', '31', 1)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    static TPermitScope scope()
    {
        return TPermitScope{AcidPlant, QStringLiteral("46203"), QStringLiteral("инженер"), 2024, true};
    }
    // The rows of nt, one line each of the columns.
    static std::string Lines(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }
    static std::string rows(int nt, const char* columns)
    {
        QStringList lines;
        for (const QVariantList& row : DM->SelectRows(
                 QStringLiteral("select %1 from pek where kodp=:kodp and nt=:nt order by cast(num as integer)").arg(QLatin1String(columns)),
                 QVariantList{AcidPlant, nt})) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells << cell.toString();
            lines << cells.join(QLatin1Char('|'));
        }
        return Lines(lines);
    }
    void SetUp() override
    {
        ImpactFixture::SetUp();
        FormatSettings().DecimalSeparator = QLatin1Char(',');
    }
    TFormatSettingsScope settings_;
};

TEST(TechnologicalNormsCalculator, TheObjectsIndicatorGivesTheCoefficientNormAndComparison)
{
    TFormatSettingsScope settings;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    const struct
    {
        double annual, volume;
        const char *object, *coefficient, *norm, *comparison;
    } cases[] = {
        {1.5, 500, "3", "0,666667", "1,00000000", "Т.п.объекта > НДТ в 1,500000 раза"},
        {1, 500, "2", "1", "1,00000000", "Т.п.объекта лучше НДТ"},
        {5, 500, "10", "0,2", "1,00000000", "Т.п.объекта > НДТ в 5,000000 раз"},
        {0, 500, "0", "1", "0,00000000", "Т.п.объекта лучше НДТ"},
    };
    for (const auto& c : cases) {
        const TObjectIndicator object = ObjectIndicator(PerProduct(), c.volume, {Source(c.annual)});
        EXPECT_EQ(object.Object, QString::fromUtf8(c.object)) << c.annual;
        ASSERT_TRUE(object.Coefficient);
        EXPECT_EQ(FormatFloat(QStringLiteral("0.######"), *object.Coefficient), QString::fromUtf8(c.coefficient));
        const TIndicatorNorm norm = IndicatorNorm(PerProduct(), object, c.volume);
        ASSERT_TRUE(norm.Norm);
        EXPECT_EQ(FloatToStrF(*norm.Norm, TFloatFormat::ffFixed, 15, 8), QString::fromUtf8(c.norm));
        EXPECT_EQ(norm.Comparison, QString::fromUtf8(c.comparison));
    }
    // Without production there is no object's indicator, so neither norm nor coefficient.
    const TObjectIndicator none = ObjectIndicator(PerProduct(), 0, {Source(1.5)});
    EXPECT_EQ(none.Object, QStringLiteral("мощность?"));
    EXPECT_FALSE(IndicatorNorm(PerProduct(), none, 0).Norm);
    EXPECT_FALSE(IndicatorNorm(PerProduct(), none, 0).Coefficient);
    // A concentration indicator: the largest concentration, the coefficient MIN / object.
    TBatIndicator concentration;
    concentration.Codes = QStringLiteral("0301");
    concentration.Concentration = 5;
    const TObjectIndicator measured = ObjectIndicator(concentration, 0, {Source(1.5)});
    EXPECT_EQ(measured.Object, QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(*IndicatorNorm(concentration, measured, 0).Coefficient, 0.5);
    EXPECT_DOUBLE_EQ(*IndicatorNorm(concentration, measured, 0).Norm, 1.5);
}

TEST(TechnologicalNormsCalculator, APollutantOfTwoIndicatorsTakesTheLastOnTheDataPage)
{
    const QList<TBatIndicator> indicators{PerProduct(QStringLiteral("0301, 0304")), PerProduct(QStringLiteral("0301"))};
    QList<TObjectIndicator> objects(2);
    objects[0].Coefficient = 0.5;
    objects[1].Coefficient = 0.25;
    EXPECT_DOUBLE_EQ(*SourceNormOfPollutant(Source(2).Pollutants[0], indicators, objects), 0.5);
    EXPECT_FALSE(SourceNormOfPollutant(Source(2, QStringLiteral("0337")).Pollutants[0], indicators, objects));
    EXPECT_EQ(BatCodes(indicators), (QStringList{QStringLiteral("0301"), QStringLiteral("0304")}));
    EXPECT_TRUE(IsInCommaList(QStringLiteral("0304"), QStringLiteral("0301, 0304")));
    EXPECT_FALSE(IsInCommaList(QStringLiteral("030"), QStringLiteral("0301")));
}

TEST_F(TechnologicalNorms, EmissionNormsAreWrittenTheSameTwice)
{
    for (int run = 0; run < 2; ++run) {
        WriteNormTables(*DM, scope(), TNormMedium::Emissions);
        EXPECT_EQ(rows(67, "p2,p14,p3,p4,p6,p7,p8"),
                  Lines({QStringLiteral("1|Азотная кислота|2|3|1|НДТ 5|ИТС 2-2019"),
                         QStringLiteral("2|Очистка стоков|0|0|||")}))
            << run;
        // Object: (1 + 0.5) t/year * 1000 / 500 = 3 kg/t against 2: k 2/3; the concentration
        // indicator 100 against 50: k 1/2. Pollutant 0301 of both takes the first.
        EXPECT_EQ(rows(68, "p2,p14,p4,p5,p6,p18,p1,p7,p8,p9,p10,p11,idpol,p16,p19,p12,p13,p17,p20,p21,p22,p23,p15,p24"),
                  Lines({
                      QStringLiteral("1|Азотная кислота|2|т|500|0301,0304|Оксиды азота|3|кг/т|2|кг/т|3|1,5|1,00000000|"
                                     "Т.п.объекта > НДТ в 1,500000 раза|||||||||"),
                      QStringLiteral("2|||||0301|Азота диоксид||мг/м3|50|мг/м3|100|1,5|1,50000000|"
                                     "Т.п.объекта > НДТ в 2,000000 раза|||||||||"),
                      QStringLiteral("3|в т.ч. 7 Труба||||0301|Азота диоксид||||т/год||1|||м3/с|2|8000|100|0,04|"
                                     "66,66666667|0,02666667|0,66666667|0,666667"),
                      QStringLiteral("4|  9 Фонарь||||0301|Азота диоксид||||т/год||0,5|||м3/с|1|0|20|0,02|13,33333333|"
                                     "0,01333333|0,33333333|0,666667"),
                  }))
            << run;
        // Source 9 has no hours: its raw values.
        EXPECT_EQ(rows(78, "p2,p14,p9,p3,p18,p4,p6,p7,p8"),
                  Lines({QStringLiteral("1|Азотная кислота|7|Труба|0301|Азота диоксид|3|11,57407407|0,02314815"),
                               QStringLiteral("2||9|Фонарь|0301|Азота диоксид|3|20|0,02")}))
            << run;
        EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from pek p join pek s on s.id=p.idm where p.nt=68 and s.nt=67")),
                  QStringLiteral("4"));
    }
}

TEST_F(TechnologicalNorms, TheSourcesPickerLeavesOutTheSourcesLinkedToAnyTechnology)
{
    const QList<TBatIndicator> indicators{PerProduct(QStringLiteral("0301,0304")), PerProduct(QStringLiteral("0337"))};
    EXPECT_EQ(SourcePickerFilter(*DM, scope(), indicators, false), QStringLiteral("!7;9"));
    EXPECT_EQ(SourcePickerFilter(*DM, scope(), indicators, true), QStringLiteral("!7;9/0301,0304;0337"));
    TPermitScope other = scope();
    other.Year = 2023;
    EXPECT_EQ(SourcePickerFilter(*DM, other, indicators, true), QStringLiteral("/0301,0304;0337"));
}

TEST_F(TechnologicalNorms, DischargeNormsCountTheMeasurementAfterTreatment)
{
    for (int run = 0; run < 2; ++run) {
        WriteNormTables(*DM, scope(), TNormMedium::Discharges);
        EXPECT_EQ(rows(69, "p2,p14,p3,p4"), Lines({QStringLiteral("1|Очистка стоков|1|2")})) << run;
        // 1000 m3 at 300 (after treatment) and 100: 0.0003 and 0.0001 t/year; the object's
        // indicator 0.0004 * 1 / 1000 against 4: k 1.
        EXPECT_EQ(rows(70, "p2,p14,p4,p5,p6,p1,p7,p8,p9,p10,p11,p16,p12,p13,p17,p15,idm"),
                  Lines({QStringLiteral("1|Очистка стоков|1|м3|1000|Азот||г/м3|4|г/м3|4E-7|0,00040000|||||"),
                               QStringLiteral("2|в т.ч. 3 Выпуск||||Нитраты||||т/год|0,0003||м3/год|1000|1000|0,00030000|"),
                               QStringLiteral("3|||||Нитриты||||т/год|0,0001|||||0,00010000|")}))
            << run;
        EXPECT_EQ(rows(79, "p2,p14,p9,p3,p4,p6,p7,p8"),
                  Lines({QStringLiteral("1|Очистка стоков|3|Выпуск|Нитраты|2|300,00000000|83,33333333"),
                               QStringLiteral("2||||Нитриты|3|100,00000000|27,77777778")}))
            << run;
    }
}

TEST_F(TechnologicalNorms, OutletsKeepTheirHoursHazardClassesAndMeasurementsWhenRenumbered)
{
    const struct
    {
        int typed;
        double perDay, days;
    } hours[] = {{300, 1, 300}, {8760, 24, 365}, {1000, 2, 365}};
    for (const auto& c : hours)
        EXPECT_EQ(SplitWorkingHours(c.typed), std::make_pair(c.perDay, c.days)) << c.typed;
    EXPECT_EQ(GetWaterPollutantHazardClass(*DM, QStringLiteral("901")), QStringLiteral("2"));
    EXPECT_EQ(GetWaterPollutantHazardClass(*DM, QStringLiteral("902")), QStringLiteral("3"));
    EXPECT_EQ(GetWaterPollutantHazardClass(*DM, QStringLiteral("999")), QString());

    DM->ExecQuerySQL(QStringLiteral("insert into water_obj (kodp,id,num,klass,naim) values (:kodp,51,5,1,'Новый')"), {AcidPlant});
    DM->ExecQuerySQL(QStringLiteral("insert into water_qual (id,kodp,idwo,monid,year_,kzw,bp,cy) values "
                                    "(9,:kodp,51,'5',2024,'901',0,1)"),
                     {AcidPlant});
    EXPECT_EQ(WriteOutletBack(*DM, 2024, TOutletEdit{AcidPlant, QStringLiteral("Сброс"), 51, 6, 2, 365, 500}), 61);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select num||' '||naim from water_obj where kodp=:k and id=61"), {AcidPlant}),
              QStringLiteral("6 Сброс"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select hourondayfact*dayonyearfact from water_obj_char where kodp=:k and id=61"),
                         {AcidPlant}).toDouble(),
              730);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select blim from water_obj_volume where kodp=:k and id=61"), {AcidPlant}).toDouble(),
              500);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select idwo||'/'||monid from water_qual where id=9")), QStringLiteral("61/6"));
}

}   // namespace
