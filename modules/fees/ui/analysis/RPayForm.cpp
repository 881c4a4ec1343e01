#include "modules/fees/ui/analysis/RPayForm.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/payments/RegistrationCertificates.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/analysis/AnalysisWindowParts.h"
#include "modules/fees/ui/analysis/SetSelector.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/ColorSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/KVInformer.h"
#include "shared/forms/OpenerTable.h"
#include "shared/forms/SetUpColor.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

constexpr int SharingColorSettingsId = 5005;
constexpr int SharingNameColumn = 4;
const QString SharingChangeEvent = QStringLiteral("PAYMENT_SHARING");

}   // namespace

TRPayForm::TRPayForm(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("RPayForm"));
    setWindowTitle(QStringLiteral("Распределение платежей за негативное воздействие на окружающюю среду по типам бюджетов"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint = {},
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    AddAct = action("AddAct", QStringLiteral("Ввод"), QStringLiteral("Распределить платежное поручение"),
                    QKeySequence(Qt::Key_Insert));
    CopyAct = action("CopyAct", QStringLiteral("Копировать"), QStringLiteral("Копировать платеж"));
    DelAct = action("DelAct", QStringLiteral("Удалить"), {}, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ClearAct = action("ClearAct", QStringLiteral("Очистить таблицу"));
    SaveAct = action("SaveAct", QStringLiteral("Сохранить"), {}, QKeySequence(Qt::CTRL | Qt::Key_S));
    PeriodAct = action("PeriodAct", QStringLiteral("Период"));
    FindAct = action("FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    SelectAct = action("SelectAct", QStringLiteral("Отбор"), QStringLiteral("Отбор по значениям"));
    ViewAct = action("ViewAct", QStringLiteral("Вид"), QStringLiteral("Настройка цветового выделения"));
    LoadAct = action("LoadAct", QStringLiteral("Загрузить данные"));
    LoadCSVAct = action("LoadCSVAct", QStringLiteral("Загрузить данные из Exel"),
                        QStringLiteral("Загрузить информацию о поступлении платежей из таблицы CSV"));
    UnLoadAct = action("UnLoadAct", QStringLiteral("Выгрузить данные"));
    Print1Act = action("Print1Act", QStringLiteral("Поступление платежей"));
    Print2Act = action("Print2Act", QStringLiteral("Отчет о выполнении плановых показателей..."));
    BCodeAct = action("BCodeAct", QStringLiteral("..."), QStringLiteral("Выбор кода бюджета"));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    ExitAct = action("ExitAct", QStringLiteral("Выход"), QStringLiteral("Закрыть окно"), QKeySequence(Qt::ALT | Qt::Key_F4));

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    file->addActions({AddAct, CopyAct, DelAct, ClearAct, SaveAct});
    file->addSeparator();
    file->addActions({LoadAct, LoadCSVAct, UnLoadAct});
    file->addSeparator();
    file->addActions({PeriodAct, FindAct, SelectAct, ViewAct, ExitAct});
    QMenu* print = menu->addMenu(QStringLiteral("Печать"));
    print->addActions({Print1Act, Print2Act});
    menu->addAction(HelpAct);
    menu->addAction(ExitAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({AddAct, CopyAct, DelAct, SaveAct, PeriodAct, FindAct, SelectAct, ViewAct});
    AddMenuToBar(bar, print);
    bar->addActions({HelpAct, ExitAct});
    layout->addWidget(bar);

    NamePanel = Named(new QLabel(this), "NamePanel");
    layout->addWidget(NamePanel);

    PaymentSharing = CreateModuleDataSet(this, "PaymentSharing", QStringLiteral("PAYMENT_SHARING"));
    SharingSource = new TDataSource(PaymentSharing);
    TSharingRules rules;
    rules.Region = [] { return FS.Region; };
    rules.TerritoryOkato = [this] { return TerritoryOkato; };
    rules.PeriodStart = [this] { return PeriodStart; };
    rules.PeriodEnd = [this] { return PeriodEnd; };
    rules.OnRefused = [this](const QString& text) { Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), text); };
    rules.OnChanged = [this] {
        Changed = true;
        UpdateActions();
    };
    rules.OnPostedOrDeleted = [this] {
        Informer->SendEvent(SharingChangeEvent);
        ResizeColumns();
    };
    rules.Attach(PaymentSharing);

    Grid = CreateModuleGrid(this, SharingSource,
                            {{"PDATE", "Дата платежа", "Дата платежа", 90},
                             {"INN", "ИНН", "ИНН плательщика", 95},
                             {"KPP", "КПП", "КПП плательщика", 80},
                             {"OKATO", "ОКАТО/ОКТМО", "ОКАТО/ОКТМО", 95},
                             {"NAME", "Природопользователь", "Наименование плательщика", 250},
                             {"AMOUNT", "Сумма", "Сумма платежа", 100}});
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor& background, bool highlight) {
        if (highlight || ColorMode < 1 || ColorMode > 3 || !ColorList() || ColorList()->isEmpty() ||
            PaymentSharing->IsEmpty())
            return;
        const char* field = ColorMode == 1 ? "APPTYPE" : ColorMode == 2 ? "BTYPE" : "KBK";
        const QString value =
            ColorValue(*ColorList(), PaymentSharing->FieldByName(QString::fromLatin1(field))->AsString().trimmed());
        if (const QColor font = FontColorOf(value); font.isValid())
            fontColor = font;
        if (const QColor back = BackgroundColorOf(value); back.isValid())
            background = back;
    };
    Grid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            if (Grid->Columns()[i] == column)
                ShowingErrors(this, [this, i] { TitleClick(i); })();
    };
    layout->addWidget(Grid, 1);

    Pages = Named(new QTabWidget(this), "Pages");
    const auto combo = [this](const char* name, const QStringList& items) {
        auto* box = Named(new QComboBox(this), name);
        box->addItems(items);
        box->setEnabled(!FS.ReadOnly);
        return box;
    };
    auto* purpose = new QGridLayout;
    AppTypeBox = combo("AppTypeBox", OperationTypeNames());
    BTypeBox = combo("BTypeBox", BudgetTypeNames());
    purpose->addWidget(new QLabel(QStringLiteral("Тип операции:"), this), 0, 0);
    purpose->addWidget(AppTypeBox, 0, 1, 1, 3);
    purpose->addWidget(new QLabel(QStringLiteral("Тип бюджета:"), this), 1, 0);
    purpose->addWidget(BTypeBox, 1, 1);
    purpose->addWidget(new QLabel(QStringLiteral("Код бюджета:"), this), 1, 2);
    auto* code = new QHBoxLayout;
    code->addWidget(BoundEdit(this, SharingSource, QStringLiteral("BCODE"), true, 60));
    auto* codeButton = Named(new QToolButton(this), "BCodeButton");
    codeButton->setDefaultAction(BCodeAct);
    codeButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    code->addWidget(codeButton);
    purpose->addLayout(code, 1, 3);
    purpose->addWidget(new QLabel(QStringLiteral("Код бюджетной классификации"), this), 2, 0);
    purpose->addWidget(BoundEdit(this, SharingSource, QStringLiteral("KBK"), FS.ReadOnly), 2, 1, 1, 3);
    LoadLabel = Named(new QLabel(QStringLiteral("Загрузка..."), this), "LoadLabel");
    LoadProgress = Named(new QProgressBar(this), "LoadProgress");
    LoadInfo = Named(new QLabel(this), "LoadInfo");
    purpose->addWidget(LoadLabel, 3, 0);
    purpose->addWidget(LoadProgress, 3, 1, 1, 2);
    purpose->addWidget(LoadInfo, 3, 3);
    AddTabPage(Pages, QStringLiteral("Назначение платежа"), purpose);
    auto* more = new QFormLayout;
    more->addRow(QStringLiteral("ИНН налогового органа:"), BoundEdit(this, SharingSource, QStringLiteral("INNN"), FS.ReadOnly));
    more->addRow(QStringLiteral("КПП налогового органа:"), BoundEdit(this, SharingSource, QStringLiteral("KPPN"), FS.ReadOnly));
    DType1Box = combo("DType1Box", DocumentTypeNames());
    DType2Box = combo("DType2Box", DocumentTypeNames());
    more->addRow(QStringLiteral("Тип документа-основания для\nвнебанковской операции:"), DType1Box);
    more->addRow(QStringLiteral("№ документа-основания:"), BoundEdit(this, SharingSource, QStringLiteral("NMB_DREASON"), FS.ReadOnly));
    more->addRow(QStringLiteral("Тип платежного документа:"), DType2Box);
    more->addRow(QStringLiteral("№ платежного документа:"), BoundEdit(this, SharingSource, QStringLiteral("NMB_PAYORDER"), FS.ReadOnly));
    more->addRow(QStringLiteral("Дата снятия с р/счета :"), BoundEdit(this, SharingSource, QStringLiteral("DATE2"), FS.ReadOnly));
    AddTabPage(Pages, QStringLiteral("Доп. информация"), more);
    auto* legend = new QVBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Цветом обозначены:"), this));
    for (int i = 0; i < 10; ++i) {
        auto* line = new QLabel(this);
        line->setObjectName(QStringLiteral("LegendLine%1").arg(i + 1));
        line->setAutoFillBackground(true);
        legend->addWidget(line);
        LegendLines << line;
    }
    AddTabPage(Pages, QStringLiteral("Легенда"), legend);
    Pages->setMaximumHeight(260);
    layout->addWidget(Pages);
    showLoading(false);

    auto* status = new QStatusBar(this);
    status->addWidget(new QLabel(QStringLiteral("Наименование графы:"), this));
    auto* columnName = Named(new QLineEdit(this), "ColumnName");
    columnName->setReadOnly(true);
    columnName->setFrame(false);
    Grid->SetColumnLabel(columnName);
    status->addWidget(columnName, 1);
    status->addWidget(new QLabel(QStringLiteral("  Всего записей:"), this));
    CountLabel = Named(new QLabel(this), "CountLabel");
    CountLabel->setMinimumWidth(80);
    status->addWidget(CountLabel);
    layout->addWidget(status);

    Informer = new TKVInformer(this);
    Informer->Port = FS.NotifyPort;
    Informer->Events = {SharingChangeEvent};
    Informer->OnEventAlert = [this](const QString& name) { ShowingErrors(this, [this, name] { EventAlert(name); })(); };

    SharingSource->OnDataChange = [this](TDataSource*, TField*) { showRow(); };
    SharingSource->OnStateChange = [this](TDataSource*) { UpdateActions(); };
    connect(AppTypeBox, &QComboBox::activated, this,
            ShowingErrors(this, [this] { storeCode("APPTYPE", MapComboCode(AppTypeBox->currentIndex(), 1)); }));
    connect(BTypeBox, &QComboBox::activated, this,
            ShowingErrors(this, [this] { storeCode("BTYPE", MapComboCode(BTypeBox->currentIndex(), 3)); }));
    connect(DType1Box, &QComboBox::activated, this,
            ShowingErrors(this, [this] { storeCode("DTYPE1", MapComboCode(DType1Box->currentIndex(), 5)); }));
    connect(DType2Box, &QComboBox::activated, this,
            ShowingErrors(this, [this] { storeCode("DTYPE2", MapComboCode(DType2Box->currentIndex(), 5)); }));
    const auto on = [this](QAction* act, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    on(AddAct, [this] { AddFromList(); });
    on(CopyAct, [this] { CopyPayment(); });
    on(DelAct, [this] { DeletePayment(); });
    on(ClearAct, [this] { ClearTable(); });
    on(SaveAct, [this] { Save(); });
    on(PeriodAct, [this] { AskPeriod(); });
    on(FindAct, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    on(SelectAct, [this] { ChooseSelection(); });
    on(ViewAct, [this] { ChooseColors(); });
    on(LoadAct, [this] { LoadActExecute(); });
    on(LoadCSVAct, [this] { LoadCSVActExecute(); });
    on(UnLoadAct, [this] { UnLoadActExecute(); });
    on(Print1Act, [this] { PrintTemplate(1); });
    on(Print2Act, [this] { PrintTemplate(2); });
    on(BCodeAct, [this] { ChooseBudgetCode(); });
    on(HelpAct, [] { ShowPaymentHelp(QStringLiteral("p09.htm")); });
    connect(ExitAct, &QAction::triggered, this, [this] { close(); });
    CreateColorList();
    Informer->StartListener(0);
}

TRPayForm::~TRPayForm()
{
    Informer->StopListener();
    SharingSource->OnDataChange = nullptr;
    SharingSource->OnStateChange = nullptr;
    DetachDataControls(this);
    PaymentSharing->Close();
    FreeColorList();
}

TSharingFilter TRPayForm::filter(const QString& sortField) const
{
    TSharingFilter result;
    result.Region = FS.Region;
    result.Territory = SharingTerritory(FS.Region, FS.RegionFromOkato);
    result.Start = PeriodStart;
    result.End = PeriodEnd;
    result.Selection = Selection;
    result.SortField = sortField;
    result.Descending = SortIndicator < 0;
    return result;
}

QString TRPayForm::GetLocalName() const
{
    QString name;
    if (!IsChosen(FS.Region))
        return QStringLiteral("Российская федерация");
    if (FS.RegionFromOkato)
        name = DM->QueryFirstValue(QStringLiteral("select NAME from KLOKATO where KOD = :pKOD"),
                                   {PadToLength(FS.Region, QStringLiteral("0"), 11, true)})
                   .trimmed();
    else
        name = DM->QueryFirstValue(QStringLiteral("select NAME from FULLNAMEREG(:pREG)"), {FS.Region}).trimmed();
    if (!name.isEmpty())
        name += QStringLiteral(", распределение платежей за ") +
                DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    return name;
}

void TRPayForm::UpdateData(const QString& sortField)
{
    sortField_ = sortField;
    NamePanel->setText(GetLocalName());
    Changed = false;
    statements_ = SharingStatements(filter(sortField));
    PaymentSharing->Close();
    PaymentSharing->CanEdit = PaymentSharing->CanInsert = PaymentSharing->CanDelete = !FS.ReadOnly;
    OpenAnalysisRows(PaymentSharing, statements_);
    UpdateCnt();
    PaymentSharing->FieldByName(QStringLiteral("AMOUNT"))->DisplayFormat = QStringLiteral("#.00");
    TField* date = PaymentSharing->FieldByName(QStringLiteral("PDATE"));
    date->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    date->EditMask = CertificateDateMask(StrToIntDef(FS.Year, PeriodEnd.year()));
    showRow();
    UpdateActions();
}

void TRPayForm::UpdateCnt()
{
    try {
        CountLabel->setText(statements_.Count.isEmpty()
                                ? QString::number(PaymentSharing->RecordCount())
                                : DM->QueryFirstValue(statements_.Count, AnalysisValuesOf(statements_.Count, statements_)));
    } catch (...) {
        CountLabel->clear();
    }
}

void TRPayForm::UpdateActions()
{
    const bool writable = !FS.ReadOnly;
    const bool rows = PaymentSharing->Active() && !PaymentSharing->IsEmpty();
    for (QAction* act : {AddAct, CopyAct, ClearAct, LoadAct, LoadCSVAct, BCodeAct})
        act->setEnabled(writable);
    DelAct->setEnabled(rows && writable);
    SaveAct->setEnabled(Changed && writable);
    UnLoadAct->setEnabled(rows && PeriodStart == PeriodEnd && writable);
}

void TRPayForm::showRow()
{
    const QScopedValueRollback guard(showing_, true);
    const bool rows = PaymentSharing->Active() && !PaymentSharing->IsEmpty();
    const auto code = [this, rows](const char* name) {
        return rows ? PaymentSharing->FieldByName(QString::fromLatin1(name))->AsInteger() : 0;
    };
    AppTypeBox->setCurrentIndex(MapComboCode(code("APPTYPE"), 2));
    BTypeBox->setCurrentIndex(MapComboCode(code("BTYPE"), 4));
    DType1Box->setCurrentIndex(MapComboCode(code("DTYPE1"), 6));
    DType2Box->setCurrentIndex(MapComboCode(code("DTYPE2"), 6));
}

void TRPayForm::storeCode(const char* field, int code)
{
    if (showing_ || FS.ReadOnly || !PaymentSharing->Active() || PaymentSharing->IsEmpty())
        return;
    if (PaymentSharing->State() != dsEdit && PaymentSharing->State() != dsInsert)
        PaymentSharing->Edit();
    PaymentSharing->FieldByName(QString::fromLatin1(field))->SetAsInteger(code);
    PaymentSharing->Post();
}

void TRPayForm::Colorize()
{
    if (!ColorList() || ColorList()->isEmpty())
        return;
    const QList<TLegendLine> lines = SharingLegend(ColorMode);
    for (int i = 0; i < LegendLines.size(); ++i) {
        QLabel* label = LegendLines[i];
        const TLegendLine line = lines.value(i);
        label->setText(line.Text);
        const QString value = line.Code.isEmpty() ? QString() : ColorValue(*ColorList(), line.Code);
        QPalette palette = label->palette();
        const QColor font = FontColorOf(value);
        const QColor back = BackgroundColorOf(value);
        palette.setColor(QPalette::WindowText, font.isValid() ? font : palette.color(QPalette::Text));
        palette.setColor(QPalette::Window, back.isValid() ? back : palette.color(QPalette::Button));
        label->setPalette(palette);
    }
}

void TRPayForm::TitleClick(int index)
{
    const int number = index + 1;
    SortIndicator = SortIndicator == number ? -number : number;
    Grid->SortColumn = qint16(SortIndicator);
    UpdateData(Grid->Columns()[index]->FieldName());
}

void TRPayForm::EventAlert(const QString& eventName)
{
    if (eventName.toUpper() != SharingChangeEvent || !PaymentSharing->Active() ||
        PaymentSharing->State() == dsEdit || PaymentSharing->State() == dsInsert)
        return;
    PaymentSharing->ReQueryAndRelocate(QStringLiteral("ID"));
    UpdateCnt();
}

void TRPayForm::AddFromList()
{
    if (FS.ReadOnly)
        return;
    const QString code = PickFromClassifier(QStringLiteral("spisok"), {}, {}, 1, 1).trimmed();
    CloseClassifier();
    if (code.isEmpty())
        return;
    const std::vector<QVariantList> card =
        DM->QueryRows(QStringLiteral("select INN, KPP, PNAZ from B0002 where KOD = :pKOD"), {code});
    if (card.empty())
        return;
    PaymentSharing->Insert();
    PaymentSharing->FieldByName(QStringLiteral("INN"))->SetAsString(card.front().value(0).toString().trimmed());
    PaymentSharing->FieldByName(QStringLiteral("KPP"))->SetAsString(card.front().value(1).toString().trimmed());
    PaymentSharing->FieldByName(QStringLiteral("NAME"))->SetAsString(card.front().value(2).toString().trimmed().left(160));
    PaymentSharing->Post();
}

void TRPayForm::CopyPayment()
{
    if (FS.ReadOnly || !PaymentSharing->Active() || PaymentSharing->IsEmpty())
        return;
    DM->ExecSQL(QStringLiteral("insert into PAYMENT_SHARING (INQ_ID, INN, KPP, PDATE, AMOUNT, REG, OKATO, APPTYPE, NAME, "
                                  "INNP, KPPP, KBK, BTYPE, BCODE) select INQ_ID, INN, KPP, PDATE, AMOUNT, REG, OKATO, APPTYPE, "
                                  "NAME, INNP, KPPP, KBK, BTYPE, BCODE from PAYMENT_SHARING where ID = :pID"),
                   {PaymentSharing->FieldByName(QStringLiteral("ID"))->AsString()});
    PaymentSharing->ReQueryAndRelocate(QStringLiteral("ID"));
    Changed = true;
    UpdateCnt();
    UpdateActions();
}

void TRPayForm::DeletePayment()
{
    if (FS.ReadOnly || !PaymentSharing->Active() || PaymentSharing->IsEmpty())
        return;
    const QString date = DateToQt(PaymentSharing->FieldByName(QStringLiteral("PDATE"))->AsDateTime()).toString(QStringLiteral("dd.MM.yyyy"));
    if (!AskYes(this,
                QStringLiteral("Удалить платеж ") + PaymentSharing->FieldByName(QStringLiteral("NAME"))->AsString() +
                    QStringLiteral(" от ") + date + QLatin1Char('?'),
                QStringLiteral("Внимание")))
        return;
    PaymentSharing->Delete();
    Changed = true;
    UpdateCnt();
    UpdateActions();
}

void TRPayForm::ClearTable()
{
    if (FS.ReadOnly ||
        !AskYes(this, QStringLiteral("Удалить ВСЕ записи за выбранный период?\nВнимание: Данная операция необратима!"),
                QStringLiteral("Внимание")))
        return;
    // exactly the rows the list shows, whether it is listed by region or by OKATO
    const TAccountStatements clear = SharingClearStatement(filter(sortField_));
    DM->ExecSQL(clear.Select, AnalysisValuesOf(clear.Select, clear));
    PaymentSharing->ReQuery();
    UpdateCnt();
    Changed = true;
    UpdateActions();
}

void TRPayForm::Save()
{
    if (PaymentSharing->State() == dsEdit || PaymentSharing->State() == dsInsert)
        PaymentSharing->Post();
    DM->MainTR.CommitRetaining();
    Changed = false;
    UpdateActions();
}

void TRPayForm::AskPeriod()
{
    if (AskListPeriod(PeriodStart, PeriodEnd))
        UpdateData(QStringLiteral("PDATE"));
}

void TRPayForm::ChooseSelection()
{
    Selection = ShowSetSelWindow();
    UpdateData(QStringLiteral("INN"));
}

void TRPayForm::ChooseColors()
{
    const int chosen = ShowColorSettingsWindow(1, ColorMode - 1);
    if (chosen > 0)
        ColorMode = chosen;
    Colorize();
    Grid->viewport()->update();
}

void TRPayForm::ChooseBudgetCode()
{
    if (FS.ReadOnly || !PaymentSharing->Active() || PaymentSharing->IsEmpty())
        return;
    static const QString select = QStringLiteral("select id, name from KLCODEBDGET order by id");
    TLookupList* list = MakeLookupList(this, SharingSource, select, QStringLiteral("BCODE,ID"),
                                       QStringLiteral("\"Код\",\"Наименование\""), QStringLiteral("ID;NAME"));
    auto* codes = static_cast<TkvIBDataSet*>(list->DataSource()->DataSet());
    codes->SetDatabase(&DM->MainDB);
    codes->SetTransaction(&DM->MainTR);
    if (!codes->Active())
        codes->Open();
    if (PaymentSharing->State() != dsEdit && PaymentSharing->State() != dsInsert)
        PaymentSharing->Edit();
    list->DropDown(findChild<QWidget*>(QStringLiteral("BCODEEdit")), PaymentSharing->FieldByName(QStringLiteral("BCODE")),
                   QString());
}

void TRPayForm::PrintTemplate(int tag)
{
    FS.Print.PeriodText = DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    FS.Print.StartDate = PeriodStart;
    FS.Print.EndDate = PeriodEnd;
    const QString region = FS.Region;
    const auto restore = qScopeGuard([region] { FS.Region = region.trimmed().isEmpty() ? QStringLiteral("0") : region; });
    if (FS.Region == QLatin1String("0") || FS.Region == QLatin1String(" "))
        FS.Region.clear();
    if (tag == 2) {
        const int year = StrToIntDef(FS.Year, PeriodEnd.year());
        FS.Print.StartDate = QDate(year, 1, 1);
        FS.Print.EndDate = QDate(year, 12, 31);
    }
    PrintReportTemplate(tag == 1 ? QStringLiteral("AccountOfPayments.dbr") : QStringLiteral("PaymentsReport.dbr"));
}

bool TRPayForm::askToSave()
{
    if (!Changed)
        return true;
    QMessageBox question(QMessageBox::Question, QStringLiteral("Вопрос"), QStringLiteral("Данные были изменены, сохранить?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    switch (question.exec()) {
    case QMessageBox::Yes: Save(); return true;
    case QMessageBox::No:
        if (PaymentSharing->State() == dsEdit || PaymentSharing->State() == dsInsert)
            PaymentSharing->Cancel();
        DM->MainTR.RollbackRetaining();
        Changed = false;
        return true;
    default: return false;
    }
}

void TRPayForm::closeEvent(QCloseEvent* event)
{
    if (!closing_) {
        SavePaymentColorSettings(DM->ExecQuery, SharingColorSettingsId, ColorMode);
        bool leave = true;
        ShowingErrors(this, [this, &leave] { leave = askToSave(); })();
        if (!leave) {
            event->ignore();
            return;
        }
        closing_ = true;
    }
    Informer->StopListener();
    TVestraForm::closeEvent(event);
}

void TRPayForm::ResizeColumns()
{
    FitColumnToFreeWidth(Grid, SharingNameColumn);
}

void TRPayForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

int ShowRPayWindow()
{
    ShowWaitWindow();
    TRPayForm window;
    window.ColorMode = LoadColorSettings(DM->ExecQuery, SharingColorSettingsId);
    window.TerritoryOkato =
        FS.RegionFromOkato ? FS.Region
                           : DM->QueryFirstValue(QStringLiteral("select OKATO from KLREG where KOD = :pKOD"), {FS.Region}).trimmed();
    CurrentMonthOfModuleYear(window.PeriodStart, window.PeriodEnd);
    window.UpdateData(QStringLiteral("PDATE"));
    window.Pages->setCurrentIndex(0);
    window.setWindowState(Qt::WindowMaximized);
    window.Colorize();
    HideWaitWindow();
    window.raise();
    window.exec();
    return 1;
}

void RegisterRPayWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowRPayWindow"), [](const QVariantList&) { return QVariant(ShowRPayWindow()); });
}

}   // namespace feecalc
