// The menu buttons of the fee windows ("Печать", "Заполнить", "Файл" of a docked window and the
// rest): a press on a button's main part opens its menu or runs the button's own item, never nothing.

#include "FeeFixture.h"

#include "modules/fees/ui/declaration/AdvancePaymentCalcWnd.h"
#include "modules/fees/ui/declaration/GlobalTitleWnd.h"
#include "modules/fees/ui/declaration/PaymentTitleWnd.h"
#include "modules/fees/ui/declaration/PrepaidWnd.h"
#include "modules/fees/ui/flaring/MainPNG.h"
#include "modules/fees/ui/payments/AdminWRWnd.h"
#include "modules/fees/ui/payments/CertifWnd.h"
#include "modules/fees/ui/payments/NonIdentPaymentsWnd.h"
#include "modules/fees/ui/payments/PArrivalWnd.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"
#include "modules/fees/ui/payments/RedemptionWnd.h"
#include "modules/fees/ui/waste/OtxPlata.h"
#include "modules/fees/ui/waste/PaymentForm.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace feecalc;

namespace {

class MenuButtonsTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Kodp = QStringLiteral("0000001");
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2019");
        FS.AppType = 1;
        FS.WinUser = QStringLiteral("engineer");
    }
    void TearDown() override
    {
        while (DM)
            CloseFeeData();
    }
};

// The captions of the window's shown menu buttons whose main part does nothing: a button that drops
// its menu down must show it on a press; any other must run an item that is not the menu itself.
QStringList SilentMenuButtons(QWidget& window)
{
    QStringList silent;
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        QMenu* menu = button->menu();
        if (!menu || !button->isVisibleTo(&window) || !button->isEnabled() || menu->actions().isEmpty())
            continue;
        if (button->popupMode() != QToolButton::InstantPopup) {
            if (!button->defaultAction() || button->defaultAction() == menu->menuAction())
                silent << button->text();
            continue;
        }
        bool opened = false;
        QTimer::singleShot(0, &window, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = true;
                popup->close();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
        if (!opened)
            silent << button->text();
    }
    return silent;
}

TEST_F(MenuButtonsTest, EveryMenuButtonOfTheFeeWindowsDoesSomething)
{
    const std::pair<const char*, std::function<QWidget*()>> windows[] = {
        {"the waste fee", [] { return new TPaymentForm(nullptr, 0, 5); }},
        {"the waste fee of the declaration", [] { return new TPaymentForm(nullptr, 2, 5); }},
        {"the structure by regions", [] { return new TOtxPlata(1); }},
        {"the structure with its fee window", [] { return new TOtxPlata(2); }},
        {"the structure with its title sheet", [] { return new TOtxPlata(3); }},
        {"the calculation's title sheet", [] { return new TPaymentTitleWnd(nullptr, 0); }},
        {"the declaration's title sheet", [] { return new TPaymentTitleWnd(nullptr, 1); }},
        {"the declaration's analysis", [] { return new TGlobalTitleWnd(nullptr, 0); }},
        {"the flaring fee", [] { return new TMainPNGwnd(nullptr); }},
        {"the advance payments", [] { return new TPrepaidWnd(nullptr, 2019); }},
        {"the advance payment calculation", [] { return new TAdvancePaymentCalcWnd(nullptr); }},
        {"the personal account", [] { return new TPersonalAccountWnd(nullptr, false, QString()); }},
        {"the arrivals", [] { return new TPArrivalWnd(nullptr); }},
        {"the unidentified payments", [] { return new TNonIdentPaymentsWnd(nullptr); }},
        {"the certificates", [] { return new TCertifWnd(nullptr); }},
        {"the administrators' requests", [] { return new TAdminWRwnd(nullptr); }},
        {"the restructuring schedule", [] { return new TRedemptionWnd(nullptr, QStringLiteral("0000001"), QString(), false, 0); }},
    };
    for (const auto& [name, create] : windows) {
        std::unique_ptr<QWidget> window(create());
        window->resize(1900, 1000);   // every tool button in its bar, none in the bar's overflow
        window->show();
        QApplication::processEvents();
        const QStringList silent = SilentMenuButtons(*window);
        EXPECT_TRUE(silent.isEmpty()) << name << ": " << qPrintable(silent.join(QStringLiteral(", ")));
        window->close();
    }
}

}   // namespace
