// The standard texts of a project and the level rule of its contents set-up.

#include "shared/data/ContentsLevels.h"
#include "modules/waste/core/project/ProjectSections.h"
#include "modules/waste/core/project/ProjectTexts.h"

#include <gtest/gtest.h>

using namespace waste;

namespace {

// Pins the wording and numbering of a project's fixed texts, and the rule that keeps the ticks of
// contents lines in step with their levels. The text functions are called directly, some with a
// name and the guideline mode, and many checks pick a line by its index, so a line added or moved
// in a text shifts the expected places. The last test replays clicks from a table of cases through
// KeepLevelsConsistent. No database or window takes part.
TEST(ProjectTextsTest, ContentsAndLiteratureHaveTheirFixedLines)
{
    const QStringList contents = ProjectContentsLines();
    ASSERT_EQ(contents.size(), 78);
    EXPECT_EQ(contents.first(), QStringLiteral("СВЕДЕНИЯ ОБ ИСПОЛНИТЕЛЕ ПРОЕКТА"));
    EXPECT_EQ(contents[13], QStringLiteral("4  СБОР, ПЕРЕРАБОТКА, ОБЕЗВРЕЖИВАНИЕ, ЗАХОРОНЕНИЕ ОТХОДОВ"));
    EXPECT_EQ(contents.last(), QStringLiteral("- свидетельства о государственной регистрации права аренды на землю."));

    const QStringList literature = ProjectLiteratureLines();
    ASSERT_EQ(literature.size(), 18);
    EXPECT_TRUE(literature[0].startsWith(QStringLiteral("       1. Федеральный закон от 10 января 2002 г. № 7-ФЗ")));
    EXPECT_TRUE(literature[12].contains(QStringLiteral("№ 703"))) << qPrintable(literature[12]);
    EXPECT_TRUE(literature[13].startsWith(QStringLiteral("       14. Приказ МПР России от 15 июня 2001 г. № 511")));
}

TEST(ProjectTextsTest, IntroductionListsTheDocumentsOfTheGuidelineMode)
{
    const QStringList mode2014 = ProjectIntroductionLines(QStringLiteral("АО \"Завод\""), true);
    const QStringList other = ProjectIntroductionLines(QStringLiteral("АО \"Завод\""), false);
    // Five opening paragraphs come first, then 13 documents in the 2014 mode or 10 in the other,
    // so index 4 is the last paragraph and index 5 the first document.
    ASSERT_EQ(mode2014.size(), 5 + 13);
    ASSERT_EQ(other.size(), 5 + 10);
    for (const QString& line : mode2014)
        EXPECT_TRUE(line.startsWith(QStringLiteral("       "))) << qPrintable(line);
    EXPECT_TRUE(mode2014[4].contains(QStringLiteral("для АО \"Завод\" на базе следующих")));
    EXPECT_TRUE(mode2014[5].startsWith(QStringLiteral("       -\tФедеральный закон")));
    EXPECT_TRUE(other[5].startsWith(QStringLiteral("       - Федеральный закон")));
    EXPECT_TRUE(other[5].endsWith(QStringLiteral(" [1]")));
    // The reference number is not the position in the list: index 12 is the eighth document but
    // carries [10], and the last document carries none.
    EXPECT_TRUE(other[12].endsWith(QStringLiteral(" [10]")));
    EXPECT_FALSE(other.last().endsWith(QLatin1Char(']')));
}

TEST(ProjectTextsTest, AnnotationOf2014JoinsTheNameAndThePurposeWithoutBlank)
{
    const QString name = QStringLiteral("ООО \"Полигон\"");
    EXPECT_TRUE(AnnotationPurposeText(name, true).contains(name + QStringLiteral("с целью охраны")));
    EXPECT_TRUE(AnnotationPurposeText(name, false).contains(name + QStringLiteral(" с целью охраны")));
    EXPECT_TRUE(AnnotationPurposeText(name, false).contains(QStringLiteral("19 октября 2007 г. N 703).\r\n")));
    EXPECT_TRUE(AnnotationPurposeText(name, true).contains(QStringLiteral("N 349")));
    EXPECT_TRUE(AnnotationStorageText().contains(QStringLiteral("открытых")));
}

TEST(ProjectTextsTest, SectionHelpTopics)
{
    EXPECT_EQ(SectionHelpTopic(100), QStringLiteral("um01.htm"));
    EXPECT_EQ(SectionHelpTopic(800), QStringLiteral("um09.htm"));
    EXPECT_EQ(SectionHelpTopic(2700), QStringLiteral("um19.htm"));
    EXPECT_EQ(SectionHelpTopic(860), QStringLiteral("um31.htm"));
    // Without a registration number its part is dropped and the next one starts with a capital; an
    // empty end year or kind keeps its label or comma, as the second caption shows.
    EXPECT_EQ(ProjectMenuCaption(QString(), QStringLiteral("2024"), QStringLiteral("2028"), QStringLiteral("основной")),
              QStringLiteral("Год разработки: 2024, год окончания: 2028, основной"));
    EXPECT_EQ(ProjectMenuCaption(QStringLiteral("17"), QStringLiteral("2024"), QString(), QString()),
              QStringLiteral("Регистрационный №17, год разработки: 2024, год окончания: , "));
}

// Levels and ticks before a click, the line clicked with its new state, and the ticks after.
struct TLevelCase
{
    const char* Name;
    // 0 marks a top section and 4 a subsection; Before and After need one character for each
    // level.
    QList<int> Levels;
    QString Before;   // "1" ticked, "0" not
    int Index;
    bool Checked;
    QString After;
};

TEST(ProjectTextsTest, ContentsTicksFollowTheLevels)
{
    const TLevelCase cases[] = {
        // unticking a top section unticks its subsections up to the next top section
        {"untick top", {0, 0, 4, 4, 0, 4}, "111111", 1, false, "100011"},
        {"untick sub", {0, 0, 4, 4, 0, 4}, "111111", 2, false, "110111"},
        // ticking a subsection ticks its top section
        {"tick sub", {0, 0, 4, 4, 0, 4}, "100000", 3, true, "110100"},
        // ... but never the first line
        {"first line stays", {0, 4, 4, 0}, "0000", 2, true, "0010"},
        // the walk ends at a top line once the reference level is 0
        {"walk ends", {0, 0, 4, 0, 4}, "00000", 4, true, "00011"},
        // the first two lines change nothing above them
        {"second line", {0, 4, 0}, "000", 1, true, "010"},
    };
    for (const TLevelCase& c : cases) {
        QList<TContentsLine> lines;
        for (int i = 0; i < c.Levels.size(); ++i)
            lines.append({c.Levels[i], c.Before[i] == QLatin1Char('1')});
        // The new state goes in before the call: KeepLevelsConsistent gets just the lines and the
        // index, so the clicked line itself has to tell it whether it was ticked or unticked.
        lines[c.Index].Checked = c.Checked;
        KeepLevelsConsistent(lines, c.Index);
        QString after;
        for (const TContentsLine& line : lines)
            after += line.Checked ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(after, c.After) << c.Name;
    }
}

}   // namespace
