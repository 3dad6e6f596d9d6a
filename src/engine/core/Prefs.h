#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace wm {

/// The key-value store. Every write is on disk when it returns; a failed one is logged and holds for this run only.
/// A value of another type than the one asked for reads as absent.
class Prefs {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A damaged file is set aside and a new one begun. Throws when no store can be opened at all.
    explicit Prefs(const std::filesystem::path& file);

    /// Where a damaged file was moved to when the store opened; empty if all was well.
    const std::filesystem::path& SetAsideFile() const { return mSetAsideFile; }

    bool Has(std::string_view key) const { return mValues.contains(key); }
    int GetInt(std::string_view key, int absent = 0) const;
    float GetFloat(std::string_view key, float absent = 0) const;
    std::string GetString(std::string_view key, std::string_view absent = {}) const;
    const Values& All() const { return mValues; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Erase(std::string_view key);
    void EraseAll();

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    int Open(const std::filesystem::path& file);
    int ReadAll();
    void SetAside(const std::filesystem::path& file);
    void Set(std::string_view key, Value value);
    bool Write(const char* sql, std::string_view key = {}, const Value* value = nullptr);
    template <class T>
    T Get(std::string_view key, T absent) const;

    std::unique_ptr<sqlite3, Close> mDatabase;
    Values mValues;
    bool mInSync = true;
    std::filesystem::path mSetAsideFile;
};

}  // namespace wm
