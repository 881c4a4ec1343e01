#include "modules/fees/core/analysis/FinEcoArgs.h"

#include <QRegularExpression>

namespace feecalc {

namespace {

const QString FinEcoSubject = QStringLiteral(" за негативное воздействие на окружающую среду");

// The mode of a view's payer list: with the territorial field, and without it.
std::pair<QString, QString> ListModes(int view)
{
    switch (view) {
    case 6: return {QStringLiteral("555"), QStringLiteral("555")};
    case 7: return {QStringLiteral("888"), QStringLiteral("888")};
    case 12: return {QStringLiteral("999"), QStringLiteral("999")};
    case 10: return {QStringLiteral("777"), QString()};
    case 14: return {QStringLiteral("333"), QStringLiteral("333")};
    case 15: return {QStringLiteral("222"), QStringLiteral("222")};
    default: return {};
    }
}

QString QuarterYearText(const TReportingPeriod& reporting)
{
    return QStringLiteral(" за ") + reporting.Period + QStringLiteral(" кв. ") + reporting.Year + QStringLiteral(" г.");
}

}   // namespace

QStringList FinEcoPeriodItems()
{
    return {QStringLiteral("прогноз (план)"), QStringLiteral("1 квартал"), QStringLiteral("2 квартал"),
            QStringLiteral("3 квартал"),      QStringLiteral("4 квартал"), QStringLiteral("год")};
}

QStringList FinEcoUnitItems()
{
    return {QStringLiteral("руб."), QStringLiteral("тыс. руб."), QStringLiteral("млн. руб.")};
}

int FinEcoDivisor(int unit)
{
    return unit == 1 ? 1000 : unit == 2 ? 1000000 : 1;
}

QStringList TerritoryCodes(const QString& field)
{
    QString cleaned = field;
    cleaned.remove(QRegularExpression(QStringLiteral("[^0-9;]")));
    return cleaned.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QVariant TFinEcoScope::Argument() const
{
    if (ByTerritory) {
        QStringList items = Territories;
        for (const QString& kbk : Kbks)
            items << QLatin1Char('K') + kbk;
        return QStringLiteral("#") + (Mode.isEmpty() ? QString() : Mode + QLatin1Char(':')) +
               items.join(QLatin1Char(';'));
    }
    const QString text = Mode + Region;
    return text.isEmpty() || text == QLatin1String("0") ? QVariant() : QVariant(text);
}

TFinEcoScope DebtorListScope(int view, const QString& field, const QString& region,
                             const QList<TPayerCondition>& selection)
{
    TFinEcoScope scope;
    scope.Territories = TerritoryCodes(field);
    const auto [withField, withoutField] = ListModes(view);
    if (scope.Territories.isEmpty()) {
        scope.Mode = withoutField;
        scope.Region = region;
        return scope;
    }
    scope.ByTerritory = true;
    scope.Mode = withField;
    for (const TPayerCondition& condition : selection)
        if (condition.Kind == TPayerSelectionKind::Kbk)
            for (const TPayerSelectionValue& value : condition.Values) {
                QString digits = value.Code;
                digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
                if (!digits.isEmpty())
                    scope.Kbks << digits;
            }
    return scope;
}

TFinEcoScope FinecoScope(const QString& field)
{
    TFinEcoScope scope;
    scope.ByTerritory = true;
    scope.Territories = TerritoryCodes(field);
    return scope;
}

QVariant ChartFinecoArgument(const QString& filter, const QString& region)
{
    if (!filter.isEmpty())
        return FinecoScope(filter).Argument();
    if (region.isEmpty() || region == QLatin1String("0"))
        return {};
    return region;
}

int TReportingPeriod::ListIndex() const
{
    bool number = false;
    const int index = Period.trimmed().toInt(&number);
    return number ? index : 0;
}

int TReportingPeriod::BoundsIndex() const
{
    bool number = false;
    const int index = Period.trimmed().toInt(&number);
    return number ? index : 1;
}

int TReportingPeriod::BoundsYear() const
{
    bool number = false;
    const int year = Year.trimmed().toInt(&number);
    return number ? year : 2011;
}

double TReportingPeriod::Key() const
{
    bool number = false;
    const double key = (Period.trimmed() + Year.trimmed()).toDouble(&number);
    return number ? key : 0;
}

TReportingPeriod ParseReportingAnswer(const QString& answer)
{
    const QStringList parts = answer.split(QLatin1Char(';'));
    return {parts.value(0), parts.value(1)};
}

bool AsksReportingPeriod(int view)
{
    return view == 4 || view == 5 || view == 9 || view == 11 || view == 14 || view == 15;
}

double AmountBound(const QString& text)
{
    bool number = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&number);
    return number ? value : 0;
}

std::pair<double, double> DebtorListNumbers(int view, const QString& upper, const QString& lower,
                                            const TReportingPeriod& reporting)
{
    const double key = reporting.Key();
    switch (view) {
    case 8: return {-3, 1};
    case 17: return {-3, 2};
    case 2:
    case 6:
    case 7:
    case 12: return {AmountBound(upper), AmountBound(lower)};
    case 3: return {-1, -1};
    case 16: return {-7, 0};
    case 13: return {-2, -2};
    case 4: return {-10, key};
    case 9: return {-20, key};
    case 11: return {-30, key};
    case 14: return {-3, key};
    case 5:
    case 15: return {-5, key};
    default: return {0, 0};
    }
}

TBoundCondition DecodePKINDS(const QStringList& codes, const QString& prefix)
{
    TBoundCondition test;
    QStringList names;
    bool withoutCategory = false;
    for (const QString& code : codes) {
        const int id = code.trimmed().toInt();
        if (id == 0) {
            withoutCategory = true;
            continue;
        }
        const QString name = prefix + QString::number(test.Values.size());
        names << QLatin1Char(':') + name;
        test.Values.emplace_back(name, id);
    }
    const QString payerHasCategory = QStringLiteral(
        "exists(select ID from NU_ATTR where exists(select KOD from b0002 where b0002.kod=NU_ATTR.code and "
        "GS(b0002.INN)=GS(a.INN))");
    const QString some = names.isEmpty() ? QString()
                                         : QLatin1Char(' ') + payerHasCategory + QStringLiteral(" and NU_ATTR.ID in (") +
                                               names.join(QLatin1Char(',')) + QStringLiteral("))");
    const QString none = withoutCategory ? QStringLiteral("not ") + payerHasCategory + QLatin1Char(')') : QString();
    if (!some.isEmpty() && !none.isEmpty())
        test.Text = QStringLiteral(" (") + some + QStringLiteral(") or (") + none + QLatin1Char(')');
    else
        test.Text = some + none;
    return test;
}

TBoundCondition DebtorListStatement(const QList<TPayerCondition>& selection)
{
    TBoundCondition statement;
    statement.Text = QStringLiteral("select a.* from PAYMENT_DEBTOR_LIST(:pTEXT, :pBDATE, :pEDATE, :pVALUE1, :pVALUE2) a");
    bool first = true;
    for (const TPayerCondition& condition : selection) {
        TBoundCondition test;
        if (condition.Kind == TPayerSelectionKind::Categories) {
            QStringList codes;
            for (const TPayerSelectionValue& value : condition.Values)
                codes << value.Code;
            test = DecodePKINDS(codes, QStringLiteral("pK%1_").arg(statement.Values.size()));
        } else if (condition.Kind == TPayerSelectionKind::Okved) {
            QStringList tests;
            for (const TPayerSelectionValue& value : condition.Values) {
                const QString name = QStringLiteral("pO%1").arg(statement.Values.size() + test.Values.size());
                tests << QStringLiteral("(GS(a.OKVED) starting with :") + name + QLatin1Char(')');
                test.Values.emplace_back(name, value.Code.trimmed());
            }
            test.Text = QLatin1Char('(') + tests.join(QStringLiteral(" or ")) + QLatin1Char(')');
        }
        if (test.IsEmpty())
            continue;   // a KBK condition travels in the first argument
        // each condition in parentheses, so that the categories' "or" does not swallow the next "and"
        statement.Text += (first ? QStringLiteral("\nwhere (") : QStringLiteral("\nand (")) + test.Text.trimmed() +
                          QLatin1Char(')');
        first = false;
        for (auto& value : test.Values)
            statement.Values.push_back(value);
    }
    return statement;
}

TFinEcoListLayout FinEcoListLayout(int view, const TReportingPeriod& reporting)
{
    const QString debtors = QStringLiteral("Список задолжников по платежам") + FinEcoSubject;
    const QString overpayers = QStringLiteral("Список плательщиков имеющих переплату по платежам") + FinEcoSubject;
    const QString noCalculation =
        QStringLiteral("Список природопользователей не предоставляющих расчет платы") + FinEcoSubject;
    const QString withoutSaldo = QStringLiteral(" без учета входящего сальдо");
    const auto debt = [](TFinEcoListLayout layout) {
        layout.AmountTitle = QStringLiteral("Задолженность, руб.");
        layout.AmountLongTitle = QStringLiteral("Сумма задолженности, руб.");
        return layout;
    };
    const auto payments = [](TFinEcoListLayout layout, const QString& title) {
        layout.AmountTitle = title;
        layout.AmountLongTitle = QStringLiteral("Сумма платежа, руб.");
        layout.ShowKppOkato = true;
        return layout;
    };
    const auto register_ = [](TFinEcoListLayout layout) {
        layout.AmountTitle = QStringLiteral("Поступило, руб.");
        layout.AmountLongTitle = QStringLiteral("Сумма платежа, руб.");
        layout.ShowKppOkato = layout.ShowOkato = layout.ShowOkved = true;
        layout.DebetField = QStringLiteral("DEBET");
        layout.DebetTitle = QStringLiteral("Начислено, руб");
        layout.DebetLongTitle = QStringLiteral("Начисленный платеж, руб.");
        return layout;
    };
    TFinEcoListLayout layout;
    layout.AmountField = QStringLiteral("AMOUNT");
    switch (view) {
    case 1:
    case 9: layout.Caption = debtors; return debt(layout);
    case 2:
        layout.Caption = QStringLiteral("Анализ плательщиков по сумме платежей") + FinEcoSubject;
        return payments(layout, QStringLiteral("Сумма, руб."));
    case 4:
        layout.Caption = QStringLiteral("Реестр плательщиков") + FinEcoSubject + QuarterYearText(reporting);
        return payments(layout, QStringLiteral("Уплачено, руб."));
    case 5:
        layout.Caption = QStringLiteral("Реестр начисленных платежей") + FinEcoSubject + QuarterYearText(reporting);
        return payments(layout, QStringLiteral("Начислено, руб."));
    case 6:
        layout.Caption = QStringLiteral("Анализ плательщиков по сумме начислений") + FinEcoSubject;
        return payments(layout, QStringLiteral("Сумма, руб."));
    case 7:
    case 12:
        layout.Caption = QStringLiteral("Анализ задолжников по сумме задолженности") + (view == 12 ? withoutSaldo : QString());
        return debt(layout);
    case 8:
    case 17:
        layout.Caption = overpayers + (view == 17 ? withoutSaldo : QString());
        layout.AmountTitle = QStringLiteral("Переплата, руб.");
        layout.AmountLongTitle = QStringLiteral("Сумма переплаты, руб.");
        return layout;
    case 10: {
        const QString air = QStringLiteral(
            "Плата за выбросы загрязняющих веществ в атмосферный воздух стационарными объектами, руб.");
        layout.Caption =
            QStringLiteral("Реестр плательщиков по видам негативного воздействия на окружающую среду (по датам "
                           "платежа/начисления)");
        layout.AmountField = QStringLiteral("AIR1D");
        layout.AmountTitle = QStringLiteral("Начислено");
        layout.AmountLongTitle = air;
        layout.DebetField = QStringLiteral("AIR1C");
        layout.DebetTitle = QStringLiteral("Уплачено");
        layout.DebetLongTitle = air;
        layout.ShowKinds = true;
        return layout;
    }
    case 14:
    case 15:
        layout.Caption = noCalculation + (view == 15 ? QStringLiteral(" по данным предыдущего периода") : QString());
        return register_(layout);
    default: layout.Caption = QStringLiteral("Реестр плательщиков") + FinEcoSubject; return register_(layout);
    }
}

bool PeriodViewShown(int view)
{
    switch (view) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
    case 10:
    case 12:
    case 13:
    case 16:
    case 17: return true;
    default: return false;
    }
}

