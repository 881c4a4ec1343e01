/*
 * Turns climate tables into windows by configuration. A window's constructor sets the fields of
 * TClimateTableWnd, connects the actions the base leaves without a handler, calls Build with its
 * columns and ends with ReadRows. The order matters: Build reads Table and creates the widgets,
 * and ReadRows composes its query from the fields. The overrides supply captions, delete questions
 * and the follow-up to a read, where some windows seed the fixed rows of their table.
 * RegisterClimateTableWindows ties the classes to section commands.
 */
#include "modules/climate/ui/ClimateTableWindows.h"

#include "modules/climate/core/ClimateTables.h"
#include "modules/climate/core/DM.h"
#include "modules/climate/ui/MainForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace climate {

namespace {

// Gives the select-list expression that shows the PLACE number as a name. The order of the names
// has to agree with the numbers SetPlace writes: 1 for the first, 2 for the second.
QString PlaceNames()
{
    return NamedValueColumn(QStringLiteral("PLACE"), {QStringLiteral("Открытое"), QStringLiteral("Защищенное")},
                            QStringLiteral("PLACE_NAME"));
}

QString YearText(int year)
{
    return QString::number(year) + QStringLiteral(" г.");
}

// The windows that open a section of the main window, by section command.
template <class Window>
void RegisterSection(int cmd)
{
    // Window needs a public constructor taking an owner and a variant, even if it ignores the
    // variant. The window is created when the lambda is called, not at registration.
    RegisterSectionWindow(cmd, [](QWidget* owner, const QString& variant) { return new Window(owner, variant); });
}

}   // namespace

// ---- seasonal temperature and precipitation ----

TAverTempWnd::TAverTempWnd(QWidget* owner, const QString&) : TAverTempWnd(owner, 1)
{
}

