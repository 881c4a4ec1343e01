#include "modules/fees/core/payments/AccountSettings.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"

#include "platform/text/TextRoutines.h"

namespace feecalc {

namespace {

constexpr int OkatoLength = 11;
constexpr int SwitchConstIds[] = {500202, 500203, 500204};
const QString OkatoRowName = QStringLiteral("Отбор по ОКАТО");

int FamilyOf(int settingsMode)
{
    return OkatoSelectionConstId(settingsMode) / 100;
}

void InsertConst(int id, const QString& text, int value)
{
    DM->ExecSqlText(QStringLiteral("insert into CONST (ID, TEXT, VAL, OUT) values (:ID, :TEXT, :VAL, 1)"),
                    {id, text, QString::number(value)});
}

}   // namespace

QStringList OkatoSelectionModeNames()
{
    return {QStringLiteral("полный"),          QStringLiteral("без последних \"0\""),
            QStringLiteral("2 первые цифры"),  QStringLiteral("4 первые цифры"),
            QStringLiteral("5 первых цифр"),   QStringLiteral("отключен")};
}

int OkatoSelectionConstId(int settingsMode)
{
    switch (settingsMode) {
    case 1: return 500301;
    case 2: return 500401;
    default: return 500201;
    }
}

int ReadConstNumber(int id)
{
    bool number = false;
    const int value =
        DM->QueryFirstValue(QStringLiteral("select VAL from CONST where ID = :ID"), {id}).trimmed().toInt(&number);
    return number ? value : 0;
}

TAccountSettings ReadAccountSettings(int settingsMode)
{
    TAccountSettings settings;
    const int mode = ReadConstNumber(OkatoSelectionConstId(settingsMode));
    settings.OkatoMode = mode >= OkatoWhole && mode <= OkatoOff ? mode : OkatoWhole;
    if (settingsMode == 0) {
        settings.KppAnalysisOff = ReadConstNumber(SwitchConstIds[0]) == 1;
        settings.ShowAddInfo = ReadConstNumber(SwitchConstIds[1]) == 1;
        settings.HideLegend = ReadConstNumber(SwitchConstIds[2]) == 1;
    }
    return settings;
}

void SaveAccountSettings(int settingsMode, const TAccountSettings& settings)
{
    DM->ExecSqlText(QStringLiteral("delete from CONST where cast(ID as varchar(11)) starting with :FAMILY"),
                    {QString::number(FamilyOf(settingsMode))});
    InsertConst(OkatoSelectionConstId(settingsMode), OkatoRowName, settings.OkatoMode);
    if (settingsMode != 0)
        return;
    if (settings.KppAnalysisOff)
        InsertConst(SwitchConstIds[0], QStringLiteral("Выключить анализ КПП"), 1);
    if (settings.ShowAddInfo)
        InsertConst(SwitchConstIds[1], QStringLiteral("Показывать доп. информацию"), 1);
    if (settings.HideLegend)
        InsertConst(SwitchConstIds[2], QStringLiteral("Скрыть легенду"), 1);
}

QString RegionOkatoForSelection()
{
    QString okato = FS.Region;
    if (!FS.RegionFromOkato) {
        okato = DM->QueryFirstValue(QStringLiteral("select OKATO from KLREG where KOD = :KOD"), {FS.Region}).trimmed();
        if (FS.Region.size() == 2)
            okato = okato.left(2);
    }
    return okato.size() < OkatoLength ? PadRightWith(QLatin1Char('0'), okato, OkatoLength) : okato;
}

QString OkatoSelectionText(const QString& okato, int mode)
{
    switch (mode) {
    case OkatoWithoutZeros: return DropTrailingZeros(okato);
    case OkatoFirstTwo: return okato.left(2);
    case OkatoFirstFour: return okato.left(4);
    case OkatoFirstFive: return okato.left(5);
    case OkatoOff: return {};
    default: return okato;
    }
}

}   // namespace feecalc
