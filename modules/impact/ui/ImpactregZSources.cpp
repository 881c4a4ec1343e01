// The application window's pages of the object's impact: "об источниках ЗВ " (air permits, sources
// with their extra data and pollutants, the technology choice), "о выпусках" (water permits,
// outlets with their section 55 row and pollutants) and "об объектах размещения" (waste documents,
// disposal objects with their wastes).

#include "modules/impact/ui/ImpactregZ.h"

#include "modules/impact/core/ApplicationDocumentReading.h"
#include "modules/impact/core/ApplicationImpactRows.h"
#include "modules/impact/core/ApplicationRows.h"
#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/ImpactText.h"
#include "modules/impact/ui/ApplicationPanels.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactWidgets.h"
#include "modules/impact/ui/ImpactregKoor.h"
#include "modules/impact/ui/RadioGroup.h"
#include "modules/impact/ui/SiblingLibraries.h"
#include "modules/impact/ui/PermitFields.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/maps/GeoMath.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

enum TNewRowKind { NewSource, NewOutlet, NewDisposalObject, NewAirPermit, NewWasteDocument, NewWaterPermit };

const QString YearValid = QStringLiteral("(%1 is null or %1<=:LASTDAY) and (%2 is null or %2>=:FIRSTDAY)");

QString SourcesSelect(const QString& where)
{
    return QStringLiteral("select a.*,p.id,p.num,p.p3,p.p4,p.p5,p.p6,(select t.name from kltiz t where t.tiz=a.tiz) "
                          "tizname,(select b.snaz from b0002 b where b.kod=a.kodp)||' '||coalesce(a.nreg,'') gde from "
                          "b0302 a left join pek p on p.kodp=a.kodp and p.nt=54 and p.year_=0 and "
                          "p.num=cast(a.niz as varchar(40)) where ") +
           where;
}

QString OutletsSelect(const QString& where)
{
    return QStringLiteral("select a.*,v.id bid,v.lim,v.slim,cast(:YEAR_ as integer) wyear,(select b.snaz from b0002 b "
                          "where b.kod=a.kodp)||' '||coalesce(a.nareg,'') gde from water_obj a left join "
                          "water_obj_volume v on v.kodp=a.kodp and v.id=a.id and v.year_=:YEAR_ and v.monthid=0 and "
                          "v.n_stat=-1 where ") +
           where;
}

void SetValue(TDataSet* data, const char* field, const QVariant& value)
{
    TField* target = data->FieldByName(QString::fromLatin1(field));
    if (value.isNull() || value.toString().isEmpty())
        target->Clear();
    else
        target->SetAsVariant(value);
}

// The keys of the marks: a source's "kodp;niz", a permit's "numreg;datev;datebegin;dateend;organ;id".
QString SourceKey(TDataSet* sources)
{
    return PermitText(sources, "KODP") + QLatin1Char(';') + PermitText(sources, "NIZ");
}

QString PermitKey(TDataSet* permits)
{
    QStringList key;
    for (const char* field : {"NUMREG", "DATEV", "DATEBEGIN", "DATEEND", "ORGAN", "ID"})
        key << PermitText(permits, field);
    return key.join(QLatin1Char(';'));
}

}   // namespace

void TFImpactregZ::createImpactDataSets()
{
    DS14 = dataSet("DS14", "RAZRVBR", QString());
    DS15 = dataSet("DS15", nullptr,
                   SourcesSelect(ObjectGroupCondition(QStringLiteral("a.kodp")) +
                                 QStringLiteral(" and a.reg starting with :REG and a.year_=0 order by a.niz")));
    DS15->InsertSQL().SetText(QStringLiteral(
        "insert into b0302 (year_,kodp,reg,niz,nkiz,tiz,vs,dl,sh,di,te,sk,ob,gn1,gn2,gk1,gk2,techproc) values "
        "(:year_,:kodp,:reg,:niz,:nkiz,:tiz,:vs,:dl,:sh,:di,:te,:sk,:ob,:gn1,:gn2,:gk1,:gk2,:techproc)"));
    DS15->ModifySQL().SetText(QStringLiteral(
        "update b0302 set niz=:niz,nkiz=:nkiz,tiz=:tiz,vs=:vs,dl=:dl,sh=:sh,di=:di,te=:te,sk=:sk,ob=:ob,gn1=:gn1,"
        "gn2=:gn2,gk1=:gk1,gk2=:gk2,techproc=:techproc where kodp=:old_kodp and niz=:old_niz and reg=:old_reg and "
        "year_=0"));
    DS15->DeleteSQL().SetText(
        QStringLiteral("delete from b0302 where kodp=:old_kodp and niz=:old_niz and reg=:old_reg and year_=0"));
    DS15->RefreshSQL().SetText(SourcesSelect(QStringLiteral("a.kodp=:kodp and a.reg=:reg and a.niz=:niz and a.year_=0")));
    DS16 = dataSet("DS16", "B0304", QString());
    DS17 = dataSet("DS17", "WATER_PERMIT_LIST", QString());
    DS18 = dataSet("DS18", nullptr,
                   OutletsSelect(ObjectGroupCondition(QStringLiteral("a.kodp")) +
                                 QStringLiteral(" and a.klass=1 and a.reg starting with :REG order by a.num")));
    DS18->InsertSQL().SetText(QStringLiteral(
        "insert into water_obj (id,num,klass,kodp,reg,naim,okato,place,wind,gk_dl_g,gk_dl_m,gk_dl_s,gk_sh_g,gk_sh_m,"
        "gk_sh_s) values (:id,:num,:klass,:kodp,:reg,:naim,:okato,:place,:wind,:gk_dl_g,:gk_dl_m,:gk_dl_s,:gk_sh_g,"
        ":gk_sh_m,:gk_sh_s)"));
    DS18->ModifySQL().SetText(QStringLiteral(
        "update water_obj set num=:num,naim=:naim,okato=:okato,place=:place,gk_dl_g=:gk_dl_g,gk_dl_m=:gk_dl_m,"
        "gk_dl_s=:gk_dl_s,gk_sh_g=:gk_sh_g,gk_sh_m=:gk_sh_m,gk_sh_s=:gk_sh_s,wind=:wind where kodp=:old_kodp and "
        "id=:old_id"));
    DS18->DeleteSQL().SetText(QStringLiteral("delete from water_obj where kodp=:old_kodp and id=:old_id"));
    DS18->RefreshSQL().SetText(QStringLiteral(
        "select a.*,v.id bid,v.lim,v.slim,cast(:wyear as integer) wyear,(select b.snaz from b0002 b where "
        "b.kod=a.kodp)||' '||coalesce(a.nareg,'') gde from water_obj a left join water_obj_volume v on v.kodp=a.kodp "
        "and v.id=a.id and v.year_=:wyear and v.monthid=0 and v.n_stat=-1 where a.kodp=:kodp and a.id=:id"));
    DS18a = dataSet("DS18a", "PEK",
                    QStringLiteral("select * from pek where kodp=:KODP and reg=:REG and nt=55 and year_=0 and p10=:P10"));
    DS19 = dataSet("DS19", "WATER_QUAL", QStringLiteral(
        "select q.*,(select z.rkloh from klzw z where z.kzw=q.kzw) rkloh,(select z.rklor from klzw z where "
        "z.kzw=q.kzw) rklor from water_qual q where q.year_=:YEAR_ and q.kodp=:KODP and q.idwo=:IDWO and "
        "q.monid=:MONID and (q.bp=1 or not exists(select r.id from water_qual r where r.kodp=q.kodp and "
        "r.idwo=q.idwo and r.monid=q.monid and r.year_=q.year_ and r.kzw=q.kzw and r.bp=1)) order by q.kzw"));
    DS20 = dataSet("DS20", "WASTE_PMAIN", QString());
    DS21 = dataSet("DS21", "POLIGONS",
                   QStringLiteral("select * from poligons where ") + ObjectGroupCondition(QStringLiteral("kodp")) +
                       QStringLiteral(" and reg starting with :REG order by id"));
    DS22 = dataSet("DS22", "POLIGONSO", QStringLiteral("select * from poligonso where id1=:ID1 order by id"));
    for (TkvIBDataSet* list : {DS14, DS16, DS17, DS18, DS19, DS21, DS22})
        list->CanInsert = false;

    DS15->BeforePost = [](TDataSet* data) {
        if (data->State() != dsEdit)
            return;
        const QString id = StoreSourceExtraData(*DM, PermitText(data, "KODP"), PermitText(data, "REG"),
                                                data->FieldByName(QStringLiteral("NIZ"))->AsInteger(), PermitText(data, "ID"),
                                                PermitText(data, "P4"), PermitText(data, "P5"), PermitText(data, "P6"));
        if (!id.isEmpty() && PermitText(data, "NUM").isEmpty()) {
            data->FieldByName(QStringLiteral("ID"))->SetAsString(id);
            data->FieldByName(QStringLiteral("NUM"))->SetAsString(PermitText(data, "NIZ"));
        }
    };
    DS15->AfterPost = [](TDataSet* data) { data->Refresh(); };
    DS15->AfterScroll = [this](TDataSet*) { sourceScrolled(); };

    for (const char* name : {"DSSHIRG", "DDOLG"})
        DS18->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 20;
    DS18->OnCalcFields = [](TDataSet* data) {
        const auto degrees = [data](const char* prefix) {
            const QString p = QString::fromLatin1(prefix);
            return QString::number(DegreesFromParts(data->FieldByName(p + QLatin1Char('G'))->AsInteger(),
                                                    data->FieldByName(p + QLatin1Char('M'))->AsInteger(),
                                                    data->FieldByName(p + QLatin1Char('S'))->AsFloat()),
                                   'f', 6);
        };
        data->FieldByName(QStringLiteral("DSSHIRG"))->SetAsString(degrees("GK_SH_"));
        data->FieldByName(QStringLiteral("DDOLG"))->SetAsString(degrees("GK_DL_"));
    };
    DS18->AfterOpen = [this](TDataSet* data) {
        data->FieldByName(QStringLiteral("DSSHIRG"))->OnSetText = [this](TField*, const QString& text) {
            storeOutletCoordinate(true, text);
        };
        data->FieldByName(QStringLiteral("DDOLG"))->OnSetText = [this](TField*, const QString& text) {
            storeOutletCoordinate(false, text);
        };
    };
    DS18->BeforePost = [](TDataSet* data) {
        if (data->State() != dsEdit)
            return;
        const QString bid = StoreOutletVolume(*DM, PermitText(data, "KODP"), data->FieldByName(QStringLiteral("ID"))->AsInteger(),
                                              PermitText(data, "BID"), data->FieldByName(QStringLiteral("LIM"))->AsVariant(),
                                              data->FieldByName(QStringLiteral("SLIM"))->AsVariant(), IR.Year);
        data->FieldByName(QStringLiteral("BID"))->SetAsString(bid);
    };
    DS18->AfterPost = [](TDataSet* data) { data->Refresh(); };
    DS18->BeforeScroll = [this](TDataSet*) {
        if (DS18a->Active())
            DM->PostAndCommit(*DS18a, true);
    };
    DS18->AfterScroll = [this](TDataSet*) { outletScrolled(); };

    DS19->AddField<TStringField>(QStringLiteral("KOP"), fkCalculated)->Size = 10;
    DS19->AddField<TFloatField>(QStringLiteral("TG"), fkCalculated);
    DS19->OnCalcFields = [this](TDataSet* data) {
        data->FieldByName(QStringLiteral("KOP"))->SetAsString(WaterHazardClass(PermitText(data, "RKLOH"), PermitText(data, "RKLOR")));
        TField* mass = data->FieldByName(QStringLiteral("TG"));
        if (PermitText(data, "KZW").toInt() < 9000 && DS18->Active() && !DS18->IsEmpty())
            mass->SetAsFloat(OutletPollutantMass(DS18->FieldByName(QStringLiteral("LIM"))->AsFloat(),
                                                 DS18->FieldByName(QStringLiteral("SLIM"))->AsFloat(),
                                                 data->FieldByName(QStringLiteral("CY"))->AsFloat()));
    };
    DS19->AfterScroll = [this](TDataSet* data) {
        ToolButton33->setChecked(!data->IsEmpty() && data->FieldByName(QStringLiteral("BP"))->AsInteger() == 1);
    };

    DS21->AfterScroll = [this](TDataSet*) { disposalObjectScrolled(); };
    DS22->AddField<TStringField>(QStringLiteral("TG"), fkCalculated)->Size = 30;
    DS22->OnCalcFields = [this](TDataSet* data) {
        if (PermitText(data, "KOLT").isEmpty())
            return;
        data->FieldByName(QStringLiteral("TG"))->SetAsString(
            QString::number(WasteYearlyMass(data->FieldByName(QStringLiteral("KOLT"))->AsFloat(),
                                            DS21->FieldByName(QStringLiteral("RAS"))->AsInteger()),
                            'f', 6));
    };
    DS22->AfterOpen = [this](TDataSet* data) {
        data->FieldByName(QStringLiteral("TG"))->OnSetText = [this](TField*, const QString& text) { storeWasteMass(text); };
    };
}

