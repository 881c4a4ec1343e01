/*
 * Shows the accidents at operated objects for a chosen period, with an editable card and the
 * photographs of the current accident. Two datasets share one transaction: scrolling the accident
 * list rereads the photographs, and scrolling those redraws the picture. The Add, Select and
 * Delete buttons serve both lists, and PhotoGridFocused decides which one is meant. The
 * constructor only wires controls and sets the period, so UpdateData has to run before there is
 * anything to show. Code that reopens a list afterwards locates the affected row again by its ID.
 */
#include "modules/hazard/ui/register/MainFailureWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/register/HeaderPicks.h"
#include "modules/hazard/core/register/OperatedAccidents.h"
#include "modules/hazard/ui/FormParts.h"
#include "modules/hazard/ui/GridRows.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/PeriodDialog.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/WindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

void ShowPhotoError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка"), text, QMessageBox::Ok, parent);
    box.exec();
}

// The picture drawn at its own size on white, as JPEG; empty when it cannot be read.
QByteArray JpegOfPicture(const QString& fileName)
{
    const QImage picture(fileName);
    if (picture.isNull())
        return QByteArray();
    // JPEG has no transparency, so the picture is painted onto an opaque white canvas; transparent
    // parts come out white instead of taking an arbitrary colour.
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so drawing is finished before the
    // image is saved.
    QPainter(&image).drawImage(0, 0, picture);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "JPG") ? jpeg : QByteArray();
}

}   // namespace

