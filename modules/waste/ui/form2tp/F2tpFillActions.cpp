// The entry form's commands that fill, add, sum, move, copy and clear the report's lines, flag the
// subdivisions for summation and export, and pick the reporting organisation and regulator code.
// The database work is in core/form2tp/F2tpFill; here are the questions, pickers and reloads.

#include "modules/waste/ui/form2tp/F2tpForm.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/F2tpFill.h"
#include "modules/waste/core/inventory/InventoryScope.h"
#include "modules/waste/ui/form2tp/F2tpFormsWnd.h"
#include "modules/waste/ui/form2tp/F2tpPickers.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"
#include "modules/waste/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

namespace waste {

namespace {

const QString FillJournalTask = QStringLiteral("5015");

// Yes, No and Cancel; only Yes goes on.
bool ConfirmFill(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Yes;
}

void WarnFill(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QStringLiteral("Предупреждение..."), text);
}

}   // namespace

TF2tpKey TF2tpForm::reportKey() const
{
    return {Mode == 1 ? CurrentCardCode : WS.Kodp, WS.Region, WS.Year};
}

void TF2tpForm::reloadReport()
{
    Lines->ReQuery();
    Report->ReQuery();
    ResizeColumns(0);
}

void TF2tpForm::journal(const QString& note, const QString& rowId, int actionType)
{
    DM->WriteJournalRecord(note, FillJournalTask, QStringLiteral("O2TPR1"), rowId, actionType);
}

