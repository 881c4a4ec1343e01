#include "modules/tables/ui/Fsludgehlamm.h"

#include "modules/tables/core/SludgePits.h"
#include "modules/tables/core/SludgePlaces.h"
#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/SludgeLocation.h"
#include "modules/tables/ui/TablesUi.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace tables {

namespace {

// The page data set of a mode: the pits or the technologies of the enterprise's group in a region.
QString PageSelect(int mode)
{
    const QString region = QStringLiteral(" and (a.reg is null or a.reg = '' or a.reg = :REG)");
    const QString group = QStringLiteral("(a.kodp = :KOD or a.kodp in (select kodp from spisokpr(:KOD)))");
    if (mode == 0)
        return QStringLiteral("select a.* from waste_kltempstore a where a.id in (select id from shlama) and ") + group
             + region + QStringLiteral(" order by a.nob");
    return QStringLiteral("select a.* from waste_technlist a where a.typetechn = %1 and ").arg(mode) + group + region
         + QStringLiteral(" order by a.invnmb");
}

const char* PageTable(int mode)
{
    return mode == 0 ? "waste_kltempstore" : mode == 1 ? "waste_t1" : "waste_t2";
}

}   // namespace

TFsludgehlamm::TFsludgehlamm(QWidget* owner, int mode, const QString& leftOut, const QString& root)
    : QDialog(owner), Mode(mode), leftOut_(leftOut), root_(root)
{
    setObjectName(QStringLiteral("Fsludgehlamm"));
    setWindowTitle(QStringLiteral("Список возможных мест образования нефтешлама"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QToolBar(this);
    top->setObjectName(QStringLiteral("ToolBar1"));
    top->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddToolAction(this, top, QStringLiteral("Файл"), "FileAct")->setEnabled(false);
    HelpAct = AddToolAction(this, top, QStringLiteral("Помощь"), "HelpAct");
    ExitAct = AddToolAction(this, top, QStringLiteral("Выход"), "ExitAct");
    layout->addWidget(top);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar2"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ChooseAct = AddToolAction(this, bar, QStringLiteral("Выбор"), "ChooseAct");
    InfoAct = AddToolAction(this, bar, QStringLiteral("Доп.инф."), "InfoAct");
    InfoAct->setToolTip(QStringLiteral("Информация об отходе"));
    OpenAct = AddToolAction(this, bar, QStringLiteral("Открыть"), "OpenAct");
    CloseAct = AddToolAction(this, bar, QStringLiteral("Закрыть"), "CloseAct");
    BackAct = AddToolAction(this, bar, QStringLiteral("Назад"), "BackAct");
    ChooseAct->setVisible(mode == -1);
    BackAct->setVisible(mode == -1);
    layout->addWidget(bar);

    auto* vertical = new QSplitter(Qt::Vertical, this);
    auto* upper = new QSplitter(Qt::Horizontal, vertical);
    auto* subjects = new QWidget(upper);
    auto* subjectsLayout = new QVBoxLayout(subjects);
    subjectsLayout->setContentsMargins(0, 0, 0, 0);
    subjectsLayout->addWidget(new QLabel(QStringLiteral("Субъекты РФ"), subjects));
    SubjView = new QTreeWidget(subjects);
    SubjView->setObjectName(QStringLiteral("SubjView"));
    SubjView->setHeaderHidden(true);
    subjectsLayout->addWidget(SubjView);
    auto* factories = new QWidget(upper);
    auto* factoriesLayout = new QVBoxLayout(factories);
    factoriesLayout->setContentsMargins(0, 0, 0, 0);
    factoriesLayout->addWidget(new QLabel(QStringLiteral("Предприятия"), factories));

    spisok = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    spisok->ForcedRefresh = true;
    spisok->AddField<TIntegerField>(QStringLiteral("FKFLAG"), fkCalculated);
    spisok->OnCalcFields = [](TDataSet* row) {
        row->FieldByName(QStringLiteral("FKFLAG"))->SetAsInteger(CountChildFactories(row->FieldByName(QStringLiteral("KOD"))->AsString()));
    };
    spisok->AfterScroll = [this](TDataSet*) {
        openPage();
        updateButtons();
    };
    listSource_ = std::make_unique<TDataSource>(spisok.get());
    KVGrid3 = new TKVGrid(factories);
    KVGrid3->setObjectName(QStringLiteral("KVGrid3"));
    KVGrid3->ReadOnly = true;
    KVGrid3->SetDataSource(listSource_.get());
    SetGridColumns(KVGrid3, {{"KOD", "Код", "Код", 90}, {"SNAZ", "Месторождение, цех", "Месторождение, цех", 250}});
    KVGrid3->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { OpenFolder(); })(); };
    factoriesLayout->addWidget(KVGrid3);
    KVGrid3->installEventFilter(this);

    Pages = new QStackedWidget(vertical);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->setVisible(mode >= 0);
    if (mode >= 0) {
        auto* page = new QWidget(Pages);
        page->setObjectName(QLatin1String(mode == 0 ? "StorePage" : mode == 1 ? "UsePage" : "NeutralisePage"));
        auto* pageLayout = new QVBoxLayout(page);
        auto* pageBar = new QToolBar(page);
        pageBar->setObjectName(QStringLiteral("PageBar"));
        pageBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        PageChooseAct = AddToolAction(this, pageBar, QStringLiteral("Выбор"), "PageChooseAct");
        PageInputAct = AddToolAction(this, pageBar, QStringLiteral("Ввод"), "PageInputAct");
        PageInfoAct = AddToolAction(this, pageBar, QStringLiteral("Доп.инф."), "PageInfoAct");
        PageBackAct = AddToolAction(this, pageBar, QStringLiteral("Назад"), "PageBackAct");
        pageLayout->addWidget(pageBar);
        Page = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        Page->ForcedRefresh = true;
        Page->AfterScroll = [this](TDataSet*) {
            pageMemo_->setPlainText(pageCurrent("NAME"));
            updateButtons();
        };
        pageSource_ = std::make_unique<TDataSource>(Page.get());
        PageGrid = new TKVGrid(page);
        PageGrid->setObjectName(QStringLiteral("PageGrid"));
        PageGrid->ReadOnly = true;
        PageGrid->SetDataSource(pageSource_.get());
        PageGrid->installEventFilter(this);
        if (mode == 0)
            SetGridColumns(PageGrid, {{"NOB", "Инв№", "Инвентарный номер", 60},
                                      {"NAME", "Наименование амбара", "Наименование амбара", 300},
                                      {"NT", "Емкость,т", "Емкость, т", 80}});
        else
            SetGridColumns(PageGrid, {{"INVNMB", "Инв№", "Инвентарный номер", 60},
                                      {"NAME", mode == 1 ? "Наименование технологии использования" : "Наименование технологии обезвреживания",
                                       "Наименование технологии", 300},
                                      {"PURPOSE", "Назначение", "Назначение", 200}});
        // A record without location is drawn in italics.
        PageGrid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor&, QColor&, bool) {
            if (Page->Active() && !Page->IsEmpty() && Page->FieldByName(QStringLiteral("REG"))->AsString().isEmpty())
                font.setItalic(true);
        };
        pageLayout->addWidget(PageGrid, 1);
        pageMemo_ = new QTextEdit(page);
        pageMemo_->setObjectName(QStringLiteral("PageMemo"));
        pageMemo_->setReadOnly(true);
        pageMemo_->setMaximumHeight(60);
        pageLayout->addWidget(pageMemo_);
        Pages->addWidget(page);
        connect(PageChooseAct, &QAction::triggered, this, ShowingErrors(this, [this] { PageChoose(); }));
        connect(PageInputAct, &QAction::triggered, this, ShowingErrors(this, [this] { PageInput(); }));
        connect(PageInfoAct, &QAction::triggered, this, ShowingErrors(this, [this] { PageInfo(); }));
        connect(PageBackAct, &QAction::triggered, this, &QDialog::reject);
    }
    layout->addWidget(vertical, 1);

    connect(ChooseAct, &QAction::triggered, this, ShowingErrors(this, [this] { Choose(); }));
    connect(OpenAct, &QAction::triggered, this, ShowingErrors(this, [this] { OpenFolder(); }));
    connect(CloseAct, &QAction::triggered, this, ShowingErrors(this, [this] { CloseFolder(); }));
    connect(BackAct, &QAction::triggered, this, &QDialog::reject);
    connect(ExitAct, &QAction::triggered, this, &QDialog::reject);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("sludge"), QStringLiteral("sludge2.htm")); });
    connect(InfoAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        if (spisok->Active() && !spisok->IsEmpty())
            SelectFromModule(QStringLiteral("Basicinfo.dll"), QStringLiteral("B0002"), QStringLiteral("kod=") + SqlTextLiteral(current("KOD")),
                             current("KOD"), !TS.ReadOnly, !TS.ReadOnly);
    }));
    connect(SubjView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { ShowingErrors(this, [this, node] { ChooseSubject(node); })(); });
    connect(SubjView, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { setImage(node, 5); });
    connect(SubjView, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) { setImage(node, 43); });

    Stack << root_;
    buildTree();
    setWindowState(Qt::WindowMaximized);
}

