/*
 * Holds settings as text in a map of groups, each a map of keys, and converts to and from other
 * types at the edge. The typed getters and setters all go through getString and setString, so
 * missing entries are reported in one place. The platform's store is touched only by save() and
 * load(), which both need the names given to init(). A load() replaces unsaved changes to keys
 * that the store holds.
 */
#include "app/Settings.h"

#include <QSettings>

#include <cstdio>

Settings::Settings(const QString& organisation, const QString& application)
{
    init(organisation, application);
}

void Settings::init(const QString& organisation, const QString& application)
{
    organisation_ = organisation;
    application_ = application;
}

QString Settings::getString(const QString& group, const QString& key) const
{
    // find() adds nothing, while operator[] would create the group and so make load() read it.
    const auto entries = groups_.find(group);
    if (entries == groups_.end()) {
        std::fprintf(stderr, "No defined group[%s], can't get key[%s]. (%s, %s)\n", qPrintable(group),
                     qPrintable(key), qPrintable(organisation_), qPrintable(application_));
        return {};
    }
    const auto entry = entries->second.find(key);
    if (entry == entries->second.end()) {
        std::fprintf(stderr, "No defined key[%s] in group[%s]. (%s, %s)\n", qPrintable(key),
                     qPrintable(group), qPrintable(organisation_), qPrintable(application_));
        return {};
    }
    return entry->second;
}

bool Settings::getBool(const QString& group, const QString& key) const
{
    // Fits the "true" and "false" that setBool writes; "1" and "yes" read as false.
    return getString(group, key).startsWith('t', Qt::CaseInsensitive);
}

int Settings::getInt(const QString& group, const QString& key) const
{
    // Text that is not a whole number in the range of int, such as "2.5", also gives 0.
    return getString(group, key).toInt();
}

double Settings::getDouble(const QString& group, const QString& key) const
{
    return getString(group, key).toDouble();
}

void Settings::setString(const QString& group, const QString& key, const QString& value)
{
    // Creates the group and the key when needed, which is also how load() comes to know a group.
    groups_[group][key] = value;
}

void Settings::setBool(const QString& group, const QString& key, bool value)
{
    setString(group, key, value ? "true" : "false");
}

void Settings::setInt(const QString& group, const QString& key, int value)
{
    setString(group, key, QString::number(value));
}

void Settings::setDouble(const QString& group, const QString& key, double value)
{
    // 1234567.0 is kept as "1.23457e+06" and reads back as 1234570.
    setString(group, key, QString::number(value));
}

void Settings::save() const
{
    QSettings store(organisation_, application_);
    // Entries lie under application, group and key, and load() must open the same path. Stored
    // keys that are not cached stay untouched.
    store.beginGroup(application_);
    for (const auto& [group, entries] : groups_) {
        for (const auto& [key, value] : entries)
            store.setValue(group + '/' + key, value);
    }
}

void Settings::load()
{
    QSettings store(organisation_, application_);
    store.beginGroup(application_);
    for (auto& [group, entries] : groups_) {
        store.beginGroup(group);
        for (const QString& key : store.childKeys())
            entries[key] = store.value(key).toString();
        // Without this the next group would be looked for inside the current one.
        store.endGroup();
    }
}

void Settings::dump() const
{
    for (const auto& [group, entries] : groups_) {
        for (const auto& [key, value] : entries)
            std::printf("%s/%s=%s\n", qPrintable(group), qPrintable(key), qPrintable(value));
    }
    std::fflush(stdout);
}
