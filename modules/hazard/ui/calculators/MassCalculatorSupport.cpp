/*
 * Connects calculator windows to the database: finds the accident behind a data source, inserts
 * calculation rows that do not exist yet and copies picked classifier values into a window's row.
 * The two Fill functions get a code from PickClassifierCode, read the matching table row and write
 * it through the window, and they leave before the first write if there is no row, no choice or no
 * match. OpenEvaporationRow sets the window's ids before it binds, because the insert and the
 * query use them.
 */
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/CalculatorWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"

#include <QGridLayout>
#include <QLineEdit>

namespace heldra {

// The kind of source is told by its fields, not by its table: a field ID_DECL marks an accident
// row. A null source, or one whose data set is closed, gives an empty owner with StandAlone false,
// and so does a row without an IDM field.
TSourceOwner OwnerOfSource(TDataSource* source)
{
    TDataSet* data = source ? source->DataSet() : nullptr;
    if (!data || !data->Active())
        return {};
    if (data->FindField(QStringLiteral("ID_DECL")))
        return {data->FieldByName(QStringLiteral("ID"))->AsString(), true};
    TField* owner = data->FindField(QStringLiteral("IDM"));
    return {owner ? owner->AsString() : QString(), false};
}

// source_ is built on the raw pointer of data_, so data_ must stay declared first in the class.
// Members are destroyed in reverse order, which removes the source before the data set under it.
TAccidentSource::TAccidentSource(const QString& accidentId)
    : data_(std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR)), source_(std::make_unique<TDataSource>(data_.get()))
{
    data_->SetTablename(QStringLiteral("HELDRA_FAILURE"));
    data_->SelectSQL().SetText(QStringLiteral("select * from HELDRA_FAILURE where ID=:ID"));
    data_->Params().ParamByName(QStringLiteral("ID")).SetAsString(accidentId);
    data_->Open();
}

TAccidentSource::~TAccidentSource()
{
    data_->Close();
}

QString PickClassifierCode(const QString& name, const QString& current, unsigned char flagA)
{
    unsigned char position[ShortStringSize];
    // A short string keeps its length in one byte, so 255 characters is the most it can hold.
    ToShortString(current.left(255), position);
    unsigned char answer[ShortStringSize] = {};
    // The converted texts are temporaries that live until the end of this statement; the library
    // can rely on these pointers during the call only.
    Libraries.CatShowKl(answer, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                        ToWin1251(DBName).constData(), ToWin1251(name).constData(), flagA, 1, "", position);
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
    // The code is the part before the first semicolon: "17;abc" gives "17". A code of "0" stands
    // for no choice and becomes empty.
    const QString chosen = FromShortString(answer).section(QLatin1Char(';'), 0, 0).trimmed();
    return chosen == QLatin1String("0") ? QString() : chosen;
}

double AskVapourPressure(const QString& rowId, const QString& substanceName)
{
    QPointer<QWidget> wait = BuildWaitWindow(QStringLiteral("Подождите, идет расчет..."));
    wait->show();
    wait->raise();
    // Paints at once instead of queueing the paint, so the text is visible before the calculation
    // starts.
    wait->repaint();
    return ShowSaturatedVapourPressureCalc(wait, rowId, substanceName);
}

bool OpenEvaporationRow(TCalculatorWnd& window, const QString& infoId, const QString& accidentId, int methodCode)
{
    const bool madeHere = accidentId.isEmpty();
    window.MethodCode = methodCode;
    window.OwnerId = madeHere ? DM->NewId() : accidentId;
    window.InfoId = infoId.isEmpty() ? DM->NewId() : infoId;
    // An existing row is not changed; only a missing one is inserted with the owner and method
    // code.
    if (!CalculationRowExists(window.InfoId))
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values (?, ?, ?)"),
                    {window.InfoId, window.OwnerId, methodCode});
    window.BindOwnRow(QStringLiteral("select * from HELDRA_INFO where ID=:ID"), {window.InfoId}, false);
    // Read back from the row, as a row that existed before keeps its own IDM, which may differ
    // from OwnerId.
    const QString owner = window.Text(QStringLiteral("IDM"));
    if (!owner.isEmpty())
        window.ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {owner}));
    return madeHere;
}

