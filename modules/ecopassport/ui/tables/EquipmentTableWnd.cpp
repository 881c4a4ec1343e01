/*
 * Edits equipment rows that hold three value-and-unit sets by pointing the last three grid columns
 * at one set at a time. The constructor builds the actions, the panel header and the grid, and
 * only then opens the list, shows quantity 0 and sets the action states. quantity_ is shared by
 * the toggles and the unit picker, so a picked code lands in the unit field of the quantity on
 * screen. Summary mode reopens the same data set with another select and switches filling,
 * copying, deleting and choosing off; a timer keeps these states in step with the data.
 */
#include "modules/ecopassport/ui/tables/EquipmentTableWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/tables/ProductionTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace naturecard {

namespace {

// The caption label of the header's group that spans the column.
QLabel* GroupCaption(QWidget* header, int column)
{
    // A group's box is known by its direct child labels: the caption lies at y 0 and has the tag
    // -1, while a column title has its column number as its tag. Asking for column 3 therefore
    // returns the caption of the box that also holds a label tagged 3.
    for (QWidget* box : header->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QLabel* caption = nullptr;
        bool spans = false;
        for (QLabel* label : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->y() == 0 && ControlTag(label) == -1)
                caption = label;
            spans = spans || ControlTag(label) == column;
        }
        if (caption && spans)
            return caption;
    }
    // No group covers the column. The constructor uses the result unchecked, so the header must
    // keep a group over column 2 and one over column 3.
    return nullptr;
}

}   // namespace

