#include "modules/fees/ui/analysis/OldTimerWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/analysis/StatuteOfLimitations.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

namespace {

constexpr int StatuteNameColumn = 7;

// PNAME and SNAME of a row of either data set.
void CalcStatuteFields(TDataSet* row)
{
    row->FieldByName(QStringLiteral("PNAME"))->SetAsString(AccrualPeriodName(row->FieldByName(QStringLiteral("PQ"))->AsVariant()));
    const QString name = row->FieldByName(QStringLiteral("NAME"))->AsString().trimmed();
    row->FieldByName(QStringLiteral("SNAME"))
        ->SetAsString(!name.isEmpty() ? name : DM->GetFactoryNameByInn(row->FieldByName(QStringLiteral("INN"))->AsString().trimmed()));
}

void AddStatuteFields(TkvIBDataSet* rows)
{
    rows->AddField<TStringField>(QStringLiteral("PNAME"), fkCalculated)->Size = 30;
    rows->AddField<TStringField>(QStringLiteral("SNAME"), fkCalculated)->Size = 250;
    rows->OnCalcFields = CalcStatuteFields;
}

}   // namespace

TOldTimerWnd::TOldTimerWnd()
{
    setObjectName(QStringLiteral("OldTimerWnd"));
    setWindowTitle(QStringLiteral("Установка срока исковой давности"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint = {},
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    Sel01Act = action("Sel01Act", QStringLiteral("..."), QStringLiteral("Выбор ОКАТО"));
    CheckQY = action("CheckQY", QStringLiteral("Сравнивать квартал и год начисления и оплаты"));
    CheckQY->setCheckable(true);
    CheckQY->setChecked(true);
    CheckAct = action("CheckAct", QStringLiteral("Отметить"));
    CheckAllAct = action("CheckAllAct", QStringLiteral("Отметить все"));
    ProcessAct = action("ProcessAct", QStringLiteral("Установить призн."),
                        QStringLiteral("Установить признак \"Истек срок исковой давности\""));
    CanselAct = action("CanselAct", QStringLiteral("Отменить установку признака \"Истек срок исковой давности\""));
    AddInfoAct = action("AddInfoAct", QStringLiteral("Общ. свед."), QStringLiteral("Общие сведения о природопользователе"));
    PersAccAct = action("PersAccAct", QStringLiteral("Лиц. счет"), QStringLiteral("Лицевой счет природопользователя"));
    PrintListAct = action("PrintListAct",
                          QStringLiteral("Печать списка начислений, долг по которым больше или равен указанному числу лет"));
    PrintProcessedAct = action("PrintProcessedAct", QStringLiteral("Печать списка начислений, которым присвоен признак "
                                                                   "\"Истек срок исковой давности\""));
    FindAct = action("FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    CloseAct = action("CloseAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));

    auto* top = new QMenuBar(this);
    top->addMenu(QStringLiteral("Файл"))
        ->addActions({CheckQY, CheckAct, CheckAllAct, ProcessAct, CanselAct, AddInfoAct, PersAccAct, FindAct, CloseAct});
    top->addAction(HelpAct);
    top->addAction(CloseAct);
    layout->setMenuBar(top);
    auto* bar = Named(new QToolBar(this), "ToolBar");
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(new QLabel(QStringLiteral("Задолженность за"), bar));
    YearEdit = Named(new QLineEdit(QStringLiteral("3"), bar), "YearEdit");
    YearEdit->setInputMask(QStringLiteral("9"));
    YearEdit->setMaximumWidth(30);
    YearEdit->installEventFilter(this);
    bar->addWidget(YearEdit);
    bar->addWidget(new QLabel(QStringLiteral("лет. Отбор по ОКАТО/ОКТМО:"), bar));
    OKATOEdit = Named(new QLineEdit(bar), "OKATOEdit");
    OKATOEdit->setMaximumWidth(110);
    OKATOEdit->installEventFilter(this);
    bar->addWidget(OKATOEdit);
    bar->addAction(Sel01Act);
    bar->addActions({CheckAct, CheckAllAct, ProcessAct, AddInfoAct, PersAccAct, FindAct});
    QMenu* print = AddMenuButton(this, bar, QStringLiteral("Печать"));
    print->addActions({PrintListAct, PrintProcessedAct});
    layout->addWidget(bar);
    PanelName = Named(new QLabel(this), "PanelName");
    PanelName->setAlignment(Qt::AlignCenter);
    layout->addWidget(PanelName);

    PAYMENT_ARRIVAL = CreateModuleDataSet(this, "PAYMENT_ARRIVAL", QString());
    AddStatuteFields(PAYMENT_ARRIVAL);
    WorkDS = CreateModuleDataSet(this, "WorkDS", QString());
    AddStatuteFields(WorkDS);
    RowsSource = new TDataSource(PAYMENT_ARRIVAL);
    Grid = CreateModuleGrid(this, RowsSource, {
        {"", "", "Отметка", 20},
        {"PDATE", "Дата начисления", "Дата начисления", 80},
        {"PNAME", "Период", "Расчетный период", 70},
        {"PYEAR", "Год", "Расчетный год", 40},
        {"INN", "ИНН", "ИНН плательщика", 85},
        {"KPP", "КПП", "КПП", 75},
        {"OKATO", "ОКАТО/ОКТМО", "ОКАТО/ОКТМО", 90},
        {"SNAME", "Природопользователь", "Наименование плательщика", 250},
        {"AMOUNT", "Сумма", "Сумма платежа", 90},
    });
    Grid->ReadOnly = true;
    Grid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 0 || !PAYMENT_ARRIVAL->Active() || PAYMENT_ARRIVAL->IsEmpty())
            return;
        const QRect box(rect.center() - QPoint(5, 5), QSize(10, 10));
        painter.drawRect(box);
        if (Marks.contains(PAYMENT_ARRIVAL->FieldByName(QStringLiteral("ID"))->AsString()))
            painter.drawText(box, Qt::AlignCenter, QStringLiteral("✓"));
    };
    Grid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { ToggleMark(); })(); };
    layout->addWidget(Grid, 1);
    auto* bottom = new QGridLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Назначение платежа:"), this), 0, 0);
    bottom->addWidget(BoundEdit(this, RowsSource, QStringLiteral("APPOINTMENT")), 0, 1);
    bottom->addWidget(new QLabel(QStringLiteral("Природопользователь:"), this), 1, 0);
    bottom->addWidget(BoundEdit(this, RowsSource, QStringLiteral("SNAME")), 1, 1);
    bottom->addWidget(new QLabel(QStringLiteral("Легенда: ✓ - установить признак \"Истек срок исковой давности\"   "
                                                "□ - не устанавливать признак \"Истек срок исковой давности\""),
                                 this),
                      2, 0, 1, 2);
    Progress = Named(new QProgressBar(this), "Progress");
    bottom->addWidget(Progress, 3, 0, 1, 2);
    layout->addLayout(bottom);
    CountLabel = AddListStatusBar(this, layout, Grid, false).CountLabel;
    PAYMENT_ARRIVAL->AfterScroll = [this](TDataSet*) {
        const bool marked = PAYMENT_ARRIVAL->Active() && !PAYMENT_ARRIVAL->IsEmpty() &&
                            Marks.contains(PAYMENT_ARRIVAL->FieldByName(QStringLiteral("ID"))->AsString());
        CheckAct->setText(marked ? QStringLiteral("Снять отм.") : QStringLiteral("Отметить"));
    };

    const auto run = [this](QAction* act, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    run(Sel01Act, [this] {
        PopUpTerritoryKinds(this, [this](int kind) { SelectOKATO(kind); });
    });
    run(CheckQY, [this] {
        UpdateData(true);
        ResizeColumns();
    });
    run(CheckAct, [this] { ToggleMark(); });
    run(CheckAllAct, [this] { CheckAll(); });
    run(ProcessAct, [this] { Process(); });
    run(CanselAct, [this] { Cancel(); });
    const auto current = [this](const char* field) {
        return PAYMENT_ARRIVAL->Active() && !PAYMENT_ARRIVAL->IsEmpty()
                   ? PAYMENT_ARRIVAL->FieldByName(QLatin1String(field))->AsString().trimmed()
                   : QString();
    };
    run(AddInfoAct, [this, current] { ShowPayerInformation(this, current("INN"), current("NAME")); });
    run(PersAccAct, [this, current] { OpenPayerAccount(this, current("INN"), current("NAME"), current("ID")); });
    run(PrintListAct, [this] { PrintList(); });
    run(PrintProcessedAct, [this] { PrintProcessed(); });
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    run(HelpAct, [] { ShowPaymentHelp(QStringLiteral("p22.htm")); });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);

    OKATOEdit->setText(FS.RegionFromOkato ? FS.Region
                                          : DM->QueryFirstValue(QStringLiteral("select OKATO from klreg where KOD = :pKR"),
                                                                {FS.Region})
                                                .trimmed());
    CanselAct->setEnabled(false);
    PrintProcessedAct->setEnabled(false);
    UpdateData(false);
}

