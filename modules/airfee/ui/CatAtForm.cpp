/*
 * Sets up an editing window over the CATAT table: the query, the two grid columns and the tool bar
 * are configured on members inherited from the base form, and FormCreate is called once all of
 * that is in place.
 */
#include "modules/airfee/ui/CatAtForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QHeaderView>
#include <QToolBar>

namespace emissionfee {

TCatAtForm::TCatAtForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("CatAtForm"));
    setWindowTitle(QStringLiteral("Категории автомобильной техники"));
    kvDataSet->SetTablename(QStringLiteral("CATAT"));
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from catat\norder by cat"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    AddGridColumn(DBGrid, QStringLiteral("CAT"), QStringLiteral("Категория"),
                  QStringLiteral("Категория автомобильной техники"), true)
        ->SetWidth(90);
    AddGridColumn(DBGrid, QStringLiteral("NAME"), QStringLiteral("Описание"))->SetWidth(400);
    DBGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The data set refuses inserting and deleting, so the actions for adding, deleting and copying
    // are hidden as well.
    for (QAction* action : {AddAct, DelAct, CopyAct})
        action->setVisible(false);
    ToolBar2->addAction(ReturnAct);
    FormCreate();
}

}   // namespace emissionfee
