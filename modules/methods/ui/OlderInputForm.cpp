/*
 * Runs the life of a calculation's input row: opened or appended, given its keys on posting,
 * posted before the window closes, and used to find the result rows. The constructor hands the
 * data set to the base class as InputRows, so the base's return action handles the same pending
 * row. IDS links the two tables: BeforePost assigns it, Ids reads it and DeleteResults deletes by
 * it. The free functions at the end make the editors that a method window binds to these columns.
 */
#include "modules/methods/ui/OlderInputForm.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>

namespace methodbook {

TOlderInputForm::TOlderInputForm(QWidget* owner, int methodCode, int sourceNumber, int calculationNumber,
                                 const QString& helpName, const QString& inputTable, const QString& resultTable,
                                 const QString& order)
    : TOlderMethodForm(owner, methodCode, sourceNumber, calculationNumber, helpName), resultTable_(resultTable)
{
    // Table name and ordering go into the text because SQL parameters carry only values; :ID is
    // bound later, when OpenInput passes KeyParams.
    kvDataSet = NewBookDataSet(QStringLiteral("select *  from %1 WHERE  ID=:ID %2").arg(inputTable, order), inputTable);
    InputSource = new TDataSource(kvDataSet.get());
    InputRows = kvDataSet.get();
    // Runs at each post, not only for new rows. Keys are set only where null, so an edited row
    // keeps the IDS its results hang on, and FillInputRow can rely on both keys.
    kvDataSet->BeforePost = [this](TDataSet* row) {
        SetIfNull(row, "ID", QVariant::fromValue(CalculationId()));
        SetIfNull(row, "IDS", DM->GetNewId());
        FillInputRow(row);
    };
}

TOlderInputForm::~TOlderInputForm()
{
    kvDataSet->Close();
    // The source goes while the data set it was built on still exists; the unique_ptr frees that
    // one after this body.
    delete InputSource;
}

QString TOlderInputForm::Ids() const
{
    return kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("IDS"))->AsString() : QString();
}

TField* TOlderInputForm::Input(const char* name) const
{
    return kvDataSet->FieldByName(QLatin1String(name));
}

void TOlderInputForm::SetInput(const char* name, const QVariant& value)
{
    if (!IsEditing(kvDataSet.get()))
        kvDataSet->Edit();
    Input(name)->SetAsVariant(value);
}

void TOlderInputForm::OpenInput()
{
    OpenWithParams(kvDataSet.get(), KeyParams());
    // The appended row exists only in the data set until it is posted, so it has no IDS yet and
    // DeleteResults leaves the tables alone.
    if (kvDataSet->IsEmpty())
        kvDataSet->Append();
}

void TOlderInputForm::DeleteResults()
{
    const QString ids = Ids();
    if (ids.isEmpty())
        return;
    DM->ExecSQL(QStringLiteral("delete from %1 where IDS=:IDS").arg(resultTable_), {ids});
}

bool TOlderInputForm::PostInput()
{
    // True also covers the cases where nothing was written: no pending row, or one whose key
    // column is still null, which stays pending.
    if (!IsEditing(kvDataSet.get()) || Input(InputKey.toLatin1().constData())->IsNull())
        return true;
    return PostOrCancel(kvDataSet.get());
}

void TOlderInputForm::PrintCalculation(const std::function<void(TMethodReport& report)>& parts,
                                       const QString& totalsTemplate)
{
    // The lambda captures by reference, so it must run before this method returns. The method's
    // own data sets are cleared after its parts are done, and only then are the totals added for
    // their template.
    PrintMethodReport([&](TMethodReport& report) {
        report.Var(QStringLiteral("NIZ"), LIST2.FieldByName(QStringLiteral("NIZ"))->AsString());
        report.Var(QStringLiteral("NTEXPR"), LIST2.FieldByName(QStringLiteral("NAME"))->AsString());
        report.Var(QStringLiteral("NVID"), LIST1.FieldByName(QStringLiteral("NAME"))->AsString());
        parts(report);
        report.ClearDataSets();
        OpenTotals();
        report.AddDataSet(&Totals.PEC_IT, 1);
        report.Template(totalsTemplate);
    });
}

void TOlderInputForm::StoreCalculated()
{
    CommitRetaining(kvDataSet.get());
    // A row still being edited is not re-read, since that would put its pending values at risk; an
    // empty set has no row to re-read.
    if (!IsEditing(kvDataSet.get()) && !kvDataSet->IsEmpty())
        kvDataSet->Refresh();
    OpenTotals();
}

bool TOlderInputForm::CalculateForReport()
{
    if (!OpActUpdate())
        return false;
    try {
        Calculate();
        return true;
    } catch (...) {
        ShowCurrentException(this);
        return false;
    }
}

bool TOlderInputForm::event(QEvent* event)
{
    // UpdateRequest comes with repaints, so an override of OpActUpdate runs often and should stay
    // cheap.
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Show ||
        event->type() == QEvent::WindowActivate)
        OpActUpdate();
    return TOlderMethodForm::event(event);
}

void TOlderInputForm::closeEvent(QCloseEvent* event)
{
    try {
        PostInput();
    } catch (...) {
        // closing never shows an error
    }
    event->accept();
}

QComboBox* NewOlderCombo(QWidget* parent, const char* name, std::function<void(int key)> chosen)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    // activated fires on a user's choice only, so the setCurrentIndex in FillOlderCombo does not
    // call chosen.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [combo, chosen = std::move(chosen)](int index) { chosen(combo->itemData(index).toInt()); });
    return combo;
}

void FillOlderCombo(QComboBox* combo, const QString& select, const QVariantMap& params, int current)
{
    combo->clear();
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    rows.SelectSQL().SetText(select);
    OpenWithParams(&rows, params);
    for (; !rows.Eof(); rows.Next())
        combo->addItem(rows.Fields()[1]->AsString(), rows.Fields()[0]->AsInteger());
    // findData gives -1 for a key that is not in the list, which leaves the combo with nothing
    // selected. With keys 3 and 7, current 7 selects index 1 and current 5 selects nothing.
    combo->setCurrentIndex(combo->findData(current));
}

TDBEdit* AddOlderEdit(QFormLayout* form, const QString& caption, TDataSource* source, const char* field)
{
    auto* edit = new TDBEdit(form->parentWidget());
    edit->setObjectName(QLatin1String(field) + QStringLiteral("Edit"));
    edit->SetDataSource(source);
    edit->SetDataField(QLatin1String(field));
    form->addRow(caption, edit);
    return edit;
}

}   // namespace methodbook
