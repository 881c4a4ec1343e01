/*
 * Shows the KLGRORO objects with a detail card and, in the register view, each object's wastes
 * from KLGRORO_WASTES. The filter actions and boxes feed one Filter structure, and LoadObjects
 * turns it into a select, reopens the list and returns to the former row. Scrolling the object
 * list reloads the wastes and refreshes what depends on the row. Posts and deletes in either set
 * are committed at once, while marks stay in memory until the window closes. Constructing the
 * window loads nothing: a caller sets region and condition, then starts a load.
 */
#include "modules/waste/ui/registers/GroroWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/registers/OrderList.h"
#include "modules/waste/core/registers/RegisterWeb.h"
#include "modules/waste/core/sites/SiteRegister.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/WasteServices.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"
#include "modules/waste/ui/registers/RegisterDialogs.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

namespace waste {

namespace {

const QString Caption = QStringLiteral("Реестр объектов размещения отходов по ГРОРО");

// A closed set, an empty set and a field the select does not return all give an empty string.
// Callers can therefore test isEmpty alone, without checking the state of the set first.
QString fieldText(TDataSet* set, const QString& field)
{
    if (!set->Active() || set->IsEmpty())
        return QString();
    TField* found = set->FindField(field);
    return found ? found->AsString() : QString();
}

void inform(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::information(parent, caption, text);
}

// The "Паспорт" items: caption, library file, task (0 none).
struct TPassportItem
{
    const char* Caption;
    const char* Library;
    int Task;
};
// The order is shared with the registration-number grid, whose first nine columns take their full
// names from the entries of the same index. Entry 5, for example, names column 5, GRORO. A new or
// moved entry needs the same change in the columns.
const TPassportItem PassportItems[] = {
    {"Паспорт безопасности потенциально опасного объекта", "vura", 2011},
    {"Опасный производственный объект", "", 0},
    {"Декларация промышленной безопасности", "vura", 2013},
    {"Декларация пожарной безопасности", "vura", 2040},
    {"Декларация безопасности гидротехнического сооружения", "", 0},
    {"Объект размещения отходов", "dumpsites", 51},
    {"Объект негативного воздейсвия", "impactreg", 9},
    {"Объект размещения твердых коммунальных отходов (ТКО)", "", 0},
    {"Паспорт безопасности объекта топливно-энергетического комплекса. ФЗ от 21.07.2011 г. №256-ФЗ.", "vura", 2028},
};

QString numberName(int item)
{
    return QStringLiteral("Регистрационный номер \"") + QString::fromUtf8(PassportItems[item].Caption) + QLatin1Char('"');
}

}   // namespace

// The steps depend on each other: the data sets come first, the actions next because buildWindow
// places them in menus, and the scroll handler last because it touches widgets that buildWindow
// creates.
TGROROWnd::TGROROWnd(TGroroView view) : TProjectSectionWnd(nullptr, QString(), Caption), View(view)
{
    setObjectName(view == TGroroView::Register ? QStringLiteral("GROROWnd") : QStringLiteral("RegNumsWnd"));
    setWindowTitle(Caption);
    // With no current enterprise the query is skipped and the key stays empty. LoadObjects passes
    // this key to ReadUsedObjects.
    MainKodp = WS.Kodp.isEmpty() ? QString()
                                 : DM->GetSqlValue(QStringLiteral("select KODP from GETMAINPR(?)"), QVariantList{WS.Kodp}).trimmed();
    // CommitRetaining makes the change permanent but keeps the transaction open, so the data sets
    // can stay open while the user goes on editing.
    const auto committed = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    Objects = CreateWasteDataSet(this);
    Objects->Name = QStringLiteral("Objects");
    Objects->SetTablename(QStringLiteral("KLGRORO"));
    Objects->OnlyDataField = true;
    Objects->AutoGen = true;
    Objects->CanEdit = Objects->CanInsert = Objects->CanDelete = !WS.ReadOnly;
    // A key is generated only for a row without one. An edit of an existing object keeps its ID,
    // to which the waste rows refer through IDM.
    Objects->BeforePost = [](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull())
            row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
    };
    Objects->AfterPost = committed;
    Objects->AfterDelete = committed;
    ObjectSource = new TDataSource(Objects);
    Wastes = CreateWasteDataSet(this);
    Wastes->Name = QStringLiteral("Wastes");
    Wastes->SetTablename(QStringLiteral("KLGRORO_WASTES"));
    Wastes->OnlyDataField = true;
    Wastes->AutoGen = true;
    Wastes->CanEdit = Wastes->CanInsert = Wastes->CanDelete = !WS.ReadOnly;
    // An existing waste row passes unchanged. A new one gets its own ID, the ID of the current
    // object in IDM and a copy of that object's GRORO, so callers need to fill in just the waste
    // code. With no current object the link fields are left alone.
    Wastes->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        if (const QString id = Text("ID"); !id.isEmpty()) {
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(id);
            row->FieldByName(QStringLiteral("GRORO"))->SetAsString(Text("GRORO"));
        }
    };
    Wastes->AfterPost = committed;
    Wastes->AfterDelete = committed;
    WasteSource = new TDataSource(Wastes);
    buildActions();
    buildWindow();
    Objects->AfterScroll = [this](TDataSet*) {
        LoadWastes();
        fitColumns();
        refreshTerritory();
        // The red INN label is a hint about the row on which a card could not be opened, so it is
        // cleared when the row changes.
        InnLabel->setStyleSheet(QString());
        updateActions();
    };
}

// The child widgets outlive this body, as the base class destroys them later. They are detached
// from the two sources before those are deleted, or they would keep dangling pointers. Clearing
// AfterScroll keeps a late scroll of Objects from reaching widgets that are going away.
TGROROWnd::~TGROROWnd()
{
    Grid->SetDataSource(nullptr);
    WasteGrid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    Objects->AfterScroll = nullptr;
    delete ObjectSource;
    delete WasteSource;
}

QString TGROROWnd::Text(const char* field) const
{
    return fieldText(Objects, QString::fromLatin1(field));
}

TRegisterObject TGROROWnd::CurrentObject() const
{
    return {Text("ID"), Text("GRORO"), Text("NAME"), Text("OKATO"), Text("CITY"), Text("OWNER"), Text("INN"), Text("KODP")};
}

