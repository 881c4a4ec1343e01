#include "modules/impact/core/DataPacketNiDocument.h"

#include "modules/impact/core/ImpactText.h"

#include "shared/data/DataPacketApplicant.h"

#include "platform/text/Format.h"

#include <array>
#include <functional>

namespace impactreg {

namespace {

const QDate MarkerDate(1957, 5, 6);   // what a text that is no date reads as

class TDataPacketWriter
{
public:
    TDataPacketWriter(TXmlPieces& pieces, const TApplicationInput& input, TDocumentContext& context,
                      const TDataPacketVersion& version)
        : w_(pieces, context.Inform), in_(input), c_(context), v18_(version.V18),
          longitudeFirst_(!version.V18 || version.LongitudeFirst), objectId_(MakeDocumentId(input.ObjectCode))
    {
    }

    void Write()
    {
        const TDocRow& applicant = in_.Applicant;
        const QDateTime now = c_.Now();
        w_.Open(QStringLiteral("DATA_PACKET_NI"),
                {{QStringLiteral("Version"), v18_ ? QStringLiteral("1.8") : QStringLiteral("1.6")},
                 {QStringLiteral("Program"), v18_ ? QStringLiteral("Вестра 7.0") : QStringLiteral("Вестра 6.6.0")},
                 {QStringLiteral("ExpDate"), FormatXmlDate(now, 1)},
                 {QStringLiteral("DocType"), QStringLiteral("20")},
                 {QStringLiteral("RPN_TO"), in_.Object.Text(QStringLiteral("KODRPN"))},
                 {QStringLiteral("YEAR"), QString::number(now.date().year())},
                 {QStringLiteral("RPT_PERIOD"), QStringLiteral("0")},
                 {QStringLiteral("CALC_TYPE"), v18_ ? QString::number(in_.Kind + 1) : QStringLiteral("1")},
                 {QStringLiteral("NUMB_COR_RPT"), QString()},
                 {QStringLiteral("INN"), applicant.Text(QStringLiteral("INN"))},
                 {QStringLiteral("KPP"), applicant.Text(QStringLiteral("KPP"))},
                 {QStringLiteral("OGRN"), applicant.Text(QStringLiteral("REGR"))}});
        writeApplicant();
        w_.CloseAll();
    }

    TDocumentLines& Lines() { return w_; }

private:
    void optionalDate(const QString& name, const TDocRow& row, const QString& field)
    {
        w_.ElementIf(!row.IsNull(field), name, FormatIsoDate(row.Date(field)));
    }
    // A text column read as a date; left out when it is none or the marker date.
    void dateText(const QString& name, const QString& text)
    {
        const std::optional<QDate> date = DateOfText(text);
        if (date && *date != MarkerDate)
            w_.Element(name, FormatIsoDate(*date));
    }
    // num in 1.6, fix(p,d) in 1.8; left out at zero.
    void measure(const QString& name, double value, int precision, int digits)
    {
        if (value != 0)
            w_.Element(name, v18_ ? FixText(value, precision, digits) : FloatToStrPoint(value));
    }
    void point(double longitude, double latitude)
    {
        w_.Element(QStringLiteral("POINT_X"), FixText(longitudeFirst_ ? longitude : latitude, 10, 6));
        w_.Element(QStringLiteral("POINT_Y"), FixText(longitudeFirst_ ? latitude : longitude, 10, 6));
    }
    void pointTexts(const QString& longitude, const QString& latitude)
    {
        w_.Element(QStringLiteral("POINT_X"), PointText(longitudeFirst_ ? longitude : latitude));
        w_.Element(QStringLiteral("POINT_Y"), PointText(longitudeFirst_ ? latitude : longitude));
    }
    static QString firstCharacter(const QString& item) { return item.left(1); }

    void writeApplicant()
    {
        TDataPacketApplicant applicant;
        applicant.Card = in_.Applicant;
        applicant.LegalAddress = in_.LegalAddress;
        applicant.ActualAddress = in_.ActualAddress;
        applicant.Head = in_.Head;
        applicant.Individual = in_.Foreigner;
        applicant.SeparateDivision = in_.SeparateUnit;
        applicant.Manufacturer = in_.Manufacturer;
        applicant.Importer = in_.Importer;
        applicant.OrgScale = in_.OrgScale == 0 ? 0 : in_.OrgScale < 0 ? 1 : in_.OrgScale + 2;
        WriteDataPacketApplicant(w_, applicant, {v18_, true});
        writeObject();
        if (v18_)
            writeLists();
        w_.Close();
    }

