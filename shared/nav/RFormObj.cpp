/*
 * Turns the settings a module makes on its component into a running navigator window. Execute
 * builds a TRF, copies the settings in, fits the menus and extra columns, docks the host form,
 * starts the first list, runs the window modally and deletes it afterwards. The setters store
 * their value and, while window_ points to a window, pass it on at once, so they work both before
 * and during Execute. window_ and owner_ are QPointers and turn null when their widgets are
 * destroyed, which is why most methods test them first.
 */
#include "shared/nav/RFormObj.h"
#include "shared/nav/TickTable.h"

#include "shared/forms/CBTreeView.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QPalette>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

TRFormObj::TRFormObj(QWidget* owner) : QObject(owner), owner_(owner)
{
    onSetNodeShowParams = [this](bool dataExists, bool selected, bool marked, QColor& color, QColor& background,
                                 QFont& font) { PaintNode(dataExists, selected, marked, color, background, font); };
}

void TRFormObj::PaintNode(bool dataExists, bool selected, bool marked, QColor& color, QColor&, QFont& font) const
{
    // Grey needs both a missing data flag and the check switched on: dataExists false gives 0x80
    // grey while dataExistsCheck_ is true, but the ordinary text colour once it is false.
    color = dataExists || !dataExistsCheck_ ? QPalette().color(QPalette::WindowText) : QColor(0x80, 0x80, 0x80);
    font.setBold(selected && selectedCheck_);
    font.setItalic(marked && markedCheck_);
}

void TRFormObj::repaintTree()
{
    // The items are drawn on the viewport, so that is what must be updated. PaintNode reads the
    // flags while painting, hence the setters change the flag before they call this.
    if (window_)
        window_->PRTreeView->viewport()->update();
}

void TRFormObj::SetDataExistsCheck(bool value)
{
    dataExistsCheck_ = value;
    repaintTree();
}

void TRFormObj::SetSelectedCheck(bool value)
{
    selectedCheck_ = value;
    repaintTree();
}

void TRFormObj::SetMarkedCheck(bool value)
{
    markedCheck_ = value;
    repaintTree();
}

QString TRFormObj::GetCaptionText() const
{
    return window_ ? window_->CaptionLine() : QString();
}

void TRFormObj::SetHasData(const QString& code, bool has)
{
    // The tree of levels gets the state first; the enterprise tree is searched only when that call
    // returns false.
    if (!window_ || window_->LevelTree().SetHasData(code, has))
        return;
    for (QTreeWidgetItemIterator it(window_->PRTreeView); *it; ++it)
        if (TCBTreeNode* node = TCBTreeNode::From(*it); node && node->Code == code) {
            node->DataExists = has;
            repaintTree();
            return;
        }
}

void TRFormObj::SetHelp(const QString& reference, bool instruction)
{
    (instruction ? Help_Instruction : Help_Form) = reference;
    // The window works on its own copies, taken in Execute, so a later change has to be written to
    // both places.
    if (window_)
        (instruction ? window_->HelpInstruction : window_->HelpForm) = reference;
}

void TRFormObj::SetPrintAction(QAction* action)
{
    printAction_ = action;
    if (window_)
        window_->SetPrintAction(action);
}

void TRFormObj::SetViewMode(TViewMode mode)
{
    viewMode_ = mode;
    if (window_)
        window_->SetViewMode(mode);
}

void TRFormObj::SetFilterUse(bool value)
{
    filterUse_ = value;
    if (!window_)
        return;
    window_->SpeedButton8->setVisible(value);
    // The condition and the values bound to its parameters travel together, and both must be in
    // place before the list is read again.
    window_->FilterAll = FilterAll;
    window_->FilterValues = FilterValues;
    window_->RefreshView(Factory);
}

void TRFormObj::CloseNavigator()
{
    if (!window_)
        return;
    // The flag is for a call made while Execute is still preparing: closing alone would not stop
    // the later exec, but Execute tests CloseAtOnce before loading the first list and again before
    // exec.
    window_->CloseAtOnce = true;
    window_->close();
}

// The extra columns: "-field" is shown without being selected, "expression alias" is selected and
// shown by its alias, "t.field" by the field.
bool TRFormObj::applyExtraFields()
{
    // Names and captions are paired by index, so three names with two captions are refused. With
    // no names the captions are not looked at.
    if (!DopFieldNames.isEmpty() && DopFieldCaptions.size() != DopFieldNames.size()) {
        ShowInformation(QStringLiteral("Неверный формат списка дополнительных полей RFormObj"));
        return false;
    }
    QList<std::pair<QString, QString>> columns;
    for (int i = 0; i < DopFieldNames.size(); ++i) {
        QString name = DopFieldNames[i].trimmed();
        // Traced: "-NOTE" adds nothing to DopSelect and shows NOTE; "t.KOD" adds ",t.KOD" and
        // shows KOD; "sum(t.a) total" adds the whole text and shows TOTAL. The blank is tested
        // before the dot, so a dot inside an aliased expression does no harm. The alias starts
        // after the first blank, so the expression itself must contain none.
        if (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        else
            window_->DopSelect << QStringLiteral(",") + name;
        QString field = name;
        if (const qsizetype blank = name.indexOf(QLatin1Char(' ')); blank >= 0)
            field = name.mid(blank + 1).trimmed();
        else if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0)
            field = name.mid(dot + 1);
        columns.append({field.toUpper(), DopFieldCaptions[i]});
    }
    window_->SetListColumns(columns);
    return true;
}

