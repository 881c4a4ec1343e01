#include "modules/ecopassport/core/TaskLists.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/EcoState.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

namespace naturecard {

namespace {

const QString LineBreak = QStringLiteral("\r\n");

struct TTreeLine
{
    int Depth;
    const char* Text;
    const char* Number;
};

QString TreeText(std::initializer_list<TTreeLine> lines)
{
    QStringList text;
    for (const TTreeLine& line : lines)
        text << QString(line.Depth, QLatin1Char('\t')) + QString::fromUtf8(line.Text) + QLatin1String(line.Number);
    return text.join(LineBreak);
}

QString SectionFourTree()
{
    return TreeText({
        {0, "Краткая характеристика производств", "0000"},
        {1, "Краткая характеристика производств", "0401"},
        {1, "Производство, технологический процесс, оборудование", "0402"},
        {1, "Краткая техническая характеристика оборудования", "0403"},
        {1, "Состав технологических и промывочных ванн", "0404"},
        {1, "Применяемость сырья и материалов в технологических процессах и производствах", "0405"},
        {1, "Использование минеральных и органических удобрений в производстве культур", "0406"},
        {1, "Фактическая концентрация вредных веществ в почвах возможного загрязнения", "0407"},
        {1, "Производство  выходного поголовья", "0408"},
    });
}

QString PassportTree()
{
    return TreeText({
        {0, "Эколого-экономические показатели", "0000"},
        {1, "Капитальные затраты на ООС по источникам финансирования", "0201"},
        {1, "Текущие затраты на ООС", "0202"},
        {1, "Плата за пользование природными ресурсами", "0203"},
        {1, "Коэффициенты к базовым нормативам", "0204"},
        {1, "Плата за загрязнение окружающей природной среды", "0205"},
        {0, "Сведения о выпускаемой продукции", "0000"},
        {1, "Сведения о выпускаемой продукции", "0301"},
        {0, "Потребление энергоносителей", "0000"},
        {1, "Общее потребление энергоносителей", "5001"},
        {1, "Расход энергоресурсов", "5002"},
        {1, "Расход котельно-печного топлива", "5003"},
        {1, "Расход  тепловой  энергии", "5004"},
        {1, "Расход  сжатого  воздуха", "5005"},
        {1, "Расход  моторного топлива", "5006"},
        {0, "Эколого-производственные показатели", "0000"},
        {1, "Производственные показатели", "6011"},
        {1, "Экономические показатели", "6021"},
        {1, "Использование природных ресурсов", "6031"},
        {1, "Использование лесных угодий", "6032"},
        {1, "Выброс ЗВ в атмосферу", "6041"},
        {1, "Выполнение мероприятий по уменьшению выбросов загрязняющих веществ в атмосферу", "6042"},
        {1, "Водопотребление и водоотведение", "6051"},
        {1, "Отходы производства и потребления", "6061"},
        {0, "Сведения о разрешениях (лицензиях) на природопользование и природоохранную деятельность", "0000"},
        {1, "Сведения о разрешениях (лицензиях) на природопользование и природоохранную деятельность", "0801"},
        {0, "Сведения о землепользовании", "0000"},
        {1, "Общие сведения", "7001"},
        {1, "Использование земельных ресурсов", "7002"},
        {1, "Рекультивация нарушенных земель", "7003"},
        {1, "Статус и состояние охраняемой территории", "7004"},
    });
}

QString ContentsTree(const QString& enterpriseCode)
{
    QString text;
    if (ES.AllTree == 1)
        text = QStringLiteral("Настройка содержания7999") + LineBreak;
    text += QStringLiteral("Экологический паспорт природопользователя0000");
    for (const QVariantList& row : LoadPassportContents(enterpriseCode)) {
        if (row.value(3).toInt() != 1)
            continue;
        const QString code = row.value(4).toInt() == 1 ? QStringLiteral("0000") : QString::number(row.value(0).toInt() + 7000);
        text += LineBreak + QLatin1Char('\t') + row.value(2).toString() + code;
    }
    return text + LineBreak + QStringLiteral("\tОтчетные формы7500");
}

}   // namespace

QString TaskNumbersText(const QString& enterpriseCode)
{
    if (enterpriseCode.isEmpty())
        return QString();
    static const QStringList numbers{
        QStringLiteral("401"),  QStringLiteral("402"),  QStringLiteral("403"),  QStringLiteral("404"),
        QStringLiteral("405"),  QStringLiteral("406"),  QStringLiteral("407"),  QStringLiteral("408"),
        QStringLiteral("201"),  QStringLiteral("202"),  QStringLiteral("203"),  QStringLiteral("204"),
        QStringLiteral("205"),  QStringLiteral("301"),  QStringLiteral("5001"), QStringLiteral("5002"),
        QStringLiteral("5003"), QStringLiteral("5004"), QStringLiteral("5005"), QStringLiteral("5006"),
        QStringLiteral("6011"), QStringLiteral("6021"), QStringLiteral("6031"), QStringLiteral("6032"),
        QStringLiteral("6041"), QStringLiteral("6042"), QStringLiteral("6051")};
    return numbers.join(LineBreak);
}

QString TaskNameText()
{
    return QStringLiteral("1000Краткая характеристика производств\r\n1002Экологический паспорт природопользователя");
}

QString TaskTreeText(const QString& enterpriseCode, int task)
{
    if (enterpriseCode.isEmpty())
        return QString();
    switch (task) {
    case 900:
        return QStringLiteral("Блок \"Общие сведения о природопользователе\"0000\r\n\tФормирование экологического "
                              "паспорта0910\r\n\t\tОтчетные формы0510");
    case 1000: return SectionFourTree();
    case 1002: return PassportTree();
    case 7001: return ContentsTree(enterpriseCode);
    default: return QString();
    }
}

QList<QVariantList> LoadPassportContents(const QString& enterpriseCode)
{
    TDM& dm = EnsureDataModule();
    dm.ConnectDatabase();
    const QString select = QStringLiteral(
        "select ID, CMD, NAME, EN, HC from PASP_SODYEAR where KODP = ? and REG = ? and YEAR_ = ? order by ID");
    const QVariantList key{enterpriseCode, QStringLiteral("0"), 0};
    QList<QVariantList> rows = dm.GetRows(select, key);
    if (!rows.isEmpty())
        return rows;
    dm.ExecSql(QStringLiteral("insert into PASP_SODYEAR (KODP,YEAR_,REG,ID,CMD,NAME,EN,HC) "
                              "select :pKODP,:pYEAR,:pREG,ID,CMD,NAME,1,HC from PASP_SOD"),
               {enterpriseCode, 0, QStringLiteral("0")});
    return dm.GetRows(select, key);
}

QString TaskYearText(const QList<int>& developmentYears)
{
    if (developmentYears.isEmpty() || developmentYears.first() < 2000)
        return QString::number(QDate::currentDate().year()) + LineBreak;
    QString text;
    for (int year = developmentYears.first(); year <= developmentYears.last() + 4; ++year)
        text += QString::number(year) + LineBreak;
    return text;
}

}   // namespace naturecard
