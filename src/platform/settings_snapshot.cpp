/*
 * Captures every section, key and string value of a settings file, then puts the file back to that
 * capture. The constructor fills two sets of case-folded names for membership tests and a list
 * that keeps the original spellings with their values. restore first erases whatever the sets
 * lack, then writes only values that are missing or differ, all inside one batch.
 */
#include "platform/settings_snapshot.h"

#include "platform/settings_file.h"

namespace {

QString keyName(const QString& section, const QString& key) {
    return section.toCaseFolded() + QLatin1Char('\n') + key.toCaseFolded();
}

} // namespace

SettingsSnapshot::SettingsSnapshot(const SettingsFile& settings) {
    for (const QString& section : settings.sections()) {
        m_sections.insert(section.toCaseFolded());
        for (const QString& key : settings.sectionKeys(section)) {
            m_keys.insert(keyName(section, key));
            m_values.append({section, key, settings.readString(section, key, {})});
        }
    }
}

bool SettingsSnapshot::restore(SettingsFile& settings) const {
    SettingsBatch batch(settings);
    bool stored = true;
    for (const QString& section : settings.sections()) {
        // A section missing from the snapshot is erased whole, so its keys are never visited one
        // by one.
        if (!m_sections.contains(section.toCaseFolded())) {
            stored &= settings.eraseSection(section);
            continue;
        }
        for (const QString& key : settings.sectionKeys(section))
            if (!m_keys.contains(keyName(section, key))) stored &= settings.deleteKey(section, key);
    }
    for (const Value& value : m_values)
        if (!settings.valueExists(value.section, value.key) ||
            settings.readString(value.section, value.key, {}) != value.value)
            stored &= settings.writeString(value.section, value.key, value.value);
    // The batch is finished even after a failed write, and the result is true only when both
    // succeed.
    return batch.finish() && stored;
}
