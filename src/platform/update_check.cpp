#include "platform/update_check.h"

#include "platform/http_fetch.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <algorithm>

#ifndef VELMORA_DEFAULT_UPDATE_URL
#define VELMORA_DEFAULT_UPDATE_URL ""
#endif

namespace {

// A control file is a few lines; anything much larger is not one and is not worth downloading.
constexpr qint64 maximumControlFileSize = 64 * 1024;

std::optional<QList<qulonglong>> parseVersion(const QString& text) {
    const QStringList parts = text.trimmed().split(u'.');
    QList<qulonglong> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        const qulonglong number = part.toULongLong(&ok);
        // toULongLong accepts surrounding spaces and a sign; a version part is digits only.
        if (!ok || part.isEmpty() || !part.front().isDigit() || !part.back().isDigit()) return std::nullopt;
        numbers.append(number);
    }
    return numbers;
}

bool isWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

QUrl configuredControlFileUrl() {
    // Set, even empty, the environment wins: an empty address turns off a check the build configured.
    if (qEnvironmentVariableIsSet("VELMORA_UPDATE_URL"))
        return QUrl(qEnvironmentVariable("VELMORA_UPDATE_URL").trimmed(), QUrl::StrictMode);
    return QUrl(QStringLiteral(VELMORA_DEFAULT_UPDATE_URL), QUrl::StrictMode);
}

} // namespace

std::optional<int> compareVersions(const QString& a, const QString& b) {
    const auto left = parseVersion(a);
    const auto right = parseVersion(b);
    if (!left || !right) return std::nullopt;
    for (qsizetype i = 0; i < std::max(left->size(), right->size()); ++i) {
        const qulonglong l = left->value(i, 0);
        const qulonglong r = right->value(i, 0);
        if (l != r) return l < r ? -1 : 1;
    }
    return 0;
}

namespace {

// The fields of a control file, unchecked.
UpdateOffer readControlFields(const QByteArray& content) {
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

    UpdateOffer offer;
    QStringList notes;
    for (const QString& rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';') || line.startsWith(u'['))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) continue;
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == u"version")
            offer.version = value;
        else if (key == u"url")
            offer.downloadUrl = QUrl(value, QUrl::StrictMode);
        else if (key == u"notes")
            notes.append(value);
    }
    offer.notes = notes.join(u'\n');
    return offer;
}

// What a control file says of the running version.
UpdateAnswer judgeControlFile(const QByteArray& content, const QString& runningVersion) {
    UpdateOffer offer = readControlFields(content);
    // Only an http(s) address may reach the desktop's opener: anything else could start a local program.
    const std::optional<int> order = compareVersions(offer.version, runningVersion);
    if (!isWebAddress(offer.downloadUrl) || !order) return {UpdateStatus::Failed, std::nullopt};
    if (*order <= 0) return {UpdateStatus::UpToDate, std::nullopt};
    return {UpdateStatus::Newer, std::move(offer)};
}

} // namespace

std::optional<UpdateOffer> readUpdateControlFile(const QByteArray& content, const QString& runningVersion) {
    return judgeControlFile(content, runningVersion).offer;
}

UpdateCheck::UpdateCheck(const QString& runningVersion)
    : m_url(configuredControlFileUrl()), m_runningVersion(runningVersion) {}

void UpdateCheck::setTimeout(std::chrono::milliseconds timeout) {
    m_timeout = std::clamp(timeout, std::chrono::milliseconds{0}, maximumTimeout);
}

std::optional<UpdateOffer> UpdateCheck::run(bool enabled) const {
    if (!enabled) return std::nullopt;
    return ask().offer;
}

UpdateAnswer UpdateCheck::ask() const {
    if (!isWebAddress(m_url)) return {UpdateStatus::NotConfigured, std::nullopt};

    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Velmora/") + m_runningVersion);
    // The start-up waits here before the main window shows; user input must not reach other windows.
    const HttpAnswer answer = fetchWithDeadline(request, m_timeout, maximumControlFileSize);
    if (!answer.finished || answer.error != QNetworkReply::NoError || answer.status != 200 || answer.tooLarge)
        return {UpdateStatus::Failed, std::nullopt};
    return judgeControlFile(answer.body, m_runningVersion);
}
