// Loading an application document (DATA_PACKET_NI) into the application window: the frame of one
// loading with its restore list, the sections that fill the window's data sets, choices and boxes
// (the applicant, the object with its lists, the permits, sources, outlets and disposal objects),
// and task 100's loading of documents file by file or from a folder, creating the enterprises they
// describe.

#include "modules/impact/ui/ImpactregZ.h"

#include "modules/impact/core/ApplicationAttributes.h"
#include "modules/impact/core/ApplicationDocumentReading.h"
#include "modules/impact/core/ApplicationImpactRows.h"
#include "modules/impact/core/ApplicationLoadRows.h"
#include "modules/impact/core/ApplicationRows.h"
#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactShow.h"
#include "modules/impact/ui/ImpactregKoor.h"
#include "modules/impact/ui/ImpactregZ1.h"
#include "modules/impact/ui/ImpactregZ2.h"
#include "modules/impact/ui/RadioGroup.h"
#include "modules/impact/ui/PermitFields.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"
#include "platform/files/FileMask.h"
#include "platform/text/Format.h"
#include "platform/ui/ControlTag.h"
#include "platform/xml/XmlDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace impactreg {

namespace {

void Set(TDataSet* data, const char* field, const QVariant& value)
{
    TField* target = data->FieldByName(QString::fromLatin1(field));
    if (value.isNull())
        target->Clear();
    else
        target->SetAsVariant(value);
}

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString WithComma(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A data set may append rows while a section loads.
class TAppending
{
public:
    explicit TAppending(TkvIBDataSet* data) : data_(data) { data_->CanInsert = true; }
    ~TAppending() { data_->CanInsert = false; }

private:
    TkvIBDataSet* data_;
};

}   // namespace

// One loading of a document's ORG_INFO into the window, for the module's enterprise and region.
class TApplicationLoading
{
public:
    TApplicationLoading(TFImpactregZ& window, const QDomElement& org, bool deletion, bool batch)
        : w_(window), org_(org), deletion_(deletion), batch_(batch), code_(IR.Factory), region_(IR.Region)
    {
    }

    void Run(const TFImpactregZ1& list)
    {
        if (list.Loads(1))
            applicant();
        if (list.Loads(3))
            object(list);
        const std::pair<int, void (TApplicationLoading::*)()> impact[] = {
            {13, &TApplicationLoading::airPermits},   {14, &TApplicationLoading::sources},
            {15, &TApplicationLoading::waterPermits}, {16, &TApplicationLoading::outlets},
            {17, &TApplicationLoading::wasteDocuments}, {18, &TApplicationLoading::disposalObjects}};
        for (const auto& [box, section] : impact)
            if (list.Loads(box))
                (this->*section)();
    }

private:
    // ---- values of elements: a missing element leaves its field ----
    static std::optional<QString> value(const QDomElement& parent, const char* name)
    {
        const QDomElement e = DocumentChild(parent, QString::fromLatin1(name));
        return e.isNull() ? std::nullopt : std::optional<QString>(e.text());
    }
    static void text(TDataSet* data, const char* field, const QDomElement& parent, const char* name)
    {
        if (const auto v = value(parent, name))
            Set(data, field, *v);
    }
    static void date(TDataSet* data, const char* field, const QDomElement& parent, const char* name)
    {
        if (const auto d = DocumentDate(value(parent, name).value_or(QString())))
            Set(data, field, *d);
    }
    static void dateText(TDataSet* data, const char* field, const QDomElement& parent, const char* name)
    {
        if (const auto d = DocumentDate(value(parent, name).value_or(QString())))
            Set(data, field, DateText(*d));
    }
    static std::optional<double> decimal(const QDomElement& parent, const char* name)
    {
        const auto v = value(parent, name);
        return v ? DocumentDecimal(*v) : std::nullopt;
    }
    static void number(TDataSet* data, const char* field, const QDomElement& parent, const char* name,
                       double divisor = 1)
    {
        if (const auto d = decimal(parent, name))
            Set(data, field, *d / divisor);
    }
    // A strict integer of an element; none when the element is missing.
    static std::optional<int> strict(const QDomElement& parent, const char* name)
    {
        const auto v = value(parent, name);
        return v ? std::optional<int>(StrictInteger(*v, QString::fromLatin1(name))) : std::nullopt;
    }
    // A boolean flag that becomes an attribute and the state of its box.
    void flag(const QDomElement& parent, const char* name, int attributeId, QCheckBox* box)
    {
        const auto v = value(parent, name);
        if (!v)
            return;
        const bool present = DocumentBool(*v);
        w_.SetAttributeFlag(present, attributeId);
        box->setChecked(present);
    }
    // A choice the loader selects is stored by its handler; one it clears shows no item only.
    static void choose(TRadioGroup* group, std::optional<int> item, int count)
    {
        if (!item || *item < 0 || *item >= count) {
            group->SetItemIndex(-1);
            return;
        }
        group->SetItemIndex(*item);
        if (group->OnClick)
            group->OnClick(*item);
    }
    static void activities(TDataSet* data, const QDomElement& parent)
    {
        const TActivityCodes codes = ReadActivityCodes(parent);
        if (codes.Main)
            Set(data, "OK29", *codes.Main);
        if (codes.Others)
            Set(data, "OKVEDS", *codes.Others);
    }
    static void address(TDataSet* data, const QDomElement& parent, const QString& prefix, const char* locality)
    {
        DM->StartEdit(*data);
        const auto item = [&](const QString& suffix) { return value(parent, qPrintable(prefix + suffix)); };
        if (const auto v = item(QStringLiteral("_OKATO")))
            Set(data, "OKTMO", *v);
        if (const auto v = item(QStringLiteral("_INDEX")))
            Set(data, "POSTCODE", *v);
        for (const auto& [column, part] : SplitLocality(value(parent, locality).value_or(QString())).Columns)
            data->FieldByName(column)->SetAsString(part);
        for (const auto& [column, part] : SplitStreet(item(QStringLiteral("_STREET")).value_or(QString())).Columns)
            data->FieldByName(column)->SetAsString(part);
        DM->PostAndCommit(*data, true);
    }

