#include "modules/hazard/ui/airemission/WindowActions.h"

#include "shared/grids/KVGrid.h"

#include "platform/text/Exception.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>

namespace heldra {

void RunGuarded(QWidget* parent, const std::function<void()>& work)
{
    try {
        work();
    } catch (const EAbort&) {
    } catch (...) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), ExceptionMessage(std::current_exception()),
                        QMessageBox::Ok, parent);
        box.exec();
    }
}

QAction* NewWindowAction(QWidget* window, const char* name, const QString& caption, std::function<void()> work)
{
    auto* action = new QAction(caption, window);
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, window,
                     [window, work = std::move(work)] { RunGuarded(window, work); });
    window->addAction(action);
    return action;
}

QToolButton* AddMenuButton(QToolBar* bar, QMenu* menu)
{
    auto* button = new QToolButton(bar);
    button->setText(menu->title());
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(button);
    return button;
}

void AddFileAndHelpMenus(QToolBar* bar, const QList<QAction*>& fileActions, QAction* close, QAction* help,
                         QAction* documents)
{
    auto* fileMenu = new QMenu(QStringLiteral("Файл"), bar);
    fileMenu->addActions(fileActions);
    fileMenu->addSeparator();
    fileMenu->addAction(close);
    auto* helpMenu = new QMenu(QStringLiteral("Помощь"), bar);
    helpMenu->addAction(help);
    helpMenu->addSeparator();
    helpMenu->addAction(documents);
    AddMenuButton(bar, fileMenu);
    AddMenuButton(bar, helpMenu);
}

void AddGridColumn(TKVGrid* grid, const char* field, const QString& title, int width, const QString& longName)
{
    auto* column = static_cast<TkvColumn*>(grid->Columns().Add(QString::fromLatin1(field)));
    column->SetTitle(title);
    column->SetWidth(width);
    column->FullName = longName;
}

}   // namespace heldra
