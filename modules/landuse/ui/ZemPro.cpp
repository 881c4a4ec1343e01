#include "modules/landuse/ui/ZemPro.h"

#include "modules/landuse/core/LandNumbering.h"
#include "modules/landuse/core/LandSelections.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/core/ProjectTransfer.h"
#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/nav/RegionMapScheme.h"
#include "modules/landuse/ui/LanduseAsk.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/LanduseShow.h"
#include "modules/landuse/ui/WindowRoutines.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace landuse {

namespace {

constexpr int NameColumn = 1;
constexpr int ForWhomColumn = 7;

// The settings a projects form of choice mode takes from the module's context.
void ApplyContextNavigator(TRFormObj& navigator)
{
    navigator.Transaction = DM ? &DM->MainTR : nullptr;
    navigator.Region = CurRegion;
    navigator.User = HostUserName;
    navigator.Factory = CurKODP;
    navigator.RegionFilterStr = GetRegionFilterString();
    navigator.VILLAGE = Village;
    navigator.MaxFetch = MaxFetch;
    if (CurYear != 0)
        navigator.Year = QString::number(CurYear);
}

}   // namespace

TFZemPro::TFZemPro(QWidget* owner, bool readOnly) : TVestraForm(owner), ReadOnly(readOnly), DDS(nullptr)
{
    setObjectName(QStringLiteral("FZemPro"));
    setWindowTitle(QStringLiteral("Проекты землеустройства"));
    QVBoxLayout* layout = CreateDocPanel();
    ToolBar1 = NewTextBar(DocPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    for (const char* text : {"Файл", "Помощь"})
        ToolBar1->addAction(QString::fromUtf8(text))->setEnabled(false);
    ToolBar1->hide();
    layout->addWidget(ToolBar1);
    Panel56 = new QLabel(DocPanel);
    Panel56->setObjectName(QStringLiteral("Panel56"));
    Panel56->hide();
    layout->addWidget(Panel56);
    ToolBar2 = NewTextBar(DocPanel);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolButton8 = AddBarAction(this, ToolBar2, QStringLiteral("Выбор"), "ToolButton8");
    ToolButton6 = AddBarAction(this, ToolBar2, QStringLiteral("Ввод"), "ToolButton6");
    ToolButton7 = AddBarAction(this, ToolBar2, QStringLiteral("Удалить"), "ToolButton7");
    ToolButton2 = AddBarAction(this, ToolBar2, QStringLiteral("Открыть проект"), "ToolButton2");
    ToolButton3 = AddBarAction(this, ToolBar2, QStringLiteral("Просмотреть текущие сведения"), "ToolButton3");
    ToolButton1 = AddBarAction(this, ToolBar2, QStringLiteral("Поиск"), "ToolButton1");
    ToolButton9 = AddBarAction(this, ToolBar2, QStringLiteral("Назад"), "ToolButton9");
    for (QAction* hidden : {ToolButton8, ToolButton3, ToolButton9})
        hidden->setVisible(false);
    ToolButton6->setVisible(!ReadOnly);
    ToolButton7->setVisible(!ReadOnly);
    layout->addWidget(ToolBar2);

    DS = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    DS->SetTablename(QStringLiteral("LANDUSERO"));
    DS->AutoGen = !ReadOnly;
    DS->ForcedRefresh = true;
    DS->CanInsert = false;
    DS->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("ID"))->SetAsVariant(DM->NewId().toLongLong());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(REG);
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Y);
    };
    DDS.SetDataSet(DS.get());
    KVGrid1 = new TKVGrid(DocPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->SetDataSource(&DDS);
    SetGridColumns(KVGrid1, {{"NUMPRO", "№ проекта", "№ проекта", 61},
                             {"NAME", "Наименование проекта", "Наименование проекта", 103},
                             {"YEAR_", "Год разр.", "Год разработки", 48},
                             {"ORGRAZ", "Организация - разработчик", "Организация - разработчик", 156},
                             {"KEMUTV", "Кто утвердил", "Кто утвердил", 156},
                             {"DATUTV", "Дата утв.", "Дата утверждения", 62},
                             {"YEARREL", "Год реал.", "Год реализации", 52},
                             {"SNAZ", "Для кого выполнен", "Для кого выполнен", 150}});
    layout->addWidget(KVGrid1, 1);
    StatusBar1 = new QLabel(DocPanel);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);
    connect(KVGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        StatusBar1->setText(KVGrid1->SelectedField() ? KVGrid1->SelectedField()->DisplayText() : QString());
    });

    const auto on = [this](QAction* action, auto body) { connect(action, &QAction::triggered, this, ShowingErrors(this, body)); };
    on(ToolButton6, [this] { ToolButton6Click(); });
    on(ToolButton7, [this] { ToolButton7Click(); });
    on(ToolButton2, [this] { ToolButton2Click(); });
    on(ToolButton3, [this] { ToolButton3Click(); });
    on(ToolButton1, [this] { KVGrid1->ShowFindDialog(); });
    on(ToolButton8, [this] { ToolButton8Click(); });
    on(ToolButton9, [this] { close(); });
    buildMenu();
    ChosenProjectId.clear();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TFZemPro::~TFZemPro()
{
    FormDestroy();
}