TOldTimerWnd::~TOldTimerWnd()
{
    Grid->SetDataSource(nullptr);
}

void TOldTimerWnd::TakeYears()
{
    Years = StatuteYears(YearEdit->text());
    YearEdit->setText(QString::number(Years));
}

void TOldTimerWnd::UpdateData(bool showWait)
{
    const TWaitWhile wait(showWait);
    const TAccountStatements s = OldAccrualStatements(Years, FS.Year.toInt(), OKATOEdit->text(), CheckQY->isChecked());
    OpenWithStatements(PAYMENT_ARRIVAL, s);
    PAYMENT_ARRIVAL->FieldByName(QStringLiteral("AMOUNT"))->DisplayFormat = QStringLiteral("### ### ###.00");
    UpdateCnt();
    PanelName->setText(DM->AppendTerritoryName(OKATOEdit->text().trimmed(), FS.Region, QString()) +
                       QStringLiteral(". Список начислений, долг по которым больше или равен ") + YearEdit->text() +
                       QStringLiteral(" лет"));
}

void TOldTimerWnd::UpdateCnt()
{
    const TAccountStatements s = OldAccrualStatements(Years, FS.Year.toInt(), OKATOEdit->text(), CheckQY->isChecked());
    const int count = DM->QueryFirstValue(s.Count, s.ValueList()).toInt();
    CountLabel->setText(QString::number(count));
    Progress->setMaximum(std::max(1, count));
}

