#pragma once
// The windows Show and ShowKl open, by name. Each window registers its entry when the library starts;
// an entry that is not registered opens nothing, its wait window is freed and the answer is empty.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace pipes {

// What an entry gets; each entry reads the fields its window takes.
struct TWindowCall
{
    QPointer<QWidget> WaitForm;   // the entry frees it when its window shows
    QString RecordId;             // Show's record (item 4) or ShowKl's current value
    int MethodCode = 0;
    QString ParamRowId;           // a calculation window's parameter row given by its caller
    int Mode = 0;                 // the register: 0 browses, 1 picks
    QString Condition;            // ShowKl's parameter text
    bool Picker = false;          // the reference windows' picker flag
    std::int32_t Flag1 = 0, Flag2 = 0;
};

// Answers the window's chosen value (a picker's choice).
using TWindowEntry = std::function<QString(TWindowCall& call)>;

inline const QString PipelineRegisterEntry = QStringLiteral("ShowPipelineRegister");
inline const QString PipeSectionCardEntry = QStringLiteral("ShowPipeSectionCard");

void RegisterWindowEntry(const QString& name, TWindowEntry entry);
// Runs the entry; a missing one answers an empty text. The wait window is freed afterwards when the
// entry left it.
QString OpenWindowEntry(const QString& name, TWindowCall& call);
// The pipeline register in browse mode on the element, behind a wait window.
void ShowInPipelineRegister(const QString& id);

}   // namespace pipes
