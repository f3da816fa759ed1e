#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class SettingsFile;

// Every section, key and value of a settings file at one moment, to put the file back as it was
// after a routine whose handlers store choices the user did not make.
class SettingsSnapshot {
public:
    explicit SettingsSnapshot(const SettingsFile& settings);

    // Writes back the values that changed, adds back the keys that were removed and removes the
    // keys and sections added since, saving the file once. False when the file could not be written
    // (the values are back in memory all the same).
    bool restore(SettingsFile& settings) const;

private:
    struct Value {
        QString section;
        QString key;
        QString value;
    };
    QList<Value> m_values;
    // Sections, and section + key, compared without regard to case as the file does.
    QSet<QString> m_sections;
    QSet<QString> m_keys;
};
