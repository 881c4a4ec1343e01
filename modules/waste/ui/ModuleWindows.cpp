#include "modules/waste/ui/WasteOpeners.h"

#include "modules/waste/ui/copy/SelectProjectWnd.h"
#include "modules/waste/ui/form2tp/F2tpForm.h"
#include "modules/waste/ui/form2tp/F2tpFormsWnd.h"
#include "modules/waste/ui/form2tp/F2tpFinWnd.h"
#include "modules/waste/ui/form2tp/F2tpListWnd.h"
#include "modules/waste/ui/form2tp/Loader2tpWnd.h"
#include "modules/waste/ui/form2tp/F2tpObjectsForm.h"
#include "modules/waste/ui/form2tp/SMPAcceptorWnd.h"
#include "modules/waste/ui/form2tp/SMPForm.h"
#include "modules/waste/ui/form2tp/FederalExportWnd.h"
#include "modules/waste/ui/form2tp/OktmoWnd.h"
#include "modules/waste/ui/host/ComparisonWnd.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/host/TotallInfoWnd.h"
#include "modules/waste/ui/imports/ExcelLoadPLWnd.h"
#include "modules/waste/ui/imports/OldLoaderAct.h"
#include "modules/waste/ui/imports/WasteListConvertWnd.h"
#include "modules/waste/ui/initialdata/CharWnd.h"
#include "modules/waste/ui/initialdata/EquipmentWnd.h"
#include "modules/waste/ui/initialdata/Inv3Wnd.h"
#include "modules/waste/ui/initialdata/LocalTechnoWnd.h"
#include "modules/waste/ui/initialdata/SourceMoveWnd.h"
#include "modules/waste/ui/inventory/Inv1Wnd.h"
#include "modules/waste/ui/inventory/MainInfoWnd.h"
#include "modules/waste/ui/limits/CapacityWindows.h"
#include "modules/waste/ui/limits/LimitWnd.h"
#include "modules/waste/ui/loaders/LoadFromPTKWnd.h"
#include "modules/waste/ui/loaders/LoaderSMPWnd.h"
#include "modules/waste/ui/limits/SummaryLimitWnd.h"
#include "modules/waste/ui/limits/LimitWnd.h"
#include "modules/waste/ui/limits/ListLimitWnd.h"
#include "modules/waste/ui/limits/NewLimitWnd.h"
#include "modules/waste/ui/limits/OffersOnQuotaWnd.h"
#include "modules/waste/ui/loaders/LoadFromPTKWnd.h"
#include "modules/waste/ui/loaders/LoaderSMPWnd.h"
#include "modules/waste/ui/materials/MaterialWindows.h"
#include "modules/waste/ui/measures/MeasureWindows.h"
#include "modules/waste/ui/movement/SchemeOfMotiomWnd.h"
#include "modules/waste/ui/project/ProjectWindows.h"
#include "modules/waste/ui/registers/RegisterWindows.h"
#include "modules/waste/ui/sites/SiteWindows.h"
#include "modules/waste/ui/standards/SuperCalcWnd.h"
#include "modules/waste/ui/summation/SubDivisionSumWnd.h"
#include "modules/waste/ui/technology/Inv2Wnd.h"
#include "modules/waste/ui/technology/TechnoListForm.h"

void RegisterModuleWindows()
{
    RegisterProjectWindows();
    waste::RegisterHostWindows();
    waste::RegisterSummationWindows();
    waste::RegisterCopyWindows();
    waste::RegisterComparisonWindows();
    waste::RegisterTotallInfoWindows();
    waste::RegisterMaterialWindows();
    waste::RegisterInventoryWindows();
    waste::RegisterMainInfoWindows();
    // the statistical form 2-TP (waste)
    waste::RegisterF2tpWindows();
    waste::RegisterOktmoWindows();
    waste::RegisterFederalExportWindows();
    waste::RegisterF2tpFormsWindows();
    waste::RegisterF2tpObjectsWindows();
    waste::RegisterSMPWindows();
    waste::RegisterSMPAcceptorWindows();
    waste::RegisterF2tpListWindows();
    waste::RegisterLoader2tpWindows();
    waste::RegisterF2tpFinWindows();
    // storage sites
    waste::RegisterSiteWindows();
    // technology characteristics
    waste::RegisterTechnologyWindows();
    waste::RegisterTechnologyPickers();
    // the state registers
    waste::RegisterStateRegisterWindows();
    // the operational movement of wastes
    waste::RegisterMovementWindows();
    // initial data of wastes
    waste::RegisterEquipmentWindows();
    waste::RegisterLocalTechnologyWindows();
    waste::RegisterInitialDataWindows();
    waste::RegisterSourceCharacteristicWindows();
    // waste-generation standards
    waste::RegisterStandardsWindows();
    // the raw-material balance
    waste::RegisterRawBalanceWindows();
    // issued disposal limits
    waste::RegisterLimitWindows();
    // loaders of small business reports and of the processing complex's 2-TP (waste)
    waste::RegisterLoaderSmpWindows();
    waste::RegisterLoadFromPtkWindows();
    // measures, composition, recycling plants and the systematised data
    waste::RegisterMeasureWindows();
    // imports of packages and workbooks
    waste::RegisterOldLoaderWindows();
    waste::RegisterWasteListConvertWindows();
    waste::RegisterExcelLimitLoaderWindows();
    // disposal limits by object capacity
    waste::RegisterCapacityWindows();
    // the second-generation limit card
    waste::RegisterNewLimitWindows();
    // the summary limits window
    waste::RegisterSummaryLimitWindows();
    // the register of issued limits
    waste::RegisterListLimitWindows();
    // the proposals on the disposal limit
    waste::RegisterOffersOnQuotaWindows();
    // loaders of small business reports and of the processing complex's 2-TP (waste)
    waste::RegisterLoaderSmpWindows();
    waste::RegisterLoadFromPtkWindows();
}
