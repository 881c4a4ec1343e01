#include "modules/air/ui/SvedTomPDVForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QFormLayout>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>

TSvedTomPDVFormN::TSvedTomPDVFormN(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("SvedTomPDVFormN"));
    setWindowTitle(QStringLiteral("Сведения о проектах нормативов ПДВ"));
    kvDataSet->SetTablename(QStringLiteral("SVEDTOMPDV"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from svedtompdv where kodp=:KODP order by year_"));
    kvDataSet->BeforePost = [this](TDataSet* d) {
        if (d->FieldByName(QStringLiteral("NUM"))->AsString().trimmed().isEmpty())
            throw Exception(ProjectWithoutNumberText);
        BeforePost(d);
        if (TField* kodp = d->FieldByName(QStringLiteral("KODP")); kodp->IsNull())
            kodp->SetAsString(kvDataSet->Params().ParamByName(QStringLiteral("KODP")).AsString());
        if (TField* year = d->FieldByName(QStringLiteral("YEAR_")); year->IsNull())
            year->SetAsInteger(CurYear);
        if (TField* reg = d->FieldByName(QStringLiteral("REG")); reg->IsNull())
            reg->SetAsString(GetReg());
    };
    kvDataSet->AfterOpen = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("NREG"))->OnGetText = [d](TField* field, QString& text, bool) {
            text = d->FieldByName(QStringLiteral("REG"))->AsString().isEmpty() &&
                           !d->FieldByName(QStringLiteral("NUM"))->AsString().isEmpty()
                       ? WholeEnterpriseRegionText
                       : field->AsString();
        };
    };
    kvDataSet->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    AddGridColumn(DBGrid, QStringLiteral("NUM"), QStringLiteral("Номер "))->SetWidth(80);
    TkvColumn* region = AddGridColumn(DBGrid, QStringLiteral("NREG"), QStringLiteral("Субъект РФ"), QString(), true);
    region->SetWidth(300);
    region->ButtonStyle = cbsEllipsis;
    AddGridColumn(DBGrid, QStringLiteral("YEAR_"), QStringLiteral("Год разработки"))->SetWidth(100);
    AddGridColumn(DBGrid, QStringLiteral("YEAREND"), QStringLiteral("Год окончания"))->SetWidth(100);

    auto* fields = new QFormLayout;
    for (const auto& [field, caption] : {std::pair{"DEVELOPMENT", "Разработчик проекта нормативов ПДВ"},
                                         std::pair{"NUMSAN", "Номер заключения ЦГСЭН"},
                                         std::pair{"NAMESAN", "Наименование ЦГСЭН"},
                                         std::pair{"NUMLIC", "Номер лицензии разработчика"}})
        fields->addRow(QString::fromUtf8(caption), BoundEdit(DocPanel, DataSource, QLatin1String(field), ReadOnlyMode));
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertLayout(layout->indexOf(DBGrid) + 1, fields);

    RegionList = MakeLookupList(this, DataSource, QStringLiteral("select reg, name from getregionsall(:KODP)"),
                                QStringLiteral("REG,REG"), QStringLiteral("Наименование"), QStringLiteral("NAME"));
    DBGrid->ListOnEnter = true;
    DBGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || !DBGrid->SelectedColumn() || DBGrid->SelectedColumn()->FieldName() != QLatin1String("NREG"))
            return;
        auto* regions = static_cast<TkvIBDataSet*>(RegionList->DataSource()->DataSet());
        regions->Close();
        regions->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
        regions->Open();
        list = RegionList;
    };
    DBGrid->OnEditButtonClick = [this](QObject*) { ChooseRegion(); };

    InputAct = AddFormAction(this, "InputAct", QStringLiteral("Ввод"));
    DeleteAct = AddFormAction(this, "DeleteAct", QStringLiteral("Удалить"));
    ViewAct = AddFormAction(this, "ViewAct", QStringLiteral("Просмотр"));
    ViewAct->setVisible(false);
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::Key_F12));
    for (QAction* action : {InputAct, DeleteAct, PrintAct})
        ToolBar1->addAction(action);
    for (QAction* action : {AddAct, DelAct, CopyAct})
        action->setVisible(false);
    connect(InputAct, &QAction::triggered, this, [this] { kvDataSet->Append(); });
    connect(DeleteAct, &QAction::triggered, this, [this] { DeleteActExecute(); });
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\svedpdv"), QString()); });
    connect(NormDocAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("6.2.htm")); });
    const auto updateActions = [this] {
        InputAct->setEnabled(!ReadOnlyMode);
        DeleteAct->setEnabled(!ReadOnlyMode && kvDataSet->Active() && !kvDataSet->IsEmpty());
    };
    connect(CountRecAct, &QAction::changed, this, updateActions);
    kvDataSet->AfterScroll = [updateActions](TDataSet*) { updateActions(); };

    FormCreate();
    updateActions();
}

TSvedTomPDVFormN::~TSvedTomPDVFormN()
{
    try {
        if (kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert)
            kvDataSet->Post();
    } catch (...) {
        // the row that cannot be stored is dropped with the window
    }
}

void TSvedTomPDVFormN::OpenEnterprise(const QString& code)
{
    SetCurrentKODP(code);
    kvDataSet->Close();
    kvDataSet->Open();
}

void TSvedTomPDVFormN::ChooseRegion()
{
    if (!ReadOnlyMode)
        DBGrid->ShowLookupList();
}

void TSvedTomPDVFormN::DeleteActExecute()
{
    if (ReadOnlyMode || kvDataSet->IsEmpty())
        return;
    if (QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Удалить запись?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        kvDataSet->Delete();
}

void TSvedTomPDVFormN::PrintActExecute()
{
    if (kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert)
        kvDataSet->Post();
    PrintTemplate(QStringLiteral("SvedTomPdv.dbr"), nullptr, QString());
}

void OpenVolumeRegister()
{
    auto* projects = new TSvedTomPDVFormN(nullptr);
    RunDockedInNavigator(projects, [projects](const QString& enterprise) { projects->OpenEnterprise(enterprise); });
}
