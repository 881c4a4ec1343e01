// Arbitrary bytes as a variable list imported by the report designer's variables window (UTF-8, or
// Windows-1251 as the older desktops wrote it) into the built-in variables, then the unused ones
// marked. Any input must end in a list, never in a crash or a hang. corpus/ holds the list of the
// designer's tests.

#include "report/designer/VarForm.h"
#include "report/form/ReportFormIntf.h"

#include "platform/text/StringList.h"

#include "fuzz/FuzzInput.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TStringList variables;
    for (const QString& name : BuiltinVariableNames())
        variables.Add(name + QLatin1Char('='));
    TVarForm form(variables, [](const QString& name) { return name == QStringLiteral("ЦЕХ"); });
    form.LoadFromFile(WriteInputFile(QStringLiteral("variables.txt"), InputBytes(data, size)));
    form.MarkUnused();
    return 0;
}
