#include "modules/hazard/ui/airemission/AirCalcWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/core/airemission/RowAccess.h"
#include "modules/hazard/ui/airemission/AirClassifiers.h"
#include "modules/hazard/ui/airemission/AirEmissionWnd.h"
#include "modules/hazard/ui/airemission/WindowActions.h"

#include "shared/data/ModuleSettings.h"
#include "shared/grids/KVGrid.h"

#include "platform/db/IBTransaction.h"
#include "platform/text/Exception.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

// Method codes whose calculation window this module has.
constexpr int AirWindowCodes[] = {1139, 1140, 1142, 1143, 1144, 1145};

}   // namespace

TAirCalcWnd::TAirCalcWnd(int methodCode, const QString& calculationId, const QString& sourceNumber,
                         int defaultMethod, QWidget* parent)
    : QDialog(parent), CalculationId(calculationId), SourceNumber(sourceNumber)
{
    setObjectName(QStringLiteral("AirCalcWnd"));
    setWindowTitle(QStringLiteral("Расчеты"));
    build();
    SelMetAct->setEnabled(methodCode == 0);
    int code = methodCode;
    if (code == 0) {
        code = defaultMethod != 0 ? defaultMethod : 1139;
        fillMethodMenu();
    }
    StaticText->setText(DM->GetEnterpriseShortName(CurKODP));
    SetMethod(code);
}

TAirCalcWnd::~TAirCalcWnd()
{
    KVGrid->SetDataSource(nullptr);
    DBGrid->SetDataSource(nullptr);
}

