#include "modules/fees/ui/payments/AccountLinks.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"

#include <QByteArray>
#include <QScopeGuard>

namespace feecalc {

namespace {

constexpr int ShortStringSize = 256;   // a result buffer of the pickers

// The picker-like call of a library with the module's connection.
void ShowLibraryList(ShowKlFunc show, const QString& name, std::uint8_t flag1, std::uint8_t flag2,
                     const QString& filter)
{
    unsigned char result[ShortStringSize] = {};
    const unsigned char position[1] = {0};
    show(result, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
         ToWin1251(name).constData(), flag1, flag2, ToWin1251(filter).constData(), position);
}

}   // namespace

void ShowGeneralInformation(TPersonalAccountWnd& window)
{
    ShowGeneralInformation(FS.Kodp);
    // retaining: the lists of the windows this account was opened from share the transaction and stay open
    DM->MainTR.CommitRetaining();
    window.UpdateData();
}

void ShowAccountHistory()
{
    if (Siblings.TattlerShowKl)
        ShowLibraryList(Siblings.TattlerShowKl, QStringLiteral("rizozur_uvure"), 0, 1,
                        QStringLiteral("and TASK=5002 and KODP starting ") + SqlTextLiteral(FS.Kodp));
}

void ShowDocumentFlow(TPersonalAccountWnd& window)
{
    if (!Siblings.PaperShowKl) {
        Show(&window, QMessageBox::Information, QStringLiteral("Сообщение..."),
             QStringLiteral("Модуль документооборота отсутствует или поврежден"));
        return;
    }
    ShowLibraryList(Siblings.PaperShowKl, QStringLiteral("DOCS_MAIN_BY_KIND"), 1, 1,
                    FS.Region + QLatin1Char(';') + FS.Kodp + QStringLiteral(";1;"));
}

void ShowKbkClassifier()
{
    if (Siblings.CatShowKl)
        ShowLibraryList(Siblings.CatShowKl, QStringLiteral("klkbk"), 1, 0, QString());
    CloseClassifier();
}

void ShowDeclaration()
{
    const QString main = DM->QueryFirstValue(QStringLiteral("select KODP from GETMAINPR(:pKODP)"), {FS.Kodp});
    if (main.isEmpty() || main == QLatin1String("0"))
        return;
    const QString previous = FS.Kodp;
    const auto restore = qScopeGuard([previous] { FS.Kodp = previous; });
    FS.Kodp = main;
    RunFeeOpener(QStringLiteral("ShowOtxPlataWindow"), {3});
}

void ShowAccountHelp()
{
    ShowPaymentHelp(QStringLiteral("p10.htm"));
}

void ShowRegulations()
{
    OpenHelpFile(FS.HelpFolder + QStringLiteral("help/payment_nmd.chm"), QStringLiteral("182.htm"));
}

}   // namespace feecalc
