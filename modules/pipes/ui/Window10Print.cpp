// The damage assessment window's printouts: a step's lines alone in their report window, or all
// steps one after the other under the head of the combined printout, each block cut after its
// last line.

#include "modules/pipes/core/DamageSteps.h"
#include "modules/pipes/ui/Window10.h"

#include "shared/data/ModuleSettings.h"
#include "platform/ui/MessageBoxes.h"
#include "shared/report/ReportBinding.h"

#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>

namespace pipes {

namespace {

constexpr int MaximizedWindow = 2;
// A block of CalcBlank.dbr: the title row and this many line rows.
constexpr int BlockLines = 38;

// The print menu: caption, the step it prints (0 none, -1 the combined printout); a caption
// without a step that is followed by indented items opens their submenu.
struct TPrintItem
{
    // Held as UTF-8 bytes and turned into a QString when the menu is built.
    const char* Caption;
    int Step;
    // True places the item in the submenu opened by the nearest earlier heading, so the first row
    // of the table must have false here.
    bool InSubmenu;
};
// The order of the rows is the structure of the menu. "Степень загрязнения земли" has false and
// the row after it true, so it becomes a submenu holding steps 1 to 4; "Печать расчета объема
// разлива" is followed by false and stays a plain item.
const TPrintItem PrintItems[] = {
    {"Печать расчета объема разлива", 0, false},
    {"Степень загрязнения земли", 0, false},
    {"Объем нефтенасыщенного грунта", 1, true},
    {"Количество нефти впитавшейся в грунт", 2, true},
    {"Масса нефти находящейся на поверхности земли", 3, true},
    {"Масса нефти загр. землю,  в т. ч. находящаяся на ее поверхности", 4, true},
    {"Испарение с поверхности земли", 0, false},
    {"Средняя температура поверхности испарения", 11, true},
    {"Продолжительность испарения углеводородов", 12, true},
    {"Масса углеводородов испарившихся в атмосферу с поверхности земли", 13, true},
    {"Нефть на водной поверхности", 5, false},
    {"Нефть в толще воды", 8, false},
    {"Пленочная нефть", 9, false},
    {"Загрязнение воды", 10, false},
    {"Степень загрязнения атмосферы", 0, false},
    {"Средняя температура поверхности воды", 14, true},
    {"Продолжительность испарения углеводородов с поверхности воды", 15, true},
    {"Толщина слоя плавающей на водной поверхности нефти", 16, true},
    {"Масса углеводородов испарившихся в атмосферу с поверхности водs", 17, true},
    {"Масса нефти для расчета платы за выбросы углеводородов в атмосферу", 18, true},
    {"Масса безвозвратно потерянной нефти", 19, true},
    {"Баланс количества вылившейся нефти", 20, true},
    {"Оценка ущерба от загрязнения земель", 0, false},
    {"Ущерб от загр. земли хим. веществами", 21, true},
    {"Уточненный ущерб от загрязнения нефтью земель", 22, true},
    {"Затраты на компенсацию потерь с/х ресурсов", 23, true},
    {"Ущерб нанесенный лесному хозяйству", 24, true},
    {"Оценка ущерба от загрязнения водн. объектов", 25, false},
    {"Оценка ущерба от загрязнения атмосферы", 26, false},
    {"Плата за загрязнение ОПС", 27, false},
    {"Печать полного расчета ущерба ОПС", -1, false},
    {"Баланс количества вылившейся нефтесодержащей жидкости", 0, false}};

// The order of the steps in the combined printout (step 6 has no block of its own).
constexpr int CombinedOrder[] = {1, 2, 3, 4, 11, 12, 13, 5, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};

}   // namespace

// Creates TotalPrintAct first, because the menu item of the combined printout only forwards to it,
// then walks PrintItems once, looking one row ahead to tell headings from items.
void TWindow10::buildPrintMenu(QMenu* menu)
{
    TotalPrintAct = new QAction(QStringLiteral("Печать расчета ущерба ОПС"), this);
    TotalPrintAct->setObjectName(QStringLiteral("TotalPrintAct"));
    TotalPrintAct->setToolTip(QStringLiteral("Печать расчета ущерба"));
    connect(TotalPrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { TotalPrintActExecute(); }));
    QMenu* submenu = nullptr;
    for (std::size_t i = 0; i < std::size(PrintItems); ++i) {
        const TPrintItem& item = PrintItems[i];
        const QString caption = QString::fromUtf8(item.Caption);
        // The bound check keeps the look-ahead inside the table on the last row, which therefore
        // can't be a heading.
        const bool opensSubmenu = i + 1 < std::size(PrintItems) && PrintItems[i + 1].InSubmenu && !item.InSubmenu;
        if (opensSubmenu) {
            // This submenu takes all indented rows until the next heading replaces it.
            submenu = menu->addMenu(caption);
            continue;
        }
        QMenu* into = item.InSubmenu ? submenu : menu;
        if (item.Step < 0) {
            QAction* total = into->addAction(caption);
            // Forwarding to the action keeps one handler for the tool bar and the menu, and a
            // disabled TotalPrintAct also silences this item.
            connect(total, &QAction::triggered, TotalPrintAct, &QAction::trigger);
        } else if (item.Step > 0) {
            into->addAction(caption, this, ShowingErrors(this, [this, step = item.Step] { BitBtnClick(step); }));
        } else {
            into->addAction(caption);   // prints nothing yet
        }
    }
}

