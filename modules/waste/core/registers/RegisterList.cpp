/*
 * Builds SQL text together with its named parameters and leaves running it to the caller; only
 * TerritoryText queries the database itself. The object list starts from one fixed condition and
 * joins another for each active filter, while the condition builders supply what goes into the
 * filter's Extra. Their conditions name the outer table by alias, G for disposal objects and N for
 * negative-impact ones, so they work only in a statement using that alias.
 */
#include "modules/waste/core/registers/RegisterList.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/sites/SiteCondition.h"

#include <QRegularExpression>

namespace waste {

namespace {

bool plainColumn(const QString& field)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return name.match(field).hasMatch();
}

// A column name cannot be a bound parameter, so it enters the text only if it has the form of an
// identifier. An empty field, or one such as "NAME, ID", fails the test and the fallback column
// sorts the list.
QString orderBy(const QString& alias, const QString& field, const QString& fallback, bool descending)
{
    return QStringLiteral(" order by ") + alias + QLatin1Char('.') + (plainColumn(field) ? field.toUpper() : fallback) +
           (descending ? QStringLiteral(" desc") : QString());
}

TNamedSql single(const QString& sql, const QList<QPair<QString, QVariant>>& params = {})
{
    return {sql, params};
}

// The parenthesis is left open: whatever is appended must finish the condition on W and close it.
const QString WastesOf = QStringLiteral("exists (select 1 from KLGRORO_WASTES W where W.IDM=G.ID and ");

const QStringList& groroColumns()
{
    static const QStringList columns{
        QStringLiteral("ID"),       QStringLiteral("GRORO"),      QStringLiteral("NAME"),       QStringLiteral("OKATO"),
        QStringLiteral("OKTMO"),    QStringLiteral("CITY"),       QStringLiteral("OWNER"),      QStringLiteral("INN"),
        QStringLiteral("KPP"),      QStringLiteral("OGRN"),       QStringLiteral("KOR"),        QStringLiteral("KODP"),
        QStringLiteral("REGN"),     QStringLiteral("REGN_AUTO"),  QStringLiteral("ONVTKO"),     QStringLiteral("ID_POLIG"),
        QStringLiteral("ORDER_NMB"), QStringLiteral("ORO_CODE"),  QStringLiteral("KOBR"),       QStringLiteral("KO_OPO")};
    return columns;
}

const QStringList& onvColumns()
{
    static const QStringList columns{QStringLiteral("ID"),  QStringLiteral("REGN"), QStringLiteral("INN"),
                                     QStringLiteral("KAT"), QStringLiteral("PNAZ"), QStringLiteral("OWNER")};
    return columns;
}

}   // namespace

