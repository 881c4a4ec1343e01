// Arbitrary bytes as a workbook of the fee module read as its windows read one, on an embedded
// database with the shipped workbook formats: a payer's calculation sheet read by format 1, checked
// and, when good, imported as an accrual; or an accrual workbook read into the accrual list by the
// loader's layout, its payers registered, and the sums accrued before looked up. The first byte
// chooses: odd, the text of the workbook's cells (fuzz/FuzzWorkbook.h), else the workbook file; its
// second bit the accrual workbook. The rows written are deleted before each input. Any input must end
// in a result, the readers' errors or a database error, never in a crash or a hang. corpus/ holds the
// sheets of the tests.

#include "modules/fees/core/analysis/AccrualWorkbook.h"
#include "modules/fees/core/analysis/Accruals.h"
#include "modules/fees/core/analysis/CalcSheet.h"

#include "shared/data/kvMemoryData.h"

#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"

#include "fuzz/FeeDatabase.h"
#include "fuzz/FuzzWorkbook.h"

using namespace feecalc;

namespace {

void ReadCalculation(const TWorkbook& book)
{
    TkvMemoryData header, lines;
    DefineCalcHeader(header);
    DefineCalcLines(lines);
    header.Open();
    lines.Open();
    if (ReadCalcSheet(book, ReadCalcFormatRules(1), &header, &lines) != CalcRead)
        return;
    if (CheckCalcSheet(&header, &lines).Good()) {
        (void)CountSameAccruals(&header, &lines);
        (void)ImportCalcSheet(&header, &lines, FS.Region);
    }
}

void ReadAccruals(const TWorkbook& book)
{
    const std::optional<TAccrualLayout> layout = ReadAccrualLayout();
    if (!layout)
        std::abort();
    TkvMemoryData list;
    DefineAccrualList(list);
    list.Open();
    (void)ImportAccrualSheet(book, *layout, &list);
    CheckOldAmounts(&list);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    try {
        for (const char* statement : {"delete from PAYMENT_ARRIVAL", "delete from RIZOZUR_UVURE",
                                      "delete from SPISOKKR where KODP <> '0000001'", "delete from B0002 where KOD <> '0000001'"})
            DM->ExecSqlText(QString::fromLatin1(statement));
        DM->MainTR.CommitRetaining();
    } catch (const Exception&) {
        std::abort();
    }
    const QByteArray rest = InputBytes(data + 1, size - 1);
    try {
        TWorkbook book;
        book.Open(data[0] % 2 ? WriteTextWorkbook(QStringLiteral("cells.xlsx"), rest)
                              : WriteInputFile(QStringLiteral("sheet.xlsx"), rest));
        if (data[0] & 2)
            ReadAccruals(book);
        else
            ReadCalculation(book);
    } catch (const Exception&) {
    }
    return 0;
}
