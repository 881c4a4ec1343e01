#include "shared/objpar/ObjParPrintPage.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/ObjParForm.h"
#include "shared/objpar/ObjParParamPicker.h"
#include "shared/objpar/RefDataSets.h"

#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QStringList MergeItems{QStringLiteral("Нет"), QStringLiteral("Склеивание строк"), QStringLiteral("Суммация данных"),
                             QStringLiteral("Умножение данных")};
const QStringList SeparatorItems{QStringLiteral("Перевод строки (#10#13)"), QStringLiteral("Перевод строки (#10)"),
                                 QStringLiteral("Перевод строки (#13)")};
const QStringList Separators{QStringLiteral("\n\r"), QStringLiteral("\n"), QStringLiteral("\r")};

QString newId()
{
    return GetSQL(QStringLiteral("select next value for GEN_GENID from RDB$DATABASE"));
}

}   // namespace

TObjParPrintPage::TObjParPrintPage(TObjParForm* form)
    : form_(form), docs_(NewRefDataSet(QStringLiteral("OBJ_PRINTDOC"))), rows_(NewRefDataSet(QStringLiteral("OBJ_PRINTPAR"))),
      params_(NewRefDataSet(QStringLiteral("OBJ_PRINTPAR_SET"))), docsSource_(std::make_unique<TDataSource>(docs_.get())),
      rowsSource_(std::make_unique<TDataSource>(rows_.get())), paramsSource_(std::make_unique<TDataSource>(params_.get()))
{
    rows_->AddField<TStringField>(QStringLiteral("SSUM"), fkCalculated)->Size = 50;
    rows_->AddField<TStringField>(QStringLiteral("SDELIMITER"), fkCalculated)->Size = 50;
    params_->AddField<TStringField>(QStringLiteral("SNAME"), fkCalculated)->Size = 250;
    rows_->OnCalcFields = [this](TDataSet*) {
        const TField* merge = rows_->FieldByName(QStringLiteral("PSUM"));
        rows_->FieldByName(QStringLiteral("SSUM"))->SetAsString(merge->IsNull() ? QString() : MergeItems.value(merge->AsInteger()));
        const QString delimiter = rows_->FieldByName(QStringLiteral("DELIMITER"))->AsString();
        const int known = Separators.indexOf(delimiter);
        rows_->FieldByName(QStringLiteral("SDELIMITER"))->SetAsString(known >= 0 ? SeparatorItems[known] : delimiter);
    };
    rows_->FindField(QStringLiteral("SSUM"))->OnSetText = [this](TField*, const QString& text) {
        if (rows_->State() != dsEdit && rows_->State() != dsInsert)
            rows_->Edit();
        const int item = MergeItems.indexOf(text);
        TField* merge = rows_->FieldByName(QStringLiteral("PSUM"));
        if (item <= 0)
            merge->Clear();
        else
            merge->SetAsInteger(item);
        rows_->Post();
    };
    rows_->FindField(QStringLiteral("SDELIMITER"))->OnSetText = [this](TField*, const QString& text) {
        const int item = SeparatorItems.indexOf(text);
        rows_->FieldByName(QStringLiteral("DELIMITER"))->SetAsString(item >= 0 ? Separators[item] : text);
    };
    params_->OnCalcFields = [this](TDataSet*) {
        const TField* lid = params_->FieldByName(QStringLiteral("LID"));
        params_->FieldByName(QStringLiteral("SNAME"))->SetAsString(
            lid->IsNull() ? QString()
                          : GetSQL(QStringLiteral("select NAME from SPROBJPAR where ID = :ID and TYP = :TYP"),
                                   {lid->AsInteger(), params_->FieldByName(QStringLiteral("TYP"))->AsInteger()}));
    };
    docs_->OnNewRecord = [this](TDataSet*) {
        docs_->FieldByName(QStringLiteral("ID"))->SetAsString(newId());
        docs_->FieldByName(QStringLiteral("TASK"))->SetAsString(form_->GetMainTask());
        docs_->FieldByName(QStringLiteral("TYP"))->SetAsInteger(form_->GetObjTypeID());
    };
    rows_->OnNewRecord = [this](TDataSet*) {
        const QString did = docs_->FieldByName(QStringLiteral("ID"))->AsString();
        const QString typ = docs_->FieldByName(QStringLiteral("TYP"))->AsString();
        QString index = QStringLiteral("1");
        if (!group_.isEmpty()) {
            index = QString::number(GetIntSQL(QStringLiteral("select max(GNV(PRIND)) from OBJ_PRINTPAR where DID = :DID "
                                                             "and TYP = :TYP and PRGR = :PRGR"),
                                              0, {did, typ, group_}) + 1);
        } else {
            group_ = QString::number(GetIntSQL(QStringLiteral("select max(GNV(PRGR)) from OBJ_PRINTPAR where DID = :DID and TYP = :TYP"),
                                               0, {did, typ}));
        }
        rows_->FieldByName(QStringLiteral("ID"))->SetAsString(newId());
        rows_->FieldByName(QStringLiteral("DID"))->SetAsString(did);
        rows_->FieldByName(QStringLiteral("TYP"))->SetAsString(typ);
        rows_->FieldByName(QStringLiteral("PRGR"))->SetAsString(group_);
        rows_->FieldByName(QStringLiteral("PRIND"))->SetAsString(index);
        rows_->FieldByName(QStringLiteral("IND"))->SetAsInteger(0);
    };
    params_->OnNewRecord = [this](TDataSet*) {
        params_->FieldByName(QStringLiteral("ID"))->SetAsString(newId());
        params_->FieldByName(QStringLiteral("ID1"))->SetAsString(rows_->FieldByName(QStringLiteral("ID"))->AsString());
        params_->FieldByName(QStringLiteral("DID"))->SetAsString(docs_->FieldByName(QStringLiteral("ID"))->AsString());
        params_->FieldByName(QStringLiteral("TYP"))->SetAsString(rows_->FieldByName(QStringLiteral("TYP"))->AsString());
        params_->FieldByName(QStringLiteral("PRIND"))->SetAsString(rows_->FieldByName(QStringLiteral("PRIND"))->AsString());
    };
    docs_->AfterScroll = [this](TDataSet*) { openRows(); };
    rows_->AfterScroll = [this](TDataSet*) {
        if (!rows_->IsEmpty())
            group_ = rows_->FieldByName(QStringLiteral("PRGR"))->AsString();
        openParams();
    };

    auto* layout = new QVBoxLayout(this);
    KVGrid13 = NewRefGrid(docsSource_.get());
    AddGridColumns(KVGrid13, {{"NAME", "Наименование документа", 269}, {"SNAME", "Коротное наименование", 310},
                          {"PRINTFORM", "Шаблон", 148}});
    KVGrid10 = NewRefGrid(rowsSource_.get());
    AddGridColumns(KVGrid10, {{"PRGR", "Группа", 51}, {"PRIND", "Индекс", 51}, {"NUMSTR", "Номер строки", 74},
                          {"NAME", "Наименование", 399}, {"SSUM", "Слияние", 0}, {"SDELIMITER", "Разделитель", 150}});
    KVGrid10->Column(4)->PickList = MergeItems;
    KVGrid10->Column(5)->PickList = SeparatorItems;
    KVGrid6 = NewRefGrid(paramsSource_.get());
    AddGridColumns(KVGrid6, {{"LID", "Показатель", 0}, {"SNAME", "Наименование", 657}});
    KVGrid6->Column(0)->ButtonStyle = cbsEllipsis;
    KVGrid6->OnEditButtonClick = [this](QObject*) { PickParameter(); };
    for (int tag = 1; tag <= 3; ++tag) {
        TKVGrid* grid = tag == 1 ? KVGrid13 : tag == 2 ? KVGrid10 : KVGrid6;
        QToolBar* bar = NewAddDeleteBar([this, tag] { Add(tag); }, [this, tag] { Remove(tag); });
        if (tag == 3)
            connect(bar->addAction(QStringLiteral("Выбор показателя")), &QAction::triggered, this, [this] {
                if (KVGrid6->SelectedIndex() == 0)
                    PickParameter();
            });
        layout->addWidget(bar);
        layout->addWidget(grid, 1);
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& at) {
            QMenu menu;
            connect(menu.addAction(QStringLiteral("Удалить")), &QAction::triggered, this, [this] { DeleteRowParameters(); });
            menu.exec(grid->mapToGlobal(at));
        });
    }
}

