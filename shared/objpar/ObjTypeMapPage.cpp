/*
 * Edits how the current object type is drawn on a map: colours, lines, label fonts, fill, icon and
 * head objects. Load copies the current row of form_->TaskOBJ() into the controls, the handlers
 * change just the controls and a few members, and Save writes the page back in one Edit and Post,
 * so nothing reaches the table before Save. Since Save takes its values from the controls, Load
 * must have filled them from the same row first. New picture files are remembered by name and read
 * again at Save.
 */
#include "shared/objpar/ObjTypeMapPage.h"

#include "platform/data/Field.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/maps/ObjParam.h"
#include "shared/objpar/ObjParForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The number that opens an item is what TYPEOBJ stores and what applyKind tests, not the item's
// position, so items may move but must keep a leading number followed by a blank.
const char* const Kinds[] = {
    "0 - Карта (изображение)", "1 - Точка", "2 - Линия", "3 - Линия с направлением",
    "4 - Прямоугольник (задан средней линией)", "5 - Приямоугольник (задан 2 точками)", "6 - Полигон",
    "7 - Картинка", "8 - Дверь", "9 - Окно",
};
// The position in this list is the id of the radio button, and FILLMODE holds that id less one:
// "Сплошная" has id 1 and is stored as 0.
const char* const Fills[] = {"Нет", "Сплошная", "Прозрачная", "Горизонтальная", "Вертикальная", "Диагональная 1",
                             "Диагональная 2", "Пересекающаяся 1", "Пересекающаяся 2", "Загружаемая"};
// Counts from one, so the button of the loaded fill has the id 9, written below as LoadedFill - 1.
constexpr int LoadedFill = 10;
// Parallel to Fills for ids 0 to 8; the loaded fill has no style here because its brush is a
// picture. "Прозрачная" paints nothing, like "Нет".
const Qt::BrushStyle FillStyles[] = {Qt::NoBrush, Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
                                     Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};

// The number before the first blank of a kind item; -1 when there is none.
int kindNumber(const QString& item)
{
    bool ok = false;
    const int number = item.section(QLatin1Char(' '), 0, 0).toInt(&ok);
    return ok ? number : -1;
}

}   // namespace

