/*
 * Lets the user type and pick pollutant rows by binding three data sets of the caller to edits, a
 * memo and a grid. The form owns the data sources in between but not the data sets. Toolbar
 * actions work straight on the pollutants' data set, and the grid follows it through its data
 * source. A timer keeps the enabled state of the actions in step with the read-only mode and the
 * release sources.
 */
#include "modules/air/ui/EditVbrForm.h"

#include "modules/air/core/ClassifierPickers.h"
#include "modules/air/ui/AirColumns.h"

#include "shared/data/ModuleSettings.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

// The action handlers keep the pollutants pointer and the form keeps releaseSources, so the
// caller's data sets must outlive the window. Optional fields are looked up once here; the layout
// does not follow a later change of the field set.
TEditVbrForm::TEditVbrForm(QObject* caller, TDataSet* pollutants, TDataSet* releaseSources, TDataSet* emissionSource)
    : TVestraForm(caller), releaseSources_(releaseSources)
{
    setObjectName(QStringLiteral("EditVbrForm"));
    setWindowTitle(QStringLiteral("Выбросы загрязняющих веществ по источнику выделения"));
    resize(720, 480);
    pollutantSource_ = new TDataSource(pollutants);
    releaseSource_ = new TDataSource(releaseSources);
    emissionSource_ = new TDataSource(emissionSource);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddAct = bar->addAction(QStringLiteral("Ввод"));
    VubZVAct = bar->addAction(QStringLiteral("Выбор ЗВ"));
    DelAct = bar->addAction(QStringLiteral("Удалить"));
    CloseAct = bar->addAction(QStringLiteral("Назад"));
    AddAct->setObjectName(QStringLiteral("AddAct"));
    VubZVAct->setObjectName(QStringLiteral("VubZVAct"));
    DelAct->setObjectName(QStringLiteral("DelAct"));
    CloseAct->setObjectName(QStringLiteral("CloseAct"));
    layout->addWidget(bar);

    auto* header = new QGridLayout;
    header->addWidget(new QLabel(QStringLiteral("Источник выброса"), this), 0, 0);
    header->addWidget(BoundEdit(this, emissionSource_, QStringLiteral("NIZ")), 0, 1);
    header->addWidget(BoundEdit(this, emissionSource_, QStringLiteral("NKIZ")), 0, 2, 1, 3);
    // The header gives these members no initial value, so they are cleared before the test.
    // Without NKOB they stay null, and code that uses them has to check.
    KOBLabel = nullptr;
    KOBEdit = nullptr;
    if (releaseSources->FindField(QStringLiteral("NKOB"))) {
        KOBLabel = new QLabel(QStringLiteral("Источник выделения"), this);
        KOBEdit = BoundEdit(this, releaseSource_, QStringLiteral("NKOB"));
        header->addWidget(KOBLabel, 1, 0);
        header->addWidget(KOBEdit, 1, 1, 1, 4);
    }
    header->addWidget(new QLabel(QStringLiteral("Методика расчета"), this), 2, 0);
    auto* memo = new TDBMemo(this);
    memo->setObjectName(QStringLiteral("MetodMemo"));
    memo->SetDataSource(releaseSource_);
    memo->SetDataField(QStringLiteral("NAMEMETOD"));
    memo->setReadOnly(true);
    memo->setFixedHeight(48);
    header->addWidget(memo, 2, 1, 1, 4);
    header->addWidget(new QLabel(QStringLiteral("Время работы"), this), 3, 0);
    // VRG alone decides for both time fields, so a data set that has VRG is expected to have VRS
    // too. Without it the edits are still created, unbound and disabled, which keeps the row's
    // layout the same.
    const bool hasTime = releaseSources->FindField(QStringLiteral("VRG")) != nullptr;
    VRGEdit = BoundEdit(this, hasTime ? releaseSource_ : nullptr, hasTime ? QStringLiteral("VRG") : QString(), false);
    VRSEdit = BoundEdit(this, hasTime ? releaseSource_ : nullptr, hasTime ? QStringLiteral("VRS") : QString(), false);
    VRGEdit->setObjectName(QStringLiteral("VRGEdit"));
    VRSEdit->setObjectName(QStringLiteral("VRSEdit"));
    VRGEdit->setEnabled(hasTime);
    VRSEdit->setEnabled(hasTime);
    header->addWidget(VRGEdit, 3, 1);
    header->addWidget(new QLabel(QStringLiteral("дней в год"), this), 3, 2);
    header->addWidget(VRSEdit, 3, 3);
    header->addWidget(new QLabel(QStringLiteral("часов в сутки"), this), 3, 4);
    layout->addLayout(header);

    KVGrid1 = new TKVGrid(this);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    KVGrid1->SetShowGlyphs(false);
    KVGrid1->SetDataSource(pollutantSource_);
    AddGridColumn(KVGrid1, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"))->SetWidth(60);
    AddGridColumn(KVGrid1, QStringLiteral("NZV"), QStringLiteral("Наименование"), QString(), true)->SetWidth(240);
    AddGridColumn(KVGrid1, QStringLiteral("KONC"), QStringLiteral("Концентрация, мг/м3"))->SetWidth(120);
    AddGridColumn(KVGrid1, QStringLiteral("MOS"), QStringLiteral("Выброс, г/с"))->SetWidth(90);
    AddGridColumn(KVGrid1, QStringLiteral("MOG"), QStringLiteral("Выброс, т/год"))->SetWidth(90);
    // The grid takes the mode once, at this point, while UpdateEntryActions reads ReadOnlyMode
    // again at each tick.
    KVGrid1->ReadOnly = ReadOnlyMode;
    layout->addWidget(KVGrid1, 1);

    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [pollutants] { pollutants->Append(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [pollutants] {
                // DelAct is enabled by the state of the release sources, so it can be on while the
                // pollutant list is empty. This test covers that case.
                if (!pollutants->IsEmpty())
                    pollutants->Delete();
            }));
    connect(VubZVAct, &QAction::triggered, this, ShowingErrors(this, [pollutants] {
                QString code;
                SelectFromClassifier(QStringLiteral("Klzav"), pollutants->FieldByName(QStringLiteral("KDZV"))->AsString(), 0,
                                     code, 0, QString());
                // An empty code means nothing was picked; the row and its state stay as they were.
                if (code.isEmpty())
                    return;
                // A row just added by AddAct is still in insert state and takes the code as it is.
                // A browsed row has to enter edit state before a field may be written.
                if (pollutants->State() != dsInsert && pollutants->State() != dsEdit)
                    pollutants->Edit();
                // Codes are kept as the classifier writes them (with their leading zeros).
                pollutants->FieldByName(QStringLiteral("KDZV"))->SetAsString(code);
                // Posting at once stores the picked code without waiting for the user to leave the
                // row.
                pollutants->Post();
            }));
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    // Nothing here is connected to a change of the mode or of the release sources, so the state is
    // polled five times a second. The direct call below covers the time before the first tick.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TEditVbrForm::UpdateEntryActions);
    idle->start(200);
    UpdateEntryActions();
}

TEditVbrForm::~TEditVbrForm()
{
    // The child controls live until the base class destructor runs, after this body. They must let
    // go of the data sources first, or they would be left bound to deleted objects.
    DetachDataControls(this);
    delete pollutantSource_;
    delete releaseSource_;
    delete emissionSource_;
}

void TEditVbrForm::UpdateEntryActions()
{
    AddAct->setEnabled(!ReadOnlyMode);
    VubZVAct->setEnabled(!ReadOnlyMode);
    // Active is tested before IsEmpty, so a closed release data set is not asked for its rows.
    DelAct->setEnabled(!ReadOnlyMode && releaseSources_->Active() && !releaseSources_->IsEmpty());
}
