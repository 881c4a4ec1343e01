#include "modules/hazard/ui/register/MetLegendWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/register/MethodList.h"
#include "modules/hazard/ui/FormParts.h"
#include "modules/hazard/ui/GridRows.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/MessageBoxes.h"

#include <QColorDialog>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

TMetLegendWnd::TMetLegendWnd(const QVariant& locate, QWidget* parent) : TVestraForm(parent), locate_(locate)
{
    setObjectName(QStringLiteral("MetLegendWnd"));
    setWindowTitle(QStringLiteral("Легенда"));
    resize(520, 420);
    Mode = ReadColourMode();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(this);
    column->addWidget(tools);
    SetColorAct = tools->addAction(QStringLiteral("Установить"));
    SetColorAct->setToolTip(QStringLiteral("Установить цвет для методики"));
    OnTriggered(SetColorAct, this, [this] {
        const QColor colour = QColorDialog::getColor(Qt::white, this);
        if (colour.isValid())
            SetColor(colour);
    });
    FindAct = tools->addAction(QStringLiteral("Поиск"));
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    FindAct->setToolTip(QStringLiteral("Найти методику"));
    ClearColorAct = tools->addAction(QStringLiteral("Очистить"));
    ClearColorAct->setToolTip(QStringLiteral("Очистить все цветовое выделение"));
    OnTriggered(ClearColorAct, this, [this] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Очистить все цветовое выделение?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        if (box.exec() == QMessageBox::Yes)
            ClearColors();
    });
    auto* setup = new QMenu(QStringLiteral("Настройка"), this);
    const char* modeTexts[] = {"Цветовое выделение по расчетным методикам", "Цветовое выделение по веществам",
                               "Цветовое выделение по нормативной документации"};
    for (int i = 0; i < 3; ++i) {
        ModeItems[i] = setup->addAction(QString::fromUtf8(modeTexts[i]));
        ModeItems[i]->setCheckable(true);
        OnTriggered(ModeItems[i], this, [this, i] { SetMode(i + 1); });
    }
    auto* setupButton = new QToolButton(tools);
    setupButton->setText(setup->title());
    setupButton->setToolTip(QStringLiteral("Настройка режима цветового выделения"));
    setupButton->setMenu(setup);
    setupButton->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(setupButton);
    QAction* help = tools->addAction(QStringLiteral("Помощь"));
    help->setShortcut(Qt::Key_F1);
    OnTriggered(help, this, [] { OpenHelpTopic(QStringLiteral("heldra_um.chm")); });
    CloseAct = tools->addAction(QStringLiteral("Назад"), this, ShowingErrors(this, [this] { accept(); }));

    list_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    list_->CanInsert = false;
    list_->CanDelete = false;
    source_ = std::make_unique<TDataSource>(list_.get());
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("KVGrid"));
    Grid->ReadOnly = true;
    Grid->SetDataSource(source_.get());
    Grid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 0 || !list_->Active() || list_->IsEmpty())
            return;
        const int label = list_->FieldByName(QStringLiteral("LABEL"))->AsInteger();
        if (label != 0)
            painter.fillRect(rect.adjusted(1, 1, -1, -1), ColourOfLabel(label));
    };
    column->addWidget(Grid, 1);
    Grid->viewport()->installEventFilter(this);
    OnTriggered(FindAct, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    buildList();
}

TMetLegendWnd::~TMetLegendWnd()
{
    Grid->SetDataSource(nullptr);
}

void TMetLegendWnd::buildList()
{
    for (int i = 0; i < 3; ++i)
        ModeItems[i]->setChecked(Mode == i + 1);
    list_->Close();
    list_->SelectSQL().SetText(LegendSelect(Mode));
    list_->Open();
    list_->FetchAll();
    SetGridColumns(Grid, {{"", "Цвет", "", 40},
                          {"NAME", "Наименование", "Наименование", Mode == 1 ? 100 : 0},
                          {"NMD", "Нормативная документация", "Нормативная документация или наименование вещества", 200}});
    if (locate_.isValid() && !locate_.toString().isEmpty())
        list_->Locate(Mode == 1 ? QStringLiteral("ID") : QStringLiteral("NMD"), locate_, {});
    fitColumns();
}

void TMetLegendWnd::fitColumns()
{
    TDBGridColumns& columns = Grid->Columns();
    if (columns.Count() < 3)
        return;
    const int free = Grid->viewport()->width() - columns[0]->Width() - 16;
    if (Mode == 1)
        columns[1]->SetWidth(qMax(20, free - columns[2]->Width()));
    else
        columns[2]->SetWidth(qMax(20, free - columns[1]->Width()));
}

bool TMetLegendWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitColumns();
    return TVestraForm::eventFilter(watched, event);
}

int TMetLegendWnd::RecordCount() const
{
    return OpenRecordCount(list_.get());
}

QString TMetLegendWnd::CurrentValue() const
{
    return CurrentFieldText(list_.get(), Mode == 1 ? QStringLiteral("ID") : QStringLiteral("NMD"));
}

void TMetLegendWnd::SetColor(const QColor& colour)
{
    const QString key = CurrentValue();
    if (key.isEmpty())
        return;
    locate_ = Mode == 1 ? QVariant(key.toInt()) : QVariant(key);
    StoreLegendColour(Mode, locate_, LabelOfColour(colour));
    buildList();
    raise();
}

void TMetLegendWnd::ClearColors()
{
    ClearLegendColours(Mode);
    locate_ = Mode == 1 ? QVariant(CurrentValue().toInt()) : QVariant(CurrentValue());
    buildList();
}

void TMetLegendWnd::SetMode(int mode)
{
    Mode = mode;
    StoreColourMode(mode);
    locate_ = QVariant();
    buildList();
}

}   // namespace heldra
