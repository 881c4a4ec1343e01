/*
 * Lists the measures of one enterprise and region for the work year, stored in B02TP4, and
 * computes the norms, emissions and reductions shown beside them. A change of enterprise refills
 * the region list, the chosen row becomes the module's region, and the measure query is then
 * opened again; keep that order, because the query filters by both. calcMeasure fills the
 * calculated fields from single-value queries. The pollutant and source of a measure come from a
 * modal picker that works on the same shared enterprise and region. The window is normally docked
 * in the navigator, which asks MeasuresExist about each enterprise.
 */
#include "modules/air/ui/MerUmVForm.h"

#include "modules/air/core/ClassifierPickers.h"
#include "modules/air/core/DM.h"
#include "modules/air/core/StatementFigures.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/FigureFields.h"
#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/StatementPrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"
#include "platform/db/IBSQL.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The first column of a statement's first row; empty without a row or for NULL.
std::optional<double> ReadFigure(const QString& sql, const QVariantList& params, bool* rowExists = nullptr)
{
    // Values are bound by position, so the order of params must follow the order of the
    // placeholders in the statement: {y, kodp, niz, kdzv} for :Y, :K, :N, :Z.
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(sql);
    for (int i = 0; i < params.size(); ++i)
        query.Params(i).SetAsVariant(params[i]);
    query.ExecQuery();
    std::optional<double> value;
    // A missing row and a NULL in an existing row both return an empty value; rowExists is how a
    // caller tells the two apart.
    if (rowExists)
        *rowExists = !query.Eof();
    if (!query.Eof() && !query.Fields(0).IsNull())
        value = query.Fields(0).AsDouble();
    query.Close();
    return value;
}

// The constructor creates a float field for each of these names and calcMeasure fills them by the
// same names, so a name added here needs a value there too. The OLD names hold the figures of the
// year before.
const char* const FigureFields[] = {"RSGOLD", "RSSOLD", "RSG",  "RSS",  "MOGPOLD", "MOGP",
                                    "MOGFOLD", "MOSFOLD", "MOGF", "MOSF", "SNVP",    "SNVF"};
const char* const NameFields[] = {"NZV", "NOCEN", "NAMEMR", "NKP"};

}   // namespace

// ---- the picker ----

TVuborZVIstForm::TVuborZVIstForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("VuborZVIstForm"));
    setWindowTitle(QStringLiteral("Выбор загрязняющего вещества"));
    // The not exists part drops each pair of pollutant and source that already has a measure this
    // year, so a picked pair is new to the enterprise. distinct folds repeated b0304 rows of a
    // pair into one line. The region is compared as a prefix: with REG 45, sources whose reg is 45
    // or 4501 both qualify.
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select distinct b.kdzv, b.nzv, b.niz, s.nkiz from b0304 b join b0302 s on s.year_=b.year_ and s.kodp=b.kodp and "
        "s.niz=b.niz where b.year_=:YEAR_ and b.kodp=:KODP and coalesce(s.reg,'') starting :REG and not exists (select 1 "
        "from b02tp4 m where m.year_=b.year_ and m.kodp=b.kodp and m.niz=b.niz and m.kdzv=b.kdzv) order by b.kdzv, b.niz"));
    MakeListReadOnly(this);
    AddGridColumn(DBGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QString(), true)->SetWidth(70);
    AddGridColumn(DBGrid, QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"), QString(), true)->SetWidth(300);
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ источника"), QString(), true)->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("NKIZ"), QStringLiteral("Наименование источника"), QString(), true)->SetWidth(200);
    ChooseAct = AddFormAction(this, "ChooseAct", QStringLiteral("Выбор"));
    BackAct = AddFormAction(this, "BackAct", QStringLiteral("Назад"));
    ToolBar1->addAction(ChooseAct);
    ToolBar1->addAction(BackAct);
    // toInt gives 0 for empty or non-numeric text, so the dialog closes as accepted only on a row
    // with a positive pollutant code. pick relies on this when it reads the current row after
    // Accepted.
    connect(ChooseAct, &QAction::triggered, this, [this] {
        if (kvDataSet->Active() && kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsString().toInt() > 0)
            accept();
    });
    connect(BackAct, &QAction::triggered, this, &QDialog::reject);
    FormCreate();
    // State and size are set after FormCreate so that they have the last word: a normal window of
    // 700 by 400.
    setWindowState(Qt::WindowNoState);
    resize(700, 400);
}