// The handlers refer to grids and boxes that do not exist yet. This is fine because they run only
// when triggered, by which time buildWindow has finished.
void TGROROWnd::buildActions()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QKeySequence(), [this] {
        if (Objects->IsEmpty())
            return;
        // Mode 1 returns the register number to the caller, other modes the row's ID.
        Result = Mode == 1 ? Text("GRORO") : Text("ID");
        close();
    });
    SelectAct->setVisible(false);
    UsedOnlyAct = action(QStringLiteral("Только используемые в расчетах"), "UsedOnlyAct", QKeySequence(), [this] {
        LoadObjects();
    });
    UsedOnlyAct->setCheckable(true);
    MarkAct = action(QStringLiteral("Отметить"), "MarkAct", QKeySequence(), [this] { ToggleMark(); });
    // What is inserted depends on the focus. With the waste grid active the code is picked first,
    // so a cancelled choice leaves no blank row behind. Otherwise an object row is opened for
    // typing and gets its ID when it is posted.
    InsertAct = action(QStringLiteral("Ввод"), "InsertAct", QKeySequence(Qt::Key_Insert), [this] {
        if (WS.ReadOnly || registrationNumbers())
            return;
        if (wasteGridActive()) {
            const QString code = PickCatalogue(QStringLiteral("klo786"), 1, 1, QString(), fieldText(Wastes, QStringLiteral("KTV786")));
            if (code.isEmpty() || Objects->IsEmpty())
                return;
            Wastes->Append();
            Wastes->FieldByName(QStringLiteral("KTV786"))->SetAsString(code);
            Wastes->Post();
            // The select runs again because the posted row holds just the code, while the grid
            // also shows values such as NAME786 that come with the select.
            LoadWastes();
        } else {
            Objects->Append();
        }
    });
    DeleteAct = action(QStringLiteral("Удалить"), "DeleteAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteRow(); });
    ClassifierAct = action(QStringLiteral("Классификатор"), "ClassifierAct", QKeySequence(), [this] { pickForFocusedColumn(); });
    FileClassifierAct = action(QStringLiteral("Классификатор"), "FileClassifierAct", QKeySequence(), [this] {
        if (!wasteGridActive() || Wastes->IsEmpty() || WS.ReadOnly)
            return;
        const QString code = PickCatalogue(QStringLiteral("klo786"), 1, 1, QString(), fieldText(Wastes, QStringLiteral("KTV786")));
        if (code.isEmpty())
            return;
        // This replaces the code of the current waste row. The row already has an ID, so
        // BeforePost leaves its link to the object as it was.
        Wastes->Edit();
        Wastes->FieldByName(QStringLiteral("KTV786"))->SetAsString(code);
        Wastes->Post();
        LoadWastes();
    });
    CopyAct = action(QStringLiteral("Копировать"), "CopyAct", QKeySequence(), [this] { CopyObject(); });
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        (wasteGridActive() && !registrationNumbers() ? WasteGrid : Grid)->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    SourceAct = action(QStringLiteral("Источник"), "SourceAct", QKeySequence(), [] {
        if (!Siblings.CatShowIST)
            return;
        unsigned char result[ShortStringSize] = {};
        unsigned char position[ShortStringSize];
        ToShortString(QString(), position);
        // An exception thrown by the library ends here, so a failed call leaves the window usable
        // and shows no message.
        try {
            Siblings.CatShowIST(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                                ToWin1251(WS.DbPath).constData(), "GRORO", 1, 1, position);
            if (Siblings.CatCloseKl)
                Siblings.CatCloseKl();
        } catch (...) {
        }
    });
    // The object's card is the POLIGONS row with the lowest ID among those with this GRORO. If
    // there is none, value(0) on the empty result gives an empty list and the handler stops.
    AnalysisAct = action(QStringLiteral("Анализ"), "AnalysisAct", QKeySequence(), [this] {
        const QStringList card = SelectRowTexts(QStringLiteral("select first 1 ID, KODP from POLIGONS where GRORO=? order by ID"),
                                                {Text("GRORO")})
                                     .value(0);
        if (card.isEmpty() || !Siblings.DumpShow)
            return;
        // With AppType 1, TaskValue "A" and card "25" the text is "51113;1;A;25". The last two
        // values are filled in by one arg call, so a percent sign within TaskValue is not taken
        // for a placeholder.
        const QString task = QStringLiteral("51113;%1;%2;%3").arg(WS.AppType).arg(WS.TaskValue, card.value(0));
        // The converted strings are temporaries. They live until the end of this full expression,
        // so their constData pointers are valid for the call but must not be kept in variables
        // beforehand.
        Siblings.DumpShow(ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                          ToWin1251(WS.DbPath).constData(), ToWin1251(card.value(1)).constData(),
                          QByteArray::number(WS.Year).constData(), ToWin1251(WS.Region).constData(),
                          ToWin1251(task).constData());
    });
    AnalysisAct->setToolTip(QStringLiteral("Анализ заполняемости объекта"));
    SourceDataAct = action(QStringLiteral("Исх. данные"), "SourceDataAct", QKeySequence(), [this] {
        const QString code = fieldText(Wastes, QStringLiteral("KTV786"));
        if (!wasteGridActive() || code.isEmpty())
            return;
        // The card linked through ID_POLIG is preferred. Empty and "0" both count as no link, and
        // then the lowest POLIGONS ID with the same GRORO is used. The card is needed for its
        // KODP, the enterprise whose wastes are shown.
        QString card = Text("ID_POLIG");
        if (card.isEmpty() || card == QLatin1String("0"))
            card = DM->GetSqlValue(QStringLiteral("select first 1 ID from POLIGONS where GRORO=? order by ID"), QVariantList{Text("GRORO")});
        const QString kodp = card.isEmpty() ? QString() : DM->GetSqlValue(QStringLiteral("select KODP from POLIGONS where ID=?"), QVariantList{card});
        if (kodp.isEmpty()) {
            inform(this, QStringLiteral("Информация..."),
                   QStringLiteral("Объект размещения с таким кодом ГРОГО в справочнике отсутствует, информация об отходе "
                                  "не может быть получена"));
            return;
        }
        // The catalogue is opened on this enterprise's first KLOTX row with the selected waste
        // code; start is empty if there is no such row.
        const QString start = DM->GetSqlValue(QStringLiteral("select first 1 ID from KLOTX where KODP=? and KTV786=? order by ID"), QVariantList{kodp, code});
        unsigned char result[ShortStringSize] = {};
        unsigned char position[ShortStringSize];
        ToShortString(start, position);
        Siblings.WasteCatShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                                ToWin1251(WS.DbPath).constData(), "klotx", 1, 0,
                                ToWin1251(kodp + QStringLiteral(";01.01.2030")).constData(), position);
    });
    SourceDataAct->setToolTip(QStringLiteral("Исходные данные об отходе"));
    CardAct = action(QStringLiteral("Сведения об объекте"), "CardAct", QKeySequence(), [this] { OpenCard(); });
    LicencesAct = action(QStringLiteral("Сведения о лицензиях"), "LicencesAct", QKeySequence(), [this] { ShowLicences(); });
    ExpertiseAct = action(QStringLiteral("ГЭЭ"), "ExpertiseAct", QKeySequence(), [this] { ShowExpertise(); });
    ExpertiseAct->setToolTip(QStringLiteral("Заключение государственной экологической экспертизы"));
    SanitaryAct = action(QStringLiteral("Заключение Роспотребнадзора"), "SanitaryAct", QKeySequence(), [this] { ShowSanitary(); });
    OnvAct = action(QStringLiteral("Объект НВОС"), "OnvAct", QKeySequence(), [this] { ShowOnv(); });
    OnvDataAct = action(QStringLiteral("Данные по  объекту НВОС"), "OnvDataAct", QKeySequence(), [this] {
        if (!Text("SONV").isEmpty())
            OpenRegisterSite(this, TRegisterSite::ImpactObjects, OnvObjectPath(Text("SONV")));
    });
    // Both fee actions share this handler and differ in the task number. They capture it by value
    // because the local lambda ends with buildActions.
    const auto feeAction = [this](int task) {
        if (Text("INN").isEmpty())
            return;
        const QString kodp = enterpriseOfInn();
        if (kodp.isEmpty()) {
            inform(this, QStringLiteral("Информация..."),
                   QStringLiteral("Объект негативного воздействия с таким ИНН в списке предприятий отсутствует, "
                                  "информация не может быть получена"));
            return;
        }
        ShowFeeTask(kodp, task);
        activateWindow();
    };
    DeclarationAct = action(QStringLiteral("Декларация по плате за НВОС"), "DeclarationAct", QKeySequence(),
                            [feeAction] { feeAction(5690); });
    PaymentsAct = action(QStringLiteral("Администрирование платежей за НВОС"), "PaymentsAct", QKeySequence(),
                         [feeAction] { feeAction(5002); });
    OrderListAct = action(QStringLiteral("Список приказов"), "OrderListAct", QKeySequence(), [this] { PrintOrderList(); });
    PassportAct = action(QStringLiteral("Паспорт"), "PassportAct", QKeySequence(), [this] { OpenCard(); });
    ActiveAct = action(QStringLiteral("Действующие полигоны"), "ActiveAct", QKeySequence(), [this] { ApplyValidity(true); });
    InactiveAct = action(QStringLiteral("Недействующие полигоны"), "InactiveAct", QKeySequence(), [this] { ApplyValidity(false); });
    for (QAction* item : {ActiveAct, InactiveAct})
        item->setCheckable(true);
    // The caption and the object name count from 1 while the array counts from 0, so ClassActs[0]
    // is "ClassAct1" and stands for hazard class 1. LoadObjects relies on the same index for
    // Filter.Classes.
    for (int k = 0; k < 5; ++k) {
        ClassActs[k] = action(QStringLiteral("Размещение отходов %1 класса опасности").arg(k + 1), "ClassAct", QKeySequence(),
                              [this] { LoadObjects(); });
        ClassActs[k]->setObjectName(QStringLiteral("ClassAct%1").arg(k + 1));
    }
    static const char* const operations[] = {"Полигоны хранения отходов", "Полигоны захоронения отходов",
                                             "Полигоны хранения и захоронения отходов"};
    for (int k = 0; k < 3; ++k) {
        OperationActs[k] = action(QString::fromUtf8(operations[k]), "OperationAct", QKeySequence(), [this] { LoadObjects(); });
        OperationActs[k]->setObjectName(QStringLiteral("OperationAct%1").arg(k + 1));
    }
    ForbiddenAct = action(QStringLiteral("В перечне отходов есть запрещенные к размещению"), "ForbiddenAct", QKeySequence(),
                          [this] { LoadObjects(); });
    for (QAction* item : ClassActs)
        item->setCheckable(true);
    for (QAction* item : OperationActs)
        item->setCheckable(true);
    ForbiddenAct->setCheckable(true);
    CloseAct->setText(QStringLiteral("Выход"));
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
}

