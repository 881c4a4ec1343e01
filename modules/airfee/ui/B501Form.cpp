#include "modules/airfee/ui/B501Form.h"

#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/MobileFee.h"
#include "modules/airfee/ui/B402Form.h"
#include "modules/airfee/ui/CatAtForm.h"
#include "modules/airfee/ui/FeeFormHelpers.h"
#include "modules/airfee/ui/FeePrint.h"
#include "modules/airfee/ui/KecForm.h"

#include "shared/data/PostAfterEdit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Format.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace emissionfee {

namespace {

QString Money(double value)
{
    return FormatFloat(QStringLiteral("0.00"), value);
}

}   // namespace

TB501Form::TB501Form(QObject* caller, bool editable, int period) : TKv2Form(caller)
{
    setObjectName(QStringLiteral("B501Form"));
    setWindowTitle(QStringLiteral("Расчет платы за выбросы ЗВ транспортными средствами"));
    period_ = period >= 0 && period <= 4 ? period : 0;
    year_ = CurYear == 0 ? QDate::currentDate().year() : CurYear;
    CurYear = year_;
    editable_ = editable && !ReadOnlyMode && !CurRegion.isEmpty() && !CurKODP.isEmpty();
    fee_ = std::make_unique<TMobileFee>(*DM, CurKODP, CurRegion, year_, period_);

    kvDataSet->SetTablename(QStringLiteral("B0501"));
    kvDataSet->SelectSQL().SetText(
        QStringLiteral("select a.* from b0501 a right join spisokallprname(:KODP) b on a.kodp=b.kodp "
                       "where a.year_=:YEAR_ and a.kv=:KV and a.reg=:REG\norder by a.id"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    for (const char* name : {"NAMETOP", "EDIZM"})
        kvDataSet->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 250;
    for (const char* name : {"NPLT", "KIND"})
        kvDataSet->AddField<TFloatField>(QLatin1String(name), fkCalculated);
    for (const char* name : {"PLATAK", "SUMLGOTA", "PLATAKL"})
        kvDataSet->AddField<TFloatField>(QLatin1String(name), fkCalculated)->DisplayFormat = QStringLiteral("0.00");
    kvDataSet->OnCalcFields = [this](TDataSet* d) { calcFields(d); };
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        if (TParam* kv = kvDataSet->Params().FindParam(QStringLiteral("KV")))
            kv->SetAsInteger(period_);
    };
    kvDataSet->BeforePost = [this](TDataSet* d) { beforePost(d); };
    kvDataSet->AfterOpen = [this](TDataSet*) { afterOpen(); };
    kvDataSet->AfterPost = [this](TDataSet* d) {
        AfterPost(d);
        ShowTotals();
    };
    kvDataSet->AfterDelete = [this](TDataSet* d) {
        AfterDelete(d);
        ShowTotals();
    };
    LockDataSetIfReadOnly(kvDataSet);
    if (!editable_) {
        kvDataSet->CanInsert = kvDataSet->CanEdit = kvDataSet->CanDelete = false;
        DBGrid->ReadOnly = true;
    }

    BKF = CreateDataSet();
    BKF->Name = QStringLiteral("BKF");
    BKF->SetTablename(QStringLiteral("BKF"));
    BKF->SelectSQL().SetText(QStringLiteral("select * from bkf where year_=:YEAR_ and kodp=:KODP and reg=:REG"));
    BKF->AutoGen = true;
    BKF->PostAfterEdit = true;
    LockDataSetIfReadOnly(BKF);
    BKF->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        if (TField* year = d->FieldByName(QStringLiteral("YEAR_")); year->IsNull())
            year->SetAsInteger(year_);
    };
    BKF->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        ShowTotals();
    };
    BKFSource = new TDataSource(BKF);

    const std::pair<const char*, const char*> columns[] = {
        {"NAMETOP", "Наименование топлива"}, {"REGNUM", "Рег. номер"}, {"CAT", "Категория"}, {"KLASS", "Класс"},
        {"EDIZM", "Ед. изм."}, {"RASX", "Расход"}, {"LGOTA", "Льготы"}, {"NPLT", "Норматив"}, {"KIND", "Коэф. инд."},
        {"PLATAK", "Плата, руб."},
    };
    for (const auto& [field, title] : columns) {
        const QString name = QLatin1String(field);
        const bool computed = name == QLatin1String("EDIZM") || name == QLatin1String("NPLT") ||
                              name == QLatin1String("KIND") || name == QLatin1String("PLATAK") ||
                              name == QLatin1String("REGNUM");
        AddGridColumn(DBGrid, name, QString::fromUtf8(title), QString(), computed)
            ->SetWidth(name == QLatin1String("NAMETOP") ? 220 : 80);
    }
    fuelList_ = MakeLookupList(this, DataSource, QString(), QStringLiteral("KOD,KD"),
                               QStringLiteral("\"Наименование\""), QStringLiteral("NAME"));
    regNumList_ = MakeLookupList(this, DataSource, QString(), QStringLiteral("REGNUM,REGN"),
                                 QStringLiteral("\"Номер рег.\",\"Наименование\""), QStringLiteral("REGN;NAME"));
    catList_ = MakeLookupList(this, DataSource, QStringLiteral("select cat,name from catat order by cat"),
                              QStringLiteral("CAT,CAT"), QStringLiteral("Категория,Наименование"),
                              QStringLiteral("CAT;NAME"));
    klassList_ = MakeLookupList(this, DataSource, QStringLiteral("select klass, name from klassat order by klass"),
                                QStringLiteral("KLASS,KLASS"), QStringLiteral("Класс,\"\""), QStringLiteral("KLASS;NAME"));
    DBGrid->OnSelectedList = [this](QObject*, TLookupList*& list) { list = listOfSelectedColumn(); };
    DBGrid->OnDblClick = [this](QObject*) { VubActExecute(); };

    buildPanels();
    buildActions();
    PageControl1->setTabText(0, QStringLiteral("Передвижные источники"));
    PageControl1->tabBar()->hide();
    openData();
    FormCreate();
    YearEdit->setText(QString::number(year_));
    ShowTotals();
}

