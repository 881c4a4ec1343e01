#include "outside/jbridge/BridgeReport.h"

#include <QByteArrayList>
#include <QMap>
#include <optional>

namespace {

std::optional<QByteArray> Ask(const TBridgeDataSet& dataSet, int request, char* arg = nullptr)
{
    std::int32_t length = 0;
    std::uint8_t isBlob = 0;
    const char* answer = dataSet.RowCallback(request, dataSet.Name.constData(), arg, &length, &isBlob);
    if (!answer)
        return std::nullopt;
    return QByteArray(answer);
}

// A field value may hold zero bytes (a blob): the callback gives its length.
QByteArray FieldValue(const TBridgeDataSet& dataSet, QByteArray fieldName)
{
    std::int32_t length = 0;
    std::uint8_t isBlob = 0;
    const char* answer = dataSet.RowCallback(8, dataSet.Name.constData(), fieldName.data(), &length, &isBlob);
    return answer ? QByteArray(answer, length) : QByteArray();
}

QByteArray CsvLine(const QByteArrayList& values)
{
    QByteArrayList cells;
    for (const QByteArray& value : values) {
        const bool quoted = value.contains(';') || value.contains('"') || value.contains('\n') || value.contains('\r');
        cells.append(quoted ? '"' + QByteArray(value).replace("\"", "\"\"") + '"' : value);
    }
    return cells.join(';') + '\n';
}

// "~A=1~B=2" -> {A: 1, B: 2}.
QMap<QByteArray, QByteArray> ReportParameters(const QByteArray& params)
{
    QMap<QByteArray, QByteArray> values;
    for (const QByteArray& pair : params.split('~')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            values.insert(pair.left(equals), pair.mid(equals + 1));
    }
    return values;
}

void SetDataSetParameters(const TBridgeDataSet& dataSet, const QMap<QByteArray, QByteArray>& reportParameters)
{
    const std::optional<QByteArray> lines = Ask(dataSet, 18);
    if (!lines)
        return;
    QByteArrayList assignments;
    for (const QByteArray& line : lines->split('\n')) {
        const QByteArray name = line.left(line.indexOf('='));
        if (!name.isEmpty() && reportParameters.contains(name))
            assignments.append(name + '=' + reportParameters.value(name));
    }
    if (assignments.isEmpty())
        return;
    QByteArray buffer = assignments.join('\n');
    Ask(dataSet, 19, buffer.data());
    Ask(dataSet, 20);
}

QByteArray DataSetBlock(const TBridgeDataSet& dataSet, const QMap<QByteArray, QByteArray>& reportParameters)
{
    SetDataSetParameters(dataSet, reportParameters);
    const QByteArray names = Ask(dataSet, 2).value_or(QByteArray());
    const QByteArrayList fields = names.isEmpty() ? QByteArrayList() : names.split('\n');
    QByteArray block = '[' + dataSet.Name + "]\n" + CsvLine(fields);
    Ask(dataSet, 22);
    bool rowIsCurrent = Ask(dataSet, 10) == "1";
    while (rowIsCurrent) {
        QByteArrayList values;
        for (const QByteArray& field : fields)
            values.append(FieldValue(dataSet, field));
        block += CsvLine(values);
        rowIsCurrent = Ask(dataSet, 3) == "1";
    }
    return block;
}

}   // namespace

QByteArray BuildReport(const QByteArray& templateName, const QByteArray& params,
                       const std::vector<TBridgeDataSet>& dataSets)
{
    const QMap<QByteArray, QByteArray> reportParameters = ReportParameters(params);
    QByteArray report = templateName + '\n' + params + '\n';
    for (const TBridgeDataSet& dataSet : dataSets)
        report += DataSetBlock(dataSet, reportParameters);
    return report;
}
