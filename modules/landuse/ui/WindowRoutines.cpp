#include "modules/landuse/ui/WindowRoutines.h"

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/ui/SiblingLibraries.h"

#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridSort.h"
#include "shared/grids/HeaderPanels.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"

#include <QEvent>
#include <QAction>
#include <QFormLayout>
#include <QMessageBox>
#include <QToolBar>
#include <QPushButton>
#include <QTableWidget>

namespace landuse {

void SortGridByColumn(TDBLocateGrid& grid, int columnIndex)
{
    ::SortGridByColumn(grid, columnIndex, [](TkvIBDataSet& dataSet) {
        if (DM)
            DM->PostAndCommit(dataSet, true);
    });
}

void FitGridColumnToWidth(TDBLocateGrid& grid, int columnIndex, int minWidth)
{
    FitColumnToGrid(&grid, columnIndex, minWidth);
}

void FitGridColumnToWidth(QTableWidget& grid, int columnIndex, int minWidth)
{
    int width = grid.viewport()->width();
    for (int i = 0; i < grid.columnCount(); ++i)
        if (i != columnIndex && !grid.isColumnHidden(i))
            width -= grid.columnWidth(i);
    grid.setColumnWidth(columnIndex, qMax(width, minWidth));
}

void ConfirmAndDeleteRecord(TDataSet& dataSet)
{
    if (dataSet.State() == dsInsert) {
        dataSet.Cancel();
        return;
    }
    if (!dataSet.Active() || dataSet.IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    QStringLiteral("Вы уверены в удалении данной записи?"), QMessageBox::Ok | QMessageBox::Cancel);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setWindowModality(Qt::ApplicationModal);
    if (box.exec() != QMessageBox::Ok)
        return;
    dataSet.Delete();
    if (DM && DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
}

bool SelectLandUseKind(TDataSet& dataSet, const QString& fieldName, bool editable)
{
    if (!dataSet.Active())
        return false;
    const QString current = dataSet.IsEmpty() ? QString() : dataSet.FieldByName(fieldName)->AsString();
    const QString code = SelectFromClassifier(QStringLiteral("klzem"), QString(), current, editable, editable);
    if (code.isEmpty())
        return false;
    TModuleData::StartEdit(dataSet);
    dataSet.FieldByName(fieldName)->SetAsString(code);
    DM->PostAndCommit(dataSet, true);
    return true;
}

QAction* AddBarAction(QWidget* owner, QToolBar* bar, const QString& text, const char* name)
{
    auto* action = bar->addAction(text);
    action->setParent(owner);
    action->setObjectName(QLatin1String(name));
    return action;
}

QToolBar* NewTextBar(QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return bar;
}

QToolBar* NewEntryBar(QWidget* owner, QWidget* parent, const char* inputName, const char* deleteName, QAction*& input,
                      QAction*& remove)
{
    QToolBar* bar = NewTextBar(parent);
    input = AddBarAction(owner, bar, QStringLiteral("Ввод"), inputName);
    remove = AddBarAction(owner, bar, QStringLiteral("Удалить"), deleteName);
    return bar;
}

TDBEdit* AddEdit(QFormLayout* form, const QString& label, const char* field, TDataSource* source, bool readOnly)
{
    auto* edit = new TDBEdit(form->parentWidget());
    edit->setObjectName(QLatin1String(field) + QStringLiteral("Edit"));
    edit->SetDataSource(source);
    edit->SetDataField(QLatin1String(field));
    edit->setReadOnly(readOnly);
    form->addRow(label, edit);
    return edit;
}

namespace {

class TFocusWatch : public QObject
{
public:
    TFocusWatch(QWidget* widget, std::function<void()> action) : QObject(widget), action_(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            action_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

}   // namespace

bool ConfirmOkCancel(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel, owner);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    return box.exec() == QMessageBox::Ok;
}

void WhenFocused(QWidget* widget, std::function<void()> action)
{
    new TFocusWatch(widget, std::move(action));
}

void ShowHelpLink(const QString& link)
{
    if (link.isEmpty())
        return;
    const qsizetype mark = link.indexOf(QLatin1Char('`'));
    const QString file = mark < 0 ? link : link.left(mark);
    OpenHelpFile(ResolveHelpFile(file), mark < 0 ? QString() : link.mid(mark + 1));
}

}   // namespace landuse