TMainFailureWnd::TMainFailureWnd(QWidget* parent) : TVestraForm(parent)
{
    setObjectName(QStringLiteral("MainFailureWnd"));
    setWindowTitle(QStringLiteral("Аварии на объектах эксплуатации"));
    resize(1000, 700);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("ToolBar"));
    column->addWidget(tools);
    // An empty hint falls back to the caption as tooltip, and an empty key sequence leaves the
    // action without a shortcut.
    auto add = [&](const QString& caption, const QString& hint, const QKeySequence& key) {
        QAction* action = tools->addAction(caption);
        action->setToolTip(hint.isEmpty() ? caption : hint);
        action->setShortcut(key);
        return action;
    };
    AddAct = add(QStringLiteral("Ввод"), QStringLiteral("Добавить запись об аварии"), Qt::Key_Insert);
    DelAct = add(QStringLiteral("Удалить"), QStringLiteral("Удалить запись об аварии"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    SelectAct = add(QStringLiteral("Выбор"), {}, {});
    PeriodAct = add(QStringLiteral("Период"), {}, {});
    FindAct = add(QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    PrintAct = add(QStringLiteral("Печать"), {}, QKeySequence(Qt::CTRL | Qt::Key_P));
    AddInfoAct = add(QStringLiteral("Доп. инф."), QStringLiteral("Дополнительная информация об аварии"), {});
    ScaleAct = add(QStringLiteral("Масштаб"), {}, {});
    HelpAct = add(QStringLiteral("Помощь"), {}, Qt::Key_F1);
    CloseAct = add(QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    ScaleMenu = new QMenu(this);
    // Both steps count from the current scaleSteps_, while the third entry passes 0 and so returns
    // to the natural size whatever the scale was.
    ScaleMenu->addAction(QStringLiteral("Увеличить"), this, ShowingErrors(this, [this] { ScalePhoto(scaleSteps_ + 1); }));
    ScaleMenu->addAction(QStringLiteral("Уменьшить"), this, ShowingErrors(this, [this] { ScalePhoto(scaleSteps_ - 1); }));
    ScaleMenu->addAction(QStringLiteral("Исходный"), this, ShowingErrors(this, [this] { ScalePhoto(0); }));
    ScaleAct->setMenu(ScaleMenu);
    PlaceMenu = new QMenu(this);
    PlaceMenu->addAction(QStringLiteral("Участок трубопровода"), this, ShowingErrors(this, [this] { ChoosePipelineSection(); }));
    PlaceMenu->addAction(QStringLiteral("Прочие места аварий"), this, [this] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Информация..."),
                        QStringLiteral("Пррочие места аварий вводятся вручную в поле \"Место аварии\""), QMessageBox::Ok, this);
        box.exec();
    });

    CaptionLabel = new QLabel(QStringLiteral("Перечень аварий на объектах эксплуатации"), this);
    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    CaptionLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    column->addWidget(CaptionLabel);

    failures_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    failures_->SetTablename(QStringLiteral("HELDRA_FAILPARAMS"));
    failures_->AutoGen = true;
    failures_->SelectSQL().SetText(OperatedAccidentsSelect);
    // Defaults for a fresh row: today's date, the time as hh:mm:ss text, and the current KODP and
    // region. AddAccident posts straight after appending, so these are the values a new accident
    // is first stored with.
    failures_->OnNewRecord = [](TDataSet* set) {
        set->FieldByName(QStringLiteral("FDATE"))->SetAsVariant(QDate::currentDate());
        set->FieldByName(QStringLiteral("FTIME"))->SetAsVariant(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
        set->FieldByName(QStringLiteral("KODP"))->SetAsVariant(CurKODP);
        set->FieldByName(QStringLiteral("REG"))->SetAsVariant(CurRegion);
    };
    // A filled ID marks a row that is already stored, and it is left untouched. Only a row without
    // one gets a new ID and the current KODP and region, so editing an old accident never moves it
    // to another region.
    failures_->BeforePost = [](TDataSet* set) {
        if (!set->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        set->FieldByName(QStringLiteral("ID"))->SetAsVariant(DM->NewId());
        set->FieldByName(QStringLiteral("KODP"))->SetAsVariant(CurKODP);
        set->FieldByName(QStringLiteral("REG"))->SetAsVariant(CurRegion);
    };
    // A retaining commit makes the change permanent but keeps the transaction context, so the
    // lists reading through the same MainTR can stay open.
    failures_->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    failures_->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    // The size is reset before the photographs are read, because showPhoto sets it again when a
    // picture loads. In the reverse order ScalePhoto would see a negative width and refuse to
    // scale the picture on screen.
    failures_->AfterScroll = [this](TDataSet*) {
        NaturalSize = {-1, -1};
        readPhotos();
        AddInfoAct->setEnabled(!CurrentAccidentId().isEmpty());
        updateStatus();
    };
    failureSource_ = std::make_unique<TDataSource>(failures_.get());
    photos_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    photos_->SetTablename(QStringLiteral("HELDRA_DESCR"));
    photos_->AutoGen = true;
    photos_->CanInsert = false;   // photographs come from a picture file
    photos_->SelectSQL().SetText(AccidentPhotosSelect);
    photos_->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    photos_->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    photos_->AfterScroll = [this](TDataSet*) { showPhoto(); };
    photoSource_ = std::make_unique<TDataSource>(photos_.get());

    auto* split = new QSplitter(Qt::Vertical, this);
    FailureGrid = new TKVGrid(split);
    FailureGrid->setObjectName(QStringLiteral("FailureGrid"));
    FailureGrid->SetDataSource(failureSource_.get());
    SetGridColumns(FailureGrid, {{"FDATE", "Дата", "Дата аварии", 90}, {"FTIME", "Время", "Время аварии", 90},
                                 {"PLACE", "Место аварии", "Место аварии", 400}});
    // The place cannot be typed in the grid; it is changed in the PLACE field of the general page
    // or by choosing a pipeline section.
    FailureGrid->Columns()[2]->SetReadOnly(true);
    // The viewport, not the grid, is watched, since its width is what fitColumns shares out among
    // the columns.
    FailureGrid->viewport()->installEventFilter(this);
    Pages = new QTabWidget(split);
    auto* general = new QWidget(Pages);
    auto* form = new QFormLayout(general);
    // Width is the greatest number of characters accepted, and 0 sets no limit. The hour and
    // minute fields pass 2.
    auto edit = [&](const char* field, int width = 0) {
        auto* control = new TDBEdit(general);
        control->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        control->SetDataSource(failureSource_.get());
        control->SetDataField(QString::fromLatin1(field));
        if (width)
            control->setMaxLength(width);
        return control;
    };
    // The source is a parameter because the same helper serves the accident card and the
    // photograph's description, which belong to different datasets.
    auto memo = [&](const char* field, TDataSource* source, QWidget* owner) {
        auto* control = new TDBMemo(owner);
        control->SetDataSource(source);
        control->SetDataField(QString::fromLatin1(field));
        control->setMaximumHeight(70);
        return control;
    };
    auto timeRow = [&](const char* date, const char* hour, const char* minute) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit(date));
        row->addWidget(edit(hour, 2));
        row->addWidget(new QLabel(QStringLiteral(":"), general));
        row->addWidget(edit(minute, 2));
        row->addStretch(1);
        return row;
    };
    form->addRow(QStringLiteral("Место аварии:"), edit("PLACE"));
    form->addRow(QStringLiteral("Обстоятельства возникновения:"), memo("FBIO", failureSource_.get(), general));
    form->addRow(QStringLiteral("Описание:"), memo("FNOTE", failureSource_.get(), general));
    form->addRow(QStringLiteral("Время обнаружения аварии:"), timeRow("FDETDATE", "FDETH", "FDETM"));
    form->addRow(QStringLiteral("Дата сообщения в контролирующие органы:"), edit("FALARMDATE"));
    form->addRow(QStringLiteral("Дата обследования:"), edit("FINSPDATE"));
    form->addRow(QStringLiteral("Время начала работ по ликвидации аварии:"), timeRow("FBEGIN", "FBEGH", "FBEGM"));
    form->addRow(QStringLiteral("Время окончания работ по ликвидации аварии:"), timeRow("FEND", "FENDH", "FENDM"));
    Pages->addTab(general, QStringLiteral("Общие сведения"));
    auto* photoPage = new QWidget(Pages);
    auto* photoRow = new QHBoxLayout(photoPage);
    ScrollBox = new QScrollArea(photoPage);
    ScrollBox->setBackgroundRole(QPalette::Base);
    Image = new QLabel(ScrollBox);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox->setWidget(Image);
    // The label must keep the size given by showPhoto and ScalePhoto, so that a picture larger
    // than the area can be scrolled rather than being fitted to it.
    ScrollBox->setWidgetResizable(false);
    photoRow->addWidget(ScrollBox, 2);
    auto* photoColumn = new QVBoxLayout;
    PhotoGrid = new TKVGrid(photoPage);
    PhotoGrid->setObjectName(QStringLiteral("PhotoGrid"));
    PhotoGrid->SetDataSource(photoSource_.get());
    SetGridColumns(PhotoGrid, {{"PDATE", "Дата съемки", "Дата съемки", 90}, {"FTIME", "Время", "Время съемки", 90},
                               {"NAME", "Точка съемки", "Точка съемки", 150}});
    PhotoGrid->viewport()->installEventFilter(this);
    photoColumn->addWidget(PhotoGrid, 1);
    photoColumn->addWidget(new QLabel(QStringLiteral("Описание:"), photoPage));
    photoColumn->addWidget(memo("VAL01", photoSource_.get(), photoPage));
    photoRow->addLayout(photoColumn, 1);
    Pages->addTab(photoPage, QStringLiteral("Фотографии места аварии"));
    column->addWidget(split, 1);

    StatusBar.Build(column, this);

    // With the photograph list meant, a picture file is asked for and added as a new photograph;
    // otherwise a new accident is added. Cancelling the file dialog changes nothing.
    OnTriggered(AddAct, this, [this] {
        if (!PhotoGridFocused()) {
            AddAccident();
            return;
        }
        const QString file = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                          QStringLiteral("Все изображения (*.bmp *.jpg *.jpeg *.gif *.png *.pcx *.wmf *.emf)"));
        if (!file.isEmpty())
            StorePhotoFile(file, false);
    });
    OnTriggered(DelAct, this, [this] { deleteCurrent(); });
    // For the accident list the button opens the menu of places just below itself; for the
    // photograph list it replaces the picture of the current photograph.
    OnTriggered(SelectAct, this, [this] {
        if (!PhotoGridFocused()) {
            const QWidget* button = findChild<QToolBar*>(QStringLiteral("ToolBar"))->widgetForAction(SelectAct);
            PlaceMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
            return;
        }
        const QString file = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                          QStringLiteral("Все изображения (*.bmp *.jpg *.jpeg *.gif *.png *.pcx *.wmf *.emf)"));
        if (!file.isEmpty())
            StorePhotoFile(file, true);
    });
    // The dialog works on copies, and they become the period only when it answers 0, so any other
    // answer keeps the present list.
    OnTriggered(PeriodAct, this, [this] {
        TDateTime start = DateFromQt(PeriodStart), end = DateFromQt(PeriodEnd);
        if (ShowPeriodDialog(start, end) == 0)
            SetPeriod(DateToQt(start), DateToQt(end));
    });
    OnTriggered(FindAct, this, [this] { FailureGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    OnTriggered(AddInfoAct, this, [this] {
        TWindowCall call;
        call.WaitForm = BuildWaitWindow(SearchingDataText);
        call.ObjectFilter = CurrentAccidentId();
        OpenWindowEntry(AccidentRegisterEntry, call);
    });
    // An edit or insertion still open in the accident list is posted first, and its AfterPost hook
    // commits it before the window closes.
    OnTriggered(CloseAct, this, [this] {
        if (failures_->State() == dsEdit || failures_->State() == dsInsert)
            failures_->Post();
        accept();
    });
    // Moving the focus between the grids changes which list is meant, so the status bar has to
    // follow each focus change in the application.
    connect(qApp, &QApplication::focusChanged, this, [this] { updateStatus(); });

    // The period starts as one whole year: with CurYear 2024 it runs from 1 January to 31 December
    // 2024. A CurYear of zero or less means the calendar year of today.
    const int year = CurYear > 0 ? CurYear : QDate::currentDate().year();
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
}

// The datasets and sources are members and go before the base class deletes the child widgets. The
// grids are therefore detached first, or they would outlive the sources they point to. The focus
// connection is cut for the same reason: updateStatus reads those datasets.
TMainFailureWnd::~TMainFailureWnd()
{
    disconnect(qApp, nullptr, this, nullptr);   // no focus notice reaches a window being taken down
    FailureGrid->SetDataSource(nullptr);
    PhotoGrid->SetDataSource(nullptr);
}

// Parameters take effect only on opening, hence the close, set and open order. Reopening loses the
// current row, so a caller that needs to stay on it must locate it afterwards, as
// ChoosePipelineSection does. The photographs are then read explicitly, without relying on a
// scroll notice from the reopened list.
void TMainFailureWnd::UpdateData()
{
    failures_->Close();
    failures_->Params().ParamByName(QStringLiteral("pKODP")).SetValue(CurKODP);
    failures_->Params().ParamByName(QStringLiteral("pBD")).SetValue(PeriodStart);
    failures_->Params().ParamByName(QStringLiteral("pED")).SetValue(PeriodEnd);
    failures_->Open();
    failures_->FetchAll();
    CaptionLabel->setText(QStringLiteral("Перечень аварий на объектах эксплуатации за ")
                          + DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd)));
    readPhotos();
    updateStatus();
}

