#include "modules/fees/ui/FeeOpeners.h"

#include "modules/fees/ui/GetCalcIntervalWnd.h"
#include "modules/fees/ui/analysis/APayWnd.h"
#include "modules/fees/ui/analysis/ActJornal.h"
#include "modules/fees/ui/analysis/DebetListWnd.h"
#include "modules/fees/ui/analysis/DownloadToDBFWnd.h"
#include "modules/fees/ui/analysis/FinMon.h"
#include "modules/fees/ui/analysis/OldTimerWnd.h"
#include "modules/fees/ui/analysis/PayPeriodicWnd.h"
#include "modules/fees/ui/analysis/PayerListWnds.h"
#include "modules/fees/ui/analysis/PaymentAddingWnd.h"
#include "modules/fees/ui/analysis/PlaneWnd.h"
#include "modules/fees/ui/analysis/RPayForm.h"
#include "modules/fees/ui/analysis/RollDebtorWnd.h"
#include "modules/fees/ui/analysis/SetUp459Wnd.h"
#include "modules/fees/ui/analysis/XLSPaymentLoaderWnd.h"
#include "modules/fees/ui/declaration/AdvancePaymentCalcWnd.h"
#include "modules/fees/ui/declaration/GlobalTitleWnd.h"
#include "modules/fees/ui/declaration/PaymentTitleWnd.h"
#include "modules/fees/ui/declaration/PrepaidWnd.h"
#include "modules/fees/ui/declaration/ProductDeclWnd.h"
#include "modules/fees/ui/flaring/MainPNG.h"
#include "modules/fees/ui/payments/AdminWRWnd.h"
#include "modules/fees/ui/payments/CertifWnd.h"
#include "modules/fees/ui/payments/NonIdentPaymentsWnd.h"
#include "modules/fees/ui/payments/PArrivalWnd.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"
#include "modules/fees/ui/waste/AddFieldsWnd.h"
#include "modules/fees/ui/waste/FeeReports.h"
#include "modules/fees/ui/waste/KindForm.h"
#include "modules/fees/ui/waste/ONVListWnd.h"
#include "modules/fees/ui/waste/ObjectInfoWnd.h"
#include "modules/fees/ui/waste/OtxPlata.h"
#include "modules/fees/ui/waste/PaymentForm.h"
#include "modules/fees/ui/waste/PermissionsWnd.h"
#include "modules/fees/ui/waste/PlataKoef.h"
#include "modules/fees/ui/waste/SelKlWnd.h"
#include "modules/fees/ui/waste/SetUpPaymentWnd.h"

namespace feecalc {

TOpenerTable& FeeOpeners()
{
    // the windows built so far; the others answer that they are not available
    static TOpenerTable table = [] {
        TOpenerTable built(QStringLiteral("Плата за негативное воздействие"));
        RegisterCalcIntervalDialog(built);
        RegisterPaymentWindow(built);
        RegisterPermissionsWindow(built);
        RegisterWasteClassifierWindow(built);
        RegisterObjectInfoWindow(built);
        RegisterPlataKoefWindow(built);
        RegisterIndexationWindow(built);
        RegisterAddFieldsWindow(built);
        RegisterPersonalAccountWindow(built);
        RegisterPArrivalWindow(built);
        RegisterNonIdentPaymentsWindow(built);
        RegisterAdminWRWindow(built);
        RegisterCertifWindow(built);
        RegisterFeeReports(built);
        RegisterPaymentTitleWindow(built);
        RegisterOtxPlataWindow(built);
        RegisterONVListWindow(built);
        RegisterPrepaidWindow(built);
        RegisterProductDeclWindow(built);
        RegisterFlaringWindows(built);
        RegisterGlobalTitleWindow(built);
        RegisterAdvancePaymentCalcWindow(built);
        RegisterPaymentAddingWindow(built);
        RegisterRollDebtorWindow(built);
        // the analysis of accruals and arrivals, the distribution between budgets and the payer lists
        RegisterAPayWindow(built);
        RegisterRPayWindow(built);
        RegisterPayerListWindows(built);
        RegisterXLSPaymentLoaderWindow(built);
        // the balance for a period, the analysis by periods, the statute of limitations, the DBF export
        RegisterDebetListWindow(built);
        RegisterOldTimerWindow(built);
        RegisterPayPeriodicWindow(built);
        RegisterDownloadToDBFWindow(built);
        // the financial-economic analysis and its neighbours
        RegisterFinEcoWindow(built);
        RegisterActJornalWindow(built);
        RegisterPlaneWindow(built);
        RegisterSetUp459Window(built);
        built.Register(QStringLiteral("ShowPaymentSetupWindow"),
                       [](const QVariantList&) { return QVariant(ShowPaymentSetupWindow()); });
        return built;
    }();
    return table;
}

int RunFeeOpener(const QString& name, const QVariantList& args)
{
    const QVariant result = FeeOpeners().Run(name, args);
    bool number = false;
    const int value = result.toInt(&number);
    return number ? value : 1;
}

QString RunFeeChoice(const QString& name, const QVariantList& args)
{
    return FeeOpeners().Run(name, args).toString();
}

}   // namespace feecalc
