/*
 * Reads the portal addresses and the sign-in parameters, each from an environment variable or else
 * from the settings section PORTAILS, into one configuration. From it, this code builds the job
 * centre's sign-in address and maps each destination name to its caption, address and a message
 * when the address is missing. Whether a portal can open comes down to that address being
 * non-empty. A separate check tells whether a loaded page sits on the bare authentication host.
 */
#include "dialogs/portal_addresses.h"

#include "platform/configured_address.h"

#include <QStringList>

namespace {

const QString section = QStringLiteral("PORTAILS");

QString setting(const char* variable, const SettingsFile* settings, const char* key) {
    return configuredSetting(variable, settings, section, QString::fromLatin1(key));
}

QUrl address(const char* variable, const SettingsFile* settings, const char* key) {
    return configuredWebAddress(variable, settings, section, QString::fromLatin1(key));
}

QString missing(const QString& caption) {
    return missingAddressMessage(QStringLiteral("Le portail « %1 »").arg(caption));
}

QString encoded(const QString& text) {
    // Every reserved character is percent-encoded, so a value such as a full address can travel as
    // a single query value.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The host alone: scheme, host and port of the configured address.
QUrl hostOnly(const QUrl& configured) {
    // Path, query, fragment and user info are dropped; a configured address with no port keeps
    // port -1.
    QUrl host;
    host.setScheme(configured.scheme());
    host.setHost(configured.host());
    host.setPort(configured.port());
    return host;
}

int portOf(const QUrl& url) {
    return url.port(url.scheme() == u"https" ? 443 : 80);
}

// Joined with spaces into the single scope parameter of the authorisation request.
const char* const scopes[] = {"openid",
                              "idRci",
                              "profile",
                              "contexteAuthentification",
                              "email",
                              "courrier",
                              "notifications",
                              "etatcivil",
                              "logW",
                              "individu",
                              "pilote",
                              "nomenclature",
                              "coordonnees",
                              "navigation",
                              "reclamation",
                              "prdvl",
                              "idIdentiteExterne",
                              "pole_emploi"};

} // namespace

PortalConfiguration configuredPortals(const SettingsFile* settings) {
    // The values are positional and must follow the order of the fields in PortalConfiguration.
    return {
        address("VELMORA_PORTAL_AUTH_URL", settings, "Authentification"),
        address("VELMORA_PORTAL_CANDIDATE_URL", settings, "EspaceCandidat"),
        setting("VELMORA_PORTAL_CLIENT_ID", settings, "ClientId"),
        setting("VELMORA_PORTAL_STATE", settings, "State"),
        setting("VELMORA_PORTAL_NONCE", settings, "Nonce"),
        address("VELMORA_PORTAL_LEAVE_URL", settings, "CongesSpectacles"),
        address("VELMORA_PORTAL_MICRO_URL", settings, "AutoEntrepreneur"),
    };
}

QUrl jobCentreSignInAddress(const PortalConfiguration& configuration) {
    // All five sign-in values are required; the leave fund and micro-enterprise addresses play no
    // part here.
    if (configuration.authenticationHost.isEmpty() || configuration.candidateSite.isEmpty() ||
        configuration.clientId.isEmpty() || configuration.state.isEmpty() || configuration.nonce.isEmpty())
        return {};

    QUrl personalSpace = hostOnly(configuration.candidateSite);
    personalSpace.setPath(QStringLiteral("/espacepersonnel"));

    QUrl authorize = hostOnly(configuration.authenticationHost);
    // A host without a port gets 443 written explicitly into the authorisation address.
    authorize.setPort(authorize.port(443));
    authorize.setPath(QStringLiteral("/connexion/oauth2/authorize"));
    QStringList scope;
    for (const char* name : scopes)
        scope << QString::fromLatin1(name);
    // The pairs are encoded one by one: the space in "id_token token" becomes %20, and the already
    // encoded redirect address is encoded once more as a value.
    const std::pair<const char*, QString> parameters[] = {
        {"realm", QStringLiteral("/individu")},
        {"response_type", QStringLiteral("id_token token")},
        {"scope", scope.join(u' ')},
        {"client_id", configuration.clientId},
        {"state", configuration.state},
        {"nonce", configuration.nonce},
        {"redirect_uri", personalSpace.toString(QUrl::FullyEncoded)},
    };
    QStringList query;
    for (const auto& [name, value] : parameters)
        query << QString::fromLatin1(name) + u'=' + encoded(value);
    const QString authorizeAddress = authorize.toString(QUrl::FullyEncoded) + u'?' + query.join(u'&');

    // The whole authorisation address is percent-encoded and placed after goto in the fragment of
    // the sign-in page, on the bare authentication host.
    const QString signIn = hostOnly(configuration.authenticationHost).toString(QUrl::FullyEncoded) +
                           QStringLiteral("/connexion/XUI/#login/&realm=%2Findividu&goto=") +
                           encoded(authorizeAddress);
    return QUrl::fromEncoded(signIn.toLatin1(), QUrl::StrictMode);
}

PortalPage portalPage(const QString& destination, const PortalConfiguration& configuration) {
    if (destination == u"poleemploi") {
        const QUrl address = jobCentreSignInAddress(configuration);
        const QString caption = QStringLiteral("Actualisation mensuelle auprès de France Travail");
        return {caption, address, address.isEmpty() ? missing(caption) : QString()};
    }
    if (destination == u"conges") {
        const QString caption = QStringLiteral("Congés Spectacles");
        return {caption, configuration.leaveFundSite,
                configuration.leaveFundSite.isEmpty() ? missing(caption) : QString()};
    }
    if (destination == u"autoentrepreneur") {
        const QString caption = QStringLiteral("Régime des Auto Entrepreneurs");
        return {caption, configuration.microEnterpriseSite,
                configuration.microEnterpriseSite.isEmpty() ? missing(caption) : QString()};
    }
    // An unknown destination returns an empty caption, address and message, so no warning follows
    // it.
    return {};
}

bool portalConfigured(const QString& destination, const SettingsFile* settings) {
    // The configuration is read again on each call, so a change to the environment or the settings
    // takes effect at once.
    return !portalPage(destination, configuredPortals(settings)).address.isEmpty();
}

bool isBareAuthenticationHost(const QUrl& location, const QUrl& authenticationHost) {
    if (authenticationHost.isEmpty() || !location.isValid()) return false;
    const QString path = location.path();
    return location.scheme() == authenticationHost.scheme() &&
           location.host().compare(authenticationHost.host(), Qt::CaseInsensitive) == 0 &&
           portOf(location) == portOf(authenticationHost) && (path.isEmpty() || path == u"/") &&
           !location.hasQuery();
}
