#include "modules/pipes/ui/PipeCalcWnd.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesState.h"
#include "modules/pipes/core/RouteProfile.h"
#include "modules/pipes/ui/FocusHint.h"
#include "modules/pipes/ui/ProfileImage.h"
#include "modules/pipes/ui/SiblingLibraries.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/SiblingCalls.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/WindowHandle.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <QVBoxLayout>

namespace pipes {

namespace {

// "enterprise;region;year;" the risk library's classifiers take.
QString RiskCondition()
{
    return CurKODP + QLatin1Char(';') + CurRegion + QLatin1Char(';') + QString::number(CurYear) + QLatin1Char(';');
}

bool Editing(const TDataSet* data)
{
    return data->Active() && (data->State() == dsEdit || data->State() == dsInsert || data->Modified());
}

}   // namespace

TPipeCalcWnd::TPipeCalcWnd(const QString& name, const QString& caption, int methodCode, const QString& recordId,
                           const QString& paramRowId, QWidget* parent)
    : QDialog(parent), MethodCode(methodCode), RecordId(recordId), ParamRowId(paramRowId), Accident(*DM)
{
    setObjectName(name);
    ReadOnly = Pipes.TaskVariant == 2;
    Accident.GivenRowId = paramRowId;
    Accident.HeaderEditable = true;
    Accident.Bind(methodCode, recordId);
    HELDRA_FAILURE = Accident.Header.get();
    HELDRA_INFO = Accident.Row.get();
    HELDRA_INFO->Tag = 7;
    // the parameter row's section is the record's place
    Accident.RowDefaults = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("IDT"))->SetAsString(FieldText(HELDRA_FAILURE, QStringLiteral("ADD_ID")));
    };
    kvIBDataSet3009 = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    kvIBDataSet3009->SetTablename(QStringLiteral("b3009"));
    kvIBDataSet3009->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    DataSourceTF = std::make_unique<TDataSource>(HELDRA_FAILURE);
    DataSourceTI = std::make_unique<TDataSource>(HELDRA_INFO);
    DataSource = std::make_unique<TDataSource>(kvIBDataSet3009.get());
    buildFrame(caption);
}

TPipeCalcWnd::~TPipeCalcWnd()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    NoteEdit->SetDataSource(nullptr);
    delete ProfileImage;
}

