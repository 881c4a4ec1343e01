// The limit logic without windows: the rules of a limit's rows, object capacity by hazard class,
// the placement session, the texts of conditions and note, the region defaults and the documents.

#include "WasteFixture.h"

#include "modules/waste/core/limits/ConditionTexts.h"
#include "modules/waste/core/limits/LimitDefaults.h"
#include "modules/waste/core/limits/LimitDocuments.h"
#include "modules/waste/core/limits/LimitRows.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/core/limits/ObjectCapacity.h"
#include "modules/waste/core/limits/PlacementStore.h"

#include "shared/data/kvIBDataSet.h"

#include <QMap>

namespace {

class LimitsCoreTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 // the limit being placed (project 8900) and another limit (8910) of a class 4 waste
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, LREGN, NOTE) values (8900, '0000001', '46', 2023, 2027, "
                 "'Р-17', 'основной')",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, NOTE) values (8901, '0000001', '46203', 2020, 2024, 'цех')",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (8920, '0000001', '40211001624', 'Ветошь', 4)",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (8921, '0000001', '73310001724', 'Мусор', 4)",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (8922, '0000001', '91920401603', 'Опилки', 3)",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2, ID_LIMIT) values (8902, '0000001', '46', "
                 "0, 'Л-1', '2024-01-01', '2024-12-31', 8900)",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD2) values (8903, '0000002', '46', 0, 'Л-2', "
                 "'2025-06-30')",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE) values (8904, 8902, 3, 1, 8920)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE) values (8905, 8903, 3, 1, 8921)",
                 "insert into POLIGONS (ID, REG, KODP, NAME, NKOBR, V4_1, V4_2, V6_1) values (8906, '46', '0000002', "
                 "'Полигон А', 'Полигон', 1.5, 2, 0.5)",
                 "insert into POLIGONS (ID, REG, KODP, NAME, NKOBR) values (8907, '46', '0000002', 'Свалка Б', 'Свалка')",
                 "insert into POLIGONS (ID, REG, KODP, NAME, NKOBR, V4_1) values (8908, '45', '0000002', 'Чужой регион', "
                 "'Полигон', 9)",
                 // the other limit placed 500 t on each object of the region
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, FACT, KOLS) values (8909, 8921, 8903, 8906, 500, 40)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, FACT) values (8911, 8921, 8903, 8907, 500)",
                 // the project's placement of the waste with purposes 3, 4 and 5
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, NT, NORML) values (8912, 8900, 8920, 30, 12)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, KODP_P, FACT) values (8913, 8920, 8900, 8906, "
                 "'0000002', 12)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT, KOLOTX) values (8913, 3, 7.5, 9)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT, KOLOTX) values (8913, 4, 2.5, 1)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT, KOLOTX) values (8913, 5, 100, 100)",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, FACT, ID_POLIG) values (8914, 8920, 8900, 2, 3, 8906)",
                 "insert into LISTREPORT (TASK, ID, NUM, NAME, NAMEREPORT, MARK) values (7777, 5, 2, 'Форма Б', '0', '+')",
                 "insert into LISTREPORT (TASK, ID, NUM, NAME, NAMEREPORT, MARK) values (7777, 5, 1, 'Форма А', ' a.dbr ', '+')",
                 "insert into LISTREPORT (TASK, ID, NUM, NAME, NAMEREPORT, MARK) values (7777, 5, 3, 'Скрытая', 'c.dbr', '-')",
                 "insert into LISTREPORT (TASK, ID, NUM, NAME, NAMEREPORT, MARK) values (7777, 4, 4, 'Чужая', 'd.dbr', '+')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override { FreeDataModule(); }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }

    // The placement select's rows for the scope: object name -> "VT|LT|OT".
    static QMap<QString, QString> objects(const TPlacementScope& scope)
    {
        TkvIBDataSet set(&DM->MainDB, &DM->MainTR);
        const TNamedSql select = PlacementObjectsSelect(scope);
        set.SelectSQL().SetText(select.Sql);
        TParams& params = set.Params();
        for (int i = 0; i < params.Count(); ++i)
            for (const auto& [name, bound] : select.Params)
                if (params[i].Name.compare(name, Qt::CaseInsensitive) == 0)
                    params[i].SetAsString(bound.toString());
        set.Open();
        QMap<QString, QString> rows;
        for (; !set.Eof(); set.Next())
            rows.insert(set.FieldByName(QStringLiteral("NAME"))->AsString(),
                        QStringLiteral("%1|%2|%3").arg(set.FieldByName(QStringLiteral("VT"))->AsFloat())
                            .arg(set.FieldByName(QStringLiteral("LT"))->AsFloat())
                            .arg(set.FieldByName(QStringLiteral("OT"))->AsFloat()));
        return rows;
    }
};