void TFZemPro::buildMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char* name, const char* text, auto body) {
        QAction* action = PopupMenu1->addAction(QString::fromUtf8(text));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, ShowingErrors(this, body));
        return action;
    };
    N3 = item("N3", "Перенос данных из отчетного года в проект", [this] { N3Click(); });
    N1 = item("N1", "Перенос данных проекта в отчетный год", [this] { N1Click(); });
    N2 = item("N2", "То же, со сдвигом по годам", [this] { N2Click(); });
    N4 = item("N4", "Добавление данных из проекта в проект", [this] { N4Click(); });
    N5 = PopupMenu1->addSeparator();
    auto* which = new QMenu(QStringLiteral("Какие проекты показывать"), PopupMenu1);
    N6 = PopupMenu1->addMenu(which);
    auto* choice = new QActionGroup(which);
    N7 = which->addAction(QStringLiteral("все"));
    N8 = which->addAction(QStringLiteral("отмеченные"));
    N7->setObjectName(QStringLiteral("N7"));
    N8->setObjectName(QStringLiteral("N8"));
    for (QAction* radio : {N7, N8}) {
        radio->setCheckable(true);
        choice->addAction(radio);
    }
    N8->setChecked(true);
    connect(N7, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseWhichProjects(true); }));
    connect(N8, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseWhichProjects(false); }));
}

qlonglong TFZemPro::ProjectId() const
{
    return HasRows(*DS) ? DS->FieldByName(QStringLiteral("ID"))->AsVariant().toLongLong() : 0;
}

QString TFZemPro::ProjectNumber() const
{
    return HasRows(*DS) ? DS->FieldByName(QStringLiteral("NUMPRO"))->AsString() : QString();
}

void TFZemPro::SetChoiceMode(const QString& captionText, bool hideProjectToProject)
{
    for (QAction* shown : {ToolButton8, ToolButton9})
        shown->setVisible(true);
    ToolBar1->show();
    Panel56->show();
    Panel56->setText(captionText);
    N4->setVisible(!hideProjectToProject);
    setWindowTitle(QStringLiteral("Проекты землеустройства"));
}

void TFZemPro::Execute()
{
    RunDockedNavigator(this, *RF, PopupMenu1, [this] { RFOpenBase(); },
                       [this](const QString& region, const QString& factory, bool& has) { RFGetHasData(region, factory, has); });
}

void TFZemPro::FormDestroy()
{
    if (!DM || !DS)
        return;
    DM->PostAndCommit(*DS, true);
    DS->Close();
}

void TFZemPro::RFOpenBase()
{
    FormDestroy();
    TakeNavigatorChoice(RF, KODP, REG, Y);
    Leaf = DM->CurrentEnterpriseIsLeaf();
    ToolButton6->setEnabled(EntryAllowed(Leaf, REG));
    std::optional<TMarkTable> marks;
    if (!Leaf && RF && !RF->TableBird.isEmpty())
        marks = CheckedMarkTable(*DM, {RF->TableBird, RF->BirdFac, RF->BirdUField, LS.WindowsUser});
    QString where = QStringLiteral("a.REG starting with :REG");
    QVariantMap params{{QStringLiteral("REG"), REG}};
    const QString marked = marks ? QStringLiteral("exists (select 1 from ") + marks->Table + QStringLiteral(" m where m.") +
                                       marks->CodeField + QStringLiteral(" = a.KODP and m.") + marks->UserField +
                                       QStringLiteral(" = :MARKUSER)")
                                 : QString();
    if (marks)
        params.insert(QStringLiteral("MARKUSER"), marks->User);
    if (!KODP.isEmpty()) {
        params.insert(QStringLiteral("KODP"), KODP);
        if (Leaf || HiddenProject)
            where += QStringLiteral(" and a.KODP = :KODP");
        else
            where += QStringLiteral(" and a.KODP in (select KODP from SPISOKALLPRNAME(:KODP))") +
                     (marks ? QStringLiteral(" and (") + marked + QStringLiteral(" or a.KODP = :KODP)") : QString());
    } else if (marks) {
        where += QStringLiteral(" and ") + marked;
    }
    if (HiddenProject) {
        where += QStringLiteral(" and a.ID <> :HIDDEN");
        params.insert(QStringLiteral("HIDDEN"), *HiddenProject);
    }
    N5->setVisible(!Leaf);
    N6->setVisible(!Leaf);
    OpenSelection(*DS, QStringLiteral("select a.* from LANDUSERO a where ") + where + QStringLiteral(" order by a.YEAR_, a.NAME"),
                  params);
    KVGrid1->Column(ForWhomColumn)->SetVisible(!Leaf);
    fitNameColumn();
}

