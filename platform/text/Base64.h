#pragma once
// Base64 with the standard alphabet and '=' padding.

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

QByteArray EncodeBase64(QByteArrayView bytes);
// Strict: only the alphabet and '=' padding at the end; anything else (a blank, a line break, a stray
// character, a bad length, data after the padding) gives no value.
std::optional<QByteArray> DecodeBase64(QByteArrayView text);
