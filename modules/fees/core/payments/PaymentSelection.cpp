#include "modules/fees/core/payments/PaymentSelection.h"

#include "modules/fees/core/DM.h"

#include <QStringList>

namespace feecalc {

TSelectorRec SelectorRec;

namespace {

const QLatin1Char Separator('|');
const QString NoValue = QStringLiteral("-1");

int NumberOr(const QString& text, int otherwise)
{
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    return number ? value : otherwise;
}

QString SavedText(const QString& value)
{
    const QString trimmed = value.trimmed();
    return trimmed == NoValue ? QString() : trimmed;
}

}   // namespace

void ClearPaymentSelection()
{
    SelectorRec = TSelectorRec{};
}

bool ReadPaymentSelectionDefault(const QString& text, TSelectorRec& record)
{
    const QStringList items = text.split(Separator);
    const auto item = [&items](int index) { return index < items.size() ? items[index].trimmed() : QString(); };
    record.INN = item(0);
    record.KPP = item(1);
    record.KBK = item(2);
    record.FileName = item(3);
    record.OKATO = item(4);
    record.Notices = NumberOr(item(5), -1);
    record.Category = NumberOr(item(6), 0);
    record.Quarter = NumberOr(item(7), 0);
    return !record.INN.isEmpty() || !record.KPP.isEmpty() || !record.KBK.isEmpty() || !record.FileName.isEmpty() ||
           !record.OKATO.isEmpty() || record.Notices != -1;
}

bool LoadPaymentSelection()
{
    const QString count = DM->QueryFirstValue(QStringLiteral("select count(*) from CONST where ID = :ID"),
                                              {SelectionDefaultId});
    if (count.toInt() == 0)
        return false;
    return ReadPaymentSelectionDefault(
        DM->QueryFirstValue(QStringLiteral("select VAL from CONST where ID = :ID"), {SelectionDefaultId}), SelectorRec);
}

QString PaymentSelectionDefaultText(const TSelectorRec& values)
{
    return QStringList{values.INN.trimmed(),      values.KPP.trimmed(),        SavedText(values.KBK),
                       values.FileName.trimmed(), SavedText(values.OKATO),     QString::number(values.Notices),
                       QString::number(values.Category), QString::number(values.Quarter)}
        .join(Separator);
}

void SavePaymentSelectionDefault(const QString& text)
{
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = :ID"), {SelectionDefaultId});
    DM->ExecSqlText(QStringLiteral("insert into CONST (ID, TEXT, VAL) values (:ID, :TEXT, :VAL)"),
                    {SelectionDefaultId, SelectionDefaultName, text});
}

QString SelectionPrefixConditions(const TSelectorRec& selection, std::vector<std::pair<QString, QVariant>>& values)
{
    QString where;
    const auto add = [&](const QString& condition, const QString& name, const QString& value) {
        where += condition;
        values.emplace_back(name, value);
    };
    if (!selection.INN.trimmed().isEmpty())
        add(QStringLiteral(" and INN starting :pINN"), QStringLiteral("pINN"), selection.INN.trimmed());
    if (!selection.KPP.trimmed().isEmpty())
        add(QStringLiteral(" and KPP starting :pKPP"), QStringLiteral("pKPP"), selection.KPP.trimmed());
    if (selection.KBK.trimmed() == QLatin1String("-1"))
        where += QStringLiteral(" and GS(KBK)=''");
    else if (!selection.KBK.trimmed().isEmpty())
        add(QStringLiteral(" and KBK starting :pKBK"), QStringLiteral("pKBK"), selection.KBK.trimmed());
    return where;
}

}   // namespace feecalc
