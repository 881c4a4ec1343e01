/*
 * Edits the card of one enterprise: a B0002 record spread over tabs, its officials in SPRDOLJ and
 * a copy of its address in ADDRESSES. The data sets share one transaction, so a Post just writes
 * into it, and SaveAll commits or ConfirmClose rolls back card, officials and address together.
 * Changed remembers that something was posted since the last commit. Codes are bound to the
 * record, while the names beside them, the check boxes and the registration numbers are unbound
 * and are filled again by refreshNames and ShowRegistration after a scroll or a change.
 */
#include "modules/ecopassport/ui/GeneralInfoWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/EcoState.h"
#include "modules/ecopassport/core/GeneralInfo.h"
#include "modules/ecopassport/ui/pages/RecordEdits.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/TemplatePrint.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace naturecard {

namespace {

// A read-only box with no field behind it; refreshNames or ShowRegistration sets its text.
QLineEdit* NameBox(const char* name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

// The object name is the field's name. The height is capped so that the memo fits between the
// one-line rows of a form.
TDBMemo* Memo(TDataSource* source, const QString& field, QWidget* parent)
{
    auto* memo = new TDBMemo(parent);
    memo->setObjectName(field);
    memo->SetDataSource(source);
    memo->SetDataField(field);
    memo->setMaximumHeight(60);
    return memo;
}

// True while the record holds values not yet posted. It is asked before Edit so that a running
// edit or insert is continued and not started anew.
bool Pending(const TDataSet* dataSet)
{
    return dataSet->Active() && (dataSet->State() == dsEdit || dataSet->State() == dsInsert);
}

}   // namespace

// The order matters: data sets first, then the actions, then the pages that use both, then the SQL
// and handlers, and the opening last. Opening the card fires AfterScroll, which fills the name
// boxes and reads the officials' grid, so the pages must exist by then.
TSvedPredprForm::TSvedPredprForm(const QString& templateName, QWidget* parent)
    : QWidget(parent, Qt::Window),
      TemplateName(templateName.isEmpty() ? QStringLiteral("OBSvedPr.dbr") : templateName)
{
    setObjectName(QStringLiteral("SvedPredprForm"));
    setWindowTitle(QStringLiteral("Общие сведения о природопользователе"));
    setMinimumSize(640, 480);
    // The three data sets work on the same database and transaction, which lets one
    // CommitRetaining or RollbackRetaining settle them together.
    kvDataSet = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    kvDataSet->Name = QStringLiteral("kvDataSet");
    DoljDS = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    DoljDS->Name = QStringLiteral("DoljDS");
    AddressDS = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    AddressDS->Name = QStringLiteral("AddressDS");
    DataSource = std::make_unique<TDataSource>(kvDataSet.get());
    DoljSource = std::make_unique<TDataSource>(DoljDS.get());

    OKAct = AddFormAction(this, "OKAct", QStringLiteral("Выбор"));
    SaveAct = AddFormAction(this, "SaveAct", QStringLiteral("Сохранить"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Общие сведения"));
    Print3Act = AddFormAction(this, "Print3Act", QStringLiteral("Выписка из реестра"));
    Print1Act = AddFormAction(this, "Print1Act", QStringLiteral("Стационарный объект"));
    Print2Act = AddFormAction(this, "Print2Act", QStringLiteral("Передвижной объект"));
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"));
    Reg867Act = AddFormAction(this, "Reg867Act", QStringLiteral("Регистрация"));
    Reg545Act = AddFormAction(this, "Reg545Act", QStringLiteral("Регистрация"));
    Back867Act = AddFormAction(this, "Back867Act", QStringLiteral("Отмена регистрации"),
                               QStringLiteral("Отмена регистрации объекта негативного воздействия по приказу №867"));
    Back545Act = AddFormAction(this, "Back545Act", QStringLiteral("Отмена регистрации"),
                               QStringLiteral("Отмена регистрации плательщика за негативное воздействие по приказу №545"));
    AddAct = AddFormAction(this, "AddAct", QStringLiteral("Ввод"));
    DelAct = AddFormAction(this, "DelAct", QStringLiteral("Удалить"));
    DoljAct = AddFormAction(this, "DoljAct", QStringLiteral("Выбор должностей"));
    RegAct = AddFormAction(this, "RegAct", QStringLiteral("..."), QStringLiteral("Выбор региона"));
    RnAct = AddFormAction(this, "RnAct", QStringLiteral("..."), QStringLiteral("Выбор района"));
    CityAct = AddFormAction(this, "CityAct", QStringLiteral("..."), QStringLiteral("Выбор города"));
    NaspAct = AddFormAction(this, "NaspAct", QStringLiteral("..."), QStringLiteral("Выбор населенного пункта"));
    DelRegAct = AddFormAction(this, "DelRegAct", QStringLiteral("Удалить адрес"));

    // Wraps a handler so that an exception is shown and does not reach Qt, and brings the actions
    // up to date after the handler succeeds. After an exception updateActions is skipped.
    const auto guarded = [this](const std::function<void()>& body) {
        return ShowingErrors(this, [this, body] {
            body();
            updateActions();
        });
    };
    // SaveAll posts and clears Changed, so the close that follows has nothing left to ask about.
    connect(OKAct, &QAction::triggered, this, guarded([this] {
                SaveAll();
                close();
            }));
    connect(SaveAct, &QAction::triggered, this, guarded([this] { SaveAll(); }));
    connect(PrintAct, &QAction::triggered, this, guarded([this] { PrintActExecute(); }));
    connect(Print1Act, &QAction::triggered, this, guarded([this] { RunImpactRegister(5501); }));
    connect(Print2Act, &QAction::triggered, this, guarded([this] { RunImpactRegister(5502); }));
    connect(Print3Act, &QAction::triggered, this, guarded([this] { RunImpactRegister(5503); }));
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    // The registration is done inside the library, so the numbers are read from the database again
    // when it returns.
    connect(Reg867Act, &QAction::triggered, this, guarded([this] {
                RunImpactRegister(3);
                ShowRegistration();
            }));
    connect(Reg545Act, &QAction::triggered, this, guarded([this] {
                RunImpactRegister(4);
                ShowRegistration();
            }));
    connect(Back867Act, &QAction::triggered, this, guarded([this] { CancelRegistration(true); }));
    connect(Back545Act, &QAction::triggered, this, guarded([this] { CancelRegistration(false); }));
    connect(AddAct, &QAction::triggered, this, guarded([this] { DoljDS->Append(); }));
    connect(DelAct, &QAction::triggered, this, guarded([this] {
                if (QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Удалить запись?"),
                                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
                    DoljDS->Delete();
            }));
    // With a new row still in insert state the code goes into that row; otherwise the current row
    // is edited. An empty code means nothing was chosen and leaves the officials as they are.
    connect(DoljAct, &QAction::triggered, this, guarded([this] {
                const QString code = SelectFromClassifier(QStringLiteral("KLDOLJ"), QString(), 0, 1, QString());
                if (code.isEmpty())
                    return;
                if (!Pending(DoljDS.get()))
                    DoljDS->Edit();
                DoljDS->FieldByName(QStringLiteral("KODD"))->SetAsString(code);
                DoljDS->Post();
                // The list is ordered by KODD, so a changed code can move the row. The requery
                // applies the order, and Locate returns to the code just set.
                DoljDS->ReQuery();
                DoljDS->Locate(QStringLiteral("KODD"), code, {});
            }));
    // The number is the tip of the address level; AddressChoices uses it both to filter KLREG and
    // to decide how much of the present code narrows the list.
    connect(RegAct, &QAction::triggered, this, guarded([this] { pickAddress(2); }));
    connect(RnAct, &QAction::triggered, this, guarded([this] { pickAddress(4); }));
    connect(CityAct, &QAction::triggered, this, guarded([this] { pickAddress(7); }));
    connect(NaspAct, &QAction::triggered, this, guarded([this] { pickAddress(12); }));
    // Clears the region code with street, house and postcode. The post then runs refreshNames,
    // which finds no KREG and shows the address levels anew.
    connect(DelRegAct, &QAction::triggered, this, guarded([this] {
                if (!Pending(kvDataSet.get()))
                    kvDataSet->Edit();
                for (const char* name : {"KREG", "POSTCODE", "STREET", "DOM"})
                    kvDataSet->FieldByName(QString::fromLatin1(name))->Clear();
                kvDataSet->Post();
            }));

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->addAction(OKAct);
    toolBar->addAction(SaveAct);
    PrintItem = new QMenu(this);
    PrintItem->setObjectName(QStringLiteral("PrintItem"));
    PrintItem->addAction(PrintAct);
    PrintItem->addSeparator();
    PrintItem->addAction(Print3Act);
    PrintItem->addSeparator();
    QMenu* certificate = PrintItem->addMenu(QStringLiteral("Свидетельство о постановке на учет плательщика"));
    certificate->addAction(Print1Act);
    certificate->addAction(Print2Act);
    auto* printButton = new QToolButton(toolBar);
    printButton->setObjectName(QStringLiteral("PrintButton"));
    printButton->setText(QStringLiteral("Печать"));
    printButton->setMenu(PrintItem);
    // The button has two parts: the face prints the general information at once through PrintAct,
    // and the arrow opens the menu.
    printButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(printButton, &QToolButton::clicked, PrintAct, &QAction::trigger);
    toolBar->addWidget(printButton);
    toolBar->addAction(CloseAct);
    if (ES.ProductVariant != 2) {
        // The loop starts at 1 to keep PrintAct, the first entry. It walks a copy of the action
        // list, so removing entries does not shift the ones still to come. The submenu goes as a
        // single entry, and its two actions are hidden separately below.
        const QList<QAction*> items = PrintItem->actions();
        for (int i = 1; i < items.size(); ++i)
            PrintItem->removeAction(items.at(i));
        for (QAction* item : {Print1Act, Print2Act, Print3Act})
            item->setVisible(false);
    }

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(generalPage(), QStringLiteral("Общие сведения"));
    PageControl->addTab(paymentPage(), QStringLiteral("Платежные реквизиты"));
    PageControl->addTab(registrationPage(), QStringLiteral("Сведения о регистрации"));
    PageControl->addTab(officialsPage(), QStringLiteral("Должностные лица"));
    auto* description = new QWidget(this);
    (new QVBoxLayout(description))->addWidget(Memo(DataSource.get(), QStringLiteral("DESCR"), description));
    // Undoes the cap of 60 pixels that Memo sets, as this memo has the whole tab to itself.
    description->findChild<TDBMemo*>()->setMaximumHeight(QWIDGETSIZE_MAX);
    PageControl->addTab(description, QStringLiteral("Характеристика природопользователя"));
    PageControl->addTab(entrepreneurPage(), QStringLiteral("Данные для ЧП"));

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(toolBar);
    frame->addWidget(PageControl, 1);

    // The card.
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select kod, pnaz, snaz, regr, kopf, kfs, inn, okpo, okoh1, coog, okcm, nazr, okveds, vp, hide, kpp, rsch, "
        "nab, bik, kor, ufk, okcm2, dateinn, ssv, nnsv, png, okpg, pnp, okpp, grazr, numair, numlim, guiv, adr, adri, "
        "street, dom, postcode, kreg, federal, emplcount, emplcountf, ownerid, status, descr, docname, docser, docnum, "
        "docvud from b0002 where kod = :KODP"));
    kvDataSet->SetTablename(QStringLiteral("B0002"));
    kvDataSet->AutoGen = true;
    // Filled in at each opening, so a reopened card follows the CurKODP of that moment.
    kvDataSet->BeforeOpen = [this](TDataSet*) {
        kvDataSet->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    };
    // Last corrections before the write. A record without KOD gets the current enterprise, and INN
    // and OKPO lose outer spaces. KFS must be a whole number: "16" stays, while "16a" or an empty
    // text becomes null.
    kvDataSet->BeforePost = [](TDataSet* dataSet) {
        TField* kod = dataSet->FieldByName(QStringLiteral("KOD"));
        if (kod->AsString().isEmpty())
            kod->SetAsString(CurKODP);
        for (const char* name : {"INN", "OKPO"})
            if (TField* trimmed = dataSet->FieldByName(QString::fromLatin1(name)); !trimmed->IsNull())
                trimmed->SetAsString(trimmed->AsString().trimmed());
        TField* kfs = dataSet->FieldByName(QStringLiteral("KFS"));
        bool whole = false;
        kfs->AsString().trimmed().toInt(&whole);
        if (!kfs->IsNull() && !whole)
            kfs->Clear();
    };
    // A posted record is not committed yet, so Changed makes ConfirmClose ask even though no edit
    // is open any more.
    kvDataSet->AfterPost = [this](TDataSet*) {
        Changed = true;
        refreshNames();
    };
    kvDataSet->AfterScroll = [this](TDataSet*) {
        refreshNames();
        ShowRegistration();
    };
    kvDataSet->AfterOpen = [this](TDataSet*) {
        // The field objects are at hand once the data set is open, hence the hook in AfterOpen.
        // The handler takes over the storing of typed text, so it must set the value itself, and
        // do so first, because UpdateAddress reads the field back.
        for (const char* name : {"STREET", "DOM", "POSTCODE"})
            kvDataSet->FieldByName(QString::fromLatin1(name))->OnSetText = [this](TField* sender, const QString& text) {
                sender->SetAsString(text);
                UpdateAddress();
            };
    };

    // The officials.
    DoljDS->SelectSQL().SetText(QStringLiteral("select * from sprdolj where kodp=:KOD order by KODD"));
    DoljDS->SetTablename(QStringLiteral("SPRDOLJ"));
    DoljDS->AutoGen = true;
    // The key comes from the card, so the card has to be opened before the officials.
    DoljDS->BeforeOpen = [this](TDataSet*) {
        DoljDS->Params().ParamByName(QStringLiteral("KOD")).SetAsString(field(QStringLiteral("KOD")));
    };
    // Completes a row added in the grid: the owner's key, a new ID, and DOLJ as the full title
    // where none was typed. Values already present are kept.
    DoljDS->BeforePost = [this](TDataSet* dataSet) {
        if (dataSet->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            dataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(field(QStringLiteral("KOD")));
        if (dataSet->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            dataSet->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        if (dataSet->FieldByName(QStringLiteral("NDOLJ"))->AsString().isEmpty())
            dataSet->FieldByName(QStringLiteral("NDOLJ"))->SetAsString(dataSet->FieldByName(QStringLiteral("DOLJ"))->AsString());
    };
    DoljDS->AfterPost = [this](TDataSet*) { Changed = true; };
    // A deletion is as much an uncommitted change as a post, so it sets Changed too.
    DoljDS->AfterDelete = DoljDS->AfterPost;

    // The row with id 0 is the enterprise's own address. No control shows this data set;
    // UpdateAddress opens it, writes and closes it again.
    AddressDS->SelectSQL().SetText(QStringLiteral("select * from addresses where id=0 and nucode=:KODP"));
    AddressDS->SetTablename(QStringLiteral("ADDRESSES"));
    AddressDS->AutoGen = true;
    AddressDS->BeforeOpen = [this](TDataSet*) {
        AddressDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(field(QStringLiteral("KOD")));
    };

    if (ReadOnlyMode) {
        ApplyReadOnlyMode(kvDataSet.get());
        ApplyReadOnlyMode(DoljDS.get());   // the officials follow the read-only mode too
        // These buttons open classifiers that write the chosen code to the card through
        // pickClassifier, so they are switched off along with the data sets.
        for (QToolButton* button : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton5})
            button->setEnabled(false);
    }
    kvDataSet->Open();
    DoljDS->Open();
    refreshNames();
    ShowRegistration();
    // Opening and filling the window is not a change by the user, so the flag starts out clear.
    Changed = false;
    PageControl->setCurrentIndex(0);
    updateActions();
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { updateActions(); });
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Matters when the window is destroyed without having been closed, since ConfirmClose leaves no
// edit open. The pending card is posted but not committed here, and a failed post is rolled back,
// as no exception may leave a destructor.
TSvedPredprForm::~TSvedPredprForm()
{
    if (Pending(kvDataSet.get())) {
        try {
            kvDataSet->Post();
        } catch (...) {
            DM->MainTR.RollbackRetaining();
        }
    }
    // The data sources point at the data sets, so they go first, whatever order the members are
    // declared in.
    DataSource.reset();
    DoljSource.reset();
}

// Gives an empty text when the card is closed, has no row or lacks the field, so callers can use
// it at any stage of opening without checks of their own.
QString TSvedPredprForm::field(const QString& name) const
{
    const TField* found = kvDataSet->Active() && !kvDataSet->IsEmpty() ? kvDataSet->FindField(name) : nullptr;
    return found ? found->AsString() : QString();
}

QWidget* TSvedPredprForm::generalPage()
{
    auto* page = new QWidget(this);
    auto* rows = new QFormLayout(page);
    TDataSource* source = DataSource.get();
    AddRecordEdit(rows, QStringLiteral("Наименование природопользователя: полное (ф.и.о. частного предпринимателя)"),
                  QStringLiteral("PNAZ"), source);
    AddRecordEdit(rows, QStringLiteral("краткое"), QStringLiteral("SNAZ"), source);
    rows->addRow(QStringLiteral("Юридический адрес"), Memo(source, QStringLiteral("ADR"), page));
    rows->addRow(QStringLiteral("Почтовый (фактический) адрес"), Memo(source, QStringLiteral("ADRI"), page));
    // Builds one row of code box, optional name box and "..." button, and returns the box and the
    // button so that the caller can keep them. The click handler copies the classifier and field
    // names, because it runs long after this function has returned.
    const auto coded = [this, rows, source, page](const QString& label, const QString& codeField, QLineEdit* name,
                                                  const QString& classifier) {
        auto* line = new QHBoxLayout;
        auto* code = new TDBEdit(page);
        code->setObjectName(codeField);
        code->SetDataSource(source);
        code->SetDataField(codeField);
        line->addWidget(code);
        if (name)
            line->addWidget(name, 1);
        auto* button = new QToolButton(page);
        button->setText(QStringLiteral("..."));
        connect(button, &QToolButton::clicked, this,
                ShowingErrors(this, [this, classifier, codeField] { pickClassifier(classifier, codeField); }));
        line->addWidget(button);
        rows->addRow(label, line);
        return std::pair{code, button};
    };
    ORGF = NameBox("ORGF", page);
    FSOB = NameBox("FSOB", page);
    OBD = NameBox("OBD", page);
    SpeedButton1 = coded(QStringLiteral("Организационно- правовая форма, ОКОПФ"), QStringLiteral("KOPF"), ORGF,
                         QStringLiteral("KLOPF")).second;
    SpeedButton2 = coded(QStringLiteral("Форма собственности, ОКФС"), QStringLiteral("KFS"), FSOB, QStringLiteral("KLOKFS")).second;
    SpeedButton3 =
        coded(QStringLiteral("Основной вид деятельности, ОКВЭД"), QStringLiteral("OKOH1"), OBD, QStringLiteral("KLOKVED")).second;
    // KOD ties the card to its officials and address row, so it is shown but not typed over.
    AddRecordEdit(rows, QStringLiteral("Код"), QStringLiteral("KOD"), source)->setReadOnly(true);
    const auto okato = coded(QStringLiteral("ОКАТО"), QStringLiteral("OKCM"), nullptr, QStringLiteral("KLOKATO"));
    OKCMEdit = okato.first;
    SpeedButton5 = okato.second;

    NREG = NameBox("NREG", page);
    NRN = NameBox("NRN", page);
    NCITY = NameBox("NCITY", page);
    NNASP = NameBox("NNASP", page);
    // Each level pairs the box that shows its name with the action that picks it. The button takes
    // its caption and enabled state from the action, so updateActions governs it too.
    const std::pair<const char*, std::pair<QLineEdit*, QAction*>> addressLevels[] = {
        {"Субъект", {NREG, RegAct}}, {"Район", {NRN, RnAct}}, {"Город", {NCITY, CityAct}}, {"Нас. пункт", {NNASP, NaspAct}}};
    for (const auto& [label, level] : addressLevels) {
        auto* line = new QHBoxLayout;
        line->addWidget(level.first, 1);
        auto* button = new QToolButton(page);
        button->setDefaultAction(level.second);
        line->addWidget(button);
        rows->addRow(QString::fromUtf8(label), line);
    }
    auto* removeAddress = new QToolButton(page);
    removeAddress->setDefaultAction(DelRegAct);
    rows->addRow(QString(), removeAddress);
    AddRecordEdit(rows, QStringLiteral("Улица"), QStringLiteral("STREET"), source);
    AddRecordEdit(rows, QStringLiteral("Дом"), QStringLiteral("DOM"), source);
    AddRecordEdit(rows, QStringLiteral("Индекс"), QStringLiteral("POSTCODE"), source, 6);
    AddRecordEdit(rows, QStringLiteral("Регистрирующий орган"), QStringLiteral("NAZR"), source);
    AddRecordEdit(rows, QStringLiteral("ОГРН"), QStringLiteral("REGR"), source);
    AddRecordEdit(rows, QStringLiteral("Ведомственная принадлежность"), QStringLiteral("VP"), source);
    AddRecordEdit(rows, QStringLiteral("ОКОГУ"), QStringLiteral("COOG"), source);
    AddRecordEdit(rows, QStringLiteral("ОКПО"), QStringLiteral("OKPO"), source);
    AddRecordEdit(rows, QStringLiteral("Виды деятельности"), QStringLiteral("OKVEDS"), source);
    HideBox = new QCheckBox(QStringLiteral("Скрытое"), page);
    HideBox->setObjectName(QStringLiteral("HIDE"));
    HideBox->setToolTip(QStringLiteral("Не показывать природопользователя в общем списке"));
    StatusBox = new QCheckBox(QStringLiteral("Федеральный уровень"), page);
    StatusBox->setObjectName(QStringLiteral("STATUS"));
    // The boxes are not bound to fields. Listening to clicked, which setChecked does not emit,
    // means that refreshNames can set them without writing to the record.
    for (const auto& flag : {std::pair{HideBox, "HIDE"}, std::pair{StatusBox, "STATUS"}}) {
        QCheckBox* box = flag.first;
        const char* name = flag.second;
        connect(box, &QCheckBox::clicked, this, ShowingErrors(this, [this, box, name] {
                    if (!Pending(kvDataSet.get()))
                        kvDataSet->Edit();
                    kvDataSet->FieldByName(QString::fromLatin1(name))->SetAsInteger(box->isChecked() ? 1 : 0);
                    // Posting at once runs AfterPost, so the click counts as a change and the
                    // boxes are read back from the record.
                    kvDataSet->Post();
                }));
    }
    auto* flags = new QHBoxLayout;
    flags->addWidget(HideBox);
    flags->addWidget(StatusBox);
    rows->addRow(QString(), flags);
    AddRecordEdit(rows, QStringLiteral("Численность сотрудников: штатная"), QStringLiteral("EMPLCOUNT"), source);
    AddRecordEdit(rows, QStringLiteral("фактическая"), QStringLiteral("EMPLCOUNTF"), source);
    connect(OKCMEdit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] {
                try {
                    // On a wrong code the cursor is put back in the box, and the exception is
                    // passed on so that ShowingErrors can show its message.
                    CheckOkato(OKCMEdit->text());
                } catch (...) {
                    OKCMEdit->setFocus();
                    throw;
                }
            }));
    return page;
}

QWidget* TSvedPredprForm::paymentPage()
{
    auto* page = new QWidget(this);
    auto* rows = new QFormLayout(page);
    TDataSource* source = DataSource.get();
    AddRecordEdit(rows, QStringLiteral("ИНН"), QStringLiteral("INN"), source, 12);
    AddRecordEdit(rows, QStringLiteral("КПП"), QStringLiteral("KPP"), source, 9);
    AddRecordEdit(rows, QStringLiteral("Расч. счет"), QStringLiteral("RSCH"), source, 20);
    AddRecordEdit(rows, QStringLiteral("Кор.счет"), QStringLiteral("KOR"), source, 20);
    AddRecordEdit(rows, QStringLiteral("Наименование банка"), QStringLiteral("NAB"), source);
    AddRecordEdit(rows, QStringLiteral("БИК"), QStringLiteral("BIK"), source);
    AddRecordEdit(rows, QStringLiteral("УФК МФ РФ по"), QStringLiteral("UFK"), source);
    OKCM2Edit = AddRecordEdit(rows, QStringLiteral("ОКАТО"), QStringLiteral("OKCM2"), source, 11);
    // The same check as on the general page, for the payment details' own OKATO field.
    connect(OKCM2Edit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] {
                try {
                    CheckOkato(OKCM2Edit->text());
                } catch (...) {
                    OKCM2Edit->setFocus();
                    throw;
                }
            }));
    return page;
}

