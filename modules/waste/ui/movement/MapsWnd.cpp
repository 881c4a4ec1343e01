#include "modules/waste/ui/movement/MapsWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

namespace {

const QString PictureError = QStringLiteral("Изображение не может быть отображено");
constexpr int MarkSize = 16;

// A mark: a coloured disc, the selected one outlined.
QPixmap markPixmap(const QColor& colour)
{
    QPixmap pixmap(MarkSize, MarkSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::black);
    painter.drawEllipse(1, 1, MarkSize - 3, MarkSize - 3);
    return pixmap;
}

QColor classColour(int hazardClass)
{
    switch (hazardClass) {
    case 1: return Qt::red;
    case 2: return Qt::magenta;
    case 3: return Qt::yellow;
    case 4: return Qt::darkCyan;
    case 5: return Qt::green;
    default: return Qt::gray;
    }
}

// The statement with "?" for its parameters, each named once in order, and their values.
std::pair<QString, QVariantList> positional(const TNamedSql& sql)
{
    QString text = sql.Sql;
    QVariantList values;
    for (const auto& [name, value] : sql.Params) {
        text.replace(QLatin1Char(':') + name, QStringLiteral("?"));
        values << value;
    }
    return {text, values};
}

}   // namespace

TMapsWnd::TMapsWnd(QObject* owner, const QString& mapOwner, TMapKind kind)
    : TProjectSectionWnd(owner, QString(), QStringLiteral("Карта-схема")), Kind(kind), MapOwner(mapOwner)
{
    setObjectName(QStringLiteral("MapsWnd"));
    setWindowTitle(QStringLiteral("Карта-схема"));
    const bool points = Kind == TMapKind::Site;

    Rows = CreateWasteDataSet(this);
    Rows->Name = QStringLiteral("Rows");
    const TNamedSql rows = MapRowsSelect(Kind, MapOwner, WS.Kodp, WS.Region);
    Rows->SelectSQL().SetText(rows.Sql);
    if (points) {
        Rows->SetTablename(QStringLiteral("WASTE_POINTS"));
        Rows->AutoGen = true;
        Rows->OnlyDataField = true;
    } else {
        // A site's position is kept on the site itself.
        Rows->ModifySQL().SetText(QStringLiteral("update WASTE_KLTEMPSTORE set TOP_=:TOP_, LEFT_=:LEFT_ where ID=:OLD_ID"));
        Rows->CanInsert = Rows->CanDelete = false;
    }
    BindNamedParams(Rows, rows);
    const auto committed = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    Rows->AfterPost = committed;
    Rows->AfterDelete = committed;
    Rows->BeforePost = [this](TDataSet* row) {
        if (Kind != TMapKind::Site || !row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(FieldText(Wastes, "ID_WASTE"));
    };
    Rows->Open();
    auto* rowSource = new TDataSource(Rows);

    Wastes = CreateWasteDataSet(this);
    Wastes->CanEdit = Wastes->CanInsert = Wastes->CanDelete = false;
    const QString wasteColumns = QStringLiteral("select distinct L.KTV, L.KTV786, L.NKTV, L.NKTV786, L.KL_OP, L.ID_WASTE "
                                                "from LIMIT_PHSV L where ");
    if (points) {
        Wastes->SelectSQL().SetText(wasteColumns + QStringLiteral("exists (select 1 from WASTE_TEMPSTORE T where "
                                                                  "T.IDM=L.ID_WASTE and T.KL_ID=:pOWNER)"));
    } else {
        Wastes->SelectSQL().SetText(wasteColumns + QStringLiteral("exists (select 1 from WASTE_TEMPSTORE T where "
                                                                  "T.IDM=L.ID_WASTE and T.KL_ID=:ID) and ")
                                    + (Kind == TMapKind::Project ? QStringLiteral("L.ID_LIMIT=:pOWNER")
                                                                 : QStringLiteral("L.ID_LIMIT is null and L.KODP=:pKODP "
                                                                                  "and L.REG starting :pREG")));
        Wastes->SetDataSource(rowSource);
    }
    BindNamedParams(Wastes, {QString(), {{QStringLiteral("pOWNER"), MapOwner},
                                         {QStringLiteral("pKODP"), WS.Kodp},
                                         {QStringLiteral("pREG"), WS.Region}}});
    Wastes->Open();

    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    PlaceAct = action(QStringLiteral("Расположить"), "PlaceAct", QKeySequence(), [this] { StartPlacing(); });
    PlaceAct->setToolTip(QStringLiteral("Расположить на схеме"));
    RemoveAct = action(QStringLiteral("Удалить"), "RemoveAct", QKeySequence(), [this] { RemovePosition(true); });
    RemoveAct->setToolTip(QStringLiteral("Удалить со схемы"));
    MoveAct = action(QStringLiteral("Переместить"), "MoveAct", QKeySequence(), [this] {
        RemovePosition(true);
        StartPlacing();
    });
    MoveAct->setToolTip(QStringLiteral("Переместить по схеме"));
    InsertPointAct = action(QStringLiteral("Ввод"), "InsertPointAct", QKeySequence(Qt::Key_Insert), [this] {
        if (Wastes->IsEmpty())
            return;
        const int count = Rows->RecordCount();
        Rows->Append();
        Rows->FieldByName(QStringLiteral("NMB"))->SetAsInteger(count + 1);
    });
    InsertPointAct->setToolTip(QStringLiteral("Добавить место расположения отхода"));
    DeletePointAct = action(QStringLiteral("Удалить"), "DeletePointAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] {
        if (rowText("ID").isEmpty())
            return;
        if (QMessageBox::question(this, QStringLiteral("Вопрос..."),
                                  QStringLiteral("Удалить точку № ") + rowText("NMB") + QLatin1Char('?'),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
            return;
        removeMark(rowText("ID"));
        Rows->Delete();
    });
    DeletePointAct->setToolTip(QStringLiteral("Удалить запись"));
    for (QAction* pointAction : {InsertPointAct, DeletePointAct}) {
        pointAction->setVisible(points);
        pointAction->setEnabled(points);
    }
    LoadAct = action(QStringLiteral("Загрузить изображение"), "LoadAct", QKeySequence(), [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Загрузить изображение"), QString(),
                                                          QStringLiteral("Изображения (*.bmp *.jpg *.jpeg *.png *.ico *.wmf *.emf)"));
        if (!file.isEmpty())
            LoadPictureFrom(file);
    });
    ZoomInAct = action(QStringLiteral("Увеличить"), "ZoomInAct", QKeySequence(), [this] {
        Zoom.ZoomIn();
        applyZoom();
    });
    ZoomOutAct = action(QStringLiteral("Уменьшить"), "ZoomOutAct", QKeySequence(), [this] {
        Zoom.ZoomOut();
        applyZoom();
    });
    ZoomResetAct = action(QStringLiteral("Исходный"), "ZoomResetAct", QKeySequence(), [this] {
        Zoom.Reset();
        applyZoom();
    });
    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    fileMenu->addAction(LoadAct);
    fileMenu->addAction(CloseAct);
    QMenu* zoomMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Масштаб"));
    for (QAction* zoom : {ZoomInAct, ZoomOutAct, ZoomResetAct})
        zoomMenu->addAction(zoom);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {PlaceAct, RemoveAct, MoveAct, InsertPointAct, DeletePointAct})
        ToolBar->addAction(tool);
    AddCloseButton();

    auto* vertical = new QSplitter(Qt::Vertical, this);
    Body->addWidget(vertical, 1);
    auto* horizontal = new QSplitter(Qt::Horizontal, vertical);
    Scroll = new QScrollArea(horizontal);
    Scroll->setObjectName(QStringLiteral("PictureScroll"));
    Picture = new QLabel;
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->setStyleSheet(QStringLiteral("background: white"));
    Picture->setScaledContents(true);
    Picture->installEventFilter(this);
    Scroll->setWidget(Picture);
    // The list with its caption, beside the picture.
    ListPanel = new QWidget(horizontal);
    ListPanel->setObjectName(QStringLiteral("ListPanel"));
    auto* listColumn = new QVBoxLayout(ListPanel);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->addWidget(new QLabel(QStringLiteral("Места временного хранения отходов"), ListPanel));
    RowGrid = new TKVGrid(ListPanel);
    listColumn->addWidget(RowGrid, 1);
    RowGrid->setObjectName(QStringLiteral("RowGrid"));
    if (points)
        AddGridColumns(RowGrid, {{"NMB", "Номер п/п", "Номер места временного хранения (накопления)", 70},
                                 {"NOTE", "Наименование", "Описание", 150}});
    else
        AddGridColumns(RowGrid, {{"KOVX", "Код", "Код объекта временного хранения (накопления)", 30},
                                 {"NKOVX", "Вид", "Вид объекта временного хранения (накопления)", 150},
                                 {"NAME", "Наименование", "Наименование объекта временного хранения (накопления)", 100}});
    RowGrid->ReadOnly = !points;
    RowGrid->SetDataSource(rowSource);
    auto* wastePanel = new QWidget(vertical);
    auto* wasteColumn = new QVBoxLayout(wastePanel);
    wasteColumn->setContentsMargins(0, 0, 0, 0);
    wasteColumn->addWidget(new QLabel(QStringLiteral("Перечень отходов хранящихся в выбранном месте хранения"), wastePanel));
    WasteGrid = new TKVGrid(wastePanel);
    wasteColumn->addWidget(WasteGrid, 1);
    WasteGrid->setObjectName(QStringLiteral("WasteGrid"));
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {{"KTV786", "Код по ФККО", "Код по ФККО", 100},
                               {"NKTV786", "Наименование по ФККО", "Наименование по ФККО", 200},
                               {"KL_OP", "КО", "Класс опасности", 20},
                               {"KTV", "Код", "Код отхода по региональному классификатору", 100},
                               {"NKTV", "Наименование", "Наименование отхода по региональному классификатору", 200}});
    WasteGrid->SetDataSource(new TDataSource(Wastes));
    splitter_ = horizontal;
    vertical->setStretchFactor(0, 3);

    const auto [select, selectParams] = positional(MapPictureSelect(Kind, MapOwner, WS.Kodp, WS.Region));
    DM->GetSqlValue(select, PictureName, selectParams);
    if (Kind != TMapKind::Enterprise && MapOwner.isEmpty())
        PictureName.clear();
    if (MapPictureNamed(PictureName))
        LoadPicture();
    createMarks();
}

