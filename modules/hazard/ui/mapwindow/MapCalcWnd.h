#pragma once
// The frame of the map calculation windows: an accident header, the method row with its inputs and
// results, detail rows for the table and the charts, the site map with the accident point, a compass
// turning the map's north, zones drawn around the point, description lines with the stored picture,
// printing through the Java bridge and saved pictures. A member window gives its settings (texts,
// topics, template), its pages, its method's core and its zones and charts; everything else is here.

#include "shared/data/AccidentCalc.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"

#include "shared/forms/VestraForm.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QScopeGuard>
#include <functional>
#include <memory>

class QAction;
class QBoxLayout;
class QComboBox;
class QLabel;
class QMenu;
class QPainter;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class TDBChart;
class TDataSource;
class TKVDBEdit;
class TMathLabel;
class TKVGrid;
class TkvIBDataSet;

namespace heldra {

class TMapImage;
class TCompassImage;

// What a member of the frame fixes.
struct TMapWindowSettings
{
    QString Name;              // the window class's name, also its objectName
    QString Caption;
    QString HelpTopic;         // in "heldra_um.chm"
    QString StandardsTopic;    // in "heldra.chm"
    QString PageHelpTopic;     // the small help buttons of the input pages
    QString PrintTemplate;     // file name in the templates folder
    bool CompassRedrawsZones = true;
    bool Compass = true;       // the compass turning the map's north
    double CompassStep = 5;    // degrees a spinner click turns the north
    bool SiteTools = true;     // the zoom and additional-information menus
    bool ObjectMap = false;    // the map of the accident's site object, when it has one, is shown
    // A loaded map file's folder and copy failures named as such rather than as a picture error.
    bool NamedMapFileErrors = false;
    QStringList ZoneItems;     // the zone selector on the map page
    QStringList ChartItems;    // the chart selector
    QString SubstanceCaption = QStringLiteral("Вещество:");             // the header's substance label
    QString SaveChartCaption = QStringLiteral("Сохранить диаграмму");   // the file menu's chart item
    // The detail rows of the method row shown in the grid and the charts (parameter :ID).
    QString DetailSelect = QStringLiteral("select * from HELDRA_ADDONS where IDM=:ID order by VAR1");

    // ---- options of the fire family's windows ----
    bool ProjectNumber = false;   // project codes (above 1000) edit COUNT_NMB under "№ расч." for the time
    bool Ruler = false;           // "Линейка": the table row under the pointer's distance is selected
    bool ArchiveAction = false;   // "Архив": saves, closes and marks the entry's result
    bool HeaderPickers = false;   // the declaration and substance pickers of the header
    QString PictureRowTitle;      // NAME of the description's picture row 1000
    bool CuttingNeedsMap = false; // "Разбить карту-схему для печати" only while the method row has a map
    QString AngleCaption;         // the label before the compass's angle edit, none when empty

    // ---- options of the shock-wave windows ----
    // The file menu's own captions, and map errors that give their reason.
    bool ShockWaveFrame = false;
    // "Доп. инф." holds the situation plan and its fill instead of the pipeline's information.
    bool SituationPlanInfo = false;
};

// The settings the heat-radiation windows share (the fireball, the pool fire): the heat-flux zones,
// the charts of flux and of harm to people and equipment, the ruler, the archive and the pickers.
TMapWindowSettings HeatRadiationWindowSettings(const QString& name, const QString& caption, const QString& helpTopic,
                                               const QString& pictureRowTitle);

// A zone around the accident point, in picture pixels: A along the north-turned axis, B across.
struct TMapZone
{
    int A = 0;
    int B = 0;
    QColor Colour;
    bool Filled = true;
};

// The answers of the close question.
enum class TCloseAnswer { Keep, Discard, Stay };

class TMapCalcWnd : public TVestraForm
{
    Q_OBJECT

    // The accident and its calculation row, as every calculation window holds them; first, for the
    // members below refer into it.
    TAccidentCalc accident_;

public:
    TMapCalcWnd(const TMapWindowSettings& settings, std::unique_ptr<TMapMethod> method);
    ~TMapCalcWnd() override;

    const TMapWindowSettings& Settings() const { return settings_; }
    const TMapMethod& Method() const { return *method_; }

    // ---- state ----
    QString& AccidentId;
    int& MethodCode;
    QString SourceId;
    QString MapFileName;
    bool MapLoaded = false;
    bool ScrollSync = false;
    bool ScrollIntoView = false;
    int PictureWidth = 0, PictureHeight = 0;
    int PixelsPerInch = 0;   // 0: the screen's
    // The accident point of each method row, in picture pixels.
    QMap<QString, QPoint> Marks;

