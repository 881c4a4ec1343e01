#include "PipesFixture.h"

#include "modules/pipes/core/PipelineRegister.h"
#include "modules/pipes/core/PipelineTree.h"
#include "modules/pipes/core/RouteProfile.h"

#include "platform/db/FilterCondition.h"
#include "platform/db/IBSQL.h"

using namespace pipes;

namespace {

// The IDs the level's select gives, sorted.
QStringList LevelIds(const TLevelSelect& select)
{
    TIBSQL sql(&DM->MainDB, &DM->MainTR);
    sql.SetSQL(select.Sql);
    for (const auto& [name, value] : select.Values)
        sql.ParamByName(name).SetAsVariant(value);
    DM->MainTR.EnsureStarted();
    QStringList ids;
    for (sql.ExecQuery(); !sql.Eof(); sql.Next())
        ids << sql.FieldByName(QStringLiteral("ID")).AsString();
    sql.Close();
    ids.sort();
    return ids;
}

}   // namespace

using PipelineRegister = PipesFixture;

TEST_F(PipelineRegister, NewSectionsFollowTheLastOne)
{
    Exec({"insert into B3009 (ID, IDM, KR, FDIRECT, FPIPETYPE, KODP, REG) values ('NEW', '1', 0, 'Трубопровод', '1', "
          "'0000001', '0')"});
    const QString first = AddPipelineChild(QStringLiteral("NEW"));
    auto row = DM->GetRows(QStringLiteral("select FDIRECT, NMB, FSECTNMB, FBEGIN, Z1, KR, KODP, REG, FPIPETYPE_NAME "
                                          "from B3009 where ID=?"),
                           {first});
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0], (QVariantList{QStringLiteral("участок 1"), 1, 1, 0.0, 0.0, 1, QStringLiteral("0000001"),
                                    QStringLiteral("0"), QStringLiteral("Нефтепровод")}));
    DM->ExecSql(QStringLiteral("update B3009 set FEND=1200, Z2=85.5, FLENGTH=1000 where ID=?"), {first});
    const QString second = AddPipelineChild(QStringLiteral("NEW"));
    row = DM->GetRows(QStringLiteral("select FDIRECT, FBEGIN, Z1 from B3009 where ID=?"), {second});
    EXPECT_EQ(row[0], (QVariantList{QStringLiteral("участок 2"), 1200.0, 85.5}));
    DM->ExecSql(QStringLiteral("update B3009 set FLENGTH=250 where ID=?"), {second});
    UpdateParentLength(QStringLiteral("NEW"));
    EXPECT_EQ(DM->GetRows(QStringLiteral("select FLENGTH from B3009 where ID='NEW'"))[0][0].toDouble(), 1250);
    // a segment under the first section; the section's length becomes its segments'
    const QString segment = AddPipelineChild(first);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select FDIRECT from B3009 where ID=?"), {segment}), QStringLiteral("отрезок 1"));
    EXPECT_EQ(DM->GetRows(QStringLiteral("select FLENGTH from B3009 where ID=?"), {first})[0][0].toDouble(), 0);
    DM->ExecSql(QStringLiteral("delete from B3009 where ID=? or IDM=? or IDM=?"), {QStringLiteral("NEW"), QStringLiteral("NEW"), first});
}