void TPipeCalcWnd::buildFrame(const QString& caption)
{
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    const auto action = [this](const char* name, const QString& text, const QString& hint, std::function<void()> slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint.isEmpty() ? text : hint);
        a->setStatusTip(hint);
        connect(a, &QAction::triggered, this, ShowingErrors(this, std::move(slot)));
        addAction(a);
        return a;
    };
    Sel01Act = action("Sel01Act", QStringLiteral("..."), QStringLiteral("Выбор субъекта РФ"), [this] { Sel01ActExecute(); });
    TPAct = action("TPAct", QStringLiteral("Участок ТП"), QStringLiteral("Сведения об участке трубопровода"),
                   [this] { TPActExecute(); });
    AddAct = action("AddAct", QStringLiteral("Ввод"), QString(), [] {});
    DelAct = action("DelAct", QStringLiteral("Удалить"), QString(), [] {});
    CalcAct = action("CalcAct", QStringLiteral("Расчет"), QString(), [] {});
    PrintAct = action("PrintAct", QStringLiteral("Печать"), QString(), [] {});
    ShowMetAct = action("ShowMetAct", QStringLiteral("Методика"), QStringLiteral("Методика расчета"),
                        [this] { ShowMetActExecute(); });
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), QString(), [this] { HelpActExecute(); });
    HelpAct->setShortcut(Qt::Key_F1);
    CloseAct = action("CloseAct", QStringLiteral("Назад"), QStringLiteral("Закрыть"), [this] { CloseActExecute(); });

    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(2);
    auto* bars = new QHBoxLayout;
    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    auto* fileButton = new QToolButton(ToolBar2);
    fileButton->setObjectName(QStringLiteral("FileButton"));
    fileButton->setText(QStringLiteral("Файл"));
    fileButton->setPopupMode(QToolButton::InstantPopup);
    auto* fileMenu = new QMenu(fileButton);
    fileMenu->addActions({AddAct, DelAct, CalcAct, PrintAct});
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    fileButton->setMenu(fileMenu);
    ToolBar2->addWidget(fileButton);
    ToolBar2->addAction(HelpAct);
    bars->addWidget(ToolBar2);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->addActions({AddAct, DelAct, CalcAct, PrintAct, TPAct, ShowMetAct});
    ToolBar1->addSeparator();
    ToolBar1->addAction(CloseAct);
    bars->addWidget(ToolBar1, 1);
    column_->addLayout(bars);

    HeaderPanel = new QWidget(this);
    HeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
    auto* header = new QGridLayout(HeaderPanel);
    header->setContentsMargins(6, 2, 6, 2);
    const auto headerEdit = [this](const char* name, const QString& field) {
        auto* edit = new TKVDBEdit(HeaderPanel);
        edit->setObjectName(QString::fromLatin1(name));
        edit->SetDataField(field);
        edit->SetDataSource(DataSourceTF.get());
        edit->setReadOnly(true);
        edit->setBackgroundRole(QPalette::Button);
        return edit;
    };
    DateEdit = headerEdit("DateEdit", QStringLiteral("FDATE"));
    TimeEdit = headerEdit("TimeEdit", QStringLiteral("FTIME"));
    PlaceEdit = headerEdit("PlaceEdit", QStringLiteral("PLACE"));
    header->addWidget(new QLabel(QStringLiteral("Дата:"), HeaderPanel), 0, 0);
    header->addWidget(DateEdit, 0, 1);
    TimeLabel = new QLabel(QStringLiteral("Время"), HeaderPanel);
    TimeLabel->setObjectName(QStringLiteral("TimeLabel"));
    header->addWidget(TimeLabel, 0, 2);
    header->addWidget(TimeEdit, 0, 3);
    header->addWidget(new QLabel(QStringLiteral("Место аварии:"), HeaderPanel), 1, 0);
    header->addWidget(PlaceEdit, 1, 1, 1, 3);
    auto* choose = new QToolButton(HeaderPanel);
    choose->setObjectName(QStringLiteral("Sel01Button"));
    choose->setDefaultAction(Sel01Act);
    connect(Sel01Act, &QAction::changed, choose, [this, choose] { choose->setVisible(Sel01Act->isVisible()); });
    header->addWidget(choose, 1, 4);
    NoteEdit = new TKVDBMemo(HeaderPanel);
    NoteEdit->setObjectName(QStringLiteral("NoteEdit"));
    NoteEdit->SetDataField(QStringLiteral("NOTE"));
    NoteEdit->SetDataSource(DataSourceTF.get());
    NoteEdit->setMaximumHeight(48);
    header->addWidget(new QLabel(QStringLiteral("Описание"), HeaderPanel), 2, 0);
    header->addWidget(NoteEdit, 2, 1, 1, 4);
    header->setColumnStretch(1, 1);
    column_->addWidget(HeaderPanel);

    ImagePanel = new QGroupBox(QStringLiteral("Профиль трассы и место аварии"), this);
    ImagePanel->setObjectName(QStringLiteral("ImagePanel"));
    auto* imageColumn = new QVBoxLayout(ImagePanel);
    ProfileBox = new QScrollArea(ImagePanel);
    ProfileBox->setObjectName(QStringLiteral("ProfileBox"));
    imageColumn->addWidget(ProfileBox);

    StatusHint = AddFocusHintStatus(this, column_);
}

void TPipeCalcWnd::SetBody(QWidget* body)
{
    column_->insertWidget(column_->count() - 1, body, 1);
}

TKVDBEdit* TPipeCalcWnd::DataEdit(QWidget* parent, TDataSource* source, const QString& column, bool readOnly)
{
    auto* edit = new TKVDBEdit(parent);
    edit->setObjectName(column + QStringLiteral("Edit"));
    edit->SetDataField(column);
    edit->SetDataSource(source);
    edit->setReadOnly(readOnly);
    if (readOnly)
        edit->setBackgroundRole(QPalette::Button);
    return edit;
}

// ---- opening ----