// ---- the measures ----

TMerUmVForm::TMerUmVForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("MerUmVForm"));
    setWindowTitle(QStringLiteral("Мероприятия для достижения предельно допустимых выбросов ЗВ"));
    kvDataSet->SetTablename(QStringLiteral("B02TP4"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    // A measure belongs to the region through its source: exists looks up the b0302 row with the
    // same year, enterprise and source number and compares its reg as a prefix. :HASREG=1 is a
    // switch for the whole condition; with 0 no row can pass, whatever the other parameters hold.
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select a.* from b02tp4 a where a.year_=:YEAR_ and a.kodp=:KODP and exists (select 1 from b0302 s where "
        "s.year_=a.year_ and s.kodp=a.kodp and s.niz=a.niz and coalesce(s.reg,'') starting :REG) and :HASREG=1 order by a.kdzv, "
        "a.niz"));
    // Without a region of the enterprise the list shows nothing.
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        // This handler takes the dataset's BeforeOpen slot, so the form's own BeforeOpen has to be
        // called from here. It reads RegionList, which is created further down; the dataset must
        // not be opened before that. The count is taken at each opening and so follows the
        // enterprise.
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("HASREG")).SetAsInteger(RegionList->count() > 0 ? 1 : 0);
    };
    for (const char* name : FigureFields)
        kvDataSet->AddField<TFloatField>(QLatin1String(name), fkCalculated);
    for (const char* name : NameFields)
        kvDataSet->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 250;
    kvDataSet->OnCalcFields = [this](TDataSet* d) { calcMeasure(d); };
    // Only the enterprise is set on a new row, not YEAR_. calcMeasure leaves a row without a year
    // alone, so the figures of a new measure appear once BeforePost has given it one.
    kvDataSet->OnNewRecord = [this](TDataSet* d) { d->FieldByName(QStringLiteral("KODP"))->SetAsString(GetKODP()); };
    kvDataSet->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        if (TField* kodp = d->FieldByName(QStringLiteral("KODP")); kodp->IsNull())
            kodp->SetAsString(GetKODP());
        // The year is written on every post, for edited rows as well as new ones, while KODP above
        // is only filled when it is NULL.
        d->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(CurYear);
    };
    AddGridColumn(DBGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QString(), true)->SetWidth(70);
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("Ист."), QString(), true)->SetWidth(50);
    DBGrid->setMaximumWidth(160);

    RegionDS = CreateDataSet();
    RegionDS->Name = QStringLiteral("RegionDS");
    RegionDS->SelectSQL().SetText(QStringLiteral("select * from getregions(:KODP)"));
    RegionList = new QListWidget(DocPanel);
    RegionList->setObjectName(QStringLiteral("RegionList"));
    RegionList->setMaximumHeight(90);
    // static_cast checks nothing: DocPanel has to carry a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    // The grid's index is asked for again at each insertion because the previous one pushed the
    // grid down. With the grid at 0, the label goes to 0, the list to 1, and the grid ends at 2.
    layout->insertWidget(layout->indexOf(DBGrid), new QLabel(QStringLiteral(" Субъект РФ"), DocPanel));
    layout->insertWidget(layout->indexOf(DBGrid), RegionList);

    // The measure's panel beside the list.
    auto* row = new QHBoxLayout;
    // The row takes the grid's place, so it is inserted while the grid is still in the layout.
    // After removeWidget, indexOf would return -1 and the row would land at the end.
    layout->insertLayout(layout->indexOf(DBGrid), row, 1);
    layout->removeWidget(DBGrid);
    row->addWidget(DBGrid);
    auto* panel = new QWidget(DocPanel);
    auto* form = new QFormLayout(panel);
    // For calculated fields only: their values come from calcMeasure and have no column in B02TP4.
    // The stored columns NAME, SUMMAP and SUMMAF are bound directly and follow ReadOnlyMode.
    auto shown = [this, panel](const char* field) { return BoundEdit(panel, DataSource, QLatin1String(field)); };
    form->addRow(QStringLiteral("Загрязняющее вещество"), shown("NZV"));
    form->addRow(QStringLiteral("Производство"), shown("NKP"));
    form->addRow(QStringLiteral("Наименование мероприятия"), BoundEdit(panel, DataSource, QStringLiteral("NAME"), ReadOnlyMode));
    form->addRow(QStringLiteral("Группа мероприятий"), shown("NAMEMR"));
    form->addRow(new QLabel(QStringLiteral("Затраты на проведение мероприятия, тыс. руб:"), panel));
    form->addRow(QStringLiteral("за отчетный год"), BoundEdit(panel, DataSource, QStringLiteral("SUMMAP"), ReadOnlyMode));
    form->addRow(QStringLiteral("за прошедший год"), BoundEdit(panel, DataSource, QStringLiteral("SUMMAF"), ReadOnlyMode));
    form->addRow(QStringLiteral("Оценка выполнения"), shown("NOCEN"));
    const std::pair<const char*, const char*> figures[] = {
        {"Норматив ПДВ (ВСВ), т/год: за прошедший год", "RSGOLD"}, {"за отчетный год", "RSG"},
        {"Норматив ПДВ (ВСВ), г/с: за прошедший год", "RSSOLD"},   {"за отчетный год", "RSS"},
        {"Выброс, т/год (планируемый): за прошедший год", "MOGPOLD"}, {"за отчетный год", "MOGP"},
        {"Выброс, т/год (фактический): за прошедший год", "MOGFOLD"}, {"за отчетный год", "MOGF"},
        {"Выброс, г/с (фактический): за прошедший год", "MOSFOLD"},   {"за отчетный год", "MOSF"},
        {"Уменьшение выбросов, т/год: плановое", "SNVP"},            {"фактическое", "SNVF"}};
    for (const auto& [caption, field] : figures)
        form->addRow(QString::fromUtf8(caption), shown(field));
    row->addWidget(panel, 1);

    InputAct = AddFormAction(this, "InputAct", QStringLiteral("  Ввод  "));
    ChoiceAct = AddFormAction(this, "ChoiceAct", QStringLiteral("Выбор"), QStringLiteral("Выбор загрязняющего вещества и источника выброса"));
    GroupAct = AddFormAction(this, "GroupAct", QStringLiteral("Выбор группы мероприятий"));
    AssessmentAct = AddFormAction(this, "AssessmentAct", QStringLiteral("Выбор оценки выполнения"));
    ProductionAct = AddFormAction(this, "ProductionAct", QStringLiteral("Выбор производства"));
    PrintSubstancesAct = AddFormAction(this, "PrintSubstancesAct", QStringLiteral("По веществам"));
    PrintProductionsAct = AddFormAction(this, "PrintProductionsAct", QStringLiteral("По производствам"));
    for (QAction* action : {InputAct, ChoiceAct, GroupAct, AssessmentAct, ProductionAct})
        ToolBar1->addAction(action);
    AddMenuButton(ToolBar1, "PrintButton", QStringLiteral("Печать"), {PrintSubstancesAct, PrintProductionsAct});
    // With these two hidden, a new measure starts from InputAct, or from ChoiceAct on an empty
    // list, and both take the pollutant and source from the picker.
    AddAct->setVisible(false);
    CopyAct->setVisible(false);
    for (QAction* action : {InputAct, ChoiceAct, GroupAct, AssessmentAct, ProductionAct})
        action->setEnabled(!ReadOnlyMode);

    // The spr01 sections 14 and 16 are the ones calcMeasure reads NAMEMR and NOCEN from. Change
    // the numbers in both places, or the list would offer other entries than the panel shows.
    GroupList = MakeLookupList(this, DataSource, QStringLiteral("select val, name from spr01 where id=14 order by val"),
                               QStringLiteral("KOD,VAL"), QStringLiteral("Код,Наименование"), QStringLiteral("VAL;NAME"));
    AssessmentList = MakeLookupList(this, DataSource, QStringLiteral("select val, name from spr01 where id=16 order by val"),
                                    QStringLiteral("OCEN,VAL"), QStringLiteral("Наименование"), QStringLiteral("NAME"));

    // The row number arrives with the signal, while the wrapped action takes no arguments, so the
    // wrapper is built around the captured row and called at once.
    connect(RegionList, &QListWidget::currentRowChanged, this, [this](int r) { ShowingErrors(this, [this, r] { ChooseRegion(r); })(); });
    connect(InputAct, &QAction::triggered, this, ShowingErrors(this, [this] { InputActExecute(); }));
    connect(ChoiceAct, &QAction::triggered, this, ShowingErrors(this, [this] { ChoiceActExecute(); }));
    connect(GroupAct, &QAction::triggered, this, [this] { dropDown(GroupList, QStringLiteral("KOD")); });
    connect(AssessmentAct, &QAction::triggered, this, [this] { dropDown(AssessmentList, QStringLiteral("OCEN")); });
    connect(ProductionAct, &QAction::triggered, this, ShowingErrors(this, [this] { ProductionActExecute(); }));
    // LoadEnterpriseName takes no argument, so the window's enterprise is made the current one
    // before the name is loaded and the report starts.
    connect(PrintSubstancesAct, &QAction::triggered, this, [this] {
        SetCurrentKODP(GetKODP());
        DM->LoadEnterpriseName();
        Print(QStringLiteral("merumv.dbr"));
    });
    connect(PrintProductionsAct, &QAction::triggered, this, [this] { Print(QStringLiteral("PASP_T6411.dbr")); });
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\merpdv"), QString()); });
    connect(NormDocAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("6.2.htm")); });

    // The regions come before FormCreate so that an opening of the measures from then on finds
    // RegionList filled and HASREG correct.
    openRegions();
    FormCreate();
}

