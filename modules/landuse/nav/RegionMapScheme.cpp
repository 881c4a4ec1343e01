/*
 * Shows a region's picture with enterprise pins on it and legends beside it, and lets the user
 * change them. SetRegion loads the picture and the child outlines; LoadPins must follow it, since
 * it reads the pins of the current region. Both end in Draw, which paints the pins into a copy of
 * the picture at full size, and TMapImage stretches that copy to the widget. Mouse positions
 * arrive in widget pixels and pass through MapPoint before they are compared or stored. Pin and
 * glyph changes are written and committed by exec and then read back.
 */
#include "modules/landuse/nav/RegionMapScheme.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/nav/NavButtons.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/MessageBoxes.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The picture control: paints the drawn map scaled to its size and passes the mouse on.
class TMapImage : public QWidget
{
public:
    explicit TMapImage(TRegionMapScheme* scheme, QWidget* parent) : QWidget(parent), scheme_(scheme)
    {
        setObjectName(QStringLiteral("Image"));
        // Without tracking Qt sends moves only while a button is held, and the hints would not
        // follow a hovering mouse.
        setMouseTracking(true);
    }
    QImage Drawn;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Stretches the full-size picture to the widget; the proportions hold because fit and Zoom
        // scale both sides by the same factor.
        painter.drawImage(rect(), Drawn);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // While a child is being outlined the mouse draws, so no hints are shown and only moves
        // with the left button down are passed on.
        if (scheme_->OutlineChild() >= 0) {
            if (event->buttons() & Qt::LeftButton)
                scheme_->MouseDrag(event->position().toPoint());
            return;
        }
        const QString hint = scheme_->HintAt(event->position().toPoint());
        setToolTip(hint);
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPosition().toPoint(), hint, this);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            scheme_->MousePress(event->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            scheme_->MouseRelease(event->position().toPoint());
    }

private:
    // Not owned: the scheme creates this widget inside its own scroll area.
    TRegionMapScheme* scheme_;
};

QTableWidget* LegendGrid(QWidget* parent, const char* name, const QString& title)
{
    auto* grid = new QTableWidget(0, 2, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setHorizontalHeaderLabels({QStringLiteral(" "), title});
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 24);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The colour legend's height in loadLegends is worked out from this row height of 20, so the
    // two must change together.
    grid->verticalHeader()->setDefaultSectionSize(20);
    return grid;
}

// Statements of the map run on the navigator's transaction.
void Prepare(TkvIBDataSet& rows, TIBTransaction* transaction, const QString& sql)
{
    // Only readies the statement: the caller still sets the parameters and opens it.
    rows.SetDatabase(transaction->DefaultDatabase());
    rows.SetTransaction(transaction);
    rows.SelectSQL().SetText(sql);
    transaction->EnsureStarted();
}

}   // namespace