    // ---- the applicant ----
    void applicant()
    {
        TkvIBDataSet* ds1 = w_.DS1;
        DM->StartEdit(*ds1);
        if (!batch_) {
            text(ds1, "PNAZ", org_, "FNAME");
            text(ds1, "SNAZ", org_, "SNAME");
            text(ds1, "INN", org_, "INN");
        }
        flag(org_, "FINDIVID", 61, w_.CheckBox1);
        flag(org_, "SEP_DIV", 62, w_.CheckBox2);
        flag(org_, "MANUFACTURER", 63, w_.CheckBox3);
        flag(org_, "IMPORTER", 64, w_.CheckBox4);
        const std::pair<const char*, const char*> texts[] = {
            {"REGR", "OGRN"}, {"KPP", "KPP"}, {"RSCH", "CURR_ACC"}, {"NAB", "BANK"}, {"BIK", "BIC"},
            {"KOR", "KORR_ACC"}, {"OKPO", "OKPO"}, {"KOPF", "OKOPF_CODE"}, {"NNSV", "EGRULIP_NUM"}};
        for (const auto& [field, element] : texts)
            text(ds1, field, org_, element);
        date(ds1, "DATEREGINN", org_, "REG_DATE");
        date(ds1, "DATEINN", org_, "EGRULIP_DATE");
        activities(ds1, org_);
        DM->PostAndCommit(*ds1, true);

        address(w_.DS2, org_, QStringLiteral("ADDJ"), "ADDR_JUR");
        address(w_.DS3, org_, QStringLiteral("ADDF"), "ADDR_FACT");
        choose(w_.RadioGroup1, EnterpriseScaleItem(value(org_, "ORG_SCALE").value_or(QString())), 5);
        DM->MainTR.CommitRetaining();

        DM->StartEdit(*w_.DS4);
        const std::pair<const char*, const char*> chief[] = {
            {"FIO", "CHIEF"}, {"NDOLJ", "CHIEF_POST"}, {"PHONE", "PHONE_CHIEF"}, {"DOK", "CHSUB_DOC"}};
        for (const auto& [field, element] : chief)
            text(w_.DS4, field, org_, element);
        DM->PostAndCommit(*w_.DS4, true);
    }

    // ---- the object ----
    void object(const TFImpactregZ1& list)
    {
        object_ = DocumentChild(org_, QStringLiteral("EMISS_OBJECT"));
        if (object_.isNull())
            return;
        if (list.Loads(6))
            generalData();
        if (list.Loads(7))
            expertise();
        if (list.Loads(8))
            measures();
        if (list.Loads(9))
            products();
        if (list.Loads(10))
            technologies();
        if (list.Loads(11))
            neutralisers();
        if (list.Loads(12))
            measureTools();
    }

    void generalData()
    {
        const QDomElement& o = object_;
        for (TkvIBDataSet* data : {w_.DS5, w_.DS6, w_.DS7})
            data->ReQuery();   // the applicant's step may have changed the same rows
        const bool ownApplicant = code_ == w_.ApplicantCode;
        TkvIBDataSet* ds5 = w_.DS5;
        DM->StartEdit(*ds5);
        text(ds5, "TERRITORY", o, "NAME_EO");
        if (!ownApplicant && PermitText(ds5, "PNAZ").isEmpty())
            text(ds5, "PNAZ", o, "NAME_EO");
        date(ds5, "DATEVE", o, "EXPL_DATE");
        activities(ds5, o);
        DM->PostAndCommit(*ds5, true);

        categoryCriterion();

        if (!ownApplicant) {
            // The document's address text stays as it is: its parts are not loaded to compose it from.
            TkvIBDataSet* ds6 = w_.DS6;
            DM->StartEdit(*ds6);
            text(ds6, "OKTMO", o, "OKATO");
            text(ds6, "ADDRESS", o, "ADDR_EO");
            const auto composing = std::exchange(ds6->BeforePost, nullptr);
            DM->PostAndCommit(*ds6, true);
            ds6->BeforePost = composing;
        }

        const std::optional<int> operation = ExploitationPosition(value(o, "OBJ_EXPLOITATION").value_or(QString()));
        choose(w_.RadioGroup2, operation ? std::optional<int>(*operation - 1) : std::nullopt, 4);
        DM->MainTR.CommitRetaining();

        TkvIBDataSet* ds7 = w_.DS7;
        DM->StartEdit(*ds7);
        text(ds7, "KBAS", o, "WM_POOL");
        text(ds7, "EKOL", o, "OBJ_PROG_IE_CTRL");
        if (const auto code = value(o, "OBJ_CODE")) {
            const char* parts[] = {"KT", "KP", "PN", "PO"};
            for (int i = 0; i < 4; ++i)
                Set(ds7, parts[i], code->section(QLatin1Char('-'), i, i));
        }
        text(ds7, "OBOR", o, "OBJ_USE_WATER_REC");
        text(ds7, "MONIT", o, "ENV_MONITOR");
        DM->PostAndCommit(*ds7, true);
        w_.RadioGroup6->SetItemIndex(SeaItem(PermitText(ds7, "KT")));

        choose(w_.RadioGroup3, strict(o, "FISH_CAT"), 3);
        flag(o, "POPUL_LOC", 65, w_.CheckBox9);
        flag(o, "IS_BOAT", 67, w_.CheckBox6);
        const auto area = strict(o, "OBJ_AREA_TYPE");
        choose(w_.RadioGroup4, area ? std::optional<int>(*area - 3) : std::nullopt, 3);
        const auto level = strict(o, "OBJ_ENV_MON_LEVEL");
        choose(w_.RadioGroup5, level ? std::optional<int>(*level - 1) : std::nullopt, 2);
        points();
    }

