// The options of the map calculation frame that the fire family's windows switch on: the entry's
// modes and result, the first method row from the enterprise's object structure, the project number
// in the header, the archive action, the ruler over the distance table, the header's pickers and the
// page help buttons by tag.
#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/MapStorage.h"
#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/mapwindow/MapImage.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

namespace heldra {

namespace {

// Turns the MAPTYPE code of a stored picture into a file extension: 1 gives .jpg, 2 gives .wmf.
// Everything else, including a null column, which reads as 0, gives .bmp.
QString MapTypeExtension(int mapType)
{
    switch (mapType) {
    case 1:
        return QStringLiteral(".jpg");
    case 2:
        return QStringLiteral(".wmf");
    default:
        return QStringLiteral(".bmp");
    }
}

}   // namespace

// Runs after the basic window is built: it needs the toolbars, CloseAct, CalcAct and the header
// panel to exist already. An option that is off creates no action, which is why the other methods
// test ShowArchAct, GetInfoFromMapAct, Sel01Act and Sel02Act for null.
void TMapCalcWnd::buildFireOptions()
{
    const QList<QToolBar*> bars = findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
    // The second toolbar among the window's direct children takes the new actions, so adding or
    // reordering toolbars changes where they land.
    QToolBar* tools = bars.value(1);
    if (settings_.ArchiveAction) {
        ShowArchAct = new QAction(QStringLiteral("Архив"), this);
        ShowArchAct->setObjectName(QStringLiteral("ShowArchAct"));
        ShowArchAct->setCheckable(true);
        connect(ShowArchAct, &QAction::triggered, this, [this] {
            RulerOff();
            // A click toggles a checkable action, so a second click would clear it; the state is
            // forced on because RunEntry reads it after the window closes as the "archived"
            // answer. If SaveAll fails, the window stays open and the mark is taken back.
            ShowArchAct->setChecked(true);
            if (SaveAll())
                close();
            else
                ShowArchAct->setChecked(false);
        });
        tools->insertAction(CloseAct, ShowArchAct);
    }
    if (settings_.Ruler) {
        GetInfoFromMapAct = new QAction(QStringLiteral("Линейка"), this);
        GetInfoFromMapAct->setObjectName(QStringLiteral("GetInfoFromMapAct"));
        GetInfoFromMapAct->setCheckable(true);
        tools->insertAction(CalcAct, GetInfoFromMapAct);
        // Without tracking, Qt sends move events only while a mouse button is held, and the ruler
        // has to follow the bare pointer.
        ImageMap->setMouseTracking(true);
        ImageMap->Moved = [this](const QPoint& pixel) { RulerMove(pixel); };
        // The actions that change the data or the map switch the ruler off first.
        for (QAction* act : {CalcAct, SetPointAct, DelPointAct, MovePointAct, ZoomInAct, ZoomOutAct, ZoomResetAct,
                             LoadImageAct, SaveImageAct, SaveChartAct, SetUpAct, HelpAct, NmdAct, ShowSignAct})
            connect(act, &QAction::triggered, this, [this] { RulerOff(); });
    }
    if (settings_.HeaderPickers) {
        auto* header = findChild<QWidget*>(QStringLiteral("HeaderPanel"));
        auto* layout = static_cast<QHBoxLayout*>(header->layout());
        // Creates one "..." button at a given place in the header. The outer lambda captures by
        // reference and is used just during this method; the click handler copies body, a pointer
        // to a member function, because it runs long afterwards.
        auto picker = [&](QAction*& act, const QString& name, const QString& hint, auto body, int at) {
            act = new QAction(QStringLiteral("..."), this);
            act->setObjectName(name);
            act->setToolTip(hint);
            connect(act, &QAction::triggered, this, [this, body] {
                RulerOff();
                (this->*body)();
            });
            auto* button = new QToolButton(header);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setDefaultAction(act);
            layout->insertWidget(at, button);
        };
        // The indexes count from the front of the header layout: the first picker goes to 0, then
        // the second to 1, right behind it. Swapping the calls would change the order on screen.
        picker(Sel01Act, QStringLiteral("Sel01Act"), QStringLiteral("Выбор шифра аварии"), &TMapCalcWnd::SelectDeclaration, 0);
        picker(Sel02Act, QStringLiteral("Sel02Act"), QStringLiteral("Выбор СДЯВ"), &TMapCalcWnd::SelectSubstance, 1);
        auto* substanceMenu = new QMenu(this);
        connect(substanceMenu->addAction(QStringLiteral("Информация о веществе")), &QAction::triggered, this,
                [this] { InfotemClick(0); });
        auto* substance = new QToolButton(tools);
        substance->setObjectName(QStringLiteral("ToolButton7"));
        substance->setText(QStringLiteral("Горюч. вещ-во"));
        substance->setMenu(substanceMenu);
        // The button has no action of its own, so a click opens the menu straight away.
        substance->setPopupMode(QToolButton::InstantPopup);
        tools->insertWidget(CalcAct, substance);
    }
}

void TMapCalcWnd::showHeaderTexts()
{
    if (!settings_.ProjectNumber)
        return;
    // Method codes above 1000 show the calculation number from COUNT_NMB in the header field that
    // otherwise holds FTIME. The label and the bound column must change together.
    const bool project = MethodCode > 1000;
    TimeLabel->setText(project ? QStringLiteral("№ расч.") : QStringLiteral("Время:"));
    if (auto* time = findChild<TKVDBEdit*>(QStringLiteral("FTIMEEdit")))
        time->SetDataField(project ? QStringLiteral("COUNT_NMB") : QStringLiteral("FTIME"));
}

// Decides what the fourth argument means. Without an accident ID, a non-empty fourth is the source
// of a copy. With an ID it is a declaration, unless selectorModes is set and it has fewer than
// three characters; then it is kept as ScenarioSelector. So with selectorModes "12" is a selector
// and "1234" a declaration.
void TMapCalcWnd::OpenByEntry(int methodCode, const QString& accidentId, const QString& fourth, bool selectorModes)
{
    const bool existing = !accidentId.isEmpty();
    const bool declaration = existing && (!selectorModes || fourth.size() >= 3);
    ScenarioSelector = existing && !declaration ? fourth : QString();
    const bool copy = !existing && !fourth.isEmpty();
    OpenAccident(methodCode, accidentId, declaration ? fourth : QString(), copy ? fourth : QString());
    // The pickers are offered when the entry brings neither a declaration nor a copy source.
    const bool pickers = !declaration && !copy;
    for (QAction* act : {Sel01Act, Sel02Act})
        if (act) {
            act->setEnabled(pickers);
            act->setVisible(pickers);
        }
    if (ShowArchAct) {
        // Cleared on each opening, so that a mark from an earlier run does not turn into an
        // archived result. The action is offered for new accidents, not for existing ones.
        ShowArchAct->setChecked(false);
        ShowArchAct->setEnabled(!existing);
        ShowArchAct->setVisible(!existing);
    }
    CloseAct->setText(QStringLiteral("Выход"));
}

// Builds the string the caller gets back. Unarchived, it is the bare ID. Archived, the method code
// and a suffix chosen by the 1000 boundary follow: ID "A7" gives "A7;5;2" for method 5 and
// "A7;1003;1002" for method 1003.
QString TMapCalcWnd::EntryResult(const QString& accidentId, int methodCode, bool archived)
{
    if (!archived)
        return accidentId;
    return accidentId + QLatin1Char(';') + QString::number(methodCode)
           + (methodCode > 1000 ? QStringLiteral(";1002") : QStringLiteral(";2"));
}

QString TMapCalcWnd::RunEntry()
{
    // In print mode the window is not run as a dialog; the print action is triggered directly.
    // Both ways then remove the marks and build the result.
    if (Heldra.PrintMode) {
        // The print action runs the member's own printing.
        PrintAct->trigger();
    } else {
        setWindowState(Qt::WindowMaximized);
        exec();
    }
    DelMarks();
    return EntryResult(AccidentId, MethodCode, ShowArchAct && ShowArchAct->isChecked());
}

// Creates the first method row from the parent object's map. It does nothing unless exactly one
// parent row is found, its TYP is 0 and it has a picture. The file name, scale, frequency and
// position are then filled in, and the picture is loaded last, once the row is complete.
void TMapCalcWnd::GetDefaultVals()
{
    const auto objects = DM->GetRows(QStringLiteral("select TYP, MAP, MAPTYPE, MX, NX, KX from OBJSTR "
                                                    "where ID=(select ID1 from OBJSTR where ID=?)"),
                                     {AccidentId});
    if (objects.size() != 1 || objects.front().value(0).toInt() != 0 || objects.front().value(1).isNull())
        return;
    const QVariantList& object = objects.front();
    // The row is posted before its ID is used to name the picture file, then reopened for editing
    // further down.
    HELDRA_INFO->Insert();
    MethodRowDefaults();
    HELDRA_INFO->Post();
    const QString name = HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString() + MapTypeExtension(object.value(2).toInt());
    // An existing file of that name is kept, not overwritten with the picture from the database.
    if (QDir().mkpath(MapFolderPath()) && !QFileInfo::exists(MapFolderPath() + name)) {
        QFile file(MapFolderPath() + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(object.value(1).toByteArray());
    }
    // MX is the scale bar's real length in millimetres, NX and KX its ends in pixels of the object map.
    const double perMillimetre = (PixelsPerInch > 0 ? PixelsPerInch : logicalDpiX()) / 25.4;
    // The bar's length on screen in millimetres. With 254 pixels per inch there are 10 pixels to a
    // millimetre, so ends at 100 and 600 give 50 mm.
    const double screenLength = perMillimetre != 0 ? std::abs(object.value(5).toDouble() - object.value(4).toDouble()) / perMillimetre : 0;
    HELDRA_INFO->Edit();
    // Kilometres of ground per centimetre of screen: MX / 1000000 turns millimetres into
    // kilometres, screenLength / 10 gives centimetres. An MX of 1000000 over 50 mm gives 1 / 5 =
    // 0.2. A bar of zero length stores 0, which RulerMove takes as no scale.
    HELDRA_INFO->FieldByName(QStringLiteral("MAP_STEP"))
        ->SetAsFloat(screenLength != 0 ? (object.value(3).toDouble() / 1000000) / (screenLength / 10) : 0);
    const auto frequency = DM->GetRows(QStringLiteral("select X from OBJPARF where NUM=2 and TYP=751 and ID=?"), {AccidentId});
    if (!frequency.empty())
        HELDRA_INFO->FieldByName(QStringLiteral("CP"))->SetAsFloat(frequency.front().value(0).toDouble());
    // Only the first point by NUM is used; without one LEFT_ and TOP_ are not set here.
    const auto point = DM->GetRows(QStringLiteral("select X, Y from OBJKOOR where ID=? order by NUM"), {AccidentId});
    if (!point.empty()) {
        HELDRA_INFO->FieldByName(QStringLiteral("LEFT_"))->SetAsInteger(point.front().value(0).toInt());
        HELDRA_INFO->FieldByName(QStringLiteral("TOP_"))->SetAsInteger(point.front().value(1).toInt());
    }
    HELDRA_INFO->FieldByName(QStringLiteral("FILENAME"))->SetAsString(name);
    HELDRA_INFO->Post();
    MapFileName = name;
    LoadImage();
}

// Callable whether or not the window has a ruler. setChecked does not emit triggered, so this
// cannot set off click handlers again.
void TMapCalcWnd::RulerOff()
{
    if (GetInfoFromMapAct)
        GetInfoFromMapAct->setChecked(false);
}

// Moves the distance table to the row that fits the pointer's distance from the source point. It
// gives up quietly when the ruler is off, the table is closed or empty, or the scale or the source
// point is missing; LEFT_ and TOP_ both 0 count as no point.
void TMapCalcWnd::RulerMove(const QPoint& picturePixel)
{
    if (!GetInfoFromMapAct || !GetInfoFromMapAct->isChecked() || !HELDRA_ADDONS->Active() || HELDRA_ADDONS->IsEmpty())
        return;
    const double left = Value(QStringLiteral("LEFT_"));
    const double top = Value(QStringLiteral("TOP_"));
    const double step = Value(QStringLiteral("MAP_STEP"));
    const int perCm = PixelsPerCm(PixelsPerInch > 0 ? PixelsPerInch : logicalDpiX());
    if ((left == 0 && top == 0) || step == 0 || perCm == 0)
        return;
    const double dx = picturePixel.x() - left;
    const double dy = picturePixel.y() - top;
    // Metres on the ground: pixels / perCm gives centimetres on screen, step turns them into
    // kilometres, 1000 into metres. With step 0.2, perCm 100 and 250 pixels this is 500.
    const double distance = step * std::round(std::sqrt(dx * dx + dy * dy)) * 1000 / perCm;
    if (distance == 0)
        return;
    // Takes the nearest row at or below the distance: with rows at 100, 400 and 600, a distance of
    // 500 selects 400. Closer than the first row nothing is found and the table stays where it is.
    const auto found = DM->GetRows(QStringLiteral("select max(VAR1) from HELDRA_ADDONS where IDM=? and VAR1<=?"),
                                   {HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), distance});
    if (found.empty() || found.front().value(0).isNull() || found.front().value(0).toDouble() == 0)
        return;
    const double row = found.front().value(0).toDouble();
    HELDRA_ADDONS->First();
    while (!HELDRA_ADDONS->Eof() && HELDRA_ADDONS->FieldByName(QStringLiteral("VAR1"))->AsFloat() != row)
        HELDRA_ADDONS->Next();
}

// Lets the user pick a declaration and copies its codes into the accident's header. The picker's
// answer is a semicolon-separated string whose first part is the ID; an empty one leaves the
// header as it was.
void TMapCalcWnd::SelectDeclaration()
{
    if (HELDRA_FAILURE->IsEmpty())
        return;
    if (Libraries.VuraSetParam)
        Libraries.VuraSetParam("FAILURE_ID", "");
    if (!Libraries.VuraShowKl)
        return;
    const QString answer = PickWithShowKl(Libraries.VuraShowKl, QStringLiteral("LARNDAT"), 0, 1, CurKODP,
                                          HELDRA_FAILURE->FieldByName(QStringLiteral("ID_DECL"))->AsString());
    const QString id = answer.section(QLatin1Char(';'), 0, 0);
    if (id.isEmpty())
        return;
    const auto rows = DM->GetRows(QStringLiteral("select SHIFRA, SHIFRS, KOD_OV, PRIZ_OV from LARNDAT where ID=?"), {id});
    if (rows.empty())
        return;
    const QVariantList& declaration = rows.front();
    bool number = false;
    // ZV_SIGN below becomes a space for a non-zero number and "*" otherwise: PRIZ_OV "1" gives a
    // space, while "0", blank or text gives "*".
    const int sign = declaration.value(3).toString().trimmed().toInt(&number);
    // Called before the direct update; the data set is closed and reopened after it, since it does
    // not see a change made past it.
    SaveAll();
    // The header changes by statement: a window without a header of its own has no generated SQL.
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set ID_DECL=?, SIGNA=?, SIGNS=?, KOD=?, ZV_SIGN=? where ID=?"),
                {id, declaration.value(0), declaration.value(1), declaration.value(2),
                 number && sign != 0 ? QStringLiteral(" ") : QStringLiteral("*"), AccidentId});
    HELDRA_FAILURE->Close();
    HELDRA_FAILURE->Open();
    ObjectCodeLabel->setText(declaration.value(0).toString());
    SubstanceLabel->setText(HELDRA_FAILURE->IsEmpty() ? QString() : HELDRA_FAILURE->FieldByName(QStringLiteral("ZV_NAME"))->AsString());
}