void TMerUmVForm::openRegions()
{
    // The query runs only on opening, so it is closed and opened again to read the regions of the
    // new enterprise.
    RegionDS->Close();
    RegionDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
    RegionDS->Open();
    // The region in force is remembered before SetRegion below replaces it, so a switch to another
    // enterprise keeps the region if that enterprise has it too.
    const QString wanted = CurRegion;
    // clear and setCurrentRow would emit currentRowChanged, and ChooseRegion would then reopen the
    // measures in the middle of the refill. With the signals blocked, the region has to be set by
    // hand at the end, and reopening the measures is left to the caller.
    const QSignalBlocker block(RegionList);
    RegionList->clear();
    int chosen = -1;
    for (RegionDS->First(); !RegionDS->Eof(); RegionDS->Next()) {
        auto* item = new QListWidgetItem(RegionDS->FieldByName(QStringLiteral("NAME"))->AsString(), RegionList);
        item->setData(Qt::UserRole, RegionDS->FieldByName(QStringLiteral("REG"))->AsString());
        // The item was added to the list by its constructor, so its row is the last one, count
        // minus one.
        if (item->data(Qt::UserRole).toString() == wanted)
            chosen = RegionList->count() - 1;
    }
    // The remembered region wins, then the first row, then none. Among three regions with the
    // remembered one third, row 2 is chosen; if it is not among them, row 0; an empty list gives
    // -1, no current item and an empty region.
    RegionList->setCurrentRow(chosen >= 0 ? chosen : (RegionList->count() > 0 ? 0 : -1));
    SetRegion(RegionList->currentItem() ? RegionList->currentItem()->data(Qt::UserRole).toString() : QString());
}