QWidget* TSvedPredprForm::registrationPage()
{
    auto* page = new QWidget(this);
    auto* rows = new QFormLayout(page);
    TDataSource* source = DataSource.get();
    rows->addRow(new QLabel(QStringLiteral("Номера государственного учета "), page));
    AddRecordEdit(rows, QStringLiteral("вредных воздействий на атмосферный воздух"), QStringLiteral("NUMAIR"), source);
    AddRecordEdit(rows, QStringLiteral("использования вод (ГУИВ)"), QStringLiteral("GUIV"), source);
    AddRecordEdit(rows, QStringLiteral("объектов размещения отходов"), QStringLiteral("NUMLIM"), source);
    AddRecordEdit(rows, QStringLiteral("Год разработки экопаспорта"), QStringLiteral("GRAZR"), source);
    // These four boxes do not belong to the card record. ShowRegistration fills them, and
    // updateActions reads the two numbers to decide whether a registration can be cancelled.
    Reg867Edit = NameBox("Reg867Edit", page);
    Date867Edit = NameBox("Date867Edit", page);
    Reg545Edit = NameBox("Reg545Edit", page);
    Date545Edit = NameBox("Date545Edit", page);
    // Lays out one registration as number, date and two buttons, so the orders 867 and 545 get the
    // same row with their own actions.
    const auto registration = [rows, page](const QString& label, QLineEdit* number, QLineEdit* date, QAction* reg,
                                           QAction* back) {
        auto* line = new QHBoxLayout;
        line->addWidget(number, 1);
        line->addWidget(new QLabel(QStringLiteral("Дата регистрации"), page));
        line->addWidget(date);
        for (QAction* action : {reg, back}) {
            auto* button = new QToolButton(page);
            button->setDefaultAction(action);
            line->addWidget(button);
        }
        rows->addRow(label, line);
    };
    registration(QStringLiteral("Регистрационный номер объекта негативного воздействия по приказу №867"), Reg867Edit,
                 Date867Edit, Reg867Act, Back867Act);
    registration(QStringLiteral("Регистрационный номер плательщика за негативное воздействие по приказу №545"), Reg545Edit,
                 Date545Edit, Reg545Act, Back545Act);
    rows->addRow(new QLabel(QStringLiteral("Вышестоящая головная организация"), page));
    AddRecordEdit(rows, QStringLiteral("Наименование"), QStringLiteral("PNG"), source);
    AddRecordEdit(rows, QStringLiteral("ОКПО"), QStringLiteral("OKPG"), source);
    rows->addRow(new QLabel(QStringLiteral("Организация является правопреемником"), page));
    AddRecordEdit(rows, QStringLiteral("Наименование"), QStringLiteral("PNP"), source);
    AddRecordEdit(rows, QStringLiteral("ОКПО"), QStringLiteral("OKPP"), source);
    rows->addRow(new QLabel(QStringLiteral("Свидетельство о государственной регистрации"), page));
    AddRecordEdit(rows, QStringLiteral("Бланк:   серия"), QStringLiteral("SSV"), source);
    AddRecordEdit(rows, QStringLiteral("номер"), QStringLiteral("NNSV"), source);
    AddRecordEdit(rows, QStringLiteral("дата регистрации"), QStringLiteral("DATEINN"), source);
    return page;
}

