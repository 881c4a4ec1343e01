#pragma once
// "Вычисление веса": the weight in tonnes of a count of units, stored into the current row of the
// caller's data set as the weight of one unit times the count the user types.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class TDataSource;
class TKVDBEdit;

namespace prodref {

class TFProdrefWt : public QDialog
{
    Q_OBJECT

public:
    explicit TFProdrefWt(QWidget* owner = nullptr);

    QLabel* Label1;
    QLabel* Label2;   // the caller writes "Количество, " and the unit's name
    QLabel* Label3;
    TKVDBEdit* KVDBEdit1;   // the weight of one unit (VES)
    TKVDBEdit* KVDBEdit2;   // the count (KOLS)
    TKVDBEdit* KVDBEdit3;   // the weight (KOLT)
    QPushButton* BitBtn1;

    // Binds the three edits to the source, whose data set must be a TkvIBDataSet: the unit weight
    // ves and the count and weight fields (a raw-material row's yearly kolsy and kolty).
    void SetDataSource(TDataSource* source, const QString& countField = QStringLiteral("kols"),
                       const QString& weightField = QStringLiteral("kolt"));

    // "Выход": weight := unit weight × count (an empty field counts as 0), posted, then closes.
    void BitBtn1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}   // namespace prodref
