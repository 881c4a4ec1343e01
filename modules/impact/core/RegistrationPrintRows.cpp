#include "modules/impact/core/RegistrationPrintRows.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ObjectRegistration.h"

#include "platform/text/TextRoutines.h"

namespace impactreg {

namespace {

const QString AirKind = QStringLiteral("выбросы вредных веществ в атмосферный воздух");

QString DateText(const QVariant& value)
{
    const QDate date = value.toDate();
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The characters of the text into the row's places from First on, one a place, Count places.
void Spread(QStringList& row, int first, int count, const QString& text)
{
    for (int i = 0; i < count && i < text.size(); ++i)
        row[first - 1 + i] = text.at(i);
}

void ReadCard(TDM& dm, TPrintObject& object)
{
    const QList<QVariantList> card = dm.SelectRows(
        QStringLiteral("select b.inn,b.okcm,b.snaz,b.pnaz,b.okoh1,b.kpp,(select address from addresses where "
                       "nucode=b.kod and id=2),(select name from klreg where kod=:reg) from b0002 b where b.kod=:kodp"),
        {object.Reg, object.Kodp});
    if (card.isEmpty())
        return;
    const QVariantList& c = card[0];
    object.Inn = c[0].toString().trimmed();
    object.Okcm = c[1].toString().trimmed();
    object.Snaz = c[2].toString();
    object.Pnaz = c[3].toString();
    object.Okoh1 = c[4].toString();
    object.Kpp = c[5].toString().trimmed();
    object.Adr = c[6].toString();
    object.RegionName = c[7].toString();
}

QStringList ExtractRow(const TPrintObject& object, bool mobile, const QString& kinds, const QString& number)
{
    QStringList row(39);
    const QString kind = mobile ? QStringLiteral("передвижного") : QStringLiteral("стационарного");
    row[0] = QStringLiteral("место нахождения %1 объекта негативного воздействия").arg(kind);
    row[1] = object.Adr;
    row[2] = mobile ? QStringLiteral("(место государственной регистрации передвижного объекта негативного воздействия "
                                     "(место/порт приписки), а при его отсутствии - место государственной регистрации "
                                     "хозяйствующего субъекта)")
                    : QStringLiteral("(адрес местонахождения стационарного объекта негативного воздействия)");
    row[3] = kinds;
    row[4] = QStringLiteral("ОКАТО по месту нахождения %1 объекта негативного воздействия").arg(kind);
    Spread(row, 6, 12, object.Okcm);
    row[17] = QStringLiteral("КПП юридического лица (индивидуального предпринимателя без образования юридического "
                             "лица) по месту нахождения %1 объекта негативного воздействия")
                  .arg(kind);
    Spread(row, 19, 9, object.Kpp);
    row[27] = QStringLiteral("Регистрационный номер совокупности данных о %1 объекте негативного воздействия")
                  .arg(mobile ? QStringLiteral("передвижном") : QStringLiteral("стационарном"));
    Spread(row, 29, 11, number);
    return row;
}

QList<QVariantList> Sources(TDM& dm, const TPrintObject& object, bool mobile)
{
    return dm.SelectRows(QStringLiteral("select name,xy,vid,tip,kod,mesto,dater,regn from erist(:kodp,:reg) where "
                                        "tipist%1 order by regn")
                             .arg(mobile ? QStringLiteral("=1") : QStringLiteral("<>1")),
                         {object.Kodp, object.Reg});
}

}   // namespace

TPrintObject ReadExtractObject(TDM& dm, const QString& kodp, const QString& reg)
{
    TPrintObject object;
    object.Kodp = kodp;
    object.Reg = reg;
    ReadCard(dm, object);
    const QList<QVariantList> eren = dm.SelectRows(
        QStringLiteral("select first 1 regn,typ,vozds,voda,otx,vrotx from eren where kodp=:kodp and reg starting with "
                       ":subject"),
        {kodp, reg.left(2)});
    if (!eren.isEmpty()) {
        object.Regn = eren[0][0].toInt();
        object.Typ = eren[0][1];
        object.Vozds = eren[0][2];
        object.Voda = eren[0][3];
        object.Otx = eren[0][4];
        object.Vrotx = eren[0][5];
    }
    return object;
}

QList<QStringList> ExtractRows(TDM& dm, const TPrintObject& object, const QString& prefix, const QString& region)
{
    const TSourceCounts counts = CountObjectSources(dm, object.Kodp, object.Reg.left(2));
    const std::pair<int, QVariant> kinds[] = {
        {counts.Air, object.Vozds}, {counts.Outlets, object.Voda}, {counts.Sites, object.Otx}, {counts.Stores, object.Vrotx}};
    const QStringList names = {AirKind, QStringLiteral("сброс вредных веществ в окружающую среду"),
                               QStringLiteral("размещение отходов производства и потребления"),
                               QStringLiteral("временное размещение отходов производства и потребления")};
    QStringList present;
    for (int i = 0; i < 4; ++i)
        if ((kinds[i].first != 0 ? kinds[i].first : kinds[i].second.toInt()) > 0)
            present << names[i];
    for (const QVariantList& vid :
         dm.SelectRows(QStringLiteral("select distinct vid from drist where kodp=:kodp and coalesce(reg,'') starting with "
                                      ":subject and coalesce(vid,'')<>''"),
                       {object.Kodp, object.Reg.left(2)}))
        if (!names.contains(vid[0].toString()))
            present << vid[0].toString();
    const QString kindsText = present.join(QStringLiteral("; "));
    const QString regn = RightAlignText(QString::number(object.Regn), 6, QLatin1Char('0'));
    const int typ = object.Typ.toInt();
    QList<QStringList> rows;
    if (!kindsText.isEmpty() || object.Typ.isNull() || typ % 2 == 1)
        rows << ExtractRow(object, false, kindsText, prefix + QLatin1Char('1') + regn);
    const bool mobileSources = !dm.GetSQL(QStringLiteral("select first 1 id from erist(:kodp,:reg) where tipist=1"),
                                          {object.Kodp, region})
                                    .isEmpty();
    if (mobileSources || typ / 2 == 1)
        rows << ExtractRow(object, true, AirKind, prefix + QLatin1Char('0') + regn);
    return rows;
}

QList<TPrintObject> ReadListObjects(TDM& dm, TListKind kind, bool currentEnterprise, const QString& factory,
                                    const QString& region, const QDate& from, const QDate& to)
{
    const QString leaf = QStringLiteral("not exists(select 1 from b0002 c where c.ownerid=b.kod)");
    QList<QVariantList> keys;
    if (currentEnterprise)
        keys = dm.SelectRows(QStringLiteral("select s.ngdu,b.kod from spisokallprname(:factory) a join b0002 b on "
                                            "b.kod=a.kodp join spisokkr s on s.kodp=b.kod join eren e on e.kodp=b.kod and "
                                            "e.reg starting with substring(s.ngdu from 1 for 2) where s.ngdu starting with "
                                            ":region and ")
                                 + leaf + QStringLiteral(" order by e.dater,e.regn"),
                             {factory, region});
    else if (kind == ListPayers)
        keys = dm.SelectRows(QStringLiteral("select s.ngdu,b.kod from ereinn i join b0002 b on b.inn=i.inn join spisokkr "
                                            "s on s.kodp=b.kod where s.ngdu starting with :region and i.reg starting with "
                                            "substring(s.ngdu from 1 for 2) and i.dater between :bdate and :edate and ")
                                 + leaf + QStringLiteral(" order by i.dater,i.regn,b.kod"),
                             {region, from, to});
    else if (kind == ListIski)
        keys = dm.SelectRows(QStringLiteral("select s.ngdu,b.kod from eren e join b0002 b on b.kod=e.kodp join spisokkr s "
                                            "on s.kodp=b.kod where s.ngdu starting with :region and e.reg starting with "
                                            "substring(s.ngdu from 1 for 2) and coalesce(e.iski,'')<>'' order by "
                                            "e.iskiinn,b.kod"),
                             {region});
    else
        keys = dm.SelectRows(QStringLiteral("select e.reg,e.kodp from eren e where e.reg starting with :subject and "
                                            "e.dater between :bdate and :edate order by e.dater,e.regn"),
                             {region.left(2), from, to});
    QList<TPrintObject> objects;
    for (const QVariantList& key : keys) {
        TPrintObject object;
        object.Reg = key[0].toString().trimmed();
        object.Kodp = key[1].toString().trimmed();
        ReadCard(dm, object);
        objects << object;
    }
    return objects;
}

QList<QStringList> RegisterListRows(TDM& dm, const TPrintObject& object, TListKind kind, int number,
                                    const QString& region)
{
    const QList<QVariantList> info = dm.SelectRows(
        QStringLiteral("select reg867s,reg867p,reg545s,reg545p,regn,dater,datei,iski from getreginfo(:kodp,:subject)"),
        {object.Kodp, region.left(2)});
    const QVariantList none(8);
    const QVariantList& r = info.isEmpty() ? none : info[0];
    const QList<QVariantList> main = dm.SelectRows(
        QStringLiteral("select first 1 b.snaz,b.adr from getmainpr(:kodp) m join b0002 b on b.kod=m.kodp"), {object.Kodp});
    const QString mainName = main.isEmpty() ? object.Snaz : main[0][0].toString();
    QList<QStringList> rows;
    const auto newRow = [&] {
        QStringList row(25);
        if (rows.isEmpty())
            row[0] = kind == ListPayers || kind == ListIski ? QString::number(number) : r[4].toString();
        if (kind != ListSources) {
            row[1] = mainName == object.Snaz ? mainName : mainName + QStringLiteral(" (") + object.Snaz + QLatin1Char(')');
            row[2] = main.isEmpty() ? QString() : main[0][1].toString();
            row[3] = object.Inn;
            row[4] = object.Okoh1;
            row[6] = object.Adr;
            row[7] = object.Kpp;
            row[8] = object.Okcm;
            row[12] = DateText(r[5]);
            row[23] = DateText(r[6]);
            row[24] = r[7].toString();
        }
        return row;
    };
    const TSourceCounts counts = CountObjectSources(dm, object.Kodp, object.Reg);
    for (const bool mobile : {false, true}) {
        const QString number867 = r[mobile ? 1 : 0].toString();
        if (number867.isEmpty())
            continue;
        QStringList row = newRow();
        if (kind != ListSources) {
            row[5] = mobile ? QStringLiteral("передвижной") : QStringLiteral("стационарный");
            row[13] = number867;
            row[9] = QString::number(mobile ? counts.Mobile : counts.Air);
            row[10] = QString::number(counts.Outlets);
            row[11] = QString::number(counts.Sites + counts.Stores);
        }
        if (kind != ListRegister867 && kind != ListSources) {
            row[22] = r[mobile ? 3 : 2].toString();
            rows << row;
            continue;
        }
        bool first = true;
        for (const QVariantList& source : Sources(dm, object, mobile)) {
            if (!first)
                row = newRow();
            first = false;
            row[14] = source[0].toString();
            if (!mobile)
                row[15] = source[1].toString();
            row[16] = source[2].toString();
            row[17] = source[3].toString();
            if (!mobile)
                row[18] = source[4].toString();
            row[19] = source[5].toString();
            row[20] = DateText(source[6]);
            row[21] = source[7].isNull() ? QString() : RightAlignText(source[7].toString(), 4, QLatin1Char('0'));
            rows << row;
        }
        if (first)
            rows << row;
    }
    if (rows.isEmpty() && kind == ListIski)
        rows << newRow();
    return rows;
}

}   // namespace impactreg
