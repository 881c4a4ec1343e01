#include "modules/waste/ui/form2tp/DynamicsForms.h"

#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/OutputFormSql.h"
#include "modules/waste/ui/WasteOpeners.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Params.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace waste {

namespace {

constexpr int FirstDynamicColumn = 0;

QWidget* Panel(QWidget* parent, QBoxLayout* layout)
{
    auto* panel = new QWidget(parent);
    panel->setLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    return panel;
}

}   // namespace

TDynamicsForm::TDynamicsForm(const QString& caption, int mode, bool withFactories, const QString& orderField,
                             const QString& firstField, const QString& aloneTitle, const QString& firstTitle,
                             int firstWidth)
    : TOutputForm(caption), Factories(nullptr), FactoryGrid(nullptr), mode_(mode), orderField_(orderField),
      aloneTitle_(aloneTitle), firstTitle_(firstTitle), firstWidth_(firstWidth)
{
    splitter_ = new QSplitter(Qt::Vertical, this);
    Body->addWidget(splitter_, 1);
    auto* upperRow = new QHBoxLayout;
    QWidget* upper = Panel(splitter_, upperRow);
    auto* yearColumn = new QVBoxLayout;
    QWidget* yearPanel = Panel(upper, yearColumn);
    upperRow->addWidget(yearPanel, 1);
    yearColumn->addWidget(new QLabel(QStringLiteral("Наличие отчетов по форме 2-тп(отходы)"), yearPanel));
    Years = AddDataSet("Years");
    YearGrid = AddGrid(yearPanel, Years, QString(), {{"YEAR_", "", "Отметка", 24}, {"YEAR_", "Год", "Отчетный год", 60}});
    YearGrid->setToolTip(QStringLiteral("Отметьте двойным щелчком левой кнопки мышки интересующие Вас годы"));
    YearGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                        TGridDrawState) {
        if (dataCol != 0 || !Years->Active() || Years->IsEmpty())
            return;
        painter.fillRect(rect, palette().base());
        QStyleOptionButton box;
        box.rect = QRect(rect.center() - QPoint(7, 7), QSize(14, 14));
        box.state = QStyle::State_Enabled |
                    (Chosen.Contains(FieldText(Years, QStringLiteral("YEAR_"))) ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, YearGrid);
    };
    YearGrid->OnDblClick = [this](QObject*) { ToggleYear(FieldText(Years, QStringLiteral("YEAR_"))); };
    yearColumn->addWidget(new QLabel(QStringLiteral("Для выбора года дважды щелкните по нему левой клавишей мышки"), yearPanel));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Выберите года для анализа, не более 5."), yearPanel));
    CheckAllButton = new QPushButton(QStringLiteral("Отметить все"), yearPanel);
    CheckAllButton->setObjectName(QStringLiteral("CheckAllButton"));
    UncheckAllButton = new QPushButton(QStringLiteral("Снять все отметки"), yearPanel);
    UncheckAllButton->setObjectName(QStringLiteral("UncheckAllButton"));
    buttons->addWidget(CheckAllButton);
    buttons->addWidget(UncheckAllButton);
    yearColumn->addLayout(buttons);
    connect(CheckAllButton, &QPushButton::clicked, this, [this] { CheckAll(); });
    connect(UncheckAllButton, &QPushButton::clicked, this, [this] { UncheckAll(); });
    if (withFactories) {
        auto* factoryColumn = new QVBoxLayout;
        QWidget* factoryPanel = Panel(upper, factoryColumn);
        upperRow->addWidget(factoryPanel, 2);
        Factories = AddDataSet("Factories");
        FactoryGrid = AddGrid(factoryPanel, Factories, QString(), {{"SNAZ", "Наименование", "Наименование предприятия", 300}});
        Factories->AfterScroll = [this](TDataSet*) {
            RefreshMemos();
            UpdateDynamic();
        };
    }

    auto* lowerColumn = new QVBoxLayout;
    QWidget* lower = Panel(splitter_, lowerColumn);
    lowerColumn->addWidget(new QLabel(QStringLiteral("Динамика изменения объемов образования"), lower));
    Dynamic = AddDataSet("Dynamic");
    const QString volume = QStringLiteral("Объем образования отходов");
    const QString change =
        QStringLiteral("Снижение (-) или увеличение (+) объемов образования отходов по сравнению с предыдущим годом");
    DynamicGrid = AddGrid(lower, Dynamic, QString(), {{"", "", "", 40}});
    DynamicGrid->Column(FirstDynamicColumn)->SetFieldName(firstField);
    DynamicGrid->Column(FirstDynamicColumn)->FullName = aloneTitle;
    for (int year = 1; year <= 5; ++year) {
        AddGridColumns(DynamicGrid, {{"", "", "", 80}});
        TkvColumn* yearColumnOfGrid = DynamicGrid->Column(DynamicGrid->Columns().Count() - 1);
        yearColumnOfGrid->SetFieldName(QStringLiteral("YEAR%1").arg(year));
        yearColumnOfGrid->FullName = volume;
        if (year > 1) {
            AddGridColumns(DynamicGrid, {{"", year == 2 ? "(-)/(+)" : "(-)|(+)", "", 80}});
            TkvColumn* changeColumn = DynamicGrid->Column(DynamicGrid->Columns().Count() - 1);
            changeColumn->SetFieldName(QStringLiteral("D%1").arg(year - 1));
            changeColumn->FullName = change;
        }
    }
    if (withFactories)
        AddMemo(lowerColumn, QStringLiteral("Наименование\r\nпредприятия:"), Factories, QStringLiteral("SNAZ"));
    if (mode == 2)
        AddMemo(lowerColumn, QStringLiteral("Наименование\r\nотхода по ФККО:"), Dynamic, QStringLiteral("NKTV"));
    Dynamic->AfterScroll = [this](TDataSet*) { RefreshMemos(); };
    UpdateTable(false, 0);
}

