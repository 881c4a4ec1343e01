#pragma once
// What makes an enterprise an object of negative impact: the list of its sources gathered from the
// other modules with their numbers under order 867 (TFImpactregIst), the sources the register keeps
// itself (TFImpactregDIst) and the permits no other module keeps (TFImpactregRaz). All work on the
// module's enterprise and region and obey its read-only flag.

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QToolBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace impactreg {

class TFImpactregIst : public QDialog
{
    Q_OBJECT

public:
    // Title: the object's short name shown over the list.
    TFImpactregIst(QWidget* parent, const QString& title);
    ~TFImpactregIst() override;

    QLabel* TitlePanel;
    QToolBar* ToolBar1;
    QAction* CommonAct;    // "Общие сведения"
    QAction* AirAct;       // "Воздух"
    QAction* WaterAct;     // "Вода"
    QAction* StoresAct;    // "Отходы" ▸ "Объекты временного хранения"
    QAction* SitesAct;     // "Отходы" ▸ "Объекты конечного размещения"
    QAction* OtherAct;     // "Прочие"
    QAction* CoordsAct;    // "Координаты"
    QAction* FindAct;      // "Поиск источника"
    QAction* HelpAct;
    QAction* BackAct;
    TKVGrid* Grid;
    QLineEdit* PlaceEdit;  // "Местонахождение источника"
    QLabel* StatusBar;

    // A click on a column title: the list is sorted by it, a second click turns the order round.
    void SortByColumn(int column);
    void Reopen();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString currentSourceId() const;
    void showCell();

    TDataSource* source_;
    int sortMarker_ = 0;
};

// A list the register keeps itself, edited through statements generated from its table: "Добавить"
// and "Удалить" (shown unless read-only), "Помощь" and "Назад"; a pending edit is posted and
// committed when the window closes.
class TImpactTableWindow : public QDialog
{
    Q_OBJECT

public:
    ~TImpactTableWindow() override;

    QToolBar* ToolBar1;
    QAction* AddAct;      // "Добавить"
    QAction* DeleteAct;   // "Удалить"
    QAction* HelpAct;
    QAction* BackAct;
    QLabel* TitlePanel;
    TkvIBDataSet* Data;
    TKVGrid* Grid;

protected:
    TImpactTableWindow(QWidget* parent, const QString& caption, const QString& title, const QString& table,
                       const QString& order, const QString& helpTopic);
    // The row's values beyond its identifier, enterprise and region.
    virtual void NewRecord() {}
    virtual void FitColumns() = 0;
    void resizeEvent(QResizeEvent* event) override;

private:
    TDataSource* source_;
};

// "Прочие источники негативного воздействия на окружающую среду" (DRIST).
class TFImpactregDIst : public TImpactTableWindow
{
    Q_OBJECT

public:
    // SourceId: the source to stand on (empty: the first one).
    TFImpactregDIst(QWidget* parent, const QString& title, const QString& sourceId);

    QAction* FindAct;

protected:
    void FitColumns() override;
};

// "Перечень разрешений" (DRRAZR): a new permit is issued today and valid for a year.
class TFImpactregRaz : public TImpactTableWindow
{
    Q_OBJECT

public:
    TFImpactregRaz(QWidget* parent, const QString& title);

protected:
    void NewRecord() override;
    void FitColumns() override;
};

}   // namespace impactreg
