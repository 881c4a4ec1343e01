/*
 * Checks report lines, enterprise cards and the 600/601 amounts, and returns message texts; an
 * empty result means that no check found anything. F2tpLineOfRecord copies a record into a
 * TF2tpLine, then a rule table is chosen by form and year, and Messages collects the texts of the
 * rules that fail. Rules fetch amounts by upper-case column name, and an absent column reads as 0,
 * so a misspelt name goes unnoticed. Card checks work on the data set itself through
 * EmptyCardFieldTexts. F2tpFederalCheckText joins the federal results into one text.
 */
#include "modules/waste/core/form2tp/F2tpRules.h"

#include "shared/data/CardFields.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/FieldValue.h"
#include "platform/data/Fields.h"
#include "platform/text/Rounding.h"

#include <cmath>
#include <functional>

namespace waste {

namespace {

using TRuleTest = std::function<bool(const TF2tpLine&)>;

// The test states the violation, not the condition to be met: true means the message is reported.
struct TRule
{
    TRuleTest Fails;
    const char* Message;
};

// The last character of the code as a number; 0 when it is not a digit.
int CodeDigit(const QString& ktv)
{
    // The 0 tells ClassDiffersFromCode that there is nothing to compare with. A code that really
    // ends in 0 is treated the same way.
    if (ktv.isEmpty() || !ktv.back().isDigit())
        return 0;
    return ktv.back().digitValue();
}

// F2tpLineOfRecord turns a null KL_OP into 0, so an unset class fails here.
bool ClassMissing(const TF2tpLine& l)
{
    return l.KlOp < 1 || l.KlOp > 5;
}

// Does not exclude ClassMissing: a code ending in 4 with class 0 breaks both rules and gives both
// messages.
bool ClassDiffersFromCode(const TF2tpLine& l)
{
    const int digit = CodeDigit(l.Ktv);
    return digit != 0 && digit != l.KlOp;
}

// The tolerance absorbs the rounding noise of adding doubles: a gap of 0.00005 passes, one of
// 0.001 fails.
bool HandedOverPartsDiffer(const TF2tpLine& l)
{
    return std::abs(l["DRPRED"] - (l["DRPREDISP"] + l["DRPREDOB"] + l["DRPREDHR"] + l["DRPREDZAH"])) > 0.0001;
}

// The order of the rows is the order of the messages. The last rule compares amounts rounded to
// four decimals, so a difference that rounding removes does not count; the import rule compares
// them as they are.
const std::vector<TRule>& RulesBefore2017()
{
    static const std::vector<TRule> rules = {
        {[](const TF2tpLine& l) { return l["KOLOTXIMP"] > l["KOLOTX"]; },
         "Графа 4 должна быть равна графе 3 или меньше ее"},
        {HandedOverPartsDiffer, "Графа 7 должна быть равна сумме граф 8,9,10,11"},
        {[](const TF2tpLine& l) { return std::abs(l["OBRAZM"] - (l["OBRAZMHR"] + l["OBRAZMZAH"])) > 0.0001; },
         "Графа 12 должна быть равна сумме граф 13 и 14"},
        {[](const TF2tpLine& l) { return l["ENDOTX"] < 0; },
         "Отрицательный результат в графе 15 \"Наличие отхода на конец отчетного года\""},
        {ClassMissing, "Не введен класс опасности"},
        {ClassDiffersFromCode, "Класс опасности указан неверно"},
        {HandedOverPartsDiffer, "Значение в графе 7 должно быть суммой значений граф 8-11"},
        {[](const TF2tpLine& l) { return RoundHalfUp(l["OBRAZMHR"], 4) > RoundHalfUp(l["ENDOTX"], 4); },
         "Значение в графе 15 должно быть больше или равно значению графы 13"},
    };
    return rules;
}

const std::vector<TRule>& RulesFrom2017()
{
    static const std::vector<TRule> rules = {
        {[](const TF2tpLine& l) { return l["KOLOTXIMP"] > l["KOLOTX"]; },
         "Графа 4 должна быть равна графе 3 или меньше ее"},
        {[](const TF2tpLine& l) {
             // UTIL_2 and SOTX_1 are the amounts processed beforehand, already counted in ISPOTX,
             // so they are taken off again. With ISPOTX 10, TOTAL_UTIL 8 and UTIL_2 8, the right
             // side is 10 and not 18.
             return l["NALOTX"] + l["FACTOB"] + l["KOLOTX"] <
                    l["ISPOTX"] + l["TOTAL_UTIL"] - l["UTIL_2"] + l["SOTX"] - l["SOTX_1"];
         },
         "Гр. 1 + гр. 2 + гр. 3 должны быть больше или равны  гр. 5 + гр. 6 - гр. 8 + гр. 9 - гр. 10 "},
        {[](const TF2tpLine& l) { return l["ISPOTX"] < l["UTIL_2"] + l["SOTX_1"]; },
         "Гр. 5 должна быть больше или равна  гр. 8 + гр. 10 "},
        {[](const TF2tpLine& l) { return l["UTIL_1"] > l["TOTAL_UTIL"]; }, "Гр. 6 должна быть больше или равна  гр. 7 "},
        {[](const TF2tpLine& l) { return l["UTIL_2"] > l["TOTAL_UTIL"]; }, "Гр. 6 должна быть больше или равна  гр. 8 "},
        {[](const TF2tpLine& l) { return l["SOTX_1"] > l["SOTX"]; }, "Гр. 9 должна быть больше или равна  гр. 10 "},
        {[](const TF2tpLine& l) {
             // What was there, arose or came in, less what was processed, used, neutralised,
             // handed over or placed. With NALOTX 5, FACTOB 10, ISPOTX 3, DRPRED 2 and the rest 0,
             // ENDOTX has to be 10. SOTX_1 is not subtracted, being a part of SOTX.
             const double balance = l["NALOTX"] + l["FACTOB"] + l["KOLOTX"] - l["ISPOTX"] - l["TOTAL_UTIL"] - l["SOTX"] -
                                    l["TKO"] - l["DRPRED"] - l["DRPREDISP"] - l["DRPREDOB"] - l["DRPREDHR"] -
                                    l["DRPREDZAH"] - l["OBRAZMHR"] - l["OBRAZMZAH"];
             // Far tighter than the 0.0001 of the older rules: a gap of 0.00001 is reported here.
             return std::abs(l["ENDOTX"] - balance) > 0.0000001;
         },
         "Гр. 18 должна быть равна гр. 1 + гр. 2 + гр. 3 - гр. 5 - гр. 6 - гр. 9 - гр. 11 - гр. 12 - гр. 13 - гр. 14 - "
         "гр. 15 - гр. 16 - гр. 17  "},
        {ClassMissing, "Не введен класс опасности"},
        {ClassDiffersFromCode, "Класс опасности указан неверно"},
        {[](const TF2tpLine& l) {
             // Stricter than the second rule, as UTIL_2 and SOTX_1 are not offset. With FACTOB 10,
             // ISPOTX 10, TOTAL_UTIL 8 and UTIL_2 8, that rule passes and this one fails.
             return l["NALOTX"] + l["FACTOB"] + l["KOLOTX"] - l["ISPOTX"] < l["SOTX"] + l["TOTAL_UTIL"];
         },
         "Гр.1+гр2+гр3-гр5 должно быть больше или равно гр6+гр9 "},
    };
    return rules;
}

// The federal level compares amounts rounded to four decimals, as currency.
double A4(const TF2tpLine& l, const char* column)
{
    // With both sides rounded alike, the federal rules can compare with != and need no tolerance.
    return RoundHalfUp(l[column], 4);
}

double HandedOverParts4(const TF2tpLine& l)
{
    // The sum is rounded once more because adding rounded doubles can leave a residue: 0.1 + 0.2
    // gives slightly more than 0.3 and would differ from a DRPRED of 0.3.
    return RoundHalfUp(A4(l, "DRPREDISP") + A4(l, "DRPREDOB") + A4(l, "DRPREDHR") + A4(l, "DRPREDZAH"), 4);
}

// DRPRED is tested twice: the second rule fails only when it is below its parts, the seventh on a
// difference either way. With parts of 6, a total of 5 gives both messages and a total of 7 only
// the later one.
const std::vector<TRule>& FederalRules()
{
    static const std::vector<TRule> rules = {
        {[](const TF2tpLine& l) { return A4(l, "KOLOTXIMP") > A4(l, "KOLOTX"); },
         "Графа 4 должна быть равна графе 3 или меньше ее"},
        {[](const TF2tpLine& l) { return A4(l, "DRPRED") < HandedOverParts4(l); },
         "Графа 7 должна быть равна сумме граф 8,9,10,11"},
        {[](const TF2tpLine& l) { return A4(l, "OBRAZM") != RoundHalfUp(A4(l, "OBRAZMHR") + A4(l, "OBRAZMZAH"), 4); },
         "Графа 12 должна быть равна сумме граф 13 и 14"},
        {[](const TF2tpLine& l) { return A4(l, "ENDOTX") < 0; },
         "Отрицательный результат в графе 15 \"Наличие отхода на конец отчетного года\""},
        {ClassMissing, "Не введен класс опасности"},
        {ClassDiffersFromCode, "Класс опасности указан неверно"},
        {[](const TF2tpLine& l) { return A4(l, "DRPRED") != HandedOverParts4(l); },
         "Значение в графе 7 должно быть суммой значений граф 8-11"},
        {[](const TF2tpLine& l) { return A4(l, "OBRAZMHR") > A4(l, "ENDOTX"); },
         "Значение в графе 15 должно быть больше или равно значению графы 13"},
    };
    return rules;
}

// A sum of parts fails only above its total.
bool PartsAbove(const TF2tpLine& l, std::initializer_list<const char*> parts, const char* total)
{
    double sum = 0;
    for (const char* part : parts)
        sum += l[part];
    // Parts of 2 and 3 pass with a total of 5 or 6 and fail with 4.
    return sum > l[total];
}

// TABLE9 and TABLE10 are looked up among the amounts like columns, so the line must carry these
// totals under those keys. Without them the total reads 0 and positive parts are reported.
const std::vector<TRule>& SmallBusinessRules()
{
    static const std::vector<TRule> rules = {
        {[](const TF2tpLine& l) { return PartsAbove(l, {"KOLOTX1", "KOLOTX2", "KOLOTX3", "KOLOTX4"}, "KOLOTX"); },
         "Сумма строк 2.1-2.4 должна быть равна значению в строке 2"},
        {[](const TF2tpLine& l) { return PartsAbove(l, {"OBRAZMHR", "OBRAZMZAH"}, "OBRAZM"); },
         "Сумма строк 5.1 и 5.2 должна быть равна значению в строке 5"},
        {[](const TF2tpLine& l) { return PartsAbove(l, {"DRPREDISP", "DRPREDOB"}, "DRPRED"); },
         "Сумма строк 6.1 и 6.2 должна быть равна значению в строке 6"},
        {[](const TF2tpLine& l) { return PartsAbove(l, {"KOLOTX5", "KOLOTX6"}, "TABLE9"); },
         "Сумма строк 9.1 и 9.2 должна быть равна сумме строк в таблице 9"},
        {[](const TF2tpLine& l) { return PartsAbove(l, {"KOLOTX7", "KOLOTX8"}, "TABLE10"); },
         "Сумма строк 10.1 и 10.2 должна быть равна сумме строк в таблице 10"},
        {ClassMissing, "Не введен класс опасности"},
        {ClassDiffersFromCode, "Класс опасности указан неверно"},
    };
    return rules;
}

// Does not stop at the first failure, so the user gets all broken rules of a line at once.
QStringList Messages(const std::vector<TRule>& rules, const TF2tpLine& line)
{
    QStringList messages;
    for (const TRule& rule : rules)
        if (rule.Fails(line))
            messages << QString::fromUtf8(rule.Message);
    return messages;
}

}   // namespace

// The lookup is case-sensitive and cannot tell an absent column from a zero amount.
double TF2tpLine::operator[](const char* column) const
{
    return Amounts.value(QString::fromLatin1(column), 0.0);
}

// Reads the record the data set stands on and does not move it, so the caller must pass an open
// set placed on a line. KTV is trimmed because CodeDigit looks at its last character, which a
// trailing blank would hide. Text fields other than KTV and NKTV are left out.
TF2tpLine F2tpLineOfRecord(TDataSet* lines)
{
    TF2tpLine line;
    const TFields& fields = lines->Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        const TField* field = fields[i];
        // Upper case makes the names match those in the rules, whatever case the data set
        // delivers.
        const QString name = field->FieldName.toUpper();
        if (name == QLatin1String("KTV"))
            line.Ktv = field->AsString().trimmed();
        else if (name == QLatin1String("NKTV"))
            line.Nktv = field->AsString();
        else if (name == QLatin1String("KL_OP"))
            line.KlOp = field->IsNull() ? 0 : field->AsInteger();
        else if (IsNumericFieldType(field->DataType()))
            line.Amounts.insert(name, field->IsNull() ? 0.0 : field->AsFloat());
    }
    return line;
}