// The grid made here is also read by updateActions, which is one more reason for the pages to be
// built before the card is opened.
QWidget* TSvedPredprForm::officialsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* bar = new QToolBar(page);
    bar->addAction(AddAct);
    bar->addAction(DelAct);
    bar->addAction(DoljAct);
    layout->addWidget(bar);
    DoljGrid = new TKVGrid(page);
    DoljGrid->setObjectName(QStringLiteral("DoljGrid"));
    DoljGrid->SetDataSource(DoljSource.get());
    AddGridColumn(DoljGrid, QStringLiteral("DOLJ"), QStringLiteral("Должность"));
    AddGridColumn(DoljGrid, QStringLiteral("NDOLJ"), QStringLiteral("Полное наименование"));
    AddGridColumn(DoljGrid, QStringLiteral("FIO"), QStringLiteral("Ф.И.О."));
    AddGridColumn(DoljGrid, QStringLiteral("PHONE"), QStringLiteral("Телефон"));
    AddGridColumn(DoljGrid, QStringLiteral("FAX"), QStringLiteral("Факс"));
    AddGridColumn(DoljGrid, QStringLiteral("EMAIL"), QStringLiteral("E-mail"));
    layout->addWidget(DoljGrid, 1);
    return page;
}

QWidget* TSvedPredprForm::entrepreneurPage()
{
    auto* page = new QWidget(this);
    auto* rows = new QFormLayout(page);
    TDataSource* source = DataSource.get();
    AddRecordEdit(rows, QStringLiteral("Документ"), QStringLiteral("DOCNAME"), source);
    AddRecordEdit(rows, QStringLiteral("Серия"), QStringLiteral("DOCSER"), source);
    AddRecordEdit(rows, QStringLiteral("Номер"), QStringLiteral("DOCNUM"), source);
    AddRecordEdit(rows, QStringLiteral("Кем и когда выдан"), QStringLiteral("DOCVUD"), source);
    return page;
}