// Serves two sections from one table: mode 1 is temperature, mode 2 precipitation. ReadRows
// filters on MODE and BeforePost writes it to new rows, so each window sees only its own half.
TAverTempWnd::TAverTempWnd(QWidget* owner, int mode)
    : TClimateTableWnd(owner, mode == 1 ? QStringLiteral("Средняя температура по сезонам")
                                        : QStringLiteral("Сумма осадков по сезонам"))
{
    const bool temperature = mode == 1;
    setObjectName(temperature ? QStringLiteral("AverTempWnd") : QStringLiteral("PrecSummWnd"));
    Table = QStringLiteral("CLIMATE_AVERTEMP");
    Mode = mode;
    Order = QStringLiteral("T.POINT_NAME");
    // Passed to CLIMATE_FILLIT as its last argument, so the two modes need different numbers
    // although they share a table.
    FillKind = temperature ? 1 : 3;
    FillPhrase = temperature
                     ? QStringLiteral("Заполнить среднюю температуру по сезонам по данным климатического мониторинга за ")
                     : QStringLiteral("Заполнить сумму осадков по сезонам по данным климатического мониторинга за ");
    Template = temperature ? QStringLiteral("Климат_311.dbr") : QStringLiteral("Климат_314.dbr");
    CaptionText = temperature ? QStringLiteral("Средняя температура по сезонам за ") : QStringLiteral("Сумма осадков по сезонам за ");
    InsertAct->setToolTip(temperature ? QStringLiteral("Добавить запись") : QStringLiteral("Добавить строку"));
    DeleteAct->setToolTip(temperature ? QStringLiteral("Удалить запись") : QStringLiteral("Удалить строку"));
    if (!temperature) {
        SelectAct->setToolTip(QStringLiteral("Выбор значения из справочника"));
        FindAct->setToolTip(QStringLiteral("Найти значение"));
        // Replaces the Ctrl+F given in buildActions.
        FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    } else {
        FillAct->setToolTip(QStringLiteral("Заполнить по данным климатического мониторинга"));
    }
    // The base class creates InsertAct and SelectAct but connects no handler to them, so a window
    // that offers them does it here. PickPoint(true) adds a row for the chosen point,
    // PickPoint(false) moves the current row to another point.
    connect(InsertAct, &QAction::triggered, this, ShowingErrors(this, [this] { PickPoint(true); }));
    connect(SelectAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        if (HasRows())
            PickPoint(false);
    }));
    const char* mean = temperature ? "Среднее  за месяц, °С" : "Среднее за месяц, мм";
    const char* meanLong = temperature ? "Среднее значение температуры за месяц, °С" : "Среднее за месяц, мм";
    const char* delta = temperature ? "Отклоне- ние от нормы, °С" : "% от\nнормы";
    const char* deltaLong = temperature ? "Отклонение температуры от нормы, °С" : "% от нормы";
    // Header groups count columns from zero, with POINT_NAME at 0: {"Зима", 1, 2} starts at column
    // 1 and spans AVER1 and DELTA1, and {"Осень", 7, 2} ends at column 8, DELTA4. Inserting a
    // column means renumbering the groups and the last argument, the index of the column that
    // fitColumns adjusts.
    Build({InsertAct, SelectAct, DeleteAct, FillAct, PeriodAct, FindAct, PrintAct}, DeleteAct,
          {{"POINT_NAME", "Пункт наблюдения", "Пункт наблюдения", 150, true},
           {"AVER1", mean, meanLong}, {"DELTA1", delta, deltaLong},
           {"AVER2", mean, meanLong}, {"DELTA2", delta, deltaLong},
           {"AVER3", mean, meanLong}, {"DELTA3", delta, deltaLong},
           {"AVER4", mean, meanLong}, {"DELTA4", delta, deltaLong}},
          {{"Зима", 1, 2}, {"Весна", 3, 2}, {"Лето", 5, 2}, {"Осень", 7, 2}}, 0);
    if (temperature) {
        setMinimumWidth(635);
        auto* panel = new QWidget(DocPanel);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(4, 2, 4, 2);
        row->addWidget(new QLabel(QStringLiteral("Пункт наблюдения:"), panel));
        auto* memo = new QPlainTextEdit(panel);
        memo->setObjectName(QStringLiteral("PointMemo"));
        memo->setReadOnly(true);
        memo->setMaximumHeight(40);
        row->addWidget(memo, 1);
        PointMemo = memo;
        // Puts the panel directly above the status bar. Build must have run, since it creates
        // StatusBar, and the cast relies on the panel's layout being the vertical one from
        // CreateDocPanel.
        static_cast<QVBoxLayout*>(DocPanel->layout())->insertWidget(DocPanel->layout()->indexOf(StatusBar), panel);
        // Has to follow Build, which assigns its own AfterScroll handler; in the other order the
        // memo would not track the current row.
        Data->AfterScroll = [this](TDataSet*) { AfterRead(); };
    }
    // Called here and not in the base constructor because ReadRows calls the virtual AfterRead and
    // CaptionLine, and during construction a virtual call reaches only overrides of the class
    // being constructed. For the same reason, overrides added to TPrecSummWnd would miss this
    // first read.
    ReadRows();
}

QString TAverTempWnd::DeleteQuestion() const
{
    return QStringLiteral("Удалить запись по ") + Data->FieldByName(QStringLiteral("POINT_NAME"))->AsString() + QStringLiteral("?");
}

// Runs after a read and, in the temperature window, on scrolling. In precipitation mode PointMemo
// is null, so the cast yields null and nothing happens. With no rows the memo is emptied, as there
// is no record to take a name from.
void TAverTempWnd::AfterRead()
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(PointMemo))
        memo->setPlainText(HasRows() ? Data->FieldByName(QStringLiteral("POINT_NAME"))->AsString() : QString());
}

// Selects the precipitation half of the shared constructor; the variant string is not used.
TPrecSummWnd::TPrecSummWnd(QWidget* owner, const QString&) : TAverTempWnd(owner, 2)
{
}

