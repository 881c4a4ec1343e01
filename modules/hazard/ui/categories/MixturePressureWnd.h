#pragma once
// The excess pressure of a hybrid mixture of combustible gases (vapours) and dusts: its components
// are child accidents of the mixture, each computed in the excess-pressure window; "Расчет" sums
// their pressures into the mixture's result.

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDataSource;
class TKVDBMemo;
class TKVGrid;
class TkvIBDataSet;

namespace heldra {

class TDeltaPrSumWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TDeltaPrSumWnd(int methodCode, const QString& accidentId, const QString& sourceId);
    ~TDeltaPrSumWnd() override;

    void UpdateData();
    // Appends a component (mode 0) or changes the substance of the current one (mode 1).
    void InsertMaterial(int mode);
    // Computes the current component in the excess-pressure window with the method code.
    void CalculateComponent(int code);
    void ShowCalcActExecute();
    // Sums the components' pressures into the mixture and writes its result line.
    void CalcActExecute();
    void DelActExecute();
    void ShowInfoActExecute();
    // "Описание" and "Расчет по:" share the width the first four columns leave.
    void ResizeColumns();

    TkvIBDataSet* Components() const { return components_.get(); }
    TKVGrid* KVGrid = nullptr;
    QLineEdit* dPEdit = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* CalcButton = nullptr;
    QPushButton* ShowCalcButton = nullptr;
    QToolButton* ParametersButton = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showMainDP();
    void addDescriptor();
    void saveAll();
    void updateActions();

    int methodCode_;
    QString accidentId_;
    QString sourceId_;
    std::unique_ptr<TkvIBDataSet> components_;
    std::unique_ptr<TDataSource> source_;
    QLabel* countLabel_ = nullptr;
    bool saved_ = false;
};

// The entry: shows the window modally on the mixture accident; the answer is always empty.
QString ShowExcessPressureMixtureCalc(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId,
                                      const QString& sourceId);

}   // namespace heldra
