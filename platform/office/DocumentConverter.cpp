#include "platform/office/DocumentConverter.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

constexpr int ConversionTimeoutMs = 120000;

QString ConverterProgram()
{
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(name));
        if (!program.isEmpty())
            return program;
    }
    return {};
}

}   // namespace

bool IsBinaryWordDocument(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("doc"), Qt::CaseInsensitive) == 0;
}

QString ConvertToDocx(const QString& path)
{
    const QString program = ConverterProgram();
    if (program.isEmpty())
        return {};
    const QFileInfo source(path);
    // A profile of its own, so that a word processor the user has open does not take the job over.
    QTemporaryDir profile;
    if (!profile.isValid())
        return {};
    QProcess converter;
    converter.start(program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("docx"),
                              QStringLiteral("--outdir"), source.absolutePath(), source.absoluteFilePath()});
    if (!converter.waitForFinished(ConversionTimeoutMs)) {
        converter.kill();
        converter.waitForFinished();
        return {};
    }
    const QString target = source.absolutePath() + QLatin1Char('/') + source.completeBaseName() + QStringLiteral(".docx");
    return converter.exitCode() == 0 && QFileInfo::exists(target) ? target : QString();
}