    void writeObject()
    {
        const TDocRow& o = in_.Object;
        const TDocRow& place = in_.ObjectAddress;
        const TDocRow& app = in_.Application;
        w_.Open(QStringLiteral("EMISS_OBJECT"));
        w_.Element(QStringLiteral("ID_EO"), objectId_);
        QString name = o.Text(QStringLiteral("TERRITORY"));
        if (name.isEmpty())
            name = o.Text(QStringLiteral("PNAZ"));
        if (name.isEmpty())
            name = o.Text(QStringLiteral("SNAZ"));
        if (v18_)
            w_.Require(!name.isEmpty(), QStringLiteral("Не задано наименование производственной территории"));
        w_.Element(QStringLiteral("NAME_EO"), name);
        w_.Required(QStringLiteral("OKATO"), place.Text(v18_ ? QStringLiteral("OKTMO") : QStringLiteral("OKATO")),
                    v18_ ? QStringLiteral("Не задано ОКТМО фактического адреса объекта")
                      : QStringLiteral("Не задано ОКАТО фактического адреса объекта"));
        w_.Required(QStringLiteral("ADDR_EO"), place.Text(QStringLiteral("ADDRESS")),
                    QStringLiteral("Не задан фактический адрес объекта"));
        w_.Required(QStringLiteral("OBJ_EXPLOITATION"), firstCharacter(in_.Operation),
                    QStringLiteral("Не задан вид эксплуатации объекта"));
        w_.Optional(QStringLiteral("WM_POOL"), app.Text(QStringLiteral("KBAS")));
        w_.Optional(QStringLiteral("FISH_CAT"), firstCharacter(in_.Fishery));
        w_.Element(QStringLiteral("POPUL_LOC"), BoolToXmlText(in_.PopulatedArea));
        optionalDate(QStringLiteral("EXPL_DATE"), o, QStringLiteral("DATEVE"));
        if (in_.Expertise) {
            const TDocRow& e = *in_.Expertise;
            w_.ElementIf(!e.IsNull(QStringLiteral("ORGAN_GEE")), QStringLiteral("GEE_ORG"), e.Text(QStringLiteral("ORGAN_GEE")));
            w_.ElementIf(!e.IsNull(QStringLiteral("EXP_NMB_CONCL")), QStringLiteral("GEE_NUM"),
                         e.Text(QStringLiteral("EXP_NMB_CONCL")));
            optionalDate(QStringLiteral("GEE_DATE"), e, QStringLiteral("EXP_DATA_CONCL"));
        }
        w_.ElementIf(in_.TerritoryType >= 0, QStringLiteral("OBJ_AREA_TYPE"), QString::number(in_.TerritoryType + 3));
        w_.ElementIf(in_.Category >= 0, QStringLiteral("OBJ_DECL_CATEGORY"), QString::number(in_.Category + 1));
        w_.ElementIf(in_.Supervision >= 0, QStringLiteral("OBJ_ENV_MON_LEVEL"), QString::number(in_.Supervision + 1));
        w_.ElementIf(!app.IsNull(QStringLiteral("EKOL")), QStringLiteral("OBJ_PROG_IE_CTRL"), app.Text(QStringLiteral("EKOL")));
        if (v18_)
            w_.ElementIf((in_.Kind == 1 || in_.Kind == 2) && !app.IsNull(QStringLiteral("REGN")), QStringLiteral("OBJ_CODE"),
                         app.Text(QStringLiteral("REGN")));
        w_.ElementIf(!app.IsNull(QStringLiteral("OBOR")), QStringLiteral("OBJ_USE_WATER_REC"), app.Text(QStringLiteral("OBOR")));
        w_.ElementIf(!app.IsNull(QStringLiteral("MONIT")), QStringLiteral("ENV_MONITOR"), app.Text(QStringLiteral("MONIT")));
        const QString kt = app.Text(QStringLiteral("KT"));
        w_.ElementIf(kt.startsWith(QStringLiteral("М")) || kt.startsWith(QStringLiteral("Ш")), QStringLiteral("SEA_CODE"),
                     kt.mid(1, 1));
        w_.ElementIf(in_.Sea == 1 || in_.Sea == 2, QStringLiteral("SEA_TYPE"), QString::number(in_.Sea));
        w_.Element(QStringLiteral("IS_BOAT"), BoolToXmlText(in_.Boat));
        WriteDataPacketOkveds(w_, o, v18_, QStringLiteral("Не задан ОКВЭД объекта!"));
        const std::optional<QString> criterion =
            c_.CategoryCriterionName(v18_ ? QStringLiteral("1.8") : QStringLiteral("1.6"));
        w_.Require(criterion.has_value(), QStringLiteral("Не заданы критерии отнесения объектов к 1-4 категории!"));
        w_.Open(QStringLiteral("OBJCAT_CLASSIF_CRITERIA"));
        w_.Element(QStringLiteral("OCC_ID"), *criterion);
        w_.Close();
        writePoints();
        writeProducts();
        writeTechnologies();
        writeMeasures();
        writeMeans();
        if (!v18_)
            writeLists();
        w_.Close();
    }

