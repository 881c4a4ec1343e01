#include "modules/hazard/ui/categories/DustMassWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/DustMassFormulas.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"
#include "modules/hazard/ui/categories/RoomCalculatorEntries.h"
#include "modules/hazard/ui/releases/DetailTable.h"

#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/WaitWindow.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/TextRoutines.h"
#include "platform/ui/DBGridColumns.h"

#include "platform/data/Field.h"
#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

bool Asks(QWidget* parent, const QString& text)
{
    return QMessageBox(QMessageBox::Question, QStringLiteral("Вопрос..."), text,
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent)
               .exec() == QMessageBox::Yes;
}

// The equipment grid's columns of each kind of dust-formation calculation.
void SetEquipmentColumns(TKVGrid* grid, TDustFormation kind)
{
    if (kind == TDustFormation::Measured)
        SetGridColumns(grid, {{"NAME", "Наименование", "Наименование оборудования", 200},
                              {"VAR1", "Fi1, м2", "Труднодоступная для пылеуборки площадь, м2", 70},
                              {"VAR3", "Fi2, м2", "Доступная для пылеуборки площадь, м2", 70},
                              {"VAR4", "Gi1, кг/(м2*с)", "Интенсивность пылеотложений на труднодоступных  площадях", 70},
                              {"VAR5", "Gi2, кг/(м2*с)", "Интенсивность пылеотложений на доступных  площадях", 70}});
    else
        SetGridColumns(grid, {{"NAME", "Наименование", "Наименование оборудования", 200},
                              {"VAR1", "Мi1, кг",
                               "Масса пыли, выделяемая единицей пылящего оборудования за  период времени между генеральными "
                               "пылеуборками, кг", 70},
                              {"VAR3", "Мi2, кг",
                               "Масса пыли, выделяемая единицей пылящего оборудования за  период времени между текущими "
                               "пылеуборками, кг", 70}});
}

QString DustMassHelpTopic(int tag)
{
    // Opened with task 5011 the module reads the later standard, otherwise the order.
    static const std::pair<const char*, const char*> topics[] = {
        {"GOST047_12.htm#p06", "182.htm#sub_1032"}, {"GOST047_12.htm#p23", "182.htm#sub_1035"},
        {"GOST047_12.htm#p24", "182.htm#sub_1033"}, {"GOST047_12.htm#p26", "182.htm#sub_1034"},
        {"GOST047_12.htm#p22", "182.htm#sub_1036"}, {"GOST047_12.htm#p25", "182.htm#sub_1033"}};
    if (tag < 1 || tag > 6)
        return QString();
    const auto& [standard, order] = topics[tag - 1];
    return QString::fromLatin1(Heldra.TaskNumber == 5011 ? standard : order);
}

}   // namespace