TFsludgehlamm::~TFsludgehlamm()
{
    spisok->AfterScroll = nullptr;
    KVGrid3->SetDataSource(nullptr);
    if (PageGrid)
        PageGrid->SetDataSource(nullptr);
    if (Page)
        Page->Close();
    spisok->Close();
}

void TFsludgehlamm::buildTree()
{
    if (DM->SubjectTreeLines.isEmpty())
        DM->SubjectTreeLines = SubjectTreeLines(root_, TS.RegionList, TS.Village);
    // Each tab is one level down.
    QList<QTreeWidgetItem*> parents;
    for (const QString& line : DM->SubjectTreeLines) {
        const int level = static_cast<int>(line.size() - QString(line).remove(QRegularExpression(QStringLiteral("^\t+"))).size());
        const QString text = line.trimmed();
        while (parents.size() > level)
            parents.removeLast();
        auto* node = parents.isEmpty() ? new QTreeWidgetItem(SubjView) : new QTreeWidgetItem(parents.last());
        node->setText(0, text.section(QLatin1Char('|'), 0, 0));
        node->setData(0, Qt::UserRole, SubjCodes.size());
        SubjCodes << text.section(QLatin1Char('|'), 1, 1);
        parents << node;
    }
    for (QTreeWidgetItemIterator it(SubjView); *it; ++it) {
        QTreeWidgetItem* node = *it;
        int depth = 0;
        for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
            ++depth;
        setImage(node, node->childCount() > 0 ? 43 : depth == 2 ? 111 : 112);
    }
    if (QTreeWidgetItem* first = SubjView->topLevelItem(0)) {
        SubjView->setCurrentItem(first);
        first->setExpanded(true);
    }
}

