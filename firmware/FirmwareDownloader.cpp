#include "FirmwareDownloader.h"

#include "Firmware.h"
#include "FirmwareLogging.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <optional>
#include <utility>

namespace {

// "major.minor[.anything]": the first two parts as decimal numbers (a part
// that is no number counts 0); fewer than two parts is no version.
std::optional<QVersionNumber> parseVersion(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return std::nullopt;
    return QVersionNumber(parts.at(0).toInt(), parts.at(1).toInt());
}

std::optional<FirmwareType> parseType(const QString &text)
{
    if (text == QLatin1String("main"))
        return FirmwareType::Main;
    if (text == QLatin1String("bootloader"))
        return FirmwareType::Bootloader;
    if (text == QLatin1String("esc"))
        return FirmwareType::Esc;
    return std::nullopt;
}

} // namespace

FirmwareDownload::FirmwareDownload(const FirmwareInfo &info) : m_info(info) {}

FirmwareDownload::~FirmwareDownload() = default;

std::unique_ptr<Firmware> FirmwareDownload::takeFirmware()
{
    return std::move(m_firmware);
}

void FirmwareDownload::finishLoaded(std::unique_ptr<Firmware> firmware)
{
    m_firmware = std::move(firmware);
    m_finished = true;
    emit loaded();
}

void FirmwareDownload::finishFailed(const QString &message)
{
    m_errorString = message;
    m_finished = true;
    emit failed(message);
}

QUrl FirmwareDownloader::indexUrl()
{
    QString server = qEnvironmentVariable(kUpdateServerVariable).trimmed();
    if (server.isEmpty())
        server = QString::fromLatin1(kDefaultUpdateServer);
    return QUrl(QStringLiteral("https://%1/upd-fw.json").arg(server));
}

FirmwareDownloader::FirmwareDownloader(QObject *parent) : QObject(parent) {}

FirmwareDownloader::~FirmwareDownloader() = default;

void FirmwareDownloader::setDeadlines(const Deadlines &index, const Deadlines &package)
{
    m_indexDeadlines = index;
    m_packageDeadlines = package;
}

void FirmwareDownloader::refresh()
{
    if (m_indexState == IndexRequested)
        return;
    m_indexState = IndexRequested;
    m_firmwareList.clear();

    auto *request = new HttpsRequest(indexUrl(), kMaxIndexSize, m_indexDeadlines, this);
    connect(request, &HttpsRequest::finished, this, [this, request] { onIndexFinished(request); });
    request->start();
}

std::unique_ptr<FirmwareDownload> FirmwareDownloader::download(const FirmwareInfo &info)
{
    std::unique_ptr<FirmwareDownload> download(new FirmwareDownload(info));
    const QUrl url(info.url, QUrl::TolerantMode);
    auto *request = new HttpsRequest(url, Firmware::kMaxPackageSize, m_packageDeadlines, this);
    m_downloads.insert(request, PendingDownload{info, download.get()});
    connect(request, &HttpsRequest::finished, this, [this, request] { onDownloadFinished(request); });
    // A package at any other address (http, file, no scheme) is never
    // opened: the request refuses it and finishes from the event loop.
    if (!HttpsRequest::isHttps(url))
        qCWarning(lcFwDownload).noquote() << "package refused:" << info.url << "is not an HTTPS address";
    request->start();
    return download;
}

void FirmwareDownloader::fail(const QString &text)
{
    m_errorString = text;
    qCWarning(lcFwDownload).noquote() << text;
    emit error();
}

void FirmwareDownloader::failIndex(const QString &text)
{
    m_indexState = NoIndex;
    fail(text);
    emit refreshFailed();
}

void FirmwareDownloader::failDownload(HttpsRequest *request, const QString &text)
{
    const PendingDownload pending = m_downloads.take(request);
    fail(text);
    if (pending.download)
        pending.download->finishFailed(text);
}

void FirmwareDownloader::onIndexFinished(HttpsRequest *request)
{
    request->deleteLater();
    if (request->bodyTooLarge()) {
        qCWarning(lcFwDownload) << "update index cut off, limit" << kMaxIndexSize;
        failIndex(tr("Update index refused: the server sent more than %1 bytes.").arg(kMaxIndexSize));
        return;
    }
    if (!request->errorString().isEmpty()) {
        failIndex(request->errorString());
        return;
    }
    readIndex(request->body());
}