// CurYear is shared and follows the end of the period: December 2023 to January 2024 gives 2024.
// It is what the pipeline picker receives and what sets the starting period of the next window of
// this kind.
void TMainFailureWnd::SetPeriod(const QDate& start, const QDate& end)
{
    PeriodStart = start;
    PeriodEnd = end;
    CurYear = end.year();
    UpdateData();
}

QString TMainFailureWnd::CurrentAccidentId() const
{
    return CurrentFieldText(failures_.get(), QStringLiteral("ID"));
}

int TMainFailureWnd::AccidentCount() const
{
    return OpenRecordCount(failures_.get());
}

int TMainFailureWnd::PhotoCount() const
{
    return OpenRecordCount(photos_.get());
}

bool TMainFailureWnd::PhotoGridFocused() const
{
    return SecondGridFocused(this, FailureGrid, PhotoGrid, PhotoGridMeant);
}

// Append fills the defaults through OnNewRecord, and posting at once assigns the ID in BeforePost
// and commits. The details are then entered into a row that already exists, and photographs can be
// attached to it.
void TMainFailureWnd::AddAccident()
{
    failures_->Append();
    failures_->Post();
}

// The query is bound to the ID of the current accident, so this must run whenever that accident
// changes. The final showPhoto also clears the old picture when the new accident has no
// photographs.
void TMainFailureWnd::readPhotos()
{
    photos_->Close();
    photos_->Params().ParamByName(QStringLiteral("ID")).SetValue(CurrentAccidentId());
    photos_->Open();
    photos_->FetchAll();
    showPhoto();
}