TDustMassWnd::TDustMassWnd()
    : TCalculatorWnd(QStringLiteral("DustMassWnd"), QStringLiteral("Расчет массы взвешенной в объеме помещения пыли"))
{
    AddSubstanceLine(QStringLiteral("Пылящее вещество:"), false);
    findChild<QAction*>(QStringLiteral("ZVInfoItem"))->setText(QStringLiteral("Доп. инф."));
    findChild<QAction*>(QStringLiteral("ZVFillItem"))->setVisible(false);   // the window takes nothing from the reference
    FormulaBox()->addWidget(new QLabel(QStringLiteral("Расчетную массу взвешенной в объеме помещения пыли m, кг, образовавшейся "
                                                      "в результате аварийной ситуации, определяют по формуле"),
                                       this));
    AddFormula(QStringLiteral("MainFormula"),
               QStringLiteral("m \\ = \\ min \\{ m _вз + m _ав ; \\ \\rho _ст \\cdot V _ав / Z \\}"));

    auto* header = new QGridLayout;
    const auto headerEdit = [this, header](int row, int column, const QString& caption, const char* objectName) {
        auto* label = new QLabel(caption, this);
        header->addWidget(label, row, column);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(objectName));
        edit->setReadOnly(true);
        header->addWidget(edit, row, column + 1);
        return std::pair{label, edit};
    };
    signaEdit_ = headerEdit(0, 0, QStringLiteral("Шифр аварии:"), "SignaEdit").second;
    dateEdit_ = headerEdit(0, 2, QStringLiteral("Дата:"), "DateEdit").second;
    std::tie(TimeLabel, TimeEdit) = headerEdit(0, 4, QStringLiteral("Время:"), "TimeEdit");
    placeEdit_ = headerEdit(1, 0, QStringLiteral("Место аварии:"), "PlaceEdit").second;
    noteEdit_ = headerEdit(2, 0, QStringLiteral("Описание:"), "NoteEdit").second;
    header->setColumnStretch(1, 1);
    InputGrid()->addLayout(header, 0, 0, 1, 4);

    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("PageControl"));
    InputGrid()->addWidget(Pages, 1, 0, 1, 4);

    settlingGrid_ = AddInputPage(Pages, QStringLiteral("Пылеобразование"));
    auto* kindLine = new QHBoxLayout;
    kindLine->addWidget(new QLabel(QStringLiteral("Вид расчета:"), this));
    KindBox = new QComboBox(this);
    KindBox->setObjectName(QStringLiteral("ComboBox"));
    KindBox->addItems({QStringLiteral("от единицы оборудования"), QStringLiteral("экспериментально")});
    KindBox->setCurrentIndex(-1);
    kindLine->addWidget(KindBox, 1);
    auto* kindHelp = new QToolButton(this);
    kindHelp->setObjectName(QStringLiteral("Local05Hlp"));
    kindHelp->setText(QStringLiteral("?"));
    connect(kindHelp, &QToolButton::clicked, this, [this] { OpenHelp(DustMassHelpTopic(5)); });
    kindLine->addWidget(kindHelp);
    settlingGrid_->addLayout(kindLine, 0, 0, 1, 4);
    firstFormula_ = new TMathLabel(this);
    secondFormula_ = new TMathLabel(this);
    legend_ = new TMathLabel(this);
    settlingGrid_->addWidget(firstFormula_, 1, 0, 1, 4);
    settlingGrid_->addWidget(secondFormula_, 2, 0, 1, 4);
    settlingGrid_->addWidget(legend_, 3, 0, 1, 4);
    equipment_ = std::make_unique<TDetailTable>(this, QStringLiteral("HELDRA_ADDONS"), QString(),
                                                std::initializer_list<TGridColumnSpec>{});
    equipment_->Grid->setObjectName(QStringLiteral("KVGrid"));
    SetEquipmentColumns(equipment_->Grid, TDustFormation::ByEquipment);
    settlingGrid_->addWidget(equipment_->Grid, 4, 0, 1, 4);
    auto* equipmentButtons = new QHBoxLayout;
    auto* addButton = new QToolButton(this);
    addButton->setObjectName(QStringLiteral("AddAct"));
    addButton->setText(QStringLiteral("Ввод"));
    addButton->setPopupMode(QToolButton::InstantPopup);
    auto* addMenu = new QMenu(addButton);
    addMenu->addAction(QStringLiteral("Из справочника \"Оборудование\""), this,
                       ShowingErrors(this, [this] { AddEquipmentFromReference(); }));
    addMenu->addAction(QStringLiteral("Ручной ввод"), this, ShowingErrors(this, [this] { AddManualEquipment(); }));
    addButton->setMenu(addMenu);
    addButton->setShortcut(QKeySequence(Qt::Key_Insert));
    equipmentButtons->addWidget(addButton);
    auto* deleteButton = new QPushButton(QStringLiteral("Удалить"), this);
    deleteButton->setObjectName(QStringLiteral("DelAct"));
    deleteButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    connect(deleteButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { DelActExecute(); }));
    equipmentButtons->addWidget(deleteButton);
    equipmentButtons->addStretch(1);
    settlingGrid_->addLayout(equipmentButtons, 5, 0, 1, 4);
    AddEdit(QStringLiteral("TOP_Edit"), QStringLiteral("τ1 - время между генеральными пылеуборками:"), QStringLiteral("TOP_"),
            QStringLiteral("с"), false, settlingGrid_);
    AddEdit(QStringLiteral("LEFT_Edit"), QStringLiteral("τ2 - время между текущими пылеуборками:"), QStringLiteral("LEFT_"),
            QStringLiteral("с"), false, settlingGrid_);
    AddEdit(QStringLiteral("HEdit"), QStringLiteral("α - доля пыли, удаляемая вытяжной вентиляцией:"), QStringLiteral("H"), QString(),
            false, settlingGrid_);
    AddEdit(QStringLiteral("DEdit"), QStringLiteral("β1 - доля пыли, оседающая на труднодоступных поверхностях:"), QStringLiteral("D"),
            QString(), false, settlingGrid_);
    AddEdit(QStringLiteral("DTEdit"), QStringLiteral("β2 - доля пыли, оседающая на доступных поверхностях:"), QStringLiteral("DT"),
            QString(), false, settlingGrid_);
    AddEdit(QStringLiteral("S1Edit"), QStringLiteral("M1:"), QStringLiteral("S1"), QStringLiteral("кг"), true, settlingGrid_);
    AddEdit(QStringLiteral("S2Edit"), QStringLiteral("M2:"), QStringLiteral("S2"), QStringLiteral("кг"), true, settlingGrid_);
    AddLineButton(QStringLiteral("Local03Cnt"), QStringLiteral("="), [this] { CntByNmb(0); }, settlingGrid_);

    whirledGrid_ = AddInputPage(Pages, QStringLiteral("Взвихрившаяся пыль"));
    AddEdit(QStringLiteral("K3Edit"), QStringLiteral("m1 - пыль на труднодоступных поверхностях:"), QStringLiteral("K3"),
            QStringLiteral("кг"), false, whirledGrid_);
    AddEdit(QStringLiteral("K4Edit"), QStringLiteral("m2 - пыль на доступных поверхностях:"), QStringLiteral("K4"), QStringLiteral("кг"),
            false, whirledGrid_);
    AddEdit(QStringLiteral("K1Edit"), QStringLiteral("Kг - доля горючей пыли в общей массе отложений:"), QStringLiteral("K1"), QString(),
            false, whirledGrid_);
    AddEdit(QStringLiteral("K2Edit"), QStringLiteral("Kу - коэффициент эффективности пылеуборки:"), QStringLiteral("K2"), QString(),
            false, whirledGrid_);
    AddLineButton(QStringLiteral("Sel01Act"), QStringLiteral("..."), [this] {
        coefficientMenu(QStringLiteral("K2"),
                        {{"0,6 - при сухой  пылеуборке (ручной)", 0.6},
                         {"0,7 - при влажной пылеуборке (ручной)", 0.7},
                         {"0,9 - при механизированной вакуумной пылеуборке для ровного пола", 0.9},
                         {"0,7 - при механизированной вакуумной пылеуборке для для пола с выбоинами (до 5% площади)", 0.7}});
    }, whirledGrid_);
    AddEdit(QStringLiteral("QE1Edit"), QStringLiteral("mп - масса отложившейся пыли к моменту аварии:"), QStringLiteral("QE1"),
            QStringLiteral("кг"), true, whirledGrid_);
    addHelpButton(QStringLiteral("Local01Hlp"), 2, whirledGrid_);
    AddEdit(QStringLiteral("K5Edit"), QStringLiteral("Kвз - доля отложений, способных перейти во взвешенное состояние:"),
            QStringLiteral("K5"), QString(), false, whirledGrid_);
    addHelpButton(QStringLiteral("Local04Hlp"), 6, whirledGrid_);
    AddEdit(QStringLiteral("QE2Edit"), QStringLiteral("mвз - масса взвихрившейся пыли:"), QStringLiteral("QE2"), QStringLiteral("кг"), true,
            whirledGrid_);
    AddLineButton(QStringLiteral("Local01Cnt"), QStringLiteral("="), [this] { CntByNmb(1); }, whirledGrid_);
    addHelpButton(QStringLiteral("Local02Hlp"), 3, whirledGrid_);

    apparatusGrid_ = AddInputPage(Pages, QStringLiteral("Пыль из аппарата"));
    AddEdit(QStringLiteral("K6Edit"), QStringLiteral("mап - масса пыли, выброшенной из аппарата:"), QStringLiteral("K6"),
            QStringLiteral("кг"), false, apparatusGrid_);
    AddEdit(QStringLiteral("K7Edit"), QStringLiteral("q - производительность подачи пыли по трубопроводам:"), QStringLiteral("K7"),
            QStringLiteral("кг/с"), false, apparatusGrid_);
    AddEdit(QStringLiteral("TEdit"), QStringLiteral("T - время отключения:"), QStringLiteral("T"), QStringLiteral("с"), false,
            apparatusGrid_);
    AddLineButton(QStringLiteral("Sel03Act"), QStringLiteral("..."), [this] {
        coefficientMenu(QStringLiteral("T"),
                        {{"времени срабатывания системы автоматики отключения трубопроводов, если вероятность отказа системы "
                          "автоматики не превышает 0,000001 в год ", -1},
                         {"120 с - если вероятность отказа системы автоматики превышает 0,000001 в год и не обеспечено "
                          "резервирование ее элементов", 120},
                         {"300 с - при ручном отключении", 300}});
    }, apparatusGrid_);
    AddEdit(QStringLiteral("NEdit"), QStringLiteral("Kп - коэффициент пыления:"), QStringLiteral("N"), QString(), false, apparatusGrid_);
    AddLineButton(QStringLiteral("Sel02Act"), QStringLiteral("..."), [this] {
        coefficientMenu(QStringLiteral("N"), {{"0.5 - для пылей с дисперсностью не менее 350 мкм", 0.5},
                                              {"1.0 - для пылей с дисперсностью менее 350 мкм", 1.0}});
    }, apparatusGrid_);
    AddEdit(QStringLiteral("Q0Edit"), QStringLiteral("mав - масса пыли, поступившей при аварии:"), QStringLiteral("Q0"),
            QStringLiteral("кг"), true, apparatusGrid_);
    AddLineButton(QStringLiteral("Local02Cnt"), QStringLiteral("="), [this] { CntByNmb(2); }, apparatusGrid_);
    addHelpButton(QStringLiteral("Local03Hlp"), 4, apparatusGrid_);

    massGrid_ = AddInputPage(Pages, QStringLiteral("Масса взвешенной пыли"));
    AddEdit(QStringLiteral("G1Edit"), QStringLiteral("mвз + mав:"), QStringLiteral("G1"), QStringLiteral("кг"), true, massGrid_);
    SignLabel = new QLabel(this);
    SignLabel->setObjectName(QStringLiteral("SignLabel"));
    massGrid_->addWidget(SignLabel, massGrid_->rowCount(), 1);
    AddEdit(QStringLiteral("K8Edit"), QStringLiteral("ρст - стехиометрическая концентрация пыли:"), QStringLiteral("K8"),
            QStringLiteral("кг/м3"), false, massGrid_);
    AddEdit(QStringLiteral("CPEdit"), QStringLiteral("Vав - расчетный объем пылевоздушного облака:"), QStringLiteral("CP"),
            QStringLiteral("м3"), false, massGrid_);
    AddEdit(QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("Z - коэффициент участия взвешенной пыли в горении:"),
            QStringLiteral("WIND_DEGREE"), QString(), false, massGrid_);
    AddLineButton(QStringLiteral("Local04cnt"), QStringLiteral("..."), [this] { DustZCntExecute(); }, massGrid_);
    AddEdit(QStringLiteral("G2Edit"), QStringLiteral("ρст · Vав / Z:"), QStringLiteral("G2"), QStringLiteral("кг"), true, massGrid_);
    AddEdit(QStringLiteral("GEdit"), QStringLiteral("m - масса взвешенной пыли:"), QStringLiteral("G"), QStringLiteral("кг"), true,
            massGrid_);

    OkButton->setText(QStringLiteral("Сохранить"));
    OkButton->setObjectName(QStringLiteral("SaveAct"));
    CancelButton->setText(QStringLiteral("Назад"));
    CancelButton->setObjectName(QStringLiteral("CloseAct"));
    CancelValue.reset();
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
        if (!HasRow())
            return;
        QMenu menu(this);
        menu.addAction(QStringLiteral("Заголовок"), this, [this] { PrintItemClick(0); });
        menu.addAction(Pages->tabText(Pages->currentIndex()), this, [this] { PrintItemClick(1); });
        menu.exec(PrintButton->mapToGlobal(QPoint(0, PrintButton->height())));
    }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { OpenHelp(DustMassHelpTopic(1)); });
    connect(KindBox, &QComboBox::activated, this,
            [this](int item) { ShowingErrors(this, [this, item] { ComboBoxChange(item); })(); });
}