void TMerUmVForm::ChooseRegion(int row)
{
    // For row -1, which the list reports when nothing is current, item returns null and the region
    // becomes empty. The region is set before the reopening so that the query runs with the new
    // one.
    QListWidgetItem* item = RegionList->item(row);
    SetRegion(item ? item->data(Qt::UserRole).toString() : QString());
    kvDataSet->Close();
    kvDataSet->Open();
}

void TMerUmVForm::OpenEnterprise(const QString& code)
{
    // openRegions asks GetKODP for the enterprise, so the code is set first. It also blocks the
    // list's signals, which is why the measures are reopened here and not through ChooseRegion.
    SetCurrentKODP(code);
    openRegions();
    kvDataSet->Close();
    kvDataSet->Open();
}

void TMerUmVForm::calcMeasure(TDataSet* data)
{
    // Runs for each calculated row and costs fourteen figure queries and four name lookups, so
    // anything added here is multiplied by the rows of the list. Without a year there is nothing
    // to look up, and the calculated fields stay unset.
    const QVariant year = data->FieldByName(QStringLiteral("YEAR_"))->AsVariant();
    if (year.isNull())
        return;
    const int y = year.toInt();
    const QVariant kodp = data->FieldByName(QStringLiteral("KODP"))->AsString();
    const QVariant niz = data->FieldByName(QStringLiteral("NIZ"))->AsVariant();
    const QVariant kdzv = data->FieldByName(QStringLiteral("KDZV"))->AsString();
    // Reads two columns of the same b03051 row with one query each. The shared condition makes
    // both see the same row, so exists is taken from the first query alone; it lets MeasureNorm
    // distinguish a missing row from one whose columns are NULL. Column names cannot be bound as
    // parameters, so they are put into the text, and callers pass literals.
    const auto norms = [&](int of, const char* first, const char* second) {
        bool exists = false;
        const QString where = QStringLiteral(" from b03051 where year_=:Y and kodp=:K and niz=:N and kdzv=:Z");
        const auto a = ReadFigure(QStringLiteral("select %1").arg(QLatin1String(first)) + where, {of, kodp, niz, kdzv}, &exists);
        const auto b = ReadFigure(QStringLiteral("select %1").arg(QLatin1String(second)) + where, {of, kodp, niz, kdzv});
        return MeasureNorm(exists, a, b);
    };
    // sum without grouping returns one row even when nothing matches, and its value is then NULL.
    // ReadFigure therefore gives an empty value, not 0, when b0304 has no rows for the pair.
    const auto planned = [&](int of) {
        return MeasureFigure(ReadFigure(
            QStringLiteral("select sum(mog) from b0304 where year_=:Y and kodp=:K and niz=:N and kdzv=:Z"), {of, kodp, niz, kdzv}));
    };
    // Unlike planned, this does not sum: it takes the first b0304k row with kv=0 for the year,
    // enterprise, source and pollutant.
    const auto actual = [&](int of, const char* column) {
        return MeasureFigure(ReadFigure(
            QStringLiteral("select %1 from b0304k where year_=:Y and kv=0 and kodp=:K and niz=:N and kdzv=:Z").arg(QLatin1String(column)),
            {of, kodp, niz, kdzv}));
    };
    SetFieldFigure(data->FieldByName(QStringLiteral("RSGOLD")), norms(y - 1, "rsg1", "rsg2"));
    SetFieldFigure(data->FieldByName(QStringLiteral("RSSOLD")), norms(y - 1, "rss1", "rss2"));
    SetFieldFigure(data->FieldByName(QStringLiteral("RSG")), norms(y, "rsg1", "rsg2"));
    SetFieldFigure(data->FieldByName(QStringLiteral("RSS")), norms(y, "rss1", "rss2"));
    // These four are kept in variables because each is used twice, in its own field and in a
    // reduction. For work year 2020 the old ones are read for 2019.
    const auto plannedOld = planned(y - 1);
    const auto plannedNow = planned(y);
    const auto actualOld = actual(y - 1, "mog");
    const auto actualNow = actual(y, "mog");
    SetFieldFigure(data->FieldByName(QStringLiteral("MOGPOLD")), plannedOld);
    SetFieldFigure(data->FieldByName(QStringLiteral("MOGP")), plannedNow);
    SetFieldFigure(data->FieldByName(QStringLiteral("MOGFOLD")), actualOld);
    SetFieldFigure(data->FieldByName(QStringLiteral("MOSFOLD")), actual(y - 1, "mos"));
    SetFieldFigure(data->FieldByName(QStringLiteral("MOGF")), actualNow);
    SetFieldFigure(data->FieldByName(QStringLiteral("MOSF")), actual(y, "mos"));
    // The reductions receive the year before first and the work year second; swapping the
    // arguments would change what is subtracted from what.
    data->FieldByName(QStringLiteral("SNVP"))->SetAsFloat(MeasureReduction(plannedOld, plannedNow));
    data->FieldByName(QStringLiteral("SNVF"))->SetAsFloat(MeasureReduction(actualOld, actualNow));
    const auto name = [](const QString& sql, const QVariant& key) { return DM->GetSQL(sql, {key}); };
    data->FieldByName(QStringLiteral("NZV"))->SetAsString(name(QStringLiteral("select namek from klzav where kdzv=:Z"), kdzv));
    data->FieldByName(QStringLiteral("NOCEN"))->SetAsString(
        name(QStringLiteral("select name from spr01 where id=16 and val=:V"), data->FieldByName(QStringLiteral("OCEN"))->AsVariant()));
    data->FieldByName(QStringLiteral("NAMEMR"))->SetAsString(
        name(QStringLiteral("select name from spr01 where id=14 and val=:V"), data->FieldByName(QStringLiteral("KOD"))->AsVariant()));
    // first 1 limits the answer to a single name should a kp occur more than once in klproiz.
    data->FieldByName(QStringLiteral("NKP"))->SetAsString(
        name(QStringLiteral("select first 1 name from klproiz where kp=:KP"), data->FieldByName(QStringLiteral("KP"))->AsString()));
}

