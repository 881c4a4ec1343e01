#include "outside/host/ModuleCaptions.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

QString ModuleCaption(const QString& libraryName)
{
    static const QHash<QString, QString> captions = {
        {QStringLiteral("airguard"), QStringLiteral("Охрана атмосферного воздуха")},
        {QStringLiteral("methodbook"), QStringLiteral("Методики расчета выбросов")},
        {QStringLiteral("heldra"), QStringLiteral("Аварии на опасных производственных объектах")},
        {QStringLiteral("limit"), QStringLiteral("Отходы производства и потребления")},
        {QStringLiteral("feecalc"), QStringLiteral("Плата за негативное воздействие")},
        {QStringLiteral("emissionfee"), QStringLiteral("Плата за выбросы")},
        {QStringLiteral("permitload"), QStringLiteral("Разрешения на выбросы")},
        {QStringLiteral("impactreg"), QStringLiteral("Объекты негативного воздействия")},
        {QStringLiteral("prodref"), QStringLiteral("Производство и продукция")},
        {QStringLiteral("landuse"), QStringLiteral("Землепользование")},
        {QStringLiteral("hydrouse"), QStringLiteral("Водопользование")},
        {QStringLiteral("pipes"), QStringLiteral("Трубопроводы")},
        {QStringLiteral("brigadeplan"), QStringLiteral("Аварийные бригады")},
        {QStringLiteral("damrisk"), QStringLiteral("Безопасность гидротехнических сооружений")},
        {QStringLiteral("powerdoc"), QStringLiteral("Энергетический паспорт")},
        {QStringLiteral("naturecard"), QStringLiteral("Экологический паспорт")},
        {QStringLiteral("sludge"), QStringLiteral("Шламы и осадки")},
        {QStringLiteral("econsheet"), QStringLiteral("Экологические таблицы")},
        {QStringLiteral("formfour"), QStringLiteral("Форма 4-ОС")},
        {QStringLiteral("expert"), QStringLiteral("Экологическая экспертиза")},
        {QStringLiteral("climate"), QStringLiteral("Метеонаблюдения")},
        {QStringLiteral("paperflow"), QStringLiteral("Документооборот")},
        {QStringLiteral("tattler"), QStringLiteral("Журнал")},
        {QStringLiteral("catlib"), QStringLiteral("Классификаторы")},
        {QStringLiteral("wastecat"), QStringLiteral("Каталог отходов")},
        {QStringLiteral("dumpsites"), QStringLiteral("Объекты размещения отходов")},
        {QStringLiteral("permitdesk"), QStringLiteral("Лицензии")},
        {QStringLiteral("vura"), QStringLiteral("Ликвидация разливов нефти")},
        {QStringLiteral("watchpost"), QStringLiteral("Мониторинг")},
        {QStringLiteral("airtwo"), QStringLiteral("Разрешения на выбросы в атмосферный воздух")},
        {QStringLiteral("statereg"), QStringLiteral("Государственный учет объектов негативного воздействия")},
        {QStringLiteral("water"), QStringLiteral("Водные объекты")},
        {QStringLiteral("basicinfo"), QStringLiteral("Общие сведения о природопользователе")},
        {QStringLiteral("blastlib"), QStringLiteral("Ведомость дефектов")},
        {QStringLiteral("substinfo"), QStringLiteral("Параметры вещества")},
        {QStringLiteral("slicer"), QStringLiteral("Разрезка рисунка на листы A4")},
        {QStringLiteral("dispbridge2"), QStringLiteral("Передача источников в программу расчета рассеивания 2")},
        {QStringLiteral("dispbridge3"), QStringLiteral("Передача источников в программу расчета рассеивания 3")},
    };
    return captions.value(libraryName.toLower());
}

QHash<QString, QString> ListedTaskNames(const QString& folder, const QString& libraryName)
{
    QHash<QString, QString> names;
    QFile file(QDir(folder).filePath(QStringLiteral("task-names.tsv")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    const QString library = libraryName.toLower();
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char('\t'));
        if (fields.size() == 3 && fields.at(0) == library && !fields.at(2).isEmpty())
            names.insert(fields.at(1), fields.at(2));
    }
    return names;
}

QString OpenedFromModulesText(const QString& folder)
{
    static const struct
    {
        const char* library;
        const char* users;
    } opened[] = {
        {"substinfo", "heldra, permitload, pipes"},
        {"slicer", "heldra"},
        {"dispbridge2", "airguard"},
        {"dispbridge3", "airguard"},
    };
    QStringList lines;
    for (const auto& library : opened) {
        const QString name = QString::fromLatin1(library.library);
        if (QFile::exists(QDir(folder).filePath(name + QStringLiteral(".so"))))
            lines << QStringLiteral("%1 (%2): из модулей %3").arg(ModuleCaption(name), name, QString::fromLatin1(library.users));
    }
    return lines.isEmpty() ? QString() : QStringLiteral("Открываются из других модулей: ") + lines.join(QStringLiteral("; "));
}

THostTask UnlistedLibraryTask(const QString& libraryName)
{
    if (libraryName.compare(QLatin1String("basicinfo"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("924"), QStringLiteral("Общие сведения о природопользователе")};
    return {};
}
