#pragma once
// "Расчет количества боновых заграждений": the angle a boom is set at across a current and the
// boom lengths of the usual boom lines, of a ring around a spill and around a tanker at a pier
// (method 67).

#include "modules/pipes/ui/SpillResponseWnd.h"

namespace pipes {

class TVuraCalck04Wnd : public TSpillResponseWnd
{
    Q_OBJECT

public:
    TVuraCalck04Wnd(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent = nullptr);

    void CalckActExecute() override;
    // The risk library's place choice needs a region: an empty one becomes "0" first.
    void Sel01ActExecute() override;
    QString TemplateFile() const override { return QStringLiteral("BarrierLenClc.jdbr"); }
    QStringList PrintLines() const override;

protected:
    QString MethodPage() const override { return QStringLiteral("Metoda070.htm#_Toc113034553"); }
    QList<TResultLine> DescriptorLines() const override;
};

void RegisterVuraCalck04Entry();

}   // namespace pipes
