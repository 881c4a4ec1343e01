/*
 * Turns the general source card into a read-only view of project sources and their yearly norms.
 * The base constructor builds the whole card; this one then closes the source list, swaps queries
 * and handlers, hides what does not apply and reopens the list near the end. Moving along the
 * sources re-queries the norms through explicit parameters, with the year given as an index
 * counted from the source's project year. The release source and gas cleaning windows run with the
 * module's year switched to 0.
 */
#include "modules/air/ui/B302PrForm.h"

#include "modules/air/core/AirShell.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/B301Form.h"
#include "modules/air/ui/B303Form.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

namespace {

const QString ProjectSourcesSelect = QStringLiteral(
    "select distinct niz, nkiz, np, nz,  kodp, year_,\n"
    "TIZ, VID, VR, VS, DI, DL, SH, OB, SK, TE, KN1, KN2, KK1, KK2, PL,  NTIZ, nz,nnz, godras\n"
    "from normsp_and_pdv(:YEAR_, :KODP,:REG)\n"
    "where vid is null or vid in (0,2)\n"
    "order by niz,np");
// Here year_ is matched against a year index and not a calendar year, so :Y must come from
// NormYearIndex. The left join keeps a norm whose pollutant has no row in klzav; its name is then
// null.
const QString NormsSelect = QStringLiteral(
    "select a.kdzv, a.mos, a.mog,  b.namek nzv from normsptable a left join klzav b on a.kdzv=b.kdzv\n"
    "where a.kodp=:KODP and a.niz=:NIZ and \n"
    "a.year_=:Y\n"
    "order by a.kdzv");

}   // namespace

// The comma expression sets ReadOnlyMode before the base constructor runs, so the base part is
// already built with the flag on.
TB302PrForm::TB302PrForm(QObject* caller) : TB302Form((ReadOnlyMode = true, caller))
{
    setObjectName(QStringLiteral("B302PrForm"));
    kvDataSet->Close();
    kvDataSet->OnCalcFields = nullptr;
    // Without a master source the norms do not follow the list by themselves; reloadNorms fills
    // the parameters instead.
    ZVDataSet->SetDataSource(nullptr);
    ZVDataSet->BeforeOpen = [this](TDataSet* d) { BeforeOpen(d); };
    auto* konc = ZVDataSet->AddField<TFloatField>(QStringLiteral("KONC2"), fkCalculated);
    konc->DisplayFormat = QStringLiteral("0.00000");
    ZVDataSet->OnCalcFields = [this](TDataSet* d) {
        const double volume = kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("OB"))->AsFloat() : 0;
        // MOS 0.05 with OB 2.5 gives 0.05 * 1000 / 2.5 = 20. With a zero volume or a closed source
        // list the field is not assigned, which avoids a division by zero.
        if (volume > 0)
            d->FieldByName(QStringLiteral("KONC2"))->SetAsFloat(d->FieldByName(QStringLiteral("MOS"))->AsFloat() * 1000 / volume);
    };
    kvDataSet->AfterScroll = [this](TDataSet*) {
        applyFieldRules();
        reloadNorms();
    };
    // Virtual calls made during the base constructor cannot reach this class's override, so the
    // project statements are set here, before the list opens.
    setStatements();
    ZVGrid->Column(2)->SetVisible(false);   // the settling coefficient
    ZVGrid->ReadOnly = true;
    DBGrid->ReadOnly = true;

    for (QWidget* widget : {static_cast<QWidget*>(MonitButton), static_cast<QWidget*>(PeriodBox),
                            static_cast<QWidget*>(PeriodLabel), lowerPanel_, static_cast<QWidget*>(PrintButton),
                            static_cast<QWidget*>(diagramButton_)})
        widget->setVisible(false);
    if (QWidget* relief = ParameterEdits[QStringLiteral("KF")])
        relief->setVisible(false);
    UpdateCardActions();
    PrintItem->menuAction()->setVisible(false);

    // The release sources and gas cleaning of the project.
    for (QAction* action : {IstAct, IstZvAct, GOUAct})
        disconnect(action, &QAction::triggered, this, nullptr);
    connect(IstAct, &QAction::triggered, this,
            ShowingErrors(this, [this] { forProject([this] { ShowReleaseSourceCard(this, kvDataSet, PlanPeriod, 0); }); }));
    connect(IstZvAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                const int kdzv = ZVDataSet->FieldByName(QStringLiteral("KDZV"))->AsString().toInt();
                forProject([this, kdzv] { ShowReleaseSourceCard(this, kvDataSet, PlanPeriod, kdzv); });
            }));
    connect(GOUAct, &QAction::triggered, this,
            ShowingErrors(this, [this] { forProject([this] { ShowGasCleaningUnits(this, kvDataSet); }); }));

    kvDataSet->Open();
    YearLabel->setText(QString::asprintf("%s  %s    Проектные данные на %d г.", qUtf8Printable(GetKODP()),
                                         qUtf8Printable(PredprName), CurYear));
}

void TB302PrForm::setStatements()
{
    TB302Form::setStatements();
    kvDataSet->SelectSQL().SetText(ProjectSourcesSelect);
    kvDataSet->AutoGen = false;
    kvDataSet->CanInsert = false;
    kvDataSet->CanEdit = false;
    kvDataSet->CanDelete = false;
    ZVDataSet->SelectSQL().SetText(NormsSelect);
    ZVDataSet->SetTablename(QStringLiteral("NORMSPTABLE"));
    ZVDataSet->AutoGen = false;
    ZVDataSet->CanInsert = false;
    ZVDataSet->CanEdit = false;
    ZVDataSet->CanDelete = false;
}

void TB302PrForm::UpdateCardActions()
{
    TB302Form::UpdateCardActions();
    for (QAction* action : {AddAct, DelAct, CopyAct, VubAct, SZZAct, RasttgAct, FormDataAct, FormDataZvAction, PerAct,
                            Diagram11Act, Diagram12Act, Pod1Act, MonitAct, Vbr5Act, NormAct, B310Act, CopyNizAct, PaymentAct,
                            NormDocAct})
        action->setVisible(false);
}

int TB302PrForm::NormYearIndex() const
{
    // With the module's year 2024 and GODRAS 2021 the index is 3; in the project's own year it is
    // 0.
    return CurYear - kvDataSet->FieldByName(QStringLiteral("GODRAS"))->AsInteger();
}

void TB302PrForm::reloadNorms()
{
    ZVDataSet->Close();
    ZVDataSet->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    ZVDataSet->Params().ParamByName(QStringLiteral("NIZ")).SetValue(kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant());
    ZVDataSet->Params().ParamByName(QStringLiteral("Y")).SetAsInteger(NormYearIndex());
    ZVDataSet->Open();
}

// The guard takes the year before the switch and puts it back even if the action throws. The zero
// year holds just while the action runs, so a window that outlives the call sees the module's year
// again.
void TB302PrForm::forProject(const std::function<void()>& action)
{
    const int year = CurYear;
    const auto restore = qScopeGuard([year] { CurYear = year; });
    CurYear = 0;
    action();
}
