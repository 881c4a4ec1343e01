// The surface runoff page of the water-use window: the enterprise's runoff sites of the year with
// their daily and annual volumes and systems, and the pollutants each carries off.

#include "modules/water/core/NullableNumbers.h"
#include "modules/water/core/SurfaceRunoff.h"
#include "modules/water/ui/PickerColumns.h"
#include "modules/water/ui/WPrM.h"
#include "modules/water/ui/WPrS.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/KLUnit.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// The daily volume a calculated column shows and the stored column it edits.
struct TRunoffVolume
{
    // Name of the calculated field the user sees and types into; it keeps nothing itself, so typed
    // text is passed on to Stored.
    const char* Shown;
    // Real column of WP_POTR that receives the typed volume and from which the other two are
    // worked out.
    const char* Stored;
    // Calculated annual volume, made from Stored and the site's number of days; its grid column is
    // read-only.
    const char* Annual;
};
// OnCalcFields, the field creation and the AfterOpen handlers all run over this table, so a
// further volume needs a row here as well as its own grid column.
constexpr TRunoffVolume RunoffVolumes[] = {{"VS1", "OFACT", "VG1"}, {"VS2", "PFACT", "VG2"}};

}   // namespace

// Creates both data sets with their handlers first and then the widgets. Several handlers use
// RunoffCalc, KVGrid8 and RunoffStatus, which are assigned further down, so liv may be opened
// (openRunoff) after this method has finished, not during it.
QWidget* TFWPrM::buildRunoffPage()
{
    liv = CreateDataSet();
    liv->SetTablename(QStringLiteral("WP_POTR"));
    liv->AutoGen = true;
    // Keeps new rows from being started in the grid; ToolButton47Click lifts this around its own
    // Append, because a new site needs an outlet chosen for it.
    liv->CanInsert = false;
    // The value tip=7 marks a runoff site here. The duplicate check below and the queries and the
    // new row in ToolButton47Click use the same value and must stay in step with it.
    liv->SelectSQL().SetText(
        QStringLiteral("select * from wp_potr where kodp=:kodp and year_=:year_ and tip=7 order by vrg1"));
    for (const TRunoffVolume& volume : RunoffVolumes)
        for (const char* name : {volume.Shown, volume.Annual})
            liv->AddField<TFloatField>(QLatin1String(name), fkCalculated);
    for (const char* name : {"PNAME1", "ONAME1"})
        liv->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 30;
    // Runs for each site record. The stored daily volumes are copied to the shown fields, the
    // annual ones are computed, and the two system names are looked up by id.
    liv->OnCalcFields = [this](TDataSet* site) {
        // VRG goes in as an optional, not as a plain number, so a site without days can be told
        // from one with zero days.
        const int days = RunoffSiteDays(OptionalNumber(site->FieldByName(QStringLiteral("VRG"))->AsVariant()), Year());
        for (const TRunoffVolume& volume : RunoffVolumes) {
            // The variant is copied as it is, so an empty daily volume is shown as empty and not
            // as 0.
            const QVariant daily = site->FieldByName(QLatin1String(volume.Stored))->AsVariant();
            site->FieldByName(QLatin1String(volume.Shown))->SetAsVariant(daily);
            site->FieldByName(QLatin1String(volume.Annual))
                ->SetAsVariant(NullableNumber(RunoffAnnualVolume(OptionalNumber(daily), days)));
        }
        // Each name costs one query per calculated record, so a site with both systems makes two;
        // an empty PID or OID skips the query and leaves the name blank.
        for (const auto& [name, id] : {std::pair{"PNAME1", "PID"}, {"ONAME1", "OID"}}) {
            const QString system = FieldText(site, id);
            site->FieldByName(QLatin1String(name))
                ->SetAsString(system.isEmpty() ? QString()
                                               : mdm::DM->GetSQL(QStringLiteral("select NAME from WP_SYS where ID = :ID"),
                                                                 {system}));
        }
    };
    liv->OnNewRecord = [this](TDataSet* site) { site->FieldByName(QStringLiteral("VRG"))->SetAsInteger(RunoffYearDays(Year())); };
    // Refuses a site number already used by another site of the same enterprise and year. An empty
    // number passes, and the row's own ID is left out of the count, so posting site 3 again as 3
    // is accepted while renaming site 5 to 3 is not.
    liv->BeforePost = [this](TDataSet* site) {
        const QString number = FieldText(site, "VRG1");
        if (number.isEmpty() ||
            mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_POTR where KODP = :KODP and YEAR_ = :Y and TIP = 7 "
                                              "and VRG1 = :N and ID <> :ID"),
                               0, {KODP(), Year(), site->FieldByName(QStringLiteral("VRG1"))->AsFloat(), FieldText(site, "ID")}) == 0)
            return;
        QMessageBox::warning(this, QStringLiteral("Предупреждение"),
                             QStringLiteral("Такой номер площадки уже существует. Введите другой номер."));
        // Cancel drops everything pending in the row, not just the number; Edit then reopens it
        // for another try, and the exception keeps the refused post from going on.
        site->Cancel();
        site->Edit();
        throw EAbort();
    };
    // The shown volumes are calculated fields, so text typed into them is redirected by a handler
    // on each field, attached once the set is open.
    liv->AfterOpen = [this](TDataSet*) {
        for (const TRunoffVolume& volume : RunoffVolumes) {
            // The lambda outlives this loop, so it takes a copy of the pointer; the string literal
            // behind it lasts as long as the program.
            const char* stored = volume.Stored;
            // the shown value typed again changes nothing; another is stored and posted at once
            liv->FieldByName(QLatin1String(volume.Shown))->OnSetText = [this, stored](TField*, const QString& text) {
                TField* daily = liv->FieldByName(QLatin1String(stored));
                // The comparison is between texts, so the same number written in another way
                // counts as a change and is posted.
                if (text == daily->AsString())
                    return;
                if (liv->State() != dsEdit && liv->State() != dsInsert)
                    liv->Edit();
                daily->SetAsString(text);
                // A site that has no days yet gets the days of the whole year in the same post as
                // the volume.
                if (liv->FieldByName(QStringLiteral("VRG"))->IsNull())
                    liv->FieldByName(QStringLiteral("VRG"))->SetAsInteger(RunoffYearDays(Year()));
                // Posting goes through BeforePost above, so a clashing site number also stops a
                // volume from being saved.
                liv->Post();
            };
        }
    };
    // A calculation can be opened just for a site that has a CALCID. The column handler is called
    // by hand because moving to another row in the same column would otherwise leave the previous
    // site's text in the status label.
    liv->AfterScroll = [this](TDataSet*) {
        RunoffCalc->setEnabled(HasRecords(liv) && !FieldText(liv, "CALCID").isEmpty());
        KVGrid8->OnColEnter(KVGrid8);
    };
    // Serves two purposes: it feeds KVGrid8 and acts as the master of liv_ZW.
    auto* livSource = new TDataSource(liv);

    liv_ZW = CreateDataSet();
    liv_ZW->SetTablename(QStringLiteral("WP_SYS7"));
    liv_ZW->AutoGen = true;
    liv_ZW->SelectSQL().SetText(QStringLiteral("Select * from WP_SYS7 where ID=:ID"));
    // The :ID of the pollutant query comes from the current site through this link, which is why
    // no code sets that parameter.
    liv_ZW->SetDataSource(livSource);
    // Whatever is typed or edited here is marked 2, so a row filled from monitoring (0) or from
    // the project (1) loses its colour in KVGrid26 once the user changes it.
    liv_ZW->BeforePost = [](TDataSet* row) { row->FieldByName(QStringLiteral("INP"))->SetAsInteger(2); };

    auto* page = new QWidget(Sections);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(page);
    RunoffInput = AddBarButton(bar, "ToolButton47", QStringLiteral("Ввод"));
    connect(RunoffInput, &QToolButton::clicked, this, ShowingErrors(this, [this] { ToolButton47Click(); }));
    connect(AddBarButton(bar, "ToolButton48", QStringLiteral("Удалить")), &QToolButton::clicked, this,
            ShowingErrors(this, [this] { ToolButton48Click(); }));
    RunoffClassifier = AddBarButton(bar, "ToolButton49", QStringLiteral("Классификатор"));
    connect(RunoffClassifier, &QToolButton::clicked, this, ShowingErrors(this, [this] { ToolButton49Click(); }));
    RunoffFill = AddBarButton(bar, "ToolButton56", QStringLiteral("Заполнить из проекта"));
    connect(RunoffFill, &QToolButton::clicked, this, ShowingErrors(this, [this] { ToolButton56Click(); }));
    // the site's discharge destination goes into its discharge system
    connect(AddBarButton(bar, "ToolButton51", QStringLiteral("Водоотведение")), &QToolButton::clicked, this,
            ShowingErrors(this, [this] {
                if (HasRecords(liv) &&
                    ChooseSystem(liv, QStringLiteral("OID"), QStringLiteral("ONAME"), QString(), QStringLiteral("3,1,2,4,5")))
                    liv->ReQueryAndRelocate(QStringLiteral("ID"));
            }));
    connect(AddBarButton(bar, "ToolButton52", QStringLiteral("Поиск")), &QToolButton::clicked, this,
            ShowingErrors(this, [this] {
                if (HasRecords(liv))
                    KVGrid8->ShowFindDialog();
            }));
    RunoffCalc = AddBarButton(bar, "actCalc", QStringLiteral("Расчет"));
    connect(RunoffCalc, &QToolButton::clicked, this, ShowingErrors(this, [this] { actCalcExecute(); }));
    layout->addWidget(bar);
    layout->addWidget(new QLabel(QStringLiteral("  По открытым площадкам и прилегающим территориям"), page));
    KVGrid8 = new TKVGrid(page);
    KVGrid8->setObjectName(QStringLiteral("KVGrid8"));
    KVGrid8->SetDataSource(livSource);
    // The order of this list fixes the column indexes: 2 to 5 are the volumes, 6 is PNAME1 and 9
    // is ONAME1. The picker columns, the grouped header and ToolButton49Click all rely on these
    // numbers.
    for (const auto& [field, title, readOnly] :
         {std::tuple{"VRG1", "№ площадки", false}, {"NAME", "Наименование площадки", false}, {"VS1", "м3/сут", false},
          {"VG1", "тыс.м3/год", true}, {"VS2", "м3/сут", false}, {"VG2", "тыс.м3/год", true},
          {"PNAME1", "№ системы", true}, {"KOL", "Объем\nиспольз.,\n тыс.м3/год", false},
          {"OGFACT", "Объем\n водоотвед.,\n тыс.м3/год", false}, {"ONAME1", "№ системы", true}})
        AddGridColumn(KVGrid8, QString::fromLatin1(field), QString::fromUtf8(title), QString(), readOnly)->SetWidth(90);
    MarkPickerColumns(KVGrid8, {6, 9});
    for (int system : {6, 9})
        KVGrid8->Columns()[system]->SetWidth(110);
    // Each group gives its title, first column and number of columns: 2, 2 spans VS1 and VG1, and
    // 4, 2 spans VS2 and VG2.
    layout->addWidget(NewGroupedHeaderOver(KVGrid8,
                                           {{QStringLiteral("Объем ливневого\nстока"), 2, 2},
                                            {QStringLiteral("Объем"), 4, 2},
                                            {QStringLiteral("Система\nводоснабжения"), 6, 1},
                                            {QStringLiteral("Система \nводоотведения"), 9, 1}},
                                           1, 100, 30, {{QStringLiteral("Поливомоечные воды"), 4, 2}}));
    // the site's kind of water use in the page's status bar
    KVGrid8->OnColEnter = [this](QObject*) {
        RunoffStatus->setText(HasRecords(liv) ? FieldText(liv, "NKWI") : QString());
    };
    // a volume still as the calculation filled it shows lighter
    KVGrid8->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor&, QColor& background, bool highlight) {
        if (!field || highlight)
            return;
        // With ONORM 15 and OFACT 15 the VS1 cell is lighter; once 18 is typed the two differ and
        // it turns plain. Equal zeros are left plain too, as they show no calculated volume.
        for (const auto& [shown, norm, fact] : {std::tuple{"VS1", "ONORM", "OFACT"}, {"VS2", "PNORM", "PFACT"}})
            if (field->FieldName == QLatin1String(shown) && FieldText(liv, norm) == FieldText(liv, fact) &&
                liv->FieldByName(QLatin1String(norm))->AsFloat() != 0)
                background = KVGrid8->palette().color(QPalette::Light);
    };
    layout->addWidget(KVGrid8, 2);
    RunoffStatus = new QLabel(page);
    RunoffStatus->setObjectName(QStringLiteral("RunoffStatus"));
    RunoffStatus->setFrameShape(QFrame::StyledPanel);

    auto* pollutantBar = new QToolBar(page);
    // The button is appended and then connected through last(), so each connect has to follow its
    // own append directly.
    PollutantInputs << AddBarButton(pollutantBar, "ToolButton59", QStringLiteral("Ввод"));
    connect(PollutantInputs.last(), &QToolButton::clicked, this, ShowingErrors(this, [this] { ToolButton59Click(); }));
    PollutantDelete = AddBarButton(pollutantBar, "ToolButton60", QStringLiteral("Удалить"));
    connect(PollutantDelete, &QToolButton::clicked, this, ShowingErrors(this, [this] { ToolButton60Click(); }));
    PollutantInputs << AddBarButton(pollutantBar, "ToolButton62", QStringLiteral("Заполнить из мониторинга"));
    connect(PollutantInputs.last(), &QToolButton::clicked, this, ShowingErrors(this, [this] { FillPollutants(0); }));
    PollutantInputs << AddBarButton(pollutantBar, "ToolButton63", QStringLiteral("Заполнить из проекта"));
    connect(PollutantInputs.last(), &QToolButton::clicked, this, ShowingErrors(this, [this] { FillPollutants(1); }));
    layout->addWidget(pollutantBar);
    KVGrid26 = new TKVGrid(page);
    KVGrid26->setObjectName(QStringLiteral("KVGrid26"));
    KVGrid26->SetDataSource(new TDataSource(liv_ZW));
    for (const auto& [field, title, readOnly] :
         {std::tuple{"KZW", "Код ЗВ", true}, {"KZW_NAME", "Наименование ЗВ", true}, {"C", "Концентрация, мг/дм3", false},
          {"M", "Масса сброса, т/год", false}})
        AddGridColumn(KVGrid26, QString::fromLatin1(field), QString::fromUtf8(title), QString(), readOnly)->SetWidth(120);
    // Column 1 is the pollutant's name, the one column here whose width follows the grid's.
    RefitOnResize(KVGrid26, [this] { FitColumnToGrid(KVGrid26, 1, 100); });
    // by the row's origin: observations, the project, or typed
    KVGrid26->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor&, QColor& background, bool highlight) {
        if (highlight)
            return;
        const QString origin = FieldText(liv_ZW, "INP");
        if (origin == QLatin1String("0"))
            background = KVGrid26->palette().color(QPalette::Light);
        else if (origin == QLatin1String("1"))
            background = QColor(0xA6, 0xCA, 0xF0);
    };
    layout->addWidget(KVGrid26, 1);
    layout->addWidget(RunoffStatus);
    return page;
}