bool TGROROWnd::registrationNumbers() const
{
    return View == TGroroView::RegistrationNumbers;
}

// The view is tested first, as the waste panel is hidden for registration numbers and commands
// there must go to the object grid. The answer follows the keyboard focus, so it can change once a
// dialog opens.
bool TGROROWnd::wasteGridActive() const
{
    return !registrationNumbers() && WasteGrid->hasFocus();
}

// Both views share this layout, and the numbers flag decides which menus, tools and columns each
// one gets. Widgets used by common code, such as WasteGrid, are created in both views and merely
// hidden where they are not wanted.
void TGROROWnd::buildWindow()
{
    const bool numbers = registrationNumbers();
    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    for (QAction* item : {UsedOnlyAct, InsertAct, DeleteAct, FileClassifierAct, FindAct})
        fileMenu->addAction(item);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    QMenu* filterMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Отбор"));
    const auto filterItem = [this, filterMenu](const QString& caption, auto slot) {
        QAction* item = filterMenu->addAction(caption);
        connect(item, &QAction::triggered, this, ShowingErrors(this, slot));
        return item;
    };
    if (!numbers)
        filterItem(QStringLiteral("Отбор по коду отхода"), [this] {
            // The current row's code is offered as the starting value. An empty answer leaves the
            // present filter and list untouched.
            const QString code = AskRegisterCode(fieldText(Wastes, QStringLiteral("KTV786")), 0);
            if (!code.isEmpty())
                ApplyExtra(WasteCodeCondition(code));
        });
    filterItem(QStringLiteral("Отбор по ГРОРО"), [this, numbers] {
        // The registration-number view loads no wastes, so the starting number comes from the
        // object there and from the current waste row in the other view.
        const QString number = AskRegisterCode(numbers ? Text("GRORO") : fieldText(Wastes, QStringLiteral("GRORO")), 1);
        if (!number.isEmpty())
            ApplyExtra(GroroStartsCondition(number));
    });
    filterItem(numbers ? QStringLiteral("Отбор по дате и номеру приказа (ГРОРО)") : QStringLiteral("Отбор по дате и номеру приказа"),
               [this] {
                   if (const auto order = AskOrderCondition())
                       ApplyExtra(OrderCondition(order->Number, order->Date));
               });
    if (!numbers) {
        filterItem(QStringLiteral("Есть хотя бы один отход с 13-разрядным кодом"), [this] { ApplyExtra(Wastes13Condition()); });
        filterItem(QStringLiteral("Отбор по классу опасности и операции по размещению"), [this] {
            // The array has a fixed layout: 0 to 4 are the hazard classes, 5 to 7 the operations
            // and 8 the forbidden-waste flag. Class 3 is thus at index 2 and the second operation
            // at index 6. The answer uses the same places and adds index 9, which tells whether
            // the dialog was accepted.
            TPlacementCriteria criteria{};
            for (int k = 0; k < 5; ++k)
                criteria[k] = ClassActs[k]->isChecked();
            for (int k = 0; k < 3; ++k)
                criteria[5 + k] = OperationActs[k]->isChecked();
            criteria[8] = ForbiddenAct->isChecked();
            const auto answer = AskPlacementCriteria(criteria);
            if (!answer[9])
                return;
            // The accepted choice is stored in the hidden checkable actions, from which
            // LoadObjects builds the filter and the next dialog takes its starting state.
            for (int k = 0; k < 5; ++k)
                ClassActs[k]->setChecked(answer[k]);
            for (int k = 0; k < 3; ++k)
                OperationActs[k]->setChecked(answer[5 + k]);
            ForbiddenAct->setChecked(answer[8]);
            LoadObjects();
        });
    }
    filterItem(QStringLiteral("Полигоны с недействительным ОКАТО,ОКТМО"), [this] { ApplyExtra(InvalidTerritoryCondition()); });
    filterItem(QStringLiteral("Полигоны с указанной площадью или вместимостью"), [this] { ApplyExtra(AreaOrCapacityCondition()); });
    filterItem(QStringLiteral("Полигоны с указанным ИНН эксплуатирующей организации"), [this] { ApplyExtra(WithInnCondition()); });
    filterMenu->addAction(ActiveAct);
    filterMenu->addAction(InactiveAct);
    filterItem(QStringLiteral("Отключить отбор"), [this] { ClearFilters(); });
    // The class, operation and forbidden-waste items hold state and stay hidden.
    for (QAction* hidden : ClassActs)
        hidden->setVisible(false);
    for (QAction* hidden : OperationActs)
        hidden->setVisible(false);
    ForbiddenAct->setVisible(false);

    QMenu* infoMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Информация"));
    infoMenu->addAction(CardAct);
    QMenu* licences = infoMenu->addMenu(QStringLiteral("Сведения о лицензиях"));
    licences->addAction(LicencesAct);
    QAction* licenceRegister = licences->addAction(
        QStringLiteral("Деятельность по сбору, транспортированию, обработке, утилизации, обезвреживанию, размещению отходов "
                       "I - IV классов опасности"));
    connect(licenceRegister, &QAction::triggered, this,
            [this] { OpenRegisterSite(this, TRegisterSite::Licences, LicenceRegistryPath()); });
    infoMenu->addAction(ExpertiseAct);
    infoMenu->addAction(SanitaryAct);
    QMenu* onv = infoMenu->addMenu(QStringLiteral("Объект НВОС"));
    onv->addAction(OnvAct);
    onv->addAction(OnvDataAct);
    infoMenu->addAction(DeclarationAct);
    infoMenu->addAction(PaymentsAct);
    infoMenu->addSeparator();
    // The path is passed as a callable and worked out at the click. The registry item needs this,
    // because its path depends on the object that is current at that moment and not on the one at
    // construction.
    const auto siteItem = [this, infoMenu](const QString& caption, auto path) {
        QAction* item = infoMenu->addAction(caption);
        connect(item, &QAction::triggered, this, [this, path] { OpenRegisterSite(this, TRegisterSite::Regulator, path()); });
    };
    siteItem(QStringLiteral("Приказы РПН по ведению ГРОРО"), [] { return QStringLiteral("/activity/regulation/kadastr/groro-docs/"); });
    siteItem(QStringLiteral("Государственный реестр объектов размещения отходов"), [this] { return GroroRegistryPath(Text("GRORO")); });
    siteItem(QStringLiteral("Банк данных об отходах"), [] { return QStringLiteral("/activity/regulation/kadastr/bdo/"); });
    siteItem(QStringLiteral("Банк данных о технологиях утилизации и обезвреживания отходов различных видов"),
             [] { return QStringLiteral("/activity/regulation/kadastr/bdtu/"); });
    if (!numbers) {
        QMenu* printMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Печать"));
        printMenu->addAction(OrderListAct);
    }
    FileToolBar->addAction(HelpAct);

    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(SelectAct);
    if (numbers) {
        auto* passport = new QToolButton(ToolBar);
        passport->setObjectName(QStringLiteral("PassportButton"));
        passport->setDefaultAction(PassportAct);
        passport->setPopupMode(QToolButton::MenuButtonPopup);
        PassportMenu = new QMenu(passport);
        // The index is captured by value and passed to Passport, which looks up the same entry in
        // PassportItems.
        for (int i = 0; i < int(std::size(PassportItems)); ++i) {
            QAction* item = PassportMenu->addAction(QString::fromUtf8(PassportItems[i].Caption));
            item->setObjectName(QStringLiteral("PassportItem%1").arg(i));
            connect(item, &QAction::triggered, this, ShowingErrors(this, [this, i] { Passport(i); }));
        }
        passport->setMenu(PassportMenu);
        ToolBar->addWidget(passport);
        for (QAction* hidden : {MarkAct, SourceAct, AnalysisAct, UsedOnlyAct})
            hidden->setVisible(false);
        InsertAct->setEnabled(false);
        FileClassifierAct->setEnabled(false);
    } else {
        for (QAction* tool : {MarkAct, SourceAct, AnalysisAct, SourceDataAct})
            ToolBar->addAction(tool);
    }
    for (QAction* tool : {ClassifierAct, DeleteAct, CopyAct, FindAct})
        ToolBar->addAction(tool);
    AddCloseButton();

    auto* boxes = new QHBoxLayout;
    RegionBox = AddRegionBox(boxes, DocPanel);
    boxes->addWidget(new QLabel(QStringLiteral("Назначение объекта размещения отходов:"), DocPanel));
    PurposeBox = new QComboBox(DocPanel);
    PurposeBox->setObjectName(QStringLiteral("PurposeBox"));
    PurposeBox->addItems({QStringLiteral("Без отбора"), QStringLiteral("Хранение"), QStringLiteral("Захоронение")});
    boxes->addWidget(PurposeBox);
    Body->addLayout(boxes);
    // RegionKeys runs parallel to the items of the box, so an index in one is an index in the
    // other.
    RegionKeys = FillRegionBox(RegionBox, QStringLiteral("select NAME, KOD from KLREG where TIP=2 order by KOD"));
    // The last entry is the default and also the fallback in SetRegion. It is selected before the
    // signal is connected; otherwise building the window would already start a load.
    RegionBox->setCurrentIndex(int(RegionKeys.size()) - 1);
    // A new region starts clean: the validity ticks and the extra condition are dropped before the
    // reload. The hazard class and operation choices stay in force.
    connect(RegionBox, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] {
        ActiveAct->setChecked(false);
        InactiveAct->setChecked(false);
        Filter.Extra = {};
        LoadObjects();
    }));
    connect(PurposeBox, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] {
        Filter.Extra = {};
        LoadObjects();
    }));

    auto* splitter = new QSplitter(Qt::Vertical, DocPanel);
    Grid = new TKVGrid(splitter);
    Grid->setObjectName(QStringLiteral("Grid"));
    if (numbers) {
        AddGridColumns(Grid, {{"REGNUM01", "Рег.№ ПБПОО", "", 80},
                              {"REGNUM02", "Рег.№ОПО", "", 80},
                              {"REGNUM03", "Рег.№ДПромБ", "", 80},
                              {"REGNUM04", "Рег.№ДПож.Б", "", 80},
                              {"REGNUM05", "Рег.№ДБГС", "", 80},
                              {"GRORO", "Рег.№ГРОРО", "", 150},
                              {"REGN_AUTO", "Рег.№ОНВ", "", 120},
                              {"ONVTKO", "Рег.№ТКО", "", 90},
                              {"REGNUM06", "Рег.№ПБОТЭК", "", 80},
                              {"NAME", "Наименование", "Наименование объекта", 250},
                              {"SOKTMO", "ОКТМО", "", 90},
                              {"OKATO", "ОКАТО", "ОКАТО", 90},
                              {"INN", "ИНН", "ИНН эксплуатирующей организации", 90}});
        // the registration-number columns follow the order of the "Паспорт" items
        for (int column = 0; column < 9; ++column)
            Grid->Column(column)->FullName = numberName(column);
        // Column 11, counted from 0, is OKATO. It is changed through the classifier in
        // pickForFocusedColumn instead of by typing.
        Grid->Column(11)->SetReadOnly(true);
    } else {
        AddGridColumns(Grid, {{"GRORO", "ГРОРО", "№ объекта", 170},
                              {"SONV", "ОНВ", "Регистрационный номер объекта негативного воздействия", 120},
                              {"SONVTKO", "ОНВ ТКО", "ОНВ ТКО", 90},
                              {"KOBR49", "Код по 49", "Код по 49", 70},
                              {"KO_OPO", "КО ОПО", "Класс опасности опасного производственного объекта", 60},
                              {"NAME", "Наименование", "Наименование объекта размещения отходов ", 250},
                              {"ORO_NAME", "Вид ОРО", "Вид объекта размещения отходов", 100},
                              {"NKOR", "Назначение", "Назначение объекта размещения отходов", 90},
                              {"SOKTMO", "ОКТМО", "", 90},
                              {"OKATO", "ОКАТО", "ОКАТО", 90},
                              {"INN", "ИНН", "ИНН эксплуатирующей организации", 90},
                              {"CITY", "Населенный пункт", "Ближайший населенный пункт", 120}});
        // Counted from 0, these are SONV, SONVTKO, ORO_NAME, SOKTMO and OKATO. Inserting a column
        // before them shifts these numbers, and also the position of NAME that fitColumns relies
        // on.
        for (int column : {1, 2, 6, 8, 9})
            Grid->Column(column)->SetReadOnly(true);
    }
    Grid->SetDataSource(ObjectSource);
    Grid->OnTitleClick = [this](TColumn* column) {
        // The old field must be compared before it is overwritten. The first click on NAME sorts
        // ascending, the second descending, the third ascending again, and a click on INN then
        // starts ascending.
        orderDescending_ = orderField_ == column->FieldName() && !orderDescending_;
        orderField_ = column->FieldName();
        LoadObjects();
    };
    Grid->OnDblClick = [this](QObject*) {
        if (SelectAct->isVisible())
            SelectAct->trigger();
    };
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor& fontColor, QColor&, bool highlight) {
        if (Objects->IsEmpty())
            return;
        // An object with an exclusion date is struck out, whatever its colour.
        font.setStrikeOut(!Text("ENDDATE").isEmpty());
        // Red shows a marked object. With the used-only option checked, or on a highlighted cell,
        // the colour supplied by the grid is left as it is.
        if (!highlight && !UsedOnlyAct->isChecked())
            fontColor = Marks.contains(Text("ID")) ? QColor(Qt::red) : palette().color(QPalette::WindowText);
    };

    auto* card = new QWidget(splitter);
    auto* cardLayout = new QVBoxLayout(card);
    auto* form = new QFormLayout;
    cardLayout->addLayout(form);
    // Each editor is bound to the object source and named after its field, so the INN box is
    // "INNEdit". Sharing the source keeps the card on the same row as the grid.
    const auto edit = [this, card](const QString& field, bool readOnly = false) {
        auto* box = new TDBEdit(card);
        box->setObjectName(field + QStringLiteral("Edit"));
        box->SetDataSource(ObjectSource);
        box->SetDataField(field);
        box->setReadOnly(readOnly);
        return box;
    };
    NameLabel = new QLabel(QStringLiteral("Наименование:"), card);
    NameLabel->setObjectName(QStringLiteral("NameLabel"));
    Progress = new QProgressBar(card);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->hide();
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(edit(QStringLiteral("NAME")), 1);
    // The progress bar shares the row with the name editor and stays hidden until PrintOrderList
    // needs it; NameLabel then shows the stage.
    nameRow->addWidget(Progress, 1);
    form->addRow(NameLabel, nameRow);
    form->addRow(QStringLiteral("Сведения о наличии негативного воздействия на окружающую среду:"), edit(QStringLiteral("NOTE"), true));
    auto* ownerRow = new QHBoxLayout;
    ownerRow->addWidget(edit(QStringLiteral("OWNER")), 1);
    auto* ownerButton = new QToolButton(card);
    ownerButton->setObjectName(QStringLiteral("OwnerButton"));
    ownerButton->setText(QStringLiteral("..."));
    connect(ownerButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { ChooseOperator(); }));
    ownerRow->addWidget(ownerButton);
    form->addRow(QStringLiteral("Наименование эксплуатирующей организации"), ownerRow);
    auto* codes = new QHBoxLayout;
    InnLabel = new QLabel(QStringLiteral("ИНН:"), card);
    InnLabel->setObjectName(QStringLiteral("InnLabel"));
    codes->addWidget(InnLabel);
    codes->addWidget(edit(QStringLiteral("INN")));
    for (const auto& [label, field] : {std::pair{"КПП:", "KPP"}, {"ОГРН:", "OGRN"}, {"Дата регистрации:", "REG_DATE"}}) {
        codes->addWidget(new QLabel(QString::fromUtf8(label), card));
        codes->addWidget(edit(QString::fromLatin1(field)));
    }
    form->addRow(codes);
    auto* address = new QHBoxLayout;
    for (const auto& [label, field] : {std::pair{"Юр. адрес экспл. орг.: Индекс:", "ADDJ_INDEX"},
                                       {"населенный пункт:", "ADDR_JUR"},
                                       {"улица, дом:", "ADDJ_STREET"}}) {
        address->addWidget(new QLabel(QString::fromUtf8(label), card));
        // The comparison goes through std::string_view because == on two const char pointers would
        // compare addresses rather than text. The index box gets no stretch, so the town and
        // street boxes share the spare width.
        address->addWidget(edit(QString::fromLatin1(field)), field == std::string_view("ADDJ_INDEX") ? 0 : 1);
    }
    form->addRow(address);
    auto* order = new QHBoxLayout;
    for (const auto& [label, field] : {std::pair{"Приказ:", "ORDER_NMB"}, {"от", "ORDER_DATA"}, {"", "ORDER_NAME"}}) {
        // A pair with an empty caption adds its editor without a label, directly after the
        // previous one.
        if (*label)
            order->addWidget(new QLabel(QString::fromUtf8(label), card));
        order->addWidget(edit(QString::fromLatin1(field)), field == std::string_view("ORDER_NAME") ? 1 : 0);
    }
    form->addRow(order);
    auto* exclusion = new QHBoxLayout;
    exclusion->addWidget(new QLabel(QStringLiteral("Дата исключения из реестра:"), card));
    exclusion->addWidget(edit(QStringLiteral("ENDDATE")));
    exclusion->addWidget(new QLabel(QStringLiteral("Основание:"), card));
    exclusion->addWidget(edit(QStringLiteral("BASE_OF_DELETE")), 1);
    form->addRow(exclusion);
    auto* capacity = new QHBoxLayout;
    for (const auto& [label, field] : {std::pair{"Проектная вместимость, м3:", "WP"}, {"т.:", "WT"}, {"Площадь, занимаемая ОРО, м2:", "SP"}}) {
        capacity->addWidget(new QLabel(QString::fromUtf8(label), card));
        capacity->addWidget(edit(QString::fromLatin1(field)));
    }
    form->addRow(capacity);
    if (numbers)
        form->addRow(QStringLiteral("Ближайший населенный пункт:"), edit(QStringLiteral("CITY")));
    // This box has no data field behind it: refreshTerritory works out its text from the object's
    // OKATO, so it has to be refreshed after each change of row or code.
    TerritoryEdit = new QLineEdit(card);
    TerritoryEdit->setObjectName(QStringLiteral("TerritoryEdit"));
    TerritoryEdit->setReadOnly(true);
    form->addRow(QStringLiteral("Субъект РФ по ОКАТО:"), TerritoryEdit);

    // The panel is built even for the registration-number view, where it is hidden further down.
    // fitColumns, the find command and the destructor use WasteGrid without asking for the view.
    WastePanel = new QWidget(card);
    auto* wasteLayout = new QVBoxLayout(WastePanel);
    wasteLayout->setContentsMargins(0, 0, 0, 0);
    wasteLayout->addWidget(
        new QLabel(QStringLiteral("Виды отходов и их коды по Федеральному классификационному каталогу отходов "), WastePanel));
    WasteGrid = new TKVGrid(WastePanel);
    WasteGrid->setObjectName(QStringLiteral("WasteGrid"));
    AddGridColumns(WasteGrid, {{"KTV786", "Код отхода по ФККО", "Код отхода по ФККО", 130},
                               {"NAME786", "Наименование по ФККО", "Наименование отхода по ФККО", 400}});
    WasteGrid->SetDataSource(WasteSource);
    WasteGrid->OnTitleClick = [this](TColumn* column) {
        // Sorting follows the same rule as in the object grid: a repeated click reverses the
        // order, a new column starts ascending.
        wasteDescending_ = wasteOrder_ == column->FieldName() && !wasteDescending_;
        wasteOrder_ = column->FieldName();
        LoadWastes();
    };
    WasteGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool highlight) {
        if (highlight || Wastes->IsEmpty())
            return;
        // The municipal-waste flag is tested first, so a row with ISTKO 1 and YZAP 1 gets the link
        // colour and not red. An empty YZAP converts to 0 and leaves the normal text colour.
        if (fieldText(Wastes, QStringLiteral("ISTKO")) == QLatin1String("1"))
            fontColor = palette().color(QPalette::Link);
        else if (fieldText(Wastes, QStringLiteral("YZAP")).toDouble() > 0)
            fontColor = Qt::red;
        else
            fontColor = palette().color(QPalette::WindowText);
    };
    wasteLayout->addWidget(WasteGrid, 1);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Легенда:"), WastePanel));
    auto* forbidden = new QLabel(QStringLiteral("Запрещены к размещению"), WastePanel);
    forbidden->setStyleSheet(QStringLiteral("color: red"));
    auto* municipal = new QLabel(QStringLiteral("ТКО"), WastePanel);
    // The legend takes its colour from the same palette entry as the grid's cells, so the two
    // agree under a different colour scheme.
    municipal->setStyleSheet(QStringLiteral("color: %1").arg(palette().color(QPalette::Link).name()));
    legend->addWidget(forbidden);
    legend->addWidget(municipal);
    legend->addWidget(new QLabel(QStringLiteral("Отсутствие наименования отхода означает отсутствие его в ФККО"), WastePanel), 1);
    wasteLayout->addLayout(legend);
    cardLayout->addWidget(WastePanel, 1);
    WastePanel->setVisible(!numbers);
    Body->addWidget(splitter, 1);

    auto* columnName = new QLineEdit(StatusBar);
    columnName->setReadOnly(true);
    StatusBar->addWidget(new QLabel(QStringLiteral("Наименование графы:"), StatusBar));
    StatusBar->addWidget(columnName, 1);
    // Both grids write into one box, which shows the full name of the column in use.
    Grid->SetColumnLabel(columnName);
    WasteGrid->SetColumnLabel(columnName);
    StatusBar->addWidget(new QLabel(QStringLiteral("  Всего записей:"), StatusBar));
    CountLabel = new QLabel(StatusBar);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    StatusBar->addWidget(CountLabel);
}

