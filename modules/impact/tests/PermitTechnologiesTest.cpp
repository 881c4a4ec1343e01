// The reference of best available techniques and Section II of the permit application on the test
// database: the media and latest editions of the ITS documents, new codes, the pollutant groups of
// the indicators, the calculated columns of a technology and what a chosen technique writes, the
// approved quotas with their totals, and the spreadsheet export into the shipped template.

#include "ImpactFixture.h"

#include "modules/impact/core/BatReference.h"
#include "modules/impact/core/PermitTechnologies.h"
#include "modules/impact/core/TechnologyExport.h"

#include "platform/sheet/Workbook.h"
#include "platform/testing/TestPaths.h"

#include <QTemporaryDir>

using namespace impactreg;

namespace {

// Its first seven characters are the group code that scope(false) passes; the figures test adds a
// second unit, 0000001001, under the same prefix.
const QString AcidPlant = QStringLiteral("0000001002");

// The suite's rows are committed once and shared, so every test has to leave them as it found
// them: those that write through DM end with MainTR.Rollback(), or delete their rows and commit. A
// row left behind would change the counts and totals of the tests that run later.
class PermitTechnologies : public ImpactFixture
{
protected:
    // This static hides the base's function of the same name, and the framework calls just this
    // one, hence the explicit call of the base set-up before the inserts.
    static void SetUpTestSuite()
    {
        ImpactFixture::SetUpTestSuite();
        // Codes 4, 7 and 9 share npp 2, which makes them editions of one document. Processes point
        // to an edition by kod, with sreda 1 for air and 2 for water, and pollutant groups point
        // to a process by idm. Group p2 has a name but an empty code list, for the counting of
        // codes below.
        for (const char* statement : {
                 "insert into KLZAV (KDZV, NAMEK, KOP) values ('0602', 'Бензол', 2)",
                 "insert into KLZAV (KDZV, NAMEK, KOP) values ('0301', 'Азота диоксид', 3)",
                 "insert into KLZW (KZW, NAME, RKLOH, RKLOR) values ('901', 'Нитраты', '3', '2')",
                 "insert into KLZW (KZW, NAME, RKLOR) values ('902', 'Нитриты', '4')",
                 // ITS 4 (npp 2) for air only, editions 7 and 9 of it with water processes
                 "insert into SPRNDT (KOD, NPP, NAME, SNAME, PRICMPR) values ('4', 2, 'ИТС кислот', 'ИТС 2-2015', 'Приказ 1')",
                 "insert into SPRNDT (KOD, NPP, NAME, SNAME, PRICMPR) values ('7', 2, 'ИТС кислот', 'ИТС 2-2017', 'Приказ 2')",
                 "insert into SPRNDT (KOD, NPP, NAME, SNAME, PRICMPR) values ('9', 2, 'ИТС кислот', 'ИТС 2-2019', 'Приказ 3')",
                 "insert into SPRNDTV (ID, KOD, SREDA, PROCESS, XAR, SHIFR, TP) values ('a1', '4', 1, 'Абсорбция', "
                 "'под давлением', 'НДТ 5', 'т')",
                 "insert into SPRNDTV (ID, KOD, SREDA, PROCESS, TP) values ('a2', '9', 1, 'Очистка газов', 'т')",
                 "insert into SPRNDTV (ID, KOD, SREDA, PROCESS, TP) values ('w1', '9', 2, 'Очистка стоков', 'м3')",
                 "insert into SPRNDTVP (ID, IDM, KODZW, NAMEZV) values ('p1', 'a1', '0301,0304', 'Оксиды азота')",
                 "insert into SPRNDTVP (ID, IDM, KODZW, NAMEZV) values ('p2', 'a1', '', 'Пыль')",
                 "insert into SPRNDTVP (ID, IDM, KODZW, NAMEZV) values ('p3', 'w1', '901', 'Нитраты')",
                 "insert into SPRNDTVP (ID, IDM, KODZW, NAMEZV) values ('p4', 'w1', '902', 'Нитриты')",
                 // a source of height 12.5 and diameter 0.8 with a class II and a class III pollutant
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, NZ, NNZ, VS, DI) values ('0000001002', 0, 4, '46203', "
                 "'Труба', 2, 'Цех 2', 12.5, 0.8)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV) values ('0000001002', 0, 4, '0602')",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV) values ('0000001002', 0, 4, '0301')",
             })
            Database->Exec(QString::fromUtf8(statement));
        // The commit puts these rows out of reach of the rollbacks in the tests, which then undo
        // just the tests' own writes.
        Database->Transaction().Commit();
    }
    static TPermitScope scope(bool leaf = true)
    {
        // The values have to agree with the rows: 46203 is the reg of the source and of the
        // technologies, the user name is the one put into zaya_factorylist, and 2024 is the year_
        // that technology() writes.
        return TPermitScope{leaf ? AcidPlant : QStringLiteral("0000001"), QStringLiteral("46203"), QStringLiteral("инженер"),
                            2024, leaf};
    }
    // The answer comes back as text, so even a count is compared with a string such as "2".
    static QString sql(const QString& text, const QVariantList& params = {}) { return DM->GetSQL(text, params); }
    // Adds an uncommitted technology row (nt 77) that the calling test rolls back. An empty p10 or
    // p11 is stored as null, meaning no technique of that medium, while p15 stays text so that
    // both "1.5" and "2,5" can be tried.
    static void technology(const QString& id, const QString& kodp, const QString& p10, const QString& p11,
                           const QString& p15)
    {
        DM->ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_,num,p1,p10,p11,p15) values "
                                        "(:id,:kodp,'46203',77,2024,'1','Кислота',:p10,:p11,:p15)"),
                         {id, kodp, p10.isEmpty() ? QVariant() : p10, p11.isEmpty() ? QVariant() : p11, p15});
    }
};

