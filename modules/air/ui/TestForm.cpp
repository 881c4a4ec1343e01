#include "modules/air/ui/TestForm.h"

#include "modules/air/core/AirShell.h"
#include "modules/air/core/HeldraMet.h"

#include "shared/forms/FormControls.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

QString TestKODP;
QString TestRegion;

namespace {

// Six placeholder items captioned Prefix followed by 0 to 5, tagged 0 to 5; they have no command.
void AddNumberedItems(QMenu* menu, const QString& prefix)
{
    for (int i = 0; i <= 5; ++i) {
        QAction* item = menu->addAction(prefix + QString::number(i));
        item->setData(i);
        item->setEnabled(false);
    }
}

}   // namespace

TTestForm::TTestForm(QWidget* parent) : TVestraForm(parent)
{
    setObjectName(QStringLiteral("TestForm"));
    setWindowTitle(QStringLiteral("TestForm"));
    auto* layout = new QVBoxLayout(this);

    auto* menuBar = new QMenuBar(this);
    // the form's menu items are placeholders without commands
    QMenu* test1 = menuBar->addMenu(QStringLiteral("Test1"));
    QMenu* test2 = menuBar->addMenu(QStringLiteral("Test2"));
    for (QAction* placeholder : {test1->addAction(QStringLiteral("Test11")), test1->addAction(QStringLiteral("test12")),
                                 test2->addAction(QStringLiteral("Test21")), test2->addAction(QStringLiteral("Test22")),
                                 menuBar->addAction(QStringLiteral("Test3"))})
        placeholder->setEnabled(false);
    layout->setMenuBar(menuBar);

    auto* toolBar = new QToolBar(this);
    ToolButton4 = AddBarButton(toolBar, "ToolButton4", QStringLiteral("ТехБлоки"));
    ToolButton11 = AddBarButton(toolBar, "ToolButton11", QStringLiteral("Сервис"));
    ToolButton1 = AddBarButton(toolBar, "ToolButton1", QStringLiteral("Test2"));
    ToolButton7 = AddBarButton(toolBar, "ToolButton7", QString());
    ToolButton2 = AddBarButton(toolBar, "ToolButton2", QStringLiteral("Печать"));
    ToolButton3 = AddBarButton(toolBar, "ToolButton3", QStringLiteral("Выход"));
    layout->addWidget(toolBar);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    layout->addStretch();

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    const struct { const char* Name; const char* Caption; int MethodId; int Kind; } items[] = {
        {"MenuItem1", "Расчет технологических блоков", 8804, 148},
        {"MenuItem2", "ОНД-86", 2800, 134},
        {"N1", "СУГ", 7801, 140},
    };
    for (const auto& item : items) {
        QAction* action = PopupMenu2->addAction(QString::fromUtf8(item.Caption));
        action->setObjectName(QLatin1String(item.Name));
        connect(action, &QAction::triggered, this,
                [this, methodId = item.MethodId, kind = item.Kind] { pickCalculation(methodId, kind); });
    }
    ToolButton11->setMenu(PopupMenu2);
    ToolButton11->setPopupMode(QToolButton::InstantPopup);

    connect(ToolButton4, &QToolButton::clicked, this, &TTestForm::showWindowHandle);
    connect(ToolButton3, &QToolButton::clicked, this, &QDialog::close);
    connect(ToolButton1, &QToolButton::clicked, this, [this] {
        QMenu menu(this);
        AddNumberedItems(&menu, QStringLiteral("n"));
        menu.exec(ToolButton1->mapToGlobal(QPoint(0, ToolButton1->height())));
    });

    AddPopupMenu = new QMenu(this);
    AddPopupMenu->setObjectName(QStringLiteral("AddPopupMenu"));
    Action1 = new QAction(QStringLiteral("Action1"), this);
    Action1->setObjectName(QStringLiteral("Action1"));
    ToolButton7->setDefaultAction(Action1);
    connect(Action1, &QAction::triggered, this, [this] {
        AddPopupMenu->clear();
        AddNumberedItems(AddPopupMenu, QString());
        AddPopupMenu->popup(ToolButton7->mapToGlobal(QPoint(0, ToolButton7->height())));
    });

    auto* printMenu = new QMenu(this);
    AddNumberedItems(printMenu, QStringLiteral("n"));
    ToolButton2->setMenu(printMenu);
    ToolButton2->setPopupMode(QToolButton::InstantPopup);
    resize(640, 400);
}

void TTestForm::showWindowHandle()
{
    const quintptr handle = winId();
    Label1->setText(QStringLiteral("%1%2    0").arg(handle).arg(handle, 8, 16, QLatin1Char('0')).toUpper());
}

void TTestForm::pickCalculation(int methodId, int kind)
{
    QStringList fields;
    LastCalcId.clear();
    getHeldraMet(TestFormEnterprise, TestFormRegion, 0, kind, methodId, fields, QString(), LastCalcId);
}

void OpenTestWindow(const QString& kodp, const QString& region, int year)
{
    TestKODP = kodp;
    TestRegion = region;
    ShowYear = year;
    TTestForm form;
    form.setWindowState(Qt::WindowMaximized);
    form.exec();
}
