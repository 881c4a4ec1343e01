#include "modules/landuse/core/PlotYearData.h"

#include "modules/landuse/core/FarmRules.h"
#include "modules/landuse/core/LanduseDM.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

namespace landuse {

TPlotYearData::TPlotYearData(const QString& plotsTable, const QString& yearlyTable, bool readOnly, QObject* parent)
    : QObject(parent), PlotsTable(plotsTable), YearlyTable(yearlyTable), readOnly_(readOnly)
{
    const auto make = [readOnly](const QString& table) {
        auto data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        data->SetTablename(table);
        data->AutoGen = !readOnly;
        data->ForcedRefresh = true;
        data->CanInsert = false;
        return data;
    };
    Plots = make(plotsTable);
    Plots->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("ID"))->SetAsVariant(DM->NewId().toLongLong());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(Scope.Kodp);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(Scope.Reg);
        if (Scope.Project)
            row->FieldByName(QStringLiteral("ID1"))->SetAsVariant(*Scope.Project);
    };
    Yearly = make(yearlyTable);
    Yearly->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("ID"))->SetAsVariant(DM->NewId().toLongLong());
        row->FieldByName(QStringLiteral("ID1"))->SetAsVariant(Plots->FieldByName(QStringLiteral("ID"))->AsVariant());
        if (!AllYears)
            row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Scope.Year);
    };
    PlotsSource.SetDataSet(Plots.get());
    YearlySource.SetDataSet(Yearly.get());
}

TPlotYearData::~TPlotYearData()
{
    Close();
}

void TPlotYearData::Open()
{
    Close();
    QString where;
    QVariantMap params;
    if (Scope.Project) {
        where = QStringLiteral("a.ID1 = :PROJECT");
        params.insert(QStringLiteral("PROJECT"), *Scope.Project);
    } else {
        where = QStringLiteral("a.ID1 is null and a.REG starting with :REG");
        params.insert(QStringLiteral("REG"), Scope.Reg);
        QString marked;
        if (Scope.Marks) {
            marked = QStringLiteral("exists (select 1 from ") + Scope.Marks->Table + QStringLiteral(" m where m.") +
                     Scope.Marks->CodeField + QStringLiteral(" = a.KODP and m.") + Scope.Marks->UserField +
                     QStringLiteral(" = :MARKUSER)");
            params.insert(QStringLiteral("MARKUSER"), Scope.Marks->User);
        }
        if (!Scope.Kodp.isEmpty()) {
            where += QStringLiteral(" and a.KODP in (select KODP from SPISOKALLPRNAME(:KODP))");
            if (Scope.Marks)
                where += QStringLiteral(" and (") + marked + QStringLiteral(" or a.KODP = :KODP)");
            params.insert(QStringLiteral("KODP"), Scope.Kodp);
        } else if (Scope.Marks) {
            where += QStringLiteral(" and ") + marked;
        }
    }
    OpenSelection(*Plots, QStringLiteral("select a.* from ") + PlotsTable + QStringLiteral(" a where ") + where +
                              QStringLiteral(" order by a.ID"),
                  params);
    Yearly->CanInsert = !readOnly_;
    Plots->BeforeScroll = [this](TDataSet*) {
        Post();
        emit PlotMoving();
    };
    Plots->AfterScroll = [this](TDataSet*) { plotScrolled(); };
    plotScrolled();
}

void TPlotYearData::Close()
{
    if (!DM)
        return;
    Post();
    Plots->BeforeScroll = nullptr;
    Plots->AfterScroll = nullptr;
    Yearly->Close();
    Plots->Close();
}

void TPlotYearData::Post()
{
    if (!DM)
        return;
    DM->PostAndCommit(*Yearly, false);
    DM->PostAndCommit(*Plots, false);
    if (DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
}

bool TPlotYearData::HasPlot() const
{
    return HasRows(*Plots) && Plots->State() != dsInsert;
}

void TPlotYearData::openYearly()
{
    const QVariant plot = Plots->FieldByName(QStringLiteral("ID"))->AsVariant();
    if (AllYears)
        OpenSelection(*Yearly, QStringLiteral("select * from ") + YearlyTable + QStringLiteral(" where ID1 = :ID order by YEAR_"),
                      {{QStringLiteral("ID"), plot}});
    else
        OpenSelection(*Yearly,
                      QStringLiteral("select * from ") + YearlyTable + QStringLiteral(" where ID1 = :ID and YEAR_ = :YEAR_"),
                      {{QStringLiteral("ID"), plot}, {QStringLiteral("YEAR_"), Scope.Year}});
}

void TPlotYearData::plotScrolled()
{
    Yearly->Close();
    if (HasRows(*Plots)) {
        openYearly();
        if (!AllYears && Plots->State() != dsInsert && EntryEnabled && !readOnly_ && Yearly->IsEmpty()) {
            Yearly->Append();
            DM->PostAndCommit(*Yearly, true);
        }
    }
    emit PlotMoved();
}

void TPlotYearData::AddPlot()
{
    Post();
    Plots->CanInsert = true;
    Plots->Append();
    DM->PostAndCommit(*Plots, true);
    Plots->CanInsert = false;
    plotScrolled();
    if (!Scope.Project && Yearly->IsEmpty()) {
        Yearly->Append();
        DM->PostAndCommit(*Yearly, true);
    }
}

void TPlotYearData::AddProjectYear()
{
    if (!HasPlot())
        return;
    DM->PostAndCommit(*Plots, true);
    const QString latest = DM->GetSQL(QStringLiteral("select max(YEAR_) from ") + YearlyTable + QStringLiteral(" where ID1 = ?"),
                                      {Plots->FieldByName(QStringLiteral("ID"))->AsVariant()});
    const int year = NextProjectRowYear(latest.isEmpty() ? std::nullopt : std::optional<int>(latest.toInt()), Scope.Year);
    if (Yearly->IsEmpty())
        Yearly->Append();
    else
        DM->AppendCopyOfRecord(*Yearly);
    Yearly->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(year);
    DM->PostAndCommit(*Yearly, true);
}

}   // namespace landuse
