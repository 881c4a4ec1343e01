#include "modules/pipes/ui/MainWnd.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipelineRegister.h"
#include "modules/pipes/core/PipelineTree.h"
#include "modules/pipes/core/PipesState.h"
#include "modules/pipes/core/RouteProfile.h"
#include "modules/pipes/ui/PickerCalls.h"
#include "modules/pipes/ui/PipesFilterWnd.h"
#include "modules/pipes/ui/ProfileImage.h"
#include "modules/pipes/ui/StructureTree.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Exception.h"
#include "platform/text/Rounding.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/TextRoutines.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pipes {

namespace {

void Warn(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Предупреждение..."), text, QMessageBox::Ok, parent);
    box.exec();
}

// The fields of a section or segment: column, caption.
const std::pair<const char*, const char*> SectionFields[] = {
    {"FSECTNMB", "Номер отрезка (участка):"},
    {"FBEGIN", "Начало отрезка, м:"},
    {"FEND", "Окончание отрезка, м:"},
    {"FLENGTH", "Протяженность участка, м.:"},
    {"FTHGROUND", "Толщина слоя грунта над верхней образующей, м:"},
    {"FTHCOVER", "Толщина слоя грунта эквивалентная толщине доп. механического защитного перекрытия, м:"},
    {"HT", "Глубина залегания участка, м.:"},
    {"FRR", "Рабочий ресурс:"},
    {"FSE", "Срок эксплуатации, лет:"},
    {"FMARKSTEEL", "Марка стали:"},
    {"FCOVERTYPE", "Тип изолирующего покрытия:"},
    {"FDIAMETER", "Диаметр, мм:"},
    {"GL_FDIAMETER", "Внутренний диаметр, мм:"},
    {"GL_FTHICKNESS", "Толщина стенки, мм:"},
    {"GL_FOPRESSURE", "Рабочее давление, МПа:"},
    {"VPR", "Vпр - максимальный объем прокачки , м3/час"},
    {"FGY", "гидравлический уклон"},
};

const char* const MissingValueFields[] = {"FLENGTH", "Z1", "Z2", "FBEGIN", "FEND"};

TMainWnd* OpenRegister = nullptr;

}   // namespace

TMainWnd::TMainWnd(int mode, QWidget* parent) : QDialog(parent), mode_(mode)
{
    setObjectName(QStringLiteral("MainWnd"));
    setWindowTitle(QStringLiteral("Характеристики трубопроводов"));
    B3009 = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    B3009->SetTablename(QStringLiteral("B3009"));
    B3009->AutoGen = true;
    B3009->PostAfterEdit = true;
    B3009->AddField<TStringField>(QStringLiteral("SKODP"), fkCalculated)->Size = 150;
    B3009->AddField<TIntegerField>(QStringLiteral("PFLAG"), fkCalculated);
    B3009->OnCalcFields = [this](TDataSet* d) {
        const QString id = d->FieldByName(QStringLiteral("ID"))->AsString();
        d->FieldByName(QStringLiteral("SKODP"))->SetAsString(DM->GetEnterpriseShortName(d->FieldByName(QStringLiteral("KODP"))->AsString()));
        d->FieldByName(QStringLiteral("PFLAG"))->SetAsInteger(!id.isEmpty() && id == OpenedId ? 2 : HasChildRows(id) ? 1 : 0);
    };
    B3009->OnNewRecord = [this](TDataSet*) {
        if (blockInserts_ || CurKODP.isEmpty())
            throw EAbort();
    };
    B3009->BeforePost = [](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("IDM"))->SetAsString(QStringLiteral("1"));
        if (!CurKODP.isEmpty())
            d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        d->FieldByName(QStringLiteral("REG"))->SetAsString(QStringLiteral("0"));
        d->FieldByName(QStringLiteral("KR"))->SetAsInteger(0);
    };
    B3009->AfterPost = [this](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 2)
            FitColumns(0);
    };
    B3009->AfterDelete = [this](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 1)
            FitColumns(0);
    };
    B3009->AfterScroll = [this](TDataSet*) { afterScroll(); };
    B3009->AfterOpen = [](TDataSet* d) { TakeNumbersAsTyped(*d); };
    source_ = std::make_unique<TDataSource>(B3009.get());

    TopPipeline = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    TopPipeline->SetTablename(QStringLiteral("b3009"));
    TopPipeline->AddField<TStringField>(QStringLiteral("SKODP"), fkCalculated)->Size = 150;
    TopPipeline->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("SKODP"))->SetAsString(DM->GetEnterpriseShortName(d->FieldByName(QStringLiteral("KODP"))->AsString()));
    };
    ownerSource_ = std::make_unique<TDataSource>(B3009.get());

    buildActions();
    buildWindow();
    connect(qApp, &QApplication::focusChanged, this, [this] {
        updateActions();
        updateStatus();
    });
}