TDustMassWnd::~TDustMassWnd() = default;

void TDustMassWnd::addHelpButton(const QString& objectName, int tag, QGridLayout* grid)
{
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(QStringLiteral("?"));
    grid->addWidget(button, std::max(grid->rowCount() - 1, 0), 4);
    connect(button, &QToolButton::clicked, this, [this, tag] { OpenHelp(DustMassHelpTopic(tag)); });
}

void TDustMassWnd::ResizeColumns()
{
    TDBGridColumns& columns = equipment_->Grid->Columns();
    if (columns.Count() < 2)
        return;
    int others = 0;
    for (int i = 1; i < columns.Count(); ++i)
        others += columns[i]->Width();
    columns[0]->SetWidth(std::max(60, equipment_->Grid->viewport()->width() - others - 18));
}

void TDustMassWnd::resizeEvent(QResizeEvent* event)
{
    TCalculatorWnd::resizeEvent(event);
    ResizeColumns();
}

void TDustMassWnd::showHeader()
{
    // The header is the accident's own only when the window hangs under the accident.
    const bool numbered = MethodCode > 1000;
    TimeLabel->setText(numbered ? QStringLiteral("№ расч.") : QStringLiteral("Время:"));
    const auto rows = DM->GetRows(QStringLiteral("select FDATE, FTIME, COUNT_NMB, PLACE, NOTE, SIGNA from HELDRA_FAILURE where ID=?"),
                                  {OwnerId});
    const QVariantList row = rows.empty() ? QVariantList(6) : rows.front();
    dateEdit_->setText(row.value(0).toDate().toString(QStringLiteral("dd.MM.yyyy")));
    TimeEdit->setText(row.value(numbered ? 2 : 1).toString());
    placeEdit_->setText(row.value(3).toString());
    noteEdit_->setText(row.value(4).toString());
    signaEdit_->setText(row.value(5).toString());
}