void TFImpactregZ::buildSourcesPage()
{
    TDataSource *s5 = sources_[4], *s6 = sources_[5];
    auto* page = new QGridLayout(TabSheet3);
    QFormLayout* form = nullptr;
    QGroupBox* top = Group(TabSheet3, QString(), form);
    EditRow(form, s5, "TERRITORY", QStringLiteral("Наименование производственной территории"));
    EditRow(form, source(ds5a), "ISKI", QStringLiteral("ИСКИ"));
    SpeedButton16 = Button(top, "SpeedButton16");
    EditRow(form, s6, "ADDRESS", QStringLiteral("Фактический адрес"), {SpeedButton16}, true);
    page->addWidget(top, 0, 0, 1, 2);

    ToolButton39 = Button(nullptr, "ToolButton39", QStringLiteral("Ввод"));
    ToolButton43 = Button(nullptr, "ToolButton43", QStringLiteral("Удалить"));
    ToolButton54 = Button(nullptr, "ToolButton54", QStringLiteral("Классификатор"));
    ToolButton49 = Button(nullptr, "ToolButton49", QStringLiteral("Только уникальные документы"));
    ToolButton53 = Button(nullptr, "ToolButton53", QStringLiteral("Отметить"));
    KVGrid14 = Grid("KVGrid14", source(DS14),
                    {{"NDOC_TYPE", "Вид документа"}, {"NUMREG", "№ разрешения"}, {"DATEV", "Дата выдачи"},
                     {"DATEBEGIN", "Дата нач."}, {"DATEEND", "Дата кон."}, {"NORGAN", "Код"},
                     {"ORGAN", "Наименование органа, выдавшего разрешение"}});
    page->addWidget(ListPanel(TabSheet3, QStringLiteral("Разрешение на выброс ЗВ в атмосферу стационарными источниками"),
                              KVGrid14, {ToolButton39, ToolButton43, ToolButton54, ToolButton49, ToolButton53}),
                    1, 0, 1, 2);

    ToolButton14 = Button(nullptr, "ToolButton14", QStringLiteral("Ввод"));
    ToolButton15 = Button(nullptr, "ToolButton15", QStringLiteral("Удалить"));
    ToolButton19 = Button(nullptr, "ToolButton19", QStringLiteral("Классификатор"));
    ToolButton22 = Button(nullptr, "ToolButton22", QStringLiteral("Калькулятор"));
    ToolButton51 = Button(nullptr, "ToolButton51", QStringLiteral("Отметить"));
    ToolButton52 = Button(nullptr, "ToolButton52", QStringLiteral("Отметить все"));
    TDataSource* s15 = source(DS15);
    KVGrid6 = Grid("KVGrid6", s15,
                   {{"NIZ", "№ист."}, {"NKIZ", "Наименование"}, {"TIZNAME", "Тип источника"}, {"VS", "Высота,м"},
                    {"DL", "Длина,м"}, {"SH", "Ширина,м"}, {"DI", "Диаметр,м"}, {"TE", "Тгвс,°С"},
                    {"SK", "Скорость,м/с"}, {"OB", "Объем ГВС,м3/с"}});
    KVGrid6->Columns()[2]->SetReadOnly(true);
    KVGrid6->Columns()[2]->ButtonStyle = cbsEllipsis;
    KVGrid6->Columns()[4]->SetVisible(false);
    page->addWidget(ListPanel(TabSheet3, QStringLiteral("Стационарные источники выбросов ЗВ в атмосферу"), KVGrid6,
                              {ToolButton14, ToolButton15, ToolButton19, ToolButton22, ToolButton51, ToolButton52}),
                    2, 0);

    QGroupBox* details = Group(TabSheet3, QString(), form);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    SpeedButton17 = Button(details, "SpeedButton17");
    auto* techproc = Named(new TKVDBMemo(details), "TECHPROC");
    techproc->SetDataSource(s15);
    techproc->SetDataField(QStringLiteral("TECHPROC"));
    techproc->setMaximumHeight(52);
    auto* techRow = new QHBoxLayout;
    techRow->addWidget(techproc, 1);
    techRow->addWidget(SpeedButton17);
    form->addRow(QStringLiteral("Наименование технологических процессов, применяемых технологий, в результате которых "
                                "осуществляются выбросы"),
                 techRow);
    EditRow(form, s15, "P4", QStringLiteral("Доля сжигаемого ПНГ, %"));
    EditRow(form, s15, "P5", QStringLiteral("Фактическая масса выбросов парникового газа в пересчете на углекислый газ "
                                            "(CO2- эквивалент), т/год"));
    CheckBox8 = Named(new QCheckBox(QStringLiteral("Источник оказывает вредное воздействие на городской воздух"), details),
                      "CheckBox8");
    form->addRow(CheckBox8);
    SpeedButton18 = Button(details, "SpeedButton18");
    SpeedButton19 = Button(details, "SpeedButton19");
    form->addRow(new QLabel(QStringLiteral("Географические координаты источника, °"), details));
    EditRow(form, s15, "GN1", QStringLiteral("центра точеч.(площ.) источника или начала линейного источника с.ш."));
    EditRow(form, s15, "GN2", QStringLiteral("в.д."), {SpeedButton18});
    EditRow(form, s15, "GK1", QStringLiteral("конца линейного источника с.ш."));
    EditRow(form, s15, "GK2", QStringLiteral("в.д."), {SpeedButton19});
    EditRow(form, s15, "GDE", QString(), {}, true);
    page->addWidget(details, 2, 1);

    ToolButton16 = Button(nullptr, "ToolButton16", QStringLiteral("Ввод"));
    ToolButton17 = Button(nullptr, "ToolButton17", QStringLiteral("Удалить"));
    ToolButton18 = Button(nullptr, "ToolButton18", QStringLiteral("Классификатор"));
    KVGrid7 = Grid("KVGrid7", source(DS16), {{"KDZV", "Код ЗВ"}, {"NZV", "Наименование ЗВ"}, {"KOP", "Кл.оп."},
                                             {"MOS", "Мощность выброса,г/с"}, {"MOG", "Факт.масса,т/год"}});
    for (int column : {0, 1, 2}) {
        KVGrid7->Columns()[column]->SetReadOnly(true);
        KVGrid7->Columns()[column]->ButtonStyle = cbsEllipsis;
    }
    page->addWidget(ListPanel(TabSheet3, QStringLiteral("Количество и состав выбросов"), KVGrid7,
                              {ToolButton16, ToolButton17, ToolButton18}),
                    3, 0, 1, 2);
    page->setColumnStretch(0, 3);
    page->setColumnStretch(1, 2);
    for (TKVGrid* grid : {KVGrid14, KVGrid6})
        grid->OnGetCellParams = [this, grid](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
            if ((grid == KVGrid6 ? IndexOfMarkedSource() : IndexOfMarkedPermit()) >= 0)
                fontColor = Qt::red;
        };
}

