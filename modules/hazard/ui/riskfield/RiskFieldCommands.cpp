// The risk-field window's commands on scenarios and sources: adding and deleting, tying sources to
// objects, hazard factors, inclusion, archived calculations, the calculation windows, frequencies
// and additional information.
#include "modules/hazard/ui/riskfield/RiskFieldsWnd.h"
#include "modules/hazard/ui/riskfield/RiskFieldCalculation.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/riskfield/RiskSources.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/riskfield/RiskMapView.h"
#include "modules/hazard/ui/riskfield/RiskSourcePage.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>

namespace heldra {

// ---------------------------------------------------------------------------------------------
// Scenarios

bool TRiskFieldsWnd::sourceGridFocused() const
{
    return KVGrid->hasFocus() || KVGrid->isAncestorOf(QApplication::focusWidget());
}

void TRiskFieldsWnd::AddActExecute()
{
    HELDRA_FAILURE->CheckBrowseMode();
    if (sourceGridFocused()) {
        InsertFailurePosition();
        return;
    }
    DeclaredScenarioAct->setEnabled(DM->GetSqlValue(QStringLiteral("select count(*) from LARNSTR where KODP=?"), {CurKODP}).toInt() > 0);
    ScenarioMenu->popup(QCursor::pos());
}

void TRiskFieldsWnd::AddFreeScenario()
{
    RereadScenarios(Site.AddFreeScenario());
    FullRedraw();
}

void TRiskFieldsWnd::AddSign()
{
    if (Libraries.VuraSetParam)
        Libraries.VuraSetParam("FAILURE_ID", "");
    if (!Libraries.VuraShowKlM)
        return;
    QByteArray buffer(30001, '\0');
    const QByteArray user = ToWin1251(DBUser), password = ToWin1251(DBPassword), database = ToWin1251(DBName),
                     kodp = ToWin1251(CurKODP);
    const unsigned char empty[1] = {0};
    if (Libraries.VuraShowKlM(user.constData(), password.constData(), database.constData(), "LARNDAT", buffer.data(), 1, 1,
                              kodp.constData(), empty) == 0)
        return;
    const QStringList made = Site.AddPickedDeclarations(FromWin1251(buffer.constData()));
    if (!made.isEmpty())
        RereadScenarios(made.back());
    FullRedraw();
}

void TRiskFieldsWnd::DelActExecute()
{
    const bool source = sourceGridFocused();
    TkvIBDataSet& data = source ? *HELDRA_INFO : *HELDRA_FAILURE;
    if (!data.Active() || data.IsEmpty())
        return;
    if (ask(QStringLiteral("Удалить текущую запись?"), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    data.Delete();
    if (source)
        SetMarks();
    else
        openSources();
    updateActions();
}

void TRiskFieldsWnd::InsertFailurePosition()
{
    HELDRA_FAILURE->CheckBrowseMode();
    PlaceMenu->popup(QCursor::pos());
}

void TRiskFieldsWnd::PlaceItemClick(const QString& objectId)
{
    const QString scenario = CurrentScenarioId();
    if (scenario.isEmpty()) {
        tell(QStringLiteral("Предупреждение..."), QStringLiteral("Для начала надо создать сценарий"), QMessageBox::Information);
        return;
    }
    Busy = true;
    HELDRA_INFO->CheckBrowseMode();
    const QString id = TieSourceToObject(scenario, CurrentSourceId(), objectId);
    // The source list shows rows with a hazard factor: a new row has 0 until one is chosen.
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set PKIND=coalesce(PKIND, 0) where ID=?"), {id});
    const QString message = FillPipelineParameters(id, objectId);
    Busy = false;
    RereadSources(id);
    if (!message.isEmpty())
        tell(QStringLiteral("Сообщение..."), message);
}

void TRiskFieldsWnd::SelectActExecute()
{
    FactorMenu->clear();
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, COMMENTS from HELDRA_QGROUP where GROUPN=? order by ID"),
                                               {Mode == 4 ? 0 : Mode})) {
        QAction* item = FactorMenu->addAction(row.value(1).toString());
        item->setData(row.value(0));
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, kind = row.value(0).toInt()] { SelectItemClick(kind); }));
    }
    FactorMenu->popup(QCursor::pos());
}

