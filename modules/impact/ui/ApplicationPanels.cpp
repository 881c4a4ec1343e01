#include "modules/impact/ui/ApplicationPanels.h"

#include "modules/impact/ui/ImpactWidgets.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/ui/ImpactRoutines.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

QToolButton* Button(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = Named(new QToolButton(parent), name);
    button->setText(caption);
    return button;
}

void SetSelectParam(TkvIBDataSet* data, const char* name, const QVariant& value)
{
    if (TParam* param = data->Params().FindParam(QString::fromLatin1(name)))
        param->SetValue(value);
}

TkvIBDataSet* WindowDataSet(TVestraForm* window, const char* name, const char* table)
{
    TkvIBDataSet* data = window->CreateDataSet();
    data->SetDatabase(&DM->MainDB);
    data->SetTransaction(&DM->MainTR);
    data->Name = QString::fromLatin1(name);
    if (table) {
        data->SetTablename(QString::fromLatin1(table));
        data->OnlyDataField = true;
    }
    return data;
}

TkvIBDataSet* ObjectRegisterDataSet(TVestraForm* window, const char* name)
{
    TkvIBDataSet* data = WindowDataSet(window, name, "EREN16");
    data->OnNewRecord = [](TDataSet* row) {
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(IR.Factory);
        row->FieldByName(QStringLiteral("REGN"))->SetAsString(QString());   // not registered yet
    };
    return data;
}

void OpenWithSelect(TkvIBDataSet* data, const QString& sql, const QVariantMap& params, bool autoGen)
{
    data->CloseAndClearSql();
    data->AutoGen = autoGen;
    data->SelectSQL().SetText(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        if (TParam* param = data->Params().FindParam(it.key()))
            param->SetValue(it.value());
    data->Open();
}

void EnsureRow(TkvIBDataSet* data, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    if (!data->IsEmpty())
        return;
    data->Append();
    for (const auto& [name, value] : values)
        data->FieldByName(QString::fromLatin1(name))->SetAsVariant(value);
    DM->PostAndCommit(*data, true);
}

TDBEdit* EditRow(QFormLayout* form, TDataSource* source, const char* field, const QString& caption,
                 std::initializer_list<QWidget*> buttons, bool readOnly)
{
    TDBEdit* edit = BoundEdit(form->parentWidget(), source, QString::fromLatin1(field), readOnly);
    if (buttons.size() == 0) {
        form->addRow(caption, edit);
        return edit;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    for (QWidget* button : buttons)
        row->addWidget(button);
    form->addRow(caption, row);
    return edit;
}

TKVDBMemo* MemoRow(QFormLayout* form, TDataSource* source, const char* field, const QString& caption)
{
    auto* memo = Named(new TKVDBMemo(form->parentWidget()), field);
    memo->SetDataSource(source);
    memo->SetDataField(QString::fromLatin1(field));
    memo->setMaximumHeight(44);
    form->addRow(caption, memo);
    return memo;
}

TKVDBMemo* ReadOnlyMemo(QWidget* parent, TDataSource* source, const char* name, const char* field)
{
    auto* memo = Named(new TKVDBMemo(parent), name);
    memo->SetDataSource(source);
    memo->SetDataField(QString::fromLatin1(field));
    memo->setReadOnly(true);
    memo->setMaximumHeight(44);
    return memo;
}

QGroupBox* Group(QWidget* parent, const QString& caption, QFormLayout*& form)
{
    auto* group = new QGroupBox(caption, parent);
    form = new QFormLayout(group);
    form->setContentsMargins(4, 2, 4, 2);
    form->setVerticalSpacing(2);
    return group;
}

QWidget* ListPanel(QWidget* parent, const QString& caption, TKVGrid* grid, std::initializer_list<QToolButton*> buttons)
{
    auto* panel = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QToolBar(panel);
    for (QToolButton* button : buttons) {
        button->setParent(bar);
        bar->addWidget(button);
    }
    layout->addWidget(bar);
    grid->setParent(panel);
    layout->addWidget(grid, 1);
    return panel;
}

TKVGrid* Grid(const char* name, TDataSource* source,
              std::initializer_list<std::pair<const char*, const char*>> columns)
{
    auto* grid = Named(new TKVGrid, name);
    for (const auto& [field, title] : columns)
        AddGridColumn(grid, QString::fromLatin1(field), QString::fromUtf8(title))->SetWidth(110);
    grid->SetDataSource(source);
    return grid;
}

int ColumnIndex(TKVGrid* grid, const void* column)
{
    for (int index = 0; index < grid->Columns().Count(); ++index)
        if (grid->Columns()[index] == column)
            return index;
    return -1;
}

namespace {

class TResizeWatch : public QObject
{
public:
    // The grid's viewport is watched: it has its new size when its resize event comes.
    TResizeWatch(TKVGrid* grid, std::function<void()> fit) : QObject(grid), fit_(std::move(fit))
    {
        grid->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit_();
        return false;
    }

private:
    std::function<void()> fit_;
};

}   // namespace

void FitOnResize(TKVGrid* grid, std::function<void()> fit)
{
    new TResizeWatch(grid, std::move(fit));
}

void BindMemoToSelectedColumn(TKVGrid* grid, TKVDBMemo* memo)
{
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, memo, [grid, memo] {
        if (TField* field = grid->SelectedField())
            memo->SetDataField(field->FieldName);
    });
}

void StretchColumnOnResize(TKVGrid* grid, int column, int minWidth, TKVGrid* twin)
{
    FitOnResize(grid, [grid, column, minWidth, twin] {
        if (twin)
            FitGridAndCopyWidths(*grid, *twin, column, minWidth);
        else
            FitGridColumnToWidth(*grid, column, minWidth);
    });
}

void ConnectDeleteButton(QToolButton* button, TkvIBDataSet* data)
{
    QObject::connect(button, &QToolButton::clicked, button, [data] {
        if (data->Active() && !data->IsEmpty())
            ConfirmAndDeleteRecord(*data);
    });
}

void SetBarButtonVisible(QToolButton* button, bool visible)
{
    auto* bar = qobject_cast<QToolBar*>(button->parentWidget());
    if (!bar) {
        button->setVisible(visible);
        return;
    }
    for (QAction* action : bar->actions())
        if (bar->widgetForAction(action) == button)
            action->setVisible(visible);
}

QWidget* Scrolled(QWidget* page, QWidget* content)
{
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return content;
}

}   // namespace impactreg
