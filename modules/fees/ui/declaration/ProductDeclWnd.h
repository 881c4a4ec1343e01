#pragma once
// "Декларация о количестве товаров": the title of a nature user's declaration of goods of a year
// (its territory codes, identifier, registration and whether it is closed). The pages of goods and
// of packaging hold nothing.

#include "shared/forms/VestraForm.h"

class QCheckBox;
class QLineEdit;
class TDataSource;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TProductDeclWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TProductDeclWnd(QWidget* owner);
    ~TProductDeclWnd() override;

    TkvIBDataSet* Title;
    TDataSource* TitleSource;
    QCheckBox* ClosedBox;
    QLineEdit* OkatoName;

    // Reads the row of the nature user and year, made with CLOSED 0 when there is none.
    void UpdateDate();
    void SetCheckBox();
    // The territory of tag 0 (OKATO, and OKTMO while empty) or tag 1 (OKTMO) from the chosen code;
    // the row is posted also when nothing is chosen.
    void SelActExecute(int tag);
    void SetTerritory(int tag, const QString& code);
    void SaveAll();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showOkatoName();
};

int ShowProductDeclWindow();
void RegisterProductDeclWindow(TOpenerTable& openers);

}   // namespace feecalc
