#include "modules/production/ui/ReferenceForm.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/ProdrefRoutines.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace prodref {

TReferenceForm::TReferenceForm(QWidget* owner) : TVestraForm(owner)
{
    RF = new TRFormObj(this);
    RF->setObjectName(QStringLiteral("RF"));
}

TReferenceForm::~TReferenceForm() = default;

void TReferenceForm::BuildBars(QVBoxLayout* content)
{
    TopBar = new QToolBar(DocPanel);
    TopBar->setObjectName(QStringLiteral("ToolBar2"));
    TopBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FileAct = AddFormAction(this, "FileAct", QStringLiteral("Файл"));
    FileAct->setEnabled(false);
    TopBar->addAction(FileAct);
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"));
    TopPrintAct = AddFormAction(this, "TopPrintAct", QStringLiteral("Печать"));
    TopBackAct = AddFormAction(this, "TopBackAct", QStringLiteral("Назад"));
    TopBar->addActions({HelpAct, TopPrintAct, TopBackAct});
    TopBar->setVisible(false);
    content->addWidget(TopBar);
    NamePanel = new QLabel(DocPanel);
    NamePanel->setObjectName(QStringLiteral("NamePanel"));
    NamePanel->setVisible(false);
    content->addWidget(NamePanel);
    ToolBar = new QToolBar(DocPanel);
    ToolBar->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SelectAct = AddFormAction(this, "SelectAct", QStringLiteral("Выбор"));
    MarkAct = AddFormAction(this, "MarkAct", QStringLiteral("Отметить"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"));
    BackAct = AddFormAction(this, "BackAct", QStringLiteral("Назад"));
    ToolBar->addActions({SelectAct, MarkAct, PrintAct, BackAct});
    SelectAct->setVisible(false);
    MarkAct->setVisible(MS.MultiSelect);
    BackAct->setVisible(false);
    content->addWidget(ToolBar);
    connect(HelpAct, &QAction::triggered, this, [this] { ShowHelpTopic(HelpName(), HelpTopic()); });
}

QAction* TReferenceForm::AddOwnAction(const char* name, const QString& caption)
{
    QAction* action = AddFormAction(this, name, caption);
    ToolBar->insertAction(PrintAct, action);
    return action;
}

void TReferenceForm::ShowPickerBars()
{
    if (!MS.CanSelect)
        return;
    NamePanel->setVisible(true);
    TopBar->setVisible(true);
    if (DM)
        NamePanel->setText(DM->GetSQL(QStringLiteral("select pnaz from b0002 where kod=:kod"), {MS.Factory}));
}

void TReferenceForm::ListDoubleClick(const std::function<void()>& mark, const std::function<void()>& choose,
                                     const std::function<void()>& classifier)
{
    if (MS.MultiSelect && MS.DoubleClickSelects)
        mark();
    else if (MS.CanSelect && MS.DoubleClickSelects)
        choose();
    else
        classifier();
}

void TReferenceForm::SetPickerButtons(bool picking, bool returnMode)
{
    PrintAct->setVisible(!picking);
    TopBackAct->setVisible(!picking);
    SelectAct->setVisible(picking);
    BackAct->setVisible(picking || returnMode);
    ReturnMode = returnMode;
}

void TReferenceForm::ToggleMark(const QString& key)
{
    if (!Choices.removeOne(key))
        Choices.append(key);
    RepaintMarks();
}

void TReferenceForm::DeleteRowMarkingData(TkvIBDataSet& dataSet, const std::function<void()>& refit)
{
    ConfirmAndDeleteRecordLogged(dataSet);
    if (refit && dataSet.RecordCount() == 1)
        refit();
    if (dataSet.IsEmpty())
        RF->SetHasData(MS.Factory, false);
}

void TReferenceForm::WriteClassifierCode(TkvIBDataSet& dataSet, const QString& classifier, const QString& field)
{
    const QString code = SelectFromClassifier(classifier, QString(), dataSet.FieldByName(field)->AsString(), false,
                                              !MS.ReadOnly, true);
    if (code.isEmpty())
        return;
    DM->StartEdit(dataSet);
    dataSet.FieldByName(field)->SetAsString(code);
    DM->PostAndCommit(dataSet, true);
    dataSet.Refresh();
}

void TReferenceForm::CloseWindowOrNavigator(bool navigator)
{
    if (navigator && RF->Window())
        RF->CloseNavigator();
    else
        close();
}

}   // namespace prodref
