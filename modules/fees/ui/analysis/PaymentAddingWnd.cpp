#include "modules/fees/ui/analysis/PaymentAddingWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/analysis/AccrualWorkbook.h"
#include "modules/fees/core/analysis/Accruals.h"
#include "modules/fees/core/analysis/ListFields.h"
#include "modules/fees/core/payments/ArrivalRegistry.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/analysis/PacketXLSLoasSettingsWnd.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"

#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/files/FileNames.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// The grid's columns in order; the last three belong to the loaded mode.
enum : int { MarkColumn = 0, NameColumn = 4, QuarterColumn = 7, YearColumn = 8, DateColumn = 9 };

const QColor AccruedColor(0, 102, 204);   // the system's hot-light colour

}   // namespace

TPaymentAddingWnd::TPaymentAddingWnd() : List(std::make_unique<TkvMemoryData>())
{
    setObjectName(QStringLiteral("PaymentAddingWnd"));
    setWindowTitle(QStringLiteral("Начисление платы за негативное воздействие на окружающую среду по расчетам "
                                  "природопользователей"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint = {},
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    CollectAct = action("CollectAct", QStringLiteral("Собрать"));
    LoadXlsAct = action("LoadXlsAct", QStringLiteral("Загрузить из Excel"));
    SetupXlsAct = action("SetupXlsAct", QStringLiteral("Настройка загрузки из Excel"));
    MarkAllAct = action("MarkAllAct", QStringLiteral("Вкл. все"));
    InfoAct = action("InfoAct", QStringLiteral("Общ. свед."), QStringLiteral("Общие сведения о природопользователе"));
    AccountAct = action("AccountAct", QStringLiteral("Лиц. счет"), QStringLiteral("Лицевой счет природопользователя"));
    FindAct = action("FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    AccrueAct = action("AccrueAct", QStringLiteral("Начислить плату"));
    OnlyNewAct = action("OnlyNewAct", QStringLiteral("Включая уже начисленные платежи"));
    OnlyNewAct->setCheckable(true);
    CloseAct = action("CloseAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    QAction* helpAct = action("HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));

    auto* top = new QMenuBar(this);
    top->addAction(helpAct);
    top->addAction(CloseAct);
    layout->setMenuBar(top);
    auto* bar = Named(new QToolBar(this), "ToolBar");
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QMenu* file = AddMenuButton(this, bar, QStringLiteral("Файл"));
    file->addActions({CollectAct, LoadXlsAct, SetupXlsAct, InfoAct, AccountAct, FindAct, AccrueAct, OnlyNewAct, CloseAct});
    bar->addActions({CollectAct, LoadXlsAct, MarkAllAct, InfoAct, AccountAct, FindAct, AccrueAct});
    layout->addWidget(bar);

    NamePanel = Named(new QLabel(this), "NamePanel");
    NamePanel->setAlignment(Qt::AlignCenter);
    layout->addWidget(NamePanel);
    PeriodPanel = Named(new QWidget(this), "PeriodPanel");
    auto* period = new QHBoxLayout(PeriodPanel);
    period->setContentsMargins(0, 0, 0, 0);
    period->addWidget(new QLabel(QStringLiteral("Расчетный период:"), PeriodPanel));
    PeriodBox = Named(new QComboBox(PeriodPanel), "PeriodBox");
    PeriodBox->addItems({QStringLiteral("прогноз (план)"), QStringLiteral("1 квартал"), QStringLiteral("2 квартал"),
                         QStringLiteral("3 квартал"), QStringLiteral("4 квартал"), QStringLiteral("год")});
    period->addWidget(PeriodBox);
    YearEdit = Named(new QLineEdit(PeriodPanel), "YearEdit");
    YearEdit->setInputMask(QStringLiteral("0000"));
    YearEdit->setMaximumWidth(60);
    period->addWidget(YearEdit);
    period->addWidget(new QLabel(QStringLiteral("ОКАТО/ОКТМО:"), PeriodPanel));
    OkatoEdit = Named(new QLineEdit(PeriodPanel), "OkatoEdit");
    OkatoEdit->setReadOnly(true);
    period->addWidget(OkatoEdit);
    period->addStretch(1);
    layout->addWidget(PeriodPanel);

    DefineAccrualList(*List);
    List->Open();
    List->FieldByName(QStringLiteral("AMOUNT"))->DisplayFormat = QStringLiteral("### ### ###.00");
    ListSource = new TDataSource(List.get());
    Grid = CreateModuleGrid(this, ListSource, {
        {"", "", "Отметка", 20},
        {"KODP", "Код", "Код природопользователя", 80},
        {"INN", "ИНН", "ИНН плательщика", 80},
        {"KPP", "КПП", "КПП плательщика", 80},
        {"NAME", "Наименование", "Наименование плательщика", 200},
        {"AMOUNT", "Сумма, руб.", "Сумма начисления, руб.", 100},
        {"OKATO", "ОКАТО/ОКТМО", "Код ОКАТО/ОКТМО территории", 90},
        {"PQ", "Кв.", "Квартал", 30},
        {"PYEAR", "Год", "Год", 50},
        {"PDATE", "Дата", "Дата начисления", 80},
    });
    Grid->ReadOnly = true;
    Grid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                    TGridDrawState) {
        if (dataCol != MarkColumn || List->IsEmpty())
            return;
        const QRect box(rect.center() - QPoint(5, 5), QSize(10, 10));
        painter.drawRect(box);
        if (Marked.contains(AccrualKey(List.get(), Loaded())))
            painter.drawText(box, Qt::AlignCenter, QStringLiteral("✓"));
    };
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool highlight) {
        if (highlight || List->IsEmpty())
            return;
        if (!CanBeAccrued(List.get()))
            fontColor = Qt::red;
        else if (FieldAmount(List.get(), "OLD_AMOUNT") > 0)
            fontColor = AccruedColor;
    };
    Grid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { ToggleMark(); })(); };
    // a title click only sets the direction; the next collection orders the nature users by INN in it
    Grid->OnTitleClick = [this](TColumn* column) {
        SortDescending = column->FieldName() == sortField_ && !SortDescending;
        sortField_ = column->FieldName();
    };
    layout->addWidget(Grid, 1);

    Pages = Named(new QTabWidget(this), "Pages");
    auto* legend = new QGridLayout;
    const auto note = [this](const QString& text, const QColor& color) {
        auto* label = new QLabel(text, this);
        label->setStyleSheet(QStringLiteral("color: %1").arg(color.name()));
        return label;
    };
    legend->addWidget(note(QStringLiteral("Природопользователи, для которых в лицевом счете уже начислена плата за "
                                          "указанный период"),
                           AccruedColor),
                      0, 0, 1, 2);
    legend->addWidget(note(QStringLiteral("Природопользователи, плата для которых не может быть начислена (см. Помощь)"),
                           Qt::red),
                      1, 0, 1, 2);
    legend->addWidget(new QLabel(QStringLiteral("✓ - начислить плату за негативное воздействие на окружающую среду"),
                                 this),
                      2, 0, 1, 2);
    legend->addWidget(new QLabel(QStringLiteral("□ - не начислять плату за негативное воздействие на окружающую среду"),
                                 this),
                      3, 0, 1, 2);
    legend->addWidget(new QLabel(QStringLiteral("Начисление платы:"), this), 4, 0);
    ProgressLabel = Named(new QLabel(this), "ProgressLabel");
    legend->addWidget(ProgressLabel, 4, 1);
    Progress = Named(new QProgressBar(this), "Progress");
    Progress->setValue(0);
    legend->addWidget(Progress, 5, 0, 1, 2);
    LegendPage = AddTabPage(Pages, QStringLiteral("Легенда"), legend);
    auto* info = new QGridLayout;
    info->addWidget(new QLabel(QStringLiteral("КБК:"), this), 0, 0);
    info->addWidget(BoundEdit(this, ListSource, QStringLiteral("KBK")), 0, 1);
    info->addWidget(new QLabel(QStringLiteral("Назначение платежа:"), this), 1, 0);
    info->addWidget(BoundEdit(this, ListSource, QStringLiteral("APPOINTMENT")), 1, 1);
    InfoPage = AddTabPage(Pages, QStringLiteral("Доп. инф."), info);
    layout->addWidget(Pages);
    CountLabel = AddListStatusBar(this, layout, Grid, false).CountLabel;

    const auto run = [this](QAction* act, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    run(CollectAct, [this] {
        ShowWaitWindow();
        const auto hide = qScopeGuard([] { HideWaitWindow(); });
        UpdateData();
        if (!List->IsEmpty())
            LoadXlsAct->setEnabled(false);
        AccrueAct->setEnabled(!FS.ReadOnly);
        PeriodPanel->show();
        Pages->setTabVisible(Pages->indexOf(InfoPage), false);
        Pages->setCurrentWidget(LegendPage);
    });
    run(LoadXlsAct, [this] { LoadFromExcelFile(); });
    run(SetupXlsAct, [] { ShowExcelLoadSettingsWindow(AccrualLoader); });
    run(MarkAllAct, [this] { SetMark(MarkAllAct->text() == QStringLiteral("Вкл. все")); });
    run(InfoAct, [this] {
        if (!List->IsEmpty())
            ShowGeneralInformation(FieldText(List.get(), "KODP"));
    });
    run(AccountAct, [this] { OpenAccount(); });
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    run(AccrueAct, [this] { Accrue(); });
    run(OnlyNewAct, [this] { UpdateData(); });
    connect(CloseAct, &QAction::triggered, this, &QDialog::reject);
    run(helpAct, [] { ShowPaymentHelp(QStringLiteral("p14.htm")); });
    connect(PeriodBox, &QComboBox::activated, this, ShowingErrors(this, [this] { UpdateData(); }));
    connect(YearEdit, &QLineEdit::returnPressed, this, ShowingErrors(this, [this] {
                FS.Year = YearEdit->text().trimmed();
                UpdateData();
            }));

    // the opening's state: the module's year, today's quarter, the territory
    YearEdit->setText(FS.Year.toInt() > 0 ? FS.Year : QString::number(QDate::currentDate().year()));
    PeriodBox->setCurrentIndex((QDate::currentDate().month() + 2) / 3);
    NamePanel->setText(RegisterTerritoryName(QString()));
    if (FS.RegionFromOkato) {
        const QString okato = PadRightWith(QLatin1Char('0'), FS.Region, 11);
        OkatoEdit->setText(okato);
        const QString region =
            DM->QueryFirstValue(QStringLiteral("select min(KOD) from klreg where OKATO = :pOKATO"), {okato}).trimmed();
        if (!region.isEmpty())
            FS.Region = region;
    } else {
        OkatoEdit->setText(DM->QueryFirstValue(QStringLiteral("select OKATO from klreg where KOD = :pKR"), {FS.Region}));
    }
    showLoadedColumns(false);
    Pages->setTabVisible(Pages->indexOf(InfoPage), false);
    MarkAllAct->setEnabled(!FS.ReadOnly);
    AccrueAct->setEnabled(!FS.ReadOnly);
    refreshCount();
}