TEST_F(PermitTechnologies, TheItsListTellsItsMediaAndItsLatestEditions)
{
    // Wraps the select as a derived table to pick three columns, and binds :applied just for the
    // applied list. Rows are compared in the order the inner select gives them, so a change of its
    // sorting fails here too.
    const auto listed = [](bool applied, const QString& appliedCode) {
        QStringList rows;
        for (const QVariantList& row : DM->SelectRows(
                 QStringLiteral("select kod,vibros,sbros from (") + ItsListSelect(applied) + QLatin1Char(')'),
                 applied ? QVariantMap{{QStringLiteral("applied"), appliedCode}} : QVariantMap{}))
            rows << row[0].toString() + QLatin1Char(' ') + row[1].toString() + QLatin1Char(' ') + row[2].toString();
        return rows;
    };
    // The two answers tell whether an edition has air and water processes: 4 has a1, 7 has none
    // and 9 has a2 and w1.
    EXPECT_EQ(listed(false, QString()), (QStringList{QStringLiteral("4 да нет"), QStringLiteral("7 нет нет"),
                                                     QStringLiteral("9 да да")}));
    // Code 0 matches no edition, so the latest one of npp 2 is left alone. With code 4 the edition
    // already in use stays beside the latest, and 7 still drops out.
    EXPECT_EQ(listed(true, QStringLiteral("0")), QStringList{QStringLiteral("9 да да")});
    EXPECT_EQ(listed(true, QStringLiteral("4")), (QStringList{QStringLiteral("4 да нет"), QStringLiteral("9 да да")}));

    // The next code is the greatest one plus one, 9 + 1, and an emptied table starts at 1. The
    // rollback then brings the three documents back.
    EXPECT_EQ(NextItsCode(*DM), 10);
    DM->ExecQuerySQL(QStringLiteral("delete from sprndt"));
    EXPECT_EQ(NextItsCode(*DM), 1);
    DM->MainTR.Rollback();
    // The code is found quoted or bare, in either letter case and at any place in the condition; a
    // condition without it throws instead of giving a default.
    EXPECT_EQ(ItsCodeOfCondition(QStringLiteral("kod='9' and sreda=1")), 9);
    EXPECT_EQ(ItsCodeOfCondition(QStringLiteral("sreda=2 and KOD=12")), 12);
    EXPECT_THROW(ItsCodeOfCondition(QStringLiteral("sreda=2")), EConvertError);
}

