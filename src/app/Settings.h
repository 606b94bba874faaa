#pragma once

#include <QString>

#include <map>

/// A cache of text settings in groups, which can be saved to and reloaded from the platform's store.
/// The program's own settings do not pass through it; they are in SettingsTable.h.
class Settings
{
public:
    Settings() = default;
    Settings(const QString& organisation, const QString& application);
    virtual ~Settings() = default;

    void init(const QString& organisation, const QString& application);

    /// A missing entry is reported on standard error and reads as empty, false or 0.
    [[nodiscard]] QString getString(const QString& group, const QString& key) const;
    /// True for any text that begins with 't' or 'T'.
    [[nodiscard]] bool getBool(const QString& group, const QString& key) const;
    [[nodiscard]] int getInt(const QString& group, const QString& key) const;
    [[nodiscard]] double getDouble(const QString& group, const QString& key) const;

    void setString(const QString& group, const QString& key, const QString& value);
    void setBool(const QString& group, const QString& key, bool value);
    void setInt(const QString& group, const QString& key, int value);
    /// Keeps six significant digits.
    void setDouble(const QString& group, const QString& key, double value);

    void save() const;
    /// Reads only the groups that are already cached. Keys that the store lacks keep their values.
    void load();
    /// Lists every entry on standard output.
    void dump() const;

private:
    std::map<QString, std::map<QString, QString>> groups_;
    QString organisation_;
    QString application_;
};
