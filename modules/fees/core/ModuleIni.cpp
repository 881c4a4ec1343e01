#include "modules/fees/core/ModuleIni.h"

#include "modules/fees/core/FeeState.h"

#include "platform/files/Folders.h"
#include "platform/files/IniFile.h"
#include "platform/files/UserConfig.h"

#include <QDir>

namespace feecalc {

namespace {

const QString Payment = QStringLiteral("PAYMENT");

}   // namespace

void ReadModuleSettings()
{
    try {
        const TIniFile ini(FS.IniFileName);
        FS.VillageLevel = ini.ReadInteger(QStringLiteral("PARAMS"), QStringLiteral("VILLAGE"), 0);
        FS.RegionList = ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("REGIONS"), QString());
        FS.ProjectMode = ini.ReadInteger(QStringLiteral("APPPARAMS"), QStringLiteral("PROJECT"), 0);
        FS.NotifyPort = ini.ReadInteger(QStringLiteral("DBPARAMS"), QStringLiteral("PORT"), 30009);
        FS.NoSetStatus02 = ini.ReadInteger(Payment, QStringLiteral("NoSetStatus02"), 0) == 1;
        FS.PaymentFillRules.CheckKpp = ini.ReadInteger(Payment, QStringLiteral("isKPP"), 1) == 1;
        FS.PaymentFillRules.CheckOkato = ini.ReadInteger(Payment, QStringLiteral("isOKATO"), 1) == 1;
        FS.PaymentFillRules.CheckTotal = ini.ReadInteger(Payment, QStringLiteral("isAMOUNT"), 1) == 1;
        FS.PaymentFillRules.DefaultKbk = ini.ReadString(Payment, QStringLiteral("defKBK"), QString());
        FS.AutoCreateVTSettings = ini.ReadInteger(Payment, QStringLiteral("AutoCreateVTSettings"), 0);
        FS.ShowNote = 0;
        if (!FS.RegionList.isEmpty() && FS.RegionList != QLatin1String(";"))
            FS.RegionList += QLatin1Char(';');
    } catch (...) {
        FS.VillageLevel = 0;
    }
}

void WriteModuleSettings()
{
    try {
        TIniFile ini(FS.IniFileName);
        const auto flag = [](bool value) { return value ? 1 : 0; };
        ini.WriteInteger(Payment, QStringLiteral("SHOWNOTE"), FS.ShowNote);
        ini.WriteInteger(Payment, QStringLiteral("NoSetStatus02"), flag(FS.NoSetStatus02));
        ini.WriteInteger(Payment, QStringLiteral("isKPP"), flag(FS.PaymentFillRules.CheckKpp));
        ini.WriteInteger(Payment, QStringLiteral("isOKATO"), flag(FS.PaymentFillRules.CheckOkato));
        ini.WriteInteger(Payment, QStringLiteral("isAMOUNT"), flag(FS.PaymentFillRules.CheckTotal));
        ini.WriteString(Payment, QStringLiteral("defKBK"), FS.PaymentFillRules.DefaultKbk);
        ini.WriteInteger(Payment, QStringLiteral("AutoCreateVTSettings"), FS.AutoCreateVTSettings);
    } catch (...) {
        // the settings stay as the file has them
    }
}

QString UserConfigFileName()
{
    return QDir(HomeFolder()).filePath(QStringLiteral(".korveco/") +
                                       (FS.AppType == 2 ? QStringLiteral("mossgate.conf") : QStringLiteral("vestra.conf")));
}

void ReadUserConfig()
{
    const QString file = UserConfigFileName();
    const QString properties = QStringLiteral("properties");
    FS.RegionList = ReadConfFileString(file, properties, QStringLiteral("regions"), FS.RegionList);
    FS.OkatoRegionList = ReadConfFileString(file, properties, QStringLiteral("okato-regions"), FS.OkatoRegionList);
}

}   // namespace feecalc