// Opens the sites before the pollutants, since liv_ZW takes its ID from the current site.
void TFWPrM::openRunoff()
{
    liv->Params().ParamByName(QStringLiteral("kodp")).SetAsString(KODP());
    liv->Params().ParamByName(QStringLiteral("year_")).SetAsInteger(Year());
    liv->Open();
    liv_ZW->Open();
}

// Adds a site in two stages: an almost empty row is saved so that the classifier window can be
// given its id, then the row is either completed from the chosen outlet or deleted again.
void TFWPrM::ToolButton47Click()
{
    const QString site = mdm::DM->NewId();
    liv->CanInsert = true;
    liv->Append();
    liv->FieldByName(QStringLiteral("ID"))->SetAsString(site);
    liv->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
    liv->FieldByName(QStringLiteral("REG"))->SetAsString(Reg());
    liv->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Year());
    liv->FieldByName(QStringLiteral("TIP"))->SetAsInteger(7);
    liv->Post();
    liv->CanInsert = false;
    PostAndCommit(*liv);
    // the outlets the sites already have are not offered; the outlets' numbers are whole numbers, so
    // a system numbered otherwise is none of them
    QString filter;
    // The numbers are put into the filter without quotes, so just digits may pass, and nine of
    // them still fit a 32-bit integer. For outlets 3 and 7 the result reads 3<>Num and 7<>Num.
    mdm::DM->GetMSQL(QStringLiteral("select trim(s.NUM) from WP_SYS s where s.ID in (select OID from WP_POTR where KODP = :KODP "
                                    "and TIP = 7 and YEAR_ = :Y) and trim(s.NUM) similar to '[0-9]{1,9}'"),
                     {QStringLiteral("<>Num and "), QStringLiteral("<>Num ")}, filter, {KODP(), Year()});
    filter = filter.isEmpty() ? QStringLiteral("KIW=82") : filter + QStringLiteral(" and KIW=82");
    QString chosen = klunit::SelectClassifierCode(
        QStringLiteral("Water_Obj_Out"), filter, QString(),
        QStringLiteral("KODP=%1\nREG=%2\nPOTRID=%3\nYear=%4\nREESTRMODE=3100").arg(KODP(), Reg(), site).arg(Year()), nullptr,
        true, true);
    if (const int semicolon = chosen.indexOf(QLatin1Char(';')); semicolon >= 0)
        chosen = chosen.left(qMax(0, semicolon - 1));
    chosen = chosen.trimmed();
    // An empty code or 0 means that nothing was chosen, so the row saved in advance is removed and
    // the grid reloaded.
    if (chosen.isEmpty() || chosen == QLatin1String("0")) {
        mdm::DM->ExecSQL(QStringLiteral("delete from WP_POTR where ID = :ID"), {site});
        liv->ReQuery();
        return;
    }
    const std::vector<QVariantList> object = mdm::DM->QueryRows(
        QStringLiteral("select NAIM, PLACE from WATER_OBJ where KODP = :KODP and NUM = :NUM and KLASS = 1"),
        {KODP(), chosen.toInt()});
    // Yields the id of the outlet's system, which is stored as OID and from which OnCalcFields
    // finds the name to show.
    const QString outlet = EnsureOutletSystem(KODP(), Reg(), chosen);
    const QString name = object.empty() ? QString()
                                        : object.front().value(0).toString() + QStringLiteral(", ") +
                                              object.front().value(1).toString();
    // This update bypasses the data set, so the duplicate check in BeforePost does not run and the
    // number has to be a free one already. It is also why liv is requeried afterwards.
    mdm::DM->ExecSQL(QStringLiteral("update WP_POTR set NAME = :NAME, OID = :OID, VRG = :VRG, VRG1 = :VRG1 where ID = :ID"),
                     {name, outlet, RunoffYearDays(Year()), NextFreeSiteNumber(RunoffSiteNumbers(KODP(), Year())), site});
    liv->ReQuery();
    liv->Locate(QStringLiteral("ID"), site, {});
}