TMainWnd::~TMainWnd()
{
    disconnect(qApp, nullptr, this, nullptr);
    KVGrid->SetDataSource(nullptr);
}

void TMainWnd::buildActions()
{
    const auto action = [this](const QString& caption, const QString& hint, auto slot) {
        auto* a = new QAction(caption, this);
        a->setToolTip(hint.isEmpty() ? caption : hint);
        a->setStatusTip(hint);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    CloseAct = action(QStringLiteral("Выход"), QString(), [this] {
        PostPending();
        reject();
    });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    HelpAct = action(QStringLiteral("Помощь"), QString(), [] {});
    HelpAct->setShortcut(Qt::Key_F1);
    HelpAct->setEnabled(false);
    AboutAct = action(QStringLiteral("О программе..."), QString(), [] {});
    AboutAct->setEnabled(false);
    AddAct = action(QStringLiteral("Ввод"), QStringLiteral("Добавить строку"), &TMainWnd::ShowAddMenu);
    AddAct->setShortcut(Qt::Key_Insert);
    DelAct = action(QStringLiteral("Удалить"), QStringLiteral("Удалить строку"), &TMainWnd::DeleteRow);
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    FindAct = action(QStringLiteral("Поиск"), QStringLiteral("Поиск"), [this] {
        if (GridFocused())
            KVGrid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    SelectAct = action(QStringLiteral("Классификатор"), QStringLiteral("Выбор значения из классификатора (справочника)"),
                       &TMainWnd::SelectValue);
    ExpandAct = action(QStringLiteral("Развернуть"), QStringLiteral("Открыть папку"), &TMainWnd::Expand);
    CollapceAct = action(QStringLiteral("Свернуть"), QStringLiteral("Закрыть папку"), &TMainWnd::Collapse);
    GetValueAct = action(QStringLiteral("Выбор"), QString(), &TMainWnd::GetValue);
    UpAct = action(QStringLiteral("Вверх"), QStringLiteral("Поменять местами с предыдущим участком"), [] {});
    DownAct = action(QStringLiteral("Вниз"), QStringLiteral("Поменять местами со следующим участком"), [] {});
    Sel01Act = action(QStringLiteral("..."), QStringLiteral("Выбор перекачиваемого вещества"), &TMainWnd::ChooseSubstance);
    FilterAct = action(QStringLiteral("Отбор"), QString(), &TMainWnd::OpenFilter);
    FilterOffAct = action(QStringLiteral("Отключить отбор"), QString(), &TMainWnd::ClearFilter);
    UpAct->setVisible(false);
    DownAct->setVisible(false);

    AddMenu = new QMenu(this);
    AddMenu->setObjectName(QStringLiteral("AddMenu"));
    AddItem1 = AddMenu->addAction(QStringLiteral("Трубопровод"));
    AddItem1->setData(0);
    AddItem2 = AddMenu->addAction(QStringLiteral("Участок трубопровода"));
    AddItem2->setData(1);
    connect(AddMenu, &QMenu::triggered, this, [this](QAction* item) { AddClick(item->data().toInt()); });
}

void TMainWnd::buildWindow()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu(QStringLiteral("Файл"));
    file->addActions({AddAct, SelectAct, DelAct});
    file->addSeparator();
    file->addAction(CloseAct);
    QMenu* help = menus->addMenu(QStringLiteral("Помощь"));
    help->addActions({HelpAct, AboutAct});
    auto* closeButton = new QToolButton(menus);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    closeButton->setDefaultAction(CloseAct);
    closeButton->setAutoRaise(true);
    menus->setCornerWidget(closeButton);
    column->setMenuBar(menus);

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("ToolBar"));
    AddButton = new QToolButton(tools);
    AddButton->setDefaultAction(AddAct);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    tools->addWidget(AddButton);
    tools->addActions({GetValueAct, ExpandAct, CollapceAct, UpAct, DownAct, SelectAct});
    auto* filterButton = new QToolButton(tools);
    auto* filterMenu = new QMenu(filterButton);
    filterMenu->addActions({FilterAct, FilterOffAct});
    filterButton->setMenu(filterMenu);
    filterButton->setDefaultAction(FilterAct);
    filterButton->setPopupMode(QToolButton::MenuButtonPopup);
    tools->addWidget(filterButton);
    tools->addAction(FindAct);
    column->addWidget(tools);

    auto* split = Splitter = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("Splitter"));
    column->addWidget(split, 1);

    auto* upper = new QWidget(split);
    upper->setObjectName(QStringLiteral("UpperPanel"));
    auto* upperColumn = new QVBoxLayout(upper);
    upperColumn->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(QStringLiteral("Трубопроводы"), upper);
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    upperColumn->addWidget(heading);
    auto* upperRow = new QSplitter(Qt::Horizontal, upper);
    upperColumn->addWidget(upperRow, 1);
    KVGrid = new TKVGrid(upperRow);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetDataSource(source_.get());
    SetGridColumns(KVGrid, {
        {"", "", "", 20},
        {"FPIPETYPE_NAME", "Тип", "Тип трубопровода", 180},
        {"FDIRECT", "Наименование", "Наименование трубопровода", 150},
        {"SKODP", "Владелец", "Владелец", 180},
        {"NREG", "Место расположения", "Место расположения участка", 80},
    });
    for (int i = 0; i < KVGrid->Columns().Count(); ++i)
        KVGrid->Columns()[i]->SetTitleAlignment(taCenter);
    KVGrid->Columns()[0]->SetReadOnly(true);
    KVGrid->Columns()[1]->SetReadOnly(true);
    KVGrid->Columns()[1]->ButtonStyle = cbsEllipsis;
    KVGrid->Columns()[3]->SetReadOnly(true);
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                      TGridDrawState) {
        if (dataCol != 0 || !B3009->Active() || B3009->IsEmpty())
            return;
        const int flag = B3009->FieldByName(QStringLiteral("PFLAG"))->AsInteger();
        if (flag == 0)
            return;
        const QIcon icon = style()->standardIcon(flag == 2 ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
        painter.drawPixmap(rect.left() + 2, rect.top() + 1, icon.pixmap(16, 16));
    };
    KVGrid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor&, QColor&, bool) {
        if (B3009->Active() && !B3009->IsEmpty() && B3009->FieldByName(QStringLiteral("PFLAG"))->AsInteger() == 2)
            font.setBold(true);
    };
    KVGrid->OnDblClick = [this](QObject*) {
        if (KVGrid->SelectedIndex() != 0 || B3009->IsEmpty())
            return;
        const int flag = B3009->FieldByName(QStringLiteral("PFLAG"))->AsInteger();
        if (flag == 1)
            OpenLevel(CurrentId(), QString());
        else if (flag == 2)
            OpenLevel(QString(), QString());
        FitColumns(0);
    };
    KVGrid->OnEditButtonClick = [this](QObject*) {
        if (!CurrentId().isEmpty())
            ChoosePipeType(0);
    };
    upperRow->addWidget(KVGrid);
    GeneralPages = new QTabWidget(upperRow);
    GeneralPages->setObjectName(QStringLiteral("GeneralPages"));
    GeneralPages->addTab(buildGeneralPage(), QStringLiteral("Общие сведения"));
    SubjView = new QTreeWidget(GeneralPages);
    SubjView->setObjectName(QStringLiteral("SubjView"));
    SubjView->setHeaderHidden(true);
    SubjView->setIndentation(19);
    GeneralPages->addTab(SubjView, QStringLiteral("Структура трубопровода"));
    upperRow->addWidget(GeneralPages);
    upperRow->setStretchFactor(0, 1);

    auto* lower = new QSplitter(Qt::Horizontal, split);
    lower->setObjectName(QStringLiteral("LowerPanel"));
    lower->addWidget(buildProfilePanel());
    SectionPages = new QTabWidget(lower);
    SectionPages->setObjectName(QStringLiteral("SectionPages"));
    SectionPages->addTab(buildSectionPage(), QStringLiteral("Характеристика участка (отрезка)"));
    lower->addWidget(SectionPages);
    split->addWidget(upper);
    split->addWidget(lower);
    split->setStretchFactor(1, 2);

    auto* status = new QHBoxLayout;
    status->setContentsMargins(4, 2, 4, 2);
    auto* columnCaption = new QLabel(QStringLiteral("Наименование графы:"), this);
    columnCaption->setObjectName(QStringLiteral("StatusColumnCaption"));
    columnCaption->setFixedWidth(120);
    status->addWidget(columnCaption);
    StatusColumn = new QLabel(this);
    StatusColumn->setObjectName(QStringLiteral("StatusColumn"));
    status->addWidget(StatusColumn, 1);
    auto* countCaption = new QLabel(QStringLiteral("  Всего записей:"), this);
    countCaption->setObjectName(QStringLiteral("StatusCountCaption"));
    countCaption->setFixedWidth(100);
    status->addWidget(countCaption);
    StatusCount = new QLabel(this);
    StatusCount->setObjectName(QStringLiteral("StatusCount"));
    StatusCount->setAlignment(Qt::AlignCenter);
    StatusCount->setFixedWidth(40);
    status->addWidget(StatusCount);
    column->addLayout(status);
    resize(1000, 700);
}

