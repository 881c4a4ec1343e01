#include "modules/air/ui/TomPDVForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/PermissibleNorms.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/B302ZForm.h"
#include "modules/air/ui/B302nmuForm.h"
#include "modules/air/ui/B304mapForm.h"
#include "modules/air/ui/B305Form.h"
#include "modules/air/ui/B307Form.h"
#include "modules/air/ui/B309Form.h"
#include "modules/air/ui/CatIstForm.h"
#include "modules/air/ui/F304FonForm.h"
#include "modules/air/ui/MetodrastForm.h"
#include "modules/air/ui/ModuleCalls.h"
#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/NormSPForm.h"
#include "modules/air/ui/PdvIsForm.h"
#include "modules/air/ui/TemplatePrint.h"
#include "modules/air/ui/VolumeTexts.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RForm.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int PartRole = Qt::UserRole;
constexpr int ImageRole = Qt::UserRole + 1;

// The pictures of the tree: 1 an unused part, 5 and 6 the open and closed group, 7 a print, 8 a
// window, 9 a form of the host.
QIcon VolumeIcon(int index)
{
    QStyle* style = QApplication::style();
    switch (index) {
    case 1: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case 5: return style->standardIcon(QStyle::SP_DirOpenIcon);
    case 6: return style->standardIcon(QStyle::SP_DirClosedIcon);
    case 7: return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case 9: return style->standardIcon(QStyle::SP_ComputerIcon);
    default: return style->standardIcon(QStyle::SP_FileIcon);
    }
}

template <class Window, class... Args>
std::function<QWidget*(TTomPDVForm*)> Make(Args... args)
{
    return [args...](TTomPDVForm* volume) -> QWidget* { return new Window(volume, args...); };
}

}   // namespace

// ---- the list of subdivisions ----

TSpisokPrForm::TSpisokPrForm(QObject* owner, const QString& templateName) : TKvForm(owner), TemplateName(templateName)
{
    setObjectName(QStringLiteral("SpisokPrForm"));
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select distinct a.kodp, coalesce(b.naip, c.snaz, c.pnaz) naip from ((b0302 a left join spisok b on a.kodp=b.kodp) "
        "left join b0002 c on c.kod=a.kodp) right join spisokpr(:KODP) s on a.kodp=s.kodp where a.year_=:YEAR_ and a.kodp "
        "is not null and coalesce(a.reg,'') starting :REG order by 2"));
    kvDataSet->CanEdit = false;
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    DBGrid->ReadOnly = true;
    AddGridColumn(DBGrid, QStringLiteral("KODP"), QStringLiteral("Код предприятия"), QString(), true)->SetWidth(110);
    AddGridColumn(DBGrid, QStringLiteral("NAIP"), QStringLiteral("Наименование предприятия"), QString(), true)->SetWidth(360);
    for (QAction* action : {AddAct, DelAct, CopyAct})
        action->setVisible(false);
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"));
    QToolButton* button = AddMenuButton(ToolBar2, "PrintButton", QStringLiteral("Печать"), {PrintAct});
    PrintMenu = button->menu();
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
    FormCreate();
}

void TSpisokPrForm::ForChosenSubdivision(const std::function<void()>& body)
{
    if (!kvDataSet->Active() || kvDataSet->IsEmpty())
        return;
    const QString enterprise = CurKODP;
    const auto restore = qScopeGuard([enterprise] {
        CurKODP = enterprise;
        DM->LoadEnterpriseName();
    });
    CurKODP = kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString();
    DM->LoadEnterpriseName();
    body();
}

void TSpisokPrForm::PrintActExecute()
{
    if (!TemplateName.isEmpty())
        ForChosenSubdivision([this] { PrintTemplate(TemplateName, nullptr, QString()); });
    else if (OwnPrint)
        OwnPrint();
}

// ---- the volume ----

