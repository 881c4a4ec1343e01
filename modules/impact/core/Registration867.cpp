#include "modules/impact/core/Registration867.h"

#include "modules/impact/core/DM.h"

#include "shared/data/TabUtil.h"

#include "platform/db/IBSQL.h"

namespace impactreg {

namespace {

// The rows of a select on the data module's connection, as lists of values.
QList<QVariantList> Rows(TDM& dm, const QString& sql, const QVariantList& params)
{
    TIBSQL query(&dm.MainDB, &dm.MainTR);
    dm.MainTR.EnsureStarted();
    query.SetSQL(sql);
    query.Prepare();
    BindStatementParams(query, params);
    query.ExecQuery();
    QList<QVariantList> rows;
    for (; !query.Eof(); query.Next()) {
        QVariantList row;
        for (int i = 0; i < query.FieldCount(); ++i)
            row << query.Fields(i).AsVariant();
        rows << row;
    }
    query.Close();
    return rows;
}

QString PaddedPrefix(const QString& prefix, int length)
{
    return prefix.left(length).leftJustified(length, QLatin1Char('0'));
}

}   // namespace

int NextObjectNumber(TDM& dm, const QString& subject)
{
    return dm.GetSQL(QStringLiteral("select max(regn) from eren where reg starting with :subject"), {subject}).toInt() + 1;
}

QString Register867(TDM& dm, const TRegistration867& r, const std::function<bool(const QString&)>& confirm)
{
    if (r.Number == 0)
        return QStringLiteral("Не задан регистрационный номер объекта!");
    if (r.Number > 999999)
        return QStringLiteral("Неправильный регистрационный номер объекта!");
    const QString kodp = r.Kodp;
    const QString number = QString::number(r.Number);
    const QList<QVariantList> holders =
        Rows(dm, QStringLiteral("select first 1 b.snaz, k.name from eren e left join b0002 b on b.kod=e.kodp left join "
                                "klreg k on k.kod=e.reg where e.reg starting with :subject and e.regn=:regn and "
                                "not (e.reg=:own and e.kodp=:kodp)"),
             {r.Subject, r.Number, r.Subject, kodp});
    if (!holders.isEmpty()
        && !confirm(QStringLiteral("Данный регистрационный номер используется.\n%1\n%2\nПродолжить регистрацию?")
                        .arg(holders[0][0].toString(), holders[0][1].toString())))
        return QStringLiteral("-");
    if (!r.SubjectHadOkato && !r.Prefix.isEmpty())
        dm.ExecQuerySQL(QStringLiteral("update klreg set okato=:okato where kod=:kod"),
                        {PaddedPrefix(r.Prefix, 11), r.Subject});
    const QList<QVariantList> own = Rows(
        dm, QStringLiteral("select first 1 id from eren where kodp=:kodp and reg starting with :subject order by reg"),
        {kodp, r.Subject});
    const QString snaz = dm.GetSQL(QStringLiteral("select snaz from b0002 where kod=:kod"), {kodp});
    const QString id = own.isEmpty() ? dm.NewId() : own[0][0].toString();
    const QVariant date = r.Date.isValid() ? QVariant(r.Date) : QVariant();
    const QVariantList values{r.Number,
                              date,
                              (r.Stationary ? 1 : 0) + (r.Mobile ? 2 : 0),
                              r.Subject,
                              PaddedPrefix(r.Prefix, 4),
                              r.Air && r.Stationary ? 1 : 0,
                              r.Air && r.Mobile ? 1 : 0,
                              r.Discharge ? 1 : 0,
                              r.Disposal ? 1 : 0,
                              r.Storage ? 1 : 0,
                              id};
    dm.WriteJournalRecord((own.isEmpty() ? QStringLiteral("Рег.№ по 867 ") : QStringLiteral("Изменен рег.№ по 867 ")) + number,
                          QStringLiteral("10"), QStringLiteral("EREN"), id, 0, kodp, snaz);
    if (own.isEmpty())
        dm.ExecQuerySQL(QStringLiteral("insert into eren (regn,dater,typ,reg,pipec,vozds,vozdp,voda,otx,vrotx,id,kodp) "
                                       "values (:regn,:dater,:typ,:reg,:pipec,:vozds,:vozdp,:voda,:otx,:vrotx,:id,:kodp)"),
                        values + QVariantList{kodp});
    else
        dm.ExecQuerySQL(QStringLiteral("update eren set regn=:regn,dater=:dater,typ=:typ,reg=:reg,pipec=:pipec,"
                                       "vozds=:vozds,vozdp=:vozdp,voda=:voda,otx=:otx,vrotx=:vrotx where id=:id"),
                        values);

    // Sources without a number are numbered after the largest, in the list's order.
    const QList<QVariantList> sources =
        Rows(dm, QStringLiteral("select tipist,id,coalesce(regn,0) from erist(:kodp,:reg) order by priz,regn,kod"),
             {kodp, r.Subject});
    int next = 0;
    for (const QVariantList& source : sources)
        next = std::max(next, source[2].toInt());
    for (const QVariantList& source : sources) {
        if (source[2].toInt() != 0)
            continue;
        dm.ExecQuerySQL(QStringLiteral("insert into impactreg (id,tip,kod,kodp,reg,regn,dater) values "
                                       "(:id,:tip,:kod,:kodp,:reg,:regn,:dater)"),
                        {dm.NewId(), source[0], source[1], kodp, r.Subject, ++next, date});
    }
    dm.MainTR.CommitRetaining();
    return QString();
}

}   // namespace impactreg
