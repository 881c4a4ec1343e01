// Arbitrary bytes as a 2-TP (waste) report packet loaded as the report window loads it, into the
// module's enterprise on an embedded database. The first byte answers the loader's questions (yes,
// no, cancel); the rest is the file. Any input must end in a result, the reader's errors or a
// database error the load rolled back, never in a crash or a hang.

#include "modules/waste/core/form2tp/F2tpXmlLoad.h"

#include "platform/text/Exception.h"

#include "fuzz/FuzzInput.h"
#include "fuzz/WasteDatabase.h"

using namespace waste;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const TAnswer answers[] = {TAnswer::Yes, TAnswer::No, TAnswer::Cancel};
    DM->Ask = [answer = answers[data[0] % 3]](const QString&) { return answer; };
    WS.Kodp = QStringLiteral("0000001");
    WS.Region = QStringLiteral("46");
    WS.Year = 2024;
    try {
        (void)Load2tpFromXmlFile(WriteInputFile(QStringLiteral("report.xml"), InputBytes(data + 1, size - 1)));
    } catch (const Exception&) {
    }
    return 0;
}