bool TFsludgehlamm::eventFilter(QObject* watched, QEvent* event)
{
    // The names fill the grid whenever it changes size.
    if (event->type() == QEvent::Resize) {
        if (watched == KVGrid3)
            FitGridColumnToWidth(KVGrid3, 1, 100, 16);
        else if (watched == PageGrid)
            FitGridColumnToWidth(PageGrid, 1, 100, 16);
    }
    return QDialog::eventFilter(watched, event);
}

void TFsludgehlamm::setImage(QTreeWidgetItem* node, int image)
{
    // 43 a closed folder, 5 an open one, 111 a district, 112 any other subject.
    node->setData(0, Qt::UserRole + 1, image);
    const QStyle::StandardPixmap picture = image == 5    ? QStyle::SP_DirOpenIcon
                                         : image == 43 ? QStyle::SP_DirClosedIcon
                                         : image == 111 ? QStyle::SP_FileDialogDetailedView
                                                        : QStyle::SP_FileIcon;
    node->setIcon(0, style()->standardIcon(picture));
}

void TFsludgehlamm::ChooseSubject(QTreeWidgetItem* node)
{
    if (!node)
        return;
    const QString code = SubjCodes.value(node->data(0, Qt::UserRole).toInt());
    region_ = code.isEmpty() ? QStringLiteral("0") : code;
    ChosenRegion = region_;
    Stack = QStringList{root_};
    openList();
}

