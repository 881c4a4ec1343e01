// The composition of the current bath on the baths page of the water-use window: its indicators
// (WP_VANN) with their codes, units and values, and the bath's processing or washing details.

#include "modules/water/core/Baths.h"
#include "modules/water/ui/WPrM.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/KLUnit.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace hydrouse {

namespace {

struct TBathDetail
{
    const char* Field;
    const char* Caption;
    QStringList Items;
    bool Rinsing;   // shown for a rinsing bath, else for a technological one
};

const QList<TBathDetail>& BathDetails()
{
    static const QList<TBathDetail> details = {
        {"NAME", "Метод обработки деталей", {QStringLiteral("Электрохимический"), QStringLiteral("Химический")}, false},
        {"NAME1", "Способ промывки",
         {QStringLiteral("Окунание"), QStringLiteral("Орошение"), QStringLiteral("Полив"), QStringLiteral("Разбрызгивание")},
         true},
        {"NAME2", "Метод промывки", {QStringLiteral("Проточный"), QStringLiteral("Непроточный")}, true},
        {"NAME", "Схема промывки",
         {QStringLiteral("Каскадная"), QStringLiteral("Прямоточная"), QStringLiteral("Противоточная")}, true},
    };
    return details;
}

}   // namespace

void TFWPrM::buildBathComposition()
{
    svn = CreateDataSet();
    svn->SetTablename(QStringLiteral("WP_VANN"));
    svn->AutoGen = true;
    svn->CanInsert = false;
    svn->SelectSQL().SetText(QStringLiteral("select * from wp_vann where id1=:id order by kzw"));
    svn->SetDataSource(new TDataSource(vn));
    // the indicator's name is its classifier's
    svn->AddField<TStringField>(QStringLiteral("NKZW"), fkCalculated)->Size = 250;
    svn->OnCalcFields = [](TDataSet* indicator) {
        const QString code = FieldText(indicator, "KZW");
        indicator->FieldByName(QStringLiteral("NKZW"))
            ->SetAsString(code.isEmpty() ? QString()
                                         : mdm::DM->GetSQL(QStringLiteral("select NAME from KLZW where KZW = :KZW"), {code}));
    };

    QLayout* page = PageControl1->widget(WaterUseBaths)->layout();
    auto* details = new QWidget(PageControl1->widget(WaterUseBaths));
    auto* row = new QHBoxLayout(details);
    row->setContentsMargins(0, 0, 0, 0);
    for (const TBathDetail& detail : BathDetails()) {
        auto* label = new QLabel(QString::fromUtf8(detail.Caption), details);
        auto* combo = new QComboBox(details);
        combo->addItems(detail.Items);
        const QString field = QString::fromLatin1(detail.Field);
        // the choice is stored into the bath
        connect(combo, &QComboBox::textActivated, this, [this, field](const QString& text) {
            ShowingErrors(this, [this, field, text] {
                if (!HasRecords(vn))
                    return;
                StartEdit(*vn);
                vn->FieldByName(field)->SetAsString(text);
                vn->Post();
            })();
        });
        row->addWidget(label);
        row->addWidget(combo, 1);
        BathCombos << TBathCombo{label, combo, detail.Rinsing, field};
    }
    page->addWidget(details);

    auto* bar = new QToolBar(details->parentWidget());
    connect(AddBarButton(bar, "ToolButton36", QStringLiteral("Ввод")), &QToolButton::clicked, this,
            ShowingErrors(this, [this] { ToolButton36Click(); }));
    connect(AddBarButton(bar, "ToolButton37", QStringLiteral("Удалить")), &QToolButton::clicked, this,
            ShowingErrors(this, [this] { ToolButton37Click(); }));
    connect(AddBarButton(bar, "ToolButton35", QStringLiteral("Классификатор")), &QToolButton::clicked, this,
            ShowingErrors(this, [this] { ToolButton35Click(); }));
    page->addWidget(new QLabel(QStringLiteral("Состав технологических и промывочных ванн"), details->parentWidget()));
    page->addWidget(bar);
    KVGrid7 = new TKVGrid(details->parentWidget());
    KVGrid7->setObjectName(QStringLiteral("KVGrid7"));
    KVGrid7->SetDataSource(new TDataSource(svn));
    for (const auto& [field, title, readOnly] : {std::tuple{"KZW", "Код", true}, {"NKZW", "Наименование показателя", true},
                                                 {"NKEI", "Ед.изм.", false}, {"POK", "Значение", false}})
        AddGridColumn(KVGrid7, QString::fromLatin1(field), QString::fromUtf8(title), QString(), readOnly)->SetWidth(100);
    RefitOnResize(KVGrid7, [this] { FitColumnToGrid(KVGrid7, 1, 100); });
    KVGrid7->OnEditButtonClick = [this](QObject*) { ShowingErrors(this, [this] { ToolButton35Click(); })(); };
    // an indicator with a code takes its name and unit from the classifiers
    KVGrid7->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor&, QColor& background, bool highlight) {
        if (!highlight && field && (field->FieldName.toUpper() == QLatin1String("NKZW") ||
                                    field->FieldName.toUpper() == QLatin1String("NKEI")) &&
            !FieldText(svn, "KZW").trimmed().isEmpty())
            background = KVGrid7->palette().color(QPalette::Button);
    };
    svn->AfterScroll = [this](TDataSet*) {
        KVGrid7->Columns()[2]->SetReadOnly(HasRecords(svn) && !FieldText(svn, "KZW").trimmed().isEmpty());
    };
    page->addWidget(KVGrid7);
    vn->AfterScroll = [this](TDataSet*) { vnAfterScroll(); };
}

