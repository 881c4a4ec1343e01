#include "modules/hazard/ui/HeldraShow.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/TaskString.h"
#include "modules/hazard/core/HeldraSettings.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/WindowEntries.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/UserName.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QDate>
#include <algorithm>
#include <map>
#include <QHostInfo>
#include <QMessageBox>

namespace heldra {

namespace {

const QString NeedsEnterpriseAndRegion = QStringLiteral("Выберите природопользователя и субъект РФ");

void ShowBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.exec();
}

QString Item(const QString& text, int index)
{
    return ExtractDelimitedItem(text + QLatin1Char(';'), QStringLiteral(";"), index);
}

void TakeConnection(const QString& user, const QString& password, const QString& database)
{
    DBName = database;
    DBUser = user;
    DBPassword = password;
}

void TakeSystemNames()
{
    const QString user = SystemUserName();
    Heldra.WindowsUser = user.isEmpty() ? QStringLiteral("no name") : user.left(100);
    const QString computer = QHostInfo::localHostName();
    Heldra.ComputerName = computer.isEmpty() ? QStringLiteral("no name") : computer.left(100);
}

// Frees what an entry made for its own duration; the data module stays while a register is open.
void EndEntry()
{
    if (Heldra.RegisterDepth == 0) {
        Heldra.KindFilter.Clear();
        FreeDM();
    }
    FreeSiblingLibraries();
}

// ---- Show ----

class TShowDispatch
{
public:
    explicit TShowDispatch(QPointer<QWidget>& wait) : wait_(wait) {}

    void Run()
    {
        const int task = Heldra.TaskNumber;
        const bool needsRegion = !(task >= 2013 && task <= 2018) && task != 2021;
        if (CurKODP.isEmpty() || (needsRegion && CurRegion.isEmpty())) {
            FreeWaitForm(wait_);
            ShowBox(QMessageBox::Critical, QStringLiteral("Ошибка"), NeedsEnterpriseAndRegion);
            return;
        }
        QString result;
        switch (task) {
        case 2012: categories(); break;
        case 2013: case 2014: case 2015: case 2016: case 2017: case 2018: case 2021: {
            static const std::map<int, int> codes{{2013, 1139}, {2014, 1140}, {2015, 1142}, {2016, 1143},
                                                  {2017, 1144}, {2018, 1145}, {2021, 1167}};
            airList(codes.at(task));
            break;
        }
        case 2900: {
            const int t = ObjectTypeOf(Heldra.ObjectText);
            if (t == 0 || t == 1 || t == 3)
                risk(RiskFieldsEntry, Heldra.RiskMode, Heldra.ObjectText);
            else if (t == 2 && isOneOf(ObjectTypeOf(Heldra.ListText), {0, 1, 3}))
                risk(RiskFieldsEntry, Heldra.RiskMode, Heldra.ListText);
            break;
        }
        case 2901:
            if (isOneOf(firstItemType(), {0, 1, 100}))
                risk(RiskFieldsEntry, 3, Heldra.ObjectText);
            break;
        case 2902:
            if (isOneOf(ObjectTypeOf(Heldra.ObjectText), {0, 100}))
                risk(MultiRiskEntry, 4, Heldra.ObjectText);
            break;
        case 2903:
            if (isOneOf(firstItemType(), {0, 100}))
                risk(RiskFieldsEntry, 4, Heldra.ObjectText);
            break;
        case 3001: {
            TWindowCall call = newCall();
            call.MethodCode = 3001;
            result = OpenWindowEntry(ExcessPressureEntry, call);
            break;
        }
        case 751300: {
            TWindowCall call = newCall();
            OpenWindowEntry(OperatedObjectAccidentsEntry, call);
            break;
        }
        case 1000:
            // Without an accident (as the host's task list starts it) the whole register opens to
            // choose one.
            result = Heldra.ListText.isEmpty() ? QStringLiteral("1000;0;0")
                                               : DM->ResolveTaskMethods(QStringLiteral("1000"), Heldra.ListText);
            break;
        default:
            if (task > 10000) {
                TWindowCall call = newCall();
                call.Mode = task;
                call.ObjectFilter = Heldra.ListText;
                OpenWindowEntry(AccidentRegisterEntry, call);
            } else {
                result = DM->ResolveTaskMethods(QString::number(task));
            }
        }
        if (!result.isEmpty())
            registerStep(result);
        FreeWaitForm(wait_);
    }

private:
    static bool isOneOf(int value, std::initializer_list<int> values)
    {
        return std::find(values.begin(), values.end(), value) != values.end();
    }