    // ---- data ----
    std::unique_ptr<TkvIBDataSet>& HELDRA_INFO;
    std::unique_ptr<TkvIBDataSet>& HELDRA_FAILURE;
    std::unique_ptr<TkvIBDataSet> HELDRA_ADDONS;
    std::unique_ptr<TDataSource> DataSource;
    std::unique_ptr<TDataSource> DataSourceF;
    std::unique_ptr<TDataSource> DataSourceAdd;

    // ---- controls ----
    QTabWidget* PageControl = nullptr;
    QWidget* MapPage = nullptr;
    QScrollArea* ScrollBox = nullptr;
    TMapImage* ImageMap = nullptr;
    QWidget* CompasPanel = nullptr;
    TCompassImage* CompasImage = nullptr;
    TKVDBEdit* AngleEdit = nullptr;
    // Edits of a window besides AngleEdit whose Enter posts the row and draws the compass again.
    QList<QObject*> CompassEdits;
    QComboBox* ZoneComboBox = nullptr;
    QComboBox* ChartComboBox = nullptr;
    QWidget* LegendPanel = nullptr;
    TKVGrid* KVGrid = nullptr;
    TDBChart* Chart = nullptr;
    QLabel* ObjectCodeLabel = nullptr;
    QLabel* SubstanceLabel = nullptr;
    QLabel* StatusPanel = nullptr;
    QLabel* HintPanel = nullptr;   // the hint of the focused control
    QAction *SaveAct = nullptr, *CloseAct = nullptr, *CalcAct = nullptr;
    QAction *SetPointAct = nullptr, *DelPointAct = nullptr, *MovePointAct = nullptr;
    QAction *ZoomInAct = nullptr, *ZoomOutAct = nullptr, *ZoomResetAct = nullptr;
    QAction *LoadImageAct = nullptr, *LoadFromInternetAct = nullptr, *CuttingAct = nullptr, *SetUpAct = nullptr;
    QAction *CutMapAct = nullptr, *SaveImageAct = nullptr, *SaveChartAct = nullptr, *PrintAct = nullptr;
    QAction *HelpAct = nullptr, *NmdAct = nullptr, *ShowSignAct = nullptr;

    // ---- the entry's steps ----
    // Binds the window to the accident (a new one when AccidentId is empty, copied from CopyFromId
    // when given) and the method, reads the data and draws the map, compass and charts.
    void OpenAccident(int methodCode, const QString& accidentId, const QString& declaredObjectId,
                      const QString& copyFromId = QString());
    void UpdateData();
    void GetDefaultTI();
    // Posts what is pending; a failure is told in a box and answers false, so that nothing closes.
    bool SaveAll();
    // The close question for a new accident.
    TCloseAnswer CheckMain();
    // The check message of the method's failed tests; true when none failed.
    bool CheckAllParam();

    // ---- the method row through the method's core ----
    TMethodRow CurrentRow() const;
    // Writes the row and re-reads the window's data.
    void StoreRow(TMethodRow& row);
    double Value(const QString& column) const;
    void SetValue(const QString& column, double value);

    // ---- the map ----
    void LoadImage();
    // Copies the picture file into the map folder for the method row (the step after the file dialog).
    void LoadImageFile(const QString& path);
    void LoadFromInternetActExecute();
    void MActExecute(QAction* sender);
    void SetPointActExecute();
    // The click that places the point, in picture pixels; nothing outside placing mode.
    void ImageMapMouseUp(const QPoint& picturePixel);
    bool Placing() const;
    void DelPointActExecute();
    void MovePointActExecute();
    void CutMapActExecute();
    void SetMarks();
    void CreateMark(int x, int y, const QString& id);
    void SelectMark(const QString& id);
    void DelMark(const QString& id);
    void DelMarks();
    // The map as drawn (point and zones) at its own size.
    const QImage& MapCanvas() const { return canvas_; }
    QSize MapDisplaySize() const;
    int MetresToMapPixels(double metres) const;

    // ---- compass, zones, pictures, printing, charts ----
    void DrowCompas();
    void UpDownClick(bool up);
    // The up and down arrows of ANGLE_DELTA on Row ("UpDownUp" + Suffix, "UpDownDown" + Suffix).
    void AddUpDownButtons(QWidget* parent, QBoxLayout* row, const QString& suffix);
    void CompasPanelMouseUp(const QPoint& at);
    void CompasPanelBtnClick();
    virtual void DrowZones(bool redraw);
    virtual void AddDescriptor();
    void SetPictureFromField();
    QString GetPicturePerPrint();
    void PrintItemClick();
    // Prints the template of the templates folder with the variables over the method row and its
    // detail rows; a missing template or a failure is told in a box.
    void PrintTemplate(const QString& name, const QStringList& variables);
    void SaveImageActExecute();
    void SaveChartActExecute();
    void PrepareCharts();
    void ComboBoxChange(int tag);
    // Enables the map cutting by the method row's map file (with CuttingNeedsMap).
    void CuttingActUpdate();
    // The hint of the focused control in the status bar, unless that control is a grid.
    void CountRecActUpdate();