// ---- monthly observations ----

TAverTempMeterWnd::TAverTempMeterWnd(QWidget* owner, const QString&)
    : TClimateTableWnd(owner, QStringLiteral("Среднемесячные климатические многолетние наблюдения"))
{
    setObjectName(QStringLiteral("AverTempMeterWnd"));
    Table = QStringLiteral("CLIMATE_AVERTEMPMETER");
    // Keeps month 13 out of the grid, although AfterRead asks for that row too.
    ExtraCondition = QStringLiteral("T.MONTHNMB < 13");
    Order = QStringLiteral("T.MONTHNMB");
    // The table stores month numbers and the query computes MONTHN, so its column is read-only and
    // DeleteRow does not list it.
    CalculatedColumns = NamedValueColumn(QStringLiteral("MONTHNMB"), MonthNames(), QStringLiteral("MONTHN"));
    FillKind = 2;
    FillPhrase = QStringLiteral("Заполнить среднемесячные климатические наблюдения по данным климатического мониторинга за ");
    Template = QStringLiteral("Климат_312.dbr");
    // Takes away the Ctrl+P given in buildActions; the action stays in the menu and on the
    // toolbar.
    PrintAct->setShortcut(QKeySequence());
    Build({DeleteAct, FillAct, PeriodAct, FindAct, PrintAct}, DeleteAct,
          {{"MONTHN", "Месяц", "Месяц", 90, true},
           {"AVERT", "Средняя температура, °С", "Средняя температура, °С", 90},
           {"MAXTEMP", "Макс. температура, °С", "Максимальная температура, °С", 90},
           {"MINTEMP", "Мин. температура, °С", "Минимальная температура, °С", 90},
           {"SUMMP", "Сумма осадков, мм", "Сумма осадков, мм", 80},
           {"PDAYCNT", "Число дней с осадками", "Число дней с осадками", 80},
           {"AVERM", "Средняя относит.\nвлажность, %", "Средняя относительная влажность, %", 90},
           {"AVERWINDSPEED", "Средняя скорость ветра, м/с", "Средняя скорость ветра, м/с", 90}},
          {}, 0);
    ReadRows();
}

void TAverTempMeterWnd::AfterRead()
{
    if (RowCount() >= 13)
        return;
    QList<int> months;
    // Runs one past December, so the list also holds the row that ExtraCondition hides.
    for (int month = 1; month <= 13; ++month)
        months << month;
    AddMissingRows(*DM, Table, QStringLiteral("MONTHNMB"), months, Key());
    // AddMissingRows works on the database and not through this dataset, so the query has to run
    // again before new rows can show.
    Data->ReQuery();
}

// Empties the measured columns and keeps the row, because the window works on a fixed set of
// months and offers no way to insert one.
void TAverTempMeterWnd::DeleteRow()
{
    const int month = Data->FieldByName(QStringLiteral("MONTHNMB"))->AsInteger();
    if (!Ask(QStringLiteral("Удалить результаты наблюдений за ") + GetMonthName(month) + QStringLiteral(" ") +
             QString::number(TableYear()) + QStringLiteral("г.?")))
        return;
    ClearRowValues(QStringLiteral("AVERT, MAXTEMP, MINTEMP, SUMMP, PDAYCNT, AVERM, AVERWINDSPEED"));
}

// Names a single year because the query reads TableYear() alone; the base version would describe
// the whole chosen period.
QString TAverTempMeterWnd::CaptionLine() const
{
    return QStringLiteral("Среднемесячные климатические многолетние наблюдения за ") + YearText(TableYear());
}

// ---- precipitation of given probability ----

