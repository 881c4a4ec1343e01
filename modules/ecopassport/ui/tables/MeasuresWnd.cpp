#include "modules/ecopassport/ui/tables/MeasuresWnd.h"

#include "modules/ecopassport/core/tables/CardTables.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

namespace naturecard {

TPASP_T91F::TPASP_T91F(QObject* caller) : TCardTableForm(caller)
{
    setObjectName(QStringLiteral("PASP_T91F"));
    setWindowTitle(QStringLiteral("План природоохранных мероприятий"));
    kvDataSet->SetTablename(QStringLiteral("B0009"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from B0009\nWHERE KODP=:KODP  AND REG=:KOBL\norder by  nz"));
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        if (TParam* region = FindQueryParam(kvDataSet, QStringLiteral("KOBL")))
            region->SetAsString(GetReg());
    };
    kvDataSet->AfterScroll = [this](TDataSet*) { kvDataSetAfterScroll(); };
    kvDataSet->AfterOpen = [](TDataSet* d) {
        for (const QString& name : MeasureMoneyFields())
            if (TField* field = d->FindField(name)) {
                field->EditMask.clear();   // the dash of a zero is no number for a mask
                field->OnGetText = [](TField* sender, QString& text, bool) {
                    text = MeasureMoneyText(sender->IsNull() ? QVariant() : QVariant(sender->AsFloat()));
                };
            }
        // the card's edits read their texts again
        d->DisableControls();
        d->EnableControls();
    };
    SetGridColumns(DBGrid, {{"NZ", "Цех", "Номер цеха, в котором проводится мероприятие", 40},
                            {"NAMEMERP", "Наименование мероприятия", "Наименование мероприятия", 200}});

    TITL = CreateDataSet();
    TITL->Name = QStringLiteral("TITL");
    TITL->SelectSQL().SetText(QStringLiteral("select * from PASP_TIT\nWHERE KODP=:KODP  AND REG=:REG"));
    TITL->CanInsert = TITL->CanEdit = TITL->CanDelete = false;

    int row = 0;
    const auto line = [this, &row](const QString& label, const char* field, const QString& hint = QString()) {
        AddCardLabel(label, row, 0);
        TDBEdit* edit = AddCardEdit(QString::fromLatin1(field), hint.isEmpty() ? label : hint, row, 1, 3);
        ++row;
        return edit;
    };
    line(QStringLiteral("Номер цеха"), "NZ");
    line(QStringLiteral("Наименование мероприятия"), "NAMEMERP")->setMaxLength(120);
    line(QStringLiteral("Срок исполнения"), "SRVN");
    line(QStringLiteral("Экологический эффект"), "EKOLEFF")->setMaxLength(120);
    const auto picked = [this, &row](const QString& codeLabel, const char* code, const QString& nameLabel,
                                     const char* name, QToolButton*& button, QAction*& action, const char* actionName) {
        AddCardLabel(codeLabel, row, 0);
        TDBEdit* edit = AddCardEdit(QString::fromLatin1(code), codeLabel, row, 1);
        edit->setReadOnly(true);
        action = new QAction(QStringLiteral("..."), this);
        action->setObjectName(QString::fromLatin1(actionName));
        button = new QToolButton(Card);
        button->setDefaultAction(action);
        CardLayout->addWidget(button, row, 2);
        ++row;
        AddCardLabel(nameLabel, row, 0);
        AddCardEdit(QString::fromLatin1(name), nameLabel, row, 1, 3)->setReadOnly(true);
        ++row;
    };
    picked(QStringLiteral("Код производства"), "KP", QStringLiteral("Наименование производства"), "NKP",
           ProductionButton, Action2, "Action2");
    picked(QStringLiteral("Код технологического процесса"), "KTP", QStringLiteral("Наименование технологического процесса"),
           "NKTP", ProcessButton, Action3, "Action3");
    AddCardLabel(QStringLiteral("Код мероприятия"), row, 0);
    ComboBox1 = new QComboBox(Card);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(MeasureGroupItems());
    ComboBox1->setToolTip(QStringLiteral("Код мероприятия"));
    CardLayout->addWidget(ComboBox1, row++, 1, 1, 3);
    AddCardControl(ComboBox1);
    line(QStringLiteral("Полный объем затрат по сметной стоимости, тыс.руб "), "POLOB");
    line(QStringLiteral("Фактически израсходовано всего,  тыс.руб"), "ZATR");
    AddCardLabel(QStringLiteral("Объем"), row, 1);
    AddCardLabel(QStringLiteral("Затраты"), row++, 2);
    for (int year = 1; year <= 5; ++year, ++row) {
        AddYearLabel(row, 0);
        AddCardEdit(QStringLiteral("GOD%1OB").arg(year), QString(), row, 1);
        AddCardEdit(QStringLiteral("GOD%1ZAT").arg(year), QString(), row, 2);
    }

    ToolBar1->addAction(PrintAct);
    ToolBar1->addAction(ReturnAct);
    ToolBar1->addAction(CloseAct);
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { Action1Execute(); }));
    connect(Action2, &QAction::triggered, this, ShowingErrors(this, [this] { Action2Execute(); }));
    connect(Action3, &QAction::triggered, this, ShowingErrors(this, [this] { Action3Execute(); }));
    connect(ComboBox1, &QComboBox::activated, this, ShowingErrors(this, [this] { ComboBox1Change(); }));
    FormCreate();
}