void TRFormObj::Execute()
{
    auto* window = new TRF();
    // Set before anything else, so that setters and CloseNavigator called from handlers during the
    // preparation already reach this window.
    window_ = window;
    window->SetViewMode(viewMode_);
    window->HostForm = owner_;
    window->Component = this;
    window->SetTransaction(Transaction);

    window->Factory = Factory;
    window->TreeEnterprise = Factory;
    window->Year = Year;
    window->Region = Region;
    window->Village = VILLAGE;
    window->RegionFilterStr = RegionFilterStr;
    window->TableName = TableName;
    window->FilterAll = FilterAll;
    window->FilterValues = FilterValues;
    window->FilterTable = FilterTable;
    window->HelpForm = Help_Form;
    window->HelpInstruction = Help_Instruction;
    window->OnOpenBase = OnOpenBase;
    window->OnResizeDockWindow = OnResizeDockWindow;
    window->OnSetFilter = OnSetFilter;
    window->OnGetHasData = OnGetHasData;
    window->Style = Style;
    if (owner_)
        window->setWindowTitle(owner_->windowTitle());
    window->ShowFactoryConfigured = window->ShowFactoryNow = ShowFactory;
    window->Panel5->setVisible(ShowFactory);

    if (DropDownMenu) {
        window->ToolButton3->setMenu(DropDownMenu);
        window->ToolButton3->setText(MenuCaption);
        window->ToolButton3Action->setVisible(true);
    } else if (ServiceMenuItem) {
        window->ToolButton3->setDefaultAction(ServiceMenuItem);
        window->ToolButton3Action->setVisible(true);
    }
    // The first source that is set wins: the menu, then the action from SetPrintAction, then
    // PrintMenuItem.
    if (PrintMenu) {
        window->PrintButton->setMenu(PrintMenu);
        window->PrintButton->setPopupMode(QToolButton::InstantPopup);
        window->PrintButton->setText(QStringLiteral("Печать"));
        window->PrintButtonAction->setVisible(true);
    } else if (printAction_) {
        window->SetPrintAction(printAction_);
    } else if (PrintMenuItem) {
        window->PrintButton->setDefaultAction(PrintMenuItem);
        window->PrintButtonAction->setVisible(true);
    }

    // Leaving here is still cheap: the host form is not docked yet, and deleting the window clears
    // window_.
    if (!applyExtraFields()) {
        delete window;
        return;
    }
    window->SpeedButton8->setVisible(filterUse_);
    window->SpeedButton8->setChecked(FilterChecked);

    if (!TableBird.isEmpty())
        window->Ticks = std::make_unique<TTickTable>(Transaction, TableBird, BirdField, BirdFac, BirdUField, glUser);
    PrepareWindow(window);
    if (ShowTree) {
        const bool hasSubdivisions = window->Queries().CountChildren(Factory) > 0;
        // An enterprise without subdivisions would give a tree with nothing to choose, so the tree
        // appears only when no enterprise is set or the set one has children.
        window->ShowNuTree = viewMode_ == vmTree && (Factory.isEmpty() || hasSubdivisions);
        // With no enterprise and VILLAGE 0, a region code of 7 characters shows the region tree
        // and one of 8 hides it, unless the mode is vmReg or the region is the whole country.
        window->ShowRegTree = IsWholeCountry(Region) || (Factory.isEmpty() && (Region.size() <= 7 || VILLAGE != 0))
            || viewMode_ == vmReg;
        window->ShowNuRegList = ShowNuRegList;
        window->PRTreeView->CascadeStyle = CascadeStyle;
        window->PRTreeView->OnNodeDataExists = onDataExists;
        window->PRTreeView->onSetNodeShowParams = onSetNodeShowParams;
        window->ApplyLayout();
    } else {
        window->RegTreePanel->setVisible(false);
        window->Panel4->setVisible(false);
    }

    if (viewMode_ == vmTree && owner_) {
        // Panel9 may already hold something, for instance from PrepareWindow; the host form then
        // goes to Panel70.
        QWidget* panel = window->Panel9->layout()->count() == 0 ? window->Panel9 : window->Panel70;
        if (auto* form = qobject_cast<TVestraForm*>(owner_.data()))
            form->ManualDock(panel);
        else
            panel->layout()->addWidget(owner_);
        owner_->show();
    }
    if (qobject_cast<TVestraForm*>(owner_.data()))
        window->BuildFilterBoxes(owner_);

    window->setWindowState(Qt::WindowMaximized);
    window->Ready = true;
    // Skipped when the window was told to close during the preparation. In vmReg with ShowFactory
    // the style picks the tree of levels or the flat list, where a whole-country code becomes an
    // empty one; otherwise an enterprise is chosen.
    if (!window->CloseAtOnce) {
        if (ShowFactory && viewMode_ == vmReg && Style == fsNew) {
            window->StartCode = Factory;
            window->ShowLevelTree();
        } else if (ShowFactory && viewMode_ == vmReg) {
            window->ListLevel(IsWholeCountry(Factory) ? QString() : Factory);
        } else
            window->ChooseEnterprise();
    }
    // Runs after the first list is loaded and may call CloseNavigator, so CloseAtOnce is tested
    // once more below.
    if (OnBeforeShow)
        OnBeforeShow(this);
    isActive_ = true;
    if (!window->CloseAtOnce && window_)
        window->exec();
    // The host form is closed while the window that holds it still exists. If it was destroyed
    // meanwhile, owner_ is null and the cast gives null.
    if (auto* form = qobject_cast<TVestraForm*>(owner_.data()))
        form->CloseForm();
    delete window;
}
