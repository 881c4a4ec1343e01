#include "modules/air/ui/NormirForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/B302SForm.h"
#include "modules/air/ui/DinNormForm.h"
#include "modules/air/ui/RegionStatements.h"
#include "modules/air/ui/SpisokForm.h"
#include "modules/air/ui/TaskDispatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ShowHelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

TNormirForm::TNormirForm(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("NormirForm"));
    setWindowTitle(QStringLiteral("Нормирование"));
    QVBoxLayout* layout = CreateDocPanel();
    auto* tools = new QToolBar(DocPanel);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* exitItem = AddFormAction(this, "N1", QStringLiteral("Выход"));
    QAction* help = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), QKeySequence(Qt::Key_F1));
    QAction* normDoc = AddFormAction(this, "NormDocAct", QStringLiteral("Нормативная документация"));
    QAction* closeAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"));
    AddMenuButton(tools, "ServiceButton", QStringLiteral("Сервис"), {exitItem});
    AddMenuButton(tools, "HelpButton", QStringLiteral("Помощь"), {help, normDoc});
    tools->addAction(closeAct);
    layout->addWidget(tools);
    YearLabel = new QLabel(DocPanel);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    layout->addWidget(YearLabel);
    auto* regionRow = new QHBoxLayout;
    regionRow->addWidget(new QLabel(QStringLiteral("Регион, район"), DocPanel));
    RegionEdit = new QLineEdit(DocPanel);
    RegionEdit->setObjectName(QStringLiteral("RegionEdit"));
    RegionEdit->setReadOnly(true);
    regionRow->addWidget(RegionEdit, 1);
    layout->addLayout(regionRow);

    PageControl1 = new QTabWidget(DocPanel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const char* captions[PageCount] = {"Природопользователи", "Инвентаризация", "Нормирование", "Загрязняющие вещества",
                                       "Вклад по предприятиям", "Вклад по отраслям"};
    for (int page = 0; page < PageCount; ++page) {
        Panels[page] = new QWidget(PageControl1);
        Panels[page]->setObjectName(QStringLiteral("Panel%1").arg(page));
        auto* panelLayout = new QVBoxLayout(Panels[page]);
        panelLayout->setContentsMargins(0, 0, 0, 0);
        PageControl1->addTab(Panels[page], QString::fromUtf8(captions[page]));
    }
    PageControl1->setTabToolTip(0, QStringLiteral("Выбор природопользователей"));
    layout->addWidget(PageControl1, 1);

    connect(exitItem, &QAction::triggered, this, &QWidget::close);
    connect(closeAct, &QAction::triggered, this, &QWidget::close);
    connect(help, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("empty"), QString()); });
    connect(normDoc, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QString()); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (current_ == 0 && page != 0)
            PageControl1Changing();
        current_ = page;
        PageControl1Change(page);
    });

    YearLabel->setText(CurKODP + QStringLiteral("  ") + PredprName);
    RegionEdit->setText(CurRegionName);
    auto* selection = new TSpisokForm(this);
    selection->setWindowState(Qt::WindowNoState);
    dock(0, selection);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TNormirForm::~TNormirForm()
{
    for (int page = 0; page < PageCount; ++page)
        freePageWindow(page);
}

TSpisokForm* TNormirForm::Selection() const
{
    return qobject_cast<TSpisokForm*>(PageWindows[0].data());
}

void TNormirForm::dock(int page, TVestraForm* window)
{
    PageWindows[page] = window;
    window->ManualDock(Panels[page]);
}

TVestraForm* TNormirForm::makePageWindow(int page)
{
    switch (page) {
    case 1:
        CurKODP.clear();
        return new TB302SForm(this);
    case 2: return new TDinNormForm(this, 1);
    case 3: return new TGraphZVCityForm(this, 1);
    case 4: return new TSvT52Form(this, 1);
    case 5: return new TSvT54Form(this, 1);
    default: return nullptr;
    }
}

void TNormirForm::PageControl1Change(int page)
{
    if (page <= 0 || page >= PageCount || PageWindows[page])
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (TVestraForm* window = makePageWindow(page))
        dock(page, window);
}

void TNormirForm::PageControl1Changing()
{
    TSpisokForm* selection = Selection();
    if (!selection || !selection->Changed())
        return;
    for (int page = 1; page < PageCount; ++page)
        freePageWindow(page);
    selection->ClearChanged();
}

void TNormirForm::freePageWindow(int page)
{
    delete PageWindows[page].data();
    PageWindows[page] = nullptr;
}

void TNormirForm::closeEvent(QCloseEvent* event)
{
    for (int page = 0; page < PageCount; ++page)
        freePageWindow(page);
    TVestraForm::closeEvent(event);
}

void OpenRationingWorkspace()
{
    CurrentTaskWindow = new TNormirForm(nullptr);
}
