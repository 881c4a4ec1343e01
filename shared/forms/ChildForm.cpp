/*
 * Builds a table window around one data set, opened on the module's database and transaction, and
 * two tool bar actions. The enabled state of the actions does not follow the data set by itself:
 * UpdateActions recomputes it, either when called or on focus changes once
 * UpdateActionsOnFocusChange has been called.
 */
#include "shared/forms/ChildForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>

TChildForm::TChildForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ChildForm"));
    setWindowTitle(QStringLiteral("ChildForm"));
    TModuleDM* dm = ModuleDM();
    dataSet_ = std::make_unique<TkvIBDataSet>(dm ? dm->MainDB : nullptr, dm ? dm->MainTR : nullptr);
    kvDataSet = dataSet_.get();
    kvDataSet->Name = QStringLiteral("kvDataSet");
    DataSource = new TDataSource(kvDataSet);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TopToolBar = new QToolBar(this);
    TopToolBar->setObjectName(QStringLiteral("TopToolBar"));
    TopToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(TopToolBar);
    AddAct = TopToolBar->addAction(QStringLiteral("Ввод"));
    AddAct->setObjectName(QStringLiteral("AddAct"));
    AddAct->setToolTip(QStringLiteral("Добавить строку"));
    DelAct = TopToolBar->addAction(QStringLiteral("Удалить"));
    DelAct->setObjectName(QStringLiteral("DelAct"));
    DelAct->setToolTip(QStringLiteral("Удалить строку"));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecute(); }));
}

TChildForm::~TChildForm()
{
    disconnect(focusUpdates_);   // the children's destruction moves the focus
    // The source refers to the data set, which dataSet_ frees only after this body has ended, so
    // the source has to go first.
    delete DataSource;
}

void TChildForm::AddActUpdate()
{
    AddAct->setEnabled(kvDataSet->Active() && !IsSummaryMode());
}

void TChildForm::DelActUpdate()
{
    // Bof and Eof hold together only when there are no rows; one of them alone still leaves a row
    // to delete.
    DelAct->setEnabled(kvDataSet->Active() && !IsSummaryMode() && !(kvDataSet->Bof() && kvDataSet->Eof()));
}

void TChildForm::UpdateActions()
{
    AddActUpdate();
    DelActUpdate();
}

void TChildForm::UpdateActionsOnFocusChange()
{
    // The handle tests false until it is connected, so repeated calls do not add a second
    // connection.
    if (!focusUpdates_)
        focusUpdates_ = connect(qApp, &QApplication::focusChanged, this, [this] { UpdateActions(); });
}

void TChildForm::DelActExecute()
{
    // A data set without a NAME field is allowed: the question then reads "Удалить ?".
    const TField* name = kvDataSet->FindField(QStringLiteral("NAME"));
    const QString question = QStringLiteral("Удалить ") + (name ? name->AsString() : QString()) + QLatin1Char('?');
    if (QMessageBox::question(this, QStringLiteral("Внимание"), question,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
        kvDataSet->Delete();
}

void TChildForm::closeEvent(QCloseEvent* event)
{
    // Qt looks at this attribute after the close event has been accepted, so setting it here is in
    // time. The window must therefore be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget::closeEvent(event);
}
