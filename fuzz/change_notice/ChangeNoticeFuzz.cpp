// Arbitrary bytes as a change-notice datagram, cut to what one read takes. A notice that parses must
// keep to its limits, and its items formatted again must give the same notice (unless they hold the
// stand-in of a byte that Windows-1251 leaves undefined).

#include "shared/forms/ChangeNotice.h"

#include "platform/text/Encoding.h"

#include "fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray datagram = InputBytes(data, size).left(NoticeDatagramSize);
    const std::optional<TChangeNotice> notice = ParseChangeNotice(datagram);
    if (!notice)
        return 0;
    if (notice->Text.size() > NoticeTextLimit || notice->Items.join(QLatin1Char(';')) != notice->Text)
        std::abort();
    const std::optional<QByteArray> again = FormatChangeNotice(notice->Items.mid(1));
    if (again && IsWin1251Representable(notice->Text) &&
        ParseChangeNotice(*again)->Items.mid(1) != notice->Items.mid(1))
        std::abort();
    return 0;
}
