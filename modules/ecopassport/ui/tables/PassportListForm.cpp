#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include "modules/ecopassport/ui/tables/TableStatusBar.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

TPassportListForm::TPassportListForm(QWidget* parent) : TChildForm(parent)
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    StatusBar = new TTableStatusBar(this);
    StatusBar->Follow([this] { return kvDataSet; });
    auto* frame = static_cast<QVBoxLayout*>(layout());
    frame->addWidget(ToolBar1);
    frame->addWidget(StatusBar);
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"), QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    kvDataSet->BeforeOpen = BindPassportContext;
    kvDataSet->BeforePost = FillNewPassportRow;
    kvDataSet->AfterPost = [this](TDataSet*) { CommitRetaining(kvDataSet); };
    kvDataSet->AfterDelete = [this](TDataSet*) { CommitRetaining(kvDataSet); };
}

void TPassportListForm::AddContent(QWidget* content, int stretch)
{
    auto* frame = static_cast<QVBoxLayout*>(layout());
    frame->insertWidget(frame->indexOf(StatusBar), content, stretch);
}

void TPassportListForm::PostPendingRows()
{
    PostPending(kvDataSet);
}

void TPassportListForm::closeEvent(QCloseEvent* event)
{
    try {
        PostPendingRows();
    } catch (...) {
        ShowCurrentException(this);
    }
    TChildForm::closeEvent(event);
}

void TPassportListForm::showEvent(QShowEvent* event)
{
    ShowUndockedBars(this, {TopToolBar, StatusBar});
    TChildForm::showEvent(event);
}

}   // namespace naturecard