// Builds the page from top to bottom. Filling ComboBox1 selects its first item before applyKind is
// connected, since the groups that applyKind shows and hides do not exist yet; both stay visible
// until it first runs.
TObjTypeMapPage::TObjTypeMapPage(TObjParForm* form) : form_(form)
{
    auto* layout = new QVBoxLayout(this);
    auto* kindRow = new QFormLayout;
    ComboBox1 = new QComboBox;
    for (const char* kind : Kinds)
        ComboBox1->addItem(QString::fromUtf8(kind));
    kindRow->addRow(QStringLiteral("Тип объекта"), ComboBox1);
    auto* iconRow = new QHBoxLayout;
    Image9 = new QLabel;
    Image9->setFixedSize(34, 34);
    Image9->setFrameShape(QFrame::Box);
    auto* loadIcon = new QPushButton(QStringLiteral("..."));
    iconRow->addWidget(Image9);
    iconRow->addWidget(loadIcon);
    iconRow->addStretch();
    kindRow->addRow(QStringLiteral("Значок"), iconRow);
    layout->addLayout(kindRow);

    // Builds the same block of controls for normal and for selected elements; the widget pointers
    // come in by reference so that each call fills its own members of the class.
    auto stateGroup = [this, layout](const QString& title, bool selected, QSpinBox*& line, QLabel*& fontSample,
                                     QLabel*& colorSample) {
        auto* group = new QGroupBox(title);
        auto* grid = new QFormLayout(group);
        colorSample = new QLabel;
        colorSample->setFixedSize(40, 16);
        colorSample->setAutoFillBackground(true);
        auto* colorButton = new QPushButton(QStringLiteral("..."));
        auto* colorRow = new QHBoxLayout;
        colorRow->addWidget(colorSample);
        colorRow->addWidget(colorButton);
        grid->addRow(QStringLiteral("Цвет"), colorRow);
        line = new QSpinBox;
        line->setRange(1, 8);
        grid->addRow(QStringLiteral("Толщина"), line);
        fontSample = new QLabel(QStringLiteral("АаЯя"));
        auto* fontButton = new QPushButton(QStringLiteral("..."));
        auto* fontRow = new QHBoxLayout;
        fontRow->addWidget(fontSample);
        fontRow->addWidget(fontButton);
        grid->addRow(QStringLiteral("Шрифт\nподписи"), fontRow);
        layout->addWidget(group);
        connect(colorButton, &QPushButton::clicked, this, [this, selected] {
            const QColor chosen = QColorDialog::getColor(selected ? selColor_ : mainColor_, this);
            if (chosen.isValid())
                SetColor(selected, chosen);
        });
        connect(fontButton, &QPushButton::clicked, this, [this, selected, fontSample] {
            bool ok = false;
            const QFont chosen = QFontDialog::getFont(&ok, fontSample->font(), this);
            if (ok)
                SetLabelFont(selected, chosen);
        });
    };
    stateGroup(QStringLiteral("Основные элементы"), false, MainLine, MainFontSample, mainColorSample_);
    stateGroup(QStringLiteral("Выбранные элементы"), true, SelLine, SelFontSample, selColorSample_);

    auto* offset = new QGroupBox(QStringLiteral("Смещение подписи от центра объекта, в точках"));
    auto* offsetLayout = new QFormLayout(offset);
    NPosX = new QSpinBox;
    NPosY = new QSpinBox;
    for (QSpinBox* spin : {NPosX, NPosY})
        spin->setRange(-1000, 1000);
    offsetLayout->addRow(QStringLiteral("по оси Х"), NPosX);
    offsetLayout->addRow(QStringLiteral("по оси Y"), NPosY);
    layout->addWidget(offset);

    FillGroup = new QGroupBox(QStringLiteral("Заливка полигона"));
    auto* fillLayout = new QGridLayout(FillGroup);
    FillButtons = new QButtonGroup(this);
    for (int i = 0; i < 10; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(Fills[i]));
        FillButtons->addButton(button, i);
        auto* sample = new QLabel;
        sample->setFixedSize(24, 16);
        sample->setObjectName(QStringLiteral("FillSample%1").arg(i));
        // Two columns of five, each button followed by its sample: id 7 goes to row 2, column 2,
        // and its sample to column 3.
        fillLayout->addWidget(button, i % 5, (i / 5) * 2);
        fillLayout->addWidget(sample, i % 5, (i / 5) * 2 + 1);
        if (i == LoadedFill - 1)
            PatternSample = sample;
    }
    layout->addWidget(FillGroup);
    // idClicked comes from a click and not from setChecked, so checking a button in Load or
    // LoadPattern opens no file dialog.
    connect(FillButtons, &QButtonGroup::idClicked, this, [this](int id) { chooseFill(id); });

    MiddleLineGroup = new QGroupBox(QStringLiteral("Размер от средней линии"));
    auto* middle = new QHBoxLayout(MiddleLineGroup);
    RectWidth = new QSpinBox;
    RectWidth->setRange(0, 100);
    RectWidth->setValue(4);
    RectPreview = new QLabel;
    RectPreview->setFixedSize(120, 40);
    middle->addWidget(new QLabel(QStringLiteral("Ширина")));
    middle->addWidget(RectWidth);
    middle->addWidget(RectPreview);
    layout->addWidget(MiddleLineGroup);
    // The initial 4 was set before this connection, so no preview is drawn while the page is
    // built; widths up to 2 leave the last drawing in place.
    connect(RectWidth, &QSpinBox::valueChanged, this, [this](int width) {
        if (width > 2)
            drawPreview();
    });

    auto* heads = new QGroupBox(QStringLiteral("Головные объекты"));
    auto* headsLayout = new QVBoxLayout(heads);
    auto* headBar = new QToolBar;
    auto* headType = new QComboBox;
    headBar->addWidget(headType);
    connect(headBar->addAction(QStringLiteral("Добавить")), &QAction::triggered, this,
            [this, headType] { AddHeadObject(headType->currentText()); });
    // A QListWidgetItem takes itself out of its list when deleted, and deleting null does nothing
    // when no item is current.
    connect(headBar->addAction(QStringLiteral("Удалить")), &QAction::triggered, this,
            [this] { delete HeadObjects->currentItem(); });
    HeadObjects = new QListWidget;
    headsLayout->addWidget(headBar);
    headsLayout->addWidget(HeadObjects);
    layout->addWidget(heads);
    headTypes_ = headType;
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { applyKind(); });

    LinkParent = new QCheckBox(QStringLiteral("Привязка к головному объекту"));
    LinkEqual = new QCheckBox(QStringLiteral("Привязка к родственному объекту"));
    Activ = new QCheckBox(QStringLiteral("Используется"));
    CanEdit = new QCheckBox(QStringLiteral("Редактируется"));
    for (QCheckBox* box : {LinkParent, LinkEqual, Activ, CanEdit})
        layout->addWidget(box);
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    layout->addWidget(save);
    layout->addStretch();
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    connect(loadIcon, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Bitmaps (*.bmp)"));
        if (!file.isEmpty())
            LoadIcon(file);
    });
    // Must follow the adding of FillGroup to the layout: findChild reaches the samples only once
    // the group is a child of this page.
    drawPatternSamples();
}

