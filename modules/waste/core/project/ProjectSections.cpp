/*
 * Brings the section tree of an enterprise in line with the chosen guideline and returns its rows.
 * LIMIT_SOD is the template, and LIMIT_SODF holds the copies, told apart by KODP, REG and KIND.
 * PrepareTaskTree sets the order: renumber the codes in both tables, check the enterprise's copy,
 * create it from the template and check again if there was none, then read the rows with EN = 1
 * and commit. The last two functions derive a help page and a caption without touching the
 * database.
 */
#include "modules/waste/core/project/ProjectSections.h"

#include "modules/waste/core/DM.h"

#include "platform/db/IBSQL.h"

namespace waste {

namespace {

// One renumbering applied to the template and to every enterprise's copy.
void Renumber(const char* from, int to)
{
    // The codes are spliced into the statement as text, so from must be a literal list. Codes
    // merged into one number cannot be told apart afterwards.
    for (const char* table : {"LIMIT_SOD", "LIMIT_SODF"})
        DM->ExecSql(QStringLiteral("update %1 set CMD = %2 where CMD in (%3)")
                        .arg(QLatin1String(table))
                        .arg(to)
                        .arg(QLatin1String(from)));
}

void SetLevel(int code, int level)
{
    for (const char* table : {"LIMIT_SOD", "LIMIT_SODF"})
        DM->ExecSql(QStringLiteral("update %1 set HC = %2 where CMD = %3").arg(QLatin1String(table)).arg(level).arg(code));
}

int Count(const QString& sql, const QVariantList& params)
{
    return DM->GetSqlValue(sql, params).toInt();
}

}   // namespace

void RenumberSections(bool guideline2014)
{
    // This has to come first: with guideline2014 a 1600 row becomes 1800 here and moves on to 2000
    // below, otherwise it stays at 1800.
    Renumber("1600", 1800);
    if (guideline2014) {
        Renumber("1000, 660", 860);
        Renumber("1100, 670", 870);
        Renumber("1200, 680", 880);
        Renumber("1800", 2000);
    } else {
        Renumber("660, 860", 1000);
        Renumber("670, 870", 1100);
        Renumber("680, 880", 1200);
        Renumber("2000", 1800);
    }
    // This finds rows only after the guideline2014 branch, since the other one has already moved
    // 870 to 1100.
    Renumber("870", 655);
    SetLevel(655, 0);
    SetLevel(900, 1);
}

bool CheckTree(const QString& kodp, const QString& region, int kind)
{
    const QVariantList enterprise{kodp, region, kind};
    const QString own = QStringLiteral(" KODP = ? and REG = ? and KIND = ?");
    const int rows = Count(QStringLiteral("select count(*) from LIMIT_SODF where") + own, enterprise);
    // After a guideline2014 renumbering the template holds 2000 instead of 1800, so this test
    // succeeds, but no 1600 row is left for the updates to change.
    if (Count(QStringLiteral("select count(*) from LIMIT_SOD where CMD = 1800"), {}) == 0) {
        DM->ExecSql(QStringLiteral("update LIMIT_SOD set CMD = 1800 where CMD = 1600"));
        DM->ExecSql(QStringLiteral("update LIMIT_SODF set CMD = 1800 where CMD = 1600 and") + own, enterprise);
    }
    // Without a copy there is nothing more to repair; false tells PrepareTaskTree to create one
    // and call again.
    if (rows == 0)
        return false;
    // The placeholders stand in the order KODP, REG, KIND, as they do in own, so one parameter
    // list serves both kinds of statement.
    const QString copy = QStringLiteral(
        "insert into LIMIT_SODF (CMD, HC, KIND, EN, KODP, REG, NAME) "
        "select CMD, HC, KIND, 1, ?, ?, NAME from LIMIT_SOD where KIND = ? and ");
    if (Count(QStringLiteral("select count(*) from LIMIT_SODF where CMD = 666 and") + own, enterprise) == 0)
        DM->ExecSql(copy + QStringLiteral("CMD = 666"), enterprise);
    DM->ExecSql(QStringLiteral("delete from LIMIT_SODF where CMD = 750 and") + own, enterprise);
    const QString references = QStringLiteral(" CMD between 2810 and 2821 and");
    // There are 12 codes from 2810 to 2821. With any other count the whole block is deleted and
    // copied anew, so changes made to those rows in the copy are lost.
    if (Count(QStringLiteral("select count(*) from LIMIT_SODF where") + references + own, enterprise) != 12) {
        DM->ExecSql(QStringLiteral("delete from LIMIT_SODF where") + references + own, enterprise);
        DM->ExecSql(copy + QStringLiteral("CMD between 2810 and 2821"), enterprise);
    }
    DM->ExecSql(QStringLiteral("update LIMIT_SOD set NAME = ? where CMD = 860"), {QStringLiteral("Исходные данные")});
    DM->ExecSql(QStringLiteral("update LIMIT_SOD set HC = 0 where CMD = 900"));
    DM->ExecSql(QStringLiteral("update LIMIT_SODF set HC = 0 where CMD = 900 and") + own, enterprise);
    // The 655 and level 0 set by RenumberSections become 870 and level 1 again, but only in the
    // template and this copy; other enterprises' copies wait for their own check.
    DM->ExecSql(QStringLiteral("update LIMIT_SOD set CMD = 870, HC = 1 where CMD = 655"));
    DM->ExecSql(QStringLiteral("update LIMIT_SODF set CMD = 870, HC = 1 where CMD = 655 and") + own, enterprise);
    return true;
}

void CreateTaskTree(const QString& kodp, const QString& region, int kind)
{
    DM->ExecSql(QStringLiteral("insert into LIMIT_SODF (CMD, HC, KIND, EN, KODP, REG, NAME) "
                               "select CMD, HC, KIND, 1, ?, ?, NAME from LIMIT_SOD where KIND = ?"),
                {kodp, region, kind});
}

std::vector<TProjectSection> PrepareTaskTree(const QString& kodp, const QString& region, int kind, bool guideline2014)
{
    RenumberSections(guideline2014);
    // A new copy gets the repairs at once, so that its first tree shows the levels of later ones.
    if (!CheckTree(kodp, region, kind)) {
        CreateTaskTree(kodp, region, kind);
        CheckTree(kodp, region, kind);
    }
    std::vector<TProjectSection> sections;
    TIBSQL& query = DM->ExecQuery;
    // The query object belongs to DM and outlives this call, so it is closed before its text is
    // replaced and again after reading.
    query.Close();
    query.SetSQL(QStringLiteral("select CMD, HC, NAME from LIMIT_SODF where KODP = ? and REG = ? and KIND = ? "
                                "and EN = 1 order by CMD"));
    query.Prepare();
    query.Params(0).SetAsString(kodp);
    query.Params(1).SetAsString(region);
    query.Params(2).SetAsInteger(kind);
    query.ExecQuery();
    for (; !query.Eof(); query.Next())
        sections.push_back({query.Fields(0).AsInteger(), query.Fields(1).AsInteger(), query.Fields(2).AsString()});
    query.Close();
    DM->MainTR.CommitRetaining();
    return sections;
}

QString SectionHelpTopic(int code)
{
    static const std::pair<int, int> topics[] = {
        {100, 1},  {200, 2},   {300, 3},   {500, 4},   {600, 5},   {650, 6},   {700, 7},   {800, 9},  {900, 11},
        {1100, 12}, {1200, 13}, {1400, 14}, {1600, 15}, {1700, 16}, {1900, 17}, {2600, 18}, {2700, 19},
    };
    // Codes not in the table get page 31: 500 gives "um04.htm", while 1000 gives "um31.htm".
    int topic = 31;
    for (const auto& [section, number] : topics)
        if (section == code)
            topic = number;
    return QStringLiteral("um%1.htm").arg(topic, 2, 10, QLatin1Char('0'));
}

QString ProjectMenuCaption(const QString& registrationNumber, const QString& year, const QString& endYear,
                           const QString& note)
{
    // This part is common to both captions. With number 7 the text opens "Регистрационный №7, год
    // разработки: "; without a number the year phrase comes first and takes the capital letter.
    const QString years = year + QStringLiteral(", год окончания: ") + endYear + QStringLiteral(", ") + note;
    if (!registrationNumber.isEmpty())
        return QStringLiteral("Регистрационный №") + registrationNumber + QStringLiteral(", год разработки: ") + years;
    return QStringLiteral("Год разработки: ") + years;
}

}   // namespace waste