TB501Form::~TB501Form()
{
    KFEdit->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    delete BKFSource;
}

void TB501Form::buildPanels()
{
    auto* content = static_cast<QVBoxLayout*>(DocPanel->layout());
    const int at = content->indexOf(PageControl1);

    OblPanel = new QWidget(DocPanel);
    OblPanel->setObjectName(QStringLiteral("OblPanel"));
    auto* region = new QHBoxLayout(OblPanel);
    region->setContentsMargins(4, 2, 4, 2);
    region->addWidget(new QLabel(QStringLiteral("Субъект РФ   "), OblPanel));
    RegionEdit = ReadOnlyEdit(OblPanel, "RegionEdit", 400);
    RegionEdit->setText(CurRegionName);
    region->addWidget(RegionEdit, 1);
    content->insertWidget(at, OblPanel);

    Panel3 = new QWidget(DocPanel);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* grid = new QGridLayout(Panel3);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("Расчетный период"), Panel3), 0, 0);
    PeriodBox = new QComboBox(Panel3);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    PeriodBox->addItems({QStringLiteral("Год"), QStringLiteral("1 квартал"), QStringLiteral("2 квартал"),
                         QStringLiteral("3 квартал"), QStringLiteral("4 квартал")});
    PeriodBox->setCurrentIndex(period_);
    grid->addWidget(PeriodBox, 0, 1);
    YearEdit = new QLineEdit(Panel3);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setInputMask(QStringLiteral("9999"));
    YearEdit->setFixedWidth(50);
    grid->addWidget(YearEdit, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("год"), Panel3), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Повышающий коэффициент"), Panel3), 1, 0);
    KFEdit = BoundEdit(Panel3, BKFSource, QStringLiteral("KECP"), true, 80);
    KFEdit->setObjectName(QStringLiteral("KFEdit"));
    KFEdit->setToolTip(QStringLiteral("Коэффициент экологической ситуации"));
    grid->addWidget(KFEdit, 1, 1);
    KfButton = new QPushButton(QStringLiteral("..."), Panel3);
    KfButton->setObjectName(QStringLiteral("KfButton"));
    KfButton->setFixedWidth(30);
    KfButton->setVisible(editable_);
    KfButton->setEnabled(editable_);
    grid->addWidget(KfButton, 1, 2);
    RegLabel = new QLabel(QStringLiteral("Регистрационный №"), Panel3);
    RegLabel->setObjectName(QStringLiteral("RegLabel"));
    grid->addWidget(RegLabel, 0, 4);
    RegEdit = ReadOnlyEdit(Panel3, "RegEdit", 160);
    grid->addWidget(RegEdit, 0, 5);
    const QString number = fee_->RegistrationNumber(CurKODP, CurRegion);
    RegEdit->setText(number);
    RegLabel->setVisible(!number.isEmpty());
    RegEdit->setVisible(!number.isEmpty());
    grid->addWidget(new QLabel(QStringLiteral("ОКАТО"), Panel3), 1, 4);
    OkatoEdit = ReadOnlyEdit(Panel3, "OkatoEdit", 160);
    OkatoEdit->setText(DM->GetSQL(QStringLiteral("select okcm from b0002 where kod=:KOD"), {CurKODP}));
    grid->addWidget(OkatoEdit, 1, 5);
    grid->setColumnStretch(6, 1);
    content->insertWidget(at + 1, Panel3);

    // The current fuel's fee under the grid, the enterprise's totals below it.
    auto* rowPanel = new QGridLayout(Panel2);
    rowPanel->setContentsMargins(4, 2, 4, 2);
    const std::pair<const char*, const char*> rowFields[] = {
        {"PLATAK", "Плата за топливо, руб."}, {"SUMLGOTA", "Льгота, руб."}, {"PLATAKL", "Плата с учетом льгот, руб."}};
    int column = 0;
    for (const auto& [field, caption] : rowFields) {
        rowPanel->addWidget(new QLabel(QString::fromUtf8(caption), Panel2), 0, column++);
        rowPanel->addWidget(BoundEdit(Panel2, DataSource, QLatin1String(field), true, 100), 0, column++);
    }
    rowPanel->setColumnStretch(column, 1);

    auto* totals = new QWidget(DocPanel);
    totals->setObjectName(QStringLiteral("TotalsPanel"));
    auto* totalsLayout = new QGridLayout(totals);
    totalsLayout->setContentsMargins(4, 2, 4, 2);
    const std::pair<QLabel**, const char*> totalTexts[] = {
        {&PlataPerText, "Плата по предприятию за передвижные источники, руб"},
        {&LgotaPerText, "Сумма льгот, руб"},
        {&PlataPerLText, "Плата по предприятию за передвижные источники с учетом льгот, руб"}};
    int line = 0;
    for (const auto& [label, caption] : totalTexts) {
        totalsLayout->addWidget(new QLabel(QString::fromUtf8(caption), totals), line, 0);
        *label = new QLabel(totals);
        (*label)->setFrameShape(QFrame::StyledPanel);
        (*label)->setMinimumWidth(120);
        (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totalsLayout->addWidget(*label, line++, 1);
    }
    PlataPerText->setObjectName(QStringLiteral("PlataPerText"));
    LgotaPerText->setObjectName(QStringLiteral("LgotaPerText"));
    PlataPerLText->setObjectName(QStringLiteral("PlataPerLText"));
    totalsLayout->setColumnStretch(2, 1);
    content->insertWidget(content->indexOf(PageControl1) + 1, totals);
    Panel2->setFixedHeight(34);

    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    connect(KfButton, &QPushButton::clicked, this, guarded([this] { KfButtonClick(); }));
    connect(PeriodBox, &QComboBox::activated, this, guarded([this] { ChangePeriod(PeriodBox->currentIndex(), year_); }));
    connect(YearEdit, &QLineEdit::editingFinished, this, guarded([this] {
                const int year = YearEdit->text().trimmed().toInt();
                if (year > 0 && year != year_)
                    ChangePeriod(period_, year);
            }));
}

