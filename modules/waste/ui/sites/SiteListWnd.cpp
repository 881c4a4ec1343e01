#include "modules/waste/ui/sites/SiteListWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/sites/SiteRegister.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/sites/SiteCardWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace waste {

namespace {

const QString ListTitle = QStringLiteral("Сведения о местах хранения (накопления) отходов");

QString siteText(TDataSet* set, const char* field)
{
    return set->Active() && !set->IsEmpty() ? set->FieldByName(QString::fromLatin1(field))->AsString() : QString();
}

}   // namespace

// The disposal-object library's picker: the chosen card's ID, empty without the library.
QString PickDisposalCard(const QString& current)
{
    if (!Siblings.DumpShowKl)
        return QString();
    unsigned char result[ShortStringSize] = {};
    unsigned char position[ShortStringSize];
    ToShortString(current, position);
    Siblings.DumpShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                        ToWin1251(WS.DbPath).constData(), "POLIGONS", 1, 1,
                        ToWin1251(WS.Region + QLatin1Char(';') + WS.Kodp).constData(), position);
    return FromShortString(result).trimmed();
}


TWKLTSListWnd::TWKLTSListWnd(QObject* owner, const QString& projectId, const QString& condition, const QString& locateId)
    : TProjectSectionWnd(owner, projectId, ListTitle), LocateId(locateId), Condition(condition)
{
    setObjectName(QStringLiteral("WKLTSListWnd"));
    HelpTopic = QStringLiteral("222.htm");
    if (const auto parsed = ParseSiteCondition(condition, SiteColumns())) {
        comparisons_ = *parsed;
    } else {
        // A condition that is not a list of column comparisons selects nothing.
        ConditionRefused = true;
        comparisons_ = {{QStringLiteral("KODP"), QStringLiteral("="), QString()}};
    }
    Editable = !hostMode();
    Sites = CreateWasteDataSet(this);
    Sites->Name = QStringLiteral("Sites");
    Sites->SetTablename(QStringLiteral("WASTE_KLTEMPSTORE"));
    Sites->OnlyDataField = true;
    Sites->AutoGen = true;
    Sites->CanEdit = Sites->CanInsert = Sites->CanDelete = Editable && !WS.ReadOnly;
    // Rows are added only through the window's own selections.
    Sites->OnNewRecord = [this](TDataSet*) {
        if (insertGuard_)
            throw EAbort();
    };
    Sites->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        const QString hostKodp = hostMode() && DockWnd ? DockWnd->DataSource->DataSet()->FieldByName(QStringLiteral("KODP"))->AsString()
                                                       : QString();
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(hostKodp.isEmpty() ? WS.Kodp : hostKodp);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
    };
    const auto committed = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    Sites->AfterPost = committed;
    Sites->AfterDelete = committed;
    SiteSource = new TDataSource(Sites);
    buildWindow();
    if (hostMode() && DockWnd)
        Sites->SetDataSource(DockWnd->DataSource);
    LoadSites();
    if (!LocateId.isEmpty())
        Sites->Locate(QStringLiteral("ID"), LocateId, {});
    updateActions();
}

TWKLTSListWnd::~TWKLTSListWnd()
{
    delete Card;
    Grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    Sites->SetDataSource(nullptr);
    delete SiteSource;
}

bool TWKLTSListWnd::hostMode() const
{
    return DockWndOpen && DockWnd;
}

void TWKLTSListWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QKeySequence(), [this] {
        if (Sites->Active() && !Sites->IsEmpty())
            Result = siteText(Sites, "ID");
        close();
    });
    SelectAct->setVisible(false);
    SelectAct->setEnabled(false);
    InsertAct = action(QStringLiteral("Ввод"), "InsertAct", QKeySequence(Qt::Key_Insert), [this] { AddSite(0); });
    DeleteAct = action(QStringLiteral("Удалить"), "DeleteAct", QKeySequence(Qt::CTRL | Qt::Key_Delete),
                       [this] { DeleteSite(); });
    ClassifierAct = action(QStringLiteral("Классификатор"), "ClassifierAct", QKeySequence(Qt::Key_F3),
                           [this] { ChangeSite(); });
    RegisterAct = action(QStringLiteral("Регистрация"), "RegisterAct", QKeySequence(), [this] { RegisterSite(); });
    PlaceAct = action(QStringLiteral("Разм. отх."), "PlaceAct", QKeySequence(), [] {
        ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
        RunOpener(QStringLiteral("ShowFStorageWndForLimit"), {QString()});
    });
    PlaceAct->setToolTip(QStringLiteral("Размещение отходов по ОРО"));
    InfoAct = action(QStringLiteral("Доп. инф."), "InfoAct", QKeySequence(), [this] {
        RunOpener(QStringLiteral("ShowStorageObjectInfo"), {QString(), SiteIdCondition(siteText(Sites, "ID")), 1, 0, 0});
        Sites->ReQueryAndRelocate(QStringLiteral("ID"));
    });
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F),
                     [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    PrintAct = action(QStringLiteral("Характеристика объекта размещения отходов (ОРО)"), "PrintAct", QKeySequence(), [this] {
        if (Sites->IsEmpty())
            return;
        WS.ReportId = siteText(Sites, "ID");
        const QStringList variables{QStringLiteral("PID=") + siteText(Sites, "ID"), QStringLiteral("PKODP=") + WS.Kodp,
                                    QStringLiteral("PYEAR=") + QString::number(WS.Year)};
        PrintJavaReport(QStringLiteral("шаблоны/waste_opoinfo.jdbr"), &variables, true);
    });
    CloseAct->setText(QStringLiteral("Выход"));

    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    for (QAction* item : {InsertAct, DeleteAct, ClassifierAct, FindAct})
        fileMenu->addAction(item);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(SelectAct);
    InsertMenu = AddMenuButton(this, ToolBar, QStringLiteral("Ввод"));
    QAction* fromCard = InsertMenu->addAction(QStringLiteral("Объект хранения и захоронения отходов"));
    connect(fromCard, &QAction::triggered, this, ShowingErrors(this, [this] { AddSite(1); }));
    QAction* fromKind = InsertMenu->addAction(QStringLiteral("Площадка временного накопления"));
    connect(fromKind, &QAction::triggered, this, ShowingErrors(this, [this] { AddSite(0); }));
    for (QAction* tool : {DeleteAct, ClassifierAct, RegisterAct, InfoAct, PlaceAct})
        ToolBar->addAction(tool);
    QMenu* printMenu = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    printMenu->addAction(PrintAct);
    printMenu->menuAction()->setObjectName(QStringLiteral("PrintButton"));
    ToolBar->addAction(FindAct);
    AddCloseButton();

    Grid = new TKVGrid(DocPanel);
    Grid->setObjectName(QStringLiteral("Grid"));
    AddGridColumns(Grid, {{"NOB", "Инв. №", "Инвентарный (учетный) номер ОРО", 60},
                          {"GRORO", "ГРОРО", "Номер ГРОРО", 90},
                          {"KOVX", "Код", "Код вида объекта", 40},
                          {"KOVX49", "Код 49", "Код по приказу Минприроды России от 25 февраля 2010 г. N 49", 50},
                          {"KOVX703", "Код 703",
                           "Код по приказу Федеральной службы по экологическому, технологическому и атомному надзору от "
                           "19 октября 2007 г. N 703", 50},
                          {"NKOVX", "Вид объекта", "Вид объекта", 150},
                          {"NAME", "Наименование", "Наименование", 200},
                          {"S1_OB", "Площадь, м2", "Площадь, м2", 70},
                          {"NT", "Вместимость, т", "Вместимость, т", 80},
                          {"N3", "Вместимость, м3", "Вместимость, м3", 80},
                          {"NR", "Планируемые, т", "Планируемые к накоплению, т.", 80}});
    for (int column : {2, 3, 4, 5, 10})
        Grid->Columns()[column]->SetReadOnly(true);
    Grid->SetDataSource(SiteSource);
    Grid->OnTitleClick = [this](TColumn* column) { LoadSites(column->FieldName()); };
    Grid->OnDblClick = [this](QObject*) {
        if (SelectAct->isVisible() && SelectAct->isEnabled())
            SelectAct->trigger();
    };
    Body->addWidget(Grid, 1);

    LowerPanel = new QWidget(DocPanel);
    LowerPanel->setObjectName(QStringLiteral("LowerPanel"));
    auto* lower = new QVBoxLayout(LowerPanel);
    auto* form = new QFormLayout;
    const auto codeRow = [&](const QString& caption, const char* code, const char* name, const QString& hint,
                             const char* classifier, const char* field) {
        auto* row = new QHBoxLayout;
        for (const char* shown : {code, name}) {
            auto* edit = new TDBEdit(LowerPanel);
            edit->setObjectName(QString::fromLatin1(shown) + QStringLiteral("Edit"));
            edit->SetDataSource(SiteSource);
            edit->SetDataField(QString::fromLatin1(shown));
            edit->setReadOnly(true);
            row->addWidget(edit, shown == name ? 1 : 0);
        }
        auto* button = new QToolButton(LowerPanel);
        button->setText(QStringLiteral("..."));
        button->setToolTip(hint);
        connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, classifier, field] {
            if (Sites->IsEmpty())
                return;
            Siblings.CatSetFactory(ToWin1251(siteText(Sites, "KODP")).constData());
            const QString picked = PickClassifierCode(QString::fromLatin1(classifier), 0, 1,
                                                      QStringLiteral("kodp=") + SqlTextLiteral(WS.Kodp),
                                                      siteText(Sites, field));
            setRowValue(field, picked);
        }));
        PickerButtons << button;
        row->addWidget(button);
        form->addRow(caption, row);
    };
    codeRow(QStringLiteral("№ цеха:"), "NZ", "NAMENZ", QStringLiteral("Выбор цеха"), "b0100", "NZ");
    codeRow(QStringLiteral("№ участка:"), "KOBJ", "NAMEKOBJ", QStringLiteral("Выбор участка"), "KLOBJ", "KOBJ");
    lower->addLayout(form);
    DockArea = new QWidget(LowerPanel);
    DockArea->setObjectName(QStringLiteral("DockArea"));
    new QVBoxLayout(DockArea);
    DockArea->layout()->setContentsMargins(0, 0, 0, 0);
    lower->addWidget(DockArea, 1);
    Body->addWidget(LowerPanel);
    Sites->AfterScroll = [this](TDataSet*) { updateActions(); };
    if (hostMode()) {
        for (QAction* hidden : {InsertAct, DeleteAct, ClassifierAct}) {
            hidden->setVisible(false);
            hidden->setEnabled(false);
        }
        InsertMenu->menuAction()->setVisible(false);
        Grid->ReadOnly = true;
    }
}

