#include "modules/permitload/ui/MainWnd.h"

#include "modules/permitload/core/DM.h"
#include "modules/permitload/ui/SiblingLibraries.h"

#include "shared/data/SiblingCalls.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QMessageBox>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace permitload {

namespace {

const QColor ErrorColor(Qt::red);
const QColor StoredColor(0, 128, 0);

QLabel* Legend(QWidget* parent, const QString& text, const QColor& color)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1").arg(color.name()));
    return label;
}

}   // namespace

TMainWnd::TMainWnd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MainWnd"));
    setWindowTitle(QStringLiteral("Загрузка разрешений на выброс ЗВ из Excel"));
    resize(1000, 700);
    HeaderMD = new TkvMemoryData;
    DefinePermitTable(*HeaderMD);
    ZVmd = new TkvMemoryData;
    DefinePollutantTable(*ZVmd);
    headerSource_ = new TDataSource(HeaderMD);
    zvSource_ = new TDataSource(ZVmd);
    ChooseFile = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл"), QString(),
                                            QStringLiteral("Файлы MS Exel (*.xls)"));
    };

    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto action = [this](const char* name, const QString& caption, const QString& hint,
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    LoadTitleAct = action("LoadTitleAct", QStringLiteral("Загрузить № разр."),
                          QStringLiteral("Загрузить номера разрешений и информацию с бланка"));
    LoadZVAct = action("LoadZVAct", QStringLiteral("Загрузить ЗВ "), QStringLiteral("Загрузить список ЗВ и источников выбросов"));
    SelectAct = action("SelectAct", QStringLiteral("Выбор"), QString());
    DelAct = action("DelAct", QStringLiteral("Удалить"), QStringLiteral("Удалить текущую строку"),
                    QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ImportAct = action("ImportAct", QStringLiteral("Импорт"), QStringLiteral("Загрузить данные в базу"));
    CloseAct = action("CloseAct", QStringLiteral("Назад"), QString(), QKeySequence(Qt::ALT | Qt::Key_F4));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), QString(), QKeySequence(Qt::Key_F1));
    HelpAct->setEnabled(false);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    file->setObjectName(QStringLiteral("FileItem"));
    for (QAction* each : {LoadTitleAct, LoadZVAct, SelectAct, DelAct, ImportAct, HelpAct, CloseAct}) {
        file->addAction(each);
        toolBar->addAction(each);
    }
    layout->setMenuBar(menu);
    layout->addWidget(toolBar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* upper = new QWidget(splitter);
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(new QLabel(QStringLiteral("Сведения о разрешениях"), upper));
    HeaderGrid = makeGrid(upper, headerSource_, "HeaderGrid",
                          {{"INN", "ИНН"}, {"SNAZ", "Природопользователь"}, {"NREG", "Субъект РФ"},
                           {"NUMPR", "№ приказа "}, {"DATEPR", "Приказ от"}, {"NUMREG", "№ разр."},
                           {"DATEV", "Дата выдачи"}, {"DATEBEGIN", "Дата начала"}, {"DATEEND", "Дата окончания"},
                           {"BLANK", "№ бланка"}});
    HeaderGrid->Columns()[2]->SetReadOnly(true);
    HeaderGrid->Columns()[2]->ButtonStyle = cbsEllipsis;
    upperLayout->addWidget(HeaderGrid, 1);
    auto* current = new QHBoxLayout;
    current->addWidget(new QLabel(QStringLiteral("Природопользователь:"), upper));
    current->addWidget(BoundEdit(upper, headerSource_, QStringLiteral("SNAZ")), 1);
    current->addWidget(new QLabel(QStringLiteral("Субъект РФ:"), upper));
    current->addWidget(BoundEdit(upper, headerSource_, QStringLiteral("NREG")), 1);
    upperLayout->addLayout(current);
    auto* lower = new QWidget(splitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(new QLabel(QStringLiteral("ЗВ и источники загрязнения"), lower));
    ZVGrid = makeGrid(lower, zvSource_, "ZVGrid",
                      {{"NUMREG", "№ разр."}, {"KDZV", "Код ЗВ"}, {"NAMEK", "Наименование ЗВ"}, {"NIZ", "№ ист."},
                       {"NKIZ", "Источник выбросов"}, {"NZ", "Цех"}, {"PDS", "Выбросы г/с"}, {"PDG", "Выбросы т/г"}});
    for (int column : {1, 2}) {
        ZVGrid->Columns()[column]->SetReadOnly(true);
        ZVGrid->Columns()[column]->ButtonStyle = cbsEllipsis;
    }
    lowerLayout->addWidget(ZVGrid, 1);
    layout->addWidget(splitter, 1);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    layout->addWidget(ProgressBar);
    auto* legend = new QGridLayout;
    legend->addWidget(new QLabel(QStringLiteral("Легенда:"), this), 0, 0);
    const QString headers = QStringLiteral("Сведения о разрешениях - ");
    const QString pollutants = QStringLiteral("ЗВ и источники загрязнения - ");
    legend->addWidget(Legend(this, headers + QStringLiteral("код субъекта РФ не указан, либо указан не верно. Либо не "
                                                            "указан код подразделения"),
                             ErrorColor),
                      0, 1);
    legend->addWidget(Legend(this, pollutants + QStringLiteral("не указан № разрешения или код ЗВ, либо № источника или "
                                                               "цеха не заполнен или равен 0"),
                             ErrorColor),
                      1, 1);
    legend->addWidget(Legend(this, headers + QStringLiteral("строка загружена в базу"), StoredColor), 2, 1);
    legend->addWidget(Legend(this, pollutants + QStringLiteral("строка загружена в базу"), StoredColor), 3, 1);
    layout->addLayout(legend);
    auto* status = new QStatusBar(this);
    const int widths[] = {130, 400, 100, 60};
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(status);
        StatusPanels[i]->setMinimumWidth(widths[i]);
        StatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        status->addWidget(StatusPanels[i], i == 1 ? 1 : 0);
    }
    StatusPanels[0]->setText(QStringLiteral("Наименование графы:"));
    StatusPanels[2]->setText(QStringLiteral("  Всего записей:"));
    layout->addWidget(status);

    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    connect(LoadTitleAct, &QAction::triggered, this, guarded([this] { LoadFromExel(0); }));
    connect(LoadZVAct, &QAction::triggered, this, guarded([this] { LoadFromExel(1); }));
    connect(SelectAct, &QAction::triggered, this, guarded([this] {
                if (activeGrid() == HeaderGrid)
                    SelectRegion();
                else
                    SelectZV();
            }));
    connect(DelAct, &QAction::triggered, this, guarded([this] { deleteCurrent(); }));
    connect(ImportAct, &QAction::triggered, this, guarded([this] { ImportHeaders(); }));
    connect(CloseAct, &QAction::triggered, this, &QDialog::reject);
    for (TKVGrid* grid : {HeaderGrid, ZVGrid})
        grid->OnEditButtonClick = [this, grid](QObject*) {
            lastGrid_ = grid;
            SelectAct->trigger();
        };
    HeaderMD->Open();
    ZVmd->Open();
    lastGrid_ = HeaderGrid;
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TMainWnd::UpdateActions);
    idle->start(200);
    UpdateActions();
}

