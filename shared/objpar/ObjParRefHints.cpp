#include "shared/objpar/ObjParRefHints.h"

#include <QStringList>

QString FormulaHint()
{
    return QStringList{
        QStringLiteral("- SQL запрос с параметрами, возвращает при RC=0 расчитанное значение в VAL"),
        QStringLiteral(" Входные параметры"),
        QStringLiteral("  VALIND - индекс значения (VAL,VAL1,VAL2)"),
        QStringLiteral("  KODP - Код предприятия (при вызове задачи)"),
        QStringLiteral("  VARIANT  - Вариант расчет (по умолчанию 0)"),
        QStringLiteral("  YEAR_ - год расчета  "),
        QStringLiteral("  TASK - задача"),
        QStringLiteral("  UID - униальный ID записи с которой вызывается расчет"),
        QStringLiteral("  Поля функции OBJ_PAR_DATA (TASK,UID,GR,IND,BLK,PARTYP,"),
        QString(),
        QStringLiteral("-\"=\"<формула вычисления > вычисление операций последовательное..."),
        QStringLiteral("  где <число> - ссылка на значение параметр данного объекта"),
        QStringLiteral("         !<число> - константа"),
        QStringLiteral("         ?<Условие>|<значение при true>|<значение при false>"),
    }.join(QLatin1Char('\n'));
}

QString DataSourceHint()
{
    return QStringList{
        QStringLiteral("5-Классификатор"),
        QStringLiteral("  <Классификатор(таблица)>;<KeyField>;<DataField>;<FilterStr>;<Position>"),
        QStringLiteral("    в FilterStr и Position $- признак того, что данные подставляются из параметра с указнным индексом"),
        QStringLiteral("    Первая строка - информация о вызываемом классификаторе"),
        QStringLiteral("    Вторая и последующие - заполнение параметров из дополнительных полей классификатора"),
        QStringLiteral("          Классификатор(таблица);KeyField;DataField;индекс параметра"),
        QString(),
        QStringLiteral("6-Локальный список - перечисление через Enter или \";\"  значений списка"),
        QString(),
        QStringLiteral("7-Вызов подзадачи из библиотеки "),
        QStringLiteral("  <Бибилотека>;<Задача>"),
    }.join(QLatin1Char('\n'));
}

QString KindDescription(int kind, bool entering)
{
    switch (kind) {
    case 5: {
        QStringList lines{
            QStringLiteral("Вызов классификатора в виде: <Имя классификатора>;<Ключевое поле>;<Поле обозначений (наименований)>;"
                           "<Строка фильтра>;<Позиция>"),
            QStringLiteral("   Строка фильтра: <$Iиндекс> - данные из строки с индексом <индекс>(числовое),<$Sиндекс> - данные "
                           "из строки с индексом <индекс>(строковое)"),
        };
        if (entering)
            lines << QStringLiteral("  Дополнительные строки - Заполнение сопутсвующих параметров <Имя классификатора>;"
                                    "<Ключевое поле>;<Поле с сопутствующим значением>;<индекс параметра>;<Строка с фильтром>");
        return lines.join(QLatin1Char('\n'));
    }
    case 6: return QStringLiteral("Локальный список выбираемых данных. Элементы отделяются переводом строки");
    case 7: return QStringLiteral("Вызов функции из бибилотеки (вызов методики)");
    case 10:
        return QStringLiteral("Локальный список отображения группы (по умолчанию при пустом \"Свернуть\" \"Развернуть\")");
    case 13: return entering ? QStringLiteral("Номер объекта") : QStringLiteral("Номер структуры");
    case 14:
        if (!entering)
            return {};
        return QStringList{
            QStringLiteral("Структура из классификатора - Описание - строки в Источнике данных"),
            QStringLiteral("<Классфикатор>;<поле ID>/Order BY <Поле>;<поле Name>;<фильтр>"),
            QStringLiteral("Строки будут с индексом ID записи о структуре+номер из 2 параметра ..."),
        }.join(QLatin1Char('\n'));
    default: return {};
    }
}

bool KindHasDataSource(int kind)
{
    switch (kind) {
    case 5: case 6: case 7: case 10: case 12: case 13: case 14: return true;
    default: return false;
    }
}