void TWKLTSListWnd::LoadSites(const QString& orderColumn)
{
    orderColumn_ = orderColumn;
    const QString current = siteText(Sites, "ID");
    const TNamedSql select = SiteListSelect(WS.Kodp, hostMode(), ProjectId, comparisons_, orderColumn);
    OpenNamed(Sites, select);
    if (auto* planned = dynamic_cast<TNumericField*>(Sites->FindField(QStringLiteral("NR"))))
        planned->DisplayFormat = QStringLiteral("#0.000");
    if (!current.isEmpty())
        Sites->Locate(QStringLiteral("ID"), current, {});
    updateActions();
}

void TWKLTSListWnd::SetPickerMode(bool selectable, bool editable)
{
    SelectAct->setVisible(selectable);
    SelectAct->setEnabled(selectable);
    Editable = editable && !hostMode();
    Sites->CanEdit = Sites->CanInsert = Sites->CanDelete = Editable && !WS.ReadOnly;
    Grid->ReadOnly = !Editable;
    for (QAction* hidden : {RegisterAct, PlaceAct})
        hidden->setVisible(false);
    if (QAction* print = findChild<QAction*>(QStringLiteral("PrintButton")))
        print->setVisible(false);
    updateActions();
}

void TWKLTSListWnd::FillWhenEmpty()
{
    if (!Sites->IsEmpty() || ConditionRefused)
        return;
    if (FillSitesFromCards(WS.Kodp, WS.Region) > 0)
        LoadSites(orderColumn_);
}

void TWKLTSListWnd::updateActions()
{
    const bool editable = Editable && !WS.ReadOnly;
    const bool row = !siteText(Sites, "ID").isEmpty();
    InsertAct->setEnabled(editable);
    InsertMenu->menuAction()->setEnabled(editable);
    DeleteAct->setEnabled(editable && row);
    ClassifierAct->setEnabled(editable && row && siteText(Sites, "GRORO").isEmpty());
    RegisterAct->setEnabled(WS.AppType == 2 && row && siteText(Sites, "GRORO").isEmpty());
    InfoAct->setEnabled(row);
    for (QWidget* button : PickerButtons)
        button->setEnabled(editable && row);
}

void TWKLTSListWnd::setRowValue(const char* field, const QString& value)
{
    if (value.isEmpty())
        return;
    if (Sites->IsEmpty()) {
        appendRow();
    } else {
        Sites->Edit();
    }
    Sites->FieldByName(QString::fromLatin1(field))->SetAsString(value);
    Sites->Post();
    LoadSites(orderColumn_);
}

