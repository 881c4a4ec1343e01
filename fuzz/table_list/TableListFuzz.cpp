// Arbitrary bytes read as a package index, as the package import reads it: the kind, the tables with
// their update rules. Any input must end in values, never in a crash or a hang.

#include "shared/archive/TableList.h"

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TTableList index;
    if (!index.LoadFromFile(WriteInputFile(TableListFileName, InputBytes(data, size))))
        return 0;
    (void)index.Code();
    (void)index.Value(QStringLiteral("Caption"));
    for (const TPackageTable& table : index.Tables()) {
        (void)table.TableName();
        (void)TUpdateRule::Parse(table.UpdateRule);
    }
    return 0;
}
