#include "modules/production/ui/ReferenceDispatch.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/ProdrefB.h"
#include "modules/production/ui/ProdrefI.h"
#include "modules/production/ui/ProdrefO.h"
#include "modules/production/ui/ProdrefOb.h"
#include "modules/production/ui/ProdrefP.h"
#include "modules/production/ui/ProdrefPr.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/ProdrefSt.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ReferenceForm.h"

#include "shared/nav/RFormObj.h"
#include "shared/nav/RForm.h"

#include <QHash>
#include <QMessageBox>
#include <QPointer>

namespace prodref {

namespace {

QHash<QString, TReferenceWindow>& Windows()
{
    static QHash<QString, TReferenceWindow> windows;
    static bool registered = false;
    if (!registered) {   // the module's own windows join the table before its first use
        registered = true;
        RegisterProductionsWindow();
        RegisterProductsWindow();
        RegisterKindsWindow();
        RegisterRawMaterialsWindow();
        RegisterEquipmentWindow();
        RegisterStructureWindow();
        RegisterBalanceWindow();
        RegisterPlacesWindow();
    }
    return windows;
}

// The dispatcher's rows in the order names are tried: kind, prefix match, caption.
struct TKindRow
{
    const char* Kind;
    bool Prefix;
    const char* Caption;
};
const TKindRow KindRows[] = {
    {"SPRINVP", true, "Производства, техпроцессы, оборудование"},
    {"SPRINV", false, "Краткая техническая характеристика оборудования"},
    {"SPRPSR", false, "Справочник сырья и материалов"},
    {"SPRPPR", false, "Справочник готовой продукции"},
    {"KLOBOB", true, "Оборудование, источники выделения"},
    {"PRODREF", false, "Краткая характеристика производств"},
    {"SPRSTRUC", true, "Структура объекта"},
    {"SPRBAL", true, "Материальный баланс производства"},
};

}   // namespace

void SetUpNavigator(TReferenceForm& form, const TReferenceWindow& window)
{
    TRFormObj* rf = form.RF;
    rf->Transaction = DM ? &DM->MainTR : nullptr;
    rf->Factory = MS.Factory;
    rf->Region = MS.Region;
    rf->RegionFilterStr = GetRegionFilter();
    rf->User = MS.UserName;
    rf->glUser = MS.WindowsUser;
    rf->VILLAGE = MS.Village;
    rf->MaxFetch = MS.MaxFetch;
    rf->Year = QString::number(MS.Year);
    rf->Help_Instruction = MS.ProgramFolder + QStringLiteral("/help/ep.chm");
    rf->Help_Form = MS.ProgramFolder + QStringLiteral("/help/") +
                    (window.HelpFile.isEmpty() ? QStringLiteral("prodref.chm") : window.HelpFile) +
                    (window.HelpTopic.isEmpty() ? QString() : QLatin1Char('`') + window.HelpTopic);
    if (window.MarkSettings) {
        rf->TableBird = SettingValue(QStringLiteral("TableBird")).value_or(rf->TableBird);
        rf->BirdFac = SettingValue(QStringLiteral("BirdFac")).value_or(rf->BirdFac);
        rf->BirdField = SettingValue(QStringLiteral("BirdField")).value_or(rf->BirdField);
        rf->BirdUField = SettingValue(QStringLiteral("BirdUField")).value_or(rf->BirdUField);
    }
    QPointer<TReferenceForm> self(&form);
    rf->OnOpenBase = [self] {
        if (self) {
            self->InNavigator = true;
            self->RFOpenBase();
        }
    };
    rf->OnGetHasData = [self](const QString&, const QString& factory, const QString&, bool& has) {
        if (self)
            has = self->HasData(factory);
    };
    rf->OnResizeDockWindow = [self](QWidget* panel) {
        if (self)
            self->resize(panel->size());
    };
    rf->OnBeforeShow = [self](TRFormObj* sender) {
        if (self && sender->Window())
            self->ManualDock(sender->Window()->Panel70);
        HideWaitWindow();
    };
}

QString ReferenceKind(const QString& tableName)
{
    const QString name = tableName.toUpper();
    for (const TKindRow& row : KindRows) {
        const QString kind = QString::fromLatin1(row.Kind);
        if (row.Prefix ? name.startsWith(kind) : name == kind)
            return kind;
    }
    return QString();
}

void RegisterReferenceWindow(const QString& kind, TReferenceWindow window)
{
    Windows().insert(kind, std::move(window));
}

void UnregisterReferenceWindow(const QString& kind)
{
    Windows().remove(kind);
}

bool ApplyDockSettings(QWidget* form)
{
    MS.DockMode = false;
    const std::optional<QString> placement = SettingValue(QStringLiteral("CONST_DOK"));
    if (!placement)
        return false;
    MS.DockMode = true;
    form->setGeometry(DockPlacement(*placement));
    MS.DockedForms.append(form);
    return true;
}

TReferenceForm* OpenReferenceForm(const QString& tableName, const QString& filter, const QString& initialCode,
                                  bool multiSelect, bool returnMode)
{
    ReadNavigatorSettings();
    MS.MultiSelect = multiSelect;
    AddDefaultMarkSettings(QStringLiteral("Pr_FactoryList"));
    const TInitialCode initial = ReadInitialCode(initialCode);
    const QString kind = ReferenceKind(tableName);
    if (kind.isEmpty()) {
        HideWaitWindow();
        return nullptr;
    }
    const auto window = Windows().constFind(kind);
    if (window == Windows().constEnd()) {
        HideWaitWindow();
        const TKindRow* row = std::find_if(std::begin(KindRows), std::end(KindRows),
                                           [&](const TKindRow& r) { return kind == QLatin1String(r.Kind); });
        QMessageBox box(QMessageBox::Information, QStringLiteral("Справочник производств"),
                        QStringLiteral("Окно «%1» в модуле пока недоступно.").arg(QString::fromUtf8(row->Caption)),
                        QMessageBox::Ok);
        box.exec();
        return nullptr;
    }
    TReferenceForm* form = window->Make(tableName);
    // A caller's caption follows a grave accent in the table name ("SPRSTRUC0`caption").
    form->setWindowTitle(tableName.contains(QLatin1Char('`')) ? tableName.section(QLatin1Char('`'), 1) : window->Caption);
    form->SetPickerButtons(MS.CanSelect, returnMode);
    if (initial.Placement.width() != 0) {
        form->setWindowState(Qt::WindowNoState);
        form->setGeometry(initial.Placement);
    }
    form->InitialCode = initial.Code;
    form->DispatchFilter = filter;   // the windows that take a filter come with their own rows
    if (MS.CanSelect && window->PickerModal) {
        form->OpenForFactory();
        form->HelpAct->setEnabled(true);
        HideWaitWindow();
        form->exec();
        return form;
    }
    SetUpNavigator(*form, *window);
    if (ApplyDockSettings(form)) {
        form->OpenForFactory();
        HideWaitWindow();
        form->show();
        return form;
    }
    form->RF->Execute();
    // The equipment window's "Восстановить структуру предприятия" goes on to the structure.
    if (kind == QLatin1String("SPRINV") && MS.TaskNumber == 406) {
        delete form;
        return OpenReferenceForm(QStringLiteral("SPRSTRUC"), QString(), QString(), false, false);
    }
    return form;
}

}   // namespace prodref