void TFImpactregZ::buildOutletsPage()
{
    TDataSource* s5 = sources_[4];
    auto* page = new QGridLayout(TabSheet4);
    QFormLayout* form = nullptr;
    ToolButton23 = Button(nullptr, "ToolButton23", QStringLiteral("Ввод"));
    ToolButton24 = Button(nullptr, "ToolButton24", QStringLiteral("Удалить"));
    ToolButton55 = Button(nullptr, "ToolButton55", QStringLiteral("Классификатор"));
    ToolButton50 = Button(nullptr, "ToolButton50", QStringLiteral("Только уникальные документы"));
    KVGrid8 = Grid("KVGrid8", source(DS17),
                   {{"DOC_TYPE_NAME", "Вид документа"}, {"NRAS", "№ разрешения"}, {"DATEO", "Дата выдачи"},
                    {"DATEB", "Дата нач."}, {"DATEE", "Дата кон."}, {"ORGID", "Код"},
                    {"NAMEORG", "Наименование органа, выдавшего разрешение"}});
    page->addWidget(ListPanel(TabSheet4, QStringLiteral("Разрешения"), KVGrid8,
                              {ToolButton23, ToolButton24, ToolButton55, ToolButton50}),
                    0, 0, 1, 2);
    QGroupBox* top = Group(TabSheet4, QString(), form);
    EditRow(form, s5, "TERRITORY", QStringLiteral("Наименование производственной территории"));
    page->addWidget(top, 1, 0, 1, 2);

    ToolButton25 = Button(nullptr, "ToolButton25", QStringLiteral("Ввод"));
    ToolButton28 = Button(nullptr, "ToolButton28", QStringLiteral("Удалить"));
    ToolButton29 = Button(nullptr, "ToolButton29", QStringLiteral("Классификатор"));
    TDataSource* s18 = source(DS18);
    KVGrid9 = Grid("KVGrid9", s18,
                   {{"NUM", "№ пп"}, {"NAIM", "Наименование водного объекта"}, {"OKATO", "ОКТМО"},
                    {"PLACE", "Местонахождение"}, {"DSSHIRG", "Широта"}, {"DDOLG", "Долгота"},
                    {"LIM", "Сброс по норм.,м3/год"}, {"SLIM", "Сброс сверх норм,м3/год"}});
    KVGrid9->Columns()[2]->ButtonStyle = cbsEllipsis;
    page->addWidget(ListPanel(TabSheet4, QStringLiteral("Выпуски"), KVGrid9, {ToolButton25, ToolButton28, ToolButton29}),
                    2, 0);

    TDataSource* s18a = source(DS18a);
    QGroupBox* details = Group(TabSheet4, QString(), form);
    EditRow(form, s18a, "P1", QStringLiteral("Код речного бассейна"));
    SpeedButton21 = Button(details, "SpeedButton21");
    SpeedButton22 = Button(details, "SpeedButton22");
    EditRow(form, s18a, "P2", QStringLiteral("Цель водопользования"), {SpeedButton21}, true);
    EditRow(form, s18a, "P3", QStringLiteral("Вид водопользования"), {SpeedButton22}, true);
    RadioGroup7 = new TRadioGroup(details, "RadioGroup7", QStringLiteral("Эксплуатация"),
                                  ExploitationItems(), 2);
    form->addRow(RadioGroup7);
    RadioGroup8 = new TRadioGroup(details, "RadioGroup8", QStringLiteral("Категория рыбохозяйственного значения:"),
                                  {QStringLiteral("0 - Высшая категория"), QStringLiteral("1 - Первая категория"),
                                   QStringLiteral("2 - Вторая категория")}, 3);
    form->addRow(RadioGroup8);
    CheckBox7 = Named(new QCheckBox(QStringLiteral("Водный объект, использующийся в черте населенных мест"), details),
                      "CheckBox7");
    form->addRow(CheckBox7);
    form->addRow(new QLabel(QStringLiteral("Предоставление объекта в пользование"), details));
    EditRow(form, s18a, "P4", QStringLiteral("Название документа"));
    EditRow(form, s18a, "P5", QStringLiteral("Номер решения"));
    EditRow(form, s18a, "P6", QStringLiteral("Дата разрешения"));
    RadioGroup9 = new TRadioGroup(details, "RadioGroup9", QStringLiteral("Водный объект"),
                                  {QStringLiteral("питьевого водоснабжения"),
                                   QStringLiteral("хозяйственно-бытового водоснабжения")}, 2);
    form->addRow(RadioGroup9);
    EditRow(form, s18, "GDE", QString(), {}, true);
    page->addWidget(details, 2, 1);

    ToolButton30 = Button(nullptr, "ToolButton30", QStringLiteral("Ввод"));
    ToolButton31 = Button(nullptr, "ToolButton31", QStringLiteral("Удалить"));
    ToolButton33 = Button(nullptr, "ToolButton33", QStringLiteral("После очистки"));
    ToolButton33->setCheckable(true);
    KVGrid10 = Grid("KVGrid10", source(DS19), {{"KZW", "Код ЗВ"}, {"KZW_NAME", "Наименование"}, {"KOP", "Кл.оп."},
                                               {"EDI", "Ед.изм."}, {"CY", "Значение"}, {"TG", "Масса, т/год"}});
    for (int column : {0, 1, 2, 3}) {
        KVGrid10->Columns()[column]->SetReadOnly(true);
        KVGrid10->Columns()[column]->ButtonStyle = cbsEllipsis;
    }
    KVGrid10->Columns()[5]->SetReadOnly(true);
    page->addWidget(ListPanel(TabSheet4, QStringLiteral("Загрязняющие вещества"), KVGrid10,
                              {ToolButton30, ToolButton31, ToolButton33}),
                    3, 0, 1, 2);
    page->setColumnStretch(0, 3);
    page->setColumnStretch(1, 2);
}

