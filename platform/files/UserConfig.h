#pragma once
// The per-user configuration file the host keeps in the user's ".korveco" folder: an XML document
// whose settings are elements with an attribute "key" and the value as text, inside a section
// reached by a path of element names separated by "/" (such as "properties").

#include <QString>

// mossgate.conf when it exists in the folder, else vestra.conf when it exists; empty otherwise.
QString GetConfFileName();

// The text of the section's first element whose "key" is Key; Default when there is no file or no
// such element. The integer form raises EConvertError on a text that is no whole number.
QString ReadConfString(const QString& sectionPath, const QString& key, const QString& defaultValue);
int ReadConfInteger(const QString& sectionPath, const QString& key, int defaultValue);
// ReadConfString from the named configuration file (a module that chooses the file itself).
QString ReadConfFileString(const QString& fileName, const QString& sectionPath, const QString& key,
                           const QString& defaultValue);

// Sets that element's text, or appends <property key="Key">Value</property> to the section
// (creating the missing elements of its path), and saves the file; without a file vestra.conf is
// made.
void WriteConfString(const QString& sectionPath, const QString& key, const QString& value);
void WriteConfInteger(const QString& sectionPath, const QString& key, int value);
