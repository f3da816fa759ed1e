#pragma once

#include <QString>
#include <QUrl>

class SettingsFile;

// Outside addresses are never built in: each comes from an environment variable when that is set
// (even empty, which turns it off), else from a key of the settings file.

// The configured text, trimmed; empty when neither gives one. `settings` may be null.
QString configuredSetting(const char* variable, const SettingsFile* settings, const QString& section,
                          const QString& key);

// The text as a web address: an http or https address with a host, else an empty address.
QUrl webAddress(const QString& text);

// The configured web address; empty when unset or not a web address.
QUrl configuredWebAddress(const char* variable, const SettingsFile* settings, const QString& section,
                          const QString& key);

// The message shown when an address is missing, in the user's words: what cannot open and who can
// give the address (the README tells where). `what` names it with its article ("Le support en ligne").
QString missingAddressMessage(const QString& what);
