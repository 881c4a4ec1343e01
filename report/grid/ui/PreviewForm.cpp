/*
 * Builds the preview window around a TPreview and installs itself as the window a print engine
 * opens by default. Tool button actions call the preview or its engine, and UpdateActions then
 * brings the buttons and the page counter into line with the result. The same refresh runs when
 * the engine finishes another page. Closing tells the engine at once, while the window and its
 * preview are destroyed later from the event loop.
 */
#include "report/grid/ui/PreviewForm.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

enum class TGlyph { ZoomOut, Zoom100, ZoomWidth, First, Prev, Next, Last, Print, PrintSetup, Open, Save, Web };

// Draws a lens with its handle in the 16 by 16 icon. The thin ink pen is set again at the end
// because the callers draw their sign inside the lens with whatever pen is left.
void DrawMagnifier(QPainter& p, const QColor& ink)
{
    p.setPen(QPen(ink, 1.3));
    p.setBrush(QColor(0xE8, 0xF0, 0xFF));
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    p.setPen(QPen(ink, 1.3));
}

void DrawPrinter(QPainter& p, const QColor& ink)
{
    // Edges at half coordinates centre a line of width 1 on a row of pixels, which keeps it sharp
    // under antialiasing. The parts are painted from back to front: the lower sheet starts at 10.5
    // and so covers the bottom of the body, which ends at 11.5.
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(0xB8, 0xBE, 0xC8));
    p.drawRect(QRectF(1.5, 6.5, 13, 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
}

// The pictures of the tool buttons, drawn rather than loaded so that every platform shows the same.
QIcon ToolIcon(TGlyph glyph)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents, so it must be cleared before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x1F, 0x3A, 0x68);
    // Fills a triangle 5 wide and 10 high whose left edge is at x; the flag selects the side its
    // tip points to. In First, the bar covers 3 to 5 and the triangle 6 to 11; Last mirrors this
    // with the triangle at 5 to 10 and the bar at 11 to 13.
    const auto triangle = [&](bool left, double x) {
        QPainterPath path;
        path.moveTo(left ? x + 5 : x, 3);
        path.lineTo(left ? x : x + 5, 8);
        path.lineTo(left ? x + 5 : x, 13);
        path.closeSubpath();
        p.fillPath(path, ink);
    };
    switch (glyph) {
    case TGlyph::ZoomOut:
        DrawMagnifier(p, ink);
        p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
        break;
    case TGlyph::Zoom100:
        DrawMagnifier(p, ink);
        p.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
        p.drawLine(QPointF(4.5, 4.5), QPointF(6, 3.5));
        break;
    case TGlyph::ZoomWidth:
        DrawMagnifier(p, ink);
        p.drawLine(QPointF(3, 6), QPointF(9, 6));
        p.drawPolyline(QPolygonF{QPointF(4.5, 4.5), QPointF(3, 6), QPointF(4.5, 7.5)});
        p.drawPolyline(QPolygonF{QPointF(7.5, 4.5), QPointF(9, 6), QPointF(7.5, 7.5)});
        break;
    case TGlyph::First:
        p.fillRect(QRectF(3, 3, 2, 10), ink);
        triangle(true, 6);
        break;
    case TGlyph::Prev:
        triangle(true, 5.5);
        break;
    case TGlyph::Next:
        triangle(false, 5.5);
        break;
    case TGlyph::Last:
        triangle(false, 5);
        p.fillRect(QRectF(11, 3, 2, 10), ink);
        break;
    case TGlyph::Print:
        DrawPrinter(p, ink);
        break;
    case TGlyph::PrintSetup:
        DrawPrinter(p, ink);
        // The printer's outline pen must go first, or the green disc would get a dark rim.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x8B, 0x57));
        p.drawEllipse(QRectF(10, 9, 5.5, 5.5));
        break;
    case TGlyph::Open: {
        p.setPen(QPen(QColor(0x80, 0x60, 0x10), 1));
        p.setBrush(QColor(0xF2, 0xC9, 0x4C));
        p.drawPolygon(QPolygonF{QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(14.5, 5),
                                QPointF(14.5, 13.5), QPointF(1.5, 13.5)});
        break;
    }
    case TGlyph::Save:
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(0x4A, 0x6F, 0xA5));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.fillRect(QRectF(4, 10, 8, 4.5), QColor(0xD0, 0xD8, 0xE8));
        break;
    case TGlyph::Web:
        p.setPen(QPen(QColor(0x1E, 0x6B, 0x9E), 1));
        p.setBrush(QColor(0xD6, 0xEE, 0xFA));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        break;
    }
    return QIcon(pixmap);
}

// The window the engine opens itself when no caller handles its preview: shown, not modal.
void ShowPreviewWindow(TRepPrinter& engine)
{
    (new TPreviewForm(nullptr, &engine))->show();
}

