#pragma once
// The module's windows that other units make: the calculation window, the summaries, the exchange
// windows and the conversion of older calculations register themselves here by class name; the
// shell opens them by that name. A window nobody registered is reported to the user.

#include <QString>
#include <QVariantList>
#include <functional>

class QWidget;

namespace emissionfee {

// Makes the window (the caller shows it modally and frees it), or does the work and returns none.
using TFeeWindowFactory = std::function<QWidget*(const QVariantList& args)>;

void RegisterFeeWindow(const QString& name, TFeeWindowFactory factory);
bool HasFeeWindow(const QString& name);
// The registered window; without a registration a box tells that the window is not available yet
// (with the name and the arguments) and none is returned.
QWidget* CreateFeeWindow(const QString& name, const QVariantList& args = {});

}   // namespace emissionfee
