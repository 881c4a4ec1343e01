#include "modules/form4/ui/FormfourPL.h"

#include "modules/form4/core/FormfourPrint.h"
#include "modules/form4/core/FormfourRows.h"
#include "modules/form4/core/FormfourXml.h"
#include "modules/form4/ui/DocFormUnit.h"
#include "modules/form4/ui/FormfourReports.h"
#include "modules/form4/ui/FormfourXmlFile.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/CBTreeView.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/TitlePanel.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace formfour {

namespace {

// The old layout's fields by section page: the field and its caption.
struct TZField
{
    int Z;
    const char* Caption;
};

const TZField CostFields[] = {
    {1, "010 Текущие затраты на охрану окружающей среды, всего"},
    {2, "011 из них амортизационные отчисления"},
    {3, "020 на охрану и рациональное использование водных ресурсов"},
    {4, "021 из них оплата услуг по приему и очистке сточных вод"},
    {5, "030 на охрану атмосферного воздуха"},
    {6, "040 на охрану окружающей среды от вредного воздействия отходов"},
    {7, "041 из них оплата услуг по приему, хранению и уничтожению отходов"},
    {8, "050 на рекультивацию земель"},
};
const TZField RepairFields[] = {
    {9, "060 Затраты на капитальный ремонт основных фондов по охране окружающей среды, всего"},
    {10, "061 по охране водных ресурсов"},
    {11, "062 по охране атмосферного воздуха"},
    {12, "063 по обращению с отходами"},
    {13, "070 Среднегодовая стоимость основных фондов по охране окружающей среды, всего"},
    {14, "071 по охране водных ресурсов"},
    {15, "072 по охране атмосферного воздуха"},
    {16, "073 по обращению с отходами"},
    {35, "074 Расчетная базовая сумма платежей"},
};
const TZField PaymentFields[] = {
    {17, "080 Плата за допустимые выбросы (сбросы, размещение отходов), всего"},
    {18, "081 в водные объекты"}, {19, "082 в атмосферный воздух"}, {20, "083 размещение отходов"},
    {21, "084 в подземные горизонты"},
    {22, "090 Плата за сверхнормативные выбросы (сбросы, размещение отходов), всего"},
    {23, "091 в водные объекты"}, {24, "092 в атмосферный воздух"}, {25, "093 размещение отходов"},
    {26, "094 в подземные горизонты"},
    {27, "100 Плата за допустимые и сверхнормативные выбросы, всего"},
    {28, "110 Суммы, взысканные по искам и штрафам за ущерб"},
};
constexpr int TotalFields[] = {1, 9, 13, 17, 22, 27};
// Shown only for the years before 2010.
constexpr int EarlyFields[] = {2, 13, 14, 15, 16, 35};

const QStringList Columns412 = {
    QStringLiteral("3 Текущие затраты, всего"), QStringLiteral("4 из них за счет собственных средств"),
    QStringLiteral("5 Материальные затраты"), QStringLiteral("6 Затраты на оплату труда"),
    QStringLiteral("7 Оплата услуг природоохранного назначения"),
    QStringLiteral("8 Затраты на капитальный ремонт основных фондов"),
    QStringLiteral("9 Выручка от продажи побочной продукции"),
};
const QString CostGroup = QStringLiteral("Из гр. 3 состав текущих затрат по основным видам");

QStringList Columns399(int first)
{
    const QStringList names = {
        QStringLiteral("Текущие затраты, всего"), QStringLiteral("из них за счет собственных средств"),
        QStringLiteral("Материальные затраты"), QStringLiteral("Затраты на оплату труда"),
        QStringLiteral("Оплата услуг природоохранного назначения"),
        QStringLiteral("Амортизационные отчисления на восстановление основных фондов по охране окружающей среды"),
        QStringLiteral("Затраты на капитальный ремонт основных фондов"),
        QStringLiteral("Выручка от продажи побочной продукции"),
    };
    QStringList titles;
    for (int i = 0; i < names.size(); ++i)
        titles << QString::number(first + i) + QLatin1Char(' ') + names[i];
    return titles;
}

bool IsTotal(int z)
{
    return std::find(std::begin(TotalFields), std::end(TotalFields), z) != std::end(TotalFields);
}

double FieldValue(TDataSet* dataSet, int z)
{
    TField* field = dataSet->FindField(QStringLiteral("Z%1").arg(z));
    return field && !field->IsNull() ? field->AsFloat() : 0.0;
}

}   // namespace