TEST_F(LimitsCoreTest, NewLimitStartsAfterTheLatestEndAndKeepsItsYear)
{
    const QDate today(2024, 5, 10);
    const TLimitDates first = NewLimitDates(QDate(), today);
    EXPECT_EQ(first.Start, QDate(2024, 5, 11));
    EXPECT_EQ(first.End, QDate(2025, 5, 11));
    EXPECT_EQ(NewLimitDates(QDate(2025, 6, 30), today).Start, QDate(2025, 7, 1));
    EXPECT_EQ(LimitYear(QDate(2026, 1, 1), today), 2026);
    EXPECT_EQ(LimitYear(QDate(), today), 2024);

    WS.Kodp = QStringLiteral("0000002");
    const QString id = CreateLimit(WS.Kodp, WS.Region, today);
    EXPECT_EQ(value(QStringLiteral("select LIMD1 || '|' || LIMD2 || '|' || YEAR_ || '|' || NOLIMIT || '|[' || LIMN || ']' "
                                   "from WASTE_PMAIN where ID = ") + id),
              QStringLiteral("2025-07-01|2026-07-01|2026|0|[ ]"));
    EXPECT_EQ(value(QStringLiteral("select NOTE from RIZOZUR_UVURE where TABLE_NAME = 'WASTE_PMAIN' and WID = '") + id + "'"),
              QStringLiteral("Добавлен лимит на размещение отходов  "));
}

TEST_F(LimitsCoreTest, RegisteredObjectIdPadsOrCutsEachPart)
{
    EXPECT_EQ(RegisteredObjectId(4, 3, 12, 7), QStringLiteral("04030001200007"));
    EXPECT_EQ(RegisteredObjectId(123, 4, 1234567, 99), QStringLiteral("23043456700099"));
    EXPECT_EQ(RegisteredObjectId(4, 3, 0, 7), QString());
    EXPECT_EQ(RegisteredObjectId(4, 3, 12, 0), QString());
}

TEST_F(LimitsCoreTest, UnitViewFollowsTheWastesUnit)
{
    struct TCase
    {
        QVariant Kei;
        bool Tonnes;
        bool DensityChanged;
        bool DensityShown;
        const char* Label;
        const char* Field;
        const char* Title;
        bool PlacementTonnes;
    };
    const TCase cases[] = {
        {113, true, true, true, "Плотность\r\nотхода:", "WP", "Количество, м3", true},
        {168, false, true, false, "", "", "Количество, т.", false},
        {796, true, true, true, "Вес одной\r\nштуки:", "WW", "Количество, шт", true},
        {QVariant(), false, true, false, "", "", "Количество", true},
        {166, true, false, false, "", "", "Количество", true},
    };
    for (const TCase& c : cases) {
        const TLimitUnitView view = LimitUnitView(c.Kei);
        SCOPED_TRACE(c.Kei.toString().toStdString());
        EXPECT_EQ(view.TonnesShown, c.Tonnes);
        EXPECT_EQ(view.DensityChanged, c.DensityChanged);
        EXPECT_EQ(view.DensityShown, c.DensityShown);
        EXPECT_EQ(view.DensityLabel, QString::fromUtf8(c.Label));
        EXPECT_EQ(view.DensityField, QString::fromUtf8(c.Field));
        EXPECT_EQ(view.QuantityTitle, QString::fromUtf8(c.Title));
        EXPECT_EQ(view.PlacementTonnesShown, c.PlacementTonnes);
    }
    EXPECT_EQ(LimitUnitView(QStringLiteral("796")).DensityUnit, QStringLiteral("т"));
}

TEST_F(LimitsCoreTest, EcoConformityAndOrganizationTexts)
{
    EXPECT_EQ(EcoConformityText(QVariant()), QStringLiteral("Не указано"));
    EXPECT_EQ(EcoConformityText(QString()), QStringLiteral("Не указано"));
    EXPECT_EQ(EcoConformityText(0), QStringLiteral("Нет"));
    EXPECT_EQ(EcoConformityText(1), QStringLiteral("Да"));
    EXPECT_EQ(EcoConformityText(2), QString());
    EXPECT_EQ(LimitOrganizationText(QStringLiteral("Завод"), QStringLiteral("0"), QStringLiteral("x")),
              QStringLiteral("Завод, Российская федерация"));
    EXPECT_EQ(LimitOrganizationText(QStringLiteral("Завод"), QString(), QString()), QStringLiteral("Завод, Российская федерация"));
    EXPECT_EQ(LimitOrganizationText(QStringLiteral("Завод"), QStringLiteral("46"), QStringLiteral("Московская область")),
              QStringLiteral("Завод, Московская область"));
}