TAverPercWnd::TAverPercWnd(QWidget* owner, const QString&)
    : TClimateTableWnd(owner, QStringLiteral("Среднемесячное и среднегодовое количество осадков различной вероятности с "
                                             "поправками на показания осадкомера"))
{
    setObjectName(QStringLiteral("AverPercWnd"));
    Table = QStringLiteral("CLIMATE_AVERPREC");
    Order = QStringLiteral("T.MONTHNMB");
    CalculatedColumns = NamedValueColumn(QStringLiteral("MONTHNMB"), MonthNames(), QStringLiteral("MONTHN"));
    Template = QStringLiteral("Климат_313.dbr");
    CaptionText = windowTitle() + QStringLiteral(" за ");
    HelpAct->setShortcut(QKeySequence());
    // Cuts the link to FillTable made in buildActions; otherwise one click would run both
    // FillTable and Compute. It stands before Build because a menu connects itself to an action on
    // adding it, and a later blanket disconnect would cut that link too.
    FillAct->disconnect();
    connect(FillAct, &QAction::triggered, this, ShowingErrors(this, [this] { Compute(); }));
    // V2 to V100 are columns 2 to 7 under one group, {2, 6}. Their long names are empty, so the
    // status bar shows no name while one of them is current.
    Build({FillAct, DeleteAct, PeriodAct, FindAct, PrintAct}, DeleteAct,
          {{"MONTHN", "Период", "Месяц", 90, true},
           {"VAL", "Среднее количество осадков, мм", "Среднее количество осадков, мм", 110},
           {"V2", "2", ""}, {"V5", "5", ""}, {"V10", "10", ""}, {"V80", "80", ""}, {"V90", "90", ""}, {"V100", "100", ""}},
          {{"Показания различной вероятности повторения, %", 2, 6}}, 0);
    ReadRows();
}

// Posts a pending edit first so that the calculation can take it into account, then reads back
// what was written. FillAct runs this without a question; AfterRead runs it when rows are short.
void TAverPercWnd::Compute()
{
    SaveAll();
    FillMonthlyPrecipitation(*DM, Key());
    Data->ReQuery();
}

// A full year has 13 rows, so a year with none is computed as soon as it is opened. Compute calls
// ReQuery and not ReadRows, so this method is not entered again even if fewer than 13 rows result.
void TAverPercWnd::AfterRead()
{
    if (RowCount() < 13)
        Compute();
}

// Clears the values and keeps the row. Removing it would bring the count down to 12, and AfterRead
// would then compute the table again.
void TAverPercWnd::DeleteRow()
{
    if (!Ask(QStringLiteral("Удалить запись результаты наблюдений за ") + Data->FieldByName(QStringLiteral("MONTHN"))->AsString() +
             QStringLiteral(" ") + QString::number(TableYear()) + QStringLiteral("г.?")))
        return;
    ClearRowValues(QStringLiteral("VAL, V2, V5, V10, V80, V90, V100"));
}

// ---- phenomena ----

TMPhenomenWnd::TMPhenomenWnd(QWidget* owner, const QString&)
    : TClimateTableWnd(owner, QStringLiteral("Количество дней с метеорологическими явлениями"))
{
    setObjectName(QStringLiteral("MPhenomenWnd"));
    Table = QStringLiteral("CLIMATE_MPHENOMEN");
    // Shows the rows of all years from PeriodStart to PeriodEnd, and makes BeforePost respect a
    // year already set on a new row.
    YearRange = true;
    Order = QStringLiteral("T.YEAR_");
    FillKind = 5;
    FillPhrase = QStringLiteral("Заполнить количество дней с метеорологическими явлениями за ");
    Template = QStringLiteral("Климат_316.dbr");
    CaptionText = QStringLiteral("Количество дней с метеорологическими явлениями за ");
    InsertAct->setToolTip(QStringLiteral("Добавить год"));
    DeleteAct->setToolTip(QStringLiteral("Удалить год"));
    FillAct->setToolTip(QStringLiteral("Заполнить по результатам климатического мониторинга"));
    connect(InsertAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddNextYear(); }));
    // D1 to D6 are columns 1 to 6 and D7 to D9 are columns 7 to 9, as the two groups say. The
    // final 9 makes D9 the column that fitColumns adjusts.
    Build({InsertAct, DeleteAct, FillAct, PeriodAct, FindAct, PrintAct}, PeriodAct,
          {{"YEAR_", "Год", "Год", 50},
           {"D1", "Ветер 15 м/с и более", "Количество дней с ветром 15 м/с и более", 80},
           {"D2", "Туман", "Количество дней с туманами"},
           {"D3", "Метель", "Количество дней с метелями"},
           {"D4", "Изморозь", "Количество дней с изморозью"},
           {"D5", "Гроза", "Количество дней с грозами"},
           {"D6", "Гололед", "Количество дней с гололедными явлениями"},
           {"D7", "Твердые", "Количество дней с твердыми осадками"},
           {"D8", "Жидкие", "Количество дней с жидкими осадками"},
           {"D9", "Смешанные", "Количество дней со смешанными осадками"}},
          {{"Метеорологические явления", 1, 6}, {"Количество дней с осадками", 7, 3}}, 9);
    ReadRows();
}