void TFZemPro::RFGetHasData(const QString& region, const QString& factory, bool& hasData)
{
    hasData = !DM->GetSQL(QStringLiteral("select first 1 ID from LANDUSERO where KODP = ? and REG starting with ?"),
                          {factory, region})
                   .isEmpty();
}

void TFZemPro::fitNameColumn()
{
    FitGridColumnToWidth(*KVGrid1, NameColumn, 100);
}

void TFZemPro::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    fitNameColumn();
}

void TFZemPro::ToolButton6Click()
{
    if (!DS->Active())
        return;
    DS->CanInsert = true;
    DS->Append();
    DM->PostAndCommit(*DS, true);
    DS->CanInsert = false;
    if (RF)
        RF->SetHasData(KODP, true);
    if (DS->RecordCount() == 2)
        fitNameColumn();
}

void TFZemPro::ToolButton7Click()
{
    ConfirmAndDeleteRecord(*DS);
    if (DS->RecordCount() == 1)
        fitNameColumn();
    if (DS->IsEmpty() && RF)
        RF->SetHasData(KODP, false);
}

void TFZemPro::ToolButton8Click()
{
    if (HasRows(*DS))
        ChosenProjectId = DS->FieldByName(QStringLiteral("ID"))->AsString();
    close();
}

void TFZemPro::openMainWindow(int task, const QString& caption, const QString& panelText)
{
    if (!hasProject())
        return;
    const QString kodp = CurKODP, region = CurRegion;
    const int savedTask = LS.TaskNumber;
    const QString projectKodp = DS->FieldByName(QStringLiteral("KODP"))->AsString();
    const QString projectReg = DS->FieldByName(QStringLiteral("REG"))->AsString();
    CurKODP = projectKodp;
    CurRegion = projectReg;
    LS.TaskNumber = task;
    {
        TFLanduseMn window(nullptr, task, ReadOnly);
        window.Project = task == ProjectTask ? this : nullptr;
        window.setWindowTitle(caption);
        window.ShowProjectBars(panelText);
        auto* navigator = new TRFormObj(&window);
        navigator->Transaction = &DM->MainTR;
        navigator->Factory = projectKodp;
        navigator->Region = projectReg;
        navigator->MaxFetch = MaxFetch;
        if (Y != 0)
            navigator->Year = QString::number(Y);
        window.RF = navigator;
        window.RFOpenBase();
        window.ShowModal();
    }
    LS.TaskNumber = savedTask;
    CurKODP = kodp;
    CurRegion = region;
}

void TFZemPro::ToolButton2Click()
{
    const QString choice = RF ? RF->GetCaptionText() : QString();
    const QString name = HasRows(*DS) ? DS->FieldByName(QStringLiteral("NAME"))->AsString() : QString();
    openMainWindow(ProjectTask, QStringLiteral("Проект землепользования"),
                   choice.isEmpty() ? Panel56->text() : choice + QLatin1Char(' ') + name);
}

void TFZemPro::ToolButton3Click()
{
    const QString choice = RF ? RF->GetCaptionText() : QString();
    openMainWindow(1, QStringLiteral("Текущие сведения о землепользовании"), choice.isEmpty() ? Panel56->text() : choice);
}

void TFZemPro::ChooseWhichProjects(bool all)
{
    if (!RF)
        return;
    ChooseMarkedOnly(*RF, SavedTableBird, all);
    RFOpenBase();
}

