#include "HttpsRequest.h"

#include "FirmwareLogging.h"

#include <QSslSocket>

HttpsRequest::HttpsRequest(const QUrl &url, qint64 maxBody, const HttpsDeadlines &deadlines, QObject *parent)
    : QObject(parent), m_url(url), m_current(url), m_maxBody(maxBody), m_deadlines(deadlines)
{
    for (QTimer *timer : {&m_firstByte, &m_silence, &m_overall})
        timer->setSingleShot(true);
    connect(&m_firstByte, &QTimer::timeout, this, [this] {
        finish(tr("The update server did not answer within %1 s.").arg(seconds(m_deadlines.firstByteMs)));
    });
    connect(&m_silence, &QTimer::timeout, this, [this] {
        finish(tr("The update server sent nothing for %1 s.").arg(seconds(m_deadlines.silenceMs)));
    });
    connect(&m_overall, &QTimer::timeout, this, [this] {
        finish(tr("The transfer from the update server took longer than %1 s.").arg(seconds(m_deadlines.overallMs)));
    });
}

HttpsRequest::~HttpsRequest()
{
    dropSocket();
}

QString HttpsRequest::seconds(int milliseconds)
{
    return QString::number(double(milliseconds) / 1000.0);
}

bool HttpsRequest::isHttps(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void HttpsRequest::start()
{
    if (!isHttps(m_url)) {
        m_refusedScheme = true;
        const QString text = tr("%1 is not an HTTPS address.").arg(m_url.toString());
        QMetaObject::invokeMethod(this, [this, text] { finish(text); }, Qt::QueuedConnection);
        return;
    }
    m_overall.start(m_deadlines.overallMs);
    connectTo(m_url);
}

void HttpsRequest::abort()
{
    m_finished = true;
    for (QTimer *timer : {&m_firstByte, &m_silence, &m_overall})
        timer->stop();
    dropSocket();
}

void HttpsRequest::dropSocket()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->abort();
    // Closed now; deleted once the event loop has left its signals.
    m_socket.release()->deleteLater();
}

void HttpsRequest::connectTo(const QUrl &url)
{
    dropSocket();
    m_current = url;
    m_head.clear();
    m_body.clear();
    m_sslErrors.clear();
    m_contentLength = -1;
    m_status = 0;
    m_headersRead = false;
    m_silence.stop();
    m_firstByte.start(m_deadlines.firstByteMs);

    m_socket = std::make_unique<QSslSocket>();
    // Little is held before it is read: the bounds apply as it arrives.
    m_socket->setReadBufferSize(kMaxHeaderSize);
    QSslSocket *socket = m_socket.get();
    connect(socket, &QSslSocket::encrypted, this, &HttpsRequest::onEncrypted);
    connect(socket, &QSslSocket::readyRead, this, &HttpsRequest::onReadyRead);
    connect(socket, &QSslSocket::disconnected, this, &HttpsRequest::onDisconnected);
    connect(socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            qCWarning(lcFwDownload) << "TLS error:" << error.errorString() << m_current.host();
        m_sslErrors = errors;
    });
    connect(socket, &QSslSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError) {
            onDisconnected();
            return;
        }
        if (!m_sslErrors.isEmpty()) {
            QStringList reasons;
            for (const QSslError &sslError : std::as_const(m_sslErrors))
                reasons.append(sslError.errorString());
            finish(tr("The update server's certificate was refused: %1").arg(reasons.join(QStringLiteral("; "))));
            return;
        }
        finish(socket->errorString());
    });
    const int port = url.port(443);
    qCDebug(lcFwDownload).noquote() << "GET" << url.toString();
    socket->connectToHostEncrypted(url.host(), quint16(port));
}

void HttpsRequest::onEncrypted()
{
    QString host = m_current.host(QUrl::FullyEncoded);
    if (host.contains(QLatin1Char(':')))
        host = QStringLiteral("[%1]").arg(host);
    if (m_current.port() != -1 && m_current.port() != 443)
        host += QStringLiteral(":%1").arg(m_current.port());
    QByteArray target = m_current.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (m_current.hasQuery())
        target += '?' + m_current.query(QUrl::FullyEncoded).toLatin1();
    const QByteArray request = "GET " + target + " HTTP/1.0\r\nHost: " + host.toLatin1()
                               + "\r\nAccept-Encoding: identity\r\nConnection: close\r\n"
                                 "User-Agent: Gearwarden\r\n\r\n";
    m_socket->write(request);
}