void TF2tpForm::buildFillCommands(QToolBar* toolBar, QMenu* file)
{
    const auto action = [this](const QString& caption, const char* name, auto slot) {
        return AddWindowAction(this, caption, name, QKeySequence(), slot);
    };
    AddFkkoAct = action(QStringLiteral("из ФККО"), "AddFkkoAct", [this] { AddFromFkko(true); });
    InsAct = action(QStringLiteral("из справочника отходов"), "InsAct", [this] { AddFromSourceData(); });
    InsAct->setToolTip(QStringLiteral("Добавить запись"));
    SelFkkoAct = action(QStringLiteral("из ФККО"), "SelFkkoAct", [this] { SelectFromFkko(); });
    SelWasteAct = action(QStringLiteral("из справочника отходов"), "SelWasteAct", [this] { SelectFromSourceData(); });
    SelWasteAct->setToolTip(QStringLiteral("Выбор"));
    FillWasteAct = action(QStringLiteral("Заполнить из обращения с отходами"), "FillWasteAct", [this] { FillFromWasteData(); });
    FillWasteAct->setToolTip(QStringLiteral("Заполнить по текущим данным"));
    FillFeeAct = action(QStringLiteral("Заполнить из расчета платы"), "FillFeeAct", [this] { FillFromFee(); });
    InfoAct = action(QStringLiteral("Информация"), "InfoAct", [this] { ShowInformation(); });
    MarkAct = action(QStringLiteral("Отметить"), "MarkAct", [this] { ToggleMark(); });
    MarkAct->setToolTip(QStringLiteral("Отметить/снять отметку"));
    SumAct = action(QStringLiteral("Суммировать"), "SumAct", [this] { SumReports(); });
    SumAct->setToolTip(QStringLiteral("Получить суммарную форму 2-тп(отходы)"));
    SumByNameAct = action(QStringLiteral("Суммировать с учетом наименования отхода по исходным данным"), "SumByNameAct",
                          [this] { SumByInn(true); });
    SumWithoutNameAct = action(QStringLiteral("Суммировать без учета наименования отхода по исходным данным"),
                               "SumWithoutNameAct", [this] { SumByInn(false); });
    HeadOrgAct = action(QStringLiteral("Выбор головной организации"), "HeadOrgAct", [this] { ChooseHeadOrganisation(); });
    MoveRegionAct = action(QStringLiteral("Перенести в другой субъект РФ"), "MoveRegionAct", [this] { MoveToRegion(); });
    MoveFactoryAct = action(QStringLiteral("Перенести отчет на другое предприятие"), "MoveFactoryAct",
                            [this] { MoveToEnterprise(); });
    CopyPrevYearAct = action(QStringLiteral("Перенос данных из предшествующего года"), "CopyPrevYearAct",
                             [this] { CopyFromPreviousYear(); });
    CopyAnyYearAct = action(QStringLiteral("Перенос данных в произвольный год"), "CopyAnyYearAct", [this] { CopyToAnyYear(); });
    ClearFormAct = action(QStringLiteral("Очистить форму"), "ClearFormAct", [this] { ClearForm(); });
    KsoAct = action(QStringLiteral("Группа опасных свойств"), "KsoAct", [this] { ChooseKso(); });
    KsoClearAct = action(QStringLiteral("Очистить"), "KsoClearAct", [this] { ClearKso(); });
    ChooseTargetYear = [] {
        TDateTime start = EncodeDate(QDate::currentDate().year(), 1, 1);
        TDateTime end = EncodeDate(QDate::currentDate().year(), 12, 31);
        if (SelectPeriodWithPresets(start, end) != 0)
            return 0;
        int year = 0, month = 0, day = 0;
        DecodeDate(end, year, month, day);
        return year;
    };

    // "Ввод", "Выбор" and "Заполнить" go first on the toolbar, "Информация", "Отметить" and
    // "Суммировать" after them.
    QAction* first = toolBar->actions().value(0);
    const auto menuButton = [toolBar, first](const QString& caption, const char* name) {
        auto* button = new QToolButton(toolBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        button->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(button);
        button->setMenu(menu);
        toolBar->insertWidget(first, button);
        return button;
    };
    QToolButton* input = menuButton(QStringLiteral("Ввод"), "InputButton");
    input->menu()->addActions({AddFkkoAct, InsAct});
    QToolButton* select = menuButton(QStringLiteral("Выбор"), "SelectButton");
    select->menu()->addActions({SelFkkoAct, SelWasteAct});
    QToolButton* fill = menuButton(QStringLiteral("Заполнить"), "FillButton");
    fill->menu()->addActions({FillWasteAct, FillFeeAct});
    fill->setPopupMode(QToolButton::MenuButtonPopup);
    connect(fill, &QToolButton::clicked, FillFeeAct, &QAction::trigger);
    toolBar->insertActions(first, {InfoAct, MarkAct});
    auto* sum = new QToolButton(toolBar);
    sum->setObjectName(QStringLiteral("SumButton"));
    sum->setDefaultAction(SumAct);
    toolBar->insertWidget(first, sum);

    file->addSeparator();
    file->addActions({MoveRegionAct, MoveFactoryAct, CopyPrevYearAct, CopyAnyYearAct, ClearFormAct});

    connect(FkkoButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { AddFromFkko(false); }));
    auto* properties = qobject_cast<QHBoxLayout*>(NksoEdit->parentWidget()->layout());
    for (QAction* act : {KsoAct, KsoClearAct}) {
        auto* button = new QToolButton(NksoEdit->parentWidget());
        button->setDefaultAction(act);
        properties->addWidget(button);
    }
    ReportingButton = new QToolButton(NamePanel);
    ReportingButton->setObjectName(QStringLiteral("ReportingButton"));
    ReportingButton->setText(QStringLiteral("..."));
    ReportingButton->setToolTip(QStringLiteral("Выбрать отчитывающуюся организацию"));
    connect(ReportingButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { ChooseReportingOrganisation(); }));
    static_cast<QGridLayout*>(NamePanel->layout())->addWidget(ReportingButton, 0, 6);
    RpnButton = new QToolButton(RpnEdit->parentWidget());
    RpnButton->setObjectName(QStringLiteral("RpnButton"));
    RpnButton->setText(QStringLiteral("..."));
    RpnButton->setToolTip(QStringLiteral("Выбор кода РПН"));
    connect(RpnButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { ChooseRpn(); }));
    auto* top = static_cast<QHBoxLayout*>(RpnEdit->parentWidget()->layout());
    top->insertWidget(top->indexOf(RpnEdit) + 1, RpnButton);
    // the sum menu of mode 1 and the head organisation under the subdivision grid
    auto* headButton = new QToolButton(SumPanel);
    headButton->setDefaultAction(HeadOrgAct);
    SumPanel->layout()->addWidget(headButton);
    SubGrid->OnDblClick = [this](QObject*) { ToggleMark(); };
}