TEST_F(LimitsCoreTest, CapacityByHazardClass)
{
    const QMap<QString, double> columns{{QStringLiteral("V4_1"), 1.5}, {QStringLiteral("V6_1"), 0.5},
                                        {QStringLiteral("V4_2"), 2},   {QStringLiteral("V1_1"), 7},
                                        {QStringLiteral("V5_1"), 1},   {QStringLiteral("V7_2"), 3}};
    const auto column = [&columns](const QString& name) { return columns.value(name); };
    EXPECT_DOUBLE_EQ(ClassCapacity(4, column).Tonnes, 2000);
    EXPECT_DOUBLE_EQ(ClassCapacity(4, column).CubicMetres, 2000);
    EXPECT_DOUBLE_EQ(ClassCapacity(1, column).Tonnes, 7000);
    EXPECT_DOUBLE_EQ(ClassCapacity(5, column).Tonnes, 1000);
    EXPECT_DOUBLE_EQ(ClassCapacity(5, column).CubicMetres, 3000);
    for (const int outside : {0, 6, -1})
        EXPECT_DOUBLE_EQ(ClassCapacity(outside, column).Tonnes, 0);
    EXPECT_EQ(CapacityState(-0.5), TCapacityState::Exceeded);
    EXPECT_EQ(CapacityState(0), TCapacityState::Exhausted);
    EXPECT_EQ(CapacityState(3), TCapacityState::Possible);
    EXPECT_TRUE(CapacityFilterShows(0, -1));
    EXPECT_TRUE(CapacityFilterShows(2, -1));
    EXPECT_FALSE(CapacityFilterShows(1, -1));
    EXPECT_TRUE(CapacityFilterShows(3, 0));
}

TEST_F(LimitsCoreTest, ObjectsShowCapacityLessWhatOtherLimitsPlaced)
{
    TPlacementScope scope{QStringLiteral("8902"), QStringLiteral("8920"), 4, QStringLiteral("46"), {}, {}, 0};
    // other limits' placement of the class counts; the objects of another region do not show
    EXPECT_EQ(objects(scope), (QMap<QString, QString>{{QStringLiteral("Полигон А"), QStringLiteral("2000|500|1500")},
                                                      {QStringLiteral("Полигон ТКО"), QStringLiteral("0|0|0")},
                                                      {QStringLiteral("Свалка Б"), QStringLiteral("0|500|-500")}}));
    // an empty class has no capacity and counts none of the class 4 placement
    scope.HazardClass = QVariant();
    EXPECT_EQ(objects(scope).value(QStringLiteral("Полигон А")), QStringLiteral("0|0|0"));
    // a class whose wastes others placed nowhere
    scope.HazardClass = 3;
    EXPECT_EQ(objects(scope).value(QStringLiteral("Свалка Б")), QStringLiteral("0|0|0"));
    scope.HazardClass = 4;
    scope.FilterItem = static_cast<int>(TCapacityState::Exceeded);
    EXPECT_EQ(objects(scope).keys(), QStringList{QStringLiteral("Свалка Б")});
    scope.FilterItem = 0;
    scope.ObjectId = QStringLiteral("8906");
    EXPECT_EQ(objects(scope).keys(), QStringList{QStringLiteral("Полигон А")});
    scope.ObjectId.clear();
    scope.Owner = QStringLiteral("0000001");
    EXPECT_TRUE(objects(scope).isEmpty());

    // the limit's own placement is never counted
    DM->ExecSql(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, FACT, KS) values (8915, 8920, 8902, "
                               "8906, 900, '999')"));
    scope.Owner.clear();
    EXPECT_EQ(objects(scope).value(QStringLiteral("Полигон А")), QStringLiteral("2000|500|1500"));
    DM->ExecSql(QStringLiteral("delete from WASTE_SUPPLIERS where ID = 8915"));
}