void TFsludgehlamm::openList()
{
    if (Page)
        Page->Close();
    spisok->Close();
    const bool single = Stack.size() == 1 && CountChildFactories(root_) == 0;
    if (single) {
        spisok->SelectSQL().SetText(QStringLiteral(
            "select b.kod, b.snaz, b.ownerid from b0002 b where b.kod = :KOD "
            "and exists (select k.kodp from spisokkr k where k.kodp = b.kod and k.ngdu = :REG)"));
        spisok->Params().ParamByName(QStringLiteral("KOD")).SetAsString(root_);
    } else {
        spisok->SelectSQL().SetText(QStringLiteral(
            "select b.kod, b.snaz, b.ownerid from b0002 b where b.ownerid = :OWNER and b.kod <> :LEFTOUT "
            "and exists (select k.kodp from spisokkr k where k.kodp = b.kod and k.ngdu = :REG) order by b.kod"));
        spisok->Params().ParamByName(QStringLiteral("OWNER")).SetAsString(Stack.last());
        spisok->Params().ParamByName(QStringLiteral("LEFTOUT")).SetAsString(leftOut_);
    }
    spisok->Params().ParamByName(QStringLiteral("REG")).SetAsString(region_);
    spisok->Open();
    openPage();
    updateButtons();
    FitGridColumnToWidth(KVGrid3, 1, 100, 16);
}

void TFsludgehlamm::openPage()
{
    if (!Page)
        return;
    Page->Close();
    if (!spisok->Active() || spisok->IsEmpty())
        return;
    Page->SelectSQL().SetText(PageSelect(Mode));
    Page->Params().ParamByName(QStringLiteral("KOD")).SetAsString(current("KOD"));
    Page->Params().ParamByName(QStringLiteral("REG")).SetAsString(region_);
    Page->Open();
    pageMemo_->setPlainText(pageCurrent("NAME"));
}

bool TFsludgehlamm::CurrentIsFolder() const
{
    return spisok->Active() && !spisok->IsEmpty() && spisok->FieldByName(QStringLiteral("FKFLAG"))->AsInteger() != 0;
}

QString TFsludgehlamm::current(const char* field) const
{
    if (!spisok->Active() || spisok->IsEmpty())
        return {};
    return spisok->FieldByName(QLatin1String(field))->AsString();
}

QString TFsludgehlamm::pageCurrent(const char* field) const
{
    if (!Page || !Page->Active() || Page->IsEmpty())
        return {};
    return Page->FieldByName(QLatin1String(field))->AsString();
}

void TFsludgehlamm::updateButtons()
{
    const bool has = spisok->Active() && !spisok->IsEmpty();
    const bool folder = CurrentIsFolder();
    OpenAct->setVisible(folder);
    CloseAct->setVisible(Stack.size() > 1);
    if (Mode == -1)
        ChooseAct->setVisible(has && !folder);
    if (Page) {
        PageInputAct->setVisible(has && !folder);
        PageChooseAct->setVisible(Page->Active() && !Page->IsEmpty());
    }
}

void TFsludgehlamm::OpenFolder()
{
    if (!CurrentIsFolder())
        return;
    Stack << current("KOD");
    openList();
}

