/*
 * Answers the host's questions about tasks from fixed tables in the code; no database is touched
 * and no state is kept. The application type and the enterprise flag choose the variant of the
 * tree and of the number list, where type 2 has its own set and every other type shares one.
 * TaskYearSelect only returns the text of a select, which the caller has to run with the region
 * bound to pREG.
 */
#include "modules/waste/core/TaskLists.h"

#include <QStringList>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

QString Line(int level, const char* caption)
{
    // The number of tabs is the depth in the tree, and the task number is the tail of the caption
    // with no separator: level 2 and "Формирование ПНООЛР5400" give two tabs, then that text.
    return QString(level, QLatin1Char('\t')) + QString::fromUtf8(caption);
}

}   // namespace

QString TaskTreeText(int rootTask, int appType, bool withEnterprise)
{
    QStringList lines;
    switch (rootTask) {
    case 5100:
        // A line belongs to the nearest line above it with one tab less, so the order of the lines
        // is part of the tree. Moving a level 3 line away from its level 2 line would hang it
        // under another branch.
        lines << Line(0, "Блок \"Отходы производства и потребления\"-777") << Line(1, "Проектные данные-666");
        if (appType == 2) {
            lines << Line(2, "Учет выдачи лимитов на размещение отходов5033") << Line(2, "Сведения о ПНООЛР5035")
                  << Line(1, "Отчетный год0000") << Line(2, "Движение отходов0000");
            // With an enterprise the tree of type 2 ends in the single form 5018 and returns here.
            // This text closes with a line break, while the other results have breaks only between
            // lines.
            if (withEnterprise)
                return lines.join(LineBreak) + LineBreak + Line(3, "Форма 2-тп(отходы)5018") + LineBreak;
            lines << Line(3, "Форма 2-тп(отходы) по видам отходов5017")
                  << Line(3, "Форма 2-тп(отходы) по видам деятельности5016")
                  << Line(3, "Суммация отчетов по форме 2-тп(отходы) по ИНН5310")
                  << Line(3, "Представление первичных данных по форме № 2-тп (отходы) на федеральный уровень5309");
            break;
        }
        lines << Line(2, "Формирование ПНООЛР5400") << Line(1, "Отчетный год0000")
              << Line(2, "Формирование отчета по форме 2-тп(отходы)5015")
              << Line(2, "Планирование сбора,переработки,обезвреживания,захоронения отходов5431")
              << Line(2, "Характеристика технологии производства и технологического оборудования5432")
              << Line(2, "Характеристика установок и технологий по переработке и обезвреживанию отходов5433")
              << Line(2, "Расчет нормативов и количества образования отходов производства и потребления5434")
              << Line(2, "Материально-сырьевой баланс0000")
              << Line(3, "Материально-сырьевой баланс. Движение сырья, материалов5435")
              << Line(3, "Материальный баланс технологических процессов5436")
              << Line(2, "Состав, физико-химическая характеристика отхода5437")
              << Line(2, "Схема операционного движения отходов5438")
              << Line(2, "Характеристика мест хранения (накопления) отходов5439")
              << Line(2, "Сведения о мероприятиях, направленных на снижение влияния отходов на состояние окружающей "
                         "среды5441")
              << Line(2, "Отчетные формы5505");
        break;
    case 5400:
        lines << Line(0, "ПНООЛР-666") << Line(1, "Формирование ПНООЛР5400") << Line(1, "Отчетные формы5505");
        break;
    case 5401:
        lines << Line(0, "Технический отчет0000") << Line(1, "Формирование технического отчета по обращению с отходами5401")
              << Line(1, "Отчетные формы5506");
        break;
    default:
        break;
    }
    return lines.join(LineBreak);
}

QString TaskNumbersText(int appType, bool withEnterprise)
{
    // First index: 1 for application type 2, else 0; second index: 1 with an enterprise, else 0.
    // So type 2 without enterprise takes lists[1][0], which begins with 5033. Adjacent literals
    // are joined by the language, so a piece that continues must end in a blank: without it "5016"
    // and "5017" would fuse into 50165017.
    static const char* const lists[2][2] = {
        {"5400 54002 50331 50353 5037 5599 5015 54131 5043 5431 5432 5433 5434 5435 5436 5437 5438 5439 5314 5016 "
         "5017 5513 5310 5503 5504 5505 54401 5506 5507 5508 5509 5510 5511 5512 5540 5531 5532 5441 5550 5560 5445",
         "54001 54002 50352 50151 54311 54133 54321 54331 54341 54351 5413 54361 54371 54381 54391 54401 5050 5599 "
         "50161 53141 50171 50353 5042 5037 5550 5560 54411"},
        {"5033 54002 5035 5018 5017 50171 50151 54331 5016 5043 50441 5310 50352 5309 5433 5450 5312 5313 5513 5314 "
         "5503 5504 50161 5505 5506 5507 5508 5509 5510 5511 5512 5540 5432 5531 5570 5571 5572 5573 5574 5575 5576 "
         "5577 54391 5532 54401 54133 5311 5315 5316 5550 5560 54131 5441",
         "50331 54002 50351 50181 50182 54331 50352 54501 5310 5314 5432 50151 54401 50161 5050 5042 5413 54391 "
         "54133 50171 5044 5550 5560 54411"}};
    // The split is at every single blank, so a doubled blank in a list would produce an empty line
    // in the answer.
    return QString::fromLatin1(lists[appType == 2 ? 1 : 0][withEnterprise ? 1 : 0])
        .split(QLatin1Char(' '))
        .join(LineBreak);
}

QString TaskYearSelect(unsigned taskNumber)
{
    // Each select names its column YEAR_, also where the year is extracted from a date, so the
    // caller can read the result the same way for every task.
    switch (taskNumber) {
    case 5015: case 5016: case 5017: case 5018: case 5309: case 5310:
    case 50151: case 50161: case 50171: case 50181: case 50182:
        return QStringLiteral("select distinct YEAR_ from O2TPR1 where reg starting :pREG");
    case 5033: case 50331:
        return QStringLiteral("select distinct extract(YEAR from LIMD1) YEAR_ from WASTE_PMAIN where reg starting :pREG");
    case 5035: case 50351:
        return QStringLiteral("select distinct YEAR_ from LIM_TIT where reg starting :pREG");
    default:
        break;
    }
    // Tested on the decimal text, so it covers four-digit and five-digit numbers alike: 5431 and
    // 54311 both get the LIMIT_PHSV select, while 5505 falls through to the empty text.
    if (QString::number(taskNumber).startsWith(QLatin1String("54")))
        return QStringLiteral(
            "select distinct extract(YEAR from DATEN) YEAR_ from LIMIT_PHSV where reg starting :pREG");
    return QString();
}
