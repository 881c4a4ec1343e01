#pragma once
// The variables window: the template's variable names, added, renamed, deleted and imported here,
// and dragged from here into a cell or the builder.

#include <QListWidget>
#include <QWidget>
#include <functional>

class QAction;
class QToolBar;
class TStringList;

// The list the variables are dragged from; a drag with either mouse button is remembered.
class TVarListView : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPoint pressPoint_;
    Qt::MouseButton pressButton_ = Qt::NoButton;
};

class TVarForm : public QWidget
{
    Q_OBJECT

public:
    // usesName answers whether the template uses an (upper-case) name.
    TVarForm(TStringList& variables, std::function<bool(const QString&)> usesName, QWidget* parent = nullptr);

    TVarListView* VarList;
    QToolBar* ToolBar;
    QAction* AddAct;
    QAction* DelAct;
    QAction* LoadAct;
    QAction* DelUnVarAct;

    // Called after the variable list changed.
    std::function<void()> OnChanged;

    void AddVariable();
    void DeleteVariable();
    // Adds every line of the text file that, trimmed, is not empty, is shorter than 20 characters
    // and is no variable yet.
    void LoadFromFile(const QString& fileName);
    // Marks every user variable the template does not use.
    void MarkUnused();
    // Renames the item's variable when the name is no built-in one and no other variable has it.
    bool Rename(int index, const QString& name);
    void Reload();

    static bool IsUserVariable(const QString& name);

private:
    void ItemEdited(QListWidgetItem* item);
    void UpdateActions();
    bool NameTaken(const QString& name, int except) const;

    TStringList& variables_;
    std::function<bool(const QString&)> usesName_;
    bool loading_ = false;
};

struct TDragRepObject;
// What dragging the variable at that line of the list carries.
TDragRepObject VariableDragObject(const QString& name, int line);
