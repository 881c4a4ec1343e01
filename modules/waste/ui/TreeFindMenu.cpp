#include "modules/waste/ui/TreeFindMenu.h"

#include "modules/waste/ui/WasteTrees.h"

#include "platform/ui/MessageBoxes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace waste {

TTreeFindMenu::TTreeFindMenu(QWidget* owner, QTreeWidget* tree) : QMenu(owner), Tree(tree)
{
    AskText = [owner](const QString& last) { return AskFindText(owner, last); };
    QAction* newFind = addAction(QStringLiteral("Новый поиск"));
    newFind->setObjectName(QStringLiteral("NewFindAct"));
    newFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(newFind, &QAction::triggered, this, ShowingErrors(owner, [this] { FindNew(); }));
    QAction* next = addAction(QStringLiteral("Продолжить"));
    next->setObjectName(QStringLiteral("ContinueFindAct"));
    next->setShortcut(Qt::Key_F3);
    connect(next, &QAction::triggered, this, ShowingErrors(owner, [this] { FindNext(); }));
}

void TTreeFindMenu::FindNew()
{
    const QString text = AskText(LastText);
    if (text.isEmpty() || !Tree)
        return;
    LastText = text;
    FindTreeNodeByText(Tree, text, true);
}

void TTreeFindMenu::FindNext()
{
    if (!LastText.isEmpty() && Tree)
        FindTreeNodeByText(Tree, LastText, false);
}

QString AskFindText(QWidget* parent, const QString& last)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("FindDialog"));
    dialog.setWindowTitle(QStringLiteral("Поиск"));
    auto* column = new QVBoxLayout(&dialog);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Образец:"), &dialog));
    auto* edit = new QLineEdit(last, &dialog);
    edit->setObjectName(QStringLiteral("FindEdit"));
    row->addWidget(edit, 1);
    column->addLayout(row);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("Найти"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    return dialog.exec() == QDialog::Accepted ? edit->text() : QString();
}

}   // namespace waste