void TFImpactregZ::buildDisposalPage()
{
    TDataSource* s5 = sources_[4];
    auto* page = new QVBoxLayout(TabSheet5);
    QFormLayout* form = nullptr;
    QGroupBox* top = Group(TabSheet5, QString(), form);
    EditRow(form, s5, "TERRITORY", QStringLiteral("Наименование производственной территории"));
    page->addWidget(top);

    ToolButton34 = Button(nullptr, "ToolButton34", QStringLiteral("Ввод"));
    ToolButton35 = Button(nullptr, "ToolButton35", QStringLiteral("Удалить"));
    ToolButton56 = Button(nullptr, "ToolButton56", QStringLiteral("Классификатор"));
    ToolButton48 = Button(nullptr, "ToolButton48", QStringLiteral("Только уникальные документы"));
    KVGrid11 = Grid("KVGrid11", source(DS20),
                    {{"DOC_NAME", "Вид документа"}, {"LIMN", "№ документа"}, {"LIMD3", "Дата выдачи"},
                     {"LIMD1", "Дата нач."}, {"LIMD2", "Дата кон."}, {"NORGAN", "Код"},
                     {"ORGAN", "Наименование органа, выдавшего документ"}});
    page->addWidget(ListPanel(TabSheet5,
                              QStringLiteral("Документ об утверждении нормативов образования отходов и лимитов на их "
                                             "размещение"),
                              KVGrid11, {ToolButton34, ToolButton35, ToolButton56, ToolButton48}),
                    1);

    ToolButton40 = Button(nullptr, "ToolButton40", QStringLiteral("Ввод"));
    ToolButton41 = Button(nullptr, "ToolButton41", QStringLiteral("Удалить"));
    ToolButton42 = Button(nullptr, "ToolButton42", QStringLiteral("Классификатор"));
    KVGrid13 = Grid("KVGrid13", source(DS21),
                    {{"GRORO", "№ ГРОРО"}, {"PNAME", "Наименование объекта"}, {"OKATON", "ОКТМО"},
                     {"BNP", "Местонахождение"}, {"SHIR", "Широта"}, {"DOLG", "Долгота"}, {"SOST", "Эксплуатация"},
                     {"RAS", "Срок экспл,лет"}});
    for (int column : {0, 2, 6})
        KVGrid13->Columns()[column]->ButtonStyle = cbsEllipsis;
    KVGrid13->Columns()[6]->SetReadOnly(true);
    QWidget* objects = ListPanel(TabSheet5, QStringLiteral("Объекты размещения отходов"), KVGrid13,
                                 {ToolButton40, ToolButton41, ToolButton42});
    CheckBox10 = Named(new QCheckBox(QStringLiteral("Объект находится в индустриальной зоне"), objects), "CheckBox10");
    CheckBox11 = Named(new QCheckBox(QStringLiteral("Объект подпадает под специальные требования"), objects), "CheckBox11");
    objects->layout()->addWidget(CheckBox10);
    objects->layout()->addWidget(CheckBox11);
    page->addWidget(objects, 1);

    ToolButton36 = Button(nullptr, "ToolButton36", QStringLiteral("Ввод"));
    ToolButton37 = Button(nullptr, "ToolButton37", QStringLiteral("Удалить"));
    ToolButton47 = Button(nullptr, "ToolButton47", QStringLiteral("Заполнить"));
    FillMenu = new QMenu(this);
    FillMenu->addAction(QStringLiteral("из лимитов"));
    FillMenu->addAction(QStringLiteral("из ГРОРО"));
    ToolButton47->setMenu(FillMenu);
    ToolButton47->setPopupMode(QToolButton::InstantPopup);
    KVGrid12 = Grid("KVGrid12", source(DS22), {{"KTV786", "Код ФККО"}, {"NAME786", "Наименование"},
                                               {"KL_OP", "Кл.оп."}, {"TG", "Масса, т/год"}});
    for (int column : {0, 1, 2})
        KVGrid12->Columns()[column]->SetReadOnly(true);
    page->addWidget(ListPanel(TabSheet5, QStringLiteral("Количество и состав отходов"), KVGrid12,
                              {ToolButton36, ToolButton37, ToolButton47}),
                    1);
}

void TFImpactregZ::connectImpactActions()
{
    connect(SpeedButton16, &QToolButton::clicked, this, [this] { pickLocality(DS6); });
    // air permits
    connect(ToolButton39, &QToolButton::clicked, this, &TFImpactregZ::addPermit);
    connect(ToolButton43, &QToolButton::clicked, this, [this] { deleteRow(DS14); });
    connect(ToolButton54, &QToolButton::clicked, this, [this] { pickPermitColumn(DS14, KVGrid14, "NORGAN", "ORGAN"); });
    KVGrid14->OnEditButtonClick = [this](QObject*) { pickPermitColumn(DS14, KVGrid14, "NORGAN", "ORGAN"); };
    connect(ToolButton49, &QToolButton::clicked, this,
            [this] { switchUniqueDocuments(DS14, ToolButton49, ToolButton39, ToolButton43); });
    connect(ToolButton53, &QToolButton::clicked, this, &TFImpactregZ::markPermit);
    // sources
    connect(ToolButton14, &QToolButton::clicked, this, &TFImpactregZ::addSource);
    connect(ToolButton15, &QToolButton::clicked, this, [this] { deleteRow(DS15); });
    connect(ToolButton19, &QToolButton::clicked, this, &TFImpactregZ::pickSourceType);
    KVGrid6->OnEditButtonClick = [this](QObject*) { pickSourceType(); };
    connect(ToolButton22, &QToolButton::clicked, this, [this] {
        if (DS15->IsEmpty())
            return;
        const std::optional<double> diameter = EquivalentDiameter(DS15->FieldByName(QStringLiteral("DL"))->AsFloat(),
                                                                  DS15->FieldByName(QStringLiteral("SH"))->AsFloat());
        if (!diameter)
            return;
        DM->StartEdit(*DS15);
        DS15->FieldByName(QStringLiteral("DI"))->SetAsFloat(*diameter);
        DM->PostAndCommit(*DS15, true);
    });
    connect(ToolButton51, &QToolButton::clicked, this, [this] { markSource(false); });
    connect(ToolButton52, &QToolButton::clicked, this, [this] { markSource(true); });
    connect(SpeedButton17, &QToolButton::clicked, this, &TFImpactregZ::startTechnologyChoice);
    connect(ToolButton20, &QToolButton::clicked, this, &TFImpactregZ::chooseTechnology);
    connect(ToolButton21, &QToolButton::clicked, this, &TFImpactregZ::LeaveTechnologyChoice);
    connect(CheckBox8, &QCheckBox::clicked, this, [this](bool checked) {
        if (DS15->IsEmpty())
            return;
        DM->StartEdit(*DS15);
        SetValue(DS15, "P6", checked ? QStringLiteral("1") : QString());
        DM->PostAndCommit(*DS15, true);
    });
    const auto sourceMap = [this](QToolButton* button, const char* latitude, const char* longitude) {
        connect(button, &QToolButton::clicked, this, [this, button, latitude, longitude] {
            mapPoint_ = TGeoPoint{DS15->FieldByName(QString::fromLatin1(latitude))->AsFloat(),
                                  DS15->FieldByName(QString::fromLatin1(longitude))->AsFloat()};
            MapMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
        });
    };
    sourceMap(SpeedButton18, "GN1", "GN2");
    sourceMap(SpeedButton19, "GK1", "GK2");
    connect(MapMenu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(this, [this] { mapPoint_.reset(); }, Qt::QueuedConnection);
    });
    connect(ToolButton16, &QToolButton::clicked, this, [this] { pickSourcePollutant(true); });
    connect(ToolButton17, &QToolButton::clicked, this, [this] { deleteRow(DS16); });
    connect(ToolButton18, &QToolButton::clicked, this, [this] { pickSourcePollutant(false); });
    KVGrid7->OnEditButtonClick = [this](QObject*) { pickSourcePollutant(false); };
    // water permits and outlets
    connect(ToolButton23, &QToolButton::clicked, this, &TFImpactregZ::addWaterPermit);
    connect(ToolButton24, &QToolButton::clicked, this, [this] { deleteRow(DS17); });
    connect(ToolButton55, &QToolButton::clicked, this, [this] { pickPermitColumn(DS17, KVGrid8, "ORGID", "NAMEORG"); });
    KVGrid8->OnEditButtonClick = [this](QObject*) { pickPermitColumn(DS17, KVGrid8, "ORGID", "NAMEORG"); };
    connect(ToolButton50, &QToolButton::clicked, this,
            [this] { switchUniqueDocuments(DS17, ToolButton50, ToolButton23, ToolButton24); });
    connect(ToolButton25, &QToolButton::clicked, this, &TFImpactregZ::addOutlet);
    connect(ToolButton28, &QToolButton::clicked, this, [this] { deleteRow(DS18); });
    connect(ToolButton29, &QToolButton::clicked, this, &TFImpactregZ::pickOutletTerritory);
    KVGrid9->OnEditButtonClick = [this](QObject*) { pickOutletTerritory(); };
    connect(SpeedButton21, &QToolButton::clicked, this, [this] { pickOutletPurpose(false); });
    connect(SpeedButton22, &QToolButton::clicked, this, [this] { pickOutletPurpose(true); });
    RadioGroup7->OnClick = [this](int item) { storeOutletSection("P7", item + 1, std::nullopt); };
    RadioGroup8->OnClick = [this](int item) { storeOutletSection("P8", item + 1, WindOfFisheryItem(item)); };
    RadioGroup9->OnClick = [this](int item) { storeOutletSection("P9", item + 1, WindOfWaterBodyItem(item)); };
    connect(CheckBox7, &QCheckBox::clicked, this, [this](bool checked) {
        if (DS18->IsEmpty())
            return;
        DM->ExecQuerySQL(QStringLiteral("update water_obj_char set worktime=:w where kodp=:kodp and id=:id and year_=:y"),
                         {checked ? 1 : 0, PermitText(DS18, "KODP"), PermitText(DS18, "ID"), IR.Year});
        DM->MainTR.CommitRetaining();
    });
    connect(ToolButton30, &QToolButton::clicked, this, &TFImpactregZ::addOutletPollutant);
    connect(ToolButton31, &QToolButton::clicked, this, [this] { deleteRow(DS19); });
    connect(ToolButton33, &QToolButton::clicked, this, &TFImpactregZ::switchTreatment);
    KVGrid10->OnEditButtonClick = [this](QObject*) {
        if (DS19->IsEmpty())
            return;
        const QString kzw = SelectFromClassifier(QStringLiteral("KLzw"), QString(), PermitText(DS19, "KZW"), false, PickersMayEdit(), true);
        if (!kzw.isEmpty())
            setText(DS19, "KZW", kzw);
    };
    // waste documents and disposal objects
    connect(ToolButton34, &QToolButton::clicked, this, &TFImpactregZ::addWasteDocument);
    connect(ToolButton35, &QToolButton::clicked, this, [this] { deleteRow(DS20); });
    connect(ToolButton56, &QToolButton::clicked, this, [this] { pickPermitColumn(DS20, KVGrid11, "NORGAN", "ORGAN"); });
    KVGrid11->OnEditButtonClick = [this](QObject*) { pickPermitColumn(DS20, KVGrid11, "NORGAN", "ORGAN"); };
    connect(ToolButton48, &QToolButton::clicked, this,
            [this] { switchUniqueDocuments(DS20, ToolButton48, ToolButton34, ToolButton35); });
    connect(ToolButton40, &QToolButton::clicked, this, &TFImpactregZ::addDisposalObject);
    connect(ToolButton41, &QToolButton::clicked, this, [this] { deleteRow(DS21); });
    connect(ToolButton42, &QToolButton::clicked, this, &TFImpactregZ::pickDisposalObjectColumn);
    KVGrid13->OnEditButtonClick = [this](QObject*) { pickDisposalObjectColumn(); };
    const std::pair<QCheckBox*, const char*> marks[] = {{CheckBox10, "INDUS"}, {CheckBox11, "SPEC"}};
    for (const auto& [box, field] : marks)
        connect(box, &QCheckBox::clicked, this, [this, box = box, field = field](bool checked) {
            if (IR.ReadOnly || DS21->IsEmpty()) {
                box->setChecked(!checked);
                return;
            }
            DM->StartEdit(*DS21);
            SetValue(DS21, field, checked ? QVariant(1) : QVariant());
            DM->PostAndCommit(*DS21, true);
        });
    connect(ToolButton36, &QToolButton::clicked, this, &TFImpactregZ::addWastes);
    connect(ToolButton37, &QToolButton::clicked, this, [this] { deleteRow(DS22); });
    connect(FillMenu->actions()[0], &QAction::triggered, this, [this] { fillWastes(false); });
    connect(FillMenu->actions()[1], &QAction::triggered, this, [this] { fillWastes(true); });
}