void TF2tpForm::updateFillCommands()
{
    const bool editable = !WS.ReadOnly && Mode != 3;
    const bool hasLines = Lines->Active() && !Lines->IsEmpty();
    for (QAction* act : {AddFkkoAct, InsAct, SelFkkoAct, SelWasteAct, FillWasteAct, FillFeeAct, KsoAct, KsoClearAct,
                         MoveRegionAct, CopyPrevYearAct, CopyAnyYearAct, ClearFormAct})
        act->setEnabled(editable);
    FillWasteAct->setEnabled(editable && !SumPanel->isVisible());
    MoveFactoryAct->setEnabled(editable && (Mode == 0 || Mode == 1) && hasLines);
    InfoAct->setEnabled(!WS.Kodp.isEmpty());
    MarkAct->setVisible(Mode == 1);
    HeadOrgAct->setVisible(Mode == 1);
    HeadOrgAct->setEnabled(editable);
    SumAct->setEnabled(editable);
    ReportingButton->setEnabled(Mode != 3);
    RpnButton->setEnabled(!WS.ReadOnly);
}

// ---- filling ----

void TF2tpForm::FillFromWasteData()
{
    if (Lines->Active() && !Lines->IsEmpty() &&
        !ConfirmFill(this, QStringLiteral("Заполнить форму 2-тп(отходы) на основании текущих сведений?\r\nВсе ранее "
                                      "занесенные данные будут утеряны.")))
        return;
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    try {
        MakeReportFromWasteData(reportKey());
    } catch (...) {
        FreeMessageWindow();
        throw;
    }
    reloadReport();
    journal(QStringLiteral("Форма 2-тп(отходы) заполнена на основании текущих сведений"), QString(), 0);
    if (SumPanel->isVisible()) {
        ResizeColumns(1);
        ResizeColumns(2);
    }
    FreeMessageWindow();
}

void TF2tpForm::FillFromFee()
{
    if (WS.Kodp.isEmpty())
        return;
    const int year = YearEdit->text().toInt();
    const bool hasLines = Lines->Active() && !Lines->IsEmpty();
    QString question = QStringLiteral("Сформировать отчет по форме 2-тп(отходы) на основании расчета платы за ") +
                       QString::number(year) + QStringLiteral(" год по ") + DM->GetRegionFullName(WS.Region) +
                       QLatin1Char('?');
    if (hasLines)
        question += QStringLiteral("\r\nСуществующий отчет 2-тп(отходы) будет удален");
    if (!ConfirmFill(this, question))
        return;
    FillFromFeeCalculation({WS.Kodp, WS.Region, year}, hasLines);
    reloadReport();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("сообщение..."), QStringLiteral("Отчет успешно сформирован"),
                    QMessageBox::Ok, this);
    box.exec();
}

void TF2tpForm::AddFromSourceData()
{
    NewLineGuard = false;
    auto guard = qScopeGuard([this] { NewLineGuard = true; });
    bool confirmed = false;
    const QStringList ids = PickSourceWastes(CurrentText(Lines, "ID_WASTE"), &confirmed);
    if (!confirmed) {
        if (Lines->State() == dsInsert)
            Lines->Cancel();
        return;
    }
    InsertSourceWasteLines(reportKey(), ids, Mode == 77 ? 7 : 0, Section());
    Lines->ReQueryAndRelocate(QStringLiteral("ID"));
    journal(QStringLiteral("Добавлена группа отходов отход из справочника отходов "), QString(), 0);
    ResizeColumns(0);
}

