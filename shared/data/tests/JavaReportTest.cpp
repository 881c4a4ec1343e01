#include "TestSupport.h"

#include "shared/data/JavaReport.h"

#include "shared/data/DataSetParams.h"
#include "shared/data/ErrorMessage.h"
#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/data/tests/TestDataSet.h"
#include "platform/files/FileNames.h"
#include "platform/text/Encoding.h"
#include "platform/testing/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using TAnswer = std::optional<QByteArray>;

TAnswer Ask(int request, const char* dataSetName, QByteArray arg = QByteArray())
{
    std::int32_t length = 0;
    std::uint8_t isBlob = 0;
    char* argument = arg.isNull() ? nullptr : arg.data();
    const char* answer = JavaRowCallback(request, dataSetName, argument, &length, &isBlob);
    return answer ? TAnswer(QByteArray(answer)) : std::nullopt;
}

TAnswer Text(const QString& text)
{
    return ToWin1251(text);
}

// The enterprises of a select whose parameter KODP picks one (YEAR_ is carried along); it counts the
// re-runs of its select.
class TSelectDataSet : public TTestDataSet, public IDataSetParams
{
public:
    TSelectDataSet()
        : TTestDataSet({{"KODP", ftString, 4}, {"NAME", ftString, 40}},
                       {{"0001", QStringLiteral("Первое предприятие")},
                        {"0002", QStringLiteral("Второе предприятие")}})
    {
        TTestDataSet::Params.CreateParam(ftString, "KODP").SetAsString("0001");
        TTestDataSet::Params.CreateParam(ftInteger, "YEAR_").SetAsInteger(2023);
        Where = [](const QVariantList& row, const TParams& params) {
            return row[0].toString() == params.ParamByName("KODP").AsString();
        };
    }

    int ParamCount() override { return TTestDataSet::Params.Count(); }
    QString ParamName(int index) override { return inRange(index) ? TTestDataSet::Params[index].Name : QString(); }
    QString ParamValue(int index) override
    {
        return inRange(index) ? TTestDataSet::Params[index].AsString() : QString();
    }
    QString ParamValueByName(const QString& name) override
    {
        const TParam* param = TTestDataSet::Params.FindParam(name);
        return param ? param->AsString() : QString();
    }
    void SetParamValue(const QString& name, const QString& value) override
    {
        TParam& param = TTestDataSet::Params.ParamByName(name);
        if (value.isEmpty())
            param.Clear();
        else
            param.SetValue(value);
    }
    void ReQuery() override
    {
        ++ReQueries;
        Close();
        Open();
    }

    int ReQueries = 0;

private:
    bool inRange(int index) const { return index >= 0 && index < TTestDataSet::Params.Count(); }
};

// Each test starts with the stand-in bridge in ProgramPath and ends with every registration gone.
class JavaReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetTraceSink([this](const QString& line) { trace.append(line); });
        SetErrorMessageHandler([this](const QString& text, const QString&) { messages.append(text); });
        UseBridgeFolder(ExtractFilePath(BuildPath(QStringLiteral(TEST_JBRIDGE))));
    }
    void TearDown() override
    {
        UseBridgeFolder(emptyFolder.path());
        PrintJavaTemplate(QString(), QString(), false);
        SetTraceSink({});
        SetErrorMessageHandler({});
    }
    void UseBridgeFolder(const QString& folder)
    {
        FreeLibraryHandle(JbridgeHandle);
        JbridgeHandle = nullptr;
        ProgramPath = IncludeTrailingPathDelimiter(folder);
    }
    bool traced(const QString& text) const
    {
        return std::any_of(trace.begin(), trace.end(), [&](const QString& line) { return line.contains(text); });
    }

    QTemporaryDir emptyFolder;
    QStringList trace;
    QStringList messages;
};