    static int firstItemType() { return ObjectTypeOf(Heldra.ObjectText.section(QLatin1Char(','), 0, 0)); }

    TWindowCall newCall()
    {
        TWindowCall call;
        call.WaitForm = wait_;
        call.Number = Heldra.Number;
        return call;
    }

    void categories()
    {
        const auto open = [this](const QString& entry, const QString& object, int type) {
            TWindowCall call = newCall();
            call.ObjectText = object;
            call.ObjectType = type;
            OpenWindowEntry(entry, call);
        };
        const int t = ObjectTypeOf(Heldra.ObjectText);
        if (t == 1) {
            open(BuildingCategoriesEntry, Heldra.ObjectText, t);
        } else if (t == 3 || t == 10) {
            open(PremisesCategoriesEntry, Heldra.ObjectText, t);
        } else if (t == 2) {
            open(PremisesCategoriesEntry, Heldra.ListText, ObjectTypeOf(Heldra.ListText));
        } else if (t == 0) {
            const int u = ObjectTypeOf(Heldra.ListText);
            if (u == 1)
                open(BuildingCategoriesEntry, Heldra.ListText, u);
            else if (u == 10)
                open(PremisesCategoriesEntry, Heldra.ListText, u);
        }
    }

    void airList(int methodCode)
    {
        TWindowCall call = newCall();
        call.MethodCode = methodCode;
        call.AccidentId = Heldra.ListText;
        call.ObjectText = Heldra.ObjectText;
        OpenWindowEntry(AirCalcWindowEntry, call);
    }

    void risk(const QString& entry, int mode, const QString& objectText)
    {
        TWindowCall call = newCall();
        call.Mode = mode;
        call.ObjectText = objectText;
        OpenWindowEntry(entry, call);
    }

    void registerStep(const QString& resolved)
    {
        const QString kinds = Item(resolved, 2);
        if (kinds.isEmpty())
            return;
        Heldra.KindFilter.Clear();
        if (kinds != QLatin1String("0")) {
            bool single = false;
            int kind = kinds.toInt(&single);
            if (!single)
                kind = -2;
            if (DM->GetSqlValue(QStringLiteral("select SECTION from HELDRA_METODICS where ID=?"), {kind + 1}) == QLatin1String("7")) {
                airList(kind > 999 ? kind : kind + 1000);
                return;
            }
            TKindCondition condition;
            if (KindConditionOf(kinds, condition))
                Heldra.KindFilter.Add(condition);
        }
        TWindowCall call = newCall();
        call.Mode = StrToIntDef(Item(resolved, 3), 2);
        call.ObjectFilter = (Heldra.ProjectMode ? QStringLiteral("P") : QString()) + Heldra.ListText;
        call.OpenAtOnce = Heldra.TaskNumber == 1000 && !Heldra.ListText.isEmpty();
        OpenWindowEntry(AccidentRegisterEntry, call);
    }

    QPointer<QWidget>& wait_;
};

}   // namespace

int ObjectTypeOf(const QString& objectId)
{
    if (!DM || objectId.trimmed().isEmpty())
        return -1;
    if (objectId.size() > 30)
        return 0;
    bool numeric = false;
    const qint64 id = objectId.trimmed().toLongLong(&numeric);
    if (!numeric)
        return -1;
    bool ok = false;
    const int type = DM->GetSqlValue(QStringLiteral("select TYP from OBJSTR where ID=?"), {id}).toInt(&ok);
    return ok ? type : -1;
}