void TDustMassWnd::coefficientMenu(const QString& column, std::initializer_list<std::pair<const char*, double>> items)
{
    QMenu menu(this);
    for (const auto& [text, value] : items)
        menu.addAction(QString::fromUtf8(text), this, [this, column, value = value] {
            if (!HasRow())
                return;
            EditRow();
            if (value < 0)
                ClearValue(column);   // the user types the automatic shut-off time
            else
                SetValue(column, value);
            PostRow();
        });
    menu.exec(QCursor::pos());
}

void TDustMassWnd::UpdateData(int methodCode, const QString& ownerId, const QString& accidentId)
{
    MethodCode = methodCode;
    OwnerId = ownerId;
    AccidentId = accidentId;
    showHeader();
    const QString select = QStringLiteral("select * from HELDRA_INFO where IDM=? and PKIND=?");
    BindOwnRow(select, {OwnerId, MethodCode}, false);
    if (!HasRow()) {
        // Z and the stoichiometric concentration come along from the excess-pressure row.
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID,IDM,WIND_DEGREE,K8,PKIND,CL01) select cast(? as varchar(40)), "
                                   "cast(? as varchar(40)), WIND_DEGREE, K2, cast(? as integer), 1 from HELDRA_INFO where ID=?"),
                    {DM->NewId(), OwnerId, MethodCode, OwnerId});
        DM->MainTR.CommitRetaining();
        OwnData()->Close();
        OwnData()->Open();
    }
    if (!HasRow()) {
        // Under an accident nothing is copied: the row is made now with the kind by equipment.
        OwnData()->Append();
        SetValue(QStringLiteral("CL01"), 1);
        PostRow();
    }
    SetFormat({QStringLiteral("K3"), QStringLiteral("K4"), QStringLiteral("K5"), QStringLiteral("K6"), QStringLiteral("K7")},
              QStringLiteral("#0.000"));
    SetFormat({QStringLiteral("K1"), QStringLiteral("K2")}, QStringLiteral("#0.00"));
    ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {AccidentId}));
    equipment_->Open(Text(QStringLiteral("ID")));
    KindBox->setCurrentIndex(static_cast<int>(Value(QStringLiteral("CL01"))) - 1);
    setClcMode();
    showSign();
    Pages->setCurrentIndex(0);
}

