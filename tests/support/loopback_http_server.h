#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: it answers canned responses by path and records every
// request. It runs on the test's thread, so it serves while the code under test waits in an event loop.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString path;                          // with the query, as sent
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    // Starts listening on a free port of 127.0.0.1; the test fails when that is impossible.
    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    // Answers requests for `path` (without the query) with this status, body and content type.
    // Paths without an answer get 404.
    void respond(const QString& path, int status, const QByteArray& body,
                 const QByteArray& contentType = "text/plain; charset=utf-8");
    // With `silent`, connections are accepted and requests read but never answered.
    void setSilent(bool silent) { m_silent = silent; }

    // The address of `path` on this server.
    QUrl url(const QString& path = QStringLiteral("/")) const;
    const QList<Request>& requests() const { return m_requests; }

    // A loopback address on which nothing listens (a port just released).
    static QUrl closedPortUrl(const QString& path = QStringLiteral("/"));

private:
    struct Response {
        int status = 404;
        QByteArray body;
        QByteArray contentType = "text/plain; charset=utf-8";
    };

    void serve(QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QString, Response> m_responses;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QList<Request> m_requests;
    bool m_silent = false;
};
