#include "modules/waste/ui/form2tp/F2tpPickers.h"

#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"

#include "modules/waste/core/DM.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"

#include <QByteArray>

namespace waste {

namespace {

QString SourceWasteFilter()
{
    return WS.Kodp + QLatin1Char(';') + FormatDateText(1, 1, 2030, QStringLiteral("."));
}

QStringList Lines(const QByteArray& buffer)
{
    QStringList codes;
    for (const QString& line : FromWin1251(buffer.constData()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty())
            codes << line.trimmed();
    return codes;
}

QStringList MultiPick(ShowKlMFunc pick, const QString& name, int flag1, int flag2, const QString& filter,
                      const QString& current, bool* confirmed)
{
    QByteArray buffer(ShowKlMBufferSize, '\0');
    unsigned char position[ShortStringSize];
    ToShortString(current, position);
    const bool chosen = pick(ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                             ToWin1251(WS.DbPath).constData(), ToWin1251(name).constData(), buffer.data(),
                             std::uint8_t(flag1), std::uint8_t(flag2), ToWin1251(filter).constData(), position) != 0;
    const QStringList codes = chosen ? Lines(buffer) : QStringList();
    if (confirmed)
        *confirmed = chosen && !codes.isEmpty();
    return codes;
}

}   // namespace

QStringList PickClassifierCodes(const QString& name, int flag1, int flag2, const QString& filter,
                                const QString& current)
{
    return MultiPick(Siblings.CatShowKlM, name, flag1, flag2, filter, current, nullptr);
}

QString PickSourceWaste(const QString& current)
{
    unsigned char result[ShortStringSize] = {};
    unsigned char position[ShortStringSize];
    ToShortString(current, position);
    Siblings.WasteCatShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                            ToWin1251(WS.DbPath).constData(), "klotx", 1, 1,
                            ToWin1251(SourceWasteFilter()).constData(), position);
    return FromShortString(result).trimmed();
}

QStringList PickSourceWastes(const QString& current, bool* confirmed)
{
    return MultiPick(Siblings.WasteCatShowKlM, QStringLiteral("klotx"), 1, 1, SourceWasteFilter(), current, confirmed);
}

void ShowNatureUserInfo(const QString& kod)
{
    unsigned char result[ShortStringSize] = {};
    Siblings.BasicShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                         ToWin1251(WS.DbPath).constData(), "", 1, 1,
                         ToWin1251(QStringLiteral("kod=") + SqlTextLiteral(kod)).constData());
}

QString PickNatureUser()
{
    unsigned char result[ShortStringSize] = {};
    Siblings.BasicShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                         ToWin1251(WS.DbPath).constData(), "", 0, 1, "");
    return FromShortString(result).trimmed();
}

void ApplyFkkoCode(TDataSet* lines, const QString& code)
{
    if (lines->IsEmpty())
        lines->Append();
    else
        lines->Edit();
    lines->FieldByName(QStringLiteral("KTV"))->SetAsString(code);
    lines->FieldByName(QStringLiteral("NKTV"))->SetAsString(
        DM->GetSqlValue(QStringLiteral("select NAME from KLO786 where KTV = ?"), QVariantList{code}));
    if (!code.endsWith(QLatin1Char('0')) && code.back().isDigit())
        lines->FieldByName(QStringLiteral("KL_OP"))->SetAsInteger(code.back().digitValue());
    lines->Post();
}

void ApplyPropertyGroup(TDataSet* lines, const QString& kso)
{
    lines->Edit();
    lines->FieldByName(QStringLiteral("KSO"))->SetAsString(kso);
    lines->FieldByName(QStringLiteral("NKSO"))->SetAsString(
        DM->GetSqlValue(QStringLiteral("select NAME from KLOSO where KSO = ?"), QVariantList{kso}));
    lines->Post();
}

void ClearPropertyGroup(TDataSet* lines)
{
    lines->Edit();
    lines->FieldByName(QStringLiteral("KSO"))->Clear();
    lines->FieldByName(QStringLiteral("NKSO"))->Clear();
    lines->Post();
}

}   // namespace waste