    void writePoints()
    {
        if (v18_)
            w_.Require(!in_.Points.isEmpty(), QStringLiteral("Не заданы координаты объекта!"));
        for (const TDocRow& p : in_.Points) {
            w_.Open(QStringLiteral("OBJ_COORDINATES"));
            if (!v18_)
                w_.Element(QStringLiteral("OC_ORDER"), p.Text(QStringLiteral("NUM")));
            pointTexts(p.Text(QStringLiteral("DDOLGG")), p.Text(QStringLiteral("DSHIRG")));
            if (v18_)
                w_.Element(QStringLiteral("OC_ORDER"), p.Text(QStringLiteral("NUM")));
            w_.Close();
        }
    }

    // 1.6: the product's kei and nkei; 1.8: the unit classifier's letter code and name of kei.
    void WriteUnitOfMeasure(const TDocRow& product, const QString& prefix)
    {
        if (!v18_) {
            w_.ElementIf(!product.IsNull(QStringLiteral("KEI")), prefix + QStringLiteral("UM_CODE"), product.Text(QStringLiteral("KEI")));
            w_.ElementIf(!product.IsNull(QStringLiteral("NKEI")), prefix + QStringLiteral("UM_NAME"),
                         product.Text(QStringLiteral("NKEI")));
            return;
        }
        if (product.IsNull(QStringLiteral("KEI")))
            return;
        if (const std::optional<TDocRow> unit = c_.Unit(product.Text(QStringLiteral("KEI")))) {
            w_.ElementIf(!unit->IsNull(QStringLiteral("ALFNAT")), prefix + QStringLiteral("UM_CODE"), unit->Text(QStringLiteral("ALFNAT")));
            w_.ElementIf(!unit->IsNull(QStringLiteral("PNAME")), prefix + QStringLiteral("UM_NAME"), unit->Text(QStringLiteral("PNAME")));
        }
    }

    void writeProducts()
    {
        int written = 0;
        for (const TDocRow& p : in_.Products) {
            if (p.IsNull(QStringLiteral("KOD34")) || p.IsNull(QStringLiteral("NAME34")))
                continue;
            ++written;
            w_.Open(QStringLiteral("PRODUCTION_VALUE"));
            w_.Element(QStringLiteral("OKPD_CODE"), p.Text(QStringLiteral("KOD34")));
            w_.Element(QStringLiteral("OKPD_NAME"), p.Text(QStringLiteral("NAME34")));
            WriteUnitOfMeasure(p, QString());
            w_.ElementIf(!p.IsNull(QStringLiteral("VIP")), QStringLiteral("VALUE"), PointText(p.Text(QStringLiteral("VIP"))));
            w_.ElementIf(!p.IsNull(QStringLiteral("PRMOSH")), QStringLiteral("PROJ_VALUE"),
                         PointText(p.Text(QStringLiteral("PRMOSH"))));
            if (v18_ || !p.IsNull(QStringLiteral("KEI"))) {
                if (!v18_) {
                    w_.Element(QStringLiteral("PROJ_UM_CODE"), p.Text(QStringLiteral("KEI")));
                    w_.Element(QStringLiteral("PROJ_UM_NAME"), p.Text(QStringLiteral("NKEI")));
                } else {
                    WriteUnitOfMeasure(p, QStringLiteral("PROJ_"));
                }
            }
            w_.Close();
        }
        if (v18_)
            w_.Require(written > 0, QStringLiteral("Не заданы Наименование или код производимой продукции!"));
    }