void TAirCalcWnd::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const auto action = [this](const char* name, const QString& caption, std::function<void()> run) {
        return NewWindowAction(this, name, caption, std::move(run));
    };
    AddAct = action("AddAct", QStringLiteral("Ввод"), [this] { AddRecord(); });
    AddAct->setShortcut(Qt::Key_Insert);
    SelectAct = action("SelectAct", QStringLiteral("Выбор"), [this] { SelectRecord(); });
    DelAct = action("DelAct", QStringLiteral("Удалить"), [this] { DeleteRecord(); });
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    CalcAct = action("CalcAct", QStringLiteral("Расчет"), [this] { Calculate(); });
    SelMetAct = action("SelMetAct", QStringLiteral("..."), [this] { SelectMethod(); });
    SelMetAct->setToolTip(QStringLiteral("Выбор расчетной методики"));
    SelMetAct->setIconText(SelMetAct->text());   // a button would drop the dots of the text
    NMDAct = action("NMDAct", QStringLiteral("Нормативная документация"), [] {
        OpenHelpTopic(Heldra.HelpFolder + QStringLiteral("help/air/airnormdoc.chm#Metosics\\met_netob.htm"));
    });
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), [] { OpenHelpTopic(QStringLiteral("heldra_um.chm")); });   // the user manual
    HelpAct->setShortcut(Qt::Key_F1);
    CloseAct = action("CloseAct", QStringLiteral("Выход"), [this] { close(); });

    auto* menus = new QToolBar(this);
    AddFileAndHelpMenus(menus, {AddAct, SelectAct, DelAct}, CloseAct, HelpAct, NMDAct);
    menus->addAction(CloseAct);
    column->addWidget(menus);

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("ToolBar"));
    tools->addAction(AddAct);
    tools->addAction(SelectAct);
    SelectButton = qobject_cast<QToolButton*>(tools->widgetForAction(SelectAct));
    tools->addAction(CalcAct);
    auto* books = new QMenu(QStringLiteral("Справочники"), this);
    books->addAction(QStringLiteral("Источники выбросов"), this, [] { PickClassifierCode(QStringLiteral("KLIV")); });
    auto* classifiers = new QMenu(QStringLiteral("Классификаторы"), this);
    classifiers->addAction(QStringLiteral("Вещества загрязняющие атмосферный воздух"), this,
                           [] { PickClassifierCode(QStringLiteral("KLZAV")); });
    AddMenuButton(tools, books);
    AddMenuButton(tools, classifiers);
    column->addWidget(tools);

    auto* methodRow = new QHBoxLayout;
    methodRow->setContentsMargins(6, 2, 6, 2);
    methodRow->addWidget(new QLabel(QStringLiteral("Методика расчета:"), this));
    MetNameEdit = new QLineEdit(this);
    MetNameEdit->setObjectName(QStringLiteral("MetNameEdit"));
    MetNameEdit->setReadOnly(true);
    methodRow->addWidget(MetNameEdit, 1);
    auto* methodButton = new QToolButton(this);
    methodButton->setDefaultAction(SelMetAct);
    methodRow->addWidget(methodButton);
    column->addLayout(methodRow);
    MethodMenu = new QMenu(this);
    MethodMenu->setObjectName(QStringLiteral("MethodMenu"));
    AllocationMenu = new QMenu(this);
    AllocationMenu->setObjectName(QStringLiteral("AllocationMenu"));
    SourceMenu = new QMenu(this);
    SourceMenu->setObjectName(QStringLiteral("SourceMenu"));

    StaticText = new QLabel(this);
    StaticText->setObjectName(QStringLiteral("StaticText"));
    StaticText->setAlignment(Qt::AlignCenter);
    StaticText->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    column->addWidget(StaticText);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    KVGrid = new TKVGrid(splitter);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetDataSource(&List.SourcesSource);
    AddGridColumn(KVGrid, "NIZ", QStringLiteral("№ ист."), 60, QStringLiteral("№ источника выбросов"));
    AddGridColumn(KVGrid, "NKIZ", QStringLiteral("Наименование"), 200, QStringLiteral("Наименование источника выбросов"));
    KVGrid->Column(1)->SetReadOnly(true);
    DBGrid = new TKVGrid(splitter);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetDataSource(&List.CalculationsSource);
    AddGridColumn(DBGrid, "COUNT_NMB", QStringLiteral("№ расч."), 80, QStringLiteral("Номер расчета"));
    AddGridColumn(DBGrid, "PLACE", QStringLiteral("Источник выделения"), 200, QStringLiteral("Источник выделения"));
    AddGridColumn(DBGrid, "NOTE", QStringLiteral("Примечание"), 200, QStringLiteral("Примечание"));
    DBGrid->Column(1)->SetReadOnly(true);
    DBGrid->Column(1)->ButtonStyle = cbsEllipsis;
    DBGrid->OnEditButtonClick = [this](QObject*) {
        QWidget* editor = reinterpret_cast<QWidget*>(DBGrid->InplaceEditor());
        PopupAllocationSources(editor ? editor->mapToGlobal(editor->rect().bottomRight())
                                      : DBGrid->mapToGlobal(DBGrid->rect().center()));
    };
    splitter->setStretchFactor(1, 1);
    connect(splitter, &QSplitter::splitterMoved, this, [this] { ResizeColumns(); });
    KVGrid->installEventFilter(this);
    DBGrid->installEventFilter(this);
    column->addWidget(splitter, 1);

    auto* status = new QHBoxLayout;
    status->setContentsMargins(6, 0, 6, 2);
    auto* columnCaption = new QLabel(QStringLiteral("Наименование графы:"), this);
    columnCaption->setFixedWidth(120);
    status->addWidget(columnCaption);
    ColumnNameLabel = new QLabel(this);
    ColumnNameLabel->setObjectName(QStringLiteral("ColumnNameLabel"));
    status->addWidget(ColumnNameLabel, 1);
    status->addWidget(new QLabel(QStringLiteral("  Всего записей:"), this));
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    CountLabel->setFixedWidth(40);
    CountLabel->setAlignment(Qt::AlignCenter);
    status->addWidget(CountLabel);
    column->addLayout(status);

    const auto afterChange = [this](TDataSet* dataSet) {
        CommitRetaining(dataSet);
        updateActions();
    };
    List.Sources.AfterPost = [this, afterChange](TDataSet* dataSet) {
        afterChange(dataSet);
        if (dataSet->RecordCount() == 2)
            ResizeColumns();
    };
    List.Sources.AfterDelete = [this, afterChange](TDataSet* dataSet) {
        afterChange(dataSet);
        if (dataSet->RecordCount() == 1)
            ResizeColumns();
    };
    List.Calculations.AfterPost = List.Sources.AfterPost;
    List.Calculations.AfterDelete = List.Sources.AfterDelete;
    List.Calculations.AfterScroll = [this](TDataSet*) { updateActions(); };

    statusTimer_ = new QTimer(this);
    connect(statusTimer_, &QTimer::timeout, this, [this] {
        UpdateStatus();
        updateActions();
    });
    statusTimer_->start(250);
}

