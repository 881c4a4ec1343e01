#include "modules/impact/core/UnifiedRegisterPrints.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/UnifiedRegister.h"

#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/PeriodCalendar.h"

namespace impactreg {

namespace {

const QStringList ImpactKinds = {QStringLiteral("выбросы вредных веществ в атмосферный воздух"),
                                 QStringLiteral("сброс вредных веществ в окружающую среду"),
                                 QStringLiteral("хранение отходов производства"),
                                 QStringLiteral("захоронение отходов производства и потребления")};
const QStringList AreaKinds = {QStringLiteral("точечный"), QStringLiteral("площадной"), QStringLiteral("линейный")};

QString ShortDate(const QVariant& value)
{
    const QDate date = value.toDate();
    return date.isValid() ? FormatDateTime(FormatSettings().ShortDateFormat, DateFromQt(date)) : QString();
}

QString Text(const QVariant& value)
{
    return value.toString().trimmed();
}

QString MainEnterprise(TDM& dm, const QString& kodp)
{
    return dm.GetSQL(QStringLiteral("select first 1 kodp from getmainpr(:kodp)"), {kodp}).trimmed();
}

QString ActualAddress(TDM& dm, const QString& kodp)
{
    return dm.GetSQL(QStringLiteral("select first 1 address from addresses where nucode=:kodp and id=2"), {kodp}).trimmed();
}

// The object's place block: its additional information, OKTMO, actual address and points.
QString PlaceText(TDM& dm, const QString& kodp, const QString& dops)
{
    QString text = ShownMemo(dops);
    const auto add = [&text](const QString& part) {
        if (!text.isEmpty())
            text += QStringLiteral("; ");
        text += part;
    };
    if (const QString oktmo = dm.GetSQL(QStringLiteral("select oktmo from b0002 where kod=:kodp"), {kodp}).trimmed();
        !oktmo.isEmpty())
        add(QStringLiteral("ОКТМО: ") + oktmo);
    if (const QString address = ActualAddress(dm, kodp); !address.isEmpty())
        add(QStringLiteral("Адрес: ") + address);
    const QList<QVariantList> points = dm.SelectRows(
        QStringLiteral("select num,shirg,shirm,shirs,dolgg,dolgm,dolgs from erenkoor where kodp=:kodp order by num"),
        {kodp});
    if (!points.isEmpty()) {
        QString coordinates = QStringLiteral("Координаты:");
        for (const QVariantList& p : points)
            coordinates += QStringLiteral(" %1) %2°%3'%4'' с.ш. %5°%6'%7'' в.д.")
                               .arg(p[0].toInt())
                               .arg(p[1].toInt())
                               .arg(p[2].toInt())
                               .arg(p[3].toInt())
                               .arg(p[4].toInt())
                               .arg(p[5].toInt())
                               .arg(p[6].toInt());
        add(coordinates);
    }
    return text;
}

}   // namespace

TCommittees FindCommittees(TDM& dm, const QString& region)
{
    TCommittees found;
    for (const int length : {7, 4, 2}) {
        found.Rn = region.left(length);
        for (const QVariantList& row :
             dm.SelectRows(QStringLiteral("select id from komdatar where rn=:rn order by id"), {found.Rn}))
            found.Ids << row[0].toInt();
        if (!found.Ids.isEmpty())
            break;
    }
    return found;
}

QString CertificateTemplate(int layout)
{
    static const char* const names[] = {"s553b", "a553b", "d553b", "s553ka", "s553kb"};
    return QString::fromLatin1(names[layout >= 0 && layout <= 4 ? layout : 0]) + QStringLiteral(".jdbr");
}

QString EnterpriseCategory(TDM& dm, const QString& kodp)
{
    const QString id =
        dm.GetSQL(QStringLiteral("select first 1 id from nu_attr where code=:kodp and id between 14 and 17 order by id"),
                  {kodp});
    static const QStringList categories = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                                           QStringLiteral("IV")};
    return id.isEmpty() ? QString() : categories.value(id.toInt() - 14);
}