    // ---- additional information and reference values ----
    // "Доп. инф.": 0 the substance in the classifier, 1 the pipeline object, 2 the situational plan.
    void InfotemClick(int tag);
    void ShowSignActExecute();
    // The reference value of the accident's substance, stored by the member; the row is posted.
    void GetFromSpr();
    // A value of an earlier calculation for the method row (0 when none was chosen).
    double PickFromArchive(int tag);

    virtual void CalcActExecute() = 0;

    // ---- options of the fire family's windows ----
    // The scenario selector (at most two characters) filtering the method rows by FLAGS.
    QString& ScenarioSelector;
    QAction *ShowArchAct = nullptr, *GetInfoFromMapAct = nullptr, *Sel01Act = nullptr, *Sel02Act = nullptr;
    QLabel* TimeLabel = nullptr;
    // The entry's modes. With SelectorModes the fourth argument is a declaration id when it has three
    // or more characters (the accident is the declaration's: no pickers, no own header, no archive)
    // and a scenario selector otherwise; without, it is the declaration of an existing accident. An
    // empty accident id opens a new accident, or a copy of the fourth argument's.
    void OpenByEntry(int methodCode, const QString& accidentId, const QString& fourth, bool selectorModes);
    // Shows the window modally, or prints at once in the module's print mode; answers the accident id
    // with ";code;2" (";code;1002" above 1000) after "Архив".
    QString RunEntry();
    static QString EntryResult(const QString& accidentId, int methodCode, bool archived);
    // The first method row from the enterprise's object structure behind a scenario.
    void GetDefaultVals();
    // The ruler: the table row with the largest distance not above the pointer's.
    void RulerMove(const QPoint& picturePixel);
    void RulerOff();
    // The pickers of the declaration and the substance, and the substance's card.
    void SelectDeclaration();
    void SelectSubstance();
    // The small help buttons of the pages by their tags; an empty topic only closes the help.
    void HlpActExecute(int tag);
    // The emissive power Ef (V) of a flame chosen in the flame reference under the filter; the row is
    // left in edit for the next post.
    void GetFlameEf(const QString& filter);

protected:
    virtual QString PageHelpTopic(int tag) const;
    TMapWindowSettings& MutableSettings() { return settings_; }
    // Draws straight onto the map picture as shown (hatched zones, flames); a reload erases it.
    void PaintOnMap(const std::function<void(QImage& map)>& paint);
    // A "?" row of the page running HlpActExecute with the tag.
    void AddHelpButton(QWidget* page, int tag);
    // The row "Caption start: ... end: ... step:" over the table's range columns.
    QWidget* AddRangeRow(QWidget* parent, const QString& caption, const char* start, const char* end, const char* step);
    // Edits of the method row's columns in a row of controls, each after its caption.
    void AddRowEdits(QWidget* parent, QBoxLayout* row, std::initializer_list<std::tuple<const char*, const char*, const char*>> edits);
    // A button in a row of the legend choosing Colour in the colour dialog; a choice redraws the zones.
    void AddColourButton(QWidget* parent, QBoxLayout* row, const QString& objectName, const QString& caption, QColor& colour);
    // Pickers and ruler, built when the settings ask for them.
    void buildFireOptions();
    void showHeaderTexts();
    // The member's pages, added before the map page.
    virtual void BuildPages() = 0;
    // Zones of the zone selector's item, in picture pixels.
    virtual QList<TMapZone> Zones(int item) const = 0;
    // A member's drawing over the zones, laid over the map as they are, around the accident point.
    virtual void DrawOverlay(QPainter& painter, const QPoint& point) const {}
    // The title, the left axis and the detail column of the chart selector's item.
    struct TChartItem
    {
        QString Title;
        QString LeftAxis;
        QString Column;         // series 0 (red); none leaves it off
        QString SecondColumn = {};   // series 1 (blue); none leaves it off
    };
    virtual TChartItem ChartItem(int item) const = 0;
    // Values of a new method row from the declared object (its amount as the mass K3) and the
    // pipeline object.
    virtual void DeclaredObjectDefaults(const QString& declaredObjectId);
    virtual void PipelineObjectDefaults(const QString& pipelineId) {}
    // Values of a new method row of the member's own, set last before the row is posted.
    virtual void MethodRowDefaults() {}
    // Display and edit formats of the method row's columns.
    virtual void FormatColumns() {}
    // Columns 2 and 3 of the detail grid share the width the others leave.
    virtual void ResizeColumns();
    // Widens the grid's column Index to the width the others leave less Margin, at least Minimum.
    void StretchGridColumn(int index, int minimum, int margin = 20, TKVGrid* grid = nullptr);
    // The picture of the accident's description (row 1000): the drawn map around the point.
    virtual QImage DescriptorPicture() const;
    // The square of the drawn map around the point that holds a circle of the radius; none without a
    // map or a scale.
    QImage PictureAround(double radiusMetres) const;
    // The chart as a picture of a printable size, also when its page was never shown.
    QImage ChartPicture() const;
    // A circle of the distance (VAR1) of each detail row in its colour (VAR2), the largest first.
    QList<TMapZone> TableCircles(bool filled) const;
    // Circles around the accident point (A their radius), drawn in order on a white picture of the
    // map's size that tints the map through a bitwise AND; filled ones with a solid brush.
    void AndCircles(const QList<TMapZone>& zones);
    // Stores the reference value of GetFromSpr into the member's column.
    virtual void StoreReferenceValue(double value) {}
    // The layer tabs under the map (PageControl1); the first holds the zone selector, which then
    // redraws the zones.
    QTabWidget* AddLayerTabs();
    // A drop-down button whose items run Picked with their tags.
    QToolButton* AddMenuButton(QWidget* page, const QString& objectName, const QList<std::pair<QString, int>>& items,
                               std::function<void(int tag)> picked);