void TDustMassWnd::ComboBoxChange(int item)
{
    if (!HasRow() || suppress_)
        return;
    const int stored = static_cast<int>(Value(QStringLiteral("CL01")));
    if (stored > 0 && stored != item + 1
        && !Asks(this, QStringLiteral("Изменение вида расчета очистит все ранее занесенные данные. Продолжить?"))) {
        KindBox->setCurrentIndex(stored - 1);
        return;
    }
    suppress_ = true;
    EditRow();
    SetValue(QStringLiteral("CL01"), item + 1);
    PostRow();
    suppress_ = false;
    TkvIBDataSet* rows = equipment_->Data();
    rows->DisableControls();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        rows->Edit();
        for (const char* column : {"VAR1", "VAR3", "VAR4", "VAR5"})
            rows->FieldByName(QLatin1String(column))->Clear();
        rows->Post();
    }
    rows->EnableControls();
    setClcMode();
}

void TDustMassWnd::setClcMode()
{
    const auto kind = static_cast<TDustFormation>(static_cast<int>(Value(QStringLiteral("CL01"))));
    const bool measured = kind == TDustFormation::Measured;
    SetEquipmentColumns(equipment_->Grid, kind);
    firstFormula_->setText(measured ? QStringLiteral("M _1 \\ = \\ \\Sigma ( G _i1 \\cdot F _i1 ) \\cdot \\tau _1 ")
                                    : QStringLiteral("M _1 \\ = \\ \\Sigma M _i1 "));
    secondFormula_->setText(measured ? QStringLiteral("M _2 \\ = \\ \\Sigma ( G _i2 \\cdot F _i2 ) \\cdot \\tau _2 ")
                                     : QStringLiteral("M _2 \\ = \\ \\Sigma M _i2 "));
    legend_->setText(measured ? QStringLiteral("G _i1 , \\ G _i2 \\ - \\ интенсивность \\ пылеотложений \\ на \\ труднодоступных \\ и "
                                               "\\ доступных \\ площадях \\ соответственно , \\ кг / с \\cdot м ^2 ;")
                              : QStringLiteral("M _i1 , \\ M _i2 \\ - \\ масса \\ пыли, \\ выделяемая \\ единицей \\ пылящего \\ "
                                               "оборудования \\ за \\ соответствующий \\ период, \\ кг  ;"));
    for (const char* column : {"TOP_", "LEFT_"})
        SetLineVisible(settlingGrid_, findChild<TKVDBEdit*>(QLatin1String(column) + QStringLiteral("Edit")), measured);
    lockSettledMasses();
    ResizeColumns();
}

