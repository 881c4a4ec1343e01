#include "shared/objpar/ObjectPicker.h"

#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"
#include "shared/data/KLObj.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/maps/ui/NMapUnit.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QRegularExpression>
#include <QMessageBox>
#include <QSet>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int KeyRole = Qt::UserRole;
constexpr int ParentRole = Qt::UserRole + 1;
constexpr int TypeRole = Qt::UserRole + 2;

struct TTreeRow
{
    QString Key, Parent, Text;
    int Type = 0;
};

bool isRoot(const QString& parent)
{
    return parent.isEmpty() || parent == QLatin1String("0");
}

// Builds the tree from rows naming their parents: a row whose parent is not listed (or whose
// chain of parents runs in a circle) becomes a top node.
QHash<QString, QTreeWidgetItem*> fillTree(QTreeWidget* tree, const QList<TTreeRow>& rows)
{
    tree->clear();
    QHash<QString, QTreeWidgetItem*> items;
    QHash<QString, QString> parents;
    for (const TTreeRow& row : rows) {
        if (items.contains(row.Key))
            continue;
        auto* item = new QTreeWidgetItem(QStringList(row.Text));
        item->setData(0, KeyRole, row.Key);
        item->setData(0, ParentRole, row.Parent);
        item->setData(0, TypeRole, row.Type);
        items.insert(row.Key, item);
        parents.insert(row.Key, row.Parent);
    }
    for (const TTreeRow& row : rows) {
        QTreeWidgetItem* item = items.value(row.Key);
        if (!item || item->parent() || tree->indexOfTopLevelItem(item) >= 0)
            continue;
        QSet<QString> seen{row.Key};
        QString up = row.Parent;
        while (!isRoot(up) && items.contains(up) && !seen.contains(up)) {
            seen.insert(up);
            up = parents.value(up);
        }
        const bool circular = seen.contains(up);
        if (isRoot(row.Parent) || !items.contains(row.Parent) || circular)
            tree->addTopLevelItem(item);
        else
            items.value(row.Parent)->addChild(item);
    }
    return items;
}

// Opens every node from the top down to the node of the key and makes it current.
void expandTo(QTreeWidget* tree, const QString& key)
{
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it) {
        if ((*it)->data(0, KeyRole).toString() != key)
            continue;
        for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            up->setExpanded(true);
        tree->setCurrentItem(*it);
        return;
    }
}

}   // namespace

