#include "modules/airfee/ui/B306Form.h"

#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/FeeRules.h"
#include "modules/airfee/core/Regulations.h"
#include "modules/airfee/core/StationaryFee.h"
#include "modules/airfee/ui/CatlibClassifier.h"
#include "modules/airfee/ui/FeePrint.h"

#include "shared/data/ObFunc.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace emissionfee {

namespace {

// A row of labelled controls put above or below the grid.
QWidget* InsertRow(TKvForm* form, bool below, std::initializer_list<QWidget*> controls)
{
    auto* content = static_cast<QVBoxLayout*>(form->DocPanel->layout());
    auto* row = controls.begin()[0]->parentWidget();
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 2, 4, 2);
    for (QWidget* control : controls)
        layout->addWidget(control, qobject_cast<QLabel*>(control) ? 0 : 1);
    content->insertWidget(content->indexOf(form->DBGrid) + (below ? 1 : 0), row);
    return row;
}

int WorkYear()
{
    return CurYear == 0 ? QDate::currentDate().year() : CurYear;
}

}   // namespace

// ---- the norms ----

TB306Form::TB306Form(QObject* caller, int calculationPeriod) : TKvForm(caller)
{
    setObjectName(QStringLiteral("B306Form"));
    setWindowTitle(QStringLiteral("Нормативы платы за выбросы загрязняющих веществ стационарными источниками"));
    auto* bar = new QWidget(DocPanel);
    DocBox = new QComboBox(bar);
    DocBox->setObjectName(QStringLiteral("DocBox"));
    TIBSQL documents(&DM->MainDB, &DM->MainTR);
    documents.SetSQL(QStringLiteral("select idnmd id, doc, di,de from kinddoc\norder by DI"));
    documents.ExecQuery();
    for (; !documents.Eof(); documents.Next())
        DocBox->addItem(documents.Fields(1).AsString(), documents.Fields(0).AsInteger());
    const int preselected = PreselectedRegulation(*DM, WorkYear(), calculationPeriod);
    if (const int index = DocBox->findData(preselected); preselected != 0 && index >= 0)
        DocBox->setCurrentIndex(index);
    InsertRow(this, false, {new QLabel(QStringLiteral("Постановление"), bar), DocBox});

    kvDataSet->SelectSQL().SetText(
        QStringLiteral("select distinct b.kdzv,  b.num,  a.name pnzv  from klzav a right join b0306 b on a.kdzv=b.kdzv "
                       "where b.id=:ID\norder by b.num, b.kdzv"));
    kvDataSet->CanInsert = kvDataSet->CanEdit = kvDataSet->CanDelete = false;
    kvDataSet->AddField<TStringField>(QStringLiteral("NAMEZV"), fkCalculated)->Size = 500;
    for (const char* name : {"PDV", "VSV", "SVERX"})
        kvDataSet->AddField<TFloatField>(QLatin1String(name), fkCalculated)->DisplayFormat = QStringLiteral("0.00");
    kvDataSet->OnCalcFields = [](TDataSet* d) {
        TIBSQL norm(&DM->MainDB, &DM->MainTR);
        norm.SetSQL(QStringLiteral("select first 1 namezv, pdv from b0306 where NUM=:NUM and KDZV=:KDZV order by ID desc"));
        norm.ParamByName(QStringLiteral("NUM")).SetAsInteger(d->FieldByName(QStringLiteral("NUM"))->AsInteger());
        norm.ParamByName(QStringLiteral("KDZV")).SetAsInteger(d->FieldByName(QStringLiteral("KDZV"))->AsInteger());
        norm.ExecQuery();
        if (norm.Eof())
            return;
        const double pdv = norm.Fields(1).AsDouble();
        d->FieldByName(QStringLiteral("NAMEZV"))->SetAsString(norm.Fields(0).AsString());
        d->FieldByName(QStringLiteral("PDV"))->SetAsFloat(RoundDigits(pdv, 2));
        const TFeeMultipliers multipliers = LawMultipliers(*DM, WorkYear());
        d->FieldByName(QStringLiteral("VSV"))->SetAsFloat(RoundDigits(pdv * multipliers.Vsv, 2));
        d->FieldByName(QStringLiteral("SVERX"))->SetAsFloat(RoundDigits(pdv * multipliers.Slim, 2));
    };
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("ID")).SetAsInteger(Document());
    };
    const std::pair<const char*, const char*> columns[] = {{"NUM", "Номер"},        {"KDZV", "Код ЗВ"},
                                                           {"NAMEZV", "Наименование"}, {"PDV", "ПДВ (руб./т)"},
                                                           {"VSV", "ВСВ (руб./т)"},   {"SVERX", "Сверхлимит (руб./т)"}};
    for (const auto& [field, title] : columns)
        AddGridColumn(DBGrid, QLatin1String(field), QString::fromUtf8(title), QString(), true)
            ->SetWidth(QLatin1String(field) == QLatin1String("NAMEZV") ? 360 : 90);
    DBGrid->ReadOnly = true;
    DBGrid->OnTitleClick = [this](TColumn* column) {
        ShowingErrors(this, [this, column] { SortByColumn(column->FieldName()); })();
    };

    auto* below = new QWidget(DocPanel);
    PnzvEdit = BoundEdit(below, DataSource, QStringLiteral("PNZV"));
    InsertRow(this, true,
              {new QLabel(QStringLiteral("Наименование вещества согласно \"Перечня и кодов веществ, загрязняющих "
                                         "атмосферный воздух\""),
                          below),
               PnzvEdit});

    CodeAct = AddFormAction(this, "CodeAct", QStringLiteral("Коды"));
    FindAct = AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QStringLiteral("Поиск по коду вещества"),
                            QKeySequence(Qt::Key_F3));
    IstAct = AddFormAction(this, "IstAct", QStringLiteral("Источники"));
    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"), QStringLiteral("Выбор ЗВ"), QKeySequence(Qt::Key_F8));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"));
    AddAct->setVisible(false);
    for (QAction* action : {CodeAct, FindAct, IstAct, VubAct, PrintAct})
        ToolBar1->addAction(action);
    connect(CodeAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (kvDataSet->IsEmpty())
                    return;
                TCodeZVPlForm(this, kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsInteger(),
                              kvDataSet->FieldByName(QStringLiteral("NAMEZV"))->AsString())
                    .exec();
            }));
    connect(FindAct, &QAction::triggered, this, [this] { DBGrid->ShowFindDialog(); });
    connect(IstAct, &QAction::triggered, this, ShowingErrors(this, [] {
                ShowCatlibClassifier(QStringLiteral("klnmd"), QString(), true, true, QStringLiteral("B0306"));
            }));
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                const QString code = ShowCatlibClassifier(QStringLiteral("KlZAV"), QString(), false, true, QString());
                if (code.isEmpty())
                    return;
                kvDataSet->Edit();
                kvDataSet->FieldByName(QStringLiteral("KDZV"))->SetAsInteger(code.toInt());
                kvDataSet->Post();
            }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [] { PrintReportByName(QStringLiteral("B306.dbr")); }));
    connect(DocBox, &QComboBox::activated, this, ShowingErrors(this, [this] { SelectDocument(DocBox->currentIndex()); }));
    FormCreate();
    sorted_ = QStringLiteral("order by NUM");
    AddAct->setEnabled(false);
    connect(DelAct, &QAction::changed, VubAct, [this] { VubAct->setEnabled(DelAct->isEnabled()); });
    VubAct->setEnabled(DelAct->isEnabled());
}

