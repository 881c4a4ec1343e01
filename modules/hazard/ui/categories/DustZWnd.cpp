#include "modules/hazard/ui/categories/DustZWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/ZCoefficientFormulas.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"
#include "modules/hazard/ui/categories/RoomCalculatorEntries.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QBoxLayout>

namespace heldra {

TZClcDustWnd::TZClcDustWnd()
    : TCalculatorWnd(QStringLiteral("ZClcDustWnd"), QStringLiteral("Коэффициент Z участия взвешенной пыли в горении"))
{
    for (const char* line : {"При определении избыточного давления взрыва для горючих пылей коеффициент",
                             "Z участия взвешенной пыли в горении рассчитывают по формуле:"})
        FormulaBox()->addWidget(new QLabel(QString::fromUtf8(line), this));
    AddFormula(QStringLiteral("Formula"), QStringLiteral("Z=0,5F"));
    for (const char* line : {"F - массовая доля частиц пыли размером менее критического, с превышением",
                             "которого аэровзвесь становится неспособной распространять пламя.",
                             "В отсутствие возможности получения сведений для оценки величины",
                             "F допускается принимать F = 1."})
        FormulaBox()->addWidget(new QLabel(QString::fromUtf8(line), this));
    AddEdit(QStringLiteral("FEdit"), QStringLiteral("F:"), QStringLiteral("K1"));
    AddEdit(QStringLiteral("ZEdit"), QStringLiteral("Z:"), QStringLiteral("WIND_DEGREE"), QString(), true);
    HidePrintButton();
    CancelValue = 0.0;
    CalcButton->setToolTip(QStringLiteral("Расчет"));
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { OpenHelp(QStringLiteral("GOST047_12.htm#p06")); });
}

void TZClcDustWnd::Open(TDataSource* source)
{
    MethodCode = DustZMethod;
    OwnerId = OwnerOfSourceOrNew(source).OwnerId;
    EnsureMethodRow(OwnerId, MethodCode);
    BindOwnRow(QStringLiteral("select * from HELDRA_INFO where IDM=? and PKIND=?"), {OwnerId, MethodCode});
    InfoId = Text(QStringLiteral("ID"));
}

void TZClcDustWnd::CalcActExecute()
{
    SetValue(QStringLiteral("WIND_DEGREE"), DustParticipation(Value(QStringLiteral("K1"))));
}

void TZClcDustWnd::OkExecute()
{
    PostRow();
    Result = Value(QStringLiteral("WIND_DEGREE"));
    if (!Text(QStringLiteral("WIND_DEGREE")).isEmpty()) {
        const QString f = Text(QStringLiteral("K1"));
        DM->ExecSql(QStringLiteral("update HELDRA_INFO set K1=?, WIND_DEGREE=? where ID=?"),
                    {f.isEmpty() ? QVariant() : QVariant(Value(QStringLiteral("K1"))), Result, InfoId});
    }
    TCalculatorWnd::OkExecute();
}

void TZClcDustWnd::CancelExecute()
{
    if (OwnData())
        OwnData()->Close();
    DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=? and PKIND=?"), {OwnerId, MethodCode});
    TCalculatorWnd::CancelExecute();
}

}   // namespace heldra
