#include "modules/ecopassport/core/tables/ResourceTables.h"

namespace naturecard {

namespace {

// What the five tables share: a window with "Назад" always shown and a template of their own.
TYearTableSpec ResourceTable(const char* name, const QString& caption, const char* table, const char* templateTable,
                             const char* print)
{
    TYearTableSpec spec;
    spec.Name = QString::fromLatin1(name);
    spec.Caption = caption;
    spec.Table = QString::fromLatin1(table);
    spec.Layouts = {{QString(), QString::fromLatin1(templateTable), std::nullopt, QString()}};
    spec.CloseCaption = QStringLiteral("Назад");
    spec.ExitShownUndocked = true;
    spec.ExitOnTopBar = false;
    spec.Recalculates = false;
    spec.PrintTemplate = QString::fromLatin1(print);
    return spec;
}

// The rows 4..8, 17..21 and 26..30 that are not read-only take a typed NAME.
QSet<int> NamedResourceRows(const QSet<int>& readOnly)
{
    QSet<int> named;
    for (const QList<int>& range : {RowRange(4, 8), RowRange(17, 21), RowRange(26, 30)})
        for (int row : range)
            if (!readOnly.contains(row))
                named.insert(row);
    return named;
}

}   // namespace

TYearTableSpec Table51Spec()
{
    TYearTableSpec spec = ResourceTable("wT51", QStringLiteral("Общее потребление энергоносителей, таблица 5.1"),
                                        "TABLE51YEARM", "TABLE51M", "PASP_T51.dbr");
    spec.OffersLayouts = true;
    spec.PostModifiedOnClose = true;
    spec.Layouts = {
        {QStringLiteral("измененная форма"), QStringLiteral("TABLE51M"), std::nullopt, QString()},
        {QStringLiteral("по ГОСТ Р 17.0.0.06 - 2000"), QStringLiteral("TABLE51"), std::nullopt, QString()},
    };
    return spec;
}

TYearTableSpec Table61Spec()
{
    TYearTableSpec spec = ResourceTable(
        "wT61", QStringLiteral("Капитальные затраты на  ООС по источникам финансирования таблица 6.1"), "TABLE61YEARM",
        "TABLE61", "PASP_T61.dbr");
    spec.Recalculates = true;
    spec.Rows.ComputedRows = {2, 3};
    spec.Rows.PlainGreyRows = {4, 11, 13, 16};
    spec.Rows.BoldRows = {1, 12, 14};
    spec.Rows.Sums = {{3, {5, 7, 9}}};
    return spec;
}

TYearTableSpec Table62Spec()
{
    TYearTableSpec spec = ResourceTable("wT62", QStringLiteral("Экономические показатели, таблица 6.2"),
                                        "TABLE62YEARM", "TABLE62", "PASP_T62.dbr");
    spec.PostModifiedOnClose = true;
    spec.Rows.PlainGreyRows = {2, 4, 8, 10, 12, 16};
    spec.Rows.BoldRows = {1, 3, 9};
    return spec;
}

TYearTableSpec Table63Spec()
{
    TYearTableSpec spec = ResourceTable("wT63", QStringLiteral("Использование природных ресурсов, таблица 6.3"),
                                        "TABLE63YEARM", "TABLE63", "PASP_T631.dbr");
    spec.Recalculates = true;
    spec.PostModifiedOnClose = true;
    spec.ColoursSelectedCells = true;
    spec.Rows.ComputedRows = {1, 14, 15, 30};
    spec.Rows.PlainGreyRows = {3, 13, 16, 9, 11, 27};
    spec.Rows.BoldRows = {2, 10, 12, 28};
    spec.Rows.NamedRows = NamedResourceRows(spec.Rows.ComputedRows + spec.Rows.PlainGreyRows);
    spec.Rows.Sums = {{1, RowRange(4, 8)}, {14, {17, 19, 21, 23, 25}}, {15, {18, 20, 22, 24, 26}}};
    return spec;
}

TYearTableSpec Table632Spec()
{
    TYearTableSpec spec = ResourceTable("wT632", QStringLiteral("Таблица 6.3.2"), "TABLE632YEARM", "TABLE632",
                                        "PASP_T632.dbr");
    spec.PostModifiedOnClose = true;
    spec.Rows.ComputedRows = {4, 9, 14, 17, 20};
    spec.Rows.NamedRows = NamedResourceRows(spec.Rows.ComputedRows);
    return spec;
}

}   // namespace naturecard