void TRiskFieldsWnd::SelectItemClick(int pkind)
{
    const QString id = CurrentSourceId();
    if (id.isEmpty())
        return;
    HELDRA_INFO->CheckBrowseMode();
    SetHazardFactor(id, pkind);
    RereadSources(id);
    PageControl->setCurrentIndex(1);
}

void TRiskFieldsWnd::CheckActExecute()
{
    const QString id = CurrentSourceId();
    if (id.isEmpty())
        return;
    HELDRA_INFO->CheckBrowseMode();
    ToggleSourceInclusion(id);
    RereadSources(id);
    KVGrid->viewport()->update();
}

void TRiskFieldsWnd::SelectBDActExecute()
{
    const QString scenario = CurrentScenarioId(), source = CurrentSourceId();
    if (scenario.isEmpty() || source.isEmpty())
        return;
    const int pkind = HELDRA_INFO->FieldByName(QStringLiteral("PKIND"))->AsInteger();
    if (pkind == 0)
        return;
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    const TArchiveChoice choice = ArchiveChoiceOf(pkind);
    if (!choice.Message.isEmpty()) {
        FreeWaitForm(wait);
        tell(QStringLiteral("Предупреждение..."), choice.Message);
        return;
    }
    Heldra.KindFilter.Clear();
    Heldra.KindFilter.Add({QStringLiteral("KIND"), choice.Kinds});
    TWindowCall call;
    call.FlagA = 1;
    call.WaitForm = wait;
    call.Mode = choice.Block;
    call.AccidentId = field(*HELDRA_INFO, "ADD_ID");
    const QString chosen = OpenWindowEntry(AccidentRegisterPickerEntry, call).section(QLatin1Char(';'), 0, 0);
    FreeWaitForm(wait);
    if (chosen.isEmpty())
        return;
    HELDRA_INFO->CheckBrowseMode();
    ApplyArchivedCalculation(scenario, source, chosen);
    RereadScenarios(scenario);
    RereadSources(source);
    SourcePage->SetIsx();
}

void TRiskFieldsWnd::AdvSDataActExecute()
{
    const QString calculation = field(*HELDRA_INFO, "ADD_ID");
    if (calculation.isEmpty())
        return;
    const QString kindText = DM->GetSqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {calculation});
    if (kindText.isEmpty())
        return;
    const int kind = kindText.toInt();
    const auto method = DM->GetRows(QStringLiteral("select LIB, TASK from HELDRA_METODICS where ID=?"), {MethodNumberOfKind(kind)});
    if (method.empty())
        return;
    const QString libraryFile = method[0].value(0).toString().trimmed();
    const QString library = libraryFile.toUpper();
    const int task = method[0].value(1).toInt();
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    if (library == QLatin1String("HELDRA.DLL")) {
        const TMethodWindow window = MethodWindowOf(task, kind);
        if (window.Entry.isEmpty()) {
            FreeWaitForm(wait);
            return;
        }
        TWindowCall call;
        call.WaitForm = wait;
        call.MethodCode = window.Code;
        call.AccidentId = calculation;
        OpenWindowEntry(window.Entry, call);
        FreeWaitForm(wait);
    } else if (library == QLatin1String("VURA.DLL")) {
        FreeWaitForm(wait);
        if (!Libraries.VuraShow)
            return;
        ShowVuraCalculation(task, kind, calculation);
    } else {
        // A calculation of another module is shown by that module's library.
        FreeWaitForm(wait);
        ShowModuleWithParams(libraryFile, calculation, task, QStringLiteral("1"), CurKODP);
    }
    RereadSources();
}