TEST_F(PipelineRegister, LevelsConditionsAndFilter)
{
    const TFilterStr none;
    EXPECT_EQ(LevelIds(BuildLevelSelect(QString(), QString(), none, QStringLiteral("0000001"))), QStringList{"P1"});
    EXPECT_EQ(LevelIds(BuildLevelSelect(QString(), QString(), none, QString())), (QStringList{"P1", "Q1"}));
    // the filter's owner wins over the call's enterprise
    TFilterStr owner;
    owner.Owner = QStringLiteral("0000002");
    EXPECT_EQ(LevelIds(BuildLevelSelect(QString(), QString(), owner, QStringLiteral("0000001"))), QStringList{"Q1"});
    TFilterStr type;
    type.PipeType = 3;
    EXPECT_EQ(LevelIds(BuildLevelSelect(QString(), QString(), type, QString())), QStringList{"Q1"});
    // a row with children opens its own level, a segment without them its section's
    EXPECT_EQ(LevelIds(BuildLevelSelect(QStringLiteral("P1"), QString(), none, QString())),
              (QStringList{"P1", "P1SEC1", "P1SEC2"}));
    EXPECT_EQ(LevelIds(BuildLevelSelect(QStringLiteral("P1SEC1G2"), QString(), none, QString())),
              (QStringList{"P1SEC1", "P1SEC1G1", "P1SEC1G2"}));
    // a caller's condition with ";" has no effect; another one is read with its values bound
    EXPECT_EQ(LevelIds(BuildLevelSelect(QString(), QStringLiteral("'0000002';'46';2024;"), none, QString())),
              (QStringList{"P1", "Q1"}));
    EXPECT_EQ(LevelIds(BuildLevelSelect(QString(), QStringLiteral("KODP='0000002'"), none, QString())), QStringList{"Q1"});
    EXPECT_EQ(LevelIds(BuildLevelSelect(QString(), QStringLiteral("IDM='P1SEC1'"), none, QString())),
              (QStringList{"P1SEC1G1", "P1SEC1G2"}));
    EXPECT_THROW(BuildLevelSelect(QString(), QStringLiteral("KODP='1') or (1=1"), none, QString()), EFilterConditionError);
    EXPECT_THROW(BuildLevelSelect(QString(), QStringLiteral("NOSUCH=1"), none, QString()), EFilterConditionError);
}

TEST_F(PipelineRegister, StructureListsEachRowBeforeItsSubtree)
{
    EXPECT_EQ(PipelineStructureLines(QStringLiteral("P1")),
              (QStringList{"Нефтепровод", "\tучасток 1", "\t\tотрезок 1", "\t\tотрезок 2", "\tучасток 2"}));
    EXPECT_EQ(PipelineStructureLines(QStringLiteral("P1SEC1")), (QStringList{"участок 1", "\tотрезок 1", "\tотрезок 2"}));
    EXPECT_EQ(ParentLevelId(QStringLiteral("P1SEC")), QStringLiteral("P1SEC"));
    EXPECT_EQ(ParentLevelId(QStringLiteral("P1S")), QString());
    EXPECT_EQ(ParentLevelId(QStringLiteral("1")), QString());
}

TEST_F(PipelineRegister, ProfileToScaleOrSpreadEvenly)
{
    Exec({"insert into B3009 (ID, IDM, KR, FDIRECT, SCALE, KODP, REG) values ('SC', '1', 0, 'Масштаб', 10, '0000001', '0')",
          "insert into B3009 (ID, IDM, KR, FDIRECT, FBEGIN, FLENGTH, Z1, Z2) values ('SC1', 'SC', 1, 'участок', 0, 100, 5, 6)"});
    TProfileRow row{QStringLiteral("SC"), QStringLiteral("1"), 0, 10, false};
    auto drawing = RegisterProfile(row, 96, QSize(300, 200));
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->Size, QSize(430, 180));
    const auto part = std::find_if(drawing->Lines.begin(), drawing->Lines.end(),
                                   [](const TProfileLine& line) { return line.Pen == EProfilePen::Part; });
    ASSERT_NE(part, drawing->Lines.end());
    EXPECT_EQ(part->Line.x2() - part->Line.x1(), 380);
    // the sections of P1 without regard to lengths: the width between the axes in two
    drawing = RegisterProfile({QStringLiteral("P1"), QStringLiteral("1"), 0, 0, true}, 96, QSize(305, 200));
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->Size.width(), 300);
    // a segment: the segments of its section, itself highlighted
    drawing = RegisterProfile({QStringLiteral("P1SEC1G2"), QStringLiteral("P1SEC1"), 2, 0, true}, 96, QSize(305, 200));
    ASSERT_TRUE(drawing);
    EXPECT_EQ(std::count_if(drawing->Lines.begin(), drawing->Lines.end(),
                            [](const TProfileLine& line) { return line.Pen == EProfilePen::Highlight; }),
              1);
    // no scale: nothing is drawn
    EXPECT_FALSE(RegisterProfile({QStringLiteral("P1SEC1"), QStringLiteral("P1"), 1, 0, false}, 96, QSize(305, 200)));
    Exec({"delete from B3009 where ID starting 'SC'"});
}