// Looks up the names behind the codes in the card and sets the unbound boxes from them. It runs
// after a scroll and after a post, so a newly chosen code gets its name as soon as it is posted.
void TSvedPredprForm::refreshNames()
{
    const TAddressNames address = AddressNames(*DM, field(QStringLiteral("KREG")));
    NREG->setText(address.Region);
    NRN->setText(address.Rayon);
    NCITY->setText(address.City);
    NNASP->setText(address.Village);
    const TClassifierNames names =
        ClassifierNames(*DM, field(QStringLiteral("KOPF")), field(QStringLiteral("KFS")), field(QStringLiteral("OKOH1")));
    ORGF->setText(names.Orgf);
    FSOB->setText(names.Fsob);
    OBD->setText(names.Obd);
    // Just the value 1 ticks the box; a null or an empty card leaves it clear.
    HideBox->setChecked(field(QStringLiteral("HIDE")) == QLatin1String("1"));
    StatusBox->setChecked(field(QStringLiteral("STATUS")) == QLatin1String("1"));
    updateActions();
}

void TSvedPredprForm::updateActions()
{
    const bool editable = !ReadOnlyMode;
    const bool open = kvDataSet->Active() && !kvDataSet->IsEmpty();
    // The length of KREG tells how far the address has been chosen. With "50" the district and
    // city can be picked, but the settlement needs more than three characters, such as "5001".
    const int kreg = field(QStringLiteral("KREG")).size();
    SaveAct->setEnabled(editable);
    OKAct->setEnabled(editable);
    RegAct->setEnabled(editable && open);
    RnAct->setEnabled(editable && open && kreg > 1);
    CityAct->setEnabled(editable && open && kreg > 1);
    NaspAct->setEnabled(editable && open && kreg > 3);
    DelRegAct->setEnabled(editable && kreg > 0);
    Back867Act->setEnabled(!Reg867Edit->text().isEmpty());
    Back545Act->setEnabled(!Reg545Edit->text().isEmpty());
    DelAct->setEnabled(DoljDS->Active() && !DoljDS->IsEmpty());
    // The officials' classifier belongs to the first grid column, so the action is off while a
    // later column is selected.
    DoljAct->setEnabled(DoljGrid->SelectedIndex() <= 0);
}

