#pragma once
// The dispatcher OpenReferenceForm: the reference window of a table name, created and set up for
// picking or for the enterprise navigator, and shown. Each window's unit registers its maker; a
// window whose maker is not registered yet tells the user that it is not available.

#include <QString>
#include <functional>

namespace prodref {

class TReferenceForm;

// A window of the dispatcher's table: its maker and how it is shown.
struct TReferenceWindow
{
    QString Caption;
    QString HelpFile;          // in the program folder's help; empty: prodref.chm
    QString HelpTopic;
    bool PickerModal = true;   // a picker runs modally, else in the navigator
    bool MarkSettings = false; // the navigator gets TableBird, BirdFac, BirdField, BirdUField
    std::function<TReferenceForm*(const QString& tableName)> Make;
};

// The dispatcher's key of a table name (upper case, prefix rows matched in order); empty for none.
QString ReferenceKind(const QString& tableName);
void RegisterReferenceWindow(const QString& kind, TReferenceWindow window);
void UnregisterReferenceWindow(const QString& kind);

// The window the last call made, which the caller reads and frees; none when nothing opened. In dock
// mode the window stays open (in DockedForms) and the call returns at once.
TReferenceForm* OpenReferenceForm(const QString& tableName, const QString& filter, const QString& initialCode,
                                  bool multiSelect, bool returnMode);
// The form's navigator set up on the module's state: enterprise, region, filters, settings, help and
// the window's hooks.
void SetUpNavigator(TReferenceForm& form, const TReferenceWindow& window);
// Whether dock mode applies (a CONST_DOK setting): the form is placed there and kept in DockedForms.
bool ApplyDockSettings(QWidget* form);

}   // namespace prodref
