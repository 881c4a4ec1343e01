#include "modules/fees/ui/payments/CatSelectorWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/ui/payments/FTypeWnd.h"
#include "modules/fees/ui/payments/NamedWidget.h"

#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

TCatSelectorWnd::TCatSelectorWnd(QWidget* owner, const QString& filter)
    : TVestraForm(owner), kvMemoryData(std::make_unique<TkvMemoryData>())
{
    setObjectName(QStringLiteral("CatSelectorWnd"));
    setWindowTitle(QStringLiteral("Отбор по категории"));
    auto* layout = new QVBoxLayout(this);
    AddAct = AddFormAction(this, "AddAct", QStringLiteral("Добавить"), QStringLiteral("Добавить категорию"));
    DelAct = AddFormAction(this, "DelAct", QStringLiteral("Удалить"), QStringLiteral("удалить категорию"));
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({AddAct, DelAct});
    layout->addWidget(bar);

    auto& defs = kvMemoryData->FieldDefs();
    defs.Add(QStringLiteral("ID"), ftInteger);
    defs.Add(QStringLiteral("NAME"), ftString, 250);
    kvMemoryData->Open();
    Source = new TDataSource(kvMemoryData.get());
    Grid = Named(new TKVGrid(this), "Grid");
    AddGridColumns(Grid, {{"ID", "код", "код", 50}, {"NAME", "Наименование", "Наименование", 250}});
    Grid->SetDataSource(Source);
    layout->addWidget(Grid, 1);
    ExceptBox = Named(new QCheckBox(QStringLiteral("Кроме выбранных"), this), "ExceptBox");
    layout->addWidget(ExceptBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkButton = Named(new QPushButton(QStringLiteral("Ok"), this), "OkButton");
    CancelButton = Named(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton");
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    resize(420, 320);

    const QStringList items = (filter + QLatin1Char(';')).split(QLatin1Char(';'));
    ExceptBox->setChecked(items.first() == QLatin1String("-"));
    for (int i = 1; i < items.size() && !items[i].isEmpty(); ++i)
        appendRow(items[i].toInt());
    kvMemoryData->First();

    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddCategory(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (!kvMemoryData->IsEmpty())
                    kvMemoryData->Delete();
            }));
    connect(OkButton, &QPushButton::clicked, this, [this] {
        Result = ExceptBox->isChecked() ? QStringLiteral("-;") : QStringLiteral(";");
        kvMemoryData->First();
        for (; !kvMemoryData->Eof(); kvMemoryData->Next())
            Result += kvMemoryData->FieldByName(QStringLiteral("ID"))->AsString() + QLatin1Char(';');
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        Result.clear();
        reject();
    });
}

TCatSelectorWnd::~TCatSelectorWnd() = default;

void TCatSelectorWnd::AddCategory()
{
    const int id = SelectPayerCategory(0, false);
    // closed without a choice: no row that would match no category
    if (id > 0)
        appendRow(id);
}

void TCatSelectorWnd::appendRow(int id)
{
    kvMemoryData->Append();
    kvMemoryData->FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
    kvMemoryData->FieldByName(QStringLiteral("NAME"))
        ->SetAsString(DM->QueryFirstValue(QStringLiteral("select NAME from PAYMENT_KIND where ID = ?"), {id}));
    kvMemoryData->Post();
}

void TCatSelectorWnd::fitNameColumn()
{
    if (Grid->Columns().Count() == 2)
        Grid->Columns()[1]->SetWidth(qMax(40, Grid->viewport()->width() - Grid->Columns()[0]->Width() - 14));
}

void TCatSelectorWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    fitNameColumn();
}

void SelectCategoryFilter(const QString& filter, QString& result)
{
    TCatSelectorWnd window(nullptr, filter);
    window.exec();
    result = window.Result;
}

}   // namespace feecalc