QVariantList TFImpactregZ::yearBounds() const
{
    const QDate first(IR.Year, 1, 1);
    if (!first.isValid())
        return {QVariant(), QVariant()};   // no work year: no document is valid
    return {first, QDate(IR.Year, 12, 31)};
}

void TFImpactregZ::openPermits(TkvIBDataSet* data, bool unique)
{
    const QString group = ObjectGroupCondition(QStringLiteral("kodp"));
    QString select;
    if (data == DS14) {
        select = QStringLiteral("from razrvbr where ") + group + QStringLiteral(" and reg starting with :REG and ") +
                 YearValid.arg(QStringLiteral("datebegin"), QStringLiteral("dateend"));
        select = unique ? QStringLiteral("select distinct numreg,datev,datebegin,dateend,organ,cast(null as varchar(500)) "
                                         "ndoc_type,cast(null as varchar(20)) norgan,cast(null as bigint) id ") +
                              select
                        : QStringLiteral("select * ") + select + QStringLiteral(" order by datebegin,numreg");
    } else if (data == DS17) {
        select = QStringLiteral("from water_permit_list where ") + group + QStringLiteral(" and ") +
                 YearValid.arg(QStringLiteral("dateb"), QStringLiteral("datee"));
        if (waterPermitsOfRegion_)
            select += QStringLiteral(" and exists(select s.rid from water_permit_stan s join water_obj w on "
                                     "w.kodp=s.kodp and w.id=s.id where s.kodp=water_permit_list.kodp and "
                                     "s.idr=water_permit_list.idr and w.reg starting with :REG)");
        select = unique ? QStringLiteral("select distinct nras,dateo,dateb,datee,nameorg,cast(null as varchar(500)) "
                                         "doc_type_name,cast(null as varchar(20)) orgid ") +
                              select
                        : QStringLiteral("select * ") + select + QStringLiteral(" order by idr");
    } else {
        select = QStringLiteral("from waste_pmain where ") + group +
                 QStringLiteral(" and reg starting with :REG and (limd2 is null or extract(year from limd2)>=:YEAR_) and "
                                "(limd1 is null or extract(year from limd1)<=:YEAR1)");
        select = unique ? QStringLiteral("select distinct limn,limd3,limd1,limd2,organ,cast(null as varchar(500)) "
                                         "doc_name,cast(null as varchar(20)) norgan ") +
                              select
                        : QStringLiteral("select * ") + select + QStringLiteral(" order by limn,limd1");
    }
    data->CloseAndClearSql();
    data->SelectSQL().SetText(select);
    data->CanEdit = !unique;
    data->CanDelete = !unique;
    const QVariantList bounds = yearBounds();
    const std::pair<const char*, QVariant> params[] = {{"KODP", objectCode()}, {"KODP1", objectCode()},
                                                      {"USERNAME", IR.glUser},  {"REG", IR.Region},
                                                      {"FIRSTDAY", bounds[0]},  {"LASTDAY", bounds[1]},
                                                      {"YEAR_", IR.Year},       {"YEAR1", IR.Year}};
    for (const auto& [name, value] : params)
        SetSelectParam(data, name, value);
    data->Open();
}

void TFImpactregZ::openImpactLists(const QString& code)
{
    openPermits(DS14, uniquePermits_);
    const auto group = [&](TkvIBDataSet* data) {
        SetSelectParam(data, "KODP", code);
        SetSelectParam(data, "KODP1", code);
        SetSelectParam(data, "USERNAME", IR.glUser);
        SetSelectParam(data, "REG", IR.Region);
        SetSelectParam(data, "YEAR_", IR.Year);
    };
    scrolling_ = false;
    group(DS15);
    DS15->Open();
    openPermits(DS17, uniqueWaterPermits_);
    group(DS18);
    DS18->Open();
    openPermits(DS20, uniqueWasteDocuments_);
    group(DS21);
    DS21->Open();
    scrolling_ = true;
    sourceScrolled();
    outletScrolled();
    disposalObjectScrolled();
}

void TFImpactregZ::switchUniqueDocuments(TkvIBDataSet* data, QToolButton* button, QToolButton* add, QToolButton* remove)
{
    bool& unique = data == DS14 ? uniquePermits_ : data == DS17 ? uniqueWaterPermits_ : uniqueWasteDocuments_;
    unique = !unique;
    button->setText(unique ? QStringLiteral("Все документы") : QStringLiteral("Только уникальные документы"));
    add->setEnabled(!unique);
    remove->setEnabled(!unique);
    if (data == DS17)
        waterPermitsOfRegion_ = true;
    if (!data->Active())
        return;
    DM->PostAndCommit(*data, true);
    data->Close();
    openPermits(data, unique);
}

