#pragma once
// "Список подразделений заполнивших форму 2-тп(воздух)": the subdivisions of an enterprise with a
// form of the module's year, whose forms the user checks and picks for "Сводная форма по
// подразделениям".

#include "shared/forms/VestraForm.h"

#include <QMap>
#include <QStringList>

class QAction;
class QLabel;
class QPlainTextEdit;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

class TF2tpFormsWnd final : public TVestraForm
{
    Q_OBJECT

public:
    // ParentCode: the enterprise whose subdivisions are listed.
    TF2tpFormsWnd(QObject* caller, const QString& parentCode);
    ~TF2tpFormsWnd() override;

    QLabel* HeadingLabel;
    TKVGrid* KVGrid1;
    QPlainTextEdit* ErrorsMemo;   // "Ошибки:"
    QAction* CheckAct;
    QAction* SelectOneAct;
    QAction* SelectAllAct;
    QAction* SummAllAct;
    QAction* ShowCommonInfoAct;
    QAction* FindAct;
    QAction* NormDocAct;
    QAction* CloseAct;
    TkvIBDataSet* spisok;

    const QString ParentCode;
    QStringList Failed;   // codes whose form failed the check
    QStringList Picked;

    // Validates the current row's form; its errors are kept for the memo.
    bool CheckSubdivisionForm();
    void CheckActExecute();
    void SelectOneActExecute();
    void SelectAllActExecute();
    void SummAllActExecute();

private:
    QString currentCode() const;
    void rowChanged();

    QMap<QString, QString> errors_;
    bool allPicked_ = false;
    TDataSource* source_;
};

// Opens the list for the module's enterprise modally.
void ShowF2tpFormsList();
