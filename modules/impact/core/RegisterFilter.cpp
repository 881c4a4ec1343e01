#include "modules/impact/core/RegisterFilter.h"

namespace impactreg {

TBoundCondition BuildRegisterFilter(const TRegisterFilter& f)
{
    TBoundCondition condition;
    QStringList parts;
    const auto starting = [&](const char* column, const char* name, const QString& text) {
        if (text.isEmpty())
            return;
        parts << QStringLiteral("spisok.%1 starting with :%2").arg(QLatin1String(column), QLatin1String(name));
        condition.Values.emplace_back(QString::fromLatin1(name), text);
    };
    starting("KOD", "F_KOD", f.Code.trimmed());
    starting("INN", "F_INN", f.Inn);
    starting("REGR", "F_REGR", f.Ogrn);
    starting("OKPO", "F_OKPO", f.Okpo);
    starting("OKOH1", "F_OKOH1", f.Okved);
    if (!f.Name.isEmpty()) {
        parts << QStringLiteral("ansiupper(spisok.SNAZ) containing :F_SNAZ");
        condition.Values.emplace_back(QStringLiteral("F_SNAZ"), f.Name.toUpper());
    }
    // Dates travel as ISO texts, which every binder of the navigator passes on as they are.
    const auto period = [&](const char* from, const QDate& begin, const char* to, const QDate& end) {
        condition.Values.emplace_back(QString::fromLatin1(from), begin.toString(Qt::ISODate));
        condition.Values.emplace_back(QString::fromLatin1(to), end.toString(Qt::ISODate));
    };
    if (f.State867 == TRegisterFilter::Registered) {
        parts << QStringLiteral("exists(select 1 from eren r where r.kodp=spisok.kod and r.regn is not null and r.dater "
                                "between :F_B867 and :F_E867)");
        period("F_B867", f.From867, "F_E867", f.To867);
    } else if (f.State867 == TRegisterFilter::NotRegistered) {
        parts << QStringLiteral("not exists(select 1 from eren r where r.kodp=spisok.kod and r.regn is not null)");
    }
    if (f.State545 == TRegisterFilter::Registered) {
        parts << QStringLiteral("exists(select 1 from ereinn r where r.inn=spisok.inn and r.regn is not null and r.dater "
                                "between :F_B545 and :F_E545)");
        period("F_B545", f.From545, "F_E545", f.To545);
    } else if (f.State545 == TRegisterFilter::NotRegistered) {
        parts << QStringLiteral("not exists(select 1 from ereinn r where r.inn=spisok.inn and r.regn is not null)");
    }
    if (f.State863 == TRegisterFilter::Registered)
        parts << QStringLiteral("exists(select 1 from eren r where r.kodp=spisok.kod and coalesce(r.iski,'')<>'')");
    else if (f.State863 == TRegisterFilter::NotRegistered)
        parts << QStringLiteral("not exists(select 1 from eren r where r.kodp=spisok.kod and coalesce(r.iski,'')<>'')");
    condition.Text = parts.join(QStringLiteral(" and "));
    return condition;
}

}   // namespace impactreg