void TObjParPrintPage::PickParameter()
{
    if (!params_->Active())
        return;
    form_->ParamPicker->ShowOn(this, form_->GetObjTypeID(), [this](int id) {
        if (params_->State() != dsEdit && params_->State() != dsInsert)
            params_->Edit();
        params_->FieldByName(QStringLiteral("LID"))->SetAsInteger(id);
        params_->Post();
    });
}

TObjParPrintPage::~TObjParPrintPage()
{
    docs_->AfterScroll = nullptr;
    rows_->AfterScroll = nullptr;
    for (TKVGrid* grid : {KVGrid13, KVGrid10, KVGrid6})
        grid->SetDataSource(nullptr);
}

TkvIBDataSet* TObjParPrintPage::list(int tag) const
{
    return tag == 1 ? docs_.get() : tag == 2 ? rows_.get() : params_.get();
}

void TObjParPrintPage::Load()
{
    params_->Close();
    rows_->Close();
    docs_->Close();
    if (form_->GetObjTypeID() < 0)
        return;
    ReopenRefDataSet(*docs_, QStringLiteral("select * from OBJ_PRINTDOC where TASK = :TASK and TYP = :TYP order by ID"),
                     {form_->GetMainTask(), form_->GetObjTypeID()});
    openRows();
}

void TObjParPrintPage::openRows()
{
    group_.clear();
    ReopenRefDataSet(*rows_, QStringLiteral("Select * from OBJ_PRINTPar where DID=:ID Order By PRGR,PRIND"),
                     {docs_->IsEmpty() ? QVariant() : docs_->FieldByName(QStringLiteral("ID"))->AsVariant()});
    openParams();
}

void TObjParPrintPage::openParams()
{
    ReopenRefDataSet(*params_, QStringLiteral("Select * from OBJ_PRINTPar_Set where ID1=:ID"),
                     {rows_->IsEmpty() ? QVariant() : rows_->FieldByName(QStringLiteral("ID"))->AsVariant()});
}

void TObjParPrintPage::Add(int tag)
{
    TkvIBDataSet* target = list(tag);
    if (!target->Active() || (tag > 1 && list(tag - 1)->IsEmpty()))
        return;
    target->Append();
    target->Post();
    target->Edit();
}

void TObjParPrintPage::Remove(int tag)
{
    if (!list(tag)->IsEmpty())
        list(tag)->Delete();
}

void TObjParPrintPage::DeleteRowParameters()
{
    if (rows_->IsEmpty())
        return;
    ExecSQL(QStringLiteral("delete from OBJ_PRINTPAR_SET where DID = :DID and TYP = :TYP and PRIND = :PRIND"),
            {rows_->FieldByName(QStringLiteral("DID"))->AsVariant(), rows_->FieldByName(QStringLiteral("TYP"))->AsVariant(),
             rows_->FieldByName(QStringLiteral("PRIND"))->AsVariant()});
    params_->ReQuery();
}
