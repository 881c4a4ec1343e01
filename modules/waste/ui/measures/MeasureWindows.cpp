#include "modules/waste/ui/measures/MeasureWindows.h"

#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/measures/AntiFailureWaste.h"
#include "modules/waste/ui/measures/CompositionForm.h"
#include "modules/waste/ui/measures/DeToxInfoWnd.h"
#include "modules/waste/ui/measures/Recycle.h"
#include "modules/waste/ui/measures/WasteSystemateWnd.h"

#include "shared/forms/MessageForm.h"

namespace waste {

void RegisterMeasureWindows()
{
    RegisterOpener(QStringLiteral("ShowDeToxInfoWnd"), [](const QVariantList& args) {
        ShowDeToxInfoWnd(args.value(0).toString(), args.value(1).toInt());
        return QString();
    });
    RegisterOpener(QStringLiteral("ShowCompositionWnd"), [](const QVariantList& args) {
        ShowInventoryWindow(new TCompositionWnd(nullptr, args.value(0).toString()), true);
        return QString();
    });
    RegisterOpener(QStringLiteral("ShowRecycleWnd"), [](const QVariantList& args) {
        ShowInventoryWindow(new TRecycleWnd(nullptr, args.value(0).toString()), true);
        return QString();
    });
    RegisterOpener(QStringLiteral("ShowWasteSystemateWnd"), [](const QVariantList&) {
        auto* window = new TWasteSystemateWnd(nullptr);
        window->setWindowState(Qt::WindowMaximized);
        FreeMessageWindow();
        window->SetToTop();
        window->ShowModal();
        delete window;
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TDeToxInfoWnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TDeToxInfoWnd(nullptr, args.value(0).toString());
    });
    RegisterWindowFactory(QStringLiteral("TAntiFailure1Wnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TAntiFailure1Wnd(nullptr, args.value(0).toString());
    });
    RegisterWindowFactory(QStringLiteral("TCompositionWnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TCompositionWnd(nullptr, args.value(0).toString());
    });
    RegisterWindowFactory(QStringLiteral("TRecycleWnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TRecycleWnd(nullptr, args.value(0).toString());
    });
    RegisterWindowFactory(QStringLiteral("TWasteSystemateWnd"), [](const QVariantList&) -> TVestraForm* {
        return new TWasteSystemateWnd(nullptr);
    });
}

}   // namespace waste
