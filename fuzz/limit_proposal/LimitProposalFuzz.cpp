// Arbitrary bytes as a limit proposal workbook, read by the form's rules as stored in an embedded
// database, and the nature users its INN may name looked up, as the proposal window does. An input
// whose first byte is odd is the text of the workbook's cells (fuzz/FuzzWorkbook.h); any other is the
// workbook file. Any input must end in a reading result or the readers' own errors, never in a crash
// or a hang.

#include "modules/waste/core/imports/LimitProposal.h"

#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"

#include "fuzz/FuzzWorkbook.h"
#include "fuzz/WasteDatabase.h"

using namespace waste;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const std::vector<TXlsRule> rules = ProposalRules();
    const QByteArray rest = InputBytes(data + 1, size - 1);
    try {
        TWorkbook book;
        book.Open(data[0] % 2 ? WriteTextWorkbook(QStringLiteral("cells.xlsx"), rest)
                              : WriteInputFile(QStringLiteral("proposal.xlsx"), rest));
        TProposal proposal;
        if (ReadProposal(book, rules, proposal) == ProposalRead)
            (void)ProposalCandidates(proposal.Fields.value(3));
    } catch (const Exception&) {
    }
    return 0;
}