void TAirCalcWnd::fillMethodMenu()
{
    MethodMenu->clear();
    for (const TAirMethodItem& item : AirMethodMenu()) {
        QAction* entry = MethodMenu->addAction(item.Caption);
        const int code = item.Code;
        connect(entry, &QAction::triggered, this, [this, code] {
            RunGuarded(this, [this, code] {
                SetMethod(code);
                ResizeColumns();
            });
        });
    }
}

void TAirCalcWnd::SetMethod(int methodCode)
{
    const QString caption = AirMethodCaption(methodCode);
    MetNameEdit->setText(caption);
    setWindowTitle(caption);
    List.Open(methodCode, CalculationId, SourceNumber);
    updateActions();
}

void TAirCalcWnd::UpdateData()
{
    List.Open(List.MethodCode(), CalculationId, SourceNumber);
    updateActions();
}

void TAirCalcWnd::updateActions()
{
    const bool fixedSource = KVGrid->hasFocus() && !SourceNumber.isEmpty();
    AddAct->setEnabled(!fixedSource);
    SelectAct->setEnabled(!fixedSource);
    CalcAct->setEnabled(List.Calculations.Active() && !List.Calculations.IsEmpty()
                        && !List.Calculations.FieldByName(QStringLiteral("ID"))->IsNull());
}

void TAirCalcWnd::AddRecord()
{
    if (KVGrid->hasFocus()) {
        List.Sources.Append();
        PickSource();
    } else {
        List.Calculations.Append();
    }
}

void TAirCalcWnd::SelectRecord()
{
    if (KVGrid->hasFocus()) {
        PickSource();
        return;
    }
    const QPoint at = SelectButton ? SelectButton->mapToGlobal(SelectButton->rect().bottomLeft())
                                   : mapToGlobal(QPoint(0, 40));
    PopupAllocationSources(at);
}

void TAirCalcWnd::PickSource()
{
    if (!SelectAct->isVisible() || !SelectAct->isEnabled())
        return;
    SourceMenu->clear();
    for (const QVariantList& row : DM->GetRows(List.FreeSourcesSql(), List.FreeSourcesParams())) {
        const int niz = row.value(0).toInt();
        QAction* entry = SourceMenu->addAction(row.value(0).toString() + QLatin1Char(' ') + row.value(1).toString());
        connect(entry, &QAction::triggered, this, [this, niz] {
            RunGuarded(this, [this, niz] {
                if (List.Sources.IsEmpty())
                    List.Sources.Append();
                else if (!Editing(List.Sources))
                    List.Sources.Edit();
                List.Sources.FieldByName(QStringLiteral("NIZ"))->SetAsInteger(niz);
                List.TakeSourceName();
            });
        });
    }
    SourceMenu->popup(KVGrid->mapToGlobal(KVGrid->rect().topLeft() + QPoint(0, 40)));
}

void TAirCalcWnd::PopupAllocationSources(const QPoint& at)
{
    AllocationMenu->clear();
    AllocationIds.clear();
    int number = 0;
    for (const TAllocationSource& source : List.AllocationSources()) {
        const int index = number++;
        AllocationIds << source.Id;
        QAction* entry = AllocationMenu->addAction(source.Caption);
        connect(entry, &QAction::triggered, this, [this, index] { RunGuarded(this, [this, index] { ChooseAllocationSource(index); }); });
    }
    AllocationMenu->popup(at);
}

void TAirCalcWnd::ChooseAllocationSource(int index)
{
    if (index < 0 || index >= AllocationIds.size() || AllocationIds[index].isEmpty())
        return;
    List.SetAllocationSource({AllocationIds[index], QString()});
}

void TAirCalcWnd::DeleteRecord()
{
    TkvIBDataSet* rows = KVGrid->hasFocus() ? &List.Sources : DBGrid->hasFocus() ? &List.Calculations : nullptr;
    if (!rows || !rows->Active() || rows->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Удалить текущую запись?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() == QMessageBox::Yes)
        rows->Delete();
}