// Stores a picture file as JPEG for the current accident, either as a new photograph or over the
// current one. Answers true only after storing. Metafiles and unreadable pictures are refused with
// a message; a missing accident, or a replacement with no photograph to replace, is refused
// silently. All checks come before the first write, so a refusal leaves the data as they were.
bool TMainFailureWnd::StorePhotoFile(const QString& fileName, bool replace)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("wmf") || suffix == QLatin1String("emf")) {
        ShowPhotoError(this, QStringLiteral("Изображение данного формата не поддерживается"));
        return false;
    }
    const QString accident = CurrentAccidentId();
    if (accident.isEmpty() || (replace && photos_->IsEmpty()))
        return false;
    const QByteArray jpeg = JpegOfPicture(fileName);
    if (jpeg.isEmpty()) {
        ShowPhotoError(this, QStringLiteral("Изображение не может быть отображено"));
        return false;
    }
    int id = 0;
    // A replacement changes only IMG, so the date, name and description of the photograph stay.
    // The row is addressed by accident and photograph ID together.
    if (replace) {
        id = photos_->FieldByName(QStringLiteral("ID"))->AsInteger();
        DM->ExecSql(QStringLiteral("update HELDRA_DESCR set IMG=? where IDM=? and ID=?"), {jpeg, accident, id});
    } else {
        id = AddAccidentPhoto(accident, jpeg);
    }
    // The picture was written past the dataset, so the list is reread to see it. Rereading loses
    // the position, and the ID kept above brings back the stored photograph.
    readPhotos();
    photos_->Locate(QStringLiteral("ID"), id, {});
    showPhoto();
    return true;
}

