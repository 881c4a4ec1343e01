#include "modules/air/ui/B301Form.h"

#include "modules/air/core/ClassifierPickers.h"
#include "modules/air/core/DM.h"
#include "modules/air/core/MethodCall.h"
#include "modules/air/core/ReleaseSourceRules.h"
#include "modules/air/core/ResultTransfer.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/EditVbrForm.h"
#include "modules/air/ui/GroupRastForm.h"
#include "modules/air/ui/NormForm.h"
#include "modules/air/ui/PollutantPanel.h"
#include "modules/air/ui/S301Form.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/text/Format.h"
#include "platform/text/NumberText.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The card that made the last call of the method library; its callback works on it.
QPointer<TB301Form> CallingReleaseCard;

void ReleaseCardResult(int, const char* packet)
{
    if (!packet || !CallingReleaseCard)
        return;
    try {
        CallingReleaseCard->TransferResult(QByteArray(packet));
    } catch (...) {
        QMessageBox::critical(CallingReleaseCard, QStringLiteral("Ошибка"), QStringLiteral("Ошибка при переносе данных"),
                              QMessageBox::Ok);
    }
}

const QString SourcesSelect = QStringLiteral(
    "select ID,KODP,YEAR_,NIZ, IN_,KP,KTP, KOBJ,KOB,MAR1, KOD,NOBJ,PNOBJ,NKOB,NZ,NKP,NKTP,NKTO,KODR, "
    "NAMEKOD,NAMEMETOD,REG,NUMMET, VRG, VRS from b0101");

}   // namespace