TNamedSql GroroListSelect(const TGroroFilter& filter, const QString& orderField, bool descending,
                          bool registrationNumbers)
{
    TNamedSql sql;
    QStringList where{QStringLiteral("G.GRORO is not null")};
    // The key is cut before the comparison with 00, so 7700 filters by 77.
    const QString region = filter.RegionKey.left(2);
    if (!region.isEmpty() && region != QLatin1String("00")) {
        where << QStringLiteral("G.GRORO starting with cast(:pREGION as varchar(2))");
        sql.Params.append({QStringLiteral("pREGION"), region});
    }
    if (filter.Purpose == TGroroPurpose::Storage)
        where << QStringLiteral("G.KOR=2");
    else if (filter.Purpose == TGroroPurpose::Burial)
        where << QStringLiteral("G.KOR=3");
    // The parentheses keep an "or" inside the extra condition from loosening the others. Its
    // parameters join the same list, so their names must differ from pREGION.
    if (!filter.Extra.Sql.isEmpty()) {
        where << QLatin1Char('(') + filter.Extra.Sql + QLatin1Char(')');
        sql.Params += filter.Extra.Params;
    }
    if (filter.UsedOnly)
        where << QStringLiteral("G.ID in (select O.KL_ID from WASTE_ORO_LIST O where O.KL_ID is not null)");
    const auto all = [](const auto& flags) { return std::all_of(flags.begin(), flags.end(), [](bool f) { return f; }); };
    // All five flags set means no class filter, and so does none, since the loop then adds
    // nothing. Otherwise the conditions of the set flags must all hold: with III and IV set, the
    // object needs a waste whose trimmed code ends in 3 and one whose code ends in 4.
    if (!all(filter.Classes))
        for (int k = 0; k < 5; ++k)
            if (filter.Classes[k])
                where << WastesOf + QStringLiteral("trim(W.KTV786) like '%") + QString::number(k + 1) + QStringLiteral("')");
    // Combined like the class flags. The first flag also accepts numbers with ХЗ, which contains
    // Х; the third needs the two letters side by side.
    if (!all(filter.Operations)) {
        static const char* const letters[] = {"Х", "З", "ХЗ"};
        for (int k = 0; k < 3; ++k)
            if (filter.Operations[k])
                where << QStringLiteral("G.GRORO containing '") + QString::fromUtf8(letters[k]) + QLatin1Char('\'');
    }
    if (filter.Forbidden)
        where << WastesOf + QStringLiteral("exists (select 1 from KLO786 K where K.KTV=W.KTV786 and coalesce(K.YZAP, 0)>0))");
    // The nullif turns an empty string into null so that coalesce moves on to the next source,
    // reached through the first card of the register number. The "first 1" keeps each subquery to
    // a single value, as a subquery used as a column requires.
    sql.Sql = QStringLiteral(
                  "select G.*, (select first 1 O.OKTMO from KLOKATO O where O.KOD=G.OKATO) as SOKTMO, "
                  "coalesce(nullif(G.REGN_AUTO, ''), (select first 1 E.REGN from EREN16 E where E.KODP=(select first 1 "
                  "P.KODP from POLIGONS P where P.GRORO=G.GRORO order by P.ID))) as SONV, "
                  "coalesce(nullif(G.ONVTKO, ''), (select first 1 P.ONVTKO from POLIGONS P where P.GRORO=G.GRORO "
                  "order by P.ID)) as SONVTKO") +
              (registrationNumbers ? QStringLiteral(", cast(null as varchar(30)) as REGNUM01, cast(null as varchar(30)) as "
                                                    "REGNUM02, cast(null as varchar(30)) as REGNUM03, cast(null as "
                                                    "varchar(30)) as REGNUM04, cast(null as varchar(30)) as REGNUM05, "
                                                    "cast(null as varchar(30)) as REGNUM06")
                                   : QString()) +
              QStringLiteral(" from KLGRORO G where ") +
              where.join(QStringLiteral(" and ")) + orderBy(QStringLiteral("G"), orderField, QStringLiteral("GRORO"), descending);
    return sql;
}

TNamedSql GroroWastesSelect(const QString& objectId, bool forbiddenOnly, const QString& orderField, bool descending)
{
    // The catalogue row of the code's first 13 characters when it has a name, else the one whose
    // older code it is.
    const QString catalogue = QStringLiteral(
        "(select first 1 K.%1 from KLO786 K where (K.KTV=left(W.KTV786, 13) and K.NAME is not null) or "
        "(K.KTV2002=left(W.KTV786, 13) and not exists (select 1 from KLO786 N where N.KTV=left(W.KTV786, 13) "
        "and N.NAME is not null)))");
    TNamedSql sql;
    // The maximum runs over catalogue rows matching the code as KTV or as KTV2002, so one row with
    // a positive YZAP is enough to mark the waste.
    sql.Sql = QStringLiteral("select W.*, ") + catalogue.arg(QStringLiteral("ISTKO")) +
              QStringLiteral(" as ISTKO, (select max(coalesce(K.YZAP, 0)) from KLO786 K where K.KTV=W.KTV786 or "
                             "K.KTV2002=W.KTV786) as YZAP from KLGRORO_WASTES W where W.IDM=:pIDM") +
              (forbiddenOnly ? QStringLiteral(" and exists (select 1 from KLO786 K where K.KTV=W.KTV786 and "
                                              "coalesce(K.YZAP, 0)>0)")
                             : QString()) +
              orderBy(QStringLiteral("W"), orderField, QStringLiteral("KTV786"), descending);
    // An empty ID is bound as null, and a comparison with null is never true, so no wastes come
    // back.
    sql.Params.append({QStringLiteral("pIDM"), objectId.isEmpty() ? QVariant() : QVariant(objectId)});
    return sql;
}