// The parsed condition is just stored in Filter.Extra; it takes effect at the next LoadObjects.
// Blank text changes nothing, so a condition set earlier stays.
void TGROROWnd::SetCondition(const QString& condition)
{
    if (condition.trimmed().isEmpty())
        return;
    if (const auto parsed = ParseGroroCondition(condition)) {
        Filter.Extra = *parsed;
    } else {
        // A text that is not a list of comparisons selects nothing.
        ConditionRefused = true;
        Filter.Extra = {QStringLiteral("1=0"), {}};
    }
}

void TGROROWnd::SetRegion(const QString& region)
{
    const int index = RegionIndex(RegionKeys, region);
    // The box's change handler would clear Filter.Extra and start a load. With its signals
    // blocked, the region can be set before or after SetCondition without losing the condition or
    // querying twice.
    const QSignalBlocker blocker(RegionBox);
    // A region that is not in the list selects the last entry.
    RegionBox->setCurrentIndex(index >= 0 ? index : int(RegionKeys.size()) - 1);
}

// Filter is rebuilt here from the widgets, apart from Extra, which SetCondition, ApplyExtra and
// the box handlers set. Any change of filter or sorting therefore only has to alter its own state
// and call this method.
void TGROROWnd::LoadObjects()
{
    ShowMessageWindow(SearchingText);
    CopyAct->setVisible(WS.CopyGroro);
    // The ID is read before the set is reopened, since reopening loses the position.
    const QString current = Text("ID");
    // value() gives a default key for an index outside the list, such as the -1 of an empty box.
    Filter.RegionKey = RegionKeys.value(RegionBox->currentIndex());
    // The position in the box is cast straight to the enumeration, so the order of the box's items
    // must match the order of TGroroPurpose.
    Filter.Purpose = TGroroPurpose(PurposeBox->currentIndex());
    Filter.UsedOnly = false;
    // Marks are replaced by the stored ones, so marks set by hand and not yet written are dropped.
    // If the enterprise uses no objects, UsedOnly stays false and the list is shown in full
    // instead of empty.
    if (UsedOnlyAct->isChecked()) {
        Marks = ReadUsedObjects(MainKodp);
        Filter.UsedOnly = !Marks.isEmpty();
    }
    // The registration-number view ignores the hazard classes, even if an action were checked.
    for (int k = 0; k < 5; ++k)
        Filter.Classes[k] = !registrationNumbers() && ClassActs[k]->isChecked();
    for (int k = 0; k < 3; ++k)
        Filter.Operations[k] = OperationActs[k]->isChecked();
    Filter.Forbidden = !registrationNumbers() && ForbiddenAct->isChecked();
    OpenNamed(Objects, GroroListSelect(Filter, orderField_, orderDescending_, registrationNumbers()));
    // LocateText applies to the first load alone; located_ then stays true. Later loads return to
    // the row that was current, so a sort or a filter does not throw the user back to the text
    // first searched for.
    if (!located_ && !LocateText.isEmpty())
        Objects->Locate(GroroLocateField(LocateText), LocateText, {});
    else if (!current.isEmpty())
        Objects->Locate(QStringLiteral("ID"), current, {});
    located_ = true;
    // The dependent parts are refreshed explicitly for the row finally chosen. This also covers an
    // empty list, where the wastes are selected for an empty ID and the territory box is cleared.
    LoadWastes();
    refreshTerritory();
    // The rows are fetched to the end before counting, so that the label shows the size of the
    // whole list and not of the part read so far.
    Objects->FetchAll();
    CountLabel->setText(QString::number(Objects->RecordCount()));
    fitColumns();
    updateActions();
    FreeMessageWindow();
}

