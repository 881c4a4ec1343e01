#pragma once
// "Оборудование, источники выделения": the kinds of equipment of an enterprise (klobob), each with
// its position number on the equipment scheme, which the equipment units refer to. The picker of
// kinds; it copies kinds from another enterprise.

#include "modules/production/ui/ReferenceForm.h"

#include <optional>

class QComboBox;
class QMenu;
class QToolButton;
class QWidget;
class TDataSource;
class TDBEdit;
class TDBMemo;
class TKVGrid;
class TkvIBDataSet;

namespace prodref {

class TFProdrefOb : public TReferenceForm
{
    Q_OBJECT

public:
    explicit TFProdrefOb(QWidget* owner = nullptr);
    ~TFProdrefOb() override;

    TkvIBDataSet* obo;
    TDataSource* DS;
    QWidget* DataPanel;
    TKVGrid* KVGrid1;
    QComboBox* CodeKind;       // "ОКП" or "ОКПД2"
    TDBEdit* CodeEdit;
    TDBMemo* CodeNameMemo;
    QToolButton* SpeedButton1;   // code chooser
    TDBEdit* UnitEdit;
    QToolButton* SpeedButton2;   // unit chooser
    QAction* MarkAllAct;       // "Отметить все"
    QAction* EnterAct;         // "Ввод"
    QAction* RepeatAct;        // "Повтор"
    QAction* DeleteAct;        // "Удалить"
    QAction* FindAct;          // "Поиск"
    QMenu* FileMenu;
    QAction* N1;               // "Копировать данные"
    bool BackClosesNavigator = false;
    bool KeyWithEnterprise = false;   // chosen keys are "kob;enterprise"

    void OpenForFactory() override;
    void RFOpenBase() override;
    bool HasData(const QString& factory) override;
    QString HelpTopic() const override { return QString(); }
    QString HelpName() const override { return QStringLiteral("catlib"); }

    QString CurrentKob() const;
    // Appends the kinds the other window chose, in its order, under the next position numbers.
    void CopyChosenKinds(TFProdrefOb& source);

    void ToolButton2Click();    // "Выбор"
    void ToolButton3Click();    // "Отметить"
    void ToolButton15Click();   // "Отметить все"
    void ToolButton6Click();    // "Ввод"
    void ToolButton11Click();   // "Повтор"
    void ToolButton7Click();    // "Удалить"
    void ToolButton10Click();   // "Назад"
    void SpeedButton1Click();   // code chooser
    void SpeedButton2Click();   // unit chooser
    void N1Click();             // "Копировать данные"

protected:
    void RepaintMarks() override;

private:
    // Posts and commits the current row; a failure is told and leaves the row in edit.
    void postKinds();
    int nextKob();
    void appendKind(bool copy);
    void showCodeKind();
    void fitNameColumn();
    void bindObl();
};

// The kind chosen in the kinds picker positioned on Kob (its "Ввод" only when editable); none when
// nothing was chosen.
std::optional<int> PickEquipmentKind(const QString& kob);

// Registers the window with the dispatcher under "KLOBOB".
void RegisterKindsWindow();

}   // namespace prodref