void TWKLTSListWnd::appendRow()
{
    AppendWithGuardLowered(Sites, insertGuard_);
}

void TWKLTSListWnd::applyCard(const QString& cardId)
{
    if (cardId.isEmpty())
        return;
    const QStringList card = DM->GetSqlValue(QStringLiteral("select coalesce(GRORO, '')||'|'||coalesce(NAME, '')||'|'||"
                                                            "coalesce(NOB, '')||'|'||coalesce(KOBR, '') from POLIGONS "
                                                            "where ID=?"),
                                             QVariantList{cardId})
                                 .split(QLatin1Char('|'));
    Sites->FieldByName(QStringLiteral("GRORO"))->SetAsString(card.value(0));
    Sites->FieldByName(QStringLiteral("NAME"))->SetAsString(card.value(1));
    Sites->FieldByName(QStringLiteral("NOB"))->SetAsString(card.value(2));
    Sites->FieldByName(QStringLiteral("KOVX"))->SetAsString(card.value(3));
    Sites->FieldByName(QStringLiteral("ID_POL"))->SetAsString(cardId);
}

void TWKLTSListWnd::AddSite(int source)
{
    if (!Editable || WS.ReadOnly)
        return;
    const QString picked = source == 1 ? PickDisposalCard(QString())
                                       : PickClassifierCode(QStringLiteral("KLOBRO"), 0, 1, QString(), QString());
    if (picked.isEmpty())
        return;
    appendRow();
    if (source == 1)
        applyCard(picked);
    else
        Sites->FieldByName(QStringLiteral("KOVX"))->SetAsString(picked);
    Sites->Post();
    LoadSites(orderColumn_);
}

void TWKLTSListWnd::ChangeSite()
{
    if (!ClassifierAct->isEnabled() || !Grid->SelectedField())
        return;
    const QString field = Grid->SelectedField()->FieldName.toUpper();
    if (field == QLatin1String("NOB") || field == QLatin1String("GRORO")) {
        const QString card = PickDisposalCard(QString());
        if (card.isEmpty())
            return;
        Sites->Edit();
        applyCard(card);
        Sites->Post();
        LoadSites(orderColumn_);
    } else if (field == QLatin1String("KOVX49") || field == QLatin1String("KOVX703") || field == QLatin1String("NKOVX")) {
        setRowValue("KOVX", PickClassifierCode(QStringLiteral("KLOBRO"), 0, 1, QString(), siteText(Sites, "KOVX")));
    }
}