// Sections play no part here, and all years from 2017 share one table, though the form's columns
// change again in 2020.
QStringList F2tpLineMessages(int year, const TF2tpLine& line)
{
    return Messages(year < 2017 ? RulesBefore2017() : RulesFrom2017(), line);
}

QStringList SmallBusinessLineMessages(const TF2tpLine& line)
{
    return Messages(SmallBusinessRules(), line);
}

QStringList F2tpFederalLineMessages(const TF2tpLine& line)
{
    return Messages(FederalRules(), line);
}

QStringList F2tpFederalCardMessages(TDataSet* card)
{
    // Field names differ between the three card checks: the OKPO code is read from KOD here and
    // from OKPO in the other two.
    static const TRequiredField required[] = {
        {"PNAZ", "Не заполнено наименование предприятия"},
        {"ADR", "Не заполнен адрес предприятия"},
        {"KOD", "Не заполнен код ОКПО"},
        {"INN", "Не заполнен код ИНН"},
        {"OKCM", "Не заполнен код ОКАТО"},
        {"COOG", "Не заполнен код ОКОГУ"},
        {"KOPF", "Не заполнен код ОКОПФ"},
        {"KFS", "Не заполнен код ОКФС"},
        {"OKOH1", "Не заполнен код ОКВЭД"},
    };
    // A missing, closed or empty card gives no messages, so an empty list does not prove that the
    // card is filled in.
    if (!card || !card->Active() || card->IsEmpty())
        return {};
    return EmptyCardFieldTexts(card, required);
}

