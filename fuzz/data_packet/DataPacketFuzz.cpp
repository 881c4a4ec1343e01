// Reads arbitrary bytes as an XML data packet through every way in: row by row from a file with every
// value asked for, into a data set with fields of each packet type, and into an in-memory data set
// that takes its fields from the packet. Any input must end in the reader's own errors, never in a
// crash, a hang or memory without bound. corpus/ holds small valid packets to start from.

#include "shared/data/DSToXML.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/FieldClasses.h"
#include "platform/text/Exception.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void readRowByRow(const QString& fileName)
{
    TDataPacket reader(fileName);
    try {
        reader.Open();
        for (int i = 0; i < reader.FieldCount(); ++i)
            (void)reader.FieldByIndex(i);
        while (reader.NextRow())
            for (int i = 0; i < reader.FieldCount(); ++i) {
                (void)reader.IsFieldNull(reader.FieldName(i));
                (void)reader.GetFieldValueByIndex(i);
            }
    } catch (const Exception&) {
    }
}

void loadIntoFixedFields(const QByteArray& bytes)
{
    TkvMemoryData table;
    table.AddField<TIntegerField>("ID");
    table.AddField<TStringField>("NAZ")->Size = 20;
    table.AddField<TFloatField>("SUMMA");
    table.AddField<TDateField>("D");
    table.AddField<TDateTimeField>("DT");
    table.AddField<TBlobField>("IMG");
    table.AddField<TMemoField>("NOTE");
    table.Open();
    try {
        LoadDataSetFromXmlText(&table, bytes);
    } catch (const Exception&) {
    }
}

void loadWithPacketFields(const QByteArray& bytes)
{
    TkvMemoryData table;
    try {
        table.LoadFromText(bytes);
        for (table.First(); !table.Eof(); table.Next())
            for (int i = 0; i < table.FieldCount(); ++i)
                (void)table.Fields()[i]->AsString();
    } catch (const Exception&) {
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("packet.xml"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();

    readRowByRow(fileName);
    loadIntoFixedFields(bytes);
    loadWithPacketFields(bytes);
    return 0;
}