TEST_F(PermitTechnologies, PollutantsAddedToAGroupNameItAndSetItsClassOnce)
{
    // Both class fields of a pollutant hold the same figure here, so the expected class does not
    // depend on which of the two is read.
    const TBatPollutant nitrogen{QStringLiteral("301"), QStringLiteral("Азота диоксид"), QStringLiteral("3"), QStringLiteral("3")};
    const TBatPollutant oxide{QStringLiteral("304"), QStringLiteral("Азота оксид"), QStringLiteral("2"), QStringLiteral("2")};
    // Starting from an empty group, the second pollutant adds its code alone: its class 2 does not
    // replace the 3 set by the first.
    TIndicatorGroup group = AddPollutantsToGroup({}, {nitrogen, oxide});
    EXPECT_EQ(group.Kodzw, QStringLiteral("301,304"));
    EXPECT_EQ(group.Namezv, QStringLiteral("Азота диоксид"));   // the first names the group, its class 3 sets it
    EXPECT_EQ(group.Klop, QStringLiteral("3"));
    // A code already in the list is not added again, so the same choice can be repeated without
    // effect.
    const TIndicatorGroup again = AddPollutantsToGroup(group, {nitrogen});
    EXPECT_EQ(again.Kodzw, group.Kodzw);
    EXPECT_EQ(again.Klop, group.Klop);
    // A named group keeps its name and class; a group of class 4 takes the lower class of its first.
    EXPECT_EQ(AddPollutantsToGroup({QStringLiteral("0602,"), QStringLiteral("Бензол"), QStringLiteral("2")}, {oxide}).Klop,
              QStringLiteral("2"));
    // The group has no name yet, so its class 4 gives way to the 2 of the first pollutant, and the
    // empty code list gains no leading comma.
    const TIndicatorGroup lowered = AddPollutantsToGroup({QString(), QString(), QStringLiteral("4")}, {oxide});
    EXPECT_EQ(lowered.Klop, QStringLiteral("2"));
    EXPECT_EQ(lowered.Kodzw, QStringLiteral("304"));

    // Water pollutants: rkloh 3 and rklor 2 give 2, no rkloh and rklor 4 give 4; air ones their kop.
    const QList<TBatPollutant> water = ReadBatPollutants(*DM, 2, {QStringLiteral("901"), QStringLiteral("902")});
    ASSERT_EQ(water.size(), 2);
    // The smaller of the two classes wins, and a missing one is passed over rather than taken as
    // zero.
    EXPECT_EQ(water[0].GroupClass(), 2);
    EXPECT_EQ(water[1].GroupClass(), 4);
    // Process a2 has no groups in the suite's rows, so what is read back comes from this call
    // alone: one group per pollutant, water and air mixed.
    AddIndicatorGroups(*DM, QStringLiteral("a2"), water + ReadBatPollutants(*DM, 1, {QStringLiteral("0602")}));
    // The codes sort as text, which puts 0602 before 901. Both coefficients of a new group start
    // at 1; a null in any column would make the whole joined entry null, and list would leave it
    // out.
    EXPECT_EQ(sql(QStringLiteral("select list(namezv||':'||kodzw||':'||klop||':'||kvibprod||':'||kkonc, '|') from "
                                 "(select * from sprndtvp where idm='a2' order by kodzw)")),
              QStringLiteral("Бензол:0602:2:1.000000000000000:1.000000000000000|Нитраты:901:2:1.000000000000000:1.000000000000000|"
                             "Нитриты:902:4:1.000000000000000:1.000000000000000"));
    // Deleting and committing clears the groups even if they were already committed, which a
    // rollback could not do.
    DM->ExecQuerySQL(QStringLiteral("delete from sprndtvp where idm='a2'"));
    DM->MainTR.Commit();
}

