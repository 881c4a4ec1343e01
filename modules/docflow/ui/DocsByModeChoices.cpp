// The choices of the documents-by-direction window: codes of a document and its case are picked,
// not typed (statuses, catlib classifiers, organisations, counterpart documents), the same choices
// narrow the list, and changes of a status or an action go into the document's history.

#include "modules/docflow/ui/DocsByModeWnd.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/DocsByMode.h"
#include "modules/docflow/core/DocumentHistory.h"
#include "modules/docflow/ui/DocSelectorWnd.h"
#include "modules/docflow/ui/FilterChoice.h"
#include "modules/docflow/ui/PendingEdits.h"
#include "modules/docflow/ui/DocumentStatuses.h"
#include "modules/docflow/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/TableColorsWnd.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace paperflow {

QString TDocsByModeWnd::caseField(const char* name) const
{
    // No case gives an empty string, which the pickers below receive as the current code.
    return Case->Active() && !Case->IsEmpty() ? Case->FieldByName(QString::fromLatin1(name))->AsString() : QString();
}

void TDocsByModeWnd::buildChoices(QToolBar* bar)
{
    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    ClassifierAct = on(new QAction(QStringLiteral("Классификатор"), this), [this] {
        // The condition is tested again when the action fires, so the focus and column of that
        // moment decide, whatever state the button shows.
        if (ClassifierEnabled())
            RunClassifier();
    });
    ClassifierAct->setToolTip(QStringLiteral("Выбор значения"));
    LegendAct = on(new QAction(QStringLiteral("Легенда"), this), [this] {
        if (LegendEnabled())
            OpenLegend();
    });
    LegendAct->setToolTip(QStringLiteral("Настройка выделения информации"));
    ClearAct = on(new QAction(QStringLiteral("Очистить"), this), [this] { ClearColumnValue(); });
    ClearAct->setToolTip(QStringLiteral("Удалить прикрепленный файл"));
    FilterMenu = new QMenu(QStringLiteral("Отбор"), this);
    on(FilterMenu->addAction(QStringLiteral("Отбор по статусу документа")), [this] { FilterByStatus(); });
    on(FilterMenu->addAction(QStringLiteral("Отбор по действию над документом")), [this] { FilterByAction(); });
    on(FilterMenu->addAction(QStringLiteral("Отбор по исполнителю")), [this] { FilterByCase(TCardFilter::Person); });
    on(FilterMenu->addAction(QStringLiteral("Отбор по отделу")), [this] { FilterByCase(TCardFilter::Department); });
    FilterMenu->addSeparator();
    on(FilterMenu->addAction(QStringLiteral("Отключить отбор")), [this] { FilterOff(); });
    bar->addAction(ClassifierAct);
    FilterButton = new QToolButton(bar);
    FilterButton->setObjectName(QStringLiteral("FilterButton"));
    FilterButton->setText(QStringLiteral("Отбор"));
    FilterButton->setMenu(FilterMenu);
    FilterButton->setPopupMode(QToolButton::InstantPopup);
    FilterButton->setCheckable(true);   // checked: a filter is on
    bar->addWidget(FilterButton);
    bar->addActions({LegendAct, ClearAct});
}

QWidget* TDocsByModeWnd::pickerRow(QWidget* parent, QWidget* field, const QString& hint, std::function<void()> pick)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the field to this layout makes the row its parent, so the caller places the returned
    // row and not the field.
    layout->addWidget(field, 1);
    auto* button = new QToolButton(row);
    button->setText(QStringLiteral("..."));
    button->setToolTip(hint);
    connect(button, &QToolButton::clicked, this, ShowingErrors(this, std::move(pick)));
    layout->addWidget(button);
    // The buttons are collected so that the window can reach them together.
    PanelPickers.append(button);
    return row;
}

// ---- filters ----

void TDocsByModeWnd::afterFilter()
{
    // Switched off and on again so that a changed CaseFilter is applied even if a filter was
    // already active. Only CaseFilter governs this row filter, while either of the two filters
    // checks the button.
    Documents->SetFiltered(false);
    Documents->SetFiltered(!CaseFilter.IsEmpty());
    FilterButton->setChecked(!StorageFilter.IsEmpty() || !CaseFilter.IsEmpty());
    UpdateData(true, SortOrder);
    ResizeColumns();
}