    void writeTechnologies()
    {
        int written = 0;
        for (const TDocRow& t : in_.Technologies) {
            if (t.IsNull(QStringLiteral("P4")))
                continue;
            ++written;
            w_.Open(QStringLiteral("OBJ_TECH_USE"));
            w_.Element(QStringLiteral("OTU_NAME"), t.Text(QStringLiteral("P4")));
            dateText(QStringLiteral("OTU_DATE"), t.Text(QStringLiteral("P5")));
            w_.ElementIf(!t.IsNull(QStringLiteral("P6")), QStringLiteral("OTU_BEST_TECH"), t.Text(QStringLiteral("P6")));
            w_.Close();
        }
        if (v18_)
            w_.Require(written > 0, QStringLiteral("Не заданы Применяемые на объектах технологии!"));
    }

    void writeMeasures()
    {
        const QStringList directions{QStringLiteral("Снижение выбросов"), QStringLiteral("Снижение сбросов"),
                                     QStringLiteral("Снижение образования отходов")};
        int written = 0;
        for (const TDocRow& m : in_.Measures) {
            if (m.IsNull(QStringLiteral("P2")))
                continue;
            ++written;
            w_.Open(QStringLiteral("OBJ_REDUCE_ACTION"));
            w_.Element(QStringLiteral("ORA_PROG_NAME"), m.Text(QStringLiteral("P2")));
            dateText(QStringLiteral("ORA_PLAN_DATE_BEGIN"), m.Text(QStringLiteral("P14")));
            dateText(QStringLiteral("ORA_PLAN_DATE_END"), m.Text(QStringLiteral("P3")));
            w_.ElementIf(!m.IsNull(QStringLiteral("P4")), QStringLiteral("ORA_CAPITAL_COST"), PointText(m.Text(QStringLiteral("P4"))));
            const qsizetype direction = m.IsNull(QStringLiteral("P12")) ? -1 : directions.indexOf(m.Text(QStringLiteral("P12")));
            w_.ElementIf(direction >= 0, QStringLiteral("ORA_ACT_DIRECT"), QString::number(direction + 1));
            w_.Close();
        }
        if (v18_)
            w_.Require(written > 0, QStringLiteral("Не заданы Мероприятия по снижению негативного воздействия!"));
    }

    void writeMeans()
    {
        const QStringList disposal{QStringLiteral("воздух"), QStringLiteral("вода"), QStringLiteral("отходы")};
        for (const TDocRow& m : in_.Neutralisers) {
            const qsizetype kind = disposal.indexOf(m.Text(QStringLiteral("P2")));
            if (kind < 0 || m.IsNull(QStringLiteral("P3")))
                continue;
            w_.Open(QStringLiteral("OBJ_DISP_MEANS"));
            w_.Element(QStringLiteral("POL_KIND"), QString::number(kind + 1));
            w_.Element(QStringLiteral("ODM_NAME"), m.Text(QStringLiteral("P3")));
            const std::pair<const char*, const char*> children[] = {{"ODM_POWER", "P7"}, {"UM_CODE", "P6"}, {"UM_NAME", "P4"},
                                                                    {"ODM_TYPE", "P8"},  {"ODM_FACT_EFFIC", "P5"}};
            for (const auto& [element, field] : children) {
                const QString column = QString::fromLatin1(field);
                const bool number = column == QLatin1String("P7") || column == QLatin1String("P5");
                w_.ElementIf(!m.IsNull(column), QString::fromLatin1(element),
                             number ? PointText(m.Text(column)) : m.Text(column));
            }
            w_.Close();
        }
        const QStringList measuring{QStringLiteral("воздух"), QStringLiteral("водоснабжение"), QStringLiteral("водоотведение")};
        for (const TDocRow& m : in_.MeasureTools) {
            const qsizetype kind = measuring.indexOf(m.Text(QStringLiteral("P2")));
            if (kind < 0 || m.IsNull(QStringLiteral("P3")))
                continue;
            w_.Open(QStringLiteral("OBJ_MEASURING"));
            w_.Element(QStringLiteral("POL_KIND"), QString::number(kind + 1));
            w_.Element(QStringLiteral("OM_NAME"), m.Text(QStringLiteral("P3")));
            w_.ElementIf(!m.IsNull(QStringLiteral("P6")), QStringLiteral("OM_TYPE"), m.Text(QStringLiteral("P6")));
            w_.ElementIf(!m.IsNull(QStringLiteral("P4")), QStringLiteral("OM_INCT_YEAR"), m.Text(QStringLiteral("P4")));
            w_.Close();
        }
    }