TEST_F(PermitTechnologies, ATechnologysFiguresComeFromItsTechniquesLinksAndVolumes)
{
    // Codes are counted, not groups: one list with a comma gives 2, and an empty list gives 0
    // instead of one blank code.
    EXPECT_EQ(PollutantCodeCount({QStringLiteral("301,304")}), 2);
    EXPECT_EQ(PollutantCodeCount({QString()}), 0);

    // A discharge technique alone: nothing of emissions, and no separator before the discharges.
    TTechnologyFigures water = TechnologyFigures(*DM, scope(), {QStringLiteral("t1"), QString(), QStringLiteral("w1"), QStringLiteral("5")});
    EXPECT_EQ(water.C12, 0);
    EXPECT_EQ(water.C15, 0);
    EXPECT_EQ(water.C12a, 2);
    EXPECT_EQ(water.C15a, 5);
    EXPECT_EQ(water.C5a, QString());
    EXPECT_EQ(water.C5, QStringLiteral("Опасные сбросы: Нитраты, Нитриты"));

    const TTechnologyFigures both =
        TechnologyFigures(*DM, scope(), {QStringLiteral("t1"), QStringLiteral("a1"), QStringLiteral("w1"), QStringLiteral("2,5")});
    EXPECT_EQ(both.C12, 2);   // "0301,0304" and an empty list
    EXPECT_EQ(both.C15, 2.5);
    // The names come from the groups, so the one without codes is listed although it adds nothing
    // to C12. The semicolon and line break appear just when both media have text.
    EXPECT_EQ(both.C5, QStringLiteral("Опасные выбросы: Оксиды азота, Пыль;\r\nОпасные сбросы: Нитраты, Нитриты"));

    // The group: one row per technology; links and volumes of the units with the same technique.
    technology(QStringLiteral("g1"), QStringLiteral("0000001001"), QStringLiteral("a1"), QString(), QStringLiteral("1.5"));
    technology(QStringLiteral("g2"), AcidPlant, QStringLiteral("a1"), QString(), QStringLiteral("2,5"));
    technology(QStringLiteral("g3"), AcidPlant, QStringLiteral("a2"), QString(), QStringLiteral("7"));
    // Links join a technology by id1, and kod separates two kinds of them: k1 and k2 make up the
    // C11 of 2 below, while k3, the one link with kod 1, gives g2 its C11a of 1.
    for (const char* link : {"insert into kerndt (id,id1,niz,kod) values ('k1','g1','1',0)",
                             "insert into kerndt (id,id1,niz,kod) values ('k2','g2','4',0)",
                             "insert into kerndt (id,id1,niz,kod) values ('k3','g2','17',1)"})
        DM->ExecQuerySQL(QString::fromLatin1(link));
    // Lists both units under the user name that scope() carries, for the group reading that
    // follows.
    for (const char* unit : {"0000001001", "0000001002"})
        DM->ExecQuerySQL(QStringLiteral("insert into zaya_factorylist (username,kodp) values ('инженер',:kodp)"),
                         {QString::fromLatin1(unit)});
    QVariantMap params;
    const QList<QVariantList> group = DM->SelectRows(TechnologyListSelect(scope(false), params), params);
    // Three technologies give two rows, because g1 and g2 fall together on a1.
    ASSERT_EQ(group.size(), 2);
    // A group row stands for several technologies, so id and volume are passed empty and the
    // figures are gathered by technique: 1.5 + 2.5 = 4.
    const TTechnologyFigures summed = TechnologyFigures(*DM, scope(false), {QString(), QStringLiteral("a1"), QString(), QString()});
    EXPECT_EQ(summed.C11, 2);
    EXPECT_EQ(summed.C15, 4);
    EXPECT_EQ(TechnologyFigures(*DM, scope(), {QStringLiteral("g2"), QStringLiteral("a1"), QString(), QStringLiteral("2,5")}).C11a, 1);
    DM->MainTR.Rollback();
}