TEST_F(LimitsCoreTest, QuantityToPlaceComesFromTheProjectsPurposes)
{
    EXPECT_EQ(LimitProjectId(QStringLiteral("8902")), QStringLiteral("8900"));
    EXPECT_EQ(LimitProjectId(QStringLiteral("8903")), QString());
    EXPECT_FALSE(QuantityToPlace(QString(), QStringLiteral("8920"), 113).Known);

    const TQuantityToPlace cubic = QuantityToPlace(QStringLiteral("8900"), QStringLiteral("8920"), 113);
    EXPECT_TRUE(cubic.Known && cubic.CubicKnown);
    EXPECT_DOUBLE_EQ(cubic.Tonnes, 10);
    EXPECT_DOUBLE_EQ(cubic.CubicMetres, 10);
    const TQuantityToPlace tonnes = QuantityToPlace(QStringLiteral("8900"), QStringLiteral("8920"), 168);
    EXPECT_FALSE(tonnes.CubicKnown);
    // a waste without purposes 3 and 4 in the project
    const TQuantityToPlace none = QuantityToPlace(QStringLiteral("8900"), QStringLiteral("8921"), 168);
    EXPECT_TRUE(none.Known);
    EXPECT_DOUBLE_EQ(none.Tonnes, 0);
}

TEST_F(LimitsCoreTest, ConfirmedPlacementSurvivesALaterDiscardedSession)
{
    const QString count = QStringLiteral("select count(*) from WASTE_SUPPLIERS where ID_LIMIT = 8930");
    DM->ExecSql(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, FACT) values (8931, 8920, 8930, 1)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, FACT, KS) values (8932, 8921, 8930, 2, '999')"));
    ConfirmPlacement(QStringLiteral("8930"));
    EXPECT_EQ(value(QStringLiteral("select list(ID || ':' || coalesce(KS, '-')) from WASTE_SUPPLIERS where ID_LIMIT = 8930")),
              QStringLiteral("8932:-"));
    DM->ExecSql(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, KS) values (8933, 8920, 8930, '999')"));
    DiscardPlacement(QStringLiteral("8930"));
    EXPECT_EQ(value(QStringLiteral("select list(ID) from WASTE_SUPPLIERS where ID_LIMIT = 8930")), QStringLiteral("8932"));
    ClearPlacement(QStringLiteral("8930"));
    EXPECT_EQ(value(count), QStringLiteral("0"));
}

TEST_F(LimitsCoreTest, StandardTexts)
{
    const QStringList lines = StandardConditionsText().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), 29);
    EXPECT_EQ(lines.last(), QStringLiteral("   следующего за отчетным,"));
    EXPECT_FALSE(StandardConditionsText().endsWith(QLatin1Char('\n')));
    const QString note = StandardNoteText(QStringLiteral("АО \"Завод\""), QString());
    EXPECT_TRUE(note.split(QStringLiteral("\r\n")).at(1).endsWith(
        QStringLiteral("на их размещение АО \"Завод\"\" (200__ год) являющемся неотъемленной частью настоящего документа.")));
    EXPECT_TRUE(StandardNoteText(QStringLiteral("Х"), QStringLiteral("2021")).contains(QStringLiteral("Х\" (2021 год) являющемся")));
    EXPECT_EQ(ConditionColumn(ConditionsMode), QStringLiteral("USL"));
    EXPECT_EQ(ConditionColumn(NoteMode), QStringLiteral("WNOTE"));
}

TEST_F(LimitsCoreTest, BookmarksReplaceTheirFirstOccurrenceOnly)
{
    const auto values = [](const QString& bookmark) { return bookmark == QLatin1String("WASTE_A") ? QStringLiteral("[a]") : QString(); };
    struct TCase
    {
        const char* Text;
        const char* Expected;
    };
    const TCase cases[] = {
        {"до WASTE_A.", "до [a]."},
        {"WASTE_A и WASTE_A", "[a] и WASTE_A"},
        {"в конце WASTE_A", "в конце [a]"},
        {"без закладок", "без закладок"},
        {"пустая WASTE_B.", "пустая ."},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReplaceBookmarks(QString::fromUtf8(c.Text), {QStringLiteral(" WASTE_A "), QStringLiteral("WASTE_B")}, values),
                  QString::fromUtf8(c.Expected));
}