void TB501Form::buildActions()
{
    const auto action = [this](const char* name, const QString& caption) {
        QAction* made = AddFormAction(this, name, caption);
        return made;
    };
    VubAct = action("VubAct", QStringLiteral("Выбор"));
    PrintNPAct = action("PrintNPAct", QStringLiteral("Расчет платы за передвижные источники  по приказу от 05.04.2007 №204"));
    PrintAct = action("PrintAct", QStringLiteral("Расчет платы за передвижные источники  по приказу от 27.03.2008 №182"));
    NormToplAction = action("NormToplAction", QStringLiteral("Нормативы платы за топливо"));
    CatAction = action("CatAction", QStringLiteral("Категории автомобильной техники"));
    SprItem = MainMenu->addMenu(QStringLiteral("Справочники"));
    SprItem->setObjectName(QStringLiteral("SprItem"));
    SprItem->addActions({NormToplAction, CatAction});
    PrintItem = MainMenu->addMenu(QStringLiteral("Печать"));
    PrintItem->setObjectName(QStringLiteral("PrintItem"));
    PrintItem->addActions({PrintNPAct, PrintAct});
    for (QMenu* menu : {SprItem, PrintItem}) {
        auto* button = new QToolButton(ToolBar2);
        button->setObjectName(menu->objectName() + QStringLiteral("Button"));
        button->setText(menu->title());
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(menu);
        button->setAutoRaise(true);
        ToolBar2->addWidget(button);
    }
    ToolBar1->addAction(AddAct);
    ToolBar1->addAction(DelAct);
    ToolBar1->addAction(VubAct);
    if (!editable_)
        DelAct->setVisible(false);
    if (Variant == 2) {
        PrintItem->menuAction()->setVisible(false);
        for (QToolButton* button : ToolBar2->findChildren<QToolButton*>())
            if (button->menu() == PrintItem)
                button->setVisible(false);
    }

    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    connect(VubAct, &QAction::triggered, this, guarded([this] { VubActExecute(); }));
    const auto print = [this](const char* name) {
        return [this, name] {
            PrintReportByNameText(QLatin1String(name), QStringLiteral("KV=%1").arg(period_));
        };
    };
    connect(PrintNPAct, &QAction::triggered, this, guarded(print("b501_459.dbr")));
    connect(PrintAct, &QAction::triggered, this, guarded(print("b501_182.dbr")));
    connect(NormToplAction, &QAction::triggered, this, guarded([this] { TB402Form(this).exec(); }));
    connect(CatAction, &QAction::triggered, this, guarded([this] { TCatAtForm(this).exec(); }));
    disconnect(AddAct, &QAction::triggered, nullptr, nullptr);
    connect(AddAct, &QAction::triggered, this, guarded([this] {
                AddActExecute();
                DBGrid->SetSelectedIndex(0);
                VubActExecute();
            }));
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { UpdateFuelActions(); });
    idle->start(200);
    disconnect(HelpAct, &QAction::triggered, nullptr, nullptr);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air/payment"), QStringLiteral("2.html")); });
    disconnect(NormDocAct, &QAction::triggered, nullptr, nullptr);
    connect(NormDocAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("payment_nmd"), QStringLiteral("204.htm")); });
}

