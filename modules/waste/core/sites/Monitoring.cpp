/*
 * Supplies the texts, template names and queries for environmental monitoring at waste storage and
 * disposal places. An object kind of 0 selects temporary storage, and any other value selects
 * disposal objects. The functions keep no changing state and run no queries themselves.
 */
#include "modules/waste/core/sites/Monitoring.h"

namespace waste {

const std::array<TMonitorMedium, 4>& MonitorMedia()
{
    // The two water media share "klzw" and the first number 2; only the second number, 2 or 3, and
    // the name tell them apart.
    static const std::array<TMonitorMedium, 4> media{{{"Атмосфера", 1, 1, "klzav"},
                                                      {"Поверхностные воды", 2, 2, "klzw"},
                                                      {"Подземные воды", 2, 3, "klzw"},
                                                      {"Почва", 3, 4, "klzp"}}};
    return media;
}

QString MonitorCaption(int kind)
{
    return kind == 0 ? QStringLiteral("Контроль за состоянием окружающей среды на объектах временного хранения")
                     : QStringLiteral("Контроль за состоянием окружающей среды на объектах размещения отходов");
}

QString MonitorHeaderSql(int objectKind)
{
    // Both queries pack one row into a text of four parts split by "|". POLIGONS leaves the second
    // part empty, hence the "||" literal, so that size and name keep their positions. Each
    // coalesce is needed because joining a null would make the whole text null.
    return objectKind == 0
               ? QStringLiteral("select coalesce(NOB, '')||'|'||coalesce(KOVX, '')||'|'||coalesce(cast(S1_OB as varchar(30)), "
                                "'')||'|'||coalesce(NAME, '') from WASTE_TEMPSTORE where ID=?")
               : QStringLiteral("select coalesce(NOB, '')||'||'||coalesce(cast(PLOSH as varchar(30)), '')||'|'||"
                                "coalesce(NAME, '') from POLIGONS where ID=?");
}

QString MonitorTemplate(int entry, int objectKind)
{
    if (entry == 0)
        return objectKind == 0 ? QStringLiteral("Лимиты_МониторингВрем.dbr") : QStringLiteral("Лимиты_МониторингРазм.dbr");
    return objectKind == 0 ? QStringLiteral("Лимиты_Мониторинг703.dbr") : QStringLiteral("Лимиты_МониторингРазм703.dbr");
}

TNamedSql MonitorPlacesSelect(const QString& kodp, const QString& region, int year, bool group)
{
    TNamedSql select;
    // For a group the code is matched as a prefix, so 12 also takes in 1201; otherwise it must be
    // equal. The region is a prefix in both cases, and an empty one matches every non-null region.
    select.Sql = QStringLiteral("select distinct T.KL_ID, T.NOB, T.KOVX, T.NKOVX, T.S1_OB, T.NAME from WASTE_TEMPSTORE T "
                                "where T.IDM in (select L.ID_WASTE from LIMIT_PHSV L where L.KODP%1:pKODP and L.REG "
                                "starting with :pREG and L.YEAR_=:pYEAR) order by T.NOB")
                     .arg(group ? QStringLiteral(" starting with ") : QStringLiteral("="));
    select.Params = {{QStringLiteral("pKODP"), kodp}, {QStringLiteral("pREG"), region}, {QStringLiteral("pYEAR"), year}};
    return select;
}

QString MonitorTaskString(int appType, const QString& klId, bool print)
{
    // Printing is signalled only by the closing semicolon: type 2 and ID 15 give "5313;2;15", or
    // "5313;2;15;" for print.
    return QStringLiteral("5313;") + QString::number(appType) + QLatin1Char(';') + klId +
           (print ? QStringLiteral(";") : QString());
}

}   // namespace waste
