/*
 * Edits how one map layer is drawn: colour, line width and caption font for the main and the
 * selected look, plus the caption offset. SetLayer() must come before the window is shown, because
 * showEvent() copies the layer's Params into the widgets, colors_ and fonts_. Changes stay in the
 * window and mark their group as changed. OK then writes each marked group to its own OBJSTRNASTR
 * row; the layer's Params are not modified here.
 */
#include "shared/maps/ui/SelectColorForm.h"

#include "shared/data/TabUtil.h"
#include "shared/maps/MapLayer.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TSelColorForm::TSelColorForm(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("SelColorForm"));
    setWindowTitle(QStringLiteral("Настройка цвета"));
    auto* column = new QVBoxLayout(this);
    // The index, 0 for main and 1 for selected, is shared by Groups, colors_, fonts_ and the IND
    // column, so the order is part of the stored data.
    Groups[0] = makeGroup(0, QStringLiteral("Основные элементы"), column);
    Groups[1] = makeGroup(1, QStringLiteral("Выбранные элементы"), column);

    auto* offsets = new QGroupBox(QStringLiteral("Смещение подписи от центра объекта, в точках"), this);
    auto* offsetRow = new QHBoxLayout(offsets);
    NPosX = new QSpinBox(offsets);
    NPosX->setObjectName(QStringLiteral("NPosX"));
    NPosY = new QSpinBox(offsets);
    NPosY->setObjectName(QStringLiteral("NPosY"));
    // The default range of a spin box starts at 0, which would clamp negative offsets.
    for (QSpinBox* box : {NPosX, NPosY})
        box->setRange(-1000, 1000);
    offsetRow->addWidget(new QLabel(QStringLiteral("по оси Х"), offsets));
    offsetRow->addWidget(NPosX);
    offsetRow->addWidget(new QLabel(QStringLiteral("по оси Y"), offsets));
    offsetRow->addWidget(NPosY);
    // The offsets are written with the main group: changing them marks it.
    for (QSpinBox* box : {NPosX, NPosY})
        connect(box, &QSpinBox::valueChanged, this, [this] { Groups[0].Changed = true; });
    column->addWidget(offsets);

    auto* buttons = new QHBoxLayout;
    OkButton = new QPushButton(QStringLiteral("ОК"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    column->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        Save();
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

// Builds one row of controls and returns their pointers by value. The handlers capture the index
// rather than the local struct, which is gone by the time they run, and so reach the copy stored
// in Groups.
TSelColorForm::TGroup TSelColorForm::makeGroup(int index, const QString& title, QVBoxLayout* column)
{
    auto* box = new QGroupBox(title, this);
    auto* row = new QHBoxLayout(box);
    TGroup group;
    group.ColorSample = new QFrame(box);
    group.ColorSample->setFixedSize(32, 20);
    group.ColorSample->setAutoFillBackground(true);
    group.ColorButton = new QPushButton(QStringLiteral("Цвет"), box);
    group.LineSample = new QFrame(box);
    group.LineSample->setFixedWidth(49);
    group.LineSample->setAutoFillBackground(true);
    group.LineWidth = new QSpinBox(box);
    // Raises the initial value from 0 to 1. This happens before the handler is connected, so it
    // does not touch a Groups entry that is still unfilled.
    group.LineWidth->setRange(1, 8);
    group.FontSample = new QLabel(QStringLiteral("АаЯя"), box);
    group.FontButton = new QPushButton(QStringLiteral("Шрифт\nподписи"), box);
    const QString suffix = index == 0 ? QStringLiteral("Main") : QStringLiteral("Sel");
    group.ColorButton->setObjectName(QStringLiteral("ColorButton") + suffix);
    group.LineWidth->setObjectName(QStringLiteral("LineWidth") + suffix);
    group.FontButton->setObjectName(QStringLiteral("FontButton") + suffix);
    row->addWidget(group.ColorSample);
    row->addWidget(group.ColorButton);
    row->addWidget(group.LineSample);
    row->addWidget(new QLabel(QStringLiteral("Толщина"), box));
    row->addWidget(group.LineWidth);
    row->addWidget(group.FontSample);
    row->addWidget(group.FontButton);
    column->addWidget(box);

    connect(group.ColorButton, &QPushButton::clicked, this, [this, index] {
        // A cancelled dialog returns an invalid colour, which leaves the group as it was.
        const QColor color = QColorDialog::getColor(colors_[index], this, QStringLiteral("Цвет"));
        if (color.isValid())
            ColorChosen(index, color);
    });
    connect(group.FontButton, &QPushButton::clicked, this, [this, index] {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, fonts_[index], this);
        if (ok)
            FontChosen(index, font);
    });
    connect(group.LineWidth, &QSpinBox::valueChanged, this, [this, index] {
        Groups[index].Changed = true;
        showLineWidth(index);
    });
    return group;
}

// Draws the preview as a filled bar: width 3 gives a bar 49 pixels wide and 3 high. It reads both
// the spin box and colors_, so it has to run after a change to either.
void TSelColorForm::showLineWidth(int group)
{
    QFrame* sample = Groups[group].LineSample;
    const int height = Groups[group].LineWidth->value();
    sample->setFixedHeight(height);
    QPalette palette = sample->palette();
    palette.setColor(QPalette::Window, colors_[group]);
    sample->setPalette(palette);
}

// Keeps the bare pointer, so the layer must outlive its use in showEvent() and Save(). With null
// both leave the layer data alone.
void TSelColorForm::SetLayer(tMapLayer* layer)
{
    layer_ = layer;
}

// Reloads on each show event, so edits that were not saved give way to the layer's values.
void TSelColorForm::showEvent(QShowEvent* event)
{
    TVestraForm::showEvent(event);
    if (!layer_)
        return;
    const TObjParam& params = layer_->Params;
    colors_[0] = params.MainColor;
    colors_[1] = params.SelColor;
    fonts_[0] = params.MainFont();
    fonts_[1] = params.SelFont();
    const int widths[2] = {params.MainLine, params.SelLine};
    for (int i = 0; i < 2; ++i) {
        // Keeps the load from looking like a user edit. The handler does not run, hence the direct
        // call to showLineWidth() below. The box clamps to 1..8, so a stored 0 shows as 1.
        const QSignalBlocker blocker(Groups[i].LineWidth);
        Groups[i].LineWidth->setValue(widths[i]);
        QPalette palette = Groups[i].ColorSample->palette();
        palette.setColor(QPalette::Window, colors_[i]);
        Groups[i].ColorSample->setPalette(palette);
        Groups[i].FontSample->setFont(fonts_[i]);
        showLineWidth(i);
    }
    {
        const QSignalBlocker x(NPosX);
        const QSignalBlocker y(NPosY);
        NPosX->setValue(params.NPOSX);
        NPosY->setValue(params.NPOSY);
    }
    // Cleared last, so that from here on the flags stand for user changes alone.
    Groups[0].Changed = Groups[1].Changed = false;
}

// Picking the current colour again does not mark the group. The line preview is redrawn too, as it
// uses the same colour.
void TSelColorForm::ColorChosen(int group, const QColor& color)
{
    if (color != colors_[group])
        Groups[group].Changed = true;
    colors_[group] = color;
    QPalette palette = Groups[group].ColorSample->palette();
    palette.setColor(QPalette::Window, color);
    Groups[group].ColorSample->setPalette(palette);
    showLineWidth(group);
}

void TSelColorForm::FontChosen(int group, const QFont& font)
{
    // Marked without a comparison: confirming the same font still causes a write.
    Groups[group].Changed = true;
    fonts_[group] = font;
    Groups[group].FontSample->setFont(font);
}

// An unmarked group keeps its row, or its lack of one.
void TSelColorForm::Save()
{
    if (!layer_)
        return;
    for (int i = 0; i < 2; ++i)
        if (Groups[i].Changed)
            writeGroup(i);
}

// Writes the whole group even if one property changed, updating the row for this ID, TYP and IND
// or inserting it when there is none.
void TSelColorForm::writeGroup(int index)
{
    const QString id = layer_->ID;
    const int type = layer_->TypeId;
    const QFont& font = fonts_[index];
    // The order must match the column lists below. Both the update and the insert end with ID and
    // TYP, so one list serves either: 5 + 2 + 2 = 9 values for the main group and 5 + 2 = 7 for
    // the selected one. IND is a literal in the SQL.
    QVariantList values{Groups[index].LineWidth->value(), font.family(), font.pointSize(), FontStyleBits(font),
                        ColorToStored(colors_[index])};
    const bool exists = GetIntSQL(QStringLiteral("select count(*) from OBJSTRNASTR where ID = ? and TYP = ? and IND = ?"), 0,
                                  {id, type, index}) > 0;
    const bool main = index == 0;
    // Only the main row carries the caption offsets.
    if (main)
        values << NPosX->value() << NPosY->value();
    if (exists) {
        ExecSQL(main ? QStringLiteral("update OBJSTRNASTR set WIDTH = ?, FNAME = ?, FSIZE = ?, FTYPE = ?, COLOR = ?, "
                                      "NPOSX = ?, NPOSY = ? where ID = ? and TYP = ? and IND = 0")
                     : QStringLiteral("update OBJSTRNASTR set WIDTH = ?, FNAME = ?, FSIZE = ?, FTYPE = ?, COLOR = ? "
                                      "where ID = ? and TYP = ? and IND = 1"),
                values << id << type);
    } else {
        ExecSQL(main ? QStringLiteral("insert into OBJSTRNASTR (WIDTH, FNAME, FSIZE, FTYPE, COLOR, NPOSX, NPOSY, ID, TYP, "
                                      "IND) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)")
                     : QStringLiteral("insert into OBJSTRNASTR (WIDTH, FNAME, FSIZE, FTYPE, COLOR, ID, TYP, IND) "
                                      "values (?, ?, ?, ?, ?, ?, ?, 1)"),
                values << id << type);
    }
}
