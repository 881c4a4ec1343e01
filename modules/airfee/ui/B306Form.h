#pragma once
// The fee norms of stationary sources: "Нормативы платы за выбросы загрязняющих веществ
// стационарными источниками" (the norms of a regulation), "Коды" (a pollutant's codes in the
// normative documents) and "Выбор загрязняющих веществ" (the picker of a pollutant with its line
// in the regulation and the indexation coefficient).

#include "shared/forms/Templ.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace emissionfee {

class TB306Form : public TKvForm
{
    Q_OBJECT

public:
    // CalculationPeriod: the period of the calculation window that opens the norms (0 otherwise),
    // which chooses the regulation of 2005.
    TB306Form(QObject* caller, int calculationPeriod);

    QComboBox* DocBox;   // "Постановление"
    QLineEdit* PnzvEdit;
    QAction* CodeAct;
    QAction* FindAct;
    QAction* IstAct;
    QAction* VubAct;
    QAction* PrintAct;

    int Document() const;
    void SelectDocument(int index);
    void SortByColumn(const QString& field);

private:
    QString sorted_;
};

class TCodeZVPlForm : public TKvForm
{
    Q_OBJECT

public:
    TCodeZVPlForm(QObject* caller, int pollutant, const QString& name);

private:
    int pollutant_;
    QString update_;
};

class TSelectZVForm : public TKvForm
{
    Q_OBJECT

public:
    TSelectZVForm(QObject* caller, int regulation);

    QAction* VubAct;
    QAction* FindAct;
    QLineEdit* NameEdit;
    QPlainTextEdit* DocMemo;

    // The choice: pollutant code, its line in the regulation, the regulation (0 without one).
    int ChosenCode = 0;
    int ChosenNum = 0;
    int ChosenId = 0;

    void VubActExecute();

private:
    void showRow();
    QString orderBy_ = QStringLiteral(" order by a.kdzv, b.num");
    QList<int> chain_;
};

}   // namespace emissionfee