// Picks another substance for the accident. SetClassifierFactory and CloseClassifier enclose the
// picker call, and the closing one comes before the early returns so that it also runs after a
// cancelled choice.
void TMapCalcWnd::SelectSubstance()
{
    if (HELDRA_FAILURE->IsEmpty())
        return;
    SetClassifierFactory(CurKODP);
    const QString kod = HELDRA_FAILURE->FieldByName(QStringLiteral("KOD"))->AsString();
    // The picker's key is a one-character sign followed by the code: KOD 123 is passed as "*123"
    // when starred and as " 123" otherwise. An empty KOD passes no preselection.
    const QString current =
        kod.isEmpty() ? QString()
                      : (HELDRA_FAILURE->FieldByName(QStringLiteral("ZV_SIGN"))->AsString() == QLatin1String("*") ? QStringLiteral("*")
                                                                                                             : QStringLiteral(" "))
                            + kod;
    const QString answer = Libraries.CatShowKl
                               ? PickWithShowKl(Libraries.CatShowKl, QStringLiteral("KLSV_"), 1, 1, QString(), current)
                               : QString();
    CloseClassifier();
    const QString code = answer.section(QLatin1Char(';'), 0, 0);
    if (code.isEmpty())
        return;
    // The star is split off again: "*123" is stored as KOD "123" with ZV_SIGN "*".
    const bool starred = code.startsWith(QLatin1Char('*'));
    SaveAll();
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KOD=?, ZV_SIGN=? where ID=?"),
                {starred ? code.mid(1) : code, starred ? QStringLiteral("*") : QStringLiteral(" "), AccidentId});
    HELDRA_FAILURE->Close();
    HELDRA_FAILURE->Open();
    SubstanceLabel->setText(HELDRA_FAILURE->IsEmpty() ? QString() : HELDRA_FAILURE->FieldByName(QStringLiteral("ZV_NAME"))->AsString());
}

