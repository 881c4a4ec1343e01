#pragma once
// Documents compared with their golden files byte for byte and parsed back as XML.

#include "platform/testing/TestPaths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

// The document parses as XML 1.0 to its end.
inline void ExpectWellFormed(const QByteArray& bytes, const char* name)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << name << ": " << qPrintable(reader.errorString()) << " at line " << reader.lineNumber();
}

// Compares with the golden file Name of the source folder Folder (relative to the tree's root), and
// writes the bytes to the temporary folder for a look when they differ; then parses them.
inline void ExpectGolden(const QByteArray& bytes, const QString& folder, const char* name)
{
    QFile file(SourcePath(folder) + QLatin1Char('/') + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray golden = file.readAll();
    if (bytes != golden) {
        QFile out(QDir::temp().filePath(QString::fromLatin1(name)));
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
    }
    EXPECT_EQ(bytes, golden) << name;
    ExpectWellFormed(bytes, name);
}
