#pragma once

// Whose log files are whose: a device is told apart by its name and its
// registration (country and number) as every log file name carries them,
// "<name>_(<country>-<number>)_<date>_<session>", and a logs folder keeps a
// small index of the files this program wrote there with the device
// session each holds.

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

// A device as its log files name it. A registration without a country and
// with number 0 is unset: such a device owns the files of its name whatever
// registration they carry.
struct LogOwner
{
    QString name;
    QString country;
    std::uint16_t number = 0;

    bool hasRegistration() const { return number != 0 || !country.isEmpty(); }
    bool operator==(const LogOwner &other) const
    {
        return name == other.name && country == other.country && number == other.number;
    }
};

// The registration part of a log file name: "<country>-<number>", the
// country made fit for a file name, "None" for a missing one.
QString logFileRegistration(const QString &country, std::uint16_t number);

// A log file name taken apart on its own delimiters: the device session
// number it ends in, and whether it is the incomplete ("x") log.
struct LogFileName
{
    std::uint32_t session = 0;
    bool complete = true;
};
// The name's session when the file is a log of owner: the name starts with
// the owner's name (made fit for a file name) followed by "_(", then a
// registration, ")_", a date (or the no-date text) with an optional copy
// number in brackets, "_" and the session number with an optional "x".
// With an unset registration any registration matches; with an empty owner
// name every log file name does.
std::optional<LogFileName> parseLogFileName(const QString &fileName, const LogOwner &owner);

// The files this program wrote into one logs folder with the device and
// device session each holds, kept in the folder as a hidden file
// (kLogFolderIndexName) so that it holds across restarts. A file the index
// does not know was written by an earlier version or by hand.
class LogFolderIndex
{
public:
    struct Entry
    {
        LogOwner owner;
        std::uint32_t deviceSession = 0;
    };

    // Reads the index of the folder; a missing or unreadable one is empty.
    explicit LogFolderIndex(const QString &folder);

    std::optional<Entry> entry(const QString &fileName) const;
    void insert(const QString &fileName, const Entry &entry) { m_entries.insert(fileName, entry); }
    void remove(const QString &fileName) { m_entries.remove(fileName); }
    // Forgets every file of owner (its device cleared its logs, so its
    // session numbers start again).
    void removeOwner(const LogOwner &owner);
    const QHash<QString, Entry> &entries() const { return m_entries; }

    // Writes the index back; false (and a diagnostics line) when it cannot.
    bool save() const;

private:
    QString m_folder;
    QHash<QString, Entry> m_entries;
};

inline constexpr char kLogFolderIndexName[] = ".gearwarden-logs.json";

// The name of a log file of owner's in the folder of index: a file the index
// knows is the log of the device it names (whatever registration its name
// carries: the one the race was run under); any other by its name
// (parseLogFileName).
std::optional<LogFileName> ownedLogFileName(const QString &fileName, const LogOwner &owner,
                                            const LogFolderIndex &index);
