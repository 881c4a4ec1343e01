#pragma once
// The picks behind the ShowKl, ShowKlM and ShowIST exports of the classifier library and of the
// stand-ins of outside libraries that offer classifier pickers the same way (vura, risk, wastecat):
// one picker per library with its enterprise and settings; a failure is shown and picks nothing.

#include "outside/catlib/ClassifierDialog.h"
#include "outside/catlib/ClassifierPicker.h"

#include "platform/text/Exception.h"

#include <QStringList>
#include <cstdint>
#include <exception>

// The library's picker.
TClassifierPicker& LibraryPicker();

// Runs the work; a failure is shown and gives the fallback.
template <typename Result, typename Work>
Result ShowingClassifierErrors(Work work, Result fallback)
{
    try {
        return work();
    } catch (const Exception& error) {
        ShowClassifierError(error.Message);
    } catch (const std::exception& error) {
        ShowClassifierError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowClassifierError(QStringLiteral("Ошибка классификатора"));
    }
    return fallback;
}

// The codes the user picks from the classifier Name (Windows-1251 texts of the caller).
// Selected: more codes selected at the start of a choice of many.
QStringList PickCodes(const char* user, const char* password, const char* database, const char* name,
                      const QString& filter, const unsigned char* position, bool many,
                      const QStringList& selected = {});
// Copies the text with its terminator into a buffer of this size, cut when it does not fit.
void CopyText(const QByteArray& text, char* buffer, int size);

// The lines joined by CR LF into Buffer (ShowKlMBufferSize bytes, whole lines only); answers how many
// went in.
std::int32_t CopyLines(const QStringList& lines, char* buffer);

// ShowKl: the chosen code into Result (a short string), empty when nothing is chosen.
void PickIntoShortString(unsigned char* result, const char* user, const char* password, const char* database,
                         const char* name, const char* filter, const unsigned char* position);
// ShowKlM: the chosen codes as lines into Buffer (ShowKlMBufferSize bytes, whole lines only);
// answers their number.
std::int32_t PickIntoLines(const char* user, const char* password, const char* database, const char* name,
                           char* buffer, const char* filter, const unsigned char* position,
                           const QStringList& selected = {});
