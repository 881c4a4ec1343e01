#include "modules/ecopassport/ui/tables/ProductsWnd.h"

#include "modules/ecopassport/core/tables/CardTables.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolBar>

namespace naturecard {

TPASP_T31F::TPASP_T31F(QObject* caller) : TCardTableForm(caller)
{
    setObjectName(QStringLiteral("PASP_T31F"));
    setWindowTitle(QStringLiteral("Сведения о выпускаемой продукции"));
    kvDataSet->SetTablename(QStringLiteral("B0004"));
    kvDataSet->AutoGen = true;
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from B0004\nWHERE KODP=:KODP  AND REG=:REG"));
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        if (TParam* reg = FindQueryParam(kvDataSet, QStringLiteral("REG")))
            reg->SetAsString(ProductRegion(GetReg()));
    };
    kvDataSet->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        if (TField* reg = d->FieldByName(QStringLiteral("REG")); reg->AsString().isEmpty())
            reg->SetAsString(ProductRegion(GetReg()));
    };
    kvDataSet->AfterScroll = [this](TDataSet*) { kvDataSetAfterScroll(); };
    SetGridColumns(DBGrid, {{"PROD", "Наименование продукции", "Наименование продукции", 200}});

    AddCardLabel(QStringLiteral("Наименование продукции"), 0, 0);
    AddCardEdit(QStringLiteral("PROD"), QStringLiteral("Наименование продукции"), 0, 1, 4);
    AddCardLabel(QStringLiteral("Показатели:                                : натуральный "), 1, 1, 2);
    AddCardLabel(QStringLiteral("стоимостной "), 1, 3, 2);
    AddCardLabel(QStringLiteral("Единица измерения"), 2, 0);
    AddCardEdit(QStringLiteral("EDIZM"), QStringLiteral("Единица измерения натурального показателя"), 2, 1, 2);
    AddCardEdit(QStringLiteral("EDIZM2"), QStringLiteral("Единица измерения стоимостного показателя"), 2, 3, 2);
    AddCardLabel(QStringLiteral("Проектная мощность"), 3, 0);
    AddCardEdit(QStringLiteral("POWER"), QStringLiteral("Проектная мощность натурального показателя"), 3, 1, 2);
    AddCardEdit(QStringLiteral("POWER2"), QStringLiteral("Проектная мощность стоимостного показателя"), 3, 3, 2);
    AddCardLabel(QStringLiteral("Объем выпускаемой продукции по годам::"), 4, 0, 5);
    for (int column = 1; column <= 4; ++column)
        AddCardLabel(column % 2 ? QStringLiteral("план") : QStringLiteral("факт"), 5, column);
    for (int year = 1; year <= 5; ++year) {
        const int row = 5 + year;
        AddYearLabel(row, 0);
        AddCardEdit(QStringLiteral("PGOD%1").arg(year), QString(), row, 1);
        AddCardEdit(QStringLiteral("FGOD%1").arg(year), QString(), row, 2);
        AddCardEdit(QStringLiteral("PG%1").arg(year), QString(), row, 3);
        AddCardEdit(QStringLiteral("FG%1").arg(year), QString(), row, 4);
    }
    ComboBox = new QComboBox(Card);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->addItems({QStringLiteral("основная"), QStringLiteral("дополнительная ")});
    ComboBox->setVisible(false);
    ComboBox->setCurrentIndex(-1);
    connect(ComboBox, &QComboBox::activated, this, ShowingErrors(this, [this] { ComboBoxChange(); }));

    ToolBar1->addAction(PrintAct);
    ToolBar1->addAction(ReturnAct);
    ToolBar1->addAction(CloseAct);
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { Action1Execute(); }));
    FormCreate();
}

void TPASP_T31F::FormCreate()
{
    TKvForm::FormCreate();
    ReadEnterprise();
    const bool known = !DevelopmentYear.isNull() && DevelopmentYear.isValid();
    for (int year = 1; year <= 5; ++year) {
        const QString number = known ? QString::number(DevelopmentYear.toInt() + year - 1) : QString();
        Card->findChild<QWidget*>(QStringLiteral("PGOD%1").arg(year))->setToolTip(ProductYearHint(true, true, number));
        Card->findChild<QWidget*>(QStringLiteral("FGOD%1").arg(year))->setToolTip(ProductYearHint(false, true, number));
        Card->findChild<QWidget*>(QStringLiteral("PG%1").arg(year))->setToolTip(ProductYearHint(true, false, number));
        Card->findChild<QWidget*>(QStringLiteral("FG%1").arg(year))->setToolTip(ProductYearHint(false, false, number));
    }
    if (!kvDataSet->Active())
        return;
    ComboBox->setCurrentIndex(kvDataSet->IsEmpty() ? -1 : ProductKindIndex(kvDataSet->FieldByName(QStringLiteral("PRPROD"))->AsString()));
    ComboBoxChange();
}

void TPASP_T31F::ComboBoxChange()
{
    EditAndPost([this] {
        const QString code = ProductKindCode(ComboBox->currentIndex());
        if (!code.isEmpty())
            kvDataSet->FieldByName(QStringLiteral("PRPROD"))->SetAsString(code);
    });
}

void TPASP_T31F::kvDataSetAfterScroll()
{
    if (kvDataSet->IsEmpty())
        return;
    if (const int index = ProductKindIndex(kvDataSet->FieldByName(QStringLiteral("PRPROD"))->AsString()); index >= 0)
        ComboBox->setCurrentIndex(index);
}

void TPASP_T31F::Action1Execute()
{
    PrintRecords(QStringLiteral("PASP_T31.dbr"));
}

void TPASP_T31F::resizeEvent(QResizeEvent* event)
{
    TCardTableForm::resizeEvent(event);
    if (DBGrid->Columns().Count() > 0)
        DBGrid->Column(0)->SetWidth(qMax(20, DBGrid->viewport()->width() - 13));
}

}   // namespace naturecard
