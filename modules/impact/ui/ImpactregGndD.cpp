/*
 * Shows one object's permits in an upper grid and its list of sources below, split by a movable
 * bar. The object isn't passed in: ReopenPermits reads it from IR.Factory together with the region
 * and year, so the caller must set these before construction and keep them while the window lives.
 * The permit commands hand over to another module or dialog and then run the query again to pick
 * up any changes.
 */
#include "modules/impact/ui/ImpactregGndD.h"

#include "modules/impact/ui/ImpactWidgets.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/ObjectRegistration.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactregIst.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace impactreg {

// The title serves this window, the embedded sources list and the other-permits dialog.
// sourceNumbers decides whether two number columns of the sources list are shown; the register
// passes true for order 867.
TFImpactregGndD::TFImpactregGndD(QWidget* parent, const QString& title, bool sourceNumbers) : QDialog(parent)
{
    setObjectName(QStringLiteral("FImpactregGndD"));
    setWindowTitle(QStringLiteral("Дополнительные сведения об объектн негативного воздействия"));
    resize(1000, 700);
    auto* layout = new QVBoxLayout(this);
    TitlePanel = new QLabel(title, this);
    TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
    TitlePanel->setAlignment(Qt::AlignCenter);
    TitlePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(TitlePanel);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter, 1);

    auto* upper = new QWidget(splitter);
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = new QToolBar(upper);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar1->addWidget(new QLabel(QStringLiteral("  Перечень разрешений  "), ToolBar1));
    AirAct = ToolAction(this, ToolBar1, "AirAct", QStringLiteral("Воздух"));
    WaterAct = ToolAction(this, ToolBar1, "WaterAct", QStringLiteral("Вода"));
    WasteAct = ToolAction(this, ToolBar1, "WasteAct", QStringLiteral("Отходы"));
    OtherAct = ToolAction(this, ToolBar1, "OtherAct", QStringLiteral("Прочие"));
    HelpAct = ToolAction(this, ToolBar1, "HelpAct", QStringLiteral("Помощь"));
    BackAct = ToolAction(this, ToolBar1, "BackAct", QStringLiteral("Назад"));
    upperLayout->addWidget(ToolBar1);
    // The dataset and its source have no parent object, so the destructor deletes them.
    Permits = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    Permits->Name = QStringLiteral("Permits");
    Permits->SelectSQL().SetText(ObjectPermitsSelect());
    permitSource_ = new TDataSource(Permits);
    PermitGrid = new TKVGrid(upper);
    PermitGrid->setObjectName(QStringLiteral("PermitGrid"));
    PermitGrid->ReadOnly = true;
    const std::pair<const char*, const char*> columns[] = {
        {"VID", "Вид разрешения"}, {"NUMREG", "Номер"}, {"DATEV", "Дата выдачи"}, {"DATEEND", "Срок действия"}};
    // Field names are plain Latin while the captions hold Cyrillic text, hence the two different
    // conversions.
    for (const auto& [field, caption] : columns) {
        TColumn* column = PermitGrid->Columns().Add(QString::fromLatin1(field));
        column->SetTitle(QString::fromUtf8(caption));
        column->SetWidth(120);
    }
    PermitGrid->SetDataSource(permitSource_);
    upperLayout->addWidget(PermitGrid, 1);

    // The sources list lends its panel (tool bar, grid, place) while this window lives.
    Sources = new TFImpactregIst(splitter, title);
    // Plain widget flags make the form sit inside the splitter as a pane and not open as a
    // separate window. Its title and Back button are hidden because this window has its own.
    Sources->setWindowFlags(Qt::Widget);
    Sources->TitlePanel->hide();
    Sources->BackAct->setVisible(false);
    // Columns are addressed by position, so a change to the column order in TFImpactregIst must be
    // carried over here.
    for (int column : {6, 7})
        Sources->Grid->Columns()[column]->SetVisible(sourceNumbers);
    ReopenPermits();

    connect(AirAct, &QAction::triggered, this, [this] {
        ShowOtherModuleTask(QStringLiteral("airtwo.dll"), QStringLiteral("3471"));
        ReopenPermits();
    });
    connect(WaterAct, &QAction::triggered, this, [this] {
        ShowOtherModuleTask(QStringLiteral("water.dll"), QStringLiteral("4006"));
        ReopenPermits();
    });
    connect(WasteAct, &QAction::triggered, this, [this] {
        ShowOtherModuleTask(QStringLiteral("limit.dll"), QStringLiteral("50331"));
        ReopenPermits();
    });
    // The title is captured by value because the handler runs long after the constructor's
    // argument has gone.
    connect(OtherAct, &QAction::triggered, this, [this, title] {
        {
            // The inner block destroys the dialog before the permits are read again.
            TFImpactregRaz permits(this, title);
            permits.exec();
        }
        ReopenPermits();
    });
    connect(HelpAct, &QAction::triggered, this,
            [] { ShowHelpTopic(QStringLiteral("impactreg_help"), QStringLiteral("impactreg_help1.htm")); });
    connect(BackAct, &QAction::triggered, this, &QDialog::reject);
}

TFImpactregGndD::~TFImpactregGndD()
{
    // The grid is a child widget and outlives this body, so it is detached before its source and
    // dataset are deleted.
    PermitGrid->SetDataSource(nullptr);
    Permits->Close();
    delete permitSource_;
    delete Permits;
}

// Closes first so that the new values apply to a fresh run of the query, and also serves as the
// first opening. Values are read from IR on each call, and parameters absent from the statement
// are skipped.
void TFImpactregGndD::ReopenPermits()
{
    Permits->Close();
    for (const auto& [name, value] : {std::pair<QString, QVariant>{QStringLiteral("kodp"), IR.Factory},
                                      {QStringLiteral("reg"), IR.Region},
                                      {QStringLiteral("year"), IR.Year}})
        if (TParam* param = Permits->Params().FindParam(name))
            param->SetValue(value);
    // The transaction is shared with the other windows and may have ended while another module was
    // running, so it is made sure of before the query opens.
    DM->MainTR.EnsureStarted();
    Permits->Open();
}

void TFImpactregGndD::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The first column, the kind of permit, is refitted whenever the window changes size.
    FitGridColumnToWidth(*PermitGrid, 0, 100);
}

}   // namespace impactreg
