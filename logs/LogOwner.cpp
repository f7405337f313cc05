#include "LogOwner.h"

#include "LogFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>

using nlohmann::json;

namespace {

// The index is a few lines per log; anything far larger is not ours.
constexpr qint64 kMaxIndexSize = 64 * 1024 * 1024;

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// "<country>-<number>" of any country.
bool isRegistration(QStringView text)
{
    const qsizetype dash = text.lastIndexOf(QLatin1Char('-'));
    return dash >= 0 && allDigits(text.mid(dash + 1));
}

// The date part: a date or the no-date text, then maybe "(<copy>)"; no
// other brackets, so no other device's name or registration hides in it.
bool isDatePart(QStringView text)
{
    if (text.endsWith(QLatin1Char(')'))) {
        const qsizetype open = text.lastIndexOf(QLatin1Char('('));
        if (open < 0 || !allDigits(text.mid(open + 1, text.size() - open - 2)))
            return false;
        text = text.left(open);
    }
    return !text.isEmpty() && !text.contains(QLatin1Char('(')) && !text.contains(QLatin1Char(')'));
}

QString indexPath(const QString &folder)
{
    return folder + QLatin1Char('/') + QLatin1String(kLogFolderIndexName);
}

} // namespace

QString logFileRegistration(const QString &country, std::uint16_t number)
{
    QString text = sanitizeFileNameComponent(country);
    if (text.isEmpty())
        text = QStringLiteral("None");
    return QStringLiteral("%1-%2").arg(text, QString::number(number));
}

std::optional<LogFileName> parseLogFileName(const QString &fileName, const LogOwner &owner)
{
    QStringView rest(fileName);
    // Up to the extension, which follows the session number.
    rest = rest.left(rest.indexOf(QLatin1Char('.'), std::max<qsizetype>(0, rest.lastIndexOf(QLatin1Char('_')))));
    if (!owner.name.isEmpty()) {
        const QString prefix = sanitizeFileNameComponent(owner.name) + QLatin1String("_(");
        if (!rest.startsWith(prefix))
            return std::nullopt;
        rest = rest.mid(prefix.size());
        const qsizetype close = rest.indexOf(QLatin1String(")_"));
        if (close < 0)
            return std::nullopt;
        const QStringView registration = rest.left(close);
        if (owner.hasRegistration() ? registration != logFileRegistration(owner.country, owner.number)
                                    : !isRegistration(registration))
            return std::nullopt;
        rest = rest.mid(close + 2);
        const qsizetype last = rest.lastIndexOf(QLatin1Char('_'));
        if (last < 0 || !isDatePart(rest.left(last)))
            return std::nullopt;
    }
    QStringView number = rest.mid(rest.lastIndexOf(QLatin1Char('_')) + 1);
    LogFileName name;
    if (number.endsWith(QLatin1Char('x'))) {
        name.complete = false;
        number.chop(1);
    }
    if (!allDigits(number))
        return std::nullopt;
    bool ok = false;
    name.session = number.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return name;
}

std::optional<LogFileName> ownedLogFileName(const QString &fileName, const LogOwner &owner,
                                            const LogFolderIndex &index)
{
    if (const std::optional<LogFolderIndex::Entry> entry = index.entry(fileName)) {
        if (!(entry->owner == owner))
            return std::nullopt;
        return parseLogFileName(fileName, LogOwner{});
    }
    return parseLogFileName(fileName, owner);
}

LogFolderIndex::LogFolderIndex(const QString &folder) : m_folder(folder)
{
    QFile file(indexPath(folder));
    if (folder.isEmpty() || !file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxIndexSize) {
        qCWarning(lcLogFile).noquote() << "The log index" << QDir::toNativeSeparators(file.fileName()) << "cannot be read";
        return;
    }
    try {
        const json document = json::parse(file.readAll().toStdString());
        for (const auto &[name, value] : document.at("files").items()) {
            Entry entry;
            entry.owner.name = QString::fromStdString(value.at("device").get<std::string>());
            entry.owner.country = QString::fromStdString(value.at("country").get<std::string>());
            entry.owner.number = value.at("number").get<std::uint16_t>();
            entry.deviceSession = value.at("session").get<std::uint32_t>();
            m_entries.insert(QString::fromStdString(name), entry);
        }
    } catch (const std::exception &e) {
        m_entries.clear();
        qCWarning(lcLogFile).noquote() << "The log index" << QDir::toNativeSeparators(file.fileName())
                             << "is not readable:" << e.what();
    }
}

std::optional<LogFolderIndex::Entry> LogFolderIndex::entry(const QString &fileName) const
{
    const auto it = m_entries.constFind(fileName);
    if (it == m_entries.constEnd())
        return std::nullopt;
    return *it;
}

void LogFolderIndex::removeOwner(const LogOwner &owner)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->owner == owner)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

bool LogFolderIndex::save() const
{
    json files = json::object();
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it) {
        files[it.key().toStdString()] = {{"device", it->owner.name.toStdString()},
                                         {"country", it->owner.country.toStdString()},
                                         {"number", it->owner.number},
                                         {"session", it->deviceSession}};
    }
    const std::string text = json{{"files", files}}.dump(1, ' ', false, json::error_handler_t::replace);
    QSaveFile file(indexPath(m_folder));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !file.commit()) {
        qCWarning(lcLogFile).noquote() << "The log index" << QDir::toNativeSeparators(file.fileName())
                             << "cannot be written:" << file.errorString();
        return false;
    }
    return true;
}
