#pragma once
// The page "Исходные данные для расчета" of the risk-field window: the source data of the current
// source row by its hazard factor (overpressure, pool fire, fireball or a method's calculation), and
// for a pipeline the tab "Трубопровод" that derives the specific depressurisation frequency from the
// pipe type, the type of depressurisation, the cause and the coefficients of its formula.

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TDataSource;
class TKVDBEdit;
class TMathLabel;
class TkvIBDataSet;

namespace heldra {

class TRiskSourcePage final : public QWidget
{
    Q_OBJECT

public:
    TRiskSourcePage(TkvIBDataSet* sources, TDataSource* source, QWidget* parent);

    // Lays the page out for the current source row.
    void SetIsx();
    // The formula and coefficient controls of the row's cause.
    void SetAddCoeff();
    // Asked after a change written past the data set: re-read the rows and stay on the row.
    std::function<void()> Reread;
    // "Исходные данные для расчета" of the method sub-page.
    std::function<void()> OpenCalculation;

    // ---- what the window and tests reach ----
    QTabWidget* CNTPageControl = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* ZVName_Edit = nullptr;
    QLineEdit* PTEdit = nullptr;
    QLineEdit* PNEdit = nullptr;
    QLineEdit* ReasonEdit = nullptr;
    QComboBox* FailComboBox = nullptr;
    TKVDBEdit* KVDBEdit7 = nullptr;    // FILENAME, type 4 only
    TKVDBEdit* KVDBEdit27 = nullptr;   // K1, the share
    TMathLabel* FIJ_MathLabel = nullptr;
    std::array<QLabel*, 4> CoefficientLabels{};
    std::array<TKVDBEdit*, 4> CoefficientEdits{};
    std::array<QPushButton*, 4> CoefficientButtons{};
    QMenu* KPopupMenu = nullptr;

    void AddCoeffActExecute(int place);
    void CalcFIJActExecute();
    void FailComboBoxChange(int index);
    void LocalSelect03ActExecute();   // the cause
    void LocalSelect04ActExecute();   // the pipe type
    void GetPPActExecute();           // the pipeline's section data
    void LocalSelect02ActExecute();   // flame flux and burning rate from the reference
    // The substance: tag 0 "Справочник веществ" chooses it, tag 1 "Информация о веществе" shows it.
    void SelectFireMaterial(int tag);
    // Heat of combustion (tag 0 the calculator, 31 to 33 an archived value) into K4.
    void CCTClick(int tag);
    // Burning rate from an archived value (tags 53 to 55) into ANGLE_DELTA.
    void mClick(int tag);
    // The frequency classifiers: the window's Qj (tag 0) and Qk (tags 1 and 2).
    std::function<void(int tag)> PickFrequency;

private:
    QWidget* addSubPage(const QString& title, const std::initializer_list<std::pair<const char*, const char*>>& fields);
    TKVDBEdit* addEdit(QWidget* page, const QString& label, const QString& column);
    QString sourceId() const;
    QString objectId() const;
    void enableShareEdits(int type);
    void addHelp(QWidget* page, const QString& text, const QString& topic);
    QPushButton* addMenuButton(QWidget* page, const QString& text, const std::vector<std::pair<QString, int>>& items,
                               std::function<void(int tag)> chosen);
    void writeAndPost(const QString& column, double value);

    TkvIBDataSet* sources_;
    TDataSource* source_;
    QWidget* pipelinePage_ = nullptr;
    bool settingUp_ = false;
};

}   // namespace heldra
