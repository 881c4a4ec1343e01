#pragma once
// The proxy settings of the tile downloads in the per-user configuration, section "properties":
// "proxyServerPreference", "proxyPortPreference", "proxyUser" and "proxyPassword". The password is
// kept sealed for the current user; one stored earlier as plain text is still read.

#include <QString>

class THttpClient;

struct TProxySettingTexts
{
    QString Server;
    QString Port;
    QString UserName;
    QString Password;
};

// The four values as texts, empty when missing (what the proxy window shows and stores).
TProxySettingTexts ReadProxySettingTexts();
void WriteProxySettingTexts(const TProxySettingTexts& texts);

// Gives the client the proxy server, port, user name and password of the settings; a port that is
// no whole number raises EConvertError.
void ApplyProxySettings(THttpClient& client);

// The marked, sealed form in which the password is stored, and the password it stands for (a text
// without the mark is taken as the password itself; a sealed one that does not open gives none).
QString SealProxyPassword(const QString& password);
QString OpenProxyPassword(const QString& stored);
