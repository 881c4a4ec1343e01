#include "modules/fees/core/analysis/CalcSheet.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/analysis/ListFields.h"
#include "modules/fees/core/FeeText.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"
#include "platform/text/Rounding.h"

#include <cmath>

namespace feecalc {

namespace {

bool IsTextField(TField* field)
{
    return field->DataType() == ftString || field->DataType() == ftWideString || field->DataType() == ftFixedChar;
}

// The field of the record the rule names; Exception when the record has none.
TField* CalcTarget(TDataSet* rows, const TCalcSheetRule& rule)
{
    TField* field = rows->FindField(rule.Field.trimmed().toUpper());
    if (!field)
        throw Exception(QStringLiteral("Поле ") + rule.Field + QStringLiteral(" не предусмотрено формой расчета"));
    return field;
}

// Rules of the mode in ascending ID.
std::vector<const TCalcSheetRule*> RulesOfMode(const std::vector<TCalcSheetRule>& rules, int first, int last)
{
    std::vector<const TCalcSheetRule*> chosen;
    for (const TCalcSheetRule& rule : rules)
        if (rule.Mode >= first && rule.Mode <= last)
            chosen.push_back(&rule);
    return chosen;
}

void ReadCalcTitle(const TWorkbook& book, const std::vector<const TCalcSheetRule*>& rules, TkvMemoryData* header)
{
    header->EmptyTable();
    header->Append();
    header->FieldByName(QStringLiteral("PDATE"))->SetAsVariant(QDate::currentDate());
    for (const TCalcSheetRule* rule : rules) {
        QString value = CalcRuleValue(book, *rule);
        if (rule->Field.trimmed().compare(QLatin1String("INN"), Qt::CaseInsensitive) == 0 &&
            value.startsWith(QLatin1String("00")))
            value = value.mid(2);
        CalcTarget(header, *rule)->SetAsString(value);
    }
    header->Post();
    TField* year = header->FieldByName(QStringLiteral("YEAR_"));
    if (!year->IsNull()) {
        header->Edit();
        year->SetAsInteger(CompleteCalcYear(year->AsInteger()));
        header->Post();
    }
}

void ReadCalcLines(const TWorkbook& book, const std::vector<const TCalcSheetRule*>& rules, TkvMemoryData* lines)
{
    lines->EmptyTable();
    lines->Append();
    for (const TCalcSheetRule* rule : rules) {
        const QString value = CalcRuleValue(book, *rule);
        TField* field = CalcTarget(lines, *rule);
        // codes (KBK, OKATO) stay text, leading zeros and all digits kept
        if (IsTextField(field))
            field->SetAsString(value);
        else
            field->SetAsFloat(StrToFloatPointOrComma(value));
    }
    lines->Post();
}

}   // namespace

std::vector<TCalcSheetRule> ReadCalcFormatRules(int format)
{
    std::vector<TCalcSheetRule> rules;
    for (const QVariantList& row :
         DM->QueryRows(QStringLiteral("select ID, \"MODE\", WORKSHEET, \"ROW\", COL, STEP, CNT, NAME, FIELD from "
                                      "PAYMENT_XLS_RULES where IDM = :pIDM order by ID"),
                       {format})) {
        TCalcSheetRule rule;
        rule.Id = row.value(0).toInt();
        rule.Mode = row.value(1).toInt();
        rule.Worksheet = row.value(2).isNull() ? 1 : row.value(2).toInt();
        rule.Row = row.value(3).toInt();
        rule.Col = row.value(4).toInt();
        rule.Step = row.value(5).toInt();
        rule.Cnt = row.value(6).toInt();
        rule.Name = row.value(7).toString();
        rule.Field = row.value(8).toString().trimmed();
        rules.push_back(rule);
    }
    return rules;
}

QString CalcRuleValue(const TWorkbook& book, const TCalcSheetRule& rule)
{
    const TWorksheet& sheet = book.Worksheets(rule.Worksheet);
    if (rule.Cnt <= 0)
        return sheet.CellText(rule.Row, rule.Col).trimmed();
    QString joined;
    for (int box = 0; box < rule.Cnt; ++box)
        joined += sheet.CellText(rule.Row, rule.Col + box * rule.Step).trimmed();
    return joined.trimmed();
}

void DefineCalcHeader(TkvMemoryData& header)
{
    auto& defs = header.FieldDefs();
    defs.Add(QStringLiteral("SNAZ"), ftString, 60);
    defs.Add(QStringLiteral("ADRI"), ftString, 250);
    defs.Add(QStringLiteral("INN"), ftString, 12);
    defs.Add(QStringLiteral("KPP"), ftString, 9);
    defs.Add(QStringLiteral("PQ"), ftInteger);
    defs.Add(QStringLiteral("YEAR_"), ftInteger);
    defs.Add(QStringLiteral("OWNERID"), ftString, 20);
    defs.Add(QStringLiteral("MAIN_SNAZ"), ftString, 60);
    defs.Add(QStringLiteral("PDATE"), ftDate);
}

void DefineCalcLines(TkvMemoryData& lines)
{
    auto& defs = lines.FieldDefs();
    defs.Add(QStringLiteral("KBK"), ftString, 20);
    defs.Add(QStringLiteral("OKATO"), ftString, 11);
    for (const char* field : CalcAmountFields)
        defs.Add(QLatin1String(field), ftFloat);
}

int ReadCalcSheet(const TWorkbook& book, const std::vector<TCalcSheetRule>& rules, TkvMemoryData* header,
                  TkvMemoryData* lines)
{
    try {
        const std::vector<const TCalcSheetRule*> signs = RulesOfMode(rules, 1, 1);
        if (signs.empty())
            return CalcNoRecognition;
        for (const TCalcSheetRule* sign : signs)
            if (!CalcRuleValue(book, *sign).toUpper().contains(sign->Name.trimmed().toUpper()))
                return CalcNotRecognised;
        ReadCalcTitle(book, RulesOfMode(rules, 2, 3), header);
        ReadCalcLines(book, RulesOfMode(rules, 4, 4), lines);
        return CalcRead;
    } catch (const Exception&) {
        for (TkvMemoryData* rows : {header, lines})
            if (rows->State() == dsInsert || rows->State() == dsEdit)
                rows->Cancel();
        return CalcWrongFormat;
    }
}

QString CalcReadFailureText(int code)
{
    QString first;
    switch (code) {
    case CalcNotRecognised:
        first = QStringLiteral("Загружаемый файл не опознан как расчет платы за негативное воздействие на окружающую "
                               "среду.");
        break;
    case CalcNoRecognition: first = QStringLiteral("Не описан формат файла."); break;
    default: first = QStringLiteral("Файл не соответсвует описанному формату"); break;
    }
    return first + QStringLiteral("\nУбедитесь в правильности выбранного формата или опишите новый формат.\nСм. пункт "
                                  "меню \"Файл\"-\"Настройка\"");
}

int CompleteCalcYear(int year)
{
    return year >= 0 && year < 100 ? 2000 + year : year;
}

void CheckCalcPeriod(TDataSet* header, TCalcChecks& checks)
{
    const bool row = header->Active() && !header->IsEmpty();
    const int quarter = row ? header->FieldByName(QStringLiteral("PQ"))->AsInteger() : 0;
    checks.Quarter = quarter >= 1 && quarter <= 4;
    checks.Year = row && FieldText(header, "YEAR_").size() > 3;
}

TCalcChecks CheckCalcSheet(TDataSet* header, TDataSet* lines)
{
    TCalcChecks checks;
    if (lines->Active() && !lines->IsEmpty()) {
        double parts = 0;
        for (const char* field : {"AN4", "AL1", "AS4", "AN5", "AN2", "AL2", "AS2", "AL3", "AS3"})
            parts += FieldAmount(lines, field);
        const double full = FieldAmount(lines, "AMOUNT_FULL");
        // a kopeck of rounding is allowed; the tolerance keeps 0.01 itself inside
        checks.Line030 = std::fabs(parts - full) <= 0.01 + 1e-9;
        checks.Line070 = std::fabs(full - FieldAmount(lines, "SUMMLG1") - FieldAmount(lines, "SUMMLG2") -
                                   FieldAmount(lines, "SUMMLG3") - FieldAmount(lines, "AMOUNT")) <= 0.01 + 1e-9;
    }
    if (header->Active() && !header->IsEmpty()) {
        checks.Name = !FieldText(header, "SNAZ").isEmpty();
        checks.Inn = FieldText(header, "INN").size() >= 10;
        checks.Kpp = FieldText(header, "KPP").size() >= 9;
    }
    CheckCalcPeriod(header, checks);
    return checks;
}

int CountSameAccruals(TDataSet* header, TDataSet* lines)
{
    return DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where INN = :pINN and KPP = :pKPP "
                                              "and OKATO = :pOKATO and PQ = :pPQ and PYEAR = :pPYEAR"),
                               {FieldText(header, "INN"), FieldText(header, "KPP"), FieldText(lines, "OKATO"),
                                header->FieldByName(QStringLiteral("PQ"))->AsInteger(),
                                header->FieldByName(QStringLiteral("YEAR_"))->AsInteger()})
        .toInt();
}

