#include "modules/production/core/PlaceTable.h"

namespace prodref {

namespace {

struct TDesignedColumn
{
    const char *Field, *Title, *Decoding, *Label;
    int Width;
    bool Ellipsis, ReadOnly;
};
const TDesignedColumn Designed[] = {
    {"nz", "№ цеха", "nnz", "Цех", 46, true, false},
    {"kobj", "№ уч-ка", "nkobj", "Участок", 61, true, false},
    {"kpp", "Код пр-ва", "name", "Производство", 59, true, false},
    {"ktp", "Код тех.пр.", "nktp", "Тех.процесс", 67, true, false},
    {"kto", "Код тех.оп.", "nkto", "Тех.операция", 66, true, false},
    {"okpp", "ОКП прод-ции", "nkobp", "Продукция по ОКП", 79, true, true},
    {"in_", "Инв.№ об.", "nob", "Вид оборудования", 68, true, false},
    {"nob", "Вид оборудования", "", "", 100, true, true},
    {"mar", "Тип, марка", "", "", 100, true, true},
    {"vrs", "Время, ч/сут", "", "", 73, false, false},
    {"vrg", "Время, дн/год", "", "", 77, false, false},
};

}   // namespace

TPlaceLayout DefaultPlaceLayout(int year, const QString& section, int variant)
{
    TPlaceLayout layout;
    for (const TDesignedColumn& d : Designed)
        layout.Columns << TPlaceColumn{QString::fromUtf8(d.Field), QString::fromUtf8(d.Title),
                                       QString::fromUtf8(d.Decoding), QString::fromUtf8(d.Label), d.Width, d.Ellipsis,
                                       d.ReadOnly};
    if (year > 2014) {
        TPlaceColumn& product = layout.Columns[5];
        product.Field = QStringLiteral("kod34");
        product.Title = QStringLiteral("ОКПД2 прод-ции");
        product.Decoding = QStringLiteral("name34");
        product.Label = QStringLiteral("Продукция по ОКПД2");
    }
    const QString text = section.isEmpty() ? QStringLiteral("№ уч-ка;Участок") : section;
    layout.Columns[1].Title = text.section(QLatin1Char(';'), 0, 0);
    layout.Columns[1].Label = text.contains(QLatin1Char(';')) ? text.section(QLatin1Char(';'), 1) : text;
    SetPlaceNameVariant(layout, variant);
    return layout;
}

void SetPlaceNameVariant(TPlaceLayout& layout, int variant)
{
    TPlaceColumn& name = layout.Columns[layout.NameColumn];
    TPlaceColumn& model = layout.Columns[layout.ModelColumn];
    if (variant == 2) {
        name.Field = QStringLiteral("name"), name.Title = QStringLiteral("Наименование производства");
        model.Field = QStringLiteral("nktp"), model.Title = QStringLiteral("Наименование тех.процесса");
        model.Width = 180;
    } else {
        name.Field = QStringLiteral("nob"), name.Title = QStringLiteral("Вид оборудования");
        model.Field = QStringLiteral("mar"), model.Title = QStringLiteral("Тип, марка");
        model.Width = 100;
    }
}

int PlaceColumnMeaning(const TPlaceLayout& defaults, const QString& field)
{
    for (int i = 0; i < defaults.Columns.size(); ++i)
        if (defaults.Columns[i].Field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TPlaceLayout StoredPlaceLayout(const TPlaceLayout& defaults, const QString& fields, const QString& widths)
{
    const QStringList names = fields.split(QLatin1Char(','));
    if (names.size() != defaults.Columns.size())
        return defaults;
    TPlaceLayout layout = defaults;
    const QStringList sizes = widths.split(QLatin1Char(','));
    for (int i = 0; i < names.size(); ++i) {
        const int meaning = PlaceColumnMeaning(defaults, names[i].trimmed());
        if (meaning < 0)
            return defaults;
        layout.Columns[i] = defaults.Columns[meaning];
        bool number = false;
        const int width = sizes.value(i).trimmed().toInt(&number);
        if (number && width > 0)
            layout.Columns[i].Width = width;
    }
    FindNameAndModelColumns(layout);
    return layout;
}

bool ShiftPlaceColumn(TPlaceLayout& layout, int position, int step)
{
    const int other = position + step;
    if (position < 0 || position >= layout.Columns.size() || other < 0 || other >= layout.Columns.size())
        return false;
    TPlaceColumn& a = layout.Columns[position];
    TPlaceColumn& b = layout.Columns[other];
    // the decodings stay with their positions unless both have one
    const bool decodings = !a.Decoding.isEmpty() && !b.Decoding.isEmpty();
    const QString aDecoding = a.Decoding, aLabel = a.Label, bDecoding = b.Decoding, bLabel = b.Label;
    std::swap(a, b);
    if (!decodings) {
        a.Decoding = aDecoding, a.Label = aLabel;
        b.Decoding = bDecoding, b.Label = bLabel;
    }
    FindNameAndModelColumns(layout);
    return true;
}

void FindNameAndModelColumns(TPlaceLayout& layout)
{
    for (int i = 0; i < layout.Columns.size(); ++i) {
        const QString& field = layout.Columns[i].Field;
        if (field == QLatin1String("nob") || field == QLatin1String("name"))
            layout.NameColumn = i;
        if (field == QLatin1String("mar") || field == QLatin1String("nktp"))
            layout.ModelColumn = i;
    }
}

QString PlaceFieldsSetting(const TPlaceLayout& layout)
{
    QStringList fields;
    for (const TPlaceColumn& column : layout.Columns)
        fields << column.Field;
    return fields.join(QLatin1Char(','));
}

QString PlaceWidthsSetting(const TPlaceLayout& layout)
{
    QStringList widths;
    for (const TPlaceColumn& column : layout.Columns)
        widths << QString::number(column.Width);
    return widths.join(QLatin1Char(','));
}

QString PlaceFilterField(int meaning)
{
    static const char* const fields[] = {"nz", "kobj", "kpp", "ktp", "kto", "idp", "in_", "", "", "vrs", "vrg"};
    return meaning >= 0 && meaning < 11 ? QLatin1String(fields[meaning]) : QString();
}

bool PlacePassesFilter(const QList<TPlaceFilterPair>& filter, bool showAll,
                       const std::function<QString(const QString&)>& fieldText)
{
    if (showAll)
        return true;
    for (const TPlaceFilterPair& pair : filter)
        if (fieldText(pair.Field) != pair.Value)
            return false;
    return true;
}

TBoundSql PlaceRawMaterialSums(const QString& enterprise, const QString& kpp, const QString& nz, const QString& kobj)
{
    TBoundSql sql;
    sql << QStringLiteral("select ids,okps,kod34,gost,namegost,nkei,nkobs,name34,kl_op,kod_ov,priz_ov,name_ov,"
                          "sum(kolt) kolt,sum(kols) kols,cast(null as varchar(50)) agr,max(press) press,max(templ) templ "
                          "from sprinvps where kodp=")
        << sql.Bind(enterprise);
    sql << QStringLiteral(" and in_ in (select distinct in_ from getallstrucdat(") << sql.Bind(enterprise)
        << QStringLiteral(") where in_ is not null");
    // the table's section column is the nearer of a section and an object
    const std::pair<const char*, QString> keys[] = {{"kpp", kpp}, {"nz", nz}, {"coalesce(kuch,kobj)", kobj}};
    for (const auto& [column, value] : keys)
        if (!value.isEmpty())
            sql << QStringLiteral(" and ") + QLatin1String(column) + QLatin1Char('=') + sql.Bind(value);
    sql << QStringLiteral(") group by ids,okps,kod34,gost,namegost,nkei,nkobs,name34,kl_op,kod_ov,priz_ov,name_ov");
    return sql;
}

}   // namespace prodref
