#pragma once
// "Привязка карты к координатам местности": the binding of one map picture record (zemkart) to
// terrain coordinates, its corners' latitudes and longitudes shown as degrees, minutes and seconds
// or, after the toggle, as decimal degrees.

#include "platform/data/DataSource.h"

#include <QDialog>
#include <QList>

class QDoubleSpinBox;
class QPushButton;
class QWidget;
class TDBEdit;

namespace landuse {

class TFZemMap : public QDialog
{
    Q_OBJECT

public:
    explicit TFZemMap(QWidget* parent = nullptr);

    TDataSource DS;   // the caller points it at its zemkart data set, on the map row

    QPushButton* DegreesButton;   // "Градусы (°)" / "Градусы (° ' '')"
    QPushButton* SaveButton;      // "Сохранить"
    QPushButton* CancelButton;    // "Отменить"
    QList<QDoubleSpinBox*> DecimalEdits;   // lower-left latitude, longitude, upper-right latitude, longitude

    bool DecimalShown() const { return decimalShown_; }
    // The four decimal edits into the record's degrees, minutes and seconds, posted and committed
    // retaining; the record is in edit state again afterwards.
    void ConvertDecimalDegrees();

private:
    void toggleDegrees();
    void save();
    void cancel();
    void showDecimal(bool on);

    QList<QWidget*> partEdits_;   // the degrees, minutes and seconds edits
    QList<TDBEdit*> fieldEdits_;
    bool decimalShown_ = false;
};

}   // namespace landuse