void TFWPrM::ToolButton48Click()
{
    if (HasRecords(liv))
        ConfirmAndDelete(*liv);
}

void TFWPrM::ToolButton56Click()
{
    checkall();
    FillRunoffSitesFromProjects(KODP(), Reg(), Year());
    PostAndCommit(*liv);
    liv->ReQuery();
}

// Works by the selected column: 6 chooses the supply system, 9 the discharge system, and any other
// column leaves before the requery.
void TFWPrM::ToolButton49Click()
{
    if (!HasRecords(liv))
        return;
    const int column = KVGrid8->SelectedIndex();
    if (column == 6)
        ChooseSystem(liv, QStringLiteral("PID"), QStringLiteral("PNAME"), QString(), QStringLiteral("0,1,2"));
    else if (column == 9)
        ChooseSystem(liv, QStringLiteral("OID"), QStringLiteral("ONAME"), QString(), QStringLiteral("4"));
    else
        return;
    liv->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TFWPrM::actCalcExecute()
{
    if (!HasRecords(liv))
        return;
    checkall();
    klunit::SelectClassifierCode(QStringLiteral("WATER_UOUNSET_CALC"), QString(), FieldText(liv, "ID"),
                                 QStringLiteral("REG='%1'\nPotrID=%2\nYEAR=%3").arg(Reg(), FieldText(liv, "ID")).arg(Year()),
                                 nullptr, true, true);
}

// Adds the chosen pollutants to the current site. The filter hides codes the site already has, and
// the list of present codes is checked once more on the way in.
void TFWPrM::ToolButton59Click()
{
    if (!HasRecords(liv))
        return;
    const QString site = FieldText(liv, "ID");
    QStringList present;
    for (const QVariantList& row : mdm::DM->QueryRows(QStringLiteral("select KZW from WP_SYS7 where ID = :ID"), {site}))
        present << row.value(0).toString();
    QString filter;
    mdm::DM->GetMSQL(QStringLiteral("select KZW from WP_SYS7 where ID = :ID"),
                     {QStringLiteral("<>KZW and "), QStringLiteral("<>KZW ")}, filter, {site});
    QStringList codes;
    klunit::SelectClassifierCodes(QStringLiteral("KLZW"), codes, filter, QString(), QString(),
                                  true, false);
    for (const QString& chosen : codes) {
        const QString code = chosen.trimmed();
        if (code.isEmpty() || present.contains(code))
            continue;
        // Recording the code at once also covers repeats within one selection: with A present and
        // A, B, B chosen, B is inserted once.
        present << code;
        // Plain SQL does not pass through liv_ZW's BeforePost, so the origin 2 is written in the
        // statement itself. A code without a KLZW entry gets an empty name.
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS7 (ID, KZW, KZW_NAME, INP) values (:ID, :KZW, (select NAME from "
                                        "KLZW where KZW = :K2), 2)"),
                         {site, code, code});
    }
    liv_ZW->ReQuery();
}

void TFWPrM::ToolButton60Click()
{
    if (HasRecords(liv_ZW))
        ConfirmAndDelete(*liv_ZW);
}

// The mode goes to the procedure unchanged: 0 from the monitoring button, 1 from the project
// button. The rows change behind the data set's back, hence the requery.
void TFWPrM::FillPollutants(int mode)
{
    if (!HasRecords(liv))
        return;
    mdm::DM->ExecSQL(QStringLiteral("execute procedure WP_FILL_LIV(:KODP, :Y, :ID, :MODE)"),
                     {KODP(), Year(), FieldText(liv, "ID"), mode});
    liv_ZW->ReQuery();
}

}   // namespace hydrouse
