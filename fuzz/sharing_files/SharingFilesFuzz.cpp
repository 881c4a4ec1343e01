// Arbitrary bytes as the files of payments split between budgets and of debtors: each line read as a
// line of the treasury's distribution file (DOS code page) and written back, as a line of the
// semicolon-separated file typed by hand, and the whole input read as a debtor file. A line that
// does not read raises EConvertError and is skipped as the loader skips it; a distribution line that
// reads must read back from its written line with the same amount. corpus/ holds the distribution
// file of the tests and lines of the other two files.

#include "modules/fees/core/analysis/DebtorRegister.h"
#include "modules/fees/core/analysis/SharingFiles.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include "fuzz/FuzzInput.h"

using namespace feecalc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = InputBytes(data, size);
    for (QByteArray lineBytes : bytes.split('\n')) {
        if (lineBytes.endsWith('\r'))
            lineBytes.chop(1);
        const QString line = FromCp866(lineBytes);
        (void)IsFeeKbkLine(line);
        try {
            const TSharingRecord record = ParseSharingLine(line);
            if (ParseSharingLine(SharingFileLine(record)).Amount != record.Amount)
                std::abort();
        } catch (const EConvertError&) {
        }
        (void)ParseSharingCsvLine(FromWin1251(lineBytes));
    }
    try {
        (void)ReadDebtorFile(WriteInputFile(QStringLiteral("debtors.csv"), bytes), QDate(2019, 12, 31));
    } catch (const Exception&) {
    }
    return 0;
}