QString AdditionalCalcNote(TDataSet* header, TDataSet* lines)
{
    return QStringLiteral("Добавлен дополнительный расчет за ") + FieldText(header, "PQ") + QStringLiteral(" кв. ") +
           FieldText(header, "YEAR_") + QStringLiteral(" ИНН=") + FieldText(header, "INN") + QStringLiteral(" КПП=") +
           FieldText(header, "KPP") + QStringLiteral(" ОКАТО=") + FieldText(lines, "OKATO") + QStringLiteral(" на сумму ") +
           FloatToPointText(15, 2, FieldAmount(lines, "AMOUNT"));
}

QString ImportCalcSheet(TDataSet* header, TDataSet* lines, const QString& region)
{
    const QString inn = FieldText(header, "INN");
    const QString okato = FieldText(lines, "OKATO");
    const QString known = DM->QueryFirstValue(QStringLiteral("select first 1 KOD from B0002 where KOD = :pKOD"), {inn});
    const bool newPayer = !IsChosen(known.trimmed());
    // the look-ups commit, so they run before the unit of writes
    const QString payerRegion = newPayer ? DM->FindRegionByOkato(okato, inn.left(2)) : QString();
    const bool placed =
        !newPayer || !DM->QueryFirstValue(QStringLiteral("select KODP from SPISOKKR where KODP = :pKODP and NGDU = "
                                                         ":pNGDU"),
                                          {inn, payerRegion})
                          .isEmpty();
    const QString id = DM->NewId();
    const auto amount = [lines](const char* field) { return SimpleRoundTo(FieldAmount(lines, field), -2); };
    DM->RunAsOneUnit([&] {
        if (newPayer)
            DM->ExecQuerySQL(QStringLiteral("insert into B0002 (KOD, SNAZ, INN, KPP, ADRI, OWNERID) values (:pKOD, "
                                            ":pSNAZ, :pINN, :pKPP, :pADRI, :pOWNERID)"),
                             {inn, FieldText(header, "SNAZ"), inn, FieldText(header, "KPP"), NullIfEmpty(FieldText(header, "ADRI")),
                              NullIfEmpty(FieldText(header, "OWNERID"))});
        if (!placed)
            DM->ExecQuerySQL(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values (:pKODP, :pNGDU)"),
                             {inn, payerRegion});
        QString columns = QStringLiteral("ID, INN, KPP, OKATO, REG, PDATE, PQ, PYEAR, NAME, DTURNS, APPTYPE, RETREC, "
                                         "KBK, AN1, AS1");
        QString names = QStringLiteral(":pID, :pINN, :pKPP, :pOKATO, :pREG, :pPDATE, :pPQ, :pPYEAR, :pNAME, 1, 1, 0, "
                                       ":pKBK, :pAN1, :pAS1");
        QVariantList values{id,
                            inn,
                            FieldText(header, "KPP"),
                            NullIfEmpty(okato),
                            region,
                            header->FieldByName(QStringLiteral("PDATE"))->AsVariant(),
                            header->FieldByName(QStringLiteral("PQ"))->AsInteger(),
                            header->FieldByName(QStringLiteral("YEAR_"))->AsInteger(),
                            FieldText(header, "SNAZ"),
                            NullIfEmpty(FieldText(lines, "KBK")),
                            SimpleRoundTo(FieldAmount(lines, "AN4") + FieldAmount(lines, "AN5"), -2),
                            amount("AS4")};
        for (const char* field : CalcAmountFields) {
            if (qstrcmp(field, "AMOUNT_FULL") == 0)
                continue;
            columns += QStringLiteral(", ") + QLatin1String(field);
            names += QStringLiteral(", :p") + QLatin1String(field);
            values << amount(field);
        }
        DM->ExecQuerySQL(QStringLiteral("insert into PAYMENT_ARRIVAL (") + columns + QStringLiteral(") values (") + names +
                             QLatin1Char(')'),
                         values);
    });
    return id;
}

}   // namespace feecalc
