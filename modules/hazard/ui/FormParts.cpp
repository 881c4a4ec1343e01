#include "modules/hazard/ui/FormParts.h"

#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace heldra {

void OnTriggered(QAction* action, QWidget* window, std::function<void()> body)
{
    QObject::connect(action, &QAction::triggered, window, ShowingErrors(window, std::move(body)));
}

QPushButton* ActionButton(QAction* action, QWidget* parent)
{
    auto* button = new QPushButton(action->text(), parent);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] {
        button->setEnabled(action->isEnabled());
        button->setText(action->text());
    });
    return button;
}

QBoxLayout* DialogButtonRow(QWidget* window, QAction*& help, QAction*& first, const QString& firstCaption,
                            QAction*& second, const QString& secondCaption)
{
    auto* row = new QHBoxLayout;
    auto button = [&](QAction*& action, const QString& caption) {
        action = new QAction(caption, window);
        row->addWidget(ActionButton(action, window));
    };
    button(help, QStringLiteral("Помощь"));
    help->setShortcut(Qt::Key_F1);
    window->addAction(help);
    row->addStretch(1);
    button(first, firstCaption);
    button(second, secondCaption);
    return row;
}

void TGridStatusBar::Build(QBoxLayout* layout, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Наименование графы:"), parent));
    ColumnPanel = new QLabel(parent);
    ColumnPanel->setObjectName(QStringLiteral("ColumnPanel"));
    row->addWidget(ColumnPanel, 1);
    row->addWidget(new QLabel(QStringLiteral("  Всего записей:"), parent));
    CountPanel = new QLabel(parent);
    CountPanel->setObjectName(QStringLiteral("CountPanel"));
    row->addWidget(CountPanel);
    layout->addLayout(row);
}

void TGridStatusBar::Show(const QWidget* window, const TKVGrid* grid, int count)
{
    const QWidget* focused = window->focusWidget();
    QString text;
    if (focused == grid || !focused) {
        const int index = grid->SelectedIndex();
        if (index >= 0 && index < grid->Columns().Count())
            text = grid->Column(index)->FullName;
    } else {
        text = focused->toolTip();
    }
    ColumnPanel->setText(text);
    CountPanel->setText(QString::number(count));
}

}   // namespace heldra