bool TMerUmVForm::pick(QString& kdzv, int& niz)
{
    // The picker works on the module's current enterprise, which may differ from this window's, so
    // CurKODP is switched before the picker is built. The guard puts the previous value back on
    // each way out, cancelling and exceptions included. The picker is declared after the guard and
    // is therefore destroyed before the value returns.
    const QString previous = CurKODP;
    const auto restore = qScopeGuard([previous] { CurKODP = previous; });
    CurKODP = GetKODP();
    TVuborZVIstForm picker(this);
    if (picker.exec() != QDialog::Accepted)
        return false;
    // The picker object lives until the function returns, so its current row can still be read
    // after exec. When the user cancels, kdzv and niz keep the caller's values.
    kdzv = picker.kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsString();
    niz = picker.kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger();
    return true;
}

void TMerUmVForm::AddMeasure(const QString& kdzv, int niz)
{
    // Three cases. A row already being inserted is simply filled; a current row without a
    // pollutant is edited in place; otherwise a row is appended. A current code of 0301 converts
    // to 301 and leads to Append, while a blank one converts to 0 and is reused. An empty list
    // also counts as emptyCurrent, but has no row to edit, so it goes to Append.
    const bool emptyCurrent = kvDataSet->IsEmpty() || kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsString().toInt() == 0;
    if (kvDataSet->State() != dsInsert) {
        if (emptyCurrent && !kvDataSet->IsEmpty())
            kvDataSet->Edit();
        else
            kvDataSet->Append();
    }
    kvDataSet->FieldByName(QStringLiteral("KDZV"))->SetAsString(kdzv);
    kvDataSet->FieldByName(QStringLiteral("NIZ"))->SetAsInteger(niz);
    // Posting runs BeforePost, which supplies the year and, if needed, the enterprise.
    kvDataSet->Post();
}

