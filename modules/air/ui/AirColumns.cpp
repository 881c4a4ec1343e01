#include "modules/air/ui/AirColumns.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/Templ.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <QVBoxLayout>

std::vector<QLabel*> AddTotalLabels(QHBoxLayout* row, QWidget* parent, TKVGrid* grid, const QStringList& fields)
{
    row->setSpacing(0);
    row->addWidget(new QLabel(QStringLiteral("Всего"), parent));
    std::vector<QLabel*> labels;
    for (const QString& field : fields) {
        auto* label = new QLabel(parent);
        label->setObjectName(field + QStringLiteral("Total"));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFixedWidth(grid->FindColumnByField(field)->Width());
        row->addWidget(label);
        labels.push_back(label);
    }
    row->addStretch(1);
    return labels;
}

bool PostPendingEdits(QWidget* window, std::initializer_list<TDataSet*> dataSets)
{
    try {
        for (TDataSet* dataSet : dataSets)
            if (dataSet->State() == dsEdit || dataSet->State() == dsInsert)
                dataSet->Post();
    } catch (...) {
        ShowCurrentException(window);
        return false;
    }
    return true;
}

QString FillRegionBox(QComboBox* box, TkvIBDataSet* regions, const QString& kodp, const QString& current)
{
    regions->Close();
    regions->Params().ParamByName(QStringLiteral("KODP")).SetAsString(kodp);
    regions->Open();
    box->clear();
    for (regions->First(); !regions->Eof(); regions->Next())
        box->addItem(regions->FieldByName(QStringLiteral("NAME"))->AsString(), regions->FieldByName(QStringLiteral("REG"))->AsString());
    int index = box->findData(current);
    if (index < 0 && box->count() > 0)
        index = 0;
    box->setCurrentIndex(index);
    return index < 0 ? current : box->itemData(index).toString();
}

void FillFormRegions(TKvForm* form, QComboBox* box, TkvIBDataSet* regions)
{
    form->SetRegion(FillRegionBox(box, regions, form->GetKODP(), form->GetReg()));
}

void BindFormRegions(TKvForm* form, QComboBox* box, TkvIBDataSet* regions)
{
    ShowingErrors(form, [form, box, regions] { FillFormRegions(form, box, regions); })();
    QObject::connect(box, qOverload<int>(&QComboBox::activated), form, ShowingErrors(form, [form, box] {
                         form->SetRegion(box->currentData().toString());
                         form->kvDataSet->Close();
                         form->kvDataSet->Open();
                     }));
}

void OpenFormEnterprise(TKvForm* form, QComboBox* box, TkvIBDataSet* regions, const QString& code)
{
    form->SetCurrentKODP(code);
    form->kvDataSet->Close();
    FillFormRegions(form, box, regions);
    form->kvDataSet->Open();
}

QToolButton* AddMenuButton(QToolBar* bar, const char* name, const QString& caption, std::initializer_list<QAction*> items)
{
    auto* menu = new QMenu(bar);
    for (QAction* item : items)
        menu->addAction(item);
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(button);
    return button;
}

void MakeListReadOnly(TKvForm* form)
{
    form->kvDataSet->CanEdit = false;
    form->kvDataSet->CanInsert = false;
    form->kvDataSet->CanDelete = false;
    form->DBGrid->ReadOnly = true;
    for (QAction* action : {form->AddAct, form->DelAct, form->CopyAct})
        action->setVisible(false);
}
