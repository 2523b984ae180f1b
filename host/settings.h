#pragma once
// The seam behind the user's settings: the GUI keeps them in ~/.config/kazuyomi/
// kazuyomi.conf, tests in memory. Keys are "group/name", values texts.

#include <string>
#include <string_view>

class Settings {
  public:
    virtual ~Settings() = default;
    // The value of key; fallback when it is not set.
    virtual std::string value(std::string_view key, std::string_view fallback) = 0;
    // Stores value under key. False when it could not be stored (the file cannot be
    // written), in which case the setting keeps its old value.
    virtual bool setValue(std::string_view key, std::string_view value) = 0;
};

// Installs the settings used from now on; nullptr restores the default, which has no
// values and stores none. The settings must outlive their installation.
void setSettings(Settings* settings);
Settings& settings();