TB301Form::TB301Form(QObject* caller, TDataSet* emissionSource, int period, int pollutantFilter)
    : TKvForm(caller), emissionSource_(emissionSource), kv_(period), filter_(pollutantFilter)
{
    setObjectName(QStringLiteral("B301Form"));
    setWindowTitle(QStringLiteral("Характеристика источников выделения загрязняющих веществ"));
    ParentSource = new TDataSource(emissionSource);

    kvDataSet->SetTablename(QStringLiteral("B0101"));
    kvDataSet->AutoGen = true;
    if (filter_ == 0) {
        kvDataSet->SelectSQL().SetText(SourcesSelect + QStringLiteral("\nwhere kodp=:KODP and year_=:YEAR_ and NIZ=:NIZ\n"
                                                                      "order by in_"));
    } else {
        kvDataSet->SelectSQL().SetText(
            SourcesSelect + QStringLiteral(" a\nwhere kodp=:KODP and year_=:YEAR_ and NIZ=:NIZ and exists (select 1 "
                                           "from b03011 z where z.kodp=a.kodp and z.id=a.id and z.kv=:FKV and "
                                           "gnv(z.kdzv)=:FKDZV)\norder by in_"));
        setWindowTitle(windowTitle() + QStringLiteral(" по веществу ") + QString::number(filter_));
    }
    sourcesSort_ = QStringLiteral("order by in_");
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("NIZ")).SetValue(
            emissionSource_->FieldByName(QStringLiteral("NIZ"))->AsVariant());
        if (filter_ != 0) {
            kvDataSet->Params().ParamByName(QStringLiteral("FKV")).SetAsInteger(kv_);
            kvDataSet->Params().ParamByName(QStringLiteral("FKDZV")).SetAsInteger(filter_);
        }
    };
    kvDataSet->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        FillReleaseSourceBeforePost(d, emissionSource_->FieldByName(QStringLiteral("NIZ"))->AsVariant());
    };
    kvDataSet->AfterScroll = [this](TDataSet*) { locateFilteredPollutant(); };

    ZVDataSet = CreateDataSet();
    ZVDataSet->Name = QStringLiteral("ZVDataSet");
    ZVDataSet->SetTablename(QStringLiteral("B03011"));
    ZVDataSet->AutoGen = true;
    ZVDataSet->PostAfterEdit = true;
    ZVDataSet->SelectSQL().SetText(
        QStringLiteral("select kodp, id,kdzv,mos,mog,konc,kv,nzv from b03011\nwhere kodp=:KODP and id=:ID and kv=:KV\n"
                       "order by kdzv"));
    pollutantsSort_ = QStringLiteral("order by kdzv");
    ZVDataSet->SetDataSource(DataSource);
    ZVDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        ZVDataSet->Params().ParamByName(QStringLiteral("KV")).SetAsInteger(kv_);
    };
    ZVDataSet->AfterOpen = [this](TDataSet*) { pollutantsOpened(); };
    ZVDataSet->BeforePost = [this](TDataSet* d) { FillPollutantBeforePost(d, kvDataSet, kv_); };
    ZVDataSet->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    ZVDataSet->AfterDelete = [this](TDataSet* d) { AfterDelete(d); };
    ZVDataSet->OnPostError = [this](TDataSet* d, EDatabaseError& e, TDataAction& a) { PostError(d, e, a); };
    ZVSource = new TDataSource(ZVDataSet);

    RegDS = CreateDataSet();
    RegDS->SelectSQL().SetText(QStringLiteral("select name from fullnamereg(:REG)"));
    RegDS->SetDataSource(ParentSource);
    RegSource = new TDataSource(RegDS);

    SprInv = CreateDataSet();
    SprInv->SelectSQL().SetText(QStringLiteral(
        "select a.in_, a.kpp,  a.ktp, a.nz, a.kobj, a.vrg, a.vrs, b.kob, b.mar from sprinvp a left join sprinv b on "
        "a.kodp=b.kodp and a.in_=b.in_ where a.kodp=:KODP and a.id=:id"));

    AddGridColumn(DBGrid, QStringLiteral("IN_"), QStringLiteral("Инвентар.№"),
                  QStringLiteral("Инвентарный номер или номер источника выделения"))
        ->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("NKOB"), QStringLiteral("Источник выделения"), QString(), true)->SetWidth(200);
    AddGridColumn(DBGrid, QStringLiteral("MAR1"), QStringLiteral("Тип, марка"))->SetWidth(100);
    AddGridColumn(DBGrid, QStringLiteral("NOBJ"), QStringLiteral("Объект"), QString(), true)->SetWidth(100);
    AddGridColumn(DBGrid, QStringLiteral("KP"), QStringLiteral("Пр-во"))->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("KTP"), QStringLiteral("Тех. пр."))->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("VRS"), QStringLiteral("Время, ч/сут"))->SetWidth(75);
    AddGridColumn(DBGrid, QStringLiteral("VRG"), QStringLiteral("Время, сут/год"), QStringLiteral("Кол-во суток в год"))
        ->SetWidth(85);
    DBGrid->OnTitleClick = [this](TColumn* column) {
        ShowingErrors(this, [this, column] { SortByGridField(kvDataSet, column->FieldName(), sourcesSort_); })();
    };

    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid), createHeader());
    layout->insertWidget(layout->indexOf(DBGrid) + 1, createPollutantPanel(), 1);

    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"), QStringLiteral("Выбор из классификатора"),
                        QKeySequence(Qt::Key_F8));
    SvodAct = AddFormAction(this, "SvodAct", QStringLiteral("Свод."), QStringLiteral("Сводная таблица"));
    GroupRastAct = AddFormAction(this, "GroupRastAct", QStringLiteral("По методикам"));
    GroupRastAct->setVisible(false);
    RasttgAct = AddFormAction(this, "RasttgAct", QStringLiteral("Пересчет"), QStringLiteral("Расчет тонн/год"));
    OborudAct = AddFormAction(this, "OborudAct", QStringLiteral("Оборудование"), QStringLiteral("Список оборудования"));
    InstrZamAct = AddFormAction(this, "InstrZamAct", QStringLiteral("Инструментальный замер"));
    VubMetAct = AddFormAction(this, "VubMetAct", QStringLiteral("Согласно нормативной документации"),
                           QStringLiteral("Выбор метода расчета"));
    MetAct = AddFormAction(this, "MetAct", QStringLiteral("Расчетный метод"));
    RastetAct = AddFormAction(this, "RastetAct", QStringLiteral("Просмотр расчета"));
    DelZadezAct = AddFormAction(this, "DelZadezAct", QStringLiteral("Удалить методику"), QStringLiteral("Удалить методику"));
    CopyAct->setText(QStringLiteral("Повтор"));
    disconnect(CopyAct, &QAction::triggered, this, nullptr);
    connect(CopyAct, &QAction::triggered, this, ShowingErrors(this, [this] { copyReleaseSource(); }));
    RastetButton->setDefaultAction(RastetAct);
    static_cast<QToolBar*>(RastetButton->parentWidget())->addAction(DelZadezAct);
    InstrZamAct->setData(1);
    VubMetAct->setData(2);

    RastetMenu = new QMenu(QStringLiteral("Выбор метода расчета"), this);
    RastetMenu->setObjectName(QStringLiteral("RastetMenu"));
    RastetMenu->addAction(InstrZamAct);
    RastetMenu->addAction(VubMetAct);
    RastetMenu->addAction(MetAct);
    auto* vubItem = MainMenu->addMenu(QStringLiteral("Выбор"));
    vubItem->addAction(VubAct);
    vubItem->addAction(OborudAct);
    FileItem->addAction(SvodAct);
    FileItem->addAction(RasttgAct);
    HelpItem->addAction(QStringLiteral("Расчет выбросов"), this,
                        [] { ShowHelp(QStringLiteral("air\\RastetVbr"), QString()); });
    for (QAction* action : {AddAct, CopyAct, DelAct, SvodAct, RasttgAct, VubAct, OborudAct})
        ToolBar2->addAction(action);
    auto* methodButton = new QToolButton(ToolBar2);
    methodButton->setObjectName(QStringLiteral("MethodButton"));
    methodButton->setText(QStringLiteral("Выбор метода расчета"));
    methodButton->setMenu(RastetMenu);
    methodButton->setPopupMode(QToolButton::InstantPopup);
    ToolBar2->addWidget(methodButton);

    const std::pair<QAction*, void (TB301Form::*)()> handlers[] = {
        {VubAct, &TB301Form::VubActExecute},         {RasttgAct, &TB301Form::RasttgActExecute},
        {OborudAct, &TB301Form::OborudActExecute},   {InstrZamAct, &TB301Form::InstrZamActExecute},
        {VubMetAct, &TB301Form::VubMetActExecute},   {MetAct, &TB301Form::MetActExecute},
        {RastetAct, &TB301Form::RastetActExecute},   {DelZadezAct, &TB301Form::DelZadezActExecute},
        {SvodAct, &TB301Form::SvodActExecute},       {GroupRastAct, &TB301Form::GroupRastActExecute},
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, ShowingErrors(this, [this, handler = handler] { (this->*handler)(); }));
    connect(KPButton, &QToolButton::clicked, this,
            ShowingErrors(this, [this] { pickClassifier(QStringLiteral("KLPROIZ"), QStringLiteral("KP"), false); }));
    connect(ObjButton, &QToolButton::clicked, this,
            ShowingErrors(this, [this] { pickClassifier(QStringLiteral("KLOBJ"), QStringLiteral("KOBJ"), true); }));
    connect(KTPButton, &QToolButton::clicked, this,
            ShowingErrors(this, [this] { pickClassifier(QStringLiteral("KLTO"), QStringLiteral("KTP"), false); }));
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TB301Form::UpdateCardActions);
    idle->start(200);

    disconnect(HelpAct, &QAction::triggered, this, nullptr);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\b302"), QStringLiteral("b0301.html")); });
    FormCreate();
    if (kv_ == -1)
        YearLabel->setText(YearLabel->text() + (CurYear != 0 ? QStringLiteral(" план") : QStringLiteral(" ")));
    else if (kv_ > 0)
        YearLabel->setText(YearLabel->text() + QLatin1Char(' ') + QString::number(kv_) + QStringLiteral(" квартал"));
    if (ReadOnlyMode) {
        ApplyReadOnlyMode(ZVDataSet);
        RastetMenu->menuAction()->setVisible(false);
        methodButton->setVisible(false);
    }
    ShowingErrors(this, [this] {
        ZVDataSet->Open();
        RegDS->Open();
    })();
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(900, 640);
    UpdateCardActions();
}

