#pragma once
// The application for state registration of an object of negative impact ("Заявка о постановке
// объекта на государственный учет"), docked in the enterprise navigator: the applicant with its
// registration data, addresses, head and bank details, and the object with its attributes,
// category and supervision criteria, address, activities, expertise conclusions, points, products,
// technologies, technical means, measures and control programmes, and the object's impact: air
// permits and emission sources with their pollutants, water permits and outlets with theirs, waste
// documents and disposal objects with their wastes. Every action writes at once.

#include "modules/impact/core/ApplicationDocumentInput.h"
#include "modules/impact/core/ObjectCoordinates.h"
#include "modules/impact/ui/ImpactOpeners.h"

#include "shared/forms/AuthorityDocumentFile.h"
#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <optional>

class QCheckBox;
class TXmlPieces;
class QComboBox;
class TDataSet;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TDataSource;
class TKVDBMemo;
class TKVGrid;
class TRFormObj;
class TkvIBDataSet;
struct TDocumentResult;

namespace impactreg {

class TFImpactregKoor;
class TRadioGroup;

class TFImpactregZ : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFImpactregZ(QWidget* parent = nullptr);
    ~TFImpactregZ() override;

    // Runs the window docked in the navigator with the task's settings; returns when it closes.
    void ExecuteDocked(const TImpactTask& task);
    // Saves, then reads everything for the module's enterprise and region (the navigator's when
    // docked): creates the rows the application needs and fills the pages.
    void RFOpenBase();
    // Posts every data set being edited, commits, and closes them all.
    void CloseDataSets();
    // Ticks (Present) or clears an attribute of the applicant (61 to 64) or the object.
    void SetAttributeFlag(bool present, int attributeId);
    // The enterprise has sources, outlets or disposal objects.
    bool RFGetHasData(const QString& factory);
    // Position of the current source's (permit's) key in MarkedSources (MarkedPermits), -1 when absent.
    int IndexOfMarkedSource() const;
    int IndexOfMarkedPermit() const;
    // "Печать заявки": the part of the menu item's tag (TApplicationPart) to the Java report.
    void N3Click(int tag);
    QString PrintMedium;   // the medium whose technical means the print shows last

    // "Выгрузка в xml-файл": the service request into a folder the user picks.
    void N16Click() { WriteServiceRequestDocument(); }
    void WriteServiceRequestDocument();
    // The DATA_PACKET_NI document 1.8, the longitude (N15Click) or the latitude (N17Click) first.
    void N15Click() { WriteApplicationDocument(true); }
    void N17Click() { WriteApplicationDocument(false); }
    void WriteApplicationDocument(bool longitudeFirst);
    // The DATA_PACKET_NI document 1.6, which the host's ExportData asks for.
    void WriteApplicationDocumentV16();
    // Runs the module's ExportData while this window is open (it writes 1.6 from here), then
    // brings the window to the front.
    void xml1Click();
    // The application window that exists now, none when there is none.
    static TFImpactregZ* Existing();
    // What the documents read of the window now (its edits posted); the lists end on their last rows.
    TApplicationInput DocumentInput();
    // The save dialog "Выберите папку для xml-файла" with the proposed name; only the folder of the
    // chosen file counts, empty when cancelled. Tests replace it.
    TChooseDocumentFile ChooseDocumentFile;

    // "Загрузка из XML": a document the user picks into the enterprise with the restore list.
    void XML2Click() { LoadApplicationFromXml(false); }
    // Loads an application document into the window's enterprise: interactive with the file and the
    // restore list the user picks, batch the file PrepareEnterpriseForDocument accepted, wholly and
    // with deletion. The host hears of the change afterwards.
    void LoadApplicationFromXml(bool batch);
    // Task 100: documents file by file or every XML file of a folder, each into its enterprise.
    void LoadApplicationsFromFiles();
    // Finds or creates the enterprise of the document, switches the window to it and loads the
    // document there; false when the document was not accepted.
    bool PrepareEnterpriseForDocument(const QString& fileName);
    // The file the open dialog asks for and the folder of the folder mode; empty when cancelled.
    // Tests replace them.
    std::function<QString()> ChooseLoadFile;
    std::function<QString()> ChooseLoadFolder;

    // "Назад" of the technology choice: the pages as they were, back on the page it started from.
    void LeaveTechnologyChoice();

    QString ApplicantCode;
    QStringList MarkedSources;   // "kodp;niz" of the marked sources
    QStringList MarkedPermits;   // "numreg;datev;datebegin;dateend;organ;id" of the marked air permits

    TRFormObj* RF = nullptr;
    QMenu* PopupMenu1;      // "Сервис"
    QAction* N1;            // "Общие сведения"
    QAction* N21;           // "Загрузка  координат"
    QAction* xml1;          // "Выгрузка в xml-файл"
    QMenu* N3;              // "Печать заявки"
    QAction* XML2;          // "Загрузка из XML"
    QMenu* MapMenu;         // "Карты Yandex", "Карты Google", "Кадастровая карта"
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QWidget* TabSheet5;
    QTabWidget* PageControl2;
    QWidget* TabSheet6;
    QWidget* TabSheet7;
    QWidget* TabSheet8;

