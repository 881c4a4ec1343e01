#include "modules/airfee/ui/DuplicatePollutant.h"

#include "platform/db/IBError.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace emissionfee {

TDataSetErrorEvent DuplicatePollutantHandler(QWidget* owner, TDataSet* rows, TDataSetErrorEvent fallback)
{
    return [owner, rows, fallback](TDataSet* dataSet, EDatabaseError& error, TDataAction& action) {
        const auto* engine = dynamic_cast<const EIBError*>(&error);
        if (!engine || !engine->IsDuplicateKey()) {
            if (fallback)
                fallback(dataSet, error, action);
            return;
        }
        QMessageBox::critical(owner, QStringLiteral("Ошибка"), QStringLiteral("Такое вещество уже выбрано"));
        action = daAbort;
        QTimer::singleShot(0, owner, [rows] {
            if (rows->State() == dsEdit || rows->State() == dsInsert)
                rows->Cancel();
        });
    };
}

}   // namespace emissionfee