// Draws the current photograph at its natural size and drops any scaling, so each photograph
// starts unscaled. A missing or undecodable picture leaves an empty label of zero size.
void TMainFailureWnd::showPhoto()
{
    scaleSteps_ = 0;
    QImage image;
    // The format is fixed because StorePhotoFile converts every file to JPEG before storing it.
    if (photos_->Active() && !photos_->IsEmpty() && !photos_->FieldByName(QStringLiteral("IMG"))->IsNull())
        image.loadFromData(photos_->FieldByName(QStringLiteral("IMG"))->AsBytes(), "JPG");
    if (image.isNull()) {
        Image->clear();
        Image->resize(0, 0);
        ScaleAct->setEnabled(NaturalSize.width() >= 0);
        return;
    }
    NaturalSize = image.size();
    // With scaled contents the label stretches its pixmap to its own size, so ScalePhoto only has
    // to resize the label and the full picture is kept.
    Image->setScaledContents(true);
    Image->setPixmap(QPixmap::fromImage(image));
    Image->resize(NaturalSize);
    ScaleAct->setEnabled(true);
}

// Steps is the absolute number of steps from the natural size, not a change to the present scale.
// A negative natural width means no picture has been shown for this accident, and nothing happens.
void TMainFailureWnd::ScalePhoto(int steps)
{
    if (NaturalSize.width() < 0)
        return;
    scaleSteps_ = steps;
    // One step is a tenth of the natural size, so steps are equal and do not compound. For 640 by
    // 480 a step is 64 by 48: two steps up give 768 by 576, one down gives 576 by 432. Ten down
    // would give zero, which the lower bound turns into 1.
    const int width = NaturalSize.width() + qRound(NaturalSize.width() * 0.1) * steps;
    const int height = NaturalSize.height() + qRound(NaturalSize.height() * 0.1) * steps;
    Image->resize(qMax(1, width), qMax(1, height));
}

