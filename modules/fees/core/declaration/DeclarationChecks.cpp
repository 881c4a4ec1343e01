#include "modules/fees/core/declaration/DeclarationChecks.h"

#include "modules/fees/core/declaration/DeclarationContext.h"

namespace feecalc {

namespace {

struct TCheck
{
    int R, P, O, A;
    const char* Prefix;
};

// The twelve checks in protocol order; from the seventh on a check is written only with R above 0.
const TCheck Checks[] = {
    {180, 150, 160, 170, "* "},   {181, 151, 161, 171, "** "},  {182, 152, 162, 172, "*** "},
    {183, 153, 163, 173, "*** "}, {184, 154, 164, 174, "****"}, {185, 155, 165, 175, "***** "},
    {190, 150, 160, 170, "* "},   {191, 151, 161, 171, "** "},  {192, 152, 162, 172, "*** "},
    {193, 153, 163, 173, "****"}, {194, 154, 164, 174, "*****"}, {195, 155, 165, 175, "******"},
};

QString N(int line)
{
    return QString::number(line);
}

QStringList Header(const TCheck& c, bool refund)
{
    const QString R = N(c.R), P = N(c.P), O = N(c.O), A = N(c.A);
    const QString q = QStringLiteral("\"");
    if (refund)
        return {QStringLiteral("Проверка соотношения: ") + q + QString::fromUtf8(c.Prefix) +
                QStringLiteral("Значение показателя строки ") + R + QStringLiteral(" равняется: строка ") + R +
                QStringLiteral(" = строка ") + A + QStringLiteral(" - строка ") + P + QStringLiteral(" при строке ") +
                A + QStringLiteral(" >= строке ") + P + QStringLiteral(" или строка ") + R +
                QStringLiteral(" = 0 при строке ") + A + QStringLiteral(" < строке ") + P +
                QStringLiteral(". В случае заполнения строки ") + O +
                QStringLiteral(" проверка значения показателя строки ") + R + QStringLiteral(": строка ") + R +
                QStringLiteral(" = 0 при строке ") + O + QStringLiteral(" = строке ") + P +
                QStringLiteral(" или строка ") + R + QStringLiteral(" = строка ") + O + QStringLiteral(" - строка ") +
                P + QStringLiteral(" при строке ") + P + QStringLiteral(" >= строке ") + O + QStringLiteral(".") + q};
    return {QStringLiteral("Проверка соотношения: ") + q + QString::fromUtf8(c.Prefix) +
                QStringLiteral("Значение показателя строки ") + R + QStringLiteral(" равняется: строка ") + R +
                QStringLiteral(" = строка ") + P + QStringLiteral(" - строка ") + A + QStringLiteral(" при строке ") +
                P + QStringLiteral(" >= строке ") + A + QStringLiteral(" или строка ") + R +
                QStringLiteral(" = 0 при строке ") + P + QStringLiteral(" < строке ") + A +
                QStringLiteral(". В случае заполнения строки ") + O + QStringLiteral(" значение показателя строки ") +
                R + QStringLiteral(" равняется:"),
            QStringLiteral("строка ") + R + QStringLiteral(" = 0 при строке ") + O + QStringLiteral(" = строке ") + P +
                QStringLiteral(" или строка ") + R + QStringLiteral(" = строка ") + P + QStringLiteral(" - строка ") +
                O + QStringLiteral(" при строке ") + P + QStringLiteral(" >= строке ") + O + QStringLiteral(".") + q};
}

}   // namespace

bool ControlApplies(const QString& yearText)
{
    TDeclarationContext context;
    context.YearText = yearText;
    return context.Year() > 2018;
}

QStringList ControlProtocol(const std::function<QString(const QString&)>& lineText)
{
    QStringList protocol;
    int number = 0;
    for (const TCheck& c : Checks) {
        const bool refund = ++number > 6;
        const QString r = lineText(N(c.R)), p = lineText(N(c.P)), o = lineText(N(c.O)), a = lineText(N(c.A));
        if (refund && AmountOfText(r) <= 0)
            continue;
        if (!protocol.isEmpty())
            protocol << QString();
        protocol << Header(c, refund);
        protocol << QStringLiteral("строка ") + N(c.P) + QStringLiteral(" = ") + p
                 << QStringLiteral("строка ") + N(c.O) + QStringLiteral(" = ") + o
                 << QStringLiteral("строка ") + N(c.A) + QStringLiteral(" = ") + a
                 << QStringLiteral("строка ") + N(c.R) + QStringLiteral(" = ") + r;
        const double P = AmountOfText(p), O = AmountOfText(o), A = AmountOfText(a), R = AmountOfText(r);
        const QString ofR = QStringLiteral(" значение показателя строки ") + N(c.R) + QStringLiteral(" должно равляться ");
        if (P >= A)
            protocol << QStringLiteral("При строке ") + N(c.P) + QStringLiteral(" >= строке ") + N(c.A) + ofR +
                            QStringLiteral("строка ") + N(c.P) + QStringLiteral(" - строка ") + N(c.A)
                     << r + QStringLiteral(" = ") + p + QStringLiteral(" - ") + a + QStringLiteral(". Условие выполнено.");
        else if (P >= O)
            protocol << QStringLiteral("При строке ") + N(c.P) + QStringLiteral(" >= строке ") + N(c.O) + ofR +
                            QStringLiteral("строка ") + N(c.P) + QStringLiteral(" - строка ") + N(c.O)
                     << r + QStringLiteral(" = ") + p + QStringLiteral(" - ") + o + QStringLiteral(". Условие выполнено.");
        else if (R == 0)
            protocol << QStringLiteral("При строке ") + N(c.P) + QStringLiteral(" < строке ") + N(c.A) + ofR +
                            QStringLiteral("0")
                     << QStringLiteral("Условие выполнено.");
    }
    return protocol;
}

QStringList ControlVariables(const QString& shortName, const QString& oktmo, const QString& yearText,
                             const QStringList& protocol)
{
    return {QStringLiteral("Наименование=") + shortName, QStringLiteral("ОКТМО=") + oktmo,
            QStringLiteral("год=") + yearText, QStringLiteral("Результат=") + protocol.join(QStringLiteral("\r\n"))};
}

}   // namespace feecalc
