/*
 * Builds the SQL for the payment arrivals register and the words that go with it. A table indexed
 * by view number supplies the menu item, the SQL condition and the caption texts, so the list and
 * its wording follow the same number. ArrivalStatements assembles one condition from period, view,
 * selection and territory and uses it for both the listing and the count. It only composes text
 * and parameters; RegisterTerritoryName is the one function here that queries the database, and it
 * reads the module state FS as well.
 */
#include "modules/fees/core/payments/ArrivalRegistry.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"

#include "platform/text/TextRoutines.h"

namespace feecalc {

namespace {

// The texts are plain UTF-8 literals, so the table needs no construction at start-up; the
// functions below convert them on use.
struct TRegistryView
{
    const char* Item;
    // Appended as it stands to a condition already begun, hence the leading " and ". An "or"
    // inside needs its own brackets, as in views 7 and 9.
    const char* Condition;
    const char* Words;
    const char* ClearText;
};

// The position is the view number, so rows must not be reordered or inserted in the middle. Views
// 4 to 7 divide view 0 by APPTYPE: 1, 2, 3 and the rest. Views 8 and 10 divide it by whether KODP
// is filled.
const TRegistryView Views[RegistryViewCount] = {
    {"Все платежи", " and GetNumValue(RetRec)<>6", ", поступление платежей за ", ", все платежи"},
    {"Реестр платежей подлежащих уточнению", " and GetNumValue(RetRec)=2",
     ", поступление платежей подлежащих уточнению за ", ", реестр платежей подлежащих уточнению"},
    {"Реестр платежей подлежащих возврату", " and GetNumValue(RetRec)=1",
     ", поступление платежей подлежащих возврату за ", ", реестр платежей подлежащих возврату"},
    {"Реестр возвращенных платежей", " and GetNumValue(RetRec)=3", ", реестр возвращеных платежей за ",
     ", реестр возвращенных платежей"},
    {"Реестр поступления платежей за негативное воздействие...",
     " and GetNumValue(RetRec)<>6 and GetNumValue(APPTYPE)=1", ", поступление платежей за негативное воздействие за ",
     ", реестр поступления платежей за негативное воздействие..."},
    {"Реестр поступления пени", " and GetNumValue(RetRec)<>6 and GetNumValue(APPTYPE)=2", ", поступление пени за ",
     ", реестр поступления пени"},
    {"Реестр поступления штрафов", " and GetNumValue(RetRec)<>6 and GetNumValue(APPTYPE)=3",
     ", поступление штрафов за ", ", реестр поступления штрафов"},
    {"Реестр прочих платежей",
     " and GetNumValue(RetRec)<>6 and (GetNumValue(APPTYPE)<1 or GetNumValue(APPTYPE)>3)",
     ", поступление прочих платежей за ", ", реестр прочих платежей"},
    {"Реестр плательщиков имеющих лицевые счета", " and GetNumValue(RetRec)<>6 and KODP is not null",
     ", реестр плательщиков имеющих лицевые счета за ", ""},
    {"Реестр платежных поручений", " and ((GetNumValue(RETREC)<1) or (GetNumValue(RETREC)>3))",
     ", поступление платежей за негативное воздействие за ", ""},
    {"Реестр плательщиков не имеющих лицевых счетов", " and GetNumValue(RetRec)<>6 and KODP is null",
     ", реестр плательщиков не имеющих лицевых счетов за ", ""},
};

// The single bounds check for the table: callers get a null pointer for a number outside 0 to 10
// and must test it.
const TRegistryView* View(int view)
{
    return view >= 0 && view < RegistryViewCount ? &Views[view] : nullptr;
}

// The grid's columns the list may be ordered by.
bool ArrivalOrderAllowed(const QString& field)
{
    // A column name cannot be a bound parameter and goes into the SQL text itself, so only names
    // on this list get there. The comparison is case-sensitive: "inn" is refused.
    static const QStringList fields = {QStringLiteral("INN"),   QStringLiteral("KPP"),
                                       QStringLiteral("OKATO"), QStringLiteral("NAME"),
                                       QStringLiteral("KBK"),   QStringLiteral("NMB_PAYORDER"),
                                       QStringLiteral("PDATE"), QStringLiteral("AMOUNT")};
    return fields.contains(field);
}

// A LIKE pattern matching the text literally ("\" escapes).
QString LikeLiteral(const QString& text)
{
    QString escaped;
    // The backslash is escaped too, or it would swallow the character after it. "a_1%" becomes
    // "a\_1\%", which works only with the escape clause of the statements below.
    for (const QChar ch : text) {
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += ch;
    }
    return escaped;
}

}   // namespace

QString RegistryViewItem(int view)
{
    const TRegistryView* found = View(view);
    return found ? QString::fromUtf8(found->Item) : QString();
}

// Each of the 11 views occurs once, between two separators. A view added to the table does not
// reach the menu until it is added here.
QList<int> RegistryViewMenuOrder()
{
    return {0, 4, 5, 6, 7, -1, 9, 1, 2, 3, -1, 8, 10};
}

QString RegistryViewWords(int view)
{
    const TRegistryView* found = View(view);
    return found ? QString::fromUtf8(found->Words) : QString();
}

QString RegistryViewClearText(int view)
{
    const TRegistryView* found = View(view);
    return found ? QString::fromUtf8(found->ClearText) : QString();
}

// Both statements share one condition and one list of values, so the count and sum describe the
// same rows as the listing. Values are appended in the order their names occur in the text, and a
// new condition has to keep that order.
TAccountStatements ArrivalStatements(const TArrivalFilter& filter)
{
    TAccountStatements statements;
    QString where = QStringLiteral(" from PAYMENT_ARRIVAL where (PDATE>=:pDATE1) and (PDATE<=:pDATE2) and "
                                   "(GetNumValue(DTURNS)=2)");
    statements.Values = {{QStringLiteral("pDATE1"), filter.Start}, {QStringLiteral("pDATE2"), filter.End}};
    // Adds a condition together with its value so that the two cannot drift apart; conditions
    // without a parameter are appended to the text directly.
    const auto add = [&](const QString& condition, const QString& name, const QVariant& value) {
        where += condition;
        statements.Values.emplace_back(name, value);
    };
    // An unknown view adds no condition and is therefore wider than view 0, which leaves out
    // RetRec 6.
    if (const TRegistryView* view = View(filter.View))
        where += QString::fromUtf8(view->Condition);
    // Set when the selection names a file or an OKATO; the region's territory is then not applied.
    // The other criteria, such as the order number or the category, narrow the list within the
    // region.
    bool territoryGiven = false;
    if (filter.SelectionActive) {
        const TSelectorRec& s = filter.Selection;
        where += SelectionPrefixConditions(s, statements.Values);
        if (!s.OrderNumber.trimmed().isEmpty())
            add(QStringLiteral(" and NMB_PAYORDER=:pNMB"), QStringLiteral("pNMB"), s.OrderNumber.trimmed());
        const QString file = s.FileName.trimmed();
        if (file.startsWith(QLatin1Char('*'))) {
            // the name ends with the rest and one more character, in either letter case
            const QString rest = LikeLiteral(file.mid(1));
            // The bracket opened here is closed by the second condition, so the two additions
            // belong together. "*.bd" gives the patterns "%.BD_" and "%.bd_", which find
            // "12345678.BD1" but not a name in mixed case like "12345678.Bd1".
            add(QStringLiteral(" and (LOADED_FROM like :pFILEU escape '\\'"), QStringLiteral("pFILEU"),
                QStringLiteral("%") + rest.toUpper() + QStringLiteral("_"));
            add(QStringLiteral(" or LOADED_FROM like :pFILEL escape '\\')"), QStringLiteral("pFILEL"),
                QStringLiteral("%") + rest.toLower() + QStringLiteral("_"));
            territoryGiven = true;
        } else if (!file.isEmpty()) {
            add(QStringLiteral(" and LOADED_FROM=:pFILE"), QStringLiteral("pFILE"), file);
            territoryGiven = true;
        }
        // "-1" asks for payments without OKATO and binds no parameter; other text is taken as a
        // prefix, so "45" finds all codes beginning with 45.
        if (s.OKATO.trimmed() == QLatin1String("-1")) {
            where += QStringLiteral(" and GS(OKATO)=''");
            territoryGiven = true;
        } else if (!s.OKATO.trimmed().isEmpty()) {
            add(QStringLiteral(" and OKATO starting :pOKATO"), QStringLiteral("pOKATO"), s.OKATO.trimmed());
            territoryGiven = true;
        }
        // A payment has no category itself: its INN leads to the payer in B0002, and the payer's
        // KOD to the attributes in NU_ATTR.
        if (s.Category != 0)
            add(s.AllButCategory
                    ? QStringLiteral(" and exists(select * from B0002 where B0002.INN=PAYMENT_ARRIVAL.INN and "
                                     "exists(select * from NU_ATTR where NU_ATTR.CODE=B0002.KOD and NU_ATTR.ID<>:pCAT))")
                    : QStringLiteral(" and exists(select * from B0002 where B0002.INN=PAYMENT_ARRIVAL.INN and "
                                     "exists(select * from NU_ATTR where NU_ATTR.CODE=B0002.KOD and NU_ATTR.ID=:pCAT))"),
                QStringLiteral("pCAT"), s.Category);
        // 0 means no quarter criterion. Any other value outside 1 to 4 selects the payments whose
        // PQ is not a quarter, whatever the value itself is.
        if (s.Quarter >= 1 && s.Quarter <= 4)
            add(QStringLiteral(" and PQ=:pPQ"), QStringLiteral("pPQ"), s.Quarter);
        else if (s.Quarter != 0)
            where += QStringLiteral(" and (PQ<1 or PQ>4)");
        if (s.PayerNotListed)
            where += QStringLiteral(" and not exists(select * from b0002 where b0002.INN=PAYMENT_ARRIVAL.inn)");
    }
    if (!territoryGiven) {
        // With the control off, the first two digits of the region's OKATO decide: "45286555000"
        // gives "45", and payments with a null OKATO are kept. Otherwise the code must be found in
        // klreg under the region, which a null OKATO never is.
        const bool twoDigits = filter.OkatoControlOff && !filter.RegionOkato.trimmed().isEmpty();
        // Without a chosen region the value is an empty QVariant, yet the condition stays in the
        // text; the list does not widen to all territories.
        const QVariant region = !IsChosen(filter.Region) ? QVariant()
                                : twoDigits             ? QVariant(filter.RegionOkato.trimmed().left(2))
                                                        : QVariant(filter.Region);
        add(twoDigits ? QStringLiteral(" and (OKATO starting :pREG or OKATO is null)")
                      : QStringLiteral(" and OKATO in (select OKATO from klreg where klreg.KOD starting :pREG and "
                                       "klreg.OKATO=PAYMENT_ARRIVAL.OKATO)"),
            QStringLiteral("pREG"), region);
    }
    where += QStringLiteral(" and (GetNumValue(RETREC)<>10)");
    // The RETREC 10 exclusion just added applies to every view, whatever the selection.
    statements.Count = QStringLiteral("select count(*),sum(AMOUNT)") + where;
    statements.Select = QStringLiteral("select *") + where;
    // Ordering goes to the listing alone, as the count returns a single row. A refused column
    // leaves the list unordered without an error.
    if (ArrivalOrderAllowed(filter.OrderField))
        statements.Select += QStringLiteral(" order by ") + filter.OrderField +
                             (filter.Descending ? QStringLiteral(" DESC") : QString());
    return statements;
}

// The selection's OKATO wins over the module's region. "-1" names no territory and falls through
// to the region like an empty text.
QString RegisterTerritoryName(const QString& selectionOkato)
{
    const auto klokatoName = [](const QString& code) {
        return DM->QueryFirstValue(QStringLiteral("select NAME from klokato where kod = :pKOD"), {code}).trimmed();
    };
    const QString okato = selectionOkato.trimmed();
    // klokato is looked up by an 11-digit code, so a shorter one is reduced to its first two
    // digits and nine zeros: "45286" becomes "45000000000".
    if (!okato.isEmpty() && okato != QLatin1String("-1"))
        return klokatoName(okato.size() == 11 ? okato : okato.left(2) + QStringLiteral("000000000"));
    // What FS.Region holds depends on RegionFromOkato: an OKATO prefix, brought to 11 characters
    // for klokato, or a region code that FULLNAMEREG turns into a name.
    if (IsChosen(FS.Region))
        return FS.RegionFromOkato ? klokatoName(PadRightWith(QLatin1Char('0'), FS.Region, 11))
                                  : DM->QueryFirstValue(QStringLiteral("select NAME from FULLNAMEREG(:pKR)"), {FS.Region})
                                        .trimmed();
    return QStringLiteral("Российская федерация");
}

// Only composes the text and deletes nothing. For views 8 to 10 and unknown ones it ends with the
// period, since their closing words are empty.
QString ClearListNote(const QString& region, const QString& periodText, int view)
{
    return QStringLiteral("Удалены все записи о поступленни платежа по субъекту ") + region + QStringLiteral(" за ") +
           periodText + RegistryViewClearText(view);
}

}   // namespace feecalc