TTomPDVForm::TTomPDVForm(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("TomPDVForm"));
    setWindowTitle(QStringLiteral("Проект нормативов предельно допустимых выбросов загрязняющих веществ в атмосферу"));
    QVBoxLayout* layout = CreateDocPanel();
    ToolBar1 = new QToolBar(DocPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* help = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), QKeySequence(Qt::Key_F1));
    QAction* normDoc = AddFormAction(this, "NormDocAct", QStringLiteral("Нормативная документация"));
    QAction* project = AddFormAction(this, "HTMLAct", QStringLiteral("Проект"));
    project->setEnabled(false);   // no web page of the project is written
    QAction* closeAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"));
    AddMenuButton(ToolBar1, "HelpButton", QStringLiteral("Помощь"), {help, normDoc});
    ToolBar1->addAction(project);
    ToolBar1->addAction(closeAct);
    layout->addWidget(ToolBar1);
    YearLabel = new QLabel(DocPanel);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    layout->addWidget(YearLabel);

    auto* regionRow = new QHBoxLayout;
    regionRow->addWidget(new QLabel(QStringLiteral(" Субъект РФ   "), DocPanel));
    RnBox = new QComboBox(DocPanel);
    RnBox->setObjectName(QStringLiteral("RnBox"));
    RnBox->setMinimumWidth(220);
    regionRow->addWidget(RnBox);
    CheckBox1 = new QCheckBox(QStringLiteral("По всем"), DocPanel);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    regionRow->addWidget(CheckBox1);
    regionRow->addSpacing(20);
    regionRow->addWidget(new QLabel(QStringLiteral("Год разработки"), DocPanel));
    YearEdit = new QLineEdit(DocPanel);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setMaximumWidth(70);
    regionRow->addWidget(YearEdit);
    regionRow->addStretch(1);
    layout->addLayout(regionRow);

    auto* splitter = new QSplitter(DocPanel);
    TreeView1 = new QTreeWidget(splitter);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PDVPanel = new QWidget(splitter);
    PDVPanel->setObjectName(QStringLiteral("PDVPanel"));
    auto* panelLayout = new QVBoxLayout(PDVPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(TreeView1);
    splitter->addWidget(PDVPanel);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    QTreeWidgetItem* group = nullptr;
    for (const TVolumePart& part : VolumeParts()) {
        auto* node = part.inGroup && group ? new QTreeWidgetItem(group) : new QTreeWidgetItem(TreeView1);
        node->setText(0, part.text);
        node->setData(0, PartRole, part.number);
        if (part.number == VolumeGroupNode) {
            group = node;
            node->setData(0, ImageRole, 6);
            node->setIcon(0, VolumeIcon(6));
        }
    }
    TreeView1->expandAll();

    RnDS = CreateDataSet();
    RnDS->SelectSQL().SetText(QStringLiteral("select * from getregions(:KODP) where reg starting :REG"));
    YearRazrDS = CreateDataSet();
    YearRazrDS->SelectSQL().SetText(QStringLiteral("select godraspdv, kod from b0002 where kod=:KODP"));
    YearRazrDS->CanEdit = false;
    YearRazrDS->CanInsert = false;
    YearRazrDS->CanDelete = false;

    PartWindows = {
        {2, [](TTomPDVForm* volume) -> QWidget* { return new TPDV_ISF(volume); }},
        {3, Make<TAnnotacForm>()},
        {5, Make<TVvedPDVForm>()},
        {4, Make<TSodForm>(2)},
        {21, Make<TB307F>()},
        {18, Make<TF304FonForm>()},
        {9, Make<TKrHarTPForm>()},
        {13, Make<TB302ZForm>(false)},
        {19, Make<TB304maxForm>()},
        {22, Make<TB309Form>()},
        {20, Make<TBNormSPForm>()},
        {15, Make<TB305Form>(-1)},
        {23, Make<TB302nmuForm>()},
        {24, Make<TCatIstForm>()},
        {7, [](TTomPDVForm* volume) -> QWidget* { return new TOprCatPrForm(volume); }},
        {28, Make<TLitPDVForm>()},
        {29, Make<TB304mapForm>(QStringLiteral("MAP"))},
        {VolumeMethods, Make<TMetodrastForm>()},
    };

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
        if (current && PartOf(current) == VolumeTitlePage) {
            const QSignalBlocker block(TreeView1);
            TreeView1->setCurrentItem(previous);
            return;
        }
        if (current != previous)
            FreeDockedWindows();
        previous_ = current;
        ChoosePart(current);
    });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) {
        if (TreeView1->currentItem() && !DockedWindow)
            ChoosePart(TreeView1->currentItem());
    });
    connect(RnBox, &QComboBox::activated, this, [this] { RnBoxClick(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(YearEdit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] {
                if (YearEdit->isModified())
                    SetProjectYear(YearEdit->text());
                YearEdit->setModified(false);
            }));
    connect(help, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\pdv"), QString()); });
    connect(normDoc, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("6.2.htm")); });
    connect(closeAct, &QAction::triggered, this, &QWidget::close);

    FormUpdate();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TTomPDVForm::~TTomPDVForm()
{
    FreeDockedWindows();
}

int TTomPDVForm::PartOf(const QTreeWidgetItem* node)
{
    return node ? node->data(0, PartRole).toInt() : VolumeGroupNode;
}