TB301Form::~TB301Form()
{
    DetachDataControls(this);
    ZVDataSet->SetDataSource(nullptr);
    RegDS->SetDataSource(nullptr);
    delete ZVSource;
    delete RegSource;
    delete ParentSource;
}

QWidget* TB301Form::createHeader()
{
    auto* header = new QWidget(DocPanel);
    header->setObjectName(QStringLiteral("HeaderPanel"));
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(4, 2, 4, 2);
    const auto button = [header](const char* name, const QString& hint) {
        auto* tool = new QToolButton(header);
        tool->setObjectName(QLatin1String(name));
        tool->setText(QStringLiteral("..."));
        tool->setToolTip(hint);
        tool->setEnabled(!ReadOnlyMode);
        return tool;
    };
    KPButton = button("KPButton", QStringLiteral("Выбор производства"));
    ObjButton = button("ObjButton", QStringLiteral("Выбор объекта"));
    KTPButton = button("KTPButton", QStringLiteral("Выбор техпроцесса и техоперации"));
    grid->addWidget(new QLabel(QStringLiteral("Цех"), header), 0, 0);
    grid->addWidget(BoundEdit(header, ParentSource, QStringLiteral("NZ"), true, 50), 0, 1);
    grid->addWidget(BoundEdit(header, ParentSource, QStringLiteral("NNZ")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Производство"), header), 0, 4);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NKP")), 0, 5);
    grid->addWidget(KPButton, 0, 6);
    grid->addWidget(new QLabel(QStringLiteral("Объект"), header), 1, 0);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("PNOBJ")), 1, 1, 1, 2);
    grid->addWidget(ObjButton, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Тех.процесс"), header), 1, 4);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NKTP")), 1, 5);
    grid->addWidget(KTPButton, 1, 6);
    grid->addWidget(new QLabel(QStringLiteral("Субъект РФ"), header), 2, 0);
    grid->addWidget(BoundEdit(header, RegSource, QStringLiteral("NAME")), 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Источник выброса"), header), 2, 4);
    auto* source = new QWidget(header);
    auto* sourceLayout = new QHBoxLayout(source);
    sourceLayout->setContentsMargins(0, 0, 0, 0);
    sourceLayout->addWidget(BoundEdit(source, ParentSource, QStringLiteral("NIZ"), true, 50));
    sourceLayout->addWidget(BoundEdit(source, ParentSource, QStringLiteral("NKIZ")));
    grid->addWidget(source, 2, 5);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
    return header;
}

