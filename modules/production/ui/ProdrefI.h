#pragma once
// "Производства, техпроцессы, оборудование": the places of an enterprise's object structure as a
// flat table with eleven configurable columns and their decodings, the raw materials of the place
// below it (a unit's own, editable; elsewhere the sums of the equipment below, read only), a picker
// of places ("SPRINVP") or of raw-material rows ("SPRINVPS"), and the prints of table 4.2.

#include "modules/production/core/PlaceTable.h"
#include "modules/production/ui/ReferenceForm.h"

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TDataSource;

namespace prodref {

class TFProdrefI : public TReferenceForm
{
    Q_OBJECT

public:
    explicit TFProdrefI(const QString& tableName = QStringLiteral("SPRINVP"), QWidget* owner = nullptr);
    ~TFProdrefI() override;

    QString TableName;            // upper case
    bool ShowAll = false;         // the dispatcher's filter "*": the column filter keeps every row
    bool Packed = false;          // "Развернуть" shows the full list again
    TPlaceLayout DefaultLayout;   // as remembered at creation
    TPlaceLayout Layout;          // as the grid shows it
    bool DecodingBelow = true;
    int Variant = 1;
    QList<TPlaceFilterPair> ColumnFilter;

    TkvIBDataSet* pr;             // the places
    TkvIBDataSet* sr;             // the raw materials of the place
    TDataSource* DSPlaces;
    TDataSource* DSRaw;
    TKVGrid* KVGrid1;
    TKVGrid* KVGrid2;
    QWidget* Panel6;              // the decoding panel
    QLabel* DecodingLabels[7];
    QLineEdit* DecodingEdits[7];
    QWidget* ScrollBox1;          // the raw-material strip
    QToolBar* RawBar;
    QAction* MarkAllAct;          // "Отметить все"
    QAction* InfoAct;             // "Доп.инф."
    QAction* FindAct;             // "Поиск"
    QAction* FilterAct;           // "Фильтр"
    QAction* UnfilterAct;         // "Снять фильтр"
    QAction* PackAct;             // "Свернуть" / "Развернуть"
    QMenu* ServiceMenu;           // "Сервис", the navigator's drop-down menu
    QAction* StructureAct;        // "Показать структуру"
    QMenu* PrintMenu;
    QToolButton* SpeedButton1;    // "Сдвиг поля влево"
    QToolButton* SpeedButton4;    // "Сдвиг поля вправо"
    QToolButton* SpeedButton2;    // "Восстановить порядок по умолчанию"
    QToolButton* SpeedButton3;    // "Расшифровка кодов справа"
    QToolButton* SpeedButton5;    // "Расшифровка кодов внизу"
    QAction* RawEnterAct;         // "Ввод"
    QAction* RawDeleteAct;        // "Удалить"
    QAction* RawClassifierAct;    // "Классификатор"
    QAction* RawFindAct;          // "Поиск"
    QAction* RawMarkAct;          // "Отметить"
    QAction* RawMarkAllAct;       // "Отметить все"

    void OpenForFactory() override { OpenList(); }
    void RFOpenBase() override;
    bool HasData(const QString& factory) override;
    QString HelpTopic() const override { return QStringLiteral("tastruc.htm"); }

    // (Re)opens the list, full or packed, positioned on InitialCode.
    void OpenList();
    QString CurrentId() const;
    bool EquipmentRow() const { return equipmentRow_; }

    void ToolButton2Click();      // "Выбор"
    void ToolButton3Click();      // "Отметить"
    void ToolButton15Click();     // "Отметить все"
    void ToolButton8Click();      // "Доп.инф."
    void ToolButton14Click();     // "Фильтр"
    void ToolButton16Click();     // "Снять фильтр"
    void ToolButton21Click();     // "Свернуть"
    void ToolButton10Click();     // "Назад"
    void N4217000620001Click();   // table 4.2, GOST form
    void N421Click();             // table 4.2, modified form
    void N9Click();               // "Показать структуру"
    void SpeedButton1Click() { shiftColumn(-1); }
    void SpeedButton4Click() { shiftColumn(1); }
    void SpeedButton2Click();
    void SpeedButton3Click() { SetDecodingBelow(false); }
    void SpeedButton5Click() { SetDecodingBelow(true); }
    void SetDecodingBelow(bool below);
    void TitleClick(int column);
    void ToolButton20Click();     // raw materials: "Ввод"
    void ToolButton22Click();     // "Удалить"
    void ToolButton23Click();     // "Классификатор"
    void ToolButton18Click();     // "Отметить"
    void ToolButton19Click();     // "Отметить все"

protected:
    void resizeEvent(QResizeEvent* event) override;
    void RepaintMarks() override;

private:
    bool equipmentRow_ = false;
    void applyLayout();
    // The product's (else the unit's) window, read only, on the row's value.
    void lookUpInWindow(bool product);
    // Posts both lists (those open) with a commit.
    void postOpenSets();
    void prAfterScroll();
    void shiftColumn(int step);
    void writeSetting(const char* name, const QString& value);
    void layOutPanels();
    int selectedPosition() const;
};

// Registers the window with the dispatcher under "SPRINVP".
void RegisterPlacesWindow();

// Table 4.2 of the enterprise in the GOST form (EP_T42) or the modified form (EP_T42M), as the data
// set "DS1" of the Java report; nothing with the task variant 2. An error while the table is built
// or handed over says "Отсутствует файл шаблона: " and the template's path.
void PrintTable42(const QString& enterprise, bool gost);

}   // namespace prodref
