#include "modules/viewers/core/NatureUserShim.h"

#include <QStringList>

namespace viewers {

void TNatureUserShim::SetFactory(const QString& code)
{
    kodp_ = code;
    SetParam(QStringLiteral("KODP"), code);
}

int TNatureUserShim::Show(const QString& kodp, const QString& region, const QString& task, const TShowNu& showNu)
{
    kodp_ = kodp;
    region_ = region;
    bool number = false;
    const int code = task.section(QLatin1Char(';'), 0, 0).trimmed().toInt(&number);
    if (!number || code != 924)
        return 0;
    return callShowNu(kodp_, 1, 0, showNu) ? 1 : 0;
}

QString TNatureUserShim::ShowKl(int mode, int flag, const QString& key, const TShowNu& showNu)
{
    // kod='value': the first five characters and the last one go.
    kodp_ = key.size() > 6 ? key.mid(5, key.size() - 6) : QString();
    if (kodp_.isEmpty())
        kodp_ = Param(QStringLiteral("KODP"));
    region_ = Param(QStringLiteral("REG"));
    return callShowNu(kodp_, mode, flag, showNu) ? kodp_ : QString();
}

bool TNatureUserShim::callShowNu(const QString& kodp, int mode, int flag, const TShowNu& showNu)
{
    const std::optional<QString> code = showNu ? showNu(kodp, region_, mode, flag) : std::nullopt;
    if (!code || code->isEmpty())
        return false;
    kodp_ = *code;
    return true;
}

}   // namespace viewers