TEST_F(PermitTechnologies, AChosenTechniqueDescribesTheTechnologyOnce)
{
    // The arguments after DM are the medium, the code of the technique and the present
    // description. The result maps field names to values, or is empty when the code finds nothing.
    std::optional<QMap<QString, QString>> values = BatChoiceValues(*DM, 1, QStringLiteral("a1"), QString());
    ASSERT_TRUE(values);
    EXPECT_EQ(values->value(QStringLiteral("P1")), QStringLiteral("Абсорбция под давлением"));
    EXPECT_EQ(values->value(QStringLiteral("P10")), QStringLiteral("a1"));
    EXPECT_EQ(values->value(QStringLiteral("P9")), QStringLiteral("4"));
    EXPECT_EQ(values->value(QStringLiteral("P16")), QStringLiteral("НДТ 5"));
    EXPECT_EQ(values->value(QStringLiteral("P17")), QStringLiteral("ИТС 2-2015"));
    EXPECT_EQ(values->value(QStringLiteral("P14")), QStringLiteral("Приказ 1 Абсорбция под давлением"));
    // The same technique again leaves the description; another one is appended with a blank.
    EXPECT_EQ(BatChoiceValues(*DM, 1, QStringLiteral("a1"), QStringLiteral("Абсорбция под давлением"))->value(QStringLiteral("P1")),
              QStringLiteral("Абсорбция под давлением"));
    // Each technique's text is process plus xar. The new text is joined to the old one in P1, but
    // P14 is built afresh from the order and the new technique alone.
    values = BatChoiceValues(*DM, 1, QStringLiteral("a2"), QStringLiteral("Абсорбция под давлением"));
    EXPECT_EQ(values->value(QStringLiteral("P1")), QStringLiteral("Абсорбция под давлением Очистка газов"));   // no xar, no blank after
    EXPECT_EQ(values->value(QStringLiteral("P14")), QStringLiteral("Приказ 3 Очистка газов"));
    // Technique a2 has no shifr, and the key is then left out of the map rather than given an
    // empty value.
    EXPECT_FALSE(values->contains(QStringLiteral("P16")));
    // A discharge technique is no emission one: "w1" of medium 1 is read as an ITS code, and there is none.
    EXPECT_FALSE(BatChoiceValues(*DM, 1, QStringLiteral("w1"), QString()));
    // An ITS alone: its document's values and no description.
    values = BatChoiceValues(*DM, 0, QStringLiteral("7"), QStringLiteral("Кислота"));
    ASSERT_TRUE(values);
    EXPECT_EQ(values->value(QStringLiteral("P9")), QStringLiteral("7"));
    // The blank after the order stays even though no technique text follows it.
    EXPECT_EQ(values->value(QStringLiteral("P14")), QStringLiteral("Приказ 2 "));
    EXPECT_FALSE(values->contains(QStringLiteral("P1")));
}

