#pragma once
// "Форма 2-тп (воздух)" over an enterprise and its subdivisions: the list of the subdivisions
// browser, and beside it the entry window of a subdivision registered in the module's region or
// the consolidated form of an enterprise with subdivisions.

#include "shared/nav/SvedPodr.h"

#include <memory>

class TDM2;

class TSved2tpForm final : public TSvedPodrForm
{
    Q_OBJECT

public:
    explicit TSved2tpForm(QObject* caller = nullptr);
    ~TSved2tpForm() override;

protected:
    void ListRowChanged() override;

private:
    void dock(TVestraForm* form);

    std::unique_ptr<TDM2> dm2_;   // the form's data module when the browser made it
};