bool TFZemPro::confirm(const QString& text)
{
    return ConfirmOkCancel(this, QStringLiteral("Запрос на удаление"), text);
}

bool TFZemPro::hasProject()
{
    if (!DS->Active())
        return false;
    DM->PostAndCommit(*DS, true);
    return !DS->IsEmpty();
}

void TFZemPro::TransferProjectToYear(int shift)
{
    if (!hasProject() ||
        !confirm(QStringLiteral("При переносе данных некоторые ранее введенные в данном году данные будут уничтожены. "
                                "Выполнить операцию?")))
        return;
    if (const std::optional<TTransferChoices> choices = AskTransferChoices(this))
        landuse::TransferProjectToYear(*DM,
                                       {DS->FieldByName(QStringLiteral("KODP"))->AsString(),
                                        DS->FieldByName(QStringLiteral("REG"))->AsString(), Y, ProjectId()},
                                       *choices, shift);
}

void TFZemPro::N1Click()
{
    TransferProjectToYear(0);
}

void TFZemPro::N2Click()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Перенос данных проекта в текущие сведения со сдвигом по годам"),
                                               QStringLiteral("Величина сдвига, лет(+ опоздание;- опережение):"),
                                               QLineEdit::Normal, QStringLiteral("0"), &ok);
    if (ok)
        TransferProjectToYear(text.trimmed().toInt());
}

void TFZemPro::N3Click()
{
    if (!hasProject() || !confirm(QStringLiteral("При переносе данных все ранее введенные данные будут уничтожены. "
                                                 "Выполнить операцию?")))
        return;
    if (const std::optional<TTransferChoices> choices = AskTransferChoices(this))
        TransferYearToProject(*DM,
                              {DS->FieldByName(QStringLiteral("KODP"))->AsString(),
                               DS->FieldByName(QStringLiteral("REG"))->AsString(), Y, ProjectId()},
                              *choices);
}

void TFZemPro::N4Click()
{
    if (!hasProject())
        return;
    const int savedTask = LS.TaskNumber;
    LS.TaskNumber = ProjectTask;
    QString chosen;
    {
        TFZemPro chooser(nullptr, ReadOnly);
        auto* navigator = new TRFormObj(&chooser);
        ApplyContextNavigator(*navigator);
        navigator->Factory = DS->FieldByName(QStringLiteral("KODP"))->AsString();
        navigator->Region = REG;
        chooser.RF = navigator;
        chooser.HiddenProject = ProjectId();
        chooser.SetChoiceMode(RF ? RF->GetCaptionText() : QString(), true);
        chooser.RFOpenBase();
        chooser.ShowModal();
        chosen = chooser.ChosenProjectId;
    }
    LS.TaskNumber = savedTask;
    if (chosen.isEmpty())
        return;
    if (const std::optional<TTransferChoices> choices = AskTransferChoices(this))
        TransferProjectToProject(*DM,
                                 {DS->FieldByName(QStringLiteral("KODP"))->AsString(),
                                  DS->FieldByName(QStringLiteral("REG"))->AsString(), Y, ProjectId()},
                                 *choices, chosen.toLongLong());
}

void CopyProjectIntoYear(const QString& captionText)
{
    const int savedTask = LS.TaskNumber;
    LS.TaskNumber = ProjectTask;
    {
        TFZemPro form(nullptr, LS.ReadOnly);
        auto* navigator = new TRFormObj(&form);
        ApplyContextNavigator(*navigator);
        form.RF = navigator;
        form.SetChoiceMode(captionText, false);
        form.RFOpenBase();
        form.ShowModal();
        if (!form.ChosenProjectId.isEmpty() &&
            form.DS->Locate(QStringLiteral("ID"), form.ChosenProjectId.toLongLong(), {}))
            ShowingErrors(&form, [&form] { form.N1Click(); })();
    }
    LS.TaskNumber = savedTask;
}

void RegisterProjectsOpener(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowLanduseProjects"), [](const QVariantList&) -> QVariant {
        TFZemPro window(nullptr, LS.ReadOnly);
        auto* navigator = new TRFormObj(&window);
        ApplyTaskNavigator(*navigator);
        navigator->TaskNumber = ProjectTask;
        window.RF = navigator;
        window.setWindowTitle(QStringLiteral("Проекты землеустройства"));
        window.Execute();
        return {};
    });
}

}   // namespace landuse
