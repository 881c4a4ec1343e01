// The section tree of a project in the database: the template copied to a new enterprise, the codes
// of the guideline mode it was last read in, and the repairs of an enterprise's sections.

#include "WasteFixture.h"

#include "modules/waste/core/project/ProjectSections.h"

using namespace waste;

namespace {

// Checks how PrepareTaskTree fills and mends LIMIT_SODF, the rows an enterprise has of the section
// template LIMIT_SOD. Both tests call it through read() for enterprise 0000002 and region 46, then
// compare the returned sections, by code and level, and the rows counted in the table. A call can
// change the table, so the order of reads within a test is part of the check: a later read starts
// from the rows an earlier one left.
class ProjectSectionsTest : public WasteFixture
{
protected:
    void SetUp() override
    {
        ResetState();
        EnsureDataModule();
    }
    void TearDown() override { FreeDataModule(); }

    static std::vector<TProjectSection> read(bool guideline2014)
    {
        return PrepareTaskTree(QStringLiteral("0000002"), QStringLiteral("46"), ProjectKind, guideline2014);
    }
    static std::string levelsOf(const std::vector<TProjectSection>& sections, std::initializer_list<int> codes)
    {
        // A code absent from the sections adds nothing to the text, so an expected string also
        // proves which of the codes asked for are missing. The order is that of the codes, not of
        // the tree.
        QStringList found;
        for (int code : codes)
            for (const TProjectSection& section : sections)
                if (section.Code == code)
                    found << QStringLiteral("%1:%2").arg(code).arg(section.Level);
        return found.join(QLatin1Char(' ')).toStdString();
    }
    static std::string count(const QString& where)
    {
        return DM->GetSqlValue(QStringLiteral("select count(*) from LIMIT_SODF where KODP = '0000002' and ") + where)
            .toStdString();
    }
};

TEST_F(ProjectSectionsTest, NewEnterpriseGetsTheTemplateInTheCodesOfTheLastMode)
{
    const QString templateRows = DM->GetSqlValue(QStringLiteral("select count(*) from LIMIT_SOD where KIND = 1"));
    const std::vector<TProjectSection> other = read(false);
    EXPECT_EQ(QString::number(other.size()), templateRows);
    EXPECT_EQ(levelsOf(other, {860, 870, 880, 2000, 900, 1000, 1100, 1200, 1800}),
              "900:0 1000:0 1100:1 1200:1 1800:0");

    const std::vector<TProjectSection> mode2014 = read(true);
    EXPECT_EQ(levelsOf(mode2014, {860, 870, 880, 2000, 900, 1000, 1100, 1200, 1800}),
              "860:0 870:1 880:1 2000:0 900:0");
    // Four codes leave the tree (1000, 1100, 1200, 1800) and four come in (860, 870, 880, 2000),
    // so the size stays the same.
    EXPECT_EQ(mode2014.size(), other.size());
    EXPECT_EQ(count(QStringLiteral("CMD in (1000, 1100, 1200, 1800)")), "0");

    EXPECT_EQ(levelsOf(read(false), {860, 870, 880, 2000, 1000, 1100, 1200, 1800}),
              "1000:0 1100:1 1200:1 1800:0");
    // The codes are swapped in the enterprise's rows alone; the template must come out of both
    // switches without the 2014 codes.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from LIMIT_SOD where CMD in (860, 870, 880, 2000)")),
              QStringLiteral("0"));
}

TEST_F(ProjectSectionsTest, EnterpriseSectionsAreRepaired)
{
    read(true);
    DM->ExecSql(QStringLiteral("delete from LIMIT_SODF where KODP = '0000002' and CMD in (666, 2815)"));
    DM->ExecSql(QStringLiteral("update LIMIT_SODF set EN = 0 where KODP = '0000002' and CMD = 2811"));
    DM->ExecSql(QStringLiteral("insert into LIMIT_SODF (CMD, HC, KIND, EN, KODP, REG, NAME) "
                               "values (750, 0, 1, 1, '0000002', '46', 'Старый раздел')"));
    // Of the 12 rows in this range 2815 is gone, which leaves 11; 666 lies outside it.
    ASSERT_EQ(count(QStringLiteral("CMD between 2810 and 2821")), "11");

    const std::vector<TProjectSection> sections = read(true);
    EXPECT_EQ(count(QStringLiteral("CMD between 2810 and 2821")), "12");
    EXPECT_EQ(count(QStringLiteral("CMD between 2810 and 2821 and EN = 1")), "12");
    EXPECT_EQ(count(QStringLiteral("CMD = 666 and REG = '46' and EN = 1")), "1");
    EXPECT_EQ(count(QStringLiteral("CMD = 750")), "0");
    // another region of the same enterprise keeps sections of its own
    PrepareTaskTree(QStringLiteral("0000002"), QStringLiteral("45"), ProjectKind, true);
    EXPECT_EQ(count(QStringLiteral("REG = '45'")), std::to_string(sections.size()));
}

}   // namespace
