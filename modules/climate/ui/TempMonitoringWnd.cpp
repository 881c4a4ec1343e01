#include "modules/climate/ui/TempMonitoringWnd.h"

#include "modules/climate/core/ClimateState.h"
#include "modules/climate/core/DM.h"
#include "modules/climate/core/MeteoReport.h"
#include "modules/climate/core/MonitoringJournal.h"
#include "modules/climate/ui/ClimateOpeners.h"
#include "modules/climate/ui/ClimatePrint.h"
#include "modules/climate/ui/ClimateStatusBar.h"
#include "modules/climate/ui/MainForm.h"
#include "modules/climate/ui/ProcessMonitoringWnd.h"
#include "modules/climate/ui/SiblingLibraries.h"
#include "modules/climate/ui/TimeDialogs.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSource.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

namespace climate {

namespace {

const QString JournalCaption = QStringLiteral("Мониторинг температуры, влажности воздуха и атмосферных осадков");
const char* const PhenomenaFields[] = {"SNOWSTORM", "DRIZZLE", "THUNDERSTORM", "ICE"};
const char* const PhenomenaCaptions[] = {"Метель", "Изморозь", "Гроза", "Гололед"};

// The sky pictures by image index (0, 1, 5, 6 are drawn): clear, a little cloud, cloudy, overcast.
QPixmap SkyPicture(int index)
{
    QPixmap picture(40, 40);
    picture.fill(QColor(170, 210, 255));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto cloud = [&](int x, int y, const QColor& colour) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(x, y, 18, 12);
        painter.drawEllipse(x + 8, y - 5, 16, 14);
        painter.drawEllipse(x + 14, y, 14, 12);
    };
    switch (index) {
    case 5:   // clear: the sun
        painter.setBrush(QColor(255, 210, 0));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(10, 10, 20, 20);
        break;
    case 6:   // a little cloud beside the sun
        painter.setBrush(QColor(255, 210, 0));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(4, 4, 18, 18);
        cloud(12, 22, Qt::white);
        break;
    case 0:   // cloudy
        cloud(2, 10, Qt::white);
        cloud(10, 22, QColor(230, 230, 230));
        break;
    default:   // overcast
        picture.fill(QColor(150, 150, 160));
        cloud(2, 8, QColor(200, 200, 205));
        cloud(10, 22, QColor(180, 180, 185));
        break;
    }
    return picture;
}

QAction* NewAction(QWidget* owner, const QString& caption, const char* name, const QString& hint = QString())
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setStatusTip(hint);
    owner->addAction(action);
    return action;
}

QToolButton* MenuButton(QToolBar* bar, const QString& caption, const char* name, QMenu* menu)
{
    auto* button = new QToolButton(bar);
    button->setText(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(button);
    return button;
}

}   // namespace

TTempMonitoringWnd::TTempMonitoringWnd(QWidget* owner, bool docked) : TVestraForm(owner), IsDocked(docked)
{
    setObjectName(QStringLiteral("TempMonitoringWnd"));
    setWindowTitle(JournalCaption);
    setProperty("tag", JournalTag);
    Data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Data->SetTablename(QStringLiteral("CLIMATE_TMONITOR"));
    Data->OnlyDataField = true;   // the point's name is read, never written
    Data->PostAfterEdit = true;
    Data->OnNewRecord = [](TDataSet* d) {
        const QDate day = QDate::fromString(Climate.DayText, QStringLiteral("dd.MM.yyyy"));
        d->FieldByName(QStringLiteral("PDATE"))->SetAsVariant(day.isValid() ? day : QDate::currentDate());
        for (const char* field : PhenomenaFields)
            d->FieldByName(QString::fromLatin1(field))->SetAsInteger(0);
    };
    Data->BeforePost = [](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        d->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
    };
    Data->AfterPost = [this](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 2)
            ResizeColumns();
    };
    Data->AfterDelete = [this](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 1)
            ResizeColumns();
    };
    Data->AfterScroll = [this](TDataSet*) { afterScroll(); };
    Source = std::make_unique<TDataSource>(Data.get());

    if (Climate.DayMode) {
        const QDate day = QDate::fromString(Climate.DayText, QStringLiteral("dd.MM.yyyy"));
        if (!day.isValid())
            throw EConvertError(QStringLiteral("'%1' - неверная дата").arg(Climate.DayText));
        PeriodStart = PeriodEnd = day;
    } else {
        const int year = CurYear != 0 ? CurYear : QDate::currentDate().year();
        PeriodStart = QDate(year, 1, 1);
        PeriodEnd = QDate(year, 12, 31);
    }
    buildActions();
    buildWindow();
    UpdateData(QString(), false, 0);
    DrowWind();
    if (TModuleDM* view = ModuleDM()) {
        view->NoticePort = Climate.NotifyPort;
        view->StartListener();   // the journal ignores the notices
    }
}

