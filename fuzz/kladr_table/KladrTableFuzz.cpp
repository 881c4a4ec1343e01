// Arbitrary bytes as the federal address classifier's DBF table, compared with the region table of an
// embedded database as the comparison window does: opened in the code page the first byte chooses
// (odd: DOS, else Windows-1251), its records shown all, by a code prefix and down to each level, the
// differences counted, every record ticked and the ticked ones the region table lacks loaded. The
// region table is laid out afresh before each input. Any input must end in a comparison or the
// table's errors, never in a crash or a hang. corpus/ holds the tables of the loader's tests.

#include "modules/journal/core/DM.h"
#include "modules/journal/core/KladrImport.h"

#include "platform/text/Exception.h"

#include "fuzz/FuzzInput.h"
#include "fuzz/TattlerDatabase.h"

using namespace tattler;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    OpenTattlerData(argc, argv, QStringLiteral("0000001"), {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    try {
        for (const char* statement : {"delete from KLREG", "insert into KLREG (KOD, NAME, TIP, LEV) values ('77', 'г. Москва', 2, 0)",
                                      "insert into KLREG (KOD, NAME, TIP, LEV) values ('50', 'Московская область', 2, 0)"})
            DM->ExecSql(QString::fromUtf8(statement));
    } catch (const Exception&) {
        std::abort();
    }
    const QString path = WriteInputFile(QStringLiteral("kladr.dbf"), InputBytes(data + 1, size - 1));
    try {
        TKladrSource source(*DM);
        source.Open(path, data[0] % 2 ? TDbfCodePage::Cp866 : TDbfCodePage::Windows1251);
        (void)source.HasCode();
        for (const TRegionLimit limit : {TRegionLimit::Region, TRegionLimit::District, TRegionLimit::Town}) {
            source.Limit = limit;
            source.Refilter();
        }
        source.Limit = TRegionLimit::None;
        source.CodePrefix = QStringLiteral("77");
        source.OnlyDifferences = true;
        source.Refilter();
        source.CodePrefix.clear();
        source.Refilter();
        (void)source.CountDifferences();
        source.SetAllTicks(true);
        (void)source.LoadTicked();
    } catch (const Exception&) {
    }
    return 0;
}
