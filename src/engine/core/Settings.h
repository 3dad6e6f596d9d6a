#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wm {

/// Named settings. The text of the defaults (flat TOML, a comment above each line) decides which exist and their kinds.
/// An unknown name or a value of the wrong kind throws.
class Settings {
public:
    enum class Kind { Flag, Integer, Text };
    struct Entry {
        std::string name, value, help;
        Kind kind;
    };

    explicit Settings(std::string_view defaults = {});

    /// Takes the values of another TOML text; `source` names it in errors.
    void Override(std::string_view toml, std::string_view source);
    void Set(std::string_view name, std::string_view value);

    const std::string& Text(std::string_view name) const;
    bool Flag(std::string_view name) const;
    int Int(std::string_view name) const;
    const std::vector<Entry>& All() const { return mEntries; }

private:
    std::size_t IndexOf(std::string_view name) const;

    std::vector<Entry> mEntries;
};

}  // namespace wm