QString F2tpFederalCheckText(const QStringList& cardMessages, const QString& objectsMessage,
                             const QList<QStringList>& lineMessages)
{
    QStringList heads = cardMessages;
    if (!objectsMessage.isEmpty())
        heads << objectsMessage;
    QString text = heads.join(QStringLiteral("\r\n"));
    for (const QStringList& messages : lineMessages) {
        // Skipping lines without messages keeps a lone full stop out of the text.
        if (messages.isEmpty())
            continue;
        // A message that follows other text is joined with a semicolon and put wholly in lower
        // case; only one that opens the text keeps its capitals. Head "A" and line messages "B"
        // and "C" give "A; b; c."
        for (const QString& message : messages)
            text += text.isEmpty() ? message : QStringLiteral("; ") + message.toLower();
        text += QLatin1Char('.');
    }
    return text;
}

QString F2tpLineHeading(const TF2tpLine& line)
{
    return QStringLiteral("Отход ") + line.Ktv + QStringLiteral("  \"") + line.Nktv + QStringLiteral("\" :");
}

QStringList F2tpCardMessages(TDataSet* card)
{
    // Asks for OKVED 2 in OK29, where the federal and small business cards ask for OKVED in OKOH1.
    static const TRequiredField required[] = {
        {"PNAZ", "Не заполнено наименование предприятия"},
        {"ADR", "Не заполнен адрес предприятия"},
        {"OKPO", "Не заполнен код ОКПО"},
        {"INN", "Не заполнен код ИНН"},
        {"OK29", "Не заполнен код ОКВЭД 2"},
        {"OKCM", "Не заполнен код ОКАТО"},
        {"KOPF", "Не заполнен код ОКОПФ"},
        {"KFS", "Не заполнен код ОКФС"},
    };
    if (!card || !card->Active() || card->IsEmpty())
        return {};
    return EmptyCardFieldTexts(card, required);
}

QStringList SmallBusinessCardMessages(TDataSet* card)
{
    static const TRequiredField required[] = {
        {"PNAZ", "Не заполнено наименование предприятия"},
        {"ADR", "Не заполнен адрес предприятия"},
        {"OKPO", "Не заполнен код ОКПО"},
        {"INN", "Не заполнен код ИНН"},
        {"OKOH1", "Не заполнен код ОКВЭД"},
        {"OKCM", "Не заполнен код ОКАТО"},
        {"KOPF", "Не заполнен код ОКОПФ"},
        {"KFS", "Не заполнен код ОКФС"},
    };
    // The test for null comes first because the calls after it go through the pointer.
    if (!card || !card->Active() || card->IsEmpty())
        return {};
    return EmptyCardFieldTexts(card, required);
}

// Equal amounts are accepted: 1.5 against 1.5 gives an empty text, 1.0 against 1.5 the message.
QString F2tpReportRowMessage(double kolob, double kolobno)
{
    return kolob < kolobno ? QStringLiteral("Графа 601 больше графы 600") : QString();
}

}   // namespace waste
