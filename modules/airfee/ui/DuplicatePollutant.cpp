#include "modules/airfee/ui/DuplicatePollutant.h"

#include "platform/db/IBError.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace emissionfee {

namespace {

constexpr long UniqueKeyViolation = 335544665;
constexpr long DuplicateValue = 335544349;

bool IsDuplicateKey(const EDatabaseError& error)
{
    const auto* engine = dynamic_cast<const EIBError*>(&error);
    return engine && std::any_of(engine->ErrorCodes.begin(), engine->ErrorCodes.end(), [](long code) {
               return code == UniqueKeyViolation || code == DuplicateValue;
           });
}

}   // namespace

TDataSetErrorEvent DuplicatePollutantHandler(QWidget* owner, TDataSet* rows, TDataSetErrorEvent fallback)
{
    return [owner, rows, fallback](TDataSet* dataSet, EDatabaseError& error, TDataAction& action) {
        if (!IsDuplicateKey(error)) {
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
