/*
 * Edits the fee calculations for air emissions of one enterprise and region in a chosen year and
 * period. Three datasets form a chain: kvDataSet lists the calculations, and moving in it runs
 * calculationChanged, which points fee_ at the selected calculation and reopens ZVDS with its
 * pollutants and VsvDS with the pollutants of its permit. Posting a pollutant passes the row
 * through fee_, which fills the split emissions and the sums, then commits and refreshes the
 * totals. A change of period or of the permits goes through RefreshCalculations, which reloads the
 * permit terms before the calculations, because the list's calculated fields read them from
 * memory.
 */
#include "modules/airfee/ui/PaymentListForm.h"

#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/PaymentPeriods.h"
#include "modules/airfee/core/StationaryFee.h"
#include "modules/airfee/ui/B306Form.h"
#include "modules/airfee/ui/DuplicatePollutant.h"
#include "modules/airfee/ui/FeeFormHelpers.h"
#include "modules/airfee/ui/FeePrint.h"
#include "modules/airfee/ui/KecForm.h"
#include "modules/airfee/ui/ListRazrForm.h"
#include "modules/airfee/ui/SelPerForm.h"

#include "shared/data/FeeLaw.h"
#include "shared/data/ObFunc.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace emissionfee {

namespace {

// Writes NULL for an absent value, so that "not entered" stays distinct from an entered zero.
void SetFieldValue(TDataSet* dataSet, const char* name, TOptional value)
{
    TField* field = dataSet->FieldByName(QLatin1String(name));
    if (value)
        field->SetAsFloat(*value);
    else
        field->Clear();
}

// A NULL field gives an invalid QDate, which callers can pass on without testing the field
// themselves.
QDate DateOf(TDataSet* dataSet, const char* name)
{
    const TField* field = dataSet->FieldByName(QLatin1String(name));
    return field->IsNull() ? QDate() : field->AsVariant().toDate();
}

QLabel* TotalLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(110);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The rights to change the list the user never has directly, switched on for one change.
class TListRights
{
public:
    // kvDataSet is locked in the constructor of the form, so an object of this class has to live
    // across the whole change, from Edit to Post or around Delete.
    explicit TListRights(TkvIBDataSet* list) : list_(list) { list_->CanInsert = list_->CanEdit = list_->CanDelete = true; }
    // Runs on an exception too, so the list is locked again when a post fails. It sets the rights
    // to false instead of restoring earlier values, so an inner object would end the rights of an
    // outer one.
    ~TListRights() { list_->CanInsert = list_->CanEdit = list_->CanDelete = false; }

private:
    // Not owned; the list has to outlive this object.
    TkvIBDataSet* list_;
};

}   // namespace

// The order matters: the datasets and their sources come first, because buildPanels binds edits to
// BKFSource and ZVSource and places KVGrid1. Data is read only after the panels exist, since
// calculationChanged writes to the total labels.
TPaymentListForm::TPaymentListForm(QObject* caller, bool editable, int period) : TKvForm(caller)
{
    setObjectName(QStringLiteral("PaymentListForm"));
    setWindowTitle(QStringLiteral("Расчеты платы за загрязнение атмосферного воздуха"));
    // Zero means that no year has been chosen yet. The current year is stored back in CurYear,
    // which is shared beyond this form.
    if (CurYear == 0)
        CurYear = QDate::currentDate().year();
    year_ = CurYear;
    // Period 0 is the whole year and 1 to 4 are quarters; any other value, such as 5 or -1, falls
    // back to 0.
    period_ = period >= 0 && period <= 4 ? period : 0;
    editable_ = editable && !ReadOnlyMode;
    fee_ = std::make_unique<TStationaryFee>(*DM);

    kvDataSet->SetTablename(QStringLiteral("PAYMENT_AIR"));
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select * from payment_air where kodp=:KODP and year_=:YEAR_ and kv=:KV and reg=:REG\norder by year_, kv, dateb"));
    kvDataSet->AutoGen = editable_;
    // The list stays locked even in an editable form. Changes to it go through TListRights, which
    // lifts the lock for a single operation.
    kvDataSet->CanInsert = kvDataSet->CanEdit = kvDataSet->CanDelete = false;
    for (const char* name : {"PERIOD", "PERM", "NUMREG"})
        kvDataSet->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 250;
    for (const char* name : {"RAZRDATEB", "RAZRDATEE", "DATEV"})
        kvDataSet->AddField<TDateField>(QLatin1String(name), fkCalculated);
    kvDataSet->OnCalcFields = [this](TDataSet* d) { calcCalculation(d); };
    // KV is taken from period_ at each opening, so closing and reopening the list is enough to
    // switch it to another period.
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("KV")).SetAsInteger(period_);
    };
    kvDataSet->AfterScroll = [this](TDataSet*) { calculationChanged(); };

    buildPollutants();

    BKF = CreateDataSet();
    BKF->Name = QStringLiteral("BKF");
    BKF->SetTablename(QStringLiteral("BKF"));
    BKF->SelectSQL().SetText(QStringLiteral("select * from bkf where year_=:YEAR_ and kodp=:KODP and reg=:REG"));
    BKF->AutoGen = editable_;
    BKF->PostAfterEdit = true;
    LockDataSetIfReadOnly(BKF);
    // A new coefficient row without a year gets the year of the form; otherwise the query by YEAR_
    // would not find it again.
    BKF->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        if (TField* year = d->FieldByName(QStringLiteral("YEAR_")); year->IsNull())
            year->SetAsInteger(year_);
    };
    // Commits the change but keeps the transaction context, so the other open datasets can go on
    // reading.
    BKF->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    BKFSource = new TDataSource(BKF);

    VsvDS = CreateDataSet();
    VsvDS->Name = QStringLiteral("VsvDS");
    // The pollutants of the current permit. They have no grid here and serve as the source for
    // ImportFromRazr.
    VsvDS->SelectSQL().SetText(QStringLiteral("select * from vsv where id=:PERM_ID order by sost desc, nzv"));

    KVGrid1 = new TKVGrid(DocPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->ReadOnly = true;
    KVGrid1->SetOptions(TGridOptions(dgTitles) | dgRowSelect | dgAlwaysShowSelection | dgIndicator);
    KVGrid1->SetDataSource(DataSource);
    const std::pair<const char*, const char*> calculationColumns[] = {
        {"NUMREG", "№ разрешения"}, {"DATEV", "Дата выдачи"}, {"RAZRDATEB", "Действует с"}, {"RAZRDATEE", "Действует до"}};
    for (const auto& [field, title] : calculationColumns)
        AddGridColumn(KVGrid1, QLatin1String(field), QString::fromUtf8(title), QString(), true)->SetWidth(90);

    buildPanels();
    buildActions();

    // Has to run before the list is read, because calcCalculation looks up each linked permit in
    // permits_.
    loadPermits();
    // Setting the index from code does not emit activated, so this does not start ChangePeriod.
    PeriodBox->setCurrentIndex(period_);
    FormCreate();
    // The links are repaired before rebuildCalculations reads the list again, so the rows it shows
    // carry the repaired PERM_ID.
    TPaymentPeriods(*DM, CurKODP, CurRegion, year_, period_).RepairPermitLinks();
    openCoefficients();
    rebuildCalculations();
    showCaption();
    RegEdit->setText(
        DM->GetSQL(QStringLiteral("select first 1 reg867s from getreginfo(:KODP, :REG)"), {CurKODP, CurRegion}));
    RegionEdit->setText(CurRegionName);
    OkatoEdit->setText(DM->GetSQL(QStringLiteral("select okcm from b0002 where kod=:KOD"), {CurKODP}));
    YearEdit->setText(QString::number(year_));
    DBGrid->setFocus();
}