TF_04OC1F::TF_04OC1F(TDocForm* frame, TLayoutMode mode) : TVestraForm(frame, true), Mode(mode), frame_(frame)
{
    setObjectName(QStringLiteral("F_04OC1F"));
    setWindowTitle(QStringLiteral("Сведения о текущих затратах на охрану окружающей среды, экологических и "
                                  "природоохранных платежах"));
    QVBoxLayout* content = CreateDocPanel();

    auto* bar = new QToolBar(DocPanel);
    bar->setObjectName(QStringLiteral("ToolBar"));
    SaveButton = AddBarButton(bar, "SaveButton", QStringLiteral("Сохранить"));
    FormButton = AddBarButton(bar, "FormButton", QStringLiteral("Формирование"));
    auto* formMenu = new QMenu(FormButton);
    formMenu->addAction(QStringLiteral("Сводная информация из базы"), this, [this] { FillFromDatabase(); });
    formMenu->addAction(QStringLiteral("Суммирование по подразделениям"), this, [this] { SumSubdivisions(); });
    FormButton->setMenu(formMenu);
    FormButton->setPopupMode(QToolButton::InstantPopup);
    ControlButton = AddBarButton(bar, "ControlButton", QStringLiteral("Контроль"));
    ControlButton->setVisible(false);
    PrintButton = AddBarButton(bar, "PrintButton", QStringLiteral("Печать"));
    content->addWidget(bar);

    PrintMenu = new QMenu(QStringLiteral("Печать"), this);
    const std::pair<int, bool> orders[] = {{339, true}, {451, true}, {399, true}, {412, true}, {545, false},
                                           {387, false}, {344, false}, {540, false}, {309, false}, {319, false}};
    for (const auto& [order, shown] : orders) {
        const QString date = OrderDate(order);
        QAction* item = PrintMenu->addAction(
            QStringLiteral("Печатная форма по приказу № %1%2").arg(order).arg(date.isEmpty() ? QString() : QStringLiteral(" от ") + date + QStringLiteral(" г.")));
        item->setObjectName(QStringLiteral("Print%1").arg(order));
        item->setVisible(shown);
        if (order != 451)   // the item of order 451 does nothing
            connect(item, &QAction::triggered, this, [this, order = order] { PrintForm(order); });
    }
    PrintButton->setMenu(PrintMenu);
    PrintButton->setPopupMode(QToolButton::InstantPopup);
    ServiceMenu = new QMenu(QStringLiteral("Сервис"), this);
    // no exchange of the form's own is defined, only the statistics exports below
    for (const char* none : {"Выгрузка данных", "Загрузка данных"})
        ServiceMenu->addAction(QString::fromUtf8(none))->setEnabled(false);
    ServiceMenu->addAction(QStringLiteral("XML выгрузка для Росстата"), this, [this] { WriteXml(GeneralXml); });
    ServiceMenu->addAction(QStringLiteral("XML выгрузка для Росстата по № 545 от 24.08.2017"), this,
                           [this] { WriteXml(Order545Xml); });
    HelpMenu = new QMenu(QStringLiteral("Помощь"), this);
    HelpMenu->addAction(QStringLiteral("Руководство пользователя"), this,
                        [] { ShowHelp(QStringLiteral("4oc"), QStringLiteral("Instr 4-oc.htm")); });
    HelpMenu->addAction(QStringLiteral("Нормативная документация"), this, [this] {
        ShowHelp(QStringLiteral("4oc"), Mode == Order399 ? QStringLiteral("Pr399_24.htm") : QStringLiteral("Pr412.htm"));
    });

    OldRow = CreateDataSet();
    oldSource_ = new TDataSource(OldRow);
    Rows = CreateDataSet();
    rowsSource_ = new TDataSource(Rows);

    Pages = new QStackedWidget(DocPanel);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->addWidget(buildOldLayout());
    Pages->addWidget(buildRowLayout412());
    Pages->addWidget(buildRowLayout399());
    content->addWidget(Pages, 1);

    connect(SaveButton, &QToolButton::clicked, this, [this] { SaveOldRow(); });
    connect(FormButton, &QToolButton::clicked, this, [this] { FillFromDatabase(); });
    connect(ControlButton, &QToolButton::clicked, this, [this] { PrintControl(); });
    SaveButton->setEnabled(false);
}