    // A data set of detail rows of the method row: a new row gets its id and the method row's, and
    // every post and delete is kept at once.
    std::unique_ptr<TkvIBDataSet> NewDetailData(const QString& table);
    // A page with a form layout for the member's edits.
    QWidget* AddPage(const QString& title);
    // A tab widget for the member's input pages beside the result pages; the inputs yield to the
    // map in a narrow window.
    QTabWidget* AddInputSide(const QString& objectName);
    // A page of the input side whose long captions stand above their fields.
    QWidget* AddInputPage(QTabWidget* inputs, const QString& title);
    // A formula row of the page (a form layout) in the formula-label markup.
    TMathLabel* AddFormula(QWidget* page, const QString& objectName, const QString& caption);
    // "Горюч. вещ-во" before "Расчет": a menu with "Информация о веществе", for the member's items.
    QMenu* AddSubstanceMenu();
    // Charts the detail column of the item.
    void ShowChart(const TChartItem& item);
    TKVDBEdit* AddEdit(QWidget* page, const QString& objectName, const QString& label, const QString& column,
                       bool readOnly = false);
    void MessageBox(const QString& caption, const QString& text, bool warning = false);
    // The member's method, for the settings the member changes while the window is open.
    TMapMethod& MutableMethod() { return *method_; }

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    QWidget* buildMapPage();
    void openHelp(const QString& book, const QString& topic);
    void showCanvas();
    void requery();
    void postPending();
    // Shows the map file of the map folder and keeps its name in the method row.
    void takeMapFile(const QString& name);
    void storePoint(int x, int y);
    bool hasPoint() const;
    // Asks the question; on OK the point is removed.
    bool removePointAfter(const QString& question);
    // The square of the drawn map around the point; none without a map or a scale.
    QImage printPicture() const;

    TMapWindowSettings settings_;
    std::unique_ptr<TMapMethod> method_;
    QImage canvas_;
    double zoom_ = 1;
    int displayWidth_ = 0, displayHeight_ = 0;
    bool loading_ = true;
    bool closing_ = false;
    QPointer<QWidget> detached_;
};

// The show entry of a map window: one window of the class at a time, opened in the entry's modes,
// made ready by Prepare, the wait window freed before it shows; answers the entry's result.
template <class TWindow>
QString RunMapWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth, bool selectorModes,
                     const std::function<void(TWindow&)>& prepare)
{
    static TWindow* instance = nullptr;
    if (!instance)
        instance = new TWindow;
    const std::unique_ptr<TWindow> window(instance);
    const auto release = qScopeGuard([] { instance = nullptr; });
    window->MethodCode = methodCode;
    window->OpenByEntry(methodCode, accidentId, fourth, selectorModes);
    prepare(*window);
    delete waitForm;
    return window->RunEntry();
}

}   // namespace heldra