void TPASP_T91F::FormCreate()
{
    TKvForm::FormCreate();
    ReadEnterprise();   // the print's "NAZ" is read whether the development year is known or not
    for (int year = 1; year <= 5; ++year) {
        const QString label = YearLabels[year - 1]->text();
        Card->findChild<QWidget*>(QStringLiteral("GOD%1OB").arg(year))->setToolTip(MeasureEstimateHint(label));
        Card->findChild<QWidget*>(QStringLiteral("GOD%1ZAT").arg(year))->setToolTip(MeasureSpentHint(label));
    }
    if (kvDataSet->Active())
        kvDataSetAfterScroll();
}

void TPASP_T91F::ComboBox1Change()
{
    EditAndPost([this] { kvDataSet->FieldByName(QStringLiteral("KODGR"))->SetAsInteger(ComboBox1->currentIndex()); });
}

void TPASP_T91F::kvDataSetAfterScroll()
{
    const TField* group = kvDataSet->IsEmpty() ? nullptr : kvDataSet->FieldByName(QStringLiteral("KODGR"));
    ComboBox1->setCurrentIndex(group && !group->IsNull() ? group->AsInteger() : -1);
}

void TPASP_T91F::pick(const QString& classifier, const QString& field)
{
    const QString current = kvDataSet->IsEmpty() ? QString() : kvDataSet->FieldByName(field)->AsString();
    const QString code = SelectFromClassifier(classifier, QString(), 0, 1, MeasurePickerFilter(current));
    if (code.isEmpty())
        return;
    EditAndPost([this, &field, &code] { kvDataSet->FieldByName(field)->SetAsString(code); });
}

void TPASP_T91F::Action2Execute()
{
    pick(QStringLiteral("KLPRZ"), QStringLiteral("KP"));
}

void TPASP_T91F::Action3Execute()
{
    pick(QStringLiteral("KLTO"), QStringLiteral("KTP"));
}

void TPASP_T91F::Action1Execute()
{
    const auto closeTitle = qScopeGuard([this] { TITL->Close(); });
    TITL->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
    TITL->Params().ParamByName(QStringLiteral("REG")).SetAsString(GetReg());
    TITL->Open();
    const auto title = [this](const char* name) {
        return TITL->IsEmpty() ? QString() : TITL->FieldByName(QString::fromLatin1(name))->AsString();
    };
    PrintRecords(QStringLiteral("PASP_T91.dbr"), [&] {
        AddReportVariables({QStringLiteral("NAZ=") + ShortName, QStringLiteral("RUK=") + title("RUK"),
                            QStringLiteral("FIO=") + title("FIO1")});
    });
}

void TPASP_T91F::resizeEvent(QResizeEvent* event)
{
    TCardTableForm::resizeEvent(event);
    if (DBGrid->Columns().Count() > 1)
        DBGrid->Column(1)->SetWidth(qMax(20, DBGrid->viewport()->width() - DBGrid->Column(0)->Width() - 15));
}

}   // namespace naturecard
