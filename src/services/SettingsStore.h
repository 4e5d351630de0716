#pragma once
// The per-user store of text values by section and key. Every read names a
// default that stands in for a missing section or key.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velunor {

using KeyValueList = std::vector<std::pair<std::string, std::string>>;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::string get(std::string_view section, std::string_view key,
                            std::string_view defaultValue) const = 0;
    // Creates or replaces the value; false when it could not be stored.
    virtual bool save(std::string_view section, std::string_view key, std::string_view value) = 0;
    virtual bool deleteSection(std::string_view section) = 0;
    // The section's keys in the store's order; empty when the section is missing.
    virtual KeyValueList getAll(std::string_view section) const = 0;
    // Runs `change` on the stored values as one step under the store's lock:
    // what it reads is what is stored now, and no other copy of the program
    // saves in between. `change` reaches the values only through the store it
    // is given. False when the values could not be read or the result could
    // not be stored; the store is then as it was.
    virtual bool update(const std::function<void(SettingsStore&)>& change) = 0;
};

} // namespace velunor
