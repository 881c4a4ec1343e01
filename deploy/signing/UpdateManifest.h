#pragma once
// The manifest of an update set: for every file under the set's folder one line
// "<SHA-256 in lower-case hex>  <path relative to the folder, with "/">", in path order, each line
// ended by "\n". The manifest and its detached signature lie at the top of the folder and are the
// only files it does not list.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

inline const QString ManifestFileName = QStringLiteral("manifest.sha256");
inline const QString SignatureFileName = QStringLiteral("manifest.sig");

// The set's files, relative to the folder, in path order (symbolic links are followed).
QStringList UpdateSetFiles(const QString& folder);
// The file's SHA-256 in hex; nothing when it cannot be read.
std::optional<QByteArray> FileSha256(const QString& path);
// The manifest of the folder's files as they are now; Exception when a file cannot be read.
QByteArray MakeManifest(const QString& folder);
// Path -> hash; nothing for a text that is no manifest: a malformed line, a path that leaves the
// folder or is given twice.
std::optional<QMap<QString, QByteArray>> ParseManifest(const QByteArray& text);