    void categoryCriterion()
    {
        const auto occ = value(DocumentChild(object_, QStringLiteral("OBJCAT_CLASSIF_CRITERIA")), "OCC_ID");
        const std::optional<int> id = occ ? CriterionAttribute(*DM, *occ) : std::nullopt;
        if (!id)
            return;
        const TCategoryCriterion stored = StoreCategoryCriterion(*DM, code_, *id);
        if (!stored.Error.isEmpty())
            return;
        w_.Memo1->setPlainText(stored.Criterion.Name);
        SetControlTag(w_.Memo1, stored.Criterion.Id);
        if (stored.Category != 0)
            w_.ComboBox1->setCurrentIndex(CategoryIds.indexOf(stored.Category));
    }

    void points()
    {
        TFImpactregKoor* koor = w_.Koor;
        TkvIBDataSet* ds = koor->DS;
        const QList<QDomElement> list = DocumentList(object_, QStringLiteral("OBJ_COORDINATES"));
        DM->PostAndCommit(*ds, true);
        if (deletion_) {
            ds->Close();
            DeleteLoadedRows(*DM, TLoadedRows::Points, code_, region_);
            koor->OpenPoints(code_);
        }
        TAppending appending(ds);
        // Only the decimal entry splits a value into degrees, minutes and seconds.
        if (!koor->DecimalMode())
            koor->SetDecimalMode(true);
        for (const QDomElement& point : list) {
            const std::optional<int> num = LenientInteger(value(point, "OC_ORDER").value_or(QString()));
            if (!num)
                continue;
            if (!ds->Locate(QStringLiteral("NUM"), *num, {})) {
                ds->Append();
                Set(ds, "ID", DM->NewId());
                Set(ds, "KODP", code_);
                Set(ds, "NUM", *num);
                DM->PostAndCommit(*ds, true);
            }
            if (const auto x = value(point, "POINT_X"))
                ds->FieldByName(QStringLiteral("DDOLGG"))->SetText(*x);
            if (const auto y = value(point, "POINT_Y"))
                ds->FieldByName(QStringLiteral("DSHIRG"))->SetText(*y);
            DM->PostAndCommit(*ds, false);
        }
        DM->MainTR.CommitRetaining();
    }

    void expertise()
    {
        const QString organ = value(object_, "GEE_ORG").value_or(QString());
        const QString number = value(object_, "GEE_NUM").value_or(QString());
        const auto when = DocumentDate(value(object_, "GEE_DATE").value_or(QString()));
        if (organ.isEmpty() && number.isEmpty() && !when)
            return;
        TkvIBDataSet* ds8 = w_.DS8;
        DM->PostAndCommit(*ds8, true);
        if (deletion_) {
            ds8->Close();
            DeleteLoadedRows(*DM, TLoadedRows::Expertise, code_, region_);
            ds8->Open();
        }
        TAppending appending(ds8);
        if (ds8->IsEmpty()) {
            ds8->Append();
            Set(ds8, "KODP", code_);
            Set(ds8, "ID", DM->NewId());
        } else {
            ds8->First();
            DM->StartEdit(*ds8);
        }
        if (!organ.isEmpty())
            Set(ds8, "ORGAN_GEE", organ);
        if (!number.isEmpty())
            Set(ds8, "EXP_NMB_CONCL", number);
        if (when)
            Set(ds8, "EXP_DATA_CONCL", *when);
        DM->PostAndCommit(*ds8, true);
    }

    // A list of section rows (pek nt) of the enterprise matched by their key columns; Key gives the
    // key values of an element, none to skip it.
    void sectionList(TkvIBDataSet* data, int nt, TLoadedRows rows, const char* listName, const QStringList& keyFields,
                     const std::function<std::optional<QStringList>(const QDomElement&)>& key,
                     const std::function<void(const QDomElement&)>& fill, TKVGrid* grid, int column)
    {
        const QList<QDomElement> list = DocumentList(object_, QString::fromLatin1(listName));
        if (list.isEmpty())
            return;
        DM->PostAndCommit(*data, true);
        if (deletion_) {
            data->Close();
            DeleteLoadedRows(*DM, rows, code_, region_);
            data->Open();
        }
        TAppending appending(data);
        for (const QDomElement& e : list) {
            const std::optional<QStringList> values = key(e);
            if (!values)
                continue;
            QVariantList keys{code_};
            for (const QString& v : *values)
                keys << v;
            if (!data->Locate(QStringLiteral("KODP;") + keyFields.join(QLatin1Char(';')), keys, {})) {
                const QString id = AddSectionRow(*DM, code_, region_, nt);
                data->ReQuery();
                data->Locate(QStringLiteral("ID"), id, {});
            }
            DM->StartEdit(*data);
            for (int i = 0; i < keyFields.size(); ++i)
                data->FieldByName(keyFields[i])->SetAsString((*values)[i]);
            fill(e);
            DM->PostAndCommit(*data, true);
        }
        FitGridColumnToWidth(*grid, column, 150);
    }

    // A row keyed by the text of one element; a row without it is skipped.
    static std::function<std::optional<QStringList>(const QDomElement&)> nameKey(const char* element)
    {
        return [element](const QDomElement& e) -> std::optional<QStringList> {
            const auto name = value(e, element);
            return name ? std::optional<QStringList>(QStringList{*name}) : std::nullopt;
        };
    }

