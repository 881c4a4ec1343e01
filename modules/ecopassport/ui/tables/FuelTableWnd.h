#pragma once
// Table 5.3 of the passport: the consumers of boiler and furnace fuel of the current year and, for
// the current consumer, the fuels it burns coded from the product classifier, with their grade,
// deposit, meters and consumption in their unit and in conventional fuel units.

#include "modules/ecopassport/ui/tables/ConsumerTableWnd.h"

#include <memory>

class QToolButton;

namespace naturecard {

class TwT53 : public TConsumerTableWnd
{
    Q_OBJECT

public:
    explicit TwT53(QWidget* parent = nullptr);
    ~TwT53() override;

    TkvIBDataSet* FuelsDataSet;   // TABLE53L1 of the current consumer
    TDataSource* FuelsSource;
    TKVGrid* KVGrid;
    QToolButton* BitBtn4;         // the unit picker

    // A consumer with the consumer grid focused, a fuel of a saved consumer with the fuel grid's.
    void AddActExecute() override;
    void DelActExecuteAsking() override;
    // The fuel code (on the code or name column) and the unit pickers of the current consumer's
    // current fuel, a new one when it has none.
    void KVGridDblClick();
    void BitBtn4Click();

protected:
    void PostPendingRows() override;

private:
    bool consumerSaved() const;

    std::unique_ptr<TkvIBDataSet> fuels_;
};

}   // namespace naturecard