std::optional<std::pair<QString, QString>> TFImpactregZ::newRowOwner(int kind)
{
    QString code = objectCode();
    QString region = IR.Region;
    if (!DM->IsLeafEnterprise(code)) {
        if (kind == NewWaterPermit) {
            const QString chosen = SelectFromClassifier(QStringLiteral("SPISOK"), QString(), QString(), false, PickersMayEdit(), true);
            if (chosen.isEmpty())
                return std::nullopt;
            return std::pair{chosen, QString()};
        }
        const QString filter =
            kind == NewDisposalObject
                ? DM->GetSQL(QStringLiteral("select first 1 kodp from getmainpr(:kodp)"), {code}).trimmed()
                : QString();
        const QString chosen = SelectFromClassifier(QStringLiteral("SPISOK_"), filter,
                                                    kind == NewDisposalObject ? code : QString(), false, PickersMayEdit(), true);
        if (chosen.isEmpty())
            return std::nullopt;
        code = chosen.section(QLatin1Char(';'), 0, 0);
        region = chosen.section(QLatin1Char(';'), 1);
        if (kind <= NewDisposalObject && !DM->IsLeafEnterprise(code)) {
            QMessageBox::information(this, ModuleCaption,
                                     kind == NewOutlet ? QStringLiteral("Выпуск должен быть на промплощадке (ОНВ), а не на НГДУ!")
                                                       : QStringLiteral("Источник выбросов должен быть на промплощадке "
                                                                        "(ОНВ), а не на НГДУ!"));
            return std::nullopt;
        }
    }
    if (kind == NewWaterPermit)
        return std::pair{code, QString()};
    if (kind > NewDisposalObject)
        return std::pair{code, region};
    for (QString message = RegionSettlementMessage(region); !message.isEmpty(); message = RegionSettlementMessage(region)) {
        QMessageBox::information(this, ModuleCaption, message);
        region = SelectFromClassifier(QStringLiteral("KLCITY"), QString(), region, false, PickersMayEdit(), true);
        if (region.isEmpty())
            return std::nullopt;
    }
    return std::pair{code, region};
}

void TFImpactregZ::addPermit()
{
    const auto owner = newRowOwner(NewAirPermit);
    if (!owner)
        return;
    DM->PostAndCommit(*DS14, true);
    DS14->CanInsert = true;
    DS14->Append();
    SetValue(DS14, "KODP", owner->first);
    SetValue(DS14, "REG", owner->second);
    SetValue(DS14, "ID", DM->NewId());
    SetValue(DS14, "DATEBEGIN", QDateTime::currentDateTime());
    DM->PostAndCommit(*DS14, true);
    DS14->CanInsert = false;
}

void TFImpactregZ::addSource()
{
    const auto owner = newRowOwner(NewSource);
    if (!owner)
        return;
    DM->PostAndCommit(*DS15, true);
    scrolling_ = false;
    DS15->CanInsert = true;
    DS15->Append();
    SetValue(DS15, "YEAR_", 0);
    SetValue(DS15, "KODP", owner->first);
    SetValue(DS15, "REG", owner->second);
    SetValue(DS15, "NIZ", NextSourceNumber(*DM, owner->first, owner->second));
    SetValue(DS15, "TIZ", 1);
    DM->PostAndCommit(*DS15, true);
    DS15->CanInsert = false;
    scrolling_ = true;
    sourceScrolled();
    if (RF)
        RF->SetHasData(objectCode(), true);
}

void TFImpactregZ::addOutlet()
{
    const auto owner = newRowOwner(NewOutlet);
    if (!owner)
        return;
    DM->PostAndCommit(*DS18, true);
    const int number = NextOutletNumber(*DM, owner->first);
    scrolling_ = false;
    DS18->CanInsert = true;
    DS18->Append();
    SetValue(DS18, "ID", OutletId(number));
    SetValue(DS18, "NUM", number);
    SetValue(DS18, "KODP", owner->first);
    SetValue(DS18, "REG", owner->second);
    SetValue(DS18, "KLASS", 1);
    SetValue(DS18, "WYEAR", IR.Year);
    DM->PostAndCommit(*DS18, true);
    DS18->CanInsert = false;
    scrolling_ = true;
    outletScrolled();
    if (RF)
        RF->SetHasData(objectCode(), true);
}

void TFImpactregZ::addWaterPermit()
{
    const auto owner = newRowOwner(NewWaterPermit);
    if (!owner)
        return;
    DM->PostAndCommit(*DS17, true);
    const int idr =
        DM->GetSQL(QStringLiteral("select max(idr) from water_permit_list where kodp=:kodp"), {owner->first}).toInt() + 1;
    DS17->CanInsert = true;
    DS17->Append();
    SetValue(DS17, "KODP", owner->first);
    SetValue(DS17, "IDR", idr);
    DM->PostAndCommit(*DS17, true);
    DS17->CanInsert = false;
}

void TFImpactregZ::addWasteDocument()
{
    const auto owner = newRowOwner(NewWasteDocument);
    if (!owner)
        return;
    DM->PostAndCommit(*DS20, true);
    DS20->Append();
    SetValue(DS20, "ID", DM->NewId());
    SetValue(DS20, "KODP", owner->first);
    SetValue(DS20, "REG", owner->second);
    SetValue(DS20, "YEAR_", QDate::currentDate().year());
    SetValue(DS20, "LIMD1", QDateTime::currentDateTime());
    DM->PostAndCommit(*DS20, true);
}

void TFImpactregZ::addDisposalObject()
{
    const auto owner = newRowOwner(NewDisposalObject);
    if (!owner)
        return;
    DM->PostAndCommit(*DS21, true);
    scrolling_ = false;
    DS21->CanInsert = true;
    DS21->Append();
    SetValue(DS21, "ID", DM->NewId());
    SetValue(DS21, "KODP", owner->first);
    SetValue(DS21, "REG", owner->second);
    DM->PostAndCommit(*DS21, true);
    DS21->CanInsert = false;
    scrolling_ = true;
    disposalObjectScrolled();
    if (RF)
        RF->SetHasData(objectCode(), true);
}

void TFImpactregZ::afterImpactRowDeleted(TkvIBDataSet* data)
{
    if (data != DS15 && data != DS18 && data != DS21)
        return;
    if (data == DS15)
        sourceScrolled();
    else if (data == DS18)
        outletScrolled();
    else
        disposalObjectScrolled();
    if (RF && !RFGetHasData(objectCode()))
        RF->SetHasData(objectCode(), false);
}

void TFImpactregZ::sourceScrolled()
{
    if (!scrolling_ || !DS15->Active())
        return;
    if (!DS15->IsEmpty() && PermitText(DS15, "TECHPROC").isEmpty() && !PermitText(DS15, "P3").isEmpty()) {
        DM->StartEdit(*DS15);
        SetValue(DS15, "TECHPROC", PermitText(DS15, "P3"));
        DS15->Post();
    }
    if (DS16->Active())
        DM->PostAndCommit(*DS16, true);
    DS16->CloseAndClearSql();
    CheckBox8->setChecked(!DS15->IsEmpty() && !PermitText(DS15, "P6").isEmpty());
    if (DS15->IsEmpty())
        return;
    DS16->SelectSQL().SetText(QStringLiteral(
        "select a.*,(select z.kop from klzav z where z.kdzv=a.kdzv) kop from b0304 a where a.year_=0 and "
        "a.kodp=:KODP and a.reg=:REG and a.niz=:NIZ order by a.kdzv"));
    SetSelectParam(DS16, "KODP", PermitText(DS15, "KODP"));
    SetSelectParam(DS16, "REG", PermitText(DS15, "REG"));
    SetSelectParam(DS16, "NIZ", DS15->FieldByName(QStringLiteral("NIZ"))->AsInteger());
    DS16->Open();
}