    void measures()
    {
        TkvIBDataSet* ds = w_.DS9;
        sectionList(
            ds, 51, TLoadedRows::Measures, "OBJ_REDUCE_ACTION", {QStringLiteral("P2")},
            nameKey("ORA_PROG_NAME"),
            [ds](const QDomElement& e) {
                dateText(ds, "P14", e, "ORA_PLAN_DATE_BEGIN");
                dateText(ds, "P3", e, "ORA_PLAN_DATE_END");
                if (const auto cost = value(e, "ORA_CAPITAL_COST"))
                    Set(ds, "P4", WithComma(*cost));
                if (const auto aim = value(e, "ORA_ACT_DIRECT"))
                    Set(ds, "P12", PickListText(*aim, QStringLiteral("ORA_ACT_DIRECT"),
                                                {QStringLiteral("Снижение выбросов"), QStringLiteral("Снижение сбросов"),
                                                 QStringLiteral("Снижение образования отходов")}));
            },
            w_.KVGrid3, 1);
    }

    void technologies()
    {
        TkvIBDataSet* ds = w_.DS11;
        sectionList(
            ds, 2, TLoadedRows::Technologies, "OBJ_TECH_USE", {QStringLiteral("P4")},
            nameKey("OTU_NAME"),
            [ds](const QDomElement& e) {
                dateText(ds, "P5", e, "OTU_DATE");
                text(ds, "P6", e, "OTU_BEST_TECH");
            },
            w_.KVGrid2, 0);
    }

    // The means of a kind (a pick-list code) and a name; Kinds the pick list.
    static std::optional<QStringList> meansKey(const QDomElement& e, const char* nameElement, const QStringList& kinds)
    {
        const auto kind = value(e, "POL_KIND");
        const auto name = value(e, nameElement);
        if (!kind || !name)
            return std::nullopt;
        return QStringList{PickListText(*kind, QStringLiteral("POL_KIND"), kinds), *name};
    }

    void neutralisers()
    {
        TkvIBDataSet* ds = w_.DS12;
        sectionList(
            ds, 52, TLoadedRows::Neutralisers, "OBJ_DISP_MEANS", {QStringLiteral("P2"), QStringLiteral("P3")},
            [](const QDomElement& e) {
                return meansKey(e, "ODM_NAME", {QStringLiteral("воздух"), QStringLiteral("вода"), QStringLiteral("отходы")});
            },
            [ds](const QDomElement& e) {
                if (const auto power = value(e, "ODM_POWER"))
                    Set(ds, "P7", WithComma(*power));
                if (const auto efficiency = value(e, "ODM_FACT_EFFIC"))
                    Set(ds, "P5", WithComma(*efficiency));
                text(ds, "P8", e, "ODM_TYPE");
                text(ds, "P4", e, "UM_NAME");
                text(ds, "P6", e, "UM_CODE");
            },
            w_.KVGrid4, 1);
    }

    void measureTools()
    {
        TkvIBDataSet* ds = w_.DS13;
        sectionList(
            ds, 53, TLoadedRows::MeasureTools, "OBJ_MEASURING", {QStringLiteral("P2"), QStringLiteral("P3")},
            [](const QDomElement& e) {
                return meansKey(e, "OM_NAME", {QStringLiteral("воздух"), QStringLiteral("водоснабжение"),
                                               QStringLiteral("водоотведение")});
            },
            [ds](const QDomElement& e) {
                text(ds, "P6", e, "OM_TYPE");
                text(ds, "P4", e, "OM_INCT_YEAR");
            },
            w_.KVGrid5, 1);
    }

    void products()
    {
        const QList<QDomElement> list = DocumentList(object_, QStringLiteral("PRODUCTION_VALUE"));
        if (list.isEmpty())
            return;
        TkvIBDataSet* ds = w_.DS10;
        DM->PostAndCommit(*ds, true);
        if (deletion_) {
            ds->Close();
            DeleteLoadedRows(*DM, TLoadedRows::Products, code_, region_);
            ds->Open();
        }
        TAppending appending(ds);
        for (const QDomElement& e : list) {
            const auto kod34 = value(e, "OKPD_CODE");
            if (!kod34)
                continue;
            if (!ds->Locate(QStringLiteral("KOD34"), *kod34, {})) {
                // A stored row: the posting step keeps the volume only for a row being edited.
                const QString id = AddProductRow(*DM, code_);
                ds->ReQuery();
                ds->Locate(QStringLiteral("ID"), id, {});
            }
            DM->StartEdit(*ds);
            Set(ds, "KOD34", *kod34);
            if (const auto unit = value(e, "UM_CODE"))
                if (const auto kei = UnitOfLetterCode(*DM, *unit))
                    Set(ds, "KEI", *kei);
            number(ds, "VIP", e, "VALUE");
            number(ds, "PRMOSH", e, "PROJ_VALUE");
            DM->PostAndCommit(*ds, true);
        }
        FitGridColumnToWidth(*w_.KVGrid1, 1, 150);
    }

    // ---- the impact sections: lists of ORG_INFO (the layout of version 1.8) ----

    // A list of documents (permits, limits) matched by the enterprise and their start date.
    // Number, issue date, end date and issuing body of a document: the columns NUM_DOC, DATE_DOC,
    // DATE_END and ISSUED_NAME go to.
    struct TDocumentColumns
    {
        const char* Number;
        const char* Issued;
        const char* End;
        const char* Organ;
    };
    void documents(TkvIBDataSet* data, bool& unique, TLoadedRows rows, const char* listName, const char* dateField,
                   const std::function<void()>& newRow, const TDocumentColumns& columns)
    {
        const QList<QDomElement> list = DocumentList(org_, QString::fromLatin1(listName));
        if (list.isEmpty())
            return;
        const bool wasUnique = std::exchange(unique, false);
        if (wasUnique)
            w_.openPermits(data, false);
        DM->PostAndCommit(*data, true);
        if (deletion_) {
            data->Close();
            DeleteLoadedRows(*DM, rows, code_, region_);
            data->Open();
        }
        TAppending appending(data);
        for (const QDomElement& e : list) {
            const auto begin = value(e, "DATE_BEGIN");
            if (!begin)
                continue;
            const std::optional<QDate> day = DocumentDate(*begin);
            const QVariant key = day ? QVariant(*day) : QVariant();
            if (!data->Locate(QStringLiteral("KODP;") + QLatin1String(dateField), QVariantList{code_, key}, {})) {
                data->Append();
                Set(data, "KODP", code_);
                newRow();
                Set(data, dateField, key);
            } else {
                DM->StartEdit(*data);
            }
            text(data, columns.Number, e, "NUM_DOC");
            date(data, columns.Issued, e, "DATE_DOC");
            date(data, columns.End, e, "DATE_END");
            text(data, columns.Organ, e, "ISSUED_NAME");
            DM->PostAndCommit(*data, true);
        }
        if (wasUnique) {
            unique = true;
            w_.openPermits(data, true);
        }
    }

