#include "outside/catlib/ClassifierCaptions.h"

#include <QHash>

QString ClassifierTitle(const QString& table)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("B0002"), QStringLiteral("Природопользователи")},
        {QStringLiteral("B0100"), QStringLiteral("Цеха и подразделения")},
        {QStringLiteral("KLCITY"), QStringLiteral("Субъекты РФ и города")},
        {QStringLiteral("KLCPO"), QStringLiteral("Цели поступления и обращения с отходами")},
        {QStringLiteral("KLEIK"), QStringLiteral("Единицы измерения")},
        {QStringLiteral("KLEIOT"), QStringLiteral("Единицы удельных нормативов образования отходов")},
        {QStringLiteral("KLNO"), QStringLiteral("Операции хранения отходов")},
        {QStringLiteral("KLO786"), QStringLiteral("Федеральный классификационный каталог отходов")},
        {QStringLiteral("KLOBRO"), QStringLiteral("Виды объектов хранения и захоронения")},
        {QStringLiteral("KLOKATO"), QStringLiteral("ОКАТО")},
        {QStringLiteral("KLOKVED"), QStringLiteral("ОКВЭД")},
        {QStringLiteral("KLOSO"), QStringLiteral("Группы опасных свойств отходов")},
        {QStringLiteral("KLPROIZ"), QStringLiteral("Производства")},
        {QStringLiteral("KLREG"), QStringLiteral("Субъекты РФ и районы")},
        {QStringLiteral("KLRPN"), QStringLiteral("Подразделения Росприроднадзора")},
        {QStringLiteral("KLSV"), QStringLiteral("Вещества")},
        {QStringLiteral("KLTPO"), QStringLiteral("Территориальные признаки поступления отходов")},
        {QStringLiteral("KLTT"), QStringLiteral("Типы трубопроводов")},
        {QStringLiteral("KLZAV"), QStringLiteral("Загрязняющие вещества атмосферного воздуха")},
        {QStringLiteral("SPISOK"), QStringLiteral("Предприятия")},
    };
    const QString name = names.value(table.toUpper());
    return name.isEmpty() ? QStringLiteral("Классификатор") : QStringLiteral("Классификатор: ") + name;
}

QString ClassifierColumnCaption(const QString& column, bool key)
{
    static const QHash<QString, QString> headings{
        {QStringLiteral("NAME"), QStringLiteral("Наименование")},
        {QStringLiteral("PNAZ"), QStringLiteral("Наименование")},
        {QStringLiteral("NAIP"), QStringLiteral("Наименование")},
        {QStringLiteral("NAMEK"), QStringLiteral("Наименование")},
        {QStringLiteral("FNAME"), QStringLiteral("Наименование")},
        {QStringLiteral("SNAZ"), QStringLiteral("Краткое наименование")},
        {QStringLiteral("SNAME"), QStringLiteral("Краткое наименование")},
        {QStringLiteral("KODP"), QStringLiteral("Код предприятия")},
        {QStringLiteral("INN"), QStringLiteral("ИНН")},
        {QStringLiteral("CAS"), QStringLiteral("CAS")},
        {QStringLiteral("OKTMO"), QStringLiteral("ОКТМО")},
        {QStringLiteral("OKATO"), QStringLiteral("ОКАТО")},
    };
    const QString heading = headings.value(column.toUpper());
    return heading.isEmpty() && key ? QStringLiteral("Код") : heading;
}
