#include "outside/host/ModuleCaptions.h"

#include <QHash>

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
    };
    return captions.value(libraryName.toLower());
}

THostTask UnlistedLibraryTask(const QString& libraryName)
{
    if (libraryName.compare(QLatin1String("basicinfo"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("924"), QStringLiteral("Общие сведения о природопользователе")};
    return {};
}