QString CertificateParameters(TDM& dm, const QString& kodp, const QString& region, const int* committee, int& layout)
{
    const QString committeeId = committee ? QString::number(*committee) : region.left(2);
    QString text;
    const QList<QVariantList> signer = dm.SelectRows(
        QStringLiteral("select first 1 dolj,fio from komdatad where reg=:reg and kod=1"), {committeeId});
    text = signer.isEmpty() ? QStringLiteral("fio=")
                            : QStringLiteral("dolj=") + Text(signer[0][0]) + QStringLiteral("~fio=") + Text(signer[0][1]);
    if (committee) {
        const QList<QVariantList> row =
            dm.SelectRows(QStringLiteral("select nkom,padress,tel from komdata where id=:id"), {*committee});
        if (!row.isEmpty())
            text += QStringLiteral("~tk=") + row[0][0].toString().toUpper() + QStringLiteral("~atk=")
                    + row[0][1].toString() + QStringLiteral("~ttk=") + row[0][2].toString();
    }
    const QList<QVariantList> main = dm.SelectRows(
        QStringLiteral("select b.pnaz,b.inn,b.regr,b.okpo from getmainpr(:kodp) m join b0002 b on b.kod=m.kodp"), {kodp});
    if (!main.isEmpty())
        text += QStringLiteral("~yur=") + main[0][0].toString() + QStringLiteral("~inn=") + Text(main[0][1])
                + QStringLiteral("~ogrn=") + Text(main[0][2]) + QStringLiteral("~okpo=") + Text(main[0][3]);
    if (const QString category = EnterpriseCategory(dm, kodp); !category.isEmpty())
        text += QStringLiteral("~kato=") + category;
    const QList<QVariantList> object =
        dm.SelectRows(QStringLiteral("select territory,pnaz,dateve from b0002 where kod=:kodp"), {kodp});
    if (!object.isEmpty()) {
        const QString territory = Text(object[0][0]);
        text += QStringLiteral("~obj=") + (territory.isEmpty() ? object[0][1].toString() : territory)
                + QStringLiteral("~davv=") + ShortDate(object[0][2]);
    }
    const QList<QVariantList> entry = dm.SelectRows(
        QStringLiteral("select first 1 regn,po,aktu,naktu,daktu,prich,nzay,dzay,nakt,dakt,dops from eren16 where "
                       "kodp=:kodp"),
        {kodp});
    if (entry.isEmpty()) {
        layout = 0;
        return text;
    }
    const QVariantList& e = entry[0];
    const QString regn = Text(e[0]);
    text += QStringLiteral("~regn=") + regn;
    const QString po = Text(e[1]).toLower();
    for (const QString& kind : AreaKinds)
        if (!po.isEmpty() && kind.startsWith(po.left(1)))
            text += QStringLiteral("~typo=") + kind;
    if (layout == 1)
        text += QStringLiteral("~sved=") + e[2].toString() + QStringLiteral("~osn=Рег.№ ") + e[3].toString()
                + QStringLiteral(" от ") + ShortDate(e[4]);
    else if (layout == 2) {
        const QString reason = Text(e[5]);
        text += QStringLiteral("~osn=") + reason + QStringLiteral("~sved=Рег.№ заявления ") + e[6].toString()
                + QStringLiteral(" от ") + ShortDate(e[7]) + QStringLiteral("; № ")
                + (reason == QStringLiteral("ликвидацией") ? QStringLiteral("акта на ликвидацию")
                                                          : QStringLiteral("акта на консервацию"))
                + QStringLiteral(": ") + e[8].toString() + QStringLiteral(" от ") + ShortDate(e[9]);
    }
    QStringList places;
    if (layout == 0) {
        for (const QVariantList& holder :
             dm.SelectRows(QStringLiteral("select kodp,dops from eren16 where regn=:regn order by kodp"), {regn}))
            places << PlaceText(dm, Text(holder[0]), holder[1].toString());
    } else {
        places << PlaceText(dm, kodp, e[10].toString());
    }
    text += QStringLiteral("~mesto=") + places.join(QStringLiteral("\r\n\r\n"));
    return text;
}

QString Register553Parameters(TDM& dm, const QString& region, const QDate& from, const QDate& to)
{
    return QStringLiteral("Регион=") + dm.GetSQL(QStringLiteral("select nreg from klreg where kod=:kod"), {region})
           + QStringLiteral("~Период=зарегистрированных за период с ") + ShortDate(from) + QStringLiteral(" по ")
           + ShortDate(to);
}

QStringList Register553Objects(TDM& dm, const QString& region, const QDate& from, const QDate& to,
                               const QString& enterprise)
{
    const QList<QVariantList> rows =
        enterprise.isEmpty()
            ? dm.SelectRows(QStringLiteral("select distinct e.kodp,e.dater,e.regn from eren16 e join b0002 b on "
                                           "b.kod=e.kodp where exists(select 1 from spisokkr s where s.kodp=b.kod and "
                                           "s.ngdu starting with :subject) and e.dater between :fromdate and :todate "
                                           "order by e.dater,e.regn"),
                            {region.left(2), from, to})
            : dm.SelectRows(QStringLiteral("select distinct e.kodp,e.dater,e.regn from spisokallprname(:kodp) a join "
                                           "eren16 e on e.kodp=a.kodp where not exists(select 1 from b0002 u where "
                                           "u.ownerid=a.kodp) and exists(select 1 from spisokkr s join klreg k on "
                                           "k.kod=s.ngdu where s.kodp=a.kodp and s.ngdu starting with :region) order by "
                                           "e.dater,e.regn"),
                            {enterprise, region});
    QStringList objects;
    for (const QVariantList& row : rows)
        objects << Text(row[0]);
    return objects;
}