TKVDBEdit* TMainWnd::dataEdit(QWidget* parent, TDataSource* source, const QString& field)
{
    auto* edit = new TKVDBEdit(parent);
    edit->setObjectName(field);
    edit->SetDataSource(source);
    edit->SetDataField(field);
    edit->installEventFilter(this);
    return edit;
}

QWidget* TMainWnd::buildGeneralPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (const auto& [field, caption] : std::initializer_list<std::pair<const char*, const char*>>{
             {"FREGN", "Регистрационный номер трубопровода:"},
             {"FREGDATE", "Дата регистрации:"},
             {"FDATE", "Дата ввода в эксплуатацию:"},
             {"SKODP", "Владелец:"}}) {
        TKVDBEdit* edit = dataEdit(page, ownerSource_.get(), QString::fromLatin1(field));
        if (QLatin1String(field) == QLatin1String("SKODP"))
            edit->setReadOnly(true);
        ownerEdits_.push_back(edit);
        form->addRow(QString::fromUtf8(caption), edit);
    }
    auto* substance = new QHBoxLayout;
    TKVDBEdit* fwm = dataEdit(page, source_.get(), QStringLiteral("FWM"));
    fwm->setReadOnly(true);
    substance->addWidget(fwm, 1);
    auto* pick = new QToolButton(page);
    pick->setObjectName(QStringLiteral("Sel01Button"));
    pick->setDefaultAction(Sel01Act);
    substance->addWidget(pick);
    form->addRow(QStringLiteral("Вещество:"), substance);
    return page;
}

