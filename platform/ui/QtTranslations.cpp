#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Texts of Qt that its Russian translation lacks: the type column of the file dialogs.
class TMissingQtTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const QHash<QByteArray, QString> texts{
            {"Folder", QStringLiteral("Папка")}, {"File", QStringLiteral("Файл")},
            {"%1 File", QStringLiteral("Файл %1")}, {"Drive", QStringLiteral("Диск")},
            {"Shortcut", QStringLiteral("Ярлык")}, {"Unknown", QStringLiteral("Неизвестный")}};
        return texts.value(QByteArray(source));
    }
};

}   // namespace

bool InstallQtTranslations()
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    QCoreApplication::installTranslator(new TMissingQtTexts(QCoreApplication::instance()));
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(russian, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