QWidget* TB301Form::createPollutantPanel()
{
    const TPollutantPanel made = MakePollutantPanel(
        this, DocPanel, QStringLiteral("Результаты расчета выбросов по источникам выделения"), ZVSource, DataSource);
    ZVGrid = made.Grid;
    MetodMemo = made.MethodMemo;
    ZVGrid->OnTitleClick = [this](TColumn* column) {
        ShowingErrors(this, [this, column] { SortByGridField(ZVDataSet, column->FieldName(), pollutantsSort_); })();
    };
    auto* buttons = new QToolBar(made.Panel);
    buttons->setObjectName(QStringLiteral("MethodBar"));
    RastetButton = new QToolButton(buttons);
    RastetButton->setObjectName(QStringLiteral("RastetButton"));
    buttons->addWidget(RastetButton);
    made.MethodColumn->addWidget(buttons);
    return made.Panel;
}

void TB301Form::UpdateCardActions()
{
    const bool editable = !ReadOnlyMode;
    const bool sourcesOpen = kvDataSet->Active() && !kvDataSet->IsEmpty();
    const int kod = sourcesOpen ? kvDataSet->FieldByName(QStringLiteral("KOD"))->AsInteger() : 0;
    const bool inSources = DBGrid->hasFocus();
    const bool inPollutants = ZVGrid->hasFocus();
    AddAct->setEnabled(editable && (inSources || inPollutants));
    CopyAct->setEnabled(editable && inSources && sourcesOpen);
    SvodAct->setEnabled(sourcesOpen);
    RasttgAct->setEnabled(editable && ZVDataSet->Active() && !ZVDataSet->IsEmpty());
    OborudAct->setVisible(editable);
    InstrZamAct->setEnabled(editable);
    VubMetAct->setVisible(editable);
    MetAct->setEnabled(editable);
    RastetAct->setEnabled(editable && sourcesOpen && kod > 0);
    DelZadezAct->setEnabled(editable && sourcesOpen && kod > 0);
    QString vubCaption = QStringLiteral("Выбор");
    bool vub = false;
    if (editable && inSources && DBGrid->SelectedColumn()) {
        const QString field = DBGrid->SelectedColumn()->FieldName();
        vub = QStringList{"KP", "KTP", "NOBJ", "NKOB"}.contains(field);
        if (vub)
            vubCaption = DBGrid->SelectedColumn()->Title();
    } else if (editable && inPollutants && ZVGrid->SelectedColumn()) {
        vub = ZVGrid->SelectedIndex() < 2;
        if (vub)
            vubCaption = QStringLiteral("Загрязняющее вещество");
    }
    VubAct->setEnabled(vub);
    VubAct->setText(vubCaption);
}