    void airPermits()
    {
        TkvIBDataSet* ds = w_.DS14;
        documents(
            ds, w_.uniquePermits_, TLoadedRows::AirPermits, "EMISSION_DOC", "DATEBEGIN",
            [this, ds] {
                Set(ds, "ID", DM->NewId());
                Set(ds, "REG", region_);
            },
            {"NUMREG", "DATEV", "DATEEND", "ORGAN"});
    }

    void waterPermits()
    {
        TkvIBDataSet* ds = w_.DS17;
        documents(
            ds, w_.uniqueWaterPermits_, TLoadedRows::WaterPermits, "WATER_DOC", "DATEB",
            [this, ds] {
                Set(ds, "IDR", DM->GetSQL(QStringLiteral("select max(idr) from water_permit_list where kodp=:kodp"),
                                          {code_}).toInt() + 1);
            },
            {"NRAS", "DATEO", "DATEE", "NAMEORG"});
    }

    void wasteDocuments()
    {
        TkvIBDataSet* ds = w_.DS20;
        documents(
            ds, w_.uniqueWasteDocuments_, TLoadedRows::WasteDocuments, "WASTE_DOC", "LIMD1",
            [this, ds] {
                Set(ds, "ID", DM->NewId());
                Set(ds, "REG", region_);
                Set(ds, "YEAR_", QDate::currentDate().year());
            },
            {"LIMN", "LIMD3", "LIMD2", "ORGAN"});
    }

    // Detaches a master list's scroll handling while one of its rows is written.
    class TQuiet
    {
    public:
        explicit TQuiet(TFImpactregZ& w) : w_(w) { w_.scrolling_ = false; }
        ~TQuiet() { w_.scrolling_ = true; }

    private:
        TFImpactregZ& w_;
    };

    // A list of master rows with their details; with deletion the enterprise's rows go first.
    QList<QDomElement> masterList(const char* listName, TkvIBDataSet* master, TkvIBDataSet* detail, TLoadedRows rows)
    {
        const QList<QDomElement> list = DocumentList(org_, QString::fromLatin1(listName));
        if (list.isEmpty())
            return list;
        DM->PostAndCommit(*detail, false);
        DM->PostAndCommit(*master, true);
        if (deletion_) {
            TQuiet quiet(w_);
            master->Close();
            detail->Close();
            DeleteLoadedRows(*DM, rows, code_, region_);
            master->Open();
        }
        return list;
    }

    void sources()
    {
        const QList<QDomElement> list = masterList("EMISS_DEP_OBJECT", w_.DS15, w_.DS16, TLoadedRows::Sources);
        TkvIBDataSet* ds15 = w_.DS15;
        TAppending appending(ds15);
        for (const QDomElement& e : list) {
            const std::optional<int> niz = LenientInteger(value(e, "OBJ_ORD_NUMB").value_or(QString()));
            if (!niz)
                continue;
            {
                TQuiet quiet(w_);
                if (!ds15->Locate(QStringLiteral("KODP;REG;NIZ"), QVariantList{code_, region_, *niz}, {})) {
                    // Posted at once: the posting step keeps the section 54 columns of a row being edited.
                    ds15->Append();
                    Set(ds15, "YEAR_", 0);
                    Set(ds15, "KODP", code_);
                    Set(ds15, "REG", region_);
                    Set(ds15, "NIZ", *niz);
                    ds15->Post();
                }
                DM->StartEdit(*ds15);
                text(ds15, "NKIZ", e, "NAME_EDO");
                if (const auto tiz = EmissionSourceType(e))
                    Set(ds15, "TIZ", *tiz);
                const std::tuple<const char*, const char*, double> numbers[] = {
                    {"GN2", "POINT_X", 1},      {"GN1", "POINT_Y", 1},          {"VS", "EO_HEIGHT", 1},
                    {"DI", "EO_DIAMETER", 100}, {"DL", "EO_LENGTH", 100},       {"SH", "EO_WIDTH", 100},
                    {"TE", "EO_TEMP_GVS", 1},   {"SK", "EO_SPEED_GVS", 1},      {"OB", "EO_VOLUME_GVS", 1}};
                for (const auto& [field, element, divisor] : numbers)
                    number(ds15, field, e, element, divisor);
                if (const auto share = decimal(e, "EO_PERC_PNG"))
                    Set(ds15, "P4", FloatToStrF(*share, TFloatFormat::ffFixed, 5, 2));
                if (const auto co2 = decimal(e, "EO_MOG_CO2"))
                    Set(ds15, "P5", FloatToStrF(*co2, TFloatFormat::ffFixed, 17, 12));
                text(ds15, "TECHPROC", DocumentChild(e, QStringLiteral("OBJ_TECH_USE")), "OTU_NAME");
                DM->PostAndCommit(*ds15, true);
            }
            w_.sourceScrolled();
            sourcePollutants(e);
        }
        DM->MainTR.CommitRetaining();
        FitGridColumnToWidth(*w_.KVGrid6, 1, 150);
    }