void TMapsWnd::resizeEvent(QResizeEvent* event)
{
    TProjectSectionWnd::resizeEvent(event);
    // The list takes half of a narrow window, a third of a wide one; the picture the rest.
    const int client = width();
    const int list = client <= 750 ? client / 2 : client / 3;
    splitter_->setSizes({std::max(0, splitter_->width() - splitter_->handleWidth() - list), list});
}

TMapsWnd::~TMapsWnd()
{
    RowGrid->SetDataSource(nullptr);
    WasteGrid->SetDataSource(nullptr);
}

QString TMapsWnd::rowText(const char* field) const
{
    return Rows->Active() && !Rows->IsEmpty() ? FieldText(Rows, field) : QString();
}

bool TMapsWnd::PictureLoaded() const
{
    return !own_.isNull();
}

void TMapsWnd::LoadPicture()
{
    const QString full = MapPictureFolder(WS.ImageFolder, WS.ModuleFolder) + PictureName;
    own_ = QPixmap();
    const QString suffix = QFileInfo(full).suffix().toLower();
    if (QFileInfo::exists(full)) {
        // Metafiles are kept but not drawn here: a placeholder of their place stands for them.
        if (suffix == QLatin1String("wmf") || suffix == QLatin1String("emf")) {
            own_ = QPixmap(640, 480);
            own_.fill(Qt::white);
            QPainter painter(&own_);
            painter.drawText(own_.rect(), Qt::AlignCenter, PictureName);
        } else if (!own_.load(full)) {
            QMessageBox::warning(this, QStringLiteral("Ошибка"), PictureError);
        }
    }
    Zoom.SetOwnSize(own_.size());
    Picture->setPixmap(own_);
    applyZoom();
}