void TFsludgehlamm::CloseFolder()
{
    if (Stack.size() <= 1)
        return;
    Stack.removeLast();
    openList();
}

void TFsludgehlamm::Choose()
{
    if (!spisok->Active() || spisok->IsEmpty())
        return;
    if (CurrentIsFolder()) {
        QMessageBox box(QMessageBox::Information, windowTitle(), QStringLiteral("Требуется выбор ОНВ, а не папки!"),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    ChosenKodp = current("KOD");
    accept();
}

void TFsludgehlamm::PageChoose()
{
    if (!Page || !Page->Active() || Page->IsEmpty())
        return;
    ChosenKodp = pageCurrent("KODP");
    ChosenId = pageCurrent("ID");
    ChosenRegion = EnsureLocation(ChosenId, region_, Mode, this);
    if (ChosenRegion.isEmpty())
        ChosenRegion = pageCurrent("REG");
    accept();
}

template <class Call>
auto TFsludgehlamm::asEnterprise(const QString& kodp, bool withRegion, Call call)
{
    const QString keptKodp = TS.Kodp;
    const QString keptRegion = TS.Region;
    TS.Kodp = kodp;
    if (withRegion)
        TS.Region = region_;
    const auto restore = qScopeGuard([keptKodp, keptRegion] {
        TS.Kodp = keptKodp;
        TS.Region = keptRegion;
    });
    return call();
}

void TFsludgehlamm::PageInfo()
{
    const bool folder = CurrentIsFolder();
    const bool empty = !Page->Active() || Page->IsEmpty();
    if (empty && folder)
        return;
    const bool editable = !folder && !TS.ReadOnly;
    const QString id = pageCurrent("ID");
    const QString kodp = Mode == 0 || empty ? current("KOD") : pageCurrent("KODP");
    asEnterprise(kodp, true, [&] {
        const QString filter = Mode == 0 ? StoreFilter(kodp, true, true) : QStringLiteral("kodp=") + SqlTextLiteral(kodp);
        SelectFromClassifier(QLatin1String(PageTable(Mode)), filter, id, editable, false, true);
        return 0;
    });
    EnsureLocation(id, region_, Mode, this);
    openPage();
    Page->Locate(QStringLiteral("ID"), id, {});
}

void TFsludgehlamm::PageInput()
{
    const bool folder = CurrentIsFolder();
    const bool empty = !Page->Active() || Page->IsEmpty();
    if (Mode != 0 && empty && folder)
        return;
    const bool editable = !folder && !TS.ReadOnly;
    const QString kodp = Mode == 0 || empty ? current("KOD") : pageCurrent("KODP");
    const QString chosen = asEnterprise(kodp, Mode == 0, [&] {
        const QString filter = Mode == 0 ? StoreFilter(kodp, false, true) : QStringLiteral("kodp=") + SqlTextLiteral(kodp);
        return SelectFromClassifier(QLatin1String(PageTable(Mode)), filter, pageCurrent("ID"), editable, true, Mode == 0);
    });
    if (chosen.isEmpty())
        return;
    const QString location = EnsureLocation(chosen, region_, Mode, this);
    if (Mode == 0) {
        if (location.isEmpty())
            return;
        const QString site = asEnterprise(kodp, true, [&] {
            return SelectFromModule(QStringLiteral("dumpsites.dll"), QStringLiteral("poligons"),
                                    location + QLatin1Char(';') + kodp + QLatin1Char(';') + QString::number(SludgeYear()),
                                    QString(), !TS.ReadOnly, !TS.ReadOnly);
        });
        DM->ExecQuerySQL(QStringLiteral("insert into shlama (id, id_pol) values (:ID, :ID_POL)"),
                         {chosen, site.isEmpty() ? QVariant() : QVariant(site)});
        DM->MainTR.CommitRetaining();
    }
    openPage();
    Page->Locate(QStringLiteral("ID"), chosen, {});
    updateButtons();
}

}   // namespace tables