// Builds the toolbar, the picture area and the legend column and then reads the legends, so the
// transaction, context and task number must be usable already. No region is known yet; the picture
// stays empty until SetRegion.
TRegionMapScheme::TRegionMapScheme(TIBTransaction* transaction, int context, int taskNumber, QWidget* parent)
    : QWidget(parent), transaction_(transaction), context_(context), taskNumber_(taskNumber)
{
    setObjectName(QStringLiteral("Panel10"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* mapColumn = new QVBoxLayout;
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar2"));
    ToolButton8 = AddNavButton(bar, bar, "ToolButton8", QStringLiteral("Увеличить"), QStyle::SP_ArrowUp);
    ToolButton9 = AddNavButton(bar, bar, "ToolButton9", QStringLiteral("Уменьшить"), QStyle::SP_ArrowDown);
    ToolButton6 = AddNavButton(bar, bar, "ToolButton6", QStringLiteral("Назад"), QStyle::SP_ArrowBack);
    ToolButton4 = AddNavButton(bar, bar, "ToolButton4", QStringLiteral("Загрузить карту"), QStyle::SP_DialogOpenButton);
    ToolButton7 = AddNavButton(bar, bar, "ToolButton7", QStringLiteral("Предприятие"), QStyle::SP_FileDialogNewFolder);
    ToolButton11 = AddNavButton(bar, bar, "ToolButton11", QStringLiteral("Добавить легенду"), QStyle::SP_FileIcon);
    ToolButton13 = AddNavButton(bar, bar, "ToolButton13", QStringLiteral("Удалить легенду"), QStyle::SP_TrashIcon);
    ToolButton12 = AddNavButton(bar, bar, "ToolButton12", QStringLiteral("Редактировать легенду"),
                                QStyle::SP_FileDialogContentsView);
    ToolButton5 = AddNavButton(bar, bar, "ToolButton5", QStringLiteral("Указать границы региона"), QStyle::SP_DirIcon);
    PopupMenu2 = new QMenu(ToolButton5);
    ToolButton5->setMenu(PopupMenu2);
    ToolButton5->setPopupMode(QToolButton::InstantPopup);
    ToolButton14 = AddNavButton(bar, bar, "ToolButton14", QStringLiteral("Легенда справа"), QStyle::SP_ArrowRight);
    connect(ToolButton14, &QToolButton::clicked, this, &TRegionMapScheme::SwapLegendSide);
    ToolButton10 = AddNavButton(bar, bar, "ToolButton10", QStringLiteral("Карта-схема в отдельном окне"),
                                QStyle::SP_TitleBarNormalButton);
    connect(ToolButton10, &QToolButton::clicked, this, [this] {
        if (OnFloat)
            OnFloat();
    });
    connect(ToolButton12, &QToolButton::clicked, this, &TRegionMapScheme::chooseLegendGlyph);
    auto* pinMenu = new QMenu(ToolButton7);
    // Adding only arms the mode: the pin is placed by ClickAt at the next release of the left
    // button over the map.
    pinMenu->addAction(QStringLiteral("Добавить"), this, [this] {
        PlacingPin = true;
        Image->setCursor(Qt::CrossCursor);
    });
    pinMenu->addAction(QStringLiteral("Удалить"), this, [this] {
        if (CurrentEnterprise)
            RemovePin(CurrentEnterprise());
    });
    ToolButton7->setMenu(pinMenu);
    ToolButton7->setPopupMode(QToolButton::InstantPopup);
    connect(ToolButton4, &QToolButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Открытие"), QString(),
                                                          QStringLiteral("Файлы JPG (*.jpg);;Файлы BMP (*.bmp)"));
        if (file.isEmpty())
            return;
        const QString error = LoadPictureFile(file);
        if (!error.isEmpty())
            ShowError(error, this);
    });
    connect(ToolButton11, &QToolButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Открытие"), QString(),
                                                          QStringLiteral("Файлы BMP (*.bmp)"));
        if (!file.isEmpty())
            AddLegend(QImage(file));
    });
    connect(ToolButton13, &QToolButton::clicked, this, [this] {
        if (KVGrid1->rowCount() > 0
            && QMessageBox::question(this, QStringLiteral("Запрос на удаление"),
                                     QStringLiteral("Вы уверены в удалении данной записи?"),
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
            DeleteLegend(CurrentLegendType());
    });
    // The two factors are inverse, so one step in and one step out restore the scale, apart from
    // the rounding of the widget's size.
    connect(ToolButton8, &QToolButton::clicked, this, [this] { Zoom(1.2); });
    connect(ToolButton9, &QToolButton::clicked, this, [this] { Zoom(1 / 1.2); });
    connect(ToolButton6, &QToolButton::clicked, this, [this] {
        if (OnBack)
            OnBack();
    });
    mapColumn->addWidget(bar);
    ImagePanel = new QScrollArea(this);
    ImagePanel->setObjectName(QStringLiteral("ImagePanel"));
    Image = new TMapImage(this, ImagePanel);
    // The scroll area does not resize its widget by default, so the image keeps the size set by
    // fit or Zoom and can be scrolled once it outgrows the viewport.
    ImagePanel->setWidget(Image);
    mapColumn->addWidget(ImagePanel, 1);
    row->addLayout(mapColumn, 1);

    auto* legend = legend_ = new QWidget(this);
    legend->setObjectName(QStringLiteral("Panel11"));
    legend->setFixedWidth(220);
    auto* legendColumn = new QVBoxLayout(legend);
    legendColumn->setContentsMargins(0, 0, 0, 0);
    KVGrid1 = LegendGrid(legend, "KVGrid1", QStringLiteral("Тип предприятия"));
    // Legend names are edited in the grid; a double click on the glyph replaces it.
    KVGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // The signal also comes when code fills the cells, which is why loadLegends blocks it. Column
    // 0 holds the glyph and has no name to store.
    connect(KVGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 1)
            renameLegend(item->row());
    });
    connect(KVGrid1, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column == 0)
            chooseLegendGlyph();
    });
    legendColumn->addWidget(KVGrid1, 1);
    Panel13 = new QWidget(legend);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    auto* colours = new QVBoxLayout(Panel13);
    colours->setContentsMargins(0, 0, 0, 0);
    KVGrid2 = LegendGrid(Panel13, "KVGrid2", QStringLiteral("Назначение цветов"));
    colours->addWidget(KVGrid2);
    legendColumn->addWidget(Panel13);
    row->addWidget(legend);
    loadLegends();
    // The editing buttons stay hidden until the owner calls SetCanEdit(true).
    SetCanEdit(false);
}

