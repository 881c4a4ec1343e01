/*
 * Converts the equipment list's column layout between the grid, the program's built-in design and
 * four text keys of an ini file. Fields, captions and widths are parallel lists, so position i in
 * each describes the same column. LayoutOfColumns captures the grid's state, WriteEquipmentLayout
 * stores it, and ReadEquipmentLayout brings it back with the design filling the gaps.
 */
#include "modules/production/core/EquipmentLayout.h"

#include "platform/files/IniFile.h"

namespace prodref {

namespace {

const QString Params = QStringLiteral("PARAMS");
// Captions such as "Тип,марка" contain commas themselves, so a comma could not separate them.
const QChar CaptionDelimiter = QLatin1Char('`');

}   // namespace

TEquipmentLayout DesignEquipmentLayout()
{
    // Field, caption and width in the order shown; the 0 of NKOB marks the column that stretches.
    const std::tuple<const char*, const char*, int> columns[] = {
        {"IN_", "Инв.№", 73},          {"NKOB", "Наименование оборудования", 0},
        {"OKDPOB", "ОКДП2", 76},       {"MAR", "Тип,марка", 68},
        {"NAMEPP", "Промплощадка", 85}, {"KPP", "Код пр-ва", 52},
        {"NZ", "№ цеха", 49},          {"KOBJ", "№ уч-ка", 53},
        {"KTP", "Код тех.процесса", 94}, {"VRS", "Время, ч/сут", 73},
        {"VRG", "Время, дн/год", 77},  {"IZAV", "№ИЗАВ", 43},
        {"NVIP", "№вып.", 39},         {"OTXI", "Коды ФККО", 107}};
    TEquipmentLayout layout;
    for (const auto& [field, caption, width] : columns) {
        layout.Fields << QString::fromLatin1(field);
        layout.Captions << QString::fromUtf8(caption);
        layout.Widths << QString::number(width);
    }
    layout.Order = QStringLiteral("IN_");
    return layout;
}

TEquipmentLayout ReadEquipmentLayout(const QString& iniFileName)
{
    const TEquipmentLayout design = DesignEquipmentLayout();
    const TIniFile ini(iniFileName);
    TEquipmentLayout layout;
    // Each key falls back on its own, so an ini file holding only some of them mixes stored and
    // design values.
    layout.Order = ini.ReadString(Params, QStringLiteral("PRODREFOS"), design.Order);
    layout.Fields = ini.ReadString(Params, QStringLiteral("PRODREFOF"), design.Fields.join(QLatin1Char(',')))
                        .split(QLatin1Char(','));
    layout.Captions = ini.ReadString(Params, QStringLiteral("PRODREFOC"), design.Captions.join(CaptionDelimiter))
                          .split(CaptionDelimiter);
    layout.Widths = ini.ReadString(Params, QStringLiteral("PRODREFOL"), design.Widths.join(QLatin1Char(',')))
                        .split(QLatin1Char(','));
    // All three lists grow together to stay parallel; index 12 is the design's NVIP column.
    if (layout.Fields.size() == 12) {   // stored before the outlets' column came
        layout.Fields << design.Fields[12];
        layout.Captions << design.Captions[12];
        layout.Widths << design.Widths[12];
    }
    return layout;
}

void WriteEquipmentLayout(const QString& iniFileName, const TEquipmentLayout& layout)
{
    TIniFile ini(iniFileName);
    ini.WriteString(Params, QStringLiteral("PRODREFOF"), layout.Fields.join(QLatin1Char(',')));
    ini.WriteString(Params, QStringLiteral("PRODREFOC"), layout.Captions.join(CaptionDelimiter));
    ini.WriteString(Params, QStringLiteral("PRODREFOL"), layout.Widths.join(QLatin1Char(',')));
    ini.WriteString(Params, QStringLiteral("PRODREFOS"), layout.Order);
}

TEquipmentLayout LayoutOfColumns(const QStringList& fields, const QStringList& captions, const QList<int>& widths)
{
    // Kept in lower case because the field names are lowered before the lookup.
    static const QStringList hierarchy = {QStringLiteral("namepp"), QStringLiteral("kpp"), QStringLiteral("nz"),
                                          QStringLiteral("kobj"), QStringLiteral("ktp"), QStringLiteral("in_")};
    TEquipmentLayout layout;
    layout.Fields = fields;
    layout.Captions = captions;
    QStringList order;
    for (int i = 0; i < fields.size(); ++i) {
        const bool name = fields[i].compare(QLatin1String("NKOB"), Qt::CaseInsensitive) == 0;
        // A missing entry in widths reads as 0.
        layout.Widths << (name ? QStringLiteral("0") : QString::number(widths.value(i)));
        // The sort follows the grid, not the list above: columns NZ, NKOB, IN_, KPP give
        // "NZ,IN_,KPP".
        if (hierarchy.contains(fields[i].toLower()))
            order << fields[i];
    }
    layout.Order = order.join(QLatin1Char(','));
    return layout;
}

}   // namespace prodref
