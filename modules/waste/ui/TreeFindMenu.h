#pragma once
// The find menu beside a tree of the module's windows: "Новый поиск" (Ctrl+F) asks for a text in a
// find dialog that searches downwards only, without case or whole-word options, and selects the
// first node from the top whose caption holds it; "Продолжить" (F3) goes on after the selected node.

#include <QMenu>

#include <functional>

class QTreeWidget;

namespace waste {

class TTreeFindMenu final : public QMenu
{
    Q_OBJECT

public:
    explicit TTreeFindMenu(QWidget* owner, QTreeWidget* tree = nullptr);

    QTreeWidget* Tree;   // the tree searched; may be given after the menu is made
    QString LastText;
    // The text to look for, empty when the user cancelled; the find dialog by default.
    std::function<QString(const QString& last)> AskText;

    void FindNew();
    void FindNext();
};

// The find dialog: "Образец:" and the buttons "Найти" and "Отмена".
QString AskFindText(QWidget* parent, const QString& last);

}   // namespace waste