void TRegionMapScheme::SetCanEdit(bool value)
{
    for (QToolButton* button : {ToolButton4, ToolButton5, ToolButton7, ToolButton11, ToolButton12, ToolButton13})
        button->setVisible(value);
}

// Runs one statement with its parameters bound by name and commits it at once. The transaction is
// shared with the navigator, so other work pending on it is committed too; CommitRetaining keeps
// it active for the data sets still open on it.
void TRegionMapScheme::exec(const QString& sql, const std::vector<std::pair<QString, QVariant>>& values)
{
    transaction_->EnsureStarted();
    TIBSQL statement(transaction_->DefaultDatabase(), transaction_);
    statement.SetSQL(sql);
    for (const auto& [name, value] : values)
        statement.ParamByName(name).SetAsVariant(value);
    statement.ExecQuery();
    transaction_->CommitRetaining();
}

// Returns an empty string on success and otherwise the message to show. The type comes from the
// file's extension, not its contents, and only BMP and JPG pass, so "map.jpeg" is refused. The
// stored type later picks the decoder in SetRegion.
QString TRegionMapScheme::LoadPictureFile(const QString& fileName)
{
    const QString type = QFileInfo(fileName).suffix().toUpper();
    if (type != QStringLiteral("BMP") && type != QStringLiteral("JPG"))
        return QStringLiteral("Данный формат файла не поддерживается программой.");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Не могу загрузить рисунок!\n") + file.errorString();
    // Matching on REG keeps one picture per region: a second load replaces the first.
    exec(QStringLiteral("update or insert into MAPORG (REG, MAP, MAPTYPE) values (:REG, :MAP, :MAPTYPE) matching (REG)"),
         {{QStringLiteral("REG"), region_}, {QStringLiteral("MAP"), file.readAll()}, {QStringLiteral("MAPTYPE"), type}});
    // Reads the picture back from the database, so a file that cannot be decoded is reported
    // there. The Back button's present visibility is handed in to keep it as it is.
    SetRegion(region_, children_, ToolButton6->isVisible());
    reloadPins();
    return QString();
}

// The key is region, enterprise and context, so placing an enterprise again moves its pin and
// changes its type. The point is in picture pixels and therefore does not depend on the zoom.
void TRegionMapScheme::PlacePin(const QString& code, QPoint mapPoint, int type)
{
    exec(QStringLiteral("update or insert into MAPPREDPR (REG, KODP, CONTEXT, TYP, X, Y) "
                        "values (:REG, :KODP, :CONTEXT, :TYP, :X, :Y) matching (REG, KODP, CONTEXT)"),
         {{QStringLiteral("REG"), region_}, {QStringLiteral("KODP"), code}, {QStringLiteral("CONTEXT"), context_},
          {QStringLiteral("TYP"), type}, {QStringLiteral("X"), mapPoint.x()}, {QStringLiteral("Y"), mapPoint.y()}});
    reloadPins();
}

