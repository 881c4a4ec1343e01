#pragma once
// "Методики расчета": the texts of the calculation methods and normative documents the enterprise's
// inventory of the year refers to, through its release sources and its pollutants.

#include "shared/forms/Templ.h"

class TDBRichEdit;

class TMetodrastForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TMetodrastForm(QObject* caller);
    ~TMetodrastForm() override;

    TDBRichEdit* TextEdit;
    QAction *OpenAct, *SaveAct, *PrintAct;

    // The file's text into the current method's TEXT, posted.
    void LoadText(const QString& fileName);
    void UpdateTextActions();
};
