#pragma once
// "Перемещение нефти и нефтепродуктов по водотоку ": the localisation time of a spill on a river,
// the surface, maximum and bottom speeds of the slick and how far it travels downstream meanwhile
// (method 68). The place and the section view go through the module's own pipeline register.

#include "modules/pipes/ui/SpillResponseWnd.h"

namespace pipes {

class TVuraCalck05Wnd : public TSpillResponseWnd
{
    Q_OBJECT

public:
    TVuraCalck05Wnd(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent = nullptr);

    void CalckActExecute() override;
    void Sel01ActExecute() override;
    void TPActExecute() override;
    QString TemplateFile() const override { return QStringLiteral("FSpeedClc.jdbr"); }
    QStringList PrintLines() const override;

protected:
    QString MethodPage() const override { return QStringLiteral("Metoda070.htm"); }
    QString NmdPage() const override { return QStringLiteral("Metoda070.htm#p09"); }
    QList<TResultLine> DescriptorLines() const override;
};

void RegisterVuraCalck05Entry();

}   // namespace pipes
