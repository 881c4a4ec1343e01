#include "modules/fees/core/analysis/AccrualWorkbook.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/analysis/ListFields.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/analysis/Accruals.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"

namespace feecalc {

namespace {

constexpr int LastSheetRow = 9999;

bool IsFloatField(TFieldType type)
{
    return type == ftFloat || type == ftCurrency || type == ftBCD;
}

bool IsDateField(TFieldType type)
{
    return type == ftDate || type == ftDateTime;
}

// The cell's text into the field by the field's kind.
void StoreCell(TField* field, const QString& text)
{
    if (IsFloatField(field->DataType()))
        field->SetAsFloat(StrToFloatPointOrComma(text));
    else if (IsDateField(field->DataType()))
        field->SetAsString(text.left(10));
    else
        field->SetAsString(text);
}

}   // namespace

std::optional<TAccrualLayout> ReadAccrualLayout(int loader)
{
    const std::vector<QVariantList> main = DM->QueryRows(
        QStringLiteral("select COL, WORKSHEET from PAYMENT_XLS_RULES where ID = 0 and IDM = :pIDM"), {loader});
    const std::vector<QVariantList> rules = DM->QueryRows(
        QStringLiteral("select \"ROW\", FIELD from PAYMENT_XLS_RULES where ID > 0 and IDM = :pIDM order by ID"), {loader});
    if (main.empty() || rules.empty())
        return std::nullopt;
    TAccrualLayout layout;
    layout.FirstRow = std::max(1, main.front().value(0).toInt());
    layout.Worksheet = std::max(1, main.front().value(1).toInt());
    for (const QVariantList& rule : rules)
        layout.Rules.emplace_back(rule.value(0).toInt(), rule.value(1).toString().trimmed().toUpper());
    return layout;
}

QString MissingAccrualLayoutText()
{
    return QStringLiteral("Отсутствует описание формата занрузки. Воспользуйтесь пунктом меню \"Файл\"-\"Настройка "
                          "загрузки из Excel\"");
}

int ImportAccrualSheet(const TWorkbook& book, const TAccrualLayout& layout, TDataSet* list,
                       const std::function<void(int, int)>& progress)
{
    const TWorksheet& sheet = book.Worksheets(layout.Worksheet);
    int appended = 0;
    for (int row = layout.FirstRow; row < LastSheetRow + 1; ++row) {
        if (progress)
            progress(row, sheet.LastRow());
        if (sheet.CellText(row, 1).trimmed().isEmpty())
            break;
        list->Append();
        list->FieldByName(QStringLiteral("CNT"))->SetAsInteger(appended + 1);
        try {
            for (const auto& [column, fieldName] : layout.Rules) {
                const QString text = sheet.CellText(row, column).trimmed();
                TField* field = list->FindField(fieldName);
                if (text.isEmpty() || !field || fieldName == QLatin1String("CNT"))
                    continue;
                StoreCell(field, text);
            }
            list->Post();
        } catch (const Exception& error) {
            list->Cancel();
            // the original stopped without a word; the user needs the row to mend the sheet
            throw EConvertError(QStringLiteral("Строка %1 листа: %2").arg(row).arg(error.Message));
        }
        ++appended;
        RegisterAccrualPayer(FieldText(list, "KODP"), FieldText(list, "INN"), FieldText(list, "KPP"), FieldText(list, "NAME"),
                             FieldText(list, "OKATO"));
    }
    return appended;
}

void RegisterAccrualPayer(const QString& kodp, const QString& inn, const QString& kpp, const QString& name,
                          const QString& okato)
{
    const auto known = [](const QString& code) {
        return !DM->QueryFirstValue(QStringLiteral("select KOD from B0002 where KOD = :pKOD"), {code}).trimmed().isEmpty();
    };
    if ((IsChosen(kodp) && known(kodp)) || inn.isEmpty() || known(inn))
        return;
    DM->ExecSqlText(QStringLiteral("insert into B0002 (KOD, INN, SNAZ, PNAZ, KPP, OKCM) values (:pKOD, :pINN, :pSNAZ, "
                                   ":pPNAZ, :pKPP, :pOKCM)"),
                    {inn, inn, name.left(60), name, kpp.isEmpty() ? QVariant() : QVariant(kpp),
                     okato.isEmpty() ? QVariant() : QVariant(okato)});
    const QString region = DM->FindRegionByOkato(okato, inn.left(2));
    if (!region.isEmpty() &&
        DM->QueryFirstValue(QStringLiteral("select KODP from SPISOKKR where KODP = :pKODP and NGDU = :pNGDU"),
                            {inn, region})
            .isEmpty())
        DM->ExecSqlText(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values (:pKODP, :pNGDU)"), {inn, region});
}

void CheckOldAmounts(TDataSet* list, const std::function<void(int, int)>& progress)
{
    const int total = list->RecordCount();
    int done = 0;
    list->DisableControls();
    for (list->First(); !list->Eof(); list->Next()) {
        if (progress)
            progress(++done, total);
        const QString inn = FieldText(list, "INN");
        if (inn.isEmpty())
            continue;
        list->Edit();
        list->FieldByName(QStringLiteral("KODP"))->SetAsString(DM->FindFactoryByInn(inn, QString()));
        list->FieldByName(QStringLiteral("OLD_AMOUNT"))
            ->SetAsFloat(AccruedAmount(inn, FieldText(list, "KPP"), FieldText(list, "OKATO"),
                                       list->FieldByName(QStringLiteral("AMOUNT"))->AsFloat(),
                                       list->FieldByName(QStringLiteral("PQ"))->AsInteger(),
                                       list->FieldByName(QStringLiteral("PYEAR"))->AsInteger()));
        list->Post();
    }
    list->First();
    list->EnableControls();
}

}   // namespace feecalc