int TB306Form::Document() const
{
    return DocBox->currentData().toInt();
}

void TB306Form::SelectDocument(int index)
{
    DocBox->setCurrentIndex(index);
    kvDataSet->Close();
    kvDataSet->Open();
}

void TB306Form::SortByColumn(const QString& field)
{
    // The names and norms are computed for each row: the select cannot order by them.
    const TField* column = kvDataSet->FindField(field);
    if (!column || column->Calculated())
        return;
    SortByGridField(kvDataSet, field, sorted_);
}

// ---- the codes ----

TCodeZVPlForm::TCodeZVPlForm(QObject* caller, int pollutant, const QString& name)
    : TKvForm(caller), pollutant_(pollutant)
{
    setObjectName(QStringLiteral("CodeZVPlForm"));
    setWindowTitle(QStringLiteral("Коды"));
    auto* top = new QWidget(DocPanel);
    auto* code = new QLineEdit(QString::number(pollutant), top);
    auto* nameEdit = new QLineEdit(name, top);
    for (QLineEdit* edit : {code, nameEdit})
        edit->setReadOnly(true);
    InsertRow(this, false, {new QLabel(QStringLiteral("Вещество"), top), code, nameEdit});

    kvDataSet->SelectSQL().SetText(QStringLiteral("select a.id, a.name,  b.kodnd, b.npp, b.code, a.namekl \n"
                                                  "from klasnmd a  left join klascode b on a.id=b.id and "
                                                  "a.namekl=b.namekl and b.code=:KDZV\n"
                                                  "where  a.namekl='B0306'\norder by a.id"));
    kvDataSet->InsertSQL().SetText(QStringLiteral(
        "insert into klascode (id, namekl, code, kodnd, npp) values (:ID, :NAMEKL, :CODE, :KODND, :NPP)"));
    update_ = QStringLiteral("update klascode set kodnd=:KODND, npp=:NPP where id=:OLD_ID and namekl=:OLD_NAMEKL "
                             "and code=:OLD_CODE");
    kvDataSet->ModifySQL().SetText(update_);
    kvDataSet->CanInsert = false;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("KDZV")).SetAsInteger(pollutant_);
    };
    kvDataSet->BeforePost = [this](TDataSet* d) {
        TField* codeField = d->FieldByName(QStringLiteral("CODE"));
        // A document without a code of this pollutant gets a new row.
        if (codeField->IsNull()) {
            codeField->SetAsInteger(pollutant_);
            TkvIBDataSet::SetSqlTextSilently(kvDataSet->ModifySQL(), kvDataSet->InsertSQL().Text());
        } else {
            TkvIBDataSet::SetSqlTextSilently(kvDataSet->ModifySQL(), update_);
        }
    };
    AddGridColumn(DBGrid, QStringLiteral("KODND"), QStringLiteral("Коды"),
                  QStringLiteral("Коды веществ, встречающихся в нормативных документах"))
        ->SetWidth(90);
    AddGridColumn(DBGrid, QStringLiteral("NPP"), QStringLiteral("Номер"), QStringLiteral("Порядковый номер в документе"))
        ->SetWidth(70);
    AddGridColumn(DBGrid, QStringLiteral("NAME"), QStringLiteral("Наименование документа"), QString(), true)->SetWidth(400);
    auto* below = new QWidget(DocPanel);
    auto* memo = new TDBMemo(below);
    memo->setObjectName(QStringLiteral("NameMemo"));
    memo->SetDataSource(DataSource);
    memo->SetDataField(QStringLiteral("NAME"));
    memo->setReadOnly(true);
    memo->setFixedHeight(60);
    InsertRow(this, true, {new QLabel(QStringLiteral("Наименование документа"), below), memo});
    CopyAct->setVisible(false);
    ToolBar1->addAction(AddAct);
    ToolBar1->addAction(DelAct);
    ToolBar1->addAction(ReturnAct);
    FormCreate();
}

