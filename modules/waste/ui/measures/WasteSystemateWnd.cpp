#include "modules/waste/ui/measures/WasteSystemateWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/measures/SystematicSql.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>

namespace waste {

namespace {

const QString SystemateCaption = QStringLiteral("Систематизированные сведения по образованию и размещению отходов");

struct TValueRow
{
    const char* Label;
    const char* Field;
    const char* Unit;
};

}   // namespace

TWasteSystemateWnd::TWasteSystemateWnd(QObject* owner) : TProjectSectionWnd(owner, QString(), SystemateCaption)
{
    setObjectName(QStringLiteral("WasteSystemateWnd"));
    setWindowTitle(SystemateCaption);
    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    fileMenu->addAction(CloseAct);
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    ToolBar->addAction(CloseAct);

    const int year = WS.Year != 0 ? WS.Year : QDate::currentDate().year();
    for (int column = 0; column < 2; ++column) {
        const auto create = [this](const QString& name) {
            TkvIBDataSet* set = CreateWasteDataSet(this);
            set->Name = name;
            set->CanEdit = set->CanInsert = set->CanDelete = false;
            if (DockWndOpen && DockWnd)
                set->SetDataSource(DockWnd->DataSource);
            sources_.append(new TDataSource(set));
            return set;
        };
        Facts[column] = create(QStringLiteral("Facts%1").arg(column + 1));
        Limits[column] = create(QStringLiteral("Limits%1").arg(column + 1));
        Payments[column] = create(QStringLiteral("Payments%1").arg(column + 1));
        YearEdits[column] = new QLineEdit(QString::number(year - 1 + column), this);
        YearEdits[column]->setObjectName(QStringLiteral("YearEdit%1").arg(column + 1));
        connect(YearEdits[column], &QLineEdit::editingFinished, this, ShowingErrors(this, [this] { UpdateDate(); }));
    }
    Facts[0]->AfterScroll = [this](TDataSet*) { GetCaptions(); };

    auto* grid = new QGridLayout;
    Body->addLayout(grid);
    FactoryName = new QLabel(this);
    FactoryName->setObjectName(QStringLiteral("FactoryName"));
    RegionName = new QLabel(this);
    RegionName->setObjectName(QStringLiteral("RegionName"));
    grid->addWidget(new QLabel(QStringLiteral("Природопользователь:"), this), 0, 0);
    grid->addWidget(FactoryName, 0, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Субъект РФ:"), this), 1, 0);
    grid->addWidget(RegionName, 1, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Наименование показателей:"), this), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("ед. изм."), this), 2, 1);
    grid->addWidget(YearEdits[0], 2, 2);
    grid->addWidget(YearEdits[1], 2, 3);
    int row = 3;
    const auto group = [&](const QString& title, TkvIBDataSet* const* sets, std::initializer_list<TValueRow> values) {
        auto* heading = new QLabel(QStringLiteral("<b>") + title + QStringLiteral("</b>"), this);
        grid->addWidget(heading, row++, 0, 1, 4);
        for (const TValueRow& value : values) {
            grid->addWidget(new QLabel(QString::fromUtf8(value.Label), this), row, 0);
            grid->addWidget(new QLabel(QString::fromUtf8(value.Unit), this), row, 1);
            const int kind = sets == Facts ? 0 : sets == Limits ? 1 : 2;
            for (int column = 0; column < 2; ++column) {
                TDBEdit* edit = NewFieldEdit(this, sources_[column * 3 + kind], value.Field, true);
                edit->setObjectName(QString::fromLatin1(value.Field) + sets[column]->Name);
                grid->addWidget(edit, row, 2 + column);
            }
            ++row;
        }
    };
    group(QStringLiteral("2тп-(отходы)"), Facts,
          {{"Фактическое образование отходов:", "OBR", "т."}, {"Фактическое размещение отходов:", "RAZM", "т."},
           {"в т.ч. хранение:", "RAZM_H", "т."}, {"захоронение:", "RAZM_Z", "т."}});
    group(QStringLiteral("Лимиты"), Limits,
          {{"Разрешенное количество образования отходов:", "NORM", "т."},
           {"Разрешенное количество размещения отходов:", "RAZM", "т."},
           {"в т.ч. хранение:", "RAZM_H", "т."}, {"захоронение:", "RAZM_Z", "т."}});
    group(QStringLiteral("Плата за размещение отходов"), Payments,
          {{"Размещение отходов в пределах лимитов:", "LIMPLATA", "руб."}, {"сверхлимит:", "SVLIMPLATA", "руб."}});
    grid->setColumnStretch(4, 1);
    Body->addStretch(1);

    UpdateDate();
}

TWasteSystemateWnd::~TWasteSystemateWnd()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    qDeleteAll(sources_);
}

QString TWasteSystemateWnd::enterprise() const
{
    if (DockWndOpen && DockWnd && DockWnd->spisok->Active() && !DockWnd->spisok->IsEmpty())
        return DockWnd->spisok->FieldByName(QStringLiteral("KODP"))->AsString();
    return WS.Kodp;
}

void TWasteSystemateWnd::UpdateDate()
{
    const bool hosted = DockWndOpen && DockWnd;
    for (int column = 0; column < 2; ++column) {
        const std::optional<int> year = SystematicYear(YearEdits[column]->text());
        if (!year) {
            QMessageBox::critical(this, QStringLiteral("Ошибка"),
                                  QStringLiteral("\"") + YearEdits[column]->text() +
                                      QStringLiteral("\" не является целым числом"));
            return;
        }
        const std::pair<TkvIBDataSet*, TSystematicGroup> sets[] = {
            {Facts[column], TSystematicGroup::Facts},
            {Limits[column], TSystematicGroup::Limits},
            {Payments[column], TSystematicGroup::Payments}};
        for (const auto& [set, group] : sets) {
            set->Close();
            set->CloseAndClearSql();
            OpenNamed(set, SystematicSelect(group, WS.Kodp, hosted, WS.Region, *year));
            for (int i = 0; i < set->FieldCount(); ++i)
                set->Fields()[i]->DisplayFormat = group == TSystematicGroup::Payments ? QStringLiteral("#0.00")
                                                                                    : QStringLiteral("#0.000000");
            // the edits show the values in their formats
            set->Resync(TResyncMode());
        }
    }
    GetCaptions();
}

void TWasteSystemateWnd::GetCaptions()
{
    const QString kodp = enterprise();
    FactoryName->setText(kodp.isEmpty() ? QString() : DM->GetEnterpriseShortName(kodp));
    RegionName->setText(WS.Region.isEmpty() ? QString() : DM->GetRegionFullName(WS.Region));
}

void TWasteSystemateWnd::HostRowChanged()
{
    if (DockWndOpen)
        UpdateDate();
}

}   // namespace waste