// Returns whether the window may close. Yes saves, No goes on to discard, and Cancel or closing
// the box keeps the window open. With nothing pending it discards without asking, which then has
// no effect on saved data.
bool TSvedPredprForm::ConfirmClose()
{
    // Both kinds of unsaved work count: edits still open in a data set, and rows posted but not
    // committed, which Changed records.
    const bool pending = kvDataSet->Modified() || Pending(kvDataSet.get()) || Changed || Pending(DoljDS.get());
    if (pending) {
        switch (QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Сохранить изменения?"),
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        // A failed save raises an exception before the return, and closeEvent then keeps the
        // window open with the entries still in it.
        case QMessageBox::Yes: SaveAll(); return true;
        case QMessageBox::No: break;
        default: return false;
        }
    }
    // Open edits are dropped before the rollback, so the destructor finds no pending card to post.
    kvDataSet->Cancel();
    DoljDS->Cancel();
    DM->MainTR.RollbackRetaining();
    Changed = false;
    return true;
}

// Posts the card first, then the officials, and commits both. If a post fails, the commit is not
// reached and Changed stays as it was. The flag is cleared last because the posts themselves set
// it.
void TSvedPredprForm::SaveAll()
{
    if (Pending(kvDataSet.get()))
        kvDataSet->Post();
    if (Pending(DoljDS.get()))
        DoljDS->Post();
    DM->MainTR.CommitRetaining();
    Changed = false;
}

