#pragma once
// Update sets signed with Ed25519: the release signs the manifest of a set's folder with its secret
// key; the installer and the update library run nothing of a set before CheckUpdateSet has found
// the manifest signed by the key built into them and every file of the folder listed with its hash.

#include <QByteArray>
#include <QString>

// Keys and signatures are raw bytes; the secret key is the 32-byte seed of the key pair.
QByteArray NewSigningSeed();
QByteArray PublicKeyOfSeed(const QByteArray& seed);

// Writes the manifest of the folder and its signature; the number of files signed. Exception when
// the seed is no seed or a file cannot be read or written.
int SignUpdateSet(const QString& folder, const QByteArray& seed);

// Whether a file the manifest lists may be missing: the update library deletes what it has run.
enum class TAbsentFiles { Refused, Allowed };

// Empty when the folder holds a set signed with the key, each file as signed and none besides;
// otherwise the reason to refuse it, for the user.
QString CheckUpdateSet(const QString& folder, const QByteArray& publicKey, TAbsentFiles absent = TAbsentFiles::Refused);

// The key the programs trust: the build setting VESTRA_UPDATE_PUBLIC_KEY.
QByteArray BuiltInUpdateKey();
