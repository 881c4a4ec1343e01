/*
 * Checks the text that BuildReport lays out and the exact order of the numbered requests it makes,
 * against a data set held in memory. A test points the global fake at its own data set and then
 * passes FakeRowCallback, a plain function that has no other way to reach it. The callback logs
 * each request number before answering, so the whole conversation can be compared as one
 * comma-joined string.
 */
#include "outside/jbridge/BridgeReport.h"

#include <QByteArrayList>
#include <optional>
#include <gtest/gtest.h>

namespace {

// A module's data set as the row callback shows it, with the requests it was asked.
struct TFakeDataSet
{
    TFakeDataSet(QByteArrayList fields, std::vector<QByteArrayList> rows,
                 std::optional<QByteArray> parameters = std::nullopt)
        : fields(std::move(fields)), rows(std::move(rows)), parameters(std::move(parameters))
    {
    }

    QByteArrayList fields;
    std::vector<QByteArrayList> rows;
    std::optional<QByteArray> parameters;   // none: the data set has no parameters
    int row = 0;
    QByteArrayList requests;
    QByteArray setParameters;
};

TFakeDataSet* fake = nullptr;
// Owns the bytes behind the returned pointer, so an answer stays valid only until a later request
// replaces it.
QByteArray answer;

const char* FakeRowCallback(int request, const char*, char* arg, std::int32_t* length, std::uint8_t* isBlob)
{
    fake->requests.append(QByteArray::number(request));
    const bool rowIsCurrent = fake->row < static_cast<int>(fake->rows.size());
    switch (request) {
    case 2: answer = fake->fields.join('\n'); break;
    case 3: ++fake->row; answer = fake->row < static_cast<int>(fake->rows.size()) ? "1" : "0"; break;
    case 8:
        // An unknown field gives index -1, for which value() returns an empty array; the row
        // itself must be a current one.
        answer = fake->rows[fake->row].value(fake->fields.indexOf(QByteArray(arg)));
        *length = static_cast<std::int32_t>(answer.size());
        *isBlob = answer.contains('\0');
        break;
    case 10: answer = rowIsCurrent ? "1" : "0"; break;
    case 18:
        if (!fake->parameters)
            return nullptr;
        answer = *fake->parameters;
        break;
    case 19: fake->setParameters = arg; return nullptr;
    case 20:
    case 22: fake->row = 0; answer = "1"; break;
    default: return nullptr;
    }
    return answer.constData();
}

TEST(BridgeReport, RowsAreReadThroughTheCallbackAndQuoted)
{
    TFakeDataSet dataSet{{"ID", "NAME", "DATA"},
                         {{"1", "a;b", QByteArray("x\0y", 3)}, {"2", "say \"hi\"\nbye", ""}}};
    fake = &dataSet;
    const QByteArray report = BuildReport("Отчет", "", {{"MAIN", FakeRowCallback}});
    // The expected text is joined from pieces because a C string literal would end at the zero
    // byte inside DATA.
    EXPECT_EQ(report, QByteArray("Отчет\n\n[MAIN]\nID;NAME;DATA\n1;\"a;b\";x") + '\0' +
                          "y\n2;\"say \"\"hi\"\"\nbye\";\n");
    EXPECT_EQ(dataSet.requests.join(','), "18,2,22,10,8,8,8,3,8,8,8,3");
}

TEST(BridgeReport, ReportParametersReachTheDataSetsThatHaveThem)
{
    TFakeDataSet withParameters{{"N"}, {{"7"}}, QByteArray("KODP=0001\nYEAR_=2020\n")};
    fake = &withParameters;
    const QByteArray report = BuildReport("T", "~YEAR_=2023~OTHER=1", {{"P", FakeRowCallback}});
    // OTHER is not among the names answered to request 18, so only YEAR_ is passed on with 19;
    // request 20 then comes before the fields are read.
    EXPECT_EQ(withParameters.setParameters, "YEAR_=2023");
    EXPECT_EQ(withParameters.requests.join(','), "18,19,20,2,22,10,8,3");
    EXPECT_EQ(report, "T\n~YEAR_=2023~OTHER=1\n[P]\nN\n7\n");

    TFakeDataSet unrelated{{"N"}, {}, QByteArray("KODP=0001\n")};
    fake = &unrelated;
    BuildReport("T", "~YEAR_=2023", {{"P", FakeRowCallback}});
    EXPECT_EQ(unrelated.requests.join(','), "18,2,22,10");
}

}   // namespace