TTempMonitoringWnd::~TTempMonitoringWnd()
{
    disconnect(qApp, nullptr, this, nullptr);
    if (TModuleDM* view = ModuleDM())
        view->StopListener();
    KVGrid->SetDataSource(nullptr);
}

void TTempMonitoringWnd::buildActions()
{
    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    GetResultAct = on(NewAction(this, QStringLiteral("Выбор"), "GetResultAct", QStringLiteral("Выбор результата наблюдения")),
                      [this] { ChooseResult(); });
    InsertAct = on(NewAction(this, QStringLiteral("Ввод"), "InsertAct", QStringLiteral("Добавить запись")),
                   [this] { InsertRow(); });
    InsertAct->setShortcut(Qt::Key_Insert);
    SelectAct = on(NewAction(this, Climate.DayMode ? QStringLiteral("Справочник") : QStringLiteral("Выбор"), "SelectAct",
                             QStringLiteral("Выбор из справочника")),
                   [this] { SelectPoint(); });
    DeleteAct = on(NewAction(this, QStringLiteral("Удалить"), "DeleteAct", QStringLiteral("Удалить запись")),
                   [this] { DeleteRow(); });
    DeleteAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    FilterPointAct = on(NewAction(this, QStringLiteral("Отбор по пункту наблюдения"), "FilterPointAct"),
                        [this] { FilterByPoint(); });
    FilterOffAct = on(NewAction(this, QStringLiteral("Отключить отбор"), "FilterOffAct"), [this] {
        PointFilter.clear();
        UpdateData(QString(), true, 0);
    });
    ProcessAct = on(NewAction(this, QStringLiteral("Обработка"), "ProcessAct", QStringLiteral("Обработка результатов наблюдений")),
                    [this] {
                        if (!TempResults)
                            return ProcessData();
                        PopupUnderAction(ProcessMenu, ToolBar, ProcessAct);
                    });
    ProcessMenu = new QMenu(this);
    ProcessMenu->setObjectName(QStringLiteral("ProcessMenu"));
    connect(ProcessMenu->addAction(QStringLiteral("Обработка")), &QAction::triggered, this, ShowingErrors(this, [this] {
        TempResults = false;
        ProcessData();
    }));
    connect(ProcessMenu->addAction(QStringLiteral("Отключить усреднение")), &QAction::triggered, this,
            ShowingErrors(this, [this] {
                TempResults = false;
                ClearTemData();
                UpdateData(QString(), true, 0);
            }));
    PeriodAct = on(NewAction(this, QStringLiteral("Период"), "PeriodAct"), [this] { ChoosePeriod(); });
    IntervalAct = on(NewAction(this, QStringLiteral("Интервал"), "IntervalAct"), [this] { ChooseInterval(); });
    FindAct = on(NewAction(this, QStringLiteral("Поиск"), "FindAct"), [this] {
        if (KVGrid->hasFocus() || KVGrid->isActiveWindow())
            KVGrid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    PrintJournalAct = on(NewAction(this, JournalCaption, "PrintJournalAct"), [this] { Print(false); });
    PrintJournalAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    PrintMeteoAct = on(NewAction(this, QStringLiteral("Метеопараметры"), "PrintMeteoAct"), [this] { Print(true); });
    CloseAct = on(NewAction(this, IsDocked && !Climate.DayMode ? QStringLiteral("Назад") : QStringLiteral("Выход"), "CloseAct"),
                  [this] { CloseJournal(); });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    HelpAct = on(NewAction(this, QStringLiteral("Помощь"), "HelpAct"),
                 [] { OpenHelpFile(ProgramPath + QStringLiteral("help/climate.chm"), QStringLiteral("um01.htm")); });
    HelpAct->setShortcut(Qt::Key_F1);
    GetResultAct->setVisible(Climate.DayMode);
    GetResultAct->setEnabled(Climate.DayMode);
}

void TTempMonitoringWnd::buildWindow()
{
    QVBoxLayout* content = CreateDocPanel();
    FileToolBar = new QToolBar(DocPanel);
    FileToolBar->setObjectName(QStringLiteral("FileToolBar"));
    auto* fileMenu = new QMenu(this);
    fileMenu->addActions({InsertAct, DeleteAct, FindAct, PrintJournalAct});
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    MenuButton(FileToolBar, QStringLiteral("Файл"), "FileButton", fileMenu);
    FileToolBar->addAction(HelpAct);
    FileToolBar->addAction(CloseAct);
    content->addWidget(FileToolBar);

    ToolBar = new QToolBar(DocPanel);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addActions({GetResultAct, InsertAct, SelectAct, DeleteAct});
    auto* filterMenu = new QMenu(this);
    filterMenu->addActions({FilterPointAct, FilterOffAct});
    MenuButton(ToolBar, QStringLiteral("Отбор"), "FilterButton", filterMenu);
    ToolBar->addAction(ProcessAct);
    auto* periodMenu = new QMenu(this);
    periodMenu->addActions({PeriodAct, IntervalAct});
    MenuButton(ToolBar, QStringLiteral("Период"), "PeriodButton", periodMenu);
    ToolBar->addAction(FindAct);
    auto* printMenu = new QMenu(this);
    printMenu->addActions({PrintJournalAct, PrintMeteoAct});
    MenuButton(ToolBar, QStringLiteral("Печать"), "PrintButton", printMenu);
    ToolBar->addAction(CloseAct);
    content->addWidget(ToolBar);

    TitleLabel = new QLabel(DocPanel);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    TitleLabel->setAlignment(Qt::AlignCenter);
    content->addWidget(TitleLabel);

    KVGrid = new TKVGrid(DocPanel);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetDataSource(Source.get());
    KVGrid->installEventFilter(this);   // the point column follows the grid's width, docked too
    SetGridColumns(KVGrid, {{"PDATE", "Дата", "Дата наблюдения", 70},
                            {"FTIME", "Время", "Время наблюдения", 60},
                            {"POINT_NAME", "Пункт наблюдения", "Пункт наблюдения", 150},
                            {"TEMPERATURE", "Температура, °С", "Температура, °С", 95},
                            {"MOISTURE", "Влажность, %", "Относительная влажность, %", 95},
                            {"WSPEED", "Ветер, м/с", "Скорость ветра, м/с", 95},
                            {"P", "Давление, мм.рт.ст.", "Давление, мм.рт. ст.", 120}});
    KVGrid->Columns()[PointColumn]->SetReadOnly(true);
    KVGrid->Columns()[PointColumn]->ButtonStyle = cbsEllipsis;
    connect(KVGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
    Source->OnDataChange = [this](TDataSource*, TField*) { UpdateActions(); };
    KVGrid->OnEditButtonClick = [this](QObject*) { ShowingErrors(this, [this] { SelectPoint(); })(); };
    KVGrid->OnTitleClick = [this](TColumn* column) {
        ShowingErrors(this, [this, column] {
            int index = 0;
            while (index < KVGrid->Columns().Count() && KVGrid->Columns()[index] != column)
                ++index;
            SortMarker = SortMarker == index + 1 ? -(index + 1) : index + 1;
            UpdateData(column->FieldName(), true, 0);
        })();
    };
    content->addWidget(KVGrid, 1);

    auto* bottom = new QWidget(DocPanel);
    bottom->setObjectName(QStringLiteral("BottomPanel"));
    auto* grid = new QGridLayout(bottom);
    const auto label = [&](const QString& text, int row, int column) {
        grid->addWidget(new QLabel(text, bottom), row, column);
    };
    const auto edit = [&](const char* field, int row, int column) {
        auto* e = new TKVDBEdit(bottom);
        e->setObjectName(QString::fromLatin1(field));
        e->SetDataSource(Source.get());
        e->SetDataField(QString::fromLatin1(field));
        grid->addWidget(e, row, column);
        return e;
    };
    const auto combo = [&](const char* name, const QStringList& items, int row, int column) {
        auto* box = new QComboBox(bottom);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(items);
        box->setCurrentIndex(-1);
        connect(box, &QComboBox::activated, this, [this, box] { ShowingErrors(this, [this, box] { comboChanged(box); })(); });
        grid->addWidget(box, row, column);
        return box;
    };
    label(QStringLiteral("Пункт наблюдения:"), 0, 0);
    PointMemo = new QPlainTextEdit(bottom);
    PointMemo->setObjectName(QStringLiteral("PointMemo"));
    PointMemo->setReadOnly(true);
    PointMemo->setMaximumHeight(40);
    grid->addWidget(PointMemo, 0, 1, 1, 5);
    label(QStringLiteral("Осадки:"), 1, 0);
    PrecBox = combo("PrecBox", PrecipitationKinds(), 1, 1);
    label(QStringLiteral("Количество осадков, мм:"), 2, 0);
    edit("PREC_VOL", 2, 1);
    label(QStringLiteral("Продолжительность\nтумана, ч.:"), 3, 0);
    edit("MUST_TIME", 3, 1);
    label(QStringLiteral("Высота снежного покрова, см:"), 4, 0);
    edit("SNOW_HEIGHT", 4, 1);
    label(QStringLiteral("Направление ветра:"), 1, 2);
    WindBox = combo("WindBox", WindDirections(), 1, 3);
    label(QStringLiteral("Направление ветра, градусы:"), 2, 2);
    WindDegreeEdit = edit("WIND_DEGREE", 2, 3);
    WindDegreeEdit->installEventFilter(this);
    connect(WindDegreeEdit, &QLineEdit::editingFinished, this, [this] { ShowingErrors(this, [this] { SetDegreeToR(); })(); });
    label(QStringLiteral("Облачность:"), 3, 2);
    CloudBox = combo("CloudBox", CloudinessGrades(), 3, 3);
    SkyImage = new QLabel(bottom);
    SkyImage->setObjectName(QStringLiteral("SkyImage"));
    SkyImage->setFixedSize(40, 40);
    grid->addWidget(SkyImage, 3, 4, 2, 1);
    auto* group = new QGroupBox(QStringLiteral("Метеорологические явления:"), bottom);
    group->setObjectName(QStringLiteral("PhenomenaGroup"));
    auto* groupColumn = new QVBoxLayout(group);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(PhenomenaCaptions[i]), group);
        box->setObjectName(QString::fromLatin1(PhenomenaFields[i]));
        connect(box, &QCheckBox::clicked, this, [this, i](bool checked) {
            ShowingErrors(this, [this, i, checked] {
                if (!Data->Active() || Data->IsEmpty())
                    return;
                if (Data->State() != dsEdit && Data->State() != dsInsert)
                    Data->Edit();
                Data->FieldByName(QString::fromLatin1(PhenomenaFields[i]))->SetAsString(checked ? QStringLiteral("1") : QStringLiteral("0"));
                Data->Post();
            })();
        });
        groupColumn->addWidget(box);
        Phenomena.append(box);
    }
    grid->addWidget(group, 1, 5, 4, 1);
    auto* windFrame = new QWidget(bottom);
    auto* windGrid = new QGridLayout(windFrame);
    windGrid->setContentsMargins(0, 0, 0, 0);
    windGrid->addWidget(new QLabel(QStringLiteral("С"), windFrame), 0, 1, Qt::AlignCenter);
    windGrid->addWidget(new QLabel(QStringLiteral("З"), windFrame), 1, 0, Qt::AlignCenter);
    WindImage = new QLabel(windFrame);
    WindImage->setObjectName(QStringLiteral("WindImage"));
    WindImage->setFixedSize(70, 70);
    windGrid->addWidget(WindImage, 1, 1);
    windGrid->addWidget(new QLabel(QStringLiteral("В"), windFrame), 1, 2, Qt::AlignCenter);
    windGrid->addWidget(new QLabel(QStringLiteral("Ю"), windFrame), 2, 1, Qt::AlignCenter);
    grid->addWidget(windFrame, 1, 6, 4, 1);
    content->addWidget(bottom);

    const TColumnStatusBar status = NewColumnStatusBar(DocPanel);
    StatusBar = status.Bar;
    StatusColumn = status.Column;
    StatusCount = status.Count;
    content->addWidget(StatusBar);

    // Docked, the main window holds the file bar and the status bar; the tool bar closes.
    FileToolBar->setVisible(!IsDocked);
    StatusBar->setVisible(!IsDocked);
    DeleteAct->setVisible(IsDocked || !Climate.PickerReadOnly);
    InsertAct->setEnabled(!Climate.PickerReadOnly);
    InsertAct->setVisible(!Climate.PickerReadOnly);
    DeleteAct->setVisible(!Climate.PickerReadOnly);
    UpdateActions();
    connect(qApp, &QApplication::focusChanged, this, [this] { updateStatus(); });
    resize(1000, 650);
}

void TTempMonitoringWnd::UpdateData(const QString& orderField, bool showWait, int mode)
{
    const int slot = showWait ? ShowWaitWindow(SearchingDataText) : 0;
    const auto freeWait = qScopeGuard([slot] { FreeWaitWindow(slot); });
    Data->CloseAndClearSql();
    Data->AutoGen = !Climate.PickerReadOnly;
    Data->CanInsert = Data->CanDelete = !Climate.PickerReadOnly;
    TJournalFilter filter;
    filter.Kodp = CurKODP;
    filter.Region = CurRegion;
    filter.Start = PeriodStart;
    filter.End = PeriodEnd;
    filter.TimeFrom = TimeFrom;
    filter.TimeTo = TimeTo;
    filter.PointId = PointFilter;
    filter.Mode = mode;
    filter.OrderField = orderField;
    filter.Descending = SortMarker < 0;
    const TStatement select = JournalSelect(filter);
    Data->SelectSQL().SetText(select.Sql);
    for (int i = 0; i < select.Names.size(); ++i)
        Data->Params().ParamByName(select.Names[i]).SetValue(select.Params[i]);
    Data->Open();
    QString title = JournalCaption + QStringLiteral(" за ") +
                    DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    if (!PointFilter.isEmpty())
        title += QStringLiteral(". ") + DM->GetSqlValue(QStringLiteral("select NAME from CLIMATE_POINTS where ID = ?"), {PointFilter});
    TitleLabel->setText(title);
    if (TField* date = Data->FindField(QStringLiteral("PDATE"))) {
        date->DisplayFormat = QStringLiteral("dd.MM.yyyy");
        date->EditMask = QStringLiteral("00/00/0000;1; ");
    }
    if (TField* time = Data->FindField(QStringLiteral("FTIME")))
        time->OnSetText = [this](TField* field, const QString& text) {
            if (guard_)
                return field->SetAsString(text);
            const TObservationTime time = NormalizeObservationTime(text);
            if (!time.Valid) {
                QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка..."), QStringLiteral("Неверный формат времени"),
                                QMessageBox::Ok, this);
                box.exec();
            }
            guard_ = true;
            const auto release = qScopeGuard([this] { guard_ = false; });
            field->SetAsString(time.Text);
        };
    afterScroll();
    ResizeColumns();
}

