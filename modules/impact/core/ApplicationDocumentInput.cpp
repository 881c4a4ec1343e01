#include "modules/impact/core/ApplicationDocumentInput.h"

#include "modules/impact/core/ApplicationAttributes.h"
#include "modules/impact/core/ApplicationRows.h"
#include "modules/impact/core/DM.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"

namespace impactreg {

namespace {

QString FirstText(TDM& dm, const QString& sql, const QVariantList& params)
{
    const auto rows = dm.QueryRows(sql, params);
    return rows.empty() ? QString() : rows.front().value(0).toString();
}

}   // namespace

TDocumentContext DatabaseDocumentContext(TDM& dm, const TApplicationInput& input, const QString& userName)
{
    TDocumentContext c;
    TDM* d = &dm;
    const QString object = input.ObjectCode;
    const QString region = input.Region;
    c.FederalDistrict = [d](const QString& oktmo) {
        return FirstDocRow(*d,
                        QStringLiteral("select first 1 f.name,f.short_name from nsi_regions r join nsi_federal_dsitrict f "
                                       "on f.id=r.federal_district_id where r.oktmo=:oktmo"),
                        {QStringLiteral("NAME"), QStringLiteral("SHORT_NAME")}, {oktmo});
    };
    c.EmissionObjectTypeName = [d](int id) {
        return FirstText(*d, QStringLiteral("select name from nsi_emission_object_types where id=:id"), {id});
    };
    c.MeasureUnitName = [d](const QString& okei) {
        return FirstText(*d, QStringLiteral("select first 1 name from nsi_measure_unit where okei_code=:okei"), {okei});
    };
    const QStringList criterionColumns{QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("TITLE"),
                                       QStringLiteral("TAG")};
    c.CategoryCriterion = [d, criterionColumns](int pid) {
        return FirstDocRow(*d, QStringLiteral("select first 1 id,name,title,tag from nsi_criteria_nvos where pid=:pid order by id"),
                        criterionColumns, {pid});
    };
    c.SupervisionCriterion = [d, criterionColumns](int pid) {
        return FirstDocRow(*d,
                        QStringLiteral("select first 1 id,name,title,tag from nsi_supervision_criteria where pid=:pid "
                                       "order by id"),
                        criterionColumns, {pid});
    };
    c.OkvedName = [d](const QString& code) {
        return FirstText(*d, QStringLiteral("select name from klok29 where kod=:kod"), {code});
    };
    c.Unit = [d](const QString& kei) {
        return FirstDocRow(*d, QStringLiteral("select alfnat,pname from kleik where kei=:kei"),
                        {QStringLiteral("ALFNAT"), QStringLiteral("PNAME")}, {kei.toInt()});
    };
    c.WaterPollutant = [d](const QString& kzw) {
        return FirstDocRow(*d, QStringLiteral("select first 1 code,name from nsi_pollutants where ourcode=:kzw order by id"),
                        {QStringLiteral("CODE"), QStringLiteral("NAME")}, {kzw});
    };
    c.LegalAddress = [d](const QString& code) {
        return FirstDocRow(*d, QStringLiteral("select postcode,address,oktmo from addresses where nucode=:code and id=0"),
                        {QStringLiteral("POSTCODE"), QStringLiteral("ADDRESS"), QStringLiteral("OKTMO")}, {code});
    };
    const QStringList officialColumns{QStringLiteral("FIO"), QStringLiteral("NDOLJ"), QStringLiteral("PHONE"),
                                      QStringLiteral("EMAIL")};
    c.Official = [d, officialColumns](const QString& id) {
        if (id.trimmed().isEmpty())
            return std::optional<TDocRow>();
        return FirstDocRow(*d, QStringLiteral("select fio,ndolj,phone,email from sprdolj where id=:id"), officialColumns, {id});
    };
    c.Head = [d, officialColumns](const QString& code) {
        return FirstDocRow(*d, QStringLiteral("select first 1 fio,ndolj,phone,email from sprdolj where kodp=:kodp and kodd=1"),
                        officialColumns, {code});
    };
    c.HasAttribute = [d](const QString& code, int id) { return HasAttribute(*d, code, id); };
    c.HasMeans = [d, object, region](int nt, const QString& word) {
        return !d->QueryRows(QStringLiteral("select first 1 id from pek where kodp=:kodp and reg=:reg and year_=0 and "
                                            "nt=:nt and p2=:word"),
                             {object, region, nt, word})
                    .empty();
    };
    c.GroupEmissionSum = [d, object, region, userName]() -> std::optional<double> {
        const auto rows = d->QueryRows(QStringLiteral("select sum(a.mog), count(*) from b0304 a where a.year_=0 and ") +
                                           ObjectGroupCondition(QStringLiteral("a.kodp")) +
                                           QStringLiteral(" and a.reg starting with :REG"),
                                       {object, object, userName, region});
        if (rows.empty() || rows.front().value(1).toInt() == 0)
            return std::nullopt;
        return rows.front().value(0).toDouble();
    };
    c.CategoryCriterionName = [d, object](const QString& version) {
        const QString range = version == QLatin1String("1.6")
                                  ? QStringLiteral("a.id between 1000 and 1155")
                                  : QStringLiteral("(a.id in (select idval from getallchilds('nu_attr_list','parid','id',14)) or "
                                                   "a.id in (select idval from getallchilds('nu_attr_list','parid','id',15)) or "
                                                   "a.id in (select idval from getallchilds('nu_attr_list','parid','id',16)) or "
                                                   "a.id in (select idval from getallchilds('nu_attr_list','parid','id',17)))");
        const auto row = FirstDocRow(*d,
                                  QStringLiteral("select first 1 l.klname from nu_attr a join nu_attr_list l on l.id=a.id "
                                                 "where a.code=:code and ") +
                                      range +
                                      QStringLiteral(" and not exists(select c.id from nu_attr_list c where c.parid=a.id) "
                                                     "order by a.id"),
                                  {QStringLiteral("KLNAME")}, {object});
        return row ? std::optional<QString>(row->Text(QStringLiteral("KLNAME"))) : std::nullopt;
    };
    c.NewId = [d] { return d->GetSQL(QStringLiteral("select id from genid")); };
    c.Now = [] { return QDateTime::currentDateTime(); };
    return c;
}

}   // namespace impactreg
