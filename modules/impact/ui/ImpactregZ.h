#pragma once
// The application for state registration of an object of negative impact ("Заявка о постановке
// объекта на государственный учет"), docked in the enterprise navigator: the applicant with its
// registration data, addresses, head and bank details, and the object with its attributes,
// category and supervision criteria, address, activities, expertise conclusions, points, products,
// technologies, technical means, measures and control programmes. Every action writes at once.

#include "modules/impact/ui/ImpactOpeners.h"

#include "shared/forms/VestraForm.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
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

    QString ApplicantCode;

    TRFormObj* RF = nullptr;
    QMenu* PopupMenu1;      // "Сервис"
    QAction* N1;            // "Общие сведения"
    QAction* N21;           // "Загрузка  координат"
    QMenu* MapMenu;         // "Карты Yandex", "Карты Google", "Кадастровая карта"
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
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
    TFImpactregKoor* Koor;

    // "Продукция, технологии, техсредства" and "Мероприятия..."
    TKVGrid* KVGrid1;           // products
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QToolButton* ToolButton11;
    TKVGrid* KVGrid2;           // technologies
    QToolButton* ToolButton4;
    QToolButton* ToolButton6;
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

    TkvIBDataSet *DS1, *DS2, *DS3, *DS4, *DS5, *ds5a, *DS6, *DS7, *DS8, *DS9, *DS1a, *DS10, *DS11, *DS12, *DS13;
    TkvIBDataSet* DS15;   // the stationary sources of the object group with their section 54 data

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Enter in an edit or memo of the pages posts its data set and puts it back into edit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TkvIBDataSet* dataSet(const char* name, const char* table, const QString& select);
    void buildApplicantPage();
    void buildObjectPage();
    void buildProductsPage();
    void buildMeasuresPage();
    void connectActions();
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

    QList<TDataSource*> sources_;
};

// Registers the window's opener (tasks 9 and 100) with the module's windows.
void RegisterApplicationWindow();

}   // namespace impactreg
