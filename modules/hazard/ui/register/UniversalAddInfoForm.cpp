/*
 * Shows the stored results of one calculation as a grid of indicators beside an optional picture.
 * Everything comes from HELDRA_DESCR: rows with ID below 1000 are the indicators, and the row with
 * ID 1000 carries the caption and the image. The constructor builds the widgets and ends with
 * LoadAccident, which can be called again after AccidentId changes.
 */
#include "modules/hazard/ui/register/UniversalAddInfoForm.h"

#include "modules/hazard/core/DM.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/ControlTag.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace heldra {

namespace {

const QString DefaultCaption = QStringLiteral("Количественные характеристики аварии");

}   // namespace

TUniversalAddInfoForm::TUniversalAddInfoForm(const QString& accidentId, QWidget* parent)
    : TVestraForm(parent), AccidentId(accidentId)
{
    setObjectName(QStringLiteral("UniversalAddInfoForm"));
    setWindowTitle(QStringLiteral("Дополнительная информация"));
    SetControlTag(this, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    CaptionLabel = new QLabel(DefaultCaption, this);
    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    CaptionLabel->setAlignment(Qt::AlignCenter);
    CaptionLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    column->addWidget(CaptionLabel);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    column->addWidget(splitter, 1);
    // The data set is declared before its source in the class, so at destruction the source goes
    // first and does not outlive what it points to.
    indicators_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    source_ = std::make_unique<TDataSource>(indicators_.get());
    Grid = new TKVGrid(splitter);
    Grid->setObjectName(QStringLiteral("KVGrid"));
    Grid->ReadOnly = true;
    Grid->SetDataSource(source_.get());
    // The first column names no field; it is the narrow cell that OnGetCellParams paints.
    const struct { const char* Field; const char* Title; const char* LongTitle; int Width; } layout[] = {
        {"", "", "", 20},
        {"NAME", "Наименование показателя", "Наименование показателя", 200},
        {"VAL", "Значение", "Значение", 100},
        {"EINAME", "Ед. изм.", "Единица измерения", 100},
    };
    for (const auto& entry : layout) {
        auto* added = static_cast<TkvColumn*>(Grid->Columns().Add(QString::fromUtf8(entry.Field)));
        added->SetTitle(QString::fromUtf8(entry.Title));
        added->FullName = QString::fromUtf8(entry.LongTitle);
        added->SetWidth(entry.Width);
    }
    Grid->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor&, QColor& background, bool) {
        // Only the cell without a field gets the colour, and an empty set has no row to read COLOR
        // from.
        if (field || indicators_->IsEmpty())
            return;
        // 255 gives pure red and 16711680 (0xFF0000) pure blue; 0 keeps the grid's own background.
        const int color = indicators_->FieldByName(QStringLiteral("COLOR"))->AsInteger();
        if (color != 0)   // a colour value of the platform: red in the low byte
            background = QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    };
    PicturePanel = new QScrollArea(splitter);
    PicturePanel->setObjectName(QStringLiteral("PicturePanel"));
    Picture = new QLabel;
    Picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PicturePanel->setWidget(Picture);
    PicturePanel->setWidgetResizable(false);
    LoadAccident();
}

TUniversalAddInfoForm::~TUniversalAddInfoForm()
{
    // The grid is a child widget, deleted by the base class after the members are gone, so it must
    // let go of source_ here.
    Grid->SetDataSource(nullptr);
}

void TUniversalAddInfoForm::LoadAccident()
{
    CaptionLabel->setText(DefaultCaption);
    indicators_->Close();
    if (AccidentId.isEmpty()) {
        PicturePanel->hide();
        return;
    }
    const auto title = DM->GetRows(QStringLiteral("select NAME, IMG from HELDRA_DESCR where ID=1000 and IDM=?"), {AccidentId});
    if (!title.empty() && !title.front().value(0).toString().isEmpty())
        CaptionLabel->setText(title.front().value(0).toString());
    // The picture stays null when the row or its image is missing or the bytes cannot be decoded,
    // and the panel is then hidden.
    QPixmap picture;
    if (!title.empty() && !title.front().value(1).isNull())
        picture.loadFromData(title.front().value(1).toByteArray());
    PicturePanel->setVisible(!picture.isNull());
    Picture->setPixmap(picture);
    // The scroll area does not resize its widget, so the label must take the new picture's size
    // itself.
    Picture->adjustSize();
    indicators_->SelectSQL().SetText(
        QStringLiteral("select IDM, ID, NAME, VAL, EINAME, COLOR from HELDRA_DESCR where ID<1000 and IDM=:PIDM order by ID"));
    indicators_->Params().ParamByName(QStringLiteral("PIDM")).SetAsString(AccidentId);
    indicators_->Open();
}

}   // namespace heldra