void TMerUmVForm::InputActExecute()
{
    QString kdzv;
    int niz = 0;
    if (pick(kdzv, niz))
        AddMeasure(kdzv, niz);
}

void TMerUmVForm::ChoiceActExecute()
{
    QString kdzv;
    int niz = 0;
    if (!pick(kdzv, niz))
        return;
    // An empty list has no current measure to change, so the choice becomes a new one. Otherwise
    // the current row gets the new pollutant and source even if it already had them, and its name,
    // costs and other columns stay. This is the difference from InputAct, which appends in that
    // case.
    if (kvDataSet->IsEmpty()) {
        AddMeasure(kdzv, niz);
        return;
    }
    kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("KDZV"))->SetAsString(kdzv);
    kvDataSet->FieldByName(QStringLiteral("NIZ"))->SetAsInteger(niz);
    kvDataSet->Post();
}

void TMerUmVForm::dropDown(TLookupList* list, const QString& field)
{
    // The Active test comes before the field is read, and a code that is empty or not a number
    // converts to 0, so the list opens only for a measure that has a pollutant.
    if (ReadOnlyMode || !kvDataSet->Active() || kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsString().toInt() <= 0)
        return;
    // Reopened at each drop so that the list shows the current entries of spr01. The cast is
    // unchecked and relies on the lists from MakeLookupList having a TkvIBDataSet behind their
    // data source.
    auto* data = static_cast<TkvIBDataSet*>(list->DataSource()->DataSet());
    data->Close();
    data->Open();
    list->DropDown(DBGrid, kvDataSet->FieldByName(field), QString());
}

