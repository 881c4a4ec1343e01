#include "modules/waste/core/standards/StandardsRules.h"

#include "platform/text/TextRoutines.h"


namespace waste {

namespace {

struct TEngineForm
{
    const char* Caption;
    const char* WithProject;
    const char* WithoutProject;   // "=" the same as with a project
    int SourceKey;
};

const TEngineForm EngineForms[] = {
    {"Расчетно-аналитический метод относительно единицы продукции", "НормативыОтх2_703.dbr", "НормативыОтх2Пер_703.dbr", 0},
    {"Расчетно-аналитический метод относительно единицы сырья", "НормативыОтх1_703.dbr", "НормативыОтх1Пер_703.dbr", 0},
    {"Экспериментальный метод", "НормативыОтх3.dbr", "НормативыОтх3Пер.dbr", 0},
    {"Статистический метод относительно единицы продукции", "НормативыОтх5.dbr", "НормативыОтх5Пер.dbr", 0},
    {"Статистический метод относительно единицы сырья", "НормативыОтх4.dbr", "НормативыОтх4Пер.dbr", 0},
    {"Сводный расчет нормативов образования отходов статистическим методом", "НормативыОтх9_703.dbr",
     "НормативыОтх9Пер_703.dbr", 0},
    {"По удельным отраслевым нормативам образования отходов", "НормативыОтх10.dbr", "НормативыОтх10Пер.dbr", 0},
    {"Расчет количества образования бытовых отходов", "НормативыОтх7.dbr", "НормативыОтх7Пер.dbr", 0},
    {"Расчет группового норматива образования отходов и суммарного объема образования отходов",
     "НормативыОтх8_703.dbr", "НормативыОтх8Пер_703.dbr", 0},
    {"Перечень образующихся отходов", "", "Лимиты_ПереченьПер.dbr", 0},
    {"Расчет количества образования отходов производства и потребления", "НормативыОтх6.dbr", "НормативыОтх6Пер.dbr", 0},
    {"Расчет количества образования отхода по среднестатистическим данным за последние 3 года",
     "НормативыОтх11.dbr", "НормативыОтх11Пер.dbr", 0},
    {"", "Лимиты_Предложения_703.dbr", "=", 0},
    {"", "Лимиты_Перечень_703.dbr", "=", 0},
    {"Приложение 2. Расчет нормативов образования отходов, определяемых относительно единицы производимой "
     "продукции, расчетно-аналитическим методом",
     "НормативыОтх2_2014.dbr", "", 0},
    {"Приложение 3. Расчет группового норматива образования отходов и суммарного объема образования отходов",
     "НормативыОтх8_2014.dbr", "", 0},
    {"Приложение 4. Расчет нормативов образования отходов, определяемых относительно единицы используемого "
     "сырья, расчетно-аналитическим методом",
     "НормативыОтх1_2014.dbr", "", 0},
    {"Приложение 5. Исходные данные и результаты расчета норматива образования отходов статистическим методом",
     "НормативыОтх11_2014.dbr", "", 0},
    {"Приложение 8. Ежегодное образование отходов", "НормативыОтх7_2014.dbr", "", 0},
    {"Приложение 8. Ежегодное образование отходов по выбранному цеху", "НормативыОтх9_2014.dbr", "", 1},
    {"Приложение 9. Суммарное ежегодное образование отходов", "НормативыОтх3_2014.dbr", "", 0},
    {"Приложение 7. Нормативы образования отходов в среднем за год", "Лимиты_Перечень2014.dbr", "", 0},
    {"Приложение 8. Ежегодное образование отходов по выбранному производству", "НормативыОтх10_2014.dbr", "", 2},
    {"Приложение 8. Ежегодное образование отходов по выбранному тех. процессу", "НормативыОтх12_2014.dbr", "", 3},
    {"Приложение 8. Ежегодное образование отходов (т/ед. производимой продукции)", "НормативыОтх13_2014.dbr", "", 0},
};
constexpr int EngineFormCount = static_cast<int>(std::size(EngineForms));

// The Java templates of the calculation pages, by tag from 81, with the method of the page.
struct TCalculationForm
{
    int Page;
    const char* Template;
};
const TCalculationForm CalculationForms[] = {
    {3, "waste_cm01.jdbr"},  {4, "waste_cm02.jdbr"}, {5, "waste_cm03.jdbr"},  {6, "waste_cm04.jdbr"},
    {7, "waste_cm05.jdbr"},  {12, "waste_cm06.jdbr"}, {11, "waste_cm07.jdbr"}, {9, "waste_cm08.jdbr"},
    {13, "waste_cm09.jdbr"}, {14, "waste_cm10.jdbr"}, {1, "waste_cm11.jdbr"},  {2, "waste_cm12.jdbr"},
    {10, "waste_cm13.jdbr"},
};
constexpr int FirstCalculationTag = 81;

const TCalculationForm* CalculationForm(int tag)
{
    const int index = tag - FirstCalculationTag;
    return index >= 0 && index < static_cast<int>(std::size(CalculationForms)) ? &CalculationForms[index] : nullptr;
}

QString WasteNoteTail(const QString& ktv, const QString& nktv, const QString& wasteId, const QString& projectId)
{
    return QStringLiteral(" для отхода ") + ktv + QLatin1Char(' ') + nktv + QStringLiteral(" ID_WASTE=") + wasteId +
           QStringLiteral(" из ПНООЛР ID_LIMIT=") + projectId;
}

}   // namespace

TSelectionMode StandardsMode(const QString& projectId, int year)
{
    if (projectId.size() >= 6)
        return TSelectionMode::Project;
    return year != 0 && projectId.size() < 5 ? TSelectionMode::Period : TSelectionMode::Year;
}

QString PrintProjectId(const QString& projectId)
{
    return projectId.size() >= 5 ? projectId : QString();
}

QString OutsideMethodFilter(const QString& kodp, const QDate& directoryDate, const QString& wasteId)
{
    return QStringLiteral("kodp=") + SqlTextLiteral(kodp) + QStringLiteral(" and daten>=") +
           SqlTextLiteral(directoryDate.isValid() ? directoryDate.toString(QStringLiteral("dd.MM.yyyy")) : QString()) +
           QStringLiteral(" and id=") + SqlTextLiteral(wasteId);
}

QString ReferenceStandardFilter(const QString& kodp, const QString& wasteId)
{
    return QStringLiteral("kodp=") + SqlTextLiteral(kodp) + QStringLiteral(" and daten=") +
           SqlTextLiteral(FormatDateText(1, 1, 2030, QStringLiteral("."))) + QStringLiteral(" and id=") +
           SqlTextLiteral(wasteId);
}

THouseholdFilter HouseholdObjectFilter(const QString& region)
{
    THouseholdFilter filter;
    if (region.isEmpty() || region == QLatin1String("0")) {
        filter.Filter = QStringLiteral("reg='0'");
        return filter;
    }
    filter.Region = region.left(2);
    filter.Filter = QStringLiteral("reg='0' or reg starting ") + SqlTextLiteral(filter.Region);
    filter.EditFlag = 1;
    return filter;
}

QString CalculationNote(const QString& methodText, const QString& ktv, const QString& nktv, const QString& wasteId,
                        const QString& projectId)
{
    return QStringLiteral("Расчет нормативов. Выполнен расчет методом ") + methodText +
           WasteNoteTail(ktv, nktv, wasteId, projectId);
}

QString OutsideMethodNote(const QString& methodName, const QString& ktv, const QString& nktv,
                          const QString& wasteId, const QString& projectId)
{
    return QStringLiteral("Расчет нормативов. Выполнен расчет по методике ") + methodName +
           WasteNoteTail(ktv, nktv, wasteId, projectId);
}

QString StandardsTemplate(int tag, bool withProject)
{
    if (tag < 0 || tag >= EngineFormCount)
        return {};
    const TEngineForm& form = EngineForms[tag];
    if (withProject)
        return QString::fromUtf8(form.WithProject);
    const QString without = QString::fromUtf8(form.WithoutProject);
    return without == QLatin1String("=") ? QString::fromUtf8(form.WithProject) : without;
}

QString StandardsPrintCaption(int tag, bool guideline2014)
{
    if (tag == 12 || tag == 13) {
        const QString text = tag == 12 ? QStringLiteral("Годовые нормативы образования отходов производства и потребления")
                                       : QStringLiteral("Перечень образующихся отходов");
        if (guideline2014)
            return text + QStringLiteral(" (Приказ № 349 от 05.08.2014 г.)");
        return (tag == 12 ? QStringLiteral("6.19 ") : QStringLiteral("3.8 ")) + text +
               QStringLiteral(" (Приказ № 703 от 19.10.2007)");
    }
    return tag >= 0 && tag < EngineFormCount ? QString::fromUtf8(EngineForms[tag].Caption) : QString();
}

QString ListTemplate(bool withSubdivisions)
{
    return withSubdivisions ? QStringLiteral("Лимиты_ПереченьГр.dbr") : QStringLiteral("Лимиты_Перечень.dbr");
}

int PrintSourceKey(int tag)
{
    return tag >= 0 && tag < EngineFormCount ? EngineForms[tag].SourceKey : 0;
}

QString CalculationTemplate(int tag)
{
    const TCalculationForm* form = CalculationForm(tag);
    return form ? QString::fromUtf8(form->Template) : QString();
}

int CalculationTemplatePage(int tag)
{
    const TCalculationForm* form = CalculationForm(tag);
    return form ? form->Page : 0;
}

int CalculationPrintTag(int method)
{
    for (int i = 0; i < static_cast<int>(std::size(CalculationForms)); ++i)
        if (CalculationForms[i].Page == method)
            return FirstCalculationTag + i;
    return 0;
}

}   // namespace waste
