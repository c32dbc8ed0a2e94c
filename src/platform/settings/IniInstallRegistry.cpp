#include "settings/IniInstallRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>

#include "PlatformText.h"

namespace tessaly {

namespace {

// The key path's components, each made safe as one QSettings group name.
// Nothing when a component is empty ("Software\\Kindlewood"), which names
// no key.
std::optional<QStringList> GroupsOf(const std::string& keyPath) {
  const QStringList parts = DecodeAnsi(keyPath).split(QLatin1Char('\\'));
  QStringList groups;
  for (QString part : parts) {
    if (part.isEmpty()) return std::nullopt;
    part.replace(QLatin1Char('%'), QStringLiteral("%25"));
    part.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    groups.append(part);
  }
  return groups;
}

// A value name made safe as one QSettings key.
QString KeyOf(const std::string& valueName) {
  QString key = DecodeAnsi(valueName);
  key.replace(QLatin1Char('%'), QStringLiteral("%25"));
  key.replace(QLatin1Char('/'), QStringLiteral("%2F"));
  key.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
  return key;
}

// A name as it is stored, or nothing when no entry of `names` matches it.
std::optional<QString> MatchIgnoringCase(const QStringList& names, const QString& wanted) {
  for (const QString& name : names) {
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
  }
  return std::nullopt;
}

// The value under the groups from `depth` on. Groups and value names match
// without regard to case; when several spellings of a group exist, each is
// searched.
std::optional<std::string> FindValue(QSettings& settings, const QStringList& groups, qsizetype depth,
                                     const QString& key) {
  if (depth == groups.size()) {
    const std::optional<QString> stored = MatchIgnoringCase(settings.childKeys(), key);
    if (!stored) return std::nullopt;
    const QVariant value = settings.value(*stored);
    if (!value.isValid()) return std::nullopt;
    return EncodeAnsi(VariantText(value));
  }
  for (const QString& group : settings.childGroups()) {
    if (group.compare(groups[depth], Qt::CaseInsensitive) != 0) continue;
    settings.beginGroup(group);
    std::optional<std::string> found = FindValue(settings, groups, depth + 1, key);
    settings.endGroup();
    if (found) return found;
  }
  return std::nullopt;
}

IoError ErrorOf(const QSettings& settings) {
  switch (settings.status()) {
    case QSettings::NoError:
      return {};
    case QSettings::AccessError:
      return IoError{EACCES, "The registry file could not be written (access denied)"};
    case QSettings::FormatError:
      return IoError{EIO, "The registry file is damaged"};
  }
  return IoError{EIO, "The registry file could not be written"};
}

}  // namespace

std::filesystem::path IniInstallRegistry::FilePath() {
  const QString fromEnvironment = qEnvironmentVariable(PathVariable);
  if (!fromEnvironment.isEmpty()) return PathFromQString(fromEnvironment);
  const QString configDirectory = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return PathFromQString(configDirectory) / "kindlewood" / "registry.ini";
}

std::optional<std::string> IniInstallRegistry::QueryValue(const std::string& keyPath,
                                                          const std::string& valueName) {
  const QString file = QStringFromPath(FilePath());
  if (!QFileInfo(file).isFile()) return std::nullopt;
  const std::optional<QStringList> groups = GroupsOf(keyPath);
  if (!groups || valueName.empty()) return std::nullopt;

  QSettings settings(file, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return std::nullopt;
  return FindValue(settings, *groups, 0, KeyOf(valueName));
}

IoError IniInstallRegistry::SetValue(const std::string& keyPath, const std::string& valueName,
                                     const std::string& value) {
  const std::optional<QStringList> groups = GroupsOf(keyPath);
  if (!groups || valueName.empty()) return IoError{EINVAL, "Not a registry key path or value name"};
  const QString file = QStringFromPath(FilePath());
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
    return IoError{EACCES, "The directory of the registry file could not be made"};
  }
  QSettings settings(file, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return ErrorOf(settings);
  for (const QString& group : *groups) {
    // Keep the spelling of a group that exists in another case.
    settings.beginGroup(MatchIgnoringCase(settings.childGroups(), group).value_or(group));
  }
  const QString name = KeyOf(valueName);
  settings.setValue(MatchIgnoringCase(settings.childKeys(), name).value_or(name), DecodeAnsi(value));
  settings.sync();
  return ErrorOf(settings);
}

}  // namespace tessaly