QStringList Register553Row(TDM& dm, const QString& kodp, int number)
{
    QStringList row(12);
    const QList<QVariantList> entry = dm.SelectRows(
        QStringLiteral("select first 1 b.oktmo,b.snaz,b.pnaz,b.territory,e.regn,e.dater,e.datez,e.naktu,e.daktu,e.nakt,"
                       "e.dakt,e.kp,e.pn from eren16 e join b0002 b on b.kod=e.kodp where e.kodp=:kodp"),
        {kodp});
    if (entry.isEmpty())
        return row;
    const QVariantList& e = entry[0];
    row[0] = QString::number(number);
    row[1] = ShortDate(e[6]);
    row[2] = Text(e[12]) + QLatin1Char(' ') + ShortDate(e[5]);
    const QList<QVariantList> main = dm.SelectRows(
        QStringLiteral("select b.pnaz,b.inn from getmainpr(:kodp) m join b0002 b on b.kod=m.kodp"), {kodp});
    if (!main.isEmpty()) {
        row[3] = main[0][0].toString();
        row[4] = Text(main[0][1]);
    }
    row[5] = Text(e[3]).isEmpty() ? (Text(e[2]).isEmpty() ? e[1].toString() : e[2].toString()) : e[3].toString();
    row[6] = QStringLiteral("ОКТМО: ") + Text(e[0]);
    if (const QString address = ActualAddress(dm, kodp); !address.isEmpty())
        row[6] += QStringLiteral(", Адрес: ") + address;
    row[7] = Text(e[4]);
    row[8] = EnterpriseCategory(dm, kodp);
    row[9] = Text(e[11]);
    row[10] = e[7].toString() + QLatin1Char(' ') + ShortDate(e[8]);
    row[11] = e[9].toString() + QLatin1Char(' ') + ShortDate(e[10]);
    return row;
}

QString Extract553Parameters(TDM& dm, const QString& kodp, const QString& subject, const QDate& today)
{
    QString text = QStringLiteral("nkom1=")
                   + dm.GetSQL(QStringLiteral("select first 1 nkom from komdata where reg=:reg"), {subject}).trimmed();
    const QString main = MainEnterprise(dm, kodp);
    const QList<QVariantList> card =
        dm.SelectRows(QStringLiteral("select pnaz,inn,okoh1,okveds from b0002 where kod=:kod"), {main});
    if (!card.isEmpty()) {
        const QString okveds = Text(card[0][3]);
        text += QStringLiteral("~nameu=") + card[0][0].toString() + QStringLiteral("~inn=") + Text(card[0][1])
                + QStringLiteral("~okved=") + Text(card[0][2]) + (okveds.isEmpty() ? QString() : QLatin1Char(';') + okveds);
        const QString legal =
            dm.GetSQL(QStringLiteral("select first 1 address from addresses where nucode=:kodp and id=0"), {main}).trimmed();
        if (!legal.isEmpty())
            text += QStringLiteral("~adru=") + legal;
    }
    text += QStringLiteral("~dat=%1 %2 %3").arg(today.day()).arg(MonthNameOf(today.month(), MonthGenitiveLower)).arg(today.year());
    return text;
}

QList<QStringList> Extract553Rows(TDM& dm, const QString& kodp)
{
    QList<QStringList> rows;
    for (const QVariantList& unit : dm.SelectRows(
             QStringLiteral("select a.kodp,e.negi,b.oktmo,b.kpp,e.regn from spisokallprname(:kodp) a join eren16 e on "
                            "e.kodp=a.kodp join b0002 b on b.kod=a.kodp where not exists(select 1 from b0002 u where "
                            "u.ownerid=a.kodp) order by a.kodp"),
             {MainEnterprise(dm, kodp)})) {
        QStringList kinds;
        const QString negi = unit[1].toString();
        for (int i = 0; i < ImpactKinds.size(); ++i)
            if (negi.mid(i, 1) == QLatin1String("1"))
                kinds << ImpactKinds[i];
        rows << QStringList{ActualAddress(dm, Text(unit[0])), kinds.join(QStringLiteral("; ")), Text(unit[2]),
                            Text(unit[3]), Text(unit[4])};
    }
    return rows;
}

}   // namespace impactreg