// The painter draws straight into canvas_, so its marks stay there; showCanvas then brings the
// picture to the screen. Without a canvas the painter is not called.
void TMapCalcWnd::PaintOnMap(const std::function<void(QImage& map)>& paint)
{
    if (canvas_.isNull())
        return;
    paint(canvas_);
    showCanvas();
}

// The tag is ignored here, so each page gets the same topic; HlpActExecute opens nothing when it
// is empty.
QString TMapCalcWnd::PageHelpTopic(int) const
{
    return settings_.PageHelpTopic;
}

// The page must have a QFormLayout, as the cast is unchecked. Tag 0 names the button
// "Hlp01Button", while the click passes on the tag itself, counted from 0.
void TMapCalcWnd::AddHelpButton(QWidget* page, int tag)
{
    auto* button = new QPushButton(QStringLiteral("?"), page);
    button->setObjectName(QStringLiteral("Hlp0%1Button").arg(tag + 1));
    button->setMaximumWidth(30);
    connect(button, &QPushButton::clicked, this, [this, tag] { HlpActExecute(tag); });
    static_cast<QFormLayout*>(page->layout())->addRow(button);
}

// Each tuple holds object name, caption and column. Captions are read as UTF-8, names and columns
// as Latin-1, so those two must stay plain. The edits share the window's DataSource and send their
// events through its event filter.
void TMapCalcWnd::AddRowEdits(QWidget* parent, QBoxLayout* row,
                              std::initializer_list<std::tuple<const char*, const char*, const char*>> edits)
{
    for (const auto& [name, caption, column] : edits) {
        row->addWidget(new QLabel(QString::fromUtf8(caption), parent));
        auto* edit = new TKVDBEdit(parent);
        edit->setObjectName(QLatin1String(name));
        edit->SetDataField(QLatin1String(column));
        edit->SetDataSource(DataSource.get());
        edit->installEventFilter(this);
        row->addWidget(edit);
    }
}

