#include "modules/fees/ui/analysis/DebetListWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/analysis/BalanceWorkbook.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/CatSelectorWnd.h"
#include "modules/fees/ui/payments/FTypeWnd.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/PeriodCalendar.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

namespace {

const QString BalanceMoneyFormat = QStringLiteral("### ### ##0.00");
const char* const BalanceMoneyFields[] = {"SNP", "SNF", "SNSH", "SNT", "SKP", "SKF", "SKSH", "SKT"};
constexpr int BalanceNameColumn = 3;

QLabel* BalanceLabel(QWidget* parent, const QString& text, const char* colour = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (colour)
        label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    return label;
}

}   // namespace

TDebetListWnd::TDebetListWnd() : WorkMD(std::make_unique<TkvMemoryData>())
{
    setObjectName(QStringLiteral("DebetListWnd"));
    setWindowTitle(QStringLiteral("Сальдо за период"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint = {},
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    CloseAct = action("CloseAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    FindAct = action("FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    AddInfoAct = action("AddInfoAct", QStringLiteral("Общ. свед."), QStringLiteral("Общие сведения о природопользователе"));
    PersAccAct = action("PersAccAct", QStringLiteral("Лиц. счет"), QStringLiteral("Лицевой счет природопользователя"));
    Sel01Act = action("Sel01Act", QStringLiteral("..."), QStringLiteral("Выбор ОКАТО"));
    PeriodAct = action("PeriodAct", QStringLiteral("Период"), QStringLiteral("Задать глубину просмотра"));
    PrintAct = action("PrintAct", QStringLiteral("Печать"), {}, QKeySequence(Qt::CTRL | Qt::Key_P));
    OSV_Act = action("OSV_Act", QStringLiteral("Оборотно-сальдовая ведомость"));
    KPPAct = action("KPPAct", QStringLiteral("по КПП"), QStringLiteral("Выделять подразделения по КПП"));
    ShowKindAct = action("ShowKindAct", QStringLiteral("Категории"), QStringLiteral("Справочник категорий природопользователей"));
    ExportToExcelAct = action("ExportToExcelAct", QStringLiteral("Выгрузить начисления и поступления в Excel"));
    InfoO1 = action("InfoO1", QStringLiteral("Сальдовые остатки за период"));
    InfoO2 = action("InfoO2", QStringLiteral("Задолженность по годам"));
    InfoO3 = action("InfoO3", QStringLiteral("Задолженность по годам, без учета входящего сальдо"));
    auto* infoGroup = new QActionGroup(this);
    for (QAction* item : {InfoO1, InfoO2, InfoO3}) {
        item->setCheckable(true);
        infoGroup->addAction(item);
    }
    Type1Item = action("Type1Item", QStringLiteral("Плата"));
    Type2Item = action("Type2Item", QStringLiteral("Пеня"));
    Type3Item = action("Type3Item", QStringLiteral("Штраф"));
    for (QAction* item : {Type1Item, Type2Item, Type3Item})
        item->setCheckable(true);

    auto* top = new QMenuBar(this);
    top->addMenu(QStringLiteral("Файл"))->addActions({AddInfoAct, PersAccAct, FindAct, ExportToExcelAct, CloseAct});
    top->addAction(HelpAct);
    top->addAction(CloseAct);
    layout->setMenuBar(top);
    auto* bar = Named(new QToolBar(this), "ToolBar");
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(new QLabel(QStringLiteral("Отбор по ОКАТО:"), bar));
    OKATOEdit = Named(new QLineEdit(bar), "OKATOEdit");
    OKATOEdit->setMaximumWidth(110);
    OKATOEdit->installEventFilter(this);
    bar->addWidget(OKATOEdit);
    bar->addAction(Sel01Act);
    bar->addAction(PeriodAct);
    QMenu* info = AddMenuButton(this, bar, QStringLiteral("Тип информации"));
    info->addActions({InfoO1, InfoO2, InfoO3});
    QMenu* types = AddMenuButton(this, bar, QStringLiteral("Тип платежа"));
    types->addActions({Type1Item, Type2Item, Type3Item});
    TypeMenuAct = bar->actions().last();
    bar->addActions({ShowKindAct, KPPAct});
    QMenu* print = AddMenuButton(this, bar, QStringLiteral("Печать"));
    print->addActions({PrintAct, OSV_Act});
    bar->addActions({AddInfoAct, PersAccAct});
    layout->addWidget(bar);

    PanelName = Named(new QLabel(this), "PanelName");
    PanelName->setAlignment(Qt::AlignCenter);
    layout->addWidget(PanelName);
    HeaderPanel = Named(new QWidget(this), "HeaderPanel");
    HeaderPanel->setFixedHeight(20);
    StartCaption = Named(BalanceLabel(HeaderPanel, QStringLiteral("Сальдо на начало периода, руб.")), "StartCaption");
    EndCaption = Named(BalanceLabel(HeaderPanel, QStringLiteral("Сальдо на конец периода, руб.")), "EndCaption");
    layout->addWidget(HeaderPanel);

    PAYMENT_ARRIVAL = CreateModuleDataSet(this, "PAYMENT_ARRIVAL", QString());
    PAYMENT_ARRIVAL->AddField<TStringField>(QStringLiteral("SNAME"), fkCalculated)->Size = 250;
    PAYMENT_ARRIVAL->OnCalcFields = [](TDataSet* row) {
        const QString name = row->FieldByName(QStringLiteral("NAME"))->AsString().trimmed();
        row->FieldByName(QStringLiteral("SNAME"))
            ->SetAsString(!name.isEmpty() ? name : DM->GetFactoryNameByInn(row->FieldByName(QStringLiteral("INN"))->AsString().trimmed()));
    };
    BalanceSource = new TDataSource(PAYMENT_ARRIVAL);
    WorkSource = new TDataSource(WorkMD.get());
    Grid = CreateModuleGrid(this, nullptr, {});
    Grid->ReadOnly = true;
    Grid->OnGetCellParams = [this](QObject*, TField* field, QFont& font, QColor& fontColor, QColor& background,
                                   bool highlight) {
        if (InfoMode != BalanceInfo || highlight || !PAYMENT_ARRIVAL->Active() || PAYMENT_ARRIVAL->IsEmpty())
            return;
        switch (PAYMENT_ARRIVAL->FieldByName(QStringLiteral("FLAG"))->AsInteger()) {
        case 0:
            font.setBold(true);
            background = QColor(192, 192, 192);
            break;
        case 1:
        case 2:
            font.setBold(false);
            if (field && std::any_of(std::begin(BalanceMoneyFields), std::end(BalanceMoneyFields),
                                     [field](const char* name) { return field->FieldName == QLatin1String(name); }) &&
                field->AsFloat() < 0)
                fontColor = Qt::red;
            break;
        case 3:
            font.setBold(true);
            background = QApplication::palette().toolTipBase().color();
            break;
        default:
            break;
        }
    };
    layout->addWidget(Grid, 1);

    BottomPanel = Named(new QWidget(this), "BottomPanel");
    auto* bottom = new QGridLayout(BottomPanel);
    bottom->addWidget(new QLabel(QStringLiteral("Природопользователь:"), BottomPanel), 0, 0);
    NameEdit = new QLineEdit(BottomPanel);
    NameEdit->setObjectName(QStringLiteral("SNAMEEdit"));
    NameEdit->setReadOnly(true);
    bottom->addWidget(NameEdit, 0, 1);
    AddressPanel = Named(new QWidget(BottomPanel), "AddressPanel");
    auto* address = new QHBoxLayout(AddressPanel);
    address->setContentsMargins(0, 0, 0, 0);
    address->addWidget(new QLabel(QStringLiteral("Адрес:"), AddressPanel));
    AddressEdit = Named(new QLineEdit(AddressPanel), "ADDREdit");
    AddressEdit->setReadOnly(true);
    address->addWidget(AddressEdit, 1);
    bottom->addWidget(AddressPanel, 1, 0, 1, 2);
    LegendPanel = Named(new QWidget(BottomPanel), "LegendPanel");
    auto* legend = new QHBoxLayout(LegendPanel);
    legend->setContentsMargins(0, 0, 0, 0);
    legend->addWidget(BalanceLabel(LegendPanel, QStringLiteral("Легенда:")));
    legend->addWidget(BalanceLabel(LegendPanel, QStringLiteral("Положительное сальдо обозначает переплату,")));
    legend->addWidget(BalanceLabel(LegendPanel, QStringLiteral("отрицательное - задолженность"), "red"));
    legend->addStretch(1);
    bottom->addWidget(LegendPanel, 2, 0, 1, 2);
    Progress = Named(new QProgressBar(BottomPanel), "Progress");
    bottom->addWidget(Progress, 3, 0, 1, 2);
    layout->addWidget(BottomPanel);
    CountLabel = AddListStatusBar(this, layout, Grid, false).CountLabel;
    const auto showCurrent = [this](TDataSet*) {
        NameEdit->setText(CurrentName());
        AddressEdit->setText(InfoMode == BalanceInfo || !WorkMD->Active() || WorkMD->IsEmpty()
                                 ? QString()
                                 : WorkMD->FieldByName(QStringLiteral("ADDR"))->AsString());
    };
    PAYMENT_ARRIVAL->AfterScroll = showCurrent;
    WorkMD->AfterScroll = showCurrent;

    const auto run = [this](QAction* act, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    run(HelpAct, [] { ShowPaymentHelp(QStringLiteral("p23.htm")); });
    run(AddInfoAct, [this] { ShowPayerInformation(this, CurrentInn(), CurrentName()); });
    run(PersAccAct, [this] { OpenPayerAccount(this, CurrentInn(), CurrentName(), QString()); });
    run(Sel01Act, [this] {
        PopUpTerritoryKinds(this, [this](int kind) { OKATOSelector(kind); });
    });
    run(PeriodAct, [this] { AskPeriod(); });
    run(PrintAct, [this] { Print(); });
    run(OSV_Act, [this] { PrintTurnoverSheet(); });
    run(KPPAct, [this] { ToggleKpp(); });
    run(ShowKindAct, [this] { EditCategories(); });
    run(ExportToExcelAct, [this] { ExportToExcel(); });
    run(InfoO1, [this] { SetInfoMode(BalanceInfo); });
    run(InfoO2, [this] { SetInfoMode(DebtByYearsInfo); });
    run(InfoO3, [this] { SetInfoMode(OwnDebtByYearsInfo); });
    for (QAction* item : {Type1Item, Type2Item, Type3Item})
        run(item, [this] {
            UpdateData(true);
            ResizeColumns();
        });

    CategoryFilter.clear();
    if (DM)
        OKATOEdit->setText(DM->QueryFirstValue(QStringLiteral("select OKATO from klreg where KOD = :pKR"), {FS.Region}).trimmed());
    const int year = FS.Year.toInt() > 0 ? FS.Year.toInt() : QDate::currentDate().year();
    BeginDate = QDate(year, 1, 1);
    EndDate = QDate(year, 12, 31);
    SetInfoMode(BalanceInfo);
}

TDebetListWnd::~TDebetListWnd()
{
    Grid->SetDataSource(nullptr);
}

TPaymentKinds TDebetListWnd::kinds() const
{
    return {Type1Item->isChecked(), Type2Item->isChecked(), Type3Item->isChecked()};
}

QString TDebetListWnd::GetFieldSStr() const
{
    return BalanceFieldList(kinds());
}

void TDebetListWnd::SetInfoMode(int mode)
{
    InfoMode = mode;
    InfoO1->setChecked(mode == BalanceInfo);
    InfoO2->setChecked(mode == DebtByYearsInfo);
    InfoO3->setChecked(mode == OwnDebtByYearsInfo);
    TypeMenuAct->setVisible(mode == BalanceInfo);
    UpdateData(true);
    ResizeColumns();
}

void TDebetListWnd::PrepareView()
{
    Grid->SetDataSource(nullptr);
    WorkMD->Close();
    SetGridColumns(Grid, {
        {"INN", "ИНН", "ИНН плательщика", 95},
        {"KPP", "КПП", "КПП плательщика", 80},
        {"OKATO", "OKATO/ОКТМО", "OKATO/ОКТМО", 95},
        {"SNAME", "Природопользователь", "Наименование плательщика", 150},
    });
    const bool balance = InfoMode == BalanceInfo;
    if (balance)
        AddGridColumns(Grid, {
            {"SNP", "Плата", "Сальдо на начало периода, плата, руб.", 90},
            {"SNF", "Пени", "Сальдо на начало периода, пени, руб.", 90},
            {"SNSH", "Штрафы", "Сальдо на начало периода, штрафы, руб.", 90},
            {"SNT", "Всего", "Сальдо на начало периода, всего, руб.", 90},
            {"SKP", "Плата", "Сальдо на конец периода, плата, руб.", 90},
            {"SKF", "Пени", "Сальдо на конец периода, пени, руб.", 90},
            {"SKSH", "Штрафы", "Сальдо на конец периода, штрафы, руб.", 90},
            {"SKT", "Всего", "Сальдо на конец периода, всего, руб.", 90},
        });
    else
        for (int year = BeginDate.year(); year <= EndDate.year(); ++year) {
            const QString y = QString::number(year);
            AddGridColumn(Grid, QStringLiteral("Y") + y, y + QStringLiteral(" г., руб."),
                          QStringLiteral("Задолженность на конец ") + y + QStringLiteral(" года, руб."), true)
                ->SetWidth(90);
        }
    HeaderPanel->setVisible(balance);
    LegendPanel->setVisible(balance);
    AddressPanel->setVisible(!balance);
    Progress->setVisible(!balance);
    BottomPanel->setFixedHeight(balance ? 60 : 86);
    KPPAct->setEnabled(!balance);
    KPPAct->setVisible(!balance);
}

void TDebetListWnd::UpdateData(bool showWait)
{
    const TWaitWhile wait(showWait);
    PrepareView();
    const QString territory = OKATOEdit->text().trimmed();
    const QString period = DescribePeriodInWords(DateFromQt(BeginDate), DateFromQt(EndDate));
    if (InfoMode == BalanceInfo) {
        OpenWithStatements(PAYMENT_ARRIVAL, BalanceStatements(kinds(), CategoryFilter, territory, BeginDate, EndDate));
        for (const char* name : BalanceMoneyFields)
            if (TField* field = PAYMENT_ARRIVAL->FindField(QLatin1String(name)))
                field->DisplayFormat = BalanceMoneyFormat;
        Grid->SetDataSource(BalanceSource);
        UpdateCnt();
        PanelName->setText(DM->AppendTerritoryName(territory, FS.Region, QString()) + QStringLiteral(". Сальдо за период ") +
                           period + QStringLiteral(", по природопользователям"));
    } else {
        fillDebts();
        Grid->SetDataSource(WorkSource);
        CountLabel->setText(QString::number(WorkMD->RecordCount()));
        PanelName->setText(DM->AppendTerritoryName(territory, FS.Region, QString()) +
                           QStringLiteral(". Задолженность за период ") + period +
                           QStringLiteral(", по природопользователям"));
    }
    NameEdit->setText(CurrentName());
}

void TDebetListWnd::fillDebts()
{
    auto& defs = WorkMD->FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("INN"), ftString, 12);
    defs.Add(QStringLiteral("KPP"), ftString, 9);
    defs.Add(QStringLiteral("SNAME"), ftString, 250);
    defs.Add(QStringLiteral("ADDR"), ftString, 250);
    defs.Add(QStringLiteral("OKATO"), ftString, 11);
    for (int year = BeginDate.year(); year <= EndDate.year(); ++year)
        defs.Add(QStringLiteral("Y") + QString::number(year), ftFloat);
    WorkMD->Open();
    Progress->setValue(0);
    const std::vector<TDebtYearRow> rows =
        ReadDebtRows(OKATOEdit->text(), BeginDate.year(), EndDate.year(), KppFlag, [this](int done, int total) {
            Progress->setMaximum(std::max(1, total));
            Progress->setValue(done);
        });
    WorkMD->DisableControls();
    for (const TPayerDebts& payer : FoldDebtRows(rows, InfoMode)) {
        WorkMD->Append();
        WorkMD->FieldByName(QStringLiteral("INN"))->SetAsString(payer.Inn);
        WorkMD->FieldByName(QStringLiteral("KPP"))->SetAsString(payer.Kpp);
        WorkMD->FieldByName(QStringLiteral("OKATO"))->SetAsString(payer.Okato);
        WorkMD->FieldByName(QStringLiteral("SNAME"))->SetAsString(payer.Name.left(250));
        WorkMD->FieldByName(QStringLiteral("ADDR"))->SetAsString(payer.Address.left(250));
        for (const auto& [year, debt] : payer.Years)
            if (TField* field = WorkMD->FindField(QStringLiteral("Y") + QString::number(year)))
                field->SetAsFloat(debt);
        WorkMD->Post();
    }
    WorkMD->First();
    WorkMD->EnableControls();
    Progress->setValue(0);
    for (int year = BeginDate.year(); year <= EndDate.year(); ++year)
        WorkMD->FieldByName(QStringLiteral("Y") + QString::number(year))->DisplayFormat = BalanceMoneyFormat;
}

void TDebetListWnd::UpdateCnt()
{
    CountLabel->setText(QString::number(CountBalancePayers(OKATOEdit->text(), BeginDate, EndDate)));
}

void TDebetListWnd::ResizeColumns()
{
    if (Grid->Columns().Count() < 5)
        return;
    FitColumnToFreeWidth(Grid, BalanceNameColumn);
    int left = 16;
    for (int i = 0; i <= BalanceNameColumn; ++i)
        left += Grid->ColumnWidth(i);
    StartCaption->move(left, 0);
    StartCaption->setFixedWidth(4 * Grid->ColumnWidth(4));
    EndCaption->move(left + StartCaption->width() + 1, 0);
    EndCaption->setFixedWidth(4 * Grid->ColumnWidth(4));
}

void TDebetListWnd::OKATOSelector(int kind)
{
    const QString code = PickTerritoryCode(kind == 1);
    if (code.isEmpty())
        return;
    OKATOEdit->setText(code);
    UpdateData(true);
    ResizeColumns();
}

void TDebetListWnd::ToggleKpp()
{
    KppFlag = KppFlag == 0 ? 1 : 0;
    KPPAct->setText(KppFlag == 1 ? QStringLiteral("без КПП") : QStringLiteral("по КПП"));
    KPPAct->setToolTip(KppFlag == 1 ? QStringLiteral("Не учитывать КПП") : QStringLiteral("Выделять подразделения по КПП"));
    UpdateData(true);
    ResizeColumns();
}

void TDebetListWnd::EditCategories()
{
    if (InfoMode == BalanceInfo) {
        QString result;
        SelectCategoryFilter(CategoryFilter, result);
        CategoryFilter = result;
    } else
        SelectPayerCategory(-1, false);
    UpdateData(true);
    ResizeColumns();
}

void TDebetListWnd::AskPeriod()
{
    if (!AskListPeriod(BeginDate, EndDate))
        return;
    UpdateData(true);
    ResizeColumns();
}

QString TDebetListWnd::CurrentInn() const
{
    TDataSet* rows = InfoMode == BalanceInfo ? static_cast<TDataSet*>(PAYMENT_ARRIVAL) : WorkMD.get();
    return rows->Active() && !rows->IsEmpty() ? rows->FieldByName(QStringLiteral("INN"))->AsString().trimmed() : QString();
}

QString TDebetListWnd::CurrentName() const
{
    TDataSet* rows = InfoMode == BalanceInfo ? static_cast<TDataSet*>(PAYMENT_ARRIVAL) : WorkMD.get();
    return rows->Active() && !rows->IsEmpty() ? rows->FieldByName(QStringLiteral("SNAME"))->AsString().trimmed() : QString();
}

void TDebetListWnd::Print()
{
    if (InfoMode == BalanceInfo) {
        if (!TemplateFilePresent(this, QStringLiteral("payment_sel03.dbr")))
            return;
        PAYMENT_ARRIVAL->DisableControls();
        const auto enable = qScopeGuard([this] { PAYMENT_ARRIVAL->EnableControls(); });
        PrintReportTemplate(QStringLiteral("payment_sel03.dbr"), [this] {
            AddReportVariables({QStringLiteral("_ПРИМ=") + PanelName->text()});
            PAYMENT_ARRIVAL->First();
            AddReportDataSet(PAYMENT_ARRIVAL, 0, false);
        });
        return;
    }
    if (!TemplateFilePresent(this, QStringLiteral("payment_sel04.dbr")))
        return;
    const TDebtPrintSlots print = DebtPrintSlotsFor(BeginDate.year(), EndDate.year());
    WorkMD->DisableControls();
    const auto enable = qScopeGuard([this] { WorkMD->EnableControls(); });
    PrintReportTemplate(
        QStringLiteral("payment_sel04.dbr"),
        [this, &print] {
            QStringList variables{QStringLiteral("_ПРИМ=") + PanelName->text()};
            for (int n = 1; n <= DebtPrintSlots; ++n)
                variables << QStringLiteral("Y") + QString::number(n) + QLatin1Char('=') + print.Titles[n - 1];
            AddReportVariables(variables);
            WorkMD->First();
            AddReportDataSet(WorkMD.get(), 0, false);
        },
        [&print] {
            if (Repcore.DelColumns)
                for (const int column : print.DeletedColumns)
                    Repcore.DelColumns(column, column);
        });
}

void TDebetListWnd::PrintTurnoverSheet()
{
    if (!TemplateFilePresent(this, QStringLiteral("payment_sel05.dbr")))
        return;
    TkvIBDataSet& sheet = *DM->OperateDS;
    sheet.Close();
    sheet.CloseAndClearSql();
    sheet.SelectSQL().SetText(QStringLiteral("select * from PAYMENT_NEWOSV(:pTERR, :pBDATE, :pEDATE) order by INN"));
    sheet.Params().ParamByName(QStringLiteral("pTERR")).SetValue(OKATOEdit->text().trimmed());
    sheet.Params().ParamByName(QStringLiteral("pBDATE")).SetValue(BeginDate);
    sheet.Params().ParamByName(QStringLiteral("pEDATE")).SetValue(EndDate);
    sheet.Open();
    PrintReportTemplate(QStringLiteral("payment_sel05.dbr"), [this, &sheet] {
        AddReportVariables({QStringLiteral("_ПРИМ=") + PanelName->text()});
        AddReportDataSet(&sheet, 0, false);
    });
    sheet.Close();
}

bool TDebetListWnd::DownloadToExcel(const QString& fileName)
{
    std::vector<TBalanceExportRow> rows;
    PAYMENT_ARRIVAL->DisableControls();
    for (PAYMENT_ARRIVAL->First(); !PAYMENT_ARRIVAL->Eof(); PAYMENT_ARRIVAL->Next()) {
        const auto text = [this](const char* name) {
            return PAYMENT_ARRIVAL->FieldByName(QLatin1String(name))->AsString().trimmed();
        };
        rows.push_back({text("NAME"), text("INN"), text("KPP"), text("OKATO"),
                        PAYMENT_ARRIVAL->FieldByName(QStringLiteral("SNT"))->AsFloat(),
                        PAYMENT_ARRIVAL->FieldByName(QStringLiteral("SKT"))->AsFloat()});
    }
    PAYMENT_ARRIVAL->First();
    PAYMENT_ARRIVAL->EnableControls();
    try {
        WriteBalanceWorkbook(fileName, BalanceWorkbookLines(rows, [this](const TBalanceExportRow& row) {
                                 return ReadLedgerEntries(row, BeginDate, EndDate);
                             }));
    } catch (const Exception& error) {
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."),
             QStringLiteral("Выгрузка не выполнена: ") + error.Message);
        return false;
    }
    return true;
}

void TDebetListWnd::ExportToExcel()
{
    SetInfoMode(BalanceInfo);
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Укажите папку для экспорта"));
    if (folder.isEmpty())
        return;
    ShowWaitWindow();
    bool written = false;
    {
        const auto hide = qScopeGuard([] { HideWaitWindow(); });
        written = DownloadToExcel(QDir(folder).filePath(BalanceWorkbookName));
    }
    if (written)
        Show(this, QMessageBox::Information, QStringLiteral("Сообщение"), QStringLiteral("Выгрузка завершена"));
}

bool TDebetListWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == OKATOEdit) {
        if (EnterMovesFocusBack(this, event))
            return true;
        if (event->type() == QEvent::FocusOut && isVisible())
            ShowingErrors(this, [this] {
                UpdateData(true);
                ResizeColumns();
            })();
    }
    return TVestraForm::eventFilter(watched, event);
}

void TDebetListWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

int ShowDebetListWindow()
{
    return ShowMaximisedModal<TDebetListWnd>();
}

void RegisterDebetListWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowDebetListWindow"),
                     [](const QVariantList&) { return QVariant(ShowDebetListWindow()); });
}

}   // namespace feecalc