// Removes the pin in this context only; the enterprise keeps its pins in other contexts.
void TRegionMapScheme::RemovePin(const QString& code)
{
    exec(QStringLiteral("delete from MAPPREDPR where REG = :REG and KODP = :KODP and CONTEXT = :CONTEXT"),
         {{QStringLiteral("REG"), region_}, {QStringLiteral("KODP"), code}, {QStringLiteral("CONTEXT"), context_}});
    reloadPins();
}

void TRegionMapScheme::reloadPins()
{
    // Before the first LoadPins there is no enterprise list to repeat, and an empty one would
    // leave the query's "in ()" without a select.
    if (!pinSelect_.isEmpty())
        LoadPins(pinSelect_, pinValues_);
}

int TRegionMapScheme::AddLegend(const QImage& picture)
{
    TkvIBDataSet rows;
    Prepare(rows, transaction_, QStringLiteral("select max(TYP) from MAPLEG where CONTEXT = :CONTEXT"));
    rows.Params().ParamByName(QStringLiteral("CONTEXT")).SetAsInteger(context_);
    rows.Open();
    // The new type follows the highest one of this context: after 1, 2 and 5 it is 6, and the gap
    // is not refilled.
    const int type = rows.Fields()[0]->AsInteger() + 1;
    rows.Close();
    exec(QStringLiteral("insert into MAPLEG (CONTEXT, TYP, NAME, PICT) values (:CONTEXT, :TYP, :NAME, :PICT)"),
         {{QStringLiteral("CONTEXT"), context_}, {QStringLiteral("TYP"), type},
          {QStringLiteral("NAME"), QStringLiteral("Легенда %1").arg(type)}, {QStringLiteral("PICT"), EncodeGlyph(picture)}});
    loadLegends();
    return type;
}

// Pins of the deleted type keep their rows in MAPPREDPR. Their type is no longer in glyphs_, so
// Draw gets an empty glyph for them and paints nothing.
void TRegionMapScheme::DeleteLegend(int type)
{
    exec(QStringLiteral("delete from MAPLEG where CONTEXT = :CONTEXT and TYP = :TYP"),
         {{QStringLiteral("CONTEXT"), context_}, {QStringLiteral("TYP"), type}});
    loadLegends();
    Draw();
}

int TRegionMapScheme::CurrentLegendType() const
{
    // With no current row the first one stands in, and an empty grid gives 0. The type is read
    // from the cell's data because row numbers and types need not agree.
    const int row = KVGrid1->currentRow() >= 0 ? KVGrid1->currentRow() : 0;
    return KVGrid1->rowCount() > 0 ? KVGrid1->item(row, 0)->data(Qt::UserRole).toInt() : 0;
}