void TFImpactregZ::outletScrolled()
{
    if (!scrolling_ || !DS18->Active())
        return;
    if (DS19->Active())
        DM->PostAndCommit(*DS19, true);
    DS19->Close();
    if (DS18a->Active())
        DM->PostAndCommit(*DS18a, true);
    DS18a->Close();
    if (DS18->IsEmpty()) {
        for (TRadioGroup* group : {RadioGroup7, RadioGroup8, RadioGroup9})
            group->SetItemIndex(-1);
        CheckBox7->setChecked(false);
        return;
    }
    const QString kodp = PermitText(DS18, "KODP");
    const QString id = PermitText(DS18, "ID");
    SetSelectParam(DS19, "YEAR_", IR.Year);
    SetSelectParam(DS19, "KODP", kodp);
    SetSelectParam(DS19, "IDWO", id);
    SetSelectParam(DS19, "MONID", PermitText(DS18, "NUM"));
    DS19->Open();
    SetSelectParam(DS18a, "KODP", kodp);
    SetSelectParam(DS18a, "REG", PermitText(DS18, "REG"));
    SetSelectParam(DS18a, "P10", id);
    DS18a->Open();
    if (DS18a->IsEmpty()) {
        const TOutletKinds kinds = OutletKindsOfWind(DS18->FieldByName(QStringLiteral("WIND"))->AsVariant());
        DS18a->Append();
        SetValue(DS18a, "ID", DM->NewId());
        SetValue(DS18a, "KODP", kodp);
        SetValue(DS18a, "REG", PermitText(DS18, "REG"));
        SetValue(DS18a, "P10", id);
        SetValue(DS18a, "NT", 55);
        SetValue(DS18a, "YEAR_", 0);
        SetValue(DS18a, "P7", QStringLiteral("1"));
        SetValue(DS18a, "P8", kinds.Fishery);
        SetValue(DS18a, "P9", kinds.WaterBody);
        DM->PostAndCommit(*DS18a, true);
    }
    RadioGroup7->SetItemIndex(PermitText(DS18a, "P7").toInt() - 1);
    RadioGroup8->SetItemIndex(PermitText(DS18a, "P8").toInt() - 1);
    RadioGroup9->SetItemIndex(PermitText(DS18a, "P9").toInt() - 1);
    const auto character = DM->QueryRows(
        QStringLiteral("select worktime from water_obj_char where kodp=:kodp and id=:id and year_=:y"), {kodp, id, IR.Year});
    if (character.empty()) {
        DM->ExecQuerySQL(QStringLiteral("insert into water_obj_char (kodp,id,year_) values (:kodp,:id,:y)"),
                         {kodp, id, IR.Year});
        DM->MainTR.CommitRetaining();
        CheckBox7->setChecked(false);
    } else {
        CheckBox7->setChecked(character.front().value(0).toInt() != 0);
    }
}

void TFImpactregZ::disposalObjectScrolled()
{
    if (!scrolling_ || !DS21->Active())
        return;
    if (DS22->Active())
        DM->PostAndCommit(*DS22, true);
    DS22->Close();
    CheckBox10->setChecked(!DS21->IsEmpty() && PermitText(DS21, "INDUS") == QStringLiteral("1"));
    CheckBox11->setChecked(!DS21->IsEmpty() && PermitText(DS21, "SPEC") == QStringLiteral("1"));
    if (DS21->IsEmpty())
        return;
    SetSelectParam(DS22, "ID1", PermitText(DS21, "ID"));
    DS22->Open();
}

void TFImpactregZ::storeOutletSection(const char* field, int value, std::optional<int> wind)
{
    if (!DS18a->Active() || DS18a->IsEmpty())
        return;
    DM->StartEdit(*DS18a);
    SetValue(DS18a, field, QString::number(value));
    DM->PostAndCommit(*DS18a, true);
    DS18a->Edit();
    if (!wind)
        return;
    scrolling_ = false;
    DM->StartEdit(*DS18);
    SetValue(DS18, "WIND", *wind);
    DM->PostAndCommit(*DS18, true);
    DS18->Edit();
    scrolling_ = true;
}

void TFImpactregZ::storeOutletCoordinate(bool latitude, const QString& text)
{
    if (storing_ || DS18->IsEmpty())
        return;
    storing_ = true;
    const TCoordinateEntry entry = CoordinateEntry(ReadCoordinateText(text), true);
    const QString prefix = latitude ? QStringLiteral("GK_SH_") : QStringLiteral("GK_DL_");
    DM->StartEdit(*DS18);
    DS18->FieldByName(prefix + QLatin1Char('G'))->SetAsInteger(entry.Degrees);
    DS18->FieldByName(prefix + QLatin1Char('M'))->SetAsInteger(entry.Minutes);
    DS18->FieldByName(prefix + QLatin1Char('S'))->SetAsFloat(entry.Seconds);
    DM->PostAndCommit(*DS18, true);
    DS18->Edit();
    storing_ = false;
}

void TFImpactregZ::storeWasteMass(const QString& text)
{
    if (storing_ || DS22->IsEmpty())
        return;
    storing_ = true;
    DM->StartEdit(*DS22);
    DS22->FieldByName(QStringLiteral("KOLT"))
        ->SetAsFloat(WasteTotalMass(ReadCoordinateText(text), DS21->FieldByName(QStringLiteral("RAS"))->AsInteger()));
    DM->PostAndCommit(*DS22, true);
    DS22->Edit();
    storing_ = false;
}

void TFImpactregZ::addOutletPollutant()
{
    if (!DS18->Active() || DS18->IsEmpty())
        return;
    const QString kzw = SelectFromClassifier(QStringLiteral("KLzw"), QString(), QString(), false, PickersMayEdit(), true);
    if (kzw.isEmpty())
        return;
    DM->PostAndCommit(*DS19, true);
    if (AddOutletPollutant(*DM, {PermitText(DS18, "KODP"), DS18->FieldByName(QStringLiteral("ID"))->AsInteger(),
                                 DS18->FieldByName(QStringLiteral("NUM"))->AsInteger(), IR.Year},
                           kzw))
        DS19->ReQuery();
}

void TFImpactregZ::switchTreatment()
{
    if (!DS19->Active() || DS19->IsEmpty()) {
        ToolButton33->setChecked(false);
        return;
    }
    const int bp = DS19->FieldByName(QStringLiteral("BP"))->AsInteger();
    const std::optional<int> other =
        SwitchedTreatmentMark(*DM, {PermitText(DS18, "KODP"), DS18->FieldByName(QStringLiteral("ID"))->AsInteger(),
                                    DS18->FieldByName(QStringLiteral("NUM"))->AsInteger(), IR.Year},
                              PermitText(DS19, "KZW"), bp);
    if (other) {
        const QString id = PermitText(DS19, "ID");
        setText(DS19, "BP", QString::number(*other));
        DS19->ReQuery();
        DS19->Locate(QStringLiteral("ID"), id, {});
    }
    ToolButton33->setChecked(!DS19->IsEmpty() && DS19->FieldByName(QStringLiteral("BP"))->AsInteger() == 1);
}

void TFImpactregZ::addWastes()
{
    if (!DS21->Active() || DS21->IsEmpty())
        return;
    DM->PostAndCommit(*DS22, true);
    QStringList selected;
    for (const QVariantList& row :
         DM->QueryRows(QStringLiteral("select id2 from poligonso where id1=:id1 order by id"), {PermitText(DS21, "ID")}))
        selected << row.value(0).toString();
    const QVariantList bounds = yearBounds();
    const QString filter = QStringLiteral("kodp=%1 and (daten is null or daten<='%2') and (datek is null or datek>'%3')")
                               .arg(SqlTextLiteral(PermitText(DS21, "KODP")), bounds[1].toDate().toString(Qt::ISODate),
                                    bounds[0].toDate().toString(Qt::ISODate));
    const QStringList chosen =
        SelectManyWithSelection(PermitText(DS21, "KODP"), QStringLiteral("klotx"), selected, PickersMayEdit(), filter);
    if (chosen.isEmpty())
        return;
    DS22->CanInsert = true;
    for (const QString& waste : chosen) {
        DS22->Append();
        SetValue(DS22, "ID", DM->NewId());
        SetValue(DS22, "ID1", PermitText(DS21, "ID"));
        SetValue(DS22, "ID2", waste);
        SetValue(DS22, "KL_OP", DM->GetSQL(QStringLiteral("select kl_op from klotx where id=:id"), {waste}));
        DS22->Post();
    }
    DS22->CanInsert = false;
    DM->MainTR.CommitRetaining();
    DS22->ReQuery();
}

void TFImpactregZ::fillWastes(bool fromRegister)
{
    if (!DS21->Active() || DS21->IsEmpty())
        return;
    DM->PostAndCommit(*DS22, true);
    if (fromRegister)
        FillWastesFromRegister(*DM, PermitText(DS21, "ID"), PermitText(DS21, "KODP"), PermitText(DS21, "GRORO"));
    else
        FillWastesFromLimits(*DM, PermitText(DS21, "ID"));
    DS22->ReQuery();
}

void TFImpactregZ::pickSourceType()
{
    if (!DS15->Active() || DS15->IsEmpty())
        return;
    const QString tiz = SelectFromClassifier(QStringLiteral("KLtiz"), QString(), PermitText(DS15, "TIZ"), false, PickersMayEdit(), true);
    if (!tiz.isEmpty())
        setText(DS15, "TIZ", tiz);
}

