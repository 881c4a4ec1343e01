#include "modules/waste/ui/form2tp/F2tpObjectsForm.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBGridColumns.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace waste {

namespace {

// The report rows of the year with disposal objects in the regions the user chose.
const QString ObjectRows = QStringLiteral(
    "from O2TPR2 r where GNV(r.KOLOB) > 0 and r.YEAR_ = :pYEAR and exists (select 1 from WASTE_SELECTOR s "
    "where s.MODE = 3 and s.PUSER = :pUSER and r.REG starting with s.VAL1)");

}   // namespace

TF2tpObjectsForm::TF2tpObjectsForm(QObject* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("F2tpObjectsForm"));
    setWindowTitle(QStringLiteral("Сведения об объектах размещения отходов"));
    Objects = CreateWasteDataSet(this);
    ObjectsSource = new TDataSource(Objects);
    QVBoxLayout* column = CreateDocPanel();
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = true;
    AddGridColumns(Grid, {{"NAME", "Наименование", "Наименование собственника объекта размещения отходов", 300},
                          {"KOLOB", "Всего объектов", "Количество объектов размещения отходов", 90},
                          {"KOLOBNO", "из них: не соотвв.", "Количество объектов не отвечающих действующим нормативам", 110},
                          {"PLOB", "Площадь, га", "Площадь, занимаемая объектом размещения отходов, га", 90}});
    Grid->SetDataSource(ObjectsSource);
    column->addWidget(Grid, 1);
    auto* lower = new QWidget(this);
    auto* grid = new QGridLayout(lower);
    grid->addWidget(new QLabel(QStringLiteral("Наименование\r\nпредприятия:"), lower), 0, 0);
    NameMemo = new QPlainTextEdit(lower);
    NameMemo->setObjectName(QStringLiteral("NameMemo"));
    NameMemo->setReadOnly(true);
    NameMemo->setFixedHeight(40);
    grid->addWidget(NameMemo, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Адрес:"), lower), 1, 0);
    AddressMemo = new QPlainTextEdit(lower);
    AddressMemo->setObjectName(QStringLiteral("AddressMemo"));
    AddressMemo->setReadOnly(true);
    AddressMemo->setFixedHeight(40);
    grid->addWidget(AddressMemo, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Всего предприятий:"), lower), 2, 0);
    CountEdit = new QLineEdit(lower);
    CountEdit->setObjectName(QStringLiteral("CountEdit"));
    CountEdit->setReadOnly(true);
    CountEdit->setFixedWidth(80);
    grid->addWidget(CountEdit, 2, 1, Qt::AlignLeft);
    column->addWidget(lower);
    Objects->AfterScroll = [this](TDataSet*) {
        const bool row = Objects->Active() && !Objects->IsEmpty();
        NameMemo->setPlainText(row ? Objects->FieldByName(QStringLiteral("NAME"))->AsString() : QString());
        AddressMemo->setPlainText(row ? Objects->FieldByName(QStringLiteral("ADDRES"))->AsString() : QString());
    };
    UpdateTable(false);
}

TF2tpObjectsForm::~TF2tpObjectsForm()
{
    Objects->AfterScroll = nullptr;
    Grid->SetDataSource(nullptr);
    delete ObjectsSource;
}

void TF2tpObjectsForm::UpdateTable(bool showWait)
{
    if (showWait)
        ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    auto done = qScopeGuard([showWait] {
        if (showWait)
            FreeMessageWindow();
    });
    Objects->Close();
    Objects->SelectSQL().SetText(
        QStringLiteral("select sum(r.KOLOB) as KOLOB, sum(r.KOLOBNO) as KOLOBNO, sum(r.PLOB) as PLOB, r.KODP as kodp, "
                       "(select SNAZ from B0002 where KOD = r.KODP) as NAME, (select INN from B0002 where KOD = r.KODP) "
                       "as inn, (select ADR from B0002 where KOD = r.KODP) as ADDRES ") +
        ObjectRows + QStringLiteral(" group by r.KODP order by 5"));
    Objects->Params().ParamByName(QStringLiteral("pYEAR")).SetAsInteger(WS.Year);
    Objects->Params().ParamByName(QStringLiteral("pUSER")).SetAsString(WS.HostUser);
    Objects->Open();
    // the named parameters bind in the order of their first use
    CountEdit->setText(DM->GetSqlValue(QStringLiteral("select count(distinct r.KODP) ") + ObjectRows,
                                       QVariantList{WS.Year, WS.HostUser}));
    ResizeColumns();
}

void TF2tpObjectsForm::ResizeColumns()
{
    int others = 0;
    for (int i = 1; i < 4; ++i)
        others += Grid->Column(i)->Width();
    Grid->Column(0)->SetWidth(std::max(60, Grid->viewport()->width() - others - 4));
}

void TF2tpObjectsForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

void RegisterF2tpObjectsWindows()
{
    RegisterWindowFactory(QStringLiteral("TF2tpObjectsForm"),
                          [](const QVariantList&) -> TVestraForm* { return new TF2tpObjectsForm(nullptr); });
}

}   // namespace waste
