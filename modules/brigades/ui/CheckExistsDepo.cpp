/*
 * Shows the objects in one grid and the depots paired with the current object in another, and lets
 * the user bind the object to a depot or put it back under the plan. The pairs are fixed when the
 * window opens, but the binding itself is not kept in memory: it is read from OBJSTR whenever rows
 * are painted. Choosing an object refills the depot grid, choosing a depot decides whether binding
 * is allowed, and both commands end in a repaint. Grid row numbers serve as indexes into the
 * vectors, so the rows must stay in the order in which they were filled.
 */
#include "modules/brigades/ui/CheckExistsDepo.h"

#include "modules/brigades/core/DepotZones.h"

#include "shared/data/MDM.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace brigadeplan {

namespace {

// The table starts without rows; the form sets the row count itself. Column 0 stretches over the
// spare width, so names get what the numeric columns leave.
QTableWidget* grid(QWidget* parent, const char* name, const QStringList& titles)
{
    auto* table = new QTableWidget(0, int(titles.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(titles);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setStretchLastSection(false);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return table;
}

// The colour is style sheet text such as #80ff80. It has to agree with the colours paintRows uses,
// since nothing ties the two together.
QLabel* legend(QWidget* parent, const QString& text, const QString& colour)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("background: %1; padding: 2px").arg(colour));
    return label;
}

}   // namespace

// The context is kept by reference and used by the bind commands, so the caller's object has to
// outlive the form. The objects are moved in and are not changed afterwards.
TCheckExistsDepoForm::TCheckExistsDepoForm(const TDepotCalcContext& context, std::vector<TExistingDepotObject> objects,
                                           QWidget* parent)
    : QDialog(parent), context_(context), objects_(std::move(objects))
{
    setObjectName(QStringLiteral("CheckExistsDepoForm"));
    setWindowTitle(QStringLiteral("Использование существующих депо"));
    resize(800, 450);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    actBind = bar->addAction(QStringLiteral("Привязать"));
    actUnbind = bar->addAction(QStringLiteral("Отменить привязку"));
    bar->addAction(QStringLiteral("Выход"), this, &QDialog::accept);
    layout->addWidget(bar);
    ObjectGrid = grid(this, "ObjectGrid", {QStringLiteral("Объект защиты"), QStringLiteral("Мин. расстояние, км")});
    DepotGrid = grid(this, "DepotGrid", {QStringLiteral("Депо"), QStringLiteral("Расстояние до цели, км"), QStringLiteral("Время в пути, мин")});
    layout->addWidget(ObjectGrid, 1);
    layout->addWidget(DepotGrid, 1);
    auto* legends = new QHBoxLayout;
    legends->addWidget(legend(this, QStringLiteral("Объект имеет привязку\nк существующему депо"), QStringLiteral("#80ff80")));
    legends->addWidget(legend(this, QStringLiteral("Объект не привязан к депо"), palette().color(QPalette::Midlight).name()));
    legends->addWidget(legend(this, QStringLiteral("Возможна защита объекта указанным депо"), QStringLiteral("#80ff80")));
    legends->addWidget(legend(this, QStringLiteral("Защита объекта указанным депо невозможна"), QStringLiteral("#ff8080")));
    layout->addLayout(legends);

    // The parent of one depot of the task, the one with the highest IDO, is taken as the place
    // where unbound objects belong. It is read once, and all later tests for a binding compare
    // against it. If the task has no depot rows, the inner select gives null and the outer one
    // finds nothing.
    depotsParent_ = mdm::DM->GetSQL(QStringLiteral("select ID1 from OBJSTR where ID = (select max(IDO) from FIRE_DEPO_DEPO where TASKID = ?)"),
                                    {context.TaskID});
    ObjectGrid->setRowCount(int(objects_.size()));
    for (int r = 0; r < int(objects_.size()); ++r) {
        ObjectGrid->setItem(r, 0, new QTableWidgetItem(objects_[r].Name));
        ObjectGrid->setItem(r, 1, new QTableWidgetItem(QString::number(objects_[r].Lmin, 'f', 3)));
    }
    connect(ObjectGrid, &QTableWidget::currentCellChanged, this, [this] { objectChanged(); });
    connect(DepotGrid, &QTableWidget::currentCellChanged, this, [this] { depotChanged(); });
    connect(actBind, &QAction::triggered, this, [this] {
        const TExistingDepotObject* object = currentObject();
        const int row = DepotGrid->currentRow();
        // The depot row is checked again here because it indexes a vector; a grid without a
        // current row gives -1.
        if (!object || row < 0 || row >= int(object->Depots.size()))
            return;
        BindToDepot(context_, object->Object, object->Depots[row].DepotObject);
        paintRows();
    });
    connect(actUnbind, &QAction::triggered, this, [this] {
        if (const TExistingDepotObject* object = currentObject()) {
            // Undoing a binding is the same operation as making one, with the plan as the new
            // parent.
            BindToDepot(context_, object->Object, depotsParent_);
            paintRows();
        }
    });
    ObjectGrid->setCurrentCell(0, 0);
    // Called directly as well, so that the depot grid and both actions are set up even when
    // selecting the first cell sends no signal, as with an empty list.
    objectChanged();
}

