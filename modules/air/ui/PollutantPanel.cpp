#include "modules/air/ui/PollutantPanel.h"

#include "modules/air/ui/AirColumns.h"

#include "shared/data/ModuleSettings.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/ui/DBMemo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TPollutantPanel MakePollutantPanel(TVestraForm* form, QWidget* parent, const QString& caption,
                                   TDataSource* pollutants, TDataSource* releaseSources)
{
    TPollutantPanel made;
    made.Panel = new QWidget(parent);
    made.Panel->setObjectName(QStringLiteral("ZVPanel"));
    auto* layout = new QHBoxLayout(made.Panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    auto* title = new QLabel(caption, made.Panel);
    title->setAlignment(Qt::AlignCenter);
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    left->addWidget(title);
    TKVGrid* grid = made.Grid = new TKVGrid(made.Panel);
    grid->setObjectName(QStringLiteral("ZVGrid"));
    grid->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    grid->SetShowGlyphs(false);
    grid->SetDataSource(pollutants);
    grid->ReadOnly = ReadOnlyMode;
    AddGridColumn(grid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QString(), true)->SetWidth(60);
    AddGridColumn(grid, QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"), QString(), true)->SetWidth(220);
    AddGridColumn(grid, QStringLiteral("KONC"), QStringLiteral("Концентрация, мг/м3"))->SetWidth(120);
    AddGridColumn(grid, QStringLiteral("MOS"), QStringLiteral("Выброс, г/с"))->SetWidth(90);
    AddGridColumn(grid, QStringLiteral("MOG"), QStringLiteral("Выброс, т/год"))->SetWidth(90);
    TLookupList* pollutantList =
        MakeLookupList(form, pollutants, QStringLiteral("select kdzv, namek from klzav order by kdzv"),
                       QStringLiteral("KDZV,KDZV"), QStringLiteral("Код,Наименование"), QStringLiteral("KDZV;NAMEK"));
    grid->ListOnEnter = true;
    grid->OnSelectedList = [grid, pollutantList](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || grid->SelectedIndex() > 1)
            return;
        if (!pollutantList->DataSource()->DataSet()->Active())
            pollutantList->DataSource()->DataSet()->Open();
        list = pollutantList;
    };
    left->addWidget(grid, 1);
    layout->addLayout(left, 3);

    made.MethodColumn = new QVBoxLayout;
    made.MethodColumn->addWidget(new QLabel(QStringLiteral("Методика расчета"), made.Panel));
    made.MethodMemo = new TDBMemo(made.Panel);
    made.MethodMemo->setObjectName(QStringLiteral("MetodMemo"));
    made.MethodMemo->SetDataSource(releaseSources);
    made.MethodMemo->SetDataField(QStringLiteral("NAMEMETOD"));
    made.MethodMemo->setReadOnly(true);
    made.MethodColumn->addWidget(made.MethodMemo, 1);
    layout->addLayout(made.MethodColumn, 1);
    return made;
}