// Takes the year from the row itself, since the grid can show several years and TableYear() need
// not be the selected one.
QString TMPhenomenWnd::DeleteQuestion() const
{
    return QStringLiteral("Удалить запись по ") + Data->FieldByName(QStringLiteral("YEAR_"))->AsString() + QStringLiteral(" г.?");
}

// ---- flood levels ----

THWaterWnd::THWaterWnd(QWidget* owner, const QString&)
    : TClimateTableWnd(owner, QStringLiteral("Максимальные уровни весене-летнего половодья на водных объектах"))
{
    setObjectName(QStringLiteral("HWaterWnd"));
    Table = QStringLiteral("CLIMATE_HWATER");
    // Lets the grid insert and delete by itself: BeforeInsert and BeforeDelete throw only when
    // Guarded is set.
    Guarded = false;
    Order = QStringLiteral("T.NAME, T.POINT_NAME");
    Template = QStringLiteral("Климат_317.dbr");
    InsertAct->setText(QStringLiteral("Вввод"));
    InsertAct->setToolTip(QStringLiteral("Добавить запись"));
    SelectAct->setToolTip(QStringLiteral("Выбор водного объекта"));
    DeleteAct->setToolTip(QStringLiteral("Удалить запись"));
    FindAct->setToolTip(QStringLiteral("Поиск"));
    connect(InsertAct, &QAction::triggered, this, ShowingErrors(this, [this] { PickPoint(true); }));
    // the choice re-picks the row's observation post
    connect(SelectAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        // BeforePost assigns the ID, so an empty one marks a row that was never posted. The grid
        // can start such a row here because Guarded is off.
        if (HasRows() && !Data->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            PickPoint(false);
    }));
    // Columns 2 to 4 are MAX1 to MAX3, 5 and 6 are H1 and H2, and AVER at 7 stands alone under its
    // own title. The grouped columns have empty titles, leaving the group's caption to speak for
    // them, but keep long names for the status bar.
    Build({InsertAct, SelectAct, DeleteAct, PeriodAct, FindAct, PrintAct}, DeleteAct,
          {{"NAME", "Водный объект", "Наименование водного объекта", 150},
           {"POINT_NAME", "Пост наблюдения", "Пост наблюдения", 120, true},
           {"MAX1", "", "Максимальный уровень, см"}, {"MAX2", "", "Максимальный уровень, см"},
           {"MAX3", "", "Максимальный уровень, см"},
           {"H1", "", "Высший исторический, см"}, {"H2", "", "Высший исторический, см"},
           {"AVER", "Средне-\nмноголетний, см", "Средне-многолетний, см", 90}},
          {{"Максимальный уровень, см", 2, 3}, {"Высший\nисторический, см", 5, 2}}, 0);
    ReadRows();
}