// Asks the database on each call and caches nothing, so a repaint straight after BindToDepot works
// from the stored parent.
QString TCheckExistsDepoForm::parentOf(const QString& object) const
{
    return mdm::DM->GetSQL(QStringLiteral("select ID1 from OBJSTR where ID = ?"), {object});
}

// Gives null when no row is current. The pointer leads into objects_ and stays good as long as
// that vector is not resized.
const TExistingDepotObject* TCheckExistsDepoForm::currentObject() const
{
    const int row = ObjectGrid->currentRow();
    return row >= 0 && row < int(objects_.size()) ? &objects_[row] : nullptr;
}

void TCheckExistsDepoForm::objectChanged()
{
    const TExistingDepotObject* object = currentObject();
    DepotGrid->setRowCount(object ? int(object->Depots.size()) : 0);
    if (object)
        for (int r = 0; r < int(object->Depots.size()); ++r) {
            const TExistingDepotPair& depot = object->Depots[r];
            DepotGrid->setItem(r, 0, new QTableWidgetItem(depot.Name));
            DepotGrid->setItem(r, 1, new QTableWidgetItem(depot.Reachable ? QString::number(depot.Len, 'f', 3) : QString()));
            // The format pads to five characters with zeros and keeps two decimals: 3.5 shows as
            // 03.50 and 12.25 as 12.25. Unreachable depots keep both figures blank.
            DepotGrid->setItem(r, 2, new QTableWidgetItem(depot.Reachable ? QString::asprintf("%05.2f", depot.TMin) : QString()));
        }
    // The binding can be undone only for an object under a depot, as it was when the row was entered.
    actUnbind->setEnabled(object && parentOf(object->Object) != depotsParent_);
    if (object && !object->Depots.empty())
        DepotGrid->setCurrentCell(0, 0);
    // Selecting cell 0 sends no signal if it was current already, which can happen when moving
    // between objects. The direct call makes sure the bind action is judged against the new
    // object.
    depotChanged();
    paintRows();
}

// A depot can be bound when it is reachable and its way is no longer than the object's limit,
// equality included: with Lmin 2.5 a way of 2.5 passes and 2.501 does not. paintRows uses the
// exact opposite for red, so the two conditions have to change together.
void TCheckExistsDepoForm::depotChanged()
{
    const TExistingDepotObject* object = currentObject();
    const int row = DepotGrid->currentRow();
    const bool near = object && row >= 0 && row < int(object->Depots.size()) && object->Depots[row].Reachable &&
                      object->Depots[row].Len <= object->Lmin;
    actBind->setEnabled(near);
}

// Colours the objects by whether they are bound and the current object's depots by whether they
// are near enough. It runs one query for each object plus one for the current object's parent.
void TCheckExistsDepoForm::paintRows()
{
    const QColor green(0x80, 0xff, 0x80);
    const QColor red(0xff, 0x80, 0x80);
    for (int r = 0; r < int(objects_.size()); ++r) {
        const bool bound = parentOf(objects_[r].Object) != depotsParent_;
        for (int c = 0; c < ObjectGrid->columnCount(); ++c)
            if (QTableWidgetItem* item = ObjectGrid->item(r, c))
                item->setBackground(bound ? green : palette().color(QPalette::Midlight));
    }
    const TExistingDepotObject* object = currentObject();
    if (!object)
        return;
    const QString parent = parentOf(object->Object);
    for (int r = 0; r < int(object->Depots.size()); ++r) {
        const TExistingDepotPair& depot = object->Depots[r];
        const bool far = !depot.Reachable || depot.Len > object->Lmin;
        for (int c = 0; c < DepotGrid->columnCount(); ++c)
            if (QTableWidgetItem* item = DepotGrid->item(r, c)) {
                item->setBackground(far ? red : green);
                QFont font = item->font();
                // Bold marks the depot the object is under now. It is set in both directions, so
                // the mark leaves the former depot after a new binding.
                font.setBold(parent == depot.DepotObject);
                item->setFont(font);
            }
    }
}

void ShowExistingDepots(const TDepotCalcContext& context, QWidget* parent)
{
    // An empty result opens no window at all. The context reference stays valid because exec
    // returns before this function does.
    std::vector<TExistingDepotObject> objects = CheckExistingDepots(context);
    if (objects.empty())
        return;
    TCheckExistsDepoForm window(context, std::move(objects), parent);
    window.exec();
}

}   // namespace brigadeplan