void TDynamicsForm::UpdateTable(bool showWait, int step)
{
    Waiting(showWait, [&] {
        if (step == 0 || step == 2) {
            OpenWith(Years, DynamicYearsSql());
            Years->FetchAll();
            Years->First();
            if (Factories) {
                const auto follow = Factories->AfterScroll;
                Factories->AfterScroll = nullptr;
                OpenWith(Factories, DynamicFactoriesSql());
                Factories->AfterScroll = follow;
            }
            CheckAll();
            return;
        }
        UpdateDynamic();
    });
}

void TDynamicsForm::ToggleYear(const QString& year)
{
    if (year.isEmpty() || !Chosen.Toggle(year))
        return;
    YearGrid->viewport()->update();
    UpdateTitles();
}

void TDynamicsForm::CheckAll()
{
    QStringList years;
    if (Years->Active()) {
        const QString current = ReportYear();
        for (Years->First(); !Years->Eof(); Years->Next())
            years << FieldText(Years, QStringLiteral("YEAR_"));
        Years->Locate(QStringLiteral("YEAR_"), current, {});
    }
    Chosen.TickAll(years);
    YearGrid->viewport()->update();
    UpdateTitles();
}

void TDynamicsForm::UncheckAll()
{
    Chosen.Clear();
    YearGrid->viewport()->update();
    UpdateTitles();
}

void TDynamicsForm::UpdateTitles()
{
    const QStringList years = Chosen.Sorted();
    for (int i = 1; i < DynamicGrid->Columns().Count(); ++i)
        DynamicGrid->Column(i)->SetVisible(false);
    // columns: first, YEAR1, YEAR2, D1, YEAR3, D2, ...
    for (int i = 0; i < years.size(); ++i) {
        TkvColumn* year = DynamicGrid->Column(i == 0 ? 1 : 2 * i);
        year->SetTitle(years[i]);
        year->SetVisible(true);
        if (i > 0)
            DynamicGrid->Column(2 * i + 1)->SetVisible(true);
    }
    layoutColumns();
    UpdateDynamic();
}

void TDynamicsForm::UpdateDynamic()
{
    Chosen.Store();
    Dynamic->CloseAndClearSql();
    Dynamic->SelectSQL().SetText(DynamicSql(mode_, orderField_));
    BindContext(Dynamic);
    const QString factory = FactoryCode();
    TParam& enterprise = Dynamic->Params().ParamByName(QStringLiteral("pKODP"));
    if (factory.isEmpty())
        enterprise.Clear();
    else
        enterprise.SetAsString(factory);
    Dynamic->Open();
    FormatVolumes(Dynamic);
    RefreshMemos();
}