void TF2tpForm::SelectFromSourceData()
{
    const QString id = PickSourceWaste(CurrentText(Lines, "ID_WASTE"));
    if (id.isEmpty())
        return;
    NewLineGuard = false;
    auto guard = qScopeGuard([this] { NewLineGuard = true; });
    const QString ktv = DM->GetSqlValue(QStringLiteral("select KTV786 from KLOTX where ID = ?"), QVariantList{id});
    const QString klop = DM->GetSqlValue(QStringLiteral("select KL_OP from KLOTX where ID = ?"), QVariantList{id});
    const QString name = DM->GetSqlValue(QStringLiteral("select NAME from KLOTX where ID = ?"), QVariantList{id});
    if (Lines->IsEmpty())
        Lines->Append();
    else
        Lines->Edit();
    Lines->FieldByName(QStringLiteral("KTV"))->SetAsString(ktv);
    Lines->FieldByName(QStringLiteral("KL_OP"))->SetAsString(klop);
    Lines->FieldByName(QStringLiteral("NAMEKTV"))->SetAsString(name.left(100));
    Lines->FieldByName(QStringLiteral("PQ"))->SetAsInteger(Mode == 77 ? 7 : 0);
    Lines->FieldByName(QStringLiteral("ID_WASTE"))->SetAsString(id);
    Lines->Post();
    journal(QStringLiteral("Добавлен отход из справочника отходов ") + ktv + QLatin1Char(' ') + CurrentText(Lines, "NKTV"),
            CurrentText(Lines, "ID"), 0);
}

void TF2tpForm::AddFromFkko(bool fromInput)
{
    NewLineGuard = false;
    auto guard = qScopeGuard([this] { NewLineGuard = true; });
    const QStringList codes = PickClassifierCodes(QStringLiteral("KLO786"), 0, 1, QString(), CurrentText(Lines, "KTV"));
    if (codes.isEmpty()) {
        if (Lines->State() == dsInsert)
            Lines->Cancel();
        return;
    }
    const QString last = InsertFkkoLines(reportKey(), codes, Mode == 77 ? 7 : 0, Section());
    Lines->ReQuery();
    Lines->Locate(QStringLiteral("ID"), last, {});
    journal(QStringLiteral("Добавлена группа отходов отход из ФККО "), QString(), 0);
    ResizeColumns(0);
    if (fromInput && Report->IsEmpty())
        Report->ReQuery();
}

void TF2tpForm::SelectFromFkko()
{
    const QString code = PickClassifierCode(QStringLiteral("KLO786"), 0, 1, QString(), CurrentText(Lines, "KTV"));
    if (code.isEmpty())
        return;
    NewLineGuard = false;
    auto guard = qScopeGuard([this] { NewLineGuard = true; });
    ApplyFkkoCode(Lines, code);
    journal(QStringLiteral("Добавлен отход из ФККО ") + code + QLatin1Char(' ') + CurrentText(Lines, "NKTV"),
            CurrentText(Lines, "ID"), 0);
    if (Report->IsEmpty())
        Report->ReQuery();
}

void TF2tpForm::ChooseKso()
{
    if (!Lines->Active() || Lines->IsEmpty())
        return;
    const QString kso = PickClassifierCode(QStringLiteral("KLOSO"), 0, 1, QString(), CurrentText(Lines, "KSO"));
    if (kso.isEmpty())
        return;
    NewLineGuard = false;
    auto guard = qScopeGuard([this] { NewLineGuard = true; });
    ApplyPropertyGroup(Lines, kso);
}

void TF2tpForm::ClearKso()
{
    if (!Lines->Active() || Lines->IsEmpty())
        return;
    ClearPropertyGroup(Lines);
}

// ---- summation and flags ----

void TF2tpForm::SumReports()
{
    if (Mode == 1) {
        QMenu menu(this);
        menu.addActions({SumByNameAct, SumWithoutNameAct});
        menu.exec(QCursor::pos());
        return;
    }
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    ShowF2tpFormsWnd(WS.Kodp, DockedTag ? 1 : 0);
    UpdateTable(QStringLiteral("KTV"));
    ResizeColumns(0);
}