TPaymentAddingWnd::~TPaymentAddingWnd()
{
    Grid->SetDataSource(nullptr);
}

bool TPaymentAddingWnd::Loaded() const
{
    return !CollectAct->isEnabled();
}

int TPaymentAddingWnd::period() const
{
    return PeriodBox->currentIndex();
}

int TPaymentAddingWnd::year() const
{
    return YearEdit->text().trimmed().toInt();
}

void TPaymentAddingWnd::progress(int done, int total)
{
    Progress->setMaximum(std::max(1, total));
    Progress->setValue(std::min(done, Progress->maximum()));
    ProgressLabel->setText(QStringLiteral("Обработано: %1 из %2").arg(done).arg(total));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TPaymentAddingWnd::finishProgress()
{
    Progress->setValue(0);
    ProgressLabel->setText(QStringLiteral("Обработано"));
    refreshCount();
}

void TPaymentAddingWnd::refreshCount()
{
    CountLabel->setText(QString::number(List->RecordCount()));
    fitColumns();
    Grid->viewport()->update();
}

void TPaymentAddingWnd::fitColumns()
{
    FitColumnToFreeWidth(Grid, NameColumn);
}

void TPaymentAddingWnd::showLoadedColumns(bool loaded)
{
    const int widths[] = {30, 50, 80};
    const int columns[] = {QuarterColumn, YearColumn, DateColumn};
    for (int i = 0; i < 3; ++i)
        Grid->Column(columns[i])->SetWidth(loaded ? widths[i] : 0);
    fitColumns();
}

void TPaymentAddingWnd::UpdateData()
{
    TCollectOptions options;
    options.Region = FS.Region;
    options.Year = year();
    options.Period = period();
    options.OnlyNew = OnlyNewAct->isChecked();
    options.Descending = SortDescending;
    CollectAccruals(
        List.get(), options, [this](int done, int total) { progress(done, total); },
        [this](const QString& statement) { Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), statement); });
    finishProgress();
    raise();
}