// The rows belong to the current object, so Objects must already stand on the right row. The
// forbidden-waste flag goes into the select as well, so that choice affects the waste grid and not
// just the object list.
void TGROROWnd::LoadWastes()
{
    if (registrationNumbers())
        return;
    OpenNamed(Wastes, GroroWastesSelect(Text("ID"), ForbiddenAct->isChecked(), wasteOrder_, wasteDescending_));
    Wastes->CanEdit = Wastes->CanInsert = Wastes->CanDelete = !WS.ReadOnly;
}

// The new condition replaces the previous one; they are not combined. Filtering by number after
// filtering by a filled INN leaves just the number condition, together with the region, purpose
// and hidden choices that LoadObjects adds.
void TGROROWnd::ApplyExtra(const TNamedSql& condition)
{
    Filter.Extra = condition;
    LoadObjects();
}

// Clicking a checkable action has already flipped its tick. Both ticks are set outright here, so
// exactly one is on and clicking the checked item again keeps it checked.
void TGROROWnd::ApplyValidity(bool active)
{
    ActiveAct->setChecked(active);
    InactiveAct->setChecked(!active);
    ApplyExtra(ValidityCondition(active));
}

// The ticks are cleared first because ApplyExtra reloads at once and LoadObjects reads them.
// Region, purpose and the used-only option are not reset.
void TGROROWnd::ClearFilters()
{
    ActiveAct->setChecked(false);
    InactiveAct->setChecked(false);
    for (QAction* item : ClassActs)
        item->setChecked(false);
    for (QAction* item : OperationActs)
        item->setChecked(false);
    ApplyExtra({});
}

