/*
 * Keeps typed key-value settings in memory and mirrors them to an SQLite table. Opening checks the
 * file, sets a damaged one aside and reads every usable row, after which reads are answered from
 * memory alone. A change goes to memory first and its key is marked pending; saving then writes
 * the pending keys in one transaction. If that fails, they stay pending and the next save tries
 * again.
 */
#include "engine/core/Prefs.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace wm {
namespace {

// The value column has no declared type, so SQLite keeps integers, floats and text as they were
// bound and ReadAll can tell them apart.
constexpr const char* kSetUp =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On failure SQLite leaves the statement null, which callers must test before they use it.
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    // The text is fetched before its length, because the fetch may convert the value and so change
    // the byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC makes no copy, so the text must outlive the statement's run. An empty view may
    // have a null pointer, which SQLite would bind as NULL instead of empty text.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* statement, int index, const Prefs::Value& value) {
    if (const int* integer = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *integer);
    } else if (const float* decimal = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, *decimal);
    } else {
        BindText(statement, index, std::get<std::string>(value));
    }
}

int CheckIntegrity(sqlite3* database) {
    const Statement check = Prepare(database, "PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    return ColumnText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

/// A "prefs" that is anything but the table of key and value would fail every write: such a file is damaged.
int FindTable(sqlite3* database, bool& exists) {
    exists = false;
    // SQLite ignores case in table names, so a view called "Prefs" would also stand in the way of
    // the table.
    const Statement kind = Prepare(database, "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE");
    if (!kind) return sqlite3_errcode(database);
    int result = sqlite3_step(kind.get());
    if (result == SQLITE_DONE) return SQLITE_OK;
    if (result != SQLITE_ROW) return sqlite3_errcode(database);
    if (ColumnText(kind.get(), 0) != "table") return SQLITE_CORRUPT;

    const Statement columns =
        Prepare(database, "SELECT lower(name), upper(type), pk, hidden FROM pragma_table_xinfo('prefs')");
    if (!columns) return sqlite3_errcode(database);
    std::vector<std::string> found;
    while ((result = sqlite3_step(columns.get())) == SQLITE_ROW) {
        found.push_back(fmt::format("{} {} {} {}", ColumnText(columns.get(), 0), ColumnText(columns.get(), 1),
                                    sqlite3_column_int(columns.get(), 2), sqlite3_column_int(columns.get(), 3)));
    }
    if (result != SQLITE_DONE) return sqlite3_errcode(database);
    exists = true;
    // Each entry is name, type, place in the primary key and hidden flag. The two spaces after
    // "value" surround its empty type.
    return found == std::vector<std::string>{"key TEXT 1 0", "value  0 0"} ? SQLITE_OK : SQLITE_CORRUPT;
}

/// A full disk or a missing permission is no reason to give up on a file.
bool MeansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

}  // namespace

void Prefs::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

Prefs::Prefs(const std::filesystem::path& file) : mFile(file) {
    // The file is opened in up to three ways: as it is, afresh after a damaged one is set aside,
    // and last with an exclusive lock. Only if all that apply have failed does the constructor
    // throw.
    int result = Open(Sharing::WithOthers);
    if (MeansDamage(result)) {
        SetAside();
        result = Open(Sharing::WithOthers);
    }
    if (result != SQLITE_OK) {
        // Most likely the disk is full, and writes would fail too until a first one shows otherwise.
        const int shared = result;
        result = Open(Sharing::Alone);
        // After an exclusive open, saving counts as failing until proved otherwise, so the first
        // save that works is logged and one that fails adds no second warning.
        mSaving = result != SQLITE_OK;
        if (!mSaving) Log::Warning("The profile is open to this process alone: {}", sqlite3_errstr(shared));
    }
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), sqlite3_errstr(result)));
    }
}

Prefs::~Prefs() {
    Save();
}