QWidget* TMainWnd::buildSectionPage()
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    const auto addField = [&](QFormLayout* layout, const QString& field, const QString& caption) {
        auto* label = new QLabel(caption, page);
        label->setWordWrap(caption.size() > 40);
        TKVDBEdit* edit = dataEdit(page, source_.get(), field);
        if (field == QLatin1String("FLENGTH"))
            lengthEdit_ = edit;
        valueCaptions_[field] = label;
        layout->addRow(label, edit);
    };
    for (const auto& [field, caption] : SectionFields)
        addField(form, QString::fromLatin1(field), QString::fromUtf8(caption));
    auto* heights = new QGroupBox(QStringLiteral("Геодезические отметки"), page);
    auto* heightForm = new QFormLayout(heights);
    addField(heightForm, QStringLiteral("Z1"), QStringLiteral("начала участка, м:"));
    addField(heightForm, QStringLiteral("Z2"), QStringLiteral("конца участка, м:"));
    form->addRow(heights);
    scroll->setWidget(page);
    return scroll;
}

QWidget* TMainWnd::buildProfilePanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("ProfilePanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(QStringLiteral("Профиль"), panel);
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    column->addWidget(heading);
    ProfileBox = new QScrollArea(panel);
    ProfileBox->setObjectName(QStringLiteral("ProfileBox"));
    ProfileBox->installEventFilter(this);
    column->addWidget(ProfileBox, 1);
    auto* scaleBar = new QHBoxLayout;
    ScaleCaption = new QLabel(QStringLiteral("Масштаб: 1 см = "), panel);
    ScaleCaption->setObjectName(QStringLiteral("ScaleCaption"));
    scaleBar->addWidget(ScaleCaption);
    ScaleEdit = dataEdit(panel, source_.get(), QStringLiteral("SCALE"));
    ScaleEdit->setMaximumWidth(80);
    scaleBar->addWidget(ScaleEdit);
    scaleBar->addWidget(new QLabel(QStringLiteral("м."), panel));
    NoScaleBox = new QCheckBox(QStringLiteral("без учета протяженности"), panel);
    NoScaleBox->setObjectName(QStringLiteral("NoScaleBox"));
    connect(NoScaleBox, &QCheckBox::clicked, this, &TMainWnd::noScaleClicked);
    scaleBar->addWidget(NoScaleBox);
    scaleBar->addStretch(1);
    column->addLayout(scaleBar);
    return panel;
}

