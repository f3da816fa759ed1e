/*
 * Runs one GET in a local event loop that ends when the reply finishes or when a single-shot timer
 * fires, whichever comes first, while user input events stay queued. Progress past the size limit
 * aborts the download. A body read back longer than the limit is dropped and flagged.
 */
#include "platform/http_fetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QTimer>
#include <memory>

HttpAnswer fetchWithDeadline(const QNetworkRequest& request, std::chrono::milliseconds timeout,
                             qint64 maximumSize) {
    QNetworkAccessManager network;
    QEventLoop loop;
    const std::unique_ptr<QNetworkReply> reply(network.get(request));
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > maximumSize) reply->abort();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeout);
    // A reply that has already finished skips the loop, since its finished signal would not come
    // again to end it.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    HttpAnswer answer;
    // When the reply is still running at the deadline, it is aborted, and the answer keeps
    // finished false and status 0.
    if (!reply->isFinished()) {
        reply->abort();
        return answer;
    }
    answer.finished = true;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.error = reply->error();
    // An answer that was complete before an abort could take effect is refused here.
    answer.body = reply->read(maximumSize + 1);
    if (answer.body.size() > maximumSize) {
        answer.tooLarge = true;
        answer.body.clear();
    }
    return answer;
}