    void writeLists()
    {
        for (const TDocSource& s : in_.Sources)
            writeSource(s);
        for (const TDocOutlet& o : in_.Outlets)
            writeOutlet(o);
        for (const TDocFacility& f : in_.Facilities)
            writeFacility(f);
        writePermits();
    }

    void writeSource(const TDocSource& source)
    {
        const TDocRow& s = source.Row;
        const TDocRow& place = in_.ObjectAddress;
        const QString niz = s.Text(QStringLiteral("NIZ"));
        const QString technology = s.Text(v18_ ? QStringLiteral("TECHPROC") : QStringLiteral("P3"));
        bool complete = !s.Text(QStringLiteral("NKIZ")).isEmpty() && s.Float(QStringLiteral("GN2")) != 0 &&
                        s.Float(QStringLiteral("GN1")) != 0 && !technology.isEmpty();
        if (v18_)
            complete = complete && !place.Text(QStringLiteral("OKTMO")).isEmpty() &&
                       !place.Text(QStringLiteral("ADDRESS")).isEmpty();
        if (!complete) {
            if (!v18_) {
                c_.Inform(QStringLiteral("Для источника ") + niz +
                          QStringLiteral(" не задан обязательный параметр (наименование, технология или координата)!"));
            } else if (!c_.Confirm(QStringLiteral("Для источника ") + niz +
                                   QStringLiteral(" не задан обязательный параметр (наименование, ОКТМО, адрес, технология "
                                                  "или координата)!\r\nПродолжить проверку?"))) {
                throw TDocumentStop{};
            }
            return;
        }
        const int tiz = s.Integer(QStringLiteral("TIZ"));
        w_.Open(QStringLiteral("EMISS_DEP_OBJECT"));
        w_.Element(QStringLiteral("ID_EDO"), MakeDocumentId(c_.NewId()));
        w_.Element(QStringLiteral("NAME_EDO"), s.Text(QStringLiteral("NKIZ")));
        w_.Element(QStringLiteral("OKATO"), place.Text(QStringLiteral("OKTMO")));
        w_.Element(QStringLiteral("ADDR_EDO"), place.Text(QStringLiteral("ADDRESS")));
        w_.Element(QStringLiteral("OBJ_EXPLOITATION"), firstCharacter(in_.Operation));
        point(s.Float(QStringLiteral("GN2")), s.Float(QStringLiteral("GN1")));
        w_.Optional(QStringLiteral("ISKI"), in_.Register.Text(QStringLiteral("ISKI")));
        if (tiz >= 1 && tiz <= 4)
            w_.Element(QStringLiteral("OBJ_AREA_TYPE"), QString::number(std::min(tiz, 3) + (v18_ ? 2 : 0)));
        w_.Element(QStringLiteral("OBJ_ORD_NUMB"), niz);
        w_.Element(QStringLiteral("ID_EO"), objectId_);
        if (v18_)
            w_.Element(QStringLiteral("EO_TYPE"), s.Integer(QStringLiteral("NIZ")) > 6000 ? QStringLiteral("2") : QStringLiteral("1"));
        else if (tiz >= 1 && tiz <= 4)
            w_.Element(QStringLiteral("EO_TYPE"), tiz == 3 ? QStringLiteral("2") : QStringLiteral("1"));
        measure(QStringLiteral("EO_HEIGHT"), s.Float(QStringLiteral("VS")), 5, 2);
        measure(QStringLiteral("EO_DIAMETER"), s.Float(QStringLiteral("DI")) * 100, 5, 0);
        if (!v18_) {
            measure(QStringLiteral("EO_LENGTH"), s.Float(QStringLiteral("DL")) * 100, 0, 0);
            measure(QStringLiteral("EO_WIDTH"), s.Float(QStringLiteral("SH")) * 100, 0, 0);
        }
        measure(QStringLiteral("EO_TEMP_GVS"), s.Float(QStringLiteral("TE")), 6, 2);
        measure(QStringLiteral("EO_SPEED_GVS"), s.Float(QStringLiteral("SK")), 5, 2);
        measure(QStringLiteral("EO_VOLUME_GVS"), s.Float(QStringLiteral("OB")), 5, 2);
        measure(QStringLiteral("EO_PERC_PNG"), NumberOfText(s.Text(QStringLiteral("P4"))), 5, 2);
        measure(QStringLiteral("EO_MOG_CO2"), NumberOfText(s.Text(QStringLiteral("P5"))), 17, 12);
        w_.Open(QStringLiteral("OBJ_TECH_USE"));
        w_.Element(QStringLiteral("OTU_NAME"), technology);
        w_.Close();
        if (!v18_)
            w_.Close();
        for (const TDocRow& f : source.Pollutants) {
            if (f.Text(QStringLiteral("NZV")).isEmpty())
                continue;
            w_.Open(QStringLiteral("OREG_EMISS_FACT"));
            w_.Element(QStringLiteral("KDZV"), f.Text(QStringLiteral("KDZV")));
            w_.Element(QStringLiteral("KDZV_REFNAME"), f.Text(QStringLiteral("NZV")));
            const double mog = f.Float(QStringLiteral("MOG")), mos = f.Float(QStringLiteral("MOS"));
            w_.ElementIf(mog != 0, QStringLiteral("OEF_MOG"), FixText(mog, 19, 12));
            w_.ElementIf(mos != 0, QStringLiteral("OEF_EMISS_POWER"), FixText(mos, 19, 12));
            w_.Element(QStringLiteral("AP_DCLASS"), QString::number(f.Integer(QStringLiteral("KOP"))));
            w_.Close();
        }
        if (v18_)
            w_.Close();
    }

