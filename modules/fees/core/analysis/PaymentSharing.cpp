#include "modules/fees/core/analysis/PaymentSharing.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"

namespace feecalc {

namespace {

// The list's where clause with its values: the territory, the period and the selection.
QString SharingWhere(const TSharingFilter& filter, TAccountStatements& statements)
{
    QVariant reg;
    if (IsChosen(filter.Region))
        reg = filter.Territory.ByOkato() ? filter.Territory.Okato.trimmed() : filter.Region;
    QString where = filter.Territory.ByOkato() ? QStringLiteral(" where OKATO = :pREG") : QStringLiteral(" where REG starting :pREG");
    where += QStringLiteral(" and (PDATE >= :pDATE1) and (PDATE <= :pDATE2)");
    statements.Values = {{QStringLiteral("pREG"), reg}, {QStringLiteral("pDATE1"), filter.Start},
                         {QStringLiteral("pDATE2"), filter.End}};
    const TBoundCondition selection = filter.Selection.Bound(QStringLiteral("pSEL"));
    if (!selection.IsEmpty()) {
        where += QStringLiteral(" and (") + selection.Text + QLatin1Char(')');
        for (const auto& value : selection.Values)
            statements.Values.push_back(value);
    }
    return where;
}

}   // namespace

TSharingTerritory SharingTerritory(const QString& region, bool okatoMode)
{
    TSharingTerritory territory;
    if (okatoMode) {
        territory.Level = 1;
        territory.Okato = region;
        return territory;
    }
    if (!DM)
        return territory;
    const auto rows = DM->QueryRows(QStringLiteral("select LEV, OKATO from KLREG where KOD = :pKOD"), {region});
    if (!rows.empty()) {
        territory.Level = rows.front().value(0).toInt();
        territory.Okato = rows.front().value(1).toString();
    }
    return territory;
}

TAccountStatements SharingStatements(const TSharingFilter& filter)
{
    static const QStringList sortable{QStringLiteral("PDATE"), QStringLiteral("INN"),   QStringLiteral("KPP"),
                                      QStringLiteral("OKATO"), QStringLiteral("NAME"),  QStringLiteral("AMOUNT"),
                                      QStringLiteral("KBK"),   QStringLiteral("APPTYPE"), QStringLiteral("BTYPE")};
    TAccountStatements statements;
    const QString where = SharingWhere(filter, statements);
    statements.Select = QStringLiteral("select * from PAYMENT_SHARING") + where;
    statements.Count = QStringLiteral("select count(*) from PAYMENT_SHARING") + where;
    const QString field = filter.SortField.trimmed().toUpper();
    if (sortable.contains(field))
        statements.Select += QStringLiteral(" order by ") + field + (filter.Descending ? QStringLiteral(" DESC") : QString());
    return statements;
}

TAccountStatements SharingClearStatement(const TSharingFilter& filter)
{
    TAccountStatements statements;
    statements.Select = QStringLiteral("delete from PAYMENT_SHARING") + SharingWhere(filter, statements);
    return statements;
}

QDate NewSharingDate(const QDate& today, const QDate& start, const QDate& end)
{
    return today >= start && today <= end ? today : end;
}

void TSharingRules::Attach(TDataSet* rows) const
{
    const TSharingRules rules = *this;
    rows->BeforeInsert = [rules](TDataSet*) {
        if (!IsChosen(rules.Region())) {
            if (rules.OnRefused)
                rules.OnRefused(QStringLiteral("Необходимо выбрать субъект РФ"));
            throw EAbort();
        }
    };
    rows->OnNewRecord = [rules](TDataSet* set) {
        set->FieldByName(QStringLiteral("PDATE"))
            ->SetAsDateTime(DateFromQt(NewSharingDate(QDate::currentDate(), rules.PeriodStart(), rules.PeriodEnd())));
        set->FieldByName(QStringLiteral("OKATO"))->SetAsString(rules.TerritoryOkato());
        if (rules.OnChanged)
            rules.OnChanged();
    };
    rows->BeforePost = [rules](TDataSet* set) {
        TField* id = set->FieldByName(QStringLiteral("ID"));
        if (id->AsString().trimmed().isEmpty()) {
            id->SetAsString(DM->QueryFirstValue(QStringLiteral("select ID from GENID")));
            set->FieldByName(QStringLiteral("REG"))->SetAsString(rules.Region());
        }
        if (rules.OnChanged)
            rules.OnChanged();
    };
    const auto notify = [rules](TDataSet*) {
        if (rules.OnPostedOrDeleted)
            rules.OnPostedOrDeleted();
    };
    rows->AfterPost = notify;
    rows->AfterDelete = notify;
}

QStringList DocumentTypeNames()
{
    return {QStringLiteral("нет"),
            QStringLiteral("платежное поручение"),
            QStringLiteral("платежный ордер"),
            QStringLiteral("заключение по ф. 21 "),
            QStringLiteral("распоряжение "),
            QStringLiteral("мемориальный ордер "),
            QStringLiteral("инкассовое поручение "),
            QStringLiteral("уведомление налогового органа")};
}

QList<TLegendLine> SharingLegend(int mode)
{
    QList<TLegendLine> lines;
    if (mode == 1) {
        const QStringList names = OperationTypeNames();
        const int codes[] = {0, 1, 2, 4, 5, 6, 13, 14, 15, 16};
        for (int i = 0; i < 10; ++i)
            lines.append({QString::number(codes[i]), i == 0 ? QStringLiteral("отсутствует")
                                                     : i == 5 ? QStringLiteral("перечислено со счета 40101 на счет 40105 ГУФК,УФК")
                                                              : names[i]});
    } else if (mode == 2) {
        const QStringList names = BudgetTypeNames();
        for (int i = 0; i < 5; ++i)
            lines.append({QString::number(i), names[i]});
    } else if (mode == 3) {
        lines.append({QStringLiteral("04811201000011000120"), QStringLiteral("платежи за негативное воздействие")});
        lines.append({QStringLiteral("04811201000012000120"), QStringLiteral("пеня")});
        lines.append({QStringLiteral("04811201000013000120"), QStringLiteral("штраф")});
    }
    while (!lines.isEmpty() && lines.size() < 10)
        lines.append(TLegendLine{});
    return lines;
}

}   // namespace feecalc
