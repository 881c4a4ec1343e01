/*
 * Answers questions about tasks from fixed texts and simple rules, without stored state.
 * TaskItemNumber builds on TaskItem; the other functions stand alone and give an empty text or
 * false for input they do not cover.
 */
#include "modules/airfee/core/FeeShell.h"

#include "platform/text/Convert.h"
#include "platform/text/TextItems.h"

namespace emissionfee {

QString TaskItem(const QString& task, int n)
{
    return ExtractSeparatedItem(task, QStringLiteral(";"), n);
}

int TaskItemNumber(const QString& task, int n, int defaultValue)
{
    const QString item = TaskItem(task, n).trimmed();
    return item.isEmpty() ? defaultValue : StrToInt(item);
}

QString TaskName(int index)
{
    if (index != 0 && index != 1)
        return QString();
    return QStringLiteral("3080Блок \"Атмосферный воздух\"");
}

QString TaskTree()
{
    // Leading tabs give the depth of a node, and the last four characters of a line are its
    // number.
    return QStringLiteral(
        "Расчет размера платы за загрязнение атмосферного воздуха0000\r\n"
        "\tРасчет размера платы за загрязнение атмосферного воздуха3105\r\n"
        "\tБазовые нормативы платы за загрязнение окружающей среды0000\r\n"
        "\t\tБазовые нормативы платы за выбросы загрязняющих веществ в атмосферу3860\r\n"
        "\t\tУдельная плата за различные виды топлива3820\r\n"
        "\tОтчетные формы5502");
}

QString TaskNumbers(int variant, const QString& kodp, const QString& region)
{
    if (variant == 1)
        return kodp.isEmpty() ? QString() : QStringLiteral("3115\r\n3120\r\n3125");
    if (variant != 2)
        return QString();
    // An enterprise code outranks the region. Without it the length of the region code decides:
    // two characters give 31152, more give 31151, and fewer give an empty text.
    if (!kodp.isEmpty())
        return QStringLiteral("31150\r\n3120\r\n3125");
    if (region.length() == 2)
        return QStringLiteral("31152");
    return region.length() > 2 ? QStringLiteral("31151") : QString();
}

bool IsJavaTask(int task)
{
    return task == 3191 || task == 3192 || (task >= 31950 && task <= 31970);
}

}   // namespace emissionfee