    void writeOutlet(const TDocOutlet& outlet)
    {
        const TDocRow& o = outlet.Row;
        const TDocRow& extra = outlet.Section55;
        if (o.Text(QStringLiteral("NAIM")).isEmpty() || o.Text(QStringLiteral("PLACE")).isEmpty() ||
            NumberOfText(o.Text(QStringLiteral("DDOLG"))) == 0 || NumberOfText(o.Text(QStringLiteral("DSSHIRG"))) == 0) {
            c_.Inform(QStringLiteral("Для выпуска ") + o.Text(QStringLiteral("NUM")) +
                      QStringLiteral(" не задан обязательный параметр (наименование, месторасположения или координата)!"));
            return;
        }
        w_.Open(QStringLiteral("WATER_OBJECT"));
        w_.Element(QStringLiteral("ID_WO"), MakeDocumentId(c_.NewId()));
        w_.Element(QStringLiteral("NAME_WO"), o.Text(QStringLiteral("NAIM")));
        w_.Element(QStringLiteral("OKATO"), o.Text(QStringLiteral("OKATO")));
        w_.Element(QStringLiteral("ADDR_WO"), o.Text(QStringLiteral("PLACE")));
        w_.Optional(QStringLiteral("OBJ_EXPLOITATION"), firstCharacter(outlet.Operation));
        w_.Optional(QStringLiteral("WM_POOL"), extra.Text(QStringLiteral("P1")));
        pointTexts(o.Text(QStringLiteral("DDOLG")), o.Text(QStringLiteral("DSSHIRG")));
        w_.Optional(QStringLiteral("FISH_CAT"), firstCharacter(outlet.Fishery));
        w_.Element(QStringLiteral("POPUL_LOC"), BoolToXmlText(outlet.PopulatedArea));
        w_.Element(QStringLiteral("DRINK_WTS"), BoolToXmlText(outlet.WaterBody >= 0));
        w_.Optional(QStringLiteral("DOC_NAME"), extra.Text(QStringLiteral("P4")));
        w_.Optional(QStringLiteral("DOC_NUM"), extra.Text(QStringLiteral("P5")));
        dateText(QStringLiteral("DOC_DATE"), extra.Text(QStringLiteral("P6")));
        w_.Element(QStringLiteral("OBJ_ORD_NUMB"), o.Text(QStringLiteral("NUM")));
        w_.Element(QStringLiteral("ID_EO"), objectId_);
        measure(QStringLiteral("OWF_LIMG"), o.Float(QStringLiteral("LIM")), 18, 7);
        measure(QStringLiteral("OWF_SVLIMG"), o.Float(QStringLiteral("SLIM")), 18, 7);
        w_.Optional(QStringLiteral("WP_DESCR"), extra.Text(QStringLiteral("P2")));
        w_.Optional(QStringLiteral("WS_DESCR"), extra.Text(QStringLiteral("P3")));
        if (!v18_)
            w_.Close();
        for (const TDocRow& f : outlet.Pollutants) {
            if (f.Text(QStringLiteral("KZW_NAME")).isEmpty())
                continue;
            w_.Open(QStringLiteral("OREG_WATER_FACT"));
            w_.Element(QStringLiteral("KZW"), f.Text(QStringLiteral("KZW")));
            w_.Element(QStringLiteral("KZW_REFNAME"), f.Text(QStringLiteral("KZW_NAME")));
            measure(QStringLiteral("OWF_SBG"), f.Float(QStringLiteral("TG")), 18, 7);
            w_.Optional(QStringLiteral("AQP_DCLASS"), f.Text(QStringLiteral("KOP")));
            w_.Close();
        }
        if (v18_)
            w_.Close();
    }

