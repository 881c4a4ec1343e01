#pragma once
// "Менеджер регионов": the tree of regions, districts, towns and localities of KLREG within the
// module's region; a node dragged onto another moves under it. Nothing is written back.

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace tattler {

class TRegManageWnd : public TVestraForm
{
    Q_OBJECT

public:
    TRegManageWnd();

    QTreeWidget* SubjView;
    QStringList RegionCodes;   // one code a node, at the node's state index

    // Fills the tree for the module's enterprise and region.
    void FillTree();
    // The dragged node (with what lies under it) removed and a child of Target added with its
    // text, pictures and state index; the target's pictures become those of a node with children.
    void MoveNode(QTreeWidgetItem* dragged, QTreeWidgetItem* target);
};

void ShowRegManageWindow(QPointer<QWidget>& wait);

}   // namespace tattler