TF_04OC1F::~TF_04OC1F()
{
    for (TKVGrid* grid : Grids)
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : ZEdits)
        edit->SetDataSource(nullptr);
    delete oldSource_;
    delete rowsSource_;
}

QWidget* TF_04OC1F::buildOldLayout()
{
    OldSections = new QTabWidget;
    OldSections->setObjectName(QStringLiteral("OldSections"));
    // a block of fields; a page holds one or, in a tall window, the first two
    const auto block = [this](const TZField* begin, const TZField* end) {
        auto* body = new QWidget;
        auto* form = new QFormLayout(body);
        for (const TZField* field = begin; field != end; ++field) {
            TDBEdit* edit = BoundEdit(body, oldSource_, QStringLiteral("Z%1").arg(field->Z), IsTotal(field->Z), 120);
            ZEdits.insert(field->Z, edit);
            auto* caption = new QLabel(QString::fromUtf8(field->Caption), body);
            caption->setObjectName(QStringLiteral("Z%1Label").arg(field->Z));
            caption->setWordWrap(true);
            form->addRow(caption, edit);
            if (field->Z == 3 || field->Z == 5 || field->Z == 6 || field->Z == 8)
                connect(edit, &TDBEdit::editingFinished, this, [this] {
                    if (OldRow->State() == dsEdit || OldRow->State() == dsInsert) {
                        OldRow->Post();
                        OldRow->Edit();
                    }
                });
        }
        return body;
    };
    const auto page = [this](const QString& title, QWidget* content) {
        auto* scroll = new QScrollArea;
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        layout->addWidget(content);
        layout->addStretch(1);
        scroll->setWidget(body);
        scroll->setWidgetResizable(true);
        OldSections->addTab(scroll, title);
        return layout;
    };
    costPage_ = page(QStringLiteral("Строки 010 - 050"), block(std::begin(CostFields), std::end(CostFields)));
    repairBlock_ = block(std::begin(RepairFields), std::end(RepairFields));
    repairPage_ = page(QStringLiteral("Строки 060 - 074"), repairBlock_);
    page(QStringLiteral("Строки 080 - 110"), block(std::begin(PaymentFields), std::end(PaymentFields)));

    OldRow->SetTablename(QStringLiteral("F04OC"));
    OldRow->ForcedRefresh = true;
    OldRow->OnNewRecord = [this](TDataSet* dataSet) {
        dataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
        dataSet->FieldByName(QStringLiteral("REG"))->SetAsString(Reg());
        dataSet->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Year());
    };
    OldRow->AfterPost = [this](TDataSet*) {
        CheckLimits();
        SaveButton->setEnabled(true);
    };
    oldSource_->OnDataChange = [this](TDataSource*, TField*) {
        if (!loading_ && OldRow->Modified() && Reg().size() > 3)
            SaveButton->setEnabled(true);
    };
    return OldSections;
}

TKVGrid* TF_04OC1F::addGrid(QWidget* page, int firstValue, int values, const QStringList& titles, const QString& group)
{
    auto* layout = new QVBoxLayout(page);
    auto* header = new QWidget(page);
    header->setObjectName(QStringLiteral("Header%1").arg(Grids.size()));
    header->setFixedHeight(group.isEmpty() ? 60 : 100);
    auto* grid = new TKVGrid(page);
    grid->setObjectName(QStringLiteral("Grid%1").arg(Grids.size()));
    grid->SetDataSource(rowsSource_);
    grid->SetOptions(grid->Options() & ~TGridOptions(dgTitles));   // the header panels stand above it
    const auto titlePanel = [](QWidget* parent, const QString& caption, int tag) {
        auto* panel = new TTitlePanel(parent);
        panel->SetCaption(caption);
        SetControlTag(panel, tag);
        SetControlTag(panel->Label(), -1);   // the caption is no column of the header
        return panel;
    };
    AddGridColumn(grid, QStringLiteral("ID"), QStringLiteral("№ стр."), QString(), true);
    AddGridColumn(grid, QStringLiteral("NAME"), QStringLiteral("Наименование направлений "), QString(), true);
    titlePanel(header, QStringLiteral("№ стр."), 0)->setGeometry(0, 0, 40, header->height());
    titlePanel(header, QStringLiteral("Наименование направлений "), 1)->setGeometry(40, 0, 200, header->height());
    TTitlePanel* groupPanel = group.isEmpty() ? nullptr : titlePanel(header, group, -2);
    if (groupPanel)
        groupPanel->SetLabelLayout(Qt::AlignTop);   // its columns' panels stand below the caption
    for (int i = 0; i < values; ++i) {
        const QString field = QStringLiteral("VAL%1").arg(firstValue + i);
        AddGridColumn(grid, field, titles.value(i), titles.value(i));
        // a group heads the cost columns after the first two of the part
        const bool grouped = groupPanel && i >= 2 && i < 4;
        TTitlePanel* panel = titlePanel(grouped ? groupPanel : header, titles.value(i), i + 2);
        panel->setGeometry(0, grouped ? 40 : 0, 80, grouped ? 60 : header->height());
    }
    if (groupPanel)
        groupPanel->setGeometry(0, 0, 160, header->height());
    grid->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor&, QColor& background, bool) {
        const bool fixed = !field || field->FieldName == QLatin1String("ID") || field->FieldName == QLatin1String("NAME")
                           || Rows->FieldByName(QStringLiteral("NOEDIT"))->AsInteger() == 1;
        background = palette().color(fixed ? QPalette::Midlight : QPalette::Base);
    };
    grid->setProperty("header", QVariant::fromValue<QObject*>(header));
    layout->addWidget(header);
    layout->addWidget(grid, 1);
    Grids.push_back(grid);
    return grid;
}

