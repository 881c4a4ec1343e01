// The balance scheme of the material-balance window: drawn from the lists as they are open, its
// totals, saving it as a bitmap, printing it as sheets, the chart of the structure, and the buttons
// that give the scheme the window.

#include "modules/production/ui/ProdrefB.h"

#include "modules/production/core/BalanceScheme.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/FlowBlock.h"
#include "modules/production/ui/PicturePainter.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ProdrefSt.h"
#include "modules/production/ui/ProdrefStR.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/gfx/FontTextMetrics.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace prodref {

namespace {

// Looks through every widget of the application, so a structure window that exists but is hidden
// counts as well. The answer holds only for the moment of the call.
bool StructureWindowExists()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<TFProdrefSt*>(widget))
            return true;
    return false;
}

// Runs the call on each double click of the watched widget.
class TDoubleClicks : public QObject
{
public:
    // The watched widget becomes the parent, so the filter is deleted together with it and callers
    // need not keep the pointer.
    TDoubleClicks(QWidget* watched, std::function<void()> call) : QObject(watched), call_(std::move(call))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Other events go on to the widget untouched; only the double click is taken.
        if (event->type() != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(watched, event);
        call_();
        return true;   // "Баланс" lies on the totals row: its double click is its own
    }

private:
    std::function<void()> call_;
};

const QString RefreshHint = QStringLiteral("Дважды щелкните для обновления баланса");

}   // namespace

