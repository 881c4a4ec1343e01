#pragma once
// "Пересчет водопотребления/водоотведения": the actual figures of one unit of equipment, each
// volume recalculated from the one under whose edit its button stands.

#include <QDialog>

class TDataSource;
class TDBEdit;

namespace hydrouse {

class TWprM1 : public QDialog
{
    Q_OBJECT

public:
    // Bound to the current row of the equipment's data source.
    explicit TWprM1(TDataSource* equipment, QWidget* parent = nullptr);

    // Puts the row into edit and recalculates the actual values by the equipment's tag (1 from the
    // rate, 2 daily, 3 annual consumption, 5 daily, 6 annual discharge). The row is not posted.
    void Recalculate(int tag);

    TDBEdit *Fact, *Vrs, *PFact, *Vrg, *PGFact, *OFact, *OGFact;

private:
    TDataSource* equipment_;
};

}   // namespace hydrouse
