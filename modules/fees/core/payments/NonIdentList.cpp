/*
 * Builds the SQL text and named values for listing, counting and clearing unidentified payments,
 * and the window's caption, all from one filter; nothing is executed here. Conditions writes the
 * part after the DTURNS test for both the list and the delete, so a change there affects what gets
 * deleted. Texts typed into the filter are bound as values, while column names come from the fixed
 * tables below.
 */
#include "modules/fees/core/payments/NonIdentList.h"

namespace feecalc {

namespace {

// Indexed by PeriodKind, so the order must match PeriodKindItems.
const char* const PeriodColumns[] = {"PDATE", "RETDATE", "DATE_UF", "SIGN_DATE"};

// Indexed by Status in the order of NoticeStatusItems. Some entries use the alias a, which the
// statements must therefore give to PAYMENT_NONIDENT.
const char* const StatusConditions[] = {
    " and GNV(FPAG_01)=1",
    " and (GNV(FPAG_02)=1 or GNV(FPAG_03)=1)",
    " and GNV(FPAG_03)=1",
    " and not exists(select * from b0002 where b0002.inn=a.inn)",
    " and exists(select * from PAYMENT_NIADDITIONAL where PAYMENT_NIADDITIONAL.IDM=a.ID)",
    " and GS(DOWNLOADED_TO)=''",
    " and GS(VT_FLAG)<>''",
    " and GS(VT_FLAG)=''",
};

// A column name cannot be bound as a value, so the sort field enters the SQL only if it matches
// one of these exactly, case included.
const QStringList OrderColumns{QStringLiteral("INN"),  QStringLiteral("KPP"),          QStringLiteral("OKATO"),
                               QStringLiteral("NAME"), QStringLiteral("NMB_PAYORDER"), QStringLiteral("PDATE"),
                               QStringLiteral("AMOUNT")};

int Kind(const TNonIdentFilter& filter)
{
    // A kind outside 0 to 3 counts as 0, the payment date, which keeps the index inside the column
    // and caption lists.
    return filter.PeriodKind >= 0 && filter.PeriodKind <= 3 ? filter.PeriodKind : 0;
}

// The conditions after "(GetNumValue(DTURNS)=2)"; WithListStates adds the notice states 3 and 4 and
// the status filter, which only the list knows.
QString Conditions(const TNonIdentFilter& filter, bool withListStates, TAccountStatements& statements)
{
    const QString column = QString::fromLatin1(PeriodColumns[Kind(filter)]);
    QString where = QStringLiteral(" and (") + column + QStringLiteral(">=:pDATE1) and (") + column +
                    QStringLiteral("<=:pDATE2)");
    // Assigned, not appended, so it has to come before the steps that add further values.
    statements.Values = {{QStringLiteral("pDATE1"), filter.First}, {QStringLiteral("pDATE2"), filter.Last}};
    const auto add = [&](const QString& condition, const QString& name, const QVariant& value) {
        where += condition;
        // Condition and value are added together, so a placeholder never goes without its value.
        statements.Values.emplace_back(name, value);
    };
    if (filter.SelectionActive) {
        const TSelectorRec& s = filter.Selection;
        where += SelectionPrefixConditions(s, statements.Values);
        if (!s.FileName.trimmed().isEmpty())
            add(QStringLiteral(" and LOADED_FROM=:pFILE"), QStringLiteral("pFILE"), s.FileName.trimmed());
        // "-1" asks for rows with an empty OKATO. Other text is matched as a beginning: "45" finds
        // the codes that start with 45.
        if (s.OKATO.trimmed() == QLatin1String("-1"))
            where += QStringLiteral(" and GS(OKATO)=''");
        else if (!s.OKATO.trimmed().isEmpty())
            add(QStringLiteral(" and OKATO starting :pOKATO"), QStringLiteral("pOKATO"), s.OKATO.trimmed());
        // States 0 and 1 apply to both list and delete, 3 and 4 to the list only; other values add
        // no condition.
        if (s.Notices == 0)
            where += QStringLiteral(" and GS(DOWNLOADED_TO)<>''");
        else if (s.Notices == 1)
            where += QStringLiteral(" and GS(DOWNLOADED_TO)=''");
        else if (withListStates && s.Notices == 3)
            where += QStringLiteral(" and GNV(NOM_UF)>1295");
        else if (withListStates && s.Notices == 4)
            where += QStringLiteral(" and GNV(NOM_UF)=0");
    }
    // A status outside 0 to 7 means no status filter. The upper bound must follow the length of
    // StatusConditions.
    if (withListStates && filter.Status >= 0 && filter.Status <= 7)
        where += QString::fromLatin1(StatusConditions[filter.Status]);
    return where;
}

}   // namespace

QStringList PeriodKindItems()
{
    return {QStringLiteral("по дате платежа"), QStringLiteral("по дате запроса"), QStringLiteral("по дате уведомления"),
            QStringLiteral("по дате подписания")};
}

QStringList NoticeStatusItems()
{
    return {QStringLiteral("Уведомления, которые не могут быть выгружены в файл"),
            QStringLiteral("Уведомления с разбивкой по КБК, сформированые на основании начислений"),
            QStringLiteral("Уведомления, сформированные с подстановкой выбранного КБК на основании начислений и "
                           "настройки"),
            QStringLiteral("Плательщик отсутствует в списке природопользователей"),
            QStringLiteral("Уведомления готовые к выгрузке"),
            QStringLiteral("Не выгруженные уведомления"),
            QStringLiteral("Запросы, уведомления по которым уточнены выписками"),
            QStringLiteral("Запросы, уведомления по которым не уточнены выписками")};
}

TAccountStatements NonIdentStatements(const TNonIdentFilter& filter)
{
    TAccountStatements statements;
    // Built once, so Count and Select share the same conditions and values and the totals agree
    // with the rows listed. Sorting by NAME downwards adds " order by NAME DESC" to Select only.
    const QString where = QStringLiteral(" from PAYMENT_NONIDENT a where (GetNumValue(DTURNS)=2)") +
                          Conditions(filter, true, statements);
    statements.Count = QStringLiteral("select count(*),sum(AMOUNT)") + where;
    statements.Select = QStringLiteral("select *") + where;
    if (OrderColumns.contains(filter.OrderField))
        statements.Select += QStringLiteral(" order by ") + filter.OrderField +
                             (filter.Descending ? QStringLiteral(" DESC") : QString());
    return statements;
}

TAccountStatements NonIdentClearStatement(const TNonIdentFilter& filter)
{
    TAccountStatements statements;
    // The delete travels in Select and Count is not filled. It is not narrowed by the status or by
    // notice states 3 and 4, so it can cover more rows than a list filtered by them.
    statements.Select = QStringLiteral("delete from PAYMENT_NONIDENT a where (GetNumValue(DTURNS)=2)") +
                        Conditions(filter, false, statements);
    return statements;
}

QString NonIdentCaption(const TNonIdentFilter& filter, const QString& periodText)
{
    // Uses the same Kind as the query, so the caption names the date that is really filtered on.
    QString caption = QStringLiteral("Администрирование невыясненных платежей за ") + periodText + QLatin1Char(' ') +
                      PeriodKindItems()[Kind(filter)];
    if (!filter.SelectionActive)
        return caption;
    const TSelectorRec& s = filter.Selection;
    const std::pair<const char*, QString> parts[] = {{" Отбор по ИНН ", s.INN.trimmed()},
                                                      {" Отбор по КПП ", s.KPP.trimmed()},
                                                      {" Отбор по КБК ", s.KBK.trimmed()},
                                                      {" Отбор по имени файла ", s.FileName.trimmed()},
                                                      {" Отбор по ОКАТО ", s.OKATO.trimmed()}};
    // Only filled parts are shown, each in quotes, as in Отбор по ИНН '123'. An OKATO of "-1"
    // appears as typed, and the notice state and status are not mentioned.
    for (const auto& [label, value] : parts)
        if (!value.isEmpty())
            caption += QString::fromUtf8(label) + QLatin1Char('\'') + value + QLatin1Char('\'');
    return caption;
}

}   // namespace feecalc