void TFImpactregZ::pickSourcePollutant(bool add)
{
    if (!DS15->Active() || DS15->IsEmpty() || (!add && DS16->IsEmpty()))
        return;
    const QString kdzv = SelectFromClassifier(QStringLiteral("KLzav"), QString(), add ? QString() : PermitText(DS16, "KDZV"),
                                              false, PickersMayEdit(), true);
    if (kdzv.isEmpty())
        return;
    DM->PostAndCommit(*DS16, true);
    if (add) {
        DS16->CanInsert = true;
        DS16->Append();
        SetValue(DS16, "KODP", PermitText(DS15, "KODP"));
        SetValue(DS16, "REG", PermitText(DS15, "REG"));
        SetValue(DS16, "NIZ", PermitText(DS15, "NIZ"));
        SetValue(DS16, "YEAR_", 0);
        SetValue(DS16, "KV", -1);
    } else {
        DM->StartEdit(*DS16);
    }
    SetValue(DS16, "KDZV", kdzv);
    SetValue(DS16, "NZV", DM->GetSQL(QStringLiteral("select namek from klzav where kdzv=:kdzv"), {kdzv}));
    DM->PostAndCommit(*DS16, true);
    DS16->CanInsert = false;
    DS16->ReQuery();
    DS16->Locate(QStringLiteral("KDZV"), kdzv, {});
}

void TFImpactregZ::pickOutletTerritory()
{
    if (!DS18->Active() || DS18->IsEmpty())
        return;
    const std::optional<QString> okato = SelectFromModule(QStringLiteral("limit.dll"), QStringLiteral("KLoktmo"), QString(),
                                                          PermitText(DS18, "OKATO"), false, PickersMayEdit());
    if (okato && !okato->isEmpty()) {
        scrolling_ = false;
        setText(DS18, "OKATO", *okato);
        scrolling_ = true;
    }
}

void TFImpactregZ::pickDisposalObjectColumn()
{
    if (!DS21->Active() || DS21->IsEmpty())
        return;
    const QString column = KVGrid13->SelectedField() ? KVGrid13->SelectedField()->FieldName : QString();
    if (column == QStringLiteral("SOST")) {
        const QString kos = SelectFromClassifier(QStringLiteral("KLOS"), QString(), PermitText(DS21, "KOS"), false, PickersMayEdit(), true);
        if (!kos.isEmpty()) {
            setText(DS21, "KOS", kos);
            DS21->Refresh();
        }
        return;
    }
    const bool register_ = column == QStringLiteral("GRORO");
    if (!register_ && column != QStringLiteral("OKATON"))
        return;
    const std::optional<QString> chosen =
        SelectFromModule(QStringLiteral("limit.dll"), register_ ? QStringLiteral("KLgroro") : QStringLiteral("KLoktmo"),
                         QString(), register_ ? QString() : PermitText(DS21, "OKATON"), false, PickersMayEdit());
    if (!chosen || chosen->isEmpty())
        return;
    DM->StartEdit(*DS21);
    if (!register_) {
        SetValue(DS21, "OKATON", *chosen);
    } else {
        const auto rows = DM->QueryRows(QStringLiteral("select groro,name,oktmo from klgroro where id=:id"), {*chosen});
        if (!rows.empty()) {
            SetValue(DS21, "GRORO", rows.front().value(0));
            if (PermitText(DS21, "PNAME").isEmpty())
                SetValue(DS21, "PNAME", rows.front().value(1));
            if (PermitText(DS21, "OKATON").isEmpty())
                SetValue(DS21, "OKATON", rows.front().value(2));
        }
    }
    DM->PostAndCommit(*DS21, true);
}

void TFImpactregZ::pickOutletPurpose(bool kind)
{
    if (!DS18a->Active() || DS18a->IsEmpty())
        return;
    const char* codeField = kind ? "P12" : "P11";
    const QString id = SelectFromClassifier(kind ? QStringLiteral("NSI_WATER_USE_KINDS") : QStringLiteral("NSI_WATER_USE_PURPOSES"),
                                            QString(), PermitText(DS18a, codeField), false, PickersMayEdit(), true);
    if (id.isEmpty())
        return;
    DM->StartEdit(*DS18a);
    SetValue(DS18a, codeField, id);
    SetValue(DS18a, kind ? "P3" : "P2", DM->GetSQL(QStringLiteral("select name from nsi_waste_purpose where id=:id"), {id}));
    DM->PostAndCommit(*DS18a, true);
}

void TFImpactregZ::pickPermitColumn(TkvIBDataSet* data, TKVGrid* grid, const char* codeField, const char* nameField)
{
    if (!data->Active() || data->IsEmpty() || !data->CanEdit)
        return;
    const int column = grid->SelectedIndex();
    if (column == 0)
        SelectPermitDocumentType(data, "DOC_TYPE");
    else if (column == 5 || column == 6)
        SelectIssuingBody(data, codeField, nameField);
}

void TFImpactregZ::SelectPermitDocumentType(TkvIBDataSet* data, const char* field)
{
    const QString code = SelectFromClassifier(QStringLiteral("NSI_PERMITTING_DOC_TYPES"), QString(), PermitText(data, field), false,
                                              PickersMayEdit(), true);
    if (code.isEmpty())
        return;
    setText(data, field, code);
    data->Refresh();
}

void TFImpactregZ::SelectIssuingBody(TkvIBDataSet* data, const char* codeField, const char* nameField)
{
    const QString id = SelectFromClassifier(QStringLiteral("klrpn"), QString(), QString(), false, PickersMayEdit(), true);
    if (id.isEmpty())
        return;
    const auto rows = DM->QueryRows(QStringLiteral("select rpn_code,fname from klrpn where id=:id"), {id});
    if (rows.empty())
        return;
    DM->StartEdit(*data);
    SetValue(data, codeField, rows.front().value(0));
    if (nameField)
        SetValue(data, nameField, rows.front().value(1));
    DM->PostAndCommit(*data, true);
}

void TFImpactregZ::showTechnologyChoice(bool choosing)
{
    PageControl1->tabBar()->setVisible(!choosing);
    PageControl2->tabBar()->setVisible(!choosing);
    ProductsPanel->setVisible(!choosing);
    MeansPanel->setVisible(!choosing);
    SetBarButtonVisible(ToolButton20, choosing);
    SetBarButtonVisible(ToolButton21, choosing);
}

void TFImpactregZ::startTechnologyChoice()
{
    returnPage_ = PageControl1->indexOf(TabSheet3);
    showTechnologyChoice(true);
    PageControl1->setCurrentWidget(TabSheet2);
    PageControl2->setCurrentWidget(TabSheet7);
}

void TFImpactregZ::LeaveTechnologyChoice()
{
    showTechnologyChoice(false);
    PageControl1->setCurrentIndex(returnPage_);
    PageControl2->setCurrentIndex(0);
}

void TFImpactregZ::chooseTechnology()
{
    const QString technology = DS11->IsEmpty() ? QString() : PermitText(DS11, "P4");
    LeaveTechnologyChoice();
    if (DS15->IsEmpty())
        return;
    if (MarkedSources.isEmpty()) {
        setText(DS15, "TECHPROC", technology);
        return;
    }
    DM->PostAndCommit(*DS15, true);
    const QString kodp = PermitText(DS15, "KODP");
    const QString niz = PermitText(DS15, "NIZ");
    scrolling_ = false;
    DS15->DisableControls();
    for (DS15->First(); !DS15->Eof(); DS15->Next()) {
        if (IndexOfMarkedSource() < 0)
            continue;
        DS15->Edit();
        SetValue(DS15, "TECHPROC", technology);
        DS15->Post();
    }
    DM->MainTR.CommitRetaining();
    MarkedSources.clear();
    DS15->Locate(QStringLiteral("KODP;NIZ"), QVariantList{kodp, niz}, {});
    DS15->EnableControls();
    scrolling_ = true;
    sourceScrolled();
}

int TFImpactregZ::IndexOfMarkedSource() const
{
    if (!DS15->Active() || DS15->IsEmpty())
        return -1;
    return MarkedSources.indexOf(SourceKey(DS15));
}

int TFImpactregZ::IndexOfMarkedPermit() const
{
    if (!DS14->Active() || DS14->IsEmpty())
        return -1;
    return MarkedPermits.indexOf(PermitKey(DS14));
}

void TFImpactregZ::markSource(bool all)
{
    if (!DS15->Active() || DS15->IsEmpty())
        return;
    if (!all) {
        ToggleMark(MarkedSources, SourceKey(DS15));
    } else {
        MarkedSources.clear();
        const QString niz = PermitText(DS15, "NIZ");
        const QString kodp = PermitText(DS15, "KODP");
        scrolling_ = false;
        DS15->DisableControls();
        for (DS15->First(); !DS15->Eof(); DS15->Next())
            MarkedSources << SourceKey(DS15);
        DS15->Locate(QStringLiteral("KODP;NIZ"), QVariantList{kodp, niz}, {});
        DS15->EnableControls();
        scrolling_ = true;
    }
    KVGrid6->viewport()->update();
}

void TFImpactregZ::markPermit()
{
    if (!DS14->Active() || DS14->IsEmpty())
        return;
    ToggleMark(MarkedPermits, PermitKey(DS14));
    KVGrid14->viewport()->update();
}

}   // namespace impactreg
