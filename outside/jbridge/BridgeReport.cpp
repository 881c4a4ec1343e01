#include "outside/jbridge/BridgeReport.h"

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

void SetDataSetParameters(const TBridgeDataSet& dataSet, const QList<QPair<QByteArray, QByteArray>>& reportParameters)
{
    const std::optional<QByteArray> lines = Ask(dataSet, 18);
    if (!lines)
        return;
    QByteArrayList assignments;
    for (const QByteArray& line : lines->split('\n')) {
        const QByteArray name = line.left(line.indexOf('='));
        for (const auto& [parameter, value] : reportParameters)
            if (!name.isEmpty() && parameter == name)
                assignments.append(name + '=' + value);
    }
    if (assignments.isEmpty())
        return;
    QByteArray buffer = assignments.join('\n');
    Ask(dataSet, 19, buffer.data());
    Ask(dataSet, 20);
}

TBridgeTable ReadDataSet(const TBridgeDataSet& dataSet, const QList<QPair<QByteArray, QByteArray>>& reportParameters)
{
    SetDataSetParameters(dataSet, reportParameters);
    TBridgeTable table{dataSet.Name, {}, {}};
    const QByteArray names = Ask(dataSet, 2).value_or(QByteArray());
    if (!names.isEmpty())
        table.Fields = names.split('\n');
    Ask(dataSet, 22);
    bool rowIsCurrent = Ask(dataSet, 10) == "1";
    while (rowIsCurrent) {
        QByteArrayList values;
        for (const QByteArray& field : table.Fields)
            values.append(FieldValue(dataSet, field));
        table.Rows.push_back(values);
        rowIsCurrent = Ask(dataSet, 3) == "1";
    }
    return table;
}

}   // namespace

QList<QPair<QByteArray, QByteArray>> ReportParameters(const QByteArray& params)
{
    QList<QPair<QByteArray, QByteArray>> values;
    for (const QByteArray& pair : params.split('~')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            values.append({pair.left(equals), pair.mid(equals + 1)});
    }
    return values;
}

std::vector<TBridgeTable> ReadBridgeDataSets(const QByteArray& params, const std::vector<TBridgeDataSet>& dataSets)
{
    const QList<QPair<QByteArray, QByteArray>> reportParameters = ReportParameters(params);
    std::vector<TBridgeTable> tables;
    for (const TBridgeDataSet& dataSet : dataSets)
        tables.push_back(ReadDataSet(dataSet, reportParameters));
    return tables;
}

QByteArray ReportText(const QByteArray& templateName, const QByteArray& params, const std::vector<TBridgeTable>& tables)
{
    QByteArray report = templateName + '\n' + params + '\n';
    for (const TBridgeTable& table : tables) {
        report += '[' + table.Name + "]\n" + CsvLine(table.Fields);
        for (const QByteArrayList& row : table.Rows)
            report += CsvLine(row);
    }
    return report;
}

QByteArray BuildReport(const QByteArray& templateName, const QByteArray& params,
                       const std::vector<TBridgeDataSet>& dataSets)
{
    return ReportText(templateName, params, ReadBridgeDataSets(params, dataSets));
}