void TTempMonitoringWnd::afterScroll()
{
    const bool rows = Data->Active() && !Data->IsEmpty();
    const auto select = [&](QComboBox* box, const char* field) {
        const QVariant value = rows ? Data->FieldByName(QString::fromLatin1(field))->AsVariant() : QVariant();
        box->setCurrentIndex(value.isNull() ? -1 : value.toInt() - 1);
    };
    select(PrecBox, "PREC_TYPE");
    select(WindBox, "WIND_DIRECTION");
    select(CloudBox, "CL03");
    PointMemo->setPlainText(rows ? Data->FieldByName(QStringLiteral("POINT_NAME"))->AsString() : QString());
    for (int i = 0; i < 4; ++i)
        Phenomena[i]->setChecked(rows && Data->FieldByName(QString::fromLatin1(PhenomenaFields[i]))->AsString() == QLatin1String("1"));
    SetSkye();
    DrowWind();
    updateStatus();
}

void TTempMonitoringWnd::comboChanged(QComboBox* box)
{
    if (!Data->Active() || Data->IsEmpty())
        return;
    if (Data->State() != dsEdit && Data->State() != dsInsert)
        Data->Edit();
    const int entry = box->currentIndex() + 1;
    if (box == PrecBox) {
        Data->FieldByName(QStringLiteral("PREC_TYPE"))->SetAsInteger(entry);
    } else if (box == WindBox) {
        Data->FieldByName(QStringLiteral("WIND_DIRECTION"))->SetAsInteger(entry);
        if (const int degrees = WindDirectionDegrees(entry); degrees >= 0)
            Data->FieldByName(QStringLiteral("WIND_DEGREE"))->SetAsFloat(degrees);
    } else if (box == CloudBox) {
        Data->FieldByName(QStringLiteral("CL03"))->SetAsInteger(entry);
    }
    Data->Post();
    SetSkye();
    DrowWind();
}