// The builders below reuse the name pX0, so two of them with different values cannot share one
// statement.
TNamedSql WasteCodeCondition(const QString& code)
{
    return single(WastesOf + QStringLiteral("W.KTV786=:pX0)"), {{QStringLiteral("pX0"), code.trimmed()}});
}

TNamedSql GroroStartsCondition(const QString& number)
{
    return single(QStringLiteral("G.GRORO starting with cast(:pX0 as varchar(30))"), {{QStringLiteral("pX0"), number}});
}

TNamedSql OrderCondition(const QString& number, const QDate& date)
{
    return single(QStringLiteral("G.ORDER_NMB=:pX0 and G.ORDER_DATA=:pX1"),
                  {{QStringLiteral("pX0"), number}, {QStringLiteral("pX1"), date}});
}

TNamedSql Wastes13Condition()
{
    return single(WastesOf + QStringLiteral("char_length(trim(W.KTV786))=13)"));
}

// An object without a code qualifies too: a null OKATO equals no catalogue code, so both tests
// hold.
TNamedSql InvalidTerritoryCondition()
{
    return single(QStringLiteral("not exists (select 1 from KLOKATO O where O.KOD=G.OKATO) and not exists "
                                 "(select 1 from KLOKTMO T where T.KOD=G.OKATO)"));
}

// A zero counts as a given value; an object drops out only when all three columns are null.
TNamedSql AreaOrCapacityCondition()
{
    return single(QStringLiteral("(G.WT is not null or G.WP is not null or G.SP is not null)"));
}

TNamedSql WithInnCondition()
{
    return single(QStringLiteral("coalesce(G.INN, '')<>''"));
}

// Only the presence of ENDDATE decides; it is not compared with the current day.
TNamedSql ValidityCondition(bool active)
{
    return single(active ? QStringLiteral("G.ENDDATE is null") : QStringLiteral("G.ENDDATE is not null"));
}

// "*73310001724" becomes a test for a waste with that code. Other text is parsed against
// groroColumns, and a failed parse is passed on as nullopt, not as an empty condition that would
// let everything through.
std::optional<TNamedSql> ParseGroroCondition(const QString& text)
{
    if (text.startsWith(QLatin1Char('*')))
        return WasteCodeCondition(text.mid(1));
    const auto comparisons = ParseSiteCondition(text, groroColumns());
    if (!comparisons)
        return std::nullopt;
    return SiteConditionSql(*comparisons, QStringLiteral("G"));
}

std::optional<TNamedSql> ParseOnvCondition(const QString& text)
{
    const auto comparisons = ParseSiteCondition(text, onvColumns());
    if (!comparisons)
        return std::nullopt;
    return SiteConditionSql(*comparisons, QStringLiteral("N"));
}

// 77-00001-З-00479-010814 has 23 characters and is sought in GRORO; a text of exactly 18 still
// counts as an ID.
QString GroroLocateField(const QString& text)
{
    return text.size() > 18 ? QStringLiteral("GRORO") : QStringLiteral("ID");
}

QString OnvLocateField(const QString& text)
{
    return text.size() == 18 ? QStringLiteral("ID") : QStringLiteral("REGN");
}

QString KerLocateField(const QString& text)
{
    return text.size() > 18 ? QStringLiteral("REGN") : QStringLiteral("ID");
}

TTerritoryText TerritoryText(const QString& okato)
{
    const QString name = DM->GetSqlValue(QStringLiteral("select NAME from KLOKATO where KOD=?"), QVariantList{okato});
    if (!name.isEmpty())
        return {name, false};
    QString text = QStringLiteral("Населенный пункт с таким кодом не найден в классификаторе OKATO");
    // The zeros go on the right: 45286 is looked up as 45286000000. A code longer than 11
    // characters is not cut.
    const QString oktmo =
        DM->GetSqlValue(QStringLiteral("select NAME from KLOKTMO where KOD=?"), QVariantList{okato.leftJustified(11, QLatin1Char('0'))});
    text += oktmo.isEmpty() ? QStringLiteral(", ОКТМО") : QStringLiteral(", найден в ОКТМО: ") + oktmo;
    return {text, true};
}

}   // namespace waste
