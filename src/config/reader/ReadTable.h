/*
 * Offers readers for the various pairings of source and table shape. They fetch a text, decrypt it
 * if needed, and hand it to ParseForm for many rows or ParseConstForm for one record, where null
 * text ends the matter. Those two build the result, let a ReadBase fill it and ask Accepts whether
 * it counts. The sources differ in how they treat faults and empty text, so choosing another
 * reader can change what a damaged table yields.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "config/reader/ReadBase.h"
#include "config/reader/Table.h"

namespace wm {

/// Turns table files into records. A "form" has a header and a record a line; a "const form" is one record, a key
/// and a value a line. A source that is missing is logged and gives nothing.
class ReadTable {
public:
    using Path = std::filesystem::path;
    using Text = std::optional<std::string>;
    using TextCallback = std::function<void(std::string_view)>;

    // A fault still gives a table, holding the rows that were filed before the reading stopped.
    template <class Row>
    static std::optional<Table<Row>> ReadFormByResources(std::string_view name) {
        return ParseForm<Row>(PackagedText(name), name, Faults::Tolerate);
    }
    /// A missing table gives the record's defaults.
    template <class Record>
    static Record ReadConstFormByResources(std::string_view name) {
        // A table that exists but has faults comes back as far as it was read, so the defaults
        // here serve the missing one alone.
        return ParseConstForm<Record>(PackagedText(name), name, Faults::Tolerate).value_or(Record{});
    }

    /// Downloaded files count only when they are whole: one fault, or no content, gives nothing.
    template <class Row>
    static std::optional<Table<Row>> ReadFormByPersistent_Decrypt(const Path& path, std::string_view key,
                                                                  const TextCallback& callback = {}) {
        // The text passes in order through file, decryption, callback and parser; a null from the
        // file or the decryption skips the rest.
        return ParseForm<Row>(Decrypted(FileText(path, kNoPersistentFile), key, callback), path.string(),
                              Faults::Refuse);
    }
    template <class Record>
    static std::optional<Record> ReadConstFormByPersistent_Decrypt(const Path& path, std::string_view key,
                                                                   const TextCallback& callback = {}) {
        return ParseConstForm<Record>(Decrypted(FileText(path, kNoFile), key, callback), path.string(), Faults::Refuse);
    }

    // Empty text from the file gives an empty table here, while ReadFormData_IO gives null for it.
    template <class Row>
    static std::optional<Table<Row>> ReadFormByPersistent(const Path& path) {
        return ParseForm<Row>(FileText(path, kNoPersistentFile), path.string(), Faults::Tolerate);
    }
    template <class Record>
    static std::optional<Record> ReadConstFormByPersistent(const Path& path) {
        return ReadConstFormData_IO<Record>(path);
    }
    template <class Row>
    static std::optional<Table<Row>> ReadFormData_IO(const Path& path) {
        return ParseForm<Row>(ReadFormData_txt(path), path.string(), Faults::Tolerate);
    }
    template <class Record>
    static std::optional<Record> ReadConstFormData_IO(const Path& path) {
        return ParseConstForm<Record>(ReadFormData_txt(path), path.string(), Faults::Tolerate);
    }

    /// From a text kept in the key-value store.
    template <class Row>
    static std::optional<Table<Row>> ReadFormByStore(std::string_view key) {
        return ParseForm<Row>(StoredText(key), key, Faults::Tolerate);
    }
    template <class Record>
    static std::optional<Record> ReadConstFormByStore(std::string_view key) {
        return ParseConstForm<Record>(StoredText(key), key, Faults::Tolerate);
    }

    template <class Row>
    static std::optional<Table<Row>> StirngToObject(std::string_view text) {
        return ReadFormDataTxt<Row>(GivenText(text));
    }
    // Takes the text as it is: an empty one gives an empty table, whereas StirngToObject turns it
    // into null beforehand.
    template <class Row>
    static std::optional<Table<Row>> ReadFormDataTxt(const Text& text) {
        return ParseForm<Row>(text, "text", Faults::Tolerate);
    }
    template <class Record>
    static std::optional<Record> ReadConstStringToObject(std::string_view text) {
        return ParseConstForm<Record>(GivenText(text), "text", Faults::Tolerate);
    }

    /// The whole text of a file that is not empty.
    static Text ReadFormData_txt(const Path& path);
    /// Adds the first two cells of every line of a packaged table.
    static void ReadFormConstData(std::string_view name, std::map<std::string, std::string>& values);
    static bool IsList(std::string_view cell) { return ReadBase::IsList(cell); }

private:
    // Tolerate keeps what was read despite a fault; Refuse gives nothing unless the reader found
    // content and no fault.
    enum class Faults { Tolerate, Refuse };

    static constexpr std::string_view kNoFile = "无此文件：";
    static constexpr std::string_view kNoPersistentFile = "Persistent 目录下无此文件：";

    static Text PackagedText(std::string_view name);
    static Text FileText(const Path& path, std::string_view missing);
    static Text StoredText(std::string_view key);
    static Text GivenText(std::string_view text);
    static Text Decrypted(const Text& cipherText, std::string_view key, const TextCallback& callback);
    static bool Accepts(const ReadBase& reader, std::string_view name, Faults faults);

    template <class Row>
    static std::optional<Table<Row>> ParseForm(const Text& text, std::string_view name, Faults faults) {
        if (!text) return std::nullopt;
        Table<Row> table;
        // One row serves the whole table: the first callback resets it and hands out pointers into
        // it, and the second moves it into the table. It must therefore live outside both.
        Row row;
        ReadBase reader(name);
        reader.DeserializeStringToObjects(
            *text, [&] { return ColumnsOf(row = Row{}); },
            [&](int id) {
                // Derive runs only for row types that have it, after the row's cells are read and
                // before the row is stored.
                if constexpr (requires { row.Derive(); }) row.Derive();
                return table.Add(id, std::move(row));
            });
        return Accepts(reader, name, faults) ? std::optional(std::move(table)) : std::nullopt;
    }

    template <class Record>
    static std::optional<Record> ParseConstForm(const Text& text, std::string_view name, Faults faults) {
        if (!text) return std::nullopt;
        Record record;
        ReadBase reader(name);
        // The columns point into `record`, so it must stay in place until the reading is over.
        // Keys that the text lacks are no fault, so even Refuse accepts a record with one good key
        // and defaults for the rest.
        reader.DeserializeStringToClass(*text, ColumnsOf(record));
        return Accepts(reader, name, faults) ? std::optional(std::move(record)) : std::nullopt;
    }
};

}  // namespace wm