void TMerUmVForm::ProductionActExecute()
{
    if (ReadOnlyMode || !kvDataSet->Active() || kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsString().toInt() <= 0)
        return;
    QString code;
    SelectFromClassifier(QStringLiteral("klproiz"), kvDataSet->FieldByName(QStringLiteral("KP"))->AsString(), 0, code, 1, QString());
    // An empty code means nothing was chosen; leaving here keeps the stored KP from being
    // overwritten with an empty one.
    if (code.isEmpty())
        return;
    kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("KP"))->SetAsString(code);
    kvDataSet->Post();
}

void TMerUmVForm::Print(const QString& templateName)
{
    // The report moves the dataset, so the user's row is remembered first. The guard also runs
    // when printing throws, and it returns to the row before enabling the controls, so the grid
    // does not show the movement. An empty bookmark or a closed dataset leaves nothing to return
    // to.
    const TBookmark position = kvDataSet->GetBookmark();
    kvDataSet->DisableControls();
    const auto restore = qScopeGuard([this, position] {
        if (!position.isEmpty() && kvDataSet->Active())
            kvDataSet->GotoBookmark(position);
        kvDataSet->EnableControls();
    });
    kvDataSet->First();
    PrintStatement(templateName, {{kvDataSet, 1}}, {});
}

bool MeasuresExist(const QString& enterprise, const QString& region)
{
    // Uses the same year, enterprise and region prefix conditions as the list, so a change to the
    // list's filter belongs here too. The values are given in placeholder order: year, enterprise,
    // region. Only whether the count is above zero matters.
    return DM->GetIntSQL(QStringLiteral("select count(*) from b02tp4 a join b0302 s on s.year_=a.year_ and s.kodp=a.kodp and "
                                        "s.niz=a.niz where a.year_=:YEAR_ and a.kodp=:KODP and coalesce(s.reg,'') starting :REG"),
                         0, {CurYear, enterprise, region}) > 0;
}

void ShowPdvMeasuresWindow()
{
    auto* measures = new TMerUmVForm(nullptr);
    measures->ToolBar2->hide();
    measures->YearLabel->hide();
    RunWindowDockedInNavigator(
        measures,
        [](TRFormObj& navigator) {
            navigator.Help_Form = ProgramPath + QStringLiteral("help/air/merpdv");
            // The navigator passes the region first and the enterprise second, while MeasuresExist
            // takes them the other way round. Both are strings, so the compiler would not notice a
            // swap.
            navigator.OnGetHasData = [](const QString& region, const QString& factory, const QString&, bool& has) {
                has = MeasuresExist(factory, region);
            };
        },
        [measures](TRFormObj& navigator) {
            // Without a selected enterprise the window keeps the one it was opened with.
            if (!navigator.Factory.isEmpty())
                measures->OpenEnterprise(navigator.Factory);
        });
}