    void writeFacility(const TDocFacility& facility)
    {
        const TDocRow& f = facility.Row;
        const double longitude = NumberOfText(f.Text(QStringLiteral("DOLG")));
        const double latitude = NumberOfText(f.Text(QStringLiteral("SHIR")));
        if (f.Text(QStringLiteral("PNAME")).isEmpty() || longitude == 0 || latitude == 0 ||
            f.Text(QStringLiteral("BNP")).isEmpty()) {
            c_.Inform(QStringLiteral("Для объекта размещения ") + f.Text(QStringLiteral("GRORO")) +
                      QStringLiteral(" не задан обязательный параметр (наименование, местонахождение или координата)!"));
            return;
        }
        QString id = f.Text(QStringLiteral("ID"));
        if (id.startsWith(QLatin1Char('*')))
            id.remove(0, 1);
        w_.Open(QStringLiteral("WASTE_OBJECT"));
        w_.Element(QStringLiteral("ID_WSO"), MakeDocumentId(id));
        w_.Element(QStringLiteral("NAME_WSO"), f.Text(QStringLiteral("PNAME")));
        w_.Element(QStringLiteral("OKATO"), f.Text(QStringLiteral("OKATON")));
        w_.Element(QStringLiteral("ADDR_WSO"), f.Text(QStringLiteral("BNP")));
        const int kos = f.Integer(QStringLiteral("KOS"));
        const char* const operation[] = {"", "1", "5", "2", "2", "2", "4"};
        w_.ElementIf(kos >= 1 && kos <= 6, QStringLiteral("OBJ_EXPLOITATION"), QString::fromLatin1(operation[kos >= 1 && kos <= 6 ? kos : 0]));
        point(longitude, latitude);
        if (v18_)
            w_.Element(QStringLiteral("ID_EO"), objectId_);
        w_.Optional(QStringLiteral("GRORO_NUM"), f.Text(QStringLiteral("GRORO")));
        if (!v18_)
            w_.Close();
        for (const TDocRow& waste : facility.Wastes) {
            if (waste.Integer(QStringLiteral("KL_OP")) == 0)
                continue;
            w_.Open(QStringLiteral("OREG_WASTE_FACT"));
            w_.Element(QStringLiteral("ID_WASTE"), waste.Text(QStringLiteral("KTV786")));
            w_.Element(QStringLiteral("NONE_FKKO"), waste.Text(QStringLiteral("NAME786")));
            w_.Element(QStringLiteral("WSTYPE"), waste.Text(QStringLiteral("KL_OP")));
            measure(QStringLiteral("OWSF_RAZM"), NumberOfText(waste.Text(QStringLiteral("TG"))), 16, 6);
            w_.Close();
        }
        if (v18_)
            w_.Close();
    }