// With equipment the settled masses come from step 1 only.
void TDustMassWnd::lockSettledMasses()
{
    const bool computed = !equipment_->Data()->IsEmpty();
    for (const char* column : {"K3", "K4"}) {
        auto* edit = findChild<TKVDBEdit*>(QLatin1String(column) + QStringLiteral("Edit"));
        edit->setReadOnly(computed);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, computed ? palette.color(QPalette::Button) : palette.color(QPalette::Window).lighter(110));
        edit->setPalette(palette);
    }
}

void TDustMassWnd::CntByNmb(int step)
{
    if (!HasRow())
        return;
    EditRow();
    QStringList missing;
    if (step == 0) {
        TDustSettlingInputs in;
        in.Kind = static_cast<TDustFormation>(static_cast<int>(Value(QStringLiteral("CL01"))));
        in.GeneralInterval = Value(QStringLiteral("TOP_"));
        in.CurrentInterval = Value(QStringLiteral("LEFT_"));
        in.Exhausted = Value(QStringLiteral("H"));
        in.HardToReach = Value(QStringLiteral("D"));
        in.Accessible = Value(QStringLiteral("DT"));
        TkvIBDataSet* rows = equipment_->Data();
        const auto number = [rows](const char* column) {
            TField* field = rows->FieldByName(QLatin1String(column));
            return field->IsNull() ? 0.0 : field->AsFloat();
        };
        for (rows->First(); !rows->Eof(); rows->Next())
            in.Equipment.push_back({number("VAR1"), number("VAR3"), number("VAR4"), number("VAR5")});
        missing = CheckDustSettlingInputs(in);
        if (missing.isEmpty()) {
            const TDustSettling settled = DustSettling(in);
            if (settled.Released) {
                SetValue(QStringLiteral("S1"), settled.GeneralRelease);
                SetValue(QStringLiteral("S2"), settled.CurrentRelease);
            }
            SetValue(QStringLiteral("K3"), settled.HardToReachMass);
            SetValue(QStringLiteral("K4"), settled.AccessibleMass);
        }
    } else if (step == 1) {
        missing = CheckWhirledDustInputs(Value(QStringLiteral("K2")));
        if (missing.isEmpty()) {
            const TWhirledDust whirled = WhirledDust(Value(QStringLiteral("K1")), Value(QStringLiteral("K2")),
                                                     Value(QStringLiteral("K3")) + Value(QStringLiteral("K4")),
                                                     Value(QStringLiteral("K5")));
            SetValue(QStringLiteral("QE1"), whirled.Deposited);
            SetValue(QStringLiteral("QE2"), whirled.Whirled);
        }
    } else if (step == 2) {
        SetValue(QStringLiteral("Q0"), ApparatusDust(Value(QStringLiteral("K7")), Value(QStringLiteral("T")),
                                                     Value(QStringLiteral("K6")), Value(QStringLiteral("N"))));
    } else {
        missing = CheckSuspendedDustInputs(Value(QStringLiteral("WIND_DEGREE")));
        if (missing.isEmpty()) {
            const TSuspendedDust mass = SuspendedDust(Value(QStringLiteral("QE2")), Value(QStringLiteral("Q0")),
                                                      Value(QStringLiteral("K8")), Value(QStringLiteral("CP")),
                                                      Value(QStringLiteral("WIND_DEGREE")));
            SetValue(QStringLiteral("G1"), mass.Released);
            SetValue(QStringLiteral("G2"), mass.Bound);
            SetValue(QStringLiteral("G"), mass.Mass);
        }
    }
    PostRow();
    if (step == 3)
        showSign();
    WarnMissing(missing);
}

