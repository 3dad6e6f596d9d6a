#pragma once

#include "config/reader/ReadBase.h"

namespace wm {

/// One record as text: a line of member names and a line of their values.
class QvSerialize : ReadBase {
public:
    template <class Record>
    static std::string WriteObject(Record record) {
        return Write(ColumnsOf(record));
    }

    /// A faulty value is logged and ends the reading.
    template <class Record>
    static Record ReadStringData(std::string_view text) {
        Record record;
        QvSerialize().Read(text, ColumnsOf(record));
        return record;
    }

private:
    QvSerialize() : ReadBase("QvSerialize") {}

    static std::string Write(const Columns& columns);
    void Read(std::string_view text, const Columns& columns);
};

}  // namespace wm