bool TDocsByModeWnd::caseRowAccepted(TDataSet* d)
{
    // The filter concerns fields of the case, which is looked up through the document's IDM for
    // each row tested.
    return CaseMeetsFilter(*DM, d->FieldByName(QStringLiteral("IDM"))->AsString(), CaseFilter);
}

void TDocsByModeWnd::FilterByStatus()
{
    const QString code = PickFilterCode(TCardFilter::Status, documentField("WORK_MARK"));
    // Leaving the picker without a code keeps the former status filter; the list is reloaded in
    // either case.
    if (!code.isEmpty())
        StorageFilter.Set(TCardFilter::Status, code);
    afterFilter();
}

void TDocsByModeWnd::FilterByAction()
{
    const QString code = PickFilterCode(TCardFilter::MaterialAction, documentField("WORK_CODE"));
    if (!code.isEmpty())
        StorageFilter.Set(TCardFilter::MaterialAction, code);
    afterFilter();
}

void TDocsByModeWnd::FilterByCase(TCardFilter filter)
{
    // The current value is read through the column that belongs to the filter. The temporary
    // Latin-1 array lives until the call has returned, which is as long as its pointer is used.
    const QString current = caseField(FilterColumn(filter).toLatin1().constData());
    // Cleared before the choice, so person and department do not combine, and leaving the picker
    // without a code switches the case filter off. The status and action filters behave
    // differently: they keep their former value.
    CaseFilter.Clear();
    const QString code = PickFilterCode(filter, current);
    if (!code.isEmpty())
        CaseFilter.Set(filter, code);
    afterFilter();
}

void TDocsByModeWnd::FilterOff()
{
    StorageFilter.Clear();
    CaseFilter.Clear();
    afterFilter();
}

// ---- the classifier of the grid's column ----

bool TDocsByModeWnd::ClassifierEnabled() const
{
    const int column = DBGrid->SelectedIndex();
    // A row still being inserted is excluded, and the grid must have the focus. The columns let
    // through here should match the cases of RunClassifier, where a column without a case does
    // nothing.
    return !documentField("ID").isEmpty() && Documents->State() != dsInsert && DBGrid->hasFocus() &&
           (column == StatusCol || (column >= TypeCol && column <= 7));
}

void TDocsByModeWnd::RunClassifier()
{
    switch (DBGrid->SelectedIndex()) {
    case StatusCol:
        chooseStatus();
        break;
    case TypeCol:
        chooseDocumentType();
        break;
    case OrganisationCol:
        ChooseOrganisation();
        break;
    case 6:
    case 7:
        chooseCounterpart();
        break;
    default:
        break;
    }
}

void TDocsByModeWnd::WriteHistory(const QString& oldValue, const QString& newValue)
{
    // The namespace is needed: the bare name would find this method and not the free function.
    paperflow::WriteHistory(*DM, documentField("ID"), oldValue, newValue);
}

void TDocsByModeWnd::chooseStatus()
{
    // Read before the edit, since the history needs the old value after the new one is posted.
    const QString former = documentField("WORK_MARK");
    const QString code = PickSetUpAction(DocumentStatusSetUp(), former);
    if (code.isEmpty())
        return;
    Documents->Edit();
    Documents->FieldByName(QStringLiteral("WORK_MARK"))->SetAsString(code);
    Documents->Post();
    DBGrid->viewport()->update();
    // The history receives names, not codes, and takes the document's ID from the current row, so
    // it is written before anything can move the list.
    WriteHistory(StatusName(*DM, former), StatusName(*DM, code));
    FillIcons();
}

void TDocsByModeWnd::returnToDocument(const QString& id)
{
    // LocateId is set before the reload, so that the list can stand on the document again.
    LocateId = id;
    UpdateData(false, SortOrder);
}