// The edits and grids are children of the form and are destroyed only after this body, by the base
// classes. They are detached first so that they do not keep pointers to the sources deleted here.
TPaymentListForm::~TPaymentListForm()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    KVGrid1->SetDataSource(nullptr);
    DBGrid->SetDataSource(nullptr);
    delete ZVSource;
    delete BKFSource;
}

// Sets up the pollutant rows of one calculation and their grid. The calculated fields are filled
// by calcPollutant on display, while the stored emissions and sums are filled by completePollutant
// before each post.
void TPaymentListForm::buildPollutants()
{
    ZVDS = CreateDataSet();
    ZVDS->Name = QStringLiteral("ZVDS");
    ZVDS->SetTablename(QStringLiteral("PAYMENT_AIR_POLL"));
    ZVDS->SelectSQL().SetText(QStringLiteral("select * from payment_air_poll where id=:ID\norder by code"));
    ZVDS->AutoGen = true;
    ZVDS->PostAfterEdit = true;
    ZVDS->AddField<TIntegerField>(QStringLiteral("NPP"), fkCalculated);
    for (const char* name : {"NZV", "NAMEZV"})
        ZVDS->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 500;
    for (const char* name : {"NORMPDV", "NORMVSV", "NORMSLIM", "KIND"})
        ZVDS->AddField<TFloatField>(QLatin1String(name), fkCalculated)->DisplayFormat = QStringLiteral("0.00");
    for (const char* name : {"SUMALL", "SUMPRIV", "SUMALLPRIV"})
        ZVDS->AddField<TFloatField>(QLatin1String(name), fkCalculated)->DisplayFormat = QStringLiteral("0.00");
    ZVDS->OnCalcFields = [this](TDataSet* d) { calcPollutant(d); };
    // Ties a new row to the selected calculation; without the ID the query by id would not return
    // it.
    ZVDS->OnNewRecord = [this](TDataSet* d) { d->FieldByName(QStringLiteral("ID"))->SetAsVariant(calculationId()); };
    ZVDS->BeforePost = [this](TDataSet* d) { completePollutant(d); };
    ZVDS->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        ShowFeeTotals();
    };
    // Removing the last pollutant also clears the marks of who formed the calculation and when.
    // This comes before the commit so that the commit covers both changes.
    ZVDS->AfterDelete = [this](TDataSet*) {
        if (ZVDS->IsEmpty())
            clearFormed();
        DM->MainTR.CommitRetaining();
        ShowFeeTotals();
    };
    // The handlers and formats are set again at each opening, and ZVDS is reopened whenever
    // another calculation is selected.
    ZVDS->AfterOpen = [this](TDataSet*) {
        for (const char* name : {"PDV", "VSV"})
            ZVDS->FieldByName(QLatin1String(name))->OnSetText = [this](TField* field, const QString& text) {
                const QString value = text.trimmed();
                // A lone decimal separator counts as no entry: "," clears the field, while " 1,5 "
                // is passed on as "1,5".
                const bool empty = value.isEmpty() || value == QLatin1String(",") || value == QLatin1String(".");
                ZVDS->SetFieldTextAndPost(field, empty ? QString() : value);
            };
        // Tonnes to four decimals, roubles to kopecks.
        for (const char* name : {"PDV", "VSV", "EMISS_FACT", "EMISS_PRIV", "EMISS_PDV", "EMISS_VSV", "EMISS_SLIM"})
            ZVDS->FieldByName(QLatin1String(name))->DisplayFormat = QStringLiteral("0.####");
        for (const char* name : {"SUM_PDV", "SUM_VSV", "SUM_SLIM", "SUM_PRIV"})
            ZVDS->FieldByName(QLatin1String(name))->DisplayFormat = QStringLiteral("0.00");
        // A missing number and a zero are both shown as blank, in line with calcPollutant, which
        // looks up a norm only for numbers above zero.
        ZVDS->FieldByName(QStringLiteral("NUM"))->OnGetText = [](TField* field, QString& text, bool) {
            text = field->IsNull() || field->AsInteger() == 0 ? QString() : field->AsString();
        };
    };
    ZVDS->OnPostError = DuplicatePollutantHandler(this, ZVDS, [this](TDataSet* d, EDatabaseError& e, TDataAction& a) {
        PostError(d, e, a);
    });
    LockDataSetIfReadOnly(ZVDS);
    if (!editable_)
        ZVDS->CanInsert = ZVDS->CanEdit = ZVDS->CanDelete = false;
    ZVSource = new TDataSource(ZVDS);

    DBGrid->SetDataSource(ZVSource);
    DBGrid->ReadOnly = !editable_;
    const std::pair<const char*, const char*> columns[] = {
        {"NPP", "№ п/п"}, {"CODE", "Код ЗВ"}, {"NUM", "Номер"}, {"PDV", "ПДВ"}, {"VSV", "ВСВ"},
        {"EMISS_FACT", "Фактический выброс"}, {"EMISS_PRIV", "Льготный выброс"}, {"NORMPDV", "Норматив за ПДВ"},
        {"NORMVSV", "Норматив за ВСВ"}, {"NORMSLIM", "Сверхлимит"}, {"KIND", "Коэф. инд."}};
    int index = 0;
    for (const auto& [field, title] : columns) {
        // Columns 0 to 2 (NPP, CODE, NUM) are filled by the row count or the picker, 3 to 6 are
        // typed, and from 7 on they are calculated. updateActions, VubActExecute and resizeColumns
        // rely on the same positions, so moving a column means changing them too.
        const bool readOnly = index < 3 || index >= 7;
        AddGridColumn(DBGrid, QLatin1String(field), QString::fromUtf8(title), QString(), readOnly)
            ->SetWidth(index == 0 ? 40 : 90);
        ++index;
    }
    DBGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { VubActExecute(); })(); };
}