    // One permit list: rows with their number and issue date; the id from the row's column or new.
    void writePermitList(const char* element, const char* idElement, const QList<TDocRow>& rows,
                         const std::function<bool(const TDocRow&)>& taken, const std::function<QString(const TDocRow&)>& id,
                         const std::array<const char*, 5>& fields)
    {
        for (const TDocRow& r : rows) {
            const QString number = QString::fromLatin1(fields[0]);
            const QString issued = QString::fromLatin1(fields[1]);
            if (r.IsNull(number) || r.IsNull(issued) || !taken(r))
                continue;
            w_.Open(QString::fromLatin1(element));
            w_.Element(QString::fromLatin1(idElement), MakeDocumentId(id(r)));
            w_.Element(QStringLiteral("NUM_DOC"), r.Text(number));
            w_.Element(QStringLiteral("DATE_DOC"), FormatIsoDate(r.Date(issued)));
            optionalDate(QStringLiteral("DATE_BEGIN"), r, QString::fromLatin1(fields[2]));
            optionalDate(QStringLiteral("DATE_END"), r, QString::fromLatin1(fields[3]));
            w_.ElementIf(!r.IsNull(QString::fromLatin1(fields[4])), QStringLiteral("ISSUED_NAME"),
                         r.Text(QString::fromLatin1(fields[4])));
            if (v18_)
                w_.Element(QStringLiteral("IS_RECALC"), QStringLiteral("false"));
            w_.Close();
        }
    }

    void writePermits()
    {
        const auto idOf = [this](const QString& column, const QString& prefix) {
            return [this, column, prefix](const TDocRow& r) { return r.Has(column) ? prefix + r.Text(column) : c_.NewId(); };
        };
        writePermitList("EMISSION_DOC", "ID_ED", in_.AirPermits,
                        [this](const TDocRow& r) {
                            if (!v18_ || in_.MarkedPermits.isEmpty())
                                return true;
                            QStringList key;
                            for (const char* field : {"NUMREG", "DATEV", "DATEBEGIN", "DATEEND", "ORGAN", "ID"})
                                key << r.Text(QString::fromLatin1(field));
                            return in_.MarkedPermits.contains(key.join(QLatin1Char(';')));
                        },
                        idOf(QStringLiteral("ID"), QString()), {"NUMREG", "DATEV", "DATEBEGIN", "DATEEND", "ORGAN"});
        writePermitList("WATER_DOC", "ID_WD", in_.WaterPermits,
                        [this](const TDocRow& r) {
                            return !v18_ || r.Text(QStringLiteral("NRAS")).toUpper() != QStringLiteral("БЕЗ РАЗРЕШЕНИЯ");
                        },
                        idOf(QStringLiteral("IDR"), in_.ObjectCode), {"NRAS", "DATEO", "DATEB", "DATEE", "NAMEORG"});
        writePermitList("WASTE_DOC", "ID_WSD", in_.WasteDocuments, [](const TDocRow&) { return true; },
                        idOf(QStringLiteral("ID"), QString()), {"LIMN", "LIMD3", "LIMD1", "LIMD2", "ORGAN"});
    }

    TDocumentLines w_;
    const TApplicationInput& in_;
    TDocumentContext& c_;
    bool v18_;
    bool longitudeFirst_;
    QString objectId_;
};

}   // namespace

TDocumentResult BuildDataPacketNi(TXmlPieces& pieces, const TApplicationInput& input, TDocumentContext& context,
                                  const TDataPacketVersion& version)
{
    TDocumentResult result;
    if (version.V18 && input.Object.Text(QStringLiteral("KODRPN")).isEmpty()) {
        context.Inform(QStringLiteral("Не задано код Росприроднадзора"));
        result.Stop = QStringLiteral("Не задано код Росприроднадзора");
        result.Stopped = true;
        return result;   // the file stays empty
    }
    result.Declared = true;
    TDataPacketWriter writer(pieces, input, context, version);
    try {
        writer.Write();
    } catch (const TDocumentStop& stop) {
        result.Stop = stop.Message;
        result.Stopped = true;
        writer.Lines().CloseAll();
    }
    return result;
}

}   // namespace impactreg
