#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

TPassportListForm::TPassportListForm(QWidget* parent) : TChildForm(parent)
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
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

void TPassportListForm::ShowColumnNames(std::initializer_list<TKVGrid*> grids)
{
    if (namedGrids_.isEmpty()) {
        auto* idle = new QTimer(this);
        connect(idle, &QTimer::timeout, this, &TPassportListForm::showStatusText);
        idle->start(200);
    }
    for (TKVGrid* grid : grids)
        namedGrids_ << grid;
}

void TPassportListForm::showStatusText()
{
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused))
        return;
    QString text = focused->toolTip();
    for (const TKVGrid* grid : namedGrids_)
        if (grid && (grid == focused || grid->isAncestorOf(focused))) {
            const int column = grid->SelectedIndex();
            text = column >= 0 && column < grid->Columns().Count() ? grid->Column(column)->FullName : QString();
        }
    if (StatusBar->currentMessage() != text)
        StatusBar->showMessage(text);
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
