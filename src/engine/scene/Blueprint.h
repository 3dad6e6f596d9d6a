#pragma once

#include <memory>
#include <string>
#include <vector>

namespace wm {

/// An object of a template with all its styles and nested templates worked in, ready to be made many times.
struct Blueprint {
    struct Attribute {
        std::string name, value;
        std::string where;  // file:line
    };
    struct Part {
        std::string type, where;
        std::vector<Attribute> attributes;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};

}  // namespace wm