int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& taskText)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    try {
        if (!Heldra.Params)
            Heldra.Params.emplace();
        CurKODP = kodp.isEmpty() ? QStringLiteral("0") : kodp;
        CurRegion = region;
        CurYear = year.isEmpty() ? 0 : StrToInt(year);
        SetModuleFolder();
        const THeldraTask task = ParseTaskString(taskText);
        Heldra.ApplicationType = task.ApplicationType;
        AppType = task.ApplicationType == 2 ? 2 : 1;
        ReadHeldraSettings();
        BindSiblingLibraries();
        TakeConnection(user, password, database);
        TakeSystemNames();
        Heldra.TaskNumber = task.TaskNumber;
        Heldra.ProjectMode = task.ProjectMode;
        Heldra.TaskFlag = task.TaskFlag;
        Heldra.ObjectText = task.ObjectText;
        Heldra.ListText = task.ListText;
        Heldra.Number = task.Number;
        Heldra.RiskMode = task.RiskMode;
        Heldra.PrintMode = false;
        Heldra.PresetObject.clear();
        Heldra.GroupCode.clear();
        Heldra.KindFilter.Clear();
        Heldra.Task777 = QString::number(task.TaskNumber).startsWith(QLatin1String("777"));
        CreateDM();

        TShowDispatch(wait).Run();

        WriteHeldraSettings();
        EndEntry();
    } catch (...) {
        FreeWaitForm(wait);
        FreeSiblingLibraries();
        ShowBox(QMessageBox::Critical, QStringLiteral("Прогнозирование... "),
                QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()));
    }
    return 1;
}

QString RunShowKl(const QString& user, const QString& password, const QString& database, const QString& modeText,
                  std::uint8_t flagA, std::uint8_t flagB, const QString& source, const QString& initialText)
{
    QString output;
    Heldra.PresetObject.clear();
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    try {
        if (!Heldra.Params)
            Heldra.Params.emplace();
        CurKODP = ExtractDelimitedItem(source, QStringLiteral(";"), 1);
        CurRegion = ExtractDelimitedItem(source, QStringLiteral(";"), 2);
        const QString year = ExtractDelimitedItem(source, QStringLiteral(";"), 3);
        CurYear = year.isEmpty() ? 0 : StrToInt(year);
        QString objectText = Item(source, 4);
        const QString extraFilter = Item(source, 5);
        if (objectText.startsWith(QLatin1Char('#'))) {
            const QStringList preset = objectText.mid(1).split(QLatin1Char(','));
            Heldra.PresetObject = preset.value(0);
            Heldra.PresetSignA = preset.value(1);
            Heldra.PresetSignS = preset.value(2);
            objectText.clear();
        }
        Heldra.KindFilter.Clear();
        SetModuleFolder();
        ReadHeldraSettings();
        BindSiblingLibraries();

        QString mode = modeText;
        QString initial = initialText;
        Heldra.PrintMode = false;
        if (mode.startsWith(QLatin1Char('P'), Qt::CaseInsensitive) && !initial.isEmpty()) {
            mode.remove(0, 1);
            initial = QLatin1Char('P') + initial;
            Heldra.PrintMode = true;
        }
        TakeConnection(user, password, database);
        CreateDM();

        TWindowCall call;
        call.WaitForm = wait;
        call.AccidentId = initial;
        call.KindFilter = objectText;
        call.ExtraFilter = extraFilter;
        // the host's second flag allows the choice in the register picker; its first sits in the reserved place
        call.FlagA = flagB;
        call.FlagB = flagA;
        const QString upper = mode.toUpper();
        const bool pickerOfModule = upper == QLatin1String("HELDRA_INFO") || upper == QLatin1String("HELDRA_FAILURE_R")
            || upper == QLatin1String("HELDRA_FAILURE_P");
        bool numeric = false;
        const int modeNumber = mode.toInt(&numeric);
        if (pickerOfModule && (CurKODP.isEmpty() || CurRegion.isEmpty())) {
            FreeWaitForm(wait);
            ShowBox(QMessageBox::Critical, QStringLiteral("Ошибка"), QStringLiteral("Выберите природопользователя"));
        } else if (upper == QLatin1String("HELDRA_INFO")) {
            call.ObjectText = objectText;
            output = OpenWindowEntry(MapCalculationPickerEntry, call);
        } else if (upper == QLatin1String("HELDRA_FAILURE_R") || upper == QLatin1String("HELDRA_FAILURE_P")) {
            call.Mode = upper == QLatin1String("HELDRA_FAILURE_R") ? 0 : 1000;
            output = OpenWindowEntry(AccidentRegisterPickerEntry, call);
        } else if (upper == QLatin1String("STEAM_PRESSURE")) {
            call.ObjectText = objectText;
            output = OpenWindowEntry(SaturatedVapourPressureEntry, call);
        } else if ((numeric && modeNumber != -1) || mode.startsWith(QLatin1Char('#')) || mode.startsWith(QLatin1Char('@'))) {
            const QString resolved = DM->ResolveTaskMethods(mode);
            TKindCondition condition;
            if (!Item(resolved, 2).isEmpty()) {
                if (KindConditionOf(Item(resolved, 2), condition))
                    Heldra.KindFilter.Add(condition);
                call.Mode = StrToIntDef(Item(resolved, 3), 2);
                output = OpenWindowEntry(AccidentRegisterPickerEntry, call);
            }
        }
        FreeWaitForm(wait);

        EndEntry();
        Heldra.Params.reset();
    } catch (...) {
        FreeWaitForm(wait);
        FreeSiblingLibraries();
        ShowBox(QMessageBox::Critical, QStringLiteral("Прогнозирование..."),
                QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()));
    }
    return output.left(255);
}

QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task)
{
    CurRegion = region;
    CurKODP = kodp;
    TakeConnection(user, password, database);
    if (!year.isEmpty())
        CurYear = StrToInt(year);
    CreateDM();
    SetModuleFolder();
    Heldra.ApplicationType = StrToIntDef(Item(task, 2).trimmed(), 0);
    AppType = Heldra.ApplicationType == 2 ? 2 : 1;
    ReadHeldraSettings();
    QStringList tasks;
    if (Heldra.ApplicationType != 2) {
        tasks = {QStringLiteral("1000"), QStringLiteral("3001"), QStringLiteral("2011"), QStringLiteral("2012"),
                 QStringLiteral("2900"), QStringLiteral("2903"), QStringLiteral("751300"), QStringLiteral("2901")};
        for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID from HELDRA_TASKS where ENABLED=1 order by ID")))
            tasks << row.value(0).toString();
    }
    if (Heldra.RegisterDepth == 0)
        FreeDM();
    return tasks.join(QStringLiteral("\r\n"));
}

QString RunGetTaskYear(const QString& region)
{
    CreateDM();
    QString years;
    for (const QVariantList& row :
         DM->GetRows(QStringLiteral("select distinct extract(YEAR from FDATE) YEAR_ from HELDRA_FAILURE where reg starting :pREG"),
                     {region}))
        if (!row.value(0).isNull())
            years += row.value(0).toString() + QStringLiteral("\r\n");
    if (years.isEmpty())
        years = QString::number(QDate::currentDate().year()) + QStringLiteral("\r\n");
    FreeDM();
    return years;
}

void RunExportData(const QString& kodp, const QString& year, const QString& region, const QString& parameters)
{
    CurKODP = kodp;
    CurRegion = region;
    CurYear = StrToIntDef(year, 0);
    ReadHeldraSettings();
    CreateDM();
    const int code = parameters.contains(QLatin1Char(';')) ? StrToIntDef(parameters.section(QLatin1Char(';'), 0, 0), 0) : 0;
    if (code == 808 || code == 810) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                        QStringLiteral("Экспортировать карты-схемы результатов расчетов по методикам?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (box.exec() == QMessageBox::Yes) {
            TWindowCall call;
            call.Mode = code;
            OpenWindowEntry(MapSchemeExchangeEntry, call);
        }
    }
    FreeDM();
}

bool RunImportData(const QString& parameters)
{
    const int code = StrToInt(parameters.section(QLatin1Char(';'), 0, 0));
    ReadHeldraSettings();
    if (code != 809)
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Импортировать карты-схемы?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (box.exec() == QMessageBox::Yes) {
        TWindowCall call;
        call.Mode = code;
        call.ObjectText = Item(parameters, 2);
        OpenWindowEntry(MapSchemeExchangeEntry, call);
    }
    return false;
}

}   // namespace heldra