void TTempMonitoringWnd::SetDegreeToR()
{
    if (!Data->Active() || Data->IsEmpty())
        return;
    if (Data->State() == dsEdit || Data->State() == dsInsert)
        Data->Post();
    Data->ReQueryAndRelocate(QStringLiteral("ID"));
    const QVariant direction = Data->FieldByName(QStringLiteral("WIND_DIRECTION"))->AsVariant();
    WindBox->setCurrentIndex(direction.isNull() ? -1 : direction.toInt() - 1);
    DrowWind();
}

void TTempMonitoringWnd::SetSkye()
{
    if (!Data->Active())
        return;
    const QVariant cloudiness = Data->IsEmpty() ? QVariant() : Data->FieldByName(QStringLiteral("CL03"))->AsVariant();
    SkyImage->setPixmap(SkyPicture(SkyImageIndex(cloudiness)));
}

void TTempMonitoringWnd::DrowWind()
{
    QPixmap picture(70, 70);
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(35, 35, 35, 5);
    painter.setPen(QPen(Qt::blue, 2));
    painter.drawLine(35, 35, 35, 65);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(5, 35, 65, 35);
    if (Data->Active() && !Data->IsEmpty()) {
        painter.setPen(QPen(QColor(0, 0, 128), 2));
        painter.drawLine(WindLineStart(Data->FieldByName(QStringLiteral("WIND_DEGREE"))->AsFloat()), QPoint(35, 35));
    }
    painter.end();
    WindImage->setPixmap(picture);
}

