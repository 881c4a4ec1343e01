#pragma once
// Small in-memory tables and files for the tests.

#include "shared/data/kvMemoryData.h"

#include "platform/text/Exception.h"

#include <QVariantList>
#include <memory>
#include <vector>

struct TTestColumn
{
    QString name;
    TFieldType type;
    int size = 0;
    bool required = false;
    int precision = 0;
};

// An open TkvMemoryData with these columns and rows (values as variants, NULL as invalid).
std::unique_ptr<TkvMemoryData> MakeTable(const std::vector<TTestColumn>& columns,
                                         const std::vector<QVariantList>& rows = {});
void AppendRow(TDataSet& dataSet, const QVariantList& values);
// The values of every record, in order, as variants.
std::vector<QVariantList> TableRows(TDataSet& dataSet);

void WriteTestFile(const QString& path, const QByteArray& bytes = QByteArray());
QByteArray ReadTestFile(const QString& path);

// The message of the Exception that body raises; empty when it raises none.
template <class Body> QString ErrorOf(Body body)
{
    try {
        body();
    } catch (const Exception& e) {
        return e.Message;
    }
    return QString();
}
