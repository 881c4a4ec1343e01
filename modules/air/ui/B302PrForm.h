#pragma once
// The project data of the emission sources: the read-only source card over the organised sources of
// the permissible-emission project, with the yearly norms of the module's year for each of them.

#include "modules/air/ui/B302Form.h"

class TB302PrForm final : public TB302Form
{
    Q_OBJECT

public:
    explicit TB302PrForm(QObject* caller = nullptr);

    // The norms' year index of the current source: the module's year less the project's year.
    int NormYearIndex() const;
    void UpdateCardActions() override;

protected:
    void setStatements() override;

private:
    void reloadNorms();
    // Runs Action with the module's year 0 (the project data), restoring it afterwards.
    void forProject(const std::function<void()>& action);
};