// Builds the form around the inherited DBGrid: the region bar and the splitter go above it, the
// details of the current pollutant into Panel2, and the totals below that.
void TPaymentListForm::buildPanels()
{
    auto* content = static_cast<QVBoxLayout*>(DocPanel->layout());
    // The position of DBGrid before anything is inserted. The region bar takes this place and the
    // splitter the next one, which pushes the grid down below both.
    const int at = content->indexOf(DBGrid);

    OblPanel = new QWidget(DocPanel);
    OblPanel->setObjectName(QStringLiteral("OblPanel"));
    auto* region = new QHBoxLayout(OblPanel);
    region->setContentsMargins(4, 2, 4, 2);
    region->addWidget(new QLabel(QStringLiteral("Субъект РФ   "), OblPanel));
    RegionEdit = ReadOnlyEdit(OblPanel, "RegionEdit", 0);
    region->addWidget(RegionEdit, 1);
    content->insertWidget(at, OblPanel);

    auto* top = new QSplitter(DocPanel);
    top->setObjectName(QStringLiteral("TopSplitter"));
    CalcPanel = new QWidget(top);
    CalcPanel->setObjectName(QStringLiteral("CalcPanel"));
    auto* grid = new QGridLayout(CalcPanel);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("Повышающий коэффициент:"), CalcPanel), 0, 0);
    KFEdit = BoundEdit(CalcPanel, BKFSource, QStringLiteral("KEC"), true, 80);
    KFEdit->setObjectName(QStringLiteral("KFEdit"));
    grid->addWidget(KFEdit, 0, 1);
    KfButton = new QPushButton(QStringLiteral("..."), CalcPanel);
    KfButton->setObjectName(QStringLiteral("KfButton"));
    KfButton->setFixedWidth(30);
    KfButton->setVisible(editable_);
    grid->addWidget(KfButton, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Расчетный период:"), CalcPanel), 1, 0);
    PeriodBox = new QComboBox(CalcPanel);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    // The index of an entry is the period number itself, 0 for the year and 1 to 4 for the
    // quarters, and goes to ChangePeriod unconverted. Entries must not be reordered.
    PeriodBox->addItems({QStringLiteral("Год"), QStringLiteral("1 квартал"), QStringLiteral("2 квартал"),
                         QStringLiteral("3 квартал"), QStringLiteral("4 квартал")});
    grid->addWidget(PeriodBox, 1, 1);
    YearEdit = new QLineEdit(CalcPanel);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    // The backslashes make 2 and 0 fixed characters, so only the last two digits can be typed: 24
    // gives 2024.
    YearEdit->setInputMask(QStringLiteral("\\2\\099;1; "));
    YearEdit->setFixedWidth(50);
    grid->addWidget(YearEdit, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Регистрационный №"), CalcPanel), 2, 0);
    RegEdit = ReadOnlyEdit(CalcPanel, "RegEdit", 160);
    grid->addWidget(RegEdit, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("ОКАТО:"), CalcPanel), 3, 0);
    OkatoEdit = ReadOnlyEdit(CalcPanel, "OkatoEdit", 160);
    grid->addWidget(OkatoEdit, 3, 1, 1, 2);
    grid->setRowStretch(4, 1);
    top->addWidget(CalcPanel);
    top->addWidget(KVGrid1);
    top->setStretchFactor(1, 1);
    top->setFixedHeight(130);
    content->insertWidget(at + 1, top);

    // The current pollutant under the grid.
    auto* detail = new QGridLayout(Panel2);
    detail->setContentsMargins(4, 2, 4, 2);
    Panel2->setFixedHeight(150);
    detail->addWidget(BoundEdit(Panel2, ZVSource, QStringLiteral("NZV")), 0, 0, 1, 4);
    detail->addWidget(BoundEdit(Panel2, ZVSource, QStringLiteral("NAMEZV")), 0, 4, 1, 2);
    const char* headings[] = {"в пределах ПДВ", "в пределах ВСВ", "сверх лимита", "всего"};
    for (int i = 0; i < 4; ++i)
        detail->addWidget(new QLabel(QString::fromUtf8(headings[i]), Panel2), 1, 1 + i);
    // Lays out one line of bound edits. A null field leaves its cell empty but still advances the
    // column, so the remaining fields stay under their headings.
    const auto row = [this, detail](int line, const QString& caption, std::initializer_list<const char*> fields) {
        detail->addWidget(new QLabel(caption, Panel2), line, 0);
        int column = 1;
        for (const char* field : fields) {
            if (field) {
                TDBEdit* edit = BoundEdit(Panel2, ZVSource, QLatin1String(field), true, 100);
                // The line number keeps the object names distinct, since some fields appear twice:
                // SUM_VSV becomes SUM_VSVEdit3 and SUM_VSVEdit5.
                edit->setObjectName(QStringLiteral("%1Edit%2").arg(QLatin1String(field)).arg(line));
                detail->addWidget(edit, line, column);
            }
            ++column;
        }
    };
    row(2, QStringLiteral("Выброс загрязняющего вещества, т"), {"EMISS_PDV", "EMISS_VSV", "EMISS_SLIM", nullptr});
    row(3, QStringLiteral("Плата за выброс ЗВ, без учета льгот руб"), {"SUM_PDV", "SUM_VSV", "SUM_SLIM", "SUMALL"});
    row(4, QStringLiteral("Сумма льгот, руб."), {"SUM_PRIV", nullptr, nullptr, nullptr});
    // Privileges reduce only the part within the PDV. The VSV and over-limit cells therefore show
    // the same fields as the line before privileges.
    row(5, QStringLiteral("Плата за выброс ЗВ, руб."), {"SUMPRIV", "SUM_VSV", "SUM_SLIM", "SUMALLPRIV"});
    detail->setColumnStretch(6, 1);

    TotalsPanel = new QWidget(DocPanel);
    TotalsPanel->setObjectName(QStringLiteral("TotalsPanel"));
    auto* totals = new QGridLayout(TotalsPanel);
    totals->setContentsMargins(4, 2, 4, 2);
    for (int i = 0; i < 4; ++i)
        totals->addWidget(new QLabel(QString::fromUtf8(headings[i]), TotalsPanel), 0, 1 + i);
    // Takes the addresses of the label members and stores the new labels in them, so ShowFeeTotals
    // must not run before this. Labels and names are walked in step, and a null label skips its
    // cell but still uses up its name.
    const auto totalRow = [this, totals](int line, const QString& caption, std::initializer_list<QLabel**> labels,
                                         std::initializer_list<const char*> names) {
        totals->addWidget(new QLabel(caption, TotalsPanel), line, 0);
        auto name = names.begin();
        int column = 1;
        for (QLabel** label : labels) {
            if (label) {
                *label = TotalLabel(TotalsPanel, *name);
                totals->addWidget(*label, line, column);
            }
            ++name;
            ++column;
        }
    };
    totalRow(1, QStringLiteral("Плата по данному расчету, руб"), {&Rsg1SText, &Rsg2SText, &LimgSText, &AllSText},
             {"Rsg1SText", "Rsg2SText", "LimgSText", "AllSText"});
    totalRow(2, QStringLiteral("Сумма льгот, руб"), {&SumRazrLgotText, nullptr, nullptr, nullptr},
             {"SumRazrLgotText", nullptr, nullptr, nullptr});
    totalRow(3, QStringLiteral("Плата по данному расчету с учетом льгот, руб"),
             {&Rsg1TextL, &Rsg2TextL, &LimgTextL, &AllTextL}, {"Rsg1TextL", "Rsg2TextL", "LimgTextL", "AllTextL"});
    totals->setColumnStretch(5, 1);
    // The index is looked up afresh, because the widgets inserted above have shifted Panel2.
    content->insertWidget(content->indexOf(Panel2) + 1, TotalsPanel);

    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    connect(KfButton, &QPushButton::clicked, this, guarded([this] { KfButtonClick(); }));
    connect(PeriodBox, &QComboBox::activated, this, guarded([this] { ChangePeriod(PeriodBox->currentIndex(), year_); }));
    connect(YearEdit, &QLineEdit::editingFinished, this, guarded([this] {
                const int year = YearEdit->text().trimmed().toInt();
                // editingFinished is also emitted when the edit merely loses focus. Comparing with
                // year_ avoids reopening everything when the year has not changed, and an empty
                // text converts to 0 and is ignored.
                if (year > 0 && year != year_)
                    ChangePeriod(period_, year);
            }));
}