void TB501Form::openData()
{
    fee_ = std::make_unique<TMobileFee>(*DM, CurKODP, CurRegion, year_, period_);
    BKF->Close();
    BKF->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(year_);
    BKF->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    BKF->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    BKF->Open();
}

void TB501Form::afterOpen()
{
    if (TField* lgota = kvDataSet->FindField(QStringLiteral("LGOTA")))
        lgota->OnSetText = [this](TField* field, const QString& text) {
            field->SetData(QVariant());
            const TOptional value = PrivilegedConsumption(RemoveMaskBlanks(field, text), FieldValue(kvDataSet, "RASX"));
            if (value)
                field->SetAsFloat(*value);
            if (kvDataSet->PostAfterEdit && (kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert))
                PostAndEditAgain(*kvDataSet, kvDataSet->PostAfterEdit);
        };
    if (TField* number = kvDataSet->FindField(QStringLiteral("REGNUM")))
        number->OnChange = [this](TField* field) {
            const QString kodp = fee_->EnterpriseOfRegistration(field->AsString());
            if (!kodp.isEmpty())
                kvDataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(kodp);
        };
}

void TB501Form::calcFields(TDataSet* d)
{
    const int fuel = d->FieldByName(QStringLiteral("KOD"))->AsInteger();
    const int document = d->FieldByName(QStringLiteral("IDNORM"))->AsInteger();
    const TFuelNorm norm = fee_->FuelNorm(fuel, document);
    if (norm.Found) {
        d->FieldByName(QStringLiteral("NAMETOP"))->SetAsString(norm.Name);
        d->FieldByName(QStringLiteral("EDIZM"))->SetAsString(norm.Unit);
        d->FieldByName(QStringLiteral("NPLT"))->SetAsFloat(norm.Nplt);
    }
    const double kind = fee_->Kind(document);
    d->FieldByName(QStringLiteral("KIND"))->SetAsFloat(kind);
    const TFuelFee fee = ComputeFuelFee(FieldValue(d, "RASX"), FieldValue(d, "LGOTA"), norm.Nplt,
                                        fee_->IncreasingFactor(), kind);
    d->FieldByName(QStringLiteral("PLATAK"))->SetAsFloat(fee.Platak);
    d->FieldByName(QStringLiteral("SUMLGOTA"))->SetAsFloat(fee.SumLgota);
    d->FieldByName(QStringLiteral("PLATAKL"))->SetAsFloat(fee.PlatakL);
}