void TMapsWnd::LoadPictureFrom(const QString& fileName)
{
    const QString folder = MapPictureFolder(WS.ImageFolder, WS.ModuleFolder);
    const QString name = MapPictureName(Kind, MapOwner, WS.Kodp, WS.Region, fileName);
    if (!QDir().mkpath(folder)) {
        QMessageBox::warning(this, QStringLiteral("Ошибка"), PictureError);
        return;
    }
    QFile::remove(folder + name);
    if (!QFile::copy(fileName, folder + name)) {
        QMessageBox::warning(this, QStringLiteral("Ошибка"), PictureError);
        return;
    }
    PictureName = name;
    LoadPicture();
    if (Kind != TMapKind::Enterprise && MapOwner.isEmpty())
        return;
    const auto [erase, eraseParams] = positional(MapPictureDelete(Kind, MapOwner, WS.Kodp, WS.Region));
    DM->ExecSql(erase, eraseParams);
    DM->ExecSql(QStringLiteral("insert into WASTE_MAPS (ID, ID_LIMIT, KODP, YEAR_, REG, FNAME) values (?, ?, ?, ?, ?, ?)"),
                {DM->NewId(), Kind == TMapKind::Enterprise ? QVariant() : QVariant(MapOwner), WS.Kodp, WS.Year, WS.Region,
                 PictureName});
    DM->MainTR.CommitRetaining();
}