int Prefs::Open(Sharing sharing) {
    mValues.clear();
    sqlite3* database = nullptr;
    int result = sqlite3_open(mFile.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails, and it must be closed all the
    // same.
    mDatabase.reset(database);
    if (result == SQLITE_OK && sharing == Sharing::Alone) {
        // The locking mode has to be set before the first access, for only then does write-ahead
        // logging do without shared memory.
        result = sqlite3_exec(database, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    if (result == SQLITE_OK) result = CheckIntegrity(database);
    if (result == SQLITE_OK) result = FindTable(database, mHasTable);
    // A new file on a full disk goes without its table until there is room for it.
    if (result == SQLITE_OK && sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr) == SQLITE_OK) {
        mHasTable = true;
    }
    return result == SQLITE_OK && mHasTable ? ReadAll() : result;
}

int Prefs::ReadAll() {
    const Statement query = Prepare(mDatabase.get(), "SELECT key, value FROM prefs");
    if (!query) return sqlite3_errcode(mDatabase.get());
    sqlite3_stmt* row = query.get();
    int result;
    while ((result = sqlite3_step(row)) == SQLITE_ROW) {
        // The type is read before the value is fetched, since SQLite no longer defines it after a
        // conversion.
        const int type = sqlite3_column_type(row, 1);
        const std::string key = ColumnText(row, 0);
        // 3000000000 is above the largest int, 2147483647, so it is kept as text: GetString
        // returns its digits and GetInt the fallback. Nulls and blobs are passed over.
        if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, 1))) {
            mValues[key] = sqlite3_column_int(row, 1);
        } else if (type == SQLITE_FLOAT) {
            mValues[key] = static_cast<float>(sqlite3_column_double(row, 1));
        } else if (type == SQLITE_INTEGER || type == SQLITE_TEXT) {
            mValues[key] = ColumnText(row, 1);  // an integer too large keeps its digits, so that it is not lost unseen
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void Prefs::SetAside() {
    // Closing would fold the write-ahead log into the damaged file and delete it; both may help a rescue.
    sqlite3_db_config(mDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    mDatabase.reset();
    int number = 1;
    // Takes the first free number, so an earlier rescue copy is not overwritten: with "damaged-1"
    // present, this one becomes "damaged-2".
    do {
        mSetAsideFile = fmt::format("{}.damaged-{}", mFile.string(), number++);
    } while (std::filesystem::exists(mSetAsideFile));
    // The side files keep their suffixes after the new name, because SQLite finds them by it. One
    // that does not exist is skipped.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code absent;
        std::filesystem::rename(mFile.string() + suffix, mSetAsideFile.string() + suffix, absent);
    }
    Log::Warning("The profile was damaged and has been set aside as {}", mSetAsideFile.string());
}

template <class T>
T Prefs::Get(std::string_view key, T absent) const {
    const auto found = mValues.find(key);
    // A value of another type counts as absent; an int is not converted for GetFloat.
    const T* value = found == mValues.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : absent;
}

int Prefs::GetInt(std::string_view key, int absent) const {
    return Get(key, absent);
}
float Prefs::GetFloat(std::string_view key, float absent) const {
    return Get(key, absent);
}
std::string Prefs::GetString(std::string_view key, std::string_view absent) const {
    return Get(key, std::string(absent));
}

void Prefs::Set(std::string_view key, Value value) {
    const auto found = mValues.find(key);
    // The type is compared too, so replacing the int 1 with the float 1 is a change and is
    // written.
    if (found != mValues.end() && found->second == value) return;
    mValues.insert_or_assign(std::string(key), std::move(value));
    // Only the key is noted. WritePending looks up the value when it runs, so several changes
    // within a transaction write just the latest.
    mPending.emplace(key);
    Save();
}

void Prefs::Erase(std::string_view key) {
    if (const auto found = mValues.find(key); found != mValues.end()) mValues.erase(found);
    // The key is noted even when memory lacks it, so that a row which ReadAll passed over is
    // deleted as well.
    mPending.emplace(key);
    Save();
}

void Prefs::EraseAll() {
    mValues.clear();
    // Earlier changes are covered by the full delete. Keys set afterwards are pending again, and
    // WritePending writes them after that delete.
    mPending.clear();
    mErasePending = true;
    Save();
}

void Prefs::Save() {
    // While a transaction is open, changes only gather in memory.
    if (mOpenTransactions > 0 || (mPending.empty() && !mErasePending)) return;
    if (WritePending()) {
        mPending.clear();
        mErasePending = false;
        // The flag's old value is compared so that a run of failures or successes logs only its
        // first.
        if (!std::exchange(mSaving, true)) Log::Info("The profile is saved again");
    } else if (std::exchange(mSaving, false)) {
        Log::Warning("The profile cannot be saved for now ({}); its changes are kept until they can be", mFailure);
    }
}

bool Prefs::WritePending() {
    sqlite3* database = mDatabase.get();
    if (!mHasTable) mHasTable = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr) == SQLITE_OK;
    bool written = mHasTable && sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (written && mErasePending) written = Run("DELETE FROM prefs");
    for (auto key = mPending.begin(); written && key != mPending.end(); ++key) {
        const auto found = mValues.find(*key);
        // A pending key without a value in memory was erased, so its row goes.
        written = found == mValues.end() ? Run("DELETE FROM prefs WHERE key = ?", *key)
                                         : Run("INSERT OR REPLACE INTO prefs VALUES(?, ?)", *key, &found->second);
    }
    if (written && sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // The message is taken before the rollback, which would replace it.
    mFailure = sqlite3_errmsg(database);
    // Some failures, such as a full disk, may make SQLite roll back by itself. Autocommit is then
    // on again, and a second rollback would be an error.
    if (!sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool Prefs::Run(const char* sql, std::string_view key, const Value* value) {
    const Statement statement = Prepare(mDatabase.get(), sql);
    if (!statement) return false;
    // The statement that empties the table has no parameters, so there is no key to bind.
    if (sqlite3_bind_parameter_count(statement.get()) > 0) BindText(statement.get(), 1, key);
    if (value) BindValue(statement.get(), 2, *value);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

}  // namespace wm