void TWKLTSListWnd::DeleteSite()
{
    if (Sites->IsEmpty())
        return;
    if (QMessageBox::question(this, QStringLiteral("Вопрос..."), QStringLiteral("Удалить ") + siteText(Sites, "NAME") + QStringLiteral("?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    Sites->Delete();
    updateActions();
}

void TWKLTSListWnd::RegisterSite()
{
    if (!RegisterAct->isEnabled())
        return;
    if (ShowWasreRegWnd(siteText(Sites, "ID")) == 0)
        LoadSites(orderColumn_);
}

void TWKLTSListWnd::PlaceCard()
{
    delete Card;
    const bool room = height() >= 901;
    DockArea->setVisible(room);
    LowerPanel->setFixedHeight(room ? 660 : 100);
    InfoAct->setVisible(!room);
    if (!room || Sites->IsEmpty())
        return;
    Card = new TAddInfoWKLTSWnd(this, 1, SiteSource, SiteIdCondition(siteText(Sites, "ID")), QString());
    if (Card->minimumWidth() < DockArea->width() && Card->minimumHeight() < DockArea->height()) {
        Card->setWindowState(Qt::WindowMaximized);
        Card->ManualDock(DockArea);
    }
}

void TWKLTSListWnd::ResizeColumns()
{
    int others = 22;
    for (int i = 0; i < Grid->Columns().Count(); ++i)
        if (i != 5 && i != 6)
            others += Grid->Columns()[i]->Width();
    const int left = std::max(80, Grid->viewport()->width() - others);
    Grid->Columns()[5]->SetWidth(left / 2 - 22);
    Grid->Columns()[6]->SetWidth(left - left / 2 - 22);
}

void TWKLTSListWnd::HostRowChanged()
{
    LoadSites(orderColumn_);
}

void TWKLTSListWnd::resizeEvent(QResizeEvent* event)
{
    TProjectSectionWnd::resizeEvent(event);
    ResizeColumns();
    PlaceCard();
}

void TWKLTSListWnd::closeEvent(QCloseEvent* event)
{
    delete Card;
    PostPendingEdit(Sites);
    TProjectSectionWnd::closeEvent(event);
}

TWasreRegWnd::TWasreRegWnd(const QString& siteId, QWidget* parent) : QDialog(parent), SiteId(siteId)
{
    setObjectName(QStringLiteral("WasreRegWnd"));
    setWindowTitle(QStringLiteral("Регистрация объекта в государственном реестре"));
    const QStringList site = DM->GetSqlValue(QStringLiteral("select coalesce(NKOVX, '')||'|'||coalesce(REG, '')||'|'||"
                                                            "coalesce(KOVX703, '')||'|'||coalesce(KOVX49, '')||'|'||"
                                                            "coalesce(GRORO, '') from WASTE_GET_KLTEMPSTORE(null) where ID=?"),
                                             QVariantList{siteId})
                                 .split(QLatin1Char('|'));
    auto* form = new QFormLayout(this);
    const auto shown = [this, form](const QString& caption, const QString& value) {
        auto* edit = new QLineEdit(value, this);
        edit->setReadOnly(true);
        form->addRow(caption, edit);
    };
    shown(QStringLiteral("Тип объекта:"), site.value(0));
    form->addRow(new QLabel(QStringLiteral("Регистрация в Государственном реестре объектов размещения отходов"), this));
    shown(QStringLiteral("Регион:"), site.value(1));
    shown(QStringLiteral("Код объекта по 703:"), site.value(2));
    shown(QStringLiteral("Код объекта по 49:"), site.value(3));
    NumberEdit = new QLineEdit(site.value(4), this);
    NumberEdit->setObjectName(QStringLiteral("NumberEdit"));
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(NumberEdit, 1);
    auto* autoButton = new QPushButton(QStringLiteral("Получить номер автоматически"), this);
    autoButton->setObjectName(QStringLiteral("AutoButton"));
    connect(autoButton, &QPushButton::clicked, this, [this] { AutoNumber(); });
    numberRow->addWidget(autoButton);
    form->addRow(QStringLiteral("№ ГРОРО:"), numberRow);
    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(QStringLiteral("Сохранить"), this);
    save->setObjectName(QStringLiteral("SaveButton"));
    connect(save, &QPushButton::clicked, this, ShowingErrors(this, [this] { Save(); }));
    auto* cancel = new QPushButton(QStringLiteral("Отменить"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, [this] {
        Answer = 1;
        reject();
    });
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    form->addRow(buttons);
}

void TWasreRegWnd::AutoNumber()
{
    NumberEdit->setText(NextRegisterNumber(WS.Region));
}

void TWasreRegWnd::Save()
{
    DM->ExecSql(QStringLiteral("update WASTE_KLTEMPSTORE set GRORO=? where ID=?"), {NumberEdit->text(), SiteId});
    DM->MainTR.CommitRetaining();
    Answer = 0;
    accept();
}

int ShowWasreRegWnd(const QString& siteId)
{
    if (siteId.isEmpty())
        return 0;
    TWasreRegWnd dialog(siteId);
    dialog.exec();
    return dialog.Answer;
}

void RegisterSiteListWindows()
{
    RegisterOpener(QStringLiteral("ShowWKLTSListWnd"), [](const QVariantList&) {
        auto* window = new TWKLTSListWnd(nullptr, QString(), QString(), QString());
        window->ProjectId.clear();
        window->SelectAct->setVisible(false);
        FreeMessageWindow();
        window->setWindowState(Qt::WindowMaximized);
        window->ShowModal();
        delete window;
        return QString();
    });
    // Arguments: locate id, condition, project id, editable, selectable.
    RegisterOpener(QStringLiteral("SelectStorageSite"), [](const QVariantList& args) {
        auto* window = new TWKLTSListWnd(nullptr, args.value(2).toString(), args.value(1).toString(), args.value(0).toString());
        window->SetPickerMode(args.value(4).toInt() != 0, args.value(3).toInt() != 0);
        window->FillWhenEmpty();
        window->setWindowState(Qt::WindowMaximized);
        window->PlaceCard();
        window->ShowModal();
        const QString result = window->Result;
        delete window;
        return result;
    });
    RegisterWindowFactory(QStringLiteral("TWKLTSListWnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TWKLTSListWnd(nullptr, args.value(0).toString(), QString(), QString());
    });
}

}   // namespace waste
