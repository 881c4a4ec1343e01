#include "modules/waste/ui/registers/RegisterCommon.h"

#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/sites/SiteRegister.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace waste {

namespace {

int& openRegisterWindows()
{
    static int count = 0;
    return count;
}

TUrlOpener& urlOpener()
{
    static TUrlOpener opener;
    return opener;
}

QString pick(ShowKlFunc picker, const QString& name, int flag1, int flag2, const QString& filter, const QString& start)
{
    if (!picker)
        return QString();
    unsigned char result[ShortStringSize] = {};
    unsigned char position[ShortStringSize];
    ToShortString(start, position);
    picker(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
           ToWin1251(WS.DbPath).constData(), ToWin1251(name).constData(), std::uint8_t(flag1), std::uint8_t(flag2),
           ToWin1251(filter).constData(), position);
    return FromShortString(result).trimmed();
}

}   // namespace

void SetUrlOpener(TUrlOpener opener)
{
    urlOpener() = std::move(opener);
}

void OpenRegisterSite(QWidget* parent, TRegisterSite site, const QString& path)
{
    const QString host = RegisterSiteHost(site);
    if (host.isEmpty()) {
        QMessageBox::information(parent, QStringLiteral("Сообщение..."),
                                 QStringLiteral("Адрес сайта не задан: укажите его в файле настроек модуля (раздел "
                                                "REGISTERS, параметр ") +
                                     RegisterSiteKey(site) + QStringLiteral(")."));
        return;
    }
    const QString url = host + path;
    if (urlOpener())
        urlOpener()(url);
    else
        QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

QString PickCatalogue(const QString& name, int flag1, int flag2, const QString& filter, const QString& start)
{
    const QString code = pick(Siblings.CatShowKl, name, flag1, flag2, filter, start);
    if (Siblings.CatCloseKl)
        Siblings.CatCloseKl();
    return code;
}

QString PickDumpsites(const QString& name, int flag1, int flag2, const QString& filter, const QString& start)
{
    return pick(Siblings.DumpShowKl, name, flag1, flag2, filter, start);
}

QStringList FillRegionBox(QComboBox* box, const QString& select)
{
    QStringList keys;
    const QSignalBlocker blocker(box);
    box->clear();
    for (const QStringList& row : SelectRowTexts(select, {})) {
        box->addItem(row.value(0));
        keys.append(row.value(1).left(2));
    }
    box->addItem(QStringLiteral("РФ"));
    keys.append(QStringLiteral("00"));
    return keys;
}

int RegionIndex(const QStringList& keys, const QString& key)
{
    return key.size() < 2 ? -1 : int(keys.indexOf(key.left(2)));
}

TOpenRegisterWindow::TOpenRegisterWindow()
{
    if (openRegisterWindows()++ == 0)
        SetCallbackWindowOpen(TCallbackWindow::Registers, true);
}

TOpenRegisterWindow::~TOpenRegisterWindow()
{
    if (--openRegisterWindows() == 0)
        SetCallbackWindowOpen(TCallbackWindow::Registers, false);
}

void ShowFeeTask(const QString& kodp, int task)
{
    if (!Siblings.FeeShow || kodp.isEmpty())
        return;
    const QString text = QString::number(task) + QLatin1Char(';') + QString::number(WS.AppType) + QStringLiteral(";1;");
    Siblings.FeeShow(ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                     ToWin1251(WS.DbPath).constData(), ToWin1251(kodp).constData(),
                     QByteArray::number(WS.Year).constData(), ToWin1251(WS.Region).constData(),
                     ToWin1251(text).constData());
}

}   // namespace waste
