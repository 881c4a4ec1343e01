/*
 * Shows the stored staffing figures of one enterprise object under one variant, as a scrolling
 * column of formulas with values and tables between them. The constructor builds the whole column
 * once and files the value edits in edits_ by parameter number. Load reads the figures with a
 * single ReadStaffingPage call and spreads them over the edits and tables; nothing here writes to
 * the database. The rooms are the exception: they are queried separately whenever the current type
 * area changes, using the object and variant that Load remembered. For this types_ has to hold one
 * type per row of TypeAreas, in the same order.
 */
#include "modules/brigades/ui/EnterpriseStaffingPage.h"

#include "modules/brigades/core/StaffingFormulas.h"
#include "modules/brigades/core/StaffingParams.h"
#include "modules/brigades/ui/StaffingFormulaPanel.h"

#include "shared/data/MDM.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brigadeplan {

namespace {

// Ten significant digits without trailing zeros: 12.50 shows as 12.5, while a value from 1e10 up
// switches to exponent form.
QString Number(double value)
{
    return QString::number(value, 'g', 10);
}

}   // namespace

TEnterpriseStaffingPage::TEnterpriseStaffingPage(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("StaffingPage"));
    setWidgetResizable(true);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    // Adds one equation's panel and files its edit under the parameter, which is how Load and
    // ValueEdit find it. The object name comes from the parameter, not the equation: S_пом is
    // parameter 107, so equation (1) gets "Edit107". The panel goes to the main column unless
    // another layout is given.
    const auto value = [&](int equation, int par, QVBoxLayout* into = nullptr) {
        QLineEdit* edit = nullptr;
        const QByteArray name = "Edit" + QByteArray::number(par);
        AddFormulaPanel(into ? into : layout, StaffingFormulaCaption(equation), edit, name.constData());
        edits_.insert(par, edit);
    };
    value(1, ParS_POM);
    value(2, ParS_TERR);
    value(3, ParT_POM);
    value(4, ParT_TERR);
    QLineEdit* none = nullptr;   // (5) has its values in the type areas
    // The edit that comes with the panel is hidden and kept out of edits_, so Load does not write
    // to it.
    AddFormulaPanel(layout, StaffingFormulaCaption(5), none, "Edit5");
    none->hide();
    TypeAreas = AddRowsTable(layout, "TypeAreas", {QStringLiteral("Типы"), QStringLiteral("Площадь, Sk")});
    TypeRooms = AddRowsTable(layout, "TypeRooms", {QStringLiteral("Объект"), QStringLiteral("Площадь, Sjk")});
    connect(TypeAreas, &QTableWidget::currentCellChanged, this, [this] { showRoomsOfType(); });
    // The caption of (6) on this page.
    QLineEdit* vpb = nullptr;
    AddFormulaPanel(layout,
                    QStringLiteral(R"f(V_ПБ=(Summa(S_k*q_пбк*P_п,k=1,N_пб)*.Summa(m_пбк,k=1,N))//(Summa(S_k,k=1,N))*String(",  (6)"))f"),
                    vpb, "Edit118");
    // This panel does not go through value(), so its edit is filed by hand; without this line Load
    // would leave V_ПБ blank.
    edits_.insert(ParV_PB, vpb);
    RoomTypes = AddRowsTable(layout, "RoomTypes", {QStringLiteral("Объект"), QStringLiteral("Площадь, Sk"), QStringLiteral("qпбк"),
                                                   QStringLiteral("Pпбк"), QStringLiteral("mпбк")});
    value(7, ParV_OP);
    WorkTypes = AddRowsTable(layout, "WorkTypes", {QString(), QStringLiteral("qopk"), QStringLiteral("Popk"), QStringLiteral("mopk")});
    value(8, ParV_A);
    UnitTypes = AddRowsTable(layout, "UnitTypes", {QString(), QStringLiteral("qak"), QStringLiteral("Pak"), QStringLiteral("mak")});
    value(9, ParV_T);
    value(10, ParM_PB);
    value(11, ParV_MINPB);
    value(12, ParM_OP);
    value(13, ParV_MINOP);
    value(14, ParM_A);
    value(15, ParV_MINA);
    value(16, ParK_POM);
    value(17, ParK_TER);
    value(18, ParT_PPR);

    ShiftPanel = new QWidget(body);
    ShiftPanel->setObjectName(QStringLiteral("ShiftPanel"));
    auto* shiftLayout = new QVBoxLayout(ShiftPanel);
    // Equation (19) appears twice on the page: here as a bare formula above the shift rows, and in
    // the daily panel with an edit for N_K.
    for (int equation : {19, 20}) {
        QLineEdit* formulaOnly = nullptr;   // the shifts' values are in their rows
        AddFormulaPanel(shiftLayout, StaffingFormulaCaption(equation), formulaOnly, "ShiftFormula");
        formulaOnly->hide();
    }
    Shifts = AddRowsTable(shiftLayout, "Shifts",
                          {QStringLiteral("Смена"), QStringLiteral("Pсмk"), QStringLiteral("Kсмk"), QStringLiteral("Tпред,k"),
                           QStringLiteral("Tпроф,k"), QStringLiteral("tсмk"), QStringLiteral("Nk")});
    layout->addWidget(ShiftPanel);
    DailyPanel = new QWidget(body);
    DailyPanel->setObjectName(QStringLiteral("DailyPanel"));
    auto* dailyLayout = new QVBoxLayout(DailyPanel);
    value(19, ParN_K, dailyLayout);
    value(21, ParN_CM, dailyLayout);
    layout->addWidget(DailyPanel);
    value(22, ParN_LC);
    layout->addStretch(1);
    setWidget(body);
    // Until Load has read a schedule the page shows the shift variant.
    DailyPanel->hide();
}