    void sourcePollutants(const QDomElement& source)
    {
        TkvIBDataSet *ds15 = w_.DS15, *ds16 = w_.DS16;
        TAppending appending(ds16);
        for (const QDomElement& fact : DocumentList(source, QStringLiteral("OREG_EMISS_FACT"))) {
            const QString kdzv = value(fact, "KDZV").value_or(QString());
            if (!LenientInteger(kdzv) || !KnownAirPollutant(*DM, kdzv))
                continue;
            if (!ds16->Locate(QStringLiteral("KDZV"), kdzv, {})) {
                ds16->Append();
                Set(ds16, "KDZV", kdzv);
                Set(ds16, "KODP", PermitText(ds15, "KODP"));
                Set(ds16, "REG", region_);
                Set(ds16, "NIZ", PermitText(ds15, "NIZ"));
                Set(ds16, "YEAR_", 0);
                Set(ds16, "KV", -1);
                Set(ds16, "NZV", DM->GetSQL(QStringLiteral("select namek from klzav where kdzv=:kdzv"), {kdzv}));
            } else {
                DM->StartEdit(*ds16);
            }
            number(ds16, "MOG", fact, "OEF_MOG");
            number(ds16, "MOS", fact, "OEF_EMISS_POWER");
            DM->PostAndCommit(*ds16, false);
        }
    }

    void outlets()
    {
        const QList<QDomElement> list = masterList("WATER_OBJECT", w_.DS18, w_.DS19, TLoadedRows::Outlets);
        TkvIBDataSet* ds18 = w_.DS18;
        TAppending appending(ds18);
        for (const QDomElement& e : list) {
            const std::optional<int> n = strict(e, "OBJ_ORD_NUMB");
            if (!n)
                continue;
            const int id = OutletId(*n);
            {
                TQuiet quiet(w_);
                if (!ds18->Locate(QStringLiteral("KODP;ID"), QVariantList{code_, id}, {})) {
                    ds18->Append();
                    Set(ds18, "KODP", code_);
                    Set(ds18, "NUM", *n);
                    Set(ds18, "REG", region_);
                    Set(ds18, "KLASS", 1);
                    Set(ds18, "ID", id);
                    Set(ds18, "WYEAR", IR.Year);
                    ds18->Post();
                }
            }
            w_.outletScrolled();
            outlet(e);
            outletPollutants(e);
        }
        DM->MainTR.CommitRetaining();
        FitGridColumnToWidth(*w_.KVGrid9, 1, 150);
        FitGridColumnToWidth(*w_.KVGrid10, 1, 150);
    }

    void outlet(const QDomElement& e)
    {
        TkvIBDataSet *ds18 = w_.DS18, *ds18a = w_.DS18a;
        DM->StartEdit(*ds18);
        text(ds18, "NAIM", e, "NAME_WO");
        text(ds18, "OKATO", e, "OKATO");
        text(ds18, "PLACE", e, "ADDR_WO");
        for (const auto& [element, prefix] : {std::pair{"POINT_X", "GK_DL_"}, {"POINT_Y", "GK_SH_"}}) {
            const auto v = value(e, element);
            if (!v)
                continue;
            const TCoordinateEntry entry = CoordinateEntry(ReadCoordinateText(*v), true);
            const QString p = QString::fromLatin1(prefix);
            ds18->FieldByName(p + QLatin1Char('G'))->SetAsInteger(entry.Degrees);
            ds18->FieldByName(p + QLatin1Char('M'))->SetAsInteger(entry.Minutes);
            ds18->FieldByName(p + QLatin1Char('S'))->SetAsFloat(entry.Seconds);
        }
        number(ds18, "LIM", e, "OWF_LIMG");
        number(ds18, "SLIM", e, "OWF_SVLIMG");
        const bool drinking = DocumentBool(value(e, "DRINK_WTS").value_or(QString()));
        if (drinking)
            choose(w_.RadioGroup9, 0, 2);
        const std::optional<int> fishery = strict(e, "FISH_CAT");
        if (fishery)
            choose(w_.RadioGroup8, *fishery, 3);
        DM->StartEdit(*ds18);
        Set(ds18, "WIND", WaterBodyUse(drinking, fishery));
        {
            TQuiet quiet(w_);
            DM->PostAndCommit(*ds18, true);
        }

        DM->StartEdit(*ds18a);
        if (fishery)
            Set(ds18a, "P8", QString::number(*fishery + 1));
        if (const auto position = ExploitationPosition(value(e, "OBJ_EXPLOITATION").value_or(QString()))) {
            Set(ds18a, "P7", QString::number(*position));
            w_.RadioGroup7->SetItemIndex(*position - 1);
        }
        const std::pair<const char*, const char*> texts[] = {
            {"P1", "WM_POOL"}, {"P2", "WP_DESCR"}, {"P3", "WS_DESCR"}, {"P4", "DOC_NAME"}, {"P5", "DOC_NUM"}};
        for (const auto& [field, element] : texts)
            text(ds18a, field, e, element);
        dateText(ds18a, "P6", e, "DOC_DATE");
        DM->PostAndCommit(*ds18a, true);

        if (const auto populated = value(e, "POPUL_LOC")) {
            const bool inside = DocumentBool(*populated);
            w_.CheckBox7->setChecked(inside);
            emit w_.CheckBox7->clicked(inside);   // its handler stores the outlet's use
        }
    }

    void outletPollutants(const QDomElement& outlet)
    {
        TkvIBDataSet *ds18 = w_.DS18, *ds19 = w_.DS19;
        const double lim = ds18->FieldByName(QStringLiteral("LIM"))->AsFloat();
        const double slim = ds18->FieldByName(QStringLiteral("SLIM"))->AsFloat();
        TAppending appending(ds19);
        for (const QDomElement& fact : DocumentList(outlet, QStringLiteral("OREG_WATER_FACT"))) {
            const auto kzw = value(fact, "KZW");
            if (!kzw)
                continue;
            StrictInteger(*kzw, QStringLiteral("KZW"));
            // The list shows a pollutant's row after purification (bp 1) where there is one.
            if (!ds19->Locate(QStringLiteral("KZW"), *kzw, {})) {
                ds19->Append();
                Set(ds19, "ID", DM->NewId());
                Set(ds19, "KZW", *kzw);
                Set(ds19, "KODP", PermitText(ds18, "KODP"));
                Set(ds19, "IDWO", PermitText(ds18, "ID"));
                Set(ds19, "YEAR_", IR.Year);
                Set(ds19, "BP", 0);
                Set(ds19, "MONID", PermitText(ds18, "NUM"));
            } else {
                DM->StartEdit(*ds19);
            }
            if (const auto mass = decimal(fact, "OWF_SBG"))
                if (const auto cy = OutletConcentration(*mass, lim, slim))
                    Set(ds19, "CY", *cy);
            DM->PostAndCommit(*ds19, false);
        }
    }

