#include "modules/tables/ui/TablesUi.h"

#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"

#include "shared/data/KLObj.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/KVGrid.h"
#include "shared/forms/WaitWindow.h"
#include "shared/report/ReportBinding.h"
#include "shared/nav/RForm.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/FieldClasses.h"
#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSplitter>

namespace tables {

namespace {

int WaitSlot = 0;

void ShowMessage(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, ApplicationWindow());
    box.exec();
}

}   // namespace

void ShowWaitWindow()
{
    HideWaitWindow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WaitSlot = ::ShowWaitWindow(QStringLiteral("Подождите, идет чтение данных..."));
}

void HideWaitWindow()
{
    if (WaitSlot == 0)
        return;
    QApplication::restoreOverrideCursor();
    FreeWaitWindow(WaitSlot);
    WaitSlot = 0;
}

QAction* AddToolAction(QWidget* owner, QToolBar* bar, const QString& text, const char* name, const QString& hint)
{
    auto* action = new QAction(text, owner);
    action->setObjectName(QLatin1String(name));
    if (!hint.isEmpty())
        action->setToolTip(hint);
    bar->addAction(action);
    return action;
}

void DockIntoNavigator(TVestraForm* window, QWidget* panel)
{
    if (!window || !panel || !window->DocPanel)
        return;
    if (window->DocPanel->parentWidget() != panel)
        window->ManualDock(panel);
    for (QWidget* part = panel; part->parentWidget(); part = part->parentWidget()) {
        auto* splitter = qobject_cast<QSplitter*>(part->parentWidget());
        if (!splitter)
            continue;
        QList<int> sizes = splitter->sizes();
        const int index = splitter->indexOf(part);
        if (index < 0 || sizes.value(index) > 0)
            continue;
        int total = 0;
        for (int size : sizes)
            total += size;
        for (int& size : sizes)
            size = size / 3;
        sizes[index] = total - total / 3;
        splitter->setSizes(sizes);
    }
}

void RunDockedInNavigator(TVestraForm* window, TRFormObj* navigator, const std::function<void()>& openBase)
{
    QPointer<TVestraForm> self = window;
    navigator->OnBeforeShow = [self](TRFormObj* sender) {
        if (sender->Window())
            DockIntoNavigator(self, sender->Window()->Panel70);
        HideWaitWindow();
    };
    // The navigator names the panel that holds the window whenever its layout changes.
    navigator->OnResizeDockWindow = [self](QWidget* panel) {
        DockIntoNavigator(self, panel);
    };
    navigator->OnOpenBase = [self, openBase] {
        if (self)
            ShowingErrors(self, openBase)();
    };
    navigator->Execute();
}

void FitGridColumnToWidth(TKVGrid* grid, int column, int minimum, int margin)
{
    if (!grid || column >= grid->Columns().Count())
        return;
    int width = grid->viewport()->width() - margin;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        if (i != column && grid->Columns()[i]->Visible())
            width -= grid->Columns()[i]->Width() + 1;
    grid->Columns()[column]->SetWidth(std::max(width, minimum));
}

bool ConfirmAndDeleteRecord(TDataSet* rows, QWidget* parent, const std::function<void()>& beforeDelete)
{
    if (rows->State() == dsInsert) {
        rows->Cancel();
        return false;
    }
    if (!rows->Active() || rows->IsEmpty())
        return false;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"), QStringLiteral("Вы уверены в удалении данной записи?"),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    if (box.exec() != QMessageBox::Ok)
        return false;
    if (beforeDelete)
        beforeDelete();
    rows->Delete();
    DM->MainTR.CommitRetaining();
    return true;
}

QString SelectFromClassifier(const QString& classifier, const QString& filter, const QString& current, bool flagA,
                             bool flagB, bool withRegion)
{
    TKLObj* catlib = DM ? DM->Catlib() : nullptr;
    if (!catlib)
        return {};
    const QByteArray kodp = ToWin1251(TS.Kodp);
    catlib->Functions.SetFactory(kodp.constData());
    if (withRegion)
        catlib->Functions.SetParam("REG", ToWin1251(TS.Region).constData());
    unsigned char chosen[256] = {};
    unsigned char start[256] = {};
    ToShortString(current, start);
    catlib->Functions.ShowKl(chosen, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                             ToWin1251(DBName).constData(), ToWin1251(classifier).constData(), flagA ? 1 : 0,
                             flagB ? 1 : 0, ToWin1251(filter).constData(), start);
    catlib->Functions.CloseKl();
    return FromShortString(chosen);
}