// The column names are given as conductivity, heat capacity, density, while the query returns
// name, density, heat capacity, conductivity. The values are taken by position, so the select list
// and the indexes must change together.
void FillSurfaceMaterial(TCalculatorWnd& window, const QString& conductivity, const QString& heatCapacity,
                         const QString& density)
{
    if (!window.HasRow())
        return;
    const QString chosen = PickClassifierCode(QStringLiteral("klsmmat"), window.Text(QStringLiteral("CL01")));
    if (chosen.isEmpty())
        return;
    const auto rows = DM->GetRows(QStringLiteral("select NAME, RHO, C0, LAMBDA from KLSMMAT where ID=?"), {chosen});
    if (rows.empty())
        return;
    const QVariantList& material = rows.front();
    window.SetValue(QStringLiteral("CL01"), chosen.toDouble());
    window.Data()->FieldByName(QStringLiteral("FILENAME"))->SetAsString(material.value(0).toString());
    window.SetValue(density, material.value(1).toDouble());
    // Scales the table's heat capacity to J/(kg K): 0.84 becomes 840.
    window.SetValue(heatCapacity, material.value(2).toDouble() * 1000);
    window.SetValue(conductivity, material.value(3).toDouble());
    window.PostRow();
}

void FillAirParameters(TCalculatorWnd& window, const QString& conductivity, const QString& viscosity)
{
    if (!window.HasRow())
        return;
    // The picked code is not kept in the row, so the picker starts without a current position.
    const QString chosen = PickClassifierCode(QStringLiteral("KLAIRPAR"), QString(), 0);
    if (chosen.isEmpty())
        return;
    const auto rows = DM->GetRows(QStringLiteral("select LAMBDA, NU from KLAIRPAR where ID=?"), {chosen});
    if (rows.empty())
        return;
    window.SetValue(conductivity, rows.front().value(0).toDouble());
    window.SetValue(viscosity, rows.front().value(1).toDouble());
    window.PostRow();
}

// Without a source a new id lets rows be stored under an owner of their own, and StandAlone stays
// false.
TSourceOwner OwnerOfSourceOrNew(TDataSource* source)
{
    return source ? OwnerOfSource(source) : TSourceOwner{DM->NewId(), false};
}

// If the owner already has a row of this method, nothing is written and the preset is ignored, so
// entered values survive a second call.
void EnsureMethodRow(const QString& ownerId, int methodCode, const QString& presetColumn, double preset)
{
    if (DM->GetSqlValue(QStringLiteral("select count(ID) from HELDRA_INFO where IDM=? and PKIND=?"), {ownerId, methodCode}).toInt() != 0)
        return;
    // The preset column is one of the callers' fixed names, never data.
    if (presetColumn.isEmpty())
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values (?, ?, ?)"), {DM->NewId(), ownerId, methodCode});
    else
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, %1) values (?, ?, ?, ?)").arg(presetColumn),
                    {DM->NewId(), ownerId, methodCode, preset});
}

void SetLineVisible(QGridLayout* grid, QWidget* widget, bool visible)
{
    // indexOf gives -1 for a widget outside the grid, and then nothing is changed.
    const int index = grid->indexOf(widget);
    if (index < 0)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // Empty cells and cells holding a layout or spacer have no widget and are passed over. A
    // widget that spans columns is met more than once, with the same result.
    for (int c = 0; c < grid->columnCount(); ++c)
        if (QLayoutItem* item = grid->itemAtPosition(row, c); item && item->widget())
            item->widget()->setVisible(visible);
}

}   // namespace heldra