void TPaymentAddingWnd::LoadFromExcelFile()
{
    if (!List->IsEmpty()) {
        if (!AskYes(this, QStringLiteral("Загрузить платежи из таблицы Excel? Текущий список начислений будет очищен...")))
            return;
        List->EmptyTable();
    }
    const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл для загрузки платежей"), {},
                                                      QStringLiteral("Таблицы MS Excel (*.xls *.xlsx)"));
    if (name.isEmpty())
        return;
    // marks of an earlier load would fall on the new rows of the same running numbers
    Marked.clear();
    MarkAllAct->setText(QStringLiteral("Вкл. все"));
    if (LoadFromExel(name)) {
        Pages->setTabVisible(Pages->indexOf(InfoPage), true);
        Pages->setCurrentWidget(LegendPage);
        CheckOldAmounts(List.get(), [this](int done, int total) { progress(done, total); });
        showLoadedColumns(true);
        PeriodPanel->hide();
        AccrueAct->setEnabled(!FS.ReadOnly);
        CollectAct->setEnabled(false);
        finishProgress();
    }
    raise();
}

bool TPaymentAddingWnd::LoadFromExel(const QString& fileName)
{
    if (!FileExists(fileName)) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Файл не найден"));
        return false;
    }
    ShowWaitWindow();
    const auto hide = qScopeGuard([this] {
        HideWaitWindow();
        refreshCount();
    });
    const std::optional<TAccrualLayout> layout = ReadAccrualLayout();
    if (!layout) {
        HideWaitWindow();
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), MissingAccrualLayoutText());
        return false;
    }
    ProgressLabel->setText(QStringLiteral("Загрузка из EXCEL"));
    try {
        TWorkbook book;
        book.Open(fileName);
        ImportAccrualSheet(book, *layout, List.get(), [this](int row, int total) {
            Progress->setMaximum(std::max(row, total) + 1);
            Progress->setValue(row);
            ProgressLabel->setText(QStringLiteral("Строка %1 из %2").arg(row).arg(total));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const Exception& error) {
        // the rows read before the error stay; the original kept silent about the error itself
        HideWaitWindow();
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
             QStringLiteral("Загрузка прервана. ") + error.Message);
    }
    Progress->setValue(0);
    ProgressLabel->setText(QStringLiteral("Загружено %1 строк").arg(List->RecordCount()));
    List->First();
    return !List->IsEmpty();
}

