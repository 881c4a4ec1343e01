// Arbitrary bytes as a UTF-8 SQL script split into statements as a script run splits it. Every
// statement must be a non-empty piece of the script on one of its lines; no crash, no hang.

#include "platform/db/SqlScript.h"

#include "fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString script = QString::fromUtf8(InputBytes(data, size));
    const int lines = int(script.count(QLatin1Char('\n'))) + 1;
    for (const TSqlScriptStatement& statement : TSqlScript::Split(script))
        if (statement.Text.isEmpty() || statement.Line < 1 || statement.Line > lines)
            std::abort();
    return 0;
}