void TObjTypeMapPage::drawPatternSamples()
{
    for (int i = 0; i < LoadedFill - 1; ++i) {
        QPixmap sample(24, 16);
        sample.fill(Qt::white);
        QPainter painter(&sample);
        painter.fillRect(sample.rect(), QBrush(Qt::black, FillStyles[i]));
        painter.end();
        findChild<QLabel*>(QStringLiteral("FillSample%1").arg(i))->setPixmap(sample);
    }
}

// Kinds 4 to 6 are the two rectangles and the polygon, which have an area to fill; just kind 4 is
// given by its middle line and needs a width. With no item selected the number is -1 and both
// groups hide.
void TObjTypeMapPage::applyKind()
{
    const int kind = kindNumber(ComboBox1->currentText());
    FillGroup->setVisible(kind >= 4 && kind <= 6);
    MiddleLineGroup->setVisible(kind == 4);
}

void TObjTypeMapPage::SetColor(bool selected, const QColor& color)
{
    (selected ? selColor_ : mainColor_) = color;
    // The sample shows the colour through its Window role, which paints because the label fills
    // its own background; the member keeps the colour for Save.
    QLabel* sample = selected ? selColorSample_ : mainColorSample_;
    QPalette palette = sample->palette();
    palette.setColor(QPalette::Window, color);
    sample->setPalette(palette);
}

// The sample label is also the storage: Save reads family, size and style back from its font.
void TObjTypeMapPage::SetLabelFont(bool selected, const QFont& font)
{
    (selected ? SelFontSample : MainFontSample)->setFont(font);
}

// Copies the current row into the page and drops what was picked but not saved. An inactive data
// set leaves the page as it was; an empty one refreshes the head type choices, clears the head
// list and leaves the other controls.
void TObjTypeMapPage::Load()
{
    TkvIBDataSet* types = form_->TaskOBJ();
    if (!types->Active())
        return;
    loading_ = true;
    headTypes_->clear();
    std::unique_ptr<TkvIBDataSet> names;
    OpenTab(QStringLiteral("select NAME from SPROBJTYP where TASK = :TASK order by ID"), {}, names, {form_->GetMainTask()});
    for (; names && !names->Eof(); names->Next())
        headTypes_->addItem(names->FieldByName(QStringLiteral("NAME"))->AsString());
    CloseTab(names);
    HeadObjects->clear();
    // Forgets files picked for another row, so that Save does not write them into this one.
    newIconFile_.clear();
    newPatternFile_.clear();
    if (types->IsEmpty()) {
        loading_ = false;
        return;
    }
    auto field = [types](const char* name) { return types->FieldByName(QString::fromLatin1(name)); };
    auto number = [&](const char* name) { return field(name)->AsInteger(); };
    // Starts from no selection, so a null or unknown TYPEOBJ stays unselected, and Save then
    // clears the field.
    ComboBox1->setCurrentIndex(-1);
    for (int i = 0; i < ComboBox1->count(); ++i)
        if (!field("TYPEOBJ")->IsNull() && kindNumber(ComboBox1->itemText(i)) == number("TYPEOBJ"))
            ComboBox1->setCurrentIndex(i);
    SetColor(false, ColorFromStored(number("MAINCOLOR")));
    SetColor(true, ColorFromStored(number("SELCOLOR")));
    MainLine->setValue(number("MAINLINE"));
    SelLine->setValue(number("SELLINE"));
    TObjParam look;
    look.MainFontName = field("MAINFONTNAME")->AsString();
    look.MainFontSize = number("MAINFONTSIZE");
    look.MainFontStyle = number("MAINFONTTYPE");
    look.SelFontName = field("SELFONTNAME")->AsString();
    look.SelFontSize = number("SELFONTSIZE");
    look.SelFontStyle = number("SELFONTTYPE");
    SetLabelFont(false, look.MainFont());
    SetLabelFont(true, look.SelFont());
    NPosX->setValue(number("NPOSX"));
    NPosY->setValue(number("NPOSY"));
    // Called directly because the signal of ComboBox1 comes only when the index changes.
    applyKind();
    // A null FILLMODE counts as -1 and checks id 0, "Нет"; a stored 3 checks id 4, "Вертикальная".
    const int fill = field("FILLMODE")->IsNull() ? -1 : number("FILLMODE");
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // buttons are set one by one.
    FillButtons->setExclusive(false);
    for (QAbstractButton* button : FillButtons->buttons())
        button->setChecked(FillButtons->id(button) == fill + 1);
    FillButtons->setExclusive(true);
    pattern_ = fill + 1 == LoadedFill - 1 ? QImage::fromData(field("BRUSH")->AsBytes()) : QImage();
    PatternSample->setPixmap(pattern_.isNull() ? QPixmap() : QPixmap::fromImage(pattern_));
    // Head objects are stored one ID a line; older rows separate them by ";".
    for (const QString& id : field("PARENTOBJ")->AsString().split(QRegularExpression(QStringLiteral("[\r\n;]")),
                                                                   Qt::SkipEmptyParts)) {
        // Empty parts are skipped, so "12;15;;7" gives 12, 15 and 7. The item shows the name,
        // while the ID goes along as user data for Save.
        const QString name = GetSQL(QStringLiteral("select NAME from SPROBJTYP where TASK = :TASK and ID = :ID"),
                                    {form_->GetMainTask(), id.trimmed()});
        auto* item = new QListWidgetItem(name, HeadObjects);
        item->setData(Qt::UserRole, id.trimmed());
    }
    newPattern_ = false;
    const QImage icon = QImage::fromData(field("ICON")->AsBytes());
    Image9->setPixmap(icon.isNull() ? QPixmap() : QPixmap::fromImage(icon));
    LinkParent->setChecked(number("LINKPARENT") == 1);
    LinkEqual->setChecked(number("LINKEQUAL") == 1);
    Activ->setChecked(number("ACTIV") == 1);
    CanEdit->setChecked(number("CANEDIT") == 1);
    // Set after the rest: a changed width above 2 redraws the preview, which reads the colour,
    // line width, fill and pattern loaded above.
    RectWidth->setValue(number("RECTWIDTH"));
    loading_ = false;
}

