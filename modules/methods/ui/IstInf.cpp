/*
 * Edits the ISTINF rows of one code in a grid and a memo that share one data source, so the memo
 * shows the NAME of the grid's current row. The constructor builds the data set with its
 * BeforePost hook, then the widgets, and only then binds CODE and opens the query. A new row gets
 * its CODE and number when it is posted, not when it is added. Closing the window first settles an
 * edit still under way.
 */
#include "modules/methods/ui/IstInf.h"

#include "modules/methods/ui/SprKl.h"

#include "shared/forms/ModuleDM.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QMessageBox>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace methodbook {

TIstInfForm::TIstInfForm(QWidget* owner, int code) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Источники информации"));
    kvDataSet = NewBookDataSet(QStringLiteral("select * from istinf\nwhere code=:CODE"), QStringLiteral("ISTINF"));
    // CODE comes from the parameter of the open query, so a new row joins the list on screen. It
    // is filled before the numbering, which is given CODE as its key column.
    kvDataSet->BeforePost = [this](TDataSet* dataSet) {
        SetIfNull(dataSet, "CODE", kvDataSet->Params().ParamByName(QStringLiteral("CODE")).Value());
        NumberWhenEmpty(dataSet, QStringLiteral("ISTINF"), {QStringLiteral("CODE")});
    };
    ApplyReadOnlyMode(kvDataSet.get());
    DataSource = new TDataSource(kvDataSet.get());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddAct = bar->addAction(QStringLiteral("Вставить"));
    AddAct->setObjectName(QStringLiteral("AddAct"));
    AddAct->setToolTip(QStringLiteral("Вставить запись"));
    DelAct = bar->addAction(QStringLiteral("Удалить"));
    DelAct->setObjectName(QStringLiteral("DelAct"));
    CloseAct = bar->addAction(QStringLiteral("Назад"));
    CloseAct->setObjectName(QStringLiteral("CloseAct"));
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecute(); }));
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    layout->addWidget(bar);

    auto* split = new QSplitter(Qt::Vertical, this);
    KVGrid = new TKVGrid(split);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetIndicatorWidth(11);
    KVGrid->SetDataSource(DataSource);
    KVGrid->Columns().Add(QStringLiteral("NUM"))->SetTitle(QStringLiteral("№ п/п"));
    KVGrid->Columns()[0]->SetWidth(60);
    KVGrid->Columns().Add(QStringLiteral("NAME"))->SetTitle(QStringLiteral("Наименование источника информации"));
    DBMemo1 = new TDBMemo(split);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(DataSource);
    DBMemo1->SetDataField(QStringLiteral("NAME"));
    layout->addWidget(split, 1);

    // The parameter has to be set before Open; BeforePost reads it again for new rows.
    kvDataSet->Params().ParamByName(QStringLiteral("CODE")).SetAsInteger(code);
    kvDataSet->Open();
    // The delete action is kept current by polling five times a second, not by data set events;
    // the direct call below sets it before the first tick.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { UpdateActions(); });
    timer->start(200);
    UpdateActions();
    resize(800, 500);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TIstInfForm::~TIstInfForm()
{
    // The source has no parent and is deleted here, while the data set it points at is still
    // alive: members are destroyed after this body.
    delete DataSource;
}

void TIstInfForm::UpdateActions()
{
    // Active is tested first, so a closed data set is not asked whether it is empty.
    DelAct->setEnabled(kvDataSet->Active() && !kvDataSet->IsEmpty());
}

void TIstInfForm::AddActExecute()
{
    kvDataSet->Append();
}

void TIstInfForm::DelActExecute()
{
    if (QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Удалить запись ?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        kvDataSet->Delete();
}

void TIstInfForm::closeEvent(QCloseEvent* event)
{
    // The pending edit is settled before the base class handles the close.
    PostOrCancel(kvDataSet.get());
    QDialog::closeEvent(event);
}

void TIstInfForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FitGridColumns(KVGrid, {0, 1});
}

void TIstInfForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fits NUM and NAME to the width the window has once shown.
    FitGridColumns(KVGrid, {0, 1});
}

}   // namespace methodbook
