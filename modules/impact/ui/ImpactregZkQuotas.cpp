// Section VII of the permit application window: the emission quotas approved for the object per
// source and pollutant (pek 8) with their totals per pollutant, taken from all the air inventory's
// sources or from the class I-II sources of Section III.I.

#include "modules/impact/ui/ImpactregZk.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/PermitTechnologies.h"
#include "modules/impact/ui/ApplicationPanels.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactWidgets.h"
#include "modules/impact/ui/PermitFields.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

// Sets up two linked lists over the same scope: DS28 holds the quota rows and DS28a one row per
// pollutant with calculated sums. Here come only the widgets and handlers; openQuotas runs the
// queries, so the handlers must cope with lists that are still closed.
void TFImpactregZk::buildQuotasPage()
{
    DS28 = WindowDataSet(this, "DS28", "PEK");
    DS28a = WindowDataSet(this, "DS28a", nullptr);
    DS28->CanInsert = false;
    DS28a->CanInsert = false;
    for (const char* name : {"PC10", "PC12"})
        DS28a->AddField<TFloatField>(QLatin1String(name), fkCalculated);
    // The sums are not stored anywhere. For each totals row QuotaTotals is asked for the figures
    // of the row's P7 in the current scope, so a change in DS28 reaches them when DS28a is
    // calculated again, which requeryQuotaTotals brings about.
    DS28a->OnCalcFields = [this](TDataSet* data) {
        const auto [p10, p12] = QuotaTotals(*DM, Scope(), PermitText(data, "P7"));
        data->FieldByName(QStringLiteral("PC10"))->SetAsFloat(p10);
        data->FieldByName(QStringLiteral("PC12"))->SetAsFloat(p12);
    };
    // Moving through the quotas moves the totals to the same pollutant. DS28 is opened before
    // DS28a in openQuotas, so the first scrolls can come while the totals are closed; hence the
    // check of Active.
    DS28->AfterScroll = [this](TDataSet*) {
        if (DS28a->Active() && !DS28->IsEmpty())
            DS28a->Locate(QStringLiteral("P7"), PermitText(DS28, "P7"), {});
    };

    auto* layout = new QVBoxLayout(QuotasPage);
    layout->addWidget(new QLabel(QStringLiteral("Раздел VII. Утвержденные квоты выбросов"), QuotasPage));
    ToolButton143 = Button(nullptr, "ToolButton143", QStringLiteral("Ввод"));
    QuotaAddMenu = new QMenu(ToolButton143);
    // The first entry adds the picked sources within this unit, while the second hands over to
    // EnterSelection with mode 2.
    connect(QuotaAddMenu->addAction(QStringLiteral("Выбор из всех источников и веществ")), &QAction::triggered, this,
            &TFImpactregZk::AddQuotasFromAllSources);
    connect(QuotaAddMenu->addAction(QStringLiteral("Выбор источников и веществ, имеющих I и II классы опасности")),
            &QAction::triggered, this, [this] { EnterSelection(2); });
    ToolButton143->setMenu(QuotaAddMenu);
    ToolButton143->setPopupMode(QToolButton::InstantPopup);
    ToolButton141 = Button(nullptr, "ToolButton141", QStringLiteral("Удалить"));
    KVGrid57 = Grid("KVGrid57", source(DS28),
                    {{"P1", "№пп"}, {"P2", "№цеха"}, {"P3", "Наименование цеха"}, {"P4", "№ист."},
                     {"P5", "Наименование, параметры"}, {"P7", "Наименование  загр.в-ва"}, {"P10", "Квоты м.р.,г/с"},
                     {"P12", "Квоты, т/г"}});
    const char* const hints[] = {
        "", "Номер цеха", "Наименование цеха", "Номер источника",
        "Наименование источника; параметры (высота и диаметр (размеры) устья, расположение, скорость и температура "
        "выхода газовоздушной смеси)",
        "Наименование загрязняющего вещества", "Утвержденные квоты(максимальных разовых выбросов), г/с",
        "Утвержденные квоты(валовых (годовых) выбросов), т/год"};
    const QColor shaded(Qt::lightGray);
    // The hints go by column position, so the array, the grid's column list and the bound of 8
    // must change together. Columns 1 to 5 (P2 to P7) describe the source and pollutant and are
    // locked and shaded; column 0 (P1) and the quotas in columns 6 and 7 stay open for entry.
    for (int column = 0; column < 8; ++column) {
        KVGrid57->Column(column)->FullName = QString::fromUtf8(hints[column]);
        if (column >= 1 && column <= 5) {
            KVGrid57->Columns()[column]->SetReadOnly(true);
            KVGrid57->Column(column)->SetColor(shaded);
        }
    }
    ToolButton145 = Button(nullptr, "ToolButton145", QStringLiteral("Печать"));
    layout->addWidget(ListPanel(QuotasPage, QString(), KVGrid57, {ToolButton143, ToolButton141, ToolButton145}), 3);
    // The totals line up under the list: its first five columns empty, the pollutant, the two sums.
    KVGrid56 = Grid("KVGrid56", source(DS28a),
                    {{"P1", ""}, {"P2", ""}, {"P3", ""}, {"P4", ""}, {"P5", ""}, {"P7", ""}, {"PC10", ""}, {"PC12", ""}});
    for (int column = 0; column < 5; ++column)
        KVGrid56->Column(column)->SetColor(shaded);
    // The titles here are empty strings, and the list above already names the same columns, so the
    // title row is dropped.
    KVGrid56->SetOptions(KVGrid56->Options() & ~TGridOptions(dgTitles));
    KVGrid56->ReadOnly = true;
    auto* totals = ListPanel(QuotasPage, QStringLiteral("Итог"), KVGrid56, {});
    layout->addWidget(totals, 1);
    // Column 4 is P5, the widest text. The same column and minimum of 150 are repeated in
    // fitQuotaGrids; if they differ, resizing the window and reloading the page would lay out the
    // two grids differently.
    StretchColumnOnResize(KVGrid57, 4, 150, KVGrid56);

    // The totals and widths are renewed whatever the outcome, also when the list was empty or the
    // user declined the deletion.
    connect(ToolButton141, &QToolButton::clicked, this, [this] {
        if (DS28->Active() && !DS28->IsEmpty())
            ConfirmAndDeleteRecord(*DS28);
        requeryQuotaTotals();
        fitQuotaGrids();
    });
    // Only a double click in column 0, the row number, renumbers P1; RenumberRows itself refuses
    // when the window is not on a leaf or the list is empty.
    KVGrid57->OnDblClick = [this](QObject*) {
        if (KVGrid57->SelectedIndex() == 0)
            RenumberRows(DS28, "P1");
    };
    // A quota typed in the grid changes its pollutant's sum, so the totals are queried again after
    // each post.
    DS28->AfterPost = [this](TDataSet*) { requeryQuotaTotals(); };
}