QTreeWidgetItem* TTomPDVForm::NodeOfPart(int number) const
{
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if (PartOf(*it) == number)
            return *it;
    return nullptr;
}

void TTomPDVForm::FormUpdate()
{
    StartRegion = CurRegion;
    const QString enterprise = RF ? RF->Factory : CurKODP;
    YearLabel->setText(enterprise + QLatin1Char(' ') + PredprName);
    CurYear = 0;
    YearRazrDS->Close();
    YearRazrDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(enterprise);
    YearRazrDS->Open();
    YearEdit->setText(YearRazrDS->IsEmpty() ? QString() : YearRazrDS->FieldByName(QStringLiteral("GODRASPDV"))->AsString().trimmed());
    Subdivisions = DM->HasSubdivisions(enterprise);
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        const TVolumePart* part = FindVolumePart(PartOf(*it));
        if (!part || part->number < 0)
            continue;
        const int image = Subdivisions ? part->iconWith : part->iconWithout;
        (*it)->setData(0, ImageRole, image);
        (*it)->setIcon(0, VolumeIcon(image));
        (*it)->setText(0, VolumePartText(*part, Subdivisions));
        TraceLog(QStringLiteral("TTomPDVForm.FormUpdate  node.StateIndex=%1  Node.ImageIndex=%2").arg(part->number).arg(image));
    }
    if (!ReadOnlyMode)
        delete NodeOfPart(VolumeWeatherCharacteristics);
    fillRegions();
    if (ReadOnlyMode) {
        setWindowTitle(QStringLiteral("Проект нормативов ПДВ"));
        YearEdit->setReadOnly(true);
    }
}

void TTomPDVForm::fillRegions()
{
    RnDS->Close();
    RnDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(RF ? RF->Factory : CurKODP);
    RnDS->Params().ParamByName(QStringLiteral("REG")).SetAsString(RF ? RF->Region : StartRegion);
    RnDS->Open();
    const QSignalBlocker block(RnBox);
    RnBox->clear();
    for (RnDS->First(); !RnDS->Eof(); RnDS->Next())
        RnBox->addItem(RnDS->FieldByName(QStringLiteral("NAME"))->AsString(), RnDS->FieldByName(QStringLiteral("REG"))->AsString());
    RnDS->First();
    if (!CurRegion.isEmpty()) {
        RnDS->Locate(QStringLiteral("REG"), CurRegion, {});
        RnBox->setCurrentIndex(std::max(0, RnBox->findData(CurRegion)));
    } else {
        CheckBox1->setChecked(true);
        RnBox->setEnabled(false);
    }
}

void TTomPDVForm::ApplyRegion()
{
    if (CheckBox1->isChecked()) {
        CurRegion.clear();
    } else {
        CurRegion = RnBox->currentData().toString();
        if (!CurRegion.isEmpty() && RnDS->Locate(QStringLiteral("REG"), CurRegion, {}))
            CurRegionName = RnDS->FieldByName(QStringLiteral("NAME"))->AsString();
    }
    if (RF)
        RF->Region = CurRegion;
}

void TTomPDVForm::RnBoxClick()
{
    CurRegion = RnBox->currentData().toString();
    FreeDockedWindows();
}

void TTomPDVForm::CheckBox1Click()
{
    RnBox->setEnabled(!CheckBox1->isChecked());
    if (CheckBox1->isChecked())
        CurRegion = StartRegion;
    else if (RnBox->currentIndex() >= 0)
        CurRegion = RnBox->currentData().toString();
}

void TTomPDVForm::FreeDockedWindows()
{
    try {
        delete DockedWindow.data();
    } catch (...) {
        // a window that fails on the way out is gone all the same
    }
    DockedWindow = nullptr;
}

void TTomPDVForm::ChoosePart(QTreeWidgetItem* node)
{
    if (!node || !isVisible())
        return;
    ApplyRegion();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    runAction(PartOf(node));
}

void TTomPDVForm::runAction(int number)
{
    const TVolumeAction action = VolumePartAction(number, Subdivisions);
    switch (action.kind) {
    case TVolumeActionKind::Nothing:
        return;
    case TVolumeActionKind::Window:
        if (const auto make = PartWindows.find(number); make != PartWindows.end())
            place(make->second(this));
        return;
    case TVolumeActionKind::ModalWindow:
        if (const auto make = PartWindows.find(number); make != PartWindows.end()) {
            std::unique_ptr<QWidget> window(make->second(this));
            if (auto* dialog = qobject_cast<QDialog*>(window.get()))
                dialog->exec();
        }
        return;
    case TVolumeActionKind::Print:
        PrintTemplate(action.templateName, nullptr, QString());
        return;
    case TVolumeActionKind::PollutantList:
        PrintPollutantList(action.templateName);
        return;
    case TVolumeActionKind::SubdivisionList:
        place(OpenSubdivisionList(number, action.templateName));
        return;
    case TVolumeActionKind::HostForm:
        ShowJavaTask(action.hostForm);
        return;
    }
}