void TRegionMapScheme::loadLegends()
{
    // Filling column 1 would otherwise fire itemChanged, and each row read here would be written
    // back by renameLegend.
    const QSignalBlocker filling(KVGrid1);
    glyphs_.clear();
    KVGrid1->setRowCount(0);
    KVGrid2->setRowCount(0);
    TkvIBDataSet rows;
    Prepare(rows, transaction_, QStringLiteral("select * from MAPLEG where CONTEXT = :CONTEXT order by TYP"));
    rows.Params().ParamByName(QStringLiteral("CONTEXT")).SetAsInteger(context_);
    for (rows.Open(); !rows.Eof(); rows.Next()) {
        const int type = rows.FieldByName(QStringLiteral("TYP"))->AsInteger();
        const QByteArray glyph = rows.FieldByName(QStringLiteral("PICT"))->AsBytes();
        glyphs_.insert(type, glyph);
        // The 16 by 16 glyph drawn at (2, 1) leaves a margin of two pixels at the sides and one
        // above and below.
        QImage icon(20, 18, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        DrawGlyph(icon, glyph, QPoint(2, 1), Qt::black);
        const int r = KVGrid1->rowCount();
        KVGrid1->insertRow(r);
        auto* picture = new QTableWidgetItem;
        // The glyph cell must not open an editor, since a double click on it chooses a new
        // picture.
        picture->setFlags(picture->flags() & ~Qt::ItemIsEditable);
        picture->setData(Qt::DecorationRole, QPixmap::fromImage(icon));
        picture->setData(Qt::UserRole, type);
        KVGrid1->setItem(r, 0, picture);
        KVGrid1->setItem(r, 1, new QTableWidgetItem(rows.FieldByName(QStringLiteral("NAME"))->AsString()));
    }
    rows.Close();
    // Task number 0 means no colour legend: KVGrid2 stays empty and its panel is hidden below.
    if (taskNumber_ != 0) {
        Prepare(rows, transaction_,
                QStringLiteral("select * from MAPCOLORLEG where CONTEXT = :CONTEXT and TYP = :TYP order by NUM"));
        rows.Params().ParamByName(QStringLiteral("CONTEXT")).SetAsInteger(context_);
        rows.Params().ParamByName(QStringLiteral("TYP")).SetAsInteger(taskNumber_);
        for (rows.Open(); !rows.Eof(); rows.Next()) {
            const int r = KVGrid2->rowCount();
            KVGrid2->insertRow(r);
            // Red is in the lowest byte and blue in the third, so 255 gives pure red and 16711680
            // pure blue. The unsigned type keeps the shifts free of a sign.
            const quint32 bgr = quint32(rows.FieldByName(QStringLiteral("COLOR"))->AsInteger());
            auto* colour = new QTableWidgetItem;
            colour->setBackground(QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
            KVGrid2->setItem(r, 0, colour);
            KVGrid2->setItem(r, 1, new QTableWidgetItem(rows.FieldByName(QStringLiteral("NAME"))->AsString()));
        }
    }
    Panel13->setVisible(KVGrid2->rowCount() > 0);
    // Limits the panel to its rows of 20 pixels plus 28 more: three colours give 88. The rest of
    // the column is left to the pin legend.
    Panel13->setMaximumHeight(20 * KVGrid2->rowCount() + 28);
}

// Makes the region current: reads the children's outlines and the region's picture, drops an
// unfinished outline and redraws. It does not read pins, so LoadPins has to be called afterwards.
void TRegionMapScheme::SetRegion(const QString& region, const QVector<TChildRegion>& children, bool hasParent)
{
    region_ = region;
    children_ = children;
    outlines_.clear();
    TkvIBDataSet rows;
    Prepare(rows, transaction_, QStringLiteral("select X, Y from MAPREG where REG = :REG order by NUM"));
    for (const TChildRegion& child : children) {
        // The same statement serves each child, so it is closed before its parameter changes.
        rows.Close();
        rows.Params().ParamByName(QStringLiteral("REG")).SetAsString(child.Code);
        TOutline outline;
        for (rows.Open(); !rows.Eof(); rows.Next())
            outline << QPoint(rows.FieldByName(QStringLiteral("X"))->AsInteger(), rows.FieldByName(QStringLiteral("Y"))->AsInteger());
        // A child without stored vertices still adds an empty outline, because outlines_ and
        // children_ are matched by index in HintAt, ClickAt and the outlining methods.
        outlines_ << outline;
    }
    rows.Close();

    picture_ = QImage();
    Prepare(rows, transaction_, QStringLiteral("select MAPTYPE, MAP from MAPORG where REG = :REG"));
    rows.Params().ParamByName(QStringLiteral("REG")).SetAsString(region);
    rows.Open();
    if (!rows.Eof()) {
        const QString type = rows.FieldByName(QStringLiteral("MAPTYPE"))->AsString().trimmed().toUpper();
        const QByteArray bytes = rows.FieldByName(QStringLiteral("MAP"))->AsBytes();
        // An empty MAP leaves the picture null without a message, while bytes that cannot be
        // decoded are reported. In both cases Draw hides the image.
        if (!bytes.isEmpty() && !picture_.loadFromData(bytes, type == QStringLiteral("JPG") ? "JPG" : "BMP"))
            ShowError(QStringLiteral("Не могу загрузить рисунок!\n") + QStringLiteral("неизвестный формат рисунка"), this);
    }
    ToolButton6->setVisible(hasParent);
    outlineChild_ = -1;
    Image->unsetCursor();
    rebuildOutlineMenu();
    Draw();
}

// One item per child region; a child can be outlined only once it has a picture of its own.
void TRegionMapScheme::rebuildOutlineMenu()
{
    PopupMenu2->clear();
    TkvIBDataSet rows;
    Prepare(rows, transaction_, QStringLiteral("select count(*) from MAPORG where REG = :REG and MAPTYPE is not null"));
    for (int i = 0; i < children_.size(); ++i) {
        rows.Close();
        rows.Params().ParamByName(QStringLiteral("REG")).SetAsString(children_[i].Code);
        rows.Open();
        // The item remembers the child's index, so the menu has to be rebuilt whenever children_
        // changes, as SetRegion does.
        QAction* item = PopupMenu2->addAction(children_[i].Name, this, [this, i] { StartOutline(i); });
        item->setData(children_[i].Code);
        item->setEnabled(rows.Fields()[0]->AsInteger() > 0);
    }
}

void TRegionMapScheme::StartOutline(int child)
{
    if (child < 0 || child >= children_.size())
        return;
    // The old vertices must go because MouseRelease inserts the new ones numbered from 0 again.
    exec(QStringLiteral("delete from MAPREG where REG = :REG"), {{QStringLiteral("REG"), children_[child].Code}});
    outlines_[child].clear();
    // From here until the outline is closed the mouse methods draw edges instead of choosing pins
    // and regions.
    outlineChild_ = child;
    Image->setCursor(Qt::CrossCursor);
}

void TRegionMapScheme::MousePress(QPoint imagePoint)
{
    if (outlineChild_ < 0)
        return;
    const QPoint point = MapPoint(imagePoint);
    // Only the first press adds a vertex, the starting one; the later ones come from MouseRelease.
    if (outlines_[outlineChild_].isEmpty())
        outlines_[outlineChild_] << point;
    pressPoint_ = point;
    // The snapshot holds the edges drawn so far, and MouseDrag goes back to it for each move.
    scratch_ = drawn_;
}

void TRegionMapScheme::MouseDrag(QPoint imagePoint)
{
    // A null snapshot means that no press has started an edge yet.
    if (outlineChild_ < 0 || scratch_.isNull())
        return;
    // Starting again from the snapshot removes the line of the previous move; otherwise the drag
    // would leave a fan of lines.
    drawn_ = scratch_;
    QPainter painter(&drawn_);
    painter.setPen(QColor(0x7F, 0, 0));
    painter.drawLine(pressPoint_, MapPoint(imagePoint));
    static_cast<TMapImage*>(Image)->Drawn = drawn_;
    Image->update();
}

// Outside outlining a release counts as a click. While outlining, a drag adds its end as a vertex
// and a click in place finishes. Press at (10,10) and release at (60,10), then drag from there to
// (60,50) and click: three vertices are stored, numbered 0 to 2. The first is not repeated, as
// OutlineContains adds the closing edge itself.
void TRegionMapScheme::MouseRelease(QPoint imagePoint)
{
    if (outlineChild_ < 0) {
        ClickAt(imagePoint);
        return;
    }
    const QPoint point = MapPoint(imagePoint);
    TOutline& outline = outlines_[outlineChild_];
    // Both points are in picture pixels, so on a reduced or enlarged map a tiny movement may still
    // round to a click in place.
    if (point != pressPoint_) {
        outline << point;
        return;
    }
    // A click in place closes the outline: its vertices are stored in order.
    for (int num = 0; num < outline.size(); ++num)
        exec(QStringLiteral("insert into MAPREG (REG, NUM, X, Y) values (:REG, :NUM, :X, :Y)"),
             {{QStringLiteral("REG"), children_[outlineChild_].Code}, {QStringLiteral("NUM"), num},
              {QStringLiteral("X"), outline[num].x()}, {QStringLiteral("Y"), outline[num].y()}});
    outlineChild_ = -1;
    scratch_ = QImage();
    Image->unsetCursor();
    // Painting afresh from picture_ wipes the guide lines, which were drawn only into drawn_.
    Draw();
}

void TRegionMapScheme::SwapLegendSide()
{
    legendOnLeft_ = !legendOnLeft_;
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->removeWidget(legend_);
    // With the legend taken out the row holds just the map column, so index 0 is to its left and 1
    // to its right.
    row->insertWidget(legendOnLeft_ ? 0 : 1, legend_);
    // The hint names the side the legend is on.
    ToolButton14->setToolTip(legendOnLeft_ ? QStringLiteral("Легенда слева") : QStringLiteral("Легенда справа"));
    ToolButton14->setIcon(style()->standardIcon(legendOnLeft_ ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight));
}

// Called after a name is edited in the grid. The grid already shows the new text, so nothing is
// reloaded; the record is found by the type kept in column 0.
void TRegionMapScheme::renameLegend(int row)
{
    exec(QStringLiteral("update MAPLEG set NAME = :NAME where CONTEXT = :CONTEXT and TYP = :TYP"),
         {{QStringLiteral("NAME"), KVGrid1->item(row, 1)->text()}, {QStringLiteral("CONTEXT"), context_},
          {QStringLiteral("TYP"), KVGrid1->item(row, 0)->data(Qt::UserRole).toInt()}});
}

void TRegionMapScheme::chooseLegendGlyph()
{
    // Without a legend CurrentLegendType would return 0, which is no row of the grid.
    if (KVGrid1->rowCount() == 0)
        return;
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Открытие"), QString(),
                                                      QStringLiteral("Файлы BMP (*.bmp)"));
    if (!file.isEmpty())
        ReplaceLegendGlyph(CurrentLegendType(), QImage(file));
}

void TRegionMapScheme::ReplaceLegendGlyph(int type, const QImage& picture)
{
    exec(QStringLiteral("update MAPLEG set PICT = :PICT where CONTEXT = :CONTEXT and TYP = :TYP"),
         {{QStringLiteral("PICT"), EncodeGlyph(picture)}, {QStringLiteral("CONTEXT"), context_},
          {QStringLiteral("TYP"), type}});
    // Refreshes both the grid and glyphs_; the Draw after it then repaints the pins of this type
    // with the new glyph.
    loadLegends();
    Draw();
}

// Reads the pins of the current region and context whose enterprises are in the given list. The
// list is a select of one column of codes that is pasted into the query as a subselect, with its
// parameters in values. Enterprises without a row in B0002 drop out through the join.
void TRegionMapScheme::LoadPins(const QString& listSelect, const std::vector<std::pair<QString, QVariant>>& values)
{
    // Kept so that reloadPins can repeat the query after a pin or the picture changes.
    pinSelect_ = listSelect;
    pinValues_ = values;
    pins_.clear();
    TkvIBDataSet rows;
    Prepare(rows, transaction_,
            QStringLiteral("select m.KODP, b.SNAZ, m.X, m.Y, m.TYP from MAPPREDPR m join B0002 b on b.KOD = m.KODP "
                           "where m.REG = :M_REG and m.CONTEXT = :M_CONTEXT and m.KODP in (")
                + listSelect + QStringLiteral(") order by m.KODP"));
    // The M_ prefix keeps these two parameters apart from those that the pasted select brings
    // along.
    rows.Params().ParamByName(QStringLiteral("M_REG")).SetAsString(region_);
    rows.Params().ParamByName(QStringLiteral("M_CONTEXT")).SetAsInteger(context_);
    for (const auto& [name, value] : values)
        if (TParam* param = rows.Params().FindParam(name))
            param->SetAsString(value.toString());
    for (rows.Open(); !rows.Eof(); rows.Next()) {
        TMapPin pin;
        pin.Code = rows.FieldByName(QStringLiteral("KODP"))->AsString();
        pin.Name = rows.FieldByName(QStringLiteral("SNAZ"))->AsString();
        pin.Position = QPoint(rows.FieldByName(QStringLiteral("X"))->AsInteger(), rows.FieldByName(QStringLiteral("Y"))->AsInteger());
        pin.Type = rows.FieldByName(QStringLiteral("TYP"))->AsInteger();
        // Without the callback the pins keep black and red. With it, false asks for the normal
        // colour and true for the highlight, each passed by reference with its default already
        // set.
        if (OnGetColor) {
            OnGetColor(region_, pin.Code, false, pin.Normal);
            OnGetColor(region_, pin.Code, true, pin.Highlight);
        }
        pins_ << pin;
    }
    Draw();
}

// Highlights the enterprise's pin and selects the legend row of its type, which CurrentLegendType
// then returns. An enterprise without a pin here leaves the legend selection alone.
void TRegionMapScheme::SetCurrentEnterprise(const QString& code)
{
    current_ = code;
    for (const TMapPin& pin : pins_)
        if (pin.Code == code)
            for (int r = 0; r < KVGrid1->rowCount(); ++r)
                if (KVGrid1->item(r, 0)->data(Qt::UserRole).toInt() == pin.Type)
                    KVGrid1->selectRow(r);
    Draw();
}

void TRegionMapScheme::Draw()
{
    auto* image = static_cast<TMapImage*>(Image);
    image->setVisible(!picture_.isNull());
    if (picture_.isNull())
        return;
    // Each drawing starts from the untouched picture, so old pins leave no trace. The conversion
    // is needed because setPixelColor does not work on images with a colour table.
    drawn_ = picture_.convertToFormat(QImage::Format_RGB32);
    // Position is the middle of the glyph: a pin at (100, 50) covers x from 92 to 107 and y from
    // 42 to 57.
    for (const TMapPin& pin : pins_)
        DrawGlyph(drawn_, glyphs_.value(pin.Type), pin.Position - QPoint(8, 8),
                  pin.Code == current_ ? pin.Highlight : pin.Normal);
    image->Drawn = drawn_;
    fit();
}

void TRegionMapScheme::fit()
{
    if (picture_.isNull())
        return;
    const QSize client = ImagePanel->viewport()->size();
    // The smaller ratio lets the whole picture fit: 1000 by 500 in a viewport of 500 by 400 gives
    // the smaller of 0.8 and 0.5, so the image becomes 500 by 250.
    scale_ = std::min(double(client.height()) / picture_.height(), double(client.width()) / picture_.width());
    Image->resize(qRound(picture_.width() * scale_), qRound(picture_.height() * scale_));
    Image->update();
}

// Changes scale_ together with the widget's size, because MapPoint divides by it; one without the
// other would shift hits and new pins. The zoom lasts until the next fit, which a resize or a Draw
// brings.
void TRegionMapScheme::Zoom(double factor)
{
    scale_ *= factor;
    Image->resize(qRound(Image->width() * factor), qRound(Image->height() * factor));
    Image->update();
}

void TRegionMapScheme::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit();
}