void TB301Form::resizeEvent(QResizeEvent* event)
{
    TKvForm::resizeEvent(event);
    FitColumnToGrid(DBGrid, 1, 120);
    FitColumnToGrid(ZVGrid, 1, 120);
}

void TB301Form::closeEvent(QCloseEvent* event)
{
    if (!PostPendingEdits(this, {ZVDataSet, kvDataSet})) {
        event->ignore();
        return;
    }
    if (Modified() && !transferToEmissionSource()) {
        event->ignore();
        return;
    }
    TKvForm::closeEvent(event);
}

// False keeps the card open (Cancel, or a transfer that failed).
bool TB301Form::transferToEmissionSource()
{
    const QString question =
        filter_ == 0
            ? QStringLiteral("Заменить выбросы по источнику выбросов на\r\nвыбросы по источникам выделения?")
            : Format(QStringLiteral("Заменить выбросы по источнику выбросов на\r\nвыбросы по источникам выделения по "
                                    "веществу \"%d\"?"),
                     {filter_});
    const auto answer = QMessageBox::question(this, QStringLiteral("Внимание"), question,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer != QMessageBox::Yes)
        return true;
    ShowMessageWindow(QStringLiteral("Подождите идет обработка данных..."));
    const auto hide = qScopeGuard([] { HideMessageWindow(); });
    try {
        DM->ExecQuerySQL(QStringLiteral("execute procedure B03011_TO_B0304(:YEAR_, :KODP, :NIZ, :KV, null, null, :KDZV)"),
                         {CurYear, GetKODP(), emissionSource_->FieldByName(QStringLiteral("NIZ"))->AsVariant(), kv_,
                          filter_});
        DM->MainTR.CommitRetaining();
    } catch (...) {
        DM->MainTR.RollbackRetaining();
        ShowCurrentException(this);
        return false;
    }
    return true;
}

void TB301Form::pollutantsOpened()
{
    for (const char* name : {"KONC", "MOS"})
        if (TField* field = ZVDataSet->FindField(QLatin1String(name)))
            field->OnSetText = [this](TField* sender, const QString& text) { setNumberText(sender, text); };
    locateFilteredPollutant();
}

void TB301Form::locateFilteredPollutant()
{
    if (filter_ == 0 || !ZVDataSet->Active())
        return;
    for (ZVDataSet->First(); !ZVDataSet->Eof(); ZVDataSet->Next())
        if (ZVDataSet->FieldByName(QStringLiteral("KDZV"))->AsString().toInt() == filter_)
            return;
    ZVDataSet->First();
}

