#pragma once
// "Распространение пятна нефтепродуктов по водной поверхности": the speed of a slick driven by the
// current and the wind and the distance it travels in the 4 hours before localisation (method 66).

#include "modules/pipes/ui/SpillResponseWnd.h"

namespace pipes {

class TVuraCalck03Wnd : public TSpillResponseWnd
{
    Q_OBJECT

public:
    TVuraCalck03Wnd(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent = nullptr);

    void CalckActExecute() override;
    // The window's save: what the frame's save does.
    void SaveAct() { SaveAll(); }
    QString TemplateFile() const override { return QStringLiteral("SpeedClc.jdbr"); }
    QStringList PrintLines() const override;

protected:
    QString MethodPage() const override { return QStringLiteral("Metoda070.htm#p08"); }
    QList<TResultLine> DescriptorLines() const override;
};

void RegisterVuraCalck03Entry();

}   // namespace pipes