TEST_F(JavaReportTest, RowCallbackAnswersItsRequestsOnAMemoryDataSet)
{
    auto table = MakeTable({{"ID", ftInteger}, {"NAME", ftString, 20}, {"NOTE", ftMemo}, {"DATA", ftBlob}},
                           {{1, QStringLiteral("Первый"), QStringLiteral("заметка"), QByteArray("a\0b", 3)},
                            {2, QStringLiteral("Второй"), QVariant(), QVariant()}});
    AddJavaReportDataSet(QStringLiteral("Главная"), table.get());
    const QByteArray name = ToWin1251(QStringLiteral("Главная"));

    const struct
    {
        int request;
        QByteArray arg;
        TAnswer answer;
    } steps[] = {
        {2, {}, "ID\nNAME\nNOTE\nDATA"},
        {10, {}, "1"},
        {1, {}, "0"},
        {3, {}, "1"},
        {8, "ID", "2"},
        {3, {}, "0"},   // past the last row
        {1, {}, "1"},
        {3, {}, "0"},
        {22, {}, "1"},
        {8, "ID", "1"},
        {3, {}, "1"},
        {22, {}, "1"},
        {8, "ID", "1"},
        {8, "MISSING", std::nullopt},
        {18, {}, std::nullopt},   // no parameters without the interface
        {19, "ID=5", std::nullopt},
        {99, {}, std::nullopt},
    };
    for (const auto& step : steps)
        EXPECT_EQ(Ask(step.request, name.constData(), step.arg), step.answer)
            << "request " << step.request << " " << step.arg.constData();

    const struct
    {
        QByteArray field;
        QByteArray value;
        int isBlob;
    } values[] = {
        {"NAME", ToWin1251(QStringLiteral("Первый")), 0},
        {"NOTE", ToWin1251(QStringLiteral("заметка")), 1},   // a memo as text
        {"DATA", QByteArray("a\0b", 3), 1},                   // a blob whole, zero bytes and all
    };
    for (const auto& expected : values) {
        QByteArray field = expected.field;
        std::int32_t length = -1;
        std::uint8_t isBlob = 9;
        const char* answer = JavaRowCallback(8, name.constData(), field.data(), &length, &isBlob);
        ASSERT_NE(answer, nullptr) << expected.field.constData();
        EXPECT_EQ(QByteArray(answer, length), expected.value) << expected.field.constData();
        EXPECT_EQ(isBlob, expected.isBlob) << expected.field.constData();
    }
    table->Next();
    EXPECT_EQ(Ask(8, name.constData(), "NOTE"), QByteArray());   // an empty blob answers an empty text
}