void TMapsWnd::applyZoom()
{
    Picture->resize(Zoom.Displayed());
    for (Rows->First(); !Rows->Eof(); Rows->Next())
        if (QLabel* mark = Marks.value(rowText("ID")))
            mark->move(Zoom.ToDisplayed({Rows->FieldByName(QStringLiteral("LEFT_"))->AsInteger(),
                                         Rows->FieldByName(QStringLiteral("TOP_"))->AsInteger()}));
    Rows->First();
}

void TMapsWnd::createMarks()
{
    qDeleteAll(Marks);
    Marks.clear();
    for (Rows->First(); !Rows->Eof(); Rows->Next()) {
        const int left = Rows->FieldByName(QStringLiteral("LEFT_"))->AsInteger();
        const int top = Rows->FieldByName(QStringLiteral("TOP_"))->AsInteger();
        if (left != 0 && top != 0)
            showMark(rowText("ID"), {left, top});
    }
    Rows->First();
}

void TMapsWnd::showMark(const QString& id, const QPoint& stored)
{
    removeMark(id);
    auto* mark = new QLabel(Picture);
    mark->setObjectName(QStringLiteral("Mark") + id);
    QColor colour = Qt::blue;
    if (Kind == TMapKind::Site)
        colour = classColour(DM->GetSqlValue(QStringLiteral("select KL_OP from KLOTX where ID=?"), {rowText("IDM")}).toInt());
    mark->setPixmap(markPixmap(colour));
    mark->resize(MarkSize, MarkSize);
    mark->move(Zoom.ToDisplayed(stored));
    mark->show();
    Marks.insert(id, mark);
}

void TMapsWnd::removeMark(const QString& id)
{
    delete Marks.take(id);
}

void TMapsWnd::StartPlacing()
{
    if (Rows->IsEmpty())
        return;
    PostPendingEdit(Rows);
    if (Rows->FieldByName(QStringLiteral("TOP_"))->AsInteger() != 0 && Rows->FieldByName(QStringLiteral("LEFT_"))->AsInteger() != 0) {
        if (QMessageBox::question(this, QStringLiteral("Запрос"),
                                  QStringLiteral("Отметка уже имеется на карте.\rВы согласны удалить ее месторасположение и\r"
                                                 "выделить ее новое месторасположение ?"),
                                  QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return;
        RemovePosition(false);
    }
    Placing = true;
    Picture->setCursor(Qt::DragMoveCursor);
}

void TMapsWnd::PlaceAt(const QPoint& displayed)
{
    Placing = false;
    Picture->setCursor(Qt::PointingHandCursor);
    // Kept at the picture's own size, so the mark stands at the same spot at any zoom.
    const QPoint stored = Zoom.ToStored(displayed);
    if (Rows->State() != dsEdit && Rows->State() != dsInsert)
        Rows->Edit();
    Rows->FieldByName(QStringLiteral("TOP_"))->SetAsInteger(stored.y());
    Rows->FieldByName(QStringLiteral("LEFT_"))->SetAsInteger(stored.x());
    Rows->Post();
    showMark(rowText("ID"), stored);
}

void TMapsWnd::RemovePosition(bool ask)
{
    if (Rows->IsEmpty())
        return;
    PostPendingEdit(Rows);
    if (Rows->FieldByName(QStringLiteral("TOP_"))->AsInteger() == 0 || Rows->FieldByName(QStringLiteral("LEFT_"))->AsInteger() == 0)
        return;
    if (ask && QMessageBox::question(this, QStringLiteral("Запрос"), QStringLiteral("Удалить месторасположение отметки?"),
                                     QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    Rows->Edit();
    Rows->FieldByName(QStringLiteral("TOP_"))->SetAsInteger(0);
    Rows->FieldByName(QStringLiteral("LEFT_"))->SetAsInteger(0);
    Rows->Post();
    removeMark(rowText("ID"));
}

void TMapsWnd::FinishEditing()
{
    PostPendingEdit(Rows);
}

bool TMapsWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture && Placing && event->type() == QEvent::MouseButtonRelease) {
        PlaceAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    return TProjectSectionWnd::eventFilter(watched, event);
}

void RegisterMapWindows()
{
    RegisterOpener(QStringLiteral("ShowMapsWnd"), [](const QVariantList& args) {
        const auto kind = static_cast<TMapKind>(args.value(1).toInt());
        const QString owner = args.value(0).toString();
        if (kind == TMapKind::Site && owner.isEmpty())
            return QString();
        ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
        auto* window = new TMapsWnd(nullptr, owner, kind);
        window->setWindowState(Qt::WindowMaximized);
        FreeMessageWindow();
        window->SetToTop();
        window->ShowModal();
        delete window;
        return QString();
    });
}

}   // namespace waste