QVariant TB301Form::sourceVolume() const
{
    const TField* volume = emissionSource_->FindField(QStringLiteral("OB"));
    return volume ? volume->AsVariant() : QVariant();
}

void TB301Form::setNumberText(TField* field, const QString& text)
{
    const QString normal = RemoveMaskBlanks(field, text).trimmed();
    const double before = field->AsFloat();
    const bool wasNull = field->IsNull();
    if (normal.isEmpty()) {
        field->Clear();
    } else {
        const double value = ReadNumberText(normal, PointOrCommaNumberOptions(0));
        if (field->FieldName.compare(QLatin1String("KONC"), Qt::CaseInsensitive) == 0)
            SetPollutantConcentration(ZVDataSet, value, sourceVolume());
        else
            SetPollutantEmission(ZVDataSet, value, sourceVolume());
    }
    if ((wasNull != field->IsNull() || before != field->AsFloat()) && ZVDataSet->PostAfterEdit) {
        ZVDataSet->Post();
        ZVDataSet->Edit();
    }
}

// A copy keeps everything but the key and the inventory number, which the user types next.
void TB301Form::copyReleaseSource()
{
    if (!DBGrid->hasFocus() || kvDataSet->IsEmpty())
        return;
    CopyActExecute();
    if (kvDataSet->State() != dsInsert && kvDataSet->State() != dsEdit)
        kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("IN_"))->Clear();
    kvDataSet->Post();
    DBGrid->SetSelectedIndex(0);
}

void TB301Form::RasttgActExecute()
{
    if (!ZVGrid->hasFocus() && focusWidget() != ZVGrid)
        return;
    RecountYearEmissions(ZVDataSet, kvDataSet);
}

void TB301Form::pickClassifier(const QString& klName, const QString& codeField, bool enterpriseFilter)
{
    if (kvDataSet->IsEmpty())
        return;
    QString code;
    const QString filter = enterpriseFilter ? QStringLiteral("KODP=") + SqlTextLiteral(GetKODP()) : QString();
    SelectFromClassifier(klName, kvDataSet->FieldByName(codeField)->AsString(), 0, code, 0, filter);
    if (code.isEmpty())
        return;
    kvDataSet->Edit();
    kvDataSet->FieldByName(codeField)->SetAsString(code);
    kvDataSet->Post();
}

void TB301Form::pickPollutant()
{
    ZVGrid->ShowLookupList();
}

void TB301Form::VubActExecute()
{
    if (ZVGrid->hasFocus()) {
        pickPollutant();
        return;
    }
    const QString field = DBGrid->SelectedColumn() ? DBGrid->SelectedColumn()->FieldName() : QString();
    if (field == QLatin1String("KP"))
        pickClassifier(QStringLiteral("KlPROIZ"), QStringLiteral("KP"), false);
    else if (field == QLatin1String("KTP"))
        pickClassifier(QStringLiteral("KlTO"), QStringLiteral("KTP"), false);
    else if (field == QLatin1String("NOBJ"))
        pickClassifier(QStringLiteral("KlOBJ"), QStringLiteral("KOBJ"), true);
    else if (field == QLatin1String("NKOB"))
        pickClassifier(QStringLiteral("KlOBOB"), QStringLiteral("KOB"), true);
}

void TB301Form::OborudActExecute()
{
    QStringList chosen;
    if (!SelectManyFromProdref(chosen, QStringLiteral("SPRINVP"), QString(), 0, QString(), 0))
        return;
    for (const QString& id : chosen) {
        SprInv->Close();
        SprInv->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
        SprInv->Params().ParamByName(QStringLiteral("id")).SetAsString(id);
        SprInv->Open();
        const auto value = [this](const char* name) { return SprInv->FieldByName(QLatin1String(name))->AsVariant(); };
        kvDataSet->Append();
        for (const auto& [target, source] : {std::pair{"IN_", "in_"}, std::pair{"KP", "kpp"}, std::pair{"KTP", "ktp"},
                                             std::pair{"KOBJ", "kobj"}, std::pair{"VRG", "vrg"},
                                             std::pair{"VRS", "vrs"}, std::pair{"KOB", "kob"}})
            kvDataSet->FieldByName(QLatin1String(target))->SetAsVariant(value(source));
        kvDataSet->FieldByName(QStringLiteral("MAR1"))->SetAsString(SprInv->FieldByName(QStringLiteral("mar"))->AsString().left(30));
        kvDataSet->Post();
    }
    SprInv->Close();
}