bool RangePanelShown(int view)
{
    return view == 2 || view == 6 || view == 7 || view == 12;
}

bool PayerActionsShown(int view)
{
    return view != 0 && view != 11;
}

QString FinEcoBaseHeading(int view, const TReportingPeriod& reporting)
{
    const QString byReporting = QStringLiteral(" по отчетному периоду");
    switch (view) {
    case 0: return QStringLiteral("Финансово-экономический анализ поступления платежей") + FinEcoSubject;
    case 1: return QStringLiteral("Список задолжников по платежам") + FinEcoSubject;
    case 2: return QStringLiteral("Анализ плательщиков по сумме платежей") + FinEcoSubject;
    case 3: return QStringLiteral("Реестр плательщиков") + FinEcoSubject;
    case 4: return QStringLiteral("Реестр плательщиков") + FinEcoSubject + QuarterYearText(reporting);
    case 5: return QStringLiteral("Реестр начисленных платежей") + FinEcoSubject + QuarterYearText(reporting);
    case 9: return QStringLiteral("Список задолжников") + FinEcoSubject + QuarterYearText(reporting) + byReporting;
    case 14:
        return QStringLiteral("Список природопользователей не предоставляющих расчет платы") + FinEcoSubject +
               QuarterYearText(reporting) + byReporting;
    default: return {};
    }
}