void TGROROWnd::refreshTerritory()
{
    if (Objects->IsEmpty()) {
        TerritoryEdit->clear();
        return;
    }
    const TTerritoryText territory = TerritoryText(Text("OKATO"));
    TerritoryEdit->setText(territory.Text);
    // The style is set both ways; without the empty style a box once turned red would stay red on
    // the next valid row.
    TerritoryEdit->setStyleSheet(territory.Missing ? QStringLiteral("color: red") : QString());
}

// The results depend on the current row and on Marks, so this runs after a scroll, a load and a
// change of mark.
void TGROROWnd::updateActions()
{
    const bool marked = Marks.contains(Text("ID"));
    MarkAct->setText(marked ? QStringLiteral("Снять отм.") : QStringLiteral("Отметить"));
    OnvAct->setEnabled(!Text("REGN_AUTO").isEmpty() || !Text("SONV").isEmpty());
    OnvDataAct->setEnabled(!Text("SONV").isEmpty());
    DeclarationAct->setEnabled(!Text("INN").isEmpty());
    PaymentsAct->setEnabled(!Text("INN").isEmpty());
    // The registration-number view deletes objects whenever the module may write.
    DeleteAct->setEnabled(!WS.ReadOnly && (registrationNumbers() || WS.EditAllowed == 1));
}

// The name column gets the width the other columns leave, less a reserve of 26 pixels, but at
// least 120. With 1200 pixels of view and 900 in the others it gets 1200 - 926 = 274; with 1000
// the remainder of 74 is raised to 120. The name is column 9 or 5 depending on the view. The waste
// grid does the same with its second column.
void TGROROWnd::fitColumns()
{
    const int nameColumn = registrationNumbers() ? 9 : 5;
    int others = 26;
    for (int i = 0; i < Grid->Columns().Count(); ++i)
        if (i != nameColumn)
            others += Grid->Columns()[i]->Width();
    Grid->Columns()[nameColumn]->SetWidth(std::max(120, Grid->viewport()->width() - others));
    WasteGrid->Columns()[1]->SetWidth(std::max(120, WasteGrid->viewport()->width() - WasteGrid->Columns()[0]->Width() - 16));
}

void TGROROWnd::resizeEvent(QResizeEvent* event)
{
    TProjectSectionWnd::resizeEvent(event);
    fitColumns();
}

// The window is the timer's context object, so the postponed call is dropped if the window is
// destroyed before it runs.
void TGROROWnd::showEvent(QShowEvent* event)
{
    TProjectSectionWnd::showEvent(event);
    // The grids know their widths once the window is laid out.
    QTimer::singleShot(0, this, [this] { fitColumns(); });
}

void TGROROWnd::ToggleMark()
{
    const QString id = Text("ID");
    if (id.isEmpty())
        return;
    // remove reports whether the ID was there, so a marked object is unmarked and an unmarked one
    // is added in a single test.
    if (!Marks.remove(id))
        Marks.insert(id);
    // A mark is not part of the row's data, so the data set does not notify the grid; it has to be
    // told to repaint.
    Grid->viewport()->update();
    updateActions();
}

// An empty set of marks writes nothing, and neither does a closed or empty list. Otherwise the
// marks are stored for the current enterprise, region and year.
void TGROROWnd::WriteMarks()
{
    // The registration-number view has no marks to write.
    if (registrationNumbers() || Marks.isEmpty() || !Objects->Active() || Objects->IsEmpty())
        return;
    WriteUsedObjects(Marks, WS.Kodp, WS.Region, WS.Year);
}

// Pending edits are posted, and thereby committed, while the data sets and widgets still exist.
// The marks follow, and the base class then handles the event.
void TGROROWnd::closeEvent(QCloseEvent* event)
{
    PostPendingEdit(Objects);
    PostPendingEdit(Wastes);
    WriteMarks();
    TProjectSectionWnd::closeEvent(event);
}

// An empty value means that the catalogue was left without a choice, so the field keeps its
// content; this method therefore cannot clear a field. Post commits through the AfterPost handler.
void TGROROWnd::postObject(const char* field, const QString& value)
{
    if (value.isEmpty() || Objects->IsEmpty())
        return;
    Objects->Edit();
    Objects->FieldByName(QString::fromLatin1(field))->SetAsString(value);
    Objects->Post();
}

// An empty result means either that the object has no INN or that B0002 has no enterprise with it.
// Callers that need to tell these apart check the INN first.
QString TGROROWnd::enterpriseOfInn() const
{
    const QString inn = Text("INN");
    return inn.isEmpty() ? QString() : DM->GetSqlValue(QStringLiteral("select first 1 KOD from B0002 where INN=?"), QVariantList{inn});
}

