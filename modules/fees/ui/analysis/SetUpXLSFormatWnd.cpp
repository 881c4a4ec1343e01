#include "modules/fees/ui/analysis/SetUpXLSFormatWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/analysis/CalcSheetFormats.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

TSetUpXLSFormatWnd::TSetUpXLSFormatWnd()
{
    setObjectName(QStringLiteral("SetUpXLSFormatWnd"));
    setWindowTitle(QStringLiteral("Настройка формата загрузки расчета платы из XLS-файлов"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint,
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    AddAct = action("AddAct", QStringLiteral("Ввод"), QStringLiteral("Добавить параметр"), QKeySequence(Qt::Key_Insert));
    LoadDefaultAct = action("LoadDefaultAct", QStringLiteral("Заполнить"), QStringLiteral("Заполнить описание формата"));
    DelAct = action("DelAct", QStringLiteral("Удалить"), QStringLiteral("Удалить правило"),
                    QKeySequence(Qt::CTRL | Qt::Key_Delete));
    FindAct = action("FindAct", QStringLiteral("Поиск"), QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F));
    CloseAct = action("CloseAct", QStringLiteral("Назад"), QStringLiteral("Закрыть окно"), QKeySequence(Qt::ALT | Qt::Key_F4));
    QAction* helpAct = action("HelpAct", QStringLiteral("Помощь"), QStringLiteral("Помощь"), QKeySequence(Qt::Key_F1));
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    file->addActions({AddAct, LoadDefaultAct, DelAct});
    file->addSeparator();
    file->addAction(FindAct);
    file->addSeparator();
    file->addAction(CloseAct);
    menu->addAction(helpAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({AddAct, LoadDefaultAct, FindAct, CloseAct});
    layout->addWidget(bar);

    Formats = CreateModuleDataSet(this, "Formats", QStringLiteral("PAYMENT_XLS_FORMATS"));
    Rules = CreateModuleDataSet(this, "Rules", QStringLiteral("PAYMENT_XLS_RULES"));
    // rules come only from the default description
    Rules->CanInsert = false;
    Rules->AddField<TStringField>(QStringLiteral("MODE_NAME"), fkCalculated)->Size = 20;
    Rules->OnCalcFields = [](TDataSet* row) {
        row->FieldByName(QStringLiteral("MODE_NAME"))
            ->SetAsString(CalcRuleModeName(row->FieldByName(QStringLiteral("MODE"))->AsInteger()));
    };
    Formats->OnNewRecord = [this](TDataSet* row) {
        const int id = NextCalcFormatId();
        if (id == 0) {
            // the original went on past 99 into the range of other loaders
            Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                 QStringLiteral("Заняты все номера форматов (1-99): удалите ненужный формат"));
            throw EAbort();
        }
        row->FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
    };
    Formats->AfterScroll = [this](TDataSet*) { openRules(); };
    for (TkvIBDataSet* rows : {Formats, Rules})
        rows->AfterPost = rows->AfterDelete = [this](TDataSet*) {
            DM->MainTR.CommitRetaining();
            FitColumnToFreeWidth(FormatsGrid, 1);
            FitColumnToFreeWidth(RulesGrid, 7);
        };
    Formats->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        openRules();
    };
    FormatsSource = new TDataSource(Formats);
    RulesSource = new TDataSource(Rules);

    auto* formatsBox = new QGroupBox(
        QStringLiteral("Форматы загружаемых XLS файлов расчета платы за негативное воздействие на окружающую среду"), this);
    auto* formatsLayout = new QVBoxLayout(formatsBox);
    FormatsGrid = CreateModuleGrid(formatsBox, FormatsSource, {
        {"ID", "№ п/п", "Порядковый номер", 60},
        {"NAME", "Наименование", "Наименование формата", 300},
    });
    FormatsGrid->setObjectName(QStringLiteral("FormatsGrid"));
    FormatsGrid->Column(0)->SetReadOnly(true);
    formatsLayout->addWidget(FormatsGrid);
    layout->addWidget(formatsBox, 1);
    auto* rulesBox = new QGroupBox(QStringLiteral("Описание формата"), this);
    auto* rulesLayout = new QVBoxLayout(rulesBox);
    RulesGrid = CreateModuleGrid(rulesBox, RulesSource, {
        {"MODE_NAME", "Назначение", "Назначение поля", 80},
        {"WORKSHEET", "№ листа", "Номер листа в книге Exel", 50},
        {"ROW", "Строка", "Строка", 50},
        {"COL", "Столбец", "Столбец", 50},
        {"STEP", "Шаг", "Число столбцов до следующего значения", 40},
        {"CNT", "Кол-во", "Количество значений", 50},
        {"NAME", "Критерий поиска", "Эталон, строка для сравнения", 200},
        {"SIGN_NAME", "Описание", "Описание", 250},
    });
    RulesGrid->setObjectName(QStringLiteral("RulesGrid"));
    RulesGrid->Column(0)->SetReadOnly(true);
    rulesLayout->addWidget(RulesGrid);
    layout->addWidget(rulesBox, 2);
    auto* status = new QStatusBar(this);
    status->addWidget(new QLabel(QStringLiteral("Наименование графы:"), this));
    auto* columnName = Named(new QLineEdit(this), "ColumnName");
    columnName->setReadOnly(true);
    columnName->setFrame(false);
    status->addWidget(columnName, 1);
    layout->addWidget(status);

    connect(qApp, &QApplication::focusChanged, this, [this, columnName](QWidget*, QWidget* now) {
        if (now == FormatsGrid || now == RulesGrid) {
            SetActiveGrid(static_cast<TKVGrid*>(now));
            ActiveGrid->SetColumnLabel(columnName);
        }
    });
    const auto run = [this](QAction* act, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    run(AddAct, [this] { AddFormat(); });
    run(LoadDefaultAct, [this] { LoadDefault(); });
    run(DelAct, [this] { DeleteCurrent(); });
    connect(FindAct, &QAction::triggered, this, [this] {
        if (ActiveGrid)
            ActiveGrid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    run(CloseAct, [this] {
        if (Formats->State() == dsEdit || Formats->State() == dsInsert)
            Formats->Post();
        accept();
    });
    run(helpAct, [] { ShowPaymentHelp(QStringLiteral("p18.htm#b01")); });
    FormatsSource->OnDataChange = RulesSource->OnDataChange = [this](TDataSource*, TField*) { UpdateActions(); };
    UpdateData();
    SetActiveGrid(FormatsGrid);
}

TSetUpXLSFormatWnd::~TSetUpXLSFormatWnd()
{
    FormatsSource->OnDataChange = RulesSource->OnDataChange = nullptr;
    Formats->AfterScroll = nullptr;
    FormatsGrid->SetDataSource(nullptr);
    RulesGrid->SetDataSource(nullptr);
}

void TSetUpXLSFormatWnd::UpdateData()
{
    Formats->Close();
    Formats->SelectSQL().SetText(CalcFormatsSql);
    Rules->Close();
    Rules->SelectSQL().SetText(CalcFormatRulesSql);
    Rules->InsertSQL().SetText(XlsRuleInsertSql);
    Rules->ModifySQL().SetText(XlsRuleModifySql);
    Rules->RefreshSQL().SetText(XlsRuleRefreshSql);
    Formats->Open();
    openRules();
    FitColumnToFreeWidth(FormatsGrid, 1);
}

int TSetUpXLSFormatWnd::CurrentFormat() const
{
    return Formats->Active() && !Formats->IsEmpty() ? Formats->FieldByName(QStringLiteral("ID"))->AsInteger() : 0;
}

void TSetUpXLSFormatWnd::openRules()
{
    Rules->Close();
    Rules->Params().ParamByName(QStringLiteral("ID")).SetValue(CurrentFormat());
    Rules->Open();
    const bool editable = CalcFormatRulesEditable(CurrentFormat()) && !FS.ReadOnly;
    Rules->CanEdit = Rules->CanDelete = editable;
    RulesGrid->ReadOnly = !editable;
    FitColumnToFreeWidth(RulesGrid, 7);
    UpdateActions();
}

void TSetUpXLSFormatWnd::SetActiveGrid(TKVGrid* grid)
{
    ActiveGrid = grid;
    UpdateActions();
}

void TSetUpXLSFormatWnd::UpdateActions()
{
    const bool editable = CurrentFormat() > 0 && CalcFormatRulesEditable(CurrentFormat()) && !FS.ReadOnly;
    AddAct->setEnabled(ActiveGrid == FormatsGrid && !FS.ReadOnly);
    LoadDefaultAct->setEnabled(ActiveGrid == RulesGrid && editable);
    TkvIBDataSet* rows = ActiveGrid == RulesGrid ? Rules : Formats;
    DelAct->setEnabled(editable && rows->Active() && !rows->IsEmpty());
}

void TSetUpXLSFormatWnd::AddFormat()
{
    Formats->Insert();
}

void TSetUpXLSFormatWnd::LoadDefault()
{
    const int format = CurrentFormat();
    if (format <= 0 || !CalcFormatRulesEditable(format))
        return;
    if (CalcFormatHasRules(format) &&
        !AskYes(this, QStringLiteral("Заполнить описание формата заново? Существующий вариант будет удален.")))
        return;
    FillCalcFormatFromDefault(format);
    openRules();
}

void TSetUpXLSFormatWnd::DeleteCurrent()
{
    if (!CalcFormatRulesEditable(CurrentFormat()))
        return;
    if (ActiveGrid == RulesGrid) {
        if (!Rules->IsEmpty() &&
            AskYes(this, QStringLiteral("Удалить ") + Rules->FieldByName(QStringLiteral("SIGN_NAME"))->AsString()))
            Rules->Delete();
        return;
    }
    // the format's rules go with it (a cascade of the schema)
    if (!Formats->IsEmpty() &&
        AskYes(this, QStringLiteral("Удалить ") + Formats->FieldByName(QStringLiteral("NAME"))->AsString()))
        Formats->Delete();
}

int ShowXLSFormatSetupWindow()
{
    ShowWaitWindow();
    TSetUpXLSFormatWnd window;
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.exec();
    return 1;
}

}   // namespace feecalc