QPoint TRegionMapScheme::MapPoint(QPoint imagePoint) const
{
    // Undoes the scaling: at a scale of 0.5 the widget point (100, 40) is the picture point (200,
    // 80).
    return QPoint(qRound(imagePoint.x() / scale_), qRound(imagePoint.y() / scale_));
}

QString TRegionMapScheme::HintAt(QPoint imagePoint) const
{
    const QPoint point = MapPoint(imagePoint);
    // Pins are tried first, as a pin usually lies inside a child's outline and the region would
    // otherwise hide it. ClickAt keeps the same order, so the hint names what a click would
    // choose.
    if (const int pin = PinAt(pins_, point); pin >= 0)
        return pins_[pin].Name;
    if (const int child = SmallestOutlineAt(outlines_, point); child >= 0)
        return children_[child].Name;
    return QString();
}

void TRegionMapScheme::ClickAt(QPoint imagePoint)
{
    const QPoint point = MapPoint(imagePoint);
    if (PlacingPin) {
        // The mode ends with this one click, even if no enterprise is current and no pin is
        // placed.
        PlacingPin = false;
        Image->unsetCursor();
        if (CurrentEnterprise && !CurrentEnterprise().isEmpty())
            PlacePin(CurrentEnterprise(), point, CurrentLegendType());
        return;
    }
    if (const int pin = PinAt(pins_, point); pin >= 0) {
        if (OnChooseEnterprise)
            OnChooseEnterprise(pins_[pin].Code);
    } else if (const int child = SmallestOutlineAt(outlines_, point); child >= 0) {
        if (OnChooseRegion)
            OnChooseRegion(children_[child].Code);
    }
}