// Puts the EF value of a chosen classifier row into V. CL01 serves as the preselection and is not
// changed here.
void TMapCalcWnd::GetFlameEf(const QString& filter)
{
    SetClassifierFactory(CurKODP);
    const QString answer = Libraries.CatShowKl
                               ? PickWithShowKl(Libraries.CatShowKl, QStringLiteral("HELDRA_DENSITYHR"), 0, 1, filter,
                                                HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->AsString())
                               : QString();
    CloseClassifier();
    const QString code = answer.section(QLatin1Char(';'), 0, 0);
    if (code.isEmpty())
        return;
    const auto rows = DM->GetRows(QStringLiteral("select EF from HELDRA_DENSITYHR where ID=?"), {code});
    if (rows.empty())
        return;
    // Edit() is skipped if the row is already being edited; the new value is left unposted.
    if (HELDRA_INFO->State() != dsEdit)
        HELDRA_INFO->Edit();
    HELDRA_INFO->FieldByName(QStringLiteral("V"))->SetAsFloat(rows.front().value(0).toDouble());
}

// The click handler keeps a reference to the caller's colour, so that variable must outlive the
// button; a local would not do. A cancelled dialog returns an invalid colour and changes nothing.
void TMapCalcWnd::AddColourButton(QWidget* parent, QBoxLayout* row, const QString& objectName, const QString& caption,
                                  QColor& colour)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    connect(button, &QPushButton::clicked, this, [this, &colour] {
        const QColor chosen = QColorDialog::getColor(colour, this);
        if (chosen.isValid()) {
            colour = chosen;
            DrowZones(true);
        }
    });
    row->addWidget(button);
}

void TMapCalcWnd::HlpActExecute(int tag)
{
    RulerOff();
    if (const QString topic = PageHelpTopic(tag); !topic.isEmpty())
        OpenModuleHelp(QStringLiteral("heldra"), topic);
}

}   // namespace heldra