// ---- the picker ----

TSelectZVForm::TSelectZVForm(QObject* caller, int regulation) : TKvForm(caller)
{
    setObjectName(QStringLiteral("SelectZVForm"));
    setWindowTitle(QStringLiteral("Выбор загрязняющих веществ"));
    chain_ = RegulationChain(*DM, regulation);
    kvDataSet->CanInsert = kvDataSet->CanEdit = kvDataSet->CanDelete = false;
    kvDataSet->AddField<TStringField>(QStringLiteral("NZV"), fkCalculated)->Size = 500;
    kvDataSet->AddField<TFloatField>(QStringLiteral("KIND"), fkCalculated);
    kvDataSet->OnCalcFields = [](TDataSet* d) {
        const QString own = d->FieldByName(QStringLiteral("NZVP"))->AsString();
        d->FieldByName(QStringLiteral("NZV"))->SetAsString(own.isEmpty() ? d->FieldByName(QStringLiteral("NAMEZV"))->AsString()
                                                                          : own);
        TField* id = d->FieldByName(QStringLiteral("ID"));
        if (id->IsNull())
            return;
        const TOptional kind = DM->GetFloatSQL(QStringLiteral("select kind from kind where docid=:DOCID and YEAR_=:YEAR_"),
                                               {id->AsInteger(), WorkYear()});
        if (kind)
            d->FieldByName(QStringLiteral("KIND"))->SetAsFloat(*kind);
    };
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        const TBoundSelect select = PollutantPickerSelect(chain_, orderBy_);
        for (int i = 0; i < select.Params.size(); ++i)
            kvDataSet->Params()[i].SetValue(select.Params[i]);
    };
    kvDataSet->SelectSQL().SetText(PollutantPickerSelect(chain_, orderBy_).Sql);
    const std::tuple<const char*, const char*, const char*> columns[] = {
        {"KDZV", "Код ЗВ", "Код загрязняющего вещества из классификатора"},
        {"NUM", "Номер", "Номер вещества по постановлению"},
        {"NZV", "Наименование", "Наименование загрязняющего вещества по постановлению"},
        {"KIND", "Коэфф. инд.", "Коэффициент индексации"}};
    for (const auto& [field, title, full] : columns)
        AddGridColumn(DBGrid, QLatin1String(field), QString::fromUtf8(title), QString::fromUtf8(full), true)
            ->SetWidth(QLatin1String(field) == QLatin1String("NZV") ? 380 : 80);
    DBGrid->ReadOnly = true;
    DBGrid->OnTitleClick = [this](TColumn* column) {
        // Only the code and the line, by their places in the select.
        const int position = column == DBGrid->Columns()[0] ? 1 : column == DBGrid->Columns()[1] ? 2 : 0;
        if (position == 0)
            return;
        const QString ascending = QStringLiteral(" order by %1").arg(position);
        orderBy_ = orderBy_ == ascending ? ascending + QStringLiteral(" desc") : ascending;
        ShowingErrors(this, [this] {
            kvDataSet->Close();
            kvDataSet->SelectSQL().SetText(PollutantPickerSelect(chain_, orderBy_).Sql);
            kvDataSet->Open();
        })();
    };
    auto* below = new QWidget(DocPanel);
    NameEdit = BoundEdit(below, DataSource, QStringLiteral("NAMEZV"));
    NameEdit->setToolTip(QStringLiteral("Наименование по классификатору"));
    DocMemo = new QPlainTextEdit(below);
    DocMemo->setObjectName(QStringLiteral("DocMemo"));
    DocMemo->setReadOnly(true);
    DocMemo->setFixedHeight(48);
    DocMemo->setToolTip(QStringLiteral("Постановление"));
    InsertRow(this, true, {NameEdit, DocMemo});
    kvDataSet->AfterScroll = [this](TDataSet*) { showRow(); };

    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"), QString(), QKeySequence(Qt::Key_Return));
    FindAct = AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QString(), QKeySequence(Qt::Key_F3));
    for (QAction* action : {AddAct, DelAct, CopyAct})
        action->setVisible(false);
    ToolBar1->addAction(VubAct);
    ToolBar1->addAction(FindAct);
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] { VubActExecute(); }));
    connect(FindAct, &QAction::triggered, this, [this] { DBGrid->ShowFindDialog(); });
    DBGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { VubActExecute(); })(); };
    FormCreate();
    showRow();
}

void TSelectZVForm::showRow()
{
    const bool any = kvDataSet->Active() && !kvDataSet->IsEmpty();
    VubAct->setEnabled(any);
    FindAct->setEnabled(any);
    const TField* id = any ? kvDataSet->FieldByName(QStringLiteral("ID")) : nullptr;
    DocMemo->setPlainText(id && !id->IsNull() ? DM->GetSQL(QStringLiteral("select doc from kinddoc where idnmd=:ID"),
                                                           {id->AsInteger()})
                                              : QString());
}

void TSelectZVForm::VubActExecute()
{
    if (!kvDataSet->Active() || kvDataSet->IsEmpty())
        return;
    ChosenCode = kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsInteger();
    ChosenNum = kvDataSet->FieldByName(QStringLiteral("NUM"))->AsInteger();
    ChosenId = kvDataSet->FieldByName(QStringLiteral("ID"))->AsInteger();
    accept();
}

}   // namespace emissionfee