    void disposalObjects()
    {
        const QList<QDomElement> list = masterList("WASTE_OBJECT", w_.DS21, w_.DS22, TLoadedRows::DisposalObjects);
        TkvIBDataSet* ds21 = w_.DS21;
        TAppending appending(ds21);
        for (const QDomElement& e : list) {
            const auto groro = value(e, "GRORO_NUM");
            if (!groro)
                continue;
            {
                TQuiet quiet(w_);
                if (!ds21->Locate(QStringLiteral("KODP;GRORO"), QVariantList{code_, *groro}, {})) {
                    ds21->Append();
                    Set(ds21, "KODP", code_);
                    Set(ds21, "ID", DM->NewId());
                    Set(ds21, "REG", region_);
                    Set(ds21, "GRORO", *groro);
                } else {
                    DM->StartEdit(*ds21);
                }
                text(ds21, "PNAME", e, "NAME_WSO");
                text(ds21, "OKATON", e, "OKATO");
                text(ds21, "BNP", e, "ADDR_WSO");
                number(ds21, "DOLG", e, "POINT_X");
                number(ds21, "SHIR", e, "POINT_Y");
                if (const auto kos = DisposalObjectState(value(e, "OBJ_EXPLOITATION").value_or(QString())))
                    Set(ds21, "KOS", *kos);
                DM->PostAndCommit(*ds21, true);
            }
            w_.disposalObjectScrolled();
            wastes(e);
        }
        DM->MainTR.CommitRetaining();
        FitGridColumnToWidth(*w_.KVGrid13, 1, 150);
        FitGridColumnToWidth(*w_.KVGrid12, 1, 150);
    }

    void wastes(const QDomElement& object)
    {
        TkvIBDataSet *ds21 = w_.DS21, *ds22 = w_.DS22;
        const QString objectId = PermitText(ds21, "ID");
        TAppending appending(ds22);
        for (const QDomElement& fact : DocumentList(object, QStringLiteral("OREG_WASTE_FACT"))) {
            const auto ktv786 = value(fact, "ID_WASTE");
            const auto klop = strict(fact, "WSTYPE");
            if (!ktv786 || !klop)
                continue;
            const QString present = DM->GetSQL(
                QStringLiteral("select first 1 p.id from poligonso p join klotx k on k.id=p.id2 where p.id1=:id1 and "
                               "k.ktv786=:ktv786 and p.kl_op=:klop order by p.id"),
                {objectId, *ktv786, *klop});
            if (present.isEmpty() || !ds22->Locate(QStringLiteral("ID"), present, {})) {
                const auto waste = AddDocumentWaste(*DM, PermitText(ds21, "KODP"), *ktv786, *klop);
                if (!waste)
                    continue;
                ds22->Append();
                Set(ds22, "ID", DM->NewId());
                Set(ds22, "ID1", objectId);
                Set(ds22, "KL_OP", *klop);
                Set(ds22, "ID2", *waste);
                DM->PostAndCommit(*ds22, false);
            }
            if (const auto mass = value(fact, "OWSF_RAZM"); mass && *klop > 0)
                ds22->FieldByName(QStringLiteral("TG"))->SetText(*mass);   // the grid's entry stores the total
            DM->PostAndCommit(*ds22, false);
        }
    }