QString THWaterWnd::DeleteQuestion() const
{
    return QStringLiteral("Удалить запись по ") + Data->FieldByName(QStringLiteral("NAME"))->AsString() + QStringLiteral(" ") +
           Data->FieldByName(QStringLiteral("POINT_NAME"))->AsString() + QStringLiteral("?");
}

QString THWaterWnd::CaptionLine() const
{
    return QStringLiteral("Максимальные уровни весене-летнего половодья на водных объектах за ") + YearText(TableYear());
}

// With no rows there is no post to re-pick, so the choice is switched off.
void THWaterWnd::AfterRead()
{
    SelectAct->setEnabled(HasRows());
}

// ---- temperature limits ----

TTempThresholdWnd::TTempThresholdWnd(QWidget* owner, const QString&)
    : TClimateTableWnd(owner, QStringLiteral("Даты наступления и окончания средних суточных температур выше и ниже "
                                             "соответствующих пределов и число дней с температурой, превышабщей "
                                             "соответствующие пределы"))
{
    setObjectName(QStringLiteral("TempThresholdWnd"));
    Table = QStringLiteral("CLIMATE_THRESHOLD");
    Order = QStringLiteral("T.THRESHOLD");
    FillKind = 6;
    FillPhrase = QStringLiteral("Даты наступления и окончания средних суточных температур выше и ниже соответствующих "
                                "пределов\r\nи число дней с температурой, превышабщей соответствующие пределы за ");
    Template = QStringLiteral("Климат_318.dbr");
    FillAct->setToolTip(QStringLiteral("Заполнить по данным климатического мониторинга"));
    FindAct->setToolTip(QStringLiteral("Поиск"));
    Build({FillAct, DeleteAct, PeriodAct, FindAct, PrintAct}, DeleteAct,
          {{"THRESHOLD", "Температура, °С", "Температура, °С", 100, true},
           {"D1", "Дата наступления", "Дата наступления", 110},
           {"D2", "Дата окончания", "Дата окончания", 110},
           {"DAYCOUNT", "Количество дней", "Количество дней", 100}},
          {}, 0);
    ReadRows();
}

// Seeds one row per temperature limit. The test uses the size of TemperatureLimits, so a limit
// added to that list gets its row on the next read. With 10 rows found out of 12, the whole list
// is passed on, not just the two absent values.
void TTempThresholdWnd::AfterRead()
{
    if (RowCount() >= static_cast<int>(TemperatureLimits.size()))
        return;
    AddMissingRows(*DM, Table, QStringLiteral("THRESHOLD"), QList<int>(TemperatureLimits.begin(), TemperatureLimits.end()),
                   Key());
    Data->ReQuery();
}

// THRESHOLD is kept because it tells which limit the row belongs to. The number of rows does not
// change, so the AfterRead that follows finds a full table still full.
void TTempThresholdWnd::DeleteRow()
{
    if (!Ask(QStringLiteral("Удалить результаты наблюдений по превышению предела ") +
             Data->FieldByName(QStringLiteral("THRESHOLD"))->AsString() + QStringLiteral("°С в ") +
             QString::number(TableYear()) + QStringLiteral("г.?")))
        return;
    ClearRowValues(QStringLiteral("D1, D2, DAYCOUNT"));
}

QString TTempThresholdWnd::CaptionLine() const
{
    return windowTitle() + QStringLiteral(" за ") + YearText(TableYear());
}

// ---- snow heights ----