void TF2tpForm::SumByInn(bool byName)
{
    const QString head = CurrentText(HeadOrg, "KODP");
    if (head.isEmpty()) {
        WarnFill(this, QStringLiteral("Необходимо выбрать головную организацию, воспользуйтесь кнопкой \"Выбор головной "
                                  "организации\""));
        return;
    }
    const QString inn = CurrentText(Inns, "INN");
    const QString flagged = DM->GetSqlValue(
        QStringLiteral("select count(*) from O2TPR1 where GNV(PQ) = 0 and GNV(FLAGSUMM) = 1 and YEAR_ = ? and "
                       "REG starting with ? and KODP in (select KOD from B0002 where INN = ?)"),
        {WS.Year, WS.Region.left(2), inn});
    if (flagged.toInt() == 0) {
        WarnFill(this, QStringLiteral("Необходимо отметить предприятия, отчеты по форме 2-тп(отходы) которых необходимо "
                                  "суммировать"));
        return;
    }
    const QString name = CurrentText(HeadOrg, "NAME");
    if (!ConfirmFill(this, QStringLiteral("Заменить отчет по форме 2-тп(отходы) по ") + name +
                           QStringLiteral(" суммарным отчетом по выделенным предприятиям?\r\nСтарые данные будут "
                                          "утеряны. Если необходимо сохранить отчеты по каждому предприятию, в "
                                          "качестве головного предприятия создайте новое.")))
        return;
    DM->ExecSql(QStringLiteral("execute procedure WASTE_SUMM2TP(?, ?, ?, ?)"),
                {byName ? inn : QStringLiteral("#") + inn, head, WS.Region, WS.Year});
    reloadReport();
    journal(QStringLiteral("Отчет по форме 2-тп(отходы) по ") + name +
                QStringLiteral(" заменен суммарным отчетом по выделенным предприятиям"),
            CurrentText(Lines, "ID"), 4);
}

void TF2tpForm::ChooseHeadOrganisation()
{
    const QString inn = CurrentText(Inns, "INN");
    const QString code = PickClassifierCode(QStringLiteral("b0002"), 1, 1, QStringLiteral("INN=") + SqlTextLiteral(inn),
                                            CurrentText(HeadOrg, "KODP"));
    if (code.isEmpty())
        return;
    if (HeadOrg->IsEmpty())
        HeadOrg->Append();
    else
        HeadOrg->Edit();
    HeadOrg->FieldByName(QStringLiteral("KODP"))->SetAsString(code);
    HeadOrg->Post();
    HeadOrg->ReQuery();
    SubGrid->viewport()->update();
}

void TF2tpForm::ToggleMark()
{
    if (Mode != 1 || WS.ReadOnly || !Card->Active() || Card->IsEmpty())
        return;
    const int column = SubGrid->SelectedIndex();
    const QString flag = column == 3 ? QStringLiteral("FLAGEXPORT") : column == 2 ? QStringLiteral("FLAGSUMM") : QString();
    if (flag.isEmpty())
        return;
    const TF2tpKey key{CurrentCardCode, WS.Region.left(2), WS.Year};
    ToggleReportFlag(flag, key, ReportFlag(flag, key));
    Lines->ReQueryAndRelocate(QStringLiteral("ID"));
    Card->ReQueryAndRelocate(QStringLiteral("KOD"));
    SubGrid->viewport()->update();
}

// ---- moving, copying, clearing ----

void TF2tpForm::MoveToRegion()
{
    if (!ConfirmFill(this, QStringLiteral("Перенести данный отчет по форме 2-тп(отходы) в другой субъект РФ?")))
        return;
    const QString region = PickClassifierCode(QStringLiteral("KLCITY"), 0, 1, QString(), WS.Region);
    if (region.isEmpty())
        return;
    const QString old = WS.Region;
    MoveReportRegion(reportKey(), region, Mode == 77);
    journal(QStringLiteral("Отчет по форме 2-тп(отходы) перенесен из субъекта РФ ") + old + QStringLiteral(" в ") + region,
            QString(), 4);
    WS.Region = region;
    UpdateTable(QStringLiteral("KTV"));
}

void TF2tpForm::MoveToEnterprise()
{
    if (!Lines->Active() || Lines->IsEmpty())
        return;
    Lines->First();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Перенести отчет на другое предприятие?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    const QString code = PickClassifierCode(QStringLiteral("spisok"), 1, 1, QString(), QString());
    if (code.isEmpty())
        return;
    MoveReportEnterprise({CurrentText(Lines, "KODP"), CurrentText(Lines, "REG"), CurrentText(Lines, "YEAR_").toInt()}, code);
    Lines->ReQueryAndRelocate(QStringLiteral("ID"));
    Report->ReQuery();
    if (HeadOrg->Active())
        HeadOrg->ReQuery();
    QMessageBox::information(this, QStringLiteral("Сообщение..."), QStringLiteral("Перенос данных завершен успешно"));
}