// Rebuilds the written address from its parts and copies it to the ADDRESSES row. It changes the
// card without posting it, so the caller or a later save has to.
void TSvedPredprForm::UpdateAddress()
{
    const QString kreg = field(QStringLiteral("KREG"));
    // Without a region code there is nothing to compose from, so ADR keeps the text typed by hand,
    // and that text is what goes into ADDRESSES.
    if (!kreg.isEmpty()) {
        const QString full = DM->PeekSqlValue(QStringLiteral("select name from fullnamereg(?)"), {kreg});
        if (!Pending(kvDataSet.get()))
            kvDataSet->Edit();
        kvDataSet->FieldByName(QStringLiteral("ADR"))
            ->SetAsString(ComposeAddress(full, field(QStringLiteral("POSTCODE")), field(QStringLiteral("STREET")),
                                         field(QStringLiteral("DOM"))));
    }
    const TAddressNames names = AddressNames(*DM, kreg);
    AddressDS->Open();
    // There is one row for the enterprise: it is created the first time and edited afterwards.
    if (AddressDS->IsEmpty())
        AddressDS->Append();
    else
        AddressDS->Edit();
    // Read after ADR was set, so ADDRESS gets the new text. ID 0 and NUCODE are the two conditions
    // of the data set's query; with other values the row would not be found next time and a second
    // one would be added.
    const std::pair<const char*, QString> values[] = {
        {"ID", QStringLiteral("0")},           {"NUCODE", field(QStringLiteral("KOD"))},
        {"ADDRESS", field(QStringLiteral("ADR"))}, {"CITY", names.City},
        {"CODE", kreg},                          {"HOUSE", field(QStringLiteral("DOM"))},
        {"OKATO", field(QStringLiteral("OKCM"))}, {"POSTCODE", field(QStringLiteral("POSTCODE"))},
        {"RAYON", names.Rayon},                  {"REGION", names.Region},
        {"STREET", field(QStringLiteral("STREET"))}, {"VILLAGE", names.Village}};
    for (const auto& [name, value] : values)
        AddressDS->FieldByName(QString::fromLatin1(name))->SetAsString(value);
    AddressDS->Post();
    AddressDS->Close();
}

