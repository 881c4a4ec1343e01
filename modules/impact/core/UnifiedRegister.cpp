#include "modules/impact/core/UnifiedRegister.h"

#include "modules/impact/core/DM.h"

#include <QStringList>

namespace impactreg {

namespace {

QVariant DateOrNull(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void WriteJournal553(TDM& dm, const QString& kodp, const char* what, int action)
{
    dm.WriteJournalRecord(QStringLiteral("Рег.№ по 553 ") + QString::fromLatin1(what), QStringLiteral("12"),
                          QStringLiteral("EREN16"), kodp, action, kodp, QString());
}

}   // namespace

QString AuthorityPart(const QString& authority, const QString& subject)
{
    const QString code = authority.trimmed();
    return code.size() == 4 ? code : code.left(2) + subject.left(2);
}

QString ComposeNumber553(const QString& kt, const QString& kp, const QString& pn, const QString& po)
{
    return kt + QLatin1Char('-') + kp + QLatin1Char('-') + pn + QLatin1Char('-') + po;
}

QString CheckNumber553(const QString& number)
{
    if (number.size() != 16)
        return QStringLiteral("Неправильная длина кода!");
    bool ok = false;
    number.mid(8, 6).toInt(&ok);
    return ok ? QString() : QStringLiteral("Неправильная структура кода!");
}

QString NextOrderNumber553(TDM& dm, const QString& kt, const QString& kp)
{
    int largest = 0;
    for (const QVariantList& row : dm.SelectRows(QStringLiteral("select pn from eren16 where kt=:kt and kp=:kp"), {kt, kp}))
        largest = std::max(largest, row[0].toString().trimmed().toInt());
    return QStringLiteral("%1").arg(largest + 1, 6, 10, QLatin1Char('0'));
}

std::optional<TEntry553> ReadEntry553(TDM& dm, const QString& kodp)
{
    const QList<QVariantList> rows = dm.SelectRows(
        QStringLiteral("select first 1 kt,kp,pn,po,dater,datez,negi,dops from eren16 where kodp=:kodp"), {kodp});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows[0];
    return TEntry553{r[0].toString().trimmed(), r[1].toString().trimmed(), r[2].toString().trimmed(),
                     r[3].toString().trimmed(), r[4].toDate(), r[5].toDate(), r[6].toString(), ShownMemo(r[7].toString())};
}

QString OtherHolder553(TDM& dm, const TEntry553& entry, const QString& kodp)
{
    return dm.GetSQL(QStringLiteral("select first 1 kodp from eren16 where kt=:kt and kp=:kp and pn=:pn and kodp<>:kodp"),
                     {entry.Kt, entry.Kp, entry.Pn, kodp})
        .trimmed();
}

void WriteEntry553(TDM& dm, const QString& kodp, const TEntry553& entry)
{
    const QVariantList values{ComposeNumber553(entry.Kt, entry.Kp, entry.Pn, entry.Po),
                              entry.Kt,
                              entry.Kp,
                              entry.Pn,
                              entry.Po,
                              DateOrNull(entry.Dater),
                              entry.Negi,
                              DateOrNull(entry.Datez),
                              TextOrNull(StoredMemo(entry.Dops)),
                              kodp};
    if (dm.GetSQL(QStringLiteral("select count(*) from eren16 where kodp=:kodp"), {kodp}).toInt() == 0)
        dm.ExecQuerySQL(QStringLiteral("insert into eren16 (regn,kt,kp,pn,po,dater,negi,datez,dops,kodp) values "
                                       "(:regn,:kt,:kp,:pn,:po,:dater,:negi,:datez,:dops,:kodp)"),
                        values);
    else
        dm.ExecQuerySQL(QStringLiteral("update eren16 set regn=:regn,kt=:kt,kp=:kp,pn=:pn,po=:po,dater=:dater,negi=:negi,"
                                       "datez=:datez,dops=:dops where kodp=:kodp"),
                        values);
    dm.MainTR.CommitRetaining();
}

std::optional<TRemoval553> ReadRemoval553(TDM& dm, const QString& kodp)
{
    const QList<QVariantList> rows = dm.SelectRows(
        QStringLiteral("select first 1 nzay,dzay,nakt,dakt,prich from eren16 where kodp=:kodp"), {kodp});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows[0];
    return TRemoval553{r[0].toString(), r[1].toDate(), r[2].toString(), r[3].toDate(), r[4].toString().trimmed()};
}

void ApplyRemoval553(TDM& dm, const QString& kodp, ERemovalAction action, const TRemoval553& removal)
{
    switch (action) {
    case ERemovalAction::Remove:
        dm.ExecQuerySQL(QStringLiteral("update eren16 set nzay=:nzay,dzay=:dzay,nakt=:nakt,dakt=:dakt,prich=:prich where "
                                       "kodp=:kodp"),
                        {TextOrNull(removal.Nzay), DateOrNull(removal.Dzay), TextOrNull(removal.Nakt),
                         DateOrNull(removal.Dakt), removal.Reason, kodp});
        break;
    case ERemovalAction::UndoRemoval:
        dm.ExecQuerySQL(QStringLiteral("update eren16 set nzay=null,dzay=null,nakt=null,dakt=null,prich=null where "
                                       "kodp=:kodp"),
                        {kodp});
        break;
    case ERemovalAction::CancelRegistration:
        dm.ExecQuerySQL(QStringLiteral("delete from eren16 where kodp=:kodp"), {kodp});
        break;
    }
    WriteJournal553(dm, kodp, "REGN", 1);
    dm.MainTR.CommitRetaining();
}

std::optional<TActualisation553> ReadActualisation553(TDM& dm, const QString& kodp)
{
    const QList<QVariantList> rows =
        dm.SelectRows(QStringLiteral("select first 1 naktu,daktu,aktu from eren16 where kodp=:kodp"), {kodp});
    if (rows.isEmpty())
        return std::nullopt;
    return TActualisation553{rows[0][0].toString(), rows[0][1].toDate(), rows[0][2].toString()};
}

void Actualise553(TDM& dm, const QString& kodp, const TActualisation553& actualisation)
{
    QString list;
    for (const QString& line : actualisation.Aktu.split(QLatin1Char('\n')))
        list += QString(line).remove(QLatin1Char('\r')) + QStringLiteral("\r\n");
    dm.ExecQuerySQL(QStringLiteral("update eren16 set naktu=:naktu,daktu=:daktu,aktu=:aktu where kodp=:kodp"),
                    {TextOrNull(actualisation.Naktu), DateOrNull(actualisation.Daktu), list, kodp});
    WriteJournal553(dm, kodp, "AKTU", 6);
    dm.MainTR.CommitRetaining();
}

}   // namespace impactreg