TwT43::TwT43(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT43"));
    setWindowTitle(QStringLiteral("Краткая техническая характеристика оборудования, таблица 4.3"));
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE43"));

    AddAct->setToolTip(QStringLiteral("Добавить строку"));
    AddAct->setShortcut(QKeySequence(Qt::Key_Insert));
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Drops what this form had already connected to the action, or one trigger would run the
    // earlier handler as well as the asking one. It must come before the connect below, because
    // that connection has the same receiver and would be dropped too.
    DelAct->disconnect(this);
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecuteAsking(); }));
    FillAct = AddFormAction(this, "FillAct", QStringLiteral("номера цехов и инв. номера оборудования из т. 4.2"));
    CopyAct = AddFormAction(this, "CopyAct", QStringLiteral("Копировать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    ChooseAct = AddFormAction(this, "ChooseAct", QStringLiteral("Выбор"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(FillAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillActExecute(); }));
    connect(CopyAct, &QAction::triggered, this, ShowingErrors(this, [this] { CopyActExecute(); }));
    connect(ChooseAct, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    TopToolBar->clear();
    QMenu* file = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    for (QAction* action : {AddAct, CopyAct, ChooseAct, DelAct, PrintAct, CloseAct})
        file->addAction(action);

    QMenu* fill = AddMenuButton(this, ToolBar1, QStringLiteral("Заполнить"));
    fill->addAction(FillAct);
    for (QAction* action : {AddAct, CopyAct, DelAct, PrintAct, CloseAct})
        ToolBar1->addAction(action);

    // the grid is titled by a header of panels: the quantity toggles over the value, the unit of the
    // quantity over the unit's code and name
    Header = NewGroupedHeader(this,
                              {QStringLiteral("Номер цеха"),
                               QStringLiteral("Инвентарный номер или номер позиции оборудования\r\nпо планировке"),
                               QStringLiteral("Значение"), QStringLiteral("Код"), QStringLiteral("Наименование")},
                              {{QString(), 2, 1}, {QStringLiteral("Единица измерения"), 3, 2}}, 30);
    Header->setObjectName(QStringLiteral("Header"));
    // The group over column 2 has an empty title because its caption label serves as the container
    // of the toggles.
    ModeBar = GroupCaption(Header, 2);
    ModeBar->setObjectName(QStringLiteral("ModeBar"));
    auto* modeLayout = new QHBoxLayout(ModeBar);
    modeLayout->setContentsMargins(2, 0, 2, 0);
    modeLayout->setSpacing(0);
    const QList<TEquipmentQuantity> quantities = EquipmentQuantities();
    // The position in the list is the quantity number SetQuantity takes, so the list needs at
    // least three entries in the order of the buttons.
    for (int i = 0; i < 3; ++i) {
        ModeButtons[i] = new QToolButton(ModeBar);
        ModeButtons[i]->setObjectName(QStringLiteral("ModeButton%1").arg(i + 1));
        ModeButtons[i]->setText(quantities[i].Caption);
        ModeButtons[i]->setCheckable(true);
        ModeButtons[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);   // a third of the panel each
        ModeButtons[i]->setMinimumWidth(1);
        modeLayout->addWidget(ModeButtons[i]);
        // A click on the button already down would release it, and SetQuantity checks it again.
        // setChecked does not emit clicked, so the two do not call each other in a loop.
        connect(ModeButtons[i], &QToolButton::clicked, this, [this, i] { SetQuantity(i); });
    }
    UnitHeader = GroupCaption(Header, 3);
    UnitHeader->setObjectName(QStringLiteral("UnitHeader"));

    DBGrid = ListGrid("DBGrid", DataSource, this,
                      {{"NZ", "Номер цеха", "Номер цеха", 70},
                       {"IN_", "Инвентарный номер или номер позиции оборудования\r\nпо планировке", "Инвентарный номер", 160},
                       {"VOL", "Значение", "Значение", 330},
                       {"KEIV", "Код", "Код единицы измерения", 50},
                       {"NKEIV", "Наименование", "Наименование единицы измерения", 150}});
    DBGrid->SetOptions(TGridOptions(dgEditing) | dgIndicator | dgTabs);
    // The unit's code and name are not typed: the code comes from the classifier through
    // ChooseActExecute.
    DBGrid->Column(3)->SetReadOnly(true);
    DBGrid->Column(4)->SetReadOnly(true);
    DBGrid->OnDblClick = [this](QObject*) {
        // Columns 3 and 4 are the unit, where a double click opens the picker; in columns 0 to 2
        // it does nothing here.
        if (DBGrid->SelectedIndex() >= 3 && currentSaved())
            ShowingErrors(this, [this] { ChooseActExecute(); })();
    };
    ShowHandOverColumns(DBGrid, {3, 4});
    RefitOnResize(DBGrid, [this] { LayOutGroupedHeader(Header, DBGrid); });

    AddContent(Header);
    AddContent(DBGrid, 1);
    // The action states depend on the data set's state, which changes as the user types and moves
    // about, so they are polled five times a second instead of being set at each change.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TwT43::UpdateTableActions);
    idle->start(200);

    OpenPassportList(kvDataSet, Table43Select(false), false);
    SetQuantity(0);
    UpdateTableActions();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT43::~TwT43()
{
    // The grid is a child widget and is destroyed only after this body has run, in the base
    // destructors, so its link to the data source is cut while the source still exists.
    DBGrid->SetDataSource(nullptr);
}

bool TwT43::currentSaved() const
{
    // A row counts as saved once it has an ID and is not being inserted; a saved row under edit
    // still counts. The checks for an open, non-empty set come first so that the ID is read only
    // when there is a row.
    return kvDataSet->Active() && !kvDataSet->IsEmpty() && kvDataSet->State() != dsInsert &&
           !kvDataSet->FieldByName(QStringLiteral("ID"))->IsNull();
}

void TwT43::SetSummaryMode(bool value)
{
    // An unchanged mode must not reopen the list.
    if (value == summary_)
        return;
    // Set before the list is reopened, since both the select and the action states are derived
    // from it.
    summary_ = value;
    OpenPassportList(kvDataSet, Table43Select(summary_), summary_);
    UpdateTableActions();
}

void TwT43::SetQuantity(int quantity)
{
    // value() gives a default entry for an index outside the list, which would leave the columns
    // with that entry's field names, so callers keep to 0 to 2.
    const TEquipmentQuantity shown = EquipmentQuantities().value(quantity);
    quantity_ = quantity;
    // With quantity 1 the three columns take the value, unit and unit name fields of the second
    // entry, and only the second button stays checked. No data is reloaded: the fields of the
    // three quantities belong to the same row.
    DBGrid->Column(2)->SetFieldName(shown.Value);
    DBGrid->Column(3)->SetFieldName(shown.Unit);
    DBGrid->Column(4)->SetFieldName(shown.UnitName);
    for (int i = 0; i < 3; ++i)
        ModeButtons[i]->setChecked(i == quantity);
    UnitHeader->setText(shown.UnitHeader);
}

void TwT43::UpdateTableActions()
{
    // Runs first, so that whatever it decides for DelAct is replaced by this window's own rule
    // below.
    UpdateActions();
    const bool open = kvDataSet->Active() && !summary_ && !ReadOnlyMode;
    // Filling needs no current row and so works on an empty list, unlike copying, deleting and
    // choosing.
    FillAct->setEnabled(open);
    CopyAct->setEnabled(open && currentSaved());
    DelAct->setEnabled(CopyAct->isEnabled());
    ChooseAct->setEnabled(open && currentSaved());
}

void TwT43::FillActExecute()
{
    if (summary_ || !kvDataSet->Active())
        return;
    RefillFromTable42(this, kvDataSet, 1);
}

void TwT43::AddActExecute()
{
    if (kvDataSet->CanInsert)
        kvDataSet->Append();
}

void TwT43::CopyActExecute()
{
    if (summary_ || !currentSaved())
        return;
    // Both values are read before Append, which makes the new blank row the current one.
    const QString shop = kvDataSet->FieldByName(QStringLiteral("NZ"))->AsString();
    const QString number = kvDataSet->FieldByName(QStringLiteral("IN_"))->AsString();
    kvDataSet->Append();
    // Only the shop and the number are carried over. The row stays unposted, so the user can still
    // complete or cancel it.
    kvDataSet->FieldByName(QStringLiteral("NZ"))->SetAsString(shop);
    kvDataSet->FieldByName(QStringLiteral("IN_"))->SetAsString(number);
}

void TwT43::DelActExecuteAsking()
{
    if (!kvDataSet->Active() || kvDataSet->IsEmpty() || !kvDataSet->CanDelete)
        return;
    if (AskToDelete(this, kvDataSet->FieldByName(QStringLiteral("IN_"))->AsString()))
        kvDataSet->Delete();
}

void TwT43::ChooseActExecute()
{
    if (!currentSaved() || !kvDataSet->CanEdit)
        return;
    // An empty code means nothing was chosen, and the row is left as it was.
    const QString code = SelectFromClassifier(QStringLiteral("kleik"), QString(), 0, 1, QString());
    if (code.isEmpty())
        return;
    kvDataSet->Edit();
    // The field follows the toggles: with quantity_ 2 the code goes to the unit field of the third
    // entry and the other two units stay.
    kvDataSet->FieldByName(EquipmentQuantities().value(quantity_).Unit)->SetAsString(code);
    kvDataSet->Post();
}

void TwT43::PrintActExecute()
{
    // Posts a row still being edited first, so that the report is made after its values are
    // stored.
    PostPending(kvDataSet);
    PrintReportTemplate(QStringLiteral("PASP_T43.dbr"));
}


}   // namespace naturecard