// Adds the form's own actions and menus to the inherited ones and rewires those inherited actions
// that behave differently here. Handlers that can fail run through ShowingErrors.
void TPaymentListForm::buildActions()
{
    AddAct->setToolTip(QStringLiteral("Новое вещество"));
    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"));
    ImportFromRazrAct = AddFormAction(this, "ImportFromRazrAct", QStringLiteral("Перенос веществ из разрешения"));
    FormAct = AddFormAction(this, "FormAct", QStringLiteral("Сформировать по данным инвентаризации "));
    CopyZVAct = AddFormAction(this, "CopyZVAct", QStringLiteral("Перенос веществ из другого периода"));
    CalcAction = AddFormAction(this, "CalcAction", QStringLiteral("Пересчитать"));
    RazrAct = AddFormAction(this, "RazrAct", QStringLiteral("Разрешения"), QStringLiteral("Разрешения на выброс"));
    NormAct = AddFormAction(this, "NormAct", QStringLiteral("Нормативы платы за стационарные источники"));
    PrintNAct = AddFormAction(this, "PrintNAct", QStringLiteral("Расчет платы по приказу от 05.04.2007 №204"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Расчет платы по приказу от 27.03.2008 №182"));
    FillItem = MainMenu->addMenu(QStringLiteral("Заполнить"));
    FillItem->setObjectName(QStringLiteral("FillItem"));
    FillItem->addActions({ImportFromRazrAct, FormAct, CopyZVAct});
    NormItem = MainMenu->addMenu(QStringLiteral("Нормативы"));
    NormItem->setObjectName(QStringLiteral("NormItem"));
    NormItem->addAction(NormAct);
    PrintItem = MainMenu->addMenu(QStringLiteral("Печать"));
    PrintItem->setObjectName(QStringLiteral("PrintItem"));
    PrintItem->addActions({PrintNAct, PrintAct});
    for (QMenu* menu : {FillItem, NormItem, PrintItem}) {
        auto* button = new QToolButton(ToolBar2);
        button->setObjectName(menu->objectName() + QStringLiteral("Button"));
        button->setText(menu->title());
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(menu);
        button->setAutoRaise(true);
        ToolBar2->addWidget(button);
        // Variant 2 has no printing. The toolbar button and the menu entry are separate objects,
        // so each is hidden on its own, the entry further below.
        if (menu == PrintItem && Variant == 2)
            button->setVisible(false);
    }
    if (Variant == 2) {
        FormAct->setVisible(false);
        PrintItem->menuAction()->setVisible(false);
    }
    FileItem->removeAction(CopyAct);
    CopyAct->setVisible(false);
    for (QAction* action : {AddAct, DelAct, VubAct, CalcAction, RazrAct})
        ToolBar1->addAction(action);

    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    // Drops every existing receiver of the signal, so that the inherited reaction does not run
    // beside the new one. It has to come before the connect, or it would remove that too.
    disconnect(AddAct, &QAction::triggered, nullptr, nullptr);
    connect(AddAct, &QAction::triggered, this, guarded([this] {
                if (!editable_ || !ZVDS->Active())
                    return;
                DBGrid->setFocus();
                ZVDS->Append();
                // Moves to the code column for the choice that follows. VubActExecute finds the
                // row in insert state and cancels it if the picker is dismissed.
                DBGrid->SetSelectedIndex(1);
                VubActExecute();
            }));
    disconnect(DelAct, &QAction::triggered, nullptr, nullptr);
    connect(DelAct, &QAction::triggered, this, guarded([this] { DeleteCurrent(); }));
    connect(VubAct, &QAction::triggered, this, guarded([this] { VubActExecute(); }));
    connect(ImportFromRazrAct, &QAction::triggered, this, guarded([this] { ImportFromRazr(); }));
    connect(FormAct, &QAction::triggered, this, guarded([this] { FormFromInventory(); }));
    connect(CopyZVAct, &QAction::triggered, this, guarded([this] { CopyZVActExecute(); }));
    connect(CalcAction, &QAction::triggered, this, guarded([this] { RecalculatePollutants(); }));
    connect(RazrAct, &QAction::triggered, this, guarded([this] {
                {
                    // The inner block destroys the permit form before the refresh. Permits may
                    // have been changed there, so the terms, the links and the calculations are
                    // all read again afterwards.
                    TListRazrForm permits(this);
                    permits.setWindowTitle(QStringLiteral("Разрешения на выброс"));
                    permits.ShowModal();
                }
                RefreshCalculations();
            }));
    connect(NormAct, &QAction::triggered, this, guarded([this] { TB306Form(this, period_).ShowModal(); }));
    connect(PrintNAct, &QAction::triggered, this, guarded([this] { Print(QStringLiteral("payment_air.dbr")); }));
    connect(PrintAct, &QAction::triggered, this, guarded([this] { Print(QStringLiteral("payment_air182.dbr")); }));
    disconnect(HelpAct, &QAction::triggered, nullptr, nullptr);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\payment"), QStringLiteral("1.html")); });
    disconnect(NormDocAct, &QAction::triggered, nullptr, nullptr);
    connect(NormDocAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("payment_nmd"), QStringLiteral("204.htm")); });
    // The state of the actions depends on the focus and the selected grid column, so it is polled
    // five times a second instead of being tied to single signals.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { updateActions(); });
    idle->start(200);
}

// "Delete" follows the list that has the focus, the same test that DeleteCurrent uses to decide
// what it removes.
void TPaymentListForm::updateActions()
{
    const bool listFocused = KVGrid1->hasFocus();
    // The casts bring both branches to the common base type, which the conditional expression
    // needs.
    TDataSet* focusedList = listFocused ? static_cast<TDataSet*>(kvDataSet) : static_cast<TDataSet*>(ZVDS);
    AddAct->setEnabled(editable_);
    DelAct->setEnabled(editable_ && focusedList->Active() && !focusedList->IsEmpty());
    const int column = DBGrid->SelectedIndex();
    // The picker replaces the code and number, so it is offered only while one of the first three
    // columns of the pollutant grid is selected.
    VubAct->setEnabled(editable_ && !listFocused && column >= 0 && column < 3);
    ImportFromRazrAct->setEnabled(permitId() > 0);
    FormAct->setEnabled(editable_);
    const bool printable = kvDataSet->Active() && Variant != 2;
    PrintNAct->setEnabled(printable);
    PrintAct->setEnabled(printable);
}

// Returns 0 when no calculation is selected; callers test for it before they change anything.
qint64 TPaymentListForm::calculationId() const
{
    if (!kvDataSet->Active() || kvDataSet->IsEmpty())
        return 0;
    return kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant().toLongLong();
}

// Returns 0 both without a calculation and for one without a permit. CopyFromPeriod relies on this
// when it compares with coalesce(perm_id, 0).
qint64 TPaymentListForm::permitId() const
{
    if (!kvDataSet->Active() || kvDataSet->IsEmpty())
        return 0;
    const TField* permit = kvDataSet->FieldByName(QStringLiteral("PERM_ID"));
    return permit->IsNull() ? 0 : permit->AsVariant().toLongLong();
}

// Keeps the permit terms in memory by id, so that calcCalculation needs no query per row. The row
// indexes follow the column order of the select.
void TPaymentListForm::loadPermits()
{
    permits_.clear();
    for (const QVariantList& row : DM->QueryRows(
             QStringLiteral("select id, numreg, datev, datebegin, dateend from razrvbr where kodp=:KODP and reg=:REG"),
             {CurKODP, CurRegion}))
        permits_[row[0].toLongLong()] =
            TPermitTerm{row[0].toLongLong(), row[1].toString(), row[2].toDate(), row[3].toDate(), row[4].toDate()};
}

// Has to run again after a change of year, since the coefficient is stored per year, enterprise
// and region.
void TPaymentListForm::openCoefficients()
{
    BKF->Close();
    BKF->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(year_);
    BKF->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    BKF->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    BKF->Open();
}