QString TDynamicsForm::FactoryCode() const
{
    return Factories ? FieldText(Factories, QStringLiteral("KODP")) : QString();
}

TKVGrid* TDynamicsForm::SearchGrid() const
{
    if (FactoryGrid && FactoryGrid->hasFocus())
        return FactoryGrid;
    return YearGrid->hasFocus() ? YearGrid : DynamicGrid;
}

void TDynamicsForm::layoutColumns()
{
    std::vector<TkvColumn*> visible;
    for (int i = 1; i < DynamicGrid->Columns().Count(); ++i)
        if (DynamicGrid->Column(i)->Visible())
            visible.push_back(DynamicGrid->Column(i));
    TkvColumn* first = DynamicGrid->Column(FirstDynamicColumn);
    const int width = std::max(100, DynamicGrid->viewport()->width() - 4);
    if (visible.empty()) {
        first->SetTitle(aloneTitle_);
        first->SetWidth(width);
        return;
    }
    first->SetTitle(firstTitle_);
    first->SetWidth(firstWidth_);
    const int share = (width - firstWidth_) / static_cast<int>(visible.size());
    for (TkvColumn* column : visible)
        column->SetWidth(std::max(40, share));
    visible.back()->SetWidth(std::max(40, width - firstWidth_ - share * static_cast<int>(visible.size() - 1)));
}

void TDynamicsForm::resizeEvent(QResizeEvent* event)
{
    TOutputForm::resizeEvent(event);
    const int upper = height() <= 500 ? 105 : 200;
    splitter_->setSizes({upper, std::max(100, splitter_->height() - upper)});
    layoutColumns();
}

TOF_DinKLOPWnd::TOF_DinKLOPWnd()
    : TDynamicsForm(QStringLiteral("Динамика изменения объемов образования отходов по классам опасности"), 1, false,
                    QStringLiteral("KL_OP"), QStringLiteral("KL_OPS"), QStringLiteral("Класс опасности"),
                    QStringLiteral("КО"), 40)
{
    setObjectName(QStringLiteral("OF_DinKLOPWnd"));
}

TOF_DinFKLOPWnd::TOF_DinFKLOPWnd()
    : TDynamicsForm(QStringLiteral("Динамика изменения объемов образования отходов по предприятию (по классам опасности)"),
                    1, true, QStringLiteral("KL_OP"), QStringLiteral("KL_OPS"), QStringLiteral("Класс опасности"),
                    QStringLiteral("КО"), 40)
{
    setObjectName(QStringLiteral("OF_DinFKLOPWnd"));
}

TOF_DynWasteWnd::TOF_DynWasteWnd()
    : TDynamicsForm(QStringLiteral("Динамика изменения объемов отходов по видам отходов"), 2, false, QStringLiteral("KTV"),
                    QStringLiteral("KTV"), QStringLiteral("Код"), QStringLiteral("Код"), 90)
{
    setObjectName(QStringLiteral("OF_DynWasteWnd"));
}

TOF_DynFWasteWnd::TOF_DynFWasteWnd()
    : TDynamicsForm(QStringLiteral("Динамика изменения объемов образования отходов во предприятиям (по видам отходов)"), 2,
                    true, QStringLiteral("KL_OP"), QStringLiteral("KTV"), QStringLiteral("Код"), QStringLiteral("Код"), 90)
{
    setObjectName(QStringLiteral("OF_DynFWasteWnd"));
}

void RegisterDynamicsWindows()
{
    RegisterWindowFactory(QStringLiteral("TOF_DinKLOPWnd"), [](const QVariantList&) -> TVestraForm* { return new TOF_DinKLOPWnd; });
    RegisterWindowFactory(QStringLiteral("TOF_DinFKLOPWnd"), [](const QVariantList&) -> TVestraForm* { return new TOF_DinFKLOPWnd; });
    RegisterWindowFactory(QStringLiteral("TOF_DynWasteWnd"), [](const QVariantList&) -> TVestraForm* { return new TOF_DynWasteWnd; });
    RegisterWindowFactory(QStringLiteral("TOF_DynFWasteWnd"), [](const QVariantList&) -> TVestraForm* { return new TOF_DynFWasteWnd; });
}

}   // namespace waste
