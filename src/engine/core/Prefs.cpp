#include "engine/core/Prefs.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace wm {
namespace {

constexpr const char* kSetUp =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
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

/// A full disk or a missing permission is no reason to give up on a file.
bool MeansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

}  // namespace

void Prefs::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

Prefs::Prefs(const std::filesystem::path& file) {
    int result = Open(file);
    if (MeansDamage(result)) {
        SetAside(file);
        result = Open(file);
    }
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), sqlite3_errstr(result)));
    }
}

int Prefs::Open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(file.c_str(), &database);
    mDatabase.reset(database);
    if (result == SQLITE_OK) result = CheckIntegrity(database);
    if (result == SQLITE_OK) result = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr);
    return result == SQLITE_OK ? ReadAll() : result;
}

int Prefs::ReadAll() {
    mValues.clear();
    const Statement query = Prepare(mDatabase.get(), "SELECT key, value FROM prefs");
    if (!query) return sqlite3_errcode(mDatabase.get());
    sqlite3_stmt* row = query.get();
    int result;
    while ((result = sqlite3_step(row)) == SQLITE_ROW) {
        const int type = sqlite3_column_type(row, 1);
        const std::string key = ColumnText(row, 0);
        if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, 1)))
            mValues[key] = sqlite3_column_int(row, 1);
        if (type == SQLITE_FLOAT) mValues[key] = static_cast<float>(sqlite3_column_double(row, 1));
        if (type == SQLITE_TEXT) mValues[key] = ColumnText(row, 1);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void Prefs::SetAside(const std::filesystem::path& file) {
    // Closing would fold the write-ahead log into the damaged file and delete it; both may help a rescue.
    sqlite3_db_config(mDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    mDatabase.reset();
    int number = 1;
    do {
        mSetAsideFile = fmt::format("{}.damaged-{}", file.string(), number++);
    } while (std::filesystem::exists(mSetAsideFile));
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code absent;
        std::filesystem::rename(file.string() + suffix, mSetAsideFile.string() + suffix, absent);
    }
    Log::Warning("The profile was damaged and has been set aside as {}", mSetAsideFile.string());
}

template <class T>
T Prefs::Get(std::string_view key, T absent) const {
    const auto found = mValues.find(key);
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
    if (mInSync && found != mValues.end() && found->second == value) return;
    mInSync &= Write("INSERT OR REPLACE INTO prefs VALUES(?, ?)", key, &value);
    mValues.insert_or_assign(std::string(key), std::move(value));
}

void Prefs::Erase(std::string_view key) {
    mInSync &= Write("DELETE FROM prefs WHERE key = ?", key);
    mValues.erase(std::string(key));
}

void Prefs::EraseAll() {
    mInSync = Write("DELETE FROM prefs");
    mValues.clear();
}

bool Prefs::Write(const char* sql, std::string_view key, const Value* value) {
    if (const Statement statement = Prepare(mDatabase.get(), sql)) {
        if (sqlite3_bind_parameter_count(statement.get()) > 0) BindText(statement.get(), 1, key);
        if (value) BindValue(statement.get(), 2, *value);
        if (sqlite3_step(statement.get()) == SQLITE_DONE) return true;
    }
    Log::Error("Could not save \"{}\": {}", key, sqlite3_errmsg(mDatabase.get()));
    return false;
}

}  // namespace wm