QString SelectFromModule(const QString& library, const QString& table, const QString& filter, const QString& current,
                         bool flagA, bool flagB)
{
    const LibraryHandle handle = LoadLibraryFrom(GetProgramFolder(), library);
    if (!handle)
        return {};
    const auto unload = qScopeGuard([handle] { FreeLibraryHandle(handle); });
    const auto setHandle = LibraryFunction<SetHandleFunc>(handle, "SetHandle");
    if (setHandle)
        setHandle(ApplicationWindow());
    const auto handBack = qScopeGuard([setHandle] {
        if (setHandle)
            setHandle(nullptr);
    });
    if (const auto setFactory = LibraryFunction<SetFactoryFunc>(handle, "SetFactory"))
        setFactory(ToWin1251(TS.Kodp).constData());
    if (const auto setParam = LibraryFunction<SetParamFunc>(handle, "SetParam"))
        setParam("REG", ToWin1251(TS.Region).constData());
    const auto showKl = LibraryFunction<ShowKlFunc>(handle, "ShowKl");
    if (!showKl) {
        ShowMessage(QStringLiteral("Ошибка"), QStringLiteral("Ошибка в DLL"));
        return {};
    }
    unsigned char chosen[256] = {};
    unsigned char start[256] = {};
    ToShortString(current, start);
    showKl(chosen, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
           ToWin1251(table).constData(), flagA ? 1 : 0, flagB ? 1 : 0, ToWin1251(filter).constData(), start);
    return FromShortString(chosen);
}

void StartModuleTask(const QString& library, int task)
{
    const LibraryHandle handle = LoadLibraryFrom(GetProgramFolder(), library);
    if (!handle)
        return;
    const auto unload = qScopeGuard([handle] { FreeLibraryHandle(handle); });
    const auto setHandle = LibraryFunction<SetHandleFunc>(handle, "SetHandle");
    if (setHandle)
        setHandle(ApplicationWindow());
    const auto handBack = qScopeGuard([setHandle] {
        if (setHandle)
            setHandle(nullptr);
    });
    const auto show = LibraryFunction<ShowFunc>(handle, "Show");
    if (!show) {
        ShowMessage(QStringLiteral("Ошибка"), QStringLiteral("Ошибка в DLL"));
        return;
    }
    const QString taskText =
        QStringLiteral("%1;%2;%3").arg(task).arg(TS.Variant).arg(TS.ReadOnly ? QLatin1Char('1') : QLatin1Char('0'));
    show(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
         ToWin1251(TS.Kodp).constData(), QByteArray::number(TS.Year).constData(), ToWin1251(TS.Region).constData(),
         ToWin1251(taskText).constData());
}

void PrintIndicatorTable(const TIndicatorPrint& print)
{
    if (!ReportLibraryHandle)
        LoadReportLibrary(GetProgramFolder());
    if (!ReportLibraryHandle || NewReportForm() == 0)
        return;
    const QString path = GetProgramFolder() + TemplatesFolderName + print.TemplateName;
    TkvMemoryData table, totals;
    const auto fill = [](TkvMemoryData& data, const QList<int>& sizes, const TReportRows& rows) {
        for (int i = 0; i < sizes.size(); ++i)
            data.AddField<TStringField>(QStringLiteral("P%1").arg(i + 1))->Size = sizes.at(i);
        data.Open();
        for (const QStringList& row : rows) {
            data.Append();
            for (int i = 0; i < row.size() && i < sizes.size(); ++i)
                data.FieldByName(QStringLiteral("P%1").arg(i + 1))->SetAsString(row.at(i));
            data.Post();
        }
        data.First();
    };
    try {
        for (const QString& line : print.Variables)
            Repcore.AddVar(ToWin1251(line.section(QLatin1Char('='), 0, 0)).constData(),
                           ToWin1251(line.section(QLatin1Char('='), 1)).constData());
        fill(table, print.FieldSizes, print.Rows());
        AddReportDataSet(&table, 1, false);
        if (!print.TotalsFieldSizes.isEmpty()) {
            fill(totals, print.TotalsFieldSizes, print.Totals());
            AddReportDataSet(&totals, 2, false);
        }
        if (!QFileInfo::exists(path))
            throw Exception(path);
        LoadReportTemplateFile(path, -1);
        OpenReportWindow(true, 2);
        ReleaseReportForm(true);
    } catch (...) {
        ReleaseReportForm(true);
        if (DM)
            for (TkvIBDataSet* dataSet : {&DM->DS1, &DM->DS2})
                dataSet->Close();
        ShowMessage(QStringLiteral("Сообщение"),
                    print.TableCode + QStringLiteral(" Отсутствует файл шаблона: ") + path);
    }
    totals.Close();
    table.Close();
}

}   // namespace tables