    TFImpactregZ& w_;
    QDomElement org_;
    QDomElement object_;
    bool deletion_;
    bool batch_;
    QString code_;
    QString region_;
};

void TFImpactregZ::LoadApplicationFromXml(bool batch)
{
    TFImpactregZ1 list(this);
    bool deletion = true;
    QString file = batchFile_;
    if (batch) {
        list.SelectAll();
    } else {
        file = ChooseLoadFile ? ChooseLoadFile()
                              : QFileDialog::getOpenFileName(this, QStringLiteral("Загрузка из XML"), QString(),
                                                             QStringLiteral("*.xml"));
        if (file.isEmpty())
            return;
        const int answer = list.exec();
        if (answer != QDialog::Accepted && answer != TFImpactregZ1::KeepRows)
            return;
        deletion = answer == QDialog::Accepted;
    }
    TXmlDocument document;
    try {
        document.LoadFromFile(file);
    } catch (const EXmlError& error) {
        ReportLoadMessage(QString::fromUtf8(error.what()));
        return;
    }
    const QDomElement root = document.DocumentElement();
    const QDomElement org = DocumentChild(root, QStringLiteral("ORG_INFO"));
    if (!root.isNull() && root.tagName() != QLatin1String("DATA_PACKET_NI"))
        ReportLoadMessage(QStringLiteral("XML-документ не является заявкой!"));
    else if (root.isNull() || org.isNull())
        ReportLoadMessage(QStringLiteral("XML-документ неизвестной структуры!"));
    else
        try {
            TApplicationLoading(*this, org, deletion, batch).Run(list);
        } catch (const std::exception& error) {
            // What the sections before the element committed stays.
            ReportLoadMessage(QString::fromUtf8(error.what()));
        }
    NotifyNatureUserChanged(IR.Factory, IR.Region);
}

bool TFImpactregZ::PrepareEnterpriseForDocument(const QString& fileName)
{
    TFImpactregZ2* dialog = TFImpactregZ2::Current();
    const bool wholeFolder = dialog && dialog->Mode() == TFImpactregZ2::WholeFolder;
    TDocumentEnterprise enterprise;
    QString regionName;
    {
        TXmlDocument document;
        try {
            document.LoadFromFile(fileName);
        } catch (const EXmlError& error) {
            ReportLoadMessage(QString::fromUtf8(error.what()));
            return false;
        }
        const QDomElement root = document.DocumentElement();
        const QDomElement org = DocumentChild(root, QStringLiteral("ORG_INFO"));
        if (!root.isNull() && root.tagName() != QLatin1String("DATA_PACKET_NI")) {
            ReportLoadMessage(QStringLiteral("XML-документ не является заявкой!"));
            return false;
        }
        if (root.isNull() || org.isNull()) {
            ReportLoadMessage(QStringLiteral("XML-документ неизвестной структуры!"));
            return false;
        }
        const QString oktmo = ChildText(org, QStringLiteral("ADDF_OKATO"));
        const std::optional<TDocumentRegion> region = RegionOfDocumentTerritory(*DM, oktmo);
        if (!region) {
            ReportLoadMessage(QStringLiteral("XML-документ содержит неизвестной ОКТМО (") + oktmo + QStringLiteral(")!"));
            return false;
        }
        enterprise.Inn = ChildText(org, QStringLiteral("INN"));
        // The INN as it is stored: a longer one would make a code the enterprise table cannot keep.
        enterprise.Code = enterprise.Inn.left(12) + ChildText(org, QStringLiteral("ADDF_INDEX"));
        enterprise.ShortName = ChildText(org, QStringLiteral("SNAME"));
        enterprise.FullName = ChildText(org, QStringLiteral("FNAME"));
        enterprise.Region = region->Code;
        regionName = region->Name;
    }

    if (const std::optional<QString> name = ExistingEnterpriseName(*DM, enterprise.Code)) {
        if (wholeFolder) {
            ReportLoadMessage(QStringLiteral("Предприятие ") + *name +
                              QStringLiteral(" уже существует. Данные предприятия будут заменены"));
        } else if (QMessageBox::question(this, QStringLiteral("Запрос на замену"),
                                         QStringLiteral("Предприятие ") + *name +
                                             QStringLiteral(" уже существует\r\nЗаменить данные предприятия?"),
                                         QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
            return false;
        }
    } else {
        if (dialog) {
            dialog->ShowEnterprise(enterprise.Code, enterprise.Inn, enterprise.ShortName, enterprise.FullName,
                                   enterprise.Region, regionName);
            if (wholeFolder) {
                ReportLoadMessage(QStringLiteral("Будет создано предприятие ") + enterprise.Code + QLatin1Char(' ') +
                                  enterprise.ShortName + QStringLiteral(" (") + enterprise.FullName +
                                  QStringLiteral(") ИНН ") + enterprise.Inn + QStringLiteral(" в регионе ") + regionName);
            } else {
                if (dialog->exec() != QDialog::Accepted)
                    return false;
                enterprise = {dialog->Edit1->text(), dialog->Edit2->text(), dialog->Memo1->toPlainText(),
                              dialog->Memo2->toPlainText(), dialog->RegionCode};
            }
        }
        try {
            CreateDocumentEnterprise(*DM, enterprise);
        } catch (const std::exception&) {
            DM->MainTR.RollbackRetaining();
            ReportLoadMessage(QStringLiteral("Создание предприятия окончилось неудачей!"));
            return false;
        }
    }
    IR.Factory = enterprise.Code;
    IR.Region = enterprise.Region;
    IR.RegionPrefix = enterprise.Region.left(2);
    if (RF) {
        RF->Factory = enterprise.Code;
        RF->Region = enterprise.Region;
    }
    RFOpenBase();
    batchFile_ = fileName;
    LoadApplicationFromXml(true);
    batchFile_.clear();
    return true;
}

void TFImpactregZ::LoadApplicationsFromFiles()
{
    HideWaitWindow();
    TFImpactregZ2 dialog(this);
    dialog.exec();
    if (dialog.Mode() == TFImpactregZ2::FileByFile) {
        for (;;) {
            const QString file = ChooseLoadFile ? ChooseLoadFile()
                                                : QFileDialog::getOpenFileName(this, QStringLiteral("Загрузка из XML"),
                                                                               QString(), QStringLiteral("*.xml"));
            if (file.isEmpty())
                break;
            if (PrepareEnterpriseForDocument(file) &&
                QMessageBox::question(this, QStringLiteral("Запрос на проверку данных"),
                                      QStringLiteral("Данные предприятия успешно загружены\r\nБудете проверять данные "
                                                     "предприятия?"),
                                      QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
                ShowModal();
            if (QMessageBox::question(this, QStringLiteral("Запрос на загрузку данных"),
                                      QStringLiteral("Продолжить загрузку данных?"),
                                      QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
                break;
        }
    } else if (dialog.Mode() == TFImpactregZ2::WholeFolder) {
        const QString folder = ChooseLoadFolder ? ChooseLoadFolder()
                                                : QFileDialog::getExistingDirectory(
                                                      this, QStringLiteral("Выберите каталог для автозагрузки"));
        if (folder.isEmpty())
            return;
        dialog.show();
        // In name order: the listing order of the system is not the same everywhere.
        QStringList files;
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
            if (MatchesMask(name, QStringLiteral("*.xml")))
                files << name;
        for (const QString& name : files)
            if (PrepareEnterpriseForDocument(QDir(folder).filePath(name)))
                dialog.AddProtocolLine(QStringLiteral("Данные предприятия успешно загружены"));
        if (files.isEmpty())
            dialog.AddProtocolLine(QStringLiteral("В выбранном каталоге не обнаружено XML-файлов"));
        dialog.hide();
        dialog.exec();
    }
}

}   // namespace impactreg
