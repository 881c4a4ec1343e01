#include "modules/waste/ui/registers/RegisterCommon.h"

#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/sites/SiteRegister.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/registers/RegisterDialogs.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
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

QString PickSourceDocument(const QString& name, const QString& start)
{
    if (!Siblings.CatShowIST)
        return QString();
    unsigned char result[ShortStringSize] = {};
    unsigned char position[ShortStringSize];
    ToShortString(start, position);
    Siblings.CatShowIST(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                        ToWin1251(WS.DbPath).constData(), ToWin1251(name).constData(), 1, 1, position);
    return FromShortString(result).trimmed();
}

QString PickDumpsites(const QString& name, int flag1, int flag2, const QString& filter, const QString& start)
{
    return pick(Siblings.DumpShowKl, name, flag1, flag2, filter, start);
}

QComboBox* AddRegionBox(QBoxLayout* row, QWidget* parent)
{
    row->addWidget(new QLabel(QStringLiteral("Субъект РФ:"), parent));
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("RegionBox"));
    row->addWidget(box, 1);
    return box;
}

void AddCodeFilterItems(QMenu* menu, QWidget* window, const QString& alias, std::function<void(const TNamedSql&)> apply)
{
    for (const auto& [caption, kind, column] : {std::tuple{"по коду объекта НВОС", 2, "REGN"}, {"по ИНН", 3, "INN"}}) {
        const QString field = alias + QLatin1Char('.') + QString::fromLatin1(column);
        const int askKind = kind;
        QObject::connect(menu->addAction(QString::fromUtf8(caption)), &QAction::triggered, window,
                         ShowingErrors(window, [field, askKind, apply] {
                             const QString answer = AskRegisterCode(QString(), askKind);
                             if (!answer.isEmpty())
                                 apply({field + QStringLiteral(" starting with cast(:pX0 as varchar(30))"),
                                        {{QStringLiteral("pX0"), answer}}});
                         }));
    }
    QObject::connect(menu->addAction(QStringLiteral("Отключить отбор")), &QAction::triggered, window,
                     ShowingErrors(window, [apply] { apply({}); }));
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