// Finds the ID by the name shown in the combo box; a name without an ID in the main task adds
// nothing, because Save stores IDs and not names.
void TObjTypeMapPage::AddHeadObject(const QString& typeName)
{
    const QString id = GetSQL(QStringLiteral("select ID from SPROBJTYP where TASK = :TASK and NAME = :NAME"),
                              {form_->GetMainTask(), typeName});
    if (id.isEmpty())
        return;
    auto* item = new QListWidgetItem(typeName, HeadObjects);
    item->setData(Qt::UserRole, id);
}

// Reads a picture of at most 32 by 32 pixels: 32 by 32 passes, 33 by 10 is refused with a message,
// and an unreadable file is refused without one. The output changes only on success, so a refused
// file leaves the caller's image alone.
bool TObjTypeMapPage::takePicture(const QString& file, QImage& picture)
{
    QImage read(file);
    if (read.isNull())
        return false;
    if (read.width() > 32 || read.height() > 32) {
        QMessageBox::information(this, QString(), QStringLiteral("Рисунок слишком большой. Выберите другуй картинку"));
        return false;
    }
    picture = read;
    return true;
}

bool TObjTypeMapPage::LoadIcon(const QString& file)
{
    QImage icon;
    if (!takePicture(file, icon))
        return false;
    Image9->setPixmap(QPixmap::fromImage(icon));
    // Save stores the bytes of this file, not the pixmap, so the file must still be there then.
    newIconFile_ = file;
    return true;
}

bool TObjTypeMapPage::LoadPattern(const QString& file)
{
    if (!takePicture(file, pattern_))
        return false;
    PatternSample->setPixmap(QPixmap::fromImage(pattern_));
    newPatternFile_ = file;
    newPattern_ = true;
    // Save writes the pattern only with this button checked, so loading a picture also chooses the
    // fill.
    FillButtons->button(LoadedFill - 1)->setChecked(true);
    return true;
}

void TObjTypeMapPage::chooseFill(int id)
{
    if (loading_ || id != LoadedFill - 1)
        return;
    // Asks again after a refused picture until one loads or the user cancels.
    for (;;) {
        const QString file =
            QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Bitmaps (*.bmp)"));
        if (file.isEmpty()) {
            // Cancelled: no fill stays chosen but "Нет".
            const bool none = FillButtons->button(0)->isChecked();
            FillButtons->setExclusive(false);
            for (QAbstractButton* button : FillButtons->buttons())
                button->setChecked(button == FillButtons->button(0) && none);
            FillButtons->setExclusive(true);
            return;
        }
        if (LoadPattern(file))
            return;
    }
}