// The case of the current document, made when the store's document has none yet.
bool TDocsByModeWnd::ensureCase()
{
    // Without an IDM there is no key under which a case could be made or found.
    const QString idm = documentField("IDM");
    if (idm.isEmpty())
        return false;
    if (Case->Active() && !Case->IsEmpty())
        return true;
    // The document's IDM becomes the ID of the new case, which ties the two together, and its NPP
    // becomes the case number: document 12 gets case 12.
    DM->ExecSql(QStringLiteral("insert into DOCS_MAIN (ID, NMB, BDATE, DOCK_KIND, REG, KODP) values (?, ?, ?, ?, ?, ?)"),
                {idm, documentField("NPP"), QDateTime::currentDateTime(), Section, CurRegion, moduleKodp()});
    // The insert bypasses the Case dataset, so it is opened again and then checked for a row
    // before callers may edit it.
    openCase();
    return Case->Active() && !Case->IsEmpty();
}

void TDocsByModeWnd::chooseDocumentType()
{
    // The list is read again only when a code was really stored.
    if (pickIntoCase(QStringLiteral("DOCS_DOCTYPE"), caseField("DOC_TYPE"), QStringLiteral("DOC_TYPE")))
        returnToDocument(documentField("ID"));
}

void TDocsByModeWnd::chooseCounterpart()
{
    if (!ensureCase())
        return;
    // The selector opens on the counterpart already linked, if there is one, within this window's
    // period.
    const TChosenDocument chosen = ShowDocumentSelector(CounterpartDirection(DocsType), caseField("CROSS_ID"), PeriodStart, PeriodEnd);
    if (chosen.Id.isEmpty())
        return;
    // Taken before the posts, so that the list returns to this document whatever they do to the
    // current row.
    const QString id = documentField("ID");
    Case->Edit();
    // The link is kept in two places: the case holds the counterpart's ID, the document its number
    // and date. A counterpart with Npp 15 gives CROSS_ID its Id and INNUMBER the text "15".
    Case->FieldByName(QStringLiteral("CROSS_ID"))->SetAsString(chosen.Id);
    Case->Post();
    Documents->Edit();
    Documents->FieldByName(QStringLiteral("INNUMBER"))->SetAsString(QString::number(chosen.Npp));
    Documents->FieldByName(QStringLiteral("INDATE"))->SetAsVariant(chosen.OutDate);
    Documents->Post();
    returnToDocument(id);
}

void TDocsByModeWnd::ChooseOrganisation()
{
    if (!ensureCase())
        return;
    const QString kodp = moduleKodp();
    // For the code "0" a row for the organisation as a whole must exist before the choice; the
    // count keeps it from being inserted twice.
    if (kodp == QLatin1String("0") && DM->GetSqlValue(QStringLiteral("select count(*) from B0002 where KOD = '0'")).toInt() == 0)
        DM->ExecSql(QStringLiteral("insert into B0002 (KOD, INN, SNAZ) values ('0', '0', 'Организация в целом')"));
    const QString chosen = PickOrganisation(kodp);
    if (chosen.isEmpty())
        return;
    const QString id = documentField("ID");
    Case->Edit();
    Case->FieldByName(QStringLiteral("KODP"))->SetAsString(kodp);
    Case->FieldByName(QStringLiteral("ID_IND"))->SetAsString(chosen);
    Case->Post();
    Documents->Edit();
    // The two KODP fields differ: the case above takes the module's code, the document takes KODPD
    // of the chosen INVDOG row.
    Documents->FieldByName(QStringLiteral("KODP"))->SetAsString(DM->GetSqlValue(QStringLiteral("select KODPD from INVDOG where ID = ?"), {chosen}));
    Documents->Post();
    returnToDocument(id);
}

// ---- «Очистить» and «Легенда» ----

void TDocsByModeWnd::ClearColumnValue()
{
    if (documentField("ID").isEmpty())
        return;
    // Edits and posts one column by itself; the caller makes sure that the set stands on a row.
    const auto clear = [](TkvIBDataSet& set, const char* column) {
        set.Edit();
        set.FieldByName(QString::fromLatin1(column))->Clear();
        set.Post();
    };
    switch (DBGrid->SelectedIndex()) {
    case StatusCol:
        clear(*Documents, "WORK_MARK");
        break;
    case FileCol:
        // RemoveFile asks its own question and writes the journal; the other columns are cleared
        // without asking.
        Files->RemoveFile();
        break;
    case TypeCol:
        // Clearing does not create a missing case, unlike the pickers, because there would be
        // nothing to clear in it.
        if (Case->Active() && !Case->IsEmpty())
            clear(*Case, "DOC_TYPE");
        break;
    case OrganisationCol:
        if (Case->Active() && !Case->IsEmpty())
            clear(*Case, "ID_IND");
        break;
    default:
        // Returns at once, as no other column has anything to clear and so nothing needs
        // refreshing.
        return;
    }
    // A post to Case alone does not touch Documents, so the row is refreshed for the grid to show
    // the change.
    Documents->Refresh();
    DBGrid->viewport()->update();
}

