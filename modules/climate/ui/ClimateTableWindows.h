#pragma once
// The grid windows of the climatic characteristic tables, each a description of its table on the
// common window (ClimateTableWnd.h): seasonal temperature and precipitation, monthly observations,
// precipitation of given probability, phenomena, flood levels, temperature limits, snow heights
// and mean wind speed.

#include "modules/climate/ui/ClimateTableWnd.h"

namespace climate {

// "Средняя температура по сезонам" (section 120) and "Сумма осадков по сезонам" (150): one row per
// observation point, added and re-pointed through the point picker.
class TAverTempWnd : public TClimateTableWnd
{
    Q_OBJECT
public:
    explicit TAverTempWnd(QWidget* owner, const QString& variant = QString());
    QWidget* PointMemo = nullptr;

protected:
    TAverTempWnd(QWidget* owner, int mode);
    QString DeleteQuestion() const override;
    void AfterRead() override;
};
class TPrecSummWnd : public TAverTempWnd
{
    Q_OBJECT
public:
    explicit TPrecSummWnd(QWidget* owner, const QString& variant = QString());
};

// "Среднемесячные климатические многолетние наблюдения" (130): months 1 to 12 shown, the year row kept.
class TAverTempMeterWnd : public TClimateTableWnd
{
    Q_OBJECT
public:
    explicit TAverTempMeterWnd(QWidget* owner, const QString& variant = QString());

protected:
    void AfterRead() override;
    void DeleteRow() override;
    QString CaptionLine() const override;
};

// "Среднемесячное и среднегодовое количество осадков ..." (140): thirteen rows computed from the journal.
class TAverPercWnd : public TClimateTableWnd
{
    Q_OBJECT
public:
    explicit TAverPercWnd(QWidget* owner, const QString& variant = QString());
    void Compute();

protected:
    void AfterRead() override;
    void DeleteRow() override;
};

// "Количество дней с метеорологическими явлениями" (170): one row per year of the period.
class TMPhenomenWnd : public TClimateTableWnd
{
    Q_OBJECT
public:
    explicit TMPhenomenWnd(QWidget* owner, const QString& variant = QString());

protected:
    QString DeleteQuestion() const override;
};

// "Максимальные уровни весене-летнего половодья на водных объектах" (180).
class THWaterWnd : public TClimateTableWnd
{
    Q_OBJECT
public:
    explicit THWaterWnd(QWidget* owner, const QString& variant = QString());

protected:
    QString DeleteQuestion() const override;
    QString CaptionLine() const override;
    void AfterRead() override;
};

// The dates of passing the temperature limits (190): twelve rows, one per limit.
class TTempThresholdWnd : public TClimateTableWnd
{
    Q_OBJECT
public:
    explicit TTempThresholdWnd(QWidget* owner, const QString& variant = QString());

protected:
    void AfterRead() override;
    void DeleteRow() override;
    QString CaptionLine() const override;
};

// "Наибольшая декадная высота снежного покрова различной обеспеченности" (230): one row per measurement.
class THSnowWnd : public TClimateTableWnd
{
    Q_OBJECT
public:
    explicit THSnowWnd(QWidget* owner, const QString& variant = QString());
    QMenu* PlaceMenu = nullptr;
    void SetPlace(int place);

protected:
    QString DeleteQuestion() const override;
    void AfterRead() override;
};

// Mean wind speed by month (340, variant "1") or days with wind above 15 m/s (350, variant "2").
class TAverWindSpeedWnd : public TClimateTableWnd
{
    Q_OBJECT
public:
    explicit TAverWindSpeedWnd(QWidget* owner, const QString& variant = QString());

protected:
    QString DeleteQuestion() const override;
    QString CaptionLine() const override;
};

// Registers the sections 120 to 500 with the main window.
void RegisterClimateTableWindows();

}   // namespace climate
