#include "modules/landuse/ui/OutsideStarters.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace landuse {

namespace {

TUrlOpener& urlOpener()
{
    static TUrlOpener opener;
    return opener;
}

TProgramStarter& programStarter()
{
    static TProgramStarter starter;
    return starter;
}

}   // namespace

void SetUrlOpener(TUrlOpener opener)
{
    urlOpener() = std::move(opener);
}

void SetProgramStarter(TProgramStarter starter)
{
    programStarter() = std::move(starter);
}

void OpenUrl(const QString& url)
{
    if (urlOpener())
        urlOpener()(url);
    else
        QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void StartProgram(const QString& program, const QStringList& arguments)
{
    if (programStarter())
        programStarter()(program, arguments);
    else
        QProcess::startDetached(program, arguments);
}

}   // namespace landuse
