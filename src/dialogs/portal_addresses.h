#pragma once

#include <QString>
#include <QUrl>

class SettingsFile;

// What the portal window needs to know of the public-service portals. None is built in: each comes
// from the environment, else from the settings section PORTAILS:
// - the job centre's candidate authentication host (VELMORA_PORTAL_AUTH_URL, PORTAILS/Authentification),
//   an http(s) address whose scheme, host and port count;
// - its candidate site (VELMORA_PORTAL_CANDIDATE_URL, PORTAILS/EspaceCandidat), where sign-in leads
//   back to the personal space "espacepersonnel";
// - the candidate application's client identifier, state and nonce (VELMORA_PORTAL_CLIENT_ID,
//   PORTAILS/ClientId; VELMORA_PORTAL_STATE, PORTAILS/State; VELMORA_PORTAL_NONCE, PORTAILS/Nonce);
// - the root addresses of the paid-leave fund's members' site (VELMORA_PORTAL_LEAVE_URL,
//   PORTAILS/CongesSpectacles) and of the micro-enterprise declaration site
//   (VELMORA_PORTAL_MICRO_URL, PORTAILS/AutoEntrepreneur).
struct PortalConfiguration {
    QUrl authenticationHost;
    QUrl candidateSite;
    QString clientId;
    QString state;
    QString nonce;
    QUrl leaveFundSite;
    QUrl microEnterpriseSite;
};
PortalConfiguration configuredPortals(const SettingsFile* settings);

// The page the window opens for a destination ("poleemploi", "conges", "autoentrepreneur"). An
// unknown destination gives an empty caption; a missing configuration an empty address and the
// French message saying that the portal cannot open for want of its address.
struct PortalPage {
    QString caption;
    QUrl address;
    QString missingConfiguration;
};
PortalPage portalPage(const QString& destination, const PortalConfiguration& configuration);

// Whether the destination's portal can open: its address is configured. The commands that open a
// portal are shown only then.
bool portalConfigured(const QString& destination, const SettingsFile* settings);

// The job centre's sign-in page through its single sign-on: "/connexion/XUI/" on the authentication
// host, fragment "login/" then realm "%2Findividu" and goto, the percent-encoded authorisation address
// on the same host (port 443 unless the configuration names one). Empty when something is missing.
QUrl jobCentreSignInAddress(const PortalConfiguration& configuration);

// Whether the page's address is the authentication host alone: same scheme, host and port, an empty
// or "/" path, no query.
bool isBareAuthenticationHost(const QUrl& location, const QUrl& authenticationHost);
