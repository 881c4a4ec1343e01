/*
 * Computes an effective exposure time into GMIN of a row that belongs to the calling window. Open
 * binds the row by its ID and remembers the GMIN found there; a derived window's CalcActExecute
 * reads its inputs from the row and hands the time to StoreTime. Ok answers with the posted GMIN,
 * and Cancel writes the remembered one back. The two derived windows differ in inputs and formula.
 */
#include "modules/hazard/ui/fire/ExposureTimeWnd.h"

#include "modules/hazard/core/fire/FireCalculatorFormulas.h"

#include "shared/grids/KVGrid.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSet.h"
#include "platform/ui/MessageBoxes.h"

#include <QBoxLayout>
#include <QMessageBox>
#include <QPushButton>

namespace heldra {

TExposureTimeWnd::TExposureTimeWnd(const QString& name, const QString& helpTopic)
    : TCalculatorWnd(name, QStringLiteral("Величина эффективного времени экспозиции "))
{
    Result = 0;
    HidePrintButton();
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(NMDButton, &QPushButton::clicked, this, [this, helpTopic] { OpenHelp(helpTopic); });
}

void TExposureTimeWnd::Open(const QString& infoId)
{
    InfoId = infoId;
    BindOwnRow(QStringLiteral("select * from HELDRA_INFO where ID=:ID"), {infoId}, false);
    SetFormat({QStringLiteral("K3"), QStringLiteral("CL02"), QStringLiteral("SF"), QStringLiteral("G"), QStringLiteral("GMIN")},
              QStringLiteral("0.000"));
    // Kept as a variant so that a GMIN that was null at opening goes back as null and not as 0.
    if (HasRow())
        openingTime_ = Data()->FieldByName(QStringLiteral("GMIN"))->AsVariant();
}

// The first post settles the inputs still being edited; the time then goes in as an edit of its
// own.
void TExposureTimeWnd::StoreTime(double time)
{
    PostRow();
    SetValue(QStringLiteral("GMIN"), time);
    PostRow();
}

// Posting comes before reading, so a value still in the editor is part of the answer.
void TExposureTimeWnd::OkExecute()
{
    PostRow();
    Result = Value(QStringLiteral("GMIN"));
    TCalculatorWnd::OkExecute();
}

// Only GMIN is restored; the other columns edited here keep their new values.
void TExposureTimeWnd::CancelExecute()
{
    if (HasRow()) {
        EditRow();
        Data()->FieldByName(QStringLiteral("GMIN"))->SetAsVariant(openingTime_);
        PostRow();
    }
    TCalculatorWnd::CancelExecute();
}

TLocalCalc22Wnd::TLocalCalc22Wnd()
    : TExposureTimeWnd(QStringLiteral("LocalCalc22Wnd"), QStringLiteral("P404.htm#sub_412"))
{
    // A mass of 1000 kg gives 0.92·1000^0.303, about 7.5 s.
    AddFormula(QStringLiteral("Formula"), QStringLiteral("t \\ = \\ 0.92 m ^0.303"));
    AddEdit(QStringLiteral("EditK3"), QStringLiteral("m - масса горючего вещества в огненном шаре:"), QStringLiteral("K3"),
            QStringLiteral("кг"));
    AddEdit(QStringLiteral("EditGMIN"), QStringLiteral("t - эффективное время экспозиции:"), QStringLiteral("GMIN"),
            QStringLiteral("с"), true);
}

void TLocalCalc22Wnd::CalcActExecute()
{
    if (HasRow())
        StoreTime(FireballExposureTime(Value(QStringLiteral("K3"))));
}

TLocalCalc23Wnd::TLocalCalc23Wnd()
    : TExposureTimeWnd(QStringLiteral("LocalCalc23Wnd"), QStringLiteral("P404.htm#sub_413"))
{
    AddFormula(QStringLiteral("Formula"), QStringLiteral("t \\ = \\ t _о \\ + \\ x / u"));
    AddEdit(QStringLiteral("EditCL02"), QStringLiteral("tо - время обнаружения пожара и принятия решения:"), QStringLiteral("CL02"),
            QStringLiteral("с"));
    AddEdit(QStringLiteral("EditSF"), QStringLiteral("x - расстояние до безопасной зоны (тепловой поток менее 4 кВт/м2):"),
            QStringLiteral("SF"), QStringLiteral("м"));
    AddEdit(QStringLiteral("EditG"), QStringLiteral("u - средняя скорость движения человека к безопасной зоне:"), QStringLiteral("G"),
            QStringLiteral("м/с"));
    AddEdit(QStringLiteral("EditGMIN"), QStringLiteral("t - эффективное время экспозиции:"), QStringLiteral("GMIN"),
            QStringLiteral("с"), true);
}

void TLocalCalc23Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    PostRow();
    // The arguments go in the order x, u, tо. With x = 40 m, u = 5 m/s and tо = 5 s the time is 40
    // / 5 + 5 = 13 s. A speed of 0 gives no value: the warning appears and GMIN stays as it was,
    // while the inputs are already posted.
    const auto time = PoolFireExposureTime(Value(QStringLiteral("SF")), Value(QStringLiteral("G")), Value(QStringLiteral("CL02")));
    if (!time) {
        QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                    QStringLiteral("Средняя скорость движения человека к безопасной зоне не может быть равной 0"), QMessageBox::Ok, this)
            .exec();
        return;
    }
    StoreTime(*time);
}

}   // namespace heldra