void TF2tpForm::CopyFromPreviousYear()
{
    if (Lines->Active() && !Lines->IsEmpty() &&
        !ConfirmFill(this, QStringLiteral("Скопировать отчет из предшествующего года? Текущие данные будут утеряны.")))
        return;
    if (YearEdit->text().trimmed().isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Сообщение..."),
                                 QStringLiteral("Укажите год, для которого необходимо сформировать отчет."));
        return;
    }
    const int target = YearEdit->text().trimmed().toInt();
    const int source = SelectReportYear(WS.Kodp, target);
    if (source == 0)
        return;
    CopyReportYear({WS.Kodp, WS.Region, target}, source, Mode == 77 ? 7 : 0);
    reloadReport();
}

void TF2tpForm::CopyToAnyYear()
{
    if (!ConfirmFill(this, QStringLiteral("Скопировать в выбранный год?")))
        return;
    const int target = ChooseTargetYear();
    if (target == 0) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Сообщение..."),
                        QStringLiteral("Укажите год, для которого необходимо сформировать отчет."), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    if (WS.Kodp.isEmpty())
        return;
    TF2tpKey key{WS.Kodp, WS.Region, target};
    CopyReportYear(key, YearEdit->text().toInt(), 0);
    YearEdit->setText(QString::number(target));
    reloadReport();
}

void TF2tpForm::ClearForm()
{
    if (WS.Kodp.isEmpty() || WS.Region.isEmpty())
        return;
    if (!ConfirmFill(this, QStringLiteral("Очистить форму 2-тп(отходы) по ") + NameEdit->text() + QLatin1Char(' ') +
                           OktmoName->text() + QStringLiteral(" за ") + QString::number(WS.Year) +
                           QStringLiteral("?\r\nВнимание! Операция очистки необратима, будут удалены все данные из "
                                          "текущещй формы без возможности их восстановления.")))
        return;
    ClearReport({WS.Kodp, WS.Region, WS.Year}, 0, Mode == 3);
    UpdateTable(QStringLiteral("KTV"));
}

// ---- pickers ----

void TF2tpForm::applyDefaultTerritory()
{
    if (WS.ReadOnly || Mode == 99 || !Report->Active() || WS.Region.isEmpty())
        return;
    if (!Report->IsEmpty() && !Report->FieldByName(QStringLiteral("OKTMO"))->AsString().isEmpty())
        return;
    const QString okato = DM->GetSqlValue(QStringLiteral("select OKATO from KLREG where KOD = ?"), QVariantList{WS.Region});
    if (okato.isEmpty() || okato == QLatin1String("0"))
        return;
    const QString oktmo =
        DM->GetSqlValue(QStringLiteral("select first 1 KOD from KLOKTMO where OKATO = ?"), QVariantList{okato});
    if (oktmo.isEmpty())
        return;
    if (Report->IsEmpty())
        Report->Append();
    else
        Report->Edit();
    Report->FieldByName(QStringLiteral("OKTMO"))->SetAsString(oktmo);
    Report->Post();
}

void TF2tpForm::ShowInformation()
{
    if (WS.Kodp.isEmpty())
        return;
    ShowNatureUserInfo(CurrentText(Card, "KOD"));
    Card->ReQueryAndRelocate(QStringLiteral("KOD"));
}

void TF2tpForm::ChooseReportingOrganisation()
{
    const QString head = DM->GetSqlValue(QStringLiteral("select KODP from GETMAINPR(?)"), QVariantList{WS.Kodp});
    const QString code = PickClassifierCode(QStringLiteral("spisok"), 1, 1, head, QString());
    Siblings.CatCloseKl();
    if (code.isEmpty())
        return;
    ReportingCode = code;
    Card->Close();
    Card->SelectSQL().SetText(QStringLiteral("select * from B0002 where KOD = :pKODP"));
    Card->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(code);
    Card->Open();
    NameEdit->setText(DM->GetEnterpriseShortName(code));
}

void TF2tpForm::ChooseRpn()
{
    const QString id = PickClassifierCode(QStringLiteral("klrpn"), 1, 1, QString(), QString());
    if (!id.isEmpty())
        RpnEdit->setText(DM->GetSqlValue(QStringLiteral("select RPN_CODE from KLRPN where ID = ?"), QVariantList{id}));
}

}   // namespace waste
