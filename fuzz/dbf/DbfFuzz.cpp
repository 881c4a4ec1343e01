// Opens arbitrary bytes as a DBF table with a memo file, reads every field of every record, then
// rewrites the first record and appends one. Any input must end in the table's own error (EDbfError),
// never in a crash or a hang. The first two bytes give the length of the table's part; the rest is
// the memo file, written both as .dbt and .fpt. corpus/ holds a FoxPro and a dBase III table with
// memos, made by the tests' calls.

#include "platform/dbf/DbfTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void WriteFile(const QString& name, const char* data, qsizetype size)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    static QTemporaryDir dir;
    const qsizetype tableSize = std::min<qsizetype>(qsizetype(size) - 2, data[0] | data[1] << 8);
    const char* bytes = reinterpret_cast<const char*>(data) + 2;
    const QString name = dir.filePath(QStringLiteral("table.dbf"));
    WriteFile(name, bytes, tableSize);
    WriteFile(dir.filePath(QStringLiteral("table.dbt")), bytes + tableSize, qsizetype(size) - 2 - tableSize);
    WriteFile(dir.filePath(QStringLiteral("table.fpt")), bytes + tableSize, qsizetype(size) - 2 - tableSize);
    try {
        TDbfTable table;
        table.Open(name);
        table.ShowDeleted = true;
        for (table.First(); !table.Eof(); table.Next())
            for (const TDbfFieldDef& field : table.Fields())
                try {
                    (void)table.AsString(field.name);
                } catch (const EDbfError&) {
                }
        table.First();
        if (!table.Eof()) {
            table.Edit();
            for (const TDbfFieldDef& field : table.Fields())
                table.SetString(field.name, QStringLiteral("1"));
            table.Post();
        }
        table.Append();
        table.Post();
        (void)table.IsEmpty();
    } catch (const EDbfError&) {
    }
    return 0;
}