TSelObjStrIDForm::TSelObjStrIDForm(QObject* caller) : TVestraForm(caller)
{
    setWindowTitle(QStringLiteral("Выбор пожароопасных объектов для расчета местоположения пожарных депо"));
    auto* layout = new QVBoxLayout(this);
    ToolBar = new QToolBar;
    actSelect = ToolBar->addAction(QStringLiteral("Выбор объекта"));
    actInsert = ToolBar->addAction(QStringLiteral("Ввод"));
    actInsert->setVisible(false);
    actDelete = ToolBar->addAction(QStringLiteral("Удалить"));
    actDelete->setVisible(false);
    layout->addWidget(ToolBar);

    auto* splitter = new QSplitter;
    auto* lists = new QSplitter(Qt::Vertical);
    ObjTree = new QTreeWidget;
    ObjTree->setHeaderLabel(QStringLiteral("Предприятия с расчетами\nпожарной безопастности"));
    ItemTreeView = new QTreeWidget;
    ItemTreeView->setHeaderLabel(QStringLiteral("Объекты расчетов"));
    ItemTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lists->addWidget(ObjTree);
    lists->addWidget(ItemTreeView);
    splitter->addWidget(lists);
    schemePanel_ = new QWidget;
    schemePanel_->setLayout(new QVBoxLayout);
    schemePanel_->layout()->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(schemePanel_);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);
    resize(900, 600);

    Map = new TMapForm(this);
    Map->SetToolbarVisible(false);
    Map->ManualDock(schemePanel_);
    Map->SetEmbedded(true);
    Map->OnObjectPick = [this](const QString& ids) { SelMapItem(ids); };

    connect(ObjTree, &QTreeWidget::currentItemChanged, this, [this] { LoadObjects(); });
    connect(ItemTreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current)
            current->setExpanded(true);
        objectChanged();
    });
    connect(actSelect, &QAction::triggered, this, [this] {
        if (!actSelect->isEnabled())
            return;
        selectedId_ = currentObject();
        accept();
    });
    connect(actInsert, &QAction::triggered, this, [this] { AddEnterprise(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { updateActions(); });
    updateActions();
}

TSelObjStrIDForm::~TSelObjStrIDForm()
{
    Map->OnObjectPick = nullptr;
    // The scheme's content goes back into its own window before that window is freed.
    Map->MainPanel->setParent(Map);
    delete Map;
}

void TSelObjStrIDForm::SchemaSync()
{
    // The scheme draws its objects by the task that defines the wanted type.
    const QString task = GetSQL(QStringLiteral("select min(TASK) from SPROBJTYP where ID = :ID"), {wantedType_});
    Map->SetTask(task.isEmpty() ? QStringLiteral("0") : task);
    std::unique_ptr<TkvIBDataSet> enterprises;
    OpenTab(QStringLiteral("select distinct KODP, PARENT, NAME from FIRE_OBJPREDPR_TREE(:REG, :KODP)"), QString(), enterprises,
            {Reg(), KODP()});
    QList<TTreeRow> rows;
    for (; enterprises && !enterprises->Eof(); enterprises->Next())
        rows.append({enterprises->FieldByName(QStringLiteral("KODP"))->AsString(),
                     enterprises->FieldByName(QStringLiteral("PARENT"))->AsString(),
                     enterprises->FieldByName(QStringLiteral("NAME"))->AsString()});
    {
        const QSignalBlocker quiet(ObjTree);
        fillTree(ObjTree, rows);
    }
    if (!KODP().isEmpty())
        expandTo(ObjTree, KODP());
    if (!preselected_.isEmpty())
        ObjTree->setEnabled(false);
    LoadObjects();
}

void TSelObjStrIDForm::CloseForm()
{
    Map->ClearMap();
}

QString TSelObjStrIDForm::currentKodp() const
{
    return ObjTree->currentItem() ? ObjTree->currentItem()->data(0, KeyRole).toString() : QString();
}

QString TSelObjStrIDForm::currentObject() const
{
    return ItemTreeView->currentItem() ? ItemTreeView->currentItem()->data(0, KeyRole).toString() : QString();
}

int TSelObjStrIDForm::currentObjectType() const
{
    return ItemTreeView->currentItem() ? ItemTreeView->currentItem()->data(0, TypeRole).toInt() : -1;
}

QList<int> TSelObjStrIDForm::allowedTypes() const
{
    QList<int> types;
    for (const QString& item : allowedTypes_.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int type = item.trimmed().toInt(&isNumber);
        if (isNumber)
            types.append(type);
    }
    return types;
}

void TSelObjStrIDForm::LoadObjects()
{
    QList<TTreeRow> rows;
    const QList<int> types = allowedTypes();
    const QString kodp = currentKodp();
    if (!kodp.isEmpty() && !types.isEmpty()) {
        QStringList marks;
        QVariantList params{kodp};
        for (int type : types) {
            marks.append(QStringLiteral("?"));
            params.append(type);
        }
        std::unique_ptr<TkvIBDataSet> objects;
        OpenTab(QStringLiteral("select ID, ID1, TYP, NAME from OBJSTR where KODP = ? and TYP in (%1) order by ID")
                    .arg(marks.join(QLatin1Char(','))),
                QString(), objects, params);
        for (; objects && !objects->Eof(); objects->Next())
            rows.append({objects->FieldByName(QStringLiteral("ID"))->AsString(),
                         objects->FieldByName(QStringLiteral("ID1"))->AsString(),
                         objects->FieldByName(QStringLiteral("NAME"))->AsString(),
                         objects->FieldByName(QStringLiteral("TYP"))->AsInteger()});
    }
    {
        const QSignalBlocker quiet(ItemTreeView);
        const auto items = fillTree(ItemTreeView, rows);
        for (QTreeWidgetItem* item : items) {
            const int icon = Map->GetTypeIconIndex(item->data(0, TypeRole).toInt());
            if (icon >= 0 && icon < static_cast<int>(Map->IconList.size()))
                item->setIcon(0, QIcon(QPixmap::fromImage(Map->IconList[icon])));
        }
        if (!preselected_.isEmpty())
            expandTo(ItemTreeView, preselected_);
    }
    objectChanged();
}

void TSelObjStrIDForm::objectChanged()
{
    Map->ClearMap();
    const QString id = currentObject();
    if (!id.isEmpty())
        Map->OpenScheme(id, false);
    updateActions();
}

void TSelObjStrIDForm::updateActions()
{
    QTreeWidgetItem* current = ItemTreeView->currentItem();
    actSelect->setEnabled(current && currentObjectType() == wantedType_ &&
                          (preselected_.isEmpty() || current->data(0, ParentRole).toString() == preselected_));
    const bool onEnterprises = ObjTree->hasFocus();
    const bool onObjects = ItemTreeView->hasFocus();
    actInsert->setEnabled(onEnterprises || (onObjects && ItemTreeView->topLevelItemCount() > 0));
    actDelete->setEnabled(onObjects && current && current->childCount() == 0);
}

void TSelObjStrIDForm::SelMapItem(const QString& ids)
{
    QList<QTreeWidgetItem*> found;
    for (const QString& id : ids.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        QTreeWidgetItemIterator it(ItemTreeView);
        for (; *it; ++it) {
            if ((*it)->data(0, KeyRole).toString() == id) {
                found.append(*it);
                Map->ScrollToObject(id);
                break;
            }
        }
    }
    ItemTreeView->clearSelection();
    for (QTreeWidgetItem* item : found)
        item->setSelected(true);
    Map->RedrawPlan();
}

void TSelObjStrIDForm::AddEnterprise()
{
    if (!actInsert->isEnabled())
        return;
    TKLObj classifiers;
    QString code;
    classifiers.ShowClassifier(QStringLiteral("Spisok"), KODP(),
                               QStringLiteral("KODP in (select KODP from SPISOKKR where NGDU = %1)").arg(SqlTextLiteral(Reg())), QString(),
                               nullptr, false, true, code);
    // Without the library the stand-by answers "0", which is no choice.
    if (code.isEmpty() || (!classifiers.Handle() && code == QLatin1String("0")))
        return;
    QString name = classifiers.GetKlValue(QStringLiteral("PNAZ"));
    if (name.isEmpty())
        name = GetSQL(QStringLiteral("select PNAZ from B0002 where KOD = :KOD"), {code});
    const QString id = GetSQL(QStringLiteral("select ID from GENID"));
    if (!ExecSQL(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NUM, NAME, KODP) values (:ID, null, 0, null, :NAME, :KODP)"),
                 {id, name, code}))
        return;
    SetKODP(code);
    SchemaSync();
}

QString ShowObjectPicker(const QString& reg, int type, const QString& kodp, const QString& preselected)
{
    TSelObjStrIDForm picker;
    picker.SetWorkContext(kodp, reg, 0);
    picker.SetPreselected(preselected);
    picker.SetWantedType(type);
    picker.SchemaSync();
    picker.exec();
    picker.CloseForm();
    return picker.SelectedId();
}
