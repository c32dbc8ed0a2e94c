#include "settings/QtSettingsStore.h"

#include <QSettings>
#include <cerrno>

#include "PlatformText.h"

namespace tessaly {

namespace {

// Keys are used as given: a section or key holding '/' or '\' would
// otherwise name a sub-group, so those are escaped.
QString SettingsName(const std::string& text) {
  QString name = DecodeAnsi(text);
  name.replace(QLatin1Char('%'), QStringLiteral("%25"));
  name.replace(QLatin1Char('/'), QStringLiteral("%2F"));
  name.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
  return name;
}

QString KeyName(const std::string& section, const std::string& key) {
  return SettingsName(section) + QLatin1Char('/') + SettingsName(key);
}

IoError ErrorOf(QSettings::Status status) {
  switch (status) {
    case QSettings::NoError:
      return {};
    case QSettings::AccessError:
      return IoError{EACCES, "The settings store could not be written (access denied)"};
    case QSettings::FormatError:
      return IoError{EIO, "The settings store is damaged"};
  }
  return IoError{EIO, "The settings store could not be written"};
}

}  // namespace

std::string QtSettingsStore::Read(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& defaultValue) {
  return ReadChecked(application, section, key, defaultValue).value;
}

SettingsStore::Checked QtSettingsStore::ReadChecked(const std::string& application, const std::string& section,
                                                    const std::string& key, const std::string& defaultValue) {
  QSettings settings(QString::fromLatin1(Organisation), DecodeAnsi(application));
  if (settings.status() != QSettings::NoError) return {defaultValue, true};
  const QVariant value = settings.value(KeyName(section, key));
  if (!value.isValid()) return {defaultValue, false};
  return {EncodeAnsi(VariantText(value)), false};
}

IoError QtSettingsStore::Write(const std::string& application, const std::string& section, const std::string& key,
                               const std::string& value) {
  QSettings settings(QString::fromLatin1(Organisation), DecodeAnsi(application));
  settings.setValue(KeyName(section, key), DecodeAnsi(value));
  settings.sync();
  return ErrorOf(settings.status());
}

}  // namespace tessaly