// Reads the numbers and dates from the registers by the card's KOD and the current region. The
// final updateActions is needed because cancelling depends on the numbers just shown.
void TSvedPredprForm::ShowRegistration()
{
    const TRegistrationInfo info = RegistrationInfo(*DM, field(QStringLiteral("KOD")), CurRegion);
    Reg867Edit->setText(info.Reg867);
    Date867Edit->setText(info.Date867);
    Reg545Edit->setText(info.Reg545);
    Date545Edit->setText(info.Date545);
    updateActions();
}

// Runs a task in the separate register library, loaded for this one call. The program folder is
// tried first, then the system's own search; if neither has the library, the method returns
// quietly.
void TSvedPredprForm::RunImpactRegister(int task)
{
    LibraryHandle library = LoadLibraryFile(PlatformLibraryName(ProgramPath + QStringLiteral("impactreg.dll")));
    if (!library)
        library = LoadLibraryFile(PlatformLibraryName(QStringLiteral("impactreg.dll")));
    if (!library)
        return;
    const auto unload = qScopeGuard([library] { FreeLibraryHandle(library); });
    const auto setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle");
    if (setHandle)
        setHandle(ApplicationWindow());
    // Guards run in reverse order of creation, so the library lets go of the window handle before
    // it is unloaded.
    const auto clearHandle = qScopeGuard([setHandle] {
        if (setHandle)
            setHandle(nullptr);
    });
    // The converted texts are temporaries that last until the call returns, so the pointers hold
    // just for the time of Show.
    if (const auto show = LibraryFunction<ShowFunc>(library, "Show"))
        show(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
             ToWin1251(CurKODP).constData(), QByteArray::number(CurYear).constData(), ToWin1251(CurRegion).constData(),
             ToWin1251(ImpactTaskString(task, ES.ProductVariant, ReadOnlyMode)).constData());
}