TMainWnd::~TMainWnd()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    HeaderGrid->SetDataSource(nullptr);
    ZVGrid->SetDataSource(nullptr);
    delete headerSource_;
    delete zvSource_;
    delete HeaderMD;
    delete ZVmd;
}

TKVGrid* TMainWnd::makeGrid(QWidget* parent, TDataSource* source, const char* name,
                            const std::vector<std::pair<const char*, const char*>>& columns)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->SetDataSource(source);
    for (const auto& [field, title] : columns)
        AddGridColumn(grid, QLatin1String(field), QString::fromUtf8(title))->SetWidth(90);
    grid->OnGetCellParams = [this, source](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        const QColor color = RowColor(static_cast<TkvMemoryData*>(source->DataSet()));
        if (color.isValid())
            fontColor = color;
    };
    return grid;
}

QColor TMainWnd::RowColor(TkvMemoryData* table) const
{
    if (!table->Active() || table->IsEmpty())
        return {};
    if (table->FieldByName(QStringLiteral("ERROR"))->AsInteger() == 1)
        return ErrorColor;
    const QString id = table->FieldByName(QStringLiteral("ID"))->AsString();
    const QSet<QString>& stored = table == HeaderMD ? stored_.Permits : stored_.Pollutants;
    return stored.contains(id) ? StoredColor : QColor();
}

TKVGrid* TMainWnd::activeGrid() const
{
    if (ZVGrid->hasFocus())
        return ZVGrid;
    if (HeaderGrid->hasFocus())
        return HeaderGrid;
    return lastGrid_;
}

void TMainWnd::UpdateActions()
{
    if (HeaderGrid->hasFocus())
        lastGrid_ = HeaderGrid;
    else if (ZVGrid->hasFocus())
        lastGrid_ = ZVGrid;
    const bool loaded = HeaderMD->Active() && !HeaderMD->IsEmpty();
    LoadZVAct->setEnabled(loaded);
    ImportAct->setEnabled(loaded);
    TKVGrid* grid = activeGrid();
    TColumn* column = grid->SelectedColumn();
    const QString field = column ? column->FieldName() : QString();
    SelectAct->setEnabled(grid == HeaderGrid ? field == QLatin1String("NREG")
                                             : field == QLatin1String("KDZV") || field == QLatin1String("NAMEK"));
    StatusPanels[1]->setText(column ? column->Title() : QString());
    TDataSet* data = grid->DataSource()->DataSet();
    StatusPanels[3]->setText(data->Active() ? QString::number(data->RecordCount()) : QString());
}

