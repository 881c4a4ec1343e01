#include "platform/text/Base64.h"

#include <array>

namespace base64_detail {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 256> makeValues()
{
    std::array<signed char, 256> values{};
    for (auto& v : values)
        v = -1;
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return values;
}

constexpr auto values = makeValues();

} // namespace base64_detail

QByteArray EncodeBase64(QByteArrayView bytes)
{
    using base64_detail::alphabet;
    QByteArray out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned group = unsigned(in[i]) << 16 | unsigned(in[i + 1]) << 8 | in[i + 2];
        out += alphabet[group >> 18];
        out += alphabet[group >> 12 & 63];
        out += alphabet[group >> 6 & 63];
        out += alphabet[group & 63];
    }
    const qsizetype rest = bytes.size() - i;
    if (rest > 0) {
        const unsigned group = unsigned(in[i]) << 16 | (rest == 2 ? unsigned(in[i + 1]) << 8 : 0u);
        out += alphabet[group >> 18];
        out += alphabet[group >> 12 & 63];
        out += rest == 2 ? alphabet[group >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<QByteArray> DecodeBase64(QByteArrayView text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    QByteArray out;
    out.reserve(text.size() / 4 * 3);
    for (qsizetype i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // '=' only at the end of the last group: "xx==" or "xxx=".
        int padding = 0;
        if (last && text[i + 3] == '=')
            padding = text[i + 2] == '=' ? 2 : 1;
        unsigned group = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            const int v = base64_detail::values[static_cast<unsigned char>(text[i + k])];
            if (v < 0)
                return std::nullopt;
            group |= unsigned(v) << (18 - 6 * k);
        }
        out += char(group >> 16);
        if (padding < 2)
            out += char(group >> 8 & 0xFF);
        if (padding < 1)
            out += char(group & 0xFF);
    }
    return out;
}