QWidget* TF_04OC1F::buildRowLayout412()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    Section412 = new QTabWidget(page);
    Section412->setObjectName(QStringLiteral("Section412"));
    auto* section1 = new QWidget;
    auto* section1Layout = new QVBoxLayout(section1);
    auto* sectorRow = new QHBoxLayout;
    sectorRow->addWidget(new QLabel(QStringLiteral("Сектор"), section1));
    SectorBox = new QComboBox(section1);
    SectorBox->setObjectName(QStringLiteral("SectorBox"));
    SectorBox->addItems({QString(), QStringLiteral("25 - коммерческий сектор"),
                         QStringLiteral("26 - сектор производителей специализированных услуг по охране окружающей среды")});
    sectorRow->addWidget(SectorBox, 1);
    section1Layout->addLayout(sectorRow);
    Parts412 = new QTabWidget(section1);
    Parts412->setObjectName(QStringLiteral("Parts412"));
    auto* part1 = new QWidget;
    auto* part2 = new QWidget;
    addGrid(part1, 1, 4, Columns412.mid(0, 4), CostGroup);
    addGrid(part2, 5, 3, Columns412.mid(4, 3), QString());
    Parts412->addTab(part1, QStringLiteral("Часть 1"));
    Parts412->addTab(part2, QStringLiteral("Часть 2"));
    section1Layout->addWidget(Parts412, 1);
    Section412->addTab(section1, QStringLiteral("Текущие затраты на охрану окружающей среды и выручка (поступления) от "
                                                "продажи побочной продукции"));
    auto* section2 = new QWidget;
    addGrid(section2, 1, 1, {QStringLiteral("Фактически выплачено за год, тыс. руб")}, QString());
    Section412->addTab(section2, QStringLiteral("Плата за негативное воздействие на окружающую среду (экологические платежи)"));
    layout->addWidget(Section412);
    connect(Section412, &QTabWidget::currentChanged, this, [this] { applySectionFilter(); ResizeForm(); });
    connect(SectorBox, &QComboBox::currentIndexChanged, this, [this](int index) { sectorChanged(index); });
    return page;
}

QWidget* TF_04OC1F::buildRowLayout399()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    Parts399 = new QTabWidget(page);
    Parts399->setObjectName(QStringLiteral("Parts399"));
    auto* part1 = new QWidget;
    auto* part2 = new QWidget;
    addGrid(part1, 1, 8, Columns399(3), CostGroup);
    addGrid(part2, 9, 8, Columns399(11), CostGroup);
    Parts399->addTab(part1, QStringLiteral("Часть 1 Для собственных нужд (кроме предоставления специализированных "
                                           "природоохранных услуг)"));
    Parts399->addTab(part2, QStringLiteral("Часть 2 Специализированные природоохранные услуги"));
    layout->addWidget(Parts399);

    Rows->CanInsert = false;
    Rows->CanDelete = false;
    // a computed row is read-only in every grid; ID and Name are read-only columns
    Rows->AfterScroll = [this](TDataSet* dataSet) {
        const bool fixed = dataSet->FieldByName(QStringLiteral("NOEDIT"))->AsInteger() == 1;
        for (TKVGrid* grid : Grids)
            grid->ReadOnly = fixed;
    };
    Rows->AfterPost = [this](TDataSet*) { QTimer::singleShot(0, this, [this] { afterRowsPost(); }); };
    Rows->SetOnFilterRecord([this](TDataSet* dataSet, bool& accept) {
        const int section = Mode == Order399 ? 1 : Section412->currentIndex() + 1;
        accept = dataSet->FieldByName(QStringLiteral("IND"))->AsInteger() / 100 == section;
    });
    for (TKVGrid* grid : Grids)
        grid->installEventFilter(this);
    return page;
}

