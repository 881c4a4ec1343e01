#include "modules/hazard/ui/categories/FireHazardBildingWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/categories/CategoryStore.h"
#include "modules/hazard/core/categories/CategoryTexts.h"
#include "modules/hazard/core/categories/HazardCategories.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/categories/CategoryParts.h"
#include "modules/hazard/ui/categories/FireHazardDetWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

constexpr int MaximizedWindow = 2;
constexpr int CategoryColumn = 3, ExtinguishingColumn = 4;

// The legend colours of premises categories 1..8 as a window starts with them.
const std::array<QColor, 8> DefaultColours = {QColor(Qt::red), QColor(128, 0, 0), QColor(255, 128, 64), QColor(Qt::yellow),
                                              QColor(218, 224, 95), QColor(149, 213, 43), QColor(128, 128, 0), QColor(0, 128, 128)};

int IntOf(TField* field)
{
    return field->IsNull() ? 0 : field->AsInteger();
}

}   // namespace

TFireHazardBildingWnd::TFireHazardBildingWnd(const QString& buildingId, int number) : id_(buildingId), number_(number)
{
    setObjectName(QStringLiteral("FireHazardBildingWnd"));
    setWindowTitle(QStringLiteral("Категории зданий по взрывопожарной и пожарной опасности"));
    const TObjectPath path = DecodeLevel(id_);
    MainId = path.MainId;

    MainMD = new TkvMemoryData;
    MainMD->AddField<TStringField>(QStringLiteral("ID"))->Size = 40;
    MainMD->AddField<TIntegerField>(QStringLiteral("TYP"));
    MainMD->AddField<TStringField>(QStringLiteral("NAME"))->Size = 250;
    MainMD->AddField<TFloatField>(QStringLiteral("S"));
    MainMD->AddField<TIntegerField>(QStringLiteral("CAT"));
    MainMD->AddField<TIntegerField>(QStringLiteral("APT"));
    MainMD->AddField<TStringField>(QStringLiteral("STR_CAT"), fkCalculated)->Size = 10;
    MainMD->OnCalcFields = [](TDataSet* row) {
        row->FieldByName(QStringLiteral("STR_CAT"))
            ->SetAsString(IntOf(row->FieldByName(QStringLiteral("TYP"))) == LevelObject
                              ? QString()
                              : PremisesCategoryShort(IntOf(row->FieldByName(QStringLiteral("CAT")))));
    };
    SquareMD = new TkvMemoryData;
    SquareMD->AddField<TIntegerField>(QStringLiteral("CAT"));
    SquareMD->AddField<TFloatField>(QStringLiteral("S"));
    SquareMD->AddField<TIntegerField>(QStringLiteral("APT"));
    SquareMD->AddField<TStringField>(QStringLiteral("STR_CAT"), fkCalculated)->Size = 60;
    SquareMD->OnCalcFields = [](TDataSet* row) {
        row->FieldByName(QStringLiteral("STR_CAT"))->SetAsString(PremisesCategoryLong(IntOf(row->FieldByName(QStringLiteral("CAT")))));
    };
    // A level's row is not edited.
    MainMD->AfterScroll = [this](TDataSet*) {
        if (KVGrid)
            KVGrid->ReadOnly = !premisesRow();
    };
    mainSource_ = std::make_unique<TDataSource>(MainMD);
    squareSource_ = std::make_unique<TDataSource>(SquareMD);

    addons_ = OpenObjectAddons(id_);
    addonSource_ = std::make_unique<TDataSource>(addons_.get());

    auto* column = new QVBoxLayout(this);
    CaptionStaticText = NewCaptionLabel(path.Caption, this);
    column->addWidget(CaptionStaticText);

    auto* tools = new QHBoxLayout;
    const auto button = [this, tools](const char* name, const char* text, std::function<void()> action) {
        return AddToolButton(this, tools, name, text, std::move(action));
    };
    button("SelectAct", "Выбор", [this] { showSelectionMenu(); });
    button("AddInfoAct", "Доп. инф.", [this] { AddInfoActExecute(); });
    button("CalcAct", "Расчет", [this] { CalcActExecute(); })->setToolTip(QStringLiteral("Расчет"));
    button("PrintAct", "Печать", [this] { PrintActExecute(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    button("HelpAct", "Помощь", [] { OpenHelpTopic(QStringLiteral("heldra_um.chm#um10.htm")); })->setShortcut(QKeySequence(Qt::Key_F1));
    button("NMDAct", "Нормативная документация", [] { OpenHelpTopic(QStringLiteral("heldra.chm#182.htm#sub_6")); });
    button("FindAct", "Поиск", [this] {
        if (KVGrid->hasFocus())
            KVGrid->ShowFindDialog(QStringLiteral("Поиск..."));
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    tools->addStretch(1);
    button("CloseAct", "Выход", [this] {
        SaveAll();
        close();
    });
    column->addLayout(tools);

    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetDataSource(mainSource_.get());
    SetGridColumns(KVGrid, {{"", " ", "", 21},
                            {"NAME", "Наименование", "Наименование помещения", 300},
                            {"S", "Площадь, м2", "Площадь, м2", 90},
                            {"STR_CAT", "Категория", "Категория по взрывопожарной и пожарной опасности", 80},
                            {"", "Уст. авт. пож. туш.", "Наличие установки автоматического пожаротушения", 110}});
    FitColumnOnResize(KVGrid, 1, 120);
    KVGrid->Column(1)->SetReadOnly(true);
    KVGrid->Column(CategoryColumn)->SetReadOnly(true);
    KVGrid->Column(CategoryColumn)->ButtonStyle = cbsEllipsis;
    KVGrid->OnEditButtonClick = [this](QObject*) { showSelectionMenu(); };
    KVGrid->OnDblClick = [this](QObject*) {
        if (KVGrid->SelectedIndex() == ExtinguishingColumn)
            ShowingErrors(this, [this] { ToggleExtinguishing(); })();
    };
    KVGrid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor&, QColor&, bool) {
        if (MainMD->Active() && !MainMD->IsEmpty() && IntOf(MainMD->FieldByName(QStringLiteral("TYP"))) == LevelObject)
            font.setBold(true);
    };
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (MainMD->IsEmpty())
            return;
        const bool level = IntOf(MainMD->FieldByName(QStringLiteral("TYP"))) == LevelObject;
        if (dataCol == 0) {
            const QColor colour = level ? palette().color(QPalette::Button)
                                        : categoryColour(IntOf(MainMD->FieldByName(QStringLiteral("CAT"))));
            if (colour.isValid())
                painter.fillRect(rect.adjusted(1, 1, -1, -1), colour);
        } else if (dataCol == ExtinguishingColumn && !level) {
            const bool fitted = IntOf(MainMD->FieldByName(QStringLiteral("APT"))) == 1;
            const QRect box(rect.left() + 2, rect.top() + 1, 12, 12);
            painter.fillRect(box, fitted ? QColor(Qt::darkGreen) : QColor(Qt::white));
            painter.setPen(Qt::gray);
            painter.drawRect(box);
        }
    };
    column->addWidget(KVGrid, 1);

    auto* lower = new QHBoxLayout;
    auto* summary = new QVBoxLayout;
    auto* total = new QHBoxLayout;
    auto* totalButton = new QPushButton(QStringLiteral("Общая площадь всех помещений:"), this);
    totalButton->setObjectName(QStringLiteral("SquareButton"));
    connect(totalButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { SquareCalc(); }));
    total->addWidget(totalButton);
    SquareEdit = new TKVDBEdit(this);
    SquareEdit->setObjectName(QStringLiteral("SquareEdit"));
    SquareEdit->SetDataSource(addonSource_.get());
    SquareEdit->SetDataField(QStringLiteral("VAR8"));
    total->addWidget(SquareEdit);
    summary->addLayout(total);
    DBGrid = new TKVGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->ReadOnly = true;
    DBGrid->SetDataSource(squareSource_.get());
    SetGridColumns(DBGrid, {{"STR_CAT", "Категория", "Категория", 240}, {"S", "Площадь, м2", "Площадь, м2", 90}});
    FitColumnOnResize(DBGrid, 0, 120);
    summary->addWidget(DBGrid);
    lower->addLayout(summary, 1);

    auto* pages = new QTabWidget(this);
    page_ = new TCategoryPage(BuildingCategoryItems(), BuildingCategoryDescription, QStringLiteral("Категория здания: "));
    page_->OnChoose = [this](int index) { ShowingErrors(this, [this, index] { ComboBoxChange(index); })(); };
    ComboBox = page_->ComboBox;
    CatLabel = page_->CatLabel;
    Memo = page_->Memo;
    NoteMemo = page_->NoteMemo;
    pages->addTab(page_, QStringLiteral("Категория здания"));
    lower->addWidget(pages, 2);

    auto* legend = new QVBoxLayout;
    for (int k = 1; k <= 8; ++k) {
        auto* swatch = new QLabel(PremisesCategoryLong(k), this);
        swatch->setObjectName(QStringLiteral("ZP%1").arg(k, 2, 10, QLatin1Char('0')));
        swatch->setAutoFillBackground(true);
        swatch->installEventFilter(this);
        swatches_[k - 1] = swatch;
        legend->addWidget(swatch);
    }
    colours_ = DefaultColours;
    for (int k = 1; k <= 8; ++k)
        SetCategoryColour(k, colours_[k - 1]);
    legend->addStretch(1);
    lower->addLayout(legend);
    column->addLayout(lower);
}

TFireHazardBildingWnd::~TFireHazardBildingWnd()
{
    KVGrid->SetDataSource(nullptr);
    DBGrid->SetDataSource(nullptr);
    SquareEdit->SetDataSource(nullptr);
    addons_->Close();
    delete MainMD;
    delete SquareMD;
}

void TFireHazardBildingWnd::UpdateData()
{
    MainMD->Open();
    MainMD->EmptyTable();
    fillMD(id_);
    MainMD->First();
    for (TkvMemoryData* data : {MainMD, SquareMD})
        if (auto* area = static_cast<TFloatField*>(data->FindField(QStringLiteral("S")))) {
            area->DisplayFormat = QStringLiteral("#0.00");
            area->EditFormat = QStringLiteral("#0.00");
        }
    CalcSquare();
    addons_->Close();
    addons_->Open();
    page_->Load(id_, BuildingParType);
}

void TFireHazardBildingWnd::fillMD(const QString& node)
{
    const auto children = DM->GetRows(QStringLiteral("select ID, TYP, NAME from OBJSTR where ID1=? and TYP in (2, 3) order by ID"), {node});
    for (const QVariantList& child : children) {
        const QString id = child.value(0).toString();
        const QString typeText = child.value(1).toString();
        const QString name = child.value(2).toString();
        if (id.isEmpty() || typeText.isEmpty() || name.isEmpty())
            continue;
        const int type = StrToIntDef(typeText, PremisesObject);
        MainMD->Append();
        MainMD->FieldByName(QStringLiteral("ID"))->SetAsString(id);
        MainMD->FieldByName(QStringLiteral("TYP"))->SetAsInteger(type);
        MainMD->FieldByName(QStringLiteral("NAME"))->SetAsString(name);
        MainMD->FieldByName(QStringLiteral("CAT"))->SetAsInteger(ReadObjectInt(id, CategoryNum, PremisesParType));
        if (type != LevelObject) {
            MainMD->FieldByName(QStringLiteral("S"))
                ->SetAsFloat(ParseNumberText(ReadObjectPar(TObjectParTable::Float, id, AreaNum, AreaParType), ENumberSigns::Kept));
            MainMD->FieldByName(QStringLiteral("APT"))->SetAsInteger(ReadObjectInt(id, ExtinguishingNum, PremisesParType));
        }
        MainMD->Post();
        if (type == LevelObject)
            fillMD(id);
    }
}

void TFireHazardBildingWnd::postMain()
{
    if (MainMD->State() == dsEdit || MainMD->State() == dsInsert)
        MainMD->Post();
}

void TFireHazardBildingWnd::CalcSquare()
{
    postMain();
    std::vector<TBuildingPremises> premises;
    const TBookmark position = MainMD->GetBookmark();
    MainMD->DisableControls();
    for (MainMD->First(); !MainMD->Eof(); MainMD->Next())
        if (IntOf(MainMD->FieldByName(QStringLiteral("TYP"))) == PremisesObject)
            premises.push_back({IntOf(MainMD->FieldByName(QStringLiteral("CAT"))), MainMD->FieldByName(QStringLiteral("S"))->AsFloat(),
                                IntOf(MainMD->FieldByName(QStringLiteral("APT")))});
    if (MainMD->BookmarkValid(position))
        MainMD->GotoBookmark(position);
    MainMD->EnableControls();
    SquareMD->Open();
    SquareMD->EmptyTable();
    for (const TCategoryArea& line : SummarizeByCategory(premises)) {
        SquareMD->Append();
        SquareMD->FieldByName(QStringLiteral("CAT"))->SetAsInteger(line.Category);
        SquareMD->FieldByName(QStringLiteral("S"))->SetAsFloat(line.Area);
        SquareMD->FieldByName(QStringLiteral("APT"))->SetAsInteger(line.Extinguishing);
        SquareMD->Post();
    }
    SquareMD->First();
    FitColumnToGrid(DBGrid, 0, 120);
}

void TFireHazardBildingWnd::SquareCalc()
{
    postMain();
    double total = 0;
    MainMD->DisableControls();
    for (MainMD->First(); !MainMD->Eof(); MainMD->Next())
        if (IntOf(MainMD->FieldByName(QStringLiteral("TYP"))) == PremisesObject)
            total += MainMD->FieldByName(QStringLiteral("S"))->AsFloat();
    MainMD->First();
    MainMD->EnableControls();
    addons_->Edit();
    addons_->FieldByName(QStringLiteral("VAR8"))->SetAsFloat(total);
    addons_->Post();
}

void TFireHazardBildingWnd::CalcActExecute()
{
    CalcSquare();
    if (addons_->State() == dsEdit || addons_->State() == dsInsert)
        addons_->Post();
    const auto area = [this] {
        return addons_->IsEmpty() ? 0.0 : addons_->FieldByName(QStringLiteral("VAR8"))->AsFloat();
    };
    if (area() == 0)
        SquareCalc();
    std::vector<TCategoryArea> summary;
    for (SquareMD->First(); !SquareMD->Eof(); SquareMD->Next())
        summary.push_back({IntOf(SquareMD->FieldByName(QStringLiteral("CAT"))), SquareMD->FieldByName(QStringLiteral("S"))->AsFloat(),
                           IntOf(SquareMD->FieldByName(QStringLiteral("APT")))});
    SquareMD->First();
    const std::optional<TBuildingOutcome> outcome = ClassifyBuilding(summary, area());
    if (!outcome) {
        QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                    QStringLiteral("Необходимо указать общую площадь всех помещений"), QMessageBox::Ok, this)
            .exec();
        return;
    }
    setNote(outcome->Category, outcome->Note);
}

void TFireHazardBildingWnd::setNote(int category, const QString& text)
{
    page_->Select(category);
    NoteMemo->setPlainText(text);
    StoreCategoryNote(id_, BuildingParType, text, category);
}

void TFireHazardBildingWnd::ComboBoxChange(int index)
{
    page_->ShowDescription(index);
    WriteObjectPar(TObjectParTable::Integer, id_, CategoryNum, BuildingParType, index + 1);
}

bool TFireHazardBildingWnd::premisesRow() const
{
    return MainMD->Active() && !MainMD->IsEmpty() && IntOf(MainMD->FieldByName(QStringLiteral("TYP"))) != LevelObject;
}

void TFireHazardBildingWnd::SetPremisesCategory(int category)
{
    if (!premisesRow())
        return;
    MainMD->Edit();
    MainMD->FieldByName(QStringLiteral("CAT"))->SetAsInteger(category);
    MainMD->Post();
}

void TFireHazardBildingWnd::SetExtinguishing(int flag)
{
    if (!premisesRow())
        return;
    MainMD->Edit();
    MainMD->FieldByName(QStringLiteral("APT"))->SetAsInteger(flag);
    MainMD->Post();
}

void TFireHazardBildingWnd::ToggleExtinguishing()
{
    if (premisesRow())
        SetExtinguishing(IntOf(MainMD->FieldByName(QStringLiteral("APT"))) == 1 ? 0 : 1);
}

void TFireHazardBildingWnd::showSelectionMenu()
{
    const int selected = KVGrid->SelectedIndex();
    if (MainMD->IsEmpty() || (selected != CategoryColumn && selected != ExtinguishingColumn))
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (selected == ExtinguishingColumn) {
        menu->addAction(QStringLiteral("Помещение оснащено установкой автоматического пожаротушения"), this,
                        ShowingErrors(this, [this] { SetExtinguishing(1); }));
        menu->addAction(QStringLiteral("Помещение не оснащено установкой автоматического пожаротушения"), this,
                        ShowingErrors(this, [this] { SetExtinguishing(0); }));
    } else {
        for (int k = 1; k <= 8; ++k)
            menu->addAction(PremisesCategoryLong(k), this, ShowingErrors(this, [this, k] { SetPremisesCategory(k); }));
    }
    menu->popup(QCursor::pos());
}

void TFireHazardBildingWnd::AddInfoActExecute()
{
    if (!premisesRow())
        return;
    const QString id = MainMD->FieldByName(QStringLiteral("ID"))->AsString();
    QString result;
    ShowPremisesHazardCategories(BuildWaitWindow(SearchingDataText), id, number_, result,
                                 IntOf(MainMD->FieldByName(QStringLiteral("TYP"))));
    if (!result.isEmpty())
        SetPremisesCategory(ReadObjectInt(id, CategoryNum, PremisesParType));
}

void TFireHazardBildingWnd::SaveAll()
{
    if (saved_)
        return;
    saved_ = true;
    postMain();
    MainMD->DisableControls();
    for (MainMD->First(); !MainMD->Eof(); MainMD->Next()) {
        const QString id = MainMD->FieldByName(QStringLiteral("ID"))->AsString();
        if (id.isEmpty() || IntOf(MainMD->FieldByName(QStringLiteral("TYP"))) == LevelObject)
            continue;
        const auto value = [this](const char* field) {
            TField* f = MainMD->FieldByName(QLatin1String(field));
            return f->IsNull() ? QVariant() : f->AsVariant();
        };
        QString area;
        CleanNumberText(MainMD->FieldByName(QStringLiteral("S"))->AsString(), area);
        WriteObjectPar(TObjectParTable::Integer, id, CategoryNum, PremisesParType, value("CAT"));
        WriteObjectPar(TObjectParTable::Integer, id, ExtinguishingNum, PremisesParType, value("APT"));
        WriteObjectPar(TObjectParTable::Float, id, AreaNum, AreaParType, area.isEmpty() ? QVariant() : QVariant(area.toDouble()));
    }
    MainMD->EnableControls();
    if (addons_->State() == dsEdit || addons_->State() == dsInsert)
        addons_->Post();
}

void TFireHazardBildingWnd::PrintActExecute()
{
    if (MainMD->IsEmpty() && addons_->IsEmpty())
        return;
    const QString path = ExistingTemplate(this, QStringLiteral("FireHazardBild.dbr"));
    if (path.isEmpty())
        return;
    if (!ReportLibraryHandle)
        LoadReportLibrary(ProgramPath);
    if (NewReportForm() == 0)
        return;
    try {
        postMain();
        ReportQueryCallback = QueryTemplateDataSet;
        auto unregister = qScopeGuard([] { ReportQueryCallback = nullptr; });
        AddReportVariables(ReportEngineVariables()
                           << QStringLiteral("PID=") + id_ << QStringLiteral("PIDM=") + MainId
                           << QStringLiteral("_ОбъектРасчета=") + CaptionStaticText->text()
                           << QStringLiteral("_КритерийОтнесения=") + NoteMemo->toPlainText()
                           << QStringLiteral("_Категория=") + CatLabel->text()
                           << QStringLiteral("_Описание=") + Memo->toPlainText());
        AddReportDataSet(MainMD, 1, false);
        AddReportDataSet(SquareMD, 2, false);
        LoadReportTemplateFile(path, -1);
        OpenReportWindow(true, MaximizedWindow);
        ReleaseReportForm(true);
    } catch (...) {
        ReleaseReportForm(true);
        ShowCategoryError(this, ExceptionMessage(std::current_exception()));
    }
}

QColor TFireHazardBildingWnd::categoryColour(int category) const
{
    return category >= 1 && category <= 8 ? colours_[category - 1] : QColor();
}

void TFireHazardBildingWnd::SetCategoryColour(int category, const QColor& colour)
{
    colours_[category - 1] = colour;
    QPalette palette = swatches_[category - 1]->palette();
    palette.setColor(QPalette::Window, colour);
    swatches_[category - 1]->setPalette(palette);
    KVGrid->viewport()->update();
}

// A click on a legend panel changes its category's colour for the life of the window.
bool TFireHazardBildingWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int k = 1; k <= 8; ++k)
            if (watched == swatches_[k - 1]) {
                const QColor chosen = QColorDialog::getColor(colours_[k - 1], this);
                if (chosen.isValid())
                    SetCategoryColour(k, chosen);
                return true;
            }
    return TVestraForm::eventFilter(watched, event);
}

void ShowBuildingHazardCategories(QPointer<QWidget> waitForm, const QString& buildingId, int number, int objectType)
{
    if (objectType != BuildingObject || buildingId.isEmpty() || CurKODP.isEmpty()) {
        FreeWaitForm(waitForm);
        return;
    }
    TFireHazardBildingWnd window(buildingId, number);
    window.UpdateData();
    RunCategoryWindow(window, waitForm, [&window] { window.PrintActExecute(); });
}

}   // namespace heldra