void FirmwareDownloader::readIndex(const QByteArray &body)
{
    if (body.size() > kMaxIndexSize) {
        failIndex(tr("Update index refused: the server sent more than %1 bytes.").arg(kMaxIndexSize));
        return;
    }

    // The index is logged by its size and entry count: its body may be
    // anything a server sends.
    m_lastReply = body;
    qCDebug(lcFwDownload).noquote() << QStringLiteral("response: ") + QString::number(m_lastReply.size());

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(m_lastReply, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        failIndex(QStringLiteral("Error parsing update firmware info: %1").arg(parseError.errorString()));
        return;
    }
    if (!document.isArray()) {
        failIndex(tr("Incorrect remote data format.\nExpected array."));
        return;
    }
    const QJsonArray array = document.array();
    if (array.isEmpty()) {
        failIndex(tr("Incorrect remote data. No firmware info received"));
        return;
    }
    qCDebug(lcFwDownload) << "entries:" << array.size();
    if (array.size() > kMaxIndexEntries) {
        failIndex(tr("Update index refused: %1 entries, more than %2.").arg(array.size()).arg(kMaxIndexEntries));
        return;
    }

    parseIndex(array);
    qCDebug(lcFwDownload) << "Loaded" << m_firmwareList.size();
    m_indexState = IndexLoaded;
    emit refreshFinished();
}

void FirmwareDownloader::parseIndex(const QJsonArray &array)
{
    for (qsizetype i = 0; i < array.size(); ++i) {
        qCDebug(lcFwDownload) << "Parsing remote firmware data" << i;
        const QJsonObject object = array.at(i).toObject();
        if (object.isEmpty()) {
            qCWarning(lcFwDownload) << "Failed to parse data. Empty Object";
            continue;
        }

        FirmwareInfo info;
        const QString typeText = object.value(QLatin1String("firmware_type")).toString();
        const std::optional<FirmwareType> type = parseType(typeText);
        if (!type) {
            qCWarning(lcFwDownload) << "Failed to parse data. Incorrect firmware type:" << typeText;
            continue;
        }
        info.type = *type;
        info.description = object.value(QLatin1String("description")).toString().trimmed();
        info.name = object.value(QLatin1String("name")).toString();
        info.url = object.value(QLatin1String("url")).toString();
        if (!HttpsRequest::isHttps(QUrl(info.url, QUrl::TolerantMode)))
            qCWarning(lcFwDownload).noquote() << "entry" << i << "names a package at" << info.url
                                              << ", which is not an HTTPS address: it will not be fetched";
        info.hash = QByteArray::fromHex(object.value(QLatin1String("hash")).toString().toLatin1());

        const auto readVersion = [&object](const char *key, const char *failure, QVersionNumber &version) {
            const QString text = object.value(QLatin1String(key)).toString();
            const std::optional<QVersionNumber> parsed = parseVersion(text);
            if (!parsed)
                qCWarning(lcFwDownload) << failure << text;
            version = parsed.value_or(QVersionNumber());
            return parsed.has_value();
        };
        if (!readVersion("hardware_version", "Failed to parse data. Incorrect hardware version", info.hardwareVersion)
            || !readVersion("firmware_version", "Failed to parse data. Incorrect firmware version",
                            info.firmwareVersion))
            continue;

        const QString dateText = object.value(QLatin1String("firmware_date")).toString();
        const QDate date = QDate::fromString(dateText, QStringLiteral("dd.MM.yyyy"));
        if (!date.isValid()) {
            qCWarning(lcFwDownload) << "Failed to parse data. Incorrect firmware date" << dateText;
            continue;
        }
        info.date = QDateTime(date, QTime(0, 0));

        m_firmwareList.append(info);
    }
}

void FirmwareDownloader::onDownloadFinished(HttpsRequest *request)
{
    request->deleteLater();
    const QByteArray body = request->body();
    const PendingDownload pending = m_downloads.value(request);

    if (request->refusedScheme()) {
        failDownload(request, tr("Firmware file refused: the update index names it at %1, which is not an HTTPS "
                                 "address.")
                                  .arg(pending.info.url));
        return;
    }
    if (request->bodyTooLarge()) {
        qCWarning(lcFwDownload) << "package cut off, limit" << Firmware::kMaxPackageSize;
        failDownload(request, tr("Firmware file refused: the server sent more than %1 bytes.")
                                  .arg(Firmware::kMaxPackageSize));
        return;
    }
    if (!request->errorString().isEmpty()) {
        failDownload(request, tr("Error loading firmware file: %1").arg(request->errorString()));
        return;
    }

    if (QCryptographicHash::hash(body, QCryptographicHash::Sha1) != pending.info.hash) {
        failDownload(request, tr("Firmware file corrupted, can't update"));
        return;
    }

    auto firmware = std::make_unique<Firmware>(body, pending.info.url);
    if (!firmware->isLoaded()) {
        failDownload(request, firmware->statusText());
        return;
    }
    m_downloads.remove(request);
    if (!pending.download) {
        qCDebug(lcFwDownload) << "the window that asked for" << pending.info.name << "is gone; package dropped";
        return;
    }
    pending.download->finishLoaded(std::move(firmware));
}
