#include "modules/fees/ui/waste/ObjectInfoWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

namespace feecalc {

namespace {

const char* const FlagCaptions[] = {
    "Включен в государственный реестр объектов негативного воздействия",
    "Не включен в государственный реестр объектов негативного воздействия",
    "Не оказывает негативное воздействие на окружающую среду",
    "Находится в пределах промышленной зоны ОНВ",
    "Специализированный полигон",
};

bool Editing(TDataSet* set)
{
    return set->State() == dsEdit || set->State() == dsInsert;
}

}   // namespace

TObjectInfoWnd::TObjectInfoWnd(QWidget* owner, int selectMode, const QString& permitId)
    : TVestraForm(owner), Objects{FS.Kodp, FS.Region, FS.Year.toInt()}
{
    setObjectName(QStringLiteral("ObjectInfoWnd"));
    setWindowTitle(QStringLiteral("Сведения об объекте негативного воздействия"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    const bool writable = !FS.ReadOnly;
    const auto action = [&](const char* name, const QString& caption, const QKeySequence& key = QKeySequence()) {
        QAction* created = AddFormAction(this, name, caption, QString(), key);
        bar->addAction(created);
        return created;
    };
    AddAct = action("AddAct", QStringLiteral("Ввод"), QKeySequence(Qt::Key_Insert));
    RegisterAct = action("RegisterAct", QStringLiteral("Реестр"));
    OktmoAct = action("OktmoAct", QStringLiteral("Классификатор"));
    FillAct = action("FillAct", QStringLiteral("Заполнить"));
    FillAct->setToolTip(QStringLiteral("Заполнить из лимита на размещение отходов"));
    DelAct = action("DelAct", QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ChooseAct = action("ChooseAct", QStringLiteral("Выбор"));
    ChooseAct->setVisible(selectMode == 1);
    FindAct = action("FindAct", QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F));
    BackAct = action("BackAct", QStringLiteral("Назад"), QKeySequence(Qt::ALT | Qt::Key_F4));
    for (QAction* change : {AddAct, RegisterAct, OktmoAct, FillAct, DelAct})
        change->setEnabled(writable);

    const auto dataSet = [this](const QString& name) {
        TkvIBDataSet* set = CreateDataSet();
        set->Name = name;
        set->SetDatabase(&DM->MainDB);
        set->SetTransaction(&DM->MainTR);
        return set;
    };
    List = dataSet(QStringLiteral("WASTE_ORO_LIST"));
    List->SelectSQL().SetText(QStringLiteral(
        "select * from WASTE_ORO_LIST where KODP in (select KODP from SPISOKALLPRNAME((select KODP from "
        "GETMAINPR(:pKODP)))) and YEAR_ = :pYEAR order by GRORO"));
    List->SetTablename(QStringLiteral("WASTE_ORO_LIST"));
    List->AutoGen = true;
    List->CanEdit = List->CanInsert = List->CanDelete = writable;
    List->BeforePost = [this](TDataSet* set) {
        if (!set->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        set->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        set->FieldByName(QStringLiteral("KODP"))->SetAsString(Objects.Kodp);
        set->FieldByName(QStringLiteral("REG"))->SetAsString(Objects.Region);
        set->FieldByName(QStringLiteral("YEAR_"))->SetAsString(QString::number(Objects.Year));
    };
    List->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        showCount();
        if (List->RecordCount() == 2)
            ResizeColumns();
    };
    List->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        showCount();
        if (List->RecordCount() <= 1)
            ResizeColumns();
    };
    List->AfterOpen = List->AfterClose = [this](TDataSet*) { showCount(); };
    List->AfterScroll = [this](TDataSet*) { showFlags(); };
    ListSource = new TDataSource(List);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = !writable;
    AddGridColumns(Grid, {
        {"GRORO", "Рег. № по ГРОРО", "Регистрационный номер объекта негативного воздействия ", 150},
        {"NAME", "Наименование", "Наименование", 300},
        {"OKTMO", "ОКТМО", "ОКТМО", 90},
        {"INN", "ИНН", "ИНН", 90},
    });
    Grid->Column(3)->SetReadOnly(true);
    Grid->SetDataSource(ListSource);
    Grid->OnDblClick = [this](QObject*) {
        if (Grid->SelectedIndex() == 2)
            ShowingErrors(this, [this] { ChooseOktmo(); })();
    };
    layout->addWidget(Grid, 1);
    RefitOnResize(Grid, [this] { ResizeColumns(); });

    auto* details = new QFormLayout;
    const auto edit = [&](const char* field, const char* caption, bool readOnly = false) {
        auto* created = new TDBEdit(this);
        created->setObjectName(QLatin1String(field) + QStringLiteral("Edit"));
        created->SetDataSource(ListSource);
        created->SetDataField(QLatin1String(field));
        created->setReadOnly(readOnly || !writable);
        details->addRow(QString::fromUtf8(caption), created);
    };
    edit("PLACE", "Адрес фактического местонахождения объекта размещения отходов:");
    edit("OWNER", "Эксплуатирующая организация:", true);
    edit("ADDJ_INDEX", "Юр. адрес экспл. орг.: Индекс:", true);
    edit("ADDR_JUR", "населенный пункт:", true);
    edit("ADDJ_STREET", "улица, дом:", true);
    edit("NOTE", "Решение территориального органа Росприроднадзора об исключении негативного воздействия на "
                 "окружающую среду:");
    edit("LIC_SER", "Лицензия на деятельность по размещению отходов I-IV класса опасности, серия:");
    edit("LIC_NMB", "№");
    edit("LIC_DATE", "от");
    edit("ISSUED_NAME", "Орган, выдавший лицензию:");
    layout->addLayout(details);
    for (int i = 0; i < 5; ++i) {
        auto* flag = new QCheckBox(QString::fromUtf8(FlagCaptions[i]), this);
        flag->setObjectName(QStringLiteral("FL%1Box").arg(i + 1));
        flag->setEnabled(writable);
        layout->addWidget(flag);
        Flags << flag;
        connect(flag, &QCheckBox::clicked, this, ShowingErrors(this, [this, i, flag] {
                    if (!List->Active() || List->IsEmpty()) {
                        flag->setChecked(false);
                        return;
                    }
                    List->Edit();
                    List->FieldByName(QStringLiteral("FL%1").arg(i + 1))->SetAsInteger(flag->isChecked() ? 1 : 0);
                    List->Post();
                }));
    }

    Permit = dataSet(QStringLiteral("WASTE_PMAIN"));
    Permit->SelectSQL().SetText(QStringLiteral("select ID, RECS, RECN from WASTE_PMAIN where ID = :pID"));
    Permit->ModifySQL().SetText(QStringLiteral("update WASTE_PMAIN set RECS = :RECS, RECN = :RECN where ID = :OLD_ID"));
    Permit->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    PermitSource = new TDataSource(Permit);
    auto* requisites = new QGroupBox(
        QStringLiteral("Реквизиты отчетности об образовании, утилизации, обезвреживании о размещении отходов"), this);
    auto* requisitesLayout = new QHBoxLayout(requisites);
    for (const auto& [field, caption] : {std::pair{"RECS", "Серия:"}, std::pair{"RECN", "№:"}}) {
        auto* created = new TDBEdit(requisites);
        created->setObjectName(QLatin1String(field) + QStringLiteral("Edit"));
        created->SetDataSource(PermitSource);
        created->SetDataField(QLatin1String(field));
        created->setReadOnly(!writable);
        requisitesLayout->addWidget(new QLabel(QString::fromUtf8(caption), requisites));
        requisitesLayout->addWidget(created);
    }
    layout->addWidget(requisites);
    requisites->setVisible(!permitId.isEmpty());

    // The grid's column by its long name while the grid has the focus, and the number of rows.
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    auto* columnName = new QLineEdit(status);
    columnName->setReadOnly(true);
    status->addWidget(new QLabel(QStringLiteral("Наименование графы:"), status));
    status->addWidget(columnName, 1);
    Grid->SetColumnLabel(columnName);
    status->addWidget(new QLabel(QStringLiteral("  Всего записей:"), status));
    CountLabel = new QLabel(status);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    status->addWidget(CountLabel);
    layout->addWidget(status);
    if (!permitId.isEmpty()) {
        Permit->Params().ParamByName(QStringLiteral("pID")).SetValue(permitId);
        Permit->Open();
    }

    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    connect(AddAct, &QAction::triggered, this, guarded([this] { TakeFromRegister(true); }));
    connect(RegisterAct, &QAction::triggered, this, guarded([this] { TakeFromRegister(false); }));
    connect(OktmoAct, &QAction::triggered, this, guarded([this] { ChooseOktmo(); }));
    connect(FillAct, &QAction::triggered, this, guarded([this] { Fill(); }));
    connect(DelAct, &QAction::triggered, this, guarded([this] { DeleteRow(); }));
    connect(ChooseAct, &QAction::triggered, this, guarded([this] { Choose(); }));
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    connect(BackAct, &QAction::triggered, this, guarded([this] {
                if (Permit->Active() && Editing(Permit))
                    Permit->Post();
                close();
            }));
}

void TObjectInfoWnd::update_table()
{
    Objects.UpdateTable();
    List->Close();
    List->Params().ParamByName(QStringLiteral("pKODP")).SetValue(Objects.Kodp);
    List->Params().ParamByName(QStringLiteral("pYEAR")).SetValue(Objects.Year);
    List->Open();
    ChooseAct->setEnabled(!List->IsEmpty());
    showFlags();
}

void TObjectInfoWnd::LocateKey(const QString& key)
{
    if (!key.isEmpty())
        List->Locate(key.contains(QLatin1Char('-')) ? QStringLiteral("GRORO") : QStringLiteral("OKATO"), key,
                     TLocateOptions());
}

void TObjectInfoWnd::showCount()
{
    if (!CountLabel)
        return;
    if (List->Active())
        List->FetchAll();
    CountLabel->setText(List->Active() ? QString::number(List->RecordCount()) : QString());
}

void TObjectInfoWnd::showFlags()
{
    for (int i = 0; i < Flags.size(); ++i)
        Flags[i]->setChecked(List->Active() && !List->IsEmpty()
                             && List->FieldByName(QStringLiteral("FL%1").arg(i + 1))->AsInteger() == 1);
}

void TObjectInfoWnd::setRegisterEntry(const QString& registerId)
{
    const auto rows = DM->QueryRows(QStringLiteral("select GRORO, NAME, OKTMO from KLGRORO where ID = :pID"), {registerId});
    List->FieldByName(QStringLiteral("KL_ID"))->SetAsString(registerId);
    if (!rows.empty()) {
        List->FieldByName(QStringLiteral("GRORO"))->SetAsVariant(rows.front()[0]);
        List->FieldByName(QStringLiteral("NAME"))->SetAsVariant(rows.front()[1]);
        List->FieldByName(QStringLiteral("OKTMO"))->SetAsVariant(rows.front()[2]);
    }
    List->Post();
}

void TObjectInfoWnd::TakeFromRegister(bool adding)
{
    if (!adding && List->IsEmpty())
        return;
    QString position;
    if (!List->IsEmpty()) {
        position = List->FieldByName(QStringLiteral("KL_ID"))->AsString();
        if (position.isEmpty())
            position = List->FieldByName(QStringLiteral("GRORO"))->AsString();
    }
    const QString registerId = PickFromWasteModule(QStringLiteral("KLGRORO"), position);
    if (!registerId.isEmpty()) {
        if (adding)
            List->Append();
        else
            List->Edit();
        setRegisterEntry(registerId);
    }
    raise();
}

void TObjectInfoWnd::ChooseOktmo()
{
    if (List->IsEmpty())
        return;
    const QString code = PickFromWasteModule(QStringLiteral("KLOKTMO"));
    if (code.isEmpty())
        return;
    List->Edit();
    List->FieldByName(QStringLiteral("OKTMO"))->SetAsString(code);
    List->Post();
}

void TObjectInfoWnd::Fill()
{
    Objects.FillFromPermits();
    List->ReQueryAndRelocate(QStringLiteral("ID"));
    ChooseAct->setEnabled(!List->IsEmpty());
}

void TObjectInfoWnd::DeleteRow()
{
    if (List->IsEmpty())
        return;
    if (AskYes(this, QStringLiteral("Удалить ") + List->FieldByName(QStringLiteral("GRORO"))->AsString()
                         + QLatin1Char('?'),
               QStringLiteral("Внимание")))
        List->Delete();
    ChooseAct->setEnabled(!List->IsEmpty());
    raise();
}

void TObjectInfoWnd::Choose()
{
    if (!List->Active() || List->IsEmpty())
        return;
    Result = List->FieldByName(QStringLiteral("OKTMO"))->AsString();
    close();
}

void TObjectInfoWnd::ResizeColumns()
{
    FitFieldColumn(Grid, QStringLiteral("NAME"), 18, 40);
}

void TObjectInfoWnd::closeEvent(QCloseEvent* event)
{
    try {
        if (Editing(List))
            List->Post();
    } catch (...) {
        ShowCurrentException(this);
        event->ignore();
        return;
    }
    TVestraForm::closeEvent(event);
}

void RegisterObjectInfoWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowObjectInfoWindow"), [](const QVariantList& args) {
        const int selectMode = args.value(0).toInt();
        TObjectInfoWnd window(nullptr, selectMode, args.value(1).toString());
        window.update_table();
        if (selectMode == 1 && window.List->IsEmpty())
            return QVariant(QStringLiteral("-1"));
        window.LocateKey(args.value(2).toString());
        window.exec();
        return QVariant(selectMode == 1 ? window.Result : QString());
    });
}

}   // namespace feecalc
