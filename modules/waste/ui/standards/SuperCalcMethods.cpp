// The calculation of the standards window's current source: the method's choice, its run (the outside
// method included), clearing, reference standards, units, the group standard and the tonnes shown.

#include "modules/waste/ui/standards/SuperCalcWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/standards/StandardsData.h"
#include "modules/waste/core/standards/StandardsRules.h"
#include "modules/waste/core/standards/WasteMethods.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteServices.h"
#include "modules/waste/ui/inventory/ConvValWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>

namespace waste {

namespace {

double FieldNumber(TDataSet* set, const char* field)
{
    if (!set->Active() || set->IsEmpty())
        return 0;
    TField* value = set->FieldByName(QString::fromLatin1(field));
    return value->IsNull() ? 0 : value->AsFloat();
}

void WarnUser(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::warning(parent, caption, text);
}

QMessageBox::StandardButton AskWarning(QWidget* parent, const QString& text)
{
    return QMessageBox::warning(parent, QStringLiteral("Внимание!"), text,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

QString MethodPickerCode(const char* list, int flag1, int flag2, const QString& filter, const QString& current)
{
    unsigned char result[ShortStringSize] = {};
    unsigned char position[ShortStringSize];
    ToShortString(current, position);
    Siblings.ZadezShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                         ToWin1251(WS.DbPath).constData(), list, std::uint8_t(flag1), std::uint8_t(flag2),
                         ToWin1251(filter).constData(), position);
    return FromShortString(result).trimmed();
}

}   // namespace

void TSuperCalcWnd::CheckGroupNorm()
{
    const QString wasteRow = CurrentText(Wastes, "ID");
    if (wasteRow.isEmpty()) {
        CalcGrNormAct->setChecked(false);
        CalcGrNormAct->setEnabled(false);
        return;
    }
    CalcGrNormAct->setChecked(CurrentText(Wastes, "GROUPNORM") == QLatin1String("1"));
    const QList<TMethodUnits> rows = GroupCheckRows(wasteRow);
    CalcGrNormAct->setEnabled(GroupStandardOffered(rows) && !AmountsView);
}

void TSuperCalcWnd::CalcBoxChange(int index)
{
    if (CurrentText(Wastes, "KEI").isEmpty())
        SelectEIActExecute();
    const int method = index + 1;
    const bool hasProduct = !CurrentText(Sources, "KOBM34").isEmpty();
    const bool hasRawMaterial = !CurrentText(Sources, "KOBS").isEmpty() || !CurrentText(Sources, "KOBS34").isEmpty();
    const QString refusal = MethodRefusal(method, hasProduct, hasRawMaterial);
    if (!refusal.isEmpty()) {
        WarnUser(this, QStringLiteral("Предупреждение..."), refusal);
        CalcBox->setCurrentIndex(-1);
        return;
    }
    if (Results->Active() && !Results->IsEmpty() &&
        AskWarning(this, QStringLiteral("При смене метода расчета результаты текущего расчета будут удалены.\r\n"
                                        "Вы действиетльно хотите выбрать другой метод расчета?")) != QMessageBox::Yes)
        return;
    SetCalcZadez(method);
}

void TSuperCalcWnd::SetCalcZadez(int number)
{
    const QString source = CurrentText(Sources, "ID");
    if (source.isEmpty()) {
        WarnUser(this, QStringLiteral("Предупреждение..."),
             QStringLiteral("Для расчета необходимо указать хотя бы один из параметров:\r\n- номер цеха\r\n- код "
                            "производства\r\n- код тех. процесса\r\n- код тех. операции\r\n- код сырья\r\n- код "
                            "продукции"));
        return;
    }
    const QString attribute = CurrentText(Sources, "WA_ID");
    if (attribute.isEmpty()) {
        DM->ExecSql(QStringLiteral("insert into WASTE_ATTRIBUTE (ID, CALCMETOD, IDM) values (?, ?, ?)"),
                    {DM->NewId(), number, source});
        Sources->ReQueryAndRelocate(QStringLiteral("ID"));
    } else {
        PostPendingEdit(Results);
        DM->ExecSql(QStringLiteral("delete from WASTE_CALCRESULT where ID = ?"), {attribute});
        DM->ExecSql(QStringLiteral("delete from WASTE_TBO where IDM = ?"), {attribute});
        Results->ReQuery();
        DM->ExecSql(QStringLiteral("update WASTE_ATTRIBUTE set CALCMETOD = ? where ID = ?"), {number, attribute});
    }
    Idle = false;
    auto idleAgain = qScopeGuard([this] { Idle = true; });
    editResult();
    if (wasteUnit() != 0)
        Results->FieldByName(QStringLiteral("KEI3"))->SetAsInteger(wasteUnit());
    if ((number == 2 || number == 4 || number == 7) && !CurrentText(Sources, "KEI").isEmpty())
        Results->FieldByName(QStringLiteral("KEI1"))->SetAsString(CurrentText(Sources, "KEI"));
    Results->Post();
    Idle = true;
    Sources->ReQueryAndRelocate(QStringLiteral("ID"));
    DM->MainTR.CommitRetaining();
}

void TSuperCalcWnd::editResult()
{
    if (Results->IsEmpty() && !IsEditing(Results))
        Results->Append();
    else
        EditUnlessEditing(Results);
}

void TSuperCalcWnd::CalcActExecute()
{
    if (CurrentText(Sources, "WA_ID").isEmpty())
        return;
    Idle = false;
    auto idleAgain = qScopeGuard([this] { Idle = true; });
    editResult();
    const int method = currentMethod();
    double amount = 0;
    bool tonnesReady = true;
    bool outsideAnswered = false;
    if (method == OutsideMethod) {
        outsideAnswered = runOutsideMethod(amount, tonnesReady);
    } else {
        TCalcValues values;
        std::array<double, 10> before{};
        for (int i = 1; i <= 9; ++i)
            before[i] = values.N[i] = FieldNumber(Results, QStringLiteral("N%1").arg(i).toLatin1().constData());
        values.KEI2 = CurrentText(Results, "KEI2").toInt();
        values.NT = FieldNumber(Results, "NT");
        const TCalcOutcome outcome = RunMethod(method, values);
        if (method != HouseholdMethod && method >= 1 && method <= MethodCount)
            for (int i = 1; i <= 9; ++i)
                if (i == 3 || values.N[i] != before[i])
                    Results->FieldByName(QStringLiteral("N%1").arg(i))->SetAsFloat(values.N[i]);
        if (!outcome.Warning.isEmpty())
            WarnUser(this, QStringLiteral("Ошибка..."), outcome.Warning);
        amount = outcome.Amount;
        tonnesReady = outcome.TonnesReady;
    }
    DM->WriteJournalRecord(CalculationNote(CalcBox->currentText(), CurrentText(Wastes, "KTV"),
                                           CurrentText(Wastes, "NKTV"), CurrentText(Wastes, "ID_WASTE"), LimitId),
                           QStringLiteral("5033"), QStringLiteral("LIMIT_PHSV"), CurrentText(Wastes, "ID"), 2);
    if (!tonnesReady) {
        const int unit = Results->FieldByName(QStringLiteral("KEI3"))->AsInteger();
        Results->FieldByName(QStringLiteral("NT"))
            ->SetAsFloat(TonnesOf(amount, unit, FieldNumber(Conversion, "WP"), FieldNumber(Conversion, "WW")));
        Results->Post();
    } else if (outsideAnswered) {
        // The outside method's tonnes are final: they are kept at once.
        Results->Post();
    }
    Totals->ReQuery();
}

bool TSuperCalcWnd::runOutsideMethod(double& amount, bool& tonnesReady)
{
    const QString wasteId = CurrentText(Wastes, "ID_WASTE");
    const QDate directoryDate =
        QDate::fromString(DM->GetSqlValue(QStringLiteral("select DATEN from KLOTX where ID = ?"), {wasteId}).left(10),
                          QStringLiteral("yyyy-MM-dd"));
    const QString filter = OutsideMethodFilter(WS.Kodp, directoryDate, wasteId);
    Siblings.ZadezSetParam("nz", ToWin1251(CurrentText(Sources, "NZ")).constData());
    Siblings.ZadezSetParam("kp", ToWin1251(CurrentText(Sources, "KP")).constData());
    const QString answer = MethodPickerCode("ZADEZ", 1, 1, filter, CurrentText(Results, "METID"));
    if (answer.isEmpty())
        return false;
    QString name;
    const TOutsideMethodRow row = OutsideMethodRow(answer, name);
    const int unit = wasteUnit();
    Results->FieldByName(QStringLiteral("N1"))->SetAsFloat(-9999);
    if (unit != 0)
        Results->FieldByName(QStringLiteral("KEI3"))->SetAsInteger(unit);
    Results->FieldByName(QStringLiteral("NAME"))->SetAsString(name);
    const TOutsideOutcome outcome = OutsideMethodOutcome(unit, row);
    if (unit != TonneUnit) {
        CheckConversion();
        if (outcome.Factor)
            writeFactor(unit, *outcome.Factor);
    }
    DM->WriteJournalRecord(OutsideMethodNote(name, CurrentText(Wastes, "KTV"), CurrentText(Wastes, "NKTV"), wasteId,
                                             LimitId),
                           QStringLiteral("5033"), QStringLiteral("LIMIT_PHSV"), CurrentText(Wastes, "ID"), 2);
    Results->FieldByName(QStringLiteral("N3"))->SetAsFloat(outcome.Amount);
    Results->FieldByName(QStringLiteral("NT"))->SetAsFloat(outcome.Tonnes);
    Results->FieldByName(QStringLiteral("METID"))->SetAsString(answer);
    amount = outcome.Amount;
    tonnesReady = outcome.TonnesReady;
    return true;
}

void TSuperCalcWnd::writeFactor(int unit, double factor)
{
    const QString field = unit == PieceUnit ? QStringLiteral("WW") : QStringLiteral("WP");
    if (Conversion->IsEmpty())
        InsertRow(Conversion);
    else
        EditUnlessEditing(Conversion);
    Conversion->FieldByName(field)->SetAsFloat(factor);
    Conversion->Post();
}

void TSuperCalcWnd::ClearCalcActExecute()
{
    const QString source = CurrentText(Sources, "ID");
    if (source.isEmpty())
        return;
    const QString attribute = CurrentText(Sources, "WA_ID");
    if (attribute.isEmpty()) {
        DM->ExecSql(QStringLiteral("insert into WASTE_ATTRIBUTE (ID, IDM, NORM, FACT, KOLS) values (?, ?, 0, 0, 0)"),
                    {DM->NewId(), source});
        DM->MainTR.CommitRetaining();
        return;
    }
    PostPendingEdit(Results);
    DM->ExecSql(QStringLiteral("delete from WASTE_CALCRESULT where ID = ?"), {attribute});
    Results->ReQuery();
    DM->ExecSql(QStringLiteral("update WASTE_ATTRIBUTE set NORM = 0, FACT = 0, KOLS = 0, CALCMETOD = 0 where ID = ?"),
                {attribute});
    DM->MainTR.CommitRetaining();
    Sources->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TSuperCalcWnd::SelNormActExecute()
{
    if (CurrentText(Sources, "WA_ID").isEmpty())
        return;
    if (!Results->IsEmpty()) {
        if (AskWarning(this, QStringLiteral("При смене метода расчета результаты текущего расчета будут удалены.\r\n"
                                            "Вы действиетльно хотите выбрать нормативы образования отхода по "
                                            "справочным материалам?")) != QMessageBox::Yes)
            return;
        EditUnlessEditing(Results);
        for (const char* field : {"N1", "N2", "N3", "NT", "KEI1", "KEI2", "KEI3"})
            Results->FieldByName(QString::fromLatin1(field))->Clear();
    }
    const QString answer =
        MethodPickerCode("UDPOK", 0, 1, ReferenceStandardFilter(WS.Kodp, CurrentText(Wastes, "ID_WASTE")), QString());
    if (answer.isEmpty())
        return;
    Idle = false;
    auto idleAgain = qScopeGuard([this] { Idle = true; });
    editResult();
    const TReferenceStandard standard = ReferenceStandard(answer);
    const auto set = [this](const char* field, const QVariant& value) {
        if (value.isValid() && !value.isNull())
            Results->FieldByName(QString::fromLatin1(field))->SetAsVariant(value);
    };
    set("N1", standard.RawMaterial);
    set("N2", standard.Standard);
    set("KEI2", standard.StandardUnit);
    set("KEI1", standard.Unit);
    if (wasteUnit() != 0)
        Results->FieldByName(QStringLiteral("KEI3"))->SetAsInteger(wasteUnit());
    if (wasteUnit() == TonneUnit)
        set("N3", standard.Mass);
    set("NT", standard.Mass);
    DM->MainTR.CommitRetaining();
    Results->Post();
}

void TSuperCalcWnd::CalcGrNormActExecute()
{
    const bool on = CurrentText(Wastes, "GROUPNORM") == QLatin1String("1");
    if (!on && Ask(QStringLiteral("Расчитать групповой норматив для ") + CurrentText(Wastes, "NKTV") +
                   QStringLiteral("?")) != QMessageBox::Yes) {
        CalcGrNormAct->setChecked(false);
        return;
    }
    EditUnlessEditing(Wastes);
    if (on)
        Wastes->FieldByName(QStringLiteral("GROUPNORM"))->Clear();
    else
        Wastes->FieldByName(QStringLiteral("GROUPNORM"))->SetAsInteger(1);
    Wastes->Post();
    CalcGrNormAct->setChecked(!on);
    if (!on)
        CalcGrActExecute();
    else
        ChangeAP(currentMethod() >= 1 && currentMethod() <= MethodCount ? currentMethod() : InfoPage);
}

void TSuperCalcWnd::CalcGrActExecute()
{
    PostPendingEdit(Results);
    Scrolling = true;
    auto scrolled = qScopeGuard([this] { Scrolling = false; });
    const TGroupStandard group = CalcGroupStandard(GroupSources(CurrentText(Wastes, "ID"), LimitId, WS.Year));
    EditUnlessEditing(Wastes);
    Wastes->FieldByName(QStringLiteral("NORM"))->SetAsFloat(group.Norm);
    Wastes->FieldByName(QStringLiteral("FACT"))->SetAsFloat(group.Fact);
    Wastes->FieldByName(QStringLiteral("KEI1"))->SetAsInteger(group.Unit);
    const int unit = wasteUnit();
    if (unit == CubicMetreUnit || unit == PieceUnit)
        Wastes->FieldByName(QStringLiteral("NT"))
            ->SetAsFloat(TonnesOf(group.Fact, unit, FieldNumber(Conversion, "WP"), FieldNumber(Conversion, "WW")));
    Wastes->Post();
    Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    Scrolling = false;
    PageControl->setTabVisible(GroupPage, true);
    PageControl->setCurrentIndex(GroupPage);
}

void TSuperCalcWnd::SelEIActExecute(int tag)
{
    const bool wasteRow = tag == 6;
    TkvIBDataSet* target = wasteRow ? Wastes : Results;
    if (!wasteRow && Results->IsEmpty())
        return;
    const QString field = wasteRow ? QStringLiteral("KEI") : QStringLiteral("KEI%1").arg(tag);
    const QString unit = CurrentText(Wastes, "KEI");
    QString filter;
    if (wasteRow || (tag == 3 && unit.isEmpty()))
        filter = QStringLiteral("kei=113 or kei=168 or kei=796");
    else if (tag == 3)
        filter = QStringLiteral("kei=") + unit;
    const QString code = PickClassifierCode(tag == 2 ? QStringLiteral("kleiot") : QStringLiteral("kleik"), 0, 1, filter,
                                            CurrentText(target, field.toLatin1().constData()));
    if (code.isEmpty())
        return;
    if (wasteRow) {
        // The waste's unit lives in its conversion row.
        if (Conversion->IsEmpty())
            InsertRow(Conversion);
        else
            EditUnlessEditing(Conversion);
        Conversion->FieldByName(QStringLiteral("KEI"))->SetAsString(code);
        Conversion->Post();
        Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
        CheckConversion();
        return;
    }
    EditUnlessEditing(Results);
    Results->FieldByName(field)->SetAsString(code);
    Results->Post();
    if (tag == 3 && unit.isEmpty()) {
        if (Conversion->IsEmpty())
            InsertRow(Conversion);
        else
            EditUnlessEditing(Conversion);
        Conversion->FieldByName(QStringLiteral("KEI"))->SetAsString(code);
        Conversion->Post();
        Scrolling = true;
        Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
        Scrolling = false;
    }
    CheckConversion();
}

void TSuperCalcWnd::SelectEIActExecute()
{
    WarnUser(this, QStringLiteral("Предупреждение..."), QStringLiteral("Необходимо выбрать единицу измерения отхода на предприятии"));
    const QString wasteId = CurrentText(Wastes, "ID_WASTE");
    const int unit = SelectWasteUnit(wasteId, QStringLiteral("KEI"), QStringLiteral("kleik"),
                                     QStringLiteral("kei=113 or kei=168 or kei=796"), QString());
    Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    if (unit != 0 && unit != TonneUnit)
        ShowUnitConversionWnd(wasteId, unit);
}

void TSuperCalcWnd::SelEExtActExecute(int tag)
{
    if (Results->IsEmpty())
        return;
    const QString field = tag == 7 ? QStringLiteral("KEI_RM") : QStringLiteral("KEI_P");
    const QString code = PickClassifierCode(QStringLiteral("kleik"), 0, 1, QString(),
                                            CurrentText(Results, field.toLatin1().constData()));
    if (Siblings.CatCloseKl)
        Siblings.CatCloseKl();
    if (code.isEmpty())
        return;
    EditUnlessEditing(Results);
    Results->FieldByName(field)->SetAsString(code);
    Results->Post();
    Results->ReQuery();
}

void TSuperCalcWnd::SelNMDActExecute()
{
    if (Results->IsEmpty() || !Siblings.CatShowIST)
        return;
    unsigned char result[ShortStringSize] = {};
    unsigned char position[ShortStringSize];
    ToShortString(QString(), position);
    Siblings.CatShowIST(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                        ToWin1251(WS.DbPath).constData(), "waste_calcresult", 1, 1, position);
    const QString code = FromShortString(result).trimmed();
    if (code.isEmpty())
        return;
    EditUnlessEditing(Results);
    Results->FieldByName(QStringLiteral("KNMD1"))->SetAsString(code);
    Results->Post();
    Results->ReQuery();
    if (CurrentText(Wastes, "WKIND") != QLatin1String("4")) {
        Results->Edit();
        Results->FieldByName(QStringLiteral("NAME"))->SetAsString(CurrentText(Results, "NMD1"));
        Results->Post();
    }
}

void TSuperCalcWnd::CheckConversion()
{
    if (!Results->Active())
        return;
    // Two edits rather than one switched between sources: a data source's links must not change
    // while it tells them of a change, and this runs inside such notices.
    const bool group = CurrentText(Wastes, "GROUPNORM") == QLatin1String("1");
    TonnesEdit->setVisible(!group);
    GroupTonnesEdit->setVisible(group);
    int unit = wasteUnit();
    if (!group) {
        const int method = currentMethod();
        unit = method == HouseholdMethod          ? TonneUnit
               : method == StatisticalYearsMethod ? wasteUnit()
                                                  : CurrentText(Results, "KEI3").toInt();
    }
    SetNames(unit, PageControl->currentIndex());
}

void TSuperCalcWnd::SetNames(int unit, int pageIndex)
{
    const bool shown = unit == CubicMetreUnit || unit == PieceUnit;
    ConversionPanel->setVisible(shown);
    for (QWidget* widget : YearTonnes)
        widget->setVisible(shown && pageIndex == StatisticalYearsMethod);
    if (!shown)
        return;
    const bool density = unit == CubicMetreUnit;
    ConversionLabel->setText(density ? QStringLiteral("Плотность отхода:") : QStringLiteral("Вес одной штуки:"));
    FactorEdit->SetDataField(density ? QStringLiteral("WP") : QStringLiteral("WW"));
    FactorUnit->setText(density ? QStringLiteral("т/м3") : QStringLiteral("т/шт"));
    const bool missing = FieldNumber(Conversion, density ? "WP" : "WW") == 0;
    const QColor colour = missing ? QColor(Qt::red) : palette().color(QPalette::WindowText);
    for (QLabel* label : {ConversionLabel, FactorUnit}) {
        QPalette labelPalette = label->palette();
        labelPalette.setColor(QPalette::WindowText, colour);
        label->setPalette(labelPalette);
    }
}

}   // namespace waste