void TTempMonitoringWnd::ResizeColumns()
{
    int others = 0;
    for (int i = 0; i < KVGrid->Columns().Count(); ++i)
        if (i != 2)
            others += KVGrid->Columns()[i]->Width();
    KVGrid->Columns()[2]->SetWidth(qMax(80, KVGrid->viewport()->width() - others - 20));
}

void TTempMonitoringWnd::InsertRow()
{
    if (Climate.PickerReadOnly)
        return;
    Data->Insert();
    KVGrid->setFocus();
}

void TTempMonitoringWnd::DeleteRow()
{
    if (Climate.PickerReadOnly || !Data->Active() || Data->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Удалить запись от ") + DateToQt(Data->FieldByName(QStringLiteral("PDATE"))->AsDateTime()).toString(QStringLiteral("dd.MM.yyyy")) +
                        QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() == QMessageBox::Yes)
        Data->Delete();
}

void TTempMonitoringWnd::UpdateActions()
{
    if (!KVGrid)
        return;
    const bool rows = Data->Active() && !Data->IsEmpty() && !Climate.PickerReadOnly;
    DeleteAct->setEnabled(rows);
    SelectAct->setEnabled(rows && KVGrid->SelectedIndex() == PointColumn);
}

void TTempMonitoringWnd::SelectPoint()
{
    if (Climate.PickerReadOnly || !Data->Active() || Data->IsEmpty())
        return;
    const QString chosen = PickObservationPoint(Data->FieldByName(QStringLiteral("POINT_ID"))->AsString());
    if (chosen.isEmpty())
        return;
    if (Data->State() != dsEdit && Data->State() != dsInsert)
        Data->Edit();
    Data->FieldByName(QStringLiteral("POINT_ID"))->SetAsString(chosen);
    Data->Post();
    Data->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TTempMonitoringWnd::FilterByPoint()
{
    const QString chosen = PickObservationPoint(PointFilter);
    if (chosen.isEmpty())
        return;
    PointFilter = chosen;
    UpdateData(QString(), true, 0);
}

void TTempMonitoringWnd::ChoosePeriod()
{
    SaveAll();
    TDateTime start = DateFromQt(PeriodStart), end = DateFromQt(PeriodEnd);
    if (SelectPeriodWithPresets(start, end) != 0)
        return;
    PeriodStart = DateToQt(start);
    PeriodEnd = DateToQt(end);
    CurYear = PeriodEnd.year();
    UpdateData(QString(), true, 0);
}

void TTempMonitoringWnd::ChooseInterval()
{
    SaveAll();
    QString from = TimeFrom.isEmpty() ? QStringLiteral("00:00:00") : TimeFrom;
    QString to = TimeTo.isEmpty() ? QStringLiteral("23:59:59") : TimeTo;
    if (SelectTimeInterval(this, from, to) == 1) {
        TimeFrom.clear();
        TimeTo.clear();
    } else {
        TimeFrom = from;
        TimeTo = to;
    }
    UpdateData(QString(), true, 0);
}

void TTempMonitoringWnd::SaveAll()
{
    if (Data->Active() && (Data->State() == dsEdit || Data->State() == dsInsert))
        Data->Post();
}

void TTempMonitoringWnd::ClearTemData()
{
    if (CurKODP.isEmpty())
        return;
    const TStatement statement = ClearTemporaryResults(CurKODP, CurRegion, PeriodStart, PeriodEnd);
    DM->ExecSql(statement.Sql, statement.Params);
}

void TTempMonitoringWnd::ProcessData()
{
    if (!Data->Active() || Data->IsEmpty())
        return;
    SaveAll();
    ClearTemData();
    const int result = ShowProcessingWindow(this, Data->FieldByName(QStringLiteral("POINT_ID"))->AsString(), false,
                                            PeriodEnd, PeriodStart);
    if (result == 1) {
        UpdateData(QString(), true, 0);
    } else if (result == 2) {
        TempResults = true;
        UpdateData(QString(), true, 1);
    }
}

void TTempMonitoringWnd::Print(bool meteo)
{
    SaveAll();
    Climate.PeriodStart = QDateTime(PeriodStart, QTime(0, 0));
    Climate.PeriodEnd = QDateTime(PeriodEnd, QTime(23, 59, 59, 999));
    if (!meteo)
        return ShowEngineReport(TempResults ? QStringLiteral("Климат_310tmp.dbr") : QStringLiteral("Климат_310.dbr"));
    if (SelectPrintTimes(this) == 0)
        PrintMeteoData();
}

void TTempMonitoringWnd::PrintMeteoData()
{
    const QString path = ProgramPath + QStringLiteral("шаблоны/Климат_309.dbr");
    if (!QFileInfo::exists(path)) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path,
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    int slot = ShowWaitWindow(SearchingDataText);
    const auto freeWait = qScopeGuard([&slot] { FreeWaitWindow(slot); });
    try {
        TkvMemoryData table;
        auto& defs = table.FieldDefs();
        defs.Add(QStringLiteral("FDATE"), ftDate);
        defs.Add(QStringLiteral("FTIME"), ftString, 8);
        defs.Add(QStringLiteral("TEMPERATURE"), ftFloat);
        defs.Add(QStringLiteral("P"), ftFloat);
        defs.Add(QStringLiteral("WIND_DEGREE"), ftFloat);
        defs.Add(QStringLiteral("WIND_SPEED"), ftFloat);
        defs.Add(QStringLiteral("MOISTURE"), ftFloat);
        defs.Add(QStringLiteral("RTIME"), ftString, 8);
        defs.Add(QStringLiteral("PHENOMENAS"), ftString, 100);
        table.Open();
        for (const TMeteoRecord& record :
             BuildMeteoRecords(*DM, CurKODP, PeriodStart, PeriodEnd, MeasurementTimes(*DM, CurKODP))) {
            table.Append();
            table.FieldByName(QStringLiteral("FDATE"))->SetAsVariant(record.Day);
            table.FieldByName(QStringLiteral("FTIME"))->SetAsString(record.Time);
            if (record.Observed) {
                table.FieldByName(QStringLiteral("TEMPERATURE"))->SetAsVariant(record.Temperature);
                table.FieldByName(QStringLiteral("P"))->SetAsVariant(record.Pressure);
                table.FieldByName(QStringLiteral("WIND_DEGREE"))->SetAsVariant(record.WindDegree);
                table.FieldByName(QStringLiteral("WIND_SPEED"))->SetAsVariant(record.WindSpeed);
                table.FieldByName(QStringLiteral("MOISTURE"))->SetAsVariant(record.Moisture);
                table.FieldByName(QStringLiteral("PHENOMENAS"))->SetAsString(record.Phenomena);
            }
            table.Post();
        }
        FreeWaitWindow(slot);
        slot = 0;
        ShowEngineReport(QStringLiteral("Климат_309.dbr"), [&table] {
            table.First();
            AddReportDataSet(&table, 0, false);
        });
        table.Close();
    } catch (...) {
        FreeWaitWindow(slot);
        slot = 0;
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), ExceptionMessage(std::current_exception()),
                        QMessageBox::Ok, this);
        box.exec();
    }
}