TProgress TMainWnd::progress()
{
    return [this](int position, int count) {
        ProgressBar->setMaximum(std::max(count, 1));
        ProgressBar->setValue(position);
    };
}

void TMainWnd::fitColumns(TKVGrid* grid, int first, int second)
{
    int others = 0;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        if (i != first && i != second)
            others += grid->Columns()[i]->Width();
    const int left = std::max(200, grid->viewport()->width() - others - 20);
    grid->Columns()[first]->SetWidth(qRound(left / 2.0));
    grid->Columns()[second]->SetWidth(left - qRound(left / 2.0));
}

void TMainWnd::LoadFromExel(int kind)
{
    const QString fileName = ChooseFile ? ChooseFile() : QString();
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        QMessageBox::warning(this, QStringLiteral("Предупреждение..."), QStringLiteral("Файл не найден"));
        return;
    }
    LoadFromFile(kind, fileName);
}

void TMainWnd::LoadFromFile(int kind, const QString& fileName)
{
    TkvMemoryData* table = kind == 0 ? HeaderMD : ZVmd;
    if (!table->IsEmpty() &&
        QMessageBox::question(this, QStringLiteral("Вопрос..."),
                              QStringLiteral("Загрузить данные из другого файла? Текущая таблица будет очищена"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    {
        QPointer<QWidget> wait = BuildWaitWindow(QStringLiteral("Подождите, идет загрузка из MS Excel..."));
        const auto close = qScopeGuard([&wait] { FreeWaitForm(wait); });
        TWorkbook workbook;
        workbook.Open(fileName);
        const TWorksheet& sheet = workbook.ActiveSheet();
        if (!(kind == 0 ? IsPermitSheet(sheet) : IsPollutantSheet(sheet))) {
            FreeWaitForm(wait);
            QMessageBox::warning(this, QStringLiteral("Предупреждение..."), QStringLiteral("Файл не соответствует формату ..."));
            return;
        }
        const auto done = qScopeGuard([this, kind] {
            ProgressBar->setValue(0);
            if (kind == 0)
                fitColumns(HeaderGrid, 1, 2);
            else
                fitColumns(ZVGrid, 2, 4);
        });
        if (kind == 0)
            ReadPermitSheet(sheet, *HeaderMD, *DM, progress());
        else
            ReadPollutantSheet(sheet, *ZVmd, *DM, progress());
    }
    UpdateActions();
    raise();
    activateWindow();
}

void TMainWnd::SelectRegion()
{
    if (!HeaderMD->Active() || HeaderMD->IsEmpty())
        return;
    const QString code = PickWithShowKl(Libraries.CatShowKl, QStringLiteral("KLCITY"), 0, 1, QString(),
                                        HeaderMD->FieldByName(QStringLiteral("REG"))->AsString());
    if (!code.isEmpty())
        SetPermitRegion(*HeaderMD, *DM, code);
}

void TMainWnd::SelectZV()
{
    if (!ZVmd->Active() || ZVmd->IsEmpty())
        return;
    const QString code = PickWithShowKl(Libraries.CatShowKl, QStringLiteral("KLZAV"), 0, 1, QString(),
                                        ZVmd->FieldByName(QStringLiteral("KDZV"))->AsString());
    if (code.isEmpty())
        return;
    ZVmd->Edit();
    ZVmd->FieldByName(QStringLiteral("KDZV"))->SetText(code);
    ZVmd->FieldByName(QStringLiteral("NAMEK"))
        ->SetAsString(DM->GetSqlValue(QStringLiteral("select first 1 NAMEK from KLZAV where cast(KDZV as integer)=?"),
                                      {ZVmd->FieldByName(QStringLiteral("KDZV"))->AsInteger()})
                          .left(50));
    ZVmd->Post();
}

void TMainWnd::deleteCurrent()
{
    TDataSet* data = activeGrid()->DataSource()->DataSet();
    if (!data->Active() || data->IsEmpty())
        return;
    if (QMessageBox::question(this, QStringLiteral("Вопрос..."), QStringLiteral("Удалить текущую строку?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
        data->Delete();
}

void TMainWnd::ImportHeaders()
{
    try {
        permitload::ImportHeaders(*DM, *HeaderMD, *ZVmd, stored_, progress());
    } catch (const EAbort&) {
        throw;
    } catch (...) {
        QMessageBox::warning(this, QStringLiteral("Ошибка..."),
                             QStringLiteral("Ошибка импорта данных. Возможно данные резрешения уже были импортированы в "
                                            "базу"));
    }
    ProgressBar->setValue(0);
    HeaderGrid->viewport()->update();
    ZVGrid->viewport()->update();
}

}   // namespace permitload
