#pragma once
// The platform's per-user data protection: seals a small secret (a password kept in a settings
// file) so that only the same user can open it again. The key is a random value made on first use
// in the user's configuration folder ("vestra/user.key", readable by the user alone); the sealed
// form carries a random nonce, the text enciphered with an HMAC-SHA-256 key stream, and an
// HMAC-SHA-256 tag over both, so a changed or foreign value does not open.

#include <QByteArray>
#include <optional>

// The sealed bytes; makes the user's key when there is none yet (Exception when it cannot).
QByteArray ProtectUserData(const QByteArray& plain);
// The original bytes, or nothing when the value was not sealed with this user's key or was changed.
std::optional<QByteArray> UnprotectUserData(const QByteArray& sealed);