bool HeadingEndsWithPeriod(int view)
{
    return view != 4 && view != 5 && view != 9;
}

QStringList FinEcoPanelLabels(const QString& unit)
{
    return {QStringLiteral("Плановые показатели, ") + unit,
            QStringLiteral("Начислено по данным отчетов плательщика, ") + unit,
            QStringLiteral("Уплачено (по данным органов федерального казначейства), ") + unit + QLatin1Char(':'),
            QStringLiteral("Отклонения уплаченной суммы от плановых\r\nпоказателей, ") + unit + QLatin1Char(':'),
            QStringLiteral("Отклонения уплаченной суммы от начисленной\r\nпо данным отчетов плательщика, ") + unit +
                QLatin1Char(':')};
}

QString RegionOkatoField(const QString& okato)
{
    return okato.size() == 11 ? okato : okato + QStringLiteral("000000000");
}

QString ApplyOkatoSetting(const QString& field, int setting)
{
    switch (setting) {
    case 1: {
        QString code = field;
        while (code.endsWith(QLatin1Char('0')))
            code.chop(1);
        return code;
    }
    case 2: return field.left(2);
    case 3: return field.left(4);
    case 4: return field.left(5);
    case 5: return {};
    default: return field;
    }
}

QString TerritoryFilter(const QString& field)
{
    return TerritoryCodes(field).join(QLatin1Char(';'));
}

TFinEcoPrintSetup FinEcoPrintSetup(int view, const QString& field, const QString& region, const QString& upper,
                                   const QString& lower, const TReportingPeriod& reporting)
{
    TFinEcoPrintSetup setup;
    switch (view) {
    case 2:
    case 6:
    case 7:
        setup.MaxValue = AmountBound(upper);
        setup.MinValue = AmountBound(lower);
        break;
    case 3: setup.MaxValue = setup.MinValue = -1; break;
    case 8: setup.MaxValue = -3, setup.MinValue = 1; break;
    case 17: setup.MaxValue = -3, setup.MinValue = 2; break;
    case 14: setup.MaxValue = -3, setup.MinValue = reporting.Key(); break;
    default: break;
    }
    setup.Region = region;
    if (!TerritoryCodes(field).isEmpty()) {
        TFinEcoScope scope = FinecoScope(field);
        scope.Mode = view == 6 ? QStringLiteral("555") : view == 7 ? QStringLiteral("888")
                   : view == 14 ? QStringLiteral("333") : QString();
        setup.Region = scope.Argument().toString();
        setup.Okato = field;
    } else if (view == 6) {
        setup.Region = QStringLiteral("555") + region;
    }
    return setup;
}

}   // namespace feecalc