TEST_F(PermitTechnologies, APickedSourceTwiceKeepsItsQuotasAndTotalsReadBothSeparators)
{
    // A picked source is its niz and its unit's code, joined by a semicolon.
    const QStringList picked{QStringLiteral("4;0000001002")};
    TakePickedSourcesIntoQuotas(*DM, scope(), picked);
    const QString rows = QStringLiteral("select list(p1||'/'||p2||'/'||p4||'/'||p15||'/'||p7, '|') from (select * from pek "
                                        "where nt=8 and kodp=:k order by p15)");
    // The source gives one quota row per pollutant, the class 3 one included, numbered on in p1;
    // p4 keeps the niz that ties the row to its source.
    EXPECT_EQ(sql(rows, {AcidPlant}), QStringLiteral("1/2/4/0301/Азота диоксид|2/2/4/0602/Бензол"));
    // Heights and diameters are written with a decimal comma, and figures the source lacks leave
    // no part in the text.
    EXPECT_EQ(sql(QStringLiteral("select first 1 p5 from pek where nt=8 and kodp=:k"), {AcidPlant}),
              QStringLiteral("Труба; высота 12,5 м; диаметр 0,8 м"));
    // Prepares the second taking: p10 and p12 stand for typed quotas that must survive, p3 and p7
    // for outdated descriptions that must be refreshed, as must the source's new name.
    DM->ExecQuerySQL(QStringLiteral("update pek set p10='1,5',p12='7',p3='старое',p7='старое' where nt=8 and p15='0602'"));
    DM->ExecQuerySQL(QStringLiteral("update b0302 set nkiz='Труба 4' where niz=4"));
    TakePickedSourcesIntoQuotas(*DM, scope(), picked);
    EXPECT_EQ(sql(QStringLiteral("select p10||'/'||p12||'/'||p3||'/'||p7||'/'||p5 from pek where nt=8 and p15='0602'")),
              QStringLiteral("1,5/7/Цех 2/Бензол/Труба 4; высота 12,5 м; диаметр 0,8 м"));
    // The second taking found the rows of the first and updated them; two more would mean that
    // quotas are duplicated.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from pek where nt=8")), QStringLiteral("2"));

    // A second benzene row tries the other separator and a text that is no number: 1.5 + 2.5 gives
    // 4, and the "x" adds nothing to the 7.
    DM->ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_,p7,p15,p10,p12) values "
                                    "('q9',:k,'46203',8,2024,'Бензол','0602','2.5','x')"),
                     {AcidPlant});
    EXPECT_EQ(QuotaTotals(*DM, scope(), QStringLiteral("Бензол")), (std::pair<double, double>{4, 7}));
    QVariantMap params;
    // Three quota rows now exist, but the two of benzene count as one pollutant.
    EXPECT_EQ(DM->SelectRows(QuotaPollutantsSelect(scope(), params), params).size(), 2);
    DM->MainTR.Rollback();
}

TEST_F(PermitTechnologies, TheExportFillsTheTemplatesRowsFromTheFourth)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("kompz21.xlsx"));
    // The rows are written into the file itself, so the test works on a copy and the shipped
    // template stays unchanged.
    ASSERT_TRUE(QFile::copy(SourcePath(QStringLiteral("modules/impact/templates/kompz21.xlsx")), copy));
    QList<QStringList> rows;
    for (int r = 1; r <= 4; ++r) {
        QStringList row;
        for (int c = 1; c <= 7; ++c)
            row << QStringLiteral("%1.%2").arg(r).arg(c);
        rows << row;
    }
    FillTemplateRows(copy, rows, TechnologyTemplateFirstRow);
    // The file is opened again from disk, which checks what was saved and not what was held in
    // memory.
    TWorkbook workbook;
    workbook.Open(copy);
    const TWorksheet& sheet = workbook.Worksheets(1);
    EXPECT_EQ(sheet.CellText(3, 2), QStringLiteral("2"));   // the template's heading stays
    // Data row 1 lands on sheet row 4, hence 3 + r, and the last of the four on row 7.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(sheet.CellText(3 + r, c), QStringLiteral("%1.%2").arg(r).arg(c));
    // Nothing is written past the data: row 8 follows the last row and column 8 the last column.
    EXPECT_TRUE(sheet.CellText(8, 1).isEmpty());
    EXPECT_TRUE(sheet.CellText(4, 8).isEmpty());
}

}   // namespace