TEST_F(JavaReportTest, UnregisteredNameIsAtItsEndAndAnswersNothingElse)
{
    auto table = MakeTable({{"ID", ftInteger}}, {{1}});
    AddJavaReportDataSet(QStringLiteral("T"), table.get());
    for (const char* name : {"OTHER", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(Ask(1, name), "1");
        for (int request : {2, 3, 8, 10, 18, 19, 20, 22})
            EXPECT_EQ(Ask(request, name, "ID"), std::nullopt) << "request " << request;
    }
}

TEST_F(JavaReportTest, RegisteringTheSameNameTwiceKeepsTheSecondDataSet)
{
    auto first = MakeTable({{"NAME", ftString, 10}}, {{"first"}});
    auto second = MakeTable({{"NAME", ftString, 10}}, {{"second"}});
    AddJavaReportDataSet(QStringLiteral("T"), first.get());
    AddJavaReportDataSet(QStringLiteral("T"), second.get());
    EXPECT_EQ(Ask(8, "T", "NAME"), "second");
}

TEST_F(JavaReportTest, ParametersOfTheSelectAreReadSetAndRequeried)
{
    TSelectDataSet select;
    AddJavaReportDataSet(QStringLiteral("SEL"), &select);

    EXPECT_EQ(Ask(2, "SEL"), "KODP\nNAME");   // opens it
    EXPECT_EQ(select.OpenCount, 1);
    EXPECT_EQ(Ask(18, "SEL"), "KODP=0001\nYEAR_=2023\n");

    QByteArray lines("KODP=0002\r\nYEAR_=");
    EXPECT_EQ(JavaRowCallback(19, "SEL", lines.data(), nullptr, nullptr), nullptr);
    EXPECT_EQ(QByteArray(lines.constData()), "KODP=0002\nYEAR_=");   // written back, never longer
    EXPECT_TRUE(select.Params.ParamByName("YEAR_").IsNull());
    EXPECT_EQ(Ask(18, "SEL"), "KODP=0002\nYEAR_=\n");

    EXPECT_EQ(Ask(20, "SEL"), "1");
    EXPECT_EQ(select.ReQueries, 1);
    EXPECT_EQ(Ask(8, "SEL", "NAME"), Text(QStringLiteral("Второе предприятие")));

    Ask(19, "SEL", "KODP=9999\n");
    EXPECT_EQ(Ask(20, "SEL"), "0");   // no row now
    EXPECT_EQ(select.ReQueries, 2);

    select.Close();
    EXPECT_EQ(Ask(20, "SEL"), "0");   // a closed data set is only opened
    EXPECT_EQ(select.ReQueries, 2);
    EXPECT_EQ(select.OpenCount, 4);
}

TEST_F(JavaReportTest, RefreshReopensAPlainDataSetButOnlyRewindsMemoryData)
{
    TTestDataSet plain({{"ID", ftInteger}}, {{1}, {2}});
    plain.Open();
    plain.Last();
    AddJavaReportDataSet(QStringLiteral("PLAIN"), &plain);
    EXPECT_EQ(Ask(20, "PLAIN"), "1");
    EXPECT_EQ(plain.OpenCount, 2);

    int closes = 0;   // outlives the data set, whose closing counts
    auto memory = MakeTable({{"ID", ftInteger}}, {{1}, {2}, {3}});
    memory->BeforeClose = [&](TDataSet*) { ++closes; };
    memory->Last();
    AddJavaReportDataSet(QStringLiteral("MEM"), memory.get());
    EXPECT_EQ(Ask(20, "MEM"), "1");
    EXPECT_EQ(Ask(8, "MEM", "ID"), "1");
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(memory->RecordCount(), 3);   // a reopened memory data set would have lost its rows
}

// Without an engine template beside "Шаблон" the stand-in lays out nothing; the registrations end all the same.
TEST_F(JavaReportTest, EveryPrintOrSaveEndsTheRegistrations)
{
    QTemporaryDir folder;
    const std::pair<const char*, std::function<int()>> operations[] = {
        {"print", [] { return PrintJavaTemplate(QStringLiteral("Шаблон"), QStringLiteral("~A=1"), false); }},
        {"saveAs", [&] { return SaveJavaReportAs(QStringLiteral("Шаблон"), {}, folder.filePath("r.pdf")); }},
        {"saveToDB", [] { return SaveJavaReportToDB(QStringLiteral("Шаблон"), {}, QStringLiteral("k"), true); }},
    };
    for (const auto& [name, operation] : operations) {
        auto table = MakeTable({{"ID", ftInteger}}, {{1}});
        AddJavaReportDataSet(QStringLiteral("T"), table.get());
        EXPECT_EQ(operation(), 0) << name;
        EXPECT_EQ(Ask(1, "T"), "1") << name;
        EXPECT_EQ(Ask(2, "T"), std::nullopt) << name;
    }
    EXPECT_TRUE(traced(QStringLiteral("Assigned(PrintReport)=true")));
    EXPECT_TRUE(traced(QStringLiteral("print show  Шаблон  ~A=1")));
    EXPECT_TRUE(traced(QStringLiteral("print end")));
}

TEST_F(JavaReportTest, MissingBridgeOrFunctionsReturnZeroSilently)
{
    QTemporaryDir withoutExports;
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_LIBRARY_WITHOUT_EXPORTS)), withoutExports.filePath("jbridge.so")));
    for (const QString& folder : {emptyFolder.path(), withoutExports.path()}) {
        UseBridgeFolder(folder);
        auto table = MakeTable({{"ID", ftInteger}}, {{1}});
        AddJavaReportDataSet(QStringLiteral("T"), table.get());
        EXPECT_EQ(Ask(2, "T"), std::nullopt);   // nothing was registered
        EXPECT_EQ(PrintJavaTemplate(QStringLiteral("T"), QString(), true), 0);
        EXPECT_EQ(SaveJavaReportAs(QStringLiteral("T"), QString(), emptyFolder.filePath("r.txt")), 0);
        EXPECT_EQ(SaveJavaReportToDB(QStringLiteral("T"), QString(), QStringLiteral("k"), false), 0);
        EXPECT_EQ(RemoveJavaReportFromDB(QStringLiteral("k")), 0);
        EXPECT_FALSE(JavaBridge.print);
    }
    EXPECT_NE(JbridgeHandle, nullptr);   // the library without exports stays loaded
    EXPECT_TRUE(traced(QStringLiteral("Assigned(PrintReport)=false")));
    EXPECT_FALSE(traced(QStringLiteral("print show")));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(QFile::exists(emptyFolder.filePath("r.txt")));
}

TEST_F(JavaReportTest, StandInBridgeReadsTheRegisteredDataSetsEndToEnd)
{
    auto main = MakeTable({{"ID", ftInteger}, {"NAME", ftString, 20}},
                          {{1, QStringLiteral("Первый")}, {2, QStringLiteral("a;b")}});
    TSelectDataSet select;
    AddJavaReportDataSet(QStringLiteral("MAIN"), main.get());
    AddJavaReportDataSet(QStringLiteral("SEL"), &select);
    EXPECT_EQ(PrintJavaTemplate(QStringLiteral("Отчет"), QStringLiteral("~KODP=0002"), false), 0);   // no template
    const auto lastReport = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastReport");
    ASSERT_NE(lastReport, nullptr);
    EXPECT_EQ(QByteArray(lastReport()), ToWin1251(QStringLiteral("Отчет\n~KODP=0002\n"
                                                                 "[MAIN]\nID;NAME\n1;Первый\n2;\"a;b\"\n"
                                                                 "[SEL]\nKODP;NAME\n0002;Второе предприятие\n")));
}

}   // namespace
