/*
 * Keeps a settings file in a SimpleIni object in memory and writes the whole file back after
 * changes. Reads convert names to UTF-8 and fall back to the caller's default. Writes and removals
 * update the object, then go through Impl::save(), which refuses while the file is too large, only
 * marks the change while batchDepth is above zero, and otherwise rewrites the file through
 * QSaveFile. SettingsBatch raises batchDepth for its life, and the outermost batch's finish()
 * writes once if a change was marked unsaved.
 */
#include "platform/settings_file.h"

#include "platform/bounded_integer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <string>

namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A name the ini format cannot hold would come back as another name (or as several lines) at the
// next load, so writes refuse it instead of corrupting the file.
bool isStorableSection(const QString& section) {
    // Example: "Main" is storable; " Main", "a]b" and a blank name are not.
    return !section.trimmed().isEmpty() && section == section.trimmed() && !section.contains(u']') &&
           !section.contains(u'\n') && !section.contains(u'\r');
}

bool isStorableKey(const QString& key) {
    // Keys also may not hold "=" nor start with "[", ";" or "#", which would read back as a
    // section header or a comment; "Path=x" and ";note" are refused.
    return !key.trimmed().isEmpty() && key == key.trimmed() && !key.contains(u'=') && !key.contains(u'\n') &&
           !key.contains(u'\r') && !key.startsWith(u'[') && !key.startsWith(u';') && !key.startsWith(u'#');
}

QStringList inLoadOrder(CSimpleIniA::TNamesDepend names) {
    // Sorting by LoadOrder gives the order in which the entries were loaded or added.
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList result;
    for (const auto& entry : names)
        result.append(QString::fromUtf8(entry.pItem));
    return result;
}

} // namespace

struct SettingsFile::Impl {
    QString path;
    bool tooLarge = false;
    // UTF-8, one value per key, values with line breaks kept whole.
    CSimpleIniA ini{true, false, true};

    // The number of live SettingsBatch objects; saves are deferred while it is above zero.
    int batchDepth = 0;
    // Set by a deferred save and cleared by each write; the outermost batch writes only when it is
    // set.
    bool unsaved = false;
    // Whether the file holds what memory holds since the last save: a write that changes nothing
    // then leaves the file alone, while one after a failed save tries again.
    bool saved = true;

    bool save() {
        // A too-large file is never written and the change is not marked either, so a batch ending
        // later has nothing to write.
        if (tooLarge) return false;
        if (batchDepth > 0) {
            unsaved = true;
            return true;
        }
        return write();
    }

    bool write() {
        unsaved = false;
        saved = writeFile();
        return saved;
    }

    bool writeFile() const {
        std::string content;
        if (ini.Save(content) < 0) return false;
        // The folder is created first, so a first write into a missing folder can succeed.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // QSaveFile writes elsewhere and replaces the target only at commit, so a failed or short
        // write leaves the old file whole.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return false;
        if (file.write(content.data(), qint64(content.size())) != qint64(content.size())) {
            file.cancelWriting();
            return false;
        }
        return file.commit();
    }
};

SettingsFile::SettingsFile(const QString& path) : d(std::make_unique<Impl>()) {
    d->path = path;
    d->ini.SetUnicode(true);
    // Lines are written as key=value without spaces around the sign.
    d->ini.SetSpaces(false);
    QFile file(path);
    // A missing file has size 0 and fails to open, so the settings start empty without counting as
    // too large.
    d->tooLarge = file.size() > maximumFileSize;
    if (!d->tooLarge && file.open(QIODevice::ReadOnly)) {
        // The read is capped at maximumFileSize as well.
        const QByteArray content = file.read(maximumFileSize);
        d->ini.LoadData(content.constData(), size_t(content.size()));
    }
}

SettingsFile::~SettingsFile() = default;

const QString& SettingsFile::path() const {
    return d->path;
}

bool SettingsFile::isTooLarge() const {
    return d->tooLarge;
}

QString SettingsFile::readString(const QString& section, const QString& key,
                                 const QString& defaultValue) const {
    const char* value = d->ini.GetValue(utf8(section).c_str(), utf8(key).c_str(), nullptr);
    return value ? QString::fromUtf8(value) : defaultValue;
}

int SettingsFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    bool ok = false;
    // Surrounding blanks are ignored: " 42 " reads 42, while "4.2", an empty value or a number
    // outside the stored limit gives the default.
    const qint64 value = readString(section, key, QString()).trimmed().toLongLong(&ok);
    return ok && isWithinStoredLimit(value) ? int(value) : defaultValue;
}

bool SettingsFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    const QString value = readString(section, key, QString()).trimmed();
    // "TRUE" and "1" read true, "0" and "false" read false, and "yes" or a missing key gives the
    // default.
    if (value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0) return true;
    if (value == u"0" || value.compare(u"false", Qt::CaseInsensitive) == 0) return false;
    return defaultValue;
}

bool SettingsFile::writeString(const QString& section, const QString& key, const QString& value) {
    if (!isStorableSection(section) || !canHoldKey(key)) return false;
    const std::string sectionName = utf8(section);
    const std::string keyName = utf8(key);
    const std::string text = utf8(value);
    // Storing the value already held keeps the section's and the key's names and places: the file
    // would come out the same.
    const char* current = d->ini.GetValue(sectionName.c_str(), keyName.c_str(), nullptr);
    // After a failed save, saved is false and the write goes on, so the save is tried again; a
    // too-large file also goes on and gets false from save().
    if (current && text == current && d->saved && !d->tooLarge) return true;
    d->ini.SetValue(sectionName.c_str(), keyName.c_str(), text.c_str());
    return d->save();
}

bool SettingsFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool SettingsFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SettingsFile::canHoldKey(const QString& key) {
    return isStorableKey(key);
}

bool SettingsFile::sectionExists(const QString& section) const {
    return d->ini.GetSection(utf8(section).c_str()) != nullptr;
}

bool SettingsFile::valueExists(const QString& section, const QString& key) const {
    return d->ini.GetValue(utf8(section).c_str(), utf8(key).c_str(), nullptr) != nullptr;
}

QStringList SettingsFile::sectionKeys(const QString& section) const {
    CSimpleIniA::TNamesDepend keys;
    d->ini.GetAllKeys(utf8(section).c_str(), keys);
    return inLoadOrder(std::move(keys));
}

QStringList SettingsFile::sections() const {
    CSimpleIniA::TNamesDepend names;
    d->ini.GetAllSections(names);
    return inLoadOrder(std::move(names));
}

bool SettingsFile::deleteKey(const QString& section, const QString& key) {
    // Delete returns false when nothing matched, which counts as success without a save; the false
    // argument keeps the section even when its last key goes.
    if (!d->ini.Delete(utf8(section).c_str(), utf8(key).c_str(), false)) return true;
    return d->save();
}

bool SettingsFile::eraseSection(const QString& section) {
    // A null key removes the whole section with its keys.
    if (!d->ini.Delete(utf8(section).c_str(), nullptr)) return true;
    return d->save();
}

SettingsBatch::SettingsBatch(SettingsFile& settings) : m_settings(settings) {
    ++m_settings.d->batchDepth;
}

SettingsBatch::~SettingsBatch() {
    finish();
}

bool SettingsBatch::finish() {
    // m_open makes finish() act once, so the destructor after an explicit finish() neither lowers
    // the depth twice nor writes again.
    if (!m_open) return true;
    m_open = false;
    SettingsFile::Impl& file = *m_settings.d;
    // An inner batch, or one during which no save was deferred, ends without writing.
    if (--file.batchDepth > 0 || !file.unsaved) return true;
    return file.write();
}
