/*
 * Draws a branch of the structure tree as a picture inside a modal dialog, shows the mouse
 * position over it and prints it. The constructor builds the controls and works out the levels on
 * offer but draws nothing. ComboBox1Change turns the chosen level into a layout, the layout into
 * Picture and Picture into the label's pixmap, and printing reuses that same Picture.
 * ShowStructureChart keeps the needed order: check the node, construct, draw once, then run the
 * dialog.
 */
#include "modules/production/ui/ProdrefStR.h"

#include "modules/production/ui/PicturePainter.h"
#include "modules/production/ui/ProdrefRoutines.h"

#include "platform/gfx/FontTextMetrics.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace prodref {

TFProdrefStR::TFProdrefStR(const TStructureTree& tree, int startNode, const QString& pathText, QWidget* owner)
    : QDialog(owner), StartNode(startNode), tree_(tree), pathText_(pathText)
{
    setObjectName(QStringLiteral("FProdrefStR"));
    setWindowTitle(QStringLiteral("Организационно-технологическая структура объекта"));
    resize(900, 600);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    PrintAct = bar->addAction(QStringLiteral("Печать"));
    PrintAct->setObjectName(QStringLiteral("PrintAct"));
    QAction* exitAct = bar->addAction(QStringLiteral("Выход"));
    Coordinates = new QLabel(bar);
    Coordinates->setObjectName(QStringLiteral("Coordinates"));
    bar->addWidget(Coordinates);
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton1Click(); }));
    connect(exitAct, &QAction::triggered, this, &QDialog::reject);
    layout->addWidget(bar);
    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(new QLabel(QStringLiteral("Уровень вложенности объекта:"), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    levelRow->addWidget(ComboBox1);
    levelRow->addWidget(new QLabel(QStringLiteral("Объект:"), this));
    ObjectLabel = new QLabel(this);
    ObjectLabel->setObjectName(QStringLiteral("ObjectLabel"));
    levelRow->addWidget(ObjectLabel, 1);
    layout->addLayout(levelRow);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    Image = new QLabel(scroll);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setCursor(Qt::CrossCursor);
    // Without tracking, a label gets move events only while a button is held, and the coordinates
    // would stand still.
    Image->setMouseTracking(true);
    Image->installEventFilter(this);
    scroll->setWidget(Image);
    scroll->setBackgroundRole(QPalette::Base);
    layout->addWidget(scroll, 1);

    // StartNode is used as an index without a check, so the caller must pass an existing item, as
    // ShowStructureChart does.
    const TStructureItem& node = tree_.Items[StartNode];
    ObjectLabel->setText(node.Kind == nkRoot ? QStringLiteral("Предприятие: ") + node.Text
                                             : NodeKindName(node.Kind) + QStringLiteral(": ") + node.Text);
    const TChartLevelChoice choice = ChartLevelChoice(node.Kind);
    FirstLevel = choice.First;
    ComboBox1->addItems(ChartLevelNames().mid(choice.First));
    // The combo box holds the tail of the full level list, so positions are shifted by First. With
    // First 2 and Chosen 4, row 2 is selected, and ComboBox1Change gets level 2 + 2 = 4 back.
    ComboBox1->setCurrentIndex(choice.Chosen - choice.First);
    ComboBox1->setEnabled(choice.Enabled);
    // Connected after the list is filled and the row set, so neither triggers a drawing; the first
    // one has to be asked for explicitly.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFProdrefStR::ComboBox1Change()
{
    LevelLimit = FirstLevel + ComboBox1->currentIndex();
    const QFont font = PictureFont();
    // The layout is measured with the same font that paints it; different fonts would make the
    // text disagree with the space laid out for it.
    Chart = LayOutStructureChart(tree_, StartNode, LevelLimit, TFontTextMetrics(font));
    Picture = PaintPicture(Chart.Picture, font);
    Image->setPixmap(QPixmap::fromImage(Picture));
    // The scroll area does not resize its widget by default, so the label takes the picture's size
    // here and the scroll bars follow it.
    Image->resize(Picture.isNull() ? QSize(0, 0) : Picture.size());
}

void TFProdrefStR::ToolButton1Click()
{
    // Prints the picture as last drawn, without a new layout. A null picture is replaced by a
    // one-pixel image, so the report never receives a null one. The parameters are name=value
    // pairs joined by a tilde.
    PrintPictureReport(Picture.isNull() ? QImage(1, 1, QImage::Format_RGB32) : Picture, QStringLiteral("temp1.jpg"),
                       QStringLiteral("DS4"), TemplatePath(QStringLiteral("Risk_DS1.jdbr")),
                       QStringLiteral("P1=") + pathText_ +
                           QStringLiteral("~reportCaption=Организационно-технологическая структура объекта"),
                       false);
}

bool TFProdrefStR::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image && event->type() == QEvent::MouseMove) {
        // The position is rounded to whole pixels: 12.6 and 40.2 show as X=13; Y=40.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        Coordinates->setText(QStringLiteral("X=%1; Y=%2").arg(at.x()).arg(at.y()));
    }
    return QDialog::eventFilter(watched, event);
}

void ShowStructureChart(const TStructureTree& tree, int item, const QString& pathText, QWidget* owner)
{
    // The range tests come first, so Items is not read with a bad index.
    if (item < 0 || item >= tree.Count() || tree.Items[item].Kind == nkEquipment)
        return;
    TFProdrefStR window(tree, item, pathText, owner);
    window.ComboBox1Change();
    window.exec();
}

}   // namespace prodref