void HttpsRequest::restartSilence()
{
    m_firstByte.stop();
    m_silence.start(m_deadlines.silenceMs);
}

void HttpsRequest::onReadyRead()
{
    if (m_finished || !m_socket)
        return;
    restartSilence();
    while (m_socket && !m_finished && m_socket->bytesAvailable() > 0) {
        if (!m_headersRead) {
            m_head += m_socket->read(kMaxHeaderSize + 4 - m_head.size());
            if (!readHeaders())
                return;
            continue;
        }
        m_body += m_socket->read(m_maxBody + 1 - m_body.size());
        if (m_body.size() > m_maxBody) {
            m_tooLarge = true;
            finish(tr("The update server sent more than %1 bytes.").arg(m_maxBody));
            return;
        }
        if (m_contentLength >= 0 && m_body.size() >= m_contentLength) {
            m_body.truncate(m_contentLength);
            finish(QString());
            return;
        }
    }
}

// False when the headers are not complete yet or the request ended.
bool HttpsRequest::readHeaders()
{
    const qsizetype end = m_head.indexOf("\r\n\r\n");
    if (end < 0 || end > kMaxHeaderSize) {
        if (end > kMaxHeaderSize || m_head.size() > kMaxHeaderSize)
            finish(tr("The update server sent more than %1 bytes of headers.").arg(kMaxHeaderSize));
        return false;
    }
    m_headersRead = true;
    m_body = m_head.mid(end + 4);
    const QList<QByteArray> lines = m_head.left(end).split('\n');
    m_head.clear();

    const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
    bool ok = false;
    m_status = statusLine.value(1).toInt(&ok);
    if (!statusLine.value(0).startsWith("HTTP/1.") || !ok) {
        finish(tr("The update server's answer is not HTTP."));
        return false;
    }
    const QByteArray reason = lines.value(0).trimmed().split(' ').mid(2).join(' ');
    QByteArray location;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            m_contentLength = value.toLongLong(&ok);
            if (!ok || m_contentLength < 0)
                m_contentLength = -1;
        } else if (name == "location") {
            location = value;
        }
    }

    if (m_status >= 300 && m_status < 400 && !location.isEmpty()) {
        const QUrl target = m_current.resolved(QUrl::fromEncoded(location));
        if (!isHttps(target)) {
            finish(tr("The update server redirected to %1, which is not an HTTPS address.").arg(target.toString()));
            return false;
        }
        if (++m_redirects > kMaxRedirects) {
            finish(tr("The update server redirected more than %1 times.").arg(kMaxRedirects));
            return false;
        }
        qCDebug(lcFwDownload).noquote() << "redirected to" << target.toString();
        connectTo(target);
        return false;
    }
    if (m_status != 200) {
        finish(tr("Error transferring %1 - server replied: %2")
                   .arg(m_current.toString(), QString::fromLatin1(reason)));
        return false;
    }
    if (m_contentLength > m_maxBody) {
        m_tooLarge = true;
        finish(tr("The update server sent more than %1 bytes.").arg(m_maxBody));
        return false;
    }
    if (m_body.size() > m_maxBody) {
        m_tooLarge = true;
        finish(tr("The update server sent more than %1 bytes.").arg(m_maxBody));
        return false;
    }
    if (m_contentLength >= 0 && m_body.size() >= m_contentLength) {
        m_body.truncate(m_contentLength);
        finish(QString());
        return false;
    }
    return true;
}

void HttpsRequest::onDisconnected()
{
    if (m_finished)
        return;
    // What the socket still holds is read first.
    if (m_socket && m_socket->bytesAvailable() > 0)
        onReadyRead();
    if (m_finished)
        return;
    if (!m_headersRead || (m_contentLength >= 0 && m_body.size() < m_contentLength)) {
        finish(tr("The update server closed the connection before the whole answer arrived."));
        return;
    }
    finish(QString());
}

void HttpsRequest::finish(const QString &error)
{
    if (m_finished)
        return;
    m_error = error;
    if (!error.isEmpty())
        qCWarning(lcFwDownload).noquote() << m_url.toString() << ":" << error;
    abort();
    emit finished();
}
