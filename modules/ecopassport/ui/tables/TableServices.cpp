/*
 * Holds what the table windows have in common: opening and posting datasets for the current
 * passport, asking before rows are replaced or deleted, sizing grid columns, printing, and picking
 * codes from the classifier library. The passport comes from the globals CurKODP, CurRegion and
 * CurYear, which have to be set before a list opens or a row is posted. A null ID marks a new row,
 * and the handlers that give it an ID also tie it to its passport or parent. A picked code runs
 * from SelectFromClassifier through StoreClassifierCode into the target row, whose own BeforePost
 * then applies.
 */
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/EcoState.h"
#include "modules/ecopassport/core/tables/ProductionTables.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/db/IBTransaction.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBGrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>

namespace naturecard {

namespace {

void FillQueryParameter(TParam& param)
{
    // GOD, in any letter case, is answered from ES.PrintBaseYear, so that year must be set before
    // a template using it is printed. Other names fall to the general rule.
    if (param.Name.toUpper() == QLatin1String("GOD"))
        param.SetAsInteger(ES.PrintBaseYear);
    else
        FillTemplateParameter(param);
}

void TemplateQuery(const char* queryText, std::int32_t dataSetId, std::int32_t kind)
{
    AddTemplateQuery(queryText, dataSetId, kind, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr,
                     FillQueryParameter);
}

void AddPassportVariables()
{
    QStringList variables;
    if (!CurRegion.isEmpty()) {
        variables << QStringLiteral("_Регион=") + CurRegion;
        // The region code is already in the list at this point, so a failed name lookup costs the
        // report one variable and not the whole print.
        try {
            if (DM)
                variables << QStringLiteral("_РегионРайон=") + DM->GetFullRegionName(CurRegion);
        } catch (...) {
            // the region's name is left out
        }
    }
    AddReportVariables(variables);
    AddContextReportVariables(PredprName, nullptr);
}

// catlib of the program folder, else of the second folder.
LibraryHandle LoadClassifierLibrary()
{
    // The order matters: the copy in the program folder wins, and the second folder is tried when
    // the first is unset or its library does not load.
    for (const QString& folder : {ProgramPath, SecondPath})
        if (!folder.isEmpty())
            if (LibraryHandle handle = LoadLibraryFile(PlatformLibraryName(folder + QStringLiteral("catlib.dll"))))
                return handle;
    return nullptr;
}

}   // namespace

// When set, this function is called in place of the library's ShowKl, and no library is loaded.
ShowKlFunc ClassifierShowKl = nullptr;

bool StoreClassifierCode(TDataSet* target, const QString& field, const QString& klName, int filterFlag, const QString& filter)
{
    const QString code = SelectFromClassifier(klName, QString(), filterFlag, 1, filter);
    // An empty code means that nothing was chosen or the classifier failed. The row is left
    // untouched, not even put into edit state.
    if (code.isEmpty())
        return false;
    // A row already being edited or inserted keeps its state, so the code joins its pending
    // changes and the Post below stores them together.
    if (target->IsEmpty())
        target->Append();
    else if (target->State() == dsBrowse)
        target->Edit();
    target->FieldByName(field)->SetAsString(code);
    target->Post();
    return true;
}

void BindPassportContext(TDataSet* dataSet)
{
    // The cast is unchecked, so this handler may be attached to TkvIBDataSet objects and no
    // others.
    auto* ib = static_cast<TkvIBDataSet*>(dataSet);
    if (ib->Transaction() && !ib->Transaction()->InTransaction())
        ib->Transaction()->StartTransaction();
    // Each parameter is looked up first, so one handler serves selects that use just some of them.
    // The year may go by either of two names.
    if (TParam* kodp = FindQueryParam(ib, QStringLiteral("KODP")))
        kodp->SetAsString(CurKODP);
    if (TParam* region = FindQueryParam(ib, QStringLiteral("REG")))
        region->SetAsString(CurRegion);
    for (const QString& name : {QStringLiteral("YEAR_"), QStringLiteral("PYEAR")})
        if (TParam* year = FindQueryParam(ib, name))
            year->SetAsInteger(CurYear);
}

void FillNewPassportRow(TDataSet* dataSet)
{
    TField* id = dataSet->FieldByName(QStringLiteral("ID"));
    // A row with an ID is an existing one and keeps its passport, even if the current passport has
    // changed. ID must be present in the dataset, while the three context fields are optional.
    if (!id->IsNull())
        return;
    id->SetAsString(ModuleDM()->NewId());
    if (TField* kodp = dataSet->FindField(QStringLiteral("KODP")))
        kodp->SetAsString(CurKODP);
    if (TField* region = dataSet->FindField(QStringLiteral("REG")))
        region->SetAsString(CurRegion);
    if (TField* year = dataSet->FindField(QStringLiteral("YEAR_")))
        year->SetAsInteger(CurYear);
}

void OpenPassportList(TkvIBDataSet* dataSet, const QString& select, bool summary)
{
    dataSet->CloseAndClearSql();
    dataSet->SelectSQL().SetText(select);
    dataSet->AutoGen = !summary;
    // Each call sets the permissions anew, so a window that wants fewer must clear them
    // afterwards. A summary list allows no changes whatever the mode.
    dataSet->CanInsert = dataSet->CanEdit = dataSet->CanDelete = !summary && !ReadOnlyMode;
    dataSet->Open();
    dataSet->FetchAll();
}

void PostPending(TDataSet* dataSet, bool alsoModified)
{
    // By default this posts in edit or insert state. With alsoModified it also posts when the
    // dataset is merely flagged as modified.
    if (dataSet->Active() && (dataSet->State() == dsEdit || dataSet->State() == dsInsert || (alsoModified && dataSet->Modified())))
        dataSet->Post();
}

bool AskToDelete(QWidget* parent, const QString& name)
{
    // No, Cancel and closing the box all count as a refusal.
    return QMessageBox::question(parent, QStringLiteral("Внимание"), QStringLiteral("Удалить ") + name + QLatin1Char('?'),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes;
}

bool RefillAsking(QWidget* parent, TkvIBDataSet* rows, const std::function<void()>& refill)
{
    // An empty list has nothing to lose, so it is refilled without a question. If refill throws,
    // the rows are not queried again and the exception goes to the caller.
    if (!rows->IsEmpty() &&
        QMessageBox::question(parent, QStringLiteral("Вопрос"), RefillQuestion(),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return false;
    refill();
    rows->ReQuery();
    rows->FetchAll();
    return true;
}

bool RefillFromTable42(QWidget* parent, TkvIBDataSet* rows, int mode)
{
    return RefillAsking(parent, rows, [mode] {
        DM->ExecSql(QStringLiteral("execute procedure COPY42_43(:pKODP,:pREG,:pYEAR,:pMODE)"), {CurKODP, CurRegion, CurYear, mode});
    });
}

void ShowUndockedBars(const QWidget* window, std::initializer_list<QWidget*> bars)
{
    // The bars are shown when the window stands on its own and hidden when it is embedded in
    // another widget.
    for (QWidget* bar : bars)
        bar->setVisible(window->isWindow());
}

std::unique_ptr<TkvIBDataSet> MakeDetailList(const QString& table, TDataSource* parent, const QString& select,
                                             const QString& linkColumn)
{
    TModuleDM* dm = ModuleDM();
    auto detail = std::make_unique<TkvIBDataSet>(dm ? dm->MainDB : nullptr, dm ? dm->MainTR : nullptr);
    TkvIBDataSet* rows = detail.get();
    rows->Name = table;
    rows->SetTablename(table);
    rows->AutoGen = true;
    rows->SelectSQL().SetText(select);
    rows->SetDataSource(parent);
    // The parent's dataset is taken once, here. It must already be set, and a dataset given to the
    // data source later would not be used for the link.
    TDataSet* parentRows = parent->DataSet();
    rows->BeforePost = [parentRows, linkColumn](TDataSet* d) {
        // The link is written together with the ID, so editing an existing row never moves it to
        // another parent.
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull()) {
            id->SetAsString(ModuleDM()->NewId());
            d->FieldByName(linkColumn)->SetAsVariant(parentRows->FieldByName(QStringLiteral("ID"))->AsVariant());
        }
    };
    // The handlers capture the plain pointer because ownership passes to the caller. They belong
    // to the dataset they point to.
    rows->AfterPost = [rows](TDataSet*) { CommitRetaining(rows); };
    rows->AfterDelete = [rows](TDataSet*) { CommitRetaining(rows); };
    ApplyReadOnlyMode(rows);
    return detail;
}

void CopyRowAndShow(TkvIBDataSet* rows, const QString& copyStatement)
{
    // The statement takes the new ID first and the ID of the row to copy second. Knowing the new
    // ID beforehand is what lets Locate find the copy after the list is read again. A current row
    // is required.
    const int copy = DM->NewId().toInt();
    DM->ExecSql(copyStatement, {copy, rows->FieldByName(QStringLiteral("ID"))->AsInteger()});
    rows->ReQuery();
    rows->FetchAll();
    rows->Locate(QStringLiteral("ID"), copy, {});
}

void CommitRetaining(TkvIBDataSet* dataSet)
{
    // A retaining commit makes the changes permanent but keeps the transaction context, so open
    // lists need not be reopened.
    if (dataSet->Transaction() && dataSet->Transaction()->InTransaction())
        dataSet->Transaction()->CommitRetaining();
}

bool RowSaved(const TDataSet* rows)
{
    // A row in edit state counts as saved. A row in insert state does not, even if its ID is
    // already filled, since the database does not have it yet.
    return rows->Active() && !rows->IsEmpty() && rows->State() != dsInsert && !rows->FieldByName(QStringLiteral("ID"))->IsNull();
}

void DeleteCurrentAsking(QWidget* parent, TkvIBDataSet* rows, const QString& nameField)
{
    // Asking comes last in the chain, so the user is not questioned about a row that could not be
    // deleted anyway.
    if (rows->Active() && !rows->IsEmpty() && rows->CanDelete && AskToDelete(parent, rows->FieldByName(nameField)->AsString()))
        rows->Delete();
}

int FocusedControl(std::initializer_list<const QWidget*> controls)
{
    const QWidget* focused = QApplication::focusWidget();
    int index = 0;
    for (const QWidget* control : controls) {
        // The focus may sit in a child of the control, such as an editor inside a grid, so
        // descendants count too. The result is the position in the list, or -1 if none has the
        // focus.
        if (focused && (focused == control || control->isAncestorOf(focused)))
            return index;
        ++index;
    }
    return -1;
}

void StretchColumns(TKVGrid* grid, const QList<TStretchRule>& rules)
{
    QList<int> widths;
    for (int column = 0; column < grid->Columns().Count(); ++column)
        widths << grid->ColumnWidth(column);
    for (const TStretchRule& rule : rules) {
        if (rule.Column >= widths.size())
            continue;
        // The new width goes back into widths, so later rules reckon with it. For the rule {1, {0,
        // 2, 3}, 16} with three other columns of 80 and a client width of 700, column 1 gets 700 -
        // 240 - 16 = 444. At 250 the sum would be -6, and the floor of 20 keeps the column
        // visible.
        widths[rule.Column] = std::max(20, StretchedWidth(rule, ClientWidthOf(grid), widths));
        grid->Column(rule.Column)->SetWidth(widths[rule.Column]);
    }
}

void StretchColumnsOnResize(TKVGrid* grid, QList<TStretchRule> rules, QWidget* header)
{
    // The lambda keeps its own copy of the rules, as it outlives this call. QPointer turns null if
    // the header is destroyed first.
    RefitOnResize(grid, [grid, rules = std::move(rules), header = QPointer<QWidget>(header)] {
        StretchColumns(grid, rules);
        if (header)
            LayOutGroupedHeader(header, grid);
    });
}

void ShareColumnsOnResize(TKVGrid* grid, QList<int> columns, int margin, QWidget* header)
{
    RefitOnResize(grid, [grid, columns = std::move(columns), margin, header = QPointer<QWidget>(header)] {
        // With a client width of 620 and a margin of 20, 600 pixels are divided. A column number
        // the grid lacks still counts as a share, whose space is then left unused.
        const QList<int> shares = EqualShares(ClientWidthOf(grid) - margin, int(columns.size()));
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i] < grid->Columns().Count())
                grid->Column(columns[i])->SetWidth(std::max(20, shares[i]));
        if (header)
            LayOutGroupedHeader(header, grid);
    });
}

int AddLabelledEdits(QGridLayout* layout, TDataSource* source, std::initializer_list<std::pair<const char*, const char*>> fields,
                     int first)
{
    // The layout must already be installed on a widget, which becomes the parent of the labels and
    // edits.
    QWidget* parent = layout->parentWidget();
    for (const auto& [label, field] : fields) {
        layout->addWidget(new QLabel(QString::fromUtf8(label), parent), first, 0);
        layout->addWidget(BoundEdit(parent, source, QString::fromLatin1(field), false), first++, 1);
    }
    // Returns the next free row, so groups can be chained: three fields from row 2 fill rows 2 to
    // 4 and give 5.
    return first;
}

void SetBaseColour(QWidget* control, const QColor& colour)
{
    QPalette colours = control->palette();
    colours.setColor(QPalette::Base, colour);
    control->setPalette(colours);
}

namespace {

// Watches the mouse over a grid's viewport (leaving the grid's own mouse handler to the window).
class TPickerColumnCursor : public QObject
{
public:
    // The grid is the parent and so deletes the filter, which therefore cannot outlive the pointer
    // it keeps.
    TPickerColumnCursor(TDBGrid* grid, std::initializer_list<int> columns, std::function<bool()> when)
        : QObject(grid), grid_(grid), columns_(columns), when_(std::move(when))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            // The condition is asked again on every move over a listed column, so the cursor
            // follows changes such as a row becoming editable. Without a condition the column
            // alone decides.
            const bool hand = columns_.contains(grid_->DataColumnAt(x)) && (!when_ || when_());
            grid_->viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        // The event is passed on and not consumed, so the grid still handles the mouse itself.
        return QObject::eventFilter(watched, event);
    }

private:
    TDBGrid* grid_;
    QList<int> columns_;
    std::function<bool()> when_;
};

}   // namespace