void TMainFailureWnd::ChoosePipelineSection()
{
    const QString accident = CurrentAccidentId();
    if (accident.isEmpty())
        return;
    // The picker receives KODP, region and year joined by semicolons, with one after the last as
    // well, such as "5;7;2024;". An empty answer means nothing was chosen, and the accident keeps
    // its place.
    const QString chosen = PickedItem(ShowSiblingPicker(
        QStringLiteral("pipes.dll"), QStringLiteral("pipes"), 1, QString(),
        CurKODP + QLatin1Char(';') + CurRegion + QLatin1Char(';') + QString::number(CurYear) + QLatin1Char(';'), 1));
    if (chosen.isEmpty())
        return;
    // The section is stored outside the dataset, so the list is reopened to show it and the
    // accident is then found again by the ID taken at the start.
    StoreAccidentSection(accident, chosen);
    UpdateData();
    failures_->Locate(QStringLiteral("ID"), accident, {});
}

// The target list is fixed before the question is shown, because the message box takes the focus
// and the choice depends on it.
void TMainFailureWnd::deleteCurrent()
{
    const bool photo = PhotoGridFocused();
    TkvIBDataSet* list = photo ? photos_.get() : failures_.get();
    if (!list->Active() || list->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Удалить текущую запись?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    list->Delete();
    // Deleting an accident makes another one current, or none, so its photographs are read anew.
    // Deleting a photograph leaves the accident as it was.
    if (!photo)
        readPhotos();
}

void TMainFailureWnd::fitColumns()
{
    for (TKVGrid* grid : {FailureGrid, PhotoGrid}) {
        TDBGridColumns& columns = grid->Columns();
        // The third column takes what the first two leave, less 16 pixels. A viewport of 600 with
        // two columns of 90 gives 404; in a very narrow one the width stops at 40.
        columns[2]->SetWidth(qMax(40, grid->viewport()->width() - columns[0]->Width() - columns[1]->Width() - 16));
    }
}

// The resize is only observed: the event still goes on to the base class, so the grids handle it
// as usual.
bool TMainFailureWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitColumns();
    return TVestraForm::eventFilter(watched, event);
}

// Shows the grid that is meant together with its own record count, so it has to be called after a
// change of focus as well as after a reload.
void TMainFailureWnd::updateStatus()
{
    const bool photo = PhotoGridFocused();
    StatusBar.Show(this, photo ? PhotoGrid : FailureGrid, photo ? PhotoCount() : AccidentCount());
}

// The data are read before the wait window is freed, so it stays up during the query. The call
// returns only when the modal window is closed.
void ShowAccidentsAtOperatedObjects(QPointer<QWidget>& waitForm)
{
    TMainFailureWnd window;
    window.UpdateData();
    FreeWaitForm(waitForm);
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
}

}   // namespace heldra
