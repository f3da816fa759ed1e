/*
 * Reads an outside address from an environment variable, else from a settings-file key. It keeps
 * the address only when it parses strictly as an http or https address with a host.
 */
#include "platform/configured_address.h"

#include "platform/settings_file.h"

QString configuredSetting(const char* variable, const SettingsFile* settings, const QString& section,
                          const QString& key) {
    // A variable that is set but empty still wins and yields empty, which turns the address off
    // even when the settings file gives one.
    if (qEnvironmentVariableIsSet(variable)) return qEnvironmentVariable(variable).trimmed();
    if (!settings) return {};
    return settings->readString(section, key, QString()).trimmed();
}

QUrl webAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    const bool web =
        url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
    // A file or mailto address comes back as an empty QUrl.
    return web ? url : QUrl();
}

QUrl configuredWebAddress(const char* variable, const SettingsFile* settings, const QString& section,
                          const QString& key) {
    return webAddress(configuredSetting(variable, settings, section, key));
}

QString missingAddressMessage(const QString& what) {
    return what + QStringLiteral(" ne peut pas s'ouvrir : son adresse n'a pas été indiquée à "
                                 "l'installation du programme.\r\rLa personne qui l'a installé peut "
                                 "l'ajouter ; le fichier README fourni avec le programme explique comment.");
}