void TPipeCalcWnd::OpenData()
{
    for (TkvIBDataSet* data : {HELDRA_FAILURE, kvIBDataSet3009.get()}) {
        data->CanEdit = !ReadOnly;
        data->CanInsert = !ReadOnly;
        data->CanDelete = !ReadOnly;
    }
    SetDetailRights(!ReadOnly);
    Accident.OpenHeader();
    Accident.OpenRow();
    if (HELDRA_INFO->IsEmpty()) {
        HELDRA_INFO->Insert();
        HELDRA_INFO->Post();
    }
    openSection();
    OpenDetails();
    if (MethodCode > 1000) {
        TimeLabel->setText(QStringLiteral("№ расч."));
        TimeEdit->SetDataField(QStringLiteral("COUNT_NMB"));
    }
    Sel01Act->setEnabled(FieldText(HELDRA_FAILURE, QStringLiteral("ADD_ID")).isEmpty());
    Sel01Act->setVisible(Sel01Act->isEnabled());
    for (QAction* act : {CalcAct, AddAct, DelAct}) {
        act->setEnabled(!ReadOnly);
        act->setVisible(!ReadOnly);
    }
    DrowImage();
    Opened();
    // the status names a grid's column as the selection moves along the row
    for (TKVGrid* grid : findChildren<TKVGrid*>())
        if (!grid->OnColEnter)
            grid->OnColEnter = [this](QObject*) { ShowFocusHint(StatusHint, this); };
}

void TPipeCalcWnd::openSection()
{
    kvIBDataSet3009->CloseAndClearSql();
    kvIBDataSet3009->SelectSQL().SetText(QStringLiteral("select %1 from b3009 where ID=:ADD_ID").arg(SectionColumns()));
    kvIBDataSet3009->RefreshSQL().SetText(QStringLiteral("select %1 from b3009 where ID=:ID").arg(SectionColumns()));
    kvIBDataSet3009->Params().ParamByName(QStringLiteral("ADD_ID")).SetAsString(FieldText(HELDRA_FAILURE, QStringLiteral("ADD_ID")));
    kvIBDataSet3009->Open();
}

QString TPipeCalcWnd::FieldText(TDataSet* data, const QString& column) const
{
    if (!data->Active() || data->IsEmpty())
        return QString();
    TField* field = data->FindField(column);
    return field ? field->AsString() : QString();
}

double TPipeCalcWnd::FieldValue(TDataSet* data, const QString& column) const
{
    if (!data->Active() || data->IsEmpty())
        return 0;
    TField* field = data->FindField(column);
    return field && !field->IsNull() ? field->AsFloat() : 0;
}

double TPipeCalcWnd::Param(const QString& column) const
{
    return FieldValue(HELDRA_INFO, column);
}

void TPipeCalcWnd::SetParam(const QString& column, const QVariant& value)
{
    if (HELDRA_INFO->State() != dsEdit && HELDRA_INFO->State() != dsInsert)
        HELDRA_INFO->Edit();
    TField* field = HELDRA_INFO->FieldByName(column);
    if (value.isNull())
        field->Clear();
    else if (value.typeId() == QMetaType::QString)
        field->SetAsString(value.toString());
    else
        field->SetAsFloat(value.toDouble());
}

void TPipeCalcWnd::PostParams()
{
    PostIfPending(HELDRA_INFO);
}

void TPipeCalcWnd::PostIfPending(TDataSet* data)
{
    if (data->Active() && (data->State() == dsEdit || data->State() == dsInsert))
        data->Post();
}

// ---- saving ----

void TPipeCalcWnd::PostPending()
{
    for (TDataSet* data : {static_cast<TDataSet*>(kvIBDataSet3009.get()), static_cast<TDataSet*>(HELDRA_INFO),
                           static_cast<TDataSet*>(HELDRA_FAILURE)})
        if (Editing(data))
            PostIfPending(data);
}

void TPipeCalcWnd::SaveAll()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        if (edit->hasFocus())
            edit->UpdateRecord();
    PostPending();
    Accident.SaveAll(nullptr);
}

void TPipeCalcWnd::AddDescriptor()
{
    const QString owner = FieldText(HELDRA_INFO, QStringLiteral("IDM"));
    if (owner.isEmpty())
        return;
    WriteResultLines(*DM, owner, DescriptorLines());
}