// After a confirmation deletes the registration and shows the boxes again. Order 867 is kept in
// EREN by enterprise code, order 545 in EREINN by INN, so the second deletion covers whatever rows
// carry that INN.
void TSvedPredprForm::CancelRegistration(bool order867)
{
    if (QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Вы уверены в отмене регистрации?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (order867)
        DM->ExecSql(QStringLiteral("delete from EREN where KODP = ?"), {field(QStringLiteral("KOD"))});
    else
        DM->ExecSql(QStringLiteral("delete from EREINN where INN = ?"), {field(QStringLiteral("INN"))});
    // Takes effect at once and cannot be undone by closing without saving. The transaction is the
    // shared one, so card and officials rows posted earlier are committed with it.
    DM->MainTR.CommitRetaining();
    ShowRegistration();
}

// Reports a bad code by raising an exception, which the callers use to return the focus; outer
// spaces are not held against it.
void TSvedPredprForm::CheckOkato(const QString& okato)
{
    if (IsBadOkato(okato.trimmed()))
        throw Exception(QStringLiteral("Неверное значение ОКАТО"));
}

// Lists code and name for one address level, narrowed by the part of KREG above it. For "5001700",
// districts (4) search under "50", cities (7) under "5001" and settlements (12) under "5001700".
// With just "50" chosen, cities are searched under "50" directly. If the higher level is missing
// the list is empty, while regions (2) are not narrowed at all.
QList<QPair<QString, QString>> TSvedPredprForm::AddressChoices(int tip) const
{
    const QString kreg = field(QStringLiteral("KREG"));
    QString prefix;
    switch (tip) {
    case 4: prefix = kreg.left(2); if (kreg.size() < 2) return {}; break;
    case 7: prefix = kreg.left(4); if (prefix.size() <= 1) return {}; break;
    case 12: prefix = kreg.left(7); if (prefix.size() <= 3) return {}; break;
    default: break;
    }
    QList<QPair<QString, QString>> choices;
    for (const QVariantList& row : DM->QueryRows(QStringLiteral("select kod, name from klreg where tip = ? and kod starting "
                                                              "with ? order by name"),
                                               {tip, prefix}))
        choices.append({row.value(0).toString(), row.value(1).toString()});
    return choices;
}

// The chosen code replaces the whole of KREG, so picking a higher level drops the lower ones. An
// empty or unchanged code does nothing.
void TSvedPredprForm::SetAddressCode(const QString& kreg)
{
    if (kreg.isEmpty() || kreg == field(QStringLiteral("KREG")))
        return;
    if (!Pending(kvDataSet.get()))
        kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("KREG"))->SetAsString(kreg);
    // Called before the post so that the new code and the address composed from it are written in
    // one step.
    UpdateAddress();
    kvDataSet->Post();
}

// Shows the names and keeps each code in the item's data, as names alone need not be unique. A
// double click works like OK. Cancelling, or pressing OK with no current item, leaves the address
// unchanged.
void TSvedPredprForm::pickAddress(int tip)
{
    const QList<QPair<QString, QString>> choices = AddressChoices(tip);
    QDialog picker(this);
    picker.setWindowTitle(QStringLiteral("Выбор"));
    auto* list = new QListWidget(&picker);
    for (const auto& [code, name] : choices) {
        auto* item = new QListWidgetItem(name, list);
        item->setData(Qt::UserRole, code);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &picker);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, &picker, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &picker, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, &picker, &QDialog::accept);
    auto* layout = new QVBoxLayout(&picker);
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (picker.exec() == QDialog::Accepted && list->currentItem())
        SetAddressCode(list->currentItem()->data(Qt::UserRole).toString());
}

// Passes the present code to the classifier and writes back the one chosen. An empty answer leaves
// the field alone, so a cancelled choice does not erase the code. The post that follows refreshes
// the name beside it.
void TSvedPredprForm::pickClassifier(const QString& classifier, const QString& codeField)
{
    const QString code = SelectFromClassifier(classifier, field(codeField), 0, 1, QString());
    if (code.isEmpty())
        return;
    if (!Pending(kvDataSet.get()))
        kvDataSet->Edit();
    kvDataSet->FieldByName(codeField)->SetAsString(code);
    kvDataSet->Post();
}

void TSvedPredprForm::PrintActExecute()
{
    // The card is posted first so that what is printed from the database agrees with the window.
    if (Pending(kvDataSet.get()))
        kvDataSet->Post();
    const QString enterprise = CurKODP;
    // The report takes the enterprise from the global CurKODP, which is set to the card's code for
    // the print. The guard restores the old value even if printing raises an exception.
    const auto restore = qScopeGuard([enterprise] { CurKODP = enterprise; });
    CurKODP = field(QStringLiteral("KOD"));
    PrintReportTemplate(TemplateName);
}

// Lets ConfirmClose decide. An exception must not pass through Qt's event handling, so a failed
// save is shown here and the window stays open.
void TSvedPredprForm::closeEvent(QCloseEvent* event)
{
    try {
        if (!ConfirmClose()) {
            event->ignore();
            return;
        }
    } catch (...) {
        ShowCurrentException(this);
        event->ignore();
        return;
    }
    // Set only once closing is agreed, so the window frees itself after this close and not after a
    // refused one.
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget::closeEvent(event);
}

}   // namespace naturecard