void TOldTimerWnd::SelectOKATO(int kind)
{
    const QString code = PickTerritoryCode(kind == 1);
    if (code.isEmpty())
        return;
    OKATOEdit->setText(code);
    UpdateData(true);
    ResizeColumns();
}

void TOldTimerWnd::ResizeColumns()
{
    FitColumnToFreeWidth(Grid, StatuteNameColumn);
}

void TOldTimerWnd::ToggleMark()
{
    if (!PAYMENT_ARRIVAL->Active() || PAYMENT_ARRIVAL->IsEmpty())
        return;
    const QString id = PAYMENT_ARRIVAL->FieldByName(QStringLiteral("ID"))->AsString();
    if (!Marks.removeOne(id))
        Marks << id;
    CheckAct->setText(Marks.contains(id) ? QStringLiteral("Снять отм.") : QStringLiteral("Отметить"));
    Grid->viewport()->update();
}

void TOldTimerWnd::CheckAll()
{
    Marks.clear();
    if (markAll_ && PAYMENT_ARRIVAL->Active()) {
        PAYMENT_ARRIVAL->DisableControls();
        int done = 1;
        for (PAYMENT_ARRIVAL->First(); !PAYMENT_ARRIVAL->Eof(); PAYMENT_ARRIVAL->Next()) {
            Marks << PAYMENT_ARRIVAL->FieldByName(QStringLiteral("ID"))->AsString();
            Progress->setValue(done++);
        }
        PAYMENT_ARRIVAL->First();
        PAYMENT_ARRIVAL->EnableControls();
        Progress->setValue(0);
    }
    CheckAllAct->setText(markAll_ ? QStringLiteral("Снять все отм.") : QStringLiteral("Отметить все"));
    markAll_ = !markAll_;
    Grid->viewport()->update();
}

void TOldTimerWnd::Process()
{
    if (Marks.isEmpty()) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предуапеждение..."),
             QStringLiteral("Необходимо отметить хотя бы одно начисление"));
        return;
    }
    if (!AskYes(this, QStringLiteral("Установить признак \"Истек срок исковой давности\" для отмеченных начислений?")))
        return;
    PAYMENT_ARRIVAL->DisableControls();
    const auto enable = qScopeGuard([this] { PAYMENT_ARRIVAL->EnableControls(); });
    const QString back = PAYMENT_ARRIVAL->FieldByName(QStringLiteral("ID"))->AsString();
    ApplyStatuteSign(Marks, true, [this](const QString& id) -> std::optional<TStatuteRow> {
        if (!PAYMENT_ARRIVAL->Locate(QStringLiteral("ID"), id, {}))
            return std::nullopt;
        const auto text = [this](const char* field) { return PAYMENT_ARRIVAL->FieldByName(QLatin1String(field))->AsString(); };
        return TStatuteRow{id, text("INN"), text("KPP"), text("SNAME"), text("PDATE"), text("AMOUNT")};
    });
    for (const QString& id : Marks)
        if (!Processed.contains(id))
            Processed << id;
    PAYMENT_ARRIVAL->Locate(QStringLiteral("ID"), back, {});
    CanselAct->setEnabled(true);
    PrintProcessedAct->setEnabled(true);
}

