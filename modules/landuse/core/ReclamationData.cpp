#include "modules/landuse/core/ReclamationData.h"

#include "modules/landuse/core/LandNumbering.h"
#include "modules/landuse/core/LandSelections.h"
#include "modules/landuse/core/Landuse2tpStore.h"
#include "modules/landuse/core/LanduseDM.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"

#include <QScopeGuard>

namespace landuse {

namespace {

const char* const FigureFields[] = {"RECNACH", "OSTNACH", "RECKON", "NARNACH", "OTNACH",
                                    "NARKON",  "OTKON",   "OSTN",   "OSTK",    "ISPPS"};

double Number(TDataSet& data, const char* name)
{
    TField* field = data.FieldByName(QLatin1String(name));
    return field->IsNull() ? 0 : field->AsFloat();
}

int Year(TDataSet& data, const char* name)
{
    TField* field = data.FieldByName(QLatin1String(name));
    return field->IsNull() ? 0 : field->AsInteger();
}

}   // namespace

TReclamationYear ReclamationYearOf(TDataSet& row)
{
    TReclamationYear year;
    year.Year = Year(row, "YEAR_");
    year.Ploshnar = Number(row, "PLOSHNAR");
    year.Ploshot = Number(row, "PLOSHOT");
    year.Plosh = Number(row, "PLOSH");
    year.Snats = Number(row, "SNATS");
    year.Snatv = Number(row, "SNATV");
    year.Recv = Number(row, "RECV");
    year.Plodv = Number(row, "PLODV");
    year.Drv = Number(row, "DRV");
    year.Uluch = Number(row, "ULUCH");
    return year;
}

TReclamationData::TReclamationData(const TLandScope& scope, bool readOnly, QObject* parent)
    : QObject(parent), scope_(scope), readOnly_(readOnly)
{
    const auto make = [readOnly](const char* table) {
        auto data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        data->SetTablename(QLatin1String(table));
        data->AutoGen = !readOnly;
        data->ForcedRefresh = true;
        return data;
    };
    uchri = make("ZEMUCHREC");
    uchri->CanInsert = false;
    uchri->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("ID"))->SetAsVariant(DM->NewId().toLongLong());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(scope_.Kodp);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(scope_.Reg);
        if (scope_.Project)
            row->FieldByName(QStringLiteral("ID1"))->SetAsVariant(*scope_.Project);
    };
    tuchi = make("ZEMUCHRECT");
    for (const char* name : FigureFields)
        tuchi->AddField<TFloatField>(QLatin1String(name), fkCalculated);
    tuchi->OnCalcFields = [this](TDataSet* row) { calcYearly(row); };
    meri = make("ZEMUCHRECM");
    for (TkvIBDataSet* detail : {tuchi.get(), meri.get()})
        detail->OnNewRecord = [this, detail](TDataSet* row) {
            row->FieldByName(QStringLiteral("ID"))->SetAsVariant(DM->NewId().toLongLong());
            row->FieldByName(QStringLiteral("ID1"))->SetAsVariant(uchri->FieldByName(QStringLiteral("ID"))->AsVariant());
            if (detail == meri.get() || !ProjectMode())
                row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(scope_.Year);
        };
    Duchri.SetDataSet(uchri.get());
    Dtuchi.SetDataSet(tuchi.get());
    Dmeri.SetDataSet(meri.get());
}

TReclamationData::~TReclamationData()
{
    Close();
}

bool TReclamationData::IsOpen() const
{
    return uchri->Active();
}

void TReclamationData::Open()
{
    if (IsOpen())
        return;
    const TBoundWhere where = TopLevelCondition(scope_, false);
    OpenSelection(*uchri, QStringLiteral("select a.* from ZEMUCHREC a where ") + where.Sql + QStringLiteral(" order by a.ID"),
                  where.Params);
    uchri->BeforeScroll = [this](TDataSet*) { emit PlotMoving(); };
    uchri->AfterScroll = [this](TDataSet*) { plotScrolled(); };
    uchri->AfterPost = [this](TDataSet*) {
        if (tuchi->Active())
            tuchi->Refresh();
        emit FiguresStored();
    };
    tuchi->AfterPost = [this](TDataSet*) { emit FiguresStored(); };
    plotScrolled();
}

void TReclamationData::Close()
{
    if (!DM)
        return;
    Post();
    for (TkvIBDataSet* data : {uchri.get(), tuchi.get(), meri.get()}) {
        data->BeforeScroll = nullptr;
        data->AfterScroll = nullptr;
        data->AfterPost = nullptr;
    }
    for (TkvIBDataSet* data : {meri.get(), tuchi.get(), uchri.get()})
        data->Close();
}