void TAirCalcWnd::Calculate()
{
    if (!CalcAct->isEnabled())
        return;
    const QString id = List.Calculations.FieldByName(QStringLiteral("ID"))->AsString();
    const int code = List.MethodCode();
    QWidget* wait = BuildWaitWindow(SearchingDataText);
    if (std::find(std::begin(AirWindowCodes), std::end(AirWindowCodes), code) != std::end(AirWindowCodes)) {
        if (!ShowAirEmissionWindow(wait, code, id)) {
            QPointer<QWidget> left(wait);
            FreeWaitForm(left);
        }
        List.Calculations.ReQueryAndRelocate(QStringLiteral("ID"));
        return;
    }
    QPointer<QWidget> left(wait);
    FreeWaitForm(left);
    const auto rows = DM->GetRows(QStringLiteral("select LIB, TASK from HELDRA_METODICS where ID=?"), {code - 999});
    if (rows.empty() || rows.front().value(1).isNull())
        return;
    const QString library = rows.front().value(0).toString();
    const int task = rows.front().value(1).toInt();
    const QString flag = Heldra.TaskFlag ? QStringLiteral("1") : QStringLiteral("0");
    if (library.toUpper() == QLatin1String("VURA.DLL")) {
        if (!Libraries.VuraShow)
            return;
        RunSiblingShow(Libraries.VuraShow, CurKODP,
                       QStringLiteral("%1;%2;%3;%4").arg(task).arg(Heldra.ApplicationType).arg(flag, id));
        return;
    }
    // The library's window shows only when it gets the enterprise, as the register hands it.
    ShowModuleWithParams(library, id, task, flag, CurKODP);
}

void TAirCalcWnd::SelectMethod()
{
    MethodMenu->popup(MetNameEdit->mapToGlobal(MetNameEdit->rect().bottomRight()));
}

void TAirCalcWnd::ResizeColumns()
{
    const auto fill = [](TKVGrid* grid, int margin) {
        int others = 0;
        const int last = grid->Columns().Count() - 1;
        for (int i = 0; i < last; ++i)
            others += grid->Column(i)->Width();
        grid->Column(last)->SetWidth(std::max(60, grid->viewport()->width() - others - margin));
    };
    fill(KVGrid, 14);
    fill(DBGrid, 16);
}

bool TAirCalcWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == KVGrid || watched == DBGrid))   // the viewport is laid out after the grid
        QTimer::singleShot(0, this, [this] { ResizeColumns(); });
    return QDialog::eventFilter(watched, event);
}

void TAirCalcWnd::UpdateStatus()
{
    try {
        QWidget* focused = QApplication::focusWidget();
        auto* grid = qobject_cast<TKVGrid*>(focused);
        if (grid) {
            const int index = grid->SelectedIndex();
            ColumnNameLabel->setText(index >= 0 && index < grid->Columns().Count() ? grid->Column(index)->FullName
                                                                                  : QString());
            TDataSet* rows = grid == KVGrid ? static_cast<TDataSet*>(&List.Sources) : &List.Calculations;
            CountLabel->setText(rows->Active() ? QString::number(rows->RecordCount()) : QString());
        } else {
            ColumnNameLabel->setText(focused ? focused->toolTip() : QString());
        }
    } catch (...) {
        ColumnNameLabel->clear();
        CountLabel->clear();
    }
}

void TAirCalcWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        RunGuarded(this, [this] {
            for (TkvIBDataSet* rows : {&List.Sources, &List.Calculations})
                if ((rows == &List.Sources ? KVGrid : DBGrid)->hasFocus() && Editing(*rows))
                    rows->Post();
        });
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAirCalcWnd::done(int result)
{
    RunGuarded(this, [this] {
        for (TkvIBDataSet* rows : {&List.Sources, &List.Calculations})
            if (rows->Active())
                rows->CheckBrowseMode();   // an untouched new row is dropped
    });
    QDialog::done(result);
}

void RegisterAirEmissionEntries()
{
    RegisterWindowEntry(AirCalcWindowEntry, [](TWindowCall& call) {
        ++Heldra.RegisterDepth;
        const auto lower = qScopeGuard([] { --Heldra.RegisterDepth; });
        TAirCalcWnd window(call.MethodCode, call.AccidentId, call.ObjectText, 0);
        window.setGeometry(window.screen()->availableGeometry());
        if (window.List.HasCalculation(call.AccidentId) && !window.List.Calculations.IsEmpty()) {
            FreeWaitForm(call.WaitForm);
            window.raise();
            window.Calculate();
            return QString();
        }
        FreeWaitForm(call.WaitForm);
        window.exec();
        return QString();
    });
}

}   // namespace heldra
