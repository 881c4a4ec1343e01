#include "modules/fees/ui/analysis/PacketXLSLoasSettingsWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/analysis/AccrualWorkbook.h"
#include "modules/fees/core/analysis/CalcSheetFormats.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

namespace {

bool Editing(TDataSet* rows)
{
    return rows->State() == dsEdit || rows->State() == dsInsert;
}

}   // namespace

TPacketXLSLoasSettingsWnd::TPacketXLSLoasSettingsWnd(int loader) : Loader(loader)
{
    setObjectName(QStringLiteral("PacketXLSLoasSettingsWnd"));
    setWindowTitle(QStringLiteral("Настройка пакетного начисления платы из Excel"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QKeySequence& key = {}) {
        return AddFormAction(this, name, caption, QString(), key);
    };
    InsertAct = action("InsertAct", QStringLiteral("Ввод"), QKeySequence(Qt::Key_Insert));
    DeleteAct = action("DeleteAct", QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    FindAct = action("FindAct", QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F));
    BackAct = action("BackAct", QStringLiteral("Назад"));
    QAction* helpAct = action("HelpAct", QStringLiteral("Помощь"), QKeySequence(Qt::Key_F1));
    auto* menu = new QMenuBar(this);
    menu->addMenu(QStringLiteral("Файл"))->addActions({InsertAct, DeleteAct, FindAct, BackAct});
    menu->addAction(helpAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({InsertAct, FindAct, BackAct});
    layout->addWidget(bar);

    MainRow = CreateModuleDataSet(this, "MainRow", QStringLiteral("PAYMENT_XLS_RULES"));
    Rules = CreateModuleDataSet(this, "Rules", QStringLiteral("PAYMENT_XLS_RULES"));
    MainRow->SelectSQL().SetText(
        QStringLiteral("select * from PAYMENT_XLS_RULES where ID=0 and IDM=:pIDM order by ID"));
    Rules->SelectSQL().SetText(QStringLiteral("select * from PAYMENT_XLS_RULES where ID>0 and IDM=:pIDM order by ID"));
    for (TkvIBDataSet* rows : {MainRow, Rules}) {
        rows->InsertSQL().SetText(XlsRuleInsertSql);
        rows->ModifySQL().SetText(XlsRuleModifySql);
        rows->RefreshSQL().SetText(XlsRuleRefreshSql);
    }
    MainRow->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("ID"))->SetAsInteger(0);
        row->FieldByName(QStringLiteral("IDM"))->SetAsInteger(Loader);
    };
    Rules->OnNewRecord = [this](TDataSet* row) {
        const int count = DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_XLS_RULES where ID>0 and "
                                                             "IDM=:pIDM"),
                                              {Loader})
                              .toInt();
        row->FieldByName(QStringLiteral("ID"))->SetAsInteger(count + 1);
        row->FieldByName(QStringLiteral("IDM"))->SetAsInteger(Loader);
    };
    for (TkvIBDataSet* rows : {MainRow, Rules}) {
        rows->AfterPost = rows->AfterDelete = [this](TDataSet*) {
            DM->MainTR.CommitRetaining();
            FitColumnToFreeWidth(Grid, 3);
        };
        rows->Params().ParamByName(QStringLiteral("pIDM")).SetValue(Loader);
        rows->Open();
    }
    MainSource = new TDataSource(MainRow);
    RulesSource = new TDataSource(Rules);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Начинать загрузки со строки №"), this));
    TDBEdit* firstRow = BoundEdit(this, MainSource, QStringLiteral("COL"), false, 60);
    top->addWidget(firstRow);
    top->addWidget(new QLabel(QStringLiteral("лист №:"), this));
    TDBEdit* sheet = BoundEdit(this, MainSource, QStringLiteral("WORKSHEET"), false, 60);
    top->addWidget(sheet);
    top->addStretch(1);
    layout->addLayout(top);
    for (TDBEdit* edit : {firstRow, sheet})
        connect(edit, &QLineEdit::returnPressed, this, ShowingErrors(this, [this] {
                    if (Editing(MainRow))
                        MainRow->Post();
                }));

    Grid = CreateModuleGrid(this, RulesSource, {
        {"ID", "Номер п/п", "Номер п/п", 70},
        {"ROW", "Столбец", "Номер столбца", 50},
        {"FIELD", "Поле", "Поле таблицы PAYMENT_ARRIVAL", 120},
        {"NAME", "Наименование", "Наименование", 200},
    });
    layout->addWidget(Grid, 1);
    auto* status = new QStatusBar(this);
    status->addWidget(new QLabel(QStringLiteral("Наименование графы:"), this));
    auto* columnName = Named(new QLineEdit(this), "ColumnName");
    columnName->setReadOnly(true);
    columnName->setFrame(false);
    Grid->SetColumnLabel(columnName);
    status->addWidget(columnName, 1);
    layout->addWidget(status);

    connect(InsertAct, &QAction::triggered, this, ShowingErrors(this, [this] { Rules->Insert(); }));
    connect(DeleteAct, &QAction::triggered, this, ShowingErrors(this, [this] { DeleteRule(); }));
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    connect(BackAct, &QAction::triggered, this, ShowingErrors(this, [this] { Back(); }));
    connect(helpAct, &QAction::triggered, this, [this] {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
             QStringLiteral("Самостоятельное редактирование настроек не рекомендуется"));
    });
    resize(640, 420);
    FitColumnToFreeWidth(Grid, 3);
}

TPacketXLSLoasSettingsWnd::~TPacketXLSLoasSettingsWnd()
{
    Grid->SetDataSource(nullptr);
}

void TPacketXLSLoasSettingsWnd::DeleteRule()
{
    if (Rules->IsEmpty())
        return;
    if (AskYes(this, QStringLiteral("Удалить строку ") + Rules->FieldByName(QStringLiteral("ID"))->AsString() +
                         QLatin1Char('?'),
               QStringLiteral("Внимание")))
        Rules->Delete();
}

void TPacketXLSLoasSettingsWnd::Back()
{
    for (TkvIBDataSet* rows : {MainRow, Rules})
        if (Editing(rows))
            rows->Post();
    accept();
}

void ShowExcelLoadSettingsWindow(int loader)
{
    if (loader < AccrualLoader)
        return;
    TPacketXLSLoasSettingsWnd window(loader);
    window.raise();
    window.exec();
}

}   // namespace feecalc