void TFWPrM::vnAfterScroll()
{
    const bool bath = HasRecords(vn);
    const bool rinsing = bath && vn->FieldByName(QStringLiteral("TIP"))->AsInteger() == 5;
    for (const TBathCombo& detail : BathCombos) {
        detail.Label->setVisible(detail.Rinsing == rinsing);
        detail.Combo->setVisible(detail.Rinsing == rinsing);
        detail.Combo->setEnabled(bath);
        detail.Combo->setCurrentIndex(bath ? detail.Combo->findText(FieldText(vn, detail.Field.toLatin1().constData()))
                                           : -1);
    }
}

void TFWPrM::ToolButton36Click()
{
    if (!HasRecords(vn))
        return;
    svn->CanInsert = true;
    svn->Append();
    svn->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
    svn->FieldByName(QStringLiteral("ID1"))->SetAsString(FieldText(vn, "ID"));
    svn->Post();
    svn->CanInsert = false;
}

void TFWPrM::ToolButton37Click()
{
    if (HasRecords(svn))
        ConfirmAndDelete(*svn);
}

void TFWPrM::ToolButton35Click()
{
    if (!HasRecords(svn))
        return;
    const int column = KVGrid7->SelectedIndex();
    if (column <= 1) {
        const QString code = klunit::SelectClassifierCode(QStringLiteral("klzw"), QString(), FieldText(svn, "KZW"),
                                                          QString(), nullptr, false, true);
        if (code.isEmpty())
            return;
        if (BathIndicatorTaken(FieldText(vn, "ID"), code, FieldText(svn, "ID"))) {
            ShowInformation(QStringLiteral("Такой показатель уже есть!"), this);
            return;
        }
        StartEdit(*svn);
        svn->FieldByName(QStringLiteral("KZW"))->SetAsString(code);
        svn->Post();
    } else if (column == 2) {
        const QString unit =
            klunit::SelectClassifierCode(QStringLiteral("kledi"), QString(), QString(), QString(), nullptr, false, true);
        if (unit.isEmpty())
            return;
        StartEdit(*svn);
        svn->FieldByName(QStringLiteral("NKEI"))
            ->SetAsString(mdm::DM->GetSQL(QStringLiteral("select NAME from KLEDI where KEDI = :K"), {unit}));
        svn->Post();
    }
}

}   // namespace hydrouse