    // "о заявителе"
    QComboBox* ComboBox2;   // kind of application
    QComboBox* ComboBox3;   // way of receiving the service
    QLabel* Label105;
    TKVDBMemo* DBMemo1;     // prici
    QToolButton* SpeedButton29;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton23;
    QToolButton* SpeedButton25;
    TRadioGroup* RadioGroup1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton24;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton14;

    // "Общие сведения"
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton26;
    TRadioGroup* RadioGroup2;   // operation
    TRadioGroup* RadioGroup3;   // fishery category
    TRadioGroup* RadioGroup4;   // territory type
    TRadioGroup* RadioGroup5;   // supervision level
    TRadioGroup* RadioGroup6;   // sea or shelf
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QCheckBox* CheckBox9;
    QCheckBox* CheckBox12;
    QCheckBox* CheckBox13;
    QCheckBox* CheckBox14;
    QToolButton* SpeedButton10;
    QComboBox* ComboBox1;       // category
    QPlainTextEdit* Memo1;      // category criteria; its tag the criterion
    QToolButton* SpeedButton11;
    QPlainTextEdit* Memo2;      // federal criteria; its tag the criterion
    QToolButton* SpeedButton27;
    QWidget* Panel10;           // the object's code
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton12;
    QToolButton* SpeedButton13;
    QToolButton* SpeedButton15;
    QGroupBox* GroupBox14;      // "Координаты"
    TKVGrid* KVGrid15;          // expertise conclusions
    QToolButton* ToolButton44;  // "Ввод"
    QToolButton* ToolButton45;  // "Удалить"
    QPointer<TFImpactregKoor> Koor;   // a window of its own, which closing may have taken away

    // "Продукция, технологии, техсредства" and "Мероприятия..."
    TKVGrid* KVGrid1;           // products
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QToolButton* ToolButton11;
    TKVGrid* KVGrid2;           // technologies
    QToolButton* ToolButton4;
    QToolButton* ToolButton6;
    QToolButton* ToolButton20;  // "Выбор" of the technology choice
    QToolButton* ToolButton21;  // "Назад"
    QWidget* ProductsPanel;
    QWidget* MeansPanel;
    TKVGrid* KVGrid4;           // technical means of neutralisation
    QToolButton* ToolButton7;
    QToolButton* ToolButton8;
    QToolButton* ToolButton13;
    TKVGrid* KVGrid5;           // technical means of measurement
    QToolButton* ToolButton9;
    QToolButton* ToolButton10;
    TKVGrid* KVGrid3;           // measures
    QToolButton* ToolButton26;
    QToolButton* ToolButton27;
    TKVGrid* KVGrid16;          // programmes
    QToolButton* ToolButton57;
    QToolButton* ToolButton58;
    QToolButton* SpeedButton28;

    // "об источниках ЗВ "
    TKVGrid* KVGrid14;          // air-emission permits
    QToolButton *ToolButton39, *ToolButton43, *ToolButton54, *ToolButton49, *ToolButton53;
    TKVGrid* KVGrid6;           // sources
    QToolButton *ToolButton14, *ToolButton15, *ToolButton19, *ToolButton22, *ToolButton51, *ToolButton52;
    QToolButton *SpeedButton16, *SpeedButton17, *SpeedButton18, *SpeedButton19;
    QCheckBox* CheckBox8;       // harms the urban air
    TKVGrid* KVGrid7;           // pollutants of the source
    QToolButton *ToolButton16, *ToolButton17, *ToolButton18;

    // "о выпусках"
    TKVGrid* KVGrid8;           // water-use permits
    QToolButton *ToolButton23, *ToolButton24, *ToolButton55, *ToolButton50;
    TKVGrid* KVGrid9;           // outlets
    QToolButton *ToolButton25, *ToolButton28, *ToolButton29, *SpeedButton21, *SpeedButton22;
    TRadioGroup* RadioGroup7;   // operation
    TRadioGroup* RadioGroup8;   // fishery category
    TRadioGroup* RadioGroup9;   // kind of water body
    QCheckBox* CheckBox7;       // used within populated areas
    TKVGrid* KVGrid10;          // pollutants of the outlet
    QToolButton *ToolButton30, *ToolButton31, *ToolButton33;

    // "об объектах размещения"
    TKVGrid* KVGrid11;          // waste documents
    QToolButton *ToolButton34, *ToolButton35, *ToolButton56, *ToolButton48;
    TKVGrid* KVGrid13;          // disposal objects
    QToolButton *ToolButton40, *ToolButton41, *ToolButton42;
    QCheckBox* CheckBox10;      // indus
    QCheckBox* CheckBox11;      // spec
    TKVGrid* KVGrid12;          // wastes of the object
    QToolButton *ToolButton36, *ToolButton37, *ToolButton47;
    QMenu* FillMenu;            // "из лимитов", "из ГРОРО"