THSnowWnd::THSnowWnd(QWidget* owner, const QString&)
    : TClimateTableWnd(owner, QStringLiteral("Наибольшая декадная высота снежного покрова различной обеспеченности"))
{
    setObjectName(QStringLiteral("HSnowWnd"));
    Table = QStringLiteral("CLIMATE_HSNOW");
    // The insert handler below appends without Unguarded; with Guarded set, BeforeInsert could
    // stop it with EAbort.
    Guarded = false;
    Order = QStringLiteral("T.PDATE, T.PLACE");
    CalculatedColumns = PlaceNames();
    Template = QStringLiteral("Климат_322.dbr");
    CaptionText = QStringLiteral("Наибольшая декадная высота снежного покрова различной обеспеченности за ");
    connect(InsertAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        // Posts an edit in progress before Append leaves its row. Only the date is set here;
        // BeforePost adds the ID and the key columns during Post.
        SaveAll();
        Data->Append();
        Data->FieldByName(QStringLiteral("PDATE"))->SetAsVariant(QDate::currentDate());
        Data->Post();
    }));
    // SelectAct opens this menu and has no handler of its own. The numbers given to SetPlace
    // follow the order of the names in PlaceNames.
    PlaceMenu = new QMenu(this);
    PlaceMenu->setObjectName(QStringLiteral("PlaceMenu"));
    connect(PlaceMenu->addAction(QStringLiteral("Открытое")), &QAction::triggered, this, ShowingErrors(this, [this] { SetPlace(1); }));
    connect(PlaceMenu->addAction(QStringLiteral("Защищенное")), &QAction::triggered, this,
            ShowingErrors(this, [this] { SetPlace(2); }));
    SelectAct->setMenu(PlaceMenu);
    Build({InsertAct, SelectAct, DeleteAct, PeriodAct, FindAct, PrintAct}, PeriodAct,
          {{"PDATE", "Дата", "Дата измерения", 80},
           {"PLACE_NAME", "Место установки рейки", "Место установки рейки", 120, true},
           {"N95", "95%", "Высота снежного покрова 95% обеспеенности, мм"},
           {"N90", "90%", "Высота снежного покрова 90% обеспеенности, мм"},
           {"N75", "75%", "Высота снежного покрова 75% обеспеенности, мм"},
           {"N50", "50%", "Высота снежного покрова 50% обеспеенности, мм"},
           {"N25", "25%", "Высота снежного покрова 25% обеспеенности, мм"},
           {"N10", "10%", "Высота снежного покрова 10% обеспеенности, мм"},
           {"N5", "5%", "Высота снежного покрова 5% обеспеенности, мм"}},
          {{"Высота снежного покрова различной обеспеенности, мм", 2, 7}}, 1);
    // Column 1 is PLACE_NAME, which is calculated and cannot be typed into, so a double click
    // offers the menu. The number must change if a column is put before it.
    KVGrid->OnDblClick = [this](QObject*) {
        if (KVGrid->SelectedIndex() == 1 && SelectAct->isEnabled())
            PlaceMenu->popup(QCursor::pos());
    };
    ReadRows();
}

