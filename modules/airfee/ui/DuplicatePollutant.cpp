#include "modules/airfee/ui/DuplicatePollutant.h"

#include "shared/forms/ErrorMessageBox.h"

#include <QTimer>
#include <QWidget>

namespace emissionfee {

TDataSetErrorEvent DuplicatePollutantHandler(QWidget* owner, TDataSet* rows, TDataSetErrorEvent fallback)
{
    // the new row goes once the refused post has unwound
    return DuplicateKeyPostHandler(owner, QStringLiteral("Такое вещество уже выбрано"), std::move(fallback), [owner, rows] {
        QTimer::singleShot(0, owner, [rows] {
            if (rows->State() == dsEdit || rows->State() == dsInsert)
                rows->Cancel();
        });
    });
}

}   // namespace emissionfee
