/*
 * Turns the command line into Settings. Each known setting becomes an option whose text is first
 * gathered in a map, and only after parsing are the layers applied: built-in defaults, then the
 * config file, then the options that were given.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/core/BuildInfo.h"
#include "engine/core/Files.h"

namespace wm {
namespace {

// The parser keeps a reference to value and writes to it during parse, so the string must outlive
// that call.
void AddOption(CLI::App& app, const Settings::Entry& entry, std::string& value, const std::string& help) {
    const std::string name = "--" + entry.name;
    if (entry.kind == Settings::Kind::Flag) {
        app.add_flag(name, value, help);
    } else {
        app.add_option(name, value, help)->type_name(entry.kind == Settings::Kind::Integer ? "N" : "TEXT");
    }
}

/// One line that names what was wrong, and where to look.
std::string Complaint(CLI::App& app, const CLI::ParseError& error) {
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const std::vector<std::string> extras = app.remaining();
        // Prefers a word that looks like an option: for "foo --bar" the complaint names --bar,
        // since foo may merely have been meant as its value.
        const auto option = std::ranges::find_if(extras, [](const std::string& word) { return word.starts_with('-'); });
        return option != extras.end() ? fmt::format("there is no option {}; --help lists them", *option)
                                      : fmt::format("\"{}\" is not an option; --help lists them", extras.front());
    }
    return fmt::format("{}; --help tells how to use it", error.what());
}

}  // namespace

std::optional<Settings> ReadCommandLine(int argc, const char* const* argv, const std::vector<std::string>& scenes) {
    Settings settings(BuildInfo::DefaultSettings());
    const std::string sceneList = fmt::format("{}", fmt::join(scenes, ", "));

    CLI::App app("Windmark: draw the bow, aim against the wind, score rings.", "windmark");
    app.set_version_flag("--version", fmt::format("{} {}", BuildInfo::ProductName(), BuildInfo::Version()));
    std::string configFile;
    app.add_option("--config", configFile, "Read settings from a file in the form of assets/settings.toml.")
        ->type_name("FILE");
    // A map never moves its elements, so the references held by the parser stay good while further
    // entries are added.
    std::map<std::string, std::string> given;
    for (const Settings::Entry& entry : settings.All()) {
        AddOption(app, entry, given[entry.name],
                  entry.name == "scene" ? fmt::format("{} One of: {}.", entry.help, sceneList) : entry.help);
    }

    try {
        // Success stands for --help and --version. It derives from ParseError, so its handler has
        // to come first.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(Complaint(app, error));
    }

    if (!configFile.empty()) {
        const std::optional<std::string> text = ReadFile(configFile);
        if (!text) throw std::runtime_error("cannot read " + configFile);
        settings.Override(*text, configFile);
    }
    for (const auto& [name, value] : given) {
        // Options left out are skipped, or their empty text would replace the file's value. With
        // seed 3 in the file and --seed 7, the result is 7.
        if (app.count("--" + name) > 0) settings.Set(name, value);
    }
    // Checked last, so that a scene named by the defaults or the file is tested too.
    if (std::ranges::find(scenes, settings.Text("scene")) == scenes.end()) {
        throw std::runtime_error(
            fmt::format("there is no scene \"{}\"; there are: {}", settings.Text("scene"), sceneList));
    }
    return settings;
}

}  // namespace wm