void TOldTimerWnd::Cancel()
{
    if (Processed.isEmpty() || !AskYes(this, QStringLiteral("Отменить установку признака \"Истек срок исковой давности\"?")))
        return;
    PAYMENT_ARRIVAL->DisableControls();
    const auto enable = qScopeGuard([this] { PAYMENT_ARRIVAL->EnableControls(); });
    ApplyStatuteSign(Processed, false, [this](const QString& id) -> std::optional<TStatuteRow> {
        if (!PAYMENT_ARRIVAL->Locate(QStringLiteral("ID"), id, {}))
            return std::nullopt;
        const auto text = [this](const char* field) { return PAYMENT_ARRIVAL->FieldByName(QLatin1String(field))->AsString(); };
        return TStatuteRow{id, text("INN"), text("KPP"), text("SNAME"), text("PDATE"), text("AMOUNT")};
    });
    CanselAct->setEnabled(false);
    PrintProcessedAct->setEnabled(false);
    Processed.clear();
    Marks.clear();
    Grid->viewport()->update();
}

void TOldTimerWnd::PrintList()
{
    if (!TemplateFilePresent(this, QStringLiteral("payment_sel01.dbr")))
        return;
    PAYMENT_ARRIVAL->DisableControls();
    const auto enable = qScopeGuard([this] { PAYMENT_ARRIVAL->EnableControls(); });
    PrintReportTemplate(QStringLiteral("payment_sel01.dbr"), [this] {
        AddReportVariables({QStringLiteral("_КВ=") + YearEdit->text(), QStringLiteral("_OKATO=") + OKATOEdit->text(),
                            QStringLiteral("_ПРИМ=") +
                                (CheckQY->isChecked()
                                     ? QStringLiteral("с учетом квартала и года начисления при анализе поступивших платежей")
                                     : QStringLiteral("без учетомаквартала и года начисления при анализе поступивших платежей"))});
        PAYMENT_ARRIVAL->First();
        AddReportDataSet(PAYMENT_ARRIVAL, 0, false);
    });
}

void TOldTimerWnd::PrintProcessed()
{
    if (Processed.isEmpty() || !TemplateFilePresent(this, QStringLiteral("payment_sel02.dbr")))
        return;
    TAccountStatements s;
    QStringList markers;
    for (int i = 0; i < Processed.size(); ++i) {
        const QString name = QStringLiteral("pID") + QString::number(i + 1);
        markers << QLatin1Char(':') + name;
        s.Values.emplace_back(name, Processed[i]);
    }
    s.Select = QStringLiteral("select ID, PDATE, PQ, PYEAR, INN, KPP, OKATO, NAME, APPOINTMENT, AMOUNT, DTURNS, RETREC "
                              "from PAYMENT_ARRIVAL where ID in (") +
               markers.join(QStringLiteral(", ")) + QStringLiteral(") order by PDATE, INN, KPP");
    OpenWithStatements(WorkDS, s);
    PrintReportTemplate(QStringLiteral("payment_sel02.dbr"), [this] {
        AddReportVariables({QStringLiteral("_OKATO=") + OKATOEdit->text()});
        AddReportDataSet(WorkDS, 0, false);
    });
    WorkDS->Close();
}

bool TOldTimerWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == YearEdit || watched == OKATOEdit) {
        if (EnterMovesFocusBack(this, event))
            return true;
        if (event->type() == QEvent::FocusOut && isVisible())
            ShowingErrors(this, [this, watched] {
                if (watched == YearEdit)
                    TakeYears();
                UpdateData(true);
                ResizeColumns();
            })();
    }
    return TVestraForm::eventFilter(watched, event);
}

void TOldTimerWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

int ShowOldTimerWindow()
{
    return ShowMaximisedModal<TOldTimerWnd>();
}

void RegisterOldTimerWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowOldTimerWindow"),
                     [](const QVariantList&) { return QVariant(ShowOldTimerWindow()); });
}

}   // namespace feecalc
