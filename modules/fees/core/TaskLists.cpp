#include "modules/fees/core/TaskLists.h"

#include <QStringList>

namespace feecalc {

namespace {

const QString Feedback = QStringLiteral("Процентные отчисления от платы за негативное воздействие на окружающюю среду");
const QString FeeCalculation = QStringLiteral("Расчет платы за негативное воздействие на окружающюю среду");
const QString FinanceBlock = QStringLiteral("Блок финансово-экономического анализа");

struct TTreeLine
{
    int Depth;
    QString Caption;
    const char* Task;
};

// The four fee blocks every body of tree 9000 ends with.
QList<TTreeLine> FeeBlocks(int depth)
{
    return {{depth, Feedback, "5016"},
            {depth, QStringLiteral("Блок \"Атмосферный воздух\""), "5010"},
            {depth, QStringLiteral("Блок \"Вода\""), "5011"},
            {depth, QStringLiteral("Блок \"Отходы производства и потребления\""), "5009"},
            {depth, QStringLiteral("Отчетные формы"), "5502"}};
}

QString Lines(const QList<TTreeLine>& lines)
{
    QStringList texts;
    for (const TTreeLine& line : lines)
        texts << QString(line.Depth, QLatin1Char('\t')) + line.Caption + QLatin1String(line.Task);
    return texts.join(QStringLiteral("\r\n"));
}

QList<TTreeLine> FeeTreeBody(int appType, bool withEnterprise)
{
    if (appType != 2)
        return FeeBlocks(1);
    if (withEnterprise)
        return QList<TTreeLine>{{1, FinanceBlock, "0000"},
                                {2, QStringLiteral("Лицевой счет природопользователя"), "5002"},
                                {1, FeeCalculation, "0000"}} +
               FeeBlocks(2);
    return QList<TTreeLine>{
               {1, QStringLiteral("Выдача свидетельств о постановке на учет"), "5003"},
               {1, FinanceBlock, "0000"},
               {2, QStringLiteral("Исходные данные"), "0000"},
               {3, QStringLiteral("Плановые показатели поступления платежей за негативное воздействие на "
                                  "окружающую среду"),
                "5008"},
               {3, QStringLiteral("Реестр задолжников"), "5001"},
               {2, QStringLiteral("Аналитический блок"), "0000"},
               {3, QStringLiteral("Поступление платежей за негативное воздействие на окружающюю среду по субъектам РФ"),
                "5006"},
               {3, QStringLiteral("Финансово-экономический анализ поступления платежей за негативное воздействие на "
                                  "окружающую среду"),
                "5012"},
               {2, QStringLiteral("Администрирование платежей за негативное воздействие на окружающюю среду по "
                                  "природопользователям"),
                "5004"},
               {2, QStringLiteral("Распределение платежей за негативное воздействие на окружающюю среду по типам "
                                  "бюджетов"),
                "5005"},
               {1, FeeCalculation, "0000"}} +
           FeeBlocks(2);
}

QString NumberLines(std::initializer_list<int> numbers)
{
    QStringList lines;
    for (int number : numbers)
        lines << QString::number(number);
    return lines.join(QStringLiteral("\r\n"));
}

}   // namespace

QString TaskTreeText(int treeNumber, int appType, bool withEnterprise)
{
    if (treeNumber == 9059)
        return Lines({{0, QStringLiteral("Классификаторы"), "0000"},
                      {1, QStringLiteral("Отходы производства и потребления"), "0000"},
                      {2, QStringLiteral("Региональный классификатор отходов"), "5021"}});
    if (treeNumber == 9000)
        return TaskName.mid(4) + QStringLiteral("0000\r\n") + Lines(FeeTreeBody(appType, withEnterprise));
    return QString();
}

QString TaskNumbersText(int appType, bool withEnterprise, bool withWasteModule)
{
    QString text;
    if (appType == 2 && withEnterprise)
        text = NumberLines({5002, 5016, 5010, 5011, 5031, 5019, 5022, 5023, 5024, 5695, 5691, 50093, 5671, 5690, 5777,
                            5056, 50095, 5502});
    else if (appType == 2)
        text = NumberLines({5003, 5008, 5001, 5007, 5006, 5031, 5012, 5019, 5004, 5005, 5016, 5010, 5011, 5013,
                            5691, 5014, 5018, 5022, 5023, 5024, 5025, 5026, 5027, 5028, 5029, 5055, 50093, 5502});
    else if (withEnterprise)
        text = NumberLines({5002, 5016, 5010, 5011, 5031, 50093, 50094, 50095, 50096, 5671, 5690, 5691, 5695, 5672,
                            5019, 5022, 5023, 5024, 5673, 5674, 5777, 5676, 5677, 5055, 5056, 5678, 5502});
    else   // the repeated 5691 and 5024 are part of the list the host receives
        text = NumberLines({5016, 5010, 5011, 5024, 5031, 5019, 5691, 50093, 5003, 5008, 5001, 5007, 5006, 5012,
                            5004, 5005, 5013, 5691, 5014, 5018, 5022, 5023, 5024, 5025, 5026, 5027, 5028, 5029,
                            5055, 5502});
    if (withWasteModule)
        text += (appType == 2) == withEnterprise ? QStringLiteral("\r\n50091") : QStringLiteral("\r\n50092");
    return text;
}

QString DatabaseTreeText(int kind)
{
    if (kind != 1 && kind != 2)
        return QStringLiteral("ff");
    const QString indent = QStringLiteral("\r\n\t\t");
    return (kind == 1 ? QStringLiteral("!") : QStringLiteral("#")) + QStringLiteral("  10Базы данных0000") +
           QStringLiteral("\r\n\tРасчет размера платы за загрязнение окружающей среды-777") + indent +
           QStringLiteral("Процентные отчисления от платы за загрязнение окружающей среды5016") + indent +
           QStringLiteral("Блок \"Атмосферный воздух\"5010") + indent + QStringLiteral("Блок \"Вода\"5011") +
           indent + QStringLiteral("Блок \"Отходы производства и потребления\"5009") + indent +
           QStringLiteral("Отчетные формы5502");
}

QString TaskYearsText()
{
    QStringList years;
    for (int year = 2003; year <= 2010; ++year)
        years << QString::number(year);
    return years.join(QStringLiteral("\r\n"));
}

}   // namespace feecalc