void TPaymentAddingWnd::SetMark(bool mark)
{
    if (mark) {
        const TBookmark here = List->GetBookmark();
        List->DisableControls();
        for (List->First(); !List->Eof(); List->Next())
            if (CanBeAccrued(List.get()) && FieldAmount(List.get(), "OLD_AMOUNT") == 0)
                Marked.insert(AccrualKey(List.get(), Loaded()));
        if (List->BookmarkValid(here))
            List->GotoBookmark(here);
        List->EnableControls();
    } else {
        Marked.clear();
    }
    MarkAllAct->setText(mark ? QStringLiteral("Искл. все") : QStringLiteral("Вкл. все"));
    Grid->viewport()->update();
}

void TPaymentAddingWnd::ToggleMark()
{
    if (FS.ReadOnly || List->IsEmpty() || !CanBeAccrued(List.get()))
        return;
    const QString key = AccrualKey(List.get(), Loaded());
    if (!Marked.remove(key))
        Marked.insert(key);
    Grid->viewport()->update();
}

void TPaymentAddingWnd::Accrue()
{
    if (FS.ReadOnly)
        return;
    const auto each = [this](int done, int total) { progress(done, total); };
    const auto reset = qScopeGuard([this] { finishProgress(); });
    if (Loaded()) {
        Pages->setCurrentWidget(LegendPage);
        AccrueLoaded(List.get(), Marked, FS.Region, each);
    } else {
        AccrueCollected(List.get(), Marked, FS.Region, year(), period(), each);
        UpdateData();
    }
}

void TPaymentAddingWnd::OpenAccount()
{
    if (List->IsEmpty())
        return;
    const QString kodp = FieldText(List.get(), "KODP");
    if (kodp.isEmpty()) {
        Show(this, QMessageBox::Warning, QStringLiteral("Внимание..."),
             FieldText(List.get(), "NAME") +
                 QStringLiteral(" нет в списке природопользователей.\nЛицевой счет природопользователя отсутствует."));
        return;
    }
    const QString previous = FS.Kodp;
    const auto restore = qScopeGuard([previous] { FS.Kodp = previous; });
    FS.Kodp = kodp;
    ShowPersonalAccountWindow(QString(), QString(), false, QString());
}

void TPaymentAddingWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    // the name column takes the width the others leave
    FitColumnToFreeWidth(Grid, NameColumn);
}

int ShowPaymentAddingWindow()
{
    return ShowMaximisedModal<TPaymentAddingWnd>();
}

void RegisterPaymentAddingWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowPaymentAddingWindow"),
                     [](const QVariantList&) { return QVariant(ShowPaymentAddingWindow()); });
}

}   // namespace feecalc