// Missing calculations are created before the list is opened, so the same reading already shows
// them. A read-only form, a region code shorter than two characters or an empty enterprise code
// skips the creation and just reads.
void TPaymentListForm::rebuildCalculations()
{
    if (editable_ && CurRegion.length() >= 2 && !CurKODP.isEmpty())
        TPaymentPeriods(*DM, CurKODP, CurRegion, year_, period_).CreateMissingCalculations();
    kvDataSet->Close();
    kvDataSet->Open();
    kvDataSet->FetchAll();
    kvDataSet->First();
    // Called directly so that the pollutants and totals are brought up to date even if First did
    // not move the cursor, as in an empty list.
    calculationChanged();
    resizeColumns();
}

void TPaymentListForm::RefreshCalculations()
{
    // A pollutant still being edited is posted first, while the list still stands on the
    // calculation it belongs to.
    if (Editing(ZVDS))
        ZVDS->Post();
    openCoefficients();
    loadPermits();
    TPaymentPeriods(*DM, CurKODP, CurRegion, year_, period_).RepairPermitLinks();
    rebuildCalculations();
}

// Fills the period and permit columns of a calculation. There are three cases: a linked permit, a
// remembered permit number without a link, and no permit at all.
void TPaymentListForm::calcCalculation(TDataSet* d)
{
    const int kv = d->FieldByName(QStringLiteral("KV"))->AsInteger();
    const QString year = d->FieldByName(QStringLiteral("YEAR_"))->AsString();
    // KV 0 gives "2024 год", KV 2 gives "2 квартал 2024 года".
    d->FieldByName(QStringLiteral("PERIOD"))
        ->SetAsString(kv <= 0 ? year + QStringLiteral(" год")
                              : QString::number(kv) + QStringLiteral(" квартал ") + year + QStringLiteral(" года"));
    const TField* permitField = d->FieldByName(QStringLiteral("PERM_ID"));
    const qint64 permit = permitField->IsNull() ? 0 : permitField->AsVariant().toLongLong();
    if (permit != 0) {
        // A linked permit that is not among the loaded ones leaves the permit columns empty.
        const auto found = permits_.find(permit);
        if (found == permits_.end())
            return;
        const TPermitTerm& term = found->second;
        d->FieldByName(QStringLiteral("PERM"))
            ->SetAsString(QStringLiteral("№%1 от %2").arg(term.Number, ShortDateText(term.IssueDate)));
        d->FieldByName(QStringLiteral("RAZRDATEB"))->SetAsVariant(term.Begin);
        d->FieldByName(QStringLiteral("RAZRDATEE"))->SetAsVariant(term.End);
        d->FieldByName(QStringLiteral("NUMREG"))->SetAsString(term.Number);
        d->FieldByName(QStringLiteral("DATEV"))->SetAsVariant(term.IssueDate);
        return;
    }
    // The link is gone but the calculation still carries a number, so PERM names the permit that
    // was not found. NUMREG reads "Без разрешения" in both cases without a link.
    const QString number = d->FieldByName(QStringLiteral("PERM_NUM"))->AsString();
    if (!number.isEmpty()) {
        d->FieldByName(QStringLiteral("PERM"))
            ->SetAsString(QStringLiteral("Разрешение не найдено (№%1 от %2)").arg(number, ShortDateText(DateOf(d, "PERM_DATE"))));
    } else {
        d->FieldByName(QStringLiteral("PERM"))->SetAsString(QStringLiteral("Без разрешения"));
    }
    d->FieldByName(QStringLiteral("NUMREG"))->SetAsString(QStringLiteral("Без разрешения"));
    // Without a permit the term shown is that of the calculation itself.
    d->FieldByName(QStringLiteral("RAZRDATEB"))->SetAsVariant(DateOf(d, "DATEB"));
    d->FieldByName(QStringLiteral("RAZRDATEE"))->SetAsVariant(DateOf(d, "DATEE"));
}

