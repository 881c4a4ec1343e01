#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

std::unique_ptr<TkvMemoryData> MakeTable(const std::vector<TTestColumn>& columns,
                                         const std::vector<QVariantList>& rows)
{
    auto table = std::make_unique<TkvMemoryData>();
    for (const TTestColumn& column : columns)
        table->FieldDefs().Add(column.name, column.type, column.size, column.required).Precision = column.precision;
    table->Open();
    for (const QVariantList& row : rows)
        AppendRow(*table, row);
    table->First();
    return table;
}

void AppendRow(TDataSet& dataSet, const QVariantList& values)
{
    dataSet.Append();
    for (int i = 0; i < values.size() && i < dataSet.FieldCount(); ++i)
        dataSet.Fields()[i]->SetAsVariant(values[i]);
    dataSet.Post();
}

std::vector<QVariantList> TableRows(TDataSet& dataSet)
{
    std::vector<QVariantList> rows;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        QVariantList row;
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            row.append(dataSet.Fields()[i]->AsVariant());
        rows.push_back(row);
    }
    return rows;
}

void WriteTestFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray ReadTestFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