TSpisokPrForm* TTomPDVForm::OpenSubdivisionList(int number, const QString& templateName)
{
    auto* list = new TSpisokPrForm(this, templateName);
    if (const TVolumePart* part = FindVolumePart(number))
        list->setWindowTitle(VolumePartText(*part, Subdivisions));
    switch (number) {
    case 12:
        list->OwnPrint = [list] { list->ForChosenSubdivision([] { PrintPollutantList(QStringLiteral("TA31Pl.dbr")); }); };
        break;
    case 19:
        list->OwnPrint = [list, this] {
            list->ForChosenSubdivision([this] {
                TB304maxForm largest(this);
                largest.PrintActExecute();
            });
        };
        break;
    case 20:
        list->OwnPrint = [list, this] {
            list->ForChosenSubdivision([this] {
                TBNormSPForm norms(this);
                norms.PrintNorms(false);
            });
        };
        break;
    case 23: {
        QAction* measures = list->PrintMenu->addAction(QStringLiteral("Мероприятия на период НМУ"));
        measures->setObjectName(QStringLiteral("NmuPrintAct"));
        connect(measures, &QAction::triggered, list, [list] {
            list->ForChosenSubdivision([list] { TP302nmuDM(list).PrintNmuMeasures(); });
        });
        break;
    }
    default:
        break;
    }
    return list;
}

// A window that does not fit into the panel is shown over the volume instead.
void TTomPDVForm::place(QWidget* window)
{
    if (!window)
        return;
    DockedWindow = window;
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    if (least.width() < PDVPanel->width() && least.height() < PDVPanel->height()) {
        if (auto* form = qobject_cast<TVestraForm*>(window)) {
            form->setWindowState(Qt::WindowNoState);
            form->ManualDock(PDVPanel);
        } else {
            window->setParent(PDVPanel, Qt::Widget);
            PDVPanel->layout()->addWidget(window);
            window->show();
        }
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->exec();
    FreeDockedWindows();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TTomPDVForm::ShowJavaTask(int number)
{
    ShowJavaTaskForm(RF ? RF->Factory : CurKODP, RF ? RF->Region : CurRegion, 0,
                     QStringLiteral("%1;%2;0").arg(number).arg(ProductVariant));
}

void TTomPDVForm::SetProjectYear(const QString& text)
{
    if (ReadOnlyMode)
        return;
    YearEdit->setText(StoreProjectYear(RF ? RF->Factory : CurKODP, text));
    YearRazrDS->Close();
    YearRazrDS->Open();
}

void TTomPDVForm::RFOpenBase()
{
    if (!RF)
        return;
    CurKODP = RF->Factory;
    CurRegion = RF->Region;
    DM->LoadEnterpriseName();
    FormUpdate();
    setEnabled(!CurKODP.isEmpty());
    if (QTreeWidgetItem* node = TreeView1->currentItem()) {
        FreeDockedWindows();
        ChoosePart(node);
    }
}

// A docked window that no longer fits goes over the volume.
void TTomPDVForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    TreeView1->setMaximumWidth(std::max(200, width() / 3));
    auto* form = qobject_cast<TVestraForm*>(DockedWindow.data());
    if (!form || !form->Docked())
        return;
    const QSize least = form->minimumSize().expandedTo(form->minimumSizeHint());
    if (least.width() < PDVPanel->width() && least.height() < PDVPanel->height())
        return;
    form->Float();
    form->setGeometry(0, 0, 640, 480);
    form->exec();
    FreeDockedWindows();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// A text part docked when the volume closes drops its pending edit.
void TTomPDVForm::closeEvent(QCloseEvent* event)
{
    if (auto* text = qobject_cast<TEditTextForm*>(DockedWindow.data())) {
        if (text->kvDataSet->State() == dsEdit || text->kvDataSet->State() == dsInsert)
            text->kvDataSet->Cancel();
        text->close();
    }
    TVestraForm::closeEvent(event);
}

void OpenVolumeWindow()
{
    auto* volume = new TTomPDVForm(nullptr);
    volume->ToolBar1->hide();
    volume->YearLabel->hide();
    RunWindowDockedInNavigator(
        volume, [volume](TRFormObj& navigator) { volume->RF = &navigator; },
        [volume](TRFormObj&) { volume->RFOpenBase(); });
}