void TReclamationData::Post()
{
    if (!DM)
        return;
    for (TkvIBDataSet* data : {meri.get(), tuchi.get(), uchri.get()})
        DM->PostAndCommit(*data, false);
    if (DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
}

bool TReclamationData::HasPlot() const
{
    return HasRows(*uchri) && uchri->State() != dsInsert;
}

bool TReclamationData::HasYearRow() const
{
    return HasPlot() && HasRows(*tuchi);
}

void TReclamationData::openDetails()
{
    const QVariant plot = uchri->FieldByName(QStringLiteral("ID"))->AsVariant();
    const bool project = ProjectMode();
    OpenSelection(*tuchi,
                  project ? QStringLiteral("select * from ZEMUCHRECT where ID1 = :ID order by YEAR_")
                          : QStringLiteral("select * from ZEMUCHRECT where ID1 = :ID and YEAR_ = :YEAR_"),
                  project ? QVariantMap{{QStringLiteral("ID"), plot}}
                          : QVariantMap{{QStringLiteral("ID"), plot}, {QStringLiteral("YEAR_"), scope_.Year}});
    OpenSelection(*meri,
                  project ? QStringLiteral("select * from ZEMUCHRECM where ID1 = :ID order by YEAR_, ID")
                          : QStringLiteral("select * from ZEMUCHRECM where ID1 = :ID and YEAR_ = :YEAR_ order by ID"),
                  project ? QVariantMap{{QStringLiteral("ID"), plot}}
                          : QVariantMap{{QStringLiteral("ID"), plot}, {QStringLiteral("YEAR_"), scope_.Year}});
}

void TReclamationData::plotScrolled()
{
    tuchi->Close();
    meri->Close();
    if (!HasRows(*uchri)) {
        emit PlotMoved();
        return;
    }
    openDetails();
    if (!ProjectMode() && uchri->State() != dsInsert && EntryEnabled && !readOnly_ && tuchi->IsEmpty()) {
        tuchi->Append();
        DM->PostAndCommit(*tuchi, true);
    }
    emit PlotMoved();
}

TReclamationPlot TReclamationData::CurrentInventory() const
{
    if (!HasRows(*uchri))
        return {};
    return {Year(*uchri, "YEARNAR"), Number(*uchri, "PLOSH"), Number(*uchri, "PLOSHOT"), Year(*uchri, "YEARSKLAD"),
            Number(*uchri, "SKLAD")};
}

QList<TReclamationYear> TReclamationData::CurrentYearlyRows() const
{
    if (!HasRows(*uchri))
        return {};
    return ReadReclamationYears(*DM, uchri->FieldByName(QStringLiteral("ID"))->AsVariant());
}

void TReclamationData::calcYearly(TDataSet* row)
{
    if (row->FieldByName(QStringLiteral("ID"))->IsNull() || !HasRows(*uchri))
        return;
    const TReclamationFigures figures =
        ReclamationFigures(CurrentInventory(), CurrentYearlyRows(), ReclamationYearOf(*row), scope_.Year, ProjectMode());
    const std::optional<double> values[] = {figures.Recnach, figures.Ostnach, figures.Reckon, figures.Narnach,
                                            figures.Otnach,  figures.Narkon,  figures.Otkon,  figures.Ostn,
                                            figures.Ostk,    figures.Ispps};
    for (int i = 0; i < 10; ++i)
        if (values[i])
            row->FieldByName(QLatin1String(FigureFields[i]))->SetAsFloat(*values[i]);
}

void TReclamationData::AddPlot()
{
    Post();
    QStringList names;
    for (const QVariantList& row : DM->QueryRows(
             QStringLiteral("select NAME from ZEMUCHREC where ") +
                 (scope_.Project ? QStringLiteral("ID1 = ?") : QStringLiteral("ID1 is null and KODP = ? and REG = ?")),
             scope_.Project ? QVariantList{*scope_.Project} : QVariantList{scope_.Kodp, scope_.Reg}))
        names << row.value(0).toString();
    uchri->CanInsert = true;
    const auto forbid = qScopeGuard([this] { uchri->CanInsert = false; });
    uchri->Append();
    uchri->FieldByName(QStringLiteral("NAME"))->SetAsString(NextSheetNumber(names, ProjectMode() ? ProjectNumber : QString()));
    DM->PostAndCommit(*uchri, true);
    if (!ProjectMode() && tuchi->Active() && tuchi->IsEmpty()) {
        tuchi->Append();
        DM->PostAndCommit(*tuchi, true);
    }
    emit PlotsChanged();
}

void TReclamationData::DeletePlot()
{
    if (uchri->State() == dsInsert) {
        uchri->Cancel();
        return;
    }
    if (!HasRows(*uchri))
        return;
    uchri->Delete();
    DM->MainTR.CommitRetaining();
    emit PlotsChanged();
}

void TReclamationData::AddYearlyRow(bool topsoil)
{
    if (!ProjectMode() || !HasRows(*uchri))
        return;
    const int inventory = Year(*uchri, topsoil ? "YEARSKLAD" : "YEARNAR");
    if (inventory == 0)
        return;
    DM->PostAndCommit(*uchri, true);
    DM->PostAndCommit(*tuchi, true);
    QList<int> years;
    for (const TReclamationYear& row : CurrentYearlyRows())
        years << row.Year;
    const int year = NextYearlyRowYear(years, inventory);
    tuchi->Append();
    tuchi->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(year);
    DM->PostAndCommit(*tuchi, true);
}

void TReclamationData::AddMeasure()
{
    if (!HasPlot())
        return;
    DM->PostAndCommit(*meri, true);
    QStringList numbers;
    const TBookmark current = meri->GetBookmark();
    meri->DisableControls();
    for (meri->First(); !meri->Eof(); meri->Next())
        numbers << meri->FieldByName(QStringLiteral("NMERI"))->AsString();
    if (!current.isEmpty())
        meri->GotoBookmark(current);
    meri->EnableControls();
    meri->Append();
    meri->FieldByName(QStringLiteral("NMERI"))->SetAsString(QString::number(NextWholeNumber(numbers)));
    DM->PostAndCommit(*meri, true);
}

void TReclamationData::SetPurpose(int celi)
{
    if (!HasPlot() || readOnly_ || !uchri->CanDelete)
        return;
    TModuleData::StartEdit(*uchri);
    uchri->FieldByName(QStringLiteral("CELI"))->SetAsInteger(celi);
    DM->PostAndCommit(*uchri, true);
}

}   // namespace landuse