// The comma expression exists for its side effect: initialising this constant stores the hook
// during static initialisation. The constant itself is not read, hence the attribute. If this file
// sits in a static library and nothing refers to it, the linker may leave it out and the hook is
// then not set.
[[maybe_unused]] const bool previewWindowInstalled = (TRepPrinter::PreviewWindow = ShowPreviewWindow, true);

} // namespace

// The engine must not be null, since ShowCaption and UpdateActions read from it before the
// constructor ends. Widgets and connections come first and SetEngine after them, so the page
// callback is in place by the time the engine can report pages.
TPreviewForm::TPreviewForm(QWidget* owner, TRepPrinter* engine) : QDialog(owner)
{
    // Lets the window be created with new and then forgotten, as ShowPreviewWindow does: closing
    // it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(QStringLiteral("Просмотр"));

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // An action group is exclusive by default, so checking one zoom action unchecks the other two.
    ZoomGroup = new QActionGroup(this);
    ZoomToFit = AddAction("ZoomToFit", QString(), QStringLiteral("Уменьшить"), ToolIcon(TGlyph::ZoomOut));
    Mash100 = AddAction("Mash100", QString(), QStringLiteral("Масштаб 100%"), ToolIcon(TGlyph::Zoom100));
    ZoomToWidth =
        AddAction("ZoomToWidth", QString(), QStringLiteral("Уменьшить по ширине"), ToolIcon(TGlyph::ZoomWidth));
    for (QAction* action : {ZoomToFit, Mash100, ZoomToWidth}) {
        action->setCheckable(true);
        ZoomGroup->addAction(action);
    }
    ZoomToFit->setChecked(true);
    ToolBar1->addSeparator();
    FirstPage = AddAction("FirstPage", QString(), QStringLiteral("Первая страница"), ToolIcon(TGlyph::First));
    PrevPage = AddAction("PrevPage", QString(), QStringLiteral("Предыдущая страница"), ToolIcon(TGlyph::Prev));
    // As window shortcuts, Page Up and Page Down change the page instead of reaching the scroll
    // area.
    PrevPage->setShortcut(QKeySequence(Qt::Key_PageUp));
    NextPage = AddAction("NextPage", QString(), QStringLiteral("Следующая страница"), ToolIcon(TGlyph::Next));
    NextPage->setShortcut(QKeySequence(Qt::Key_PageDown));
    LastPage = AddAction("LastPage", QString(), QStringLiteral("Последняя страница"), ToolIcon(TGlyph::Last));
    ToolBar1->addSeparator();
    PrintRep = AddAction("PrintRep", QStringLiteral("Печать"), QString(), ToolIcon(TGlyph::Print));
    PrintSetup = AddAction("PrintSetup", QStringLiteral("Настройка принтера..."), QStringLiteral("Установка принтера"),
                           ToolIcon(TGlyph::PrintSetup));
    ToolBar1->addSeparator();
    OpenRep =
        AddAction("OpenRep", QStringLiteral("Открыть"), QStringLiteral("Загрузить из файла"), ToolIcon(TGlyph::Open));
    SaveRep =
        AddAction("SaveRep", QStringLiteral("Сохранить"), QStringLiteral("Сохранить в файле"), ToolIcon(TGlyph::Save));
    HTMLAct = AddAction("HTMLAct", QString(), QStringLiteral("Сохранить как Web-страницу"), ToolIcon(TGlyph::Web));
    ToolBar1->addSeparator();
    CloseButton = new QPushButton(QStringLiteral("Закрыть"), ToolBar1);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    ToolBar1->addWidget(CloseButton);

    RepPreview = new TPreview(this);
    RepPreview->setObjectName(QStringLiteral("RepPreview"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    const int panelWidths[] = {150, 200};
    for (int i = 0; i < 2; ++i) {
        StatusPanels[i] = new QLabel(StatusBar1);
        StatusPanels[i]->setFixedWidth(panelWidths[i]);
        StatusBar1->addWidget(StatusPanels[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    // The stretch of 1 gives the preview all the height that the two bars leave over.
    layout->addWidget(RepPreview, 1);
    layout->addWidget(StatusBar1);

    connect(ZoomToFit, &QAction::triggered, this, [this] { RepPreview->FitPage(); });
    connect(Mash100, &QAction::triggered, this, [this] { RepPreview->SetZoom(100); });
    connect(ZoomToWidth, &QAction::triggered, this, [this] { RepPreview->FitWidth(); });
    connect(FirstPage, &QAction::triggered, this, [this] { RepPreview->SetPageNumber(1); });
    connect(PrevPage, &QAction::triggered, this, [this] {
        if (RepPreview->PageNumber() > 1)
            RepPreview->SetPageNumber(RepPreview->PageNumber() - 1);
    });
    // The page count is read at each click, so pages finished since the window opened can be
    // reached.
    connect(NextPage, &QAction::triggered, this, [this] {
        if (RepPreview->PageNumber() < RepPreview->Engine()->PageCount())
            RepPreview->SetPageNumber(RepPreview->PageNumber() + 1);
    });
    connect(LastPage, &QAction::triggered, this,
            [this] { RepPreview->SetPageNumber(RepPreview->Engine()->PageCount()); });
    // Closing here runs closeEvent at once but deletes the window later, so the UpdateActions
    // connected below can still run after this handler.
    connect(PrintRep, &QAction::triggered, this, [this] {
        RepPreview->Engine()->PrintStoredPages();
        close();
    });
    // The setup may change the paper or the number of pages, so the preview must reload its page
    // and fit it again afterwards.
    connect(PrintSetup, &QAction::triggered, this, [this] {
        RepPreview->Engine()->RunPrintSetup();
        RepPreview->RefreshAfterSetup();
    });
    // These three handlers are called without a test. That relies on UpdateActions, which hides
    // the action of any handler the engine does not have.
    connect(OpenRep, &QAction::triggered, this, [this] { RepPreview->Engine()->OnOpenSheet(nullptr); });
    connect(SaveRep, &QAction::triggered, this, [this] { RepPreview->Engine()->OnSaveSheet(this); });
    connect(HTMLAct, &QAction::triggered, this, [this] { RepPreview->Engine()->OnSaveHTML(this); });
    // Qt calls slots in the order they were connected. This loop must therefore stay below the
    // connections above, so that the buttons are refreshed after the action has changed the page
    // or the zoom.
    for (QAction* action : ToolBar1->actions())
        connect(action, &QAction::triggered, this, &TPreviewForm::UpdateActions);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    RepPreview->OnPageAvailable = [this](TPreview*, int) { UpdateActions(); };

    setWindowState(Qt::WindowMaximized);
    RepPreview->SetEngine(engine);
    ShowCaption();
    UpdateActions();
}

// Creates an action owned by the form and adds it to the toolbar, so the order of calls is the
// order of the buttons. With an empty hint, Qt uses the caption as the tooltip, as happens for
// PrintRep.
QAction* TPreviewForm::AddAction(const char* name, const QString& caption, const QString& hint, const QIcon& icon)
{
    auto* action = new QAction(icon, caption, this);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        action->setToolTip(hint);
    ToolBar1->addAction(action);
    // The toolbar has a button for the action only once it has been added, so the size is set
    // last.
    if (QWidget* button = ToolBar1->widgetForAction(action))
        button->setFixedSize(25, 25);
    return action;
}

void TPreviewForm::ShowCaption()
{
    setWindowTitle(QStringLiteral("Просмотр  ") + RepPreview->Engine()->Title);
}

void TPreviewForm::UpdateActions()
{
    const TRepPrinter* engine = RepPreview->Engine();
    // The checks follow ZoomMode and not the last click, since SetZoom and the fit methods change
    // it as well. setChecked emits toggled but not triggered, so this does not call itself again
    // through the connections.
    ZoomToFit->setChecked(RepPreview->ZoomMode == TPreview::zmWholePage);
    Mash100->setChecked(RepPreview->ZoomMode == TPreview::zmPercent);
    ZoomToWidth->setChecked(RepPreview->ZoomMode == TPreview::zmPageWidth);
    OpenRep->setVisible(bool(engine->OnOpenSheet));
    SaveRep->setVisible(bool(engine->OnSaveSheet));
    HTMLAct->setVisible(bool(engine->OnSaveHTML));
    // On page 3 of 12 the panel ends in 3/12.
    StatusPanels[0]->setText(QStringLiteral("Страница %1/%2").arg(RepPreview->PageNumber()).arg(engine->PageCount()));
}

// Repeats the setup at the moment of showing, when the layout gives the preview its real size.
// SetPageNumber with the current number fetches a page that had no picture at construction and
// otherwise does nothing. FitPage puts the zoom back to whole page, whatever mode was chosen
// before.
void TPreviewForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowCaption();
    RepPreview->SetPageNumber(RepPreview->PageNumber());
    RepPreview->FitPage();
    UpdateActions();
}

void TPreviewForm::closeEvent(QCloseEvent* event)
{
    // The engine hears of the closing now, but its Preview pointer stays set until the preview's
    // destructor runs. That destructor reports the detachment a second time, so
    // SetPreviewAttached(false) must bear repeating, and the engine has to live until the deferred
    // deletion is done.
    RepPreview->Engine()->SetPreviewAttached(false);
    QDialog::closeEvent(event);
}