// ---- actions ----

void TPipeCalcWnd::Sel01ActExecute()
{
    if (!Libraries.RiskShowKl)
        return;
    const QString chosen = PickWithShowKl(Libraries.RiskShowKl, QStringLiteral("RISKTR"), 1, 1, RiskCondition(), QString());
    if (!chosen.isEmpty())
        SetPlace(chosen);
    raise();
    activateWindow();
}

void TPipeCalcWnd::SetPlace(const QString& sectionId)
{
    StorePlace(sectionId);
    openSection();
    DrowImage();
}

void TPipeCalcWnd::StorePlace(const QString& sectionId)
{
    HELDRA_INFO->Edit();
    HELDRA_INFO->FieldByName(QStringLiteral("IDT"))->SetAsString(sectionId);
    HELDRA_INFO->Post();
    HELDRA_FAILURE->Edit();
    HELDRA_FAILURE->FieldByName(QStringLiteral("ADD_ID"))->SetAsString(sectionId);
    HELDRA_FAILURE->FieldByName(QStringLiteral("PLACE"))
        ->SetAsString(DM->GetSqlValue(QStringLiteral("select FDIRECT from b3009 where ID=?"), {sectionId}));
    HELDRA_FAILURE->Post();
}

void TPipeCalcWnd::TPActExecute()
{
    if (!Libraries.RiskShowKl)
        return;
    const QString place = FieldText(HELDRA_FAILURE, QStringLiteral("ADD_ID"));
    const QString root = DM->GetTopAncestorId(place);
    PickWithShowKl(Libraries.RiskShowKl, QStringLiteral("RISKELEM"), 1, 1, RiskCondition() + QLatin1Char(';') + root, place);
    kvIBDataSet3009->ReQueryAndRelocate(QStringLiteral("ID"));
    raise();
    activateWindow();
}

void TPipeCalcWnd::ChoosePlaceInRegister()
{
    TWindowCall call;
    call.WaitForm = BuildWaitWindow(SearchingDataText);
    call.Mode = 1;
    call.Condition = RiskCondition().left(255);
    const QString chosen = OpenWindowEntry(PipelineRegisterEntry, call).left(255);
    if (!chosen.isEmpty())
        StorePlace(chosen);
    raise();
    activateWindow();
}

void TPipeCalcWnd::ShowPlaceInRegister()
{
    const QString place = FieldText(HELDRA_FAILURE, QStringLiteral("ADD_ID"));
    if (place.isEmpty())
        return;
    ShowInPipelineRegister(place);
    raise();
    activateWindow();
}

void TPipeCalcWnd::ShowMetActExecute()
{
    ShowHelp(HelpFile(), MethodPage());
}

void TPipeCalcWnd::HelpActExecute()
{
    if (!HelpPage().isEmpty())
        ShowHelp(HelpFile(), HelpPage());
}

void TPipeCalcWnd::CloseActExecute()
{
    SaveAll();
    close();
}

void TPipeCalcWnd::DrowImage()
{
    if (!ImagePanel->isVisible())
        return;
    delete ProfileImage;
    const QString place = FieldText(HELDRA_FAILURE, QStringLiteral("ADD_ID"));
    if (place.isEmpty())
        return;
    const QString parent = DM->GetSqlValue(QStringLiteral("select IDM from b3009 where ID=?"), {place});
    if (const auto drawing = PipelineProfile(parent, place, ProfileBox->viewport()->size()))
        ProfileImage = ShowProfileImage(ProfileBox, *drawing, Qt::red);
}

void ShowPipeCalcWindow(TWindowCall& call, const std::function<std::unique_ptr<TPipeCalcWnd>()>& make,
                        const std::function<void(TPipeCalcWnd&)>& closed)
{
    if (call.RecordId.isEmpty() || call.RecordId == QLatin1String("0")) {
        FreeWaitForm(call.WaitForm);
        return;
    }
    std::unique_ptr<TPipeCalcWnd> window = make();
    window->OpenData();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    FreeWaitForm(call.WaitForm);
    window->raise();
    window->exec();
    if (closed)
        closed(*window);
}

}   // namespace pipes