void TRiskFieldsWnd::QSelectClick(int tag)
{
    const QString target = tag == 0 ? CurrentScenarioId() : CurrentSourceId();
    if (target.isEmpty())
        return;
    const QString chosen = PickWithShowKl(Libraries.CatShowKl, QStringLiteral("STAT_Q"), 0, 1, QString(), QString());
    if (chosen.isEmpty() || !Libraries.CatGetKl) {
        CloseClassifier();
        return;
    }
    QByteArray table(32001, '\0');
    Libraries.CatGetKl("$TableName", table.data());
    const QString tableName = FromWin1251(table.constData());
    if (tableName.isEmpty()) {
        CloseClassifier();
        return;
    }
    QByteArray value(32001, '\0');
    Libraries.CatGetKl(ToWin1251(FrequencyFieldOfTable(tableName)).constData(), value.data());
    CloseClassifier();
    QString text = FromWin1251(value.constData()).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const double frequency = text.toDouble();
    if (tag == 0) {
        HELDRA_FAILURE->CheckBrowseMode();
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set VAL01=? where ID=?"), {frequency, target});
        RereadScenarios(target);
    } else {
        HELDRA_INFO->CheckBrowseMode();
        DM->ExecSql(QStringLiteral("update HELDRA_INFO set %1=? where ID=?")
                        .arg(QkColumnOf(HELDRA_INFO->FieldByName(QStringLiteral("PKIND"))->AsInteger())),
                    {frequency, target});
        RereadSources(target);
    }
}

void TRiskFieldsWnd::SelectPlaceActExecute()
{
    if (DBGrid->hasFocus())
        QSelectClick(0);
    else
        InsertFailurePosition();
}

void TRiskFieldsWnd::Qj2Click()
{
    const QString id = CurrentScenarioId();
    if (id.isEmpty())
        return;
    HELDRA_FAILURE->CheckBrowseMode();
    Site.RefreshScenarioFrequencies(id);
    RereadScenarios(id);
}

void TRiskFieldsWnd::Qj3Click()
{
    HELDRA_FAILURE->CheckBrowseMode();
    const QString stay = CurrentScenarioId();
    for (const QVariantList& row : DM->GetRows(Site.ScenarioQuery().Sql, Site.ScenarioQuery().Params))
        Site.RefreshScenarioFrequencies(row.value(0).toString());
    RereadScenarios(stay);
}

void TRiskFieldsWnd::AddInfoQJActExecute()
{
    if (!Libraries.VuraShowKl || CurrentScenarioId().isEmpty())
        return;
    PickWithShowKl(Libraries.VuraShowKl, QStringLiteral("larnra"), 1, 1, CurKODP,
                   field(*HELDRA_FAILURE, "COUNT_NMB") + QLatin1Char(';') + field(*HELDRA_FAILURE, "SIGNA"));
}

void TRiskFieldsWnd::AddInfoActExecute()
{
    if (!Libraries.VuraShowKl || CurrentScenarioId().isEmpty())
        return;
    const int column = DBGrid->currentIndex().column() - 1;   // the indicator column comes first
    if (column == 0)
        PickWithShowKl(Libraries.VuraShowKl, QStringLiteral("larns"), 1, 0, CurKODP, field(*HELDRA_FAILURE, "COUNT_NMB"));
    else if (column == 1 || column == 2)
        PickWithShowKl(Libraries.VuraShowKl, QStringLiteral("larnra"), 1, 0, CurKODP,
                       field(*HELDRA_FAILURE, "COUNT_NMB") + QLatin1Char(';') + field(*HELDRA_FAILURE, "SIGNA"));
}

void TRiskFieldsWnd::GetPIActExecute()
{
    const QString object = field(*HELDRA_INFO, "FLAGS");
    const QString section = object.isEmpty() ? QString() : LinkedPipelineSection(object);
    if (!section.isEmpty())
        ShowModuleWithParams(QStringLiteral("pipes.dll"), section, 2000, QStringLiteral("0"), QString());
}

void TRiskFieldsWnd::HelpActExecute(int tag)
{
    if (tag == 0)
        OpenModuleHelp(QStringLiteral("heldra_um"), QStringLiteral("um07.htm"));
    else
        OpenModuleHelp(QStringLiteral("heldra"), QStringLiteral("p533.htm#Par166"));
}

}   // namespace heldra