// Brings everything that depends on the selected calculation into line with it: fee_, permit_, the
// editable columns, the tooltip, the pollutants, the permit's pollutants and the totals.
void TPaymentListForm::calculationChanged()
{
    // While controls are disabled the cursor moves for internal reasons, and reopening the detail
    // datasets at each step would be wasted work.
    if (kvDataSet->ControlsDisabled())
        return;
    const qint64 id = calculationId();
    permit_ = TRazrVbr();
    if (id != 0) {
        // fee_ keeps the calculation as state. Permit() and the later norm lookups and row
        // completions refer to it, so it has to be set before them.
        fee_->SetCalculation(id);
        permit_ = fee_->Permit();
        const qint64 permit = permitId();
        const QString number = kvDataSet->FieldByName(QStringLiteral("PERM_NUM"))->AsString();
        const QString issued = ShortDateText(DateOf(kvDataSet, "PERM_DATE"));
        // The caption separates three cases: no link, a link for which fee_ found no permit, and a
        // permit that was found. The number and date come from the calculation, so the second case
        // can still name the permit.
        if (permit == 0)
            permit_.Caption = QStringLiteral("Без разрешения");
        else if (permit_.WithoutPermit)
            permit_.Caption = QStringLiteral("Не найдено (№%1 от %2)").arg(number, issued);
        else
            permit_.Caption = QStringLiteral("№%1 от %2").arg(number, issued);
    }
    // Without a permit the limits and the privileged emission cannot be typed; those columns are
    // locked and painted like a button. The actual emission stays editable.
    const bool withoutPermit = id == 0 || permit_.WithoutPermit;
    for (int i = 0; i < DBGrid->Columns().Count(); ++i) {
        TColumn* column = DBGrid->Columns()[i];
        const QString field = column->FieldName();
        if (field == QLatin1String("PDV") || field == QLatin1String("VSV") || field == QLatin1String("EMISS_PRIV")) {
            column->SetReadOnly(withoutPermit);
            column->SetColor(withoutPermit ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
        }
    }
    QString hint;
    if (id != 0) {
        // Kinds 1 and 2 give "Сформирован" and 4 gives "Загружен"; any other kind, including an
        // empty field, leaves the tooltip blank. markFormed writes kind 2.
        const int kind = kvDataSet->FieldByName(QStringLiteral("FORM_KIND"))->AsInteger();
        const QString how = kind == 1 || kind == 2 ? QStringLiteral("Сформирован")
                          : kind == 4            ? QStringLiteral("Загружен")
                                                 : QString();
        if (!how.isEmpty())
            hint = (how + QStringLiteral(" пользователем: ") +
                    kvDataSet->FieldByName(QStringLiteral("FORM_USER"))->AsString() + QLatin1Char(' ') +
                    kvDataSet->FieldByName(QStringLiteral("FORM_DATE"))->AsString())
                       .trimmed();
    }
    KVGrid1->setToolTip(hint);

    if (Editing(ZVDS))
        ZVDS->Post();
    ZVDS->Close();
    ZVDS->Params().ParamByName(QStringLiteral("ID")).SetValue(id);
    ZVDS->Open();
    VsvDS->Close();
    VsvDS->Params().ParamByName(QStringLiteral("PERM_ID")).SetValue(permitId());
    VsvDS->Open();
    ShowFeeTotals();
}

// Fills the display-only columns of a pollutant row, so nothing set here is saved. The stored sums
// it adds up come from completePollutant.
void TPaymentListForm::calcPollutant(TDataSet* d)
{
    if (const int number = d->RecNo(); number > 0)
        d->FieldByName(QStringLiteral("NPP"))->SetAsInteger(number);
    const int code = d->FieldByName(QStringLiteral("CODE"))->AsInteger();
    const int num = d->FieldByName(QStringLiteral("NUM"))->AsInteger();
    // The norm depends on the code and number together. Without a number, without a calculation or
    // when no norm is found, the norm columns stay blank.
    if (num > 0 && calculationId() != 0) {
        const TPollutantNorm norm = fee_->LookupNorm(code, num);
        if (norm.Found) {
            d->FieldByName(QStringLiteral("NZV"))->SetAsString(norm.Name);
            d->FieldByName(QStringLiteral("NORMPDV"))->SetAsFloat(norm.NormPdv);
            const TFeeMultipliers multipliers = fee_->Multipliers();
            // The other two rates are multiples of the PDV rate. If the rate were 100 and the
            // multipliers 5 and 25, NORMVSV would be 500 and NORMSLIM 2500.
            d->FieldByName(QStringLiteral("NORMVSV"))->SetAsFloat(norm.NormPdv * multipliers.Vsv);
            d->FieldByName(QStringLiteral("NORMSLIM"))->SetAsFloat(norm.NormPdv * multipliers.Slim);
            d->FieldByName(QStringLiteral("KIND"))->SetAsFloat(norm.Kind);
        }
    }
    const double sumPdv = FieldValue(d, "SUM_PDV").value_or(0);
    const double sumAll = sumPdv + FieldValue(d, "SUM_VSV").value_or(0) + FieldValue(d, "SUM_SLIM").value_or(0);
    const double privileges = FieldValue(d, "SUM_PRIV").value_or(0);
    d->FieldByName(QStringLiteral("SUMALL"))->SetAsFloat(sumAll);
    // Privileges come off the PDV part and hence off the whole. With sums of 100, 50 and 25 and
    // privileges of 10, SUMALL is 175, SUMPRIV 90 and SUMALLPRIV 165.
    d->FieldByName(QStringLiteral("SUMPRIV"))->SetAsFloat(sumPdv - privileges);
    d->FieldByName(QStringLiteral("SUMALLPRIV"))->SetAsFloat(sumAll - privileges);
    // The directory code is compared as an integer, so a stored "0301" matches 301. The query runs
    // each time the calculated fields of a row with a code are filled.
    if (code > 0)
        d->FieldByName(QStringLiteral("NAMEZV"))
            ->SetAsString(DM->GetSQL(QStringLiteral("select first 1 namek from klzav where cast(kdzv as integer)=:KDZV"),
                                     {code}));
}

// Runs before each post: copies the row into a TPollutantRow, lets fee_ complete it and writes the
// result back. Posting an unchanged row is therefore enough to recalculate it, which
// RecalculatePollutants makes use of.
void TPaymentListForm::completePollutant(TDataSet* d)
{
    TPollutantRow row;
    row.Id = d->FieldByName(QStringLiteral("ID"))->IsNull() ? calculationId()
                                                             : d->FieldByName(QStringLiteral("ID"))->AsVariant().toLongLong();
    row.Code = d->FieldByName(QStringLiteral("CODE"))->AsInteger();
    row.Num = FieldValue(d, "NUM");
    row.Pdv = FieldValue(d, "PDV");
    row.Vsv = FieldValue(d, "VSV");
    row.Fact = FieldValue(d, "EMISS_FACT");
    row.Priv = FieldValue(d, "EMISS_PRIV");
    // The typed amounts are checked before the calculation. An absent value is passed as such and
    // not as zero.
    for (const TOptional typed : {row.Pdv, row.Vsv, row.Fact, row.Priv})
        RefuseNegativeEmission(typed);
    fee_->CompleteRow(row);
    d->FieldByName(QStringLiteral("ID"))->SetAsVariant(row.Id);
    // The entered values are written back as well, because CompleteRow works on the same structure
    // and may have filled or changed them.
    SetFieldValue(d, "NUM", row.Num);
    SetFieldValue(d, "PDV", row.Pdv);
    SetFieldValue(d, "VSV", row.Vsv);
    SetFieldValue(d, "EMISS_FACT", row.Fact);
    SetFieldValue(d, "EMISS_PRIV", row.Priv);
    const std::pair<const char*, double> computed[] = {
        {"EMISS_PDV", row.EmissPdv}, {"EMISS_VSV", row.EmissVsv}, {"EMISS_SLIM", row.EmissSlim},
        {"SUM_PDV", row.SumPdv},     {"SUM_VSV", row.SumVsv},     {"SUM_SLIM", row.SumSlim},
        {"SUM_PRIV", row.SumPriv}};
    for (const auto& [name, value] : computed)
        d->FieldByName(QLatin1String(name))->SetAsFloat(value);
}

// Adds up the rows of the open dataset by walking through it, so it needs the posted rows and puts
// the cursor back afterwards.
void TPaymentListForm::ShowFeeTotals()
{
    // Disabled controls mean that a walk over the rows is already in progress. Leaving here keeps
    // the AfterPost of each row in RecalculatePollutants from moving the cursor in the middle of
    // its loop.
    if (!ZVDS->Active() || ZVDS->ControlsDisabled())
        return;
    double pdv = 0, vsv = 0, slim = 0, privileges = 0;
    const TBookmark bookmark = ZVDS->GetBookmark();
    ZVDS->DisableControls();
    {
        // Restores the position and the controls on every way out. A failure to return to the
        // bookmark is swallowed, because an exception leaving the guard would end the program and
        // EnableControls still has to run.
        const auto restore = qScopeGuard([&] {
            try {
                if (!bookmark.isEmpty() && ZVDS->BookmarkValid(bookmark))
                    ZVDS->GotoBookmark(bookmark);
            } catch (...) {
            }
            ZVDS->EnableControls();
        });
        for (ZVDS->First(); !ZVDS->Eof(); ZVDS->Next()) {
            // Each row is rounded to kopecks before it is added, so the total agrees with the
            // amounts shown: three rows of 0.004 give 0.00, not 0.01.
            pdv += RoundDigits(FieldValue(ZVDS, "SUM_PDV").value_or(0), 2);
            vsv += RoundDigits(FieldValue(ZVDS, "SUM_VSV").value_or(0), 2);
            slim += RoundDigits(FieldValue(ZVDS, "SUM_SLIM").value_or(0), 2);
            privileges += RoundDigits(FieldValue(ZVDS, "SUM_PRIV").value_or(0), 2);
        }
    }
    const auto money = [](double value) { return FormatFloat(QStringLiteral("0.00"), value); };
    const double all = pdv + vsv + slim;
    Rsg1SText->setText(money(pdv));
    Rsg2SText->setText(money(vsv));
    LimgSText->setText(money(slim));
    AllSText->setText(money(all));
    SumRazrLgotText->setText(money(privileges));
    // As in the rows, privileges lower only the PDV part and the grand total; the other two totals
    // are repeated unchanged.
    Rsg1TextL->setText(money(pdv - privileges));
    Rsg2TextL->setText(Rsg2SText->text());
    LimgTextL->setText(LimgSText->text());
    AllTextL->setText(money(all - privileges));
}

void TPaymentListForm::showCaption()
{
    // The names are loaded first because the caption takes PredprName from them.
    DM->LoadReportNames();
    QString caption = CurKODP + QStringLiteral("  ") + PredprName;
    if (year_ == 0)
        caption += QStringLiteral("    Проектные данные");
    else if (period_ == 0)
        caption += QStringLiteral("    Данные за ") + QString::number(year_) + QStringLiteral(" г.");
    else
        caption += QStringLiteral("    Данные за ") + QString::number(period_) + QStringLiteral(" квартал ") +
                   QString::number(year_) + QStringLiteral(" г.");
    YearLabel->setText(caption);
}

// The new period and year have to be in place before RefreshCalculations, whose queries read them.
// CurYear carries the year on beyond this form.
void TPaymentListForm::ChangePeriod(int period, int year)
{
    period_ = period;
    year_ = year;
    CurYear = year;
    StoreDefaultQuarter(period);
    RefreshCalculations();
    showCaption();
}

// Records on the current calculation when and by whom it was formed. The rights object lasts until
// after Post and locks the list again at the end.
void TPaymentListForm::markFormed()
{
    TListRights rights(kvDataSet);
    kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("FORM_DATE"))->SetAsDateTime(Now());
    kvDataSet->FieldByName(QStringLiteral("FORM_KIND"))->SetAsInteger(2);
    kvDataSet->FieldByName(QStringLiteral("FORM_USER"))->SetAsString(GetWindowsUserName());
    kvDataSet->Post();
}