void TDustMassWnd::CalcActExecute()
{
    const int page = Pages->currentIndex();
    if (page < 3) {
        CntByNmb(page);
        return;
    }
    for (int step : {0, 1, 2, 3})
        CntByNmb(step);
}

void TDustMassWnd::showSign()
{
    SignLabel->setText(Value(QStringLiteral("G2")) >= Value(QStringLiteral("G1")) ? QStringLiteral("<") : QStringLiteral(">"));
}

void TDustMassWnd::AddManualEquipment()
{
    if (Text(QStringLiteral("ID")).isEmpty())
        return;
    TkvIBDataSet* rows = equipment_->Data();
    rows->Append();
    rows->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Пылящее оборудование"));
    rows->Post();
    lockSettledMasses();
    ResizeColumns();
}

void TDustMassWnd::AddEquipmentFromReference()
{
    if (Text(QStringLiteral("ID")).isEmpty() || !Libraries.ProdShowKlM)
        return;
    if (Libraries.ProdSetFactory)
        Libraries.ProdSetFactory(ToWin1251(CurKODP).constData());
    QByteArray buffer(ShowKlMBufferSize, '\0');
    const unsigned char start[ShortStringSize] = {};
    // The enterprise code is the user's own setting: quoted, its apostrophes doubled.
    const QByteArray filter = ToWin1251(QStringLiteral("kodp=") + SqlTextLiteral(CurKODP));
    if (Libraries.ProdShowKlM(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
                              "SPRINV", buffer.data(), 1, 1, filter.constData(), start)
        == 0)
        return;
    TkvIBDataSet* rows = equipment_->Data();
    for (const QString& line : FromWin1251(buffer.constData()).split(QLatin1Char('\n'))) {
        const QString number = line.trimmed();
        if (number.isEmpty())
            continue;
        rows->Append();
        rows->FieldByName(QStringLiteral("NAME"))
            ->SetAsString(DM->GetSqlValue(QStringLiteral("select NKOB from SPRINV where IN_=?"), {number}));
        rows->Post();
    }
    lockSettledMasses();
    ResizeColumns();
}