void TB501Form::beforePost(TDataSet* d)
{
    BeforePost(d);
    TField* document = d->FieldByName(QStringLiteral("IDNORM"));
    const int fuel = d->FieldByName(QStringLiteral("KOD"))->AsInteger();
    if (document->AsInteger() == 0 && fuel > 0)
        document->SetAsInteger(fee_->NormDocumentOf(fuel));
    if (TField* kv = d->FieldByName(QStringLiteral("KV")); kv->IsNull())
        kv->SetAsInteger(period_);
    if (TField* number = d->FieldByName(QStringLiteral("REGNUM")); number->IsNull() || number->AsString().isEmpty()) {
        const QString own = fee_->RegistrationNumber(d->FieldByName(QStringLiteral("KODP"))->AsString(),
                                                     d->FieldByName(QStringLiteral("REG"))->AsString());
        if (!own.isEmpty())
            number->SetAsString(own);
    }
}

void TB501Form::ShowTotals()
{
    if (!kvDataSet->Active())
        return;
    double platak = 0;
    double lgota = 0;
    const TBookmark bookmark = kvDataSet->GetBookmark();
    kvDataSet->DisableControls();
    {
        const auto restore = qScopeGuard([&] {
            try {
                if (!bookmark.isEmpty())
                    kvDataSet->GotoBookmark(bookmark);
            } catch (...) {
            }
            kvDataSet->EnableControls();
        });
        for (kvDataSet->First(); !kvDataSet->Eof(); kvDataSet->Next()) {
            platak += FieldValue(kvDataSet, "PLATAK").value_or(0);
            lgota += FieldValue(kvDataSet, "SUMLGOTA").value_or(0);
        }
    }
    PlataPerText->setText(Money(platak));
    LgotaPerText->setText(Money(lgota));
    PlataPerLText->setText(Money(platak - lgota));
}