// The opposite of markFormed, used when the last pollutant is deleted. Empty marks also let
// VubActExecute mark the calculation again with the next first pollutant.
void TPaymentListForm::clearFormed()
{
    if (calculationId() == 0)
        return;
    TListRights rights(kvDataSet);
    kvDataSet->Edit();
    for (const char* name : {"FORM_DATE", "FORM_KIND", "FORM_USER"})
        kvDataSet->FieldByName(QLatin1String(name))->Clear();
    kvDataSet->Post();
}

// Lets the user pick a code and number for the current row, or for a new one in an empty list.
// Posting at the end fills in the rest through completePollutant.
void TPaymentListForm::VubActExecute()
{
    if (!editable_ || calculationId() == 0)
        return;
    // A row already being edited, such as one just added by AddAct, goes straight to the picker.
    // Otherwise the choice works only from the first three columns.
    if (!Editing(ZVDS)) {
        if (DBGrid->SelectedIndex() > 2)
            return;
        if (ZVDS->IsEmpty())
            ZVDS->Append();
        else
            ZVDS->Edit();
    }
    TSelectZVForm picker(this, StationaryNormDocument(*DM, year_, period_));
    if (picker.ShowModal() != QDialog::Accepted || picker.ChosenCode == 0) {
        // Only a row that was being inserted is dropped; an existing one keeps its values.
        if (ZVDS->State() == dsInsert)
            ZVDS->Cancel();
        return;
    }
    // The first pollutant picked by hand marks the calculation as formed; a calculation that
    // already has a kind keeps its marks.
    if (ZVDS->RecordCount() <= 1 && kvDataSet->FieldByName(QStringLiteral("FORM_KIND"))->IsNull())
        markFormed();
    // The picker and markFormed have run since the first Edit, so the state is tested again before
    // the fields are written.
    if (!Editing(ZVDS))
        ZVDS->Edit();
    ZVDS->FieldByName(QStringLiteral("CODE"))->SetAsInteger(picker.ChosenCode);
    ZVDS->FieldByName(QStringLiteral("NUM"))->SetAsInteger(picker.ChosenNum);
    ZVDS->Post();
}

// Deletes by SQL, past ZVDS: AfterDelete does not run and the forming marks stay. ZVDS still holds
// the old rows, so callers have to close and reopen it before they append.
void TPaymentListForm::deleteAllPollutants()
{
    DM->ExecSQL(QStringLiteral("delete from payment_air_poll where id=:ID"), {calculationId()});
    DM->MainTR.CommitRetaining();
}

// Adds and posts one pollutant. The values are matched by position to the names below, the order
// in which CopyFromPeriod selects them.
void TPaymentListForm::appendPollutant(int code, const QVariantList& values)
{
    ZVDS->Append();
    ZVDS->FieldByName(QStringLiteral("CODE"))->SetAsInteger(code);
    const char* names[] = {"NUM", "EMISS_FACT", "EMISS_PRIV", "PDV", "VSV"};
    // NULL values are skipped, so those fields stay empty. A shorter list fills only the first
    // fields, and an empty one, as in ImportFromRazr, sets only the code.
    for (int i = 0; i < values.size() && i < 5; ++i)
        if (!values[i].isNull())
            ZVDS->FieldByName(QLatin1String(names[i]))->SetAsVariant(values[i]);
    ZVDS->Post();
}

// Replaces all pollutants of the calculation with those of its permit; without a permit nothing is
// deleted.
void TPaymentListForm::ImportFromRazr()
{
    if (permitId() <= 0)
        return;
    TWaitCursor wait;
    deleteAllPollutants();
    // Both datasets are reopened: VsvDS to read the permit as it is now, ZVDS to drop the rows
    // deleted by SQL.
    VsvDS->Close();
    VsvDS->Open();
    ZVDS->Close();
    ZVDS->Open();
    for (VsvDS->First(); !VsvDS->Eof(); VsvDS->Next())
        appendPollutant(VsvDS->FieldByName(QStringLiteral("KDZV"))->AsInteger());
    markFormed();
    ShowFeeTotals();
}