void TB301Form::InstrZamActExecute()
{
    if (kvDataSet->IsEmpty())
        return;
    kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("KOD"))->SetAsInteger(1);
    kvDataSet->FieldByName(QStringLiteral("KODR"))->SetAsInteger(1);
    kvDataSet->Post();
}

void TB301Form::VubMetActExecute()
{
    if (kvDataSet->IsEmpty())
        return;
    int document = 0;
    if (!ChooseNormativeDocument(this, kvDataSet, emissionSource_, document))
        return;
    kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("KOD"))->SetAsInteger(2);
    kvDataSet->FieldByName(QStringLiteral("KODR"))->SetAsInteger(document);
    kvDataSet->FieldByName(QStringLiteral("NUMMET"))->Clear();
    kvDataSet->Post();
    openEntryWindow();
}

void TB301Form::startCalculation(qint64 calculation)
{
    DM->LoadEnterpriseName();
    const TMethodCallKeys keys = ReleaseSourceCallKeys(kvDataSet, emissionSource_, GetKODP(), calculation, true);
    CallingReleaseCard = this;
    ZVDataSet->DisableControls();
    kvDataSet->DisableControls();
    const auto enable = qScopeGuard([this] {
        ZVDataSet->EnableControls();
        kvDataSet->EnableControls();
    });
    CallMethodLibraryQuietly(MethodCallText(keys), ReleaseCardResult);
}

void TB301Form::MetActExecute()
{
    if (kvDataSet->IsEmpty())
        return;
    startCalculation(0);
}

void TB301Form::RastetActExecute()
{
    if (kvDataSet->IsEmpty())
        return;
    if (kvDataSet->FieldByName(QStringLiteral("KOD"))->AsInteger() == 3)
        startCalculation(kvDataSet->FieldByName(QStringLiteral("NUMMET"))->AsLargeInt());
    else
        openEntryWindow();
}

void TB301Form::openEntryWindow()
{
    auto* entry = new TEditVbrForm(this, ZVDataSet, kvDataSet, emissionSource_);
    entry->setAttribute(Qt::WA_DeleteOnClose);
    entry->exec();
}

void TB301Form::DelZadezActExecute()
{
    if (QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Удалить ссылку на методику ?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    kvDataSet->Edit();
    for (const char* name : {"KOD", "KODR", "NUMMET"})
        kvDataSet->FieldByName(QLatin1String(name))->Clear();
    kvDataSet->Post();
}

void TB301Form::SvodActExecute()
{
    const QVariant id = kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant();
    TS301Form(this, kvDataSet, emissionSource_, RegSource, kv_).exec();
    kvDataSet->Close();
    kvDataSet->Open();
    kvDataSet->Locate(QStringLiteral("ID"), id, {});
}

void TB301Form::GroupRastActExecute()
{
    TGroupRastForm(this, emissionSource_, kv_).exec();
}

void TB301Form::TransferResult(const QByteArray& packet)
{
    TReleaseTransferTarget target{kvDataSet, ZVDataSet, filter_, sourceVolume(),
                                  [](int method, const QString& name) { RegisterMethodName(*DM, method, name); }};
    TransferResultToReleaseSource(target, packet);
}

void ShowReleaseSourceCard(QObject* caller, TDataSet* emissionSource, int period, int pollutantFilter)
{
    TB301Form(caller, emissionSource, period, pollutantFilter).exec();
}