// Works in two modes. Alone, it creates, fills, shows and releases its own report form; under
// CombinedPrint it appends to the form TotalPrintActExecute has already made and leaves showing
// and releasing to it.
void TWindow10::BitBtnClick(int step)
{
    const TDamagePrint print = Steps().Print(step);
    // Leaving here, before a form exists, lets the combined printout pass over steps that have no
    // template.
    if (print.Template.isEmpty())
        return;
    const QString folder = GetTemplatesFolder();
    if (!CombinedPrint) {
        if (!ReportLibraryHandle)
            LoadReportLibrary(ProgramPath);
        if (NewReportForm() == 0)
            return;
    }
    auto release = qScopeGuard([] { ReleaseReportForm(true); });
    // Releasing here would take the form away from the steps still to be appended.
    if (CombinedPrint)
        release.dismiss();   // the combined printout frees its own form
    AddReportVariables(print.Lines);
    const bool cut = step != 2 && step != 16;   // their templates are whole blocks of their own
    // The base row of the block: the title is expected at row + 1 and line n at row + 1 + n. It
    // stays 0 for the uncut templates and when the library has no InsertRow.
    const int row = cut && Repcore.InsertRow ? Repcore.InsertRow(-1, -1) : 0;
    if (CombinedPrint) {
        AppendReportTemplateFile(folder + print.Template);
        if (cut && Repcore.DelRows)
            Repcore.DelRows(row + print.LastLine + 2, row + BlockLines + 1);
        // These two steps bring a second template, appended after the cut so that the row numbers
        // above still hold.
        if ((step == 5 && MethodBox->currentIndex() == ExpertEstimate) || step == 9)
            AppendReportTemplateFile(folder + QStringLiteral("CalcBlank6.dbr"));
        if (step == 24)
            insertForestryPicture(row + 4);
        return;
    }
    // Printed alone, the template keeps its full length; no rows are cut.
    LoadReportTemplateFile(folder + print.Template, -1);
    if (step == 24)
        insertForestryPicture(row + 4);
    OpenReportWindow(true, MaximizedWindow);
}

// The row is counted over the whole report, so the caller adds the base row of its block.
void TWindow10::insertForestryPicture(int row)
{
    QFile picture(QStringLiteral(":/pipes/pictures/F34.svg"));
    if (!Repcore.SetGraphicStr || !picture.open(QIODevice::ReadOnly))
        return;   // without the picture the printout goes on
    const QByteArray data = picture.readAll();
    Repcore.SetGraphicStr(1, row, data.constData(), 0, 1, static_cast<std::int32_t>(data.size()));
}

// Loads the head template as the base of the report, then lets BitBtnClick append the steps in
// CombinedOrder and opens the window once at the end.
void TWindow10::TotalPrintActExecute()
{
    CombinedPrint = true;
    // Clears the flag on every way out, also when no form could be made or a step throws; a flag
    // left set would make a later single printout append to a form that is gone.
    const auto clear = qScopeGuard([] { CombinedPrint = false; });
    if (!ReportLibraryHandle)
        LoadReportLibrary(ProgramPath);
    if (NewReportForm() == 0)
        return;
    // Declared after the flag's guard and so run before it: the form is released while
    // CombinedPrint is still set.
    const auto release = qScopeGuard([] { ReleaseReportForm(true); });
    AddReportVariables({QStringLiteral("Стр1=Расчет ущерба окружающей природной среде при авариях на магистральных нефтепроводах"),
                        QStringLiteral("Стр2=по методике утв. Минтопэнерго РФ 01.11.95 г.")});
    LoadReportTemplateFile(GetTemplatesFolder() + QStringLiteral("CalcBlank3.dbr"), -1);
    for (const int step : CombinedOrder)
        BitBtnClick(step);
    OpenReportWindow(true, MaximizedWindow);
}

}   // namespace pipes