void TDustMassWnd::DelActExecute()
{
    TkvIBDataSet* rows = equipment_->Data();
    if (!equipment_->Grid->hasFocus() || rows->IsEmpty())
        return;
    if (!Asks(this, QStringLiteral("Удалить ") + rows->FieldByName(QStringLiteral("NAME"))->AsString() + QStringLiteral("?")))
        return;
    rows->Delete();
    lockSettledMasses();
    ResizeColumns();
    CntByNmb(0);
}

void TDustMassWnd::DustZCntExecute()
{
    if (Text(QStringLiteral("ID")).isEmpty())
        return;
    const double z = ShowDustZCoefficientCalc(Source());
    if (z == 0)
        return;
    EditRow();
    SetValue(QStringLiteral("WIND_DEGREE"), z);
    PostRow();
}

void TDustMassWnd::PrintItemClick(int item)
{
    if (!HasRow())
        return;
    QString name = QStringLiteral("heldra_calc40423.jdbr");
    if (item == 1) {
        name = QStringLiteral("heldra_calc40426.jdbr");
        if (Pages->currentIndex() == 0) {
            if (equipment_->Data()->IsEmpty())
                return;
            name = Value(QStringLiteral("CL01")) == 2 ? QStringLiteral("heldra_calc40425.jdbr") : QStringLiteral("heldra_calc40424.jdbr");
        }
    }
    PostRow();
    AddJavaReportDataSet(QStringLiteral("HELDRA_ADDONS"), equipment_->Data());
    PrintCalculation(name, PrintVariables(MethodCode, Text(QStringLiteral("ID")), AccidentId));
}

void TDustMassWnd::OkExecute()
{
    PostRow();
    if (OwnerId == AccidentId)
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KIND=? where ID=?"), {MethodCode, AccidentId});
    DM->MainTR.CommitRetaining();
    ResultId = Text(QStringLiteral("ID"));
    accept();
}

void TDustMassWnd::CancelExecute()
{
    if (ExitDroppingRows()) {
        equipment_->Data()->Close();
        ResultId.clear();
    }
}

void TDustMassWnd::SubstanceInfoExecute()
{
    if (AccidentId.isEmpty() || !Libraries.WasteShowKl)
        return;
    const auto rows = DM->GetRows(QStringLiteral("select KOD, ZV_SIGN from HELDRA_FAILURE where ID=?"), {AccidentId});
    if (rows.empty())
        return;
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(CurKODP).constData());
    const QString sign = rows.front().value(1).toString() == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral(" ");
    unsigned char position[ShortStringSize];
    ToShortString(sign + rows.front().value(0).toString(), position);
    unsigned char answer[ShortStringSize] = {};
    Libraries.WasteShowKl(answer, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
                          "KLSV", 1, 1, ToWin1251(CurKODP).constData(), position);
}

QString ShowDustMassCalc(QPointer<QWidget> waitForm, int methodCode, const QString& ownerId, const QString& accidentId)
{
    if (ownerId.isEmpty() || accidentId.isEmpty()) {
        FreeWaitForm(waitForm);
        return QString();
    }
    TDustMassWnd window;
    window.UpdateData(methodCode, ownerId, accidentId);
    FreeWaitForm(waitForm);
    if (Heldra.PrintMode)
        window.PrintButton->click();   // the print menu instead of the window
    else
        window.ExecMaximised();
    return window.ResultId;
}

}   // namespace heldra