// Rebuilds the calculation from the inventory emissions. With confirmed set, neither the question
// nor the closing message appears.
void TPaymentListForm::FormFromInventory(bool confirmed)
{
    if (calculationId() == 0)
        return;
    if (!confirmed &&
        QMessageBox::question(this, QStringLiteral("Формирование платы по данным инвентаризации"),
                              QStringLiteral("Формирование расчета платы по данным инвентаризации.\r\nСтарые данные "
                                             "будут удалены.\r\nСформировать плату?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    {
        TWaitCursor wait;
        // With a permit its pollutants are loaded first, so those without an inventory emission
        // are listed too. Without one the list starts empty.
        if (permitId() > 0) {
            ImportFromRazr();
        } else {
            deleteAllPollutants();
            ZVDS->Close();
            ZVDS->Open();
        }
        for (const auto& [code, emission] : TPaymentPeriods(*DM, CurKODP, CurRegion, year_, period_).InventoryEmissions()) {
            // A pollutant from the permit gets its emission, others are added. If the permit lists
            // 301 and 337 and the inventory 301 and 2908, the result holds 301 and 2908 with
            // inventory emissions, and 337 without one.
            if (ZVDS->Locate(QStringLiteral("CODE"), code, {})) {
                ZVDS->Edit();
            } else {
                ZVDS->Append();
                ZVDS->FieldByName(QStringLiteral("CODE"))->SetAsInteger(code);
            }
            ZVDS->FieldByName(QStringLiteral("EMISS_FACT"))->SetAsFloat(emission);
            ZVDS->Post();
        }
        markFormed();
        ShowFeeTotals();
    }
    if (!confirmed)
        QMessageBox::information(this, QStringLiteral("Расчет платы"), QStringLiteral("Формирование закончено!"));
}

void TPaymentListForm::CopyZVActExecute()
{
    TSelPerForm dialog(this);
    dialog.SetYear(year_);
    // Suggests the preceding quarter, such as 2 for quarter 3. For quarter 1 and for the whole
    // year it suggests 0, the whole year.
    dialog.SetPeriod(period_ <= 1 ? 0 : period_ - 1);
    if (dialog.exec() == QDialog::Accepted)
        CopyFromPeriod(dialog.Period(), dialog.Year());
}

// Replaces the current pollutants with those of another period. The source rows are read in full
// before anything is deleted, so an empty source leaves the calculation untouched.
void TPaymentListForm::CopyFromPeriod(int period, int year)
{
    // Copying a period onto itself is refused, as the current rows are deleted before the copies
    // are added.
    if (period == period_ && year == year_) {
        QMessageBox::critical(this, QStringLiteral("Ошибка"), QStringLiteral("Нельзя копировать в тот же период."));
        return;
    }
    if (calculationId() == 0)
        return;
    std::vector<QVariantList> rows;
    {
        TWaitCursor wait;
        // Only a calculation with the same permit serves as the source; a missing permit counts as
        // 0 on both sides. The column order is the one appendPollutant expects.
        rows = DM->QueryRows(
            QStringLiteral("select p.code, p.num, p.emiss_fact, p.emiss_priv, p.pdv, p.vsv from payment_air_poll p "
                           "join payment_air a on a.id=p.id where a.kodp=:KODP and a.reg=:REG and a.year_=:YEAR_ and "
                           "a.kv=:KV and coalesce(a.perm_id, 0)=:PERM_ID order by p.numrow"),
            {CurKODP, CurRegion, year, period, permitId()});
    }
    if (rows.empty()) {
        QMessageBox::information(this, QStringLiteral("Расчет платы"), QStringLiteral("Нет веществ в выбранном периоде!"));
        return;
    }
    {
        TWaitCursor wait;
        deleteAllPollutants();
        ZVDS->Close();
        ZVDS->Open();
        // The first column is the code, and the remaining five go on as the values.
        for (const QVariantList& row : rows)
            appendPollutant(row[0].toInt(), row.mid(1));
        ShowFeeTotals();
    }
    QMessageBox::information(this, QStringLiteral("Расчет платы"), QStringLiteral("Перенос веществ закончен!"));
}

// Edits and posts each row without changing it, so that completePollutant calculates it again with
// the current norms and coefficients.
void TPaymentListForm::RecalculatePollutants()
{
    if (!ZVDS->Active())
        return;
    if (Editing(ZVDS))
        ZVDS->Post();
    const TBookmark bookmark = ZVDS->GetBookmark();
    // Disabled controls also make ShowFeeTotals return at once after each post. The totals are
    // shown once, after the loop.
    ZVDS->DisableControls();
    {
        const auto restore = qScopeGuard([&] {
            try {
                if (!bookmark.isEmpty() && ZVDS->BookmarkValid(bookmark))
                    ZVDS->GotoBookmark(bookmark);
            } catch (...) {
            }
            ZVDS->EnableControls();
        });
        const bool post = ZVDS->PostAfterEdit;
        // Switched off so that the loop alone decides when a row is posted. The guard below puts
        // the old setting back even if a post fails, and does so before the controls are enabled
        // again.
        ZVDS->PostAfterEdit = false;
        const auto back = qScopeGuard([&] { ZVDS->PostAfterEdit = post; });
        for (ZVDS->First(); !ZVDS->Eof(); ZVDS->Next()) {
            ZVDS->Edit();
            ZVDS->Post();
        }
    }
    // Stands outside the block because it does nothing while the controls are disabled.
    ShowFeeTotals();
}

// Deletes the calculation if its list has the focus, otherwise the current pollutant, in both
// cases after a question. Deleting a pollutant goes through AfterDelete, which commits and
// refreshes the totals.
void TPaymentListForm::DeleteCurrent()
{
    if (!editable_)
        return;
    if (KVGrid1->hasFocus()) {
        if (calculationId() == 0)
            return;
        if (QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Удалить расчет платы?"),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
            return;
        TListRights rights(kvDataSet);
        kvDataSet->Delete();
        DM->MainTR.CommitRetaining();
        // Reloads the pollutants for the row that is current now, or for none if the list has
        // become empty.
        calculationChanged();
        return;
    }
    if (!ZVDS->Active() || ZVDS->IsEmpty())
        return;
    if (QMessageBox::question(this, QStringLiteral("Внимание"),
                              QStringLiteral("Удалить вещество ") + ZVDS->FieldByName(QStringLiteral("NAMEZV"))->AsString() +
                                  QStringLiteral(" из расчета?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
        ZVDS->Delete();
}

void TPaymentListForm::KfButtonClick()
{
    // The dialog works on the current row of BKF, so a year without a coefficient first gets a new
    // one.
    if (BKF->IsEmpty() && BKF->State() != dsInsert)
        BKF->Append();
    {
        TKecForm dialog(this, BKF, false, year_);
        dialog.exec();
    }
    if (Editing(BKF))
        BKF->Post();
    // The stored sums were calculated when the rows were posted, so a changed coefficient reaches
    // them only through a new post.
    RecalculatePollutants();
}

// Gives the report its parameters as lines of name and value, such as "KV=2" for the second
// quarter. ID and IDR are 0 without a calculation or permit, and REG2 is the first two characters
// of the region code.
QString TPaymentListForm::PrintVariables() const
{
    return QStringLiteral("KV=%1\r\nID=%2\r\nIDR=%3\r\nREG2=%4")
        .arg(period_)
        .arg(calculationId())
        .arg(permitId())
        .arg(CurRegion.left(2));
}

void TPaymentListForm::Print(const QString& templateName)
{
    PrintReportByNameText(templateName, PrintVariables());
}

void TPaymentListForm::HideRegionBar()
{
    OblPanel->hide();
}

// Runs after each resize and each rebuild of the list. A grid with too few columns or no width yet
// is left as it is.
void TPaymentListForm::resizeColumns()
{
    const int listWidth = KVGrid1->viewport()->width();
    const int count = KVGrid1->Columns().Count();
    if (count > 1 && listWidth > 0) {
        // The first column gets about two shares. With 4 columns in 500 pixels the others get 500
        // / 5 = 100 each and the first 500 - 300 - 2 = 198.
        const int others = std::max(60, listWidth / (count + 1));
        for (int i = 1; i < count; ++i)
            KVGrid1->Columns()[i]->SetWidth(others);
        KVGrid1->Columns()[0]->SetWidth(std::max(60, listWidth - others * (count - 1) - 2));
    }
    const int gridWidth = DBGrid->viewport()->width();
    const int columns = DBGrid->Columns().Count();
    if (columns > 4 && gridWidth > 0) {
        int fixed = 0;
        for (int i : {0, 1, 2, columns - 1})
            fixed += DBGrid->Columns()[i]->Width();
        // The first three columns and the last keep their widths and the rest share what is left.
        // With 11 columns, 310 pixels of fixed ones and a width of 1010, each gets (1010 - 310 -
        // 12) / 7 = 98. Below 60 pixels the columns stop shrinking and may run past the edge.
        const int share = std::max(60, (gridWidth - fixed - 12) / (columns - 4));
        for (int i = 3; i < columns - 1; ++i)
            DBGrid->Columns()[i]->SetWidth(share);
    }
}

void TPaymentListForm::resizeEvent(QResizeEvent* event)
{
    TKvForm::resizeEvent(event);
    resizeColumns();
}

// Saves pending edits before the form closes. If a post or the commit fails, the error is shown
// and the form stays open, so the entry can be corrected instead of being lost.
void TPaymentListForm::closeEvent(QCloseEvent* event)
{
    try {
        // The coefficient is posted before the pollutant. A row that is open for editing but
        // unchanged is not posted, so a blank new row does not block closing.
        for (TDataSet* data : {static_cast<TDataSet*>(BKF), static_cast<TDataSet*>(ZVDS)})
            if (Editing(data) && data->Modified())
                data->Post();
        DM->MainTR.CommitRetaining();
    } catch (...) {
        ShowCurrentException(this);
        event->ignore();
        return;
    }
    TKvForm::closeEvent(event);
}

}   // namespace emissionfee
