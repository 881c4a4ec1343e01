#include "modules/airfee/ui/B402Form.h"

#include "modules/airfee/core/DM.h"
#include "modules/airfee/ui/FeePrint.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace emissionfee {

TB402Form::TB402Form(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("B402Form"));
    setWindowTitle(QStringLiteral("Нормативы платы за выбросы ЗВ передвижными источниками (для различных видов топлива)"));
    auto* bar = new QWidget(DocPanel);
    bar->setObjectName(QStringLiteral("DocPanel"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(QStringLiteral("Постановление"), bar));
    DocBox = new QComboBox(bar);
    DocBox->setObjectName(QStringLiteral("DocBox"));
    TIBSQL documents(&DM->MainDB, &DM->MainTR);
    documents.SetSQL(QStringLiteral("select idnmd id, doc from kinddoc order by 1"));
    documents.ExecQuery();
    for (; !documents.Eof(); documents.Next())
        DocBox->addItem(documents.Fields(1).AsString(), documents.Fields(0).AsInteger());
    row->addWidget(DocBox, 1);
    auto* content = static_cast<QVBoxLayout*>(DocPanel->layout());
    content->insertWidget(content->indexOf(DBGrid), bar);

    kvDataSet->SetTablename(QStringLiteral("B0402"));
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from b0402 where id=:ID\norder by kd"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("ID")).SetAsInteger(Document());
    };
    kvDataSet->BeforePost = [this](TDataSet* d) {
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull())
            id->SetAsInteger(Document());
    };
    AddGridColumn(DBGrid, QStringLiteral("KD"), QStringLiteral("Код"))->SetWidth(60);
    AddGridColumn(DBGrid, QStringLiteral("NAME"), QStringLiteral("Вид топлива"))->SetWidth(300);
    AddGridColumn(DBGrid, QStringLiteral("EDIZM"), QStringLiteral("Ед. изм"))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("NPLT"), QStringLiteral("Норматив платы, руб."),
                  QStringLiteral("Нормативы платы за 1 единицу измерения, руб."))
        ->SetWidth(140);
    DBGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid->OnTitleClick = [this](TColumn* column) {
        ShowingErrors(this, [this, column] { SortByGridField(kvDataSet, column->FieldName(), sorted_); })();
    };

    FindAct = AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QString(), QKeySequence(Qt::Key_F3));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"));
    CodeAct = AddFormAction(this, "CodeAct", QStringLiteral(" Коды "));
    CodeAct->setEnabled(false);   // the fuel norms have no codes window
    IstInfAct = AddFormAction(this, "IstInfAct", QStringLiteral("Источник"));
    IstInfAct->setVisible(false);
    for (QAction* action : {AddAct, FindAct, PrintAct, CodeAct})
        ToolBar1->addAction(action);
    connect(FindAct, &QAction::triggered, this, [this] { DBGrid->ShowFindDialog(); });
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [] { PrintReportByName(QStringLiteral("B402.dbr")); }));
    connect(DocBox, &QComboBox::activated, this, ShowingErrors(this, [this] { SelectDocument(DocBox->currentIndex()); }));
    FormCreate();
}

int TB402Form::Document() const
{
    return DocBox->currentData().toInt();
}

void TB402Form::SelectDocument(int index)
{
    DocBox->setCurrentIndex(index);
    kvDataSet->Close();
    kvDataSet->Open();
}

}   // namespace emissionfee