void ShowHandOverColumns(TDBGrid* grid, std::initializer_list<int> columns, std::function<bool()> when)
{
    // Without tracking, Qt sends move events just while a button is held, and the hand would not
    // appear on hovering.
    grid->viewport()->setMouseTracking(true);
    grid->viewport()->installEventFilter(new TPickerColumnCursor(grid, columns, std::move(when)));
}

void PrintReportTemplate(const QString& templateName, const std::function<void()>& addData)
{
    ::PrintReportTemplate(templateName, TemplateQuery, [&addData] {
        // The passport's variables go in before those of the window, which addData supplies when
        // given.
        AddPassportVariables();
        if (addData)
            addData();
    }, QStringLiteral("Ошибка печати"));
}

QString SelectFromClassifier(const QString& klName, const QString& currentCode, int filterFlag, int mode,
                             const QString& filter)
{
    LibraryHandle library = ClassifierShowKl ? nullptr : LoadClassifierLibrary();
    const auto showKl = ClassifierShowKl ? ClassifierShowKl : LibraryFunction<ShowKlFunc>(library, "ShowKl");
    QString code;
    if (showKl) {
        // The organisation code is handed over before the classifier opens, and is left out when
        // there is none.
        if (const auto setFactory = LibraryFunction<SetFactoryFunc>(library, "SetFactory"); setFactory && !CurKODP.isEmpty())
            setFactory(ToWin1251(CurKODP).constData());
        const auto setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle");
        if (setHandle)
            setHandle(ApplicationWindow());
        // Both buffers are length-prefixed strings, which is why the current code is cut to 255
        // characters. The result starts zeroed, so a call that writes nothing reads back as an
        // empty code, the same as no choice.
        unsigned char result[ShortStringSize] = {};
        unsigned char position[ShortStringSize] = {};
        ToShortString(currentCode.left(255), position);
        // The converted strings are temporaries that live until this call returns, so the library
        // must not keep the pointers. Flag and mode are cut to one byte and should stay within 0
        // to 255.
        showKl(result, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
               ToWin1251(klName).constData(), static_cast<std::uint8_t>(filterFlag), static_cast<std::uint8_t>(mode),
               ToWin1251(filter).constData(), position);
        code = FromShortString(result);
        if (setHandle)
            setHandle(nullptr);
    } else {
        QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), QStringLiteral("Ошибка при вызове классификатора"));
    }
    // The code has been copied into a QString by now, so nothing refers to the library when it is
    // released.
    FreeLibraryHandle(library);
    return code;
}

}   // namespace naturecard
