#include "modules/fees/ui/analysis/DownloadToDBFWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/payments/PaymentLedger.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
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

constexpr int DbfNameColumn = 3;
const char* const DbfSumColumns[] = {"AMOUNT", "AN1", "AN2", "AN3", "AN4", "AN5", "AL1", "AL2", "AL3", "AS1",
                                     "AS2",    "AS3", "AS4", "AS5", "SUMMFB1", "SUMMFB2", "SUMMFB3"};

QString RowText(TDataSet* rows, const char* field)
{
    TField* f = rows->FindField(QLatin1String(field));
    return f ? f->AsString().trimmed() : QString();
}

double RowAmount(TDataSet* rows, const char* field)
{
    TField* f = rows->FindField(QLatin1String(field));
    return f ? f->AsFloat() : 0.0;
}

}   // namespace

TDownloadToDBFWnd::TDownloadToDBFWnd()
{
    setObjectName(QStringLiteral("DownloadToDBFWnd"));
    setWindowTitle(QStringLiteral("Выгрузка начислений и поступлений платы за негативное воздействие в формате dbf"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint = {},
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    AccrualsItem = action("AccrualsItem", QStringLiteral("Начисления"));
    AutoKbkItem = action("AutoKbkItem", QStringLiteral("Начисления с автоподстановкой КБК"));
    ArrivalsItem = action("ArrivalsItem", QStringLiteral("Поступления"));
    auto* kinds = new QActionGroup(this);
    for (QAction* item : {AccrualsItem, AutoKbkItem, ArrivalsItem}) {
        item->setCheckable(true);
        kinds->addAction(item);
    }
    AccrualsItem->setChecked(true);
    PeriodAct = action("PeriodAct", QStringLiteral("По дате начисления платы"), QStringLiteral("Задать глубину выборки"));
    RPAct = action("RPAct", QStringLiteral("По расчетному периоду"));
    PeriodAct->setCheckable(true);
    RPAct->setCheckable(true);
    RPAct->setChecked(true);
    GetOSAct = action("GetOSAct", QStringLiteral("Общ. свед."), QStringLiteral("Общие сведения о природопользователе"));
    PersAccountAct = action("PersAccountAct", QStringLiteral("Лиц. счет"), QStringLiteral("Лицевой счет природопользователя"));
    CheckOnAct = action("CheckOnAct", QStringLiteral("Отметить"), QStringLiteral("Отметить текущую запись"));
    CheckAllAct = action("CheckAllAct", QStringLiteral("Отметить все"), QStringLiteral("Отметить все записи"));
    AllMarkedItem = action("AllMarkedItem", QStringLiteral("Все отмеченные"));
    AllAvailableItem = action("AllAvailableItem", QStringLiteral("Все доступные для выгрузки (вне зависимости от отметки)"));
    nonAddrControlAct = action("nonAddrControlAct", QStringLiteral("Отключить контроль адресов"));
    nonAddrControlAct->setCheckable(true);
    FindAct = action("FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    CloseAct = action("CloseAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));

    auto* top = new QMenuBar(this);
    QMenu* file = top->addMenu(QStringLiteral("Файл"));
    QMenu* collectMenu = file->addMenu(QStringLiteral("Собрать"));
    collectMenu->addActions({AccrualsItem, AutoKbkItem});
    collectMenu->addSeparator();
    collectMenu->addAction(ArrivalsItem);
    file->addActions({GetOSAct, PersAccountAct, FindAct, nonAddrControlAct});
    QMenu* download = file->addMenu(QStringLiteral("Выгрузить"));
    download->addActions({AllMarkedItem, AllAvailableItem});
    file->addAction(CloseAct);
    top->addAction(HelpAct);
    top->addAction(CloseAct);
    layout->setMenuBar(top);
    auto* bar = Named(new QToolBar(this), "ToolBar");
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QMenu* collectButton = AddMenuButton(this, bar, QStringLiteral("Собрать"));
    collectButton->addActions({AccrualsItem, AutoKbkItem});
    collectButton->addSeparator();
    collectButton->addAction(ArrivalsItem);
    AddMenuButton(this, bar, QStringLiteral("Период"))->addActions({PeriodAct, RPAct});
    bar->addActions({GetOSAct, PersAccountAct, CheckOnAct, CheckAllAct});
    AddMenuButton(this, bar, QStringLiteral("Выгрузить"))->addActions({AllMarkedItem, AllAvailableItem});
    bar->addAction(FindAct);
    layout->addWidget(bar);

    auto* filters = new QHBoxLayout;
    auto* periodLabel = Named(new QLabel(QStringLiteral("Расчетный период:"), this), "PeriodLabel");
    filters->addWidget(periodLabel);
    QBox = Named(new QComboBox(this), "QBox");
    QBox->addItems({QStringLiteral("прогноз (план)"), QStringLiteral("1 квартал"), QStringLiteral("2 квартал"),
                    QStringLiteral("3 квартал"), QStringLiteral("4 квартал"), QStringLiteral("год")});
    filters->addWidget(QBox);
    YearEdit = Named(new QLineEdit(this), "YearEdit");
    YearEdit->setInputMask(QStringLiteral("0000"));
    YearEdit->setMaximumWidth(50);
    YearEdit->installEventFilter(this);
    filters->addWidget(YearEdit);
    filters->addWidget(new QLabel(QStringLiteral("ОКАТО/ОКТМО:"), this));
    OKATOEdit = Named(new QLineEdit(this), "OKATOEdit");
    OKATOEdit->setMaximumWidth(110);
    OKATOEdit->installEventFilter(this);
    filters->addWidget(OKATOEdit);
    QAction* selOkato = action("SelOKATOAct", QStringLiteral("..."), QStringLiteral("Выбор ОКАТО"));
    auto* selButton = new QToolBar(this);
    selButton->addAction(selOkato);
    filters->addWidget(selButton);
    filters->addWidget(new QLabel(QStringLiteral("Терр. орган Росприроднадзора:"), this));
    TRPNEdit = Named(new QLineEdit(this), "TRPNEdit");
    filters->addWidget(TRPNEdit, 1);
    layout->addLayout(filters);
    PanelName = Named(new QLabel(this), "PanelName");
    PanelName->setAlignment(Qt::AlignCenter);
    layout->addWidget(PanelName);

    PAYMENT_ARRIVAL = CreateModuleDataSet(this, "PAYMENT_ARRIVAL", QString());
    PAYMENT_ARRIVAL->AddField<TIntegerField>(QStringLiteral("isError"), fkCalculated);
    for (const char* name : {"SUM_AN", "SUM_AL", "SUM_AS", "SUM_ALL", "SUM_1", "SUM_2", "SUM_3"})
        PAYMENT_ARRIVAL->AddField<TFloatField>(QString::fromLatin1(name), fkCalculated);
    PAYMENT_ARRIVAL->OnCalcFields = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("isError"))->SetAsInteger(HasAdress(RowText(row, "KODP")) ? 0 : 1);
        const auto sum = [row](std::initializer_list<const char*> columns) {
            double total = 0;
            for (const char* column : columns)
                total += RowAmount(row, column);
            return total;
        };
        row->FieldByName(QStringLiteral("SUM_AN"))->SetAsFloat(sum({"AN1", "AN2", "AN3"}));
        row->FieldByName(QStringLiteral("SUM_AL"))->SetAsFloat(sum({"AL1", "AL2", "AL3"}));
        row->FieldByName(QStringLiteral("SUM_AS"))->SetAsFloat(sum({"AS1", "AS2", "AS3"}));
        row->FieldByName(QStringLiteral("SUM_ALL"))
            ->SetAsFloat(sum({"AN1", "AN2", "AN3", "AL1", "AL2", "AL3", "AS1", "AS2", "AS3"}));
        row->FieldByName(QStringLiteral("SUM_1"))->SetAsFloat(sum({"AN1", "AL1", "AS1"}));
        row->FieldByName(QStringLiteral("SUM_2"))->SetAsFloat(sum({"AN2", "AL2", "AS2"}));
        row->FieldByName(QStringLiteral("SUM_3"))->SetAsFloat(sum({"AN3", "AL3", "AS3"}));
    };
    RowsSource = new TDataSource(PAYMENT_ARRIVAL);
    KVGrid = CreateModuleGrid(this, RowsSource, {
        {"", "", "Отметка", 20},
        {"INN", "ИНН", "ИНН", 85},
        {"KPP", "КПП", "КПП", 75},
        {"NAME", "Наименование", "Наименование", 250},
        {"AMOUNT", "Сумма, руб.", "Сумма, руб.", 90},
        {"OKATO", "ОКАТО/ОКТМО", "ОКАТО/ОКТМО", 90},
        {"KBK", "КБК", "КБК", 150},
        {"PQ", "Кв.", "Квартал", 30},
        {"PYEAR", "Год", "Год", 45},
        {"PDATE", "Дата", "Дата начисления", 80},
    });
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->ReadOnly = true;
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 0 || !PAYMENT_ARRIVAL->Active() || PAYMENT_ARRIVAL->IsEmpty())
            return;
        const QRect box(rect.center() - QPoint(5, 5), QSize(10, 10));
        painter.drawRect(box);
        if (Marks.contains(RowText(PAYMENT_ARRIVAL, "ID")))
            painter.drawText(box, Qt::AlignCenter, QStringLiteral("✓"));
    };
    KVGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool highlight) {
        if (highlight || !PAYMENT_ARRIVAL->Active() || PAYMENT_ARRIVAL->IsEmpty())
            return;
        if (RowText(PAYMENT_ARRIVAL, "KODP").isEmpty())
            fontColor = Qt::red;
        else if (PAYMENT_ARRIVAL->FieldByName(QStringLiteral("isError"))->AsInteger() == 1)
            fontColor = Qt::magenta;
        else if (RowText(PAYMENT_ARRIVAL, "KBK").isEmpty() || RowText(PAYMENT_ARRIVAL, "PYEAR").size() > 4 ||
                 RowText(PAYMENT_ARRIVAL, "PQ").size() >= 2)
            fontColor = Qt::blue;
    };
    KVGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { ToggleMark(); })(); };
    KVGrid->OnTitleClick = [this](TColumn* column) {
        if (!column->FieldName().isEmpty())
            ShowingErrors(this, [this, column] {
                for (int i = 0; i < KVGrid->Columns().Count(); ++i)
                    if (KVGrid->Column(i) == column)
                        sortBy(i);
            })();
    };
    layout->addWidget(KVGrid, 1);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("✓ - выгрузить данный расчет   □ - не выгружать данный расчет"), this));
    for (const auto& [text, colour] : {std::pair{"отсутствует в списке природопользователей", "red"},
                                       std::pair{"Не заполнен юридический адрес", "fuchsia"},
                                       std::pair{"Отстутствует КБК и прочие ошибки", "blue"}}) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
        legend->addWidget(label);
    }
    legend->addStretch(1);
    layout->addLayout(legend);
    Progress = Named(new QProgressBar(this), "Progress");
    Progress->hide();
    layout->addWidget(Progress);
    CountLabel = AddListStatusBar(this, layout, KVGrid, false).CountLabel;

    const auto run = [this](QAction* act, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    for (QAction* item : {AccrualsItem, AutoKbkItem, ArrivalsItem})
        run(item, [this, item] { collect(item); });
    run(PeriodAct, [this, periodLabel] {
        if (!AskListPeriod(StartDate, EndDate)) {
            PeriodAct->setChecked(ByDates);
            return;
        }
        YearEdit->setText(FS.Year);
        QBox->setCurrentIndex(5);
        ByDates = true;
        PeriodAct->setChecked(true);
        RPAct->setChecked(false);
        for (QWidget* w : {static_cast<QWidget*>(QBox), static_cast<QWidget*>(YearEdit), static_cast<QWidget*>(periodLabel)}) {
            w->setEnabled(false);
            w->hide();
        }
        UpdateData(QStringLiteral("INN"), true);
        ResizeColumns();
    });
    run(RPAct, [this, periodLabel] {
        for (QWidget* w : {static_cast<QWidget*>(QBox), static_cast<QWidget*>(YearEdit), static_cast<QWidget*>(periodLabel)}) {
            w->setEnabled(true);
            w->show();
        }
        RPAct->setChecked(true);
        PeriodAct->setChecked(false);
    });
    connect(QBox, &QComboBox::activated, this, ShowingErrors(this, [this] {
                ByDates = false;
                UpdateData(QStringLiteral("INN"), true);
                ResizeColumns();
            }));
    run(selOkato, [this] {
        PopUpTerritoryKinds(this, [this](int kind) { SelectOKATO(kind); });
    });
    run(GetOSAct, [this] {
        if (!PAYMENT_ARRIVAL->Active() || PAYMENT_ARRIVAL->IsEmpty())
            return;
        const QString id = RowText(PAYMENT_ARRIVAL, "ID");
        ShowPayerInformation(this, RowText(PAYMENT_ARRIVAL, "INN"), RowText(PAYMENT_ARRIVAL, "NAME"));
        UpdateData(QStringLiteral("INN"), true);
        PAYMENT_ARRIVAL->Locate(QStringLiteral("ID"), id, {});
    });
    run(PersAccountAct, [this] {
        if (!PAYMENT_ARRIVAL->Active() || PAYMENT_ARRIVAL->IsEmpty() || RowText(PAYMENT_ARRIVAL, "ID").isEmpty())
            return;
        const QString id = RowText(PAYMENT_ARRIVAL, "ID");
        OpenPayerAccount(this, RowText(PAYMENT_ARRIVAL, "INN"), RowText(PAYMENT_ARRIVAL, "NAME"), id);
        PAYMENT_ARRIVAL->Locate(QStringLiteral("ID"), id, {});
    });
    run(CheckOnAct, [this] { ToggleMark(); });
    run(CheckAllAct, [this] {
        if (!PAYMENT_ARRIVAL->Active())
            return;
        ShowWaitWindow();
        const auto hide = qScopeGuard([] { HideWaitWindow(); });
        CheckAll(markAll_ ? 1 : 0);
        CheckAllAct->setText(markAll_ ? QStringLiteral("Снять все отм.") : QStringLiteral("Отметить все"));
        CheckAllAct->setToolTip(markAll_ ? QStringLiteral("Снять все отметки") : QStringLiteral("Отметить все записи"));
        markAll_ = !markAll_;
    });
    run(AllMarkedItem, [this] { MakeDownload(false); });
    run(AllAvailableItem, [this] { MakeDownload(true); });
    run(nonAddrControlAct, [this] { UpdateData(QStringLiteral("INN"), true); });
    connect(FindAct, &QAction::triggered, this, [this] { KVGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    run(HelpAct, [] { ShowPaymentHelp(QStringLiteral("p25.htm")); });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    PAYMENT_ARRIVAL->AfterScroll = [this](TDataSet*) {
        const bool marked = PAYMENT_ARRIVAL->Active() && !PAYMENT_ARRIVAL->IsEmpty() && Marks.contains(RowText(PAYMENT_ARRIVAL, "ID"));
        CheckOnAct->setText(marked ? QStringLiteral("Снять отм.") : QStringLiteral("Отметить"));
        CheckOnAct->setToolTip(marked ? QStringLiteral("Снять отметку с текущей записи") : QStringLiteral("Отметить текущую запись"));
    };

    const int year = FS.Year.toInt() > 0 ? FS.Year.toInt() : QDate::currentDate().year();
    YearEdit->setText(QString::number(year));
    const int month = QDate::currentDate().month();
    StartDate = QDate(year, month, 1);
    EndDate = StartDate.addMonths(1).addDays(-1);
    QBox->setCurrentIndex((month - 1) / 3 + 1);
    OKATOEdit->setText(FS.RegionFromOkato ? FS.Region
                                          : DM->QueryFirstValue(QStringLiteral("select OKATO from klreg where KOD = :pKR"),
                                                                {FS.Region})
                                                .trimmed());
    TRPNEdit->setText(DM->QueryFirstValue(QStringLiteral("select first 1 NKOM from KOMDATA where :pREG starting with REG "
                                                         "and REG <> '' order by ID"),
                                          {FS.Region})
                          .trimmed());
    PanelName->setText(DM->AppendTerritoryName(OKATOEdit->text(), FS.Region, QString()).trimmed());
}

TDownloadToDBFWnd::~TDownloadToDBFWnd()
{
    KVGrid->SetDataSource(nullptr);
}

TDbfSelection TDownloadToDBFWnd::Selection() const
{
    TDbfSelection s;
    s.Kind = ArrivalsItem->isChecked() ? CreditTurn : DebitTurn;
    s.AutoKbk = AutoKbkItem->isChecked();
    s.ByDates = ByDates;
    s.Quarter = QBox->currentIndex();
    s.Year = YearEdit->text().trimmed().toInt();
    s.Begin = StartDate;
    s.End = EndDate;
    s.Okato = OKATOEdit->text();
    return s;
}

void TDownloadToDBFWnd::collect(QAction* kind)
{
    kind->setChecked(true);
    UpdateData(QStringLiteral("INN"), true);
    ResizeColumns();
}

void TDownloadToDBFWnd::sortBy(int column)
{
    SortState = std::abs(SortState) == column + 1 ? -SortState : column + 1;
    UpdateData(KVGrid->Column(column)->FieldName(), true);
}

void TDownloadToDBFWnd::UpdateData(const QString& orderField, bool showWait)
{
    const TWaitWhile wait(showWait);
    orderField_ = orderField;
    FS.Year = YearEdit->text().trimmed();
    const TDbfSelection s = Selection();
    OpenWithStatements(PAYMENT_ARRIVAL, DbfSelectionStatements(s, orderField, SortState < 0));
    PAYMENT_ARRIVAL->FieldByName(QStringLiteral("AMOUNT"))->DisplayFormat = QStringLiteral("### ### ###.00");
    LastCount = CountDbfSelection(s);
    CountLabel->setText(QString::number(LastCount));
    PanelName->setText(QStringLiteral("Выгрузка за ") +
                       (ByDates ? DescribePeriodInWords(DateFromQt(StartDate), DateFromQt(EndDate))
                                : PlanPeriodText(s.Quarter, s.Year)) +
                       (s.Kind == DebitTurn ? QStringLiteral(" , начисления") : QStringLiteral(" , поступления")));
}

bool TDownloadToDBFWnd::HasAdress(const QString& code) const
{
    return HasLegalAddress(code, nonAddrControlAct->isChecked());
}

void TDownloadToDBFWnd::ToggleMark()
{
    if (!PAYMENT_ARRIVAL->Active() || PAYMENT_ARRIVAL->IsEmpty())
        return;
    const QString id = RowText(PAYMENT_ARRIVAL, "ID");
    if (Marks.contains(id))
        Marks.remove(id);
    else if (!RowText(PAYMENT_ARRIVAL, "KODP").isEmpty() && PAYMENT_ARRIVAL->FieldByName(QStringLiteral("isError"))->AsInteger() == 0)
        Marks.insert(id);
    PAYMENT_ARRIVAL->AfterScroll(PAYMENT_ARRIVAL);
    KVGrid->viewport()->update();
}

void TDownloadToDBFWnd::CheckAll(int mode)
{
    Marks.clear();
    if (mode == 1 && PAYMENT_ARRIVAL->Active()) {
        PAYMENT_ARRIVAL->DisableControls();
        const auto enable = qScopeGuard([this] {
            PAYMENT_ARRIVAL->First();
            PAYMENT_ARRIVAL->EnableControls();
        });
        try {
            for (PAYMENT_ARRIVAL->First(); !PAYMENT_ARRIVAL->Eof(); PAYMENT_ARRIVAL->Next())
                if (!RowText(PAYMENT_ARRIVAL, "KODP").isEmpty() && !RowText(PAYMENT_ARRIVAL, "KBK").isEmpty() &&
                    PAYMENT_ARRIVAL->FieldByName(QStringLiteral("isError"))->AsInteger() == 0)
                    Marks.insert(RowText(PAYMENT_ARRIVAL, "ID"));
        } catch (const Exception&) {
            Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                 QStringLiteral("Слишком большая выборка, попробуйте изменить значения отбора (период, ОКАТО)"));
        }
    }
    KVGrid->viewport()->update();
}

void TDownloadToDBFWnd::SelectOKATO(int kind)
{
    const QString code = PickTerritoryCode(kind == 1);
    if (code.isEmpty())
        return;
    OKATOEdit->setText(code);
    UpdateData(QStringLiteral("INN"), true);
    ResizeColumns();
}

void TDownloadToDBFWnd::ResizeColumns()
{
    FitColumnToFreeWidth(KVGrid, DbfNameColumn);
}

bool TDownloadToDBFWnd::MakeDownload(bool all, const QString& chosenFolder)
{
    if (!PAYMENT_ARRIVAL->Active())
        return false;
    for (const QString& name : DbfTemplateNames())
        if (!QFile::exists(FS.ModuleFolder + name)) {
            Show(this, QMessageBox::Warning, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствуют шаблоны выгрузки"));
            return false;
        }
    const QString folder = chosenFolder.isEmpty()
                               ? QFileDialog::getExistingDirectory(this, QStringLiteral("Укажите папку в которую поместить файлы"))
                               : chosenFolder;
    if (folder.isEmpty())
        return false;
    raise();
    ShowWaitWindow();
    std::vector<TDbfSourceRow> rows;
    PAYMENT_ARRIVAL->DisableControls();
    for (PAYMENT_ARRIVAL->First(); !PAYMENT_ARRIVAL->Eof(); PAYMENT_ARRIVAL->Next()) {
        TDbfSourceRow row;
        row.Id = RowText(PAYMENT_ARRIVAL, "ID");
        row.Kodp = RowText(PAYMENT_ARRIVAL, "KODP");
        row.Kbk = RowText(PAYMENT_ARRIVAL, "KBK");
        row.Okato = RowText(PAYMENT_ARRIVAL, "OKATO");
        row.Quarter = RowText(PAYMENT_ARRIVAL, "PQ");
        row.Year = RowText(PAYMENT_ARRIVAL, "PYEAR");
        row.IsError = PAYMENT_ARRIVAL->FieldByName(QStringLiteral("isError"))->AsInteger() == 1;
        for (const char* column : DbfSumColumns)
            row.Sums.insert(QLatin1String(column), RowAmount(PAYMENT_ARRIVAL, column));
        rows.push_back(row);
    }
    PAYMENT_ARRIVAL->First();
    TDbfExport e;
    e.TemplateFolder = FS.ModuleFolder;
    e.Folder = folder;
    e.Rospriroda = TRPNEdit->text();
    e.All = all;
    e.NoAddressControl = nonAddrControlAct->isChecked();
    e.Marks = Marks;
    Progress->setRange(1, std::max(1, int(rows.size())));
    Progress->setValue(1);
    Progress->show();
    const TDbfExportResult result = ExportFederalDbf(e, rows, [this](int done) {
        Progress->setValue(done);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    Progress->hide();
    PAYMENT_ARRIVAL->EnableControls();
    HideWaitWindow();
    if (!result.Error.isEmpty()) {
        Show(this, QMessageBox::Warning, result.Caption, result.Error);
        return false;
    }
    return true;
}

bool TDownloadToDBFWnd::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == YearEdit || watched == OKATOEdit) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == YearEdit)
                ByDates = false;
            ShowingErrors(this, [this] {
                UpdateData(QStringLiteral("INN"), true);
                ResizeColumns();
            })();
            return true;
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

void TDownloadToDBFWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

int ShowDownloadToDBFWindow()
{
    return ShowMaximisedModal<TDownloadToDBFWnd>();
}

void RegisterDownloadToDBFWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowDownloadToDBFWindow"),
                     [](const QVariantList&) { return QVariant(ShowDownloadToDBFWindow()); });
}

}   // namespace feecalc
