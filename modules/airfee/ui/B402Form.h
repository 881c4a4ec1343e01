#pragma once
// "Нормативы платы за выбросы ЗВ передвижными источниками (для различных видов топлива)": the fee
// per unit of each fuel of the chosen regulation.

#include "shared/forms/Templ.h"

class QComboBox;

namespace emissionfee {

class TB402Form : public TKvForm
{
    Q_OBJECT

public:
    explicit TB402Form(QObject* caller);

    QComboBox* DocBox;   // "Постановление"
    QAction* FindAct;
    QAction* PrintAct;
    QAction* CodeAct;
    QAction* IstInfAct;

    int Document() const;
    void SelectDocument(int index);

private:
    QString sorted_ = QStringLiteral("order by kd");
};

}   // namespace emissionfee