TEST_F(LimitsCoreTest, DefaultsKeepOneRowPerRegionKey)
{
    EXPECT_EQ(ConditionsRegionKey(QStringLiteral("4620")), QStringLiteral("46"));
    EXPECT_EQ(ConditionsRegionKey(QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(ReadLimitDefault(QStringLiteral("USL"), QStringLiteral("77")), QString());
    for (const QString& key : {QStringLiteral("46"), QStringLiteral("0")}) {
        SaveLimitDefault(QStringLiteral("USL"), key, QStringLiteral("первое"));
        SaveLimitDefault(QStringLiteral("usl"), key, QStringLiteral("второе"));
        SaveLimitDefault(QStringLiteral("TPERSON2"), key, QStringLiteral("Петров"));
        EXPECT_EQ(value(QStringLiteral("select count(*) from LIM_DEF_PARAMS where REG = '") + key + "'"), QStringLiteral("1"));
        EXPECT_EQ(ReadLimitDefault(QStringLiteral("USL"), key), QStringLiteral("второе"));
        EXPECT_EQ(ReadLimitDefault(QStringLiteral("TPERSON2"), key), QStringLiteral("Петров"));
    }
    EXPECT_THROW(ReadLimitDefault(QStringLiteral("REG; drop"), QStringLiteral("46")), std::invalid_argument);
    EXPECT_EQ(SignatureColumn(4), QStringLiteral("TPERSON2"));
    EXPECT_EQ(SignatureDefaultNote(8),
              QStringLiteral("Изменено значение по умолчанию для ФИО лица, ответственного за продление лимита"));
}

TEST_F(LimitsCoreTest, SummaryPrintFollowsTheRulesAnswer)
{
    const std::pair<bool, bool> expected[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (int result = 0; result < 4; ++result) {
        const TSummaryPrintDecision decision = SummaryPrintDecision(result);
        EXPECT_EQ(std::pair(decision.Print, decision.AskAgain), expected[result]) << result;
    }
}

TEST_F(LimitsCoreTest, ProjectsAndRegionalForms)
{
    const QList<TLimitProject> projects = LimitProjects(QStringLiteral("0000001"), QStringLiteral("46"));
    ASSERT_EQ(projects.size(), 2);
    QStringList captions;
    for (const TLimitProject& project : projects)
        captions.append(project.Caption);
    EXPECT_TRUE(captions.contains(QStringLiteral("Регистрационный №Р-17, год разработки: 2023, год окончания: 2027, основной")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Год разработки: 2020, год окончания: 2024, цех")));
    EXPECT_TRUE(LimitProjects(QStringLiteral("0000001"), QStringLiteral("45")).isEmpty());

    const QList<TRegionalForm> forms = RegionalLimitForms();
    ASSERT_EQ(forms.size(), 2);
    EXPECT_EQ(forms[0].Name, QStringLiteral("Форма А"));
    EXPECT_EQ(forms[1].Num, 2);
    EXPECT_EQ(RegionalFormTemplate(1), QStringLiteral("a.dbr"));
    EXPECT_EQ(RegionalFormTemplate(2), QString());
    EXPECT_EQ(HistoryKindName(ReissueKind), QStringLiteral("Переоформление"));
    EXPECT_EQ(HistoryKindName(4), QStringLiteral("Аннулирование"));
}

TEST_F(LimitsCoreTest, WastesAddedAtOnceAndFilledFromTheProject)
{
    const QString limit = CreateLimit(WS.Kodp, WS.Region, QDate(2024, 1, 1));
    const QString journal = QStringLiteral("select count(*) from RIZOZUR_UVURE where NOTE = 'Добавлен список отходов для лимита Л-9'");
    EXPECT_EQ(AddLimitWastes(limit, WS.Kodp, WS.Region, {QStringLiteral(" 8920"), QStringLiteral("8921 "), QStringLiteral("8922"),
                                                          QStringLiteral("99999")},
                             QStringLiteral("Л-9")),
              3);
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIMIT_PHSV where ID_LIMIT = ") + limit +
                    " and YEAR_ = 3 and WKIND = 1 and KODP = '0000001' and REG = '46'"),
              QStringLiteral("3"));
    EXPECT_EQ(value(journal), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select NKTV from LIMIT_PHSV where ID_LIMIT = ") + limit + " and ID_WASTE = 8922"),
              QStringLiteral("Опилки"));

    FillLimitFromProject(limit, QStringLiteral("8900"));
    EXPECT_EQ(value(QStringLiteral("select ID_LIMIT from WASTE_PMAIN where ID = ") + limit), QStringLiteral("8900"));
    EXPECT_EQ(value(QStringLiteral("select list(ID_WASTE || ':' || YEAR_ || ':' || WKIND || ':' || cast(NORM as integer) || ':' || cast(NORML as integer)) from "
                                   "LIMIT_PHSV where ID_LIMIT = ") + limit),
              QStringLiteral("8920:3:1:30:12"));
    EXPECT_EQ(value(QStringLiteral("select list(ID_POLIG || ':' || cast(FACT as integer) || ':' || KODP_P || ':' || USL1) from WASTE_SUPPLIERS "
                                   "where ID_LIMIT = ") + limit),
              QStringLiteral("8906:12:0000002:0"));
    EXPECT_EQ(value(QStringLiteral("select list(ID_POLIG || ':' || PLACE) from WASTE_ACCOMODATION where ID_LIMIT = ") + limit),
              QStringLiteral("8906:2"));
}

}   // namespace