    TkvIBDataSet *DS1, *DS2, *DS3, *DS4, *DS5, *ds5a, *DS6, *DS7, *DS8, *DS9, *DS1a, *DS10, *DS11, *DS12, *DS13;
    TkvIBDataSet* DS14;   // air-emission permits of the object group valid in the work year
    TkvIBDataSet* DS15;   // the stationary sources of the object group with their section 54 data
    TkvIBDataSet* DS16;   // pollutants of the current source
    TkvIBDataSet* DS17;   // water-use permits
    TkvIBDataSet* DS18;   // outlets with their volume of the work year
    TkvIBDataSet* DS18a;  // section 55 row of the current outlet
    TkvIBDataSet* DS19;   // pollutants of the current outlet
    TkvIBDataSet* DS20;   // documents on waste standards and limits
    TkvIBDataSet* DS21;   // disposal objects
    TkvIBDataSet* DS22;   // wastes of the current disposal object

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TkvIBDataSet* dataSet(const char* name, const char* table, const QString& select);
    void buildApplicantPage();
    void buildObjectPage();
    void buildProductsPage();
    void buildMeasuresPage();
    void connectActions();
    // The three impact pages: their data sets, controls and actions.
    void createImpactDataSets();
    void buildSourcesPage();
    void buildOutletsPage();
    void buildDisposalPage();
    void connectImpactActions();
    void openImpactLists(const QString& code);
    void openPermits(TkvIBDataSet* data, bool unique);
    void switchUniqueDocuments(TkvIBDataSet* data, QToolButton* button, QToolButton* add, QToolButton* remove);
    QVariantList yearBounds() const;
    // The enterprise and region of a new source (Kind 0), outlet (1), disposal object (2) or permit
    // (3); none when the user cancels or picks a unit with units of its own.
    std::optional<std::pair<QString, QString>> newRowOwner(int kind);
    void addPermit();
    void addSource();
    void addOutlet();
    void addWaterPermit();
    void addWasteDocument();
    void addDisposalObject();
    void afterImpactRowDeleted(TkvIBDataSet* data);
    void sourceScrolled();
    void outletScrolled();
    void disposalObjectScrolled();
    void storeOutletSection(const char* field, int value, std::optional<int> wind);
    void storeOutletCoordinate(bool latitude, const QString& text);
    void storeWasteMass(const QString& text);
    void addOutletPollutant();
    void switchTreatment();
    void addWastes();
    void fillWastes(bool fromRegister);
    void pickSourceType();
    void pickSourcePollutant(bool add);
    void pickOutletTerritory();
    void pickDisposalObjectColumn();
    void pickOutletPurpose(bool kind);
    void pickPermitColumn(TkvIBDataSet* data, TKVGrid* grid, const char* codeField, const char* nameField);
    void SelectPermitDocumentType(TkvIBDataSet* data, const char* field);
    void SelectIssuingBody(TkvIBDataSet* data, const char* codeField, const char* nameField);
    void startTechnologyChoice();
    void chooseTechnology();
    void markSource(bool all);
    void markPermit();
    void showTechnologyChoice(bool choosing);
    void fillPrintMenu();
    TDataSource* source(TkvIBDataSet* data);
    QString objectCode() const;
    void readApplicantAttributes();
    void readObjectAttributes();
    void showKindOfApplication(int kind);
    void pickLocality(TkvIBDataSet* address);
    void pickActivity(TkvIBDataSet* data, bool many);
    void pickCategoryCriterion();
    void pickSupervisionCriterion();
    void setSeaOrShelf(int item);
    void pickSea();
    void chooseApplicant();
    void addSectionRow(TkvIBDataSet* data, int nt);
    void addProgramme();
    void addProduct();
    void pickProductCode(bool unit);
    void pickMeansUnit();
    void addExpertise();
    void deleteRow(TkvIBDataSet* data);
    void openWebMap(int which);
    void loadCoordinates();
    void setText(TkvIBDataSet* data, const char* field, const QString& text);
    // Builds a document into the folder the user picks, under its name from the applicant's actual
    // address code TerritoryField (NoTerritory shown when it is empty), with the messages shown over
    // the window.
    void writeDocument(const char* territoryField, const QString& noTerritory,
                       const std::function<TDocumentResult(TXmlPieces&, const TApplicationInput&, TDocumentContext&)>& build);

    friend class TApplicationLoading;
    QString batchFile_;                   // the document a batch loading reads

    QList<TDataSource*> sources_;
    std::optional<TGeoPoint> mapPoint_;   // a source's point for the web-map menu, else the object's centre
    int returnPage_ = 0;                  // the page the technology choice returns to
    bool uniquePermits_ = false, uniqueWaterPermits_ = false, uniqueWasteDocuments_ = false;
    bool waterPermitsOfRegion_ = false;   // once switched, the water permits keep to the region's outlets
    bool scrolling_ = true;               // the scroll handlers of the master lists run
    bool storing_ = false;                // a typed coordinate or mass is being stored
};

// Registers the window's opener (tasks 9 and 100) with the module's windows.
void RegisterApplicationWindow();

}   // namespace impactreg