bool TDocsByModeWnd::LegendEnabled() const
{
    const int column = DBGrid->SelectedIndex();
    return DBGrid->hasFocus() && (column == StatusCol || column == TypeCol);
}

void TDocsByModeWnd::OpenLegend()
{
    if (DBGrid->SelectedIndex() == StatusCol) {
        ShowSetUpActions(DocumentStatusSetUp());
        // The set-up window may have changed the statuses, so their icons are built anew.
        FillIcons();
    } else {
        // This branch serves TypeCol: LegendAct calls the method only when LegendEnabled holds,
        // which admits just that column and StatusCol.
        ShowColorSettingsWindow(*DM, {QStringLiteral("DOCS_KLWORK"), QStringLiteral("Регламентированные операции над документами"),
                                      QStringLiteral("CODE"), QStringLiteral("COLOR_VAL"), QStringLiteral("NAME")});
    }
    DBGrid->viewport()->update();
}

// ---- the pickers of the case panel ----

bool TDocsByModeWnd::pickIntoCase(const QString& table, const QString& current, const QString& column)
{
    // The case is made before the picker opens, so it remains even if the user then picks nothing.
    // The result is true only after a code was posted.
    if (!ensureCase())
        return false;
    const QString code = PickClassifier(table, 1, 1, current);
    if (code.isEmpty())
        return false;
    Case->Edit();
    Case->FieldByName(column)->SetAsString(code);
    Case->Post();
    Case->Refresh();
    return true;
}

void TDocsByModeWnd::pickPerson()
{
    if (!ensureCase())
        return;
    const QString code = PickClassifier(QStringLiteral("DOCS_PERSON"), 1, 1, caseField("PERSON_CODE"));
    if (code.isEmpty())
        return;
    Case->Edit();
    Case->FieldByName(QStringLiteral("PERSON_CODE"))->SetAsString(code);
    // The department follows the person and is posted together with the code, so the two cannot be
    // stored apart. A person without a department sets DEPT_ID to null and not to an empty string.
    const QString department = DM->GetSqlValue(QStringLiteral("select DEPT_CODE from DOCS_PERSON where CODE = ?"), {code});
    Case->FieldByName(QStringLiteral("DEPT_ID"))->SetAsVariant(department.isEmpty() ? QVariant() : QVariant(department));
    Case->Post();
    Case->Refresh();
}

void TDocsByModeWnd::pickAction()
{
    // The action belongs to the document itself, so a row with an ID is enough and no case is
    // made.
    if (documentField("ID").isEmpty())
        return;
    const QString former = documentField("WORK_CODE");
    const QString code = PickClassifier(QStringLiteral("DOCS_KLWORK"), 1, 1, former);
    if (code.isEmpty())
        return;
    Documents->Edit();
    Documents->FieldByName(QStringLiteral("WORK_CODE"))->SetAsString(code);
    Documents->Post();
    // Written after the post, so a failed post leaves no history entry; the former code was read
    // before the change.
    WriteHistory(ActionName(*DM, former), ActionName(*DM, code));
}

void TDocsByModeWnd::pickContents()
{
    if (!ensureCase())
        return;
    // No current code can be passed, because NOTE keeps text and not the code it came from.
    const QString code = PickClassifier(QStringLiteral("DOCS_CONSISTS"), 1, 1, QString());
    if (code.isEmpty())
        return;
    Case->Edit();
    // The text itself is copied, so a later change in DOCS_CONSISTS does not alter notes already
    // written.
    Case->FieldByName(QStringLiteral("NOTE"))->SetAsString(DM->GetSqlValue(QStringLiteral("select NAME from DOCS_CONSISTS where ID = ?"), {code}));
    Case->Post();
}

}   // namespace paperflow