void THSnowWnd::SetPlace(int place)
{
    // A row without an ID was never posted and could not be found again after the re-query.
    if (!HasRows() || Data->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
        return;
    // A row already being edited keeps its other pending changes, and they are posted together
    // with PLACE.
    if (Data->State() != dsEdit && Data->State() != dsInsert)
        Data->Edit();
    Data->FieldByName(QStringLiteral("PLACE"))->SetAsInteger(place);
    Data->Post();
    // The query computes PLACE_NAME and sorts by date and place, so after the post the name on
    // view is out of date and the row may belong elsewhere. The re-query refreshes both, and ID
    // leads back to the same row.
    Data->ReQueryAndRelocate(QStringLiteral("ID"));
}

QString THSnowWnd::DeleteQuestion() const
{
    return QStringLiteral("Удалить удалить результаты измерений за ") + Data->FieldByName(QStringLiteral("PDATE"))->AsString() +
           QStringLiteral("?");
}

void THSnowWnd::AfterRead()
{
    // The double-click handler tests this state too, so the menu stays shut on an empty table.
    SelectAct->setEnabled(HasRows());
}

// ---- mean wind speed ----

TAverWindSpeedWnd::TAverWindSpeedWnd(QWidget* owner, const QString& variant)
    : TClimateTableWnd(owner,
                       variant == QLatin1String("1") ? QStringLiteral("Среднемесячная и среднегодовая скорость ветра")
                                                     : QStringLiteral("Среднее число дней со скоростью ветра более 15 м/с"),
                       variant)
{
    setObjectName(QStringLiteral("AverWindSpeedWnd"));
    // Only the exact string "1" means speed; any other variant, an empty one included, gives the
    // count of days.
    const bool speed = variant == QLatin1String("1");
    Table = QStringLiteral("CLIMATE_AVERWINDSPEED");
    // Both variants share one table and differ by MODE, so neither window shows or creates the
    // other's years.
    Mode = speed ? 1 : 2;
    YearRange = true;
    Order = QStringLiteral("T.YEAR_");
    Template = speed ? QStringLiteral("Климат_332.dbr") : QStringLiteral("Климат_333.dbr");
    DeleteAct->setToolTip(QStringLiteral("Очистить результаты наблюдения за текущий год"));
    connect(InsertAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddNextYear(); }));
    // The twelve months and the yearly mean are columns 1 to 13 under one group, whose caption
    // follows the variant. SelectAct, FillAct and FindAct are left out of the tools, so Build
    // hides them.
    Build({InsertAct, DeleteAct, PeriodAct, PrintAct}, DeleteAct,
          {{"YEAR_", "Год", "Год, в течение которого проводились наблюдения", 60},
           {"M1", "I", "январь, среднемесячная скорость ветра, м/с", 45},
           {"M2", "II", "февраль, среднемесячная скорость ветра, м/с", 45},
           {"M3", "III", "март, среднемесячная скорость ветра, м/с", 45},
           {"M4", "IV", "апрель, среднемесячная скорость ветра, м/с", 45},
           {"M5", "V", "май, среднемесячная скорость ветра, м/с", 45},
           {"M6", "VI", "июнь, среднемесячная скорость ветра, м/с", 45},
           {"M7", "VII", "июль, среднемесячная скорость ветра, м/с", 45},
           {"M8", "VIII", "август, среднемесячная скорость ветра, м/с", 45},
           {"M9", "IX", "сентябрь, среднемесячная скорость ветра, м/с", 45},
           {"M10", "X", "октябрь, среднемесячная скорость ветра, м/с", 45},
           {"M11", "XI", "ноябрь, среднемесячная скорость ветра, м/с", 45},
           {"M12", "XII", "декабрь, среднемесячная скорость ветра, м/с", 45},
           {"AVER", "Ср. год", "Средняя скорость за год, м/с", 60}},
          {{speed ? "Средняя скорость ветра, м/с" : "Число дней", 1, 13}}, 0);
    ReadRows();
}

QString TAverWindSpeedWnd::DeleteQuestion() const
{
    return QStringLiteral("Удалить запись по ") + Data->FieldByName(QStringLiteral("YEAR_"))->AsString() + QStringLiteral(" г.?");
}

// CaptionText is not set in this class, so the text is chosen here by Mode.
QString TAverWindSpeedWnd::CaptionLine() const
{
    return (Mode == 1 ? QStringLiteral("Среднемесячная и среднегодовая скорость ветра за ")
                      : QStringLiteral("Среднее число дней со скоростью ветра более 15 м/с за ")) +
           DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
}

// Commands 340 and 350 open the same class; the variant passed to its constructor decides which of
// the two windows it becomes.
void RegisterClimateTableWindows()
{
    RegisterSection<TAverTempWnd>(120);
    RegisterSection<TAverTempMeterWnd>(130);
    RegisterSection<TAverPercWnd>(140);
    RegisterSection<TPrecSummWnd>(150);
    RegisterSection<TMPhenomenWnd>(170);
    RegisterSection<THWaterWnd>(180);
    RegisterSection<TTempThresholdWnd>(190);
    RegisterSection<THSnowWnd>(230);
    RegisterSection<TAverWindSpeedWnd>(340);
    RegisterSection<TAverWindSpeedWnd>(350);
}

}   // namespace climate
