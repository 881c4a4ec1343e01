#include "modules/ecopassport/ui/TreeSetUpWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/ui/MainForm.h"

#include "shared/forms/ContentsCheckList.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/MessageForm.h"

#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace naturecard {

void ShowContentsSetup()
{
    auto* window = new TTreeSetUpWnd;
    const auto free = qScopeGuard([window] { delete window; });
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    FreeMessageWindow();
    window->ShowModal();
}

TTreeSetUpWnd::TTreeSetUpWnd(QObject* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("TreeSetUpWnd"));
    setWindowTitle(QStringLiteral("Настройка содержания экопаспорта"));
    setMinimumSize(600, 400);
    QVBoxLayout* content = CreateDocPanel();
    TopToolBar = new QToolBar(DocPanel);
    TopToolBar->setObjectName(QStringLiteral("TopToolBar"));
    ToolBar1 = new QToolBar(DocPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    CheckListBox = new QListWidget(DocPanel);
    CheckListBox->setObjectName(QStringLiteral("CheckListBox"));
    StatusBar = new QStatusBar(DocPanel);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    content->addWidget(TopToolBar);
    content->addWidget(ToolBar1);
    content->addWidget(CheckListBox, 1);
    content->addWidget(StatusBar);

    CancelAct = AddFormAction(this, "CancelAct", QStringLiteral("Выход"), QStringLiteral("Выход"),
                              QKeySequence(Qt::ALT | Qt::Key_F4));
    SaveAct = AddFormAction(this, "SaveAct", QStringLiteral("Сохранить"), QStringLiteral("Сохранить изменения"));
    MarkAct = AddFormAction(this, "MarkAct", QStringLiteral("Отметить все"), QString(), QKeySequence(Qt::CTRL | Qt::Key_A));
    UnMarkAct = AddFormAction(this, "UnMarkAct", QStringLiteral("Снять выделение"));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1);
    HelpAct->setEnabled(false);
    connect(CancelAct, &QAction::triggered, this, [this] {
        if (Docked())
            deleteLater();
        else
            close();
    });
    connect(SaveAct, &QAction::triggered, this, ShowingErrors(this, [this] { SaveActExecute(); }));
    connect(MarkAct, &QAction::triggered, this, [this] { SetAllChecked(true); });
    connect(UnMarkAct, &QAction::triggered, this, [this] { SetAllChecked(false); });

    QMenu* file = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    file->addActions({MarkAct, UnMarkAct});
    file->addSeparator();
    file->addAction(SaveAct);
    file->addSeparator();
    file->addAction(CancelAct);
    TopToolBar->addAction(HelpAct);
    TopToolBar->addAction(CancelAct);
    ToolBar1->addActions({MarkAct, UnMarkAct, SaveAct});
    ToolButton5 = new QToolButton(ToolBar1);
    ToolButton5->setObjectName(QStringLiteral("ToolButton5"));
    ToolButton5->setDefaultAction(CancelAct);
    toolButton5Action_ = ToolBar1->addWidget(ToolButton5);

    const QList<QVariantList> rows = DM->GetRows(
        QStringLiteral("select NAME, EN from PASP_SODYEAR where KODP = ? and REG = ? and YEAR_ = ? order by ID"),
        {CurKODP, QStringLiteral("0"), 0});
    for (const QVariantList& row : rows) {
        QString name = row.value(0).toString();
        int tabs = 0;
        while (tabs < name.size() && name.at(tabs) == QLatin1Char('\t'))
            ++tabs;
        auto* item = new QListWidgetItem(QString(4 * tabs, QLatin1Char(' ')) + name.mid(tabs), CheckListBox);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(row.value(1).toInt() == 1 ? Qt::Checked : Qt::Unchecked);
    }
    checks_ = new TContentsCheckList(CheckListBox);
}

TTreeSetUpWnd::~TTreeSetUpWnd() = default;

void TTreeSetUpWnd::ClickLine(int index, bool checked)
{
    checks_->SetChecked(index, checked);
}

void TTreeSetUpWnd::SetAllChecked(bool checked)
{
    checks_->SetAllChecked(checked);
}

void TTreeSetUpWnd::SaveActExecute()
{
    ShowMessageWindow(QStringLiteral("Подождите, формирование дерева задач..."));
    {
        const auto freeWait = qScopeGuard([] { FreeMessageWindow(); });
        for (int i = 0; i < CheckListBox->count(); ++i)
            DM->ExecSql(QStringLiteral("update PASP_SODYEAR set EN = ? where KODP = ? and REG = ? and YEAR_ = ? and ID = ?"),
                        {CheckListBox->item(i)->checkState() == Qt::Checked ? 1 : 0, CurKODP, QStringLiteral("0"), 0, i});
        DM->MainTR.CommitRetaining();
    }
    if (TMainForm* main = MainWindow())
        main->SetUpTree();
    CancelAct->trigger();
}

void TTreeSetUpWnd::DockedModeChanged(bool docked)
{
    StatusBar->setVisible(!docked);
    TopToolBar->setVisible(!docked);
    toolButton5Action_->setVisible(docked);
}

void TTreeSetUpWnd::showEvent(QShowEvent* event)
{
    DockedModeChanged(Docked());
    TVestraForm::showEvent(event);
}

}   // namespace naturecard
