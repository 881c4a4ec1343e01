#include "modules/impact/core/ServiceRequestDocument.h"

#include "platform/text/Format.h"
#include "platform/text/TextRoutines.h"

#include <array>
#include <functional>

namespace impactreg {

namespace {

const QDate ZeroDate(1899, 12, 30);

class TServiceRequestWriter
{
public:
    TServiceRequestWriter(TXmlPieces& pieces, const TApplicationInput& input, TDocumentContext& context)
        : w_(pieces, context.Inform), in_(input), c_(context)
    {
    }

    TDocumentLines& Lines() { return w_; }

    void Write()
    {
        const QDateTime now = c_.Now();
        const QString oktmo = in_.ActualAddress.Text(QStringLiteral("OKTMO"));
        const char* const services[] = {"21", "30", "23"};
        const char* const methods[] = {"0", "2", "4"};
        const int kind = in_.Kind >= 0 && in_.Kind <= 2 ? in_.Kind : 0;
        const int way = in_.ReceiveWay >= 0 && in_.ReceiveWay <= 2 ? in_.ReceiveWay : 0;
        OpenServiceRequest(w_, now, QString::fromLatin1(services[kind]));
        w_.Element(QStringLiteral("application_method_id"), QString::fromLatin1(methods[way]), IntegerType);
        WriteServiceRequestTerritory(w_, in_.Object.Text(QStringLiteral("KODRPN")), oktmo);
        const QString regionOktmo = oktmo.left(2) + QStringLiteral("000000");
        WriteMunicipality(w_, QStringLiteral("municipality"), oktmo);
        const TDocRow district = c_.FederalDistrict(regionOktmo).value_or(TDocRow());
        w_.Open(QStringLiteral("federal_district"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.FederalDistrict")));
        w_.Element(QStringLiteral("name"), district.Text(QStringLiteral("NAME")));
        w_.Element(QStringLiteral("short_name"), district.Text(QStringLiteral("SHORT_NAME")));
        w_.Close();
        writeApplicant();
        writeApplicantOrganization();
        writeObjectOrganization();
        writeObject();
        if (in_.Kind < 2)
            WriteAppliedTechnologies();
        w_.CloseAll();
    }

private:
    void requiredDate(const QString& name, const TDocRow& row, const QString& field, const QString& message)
    {
        w_.Require(!row.IsNull(field), message);
        w_.Element(name, FormatIsoDate(row.Date(field)));
    }
    void date(const QString& name, const TDocRow& row, const QString& field)
    {
        w_.Element(name, FormatIsoDate(row.Date(field)));
    }
    void boolean(const QString& name, bool value) { w_.Element(name, BoolToXmlText(value), BooleanType); }
    // The number G of a text column.
    static QString numberOfText(const QString& text) { return FloatToStrPoint(NumberOfText(text)); }
    // A text column read as a date: one other than the zero date; none otherwise.
    static std::optional<QDate> readDate(const QString& text)
    {
        const std::optional<QDate> date = DateOfText(text);
        return date && *date != ZeroDate ? date : std::nullopt;
    }

    void writeApplicant()
    {
        const TDocRow& a = in_.Applicant;
        const TDocRow& legal = in_.LegalAddress;
        const TDocRow& actual = in_.ActualAddress;
        const TDocRow& head = in_.Head;
        w_.Open(QStringLiteral("applicant_information"), ObjectType(QStringLiteral("App.Models.ApplicantInformation")));
        w_.Required(QStringLiteral("full_name_organization"), a.Text(QStringLiteral("PNAZ")),
                    QStringLiteral("Не задано Полное наименование природопользователя"));
        w_.Required(QStringLiteral("short_name_organization"), a.Text(QStringLiteral("SNAZ")),
                    QStringLiteral("Не задано Краткое наименование природопользователя"));
        w_.Required(QStringLiteral("inn"), a.Text(QStringLiteral("INN")), QStringLiteral("Не задано ИНН"));
        w_.Optional(QStringLiteral("kpp"), a.Text(QStringLiteral("KPP")));
        w_.Required(QStringLiteral("ogrn"), a.Text(QStringLiteral("REGR")), QStringLiteral("Не задано ОГРН"));
        boolean(QStringLiteral("is_non_resident"), in_.Foreigner);
        requiredDate(QStringLiteral("register_date"), a, QStringLiteral("DATEREGINN"),
                     QStringLiteral("Не задана Дата регистрации ИНН природопользователя"));
        requiredDate(QStringLiteral("egrul_egrip_date"), a, QStringLiteral("DATEINN"),
                     QStringLiteral("Не задана Дата регистрации природопользователя"));
        w_.Optional(QStringLiteral("code_okpo"), a.Text(QStringLiteral("OKPO")));
        const QString ceo = head.Text(QStringLiteral("FIO"));
        w_.Optional(QStringLiteral("ceo_position"), head.Text(QStringLiteral("NDOLJ")));
        w_.Optional(QStringLiteral("ceo_full_name"), ceo);
        WriteNameWords(w_, ceo, QStringLiteral("ceo_surname"), QStringLiteral("ceo_name"), QStringLiteral("ceo_patronymic"));
        w_.Optional(QStringLiteral("legal_address_street"), legal.Text(QStringLiteral("ADDRESS")));
        w_.Optional(QStringLiteral("legal_address_post"), legal.Text(QStringLiteral("POSTCODE")));
        WriteMunicipality(w_, QStringLiteral("legal_address_municipality"), legal.Text(QStringLiteral("OKTMO")));
        w_.Required(QStringLiteral("post_address_street"), actual.Text(QStringLiteral("ADDRESS")),
                    QStringLiteral("Не задано Фактический адрес природопользователя"));
        w_.Required(QStringLiteral("post_address_post"), actual.Text(QStringLiteral("POSTCODE")),
                    QStringLiteral("Не задан почтовый индекс фактического адреса природопользователя"));
        w_.Require(!actual.Text(QStringLiteral("OKTMO")).isEmpty(),
                   QStringLiteral("Не задано ОКТМО фактического адреса природопользователя"));
        WriteMunicipality(w_, QStringLiteral("post_address_municipality"), actual.Text(QStringLiteral("OKTMO")));
        WriteOkvedBlock(a, false, QStringLiteral("Не задан ОКВЭД"));
        if (const std::optional<TDocRow> signer = c_.Official(in_.Application.Text(QStringLiteral("PODPIS")))) {
            const QString fio = signer->Text(QStringLiteral("FIO"));
            w_.Optional(QStringLiteral("name"), NameWord(fio, 2));
            w_.Optional(QStringLiteral("surname"), NameWord(fio, 1));
            w_.Optional(QStringLiteral("patronymic"), NameWord(fio, 3));
            w_.Optional(QStringLiteral("work_position"), signer->Text(QStringLiteral("NDOLJ")));
            if (!fio.isEmpty())
                boolean(QStringLiteral("is_ceo"), fio == ceo);
            w_.Optional(QStringLiteral("phone"), signer->Text(QStringLiteral("PHONE")));
            w_.Optional(QStringLiteral("email"), signer->Text(QStringLiteral("EMAIL")));
        }
        w_.Close();
    }

    void writeApplicantOrganization()
    {
        const TDocRow& a = in_.Applicant;
        const TDocRow& legal = in_.LegalAddress;
        const TDocRow& actual = in_.ActualAddress;
        const QString ceo = in_.Head.Text(QStringLiteral("FIO"));
        w_.Open(QStringLiteral("applicant_organization"), ObjectType(QStringLiteral("App.Models.Organization")));
        w_.Element(QStringLiteral("short_name"), a.Text(QStringLiteral("SNAZ")));
        w_.Element(QStringLiteral("full_name"), a.Text(QStringLiteral("PNAZ")));
        w_.Element(QStringLiteral("inn"), a.Text(QStringLiteral("INN")));
        w_.Optional(QStringLiteral("kpp"), a.Text(QStringLiteral("KPP")));
        w_.Element(QStringLiteral("ogrn"), a.Text(QStringLiteral("REGR")));
        boolean(QStringLiteral("is_resident"), !in_.Foreigner);
        date(QStringLiteral("registration_date"), a, QStringLiteral("DATEREGINN"));
        date(QStringLiteral("egrul_registration_date"), a, QStringLiteral("DATEINN"));
        w_.Optional(QStringLiteral("okpo"), a.Text(QStringLiteral("OKPO")));
        w_.Optional(QStringLiteral("director_post"), in_.Head.Text(QStringLiteral("NDOLJ")));
        WriteNameWords(w_, ceo, QStringLiteral("director_surname"), QStringLiteral("director_name"), QStringLiteral("director_patronymic"));
        w_.Optional(QStringLiteral("legal_address_post_index"), legal.Text(QStringLiteral("POSTCODE")));
        w_.Optional(QStringLiteral("legal_address_address"), legal.Text(QStringLiteral("ADDRESS")));
        w_.Element(QStringLiteral("oktmo"), legal.Text(QStringLiteral("OKTMO")));
        w_.Element(QStringLiteral("actual_address_post_index"), actual.Text(QStringLiteral("POSTCODE")));
        w_.Element(QStringLiteral("actual_address_address"), actual.Text(QStringLiteral("ADDRESS")));
        w_.Element(QStringLiteral("actual_address_oktmo"), actual.Text(QStringLiteral("OKTMO")));
        WriteOkvedBlock(a, true, QStringLiteral("Не задан ОКВЭД"));
        w_.Close();
    }

    void writeObjectOrganization()
    {
        const TDocRow& o = in_.Object;
        const TDocRow& place = in_.ObjectAddress;
        w_.Open(QStringLiteral("request_organization"), ObjectType(QStringLiteral("Rpn.Services.Onv.Models.OnvForm.OnvOrganization")));
        w_.Required(QStringLiteral("short_name"), o.Text(QStringLiteral("SNAZ")), QStringLiteral("Не задано Краткое наименование объекта"));
        w_.Required(QStringLiteral("full_name"), o.Text(QStringLiteral("TERRITORY")),
                    QStringLiteral("Не задано Полное наименование территории объекта"));
        requiredDate(QStringLiteral("registration_date"), o, QStringLiteral("DATEREGINN"),
                     QStringLiteral("Не задана Дата регистрации природопользователя объекта"));
        w_.Required(QStringLiteral("inn"), o.Text(QStringLiteral("INN")), QStringLiteral("Не задано ИНН природопользователя объекта"));
        w_.Optional(QStringLiteral("kpp"), o.Text(QStringLiteral("KPP")));
        w_.Required(QStringLiteral("ogrn"), o.Text(QStringLiteral("REGR")), QStringLiteral("Не задано ОГРН природопользователя объекта"));
        w_.Optional(QStringLiteral("okpo"), o.Text(QStringLiteral("OKPO")));
        WriteOkvedBlock(o, false, QStringLiteral("Не задан ОКВЭД природопользователя объекта"));
        date(QStringLiteral("egrul_registration_date"), o, QStringLiteral("DATEINN"));   // empty for a null date
        boolean(QStringLiteral("is_resident"), !c_.HasAttribute(in_.ObjectCode, 61));
        if (const std::optional<TDocRow> legal = c_.LegalAddress(in_.Applicant.Text(QStringLiteral("KOD")))) {
            w_.Optional(QStringLiteral("legal_address_post_index"), legal->Text(QStringLiteral("POSTCODE")));
            w_.Optional(QStringLiteral("legal_address_address"), legal->Text(QStringLiteral("ADDRESS")));
            w_.Element(QStringLiteral("oktmo"), legal->Text(QStringLiteral("OKTMO")));
        }
        w_.Element(QStringLiteral("postal_address_post_index"), place.Text(QStringLiteral("POSTCODE")));
        w_.Element(QStringLiteral("postal_address_address"), place.Text(QStringLiteral("ADDRESS")));
        w_.Element(QStringLiteral("postal_address_oktmo"), place.Text(QStringLiteral("OKTMO")));
        if (const std::optional<TDocRow> head = c_.Head(in_.ObjectCode)) {
            w_.Optional(QStringLiteral("director_post"), head->Text(QStringLiteral("NDOLJ")));
            WriteNameWords(w_, head->Text(QStringLiteral("FIO")), QStringLiteral("director_surname"), QStringLiteral("director_name"),
                      QStringLiteral("director_patronymic"));
        }
        w_.Close();
    }

    void WriteOkvedBlock(const TDocRow& card, bool withClassifier, const QString& message)
    {
        const QString main = card.Text(QStringLiteral("OK29"));
        w_.Require(!main.isEmpty(), message);
        w_.Element(QStringLiteral("okved"), main);
        const QString further = card.Text(QStringLiteral("OKVEDS"));
        if (further.isEmpty())
            return;
        w_.Open(QStringLiteral("okveds"), CollectionType("array"));
        QStringList items;
        for (const QString& item : further.trimmed().split(QLatin1Char(',')))
            items.append(item.trimmed());
        if (withClassifier) {
            const auto activity = [this](const QString& code, bool isMain) {
                w_.Open(QStringLiteral("okved"), CollectionType());
                boolean(QStringLiteral("main"), isMain);
                w_.Element(QStringLiteral("type"), QStringLiteral("2014"));
                w_.Element(QStringLiteral("code"), code);
                w_.Element(QStringLiteral("name"), c_.OkvedName(code));
                w_.Close();
            };
            activity(main, true);
            for (const QString& item : items)
                activity(item, false);
        } else {
            for (const QString& item : items)
                w_.Element(QStringLiteral("okved"), item);
        }
        w_.Close();
    }

    void writeObject()
    {
        const TDocRow& o = in_.Object;
        const TDocRow& place = in_.ObjectAddress;
        const TDocRow& app = in_.Application;
        w_.Open(QStringLiteral("emission_object"), ObjectType(QStringLiteral("Rpn.Services.Onv.Models.OnvForm.EmissionObject")));
        w_.Element(QStringLiteral("name"), o.Text(QStringLiteral("TERRITORY")));
        boolean(QStringLiteral("is_under_construction"), in_.OperationIndex == 2);
        requiredDate(QStringLiteral("date_start"), o, QStringLiteral("DATEVE"),
                     QStringLiteral("Не задана дата начала эксплуатации объекта"));
        w_.Element(QStringLiteral("use_circled_water"), in_.CircledWater ? QStringLiteral("1") : QStringLiteral("0"), IntegerType);
        w_.Element(QStringLiteral("address"), place.Text(QStringLiteral("ADDRESS")));
        w_.Element(QStringLiteral("address_post_index"), place.Text(QStringLiteral("POSTCODE")));
        w_.Element(QStringLiteral("oktmo"), place.Text(QStringLiteral("OKTMO")));
        w_.Open(QStringLiteral("emission_object_type"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.EmissionObjectType")));
        w_.Element(QStringLiteral("name"), c_.EmissionObjectTypeName(in_.TerritoryType + 1));
        w_.Close();
        writePolygon();
        WriteOkvedBlock(o, false, QString());
        writeProducts();
        w_.Open(QStringLiteral("object_declared_category"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.ObjectsDeclaredCategory")));
        w_.Element(QStringLiteral("id"), QString::number(in_.Category + 1), IntegerType);
        w_.Close();
        writeCriterion(QStringLiteral("criteria_nvos_pre"), in_.CategoryCriterion, c_.CategoryCriterion,
                       QStringLiteral("Не задано обоснование категории объекта"),
                       QStringLiteral("Неполное обоснование категории объекта"));
        w_.Element(QStringLiteral("declared_registry_type_id"), QString::number(in_.Supervision + 1), IntegerType);
        if (in_.Supervision == 0)
            writeCriterion(QStringLiteral("supervision_criteria_pre"), in_.SupervisionCriterion, c_.SupervisionCriterion,
                           QStringLiteral("Не задано обоснование присвоения уровня государственного экологического надзора"),
                           QStringLiteral("Неполное обоснование присвоения уровня государственного экологического надзора"));
        if (in_.Kind < 2)
            WriteImpactSections();
        boolean(QStringLiteral("is_secret"), in_.Secret);
        boolean(QStringLiteral("popul_loc"), in_.InSettlement);
        boolean(QStringLiteral("drink_wts"), in_.DrinkingWater);
        if (in_.Kind > 0) {
            w_.Open(QStringLiteral("onv"), ObjectType(QStringLiteral("Rpn.Services.Onv.Models.Onv")));
            w_.Element(QStringLiteral("number"), app.Text(QStringLiteral("REGN")));
            w_.Element(QStringLiteral("name"), o.Text(QStringLiteral("TERRITORY")));
            w_.Element(QStringLiteral("registry_category"), QString::number(in_.Category + 1));
            w_.Element(QStringLiteral("registry_type"), in_.Supervision == 0 ? QStringLiteral("Federal") : QStringLiteral("Regional"));
            w_.Element(QStringLiteral("inn"), o.Text(QStringLiteral("INN")));
            w_.Close();
        }
        if (in_.Kind == 1) {
            w_.Open(QStringLiteral("basis_for_changes_ids"), CollectionType("array"));
            const QStringList items = app.Text(QStringLiteral("PRICI")).split(QLatin1Char(';'));
            for (int n = 0; n < 11 && n < items.size() && !items[n].trimmed().isEmpty(); ++n) {
                w_.Open(QStringLiteral("basis_for_changes_id"), CollectionType());
                w_.Element(QStringLiteral("name"), items[n].trimmed());
                w_.Close();
            }
            w_.Close();
        } else {
            w_.Open(QStringLiteral("exclude_reason"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.OnvosExclusionReason")));
            w_.Element(QStringLiteral("name"), app.Text(QStringLiteral("PRICI")));
            w_.Close();
        }
        w_.Close();
    }

    void writePolygon()
    {
        w_.Open(QStringLiteral("geometry"), CollectionType());
        w_.Element(QStringLiteral("type"), QStringLiteral("Polygon"));
        w_.Require(!in_.Points.isEmpty(), QStringLiteral("Не заданы координаты объекта"));
        w_.Open(QStringLiteral("coordinates"), CollectionType("array"));
        w_.Open(QStringLiteral("coordinate"), CollectionType("array"));
        const auto point = [this](const TDocRow& p) {
            w_.Open(QStringLiteral("point"), CollectionType("array"));
            w_.Element(QStringLiteral("longitude"), PointText(p.Text(QStringLiteral("DDOLGG"))), DoubleType);
            w_.Element(QStringLiteral("latitude"), PointText(p.Text(QStringLiteral("DSHIRG"))), DoubleType);
            w_.Close();
        };
        for (const TDocRow& p : in_.Points)
            point(p);
        const TDocRow& first = in_.Points.first();
        const TDocRow& last = in_.Points.last();
        if (last.Text(QStringLiteral("DDOLGG")) != first.Text(QStringLiteral("DDOLGG")) ||
            last.Text(QStringLiteral("DSHIRG")) != first.Text(QStringLiteral("DSHIRG")))
            point(first);
        w_.Close();
        w_.Close();
        w_.Close();
    }

    void writeProducts()
    {
        w_.Open(QStringLiteral("onv_products"), CollectionType());
        for (const TDocRow& p : in_.Products) {
            const QString unit = c_.MeasureUnitName(RightAlignText(p.Text(QStringLiteral("KEI")), 3, QLatin1Char('0')));
            w_.Open(QStringLiteral("onv_product"), CollectionType("array"));
            w_.Open(QStringLiteral("okpd"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.Okpd")));
            w_.Element(QStringLiteral("code"), p.Text(QStringLiteral("KOD34")));
            w_.Element(QStringLiteral("name"), p.Text(QStringLiteral("NAME34")));
            w_.Close();
            w_.Open(QStringLiteral("measure_unit"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.MeasureUnit")));
            w_.Element(QStringLiteral("name"), unit);
            w_.Close();
            w_.Element(QStringLiteral("value"), PointText(p.Text(QStringLiteral("VIP"))));
            w_.Open(QStringLiteral("projected_measure_unit"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.MeasureUnit")));
            w_.Element(QStringLiteral("name"), unit);
            w_.Close();
            w_.Element(QStringLiteral("projected_value"), PointText(p.Text(QStringLiteral("PRMOSH"))));
            w_.Close();
        }
        w_.Close();
    }

    void writeCriterion(const QString& name, int tag, const std::function<std::optional<TDocRow>(int)>& lookup,
                        const QString& missing, const QString& incomplete)
    {
        w_.Require(tag != 0, missing);
        w_.Open(name, CollectionType("array"));
        w_.Open(name, CollectionType());
        const std::optional<TDocRow> row = lookup(tag);
        w_.Require(row.has_value(), incomplete);
        w_.Element(QStringLiteral("id"), row->Text(QStringLiteral("ID")), IntegerType);
        w_.Element(QStringLiteral("name"), row->Text(QStringLiteral("NAME")));
        w_.Element(QStringLiteral("title"), row->Text(QStringLiteral("TITLE")));
        w_.Element(QStringLiteral("tag"), row->Text(QStringLiteral("TAG")));
        w_.Close();
        w_.Close();
    }

    // ---- the impact sections ----

    void WriteImpactSections()
    {
        boolean(QStringLiteral("has_stationary_sources"), !in_.Sources.isEmpty());
        const std::optional<double> emissions = c_.GroupEmissionSum();
        w_.Element(QStringLiteral("source_facts_annual_value_sum"), emissions ? FloatToStrPoint(*emissions) : QString());
        if (!in_.Sources.isEmpty()) {
            w_.Open(QStringLiteral("emissions_stationary_sources"), CollectionType());
            for (const TDocSource& s : in_.Sources)
                writeSource(s);
            w_.Close();
        }
        boolean(QStringLiteral("has_discharges_sources"), !in_.Outlets.isEmpty());
        double discharges = 0;
        for (const TDocOutlet& o : in_.Outlets)
            for (const TDocRow& f : o.Pollutants)
                discharges += f.Float(QStringLiteral("TG"));
        w_.Element(QStringLiteral("discharges_source_facts_annual_value_sum"), FixText(discharges, 18, 12));
        if (!in_.Outlets.isEmpty()) {
            w_.Open(QStringLiteral("discharges_sources"), CollectionType());
            for (const TDocOutlet& o : in_.Outlets)
                writeOutlet(o);
            w_.Close();
        }
        boolean(QStringLiteral("has_waste_disposal_facilities"), !in_.Facilities.isEmpty());
        double wastes = 0;
        for (const TDocFacility& f : in_.Facilities)
            for (const TDocRow& waste : f.Wastes)
                wastes += NumberOfText(waste.Text(QStringLiteral("TG")));
        w_.Element(QStringLiteral("waste_facts_annual_value_sum"), FixText(wastes, 18, 12));
        if (!in_.Facilities.isEmpty()) {
            w_.Open(QStringLiteral("waste_disposal_facilities"), CollectionType());
            for (const TDocFacility& f : in_.Facilities)
                writeFacility(f);
            w_.Close();
        }
        writePermits();
        boolean(QStringLiteral("has_gee"), in_.Expertise.has_value());
        if (in_.Expertise) {
            const TDocRow& e = *in_.Expertise;
            w_.ElementIf(!e.IsNull(QStringLiteral("EXP_NMB_CONCL")), QStringLiteral("document_gee_number"),
                         e.Text(QStringLiteral("EXP_NMB_CONCL")));
            w_.ElementIf(!e.IsNull(QStringLiteral("ORGAN_GEE")), QStringLiteral("document_gee_organ"), e.Text(QStringLiteral("ORGAN_GEE")));
            w_.ElementIf(!e.IsNull(QStringLiteral("EXP_DATA_CONCL")), QStringLiteral("document_gee_date"),
                         FormatIsoDate(e.Date(QStringLiteral("EXP_DATA_CONCL"))));
        }
        // The window's list names the water of a means of measurement "водоснабжение" or "водоотведение".
        const bool waterMeasured = c_.HasMeans(53, QStringLiteral("вода")) || c_.HasMeans(53, QStringLiteral("водоснабжение")) ||
                                   c_.HasMeans(53, QStringLiteral("водоотведение"));
        boolean(QStringLiteral("has_emissions_disposal"), c_.HasMeans(52, QStringLiteral("воздух")));
        boolean(QStringLiteral("has_emissions_measurement"), c_.HasMeans(53, QStringLiteral("воздух")));
        boolean(QStringLiteral("has_discharges_disposal"), c_.HasMeans(52, QStringLiteral("вода")));
        boolean(QStringLiteral("has_discharges_measurement"), waterMeasured);
        boolean(QStringLiteral("has_waste_disposal"), c_.HasMeans(52, QStringLiteral("отходы")));
        writeMeans();
        const bool pek = in_.Programme && !in_.Programme->IsNull(QStringLiteral("P17"));
        boolean(QStringLiteral("has_pek"), pek);
        if (pek) {
            const TDocRow& p = *in_.Programme;
            w_.ElementIf(!p.IsNull(QStringLiteral("P18")), QStringLiteral("pek_name"), p.Text(QStringLiteral("P18")));
            w_.Element(QStringLiteral("pek_start_date"), FormatIsoDate(QDate(p.Integer(QStringLiteral("YEAR_")), 1, 1)));
            w_.ElementIf(!p.IsNull(QStringLiteral("P15")), QStringLiteral("pek_approved"),
                         p.Text(QStringLiteral("P15")) + QStringLiteral(", ") + p.Text(QStringLiteral("P17")));
        }
        writeReduceMeasures();
        w_.Open(QStringLiteral("oro_monitoring_level"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.OroMonitoringLevel")));
        w_.Element(QStringLiteral("name"), in_.Application.Text(QStringLiteral("NVIDMON")));
        w_.Close();
    }

    void pointGeometry(const QString& longitude, const QString& latitude)
    {
        w_.Open(QStringLiteral("geometry"), CollectionType());
        w_.Element(QStringLiteral("type"), QStringLiteral("Point"));
        w_.Open(QStringLiteral("coordinates"), CollectionType("array"));
        w_.Element(QStringLiteral("longitude"), longitude, DoubleType);
        w_.Element(QStringLiteral("latitude"), latitude, DoubleType);
        w_.Close();
        w_.Close();
    }

    void writeSource(const TDocSource& source)
    {
        const TDocRow& s = source.Row;
        const QString niz = s.Text(QStringLiteral("NIZ"));
        w_.Open(QStringLiteral("emissions_stationary_source"),
                ObjectType(QStringLiteral("Rpn.Services.Onv.Models.OnvForm.EmissionsStationarySource")));
        w_.Element(QStringLiteral("name"), s.Text(QStringLiteral("NKIZ")));
        w_.Element(QStringLiteral("index_number"), niz);
        w_.Open(QStringLiteral("emission_source_type"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.EmissionSourceType")));
        w_.Element(QStringLiteral("name"), s.Integer(QStringLiteral("NIZ")) > 6000 ? QStringLiteral("Не организованный")
                                                                                   : QStringLiteral("Организованный"));
        w_.Close();
        w_.Element(QStringLiteral("address"), in_.ObjectAddress.Text(QStringLiteral("ADDRESS")));
        w_.Element(QStringLiteral("oktmo"), in_.ObjectAddress.Text(QStringLiteral("OKTMO")));
        w_.Open(QStringLiteral("emission_object_type"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.EmissionObjectType")));
        const int tiz = s.Integer(QStringLiteral("TIZ"));
        if (tiz == 0)
            c_.Inform(QStringLiteral("Не задан тип источника выброса ") + niz);
        else
            w_.Element(QStringLiteral("name"), QList<int>{1, 6, 9, 10}.contains(tiz) ? QStringLiteral("Точечный")
                                               : tiz == 2 || tiz == 8                ? QStringLiteral("Линейный")
                                                                                     : QStringLiteral("Площадной"));
        w_.Close();
        if (s.Float(QStringLiteral("GN1")) != 0 && s.Float(QStringLiteral("GN2")) != 0)
            pointGeometry(PointText(s.Text(QStringLiteral("GN2"))), PointText(s.Text(QStringLiteral("GN1"))));
        else
            c_.Inform(QStringLiteral("Не заданы координаты источника выброса ") + niz);
        w_.Element(QStringLiteral("height"), FloatToStrPoint(s.Float(QStringLiteral("VS"))));
        const std::pair<const char*, const char*> measures[] = {{"length", "DL"},          {"width", "SH"},
                                                                {"diameter", "DI"},        {"temperature_gvs", "TE"},
                                                                {"speed_gvs", "SK"},       {"volume_gvs", "OB"}};
        for (const auto& [element, field] : measures)
            w_.ElementIf(!s.IsNull(QString::fromLatin1(field)), QString::fromLatin1(element),
                         FloatToStrPoint(s.Float(QString::fromLatin1(field))));
        w_.ElementIf(!s.IsNull(QStringLiteral("P4")), QStringLiteral("percent_png"), numberOfText(s.Text(QStringLiteral("P4"))));
        w_.ElementIf(!s.IsNull(QStringLiteral("P5")), QStringLiteral("value_co2"), numberOfText(s.Text(QStringLiteral("P5"))));
        if (!s.IsNull(QStringLiteral("TECHPROC"))) {
            w_.Open(QStringLiteral("processes"), CollectionType("array"));
            w_.Element(QStringLiteral("process"), s.Text(QStringLiteral("TECHPROC")));
            w_.Close();
        }
        boolean(QStringLiteral("urban_air"), !s.IsNull(QStringLiteral("P6")));
        if (!source.Pollutants.isEmpty()) {
            w_.Open(QStringLiteral("emissions_stationary_source_facts"), CollectionType());
            for (const TDocRow& f : source.Pollutants) {
                const QString code = RightAlignText(f.Text(QStringLiteral("KDZV")), 4, QLatin1Char('0'));
                const QString mass = FloatToStrPoint(f.Float(QStringLiteral("MOG")));
                w_.Open(QStringLiteral("emissions_stationary_source_fact"),
                        ObjectType(QStringLiteral("Rpn.Services.Onv.Models.OnvForm.EmissionsStationarySourceFact")));
                w_.Element(QStringLiteral("comment"), f.Text(QStringLiteral("NZV")));
                w_.Element(QStringLiteral("air_pollutant_code"), code);
                w_.Open(QStringLiteral("air_pollutant"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.AirPollutant"), true));
                w_.Element(QStringLiteral("code"), code);
                w_.Close();
                w_.Element(QStringLiteral("annual_value"), mass);
                w_.Element(QStringLiteral("power"), mass);
                w_.Element(QStringLiteral("hazard_class"), f.Text(QStringLiteral("KOP")), IntegerType);
                w_.Close();
            }
            w_.Close();
        }
        w_.Close();
    }

    void writeOutlet(const TDocOutlet& outlet)
    {
        const TDocRow& o = outlet.Row;
        const TDocRow& extra = outlet.Section55;
        w_.Open(QStringLiteral("discharges_source"), ObjectType(QStringLiteral("Rpn.Services.Onv.Models.OnvForm.DischargesSource")));
        w_.Element(QStringLiteral("name"), o.Text(QStringLiteral("NAIM")));
        w_.Element(QStringLiteral("index_number"), o.Text(QStringLiteral("NUM")));
        w_.Open(QStringLiteral("fishery_importance_category"),
                ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.FisheryImportanceCategory")));
        w_.ElementIf(!outlet.Fishery.isEmpty(), QStringLiteral("name"), outlet.Fishery.mid(4));
        w_.Close();
        boolean(QStringLiteral("popul_loc"), outlet.PopulatedArea);
        const std::pair<const char*, const char*> kinds[] = {{"water_use_purpose", "Rpn.Services.Nsi.Models.WaterUsePurpose"},
                                                             {"water_use_kind", "Rpn.Services.Nsi.Models.WaterUseKind"}};
        for (int i = 0; i < 2; ++i) {
            const QString value = extra.Text(i == 0 ? QStringLiteral("P2") : QStringLiteral("P3"));
            if (value.isEmpty())
                continue;
            w_.Open(QString::fromLatin1(kinds[i].first), ObjectType(QString::fromLatin1(kinds[i].second)));
            w_.Element(QStringLiteral("name"), value);
            w_.Close();
        }
        w_.Optional(QStringLiteral("doc_name"), extra.Text(QStringLiteral("P4")));
        w_.Optional(QStringLiteral("doc_num"), extra.Text(QStringLiteral("P5")));
        if (const std::optional<QDate> issued = readDate(extra.Text(QStringLiteral("P6"))))
            w_.Element(QStringLiteral("doc_date"), FormatIsoDate(*issued));
        w_.Element(QStringLiteral("fact_in_lim"), PointText(o.Text(QStringLiteral("LIM"))));
        w_.Element(QStringLiteral("fact_over_lim"), PointText(o.Text(QStringLiteral("SLIM"))));
        w_.Element(QStringLiteral("address"), in_.ObjectAddress.Text(QStringLiteral("ADDRESS")));
        w_.Element(QStringLiteral("oktmo"), in_.ObjectAddress.Text(QStringLiteral("OKTMO")));
        const QString longitude = PointText(o.Text(QStringLiteral("DDOLG")));
        const QString latitude = PointText(o.Text(QStringLiteral("DSSHIRG")));
        if (!longitude.isEmpty() && !latitude.isEmpty())
            pointGeometry(longitude, latitude);
        else
            c_.Inform(QStringLiteral("Не заданы координаты источника сброса ") + o.Text(QStringLiteral("NUM")));
        boolean(QStringLiteral("drink_wts"), outlet.WaterBody == 0);
        w_.Open(QStringLiteral("onvos_request_discharges_source_facts"), CollectionType());
        for (const TDocRow& f : outlet.Pollutants) {
            const std::optional<TDocRow> nsi = c_.WaterPollutant(f.Text(QStringLiteral("KZW")));
            if (!nsi)
                continue;
            const QString code = nsi->Text(QStringLiteral("CODE"));
            const QString name = nsi->Text(QStringLiteral("NAME"));
            w_.Open(QStringLiteral("onvos_request_discharges_source_fact"),
                    ObjectType(QStringLiteral("Rpn.Services.Onv.Models.OnvForm.DischargesSourceFact")));
            w_.Open(QStringLiteral("water_pollutant"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.WaterPollutant"), true));
            w_.Element(QStringLiteral("code"), code);
            w_.Element(QStringLiteral("name"), name);
            w_.Close();
            w_.Element(QStringLiteral("annual_value"), PointText(f.Text(QStringLiteral("TG"))));
            w_.Element(QStringLiteral("comment"), name);
            w_.Element(QStringLiteral("water_pollutant_code"), code);
            const QString kop = f.Text(QStringLiteral("KOP"));
            w_.ElementIf(!kop.isEmpty() && kop != QLatin1String("0"), QStringLiteral("hazard_class_rpn"), kop);
            w_.Close();
        }
        w_.Close();
        w_.Close();
    }

    void writeFacility(const TDocFacility& facility)
    {
        const TDocRow& f = facility.Row;
        w_.Open(QStringLiteral("waste_disposal_facility"),
                ObjectType(QStringLiteral("Rpn.Services.Onv.Models.OnvForm.WasteDisposalFacility")));
        w_.Element(QStringLiteral("name"), f.Text(QStringLiteral("PNAME")));
        w_.Element(QStringLiteral("groro_number"), f.Text(QStringLiteral("GRORO")));
        w_.Element(QStringLiteral("address"), f.Text(QStringLiteral("BNP")));
        w_.Element(QStringLiteral("oktmo"), f.Text(QStringLiteral("OKATON")));
        if (!f.IsNull(QStringLiteral("SHIR")) && !f.IsNull(QStringLiteral("DOLG")) &&
            NumberOfText(f.Text(QStringLiteral("SHIR"))) != 0 && NumberOfText(f.Text(QStringLiteral("DOLG"))) != 0)
            pointGeometry(PointText(f.Text(QStringLiteral("DOLG"))), PointText(f.Text(QStringLiteral("SHIR"))));
        else
            c_.Inform(QStringLiteral("Не заданы координаты объекта размещения ") + f.Text(QStringLiteral("GRORO")));
        boolean(QStringLiteral("ind_zone"), facility.IndustrialZone);
        boolean(QStringLiteral("ind_spec"), facility.SpecialRules);
        w_.Open(QStringLiteral("onvos_request_waste_facts"), CollectionType());
        const QStringList roman{QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV"),
                                QStringLiteral("V")};
        for (const TDocRow& waste : facility.Wastes) {
            const QString code = GroupedWasteCode(waste.Text(QStringLiteral("KTV786")));
            const int hazard = waste.Integer(QStringLiteral("KL_OP"));
            w_.Open(QStringLiteral("onvos_request_waste_fact"), ObjectType(QStringLiteral("Rpn.Services.Onv.Models.OnvForm.WasteFact")));
            w_.Open(QStringLiteral("fkko"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.Fkko"), true));
            w_.Element(QStringLiteral("code"), code);
            w_.Close();
            w_.Open(QStringLiteral("waste_hazard_class"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.WasteHazardClass"), true));
            w_.Element(QStringLiteral("id"), waste.Text(QStringLiteral("KL_OP")), IntegerType);
            w_.Element(QStringLiteral("name"), roman.value(hazard - 1));   // empty outside 1 to 5
            w_.Close();
            w_.Element(QStringLiteral("comment"), waste.Text(QStringLiteral("NAME786")));
            w_.Element(QStringLiteral("fkko_code"), code);
            w_.Element(QStringLiteral("annual_value"), PointText(waste.Text(QStringLiteral("TG"))));
            w_.Close();
        }
        w_.Close();
        w_.Close();
    }

    void writePermits()
    {
        w_.Open(QStringLiteral("permitting_documents"), CollectionType());
        const auto list = [this](const QList<TDocRow>& rows, const std::array<const char*, 6>& fields) {
            for (const TDocRow& r : rows) {
                const auto field = [&](int i) { return QString::fromLatin1(fields[i]); };
                w_.Open(QStringLiteral("permitting_document"),
                        ObjectType(QStringLiteral("Rpn.Services.Onv.Models.OnvForm.PermittingDocument")));
                w_.Open(QStringLiteral("document_type"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.PermittingDocumentType")));
                w_.Element(QStringLiteral("name"), r.Text(field(0)));
                w_.Close();
                w_.Open(QStringLiteral("territory_org"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.TerritoryOrg"), true));
                w_.Element(QStringLiteral("code"), r.Text(field(1)));
                w_.Close();
                w_.ElementIf(!r.IsNull(field(2)), QStringLiteral("name"), r.Text(field(2)));
                const char* const dates[] = {"document_date", "date_begin", "date_end"};
                for (int i = 0; i < 3; ++i)
                    w_.ElementIf(!r.IsNull(field(3 + i)), QString::fromLatin1(dates[i]), FormatIsoDate(r.Date(field(3 + i))));
                w_.Close();
            }
        };
        list(in_.AirPermits, {"NDOC_TYPE", "NORGAN", "NUMREG", "DATEV", "DATEBEGIN", "DATEEND"});
        list(in_.WaterPermits, {"DOC_TYPE_NAME", "ORGID", "NRAS", "DATEO", "DATEB", "DATEE"});
        list(in_.WasteDocuments, {"DOC_NAME", "NORGAN", "LIMN", "LIMD3", "LIMD1", "LIMD2"});
        w_.Close();
    }

    void writeMeans()
    {
        if (!in_.MeasureTools.isEmpty()) {
            w_.Open(QStringLiteral("onv_measure_tools"), CollectionType());
            for (const TDocRow& m : in_.MeasureTools) {
                w_.Open(QStringLiteral("onv_measure_tool"), ObjectType(QStringLiteral("Rpn.Services.Onv.Models.OnvForm.MeasureTool")));
                w_.Element(QStringLiteral("environment"),
                           m.Text(QStringLiteral("P2")) == QStringLiteral("воздух") ? QStringLiteral("1") : QStringLiteral("2"),
                           IntegerType);
                w_.Element(QStringLiteral("name"), m.Text(QStringLiteral("P3")));
                w_.Element(QStringLiteral("tool_type"), m.Text(QStringLiteral("P6")));
                w_.Element(QStringLiteral("install_year"), m.Text(QStringLiteral("P4")), IntegerType);
                w_.Close();
            }
            w_.Close();
        }
        if (!in_.Neutralisers.isEmpty()) {
            w_.Open(QStringLiteral("onv_neutralize_tools"), CollectionType());
            for (const TDocRow& m : in_.Neutralisers) {
                const QString medium = m.Text(QStringLiteral("P2"));
                w_.Open(QStringLiteral("onv_neutralize_tool"), ObjectType(QStringLiteral("Rpn.Services.Onv.Models.OnvForm.MeasureTool")));
                w_.Element(QStringLiteral("environment"),
                           medium == QStringLiteral("воздух") ? QStringLiteral("1")
                           : medium == QStringLiteral("вода") ? QStringLiteral("2")
                                                             : QStringLiteral("3"),
                           IntegerType);
                w_.Element(QStringLiteral("name"), m.Text(QStringLiteral("P3")));
                w_.Element(QStringLiteral("power"), PointText(m.Text(QStringLiteral("P7"))));
                w_.Open(QStringLiteral("measure_unit"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.MeasureUnit")));
                w_.Element(QStringLiteral("name"), c_.MeasureUnitName(RightAlignText(m.Text(QStringLiteral("P6")), 3, QLatin1Char('0'))));
                w_.Close();
                w_.Element(QStringLiteral("tool_type"), m.Text(QStringLiteral("P8")));
                w_.Element(QStringLiteral("fact_efficiency"), PointText(m.Text(QStringLiteral("P5"))));
                w_.Close();
            }
            w_.Close();
        }
    }

    void writeReduceMeasures()
    {
        boolean(QStringLiteral("has_nvos_reduce_events"), !in_.Measures.isEmpty());
        if (in_.Measures.isEmpty())
            return;
        const QString wrongDate = QStringLiteral("Неверная дата мероприятия по снижению негативного воздействия");
        w_.Open(QStringLiteral("reduce_measures"), CollectionType());
        for (const TDocRow& m : in_.Measures) {
            w_.Open(QStringLiteral("reduce_measure"), ObjectType(QStringLiteral("Rpn.Services.Onv.Models.OnvForm.ReduceMeasure")));
            w_.Open(QStringLiteral("nvos_reduce_measure_direction"),
                    ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.NvosReduceMeasuresDirection")));
            w_.Element(QStringLiteral("name"), m.Text(QStringLiteral("P12")));
            w_.Close();
            w_.Element(QStringLiteral("name"), m.Text(QStringLiteral("P2")));
            const std::optional<QDate> begin = readDate(m.Text(QStringLiteral("P14")));
            w_.Require(begin.has_value(), wrongDate);
            w_.Element(QStringLiteral("date_begin"), FormatIsoDate(*begin));
            const std::optional<QDate> end = readDate(m.Text(QStringLiteral("P3")));
            w_.Require(end.has_value(), wrongDate);
            w_.Element(QStringLiteral("date_end"), FormatIsoDate(*end));
            w_.Element(QStringLiteral("capital_cost"), PointText(m.Text(QStringLiteral("P4"))));
            w_.Close();
        }
        w_.Close();
    }

    void WriteAppliedTechnologies()
    {
        if (in_.Technologies.isEmpty())
            return;
        const QString wrongDate = QStringLiteral("Неверная дата начала применения технологии");
        w_.Open(QStringLiteral("applied_technologies"), CollectionType());
        for (const TDocRow& t : in_.Technologies) {
            w_.Open(QStringLiteral("applied_technology"), ObjectType(QStringLiteral("Rpn.Services.Onv.Models.AppliedTechnologies")));
            w_.Element(QStringLiteral("name"), t.Text(QStringLiteral("P4")));
            const std::optional<QDate> start = readDate(t.Text(QStringLiteral("P5")));
            w_.Require(start.has_value(), wrongDate);
            w_.Element(QStringLiteral("start_date"), FormatIsoDate(*start));
            const std::optional<QDate> end = readDate(t.Text(QStringLiteral("P7")));
            w_.Require(end.has_value(), wrongDate);
            w_.Element(QStringLiteral("end_date"), FormatIsoDate(*end));
            boolean(QStringLiteral("is_best_practices"), t.Text(QStringLiteral("P6")) == QStringLiteral("соответствует"));
            w_.Close();
        }
        w_.Close();
    }

    TDocumentLines w_;
    const TApplicationInput& in_;
    TDocumentContext& c_;
};

}   // namespace

QString GroupedWasteCode(const QString& code)
{
    return QStringList{code.mid(0, 1), code.mid(1, 2), code.mid(3, 3), code.mid(6, 2), code.mid(8, 2), code.mid(10, 1)}.join(
        QLatin1Char(' '));
}

TDocumentResult BuildServiceRequest(TXmlPieces& pieces, const TApplicationInput& input, TDocumentContext& context)
{
    TDocumentResult result;
    TServiceRequestWriter writer(pieces, input, context);
    try {
        writer.Lines().Require(!input.Object.Text(QStringLiteral("KODRPN")).isEmpty(),
                               QStringLiteral("Не задано код Росприроднадзора"));
        result.Declared = true;
        writer.Write();
    } catch (const TDocumentStop& stop) {
        result.Stop = stop.Message;
        result.Stopped = true;
        WriteServiceRequestEnd(writer.Lines());
    }
    return result;
}

}   // namespace impactreg