QString TMainWnd::fieldText(const QString& name) const
{
    if (!B3009->Active() || B3009->IsEmpty())
        return QString();
    return B3009->FieldByName(name)->AsString();
}

QString TMainWnd::CurrentId() const
{
    return fieldText(QStringLiteral("ID"));
}

int TMainWnd::currentKr() const
{
    return fieldText(QStringLiteral("KR")).toInt();
}

bool TMainWnd::GridFocused() const
{
    const QWidget* focused = focusWidget();
    return focused && (focused == KVGrid || KVGrid->isAncestorOf(focused));
}

void TMainWnd::OpenLevel(const QString& id, const QString& condition)
{
    OpenedId = id;
    B3009->CloseAndClearSql();
    const TLevelSelect select = BuildLevelSelect(id, condition, Pipes.CurrentFilter, CurKODP);
    B3009->SelectSQL().SetText(select.Sql);
    for (const auto& [name, value] : select.Values)
        B3009->Params().ParamByName(name).SetValue(value);
    B3009->Open();
    if (!id.isEmpty())
        B3009->Locate(QStringLiteral("ID"), id, {});
    afterScroll();
}

void TMainWnd::afterScroll()
{
    const QString id = CurrentId();
    LoadPipelineStructureTree(SubjView, id);
    {
        const QSignalBlocker quiet(NoScaleBox);
        NoScaleBox->setChecked(fieldText(QStringLiteral("NOSCALE")) == QLatin1String("1"));
    }
    ScaleEdit->setEnabled(!NoScaleBox->isChecked());
    ShowOwnerPipeline(id);
    MarkMissingValues();
    DrawProfile();
    updateActions();
    updateStatus();
}

void TMainWnd::ShowOwnerPipeline(const QString& id)
{
    const QString owner = fieldText(QStringLiteral("IDM")) != QLatin1String("1") ? GetOwnerPipelineId(id) : QString();
    TopPipeline->Close();
    if (!owner.isEmpty()) {
        TopPipeline->SelectSQL().SetText(QStringLiteral("select * from b3009 where ID=:ID"));
        TopPipeline->Params().ParamByName(QStringLiteral("ID")).SetValue(owner);
        TopPipeline->Open();
    }
    ownerSource_->SetDataSet(owner.isEmpty() ? static_cast<TDataSet*>(B3009.get()) : TopPipeline.get());
    const QColor background = owner.isEmpty() ? palette().color(QPalette::Base) : palette().color(QPalette::Button);
    for (TKVDBEdit* edit : ownerEdits_) {
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, background);
        edit->setPalette(colours);
    }
}