void TFImpactregZk::fitQuotaGrids()
{
    FitGridAndCopyWidths(*KVGrid57, *KVGrid56, 4, 150);
}

void TFImpactregZk::openQuotas()
{
    QVariantMap params;
    OpenWithSelect(DS28, QuotaListSelect(Scope(), params), params, true);
    KVGrid57->ReadOnly = IR.ReadOnly;
    // Adding needs both write access and a leaf, whereas deleting needs write access alone, so
    // above a leaf the delete button can stay without the entry button.
    SetBarButtonVisible(ToolButton143, !IR.ReadOnly && IsLeaf);
    SetBarButtonVisible(ToolButton141, !IR.ReadOnly);
    requeryQuotaTotals();
    fitQuotaGrids();
}

void TFImpactregZk::requeryQuotaTotals()
{
    QVariantMap params;
    // The pollutant is read before DS28a is reopened, because reopening loses its position. With
    // no current quota row it stays empty and the totals remain where the query left them.
    const QString pollutant = DS28->Active() && !DS28->IsEmpty() ? PermitText(DS28, "P7") : QString();
    OpenWithSelect(DS28a, QuotaPollutantsSelect(Scope(), params), params, false);
    if (!pollutant.isEmpty())
        DS28a->Locate(QStringLiteral("P7"), pollutant, {});
}

void TFImpactregZk::AddQuotasFromAllSources()
{
    if (IR.ReadOnly || !DS28->Active())
        return;
    // The air inventory's picker sees the navigator's mark table.
    if (RF) {
        const std::pair<const char*, QString> entries[] = {
            {"TableBird", RF->TableBird}, {"BirdFac", RF->BirdFac}, {"BirdField", RF->BirdField}, {"BirdUField", RF->BirdUField}};
        for (const auto& [name, value] : entries) {
            // The equals sign belongs to the prefix, so a setting matches by its whole name: a
            // line "BirdFac=..." counts for BirdFac but not for BirdField. A line already present
            // wins and the navigator's value is then not added.
            const QString prefix = QString::fromLatin1(name) + QLatin1Char('=');
            bool present = false;
            for (const QString& line : IR.PickerSettings)
                present = present || line.startsWith(prefix);
            if (!present)
                IR.PickerSettings << prefix + value;
        }
    }
    // An unfinished edit is posted before the picker opens, since the list is relocated
    // afterwards.
    DM->PostAndCommit(*DS28, true);
    const QStringList lines = SelectManyFromModule(QStringLiteral("jbridge.dll"), QStringLiteral("b0302"), QString(), QString(),
                                                   !IR.ReadOnly, true);
    if (!lines.isEmpty())
        TakePickedSourcesIntoQuotas(*DM, Scope(), lines);
    // The ID is taken first so that Relocate can return to the row the user was on. This runs even
    // when nothing was picked.
    const QString current = DS28->IsEmpty() ? QString() : PermitText(DS28, "ID");
    Relocate(DS28, current);
    requeryQuotaTotals();
    fitQuotaGrids();
}

}   // namespace impactreg