void TTempMonitoringWnd::ChooseResult()
{
    SaveAll();
    ChosenId = Data->Active() && !Data->IsEmpty() ? Data->FieldByName(QStringLiteral("ID"))->AsString() : QString();
    CloseForm();
    accept();
}

void TTempMonitoringWnd::CloseJournal()
{
    ChosenId.clear();
    close();
}

void TTempMonitoringWnd::CloseForm()
{
    if (closed_)
        return;
    closed_ = true;
    SaveAll();
    ClearTemData();
}

void TTempMonitoringWnd::closeEvent(QCloseEvent* event)
{
    try {
        CloseForm();
    } catch (...) {
        ShowCurrentException(this);
    }
    TVestraForm::closeEvent(event);
}

bool TTempMonitoringWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == KVGrid && event->type() == QEvent::Resize)
        ResizeColumns();
    if (watched == WindDegreeEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ShowingErrors(this, [this] { SetDegreeToR(); })();
            return true;   // the Enter goes no further
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

void TTempMonitoringWnd::updateStatus()
{
    if (!StatusCount)
        return;
    StatusCount->setText(Data->Active() ? QString::number(Data->RecordCount()) : QString());
    QWidget* focused = QApplication::focusWidget();
    if (focused == KVGrid || (focused && KVGrid->isAncestorOf(focused))) {
        const int index = KVGrid->SelectedIndex();
        StatusColumn->setText(index >= 0 && index < KVGrid->Columns().Count() ? KVGrid->Column(index)->FullName : QString());
    } else {
        StatusColumn->setText(focused ? focused->toolTip() : QString());
    }
}

void RegisterMonitoringJournal()
{
    ClimateOpeners().Register(JournalOpener, [](const QVariantList& args) {
        const QString param = args.value(0).toString();
        Climate.DayMode = param.startsWith(QLatin1Char('#'));
        Climate.DayText = Climate.DayMode ? param.mid(1).section(QLatin1Char(';'), 0, 0).trimmed() : QString();
        TTempMonitoringWnd window(nullptr);
        if (!Climate.DayMode)
            window.setWindowState(Qt::WindowMaximized);
        window.exec();
        return QVariant(1);
    });
    ClimateOpeners().Register(JournalPickerOpener, [](const QVariantList& args) {
        Climate.DayText = args.value(2).toString();
        Climate.DayMode = true;
        Climate.PickerReadOnly = args.value(0).toBool();
        TTempMonitoringWnd window(nullptr);
        if (!args.value(1).toBool())
            window.setWindowState(Qt::WindowMaximized);
        const QString initial = args.value(3).toString().trimmed();
        if (!initial.isEmpty())
            window.Data->Locate(QStringLiteral("ID"), initial, {});
        window.exec();
        return QVariant(window.ChosenId);
    });
    RegisterSectionWindow(110, [](QWidget* owner, const QString&) { return new TTempMonitoringWnd(owner, true); });
}

}   // namespace climate