void TObjTypeMapPage::drawPreview()
{
    QPixmap preview(RectPreview->size());
    preview.fill(palette().color(QPalette::Window));
    QPainter painter(&preview);
    const int quarter = preview.width() / 4;
    const int middle = preview.height() / 2;
    // The width goes to each side of the middle line: on 120 by 40 pixels a width of 4 gives a
    // band from x 30, y 16, 60 wide and 8 high.
    const QRect band(quarter, middle - RectWidth->value(), preview.width() - 2 * quarter, 2 * RectWidth->value());
    const int fill = FillButtons->checkedId();
    if (fill == LoadedFill - 1 && !pattern_.isNull())
        painter.fillRect(band, QBrush(pattern_));
    else if (fill > 0)
        painter.fillRect(band, QBrush(Qt::black, FillStyles[fill]));
    painter.setPen(QPen(mainColor_, 1));
    // Drawn over the fill and 5 pixels past the band at each end, from 25 to 95, so the middle
    // line stays visible.
    painter.drawLine(quarter - 5, middle, preview.width() - quarter + 5, middle);
    painter.setPen(QPen(mainColor_, MainLine->value()));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(band);
    painter.end();
    RectPreview->setPixmap(preview);
}

void TObjTypeMapPage::Save()
{
    TkvIBDataSet* types = form_->TaskOBJ();
    if (!types->Active() || types->IsEmpty())
        return;
    auto field = [types](const char* name) { return types->FieldByName(QString::fromLatin1(name)); };
    types->Edit();
    const int kind = kindNumber(ComboBox1->currentText());
    if (kind < 0)
        field("TYPEOBJ")->Clear();
    else
        field("TYPEOBJ")->SetAsInteger(kind);
    field("MAINCOLOR")->SetAsInteger(ColorToStored(mainColor_));
    field("SELCOLOR")->SetAsInteger(ColorToStored(selColor_));
    field("MAINLINE")->SetAsInteger(MainLine->value());
    field("SELLINE")->SetAsInteger(SelLine->value());
    field("MAINFONTNAME")->SetAsString(MainFontSample->font().family());
    field("SELFONTNAME")->SetAsString(SelFontSample->font().family());
    field("MAINFONTSIZE")->SetAsInteger(MainFontSample->font().pointSize());
    field("SELFONTSIZE")->SetAsInteger(SelFontSample->font().pointSize());
    field("MAINFONTTYPE")->SetAsInteger(FontStyleBits(MainFontSample->font()));
    field("SELFONTTYPE")->SetAsInteger(FontStyleBits(SelFontSample->font()));
    field("NPOSX")->SetAsInteger(NPosX->value());
    field("NPOSY")->SetAsInteger(NPosY->value());
    field("FILLMODE")->SetAsInteger(FillButtons->checkedId() - 1);
    // The bytes are stored as they are in the file, so Load can decode them with QImage::fromData.
    auto fileBytes = [](const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    // BRUSH is written only when the loaded fill is chosen and its picture is new since Load or
    // the last Save; otherwise the stored pattern stays as it is.
    if (FillButtons->checkedId() == LoadedFill - 1 && newPattern_) {
        field("BRUSH")->SetAsBytes(fileBytes(newPatternFile_));
        newPattern_ = false;
    }
    if (!newIconFile_.isEmpty())
        field("ICON")->SetAsBytes(fileBytes(newIconFile_));
    // Joined one ID a line, so a row that was read with ";" between its IDs is rewritten in this
    // form.
    QStringList heads;
    for (int i = 0; i < HeadObjects->count(); ++i)
        heads << HeadObjects->item(i)->data(Qt::UserRole).toString();
    field("PARENTOBJ")->SetAsString(heads.join(QLatin1Char('\n')));
    field("LINKPARENT")->SetAsInteger(LinkParent->isChecked() ? 1 : 0);
    field("LINKEQUAL")->SetAsInteger(LinkEqual->isChecked() ? 1 : 0);
    field("ACTIV")->SetAsInteger(Activ->isChecked() ? 1 : 0);
    field("CANEDIT")->SetAsInteger(CanEdit->isChecked() ? 1 : 0);
    field("RECTWIDTH")->SetAsInteger(RectWidth->value());
    types->Post();
}