bool TF_04OC1F::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (Rows->State() == dsEdit || Rows->State() == dsInsert)) {
            try {
                Rows->Post();
            } catch (...) {   // a value the field refuses: said, and the row stays in edit
                ShowCurrentException(this);
                return true;
            }
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

int TF_04OC1F::ShownPage() const
{
    return Pages->currentIndex();
}

void TF_04OC1F::SetInit()
{
    Section412->setCurrentIndex(0);
    Parts412->setCurrentIndex(0);
}

void TF_04OC1F::SchemaSync()
{
    if (KODP().isEmpty())
        return;
    loading_ = true;
    Pages->setCurrentIndex(LayoutOfYear(Year()));
    SaveButton->setVisible(Mode == OldLayout);
    if (Mode == OldLayout)
        openOldRow();
    else
        openRows();
    loading_ = false;
}

void TF_04OC1F::openRows()
{
    Rows->Close();
    Rows->SelectSQL().SetText(RowLayoutSelect(Mode));
    Rows->ModifySQL().SetText(RowLayoutModify(Mode));
    Rows->Params().ParamByName(QStringLiteral("KODP")).SetAsString(KODP());
    Rows->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(Year());
    Rows->SetFiltered(true);
    Rows->Open();
    const int sector = SectorCode(KODP(), Year());
    const QSignalBlocker quiet(SectorBox);
    SectorBox->setCurrentIndex(sector == 25 ? 1 : sector == 26 ? 2 : 0);
}

void TF_04OC1F::openOldRow()
{
    OldRow->Close();
    oldEntered_ = OldLayoutEntered(KODP(), Reg());
    const QString hint = QStringLiteral("Перенос данных из раздела \"Расчет платы \n\rза негативное воздействие на "
                                        "окружающую среду");
    OldRow->SelectSQL().SetText(oldEntered_ ? OldLayoutSelect() : OldLayoutSumSelect());
    OldRow->AutoGen = oldEntered_;
    OldRow->CanEdit = oldEntered_;
    OldRow->CanInsert = oldEntered_;
    OldRow->CanDelete = false;
    OldRow->Params().ParamByName(QStringLiteral("KODP")).SetAsString(KODP());
    OldRow->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(Year());
    OldRow->Params().ParamByName(QStringLiteral("REG")).SetAsString(Reg());
    OldRow->Open();
    FormButton->setEnabled(oldEntered_);
    FormButton->setToolTip(oldEntered_ ? hint : QString());
    if (oldEntered_ && OldRow->IsEmpty()) {
        OldRow->Append();
        OldRow->Post();
    }
    for (auto edit = ZEdits.begin(); edit != ZEdits.end(); ++edit) {
        const bool early = std::find(std::begin(EarlyFields), std::end(EarlyFields), edit.key()) != std::end(EarlyFields);
        edit.value()->setVisible(!early || Year() < 2010);
        if (QLabel* caption = findChild<QLabel*>(QStringLiteral("Z%1Label").arg(edit.key())))
            caption->setVisible(!early || Year() < 2010);
        edit.value()->setReadOnly(!oldEntered_ || IsTotal(edit.key()));
        edit.value()->setStyleSheet(oldEntered_ ? QString() : QStringLiteral("background: palette(button)"));
    }
    SaveButton->setEnabled(false);
    if (oldEntered_)
        OldRow->Edit();
    CheckLimits();
}

void TF_04OC1F::CheckLimits()
{
    const std::pair<int, int> limits[] = {{2, 1}, {4, 3}, {7, 6}};
    for (const auto& [part, whole] : limits) {
        const bool over = OldRow->Active() && FieldValue(OldRow, part) > FieldValue(OldRow, whole);
        ZEdits[part]->setStyleSheet(over ? QStringLiteral("background: red")
                                         : oldEntered_ ? QString() : QStringLiteral("background: palette(button)"));
        ZEdits[part]->setProperty("overLimit", over);
    }
}

void TF_04OC1F::SaveOldRow()
{
    if (!OldRow->Active())
        return;
    if (OldRow->State() != dsEdit && OldRow->State() != dsInsert)
        OldRow->Edit();
    for (const char* name : {"KODP", "REG"})
        if (TField* field = OldRow->FieldByName(QLatin1String(name)); field->AsString().isEmpty())
            field->SetAsString(QLatin1String(name) == QLatin1String("KODP") ? KODP() : Reg());
    if (TField* year = OldRow->FieldByName(QStringLiteral("YEAR_")); year->IsNull())
        year->SetAsInteger(Year());
    OldRow->Post();
    mdm::DM->MainTR.CommitRetaining();
    SaveButton->setEnabled(false);
}

void TF_04OC1F::CheckSave()
{
    if (Reg().size() <= 3 || !SaveButton->isEnabled())
        return;
    if (ShowMessageBox(QStringLiteral("Введенные данные не сохранены. Сохранить?"), QStringLiteral("Предупреждение"),
                       QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes) {
        SaveOldRow();
    } else {
        if (OldRow->State() == dsEdit || OldRow->State() == dsInsert)
            OldRow->Cancel();
        mdm::DM->MainTR.RollbackRetaining();
        SaveButton->setEnabled(false);
    }
}

void TF_04OC1F::CloseForm()
{
    CheckSave();
    if (frame_ && frame_->PrTreeView)
        frame_->PrTreeView->OnNodeDataExists = nullptr;
    OldRow->Close();
    Rows->Close();
}

void TF_04OC1F::applySectionFilter()
{
    if (Rows->Active())
        Rows->Refresh();
}

void TF_04OC1F::afterRowsPost()
{
    mdm::DM->MainTR.CommitRetaining();
    Rows->ReQueryAndRelocate(QStringLiteral("IND"));
}

void TF_04OC1F::sectorChanged(int index)
{
    WriteSector(KODP(), Year(), index == 1 ? 25 : index == 2 ? 26 : 0);
}

void TF_04OC1F::FillFromDatabase()
{
    formfour::FillFromDatabase(KODP(), Year(), Reg());
    if (OldRow->Active())
        OldRow->ReQuery();
    if (Rows->Active())
        Rows->ReQueryAndRelocate(QStringLiteral("IND"));
}

void TF_04OC1F::SumSubdivisions()
{
    formfour::SumSubdivisions(KODP(), Year(), KODPs());
    SchemaSync();
}

void TF_04OC1F::PrintForm(int order)
{
    CheckSave();
    RunFormPrint(FormPrintOf(order, KODP(), Year(), Reg()));
}

void TF_04OC1F::PrintControl()
{
    CheckSave();
    RunFormPrint(ControlPrintOf(KODP(), Year(), Reg()));
}

void TF_04OC1F::WriteXml(int variant)
{
    WriteFormXmlFile(KODP(), Year(), variant, this);
}

void TF_04OC1F::ResizeForm()
{
    // a window of 816 pixels and more shows section 1 of the old layout on one page
    const bool tall = (DocPanel ? DocPanel->window() : window())->height() >= 816;
    QBoxLayout* home = tall ? costPage_ : repairPage_;
    if (repairBlock_->parentWidget() != home->parentWidget()) {
        home->insertWidget(home->count() - 1, repairBlock_);
        OldSections->setTabText(0, tall ? QStringLiteral("Строки 010 - 074") : QStringLiteral("Строки 010 - 050"));
        OldSections->setTabVisible(1, !tall);
    }

    const int weights412[] = {0, 2, 1, 1, 1, 1, 1, 1, 1};
    for (std::size_t i = 0; i < Grids.size(); ++i) {
        TKVGrid* grid = Grids[i];
        std::vector<int> weights;
        if (i == 2)
            weights = {0, 3, 1};
        else if (i < 2)
            weights.assign(std::begin(weights412), std::end(weights412));
        else
            weights = {0, 2, 1, 1, 1, 1, 1, 1, 1, 1};
        FitGridColumns(grid, weights, qobject_cast<QWidget*>(grid->property("header").value<QObject*>()));
    }
}

}   // namespace formfour