// Gives null for a parameter that has no edit on this page.
QLineEdit* TEnterpriseStaffingPage::ValueEdit(int par) const
{
    return edits_.value(par);
}

// The object and variant are stored before any table is filled, because a change of the current
// type area can run showRoomsOfType, which queries with them.
void TEnterpriseStaffingPage::Load(const QString& objectId, int variant)
{
    objectId_ = objectId;
    variant_ = variant;
    const TStaffingPageData page = ReadStaffingPage(*mdm::DM, objectId, variant);
    // Goes over the edits, not over the values read, so each filed edit is rewritten and no figure
    // of the previous object stays behind.
    for (auto it = edits_.constBegin(); it != edits_.constEnd(); ++it)
        it.value()->setText(page.Values.value(it.key()));
    QList<QStringList> rows;
    for (const TStaffingTypeRow& t : page.TypeAreas)
        rows << QStringList{t.Name, Number(t.Area)};
    FillRowsTable(TypeAreas, rows);
    // Rebuilt from the same list and in the same order as the rows just filled, since
    // showRoomsOfType uses the row number as the index here.
    types_.clear();
    for (const TStaffingTypeRow& t : page.TypeAreas)
        types_.push_back(t.Num);
    // The order follows the kinds in page.Types: 0 rooms, 1 works, 2 units. Rooms alone have an
    // area column, so their rows carry five cells and the others four, as in the headers set by
    // the constructor.
    QTableWidget* const typeTables[3] = {RoomTypes, WorkTypes, UnitTypes};
    for (int kind = 0; kind < 3; ++kind) {
        rows.clear();
        for (const TStaffingTypeRow& t : page.Types[kind])
            rows << (kind == 0 ? QStringList{t.Name, Number(t.Area), Number(t.Q), Number(t.P), Number(t.M)}
                               : QStringList{t.Name, Number(t.Q), Number(t.P), Number(t.M)});
        FillRowsTable(typeTables[kind], rows);
    }
    rows.clear();
    for (const TStaffingShiftRow& s : page.Shifts)
        rows << QStringList{s.Name, Number(s.P), Number(s.K), Number(s.Pred), Number(s.Prof), Number(s.T), Number(s.N)};
    FillRowsTable(Shifts, rows);
    // The two tests are separate, so a mode other than 0 or 1 hides both panels.
    ShiftPanel->setVisible(page.Mode == 0);
    DailyPanel->setVisible(page.Mode == 1);
    if (TypeAreas->rowCount() > 0)
        TypeAreas->setCurrentCell(0, 0);
    // Needed besides the signal: setCurrentCell emits nothing when cell (0, 0) is already current,
    // and with no type areas it is not called, yet the rooms of the previous object have to go.
    showRoomsOfType();
}

// Without a current row (currentRow() is -1), or with a row beyond types_, the query is skipped
// and the table is filled with an empty list, which clears it.
void TEnterpriseStaffingPage::showRoomsOfType()
{
    const int row = TypeAreas->currentRow();
    QList<QStringList> rows;
    if (row >= 0 && row < int(types_.size()))
        for (const TRoomOfType& room : RoomsOfType(*mdm::DM, objectId_, variant_, types_[row]))
            rows << QStringList{room.Name, Number(room.Area)};
    FillRowsTable(TypeRooms, rows);
}

}   // namespace brigadeplan
