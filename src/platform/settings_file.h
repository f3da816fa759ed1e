#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// The settings file: Windows-ini behaviour over SimpleIni. Sections and keys are compared without
// regard to case and keep their order; every write is saved to the file at once, but while a
// SettingsBatch lives (a routine that changes many values) once at its end; keys may be full paths
// (section "Files"). Booleans are stored "1" or "0"; readers always take a default.
class SettingsFile {
public:
    // Loads the file when it exists; a missing file starts empty and is created at the first write.
    // A file larger than maximumFileSize is not read: the settings start empty in memory and the
    // file is never written (isTooLarge()), so that it is neither lost nor holding the start up.
    explicit SettingsFile(const QString& path);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const QString& path() const;

    static constexpr qint64 maximumFileSize = 1024 * 1024;
    bool isTooLarge() const;

    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    // A value that is no whole number within ±storedIntegerLimit (platform/bounded_integer.h) reads
    // as the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    // Each write saves the file; false when the file could not be written or is too large to be read
    // (the value stays in memory)
    // or when the section or key is one the ini format cannot hold (line break, "=" in a key, "]" in a
    // section, leading or trailing blanks), which is then not stored.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);

    // Whether the ini format can hold the text as a key: written, it reads back as the same key.
    static bool canHoldKey(const QString& key);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    // The keys of a section, in file order (empty for a missing section).
    QStringList sectionKeys(const QString& section) const;
    QStringList sections() const;
    // Removing saves the file; false when it could not be written. Removing what is absent succeeds.
    bool deleteKey(const QString& section, const QString& key);
    bool eraseSection(const QString& section);

private:
    friend class SettingsBatch;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Holds back the saves of the writes and removals made while it lives, then saves the file once:
// rewriting a file of a megabyte for each of many changes would hold the start up for seconds.
// Meanwhile a write or removal that is stored returns true; the save's own result comes from
// finish(). Batches may nest: the outermost one saves.
class SettingsBatch {
public:
    explicit SettingsBatch(SettingsFile& settings);
    // Saves what finish() has not saved yet.
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

    // Ends the batch: saves the changes (the outermost batch only); false when the file could not be
    // written or is too large to be read. True when nothing changed.
    bool finish();

private:
    SettingsFile& m_settings;
    bool m_open = true;
};