void TGROROWnd::ChooseOperator()
{
    if (Objects->IsEmpty())
        return;
    const QString current = Text("KODP");
    Siblings.CatSetFactory(ToWin1251(current).constData());
    const QString code = PickCatalogue(QStringLiteral("spisok"), 1, 1, QString(), current);
    if (code.isEmpty())
        return;
    // A code that appears as OWNERID of another enterprise has enterprises below it and is
    // refused.
    if (!DM->GetSqlValue(QStringLiteral("select first 1 KOD from B0002 where OWNERID=?"), QVariantList{code}).isEmpty()) {
        inform(this, QStringLiteral("Вопрос..."), QStringLiteral("Необходимо выбрать предприятие нижнего уровня"));
        return;
    }
    // The count covers cards with this GRORO that belong to another enterprise or to none. For
    // KODP values null, A and B and the choice A it is 2. Without coalesce the null card would be
    // missed, since a comparison with null is not true.
    const int linked = DM->GetSqlValue(QStringLiteral("select count(*) from POLIGONS where GRORO=? and coalesce(KODP, '')<>?"), QVariantList{Text("GRORO"), code})
                           .toInt();
    if (linked > 0) {
        if (QMessageBox::question(this, QStringLiteral("Вопрос..."),
                                  QStringLiteral("На данный ГРОРО ссылается ") + QString::number(linked) +
                                      QStringLiteral(" объектов. Заменить ссылку на выбранное значение?"),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
            return;
        // The cards just counted lose their GRORO, while those of the chosen enterprise keep it.
        // The commit comes with the post of KODP that follows.
        DM->ExecSql(QStringLiteral("update POLIGONS set GRORO=null where GRORO=? and coalesce(KODP, '')<>?"), {Text("GRORO"), code});
    }
    postObject("KODP", code);
}

// The two views find the card differently. The registration-number view asks DisposalCardOf each
// time, while the register view uses the linked card first. An object without a GRORO has no card
// to open.
void TGROROWnd::OpenCard()
{
    const TRegisterObject object = CurrentObject();
    if (object.Groro.isEmpty())
        return;
    QString card;
    if (registrationNumbers()) {
        card = DisposalCardOf(object, TCardSource::RegistrationNumbers);
        if (card.isEmpty()) {
            InnLabel->setStyleSheet(QStringLiteral("color: red"));
            inform(this, QStringLiteral("Сообщение..."),
                   QStringLiteral("Сведения о полигоне отсутствуют, для формирования карточки полигона необходимо заполнить "
                                  "ИНН эксплуатирующей организации"));
            return;
        }
    } else {
        card = Text("ID_POLIG");
        if (!card.isEmpty() && card != QLatin1String("0")) {
            // The linked card is given the object's present number before it is shown, so a GRORO
            // edited in the register does not leave the card with the old one.
            DM->ExecSql(QStringLiteral("update POLIGONS set GRORO=? where ID=?"), {object.Groro, card});
            DM->MainTR.CommitRetaining();
        } else {
            // A red mark left by an earlier failed attempt on this row is removed before the next
            // one.
            InnLabel->setStyleSheet(QString());
            card = DisposalCardOf(object, TCardSource::Register);
        }
        if (card.isEmpty()) {
            InnLabel->setStyleSheet(QStringLiteral("color: red"));
            inform(this, QStringLiteral("Сообщение..."),
                   QStringLiteral("Сведения о полигоне отсутствуют, для формирования карточки полигона необходимо заполнить "
                                  "ИНН эксплуатирующей организации, либо код ОНВ, либо ОНВ ТКО"));
            return;
        }
    }
    const QStringList row = SelectRowTexts(QStringLiteral("select coalesce(REG, ''), coalesce(KODP, '') from POLIGONS where ID=?"), {card})
                                .value(0);
    // With region "45", enterprise "123", year 2024 and card "25" the filter is
    // 45;123;2024;ID='25'. The coalesce in the query above keeps the first two places present,
    // though empty, when the card has nulls.
    const QString filter = row.value(0) + QLatin1Char(';') + row.value(1) + QLatin1Char(';') + QString::number(WS.Year) +
                           QStringLiteral(";ID='") + card + QLatin1Char('\'');
    PickDumpsites(QStringLiteral("POLIGONSV"), 1, 1, filter, card);
    // The register list is read again after the card window closes, and LoadObjects returns to the
    // same object by its ID.
    if (!registrationNumbers())
        LoadObjects();
    activateWindow();
}

// The enterprise code stored with the object is preferred; the lookup by INN is the fallback. The
// message appears only if both are empty.
void TGROROWnd::ShowLicences()
{
    QString kodp = Text("KODP");
    if (kodp.isEmpty() && Text("INN").isEmpty()) {
        inform(this, QStringLiteral("Сообщение..."),
               QStringLiteral("Сведения о лицензиях отсутствуют, для получения данных сведений необходимо заполнить ИНН "
                              "эксплуатирующей организации"));
        return;
    }
    if (kodp.isEmpty())
        kodp = enterpriseOfInn();
    ShowOtherModuleTask(QStringLiteral("permitdesk"), Text("ID"), 5121, 0, kodp);
}

void TGROROWnd::ShowExpertise()
{
    QString kodp = Text("KODP");
    if (kodp.isEmpty() && Text("INN").isEmpty()) {
        inform(this, QStringLiteral("Сообщение..."),
               QStringLiteral("Сведения о прохождении ГЭЭ отсутствуют, для получения данных сведений необходимо заполнить "
                              "ИНН эксплуатирующей организации"));
        return;
    }
    if (kodp.isEmpty())
        kodp = enterpriseOfInn();
    // An INN that matches no enterprise leaves kodp empty, and the task is then not opened.
    if (!kodp.isEmpty())
        ShowOtherModuleTask(QStringLiteral("expert"), Text("ID"), 9200, 0, kodp);
}

void TGROROWnd::ShowSanitary()
{
    QString inn = Text("INN");
    // The search here goes by INN, so the lookup runs the other way round from ShowLicences: a
    // missing INN is read from the enterprise with the object's KODP.
    if (inn.isEmpty() && !Text("KODP").isEmpty())
        inn = DM->GetSqlValue(QStringLiteral("select INN from B0002 where KOD=?"), QVariantList{Text("KODP")});
    if (inn.isEmpty()) {
        inform(this, QStringLiteral("Сообщение..."),
               QStringLiteral("Сведения для получения заключений Роспотребнадзора отсутствуют, для получения данных "
                              "сведений необходимо заполнить ИНН эксплуатирующей организации"));
        return;
    }
    OpenRegisterSite(this, TRegisterSite::Sanitary, SanitaryConclusionsPath(inn));
}

void TGROROWnd::ShowOnv()
{
    // REGN_AUTO takes precedence and SONV is used when it is empty, matching the rule by which
    // updateActions enables this command.
    const QString code = Text("REGN_AUTO").isEmpty() ? Text("SONV") : Text("REGN_AUTO");
    if (code.isEmpty())
        return;
    if (DM->GetSqlValue(QStringLiteral("select first 1 ID from KLNVOS where REGN like ?"), QVariantList{code}).isEmpty()) {
        inform(this, QStringLiteral("Информация..."), QStringLiteral("Объект НВОС с таким кодом в справочнике отсутствует"));
        return;
    }
    ShowMessageWindow(SearchingText);
    RunOpener(QStringLiteral("ShowRegOnvWnd"), {code});
}

// The focused column decides which catalogue opens. In the waste grid it is opened just for
// viewing, at the current code, and its result is ignored. Columns without a branch below do
// nothing.
void TGROROWnd::pickForFocusedColumn()
{
    if (wasteGridActive()) {
        PickCatalogue(QStringLiteral("KLO4GRORO"), 0, 1, QString(), fieldText(Wastes, QStringLiteral("KTV786")));
        return;
    }
    TField* field = Grid->SelectedField();
    if (!field || Objects->IsEmpty())
        return;
    // The name is put in upper case so that the comparisons do not depend on how the data set
    // spells it.
    const QString name = field->FieldName.toUpper();
    if (name == QLatin1String("SONV") && !registrationNumbers()) {
        if (!Siblings.DumpShowKl)
            return;
        // The picker starts at the linked card or, with no link, at the lowest card with the same
        // GRORO.
        QString start = Text("ID_POLIG");
        if (start.isEmpty() || start == QLatin1String("0"))
            start = DM->GetSqlValue(QStringLiteral("select first 1 ID from POLIGONS where GRORO=? order by ID"), QVariantList{Text("GRORO")});
        const QString card = PickDumpsites(QStringLiteral("POLIGONS"), 0, 1, WS.Region + QLatin1Char(';') + WS.Kodp, start);
        if (Siblings.CatCloseKl)
            Siblings.CatCloseKl();
        if (card.isEmpty())
            return;
        // The enterprise comes from the chosen card. ID_POLIG, KODP and REGN are then posted in
        // one edit, so the link and the values derived from it change together.
        const QString kodp = DM->GetSqlValue(QStringLiteral("select KODP from POLIGONS where ID=?"), QVariantList{card});
        Objects->Edit();
        Objects->FieldByName(QStringLiteral("ID_POLIG"))->SetAsString(card);
        Objects->FieldByName(QStringLiteral("KODP"))->SetAsString(kodp);
        Objects->FieldByName(QStringLiteral("REGN"))->SetAsString(
            DM->GetSqlValue(QStringLiteral("select first 1 REGN from EREN16 where KODP=?"), QVariantList{kodp}));
        Objects->Post();
    } else if (name == QLatin1String("KOBR49") && !registrationNumbers()) {
        // The visible column and the stored one differ: choosing in KOBR49 writes KOBR, and the
        // branch below writes ORO_CODE for KO_OPO.
        postObject("KOBR", PickCatalogue(QStringLiteral("klobro"), 1, 1, QString(), Text("KOBR")));
    } else if (name == QLatin1String("KO_OPO") && !registrationNumbers()) {
        postObject("ORO_CODE", PickCatalogue(QStringLiteral("KLCODEORO"), 1, 1, QString(), Text("ORO_CODE")));
    } else if (name == QLatin1String("SOKTMO") || name == QLatin1String("OKATO")) {
        QMenu menu(this);
        QAction* okato = menu.addAction(QStringLiteral("ОКАТО"));
        QAction* oktmo = menu.addAction(QStringLiteral("ОКТМО"));
        QAction* chosen = menu.exec(QCursor::pos());
        if (!chosen)
            return;
        // The current code is padded on the right with zeros to 11 characters as the starting
        // position: "45286" becomes "45286000000". A longer code is not cut.
        postObject("OKATO", PickCatalogue(chosen == okato ? QStringLiteral("klokato") : QStringLiteral("kloktmo"), 0, 1,
                                          QString(), Text("OKATO").leftJustified(11, QLatin1Char('0'))));
        (void)oktmo;
        // Posting does not move to another row, so the scroll handler cannot be relied on to
        // refresh the territory text.
        refreshTerritory();
    }
}

void TGROROWnd::DeleteRow()
{
    // The enabled state carries the permission rules of updateActions, so they hold for a direct
    // call of this method too.
    if (!DeleteAct->isEnabled())
        return;
    // The focus is read once, before the question opens, because the message box takes the focus
    // while it is shown. Text and deletion thus concern the same set.
    const bool waste = wasteGridActive();
    TkvIBDataSet* set = waste ? Wastes : Objects;
    if (set->IsEmpty())
        return;
    const QString text = waste ? QStringLiteral("Удалить отход ") + fieldText(Wastes, QStringLiteral("KTV786")) + QLatin1Char('?')
                               : QStringLiteral("Удалить ") + Text("GRORO") + QLatin1Char('?');
    if (QMessageBox::question(this, QStringLiteral("Вопрос..."), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) !=
        QMessageBox::Yes)
        return;
    set->Delete();
    // After an object is deleted another row, or none, is current, and the waste grid has to
    // follow it.
    if (!waste)
        LoadWastes();
}

// The copy takes only the listed columns. INN, KODP and ID_POLIG are not among them, so it starts
// without an enterprise or a linked card.
void TGROROWnd::CopyObject()
{
    const QString source = Text("ID");
    if (source.isEmpty())
        return;
    const QString id = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into KLGRORO (ID, GRORO, NAME, OKATO, NOTE, CITY, OWNER, KOR, WASTES, ENDDATE, "
                               "BASE_OF_DELETE) select ?, GRORO, NAME, OKATO, NOTE, CITY, OWNER, KOR, WASTES, ENDDATE, "
                               "BASE_OF_DELETE from KLGRORO where ID=?"),
                {id, source});
    // Each waste row gets a new ID and points to the copy through IDM, while the source keeps its
    // own rows. Object and wastes are committed together after the loop.
    for (const QStringList& waste :
         SelectRowTexts(QStringLiteral("select GRORO, KTV786 from KLGRORO_WASTES where IDM=? order by ID"), {source}))
        DM->ExecSql(QStringLiteral("insert into KLGRORO_WASTES (ID, IDM, GRORO, KTV786) values (?, ?, ?, ?)"),
                    {DM->NewId(), id, waste.value(0), waste.value(1)});
    DM->MainTR.CommitRetaining();
    LoadObjects();
}

// Entries with task 0 have no module to open and do nothing. The others are opened for the current
// enterprise of WS, not for the object's own KODP.
void TGROROWnd::Passport(int item)
{
    const TPassportItem& passport = PassportItems[item];
    if (passport.Task == 0 || Objects->IsEmpty())
        return;
    ShowOtherModuleTask(QString::fromLatin1(passport.Library), Text("ID"), passport.Task, 0, WS.Kodp);
}

// The report is made from an in-memory table: BuildOrderList works out the rows, they are copied
// into the table, and the table is handed to the report template as DS1.
void TGROROWnd::PrintOrderList()
{
    auto memory = [](TkvMemoryData& set) {
        // The fields and their sizes have to be defined before the table is opened.
        for (const auto& [name, size] : {std::pair{"NMB", 10}, {"PDATE", 10}, {"GRORO", 25}, {"MARK", 1}, {"NAME", 500}})
            set.AddField<TStringField>(QString::fromLatin1(name))->Size = size;
        set.Open();
    };
    TkvMemoryData list;
    memory(list);
    Progress->show();
    const QString caption = NameLabel->text();
    // The callback reports progress through the name label and the bar. Stage 4 also shows its
    // position, such as 3 of 20; the other stages show just their number.
    const TOrderList orders = BuildOrderList(ReadOrderSourceRows(), [this](int stage, int position, int count) {
        NameLabel->setText(stage == 4 ? QStringLiteral("Этап 4, %1 из %2").arg(position).arg(count)
                                      : QStringLiteral("Этап %1:").arg(stage));
        Progress->setRange(0, count);
        Progress->setValue(position);
    });
    // Recognised orders come first and the unrecognised ones after them, in the same table.
    for (const QList<TOrderListRow>* rows : {&orders.Orders, &orders.Unrecognised})
        for (const TOrderListRow& row : *rows) {
            list.Append();
            list.FieldByName(QStringLiteral("NMB"))->SetAsString(row.Nmb);
            list.FieldByName(QStringLiteral("PDATE"))->SetAsString(row.PDate);
            list.FieldByName(QStringLiteral("GRORO"))->SetAsString(row.Groro);
            list.FieldByName(QStringLiteral("MARK"))->SetAsString(row.Mark);
            list.FieldByName(QStringLiteral("NAME"))->SetAsString(row.Name);
            list.Post();
        }
    // The window is put back in order before the template is checked, so the early return for a
    // missing file does not leave the bar or a stage text behind.
    Progress->hide();
    NameLabel->setText(caption);
    const QString path = WS.ModuleFolder + QStringLiteral("шаблоны/ListOfNumbers.jdbr");
    if (!QFile::exists(path)) {
        QMessageBox::critical(this, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
        return;
    }
    // After the appends the table stands on its last row, so it is rewound before the report gets
    // it.
    list.First();
    // The table is registered by address and is a local variable, so registration and printing
    // have to stay within this method.
    AddJavaReportDataSet(QStringLiteral("DS1"), &list);
    const QStringList variables{QStringLiteral("PKODP=") + WS.Kodp, QStringLiteral("PYEAR=") + QString::number(WS.Year)};
    PrintJavaReport(QStringLiteral("шаблоны/ListOfNumbers.jdbr"), &variables, true);
}

namespace {

// The new window has its region but no rows yet, as SetRegion blocks the load. It has no owner, so
// whoever receives it is responsible for it.
TGROROWnd* createRegister(TGroroView view)
{
    auto* window = new TGROROWnd(view);
    window->SetRegion(WS.Region);
    return window;
}

// Opens a register for viewing, without the means to return a choice. ApplyValidity does the first
// load and leaves its condition in Filter.Extra; clearing the tick afterwards does not change the
// list.
void showViewer(TGroroView view)
{
    TGROROWnd* window = createRegister(view);
    window->SelectAct->setVisible(false);
    window->UsedOnlyAct->setVisible(false);
    window->UsedOnlyAct->setChecked(false);
    window->PurposeBox->setCurrentIndex(0);
    window->ApplyValidity(true);
    window->ActiveAct->setChecked(false);
    FreeMessageWindow();
    window->setWindowState(Qt::WindowMaximized);
    window->ShowModal();
    // The window has no owner to delete it, so this happens here, once the modal run is over.
    delete window;
}

}   // namespace

// The windows are made available by name, so callers need no access to the class. The two viewers
// ignore their arguments and return an empty string; the picker passes its arguments on to
// RunRegisterPicker and returns that result.
void RegisterGroroWindows()
{
    RegisterOpener(QStringLiteral("ShowGroroWnd"), [](const QVariantList&) {
        showViewer(TGroroView::Register);
        return QString();
    });
    RegisterOpener(QStringLiteral("ShowRegNumsWnd"), [](const QVariantList&) {
        showViewer(TGroroView::RegistrationNumbers);
        return QString();
    });
    // Arguments: locate text, condition, edit flag, select flag (unused), mode, maximised.
    RegisterOpener(QStringLiteral("SelectGroroObject"), [](const QVariantList& args) {
        return RunRegisterPicker(createRegister(TGroroView::Register), args);
    });
}

}   // namespace waste