// Builds the lower half of the centre panel and wires its actions. The bar named "UnitsBar" and
// OpenAct must exist before the call, because the save and print actions are inserted there and
// the bar is used without a test.
void TFProdrefB::buildSchemePanel(QWidget* center, QVBoxLayout* layout)
{
    SchemePanel = new QWidget(center);
    SchemePanel->setObjectName(QStringLiteral("SchemePanel"));
    auto* scheme = new QVBoxLayout(SchemePanel);
    scheme->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    // Takes the member by reference, so one call creates the button and stores it. The captions
    // are UTF-8 bytes with characters outside Latin-1, hence fromUtf8 for them and QLatin1String
    // only for the object name.
    const auto button = [&](QToolButton*& target, const char* name, const char* text, const char* hint) {
        target = new QToolButton(SchemePanel);
        target->setObjectName(QLatin1String(name));
        target->setText(QString::fromUtf8(text));
        target->setToolTip(QString::fromUtf8(hint));
    };
    button(SpeedButton9, "SpeedButton9", "▲", "Скрыть структурные единицы");
    button(SpeedButton10, "SpeedButton10", "▼", "Показать структурные единицы");
    button(SpeedButton7, "SpeedButton7", "□", "Увеличить схему");
    button(SpeedButton8, "SpeedButton8", "▫", "Восстановить");
    header->addWidget(SpeedButton9);
    header->addWidget(SpeedButton10);
    Panel29 = new QLabel(QStringLiteral("Схема материального баланса"), SchemePanel);
    Panel29->setObjectName(QStringLiteral("Panel29"));
    Panel29->setAlignment(Qt::AlignCenter);
    Panel29->setToolTip(RefreshHint);
    header->addWidget(Panel29, 1);
    // The scheme's save and print stand on the structural units' bar, before "Открыть".
    auto* bar = findChild<QToolBar*>(QStringLiteral("UnitsBar"));
    SaveSchemeAct = new QAction(QStringLiteral("Сохранить схему"), bar);
    SaveSchemeAct->setObjectName(QStringLiteral("SaveSchemeAct"));
    SchemePrintAct = new QAction(QStringLiteral("Печать"), bar);
    SchemePrintAct->setObjectName(QStringLiteral("SchemePrintAct"));
    bar->insertActions(OpenAct, {SaveSchemeAct, SchemePrintAct});
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    QMenu* balance = PopupMenu2->addMenu(QStringLiteral("Материальный баланс"));
    connect(balance->addAction(QStringLiteral("Схема материального баланса")), &QAction::triggered, this,
            ShowingErrors(this, [this] { ToolButton41Click(); }));
    connect(balance->addAction(QStringLiteral("Схема материального баланса с элементами структуры")),
            &QAction::triggered, this, ShowingErrors(this, [this] { N7Click(); }));
    N5 = PopupMenu2->addAction(QStringLiteral("Структура объекта"));
    N5->setObjectName(QStringLiteral("N5"));
    N5->setVisible(StructureWindowExists());   // the chart is of the structure window's selection
    connect(N5, &QAction::triggered, this, ShowingErrors(this, [this] { N5Click(); }));
    SchemePrintAct->setMenu(PopupMenu2);
    // The print action has no handler of its own, so its button must open the menu at a plain
    // click. The button exists only once the action has been inserted into the bar.
    if (auto* printButton = qobject_cast<QToolButton*>(bar->widgetForAction(SchemePrintAct)))
        printButton->setPopupMode(QToolButton::InstantPopup);
    SetPrintMenu(PopupMenu2);
    connect(SaveSchemeAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton2Click(); }));
    header->addWidget(SpeedButton7);
    header->addWidget(SpeedButton8);
    scheme->addLayout(header);
    SchemeScroll = new QScrollArea(SchemePanel);
    SchemeScroll->setObjectName(QStringLiteral("ScrollBox2"));
    SchemeScroll->setBackgroundRole(QPalette::Base);
    Image = new QLabel(SchemeScroll);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setCursor(Qt::CrossCursor);
    // The scroll area takes over the label but does not resize it, as widgetResizable is off by
    // default; DrawBalanceScheme therefore sets the label's size itself.
    SchemeScroll->setWidget(Image);
    scheme->addWidget(SchemeScroll, 1);
    auto* totals = new QWidget(SchemePanel);
    totals->setObjectName(QStringLiteral("TotalsPanel"));
    totals->setToolTip(RefreshHint);
    auto* totalsRow = new QHBoxLayout(totals);
    totalsRow->setContentsMargins(4, 0, 4, 0);
    Label1 = new QLabel(totals);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QLabel(QStringLiteral("Баланс"), totals);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(totals);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalsRow->addWidget(Label1, 1);
    totalsRow->addWidget(Label3, 1);
    totalsRow->addWidget(Label2, 1);
    scheme->addWidget(totals);
    layout->addWidget(SchemePanel, 1);

    // The title and the totals row redraw the plain scheme, while "Баланс" in the middle of that
    // row has its own filter and draws the one with the structure elements.
    new TDoubleClicks(Panel29, [this] { DrawBalanceScheme(true); });
    new TDoubleClicks(totals, [this] { DrawBalanceScheme(true); });
    new TDoubleClicks(Label3, [this] { DrawBalanceScheme(false); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(SpeedButton8, &QToolButton::clicked, this, ShowingErrors(this, [this] { SpeedButton8Click(); }));
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
    // The starting state is the restored one: only the enlarging button shows, the same set that
    // SpeedButton8Click comes back to.
    for (QToolButton* hidden : {SpeedButton8, SpeedButton9, SpeedButton10})
        hidden->setVisible(false);
}

// Reads the blocks' data sets as they stand at this moment, so rows changed since the last drawing
// appear only after another call. The totals, the picture and the label are replaced together;
// with no unit chosen the data stay empty, the totals are still written and the picture becomes
// null.
void TFProdrefB::DrawBalanceScheme(bool plain)
{
    TSchemeData data;
    const bool unitChosen = pr->Active() && !pr->IsEmpty();
    if (unitChosen) {
        TDataSet* lists[flCount];
        for (int list = 0; list < flCount; ++list)
            lists[list] = Blocks[list]->Data;
        data.EquipmentLevel = CurrentKind == nkEquipment;
        // Only at the equipment level does the KOD of the chosen row go along; at the other levels
        // the key is an empty string.
        ReadSchemeEntries(data, lists, data.EquipmentLevel ? pr->FieldByName(QStringLiteral("KOD"))->AsString() : QString());
        data.UnitText = NodeKindName(CurrentKind) + QStringLiteral(": ") + pr->FieldByName(QStringLiteral("NAME"))->AsString();
        // Starts at 1 because element 0 is the enterprise: a path of three elements gives two
        // lines, for elements 1 and 2.
        for (int i = 1; i < Path.size(); ++i)
            data.Path << Path[i].KindName + QStringLiteral(": ") + Path[i].Name;
    }
    data.PixelsPerInch = logicalDpiX();
    const TBalanceTotals totals = BalanceTotals(data);
    Label1->setText(totals.InputText);
    Label2->setText(totals.OutputText);
    Label1->setStyleSheet(totals.InputRed ? QStringLiteral("color: red") : QStringLiteral("color: black"));
    Label2->setStyleSheet(totals.OutputRed ? QStringLiteral("color: red") : QStringLiteral("color: black"));
    // One font serves both measuring and painting. With two different ones the texts would no
    // longer fit the places the layout worked out for them.
    const QFont font = PictureFont();
    Picture = unitChosen ? PaintPicture(LayOutBalanceScheme(data, plain, TFontTextMetrics(font)).Picture, font) : QImage();
    Image->setPixmap(QPixmap::fromImage(Picture));
    // A null picture shrinks the label to nothing; otherwise the scroll area would keep the extent
    // of the scheme drawn before.
    Image->resize(Picture.isNull() ? QSize(0, 0) : Picture.size());
}

// The lines are joined by CR LF with none at the end. A path of the enterprise and one element
// with kind K and name N gives, for the plain scheme, the enterprise line and then "K: N"; for the
// other scheme only the enterprise line.
QString TFProdrefB::SchemeHeader(bool plain) const
{
    QString header = QStringLiteral("Предприятие: ") + EnterpriseName;
    if (plain)
        for (int i = 1; i < Path.size(); ++i)
            header += QStringLiteral("\r\n") + Path[i].KindName + QStringLiteral(": ") + Path[i].Name;
    return header;
}

// Redraws first, since Picture may hold the other kind of scheme or an earlier unit. With no unit
// chosen the picture is null and nothing is printed.
void TFProdrefB::PrintBalanceScheme(bool plain)
{
    DrawBalanceScheme(plain);
    if (!Picture.isNull())
        PrintPictureReport(Picture, QStringLiteral("risbal.jpg"), QStringLiteral("DS2"),
                           TemplatePath(QStringLiteral("Схема материального баланса.jdbr")),
                           QStringLiteral("zag=") + SchemeHeader(plain), true);
    // The scheme with structure elements was drawn into the same label and Picture, so the plain
    // one is put back on the screen after printing.
    if (!plain)
        DrawBalanceScheme(true);
}

// Saves the plain scheme even when the other one is on the screen, because the redraw replaces
// Picture before the file name is asked for.
void TFProdrefB::ToolButton2Click()
{
    DrawBalanceScheme(true);
    if (Picture.isNull())
        return;
    // Both ways of asking answer with an empty string when nothing is to be saved, and the test
    // below relies on that. The callback, when set, replaces the dialog entirely.
    const QString fileName =
        AskSchemeFile ? AskSchemeFile()
                      : [this] {
                            QFileDialog dialog(this, QStringLiteral("Сохранить схему материального баланса"));
                            dialog.setAcceptMode(QFileDialog::AcceptSave);
                            dialog.setDefaultSuffix(QStringLiteral("bmp"));
                            const QStringList filters{QStringLiteral("Все (*.*)"), QStringLiteral("JPEG (*.jpg)"),
                                                      QStringLiteral("PNG (*.png)"), QStringLiteral("Точечные рисунки (*.bmp)")};
                            dialog.setNameFilters(filters);
                            // Index 3 is the bitmap filter, which agrees with the default suffix;
                            // reordering the filters means changing this index too.
                            dialog.selectNameFilter(filters[3]);
                            return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
                        }();
    if (!fileName.isEmpty())
        Picture.save(fileName, "BMP");
}

// Builds the tree afresh for the current enterprise on each call, so the remembered node may no
// longer be in it.
void TFProdrefB::N5Click()
{
    TStructureTree tree;
    tree.Build(*DM, MS.Factory, false);
    // Without a remembered node the chart starts at item 0. A negative index from the search is
    // raised to 0 as well, so -1 becomes 0 and 5 stays 5.
    const int item = StructureNodeId.isEmpty() ? 0 : std::max(0, tree.IndexOfId(StructureNodeId));
    ShowStructureChart(tree, item, tree.PathLines(item).join(QLatin1Char('\n')), this);
}

// Gives the scheme the whole width by hiding the inputs and outputs. The units stay visible until
// SpeedButton9Click hides them, and SpeedButton8Click undoes both steps.
void TFProdrefB::SpeedButton7Click()
{
    SpeedButton7->setVisible(false);
    SpeedButton8->setVisible(true);
    if (PanelOrder != QLatin1String("123")) {   // laid out in the plain order, the user's kept
        // applyPanelOrder works from PanelOrder, so the member is swapped just for the call.
        // Leaving "123" in it would lose the order the user chose, which SpeedButton8Click applies
        // again.
        const QString kept = PanelOrder;
        PanelOrder = QStringLiteral("123");
        applyPanelOrder();
        PanelOrder = kept;
    }
    for (QToolButton* arrow : Arrows[1])
        arrow->setVisible(false);
    InputsPanel->setVisible(false);
    OutputsPanel->setVisible(false);
    SpeedButton9->setVisible(true);
}

// Returns from either enlarged state, with the units shown or hidden, so it shows the units' half
// without asking and hides all three buttons of the enlarged view.
void TFProdrefB::SpeedButton8Click()
{
    DrawBalanceScheme(true);
    UnitsHalf->setVisible(true);
    for (QToolButton* hidden : {SpeedButton8, SpeedButton9, SpeedButton10})
        hidden->setVisible(false);
    SpeedButton7->setVisible(true);
    InputsPanel->setVisible(true);
    OutputsPanel->setVisible(true);
    // Comes after both side panels are shown again and uses the order kept in PanelOrder.
    applyPanelOrder();
}

// Works as a pair with SpeedButton10Click: each hides its own button and shows the other, so one
// of the two is on offer while the scheme is enlarged.
void TFProdrefB::SpeedButton9Click()
{
    UnitsHalf->setVisible(false);
    SpeedButton9->setVisible(false);
    SpeedButton10->setVisible(true);
}

void TFProdrefB::SpeedButton10Click()
{
    UnitsHalf->setVisible(true);
    SpeedButton10->setVisible(false);
    SpeedButton9->setVisible(true);
}

}   // namespace prodref
