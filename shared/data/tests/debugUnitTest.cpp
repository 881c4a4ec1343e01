#include "shared/data/debugUnit.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Captures the trace lines and feeds the trace a call stack of the given entries.
class TraceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TraceIndent.clear();
        SetTraceSink([this](const QString& line) { lines.append(line); });
        useStack(6);
    }
    void TearDown() override
    {
        SetTraceSink({});
        SetTraceStackSource({});
        TraceIndent.clear();
    }
    void useStack(int entries)
    {
        QStringList stack;
        for (int i = 0; i < entries; ++i)
            stack.append(QStringLiteral("frame%1").arg(i));
        SetTraceStackSource([stack] { return stack; });
    }
    // The line without its leading time text ("h:nn:ss: ").
    static QString untimed(const QString& line)
    {
        static const QRegularExpression time(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d(:\\d{3})?: "));
        const QRegularExpressionMatch match = time.match(line);
        EXPECT_TRUE(match.hasMatch()) << line.toStdString();
        return line.mid(match.capturedLength());
    }

    QStringList lines;
    const QString location = QStringLiteral("frame%1").arg(TraceLocationEntry);
};

TEST_F(TraceTest, EmptyMessageWritesIndentAndPositionOnly)
{
    TraceIndent = QStringLiteral("  ");
    TraceLog(QString());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("   -- ") + location);
    EXPECT_EQ(TraceIndent, QStringLiteral("  "));
}

TEST_F(TraceTest, BeginEndPairsIndentTheLinesBetween)
{
    TraceLog(QStringLiteral("+Загрузка"));
    TraceLog(QStringLiteral("+"));
    TraceLog(QStringLiteral("строка"));
    TraceLog(QStringLiteral("-"));
    TraceLog(QStringLiteral("-"));
    ASSERT_EQ(lines.size(), 5);
    const QString tail = QStringLiteral("  ") + location;
    EXPECT_EQ(untimed(lines[0]), QStringLiteral("  Загрузка") + tail);
    EXPECT_EQ(untimed(lines[1]), QStringLiteral("    begin") + tail);
    EXPECT_EQ(untimed(lines[2]), QStringLiteral("    строка") + tail);
    EXPECT_EQ(untimed(lines[3]), QStringLiteral("    end") + tail);
    EXPECT_EQ(untimed(lines[4]), QStringLiteral("  end") + tail);
    // The top level keeps its two blanks.
    EXPECT_EQ(TraceIndent, QStringLiteral("  "));
}

TEST_F(TraceTest, DoubleMinusPutsThePositionInFrontAndClosesALevel)
{
    TraceIndent = QStringLiteral("    ");
    TraceLog(QStringLiteral("--x"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(untimed(lines[0]), QStringLiteral("    ") + location + QStringLiteral(" -x  ") + location);
    EXPECT_EQ(TraceIndent, QStringLiteral("  "));
}

TEST_F(TraceTest, DepthWritesTheCallersThatExist)
{
    useStack(TraceLocationEntry + 2);
    TraceLog(QStringLiteral("x"), 3);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("  ") + location);
    EXPECT_EQ(lines[2], QStringLiteral("    frame%1").arg(TraceLocationEntry + 1));
}

TEST_F(TraceTest, ShortStackGivesErrorStack)
{
    useStack(TraceLocationEntry);
    TraceLog(QString());
    EXPECT_EQ(lines.value(0), QStringLiteral(" --  error stack "));
}

TEST_F(TraceTest, LongTimeShowsMilliseconds)
{
    TraceLog(QStringLiteral("x"), 0, true);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d{3}: x")).match(lines.value(0)).hasMatch())
        << lines.value(0).toStdString();
}

TEST_F(TraceTest, RealStackNamesTheCallingModule)
{
    SetTraceStackSource({});
    TraceLog(QString());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" -- shared_data_tests"))) << lines[0].toStdString();
}

}   // namespace
