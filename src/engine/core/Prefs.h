#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace wm {

/// The key-value store. Every write is on disk when it returns, unless a transaction is open. A write that fails (a
/// full disk) holds in memory, and it is written with the next one that can be, so nothing is lost while the game
/// runs. A value of another type than the one asked for reads as absent; an integer too large for an int is text.
class Prefs {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// The writes made while one lives reach the disk together when the outermost ends, or none of them does.
    class Transaction {
    public:
        explicit Transaction(Prefs& prefs) : mPrefs(prefs) { ++mPrefs.mOpenTransactions; }
        ~Transaction() {
            if (--mPrefs.mOpenTransactions == 0) mPrefs.Save();
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        Prefs& mPrefs;
    };

    /// A damaged file is set aside and a new one begun. One that can be read but not written is read, and written
    /// when it can be. Throws when no store can be opened at all.
    explicit Prefs(const std::filesystem::path& file);
    /// Tries a last time to write what waits.
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    /// Where a damaged file was moved to when the store opened; empty if all was well.
    const std::filesystem::path& SetAsideFile() const { return mSetAsideFile; }
    /// False from a write that failed, or from an opening that had no room, until a write succeeds.
    bool IsSaving() const { return mSaving; }
    /// Tries to write what waits.
    void Retry() { Save(); }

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
    /// Whether the connection may keep the index of the write-ahead log in its own memory rather than in a file
    /// beside the store, which a full disk has no room for. It then keeps other processes out.
    enum class Sharing { WithOthers, Alone };

    int Open(Sharing sharing);
    int ReadAll();
    void SetAside();
    void Set(std::string_view key, Value value);
    void Save();
    bool WritePending();
    bool Run(const char* sql, std::string_view key = {}, const Value* value = nullptr);
    template <class T>
    T Get(std::string_view key, T absent) const;

    std::filesystem::path mFile;
    std::unique_ptr<sqlite3, Close> mDatabase;
    /// Whether the table is known to exist in the file.
    bool mHasTable = false;
    Values mValues;
    /// Keys whose value in memory is not yet on disk; one absent from `mValues` is to be deleted.
    std::set<std::string, std::less<>> mPending;
    bool mErasePending = false;
    int mOpenTransactions = 0;
    bool mSaving = true;
    std::string mFailure;
    std::filesystem::path mSetAsideFile;
};

}  // namespace wm