void TB501Form::ChangePeriod(int period, int year)
{
    period_ = period;
    year_ = year;
    CurYear = year;
    StoreDefaultQuarter(period);
    kvDataSet->Close();
    openData();
    kvDataSet->Open();
    kvDataSet->FetchAll();
    ShowTotals();
}

void TB501Form::KfButtonClick()
{
    if (BKF->IsEmpty() && BKF->State() != dsInsert)
        BKF->Append();
    auto* dialog = new TKecForm(this, BKF, true, year_);
    dialog->exec();
    if (BKF->State() == dsEdit || BKF->State() == dsInsert)
        BKF->Post();
    kvDataSet->Refresh();
    ShowTotals();
}

TLookupList* TB501Form::listOfSelectedColumn()
{
    if (!editable_ || !kvDataSet->Active() || !DBGrid->SelectedColumn())
        return nullptr;
    const QString field = DBGrid->SelectedColumn()->FieldName();
    const bool fuelChosen = kvDataSet->FieldByName(QStringLiteral("KOD"))->AsInteger() > 0;
    TBoundSelect select;
    TLookupList* list = nullptr;
    if (field == QLatin1String("NAMETOP")) {
        list = fuelList_;
        select = fee_->FuelList();
    } else if (!fuelChosen) {
        return nullptr;
    } else if (field == QLatin1String("REGNUM")) {
        list = regNumList_;
        select = fee_->RegistrationList();
    } else if (field == QLatin1String("CAT")) {
        list = catList_;
    } else if (field == QLatin1String("KLASS")) {
        list = klassList_;
    } else {
        return nullptr;
    }
    auto* data = static_cast<TkvIBDataSet*>(list->DataSource()->DataSet());
    data->Close();
    if (!select.Sql.isEmpty()) {
        data->SelectSQL().SetText(select.Sql);
        for (int i = 0; i < select.Params.size(); ++i)
            data->Params()[i].SetValue(select.Params[i]);
    }
    data->Open();
    return list;
}

void TB501Form::UpdateFuelActions()
{
    const bool open = kvDataSet->Active();
    QWidget* focused = GetActiveDataControl();
    const bool gridFocused = focused && (focused == DBGrid || DBGrid->isAncestorOf(focused));
    const QString field = DBGrid->SelectedColumn() ? DBGrid->SelectedColumn()->FieldName() : QString();
    const bool fuelChosen = open && kvDataSet->FieldByName(QStringLiteral("KOD"))->AsInteger() > 0;
    const bool pickerColumn = field == QLatin1String("NAMETOP")
                              || (fuelChosen && (field == QLatin1String("REGNUM") || field == QLatin1String("CAT")
                                                 || field == QLatin1String("KLASS")));
    VubAct->setEnabled(editable_ && gridFocused && open && pickerColumn);
    const bool printable = open && Variant != 2;
    PrintNPAct->setEnabled(printable);
    PrintAct->setEnabled(printable);
}

void TB501Form::VubActExecute()
{
    if (listOfSelectedColumn())
        DBGrid->ShowLookupList();
}

void TB501Form::closeEvent(QCloseEvent* event)
{
    // A new row without fuel can never be stored: it goes, and the window closes.
    if (kvDataSet->State() == dsInsert && kvDataSet->FieldByName(QStringLiteral("KOD"))->IsNull())
        kvDataSet->Cancel();
    try {
        for (TDataSet* data : {static_cast<TDataSet*>(BKF), static_cast<TDataSet*>(kvDataSet)})
            if ((data->State() == dsEdit || data->State() == dsInsert) && data->Modified())
                data->Post();
        DM->MainTR.CommitRetaining();
    } catch (...) {
    }
    TKv2Form::closeEvent(event);
}

}   // namespace emissionfee