void TMainWnd::MarkMissingValues()
{
    for (const char* name : MissingValueFields) {
        const QString field = QString::fromLatin1(name);
        QLabel* caption = valueCaptions_.at(field);
        const bool missing = B3009->Active() && !B3009->IsEmpty() && B3009->FieldByName(field)->IsNull();
        QPalette colours = caption->palette();
        colours.setColor(QPalette::WindowText, missing ? QColor(Qt::red) : palette().color(QPalette::WindowText));
        caption->setPalette(colours);
    }
}

void TMainWnd::DrawProfile()
{
    delete ProfileImage.data();
    if (!B3009->Active() || CurrentId().isEmpty())
        return;
    TProfileRow row;
    row.Id = CurrentId();
    row.Idm = fieldText(QStringLiteral("IDM"));
    row.Kr = currentKr();
    row.Scale = B3009->FieldByName(QStringLiteral("SCALE"))->AsFloat();
    row.NoScale = fieldText(QStringLiteral("NOSCALE")) == QLatin1String("1");
    const bool unscaled = !row.NoScale && row.Scale == 0;
    QPalette colours = ScaleCaption->palette();
    colours.setColor(QPalette::WindowText, unscaled ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    ScaleCaption->setPalette(colours);
    const auto drawing = RegisterProfile(row, logicalDpiX(), ProfileBox->size());
    if (drawing)
        ProfileImage = ShowProfileImage(ProfileBox, *drawing, QColor(Qt::blue));
}

void TMainWnd::FitColumns(int flag)
{
    if (flag != 0)
        return;
    TDBGridColumns& columns = KVGrid->Columns();
    const int client = KVGrid->viewport()->width();
    // a grid narrower than its fixed columns keeps the two at a readable width
    constexpr int Least = 60;
    columns[2]->SetWidth(std::max(Least, int((client - columns[0]->Width() - columns[1]->Width() - columns[3]->Width() - 16) / 2)));
    columns[4]->SetWidth(std::max(Least, client - columns[0]->Width() - columns[1]->Width() - columns[2]->Width()
                                             - columns[3]->Width() - 18));
}

void TMainWnd::PostPending()
{
    if (B3009->State() == dsEdit || B3009->State() == dsInsert || B3009->Modified())
        B3009->Post();
}

void TMainWnd::UpdateParentLength()
{
    const QString parent = fieldText(QStringLiteral("IDM"));
    pipes::UpdateParentLength(parent);
    B3009->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TMainWnd::ShowAddMenu()
{
    if (!B3009->Active() || !GridFocused())
        return;
    if (!B3009->IsEmpty()) {
        const int kr = currentKr();
        if (kr == 1) {
            AddItem1->setText(QStringLiteral("Участок трубопровода"));
            AddItem1->setData(2);
            AddItem1->setVisible(true);
            AddItem2->setText(QStringLiteral("Отрезок трубопровода"));
            AddItem2->setData(2);
        } else if (kr == 2) {
            AddItem1->setVisible(false);
            AddItem2->setText(QStringLiteral("Отрезок трубопровода"));
            AddItem2->setData(3);
        } else {
            AddItem1->setText(QStringLiteral("Трубопровод"));
            AddItem1->setData(0);
            AddItem1->setVisible(true);
            AddItem2->setText(QStringLiteral("Участок трубопровода"));
            AddItem2->setData(2);
        }
    }
    AddMenu->popup(AddButton->mapToGlobal(QPoint(0, AddButton->height())));
}

void TMainWnd::AddClick(int tag)
{
    if (CurKODP.isEmpty())
        return;
    if (B3009->State() == dsEdit)
        B3009->Post();
    if (tag == 0) {
        ChoosePipeType(0);
        return;
    }
    const QString id = CurrentId();
    if (id.isEmpty()) {
        Warn(this, QStringLiteral("Прежде чем добавлять отрезок, выберите участок трубопровода"));
        return;
    }
    if (currentKr() >= 2)
        return;
    AddPipelineChild(id);
    OpenLevel(id, QString());
    FitColumns(0);
}

void TMainWnd::ChoosePipeType(int mode)
{
    const QString chosen = PickClassifier(QStringLiteral("KLTT"), 0, 1, QString(), QString());
    if (chosen.isEmpty())
        return;
    if (mode == 0) {
        blockInserts_ = false;
        const auto restore = qScopeGuard([this] { blockInserts_ = true; });
        B3009->Insert();
    } else if (B3009->State() != dsEdit && B3009->State() != dsInsert) {
        B3009->Edit();
    }
    B3009->FieldByName(QStringLiteral("FPIPETYPE"))->SetAsString(chosen);
    B3009->FieldByName(QStringLiteral("FDIRECT"))->SetAsString(QStringLiteral("Трубопровод"));
    PostPending();
    B3009->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TMainWnd::SelectValue()
{
    if (!GridFocused() || CurrentId().isEmpty())
        return;
    const QString field = KVGrid->Columns()[KVGrid->SelectedIndex()]->FieldName();
    if (field == QLatin1String("FPIPETYPE_NAME")) {
        if (CurKODP.isEmpty() || CurKODP == QLatin1String("0"))
            Warn(this, QStringLiteral("Добавлять трубопроводы можно только с уровня природопользователя"));
        else
            ChoosePipeType(1);
    } else if (field == QLatin1String("NREG")) {
        GetReg();
    }
}

void TMainWnd::GetReg()
{
    if (CurrentId().isEmpty())
        return;
    const QString chosen = PickClassifier(QStringLiteral("KLCITY"), 0, 1, QString(), fieldText(QStringLiteral("REG")));
    if (chosen.isEmpty())
        return;
    if (B3009->State() != dsEdit && B3009->State() != dsInsert)
        B3009->Edit();
    B3009->FieldByName(QStringLiteral("REG"))->SetAsString(chosen);
    B3009->Post();
}

void TMainWnd::ChooseSubstance()
{
    if (CurrentId().isEmpty())
        return;
    SetClassifierFactory(CurKODP);
    QString chosen = PickClassifier(QStringLiteral("KLSV_"), 1, 1, QString(), QString());
    if (chosen.isEmpty())
        return;
    if (chosen.contains(QLatin1Char(';')))
        chosen = ExtractDelimitedItem(chosen, QStringLiteral(";"), 1);
    const bool own = chosen.startsWith(QLatin1Char('*'));
    const QString code = own ? chosen.mid(1) : chosen;
    const QString sign = own ? QStringLiteral("*") : QStringLiteral(" ");
    if (B3009->State() != dsEdit && B3009->State() != dsInsert)
        B3009->Edit();
    B3009->FieldByName(QStringLiteral("KLSV_CODE"))->SetAsString(code);
    B3009->FieldByName(QStringLiteral("ZV_SIGN"))->SetAsString(sign);
    B3009->FieldByName(QStringLiteral("FWM"))->SetAsString(
        DM->GetSqlValue(QStringLiteral("select NAME from DECODE_ZV(?, ?, ?)"), {code, sign, CurKODP}));
    B3009->Post();
}

void TMainWnd::DeleteRow()
{
    if (!GridFocused() || !B3009->Active() || B3009->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Удалить текущую запись?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() == QMessageBox::Yes)
        B3009->Delete();
}

void TMainWnd::Expand()
{
    if (!GridFocused() || B3009->IsEmpty())
        return;
    if (B3009->FieldByName(QStringLiteral("PFLAG"))->AsInteger() == 1)
        OpenLevel(CurrentId(), QString());
    FitColumns(0);
}

void TMainWnd::Collapse()
{
    if (!GridFocused() || B3009->IsEmpty())
        return;
    if (B3009->FieldByName(QStringLiteral("PFLAG"))->AsInteger() == 2)
        OpenLevel(ParentLevelId(fieldText(QStringLiteral("IDM"))), QString());
    FitColumns(0);
}

void TMainWnd::GetValue()
{
    ChosenId = GridFocused() ? CurrentId() : QString();
    accept();
}

void TMainWnd::OpenFilter()
{
    if (ShowPipesFilter() == 0)
        OpenLevel(QString(), QString());
    raise();
    activateWindow();
}

void TMainWnd::ClearFilter()
{
    Pipes.CurrentFilter = TFilterStr();
    OpenLevel(QString(), QString());
}

void TMainWnd::noScaleClicked(bool checked)
{
    if (CurrentId().isEmpty())
        return;
    if (B3009->State() != dsEdit && B3009->State() != dsInsert)
        B3009->Edit();
    if (checked)
        B3009->FieldByName(QStringLiteral("NOSCALE"))->SetAsInteger(1);
    else
        B3009->FieldByName(QStringLiteral("NOSCALE"))->Clear();
    B3009->Post();
    ScaleEdit->setEnabled(!checked);
    DrawProfile();
}

void TMainWnd::updateActions()
{
    const bool open = B3009 && B3009->Active();
    const bool grid = GridFocused();
    const bool hasId = !CurrentId().isEmpty();
    // the opener enables it only for an enterprise; afterwards the level decides, and the add menu's
    // items do nothing without one
    AddAct->setEnabled(open && currentKr() < 2);
    ExpandAct->setEnabled(grid);
    CollapceAct->setEnabled(grid);
    SelectAct->setEnabled(grid && hasId);
    Sel01Act->setEnabled(hasId);
    if (mode_ == 1)
        GetValueAct->setEnabled(grid && hasId);
}

void TMainWnd::updateStatus()
{
    if (GridFocused()) {
        const int index = KVGrid->SelectedIndex();
        StatusColumn->setText(index >= 0 && index < KVGrid->Columns().Count() ? KVGrid->Column(index)->FullName : QString());
        StatusCount->setText(B3009->Active() ? QString::number(B3009->RecordCount()) : QString());
    } else if (focusWidget() == SubjView) {
        StatusColumn->setText(SubjView->currentItem() ? SubjView->currentItem()->text(0) : QString());
    } else {
        StatusColumn->setText(focusWidget() ? focusWidget()->toolTip() : QString());
    }
}

void TMainWnd::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // the upper panel takes a third of the height the bars leave
    const int free = Splitter->height() + Splitter->handleWidth();
    const int upper = int(Round(free / 3.0));
    Splitter->setSizes({upper, free - upper - Splitter->handleWidth()});
    if (B3009 && B3009->Active()) {
        FitColumns(0);
        DrawProfile();
    }
}

void TMainWnd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FitColumns(0);
    DrawProfile();
}

bool TMainWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ProfileBox && event->type() == QEvent::Resize && B3009->Active()) {
        DrawProfile();
        return false;
    }
    auto* edit = qobject_cast<TKVDBEdit*>(watched);
    if (!edit)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        try {
            edit->UpdateRecord();
            TDataSet* data = edit->DataSource() ? edit->DataSource()->DataSet() : nullptr;
            if (data && (data->State() == dsEdit || data->State() == dsInsert))
                data->Post();
            if (edit == ScaleEdit)
                DrawProfile();
            focusNextChild();
        } catch (...) {   // a value the field refuses: said, and the edit keeps the focus
            ShowCurrentException(this);
        }
        return true;
    }
    if (event->type() == QEvent::FocusOut && edit == lengthEdit_ && B3009->Active() && !B3009->IsEmpty()) {
        try {
            edit->UpdateRecord();
            PostPending();
            UpdateParentLength();
        } catch (...) {
            ShowCurrentException(this);
        }
    }
    return false;
}

QString ShowPipelineRegister(QPointer<QWidget>& waitForm, int mode, const QString& condition, const QString& id)
{
    if (OpenRegister)
        return QString();
    TMainWnd window(mode, ApplicationWindow());
    OpenRegister = &window;
    Pipes.RegisterOpen = true;
    const auto closed = qScopeGuard([] {
        OpenRegister = nullptr;
        Pipes.RegisterOpen = false;
    });
    window.OpenLevel(id, condition);
    window.ChosenId.clear();
    window.GetValueAct->setEnabled(mode == 1);
    window.GetValueAct->setVisible(mode == 1);
    window.AddAct->setEnabled(!CurKODP.isEmpty());
    window.GeneralPages->setCurrentIndex(0);
    window.SectionPages->setCurrentIndex(0);
    window.setWindowState(Qt::WindowMaximized);
    FreeWaitForm(waitForm);
    window.exec();
    return mode == 1 ? window.ChosenId : QString();
}

void RegisterPipelineRegisterEntry()
{
    RegisterWindowEntry(PipelineRegisterEntry, [](TWindowCall& call) {
        return ShowPipelineRegister(call.WaitForm, call.Mode, call.Condition, call.RecordId);
    });
}

}   // namespace pipes
